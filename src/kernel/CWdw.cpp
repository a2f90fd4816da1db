#include "kernel/CWdw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"

namespace {

// Control ids of the layer i (+ i).
constexpr unsigned short IDC_NAME = 1083;
constexpr unsigned short IDC_DICKE = 1088;
constexpr unsigned short IDC_WERT = 1093;  // λ and resistance share it
constexpr unsigned short IDC_DICKE_EINHEIT = 1103;

// String ids.
constexpr unsigned short IDS_PROMPT_NAME_ERSTE = 10768;
constexpr unsigned short IDS_PROMPT_NAME = 224;
constexpr unsigned short IDS_PROMPT_DICKE = 74;
constexpr unsigned short IDS_PROMPT_LAMBDA = 230;
constexpr unsigned short IDS_PROMPT_WDW = 229;
constexpr unsigned short IDS_BEREICH_DICKE = 69;
constexpr unsigned short IDS_BEREICH_LAMBDA = 86;
constexpr unsigned short IDS_BEREICH_WDW = 67;

constexpr int kMaxTemperaturSchritte = 51;   // evaluations of a layer's mean temperature
constexpr int kMaxWdwDurchlaeufe = 26;       // passes of the plane-wall resistance
constexpr double kLambdaOhneWiderstand = 200.0;  // W/(m K) of a layer without resistance
constexpr double kLuftspaltMax = 0.05;       // m: a wider air gap counts as 50 mm
constexpr double kDickeMin = 0.01;           // m: the thinnest layer of a thickness table
constexpr double kDickeMax = 0.05;           // m: the thickest
constexpr double kTempUnten = 40.0;          // °C: below, only the group above counts
constexpr double kTempOben = 200.0;          // °C: above, only the group below counts
constexpr int kGruppe = 5;                   // entries per temperature group

struct WdwIni {
    bool bGelesen = false;
    double dWamin = 0.0001;
    double dWamax = 0.5;
    double dWlzmin = 0.001;
    double dWlzmax = 500.0;
    double dWdwmin = 0.0;
    double dWdwmax = 3.0;
    unsigned short nEinheitDicke = EH_M;
};

WdwIni g_ini;

using brn::SerializeInt;

double Linear(double x1, double z1, double x2, double z2, double x) { return z1 + (z2 - z1) * (x - x1) / (x2 - x1); }

struct Kennwert {
    double dLambda = 0.0;
    double dWdw = 0.0;
    bool bInterpoliert = false;
};

Kennwert Eintrag(const MatKennwertZeile& e) { return {e.dWlz, e.dWdw, false}; }

Kennwert Zwischen(const Kennwert& a, double x1, const Kennwert& b, double x2, double x)
{
    return {Linear(x1, a.dLambda, x2, b.dLambda, x), Linear(x1, a.dWdw, x2, b.dWdw, x), true};
}

// Table without thicknesses: linear in temperature between the entries around x.
Kennwert OhneDicken(const MatKennwertZeile* t, double x, bool& bGefunden)
{
    int n = 0;
    while (n < SCHICHT::ANZ_TABELLE && t[n].dTemp != 0.0) ++n;
    bGefunden = n > 0;
    if (!bGefunden) return {};
    int stop = n - 1;  // above every TEMP the last entry stands for the stopping one
    for (int i = 0; i < n; ++i) {
        if (t[i].dTemp >= x) {
            stop = i;
            break;
        }
    }
    const int unten = stop > 0 ? stop - 1 : 0;
    if (x <= t[unten].dTemp || x >= t[stop].dTemp) return Eintrag(t[stop]);
    return Zwischen(Eintrag(t[unten]), t[unten].dTemp, Eintrag(t[stop]), t[stop].dTemp, x);
}

// One temperature group of a table with thicknesses: entries i0 to i0 + 4.
struct Gruppe {
    const MatKennwertZeile* e = nullptr;
    double dTemp = 0.0;

    // The thin entry (last with SDICKE at most s) and the thick one (first with SDICKE above s);
    // a missing one is replaced by the other. Entries without a thickness are no entries.
    void Grenzen(double s, int& duenn, int& dick) const
    {
        duenn = dick = -1;
        for (int i = 0; i < kGruppe; ++i) {
            if (!(e[i].dSDicke > 0.0)) continue;
            if (e[i].dSDicke <= s) duenn = i;
            if (e[i].dSDicke > s && dick < 0) dick = i;
        }
        if (duenn < 0) duenn = dick;
        if (dick < 0) dick = duenn;
    }

    bool Leer() const
    {
        int a, b;
        Grenzen(0.0, a, b);
        return a < 0;
    }

    Kennwert Duenn(double s) const
    {
        int a, b;
        Grenzen(s, a, b);
        return Eintrag(e[a]);
    }
    Kennwert Dick(double s) const
    {
        int a, b;
        Grenzen(s, a, b);
        return Eintrag(e[b]);
    }
    // s ≤ 10 mm: the thick entry, s ≥ 50 mm: the thin one, between: linear in s.
    Kennwert Wert(double s) const
    {
        int a, b;
        Grenzen(s, a, b);
        if (s <= kDickeMin) return Eintrag(e[b]);
        if (s >= kDickeMax || a == b) return Eintrag(e[a]);
        return Zwischen(Eintrag(e[a]), e[a].dSDicke, Eintrag(e[b]), e[b].dSDicke, s);
    }
};

Kennwert MitDicken(const MatKennwertZeile* t, double s, double x, bool& bGefunden)
{
    Gruppe g[SCHICHT::ANZ_TABELLE / kGruppe];
    int n = 0;
    for (; n < SCHICHT::ANZ_TABELLE / kGruppe; ++n) {
        const MatKennwertZeile* e = t + n * kGruppe;
        if (e[0].dTemp == 0.0) break;
        g[n] = {e, e[0].dTemp};
        if (g[n].Leer()) break;
    }
    bGefunden = n > 0;
    if (!bGefunden) return {};
    if (fnRunden(s - kDickeMin, 1000.0) < 0.0) return {0.0, 0.0, false};

    int unten = -1, oben = -1;
    for (int i = 0; i < n; ++i) {
        if (g[i].dTemp < x) unten = i;
        if (g[i].dTemp >= x && oben < 0) oben = i;
    }
    // A missing group: the nearest one stands in for it.
    if (oben < 0) oben = unten;
    if (unten < 0) unten = oben;

    if (x <= kTempUnten) return g[oben].Wert(s);
    if (x >= kTempOben) return g[unten].Wert(s);
    if (unten == oben) return g[unten].Wert(s);
    const double tu = g[unten].dTemp, to = g[oben].dTemp;
    if (s <= kDickeMin) return Zwischen(g[unten].Dick(s), tu, g[oben].Dick(s), to, x);
    if (s >= kDickeMax) return Zwischen(g[unten].Duenn(s), tu, g[oben].Duenn(s), to, x);
    return Zwischen(g[unten].Wert(s), tu, g[oben].Wert(s), to, x);
}

// λ that carries a layer's temperature drop: its own λ, or the one of its resistance r.
double LambdaWirksam(bool bWlzGegeben, double dLambda, double r, double dLn, double y, double D)
{
    if (bWlzGegeben) return dLambda > 0.0 ? dLambda : kLambdaOhneWiderstand;
    if (r == 0.0) return kLambdaOhneWiderstand;
    const double l = dLn * y * D / 2.0 / r;
    return std::isfinite(l) && l != 0.0 ? l : kLambdaOhneWiderstand;
}

// λ and resistance of a layer with catalogue rows at temperature x into dLambda and dWdw; what the
// rows cannot give stays as it is.
void Kennwerte(const SCHICHT& s, double x, double& dLambda, double& dWdw)
{
    if (!s.m_bTabelle) return;
    const double d = s.m_cwdDicke.m_dW;
    if (s.m_bLuft) {
        const double a = std::min(d, kLuftspaltMax);
        dWdw = fnRunden((4.36 - 0.0351 * x + 8.2e-5 * x * x) * a + (0.1165 - 0.000488 * x + 6.5e-7 * x * x) -
                            a * a * (58.0 - 0.46 * x + 0.0011 * x * x),
                        1000.0);
        dLambda = 0.0;
        return;
    }
    bool bGefunden = false;
    const Kennwert w = s.m_aTabelle[0].dSDicke == 0.0 ? OhneDicken(s.m_aTabelle, x, bGefunden)
                                                      : MitDicken(s.m_aTabelle, d, x, bGefunden);
    // A table without usable entries leaves the values as they are.
    if (!bGefunden) return;
    dLambda = w.bInterpoliert ? fnRunden(w.dLambda, 1000.0) : w.dLambda;
    dWdw = w.bInterpoliert ? fnRunden(w.dWdw, 1000.0) : w.dWdw;
}

struct Durchgang {
    double dWdw = 0.0;    // the wall's resistance referred to dh, m² K/W
    double dDicke = 0.0;  // the thickness of the layers that have one, m
};

// One pass over the working layers from the inside out: each layer's λ and resistance at its
// temperature (iterated while the values depend on it), its outer temperature into tSchichten
// while there is room.
Durchgang RechneSchichten(std::span<CWdw::RechenSchicht> schichten, double dh, double dInnen, int form, double t1,
                          double k, double t2, double tInnen, double faktor, std::span<CWDouble> tSchichten)
{
    const double y = (form == QUERSCHNITT_RECHTECK || form == QUERSCHNITT_OVAL) ? 1.1 : 1.0;
    Durchgang ergebnis;
    double D = dInnen > 0.0 ? dInnen : dh;
    double T = tInnen;
    double Tm = tInnen;
    std::size_t nT = 0;

    for (CWdw::RechenSchicht& r : schichten) {
        const SCHICHT& s = *r.pSchicht;
        const double d = s.m_cwdDicke.m_dW;
        // A layer without thickness (or with a negative one from a damaged file) is skipped.
        if (!(d > 0.0)) continue;
        ergebnis.dDicke += d;
        const double dLn = std::log((D + 2.0 * d) / D);

        if (t1 != 0.0) {
            double Tout = T;
            double Tneu = Tm;
            // until Tm repeats at one decimal, at most 51 evaluations
            for (int n = 1;; ++n) {
                if (s.m_bTemperatur) Kennwerte(s, s.m_bLuft ? T : Tm, r.dLambda, r.dWdw);
                const double lambdaL = LambdaWirksam(s.m_bWlzGegeben != 0, r.dLambda, r.dWdw, dLn, y, D);
                Tout = T - y * faktor * dh * k / 2.0 / lambdaL * dLn * (t1 - t2);
                Tneu = (T + Tout) / 2.0;
                if (fnRunden(Tneu - Tm, 10.0) == 0.0 || n >= kMaxTemperaturSchritte) break;
                Tm = Tneu;
            }
            if (nT < tSchichten.size()) tSchichten[nT++].m_dW = Tout;
            Tm = Tneu;
            T = Tout;
        }

        const double lambda = r.dLambda;
        if (s.m_bWlzGegeben && lambda > 0.0) {
            ergebnis.dWdw += fnRunden(y / 2.0 / lambda * dh * dLn, 10000.0);
            r.dWdw = dLn * y / 2.0 / lambda * D;
        } else if (s.m_bWlzGegeben) {
            // λ 0 (no catalogue value, or a layer thinner than its table): the layer adds nothing.
            r.dWdw = 0.0;
        } else {
            const double widerstand = r.dWdw;
            ergebnis.dWdw += fnRunden(widerstand / D * dh, 1000.0);
            r.dLambda = widerstand == 0.0 ? 0.0 : dLn * y / 2.0 / widerstand * D;
        }
        D += 2.0 * d;
    }
    return ergebnis;
}

std::string BauartName(std::string name)
{
    if (name.size() >= 2 && name[0] >= 'a' && name[0] <= 'z' && name[1] == '-') name.erase(0, 2);
    return name;
}

void LeseIni()
{
    if (g_ini.bGelesen) return;
    const brn::CProfile& ini = brn::AppIni();
    g_ini.dWamin = ini.GetDouble("WDW", "Wamin", 0.0001);
    g_ini.dWamax = ini.GetDouble("WDW", "Wamax", 0.5);
    g_ini.dWlzmin = ini.GetDouble("WDW", "Wlzmin", 0.001);
    g_ini.dWlzmax = ini.GetDouble("WDW", "Wlzmax", 500.0);
    g_ini.dWdwmin = ini.GetDouble("WDW", "Wdwmin", 0.0);
    g_ini.dWdwmax = ini.GetDouble("WDW", "Wdwmax", 3.0);
    g_ini.bGelesen = true;
}

}  // namespace

void CWdw::ResetIniWerte() { g_ini.bGelesen = false; }

CWdw::CWdw()
{
    const bool bErster = !g_ini.bGelesen;
    LeseIni();
    if (bErster) {
        const unsigned short n = ReadEinheit(IDC_DICKE, "1280 # 0x0500");
        g_ini.nEinheitDicke = EinheitListe().Find(n) ? n : static_cast<unsigned short>(EH_M);
    }
    InitWerte();
}

CWdw::CWdw(const CWdw& other) : CISCBase(other)
{
    InitWerte();
    Copy(other);
}

CWdw& CWdw::operator=(const CWdw& other)
{
    if (this != &other) Copy(other);
    return *this;
}

void CWdw::InitWerte()
{
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        SCHICHT& s = m_aSchicht[i];
        const auto k = static_cast<unsigned short>(i);
        s.m_cwstrName.Init(IDC_NAME + k, 0, i == 0 ? IDS_PROMPT_NAME_ERSTE : IDS_PROMPT_NAME,
                           WT_HILFE | WT_AUSWAHL | WT_EINGABE | (i == 0 ? WT_VOREINSTELLUNG : 0), EA_TEXT, 0, 0, 0,
                           WS_EINGABE, 0, 0.0, 0.0);
        s.m_cwdDicke.Init(IDC_DICKE + k, 0, IDS_PROMPT_DICKE, WT_EINHEIT | WT_HILFE | (i == 0 ? WT_VORSCHLAG : 0),
                          EA_ZAHL_POSITIV, g_ini.nEinheitDicke, EH_M, IDC_DICKE_EINHEIT, s.m_cwdDicke.m_nStatus,
                          IDS_BEREICH_DICKE, g_ini.dWamin, g_ini.dWamax);
        s.m_cwdLambda.Init(IDC_WERT + k, 0, IDS_PROMPT_LAMBDA, WT_HILFE | WT_EINGABE, EA_ZAHL_POSITIV, EH_W_MK,
                           EH_W_MK, 0, s.m_cwdLambda.m_nStatus, IDS_BEREICH_LAMBDA, g_ini.dWlzmin, g_ini.dWlzmax);
        s.m_cwdWdw.Init(IDC_WERT + k, 0, IDS_PROMPT_WDW, WT_HILFE | WT_EINGABE, EA_ZAHL_POSITIV, EH_M2K_W, EH_M2K_W,
                        0, s.m_cwdWdw.m_nStatus, IDS_BEREICH_WDW, g_ini.dWdwmin, g_ini.dWdwmax);
    }
    m_cwdWdwGesamt.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_M2K_W, EH_M2K_W, 0, WS_NICHT_GESETZT, 0, 0.0, 0.0);
    m_cwdDickeGesamt.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, g_ini.nEinheitDicke, EH_M, 0, WS_NICHT_GESETZT, 0, 0.0, 0.0);
}

void CWdw::Copy(const CWdw& other)
{
    if (this == &other) return;
    m_nStatus = other.m_nStatus;
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) m_aSchicht[i] = other.m_aSchicht[i];
    m_cwdWdwGesamt.Copy(other.m_cwdWdwGesamt);
    m_cwdDickeGesamt.Copy(other.m_cwdDickeGesamt);
    m_nSystemSchichten = other.m_nSystemSchichten;
}

bool CWdw::IsEqual(const CWdw& other) const
{
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        const SCHICHT& a = m_aSchicht[i];
        const SCHICHT& b = other.m_aSchicht[i];
        if (a.m_cwstrName.m_cs != b.m_cwstrName.m_cs || a.m_cwdDicke.m_dW != b.m_cwdDicke.m_dW ||
            a.m_cwdLambda.m_dW != b.m_cwdLambda.m_dW || a.m_cwdWdw.m_dW != b.m_cwdWdw.m_dW ||
            a.m_bTabelle != b.m_bTabelle || a.m_bLuft != b.m_bLuft || a.m_bTemperatur != b.m_bTemperatur ||
            a.m_bWlzGegeben != b.m_bWlzGegeben || a.m_nSysNr != b.m_nSysNr)
            return false;
    }
    return m_nStatus == other.m_nStatus;
}

// ---- Catalogue ----

void CWdw::LeseMatKennwerte(SCHICHT& s, int nMatNr)
{
    s.LeereTabelle();
    s.m_bTabelle = 0;
    const std::vector<MatKennwertZeile> zeilen = Katalog().GetMatKennwerte(nMatNr);
    // A layer keeps the first rows; a material with more is thinned to what the table holds.
    const std::size_t n = std::min<std::size_t>(zeilen.size(), SCHICHT::ANZ_TABELLE);
    for (std::size_t i = 0; i < n; ++i) {
        const MatKennwertZeile& z = zeilen[i];
        if (i == 0) {
            s.m_cwdWdw.m_dW = z.dWdw;
            s.m_cwdLambda.m_dW = z.dWlz;
            s.m_bWlzGegeben = z.dWlz != 0.0 ? 1 : 0;
            const short nStatus = z.dTemp != 0.0 ? WS_NICHT_GESETZT : WS_VORSCHLAG;
            s.m_cwdLambda.m_nStatus = nStatus;
            s.m_cwdWdw.m_nStatus = nStatus;
        } else {
            s.m_bTabelle = 1;
        }
        s.m_aTabelle[i] = z;
    }
}

int CWdw::SetSchichtMaterial(SCHICHT& s, int nMatNr, double dDicke)
{
    MaterialZeile m;
    const int rc = Katalog().GetMaterial(nMatNr, m);
    if (rc != 0) return rc;
    s.m_cwstrName.m_cs = m.strBez;
    s.m_bLuft = m.bLuft ? 1 : 0;
    s.m_cwdDicke.m_dW = dDicke;
    s.m_cwdDicke.m_nStatus = WS_VORSCHLAG;
    s.m_nSysNr = 0;
    // A material layer no longer stands for a construction type; left set, the calculation
    // would look for the construction's layers and drop this one.
    s.m_bGesamtBauart = 0;
    LeseMatKennwerte(s, nMatNr);
    return 0;
}

void CWdw::SetMaterial(int nSchicht, int nMatNr)
{
    if (nSchicht < 0 || nSchicht >= ANZ_SCHICHTEN) return;
    LeseMatKennwerte(m_aSchicht[nSchicht], nMatNr);
}

int CWdw::SetSchichtWert(int nSchicht, int nMatNr, double dDicke)
{
    if (nSchicht < 0 || nSchicht >= ANZ_SCHICHTEN) return -1;
    return SetSchichtMaterial(m_aSchicht[nSchicht], nMatNr, dDicke);
}

int CWdw::SetBauart(int nSchicht, long nSatz, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                    double* pRauhigkeitSchacht, bool bSystemSchichten)
{
    if (nSchicht < 0 || nSchicht >= ANZ_SCHICHTEN) return -1;
    BauartZeile b;
    const int rc = Katalog().GetBauart(nSatz, b);
    if (rc != 0) return rc;
    return LadeBauart(nSchicht, b, pRauhigkeit, pRauhigkeitSenkrecht, pRauhigkeitSchacht, bSystemSchichten);
}

bool CWdw::SetBauartName(const std::string& strName, int nSchicht, double* pRauhigkeit,
                         double* pRauhigkeitSenkrecht, double* pRauhigkeitSchacht, bool bSystemSchichten)
{
    if (nSchicht < 0 || nSchicht >= ANZ_SCHICHTEN) return false;
    BauartZeile b;
    if (!Katalog().FindBauartName(strName, b)) return false;
    return LadeBauart(nSchicht, b, pRauhigkeit, pRauhigkeitSenkrecht, pRauhigkeitSchacht, bSystemSchichten) == 0;
}

bool CWdw::SetBauartNr(int nSysNr, int nSchicht, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                       double* pRauhigkeitSchacht, bool bSystemSchichten)
{
    if (nSchicht < 0 || nSchicht >= ANZ_SCHICHTEN) return false;
    BauartZeile b;
    if (!Katalog().FindBauartNr(nSysNr, b)) return false;
    return LadeBauart(nSchicht, b, pRauhigkeit, pRauhigkeitSenkrecht, pRauhigkeitSchacht, bSystemSchichten) == 0;
}

bool CWdw::SetBauartNameOderLeer(const std::string& strName, int nSchicht, double* pRauhigkeit,
                                 double* pRauhigkeitSenkrecht, double* pRauhigkeitSchacht, bool bSystemSchichten)
{
    if (SetBauartName(strName, nSchicht, pRauhigkeit, pRauhigkeitSenkrecht, pRauhigkeitSchacht, bSystemSchichten))
        return true;
    LeereSchicht(nSchicht, 0, strName);
    return false;
}

bool CWdw::SetBauartNrOderLeer(int nSysNr, int nSchicht, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                               double* pRauhigkeitSchacht, bool bSystemSchichten)
{
    if (SetBauartNr(nSysNr, nSchicht, pRauhigkeit, pRauhigkeitSenkrecht, pRauhigkeitSchacht, bSystemSchichten))
        return true;
    LeereSchicht(nSchicht, nSysNr, {});
    return false;
}

void CWdw::LeereSchicht(int nSchicht, int nSysNr, const std::string& strName)
{
    if (nSchicht < 0 || nSchicht >= ANZ_SCHICHTEN) return;
    SCHICHT leer;
    leer.m_bAktiv = m_aSchicht[nSchicht].m_bAktiv;
    leer.m_nSysNr = nSysNr;
    leer.m_cwstrName.m_cs = strName;
    m_aSchicht[nSchicht] = leer;
}

std::string CWdw::FehlendeBauart(int nSchicht) const
{
    if (nSchicht < 0 || nSchicht >= ANZ_SCHICHTEN) return {};
    const SCHICHT& s = m_aSchicht[nSchicht];
    // A layer with values of its own is a wall, whatever became of its type in the table.
    if (s.m_bGesamtBauart || s.m_cwdDicke.m_dW > 0.0) return {};
    BauartZeile b;
    if (s.m_nSysNr > 0) return Katalog().FindBauartNr(s.m_nSysNr, b) ? std::string() : std::to_string(s.m_nSysNr);
    if (!s.m_cwstrName.m_cs.empty() && !Katalog().FindBauartName(s.m_cwstrName.m_cs, b))
        return "\"" + s.m_cwstrName.m_cs + "\"";
    return {};
}

int CWdw::LadeBauart(int nSchicht, const BauartZeile& b, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                     double* pRauhigkeitSchacht, bool bSystemSchichten)
{
    if (bSystemSchichten && b.bLasHl) {
        m_nSystemSchichten = 1;
        LadeBauartSchichten(b);
    } else {
        m_nSystemSchichten = 0;
        SCHICHT& s = m_aSchicht[nSchicht];
        s.m_cwstrName.m_cs = b.strBezeichnung;
        s.m_cwdDicke.m_dW = b.dWA;
        s.m_cwdDicke.m_nStatus = WS_VORSCHLAG;
        s.m_cwdWdw.m_dW = b.dWdw;
        s.m_cwdWdw.m_nStatus = b.bHatWdwCalc && b.bWdwCalc ? WS_NICHT_GESETZT : WS_VORSCHLAG;
        s.m_cwdLambda.m_dW = 0.0;
        s.m_bLuft = 0;
        s.m_bWlzGegeben = 0;
        s.m_bTabelle = 0;
        s.m_bTemperatur = 1;
        s.m_nSysNr = b.nSysNr;
        s.m_bGesamtBauart = b.bHatWdwCalc && b.bWdwCalc ? 1 : 0;
        s.LeereTabelle();
    }
    if (pRauhigkeit) *pRauhigkeit = b.dRauhigkeit;
    if (pRauhigkeitSenkrecht) *pRauhigkeitSenkrecht = b.dRauSen != 0.0 ? b.dRauSen : b.dRauhigkeit;
    if (pRauhigkeitSchacht) *pRauhigkeitSchacht = b.bHatRSchacht ? b.dRSchacht : b.dRauhigkeit;
    return 0;
}

void CWdw::LadeBauartSchichten(const BauartZeile& b)
{
    m_aSchicht[1] = SCHICHT();
    m_aSchicht[2] = SCHICHT();
    int nLetzte = -1;
    for (int c = 0; c < ANZ_SCHICHTEN && nLetzte < ANZ_SCHICHTEN - 1; ++c) {
        // A fresh scratch layer per column: an empty or unknown column gives an empty layer.
        SCHICHT neu;
        if (b.aS[c] != 0) SetSchichtMaterial(neu, b.aS[c], b.aW[c]);
        int nZiel;
        if (c == 0)
            nZiel = 0;
        else if ((c == 1 || c == 2) && neu.m_bLuft)
            nZiel = 3;
        else
            nZiel = nLetzte + 1;
        m_aSchicht[nZiel] = neu;
        nLetzte = nZiel;
    }
    const std::string name = BauartName(b.strBezeichnung);
    for (int i : {0, ANZ_SCHICHTEN - 1}) {
        m_aSchicht[i].m_cwstrName.m_cs = name;
        m_aSchicht[i].m_nSysNr = b.nSysNr;
    }
}

// ---- Values at temperature ----

void CWdw::KennwerteBeiTemperatur(SCHICHT& s, double x) { Kennwerte(s, x, s.m_cwdLambda.m_dW, s.m_cwdWdw.m_dW); }

// ---- Thermal resistance ----

bool CWdw::IstTemperaturAbhaengig() const
{
    for (const SCHICHT& s : m_aSchicht)
        if (s.m_cwdLambda.m_nStatus == WS_NICHT_GESETZT) return true;
    return false;
}

bool CWdw::BeschreibtWand() const
{
    for (const SCHICHT& s : m_aSchicht) {
        if (s.m_bGesamtBauart) return true;
        if (!(s.m_cwdDicke.m_dW > 0.0)) continue;
        // A layer given by its resistance counts with any resistance, 0 included; one given by λ
        // only with a λ of its own or from its catalogue rows.
        if (!s.m_bWlzGegeben || s.m_bTabelle || s.m_cwdLambda.m_dW > 0.0) return true;
    }
    return false;
}

double CWdw::SummeDicken() const
{
    double d = 0.0;
    for (const SCHICHT& s : m_aSchicht) d += s.m_cwdDicke.m_dW;
    return d;
}

std::optional<double> CWdw::ExpandiereBauart(int nSysNr, double dh, std::vector<std::unique_ptr<SCHICHT>>& ziel)
{
    BauartZeile b;
    if (!Katalog().FindBauartNr(nSysNr, b)) return std::nullopt;
    double dicke[ANZ_SCHICHTEN];
    for (int c = 0; c < ANZ_SCHICHTEN; ++c) {
        dicke[c] = b.aW[c];
        if (b.aS[c] == 0) continue;
        auto neu = std::make_unique<SCHICHT>();
        if (SetSchichtMaterial(*neu, b.aS[c], b.aW[c]) != 0) continue;
        if (c == 3 && neu->m_bLuft) {
            // The gap between the inner shell and the outer size of the system's cross-section.
            double dW1S = 0.0;
            if (Katalog().GetAussenWeite(b.nSysNr, dh, dW1S)) {
                const double spalt = (dW1S - (dh + 2.0 * (b.aW[0] + b.aW[1] + b.aW[2]))) / 2.0;
                if (spalt > 0.0) {
                    neu->m_cwdDicke.m_dW = spalt;
                    dicke[c] = spalt;
                }
            }
        }
        ziel.push_back(std::move(neu));
    }
    return dicke[0] + dicke[1] + dicke[2] + dicke[3] + dicke[4];
}

int CWdw::CalcWaermedurchlass(double dh, double dInnen, int form, double t1, double k, double t2, double tInnen,
                              double faktor, int art, std::span<CWDouble> tSchichten)
{
    m_cwdDickeGesamt.m_dW = SummeDicken();
    const bool bTempAbh = IstTemperaturAbhaengig();
    m_aRechenSchichten.clear();
    m_aBauartSchichten.clear();

    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        SCHICHT& s = m_aSchicht[i];
        if ((art == 2 || art == 3) && i > 2 && s.m_bLuft) {
            s.m_cwdWdw.m_dW = 0.0;
            break;
        }
        if (s.m_bGesamtBauart) {
            const std::size_t nVorher = m_aBauartSchichten.size();
            if (const std::optional<double> dicke = ExpandiereBauart(s.m_nSysNr, dh, m_aBauartSchichten)) {
                s.m_cwdDicke.m_dW = *dicke;
                s.m_cwdDicke.m_nStatus = WS_VORSCHLAG;
            }
            for (std::size_t j = nVorher; j < m_aBauartSchichten.size(); ++j) {
                const SCHICHT& b = *m_aBauartSchichten[j];
                m_aRechenSchichten.push_back({&b, -1, b.m_cwdLambda.m_dW, b.m_cwdWdw.m_dW});
            }
            continue;
        }
        m_aRechenSchichten.push_back({&s, i, s.m_cwdLambda.m_dW, s.m_cwdWdw.m_dW});
    }

    if (dh == 0.0) m_cwdDickeGesamt.m_nStatus = WS_VORSCHLAG;
    m_cwdWdwGesamt.m_nStatus = WS_NICHT_GESETZT;
    // Without a flue diameter there is nothing to refer the wall to (a negative one is no diameter).
    if (!(dh > 0.0) || (bTempAbh && t1 == 0.0)) return bTempAbh ? 1 : 0;

    const Durchgang d = RechneSchichten(m_aRechenSchichten, dh, dInnen, form, t1, k, t2, tInnen, faktor, tSchichten);
    m_cwdWdwGesamt.m_dW = d.dWdw;
    m_cwdDickeGesamt.m_dW = d.dDicke;

    for (const RechenSchicht& r : m_aRechenSchichten) {
        if (r.nQuelle < 0 || r.nQuelle >= ANZ_SCHICHTEN) continue;
        SCHICHT& ziel = m_aSchicht[r.nQuelle];
        ziel.m_cwdLambda.m_dW = r.dLambda;
        ziel.m_cwdWdw.m_dW = r.dWdw;
    }
    return 1;
}

void CWdw::SchichtTemperaturen(double dh, double dInnen, int form, double t1, double k, double t2, double tInnen,
                               double faktor, int art, std::span<CWDouble> tSchichten) const
{
    if (!(dh > 0.0) || (IstTemperaturAbhaengig() && t1 == 0.0)) return;
    // The layers as CalcWaermedurchlass would take them; a construction type's catalogue layers
    // live here for the pass.
    RechenSchicht liste[ANZ_SCHICHTEN * ANZ_SCHICHTEN];
    std::size_t n = 0;
    std::vector<std::unique_ptr<SCHICHT>> bauart;
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        const SCHICHT& s = m_aSchicht[i];
        if ((art == 2 || art == 3) && i > 2 && s.m_bLuft) break;
        if (s.m_bGesamtBauart) {
            const std::size_t nVorher = bauart.size();
            (void)ExpandiereBauart(s.m_nSysNr, dh, bauart);
            for (std::size_t j = nVorher; j < bauart.size(); ++j)
                liste[n++] = {bauart[j].get(), -1, bauart[j]->m_cwdLambda.m_dW, bauart[j]->m_cwdWdw.m_dW};
            continue;
        }
        liste[n++] = {&s, i, s.m_cwdLambda.m_dW, s.m_cwdWdw.m_dW};
    }
    (void)RechneSchichten(std::span<RechenSchicht>(liste, n), dh, dInnen, form, t1, k, t2, tInnen, faktor, tSchichten);
}

std::vector<SCHICHT> CWdw::ArbeitsSchichten() const
{
    std::vector<SCHICHT> liste;
    liste.reserve(m_aRechenSchichten.size());
    for (const RechenSchicht& r : m_aRechenSchichten) {
        SCHICHT& s = liste.emplace_back(*r.pSchicht);
        s.m_nQuelle = r.nQuelle;
        s.m_cwdLambda.m_dW = r.dLambda;
        s.m_cwdWdw.m_dW = r.dWdw;
    }
    return liste;
}

int CWdw::CalcWdwMitTemperaturen(double dh, double t1, double t2, int art, double alphaInnen, double alphaAussen)
{
    m_cwdDickeGesamt.m_dW = SummeDicken();
    const bool bTempAbh = IstTemperaturAbhaengig();
    if (dh == 0.0 || (bTempAbh && t1 == 0.0)) return bTempAbh ? 1 : 0;

    int nAnz = ANZ_SCHICHTEN;
    for (int i = 3; i < ANZ_SCHICHTEN; ++i) {
        if ((art == 2 || art == 3) && m_aSchicht[i].m_bLuft) {
            nAnz = i;
            break;
        }
    }
    // A missing heat-transfer coefficient counts as no surface resistance.
    const double rInnen = alphaInnen > 0.0 ? 1.0 / alphaInnen : 0.0;
    const double rAussen = alphaAussen > 0.0 ? 1.0 / alphaAussen : 0.0;

    double dAlt = m_cwdWdwGesamt.m_dW;
    // until the total repeats within 0.05 at two decimals, at most 26 passes
    for (int n = 0; n < kMaxWdwDurchlaeufe; ++n) {
        double r[ANZ_SCHICHTEN + 1] = {};
        double summe = 0.0;
        for (int i = 0; i < nAnz; ++i) {
            SCHICHT& s = m_aSchicht[i];
            if (s.m_bWlzGegeben && s.m_cwdLambda.m_dW > 0.0) {
                r[i] = s.m_cwdDicke.m_dW / s.m_cwdLambda.m_dW;
                s.m_cwdWdw.m_dW = r[i];
            } else {
                r[i] = s.m_cwdWdw.m_dW;
            }
            summe += r[i];
        }
        m_cwdWdwGesamt.m_dW = summe;
        if (std::fabs(fnRunden(dAlt - summe, 100.0)) <= 0.05) break;
        dAlt = summe;

        const double nenner = rInnen + summe + rAussen;
        if (!(nenner > 0.0)) break;
        // Face temperatures, by the resistances from the face outwards.
        double aussen[ANZ_SCHICHTEN + 1] = {};
        for (int i = nAnz - 1; i >= 0; --i) aussen[i] = aussen[i + 1] + r[i];
        auto flaeche = [&](int i) { return t2 + (t1 - t2) * (rAussen + aussen[i]) / nenner; };
        for (int i = nAnz - 1; i >= 1; --i) {
            SCHICHT& s = m_aSchicht[i];
            if (!(s.m_cwdDicke.m_dW > 0.0) || !s.m_bTemperatur) continue;
            const double Tm = (flaeche(i) + flaeche(i + 1)) / 2.0;
            if (s.m_bLuft) {
                s.m_cwdLambda.m_dW = 0.0242 + 6.7e-5 * Tm;
                s.m_bWlzGegeben = 1;
            } else {
                KennwerteBeiTemperatur(s, Tm);
            }
        }
    }
    return 1;
}

// ---- Input values ----

void CWdw::SetVorschlag(CWerte* pWert)
{
    for (SCHICHT& s : m_aSchicht) {
        if (pWert == &s.m_cwdWdw || pWert == &s.m_cwdLambda) {
            CWDouble& w = *static_cast<CWDouble*>(pWert);
            if (s.m_bTabelle) {
                w.m_dW = 0.0;
                w.m_nStatus = WS_NICHT_GESETZT;
            } else {
                w.m_dW = pWert == &s.m_cwdWdw ? s.m_aTabelle[0].dWdw : s.m_aTabelle[0].dWlz;
                w.m_nStatus = WS_VORSCHLAG;
            }
            return;
        }
        if (pWert == &s.m_cwdDicke) {
            BauartZeile b;
            // Only a layer from a construction type has a proposal; an unknown type keeps the value.
            if (s.m_nSysNr != 0 && Katalog().FindBauartNr(s.m_nSysNr, b)) {
                s.m_cwdDicke.m_dW = b.dWA;
                s.m_cwdDicke.m_nStatus = WS_VORSCHLAG;
            }
            return;
        }
    }
}

int CWdw::WertGeaendert(CWerte* pWert)
{
    for (SCHICHT& s : m_aSchicht) {
        if (pWert == &s.m_cwdWdw || pWert == &s.m_cwdLambda) {
            pWert->m_nStatus = WS_EINGABE;
            return 1;
        }
        if (pWert == &s.m_cwdDicke) {
            BauartZeile b;
            const bool bVorschlag = s.m_nSysNr != 0 && Katalog().FindBauartNr(s.m_nSysNr, b) &&
                                    b.dWA == s.m_cwdDicke.m_dW;
            s.m_cwdDicke.m_nStatus = bVorschlag ? WS_VORSCHLAG : WS_EINGABE;
            return 1;
        }
        if (pWert == &s.m_cwstrName) return 1;
    }
    return 0;
}

void CWdw::EinheitGeaendert(CWerte* pWert)
{
    bool bDicke = false;
    for (SCHICHT& s : m_aSchicht) bDicke = bDicke || pWert == &s.m_cwdDicke;
    if (!bDicke) return;
    const unsigned short nEinheit = pWert->m_nEinheit;
    for (SCHICHT& s : m_aSchicht) {
        s.m_cwdDicke.m_nEinheit = nEinheit;
        WriteEinheit(&s.m_cwdDicke);
    }
    g_ini.nEinheitDicke = nEinheit;
}

int CWdw::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    std::string meldung;
    int fehler = 0;
    meldung += m_aSchicht[0].m_cwdDicke.CheckWert(pFehlerIds, &fehler);
    for (int i = 1; i < ANZ_SCHICHTEN; ++i) {
        SCHICHT& s = m_aSchicht[i];
        if (!s.m_bAktiv) continue;
        meldung += s.m_cwdDicke.CheckWert(pFehlerIds, &fehler);
        meldung += s.m_bWlzGegeben ? s.m_cwdLambda.CheckWert(pFehlerIds, &fehler)
                                   : s.m_cwdWdw.CheckWert(pFehlerIds, &fehler);
    }
    if (pstrFehler) *pstrFehler = meldung;
    m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return fehler;
}

// ---- Project file ----

void CWdw::Serialize(brn::CArchive& ar)
{
    m_cwdWdwGesamt.Serialize(ar);
    m_cwdDickeGesamt.Serialize(ar);
    for (SCHICHT& s : m_aSchicht) s.Serialize(ar);
    SerializeInt(ar, m_nStatus);
    if (ar.IsStoring() || ar.GetFileVersion() >= 69) SerializeInt(ar, m_nSystemSchichten);
}
