// The connecting piece: its limits and defaults, captions, construction-type filters, the working
// copy of its pages with the take-over from a neighbour, the input check, the listing rows and the
// measures the measures engine applies to it.
#include "elements/sections/CVerb.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/IKatalog.h"
#include "kernel/CRechnen.h"
#include "kernel/Kreiszahl.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "platform/xbase/CXBaseTable.h"

// One set of limits serves all connecting pieces. A dRVor of -1.0 counts as "not read yet";
// InitWerte and CheckWerte test for it and call LeseGrenzen when needed.
CVerb::Grenzen CVerb::s_grenzen;

namespace {

constexpr const char* kSektion = "VERB";
using brn::kPi;

// Control ids whose display unit is remembered, in the order of Grenzen::aEinheit.
constexpr unsigned short kEinheitIds[10] = {1036, 1039, 1196, 1043, 1044, 1051, 1047, 1088, 1198, 1089};
// The decimal number stands first because the text goes through brn::Atoi as a number; the part
// after the # repeats the same value in hexadecimal.
constexpr const char* kEinheitVorgabe = "1280 # 0x0500";

// String ids.
constexpr int IDS_VERBINDUNGSSTUECK = 10106;
constexpr int IDS_VERB_VOR_HOSE = 243;
constexpr int IDS_VERB_NACH_HOSE = 244;
constexpr int IDS_WAAGRECHT_VOR_HOSE = 245;
constexpr int IDS_WAAGRECHT_NACH_HOSE = 246;
constexpr int IDS_VERB_BASIS = 10206;
constexpr int IDS_WAAGRECHT_BASIS = 10207;
constexpr int IDS_BELEGUNG_POSITION = 10208;
constexpr int IDS_ABSCHNITT = 10199;
constexpr int IDS_GEOMETRIE = 10710;
constexpr int IDS_EINZELWIDERSTAENDE = 10648;
constexpr int IDS_VERBRENNUNGSLUFTLEITUNG = 10356;
constexpr int IDS_TITEL_ZETA_VERB = 176;
constexpr int IDS_TITEL_ZETA_WAAGRECHT = 180;
constexpr int IDS_KLAPPE_THERMISCH = 1069;

// Listing labels.
constexpr int IDS_LV = 10200, IDS_HV = 10201, IDS_LW1 = 10191, IDS_DHV = 10202, IDS_LW2 = 10192;
constexpr int IDS_ZETA = 10171, IDS_ALPHA_A = 10668, IDS_TMB = 10664, IDS_TEB = 10665, IDS_TOB = 10666;
constexpr int IDS_TIOB = 10671, IDS_TAEB = 10667, IDS_TU = 10669, IDS_WM = 10329, IDS_RHO = 10670;
constexpr int IDS_PH = 10193, IDS_PR = 10194;

// Arrangement codes with a separate combustion-air line at the connecting piece.
constexpr int kAnordnungLeitungVerb = 0x1000;
// HatLeitungsSeite accepts either code, and Vorbelegt picks the line's picture by asking for the
// first one.
constexpr int kAnordnungLeitungBeide = 0x3000;

constexpr int kLeitungBildVerb = 62;
constexpr int kLeitungBildBeide = 63;

constexpr short kKlappeThermisch = 3;
constexpr int kMaterialDaemmung = 43;       // insulation of the gap in a shaft
constexpr int kMaterialRohr = 3;            // single-wall pipe of the two-layer wall
constexpr int kMaterialDaemmschicht = 36;   // its insulating layer
constexpr double kDickeRohr_m = 0.001;
constexpr double kDickeDaemmschicht_m = 0.03;
constexpr double kSpaltMin_m = 0.015;       // narrowest gap the insulating measure fills
// With a length of 4 m, SetMindestHoehe therefore aims at a height of 2 m.
constexpr double kMindestSteigung = 0.5;    // H / L of the minimum height

// The listing's program-wide row counter.
int g_nListenZeile = -1;

// The default is passed as text, so a missing key runs through the same conversion as a stored
// one.
double IniZahl(const char* key, const char* vorgabe) { return fnAtof(brn::AppIni().GetString(kSektion, key, vorgabe)); }

// A table without the column counts as "no". A filter then turns its rows down instead of reading
// an invalid field index.
bool Logisch(const brn::CXBaseTable& t, const char* feld)
{
    const int i = t.FieldIndex(feld);
    return i >= 0 && t.Bool(i);
}

// The column is read as a floating-point number and rounded to the nearest whole one, so that a
// value stored slightly below an integer does not lose one by truncation. A table without the
// column yields manufacturer 0.
long Hersteller(const brn::CXBaseTable& t)
{
    const int i = t.FieldIndex("HERSTELLER");
    return i >= 0 ? static_cast<long>(std::lround(t.Double(i))) : 0;
}

// A number of a listing row: rounded to the step, formatted, with the program's decimal mark.
std::string ListenZahl(double x, double dFaktor, const char* pszFormat)
{
    // The factor is the reciprocal of the step: 100 keeps hundredths, 10 keeps tenths. The format
    // still prints two places, so 123.46 with factor 10 appears as 123.50.
    return brn::Format(pszFormat, fnRunden(x, dFaktor));
}

// Only the first point is exchanged, and only the first character of the configured mark is used.
// With a comma, "85.30*.**" becomes "85,30*.**". An empty mark or a point leaves the text as it
// is.
std::string MitTrenner(std::string s)
{
    const std::string& trenner = brn::ProgramState().m_decimal;
    if (s.empty() || trenner.empty() || trenner[0] == '.') return s;
    if (const std::size_t p = s.find('.'); p != std::string::npos) s[p] = trenner[0];
    return s;
}

}  // namespace

// ---- Limits and defaults ----

void CVerb::LeseGrenzen()
{
    // Every value has a built-in default, so the piece works without any entry in the section.
    // Reading dRVor also replaces the -1.0 that marks the limits as unread.
    Grenzen& g = s_grenzen;
    g.dLmin = IniZahl("Lmin", ".01");
    g.dLmax = IniZahl("Lmax", "40.0");
    g.dHmin = IniZahl("Hmin", "-40.0");
    g.dHmax = IniZahl("Hmax", "40.0");
    g.dDhmin = IniZahl("Dhmin", "0.05");
    g.dDhmax = IniZahl("Dhmax", "2.0");
    g.dWdwmax = IniZahl("Wdwmax", "10.0");
    g.dWamin = IniZahl("Wamin", "0.0001");
    g.dWamax = IniZahl("Wamax", "1.0");
    g.dRmin = IniZahl("Rmin", "0.0005");
    g.dRmax = IniZahl("Rmax", "0.005");
    g.dRVor = IniZahl("R_VOR", "0.001");
    for (int i = 0; i < 10; ++i) {
        // The key is the control id as four hexadecimal digits: id 1036 is looked up as "0x040C".
        const int n = brn::Atoi(brn::AppIni().GetString(kSektion, brn::Format("0x%04X", kEinheitIds[i]), kEinheitVorgabe));
        // The unit is kept in 16 bits. A number outside 0 to 0xFFFF is stored as 0 rather than cut
        // down to some other unit.
        g.aEinheit[i] = n < 0 || n > 0xFFFF ? 0 : static_cast<unsigned short>(n);
    }
}

// The document has to be set before InitWerte, which asks it for multiple occupancy to choose the
// lower limit of H.
CVerb::CVerb(CDocWertQuelle* pDokument)
{
    m_bVerb = 1;
    m_csName = "CVerb";
    SetDokument(pDokument);
    InitWerte();
}

// The delegated constructor first builds a fully initialised piece on the same document; the
// assignment then brings over the other piece's content.
CVerb::CVerb(const CVerb& other) : CVerb(other.GetDokument())
{
    *this = other;
}

CVerb& CVerb::operator=(const CVerb& other)
{
    // The base class copies its own part, and here only the diameter proposal is added. A further
    // data member of CVerb needs its own line, since the copy constructor and the working copy in
    // Vorbelegt both depend on this operator.
    CRohr::operator=(other);
    m_dVorschlagDh = other.m_dVorschlagDh;
    return *this;
}

void CVerb::InitWerte()
{
    if (s_grenzen.dRVor == -1.0) LeseGrenzen();
    const Grenzen& g = s_grenzen;
    // Finds the remembered unit by control id. An id that is not in kEinheitIds gets metres.
    auto mem = [&g](unsigned short nId) -> unsigned short {
        for (int i = 0; i < 10; ++i)
            if (kEinheitIds[i] == nId) return g.aEinheit[i];
        return EH_M;
    };

    m_cwdRauhigkeit.m_dW = g.dRVor;
    m_dVorschlagDh = 0.0;
    // The manufacturers and the cross-section forms start from the program's settings, with 0
    // where nothing is stored.
    m_nHersteller = brn::AppIni().GetInt("Global", "HerstellerSysV", 0);
    m_nHerstellerSchacht = brn::AppIni().GetInt("Global", "HerstellerSysV_S", 0);
    m_cwsQForm.m_sW = static_cast<short>(brn::AppIni().GetInt(kSektion, "QFORM", 0));
    m_cwsQFormSchacht.m_sW = static_cast<short>(brn::AppIni().GetInt(kSektion, "QFORM_S", 0));

    // H may fall in single occupancy; in multiple occupancy it may not.
    const bool bMehrfach = IsMehrfachDokument();
    const double dHmin = bMehrfach ? 0.0 : g.dHmin;

    // One row holds the arguments of CWerte::Init for one field. The loop below passes them on in
    // this order and inserts a constant 0 after the id.
    struct D {
        CWerte* w;
        unsigned short id, prompt, tasten, art, einheit, basis, label;
        short status;
        unsigned short bereich;
        double min, max;
        int flag;
    };
    const unsigned short M = EH_M, P = EH_PROZENT, R = EH_M2K_W;
    // Some fields share a control id, such as 1039 for the diameter and the first width. The unit
    // is looked up separately from the id: H takes the one remembered for L under 1036, so both
    // lengths start in the same unit.
    const D d[] = {
        {&m_cwdL, 1036, 58, 12, 8, mem(1036), M, 1192, 0, 59, g.dLmin, g.dLmax, 0},
        {&m_cwdH, 1037, 61, 12, 4, mem(1036), M, 1191, 0, 60, dHmin, g.dHmax, 0},
        {&m_cwsQForm, 1073, 57, 10, 4, 0, 0, 0, 0, 0, 0.0, 0.0, 0},
        {&m_cwdDh, 1039, 275, 45, 4, mem(1039), M, 1189, 0, 63, g.dDhmin, g.dDhmax, 0},
        {&m_cwdWeite2, 1186, 62, 12, 4, mem(1039), M, 1189, 0, 64, g.dDhmin, g.dDhmax, 0},
        {&m_cwdWeite1, 1039, 221, 44, 4, mem(1039), M, 1189, 0, 65, g.dDhmin, g.dDhmax, 0},
        {&m_cwsWandArt, 1075, 143, 11, 4, 0, 0, 0, 2, 0, 0.0, 0.0, 0},
        {&m_cwdWdw, 1061, 40, 8, 8, R, R, 0, 3, 67, 0.0, g.dWdwmax, 0},
        {&m_cwdWangendicke, 1196, 68, 13, 8, mem(1196), M, 1197, 0, 69, g.dWamin, g.dWamax, 0},
        {&m_cwdWandInnenrohr, 1088, 68, 13, 8, mem(1088), M, 1103, 0, 69, g.dWamin, g.dWamax, 0},
        {&m_cwdDaemmDicke, 1089, 68, 13, 8, mem(1089), M, 1229, 2, 69, g.dWamin, g.dWamax, 0},
        {&m_cwdAnteilKalt, 1043, 77, 24, 8, P, P, 1194, 0, 70, 0.0, 100.0, 1},
        {&m_cwdAnteilFrei, 1045, 77, 24, 8, P, P, 1193, 0, IDS_BEREICH_ANTEIL_FREI, 0.0, 100.0, 1},
        {&m_cwdAnteilWarm, 4712, 77, 25, 8, P, P, 1647, 0, IDS_BEREICH_ANTEIL_WARM, 0.0, 100.0, 1},
        {&m_cwdAnteilRaum, 1716, 40, 8, 8, P, P, 1717, 0, 0, 0.0, 0.0, 0},
        {&m_cwdLaengeKalt, 1043, 78, 28, 8, mem(1043), M, 1194, 0, 72, 0.0, 40.0, 1},
        {&m_cwdLaengeFrei, 1045, 78, 28, 8, mem(1043), M, 1193, 0, IDS_BEREICH_LAENGE_FREI, 0.0, 40.0, 1},
        {&m_cwdLaengeWarm, 4712, 78, 29, 8, mem(1043), M, 1647, 0, IDS_BEREICH_LAENGE_WARM, 0.0, 40.0, 1},
        {&m_cwdLaengeRaum, 1716, 40, 8, 8, mem(1043), M, 1717, 0, 0, 0.0, 0.0, 0},
        {&m_cwdRauhigkeit, 1044, 99, 45, 8, mem(1044), M, 1191, 0, 76, g.dRmin, g.dRmax, 0},
        {&m_cwdRauhigkeitAussen, 1159, 99, 45, 8, mem(1044), M, 1202, 0, 76, g.dRmin, g.dRmax, 0},
        {&m_cwdLaengeUeberSchacht, 1047, 74, 12, 8, mem(1047), M, 1203, 0, 130, 0.0, 40.0, 0},
        {&m_cwdSummeZeta, 1059, 40, 8, 8, 0, 0, 0, 3, 0, -10.0, 10.0, 0},
        {&m_cwdWdwSchacht, 1218, 40, 8, 8, R, R, 0, 0, 67, 0.0, g.dWdwmax, 0},
        {&m_cwsWandArtSchacht, 1217, 143, 11, 4, 0, 0, 0, 2, 0, 0.0, 0.0, 0},
        {&m_cwsQFormSchacht, 1074, 57, 10, 4, 0, 0, 0, 0, 0, 0.0, 0.0, 0},
        {&m_cwdDhSchacht, 1051, 221, 44, 4, mem(1051), M, 1184, 0, 63, g.dDhmin, g.dDhmax, 0},
        {&m_cwdWeite1Schacht, 1051, 221, 44, 4, mem(1051), M, 1184, 0, 65, g.dDhmin, g.dDhmax, 0},
        {&m_cwdWeite2Schacht, 1046, 62, 12, 4, mem(1051), M, 1253, 0, 64, g.dDhmin, g.dDhmax, 0},
        {&m_cwdRauhigkeitSchacht, 1058, 99, 45, 8, mem(1044), M, 1192, 0, 76, g.dRmin, g.dRmax, 0},
        {&m_cwdWandSchacht, 1198, 68, 13, 8, mem(1198), M, 1199, 0, 69, g.dWamin, g.dWamax, 0},
        {&m_cwdSummeZetaSchacht, 1060, 40, 8, 8, 0, 0, 0, 3, 0, -10.0, 10.0, 0},
        {&m_cwdEintrittWinkel, 1048, 40, 8, 8, 0, 0, 0, 0, 91, 0.0, 0.0, 0},
        {&m_cwsEintrittArt, 1158, 40, 8, EA_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0, 0},
    };
    for (const D& x : d)
        x.w->Init(x.id, 0, x.prompt, x.tasten, x.art, x.einheit, x.basis, x.label, x.status, x.bereich, x.min, x.max,
                  x.flag);
    // The roughness stays a proposal.
    m_cwdRauhigkeit.m_nStatus = WS_VORSCHLAG;
}

// The document is reached through the value interface, not through a cast of the source. The
// result is null without a source, so callers have to test it.
CBrantelDoc* CVerb::Dokument() const
{
    CDocWertQuelle* doc = GetDokument();
    return doc ? doc->GetWert(DwDokument).Zeiger<CBrantelDoc>() : nullptr;
}

// A piece without a document is treated as single occupancy.
bool CVerb::IsMehrfachDokument() const
{
    CDocWertQuelle* doc = GetDokument();
    return doc && doc->GetWert(DwMehrfachbelegung).Int() != 0;
}

// ---- Captions ----

std::string CVerb::GetText()
{
    std::string s = brn::LoadString(IDS_VERBINDUNGSSTUECK);
    // In multiple occupancy the caption carries occupancy and position, for example "(2.1)". In
    // single occupancy the position is added only when the document lists more than one connecting
    // piece.
    if (IsMehrfachDokument()) {
        s += brn::Format(" (%d.%d)", m_nBelegung, m_nPosition);
    } else if (const CBrantelDoc* doc = Dokument(); doc && doc->VerbListe.size() > 1) {
        s += brn::Format(" (%d)", m_nPosition);
    }
    return s;
}

std::string CVerb::GetBezeichnung()
{
    // With the breeches piece, positions 1 and 2 have captions of their own for before and behind
    // it. Other positions, and a string that comes back empty, fall through to the general
    // caption.
    if (Hosenstueck() == 1) {
        std::string s;
        if (m_nPosition == 1)
            s = brn::LoadString(IsUeberdruck() ? IDS_WAAGRECHT_VOR_HOSE : IDS_VERB_VOR_HOSE);
        else if (m_nPosition == 2)
            s = brn::LoadString(IsUeberdruck() ? IDS_WAAGRECHT_NACH_HOSE : IDS_VERB_NACH_HOSE);
        if (!s.empty()) return s;
    }
    const std::string basis = brn::LoadString(IsUeberdruck() ? IDS_WAAGRECHT_BASIS : IDS_VERB_BASIS);
    // Multiple occupancy is tested before the division into sections, so its caption names
    // occupancy and position even when AbsVerb is set as well.
    if (IsMehrfachDokument()) return brn::FormatString(IDS_BELEGUNG_POSITION, basis.c_str(), m_nBelegung, m_nPosition);
    if (m_pAufbau && m_pAufbau->AbsVerb.m_sW != 0) return brn::FormatString(IDS_ABSCHNITT, basis.c_str(), m_nPosition);
    return basis;
}

// ---- Construction types ----

BauartFilter CVerb::GetBauartFilter(int bSchacht, long nHersteller, long nHersteller2)
{
    // Shaft type, pressure and moisture are read once, when the filter is made. A filter obtained
    // earlier does not follow a later change of the piece and has to be requested again.
    const int nArt = m_nArt;
    const bool bPositiv = IsUeberdruck(), bNass = IsFeucht();
    std::function<bool(const brn::CXBaseTable&)> art;
    if (bSchacht) {
        if (nArt == ART_LAS)
            art = [](const brn::CXBaseTable& t) {
                // For the shaft of an ART_LAS piece, a row marked LAS_HL is accepted as well as
                // one marked SCHACHT. For other shafts only SCHACHT counts.
                return Logisch(t, "VERB") && (Logisch(t, "SCHACHT") || Logisch(t, "LAS_HL"));
            };
        else
            art = [](const brn::CXBaseTable& t) { return Logisch(t, "VERB") && Logisch(t, "SCHACHT"); };
    } else if (bPositiv) {
        if (nArt == ART_LAS)
            art = [](const brn::CXBaseTable& t) {
                // With overpressure, the inner pipe of an ART_LAS piece must not come from a
                // LAS_HL row, which the shaft filter above does accept.
                return Logisch(t, "VERB") && Logisch(t, "PUE") && !Logisch(t, "LAS_HL");
            };
        else
            art = [](const brn::CXBaseTable& t) { return Logisch(t, "VERB") && Logisch(t, "PUE"); };
    } else if (!bNass) {
        art = [](const brn::CXBaseTable& t) { return Logisch(t, "VERB"); };
    } else {
        // For wet operation a row marked PUE is good enough too, so overpressure types stay
        // selectable here.
        art = [](const brn::CXBaseTable& t) { return Logisch(t, "VERB") && (Logisch(t, "FU") || Logisch(t, "PUE")); };
    }
    // Everything is captured by value, so the returned filter does not refer back to this object
    // and can be kept after the call.
    return [art, nHersteller, nHersteller2](const brn::CXBaseTable& t) {
        const long h = Hersteller(t);
        // A second manufacturer of -1 means there is none. With 5 and -1 only rows of manufacturer
        // 5 pass; with 5 and 0, those of manufacturer 0 pass too.
        const bool bHersteller = h == nHersteller || (nHersteller2 != -1 && h == nHersteller2);
        return bHersteller && art(t);
    };
}

bool CVerb::IsBauartZulaessig()
{
    // The flags are read from the fields the table holds at this moment, so the row in question
    // has to be loaded before the call. Without an open table no type is admissible.
    CBauartTab* b = Datenbank().m_pBAUART.get();
    if (!b || !b->IsOpen()) return false;
    if (!b->m_VERB.GetBool()) return false;
    // The same order of cases as in GetBauartFilter: overpressure is decided first and demands
    // PUE, even if the piece is also wet.
    if (IsUeberdruck()) return b->m_PUE.GetBool();
    if (IsFeucht()) return b->m_FU.GetBool() || b->m_PUE.GetBool();
    return true;
}

bool CVerb::IsBauartLasZulaessig()
{
    // The restriction concerns only pieces without a shaft. There a LAS_HL row passes only if it
    // is marked LAS_NHL as well. Unlike IsBauartZulaessig, a missing or closed table raises no
    // objection.
    if (m_nArt != ART_OHNE_SCHACHT) return true;
    CBauartTab* b = Datenbank().m_pBAUART.get();
    if (!b || !b->IsOpen()) return true;
    return !b->m_LAS_HL.GetBool() || b->m_LAS_NHL.GetBool();
}

// ---- Pages ----

CVerb* CVerb::FindeNachbar()
{
    // A connecting piece found through the own branch takes precedence; the search by occupancy
    // and position is used only when there is none.
    if (CModul* v = GetZweigModul(MT_VERB, -1, -1)) return dynamic_cast<CVerb*>(v);
    if (m_pAufbau && m_pAufbau->IsMehrfachbelegung()) {
        // The first position looks to the occupancy before it, later ones stay in their own.
        // Occupancy 3, position 1 looks for 2.1, and occupancy 3, position 2 looks for 3.1.
        // Occupancy 1, position 1 arrives at occupancy 0 and has no neighbour.
        const int b = m_nPosition < 2 ? m_nBelegung - 1 : m_nBelegung;
        if (b == 0) return nullptr;
        const int p = m_nPosition >= 3 ? m_nPosition - 2 : 1;
        CBrantelDoc* doc = Dokument();
        CModul* root = doc ? doc->RootModul : nullptr;
        return root ? dynamic_cast<CVerb*>(root->FindModul(MT_VERB, b, p)) : nullptr;
    }
    if (m_pZweig) return dynamic_cast<CVerb*>(m_pZweig->GetZweigModul(MT_VERB, -1, -1));
    return nullptr;
}

std::unique_ptr<CVerb> CVerb::ErstelleArbeitskopie()
{
    // The document is told about this piece, not about the copy, because the copy is only a draft
    // until TakeMaskenWerte assigns it back.
    if (CBrantelDoc* doc = Dokument()) doc->SetAktVerb(this);
    return Vorbelegt();
}

std::unique_ptr<CVerb> CVerb::Vorbelegt(bool* pbNachbar)
{
    // All proposals go into the copy; the piece itself keeps its values, so dropping the copy
    // discards them.
    auto kopie = std::make_unique<CVerb>(*this);
    if (pbNachbar) *pbNachbar = false;
    // Only a piece that has not been checked yet has its fields filled. For one already edited,
    // just the stored diameter proposal is renewed and the planner's values stay.
    const bool bNeu = m_nStatus == STATUS_UNGEPRUEFT;
    const auto vorschlag = [](CWDouble& w, double d) {
        w.m_dW = d;
        w.m_nStatus = WS_VORSCHLAG;
    };

    // The heat generator's outlet.
    CWaerme* w = dynamic_cast<CWaerme*>(GetZweigModul(MT_WAERME, -1, -1));
    if (w) {
        // The outlet's dimensions are taken only from a generator whose input is valid, and only
        // if GetQuerschnittDaten reports success.
        if (bNeu && w->GetStatus() == STATUS_GUELTIG) {
            double w1 = 0.0, w2 = 0.0, dhS = 0.0, w1S = 0.0, w2S = 0.0, dh = 0.0;
            if (w->GetQuerschnittDaten(&dh, &w1, &w2, 0, &dhS, &w1S, &w2S, 0)) {
                vorschlag(kopie->m_cwdDh, dh);
                vorschlag(kopie->m_cwdWeite1, w1);
                vorschlag(kopie->m_cwdWeite2, w2);
                vorschlag(kopie->m_cwdDhSchacht, dhS);
                vorschlag(kopie->m_cwdWeite1Schacht, w1S);
                vorschlag(kopie->m_cwdWeite2Schacht, w2S);
            }
        }
        // This is the first of several candidates for the diameter proposal. A neighbour and the
        // calculation for multiple occupancy further down overwrite it, so the order of these
        // blocks decides which one wins.
        kopie->m_dVorschlagDh = w->Dhw.m_dW;
    }

    // A new piece after a valid neighbour of the same kind starts as its copy.
    CVerb* v = FindeNachbar();
    const bool bHoseNach = Hosenstueck() == 1 && m_nPosition == 2;
    if (v && v->m_nStatus == STATUS_GUELTIG && bNeu && v->m_nArt == m_nArt) {
        // The values that say which piece this is are set aside before the neighbour is assigned
        // over the copy, and put back afterwards. Without that the copy could pass for the
        // neighbour.
        const int nBelegung = kopie->m_nBelegung, nPosition = kopie->m_nPosition, nGruppe = kopie->m_nGruppe;
        const int nArt = kopie->m_nArt, bEintritt = kopie->m_bEintritt;
        *kopie = *v;
        if (pbNachbar) *pbNachbar = true;
        kopie->m_nBelegung = nBelegung;
        kopie->m_nPosition = nPosition;
        kopie->m_nGruppe = nGruppe;
        kopie->m_nArt = nArt;
        kopie->m_bEintritt = bEintritt;
        kopie->NachbarAlsVorschlag(*v);
        if (bHoseNach) {
            // Behind the breeches piece no length is guessed: the planner gives it.
            kopie->m_Zeta = CZeta();
            for (CWDouble* z : {&kopie->m_cwdL, &kopie->m_cwdH}) {
                z->m_dW = 0.0;
                z->m_nStatus = WS_EINGABE;
            }
        }
    }

    // The diameter proposal.
    if (bHoseNach && v) {
        // Half the area of the piece before the breeches piece, as a round cross-section.
        const double d = fnRunden(std::sqrt(2.0 * v->m_cwdA.m_dW / kPi), 1000.0);
        // Half the area A equals pi * d² / 4, hence d = sqrt(2A / pi). A round piece of 0.200 m
        // before the breeches piece has about 0.0314 m², which gives 0.141 m after rounding to
        // millimetres.
        kopie->m_dVorschlagDh = d;
        if (bNeu) vorschlag(kopie->m_cwdDh, d);
    } else if (v) {
        kopie->m_dVorschlagDh = v->m_cwdDh.m_dW;
    }
    // Occupancies count from 1 and the lists from 0. Both list sizes are checked before 1 is
    // subtracted, so an occupancy of 0 or one beyond either list skips the calculation.
    if (m_pAufbau && m_pAufbau->IsMehrfachbelegung() && kopie->m_cwsQForm.m_sW == QUERSCHNITT_RUND &&
        m_nBelegung >= 1 && static_cast<std::size_t>(m_nBelegung) <= m_pAufbau->AnzFst.size() &&
        static_cast<std::size_t>(m_nBelegung) <= m_pAufbau->VerbArt.size()) {
        const std::size_t b = static_cast<std::size_t>(m_nBelegung) - 1;
        if (m_pAufbau->AnzFst[b].m_sW > 1 && m_pAufbau->VerbArt[b].m_sW == 0) {
            double d = 0.0;
            CalcVorschlagDurchmesser(d);
            // A result of 0 means no diameter was calculated; the generator's own diameter then
            // takes its place, if there is a generator.
            if (d == 0.0 && w) {
                d = w->Dhw.m_dW;
            } else {
                // The widths go in as local copies, the second before the first, so that only the
                // diameter is taken from the search. The copy's own widths are not handed over for
                // writing.
                double a = kopie->m_cwdWeite1.m_dW, bb = kopie->m_cwdWeite2.m_dW;
                kopie->GetNextQuerschnitt(1, kopie->m_cwsQForm.m_sW, d, bb, a, false);
                kopie->GetNextQuerschnitt(0, kopie->m_cwsQForm.m_sW, d, bb, a, false);
            }
            kopie->m_dVorschlagDh = d;
            if (bNeu) vorschlag(kopie->m_cwdDh, d);
        }
    }
    // The line's page shows the picture of a line at the connecting piece.
    if (HatLeitungsSeite() && kopie->m_pVerbLuft)
        kopie->m_pVerbLuft->BildNr = m_pAufbau->IsAnordnung(kAnordnungLeitungVerb) ? kLeitungBildVerb : kLeitungBildBeide;
    return kopie;
}

bool CVerb::HatLeitungsSeite() const
{
    // A true result also guarantees that m_pAufbau is set. Vorbelegt relies on this when it uses
    // the pointer without a test of its own.
    return m_pAufbau &&
           (m_pAufbau->IsAnordnung(kAnordnungLeitungVerb) || m_pAufbau->IsAnordnung(kAnordnungLeitungBeide));
}

CVerb::ZetaSeite CVerb::GetZetaSeite()
{
    ZetaSeite s;
    CWaerme* w = dynamic_cast<CWaerme*>(GetZweigModul(MT_WAERME, -1, -1));
    if (w) s.dWrzZeta = w->ZetaUebergang.m_dW;
    const CBrantelDoc* doc = Dokument();
    // The damper is offered only with start index 0, in multiple occupancy and with a heat
    // generator in the branch.
    s.bKlappe = doc && doc->StartIndex == 0 && w && m_pAufbau && m_pAufbau->IsMehrfachbelegung();
    // An AbsVerb of -1 suppresses the entry whatever the piece itself says. The template number
    // below depends on this result, so it has to be chosen afterwards.
    s.bEintritt = m_pAufbau && m_pAufbau->AbsVerb.m_sW == -1 ? 0 : m_bEintritt;
    s.nEintrittArt = m_cwsEintrittArt.m_sW;
    s.nMaske = 9;
    s.nTitel = IsUeberdruck() ? IDS_TITEL_ZETA_WAAGRECHT : IDS_TITEL_ZETA_VERB;
    s.nVorlage = s.bEintritt ? 445 : 442;
    return s;
}

void CVerb::InsertMaskenItems(CMaskenItem& item)
{
    // Each entry carries a status as its picture number. The item codes given here are the ones by
    // which TakeMaskenWerte finds the entries again to refresh those pictures.
    auto kind = [&item](int nText, int nDaten, int nBild) { item.AddKind(brn::LoadString(nText), nDaten, nBild); };
    kind(IDS_GEOMETRIE, ITEM_GEOMETRIE, m_nStatus);
    kind(IDS_EINZELWIDERSTAENDE, ITEM_ZETA, m_Zeta.m_nStatus);
    if (HatLeitungsSeite()) kind(IDS_VERBRENNUNGSLUFTLEITUNG, ITEM_LEITUNG, m_pVerbLuft ? m_pVerbLuft->m_nStatus : 0);
}

void CVerb::TakeMaskenWerte(const CVerb& kopie, CMaskenItem& item)
{
    CBrantelDoc* doc = Dokument();
    // The comparison has to come before the assignment below; afterwards both pieces would be
    // equal and the document would not be marked as modified.
    const bool bGeaendert = IsChanged(kopie);
    if (bGeaendert && doc) doc->SetModifiedFlag(true);
    // The members its page stands for: those that hold its input before the take-over. They take
    // what it holds after it even when nothing was typed: the take-over completes the wall and the
    // cross-section, and a member left without that would no longer be one with the group.
    const bool bGruppe = doc && doc->Mehrfachbelegung != 0;
    // The group is collected while this piece still holds its old input, because the members are
    // found by comparison with it. After the assignment the old input is gone.
    const std::vector<CISCBase*> gleiche = bGruppe ? doc->GruppeGleiche(*this) : std::vector<CISCBase*>{};
    *this = kopie;

    // The piece counts as valid for now; the check further down lowers the status if it finds an
    // error.
    m_nStatus = STATUS_GUELTIG;
    m_cwsWandArt.m_sW = m_cwsSchichten.m_sW ? WANDART_SCHICHTEN : WANDART_WDW;
    if (m_nArt != ART_OHNE_SCHACHT) {
        // With a shaft, single thicknesses are derived from the wall's layers: layer 0 is the
        // inner pipe, layers 1 and 2 together the insulation, layer 4 the shaft wall. Insulating
        // layers of 0.02 m and 0.03 m give 0.05 m.
        m_cwdWandInnenrohr.m_dW = m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW;
        m_cwdDaemmDicke.m_dW = m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW + m_Wdw.m_aSchicht[2].m_cwdDicke.m_dW;
        m_cwdWandSchacht.m_dW = m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW;
    }
    // The diameter is both input and result: it goes in by value and is written back through the
    // pointer, together with area, circumference and the outer measures.
    fnQuerschnitt(m_cwdDh.m_dW, m_cwdWeite1.m_dW, m_cwdWeite2.m_dW, m_cwdWangendicke.m_dW, m_cwsQForm.m_sW,
                  &m_cwdA.m_dW, &m_cwdU.m_dW, &m_cwdDh.m_dW, &m_cwdUa.m_dW, &m_cwdDha.m_dW);
    if (m_nArt != ART_OHNE_SCHACHT) {
        fnQuerschnittInnen(m_cwdDhSchacht.m_dW, m_cwdWeite1Schacht.m_dW, m_cwdWeite2Schacht.m_dW,
                           m_cwsQFormSchacht.m_sW, &m_cwdASchacht.m_dW, &m_cwdUSchacht.m_dW, &m_cwdDhSchacht.m_dW);
        SetLuftschicht();
    }
    // No texts or ids are wanted here, only the verdict, so both pointers are null. The check also
    // sets the limits of H and merges the room zone, so it is part of the take-over.
    if (CheckWerte(nullptr, nullptr) != 0) m_nStatus = STATUS_FEHLERHAFT;

    if (HatLeitungsSeite()) {
        if (CVerbLuft* l = m_pVerbLuft.get())
            fnQuerschnittInnen(l->Durchmesser.m_dW, l->Weite1.m_dW, l->Weite2.m_dW, l->Form.m_sW, &l->Flaeche.m_dW,
                               &l->Umfang.m_dW, &l->Durchmesser.m_dW);
    } else if (m_nArt == ART_LAS) {
        UpdateRingspaltLuft();
    }

    // An edit reaches the members that held the same input (see the heat generator's page).
    if (bGruppe) doc->CopyToAlleVerb(this, gleiche);

    item.nBild = m_nStatus;
    int nVorher = STATUS_FEHLERHAFT;
    // The entries are refreshed in their order, because one without a status of its own shows that
    // of the entry before it.
    for (CMaskenItem& k : item.kinder) {
        switch (k.nDaten) {
        case ITEM_GEOMETRIE: k.nBild = m_nStatus; break;
        case ITEM_ZETA: k.nBild = m_Zeta.m_nStatus; break;
        case ITEM_LEITUNG:
            if (m_nArt == ART_LAS) {
                // For an ART_LAS piece the resistances of the flue also apply to the shaft. They
                // are copied while this entry is refreshed, and its picture shows the copy's
                // status.
                m_ZetaSchacht.Copy(m_Zeta);
                k.nBild = m_ZetaSchacht.m_nStatus;
            } else {
                k.nBild = m_pVerbLuft ? m_pVerbLuft->m_nStatus : nVorher;
            }
            break;
        default: k.nBild = nVorher; break;
        }
        nVorher = k.nBild;
    }
}

// ---- Value interface ----

void CVerb::SetVorschlag(CWerte* pWert)
{
    // The diameter's proposal is the one Vorbelegt stored; until then it is 0. Every other field
    // is left to the base class.
    if (pWert == &m_cwdDh) {
        m_cwdDh.m_dW = m_dVorschlagDh;
        return;
    }
    CRohr::SetVorschlag(pWert);
}

int CVerb::WertGeaendert(CWerte* pWert)
{
    if (pWert != &m_cwdL) return CRohr::WertGeaendert(pWert);

    const double L = m_cwdL.m_dW;
    // A piece cannot rise or fall by more than its length, so a length of 3 m limits H to -3 to 3
    // m. In multiple occupancy the lower limit of 0 from InitWerte stays.
    if (!IsMehrfachDokument()) m_cwdH.m_dMin = -L;
    m_cwdH.m_dMax = L;
    m_dHoehe = L;
    // The zones are held either as lengths or as shares. In the first case lengths that were not
    // typed are proposed anew; in the second they are derived from the shares, so 25 % of 4 m
    // becomes 1 m.
    if (m_bMantelLaenge) {
        for (CWDouble* z : {&m_cwdLaengeKalt, &m_cwdLaengeFrei, &m_cwdLaengeWarm})
            if (z->m_nStatus != WS_EINGABE) SetVorschlag(z);
    } else {
        const std::pair<CWDouble*, CWDouble*> zonen[] = {{&m_cwdAnteilKalt, &m_cwdLaengeKalt},
                                                         {&m_cwdAnteilFrei, &m_cwdLaengeFrei},
                                                         {&m_cwdAnteilWarm, &m_cwdLaengeWarm}};
        for (const auto& [anteil, laenge] : zonen)
            if (anteil->m_nStatus != WS_EINGABE) laenge->m_dW = anteil->m_dW * L / 100.0;
    }
    // The distribution runs last, when the lengths already match the new total.
    VerteileZonen();
    return 1;
}

int CVerb::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    std::string meldung;
    int fehler = 0;
    // Each check adds its message and ids and the run continues, so the planner gets all
    // complaints at once instead of only the first.
    auto pruefe = [&](CWerte& w) { meldung += w.CheckWert(pFehlerIds, &fehler); };
    // Oval cross-sections are checked by both widths as rectangles are: a width of 0 must not pass.
    auto abmessungen = [&](short nForm, CWDouble& dh, CWDouble& w1, CWDouble& w2) {
        switch (nForm) {
        case QUERSCHNITT_RUND:
        case QUERSCHNITT_QUADRAT: pruefe(dh); break;
        case QUERSCHNITT_RECHTECK:
        case QUERSCHNITT_OVAL:
            pruefe(w1);
            pruefe(w2);
            break;
        default: break;
        }
    };
    // Takes in the result of a part that returns its own code and text. It can only raise the
    // error mark, so a clean part does not erase an earlier error.
    auto teil = [&](int nFehler, const std::string& m) {
        meldung += m;
        if (nFehler) fehler = 1;
    };

    if (m_nArt != ART_OHNE_SCHACHT) {
        abmessungen(m_cwsQFormSchacht.m_sW, m_cwdDhSchacht, m_cwdWeite1Schacht, m_cwdWeite2Schacht);
        // The roughness check needs the default value, so the limits are read here too if that has
        // not happened yet.
        if (s_grenzen.dRVor == -1.0) LeseGrenzen();
        CheckRauhigkeitSchacht(s_grenzen.dRVor, meldung, pFehlerIds, fehler);
        std::string m;
        int f = 0;
        CheckInnenrohr(&m, pFehlerIds, &f);
        teil(f, m);
    }

    const double L = m_cwdL.m_dW;
    pruefe(m_cwdL);
    // The limits of H are set again from the present length before H is checked, since values
    // assigned as a whole do not pass through WertGeaendert. With L = 3 m, H may be -3 to 3 m, or
    // 0 to 3 m in multiple occupancy.
    m_cwdH.m_dMax = L;
    m_cwdH.m_dMin = IsMehrfachDokument() ? 0.0 : -L;
    pruefe(m_cwdH);

    abmessungen(m_cwsQForm.m_sW, m_cwdDh, m_cwdWeite1, m_cwdWeite2);

    // This changes the zones, so it has to precede their check; otherwise the state before the
    // merge would be judged.
    MergeRaumZone();

    CheckZonen(false, meldung, pFehlerIds, fehler);

    pruefe(m_cwdRauhigkeit);
    pruefe(m_cwdEintrittWinkel);
    // Layer 4 is the shaft wall. It is switched on before the wall is checked, so that a piece
    // with a shaft is judged with that layer active.
    if (m_nArt != ART_OHNE_SCHACHT) m_Wdw.m_aSchicht[4].m_bAktiv = 1;
    {
        std::string m;
        const int f = m_Wdw.CheckWerte(&m, pFehlerIds);
        teil(f, m);
    }
    CheckWandAufbau(meldung, pFehlerIds, fehler);
    {
        std::string m;
        const int f = m_Zeta.CheckWerte(&m, pFehlerIds);
        teil(f, m);
    }
    if (m_nArt == ART_LAS) {
        std::string m;
        const int f = m_ZetaSchacht.CheckWerte(&m, pFehlerIds);
        teil(f, m);
    }
    if (HatLeitungsSeite() && m_pVerbLuft) {
        std::string m;
        const int f = m_pVerbLuft->CheckWerte(&m, pFehlerIds);
        teil(f, m);
    }
    // Both result pointers may be null, as in TakeMaskenWerte; the return value alone then tells
    // whether there was an error.
    if (pstrFehler) *pstrFehler = meldung;
    return fehler ? 1 : 0;
}

bool CVerb::GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit,
                         int nFall, int nFlag)
{
    strBezeichnung.clear();
    strWert.clear();
    strEinheit.clear();
    // Each call delivers the next row. A context of 0 starts again at row 0 and is set to 1; false
    // ends the listing. The counter is shared by the whole program, so the listing of one piece
    // has to be finished before another begins.
    if (pnKontext && *pnKontext == 0) {
        g_nListenZeile = -1;
        *pnKontext = 1;
    }
    const int nZeile = ++g_nListenZeile;
    if (nZeile > 16) return false;
    // In multiple occupancy the listing ends after "Alpha(a)".
    if (nZeile > 6 && IsMehrfachDokument()) return false;

    // Picks the result of the requested case. A negative or too large number, or an empty slot,
    // gives null.
    auto satz = [nFall](const CRechnenListe& a) -> const CRechnen* {
        return nFall >= 0 && static_cast<std::size_t>(nFall) < a.size() ? a[static_cast<std::size_t>(nFall)].get()
                                                                        : nullptr;
    };
    const CRechnen* druck = satz(m_aRechnenDruck);
    const CRechnen* temp = satz(m_aRechnenTemp);
    // True with empty texts means "a row without content". The row still counts, so pieces without
    // results keep the same number of rows as the others.
    if (m_nStatus != STATUS_GUELTIG || !druck) return true;
    if (nZeile >= 5 && !temp) return true;

    auto zeile = [&](int nText, std::string wert, std::string einheit) {
        strBezeichnung = nText ? brn::LoadString(nText) : std::string();
        strWert = MitTrenner(std::move(wert));
        strEinheit = std::move(einheit);
        return true;
    };
    // Formats a calculated value like the field itself: a copy of the field takes the number and
    // keeps the unit, while the field stays unchanged.
    auto laenge = [](const CWDouble& w, double x) {
        CWDouble t(w);
        t.m_dW = x;
        return t.GetText(false);
    };
    const double ueber = m_cwdLaengeUeberSchacht.m_dW;
    switch (nZeile) {
    case 0: return zeile(0, m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, {});
    case 1: return zeile(IDS_LV, laenge(m_cwdL, m_cwdL.m_dW + ueber), m_cwdL.GetEinheitText());
    case 2: return zeile(IDS_HV, laenge(m_cwdH, m_cwdH.m_dW + ueber), m_cwdH.GetEinheitText());
    case 3:
        if (m_cwsQForm.m_sW != QUERSCHNITT_RUND)
            return zeile(IDS_LW1, m_cwdWeite1.GetText(false), m_cwdWeite1.GetEinheitText());
        return zeile(IDS_DHV, m_cwdDh.GetText(false), m_cwdDh.GetEinheitText());
    case 4:
        if (m_cwsQForm.m_sW == QUERSCHNITT_RECHTECK || m_cwsQForm.m_sW == QUERSCHNITT_OVAL)
            return zeile(IDS_LW2, m_cwdWeite2.GetText(false), m_cwdWeite2.GetEinheitText());
        return true;
    case 5: return zeile(IDS_ZETA, ListenZahl(m_cwdSummeZeta.m_dW, 100.0, "%.2f"), {});
    case 6: return zeile(IDS_ALPHA_A, ListenZahl(m_cwdAlphaA.m_dW, 100.0, "%.2f"), {});
    case 7: return zeile(IDS_TMB, ListenZahl(temp->m_cwdTm.m_dW, 10.0, "%.2f"), "°C");
    case 8: return zeile(IDS_TEB, ListenZahl(temp->m_cwdTe.m_dW, 10.0, "%.2f"), "°C");
    case 9: return zeile(IDS_TOB, ListenZahl(temp->m_cwdTo.m_dW, 10.0, "%.2f"), "°C");
    case 10: return zeile(IDS_TIOB, ListenZahl(temp->m_cwdTiob.m_dW, 10.0, "%.2f"), "°C");
    // The outer temperature is that of the last layer in use. A temperature of 0 marks the end of
    // the layers: 120, 80, 45, 0, 0 gives 45. At most five layers are looked at.
    case 11: {
        double t = 0.0;
        for (std::size_t i = 0; i < 5 && i < temp->m_acwdTSchichtE.size(); ++i) {
            if (temp->m_acwdTSchichtE[i].m_dW == 0.0) break;
            t = temp->m_acwdTSchichtE[i].m_dW;
        }
        std::string s = ListenZahl(t, 10.0, "%.2f");
        if (nFlag) s += "*.**";
        return zeile(IDS_TAEB, s, "°C");
    }
    case 12: return zeile(IDS_TU, ListenZahl(m_cwdTu.m_dW, 10.0, "%.2f"), "°C");
    case 13: return zeile(IDS_WM, ListenZahl(druck->m_cwdW.m_dW, 100.0, "%.2f"), "m/s");
    case 14: return zeile(IDS_RHO, ListenZahl(druck->m_cwdRho.m_dW, 100.0, "%.2f"), "kg/m³");
    case 15: return zeile(IDS_PH, ListenZahl(druck->m_cwdPH.m_dW, 100.0, "%.2f"), "Pa");
    case 16: return zeile(IDS_PR, ListenZahl(druck->m_cwdPE.m_dW, 100.0, "%.2f"), "Pa");
    default: return false;
    }
}

// ---- Measures ----

void CVerb::SetMassnahmeDaemmung()
{
    if (m_nArt != ART_OHNE_SCHACHT) {
        // A thickness the planner typed stays; the gap filled is a proposal, within the field's
        // range and never thicker than the gap.
        if (m_cwdDaemmDicke.m_nStatus == WS_EINGABE) return;
        double g = CalcSpaltweite();
        // The range applies only if one is set, that is, if the maximum lies above the minimum. A
        // gap below the minimum is left unfilled, and one above the maximum is filled only up to
        // it.
        if (m_cwdDaemmDicke.m_dMax > m_cwdDaemmDicke.m_dMin) {
            if (g < m_cwdDaemmDicke.m_dMin) return;
            g = std::min(g, m_cwdDaemmDicke.m_dMax);
        }
        // A gap of 0.010 m is below the 0.015 m limit and changes nothing; one of 0.050 m becomes
        // a proposed thickness of 0.050 m if the range allows it.
        if (g < kSpaltMin_m) return;
        m_cwdDaemmDicke.m_dW = g;
        m_cwdDaemmDicke.m_nStatus = WS_VORSCHLAG;
        m_nAuswahlDaemmung = 1;
        MaterialZeile z;
        // A return value of 0 means the material was found. Otherwise the previous name stays,
        // while the thickness is still proposed.
        if (Katalog().GetMaterial(kMaterialDaemmung, z) == 0) m_cwstrDaemmung.m_cs = z.strBez;
        return;
    }
    // The single wall becomes a pipe with an insulating layer. A layer the planner typed into a
    // wall of layers stays as typed.
    const bool bSchichten = m_cwsWandArt.m_sW == WANDART_SCHICHTEN;
    const auto getippt = [&](int n) {
        const SCHICHT& l = m_Wdw.m_aSchicht[n];
        return bSchichten && l.m_cwdDicke.m_nStatus == WS_EINGABE && l.m_cwdDicke.m_dW > 0.0;
    };
    // Both answers are taken before the wall is rebuilt below, as that changes the state they
    // describe. If both layers were typed, nothing is left to propose and the wall stays
    // untouched.
    const bool bRohrGetippt = getippt(0), bDaemmungGetippt = getippt(1);
    if (bRohrGetippt && bDaemmungGetippt) return;
    // The wall is now described by its layers, so the former construction type, its manufacturer
    // and the directly entered thermal resistance no longer apply and are reset together.
    m_cwsSchichten.m_sW = 1;
    m_cwstrBauart.m_cs.clear();
    m_cwsWandArt.m_sW = WANDART_SCHICHTEN;
    m_nHersteller = 0;
    m_cwdRauhigkeit.m_nStatus = WS_EINGABE;
    m_cwdWdw.m_nStatus = WS_NICHT_GESETZT;
    m_bAuswahlRohr = 0;
    if (!bRohrGetippt) {
        // The pipe gets 1 mm and the insulating layer below 30 mm. Each is written only if the
        // planner did not type that layer.
        m_Wdw.SetSchichtWert(0, kMaterialRohr, kDickeRohr_m);
        m_Wdw.SetMaterial(0, kMaterialRohr);
    }
    if (!bDaemmungGetippt) {
        m_Wdw.SetSchichtWert(1, kMaterialDaemmschicht, kDickeDaemmschicht_m);
        m_Wdw.SetMaterial(1, kMaterialDaemmschicht);
    }
}

void CVerb::SetMindestHoehe()
{
    // A 4 m piece with a height of 1 m has a slope of 0.25 and is raised to 2 m. A falling piece
    // has a negative slope and is raised as well.
    const double L = m_cwdL.m_dW;
    // Without a length there is no slope to raise.
    if (L <= 0.0 || m_cwdH.m_dW / L >= kMindestSteigung) return;
    // The planner chose this change for this piece: the raised height replaces the flat one, as the
    // program's proposal.
    m_bWinkelZuruecksetzen = 1;
    m_cwdH.m_dW = kMindestSteigung * L;
    m_cwdH.m_nStatus = WS_VORSCHLAG;
    // The value is requested for its effect and the result dropped. The reset flag and the new
    // height are set before, so that the document already meets the changed piece.
    if (CDocWertQuelle* doc = GetDokument()) doc->GetWert(DwEintrittWinkelVerteilen);
}

int CVerb::SetVorbemessung()
{
    CWaerme* w = dynamic_cast<CWaerme*>(GetZweigModul(MT_WAERME, -1, -1));
    // A missing heat generator counts as a mass flow of 0. The return value tells the caller
    // whether a size was found: 1 for yes, 0 for unchanged.
    const double m = w ? w->GetMassenstrom(BF_VOLLLAST) : 0.0;
    // Without a flue-gas mass flow there is nothing to size; the cross-section stays.
    if (!(m > 0.0)) return 0;
    // The planner chose this change for this piece: the sized cross-section replaces the one that
    // did not fit, as the program's proposal.
    m_cwsQForm.m_sW = QUERSCHNITT_RUND;
    // The sizing writes diameter, widths, area and circumference directly into the fields, which
    // are then all marked as proposals so that they do not pass for typed input.
    fnVorbemessung(QUERSCHNITT_RUND, m, m_cwdDh.m_dW, m_cwdWeite1.m_dW, m_cwdWeite2.m_dW, m_cwdA.m_dW, m_cwdU.m_dW);
    for (CWDouble* w : {&m_cwdDh, &m_cwdWeite1, &m_cwdWeite2, &m_cwdA, &m_cwdU}) w->m_nStatus = WS_VORSCHLAG;
    return 1;
}

void CVerb::SetAbgasklappeThermisch()
{
    // The damper type is set first, so that both proposals are made with the new type in place.
    // The name is then emptied and the manufacturer field takes a general caption, so that no
    // previously chosen product remains.
    m_Zeta.m_cwsKlappe.m_sW = kKlappeThermisch;
    m_Zeta.SetVorschlag(&m_Zeta.m_cwdKlappeAuf);
    m_Zeta.SetVorschlag(&m_Zeta.m_cwdKlappeZu);
    m_Zeta.m_cwstrKlappeBez.m_cs.clear();
    m_Zeta.m_cwstrKlappeHersteller.m_cs = brn::LoadString(IDS_KLAPPE_THERMISCH);
}
