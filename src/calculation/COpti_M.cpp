// Evaluation and application of the measures of multiple occupancy.
#include "calculation/COpti_M.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculation/CErgebnis_MF.h"
#include "calculation/CSKopfFunktionsnachweis.h"
#include "database/BrennstoffTabelle.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechnen.h"
#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/RechenFehler.h"

namespace {

constexpr double kMindestSteigung = 0.5;         // H / L a connecting piece should reach
constexpr double kVorbemessungFaktor = 0.24;     // A = 0.24 m^0.7 (A in m², m in kg/s)
constexpr double kVorbemessungExponent = 0.7;
constexpr double kQuerschnittToleranz_m = 0.02;  // a piece this close to its sized diameter stays
constexpr int kGasBrennstoffVon = 0, kGasBrennstoffBis = 5;  // fuel numbers of the gas appliances

bool IstGas(const CWaerme& w)
{
    const int n = w.GetBrennstoffZeile().BRSTNR;
    return n >= kGasBrennstoffVon && n <= kGasBrennstoffBis;
}

// Both pressure checks of one cell: the mass flow reaches the required one, the draught the
// pressure of the combustion-air supply. A cell the result does not hold is not judged.
// The cell as the proof judges it, with the fan the run counted on.
bool ZelleErfuellt(const CErgebnis_MF& e, int nZustand, int r, int c, bool bUeberdruck)
{
    const CErgebnis_MF::Matrix& m = e.GetMatrix(nZustand);
    if (!m.Gueltig(r, c)) return true;
    return e.IsZelleErfuellt(m.At(r, c), bUeberdruck);
}

// A section whose mean velocity stays below its minimum.
bool GeschwindigkeitVerletzt(const CErgebnis_MF& e)
{
    return std::any_of(e.Abschnitte().begin(), e.Abschnitte().end(),
                       [](const CErgebnis_MF::Abschnitt& s) { return s.Wm < s.Wmin; });
}

// The draught a heat generator's curve asks more at its required flow than at the flow it reached,
// Pa; 0 without a curve.
double MehrbedarfKennlinie(const CWaerme& w, int nLast, double m, double mRef)
{
    try {
        return std::max(0.0, w.CalcKennlinieFoerderdruck(nLast, false, mRef) - w.CalcKennlinieFoerderdruck(nLast, false, m));
    } catch (const CCalcExeption&) {
        return 0.0;
    }
}

}  // namespace

const std::array<COpti_M::Eintrag, COpti_M::kAllgemein>& COpti_M::KatalogAllgemein()
{
    static const std::array<Eintrag, kAllgemein> k{{
        {"OPTIM_", 1482, "Querschnitt optimieren"},
        {"SANA_", 1483, "Sanierung durchführen"},
        {"BAUWECH_", 1489, "Andere Bauart Schornstein / Isolierung Einsatzrohr"},
        {"AUFS_", 1490, "Aufsatz"},
        {"SAUGER_", 1491, "Rauchsauger"},
    }};
    return k;
}

const std::array<COpti_M::Eintrag, COpti_M::kMatrizen>& COpti_M::KatalogMatrix()
{
    static const std::array<Eintrag, kMatrizen> k{{
        {"AKLAP_", 1494, "Abgasklappe"},
        {"VERBISO_", 1488, "Isolierung Verbindungsstück"},
        {"VQUERAN_", 1492, "Querschnittsanpassung Verbindungsstück"},
        {"VHOEH_", 1493, "wirksame Höhe Verbindungsstück"},
    }};
    return k;
}

const std::array<COpti_M::Eintrag, COpti_M::kTemperatur>& COpti_M::KatalogTemperatur()
{
    static const std::array<Eintrag, kTemperatur> k{{
        {"SCHORNFUA_", 1486, "Feuchte Betriebsweise"},
        {"VERBISO_", 1488, "Isolierung Verbindungsstück"},
        {"KALTFREI_", 1487, "Isolierung Kaltbereich und Freien"},
        {"BAUWECH_", 1489, "Andere Bauart Schornstein / Isolierung Einsatzrohr"},
        {"SANA_", 1494, "Sanierung durchführen"},
    }};
    return k;
}

const std::array<COpti_M::Eintrag, COpti_M::kGeschwindigkeit>& COpti_M::KatalogGeschwindigkeit()
{
    static const std::array<Eintrag, kGeschwindigkeit> k{{
        {"OPTIM_", 1492, "Querschnitt optimieren"},
        {"SANA_", 1493, "Sanierung durchführen"},
        {"SAUGER_", 1491, "Rauchsauger"},
    }};
    return k;
}

std::string COpti_M::TextTemperatur(int n) const
{
    const char* psz = KatalogTemperatur().at(static_cast<std::size_t>(n)).pszText;
    return n == SCHORNFUA_T ? FeuchtText(psz) : std::string(psz);
}

COpti_M::COpti_M() { SetGroesse(CAufBauE::kBelegMin, CAufBauE::kBelegMin); }

COpti_M::COpti_M(const CAufBauE& aufbau) { SetGroesse(aufbau.GetBelegMax(), aufbau.GetBelegFst()); }

void COpti_M::SetGroesse(int nZeilen, int nSpalten)
{
    for (auto& m : m_aMatrix) m.Init(nZeilen, nSpalten);
    Zuruecksetzen();
}

bool COpti_M::operator==(const COpti_M& o) const
{
    return m_aAllgemein == o.m_aAllgemein && m_aMatrix == o.m_aMatrix && m_aTemperatur == o.m_aTemperatur &&
           m_aGeschwindigkeit == o.m_aGeschwindigkeit;
}

void COpti_M::Zuruecksetzen()
{
    m_bFeuchtUnbekannt = false;
    m_abVerletzt.fill(false);
    m_aAllgemein.fill(kNichtAnwendbar);
    m_aTemperatur.fill(kNichtAnwendbar);
    m_aGeschwindigkeit.fill(kNichtAnwendbar);
    for (auto& m : m_aMatrix) m.Fuelle(kNichtAnwendbar);
}

bool COpti_M::IsVerletzt(int nSeite) const { return m_abVerletzt.at(static_cast<std::size_t>(nSeite)); }

void COpti_M::SetVerletzt(int nSeite, bool bVerletzt) { m_abVerletzt.at(static_cast<std::size_t>(nSeite)) = bVerletzt; }

bool COpti_M::HatAngebot(int nSeite) const
{
    const auto angeboten = [](int f) { return f != kNichtAnwendbar; };
    switch (nSeite) {
    case SEITE_DRUCK:
        if (std::any_of(m_aAllgemein.begin(), m_aAllgemein.end(), angeboten)) return true;
        for (const MassnahmenMatrix& m : m_aMatrix)
            for (int r = 0; r < m.Zeilen(); ++r)
                for (int c = 0; c < m.Spalten(); ++c)
                    if (angeboten(m.At(r, c))) return true;
        return false;
    case SEITE_TEMPERATUR: return std::any_of(m_aTemperatur.begin(), m_aTemperatur.end(), angeboten);
    case SEITE_GESCHWINDIGKEIT: return std::any_of(m_aGeschwindigkeit.begin(), m_aGeschwindigkeit.end(), angeboten);
    default: return false;
    }
}

std::vector<int> COpti_M::Seiten() const
{
    std::vector<int> seiten{SEITE_DRUCK};
    for (int n : {SEITE_TEMPERATUR, SEITE_GESCHWINDIGKEIT})
        if (IsVerletzt(n) || HatAngebot(n)) seiten.push_back(n);
    return seiten;
}

std::string COpti_M::SeitenTitel(int nSeite, bool bVerletzt)
{
    static constexpr const char* kBedingung[kSeiten] = {"Druckbedingung", "Temperaturbedingung",
                                                         "min. Abgasgeschwindigkeit"};
    if (nSeite < 0 || nSeite >= kSeiten) return {};
    return std::string(kBedingung[nSeite]) + (bVerletzt ? " nicht erfüllt" : " erfüllt");
}

int COpti_M::Zelle(int n, int nBelegung, int nPosition) const
{
    const MassnahmenMatrix& m = Zellen(n);
    return m.Gueltig(nBelegung - 1, nPosition - 1) ? m.At(nBelegung - 1, nPosition - 1) : kNichtAnwendbar;
}

double COpti_M::VorbemessungDurchmesser(double dMassenstrom)
{
    const double A = kVorbemessungFaktor * std::pow(std::max(dMassenstrom, 0.0), kVorbemessungExponent);
    return fnRunden(std::sqrt(A * 4.0 / std::numbers::pi), 100.0);
}

const CWaerme* COpti_M::FindeWaerme(int nBelegung, int nPosition) const
{
    for (const auto& w : m_pDoc->WaermeListe)
        if (w->m_nBelegung == nBelegung && w->m_nPosition == nPosition) return w.get();
    return nullptr;
}

CVerb* COpti_M::FindeVerb(int nBelegung, int nPosition) const
{
    for (auto& v : m_pDoc->VerbListe)
        if (v->GetZweigModul(MT_WAERME, nBelegung, nPosition)) return v.get();
    return nullptr;
}

void COpti_M::PruefeMassnahmen(CBrantelDoc& doc)
{
    m_pDoc = &doc;
    // The matrices follow this document's occupancy table.
    SetGroesse(doc.Aufbau.GetBelegMax(), doc.Aufbau.GetBelegFst());
    const CErgebnis_MF* e = doc.SKopf.pErgebnisMF.get();
    if (!e) return;
    // The pages tell the verdicts the proof page tells.
    const auto [bDruck, bTemperatur] = CSKopfFunktionsnachweis::UrteileMF(doc.SKopf, doc.Aufbau);
    m_abVerletzt = {!bDruck, !bTemperatur, GeschwindigkeitVerletzt(*e)};
    PruefeDruckbedingung(*e);
    PruefeTemperaturbedingung(*e);
    PruefeGeschwindigkeit(*e);
}

void COpti_M::PruefeDruckbedingung(const CErgebnis_MF& e)
{
    CBrantelDoc& doc = *m_pDoc;
    const CAufBauE& a = doc.Aufbau;
    const int nZeilen = std::min(a.GetBelegMax(), Zellen(0).Zeilen());
    bool bFehler = false, bGasFehler = false;
    for (int i = 0; i < nZeilen; ++i) {
        const int nFst = i < static_cast<int>(a.AnzFst.size()) ? a.AnzFst[static_cast<std::size_t>(i)].m_sW : 0;
        for (int j = 0; j < std::min(nFst, Zellen(0).Spalten()); ++j) {
            bool ok = true;
            for (int z : {CErgebnis_MF::kAlleVolllast, CErgebnis_MF::kEinzelVolllast, CErgebnis_MF::kAlleTeillast,
                          CErgebnis_MF::kEinzelTeillast})
                ok = ok && ZelleErfuellt(e, z, i, j, a.Ueberdruck.m_sW != 0);
            if (ok) continue;
            bFehler = true;
            for (auto& v : doc.VerbListe) {
                auto* w = dynamic_cast<CWaerme*>(v->GetZweigModul(MT_WAERME, i + 1, j + 1));
                if (!w) continue;
                if (IsVerbUngedaemmt(*v)) Zellen(VERBISO_).At(i, j) = kAngeboten;
                const double L = v->m_cwdL.m_dW;
                if (L > 0.0 && v->m_cwdH.m_dW / L < kMindestSteigung) Zellen(VHOEH_).At(i, j) = kAngeboten;
                const double d = VorbemessungDurchmesser(w->GetMassenstrom(BF_VOLLLAST));
                if (std::fabs(d - v->m_cwdDh.m_dW) > kQuerschnittToleranz_m) Zellen(VQUERAN_).At(i, j) = kAngeboten;
                if (IstGas(*w)) bGasFehler = true;
            }
        }
    }
    // A failing gas appliance: a damper helps every gas appliance whose piece has none yet.
    if (bGasFehler)
        for (auto& v : doc.VerbListe) {
            auto* w = dynamic_cast<CWaerme*>(v->GetZweigModul(MT_WAERME, -1, -1));
            if (!w || !IstGas(*w) || v->m_Zeta.m_cwsKlappe.m_sW != 0) continue;
            if (Zellen(AKLAP_).Gueltig(w->m_nBelegung - 1, w->m_nPosition - 1))
                Zellen(AKLAP_).At(w->m_nBelegung - 1, w->m_nPosition - 1) = kAngeboten;
        }
    // A limit of the maximum under-pressure that fails (or waits for a fan's curve) is part of the
    // pressure verdict: another cross-section, or a fan with a curve, is what can mend it.
    bool bGrenze = false;
    for (int z : {CErgebnis_MF::kUnterdruckVolllast, CErgebnis_MF::kUnterdruckTeillast})
        bGrenze = bGrenze || !e.JedeZelle(z, a, [&e](const CErgebnis_MF::Zelle& c) { return e.IsGrenzeEingehalten(c); });
    const bool bOhneKennlinie = doc.Sauger.bDeaktiviert != 0 || !doc.Sauger.HatKennlinie();
    if (bGrenze && !bFehler) {
        Allgemein(OPTIM_P) = kAngeboten;
        if (bOhneKennlinie) Allgemein(SAUGER_P) = kAngeboten;
        return;
    }
    if (!bFehler) return;
    Allgemein(OPTIM_P) = kAngeboten;
    if (IsSanierungMoeglich(doc)) Allgemein(SANA_P) = kAngeboten;
    Allgemein(BAUWECH_P) = kAngeboten;
    // A top piece only where it can mend what fails; where the result gives nothing to tell that
    // by, it is offered as ever.
    if (a.Aufsatz.m_sW == 0 && IsAufsatzHilfreich(e).value_or(true)) Allgemein(AUFS_P) = kAngeboten;
    // A fan whose type was cleared can be chosen again.
    if (bOhneKennlinie) Allgemein(SAUGER_P) = kAngeboten;
}

double COpti_M::AufsatzZug::Zug(double m) const
{
    const double w = fnQuotient(m, dRhoO * dA, "Aufsatz w");  // m/s
    return (dRhoL - dRhoO) * en13384::g_ms2 * dH - dSE * fnQuotient(dPsi * dH, dDh, "Aufsatz psi") * dRhoO * w * w / 2.0;
}

std::optional<COpti_M::AufsatzZug> COpti_M::AufsatzZugAus(const CBrantelDoc& doc)
{
    if (doc.Aufbau.Aufsatz.m_sW != 0 || doc.SchornListe.empty()) return std::nullopt;
    const CSchorn& oben = *doc.SchornListe.front();
    const CRechnen* r = oben.GetRechnenSatz(false, doc.SKopf.nSpalte[CSKopf::SP_ALLE_VOLLLAST]);
    const double H = oben.m_cwdH.m_dW;  // m
    if (!r || !(H > 0.0) || !(oben.m_cwdA.m_dW > 0.0) || !(oben.m_cwdDh.m_dW > 0.0) || !(r->m_cwdRhoA.m_dW > 0.0))
        return std::nullopt;
    AufsatzZug z;
    // The outside air's density as the section took it: its buoyancy is (ρ_L − ρ_m) g H.
    z.dRhoL = r->m_cwdPH.m_dW / (en13384::g_ms2 * H) + r->m_cwdRho.m_dW;
    z.dRhoO = r->m_cwdRhoA.m_dW;
    z.dPsi = r->m_cwdPsi.m_dW;
    z.dDh = oben.m_cwdDh.m_dW;
    z.dA = oben.m_cwdA.m_dW;
    z.dSE = doc.Aufbau.Grunddaten.m_cwdSE.m_dW;
    z.dH = CRohr::AufsatzHoehe();
    return z;
}

std::optional<bool> COpti_M::IsAufsatzHilfreich(const CErgebnis_MF& e) const
{
    if (!m_pDoc) return std::nullopt;
    const CBrantelDoc& doc = *m_pDoc;
    const std::optional<AufsatzZug> zug = AufsatzZugAus(doc);
    if (!zug) return std::nullopt;
    const CAufBauE& a = doc.Aufbau;
    const bool bUeberdruck = a.Ueberdruck.m_sW != 0;
    const int nZeilen = std::min(a.GetBelegMax(), Zellen(0).Zeilen());
    const auto positionen = [&](int r) {
        const int n = r < static_cast<int>(a.AnzFst.size()) ? a.AnzFst[static_cast<std::size_t>(r)].m_sW : 0;
        return std::min(n, Zellen(0).Spalten());
    };
    bool bFehler = false;
    for (int z : {CErgebnis_MF::kAlleVolllast, CErgebnis_MF::kEinzelVolllast, CErgebnis_MF::kAlleTeillast,
                  CErgebnis_MF::kEinzelTeillast}) {
        const CErgebnis_MF::Matrix& m = e.GetMatrix(z);
        const bool bAlle = z == CErgebnis_MF::kAlleVolllast || z == CErgebnis_MF::kAlleTeillast;
        const int nLast = z == CErgebnis_MF::kAlleVolllast || z == CErgebnis_MF::kEinzelVolllast ? CWaerme::LAST_VOLL
                                                                                                 : CWaerme::LAST_TEIL;
        // All together the whole flow leaves through the top piece.
        double dSumme = 0.0;
        for (int r = 0; r < nZeilen; ++r)
            for (int p = 0; p < positionen(r); ++p)
                if (m.Gueltig(r, p) && m.At(r, p).MassenstromRef >= 0.0) dSumme += m.At(r, p).Massenstrom;
        for (int r = 0; r < nZeilen; ++r)
            for (int p = 0; p < positionen(r); ++p) {
                if (!m.Gueltig(r, p)) continue;
                const CErgebnis_MF::Zelle& c = m.At(r, p);
                if (c.MassenstromRef < 0.0 || e.IsZelleErfuellt(c, bUeberdruck)) continue;
                bFehler = true;
                double dFehlt = std::max(0.0, -e.DruckReserve(c, bUeberdruck));
                if (!bUeberdruck) dFehlt = std::max(dFehlt, -e.ZuluftReserve(c, bUeberdruck));
                if (c.Massenstrom < c.MassenstromRef)
                    if (const CWaerme* w = FindeWaerme(r + 1, p + 1))
                        dFehlt = std::max(dFehlt, MehrbedarfKennlinie(*w, nLast, c.Massenstrom, c.MassenstromRef));
                const double dZug = zug->Zug(bAlle ? dSumme : c.Massenstrom);
                if (!(dZug > 0.0) || dZug < dFehlt) return false;
            }
    }
    return bFehler;
}

void COpti_M::PruefeTemperaturbedingung(const CErgebnis_MF& e)
{
    bool bFehler = false;
    for (const auto& s : e.Abschnitte()) bFehler = bFehler || s.Tiob < s.Tg;
    if (!bFehler) return;
    CBrantelDoc& doc = *m_pDoc;
    if (doc.Aufbau.Feucht.m_sW == 0 && IsFeuchtMoeglich(doc)) {
        Temperatur(SCHORNFUA_T) = kAngeboten;
        m_bFeuchtUnbekannt = !IsFeuchtBestaendig(doc);
    }
    for (const auto& v : doc.VerbListe)
        if (IsVerbUngedaemmt(*v) && v->m_nArt != CRohr::ART_LAS) Temperatur(VERBISO_T) = kAngeboten;
    if (!doc.SchornListe.empty() && doc.SchornListe.front()->m_cwdLaengeFrei.m_dW > 0.0)
        Temperatur(KALTFREI_T) = kAngeboten;
    if (IsBauartWechselMoeglich(doc)) Temperatur(BAUWECH_T) = kAngeboten;
    if (IsOhneSchacht(doc) && IsSanierungMoeglich(doc)) Temperatur(SANA_T) = kAngeboten;
}

void COpti_M::PruefeGeschwindigkeit(const CErgebnis_MF& e)
{
    if (!GeschwindigkeitVerletzt(e)) return;
    const CBrantelDoc& doc = *m_pDoc;
    Geschwindigkeit(OPTIM_W) = kAngeboten;
    if (doc.Sauger.bDeaktiviert != 0 || !doc.Sauger.HatKennlinie()) Geschwindigkeit(SAUGER_W) = kAngeboten;
    if (IsSchornRau(doc) && IsSanierungMoeglich(doc)) Geschwindigkeit(SANA_W) = kAngeboten;
}

void COpti_M::FuehreMassnahmenAus()
{
    if (!m_pDoc) return;
    MassnahmenDruck();
    MassnahmenTemperatur();
    if (Geschwindigkeit(SANA_W) == kGewaehlt) Sanierung();
}

void COpti_M::MassnahmenDruck()
{
    CBrantelDoc& doc = *m_pDoc;
    if (Allgemein(SANA_P) == kGewaehlt) Sanierung();
    if (Allgemein(BAUWECH_P) == kGewaehlt) DaemmeSchorn(doc);
    if (Allgemein(AUFS_P) == kGewaehlt) {
        doc.Aufbau.Aufsatz.m_sW = 1;
        doc.CreateAufbauMF();
        for (auto& s : doc.SchornListe)
            if (s->m_bAufsatz != 0) {
                s->InitAufsatz();
                break;
            }
    }
    const MassnahmenMatrix& m0 = Zellen(0);
    for (int i = 0; i < m0.Zeilen(); ++i)
        for (int j = 0; j < m0.Spalten(); ++j) {
            CVerb* v = FindeVerb(i + 1, j + 1);
            if (!v) continue;
            if (Zellen(VERBISO_).At(i, j) == kGewaehlt) v->SetMassnahmeDaemmung();
            if (Zellen(AKLAP_).At(i, j) == kGewaehlt) v->SetAbgasklappeThermisch();
            if (Zellen(VHOEH_).At(i, j) == kGewaehlt) v->SetMindestHoehe();
            if (Zellen(VQUERAN_).At(i, j) == kGewaehlt) v->SetVorbemessung();
            // Every heat generator has its own connecting piece again.
            v->m_nGruppe = 0;
            if (doc.Aufbau.GruppeVerb.Gueltig(i, j)) doc.Aufbau.GruppeVerb.Zelle(i, j).m_sW = 0;
        }
}

void COpti_M::MassnahmenTemperatur()
{
    CBrantelDoc& doc = *m_pDoc;
    if (Temperatur(SCHORNFUA_T) == kGewaehlt) doc.Aufbau.Feucht.m_sW = 1;
    if (Temperatur(VERBISO_T) == kGewaehlt)
        for (auto& v : doc.VerbListe) v->SetMassnahmeDaemmung();
    if (Temperatur(KALTFREI_T) == kGewaehlt) SetKopfDaemmung(doc);
    if (Temperatur(SANA_T) == kGewaehlt) Sanierung();
    if (Temperatur(BAUWECH_T) == kGewaehlt) DaemmeSchorn(doc);
}
