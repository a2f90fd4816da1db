#include "elements/fittings/CMuendung.h"

#include <climits>
#include <cmath>
#include <optional>

#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

// Control ids of the outlet page.
constexpr unsigned short IDC_GESTALTUNG = 1654;
constexpr unsigned short IDC_EINTRITT = 1667;
constexpr unsigned short IDC_ZETA_AUSTRITT = 1225;
constexpr unsigned short IDC_ZETA_EINTRITT = 1226;
constexpr unsigned short IDC_ABSTAND_DACH = 1218;
constexpr unsigned short IDC_ABSTAND_FIRST = 1219;
constexpr unsigned short IDC_DACHNEIGUNG = 1220;
constexpr unsigned short IDC_ABSTAND_HINDERNIS = 1221;
constexpr unsigned short IDC_WINKEL = 1222;
constexpr unsigned short IDC_HOEHENWINKEL = 1223;
constexpr unsigned short IDC_WINDDRUCK = 1224;
constexpr unsigned short IDC_LAENGE_S1 = 1227;
constexpr unsigned short IDC_LAENGE_S2 = 1228;
constexpr unsigned short IDC_LAENGE_H = 1229;
constexpr unsigned short IDC_LAGE_ZULUFT = 1657;
constexpr unsigned short IDC_REGION = 1658;
constexpr unsigned short IDC_HINDERNISSE = 1659;
constexpr unsigned short IDC_EH_ABSTAND_DACH = 1655;
constexpr unsigned short IDC_EH_ABSTAND_FIRST = 1656;
constexpr unsigned short IDC_EH_ABSTAND_HINDERNIS = 1660;
constexpr unsigned short IDC_EH_LAENGE_S1 = 1664;
constexpr unsigned short IDC_EH_LAENGE_S2 = 1665;
constexpr unsigned short IDC_EH_LAENGE_H = 1666;

// Prompt texts.
constexpr unsigned short IDS_PROMPT_HILFE = 40;
constexpr unsigned short IDS_PROMPT_AUSWAHL = 266;
constexpr unsigned short IDS_PROMPT_VORSCHLAG = 10523;
constexpr unsigned short IDS_PROMPT_GESTALTUNG = 10718;
constexpr unsigned short IDS_PROMPT_EINHEIT = 10719;
// Range texts.
constexpr unsigned short IDS_BEREICH_ABSTAND = 10720;
constexpr unsigned short IDS_BEREICH_DACHNEIGUNG = 10721;
constexpr unsigned short IDS_BEREICH_HINDERNIS = 10722;
constexpr unsigned short IDS_BEREICH_WINKEL = 10723;
constexpr unsigned short IDS_BEREICH_ZETA = 10724;
constexpr unsigned short IDS_BEREICH_S1 = 10769;
constexpr unsigned short IDS_BEREICH_S2 = 10770;
constexpr unsigned short IDS_BEREICH_H = 10771;

// Texts of the selections (indexed by the value), the proposal and the listing.
constexpr int IDS_LAGE_ZULUFT = 10852;
constexpr int IDS_REGION = 10854;
constexpr int IDS_HINDERNISSE = 10856;
constexpr int IDS_OFFENE_MUENDUNG = 10773;
constexpr int IDS_ERHOEHUNG = 10889;
constexpr int IDS_KUERZUNG = 10890;
constexpr int IDS_MUENDUNG = 10274;
constexpr int IDS_ZETA = 10384;
constexpr int IDS_WINDDRUCK = 10823;
constexpr int IDS_REGION_ZEILE = 10921;
constexpr int IDS_LAGE_GEBAEUDE = 10916;
constexpr int IDS_ABSTAND_FIRST = 10917;
constexpr int IDS_ABSTAND_DACHHAUT = 10918;
constexpr int IDS_DACHNEIGUNG = 10919;
constexpr int IDS_LAGE_VERBRENNUNGSLUFT = 10920;
constexpr int IDS_UMGEBUNG = 10922;
constexpr int IDS_ABSTAND_HINDERNIS = 10923;
constexpr int IDS_WINKEL_HORIZONTAL = 10924;
constexpr int IDS_HOEHENWINKEL = 10925;
// The label of the zeta row of an outlet without a design: outlet and inlet value, as the page names them.
constexpr const char* kZetaOhneGestaltung = "Austritt / Eintritt";

using brn::kPi;

// The outlet rules; the comparisons are strict.
constexpr double kAbstandDachGrenze_m = 2.3;   // a below it: the outlet may lie in the wind-pressure zone
constexpr double kAbstandFirstGrenze_m = 0.4;  // h below it
constexpr double kSteilesDach_Grad = 40.0;     // alpha above it: wind pressure whatever the supply
constexpr double kMittleresDach_Grad = 25.0;   // alpha above it: wind pressure with the supply opposite
constexpr double kAbstandZuluftseite_m = 1.0;
constexpr double kHindernisNah_m = 15.0;       // L up to it
constexpr double kHindernisBreit_Grad = 30.0;  // horizontal angle above it
constexpr double kHindernisHoch_Grad = 10.0;   // elevation angle above it

constexpr double kAbstandMax_m = 20.0;
constexpr double kDachneigungMax_Grad = 80.0;
constexpr double kHindernisMax_m = 200.0;
constexpr double kWinkelMax_Grad = 180.0;
constexpr double kLaengeMax_m = 50.0;
constexpr double kZetaMax = 10.0;

constexpr int kZeileInfo = CAusgabeZeile::ZEILE_INFO;
constexpr int kZeileUeberschrift = CAusgabeZeile::ZEILE_UEBERSCHRIFT;

double Grad(double rad) { return rad * 180.0 / kPi; }

// acos(L / s) when the obstacle reaches as far as L, else 0 (radians).
double WinkelBis(double L, double s) { return s > 0.0 && L <= s ? std::acos(L / s) : 0.0; }

std::string Auswahltext(int nErsteId, int nWert)
{
    if (nWert < 0 || nWert > 1) return {};
    return brn::LoadString(nErsteId + nWert);
}

}  // namespace

CMuendung::CMuendung()
{
    InitWerte();
}

CMuendung::CMuendung(const CMuendung& other) = default;
CMuendung& CMuendung::operator=(const CMuendung& other) = default;

void CMuendung::InitWerte()
{
    constexpr unsigned short kTastenAuswahl = WT_HILFE | WT_VOREINSTELLUNG | WT_AUSWAHL;  // 42
    constexpr unsigned short kTastenZeta = WT_HILFE | WT_VORSCHLAG;                       // 9
    constexpr unsigned short kTastenLaenge = WT_HILFE | WT_EINHEIT;                       // 12
    constexpr unsigned short kTastenHilfe = WT_HILFE;                                     // 8
    constexpr unsigned short kTastenListe = WT_HILFE | WT_AUSWAHL;                        // 40

    csGestaltung.Init(IDC_GESTALTUNG, 0, IDS_PROMPT_GESTALTUNG, kTastenAuswahl, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0,
                      0.0);
    // The inlet offers the same keys as the outlet design, so it shows the same prompt.
    csEintritt.Init(IDC_EINTRITT, 0, IDS_PROMPT_GESTALTUNG, kTastenAuswahl, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0,
                    0.0);
    cwdZetaAustritt.Init(IDC_ZETA_AUSTRITT, 0, IDS_PROMPT_VORSCHLAG, kTastenZeta, EA_ZAHL_POSITIV, 0, 0, 0,
                         WS_VORSCHLAG, IDS_BEREICH_ZETA, 0.0, kZetaMax);
    cwdZetaEintritt.Init(IDC_ZETA_EINTRITT, 0, IDS_PROMPT_VORSCHLAG, kTastenZeta, EA_ZAHL_POSITIV, 0, 0, 0,
                         WS_VORSCHLAG, IDS_BEREICH_ZETA, 0.0, kZetaMax);
    cwdAbstandDach.Init(IDC_ABSTAND_DACH, 0, IDS_PROMPT_EINHEIT, kTastenLaenge, EA_ZAHL_POSITIV, EH_M, EH_M,
                        IDC_EH_ABSTAND_DACH, WS_EINGABE, IDS_BEREICH_ABSTAND, 0.0, kAbstandMax_m);
    cwdAbstandFirst.Init(IDC_ABSTAND_FIRST, 0, IDS_PROMPT_EINHEIT, kTastenLaenge, EA_ZAHL, EH_M, EH_M,
                         IDC_EH_ABSTAND_FIRST, WS_EINGABE, IDS_BEREICH_ABSTAND, -kAbstandMax_m, kAbstandMax_m);
    cwdDachneigung.Init(IDC_DACHNEIGUNG, 0, IDS_PROMPT_HILFE, kTastenHilfe, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE,
                        IDS_BEREICH_DACHNEIGUNG, 0.0, kDachneigungMax_Grad);
    cwsLageZuluft.Init(IDC_LAGE_ZULUFT, 0, IDS_PROMPT_AUSWAHL, kTastenListe, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    cwsRegion.Init(IDC_REGION, 0, IDS_PROMPT_AUSWAHL, kTastenListe, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    cwsHindernisse.Init(IDC_HINDERNISSE, 0, IDS_PROMPT_AUSWAHL, kTastenListe, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0,
                        0.0);
    cwdAbstandHindernis.Init(IDC_ABSTAND_HINDERNIS, 0, IDS_PROMPT_EINHEIT, kTastenLaenge, EA_ZAHL_POSITIV, EH_M, EH_M,
                             IDC_EH_ABSTAND_HINDERNIS, WS_EINGABE, IDS_BEREICH_HINDERNIS, 0.0, kHindernisMax_m);
    cwdWinkel.Init(IDC_WINKEL, 0, IDS_PROMPT_HILFE, kTastenHilfe, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE,
                   IDS_BEREICH_WINKEL, 0.0, kWinkelMax_Grad);
    cwdHoehenwinkel.Init(IDC_HOEHENWINKEL, 0, IDS_PROMPT_HILFE, kTastenHilfe, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE,
                         IDS_BEREICH_WINKEL, 0.0, kDachneigungMax_Grad);
    cwdWinddruck.Init(IDC_WINDDRUCK, 0, IDS_PROMPT_HILFE, kTastenHilfe, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    cwdLaengeS1.Init(IDC_LAENGE_S1, 0, IDS_PROMPT_EINHEIT, kTastenLaenge, EA_ZAHL_POSITIV, EH_M, EH_M,
                     IDC_EH_LAENGE_S1, WS_EINGABE, IDS_BEREICH_S1, 0.0, kLaengeMax_m);
    cwdLaengeS2.Init(IDC_LAENGE_S2, 0, IDS_PROMPT_EINHEIT, kTastenLaenge, EA_ZAHL_POSITIV, EH_M, EH_M,
                     IDC_EH_LAENGE_S2, WS_EINGABE, IDS_BEREICH_S2, 0.0, kLaengeMax_m);
    cwdLaengeH.Init(IDC_LAENGE_H, 0, IDS_PROMPT_EINHEIT, kTastenLaenge, EA_ZAHL_POSITIV, EH_M, EH_M, IDC_EH_LAENGE_H,
                    WS_EINGABE, IDS_BEREICH_H, 0.0, kLaengeMax_m);

    const brn::CProfile& ini = brn::AppIni();
    csGestaltung.m_cs = ini.GetString("MUENDUNG", "INIT", "");
    csEintritt.m_cs = ini.GetString("MUENDUNG", "INIT-LAS", "");
}

void CMuendung::Copy(const CMuendung& o)
{
    if (this == &o) return;
    const int status = m_nStatus;
    const std::string meldung = csMeldung;
    *this = o;
    m_nStatus = status;
    csMeldung = meldung;
}

bool CMuendung::IsEqual(const CMuendung& o) const
{
    for (auto [a, b] : {std::pair{&cwdZetaAustritt, &o.cwdZetaAustritt}, {&cwdZetaEintritt, &o.cwdZetaEintritt},
                        {&cwdAbstandDach, &o.cwdAbstandDach}, {&cwdAbstandFirst, &o.cwdAbstandFirst},
                        {&cwdDachneigung, &o.cwdDachneigung}, {&cwdAbstandHindernis, &o.cwdAbstandHindernis},
                        {&cwdWinkel, &o.cwdWinkel}, {&cwdHoehenwinkel, &o.cwdHoehenwinkel},
                        {&cwdWinddruck, &o.cwdWinddruck}, {&cwdLaengeS1, &o.cwdLaengeS1},
                        {&cwdLaengeS2, &o.cwdLaengeS2}, {&cwdLaengeH, &o.cwdLaengeH}})
        if (a->m_dW != b->m_dW) return false;
    return csGestaltung.m_cs == o.csGestaltung.m_cs && csEintritt.m_cs == o.csEintritt.m_cs &&
           cwsHindernisse.m_sW == o.cwsHindernisse.m_sW && cwsRegion.m_sW == o.cwsRegion.m_sW &&
           cwsLageZuluft.m_sW == o.cwsLageZuluft.m_sW && bOhneWinddruck == o.bOhneWinddruck &&
           bVergittert == o.bVergittert;
}

double CMuendung::fnWinddruck()
{
    double P = 0.0;
    if (bOhneWinddruck) {
        // The run reads the stored value, so a design without wind pressure must not leave an old one.
        csMeldung.clear();
        cwdWinddruck.m_dW = 0.0;
        return 0.0;
    }

    // Read at every call, so a changed setting counts at once.
    const char* schluessel = cwsRegion.m_sW == 1 ? "PL_KUESTE" : "PL_INLAND";
    const char* vorgabe = cwsRegion.m_sW == 1 ? "40.0" : "25.0";
    const double PL = brn::Atof(brn::AppIni().GetString("Muendung", schluessel, vorgabe));

    const double a = cwdAbstandDach.m_dW;
    const double h = cwdAbstandFirst.m_dW;
    const double alpha = cwdDachneigung.m_dW;
    const double t = std::tan(alpha * kPi / 180.0);
    double d = 0.0;  // proposed raising (> 0) or shortening (< 0), m

    // Position on the roof.
    if (a < kAbstandDachGrenze_m && h < kAbstandFirstGrenze_m) {
        if (alpha > kSteilesDach_Grad) {
            P = PL;
            d = t * (kAbstandDachGrenze_m - a);
        } else if (alpha > kMittleresDach_Grad && cwsLageZuluft.m_sW != 0) {
            if (h >= 0.0) {
                if (a > kAbstandZuluftseite_m) {
                    P = PL;
                    d = t * (a - kAbstandZuluftseite_m);
                }
            } else {
                const double m = std::fabs(h) * t + a;
                if (m > kAbstandZuluftseite_m) P = PL;
                d = (a - m) * t;
            }
        }
    }

    // Obstacles around the building.
    if (P == 0.0 && cwsHindernisse.m_sW != 0) {
        CalcWinkel();
        if (cwdAbstandHindernis.m_dW <= kHindernisNah_m && cwdWinkel.m_dW > kHindernisBreit_Grad &&
            cwdHoehenwinkel.m_dW > kHindernisHoch_Grad)
            P = PL;
    }

    if (d > 0.0)
        csMeldung = brn::FormatString(IDS_ERHOEHUNG, d);
    else if (d < 0.0)
        csMeldung = brn::FormatString(IDS_KUERZUNG, std::fabs(d));
    else
        csMeldung.clear();

    cwdWinddruck.m_dW = P;
    return P;
}

void CMuendung::CalcWinkel()
{
    const double L = cwdAbstandHindernis.m_dW;
    const double ho = cwdLaengeH.m_dW;

    double hoehe = 0.0;
    if (L > 0.0 && ho > 0.0 && L <= ho) hoehe = std::acos(L / ho);
    double breite = 0.0;
    if (L > 0.0) breite = WinkelBis(L, cwdLaengeS1.m_dW) + WinkelBis(L, cwdLaengeS2.m_dW);

    cwdHoehenwinkel.m_dW = fnRunden(Grad(hoehe), 10.0);
    cwdWinkel.m_dW = fnRunden(Grad(breite), 10.0);
}

int CMuendung::GetLasTyp() const
{
    const std::string& s = csEintritt.m_cs;
    if (s.empty()) return -1;
    return brn::Atoi(s.size() > 2 ? std::string_view(s).substr(s.size() - 2) : std::string_view(s));
}

void CMuendung::InitOffeneMuendung()
{
    Copy(CMuendung());
    csGestaltung.m_cs = brn::LoadString(IDS_OFFENE_MUENDUNG);
    if (!csGestaltung.m_cs.empty()) m_nStatus = 1;
}

void CMuendung::ListEingabe(CAusgabeZeilen& zeilen, int& nZeile) const
{
    ++nZeile;
    auto zeile = [&](int nArt, std::string bezeichnung, std::string wert = {}, std::string einheit = {}) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZeile, 0, 0, nArt);
        z->Bezeichnung = std::move(bezeichnung);
        z->Wert1 = std::move(wert);
        z->Einheit = std::move(einheit);
        return z;
    };

    zeile(kZeileInfo, brn::LoadString(IDS_MUENDUNG));
    // The design names the row of the two zeta values; an outlet without one still says what they are.
    const std::string gestaltung = csGestaltung.m_cs.empty() ? kZetaOhneGestaltung : csGestaltung.m_cs;
    CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_WERTE, gestaltung, cwdZetaAustritt.GetKurzText(), brn::LoadString(IDS_ZETA));
    z->Wert2 = cwdZetaEintritt.GetKurzText();
    zeile(CAusgabeZeile::ZEILE_WERTE, brn::LoadString(IDS_WINDDRUCK), cwdWinddruck.GetKurzText(), "Pa");
    zeile(kZeileInfo, brn::LoadString(IDS_REGION_ZEILE), Auswahltext(IDS_REGION, cwsRegion.m_sW));

    if (cwdAbstandFirst.m_dW != 0.0 || cwdAbstandDach.m_dW != 0.0 || cwdDachneigung.m_dW != 0.0) {
        zeile(kZeileUeberschrift, brn::LoadString(IDS_LAGE_GEBAEUDE));
        zeile(CAusgabeZeile::ZEILE_WERTE, brn::LoadString(IDS_ABSTAND_FIRST), cwdAbstandFirst.GetKurzText(),
              cwdAbstandFirst.GetEinheitText());
        zeile(CAusgabeZeile::ZEILE_WERTE, brn::LoadString(IDS_ABSTAND_DACHHAUT), cwdAbstandDach.GetKurzText(),
              cwdAbstandDach.GetEinheitText());
        zeile(CAusgabeZeile::ZEILE_WERTE, brn::LoadString(IDS_DACHNEIGUNG), cwdDachneigung.GetKurzText(), "°");
        const std::string lage = Auswahltext(IDS_LAGE_ZULUFT, cwsLageZuluft.m_sW);
        zeile(kZeileInfo, brn::LoadString(IDS_LAGE_VERBRENNUNGSLUFT), lage.substr(0, lage.find('(')));
    }
    if (cwsHindernisse.m_sW != 0) {
        zeile(kZeileUeberschrift, brn::LoadString(IDS_UMGEBUNG));
        zeile(CAusgabeZeile::ZEILE_WERTE, brn::LoadString(IDS_ABSTAND_HINDERNIS), cwdAbstandHindernis.GetKurzText(),
              cwdAbstandHindernis.GetEinheitText());
        zeile(CAusgabeZeile::ZEILE_WERTE, brn::LoadString(IDS_WINKEL_HORIZONTAL), cwdWinkel.GetKurzText(), "°");
        zeile(CAusgabeZeile::ZEILE_WERTE, brn::LoadString(IDS_HOEHENWINKEL), cwdHoehenwinkel.GetKurzText(), "°");
    }
}

void CMuendung::Serialize(brn::CArchive& ar)
{
    const int v = ar.IsLoading() ? ar.GetFileVersion() : INT_MAX;  // storing writes the newest layout
    brn::SerializeInt(ar, bOhneWinddruck);
    brn::SerializeDouble(ar, dZetaEintrittVorschlag);
    brn::SerializeDouble(ar, dZetaAustrittVorschlag);
    for (CWerte* w : std::initializer_list<CWerte*>{&csGestaltung, &cwdZetaAustritt, &cwdZetaEintritt,
                                                    &cwdAbstandDach, &cwdAbstandFirst, &cwdDachneigung,
                                                    &cwsLageZuluft, &cwsRegion, &cwsHindernisse,
                                                    &cwdAbstandHindernis, &cwdWinkel, &cwdHoehenwinkel,
                                                    &cwdWinddruck})
        w->Serialize(ar);
    if (v >= 62) {
        cwdLaengeS1.Serialize(ar);
        cwdLaengeS2.Serialize(ar);
        cwdLaengeH.Serialize(ar);
    }
    if (v >= 83) cwsTyp.Serialize(ar);
    if (v >= 86) {
        csEintritt.Serialize(ar);
        brn::SerializeInt(ar, bVergittert);
    }
}

void CMuendung::SetVorschlag(CWerte* pWert)
{
    if (pWert == &cwdZetaAustritt) {
        cwdZetaAustritt.m_dW = dZetaAustrittVorschlag;
        cwdZetaAustritt.m_nStatus = WS_VORSCHLAG;
    } else if (pWert == &cwdZetaEintritt) {
        cwdZetaEintritt.m_dW = dZetaEintrittVorschlag;
        cwdZetaEintritt.m_nStatus = WS_VORSCHLAG;
    }
}

void CMuendung::Voreinstellung()
{
    brn::CProfile& ini = brn::AppIni();
    ini.WriteString("MUENDUNG", "INIT", csGestaltung.m_cs);
    ini.WriteString("MUENDUNG", "INIT-LAS", csEintritt.m_cs);
}

int CMuendung::WertGeaendert(CWerte* pWert)
{
    fnWinddruck();
    if (pWert == &cwdZetaAustritt || pWert == &cwdZetaEintritt) pWert->m_nStatus = WS_EINGABE;
    return 1;
}

int CMuendung::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    // The outlet's status is set by the head when the page is taken over.
    if (pstrFehler) pstrFehler->clear();
    // The zetas enter the draught whatever the design: a typed one out of range must not pass.
    int n = CheckWerteListe({&cwdZetaAustritt, &cwdZetaEintritt}, pstrFehler, pFehlerIds);
    if (bOhneWinddruck) return n != 0 ? 1 : 0;
    n += CheckWerteListe({&cwdAbstandDach, &cwdAbstandFirst, &cwdDachneigung}, pstrFehler, pFehlerIds);
    if (cwsHindernisse.m_sW != 0)
        n += CheckWerteListe({&cwdAbstandHindernis, &cwdLaengeS1, &cwdLaengeS2, &cwdLaengeH}, pstrFehler,
                             pFehlerIds);
    return n != 0 ? 1 : 0;
}

// ---- Designs from the catalogue ----

namespace {

constexpr int kArtAustritt = 32;       // field 2 of an outlet design
constexpr int IDS_KATALOG_ZAHL = 39741;  // a number of the entry beyond its range
constexpr int kBitEintritt = 0x100;    // field 2 of a combustion-air inlet design
constexpr double kKeinEintritt = -1.0; // the design fixes no inlet zeta

std::vector<std::string> Teile(const std::string& text)
{
    std::vector<std::string> teile;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(';', start);
        teile.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) return teile;
        start = pos + 1;
    }
}

// Field n (counting from 1) as a number; nullopt when it is missing or no number.
std::optional<double> Teil(const std::vector<std::string>& teile, std::size_t n)
{
    if (n == 0 || n > teile.size()) return std::nullopt;
    return brn::ParseDouble(teile[n - 1]);
}

// Field n as a whole number of the range [nMin, nMax], cut towards zero as the design codes always
// were. A number beyond the range is a catalogue error: reported with the entry, never converted.
std::optional<long> GanzTeil(const std::string& eintrag, const std::vector<std::string>& teile, std::size_t n,
                             long nMin, long nMax)
{
    const std::optional<double> wert = Teil(teile, n);
    if (!wert) return std::nullopt;
    const double t = std::trunc(*wert);
    if (t < static_cast<double>(nMin) || t > static_cast<double>(nMax)) {
        brn::Messages().Show(brn::FormatString(IDS_KATALOG_ZAHL, eintrag.c_str(), static_cast<int>(n),
                                               teile[n - 1].c_str()),
                             brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
        return std::nullopt;
    }
    return static_cast<long>(t);
}

void SetzeZeta(CWDouble& zeta, double& dVorschlag, std::optional<double> wert)
{
    if (!wert) return;
    dVorschlag = *wert;
    if (*wert != kKeinEintritt && zeta.m_nStatus != WS_EINGABE) {
        zeta.m_dW = *wert;
        zeta.m_nStatus = WS_VORSCHLAG;
    }
}

}  // namespace

CMuendung::Gestaltungen CMuendung::GetGestaltungen(const std::vector<std::string>& eintraege)
{
    Gestaltungen g;
    for (const std::string& e : eintraege) {
        const std::vector<std::string> teile = Teile(e);
        const std::optional<double> art = Teil(teile, 2);
        if (!art || *art != std::floor(*art)) continue;
        const std::optional<long> n = GanzTeil(e, teile, 2, INT_MIN, INT_MAX);
        if (!n) continue;
        if (*n == kArtAustritt) {
            // The design code becomes a short when the design is chosen: an entry beyond it is not offered.
            if (Teil(teile, 3) && !GanzTeil(e, teile, 3, SHRT_MIN, SHRT_MAX)) continue;
            g.austritt.push_back(e);
        } else if ((*n & kBitEintritt) != 0) {
            g.eintritt.push_back(e);
        }
    }
    return g;
}

void CMuendung::WaehleGestaltung(const std::string& strEintrag)
{
    const std::vector<std::string> teile = Teile(strEintrag);
    bOhneWinddruck = 0;
    if (const auto typ = GanzTeil(strEintrag, teile, 3, SHRT_MIN, SHRT_MAX)) cwsTyp.m_sW = static_cast<short>(*typ);
    SetzeZeta(cwdZetaEintritt, dZetaEintrittVorschlag, Teil(teile, 4));
    if (const auto zeta = Teil(teile, 5)) {
        dZetaAustrittVorschlag = *zeta;
        if (cwdZetaAustritt.m_nStatus != WS_EINGABE) {
            cwdZetaAustritt.m_dW = *zeta;
            cwdZetaAustritt.m_nStatus = WS_VORSCHLAG;
        }
    }
    if (const auto ohne = Teil(teile, 6)) bOhneWinddruck = *ohne != 0.0 ? 1 : 0;
}

void CMuendung::WaehleEintritt(const std::string& strEintrag)
{
    SetzeZeta(cwdZetaEintritt, dZetaEintrittVorschlag, Teil(Teile(strEintrag), 5));
}
