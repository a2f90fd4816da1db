// The inner-dimension selection (from a system's rows or the table file "INNENTAB.INI"), the entry
// of a new cross-section, the roughness selection with its added materials, and the selections on
// the pages: the table reloads after a cancelled selection that wrote the file, and a dimension
// chosen on a sample's geometry page reaches the calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "app/CBrantelApp.h"
#include "database/CQuerschnTab.h"
#include "database/CSonstTab.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/masterdata/CDlgInnTHin.h"
#include "dialogs/masterdata/CDlgInnenAus.h"
#include "dialogs/masterdata/CDlgRauhAus.h"
#include "dialogs/masterdata/CDlgRauhHin.h"
#include "dialogs/masterdata/CDlgSchornDB.h"
#include "dialogs/masterdata/CTabListe.h"
#include "dialogs/masterdata/SchornDBText.h"
#include "dialogs/masterdata/StammdatenAuswahl.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/InnenTab.h"
#include "platform/Interfaces.h"
#include "resources/ControlIds.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/CParsedEdit.h"
#include "ui/ZidMsg.h"

namespace {

namespace stamm = brn::stamm;
using brn::test::Control;

// The program folder, the INI file and the message sink of a test, put back afterwards.
class Umgebung {
public:
    // The old values are taken in the initialiser list, before the body replaces them.
    Umgebung()
        : m_iniVorher(brn::AppIni().Path()), m_ordnerVorher(brn::ProgramState().m_writableFolder),
          m_meldungenVorher(brn::ProgramState().m_messages)
    {
        // The dialogs read and write numbers with this sign, and the expected texts below are
        // written with a point. The destructor does not touch it, so a test that changes it puts
        // the point back itself.
        brn::ProgramState().m_decimal = ".";
        brn::ProgramState().m_writableFolder = m_tmp.Path();
        brn::AppIni().SetPath(m_tmp / "BRANTEL5_6.INI");
        brn::ProgramState().m_messages = &m_meldungen;
    }
    // Runs before the members are destroyed, so the program never points to a message sink or a
    // folder that no longer exists.
    ~Umgebung()
    {
        brn::ProgramState().m_messages = m_meldungenVorher;
        brn::AppIni().SetPath(m_iniVorher);
        brn::ProgramState().m_writableFolder = m_ordnerVorher;
    }
    // A copy would put the saved values back a second time, when it is destroyed.
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    // Where the table file is expected by default, in the writable folder. The entry "DatName" of
    // the program's INI file can name another place.
    std::filesystem::path Datei() const { return m_tmp / "INNENTAB.INI"; }
    // The default "?" keeps two cases apart: a key that was emptied gives "", a key that was never
    // written gives "?".
    std::string Wert(const std::string& key) const { return brn::ReadIniString(Datei(), "INNENTAB", key, "?"); }

    brn::test::TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;

private:
    std::filesystem::path m_iniVorher, m_ordnerVorher;
    brn::IMessageSink* m_meldungenVorher;
};

std::vector<std::string> Zeilen(const CTabListe& l)
{
    std::vector<std::string> z;
    // The texts come with their tabs, which the expected lines therefore contain as well.
    for (int i = 0; i < l.count(); ++i) z.push_back(l.GetText(i).toStdString());
    return z;
}

// Types into the entry dialog's edits and presses "Weiter".
void Eingabe(QWidget* modal, std::vector<std::pair<int, const char*>> felder)
{
    // Takes the bare widget, so that it serves both as the answer to a modal dialog and for a
    // dialog the test has opened itself.
    auto* dlg = dynamic_cast<CDlgInnTHin*>(modal);
    ASSERT_TRUE(dlg);
    for (auto [id, text] : felder) {
        CParsedEdit* e = dlg->Edit(id);
        e->setFocus();
        // Typing then replaces the old content. Fields that are not named keep theirs, so a second
        // call need only give the corrected one.
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // If a value is refused the dialog stays open, and the caller can look at the message and the
    // focus.
    QTest::mouseClick(Control<QPushButton>(dlg, brn::IDC_OK), Qt::LeftButton);
}

// The members are destroyed before the base Umgebung, the dialog first and then the table it uses;
// the program state is put back last.
class InnenAus : public ::testing::Test, public Umgebung {
protected:
    void SetUp() override { m_querschn = std::make_unique<CQuerschnTab>(m_tmp / "QUERSCHN"); }
    // Appends one cross-section row. The last two values are the shaft's pair; left at 0 they
    // stand for a pair that is not filled.
    void Zeile(long sys, int form, double w1, double w2, double w1s = 0, double w2s = 0)
    {
        m_querschn->GetData()->AppendBlank();
        m_querschn->m_SYSNR.SetInt(sys);
        m_querschn->m_QFORM.SetInt(form);
        m_querschn->m_WEITE1.SetDouble(w1);
        m_querschn->m_WEITE2.SetDouble(w2);
        m_querschn->m_W1_S.SetDouble(w1s);
        m_querschn->m_W2_S.SetDouble(w2s);
    }
    // System 0 leads to the table file. There shape 0 uses the keys with the letter R, shape 1
    // those with Q and shape 3 those with O.
    CDlgInnenAus& Oeffne(int nForm, int nSys, int bSchacht = 0)
    {
        m_dlg = std::make_unique<CDlgInnenAus>(nullptr, m_querschn.get());
        m_dlg->m_nForm = nForm;
        m_dlg->m_nSysNr = nSys;
        m_dlg->m_bSchacht = bSchacht;
        // Not an ASSERT: those can only be used in functions that return void.
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_dlg.get()));
        return *m_dlg;
    }
    int Weiter()
    {
        QTest::mouseClick(Control<QPushButton>(m_dlg.get(), brn::IDC_OK), Qt::LeftButton);
        return m_dlg->result();
    }
    // isVisibleTo() tells whether the control itself is hidden, apart from whether the dialog is
    // on the screen.
    bool Sichtbar(int nId) { return m_dlg->GetDlgItem(nId)->isVisibleTo(m_dlg.get()); }

    std::unique_ptr<CQuerschnTab> m_querschn;
    std::unique_ptr<CDlgInnenAus> m_dlg;
};

TEST_F(InnenAus, ASystemsRowsOfTheShapeAreListedOnceWithoutAddingOrDeleting)
{
    // This value must not appear: where the system has rows of the shape, the file is not listed.
    brn::CProfile(Datei()).WriteString("INNENTAB", "R1", "0.5");
    Zeile(100, 0, 0.2, 0);
    Zeile(100, 0, 0.15, 0);
    Zeile(100, 0, 0.15, 0);
    // Left out because of its shape, as the next row is because of its system. Of the five rows
    // the three round ones of system 100 remain, and 0.15 is listed once, which gives two entries
    // in ascending order.
    Zeile(100, 2, 0.14, 0.2);
    Zeile(101, 0, 0.3, 0);
    CDlgInnenAus& d = Oeffne(0, 100);
    EXPECT_EQ(Zeilen(*d.Liste()), (std::vector<std::string>{"0.150", "0.200"}));
    EXPECT_FALSE(Sichtbar(CDlgInnenAus::IDC_HINZU));
    EXPECT_FALSE(Sichtbar(CDlgInnenAus::IDC_LOESCHEN));
    EXPECT_FALSE(d.GetDlgItem(CDlgInnenAus::IDC_HINZU)->isEnabled());
    EXPECT_EQ(d.m_nAnzahl, 2);
    EXPECT_EQ(d.Liste()->GetCurSel(), 0);
    EXPECT_EQ(Weiter(), brn::IDOK);
    EXPECT_DOUBLE_EQ(d.m_dWert1, 0.15);
    // A list from a system's rows is only for choosing, so accepting it does not write the file.
    EXPECT_FALSE(d.m_bDateiGeschrieben);
}

TEST_F(InnenAus, TheShaftsPairsWhereTheyAreFilledElseTheInnerOnes)
{
    // With the shaft asked for, this row counts with 0.3 x 0.34. The next one has zeros there and
    // counts with its inner 0.16 x 0.22, which then comes first in the sorted list.
    Zeile(100, 2, 0.14, 0.2, 0.3, 0.34);
    Zeile(100, 2, 0.16, 0.22, 0.0, 0.0);
    CDlgInnenAus& d = Oeffne(2, 100, 1);
    EXPECT_EQ(Zeilen(*d.Liste()), (std::vector<std::string>{"0.160\tx\t0.220", "0.300\tx\t0.340"}));
    EXPECT_EQ(qobject_cast<QLabel*>(d.GetDlgItem(CDlgInnenAus::IDC_LBL_MASS))->text(), "Länge x Breite [m]");
    d.Liste()->SetCurSel(1);
    EXPECT_EQ(Weiter(), brn::IDOK);
    EXPECT_DOUBLE_EQ(d.m_dWert1, 0.3);
    EXPECT_DOUBLE_EQ(d.m_dWert2, 0.34);
}

TEST_F(InnenAus, ASystemWithoutRowsListsTheFileAndAPairComesBackWithoutTabs)
{
    // The system does have a row, but not of the shape asked for below. That counts as no rows at
    // all, and the file is listed.
    Zeile(100, 0, 0.2, 0);
    brn::CProfile ini(Datei());
    ini.WriteString("INNENTAB", "O1", "0.14x0.2");
    ini.WriteString("INNENTAB", "O2", "0.18x0.24 * 0.05");
    ini.WriteString("INNENTAB", "R1", "0.13");
    CDlgInnenAus& d = Oeffne(3, 100);
    // The list sets the "x" of the file between tabs and leaves the cladding behind the star as it
    // is.
    EXPECT_EQ(Zeilen(*d.Liste()), (std::vector<std::string>{"0.14\tx\t0.2", "0.18\tx\t0.24 * 0.05"}));
    EXPECT_TRUE(Sichtbar(CDlgInnenAus::IDC_HINZU));
    EXPECT_TRUE(Sichtbar(CDlgInnenAus::IDC_LOESCHEN));
    d.Liste()->SetCurSel(1);
    QTest::mouseClick(Control<QPushButton>(&d, CDlgInnenAus::IDC_LOESCHEN), Qt::LeftButton);
    EXPECT_EQ(d.Liste()->GetCurSel(), 0);  // the removed entry was the last
    EXPECT_EQ(Weiter(), brn::IDOK);
    EXPECT_DOUBLE_EQ(d.m_dWert1, 0.14);
    EXPECT_DOUBLE_EQ(d.m_dWert2, 0.2);
    // On writing, the tabs around the "x" are taken out again.
    EXPECT_EQ(Wert("O1"), "0.14x0.2");
    // The file had two entries and one is left, so the key beyond the new end is emptied. Left
    // alone, it would bring the deleted entry back at the next opening.
    EXPECT_EQ(Wert("O2"), "");
    EXPECT_EQ(Wert("R1"), "0.13");  // other letters stay
    EXPECT_TRUE(d.m_bDateiGeschrieben);
}

TEST_F(InnenAus, DeletingEverythingAndAcceptingEmptiesTheLettersTable)
{
    brn::CProfile ini(Datei());
    // Gives R1=0.2, R2=0.3 and R3=0.4.
    for (int k = 1; k <= 3; ++k) ini.WriteString("INNENTAB", "R" + std::to_string(k), "0." + std::to_string(k + 1));
    CDlgInnenAus& d = Oeffne(0, 0);
    ASSERT_EQ(d.m_nAnzahl, 3);
    for (int i = 0; i < 3; ++i) {
        d.Liste()->SetCurSel(d.Liste()->count() - 1);
        d.OnLoeschen();
        // The selection moves to the new last entry. After the third deletion both sides are -1:
        // an empty list has no selection.
        EXPECT_EQ(d.Liste()->GetCurSel(), d.Liste()->count() - 1);
    }
    // Without a selected entry "Weiter" writes the file and ends as a cancel.
    EXPECT_EQ(Weiter(), brn::IDCANCEL);
    EXPECT_TRUE(d.m_bDateiGeschrieben);
    for (const char* k : {"R1", "R2", "R3"}) EXPECT_EQ(Wert(k), "") << k;
    // Emptied keys are not read as entries.
    EXPECT_TRUE(stamm::LeseInnenTab(Datei(), "R").empty());
}

// Three entries at opening and two added: keys 1 to 5 in list order, which the section's own
// loader reads back.
TEST_F(InnenAus, AddedEntriesAreWrittenInListOrderAndTheSectionReadsThem)
{
    brn::CProfile ini(Datei());
    // Deliberately not in order: the list is sorted on opening, and the new order is what gets
    // written.
    ini.WriteString("INNENTAB", "R1", "0.2");
    ini.WriteString("INNENTAB", "R2", "0.13");
    ini.WriteString("INNENTAB", "R3", "0.25");
    CDlgInnenAus& d = Oeffne(0, 0);
    EXPECT_EQ(Zeilen(*d.Liste()), (std::vector<std::string>{"0.13", "0.2", "0.25"}));
    for (const char* neu : {"0.18", "0.3"}) {
        // Each answer serves one dialog, so every addition needs its own, set up before the click
        // that opens the entry.
        auto fertig = brn::test::BeantworteNaechstenDialog(
            [neu](QWidget* m) { Eingabe(m, {{CDlgInnTHin::IDC_WERT1, neu}}); });
        QTest::mouseClick(Control<QPushButton>(&d, CDlgInnenAus::IDC_HINZU), Qt::LeftButton);
        EXPECT_TRUE(*fertig);
    }
    EXPECT_EQ(Zeilen(*d.Liste()), (std::vector<std::string>{"0.13", "0.18", "0.2", "0.25", "0.3"}));
    d.Liste()->SetCurSel(1);
    EXPECT_EQ(Weiter(), brn::IDOK);
    EXPECT_DOUBLE_EQ(d.m_dWert1, 0.18);
    const char* erwartet[] = {"0.13", "0.18", "0.2", "0.25", "0.3"};
    // All five keys are written anew, not just the two added: R1 was 0.2 and is now 0.13.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Wert("R" + std::to_string(k)), erwartet[k - 1]);
    EXPECT_EQ(Wert("R6"), "?");

    std::vector<InnenTabEintrag> liste;
    // No path is passed: the loader finds the file through the program state that Umgebung has
    // set.
    ASSERT_TRUE(CRohr::LoadInnenTabListe("R", liste));
    ASSERT_EQ(liste.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(liste[i].a, std::atof(erwartet[i]));
}

TEST_F(InnenAus, AValueIsCutAtItsEightiethCharacterAndWrittenBackAsRead)
{
    // Windows-1252: the "ä" (E4) is the 80th character, one byte in the file and two in UTF-8.
    const std::string rest(70, 'a');
    // "0.14x0.2 " has 9 characters and the filling 70, so the "ä" is number 80 and the "b" number
    // 81, which is cut. Counting UTF-8 bytes would cut the "ä" in half. The literal is split
    // before "b" because that is a hexadecimal digit and would be read as part of \xE4.
    m_tmp.Write("INNENTAB.INI", "[INNENTAB]\r\nO1=0.14x0.2 " + rest + "\xE4" "b\r\nR1=0.13\r\n");
    const std::vector<std::string> liste = stamm::LeseInnenTab(Datei(), "O");
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0], "0.14\tx\t0.2 " + rest + "\xC3\xA4");
    ASSERT_TRUE(stamm::SchreibeInnenTab(Datei(), "O", 1, liste));
    EXPECT_EQ(Wert("O1"), "0.14x0.2 " + rest + "\xC3\xA4");
    // Compared byte by byte: the "ä" goes back as the single byte E4, and the line of the other
    // letter is unchanged.
    EXPECT_EQ(m_tmp.Read("INNENTAB.INI"), "[INNENTAB]\r\nO1=0.14x0.2 " + rest + "\xE4\r\nR1=0.13\r\n");
}

TEST_F(InnenAus, AMissingFileListsNothingAndAnAcceptedEntryCreatesIt)
{
    CDlgInnenAus& d = Oeffne(0, 0);
    // A missing file is an empty list, to which entries can be added as usual.
    EXPECT_EQ(d.Liste()->count(), 0);
    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* m) { Eingabe(m, {{CDlgInnTHin::IDC_WERT1, "0.16"}}); });
    d.OnHinzufuegen();
    EXPECT_TRUE(*fertig);
    d.Liste()->SetCurSel(0);
    EXPECT_EQ(Weiter(), brn::IDOK);
    EXPECT_DOUBLE_EQ(d.m_dWert1, 0.16);
    EXPECT_EQ(Wert("R1"), "0.16");
}

TEST_F(InnenAus, AFileThatCannotBeWrittenIsReportedWithItsPath)
{
    // The folder "fehlt" is never created, so the file cannot be written there.
    const std::string datei = (m_tmp / "fehlt" / "INNENTAB.INI").string();
    brn::AppIni().WriteString("INNENTAB", "DatName", datei);
    CDlgInnenAus& d = Oeffne(0, 0);
    EXPECT_EQ(d.m_strDatei.string(), datei);
    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* m) { Eingabe(m, {{CDlgInnTHin::IDC_WERT1, "0.16"}}); });
    d.OnHinzufuegen();
    EXPECT_TRUE(*fertig);
    d.Liste()->SetCurSel(0);
    EXPECT_EQ(Weiter(), brn::IDOK);  // the dialog still ends as chosen
    // Guards the index below: with fewer than two messages, size() - 2 would wrap round to a huge
    // number.
    ASSERT_GE(m_meldungen.m_entries.size(), 2u);
    const auto& m = m_meldungen.m_entries;
    // Two messages in this order: first what failed, then the path alone.
    EXPECT_EQ(m[m.size() - 2].text, "Fehler beim Schreiben der Querschnittstabelle !");
    EXPECT_EQ(m.back().text, datei);
}

TEST_F(InnenAus, CancelDiscardsTheChanges)
{
    brn::CProfile ini(Datei());
    ini.WriteString("INNENTAB", "Q1", "0.2");
    CDlgInnenAus& d = Oeffne(1, 0);
    EXPECT_EQ(qobject_cast<QLabel*>(d.GetDlgItem(CDlgInnenAus::IDC_LBL_MASS))->text(), "Kantenlänge [m]");
    // Removes the entry from the list only. The file is written on accepting, so cancelling leaves
    // Q1 as it was.
    d.OnLoeschen();
    QTest::mouseClick(Control<QPushButton>(&d, brn::IDC_ABBRECHEN), Qt::LeftButton);
    EXPECT_EQ(d.result(), brn::IDCANCEL);
    EXPECT_EQ(Wert("Q1"), "0.2");
}

// ---- new cross-section ----

class InnTHin : public ::testing::Test, public Umgebung {
protected:
    // The form is a letter, with a star behind it if the thickness of the cladding is to be asked
    // as well. bTrenn decides how two sides are joined: 0 puts tabs around the "x", as the
    // selection list shows it, and 1 puts blanks.
    CDlgInnTHin& Oeffne(const char* form, int bTrenn = 0)
    {
        m_dlg = std::make_unique<CDlgInnTHin>();
        m_dlg->m_strForm = form;
        m_dlg->m_bTrennzeichen = bTrenn;
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_dlg.get()));
        return *m_dlg;
    }
    std::unique_ptr<CDlgInnTHin> m_dlg;
};

TEST_F(InnTHin, ASecondSideOutsideTheFirstDimensionsRangeIsRefused)
{
    CDlgInnTHin& d = Oeffne("O");
    EXPECT_TRUE(d.Edit(CDlgInnTHin::IDC_WERT2)->isVisible());
    EXPECT_FALSE(d.Edit(CDlgInnTHin::IDC_WANGE)->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(d.GetDlgItem(CDlgInnTHin::IDC_LBL_WERT1))->text(), "lichte Weite &1");
    // 3 lies above the upper limit of 2.000. The second side is checked against the range of the
    // first, and the message names the diameter for it too.
    Eingabe(&d, {{CDlgInnTHin::IDC_WERT1, "0.2"}, {CDlgInnTHin::IDC_WERT2, "3"}});
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(m_meldungen.m_entries.empty());
    EXPECT_EQ(m_meldungen.m_entries.back().text, "Durchmesser:\t\t\tWert von 0.050 bis 2.000");
    // The focus goes to the first edit, although the second one holds the refused value.
    EXPECT_EQ(QApplication::focusWidget(), d.Edit(CDlgInnTHin::IDC_WERT1));
    Eingabe(&d, {{CDlgInnTHin::IDC_WERT2, "0.3"}});
    EXPECT_EQ(d.result(), brn::IDOK);
    EXPECT_EQ(d.m_strErgebnis, "0.2\tx\t0.3");
}

TEST_F(InnTHin, ACladdingIsAskedByTheStarAndChecked)
{
    CDlgInnTHin& d = Oeffne("R*", 1);
    // The star is taken off on opening; only the letter remains as the form.
    EXPECT_EQ(d.m_strForm, "R");
    EXPECT_TRUE(d.Edit(CDlgInnTHin::IDC_WANGE)->isVisible());
    EXPECT_FALSE(d.Edit(CDlgInnTHin::IDC_WERT2)->isVisible());
    // The diameter is valid and the cladding of 2 is above 1.000, so the focus must go to the
    // cladding this time.
    Eingabe(&d, {{CDlgInnTHin::IDC_WERT1, "0.2"}, {CDlgInnTHin::IDC_WANGE, "2"}});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(m_meldungen.m_entries.back().text, "Wangendicke:\t\t\t0.000 <= d <= 1.000");
    EXPECT_EQ(QApplication::focusWidget(), d.Edit(CDlgInnTHin::IDC_WANGE));
    Eingabe(&d, {{CDlgInnTHin::IDC_WANGE, "0.05"}});
    EXPECT_EQ(d.m_strErgebnis, "0.2 * 0.05");
}

TEST_F(InnTHin, TwoSidesJoinedByXForTheChimneyDatabase)
{
    brn::ProgramState().m_decimal = ",";
    CDlgInnTHin& d = Oeffne("O*", 1);
    // The values are typed with the comma set above and come back with it.
    Eingabe(&d, {{CDlgInnTHin::IDC_WERT1, "0,2"}, {CDlgInnTHin::IDC_WERT2, "0,25"}});
    EXPECT_EQ(d.m_strErgebnis, "0,2 x 0,25");  // no cladding: nothing appended
    brn::ProgramState().m_decimal = ".";
}

// ---- roughness ----

class Rauh : public ::testing::Test, public Umgebung {
protected:
    void SetUp() override
    {
        m_sonst = std::make_unique<CSonstTab>(m_tmp / "SONST");
        // A row with another key, which the roughness list has to leave out.
        Satz("ZETA", "Bogen", "@z=0.3");
        Satz("RAUH", "Edelstahl", "@r=0.001");
        Satz("RAUH", "Beton", "@r=0,003");
        // Is listed like the others but has no "r" value, so it cannot be chosen.
        Satz("RAUH", "Ohne Wert", "@k=1");
    }
    void Satz(const char* key, const char* bez, const char* werte)
    {
        m_sonst->GetData()->AppendBlank();
        m_sonst->m_KEY.SetStr(key);
        m_sonst->m_BEZ.SetStr(bez);
        m_sonst->m_WERTE.SetText(werte);
    }
    CDlgRauhAus& Oeffne()
    {
        m_dlg = std::make_unique<CDlgRauhAus>(nullptr, m_sonst.get());
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_dlg.get()));
        return *m_dlg;
    }
    // Row -1 takes the selection away.
    int Weiter(int nZeile)
    {
        m_dlg->Liste()->SetCurSel(nZeile);
        QTest::mouseClick(Control<QPushButton>(m_dlg.get(), brn::IDC_OK), Qt::LeftButton);
        return m_dlg->result();
    }
    std::unique_ptr<CSonstTab> m_sonst;
    std::unique_ptr<CDlgRauhAus> m_dlg;
};

TEST_F(Rauh, ListsTheRoughnessRowsAndReadsADecimalComma)
{
    CDlgRauhAus& d = Oeffne();
    // The "@" of the stored text becomes a tab. The comma of "Beton" stays as stored in the list;
    // it is understood only when the value is read on accepting.
    EXPECT_EQ(Zeilen(*d.Liste()), (std::vector<std::string>{"Edelstahl\tr=0.001", "Beton\tr=0,003", "Ohne Wert\tk=1"}));
    EXPECT_EQ(d.Liste()->GetCurSel(), 0);
    for (int id : {CDlgRauhAus::IDC_HINZU, CDlgRauhAus::IDC_VORSCHLAG, CDlgRauhAus::IDC_HINWEIS})
        EXPECT_FALSE(d.GetDlgItem(id)->isVisibleTo(&d)) << id;
    EXPECT_EQ(Weiter(1), brn::IDOK);
    EXPECT_DOUBLE_EQ(d.m_dRauhigkeit, 0.003);
}

TEST_F(Rauh, ADoubleClickAcceptsLikeWeiter)
{
    CDlgRauhAus& d = Oeffne();
    CTabListe* l = d.Liste();
    const QRect r = l->visualItemRect(l->item(0));
    // Item views receive their mouse events on the viewport; sent to the list itself, the double
    // click would not reach the row.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(d.result(), brn::IDOK);
    EXPECT_DOUBLE_EQ(d.m_dRauhigkeit, 0.001);
}

TEST_F(Rauh, AnEntryWithoutRoughnessOrNoSelectionCancels)
{
    Oeffne();
    EXPECT_EQ(Weiter(2), brn::IDCANCEL);
    // The first dialog has ended, so the second case needs a new one.
    Oeffne();
    EXPECT_EQ(Weiter(-1), brn::IDCANCEL);
}

TEST_F(Rauh, TheHiddenButtonsStillAddAMaterialAndMarkAProposal)
{
    CDlgRauhAus& d = Oeffne();
    // Out of range first: the entry stays open on the roughness; then a valid one.
    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* m) {
        auto* hin = dynamic_cast<CDlgRauhHin*>(m);
        ASSERT_TRUE(hin);
        auto* name = Control<CParsedEdit>(hin, CDlgRauhHin::IDC_NAME);
        auto* rauh = Control<CParsedEdit>(hin, CDlgRauhHin::IDC_RAUH);
        name->setFocus();
        QTest::keyClicks(name, "Glas");
        rauh->setFocus();
        rauh->selectAll();
        QTest::keyClicks(rauh, "0.01");
        // Calls accept() directly, as the button would. 0.01 is out of range, so the entry stays
        // open and the handler can correct it in the same dialog.
        hin->accept();
        EXPECT_TRUE(hin->isVisible());
        EXPECT_EQ(hin->focusWidget(), rauh);
        rauh->selectAll();
        QTest::keyClicks(rauh, "0.002");
        hin->accept();
    });
    d.OnHinzufuegen();
    EXPECT_TRUE(*fertig);
    ASSERT_EQ(d.Liste()->count(), 4);
    EXPECT_EQ(d.Liste()->GetText(3).toStdString(), "Glas\tr=0.002");
    // The new material is kept in the program's INI file under its place in the list counted from
    // 1: index 3 becomes key "4".
    EXPECT_EQ(brn::AppIni().GetString("RAUHEIT", "4", ""), "Glas@r=0.002");

    d.Liste()->SetCurSel(1);
    d.OnAlsVorschlag();
    EXPECT_EQ(d.Liste()->GetText(1).toStdString(), "Beton\tr=0,003  *");
    EXPECT_DOUBLE_EQ(d.m_dVorschlag, 0.003);
    // There is one proposal at a time: marking "Glas" has to take the star from "Beton".
    d.Liste()->SetCurSel(3);
    d.OnAlsVorschlag();
    EXPECT_EQ(d.Liste()->GetText(1).toStdString(), "Beton\tr=0,003");
    EXPECT_EQ(d.m_nVorschlag, 3);
    EXPECT_EQ(Weiter(3), brn::IDOK);
    // The star behind the text of a proposal must not disturb the reading of its value.
    EXPECT_DOUBLE_EQ(d.m_dRauhigkeit, 0.002);
}

// ---- the pages ----

class Seiten : public ::testing::Test {
protected:
    // The members, with the sample environment among them, are already built here. The values
    // saved are those the environment left, and they are put back before it is destroyed.
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ".";
        m_vorherOrdner = brn::ProgramState().m_writableFolder;
        brn::ProgramState().m_writableFolder = m_tmp.Path();
        m_vorherMeldungen = brn::ProgramState().m_messages;
        brn::ProgramState().m_messages = &m_meldungen;
        // These hooks are static and outlive the test. They are saved before
        // SetzeStammdatenAuswahl() connects them to the real dialogs.
        m_vorherInnen = CDlgGeomet::s_fnInnenAuswahl;
        m_vorherRauh = CDlgVLuftLeitung::s_fnRauhAuswahl;
        stamm::SetzeStammdatenAuswahl(m_dialoge);
    }
    void TearDown() override
    {
        // The page goes first, while the hooks, the message sink and the folder it may use are
        // still those of the test.
        m_seite.reset();
        CDlgGeomet::s_fnInnenAuswahl = m_vorherInnen;
        CDlgVLuftLeitung::s_fnRauhAuswahl = m_vorherRauh;
        brn::ProgramState().m_messages = m_vorherMeldungen;
        brn::ProgramState().m_writableFolder = m_vorherOrdner;
        // The table in memory is shared by the program; what a test has loaded into it would
        // otherwise be seen by the next one.
        InnenTab().Leeren();
    }
    std::filesystem::path Datei() const { return m_tmp / "INNENTAB.INI"; }
    // The page works on the section passed in, not on a copy. If the section is destroyed before
    // TearDown(), the test has to drop the page itself.
    CDlgGeomet& Zeige(CRohr& r)
    {
        m_seite = std::make_unique<CDlgGeomet>(r);
        m_seite->resize(760, 560);
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_seite.get()));
        return *m_seite;
    }

    brn::test::TempFolder m_tmp;
    brn::test::CBeispielUmgebung m_umgebung;
    brn::CHeadlessMessages m_meldungen;
    CAppDialoge m_dialoge;
    std::unique_ptr<CDlgGeomet> m_seite;

private:
    std::filesystem::path m_vorherOrdner;
    brn::IMessageSink* m_vorherMeldungen = nullptr;
    decltype(CDlgGeomet::s_fnInnenAuswahl) m_vorherInnen;
    decltype(CDlgVLuftLeitung::s_fnRauhAuswahl) m_vorherRauh;
};

// Command 41025 opens the chimney-system database; F4 on the roughness of a combustion-air line
// opens the roughness list of the program's SONST table.
TEST_F(Seiten, TheApplicationAndTheAirLineReachTheirDialogs)
{
    ASSERT_TRUE(bool(m_dialoge.schornsteinDB));
    auto db = brn::test::BeantworteNaechstenDialog([](QWidget* m) {
        EXPECT_TRUE(dynamic_cast<CDlgSchornDB*>(m));
        // The dialog is modal: without being closed here it would hold up the call below.
        if (auto* d = qobject_cast<QDialog*>(m)) d->done(brn::IDOK);
    });
    m_dialoge.schornsteinDB();
    EXPECT_TRUE(*db);

    auto rauh = brn::test::BeantworteNaechstenDialog([](QWidget* m) {
        auto* d = dynamic_cast<CDlgRauhAus*>(m);
        ASSERT_TRUE(d);
        ASSERT_GT(d->Liste()->count(), 0);
        d->Liste()->SetCurSel(0);
        QTest::mouseClick(Control<QPushButton>(d, brn::IDC_OK), Qt::LeftButton);
    });
    const std::optional<double> r = CDlgVLuftLeitung::s_fnRauhAuswahl(nullptr);
    EXPECT_TRUE(*rauh);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(*r, 0.001);  // the catalogue's first row: "Edelstahl", r=0.001 m
}

// A selection that wrote the file and then ended without a dimension still makes the section
// reload its table; the dimension stays.
TEST_F(Seiten, ACancelAfterWritingStillReloadsTheTable)
{
    auto doc = m_umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    // A copy, so that the document's own chimney is left alone.
    CSchorn s(*doc->SchornListe.front());
    s.m_cwsQForm.m_sW = 0;
    s.m_bAuswahlRohr = 0;  // no system: the file's table
    const double dh = s.m_cwdDh.m_dW;
    brn::CProfile ini(Datei());
    ini.WriteString("INNENTAB", "R1", "0.15");
    ini.WriteString("INNENTAB", "R2", "0.2");
    CRohr::LoadInnenTab();
    ASSERT_EQ(InnenTab().R.size(), 2u);
    CDlgGeomet& g = Zeige(s);
    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* m) {
        auto* aus = dynamic_cast<CDlgInnenAus*>(m);
        ASSERT_TRUE(aus);
        aus->Liste()->SetCurSel(0);
        aus->OnLoeschen();
        // With the selection gone, accepting writes the file, now without 0.15, and then ends as a
        // cancel.
        aus->Liste()->SetCurSel(-1);
        QTest::mouseClick(Control<QPushButton>(aus, brn::IDC_OK), Qt::LeftButton);
    });
    // Asks the page for the selection on this field directly, without a key press; the dialog is
    // answered before the call returns.
    EXPECT_EQ(brn::ui::ZidSendAn(&g, brn::ui::WM_ZID_AUSWAHL, 0L, &s.m_cwdDh), 1);
    EXPECT_TRUE(*fertig);
    // Two entries were loaded before. One is left, so the table in memory was read again although
    // no dimension came back.
    ASSERT_EQ(InnenTab().R.size(), 1u);
    EXPECT_DOUBLE_EQ(InnenTab().R[0].a, 0.2);
    EXPECT_DOUBLE_EQ(s.m_cwdDh.m_dW, dh);
    // The section is local to this test and is gone before TearDown() runs.
    m_seite.reset();
}

// F4 on the diameter of the sample's chimney picks a diameter of the file's table; the page shows it,
// and the calculation runs with it: the friction pressure grows by about (d_alt/d_neu)^5.
TEST_F(Seiten, ADimensionChosenOnASamplesGeometryPageReachesTheCalculation)
{
    auto doc = m_umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    brn::CHeadlessView ansicht;
    doc->SetView(&ansicht);
    // A reference this time, not a copy: the calculation of the document must see the new
    // diameter.
    CSchorn& s = *doc->SchornListe.front();
    ASSERT_EQ(s.m_cwsQForm.m_sW, 0);
    s.m_bAuswahlRohr = 0;
    const double dAlt = s.m_cwdDh.m_dW;
    // Rounded because the file gets three decimals; the value read back is then the same number.
    // 0.2 m, for example, gives 0.18 m.
    const double dNeu = std::round(dAlt * 0.9 * 1000.0) / 1000.0;  // a tenth narrower, to the millimetre
    brn::CProfile ini(Datei());
    ini.WriteString("INNENTAB", "R1", brn::Format("%.3f", dNeu));
    // A second, wider entry. The list is sorted upwards, so row 0 is the narrower diameter.
    ini.WriteString("INNENTAB", "R2", brn::Format("%.3f", dAlt + 0.05));
    // The first run supplies the friction pressure for the old diameter, which is the divisor in
    // the comparison at the end and so must be above zero.
    doc->OnBerechnung();
    const double prAlt = s.GetRechnenSatz(false, 0)->m_cwdPR.m_dW;
    ASSERT_GT(prAlt, 0.0);

    CDlgGeomet& g = Zeige(s);
    auto* feld = Control<CParsedEdit>(&g, CDlgGeomet::IDC_DH);
    feld->setFocus();
    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* m) {
        auto* aus = dynamic_cast<CDlgInnenAus*>(m);
        ASSERT_TRUE(aus);
        ASSERT_EQ(aus->Liste()->count(), 2);
        aus->Liste()->SetCurSel(0);
        QTest::mouseClick(Control<QPushButton>(aus, brn::IDC_OK), Qt::LeftButton);
    });
    brn::test::Taste(feld, Qt::Key_F4);  // the selection is posted: it opens once the events run
    // Waits up to 100 times 20 ms, two seconds, and stops as soon as the dialog has been answered.
    for (int i = 0; i < 100 && !*fertig; ++i) QTest::qWait(20);
    EXPECT_TRUE(*fertig);
    EXPECT_DOUBLE_EQ(s.m_cwdDh.m_dW, dNeu);
    EXPECT_EQ(feld->text().toStdString(), s.m_cwdDh.GetText());
    g.ExchangeWerte(true);
    m_seite.reset();

    doc->OnBerechnung();
    const double prNeu = s.GetRechnenSatz(false, 0)->m_cwdPR.m_dW;
    const double faktor = std::pow(dAlt / dNeu, 5.0);  // same mass flow: w ~ 1/d², R ~ w²/d
    // With a tenth less diameter the factor is about 1.69, so ratios from roughly 1.35 to 2.03
    // pass. A diameter that did not reach the calculation would give 1 and fail; the margin allows
    // for friction that does not follow the simple rule exactly.
    EXPECT_NEAR(prNeu / prAlt, faktor, 0.2 * faktor);
}

}  // namespace
