#include "kernel/CZeta.h"

#include <cmath>
#include <cstdint>

#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/IKatalog.h"
#include "kernel/Kreiszahl.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

using brn::kPi;

// Control ids of the page.
constexpr unsigned short IDC_ANZAHL = 1141;      // + row, rows 0 to 3
constexpr unsigned short IDC_BEZ = 1145;
constexpr unsigned short IDC_WINKEL = 1149;
constexpr unsigned short IDC_ZETA = 1153;
constexpr unsigned short IDC_SCHALL_HERST = 1215;
constexpr unsigned short IDC_SCHALL_BEZ = 1106;
constexpr unsigned short IDC_SCHALL_DRUCK = 1108;
constexpr unsigned short IDC_SCHALL_EINHEIT = 1140;
constexpr unsigned short IDC_SCHALL_ZETA = 1109;
constexpr unsigned short IDC_EINTRITT_ART = 1157;
constexpr unsigned short IDC_EINTRITT_ZETA = 1105;
constexpr unsigned short IDC_EINTRITT_WKL = 1104;
constexpr unsigned short IDC_AUSTRITT_ART = 1132;
constexpr unsigned short IDC_AUSTRITT_ZETA = 1107;
constexpr unsigned short IDC_KLAPPE = 1216;
constexpr unsigned short IDC_KLAPPE_AUF = 1218;
constexpr unsigned short IDC_KLAPPE_ZU = 1220;
constexpr unsigned short IDC_KLAPPE_BEZ = 1217;

// String ids.
constexpr int IDS_BEREICH_WINKEL = 91;
constexpr int IDS_BEREICH_ZETA = 92;
constexpr int IDS_BEREICH_SCHALL_DRUCK = 93;
constexpr int IDS_BEREICH_ANZAHL = 98;
constexpr int IDS_PROMPT_ZETA = 85;
constexpr int IDS_PROMPT_BEZ = 224;
constexpr int IDS_PROMPT_SCHALL_DRUCK = 10392;
constexpr int IDS_PROMPT_SCHALL_ZETA = 10391;
constexpr int IDS_BEREICH_SCHALL_ZETA = 10389;
constexpr int IDS_KLEIN_GROSS = 134;
constexpr int IDS_GROSS_KLEIN = 135;
constexpr int IDS_KONISCH = 136;
constexpr int IDS_ZETA_MANUELL = 1070;
constexpr int IDS_HOSE = 10359;
constexpr int IDS_HOSE_ZVH_EINFACH = 10582;
constexpr int IDS_HOSE_ZVH_ABZWEIGE = 10581;
constexpr int IDS_KEIN_PLATZ_HOSE = 10365;
constexpr int IDS_ZUSAMMENFUEHRUNG = 10370;

// Zeta values of the breeches piece as the program enters it.
constexpr double kZetaHose = 0.7;
constexpr double kZetaHoseZvhEinfach = 0.6;
constexpr double kZetaHoseZvhAbzweige = 2.6;

// INI section "ZETA" and the damper keys of "WRZ", read once per run.
struct ZetaIni {
    bool bGelesen = false;
    double dAnzMax = 10.0;
    double dZetaMin = -100.0;
    double dZetaMax = 100.0;
    double dSchallMin = 0.0;
    double dSchallMax = 1000.0;
    double dSchallZetaMin = 0.0;
    double dSchallZetaMax = 5.0;
    double dKlappeZu = 50.0;
    double dKlappeAuf = 1.2;
    unsigned short nEinheitSchall = EH_PA;
};

ZetaIni g_ini;

double Runden2(double x) { return fnRunden(x, 100.0); }

// Piecewise linear over ascending nodes; outside them the first or last segment goes on
// (bVerlaengern) or the end value holds.
double Linear(const double* x, const double* z, int n, double v, bool bVerlaengern)
{
    if (!bVerlaengern) {
        if (v <= x[0]) return z[0];
        if (v >= x[n - 1]) return z[n - 1];
    }
    int i = 0;
    while (i < n - 2 && v > x[i + 1]) ++i;
    return z[i] + (z[i + 1] - z[i]) * (v - x[i]) / (x[i + 1] - x[i]);
}

// Bilinear in a table of rows (angle) and columns (area ratio); both held at their ends.
template <int R, int C>
double Tabelle(const double (&winkel)[R], const double (&verh)[C], const double (&z)[R][C], double dWinkel,
               double r)
{
    auto zeile = [&](int i) { return Linear(verh, z[i], C, r, false); };
    if (dWinkel <= winkel[0]) return zeile(0);
    if (dWinkel >= winkel[R - 1]) return zeile(R - 1);
    int i = 0;
    while (i < R - 2 && dWinkel > winkel[i + 1]) ++i;
    return zeile(i) + (zeile(i + 1) - zeile(i)) * (dWinkel - winkel[i]) / (winkel[i + 1] - winkel[i]);
}

// An area that cannot be divided by (0, negative or not a number).
bool KeineFlaeche(double a) { return !(a > 0.0) || !std::isfinite(a); }

// Two areas worked out along different paths (another rounding of pi, a diameter taken back from an
// area) differ in the last digits; that is no transition, and no table is to be read for it.
bool KleinereFlaeche(double a, double b) { return a < b * (1.0 - 1e-7); }

std::vector<std::string> Felder(const std::string& text)
{
    std::vector<std::string> felder;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(';', start);
        felder.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return felder;
}

std::string Feld(const std::vector<std::string>& felder, std::size_t i)
{
    return i < felder.size() ? felder[i] : std::string();
}

std::string OhneRandLeer(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

bool IstWinkelTyp(int nTyp)
{
    return (nTyp >= ZT_KNICK && nTyp <= ZT_WINKEL_LETZTER) || nTyp == ZT_ABZWEIG || nTyp == ZT_HOSE;
}

bool IstHose(int nTyp) { return nTyp == ZT_HOSE || nTyp == ZT_HOSE_ZVH_EINFACH || nTyp == ZT_HOSE_ZVH_ABZWEIGE; }

void LeseIni()
{
    if (g_ini.bGelesen) return;
    const brn::CProfile& ini = brn::AppIni();
    g_ini.dAnzMax = ini.GetDouble("ZETA", "AnzZETAmax", 10.0);
    g_ini.dZetaMin = ini.GetDouble("ZETA", "ZETAmin", -100.0);
    g_ini.dZetaMax = ini.GetDouble("ZETA", "ZETAmax", 100.0);
    g_ini.dSchallMin = ini.GetDouble("ZETA", "PSchallmin", 0.0);
    g_ini.dSchallMax = ini.GetDouble("ZETA", "PSchallmax", 1000.0);
    g_ini.dSchallZetaMin = ini.GetDouble("ZETA", "PZetachallmin", 0.0);
    g_ini.dSchallZetaMax = ini.GetDouble("ZETA", "PZetachallmax", 5.0);
    g_ini.dKlappeZu = ini.GetDouble("WRZ", "KlappeZu", 50.0);
    g_ini.dKlappeAuf = ini.GetDouble("WRZ", "KlappeAuf", 1.2);
    g_ini.bGelesen = true;
}

using brn::SerializeInt;

using brn::SerializeShort;
using brn::SerializeDouble;

bool GleichWert(const CWDouble& a, const CWDouble& b) { return a.m_dW == b.m_dW; }

}  // namespace

void CZeta::ResetIniWerte() { g_ini.bGelesen = false; }

CZeta::CZeta(bool bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
    const bool bErster = !g_ini.bGelesen;
    LeseIni();
    if (bErster) {
        const unsigned short n = ReadEinheit(IDC_SCHALL_DRUCK, "768 # 0x0300");
        g_ini.nEinheitSchall = EinheitListe().Find(n) ? n : static_cast<unsigned short>(EH_PA);
    }
    InitWerte();
}

CZeta::CZeta(const CZeta& other) : CISCBase(other), m_bAutoDelete(false)
{
    InitWerte();
    Copy(other);
}

CZeta& CZeta::operator=(const CZeta& other)
{
    if (this != &other) Copy(other);
    return *this;
}

void CZeta::InitWerte()
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i) {
        ZetaEintrag& z = m_aZeta[i];
        const auto k = static_cast<unsigned short>(i);
        z.cwsAnz.Init(IDC_ANZAHL + k, 0, 0, WT_HILFE, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, IDS_BEREICH_ANZAHL,
                      0.0, g_ini.dAnzMax);
        z.csBez.Init(IDC_BEZ + k, 0, IDS_PROMPT_BEZ, WT_HILFE | WT_AUSWAHL | WT_EINGABE, EA_TEXT, 0, 0, 0,
                     WS_EINGABE, 0, 0.0, 0.0);
        z.cwdWkl.Init(IDC_WINKEL + k, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE, IDS_BEREICH_WINKEL,
                      0.0, 0.0);
        z.cwdZeta.Init(IDC_ZETA + k, 0, IDS_PROMPT_ZETA, WT_HILFE | WT_VORSCHLAG, EA_ZAHL, 0, 0, 0, WS_EINGABE,
                       IDS_BEREICH_ZETA, g_ini.dZetaMin, g_ini.dZetaMax);
        z.bWahlListe = 1;
    }

    m_cwstrSchallHersteller.Init(IDC_SCHALL_HERST, 0, 0, WT_HILFE | WT_AUSWAHL, EA_TEXT, 0, 0, 0, WS_EINGABE, 0,
                                 0.0, 0.0);
    m_cwstrSchallBez.Init(IDC_SCHALL_BEZ, 0, 0, WT_HILFE | WT_AUSWAHL, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdSchallDruck.Init(IDC_SCHALL_DRUCK, 0, IDS_PROMPT_SCHALL_DRUCK, WT_HILFE | WT_EINHEIT | WT_EINGABE,
                          EA_ZAHL_POSITIV, g_ini.nEinheitSchall, EH_PA, IDC_SCHALL_EINHEIT, WS_EINGABE,
                          IDS_BEREICH_SCHALL_DRUCK, g_ini.dSchallMin, g_ini.dSchallMax);
    m_cwdSchallZeta.Init(IDC_SCHALL_ZETA, 0, IDS_PROMPT_SCHALL_ZETA, WT_HILFE | WT_EINGABE, EA_ZAHL_POSITIV, 0, 0,
                         0, WS_EINGABE, IDS_BEREICH_SCHALL_ZETA, g_ini.dSchallZetaMin, g_ini.dSchallZetaMax);

    m_cwsEintrittArt.Init(IDC_EINTRITT_ART, 0, 0, WT_HILFE, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdEintrittZeta.Init(IDC_EINTRITT_ZETA, 0, IDS_PROMPT_ZETA, WT_HILFE | WT_VORSCHLAG, EA_ZAHL, 0, 0, 0,
                           WS_EINGABE, IDS_BEREICH_ZETA, g_ini.dZetaMin, g_ini.dZetaMax);
    m_cwdEintrittWkl.Init(IDC_EINTRITT_WKL, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE,
                          IDS_BEREICH_WINKEL, 30.0, 90.0);
    m_cwsAustrittArt.Init(IDC_AUSTRITT_ART, 0, 0, WT_HILFE, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdAustrittZeta.Init(IDC_AUSTRITT_ZETA, 0, 0, WT_HILFE, EA_ZAHL, 0, 0, 0, WS_EINGABE, IDS_BEREICH_ZETA,
                           g_ini.dZetaMin, g_ini.dZetaMax);
    m_cwdAustrittWkl.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);

    m_cwsKlappe.Init(IDC_KLAPPE, 0, 0, WT_HILFE | WT_AUSWAHL, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdKlappeAuf.Init(IDC_KLAPPE_AUF, 0, 0, WT_HILFE | WT_VORSCHLAG, EA_ZAHL_POSITIV, 0, 0, 0, WS_VORSCHLAG,
                        IDS_BEREICH_ZETA, 0.0, 1.2);
    m_cwdKlappeAuf.m_dW = g_ini.dKlappeAuf;
    m_cwdKlappeZu.Init(IDC_KLAPPE_ZU, 0, 0, WT_HILFE | WT_VORSCHLAG, EA_ZAHL_POSITIV, 0, 0, 0, WS_VORSCHLAG,
                       IDS_BEREICH_ZETA, 1.2, 1000.0);
    m_cwdKlappeZu.m_dW = g_ini.dKlappeZu;
    m_cwstrKlappeHersteller.Init(IDC_KLAPPE, 0, 0, WT_HILFE | WT_AUSWAHL, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0,
                                 0.0);
    m_cwstrKlappeBez.Init(IDC_KLAPPE_BEZ, 0, 0, WT_HILFE | WT_AUSWAHL, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
}

void CZeta::Copy(const CZeta& other)
{
    if (this == &other) return;
    m_nStatus = other.m_nStatus;
    m_nWarnung = other.m_nWarnung;
    for (int i = 0; i < ANZ_ZEILEN; ++i) m_aZeta[i] = other.m_aZeta[i];
    m_cwstrSchallHersteller.Copy(other.m_cwstrSchallHersteller);
    m_cwstrSchallBez.Copy(other.m_cwstrSchallBez);
    m_cwdSchallDruck.Copy(other.m_cwdSchallDruck);
    m_cwdSchallZeta.Copy(other.m_cwdSchallZeta);
    m_bSchallDruck = other.m_bSchallDruck;
    m_cwsEintrittArt.Copy(other.m_cwsEintrittArt);
    m_cwdEintrittZeta.Copy(other.m_cwdEintrittZeta);
    m_cwdEintrittWkl.Copy(other.m_cwdEintrittWkl);
    m_cwsAustrittArt.Copy(other.m_cwsAustrittArt);
    m_cwdAustrittZeta.Copy(other.m_cwdAustrittZeta);
    m_cwdAustrittWkl.Copy(other.m_cwdAustrittWkl);
    m_cwsKlappe.Copy(other.m_cwsKlappe);
    m_cwdKlappeAuf.Copy(other.m_cwdKlappeAuf);
    m_cwdKlappeZu.Copy(other.m_cwdKlappeZu);
    m_cwstrKlappeHersteller.Copy(other.m_cwstrKlappeHersteller);
    m_cwstrKlappeBez.Copy(other.m_cwstrKlappeBez);
}

bool CZeta::IsEqual(const CZeta& o) const
{
    for (int i = 0; i < ANZ_ZEILEN; ++i) {
        const ZetaEintrag& a = m_aZeta[i];
        const ZetaEintrag& b = o.m_aZeta[i];
        if (a.cwdWkl.m_dW != b.cwdWkl.m_dW || a.cwdZeta.m_dW != b.cwdZeta.m_dW || a.dUG != b.dUG ||
            a.dOG != b.dOG || a.csBez.m_cs != b.csBez.m_cs || a.nTyp != b.nTyp || a.cwsAnz.m_sW != b.cwsAnz.m_sW ||
            a.bVomPrg != b.bVomPrg || a.bWahlListe != b.bWahlListe || a.bWkl != b.bWkl)
            return false;
    }
    return GleichWert(m_cwdSchallDruck, o.m_cwdSchallDruck) && GleichWert(m_cwdSchallZeta, o.m_cwdSchallZeta) &&
           GleichWert(m_cwdEintrittZeta, o.m_cwdEintrittZeta) && GleichWert(m_cwdEintrittWkl, o.m_cwdEintrittWkl) &&
           GleichWert(m_cwdAustrittZeta, o.m_cwdAustrittZeta) && GleichWert(m_cwdAustrittWkl, o.m_cwdAustrittWkl) &&
           GleichWert(m_cwdKlappeAuf, o.m_cwdKlappeAuf) && GleichWert(m_cwdKlappeZu, o.m_cwdKlappeZu) &&
           m_cwstrSchallHersteller.m_cs == o.m_cwstrSchallHersteller.m_cs &&
           m_cwstrSchallBez.m_cs == o.m_cwstrSchallBez.m_cs &&
           m_cwstrKlappeHersteller.m_cs == o.m_cwstrKlappeHersteller.m_cs &&
           m_cwstrKlappeBez.m_cs == o.m_cwstrKlappeBez.m_cs && m_nWarnung == o.m_nWarnung &&
           m_cwsEintrittArt.m_sW == o.m_cwsEintrittArt.m_sW && m_cwsAustrittArt.m_sW == o.m_cwsAustrittArt.m_sW &&
           m_cwsKlappe.m_sW == o.m_cwsKlappe.m_sW && m_bSchallDruck == o.m_bSchallDruck && m_nStatus == o.m_nStatus;
}

bool CZeta::GleicheEingabe(const CZeta& o) const
{
    CZeta b = o;
    b.m_nStatus = m_nStatus;
    b.m_nWarnung = m_nWarnung;
    b.m_aZeta[ZEILE_RESERVE] = m_aZeta[ZEILE_RESERVE];
    // A transition the user did not give by hand follows the areas around the element's place.
    if (m_cwsAustrittArt.m_sW != UA_MANUELL && o.m_cwsAustrittArt.m_sW != UA_MANUELL) {
        b.m_aZeta[ZEILE_ERWEITERUNG] = m_aZeta[ZEILE_ERWEITERUNG];
        b.m_cwdAustrittZeta = m_cwdAustrittZeta;
    }
    if (m_cwsEintrittArt.m_sW != UA_MANUELL && o.m_cwsEintrittArt.m_sW != UA_MANUELL) {
        b.m_aZeta[ZEILE_VERENGUNG] = m_aZeta[ZEILE_VERENGUNG];
        b.m_cwdEintrittZeta = m_cwdEintrittZeta;
    }
    return IsEqual(b);
}

// ---- Curves by kind ----

double CZeta::CalcZetaTyp1(double dWinkel, int n)
{
    static const double wkl[] = {10.0, 30.0, 45.0, 60.0, 90.0};
    static const double zeta[] = {0.1, 0.2, 0.3, 0.5, 1.2};
    if (dWinkel > 90.0) dWinkel -= 90.0;
    if (dWinkel == 0.0) return 0.0;
    if (dWinkel <= 10.0) return 0.1;
    return Linear(wkl, zeta, 5, dWinkel, true) * n;
}

double CZeta::CalcZetaTyp2(double dWinkel, int n)
{
    static const double wkl[] = {10.0, 30.0, 45.0, 60.0, 90.0};
    static const double zeta[] = {0.1, 0.3, 0.4, 0.7, 1.6};
    if (dWinkel > 90.0) dWinkel -= 90.0;
    if (dWinkel == 0.0) return 0.0;
    if (dWinkel <= 10.0) return 0.1;
    return Linear(wkl, zeta, 5, dWinkel, true) * n;
}

double CZeta::CalcZetaWinkel(double dZeta60, double dZeta90, double dWinkel, int n)
{
    const double g = dWinkel < 60.0 ? 60.0 : dWinkel > 90.0 ? 90.0 : dWinkel;
    return (dZeta60 + (dZeta90 - dZeta60) * (g - 60.0) / 30.0) * n;
}

double CZeta::CalcZetaWinkel2(int nTyp, double dWinkel, int n)
{
    // zeta at 60 and at 90 degrees of kinds 3 to 8
    static const double z[6][2] = {{0.6, 1.0}, {1.0, 1.2}, {0.2, 0.25}, {0.3, 0.3}, {0.1, 0.2}, {0.1, 0.2}};
    if (nTyp < ZT_WINKEL_ERSTER || nTyp > ZT_WINKEL_LETZTER) return 0.0;
    const auto* p = z[nTyp - ZT_WINKEL_ERSTER];
    return CalcZetaWinkel(p[0], p[1], dWinkel, n);
}

double CZeta::CalcZetaHose(double dWinkel)
{
    static const double wkl[] = {10.0, 30.0, 45.0, 60.0, 90.0};
    static const double zeta[] = {0.1, 0.3, 0.7, 1.0, 1.4};
    if (dWinkel < 10.0) return 0.1;
    // Beyond 90 degrees the table ends; the 90-degree value holds.
    return Linear(wkl, zeta, 5, dWinkel, false);
}

void CZeta::CalcZeta(int nZeile)
{
    if (IstZeile(nZeile)) BerechneZeile(m_aZeta[nZeile]);
}

void CZeta::BerechneZeile(ZetaEintrag& z)
{
    if (z.nTyp != ZT_LEER && z.cwsAnz.m_sW == 0) z.cwsAnz.m_sW = 1;
    const int n = z.cwsAnz.m_sW;
    const double wkl = z.cwdWkl.m_dW;

    double zeta = 0.0;
    switch (z.nTyp) {
    case ZT_KNICK:
        zeta = CalcZetaTyp1(wkl, n);
        break;
    case ZT_UMLENKUNG:
        zeta = CalcZetaTyp2(wkl, n);
        break;
    case 3: case 4: case 5: case 6: case 7: case 8:
        zeta = CalcZetaWinkel2(z.nTyp, wkl, n);
        break;
    case ZT_ABZWEIG:
        zeta = ZetaAbzweig(1.0, 1.0, 1.0, 1.0, 90.0);
        break;
    case ZT_HOSE:
        z.cwsAnz.m_sW = 1;
        zeta = CalcZetaHose(wkl);
        break;
    case ZT_HOSE_ZVH_EINFACH:
    case ZT_HOSE_ZVH_ABZWEIGE:
        // These rows keep their angle limits in dUG, not a zeta per piece: the proposal is the
        // value the breeches piece was entered with.
        z.cwsAnz.m_sW = 1;
        zeta = z.nTyp == ZT_HOSE_ZVH_EINFACH ? kZetaHoseZvhEinfach : kZetaHoseZvhAbzweige;
        break;
    default:
        zeta = n * z.dUG;
        break;
    }
    z.cwdZeta.m_dW = std::isfinite(zeta) ? Runden2(zeta) : 0.0;
}

// ---- Junction ----

double CZeta::ZetaAbzweig(double a1, double a2, double q1, double q2, double dWinkel)
{
    double zeta = 0.0;
    if (a1 != 0.0 && a2 != 0.0 && q1 != 0.0 && q2 != 0.0) {
        const double t = a2 / a1 < 1.0 ? 1.0 : a2 / a1;
        const double f = q1 / q2;
        const double c = std::cos(dWinkel * kPi / 180.0);
        zeta = (2.0 - 1.0 / t) * f * (1.0 - f) - (1.2 * (t * c - 1.0) + 0.8 * (1.0 - t * t) - (t - 1.0) * c) * f * f -
               0.92 * (1.0 - f) * (1.0 - f);
        if (!std::isfinite(zeta)) zeta = 0.0;
    }
    return zeta;
}

double CZeta::CalcZetaAbzweig(int nZeile, double a1, double a2, double q1, double q2, double dWinkel)
{
    const double zeta = ZetaAbzweig(a1, a2, q1, q2, dWinkel);
    if (IstZeile(nZeile)) {
        m_aZeta[nZeile].cwdZeta.m_dW = Runden2(zeta);
        m_aZeta[nZeile].cwsAnz.m_sW = 1;
    }
    return zeta;
}

double CZeta::CalcZetaDurchgang(int nZeile, double a1, double a2, double q1, double q2, double dWinkel)
{
    double zeta = 0.0;
    if (a1 != 0.0 && a2 != 0.0 && q1 != 0.0 && q2 != 0.0) {
        const double t = a2 / a1 < 1.0 ? 1.0 : a2 / a1;
        const double f = q1 / q2;
        const double c = std::cos(dWinkel * kPi / 180.0);
        zeta = 0.03 * (1.0 - f) * (1.0 - f) - (1.62 * (t * c - 1.0) + 1.0 - 0.38 * (1.0 - 1.0 / t)) * f * f +
               (2.0 - 1.0 / t) * f * (1.0 - f);
        if (!std::isfinite(zeta)) zeta = 0.0;
    }
    if (IstZeile(nZeile)) {
        m_aZeta[nZeile].cwdZeta.m_dW = Runden2(zeta);
        m_aZeta[nZeile].cwsAnz.m_sW = 1;
        return m_aZeta[nZeile].cwdZeta.m_dW;
    }
    return zeta;
}

// ---- Transitions ----

double CZeta::SetzeUebergang(int nZeile, double dZeta)
{
    ZetaEintrag& z = m_aZeta[nZeile];
    z.cwdZeta.m_dW = Runden2(dZeta);
    z.cwsAnz.m_sW = z.cwdZeta.m_dW == 0.0 ? 0 : 1;
    return z.cwdZeta.m_dW;
}

double CZeta::CalcZetaUebergangScharf(double aEigen, double aNach)
{
    static const double r[] = {0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
    static const double zeta[] = {1.0, 0.7, 0.4, 0.2, 0.1, 0.0};
    ZetaEintrag& z = m_aZeta[ZEILE_ERWEITERUNG];
    z.nTyp = ZT_ERWEITERUNG_SCHARF;
    if (KeineFlaeche(aEigen) || KeineFlaeche(aNach)) {
        z.cwsAnz.m_sW = 0;
        return 0.0;
    }
    const double v = aEigen / aNach;
    return SetzeUebergang(ZEILE_ERWEITERUNG, v > 1.0 ? 0.0 : Linear(r, zeta, 6, v, false));
}

double CZeta::CalcZetaUebergangKonisch(double dWinkel, double aEigen, double aNach)
{
    static const double wkl[6] = {10.0, 15.0, 20.0, 30.0, 40.0, 60.0};
    static const double r[3] = {0.25, 0.33, 0.5};
    static const double zeta[6][3] = {{0.13, 0.11, 0.07}, {0.20, 0.16, 0.09}, {0.28, 0.22, 0.13},
                                      {0.46, 0.36, 0.21}, {0.62, 0.48, 0.27}, {0.63, 0.50, 0.28}};
    ZetaEintrag& z = m_aZeta[ZEILE_ERWEITERUNG];
    z.nTyp = ZT_ERWEITERUNG_KONISCH;
    if (KeineFlaeche(aEigen) || KeineFlaeche(aNach) || !(dWinkel >= 10.0)) {
        z.cwsAnz.m_sW = 0;
        return 0.0;
    }
    const double v = aEigen / aNach;
    if (v >= 1.0) {
        z.cwdZeta.m_dW = 0.0;
        return 0.0;
    }
    m_nWarnung |= WARN_ERWEITERUNG_KONISCH;
    return SetzeUebergang(ZEILE_ERWEITERUNG, Tabelle(wkl, r, zeta, dWinkel, v));
}

double CZeta::CalcZetaVerengungScharf(double aVor, double aEigen)
{
    static const double r[] = {0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
    static const double zeta[] = {0.6, 0.45, 0.33, 0.25, 0.15, 0.0};
    ZetaEintrag& z = m_aZeta[ZEILE_VERENGUNG];
    z.nTyp = ZT_VERENGUNG_SCHARF;
    if (KeineFlaeche(aVor) || KeineFlaeche(aEigen)) {
        z.cwsAnz.m_sW = 0;
        return 0.0;
    }
    const double v = aEigen / aVor;
    if (v < 0.4 || v > 0.8) m_nWarnung |= WARN_VERENGUNG_BEREICH;
    return SetzeUebergang(ZEILE_VERENGUNG, v > 1.0 ? 0.0 : Linear(r, zeta, 6, v, false));
}

double CZeta::CalcZetaVerengungKonisch(double dWinkel, double aVor, double aEigen)
{
    static const double wkl[3] = {30.0, 60.0, 90.0};
    static const double r[4] = {0.1, 0.25, 0.45, 1.0};
    static const double zeta[3][4] = {{0.05, 0.04, 0.05, 0.0}, {0.08, 0.07, 0.07, 0.0}, {0.19, 0.17, 0.14, 0.0}};
    ZetaEintrag& z = m_aZeta[ZEILE_VERENGUNG];
    z.nTyp = ZT_VERENGUNG_KONISCH;
    if (KeineFlaeche(aVor) || KeineFlaeche(aEigen) || !(dWinkel >= 30.0)) {
        z.cwsAnz.m_sW = 0;
        return 0.0;
    }
    const double v = aEigen / aVor;
    if (v >= 1.0) {
        z.cwdZeta.m_dW = 0.0;
        return 0.0;
    }
    // Beyond 90 degrees the table ends; the 90-degree row holds.
    return SetzeUebergang(ZEILE_VERENGUNG, Tabelle(wkl, r, zeta, dWinkel, v));
}

double CZeta::CalcUebergaenge(double aEigen, double aVor, double aNach, double d, double e, bool keineErweiterung,
                              bool bMehrfachbelegung)
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i) {
        ZetaEintrag& z = m_aZeta[i];
        if (z.nTyp == ZT_ABZWEIG) {
            if (bMehrfachbelegung)
                z.cwdZeta.m_dW = 0.0;
            else
                CalcZetaAbzweig(i, aVor, aEigen, d, e, z.cwdWkl.m_dW);
        } else if (z.nTyp >= ZT_KNICK && z.nTyp <= ZT_WINKEL_LETZTER) {
            CalcZeta(i);
        }
    }

    m_nWarnung = 0;

    // Exit: widening into the element downstream.
    const int nAustritt = m_cwsAustrittArt.m_sW;
    ZetaEintrag& aus = m_aZeta[ZEILE_ERWEITERUNG];
    if (KleinereFlaeche(aEigen, aNach) && nAustritt >= UA_SCHARF && nAustritt < UA_KEINER && !keineErweiterung) {
        aus.csBez.m_cs = brn::LoadString(IDS_KLEIN_GROSS);
        aus.bWkl = 0;
        if (nAustritt == UA_MANUELL) {
            aus.cwdZeta.m_dW = m_cwdAustrittZeta.m_dW;
            aus.cwdZeta.m_nStatus = WS_EINGABE;
            aus.cwsAnz.m_sW = 1;
            aus.nTyp = ZT_ERWEITERUNG_SCHARF;
            aus.csBez.m_cs = brn::LoadString(IDS_ZETA_MANUELL);
        } else {
            if (nAustritt == UA_SCHARF) {
                CalcZetaUebergangScharf(aEigen, aNach);
            } else {
                CalcZetaUebergangKonisch(m_cwdAustrittWkl.m_dW, aEigen, aNach);
                aus.csBez.m_cs = brn::LoadString(IDS_KONISCH);
                aus.cwdWkl.m_dW = m_cwdAustrittWkl.m_dW;
                aus.bWkl = 1;
            }
            aus.cwdZeta.m_nStatus = WS_VORSCHLAG;
            m_cwdAustrittZeta.m_dW = aus.cwdZeta.m_dW;
            m_cwdAustrittZeta.m_nStatus = WS_VORSCHLAG;
        }
    } else {
        ClearRow(ZEILE_ERWEITERUNG);
        m_cwdAustrittZeta.m_dW = 0.0;
        m_cwdAustrittZeta.m_nStatus = WS_EINGABE;
    }

    ClearRow(ZEILE_RESERVE);
    ClearRow(ZEILE_VERENGUNG);

    // Entry: narrowing from the element upstream.
    const int nEintritt = m_cwsEintrittArt.m_sW;
    ZetaEintrag& ein = m_aZeta[ZEILE_VERENGUNG];
    if (KleinereFlaeche(aEigen, aVor) && nEintritt >= UA_SCHARF && nEintritt < UA_KEINER) {
        if (nEintritt == UA_MANUELL) {
            ein.cwdZeta.m_dW = m_cwdEintrittZeta.m_dW;
            ein.cwdZeta.m_nStatus = WS_EINGABE;
            ein.cwsAnz.m_sW = 1;
            ein.nTyp = ZT_VERENGUNG_SCHARF;
            ein.csBez.m_cs = brn::LoadString(IDS_ZETA_MANUELL);
        } else {
            if (nEintritt == UA_SCHARF) {
                CalcZetaVerengungScharf(aVor, aEigen);
                ein.csBez.m_cs = brn::LoadString(IDS_GROSS_KLEIN);
            } else {
                CalcZetaVerengungKonisch(m_cwdEintrittWkl.m_dW, aVor, aEigen);
                ein.csBez.m_cs = brn::LoadString(IDS_KONISCH);
                ein.cwdWkl.m_dW = m_cwdEintrittWkl.m_dW;
                ein.bWkl = 1;
            }
            ein.cwdZeta.m_nStatus = WS_VORSCHLAG;
            m_cwdEintrittZeta.m_dW = ein.cwdZeta.m_dW;
            m_cwdEintrittZeta.m_nStatus = WS_VORSCHLAG;
        }
    } else {
        m_cwdEintrittZeta.m_dW = 0.0;
        m_cwdEintrittZeta.m_nStatus = WS_EINGABE;
    }

    double summe = 0.0;
    for (ZetaEintrag& z : m_aZeta) {
        z.cwdZeta.m_dW = Runden2(z.cwdZeta.m_dW);
        if (bMehrfachbelegung && z.nTyp == ZT_ABZWEIG) continue;
        summe += z.cwdZeta.m_dW;
    }
    if (m_bSchallDruck == 0) summe += m_cwdSchallZeta.m_dW;
    return summe;
}

// ---- Rows ----

int CZeta::AddWiderstand(int nTyp, double dWinkel, int bVomPrg, int nMaske, int nAnz, const std::string& strBez)
{
    if (nAnz == 0) return -1;

    const std::vector<ZetaKatalogZeile> katalog = Katalog().GetZetaEintraege();
    const ZetaKatalogZeile* pTreffer = nullptr;
    for (const ZetaKatalogZeile& zeile : katalog) {
        const std::vector<std::string> felder = Felder(zeile.strBez + zeile.strWerte);
        const int nSatzMaske = brn::Atoi(Feld(felder, 1));
        if (nMaske != 0xFFFF && (nSatzMaske & nMaske) == 0) continue;
        const bool bPasst = strBez.empty() ? brn::Atoi(Feld(felder, 2)) == nTyp : OhneRandLeer(zeile.strBez) == strBez;
        if (bPasst) {
            pTreffer = &zeile;
            break;
        }
    }
    if (!pTreffer) return -1;

    const int nZeile = InsertEintrag(pTreffer->strBez + pTreffer->strWerte, nMaske, -1, 0.0);
    if (nZeile < 0) return -1;

    ZetaEintrag& z = m_aZeta[nZeile];
    z.cwsAnz.m_sW = nAnz;
    z.bVomPrg = bVomPrg;
    if (IstWinkelTyp(z.nTyp)) {
        z.cwdZeta.m_nStatus = WS_VORSCHLAG;
        z.cwdWkl.m_dW = dWinkel;
    }
    CalcZeta(nZeile);
    return nZeile;
}

int CZeta::InsertEintrag(const std::string& strEintrag, int nMaske, int nZeile, double dMaxWinkel)
{
    if (nZeile == -1) {
        for (int i = 0; i < ANZ_WIDERSTAENDE && nZeile < 0; ++i)
            if (m_aZeta[i].cwsAnz.m_sW == 0) nZeile = i;
        if (nZeile < 0) return -1;
    } else if (!IstZeile(nZeile)) {
        return -1;
    }

    const std::vector<std::string> felder = Felder(strEintrag);
    ZetaEintrag& z = m_aZeta[nZeile];
    z.csBez.m_cs = Feld(felder, 0);
    const int nFeldMaske = brn::Atoi(Feld(felder, 1));
    z.nTyp = static_cast<short>(brn::Atoi(Feld(felder, 2)));
    z.bWkl = brn::Atoi(Feld(felder, 3));
    z.dUG = fnAtof(Feld(felder, 4));
    if (z.bWkl) {
        z.dOG = fnAtof(Feld(felder, 5));
        z.cwdWkl.m_dMin = z.dUG;
        z.cwdWkl.m_dMax = z.dOG;
        if (nFeldMaske != 4 && (nMaske & 4) != 0 && dMaxWinkel >= 1.0 &&
            (z.nTyp == ZT_KNICK || z.nTyp == ZT_UMLENKUNG))
            z.cwdWkl.m_dMax = dMaxWinkel;
    } else {
        z.cwdZeta.m_dW = Runden2(z.dUG * z.cwsAnz.m_sW);
        z.cwdWkl.m_dW = fnAtof(Feld(felder, 5));
    }
    return nZeile;
}

namespace {

// A chosen kind must not leave an angle its own check refuses: a planner's angle within the limits
// stays, otherwise the steepest the kind allows (the larger resistance of the kinds by angle).
void InDieGrenzen(CWDouble& w, double dBisher)
{
    w.m_dW = dBisher >= w.m_dMin && dBisher <= w.m_dMax ? dBisher : w.m_dMax;
}

}  // namespace

void CZeta::WinkelVorschlag(int nZeile, double dBisher)
{
    if (nZeile < 0 || nZeile >= ANZ_WIDERSTAENDE) return;
    ZetaEintrag& z = m_aZeta[nZeile];
    if (!z.bWkl) return;
    InDieGrenzen(z.cwdWkl, dBisher);
    if (z.cwdZeta.m_nStatus != WS_EINGABE) CalcZeta(nZeile);
}

void CZeta::EintrittWinkelVorschlag() { InDieGrenzen(m_cwdEintrittWkl, m_cwdEintrittWkl.m_dW); }

bool CZeta::AddEintraege(const CZeta& other)
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i) {
        const ZetaEintrag& q = other.m_aZeta[i];
        if (q.cwsAnz.m_sW == 0) continue;
        int nFrei = -1;
        for (int k = 0; k < ANZ_WIDERSTAENDE && nFrei < 0; ++k)
            if (m_aZeta[k].cwsAnz.m_sW == 0) nFrei = k;
        if (nFrei < 0) {
            brn::Messages().Show(brn::LoadString(IDS_ZUSAMMENFUEHRUNG), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
            return false;
        }
        ZetaEintrag& z = m_aZeta[nFrei];
        z.nTyp = q.nTyp;
        z.cwsAnz.m_sW = q.cwsAnz.m_sW;
        z.csBez.m_cs = q.csBez.m_cs;
        z.bWahlListe = q.bWahlListe;
        z.cwdWkl.m_dW = q.cwdWkl.m_dW;
        z.cwdZeta.m_dW = q.cwdZeta.m_dW;
        z.cwdZeta.m_nStatus = q.cwdZeta.m_nStatus;
        z.bWkl = q.bWkl;
        z.dUG = q.dUG;
        z.dOG = q.dOG;
    }
    return true;
}

bool CZeta::SetHosenstueck(int nTyp)
{
    if (brn::AppIni().GetInt("ZETAVorEin", "Hose", 1) == 0) return true;
    if (nTyp != ZT_HOSE_ZVH_EINFACH && nTyp != ZT_HOSE_ZVH_ABZWEIGE) nTyp = ZT_HOSE;

    int nZeile = -1;
    for (int i = 0; i < ANZ_WIDERSTAENDE && nZeile < 0; ++i)
        if (IstHose(m_aZeta[i].nTyp)) nZeile = i;
    for (int i = 0; i < ANZ_WIDERSTAENDE && nZeile < 0; ++i)
        if (m_aZeta[i].cwsAnz.m_sW == 0) nZeile = i;
    if (nZeile < 0) {
        brn::Messages().Show(brn::LoadString(IDS_KEIN_PLATZ_HOSE), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
        return false;
    }

    ZetaEintrag& z = m_aZeta[nZeile];
    z.cwsAnz.m_sW = 1;
    z.nTyp = static_cast<short>(nTyp);
    z.bWkl = nTyp == ZT_HOSE ? 1 : 0;
    z.dUG = 10.0;
    z.dOG = 90.0;
    if (z.bWkl) {
        z.cwdWkl.m_dMin = z.dUG;
        z.cwdWkl.m_dMax = z.dOG;
    }
    z.cwdWkl.m_dW = 45.0;
    z.cwdZeta.m_dW = nTyp == ZT_HOSE ? kZetaHose : nTyp == ZT_HOSE_ZVH_EINFACH ? kZetaHoseZvhEinfach
                                                                                : kZetaHoseZvhAbzweige;
    z.cwdZeta.m_nStatus = WS_VORSCHLAG;
    z.bVomPrg = 1;
    z.csBez.m_cs = brn::LoadString(nTyp == ZT_HOSE              ? IDS_HOSE
                                   : nTyp == ZT_HOSE_ZVH_EINFACH ? IDS_HOSE_ZVH_EINFACH
                                                                 : IDS_HOSE_ZVH_ABZWEIGE);
    return true;
}

void CZeta::DeleteTyp(int nTyp)
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i)
        if (m_aZeta[i].nTyp == nTyp) ClearRow(i);
}

void CZeta::DeleteEintrag(int nTyp, int bVomPrg)
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i) {
        if (m_aZeta[i].nTyp == nTyp && m_aZeta[i].bVomPrg == bVomPrg) {
            ClearRow(i);
            return;
        }
    }
}

void CZeta::DeleteHosenstueck()
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i)
        if (IstHose(m_aZeta[i].nTyp) && m_aZeta[i].bVomPrg) ClearRow(i);
}

void CZeta::ClearRow(int nZeile)
{
    if (!IstZeile(nZeile)) return;
    ZetaEintrag& z = m_aZeta[nZeile];
    z.nTyp = ZT_LEER;
    z.cwsAnz.m_sW = 0;
    z.bWkl = 0;
    z.cwdWkl.m_dW = 0.0;
    z.dUG = 0.0;
    z.dOG = 0.0;
    z.cwdZeta.m_dW = 0.0;
    z.cwdZeta.m_nStatus = WS_EINGABE;
    z.bVomPrg = 0;
    z.csBez.m_cs.clear();
}

void CZeta::DeleteAlle()
{
    for (int i = 0; i < ANZ_ZEILEN; ++i) ClearRow(i);
}

bool CZeta::GetZetaAbzweig(double* pZeta) const
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i) {
        if (m_aZeta[i].nTyp == ZT_ABZWEIG) {
            if (pZeta) *pZeta = m_aZeta[i].cwdZeta.m_dW;
            return true;
        }
    }
    return false;
}

bool CZeta::CheckTypen(int nVon) const
{
    for (int i = nVon < 0 ? 0 : nVon; i < ANZ_WIDERSTAENDE; ++i) {
        const int t = m_aZeta[i].nTyp;
        if (t == ZT_KNICK || t == ZT_UMLENKUNG || t == ZT_WINKEL_BLEIBT) return true;
    }
    return false;
}

// ---- Input values ----

double CZeta::ZetaVorschlag(int nZeile)
{
    CalcZeta(nZeile);
    return m_aZeta[nZeile].cwdZeta.m_dW;
}

void CZeta::SetVorschlag(CWerte* pWert)
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i) {
        if (pWert == &m_aZeta[i].cwdZeta) {
            CalcZeta(i);
            m_aZeta[i].cwdZeta.m_nStatus = WS_VORSCHLAG;
            return;
        }
    }
    if (pWert == &m_cwdKlappeZu) {
        m_cwdKlappeZu.m_dW = g_ini.dKlappeZu;
        m_cwdKlappeZu.m_nStatus = WS_VORSCHLAG;
    } else if (pWert == &m_cwdKlappeAuf) {
        m_cwdKlappeAuf.m_dW = g_ini.dKlappeAuf;
        m_cwdKlappeAuf.m_nStatus = WS_VORSCHLAG;
    }
}

int CZeta::WertGeaendert(CWerte* pWert)
{
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i) {
        ZetaEintrag& z = m_aZeta[i];
        if (pWert == &z.cwsAnz) {
            if (z.cwsAnz.m_sW == 0)
                ClearRow(i);
            else if (z.cwdZeta.m_nStatus != WS_EINGABE)
                CalcZeta(i);
            return 1;
        }
        if (pWert == &z.cwdWkl) {
            if (z.cwdZeta.m_nStatus != WS_EINGABE) CalcZeta(i);
            return 1;
        }
        if (pWert == &z.cwdZeta) {
            const double dGetippt = z.cwdZeta.m_dW;
            const short nStatus = z.cwdZeta.m_nStatus;
            if (ZetaVorschlag(i) != dGetippt) {
                z.cwdZeta.m_dW = dGetippt;
                z.cwdZeta.m_nStatus = WS_EINGABE;
            } else {
                z.cwdZeta.m_nStatus = nStatus;
            }
            return 1;
        }
    }
    if (pWert == &m_cwdKlappeAuf || pWert == &m_cwdKlappeZu) {
        auto* p = static_cast<CWDouble*>(pWert);
        const double dVorschlag = pWert == &m_cwdKlappeAuf ? g_ini.dKlappeAuf : g_ini.dKlappeZu;
        if (p->m_dW != dVorschlag) p->m_nStatus = WS_EINGABE;
        return 1;
    }
    const CWerte* eigene[] = {&m_cwstrSchallHersteller, &m_cwstrSchallBez, &m_cwdSchallDruck, &m_cwdSchallZeta,
                              &m_cwsEintrittArt,        &m_cwdEintrittZeta, &m_cwdEintrittWkl, &m_cwsAustrittArt,
                              &m_cwdAustrittZeta,       &m_cwdAustrittWkl,  &m_cwsKlappe,      &m_cwstrKlappeHersteller,
                              &m_cwstrKlappeBez};
    for (const CWerte* w : eigene)
        if (w == pWert) return 1;
    for (int i = 0; i < ANZ_ZEILEN; ++i)
        if (pWert == &m_aZeta[i].csBez) return 1;
    return 0;
}

int CZeta::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    std::string meldung;
    int fehler = 0;
    for (int i = 0; i < ANZ_WIDERSTAENDE; ++i) {
        ZetaEintrag& z = m_aZeta[i];
        meldung += z.cwsAnz.CheckWert(pFehlerIds, &fehler);
        if (z.cwsAnz.m_sW == 0) ClearRow(i);
        if (z.bWkl)
            meldung += z.cwdWkl.CheckWert(pFehlerIds, &fehler);
        else if (z.nTyp != ZT_WINKEL_BLEIBT)
            z.cwdWkl.m_dW = 0.0;
        meldung += z.cwdZeta.CheckWert(pFehlerIds, &fehler);
    }
    meldung += m_cwdSchallDruck.CheckWert(pFehlerIds, &fehler);
    meldung += m_cwdSchallZeta.CheckWert(pFehlerIds, &fehler);
    if (m_cwsEintrittArt.m_sW == UA_KONISCH) meldung += m_cwdEintrittWkl.CheckWert(pFehlerIds, &fehler);
    if (m_cwsEintrittArt.m_sW == UA_MANUELL) meldung += m_cwdEintrittZeta.CheckWert(pFehlerIds, &fehler);
    if (m_cwsAustrittArt.m_sW == UA_KONISCH) meldung += m_cwdAustrittZeta.CheckWert(pFehlerIds, &fehler);

    if (pstrFehler) *pstrFehler = meldung;
    m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return fehler;
}

// ---- Project file ----

void CZeta::Serialize(brn::CArchive& ar)
{
    const int v = ar.GetFileVersion();
    const bool laden = ar.IsLoading();
    for (ZetaEintrag& z : m_aZeta) {
        z.cwsAnz.Serialize(ar);
        z.csBez.Serialize(ar);
        z.cwdWkl.Serialize(ar);
        z.cwdZeta.Serialize(ar);
        SerializeShort(ar, z.nTyp);
        SerializeInt(ar, z.bWkl);
        SerializeDouble(ar, z.dUG);
        SerializeDouble(ar, z.dOG);
        SerializeInt(ar, z.bWahlListe);
        if (!laden || v >= 2) SerializeInt(ar, m_nWarnung);
        if (!laden || v >= 16) SerializeInt(ar, z.bVomPrg);
    }
    m_cwstrSchallBez.Serialize(ar);
    m_cwdSchallDruck.Serialize(ar);
    if (!laden || v >= 19) {
        m_cwdSchallZeta.Serialize(ar);
        SerializeInt(ar, m_bSchallDruck);
        m_cwstrSchallHersteller.Serialize(ar);
    } else {
        m_bSchallDruck = 1;
        m_cwstrSchallHersteller.m_cs.clear();
    }
    m_cwsEintrittArt.Serialize(ar);
    m_cwdEintrittZeta.Serialize(ar);
    m_cwdEintrittWkl.Serialize(ar);
    m_cwsAustrittArt.Serialize(ar);
    m_cwdAustrittZeta.Serialize(ar);
    if (!laden || v >= 2) m_cwdAustrittWkl.Serialize(ar);
    SerializeInt(ar, m_nStatus);
    if (!laden || v >= 4) {
        m_cwsKlappe.Serialize(ar);
        m_cwdKlappeAuf.Serialize(ar);
        m_cwdKlappeZu.Serialize(ar);
    }
    if (!laden || v >= 47) {
        m_cwstrKlappeHersteller.Serialize(ar);
        m_cwstrKlappeBez.Serialize(ar);
    }
}
