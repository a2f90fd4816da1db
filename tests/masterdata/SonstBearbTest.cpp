// The text-list editor on the five tables, made by the test.
#include <gtest/gtest.h>

#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "StammdatenUmgebung.h"
#include "dialogs/masterdata/CDlgSonstBearb.h"
#include "support/QtTestHilfen.h"

namespace {

using brn::test::Control;

// Drives the text-list editor through its widgets and checks the outcome both in the list and in
// the tables. The fixture puts five tables into the freshly reset database object and fills three
// of them: SONST with three records, INFODB with two, MATERIAL with one. The tests rely on these
// counts and on record numbers, which follow the order of appending. Dialog and tests work on the
// same table objects, so a test moves a table with Go before it reads a field.
class TextListen : public brn::test::CStammdatenTest {
protected:
    void SetUp() override
    {
        // Must come first: the base resets the database object, which the five tables are then
        // added to.
        CStammdatenTest::SetUp();
        CDatenbank& db = Datenbank();
        db.m_pSONST = std::make_unique<CSonstTab>(m_ordner / "SONST");
        db.m_pMATERIAL = std::make_unique<CMaterialTab>(m_ordner / "MATERIAL");
        db.m_pBAUART = std::make_unique<CBauartTab>(m_ordner / "BAUART");
        db.m_pINFODB = std::make_unique<CInfoTab>(m_ordner / "INFODB");
        db.m_pZETAZUB = std::make_unique<CZetaZubTab>(m_ordner / "ZETAZUB");
        for (const char* bez : {"Widerstände", "Abluftventile", "Rauheiten"}) {
            db.m_pSONST->GetData()->AppendBlank();
            db.m_pSONST->m_BEZ.SetStr(bez);
        }
        db.m_pSONST->GetData()->Flush();
        // The numbers 7 and 12 differ from the record numbers 1 and 2, so a list that showed
        // record numbers would be noticed.
        for (auto [id, text] : {std::pair<long, const char*>{7, "Erster Hinweis"}, {12, "Zweiter Hinweis\nmit Zeile"}}) {
            db.m_pINFODB->GetData()->AppendBlank();
            db.m_pINFODB->m_INFOID.SetInt(id);
            db.m_pINFODB->m_INFO.SetText(text);
        }
        db.m_pINFODB->GetData()->Flush();
        // A single record, so that one deletion empties this list.
        db.m_pMATERIAL->GetData()->AppendBlank();
        db.m_pMATERIAL->m_BEZ.SetStr("Edelstahl");
        db.m_pMATERIAL->GetData()->Flush();
    }
    QStringList Zeilen(CDlgSonstBearb& dlg)
    {
        QStringList z;
        for (int i = 0; i < dlg.Liste()->count(); ++i) z << dlg.Liste()->item(i)->text();
        return z;
    }
    QPlainTextEdit* Edit(CDlgSonstBearb& dlg) { return Control<QPlainTextEdit>(&dlg, CDlgSonstBearb::IDC_TEXT); }
    void Klick(CDlgSonstBearb& dlg, int nId) { Control<QPushButton>(&dlg, nId)->click(); }
};

// Taking a text over stores it, rewrites the row and moves on to the next one, whose text then
// fills the edit field.
TEST_F(TextListen, UeberschreibenGehtZumNaechsten)
{
    CDlgSonstBearb dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    ASSERT_EQ(Zeilen(dlg), (QStringList{QString::fromUtf8("Widerstände"), "Abluftventile", "Rauheiten"}));
    dlg.Liste()->setCurrentRow(1);
    EXPECT_EQ(Edit(dlg)->toPlainText(), "Abluftventile");
    Edit(dlg)->setPlainText("Abluftventile (neu)");
    Klick(dlg, CDlgSonstBearb::IDC_UEBERNAHME);
    EXPECT_EQ(dlg.Liste()->item(1)->text(), "Abluftventile (neu)");
    EXPECT_EQ(dlg.Liste()->currentRow(), 2);
    EXPECT_EQ(Edit(dlg)->toPlainText(), "Rauheiten");
    // Rows count from 0 and records from 1: row 1 is record 2.
    Datenbank().m_pSONST->GetData()->Go(2);
    EXPECT_EQ(Datenbank().m_pSONST->m_BEZ.GetStr(), "Abluftventile (neu)");

    // The last entry: stored, nothing follows.
    Edit(dlg)->setPlainText(QString(60, 'x'));
    Klick(dlg, CDlgSonstBearb::IDC_UEBERNAHME);
    // With no row after it, the selection stays on row 2 instead of wrapping to the start or being
    // cleared.
    EXPECT_EQ(dlg.Liste()->currentRow(), 2);
    EXPECT_EQ(dlg.Liste()->item(2)->text(), QString(60, 'x'));  // untruncated until refilled
    Datenbank().m_pSONST->GetData()->Go(3);
    // The field keeps 50 characters: of the 60 entered, the last 10 are cut on storing.
    EXPECT_EQ(Datenbank().m_pSONST->m_BEZ.GetStr(), std::string(50, 'x'));
}

TEST_F(TextListen, InfoTexteZeigenNummernUndAendernDasMemo)
{
    CDlgSonstBearb dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    // Switches the list to INFODB, whose rows show INFOID while the edit field holds the memo
    // text.
    Control<QRadioButton>(&dlg, 1618)->click();
    ASSERT_EQ(Zeilen(dlg), (QStringList{"7", "12"}));
    dlg.Liste()->setCurrentRow(1);
    EXPECT_EQ(Edit(dlg)->toPlainText(), "Zweiter Hinweis\nmit Zeile");
    Edit(dlg)->setPlainText("Neuer Hinweis\nzweizeilig");
    Klick(dlg, CDlgSonstBearb::IDC_UEBERNAHME);
    // The takeover changes the memo alone, so the rows keep their numbers and do not turn into the
    // new text.
    EXPECT_EQ(Zeilen(dlg), (QStringList{"7", "12"}));
    Datenbank().m_pINFODB->GetData()->Go(2);
    EXPECT_EQ(Datenbank().m_pINFODB->m_INFO.GetText(), "Neuer Hinweis\nzweizeilig");
}

TEST_F(TextListen, LoeschenMarkiertUndOkPacktAlleFuenf)
{
    CDlgSonstBearb dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    dlg.Liste()->setCurrentRow(0);
    Klick(dlg, CDlgSonstBearb::IDC_LOESCHEN);
    EXPECT_EQ(Zeilen(dlg), (QStringList{"Abluftventile", "Rauheiten"}));
    EXPECT_EQ(Edit(dlg)->toPlainText(), "Abluftventile");  // the entry now at that place
    // Switches to MATERIAL while SONST still holds a marked record.
    Control<QRadioButton>(&dlg, 1616)->click();
    dlg.Liste()->setCurrentRow(0);
    Klick(dlg, CDlgSonstBearb::IDC_LOESCHEN);  // the only entry
    EXPECT_EQ(dlg.Liste()->count(), 0);
    // No entry is left to load, so the edit field keeps the text of the deleted one.
    EXPECT_EQ(Edit(dlg)->toPlainText(), "Edelstahl");
    EXPECT_EQ(Datenbank().m_pSONST->GetData()->RecCount(), 3);  // marked only
    Klick(dlg, 1);
    EXPECT_EQ(dlg.result(), brn::IDOK);
    // 3 records less the marked one. SONST is no longer the table on display, so OK packs beyond
    // the current list.
    EXPECT_EQ(Datenbank().m_pSONST->GetData()->RecCount(), 2);
    EXPECT_EQ(Datenbank().m_pMATERIAL->GetData()->RecCount(), 0);
}

TEST_F(TextListen, EscapeLaesstGeloeschteMarkiert)
{
    {
        CDlgSonstBearb dlg;
        ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
        dlg.Liste()->setCurrentRow(2);
        Klick(dlg, CDlgSonstBearb::IDC_LOESCHEN);
        // Leaving by Escape skips the packing: the mark on record 3 stays and the record keeps its
        // place.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_EQ(dlg.result(), brn::IDCANCEL);
    }
    EXPECT_EQ(Datenbank().m_pSONST->GetData()->RecCount(), 3);
    CDlgSonstBearb wieder;
    // The dialog is not shown here, so its list is already filled on construction.
    EXPECT_EQ(wieder.Liste()->count(), 3);  // marked records are listed like the others
    Datenbank().m_pSONST->GetData()->Go(3);
    EXPECT_TRUE(Datenbank().m_pSONST->GetData()->Deleted());
}

}  // namespace
