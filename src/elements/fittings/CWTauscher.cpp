/*
 * Models a heat exchanger as one element of a flue gas path. Berechnung takes the state from the
 * element before, works out densities, velocities and transition losses, replaces the gas
 * temperature with the entered outlet value and passes on its own state object. Each load case
 * leaves a record in aRechnen, and nLetzterFall is the index of the current one, which Druckbilanz
 * reads later, so Berechnung has to run first. The listings show entered values and these records,
 * and Serialize stores both. CheckWerte and CalcQuerschnitte prepare the entered data, since the
 * calculation relies on the areas they lead to.
 */
#include "elements/fittings/CWTauscher.h"

#include <algorithm>
#include <initializer_list>

#include "document/CAufBauE.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

// Control ids of the exchanger's page.
constexpr unsigned short IDC_HERSTELLER = 1571;
constexpr unsigned short IDC_TYP = 1109;
constexpr unsigned short IDC_BAUJAHR = 1110;
constexpr unsigned short IDC_TW_VOLL = 1572;
constexpr unsigned short IDC_TW_EINHEIT = 1573;
constexpr unsigned short IDC_PW_VOLL = 1038;
constexpr unsigned short IDC_PW_EINHEIT = 1042;
constexpr unsigned short IDC_VOLUMEN_VOLL = 1043;
constexpr unsigned short IDC_VOLUMEN_EINHEIT = 1046;
constexpr unsigned short IDC_TW_TEIL = 1036;
constexpr unsigned short IDC_PW_TEIL = 1039;
constexpr unsigned short IDC_VOLUMEN_TEIL = 1044;
constexpr unsigned short IDC_FORM_EIN = 1574;
constexpr unsigned short IDC_D_EIN = 1047;
constexpr unsigned short IDC_WEITE2_EIN = 1048;
constexpr unsigned short IDC_LAENGE_EINHEIT = 1049;
constexpr unsigned short IDC_FORM_AUS = 122;
constexpr unsigned short IDC_D_AUS = 1051;
constexpr unsigned short IDC_WEITE2_AUS = 1052;
constexpr unsigned short kHilfe = 202;

// Prompt texts (the desktop shows them) and range texts.
constexpr unsigned short IDS_PROMPT_HILFE = 40;
constexpr unsigned short IDS_PROMPT_EINHEIT = 47;
constexpr unsigned short IDS_PROMPT_AUSWAHL = 57;
constexpr unsigned short IDS_BEREICH_TW = 32;
constexpr unsigned short IDS_BEREICH_PW = 34;
constexpr unsigned short IDS_BEREICH_DURCHMESSER = 63;
constexpr unsigned short IDS_BEREICH_WEITE = 64;

// Row texts of the resistance list and the listings.
constexpr int IDS_UEBERGANG_KLEIN_GROSS = 134;
constexpr int IDS_UEBERGANG_GROSS_KLEIN = 135;
constexpr int IDS_UEBERGANG_KONISCH = 136;
constexpr int IDS_UEBERGANG_MANUELL = 1070;
constexpr int IDS_FORM_ERSTE = 196;  // "rund", then square, rectangular, oval
constexpr int IDS_DURCHMESSER = 10158;
constexpr int IDS_KANTENLAENGE = 10159;
constexpr int IDS_WEITE1 = 10160;
constexpr int IDS_WEITE2 = 10161;
constexpr int IDS_HYD_DURCHMESSER = 10162;
constexpr int IDS_EINZELWIDERSTAENDE = 10168;
constexpr int IDS_SPALTE_ANZAHL = 10169;
constexpr int IDS_SPALTE_WINKEL = 10170;
constexpr int IDS_SPALTE_ZETA = 10171;
constexpr int IDS_GESCHWINDIGKEIT = 10048;
constexpr int IDS_ZETA_WERT = 10052;
constexpr int IDS_DICHTE = 10186;
constexpr int IDS_WIDERSTANDSDRUCK = 10183;
constexpr int IDS_V = 10210;
constexpr int IDS_FOERDERDRUCK = 10225;
constexpr int IDS_HERSTELLER = 10334;
constexpr int IDS_TYP = 10335;
constexpr int IDS_BAUJAHR = 10336;
constexpr int IDS_MASSENSTROM = 10347;
constexpr int IDS_ABGASTEMPERATUR = 10348;
constexpr int IDS_VOLUMENSTROM = 10517;
constexpr int IDS_BETRIEBSVOLUMENSTROM = 10585;
constexpr int IDS_WAERMETAUSCHER = 10590;
constexpr int IDS_EIN_AUS = 10591;
constexpr int IDS_STUTZEN_EIN = 10592;
constexpr int IDS_STUTZEN_AUS = 10593;
constexpr int IDS_TA = 10595;
constexpr int IDS_P = 10596;

constexpr const char* kEinheitTemperatur = "512 # 0x0200";  // °C
constexpr const char* kEinheitDruck = "768 # 0x0300";       // Pa
constexpr const char* kEinheitLaenge = "1280 # 0x0500";     // m

// The limits are in the base units °C, Pa and m, whatever unit the page shows. InitWerte hands
// them to the fields, and CheckWerte relies on them later.
constexpr double kTwMin_C = 0.0, kTwMax_C = 999.0;
// The pressure limits apply to both signs: full load accepts -2500 to 2500 Pa, part load only
// -1000 to 1000 Pa. A negative entry lowers the pressure demand in Berechnung.
constexpr double kPwVollMax_Pa = 2500.0;
constexpr double kPwTeilMax_Pa = 1000.0;
constexpr double kWeiteMin_m = 0.05, kWeiteMax_m = 2.0;
constexpr double kSekundenJeStunde = 3600.0;

// More records than the file's case index can number, or than the rest of the file can hold,
// is a damaged file.
constexpr int kFaelleMax = 0x7FFF;
constexpr std::size_t kMinBytesJeFall = sizeof(double);

// The program-wide row counter of the record listing.
int g_nListenZeile = -1;

std::string KurzText(double x)
{
    CWDouble w;
    w.m_dW = x;
    return w.GetKurzTextBasis();
}

// "%.2f" with the program's decimal separator, as the info rows show values.
std::string ListenZahl(double x)
{
    std::string s = brn::Format("%.2f", x);
    const std::string& trenner = brn::ProgramState().m_decimal;
    // Only the first character of the separator is used, and an empty separator keeps the point.
    // With a comma set, 12.5 becomes "12.50" and then "12,50". The format writes no thousands
    // separators, so a single point is replaced.
    if (!trenner.empty() && trenner[0] != '.') std::replace(s.begin(), s.end(), '.', trenner[0]);
    return s;
}

std::string Einheit(unsigned short key)
{
    return EinheitListe().GetEinheitName(key);
}

}  // namespace

// ---- Construction and copy ----

CWTauscher::CWTauscher()
{
    InitWerte();
}

CWTauscher::CWTauscher(const CWTauscher& other) : CModul()
{
    // The base class is default constructed here, so the document has to be taken over by hand.
    // KopiereVon does not transfer it, which also means that an assignment leaves the target
    // attached to its own document.
    InitWerte();
    SetDokument(other.GetDokument());
    KopiereVon(other);
}

CWTauscher& CWTauscher::operator=(const CWTauscher& other)
{
    if (this != &other) KopiereVon(other);
    return *this;
}

CWTauscher::~CWTauscher() = default;

void CWTauscher::InitWerte()
{
    // One unit is read for each quantity and given to all fields of that quantity, so
    // temperatures, pressures and lengths start out in matching units. EinheitGeaendert keeps them
    // matched afterwards.
    const unsigned short ehT = ReadEinheit(IDC_TW_VOLL, kEinheitTemperatur);
    const unsigned short ehP = ReadEinheit(IDC_PW_VOLL, kEinheitDruck);
    const unsigned short ehL = ReadEinheit(IDC_D_EIN, kEinheitLaenge);
    constexpr unsigned short kTastenWert = WT_HILFE | WT_EINHEIT;

    csHersteller.Init(IDC_HERSTELLER, kHilfe, 0, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    csTyp.Init(IDC_TYP, kHilfe, 0, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    csBaujahr.Init(IDC_BAUJAHR, kHilfe, 0, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    cwdTwVoll.Init(IDC_TW_VOLL, kHilfe, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL_POSITIV, ehT, EH_GRAD_C,
                   IDC_TW_EINHEIT, WS_EINGABE, IDS_BEREICH_TW, kTwMin_C, kTwMax_C);
    cwdPwVoll.Init(IDC_PW_VOLL, kHilfe, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL, ehP, EH_PA, IDC_PW_EINHEIT,
                   WS_EINGABE, IDS_BEREICH_PW, -kPwVollMax_Pa, kPwVollMax_Pa);
    // The volume flows are results: Berechnung writes them, so they start as not set, carry no
    // range and are not looked at by CheckWerte. Their unit is fixed to m³/h, without the unit key
    // the entered quantities have.
    cwdVolumenVoll.Init(IDC_VOLUMEN_VOLL, kHilfe, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL_POSITIV, EH_M3_H, EH_M3_H,
                        IDC_VOLUMEN_EINHEIT, WS_NICHT_GESETZT, 0, 0.0, 0.0);
    cwdTwTeil.Init(IDC_TW_TEIL, kHilfe, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL_POSITIV, ehT, EH_GRAD_C,
                   IDC_TW_EINHEIT, WS_EINGABE, IDS_BEREICH_TW, kTwMin_C, kTwMax_C);
    cwdPwTeil.Init(IDC_PW_TEIL, kHilfe, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL, ehP, EH_PA, IDC_PW_EINHEIT,
                   WS_EINGABE, IDS_BEREICH_PW, -kPwTeilMax_Pa, kPwTeilMax_Pa);
    cwdVolumenTeil.Init(IDC_VOLUMEN_TEIL, kHilfe, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL_POSITIV, EH_M3_H, EH_M3_H,
                        IDC_VOLUMEN_EINHEIT, WS_NICHT_GESETZT, 0, 0.0, 0.0);
    cwsFormEin.Init(IDC_FORM_EIN, kHilfe, IDS_PROMPT_AUSWAHL, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    cwdDEin.Init(IDC_D_EIN, kHilfe, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL_POSITIV, ehL, EH_M, IDC_LAENGE_EINHEIT,
                 WS_EINGABE, IDS_BEREICH_DURCHMESSER, kWeiteMin_m, kWeiteMax_m);
    // The first width has the same control id as the diameter, because the page has one edit field
    // for both and the shape decides which value it stands for. Any change to one id must be made
    // to the other as well. The outlet fields follow the same pattern.
    cwdWeite1Ein.Init(IDC_D_EIN, 0, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL_POSITIV, ehL, EH_M,
                      IDC_LAENGE_EINHEIT, WS_EINGABE, IDS_BEREICH_WEITE, kWeiteMin_m, kWeiteMax_m);
    cwdWeite2Ein.Init(IDC_WEITE2_EIN, 0, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL_POSITIV, ehL, EH_M,
                      IDC_LAENGE_EINHEIT, WS_EINGABE, IDS_BEREICH_WEITE, kWeiteMin_m, kWeiteMax_m);
    cwsFormAus.Init(IDC_FORM_AUS, kHilfe, IDS_PROMPT_AUSWAHL, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    cwdDAus.Init(IDC_D_AUS, kHilfe, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL_POSITIV, ehL, EH_M, IDC_LAENGE_EINHEIT,
                 WS_EINGABE, IDS_BEREICH_DURCHMESSER, kWeiteMin_m, kWeiteMax_m);
    cwdWeite1Aus.Init(IDC_D_AUS, kHilfe, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL_POSITIV, ehL, EH_M,
                      IDC_LAENGE_EINHEIT, WS_EINGABE, IDS_BEREICH_WEITE, kWeiteMin_m, kWeiteMax_m);
    cwdWeite2Aus.Init(IDC_WEITE2_AUS, kHilfe, IDS_PROMPT_EINHEIT, kTastenWert, EA_ZAHL_POSITIV, ehL, EH_M,
                      IDC_LAENGE_EINHEIT, WS_EINGABE, IDS_BEREICH_WEITE, kWeiteMin_m, kWeiteMax_m);
}

void CWTauscher::KopiereVon(const CWTauscher& o)
{
    m_nStatus = o.m_nStatus;
    m_nBelegung = o.m_nBelegung;
    m_nPosition = o.m_nPosition;
    csHersteller.Copy(o.csHersteller);
    csTyp.Copy(o.csTyp);
    csBaujahr.Copy(o.csBaujahr);
    // The pairs list each number field once. A new CWDouble member that belongs to the entered
    // data must be added here, in IsEqual and in Serialize, or it is lost on copying, ignored on
    // comparing or missing from the file.
    for (auto [ziel, quelle] : std::initializer_list<std::pair<CWDouble*, const CWDouble*>>{
             {&cwdTwVoll, &o.cwdTwVoll}, {&cwdPwVoll, &o.cwdPwVoll}, {&cwdVolumenVoll, &o.cwdVolumenVoll},
             {&cwdTwTeil, &o.cwdTwTeil}, {&cwdPwTeil, &o.cwdPwTeil}, {&cwdVolumenTeil, &o.cwdVolumenTeil},
             {&cwdDEin, &o.cwdDEin}, {&cwdWeite1Ein, &o.cwdWeite1Ein}, {&cwdWeite2Ein, &o.cwdWeite2Ein},
             {&cwdFlaecheEin, &o.cwdFlaecheEin}, {&cwdUmfangEin, &o.cwdUmfangEin}, {&cwdDAus, &o.cwdDAus},
             {&cwdWeite1Aus, &o.cwdWeite1Aus}, {&cwdWeite2Aus, &o.cwdWeite2Aus}, {&cwdFlaecheAus, &o.cwdFlaecheAus},
             {&cwdUmfangAus, &o.cwdUmfangAus}})
        ziel->Copy(*quelle);
    cwsFormEin.Copy(o.cwsFormEin);
    cwsFormAus.Copy(o.cwsFormAus);
    zetaListe.Copy(o.zetaListe);
    nLetzterFall = o.nLetzterFall;
    // The records are copied one by one, because each object owns its own, and empty slots stay
    // empty so that the indices still match nLetzterFall. Building the list aside first keeps the
    // old records until all copies exist.
    std::vector<std::unique_ptr<CRechnen>> kopie;
    kopie.reserve(o.aRechnen.size());
    for (const auto& r : o.aRechnen) kopie.push_back(r ? std::make_unique<CRechnen>(*r) : nullptr);
    aRechnen = std::move(kopie);
    bTeillast = o.bTeillast;
    nReserve = o.nReserve;
    bWarnungVoll = o.bWarnungVoll;
    bWarnungTeil = o.bWarnungTeil;
    // The layout is only referred to, not owned, so both objects point to the same one after a
    // copy and it must outlive them.
    pAufbau = o.pAufbau;
}

bool CWTauscher::IsEqual(const CWTauscher& o) const
{
    for (auto [a, b] : std::initializer_list<std::pair<const CWDouble*, const CWDouble*>>{
             {&cwdTwVoll, &o.cwdTwVoll}, {&cwdPwVoll, &o.cwdPwVoll}, {&cwdVolumenVoll, &o.cwdVolumenVoll},
             {&cwdTwTeil, &o.cwdTwTeil}, {&cwdPwTeil, &o.cwdPwTeil}, {&cwdVolumenTeil, &o.cwdVolumenTeil},
             {&cwdDEin, &o.cwdDEin}, {&cwdWeite1Ein, &o.cwdWeite1Ein}, {&cwdWeite2Ein, &o.cwdWeite2Ein},
             {&cwdFlaecheEin, &o.cwdFlaecheEin}, {&cwdUmfangEin, &o.cwdUmfangEin}, {&cwdDAus, &o.cwdDAus},
             {&cwdWeite1Aus, &o.cwdWeite1Aus}, {&cwdWeite2Aus, &o.cwdWeite2Aus}, {&cwdFlaecheAus, &o.cwdFlaecheAus},
             {&cwdUmfangAus, &o.cwdUmfangAus}})
        if (a->m_dW != b->m_dW) return false;
    return csHersteller.m_cs == o.csHersteller.m_cs && csTyp.m_cs == o.csTyp.m_cs
        && csBaujahr.m_cs == o.csBaujahr.m_cs && zetaListe.IsEqual(o.zetaListe)
        && cwsFormEin.m_sW == o.cwsFormEin.m_sW && cwsFormAus.m_sW == o.cwsFormAus.m_sW;
}

void CWTauscher::SetAufbau(CAufBauE* pLayout)
{
    // Each record keeps a pointer to the basic data inside the layout. They have to be redirected
    // together with pAufbau, otherwise older records would go on reading from the previous layout.
    pAufbau = pLayout;
    for (auto& r : aRechnen)
        if (r) r->m_pGrunddaten = GrunddatenDesAufbaus();
}

CAufBauE* CWTauscher::GetAufbau() const
{
    // A layout set directly takes precedence over the one the document supplies. After
    // SetAufbau(nullptr) the document's layout is therefore used again, and the result is null
    // only if neither source has one.
    if (pAufbau) return pAufbau;
    if (CDocWertQuelle* pDok = GetDokument()) return pDok->GetWert(DwAufbau).Zeiger<CAufBauE>();
    return nullptr;
}

CGrunddaten* CWTauscher::GrunddatenDesAufbaus() const
{
    CAufBauE* a = GetAufbau();
    return a ? &a->Grunddaten : nullptr;
}

std::string CWTauscher::GetText()
{
    return brn::LoadString(IDS_WAERMETAUSCHER);
}

void CWTauscher::SetWertA(double d)
{
    // The value -1.0 is a marker for "no area given" and is compared exactly; the inlet area is
    // then used. CalcZetaAustritt reads the result as the area behind the outlet, so this must be
    // set before Berechnung runs.
    cwdFlaecheDanach.m_dW = d == -1.0 ? cwdFlaecheEin.m_dW : d;
}

// ---- Geometry and page ----

void CWTauscher::CalcQuerschnitte()
{
    const auto stutzen = [](const CWShort& form, CWDouble& d, const CWDouble& w1, const CWDouble& w2, CWDouble& a,
                            CWDouble& u) {
        // Round takes its diameter, square its side (kept in the diameter field), the others two widths.
        const double seite = form.m_sW == QUERSCHNITT_QUADRAT ? d.m_dW : w1.m_dW;
        // The diameter goes in by value and is also an output. For a rectangle or an oval the
        // field therefore ends up with a derived figure, which ListStutzen prints as the hydraulic
        // diameter, and the two widths remain the entered data.
        fnQuerschnittInnen(d.m_dW, seite, w2.m_dW, form.m_sW, &a.m_dW, &u.m_dW, &d.m_dW);
    };
    stutzen(cwsFormEin, cwdDEin, cwdWeite1Ein, cwdWeite2Ein, cwdFlaecheEin, cwdUmfangEin);
    stutzen(cwsFormAus, cwdDAus, cwdWeite1Aus, cwdWeite2Aus, cwdFlaecheAus, cwdUmfangAus);
}

bool CWTauscher::TakeMaskenWerte(const CWTauscher& kopie, CMaskenItem& item)
{
    // The comparison has to come before the assignment, since afterwards both objects hold the
    // same values and no change could be found.
    const bool bGeaendert = IsChanged(kopie);
    *this = kopie;
    // The position chosen on the page goes into the document's layout; a changed layout makes the
    // document rebuild its structure (with the structure builders).
    m_nStatus = CheckWerte(nullptr, nullptr) != 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    // Areas are derived only from values that passed the check. With faulty input the areas copied
    // from the page object stay as they are, and the status tells the caller, through the item's
    // picture, that the element is not ready.
    if (m_nStatus == STATUS_GUELTIG) CalcQuerschnitte();
    item.nBild = m_nStatus;
    return bGeaendert;
}

// ---- Transitions ----

double CWTauscher::CalcZetaEintritt(double aVor)
{
    ZetaEintrag& z = zetaListe.m_aZeta[CZeta::ZEILE_VERENGUNG];
    CWDouble& zeta = zetaListe.m_cwdEintrittZeta;
    // The row is reset first, so that a count or coefficient from an earlier transition type does
    // not survive a change of type.
    z.cwdZeta.m_dW = 0.0;
    z.cwsAnz.m_sW = 0;
    switch (zetaListe.m_cwsEintrittArt.m_sW) {
    case CZeta::UA_SCHARF:
        zeta.m_dW = zetaListe.CalcZetaVerengungScharf(aVor, cwdFlaecheEin.m_dW);
        z.csBez.m_cs = brn::LoadString(IDS_UEBERGANG_GROSS_KLEIN);
        z.bWkl = 0;
        // The status separates a coefficient the program worked out from one the user typed: sharp
        // and conical transitions are marked as a proposal, the manual one as an entry.
        zeta.m_nStatus = z.cwdZeta.m_nStatus = WS_VORSCHLAG;
        break;
    case CZeta::UA_KONISCH:
        zeta.m_dW = zetaListe.CalcZetaVerengungKonisch(zetaListe.m_cwdEintrittWkl.m_dW, aVor, cwdFlaecheEin.m_dW);
        z.csBez.m_cs = brn::LoadString(IDS_UEBERGANG_KONISCH);
        z.cwdWkl.m_dW = zetaListe.m_cwdEintrittWkl.m_dW;
        z.bWkl = 1;
        zeta.m_nStatus = z.cwdZeta.m_nStatus = WS_VORSCHLAG;
        break;
    case CZeta::UA_MANUELL:
        // In the manual case the entered coefficient is the source and is copied into the row. It
        // is not recalculated, so both areas have no influence on it.
        z.cwdZeta.m_dW = zeta.m_dW;
        z.csBez.m_cs = brn::LoadString(IDS_UEBERGANG_MANUELL);
        z.bWkl = 0;
        z.cwsAnz.m_sW = 1;
        zeta.m_nStatus = z.cwdZeta.m_nStatus = WS_EINGABE;
        break;
    case CZeta::UA_KEINER: zeta.m_dW = 0.0; break;
    // An unknown type leaves the coefficient untouched, and the value it already had is returned.
    default: break;
    }
    return zeta.m_dW;
}

double CWTauscher::CalcZetaAustritt()
{
    ZetaEintrag& z = zetaListe.m_aZeta[CZeta::ZEILE_ERWEITERUNG];
    CWDouble& zeta = zetaListe.m_cwdAustrittZeta;
    z.cwdZeta.m_dW = 0.0;
    z.cwsAnz.m_sW = 0;
    switch (zetaListe.m_cwsAustrittArt.m_sW) {
    case CZeta::UA_SCHARF:
        // The outlet compares the exchanger's own outlet area with the area behind it, while the
        // inlet compares the area before it with its own inlet area. The direction of flow thus
        // decides the order of the arguments.
        zeta.m_dW = zetaListe.CalcZetaUebergangScharf(cwdFlaecheAus.m_dW, cwdFlaecheDanach.m_dW);
        z.csBez.m_cs = brn::LoadString(IDS_UEBERGANG_KLEIN_GROSS);
        z.bWkl = 0;
        zeta.m_nStatus = z.cwdZeta.m_nStatus = WS_VORSCHLAG;
        break;
    case CZeta::UA_KONISCH:
        zeta.m_dW = zetaListe.CalcZetaUebergangKonisch(zetaListe.m_cwdAustrittWkl.m_dW, cwdFlaecheAus.m_dW,
                                                       cwdFlaecheDanach.m_dW);
        z.csBez.m_cs = brn::LoadString(IDS_UEBERGANG_KONISCH);
        z.cwdWkl.m_dW = zetaListe.m_cwdAustrittWkl.m_dW;
        z.bWkl = 1;
        zeta.m_nStatus = z.cwdZeta.m_nStatus = WS_VORSCHLAG;
        break;
    case CZeta::UA_MANUELL:
        z.cwdZeta.m_dW = zeta.m_dW;
        z.csBez.m_cs = brn::LoadString(IDS_UEBERGANG_MANUELL);
        z.bWkl = 0;
        z.cwsAnz.m_sW = 1;
        zeta.m_nStatus = z.cwdZeta.m_nStatus = WS_EINGABE;
        break;
    case CZeta::UA_KEINER: zeta.m_dW = 0.0; break;
    default: break;
    }
    return zeta.m_dW;
}

void CWTauscher::UebergabeWerte(int& nArt, double& dWert1, double& dWert2)
{
    // The three parameters work in both directions: they bring in the outlet transition and carry
    // back the inlet transition. The incoming values must be stored before the second half
    // overwrites them, so the two halves cannot change places.
    zetaListe.m_cwsAustrittArt.m_sW = nArt;
    zetaListe.m_cwdAustrittZeta.m_dW = dWert1;
    zetaListe.m_cwdAustrittWkl.m_dW = dWert2;
    nArt = zetaListe.m_cwsEintrittArt.m_sW;
    dWert1 = zetaListe.m_cwdEintrittZeta.m_dW;
    dWert2 = zetaListe.m_cwdEintrittWkl.m_dW;
}

// ---- Calculation ----

CRechnen& CWTauscher::NeuerRechnen()
{
    aRechnen.push_back(std::make_unique<CRechnen>(GrunddatenDesAufbaus()));
    return *aRechnen.back();
}

AbgasZustand* CWTauscher::Berechnung(CRechenLauf&, const AbgasZustand* pIn, int nLastfall, int nFall,
                                     const AbgasZustand*, int)
{
    // Without an incoming state there is nothing to calculate, and neither the records nor the
    // case index are touched.
    if (!pIn) return nullptr;
    // S stays a reference to the caller's state and is still read after zustand has been changed,
    // for example for the inlet temperature in the record and in the warning. The caller must
    // therefore not pass this object's own zustand as pIn.
    const AbgasZustand& S = *pIn;
    CAufBauE* pLayout = GetAufbau();
    if (!pLayout) {
        CCalcExeption e;
        e.csText = GetFehlerKennung();
        throw e;
    }

    // Starting from a full copy passes on everything the exchanger does not alter. The returned
    // pointer leads to this member, so the next call of Berechnung or Druckbilanz overwrites what
    // the caller sees.
    zustand = S;
    zustand.csName = GetKlassenName();
    bWarnungVoll = 0;
    bWarnungTeil = 0;

    // A negative case index starts a new series: all records are dropped and one fresh record
    // becomes index 0. An index that is not above nLetzterFall adds nothing, and the calculation
    // then overwrites the current last record.
    if (nFall < 0) {
        aRechnen.clear();
        nLetzterFall = 0;
        NeuerRechnen();
    } else if (nFall > nLetzterFall) {
        // The index is kept in a short, hence the cap at 32767. If nLetzterFall is 0 and nFall is
        // 3, the list grows from one record to four, and slots 1 and 2 hold fresh records until
        // something fills them.
        nLetzterFall = static_cast<short>(std::min(nFall, kFaelleMax));
        // A case index that skips cases still gets its slot.
        while (aRechnen.size() <= static_cast<std::size_t>(nLetzterFall)) NeuerRechnen();
    }
    // This refers straight into the vector. It stays valid because no record is added or removed
    // in the rest of the method; growing the list further down would leave it dangling.
    std::unique_ptr<CRechnen>& pR = aRechnen[static_cast<std::size_t>(nLetzterFall)];
    if (!pR) pR = std::make_unique<CRechnen>(GrunddatenDesAufbaus());
    CRechnen& R = *pR;

    // Full load (or its variant) uses the full-load data; part load its own only when entered.
    const bool bVoll = (nLastfall & (BF_VOLLLAST | BF_VOLLLAST_WT)) != 0;
    // Without separate part-load data, a part-load case runs with the full-load temperature and
    // pressure. Its volume flow and warning still go to the part-load members, because those are
    // chosen by bVoll alone.
    const bool bTeilWerte = !bVoll && bTeillast != 0;
    const double Tw = bTeilWerte ? cwdTwTeil.m_dW : cwdTwVoll.m_dW;
    const double Pw = bTeilWerte ? cwdPwTeil.m_dW : cwdPwVoll.m_dW;
    int& bWarnung = bVoll ? bWarnungVoll : bWarnungTeil;

    // The OB values are used as soon as they carry a positive gas constant, otherwise the MB
    // values. Gas constant and temperature come from the same set, so the density is never formed
    // from a mixture of both.
    const bool bOB = S.OB.dR > 0.0;
    R.m_cwdR.m_dW = bOB ? S.OB.dR : S.MB.dR;
    const double Te = bOB ? S.OB.dTe : S.MB.dTe;
    const double Rg = R.m_cwdR.m_dW;

    // The outside air pressure of air condition 0, whatever case runs.
    const double p = R.Grunddaten().m_acwdLuftdruck[0].m_dW;
    const double m = S.dM + S.dmNL;
    R.m_cwdRhoE.m_dW = en13384::Dichte(p, Rg, Te);
    R.m_cwdWE.m_dW = en13384::Geschwindigkeit(m, cwdFlaecheEin.m_dW, R.m_cwdRhoE.m_dW);
    // The outlet density uses the entered outlet temperature Tw with the same pressure and gas
    // constant as the inlet. Cooler gas is denser, so for equal areas the outlet velocity is below
    // the inlet velocity.
    R.m_cwdRhoA.m_dW = en13384::Dichte(p, Rg, Tw);
    R.m_cwdWA.m_dW = en13384::Geschwindigkeit(m, cwdFlaecheAus.m_dW, R.m_cwdRhoA.m_dW);

    const double zetaE = CalcZetaEintritt(S.dAn_1);
    // Each loss coefficient is applied to the dynamic pressure on its own side of the exchanger:
    // the inlet one to inlet density and velocity, the outlet one to outlet density and velocity.
    // Both products must be in the record before CalcDruckverlust is called.
    R.m_cwdPR.m_dW = en13384::Staudruck(R.m_cwdRhoE.m_dW, R.m_cwdWE.m_dW) * zetaE;
    const double zetaA = CalcZetaAustritt();
    R.m_cwdPG.m_dW = en13384::Staudruck(R.m_cwdRhoA.m_dW, R.m_cwdWA.m_dW) * zetaA;
    R.CalcDruckverlust();

    // The operating volume flow belongs to the outlet state. For example, 0.02 kg/s at 0.8 kg/m³
    // gives 0.025 m³/s, and times 3600 that is 90 m³/h.
    const double V = m / R.m_cwdRhoA.m_dW * kSekundenJeStunde;
    (bVoll ? cwdVolumenVoll : cwdVolumenTeil).m_dW = V;

    // The transition loss and the entered pressure demand Pw are added up. With 4 Pa and 10 Pa, P
    // is 14 Pa: in the connecting piece dPze rises by 14, in the chimney a dPz of 30 falls to 16.
    // A negative P works the other way round.
    const double P = R.m_cwdPE.m_dW + Pw;
    if (pLayout->Waermetauscher.m_sW == LAGE_VERBINDUNGSSTUECK)
        zustand.dPze += P;  // in the connecting piece: the chimney must supply it
    else
        zustand.dPz -= P;   // in the chimney: it costs draught

    // The outlet area becomes the area before the next element, just as this method took S.dAn_1
    // from its predecessor for the inlet transition.
    zustand.dAn_1 = cwdFlaecheAus.m_dW;
    zustand.MB.dTe = Tw;
    zustand.OB.dTe = Tw;

    R.GetVarianteText(nLastfall, pLayout->Nebenluft.m_sW != 0);
    R.m_dMassenstrom = m;
    R.m_cwdTe.m_dW = S.OB.dTe;
    R.m_cwdTm.m_dW = Tw;
    // From here on the record holds the total including Pw instead of the transition loss alone.
    // Druckbilanz and both listings rely on that, so this line must stay behind the calculation of
    // P, or Pw would be counted twice.
    R.m_cwdPE.m_dW = P;

    // The comparison is strict: an outlet temperature equal to the incoming one raises no warning.
    // The calculation carries on with the entered value either way.
    if (Tw > S.OB.dTe) bWarnung = 1;
    return &zustand;
}

AbgasZustand* CWTauscher::Druckbilanz(CRechenLauf&, const AbgasZustand* pIn, int, int, int)
{
    if (!pIn) return nullptr;
    zustand = *pIn;
    // With no record for the current case, the incoming state is passed on unchanged.
    if (nLetzterFall < 0 || static_cast<std::size_t>(nLetzterFall) >= aRechnen.size() || !aRechnen[nLetzterFall])
        return &zustand;
    const CRechnen& R = *aRechnen[static_cast<std::size_t>(nLetzterFall)];
    // The total pressure demand of the record is taken from the available pressure and added to
    // the required one. The case parameters are not used: the record at nLetzterFall counts, so it
    // must come from the case being balanced.
    zustand.dPz -= R.m_cwdPE.m_dW;
    zustand.dFoerderDruck_notwendig += R.m_cwdPE.m_dW;
    zustand.dWm = R.m_cwdWE.m_dW;
    zustand.dRho = R.m_cwdRhoE.m_dW;
    return &zustand;
}

void CWTauscher::DeleteLetzterFall()
{
    if (nLetzterFall < 0) return;
    // The record goes with its entry; nothing else refers to it.
    if (static_cast<std::size_t>(nLetzterFall) < aRechnen.size()) aRechnen.erase(aRechnen.begin() + nLetzterFall);
    // The index follows the list down and ends at -1 when no case is left, a value that Serialize
    // also accepts as "no records".
    --nLetzterFall;
}

void CWTauscher::DeleteFall(int nFall)
{
    if (nFall < 0 || nFall > nLetzterFall || static_cast<std::size_t>(nLetzterFall) >= aRechnen.size()) return;
    const auto letzter = static_cast<std::size_t>(nLetzterFall);
    // The last record moves into the gap instead of shifting all the others, so the order is not
    // kept: deleting index 1 from A, B, C, D leaves A, D, C. Callers must not assume that higher
    // indices simply drop by one.
    if (static_cast<std::size_t>(nFall) != letzter) aRechnen[static_cast<std::size_t>(nFall)] = std::move(aRechnen[letzter]);
    aRechnen.erase(aRechnen.begin() + nLetzterFall);
    --nLetzterFall;
}

// ---- Values ----

void CWTauscher::EinheitGeaendert(CWerte* pWert)
{
    // Fields that share one unit display on the page must also share the unit. The changed field
    // is part of its own group, so its unit is saved along with the others.
    const auto koppeln = [this](std::initializer_list<CWDouble*> gruppe, CWerte* von) {
        for (CWDouble* w : gruppe) {
            w->m_nEinheit = von->m_nEinheit;
            WriteEinheit(w);
        }
    };
    if (pWert == &cwdTwVoll || pWert == &cwdTwTeil) {
        koppeln({&cwdTwVoll, &cwdTwTeil}, pWert);
    } else if (pWert == &cwdPwVoll || pWert == &cwdPwTeil) {
        koppeln({&cwdPwVoll, &cwdPwTeil}, pWert);
    } else if (pWert == &cwdDEin || pWert == &cwdWeite1Ein || pWert == &cwdWeite2Ein || pWert == &cwdDAus
               || pWert == &cwdWeite1Aus || pWert == &cwdWeite2Aus) {
        koppeln({&cwdDEin, &cwdWeite1Ein, &cwdWeite2Ein, &cwdDAus, &cwdWeite1Aus, &cwdWeite2Aus}, pWert);
    }
}

int CWTauscher::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    int fehler = 0;
    std::string meldung;
    // All checks run even after a failure, so that the user gets every message and every faulty
    // control at once. Both pointers may be null, as in TakeMaskenWerte, which needs only the
    // result.
    meldung += cwdTwVoll.CheckWert(pFehlerIds, &fehler);
    meldung += cwdPwVoll.CheckWert(pFehlerIds, &fehler);
    // Part-load values count only if they are in use; otherwise out-of-range leftovers in hidden
    // fields would block the element.
    if (bTeillast) {
        meldung += cwdTwTeil.CheckWert(pFehlerIds, &fehler);
        meldung += cwdPwTeil.CheckWert(pFehlerIds, &fehler);
    }
    const auto stutzen = [&](const CWShort& form, CWDouble& d, CWDouble& w1, CWDouble& w2) {
        switch (form.m_sW) {
        case QUERSCHNITT_RUND:
        case QUERSCHNITT_QUADRAT: meldung += d.CheckWert(pFehlerIds, &fehler); break;
        case QUERSCHNITT_RECHTECK:
        case QUERSCHNITT_OVAL:  // an oval has two widths like a rectangle; both must be in range
            meldung += w1.CheckWert(pFehlerIds, &fehler);
            meldung += w2.CheckWert(pFehlerIds, &fehler);
            break;
        default: break;
        }
    };
    stutzen(cwsFormEin, cwdDEin, cwdWeite1Ein, cwdWeite2Ein);
    stutzen(cwsFormAus, cwdDAus, cwdWeite1Aus, cwdWeite2Aus);
    std::string zetaMeldung;
    if (zetaListe.CheckWerte(&zetaMeldung, pFehlerIds) != 0) fehler = 1;
    meldung += zetaMeldung;
    if (pstrFehler) *pstrFehler = meldung;
    return fehler ? 1 : 0;
}

// ---- Listings ----

bool CWTauscher::GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert,
                              std::string& strEinheit, int nFall, int nFlag)
{
    if (nFlag) return false;
    if (nFall < 0 || static_cast<std::size_t>(nFall) >= aRechnen.size() || !aRechnen[nFall]) return false;
    const CRechnen& R = *aRechnen[static_cast<std::size_t>(nFall)];
    // A context of 0 marks the first call of a listing: it is set to 1 and the row counter starts
    // again. Each later call delivers the next row, and false after row 4 ends the listing. As the
    // counter is shared program-wide, two listings must not be run interleaved.
    if (pnKontext && *pnKontext == 0) {
        *pnKontext = 1;
        g_nListenZeile = -1;
    }
    ++g_nListenZeile;
    strBezeichnung.clear();
    strWert.clear();
    strEinheit.clear();
    switch (g_nListenZeile) {
    case 0: strBezeichnung = csHersteller.m_cs; return true;
    case 1: strBezeichnung = csTyp.m_cs; return true;
    case 2:
        strBezeichnung = brn::LoadString(IDS_TA);
        strWert = ListenZahl(R.m_cwdTm.m_dW);
        strEinheit = Einheit(EH_GRAD_C);
        return true;
    case 3:
        strBezeichnung = brn::LoadString(IDS_V);
        // The flow is worked out from the record, since the volume fields hold only the latest
        // result for their load. A record that was never filled may have density 0 and shows 0
        // instead of dividing by it.
        strWert = R.m_cwdRhoA.m_dW != 0.0 ? ListenZahl(R.m_dMassenstrom / R.m_cwdRhoA.m_dW * kSekundenJeStunde)
                                          : ListenZahl(0.0);
        strEinheit = Einheit(EH_M3_H);
        return true;
    case 4:
        strBezeichnung = brn::LoadString(IDS_P);
        strWert = ListenZahl(R.m_cwdPE.m_dW);
        strEinheit = Einheit(EH_PA);
        return true;
    default: return false;
    }
}

void CWTauscher::ListStutzen(CAusgabeZeilen& zeilen, int nZaehler, int nTextId, const CWShort& form,
                             const CWDouble& d, const CWDouble& w1, const CWDouble& w2) const
{
    CAusgabeZeile* kopf = AddAusgabeZeile(zeilen, nZaehler, m_nBelegung, m_nPosition, CAusgabeZeile::ZEILE_INFO);
    kopf->Bezeichnung = brn::LoadString(nTextId);
    // The shape value serves as an offset to the first shape text, so the order of the texts must
    // match the order of the shape constants. The range check keeps a foreign value from fetching
    // an unrelated text.
    if (form.m_sW >= QUERSCHNITT_RUND && form.m_sW <= QUERSCHNITT_OVAL)
        kopf->Wert1 = brn::LoadString(IDS_FORM_ERSTE + form.m_sW);
    const auto wert = [&](int nText, const CWDouble& w) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZaehler, m_nBelegung, m_nPosition, CAusgabeZeile::ZEILE_WERTE);
        z->Bezeichnung = brn::LoadString(nText);
        z->Wert1 = w.GetKurzText();
        z->Einheit = w.GetEinheitText();
    };
    switch (form.m_sW) {
    case QUERSCHNITT_RUND: wert(IDS_DURCHMESSER, d); break;
    case QUERSCHNITT_QUADRAT: wert(IDS_KANTENLAENGE, d); break;
    case QUERSCHNITT_RECHTECK:
    case QUERSCHNITT_OVAL:
        wert(IDS_WEITE1, w1);
        wert(IDS_WEITE2, w2);
        wert(IDS_HYD_DURCHMESSER, d);
        break;
    default: break;
    }
}

void CWTauscher::GetDatenTabelle(int& nZaehler, int, CAusgabeZeilen& zeilen)
{
    // The counter goes up once for the whole element, and all its rows carry the same number,
    // including those written by ListStutzen.
    const int n = ++nZaehler;
    const auto zeile = [&](int nArt) { return AddAusgabeZeile(zeilen, n, m_nBelegung, m_nPosition, nArt); };

    zeile(CAusgabeZeile::ZEILE_WERTE)->Bezeichnung = brn::LoadString(IDS_WAERMETAUSCHER);
    for (auto [nText, text] : std::initializer_list<std::pair<int, const CWString*>>{
             {IDS_HERSTELLER, &csHersteller}, {IDS_TYP, &csTyp}, {IDS_BAUJAHR, &csBaujahr}}) {
        CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_INFO);
        z->Bezeichnung = brn::LoadString(nText);
        z->Wert1 = text->m_cs;
    }
    for (auto [nText, voll, teil] : std::initializer_list<std::tuple<int, const CWDouble*, const CWDouble*>>{
             {IDS_ABGASTEMPERATUR, &cwdTwVoll, &cwdTwTeil},
             {IDS_FOERDERDRUCK, &cwdPwVoll, &cwdPwTeil},
             {IDS_BETRIEBSVOLUMENSTROM, &cwdVolumenVoll, &cwdVolumenTeil}}) {
        CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_WERTE);
        z->Bezeichnung = brn::LoadString(nText);
        z->Wert1 = voll->GetKurzText();
        if (bTeillast) z->Wert2 = teil->GetKurzText();
        // One unit stands for both columns. That holds only because EinheitGeaendert keeps the
        // full-load and part-load fields in the same unit.
        z->Einheit = voll->GetEinheitText();
    }
    ListStutzen(zeilen, n, IDS_STUTZEN_EIN, cwsFormEin, cwdDEin, cwdWeite1Ein, cwdWeite2Ein);
    ListStutzen(zeilen, n, IDS_STUTZEN_AUS, cwsFormAus, cwdDAus, cwdWeite1Aus, cwdWeite2Aus);

    bool bKopf = false;
    for (const ZetaEintrag& e : zetaListe.m_aZeta) {
        if (e.cwsAnz.m_sW == 0) continue;
        // The heading is written with the first row that has a count, so an exchanger without
        // single resistances gets no empty table.
        if (!bKopf) {
            CAusgabeZeile* k = zeile(CAusgabeZeile::ZEILE_WERTE);
            k->Bezeichnung = brn::LoadString(IDS_EINZELWIDERSTAENDE);
            k->Wert1 = brn::LoadString(IDS_SPALTE_ANZAHL);
            k->Wert2 = brn::LoadString(IDS_SPALTE_WINKEL);
            k->Wert3 = brn::LoadString(IDS_SPALTE_ZETA);
            bKopf = true;
        }
        CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_WERTE);
        z->Bezeichnung = e.csBez.m_cs;
        z->Wert1 = e.cwsAnz.GetKurzText();
        // The angle field can still hold a value from an earlier conical transition, so it is
        // shown only when bWkl marks it as belonging to the row.
        if (e.bWkl) z->Wert2 = e.cwdWkl.GetKurzText();
        z->Wert3 = e.cwdZeta.GetKurzText(true);
    }
}

void CWTauscher::GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler)
{
    const int n = ++nZaehler;
    const auto zeile = [&](int nArt) { return AddAusgabeZeile(zeilen, n, m_nBelegung, m_nPosition, nArt); };
    const auto paar = [&](int nText, double a, double b, unsigned short einheit) {
        CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_WERTE);
        z->Bezeichnung = brn::LoadString(nText);
        z->Wert1 = KurzText(a);
        z->Wert2 = KurzText(b);
        if (einheit) z->Einheit = Einheit(einheit);
    };
    const auto volumen = [](double m, double rho) { return rho != 0.0 ? m / rho * kSekundenJeStunde : 0.0; };

    zeile(CAusgabeZeile::ZEILE_INFO)->Bezeichnung = brn::LoadString(IDS_WAERMETAUSCHER);
    for (const auto& pR : aRechnen) {
        if (!pR) continue;
        const CRechnen& R = *pR;
        zeile(CAusgabeZeile::ZEILE_UEBERSCHRIFT)->Bezeichnung = brn::LoadString(IDS_EIN_AUS) + " " + R.m_csVariante;
        paar(IDS_MASSENSTROM, R.m_dMassenstrom, R.m_dMassenstrom, EH_KG_S);
        paar(IDS_ABGASTEMPERATUR, R.m_cwdTe.m_dW, R.m_cwdTm.m_dW, EH_GRAD_C);
        paar(IDS_DICHTE, R.m_cwdRhoE.m_dW, R.m_cwdRhoA.m_dW, EH_KG_M3);
        paar(IDS_VOLUMENSTROM, volumen(R.m_dMassenstrom, R.m_cwdRhoE.m_dW),
             volumen(R.m_dMassenstrom, R.m_cwdRhoA.m_dW), EH_M3_H);
        paar(IDS_GESCHWINDIGKEIT, R.m_cwdWE.m_dW, R.m_cwdWA.m_dW, 0);
        // Velocity is passed with unit key 0, which leaves the unit empty, and the text is then
        // added to the row just appended. No other row may be added between these two lines.
        zeilen.back()->Einheit = "m/s";
        paar(IDS_ZETA_WERT, zetaListe.m_cwdEintrittZeta.m_dW, zetaListe.m_cwdAustrittZeta.m_dW, 0);
        paar(IDS_WIDERSTANDSDRUCK, R.m_cwdPR.m_dW, R.m_cwdPG.m_dW, EH_PA);
        zeile(CAusgabeZeile::ZEILE_LEER);
        CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_WERTE);
        z->Bezeichnung = brn::LoadString(IDS_WIDERSTANDSDRUCK);
        // This is the total stored by Berechnung, including the entered pressure demand, while the
        // row pair above shows only the inlet and outlet transition losses.
        z->Wert1 = KurzText(R.m_cwdPE.m_dW);
        z->Einheit = Einheit(EH_PA);
    }
}

// ---- File part ----

void CWTauscher::Serialize(brn::CArchive& ar)
{
    // The order of this list is the file layout, for reading as well as for writing. Moving,
    // adding or removing an entry makes existing files unreadable unless the change depends on the
    // file version.
    for (CWerte* w : std::initializer_list<CWerte*>{
             &csHersteller, &csTyp, &csBaujahr, &cwdTwVoll, &cwdPwVoll, &cwdVolumenVoll, &cwdTwTeil, &cwdPwTeil,
             &cwdVolumenTeil, &cwsFormEin, &cwdDEin, &cwdWeite1Ein, &cwdWeite2Ein, &cwdFlaecheEin, &cwdUmfangEin,
             &cwsFormAus, &cwdDAus, &cwdWeite1Aus, &cwdWeite2Aus, &cwdFlaecheAus, &cwdUmfangAus})
        w->Serialize(ar);
    zetaListe.Serialize(ar);
    brn::SerializeInt(ar, bTeillast);
    brn::SerializeInt(ar, nReserve);

    if (ar.IsStoring()) {
        // The size is converted to int before 1 is subtracted, so an empty list gives -1 instead
        // of a huge unsigned number. The smaller value wins, so the loop cannot run past the
        // stored records.
        const int n = std::min<int>(nLetzterFall, static_cast<int>(aRechnen.size()) - 1);
        ar << static_cast<std::int32_t>(n);
        for (int i = 0; i <= n; ++i) {
            // A hole left by a skipped case index is stored as an empty record.
            if (aRechnen[static_cast<std::size_t>(i)])
                aRechnen[static_cast<std::size_t>(i)]->Serialize(ar);
            else
                CRechnen().Serialize(ar);
        }
    } else {
        std::int32_t n = 0;
        ar >> n;
        const std::size_t rest = ar.Bytes().size() - std::min(ar.Position(), ar.Bytes().size());
        // The order of the tests matters: once n lies between -1 and 32767, n + 1 can neither be
        // negative nor overflow. With n = 9, ten records need at least 80 bytes, so 79 remaining
        // bytes are refused before anything is allocated.
        if (n < -1 || n > kFaelleMax || static_cast<std::size_t>(n + 1) * kMinBytesJeFall > rest)
            throw brn::CArchiveException(brn::CArchiveException::badCount,
                                         "Implausible number of heat-exchanger records: " + std::to_string(n));
        // The records are read into a separate list, so an exception halfway leaves the old list
        // and its index matching each other. The fields read before that point have already been
        // replaced.
        std::vector<std::unique_ptr<CRechnen>> records;
        for (int i = 0; i <= n; ++i) {
            auto r = std::make_unique<CRechnen>(GrunddatenDesAufbaus());
            r->Serialize(ar);
            records.push_back(std::move(r));
        }
        aRechnen = std::move(records);
        nLetzterFall = static_cast<short>(n);
    }

    // Files below version 31 do not contain these three values, so on reading them the members
    // keep what they had. Writing stores them in every case.
    if (ar.IsStoring() || ar.GetFileVersion() >= 31) {
        brn::SerializeInt(ar, m_nStatus);
        brn::SerializeInt(ar, bWarnungVoll);
        brn::SerializeInt(ar, bWarnungTeil);
    }
}
