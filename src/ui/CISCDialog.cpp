/*
 * Runs a form's life around its binding. The first show positions the window and loads the
 * controls; after that, key presses go to the binding's EnterTaste and FilterTaste first and reach
 * QDialog only when those do not take them. accept does not close the dialog: it passes the
 * modifiers to OnOKTaste, and the closing itself is done in SaveAndClose, through done with
 * m_nResult.
 */
#include "ui/CISCDialog.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>

CISCDialog::CISCDialog(int nTemplateId, QWidget* pParent, CISCBase* pWerteObjekt, int nPromptModus)
    : QDialog(pParent), CISCBindung(this, pWerteObjekt, nPromptModus), m_nTemplateId(nTemplateId)
{
}

CISCDialog::CISCDialog() : CISCDialog(0, nullptr, nullptr, PROMPT_KEINE) {}

void CISCDialog::OnInitDialog()
{
    PositionWindow();
    InitBindung();
}

void CISCDialog::showEvent(QShowEvent* e)
{
    // Show events also come after a hide. The flag is set before the call, so a show raised inside
    // OnInitDialog cannot load twice.
    if (!m_bInitialisiert) {
        m_bInitialisiert = true;
        OnInitDialog();
    }
    QDialog::showEvent(e);
}

void CISCDialog::PositionWindow()
{
    QWidget* p = parentWidget();
    if (!p || p->isHidden()) return;
    const QRect r = p->window()->geometry();
    // rect() is local, so the difference is the new top left: parent centre (499, 399) minus own
    // centre (199, 149) moves a 400 x 300 dialog to (300, 250).
    move(r.center() - rect().center());
}

void CISCDialog::SaveAndClose()
{
    if (!ExchangeWerte(true) && SyntaxFehlerFeld()) {
        // Closing would drop the faulty value and every one bound after it.
        FokusAufSyntaxFehler();
        return;
    }
    done(m_nResult);
}

void CISCDialog::accept() { OnOKTaste(QGuiApplication::keyboardModifiers()); }

void CISCDialog::keyPressEvent(QKeyEvent* e)
{
    // Escape in a combo box first takes back what was typed into it (an open list has closed with
    // the key already); only a box with nothing to take back lets it cancel the dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // The focus may be on the box or on a child inside it, so the search climbs towards the
        // dialog.
        QComboBox* box = nullptr;
        for (QWidget* w = QApplication::focusWidget(); w && w != this && !box; w = w->parentWidget())
            box = qobject_cast<QComboBox*>(w);
        if (box && box->lineEdit() && box->lineEdit()->isUndoAvailable()) {
            while (box->lineEdit()->isUndoAvailable()) box->lineEdit()->undo();
            // Accepted here, Escape does not reach QDialog, which would reject. The undo stack is
            // now empty, so the next Escape cancels.
            e->accept();
            return;
        }
    }
    if (!EnterTaste(e)) QDialog::keyPressEvent(e);
}

bool CISCDialog::eventFilter(QObject* o, QEvent* e)
{
    return FilterTaste(o, e) || QDialog::eventFilter(o, e);
}

void CISCDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    PlatzierePrompt();
}

void CISCDialog::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    DrawCornerBitmap();
}

void CISCDialog::PlaceInTabCtrl(int nIndex)
{
    if (nIndex == -1) return;
    QWidget* p = parentWidget();
    QTabBar* bar = p ? p->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!bar || nIndex < 0 || nIndex >= bar->count()) return;
    const QRect item = bar->tabRect(nIndex);
    QRect r = p->rect();
    // Takes the tab's extent off the side the bar sits on. A 400 x 300 parent with 24 pixel tabs
    // on top leaves y 24 to 299, and 392 x 268 after the inset.
    switch (bar->shape()) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth: r.setBottom(r.bottom() - item.height()); break;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest: r.setLeft(r.left() + item.width()); break;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast: r.setRight(r.right() - item.width()); break;
    default: r.setTop(r.top() + item.height()); break;
    }
    setGeometry(r.adjusted(4, 4, -4, -4));
}
