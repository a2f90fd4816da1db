#include "kernel/CModul.h"

#include <cmath>
#include <cstdint>

#include "kernel/AbgasZustand.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechenLauf.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "platform/Numbers.h"

namespace {

// The searches know junctions, heat generators, chimney sections and connecting pieces only.
bool IstSuchTyp(int nTyp)
{
    return nTyp == MT_ABZWEIGE || nTyp == MT_WAERME || nTyp == MT_SCHORN || nTyp == MT_VERB;
}

// A negative id matches any.
bool Passt(const CModul* m, int nTyp, int nBelegung, int nPosition)
{
    return m && IstSuchTyp(nTyp) && m->GetModulTyp() == nTyp && (nBelegung < 0 || m->m_nBelegung == nBelegung)
        && (nPosition < 0 || m->m_nPosition == nPosition);
}

// Devices beside the chain that the EN 13384-1 pass calculates with the state of the main chain.
bool IstSeitenGeraet(const CModul* m)
{
    return m->IstKlasse(ModulKlasse::NebenLuft) || m->IstKlasse(ModulKlasse::AbgasAbluft);
}

// Elements that end a side branch of a junction.
bool SchliesstZweig(const CModul* m)
{
    return m->IstKlasse(ModulKlasse::Waerme) || m->IstKlasse(ModulKlasse::NebenLuft)
        || m->IstKlasse(ModulKlasse::AbgasAbluft);
}

// Value A and B go upstream from the element downstream.
void GibWerteWeiter(CModul& von, CModul& an)
{
    an.SetWertA(von.GetWertA());
    an.SetWertB(von.GetWertB());
}

}  // namespace

// ---- Defaults of the virtual operations ----

const char* CModul::GetKlassenName() const
{
    switch (GetKlasse()) {
    case ModulKlasse::Abzweige: return "CAbzweige";
    case ModulKlasse::Waerme: return "CWaerme";
    case ModulKlasse::NebenLuft: return "CNebenLuft";
    case ModulKlasse::AbgasAbluft: return "CAbgasAbluft";
    case ModulKlasse::Schorn: return "CSchorn";
    case ModulKlasse::Verb: return "CVerb";
    case ModulKlasse::SKopf: return "CSKopf";
    case ModulKlasse::WTauscher: return "CWTauscher";
    case ModulKlasse::Sauger: return "CSauger";
    case ModulKlasse::HosenSt: return "CHosenSt";
    case ModulKlasse::UeberStroem: return "CUeberStroem";
    case ModulKlasse::Andere: break;
    }
    return "CModul";
}

void CModul::Serialize(brn::CArchive&) {}
void CModul::GetFallWerte(bool, double&, double&) {}
std::string CModul::WriteMasse() { return {}; }
int CModul::GetTypKennung() { return -1; }
void CModul::WriteErgebnisHtml(std::string&) {}
int CModul::GetArt() { return 0; }
bool CModul::Platzhalter1() { return false; }
bool CModul::SetQuerschnitt(double, double, double, int, double, double, double, int) { return false; }
void CModul::Platzhalter2() {}
void CModul::TakeMaskenWerte(std::vector<CMaske*>&, CMaskenItem&) {}
void CModul::InsertMaskenItems(CMaskenItem&) {}
std::string CModul::GetText() { return {}; }
double CModul::GetKennwert(bool) { return 20.0; }

void CModul::SetFallMassenstrom(int nFall, double dMassenstrom)
{
    if (m_pZweig) m_pZweig->SetFallMassenstrom(nFall, dMassenstrom);
    if (m_pVorgaenger) m_pVorgaenger->SetFallMassenstrom(nFall, dMassenstrom);
}

void CModul::SammleAnschluss(double& dWert, int& nGruppe, int nFall)
{
    if (m_pZweig) m_pZweig->SammleAnschluss(dWert, nGruppe, nFall);
    if (m_pVorgaenger) m_pVorgaenger->SammleAnschluss(dWert, nGruppe, nFall);
}

void CModul::WriteTags(std::string& text, int nFlag)
{
    if (m_pZweig) m_pZweig->WriteTags(text, nFlag);
    if (m_pVorgaenger) m_pVorgaenger->WriteTags(text, nFlag);
}

void CModul::Platzhalter3() {}

void CModul::TraverseDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen)
{
    if (m_pVorgaenger) m_pVorgaenger->TraverseDatenTabelle(nZaehler, nFlag, zeilen);
    if (m_pZweig) m_pZweig->TraverseDatenTabelle(nZaehler, nFlag, zeilen);
    GetDatenTabelle(nZaehler, nFlag, zeilen);
}

void CModul::WriteWiderstand(std::string&) {}

void CModul::GetErgebnisTabelle(int nVon, int nBis, int& nZaehler, CAusgabeZeilen& zeilen)
{
    if (m_pVorgaenger) m_pVorgaenger->GetErgebnisTabelle(nVon, nBis, nZaehler, zeilen);
    if (m_pZweig) m_pZweig->GetErgebnisTabelle(nVon, nBis, nZaehler, zeilen);
}

void CModul::SetEintrittWinkel(double&) {}
void CModul::GetRechenTabelle(CAusgabeZeilen&, int&) {}
void CModul::GetDatenTabelle(int&, int, CAusgabeZeilen&) {}
void CModul::DeleteLetzterFall() {}
void CModul::DeleteFall(int) {}
double CModul::GetAnschlussFlaeche() { return 0.0; }

AbgasZustand* CModul::Druckbilanz(CRechenLauf&, const AbgasZustand*, int, int, int)
{
    return nullptr;
}

void CModul::UebergabeWerte(int&, double&, double&) {}

void CModul::GetLuftAnschlussWerte(double& dMassenstrom, double& dFlaeche, double& dLuftFlaeche, double& dLuftWert,
                                   bool)
{
    dMassenstrom = dFlaeche = dLuftFlaeche = dLuftWert = 0.0;
}

AbgasZustand* CModul::SammleErgebnisse(CRechenLauf& lauf, const AbgasZustand* pIn, int nArg)
{
    if (!lauf.Poll()) return nullptr;

    AbgasZustand* r = Druckbilanz(lauf, pIn, lauf.m_nLastfallCode, lauf.m_nSchritt, nArg);
    if (!r) {
        // An element that takes no part hands the arriving state on through the run's shared record.
        AbgasZustand& sammel = lauf.SammelZustand();
        if (pIn) sammel = *pIn;
        return &sammel;
    }
    if (m_pZweig) {
        const AbgasZustand* q = m_pZweig->SammleErgebnisse(lauf, r, nArg);
        if (!q) q = r;
        r->bEnde = r->bEnde && q->bEnde;
        r->dPze = q->dPze;
        r->dFoerderDruck_notwendig_Zuluft = q->dFoerderDruck_notwendig_Zuluft;
    }
    if (m_pVorgaenger) {
        const AbgasZustand* q = m_pVorgaenger->SammleErgebnisse(lauf, r, nArg);
        if (!q) q = r;
        r->bEnde = r->bEnde && q->bEnde;
        r->dPze = q->dPze;
        // The supply-air requirements of the two branches add up.
        r->dFoerderDruck_notwendig_Zuluft = r->dFoerderDruck_notwendig_Zuluft + q->dFoerderDruck_notwendig_Zuluft;
    }
    return r;
}

// ---- Kind and ids ----

int CModul::GetModulTyp() const
{
    switch (GetKlasse()) {
    case ModulKlasse::Abzweige: return MT_ABZWEIGE;
    case ModulKlasse::Waerme: return MT_WAERME;
    case ModulKlasse::NebenLuft: return MT_NEBENLUFT;
    case ModulKlasse::Schorn: return MT_SCHORN;
    case ModulKlasse::Verb: return MT_VERB;
    case ModulKlasse::SKopf: return MT_SKOPF;
    case ModulKlasse::WTauscher: return MT_WTAUSCHER;
    case ModulKlasse::Sauger: return MT_SAUGER;
    default: return MT_ANDERE;
    }
}

std::string CModul::GetFehlerKennung() const
{
    return brn::Format("%s(%d.%d)", GetKlassenName(), m_nBelegung, m_nPosition);
}

// ---- Building the tree ----

void CModul::AddModul(CModul*& link, CModul* element)
{
    if (!link) {
        link = element;
        return;
    }
    CModul* e = link;
    if (e->IstKlasse(ModulKlasse::Abzweige)) {
        if (e->m_bZweigZu) {
            AddModul(e->m_pVorgaenger, element);
        } else {
            AddModul(e->m_pZweig, element);
            if (SchliesstZweig(element)) e->m_bZweigZu = 1;
        }
    } else {
        AddModul(e->m_pZweig, element);
    }
}

void CModul::SetZweig(CModul* element)
{
    m_pZweig = element;
    m_bZweigZu = 1;
}

void CModul::CopyModul(const CModul& other)
{
    m_nBelegung = other.m_nBelegung;
    m_nPosition = other.m_nPosition;
}

void CModul::DeleteLinks()
{
    if (m_pZweig) m_pZweig->DeleteLinks();
    if (m_pVorgaenger) m_pVorgaenger->DeleteLinks();
    m_pZweig = nullptr;
    m_pVorgaenger = nullptr;
}

bool CModul::IsZweigVerb() const
{
    return m_pZweig && m_pZweig->IstKlasse(ModulKlasse::Verb);
}

CModul* CModul::GetStromauf() const
{
    if (IstKlasse(ModulKlasse::Abzweige))
        return m_pVorgaenger && m_pVorgaenger->HatWaermeStromauf() ? m_pVorgaenger : m_pZweig;
    // As the EN 13384-1 pass: a device beside the chain works on the continuation's state.
    if (m_pZweig && !IstSeitenGeraet(m_pZweig)) return m_pZweig;
    return m_pVorgaenger;
}

bool CModul::HatWaermeStromauf() const
{
    for (const CModul* e = this; e;) {
        if (e->IstKlasse(ModulKlasse::Waerme)) return true;
        // The way GetStromauf takes at a junction, asked once: the way through the predecessor
        // answers the question itself, so it is not walked a second time. Walking it again at
        // every junction doubled the work with every floor.
        if (e->IstKlasse(ModulKlasse::Abzweige)) {
            if (e->m_pVorgaenger && e->m_pVorgaenger->HatWaermeStromauf()) return true;
            e = e->m_pZweig;
        } else {
            e = e->GetStromauf();
        }
    }
    return false;
}

void RemoveAbzweige(CModul* element)
{
    for (CModul* e = element; e; e = e->m_pVorgaenger) {
        if (CModul* j = e->m_pZweig; j && j->IstKlasse(ModulKlasse::Abzweige)) {
            e->m_pVorgaenger = j->m_pVorgaenger;
            e->m_pZweig = j->m_pZweig;
        }
        if (e->m_pZweig) RemoveAbzweige(e->m_pZweig);
    }
}

// ---- Searches and collections ----

CModul* CModul::FindModul(int nTyp, int nBelegung, int nPosition)
{
    if (!IstSuchTyp(nTyp)) return nullptr;
    if (GetModulTyp() == nTyp && m_nBelegung == nBelegung && m_nPosition == nPosition) return this;
    if (m_pZweig) {
        if (CModul* m = m_pZweig->FindModul(nTyp, nBelegung, nPosition)) return m;
    }
    if (m_pVorgaenger) return m_pVorgaenger->FindModul(nTyp, nBelegung, nPosition);
    return nullptr;
}

CModul* CModul::GetZweigModul(int nTyp, int nBelegung, int nPosition)
{
    return Passt(m_pZweig, nTyp, nBelegung, nPosition) ? m_pZweig : nullptr;
}

CModul* CModul::GetVorgaenger(int nTyp, int nBelegung, int nPosition)
{
    return Passt(m_pVorgaenger, nTyp, nBelegung, nPosition) ? m_pVorgaenger : nullptr;
}

void CModul::CollectModule(std::vector<CModul*>& liste)
{
    if (m_pVorgaenger) m_pVorgaenger->CollectModule(liste);
    if (m_pZweig) m_pZweig->CollectModule(liste);
    if (IstKlasse(ModulKlasse::Abzweige) || IstKlasse(ModulKlasse::HosenSt)) return;
    // Elements of one group share their input: the group is listed once.
    if (m_nGruppe != 0) {
        for (const CModul* m : liste) {
            if (m->GetKlasse() == GetKlasse() && m->m_nGruppe == m_nGruppe) return;
        }
    }
    liste.push_back(this);
}

// ---- Walks ----

AbgasZustand* CModul::Traversieren(CRechenLauf& lauf)
{
    AbgasZustand* zustand = nullptr;
    if (m_pVorgaenger) {
        GibWerteWeiter(*this, *m_pVorgaenger);
        zustand = m_pVorgaenger->Traversieren(lauf);
    }
    if (m_pZweig) {
        GibWerteWeiter(*this, *m_pZweig);
        if (IstSeitenGeraet(m_pZweig)) {
            zustand = m_pZweig->Berechnung(lauf, zustand, lauf.m_nLastfallCode, lauf.m_nSchritt, nullptr, 0);
        } else {
            zustand = m_pZweig->Traversieren(lauf);
        }
    }
    zustand = Berechnung(lauf, zustand, lauf.m_nLastfallCode, lauf.m_nSchritt, nullptr, 0);

    if (zustand && lauf.m_bDumpCalc && !lauf.m_bDumpFehler) {
        if (!zustand->Trace(lauf.m_dumpDatei, GetKlassenName(), lauf.m_nLastfallCode, lauf.m_nSchritt)) {
            lauf.m_bDumpFehler = true;
        }
    }
    return zustand;
}

AbgasZustand* CModul::TraversierenMF(CRechenLauf& lauf, int nArg)
{
    if (!lauf.Poll()) return nullptr;

    AbgasZustand* s2 = nullptr;
    AbgasZustand* s1 = nullptr;
    if (m_pVorgaenger) {
        GibWerteWeiter(*this, *m_pVorgaenger);
        s2 = m_pVorgaenger->TraversierenMF(lauf, nArg);
    }
    if (m_pZweig) {
        GibWerteWeiter(*this, *m_pZweig);
        s1 = m_pZweig->TraversierenMF(lauf, nArg);
    }
    // A cancel during the links: this element is not calculated any more.
    if (lauf.IsAbbruch()) return nullptr;
    return Berechnung(lauf, s1, lauf.m_nLastfallCode, lauf.m_nSchritt, s2, nArg);
}

void CModul::TraverseRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler)
{
    if (m_pVorgaenger) m_pVorgaenger->TraverseRechenTabelle(zeilen, nZaehler);
    if (m_pZweig) m_pZweig->TraverseRechenTabelle(zeilen, nZaehler);
    GetRechenTabelle(zeilen, nZaehler);
}

void CModul::TraverseEintrittWinkel(double& dWinkel)
{
    if (m_pVorgaenger) m_pVorgaenger->TraverseEintrittWinkel(dWinkel);
    if (m_pZweig) m_pZweig->TraverseEintrittWinkel(dWinkel);
    SetEintrittWinkel(dWinkel);
}

void CModul::TraverseDeleteLetzterFall()
{
    if (m_pZweig) m_pZweig->TraverseDeleteLetzterFall();
    if (m_pVorgaenger) m_pVorgaenger->TraverseDeleteLetzterFall();
    DeleteLetzterFall();
}

void CModul::TraverseDeleteFall(int nFall)
{
    if (m_pZweig) m_pZweig->TraverseDeleteFall(nFall);
    if (m_pVorgaenger) m_pVorgaenger->TraverseDeleteFall(nFall);
    DeleteFall(nFall);
}

void CModul::VerteileAbzweigMarke(int nMarke)
{
    for (CModul* e = this; e; e = e->m_pVorgaenger) {
        e->m_nAbzweigMarke = nMarke;
        CModul* u = e->m_pZweig;
        if (u && IstSeitenGeraet(u) && e->m_pVorgaenger) {
            // The device beside the chain gets no mark; the element above it passes its own on.
            nMarke = e->HasAbzweig();
        } else if (u) {
            u->VerteileAbzweigMarke(e->HasAbzweig());
            nMarke = 0;
        } else {
            nMarke = 0;
        }
    }
}

void CModul::TraverseUebergabe(int& nArt, double& dWert1, double& dWert2)
{
    for (CModul* e = this; e; e = e->m_pVorgaenger) {
        e->UebergabeWerte(nArt, dWert1, dWert2);
        if (e->m_pZweig) {
            // The continuation sees the values as e left them, not as the branch left them.
            const int n = nArt;
            const double a = dWert1, b = dWert2;
            e->m_pZweig->TraverseUebergabe(nArt, dWert1, dWert2);
            nArt = n;
            dWert1 = a;
            dWert2 = b;
        }
    }
}

void CModul::SetBelegung(std::uint16_t wBelegung)
{
    if (m_pZweig) m_pZweig->SetBelegung(wBelegung);
    if (m_pVorgaenger) m_pVorgaenger->SetBelegung(wBelegung);
    m_wBelegung = wBelegung;
}

void CModul::CalcHoehen()
{
    InitHoeheBaum();
    SummiereHoehen();
}

void CModul::InitHoeheBaum()
{
    if (m_pZweig) m_pZweig->InitHoeheBaum();
    if (m_pVorgaenger) m_pVorgaenger->InitHoeheBaum();
    InitHoehe();
}

// A run of consecutive elements of one class ends with the sum of their heights in each of them.
void CModul::SummiereHoehen()
{
    for (CModul* e = this; e; e = e->m_pVorgaenger) {
        CModul* u = e->m_pZweig;
        if (!u) continue;
        const bool gleich = u->GetKlasse() == e->GetKlasse();
        if (gleich) u->AddHoehe(e->GetHoehe());
        u->SummiereHoehen();
        if (gleich) e->SetHoehe(u->GetHoehe());
    }
}

void CModul::CalcVorschlagDurchmesser(double& d)
{
    using brn::kPi;
    constexpr double kFlaechenAnteil = 0.8;  // the proposal offers 80 % of the connected area
    const double s = SummeAnschlussFlaeche();
    d = fnRunden(std::sqrt(kFlaechenAnteil * s * 4.0 / kPi), 1000.0);
}

double CModul::SummeAnschlussFlaeche()
{
    if (m_pZweig && m_pZweig->IstKlasse(ModulKlasse::Waerme)) return GetAnschlussFlaeche();
    double s = 0.0;
    if (m_pZweig) s += m_pZweig->SummeAnschlussFlaeche();
    if (m_pVorgaenger) s += m_pVorgaenger->SummeAnschlussFlaeche();
    return s;
}

int fnNassTrocken(bool bFeuchtBetrieb, double dTemperatur, double dTaupunkt)
{
    return bFeuchtBetrieb && dTaupunkt > dTemperatur ? 2 : 1;
}

// ---- Iteration ----

bool CModul::CalcIteration(std::uint8_t& bAbbruch, double f, double& x, double& xAlt, double& fAlt,
                           std::uint8_t bSekante, int& n, double dSchritt, double& dToleranz, std::uint8_t bDaempfen)
{
    constexpr std::size_t kMaxVerlauf = 25;  // restart from the best value after 25 recorded values
    constexpr double kT0 = 273.15;           // 0 °C in K
    constexpr double kXMax = 1500.0;         // above: back below the previous value, plain steps
    constexpr double kWachstum = 1.05;       // growth step while secant steps are not allowed

    if (n == 0) {
        m_dBestRes = std::fabs(f);
        m_dBestX = x;
        m_aIteration.clear();
    } else if (m_aIteration.size() >= kMaxVerlauf) {
        // The next evaluation at the best value meets the widened tolerance.
        x = m_dBestX;
        dToleranz = m_dBestRes + 0.01;
        m_aIteration.clear();
        n = 0;
        return true;
    }

    m_aIteration.push_back(x);
    if (std::fabs(f) < m_dBestRes) {
        m_dBestRes = std::fabs(f);
        m_dBestX = x;
    }
    bAbbruch = 0;

    if (std::fabs(f) <= dToleranz && bSekante) return false;

    if (f == fAlt && n > 0) {
        // The residual did not move: step aside.
        x = x + dSchritt;
        n = 0;
        return true;
    }

    if (!bSekante) {
        x = x * kWachstum;
        if (x + kT0 < 0.0) {
            x = 15.0;
            n = 0;
            return true;
        }
        if (x < 0.0) x = -x;
        if (x > 1000.0) x = 0.0;
        n = 0;
        return true;
    }

    const double x0 = x;
    bool bEinfach = n <= 0;
    if (!bEinfach) {
        // Two evaluations at one point give no slope: take a plain step instead.
        const double dx = xAlt - x0;
        const double steigung = dx != 0.0 ? (fAlt - f) / dx : 0.0;
        if (steigung == 0.0 || !std::isfinite(steigung)) {
            bEinfach = true;
        } else {
            const double faktor = !bDaempfen || steigung < 500.0 ? 1.0 : steigung < 1000.0 ? 0.5 : 0.3;
            const double xNeu = x0 - f / steigung * faktor;
            if (!std::isfinite(xNeu)) {
                bEinfach = true;
            } else if (xNeu + kT0 < 0.0) {
                // Below absolute zero: no evaluation there, the driver decides.
                m_aIteration.clear();
                x = xNeu;
                n = 0;
                CCalcExeption e;
                e.dWert1 = xNeu;
                e.bFlag3 = 1;
                e.csText = GetFehlerKennung();
                throw e;
            } else {
                x = xNeu;
            }
        }
    }
    if (bEinfach) x = f > 0.0 ? x0 - dSchritt : x0 + dSchritt;

    if (x > kXMax) {
        n = -n;
        x = xAlt - 15.0;
    }
    fAlt = f;
    xAlt = x0;
    n = n + 1;
    return true;
}
