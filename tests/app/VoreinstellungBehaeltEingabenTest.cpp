// "Allgemeine Voreinstellungen…" of the main window over a project whose input the restrictive
// mode would reset: OK with nothing changed leaves the project as it is; with a changed setting the
// planner is shown which entered values go back to their presets and may keep them; agreed, a
// connecting piece in two sections becomes one of the same length and height, and the run
// calculates the project as it was entered.
#include <gtest/gtest.h>

#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include "app/CDlgVoreinstellung.h"
#include "app/MasterProgrammTest.h"
#include "calculation/CErgebnis_MF.h"
#include "resources/CommandIds.h"
#include "support/AntwortMeldungen.h"

namespace {

class VoreinstellungBehaelt : public brn::test::MasterProgrammTest {
protected:
    void VorDemStart() override
    {
        MasterProgrammTest::VorDemStart();
        brn::ProgramState().m_messages = &m_antworten;
    }
    // The presets from the menu; "Strömungssicherung berücksichtigen" clicked when bUmschalten,
    // then "Weiter".
    void Voreinstellungen(bool bUmschalten)
    {
        auto fertig = brn::test::BeantworteNaechstenDialog([bUmschalten](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgVoreinstellung*>(modal);
            ASSERT_NE(dlg, nullptr);
            if (bUmschalten) QTest::mouseClick(dlg->m_pStroemSicherung, Qt::LeftButton);
            QTest::mouseClick(brn::test::Control<QPushButton>(dlg, brn::IDC_OK), Qt::LeftButton);
        });
        Befehl(brn::ID_VOREINSTELLUNGEN);
        Verarbeite();
        ASSERT_TRUE(*fertig);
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
