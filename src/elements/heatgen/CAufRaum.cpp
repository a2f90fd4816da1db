#include "elements/heatgen/CAufRaum.h"

#include <algorithm>
#include <cmath>

#include "document/CAufBauE.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr unsigned short IDC_FOERDERDRUCK = 1124;
constexpr unsigned short IDC_FOERDERDRUCK_EINHEIT = 1125;
constexpr unsigned short IDC_ART = 1121;
constexpr unsigned short IDS_BEREICH_FOERDERDRUCK = 148;

constexpr int IDS_AUFSTELLRAUM = 10000;
constexpr int IDS_RINGSPALT_LEITUNG = 10002;
constexpr int IDS_FOERDERDRUCK_ZULUFT = 10003;
constexpr int IDS_EXPONENT = 10004;
constexpr int IDS_VERBRENNUNGSLUFTLEITUNG = 10356;

constexpr int kItemLeitung = 1;        // item data of the line's child item
constexpr unsigned short kMaskeHandOver = 0xC1;  // resistance use bits of the hand-over line
constexpr unsigned short kMaskeMassnahme = 1;    // resistance use bits of the measure's line
constexpr int kTypBogen = 2;           // change of direction, 90°
constexpr int kTypHandOver1 = 28;      // entry and exit of the hand-over line
constexpr int kTypHandOver2 = 26;
constexpr int kTypKnick = 1;           // the measure's elbow
constexpr int kTypMassnahme2 = 24;
constexpr double kWinkel90_Grad = 90.0;
using brn::kPi;

// Hand-over: a rectangle and an oval have sides 1 : 1.5.
constexpr double kSeitenverhaeltnis = 1.5;
// Measure: air mass flow 0.9 times the flue-gas mass flow; D = √(0.24 ṁ_L^0.7 · 4/π).
constexpr double kLuftAnteil = 0.9;
constexpr double kVorbemessungFaktor = 0.24;
constexpr double kVorbemessungExponent = 0.7;

// "AufRaum": limits and display unit of the required pressure, once per run.
struct AufRaumIni {
    bool bGelesen = false;
    double dMin = 0.0;
    double dMax = 100.0;
    unsigned short nEinheit = EH_PA;
};
AufRaumIni g_ini;

double IniZahl(const char* key, const char* def)
{
    return brn::Atof(brn::AppIni().GetString(CAufRaum::kIniSection, key, def));
}

// Capital letters of a German label (UTF-8: ASCII and the umlauts).
std::string Grossbuchstaben(std::string s)
{
    for (const auto& [klein, gross] : {std::pair{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}}) {
        for (std::size_t p = s.find(klein); p != std::string::npos; p = s.find(klein, p + 2))
            s.replace(p, 2, gross);
    }
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

constexpr const char* kArtText[] = {"Heizraum mit Zuluftöffnung", "Lüftungsverbund",
                                    "manuelle Vorgabe Förderdruck Zuluft", "Verbrennungsluftleitung"};
constexpr const char* kArtListText[] = {"Heizraum", "Lüftungsverbund", "-", "Belüftung über Verbrennungsluftleitung"};

}  // namespace

void CAufRaum::ResetIniWerte() { g_ini.bGelesen = false; }

CAufRaum::CAufRaum()
{
    InitWerte();
    VerbLuft.BildNr = CVerbLuft::kBildAufstellraum;
}

CAufRaum& CAufRaum::operator=(const CAufRaum& other)
{
    Copy(other);
    return *this;
}

void CAufRaum::InitWerte()
{
    if (!g_ini.bGelesen) {
        g_ini.dMin = IniZahl("Plmin", "0.0");
        g_ini.dMax = IniZahl("Plmax", "100.0");
        g_ini.nEinheit = ReadEinheit(IDC_FOERDERDRUCK, "768 # 0x0300");
        g_ini.bGelesen = true;
    }
    FoerderdruckZuluft.Init(IDC_FOERDERDRUCK, 0, 0, WT_HILFE | WT_EINHEIT, EA_ZAHL, g_ini.nEinheit, EH_PA,
                            IDC_FOERDERDRUCK_EINHEIT, WS_EINGABE, IDS_BEREICH_FOERDERDRUCK, g_ini.dMin, g_ini.dMax);
    Art.Init(IDC_ART, 0, 0, WT_HILFE, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
}

std::string CAufRaum::ArtText(int nArt)
{
    return nArt >= 0 && nArt < static_cast<int>(std::size(kArtText)) ? kArtText[nArt] : std::string();
}

std::string CAufRaum::ArtListText(int nArt)
{
    return nArt >= 0 && nArt < static_cast<int>(std::size(kArtListText)) ? kArtListText[nArt] : std::string();
}

// ---- Required supply-air pressure ----

double CAufRaum::GetFoerderdruckZuluft(const AbgasZustand* pZustand, CAufBauE* pAufbau)
{
    if (Art.m_sW != ART_VERBRENNUNGSLUFTLEITUNG) return FoerderdruckZuluft.m_dW;
    if (!pZustand) fnRechenFehler("CAufRaum::GetFoerderdruckZuluft", 0.0);
    VerbLuft.SetAufbau(pAufbau);
    FoerderdruckZuluft.m_dW = fnRunden(VerbLuft.Berechnung(*pZustand, 0, -1), 100.0);
    return FoerderdruckZuluft.m_dW;
}

// ---- Hand-over ----

void CAufRaum::ReadVerbrennungsluftzufuhr(const std::filesystem::path& datei)
{
    const auto lies = [&datei](const char* key) { return brn::ReadIniString(datei, kHandOverSection, key, ""); };
    const std::string element = lies("Element");

    if (element == "Öffnung ins Freie") {
        Art.m_sW = ART_HEIZRAUM;
        FoerderdruckZuluft.m_dW = kDruckOeffnung_Pa;
    } else if (element == "Verbrennungsluftzuleitung") {
        Art.m_sW = ART_VERBRENNUNGSLUFTLEITUNG;
        VerbLuft.Laenge.SetText(lies("Länge"));
        const double A = brn::Atof(lies("Querschnitt")) / 10000.0;  // cm² → m²
        const std::string form = lies("Querschnittsform");
        // An area that no dimension can have leaves the dimensions as they are.
        if (A >= 0.0) {
            if (form == "Rund") {
                VerbLuft.Form.m_sW = QUERSCHNITT_RUND;
                VerbLuft.Durchmesser.m_dW = std::sqrt(4.0 * A / kPi);
            } else if (form == "Quadratisch") {
                VerbLuft.Form.m_sW = QUERSCHNITT_QUADRAT;
                VerbLuft.Weite1.m_dW = std::sqrt(A);
            } else if (form == "Rechteckig") {
                VerbLuft.Form.m_sW = QUERSCHNITT_RECHTECK;
                VerbLuft.Weite1.m_dW = std::sqrt(A / kSeitenverhaeltnis);
                VerbLuft.Weite2.m_dW = kSeitenverhaeltnis * VerbLuft.Weite1.m_dW;
            } else if (form == "Oval") {
                VerbLuft.Form.m_sW = QUERSCHNITT_OVAL;
                VerbLuft.Weite1.m_dW = std::sqrt(4.0 * A / (kSeitenverhaeltnis * kPi));
                VerbLuft.Weite2.m_dW = kSeitenverhaeltnis * VerbLuft.Weite1.m_dW;
            }
        }
        const int nRichtung = brn::Atoi(lies("AnzahlRichtungsänderungen"));
        if (nRichtung > 0) VerbLuft.Zeta.AddWiderstand(kTypBogen, kWinkel90_Grad, 1, kMaskeHandOver, nRichtung, "");
        VerbLuft.Zeta.AddWiderstand(kTypHandOver1, 0.0, 1, kMaskeHandOver, 1, "");
        VerbLuft.Zeta.AddWiderstand(kTypHandOver2, 0.0, 1, kMaskeHandOver, 1, "");
        if (VerbLuft.CheckWerte(nullptr, nullptr) == 0) VerbLuft.CalcQuerschnitt();
    } else {
        Art.m_sW = ART_LUEFTUNGSVERBUND;
        FoerderdruckZuluft.m_dW = kDruckVerbund_Pa;
    }
    m_nStatus = CheckWerte(nullptr, nullptr) != 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
}

// ---- Measure ----

bool CAufRaum::fnVorbemessung()
{
    const CWDouble* pM = m_pDokument ? m_pDokument->GetWert(DwWrzMassenstrom).Zeiger<CWDouble>() : nullptr;
    if (!pM) return false;
    const double mL = kLuftAnteil * pM->m_dW;

    // What the planner typed into a line already in use stays, its resistances too; the measure
    // proposes the rest, each within its field's range.
    const bool bInGebrauch = Art.m_sW == ART_VERBRENNUNGSLUFTLEITUNG;
    const auto getippt = [&](const CWDouble& w) { return bInGebrauch && w.m_nStatus == WS_EINGABE; };
    const auto schlageVor = [&](CWDouble& w, double d) {
        if (getippt(w)) return;
        w.m_dW = w.m_dMax > w.m_dMin ? std::clamp(d, w.m_dMin, w.m_dMax) : d;
        w.m_nStatus = WS_VORSCHLAG;
    };
    // An oval line in use has its widths from the hand-over: they stay.
    bool bQuerschnittGetippt = bInGebrauch;
    switch (VerbLuft.Form.m_sW) {
    case QUERSCHNITT_RUND: bQuerschnittGetippt = getippt(VerbLuft.Durchmesser); break;
    case QUERSCHNITT_QUADRAT: bQuerschnittGetippt = getippt(VerbLuft.Weite1); break;
    case QUERSCHNITT_RECHTECK: bQuerschnittGetippt = getippt(VerbLuft.Weite1) || getippt(VerbLuft.Weite2); break;
    default: break;
    }

    Art.m_sW = ART_VERBRENNUNGSLUFTLEITUNG;
    schlageVor(VerbLuft.Laenge, IniZahl("Ldef", "1.0"));
    schlageVor(VerbLuft.Rauhigkeit, IniZahl("rdef", "0.001"));
    schlageVor(VerbLuft.Zulufttemperatur, IniZahl("Tldef", "15"));
    if (!bQuerschnittGetippt) {
        // Below its range the line is proposed at the lower limit: wider is the safe side.
        VerbLuft.Form.m_sW = QUERSCHNITT_RUND;
        schlageVor(VerbLuft.Durchmesser,
                   fnRunden(std::sqrt(kVorbemessungFaktor * std::pow(std::max(mL, 0.0), kVorbemessungExponent) * 4.0 / kPi),
                            100.0));
    }
    VerbLuft.CalcQuerschnitt();
    if (!bInGebrauch) {
        VerbLuft.Zeta.DeleteAlle();
        VerbLuft.Zeta.AddWiderstand(kTypKnick, kWinkel90_Grad, 1, kMaskeMassnahme, 1, "");
        VerbLuft.Zeta.AddWiderstand(kTypMassnahme2, 0.0, 1, kMaskeMassnahme, 1, "");
    }
    return true;
}

// ---- Values, pages, listing ----

int CAufRaum::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    int fehler = 0;
    std::string meldung = FoerderdruckZuluft.CheckWert(pFehlerIds, &fehler);
    if (Art.m_sW == ART_VERBRENNUNGSLUFTLEITUNG) {
        std::string leitung;
        if (VerbLuft.CheckWerte(&leitung, pFehlerIds) != 0) fehler = 1;
        meldung += leitung;
    }
    if (pstrFehler) *pstrFehler = meldung;
    return fehler;
}

void CAufRaum::InsertMaskenItems(CMaskenItem& item) const
{
    item.AddKind(brn::LoadString(IDS_VERBRENNUNGSLUFTLEITUNG), kItemLeitung, VerbLuft.m_nStatus);
}

bool CAufRaum::TakeMaskenWerte(const CAufRaum& kopie, const CZeta* pZetaSeite, CMaskenItem& item)
{
    const bool bGeaendert = IsNotEqual(kopie);
    Copy(kopie);
    if (pZetaSeite) VerbLuft.Zeta.Copy(*pZetaSeite);
    m_nStatus = CheckWerte(nullptr, nullptr) != 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    if (Art.m_sW == ART_VERBRENNUNGSLUFTLEITUNG && m_nStatus == STATUS_GUELTIG) VerbLuft.CalcQuerschnitt();
    item.nBild = m_nStatus;
    for (CMaskenItem& kind : item.kinder)
        if (kind.nDaten == kItemLeitung) kind.nBild = VerbLuft.Zeta.m_nStatus;
    return bGeaendert;
}

void CAufRaum::ListEingabe(int& nZaehler, int, CAusgabeZeilen& zeilen) const
{
    // A positive-pressure system lists its room too: its supply-air pressure is part of the proof.
    CDocWertQuelle* pDok = m_pDokument;
    const bool bLeitung = Art.m_sW == ART_VERBRENNUNGSLUFTLEITUNG;

    const int n = ++nZaehler;
    const bool bRaumluftunabhaengig = pDok && pDok->GetWert(DwRaumluftunabhaengig).Int() != 0;

    AddAusgabeZeile(zeilen, n, 0, 0, CAusgabeZeile::ZEILE_WERTE)->Bezeichnung = brn::LoadString(IDS_AUFSTELLRAUM);
    CAusgabeZeile* art = AddAusgabeZeile(zeilen, n, 0, 0, CAusgabeZeile::ZEILE_INFO);
    if (bRaumluftunabhaengig) {
        art->Bezeichnung = brn::LoadString(IDS_RINGSPALT_LEITUNG);
    } else {
        art->Bezeichnung = Grossbuchstaben(brn::LoadString(IDS_AUFSTELLRAUM));
        art->Wert1 = ArtListText(Art.m_sW);
    }

    CAusgabeZeile* druck = AddAusgabeZeile(zeilen, n, 0, 0, CAusgabeZeile::ZEILE_WERTE);
    druck->Bezeichnung = brn::LoadString(IDS_FOERDERDRUCK_ZULUFT);
    // The chimney head's newest full-load and part-load results, in Pa.
    const double* pVoll = (bRaumluftunabhaengig || bLeitung) && pDok
                              ? pDok->GetWert(DwZuluftDruckVL).Zeiger<double>()
                              : nullptr;
    auto kurz = [](double p) {
        CWDouble w;
        w.m_dW = p;
        return w.GetKurzTextBasis();
    };
    if (pVoll) {
        druck->Wert1 = kurz(*pVoll);
        if (const double* pTeil = pDok->GetWert(DwZuluftDruckTL).Zeiger<double>()) druck->Wert2 = kurz(*pTeil);
        druck->Einheit = EinheitListe().GetEinheitName(EH_PA);
    } else {
        druck->Wert1 = FoerderdruckZuluft.GetKurzText();
        druck->Einheit = FoerderdruckZuluft.GetEinheitText();
    }

    if (pDok && pDok->GetWert(DwMehrfachbelegung).Int() != 0) {
        if (const CWDouble* pExp = pDok->GetWert(DwExponent).Zeiger<CWDouble>()) {
            CAusgabeZeile* e = AddAusgabeZeile(zeilen, n, 0, 0, CAusgabeZeile::ZEILE_WERTE);
            e->Bezeichnung = brn::LoadString(IDS_EXPONENT);
            e->Wert1 = brn::Format("%.1f", pExp->m_dW);
        }
    }

    if (bLeitung && !bRaumluftunabhaengig) VerbLuft.ListAusgabe(n, 0, zeilen);
}

// ---- Copy, compare, file ----

void CAufRaum::Copy(const CAufRaum& o)
{
    if (this == &o) return;
    m_nStatus = o.m_nStatus;
    FoerderdruckZuluft.Copy(o.FoerderdruckZuluft);
    Art.Copy(o.Art);
    // The line keeps the layout of this room's document: the other room may belong to a snapshot
    // that goes before this room does.
    CAufBauE* pAufbau = VerbLuft.GetAufbau();
    VerbLuft.Copy(o.VerbLuft);
    VerbLuft.SetAufbau(pAufbau);
    VerbLuft.SetDokument(nullptr);
}

bool CAufRaum::IsEqual(const CAufRaum& o) const
{
    return FoerderdruckZuluft.m_dW == o.FoerderdruckZuluft.m_dW && Art.m_sW == o.Art.m_sW &&
           m_nStatus == o.m_nStatus && VerbLuft.IsEqual(o.VerbLuft);
}

void CAufRaum::Serialize(brn::CArchive& ar)
{
    FoerderdruckZuluft.Serialize(ar);
    Art.Serialize(ar);
    // A ".SPD" file carries the room without its line.
    if (!ar.IsSpdFile(true)) VerbLuft.Serialize(ar);
    brn::SerializeInt(ar, m_nStatus);
}
