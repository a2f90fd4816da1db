// Evaluation and application of the measures of single occupancy.
#include "calculation/COpti_E.h"

#include <algorithm>

#include "calculation/CErgebnis.h"
#include "document/CBrantelDoc.h"
#include "kernel/CRechnen.h"
#include "kernel/Hilfsfunktionen.h"

namespace {

constexpr double kZetaEintrittGrenze = 1.2;     // a junction inlet above it gains from a transition piece
constexpr double kZugReserve_Pa = 5.0;          // draught reserve a secondary-air device may use
constexpr double kUebergangLaenge_m = 0.3;      // length of the transition piece
constexpr double kUebergangMinLaenge_m = 0.6;   // shorter pieces are halved instead
constexpr int kNebenluftOrtVerb = 4;            // place of the secondary-air device the measure chooses
constexpr int kEintrittMaxAbsVerb = 2;          // with more connecting-piece sections there is one already

}  // namespace

const std::array<COpti_E::Eintrag, COpti_E::kAnzahl>& COpti_E::Eintraege()
{
    static const std::array<Eintrag, kAnzahl> k{{
        {"OPTIM_", 1482, "Querschnitt optimieren", true},
        {"EINTRITT_", 1484, "Gestaltung Eintritt", true},
        {"SANA_", 1483, "Sanierung durchführen", true},
        {"ZULUFT_", 1485, "Zuluft", true},
        {"SAUGER_", 1496, "Rauchsauger", true},
        {"SCHORNFUA_", 1486, "Feuchte Betriebsweise", false},
        {"VERBISO_", 1488, "Isolierung Verbindungsstück", false},
        {"KALTFREI_", 1487, "Isolierung Kaltbereich und Freien", false},
        {"BAUWECH_", 1489, "Andere Bauart Schornstein / Isolierung Einsatzrohr", false},
        {"NEBVOR_", 1490, "Einbau Nebenluftvorrichtung", false},
        {"KOND_", 1491, "Berücksichtigung der Kondensationswärme", false},
        {"SANA_", 1494, "Sanierung durchführen", false},
    }};
    return k;
}

COpti_E::COpti_E() { Zuruecksetzen(); }

std::string COpti_E::Text(int n) const
{
    const char* psz = Eintraege().at(static_cast<std::size_t>(n)).pszText;
    return n == SCHORNFUA_ ? FeuchtText(psz) : std::string(psz);
}

void COpti_E::PruefeMassnahmen(CBrantelDoc& doc)
{
    Zuruecksetzen();
    m_pDoc = &doc;
    // The records the verdict judges: a secondary-air device's own states are calculated beside
    // their load and would hide a load that fails.
    const auto& liste = doc.SKopf.aErgebnisse;
    for (const int i : NachweisErgebnisse(liste)) {
        PruefeDruckbedingung(*liste[static_cast<std::size_t>(i)]);
        PruefeTemperaturbedingung(*liste[static_cast<std::size_t>(i)]);
    }
}

void COpti_E::PruefeDruckbedingung(const CErgebnis& e)
{
    if (e.IsErfuellt(CErgebnis::kDruck) && e.IsErfuellt(CErgebnis::kZuluft)) return;
    const CBrantelDoc& doc = *m_pDoc;
    const CAufBauE& a = doc.Aufbau;
    if (a.Hosenstueck.m_sW == 0 && a.AbsSchorn.m_sW == 0 && doc.Mehrfachbelegung == 0 &&
        (a.AbsVerb.m_sW <= 0 || a.Ueberdruck.m_sW == 0))
        Biete(OPTIM_);
    if (a.AbsVerb.m_sW >= 0 && !doc.SchornListe.empty()) {
        const CSchorn& s = *doc.SchornListe.front();
        const int z = s.GetAbzweigZeile();
        if (z < CZeta::ANZ_ZEILEN && s.m_Zeta.m_aZeta[z].cwdZeta.m_dW > kZetaEintrittGrenze) Biete(EINTRITT_);
    }
    if (IsSchornRau(doc) && IsSanierungMoeglich(doc)) Biete(SANA_DRUCK);
    if (a.Zuluft.m_sW == 0) Biete(ZULUFT_);
    if (doc.Sauger.bDeaktiviert != 0) Biete(SAUGER_);
}

void COpti_E::PruefeTemperaturbedingung(const CErgebnis& e)
{
    if (e.IsErfuellt(CErgebnis::kTemperatur)) return;
    CBrantelDoc& doc = *m_pDoc;
    const CAufBauE& a = doc.Aufbau;
    if (a.Feucht.m_sW == 0 && IsFeuchtMoeglich(doc)) {
        Biete(SCHORNFUA_);
        m_bFeuchtUnbekannt = !IsFeuchtBestaendig(doc);
    }
    if (a.AbsVerb.m_sW >= 0 && !doc.VerbListe.empty() && IsVerbUngedaemmt(*doc.VerbListe.front())) Biete(VERBISO_);
    // The reserve is judged on the pressures as the proof rounds them (1/100 Pa), so a reserve
    // shown as 5.00 Pa is one.
    const double reserve = fnRunden(fnRunden(e.Pz, 100.0) - fnRunden(e.Pze, 100.0), 100.0);
    if (e.IsErfuellt(CErgebnis::kDruck) && a.Ueberdruck.m_sW == 0 && a.Nebenluft.m_sW == 0 && a.Zuluft.m_sW == 0 &&
        reserve >= kZugReserve_Pa)
        Biete(NEBVOR_);
    const int t = a.AbsSchorn.m_sW;
    if (t >= 0 && static_cast<std::size_t>(t) < doc.SchornListe.size() &&
        doc.SchornListe[static_cast<std::size_t>(t)]->m_cwdLaengeFrei.m_dW > 0.0)
        Biete(KALTFREI_);
    if (IsBauartWechselMoeglich(doc)) Biete(BAUWECH_);
    if (IsOhneSchacht(doc) && IsSanierungMoeglich(doc)) Biete(SANA_TEMP);
    if (a.Feucht.m_sW != 0 && doc.GetWert(DwKondensation).Int() == 0) Biete(KOND_);
}

const std::array<int, 10>& COpti_E::Reihenfolge()
{
    static const std::array<int, 10> r{EINTRITT_, SANA_DRUCK, ZULUFT_,  SCHORNFUA_, VERBISO_,
                                       NEBVOR_,   KALTFREI_,  SANA_TEMP, BAUWECH_,  KOND_};
    return r;
}

void COpti_E::FuehreMassnahmenAus()
{
    if (!m_pDoc) return;
    MassnahmenDruck();
    MassnahmenTemperatur();
}

void COpti_E::MassnahmenDruck()
{
    for (int n : Reihenfolge())
        if (Eintraege()[static_cast<std::size_t>(n)].bDruck && IsGewaehlt(n)) FuehreAus(n);
}

void COpti_E::MassnahmenTemperatur()
{
    for (int n : Reihenfolge())
        if (!Eintraege()[static_cast<std::size_t>(n)].bDruck && IsGewaehlt(n)) FuehreAus(n);
}

void COpti_E::FuehreAus(int n)
{
    if (!m_pDoc) return;
    CBrantelDoc& doc = *m_pDoc;
    switch (n) {
    case EINTRITT_:
        if (doc.Aufbau.AbsVerb.m_sW < kEintrittMaxAbsVerb) TeileEintritt();
        break;
    case SANA_DRUCK:
    case SANA_TEMP: Sanierung(); break;
    case ZULUFT_: doc.AufRaum.fnVorbemessung(); break;
    case SCHORNFUA_: doc.Aufbau.Feucht.m_sW = 1; break;
    case VERBISO_:
        for (auto& v : doc.VerbListe) v->SetMassnahmeDaemmung();
        break;
    case NEBVOR_: SetNebenluft(); break;
    case KALTFREI_: SetKopfDaemmung(doc); break;
    case BAUWECH_: DaemmeSchorn(doc); break;
    case KOND_: doc.GetWert(DwSetKondensation, 1); break;
    default: break;
    }
}

void COpti_E::TeileEintritt()
{
    CBrantelDoc& doc = *m_pDoc;
    doc.Aufbau.AbsVerb.m_sW += 1;
    doc.CreateAufbau();
    // The common pieces follow the heat generators' own and collector pieces (two per further
    // heat generator); the one at the chimney comes last.
    const int nGemeinsam = 2 * std::max(doc.Aufbau.AnzWrz.m_sW, 0);
    const int n = nGemeinsam + doc.Aufbau.AbsVerb.m_sW;
    if (n < nGemeinsam + 1 || static_cast<std::size_t>(n) >= doc.VerbListe.size() || doc.SchornListe.empty())
        return;
    CVerb& vor = *doc.VerbListe[static_cast<std::size_t>(n - 1)];
    CVerb& neu = *doc.VerbListe[static_cast<std::size_t>(n)];

    // The new piece keeps the place the structure gave it.
    const int nBelegung = neu.m_nBelegung, nPosition = neu.m_nPosition;
    neu = vor;
    neu.m_nBelegung = nBelegung;
    neu.m_nPosition = nPosition;
    neu.m_Zeta = CZeta();
    neu.m_cwdH.m_dW = 0.0;

    const double L = vor.m_cwdL.m_dW;
    const double l = L >= kUebergangMinLaenge_m ? kUebergangLaenge_m : L / 2.0;
    neu.m_cwdL.m_dW = l;
    vor.m_cwdL.m_dW = L - l;

    neu.m_cwdDh.m_dW = doc.SchornListe.front()->m_cwdDh.m_dW;
    // The transition piece's length and size are the program's proposal.
    for (CWDouble* w : {&neu.m_cwdL, &neu.m_cwdDh, &neu.m_cwdA, &neu.m_cwdU}) w->m_nStatus = WS_VORSCHLAG;
    fnQuerschnitt(neu.m_cwdDh.m_dW, neu.m_cwdWeite1.m_dW, neu.m_cwdWeite2.m_dW, neu.m_cwdWangendicke.m_dW,
                  neu.m_cwsQForm.m_sW, &neu.m_cwdA.m_dW, &neu.m_cwdU.m_dW, &neu.m_cwdDh.m_dW, &neu.m_cwdUa.m_dW,
                  &neu.m_cwdDha.m_dW);
}

void COpti_E::SetNebenluft()
{
    CBrantelDoc& doc = *m_pDoc;
    doc.Aufbau.Nebenluft.m_sW = 1;
    doc.Aufbau.NebenluftOrt.m_sW = kNebenluftOrtVerb;
    doc.NebenLuft.UpdateGruppe();
    doc.NebenLuft.m_nStatus = CISCBase::STATUS_GUELTIG;
    doc.CreateAufbau();
}
