#pragma once
// A multiple-occupancy system built by the structure builder over the default catalogue tables,
// with a scripted element in place of its chain: the iteration, the operating states and the run
// can then be driven with states chosen by hand.
#include <functional>
#include <memory>
#include <vector>

#include "EinzelbelegungUmgebung.h"
#include "RundAbschnitt.h"

// The scripted element of a EN 13384-2 pass: the traversal hands on the scripted state, the pressure
// pass answers whether the chain's balance is met.
class SkriptModulMF : public SkriptModul {
public:
    using Bilanz = std::function<bool(const Aufruf&)>;

    AbgasZustand* Druckbilanz(CRechenLauf&, const AbgasZustand*, int nLastfall, int nFall, int) override
    {
        const Aufruf a{nLastfall, nFall};
        m_bilanzen.push_back(a);
        m_bilanzZustand = AbgasZustand();
        m_bilanzZustand.bEnde = m_bilanz ? (m_bilanz(a) ? 1 : 0) : 1;
        return &m_bilanzZustand;
    }

    Bilanz m_bilanz;
    std::vector<Aufruf> m_bilanzen;
    AbgasZustand m_bilanzZustand;
};

class MehrfachTest : public EinzelbelegungTest {
protected:
    // Floors from the bottom with their heat generators; each heat generator gets the natural-gas
    // row, Qn and M as given in array order (top floor first, as the builder stores them).
    void Baue(std::vector<int> anzFst)
    {
        CBrantelDoc& doc = *m_doc;
        doc.Mehrfachbelegung = 1;
        CAufBauE& A = doc.Aufbau;
        A.Belegungen.m_sW = static_cast<short>(anzFst.size());
        for (std::size_t r = 0; r < anzFst.size(); ++r) A.AnzFst[r].m_sW = static_cast<short>(anzFst[r]);
        A.AbsSchorn.m_sW = 0;
        A.AnordnungCode.m_sW = 0x10000000;
        doc.CreateAufbauMF();
        for (auto& w : doc.WaermeListe) w->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(0));
    }

    // Two floors with one gas heat generator with fan each (20 kW, 0.01 kg/s, 9 % CO2, 120 °C, no
    // draught of its own at nominal load: curve -50 + 50 x² Pa, flue gas at T_W whatever the load) on
    // a spigot of dStutzen; connecting pieces L 1 m, H 0.5 m, chimney sections L = H = 3 m, round,
    // walls 26 mm with 1/Λ = dWdw, roughness 1 mm. Every page passed.
    void BaueZweiGeschosse(double dStutzen, double dVerb, double dSchorn, double dWdw)
    {
        Baue({1, 1});
        CBrantelDoc& doc = *m_doc;
        doc.SetView(&m_view);
        for (auto& pw : doc.WaermeListe) {
            CWaerme& w = *pw;
            w.Qn.m_dW = 20.0;
            w.M.m_dW = 0.01;
            w.M_EW.m_dW = 0.01;
            w.CO2.m_dW = 9.0;
            w.Tw.m_dW = 120.0;
            w.Pw.m_dW = 0.0;
            w.Dhw.m_dW = dStutzen;
            w.UpdateGeometrie();
            // Efficiency and air ratio within their ranges, as the page keeps them (the ratio its proposal).
            w.Eta.m_dW = 90.0;
            w.Beta.m_dW = w.CalcBeta();
            // Free curves left at zero would send the flue gas out at 0 °C with no draught of its own.
            w.Kennlinien.m_cwsArt.m_sW = 3;
            w.Kennlinien.SetVorgabe();
            w.Kennlinien.SetWert(CWRZKennlinie::G_TW_VL, w.Tw.m_dW);
            w.Kennlinien.SetWert(CWRZKennlinie::G_PW_VL, w.Pw.m_dW);
            w.m_nStatus = 1;
        }
        for (auto& v : doc.VerbListe) RunderAbschnitt(*v, dVerb, 1.0, 0.5, dWdw, 0.026, 0.001);
        for (auto& s : doc.SchornListe) RunderAbschnitt(*s, dSchorn, 3.0, 3.0, dWdw, 0.026, 0.001);
        doc.Aufbau.m_nStatus = 1;
        doc.Aufbau.Grunddaten.m_nStatus = 1;
        doc.AufRaum.m_nStatus = 1;
        for (auto& r : doc.AufRaumListe) r->m_nStatus = 1;
    }

    // The scripted element stands in for the chain: the traversal starts at it, the head's
    // pressure pass reaches it.
    void Skript()
    {
        CBrantelDoc& doc = *m_doc;
        doc.RootModul = &m_mf;
        doc.SKopf.m_pZweig = &m_mf;
        doc.SKopf.m_pVorgaenger = nullptr;
        doc.SKopf.pErgebnisMF = std::make_unique<CErgebnis_MF>();
        m_lauf.m_nSchritt = -1;
    }

    // Every cell of the matrix at v.
    static void Setze(CAufBauE::Matrix& m, int v)
    {
        for (auto& c : m.Zellen()) c.m_sW = static_cast<short>(v);
    }
    static void SetzeZelle(CAufBauE::Matrix& m, int nBelegung, int nPosition, int v)
    {
        m.Zelle(nBelegung - 1, nPosition - 1).m_sW = static_cast<short>(v);
    }

    // The states the script saw: (load code, case) of each traversal, consecutive repeats folded.
    std::vector<std::pair<int, int>> Folge() const
    {
        std::vector<std::pair<int, int>> f;
        for (const auto& a : m_mf.m_aufrufe)
            if (f.empty() || f.back() != std::pair{a.nLastfall, a.nFall}) f.emplace_back(a.nLastfall, a.nFall);
        return f;
    }

    CRechenLauf m_lauf;
    SkriptModulMF m_mf;
};
