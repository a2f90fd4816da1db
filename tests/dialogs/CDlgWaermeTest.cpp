// The heat-generator page: its row switches and refusals, the part-load switch, the open-fireplace
// layout, the value-with-unit reader and the page in the guided input of a sample, end to end.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "calculation/BeispielAnlagen.h"
#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "MasterHarness.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CRechnen.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/SeitenBild.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/ZidMsg.h"
#include "support/TempFolder.h"

namespace {

using brn::ui::WM_ZID_EINGABE;

class DlgWaerme : public ::testing::Test, public brn::test::CSenken {
protected:
    void SetUp() override
    {
        m_doc.Aufbau.Feuerstaette.m_sW = 0;
        m_w = std::make_unique<CWaerme>(&m_doc.Aufbau);
        m_w->SetDokument(&m_doc);
        m_w->Qn.m_dW = 20.0;
        m_w->Tw.m_dW = 120.0;
    }
    void TearDown() override
    {
        m_seite.reset();
        brn::AppIni().WriteString("Global", "Tuev", std::nullopt);
    }
    CDlgWaerme& Seite()
    {
        if (!m_seite) {
            m_seite = std::make_unique<CDlgWaerme>(*m_w, &m_doc);
            m_seite->show();
            QCoreApplication::processEvents();
        }
        return *m_seite;
    }
    // F6 on the value; the page's answer.
    long F6(CWerte& wert) { return brn::ui::ZidSendAn(&Seite(), WM_ZID_EINGABE, static_cast<long>(wert.m_nID), &wert); }
    std::string Text(int nId)
    {
        auto* l = qobject_cast<QLabel*>(Seite().GetDlgItem(nId));
        return l ? l->text().toStdString() : std::string();
    }

    brn::test::CBeispielUmgebung m_umgebung;
    CBrantelDoc m_doc;
    std::unique_ptr<CWaerme> m_w;
    std::unique_ptr<CDlgWaerme> m_seite;
};

TEST_F(DlgWaerme, F6AufDerLeistungszeileDurchlaeuftDreiModi)
{
    Seite();
    EXPECT_EQ(Text(1036), "&Nennwärmeleistung");
    EXPECT_EQ(F6(m_w->Qn), 1);
    EXPECT_EQ(m_w->VolFlag, 1);
    EXPECT_EQ(Text(1036), "Normvolume&nstrom");
    EXPECT_EQ(Seite().Edit(1035)->m_pWert, &m_w->Vol);
    EXPECT_TRUE(Seite().GetDlgItem(103)->isHidden());
    EXPECT_EQ(F6(m_w->Vol), 1);
    EXPECT_EQ(m_w->VolFlag, 2);
    EXPECT_EQ(Text(1036), "Betriebsvolume&nstrom");
    EXPECT_EQ(F6(m_w->Vol), 1);
    EXPECT_EQ(m_w->VolFlag, 0);
    EXPECT_EQ(Seite().Edit(1035)->m_pWert, &m_w->Qn);
    EXPECT_FALSE(Seite().GetDlgItem(103)->isHidden());
}

TEST_F(DlgWaerme, AbluftanlageWechseltNurZwischenDenVolumenstroemen)
{
    m_doc.Aufbau.Feuerstaette.m_sW = 2;
    Seite();
    EXPECT_TRUE(Seite().GetDlgItem(101)->isHidden());  // no CO2 row
    EXPECT_EQ(m_w->Tw.m_dMin, 0.0);
    F6(m_w->Qn);
    for (int erwartet : {2, 1, 2}) {
        EXPECT_EQ(F6(m_w->Vol), 1);
        EXPECT_EQ(m_w->VolFlag, erwartet);
    }
}

TEST_F(DlgWaerme, FoerderdruckWirdUeberdruckEinstellwertBleibt)
{
    m_w->PwuFlag = 0;
    m_w->Pw.m_dW = -10.0;
    m_w->Pw_TL.m_dW = -5.0;
    m_w->Pw_EW.m_dW = -3.0;
    m_w->Pwu_EW.m_dW = 7.0;
    for (CWDouble* p : {&m_w->Pw, &m_w->Pw_TL, &m_w->Pw_EW, &m_w->Pwu_EW}) p->m_nStatus = WS_EINGABE;
    Seite();
    EXPECT_EQ(F6(m_w->Pw), 1);
    EXPECT_EQ(m_w->PwuFlag, 1);
    EXPECT_DOUBLE_EQ(m_w->Pwu.m_dW, 10.0);
    EXPECT_DOUBLE_EQ(m_w->Pwu_TL.m_dW, 5.0);
    // The switch does not negate the setting-value column (its values follow the engine's
    // interpolation between part and full load).
    EXPECT_NE(m_w->Pwu_EW.m_dW, 3.0);
    EXPECT_EQ(m_w->Pwu.m_nStatus, WS_EINGABE);
    EXPECT_EQ(Text(1046), "&Überdruck");
    EXPECT_EQ(Seite().Schalter(1772)->text().toStdString(), "min. zulässiger Überdruck");
}

// Refused switches show their message and change nothing.
TEST_F(DlgWaerme, VerweigerteUmschaltungenAendernNichts)
{
    struct Fall {
        bool bMehrfach, bNormkessel;
        CWerte* wert;
        const char* meldung;
    };
    const Fall faelle[] = {
        {true, false, &m_w->Qn, "Option Abgasvolumenstrom bei Mehrfachbelegung nicht möglich."},
        {true, false, &m_w->Pw, "Überdruck bei Mehrfachbelegung nicht möglich."},
        {false, true, &m_w->Qn, "Bei Auswahl \"Normkessel\" umschalten der Eingabefelder nicht möglich!"},
        {false, true, &m_w->CO2, "Bei Auswahl \"Normkessel\" umschalten der Eingabefelder nicht möglich!"},
        {false, true, &m_w->Pw, "Bei Auswahl \"Normkessel\" umschalten der Eingabefelder nicht möglich!"},
    };
    brn::AppIni().WriteInt("Global", "Tuev", 1);
    m_w->PwuFlag = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        m_seite.reset();
        m_doc.Mehrfachbelegung = f.bMehrfach ? 1 : 0;
        m_w->Normkessel.m_sW = f.bNormkessel ? 1 : 0;
        Seite();
        m_meldungen.m_entries.clear();
        EXPECT_EQ(F6(*f.wert), 0);
        ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
        EXPECT_EQ(m_meldungen.m_entries[0].text, f.meldung);
        EXPECT_EQ(m_w->VolFlag, 0);
        EXPECT_EQ(m_w->O2Flag, 0);
        EXPECT_EQ(m_w->PwuFlag, 0);
    }
    m_doc.Mehrfachbelegung = 0;
}

TEST_F(DlgWaerme, TeillastAusLoeschtEinstellwertAnFuelltStartwerte)
{
    m_w->Teillast.m_sW = 1;
    m_w->Einstellwert.m_sW = 1;
    Seite();
    EXPECT_FALSE(Seite().Edit(130)->isReadOnly());
    Seite().Schalter(128)->setChecked(false);
    Seite().OnTeillast();
    EXPECT_EQ(m_w->Teillast.m_sW, 0);
    EXPECT_EQ(m_w->Einstellwert.m_sW, 0);
    EXPECT_TRUE(Seite().Edit(130)->isReadOnly());
    EXPECT_FALSE(Seite().Edit(124)->isEnabled());

    // On with an empty part-load output: the start values from full load (temperature 2/3 of 120 °C).
    m_w->Qn_TL.m_dW = 0.0;
    m_w->Eta.m_dW = 92.0;
    m_w->CO2.m_dW = 9.0;
    m_w->M.m_dW = 0.01;
    Seite().Schalter(128)->setChecked(true);
    Seite().OnTeillast();
    EXPECT_EQ(m_w->Teillast.m_sW, 1);
    EXPECT_GT(m_w->Qn_TL.m_dW, 0.0);
    EXPECT_LT(m_w->Qn_TL.m_dW, m_w->Qn.m_dW);
    EXPECT_DOUBLE_EQ(m_w->Tw_TL.m_dW, 80.0);
    EXPECT_TRUE(Seite().Edit(124)->isEnabled());
}

TEST_F(DlgWaerme, OffenerKaminSperrtTeillastUndZeigtFeuerraumoeffnung)
{
    m_doc.Aufbau.Feuerstaette.m_sW = 1;
    m_w->Teillast.m_sW = 1;
    Seite();
    EXPECT_FALSE(Seite().Schalter(128)->isEnabled());
    EXPECT_TRUE(Seite().GetDlgItem(1035)->isHidden());
    EXPECT_FALSE(Seite().GetDlgItem(1044)->isHidden());
    EXPECT_EQ(Text(1036), "Feuerraumöffnung - Bre&ite");
    Seite().OnBrennstoff();
    EXPECT_EQ(m_w->Teillast.m_sW, 0);
    EXPECT_FALSE(Seite().Schalter(128)->isChecked());
}

// Tab walks the page as it reads, row by row, also where the open fireplace's fire opening takes
// the places of output and efficiency and the air connection stands below the outlet's size.
TEST_F(DlgWaerme, TabFolgtDenZeilen)
{
    for (const short nFeuerstaette : {0, 1}) {
        SCOPED_TRACE(nFeuerstaette);
        m_seite.reset();
        m_doc.Aufbau.Feuerstaette.m_sW = nFeuerstaette;
        // A known appliance: a new one opens its maker list when the list gets the focus.
        m_w->Hersteller.m_cs = "Beispiel Heiztechnik";
        m_w->Typ.m_cs = "Atmo 18 Therme";
        ASSERT_TRUE(brn::test::ZeigeAktiv(&Seite()));
        Seite().GetDlgItem(123)->setFocus();  // the fuel, the page's first field
        brn::test::Verarbeite();
        std::vector<int> runde = brn::test::TabRunde();
        ASSERT_EQ(runde.back(), 123) << ::testing::PrintToString(runde);
        runde.pop_back();
        runde.insert(runde.begin(), 123);
        EXPECT_EQ(brn::test::GegenLeserichtung(&Seite(), runde), "");
        const int nLeistung = nFeuerstaette == 1 ? 1044 : 1035;
        EXPECT_NE(std::find(runde.begin(), runde.end(), nLeistung), runde.end());
        EXPECT_NE(std::find(runde.begin(), runde.end(), 1216), runde.end());  // the air connection
    }
}

// A heat generator holding "Einstellwert" without "Teillast" (as a file of an earlier version could):
// the page shows the switch as every run reads it, off and not to be ticked, the column closed, and
// showing the page changes nothing in the heat generator.
TEST_F(DlgWaerme, EinstellwertOhneTeillastZeigtWasGerechnetWird)
{
    m_w->Einstellwert.m_sW = 1;
    m_w->Teillast.m_sW = 0;
    QCheckBox* schalter = Seite().Schalter(1324);
    ASSERT_NE(schalter, nullptr);
    EXPECT_FALSE(schalter->isChecked());
    EXPECT_FALSE(schalter->isEnabled());
    EXPECT_EQ(schalter->isChecked(), m_w->MitEinstellwert());
    for (int id : {130, 133, 134}) EXPECT_TRUE(Seite().Edit(id)->isReadOnly()) << id;
    EXPECT_EQ(m_w->Einstellwert.m_sW, 1) << "looking at the page changes nothing";
}

// After a valid calculation of a negative-pressure system an appliance given with over-pressure
// shows the over-pressure it had: full load and part load, or the setting value alone.
TEST_F(DlgWaerme, TatsaechlicherUeberdruckNachDerBerechnung)
{
    struct Fall {
        const char* name;
        int nErgebnis, nUeberdruckAnlage, nPwuFlag, nEinstellwert, nTeillast, nMehrfach;
        bool b118, b138, b139;
    };
    const Fall faelle[] = {
        {"Volllast", 1, 0, 1, 0, 0, 0, true, false, false},
        {"Voll- und Teillast", 1, 0, 1, 0, 1, 0, true, true, false},
        {"Einstellwert", 1, 0, 1, 1, 1, 0, false, false, true},
        {"ohne gueltige Berechnung", 0, 0, 1, 0, 1, 0, false, false, false},
        {"Ueberdruckanlage", 1, 1, 1, 0, 1, 0, false, false, false},
        {"Foerderdruck gegeben", 1, 0, 0, 0, 1, 0, false, false, false},
        {"Mehrfachbelegung", 1, 0, 1, 0, 1, 1, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_seite.reset();
        m_doc.ErgebnisGueltig = f.nErgebnis;
        m_doc.Aufbau.Ueberdruck.m_sW = static_cast<short>(f.nUeberdruckAnlage);
        m_doc.Mehrfachbelegung = f.nMehrfach;
        m_w->PwuFlag = f.nPwuFlag;
        m_w->Einstellwert.m_sW = static_cast<short>(f.nEinstellwert);
        m_w->Teillast.m_sW = static_cast<short>(f.nTeillast);
        m_w->DruckRechnen.clear();
        for (const auto& [nFlags, dZusatz] : {std::pair{BF_VOLLLAST, 12.5}, std::pair{BF_TEILLAST, 4.25}}) {
            m_w->DruckRechnen.push_back(std::make_unique<CRechnen>());
            m_w->DruckRechnen.back()->m_nFlags = nFlags;
            m_w->DruckRechnen.back()->m_dWrzZusatz = dZusatz;
        }
        CDlgWaerme& s = Seite();
        ASSERT_NE(s.GetDlgItem(1048), nullptr);
        ASSERT_NE(s.GetDlgItem(1045), nullptr);
        const bool bZeile = f.b118 || f.b139;
        EXPECT_EQ(!s.GetDlgItem(1048)->isHidden(), bZeile);
        EXPECT_EQ(!s.GetDlgItem(1045)->isHidden(), bZeile);
        if (bZeile) EXPECT_EQ(Text(1048), "tatsächlicher Überdruck");
        const struct { int nId; bool bGezeigt; double dWert; } felder[] = {
            {118, f.b118, 12.5}, {138, f.b138, 4.25}, {139, f.b139, 12.5}};
        for (const auto& feld : felder) {
            SCOPED_TRACE(feld.nId);
            CParsedEdit* e = s.Edit(feld.nId);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(!e->isHidden(), feld.bGezeigt);
            if (!feld.bGezeigt) continue;
            ASSERT_NE(e->m_pWert, nullptr);
            EXPECT_DOUBLE_EQ(static_cast<CWDouble*>(e->m_pWert)->m_dW, feld.dWert);
            EXPECT_EQ(e->text().toStdString(), e->m_pWert->GetText());
            EXPECT_EQ(e->m_pWert->m_nStatus, WS_VORSCHLAG);
        }
    }
    m_doc.Mehrfachbelegung = 0;
}

// A language code refills the outlet forms from the string table with a fourth form "oval", which
// leaves the outlet fields as they were, and the air connections with their translated texts.
TEST_F(DlgWaerme, SprachkennzeichenFuelltFormUndLuftanschlussNeu)
{
    brn::AppIni().WriteString("Global", "SprachKZ", "ENG");
    m_w->QForm.m_sW = 2;
    CDlgWaerme& s = Seite();
    brn::AppIni().WriteString("Global", "SprachKZ", std::nullopt);
    QComboBox* form = s.Liste(121);
    ASSERT_EQ(form->count(), 4);
    EXPECT_EQ(form->itemText(3).toStdString(), "oval");
    EXPECT_EQ(form->currentIndex(), 2);
    QComboBox* konz = s.Liste(1216);
    ASSERT_EQ(konz->count(), 3);
    EXPECT_EQ(konz->itemText(0).toStdString(), "-");
    EXPECT_EQ(konz->itemText(1).toStdString(), "konzentrisch");
    EXPECT_EQ(konz->itemText(2).toStdString(), "separat");

    // "oval" is stored; the rectangle's two widths stay as they were.
    form->setCurrentIndex(3);
    emit form->activated(3);
    EXPECT_EQ(m_w->QForm.m_sW, 3);
    EXPECT_FALSE(s.GetDlgItem(122)->isHidden());
    EXPECT_EQ(Text(125), "lichte Weite &1");
    EXPECT_EQ(s.Edit(120)->m_pWert, &m_w->L1);
}

// The outlet's picture: 11 for a concentric connecting piece, else 10.
TEST_F(DlgWaerme, BildFolgtDerAnordnung)
{
    for (const auto& [nCode, nBild] : {std::pair<int, long>{0x10000000, 10}, {0x20010130, 11}, {0x20001130, 10}}) {
        SCOPED_TRACE(nCode);
        m_seite.reset();
        m_doc.Aufbau.AnordnungCode.m_sW = nCode;
        CDlgWaerme& s = Seite();
        s.resize(760, 760);
        ASSERT_TRUE(brn::test::ZeigeAktiv(&s));
        const QImage bereich = brn::test::Bildbereich(s, s.GetDlgItem(1641));
        EXPECT_EQ(brn::test::AehnlichstesBild(bereich, {10, 11}), nBild);
    }
}

TEST(ParseWertEinheit, ZahlUndEinheit)
{
    brn::test::CBeispielUmgebung umgebung;
    struct Fall {
        const char* text;
        unsigned short einheitVorher, einheit;
        const char* zahl;  // the same value typed in the unit set
    };
    const Fall faelle[] = {
        {"3 Mcal/h", EH_KW, EH_KCAL_H, "3000"},
        {"5 kW", EH_KCAL_H, EH_KW, "5"},
        {"860 kcal/h", EH_KW, EH_KCAL_H, "860"},
        {"7", EH_KCAL_H, EH_KCAL_H, "7"},    // no blank: the unit stays
        {"4 PS?", EH_KW, EH_KW, "4"},        // unknown unit text: unchanged
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        CWaerme w;
        w.Qn.m_nEinheit = f.einheitVorher;
        w.Qn.m_nStatus = WS_VORSCHLAG;
        CDlgWaerme::ParseWertEinheit(f.text, w.Qn);
        CWaerme ref;
        ref.Qn.m_nEinheit = f.einheit;
        ref.Qn.SetText(f.zahl);
        EXPECT_EQ(w.Qn.m_nEinheit, f.einheit);
        EXPECT_NEAR(w.Qn.m_dW, ref.Qn.m_dW, 1e-9);
        EXPECT_EQ(w.Qn.m_nStatus, WS_EINGABE);
    }
}

// Guided input of a sample: the full-load flue-gas temperature changed on the page reaches the
// calculation exactly as the same change made on the element, and is in the saved file.
TEST(DlgWaermeMaster, AbgastemperaturBisZurBerechnungUndDatei)
{
    constexpr double kNeu = 95.0;
    brn::test::CMasterLauf lauf("Gas-Brennwert-Ueberdruck.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    lauf.Rechne();
    const std::string vorherBerechnet = beispiel::Kennwerte(doc);
    CWaerme& w = *doc.WaermeListe.at(0);
    ASSERT_NE(w.Tw.m_dW, kNeu);

    lauf.m_master->show();
    lauf.m_master->ShowElement(&w);
    brn::test::CMasterLauf::Verarbeite();
    ASSERT_FALSE(lauf.m_master->Seiten().empty());
    auto* seite = dynamic_cast<CDlgWaerme*>(lauf.m_master->Seiten()[0]);
    ASSERT_NE(seite, nullptr);
    CParsedEdit* tw = seite->Edit(112);
    ASSERT_NE(tw, nullptr);
    tw->setText("95");
    tw->SetGeaendert(true);
    lauf.m_master->ShowElement(&doc.Projekt);
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_DOUBLE_EQ(w.Tw.m_dW, kNeu);
    lauf.Rechne();
    const std::string nachher = beispiel::Kennwerte(doc);
    EXPECT_NE(nachher, vorherBerechnet);

    // The same change made on the element directly.
    brn::test::CBeispielUmgebung umgebung;
    auto direkt = umgebung.Oeffne("Gas-Brennwert-Ueberdruck.bn1");
    direkt->SetView(&lauf.m_view);
    direkt->WaermeListe.at(0)->Tw.m_dW = kNeu;
    direkt->WaermeListe.at(0)->Tw.m_nStatus = WS_EINGABE;
    direkt->OnBerechnung();
    EXPECT_EQ(nachher, beispiel::Kennwerte(*direkt));

    // Saved and reopened, the page shows the value.
    // Into a folder of its own: a document opened in a test has no path of its own.
    const brn::test::TempFolder ablage;
    const auto datei = ablage / "geaendert.bn1";
    ASSERT_TRUE(doc.OnSaveDocument(datei));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    CWaerme& w2 = *wieder.WaermeListe.at(0);
    EXPECT_DOUBLE_EQ(w2.Tw.m_dW, kNeu);
    CDlgWaerme seite2(w2, &wieder);
    seite2.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(seite2.Edit(112)->text().toStdString(), w2.Tw.GetText());
    EXPECT_NE(w2.Tw.GetText().find("95"), std::string::npos);
}

}  // namespace

// F6 in the maker list (control 107), given to the focus widget as the window system does, switches to free entry once.
TEST_F(DlgWaerme, F6InDerHerstellerlisteSchaltetEinmal)
{
    ASSERT_TRUE(Datenbank().m_pWAERMEDB && Datenbank().m_pWAERMEDB->IsOpen());
    m_w->InDatenbank = 1;
    m_w->m_nStatus = 1;  // a heat generator that was entered before: its list does not open by itself
    auto* hersteller = dynamic_cast<CMyComboBox*>(Seite().GetDlgItem(107));
    ASSERT_TRUE(hersteller);
    ASSERT_FALSE(hersteller->isHidden());
    hersteller->setFocus();
    QCoreApplication::processEvents();
    brn::test::Taste(QApplication::focusWidget(), Qt::Key_F6);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_w->InDatenbank, 0);
    EXPECT_TRUE(hersteller->isHidden());
    ASSERT_TRUE(hersteller->Twin());
    EXPECT_FALSE(hersteller->Twin()->isHidden());
}

// A type whose record cannot be reached (the table changed under the list) takes nothing over.
TEST_F(DlgWaerme, EinTypOhneErreichbarenSatzAendertNichts)
{
    ASSERT_TRUE(Datenbank().m_pWAERMEDB && Datenbank().m_pWAERMEDB->IsOpen());
    m_w->InDatenbank = 1;
    m_w->m_nStatus = 1;
    m_w->Hersteller.m_cs = "Eigenbau";
    m_w->Typ.m_cs = "Alt";
    auto* typ = qobject_cast<QComboBox*>(Seite().GetDlgItem(108));
    ASSERT_TRUE(typ);
    const long nHinter = Datenbank().m_pWAERMEDB->GetData()->RecCount() + 5;
    typ->addItem(QStringLiteral("Verschwunden"), static_cast<qlonglong>(nHinter));
    typ->setCurrentIndex(typ->count() - 1);
    emit typ->activated(typ->currentIndex());
    Seite().ExchangeWerte(true);
    EXPECT_DOUBLE_EQ(m_w->Qn.m_dW, 20.0);
    EXPECT_DOUBLE_EQ(m_w->Tw.m_dW, 120.0);
    EXPECT_EQ(m_w->Hersteller.m_cs, "Eigenbau");
    EXPECT_EQ(m_w->m_nStatus, 1);
}

namespace {

// How many pixels of the field, as it paints itself, have the colour.
int Pixel(QWidget* feld, QColor farbe)
{
    const QImage bild = feld->grab().toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y).rgb() == farbe.rgb()) ++n;
    return n;
}

bool Gruen(QWidget* feld)
{
    const QColor gruen(0, 255, 0);
    return feld->palette().color(QPalette::Base) == gruen && Pixel(feld, gruen) > feld->width() * feld->height() / 3;
}

}  // namespace

// A value the program proposes (F3) shows green while another field has the focus; typed over, the
// field loses the green; a value the user entered never had it; the focused field is cyan.
TEST_F(DlgWaerme, ProgrammwerteSindGruen)
{
    m_w->CO2.m_dW = 9.0;
    m_w->CO2.m_nStatus = WS_EINGABE;
    CParsedEdit* co2 = Seite().Edit(101);
    CParsedEdit* tw = Seite().Edit(112);
    ASSERT_TRUE(co2 && tw);
    ASSERT_FALSE(co2->isHidden());
    Seite().activateWindow();
    tw->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Gruen(co2));

    co2->setFocus();
    QCoreApplication::processEvents();
    brn::test::Taste(co2, Qt::Key_F3);
    QCoreApplication::processEvents();
    ASSERT_NE(m_w->CO2.m_nStatus, WS_EINGABE);
    EXPECT_FALSE(Gruen(co2)) << "the focused field keeps the focus colour";
    EXPECT_EQ(co2->palette().color(QPalette::Base), QColor(0, 255, 255));
    tw->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Gruen(co2));
    EXPECT_FALSE(Gruen(tw));

    co2->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(co2, "7");
    tw->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_w->CO2.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(m_w->CO2.m_dW, 7.0);
    EXPECT_FALSE(Gruen(co2));
}

// The setting-value column takes input exactly while "Einstellwert" is ticked, and says why it takes
// none. What was typed there with the tick stays as typed, unmarked, through the tick off and on:
// 14 kW, 0.008 kg/s and 90 °C, not the values between the loads.
TEST_F(DlgWaerme, EinstellwertSpalteNimmtNurMitSchalterUndBehaeltEingaben)
{
    constexpr int kSpalte[] = {130, 131, 132, 133, 134, 135};
    m_w->Eta.m_dW = 92.0;
    m_w->CO2.m_dW = 9.0;
    m_w->M.m_dW = 0.01;
    m_w->Teillast.m_sW = 1;
    m_w->SetTeillastStartwerte();
    Seite().activateWindow();
    QCheckBox* schalter = Seite().Schalter(1324);
    ASSERT_TRUE(schalter && schalter->isEnabled());
    ASSERT_FALSE(schalter->isChecked());
    const auto gesperrt = [&](bool bGesperrt) {
        for (int id : kSpalte) {
            CParsedEdit* e = Seite().Edit(id);
            ASSERT_NE(e, nullptr) << id;
            EXPECT_EQ(e->isReadOnly(), bGesperrt) << id;
            EXPECT_EQ(e->toolTip().contains("Einstellwert"), bGesperrt) << id;
        }
    };
    gesperrt(true);
    CParsedEdit* m = Seite().Edit(133);
    const double vorher = m_w->M_EW.m_dW;
    m->setFocus();
    m->selectAll();
    QTest::keyClicks(m, "5");
    brn::test::Taste(m, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_w->M_EW.m_dW, vorher) << "a read-only column takes nothing";

    QTest::mouseClick(schalter, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_w->Einstellwert.m_sW, 1);
    gesperrt(false);
    brn::test::Tippe(&Seite(), 130, "14");
    brn::test::Tippe(&Seite(), 133, "0.008");
    brn::test::Tippe(&Seite(), 134, "90");
    ASSERT_FALSE(HasFatalFailure());
    const auto getippt = [&] {
        const struct {
            const CWDouble& wert;
            double d;
            int id;
        } faelle[] = {{m_w->Qn_EW, 14.0, 130}, {m_w->M_EW, 0.008, 133}, {m_w->Tw_EW, 90.0, 134}};
        for (const auto& f : faelle) {
            EXPECT_DOUBLE_EQ(f.wert.m_dW, f.d) << f.id;
            EXPECT_EQ(f.wert.m_nStatus, WS_EINGABE) << f.id;
            EXPECT_FALSE(Seite().Edit(f.id)->text().contains('*')) << f.id << " " << Seite().Edit(f.id)->text().toStdString();
        }
    };
    getippt();

    for (const bool bAn : {false, true}) {
        SCOPED_TRACE(bAn);
        QTest::mouseClick(schalter, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_w->Einstellwert.m_sW, bAn ? 1 : 0);
        gesperrt(!bAn);
        getippt();
    }
}
