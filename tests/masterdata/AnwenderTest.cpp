// The user data, "Anwender.dat" and the stored users of table BRNANWENDER.
#include <gtest/gtest.h>

#include <filesystem>

#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "../app/AppOrdner.h"
#include "StammdatenUmgebung.h"
#include "app/CBrantelApp.h"
#include "app/DesktopDialoge.h"
#include "database/AnwenderDaten.h"
#include "dialogs/masterdata/CDlgAnwender.h"
#include "dialogs/masterdata/CDlgMandanten.h"
#include "support/QtTestHilfen.h"
#include "ui/Befehle.h"
#include "resources/CommandIds.h"

namespace {

using brn::test::BeantworteNaechstenDialog;
using brn::test::Control;

// Fills all ten fields with values that differ from each other, so a lost or swapped key shows up
// when two records are compared. The "ü" in strName3 and the "ß" in strStrasse take two bytes in
// UTF-8 and one in Windows-1252, so they also test the conversion on the way to the file and back.
CAnwenderDaten Beispiel()
{
    CAnwenderDaten d;
    d.strName1 = "Muster GmbH";
    d.strName2 = "Abgastechnik";
    d.strName3 = "Niederlassung Süd";
    d.strStrasse = "Hauptstraße 1";
    d.strPLZOrt = "12345 Musterstadt";
    d.strTel = "01234 5678";
    d.strFax = "01234 5679";
    d.strHandy = "0170 1";
    d.strEMail = "info@example.org";
    d.strWWW = "www.example.org";
    return d;
}

// The user data returned by ::Anwender() are global and outlive a test. They are therefore emptied
// before and after each one; otherwise the values one test leaves behind would be the starting
// data of the next.
class Anwenderdaten : public brn::test::CStammdatenTest {
protected:
    void SetUp() override
    {
        CStammdatenTest::SetUp();
        ::Anwender() = CAnwenderDaten();
    }
    void TearDown() override
    {
        ::Anwender() = CAnwenderDaten();
        CStammdatenTest::TearDown();
    }
    // The tests write and read through this path while the dialog picks its own, so both must name
    // the same file. The first test below checks that.
    std::filesystem::path Datei() const { return m_ordner / "Anwender.dat"; }
    QLineEdit* Feld(QWidget* dlg, int nId) { return Control<QLineEdit>(dlg, nId); }
    void Klick(QWidget* dlg, int nId) { Control<QPushButton>(dlg, nId)->click(); }
    // Stores a user the way the form does: a fresh dialog, filled and shown, then a click on its
    // add button. Each call adds a record and leaves a message. The new record stays the current
    // one, so callers can read its fields straight from AnwenderTab().
    void Speichere(const CAnwenderDaten& d)
    {
        CDlgAnwender dlg;
        dlg.SetDaten(d);
        dlg.show();
        Klick(&dlg, CDlgAnwender::IDC_HINZUFUEGEN);
    }
};

TEST_F(Anwenderdaten, DateiLiegtImSchreibbarenProgrammordner)
{
    EXPECT_EQ(AnwenderDatei(), Datei());
}

TEST_F(Anwenderdaten, WeiterSchreibtDieSchluesselInIhrerFolge)
{
    CDlgAnwender dlg;
    dlg.SetDaten(Beispiel());
    dlg.show();
    // An emptied field must still be written as "FAX=" with nothing behind it; the key is not left
    // out.
    Feld(&dlg, CDlgAnwender::IDC_FAX)->setText("");
    Klick(&dlg, 1);
    EXPECT_EQ(dlg.result(), brn::IDOK);
    // The literals are split after \xFC and \xDF because a hex escape takes in every hex digit
    // that follows: "\xFCd" would be read as a single, too large character. The comparison is byte
    // by byte, so it fixes the key order (FAX before TEL), the CRLF line ends and the Windows-1252
    // encoding.
    EXPECT_EQ(m_ordner.Read("Anwender.dat"),
              "[Anwender]\r\nName1=Muster GmbH\r\nName2=Abgastechnik\r\nName3=Niederlassung S\xFC" "d\r\n"
              "Strasse=Hauptstra\xDF" "e 1\r\nPLZOrt=12345 Musterstadt\r\nFAX=\r\nTEL=01234 5678\r\nHandy=0170 1\r\n"
              "eMail=info@example.org\r\nWWW=www.example.org\r\n");
    CAnwenderDaten erwartet = Beispiel();
    erwartet.strFax.clear();
    // Read back, the text is UTF-8 again and equals what was typed, with only the fax number
    // empty.
    EXPECT_EQ(LeseAnwenderDatei(Datei()), erwartet);
}

// Blanks the user typed at the end of a name (or quotes around it) come back from the file as typed:
// read, written and read again, the data are the same.
TEST_F(Anwenderdaten, WerteKommenMitRandleerzeichenZurueck)
{
    // Covers blanks behind a value, blanks before it and quotes that belong to the text. An INI
    // reader that trims values or strips enclosing quotes would lose them unless the writer
    // protects them.
    CAnwenderDaten d = Beispiel();
    d.strName1 = "Muster GmbH  ";
    d.strName2 = "  Abgastechnik";
    d.strName3 = "\"Süd\"";
    ASSERT_TRUE(SchreibeAnwenderDatei(Datei(), d));
    const CAnwenderDaten gelesen = LeseAnwenderDatei(Datei());
    EXPECT_EQ(gelesen, d);
    // The second round starts from the values just read. A protection that was not fully removed
    // on reading would grow with each pass, and one round alone might not show it.
    ASSERT_TRUE(SchreibeAnwenderDatei(Datei(), gelesen));
    EXPECT_EQ(LeseAnwenderDatei(Datei()), d);
}

TEST_F(Anwenderdaten, WeiterMitLeerenFeldernSchreibtLeereWerte)
{
    CDlgAnwender dlg;
    dlg.show();
    Klick(&dlg, 1);
    const std::string text = m_ordner.Read("Anwender.dat");
    // Each search text includes the line end right behind "=", so it matches only a key whose
    // value is empty.
    for (const char* key : {"Name1=\r\n", "Name2=\r\n", "Name3=\r\n", "Strasse=\r\n", "PLZOrt=\r\n", "FAX=\r\n",
                            "TEL=\r\n", "Handy=\r\n", "eMail=\r\n", "WWW=\r\n"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

TEST_F(Anwenderdaten, UnschreibbareDateiHaeltDenDialogOffen)
{
    // A folder under the file's name makes the write fail whatever rights the user running the
    // tests has, which a read-only file would not do for an administrator.
    std::filesystem::create_directory(Datei());  // a folder where the file should go
    CDlgAnwender dlg;
    dlg.SetDaten(Beispiel());
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Klick(&dlg, 1);
    EXPECT_TRUE(dlg.isVisible());
    // This has to be an ASSERT: the lines below read the last message, and back() on an empty list
    // is undefined.
    ASSERT_FALSE(Meldungen().empty());
    EXPECT_NE(LetzteMeldung().find("Anwender.dat"), std::string::npos);
    EXPECT_EQ(Meldungen().back().icon, brn::MB_ICONWARNING);
    EXPECT_EQ(Feld(&dlg, CDlgAnwender::IDC_NAME1)->text(), "Muster GmbH");  // nothing typed is lost
}

TEST_F(Anwenderdaten, AbbruchAendertNichts)
{
    // Through the application's hook: its data go in, and come back only on "&Weiter".
    CAppDialoge hooks;
    SetzeDesktopDialoge(hooks);
    ::Anwender() = Beispiel();
    // The answer is set up before the hook runs, since the modal dialog holds the call until it is
    // closed. An ASSERT inside the lambda leaves only the lambda, so the check of *erledigt
    // afterwards proves that the dialog was really answered.
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgAnwender*>(modal);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Control<QLineEdit>(dlg, CDlgAnwender::IDC_STRASSE)->text(), QString::fromUtf8("Hauptstraße 1"));
        Control<QLineEdit>(dlg, CDlgAnwender::IDC_STRASSE)->setText("Nebenweg 2");
        Control<QPushButton>(dlg, 2)->click();
    });
    hooks.anwender();
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(::Anwender(), Beispiel());
    EXPECT_FALSE(std::filesystem::exists(Datei()));

    erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        Control<QLineEdit>(modal, CDlgAnwender::IDC_STRASSE)->setText("Nebenweg 2");
        Control<QPushButton>(modal, 1)->click();
    });
    hooks.anwender();
    EXPECT_TRUE(*erledigt);
    // "&Weiter" must reach both places: the data in memory, which the running program uses, and
    // the file, which the next start reads.
    EXPECT_EQ(::Anwender().strStrasse, "Nebenweg 2");
    EXPECT_EQ(LeseAnwenderDatei(Datei()).strStrasse, "Nebenweg 2");
}

TEST_F(Anwenderdaten, HinzufuegenZweimalGibtZweiSaetze)
{
    Speichere(Beispiel());
    Speichere(Beispiel());
    // Equal data are not merged: adding the same user twice gives two records and two messages.
    ASSERT_EQ(AnwenderTab().GetData()->RecCount(), 2);
    EXPECT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(LetzteMeldung(), "Anwenderdaten erfolgreich gespeichert.");
    EXPECT_EQ(Meldungen().back().icon, brn::MB_ICONNONE);
    EXPECT_EQ(AnwenderTab().m_NAME3.GetStr(), "Niederlassung Süd");
    EXPECT_EQ(AnwenderTab().m_WWW.GetStr(), "www.example.org");
    EXPECT_FALSE(std::filesystem::exists(Datei()));  // the file is not touched
}

TEST_F(Anwenderdaten, HinzufuegenSchneidetAufFeldbreite)
{
    CAnwenderDaten d;
    // The field TEL holds 20 characters, so of 30 nines the first 20 are stored.
    d.strTel = std::string(30, '9');
    Speichere(d);
    EXPECT_EQ(AnwenderTab().m_TEL.GetStr(), std::string(20, '9'));
}

TEST_F(Anwenderdaten, FehlerBeimSpeichernMeldet10888)
{
    // The table is held in memory; its folder gone, the flush cannot write.
    Datenbank().m_pBRNANWENDER.reset();
    // The table gets a folder of its own, so that removing it leaves the rest of the test folder
    // alone. It must exist while the table is created and be gone before the save.
    const std::filesystem::path ordner = m_ordner / "weg";
    std::filesystem::create_directory(ordner);
    Datenbank().m_pBRNANWENDER = std::make_unique<CAnwenderTab>(ordner / "BRNANWENDER");
    std::filesystem::remove_all(ordner);
    Speichere(Beispiel());
    EXPECT_EQ(LetzteMeldung(), "Fehler beim Speichern der Anwenderdaten.");
    EXPECT_EQ(Meldungen().back().icon, brn::MB_ICONWARNING);
}

TEST_F(Anwenderdaten, UebersichtUebernimmtErstMitWeiter)
{
    Speichere(Beispiel());
    // Only the name and the place are set, so the other fields of the second record are stored
    // empty.
    CAnwenderDaten zwei;
    zwei.strName1 = "Zweiter Betrieb";
    zwei.strPLZOrt = "99999 Irgendwo";
    Speichere(zwei);

    CDlgAnwender dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* liste = dynamic_cast<CDlgMandanten*>(modal);
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->Liste()->topLevelItemCount(), 2);
        EXPECT_EQ(liste->Liste()->topLevelItem(1)->text(0), "Zweiter Betrieb");
        EXPECT_EQ(liste->Liste()->topLevelItem(1)->text(3), "99999 Irgendwo");
        liste->Liste()->setCurrentItem(liste->Liste()->topLevelItem(1));
        Control<QPushButton>(liste, 1)->click();
    });
    Klick(&dlg, CDlgAnwender::IDC_UEBERSICHT);
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Feld(&dlg, CDlgAnwender::IDC_NAME1)->text(), "Zweiter Betrieb");
    EXPECT_EQ(Feld(&dlg, CDlgAnwender::IDC_NAME3)->text(), "");
    EXPECT_EQ(Feld(&dlg, CDlgAnwender::IDC_PLZORT)->text(), "99999 Irgendwo");
    // Taking over a row only fills the form. The file appears with the click on "&Weiter" below.
    EXPECT_FALSE(std::filesystem::exists(Datei()));
    Klick(&dlg, 1);
    EXPECT_EQ(LeseAnwenderDatei(Datei()).strName1, "Zweiter Betrieb");
}

TEST_F(Anwenderdaten, AeltereTabelleOhneName3LiestLeer)
{
    Datenbank().m_pBRNANWENDER.reset();
    std::vector<brn::XBaseFieldDef> felder = CAnwenderTab::FieldDefs();
    // Works only as long as NAME3 is the last entry of FieldDefs(). A field added behind it would
    // be dropped here in its place, and the table would still have NAME3.
    felder.pop_back();  // NAME3 came last
    {
        brn::CXBaseTable alt;
        ASSERT_EQ(alt.Create(m_ordner / "ALT", felder), 0);
        alt.AppendBlank();
        alt.SetText(alt.FieldIndex("NAME1"), "Alter Betrieb");
        // Closed before CAnwenderTab opens the same files under the name "ALT".
        alt.Close();
    }
    Datenbank().m_pBRNANWENDER = std::make_unique<CAnwenderTab>(m_ordner / "ALT");
    CDlgAnwender dlg;
    // The form starts with "Niederlassung Süd" in the third name. The empty text expected at the
    // end thus shows that the take-over clears the field and does not just leave it as it was.
    dlg.SetDaten(Beispiel());
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* liste = dynamic_cast<CDlgMandanten*>(modal);
        liste->Liste()->setCurrentItem(liste->Liste()->topLevelItem(0));
        Control<QPushButton>(liste, 1)->click();
    });
    Klick(&dlg, CDlgAnwender::IDC_UEBERSICHT);
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Feld(&dlg, CDlgAnwender::IDC_NAME1)->text(), "Alter Betrieb");
    EXPECT_EQ(Feld(&dlg, CDlgAnwender::IDC_NAME3)->text(), "");
}

TEST_F(Anwenderdaten, GlobalAnwenderSperrtName1)
{
    // The setting is in place before the dialog is built. It locks the first name only: the value
    // is still shown, and the second name stays editable.
    brn::AppIni().WriteInt("Global", "Anwender", 1);
    CDlgAnwender dlg;
    dlg.SetDaten(Beispiel());
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_FALSE(Feld(&dlg, CDlgAnwender::IDC_NAME1)->isEnabled());
    EXPECT_EQ(Feld(&dlg, CDlgAnwender::IDC_NAME1)->text(), "Muster GmbH");
    EXPECT_TRUE(Feld(&dlg, CDlgAnwender::IDC_NAME2)->isEnabled());
}

TEST_F(Anwenderdaten, LesenKuerztAufIhreLaengen)
{
    // Both values are longer than allowed: 60 characters are cut to 49 and 300 to 254. They are
    // plain ASCII, so bytes and characters count the same. A missing key reads as empty text, and
    // a missing file gives empty data without failing.
    m_ordner.Write("Anwender.dat", "[Anwender]\r\nName1=" + std::string(60, 'a') + "\r\neMail=" + std::string(300, 'b') +
                                       "\r\n");
    const CAnwenderDaten d = LeseAnwenderDatei(Datei());
    EXPECT_EQ(d.strName1, std::string(49, 'a'));
    EXPECT_EQ(d.strEMail, std::string(254, 'b'));
    EXPECT_EQ(d.strName2, "");
    EXPECT_EQ(LeseAnwenderDatei(m_ordner / "fehlt.dat"), CAnwenderDaten());
}

// ---- the overview ----

TEST_F(Anwenderdaten, UebersichtSpaltenUndAuswahl)
{
    Speichere(Beispiel());
    CDlgMandanten dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    QTreeWidget* liste = dlg.Liste();
    ASSERT_EQ(liste->columnCount(), 4);
    EXPECT_EQ(liste->headerItem()->text(2), QString::fromUtf8("Straße"));
    // Integer division, as for the expected column width: a viewport of 403 pixels gives four
    // columns of 100 and leaves 3 over.
    const int viertel = liste->viewport()->width() / 4;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(liste->columnWidth(i), viertel);
    EXPECT_EQ(liste->selectionBehavior(), QAbstractItemView::SelectRows);
    // "Übernehmen" without a selected row ends like "Abbrechen".
    Control<QPushButton>(&dlg, 1)->click();
    EXPECT_EQ(dlg.result(), brn::IDCANCEL);
    // Record numbers start at 1, so 0 stands for no record.
    EXPECT_EQ(dlg.m_lSatzNr, 0);
}

TEST_F(Anwenderdaten, LoeschenDesLetztenLeertDieListe)
{
    Speichere(Beispiel());
    CDlgMandanten dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Control<QPushButton>(&dlg, CDlgMandanten::IDC_LOESCHEN)->click();  // nothing selected: nothing happens
    ASSERT_EQ(dlg.Liste()->topLevelItemCount(), 1);
    dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(0));
    Control<QPushButton>(&dlg, CDlgMandanten::IDC_LOESCHEN)->click();
    EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 0);
    // The record is really gone from the table, not just marked as deleted; a marked one would
    // still be counted.
    EXPECT_EQ(AnwenderTab().GetData()->RecCount(), 0);
}

}  // namespace

// ---- the application's first start ----

namespace {

// Runs the start of the real application in a temporary folder. m_app is declared after m_tmp, so
// it would also be destroyed before the folder it works in.
class ErsterStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folders must be set up before a test writes its "Anwender.dat" or INI values, and
        // before the application is created.
        brn::test::RichteAppOrdnerEin(m_tmp.Path());
        ::Anwender() = CAnwenderDaten();
    }
    void TearDown() override
    {
        brn::test::RaeumeAppAuf(m_app);
        ::Anwender() = CAnwenderDaten();
    }
    brn::test::TempFolder m_tmp;
    std::unique_ptr<CBrantelApp> m_app;
};

TEST_F(ErsterStart, LiestAnwenderDatUndNimmtDenDialogZurueck)
{
    const std::filesystem::path datei = m_tmp.Path() / "prog" / "Anwender.dat";
    brn::CProfile(datei).WriteString("Anwender", "Name1", "Altbetrieb");
    brn::AppIni().WriteString("Global", "1stemal", std::nullopt);
    m_app = std::make_unique<CBrantelApp>();
    // A fixed width keeps the start independent of the screen the tests run on.
    m_app->m_dialoge.bildschirmBreite = [] { return 1280; };
    // Puts the desktop dialogs into the application's hooks. The start window and the opening
    // dialog are replaced after this call, so the test's own versions are the ones in force and no
    // window waits for an answer.
    SetzeDesktopDialoge(m_app->m_dialoge);
    m_app->m_dialoge.startFenster = nullptr;
    m_app->m_dialoge.eroeffnen = [] { return 2; };
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgAnwender*>(modal);
        ASSERT_NE(dlg, nullptr);
        auto* name = Control<QLineEdit>(dlg, CDlgAnwender::IDC_NAME1);
        EXPECT_EQ(name->text(), "Altbetrieb");  // the application's data, read at start
        name->setText("Neubetrieb");
        Control<QPushButton>(dlg, 1)->click();
    });
    // The user data dialog opens inside this call, which is why its answer had to be registered
    // above.
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(::Anwender().strName1, "Neubetrieb");
    EXPECT_EQ(LeseAnwenderDatei(datei).strName1, "Neubetrieb");
}

// A user data file in Windows-1252 whose company name begins with bytes that are UTF-8 as well
// ("Ã¤" is C3 A4) and holds one that is not (the "ü"). The user writes "ue" for the "ü" and goes
// on: the edit is written, nothing is refused, and a program started afresh reads what this one
// showed, in every key.
TEST_F(ErsterStart, EinNameDerAuchUtf8SeinKoennteWirdGespeichertWieGelesen)
{
    const std::filesystem::path datei = m_tmp.Path() / "prog" / "Anwender.dat";
    // Name1 holds the byte FC, which is not valid UTF-8, while Name2 is valid UTF-8 from end to
    // end. Guessing the encoding value by value would read the two keys differently; both are
    // expected as Windows-1252.
    m_tmp.Write("prog/Anwender.dat", "[Anwender]\r\nName1=\xC3\xA4rger M\xFCller\r\nName2=\xC3\xA4\xC3\xB6 Abgas\r\n");
    brn::CHeadlessMessages meldungen;
    m_app = brn::test::ProgrammWieMain(meldungen);
    m_app->m_dialoge.bildschirmBreite = [] { return 1280; };
    m_app->m_dialoge.startFenster = nullptr;
    m_app->m_dialoge.eroeffnen = [] { return 2; };
    ASSERT_TRUE(m_app->InitInstance());
    // Each byte of the file becomes a character of its own: C3 turns into C3 83 in UTF-8, A4 into
    // C2 A4 and FC into C3 BC.
    const std::string name1 = "\xC3\x83\xC2\xA4rger M\xC3\xBCller";  // "Ã¤rger Müller"
    const std::string name2 = "\xC3\x83\xC2\xA4\xC3\x83\xC2\xB6 Abgas";
    ASSERT_EQ(::Anwender().strName1, name1);

    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgAnwender*>(modal);
        ASSERT_NE(dlg, nullptr);
        auto* name = Control<QLineEdit>(dlg, CDlgAnwender::IDC_NAME1);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_End);
        // Six steps back remove "Müller" and leave the doubtful beginning of the name untouched.
        // Real key events are used, so the dialog sees an edit like a user's.
        for (int i = 0; i < 6; ++i) QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClicks(name, "Mueller");
        QTest::mouseClick(Control<QPushButton>(dlg, 1), Qt::LeftButton);
        // A dialog that refused the edit would stay open and block the test for good, so the
        // failure is noted and the dialog closed by hand.
        if (dlg->isVisible()) {
            ADD_FAILURE() << "the dialog kept the edit: it was not written";
            dlg->reject();
        }
    });
    brn::ui::Befehl(brn::ID_ANWENDER)->trigger();
    brn::test::Verarbeite();
    ASSERT_TRUE(*erledigt);
    // No message at all is expected, neither from the start nor from saving; one that did come up
    // is reported with its text.
    for (const auto& m : meldungen.m_entries) ADD_FAILURE() << m.text;
    const std::string neu = "\xC3\x83\xC2\xA4rger Mueller";
    EXPECT_EQ(::Anwender().strName1, neu);

    // Read as the next start reads it: a file this run has never seen.
    const std::filesystem::path frisch = m_tmp.Path() / "frisch.dat";
    std::filesystem::copy_file(datei, frisch);
    const CAnwenderDaten gelesen = LeseAnwenderDatei(frisch);
    // With the "ü" replaced, the bytes of Name1 are now valid UTF-8 too: C3 A4 followed by plain
    // ASCII. Taken for UTF-8 they would read "ärger Mueller", so this checks that the file still
    // says enough to be read as Windows-1252.
    EXPECT_EQ(gelesen.strName1, neu);
    EXPECT_EQ(gelesen.strName2, name2);
}

}  // namespace
