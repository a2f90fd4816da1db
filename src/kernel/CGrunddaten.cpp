#include "kernel/CGrunddaten.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

constexpr const char* kSektion = "Grunddaten";

// String ids of the prompts and range texts.
constexpr unsigned short IDS_PROMPT_GEOHOEHE = 112;
constexpr unsigned short IDS_PROMPT_VORSCHLAG = 85;           // "F1 = Hilfe, F3 = Vorschlag"
constexpr unsigned short IDS_PROMPT_VORSCHLAG_EINHEIT = 75;   // "F1 = Hilfe, F3 = Vorschlag, F5 = Maßeinheit"
constexpr unsigned short IDS_BEREICH_SE = 113;
constexpr unsigned short IDS_BEREICH_GEOHOEHE = 114;
constexpr unsigned short IDS_BEREICH_SH = 115;
constexpr unsigned short IDS_BEREICH_TL = 116;
constexpr unsigned short IDS_BEREICH_TL_NEB = 117;
constexpr unsigned short IDS_BEREICH_TUO = 118;
constexpr unsigned short IDS_BEREICH_TUF = 119;
constexpr unsigned short IDS_BEREICH_TUK = 122;
constexpr unsigned short IDS_BEREICH_TUW = 123;

constexpr unsigned short TASTEN_HOEHE = WT_HILFE | WT_VOREINSTELLUNG | WT_VORSCHLAG | WT_AUSWAHL | WT_EINHEIT;
constexpr unsigned short TASTEN_VORSCHLAG = WT_HILFE | WT_VORSCHLAG;
constexpr unsigned short TASTEN_TEMP = WT_HILFE | WT_VORSCHLAG | WT_EINHEIT;

constexpr unsigned short EH_M = 0x0500, EH_GRAD = 0x0200, EH_PA = 0x0300, EH_KGM3 = 0x0700;

constexpr double kKurzerAbschnitt_m = 5.0;  // sections up to this length take the outdoor set values
constexpr double kUnbekannteHoehe_m = -99.0;

// INI keys of the presets ("%d" is the set) with the defaults of sets 0, 1, 2.
struct VorgabeSchluessel { const char* key; const char* def[3]; };
constexpr VorgabeSchluessel kVorgabeSchluessel[CGrunddaten::kVorgaben] = {
    {"Tl%d", {"15.0", "15.0", "15.0"}},     {"Tl_neb%d", {"0", "0", "0"}},
    {"Tuo%d", {"0", "0", "0"}},             {"Tuo_f%d", {"-15.0", "-15.0", "-15.0"}},
    {"Tul%d", {"0", "15", "0"}},            {"Tul_f%d", {"-15.0", "0", "-15"}},
    {"Tuu%d", {"0", "15", "0"}},            {"Tuu_f%d", {"0", "0", "-15"}},
    {"Tuh%d", {"20", "20", "0"}},           {"Tub%d", {"15", "15", "0"}},
};

// INI values are read as text and converted like atof.
double IniZahl(const char* key, const char* def)
{
    return fnAtof(brn::AppIni().GetString(kSektion, key, def));
}

// The temperature fields' limits: INI keys of minimum and maximum.
enum TempArt { T_TL, T_TL_NEB, T_TUO, T_TUF, T_TUK, T_TUW, T_TUA, kTempArten };
struct TempSchluessel { const char* kMin; const char* kMax; };
constexpr TempSchluessel kTempSchluessel[kTempArten] = {
    {"m_dTl_min", "m_dTl_max"}, {"Tl_neb_min", "Tl_neb_max"}, {"Tuo_min", "Tuo_max"}, {"Tuf_min", "Tuf_max"},
    {"Tuk_min", "Tuk_max"},     {"Tuw_min", "Tuw_max"},       {"Tua_min", "Tua_max"},
};
// The temperature fields whose display unit the INI file keeps, by control id.
constexpr unsigned short kTempFelder[] = {1072, 1074, 1077, 1092, 1078, 0, 1079, 1090, 1080, 1085};
constexpr std::size_t kAnzTempFelder = std::size(kTempFelder);

// What the base data take from the INI file.
struct IniWerte {
    std::array<std::array<double, CGrunddaten::kSaetze>, CGrunddaten::kVorgaben> adVorgaben{};
    double dGeoMin = 0, dGeoMax = 0, dSeMin = 0, dSeMax = 0, dShMin = 0, dShMax = 0;
    std::array<std::array<double, 2>, kTempArten> adTempGrenzen{};  // min, max
    unsigned short nEhHoehe = 0;
    std::array<unsigned short, kAnzTempFelder> anEhTemp{};
    double dReMin = 0, dGeoHoehe = 0;
};

IniWerte LeseIniWerte(const CGrunddaten& g)
{
    IniWerte w;
    for (int v = 0; v < CGrunddaten::kVorgaben; ++v)
        for (int s = 0; s < CGrunddaten::kSaetze; ++s) {
            const std::string key = brn::Format(kVorgabeSchluessel[v].key, s);
            w.adVorgaben[v][s] = IniZahl(key.c_str(), kVorgabeSchluessel[v].def[s]);
        }
    w.nEhHoehe = g.ReadEinheit(1064, "1280 # 0x0500");
    w.dGeoMin = IniZahl("GeoH_min", "0");
    w.dGeoMax = IniZahl("GeoH_max", "5000");
    w.dSeMin = IniZahl("Se_min", "1.0");
    w.dSeMax = IniZahl("Se_max", "1.5");
    w.dShMin = IniZahl("Sh_min", "0.5");
    w.dShMax = IniZahl("Sh_max", "1.0");
    // Temperature limits default to texts that read as 0: without INI entries min equals max and
    // the value is not checked.
    for (int t = 0; t < kTempArten; ++t)
        w.adTempGrenzen[t] = {IniZahl(kTempSchluessel[t].kMin, "T_GRENZE_MIN"),
                              IniZahl(kTempSchluessel[t].kMax, "T_GRENZE_MAX")};
    for (std::size_t f = 0; f < kAnzTempFelder; ++f) w.anEhTemp[f] = g.ReadEinheit(kTempFelder[f], "512 # 0x0200");
    w.dReMin = IniZahl("ReynoldsZahl", "2300.0");
    w.dGeoHoehe = IniZahl("GeoHoehe", "325");
    return w;
}

// A document builds its base data three times and its helper documents more, each from the same
// INI values: they are read once for each contents of the file, and again when it changes.
IniWerte IniWerteFuer(const CGrunddaten& g)
{
    static std::mutex mutex;
    static std::optional<std::pair<std::uint64_t, IniWerte>> gemerkt;
    const brn::CProfile& ini = brn::AppIni();
    const std::uint64_t nFassung = ini.Fassung();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (gemerkt && gemerkt->first == nFassung) return gemerkt->second;
    }
    IniWerte w = LeseIniWerte(g);
    // Read from one contents only: a change in between is read the next time.
    if (ini.Fassung() == nFassung) {
        const std::lock_guard<std::mutex> lock(mutex);
        gemerkt.emplace(nFassung, w);
    }
    return w;
}

}  // namespace

CGrunddaten::CGrunddaten()
{
    InitWerte();
    for (int nArt : {0, 2, 3}) ApplyVorgaben(nArt);
}

void CGrunddaten::InitWerte()
{
    const IniWerte ini = IniWerteFuer(*this);
    m_adVorgaben = ini.adVorgaben;
    m_cwdGeoHoehe.Init(1064, 0, IDS_PROMPT_GEOHOEHE, TASTEN_HOEHE, EA_ZAHL, ini.nEhHoehe, EH_M, 1065, WS_VORSCHLAG,
                       IDS_BEREICH_GEOHOEHE, ini.dGeoMin, ini.dGeoMax, 0);
    m_cwdSE.Init(1068, 0, IDS_PROMPT_VORSCHLAG, TASTEN_VORSCHLAG, EA_ZAHL_POSITIV, 0, 0, 0, WS_VORSCHLAG,
                 IDS_BEREICH_SE, ini.dSeMin, ini.dSeMax, 0);
    m_cwdSH.Init(1069, 0, IDS_PROMPT_VORSCHLAG, TASTEN_VORSCHLAG, EA_ZAHL_POSITIV, 0, 0, 0, WS_VORSCHLAG,
                 IDS_BEREICH_SH, ini.dShMin, ini.dShMax, 0);

    const auto temp = [&ini](CWDouble& w, unsigned short ctrl, unsigned short label, unsigned short bereich,
                             TempArt art) {
        std::size_t f = 0;
        while (kTempFelder[f] != ctrl) ++f;
        w.Init(ctrl, 0, IDS_PROMPT_VORSCHLAG_EINHEIT, TASTEN_TEMP, EA_ZAHL, ini.anEhTemp[f], EH_GRAD, label,
               WS_VORSCHLAG, bereich, ini.adTempGrenzen[art][0], ini.adTempGrenzen[art][1], 0);
    };
    temp(m_cwdTl, 1072, 1073, IDS_BEREICH_TL, T_TL);
    temp(m_cwdTlNeb, 1074, 1075, IDS_BEREICH_TL_NEB, T_TL_NEB);
    for (int s = 0; s < kSaetze; ++s) {
        temp(m_acwdTuMuendung[s], 1077, 1081, IDS_BEREICH_TUO, T_TUO);
        temp(m_acwdTuMuendungFeucht[s], 1092, 1093, IDS_BEREICH_TUO, T_TUO);
        temp(m_acwdTuFrei[s], 1078, 1082, IDS_BEREICH_TUF, T_TUF);
        temp(m_acwdTuFrei2[s], 0, 0, IDS_BEREICH_TUF, T_TUF);
        temp(m_acwdTuKalt[s], 1079, 1083, IDS_BEREICH_TUK, T_TUK);
        temp(m_acwdTuKaltLang[s], 1090, 1091, IDS_BEREICH_TUK, T_TUK);
        temp(m_acwdTuWarm[s], 1080, 1084, IDS_BEREICH_TUW, T_TUW);
        temp(m_acwdTuRaum[s], 1085, 1086, IDS_BEREICH_TUW, T_TUA);
    }
    m_cwdTl3.Init(0, 0, 0, 0, EA_ZAHL, EH_GRAD, EH_GRAD, 0, WS_VORSCHLAG, 0, 0.0, 0.0, 0);
    m_cwdRL.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, 0, 0, 0, WS_VORSCHLAG, 0, 0.0, 0.0, 0);
    m_cwdReMin.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, 0, 0, 0, WS_VORSCHLAG, 0, 0.0, 0.0, 0);
    for (int c = 0; c < kFaelle; ++c) {
        m_acwdLuftdruck[c].Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_PA, EH_PA, 0, WS_NICHT_GESETZT, 0, 0.0, 0.0, 0);
        m_acwdDichte[c].Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_KGM3, EH_KGM3, 0, WS_NICHT_GESETZT, 0, 0.0, 0.0, 0);
    }

    m_cwdTl.m_dW = 15.0;
    m_cwdTlNeb.m_dW = 0.0;
    m_cwdTl3.m_dW = -15.0;
    m_cwdSE.m_dW = m_dSEVorgabe = 1.5;
    m_cwdSH.m_dW = m_dSHVorgabe = 0.5;
    m_cwdRL.m_dW = en13384::kRLuft_JkgK;
    m_cwdReMin.m_dW = ini.dReMin;
    m_cwdGeoHoehe.m_dW = m_dGeoHoeheVorschlag = ini.dGeoHoehe;
}

// --- Air conditions ----------------------------------------------------------------------------

void CGrunddaten::CalcLuftdruck()
{
    const CWDouble* temps[kFaelle] = {&m_cwdTl, &m_cwdTlNeb, &m_cwdTl3};
    for (int c = 0; c < kFaelle; ++c) {
        m_acwdLuftdruck[c].m_dW = LuftdruckImFall(c);
        m_acwdDichte[c].m_dW = en13384::Dichte(m_acwdLuftdruck[c].m_dW, m_cwdRL.m_dW, temps[c]->m_dW);
    }
    SetFall(0);
}

double CGrunddaten::LuftdruckImFall(int nFall) const
{
    const std::array<const CWDouble*, kFaelle> temps{&m_cwdTl, &m_cwdTlNeb, &m_cwdTl3};
    const CWDouble& t = *temps.at(static_cast<std::size_t>(nFall));
    // Below absolute zero the barometric formula grows without bound instead of failing.
    return en13384::Luftdruck(m_cwdGeoHoehe.m_dW, fnUeberNullpunkt(t.m_dW, "CGrunddaten"), m_cwdRL.m_dW);
}

void CGrunddaten::SetFall(int nFall)
{
    const CWDouble* temps[kFaelle] = {&m_cwdTl, &m_cwdTlNeb, &m_cwdTl3};
    if (nFall < 0 || nFall >= kFaelle) return;
    m_dTlAktuell = temps[nFall]->m_dW;
    m_dDichteAktuell = m_acwdDichte[nFall].m_dW;
    m_dLuftdruckAktuell = m_acwdLuftdruck[nFall].m_dW;
}

// --- Ambient temperatures ----------------------------------------------------------------------

int CGrunddaten::SatzDerArt(int nArt)
{
    return nArt == 2 ? 1 : nArt == 3 ? 2 : 0;
}

double CGrunddaten::GetMuendungsTemp(int nArt, bool bFeucht, double dGesamtHoehe) const
{
    if (nArt == 2 && dGesamtHoehe <= kKurzerAbschnitt_m) return m_acwdTuMuendung[1].m_dW;
    const int s = SatzDerArt(nArt);
    return (bFeucht ? m_acwdTuMuendungFeucht[s] : m_acwdTuMuendung[s]).m_dW;
}

void CGrunddaten::GetUmgebungsWerte(double dLaenge, bool bFeucht, int nArt, double& dWarm, double& dKalt,
                                    double& dRaum, double& dAussen) const
{
    const int s = SatzDerArt(nArt);
    const double muendung = (bFeucht ? m_acwdTuMuendungFeucht[s] : m_acwdTuMuendung[s]).m_dW;
    dWarm = m_acwdTuWarm[s].m_dW;
    dRaum = m_acwdTuRaum[s].m_dW;
    if (s == 0) {
        dKalt = m_acwdTuKalt[0].m_dW;
        dAussen = muendung;
    } else if (dLaenge <= kKurzerAbschnitt_m) {
        dKalt = m_acwdTuKalt[s].m_dW;
        dAussen = m_acwdTuFrei[s].m_dW;
    } else {
        dKalt = s == 1 ? m_acwdTuKaltLang[1].m_dW : muendung;
        dAussen = muendung;
    }
}

double CGrunddaten::GetUmgebungsTemp(int nArt, double L1, double L2, double L3, double L4, int nModus) const
{
    const int s = SatzDerArt(nArt);
    if (nModus != 1) return (L4 == 0.0 ? m_acwdTuWarm[s] : m_acwdTuRaum[s]).m_dW;
    if (L2 != 0.0 || (L3 != 0.0 && L4 != 0.0))
        return (s != 0 && L1 + L2 > kKurzerAbschnitt_m ? m_acwdTuKaltLang[s] : m_acwdTuKalt[s]).m_dW;
    return (L3 == 0.0 ? m_acwdTuRaum[s] : m_acwdTuWarm[s]).m_dW;
}

// --- Presets -----------------------------------------------------------------------------------

std::array<CWDouble, CGrunddaten::kSaetze>* CGrunddaten::SatzWerte(int nVorgabe)
{
    return const_cast<std::array<CWDouble, kSaetze>*>(std::as_const(*this).SatzWerte(nVorgabe));
}

const std::array<CWDouble, CGrunddaten::kSaetze>* CGrunddaten::SatzWerte(int nVorgabe) const
{
    switch (nVorgabe) {
    case V_TUO: return &m_acwdTuMuendung;
    case V_TUO_F: return &m_acwdTuMuendungFeucht;
    case V_TUL: return &m_acwdTuFrei;
    case V_TUL_F: return &m_acwdTuFrei2;
    case V_TUU: return &m_acwdTuKalt;
    case V_TUU_F: return &m_acwdTuKaltLang;
    case V_TUH: return &m_acwdTuWarm;
    case V_TUB: return &m_acwdTuRaum;
    default: return nullptr;
    }
}

void CGrunddaten::ApplyVorgaben(int nArt)
{
    const int s = SatzDerArt(nArt);
    for (int v = 0; v < kVorgaben; ++v) {
        m_adVorgabeZeile[v] = m_adVorgaben[v][s];
        auto* satz = SatzWerte(v);
        CWDouble& w = satz ? (*satz)[s] : (v == V_TL ? m_cwdTl : m_cwdTlNeb);
        if (w.m_nStatus != WS_EINGABE) w.m_dW = m_adVorgabeZeile[v];
    }
}

void CGrunddaten::SetAlleVorgabe()
{
    std::vector<std::pair<CWDouble*, double>> eingegeben;
    for (CWDouble* w : Eingabewerte())
        if (w->m_nStatus == WS_EINGABE) eingegeben.emplace_back(w, w->m_dW);
    // The site's height has no preset: it stays as typed, or as proposed from the project's place.
    for (CWDouble* w : {&m_cwdSE, &m_cwdSH, &m_cwdTl, &m_cwdTlNeb, &m_cwdTl3, &m_cwdRL, &m_cwdReMin})
        w->m_nStatus = WS_VORSCHLAG;
    for (int v = V_TUO; v < kVorgaben; ++v)
        for (CWDouble& w : *SatzWerte(v)) w.m_nStatus = WS_VORSCHLAG;
    m_cwdSE.m_dW = m_dSEVorgabe;
    m_cwdSH.m_dW = m_dSHVorgabe;
    for (int nArt : {0, 2, 3}) ApplyVorgaben(nArt);
    // A typed value that already holds its preset stays typed: the reset gives up only what it changes.
    for (auto [w, d] : eingegeben)
        if (w->m_dW == d) w->m_nStatus = WS_EINGABE;
}

namespace {
// The value as the page shows it, without the mark of a value not entered.
std::string WertText(const CWDouble& w)
{
    std::string text = w.GetText();
    if (!text.empty() && text.back() == '*') text.pop_back();
    return text;
}
}  // namespace

std::vector<std::string> CGrunddaten::VorgabeAenderungen() const
{
    // The reset applies this object's own presets: the question names what that does.
    CGrunddaten vorgabe;
    vorgabe.Copy(*this);
    vorgabe.m_adVorgaben = m_adVorgaben;
    vorgabe.SetAlleVorgabe();
    // The labels of the base-data page; a set other than the first is named by its construction.
    static const char* const kSatz[kSaetze] = {"", " (Schacht hinterlüftet)", " (konzentrisch im Schacht)"};
    std::vector<std::string> zeilen;
    const auto vergleiche = [&](const char* text, const CWDouble& alt, const CWDouble& neu, const char* satz) {
        if (alt.m_dW == neu.m_dW) return;
        const std::string einheit = alt.GetEinheitText();
        const std::string nach = einheit.empty() ? "" : " " + einheit;
        zeilen.push_back(std::string(text) + satz + ": " + WertText(alt) + nach + " → " + WertText(neu) + nach);
    };
    vergleiche("geodätische Höhe", m_cwdGeoHoehe, vorgabe.m_cwdGeoHoehe, "");
    vergleiche("Strömungstechnische Sicherheitszahl", m_cwdSE, vorgabe.m_cwdSE, "");
    vergleiche("Korrekturfaktor für fehlende Beharrung", m_cwdSH, vorgabe.m_cwdSH, "");
    vergleiche("Außenlufttemperatur", m_cwdTl, vorgabe.m_cwdTl, "");
    vergleiche("Außenlufttemperatur Nebenluft", m_cwdTlNeb, vorgabe.m_cwdTlNeb, "");
    static const std::pair<int, const char*> kSaetzeText[] = {
        {V_TUO, "Umgebungslufttemperatur Mündung"},
        {V_TUO_F, "Umgebungslufttemperatur Mündung (feucht)"},
        {V_TUL, "Umgebungslufttemperatur im Freien (L<=5m)"},
        {V_TUL_F, "Umgebungslufttemperatur im Freien (feucht)"},
        {V_TUU, "Umgebungslufttemperatur im Kaltbereich"},
        {V_TUU_F, "Umgebungslufttemperatur im Kaltbereich (L>5 m)"},
        {V_TUH, "Umgebungslufttemperatur im Warmbereich"},
        {V_TUB, "Umgebungslufttemperatur im Aufstellraum"}};
    for (int s = 0; s < kSaetze; ++s)
        for (const auto& [v, text] : kSaetzeText)
            vergleiche(text, (*SatzWerte(v))[s], (*vorgabe.SatzWerte(v))[s], kSatz[s]);
    return zeilen;
}

void CGrunddaten::UpdateGeoHoehe(double dOrtHoehe1, double dOrtHoehe2)
{
    // A typed height is the planner's, also while other base data are faulty.
    if (m_cwdGeoHoehe.m_nStatus != WS_EINGABE) {
        for (double h : {dOrtHoehe2, dOrtHoehe1})
            if (h > kUnbekannteHoehe_m) {
                m_dGeoHoeheVorschlag = h;
                m_cwdGeoHoehe.m_nStatus = WS_VORSCHLAG;
                break;
            }
    }
    if (m_cwdGeoHoehe.m_nStatus == WS_VORSCHLAG) m_cwdGeoHoehe.m_dW = m_dGeoHoeheVorschlag;
}

// --- Input values ------------------------------------------------------------------------------

void CGrunddaten::SetVorschlag(CWerte* pWert)
{
    const auto vorschlag = [pWert](CWDouble& w, double d) {
        if (pWert != &w) return false;
        w.m_dW = d;
        w.m_nStatus = WS_VORSCHLAG;
        return true;
    };
    if (vorschlag(m_cwdGeoHoehe, m_dGeoHoeheVorschlag) || vorschlag(m_cwdSE, m_dSEVorgabe) ||
        vorschlag(m_cwdSH, m_dSHVorgabe) || vorschlag(m_cwdTl, m_adVorgabeZeile[V_TL]) ||
        vorschlag(m_cwdTlNeb, m_adVorgabeZeile[V_TL_NEB]))
        return;
    for (int v = V_TUO; v < kVorgaben; ++v)
        for (int s = 0; s < kSaetze; ++s)
            if (vorschlag((*SatzWerte(v))[s], m_adVorgaben[v][s])) return;
}

void CGrunddaten::Voreinstellung()
{
    brn::AppIni().WriteString(kSektion, "GeoHoehe", brn::Format("%f", m_dGeoHoeheVorschlag));
}

std::vector<CWDouble*> CGrunddaten::Eingabewerte()
{
    std::vector<CWDouble*> werte{&m_cwdGeoHoehe, &m_cwdSE, &m_cwdSH, &m_cwdTl, &m_cwdTlNeb};
    for (int v = V_TUO; v < kVorgaben; ++v)
        for (CWDouble& w : *SatzWerte(v)) werte.push_back(&w);
    return werte;
}

int CGrunddaten::WertGeaendert(CWerte* pWert)
{
    for (CWDouble* w : Eingabewerte())
        if (w == pWert) {
            w->m_nStatus = WS_EINGABE;
            return 1;
        }
    return 0;
}

int CGrunddaten::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    if (pstrFehler) pstrFehler->clear();
    int fehler = 0;
    for (CWDouble* w : Eingabewerte()) {
        const std::string text = w->CheckWert(pFehlerIds, &fehler);
        if (pstrFehler) *pstrFehler += text;
    }
    m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return fehler;
}

bool CGrunddaten::TakeMaskenWerte(const CGrunddaten& kopie)
{
    const bool geaendert = IsChanged(kopie);
    Copy(kopie);
    CheckWerte(nullptr, nullptr);
    return geaendert;
}

// --- Copy and compare --------------------------------------------------------------------------

namespace {
// The preset row entries that Copy and IsEqual leave out.
bool NurSatzVorgabe(int v)
{
    return v == CGrunddaten::V_TUO_F || v == CGrunddaten::V_TUL_F || v == CGrunddaten::V_TUU_F;
}
}  // namespace

void CGrunddaten::Copy(const CGrunddaten& o)
{
    if (this == &o) return;
    m_nStatus = o.m_nStatus;
    // The air state goes with the height and temperatures it belongs to: after an undo step the
    // listing and, until the next run, the pages show the restored height's pressure and density.
    for (int c = 0; c < kFaelle; ++c) {
        m_acwdLuftdruck[c].Copy(o.m_acwdLuftdruck[c]);
        m_acwdDichte[c].Copy(o.m_acwdDichte[c]);
    }
    m_dTlAktuell = o.m_dTlAktuell;
    m_dDichteAktuell = o.m_dDichteAktuell;
    m_dLuftdruckAktuell = o.m_dLuftdruckAktuell;
    for (auto [ziel, quelle] : {std::pair{&m_cwdTl, &o.m_cwdTl}, {&m_cwdTlNeb, &o.m_cwdTlNeb},
                                {&m_cwdTl3, &o.m_cwdTl3}, {&m_cwdSE, &o.m_cwdSE}, {&m_cwdSH, &o.m_cwdSH},
                                {&m_cwdRL, &o.m_cwdRL}, {&m_cwdGeoHoehe, &o.m_cwdGeoHoehe},
                                {&m_cwdReMin, &o.m_cwdReMin}})
        ziel->Copy(*quelle);
    for (int v = V_TUO; v < kVorgaben; ++v)
        for (int s = 0; s < kSaetze; ++s) (*SatzWerte(v))[s].Copy((*o.SatzWerte(v))[s]);
    m_dGeoHoeheVorschlag = o.m_dGeoHoeheVorschlag;
    m_dSEVorgabe = o.m_dSEVorgabe;
    m_dSHVorgabe = o.m_dSHVorgabe;
    m_dFaktor = o.m_dFaktor;
    for (int v = 0; v < kVorgaben; ++v)
        if (!NurSatzVorgabe(v)) m_adVorgabeZeile[v] = o.m_adVorgabeZeile[v];
}

bool CGrunddaten::IsEqual(const CGrunddaten& o) const
{
    if (m_nStatus != o.m_nStatus || m_acwdLuftdruck[0].m_dW != o.m_acwdLuftdruck[0].m_dW) return false;
    for (auto [a, b] : {std::pair{&m_cwdTl, &o.m_cwdTl}, {&m_cwdTlNeb, &o.m_cwdTlNeb}, {&m_cwdTl3, &o.m_cwdTl3},
                        {&m_cwdSE, &o.m_cwdSE}, {&m_cwdSH, &o.m_cwdSH}, {&m_cwdRL, &o.m_cwdRL},
                        {&m_cwdGeoHoehe, &o.m_cwdGeoHoehe}, {&m_cwdReMin, &o.m_cwdReMin}})
        if (a->m_dW != b->m_dW) return false;
    for (int v = V_TUO; v < kVorgaben; ++v)
        for (int s = 0; s < kSaetze; ++s)
            if ((*SatzWerte(v))[s].m_dW != (*o.SatzWerte(v))[s].m_dW) return false;
    if (m_dGeoHoeheVorschlag != o.m_dGeoHoeheVorschlag || m_dSEVorgabe != o.m_dSEVorgabe ||
        m_dSHVorgabe != o.m_dSHVorgabe || m_dFaktor != o.m_dFaktor)
        return false;
    for (int v = 0; v < kVorgaben; ++v)
        if (!NurSatzVorgabe(v) && m_adVorgabeZeile[v] != o.m_adVorgabeZeile[v]) return false;
    return true;
}

// --- Listing ---------------------------------------------------------------------------------

void CGrunddaten::GetDruckZeilen(CAusgabeZeilen& zeilen, int nZaehler, bool bFeucht) const
{
    const auto zeile = [&](const char* text, int art) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZaehler, 0, 0, art);
        z->Bezeichnung = text;
        return z;
    };
    const auto wert = [&](const char* text, const CWDouble& w, const std::string& einheit) {
        CAusgabeZeile* z = zeile(text, CAusgabeZeile::ZEILE_WERTE);
        z->Wert1 = w.GetText();
        z->Einheit = einheit;
    };
    const auto saetze = [&](const char* text, const std::array<CWDouble, kSaetze>& w) {
        CAusgabeZeile* z = zeile(text, CAusgabeZeile::ZEILE_WERTE);
        for (int s = 0; s < kSaetze; ++s) z->Wert(s + 1) = w[s].GetText();
        z->Einheit = w[0].GetEinheitText();
    };

    zeile("Grunddaten der Berechnung", CAusgabeZeile::ZEILE_UEBERSCHRIFT);
    wert("geodätische Höhe", m_cwdGeoHoehe, m_cwdGeoHoehe.GetEinheitText());
    wert("Strömungstechn. Sicherheitszahl", m_cwdSE, "");
    if (brn::ProgramState().m_restriktiv) return;
    wert("Korrekturfaktor fehlende Beharrung", m_cwdSH, "");
    wert("Außenlufttemperatur", m_cwdTl, m_cwdTl.GetEinheitText());
    zeile("Umgebungslufttemperaturen", CAusgabeZeile::ZEILE_UEBERSCHRIFT);
    saetze(" - an der Mündung", bFeucht ? m_acwdTuMuendungFeucht : m_acwdTuMuendung);
    saetze(" - im Freien", m_acwdTuFrei);
    saetze(" - im Kaltbereich", m_acwdTuKalt);
    saetze(" - im Warmbereich", m_acwdTuWarm);
    saetze(" - im Aufstellraum", m_acwdTuRaum);
    wert("Außenluftdruck", m_acwdLuftdruck[0], "Pa");
    wert("Dichte Außenluft", m_acwdDichte[0], "kg/m³");
    wert("Dichte Außenluft (mit Nebenluft)", m_acwdDichte[1], "kg/m³");
    wert("Gaskonstante Außenluft", m_cwdRL, "J/(kg*K)");
}

// --- File part ---------------------------------------------------------------------------------

void CGrunddaten::Serialize(brn::CArchive& ar)
{
    const bool laden = ar.IsLoading();
    const int v = laden ? ar.GetFileVersion() : std::numeric_limits<int>::max();  // storing: the newest layout
    CWDouble platzhalter;  // a slot of the file that holds no value any more

    m_acwdLuftdruck[0].Serialize(ar);
    m_cwdTl.Serialize(ar);
    m_cwdTlNeb.Serialize(ar);
    if (v >= 55) {
        for (CWDouble* w : {&m_cwdSE, &m_cwdSH, &m_cwdRL, &platzhalter, &m_cwdGeoHoehe}) w->Serialize(ar);
        for (int s = 0; s < kSaetze; ++s)
            for (auto* satz : {&m_acwdTuMuendung, &m_acwdTuMuendungFeucht, &m_acwdTuFrei, &m_acwdTuFrei2, &m_acwdTuKalt,
                               &m_acwdTuKaltLang, &m_acwdTuWarm, &m_acwdTuRaum})
                (*satz)[s].Serialize(ar);
    } else {
        for (CWDouble* w : {&m_acwdTuMuendung[0], &m_cwdSE, &m_cwdSH, &m_cwdRL, &platzhalter, &m_cwdGeoHoehe,
                            &m_acwdTuFrei[0], &m_acwdTuKalt[0], &m_acwdTuWarm[0], &m_acwdTuRaum[0]})
            w->Serialize(ar);
        // The older layout had one set: the rest start as proposals from the presets.
        for (int v = V_TUO; v < kVorgaben; ++v)
            for (int s = 0; s < kSaetze; ++s) {
                const bool geladen = s == 0 && (v == V_TUO || v == V_TUL || v == V_TUU || v == V_TUH || v == V_TUB);
                if (!geladen) (*SatzWerte(v))[s].m_nStatus = WS_VORSCHLAG;
            }
        for (int nArt : {0, 2, 3}) ApplyVorgaben(nArt);
    }
    m_acwdDichte[0].Serialize(ar);
    m_acwdDichte[1].Serialize(ar);
    if (laden) {
        std::int32_t n = 0;
        ar >> n;
        m_nStatus = n;
    } else {
        ar << std::int32_t{m_nStatus};
    }
    if (v >= 105) {
        m_cwdTl3.Serialize(ar);
        m_acwdDichte[2].Serialize(ar);
    }
    if (v >= 108) {
        if (laden)
            ar >> m_dTlAktuell >> m_dDichteAktuell >> m_dLuftdruckAktuell;
        else
            ar << m_dTlAktuell << m_dDichteAktuell << m_dLuftdruckAktuell;
    }
}
