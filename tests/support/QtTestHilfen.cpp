#include "QtTestHilfen.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include "ui/ControlId.h"

namespace brn::test {
namespace {

constexpr int kVersucheMs = 5000;
constexpr int kSchrittMs = 20;

void WarteAufModal(std::shared_ptr<std::function<void(QWidget*)>> antwort, std::shared_ptr<bool> erledigt, int restMs)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        (*antwort)(modal);
        *erledigt = true;
        return;
    }
    if (restMs <= 0) {
        ADD_FAILURE() << "no modal dialog opened";
        return;
    }
    QTimer::singleShot(kSchrittMs, [=] { WarteAufModal(antwort, erledigt, restMs - kSchrittMs); });
}

}  // namespace

void Verarbeite(int n)
{
    for (int i = 0; i < n; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

bool ZeigeAktiv(QWidget& fenster)
{
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    return QTest::qWaitForWindowActive(&fenster);
}

QPoint Pfeil(QAbstractSpinBox* k, bool bAuf)
{
    QStyleOptionSpinBox opt;
    opt.initFrom(k);
    opt.rect = k->rect();
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    opt.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    opt.frame = true;
    return k->style()
        ->subControlRect(QStyle::CC_SpinBox, &opt, bAuf ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, k)
        .center();
}

void Taste(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QTest::keyPress(w, key, mods);
    QTest::keyRelease(w, key, mods);
}

std::vector<int> TabFolge(int n, bool bZurueck)
{
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f) break;
        Taste(f, bZurueck ? Qt::Key_Backtab : Qt::Key_Tab, bZurueck ? Qt::ShiftModifier : Qt::NoModifier);
        Verarbeite(2);
        // The inner edit of a combo box or spin box stands for its control.
        int nId = 0;
        for (QWidget* w = QApplication::focusWidget(); w && !nId; w = w->parentWidget()) {
            nId = brn::ui::ControlId(w);
            if (w->isWindow()) break;
        }
        ids.push_back(nId);
    }
    return ids;
}

QWidget* Control(QWidget* dialog, int nId)
{
    QWidget* w = brn::ui::FindControl(dialog, nId);
    if (!w) ADD_FAILURE() << "no control " << nId;
    return w;
}

bool ZeigeAktiv(QWidget* w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

std::shared_ptr<bool> BeantworteNaechstenDialog(std::function<void(QWidget*)> antwort)
{
    auto erledigt = std::make_shared<bool>(false);
    auto f = std::make_shared<std::function<void(QWidget*)>>(std::move(antwort));
    QTimer::singleShot(0, [=] { WarteAufModal(f, erledigt, kVersucheMs); });
    return erledigt;
}

std::shared_ptr<bool> BeantworteNaechstenDialog(int ergebnis)
{
    return BeantworteNaechstenDialog([ergebnis](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* b = box->button(static_cast<QMessageBox::StandardButton>(ergebnis))) {
                b->click();
                return;
            }
            ADD_FAILURE() << "message box without button " << ergebnis;
        }
        if (auto* d = qobject_cast<QDialog*>(modal)) d->done(ergebnis);
    });
}

}  // namespace brn::test
