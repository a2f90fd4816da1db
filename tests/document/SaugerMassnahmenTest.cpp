// The measures behind a fan in multiple occupancy, on the five-floor sample: a limit of the
// under-pressure that fails offers what can mend it, a fan whose type was cleared can be chosen
// again, the cross-section search behind a fan starts at the system's own section, and a need no
// fan of the catalogue reaches is not counted in the cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BeispielDokumentTest.h"
#include "calculation/BeispielAnlagen.h"
#include "calculation/COpti_M.h"
#include "elements/sections/CSchorn.h"
#include "kernel/Hilfsfunktionen.h"

namespace fs = std::filesystem;

namespace {

class SaugerMassnahmen : public BeispielDokumentTest {
protected:
    std::string Beispiel() const override { return "Mehrfach-5-Geschosse.bn3"; }
    // Every chimney section round with that inner diameter, m.
    void Querschnitt(double d)
    {
        for (auto& s : m_doc->SchornListe) {
            double A = 0.0, U = 0.0, Dh = 0.0, Ua = 0.0, Dha = 0.0;
            fnQuerschnitt(d, 0.0, 0.0, s->m_cwdWangendicke.m_dW, 0, &A, &U, &Dh, &Ua, &Dha);
            s->m_cwsQForm.m_sW = 0;
            s->m_cwdDh.m_dW = d;
            s->m_cwdA.m_dW = A;
            s->m_cwdU.m_dW = U;
            s->m_cwdUa.m_dW = Ua;
            s->m_cwdDha.m_dW = Dha;
            s->UpdateSchacht();
        }
        m_doc->SetModifiedFlag(true);
    }
    void Grenze(double dPa)
    {
        for (auto& w : m_doc->WaermeListe) {
            w->MitPfMax.m_sW = 1;
            w->PfMax.m_dW = w->PfMax_TL.m_dW = dPa;
        }
        m_doc->SetModifiedFlag(true);
    }
    void Rechne()
    {
        m_doc->SetModifiedFlag(true);
        m_doc->OnBerechnung();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    }
    COpti_M Massnahmen()
    {
        COpti_M m(m_doc->Aufbau);
        m.PruefeMassnahmen(*m_doc);
        return m;
    }
};

// At Ø 0.11 with every limit 65 Pa and the AV 150 taken over, the pressure cells hold and the limit
// fails: the pressure page offers the cross-section search. Its start list recommends the first
// standard section not smaller than the system's own 0.11 m, the 0.113, where the search without a
// fan would start from what the flue gas asks for (0.200).
TEST_F(SaugerMassnahmen, AFailingLimitBehindAFanOffersTheSearchFromTheOwnSection)
{
    fs::copy_file(fs::path(BRN_EXAMPLES).parent_path() / "INNENTAB.INI", m_ordner / "INNENTAB.INI");
    Querschnitt(0.11);
    Grenze(65.0);
    Rechne();
    ASSERT_EQ(beispiel::KatalogSaugerUebernommen(*m_doc, "AV 150"), "Muster Abgasventilator (AV 150)");
    Rechne();
    ASSERT_TRUE(m_doc->Sauger.HatKennlinie());
    const CErgebnis_MF& mf = *m_doc->SKopf.pErgebnisMF;
    EXPECT_EQ(mf.IsErfuellt(CErgebnis_MF::kMaxUnterdruckVolllast, m_doc->Aufbau), 0) << "the limit fails";
    const COpti_M m = Massnahmen();
    EXPECT_EQ(m.Allgemein(COpti_M::OPTIM_P), COpti::kAngeboten);
    EXPECT_NE(m.Allgemein(COpti_M::SAUGER_P), COpti::kAngeboten) << "the fan has its curve";

    std::vector<std::string> eintraege;
    int nEmpfohlen = -1;
    m_doc->StartQuerschnittDialog = [&](const CBrantelDoc::StartQuerschnittWahl& w) {
        eintraege = w.eintraege;
        nEmpfohlen = w.nEmpfohlen;
        return -1;  // cancelled: the system stays as it is
    };
    m_doc->OnQuerschnittOptimieren();
    ASSERT_GE(nEmpfohlen, 0);
    ASSERT_LT(static_cast<std::size_t>(nEmpfohlen), eintraege.size());
    EXPECT_EQ(eintraege[static_cast<std::size_t>(nEmpfohlen)].substr(0, 5), "0.113");
    EXPECT_DOUBLE_EQ(m_doc->SchornListe.front()->m_cwdDh.m_dW, 0.11);
}

// The AV 150's type cleared by hand and taken over: no fan with a curve is left, so the pressure
// page offers the fan measure again; chosen, its run brings the fan page up.
TEST_F(SaugerMassnahmen, AFanWhoseTypeWasClearedIsOfferedAgain)
{
    Querschnitt(0.11);
    Grenze(65.0);
    Rechne();
    ASSERT_FALSE(beispiel::KatalogSaugerUebernommen(*m_doc, "AV 150").empty());
    Rechne();
    CSauger f(m_doc->Sauger);
    f.bTypListe = 0;
    f.csTyp.m_cs.clear();
    m_doc->UebernehmeSauger(f, 1);
    Rechne();
    ASSERT_FALSE(m_doc->Sauger.HatKennlinie());
    EXPECT_EQ(m_doc->GetWert(DwNachweisMF).Int(), 0);
    COpti_M m = Massnahmen();
    ASSERT_EQ(m.Allgemein(COpti_M::SAUGER_P), COpti::kAngeboten);

    m.Allgemein(COpti_M::SAUGER_P) = COpti::kGewaehlt;
    m_doc->OptiM = std::make_unique<COpti_M>(m);
    m_doc->SetModifiedFlag(true);
    const CBrantelDoc::Folgebefehle folge = m_doc->OnBerechnung();
    EXPECT_TRUE(folge.Enthaelt(brn::ID_RAUCHSAUGER))
        << "the fan page comes up";
}

// At Ø 0.06 the five floors ask more of a fan than any of the catalogue delivers: the page's
// requirement is out of the typed range, yet it is the run's own proposal and no check refuses it;
// no share is counted for it, so the cells are judged as the system leaves them (every floor short
// of its draught), and the proof fails.
TEST_F(SaugerMassnahmen, ANeedNoCatalogueFanReachesIsNotCountedInTheCells)
{
    Querschnitt(0.06);
    Rechne();
    COpti_M m = Massnahmen();
    ASSERT_EQ(m.Allgemein(COpti_M::SAUGER_P), COpti::kAngeboten);
    m.Allgemein(COpti_M::SAUGER_P) = COpti::kGewaehlt;
    m_doc->OptiM = std::make_unique<COpti_M>(m);
    Rechne();
    const CErgebnis_MF& mf = *m_doc->SKopf.pErgebnisMF;
    ASSERT_EQ(mf.Sauger.Aktiv, 1);
    EXPECT_EQ(mf.Sauger.Gewaehlt, 0);
    EXPECT_GT(mf.Sauger.Bedarf, 1000.0);
    EXPECT_EQ(mf.Sauger.KeinPassender, 1);
    EXPECT_EQ(mf.Sauger.Anteil, 0.0);
    const CErgebnis_MF::Matrix& alle = mf.GetMatrix(CErgebnis_MF::kAlleVolllast);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        ASSERT_TRUE(alle.Gueltig(r, 0));
        EXPECT_EQ(alle.At(r, 0).SaugerAnteil, 0.0);
    }
    EXPECT_EQ(m_doc->GetWert(DwNachweisMF).Int(), 0);

    CSauger s;
    m_doc->SaugerAmBetriebspunkt(s);
    EXPECT_EQ(s.cwdZugbedarf.m_nStatus, WS_VORSCHLAG);
    std::vector<int> fehler;
    EXPECT_EQ(s.CheckWerte(nullptr, &fehler), 0) << "the page takes its own proposal";
}

}  // namespace
