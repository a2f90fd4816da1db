// The single-occupancy driver: one core step, or during a cross-section optimisation one per
// candidate of the chimney system's dimension table.
#include <cstdint>
#include <vector>

#include "calculation/COpti_E.h"
#include "document/CBrantelDoc.h"
#include "kernel/CRechenLauf.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int kMeldungKeineQuerschnitte = 10376;
constexpr int kMeldungPasstNicht = 10964;  // the first candidate does not fit the shaft
constexpr int kBefehlSaugerDialog = 41033;

// One cross-section: shape code and the three dimensions (m).
struct Querschnitt {
    int nForm = 0;
    double d = 0.0, a = 0.0, b = 0.0;
};

Querschnitt QuerschnittVon(const CRohr& r)
{
    return {r.m_cwsQForm.m_sW, r.m_cwdDh.m_dW, r.m_cwdWeite1.m_dW, r.m_cwdWeite2.m_dW};
}

// Gives the section the cross-section and recomputes its geometry; answers whether it fits its shaft.
bool SetzeQuerschnitt(CRohr& r, const Querschnitt& q)
{
    r.m_cwsQForm.m_sW = q.nForm;
    r.m_cwdWeite1.m_dW = q.a;
    r.m_cwdWeite2.m_dW = q.b;
    double A = 0.0, U = 0.0, Dh = 0.0, Ua = 0.0, Dha = 0.0;
    fnQuerschnitt(q.d, q.a, q.b, r.m_cwdWangendicke.m_dW, q.nForm, &A, &U, &Dh, &Ua, &Dha);
    r.m_cwdA.m_dW = A;
    r.m_cwdU.m_dW = U;
    r.m_cwdDh.m_dW = q.nForm == 0 ? q.d : Dh;
    r.m_cwdUa.m_dW = Ua;
    r.m_cwdDha.m_dW = Dha;
    return r.UpdateSchacht() != 0;
}

// The table is exhausted when the next candidate repeats the last one in the dimension its shape uses.
bool GleicherQuerschnitt(const Querschnitt& x, const Querschnitt& y)
{
    switch (x.nForm) {
    case 0: return x.d == y.d;
    case 1: return x.a == y.a;
    default: return x.a == y.a && x.b == y.b;
    }
}

}  // namespace

void CBrantelDoc::GetOptiBereich(int& c, int& n) const
{
    c = Aufbau.Hosenstueck.m_sW == 2 && Aufbau.HoseNachTeil1.m_sW == 0 ? 1 : 0;
    n = Aufbau.AbsSchorn.m_sW + (Aufbau.Aufsatz.m_sW != 0 ? 1 : 0);
    if (n >= static_cast<int>(SchornListe.size())) n = static_cast<int>(SchornListe.size()) - 1;
}

void CBrantelDoc::BerechnungEF(Folgebefehle& folge)
{
    CRechenLauf lauf = CRechenLauf::AusProgramm();

    // The fan measure of the measures object; without one it is not chosen. A fan taken over
    // earlier stays: the run counts it, and only its page takes it out of the system.
    const bool bSaugerMassnahme = OptiE && OptiE->IsGewaehlt(COpti_E::SAUGER_);
    const bool bSaugerGewaehlt = IsSaugerGewaehlt();
    for (auto& w : WaermeListe) w->MitSauger = bSaugerMassnahme || bSaugerGewaehlt ? 1 : 0;
    if (bSaugerMassnahme) {
        AutoOptimierung = 0;
        Sauger.bDeaktiviert = 0;
    } else if (!bSaugerGewaehlt) {
        Sauger = CSauger();
    }
    // What the fan must deliver follows the new results, not the reserve of the last ones.
    Sauger.dDruckReserve = 0.0;
    // Each candidate of an optimisation is judged with the fan taken over, as the result it becomes.
    const auto urteileMitSauger = [&] {
        if (!bSaugerGewaehlt) return;
        const int nGueltig = ErgebnisGueltig;
        ErgebnisGueltig = 1;
        PruefeSaugerEF();
        ErgebnisGueltig = nGueltig;
    };

    int c = 0, n = 0;
    GetOptiBereich(c, n);
    const bool bUeberdruck = Aufbau.Ueberdruck.m_sW != 0;
    // The connecting pieces that follow the chimney sections under positive pressure.
    std::vector<CVerb*> verbs;
    if (bUeberdruck && Aufbau.Hosenstueck.m_sW != 2) {
        for (std::size_t i = Aufbau.Hosenstueck.m_sW == 1 ? 1 : 0; i < VerbListe.size(); ++i)
            verbs.push_back(VerbListe[i].get());
    }
    const auto setzeVerbs = [&](const Querschnitt& q) {
        bool bPasst = true;
        for (CVerb* v : verbs) bPasst = SetzeQuerschnitt(*v, q) && bPasst;
        return bPasst;
    };

    // A layout without the varied range cannot be optimised.
    if (c > n || static_cast<std::size_t>(c) >= SchornListe.size()) AutoOptimierung = 0;
    if (AutoOptimierung) {
        CSchorn& ref = *SchornListe[static_cast<std::size_t>(c)];
        Querschnitt q;
        q.nForm = ref.m_cwsQForm.m_sW;
        ref.GetNextQuerschnitt(0, q.nForm, q.d, q.b, q.a, false);
        if (q.d == 0.0 && q.a == 0.0 && q.b == 0.0) {
            brn::Messages().Show(brn::LoadString(kMeldungKeineQuerschnitte), brn::MB_OK, brn::MB_ICONNONE, brn::IDOK);
            AutoOptimierung = 0;
        } else {
            std::vector<Querschnitt> eigen;
            for (std::size_t j = static_cast<std::size_t>(c); j < SchornListe.size(); ++j)
                eigen.push_back(QuerschnittVon(*SchornListe[j]));
            for (CVerb* v : verbs) eigen.push_back(QuerschnittVon(*v));
            bool bPasst = true;
            for (std::size_t j = static_cast<std::size_t>(c); j < SchornListe.size(); ++j)
                bPasst = SetzeQuerschnitt(*SchornListe[j], q) && bPasst;
            bPasst = setzeVerbs(q) && bPasst;
            if (!bPasst) {
                // Nothing to optimise: the sections keep the user's own cross-section and say so.
                std::size_t k = 0;
                for (std::size_t j = static_cast<std::size_t>(c); j < SchornListe.size(); ++j)
                    SetzeQuerschnitt(*SchornListe[j], eigen[k++]);
                for (CVerb* v : verbs) SetzeQuerschnitt(*v, eigen[k++]);
                fnMeldungBox(kMeldungPasstNicht, brn::MB_OK);
                AutoOptimierung = 0;
            }
        }
    }

    // A single run stands by its result only when every load case was solved; an optimisation keeps
    // its candidates, also those whose cases failed (they show as failed in the table).
    bool bGeloest = true;
    if (!AutoOptimierung) {
        bGeloest = CalcLastfaelleEF(lauf);
    } else {
        for (;;) {
            CalcLastfaelleEF(lauf);
            if (!AutoOptimierung) {
                bGeloest = false;
                // A state that cannot exist ended it: the sections get back the cross-section the
                // optimisation started from, as when the user chooses no candidate.
                const Querschnitt start{OptiStartForm, OptiStartD, OptiStartA, OptiStartB};
                for (int j = c; j < static_cast<int>(SchornListe.size()); ++j)
                    SetzeQuerschnitt(*SchornListe[static_cast<std::size_t>(j)], start);
                setzeVerbs(start);
                break;
            }
            urteileMitSauger();
            CSchorn& ref = *SchornListe[static_cast<std::size_t>(c)];
            const Querschnitt vorher = QuerschnittVon(ref);

            // Archive the candidate's results whole (verdicts and captions are shown when the
            // candidate is picked from the table) with its cross-section.
            std::vector<std::unique_ptr<CErgebnis>> satz;
            for (const auto& e : SKopf.aErgebnisse) {
                auto kopie = e->Kopie();
                kopie->Kandidat.QForm = static_cast<std::int16_t>(ref.m_cwsQForm.m_sW);
                kopie->Kandidat.Durchmesser = ref.m_cwdDh.m_dW;
                kopie->Kandidat.SeiteA = ref.m_cwdWeite1.m_dW;
                kopie->Kandidat.SeiteB = ref.m_cwdWeite2.m_dW;
                kopie->Kandidat.Flaeche = ref.m_cwdA.m_dW;
                kopie->Kandidat.Umfang = ref.m_cwdU.m_dW;
                satz.push_back(std::move(kopie));
            }
            ErgebnisListe.push_back(std::move(satz));
            brn::ProgramState().m_ergebnisGueltig = true;
            const brn::CProgramState& ps = brn::ProgramState();
            if ((ps.m_webProjekt || ps.m_anfrage) && SKopf.IsNachweisErfuellt()) break;

            Querschnitt neu = vorher;
            ref.GetNextQuerschnitt(0, neu.nForm, neu.d, neu.b, neu.a, false);
            if (GleicherQuerschnitt(vorher, neu)) break;

            // The next candidate must fit every varied section; otherwise the sections stay on the
            // candidate calculated last and the optimisation ends.
            bool bPasst = true;
            for (int j = c; j <= n && bPasst; ++j)
                bPasst = SetzeQuerschnitt(*SchornListe[static_cast<std::size_t>(j)], neu);
            if (bPasst) bPasst = setzeVerbs(neu);
            if (!bPasst) {
                for (int j = c; j <= n; ++j) SetzeQuerschnitt(*SchornListe[static_cast<std::size_t>(j)], vorher);
                setzeVerbs(vorher);
                break;
            }
        }
    }

    // The measures' choices last one run.
    if (OptiE) OptiE->Zuruecksetzen();
    ErgebnisGueltig = bGeloest && !AbbruchEF ? 1 : 0;
    brn::ProgramState().m_ergebnisGueltig = ErgebnisGueltig != 0;
    PruefeSaugerEF();
    if (bSaugerMassnahme) folge.Add(kBefehlSaugerDialog);
}
