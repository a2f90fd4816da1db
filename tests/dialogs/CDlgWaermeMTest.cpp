// The heat-generator page of multiple occupancy: appliance kinds by fuel, the curve kind they
// choose, free curves and the values they give the page, the draughts handed to the preset curves,
// and the page in the guided input of a two-storey sample, end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include "MasterHarness.h"
#include "calculation/BeispielAnlagen.h"
#include "database/BrennstoffTabelle.h"
#include "dialogs/elements/CDlgWaermeM.h"
#include "dialogs/elements/CDlgWrzKennlinien.h"
#include "dialogs/elements/CDlgWrzWahl.h"
#include "dialogs/elements/CLuftAnschluss.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "dialogs/elements/MasterMeldung.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"
#include "ui/ZidMsg.h"
#include "ui/CParsedEdit.h"

namespace {

// The fuel-cache row of a fuel number.
short BrennstoffIndex(int nBrstNr)
{
    const BrennstoffTabelle& tab = Brennstoffe();
    for (int i = 0; i <= tab.count; ++i)
        if (tab.rows[i].BRSTNR == nBrstNr) return static_cast<short>(i);
    return -1;
}

class DlgWaermeM : public ::testing::Test, public brn::test::CSenken {
protected:
    void SetUp() override
    {
        m_doc.Mehrfachbelegung = 1;
        m_doc.Aufbau.Feuerstaette.m_sW = 0;
        m_w = std::make_unique<CWaerme>(&m_doc.Aufbau);
        m_w->SetDokument(&m_doc);
        m_w->m_nBelegung = 1;
        m_w->m_nPosition = 1;
        m_w->Qn.m_dW = 20.0;
        m_w->Tw.m_dW = 120.0;
    }
    void TearDown() override
    {
        m_seite.reset();
        m_kurven.reset();
        brn::AppIni().WriteString("WRZ", "PwuModus", std::nullopt);
        brn::AppIni().WriteString("WRZ", "Default", std::nullopt);
    }
    // Both pages linked as the master links them.
    CDlgWaermeM& Seite()
    {
        if (!m_seite) {
            m_kurven = std::make_unique<CDlgWrzKennlinien>();
            m_kurven->m_Kennlinie.Copy(m_w->Kennlinien);
            m_kurven->SetWaerme(m_w.get());
            m_seite = std::make_unique<CDlgWaermeM>(*m_w, &m_doc);
            m_seite->m_pKennlinienSeite = m_kurven.get();
            m_kurven->m_pMelden = m_seite.get();
            m_kurven->show();
            m_seite->show();
            QCoreApplication::processEvents();
        }
        return *m_seite;
    }
    QComboBox* Art() { return Seite().Liste(CDlgWaermeM::IDC_ART); }
    void WaehleArt(int n)
    {
        Art()->setCurrentIndex(n);
        emit Art()->activated(n);
    }

    brn::test::CBeispielUmgebung m_umgebung;
    CBrantelDoc m_doc;
    std::unique_ptr<CWaerme> m_w;
    std::unique_ptr<CDlgWrzKennlinien> m_kurven;
    std::unique_ptr<CDlgWaermeM> m_seite;
};

TEST(DlgWaermeMListe, GeraeteartenNachBrennstoffnummer)
{
    struct Fall { int nr; std::vector<int> ids; };
    const Fall faelle[] = {
        {1, {1055, 1056, 1057, 1083, 1058, 1059, 1053}}, {5, {1055, 1056, 1057, 1083, 1058, 1059, 1053}},
        {6, {1054, 1082, 1053}}, {10, {1054, 1082, 1053}}, {0, {1060, 1053}}, {4, {1060, 1053}},
        {11, {1051, 1052, 1078, 1060, 1053}}, {16, {1051, 1052, 1078, 1060, 1053}}, {17, {}}, {40, {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(CDlgWaermeM::ArtListe(f.nr), f.ids) << f.nr;
}

// A change of fuel keeps the kind of appliance where the new fuel offers the same one, as it was
// given; where it offers none (a special boiler among the burners without fan, an oil boiler with
// fan among the gas heaters), the list's first kind is the program's proposal, marked "*", and the
// kind the planner had chosen is named. Chosen from the list, the kind is the planner's again.
TEST_F(DlgWaermeM, BrennstoffwechselBehaeltDieArtOderSchlaegtSieMarkiertVor)
{
    struct Fall {
        int nVon, nArtVon, nNach;  // fuel numbers and the kind chosen before
        int nArt;                  // the kind after the change
        bool bVorschlag;           // the program's proposal, marked and named
    };
    const Fall faelle[] = {
        {0, 0, 1, 0, true},   // Spezialkessel -> "Erdgas H, ohne Gebläse": no such appliance
        {1, 2, 3, 2, false},  // Kombiheizer stays a Kombiheizer with the other gas without fan
        {1, 6, 0, 1, false},  // "unbekannt" stays unknown
        {11, 3, 0, 0, false}, // the solid-fuel Spezialkessel is the gas boiler's Spezialkessel
        {6, 1, 1, 0, true},   // "Spezialkessel (m.Gebläse)" of oil has no twin among the gas heaters
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.nVon << " kind " << f.nArtVon << " -> " << f.nNach);
        m_seite.reset();
        m_kurven.reset();
        m_meldungen.m_entries.clear();
        const short von = BrennstoffIndex(f.nVon), nach = BrennstoffIndex(f.nNach);
        ASSERT_GE(von, 0);
        ASSERT_GE(nach, 0);
        // An entered heat generator, its kind chosen by the planner.
        m_w->Brennstoff.m_sW = von;
        m_w->Geraeteart.m_sW = f.nArtVon;
        m_w->Geraeteart.m_nStatus = WS_EINGABE;
        m_w->KennlinieFrei.m_sW = 0;
        m_w->m_nStatus = CISCBase::STATUS_GUELTIG;
        ASSERT_TRUE(brn::test::ZeigeAktiv(&Seite()));
        ASSERT_EQ(Art()->currentIndex(), f.nArtVon);
        const QString vorher = Art()->currentText();

        auto* brst = Seite().Liste(123);
        brst->setCurrentIndex(nach);
        emit brst->activated(nach);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_w->Geraeteart.m_sW, f.nArt);
        EXPECT_EQ(Art()->currentIndex(), f.nArt);
        const std::string neu = brn::LoadString(CDlgWaermeM::ArtListe(f.nNach)[static_cast<std::size_t>(f.nArt)]);
        if (!f.bVorschlag) {
            EXPECT_EQ(m_w->Geraeteart.m_nStatus, WS_EINGABE);
            EXPECT_EQ(Art()->currentText().toStdString(), neu);
            EXPECT_EQ(Art()->currentText(), vorher) << "the same appliance";
            EXPECT_TRUE(m_meldungen.m_entries.empty());
            continue;
        }
        EXPECT_NE(m_w->Geraeteart.m_nStatus, WS_EINGABE);
        EXPECT_EQ(Art()->currentText().toStdString(), neu + "*");
        ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
        const std::string& text = m_meldungen.m_entries.front().text;
        for (const std::string& teil : {vorher.toStdString(), neu, brn::LoadString(Brennstoffe().rows[nach].RESID)})
            EXPECT_NE(text.find(teil), std::string::npos) << teil << " missing in\n" << text;

        // The planner takes the proposal: his from now on, unmarked.
        WaehleArt(f.nArt);
        EXPECT_EQ(m_w->Geraeteart.m_nStatus, WS_EINGABE);
        EXPECT_EQ(Art()->currentText().toStdString(), neu);
    }
}

// Fuel 13 on a new heat generator: kind 3 with curve kind 3; another kind gives 0, kind 3 again 3.
TEST_F(DlgWaermeM, Brennstoff13WaehltKennlinienart3)
{
    const short idx = BrennstoffIndex(13);
    ASSERT_GE(idx, 0);
    m_w->Brennstoff.m_sW = idx;
    m_w->m_nStatus = 0;
    brn::AppIni().WriteInt("WRZ", "Brst", idx);
    Seite();
    brn::AppIni().WriteString("WRZ", "Brst", std::nullopt);
    EXPECT_EQ(m_w->Geraeteart.m_sW, 3);
    EXPECT_EQ(m_w->Kennlinien.GetArt(), 3);
    EXPECT_EQ(Art()->currentIndex(), 3);
    WaehleArt(1);
    EXPECT_EQ(m_w->Kennlinien.GetArt(), 0);
    WaehleArt(3);
    EXPECT_EQ(m_w->Kennlinien.GetArt(), 3);
    EXPECT_EQ(m_w->KennlinieFrei.m_sW, 0);
}

// "unbekannt" makes the curves free: the EN choice is disabled, the page's temperature and draught
// fields are read-only and follow an edited coefficient; another kind switches back.
TEST_F(DlgWaermeM, UnbekanntSchaltetAufFreieKennlinien)
{
    m_w->Brennstoff.m_sW = BrennstoffIndex(1);
    Seite();
    const int nUnbekannt = Art()->count() - 1;
    ASSERT_EQ(nUnbekannt, 6);
    WaehleArt(nUnbekannt);
    EXPECT_EQ(m_w->KennlinieFrei.m_sW, 1);
    EXPECT_EQ(m_w->Kennlinien.GetArt(), -1);
    EXPECT_FALSE(m_kurven->Radio(CDlgWrzKennlinien::IDC_NORM)->isEnabled());
    EXPECT_TRUE(m_kurven->Radio(CDlgWrzKennlinien::IDC_FREI)->isChecked());
    EXPECT_FALSE(m_kurven->Edit(1221)->isReadOnly());
    for (int id : {112, 113}) EXPECT_TRUE(Seite().Edit(id)->isReadOnly()) << id;

    // Full load: T = y0 + y1·x^y2 (OHNE Beharrung), P = b0 + b1 x + ... at x = 1.
    CWRZKennlinieFaktoren& voll = m_kurven->m_Kennlinie.GetZeile(CWRZKennlinie::VOLLLAST);
    voll.m_acwdYOhne = {};
    const double y[3] = {40.0, 100.0, 0.5};
    const double b[5] = {2.0, 3.0, 1.0, 0.5, 0.25};
    for (int i = 0; i < 3; ++i) voll.m_acwdYOhne[static_cast<std::size_t>(i)].m_dW = y[i];
    for (int i = 0; i < 5; ++i) voll.m_acwdB[static_cast<std::size_t>(i)].m_dW = b[i];
    m_kurven->ExchangeWerte(false);
    brn::ui::ZidSendAn(m_kurven.get(), brn::ui::WM_ZID_WERTGEAENDERT, 1221L, &voll.m_acwdYOhne[0]);
    EXPECT_NEAR(m_w->Tw.m_dW, 140.0, 1e-9);  // 40 + 100·1^0.5
    EXPECT_NEAR(m_w->Pw.m_dW, 6.75, 1e-9);   // 2 + 3 + 1 + 0.5 + 0.25
    EXPECT_EQ(m_w->Tw.m_nStatus, WS_EINGABE);

    WaehleArt(2);
    EXPECT_EQ(m_w->KennlinieFrei.m_sW, 0);
    EXPECT_EQ(m_w->Kennlinien.GetArt(), 2);
    EXPECT_TRUE(m_kurven->Radio(CDlgWrzKennlinien::IDC_NORM)->isEnabled());
    EXPECT_TRUE(m_kurven->Edit(1221)->isReadOnly());
    EXPECT_FALSE(Seite().Edit(112)->isReadOnly());
}

// Tab walks both pages as they read: the appliance kind and its swap button in the description's
// row; the free curves row by row, the temperatures before the draughts.
TEST_F(DlgWaermeM, TabFolgtDenZeilen)
{
    m_w->Brennstoff.m_sW = BrennstoffIndex(1);
    m_w->Hersteller.m_cs = "Beispiel Heiztechnik";  // a known appliance: its maker list stays shut
    m_w->Typ.m_cs = "Atmo 18 Therme";
    Seite();
    WaehleArt(Art()->count() - 1);  // "unbekannt": the curves are free
    const auto runde = [](QWidget* seite, int nStart) {
        EXPECT_TRUE(brn::test::ZeigeAktiv(seite));
        brn::ui::FindControl(seite, nStart)->setFocus();
        brn::test::Verarbeite();
        std::vector<int> ids = brn::test::TabRunde();
        EXPECT_EQ(ids.back(), nStart) << ::testing::PrintToString(ids);
        ids.pop_back();
        ids.insert(ids.begin(), nStart);
        return ids;
    };
    const std::vector<int> waerme = runde(&Seite(), 123);
    EXPECT_EQ(brn::test::GegenLeserichtung(&Seite(), waerme), "");
    const auto art = std::find(waerme.begin(), waerme.end(), CDlgWaermeM::IDC_ART);
    ASSERT_NE(art, waerme.end());
    ASSERT_NE(art + 1, waerme.end());
    EXPECT_EQ(art[1], CDlgWaermeM::IDC_TAUSCH);

    const std::vector<int> kurven = runde(m_kurven.get(), 1218);
    EXPECT_EQ(brn::test::GegenLeserichtung(m_kurven.get(), kurven), "");
    // Full load's temperatures (without and with inertia), then the draughts, out of service first.
    const std::vector<int> anfang = {1218, 1219, 1220, 1232, 1233, 1234, 1221, 1222, 1223, 1235, 1236, 1237};
    ASSERT_GE(kurven.size(), anfang.size());
    EXPECT_EQ(std::vector<int>(kurven.begin(), kurven.begin() + static_cast<std::ptrdiff_t>(anfang.size())), anfang);
    EXPECT_NE(std::find(kurven.begin(), kurven.end(), 1224), kurven.end());
}

// Over-pressure: "PwuModus" 0 gives the preset curves no draught, 1 the draughts themselves.
TEST_F(DlgWaermeM, UeberdruckGibtDenKennlinienFoerderdruckNachPwuModus)
{
    m_w->Brennstoff.m_sW = BrennstoffIndex(1);
    m_w->PwuFlag = 1;
    m_w->Pw.m_dW = -30.0;
    for (int modus : {0, 1}) {
        brn::AppIni().WriteInt("WRZ", "PwuModus", modus);
        m_seite.reset();
        Seite().AbgleichKennlinie();
        const double erwartet = modus == 0 ? 0.0 : -30.0;
        CWRZKennlinie direkt = m_w->Kennlinien;
        direkt.SetVorgabe();
        direkt.SetWert(CWRZKennlinie::G_TW_VL, m_w->Tw.m_dW);
        direkt.SetWert(CWRZKennlinie::G_PW_VL, erwartet);
        EXPECT_EQ(m_w->Kennlinien.GetZeile(1).m_adArbeit[CWRZKennlinieFaktoren::A_PW],
                  direkt.GetZeile(1).m_adArbeit[CWRZKennlinieFaktoren::A_PW])
            << modus;
    }
}

// Guided input of the two-storey sample: the nominal output of heat generator 1.1 changed on the
// page reaches the calculation as the same change made on the element, its group carries it, and
// it is in the saved file.
TEST(DlgWaermeMMaster, NennleistungBisZurBerechnungUndDatei)
{
    // The sample's mass flows are entered; left to the program, they follow the output.
    const auto massenstromVomProgramm = [](CBrantelDoc& d) {
        for (auto& k : d.WaermeListe) k->SetVorschlag(&k->M);
    };
    brn::test::CMasterLauf lauf("Mehrfach-2-Geschosse.bn3");
    CBrantelDoc& doc = *lauf.m_doc;
    massenstromVomProgramm(doc);
    lauf.Rechne();
    const std::string vorher = beispiel::Kennwerte(doc);
    CWaerme* pw = nullptr;
    for (auto& w : doc.WaermeListe)
        if (w->m_nBelegung == 1 && w->m_nPosition == 1) pw = w.get();
    ASSERT_NE(pw, nullptr);
    CWaerme& w = *pw;
    const double kNeu = std::round(w.Qn.m_dW * 0.8 * 10.0) / 10.0;
    ASSERT_GT(kNeu, 0.0);

    lauf.m_master->show();
    lauf.m_master->ShowElement(&w);
    brn::test::CMasterLauf::Verarbeite();
    ASSERT_EQ(lauf.m_master->Seiten().size(), 2u);
    auto* seite = dynamic_cast<CDlgWaermeM*>(lauf.m_master->Seiten()[0]);
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(dynamic_cast<CDlgWrzKennlinien*>(lauf.m_master->Seiten()[1]), nullptr);
    CParsedEdit* qn = seite->Edit(1035);
    ASSERT_NE(qn, nullptr);
    const std::string text = [&] { CWDouble t = w.Qn; t.m_dW = kNeu; return t.GetText(); }();
    qn->setText(QString::fromStdString(text));
    qn->SetGeaendert(true);
    lauf.m_master->ShowElement(&doc.Projekt);
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_DOUBLE_EQ(w.Qn.m_dW, kNeu);
    for (auto& k : doc.WaermeListe)
        if (w.m_nGruppe != 0 && k->m_nGruppe == w.m_nGruppe) {
            EXPECT_DOUBLE_EQ(k->Qn.m_dW, kNeu) << k->m_nBelegung;
        }
    lauf.Rechne();
    const std::string nachher = beispiel::Kennwerte(doc);
    EXPECT_NE(nachher, vorher);

    // The same change made on the element directly.
    brn::test::CBeispielUmgebung umgebung;
    auto direkt = umgebung.Oeffne("Mehrfach-2-Geschosse.bn3");
    direkt->SetView(&lauf.m_view);
    massenstromVomProgramm(*direkt);
    for (auto& k : direkt->WaermeListe)
        if (k->m_nBelegung == 1 && k->m_nPosition == 1) {
            const std::vector<CISCBase*> gruppe = direkt->GruppeGleiche(*k);
            k->Qn.m_dW = kNeu;
            k->Qn.m_nStatus = WS_EINGABE;
            k->WertGeaendert(&k->Qn);
            direkt->CopyToAlleWaerme(k.get(), gruppe);
        }
    direkt->OnBerechnung();
    EXPECT_EQ(nachher, beispiel::Kennwerte(*direkt));

    // Saved and reopened, the page shows the value.
    // Into a folder of its own: a document opened in a test has no path of its own.
    const brn::test::TempFolder ablage;
    const auto datei = ablage / "geaendert.bn3";
    ASSERT_TRUE(doc.OnSaveDocument(datei));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    CWaerme* w2 = nullptr;
    for (auto& k : wieder.WaermeListe)
        if (k->m_nBelegung == 1 && k->m_nPosition == 1) w2 = k.get();
    ASSERT_NE(w2, nullptr);
    EXPECT_DOUBLE_EQ(w2->Qn.m_dW, kNeu);
    CDlgWaermeM seite2(*w2, &wieder);
    seite2.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(seite2.Edit(1035)->text().toStdString(), text);
}


// Heat generator 1.1 of the two-storey sample with "Teillast" and "Einstellwert": 14 typed into the
// CO2 column of the setting shows "14" without the program's mark and is the planner's value in the
// document, through "Weiter", the page opened again, and the file saved and opened again.
TEST(DlgWaermeMMaster, EinGetippterEinstellwertBleibtDesPlanersWert)
{
    constexpr int kIdTeillast = 128, kIdEinstellwert = 1324, kIdCO2Einstellwert = 132;
    brn::test::CMasterLauf lauf("Mehrfach-2-Geschosse.bn3");
    brn::ProgramState().m_decimal = ".";
    CBrantelDoc& doc = *lauf.m_doc;
    const auto w11 = [](CBrantelDoc& d) -> CWaerme* {
        for (auto& w : d.WaermeListe)
            if (w->m_nBelegung == 1 && w->m_nPosition == 1) return w.get();
        return nullptr;
    };
    ASSERT_NE(w11(doc), nullptr);
    lauf.m_master->show();
    ASSERT_TRUE(brn::test::ZeigeAktiv(*lauf.m_master));
    const auto seite = [&]() -> CDlgWaermeM* {
        lauf.m_master->ShowElement(w11(doc));
        brn::test::CMasterLauf::Verarbeite();
        return dynamic_cast<CDlgWaermeM*>(lauf.m_master->Seiten()[0]);
    };
    CDlgWaermeM* s = seite();
    ASSERT_NE(s, nullptr);
    for (int nId : {kIdTeillast, kIdEinstellwert}) {
        QAbstractButton* b = s->Schalter(nId);
        ASSERT_TRUE(b && b->isEnabled()) << nId;
        if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton);
        brn::test::CMasterLauf::Verarbeite();
        ASSERT_TRUE(b->isChecked()) << nId;
    }
    brn::test::Tippe(s, kIdCO2Einstellwert, QStringLiteral("14"));
    EXPECT_EQ(s->Edit(kIdCO2Einstellwert)->text().toStdString(), "14");
    EXPECT_EQ(s->m_Waerme.CO2_EW.m_nStatus, WS_EINGABE);

    // "Weiter" to the curves and on to the next element takes the pages over; the page opened again
    // shows the planner's 14.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(lauf.m_master->GetDlgItem(brn::IDC_OK), Qt::LeftButton);
        brn::test::CMasterLauf::Verarbeite();
    }
    ASSERT_NE(lauf.m_master->AktElement(), nullptr);
    ASSERT_NE(lauf.m_master->AktElement()->text(0), QString::fromUtf8("Feuerstätte (1.1)"))
        << lauf.m_master->Kopfzeile().toStdString();
    CWaerme& w = *w11(doc);
    EXPECT_DOUBLE_EQ(w.CO2_EW.m_dW, 14.0);
    EXPECT_EQ(w.CO2_EW.m_nStatus, WS_EINGABE);
    EXPECT_NE(w.Einstellwert.m_sW, 0);
    s = seite();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Edit(kIdCO2Einstellwert)->text().toStdString(), "14");

    // The run works the other values of the setting out and keeps the typed one.
    lauf.m_master->ShowElement(&doc.Projekt);
    brn::test::CMasterLauf::Verarbeite();
    lauf.Rechne();
    EXPECT_DOUBLE_EQ(w11(doc)->CO2_EW.m_dW, 14.0);
    EXPECT_EQ(w11(doc)->CO2_EW.m_nStatus, WS_EINGABE);

    const brn::test::TempFolder ablage;
    const auto datei = ablage / "einstellwert.bn3";
    ASSERT_TRUE(doc.OnSaveDocument(datei));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    ASSERT_NE(w11(wieder), nullptr);
    EXPECT_DOUBLE_EQ(w11(wieder)->CO2_EW.m_dW, 14.0);
    EXPECT_EQ(w11(wieder)->CO2_EW.m_nStatus, WS_EINGABE);
    CDlgWaermeM seite2(*w11(wieder), &wieder);
    seite2.show();
    QCoreApplication::processEvents();
    CParsedEdit* co2 = seite2.Edit(kIdCO2Einstellwert);
    EXPECT_EQ(co2->text().toStdString(), "14");

    // F3 gives the proposal back: the value between part and full load, marked as the program's.
    CWaerme& w2 = *w11(wieder);
    co2->setFocus();
    brn::test::Taste(co2, Qt::Key_F3);
    QCoreApplication::processEvents();
    EXPECT_EQ(w2.CO2_EW.m_nStatus, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(w2.CO2_EW.m_dW, w2.Interpolate(w2.CO2_TL.m_dW, w2.CO2.m_dW));
    EXPECT_TRUE(co2->text().endsWith('*')) << co2->text().toStdString();
}

// The draught program's answer: a matching key takes the outlet over, a foreign key nothing, a fuel
// the cache does not know gives index 0, a value that is no number counts as missing and is named.
TEST_F(DlgWaermeM, ZugprogrammAntwort)
{
    // A folder of its own: runs side by side must not read each other's answer.
    brn::test::TempFolder ordner;
    const auto datei = ordner.Path() / "r1b_zid_transfer.ini";
    auto schreibe = [&](const std::string& text) {
        std::FILE* f = std::fopen(datei.string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    };
    Seite();
    m_w->Tw.m_dW = 120.0;
    schreibe("[WRZ]\nKey=ABC\nBrennstoff=1\nQForm=1\nLW1=0.15\nTw=abc\nQn=inf\n");
    EXPECT_FALSE(Seite().LeseZugprogramm(datei.string(), "XYZ"));
    EXPECT_EQ(m_w->QForm.m_sW, 0);
    m_meldungen.m_entries.clear();
    ASSERT_TRUE(Seite().LeseZugprogramm(datei.string(), "ABC"));
    EXPECT_EQ(m_w->QForm.m_sW, 1);
    EXPECT_DOUBLE_EQ(m_w->Dhw.m_dW, 0.15);
    EXPECT_DOUBLE_EQ(m_w->L1.m_dW, 0.15);
    EXPECT_DOUBLE_EQ(m_w->Tw.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(m_w->Qn.m_dW, 0.0);
    EXPECT_EQ(m_w->Brennstoff.m_sW, BrennstoffIndex(1));
    EXPECT_EQ(m_w->m_nStatus, 2);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("\nQn = inf\nTw = abc\n"), std::string::npos)
        << m_meldungen.m_entries[0].text;
    // Unreadable whole numbers count as missing too: fuel number 11, no outlet shape.
    m_meldungen.m_entries.clear();
    schreibe("[WRZ]\nKey=ABC\nBrennstoff=Gas\nQForm=2.5\nDhw=0.18\n");
    ASSERT_TRUE(Seite().LeseZugprogramm(datei.string(), "ABC"));
    EXPECT_EQ(m_w->Brennstoff.m_sW, BrennstoffIndex(11));
    EXPECT_EQ(m_w->QForm.m_sW, 0);
    EXPECT_DOUBLE_EQ(m_w->Dhw.m_dW, 0.18);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("\nBrennstoff = Gas\nQForm = 2.5\n"), std::string::npos)
        << m_meldungen.m_entries[0].text;
    m_meldungen.m_entries.clear();
    schreibe("[WRZ]\nKey=ABC\nBrennstoff=999\n");
    ASSERT_TRUE(Seite().LeseZugprogramm(datei.string(), "ABC"));
    EXPECT_EQ(m_w->Brennstoff.m_sW, 0);
    // Keys the answer lacks give 0 and a round outlet: nothing of the previous appliance stays.
    schreibe("[WRZ]\nKey=ABC\nQForm=2\nLW1=0.2\nLW2=0.3\nQn=15\nTw=140\nPw=8\n");
    ASSERT_TRUE(Seite().LeseZugprogramm(datei.string(), "ABC"));
    ASSERT_EQ(m_w->QForm.m_sW, 2);
    schreibe("[WRZ]\nKey=ABC\nBrennstoff=1\n");
    ASSERT_TRUE(Seite().LeseZugprogramm(datei.string(), "ABC"));
    EXPECT_EQ(m_w->QForm.m_sW, 0);
    for (const CWDouble* wert : {&m_w->Dhw, &m_w->Qn, &m_w->Tw, &m_w->Pw, &m_w->Pwu, &m_w->Eta, &m_w->M})
        EXPECT_EQ(wert->m_dW, 0.0);
    EXPECT_TRUE(m_meldungen.m_entries.empty()) << "missing keys are no fault of the answer";
}


// Swap: the only heat generator lists nothing; (1,1) and (2,1) keep their places and carry each
// other's data, and an edit not yet taken back from the page moves with it.
TEST(DlgWrzWahl, TauschenBehaeltPlaetzeUndNimmtDieSeiteMit)
{
    brn::test::CSenken senken;
    CBrantelDoc doc;
    doc.Mehrfachbelegung = 1;
    std::vector<std::unique_ptr<CWaerme>> liste;
    for (int b : {1, 2}) {
        liste.push_back(std::make_unique<CWaerme>(&doc.Aufbau));
        liste.back()->m_nBelegung = b;
        liste.back()->m_nPosition = 1;
        liste.back()->Qn.m_dW = 10.0 * b;
        liste.back()->Hersteller.m_cs = "H" + std::to_string(b);
    }
    int nAktuell = -1;
    std::vector<std::unique_ptr<CWaerme>> allein;
    allein.push_back(std::make_unique<CWaerme>(&doc.Aufbau));
    EXPECT_TRUE(CDlgWrzWahl::FillListe(allein, *allein[0], nAktuell).empty());
    EXPECT_EQ(nAktuell, 0);

    const auto zeilen = CDlgWrzWahl::FillListe(liste, *liste[0], nAktuell);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].strText, "2.1\tH2\t\t20.0");

    // The page's working copy of (1,1) carries an unsaved output of 15 kW.
    CWaerme kopie(&doc.Aufbau);
    kopie.Copy(*liste[0]);
    kopie.Qn.m_dW = 15.0;
    CWaerme* c = CDlgWrzWahl::Tausche(liste, kopie, nAktuell, zeilen[0].nIndex);
    ASSERT_EQ(c, liste[0].get());
    EXPECT_EQ(liste[0]->m_nBelegung, 1);
    EXPECT_EQ(liste[1]->m_nBelegung, 2);
    EXPECT_EQ(liste[0]->m_nPosition, 1);
    EXPECT_EQ(liste[1]->m_nPosition, 1);
    EXPECT_EQ(liste[0]->Hersteller.m_cs, "H2");
    EXPECT_DOUBLE_EQ(liste[0]->Qn.m_dW, 20.0);
    EXPECT_EQ(liste[1]->Hersteller.m_cs, "H1");
    EXPECT_DOUBLE_EQ(liste[1]->Qn.m_dW, 15.0);
}


// The air connection: "0.125" when empty, 44 diameters from 0.080 to 0.295, OK stores the fields.
TEST(LuftAnschluss, LeererDurchmesserUndListe)
{
    const auto d = CLuftAnschluss::Durchmesser();
    ASSERT_EQ(d.size(), 44u);
    EXPECT_EQ(d.front(), "0.080");
    EXPECT_EQ(d.back(), "0.295");
    CLuftAnschluss dlg;
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.Feld(CLuftAnschluss::IDC_D_TEXT)->text().toStdString(), "0.125");
    dlg.Liste(CLuftAnschluss::IDC_PAAR)->setCurrentRow(1);
    dlg.accept();
    EXPECT_EQ(dlg.m_strPaar, "80/60");
    EXPECT_EQ(dlg.m_strDurchmesser, "0.125");
    EXPECT_EQ(dlg.m_nArt, 1);
}


// Button 1240 with the swap dialog as the user answers it: the page's unsaved output goes to the
// other heat generator, the page shows that one's data at its own place, and the file needs saving.
TEST_F(DlgWaermeM, TauschKnopfVertauschtMitDerSeite)
{
    m_w->Hersteller.m_cs = "H1";
    for (int b : {1, 2}) {
        auto p = std::make_unique<CWaerme>(&m_doc.Aufbau);
        p->SetDokument(&m_doc);
        p->m_nBelegung = b;
        p->m_nPosition = 1;
        p->Qn.m_dW = 10.0 * b;
        p->Hersteller.m_cs = "H" + std::to_string(b);
        m_doc.WaermeListe.push_back(std::move(p));
    }
    m_w->m_nStatus = 1;
    Seite();
    // The user types a new output without leaving the field.
    CParsedEdit* qn = Seite().Edit(1035);
    qn->setFocus();
    qn->selectAll();
    QTest::keyClicks(qn, "15");
    m_doc.SetModifiedFlag(false);
    std::vector<std::string> zeilen;
    auto fertig = brn::test::BeantworteNaechstenDialog([&](QWidget* d) {
        auto* l = qobject_cast<QListWidget*>(brn::ui::FindControl(d, CDlgWrzWahl::IDC_LISTE));
        for (int i = 0; i < l->count(); ++i) zeilen.push_back(l->item(i)->text().toStdString());
        l->setCurrentRow(0);
        QTest::mouseClick(qobject_cast<QPushButton*>(brn::ui::FindControl(d, CDlgWrzWahl::IDC_TAUSCHEN)),
                          Qt::LeftButton);
    });
    auto* knopf = qobject_cast<QAbstractButton*>(Seite().GetDlgItem(CDlgWaermeM::IDC_TAUSCH));
    ASSERT_TRUE(knopf);
    ASSERT_FALSE(knopf->isHidden());
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(*fertig);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].substr(0, 3), "2.1");
    EXPECT_EQ(m_w->Hersteller.m_cs, "H2");
    EXPECT_DOUBLE_EQ(m_w->Qn.m_dW, 20.0);
    EXPECT_EQ(m_w->m_nBelegung, 1);
    EXPECT_EQ(m_w->m_nPosition, 1);
    EXPECT_EQ(m_doc.WaermeListe[1]->Hersteller.m_cs, "H1");
    EXPECT_DOUBLE_EQ(m_doc.WaermeListe[1]->Qn.m_dW, 15.0);
    EXPECT_EQ(m_doc.WaermeListe[1]->m_nBelegung, 2);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(Seite().Edit(1035)->text().startsWith("20"));
}

// Command 5 shows the page anew after the layout's presets changed the heat generator: part-load
// fields, row pairs and outlet fields follow the values.
TEST_F(DlgWaermeM, Befehl5ZeigtDieSeiteNachDenWerten)
{
    m_w->Teillast.m_sW = 1;
    Seite();
    ASSERT_TRUE(Seite().Edit(124)->isEnabled());
    ASSERT_TRUE(Seite().GetDlgItem(122)->isHidden());
    m_w->Teillast.m_sW = 0;
    m_w->VolFlag = 1;
    m_w->QForm.m_sW = 2;
    EXPECT_EQ(brn::ui::ZidSendAn(&Seite(), brn::dlg::WM_COMMAND, static_cast<long>(CDlgWaermeM::ID_VOREINSTELLUNG_AUFBAU)),
              1);
    EXPECT_FALSE(Seite().Edit(124)->isEnabled());
    EXPECT_EQ(Seite().Edit(1035)->m_pWert, &m_w->Vol);
    EXPECT_TRUE(Seite().GetDlgItem(103)->isHidden());
    EXPECT_FALSE(Seite().GetDlgItem(122)->isHidden());
    EXPECT_EQ(Seite().Edit(120)->m_pWert, &m_w->L1);
}

}  // namespace

// A new heat generator that already carries a manufacturer the table does not know (typed by hand
// or handed over) shows it and keeps it through every store of the page; the preset manufacturer
// only fills an empty one.
TEST_F(DlgWaermeM, HandGetippterHerstellerBleibt)
{
    constexpr int kHersteller = 107;
    m_w->Brennstoff.m_sW = BrennstoffIndex(1);
    m_w->m_nStatus = 0;
    m_w->Hersteller.m_cs = "Eigenbau Alt";
    brn::AppIni().WriteString("WRZ", "Default", "Vorgabe GmbH");
    Seite();
    QComboBox* hersteller = Seite().Liste(kHersteller);
    ASSERT_NE(hersteller, nullptr);
    EXPECT_EQ(hersteller->currentText().toStdString(), "Eigenbau Alt");
    WaehleArt(1);  // stores the page
    EXPECT_EQ(m_w->Hersteller.m_cs, "Eigenbau Alt");
    EXPECT_EQ(hersteller->currentText().toStdString(), "Eigenbau Alt");

    hersteller->setFocus();
    hersteller->lineEdit()->selectAll();
    QTest::keyClicks(hersteller->lineEdit(), "Schmidt Ofenbau");
    WaehleArt(2);
    EXPECT_EQ(m_w->Hersteller.m_cs, "Schmidt Ofenbau");
    EXPECT_EQ(hersteller->currentText().toStdString(), "Schmidt Ofenbau");

    // Without a manufacturer of its own the new heat generator takes the preset.
    m_seite.reset();
    m_kurven.reset();
    m_w->Hersteller.m_cs.clear();
    Seite();
    EXPECT_EQ(Seite().Liste(kHersteller)->currentText().toStdString(), "Vorgabe GmbH");
    EXPECT_EQ(m_w->Hersteller.m_cs, "Vorgabe GmbH");
}
