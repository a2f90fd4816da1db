// Sections built from what other programs hand over: the INI-form hand-over text and the sections
// of an exchange file, whose system classes map to construction types through INI "RorizUrevo".
#include <algorithm>
#include <cmath>
#include <string_view>

#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"

namespace {

constexpr unsigned short kEinheitCm = 1282;
constexpr int kKlasseUeberdruck = 8;   // default construction type of a positive-pressure layout
constexpr int kKlasseStandard = 1;
constexpr double kSchachtFlaechenFaktor = 2.5;  // an imported shaft has 2.5 times the inner area
constexpr double kDaemmDicke_m = 0.02;          // insulation layer of the insulated system classes
using brn::kPi;

// Use masks of the single-resistance catalogue.
constexpr int kMaskeBogen = 1;
constexpr int kMaskeEintritt = 4;
constexpr int kMaskeAlle = 0xFFFF;

// Kinds of single resistances the hand-over enters.
constexpr int kTypKnick = 2;
constexpr int kTypBogen90 = 6;
constexpr int kTypAbzweig = 12;

constexpr const char* kAbgasanlage = "Abgasanlage";
constexpr const char* kVerbindungsstueck = "Verbindungsstück-1";

struct MaterialCode {
    const char* code;
    const char* bauart;
};

// Material codes of the hand-over text and the construction type each selects.
constexpr MaterialCode kMaterialCodes[] = {
    {"AF - Aluminium, flexibel", "FLEX-Rohr"},
    {"AS - Aluminium, starr", "ALU"},
    {"AU - Aluminium", "ALU"},
    {"AZ - Asbestzement", ""},
    {"BE - Beton", "Betonkanal"},
    {"DF - Dämmung, flexibel (Wolle, Schütt-)", ""},
    {"DL - Dämmung, stehender Luftspalt", ""},
    {"DS - Dämmung, starr (Schalen, Platten)", ""},
    {"EF - Edelstahl, flexibel", "FLEX-Rohr"},
    {"ES - Edelstahl, starr", "Edelstahlrohr"},
    {"FZ - Faserzement", ""},
    {"FS - Fibersilikat", ""},
    {"GI - Gips", ""},
    {"GL - Glas", "Glasrohr"},
    {"KE - Keramik/Schamotte", "Keramikrohr"},
    {"KF - Kunststoff, flexibel", "FLEX-Rohr"},
    {"KS - Kunststoff, starr", "Kunstoff (PVDF)"},
    {"MW - Mauerwerk", "Mauerwerk d>=11,5 cm"},
    {"SB - Stahlblech, beschichtet", "Stahlrohr"},
    {"SK - Schamotte/Keramik", "Keramikrohr"},
    {"ST - Stahlblech, schwarz", "Stahlrohr"},
};

struct UrevoKlasse {
    int klasse;
    const char* key;
    int standard;
    bool daemmung;
};

constexpr UrevoKlasse kUrevoKlassen[] = {
    {1, "Sys1", 13, false},  {2, "Sys2", 14, false},  {3, "Sys3", 13, false},  {4, "Sys4", 14, false},
    {5, "Sys5", 9, false},   {6, "Sys6", 9, false},   {7, "Sys7", 15, false},  {8, "Sys8", 12, false},
    {9, "Sys9", 17, false},  {11, "Sys10", 1, false}, {12, "Sys11", 3, false}, {13, "Sys12", 2, false},
    {14, "Sys13", 1, true},  {15, "Sys14", 3, true},  {17, "Sys15", 1, false}, {18, "Sys16", 1, false},
    {19, "Sys17", 9, false}, {20, "Sys18", 9, false},
};
constexpr const char* kUrevo = "RorizUrevo";

}  // namespace

int CRohr::GetUrevoSystem(int nSystemKlasse, bool* pDaemmung)
{
    if (pDaemmung) *pDaemmung = false;
    for (const UrevoKlasse& k : kUrevoKlassen) {
        if (k.klasse != nSystemKlasse) continue;
        if (pDaemmung) *pDaemmung = k.daemmung;
        return brn::AppIni().GetInt(kUrevo, k.key, k.standard);
    }
    return 0;
}

std::string CRohr::GetUebergabeBauart(const std::string& strMaterial)
{
    for (const MaterialCode& m : kMaterialCodes)
        if (strMaterial == m.code) return m.bauart;
    return {};
}

// ---- Hand-over text ----

void CRohr::ReadTextAbgasanlage(const std::filesystem::path& datei)
{
    m_cwdL.m_dW = brn::ReadIniDouble(datei, kAbgasanlage, "GestreckteLänge", 0.0);
    m_cwdH.m_dW = brn::ReadIniDouble(datei, kAbgasanlage, "WirksameHöhe", 0.0);
    if (m_cwdH.m_dW != m_cwdL.m_dW) m_cwdH.m_nStatus = WS_EINGABE;

    // The dimensions come in cm, as the value objects' text input takes them.
    LeseUebergabeQuerschnitt(datei, kAbgasanlage, "Länge");

    // The form follows the widths: an oval becomes rectangular, one width a square.
    const bool b1 = m_cwdWeite1.m_dW != 0.0, b2 = m_cwdWeite2.m_dW != 0.0;
    if (b1 && b2) {
        m_cwsQForm.m_sW = QUERSCHNITT_RECHTECK;
    } else if (b2) {
        m_cwdWeite1.m_dW = m_cwdWeite2.m_dW;
        m_cwdWeite2.m_dW = 0.0;
        m_cwsQForm.m_sW = QUERSCHNITT_QUADRAT;
    } else if (b1) {
        m_cwsQForm.m_sW = QUERSCHNITT_QUADRAT;
    }
    BerechneQuerschnitt();

    const double winkel =
        std::clamp(brn::ReadIniDouble(datei, kVerbindungsstueck, "EintrittsWinkel", 0.0), 45.0, 90.0);
    m_bEintritt = 1;
    if (m_Zeta.AddWiderstand(kTypAbzweig, winkel, 1, kMaskeEintritt, 1, "") >= 0) m_cwdEintrittWinkel.m_dW = winkel;

    const struct {
        const char* key;
        int typ;
        double winkel;
    } boegen[] = {{"AnzahlBögen30", kTypKnick, 30.0}, {"AnzahlBögen45", kTypKnick, 45.0},
                  {"AnzahlBögen90", kTypBogen90, 90.0}};
    for (const auto& b : boegen) {
        const int n = brn::ReadIniInt(datei, kAbgasanlage, b.key, 0);
        if (n > 0) m_Zeta.AddWiderstand(b.typ, b.winkel, 1, kMaskeBogen, n, "");
    }
    m_nStatus = CheckWerte(nullptr, nullptr) ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
}

void CRohr::LeseUebergabeQuerschnitt(const std::filesystem::path& datei, const char* pszAbschnitt,
                                     const char* pszErsteWeite)
{
    auto text = [&](const char* key) { return brn::ReadIniString(datei, pszAbschnitt, key, ""); };
    m_cwdDh.m_nEinheit = m_cwdWeite1.m_nEinheit = m_cwdWeite2.m_nEinheit = kEinheitCm;
    const std::string form = text("Querschnittsform");
    if (form == "Rund") {
        m_cwsQForm.m_sW = QUERSCHNITT_RUND;
        m_cwdDh.SetText(text(pszErsteWeite));
    } else if (form == "Quadratisch") {
        m_cwsQForm.m_sW = QUERSCHNITT_QUADRAT;
        m_cwdWeite1.SetText(text(pszErsteWeite));
    } else if (form == "Rechteckig" || form == "Oval") {
        m_cwsQForm.m_sW = form == "Oval" ? QUERSCHNITT_OVAL : QUERSCHNITT_RECHTECK;
        m_cwdWeite1.SetText(text(pszErsteWeite));
        m_cwdWeite2.SetText(text("Breite"));
    }

    std::string bauart = GetUebergabeBauart(text("Material"));
    if (bauart.empty()) bauart = GetDefBauArt(kKlasseUeberdruck, false);
    m_cwdWangendicke.m_nStatus = m_cwdRauhigkeit.m_nStatus = m_cwdRauhigkeitAussen.m_nStatus =
        m_cwdRauhigkeitSchacht.m_nStatus = WS_VORSCHLAG;
    m_Wdw.SetBauartNameOderLeer(bauart, 0, &m_cwdRauhigkeit.m_dW, &m_cwdRauhigkeitAussen.m_dW,
                                &m_cwdRauhigkeitSchacht.m_dW, false);
    m_cwsWandArt.m_sW = WANDART_SCHICHTEN;
    m_cwdWdw.m_nStatus = WS_NICHT_GESETZT;
}

void CRohr::ReadTextVerbindungsstueck(const std::filesystem::path& datei)
{
    m_cwdL.m_dW = brn::ReadIniDouble(datei, kVerbindungsstueck, "Länge", 0.0);
    m_cwdH.m_dW = brn::ReadIniDouble(datei, kVerbindungsstueck, "WirksameHöhe", 0.0);

    LeseUebergabeQuerschnitt(datei, kVerbindungsstueck, "Durchmesser");
    BerechneQuerschnitt();

    const struct {
        const char* key;
        int typ;
        double winkel;
    } boegen[] = {{"AnzahlBögen30", kTypKnick, 30.0}, {"AnzahlBögen45", kTypKnick, 45.0},
                  {"AnzahlBögen90", kTypBogen90, 90.0}};
    for (const auto& b : boegen) {
        const int n = brn::ReadIniInt(datei, kVerbindungsstueck, b.key, 0);
        if (n > 0) m_Zeta.AddWiderstand(b.typ, b.winkel, 1, kMaskeBogen, n, "");
    }
    m_nStatus = CheckWerte(nullptr, nullptr) ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
}

// ---- Exchange file ----

void CRohr::ImportSchorn(const CRohr& g)
{
    bool bDaemmung = false;
    const int nSys = GetUrevoSystem(g.m_nSystemKlasse, &bDaemmung);
    m_cwsSchichten.m_sW = 1;
    m_cwsWandArt.m_sW = WANDART_SCHICHTEN;
    m_Wdw.SetBauartNrOderLeer(nSys, 0, &m_cwdRauhigkeit.m_dW, &m_cwdRauhigkeitAussen.m_dW,
                              &m_cwdRauhigkeitSchacht.m_dW, false);
    // The resistance comes from the layers, and is unset while they are missing.
    m_cwdWdw.m_nStatus = WS_NICHT_GESETZT;
    if (m_nArt != ART_OHNE_SCHACHT) {
        const int nSysSchacht = brn::AppIni().GetInt(kUrevo, "Sys19", 16);
        m_Wdw.SetBauartNrOderLeer(nSysSchacht, 4, nullptr, nullptr, &m_cwdRauhigkeitSchacht.m_dW, false);
        if (bDaemmung) m_Wdw.SetSchichtWert(1, brn::AppIni().GetInt(kUrevo, "Sys20", 36), kDaemmDicke_m);
    }

    m_cwdL.m_dW = g.m_cwdL.m_dW;
    m_cwdH.m_dW = g.m_cwdH.m_dW;
    m_cwdAnteilFrei.m_dW = g.m_cwdAnteilFrei.m_dW;
    WertGeaendert(&m_cwdAnteilFrei);
    m_cwsQForm.m_sW = g.m_cwsQForm.m_sW;
    m_cwdDh.m_dW = g.m_cwdDh.m_dW;
    m_cwdWeite1.m_dW = g.m_cwsQForm.m_sW == QUERSCHNITT_QUADRAT ? g.m_cwdDh.m_dW : g.m_cwdWeite1.m_dW;
    m_cwdWeite2.m_dW = g.m_cwdWeite2.m_dW;
    BerechneQuerschnitt();

    const ZetaEintrag& z = g.m_Zeta.m_aZeta[0];
    m_Zeta.AddWiderstand(z.nTyp, z.cwdWkl.m_dW, 1, kMaskeAlle, z.cwsAnz.m_sW, "");

    if (m_nArt != ART_OHNE_SCHACHT) {
        // A square shaft of 2.5 times the inner area.
        m_cwsQFormSchacht.m_sW = QUERSCHNITT_QUADRAT;
        m_cwdASchacht.m_dW = kSchachtFlaechenFaktor * m_cwdA.m_dW;
        m_cwdDhSchacht.m_dW = m_cwdWeite1Schacht.m_dW = fnRunden(std::sqrt(m_cwdASchacht.m_dW), 1000.0);
        m_cwdUSchacht.m_dW = 4.0 * m_cwdDhSchacht.m_dW;
        UpdateSchacht();
        for (const ZetaEintrag& s : g.m_ZetaSchacht.m_aZeta)
            m_ZetaSchacht.AddWiderstand(s.nTyp, s.cwdWkl.m_dW, 1, kMaskeAlle, s.cwsAnz.m_sW, "");
    }
    m_nStatus = CheckWerte(nullptr, nullptr) ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
}

void CRohr::ImportVerb(const CRohr& g)
{
    const int klasse = m_pAufbau && m_pAufbau->Ueberdruck.m_sW != 0 ? kKlasseUeberdruck : kKlasseStandard;
    m_Wdw.SetBauartName(GetDefBauArt(klasse, false), 0, &m_cwdRauhigkeit.m_dW, &m_cwdRauhigkeitAussen.m_dW,
                        &m_cwdRauhigkeitSchacht.m_dW, false);
    if (m_nArt != ART_OHNE_SCHACHT)
        m_Wdw.SetBauartName(GetDefBauArt(klasse, true), 4, nullptr, nullptr, &m_cwdRauhigkeitSchacht.m_dW, false);

    m_cwdL.m_dW = g.m_cwdL.m_dW;
    m_cwdH.m_dW = g.m_cwdH.m_dW;
    m_cwsQForm.m_sW = g.m_cwsQForm.m_sW;
    m_cwdDh.m_dW = g.m_cwdDh.m_dW;
    m_cwdWeite1.m_dW = g.m_cwsQForm.m_sW == QUERSCHNITT_QUADRAT ? g.m_cwdDh.m_dW : g.m_cwdWeite1.m_dW;
    m_cwdWeite2.m_dW = g.m_cwdWeite2.m_dW;
    BerechneQuerschnitt();

    const ZetaEintrag& z = g.m_Zeta.m_aZeta[0];
    m_Zeta.AddWiderstand(z.nTyp, z.cwdWkl.m_dW, 1, kMaskeBogen, z.cwsAnz.m_sW, "");

    if (m_nArt != ART_OHNE_SCHACHT) {
        // A round shaft: the circle with the perimeter of the square of 2.5 times the inner area.
        m_cwsQFormSchacht.m_sW = QUERSCHNITT_RUND;
        m_cwdASchacht.m_dW = kSchachtFlaechenFaktor * m_cwdA.m_dW;
        m_cwdDhSchacht.m_dW = fnRunden(4.0 * std::sqrt(m_cwdASchacht.m_dW) / kPi, 1000.0);
        m_cwdUSchacht.m_dW = kPi * m_cwdDhSchacht.m_dW;
        UpdateSchacht();
        for (const ZetaEintrag& s : g.m_ZetaSchacht.m_aZeta)
            m_ZetaSchacht.AddWiderstand(s.nTyp, s.cwdWkl.m_dW, 1, kMaskeAlle, s.cwsAnz.m_sW, "");
        // The piece's two bends into and out of the shaft.
        m_Zeta.AddWiderstand(kTypBogen90, 90.0, 1, kMaskeBogen, 2, "");
    }
    m_nStatus = CheckWerte(nullptr, nullptr) ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
}
