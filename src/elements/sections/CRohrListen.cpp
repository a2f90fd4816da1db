// The flue section's tables for the report and the results table: the input data sheet with its
// blocks (shaft, inner pipe, cross-section, surface shares, layers, single resistances), the
// calculation details of every case and the multiple-occupancy trace. They only read the section.
//
// The per-case arrays (temperature and pressure condition, the combustion-air line's results) are
// filled together by the calculation; a listing still reads only what each array holds and leaves
// a value empty where a record is missing.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "document/CAufBauE.h"
#include "elements/fittings/GeraeteHilfen.h"
#include "elements/sections/CRohr.h"
#include "kernel/CGrunddaten.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/ListenZeilen.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

// String ids of the data sheet.
constexpr int IDS_HERSTELLER = 10142, IDS_BAUART = 10143, IDS_KLASSIFIZIERUNG = 10959;
constexpr int IDS_LAENGE = 10144, IDS_HOEHE = 10145, IDS_WDW = 10147, IDS_WANGENDICKE = 10148;
constexpr int IDS_RAUHIGKEIT = 10149, IDS_SUMME_ZETA = 10150, IDS_ABLUFTVENTILE = 10555;
constexpr int IDS_VOLUMENSTROM = 10517, IDS_SCHACHT = 10151, IDS_EINSATZROHR = 10152, IDS_ISOLIERUNG = 10153;
constexpr int IDS_RAUHIGKEIT_AUSSEN = 10154, IDS_LAENGE_UEBER_SCHACHT = 10155, IDS_SCHACHT_UND_ROHR = 10156;
// IDS_FORM_ERSTE is a base, not a single text: ListQuerschnitt adds the shape constant to it, so
// the shape names must stand in the string table in the order of the QUERSCHNITT constants.
constexpr int IDS_QUERSCHNITTSFORM = 10157, IDS_FORM_ERSTE = 196;
constexpr int IDS_DURCHMESSER = 10158, IDS_KANTENLAENGE = 10159, IDS_WEITE1 = 10160, IDS_WEITE2 = 10161;
constexpr int IDS_HYD_DURCHMESSER = 10162;
// Surface shares and lengths; layers; single resistances.
constexpr int IDS_ANTEIL_FREI = 10163, IDS_ANTEIL_KALT = 10164, IDS_ANTEIL_WARM = 10926, IDS_ANTEIL_RAUM = 10927;
constexpr int IDS_LAENGE_FREI = 10165, IDS_LAENGE_KALT = 10166, IDS_LAENGE_WARM = 10928, IDS_LAENGE_RAUM = 10929;
constexpr int IDS_SCHICHT_SCHACHT = 10167, IDS_SCHICHT_OHNE_NAME = 10608;
constexpr int IDS_SCHICHTENAUFBAU = 10176, IDS_SPALTE_WLZ = 10177, IDS_SPALTE_WDW = 10178, IDS_SPALTE_DICKE = 10355;
constexpr int IDS_EINZELWIDERSTAENDE = 10168, IDS_SPALTE_ANZAHL = 10169, IDS_SPALTE_WINKEL = 10170;
constexpr int IDS_SPALTE_ZETA = 10171, IDS_SCHALLDAEMPFER = 10172, IDS_FREIE_EINGABE = 10696;
constexpr int IDS_MINUS_FOERDERDRUCK = 10173, IDS_SCHALL_ZETA = 10393, IDS_ABGASKLAPPE = 10174;
// IDS_KLAPPE_ERSTE is a base as well. Flap kinds 1 to 3 are added to it and read the strings 1067
// to 1069; 1066 itself is not loaded for a flap.
constexpr int IDS_KLAPPE_ERSTE = 1066, IDS_KLAPPE_ZETA = 10175;
// Calculation details.
constexpr int IDS_VERBINDUNGSSTUECK = 10106, IDS_SCHORNSTEIN = 10107, IDS_SENKRECHT = 10108;
// The id of the gas constant is also used by the trace, so a change of its text shows in both
// tables.
constexpr int IDS_BEHARRUNG = 10109, IDS_VISKOSITAET = 10110, IDS_DICHTE_MITTEL = 10111, IDS_GASKONSTANTE = 10187;
constexpr int IDS_W_MITTEL = 10112, IDS_REYNOLDS = 10113, IDS_LAMBDA = 10114, IDS_CP = 10115, IDS_PRANDTL = 10116;
constexpr int IDS_PSI_GLATT = 10117, IDS_PSI_RAUH = 10118, IDS_NUSSELT = 10119, IDS_ALPHA_I = 10120;
constexpr int IDS_ALPHA_A = 10121, IDS_K = 10122, IDS_ABKUEHLZAHL = 10123, IDS_UMGEBUNG = 10686;
constexpr int IDS_TM = 10124, IDS_TO = 10125, IDS_RHO_AUSTRITT = 10126, IDS_W_AUSTRITT = 10127;
constexpr int IDS_TIW_EINTRITT = 10603, IDS_TAW_EINTRITT = 10604, IDS_SCHICHT_NR = 10605;
constexpr int IDS_TIW_AUSTRITT = 10606, IDS_TAW_AUSTRITT = 10607, IDS_RINGSPALT = 10133, IDS_TE = 10180;
constexpr int IDS_DRUECKE = 10128, IDS_PR = 10129, IDS_PG = 10130, IDS_PE = 10131, IDS_PH = 10132;
constexpr int IDS_FOERDERDRUCK = 10225, IDS_VERBRENNUNGSLUFTLEITUNG = 10356;
constexpr int IDS_LEITUNG_DH = 10134, IDS_LEITUNG_UMFANG = 10135, IDS_LEITUNG_QUERSCHNITT = 10136;
constexpr int IDS_LEITUNG_PSI = 10137, IDS_LEITUNG_DICHTE = 10138, IDS_LEITUNG_W = 10139;
constexpr int IDS_FOERDERDRUCK_ZULUFT = 10140, IDS_NOTW_FOERDERDRUCK_ZULUFT = 10003;
// Trace.
constexpr int IDS_MASSENSTROM = 10179, IDS_TO_SPUR = 10181, IDS_RHO_SPUR = 10186, IDS_W_SPUR = 10048;
constexpr int IDS_PG_SPUR = 10185, IDS_RUHEDRUCK = 10182, IDS_WIDERSTANDSDRUCK = 10183;
constexpr int IDS_LUFTMASSENSTROM = 10867, IDS_STROEMUNG = 10868, IDS_ZULUFT_TATS = 10253;
constexpr int IDS_ZULUFTTEMPERATUR = 10357;

// The trace's own labels; spelled as the printed table has always spelled them.
constexpr const char* kTmSpur = "mittlere Abgastemperatur";
constexpr const char* kOberflaeche = "Oberflächentemperatur Austritt";
constexpr const char* kWaermeEin = "Wärmeinhalt - Eintritt";
constexpr const char* kWaermeAus = "Wärmeinhalt - Austritt";
constexpr const char* kWaermeMittel = "Wärmeinhalt - mittlere";
constexpr const char* kAlphaISpur = "innerer Wärmeübergangskoeffizient";
constexpr const char* kReSpur = "Reynolds-Zahl";
constexpr const char* kNuSpur = "Nusselt-Zahl";
constexpr const char* kPrSpur = "Prandtl-Zahl";
constexpr const char* kPsiRauhSpur = "Rohrreibunsgzahl, rauh";
constexpr const char* kPsiGlattSpur = "Rohrreibunsgzahl, glatt";
constexpr const char* kAlphaASpur = "aüßerer Wärmeübergangskoeffizient";
constexpr const char* kWdwSpur = "Wärmedurchlasswiderstand";
constexpr const char* kKSpur = "Wärmedurchgangskoeffizient";
constexpr const char* kAbkuehlSpur = "Abkühlzahl";
constexpr const char* kPRSpur = "Druck. Reibung+Formwiderstand";
constexpr const char* kZeta13 = "Zeta13";
constexpr const char* kP13 = "P13";
constexpr const char* kZeta23 = "Zeta23";
constexpr const char* kP23 = "P23";
constexpr const char* kSrad = "Srad";

// This unit goes with kMikro: a value listed under it must be multiplied by kMikro first, so
// 0.00002 Ns/m² appears as 20.
constexpr const char* kEinheitViskositaet = "* 1E-6 * Ns/m²";
constexpr const char* kEinheitAlpha = "W/(m²*K)";
constexpr const char* kEinheitAlphaSpur = "W/(m²K)";
constexpr double kMikro = 1e6;        // the viscosity is listed in 10^-6 N s/m²
constexpr int kSchichtenListe = 4;    // layers 2 to 5 follow the outer wall in the records

// Layout code patterns of a separate combustion-air line.
constexpr int kLeitungMuster[] = {0x1000, 0x2000, 0x3000};

using Lese = std::function<double(const CRechnen&)>;

// Turns a pointer to a member into a reader for one figure of a record, so that a row can be
// described by label, unit and field alone. The pointer is captured by value, so the reader may
// outlive this call. It names a CStoff member but is applied to a CRechnen, which works because a
// CRechnen is also a CStoff.
Lese Feld(CWDouble CStoff::*p)
{
    return [p](const CRechnen& r) { return (r.*p).m_dW; };
}
// The counterpart for members that CRechnen declares itself. C++ does not convert a pointer to a
// derived class's member into one of the base class, so Feld cannot take them.
Lese FeldR(CWDouble CRechnen::*p)
{
    return [p](const CRechnen& r) { return (r.*p).m_dW; };
}

// The layout of the section: its own, else its document's.
CAufBauE* Layout(const CRohr& r)
{
    // The section's own layout wins over the document's. Without both the result is null, and each
    // caller has to test for that before reading an option.
    if (r.m_pAufbau) return r.m_pAufbau;
    CDocWertQuelle* doc = r.GetDokument();
    return doc ? doc->GetWert(DwAufbau).Zeiger<CAufBauE>() : nullptr;
}

// Without a document the answer is 0, which the callers here read as "option not set", so the rows
// depending on it are left out.
int DokInt(const CRohr& r, int nId, int nParam2 = 0)
{
    CDocWertQuelle* doc = r.GetDokument();
    return doc ? doc->GetWert(nId, nParam2).Int() : 0;
}

bool HatLeitungsAnordnung(const CAufBauE* a)
{
    // No layout counts as no separate line. One matching pattern is enough here; which kind of
    // section the line belongs to is only looked at in BedingungLeitung.
    if (!a) return false;
    return std::any_of(std::begin(kLeitungMuster), std::end(kLeitungMuster),
                       [a](int m) { return a->IsAnordnung(m); });
}

// Whether the arrangement gives the section a combustion-air line of its own (the top-section
// exception of single-wall sections is the caller's).
bool BedingungLeitung(const CRohr& r, const CAufBauE* a)
{
    if (!a) return false;
    // Pattern 0x1000 gives the line to connecting pieces, and to every section once AbsVerb is -1.
    // Pattern 0x2000 gives it to the sections that are not connecting pieces, and 0x3000 to both
    // kinds.
    return (a->IsAnordnung(0x1000) && (r.m_bVerb || a->AbsVerb.m_sW == -1)) ||
           (a->IsAnordnung(0x2000) && !r.m_bVerb) || a->IsAnordnung(0x3000);
}

bool MitHersteller(const CRohr& r)
{
    // A number of 0 or below means that no manufacturer is chosen, so the setting is not even
    // read.
    if (r.m_nHersteller <= 0) return false;
    // Connecting pieces and chimney sections have separate settings. The default of 1 prints the
    // manufacturer as long as the key is absent.
    return brn::AppIni().GetInt("LuL", r.m_bVerb ? "PrintHrstVerb" : "PrintHrstSchorn", 1) != 0;
}

// The shaft is of an air-flue construction type (BAUART LAS_HL or LAS_NHL).
bool IstLasSchacht(const CRohr& r)
{
    // Without the construction table the shaft is treated as an ordinary one. ListSchacht and
    // ListEinsatzrohr both ask this question and must get the same answer, since each prints the
    // system's rows only where the other leaves them out.
    CBauartTab* b = Datenbank().m_pBAUART.get();
    return b && b->IsLAS(r.GetHerstellerSysSchacht());
}

// Looks up the line's results for one case. The line may hold fewer cases than the section, so an
// index outside its array gives null instead of an access past the end, and an empty slot gives
// null too. The record stays owned by the line.
const CVerbLuftWerte* LeitungsFall(const CVerbLuft* v, int i)
{
    if (!v || i < 0 || static_cast<std::size_t>(i) >= v->Faelle.size()) return nullptr;
    return v->Faelle[static_cast<std::size_t>(i)].get();
}

std::string Kurz(double x) { return ListenZeilen::KurzText(x); }

}  // namespace

// ---------------------------------------------------------------- data sheet

void CRohr::GetDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen)
{
    // The counter is raised before the first row, so the section's rows carry the new number. The
    // shaft, pipe and resistance blocks get the same counter without raising it and therefore stay
    // in this group.
    ListenZeilen l(zeilen, ++nZaehler, m_nBelegung, m_nPosition);
    l.Zeile(CAusgabeZeile::ZEILE_WERTE, GetBezeichnung());
    CAufBauE* a = Layout(*this);

    // The counter goes up only when a line is really listed, so the numbering has no gap for
    // sections without one. The condition comes from the caller because the two wall kinds treat
    // the top section differently.
    const auto leitung = [&](bool bBedingung) {
        if (!bBedingung || !m_pVerbLuft) return;
        ++nZaehler;
        m_pVerbLuft->ListAusgabe(nZaehler, nFlag, zeilen);
    };

    // A section with a shaft is listed as two blocks, shaft first and inner pipe second, and
    // leaves the method here. The single-wall rows below, the exhaust-air valves and the exception
    // for the top section do not apply to it.
    if (m_nArt != ART_OHNE_SCHACHT) {
        ListSchacht(nZaehler, nFlag, zeilen);
        ListEinsatzrohr(nZaehler, nFlag, zeilen);
        leitung(BedingungLeitung(*this, a));
        if (m_pUeberStroem) m_pUeberStroem->GetDatenTabelle(nZaehler, nFlag, zeilen);
        return;
    }

    if (MitHersteller(*this)) l.Info(IDS_HERSTELLER, GetHerstellerName());
    l.Info(IDS_BAUART, m_cwstrBauart.m_cs + " " + GetZertifikatText());
    l.Info(IDS_KLASSIFIZIERUNG, m_cwstrKlassifizierung.m_cs);
    l.Wert(IDS_LAENGE, m_cwdL);
    l.Wert(IDS_HOEHE, m_cwdH);
    // The shape decides which of the three dimensions is printed and under which label, so all
    // three are handed over.
    ListQuerschnitt(nZaehler, nFlag, zeilen, m_cwsQForm.m_sW, m_cwdDh, m_cwdWeite1, m_cwdWeite2);
    l.Wert(IDS_WDW, m_cwdWdw);
    l.Wert(IDS_WANGENDICKE, m_cwdWangendicke);
    l.Wert(IDS_RAUHIGKEIT, m_cwdRauhigkeit);
    ListMantelanteile(nZaehler, nFlag, zeilen);
    ListSchichten(nZaehler, nFlag, zeilen);
    ListWiderstaende(nZaehler, nFlag, zeilen, m_Zeta);
    // Wert returns the row it has just added. A sum of resistance coefficients has no dimension,
    // so the unit of that row is blanked.
    l.Wert(IDS_SUMME_ZETA, m_cwdSummeZeta)->Einheit.clear();

    // Exhaust-air valves of the section's occupancy, multiple occupancy only.
    const std::size_t nMarke = static_cast<std::size_t>(m_nBelegung - 1);
    // Occupancies count from 1 and the flags from 0, so occupancy 2 reads flag 1. For occupancy 0
    // the subtraction wraps round to a huge index, which the tests ahead of the array access
    // reject. The valves appear only if this flag, the setting for the whole plant and multiple
    // occupancy are all on.
    if (a && m_nBelegung >= 1 && nMarke < a->Abluft.size() && a->Abluft[nMarke].m_sW != 0 &&
        a->AbgasAbluftAnlage.m_sW != 0 && DokInt(*this, DwMehrfachbelegung) != 0) {
        const CAbluftVentil& v = m_AbluftVentil;
        l.Info(IDS_ABLUFTVENTILE);
        // The coefficient goes into value 3, the same column in which ListWiderstaende puts the
        // coefficients of the single resistances.
        l.Zeile(CAusgabeZeile::ZEILE_WERTE, v.csTyp1.m_cs)->Wert3 = v.cwdZeta1.GetKurzText();
        // The second valve has a row only when it exists, while the volume flow below is one
        // figure for the whole valve record.
        if (v.bZweitesVentil) l.Zeile(CAusgabeZeile::ZEILE_WERTE, v.csTyp2.m_cs)->Wert3 = v.cwdZeta2.GetKurzText();
        l.Zahl(IDS_VOLUMENSTROM, v.cwdVolumen.m_dW, "m³/h");
    }

    // The top chimney section lists no line, whether or not it is a top piece.
    leitung(BedingungLeitung(*this, a) && !IstObersterSchornAbschnitt());
    // The overflow part is appended last and receives the running counter, which already includes
    // a line listed just above.
    if (m_pUeberStroem) m_pUeberStroem->GetDatenTabelle(nZaehler, nFlag, zeilen);
}

// Lists the outer shell of a section with shaft, using the shaft's own set of fields for shape,
// dimensions, wall, roughness and resistances. The surface shares are printed here and not again
// with the inner pipe, because they describe the outside of the section.
void CRohr::ListSchacht(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen)
{
    ListenZeilen l(zeilen, nZaehler, m_nBelegung, m_nPosition);
    // For an air-flue system, manufacturer and construction type describe the system as a whole
    // and so stand above the shaft heading. An ordinary shaft is named below its heading, and its
    // manufacturer row is left to the inner pipe.
    if (IstLasSchacht(*this)) {
        if (MitHersteller(*this)) l.Info(IDS_HERSTELLER, GetHerstellerName());
        l.Info(IDS_BAUART, m_cwstrBauartSchacht.m_cs);
        l.Info(IDS_SCHACHT);
    } else {
        l.Info(IDS_SCHACHT);
        l.Info(IDS_BAUART, m_cwstrBauartSchacht.m_cs);
    }
    // The classification is the system's: an air-flue system's with its shaft, else the inner
    // pipe's, which the inner-pipe block names.
    if (IstLasSchacht(*this)) l.Info(IDS_KLASSIFIZIERUNG, m_cwstrKlassifizierung.m_cs);
    l.Wert(IDS_LAENGE, m_cwdL);
    l.Wert(IDS_HOEHE, m_cwdH);
    ListQuerschnitt(nZaehler, nFlag, zeilen, m_cwsQFormSchacht.m_sW, m_cwdDhSchacht, m_cwdWeite1Schacht,
                    m_cwdWeite2Schacht);
    l.Wert(IDS_WANGENDICKE, m_cwdWandSchacht);
    l.Wert(IDS_RAUHIGKEIT, m_cwdRauhigkeitSchacht);
    ListMantelanteile(nZaehler, nFlag, zeilen);
    // m_ZetaSchacht holds the shaft's resistances. Those of the inner pipe are in m_Zeta and are
    // listed with the pipe, each set followed by its own sum.
    ListWiderstaende(nZaehler, nFlag, zeilen, m_ZetaSchacht);
    l.Wert(IDS_SUMME_ZETA, m_cwdSummeZetaSchacht)->Einheit.clear();
}

// Lists the inner pipe, then its insulation, and at the end the wall figures that hold for pipe
// and shaft together. It is meant to follow ListSchacht, because for an air-flue system the
// manufacturer, type and classification have been printed there.
void CRohr::ListEinsatzrohr(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen)
{
    ListenZeilen l(zeilen, nZaehler, m_nBelegung, m_nPosition);
    // The leading dash makes the thickness a sub-row of the row above it. The same label is used
    // twice, first below the inner pipe and then below the insulation, so the order of these rows
    // carries their meaning.
    const std::string strWange = " - " + brn::LoadString(IDS_WANGENDICKE);
    l.Info(IDS_EINSATZROHR);
    // This is the exact opposite of the test in ListSchacht, so the classification is printed once
    // per section, and so is the manufacturer if it is wanted.
    if (!IstLasSchacht(*this)) {
        if (MitHersteller(*this)) l.Info(IDS_HERSTELLER, GetHerstellerName());
        l.Info(IDS_BAUART, m_cwstrBauart.m_cs + " " + GetZertifikatText());
        l.Info(IDS_KLASSIFIZIERUNG, m_cwstrKlassifizierung.m_cs);
    }
    l.Wert(strWange, m_cwdWandInnenrohr);
    l.Info(IDS_ISOLIERUNG, m_cwstrDaemmung.m_cs);
    l.Wert(strWange, m_cwdDaemmDicke);
    ListQuerschnitt(nZaehler, nFlag, zeilen, m_cwsQForm.m_sW, m_cwdDh, m_cwdWeite1, m_cwdWeite2);
    l.Wert(IDS_RAUHIGKEIT, m_cwdRauhigkeit);
    // The outer roughness of the pipe is listed only for ART_LAS, the kind whose ring gap is
    // treated as the combustion-air path in the calculation details.
    if (m_nArt == ART_LAS) l.Wert(IDS_RAUHIGKEIT_AUSSEN, m_cwdRauhigkeitAussen);
    l.Wert(IDS_LAENGE_UEBER_SCHACHT, m_cwdLaengeUeberSchacht);
    ListWiderstaende(nZaehler, nFlag, zeilen, m_Zeta);
    l.Wert(IDS_SUMME_ZETA, m_cwdSummeZeta)->Einheit.clear();
    // This row carries text instead of a figure. It announces that the resistance, the thickness
    // and the layers after it belong to shaft and pipe together, not to the pipe alone.
    l.Info(IDS_WDW, brn::LoadString(IDS_SCHACHT_UND_ROHR));
    l.Wert(IDS_WDW, m_cwdWdw);
    l.Wert(IDS_WANGENDICKE, m_cwdWangendicke);
    ListSchichten(nZaehler, nFlag, zeilen);
}

// Prints the shape and only those dimensions that describe it. The caller chooses whose
// cross-section it is: the shaft's or that of the flue itself.
void CRohr::ListQuerschnitt(int& nZaehler, int, CAusgabeZeilen& zeilen, int nForm, const CWDouble& d,
                            const CWDouble& w1, const CWDouble& w2)
{
    ListenZeilen l(zeilen, nZaehler, m_nBelegung, m_nPosition);
    // The range test relies on the shape constants being consecutive from round to oval. A value
    // outside it still gets a shape row, with an empty text and no dimensions, so no unrelated
    // string is loaded.
    const bool bBekannt = nForm >= QUERSCHNITT_RUND && nForm <= QUERSCHNITT_OVAL;
    l.Info(IDS_QUERSCHNITTSFORM, bBekannt ? brn::LoadString(IDS_FORM_ERSTE + nForm) : std::string());
    switch (nForm) {
    case QUERSCHNITT_RUND: l.Wert(IDS_DURCHMESSER, d); break;
    // The same argument serves as diameter, edge length and hydraulic diameter. For a square the
    // hydraulic diameter equals the edge: with 0.2 m it is 4 * 0.04 / 0.8 = 0.2 m.
    case QUERSCHNITT_QUADRAT: l.Wert(IDS_KANTENLAENGE, d); break;
    case QUERSCHNITT_RECHTECK:
    case QUERSCHNITT_OVAL:
        l.Wert(IDS_WEITE1, w1);
        l.Wert(IDS_WEITE2, w2);
        // Here neither width equals the hydraulic diameter, so it gets a row of its own. A
        // rectangle of 0.2 m by 0.3 m has 4 * 0.06 / 1.0 = 0.24 m.
        l.Wert(IDS_HYD_DURCHMESSER, d);
        break;
    default: break;
    }
}

void CRohr::ListMantelanteile(int& nZaehler, int, CAusgabeZeilen& zeilen)
{
    ListenZeilen l(zeilen, nZaehler, m_nBelegung, m_nPosition);
    // The share inside the installation room is listed only if the document answers exactly 1 for
    // this occupancy. Without a document DokInt gives 0 and the row is missing.
    const bool bRaum = DokInt(*this, DwMitAufstellraum, m_nBelegung) == 1;
    // The surface is described either by lengths or by shares. The flag selects one set, and the
    // two are not mixed in one listing.
    if (m_bMantelLaenge) {
        l.Wert(IDS_LAENGE_FREI, m_cwdLaengeFrei);
        l.Wert(IDS_LAENGE_KALT, m_cwdLaengeKalt);
        l.Wert(IDS_LAENGE_WARM, m_cwdLaengeWarm);
        if (bRaum) l.Wert(IDS_LAENGE_RAUM, m_cwdLaengeRaum);
    } else {
        l.Wert(IDS_ANTEIL_FREI, m_cwdAnteilFrei);
        l.Wert(IDS_ANTEIL_KALT, m_cwdAnteilKalt);
        l.Wert(IDS_ANTEIL_WARM, m_cwdAnteilWarm);
        if (bRaum) l.Wert(IDS_ANTEIL_RAUM, m_cwdAnteilRaum);
    }
}

void CRohr::ListSchichten(int& nZaehler, int, CAusgabeZeilen& zeilen)
{
    // Walls of another kind have no layer table. Their resistance and thickness are still listed
    // by the callers.
    if (m_cwsWandArt.m_sW != WANDART_SCHICHTEN) return;
    // The last layer of a wall with shaft is the shaft's wall, which carries no name of its own.
    std::string strSchacht;
    // The shaft's construction type is the preferred name and a general text the substitute. For a
    // section without shaft the name stays empty, so its last layer falls back to a numbered name
    // like the others.
    if (m_nArt != ART_OHNE_SCHACHT)
        strSchacht = m_cwstrBauartSchacht.m_cs.empty() ? brn::LoadString(IDS_SCHICHT_SCHACHT) : m_cwstrBauartSchacht.m_cs;
    ListSchichtTabelle(m_Wdw, nZaehler, m_nBelegung, m_nPosition, zeilen, strSchacht);
}

// Takes the wall, the numbering and the shaft's name as arguments and reads nothing from the
// section, so it can list any CWdw.
void CRohr::ListSchichtTabelle(const CWdw& wdw, int nZaehler, int nBelegung, int nPosition, CAusgabeZeilen& zeilen,
                               const std::string& strSchacht)
{
    ListenZeilen l(zeilen, nZaehler, nBelegung, nPosition);
    CAusgabeZeile* kopf = l.ZeileId(CAusgabeZeile::ZEILE_WERTE, IDS_SCHICHTENAUFBAU);
    kopf->Wert1 = brn::LoadString(IDS_SPALTE_WLZ);
    kopf->Wert2 = brn::LoadString(IDS_SPALTE_WDW);
    // The thickness unit is printed once, in the heading, and is taken from the first layer. The
    // rows below show bare figures, so all layers have to use that unit.
    kopf->Wert3 = brn::LoadString(IDS_SPALTE_DICKE) + " [" + wdw.m_aSchicht[0].m_cwdDicke.GetEinheitText() + "]";
    for (int i = 0; i < CWdw::ANZ_SCHICHTEN; ++i) {
        const SCHICHT& s = wdw.m_aSchicht[i];
        // A layer without a positive thickness is unused. Written as a negated comparison, the
        // test skips a thickness that is not a number as well.
        if (!(s.m_cwdDicke.m_dW > 0.0)) continue;
        // A row of figures alone leaves the reader guessing which wall it is.
        std::string name = s.m_cwstrName.m_cs;
        // Only the last slot may take the shaft's name, and only if it has none of its own.
        if (name.empty() && i == CWdw::ANZ_SCHICHTEN - 1) name = strSchacht;
        // The number is that of the slot, not of the printed row. If slots 1 and 3 are filled and
        // unnamed, they appear as 1 and 3.
        if (name.empty()) name = brn::LoadString(IDS_SCHICHT_OHNE_NAME) + " " + std::to_string(i + 1);
        CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, name);
        // Only the figure that was given for the layer is shown, conductivity in value 1 or
        // resistance in value 2. The other column stays empty.
        if (s.m_bWlzGegeben)
            z->Wert1 = s.m_cwdLambda.GetKurzText();
        else
            z->Wert2 = s.m_cwdWdw.GetKurzText();
        z->Wert3 = s.m_cwdDicke.GetKurzText();
    }
}

void CRohr::ListWiderstaende(int& nZaehler, int, CAusgabeZeilen& zeilen, const CZeta& zeta)
{
    ListenZeilen l(zeilen, nZaehler, m_nBelegung, m_nPosition);
    // The heading is written with the first entry that is really present, so a section without
    // single resistances does not show an empty table.
    bool bKopf = false;
    for (const ZetaEintrag& e : zeta.m_aZeta) {
        // A count of 0 marks an entry that is not used.
        if (e.cwsAnz.m_sW == 0) continue;
        if (!bKopf) {
            CAusgabeZeile* k = l.ZeileId(CAusgabeZeile::ZEILE_WERTE, IDS_EINZELWIDERSTAENDE);
            k->Wert1 = brn::LoadString(IDS_SPALTE_ANZAHL);
            k->Wert2 = brn::LoadString(IDS_SPALTE_WINKEL);
            k->Wert3 = brn::LoadString(IDS_SPALTE_ZETA);
            bKopf = true;
        }
        CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, e.csBez.m_cs);
        z->Wert1 = e.cwsAnz.GetKurzText();
        // Only entries flagged as having an angle fill this column.
        if (e.bWkl) z->Wert2 = e.cwdWkl.GetKurzText();
        z->Wert3 = e.cwdZeta.GetKurzText(true);
    }

    // One figure different from zero is enough to list the silencer. If both are zero, its name is
    // not printed either.
    if (zeta.m_cwdSchallDruck.m_dW != 0.0 || zeta.m_cwdSchallZeta.m_dW != 0.0) {
        const std::string& erster = zeta.m_cwstrSchallHersteller.m_cs;
        const std::string& zweiter = zeta.m_cwstrSchallBez.m_cs;
        // If the manufacturer field holds the text for free entry, it is not a name. Then the
        // designation stands alone, without the dash.
        l.Info(IDS_SCHALLDAEMPFER, erster == brn::LoadString(IDS_FREIE_EINGABE) ? zweiter : erster + " - " + zweiter);
        // The silencer is described either by a pressure or by a coefficient, and the flag says
        // which one counts. Only the coefficient loses its unit.
        if (zeta.m_bSchallDruck)
            l.Wert(IDS_MINUS_FOERDERDRUCK, zeta.m_cwdSchallDruck);
        else
            l.Wert(IDS_SCHALL_ZETA, zeta.m_cwdSchallZeta)->Einheit.clear();
    }

    const int nKlappe = zeta.m_cwsKlappe.m_sW;
    if (nKlappe != 0) {
        std::string text;
        // Kinds 1 to 3 have fixed texts: kind 2 loads 1068. Above 3 the flap is named by
        // manufacturer and designation. A negative kind still gets its rows, but with an empty
        // text.
        if (nKlappe >= 1 && nKlappe <= 3)
            text = brn::LoadString(IDS_KLAPPE_ERSTE + nKlappe);
        else if (nKlappe > 3)
            text = zeta.m_cwstrKlappeHersteller.m_cs + ", " + zeta.m_cwstrKlappeBez.m_cs;
        l.Info(IDS_ABGASKLAPPE, text);
        // Both coefficients share one row, the m_cwdKlappeAuf figure in value 1 and the
        // m_cwdKlappeZu figure in value 2.
        CAusgabeZeile* z = l.ZeileId(CAusgabeZeile::ZEILE_WERTE, IDS_KLAPPE_ZETA);
        z->Wert1 = zeta.m_cwdKlappeAuf.GetKurzText();
        z->Wert2 = zeta.m_cwdKlappeZu.GetKurzText();
    }
}

// Returns the message for one input field by running the inner-pipe check again and collecting its
// text. An empty result means that there is nothing to report for the field.
std::string CRohr::GetFehlerText(unsigned short nControlId)
{
    // Only the diameter and the first width have a message. Id 0 is refused beforehand, because
    // otherwise it would match a field whose own id is 0.
    if (nControlId == 0 || (nControlId != m_cwdDh.m_nID && nControlId != m_cwdWeite1.m_nID)) return {};
    std::string text;
    CheckInnenrohr(&text, nullptr, nullptr);
    return text;
}

// ---------------------------------------------------------------- calculation details

void CRohr::GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler)
{
    // The details form a group of their own, so the counter is raised once here and all cases
    // share the number.
    ListenZeilen l(zeilen, ++nZaehler, m_nBelegung, m_nPosition);
    const CAufBauE* a = Layout(*this);
    const bool bUeberdruck = a && a->Ueberdruck.m_sW != 0;
    l.Info(m_bVerb ? IDS_VERBINDUNGSSTUECK : bUeberdruck ? IDS_SENKRECHT : IDS_SCHORNSTEIN);

    // Each heading is followed by an empty row. The optional addition is joined to the text as it
    // stands.
    const auto ueberschrift = [&](int nText, const std::string& zusatz = {}) {
        l.Zeile(CAusgabeZeile::ZEILE_UEBERSCHRIFT, brn::LoadString(nText) + zusatz);
        l.Zeile(CAusgabeZeile::ZEILE_LEER);
    };
    const CGrunddaten* gd = Grunddaten();
    const bool bNebenluft = a && a->Nebenluft.m_sW != 0;
    const bool bSchichten = m_cwsWandArt.m_sW == WANDART_SCHICHTEN;

    // The number of blocks follows the temperature records. The pressure record with the same
    // index is fetched separately and may be missing, which leaves its column empty instead of
    // dropping the case.
    for (int i = 0; i < static_cast<int>(m_aRechnenTemp.size()); ++i) {
        const CRechnen* T = GetRechnenSatz(true, i);
        const CRechnen* P = GetRechnenSatz(false, i);
        // Value 1 from the temperature condition, value 2 from the pressure condition.
        const auto paar = [&](const std::string& label, const char* einheit, const Lese& t, const Lese& p) {
            // The row is added before the records are looked at, so each case has the same rows in
            // the same order even if a value is missing.
            CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, label);
            if (T) z->Wert1 = Kurz(t(*T));
            if (P) z->Wert2 = Kurz(p(*P));
            z->Einheit = einheit;
        };
        // For quantities read in the same way from both records.
        const auto beide = [&](int nText, const char* einheit, const Lese& f) {
            paar(brn::LoadString(nText), einheit, f, f);
        };
        // Writes into value 1 whichever record it is given. The wall temperatures use it with the
        // temperature record and the pressures with the pressure record.
        const auto einzeln = [&](const CRechnen* r, const std::string& label, const char* einheit, const Lese& f) {
            CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, label);
            if (r) z->Wert1 = Kurz(f(*r));
            z->Einheit = einheit;
        };

        // The variant name comes from the temperature record. Without that record the heading
        // stands alone.
        ueberschrift(IDS_BEHARRUNG, T ? T->m_csVariante : std::string());
        beide(IDS_VISKOSITAET, kEinheitViskositaet, [](const CRechnen& r) { return r.m_cwdEta.m_dW * kMikro; });
        beide(IDS_DICHTE_MITTEL, "kg/m³", Feld(&CStoff::m_cwdRho));
        beide(IDS_GASKONSTANTE, "J/(kg*K)", Feld(&CStoff::m_cwdR));
        beide(IDS_W_MITTEL, "m/s", Feld(&CStoff::m_cwdW));
        beide(IDS_REYNOLDS, "", Feld(&CStoff::m_cwdRe));
        beide(IDS_LAMBDA, "W/(m*K)", Feld(&CStoff::m_cwdLambda));
        beide(IDS_CP, "J/(kg*K)", Feld(&CStoff::m_cwdCp));
        beide(IDS_PRANDTL, "", Feld(&CStoff::m_cwdPr));
        beide(IDS_PSI_GLATT, "", Feld(&CStoff::m_cwdPsiGlatt));
        beide(IDS_PSI_RAUH, "", Feld(&CStoff::m_cwdPsi));
        beide(IDS_NUSSELT, "", Feld(&CStoff::m_cwdNu));
        beide(IDS_ALPHA_I, kEinheitAlpha, Feld(&CStoff::m_cwdAlphaI));
        // The outer heat transfer coefficient belongs to the section and not to a case, so the
        // reader ignores its argument. The record only decides whether a column is filled.
        beide(IDS_ALPHA_A, kEinheitAlpha, [this](const CRechnen&) { return m_cwdAlphaA.m_dW; });
        beide(IDS_K, kEinheitAlpha, FeldR(&CRechnen::m_cwdK));
        beide(IDS_ABKUEHLZAHL, "", FeldR(&CRechnen::m_cwdAbkuehlzahl));
        // The pressure condition of a secondary-air case sees the outside air of that state.
        paar(brn::LoadString(IDS_UMGEBUNG), "°C", [this](const CRechnen&) { return m_cwdTu.m_dW; },
             [gd, bNebenluft](const CRechnen& r) {
                 // The reader has to return a number, so 0 is listed when there are no basic data.
                 if (!gd) return 0.0;
                 // Both conditions must hold for m_cwdTlNeb: the record is flagged as a
                 // secondary-air case and the layout has secondary air switched on. Otherwise
                 // m_cwdTl is used.
                 return (r.m_nFlags & BF_NEBENLUFT) && bNebenluft ? gd->m_cwdTlNeb.m_dW : gd->m_cwdTl.m_dW;
             });
        beide(IDS_TM, "°C", FeldR(&CRechnen::m_cwdTm));
        beide(IDS_TO, "°C", FeldR(&CRechnen::m_cwdTo));
        beide(IDS_RHO_AUSTRITT, "kg/m³", Feld(&CStoff::m_cwdRhoA));
        beide(IDS_W_AUSTRITT, "m/s", Feld(&CStoff::m_cwdWA));

        // The wall, from the temperature condition.
        const auto schichten = [&](const std::array<CWDouble, CRechnen::kSchichten> CRechnen::*p) {
            // Intermediate temperatures exist as rows only for a wall built of layers. The inner
            // and outer surface temperatures are listed for every wall.
            if (!bSchichten) return;
            // Index 0 is the outer surface, which has its own row, so the loop starts at 1. The
            // label is one higher than the index: index 1 is printed as layer 2 and index 4 as
            // layer 5. The arrays must therefore hold at least five values.
            for (int k = 1; k <= kSchichtenListe; ++k)
                einzeln(T, brn::FormatString(IDS_SCHICHT_NR, k + 1), "°C",
                        [p, k](const CRechnen& r) { return (r.*p)[static_cast<std::size_t>(k)].m_dW; });
        };
        einzeln(T, brn::LoadString(IDS_TIW_EINTRITT), "°C", FeldR(&CRechnen::m_cwdTiwE));
        einzeln(T, brn::LoadString(IDS_TAW_EINTRITT), "°C",
                [](const CRechnen& r) { return r.m_acwdTSchichtE[0].m_dW; });
        einzeln(T, kSrad, "", FeldR(&CRechnen::m_cwdRsZusatz1));  // CRohr::Srad
        schichten(&CRechnen::m_acwdTSchichtE);
        einzeln(T, brn::LoadString(IDS_TIW_AUSTRITT), "°C", FeldR(&CRechnen::m_cwdTiwA));
        einzeln(T, brn::LoadString(IDS_TAW_AUSTRITT), "°C",
                [](const CRechnen& r) { return r.m_acwdTSchichtA[0].m_dW; });
        schichten(&CRechnen::m_acwdTSchichtA);

        // Repeats the flue-gas block for the air in the ring gap. Many labels are the same, so
        // only the heading tells the two apart; the figures come from the Luft and Rs fields of
        // the same records.
        if (m_bRingspaltOk) {
            ueberschrift(IDS_RINGSPALT);
            beide(IDS_VISKOSITAET, kEinheitViskositaet, [](const CRechnen& r) { return r.m_cwdLuftEta.m_dW * kMikro; });
            beide(IDS_DICHTE_MITTEL, "kg/m³", Feld(&CStoff::m_cwdLuftRho));
            beide(IDS_W_MITTEL, "m/s", Feld(&CStoff::m_cwdLuftW));
            beide(IDS_REYNOLDS, "", Feld(&CStoff::m_cwdLuftRe));
            beide(IDS_LAMBDA, "W/(m*K)", Feld(&CStoff::m_cwdLuftLambda));
            beide(IDS_CP, "J/(kg*K)", Feld(&CStoff::m_cwdLuftCp));
            beide(IDS_PRANDTL, "", Feld(&CStoff::m_cwdLuftPr));
            beide(IDS_PSI_GLATT, "", Feld(&CStoff::m_cwdLuftPsiGlatt));
            beide(IDS_PSI_RAUH, "", Feld(&CStoff::m_cwdLuftPsi));
            beide(IDS_NUSSELT, "", Feld(&CStoff::m_cwdLuftNu));
            beide(IDS_ALPHA_I, kEinheitAlpha, Feld(&CStoff::m_cwdLuftAlphaI));
            beide(IDS_ALPHA_A, kEinheitAlpha, Feld(&CStoff::m_cwdLuftAlphaA));
            beide(IDS_K, kEinheitAlpha, FeldR(&CRechnen::m_cwdRsK));
            beide(IDS_ABKUEHLZAHL, "", FeldR(&CRechnen::m_cwdRsAbkuehlzahl));
            beide(IDS_TE, "°C", FeldR(&CRechnen::m_cwdRsTe));
            beide(IDS_TM, "°C", FeldR(&CRechnen::m_cwdRsTm));
            beide(IDS_TO, "°C", FeldR(&CRechnen::m_cwdRsTo));
            beide(IDS_RHO_AUSTRITT, "kg/m³", Feld(&CStoff::m_cwdLuftRhoA));
            beide(IDS_W_AUSTRITT, "m/s", Feld(&CStoff::m_cwdLuftWA));
        }

        ueberschrift(IDS_DRUECKE);
        // Pressures are taken from the pressure record alone and stand in value 1. Without this
        // record the rows remain, with no figure.
        const auto druck = [&](int nText, const Lese& f) { einzeln(P, brn::LoadString(nText), "Pa", f); };
        druck(IDS_PR, FeldR(&CRechnen::m_cwdPR));
        druck(IDS_PG, FeldR(&CRechnen::m_cwdPG));
        druck(IDS_PE, FeldR(&CRechnen::m_cwdPE));
        druck(IDS_PH, FeldR(&CRechnen::m_cwdPH));
        // The draught is not stored but formed here from the two rows above: 25 Pa static and 10
        // Pa resistance give 15 Pa.
        druck(IDS_FOERDERDRUCK, [](const CRechnen& r) { return r.m_cwdPH.m_dW - r.m_cwdPE.m_dW; });

        // The combustion-air side: the line's results where it has any, else the ring gap's pressures.
        const CVerbLuft* v = m_pVerbLuft.get();
        // A line with results takes precedence, even for ART_LAS. Without results only ART_LAS has
        // something to show, namely the ring-gap pressures of the record. Any other section then
        // ends without an air block.
        if ((m_nArt == ART_LAS || HatLeitungsAnordnung(a)) && v && !v->Faelle.empty()) {
            ueberschrift(m_nArt == ART_LAS ? IDS_RINGSPALT : IDS_VERBRENNUNGSLUFTLEITUNG);
            l.Zahl(IDS_LEITUNG_DH, v->Durchmesser.m_dW, "m");
            l.Zahl(IDS_LEITUNG_UMFANG, v->Umfang.m_dW, "m");
            l.Zahl(IDS_LEITUNG_QUERSCHNITT, v->Flaeche.m_dW, "m²");
            // The line has its own list of cases, which can be shorter than the section's. In that
            // case this is null and the rows below keep their labels without a figure.
            const CVerbLuftWerte* f = LeitungsFall(v, i);
            // The figure is worked out by the caller before this lambda runs, which is why each
            // call tests the record itself. The 0.0 used in its place is not printed, since value
            // 1 is set only when the record exists.
            const auto fall = [&](const std::string& label, const char* einheit, double x) {
                CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, label);
                if (f) z->Wert1 = Kurz(x);
                z->Einheit = einheit;
            };
            fall(brn::LoadString(IDS_LEITUNG_PSI), "", f ? f->dPsi : 0.0);
            fall(brn::LoadString(IDS_LEITUNG_DICHTE), "kg/m³", f ? f->dRho : 0.0);
            fall(brn::LoadString(IDS_LEITUNG_W), "m/s", f ? f->dW : 0.0);
            fall(kZeta13, "", f ? f->cwdZeta13.m_dW : 0.0);
            fall(kP13, "Pa", f ? f->cwdP13.m_dW : 0.0);
            fall(kZeta23, "", f ? f->cwdZeta23.m_dW : 0.0);
            fall(kP23, "Pa", f ? f->cwdP23.m_dW : 0.0);
            fall(brn::LoadString(IDS_FOERDERDRUCK_ZULUFT), "Pa", f ? f->dP : 0.0);
        } else if (m_nArt == ART_LAS) {
            ueberschrift(IDS_RINGSPALT);
            druck(IDS_PR, FeldR(&CRechnen::m_cwdRsPR));
            druck(IDS_PG, FeldR(&CRechnen::m_cwdRsPG));
            druck(IDS_PE, FeldR(&CRechnen::m_cwdRsPE));
            druck(IDS_PH, FeldR(&CRechnen::m_cwdRsPH));
            // For the air side the two parts are added, not subtracted as for the flue gas: 4 Pa
            // and 3 Pa give 7 Pa.
            druck(IDS_NOTW_FOERDERDRUCK_ZULUFT, [](const CRechnen& r) { return r.m_cwdRsPE.m_dW + r.m_cwdRsPH.m_dW; });
        }
    }
}

// ---------------------------------------------------------------- multiple-occupancy trace

void CRohr::GetErgebnisTabelle(int nVon, int nBis, int& nZaehler, CAusgabeZeilen& zeilen)
{
    // The predecessor comes first, then the branch, then this section, so the trace starts at the
    // far ends and each section follows everything that leads into it. The recursion ends where
    // both pointers are null, so the sections must not form a loop. The counter is handed on
    // without being raised here.
    if (m_pVorgaenger) m_pVorgaenger->GetErgebnisTabelle(nVon, nBis, nZaehler, zeilen);
    if (m_pZweig) m_pZweig->GetErgebnisTabelle(nVon, nBis, nZaehler, zeilen);

    // The upper limit is cut to the number of pressure records. Asking for cases 4 to 8 with 6
    // records lists cases 4 and 5. If nothing is left, the rows appear with labels only.
    const int nEnde = std::min(nBis, static_cast<int>(m_aRechnenDruck.size()));
    const int nStart = std::max(nVon, 0);
    ListenZeilen l(zeilen, nZaehler, m_nBelegung, m_nPosition);
    l.Zeile(CAusgabeZeile::ZEILE_INFO, " ");
    l.Zeile(CAusgabeZeile::ZEILE_UEBERSCHRIFT, fnGross(GetBezeichnung()));
    if (m_pUeberStroem) {
        // The overflow part gets the shortened end, so it is not asked for cases that this section
        // does not have.
        m_pUeberStroem->GetErgebnisTabelle(nVon, nEnde, nZaehler, zeilen);
        l.Zeile(CAusgabeZeile::ZEILE_UEBERSCHRIFT, " ");
    }

    // A case's values come from its pressure-condition record, from the temperature-condition
    // record when the section carried no flue gas under the pressure condition.
    const auto satz = [this](int i) -> const CRechnen* {
        const CRechnen* P = GetRechnenSatz(false, i);
        // A mass flow of exactly 0 marks the unused condition. If there is no temperature record
        // either, the pressure record is returned with its zeros. If the pressure record itself is
        // missing, the result is null and the column stays empty.
        if (P && P->m_dMassenstrom == 0.0)
            if (const CRechnen* T = GetRechnenSatz(true, i)) return T;
        return P;
    };
    // One row with a column per case; a case without a value leaves its column empty.
    using Wert = std::function<bool(int, double&)>;
    const auto reihe = [&](const std::string& label, const char* einheit, const Wert& wert) {
        CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, label);
        z->Einheit = einheit;
        // Columns count from the first listed case, not from case 0, so case nStart stands in the
        // first column.
        int nSpalte = 0;
        for (int i = nStart; i < nEnde; ++i) {
            double x = 0.0;
            // AddSpaltenWert gets the column by address. When there is no value the column has to
            // be counted on by hand, otherwise later cases would move to the left: with the second
            // of three values missing, the third must still stand in the third column.
            if (wert(i, x))
                AddSpaltenWert(&nSpalte, z, x);
            else
                ++nSpalte;
        }
    };
    // Turns a reader into a row source that picks the record through satz. It keeps a reference to
    // that local lambda, so the result must not be stored beyond this method.
    const auto aus = [&](const Lese& f) -> Wert {
        return [&satz, f](int i, double& x) {
            const CRechnen* r = satz(i);
            if (r) x = f(*r);
            return r != nullptr;
        };
    };
    // For values that belong to the section or the line and not to a case. It reports success for
    // each case, so the figure is repeated in every column, including those without a record.
    const auto fest = [](double d) -> Wert {
        return [d](int, double& x) {
            x = d;
            return true;
        };
    };
    const auto text = [](int nText) { return brn::LoadString(nText); };
    // The arguments alternate between coefficient and pressure, in the order of printing. The
    // flue-gas call passes the fields P5, P3, P6 and P4, so the numbers in the field names do not
    // follow the rows. Swapping two of them would compile and put pressures under a coefficient
    // label.
    const auto zetaZeilen = [&](const Lese& z13, const Lese& p13, const Lese& z23, const Lese& p23) {
        reihe(kZeta13, "", aus(z13));
        reihe(kP13, "Pa", aus(p13));
        reihe(kZeta23, "", aus(z23));
        reihe(kP23, "Pa", aus(p23));
    };

    // The mass flow is a plain double and not a CWDouble, so Feld and FeldR cannot read it and it
    // needs its own lambda.
    reihe(text(IDS_MASSENSTROM), "kg/s", aus([](const CRechnen& r) { return r.m_dMassenstrom; }));
    reihe(text(IDS_TE), "°C", aus(FeldR(&CRechnen::m_cwdTe)));
    reihe(text(IDS_TO_SPUR), "°C", aus(FeldR(&CRechnen::m_cwdTo)));
    reihe(kTmSpur, "°C", aus(FeldR(&CRechnen::m_cwdTm)));
    reihe(kOberflaeche, "°C", aus(FeldR(&CRechnen::m_cwdTiob)));
    reihe(kWaermeEin, "J/s", aus(FeldR(&CRechnen::m_cwdQe)));
    reihe(kWaermeAus, "J/s", aus(FeldR(&CRechnen::m_cwdQo)));
    reihe(kWaermeMittel, "J/s", aus(FeldR(&CRechnen::m_cwdQm)));
    reihe(kAlphaISpur, kEinheitAlphaSpur, aus(Feld(&CStoff::m_cwdAlphaI)));
    reihe(kReSpur, "", aus(Feld(&CStoff::m_cwdRe)));
    reihe(kNuSpur, "", aus(Feld(&CStoff::m_cwdNu)));
    reihe(kPrSpur, "", aus(Feld(&CStoff::m_cwdPr)));
    reihe(kPsiRauhSpur, "", aus(Feld(&CStoff::m_cwdPsi)));
    reihe(kPsiGlattSpur, "", aus(Feld(&CStoff::m_cwdPsiGlatt)));
    // This coefficient and the thermal resistance below are fixed values of the section, so they
    // are the same in every column.
    reihe(kAlphaASpur, kEinheitAlphaSpur, fest(m_cwdAlphaA.m_dW));
    reihe(kWdwSpur, "m²K/W", fest(m_cwdWdw.m_dW));
    reihe(kKSpur, kEinheitAlphaSpur, aus(FeldR(&CRechnen::m_cwdK)));
    reihe(kAbkuehlSpur, "", aus(FeldR(&CRechnen::m_cwdAbkuehlzahl)));
    reihe(text(IDS_RHO_SPUR), "kg/m³", aus(Feld(&CStoff::m_cwdRho)));
    reihe(text(IDS_GASKONSTANTE), "J/(KG*K)", aus(Feld(&CStoff::m_cwdR)));
    reihe(text(IDS_W_SPUR), "m/s", aus(Feld(&CStoff::m_cwdW)));
    reihe(text(IDS_PG_SPUR), "Pa", aus(FeldR(&CRechnen::m_cwdPG)));
    reihe(kPRSpur, "Pa", aus(FeldR(&CRechnen::m_cwdPR)));
    // Junction of the flue gas: passage (13) and side branch (23).
    zetaZeilen(FeldR(&CRechnen::m_cwdP5), FeldR(&CRechnen::m_cwdP3), FeldR(&CRechnen::m_cwdP6),
               FeldR(&CRechnen::m_cwdP4));
    reihe(text(IDS_RUHEDRUCK), "Pa", aus(FeldR(&CRechnen::m_cwdPH)));
    reihe(text(IDS_WIDERSTANDSDRUCK), "Pa", aus(FeldR(&CRechnen::m_cwdPE)));
    // Formed from the two rows above, as in the calculation details, but from the record that satz
    // picks for the case.
    reihe(text(IDS_MINUS_FOERDERDRUCK), "Pa", aus([](const CRechnen& r) { return r.m_cwdPH.m_dW - r.m_cwdPE.m_dW; }));

    // The section keeps ownership of the line. The pointer may be null, and both blocks below have
    // to allow for that.
    const CVerbLuft* v = m_pVerbLuft.get();
    // The line's geometry in value 1; empty without a line.
    const auto geometrie = [&] {
        const auto zeile = [&](int nText, const char* einheit, const CWDouble CVerbLuft::*p) {
            CAusgabeZeile* z = l.Zeile(CAusgabeZeile::ZEILE_WERTE, text(nText));
            z->Einheit = einheit;
            // The three rows are added in any case and only the figure depends on the line, so the
            // ring-gap block keeps its shape without one.
            if (v) z->Wert1 = Kurz((v->*p).m_dW);
        };
        zeile(IDS_LEITUNG_QUERSCHNITT, "m²", &CVerbLuft::Flaeche);
        zeile(IDS_LEITUNG_UMFANG, "m", &CVerbLuft::Umfang);
        zeile(IDS_LEITUNG_DH, "m", &CVerbLuft::Durchmesser);
    };

    if (m_bRingspaltOk) {
        l.Info(IDS_RINGSPALT);
        // The ring gap's geometry is read from the combustion-air line object, not from the case
        // records.
        geometrie();
        // The combustion-air mass flow is a plain double in the record, like that of the flue gas.
        // From here on the rows use the same sources as above, so a case without flue gas under
        // the pressure condition shows its air values from the temperature record too.
        reihe(text(IDS_LUFTMASSENSTROM), "kg/s", aus([](const CRechnen& r) { return r.m_dMassenstromVerbrennLuft; }));
        reihe(text(IDS_TE), "°C", aus(FeldR(&CRechnen::m_cwdRsTe)));
        reihe(text(IDS_TO_SPUR), "°C", aus(FeldR(&CRechnen::m_cwdRsTo)));
        reihe(text(IDS_TM), "°C", aus(FeldR(&CRechnen::m_cwdRsTm)));
        reihe(text(IDS_RHO_SPUR), "kg/m³", aus(Feld(&CStoff::m_cwdLuftRho)));
        reihe(text(IDS_STROEMUNG), "m/s", aus(Feld(&CStoff::m_cwdLuftW)));
        reihe(kAlphaISpur, kEinheitAlphaSpur, aus(Feld(&CStoff::m_cwdLuftAlphaI)));
        reihe(kReSpur, "", aus(Feld(&CStoff::m_cwdLuftRe)));
        reihe(kNuSpur, "", aus(Feld(&CStoff::m_cwdLuftNu)));
        reihe(kPrSpur, "", aus(Feld(&CStoff::m_cwdLuftPr)));
        reihe(kPsiRauhSpur, "", aus(Feld(&CStoff::m_cwdLuftPsi)));
        reihe(kPsiGlattSpur, "", aus(Feld(&CStoff::m_cwdLuftPsiGlatt)));
        reihe(kAlphaASpur, kEinheitAlphaSpur, aus(Feld(&CStoff::m_cwdLuftAlphaA)));
        // Junction of the combustion air.
        zetaZeilen(FeldR(&CRechnen::m_cwdRsZusatz3), FeldR(&CRechnen::m_cwdRsZusatz4),
                   FeldR(&CRechnen::m_cwdRsZusatz5), FeldR(&CRechnen::m_cwdZusatz6));
        reihe(text(IDS_PG_SPUR), "Pa", aus(FeldR(&CRechnen::m_cwdRsPG)));
        reihe(kPRSpur, "Pa", aus(FeldR(&CRechnen::m_cwdRsPR)));
        reihe(text(IDS_RUHEDRUCK), "Pa", aus(FeldR(&CRechnen::m_cwdRsPH)));
        reihe(text(IDS_WIDERSTANDSDRUCK), "Pa", aus(FeldR(&CRechnen::m_cwdRsPE)));
        reihe(text(IDS_ZULUFT_TATS), "Pa", aus(FeldR(&CRechnen::m_cwdZusatz7)));  // CRohr::RsZuluftDruck
    }

    // This block does not exclude the one before it. A section with a valid ring gap and a line
    // with results shows both, and the geometry rows then appear twice.
    if (v && !v->Faelle.empty()) {
        // The counterpart of aus for the line's own results. The case range comes from the
        // section's records, so a case the line does not have must leave its column empty, which
        // the null result of LeitungsFall brings about.
        const auto fall = [v](const std::function<double(const CVerbLuftWerte&)>& f) -> Wert {
            return [v, f](int i, double& x) {
                const CVerbLuftWerte* w = LeitungsFall(v, i);
                if (w) x = f(*w);
                return w != nullptr;
            };
        };
        l.Info(IDS_VERBRENNUNGSLUFTLEITUNG);
        geometrie();
        reihe(text(IDS_LUFTMASSENSTROM), "kg/s", fall([](const CVerbLuftWerte& w) { return w.dM; }));
        // The line has one supply air temperature for all cases, so it is repeated across the
        // columns.
        reihe(text(IDS_ZULUFTTEMPERATUR), "°C", fest(v->Zulufttemperatur.m_dW));
        reihe(text(IDS_REYNOLDS), "", fall([](const CVerbLuftWerte& w) { return w.dRe; }));
        reihe(text(IDS_VISKOSITAET), kEinheitViskositaet,
              fall([](const CVerbLuftWerte& w) { return w.dEta * kMikro; }));
        reihe(text(IDS_LEITUNG_PSI), "", fall([](const CVerbLuftWerte& w) { return w.dPsi; }));
        reihe(text(IDS_RHO_SPUR), "kg/m³", fall([](const CVerbLuftWerte& w) { return w.dRho; }));
        reihe(text(IDS_STROEMUNG), "m/s", fall([](const CVerbLuftWerte& w) { return w.dW; }));
        reihe(kZeta13, "", fall([](const CVerbLuftWerte& w) { return w.cwdZeta13.m_dW; }));
        reihe(kP13, "Pa", fall([](const CVerbLuftWerte& w) { return w.cwdP13.m_dW; }));
        reihe(kZeta23, "", fall([](const CVerbLuftWerte& w) { return w.cwdZeta23.m_dW; }));
        reihe(kP23, "Pa", fall([](const CVerbLuftWerte& w) { return w.cwdP23.m_dW; }));
        // The same dP field is listed in the calculation details under the label for the supply
        // air draught. Here it stands as the resistance pressure of the line.
        reihe(text(IDS_WIDERSTANDSDRUCK), "Pa", fall([](const CVerbLuftWerte& w) { return w.dP; }));
    }
}
