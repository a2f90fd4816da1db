// Measures taken on the wood-stove sample through the document: what a measure fills in is the
// program's proposal (shown with "*") within its field's range, and what the planner typed stays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BeispielDokumentTest.h"
#include "calculation/COpti_E.h"
#include "elements/heatgen/CAufRaum.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/Hilfsfunktionen.h"

namespace {

class MassnahmenVorschlag : public BeispielDokumentTest {
protected:
    // The catalogue's "Lösung" with one measure chosen.
    void Nimm(int nMassnahme)
    {
        m_doc->OptiE = std::make_unique<COpti_E>();
        m_doc->OptiE->SetDokument(m_doc.get());
        COpti_E wahl = *m_doc->OptiE;
        wahl.Flag(nMassnahme) = COpti::kGewaehlt;
        m_doc->UebernehmeMassnahmen(wahl);
    }
    static void PruefeVorschlag(const CWDouble& w, double dErwartet)
    {
        EXPECT_NEAR(w.m_dW, dErwartet, 1e-12);
        EXPECT_EQ(w.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(w.GetText().back(), '*') << w.GetText();
        if (w.m_dMax > w.m_dMin) {
            EXPECT_GE(w.m_dW, w.m_dMin);
            EXPECT_LE(w.m_dW, w.m_dMax);
        }
    }
};

// The combustion-air line for the stove's 0.009 kg/s: air 0.9 · 0.009 = 0.0081 kg/s,
// A = 0.24 · 0.0081^0.7 = 0.24 · 0.034351 = 0.0082442 m², D = √(4 A / π) = 0.10245 m, to the
// centimetre 0.10 m; the line's presets 1 m, r = 1 mm, 15 °C. Where the room already has a line
// whose diameter and roughness the planner typed (0.12 m, 2 mm), those stay as typed; the rest is
// proposed.
TEST_F(MassnahmenVorschlag, TheCombustionAirLineIsProposedAroundWhatThePlannerTyped)
{
    ASSERT_NE(m_doc->AufRaum.Art.m_sW, CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG);
    {
        SCOPED_TRACE("neue Leitung");
        Nimm(COpti_E::ZULUFT_);
        const CVerbLuft& l = m_doc->AufRaum.VerbLuft;
        ASSERT_EQ(m_doc->AufRaum.Art.m_sW, CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG);
        EXPECT_EQ(l.Form.m_sW, QUERSCHNITT_RUND);
        PruefeVorschlag(l.Durchmesser, 0.10);
        PruefeVorschlag(l.Rauhigkeit, 0.001);
        PruefeVorschlag(l.Laenge, 1.0);
        PruefeVorschlag(l.Zulufttemperatur, 15.0);
    }
    {
        SCOPED_TRACE("getippte Leitung");
        CVerbLuft& l = m_doc->AufRaum.VerbLuft;
        l.Durchmesser.m_dW = 0.12;
        l.Durchmesser.m_nStatus = WS_EINGABE;
        l.Rauhigkeit.m_dW = 0.002;
        l.Rauhigkeit.m_nStatus = WS_EINGABE;
        l.Laenge.m_dW = 3.0;
        l.CalcQuerschnitt();
        Nimm(COpti_E::ZULUFT_);
        EXPECT_EQ(l.Durchmesser.m_dW, 0.12);
        EXPECT_EQ(l.Durchmesser.m_nStatus, WS_EINGABE);
        EXPECT_EQ(l.Rauhigkeit.m_dW, 0.002);
        EXPECT_EQ(l.Rauhigkeit.m_nStatus, WS_EINGABE);
        PruefeVorschlag(l.Laenge, 1.0);
    }
}

// The connecting piece's insulation: in a shaft the gap (D_Schacht − D_a) / 2 filled as a
// proposal, a typed thickness kept; a single wall gains a 0.03 m insulating layer as a proposal
// beside the pipe layer the planner typed.
TEST_F(MassnahmenVorschlag, TheConnectingPiecesInsulationIsAProposalBesideWhatThePlannerTyped)
{
    ASSERT_FALSE(m_doc->VerbListe.empty());
    CVerb& v = *m_doc->VerbListe.front();
    ASSERT_EQ(v.m_nArt, CRohr::ART_OHNE_SCHACHT);
    const SCHICHT rohr = v.m_Wdw.m_aSchicht[0];
    ASSERT_EQ(rohr.m_cwdDicke.m_nStatus, WS_EINGABE);
    ASSERT_DOUBLE_EQ(rohr.m_cwdDicke.m_dW, 0.001);
    Nimm(COpti_E::VERBISO_);
    EXPECT_EQ(v.m_Wdw.m_aSchicht[0].m_cwdDicke.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(v.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, 0.001);
    EXPECT_EQ(v.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, rohr.m_cwstrName.m_cs);
    PruefeVorschlag(v.m_Wdw.m_aSchicht[1].m_cwdDicke, 0.03);
}

// The connecting piece as a liner of D 0.14 m with a 1 mm wall in a round shaft of 0.204 m: the
// gap (0.204 − 0.14 − 2 · 0.001) / 2 = 0.031 m is filled with insulation as a proposal; a
// thickness the planner typed (0.02 m) stays.
TEST_F(MassnahmenVorschlag, TheInsulationOfAPieceInAShaftFillsTheGapUnlessTyped)
{
    ASSERT_FALSE(m_doc->VerbListe.empty());
    CVerb& v = *m_doc->VerbListe.front();
    ASSERT_DOUBLE_EQ(v.m_cwdDh.m_dW, 0.14);
    ASSERT_EQ(v.m_cwsQForm.m_sW, QUERSCHNITT_RUND);
    v.m_nArt = CRohr::ART_SCHACHT;
    v.m_cwsQFormSchacht.m_sW = QUERSCHNITT_RUND;
    v.m_cwdDhSchacht.m_dW = 0.204;
    v.m_cwdWandInnenrohr.m_dW = 0.001;
    const struct {
        const char* name;
        short nStatus;
        double dVorher, dNachher;  // m
    } faelle[] = {{"vorgeschlagen", WS_VORSCHLAG, 0.0, 0.031}, {"getippt", WS_EINGABE, 0.02, 0.02}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        v.m_cwdDaemmDicke.m_dW = f.dVorher;
        v.m_cwdDaemmDicke.m_nStatus = f.nStatus;
        Nimm(COpti_E::VERBISO_);
        if (f.nStatus == WS_EINGABE) {
            EXPECT_EQ(v.m_cwdDaemmDicke.m_dW, f.dNachher);
            EXPECT_EQ(v.m_cwdDaemmDicke.m_nStatus, WS_EINGABE);
        } else {
            PruefeVorschlag(v.m_cwdDaemmDicke, f.dNachher);
        }
    }
}

// The chimney in a shaft, not ventilated: D_Schacht 0.25 m round, liner D 0.14 m with a 1 mm wall,
// gap (0.25 − 0.14 − 2 · 0.001) / 2 = 0.054 m ≥ 0.03 m, so the insulating measure puts in 0.03 m
// of insulation as a proposal; a thickness the planner typed (0.02 m) stays.
TEST_F(MassnahmenVorschlag, TheChimneysInsulationInAShaftIsAProposalUnlessTyped)
{
    ASSERT_FALSE(m_doc->SchornListe.empty());
    m_doc->Aufbau.AnordnungCode.m_sW = 0x10000110;
    CSchorn& s = *m_doc->SchornListe.front();
    ASSERT_DOUBLE_EQ(s.m_cwdDh.m_dW, 0.14);
    ASSERT_EQ(s.m_cwsQForm.m_sW, QUERSCHNITT_RUND);
    s.m_nArt = CRohr::ART_SCHACHT;
    s.m_cwsQFormSchacht.m_sW = QUERSCHNITT_RUND;
    s.m_cwdDhSchacht.m_dW = 0.25;
    s.m_cwdWandInnenrohr.m_dW = 0.001;
    ASSERT_NEAR(s.CalcSpaltweite(), 0.054, 1e-12);
    const struct {
        const char* name;
        short nStatus;
        double dVorher, dNachher;  // m
    } faelle[] = {{"vorgeschlagen", WS_VORSCHLAG, 0.0, 0.03}, {"getippt", WS_EINGABE, 0.02, 0.02}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        s.m_cwdDaemmDicke.m_dW = f.dVorher;
        s.m_cwdDaemmDicke.m_nStatus = f.nStatus;
        Nimm(COpti_E::BAUWECH_);
        if (f.nStatus == WS_EINGABE) {
            EXPECT_EQ(s.m_cwdDaemmDicke.m_dW, f.dNachher);
            EXPECT_EQ(s.m_cwdDaemmDicke.m_nStatus, WS_EINGABE);
        } else {
            PruefeVorschlag(s.m_cwdDaemmDicke, f.dNachher);
        }
    }
}

// The inlet measure splits the connecting piece: the new transition piece takes 0.3 m (or half
// of a piece shorter than 0.6 m) and the chimney's diameter, both as proposals, and its area and
// perimeter follow from that diameter, π d² / 4 and π d.
TEST_F(MassnahmenVorschlag, TheTransitionPieceIsAProposal)
{
    ASSERT_EQ(m_doc->Aufbau.AbsVerb.m_sW, 0);
    const double L = m_doc->VerbListe.front()->m_cwdL.m_dW;
    const double d = m_doc->SchornListe.front()->m_cwdDh.m_dW;
    Nimm(COpti_E::EINTRITT_);
    ASSERT_EQ(m_doc->Aufbau.AbsVerb.m_sW, 1);
    ASSERT_EQ(m_doc->VerbListe.size(), 2u);
    const CVerb& neu = *m_doc->VerbListe[1];
    PruefeVorschlag(neu.m_cwdL, L >= 0.6 ? 0.3 : L / 2.0);
    PruefeVorschlag(neu.m_cwdDh, d);
    EXPECT_NEAR(neu.m_cwdA.m_dW, 3.141592653589793 * d * d / 4.0, 1e-9);
    EXPECT_EQ(neu.m_cwdA.m_nStatus, WS_VORSCHLAG);
    EXPECT_NEAR(neu.m_cwdU.m_dW, 3.141592653589793 * d, 1e-9);
    EXPECT_EQ(neu.m_cwdU.m_nStatus, WS_VORSCHLAG);
}

}  // namespace
