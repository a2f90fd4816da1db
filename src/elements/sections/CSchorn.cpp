// The chimney section: limits and defaults, captions, construction-type filters, input check,
// listing rows, the pressure pass, the insulating measure and the engine's part of its pages.
#include "elements/sections/CSchorn.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/RohrDach.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CRechenLauf.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "platform/xbase/CXBaseTable.h"

namespace {

// INI section of the limits (the display units go to GetIniSection's "SCHORN"; the profile
// compares section names without case).
constexpr const char* kGrenzenSektion = "Schorn";
constexpr const char* kEinheitVorgabe = "1280 # 0x0500";
// The prompts of the zone in the open, which say how its proposal comes back.
constexpr unsigned short kPromptAnteilFrei = 19958, kPromptLaengeFrei = 19959;

// Control ids whose display unit is remembered.
constexpr unsigned short IDC_L = 1036, IDC_H = 1037, IDC_QFORM = 1073, IDC_WEITE2 = 1186, IDC_WANDART = 1075,
                         IDC_WDW = 1061, IDC_WANGE = 1196, IDC_INNENROHR = 1088, IDC_DAEMMDICKE = 1089,
                         IDC_KALT = 1043, IDC_FREI = 1045, IDC_WARM = 4712, IDC_RAUM = 1716, IDC_RAUH = 1044,
                         IDC_RAUH_AUSSEN = 1159, IDC_SUMZETA = 1059, IDC_UEBERSCHACHT = 1047,
                         IDC_WDW_SCHACHT = 1218, IDC_WANDART_SCHACHT = 1217, IDC_QFORM_SCHACHT = 1074,
                         IDC_DH_SCHACHT = 1051, IDC_WEITE2_SCHACHT = 1046, IDC_RAUH_SCHACHT = 1058,
                         IDC_WAND_SCHACHT = 1198, IDC_SUMZETA_SCHACHT = 1060, IDC_EINTRITT_WINKEL = 1048,
                         IDC_EINTRITT_ART = 1158;

// String ids.
constexpr int IDS_ABGASANLAGE_SENKRECHT = 145;
constexpr int IDS_AUFSATZ = 1072;
constexpr int IDS_UEBERSTROEM_TEXT = 10946;
constexpr int IDS_SCHORNSTEINAUFSATZ = 10196;
constexpr int IDS_SCHORNSTEIN = 10197;
// The ranges of length and height name the section's own symbols (the connecting piece's are Lv, Hv).
constexpr int IDS_BEREICH_L = 64113;
constexpr int IDS_BEREICH_H = 64114;
constexpr int IDS_ABGASLEITUNG_SENKRECHT = 10198;
constexpr int IDS_ABSCHNITT = 10199;
constexpr int IDS_UEBERDRUCK_VOR_HOSE = 247;
constexpr int IDS_UEBERDRUCK_NACH_HOSE = 248;
constexpr int IDS_VOR_HOSE = 249;
constexpr int IDS_NACH_HOSE = 250;
constexpr int IDS_SEITENVERHAELTNIS = 273;
constexpr int IDS_FRAGE_QUERSCHNITT = 1061;
constexpr int IDS_FRAGE_BAUART = 1062;
constexpr int IDS_ITEM_GEOMETRIE = 10710;
constexpr int IDS_ITEM_ZETA = 10648;
constexpr int IDS_ITEM_VERBLUFT = 10356;
constexpr int IDS_ITEM_UEBERSTROEM = 10875;
constexpr int IDS_ITEM_ABLUFTVENTIL = 10677;
constexpr int IDS_TITEL_ZETA = 175;
constexpr int IDS_TITEL_ZETA_UEBERDRUCK = 179;
constexpr int IDS_TITEL_VERBLUFT = 233;

// Listing labels.
constexpr int IDS_L = 10188, IDS_H = 10189, IDS_DH = 10190, IDS_LW1 = 10191, IDS_LW2 = 10192, IDS_LPB = 10675,
              IDS_ZETA = 10171, IDS_ALPHA_A = 10668, IDS_TMB = 10664, IDS_TEB = 10665, IDS_TOB = 10666,
              IDS_TIOB = 10671, IDS_TAEB = 10667, IDS_TU = 10669, IDS_WM = 10329, IDS_RHO = 10670, IDS_PH = 10193,
              IDS_PR = 10194;

// Prompts and range texts of the value descriptors.
constexpr unsigned short P_HILFE = 40;

using brn::kPi;
constexpr double kMaxSeitenverhaeltnis = 1.5;  // restrictive mode: a rectangle up to 1.5 : 1
constexpr int kMaterialDaemmung = 43;          // MATERIAL number of the insulating measure

// The class-wide limits; R_VOR at -1 marks them as not read.
CSchorn::Grenzen g_grenzen;

// The program-wide row counter of the listing.
int g_nListenZeile = -1;

double IniZahl(const char* key, const char* vorgabe)
{
    return fnAtof(brn::AppIni().GetString(kGrenzenSektion, key, vorgabe));
}

// A logical field of the current BAUART record; false when the table lacks it.
bool Feld(const brn::CXBaseTable& t, const char* name)
{
    const int i = t.FieldIndex(name);
    return i >= 0 && t.Bool(i);
}

long Hersteller(const brn::CXBaseTable& t)
{
    const int i = t.FieldIndex("HERSTELLER");
    return i >= 0 ? t.Long(i) : 0;
}

// The text of a listing number: rounded to 1/n, in the format, the point as the program's separator.
std::string ListenZahl(double x, double n, const char* format = "%.2f")
{
    return brn::Format(format, fnRunden(x, n));
}

void Trenner(std::string& text)
{
    const std::string& trenner = brn::ProgramState().m_decimal;
    if (text.empty() || trenner.empty() || trenner[0] == '.') return;
    const std::size_t punkt = text.find('.');
    if (punkt != std::string::npos) text[punkt] = trenner[0];
}

// A number in the value's display unit.
double InAnzeige(const CWDouble& w, double x)
{
    return w.m_nEinheit != w.m_nBasisEinheit && w.m_nEinheit != 0 ? fnUmrechnen(x, w.m_nBasisEinheit, w.m_nEinheit)
                                                                  : x;
}

}  // namespace

// ---- Limits ----

const CSchorn::Grenzen& CSchorn::GetGrenzen() { return g_grenzen; }

void CSchorn::ResetIniWerte() { g_grenzen = Grenzen{}; }

void CSchorn::LeseGrenzen(const CSchorn& s)
{
    Grenzen g;
    g.dLmin = IniZahl("Lmin", ".01");
    g.dLmax = IniZahl("Lmax", "200.0");
    g.dHmin = IniZahl("Hmin", "0.0");
    g.dHmax = IniZahl("Hmax", "200.0");
    g.dDhmin = IniZahl("Dhmin", "0.05");
    g.dDhmax = IniZahl("Dhmax", "2.0");
    g.dWdwmax = IniZahl("Wdwmax", "10.0");
    g.dWamin = IniZahl("Wamin", "0.0001");
    g.dWamax = IniZahl("Wamax", "1.0");
    g.dRmin = IniZahl("Rmin", "0.0005");
    g.dRmax = IniZahl("Rmax", "0.005");
    g.dR_VOR = IniZahl("R_VOR", "0.001");
    g.nEinheitL = s.ReadEinheit(IDC_L, kEinheitVorgabe);
    g.nEinheitDh = s.ReadEinheit(IDC_DH, kEinheitVorgabe);
    g.nEinheitWange = s.ReadEinheit(IDC_WANGE, kEinheitVorgabe);
    g.nEinheitZonen = s.ReadEinheit(IDC_KALT, kEinheitVorgabe);
    g.nEinheitRauhigkeit = s.ReadEinheit(IDC_RAUH, kEinheitVorgabe);
    g.nEinheitDhSchacht = s.ReadEinheit(IDC_DH_SCHACHT, kEinheitVorgabe);
    g.nEinheitUeberSchacht = s.ReadEinheit(IDC_UEBERSCHACHT, kEinheitVorgabe);
    g.nEinheitInnenrohr = s.ReadEinheit(IDC_INNENROHR, kEinheitVorgabe);
    g.nEinheitWandSchacht = s.ReadEinheit(IDC_WAND_SCHACHT, kEinheitVorgabe);
    g.nEinheitDaemmung = s.ReadEinheit(IDC_DAEMMDICKE, kEinheitVorgabe);
    g_grenzen = g;
}

// ---- Construction ----

CSchorn::CSchorn() : CRohr()
{
    InitWerte();
}

CSchorn::CSchorn(const CSchorn& other) : CSchorn()
{
    Kopiere(other, KOPIERE_ALLES);
}

CSchorn& CSchorn::operator=(const CSchorn& other)
{
    CRohr::operator=(other);
    return *this;
}

CSchorn::~CSchorn() = default;

void CSchorn::InitWerte()
{
    // R_VOR is read last: once it is no longer the start value the limits of this run are in.
    if (g_grenzen.dR_VOR == -1.0) LeseGrenzen(*this);
    const Grenzen& g = g_grenzen;

    m_cwdRauhigkeit.m_dW = g.dR_VOR;
    m_nHersteller = brn::AppIni().GetInt("Global", "HerstellerSysS", 0);
    m_nHerstellerSchacht = brn::AppIni().GetInt("Global", "HerstellerSysS_S", 0);
    m_cwsQForm.m_sW = static_cast<short>(brn::AppIni().GetInt(GetIniSection(), "QFORM", 0));
    m_cwsQFormSchacht.m_sW = static_cast<short>(brn::AppIni().GetInt(GetIniSection(), "QFORM_S", 1));

    // Control, help, prompt, keys, input kind, display unit, base unit, unit label, status, range
    // text, min, max, check flag.
    m_cwdL.Init(IDC_L, 0, 58, 12, EA_ZAHL_POSITIV, g.nEinheitL, EH_M, 1192, WS_EINGABE, IDS_BEREICH_L, g.dLmin, g.dLmax);
    m_cwdH.Init(IDC_H, 0, 1081, 13, EA_ZAHL, g.nEinheitL, EH_M, 1191, WS_VORSCHLAG, IDS_BEREICH_H, g.dHmin, g.dHmax);
    m_cwsQForm.Init(IDC_QFORM, 0, 57, 10, EA_ZAHL, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdDh.Init(IDC_DH, 0, 275, 45, EA_ZAHL, g.nEinheitDh, EH_M, 1189, WS_EINGABE, 63, g.dDhmin, g.dDhmax);
    m_cwdWeite2.Init(IDC_WEITE2, 0, 62, 12, EA_ZAHL, g.nEinheitDh, EH_M, 1190, WS_EINGABE, 64, g.dDhmin, g.dDhmax);
    m_cwdWeite1.Init(IDC_WEITE1, 0, 221, 44, EA_ZAHL, g.nEinheitDh, EH_M, 1189, WS_EINGABE, 65, g.dDhmin, g.dDhmax);
    m_cwsWandArt.Init(IDC_WANDART, 0, 143, 11, EA_ZAHL, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdWdw.Init(IDC_WDW, 0, 85, 9, EA_ZAHL_POSITIV, EH_M2K_W, EH_M2K_W, 0, WS_NICHT_GESETZT, 67, 0.0, g.dWdwmax);
    m_cwdWangendicke.Init(IDC_WANGE, 0, 68, 13, EA_ZAHL_POSITIV, g.nEinheitWange, EH_M, 1197, WS_EINGABE, 69,
                          g.dWamin, g.dWamax);
    m_cwdWandInnenrohr.Init(IDC_INNENROHR, 0, 68, 13, EA_ZAHL_POSITIV, g.nEinheitInnenrohr, EH_M, 1103, WS_EINGABE,
                            69, g.dWamin, g.dWamax);
    m_cwdDaemmDicke.Init(IDC_DAEMMDICKE, 0, 68, 13, EA_ZAHL_POSITIV, g.nEinheitDaemmung, EH_M, 1229, WS_VORSCHLAG,
                         69, g.dWamin, g.dWamax);
    m_cwdAnteilKalt.Init(IDC_KALT, 0, 234, 25, EA_ZAHL_POSITIV, EH_PROZENT, EH_PROZENT, 1194, WS_EINGABE, 70, 0.0,
                         100.0, 1);
    // The zone in the open starts as the program's proposal, so that a layout change can tell it
    // from a share the planner typed, 0 % included.
    m_cwdAnteilFrei.Init(IDC_FREI, 0, kPromptAnteilFrei, 25, EA_ZAHL_POSITIV, EH_PROZENT, EH_PROZENT, 1193, WS_VORSCHLAG,
                         IDS_BEREICH_ANTEIL_FREI, 0.0, 100.0, 1);
    m_cwdAnteilWarm.Init(IDC_WARM, 0, 77, 24, EA_ZAHL_POSITIV, EH_PROZENT, EH_PROZENT, 1647, WS_EINGABE,
                         IDS_BEREICH_ANTEIL_WARM, 0.0, 100.0, 1);
    m_cwdAnteilRaum.Init(IDC_RAUM, 0, P_HILFE, 8, EA_ZAHL_POSITIV, EH_PROZENT, EH_PROZENT, 1717, WS_EINGABE, 0, 0.0,
                         0.0);
    m_cwdLaengeKalt.Init(IDC_KALT, 0, 235, 29, EA_ZAHL_POSITIV, g.nEinheitZonen, EH_M, 1194, WS_EINGABE, 72, 0.0,
                         200.0, 1);
    m_cwdLaengeFrei.Init(IDC_FREI, 0, kPromptLaengeFrei, 29, EA_ZAHL_POSITIV, g.nEinheitZonen, EH_M, 1193, WS_VORSCHLAG,
                         IDS_BEREICH_LAENGE_FREI, 0.0, 200.0, 1);
    m_cwdLaengeWarm.Init(IDC_WARM, 0, 78, 28, EA_ZAHL_POSITIV, g.nEinheitZonen, EH_M, 1647, WS_EINGABE,
                         IDS_BEREICH_LAENGE_WARM, 0.0, 200.0, 1);
    m_cwdLaengeRaum.Init(IDC_RAUM, 0, P_HILFE, 8, EA_ZAHL_POSITIV, g.nEinheitZonen, EH_M, 1717, WS_EINGABE, 0, 0.0,
                         0.0);
    // The roughness keeps its proposed status.
    m_cwdRauhigkeit.Init(IDC_RAUH, 0, 99, 45, EA_ZAHL_POSITIV, g.nEinheitRauhigkeit, EH_M, 1191, WS_VORSCHLAG, 76,
                         g.dRmin, g.dRmax);
    m_cwdRauhigkeitAussen.Init(IDC_RAUH_AUSSEN, 0, 99, 45, EA_ZAHL_POSITIV, g.nEinheitRauhigkeit, EH_M, 1202,
                               WS_EINGABE, 76, g.dRmin, g.dRmax);
    m_cwdSummeZeta.Init(IDC_SUMZETA, 0, P_HILFE, 8, EA_ZAHL_POSITIV, 0, 0, 0, WS_NICHT_GESETZT, 0, -10.0, 10.0);
    m_cwdLaengeUeberSchacht.Init(IDC_UEBERSCHACHT, 0, 111, 13, EA_ZAHL_POSITIV, g.nEinheitUeberSchacht, EH_M, 1203,
                                 WS_EINGABE, 130, 0.0, 40.0);
    m_cwdWdwSchacht.Init(IDC_WDW_SCHACHT, 0, P_HILFE, 8, EA_ZAHL_POSITIV, EH_M2K_W, EH_M2K_W, 0, WS_VORSCHLAG, 67,
                         0.0, g.dWdwmax);
    m_cwsWandArtSchacht.Init(IDC_WANDART_SCHACHT, 0, 143, 11, EA_TEXT, 0, 0, 0, WS_VORSCHLAG, 0, 0.0, 0.0);
    m_cwsQFormSchacht.Init(IDC_QFORM_SCHACHT, 0, 57, 10, EA_ZAHL, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdDhSchacht.Init(IDC_DH_SCHACHT, 0, 221, 44, EA_ZAHL, g.nEinheitDhSchacht, EH_M, 1184, WS_EINGABE, 63,
                        g.dDhmin, g.dDhmax);
    m_cwdWeite1Schacht.Init(IDC_DH_SCHACHT, 0, 221, 44, EA_ZAHL, g.nEinheitDhSchacht, EH_M, 1184, WS_EINGABE, 65,
                            g.dDhmin, g.dDhmax);
    m_cwdWeite2Schacht.Init(IDC_WEITE2_SCHACHT, 0, 62, 12, EA_ZAHL, g.nEinheitDhSchacht, EH_M, 1253, WS_EINGABE, 64,
                            g.dDhmin, g.dDhmax);
    m_cwdRauhigkeitSchacht.Init(IDC_RAUH_SCHACHT, 0, 99, 45, EA_ZAHL_POSITIV, g.nEinheitRauhigkeit, EH_M, 1192,
                                WS_EINGABE, 76, g.dRmin, g.dRmax);
    m_cwdWandSchacht.Init(IDC_WAND_SCHACHT, 0, 68, 13, EA_ZAHL_POSITIV, g.nEinheitWandSchacht, EH_M, 1199,
                          WS_EINGABE, 69, g.dWamin, g.dWamax);
    m_cwdSummeZetaSchacht.Init(IDC_SUMZETA_SCHACHT, 0, P_HILFE, 8, EA_ZAHL_POSITIV, 0, 0, 0, WS_NICHT_GESETZT, 0,
                               -10.0, 10.0);
    m_cwdEintrittWinkel.Init(IDC_EINTRITT_WINKEL, 0, P_HILFE, 8, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 91, 0.0, 0.0);
    m_cwsEintrittArt.Init(IDC_EINTRITT_ART, 0, P_HILFE, 8, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
}

// ---- Document and layout ----

CBrantelDoc* CSchorn::Dokument() const
{
    CDocWertQuelle* q = GetDokument();
    return q ? q->GetWert(DwDokument).Zeiger<CBrantelDoc>() : nullptr;
}

CAufBauE* CSchorn::Layout() const
{
    if (m_pAufbau) return m_pAufbau;
    CDocWertQuelle* q = GetDokument();
    return q ? q->GetWert(DwAufbau).Zeiger<CAufBauE>() : nullptr;
}

bool CSchorn::HatLeitungsSeite() const
{
    const CAufBauE* a = Layout();
    if (!a) return false;
    return a->IsAnordnung(0x2000) || a->IsAnordnung(0x3000) ||
           (a->AbsVerb.m_sW == -1 && a->IsAnordnung(0x1000) && !m_bAufsatz);
}

bool CSchorn::HatAbluftVentilSeite() const
{
    const CAufBauE* a = Layout();
    if (!a || !a->IsMehrfachbelegung() || m_nBelegung < 1 || m_nBelegung > a->GetBelegMax()) return false;
    const std::size_t i = static_cast<std::size_t>(m_nBelegung - 1);
    return a->AbgasAbluftAnlage.m_sW != 0 && i < a->Abluft.size() && a->Abluft[i].m_sW != 0;
}

// ---- Texts ----

int CSchorn::GetTypKennung() { return m_nArt == ART_SCHACHT || m_nArt == ART_SCHACHT_BELUEFTET ? 9 : 1; }

std::string CSchorn::GetText()
{
    if (m_bAufsatz) return brn::LoadString(IDS_AUFSATZ);
    std::string text = brn::LoadString(IDS_ABGASANLAGE_SENKRECHT);
    if (m_bUeberStroem) return text + " (" + brn::LoadString(IDS_UEBERSTROEM_TEXT) + ")";
    const CBrantelDoc* doc = Dokument();
    const CAufBauE* a = Layout();
    const std::size_t n = doc ? doc->SchornListe.size() : 0;
    const bool mitAufsatz = a && a->Aufsatz.m_sW != 0;
    if (n > 1 && !(n == 2 && mitAufsatz)) text += brn::Format(" (%d)", m_nBelegung);
    return text;
}

std::string CSchorn::GetBezeichnung()
{
    if (m_bAufsatz) return brn::LoadString(IDS_SCHORNSTEINAUFSATZ);
    const CAufBauE* a = Layout();
    const bool ueberdruck = a && a->Ueberdruck.m_sW != 0;
    if (a && a->Hosenstueck.m_sW == 2) {
        const bool nach = m_nBelegung != 1 || a->HoseNachTeil1.m_sW != 0;
        const int id = ueberdruck ? (nach ? IDS_UEBERDRUCK_NACH_HOSE : IDS_UEBERDRUCK_VOR_HOSE)
                                  : (nach ? IDS_NACH_HOSE : IDS_VOR_HOSE);
        std::string text = brn::LoadString(id);
        if (!text.empty()) return text;
    }
    const std::string basis = brn::LoadString(ueberdruck ? IDS_ABGASLEITUNG_SENKRECHT : IDS_SCHORNSTEIN);
    CDocWertQuelle* q = GetDokument();
    const bool mehrfach = q && q->GetWert(DwMehrfachbelegung).Int() != 0;
    if (mehrfach || (a && a->AbsSchorn.m_sW != 0)) return brn::FormatString(IDS_ABSCHNITT, basis.c_str(), m_nBelegung);
    return basis;
}

// ---- Construction types ----

BauartFilter CSchorn::GetBauartFilter(int bSchacht, long h, long h2)
{
    const CAufBauE* a = Layout();
    const bool feucht = a && a->Feucht.m_sW != 0;
    const bool ueberdruck = a && a->Ueberdruck.m_sW != 0;
    const int art = m_nArt;

    if (bSchacht) {
        const bool zweiter = h2 != -1;
        return [=](const brn::CXBaseTable& t) {
            const long nr = Hersteller(t);
            if (!(nr == h || (zweiter && nr == h2))) return false;
            return art == ART_LAS ? Feld(t, "SCHACHT") || Feld(t, "LAS_HL") : Feld(t, "SCHACHT");
        };
    }
    // The inner-pipe filters ignore the second manufacturer.
    if (m_bAufsatz) {
        return [=](const brn::CXBaseTable& t) {
            if (Hersteller(t) != h || !Feld(t, "AUFSATZ")) return false;
            if (ueberdruck) return Feld(t, "PUE");
            return !feucht || Feld(t, "FU") || Feld(t, "PUE");
        };
    }
    if (art == ART_OHNE_SCHACHT) {
        return [=](const brn::CXBaseTable& t) {
            if (Hersteller(t) != h || !Feld(t, "SCHORN")) return false;
            if (ueberdruck) return Feld(t, "PUE");
            return !feucht || Feld(t, "FU") || Feld(t, "PUE");
        };
    }
    return [=](const brn::CXBaseTable& t) {
        if (Hersteller(t) != h || !Feld(t, "EROHR")) return false;
        if (ueberdruck) return Feld(t, "PUE") && (art != ART_LAS || !Feld(t, "LAS_HL"));
        return !feucht || Feld(t, "FU") || Feld(t, "PUE");
    };
}

bool CSchorn::IsBauartZulaessig()
{
    const CBauartTab* b = Datenbank().m_pBAUART.get();
    if (!b || !b->IsOpen()) return false;
    const CAufBauE* a = Layout();
    const bool feucht = a && a->Feucht.m_sW != 0;
    const bool ueberdruck = a && a->Ueberdruck.m_sW != 0;

    if (m_bAufsatz) {
        if (!b->m_AUFSATZ.GetBool()) return false;
        if (feucht && !b->m_FU.GetBool()) return false;
        return !ueberdruck || b->m_PUE.GetBool();
    }
    if (m_nArt == ART_OHNE_SCHACHT) {
        if (!b->m_SCHORN.GetBool()) return false;
    } else {
        if (!b->m_EROHR.GetBool()) return false;
    }
    if (ueberdruck) {
        if (!b->m_PUE.GetBool()) return false;
    } else if (feucht && !b->m_FU.GetBool()) {
        return false;
    }
    if (m_nArt != ART_OHNE_SCHACHT && b->m_SHFT_NH.IsBound()) {
        if (m_nArt == ART_SCHACHT && b->m_SHFT_NH.GetBool()) return false;
        if (m_nArt == ART_SCHACHT_BELUEFTET && b->m_SHFT_GLH.IsBound() && b->m_SHFT_GLH.GetBool()) return false;
        if (m_nArt == ART_LAS && b->m_SHFT_GEH.IsBound() && b->m_SHFT_GEH.GetBool()) return false;
    }
    return true;
}

// ---- Value interface ----

int CSchorn::WertGeaendert(CWerte* pWert)
{
    if (pWert == &m_cwdL) {
        const double L = m_cwdL.m_dW;
        m_cwdH.m_dMax = L;
        if (m_cwdH.m_dW == 0.0 || m_cwdH.m_nStatus != WS_EINGABE) m_cwdH.m_dW = L;
        if (m_cwdLaengeFrei.m_nStatus != WS_EINGABE) SetVorschlag(&m_cwdLaengeFrei);
        if (m_cwdLaengeKalt.m_nStatus != WS_EINGABE) SetVorschlag(&m_cwdLaengeKalt);

        // The zones follow the new length in the mode the page shows them; each keeps its status.
        struct Zone { CWDouble* anteil; CWDouble* laenge; };
        const Zone zonen[] = {{&m_cwdAnteilKalt, &m_cwdLaengeKalt},
                              {&m_cwdAnteilFrei, &m_cwdLaengeFrei},
                              {&m_cwdAnteilWarm, &m_cwdLaengeWarm}};
        for (const Zone& z : zonen) {
            const short sa = z.anteil->m_nStatus, sl = z.laenge->m_nStatus;
            CRohr::WertGeaendert(m_bMantelLaenge ? static_cast<CWerte*>(z.laenge) : z.anteil);
            z.anteil->m_nStatus = sa;
            z.laenge->m_nStatus = sl;
        }
        m_dHoehe = L;
        VerteileZonen();
        if (m_pVerbLuft && m_nArt != ART_LAS && m_pVerbLuft->Laenge.m_nStatus != WS_EINGABE)
            m_pVerbLuft->Laenge.m_dW = L;
        return 1;
    }
    if (pWert == &m_cwdH || pWert == &m_cwdLaengeUeberSchacht) {
        pWert->m_nStatus = WS_EINGABE;
        return 1;
    }
    return CRohr::WertGeaendert(pWert);
}

// ---- Input check ----

void CSchorn::CheckQuerschnitt(std::string& meldung, std::vector<int>* pFehlerIds, int& fehler)
{
    switch (m_cwsQForm.m_sW) {
    case QUERSCHNITT_RUND:
    case QUERSCHNITT_QUADRAT:
        meldung += m_cwdDh.CheckWert(pFehlerIds, &fehler);
        break;
    case QUERSCHNITT_RECHTECK:
    case QUERSCHNITT_OVAL:
        // An oval is bounded by its two widths like a rectangle (it used to go unchecked).
        meldung += m_cwdWeite1.CheckWert(pFehlerIds, &fehler);
        meldung += m_cwdWeite2.CheckWert(pFehlerIds, &fehler);
        break;
    default:
        break;
    }
    if (m_cwsQForm.m_sW == QUERSCHNITT_RECHTECK && brn::ProgramState().m_restriktiv) {
        const double a = m_cwdWeite1.m_dW, b = m_cwdWeite2.m_dW;
        // A width of 0 has no ratio; its range check reports it.
        if (a > 0.0 && b > 0.0 && (a / b > kMaxSeitenverhaeltnis || b / a > kMaxSeitenverhaeltnis))
            brn::Messages().Show(brn::LoadString(IDS_SEITENVERHAELTNIS), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
    }
}

void CSchorn::CheckSchacht(std::string& meldung, std::vector<int>* pFehlerIds, int& fehler)
{
    switch (m_cwsQFormSchacht.m_sW) {
    case QUERSCHNITT_RUND:
        meldung += m_cwdDhSchacht.CheckWert(pFehlerIds, &fehler);
        break;
    case QUERSCHNITT_QUADRAT:
        meldung += m_cwdWeite1Schacht.CheckWert(pFehlerIds, &fehler);
        break;
    case QUERSCHNITT_RECHTECK:
    case QUERSCHNITT_OVAL:
        meldung += m_cwdWeite1Schacht.CheckWert(pFehlerIds, &fehler);
        meldung += m_cwdWeite2Schacht.CheckWert(pFehlerIds, &fehler);
        break;
    default:
        break;
    }
}

int CSchorn::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    std::string meldung;
    int fehler = 0;
    // The checks of the parts empty their message first: each is collected and appended.
    auto teil = [&](CISCBase& b) {
        std::string s;
        if (b.CheckWerte(&s, pFehlerIds)) fehler = 1;
        meldung += s;
    };

    if (m_nArt != ART_OHNE_SCHACHT) {
        m_Wdw.m_aSchicht[4].m_bAktiv = 1;
        teil(m_Wdw);
        CheckSchacht(meldung, pFehlerIds, fehler);
        meldung += m_cwdLaengeUeberSchacht.CheckWert(pFehlerIds, &fehler);
        if (g_grenzen.dR_VOR == -1.0) LeseGrenzen(*this);
        CheckRauhigkeitSchacht(g_grenzen.dR_VOR, meldung, pFehlerIds, fehler);
        std::string s;
        CheckInnenrohr(&s, pFehlerIds, &fehler);
        meldung += s;
    }

    meldung += m_cwdL.CheckWert(pFehlerIds, &fehler);
    m_cwdH.m_dMax = m_cwdL.m_dW;
    meldung += m_cwdH.CheckWert(pFehlerIds, &fehler);

    CheckQuerschnitt(meldung, pFehlerIds, fehler);
    MergeRaumZone();

    CheckZonen(true, meldung, pFehlerIds, fehler);

    meldung += m_cwdRauhigkeit.CheckWert(pFehlerIds, &fehler);
    CheckWandAufbau(meldung, pFehlerIds, fehler);
    teil(m_Zeta);
    if (m_nArt == ART_LAS) teil(m_ZetaSchacht);
    if (HatAbluftVentilSeite()) teil(m_AbluftVentil);
    if (HatLeitungsSeite() && !m_bAufsatz && m_pVerbLuft) teil(*m_pVerbLuft);
    if (m_pUeberStroem) teil(*m_pUeberStroem);

    if (pstrFehler) *pstrFehler = meldung;
    return fehler ? 1 : 0;
}

// ---- Listing ----

bool CSchorn::GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert,
                           std::string& strEinheit, int nFall, int nFlag)
{
    strBezeichnung.clear();
    strWert.clear();
    strEinheit.clear();
    if (pnKontext && *pnKontext == 0) {
        g_nListenZeile = -1;
        *pnKontext = 1;
    }
    ++g_nListenZeile;
    const int zeile = g_nListenZeile;

    auto satz = [nFall](const CRechnenListe& a) -> const CRechnen* {
        return nFall >= 0 && static_cast<std::size_t>(nFall) < a.size() ? a[static_cast<std::size_t>(nFall)].get()
                                                                          : nullptr;
    };
    const CRechnen* druck = satz(m_aRechnenDruck);
    const CRechnen* temp = satz(m_aRechnenTemp);
    if (m_nStatus != STATUS_GUELTIG || !druck) return false;
    if (zeile >= 5 && !temp) return false;
    CDocWertQuelle* q = GetDokument();
    if (zeile >= 8 && q && q->GetWert(DwMehrfachbelegung).Int() != 0) return false;
    const char* vorlaeufig = nFlag ? "*.**" : "";

    auto label = [&](int id) { strBezeichnung = brn::LoadString(id); };
    switch (zeile) {
    case 0:
        strWert = m_Wdw.m_aSchicht[0].m_cwstrName.m_cs;
        break;
    case 1:
    case 2: {
        CWDouble w(zeile == 1 ? m_cwdL : m_cwdH);
        w.m_dW += m_cwdLaengeUeberSchacht.m_dW;
        label(zeile == 1 ? IDS_L : IDS_H);
        strWert = w.GetText(false);
        strEinheit = w.GetEinheitText();
        break;
    }
    case 3: {
        const CWDouble& w = m_cwsQForm.m_sW != QUERSCHNITT_RUND ? m_cwdWeite1 : m_cwdDh;
        label(m_cwsQForm.m_sW != QUERSCHNITT_RUND ? IDS_LW1 : IDS_DH);
        strWert = ListenZahl(InAnzeige(w, w.m_dW), 100.0);
        strEinheit = w.GetEinheitText();
        break;
    }
    case 4:
        if (m_cwsQForm.m_sW == QUERSCHNITT_RECHTECK || m_cwsQForm.m_sW == QUERSCHNITT_OVAL) {
            label(IDS_LW2);
            strWert = ListenZahl(InAnzeige(m_cwdWeite2, m_cwdWeite2.m_dW), 100.0);
            strEinheit = m_cwdWeite2.GetEinheitText();
        }
        break;
    case 5:
        if (m_nBelegung == 1) {
            label(IDS_LPB);
            strWert = ListenZahl(temp->m_cwdLTrocken.m_dW, 10.0, "%.1f") + vorlaeufig;
            strEinheit = "m";
        }
        break;
    case 6:
        label(IDS_ZETA);
        strWert = ListenZahl(m_cwdSummeZeta.m_dW, 100.0);
        break;
    case 7:
        label(IDS_ALPHA_A);
        strWert = ListenZahl(m_cwdAlphaA.m_dW, 100.0);
        break;
    case 8: label(IDS_TMB); strWert = ListenZahl(temp->m_cwdTm.m_dW, 10.0); strEinheit = "°C"; break;
    case 9: label(IDS_TEB); strWert = ListenZahl(temp->m_cwdTe.m_dW, 10.0); strEinheit = "°C"; break;
    case 10: label(IDS_TOB); strWert = ListenZahl(temp->m_cwdTo.m_dW, 10.0); strEinheit = "°C"; break;
    case 11: label(IDS_TIOB); strWert = ListenZahl(temp->m_cwdTiob.m_dW, 10.0); strEinheit = "°C"; break;
    case 12: {
        // The outer surface of the outermost layer in use: the last of the leading non-zero entries.
        double t = 0.0;
        for (const CWDouble& w : temp->m_acwdTSchichtE) {
            if (w.m_dW == 0.0) break;
            t = w.m_dW;
        }
        label(IDS_TAEB);
        strWert = ListenZahl(t, 10.0) + vorlaeufig;
        strEinheit = "°C";
        break;
    }
    case 13: label(IDS_TU); strWert = ListenZahl(m_cwdTu.m_dW, 10.0); strEinheit = "°C"; break;
    case 14: label(IDS_WM); strWert = ListenZahl(druck->m_cwdW.m_dW, 100.0); strEinheit = "m/s"; break;
    case 15: label(IDS_RHO); strWert = ListenZahl(druck->m_cwdRho.m_dW, 100.0); strEinheit = "kg/m³"; break;
    case 16: label(IDS_PH); strWert = ListenZahl(druck->m_cwdPH.m_dW, 100.0); strEinheit = "Pa"; break;
    case 17: label(IDS_PR); strWert = ListenZahl(druck->m_cwdPE.m_dW, 100.0); strEinheit = "Pa"; break;
    default:
        return false;
    }
    Trenner(strWert);
    return true;
}

// ---- Pressure pass ----

AbgasZustand* CSchorn::SammleErgebnisse(CRechenLauf& lauf, const AbgasZustand* pIn, int nArg)
{
    AbgasZustand* r = Druckbilanz(lauf, pIn, lauf.m_nLastfallCode, lauf.m_nSchritt, nArg);
    if (!r) return nullptr;
    // Both links hand their collected values on; nothing is summed here.
    for (CModul* m : {m_pZweig, m_pVorgaenger}) {
        if (!m) continue;
        const AbgasZustand* q = m->SammleErgebnisse(lauf, r, nArg);
        if (!q) q = r;
        r->bEnde = r->bEnde && q->bEnde;
        r->dPze = q->dPze;
        r->dFoerderDruck_notwendig_Zuluft = q->dFoerderDruck_notwendig_Zuluft;
    }
    CRechnenListe& a = r->bTempBed ? m_aRechnenTemp : m_aRechnenDruck;
    if (m_nFall < 0 || static_cast<std::size_t>(m_nFall) >= a.size())
        throw std::out_of_range("chimney section: no calculation record " + std::to_string(m_nFall));
    CRechnen& rec = *a[static_cast<std::size_t>(m_nFall)];
    rec.m_dDruck1 = r->dPze;
    rec.m_dDruck2 = r->dPz;
    rec.m_dDruck3 = r->dFoerderDruck_notwendig_Zuluft;
    return r;
}

void CSchorn::SammleAnschluss(double& dWert, int& nGruppe, int nFall)
{
    if (!m_pZweig || !m_pZweig->IstKlasse(ModulKlasse::Abzweige)) return;
    m_pZweig->SammleAnschluss(dWert, nGruppe, nFall);
    if (nFall < 0 || static_cast<std::size_t>(nFall) >= m_aRechnenDruck.size())
        throw std::out_of_range("chimney section: no calculation record " + std::to_string(nFall));
    m_aRechnenDruck[static_cast<std::size_t>(nFall)]->m_dAnschluss = dWert;
}

// ---- Insulating measure ----

void CSchorn::SetMassnahmeDaemmung()
{
    const CAufBauE* a = Layout();
    const bool b130 = a && a->IsAnordnung(0x130);
    const bool b110 = a && (a->IsAnordnung(0x110) || a->IsAnordnung(0x120));
    if (!b130 && !b110) {
        SetDaemmendeBauart();
        return;
    }
    const double g = CalcSpaltweite();  // m
    double b = 0.0;                      // insulation thickness, m
    if (b130) {
        if (g >= 0.08)
            b = 0.03;
        else if (g >= 0.05)
            b = 0.015;
    } else {
        if (g >= 0.03)
            b = 0.03;
        else if (g >= 0.015)
            b = 0.015;
    }
    if (b == 0.0) return;
    // A thickness the planner typed stays; the one filled in is a proposal within the field's range.
    if (m_cwdDaemmDicke.m_nStatus == WS_EINGABE) return;
    if (m_cwdDaemmDicke.m_dMax > m_cwdDaemmDicke.m_dMin && (b < m_cwdDaemmDicke.m_dMin || b > m_cwdDaemmDicke.m_dMax))
        return;
    m_cwdDaemmDicke.m_dW = b;
    m_cwdDaemmDicke.m_nStatus = WS_VORSCHLAG;
    m_Wdw.SetSchichtWert(1, kMaterialDaemmung, b);
}

// ---- Input pages ----

double CSchorn::HalbeFlaecheDurchmesser(double dFlaeche)
{
    // d = √(2·A/π): a round cross-section of half the area A.
    return fnRunden(std::sqrt(2.0 * dFlaeche / kPi), 1000.0);
}

std::unique_ptr<CSchorn> CSchorn::ErstelleArbeitskopie()
{
    if (CBrantelDoc* doc = Dokument()) doc->SetAktSchorn(this);
    auto kopie = std::make_unique<CSchorn>();
    *kopie = *this;

    // The connecting piece below: upstream, upstream of the element upstream, or the continuation.
    CModul* vm = GetZweigModul(MT_VERB, -1, -1);
    if (!vm && m_pZweig) vm = m_pZweig->GetZweigModul(MT_VERB, -1, -1);
    if (!vm) vm = GetVorgaenger(MT_VERB, -1, -1);
    auto* v = dynamic_cast<CRohr*>(vm);
    if (v) {
        kopie->m_dVorschlagDh = v->m_cwdDh.m_dW;
        if (m_nStatus == STATUS_UNGEPRUEFT && kopie->m_cwdDh.m_dW == 0.0) {
            double d = 0.0, a = 0.0, b = 0.0;
            double dS = kopie->m_cwdDhSchacht.m_dW, aS = kopie->m_cwdWeite1Schacht.m_dW,
                   bS = kopie->m_cwdWeite2Schacht.m_dW;
            // The connecting piece's cross-section: the program's guess, marked so, as a piece
            // proposes the heat generator's outlet.
            if (v->GetQuerschnittDaten(d, a, b, 0, dS, aS, bS, 0)) {
                const std::pair<CWDouble*, double> werte[] = {
                    {&kopie->m_cwdDh, d},         {&kopie->m_cwdWeite1, a},        {&kopie->m_cwdWeite2, b},
                    {&kopie->m_cwdDhSchacht, dS}, {&kopie->m_cwdWeite1Schacht, aS}, {&kopie->m_cwdWeite2Schacht, bS}};
                for (const auto& [ziel, wert] : werte) {
                    ziel->m_dW = wert;
                    ziel->m_nStatus = WS_VORSCHLAG;
                }
            }
        }
    }

    // The neighbouring chimney section.
    CModul* sm = GetZweigModul(MT_SCHORN, -1, -1);
    if (!sm) sm = m_pVorgaenger ? GetVorgaenger(MT_SCHORN, -1, -1)
                                : (m_pZweig ? m_pZweig->GetVorgaenger(MT_SCHORN, -1, -1) : nullptr);
    auto* s = dynamic_cast<CSchorn*>(sm);
    if (s && m_nStatus == STATUS_UNGEPRUEFT && !kopie->m_bAufsatz && s->m_nStatus == STATUS_GUELTIG &&
        s->m_nArt == m_nArt) {
        const int belegung = kopie->m_nBelegung, position = kopie->m_nPosition, gruppe = kopie->m_nGruppe,
                  art = kopie->m_nArt, eintritt = kopie->m_bEintritt;
        *kopie = *s;
        kopie->m_nBelegung = belegung;
        kopie->m_nPosition = position;
        kopie->m_nGruppe = gruppe;
        kopie->m_nArt = art;
        kopie->m_bAufsatz = 0;
        kopie->m_bEintritt = eintritt;
        kopie->NachbarAlsVorschlag(*s);
        // A stretch the section holds already (its share of the one below when it was added) is
        // its own, as it was given, typed zones typed: the neighbour's would add height nobody
        // gave. Without one, the neighbour's roof proposal is not this section's: its own follows
        // where it stands.
        if (m_cwdL.m_dW > 0.0)
            for (auto w : StreckenWerte()) kopie.get()->*w = this->*w;
        else
            brn::dach::SchlageDachanteilVor(*kopie);
        if (kopie->m_nBelegung != 0) {
            kopie->m_pUeberStroem.reset();
            kopie->m_bUeberStroem = 0;
        }
    }

    // Breeches piece in the chimney: the branch behind it gets half the area.
    const CAufBauE* a = Layout();
    if (a && a->Hosenstueck.m_sW == 2) {
        const bool nachTeil1 = a->HoseNachTeil1.m_sW != 0;
        double d = -1.0;
        if (m_nBelegung == 2 && !nachTeil1 && s)
            d = HalbeFlaecheDurchmesser(s->m_cwdA.m_dW);
        else if (m_nBelegung == 1 && nachTeil1 && v)
            d = HalbeFlaecheDurchmesser(v->m_cwdA.m_dW);
        if (d >= 0.0) {
            kopie->m_dVorschlagDh = d;
            if (m_nStatus == STATUS_UNGEPRUEFT) {
                kopie->m_cwdDh.m_dW = d;
                kopie->m_cwdDh.m_nStatus = WS_VORSCHLAG;
            }
        }
    }

    kopie->InitEintritt();
    return kopie;
}

std::vector<CSchorn::Seite> CSchorn::GetSeiten(const CSchorn& kopie) const
{
    std::vector<Seite> seiten;
    seiten.push_back({Seite::BAUART, m_nArt != ART_OHNE_SCHACHT ? 484 : 489});
    seiten.push_back({Seite::GEOMETRIE, 506});
    const CAufBauE* a = Layout();
    const bool ueberdruck = a && a->Ueberdruck.m_sW != 0;
    Seite zeta{Seite::ZETA, m_bEintritt ? 445 : 442};
    zeta.nMaske = ueberdruck ? 25 : 26;
    zeta.nTitel = ueberdruck ? IDS_TITEL_ZETA_UEBERDRUCK : IDS_TITEL_ZETA;
    zeta.bEintritt = m_bEintritt;
    zeta.nEintrittArt = kopie.m_cwsEintrittArt.m_sW;
    zeta.dMaxWinkel = GetMaxWinkel();
    seiten.push_back(zeta);
    if (HatLeitungsSeite()) seiten.push_back({Seite::VERBLUFT, 507, 193, IDS_TITEL_VERBLUFT});
    if (HatAbluftVentilSeite()) seiten.push_back({Seite::ABLUFTVENTIL, 400});
    if (m_pUeberStroem) seiten.push_back({Seite::UEBERSTROEM, 1539});
    return seiten;
}

void CSchorn::InsertMaskenItems(CMaskenItem& item)
{
    auto kind = [&item](int nText, int nCode, int nBild) { item.AddKind(brn::LoadString(nText), nCode, nBild); };
    kind(IDS_ITEM_GEOMETRIE, 1, m_nStatus);
    kind(IDS_ITEM_ZETA, 2, m_Zeta.m_nStatus);
    // An item opens the page of its number, so the further items follow the pages' order.
    const std::vector<Seite> seiten = GetSeiten(*this);
    for (std::size_t i = 3; i < seiten.size(); ++i) {
        const int nSeite = static_cast<int>(i);
        switch (seiten[i].art) {
        case Seite::VERBLUFT:
            if (!m_bAufsatz) kind(IDS_ITEM_VERBLUFT, nSeite, m_pVerbLuft ? m_pVerbLuft->m_nStatus : 0);
            break;
        case Seite::ABLUFTVENTIL: kind(IDS_ITEM_ABLUFTVENTIL, nSeite, m_AbluftVentil.m_nStatus); break;
        case Seite::UEBERSTROEM: kind(IDS_ITEM_UEBERSTROEM, nSeite, m_pUeberStroem->m_nStatus); break;
        default: break;
        }
    }
}

void CSchorn::TakeMaskenWerte(const CSchorn& kopie, short nEintrittArt, CMaskenItem& item)
{
    CBrantelDoc* doc = Dokument();
    const bool geaendert = IsChanged(kopie);
    // The members its page stands for: those that hold its input before the take-over. They take
    // what it holds after it even when nothing was typed: the take-over completes the wall and the
    // cross-section, and a member left without that would no longer be one with the group.
    const bool bGruppe = doc && doc->Mehrfachbelegung != 0;
    const std::vector<CISCBase*> gleiche = bGruppe ? doc->GruppeGleiche(*this) : std::vector<CISCBase*>{};
    bool bauart = false, querschnitt = false;
    if (geaendert) {
        if (doc) {
            bauart = doc->IsBauartGeaendert(this, &kopie) != 0;
            querschnitt = doc->IsQuerschnittGeaendert(this, &kopie) != 0;
            doc->SetModifiedFlag(true);
        }
        *this = kopie;
        m_cwsEintrittArt.m_sW = nEintrittArt;
    }

    m_nStatus = STATUS_GUELTIG;
    m_cwsWandArt.m_sW = m_cwsSchichten.m_sW ? WANDART_SCHICHTEN : WANDART_WDW;
    if (m_nArt != ART_OHNE_SCHACHT) {
        const SCHICHT* s = m_Wdw.m_aSchicht;
        m_cwdWandInnenrohr.m_dW = s[0].m_cwdDicke.m_dW;
        m_cwdDaemmDicke.m_dW = s[1].m_cwdDicke.m_dW + s[2].m_cwdDicke.m_dW;
        m_cwdWandSchacht.m_dW = s[4].m_cwdDicke.m_dW;
    }
    fnQuerschnitt(m_cwdDh.m_dW, m_cwdWeite1.m_dW, m_cwdWeite2.m_dW, m_cwdWangendicke.m_dW, m_cwsQForm.m_sW,
                  &m_cwdA.m_dW, &m_cwdU.m_dW, &m_cwdDh.m_dW, &m_cwdUa.m_dW, &m_cwdDha.m_dW);
    if (m_nArt != ART_OHNE_SCHACHT) {
        fnQuerschnitt(m_cwdDhSchacht.m_dW, m_cwdWeite1Schacht.m_dW, m_cwdWeite2Schacht.m_dW, m_cwdWandSchacht.m_dW,
                      m_cwsQFormSchacht.m_sW, &m_cwdASchacht.m_dW, &m_cwdUSchacht.m_dW, &m_cwdDhSchacht.m_dW,
                      &m_cwdUaSchacht.m_dW, &m_cwdDhaSchacht.m_dW);
        SetLuftschicht();
    }
    if (CheckWerte(nullptr, nullptr)) m_nStatus = STATUS_FEHLERHAFT;

    if (m_nStatus != STATUS_FEHLERHAFT && geaendert && doc) {
        const std::size_t n = doc->SchornListe.size();
        if (querschnitt) {
            const bool kopieren =
                brn::ProgramState().m_restriktiv ||
                (n > 1 && brn::Messages().Show(brn::LoadString(IDS_FRAGE_QUERSCHNITT), brn::MB_YESNO,
                                               brn::MB_ICONQUESTION, brn::IDYES) == brn::IDYES);
            if (kopieren) doc->CopyQuerschnittToAlleSchorn(this);
        }
        const CAufBauE& a = doc->Aufbau;
        const bool zweiMitAufsatz = n == 2 && a.Aufsatz.m_sW != 0;
        if (!zweiMitAufsatz && a.Hosenstueck.m_sW != 2 && !a.IsAnordnung(0x200) && n > 1 && bauart &&
            !kopie.m_bAufsatz &&
            brn::Messages().Show(brn::LoadString(IDS_FRAGE_BAUART), brn::MB_YESNO, brn::MB_ICONQUESTION,
                                 brn::IDYES) == brn::IDYES)
            doc->CopyBauartToAlleSchorn(this);
    }

    const CAufBauE* a = Layout();
    const bool leitung = a && (a->IsAnordnung(0x2000) || a->IsAnordnung(0x3000) ||
                               (a->AbsVerb.m_sW == -1 && a->IsAnordnung(0x1000)));
    if (leitung && m_pVerbLuft)
        m_pVerbLuft->CalcQuerschnitt();
    else if (m_nArt == ART_LAS)
        UpdateRingspaltLuft();

    // An edit reaches the members that held the same input (see the heat generator's page).
    if (bGruppe) doc->CopyToAlleSchorn(this, gleiche);

    item.nBild = m_nStatus;
    int vorher = item.nBild;
    const std::vector<Seite> seiten = GetSeiten(*this);
    for (CMaskenItem& k : item.kinder) {
        // The item shows the status of what its page edits.
        const bool bSeite = k.nDaten >= 1 && k.nDaten < static_cast<int>(seiten.size());
        switch (bSeite ? seiten[static_cast<std::size_t>(k.nDaten)].art : Seite::BAUART) {
        case Seite::GEOMETRIE: k.nBild = m_nStatus; break;
        case Seite::ZETA: k.nBild = m_Zeta.m_nStatus; break;
        case Seite::VERBLUFT:
            if (m_nArt == ART_LAS) {
                m_ZetaSchacht.Copy(m_Zeta);
                k.nBild = m_ZetaSchacht.m_nStatus;
            } else {
                k.nBild = m_pVerbLuft ? m_pVerbLuft->m_nStatus : vorher;
            }
            break;
        case Seite::ABLUFTVENTIL: k.nBild = m_AbluftVentil.m_nStatus; break;
        case Seite::UEBERSTROEM: k.nBild = m_pUeberStroem ? m_pUeberStroem->m_nStatus : vorher; break;
        default: k.nBild = vorher; break;
        }
        vorher = k.nBild;
    }
}
