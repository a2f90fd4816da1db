// The project data page on a working copy: post codes and their places, the address table, the
// copy buttons, the heights on saving, the sibling address library and the sweep look-up through
// the stand-ins built with the tests, and a sample project taken through the guided input.
#include <gtest/gtest.h>

#include <filesystem>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "database/CAdresseTab.h"
#include "database/CPlzOrtTab.h"
#include "dialogs/masterdata/CDlgAdr.h"
#include "dialogs/masterdata/CDlgOrteSearch.h"
#include "dialogs/MasterHarness.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "masterdata/StammdatenUmgebung.h"
#include "platform/Profile.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using brn::test::BeantworteNaechstenDialog;

fs::path Neben(const char* datei) { return fs::path(QCoreApplication::applicationDirPath().toStdString()) / datei; }

class ProjektSeite : public brn::test::CStammdatenTest {
protected:
    void SetUp() override
    {
        CStammdatenTest::SetUp();
        m_nMuenchen = Ort("80331", "München", "Bayern", 519);
        Ort("80331", "Altstadt", "Bayern", 520);
        Ort("10115", "Berlin", "D", 34);
        m_projekt.EName1.m_cs = "Kessler";
        m_projekt.EStrasse.m_cs = "Hauptstr. 5";
        m_projekt.EPlz.m_cs = "10115";
        m_projekt.EOrt.m_cs = "Berlin";
        m_projekt.ETel.m_cs = "030 1";
        m_projekt.Datum.m_cs = "01.02.2026";
    }
    void TearDown() override
    {
        m_seite.reset();
        CStammdatenTest::TearDown();
    }
    CDlgProjektV2& Seite()
    {
        if (!m_seite) {
            m_seite = std::make_unique<CDlgProjektV2>(m_projekt);
            m_seite->show();
            Verarbeite();
        }
        return *m_seite;
    }
    QLineEdit* Edit(int nId) { return brn::test::Control<QLineEdit>(&Seite(), nId); }
    void Druecke(int nId)
    {
        auto* b = brn::test::Control<QPushButton>(&Seite(), nId);
        ASSERT_NE(b, nullptr);
        b->click();
        Verarbeite();
    }
    // A stand-in library under the name the program looks for.
    static void Lege(const char* quelle, const fs::path& ordner, const char* name)
    {
        fs::create_directories(ordner);
        fs::copy_file(Neben(quelle), ordner / name, fs::copy_options::overwrite_existing);
    }
    // The sibling address library in the "Root" folder of "Veskor.INI", and "PratzKunde" set.
    void PratzKunde(const char* quelle = "libbrn_fake_adressbib.so")
    {
        const fs::path root = m_ordner / "kunden";
        Lege(quelle, root, "_Pratz.so");
        brn::CProfile(m_ordner / "Veskor.INI").WriteString("Datenbank", "Root", root.string());
        brn::AppIni().WriteInt("Global", "PratzKunde", 1);
    }

    CProjekt m_projekt;
    std::unique_ptr<CDlgProjektV2> m_seite;
    long m_nMuenchen = 0;
};

TEST_F(ProjektSeite, PostleitzahlFuelltDieOrtsliste)
{
    // An empty place takes the first place the table gives for the post code (the list itself is
    // sorted); a filled one stays.
    struct Fall {
        const char* ort;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{"", "München"}, Fall{"Altstadt", "Altstadt"}}) {
        m_seite.reset();
        m_projekt.SPlz.m_cs.clear();
        m_projekt.SOrt.m_cs = f.ort;
        QLineEdit* plz = Edit(CDlgProjektV2::IDC_SPLZ);
        ASSERT_TRUE(brn::test::ZeigeAktiv(&Seite()));
        plz->setFocus();
        brn::test::TippeText(plz, "80331");
        // Leaving the edited field reports the new value.
        QTest::keyClick(plz, Qt::Key_Tab);
        Verarbeite();
        QComboBox* orte = Seite().OrtListe(true);
        ASSERT_EQ(orte->count(), 2);
        EXPECT_EQ(orte->itemText(0).toStdString(), "Altstadt");
        EXPECT_EQ(orte->itemText(1).toStdString(), "München");
        EXPECT_EQ(m_projekt.SOrt.m_cs, f.erwartet) << f.ort;
        EXPECT_EQ(orte->currentText().toStdString(), f.erwartet);
        // The recipient's list is the recipient's own.
        EXPECT_EQ(Seite().OrtListe(false)->count(), 0);
    }
}

TEST_F(ProjektSeite, InDatenbankHaengtJedesMalEineAdresseAn)
{
    CAdresseTab& t = Adressen();
    Druecke(CDlgProjektV2::IDC_EMPFAENGER_IN_DB);
    Druecke(CDlgProjektV2::IDC_EMPFAENGER_IN_DB);
    ASSERT_EQ(t.GetData()->RecCount(), 2);
    for (long n : {1L, 2L}) {
        t.GetData()->Go(n);
        EXPECT_EQ(t.m_NAME1.GetStr(), "Kessler");
        EXPECT_EQ(t.m_PLZ.GetStr(), "10115");
        EXPECT_EQ(t.m_TELEFON.GetStr(), "030 1");
        EXPECT_EQ(t.m_NAME1_SOUN.GetStr(), CDatenbank::GetSoundex("Kessler"));
    }
    // The site stores names, street, place and post code only.
    QLineEdit* name = Edit(CDlgProjekt::IDC_SNAME1);
    name->setFocus();
    brn::test::TippeText(name, "Baustelle");
    Druecke(CDlgProjekt::IDC_STANDORT_IN_DB);
    ASSERT_EQ(t.GetData()->RecCount(), 3);
    t.GetData()->Go(3);
    EXPECT_EQ(t.m_NAME1.GetStr(), "Baustelle");
    for (const CCharCol* c : {&t.m_TELEFON, &t.m_TELEFAX, &t.m_HANDY, &t.m_EMAIL, &t.m_ANSPRECH})
        EXPECT_EQ(c->GetStr(), "");
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(ProjektSeite, OhneAdresstabelleMeldet193)
{
    Datenbank().m_pADRESSE.reset();
    Druecke(CDlgProjektV2::IDC_EMPFAENGER_IN_DB);
    EXPECT_EQ(LetzteMeldung(), "Fehler beim Öffnen der Adressdatenbank !");
}

// Tab walks the page as it reads: the editor's line, the recipient's fields and buttons, then the
// site's, whatever order the typed fields were bound in; Shift+Tab walks back the same way.
TEST_F(ProjektSeite, TabFolgtDerSeite)
{
    const std::vector<int> folge = {
        1203, 1215, 1205,                                      // Projekt Nr., Bearbeiter, Datum
        1207, 1208, 1209, 1544, 1210, 1211, 1212, 1213, 1225, 1558,  // recipient: names … PLZ, Ort … E-mail
        1170, 1441, 1553,                                      // Datenbank, In Datenb., Standort
        1217, 1218, 1219, 1545, 1220,                          // site: names, Straße, PLZ, Ort
        1442, 1554,                                            // In Datenb., Empfänger
    };
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Seite()));
    Edit(CDlgProjekt::IDC_NUMMER)->setFocus();
    Verarbeite();
    std::vector<int> vor(folge.begin() + 1, folge.end());
    vor.push_back(folge.front());
    EXPECT_EQ(brn::test::TabFolge(static_cast<int>(folge.size())), vor);
    const std::vector<int> zurueck(folge.rbegin(), folge.rend());
    EXPECT_EQ(brn::test::TabFolge(static_cast<int>(folge.size()), true), zurueck);
}

TEST_F(ProjektSeite, KopierenZwischenDenBloecken)
{
    m_projekt.GeoHoeheEmpfaenger = 34;
    Druecke(CDlgProjektV2::IDC_NACH_STANDORT);
    EXPECT_EQ(m_projekt.SName1.m_cs, "Kessler");
    EXPECT_EQ(m_projekt.SStrasse.m_cs, "Hauptstr. 5");
    EXPECT_EQ(m_projekt.SPlz.m_cs, "10115");
    EXPECT_EQ(m_projekt.SOrt.m_cs, "Berlin");
    EXPECT_EQ(Edit(CDlgProjekt::IDC_SNAME1)->text(), "Kessler");
    EXPECT_EQ(m_projekt.GeoHoeheStandort, CProjekt::kUnbekannteHoehe_m);  // heights are not copied

    QLineEdit* name = Edit(CDlgProjekt::IDC_SNAME1);
    name->selectAll();
    name->setFocus();
    brn::test::TippeText(name, "Neubau");
    Druecke(CDlgProjektV2::IDC_NACH_EMPFAENGER);
    EXPECT_EQ(m_projekt.EName1.m_cs, "Neubau");
    EXPECT_EQ(m_projekt.ETel.m_cs, "030 1");  // contact data stays
}

TEST_F(ProjektSeite, SpeichernSetztDieHoehen)
{
    struct Fall {
        const char* plz;
        const char* ort;
        double hoehe;
    };
    for (const Fall& f : {Fall{"10115", "Berlin", 34}, Fall{"80331", "München", 519}, Fall{"80331", "Moosdorf", -99},
                          Fall{"", "Berlin", -99}, Fall{"12345", "Nirgendwo", -99}}) {
        m_seite.reset();
        m_projekt.SPlz.m_cs = f.plz;
        m_projekt.SOrt.m_cs = f.ort;
        m_projekt.GeoHoeheStandort = 7;
        Seite().SaveAndClose();
        EXPECT_DOUBLE_EQ(m_projekt.GeoHoeheStandort, f.hoehe) << f.plz << " " << f.ort;
        EXPECT_DOUBLE_EQ(m_projekt.GeoHoeheEmpfaenger, 34);
        EXPECT_TRUE(Seite().isVisible());  // the page stays open
    }
}

TEST_F(ProjektSeite, OrtssucheMitF4)
{
    auto beantwortet = BeantworteNaechstenDialog([this](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgOrteSearch*>(modal);
        ASSERT_NE(dlg, nullptr);
        dlg->m_lSatzNr = m_nMuenchen;
        dlg->done(brn::IDOK);
    });
    // F4 on the recipient's post code (F-keys act on release).
    QLineEdit* plz = Edit(CDlgProjektV2::IDC_EPLZ);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Seite()));
    plz->setFocus();
    QTest::keyClick(plz, Qt::Key_F4);
    Verarbeite();
    EXPECT_TRUE(*beantwortet);
    EXPECT_EQ(m_projekt.EPlz.m_cs, "80331");
    EXPECT_EQ(m_projekt.EOrt.m_cs, "München");
    EXPECT_EQ(Edit(CDlgProjektV2::IDC_EPLZ)->text(), "80331");
    // Cancelled: nothing changes.
    beantwortet = BeantworteNaechstenDialog(brn::IDCANCEL);
    Seite().OnZidMsg({brn::ui::WM_ZID_AUSWAHL, 0L, static_cast<CWerte*>(&m_projekt.SPlz)});
    EXPECT_TRUE(*beantwortet);
    EXPECT_EQ(m_projekt.SPlz.m_cs, "");
}

TEST_F(ProjektSeite, AdressbuchGibtEmpfaengerOderStandort)
{
    Adr({"mueller", "Müller GmbH", "Heizung", "Ring 1", "80331", "München", "Bayern", "089 1"});
    for (int nEnde : {CDlgAdr::ERGEBNIS_EMPFAENGER, CDlgAdr::ERGEBNIS_STANDORT, static_cast<int>(brn::IDCANCEL)}) {
        m_seite.reset();
        CProjekt vorher = m_projekt;
        auto beantwortet = BeantworteNaechstenDialog(nEnde);
        Druecke(CDlgProjektV2::IDC_DATENBANK);
        EXPECT_TRUE(*beantwortet);
        const bool bEmpf = nEnde == CDlgAdr::ERGEBNIS_EMPFAENGER, bStandort = nEnde == CDlgAdr::ERGEBNIS_STANDORT;
        EXPECT_EQ(m_projekt.EName1.m_cs, bEmpf ? "Müller GmbH" : vorher.EName1.m_cs);
        EXPECT_EQ(m_projekt.ETel.m_cs, bEmpf ? "089 1" : vorher.ETel.m_cs);
        EXPECT_DOUBLE_EQ(m_projekt.GeoHoeheEmpfaenger, bEmpf ? 519 : vorher.GeoHoeheEmpfaenger);
        EXPECT_EQ(m_projekt.SName1.m_cs, bStandort ? "Müller GmbH" : vorher.SName1.m_cs);
        EXPECT_EQ(m_projekt.SPlz.m_cs, bStandort ? "80331" : vorher.SPlz.m_cs);
        EXPECT_DOUBLE_EQ(m_projekt.GeoHoeheStandort, bStandort ? 519 : vorher.GeoHoeheStandort);
        m_projekt = vorher;
        m_projekt.GeoHoeheEmpfaenger = vorher.GeoHoeheEmpfaenger;
        m_projekt.GeoHoeheStandort = vorher.GeoHoeheStandort;
    }
}

TEST_F(ProjektSeite, AdressbibliothekNachArt)
{
    PratzKunde();
    const long nAdressen = Adressen().GetData()->RecCount();
    EXPECT_TRUE(brn::test::Control(&Seite(), CDlgProjekt::IDC_STANDORT_IN_DB)->isHidden());

    // -1: nothing chosen, nothing changes.
    m_projekt.KdNr.m_cs = "-1";
    const CProjekt vorher = m_projekt;
    Druecke(CDlgProjektV2::IDC_DATENBANK);
    EXPECT_TRUE(m_projekt == vorher);

    // 2: a site; only the site block and its height.
    m_seite.reset();
    m_projekt.KdNr.m_cs = "2";
    Druecke(CDlgProjektV2::IDC_DATENBANK);
    EXPECT_EQ(m_projekt.SName1.m_cs, "Müller GmbH");
    EXPECT_EQ(m_projekt.SOrt.m_cs, "München");
    EXPECT_DOUBLE_EQ(m_projekt.GeoHoeheStandort, 519);
    EXPECT_EQ(m_projekt.EName1.m_cs, "Kessler");
    EXPECT_EQ(m_projekt.KdNr.m_cs, "2");

    // 0: the recipient with customer number, salutation and internet address.
    m_seite.reset();
    m_projekt.KdNr.m_cs = "4711";
    Druecke(CDlgProjektV2::IDC_DATENBANK);
    EXPECT_EQ(m_projekt.EName1.m_cs, "Müller GmbH");
    EXPECT_EQ(m_projekt.EHandy.m_cs, "0170 3");
    EXPECT_EQ(m_projekt.EInternet.m_cs, "www.example.org");
    EXPECT_EQ(m_projekt.EAnsprech.m_cs, "Herr Müller");
    EXPECT_EQ(m_projekt.Anrede.m_cs, "Herr");
    EXPECT_DOUBLE_EQ(m_projekt.GeoHoeheEmpfaenger, 519);
    EXPECT_EQ(Edit(CDlgProjekt::IDC_ENAME1)->text(), "Müller GmbH");

    // "In Datenb." of the recipient goes to the library, which hands back a customer number.
    Druecke(CDlgProjektV2::IDC_EMPFAENGER_IN_DB);
    EXPECT_EQ(m_projekt.KdNr.m_cs, "K-11");  // "Müller GmbH" is 11 bytes in Windows-1252
    EXPECT_EQ(Adressen().GetData()->RecCount(), nAdressen);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(ProjektSeite, AdressbibliothekOhneFunktionenMeldet)
{
    for (const char* quelle : {"libbrn_fake_leerbib.so", static_cast<const char*>(nullptr)}) {
        m_seite.reset();
        brn::HeadlessMessages().m_entries.clear();
        if (quelle)
            PratzKunde(quelle);
        else {
            fs::remove_all(m_ordner / "kunden");
            brn::AppIni().WriteInt("Global", "PratzKunde", 1);
        }
        const CProjekt vorher = m_projekt;
        Druecke(CDlgProjektV2::IDC_DATENBANK);
        EXPECT_EQ(LetzteMeldung(), "Kann Adressdatenbank nicht initalisieren !");
        Druecke(CDlgProjektV2::IDC_EMPFAENGER_IN_DB);
        EXPECT_EQ(Meldungen().size(), 2u);
        EXPECT_EQ(LetzteMeldung(), "Kann Adressdatenbank nicht initalisieren !");
        EXPECT_TRUE(m_projekt == vorher);
    }
}

TEST_F(ProjektSeite, BsmSucheNurMitBibliothek)
{
    // No library file: the group stays hidden.
    EXPECT_TRUE(brn::test::Control(&Seite(), CDlgProjektV2::IDC_BSM_GRUPPE)->isHidden());
    m_seite.reset();

    // A library without the function: shown, but the search silently does nothing.
    Lege("libbrn_fake_leerbib.so", m_ordner.Path(), "BSMSearch.so");
    EXPECT_FALSE(brn::test::Control(&Seite(), CDlgProjektV2::IDC_BSM_GRUPPE)->isHidden());
    Druecke(CDlgProjektV2::IDC_BSM_SUCHEN);
    EXPECT_EQ(m_projekt.ZustBSM, "");
    EXPECT_TRUE(Meldungen().empty());
    m_seite.reset();

    // The site's post code alone is not enough: the recipient's address is asked.
    Lege("libbrn_fake_adressbib.so", m_ordner.Path(), "BSMSearch.so");
    m_projekt.SPlz.m_cs = "80331";
    m_projekt.SOrt.m_cs = "München";
    Druecke(CDlgProjektV2::IDC_BSM_SUCHEN);
    EXPECT_EQ(m_projekt.ZustBSM.substr(0, 30), "BSM 10115 Berlin Hauptstr. 5..");
    EXPECT_EQ(m_projekt.ZustBSM.size(), 1024u);  // the whole buffer, ended after its last byte
    auto* text = brn::test::Control<QPlainTextEdit>(&Seite(), CDlgProjektV2::IDC_BSM_TEXT);
    EXPECT_TRUE(text->toPlainText().startsWith("BSM 10115 Berlin"));
    // With the site's street the site is asked.
    m_projekt.SStrasse.m_cs = "Ring 1";
    Seite().ExchangeWerte(false);
    Druecke(CDlgProjektV2::IDC_BSM_SUCHEN);
    EXPECT_EQ(m_projekt.ZustBSM.substr(0, 26), "BSM 80331 München Ring 1.");
}

TEST_F(ProjektSeite, NeuerBearbeiterKommtInDieListe)
{
    brn::AppIni().WriteString("Bearbeiter", "0", "Schmidt");
    m_projekt.Bearbeiter.m_cs.clear();
    brn::AppIni().WriteString("Bearbeiter", "Letzter", "Schmidt");
    QComboBox* b = brn::test::Control<QComboBox>(&Seite(), CDlgProjekt::IDC_BEARBEITER);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->count(), 1);
    EXPECT_EQ(b->currentText().toStdString(), "Schmidt");  // the last editor for an empty one
    b->setCurrentText("Albers");
    Seite().SaveAndClose();
    EXPECT_EQ(m_projekt.Bearbeiter.m_cs, "Albers");
    EXPECT_EQ(brn::AppIni().GetString("Bearbeiter", "0", ""), "Albers");
    EXPECT_EQ(brn::AppIni().GetString("Bearbeiter", "1", ""), "Schmidt");
    EXPECT_EQ(brn::AppIni().GetString("Bearbeiter", "Letzter", ""), "Albers");
    EXPECT_EQ(b->count(), 2);
}

// A sample project in the guided input takes its recipient from the address book; the page is
// left, the project saved and opened again.
TEST(ProjektSeiteMaster, EmpfaengerAusDemAdressbuchUeberstehtSpeichern)
{
    brn::test::CMasterLauf lauf("Gas-Brennwert-Ueberdruck.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    CPlzOrtTab* orte = Datenbank().m_pPLZORT.get();
    CAdresseTab* adressen = Datenbank().m_pADRESSE.get();
    ASSERT_TRUE(orte && orte->GetData());
    ASSERT_TRUE(adressen && adressen->GetData());
    orte->GetData()->AppendBlank();
    orte->m_PLZ.SetStr("99998");
    orte->m_ORT.SetStr("Prüfdorf");
    orte->m_GEOH.SetInt(432);
    orte->GetData()->Flush();
    adressen->GetData()->AppendBlank();
    adressen->m_MATCH.SetStr("aaa");
    adressen->m_NAME1.SetStr("Ofenbau Prüfer");
    adressen->m_PLZ.SetStr("99998");
    adressen->m_ORT.SetStr("Prüfdorf");
    adressen->GetData()->Flush();

    lauf.Zeige();
    ASSERT_FALSE(lauf.m_master->Seiten().empty());
    auto* seite = dynamic_cast<CDlgProjektV2*>(lauf.m_master->Seiten()[0]);
    ASSERT_NE(seite, nullptr);
    auto beantwortet = BeantworteNaechstenDialog(CDlgAdr::ERGEBNIS_EMPFAENGER);
    auto* knopf = brn::test::Control<QPushButton>(seite, CDlgProjektV2::IDC_DATENBANK);
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    ASSERT_TRUE(*beantwortet);
    EXPECT_EQ(brn::test::Control<QLineEdit>(seite, CDlgProjekt::IDC_ENAME1)->text().toStdString(), "Ofenbau Prüfer");

    lauf.m_master->ShowElement(&doc.Aufbau.Grunddaten);
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_EQ(doc.Projekt.EName1.m_cs, "Ofenbau Prüfer");
    EXPECT_TRUE(doc.IsModified());

    // Into a folder of its own: a document opened in a test has no path of its own.

    const brn::test::TempFolder ablage;

    const auto datei = ablage / "mit-empfaenger.bn1";
    ASSERT_TRUE(doc.OnSaveDocument(datei));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    EXPECT_EQ(wieder.Projekt.EName1.m_cs, "Ofenbau Prüfer");
    EXPECT_EQ(wieder.Projekt.EPlz.m_cs, "99998");
    EXPECT_EQ(wieder.Projekt.EOrt.m_cs, "Prüfdorf");
    EXPECT_DOUBLE_EQ(wieder.Projekt.GeoHoeheEmpfaenger, 432);
}

}  // namespace
