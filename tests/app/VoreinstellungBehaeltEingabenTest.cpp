// "Allgemeine Voreinstellungen…" of the main window over a project whose input the restrictive
// mode would reset: OK with nothing changed leaves the project as it is; with a changed setting the
// planner is shown which entered values go back to their presets and may keep them; agreed, a
// connecting piece in two sections becomes one of the same length and height, and the run
// calculates the project as it was entered.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/CDlgVoreinstellung.h"
#include "app/MasterProgrammTest.h"
#include "calculation/CErgebnis.h"
#include "calculation/CErgebnis_MF.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "platform/Folders.h"
#include "platform/Profile.h"
#include "resources/CommandIds.h"
#include "support/AntwortMeldungen.h"
#include "support/QtTestHilfen.h"

namespace {

class VoreinstellungBehaelt : public brn::test::MasterProgrammTest {
protected:
    void VorDemStart() override
    {
        MasterProgrammTest::VorDemStart();
        brn::ProgramState().m_messages = &m_antworten;
    }
    using Kasten = QCheckBox* CDlgVoreinstellung::*;
    // The presets from the menu; "Strömungssicherung berücksichtigen" clicked when bUmschalten,
    // then "Weiter".
    void Voreinstellungen(bool bUmschalten)
    {
        Voreinstellungen(bUmschalten ? &CDlgVoreinstellung::m_pStroemSicherung : nullptr);
    }
    // The presets from the menu with the box clicked (none: nullptr), then "Weiter"; pbGezeigt
    // receives whether the box was ticked when the dialog opened.
    void Voreinstellungen(Kasten kasten, bool* pbGezeigt = nullptr)
    {
        auto fertig = brn::test::BeantworteNaechstenDialog([kasten, pbGezeigt](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgVoreinstellung*>(modal);
            ASSERT_NE(dlg, nullptr);
            if (kasten) {
                if (pbGezeigt) *pbGezeigt = (dlg->*kasten)->isChecked();
                QTest::mouseClick(dlg->*kasten, Qt::LeftButton);
            }
            QTest::mouseClick(brn::test::Control<QPushButton>(dlg, brn::IDC_OK), Qt::LeftButton);
        });
        Befehl(brn::ID_VOREINSTELLUNGEN);
        Verarbeite();
        ASSERT_TRUE(*fertig);
    }
    // A click on the master's tree item whose text starts with that text.
    void KlickeBaum(const QString& anfang)
    {
        for (int i = 0; i < Baum().topLevelItemCount(); ++i)
            if (Baum().topLevelItem(i)->text(0).startsWith(anfang)) return Klicke(Baum().topLevelItem(i));
        ADD_FAILURE() << "no tree item " << anfang.toStdString();
    }
    // "Berechnung durchführen" with the master closed by "Abbruch"; the first load's draught.
    double Rechne()
    {
        if (m_view->m_pMaster && Master().isVisible()) QTest::mouseClick(Master().GetDlgItem(2), Qt::LeftButton);
        Verarbeite();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
        return m_doc->SKopf.aErgebnisse.empty() ? NAN : m_doc->SKopf.aErgebnisse[0]->Pz;
    }
    CVerb* Verb(int nBelegung, int nPosition) const
    {
        for (auto& v : m_doc->VerbListe)
            if (v->m_nBelegung == nBelegung && v->m_nPosition == nPosition) return v.get();
        return nullptr;
    }
    std::size_t StueckeVon(int nBelegung) const
    {
        std::size_t n = 0;
        for (auto& v : m_doc->VerbListe) n += v->m_nBelegung == nBelegung ? 1 : 0;
        return n;
    }

    brn::test::AntwortMeldungen m_antworten{brn::IDNO};
};

}  // namespace

// The two-floor sample with floor 1's connecting piece (L 1.0 m, H 0.5 m, its resistances) split
// into two sections of 0.5 m and 0.25 m, the resistances kept by the one at the heat generator, and
// the outside air entered as 10 °C.
TEST_F(VoreinstellungBehaelt, PresetsOkChangesNoEnteredValueUnaskedAndKeepsThePiecesLength)
{
    OeffneBeispiel("Mehrfach-2-Geschosse.bn3");
    CAufBauE& a = m_doc->Aufbau;
    a.AbschnitteVerb.Zelle(0, 0).m_sW = 2;
    m_doc->CreateAufbauMF();
    CVerb* amWrz = Verb(1, 1);
    CVerb* amSchorn = Verb(1, 2);
    ASSERT_NE(amWrz, nullptr);
    ASSERT_NE(amSchorn, nullptr);
    ASSERT_NEAR(amWrz->m_cwdL.m_dW, 1.0, 1e-9) << "the sample's piece, taken over by position 1";
    *amSchorn = *amWrz;
    amSchorn->m_nBelegung = 1;
    amSchorn->m_nPosition = 2;
    amSchorn->m_Zeta.DeleteAlle();
    for (CVerb* v : {amWrz, amSchorn}) {
        v->m_cwdL.m_dW = 0.5;
        v->m_cwdH.m_dW = 0.25;
        v->m_nStatus = v->CheckWerte(nullptr, nullptr) == 0 ? 1 : 2;
        ASSERT_EQ(v->m_nStatus, 1);
    }
    a.Grunddaten.m_cwdTl.m_dW = 10.0;
    a.Grunddaten.m_cwdTl.m_nStatus = WS_EINGABE;
    m_doc->ErgebnisGueltig = 0;
    m_doc->SetModifiedFlag(false);
    const std::string vorher = m_doc->EingabeAbbild();

    // OK with nothing changed: no question, nothing changed, no run.
    Voreinstellungen(false);
    EXPECT_TRUE(m_antworten.m_entries.empty());
    EXPECT_TRUE(m_doc->EingabeAbbild() == vorher);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0) << "a run started";

    // A setting changed: the question names what would go back; "Nein" keeps it all, no run.
    Voreinstellungen(true);
    ASSERT_EQ(m_antworten.m_entries.size(), 1u);
    const std::string frage = m_antworten.m_entries[0].text;
    EXPECT_EQ(m_antworten.m_entries[0].buttons, brn::MB_YESNO);
    EXPECT_NE(frage.find("Außenlufttemperatur: 10 °C → 15 °C"), std::string::npos) << frage;
    EXPECT_NE(frage.find("Verbindungsstück 1.1: 2 Abschnitte → 1 Abschnitt"), std::string::npos) << frage;
    EXPECT_TRUE(m_doc->EingabeAbbild() == vorher);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0) << "a run started";

    // Agreed (the setting switched back): 15 °C, one piece of 1.0 m and 0.5 m with the
    // resistances, and the run gives the sample's draught at floor 1 worked by hand for all at
    // full load, P_Z,1 = 17.9703 Pa (Mehrfach-2-Geschosse.rechnung.md).
    m_antworten.m_nAntwort = brn::IDYES;
    m_antworten.m_entries.clear();
    Voreinstellungen(true);
    ASSERT_EQ(m_antworten.m_entries.size(), 1u);
    EXPECT_DOUBLE_EQ(a.Grunddaten.m_cwdTl.m_dW, 15.0);
    ASSERT_EQ(StueckeVon(1), 1u);
    const CVerb* stueck = Verb(1, 1);
    ASSERT_NE(stueck, nullptr);
    EXPECT_NEAR(stueck->m_cwdL.m_dW, 1.0, 1e-9);
    EXPECT_NEAR(stueck->m_cwdH.m_dW, 0.5, 1e-9);
    EXPECT_EQ(a.AbschnitteVerb.Wert(0, 0), 1);
    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1) << "the run did not calculate";
    ASSERT_NE(m_doc->SKopf.pErgebnisMF, nullptr);
    EXPECT_NEAR(m_doc->SKopf.pErgebnisMF->GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 0).Druck, 17.9703, 0.01);
}

// The wood stove's site given by the project's place (München, 519 m), the height then typed as
// 800 m on the base-data page. A changed preset and a later visit of the project page leave the
// typed height: the run after them is the run before, made for 800 m.
TEST_F(VoreinstellungBehaelt, ATypedHeightStaysThroughAPresetChangeAndAVisitOfTheProjectPage)
{
    m_antworten.m_nAntwort = brn::IDYES;
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    if (HasFatalFailure()) return;
    CGrunddaten& gd = m_doc->Aufbau.Grunddaten;
    ASSERT_DOUBLE_EQ(gd.m_cwdTl.m_dW, 15.0);

    // The sample's height is its own; F3 on the base-data page hands it to the program, and the
    // project's place then proposes its height.
    ASSERT_NE(OeffneSeite(brn::ID_PROJEKTDATEN), nullptr);
    KlickeBaum("Grunddaten");
    QWidget* hoehe = brn::test::Control(Seite(), gd.m_cwdGeoHoehe.m_nID);
    ASSERT_NE(hoehe, nullptr);
    hoehe->setFocus();
    brn::test::Taste(hoehe, Qt::Key_F3);
    brn::test::Verarbeite();
    KlickeBaum("Projektdaten");
    brn::test::Tippe(Seite(), CDlgProjektV2::IDC_SPLZ, "80331");
    KlickeBaum("Grunddaten");
    ASSERT_DOUBLE_EQ(gd.m_cwdGeoHoehe.m_dW, 519.0);
    brn::test::Tippe(Seite(), gd.m_cwdGeoHoehe.m_nID, "800");
    KlickeBaum("Projektdaten");
    ASSERT_DOUBLE_EQ(gd.m_cwdGeoHoehe.m_dW, 800.0);
    ASSERT_EQ(gd.m_cwdGeoHoehe.m_nStatus, WS_EINGABE);
    const double pz = Rechne();
    // p_L = 97000 · exp(−9.81 · 800 / (288 · 288.15)) = 88247.2 Pa at 15 °C
    EXPECT_NEAR(gd.m_acwdLuftdruck[0].m_dW, 88247.2, 0.5);

    Voreinstellungen(&CDlgVoreinstellung::m_pPwuModus);
    for (const auto& e : m_antworten.m_entries)
        EXPECT_EQ(e.text.find("geodätische Höhe"), std::string::npos) << e.text;
    EXPECT_DOUBLE_EQ(gd.m_cwdGeoHoehe.m_dW, 800.0);
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_nStatus, WS_EINGABE) << "the typed height became a proposal";

    ASSERT_NE(OeffneSeite(brn::ID_PROJEKTDATEN), nullptr);
    brn::test::Tippe(Seite(), CDlgProjekt::IDC_NUMMER, "4711");
    KlickeBaum("Grunddaten");
    EXPECT_EQ(m_doc->Projekt.Nummer.m_cs, "4711");
    EXPECT_DOUBLE_EQ(gd.m_cwdGeoHoehe.m_dW, 800.0) << "the place's height replaced the typed one";

    EXPECT_DOUBLE_EQ(Rechne(), pz);
    EXPECT_NEAR(gd.m_acwdLuftdruck[0].m_dW, 88247.2, 0.5);
}

// Two projects open: the room-sealed one calculated, the two-floor one in front with its outside
// air typed as 10 °C. The ring-gap setting changed and the reset declined: the settings file,
// the program's settings and both projects are as they were, and the dialog shows the box as
// before. Agreed: the setting is written, the project in front is calculated again, and the
// other's result, made with the old setting, no longer stands.
TEST_F(VoreinstellungBehaelt, NeinWritesNoSettingAndAnAppliedSettingVoidsTheResultsItChanges)
{
    OeffneBeispiel("Luft-Abgas-konzentrisch.bn1");
    if (HasFatalFailure()) return;
    CBrantelDoc* konzentrisch = m_doc;
    Rechne();
    ASSERT_EQ(konzentrisch->ErgebnisGueltig, 1);
    OeffneBeispiel("Mehrfach-2-Geschosse.bn3");
    if (HasFatalFailure()) return;
    CGrunddaten& gd = m_doc->Aufbau.Grunddaten;
    gd.m_cwdTl.m_dW = 10.0;
    gd.m_cwdTl.m_nStatus = WS_EINGABE;
    m_doc->SetModifiedFlag(false);
    const std::string vorher = m_doc->EingabeAbbild();
    const std::string konzentrischVorher = konzentrisch->EingabeAbbild();
    const std::filesystem::path ini = brn::AppIni().Path();
    const std::string iniVorher = brn::ReadWholeFile(ini).value_or("");
    const brn::CProgramState& ps = brn::ProgramState();
    const int nRingspalt = ps.m_nRSVariante;
    const bool bRestriktiv = ps.m_restriktiv;

    bool bGezeigt = false;
    Voreinstellungen(&CDlgVoreinstellung::m_pRSVariante, &bGezeigt);
    EXPECT_EQ(bGezeigt, nRingspalt != 0);
    ASSERT_EQ(m_antworten.m_entries.size(), 1u);
    const std::string frage = m_antworten.m_entries[0].text;
    EXPECT_NE(frage.find("des Projekts \"Mehrfach-2-Geschosse.bn3\""), std::string::npos) << frage;
    EXPECT_NE(frage.find("Außenlufttemperatur: 10 °C → 15 °C"), std::string::npos) << frage;
    EXPECT_EQ(brn::ReadWholeFile(ini).value_or(""), iniVorher) << "the settings were written";
    EXPECT_EQ(ps.m_nRSVariante, nRingspalt);
    EXPECT_EQ(ps.m_restriktiv, bRestriktiv);
    EXPECT_TRUE(m_doc->EingabeAbbild() == vorher);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_TRUE(konzentrisch->EingabeAbbild() == konzentrischVorher);
    EXPECT_EQ(konzentrisch->ErgebnisGueltig, 1);

    // The dialog opens as before; agreed this time.
    m_antworten.m_nAntwort = brn::IDYES;
    m_antworten.m_entries.clear();
    Voreinstellungen(&CDlgVoreinstellung::m_pRSVariante, &bGezeigt);
    EXPECT_EQ(bGezeigt, nRingspalt != 0) << "the box shows a setting that was declined";
    // The question, and the other project's lost result said with its reason and its name.
    ASSERT_EQ(m_antworten.m_entries.size(), 2u);
    EXPECT_NE(m_antworten.m_entries[1].text.find("\"Luft-Abgas-konzentrisch.bn1\" gilt unter den geänderten "
                                                 "Voreinstellungen nicht mehr"),
              std::string::npos)
        << m_antworten.m_entries[1].text;
    EXPECT_EQ(brn::AppIni().GetInt("Global", "RSVariante", -1), nRingspalt != 0 ? 0 : 1);
    EXPECT_EQ(ps.m_nRSVariante, nRingspalt != 0 ? 0 : 1);
    EXPECT_DOUBLE_EQ(gd.m_cwdTl.m_dW, 15.0);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1) << "the project in front was not calculated again";
    EXPECT_EQ(konzentrisch->ErgebnisGueltig, 0) << "a result of the old setting still shows as valid";
    EXPECT_TRUE(konzentrisch->EingabeAbbild() == konzentrischVorher);
}

// The air-flue sample alone, calculated with the ring gap's detailed method (P_Z −1.4128 Pa,
// T_iob 24.192 °C, Luft-Abgas-konzentrisch.rechnung.md). The ring-gap box unticked and "Weiter": no
// entered value differs from its preset (S_E is the 1.2 the input check proposes for this
// room-sealed system with a fan), so nothing is asked, and the run gives the simple method's
// P_Z −1.6143 Pa and T_iob 23.331 °C (ibid., "The simple method"). Ctrl+Z brings the first input
// back, but not its result, which the simple method does not give: no valid result shows or is
// saved, and a message says why.
TEST_F(VoreinstellungBehaelt, UndoAcrossTheRingGapSettingBringsBackNoStaleResult)
{
    m_antworten.m_nAntwort = brn::IDYES;
    OeffneBeispiel("Luft-Abgas-konzentrisch.bn1");
    if (HasFatalFailure()) return;
    m_doc->Aufbau.Grunddaten.m_cwdTl.m_nStatus = WS_EINGABE;  // typed as its preset: a new input
    const double pzDetail = Rechne();
    EXPECT_NEAR(pzDetail, -1.4128, 0.01);
    EXPECT_NEAR(m_doc->SKopf.aErgebnisse.at(0)->Tiob, 24.192, 0.01);

    bool bGezeigt = false;
    m_antworten.m_entries.clear();
    Voreinstellungen(&CDlgVoreinstellung::m_pRSVariante, &bGezeigt);
    ASSERT_TRUE(bGezeigt) << "the detailed method is shipped";
    for (const auto& e : m_antworten.m_entries) ADD_FAILURE() << "asked: " << e.text;
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1) << "the project was not calculated again";
    EXPECT_NEAR(m_doc->SKopf.aErgebnisse.at(0)->Pz, -1.6143, 0.01);
    EXPECT_NEAR(m_doc->SKopf.aErgebnisse.at(0)->Tiob, 23.331, 0.01);
    ASSERT_TRUE(m_doc->CanUndo());

    QApplication::setActiveWindow(&Rahmen());
    m_view->setFocus();
    Verarbeite();
    brn::test::Taste(m_view, Qt::Key_Z, Qt::ControlModifier);
    Verarbeite();
    EXPECT_EQ(m_doc->Aufbau.Grunddaten.m_cwdTl.m_nStatus, WS_VORSCHLAG) << "the first input did not come back";
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0) << "the detailed method's result shows under the simple one";
    EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    QMenu* datei = Rahmen().Menu("&Datei");
    ASSERT_NE(datei, nullptr);
    Rahmen().AktualisiereMenu(datei);
    EXPECT_FALSE(brn::ui::Befehl(brn::ID_DRUCKEN_EXPORT)->isEnabled());
    ASSERT_EQ(m_antworten.m_entries.size(), 1u);
    EXPECT_NE(m_antworten.m_entries[0].text.find("Das Ergebnis, das der Schritt zum Projekt \"Luft-Abgas-konzentrisch.bn1\" "
                                                 "zurückbringt,"),
              std::string::npos)
        << m_antworten.m_entries[0].text;

    const std::filesystem::path gespeichert = m_tmp.Path() / "undone.bn1";
    ASSERT_TRUE(m_doc->OnSaveDocument(gespeichert));
    CBrantelDoc gelesen;
    brn::CHeadlessView ohneAnsicht;
    gelesen.SetView(&ohneAnsicht);
    ASSERT_TRUE(gelesen.OnOpenDocument(gespeichert));
    EXPECT_EQ(gelesen.ErgebnisGueltig, 0) << "the file holds a result the settings in force do not give";
}

// With the simple ring-gap method chosen in the presets before, the shipped air-flue sample opens
// without its stored result of the detailed method, saying why; calculated, it gives P_Z −1.6143 Pa
// and T_iob 23.331 °C (Luft-Abgas-konzentrisch.rechnung.md, "The simple method").
TEST_F(VoreinstellungBehaelt, TheShippedSampleOpenedUnderTheOtherRingGapMethodShowsNoStaleResult)
{
    Voreinstellungen(&CDlgVoreinstellung::m_pRSVariante);
    ASSERT_EQ(brn::AppIni().GetInt("Global", "RSVariante", -1), 0);
    m_antworten.m_entries.clear();
    OeffneBeispiel("Luft-Abgas-konzentrisch.bn1");
    if (HasFatalFailure()) return;
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    ASSERT_EQ(m_antworten.m_entries.size(), 1u);
    EXPECT_NE(m_antworten.m_entries[0].text.find("\"Luft-Abgas-konzentrisch.bn1\""), std::string::npos)
        << m_antworten.m_entries[0].text;
    EXPECT_NEAR(Rechne(), -1.6143, 0.01);
    EXPECT_NEAR(m_doc->SKopf.aErgebnisse.at(0)->Tiob, 23.331, 0.01);
}

// "Ja" does what the question says. The air-flue sample with its outside air typed as 10 °C and
// S_E as 1.3, the ring-gap box unticked: the question names the setting that was changed and the
// two values that go back, S_E to the 1.2 the input check gives this room-sealed system with a fan
// (never to a 1.5 the check would take back). Agreed: the base data hold 15 °C and 1.2, and the run
// with them is the sample's own under the simple method, P_Z −1.6143 Pa
// (Luft-Abgas-konzentrisch.rechnung.md). The next change of the presets asks nothing.
TEST_F(VoreinstellungBehaelt, JaResetsWhatTheQuestionNamesAndTheQuestionDoesNotComeBack)
{
    m_antworten.m_nAntwort = brn::IDYES;
    OeffneBeispiel("Luft-Abgas-konzentrisch.bn1");
    if (HasFatalFailure()) return;
    CGrunddaten& gd = m_doc->Aufbau.Grunddaten;
    gd.m_cwdTl.m_dW = 10.0;
    gd.m_cwdSE.m_dW = 1.3;
    for (CWDouble* w : {&gd.m_cwdTl, &gd.m_cwdSE}) w->m_nStatus = WS_EINGABE;
    m_doc->SetModifiedFlag(true);

    Voreinstellungen(&CDlgVoreinstellung::m_pRSVariante);
    ASSERT_EQ(m_antworten.m_entries.size(), 1u);
    const std::string frage = m_antworten.m_entries[0].text;
    EXPECT_NE(frage.find("Berechnung Temperaturübergänge Ringspalt nach EN13384-2: ein → aus"), std::string::npos)
        << frage;
    EXPECT_NE(frage.find("Außenlufttemperatur: 10 °C → 15 °C"), std::string::npos) << frage;
    EXPECT_NE(frage.find("Strömungstechnische Sicherheitszahl: 1.3 → 1.2"), std::string::npos) << frage;
    EXPECT_EQ(frage.find("→ 1.5"), std::string::npos) << frage;

    EXPECT_DOUBLE_EQ(gd.m_cwdTl.m_dW, 15.0);
    EXPECT_DOUBLE_EQ(gd.m_cwdSE.m_dW, 1.2);
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1) << "the project was not calculated again";
    EXPECT_NEAR(m_doc->SKopf.aErgebnisse.at(0)->Pz, -1.6143, 0.01);

    // Ticked again: nothing left to reset, so no question; the detailed method's P_Z −1.4128 Pa.
    m_antworten.m_entries.clear();
    Voreinstellungen(&CDlgVoreinstellung::m_pRSVariante);
    for (const auto& e : m_antworten.m_entries) ADD_FAILURE() << "asked again: " << e.text;
    EXPECT_DOUBLE_EQ(gd.m_cwdSE.m_dW, 1.2);
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_NEAR(m_doc->SKopf.aErgebnisse.at(0)->Pz, -1.4128, 0.01);
}

// Two programs share the settings file. Here the air-flue sample and a copy of it, both calculated
// with the ring gap's detailed method (P_Z -1.4128 Pa, T_iob 24.192 degC,
// Luft-Abgas-konzentrisch.rechnung.md). The other program unticks the ring-gap box, which writes
// "RSVariante" 0 into the file. This program's presets dialog then shows the box unticked, and its
// run gives what that shows: the simple method's P_Z -1.6143 Pa and T_iob 23.331 degC (ibid., "The
// simple method"). Both open projects' results, which the new settings do not give, are voided
// with a message that names the project and says that another program changed the settings.
TEST_F(VoreinstellungBehaelt, ASettingAnotherProgramChangedIsWhatTheDialogShowsAndTheRunsUse)
{
    m_antworten.m_nAntwort = brn::IDYES;
    OeffneBeispiel("Luft-Abgas-konzentrisch.bn1");
    if (HasFatalFailure()) return;
    CBrantelDoc* erster = m_doc;
    EXPECT_NEAR(Rechne(), -1.4128, 0.01);
    const std::filesystem::path zweite = m_tmp.Path() / "Zweite.bn1";
    std::filesystem::copy_file(std::filesystem::path(BRN_EXAMPLES) / "Luft-Abgas-konzentrisch.bn1", zweite);
    Oeffne(zweite);
    if (HasFatalFailure()) return;
    ASSERT_NE(m_doc, erster);
    EXPECT_NEAR(Rechne(), -1.4128, 0.01);
    m_antworten.m_entries.clear();

    // The other program's dialog writes the file; this one's state knows nothing of it.
    brn::CProfile andere(brn::AppIni().Path());
    ASSERT_TRUE(andere.WriteInt("Global", "RSVariante", 0));

    bool bGezeigt = true;
    auto fertig = brn::test::BeantworteNaechstenDialog([&bGezeigt](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgVoreinstellung*>(modal);
        ASSERT_NE(dlg, nullptr);
        bGezeigt = dlg->m_pRSVariante->isChecked();
        dlg->reject();
    });
    Befehl(brn::ID_VOREINSTELLUNGEN);
    Verarbeite();
    ASSERT_TRUE(*fertig);
    EXPECT_FALSE(bGezeigt) << "the dialog does not show the file's setting";
    EXPECT_EQ(erster->ErgebnisGueltig, 0) << "a result of the old setting still shows as valid";
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    ASSERT_EQ(m_antworten.m_entries.size(), 2u);
    for (const auto& [text, name] : {std::pair{m_antworten.m_entries[0].text, "Luft-Abgas-konzentrisch.bn1"},
                                     std::pair{m_antworten.m_entries[1].text, "Zweite.bn1"}}) {
        EXPECT_NE(text.find("von einem anderen Programm geändert"), std::string::npos) << text;
        EXPECT_NE(text.find(name), std::string::npos) << text;
    }

    EXPECT_NEAR(Rechne(), -1.6143, 0.01) << "the run did not use the setting the dialog shows";
    EXPECT_NEAR(m_doc->SKopf.aErgebnisse.at(0)->Tiob, 23.331, 0.01);
}
