/*
 * Gives an edit field a pair of arrows without keeping a value of its own. Neben builds the
 * control, places it next to the field and copies the field's present state; from then on the
 * event filter on the field carries later show, hide and enable changes over. Arrow clicks and the
 * plain Up and Down keys both end in stepBy, which hands the steps to the field's SpinStep.
 */
#include "ui/CUpDown.h"

#include <cstdlib>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>

#include "platform/ProgramState.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/ErsetzeControl.h"

CUpDown::CUpDown(CParsedEdit* pBuddy, QWidget* pParent) : QAbstractSpinBox(pParent), m_pBuddy(pBuddy)
{
    // Only the arrows: the value stands in the field beside it, and the field keeps the tab stop.
    setFocusPolicy(Qt::NoFocus);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setReadOnly(true);
    lineEdit()->setFocusPolicy(Qt::NoFocus);
    setFixedWidth(fontMetrics().height() + 4);
    setAccelerated(false);
    m_pBuddyObjekt = pBuddy;
    if (pBuddy) pBuddy->installEventFilter(this);
}

QAbstractSpinBox::StepEnabled CUpDown::stepEnabled() const
{
    // This also gates the arrow keys in eventFilter, so a read-only field leaves Up and Down to
    // its own handling.
    if (!m_pBuddy || !m_pBuddy->isEnabled() || m_pBuddy->isReadOnly()) return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void CUpDown::stepBy(int nSchritte)
{
    if (!m_pBuddy) return;
    // SpinStep takes a direction, not a count: +3 becomes three calls with 0, -2 two calls with 1.
    // The guarded pointer is tested before each call, so the loop ends if a step destroys the
    // field.
    for (int i = 0; i < std::abs(nSchritte) && m_pBuddy; ++i) m_pBuddy->SpinStep(nSchritte > 0 ? 0 : 1);
}

bool CUpDown::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_pBuddyObjekt) {
        auto* feld = static_cast<QWidget*>(o);
        switch (e->type()) {
        // These two events report the field's own showing and hiding, not that of an enclosing
        // window.
        case QEvent::ShowToParent: setVisible(true); break;
        case QEvent::HideToParent: setVisible(false); break;
        case QEvent::EnabledChange: setEnabled(feld->isEnabled()); break;
        case QEvent::KeyPress: {
            // The arrow keys in the field step it, unless they move between the fields.
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && k->modifiers() == Qt::NoModifier &&
                !brn::ProgramState().m_bedienung && stepEnabled() != StepNone) {
                stepBy(k->key() == Qt::Key_Up ? 1 : -1);
                return true;
            }
            break;
        }
        default: break;
        }
    }
    return QAbstractSpinBox::eventFilter(o, e);
}

CUpDown* CUpDown::Neben(CParsedEdit* pFeld, int nId)
{
    if (!pFeld || !pFeld->parentWidget()) return nullptr;
    QWidget* eltern = pFeld->parentWidget();
    auto* knopf = new CUpDown(pFeld, eltern);
    if (nId != 0) brn::ui::SetControlId(knopf, nId);
    if (QLayout* l = brn::ui::HaltendesLayout(eltern->layout(), pFeld)) {
        const int i = l->indexOf(pFeld);
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            int r = 0, c = 0, rs = 1, cs = 1;
            g->getItemPosition(i, &r, &c, &rs, &cs);
            // The position has to be read before this, since the index is void afterwards.
            // Deleting the item frees only the layout's entry; the field itself lives on and goes
            // into the pair, which takes over its cell and spans.
            delete g->takeAt(i);
            auto* paar = new QHBoxLayout;
            paar->setSpacing(0);
            paar->addWidget(pFeld, 1);
            paar->addWidget(knopf);
            g->addLayout(paar, r, c, rs, cs);
        } else if (auto* b = qobject_cast<QBoxLayout*>(l)) {
            b->insertWidget(i + 1, knopf);
        }
    } else {
        // right() is the last pixel inside: a field at x 10 with width 100 ends at 109, so the
        // control starts at 110.
        knopf->setGeometry(pFeld->geometry().right() + 1, pFeld->y(), knopf->width(), pFeld->height());
    }
    // A child may count as hidden merely because it was not shown yet; the explicit flag tells
    // that apart from a field hidden on purpose.
    if (pFeld->isHidden() && pFeld->testAttribute(Qt::WA_WState_ExplicitShowHide)) knopf->hide();
    knopf->setEnabled(pFeld->isEnabled());
    return knopf;
}
