/*
 * Operates widgets by keyboard and mouse and reports what goes wrong as test failures. Controls
 * are found by id, input goes to them through QTest, and event rounds then let posted work take
 * effect. A modal dialog can hold up the click that opens it, so its answer has to be scheduled
 * before that click; a timer then delivers it from the running event loop. Shared flags carry the
 * outcome back to the caller.
 */
#include "QtTestHilfen.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTreeWidget>

#include "dialogs/masterdata/CdlgWrzSuche.h"
#include "ui/CBitmapButton.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

namespace brn::test {
namespace {

// One look at once, then up to 5000 / 20 = 250 more before the wait counts as failed.
constexpr int kVersucheMs = 5000;
constexpr int kSchrittMs = 20;

// Sets a new single-shot timer for each look instead of looping, so the event loop that has to
// open the dialog keeps running. Each timer holds copies of the shared pointers, so callback and
// flag outlive the caller.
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
    // The spin box's own initStyleOption is protected, so the option is filled by hand. The style
    // computes the arrow rectangles from it.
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

void Tippe(QWidget* dialog, int nId, const QString& text)
{
    auto* f = Control<CParsedEdit>(dialog, nId);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_NE(f, nullptr) << nId;
    ASSERT_TRUE(f->isVisible() && f->isEnabled() && !f->isReadOnly()) << nId;
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, text);
    Taste(f, Qt::Key_Tab);
    Verarbeite(5);
}

void Waehle(QWidget* dialog, int nId, const QString& text)
{
    auto* c = Control<QComboBox>(dialog, nId);
    ASSERT_NE(c, nullptr) << nId;
    // The first entry with this beginning wins, and case is ignored because Qt::MatchCaseSensitive
    // is not given.
    const int n = c->findText(text, Qt::MatchStartsWith);
    ASSERT_GE(n, 0) << nId << " " << text.toStdString();
    c->setFocus();
    Verarbeite(5);
    // An entry that is already current gets no keys. For n = 2, Home, Down, Down goes through 0,
    // 1, 2; Down skips disabled entries, which the final check would reveal.
    if (c->currentIndex() != n) {
        Taste(c, Qt::Key_Home);
        for (int i = 0; i < n; ++i) Taste(c, Qt::Key_Down);
    }
    Verarbeite();
    ASSERT_EQ(c->currentIndex(), n) << nId << " " << text.toStdString();
}

bool FeuerstaetteAusDemKatalog(QWidget* seite, const QString& typ)
{
    constexpr int kIdSuche = 1239;      // the search button of the heat-generator page and of its dialog
    constexpr int kIdUebernehmen = 1;   // "Über&nehmen" of the search
    // Shared: the answer may come after this returns when no dialog opened in time.
    auto bGefunden = std::make_shared<bool>(false);
    auto fertig = BeantworteNaechstenDialog([typ, bGefunden](QWidget* modal) {
        auto* dlg = dynamic_cast<CdlgWrzSuche*>(modal);
        ASSERT_NE(dlg, nullptr);
        QTest::mouseClick(Control<CBitmapButton>(dlg, kIdSuche), Qt::LeftButton);
        QTreeWidget* liste = dlg->Liste();
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->text(1) == typ) liste->setCurrentItem(liste->topLevelItem(i));
        // Another row may be current although no row matched, so the type is compared again.
        // Rejecting closes the dialog, so the click that opened it can return.
        if (!liste->currentItem() || liste->currentItem()->text(1) != typ) {
            dlg->reject();
            return;
        }
        *bGefunden = true;
        QTest::mouseClick(Control<QPushButton>(dlg, kIdUebernehmen), Qt::LeftButton);
    });
    auto* suchen = Control<QAbstractButton>(seite, kIdSuche);
    if (!suchen) return false;
    QTest::mouseClick(suchen, Qt::LeftButton);
    Verarbeite();
    // The first flag only says that a dialog was handled, even one that was rejected; the second
    // says that the type was found.
    return *fertig && *bGefunden;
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
        // Without a focus widget there is nobody to send the key to, and the result has fewer than
        // n ids.
        if (!f) break;
        Taste(f, bZurueck ? Qt::Key_Backtab : Qt::Key_Tab, bZurueck ? Qt::ShiftModifier : Qt::NoModifier);
        Verarbeite(2);
        // The inner edit of a combo box or spin box stands for its control.
        int nId = 0;
        // Climbs to the nearest ancestor with an id. The window itself is still asked, but its
        // parent window is not.
        for (QWidget* w = QApplication::focusWidget(); w && !nId; w = w->parentWidget()) {
            nId = brn::ui::ControlId(w);
            if (w->isWindow()) break;
        }
        ids.push_back(nId);
    }
    return ids;
}

std::vector<int> TabRunde(int nMax)
{
    std::vector<int> ids;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; start && i < nMax; ++i) {
        ids.push_back(TabFolge(1).at(0));
        // Compares widgets, not ids, since several widgets may report 0. The id is stored before
        // this test, which puts the start last.
        if (QApplication::focusWidget() == start) break;
    }
    return ids;
}

std::string GegenLeserichtung(QWidget* dialog, const std::vector<int>& ids)
{
    for (std::size_t i = 1; i < ids.size(); ++i) {
        QWidget* a = brn::ui::FindControl(dialog, ids[i - 1]);
        QWidget* b = brn::ui::FindControl(dialog, ids[i]);
        if (!a || !b) return "no control " + std::to_string(a ? ids[i] : ids[i - 1]);
        const QPoint pa = a->mapTo(dialog, QPoint(0, 0));
        const QPoint pb = b->mapTo(dialog, QPoint(0, 0));
        // From (200,50) to (20,56) is 6 px down, so the same row, and 20 < 200 is reported. From
        // (200,50) to (20,80) is a new row further down and passes.
        const bool bZeile = std::abs(pb.y() - pa.y()) <= 10;
        if (bZeile ? pb.x() < pa.x() : pb.y() < pa.y())
            return std::to_string(ids[i - 1]) + " at (" + std::to_string(pa.x()) + "," + std::to_string(pa.y()) + ") then " +
                   std::to_string(ids[i]) + " at (" + std::to_string(pb.x()) + "," + std::to_string(pb.y()) + ")";
    }
    return {};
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
            // After this failure the box is still ended by done below, so it does not stay open
            // and block the test.
            ADD_FAILURE() << "message box without button " << ergebnis;
        }
        if (auto* d = qobject_cast<QDialog*>(modal)) d->done(ergebnis);
    });
}

}  // namespace brn::test
