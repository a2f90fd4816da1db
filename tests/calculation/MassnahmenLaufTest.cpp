// The calculation runs and the measures objects: the fan measure switches the fan on for one
// run, and each run ends the measures' choices; "&Lösung" applies the choice or says why not.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BeispielAnlagen.h"
#include "EinzelbelegungUmgebung.h"
#include "MehrfachUmgebung.h"
#include "calculation/COpti_E.h"
#include "calculation/COpti_M.h"
#include "platform/StringTable.h"

namespace {

constexpr int kBefehlSaugerDialog = 41033;
constexpr int kBerechnungNachSauger = 40005;

class MassnahmenLaufEF : public SkriptTest {};

class MassnahmenLaufMF : public MehrfachTest {
protected:
    void SetUp() override
    {
        MehrfachTest::SetUp();
        Baue({1, 2});
        Skript();
    }
};

}  // namespace

TEST_F(MassnahmenLaufEF, ChosenFanMeasureRunsWithTheFanAndTheChoicesEndWithTheRun)
{
    for (const int nSauger : {COpti::kGewaehlt, COpti::kAngeboten}) {
        SCOPED_TRACE(nSauger);
        m_doc->Sauger = CSauger();
        m_doc->OptiE = std::make_unique<COpti_E>();
        m_doc->OptiE->Flag(COpti_E::SAUGER_) = nSauger;
        m_doc->OptiE->Flag(COpti_E::KOND_) = COpti::kGewaehlt;
        CBrantelDoc::Folgebefehle folge;
        m_doc->BerechnungEF(folge);
        const bool bSauger = nSauger == COpti::kGewaehlt;
        EXPECT_EQ(m_doc->Sauger.bDeaktiviert, bSauger ? 0 : 1);
        EXPECT_EQ(m_doc->WaermeListe[0]->MitSauger, bSauger ? 1 : 0);
        EXPECT_EQ(folge.Enthaelt(kBefehlSaugerDialog), bSauger);
        ASSERT_TRUE(m_doc->OptiE);
        EXPECT_EQ(*m_doc->OptiE, COpti_E());
    }
}

TEST_F(MassnahmenLaufMF, FanMeasureOfEitherPageRunsWithTheFanAndTheRunDropsTheObject)
{
    struct Fall {
        int nDruck, nGeschwindigkeit;
        bool bSauger;
    };
    const Fall faelle[] = {
        {COpti::kGewaehlt, COpti::kNichtAnwendbar, true},
        {COpti::kNichtAnwendbar, COpti::kGewaehlt, true},
        {COpti::kAngeboten, COpti::kAngeboten, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nDruck);
        SCOPED_TRACE(f.nGeschwindigkeit);
        m_doc->Sauger = CSauger();
        m_doc->OptiM = std::make_unique<COpti_M>(m_doc->Aufbau);
        m_doc->OptiM->Allgemein(COpti_M::SAUGER_P) = f.nDruck;
        m_doc->OptiM->Geschwindigkeit(COpti_M::SAUGER_W) = f.nGeschwindigkeit;
        CBrantelDoc::Folgebefehle folge;
        m_doc->BerechnungMF(folge);
        EXPECT_EQ(m_doc->Sauger.bDeaktiviert, f.bSauger ? 0 : 1);
        for (const auto& w : m_doc->WaermeListe) EXPECT_EQ(w->MitSauger, f.bSauger ? 1 : 0);
        EXPECT_EQ(folge.Enthaelt(kBefehlSaugerDialog), f.bSauger);
        EXPECT_FALSE(m_doc->OptiM);
    }
}

// The measures object goes with the run, the fan taken over on its page stays: taking it over asks
// for a run with it, and each later run works with it (its page does not come up again: the fan is
// part of the system), until "Deaktivieren" takes it out.
TEST_F(MassnahmenLaufMF, AFanTakenOverStaysThroughLaterRunsUntilItsPageSwitchesItOff)
{
    m_doc->Sauger = CSauger();
    m_doc->OptiM = std::make_unique<COpti_M>(m_doc->Aufbau);
    m_doc->OptiM->Allgemein(COpti_M::SAUGER_P) = COpti::kGewaehlt;
    CBrantelDoc::Folgebefehle folge;
    m_doc->BerechnungMF(folge);
    ASSERT_TRUE(folge.Enthaelt(kBefehlSaugerDialog));

    CSauger seite = m_doc->Sauger;
    seite.m_nStatus = CISCBase::STATUS_GUELTIG;
    EXPECT_TRUE(m_doc->UebernehmeSauger(seite, 1).Enthaelt(kBerechnungNachSauger));
    for (int nLauf = 0; nLauf < 2; ++nLauf) {
        SCOPED_TRACE(nLauf);
        ASSERT_FALSE(m_doc->OptiM);
        CBrantelDoc::Folgebefehle weiter;
        m_doc->BerechnungMF(weiter);
        EXPECT_EQ(m_doc->Sauger.bDeaktiviert, 0);
        EXPECT_EQ(m_doc->Sauger.m_nStatus, CISCBase::STATUS_GUELTIG);
        for (const auto& w : m_doc->WaermeListe) EXPECT_EQ(w->MitSauger, 1);
        EXPECT_FALSE(weiter.Enthaelt(kBefehlSaugerDialog));
    }

    seite = m_doc->Sauger;
    seite.bDeaktiviert = 1;
    const CBrantelDoc::Folgebefehle aus = m_doc->UebernehmeSauger(seite, 1);
    EXPECT_TRUE(aus.Enthaelt(kBerechnungNachSauger));
    CBrantelDoc::Folgebefehle ohne;
    m_doc->BerechnungMF(ohne);
    EXPECT_EQ(m_doc->Sauger.bDeaktiviert, 1);
    for (const auto& w : m_doc->WaermeListe) EXPECT_EQ(w->MitSauger, 0);
    EXPECT_FALSE(ohne.Enthaelt(kBefehlSaugerDialog));
}

// ---- "&Lösung": the chosen measures act, or a message says why they cannot ----

namespace {

constexpr int kBerechnung = 40005;
constexpr int kKeineMassnahme = 10960, kNichtsGewaehlt = 10961, kOhneWirkung = 10962, kTeilsOhneWirkung = 10963;

// The wood-stove sample's system (brick chimney D 0.14 m with its wall given as 1/Λ = 0.18 m²K/W),
// here 15 m high: the flue gas cools so far that the inner wall at the outlet stays below the
// limit temperature. The temperature condition fails and its measures are offered.
class MassnahmenUebernahme : public EinzelbelegungTest {
protected:
    void Rechne(double dHoehe)
    {
        m_doc = std::make_unique<CBrantelDoc>();
        beispiel::HolzofenMauerwerk(*m_doc);
        for (auto& s : m_doc->SchornListe) s->m_cwdL.m_dW = s->m_cwdH.m_dW = dHoehe;
        m_doc->OnBerechnung();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
        m_doc->GetErgebnisInfo([](int) { return std::optional<std::string>(); });
        ASSERT_TRUE(m_doc->OptiE);
        m_meldungen.m_entries.clear();
    }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> m;
        for (const auto& e : m_meldungen.m_entries) m.push_back(e.text);
        return m;
    }
};

}  // namespace

TEST_F(MassnahmenUebernahme, ChosenMeasuresActOrTheMessageSaysWhy)
{
    const std::string bauart = COpti_E::Eintraege()[COpti_E::BAUWECH_].pszText;
    struct Fall {
        const char* name;
        std::vector<int> gewaehlt;
        std::vector<int> befehle;  // empty: the document and its result stay as they were
        bool bGedaemmt;            // the connecting piece insulated afterwards
        std::string meldung;
    };
    const Fall faelle[] = {
        {"nothing chosen", {}, {}, false, brn::LoadString(kNichtsGewaehlt)},
        // The wall is entered by its resistance, not taken from the catalogue: there is no other
        // construction type to put in its place. The catalogue does not offer it; chosen all the
        // same (a choice made before), the message says why nothing changed.
        {"no effect", {COpti_E::BAUWECH_}, {}, false, brn::FormatString(kOhneWirkung, ("\n- " + bauart).c_str())},
        {"acts", {COpti_E::VERBISO_}, {kBerechnung}, true, ""},
        {"partly", {COpti_E::VERBISO_, COpti_E::BAUWECH_}, {kBerechnung}, true,
         brn::FormatString(kTeilsOhneWirkung, ("\n- " + bauart).c_str())},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Rechne(15.0);
        ASSERT_EQ(m_doc->SKopf.aErgebnisse.front()->IsErfuellt(CErgebnis::kTemperatur), 0);
        // Another construction type would change nothing here: it is not offered.
        ASSERT_NE(m_doc->OptiE->Flag(COpti_E::BAUWECH_), COpti::kAngeboten);
        ASSERT_EQ(m_doc->OptiE->Flag(COpti_E::VERBISO_), COpti::kAngeboten);
        // Wet operation is not for a wood stove.
        ASSERT_EQ(m_doc->OptiE->Flag(COpti_E::SCHORNFUA_), COpti::kNichtAnwendbar);
        const double dDaemmungVorher = m_doc->VerbListe.front()->m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW;
        const COpti_E angeboten = *m_doc->OptiE;
        const std::string vorher = m_doc->EingabeAbbild();
        COpti_E kopie = angeboten;
        for (int n : f.gewaehlt) kopie.Flag(n) = COpti::kGewaehlt;
        m_doc->SetModifiedFlag(false);

        const CBrantelDoc::Folgebefehle folge = m_doc->UebernehmeMassnahmen(kopie);
        EXPECT_EQ(folge.befehle, f.befehle);
        EXPECT_EQ(m_doc->IsModified(), !f.befehle.empty()) << "a measure that acts is an edit to save";
        EXPECT_EQ(Meldungen(), f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung});
        EXPECT_EQ(m_doc->Aufbau.Feucht.m_sW, 0);
        EXPECT_EQ(m_doc->VerbListe.front()->m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW != dDaemmungVorher, f.bGedaemmt);
        EXPECT_EQ(m_doc->ErgebnisGueltig, f.befehle.empty() ? 1 : 0);
        if (f.befehle.empty()) {
            EXPECT_EQ(m_doc->EingabeAbbild(), vorher);
            EXPECT_EQ(*m_doc->OptiE, angeboten) << "the catalogue offers the same again";
        }
    }
}

// A result that passes offers nothing: "&Lösung" says that no measure helps.
TEST_F(MassnahmenUebernahme, NothingOfferedSaysNoMeasureHelps)
{
    Rechne(7.0);
    ASSERT_EQ(*m_doc->OptiE, COpti_E());
    EXPECT_TRUE(m_doc->UebernehmeMassnahmen(COpti_E()).befehle.empty());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{brn::LoadString(kKeineMassnahme)});
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
}

// Multiple occupancy: nothing offered, nothing chosen and measures that leave the system as it was
// say so; one that changes it is applied and calculated.
TEST_F(MassnahmenLaufMF, SolutionActsOrSaysWhy)
{
    CBrantelDoc& doc = *m_doc;
    // Every connecting piece has its own group already, and rises steeply enough: the minimum
    // height changes nothing there.
    for (auto& v : doc.VerbListe) {
        v->m_nGruppe = 0;
        v->m_cwdL.m_dW = 1.0;
        v->m_cwdH.m_dW = 0.8;
    }
    for (auto& z : doc.Aufbau.GruppeVerb.Zellen()) z.m_sW = 0;
    doc.Aufbau.Feucht.m_sW = 0;
    const std::string hoehe = COpti_M::KatalogMatrix()[COpti_M::VHOEH_].pszText;
    struct Fall {
        const char* name;
        bool bAngebot;
        int nVhoeh;   // the cell of 1.1
        int nFeucht;  // wet operation on the temperature page
        std::vector<int> befehle;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"nothing offered", false, COpti::kNichtAnwendbar, COpti::kNichtAnwendbar, {}, brn::LoadString(10960)},
        {"nothing chosen", true, COpti::kAngeboten, COpti::kAngeboten, {}, brn::LoadString(10961)},
        {"no effect", true, COpti::kGewaehlt, COpti::kAngeboten, {}, brn::FormatString(10962, ("\n- " + hoehe).c_str())},
        {"acts", true, COpti::kAngeboten, COpti::kGewaehlt, {40005}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        doc.ErgebnisGueltig = 1;
        doc.OptiM = std::make_unique<COpti_M>(doc.Aufbau);
        doc.OptiM->SetDokument(&doc);
        if (f.bAngebot) {
            doc.OptiM->Zellen(COpti_M::VHOEH_).At(0, 0) = COpti::kAngeboten;
            doc.OptiM->Temperatur(COpti_M::SCHORNFUA_T) = COpti::kAngeboten;
        }
        const COpti_M angeboten = *doc.OptiM;
        COpti_M kopie = angeboten;
        kopie.Zellen(COpti_M::VHOEH_).At(0, 0) = f.nVhoeh;
        kopie.Temperatur(COpti_M::SCHORNFUA_T) = f.nFeucht;
        m_meldungen.m_entries.clear();
        doc.SetModifiedFlag(false);
        const CBrantelDoc::Folgebefehle folge = doc.UebernehmeMassnahmen(kopie);
        EXPECT_EQ(folge.befehle, f.befehle);
        EXPECT_EQ(doc.IsModified(), !f.befehle.empty()) << "a measure that acts is an edit to save";
        std::vector<std::string> meldungen;
        for (const auto& e : m_meldungen.m_entries) meldungen.push_back(e.text);
        EXPECT_EQ(meldungen, f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung});
        EXPECT_EQ(doc.ErgebnisGueltig, f.befehle.empty() ? 1 : 0);
        if (f.befehle.empty()) {
            EXPECT_EQ(*doc.OptiM, angeboten);
        }
        EXPECT_EQ(doc.Aufbau.Feucht.m_sW, f.befehle.empty() ? 0 : 1);
        for (const auto& v : doc.VerbListe) EXPECT_DOUBLE_EQ(v->m_cwdH.m_dW, 0.8);
    }
}
