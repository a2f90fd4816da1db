// The address book, its sound-alike search and its match-code list on an ADRESSE table made by the test.
#include <gtest/gtest.h>

#include <algorithm>

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "StammdatenUmgebung.h"
#include "dialogs/masterdata/CDlgAdr.h"
#include "dialogs/masterdata/CDlgAdrSuche.h"
#include "dialogs/masterdata/CDlgAdrSucheV2.h"
#include "dialogs/masterdata/CDlgAdrV2.h"
#include "dialogs/masterdata/CDlgOrteSearch.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "support/QtTestHilfen.h"

namespace {

using brn::test::BeantworteNaechstenDialog;
using brn::test::Control;
using brn::test::Taste;

class AdressBuch : public brn::test::CStammdatenTest {
protected:
    QString Text(QWidget* dlg, int nId) { return Control<QLineEdit>(dlg, nId)->text(); }
    void Klick(QWidget* dlg, int nId) { Control<QPushButton>(dlg, nId)->click(); }
    // Three addresses; match-code order (tag PRIMARY): "anna", "berg", "zorn".
    void DreiAdressen()
    {
        m_nZorn = Adr({"zorn", "Zorn Bau", "", "Ringstraße 4", "50667", "Köln", "NRW", "0221 1"});
        m_nAnna = Adr({"anna", "Anna Schmidt", "", "Bachstraße 7", "80331", "München", "Bayern", "089 2"});
        m_nBerg = Adr({"berg", "Berg GmbH", "Haustechnik", "Am Berg 1", "10115", "Berlin", "", "030 3"});
    }
    long m_nZorn = 0, m_nAnna = 0, m_nBerg = 0;
};

TEST_F(AdressBuch, LeereTabelleOeffnetLeer)
{
    CDlgAdrV2 dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    for (int nId : {1042, 1043, 1044, 1045, 1061}) EXPECT_TRUE(Text(&dlg, nId).isEmpty()) << nId;
    EXPECT_TRUE(Meldungen().empty());
    // The match-code list does not open on an empty table (a modal list would block the click).
    Klick(&dlg, CDlgAdrV2::IDC_MATCH_LISTE);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Browsing an empty table stays put.
    Klick(&dlg, 1055);
    EXPECT_EQ(LetzteMeldung(), "Letzter Datensatz gelesen.");
}

TEST_F(AdressBuch, FehlendeTabelleMeldet193)
{
    Datenbank().m_pADRESSE.reset();
    CDlgAdr dlg;
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(LetzteMeldung(), "Fehler beim Öffnen der Adressdatenbank !");
    dlg.show();
    Klick(&dlg, 1052);
    EXPECT_EQ(LetzteMeldung(), "Adressdatenbank kann nicht aktualisiert werden.");
}

TEST_F(AdressBuch, OeffnetAufDemErstenInMatchcodeFolgeUndBlaettert)
{
    DreiAdressen();
    CDlgAdr dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_EQ(Text(&dlg, 1042), "Anna Schmidt");
    EXPECT_EQ(Text(&dlg, 1051), "");
    Klick(&dlg, 1054);
    EXPECT_EQ(LetzteMeldung(), "Erster Datensatz gelesen.");
    EXPECT_EQ(Text(&dlg, 1042), "Anna Schmidt");
    Klick(&dlg, 1055);
    Klick(&dlg, 1055);
    EXPECT_EQ(Text(&dlg, 1042), "Zorn Bau");
    EXPECT_EQ(Meldungen().size(), 1u);
    Klick(&dlg, 1055);
    EXPECT_EQ(LetzteMeldung(), "Letzter Datensatz gelesen.");
    EXPECT_EQ(Text(&dlg, 1042), "Zorn Bau");
    EXPECT_EQ(Adressen().GetData()->RecNo(), m_nZorn);
}

TEST_F(AdressBuch, BildAufUndAbBlaetternAusJedemFeld)
{
    DreiAdressen();
    CDlgAdr dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    QWidget* strasse = Control(&dlg, 1044);
    strasse->setFocus();
    Taste(strasse, Qt::Key_PageDown);
    EXPECT_EQ(Text(&dlg, 1042), "Berg GmbH");
    QWidget* tel = Control(&dlg, 1048);
    tel->setFocus();
    Taste(tel, Qt::Key_PageDown);
    EXPECT_EQ(Text(&dlg, 1042), "Zorn Bau");
    Taste(tel, Qt::Key_PageUp);
    Taste(tel, Qt::Key_PageUp);
    EXPECT_EQ(Text(&dlg, 1042), "Anna Schmidt");
    EXPECT_TRUE(Meldungen().empty());
    Taste(tel, Qt::Key_PageUp);
    EXPECT_EQ(LetzteMeldung(), "Erster Datensatz gelesen.");
    // Other navigation keys stay with the edit.
    Taste(tel, Qt::Key_End);
    EXPECT_EQ(Text(&dlg, 1042), "Anna Schmidt");
}

TEST_F(AdressBuch, NeuUndAbbruchLassenEinenLeerenSatz)
{
    DreiAdressen();
    CDlgAdr dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Klick(&dlg, 1052);
    EXPECT_EQ(Adressen().GetData()->RecCount(), 4);
    EXPECT_TRUE(Text(&dlg, 1042).isEmpty());
    EXPECT_FALSE(Control(&dlg, 1052)->isEnabled());
    Klick(&dlg, 2);
    EXPECT_EQ(dlg.result(), brn::IDCANCEL);
    // The blank record is part of the table: the match-code order puts its empty key first.
    EXPECT_EQ(Adressen().GetData()->RecCount(), 4);
    Datenbank().m_pADRESSE.reset();
    Datenbank().m_pADRESSE = std::make_unique<CAdresseTab>(m_ordner / "ADRESSE");
    Adressen().GetData()->SelectTag(Adressen().m_tagPRIMARY);
    ASSERT_EQ(Adressen().GetData()->RecCount(), 4);
    CDlgAdr wieder;
    wieder.show();
    EXPECT_TRUE(Text(&wieder, 1042).isEmpty());
    Klick(&wieder, 1055);
    EXPECT_EQ(Text(&wieder, 1042), "Anna Schmidt");
}

TEST_F(AdressBuch, SpeichernSchreibtFelderUndLautcode)
{
    DreiAdressen();
    CDlgAdr dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Klick(&dlg, 1052);
    auto* name = Control<QLineEdit>(&dlg, 1042);
    name->setFocus();
    QTest::keyClicks(name, "Schmitt");
    auto* bem = Control<QLineEdit>(&dlg, 1051);
    bem->setFocus();
    QTest::keyClicks(bem, "Kunde seit 1990");
    Klick(&dlg, 1057);
    EXPECT_TRUE(Control(&dlg, 1052)->isEnabled());
    CAdresseTab& t = Adressen();
    EXPECT_EQ(t.m_NAME1.GetStr(), "Schmitt");
    EXPECT_EQ(t.m_NAME1_SOUN.GetStr(), "S753");  // S, C=7, H -, M=5, I -, T=3
    EXPECT_EQ(t.m_BEMERKUNG.GetText(), "Kunde seit 1990");
    // The edits are limited as the fields of the form are.
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1045)->maxLength(), 5);
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1048)->maxLength(), 20);
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1051)->maxLength(), 250);
}

// "Akt&ualisieren" on a form that stands on no record: an empty table, or one whose last address was
// deleted. A typed address becomes a new record (and the take-over hands it on), an empty form
// stores nothing; on a record the form updates that record and appends none.
TEST_F(AdressBuch, SpeichernOhneSatzLegtDieAdresseAn)
{
    CDlgAdr dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Klick(&dlg, 1057);
    EXPECT_EQ(Adressen().GetData()->RecCount(), 0) << "an empty form is no address";
    auto* name = Control<QLineEdit>(&dlg, 1042);
    name->setFocus();
    QTest::keyClicks(name, "Schmitt");
    Klick(&dlg, 1057);
    ASSERT_EQ(Adressen().GetData()->RecCount(), 1);
    EXPECT_EQ(Adressen().m_NAME1.GetStr(), "Schmitt");
    EXPECT_EQ(Adressen().m_NAME1_SOUN.GetStr(), "S753");
    name->setFocus();
    QTest::keyClicks(name, " GmbH");
    Klick(&dlg, 1057);
    EXPECT_EQ(Adressen().GetData()->RecCount(), 1) << "the form stands on the new record now";
    EXPECT_EQ(Adressen().m_NAME1.GetStr(), "Schmitt GmbH");

    Klick(&dlg, 1053);  // the only address deleted: the form stands on none again
    ASSERT_EQ(Adressen().GetData()->RecCount(), 0);
    name->setFocus();
    QTest::keyClicks(name, "Berg");
    Klick(&dlg, 1057);
    ASSERT_EQ(Adressen().GetData()->RecCount(), 1);
    EXPECT_EQ(Adressen().m_NAME1.GetStr(), "Berg");
    EXPECT_TRUE(Meldungen().empty());
    Klick(&dlg, CDlgAdr::IDC_EMPFAENGER);
    EXPECT_EQ(dlg.result(), CDlgAdr::ERGEBNIS_EMPFAENGER);
    EXPECT_EQ(Adressen().m_NAME1.GetStr(), "Berg");
}

// Without the table "Akt&ualisieren" says that the address book cannot be written.
TEST_F(AdressBuch, SpeichernOhneTabelleMeldet187)
{
    Datenbank().m_pADRESSE.reset();
    CDlgAdr dlg;
    dlg.show();
    Klick(&dlg, 1057);
    EXPECT_EQ(LetzteMeldung(), "Adressdatenbank kann nicht aktualisiert werden.");
}

TEST_F(AdressBuch, UebernahmeGibtDenGespeichertenSatz)
{
    DreiAdressen();
    for (int nErgebnis : {1058, 4}) {
        CDlgAdr dlg;
        ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
        Klick(&dlg, 1055);  // Berg
        auto* name = Control<QLineEdit>(&dlg, 1042);
        name->setFocus();
        name->selectAll();
        Tippe(name, QString::fromUtf8("Geändert"));
        Klick(&dlg, nErgebnis);
        EXPECT_EQ(dlg.result(), nErgebnis);
        EXPECT_EQ(Adressen().GetData()->RecNo(), m_nBerg);
        EXPECT_EQ(Adressen().m_NAME1.GetStr(), "Berg GmbH");
    }
}

TEST_F(AdressBuch, LoeschenPacktOhneFrage)
{
    DreiAdressen();
    CDlgAdr dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Klick(&dlg, 1055);
    Klick(&dlg, 1053);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(Adressen().GetData()->RecCount(), 2);
    EXPECT_EQ(Text(&dlg, 1042), "Anna Schmidt");
}

// ---- the sound-alike search ----

class AdressSuche : public AdressBuch {
protected:
    void SetUp() override
    {
        AdressBuch::SetUp();
        // Codes: Schmidt S753, Schulz S747, Schneider S753, Schmal S754, Schmitt S753.
        Adr({"", "Schmidt", "", "Hauptstraße 1", "", "", "", ""});
        Adr({"", "Schulz", "", "Bachstraße 2", "", "", "", ""});
        Adr({"", "Schneider", "", "", "", "", "", ""});
        Adr({"", "Schmal", "", "", "", "", "", ""});
        Adr({"", "Schmitt", "", "", "", "", "", ""});
    }
    std::vector<long> Saetze(const std::string& text)
    {
        std::vector<long> n;
        for (const auto& [name, nSatz] : CDlgAdrSuche::Suche(Adressen(), text)) n.push_back(nSatz);
        return n;
    }
};

TEST_F(AdressSuche, KurzerLautcodeSuchtDenBereich)
{
    // "Schm" gives S750: every code from S750 to S759 (S753 three times, S754), not S747. Then the
    // text pass finds "SCHM" in records 1, 4 and 5, which so stand twice.
    std::vector<long> n = Saetze("Schm");
    ASSERT_EQ(n.size(), 7u);
    std::vector<long> gleich(n.begin(), n.begin() + 3);
    std::sort(gleich.begin(), gleich.end());
    EXPECT_EQ(gleich, (std::vector<long>{1, 3, 5}));
    EXPECT_EQ(n[3], 4);
    EXPECT_EQ(std::vector<long>(n.begin() + 4, n.end()), (std::vector<long>{1, 4, 5}));
    // The table is back on its working tag and has no query left behind.
    EXPECT_EQ(Adressen().GetData()->SelectedTag(), Adressen().m_tagPRIMARY);
}

TEST_F(AdressSuche, VollerLautcodeSuchtGenau)
{
    // "Schmied" gives S753 exactly: Schmidt, Schneider, Schmitt; no record holds the text itself.
    std::vector<long> n = Saetze("Schmied");
    std::sort(n.begin(), n.end());
    EXPECT_EQ(n, (std::vector<long>{1, 3, 5}));
}

TEST_F(AdressSuche, SuchtextMitAbfragezeichenBleibtText)
{
    // Text that looks like a query expression is only text: no code range, no record matches.
    EXPECT_TRUE(Saetze("' .or. .T. .or. '").empty());
}

TEST_F(AdressSuche, TextInJedemFeldOhneGrossKlein)
{
    // "bachstr" is in the street of Schulz only; its code B232 matches no name.
    EXPECT_EQ(Saetze("bachstr"), (std::vector<long>{2}));
}

TEST_F(AdressSuche, LeererTextListetJedenNichtGeloeschtenSatz)
{
    Adressen().GetData()->Go(3);
    Adressen().GetData()->Delete();
    EXPECT_EQ(Saetze(""), (std::vector<long>{1, 2, 4, 5}));
}

TEST_F(AdressSuche, DialogListetUndFormGehtZumSatz)
{
    CDlgAdr form;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&form));
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* suche = dynamic_cast<CDlgAdrSuche*>(modal);
        ASSERT_NE(suche, nullptr);
        QTest::keyClicks(Control(suche, CDlgAdrSuche::IDC_SUCHBEGRIFF), "schmal");
        Control<QPushButton>(suche, CDlgAdrSuche::IDC_SUCHEN)->click();
        ASSERT_EQ(suche->Liste()->count(), 2);  // by its code, and by its text
        EXPECT_EQ(suche->Liste()->currentRow(), 0);
        EXPECT_EQ(suche->Liste()->item(0)->text(), "Schmal");
        Control<QPushButton>(suche, 1)->click();
    });
    Klick(&form, 1056);
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Text(&form, 1042), "Schmal");
    EXPECT_EQ(Adressen().GetData()->RecNo(), 4);
    EXPECT_EQ(form.focusWidget(), Control(&form, 1042));
}

TEST_F(AdressSuche, WeiterOhneTrefferGibtMinusEins)
{
    CDlgAdrSuche dlg;
    dlg.show();
    QTest::keyClicks(Control(&dlg, CDlgAdrSuche::IDC_SUCHBEGRIFF), "Quast");
    Klick(&dlg, CDlgAdrSuche::IDC_SUCHEN);
    EXPECT_EQ(dlg.Liste()->count(), 0);
    Klick(&dlg, 1);
    EXPECT_EQ(dlg.result(), brn::IDOK);
    EXPECT_EQ(dlg.m_lSatzNr, -1);
}

// ---- the second form ----

TEST_F(AdressBuch, MatchcodeZeileOhneMatch)
{
    const QString z = CDlgAdrSucheV2::Zeile("", "Hans Müller", "Köln", 7);
    EXPECT_EQ(z, QString::fromUtf8("MÜLLER     Hans Müller               Köln                          \t\t\t\t\t\t\t\t7"));
    EXPECT_EQ(brn::dlg::SatzNrAusZeile(z), 7);
    // A name without a blank gives all of it; a code longer than 10 is cut.
    EXPECT_TRUE(CDlgAdrSucheV2::Zeile("", "Meier", "", 1).startsWith("MEIER      Meier"));
    EXPECT_TRUE(CDlgAdrSucheV2::Zeile("  abcdefghijkl", "X", "", 1).startsWith("abcdefghij X"));
}

TEST_F(AdressBuch, MatchcodeListeWaehltZeigtUndLoescht)
{
    DreiAdressen();
    CDlgAdrSucheV2 dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    QListWidget* liste = dlg.Liste();
    ASSERT_EQ(liste->count(), 3);
    EXPECT_TRUE(liste->item(0)->text().startsWith("anna"));
    EXPECT_TRUE(liste->item(2)->text().startsWith("zorn"));
    EXPECT_EQ(dlg.m_lSatzNr, m_nAnna);  // the first listed record is the default
    liste->setCurrentRow(1);
    EXPECT_EQ(dlg.m_lSatzNr, m_nBerg);
    EXPECT_EQ(Text(&dlg, 1042), "Berg GmbH");
    EXPECT_EQ(Text(&dlg, 1043), "Haustechnik");
    EXPECT_EQ(Text(&dlg, 1223), "10115 Berlin");
    EXPECT_EQ(Text(&dlg, 1044), "Am Berg 1");
    Klick(&dlg, 3);  // deletes without a question; the dialog stays
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(Adressen().GetData()->RecCount(), 2);
    ASSERT_EQ(liste->count(), 2);
    EXPECT_TRUE(liste->item(1)->text().startsWith("zorn"));
    Klick(&dlg, 1);
    EXPECT_EQ(dlg.result(), brn::IDOK);
}

TEST_F(AdressBuch, MatchcodeListeAusDerFormUndKleinschrift)
{
    DreiAdressen();
    CDlgAdrV2 dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_EQ(Text(&dlg, 1061), "anna");
    auto* match = Control<QLineEdit>(&dlg, 1061);
    match->setFocus();
    match->selectAll();
    QTest::keyClicks(match, "ABC");
    EXPECT_EQ(match->text(), "abc");
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* liste = dynamic_cast<CDlgAdrSucheV2*>(modal);
        ASSERT_NE(liste, nullptr);
        liste->Liste()->setCurrentRow(2);
        Control<QPushButton>(liste, 1)->click();
    });
    Taste(match, Qt::Key_F4);
    Verarbeite();
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Text(&dlg, 1042), "Zorn Bau");
    EXPECT_EQ(Text(&dlg, 1061), "zorn");
    // Cancelled: the record is shown again, the unsaved edit dropped.
    auto* name = Control<QLineEdit>(&dlg, 1042);
    name->setText("Umbenannt");
    erledigt = BeantworteNaechstenDialog(brn::IDCANCEL);
    Klick(&dlg, CDlgAdrV2::IDC_MATCH_LISTE);
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Text(&dlg, 1042), "Zorn Bau");
}

TEST_F(AdressBuch, PostleitzahlFuelltOrteUndOrtDieRegion)
{
    Ort("80331", "München", "Bayern", 519);
    Ort("80331", "Au", "Oberbayern", 500);
    Ort("80331", "Ohnehoehe", "Irgendwo", -99);
    Ort("10115", "Berlin", "D", 34);
    CDlgAdrV2 dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto* plz = Control<QLineEdit>(&dlg, 1045);
    plz->setFocus();
    QTest::keyClicks(plz, "80331");
    Taste(plz, Qt::Key_Tab);  // leaving the field reports the change
    Verarbeite();
    QComboBox* ort = dlg.OrtCombo();
    ASSERT_EQ(ort->count(), 3);
    EXPECT_EQ(ort->itemText(0), "Au");
    EXPECT_EQ(ort->itemText(1), QString::fromUtf8("München"));
    // The place was empty: the first place of the post code (in table order) with its region.
    EXPECT_EQ(ort->currentText(), QString::fromUtf8("München"));
    EXPECT_EQ(Text(&dlg, 1047), "Bayern");
    ort->setCurrentIndex(0);
    emit ort->activated(0);
    EXPECT_EQ(Text(&dlg, 1047), "Oberbayern");
    // A place without altitude gives no region.
    ort->setCurrentIndex(2);
    emit ort->activated(2);
    EXPECT_EQ(Text(&dlg, 1047), "Oberbayern");
    // Nothing reached the address table.
    EXPECT_EQ(Adressen().GetData()->RecCount(), 0);
}

TEST_F(AdressBuch, F4AufDerPostleitzahlSuchtDenOrt)
{
    Ort("10115", "Berlin", "D", 34);
    Ort("80331", "München", "Bayern", 519);
    CDlgAdrV2 dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* suche = dynamic_cast<CDlgOrteSearch*>(modal);
        ASSERT_NE(suche, nullptr);
        EXPECT_EQ(suche->m_nSortierung, 1);
        Tippe(Control(suche, CDlgOrteSearch::IDC_SUCHTEXT), QString::fromUtf8("mü"));
        Control<QPushButton>(suche, 1)->click();
    });
    QWidget* plz = Control(&dlg, 1045);
    plz->setFocus();
    Taste(plz, Qt::Key_F4);
    Verarbeite();
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Text(&dlg, 1045), "80331");
    EXPECT_EQ(dlg.OrtCombo()->currentText(), QString::fromUtf8("München"));
    EXPECT_EQ(Text(&dlg, 1047), "Bayern");

    // F4 in the place field does the same.
    erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        QTest::keyClicks(Control(modal, CDlgOrteSearch::IDC_SUCHTEXT), "be");
        Control<QPushButton>(modal, 1)->click();
    });
    dlg.OrtCombo()->setFocus();
    Taste(dlg.OrtCombo(), Qt::Key_F4);
    Verarbeite();
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Text(&dlg, 1045), "10115");
    EXPECT_EQ(dlg.OrtCombo()->currentText(), "Berlin");
}

TEST_F(AdressBuch, ZweiteFormSpeichertIhreFelder)
{
    CDlgAdrV2 dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Klick(&dlg, 1052);
    const std::pair<int, const char*> eingaben[] = {{1061, "kunde"}, {1042, "Kunde AG"}, {1059, "a@b.de"},
                                                     {1060, "www.b.de"}, {1063, "0170 1"}, {1062, "Gruppe 3"}};
    for (auto [nId, text] : eingaben) {
        auto* e = Control<QLineEdit>(&dlg, nId);
        e->setFocus();
        QTest::keyClicks(e, text);
    }
    dlg.OrtCombo()->setCurrentText("Irgendwo");
    Klick(&dlg, 1057);
    CAdresseTab& t = Adressen();
    EXPECT_EQ(t.m_MATCH.GetStr(), "kunde");
    EXPECT_EQ(t.m_NAME1.GetStr(), "Kunde AG");
    EXPECT_EQ(t.m_EMAIL.GetStr(), "a@b.de");
    EXPECT_EQ(t.m_URL.GetStr(), "www.b.de");
    EXPECT_EQ(t.m_HANDY.GetStr(), "0170 1");
    EXPECT_EQ(t.m_DUMMY.GetText(), "Gruppe 3");
    EXPECT_EQ(t.m_ORT.GetStr(), "Irgendwo");
    EXPECT_EQ(Control<QPushButton>(&dlg, 1057)->text(), "S&peichern");
    EXPECT_EQ(Control<QPushButton>(&dlg, 2)->text(), QString::fromUtf8("Schließen"));
}

}  // namespace
