#include "elements/heatgen/CLVRaum.h"

#include <array>
#include <cmath>
#include <iterator>

#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"

namespace {

constexpr unsigned short IDS_BEREICH_LEISTUNG = 23;
constexpr unsigned short IDS_BEREICH_VOLUMENSTROM = 10501;
constexpr unsigned short IDS_BEREICH_VOLUMEN = 10500;
constexpr unsigned short IDS_BEREICH_OBERFLAECHE = 10576;
constexpr unsigned short IDS_BEREICH_FEUERRAUM = 10577;
constexpr unsigned short IDC_FEUERSTAETTE_WERT = 1218;
constexpr unsigned short IDC_FEUERSTAETTE_WERT_EINHEIT = 1531;

// Air that a further fireplace needs: 1.6 m³/h per kW (or per m² of surface), 540 m³/h per m² of
// fire-chamber opening.
constexpr double kLuftJeKw_m3h = 1.6;
constexpr double kLuftJeOeffnung_m3h = 540.0;
constexpr int kFeuerstaetteLeistungBis = 8;
constexpr int kFeuerstaetteOberflaeche = 9;

// fA above 60 m³: straight lines between these points, constant beyond the last.
struct Stuetzpunkt { double V; double a; };
constexpr Stuetzpunkt kFaPunkte[] = {{60.0, 5.1}, {80.0, 5.3}, {100.0, 5.5}, {120.0, 5.6}};

constexpr const char* kFensterText[] = {"Kein Fenster", "Fenster mit Dichtung", "Fenster ohne Dichtung"};
constexpr const char* kTuerText[] = {"keine Tür/Öffnung",
                                     "Innentür ohne Dichtung",
                                     "Innentür ohne Dichtung 1cm gekürzt",
                                     "Innentür mit Dichtung",
                                     "Innentür mit Dichtung 1cm gekürzt",
                                     "Innentür mit Dichtung 1,5cm gekürzt",
                                     "Öffnung 150 cm²",
                                     "Öffnung 2x150 cm²",
                                     "Öffnung 300 cm²",
                                     "Offener Durchgang"};
constexpr const char* kLuftText[] = {"Keine Öffnung ins Freie", "Gebläse ins Freie", "Öffnung ins Freie",
                                     "Kanal ins Freie"};
// The fireplace texts continue one list after its first entry, so value 1 reads the first text of
// the supply air; the dialog does not offer value 1.
constexpr const char* kFeuerstaetteText[] = {"nicht vorhanden", "Keine Öffnung ins Freie",
                                             "Raumheizer",      "Voratsheizerr",
                                             "Kombiheizer",     "Umlauf-/Durchlaufwasserheizer",
                                             "Gasheizkessel",   "Ölofen",
                                             "Kaminofen",       "Kachelofen",
                                             "Offener Kamin",   "Gebläsebrenner"};

template <std::size_t N>
std::string Text(const char* const (&tabelle)[N], int n)
{
    if (n < 0 || n >= static_cast<int>(N)) return {};
    std::string s = tabelle[n];
    // Entries are cut at the first ';'.
    if (const std::size_t p = s.find(';'); p != std::string::npos) s.resize(p);
    return s;
}

double Runden1(double x) { return fnRunden(x, 10.0); }

std::array<CWerte*, 13> Werte(CLVRaum& r)
{
    return {&r.Feuerstaette, &r.FeuerstaetteLeistung, &r.Feuerraumoeffnung, &r.Oberflaeche,
            &r.ZuluftArt,    &r.ZuluftVolumenstrom,   &r.AbluftArt,         &r.AbluftVolumenstrom,
            &r.Raumvolumen,  &r.TuerArt,              &r.FensterArt,        &r.Reserve,
            &r.VolumenstromAnrechenbar};
}

}  // namespace

CLVRaum::CLVRaum()
{
    constexpr unsigned short kAuswahl = WT_HILFE | WT_AUSWAHL;
    Feuerstaette.Init(1215, 0, 0, kAuswahl, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    FeuerstaetteLeistung.Init(IDC_FEUERSTAETTE_WERT, 0, 0, WT_HILFE | WT_EINHEIT, EA_ZAHL_POSITIV, EH_KW, EH_KW,
                              IDC_FEUERSTAETTE_WERT_EINHEIT, WS_EINGABE, IDS_BEREICH_LEISTUNG, 0.1, 100.0);
    Feuerraumoeffnung.Init(IDC_FEUERSTAETTE_WERT, 0, 0, WT_HILFE | WT_VOREINSTELLUNG | WT_EINHEIT, EA_ZAHL_POSITIV,
                           EH_M2, EH_M2, IDC_FEUERSTAETTE_WERT_EINHEIT, WS_EINGABE, IDS_BEREICH_FEUERRAUM, 0.001, 100.0);
    Oberflaeche.Init(IDC_FEUERSTAETTE_WERT, 0, 0, WT_HILFE | WT_EINHEIT, EA_ZAHL_POSITIV, EH_M2, EH_M2,
                     IDC_FEUERSTAETTE_WERT_EINHEIT, WS_EINGABE, IDS_BEREICH_OBERFLAECHE, 0.001, 100.0);
    ZuluftArt.Init(1220, 0, 0, kAuswahl, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    ZuluftVolumenstrom.Init(1223, 0, 0, WT_HILFE | WT_VOREINSTELLUNG, EA_ZAHL_POSITIV, EH_M3_H, EH_M3_H, 0,
                            WS_EINGABE, IDS_BEREICH_VOLUMENSTROM, 1.0, 2000.0);
    AbluftArt.Init(1221, 0, 0, kAuswahl, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    AbluftVolumenstrom.Init(1222, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, EH_M3_H, EH_M3_H, 0, WS_EINGABE,
                            IDS_BEREICH_VOLUMENSTROM, 1.0, 2000.0);
    Raumvolumen.Init(1219, 0, 0, WT_HILFE | WT_VOREINSTELLUNG, EA_ZAHL_POSITIV, CRaum::kEinheitM3, CRaum::kEinheitM3,
                     0, WS_EINGABE, IDS_BEREICH_VOLUMEN, 0.001, 25000.0);
    TuerArt.Init(1217, 0, 0, kAuswahl, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    FensterArt.Init(1216, 0, 0, kAuswahl, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    Reserve.Init(0, 0, 0, 0, EA_ZAHL, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    VolumenstromAnrechenbar.Init(0, 0, 0, 0, EA_ZAHL, EH_M3_H, EH_M3_H, 0, WS_PROGRAMM, 0, 0.0, 0.0);
}

CLVRaum::~CLVRaum()
{
    // The chain of next nodes goes one by one, so a long chain does not nest the destructors.
    std::unique_ptr<CLVRaum> n = std::move(Naechster);
    while (n) {
        std::unique_ptr<CLVRaum> weiter = std::move(n->Naechster);
        n.reset();
        n = std::move(weiter);
    }
}

void CLVRaum::CopyWerte(const CLVRaum& o)
{
    if (this == &o) return;
    Feuerstaette.Copy(o.Feuerstaette);
    FeuerstaetteLeistung.Copy(o.FeuerstaetteLeistung);
    Feuerraumoeffnung.Copy(o.Feuerraumoeffnung);
    Oberflaeche.Copy(o.Oberflaeche);
    ZuluftArt.Copy(o.ZuluftArt);
    ZuluftVolumenstrom.Copy(o.ZuluftVolumenstrom);
    AbluftArt.Copy(o.AbluftArt);
    AbluftVolumenstrom.Copy(o.AbluftVolumenstrom);
    Raumvolumen.Copy(o.Raumvolumen);
    TuerArt.Copy(o.TuerArt);
    FensterArt.Copy(o.FensterArt);
    Reserve.Copy(o.Reserve);
    VolumenstromAnrechenbar.Copy(o.VolumenstromAnrechenbar);
    Name = o.Name;
    Schluessel = o.Schluessel;
    Raum = o.Raum ? std::make_unique<CRaum>(*o.Raum) : nullptr;
    VerbLuftTRGI = o.VerbLuftTRGI ? std::make_unique<CVerbLuftTRGI>(*o.VerbLuftTRGI) : nullptr;
    Art = o.Art;
    Belegung = o.Belegung;
}

std::unique_ptr<CLVRaum> CLVRaum::KopiereBaum(const CLVRaum& quelle)
{
    std::unique_ptr<CLVRaum> kopf;
    std::unique_ptr<CLVRaum>* ziel = &kopf;
    for (const CLVRaum* q = &quelle; q; q = q->Naechster.get()) {
        *ziel = std::make_unique<CLVRaum>();
        (*ziel)->CopyWerte(*q);
        if (q->ErstesKind) (*ziel)->ErstesKind = KopiereBaum(*q->ErstesKind);
        ziel = &(*ziel)->Naechster;
    }
    return kopf;
}

// ---- Credit and need ----

double CLVRaum::f4(double V) { return Runden1(1.6 * V / 4.0); }

double CLVRaum::fA(double V)
{
    double a;
    if (V < kFaPunkte[0].V) {
        a = 9.6232e-9 * std::pow(V, 5) - 1.668e-6 * std::pow(V, 4) + 1.3179e-4 * std::pow(V, 3) - 0.0069315 * V * V +
            0.26193 * V - 7.5162e-4;
    } else {
        a = std::prev(std::end(kFaPunkte))->a;
        for (std::size_t i = 0; i + 1 < std::size(kFaPunkte); ++i) {
            const Stuetzpunkt& p = kFaPunkte[i];
            const Stuetzpunkt& q = kFaPunkte[i + 1];
            if (V <= q.V) {
                a = p.a + (q.a - p.a) * (V - p.V) / (q.V - p.V);
                break;
            }
        }
    }
    return Runden1(1.6 * a);
}

double CLVRaum::fB(double V)
{
    return Runden1(1.6 * (1.2276e-9 * std::pow(V, 4) + 1.638e-6 * std::pow(V, 3) - 0.0010927 * V * V + 0.25262 * V -
                          0.011904));
}

double CLVRaum::fC(double V)
{
    return Runden1(1.6 * (1.1631e-8 * std::pow(V, 4) - 3.8891e-6 * std::pow(V, 3) - 1.2541e-4 * V * V + 0.2427 * V -
                          0.012207));
}

double CLVRaum::CalcVolumenstromVorhanden()
{
    if (ZuluftArt.m_sW != 0 && VerbLuftTRGI && ZuluftVolumenstrom.m_nStatus != WS_EINGABE) {
        VerbLuftTRGI->CalcLuftvolumenstrom();
        ZuluftVolumenstrom.m_dW = VerbLuftTRGI->Luftvolumenstrom.m_dW;
    }
    double a = ZuluftArt.m_sW != 0 ? ZuluftVolumenstrom.m_dW : 0.0;
    if (FensterArt.m_sW == 0) return a;  // without a window no air comes through the rooms

    const double V = Raumvolumen.m_dW;
    if (Art == LV_AUFSTELLRAUM) return a + f4(V);
    switch (TuerArt.m_sW) {
    case 1:
    case 4: return a + fB(V);
    case 2:
    case 5: return a + fC(V);
    case 3: return a + fA(V);
    case 6:
    case 7:
    case 8:
    case 9: return a + f4(V);
    default: return a;
    }
}

double CLVRaum::CalcVolumenstromBedarf() const
{
    double bedarf = AbluftArt.m_sW != 0 ? AbluftVolumenstrom.m_dW : 0.0;
    const int f = Feuerstaette.m_sW;
    if (f >= 1 && f <= kFeuerstaetteLeistungBis)
        bedarf += Runden1(kLuftJeKw_m3h * FeuerstaetteLeistung.m_dW);
    else if (f == kFeuerstaetteOberflaeche)
        bedarf += Runden1(kLuftJeKw_m3h * Oberflaeche.m_dW);
    else if (f > kFeuerstaetteOberflaeche)
        bedarf += Runden1(kLuftJeOeffnung_m3h * Feuerraumoeffnung.m_dW);
    return bedarf;
}

CVerbLuftTRGI* CLVRaum::CalcVerbLuftTRGI(CLVRaum* pKnoten)
{
    CVerbLuftTRGI* pLetzte = nullptr;
    for (CLVRaum* n = pKnoten; n; n = n->Naechster.get()) {
        if (n->VerbLuftTRGI) {
            n->VerbLuftTRGI->CalcLuftvolumenstrom();
            n->ZuluftVolumenstrom.m_dW = n->VerbLuftTRGI->Luftvolumenstrom.m_dW;
            pLetzte = n->VerbLuftTRGI.get();
        }
        if (CVerbLuftTRGI* p = CalcVerbLuftTRGI(n->ErstesKind.get())) pLetzte = p;
    }
    return pLetzte;
}

// ---- Texts ----

std::string CLVRaum::FensterText(int n) { return Text(kFensterText, n); }
std::string CLVRaum::TuerText(int n) { return Text(kTuerText, n); }
std::string CLVRaum::LuftText(int n) { return Text(kLuftText, n >= 3 ? 3 : n); }
std::string CLVRaum::FeuerstaetteText(int n) { return Text(kFeuerstaetteText, n); }

// ---- Project file ----

void CLVRaum::Serialize(brn::CArchive& ar)
{
    for (CWerte* w : Werte(*this)) w->Serialize(ar);
    if (ar.IsStoring()) {
        ar << Name << Schluessel;
    } else {
        ar >> Name >> Schluessel;
    }
    brn::SerializeInt(ar, Art);
    brn::SerializeInt(ar, Belegung);
    if (ar.IsLoading() && ar.GetFileVersion() < 26) return;

    int bRaum = Raum ? 1 : 0;
    brn::SerializeInt(ar, bRaum);
    if (ar.IsLoading()) Raum = bRaum ? std::make_unique<CRaum>() : nullptr;
    if (Raum) Raum->Serialize(ar);

    int bLeitung = VerbLuftTRGI ? 1 : 0;
    brn::SerializeInt(ar, bLeitung);
    if (ar.IsLoading()) VerbLuftTRGI = bLeitung ? std::make_unique<CVerbLuftTRGI>() : nullptr;
    if (VerbLuftTRGI) VerbLuftTRGI->Serialize(ar);
}
