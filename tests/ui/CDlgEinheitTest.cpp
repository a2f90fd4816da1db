// The unit selection (F5) and the value history (F7) dialogs.
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "FeldTest.h"
#include "kernel/CMEinheitListe.h"
#include "resources/ControlIds.h"
#include "ui/CDlgEinheit.h"
#include "ui/CDlgHistorie.h"

using namespace brn::ui;
using brn::test::Taste;

namespace {

// Collects the row texts from top to bottom, so that one comparison checks number, wording and
// order of the entries.
QStringList Zeilen(QListWidget* l)
{
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
    return z;
}

}  // namespace

TEST_F(FeldTest, TheUnitDialogListsTheUnitsOfTheQuantityWithTheCurrentOneSelected)
{
    CDlgEinheit dlg;
    // The key is the third of the four units, so the dialog has to open with row 2 as the current
    // one.
    dlg.m_nEinheit = EH_G_S;  // kg/s, kg/h, g/s, g/h
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_EQ(Zeilen(dlg.Liste()), (QStringList{"kg/s", "kg/h", "g/s", "g/h"}));
    EXPECT_EQ(dlg.Liste()->currentRow(), 2);
    dlg.Liste()->setCurrentRow(1);
    brn::test::Control<QPushButton>(&dlg, brn::IDC_OK)->click();
    EXPECT_EQ(dlg.result(), brn::IDOK);
    EXPECT_EQ(dlg.m_nEinheit, EH_KG_H);
    EXPECT_EQ(dlg.m_strEinheit, "kg/h");

    // OK with nothing selected keeps the key.
    CDlgEinheit leer;
    leer.m_nEinheit = EH_G_S;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&leer));
    // In Qt this removes the selection but leaves the current row alone, so OK meets a list with a
    // current row and nothing selected.
    leer.Liste()->clearSelection();
    brn::test::Control<QPushButton>(&leer, brn::IDC_OK)->click();
    EXPECT_EQ(leer.result(), brn::IDOK);
    EXPECT_EQ(leer.m_nEinheit, EH_G_S);
}

TEST_F(FeldTest, F5ChangesTheUnitAndStoresItOnlyOnOk)
{
    Dialog();
    // F5 reaches the unit dialog through this hook, so it is set before the first key press.
    ZidUmgebung().einheitWaehlen = WaehleEinheit;
    CParsedEdit* h = Edit(Objekt::ID_H);
    h->setFocus();
    const auto ini = brn::AppIni().Path();

    // The answer is arranged before the key is sent, because a modal dialog holds up the caller
    // until it is closed. The returned flag tells afterwards whether a dialog was answered at all.
    auto abbruch = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        brn::test::Control<QPushButton>(modal, brn::IDC_ABBRECHEN)->click();
    });
    Taste(h, Qt::Key_F5);
    EXPECT_TRUE(*abbruch);
    EXPECT_EQ(m_objekt->m_cwdH.m_nEinheit, EH_M);
    // The empty default comes back when no entry exists, so this shows that Cancel wrote nothing.
    EXPECT_EQ(brn::AppIni().GetString("TestObjekt", "0x03E9", ""), "");
    EXPECT_FALSE(h->Geaendert());

    auto ok = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgEinheit*>(modal);
        // A failed ASSERT leaves only the lambda, not the test around it.
        ASSERT_TRUE(dlg);
        dlg->Liste()->setCurrentRow(2);  // cm
        brn::test::Control<QPushButton>(modal, brn::IDC_OK)->click();
    });
    Taste(h, Qt::Key_F5);
    EXPECT_TRUE(*ok);
    EXPECT_EQ(m_objekt->m_cwdH.m_nEinheit, EH_CM);
    // The entry holds the same key twice, decimal and hexadecimal: 0x0502 = 5 * 256 + 2 = 1282.
    EXPECT_EQ(brn::AppIni().GetString("TestObjekt", "0x03E9", ""), "1282 # 0x0502");  // id 1001, unit 0x0502
    EXPECT_TRUE(h->Geaendert());  // the unit changed what the field shows
}

TEST_F(FeldTest, TheHistoryListsTheEntriesNewestFirstWithoutEmptyOnes)
{
    CWString wert;
    // Pushed oldest first. The list turns the order round and drops the empty text, which leaves
    // "3" in row 0 and "1" in row 1.
    for (const char* t : {"1", "", "3"}) wert.PushUndo(t);
    CDlgHistorie dlg;
    dlg.m_pWert = &wert;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_EQ(Zeilen(dlg.Liste()), (QStringList{"3", "1"}));
    EXPECT_EQ(dlg.Liste()->currentRow(), 0);
    dlg.Liste()->setCurrentRow(1);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_strText, "1");

    // Nothing selected: OK cancels. No value: cancelled at once.
    CDlgHistorie leer;
    CWString ohne;
    leer.m_pWert = &ohne;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&leer));
    EXPECT_EQ(leer.Liste()->count(), 0);
    leer.accept();
    EXPECT_EQ(leer.result(), QDialog::Rejected);
    CDlgHistorie nichts;
    // Nobody answers this dialog, so exec() has to return by itself or the test would hang.
    EXPECT_EQ(nichts.exec(), QDialog::Rejected);
}

TEST_F(FeldTest, F7PutsTheChosenEntryIntoTheFieldAndMarksIt)
{
    Dialog();
    CParsedEdit* h = Edit(Objekt::ID_H);
    m_objekt->m_cwdH.PushUndo("5");
    m_objekt->m_cwdH.PushUndo("7");
    h->setFocus();
    auto gewaehlt = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgHistorie*>(modal);
        ASSERT_TRUE(dlg);
        // "7" was pushed last and stands in row 0, so row 1 is "5".
        dlg->Liste()->setCurrentRow(1);
        dlg->accept();
    });
    Taste(h, Qt::Key_F7);
    EXPECT_TRUE(*gewaehlt);
    EXPECT_EQ(h->text(), "5");
    EXPECT_TRUE(h->Geaendert());
}

TEST_F(FeldTest, AHistoryDepthOf0OffersNoF7)
{
    // The order counts: the depth is written, the size reset, and only then the object made and
    // its dialog built, so that its values start out under depth 0.
    brn::AppIni().WriteString("Global", "UndoSize", std::string("0"));
    CWerte::ResetUndoSize();
    m_objekt = std::make_unique<Objekt>();
    Dialog();
    CParsedEdit* h = Edit(Objekt::ID_H);
    m_objekt->m_cwdH.PushUndo("5");
    EXPECT_FALSE(m_objekt->m_cwdH.HasUndo());
    h->setFocus();
    Taste(h, Qt::Key_F7);
    // Lets pending events run first, so that a dialog opened with a delay would be noticed too.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const auto menu = h->BaueKontextMenu(true);
    for (QAction* a : menu->actions()) EXPECT_FALSE(a->text().contains("F7"));
}
