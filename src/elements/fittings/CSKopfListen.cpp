// The chimney head's tables: the outlet table of single occupancy, the functional assessment of
// multiple occupancy and the cladding of the head. They only read the head and its results.
#include <algorithm>
#include <string>
#include <vector>

#include "calculation/BedingungenMF.h"
#include "calculation/CSKopfFunktionsnachweis.h"
#include "document/CAufBauE.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/RohrDach.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/ListenZeilen.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int IDS_OFFEN = 19992;  // a limit behind a fan still to be chosen

// Outlet table.
constexpr int IDS_MUENDUNG = 10274, IDS_TEMPERATUR = 10275, IDS_ALPHA_A = 10276, IDS_K = 10277;
constexpr int IDS_TIOB = 10278, IDS_TG = 10279, IDS_DRUECKE = 10280;
constexpr int IDS_UNTERDRUCK = 10281, IDS_UEBERDRUCK = 10282;
constexpr int IDS_UNTERDRUCK_NOTW = 10283, IDS_UEBERDRUCK_VORH = 10284, IDS_ZULUFT = 10003;
// Functional assessment.
constexpr int IDS_FUNKTIONSNACHWEIS = 10021, IDS_DRUCKBEDINGUNG = 10033, IDS_TEMPERATURBEDINGUNG = 10034;
constexpr int IDS_ERFUELLT = 10037, IDS_NICHT_ERFUELLT = 10038, IDS_MTAT = 10315, IDS_M = 10316, IDS_MTAT_M = 10317;
constexpr int IDS_UNTERDRUCK_AUFSTELLRAUM = 10320, IDS_PZ = 10321, IDS_PB = 10322, IDS_PZ_PB = 10323;
constexpr int IDS_ALLE_VL = 10077, IDS_ALLE_TL = 10078, IDS_EINZEL_VL = 10318, IDS_EINZEL_TL = 10319;
constexpr int IDS_MAX_UNTERDRUCK = 10935, IDS_MIN_UEBERDRUCK = 10936;
constexpr int IDS_PWCMAX = 10937, IDS_PWOCMIN = 10938, IDS_PWMAX = 10939, IDS_PWOMIN = 10940;
constexpr int IDS_PWCMAX_PWMAX = 19972, IDS_PWCMAX_PWMAX_PRS = 19973, IDS_PWOCMIN_PWOMIN = 19974;
constexpr int IDS_TIOB_SPALTE = 10324, IDS_TG_SPALTE = 10325, IDS_TIOB_TG = 10326, IDS_ABSCHNITT = 10327;
constexpr int IDS_JA = 252, IDS_NEIN = 253, IDS_ENTFAELLT = 10301, IDS_BEWERTUNG = 10271;
constexpr int IDS_NICHT_ALLE_ZUSTAENDE = 10970, IDS_ALLE_ERFUELLT = 10831, IDS_NICHT_ALLE_ERFUELLT = 10832;
constexpr int IDS_TEIL2_ERFUELLT = 10272, IDS_TEIL2_NICHT_ERFUELLT = 10273, IDS_RAUCHSAUGER = 10556;
constexpr int IDS_NICHT_BERECHENBAR = 10420, IDS_FEUERSTAETTE = 10216;
constexpr int IDS_PZ_PRS = 19893, IDS_PZ_PRS_PB = 19894, IDS_TEMPERATUR_SAUGER = 19895;
constexpr int IDS_PZE = 19896, IDS_PZ_PRS_PZE = 19897, IDS_PWMAX_PRS = 19898;
constexpr int IDS_VENTIL = 19968, IDS_VENTILE = 19969, IDS_PV = 19970, IDS_PZ_PRS_PV = 19971;
// Cladding.
constexpr int IDS_VERKLEIDUNG = 10842, IDS_HINTERLUEFTET = 10843, IDS_DAEMMUNG = 10350;
constexpr int IDS_IM_FREIEN = 10351, IDS_IM_FREIEN_KALT = 10352, IDS_DICKE = 10353, IDS_WDW_ANRECHENBAR = 10354;

constexpr const char* kUmgebung = "Umgebungslufttemperatur";
constexpr const char* kLeer = " ";
constexpr double kGrammJeKilogramm = 1000.0;

// Status of the temperature condition in the summary.
enum TemperaturStatus { kTempNein = 0, kTempJa = 1, kTempEntfaellt = 2 };

std::string JaNein(bool b) { return brn::LoadString(b ? IDS_JA : IDS_NEIN); }

// The program's decimal separator, as the values of the listing print it.
char Trenner()
{
    const std::string& t = brn::ProgramState().m_decimal;
    return t.empty() ? '.' : t[0];
}

// A case caption as a heading: the caption's bracket opens with a separator and is empty without
// condensation and secondary air; on paper neither shows.
std::string Beschriftung(std::string s)
{
    if (const std::size_t p = s.find("(, "); p != std::string::npos) s.erase(p + 1, 2);
    if (const std::size_t p = s.find(" ()"); p != std::string::npos) s.erase(p, 3);
    if (const std::size_t p = s.find("()"); p != std::string::npos) s.erase(p, 2);
    return s;
}

}  // namespace

// ---------------------------------------------------------------- outlet table

void CSKopf::GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler)
{
    ListenZeilen l(zeilen, ++nZaehler, m_nBelegung, m_nPosition);
    l.Info(IDS_MUENDUNG);
    const CAufBauE* a = GetAufbau();
    const bool bUeberdruck = a && a->Ueberdruck.m_sW != 0;
    const auto ueberschrift = [&](const std::string& text) {
        l.Zeile(CAusgabeZeile::ZEILE_UEBERSCHRIFT, text);
        l.Zeile(CAusgabeZeile::ZEILE_LEER);
    };
    for (const auto& pR : aErgebnisse) {
        if (!pR) continue;
        const CErgebnis& R = *pR;
        ueberschrift(brn::LoadString(IDS_TEMPERATUR) + " " + Beschriftung(R.Text));
        l.Zahl(IDS_ALPHA_A, cwdAlphaA.m_dW, "W/(m²*K)");
        l.Zahl(IDS_K, R.k, "W/(m²*K)");
        l.Zahl(kUmgebung, R.TempMuendung, "°C");
        l.Zahl(IDS_TIOB, R.Tiob, "°C");
        l.Zahl(IDS_TG, R.Tg, "°C");
        ueberschrift(brn::LoadString(IDS_DRUECKE));
        // Positive pressure: the draught values are negative and read as overpressure.
        l.Zahl(bUeberdruck ? IDS_UEBERDRUCK : IDS_UNTERDRUCK, bUeberdruck ? -R.Pz : R.Pz, "Pa");
        l.Zahl(bUeberdruck ? IDS_UEBERDRUCK_VORH : IDS_UNTERDRUCK_NOTW, bUeberdruck ? -R.Pze : R.Pze, "Pa");
        l.Zahl(IDS_ZULUFT, R.PzeZuluft, "Pa");
    }
}

// ---------------------------------------------------------------- functional assessment

void CSKopf::GetDatenTabelle(int& nZaehler, int, CAusgabeZeilen& zeilen)
{
    CDocWertQuelle* doc = GetDokument();
    if (!doc || doc->GetWert(DwMehrfachbelegung).Int() == 0) return;
    const CAufBauE* a = GetAufbau();
    const CErgebnis_MF* mf = pErgebnisMF.get();
    // Without a layout or a result there is nothing to assess.
    if (!a || !mf) return;

    const bool bUeberdruck = a->Ueberdruck.m_sW != 0;
    bool bDruck = true;        // every pressure condition met
    bool bBerechenbar = true;  // every listed cell valid
    int nTemperatur = kTempJa;

    ListenZeilen l(zeilen, ++nZaehler, m_nBelegung, m_nPosition);
    const auto spalten = [&](int nText, int w1, int w2, int w3) {
        CAusgabeZeile* z = nText ? l.ZeileId(CAusgabeZeile::ZEILE_WERTE, nText) : l.Zeile(CAusgabeZeile::ZEILE_WERTE);
        z->Wert1 = brn::LoadString(w1);
        z->Wert2 = brn::LoadString(w2);
        if (w3) z->Wert3 = brn::LoadString(w3);
        return z;
    };
    l.ZeileId(CAusgabeZeile::ZEILE_WERTE, IDS_FUNKTIONSNACHWEIS);
    spalten(IDS_DRUCKBEDINGUNG, IDS_MTAT, IDS_M, IDS_MTAT_M)->Wert4 = brn::LoadString(IDS_ERFUELLT);
    // Behind a fan the draught is counted with the fan's share.
    const bool bSauger = mf->Sauger.Aktiv != 0;
    if (bSauger) spalten(0, IDS_PZ_PRS, IDS_PZE, IDS_PZ_PRS_PZE);
    if (!bUeberdruck)
        spalten(IDS_UNTERDRUCK_AUFSTELLRAUM, bSauger ? IDS_PZ_PRS : IDS_PZ, IDS_PB, bSauger ? IDS_PZ_PRS_PB : IDS_PZ_PB);

    const int nTitel[] = {IDS_ALLE_VL, IDS_ALLE_TL, IDS_EINZEL_VL, IDS_EINZEL_TL};
    for (int k = CErgebnis_MF::kAlleVolllast; k <= CErgebnis_MF::kEinzelTeillast; ++k) {
        if (nSpalte[static_cast<std::size_t>(k)] < 0) continue;
        if (!ListErgebnisMatrix(nZaehler, zeilen, mf->GetMatrix(k), nTitel[k], bDruck, !bUeberdruck, false))
            bBerechenbar = false;
    }
    for (int k : {CErgebnis_MF::kUnterdruckVolllast, CErgebnis_MF::kUnterdruckTeillast}) {
        if (nSpalte[static_cast<std::size_t>(k)] < 0) continue;
        spalten(bUeberdruck ? IDS_MIN_UEBERDRUCK : IDS_MAX_UNTERDRUCK, IDS_MTAT, IDS_M, IDS_MTAT_M);
        spalten(0, bUeberdruck ? IDS_PWOCMIN : IDS_PWCMAX, bUeberdruck ? IDS_PWOMIN : (bSauger ? IDS_PWMAX_PRS : IDS_PWMAX),
                bUeberdruck ? IDS_PWOCMIN_PWOMIN : (bSauger ? IDS_PWCMAX_PWMAX_PRS : IDS_PWCMAX_PWMAX));
        // Behind a fan each row names the state it was judged in.
        const int nText = bSauger ? 0 : k == CErgebnis_MF::kUnterdruckVolllast ? IDS_ALLE_VL : IDS_ALLE_TL;
        if (!ListErgebnisMatrix(nZaehler, zeilen, mf->GetMatrix(k), nText, bDruck, true, true)) bBerechenbar = false;
    }
    if (const CSchornListe* liste = doc->GetWert(DwSchornDaten).Zeiger<CSchornListe>()) {
        const std::string satz =
            CSKopfFunktionsnachweis::GrenzeOhneFreienSatz(*this, brn::dach::HatDachanteilVorschlag(*liste));
        if (!satz.empty()) l.Zeile(CAusgabeZeile::ZEILE_HINWEIS, satz);
    }
    if (!mf->Ventile.empty()) {
        spalten(IDS_VENTILE, IDS_PZ_PRS, IDS_PV, IDS_PZ_PRS_PV);
        for (const CErgebnis_MF::Ventil& v : mf->Ventile) {
            const double d = mf->VentilReserve(v);
            CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, brn::FormatString(IDS_VENTIL, v.Belegung));
            z->Einheit = "Pa";
            z->Wert1 = ListenZeilen::KurzText(v.Zug + v.SaugerAnteil);
            z->Wert2 = ListenZeilen::KurzText(v.Bedarf);
            z->Wert3 = ListenZeilen::KurzText(d);
            z->Wert4 = JaNein(d >= 0.0);
            if (!(d >= 0.0)) bDruck = false;
        }
    }

    // Temperature condition per chimney section; the table holds one entry per section the result
    // knows, and nothing past it is read.
    const auto& abschnitte = mf->Abschnitte();
    const std::size_t nPruefen = std::min(abschnitte.size(), static_cast<std::size_t>(std::max(a->GetBelegMax(), 0)));
    const bool bOhneWert = std::any_of(abschnitte.begin(), abschnitte.begin() + static_cast<std::ptrdiff_t>(nPruefen),
                                       [](const CErgebnis_MF::Abschnitt& s) {
                                           return s.Tiob == CErgebnis_MF::kNichtGerechnet;
                                       });
    if (bOhneWert) {
        nTemperatur = kTempEntfaellt;
    } else {
        spalten(IDS_TEMPERATURBEDINGUNG, IDS_TIOB_SPALTE, IDS_TG_SPALTE, IDS_TIOB_TG);
        const int n = a->Belegungen.m_sW + a->AbsSchorn.m_sW + (a->Aufsatz.m_sW != 0 ? 1 : 0);
        for (int s = 1; s <= n && static_cast<std::size_t>(s) <= abschnitte.size(); ++s) {
            const CErgebnis_MF::Abschnitt& t = abschnitte[static_cast<std::size_t>(s - 1)];
            const double d = t.Tiob - t.Tg;
            CAusgabeZeile* z =
                l.Zeile(CAusgabeZeile::ZEILE_WERTE, CSKopfFunktionsnachweis::AbschnittName(*a, s, IDS_ABSCHNITT));
            z->Einheit = "°C";
            z->Wert1 = ListenZeilen::KurzText(t.Tiob);
            z->Wert2 = ListenZeilen::KurzText(t.Tg);
            z->Wert3 = ListenZeilen::KurzText(d);
            z->Wert4 = JaNein(d >= 0.0);
            if (!(d >= 0.0)) nTemperatur = kTempNein;
        }
        if (bSauger) l.ZeileId(CAusgabeZeile::ZEILE_HINWEIS, IDS_TEMPERATUR_SAUGER);
    }

    // Summary and verdict: the verdicts of the proof page, in words; the rows above only show
    // where they come from.
    const auto [bDruckErfuellt, bTemperaturErfuellt] = CSKopfFunktionsnachweis::UrteileMF(*this, *a);
    const auto urteil = [](bool b) { return brn::LoadString(b ? IDS_ERFUELLT : IDS_NICHT_ERFUELLT); };
    l.Zeile(CAusgabeZeile::ZEILE_WERTE, kLeer);
    l.Zeile(CAusgabeZeile::ZEILE_INFO, kLeer)->Wert1 = brn::LoadString(IDS_BEWERTUNG);
    l.ZeileId(CAusgabeZeile::ZEILE_WERTE, IDS_DRUCKBEDINGUNG)->Wert1 = urteil(bDruckErfuellt);
    l.ZeileId(CAusgabeZeile::ZEILE_WERTE, IDS_TEMPERATURBEDINGUNG)->Wert1 =
        nTemperatur == kTempEntfaellt && bTemperaturErfuellt ? brn::LoadString(IDS_ENTFAELLT)
                                                             : urteil(bTemperaturErfuellt);
    l.Zeile(CAusgabeZeile::ZEILE_WERTE, kLeer);
    const bool bErfuellt = bDruckErfuellt && bTemperaturErfuellt;
    int nUrteil;
    if (!a->IsAlleBetriebszustaende())
        nUrteil = IDS_NICHT_ALLE_ZUSTAENDE;
    else if (doc->GetWert(DwWrzUeberdruck).Int() != 0)
        nUrteil = bErfuellt ? IDS_ALLE_ERFUELLT : IDS_NICHT_ALLE_ERFUELLT;
    else
        nUrteil = bErfuellt ? IDS_TEIL2_ERFUELLT : IDS_TEIL2_NICHT_ERFUELLT;
    l.ZeileId(CAusgabeZeile::ZEILE_HINWEIS, nUrteil);
    // The fan the verdict counts on, as the report and the sketch say it.
    const auto sauger = CSKopfFunktionsnachweis::SaugerAussageMF(*this, *a, Trenner());
    if (sauger.bGewaehrleistet)
        l.ZeileId(CAusgabeZeile::ZEILE_HINWEIS, IDS_RAUCHSAUGER);
    else if (!sauger.strSatz.empty())
        l.Zeile(CAusgabeZeile::ZEILE_HINWEIS, sauger.strSatz);
    if (BedingungenMF::Verletzt(*pErgebnisMF, *a).bGrenzeOffen)
        l.ZeileId(CAusgabeZeile::ZEILE_HINWEIS, GrenzeOffenTextId(pErgebnisMF->Sauger.Gewaehlt != 0));
    if (!bBerechenbar) {
        l.Zeile(CAusgabeZeile::ZEILE_WERTE, kLeer);
        l.ZeileId(CAusgabeZeile::ZEILE_UEBERSCHRIFT, IDS_NICHT_BERECHENBAR);
    }
    l.Zeile(CAusgabeZeile::ZEILE_WERTE, kLeer);
}

bool CSKopf::ListErgebnisMatrix(int nZaehler, CAusgabeZeilen& zeilen, const CErgebnis_MF::Matrix& matrix, int nText,
                                bool& bDruck, bool bDruckZeile, bool bUnterdruck)
{
    const CAufBauE* a = GetAufbau();
    ListenZeilen l(zeilen, nZaehler, m_nBelegung, m_nPosition);
    l.Zeile(CAusgabeZeile::ZEILE_INFO, kLeer)->Wert1 = nText ? brn::LoadString(nText) : std::string(kLeer);
    if (!a || !pErgebnisMF) return true;
    const bool bUeberdruck = a->Ueberdruck.m_sW != 0;
    bool bGueltig = true;
    // Fills values 1 to 4 of a judged row; an invalid cell shows "-" and "*" and fails.
    const auto urteil = [&](CAusgabeZeile* z, bool bZelleGueltig, bool bAlleWerte, double w1, double w2, double w3) {
        if (!bZelleGueltig) {
            z->Wert1 = "-";
            if (bAlleWerte) z->Wert2 = "-";
            z->Wert3 = "-";
            z->Wert4 = "*";
            bDruck = false;
            bGueltig = false;
            return;
        }
        z->Wert1 = ListenZeilen::KurzText(w1);
        z->Wert2 = ListenZeilen::KurzText(w2);
        z->Wert3 = ListenZeilen::KurzText(w3);
        z->Wert4 = JaNein(w3 >= 0.0);
        if (!(w3 >= 0.0)) bDruck = false;
    };

    const CErgebnis_MF& mf = *pErgebnisMF;
    int nZustand = CErgebnis_MF::kAlleVolllast;
    for (int k = 0; k < CErgebnis_MF::kZustaende; ++k)
        if (&matrix == &mf.GetMatrix(k)) nZustand = k;
    // The rows that let the state be followed by hand, as the proof page prints them.
    const auto ablesung = [&](const std::vector<CSKopfFunktionsnachweis::Ablesung>& zeilen) {
        for (const auto& r : zeilen) {
            CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, r.strBezeichnung + " " + r.pszSymbol);
            z->Wert1 = ListenZeilen::KurzText(r.dWert);
            z->Einheit = r.pszEinheit[0] == ' ' ? r.pszEinheit + 1 : r.pszEinheit;
        }
    };
    if (bUnterdruck) ablesung(CSKopfFunktionsnachweis::AussenluftAblesung(*a));
    const bool bGemeinsam = CSKopfFunktionsnachweis::IsGemeinsamerFall(nZustand);
    bool bGemeinsamGezeigt = false;

    const int nBelegungen = std::min(a->GetBelegMax(), static_cast<int>(a->AnzFst.size()));
    for (int i = 0; i < nBelegungen; ++i) {
        const int nPositionen = a->AnzFst[static_cast<std::size_t>(i)].m_sW;
        if (nPositionen <= 0) break;
        for (int j = 0; j < nPositionen; ++j) {
            if (!matrix.Gueltig(i, j)) continue;
            const CErgebnis_MF::Zelle& c = matrix.At(i, j);
            if (c.MassenstromRef < 0.0) continue;
            // Only the rows the verdict judges: a "nein" never stands under "erfüllt".
            if (!CErgebnis_MF::IsZeileBeurteilt(*a, nZustand, i, j, c)) continue;
            // All running, the heat generators share one record: its fan stands once, ahead of them.
            if (bGemeinsam && !bGemeinsamGezeigt && c.Geloest != 0) {
                ablesung(CSKopfFunktionsnachweis::SaugerAblesung(mf, c));
                bGemeinsamGezeigt = true;
            }
            CAusgabeZeile* m = l.Zeile(CAusgabeZeile::ZEILE_WERTE, brn::LoadString(IDS_FEUERSTAETTE) +
                                                                       brn::Format(" %d.%d", i + 1, j + 1));
            m->Einheit = "g/s";
            // The required mass flow stays shown in an invalid cell.
            m->Wert2 = ListenZeilen::KurzText(c.MassenstromRef * kGrammJeKilogramm);
            urteil(m, c.Geloest != 0, false, c.Massenstrom * kGrammJeKilogramm, c.MassenstromRef * kGrammJeKilogramm,
                   (c.Massenstrom - c.MassenstromRef) * kGrammJeKilogramm);
            // Every row of a cell stands on its own state's solution.
            const bool bPGueltig = c.Geloest != 0;
            const auto druckZeile = [&] {
                CAusgabeZeile* p = l.Zeile(CAusgabeZeile::ZEILE_WERTE);
                p->Einheit = "Pa";
                return p;
            };
            // Behind a fan the flow stands where the draught with its share covers the need.
            if (!bUnterdruck && mf.Sauger.Aktiv != 0) {
                const double vz = bUeberdruck ? -1.0 : 1.0;
                urteil(druckZeile(), bPGueltig, true, vz * mf.Zug(c, bUeberdruck), vz * c.DruckNotwendig,
                       mf.DruckReserve(c, bUeberdruck));
            }
            if (bDruckZeile && !bUnterdruck) {
                urteil(druckZeile(), bPGueltig, true, mf.Zug(c, bUeberdruck), c.Zuluft, mf.ZuluftReserve(c, bUeberdruck));
            } else if (bDruckZeile) {
                CAusgabeZeile* z = druckZeile();
                if (mf.Sauger.Aktiv != 0) z->Bezeichnung = CSKopfFunktionsnachweis::ZustandDerGrenze(c, nZustand);
                if (!bUeberdruck)
                    urteil(z, bPGueltig, true, c.DruckNotwendig, mf.Zug(c, false), mf.MaxUnterdruckReserve(c));
                else
                    urteil(z, bPGueltig, true, -mf.Zug(c, false), -c.DruckNotwendig, mf.MaxUnterdruckReserve(c));
                // Behind a fan still to be chosen the limit waits for its curve: no draught with a
                // fan's share, no margin.
                if (bPGueltig && mf.IsGrenzeOffen(c)) {
                    z->Wert2 = z->Wert3 = "-";
                    z->Wert4 = brn::LoadString(IDS_OFFEN);
                    bDruck = false;
                }
            }
            // Each heat generator's own record: its fan and idle air follow its rows.
            if (!bGemeinsam && bPGueltig) ablesung(CSKopfFunktionsnachweis::SaugerAblesung(mf, c));
        }
    }
    return bGueltig;
}

// ---------------------------------------------------------------- cladding

void CSKopf::TraverseDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen)
{
    if (m_pVorgaenger) m_pVorgaenger->TraverseDatenTabelle(nZaehler, nFlag, zeilen);
    if (m_pZweig) m_pZweig->TraverseDatenTabelle(nZaehler, nFlag, zeilen);
    ListVerkleidung(nZaehler, nFlag, zeilen);
}

void CSKopf::ListVerkleidung(int& nZaehler, int, CAusgabeZeilen& zeilen)
{
    const int nArt = cwsDaemmArt.m_sW;
    if (nArt == DAEMM_KEINE) return;
    ListenZeilen l(zeilen, ++nZaehler, m_nBelegung, m_nPosition);
    l.ZeileId(CAusgabeZeile::ZEILE_WERTE, IDS_VERKLEIDUNG);
    if (nArt == DAEMM_VERKLEIDUNG) {
        l.ZeileId(CAusgabeZeile::ZEILE_UEBERSCHRIFT, IDS_HINTERLUEFTET);
        return;
    }
    if (nArt != DAEMM_FREI && nArt != DAEMM_FREI_KALT) return;
    l.Info(IDS_DAEMMUNG, brn::LoadString(nArt == DAEMM_FREI ? IDS_IM_FREIEN : IDS_IM_FREIEN_KALT));
    l.Wert(IDS_DICKE, cwdDicke);
    l.Wert(IDS_WDW_ANRECHENBAR, cwdWdwAnrechenbar);
    if (bWdwSchichten) CRohr::ListSchichtTabelle(wdw, nZaehler, m_nBelegung, m_nPosition, zeilen);
}
