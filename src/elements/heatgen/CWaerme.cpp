// The heat generator's data: construction, limits, the default formulas of EN 13384-1, the
// derivations, proposals, reactions to entered values and the check.
#include "elements/heatgen/CWaerme.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <typeinfo>
#include <utility>

#include "database/BrennstoffTabelle.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CMaskenItem.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

using brn::kPi;
constexpr double kDhaKreisMin_m = 0.04;      // smallest separate air connection
constexpr double kDhaRing_m = 0.02;          // an annulus is at least this much wider than the spigot
constexpr double kRingSpiel_m = 0.002;       // the spigot's outer contour inside an annulus
constexpr double kPfMaxGrenze_Pa = 9999.0;
constexpr double kBetaMin = 0.1, kBetaMax = 10.0;
constexpr double kBetaStandard = 0.9;
constexpr double kLuftBedarf_m3kWh = 12.5;   // combustion air of a solid fuel per kWh of heating value, m³
constexpr double kLuftDichte_kgm3 = 1.2;
constexpr double kS_h = 3600.0;
constexpr double kTwKamin_C = 80.0;          // flue-gas temperature of an open fireplace without entry
constexpr int kMaxRunden = 26;               // rounds of the part-load and standard-boiler iterations

// String ids.
constexpr unsigned short IDS_PROMPT_F3F5 = 75;   // "F1 = Hilfe, F3 = Vorschlag, F5 = Maßeinheit"
constexpr unsigned short IDS_QN = 23, IDS_VOL = 24, IDS_QF = 25, IDS_ETA = 26, IDS_O2 = 28, IDS_CO2 = 29;
constexpr unsigned short IDS_M = 31, IDS_TW = 32, IDS_PWU = 33, IDS_PW = 34, IDS_DHW = 36, IDS_SEITE = 37;
constexpr unsigned short IDS_DHA = 10602;
constexpr unsigned short IDS_BETA = 19653;
constexpr unsigned short IDS_HINWEIS_ETA = 27, IDS_HINWEIS_CO2 = 30, IDS_HINWEIS_PW = 35;
constexpr unsigned short IDS_FEUERSTAETTE = 57682;
constexpr unsigned short IDS_ABLUFTANLAGE = 10584;
constexpr unsigned short IDS_OFFENER_KAMIN = 174;
constexpr unsigned short IDS_UNBEKANNT = 1053;
constexpr unsigned short IDS_EINSTELLWERT_OHNE_TEILLAST = 19673;

// Control ids of the page.
enum : unsigned short {
    IDC_HERSTELLER = 107, IDC_TYP = 108, IDC_BAUJAHR = 109, IDC_BESCHREIBUNG = 1594, IDC_CENR = 110,
    IDC_BRENNSTOFF = 123, IDC_GERAETEART = 1215,
    IDC_QN = 1035, IDC_ETA = 103, IDC_CO2 = 101, IDC_M = 111, IDC_TW = 112, IDC_PW = 113, IDC_PFMAX = 1071,
    IDC_QN_TL = 124, IDC_ETA_TL = 106, IDC_CO2_TL = 114, IDC_M_TL = 115, IDC_TW_TL = 116, IDC_PW_TL = 117,
    IDC_PFMAX_TL = 1072,
    IDC_QN_EW = 130, IDC_ETA_EW = 131, IDC_CO2_EW = 132, IDC_M_EW = 133, IDC_TW_EW = 134, IDC_PW_EW = 135,
    IDC_TEILLAST = 128, IDC_EINSTELLWERT = 1324, IDC_MITPFMAX = 1772,
    IDC_QFORM = 121, IDC_DHW = 120, IDC_L2 = 122, IDC_KONZ = 1216, IDC_DHA = 136, IDC_BETA = 1070,
    IDC_FEUBR = 1044, IDC_FEUH = 104, IDC_RAUMNR = 1218,
};

// Limits of section "WRZ" and the remembered display units, shared by every heat generator of a run.
struct Grenzwerte {
    bool bGelesen = false;
    double Qnmin = 0.5, Qnmax = 99999.0, Volmin = 1.0, Volmax = 150000.0, Etamin = 1.0, Etamax = 130.0;
    double Qfmin = 0.5, Qfmax = 99999.0, CO2min = 0.5, CO2max = 25.0, O2min = 1.0, O2max = 21.0;
    double Mmin = 0.00001, Mmax = 50.0, Twmin = 20.0, Twmax = 999.0, Pwmin = 0.0, Pwmax = 1000.0;
    double Pwumin = 0.0, Pwumax = 1000.0, Geomin = 0.05, Geomax = 2.0;
    unsigned short eLeistung = EH_KW, eMassenstrom = EH_KG_S, eTemperatur = EH_GRAD_C, eDruck = EH_PA;
    unsigned short eGeometrie = EH_M, eFeuerraum = EH_M;
};
Grenzwerte g_grenzen;

double IniZahl(const char* key, const char* vorgabe)
{
    return brn::Atof(brn::AppIni().GetString("WRZ", key, vorgabe));
}

// log10 of an output; outputs of 0 or below have no default.
bool Log(double x, double& lg)
{
    if (!(x > 0.0) || !std::isfinite(x)) return false;
    lg = std::log10(x);
    return true;
}

const BrennstoffZeile& LeereZeile()
{
    static const BrennstoffZeile leer{};
    return leer;
}

}  // namespace

// ---------------------------------------------------------------- construction

CWaerme::CWaerme() : CWaerme(nullptr) {}

CWaerme::CWaerme(CAufBauE* pAufbau) : Aufbau(pAufbau)
{
    Init();
    m_csName = "CWaerme";
}

CWaerme::~CWaerme() = default;

void CWaerme::ResetGrenzwerte() { g_grenzen = Grenzwerte(); }

void CWaerme::Init()
{
    DruckRechnen.clear();
    TempRechnen.clear();
    AktFall = -1;
    Betriebsart = 1;
    PwuFlag = Aufbau && Aufbau->Ueberdruck.m_sW != 0 ? 1 : 0;

    if (!g_grenzen.bGelesen) {
        Grenzwerte& g = g_grenzen;
        g.Qnmin = IniZahl("Qnmin", "0.5");
        g.Qnmax = IniZahl("Qnmax", "99999.0");
        g.Volmin = IniZahl("Volmin", "1.0");
        g.Volmax = IniZahl("Volmax", "150000.0");
        g.Etamin = IniZahl("Etamin", "1.0");
        g.Etamax = IniZahl("Etamax", "130.0");
        g.Qfmin = IniZahl("Qfmin", "0.5");
        g.Qfmax = IniZahl("Qfmax", "99999.0");
        g.CO2min = IniZahl("CO2min", "0.5");
        g.CO2max = IniZahl("CO2max", "25.0");
        g.O2min = IniZahl("O2min", "1.0");
        g.O2max = IniZahl("O2max", "21.0");
        g.Mmin = IniZahl("Mmin", "0.00001");
        g.Mmax = IniZahl("Mmax", "50.0");
        g.Twmin = IniZahl("Twmin", "20.0");
        g.Twmax = IniZahl("Twmax", "999.0");
        g.Pwmin = IniZahl("Pwmin", "0.0");
        g.Pwmax = IniZahl("Pwmax", "1000.0");
        g.Pwumin = IniZahl("Pwumin", "0.0");
        g.Pwumax = IniZahl("Pwumax", "1000.0");
        g.Geomin = IniZahl("Geomin", "0.05");
        g.Geomax = IniZahl("Geomax", "2.0");
        // A stored unit the list does not know gives the base unit.
        auto einheit = [&](unsigned short id, const char* vorgabe, unsigned short basis) {
            const unsigned short e = ReadEinheit(id, vorgabe);
            const CMEinheitElement* el = EinheitListe().Find(e);
            return el && (e & 0xFF00) == (basis & 0xFF00) ? e : basis;
        };
        g.eLeistung = einheit(IDC_QN, "256 # 0x0100", EH_KW);
        g.eMassenstrom = einheit(IDC_M, "1024 # 0x0400", EH_KG_S);
        g.eTemperatur = einheit(IDC_TW, "512 # 0x0200", EH_GRAD_C);
        g.eDruck = einheit(IDC_PW, "768 # 0x0300", EH_PA);
        g.eGeometrie = einheit(IDC_DHW, "1280 # 0x0500", EH_M);
        g.eFeuerraum = einheit(IDC_FEUH, "1280 # 0x0500", EH_M);
        g.bGelesen = true;
    }
    InitWerte();
}

void CWaerme::InitWerte()
{
    const Grenzwerte& g = g_grenzen;
    const unsigned short f3 = WT_HILFE | WT_VORSCHLAG | WT_EINHEIT;
    auto zahl = [&](CWDouble& w, unsigned short id, unsigned short anzeige, unsigned short basis, short status,
                    unsigned short bereich, double min, double max) {
        w.Init(id, 0, IDS_PROMPT_F3F5, f3, EA_ZAHL_POSITIV, anzeige, basis, 0, status, bereich, min, max);
    };
    auto text = [](CWString& w, unsigned short id) {
        w.Init(id, 0, 0, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    };
    auto schalter = [](CWShort& w, unsigned short id) {
        w.Init(id, 0, 0, WT_HILFE, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    };

    text(Hersteller, IDC_HERSTELLER);
    text(Typ, IDC_TYP);
    text(Baujahr, IDC_BAUJAHR);
    text(Beschreibung, IDC_BESCHREIBUNG);
    text(CENR, IDC_CENR);
    schalter(Brennstoff, IDC_BRENNSTOFF);
    schalter(Geraeteart, IDC_GERAETEART);

    // Full load, part load and setting value share units, INI limits and range texts.
    struct Last {
        CWDouble *qn, *vol, *eta, *qf, *co2, *o2, *m, *tw, *pw, *pwu, *pfmax;
        unsigned short idQn, idEta, idCO2, idM, idTw, idPw, idPfMax;
    };
    const Last lasten[] = {
        {&Qn, &Vol, &Eta, &Qf, &CO2, &O2, &M, &Tw, &Pw, &Pwu, &PfMax, IDC_QN, IDC_ETA, IDC_CO2, IDC_M, IDC_TW, IDC_PW,
         IDC_PFMAX},
        {&Qn_TL, &Vol_TL, &Eta_TL, &Qf_TL, &CO2_TL, &O2_TL, &M_TL, &Tw_TL, &Pw_TL, &Pwu_TL, &PfMax_TL, IDC_QN_TL,
         IDC_ETA_TL, IDC_CO2_TL, IDC_M_TL, IDC_TW_TL, IDC_PW_TL, IDC_PFMAX_TL},
        {&Qn_EW, &Vol_EW, &Eta_EW, &Qf_EW, &CO2_EW, &O2_EW, &M_EW, &Tw_EW, &Pw_EW, &Pwu_EW, nullptr, IDC_QN_EW,
         IDC_ETA_EW, IDC_CO2_EW, IDC_M_EW, IDC_TW_EW, IDC_PW_EW, 0},
    };
    for (int i = 0; i < 3; ++i) {
        const Last& l = lasten[i];
        const bool ew = i == 2;
        zahl(*l.qn, l.idQn, g.eLeistung, EH_KW, WS_EINGABE, IDS_QN, g.Qnmin, g.Qnmax);
        zahl(*l.vol, l.idQn, EH_M3_H, EH_M3_H, WS_EINGABE, IDS_VOL, g.Volmin, g.Volmax);
        zahl(*l.eta, l.idEta, EH_PROZENT, EH_PROZENT, WS_VORSCHLAG, IDS_ETA, g.Etamin, g.Etamax);
        zahl(*l.qf, l.idEta, g.eLeistung, EH_KW, WS_VORSCHLAG, IDS_QF, g.Qfmin, g.Qfmax);
        zahl(*l.co2, l.idCO2, EH_PROZENT, EH_PROZENT, WS_VORSCHLAG, IDS_CO2, g.CO2min, g.CO2max);
        zahl(*l.o2, l.idCO2, EH_PROZENT, EH_PROZENT, ew ? WS_VORSCHLAG : WS_EINGABE, IDS_O2, g.O2min, g.O2max);
        zahl(*l.m, l.idM, g.eMassenstrom, EH_KG_S, WS_VORSCHLAG, IDS_M, g.Mmin, g.Mmax);
        zahl(*l.tw, l.idTw, g.eTemperatur, EH_GRAD_C, ew ? WS_VORSCHLAG : WS_EINGABE, IDS_TW, g.Twmin, g.Twmax);
        zahl(*l.pw, l.idPw, g.eDruck, EH_PA, WS_VORSCHLAG, IDS_PW, g.Pwmin, g.Pwmax);
        // The overpressure takes its own limits from the first refresh on.
        zahl(*l.pwu, l.idPw, g.eDruck, EH_PA, ew ? WS_VORSCHLAG : WS_EINGABE, IDS_PWU, g.Pwmin, g.Pwmax);
        if (l.pfmax) {
            zahl(*l.pfmax, l.idPfMax, g.eDruck, EH_PA, WS_EINGABE, IDS_PW, -kPfMaxGrenze_Pa, kPfMaxGrenze_Pa);
            l.pfmax->m_nEingabeArt = EA_ZAHL;
        }
    }

    schalter(Teillast, IDC_TEILLAST);
    schalter(Einstellwert, IDC_EINSTELLWERT);
    schalter(MitPfMax, IDC_MITPFMAX);
    schalter(Normkessel, 0);
    schalter(KennlinieFrei, 0);
    schalter(QForm, IDC_QFORM);
    QForm.m_sW = brn::AppIni().GetInt("WRZ", "QFORM", 0);
    schalter(Konz, IDC_KONZ);
    schalter(RaumNr, IDC_RAUMNR);

    zahl(Dhw, IDC_DHW, g.eGeometrie, EH_M, WS_EINGABE, IDS_DHW, g.Geomin, g.Geomax);
    zahl(L1, IDC_DHW, g.eGeometrie, EH_M, WS_EINGABE, IDS_SEITE, g.Geomin, g.Geomax);
    zahl(L2, IDC_L2, g.eGeometrie, EH_M, WS_EINGABE, IDS_SEITE, g.Geomin, g.Geomax);
    zahl(Flaeche, 0, EH_M2, EH_M2, WS_EINGABE, 0, 0.0, 0.0);
    zahl(Umfang, 0, EH_M, EH_M, WS_EINGABE, 0, 0.0, 0.0);
    zahl(Laenge, 0, EH_M, EH_M, WS_EINGABE, 0, 0.0, 0.0);
    zahl(ZetaUebergang, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    zahl(Dha, IDC_DHA, g.eGeometrie, EH_M, WS_EINGABE, IDS_DHA, kDhaKreisMin_m, g.Geomax);
    zahl(LuftFlaeche, 0, EH_M2, EH_M2, WS_EINGABE, 0, 0.0, 0.0);
    zahl(FlaecheVerb, 0, EH_M2, EH_M2, WS_EINGABE, 0, 0.0, 0.0);
    zahl(Beta, IDC_BETA, 0, 0, WS_VORSCHLAG, IDS_BETA, kBetaMin, kBetaMax);
    // The firebox opening has no limits of its own.
    zahl(FeuBr, IDC_FEUBR, g.eFeuerraum, EH_M, WS_EINGABE, 0, 0.0, 0.0);
    zahl(FeuH, IDC_FEUH, g.eFeuerraum, EH_M, WS_EINGABE, 0, 0.0, 0.0);
    zahl(FeuFlaeche, IDC_FEUH, EH_M2, EH_M2, WS_EINGABE, 0, 0.0, 0.0);
    zahl(BetriebsMassenstrom, 0, EH_KG_S, EH_KG_S, WS_EINGABE, 0, 0.0, 0.0);

    Zustand = AbgasZustand();
    Zustand.csName = "CWAERME";
    StroemSicherung.bNLAktiv = 0;
    StroemSicherung.pAufbau = Aufbau;
}

// ---------------------------------------------------------------- copy and compare

std::vector<CWerte*> CWaerme::AlleWerte()
{
    return {&Hersteller, &Typ,     &Baujahr,   &Beschreibung, &CENR,       &Brennstoff,  &Geraeteart,
            &Qn,         &Vol,     &Eta,       &Qf,           &CO2,        &O2,          &M,
            &Tw,         &Pw,      &Pwu,       &PfMax,        &Qn_TL,      &Vol_TL,      &Eta_TL,
            &Qf_TL,      &CO2_TL,  &O2_TL,     &M_TL,         &Tw_TL,      &Pw_TL,       &Pwu_TL,
            &PfMax_TL,   &Qn_EW,   &Vol_EW,    &Qf_EW,        &Eta_EW,     &CO2_EW,      &O2_EW,
            &M_EW,       &Tw_EW,   &Pw_EW,     &Pwu_EW,       &Teillast,   &Einstellwert, &MitPfMax,
            &Normkessel, &KennlinieFrei, &QForm, &Dhw,        &L1,         &L2,          &Flaeche,
            &Umfang,     &Laenge,  &ZetaUebergang, &Konz,     &Dha,        &LuftFlaeche, &Beta,
            &FeuBr,      &FeuH,    &FeuFlaeche, &RaumNr};
}

std::vector<const CWerte*> CWaerme::AlleWerte() const
{
    const std::vector<CWerte*> w = const_cast<CWaerme*>(this)->AlleWerte();
    return {w.begin(), w.end()};
}

namespace {
// The whole value object (descriptor, status, value) of the same dynamic type.
void KopiereWert(CWerte& ziel, const CWerte& quelle)
{
    // The usual case, both of one value class, without a search of the class tree.
    const std::type_info& typ = typeid(ziel);
    if (typ == typeid(quelle)) {
        if (typ == typeid(CWDouble)) {
            static_cast<CWDouble&>(ziel) = static_cast<const CWDouble&>(quelle);
            return;
        }
        if (typ == typeid(CWShort)) {
            static_cast<CWShort&>(ziel) = static_cast<const CWShort&>(quelle);
            return;
        }
    }
    if (auto* d = dynamic_cast<CWDouble*>(&ziel))
        *d = dynamic_cast<const CWDouble&>(quelle);
    else if (auto* s = dynamic_cast<CWShort*>(&ziel))
        *s = dynamic_cast<const CWShort&>(quelle);
    else if (auto* t = dynamic_cast<CWString*>(&ziel))
        *t = dynamic_cast<const CWString&>(quelle);
}

bool GleicherWert(const CWerte& a, const CWerte& b)
{
    if (auto* d = dynamic_cast<const CWDouble*>(&a)) return d->m_dW == dynamic_cast<const CWDouble&>(b).m_dW;
    if (auto* s = dynamic_cast<const CWShort*>(&a)) return s->m_sW == dynamic_cast<const CWShort&>(b).m_sW;
    if (auto* t = dynamic_cast<const CWString*>(&a)) return t->m_cs == dynamic_cast<const CWString&>(b).m_cs;
    return true;
}
}  // namespace

void CWaerme::Copy(const CWaerme& o)
{
    if (this == &o) return;
    CModul::CopyModul(o);
    m_nGruppe = o.m_nGruppe;
    m_nStatus = o.m_nStatus;
    const std::vector<CWerte*> ziel = AlleWerte();
    const std::vector<const CWerte*> quelle = o.AlleWerte();
    for (std::size_t i = 0; i < ziel.size(); ++i) KopiereWert(*ziel[i], *quelle[i]);
    WrzNr = o.WrzNr;
    VolFlag = o.VolFlag;
    QfFlag = o.QfFlag;
    O2Flag = o.O2Flag;
    PwuFlag = o.PwuFlag;
    DruckartGeprueft = o.DruckartGeprueft;
    Zeta.Copy(o.Zeta);
    Kennlinien.Copy(o.Kennlinien);
    Massenstromrechner.Copy(o.Massenstromrechner);
    Aufbau = o.Aufbau;
    AktFall = o.AktFall;
    Rechenwert = o.Rechenwert;
    UebergabeZahl = o.UebergabeZahl;
    UebergabeText1 = o.UebergabeText1;
    UebergabeText2 = o.UebergabeText2;
    InDatenbank = o.InDatenbank;
    FlaecheVerb = o.FlaecheVerb;
    KopiereRechnenListe(DruckRechnen, o.DruckRechnen);
    KopiereRechnenListe(TempRechnen, o.TempRechnen);
}

void CWaerme::CopyDaten(const CWaerme& o)
{
    if (this == &o) return;
    const int nBelegung = m_nBelegung, nPosition = m_nPosition, nGruppe = m_nGruppe;
    const short nRaum = RaumNr.m_sW;
    Copy(o);
    m_nBelegung = nBelegung;
    m_nPosition = nPosition;
    m_nGruppe = nGruppe;
    RaumNr.m_sW = nRaum;
}

bool CWaerme::IsEqual(const CWaerme& o) const
{
    return GleicheEingabe(o) && RaumNr.m_sW == o.RaumNr.m_sW && ZetaUebergang.m_dW == o.ZetaUebergang.m_dW &&
           Zeta.IsEqual(o.Zeta);
}

bool CWaerme::GleicheEingabe(const CWaerme& o) const
{
    const std::vector<const CWerte*> a = AlleWerte();
    const std::vector<const CWerte*> b = o.AlleWerte();
    // The transition to the connecting piece is worked out from the piece at its place.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != &RaumNr && a[i] != &ZetaUebergang && !GleicherWert(*a[i], *b[i])) return false;
    return WrzNr == o.WrzNr && VolFlag == o.VolFlag && QfFlag == o.QfFlag && O2Flag == o.O2Flag &&
           PwuFlag == o.PwuFlag && Zeta.GleicheEingabe(o.Zeta) && Kennlinien.IsEqual(o.Kennlinien) &&
           Massenstromrechner == o.Massenstromrechner;
}

// ---------------------------------------------------------------- fuel, layout and document

const BrennstoffZeile& CWaerme::Brst() const
{
    const int i = Brennstoff.m_sW;
    if (i < 0 || i >= BrennstoffTabelle::kMaxZeilen) return LeereZeile();
    return Brennstoffe().rows[static_cast<std::size_t>(i)];
}

void CWaerme::SetAufbau(CAufBauE* pAufbau)
{
    Aufbau = pAufbau;
    StroemSicherung.pAufbau = pAufbau;
    CGrunddaten* gd = pAufbau ? &pAufbau->Grunddaten : nullptr;
    for (auto* a : {&DruckRechnen, &TempRechnen})
        for (auto& r : *a) r->m_pGrunddaten = gd;
}

int CWaerme::Gruppe() const { return Brst().GRUPPE; }
int CWaerme::BrstNr() const { return Brst().BRSTNR; }
int CWaerme::GetAtmo() const { return Brst().ATMO; }
int CWaerme::Feuerstaette() const { return Aufbau ? Aufbau->Feuerstaette.m_sW : 0; }

CDocWert CWaerme::Doc(int nId, int nParam2, const CDocWertArg& arg) const
{
    CDocWertQuelle* q = GetDokument();
    if (!q && Aufbau) q = Aufbau->GetDokument();
    return q ? q->GetWert(nId, nParam2, arg) : CDocWert();
}

bool CWaerme::IstMehrfach() const { return Doc(DwMehrfachbelegung).Int() != 0; }

bool CWaerme::Abgeleitet(const CWerte& w) const { return w.m_nStatus != WS_EINGABE || Normkessel.m_sW != 0; }

// ---------------------------------------------------------------- texts and kinds

std::string CWaerme::GetText()
{
    std::string s = brn::LoadString(IDS_FEUERSTAETTE);
    if (IstMehrfach()) s += brn::Format(" (%d.%d)", m_nBelegung, m_nPosition);
    return s;
}

std::string CWaerme::GetBezeichnung() const
{
    const std::string brennstoff = brn::LoadString(Brst().RESID);
    switch (Feuerstaette()) {
    case 2: return brn::LoadString(IDS_ABLUFTANLAGE);
    case 1: return brn::FormatString(IDS_OFFENER_KAMIN, brennstoff.c_str());
    default: return brennstoff;
    }
}

std::string CWaerme::GetGeraeteText() const
{
    const int nr = BrstNr();
    const int art = Geraeteart.m_sW;
    int id = IDS_UNBEKANNT;
    if (nr == 0 || nr == 2 || nr == 4) {
        if (art == 0) id = 1060;  // Spezialkessel
    } else if (nr == 1 || nr == 3 || nr == 5) {
        static constexpr int ids[] = {1055, 1056, 1057, 1083, 1058, 1059};
        if (art >= 0 && art <= 5) id = ids[art];
    } else if (nr >= 6 && nr <= 10) {
        if (art == 0) id = 1054;  // Ölofen
    } else if (nr >= 11 && nr <= 16) {
        static constexpr int ids[] = {1051, 1052, 1078};
        if (art >= 0 && art <= 2) id = ids[art];
    } else if (nr > 16) {
        return {};
    }
    return brn::LoadString(id);
}

bool CWaerme::IsOhneGeblaese() const
{
    const int nr = BrstNr();
    if (nr == 0 || nr == 2 || nr == 4) return false;  // gas with fan
    if (nr == 1 || nr == 3 || nr == 5) return true;   // gas without fan
    if (nr >= 6 && nr <= 10) return Geraeteart.m_sW != 1;
    return true;
}

bool CWaerme::CheckBrennstoffNr() const
{
    const int nr = BrstNr();
    return nr == 0 || (nr >= 10 && nr <= 13);
}

bool CWaerme::IsDruckGueltig() const
{
    return Pw.m_dW >= 0.0 || (Teillast.m_sW != 0 && Pw_TL.m_dW >= 0.0);
}

// ---------------------------------------------------------------- default formulas

double CWaerme::CalcEtaVorschlag(double x, short* pStatus) const
{
    double lg = 0.0;
    if (!Log(x, lg)) return 0.0;
    short status = WS_VORSCHLAG;
    double eta = 0.0;
    switch (Gruppe()) {
    case 1:
        if (x > 1000.0) {
            eta = 76.8;
            status = WS_PROGRAMM;
        } else {
            eta = 51.6 + 8.4 * lg;
        }
        break;
    case 2:
        if (x > 2000.0) {
            eta = 83.0;
            status = WS_PROGRAMM;
        } else {
            eta = 68.65 + 4.35 * lg;
        }
        break;
    case 3:
    case 4: eta = x > 1000.0 ? 88.0 : 85.0 + lg; break;
    default: return 0.0;
    }
    if (pStatus) *pStatus = status;
    return fnRunden(eta, 100.0);
}

double CWaerme::CalcCO2Vorschlag(double x, short* pStatus) const
{
    double lg = 0.0;
    if (!Log(x, lg)) return 0.0;
    const BrennstoffZeile& b = Brst();
    short status = WS_VORSCHLAG;
    double co2 = 0.0;
    switch (Gruppe()) {
    case 1:
        if (x > 1000.0) {
            co2 = 12.0;
            status = WS_PROGRAMM;
        } else {
            co2 = x > 10.0 ? b.FX1 + b.FX2 * lg : 8.0;
        }
        break;
    case 2:
        if (x > 2000.0) {
            co2 = 13.0;
            status = WS_PROGRAMM;
        } else {
            co2 = x > 100.0 ? b.FX1 + b.FX2 * lg : 9.5;
        }
        break;
    case 3:
    case 4:
        if (x > 100.0) {
            co2 = b.FX3;
        } else {
            const double n = 1.0 - b.FX2 * lg;
            if (n == 0.0) return 0.0;
            co2 = b.FX1 / n;
        }
        break;
    default: return 0.0;
    }
    if (!std::isfinite(co2)) return 0.0;
    if (pStatus) *pStatus = status;
    return fnRunden(co2, 100.0);
}

double CWaerme::CalcPwVorschlag(double x, int nLast, short* pStatus)
{
    if (IstMehrfach()) {
        if (pStatus) *pStatus = WS_VORSCHLAG;
        return Kennlinien.GetVorgabe(nLast == LAST_TEIL ? CWRZKennlinie::G_PW_TL : CWRZKennlinie::G_PW_VL);
    }
    double lg = 0.0;
    if (!Log(x, lg)) return 0.0;
    short status = WS_VORSCHLAG;
    double pw = 0.0;
    switch (Gruppe()) {
    case 1:
        if (x > 50.0) {
            pw = 25.5;
            status = WS_PROGRAMM;
        } else {
            pw = 15.0 * lg;
        }
        break;
    case 2: pw = x > 1000.0 ? 80.0 : x > 100.0 ? 50.0 * lg - 70.0 : 15.0 * lg; break;
    case 3:
    case 4: pw = x > 100.0 ? 38.5 * lg - 47.0 : 15.0 * lg; break;
    default: return 0.0;
    }
    if (pStatus) *pStatus = status;
    return fnRunden(pw, 100.0);
}

// ---------------------------------------------------------------- further derivations

double CWaerme::CalcMassenstrom(double qf, double co2) const
{
    if (co2 == 0.0) return 0.0;
    const BrennstoffZeile& b = Brst();
    return fnRunden((b.FM1 / co2 + b.FM2) * qf / 1000.0, 100000.0);
}

double CWaerme::CalcQf(double m, double co2) const
{
    if (co2 == 0.0) return 0.0;
    const BrennstoffZeile& b = Brst();
    const double n = b.FM1 / co2 + b.FM2;
    if (n == 0.0) return 0.0;
    return fnRunden(m * 1000.0 / n, 100.0);
}

double CWaerme::CalcMassenstromVol(double v, double co2, double tw, CWDouble* pM) const
{
    constexpr double kNormdruck_Pa = 101320.0;
    constexpr double kNenner = 983340.0;  // 3600 s/h · 273.15 K
    constexpr double kRLuft = 288.0;
    double p = kNormdruck_Pa;
    if (VolFlag == 2) {
        // Operating state: the site's air pressure, and the volume reduced to 0 °C. The site's, not
        // the air condition a run last set, nor none before the first run: an entry gives the same
        // mass flow whenever it is made.
        if (Aufbau) {
            try {
                p = Aufbau->Grunddaten.LuftdruckImFall(0);
            } catch (const CCalcExeption&) {
                // Base data that give no air pressure are refused by the run; until then the norm
                // pressure stands in.
            }
        }
        const double t = tw + 273.15;
        if (!(t > 0.0)) return pM ? pM->m_dW : 0.0;
        v = v * 273.15 / t;
    }
    const double n = (Brst().FR_OK * co2 + 1.0) * kRLuft;
    if (n == 0.0) return pM ? pM->m_dW : 0.0;
    const double m = fnRunden(v * p / kNenner / n, 100000.0);
    if (pM) {
        pM->m_dW = m;
        pM->m_nStatus = WS_VORSCHLAG;
    }
    return m;
}

double CWaerme::CalcMassenstromKamin()
{
    constexpr double kSchmal = 0.6, kBreit = 0.5;  // the opening's flow factor by its shape
    FeuFlaeche.m_dW = FeuBr.m_dW * FeuH.m_dW;
    return FeuFlaeche.m_dW * (FeuBr.m_dW < FeuH.m_dW ? kSchmal : kBreit) / 3.6;
}

double CWaerme::CalcFoerderdruckKamin(double m) const
{
    constexpr double kDichteVorgabe = 0.9167;  // kg/m³
    constexpr double kFlaecheVorgabe = 0.0314;  // m²
    if (m == 0.0) m = M.m_dW;
    double r = !DruckRechnen.empty() ? DruckRechnen.front()->m_cwdRho.m_dW : 0.0;
    if (r == 0.0) r = kDichteVorgabe;
    const double a = Flaeche.m_dW != 0.0 ? Flaeche.m_dW : kFlaecheVorgabe;
    return 1.5 * 0.5 * m * m / (a * a * r);
}

double CWaerme::CalcBeta() const
{
    const double m = M.m_dW;
    if (m == 0.0) return Beta.m_dW;
    double beta = kBetaStandard;
    if (Feuerstaette() == 1) {
        beta = FeuFlaeche.m_dW * 360.0 * kLuftDichte_kgm3 / kS_h / m;
    } else if (Gruppe() == 1 || Gruppe() == 2) {
        const double hu = Brst().HU;
        if (hu == 0.0) return Beta.m_dW;
        beta = Qf.m_dW / hu * kLuftBedarf_m3kWh * kLuftDichte_kgm3 / kS_h / m;
    }
    return fnRunden(beta, 100.0);
}

void CWaerme::CalcLuftFlaeche()
{
    const double kreis = Dha.m_dW * Dha.m_dW * kPi / 4.0;
    switch (Konz.m_sW) {
    case 1: {
        double a = 0.0;
        const double seite = QForm.m_sW == 1 && L1.m_dW == 0.0 ? Dhw.m_dW : L1.m_dW;
        fnQuerschnittInnen(Dhw.m_dW + kRingSpiel_m, seite + kRingSpiel_m, L2.m_dW + kRingSpiel_m, QForm.m_sW, &a,
                           nullptr, nullptr);
        LuftFlaeche.m_dW = kreis - a;
        break;
    }
    case 2: LuftFlaeche.m_dW = kreis; break;
    default: LuftFlaeche.m_dW = 0.0; break;
    }
}

void CWaerme::UpdateGeometrie()
{
    double a = 0.0, u = 0.0, dh = 0.0;
    // A square's side stands in L1, or in Dhw when only that was given.
    const double seite = QForm.m_sW == 1 && L1.m_dW == 0.0 ? Dhw.m_dW : L1.m_dW;
    fnQuerschnittInnen(Dhw.m_dW, seite, L2.m_dW, QForm.m_sW, &a, &u, &dh);
    Flaeche.m_dW = a;
    Umfang.m_dW = u;
    if (dh > 0.0) Dhw.m_dW = dh;
}

// ---------------------------------------------------------------- recomputing

void CWaerme::UpdateLast(bool bTeil)
{
    CWDouble& qn = bTeil ? Qn_TL : Qn;
    CWDouble& eta = bTeil ? Eta_TL : Eta;
    CWDouble& qf = bTeil ? Qf_TL : Qf;
    CWDouble& co2 = bTeil ? CO2_TL : CO2;
    CWDouble& m = bTeil ? M_TL : M;
    CWDouble& pw = bTeil ? Pw_TL : Pw;
    CWDouble& pwu = bTeil ? Pwu_TL : Pwu;

    if (Abgeleitet(eta)) eta.m_dW = CalcEtaVorschlag(qn.m_dW, &eta.m_nStatus);
    if (QfFlag == 0 || qf.m_dW == 0.0 || qf.m_nStatus != WS_EINGABE) {
        if (eta.m_dW != 0.0) {
            qf.m_dW = qn.m_dW * 100.0 / eta.m_dW;
            qf.m_nStatus = WS_VORSCHLAG;
        }
    } else {
        eta.m_dW = qn.m_dW / qf.m_dW * 100.0;
    }
    if (Abgeleitet(co2)) co2.m_dW = CalcCO2Vorschlag(qn.m_dW, &co2.m_nStatus);
    if (Abgeleitet(m)) {
        m.m_dW = CalcMassenstrom(qf.m_dW, co2.m_dW);
        m.m_nStatus = WS_VORSCHLAG;
    }
    const bool mehrfach = IstMehrfach();
    if (Abgeleitet(pw) && PwuFlag == 0 && (bTeil || !mehrfach || KennlinieFrei.m_sW == 0)) {
        pw.m_dW = CalcPwVorschlag(qn.m_dW, bTeil ? LAST_TEIL : LAST_VOLL, &pw.m_nStatus);
        pwu.m_dW = -pw.m_dW;
    }
    if (bTeil) return;
    if (mehrfach && Tw.m_nStatus != WS_EINGABE && KennlinieFrei.m_sW == 0) {
        Tw.m_dW = Kennlinien.GetVorgabe(CWRZKennlinie::G_TW_VL);
        Tw.m_nStatus = WS_VORSCHLAG;
    }
    if (Beta.m_nStatus != WS_EINGABE) Beta.m_dW = CalcBeta();
}

void CWaerme::UpdateWerte()
{
    Massenstromrechner.Heizwert.m_dW = Brst().HU;

    if (VolFlag != 0) {
        if (M.m_nStatus != WS_EINGABE) CalcMassenstromVol(Vol.m_dW, CO2.m_dW, Tw.m_dW, &M);
        if (Vol_TL.m_dW != 0.0 && M_TL.m_nStatus != WS_EINGABE)
            CalcMassenstromVol(Vol_TL.m_dW, CO2_TL.m_dW, Tw_TL.m_dW, &M_TL);
        return;
    }

    if (Feuerstaette() == 1) {
        FeuFlaeche.m_dW = FeuH.m_dW * FeuBr.m_dW;
        if (M.m_nStatus != WS_EINGABE) M.m_dW = CalcMassenstromKamin();
        if (Pw.m_nStatus != WS_EINGABE) {
            Pw.m_dW = CalcFoerderdruckKamin(0.0);
            SpiegleDruck(&Pw);
        }
        if (CO2.m_nStatus != WS_EINGABE) CO2.m_dW = 1.0;
        if (Tw.m_dW == 0.0) Tw.m_dW = kTwKamin_C;
        if (Beta.m_nStatus != WS_EINGABE) Beta.m_dW = CalcBeta();
        return;
    }

    // Nothing can be derived without the rated output.
    if (Qn.m_dW == 0.0) return;
    UpdateLast(false);
    if (Qn_TL.m_dW != 0.0) UpdateLast(true);
}

void CWaerme::SetPwTLVorschlag()
{
    if (Qn_TL.m_dW == 0.0) return;
    Pw_TL.m_dW = CalcPwVorschlag(Qn_TL.m_dW, LAST_TEIL, &Pw_TL.m_nStatus);
    Pwu_TL.m_dW = -Pw_TL.m_dW;
    if (Pw_TL.m_dW > Pw.m_dW) {
        // Part load never needs more draught than full load.
        Pw_TL.m_dW = Pw.m_dW;
        Pwu_TL.m_dW = -Pw.m_dW;
        Pw_TL.m_nStatus = WS_EINGABE;
        if (IstMehrfach()) Kennlinien.SetWert(CWRZKennlinie::G_PW_TL, Pw_TL.m_dW);
    }
}

void CWaerme::SetTeillastStartwerte()
{
    if (M.m_dW == 0.0 || Qn.m_dW == 0.0 || CO2.m_dW == 0.0 || Eta.m_dW == 0.0 || VolFlag != 0 || O2Flag != 0) return;

    M_TL.m_dW = M.m_dW / 3.0;
    CO2_TL.m_dW = CO2.m_dW;
    double e = Eta.m_dW / 100.0;
    Qn_TL.m_dW = Qn.m_dW * 0.25;

    // Until the output repeats at two decimals, at most 26 rounds.
    for (int n = 0; n < kMaxRunden; ++n) {
        const double vorher = Qn_TL.m_dW;
        Qf_TL.m_dW = CalcQf(M_TL.m_dW, CO2_TL.m_dW);
        Qn_TL.m_dW = Qf_TL.m_dW * e;
        e = CalcEtaVorschlag(Qn_TL.m_dW, &Eta_TL.m_nStatus) / 100.0;
        CO2_TL.m_dW = CalcCO2Vorschlag(Qn_TL.m_dW, &CO2_TL.m_nStatus);
        if (std::trunc(Qn_TL.m_dW * 100.0 - vorher * 100.0) == 0.0) break;
    }

    Tw_TL.m_dW = Tw.m_dW * 2.0 / 3.0;
    if (IstMehrfach()) Kennlinien.SetWert(CWRZKennlinie::G_TW_TL, Tw_TL.m_dW);
    Eta_TL.m_dW = e * 100.0;
    SetPwTLVorschlag();
}

void CWaerme::CalcAusMassenstrom(int nLast)
{
    const bool bTeil = nLast == LAST_TEIL;
    CWDouble& qn = bTeil ? Qn_TL : Qn;
    CWDouble& eta = bTeil ? Eta_TL : Eta;
    CWDouble& qf = bTeil ? Qf_TL : Qf;
    CWDouble& co2 = bTeil ? CO2_TL : CO2;
    CWDouble& m = bTeil ? M_TL : M;
    CWDouble& pw = bTeil ? Pw_TL : Pw;
    CWDouble& pwu = bTeil ? Pwu_TL : Pwu;

    double e = eta.m_dW / 100.0;
    for (int n = 0; n < kMaxRunden; ++n) {
        const double vorher = qn.m_dW;
        qf.m_dW = CalcQf(m.m_dW, co2.m_dW);
        qn.m_dW = e * qf.m_dW;
        if (eta.m_nStatus != WS_EINGABE) e = CalcEtaVorschlag(qn.m_dW, &eta.m_nStatus) / 100.0;
        if (co2.m_nStatus != WS_EINGABE) co2.m_dW = CalcCO2Vorschlag(qn.m_dW, &co2.m_nStatus);
        if (std::trunc(qn.m_dW * 100.0 - vorher * 100.0) == 0.0) break;
    }
    eta.m_dW = fnRunden(e, 10000.0) * 100.0;
    m.m_nStatus = WS_VORSCHLAG;
    if (PwuFlag == 0 && (pw.m_nStatus != WS_EINGABE || Normkessel.m_sW != 0)) {
        pw.m_dW = CalcPwVorschlag(qn.m_dW, nLast, &pw.m_nStatus);
        pwu.m_dW = -pw.m_dW;
    }
}

double CWaerme::Interpolate(double tl, double vl) const
{
    const double n = Qn.m_dW - Qn_TL.m_dW;
    if (n == 0.0) return tl;
    return tl + (Qn_EW.m_dW - Qn_TL.m_dW) * (vl - tl) / n;
}

void CWaerme::CalcEinstellwerte()
{
    // A value the planner typed for the setting stays his; the others lie between the two loads.
    const auto zwischen = [this](CWDouble& ew, const CWDouble& tl, const CWDouble& vl) {
        if (ew.m_nStatus != WS_EINGABE) ew.m_dW = Interpolate(tl.m_dW, vl.m_dW);
    };
    zwischen(Qf_EW, Qf_TL, Qf);
    zwischen(Eta_EW, Eta_TL, Eta);
    Vol_EW.m_dW = Interpolate(Vol_TL.m_dW, Vol.m_dW);
    zwischen(O2_EW, O2_TL, O2);
    zwischen(M_EW, M_TL, M);
    zwischen(CO2_EW, CO2_TL, CO2);
    zwischen(Tw_EW, Tw_TL, Tw);
    zwischen(Pw_EW, Pw_TL, Pw);
    zwischen(Pwu_EW, Pwu_TL, Pwu);
    if (IstMehrfach()) {
        Kennlinien.SetWert(CWRZKennlinie::G_TW_EW, Tw_EW.m_dW);
        Kennlinien.SetWert(CWRZKennlinie::G_PW_EW, PwuFlag != 0 ? 0.0 : Pw_EW.m_dW);
    }
}

const CWDouble& CWaerme::GetVolllastWert(const CWDouble& voll) const
{
    if (!MitEinstellwert()) return voll;
    const std::pair<const CWDouble*, const CWDouble*> zwillinge[] = {
        {&Qn, &Qn_EW}, {&Vol, &Vol_EW}, {&Qf, &Qf_EW}, {&Eta, &Eta_EW}, {&CO2, &CO2_EW},
        {&O2, &O2_EW}, {&M, &M_EW},     {&Tw, &Tw_EW}, {&Pw, &Pw_EW},   {&Pwu, &Pwu_EW}};
    for (const auto& [vl, ew] : zwillinge)
        if (vl == &voll) return *ew;
    return voll;
}

void CWaerme::SetEinstellwert(bool bAn)
{
    Einstellwert.m_sW = bAn ? 1 : 0;
    // The column may hold values of long ago (or of a file that wrote full load into it): what
    // counts from now on is what it shows, the typed values as typed, the rest between the loads.
    NachfuehrenEinstellwerte();
}

void CWaerme::NachfuehrenEinstellwerte()
{
    if (MitEinstellwert()) CalcEinstellwerte();
}

bool CWaerme::EinstellwertWaehlbar() const
{
    return Teillast.m_sW != 0 && Feuerstaette() != 1 && Feuerstaette() != 3;
}

bool CWaerme::PruefeSchalter()
{
    if (Einstellwert.m_sW == 0 || Teillast.m_sW != 0) return false;
    // Off, as every run has read it: the page then shows what a run uses, and a save keeps it so.
    Einstellwert.m_sW = 0;
    m_nStatus = STATUS_FEHLERHAFT;
    brn::Messages().Show(brn::FormatString(IDS_EINSTELLWERT_OHNE_TEILLAST, GetText().c_str()), brn::MB_OK,
                         brn::MB_ICONWARNING, brn::IDOK);
    return true;
}

// ---------------------------------------------------------------- value interface

bool CWaerme::SetLastVorschlag(CWerte* p, const CWDouble& qn, const CWDouble& vol, CWDouble& eta, CWDouble& qf,
                               CWDouble& co2, CWDouble& m, const CWDouble& tw)
{
    // The proposals that full load and part load make alike from their own values.
    if (p == &eta) {
        if (qn.m_dW != 0.0) eta.m_dW = CalcEtaVorschlag(qn.m_dW, &eta.m_nStatus);
    } else if (p == &qf) {
        if (qn.m_dW != 0.0) {
            eta.m_dW = CalcEtaVorschlag(qn.m_dW, &eta.m_nStatus);
            if (eta.m_dW != 0.0) qf.m_dW = qn.m_dW * 100.0 / eta.m_dW;
            qf.m_nStatus = WS_VORSCHLAG;
        }
    } else if (p == &co2) {
        if (qn.m_dW != 0.0) co2.m_dW = CalcCO2Vorschlag(qn.m_dW, &co2.m_nStatus);
    } else if (p == &m) {
        if (co2.m_dW != 0.0 || VolFlag != 0) {
            m.m_dW = VolFlag != 0 ? CalcMassenstromVol(vol.m_dW, co2.m_dW, tw.m_dW) : CalcMassenstrom(qf.m_dW, co2.m_dW);
            m.m_nStatus = WS_VORSCHLAG;
        }
    } else {
        return false;
    }
    return true;
}

void CWaerme::SetVorschlag(CWerte* p)
{
    SetVorschlagWert(p);
    // A proposal changes a load the set values lie between, whether or not the rest follows.
    NachfuehrenEinstellwerte();
}

void CWaerme::SetVorschlagWert(CWerte* p)
{
    // The setting-value column counts only with its switch: nothing there to propose, and what
    // the planner typed there waits untouched for the switch.
    if (!MitEinstellwert())
        for (const CWerte* q : std::initializer_list<const CWerte*>{&Qn_EW, &Vol_EW, &Qf_EW, &Eta_EW, &CO2_EW, &O2_EW,
                                                                   &M_EW, &Tw_EW, &Pw_EW, &Pwu_EW})
            if (p == q) return;
    if (SetLastVorschlag(p, Qn, Vol, Eta, Qf, CO2, M, Tw) ||
        SetLastVorschlag(p, Qn_TL, Vol_TL, Eta_TL, Qf_TL, CO2_TL, M_TL, Tw_TL)) {
        // proposed; the derived values follow below
    } else if (p == &Tw) {
        Tw.m_dW = Kennlinien.GetVorgabe(CWRZKennlinie::G_TW_VL);
        Tw.m_nStatus = WS_VORSCHLAG;
        return;
    } else if (p == &Pw) {
        if (Qn.m_dW != 0.0) {
            Pw.m_dW = CalcPwVorschlag(Qn.m_dW, LAST_VOLL, &Pw.m_nStatus);
            Pwu.m_dW = -Pw.m_dW;
            return;
        }
        if (Feuerstaette() == 1) {
            Pw.m_dW = CalcFoerderdruckKamin(0.0);
            Pw.m_nStatus = WS_VORSCHLAG;
            Pwu.m_dW = -Pw.m_dW;
            return;
        }
    } else if (p == &Beta) {
        Beta.m_dW = CalcBeta();
        Beta.m_nStatus = WS_VORSCHLAG;
    } else if (p == &Qn_TL) {
        SetTeillastStartwerte();
        return;
    } else if (p == &Tw_TL) {
        Tw_TL.m_dW = Tw.m_dW * 2.0 / 3.0;
        Tw_TL.m_nStatus = WS_VORSCHLAG;
        return;
    } else if (p == &Pw_TL) {
        SetPwTLVorschlag();
        return;
    } else if (p == &Pw_EW || p == &Pwu_EW) {
        Pw_EW.m_nStatus = Pwu_EW.m_nStatus = WS_VORSCHLAG;
    } else if (p == &Qf_EW || p == &Eta_EW || p == &CO2_EW || p == &O2_EW || p == &M_EW || p == &Tw_EW) {
        // The setting's value between the loads again, instead of the one typed.
        p->m_nStatus = WS_VORSCHLAG;
    }
    UpdateWerte();
    CalcEinstellwerte();
}

int CWaerme::WertGeaendert(CWerte* p)
{
    const std::vector<CWerte*> alle = AlleWerte();
    if (std::find(alle.begin(), alle.end(), p) == alle.end()) return 0;
    // Draught and overpressure are one pressure with two signs, 0 Pa and an unknown output
    // included: the twin the page hides is what it shows after a switch of the layout or the row.
    SpiegleDruck(p);
    // What the planner typed is his, a size or a value of the setting as much as a firing value.
    for (CWerte* q : std::initializer_list<CWerte*>{&Qn, &Qn_TL, &Qn_EW, &Vol, &Vol_TL, &Tw, &Tw_TL, &PfMax,
                                                    &PfMax_TL, &Dhw, &L1, &L2, &Dha, &FeuBr, &FeuH, &Qf_EW,
                                                    &Eta_EW, &CO2_EW, &O2_EW, &M_EW, &Tw_EW})
        if (p == q) p->m_nStatus = WS_EINGABE;
    if (p == &Pw_EW || p == &Pwu_EW) Pw_EW.m_nStatus = Pwu_EW.m_nStatus = WS_EINGABE;
    // Otherwise an entry of 0 stands for "not given" and changes nothing.
    if (const auto* d = dynamic_cast<const CWDouble*>(p); d && d->m_dW == 0.0) return 1;

    const bool mehrfach = IstMehrfach();
    const bool gewoehnlich = Feuerstaette() == 0;
    const bool ueberdruck = Aufbau && Aufbau->Ueberdruck.m_sW != 0;
    const auto refresh = [&] {
        UpdateWerte();
        CalcEinstellwerte();
    };

    if (p == &FeuBr || p == &FeuH) {
        UpdateWerte();
    } else if (p == &Qn) {
        refresh();
    } else if (p == &Vol) {
        CO2.m_nStatus = CO2_TL.m_nStatus = Pw.m_nStatus = Pw_TL.m_nStatus = WS_EINGABE;
        refresh();
    } else if (p == &Eta) {
        Qf.m_nStatus = Eta.m_nStatus = WS_EINGABE;
        Massenstromrechner.Wirkungsgrad.m_dW = Eta.m_dW;
        refresh();
    } else if (p == &Qf) {
        Qf.m_nStatus = Eta.m_nStatus = WS_EINGABE;
        refresh();
    } else if (p == &CO2) {
        CO2.m_nStatus = WS_EINGABE;
        refresh();
    } else if (p == &M) {
        M.m_nStatus = WS_EINGABE;
        if (Normkessel.m_sW != 0 && gewoehnlich) CalcAusMassenstrom(LAST_VOLL);
        CalcEinstellwerte();
        if (Beta.m_nStatus != WS_EINGABE) Beta.m_dW = CalcBeta();
    } else if (p == &Tw) {
        if (mehrfach) {
            Kennlinien.SetWert(CWRZKennlinie::G_TW_VL, Tw.m_dW);
            Tw.m_nStatus = WS_EINGABE;
        } else if (VolFlag != 0) {
            refresh();
        }
        Massenstromrechner.Abgastemperatur.m_dW = Tw.m_dW;
    } else if (p == &Pw) {
        if (!mehrfach) {
            if (Qn.m_dW != 0.0 || !gewoehnlich) {
                Pw.m_nStatus = WS_EINGABE;
                Pwu.m_dW = -Pw.m_dW;
                CalcEinstellwerte();
            }
        } else if (gewoehnlich && Qn.m_dW != 0.0) {
            Kennlinien.SetWert(CWRZKennlinie::G_PW_VL, Pw.m_dW, ueberdruck);
            Pw.m_nStatus = Pwu.m_nStatus = WS_EINGABE;
            Pwu.m_dW = -Pw.m_dW;
            CalcEinstellwerte();
        }
    } else if (p == &Pwu) {
        Pw.m_dW = -Pwu.m_dW;
        Pw.m_nStatus = Pwu.m_nStatus = WS_EINGABE;
        if (mehrfach && gewoehnlich) Kennlinien.SetWert(CWRZKennlinie::G_PW_VL, 0.0, ueberdruck);
        CalcEinstellwerte();
    } else if (p == &Qn_TL) {
        refresh();
    } else if (p == &Eta_TL) {
        Eta_TL.m_nStatus = WS_EINGABE;
        refresh();
    } else if (p == &Qf_TL) {
        Qf_TL.m_nStatus = Eta_TL.m_nStatus = WS_EINGABE;
        refresh();
    } else if (p == &CO2_TL) {
        CO2_TL.m_nStatus = WS_EINGABE;
        refresh();
    } else if (p == &M_TL) {
        M_TL.m_nStatus = WS_EINGABE;
        if (Normkessel.m_sW != 0) CalcAusMassenstrom(LAST_TEIL);
        CalcEinstellwerte();
    } else if (p == &Tw_TL) {
        if (mehrfach && gewoehnlich) {
            Kennlinien.SetWert(CWRZKennlinie::G_TW_TL, Tw_TL.m_dW);
            Tw_TL.m_nStatus = WS_EINGABE;
        } else {
            CalcEinstellwerte();
        }
    } else if (p == &Pw_TL) {
        if (mehrfach || Qn_TL.m_dW != 0.0) Pw_TL.m_nStatus = Pwu_TL.m_nStatus = WS_EINGABE;
        if (mehrfach && gewoehnlich) Kennlinien.SetWert(CWRZKennlinie::G_PW_TL, Pw_TL.m_dW);
        Pwu_TL.m_dW = -Pw_TL.m_dW;
        CalcEinstellwerte();
    } else if (p == &Pwu_TL) {
        Pw_TL.m_dW = -Pwu_TL.m_dW;
        Pw_TL.m_nStatus = Pwu_TL.m_nStatus = WS_EINGABE;
        if (mehrfach && gewoehnlich) Kennlinien.SetWert(CWRZKennlinie::G_PW_TL, 0.0);
        CalcEinstellwerte();
    } else if (p == &O2 || p == &O2_TL || p == &Qn_EW || p == &Qf_EW || p == &Eta_EW || p == &CO2_EW ||
               p == &O2_EW || p == &M_EW || p == &Tw_EW || p == &Pw_EW || p == &Pwu_EW) {
        CalcEinstellwerte();
    } else if (p == &Dhw || p == &L1 || p == &L2) {
        UpdateGeometrie();
        CalcLuftFlaeche();
        if (Feuerstaette() == 1) UpdateWerte();
    } else if (p == &Dha) {
        CalcLuftFlaeche();
    } else if (p == &Beta) {
        Beta.m_nStatus = WS_EINGABE;
    }
    // Also where a load changed without the set values above (a temperature the curves took).
    NachfuehrenEinstellwerte();
    return 1;
}

void CWaerme::EinheitGeaendert(CWerte* p)
{
    if (!p) return;
    const std::vector<std::vector<CWerte*>> gruppen = {
        {&Qn, &Qf, &Qn_TL, &Qf_TL, &Qn_EW, &Qf_EW},
        {&M, &M_TL, &M_EW},
        {&Tw, &Tw_TL, &Tw_EW},
        {&Pw, &Pwu, &Pw_TL, &Pwu_TL, &Pw_EW, &Pwu_EW, &PfMax, &PfMax_TL},
        {&Dhw, &L1, &L2, &Dha},
        {&FeuBr, &FeuH},
    };
    // New heat generators of this run take the unit too.
    unsigned short* const gemerkt[] = {&g_grenzen.eLeistung, &g_grenzen.eMassenstrom, &g_grenzen.eTemperatur,
                                       &g_grenzen.eDruck,    &g_grenzen.eGeometrie,   &g_grenzen.eFeuerraum};
    for (std::size_t g = 0; g < gruppen.size(); ++g) {
        const auto& gr = gruppen[g];
        if (std::find(gr.begin(), gr.end(), p) == gr.end()) continue;
        for (CWerte* w : gr) w->m_nEinheit = p->m_nEinheit;
        *gemerkt[g] = p->m_nEinheit;
        return;
    }
}

void CWaerme::RefreshWerte()
{
    const Grenzwerte& g = g_grenzen;
    const auto grenzen = [](CWerte& w, double min, double max) {
        w.m_dMin = min;
        w.m_dMax = max;
    };
    const double co2max = Brst().CO2MAX > 0.0 ? Brst().CO2MAX : g.CO2max;
    grenzen(CO2, g.CO2min, co2max);
    grenzen(CO2_TL, g.CO2min, co2max);

    if (Feuerstaette() == 1) {
        grenzen(M, g.Mmin, g.Mmax);
        Pw.m_dMax = PwuFlag != 0 ? g.Pwumax : g.Pwmax;
        return;
    }
    grenzen(M, g.Mmin, g.Mmax);
    grenzen(Vol, g.Volmin, g.Volmax);
    grenzen(Qn, g.Qnmin, g.Qnmax);
    Tw.m_dMax = g.Twmax;
    if (Feuerstaette() != 2) Tw.m_dMin = g.Twmin;
    grenzen(Pw, g.Pwmin, g.Pwmax);
    grenzen(Pwu, g.Pwumin, g.Pwumax);
    grenzen(Pwu_TL, g.Pwumin, g.Pwumax);

    if (Teillast.m_sW != 0) {
        // The loads bound each other; a value of 0 is not entered yet and gives the INI limit.
        const auto oder = [](double wert, double ini) { return wert != 0.0 ? wert : ini; };
        if (VolFlag != 0) {
            Vol_TL.m_dMax = oder(Vol.m_dW, g.Volmax);
            Vol.m_dMin = oder(Vol_TL.m_dW, g.Volmin);
        } else {
            Qn_TL.m_dMax = oder(Qn.m_dW, g.Qnmax);
            Qn.m_dMin = oder(Qn_TL.m_dW, g.Qnmin);
        }
        grenzen(M_TL, g.Mmin, g.Mmax);
        Tw_TL.m_dMax = oder(Tw.m_dW, g.Twmax);
        Tw.m_dMin = oder(Tw_TL.m_dW, g.Twmin);
        Pw_TL.m_dMax = Pw.m_dW != 0.0 ? std::min(Pw.m_dW, g.Pwmax) : g.Pwmax;
        Pw.m_dMin = Pw_TL.m_dW != 0.0 ? std::min(Pw_TL.m_dW, g.Pwmax) : 0.0;
        Pwu.m_dMin = Pwu_TL.m_dW != 0.0 ? std::min(Pwu_TL.m_dW, g.Pwumax) : 0.0;
        Pwu_TL.m_dMax = Pwu.m_dW != 0.0 ? std::min(Pwu.m_dW, g.Pwumax) : g.Pwumax;
        if (Einstellwert.m_sW != 0) {
            Qn_EW.m_dMin = oder(Qn_TL.m_dW, g.Qnmin);
            Qn_EW.m_dMax = oder(Qn.m_dW, g.Qnmax);
        }
    }

    if (Konz.m_sW == 1)
        Dha.m_dMin = Dhw.m_dW + kDhaRing_m;
    else if (Konz.m_sW == 2)
        Dha.m_dMin = kDhaKreisMin_m;
    Dha.m_dMax = g.Geomax;
}

int CWaerme::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    RefreshWerte();
    if (pstrFehler) pstrFehler->clear();
    int fehler = 0;
    const auto pruefe = [&](CWerte& w) {
        const std::string text = w.CheckWert(pFehlerIds, &fehler);
        if (pstrFehler) *pstrFehler += text;
    };
    const int feuer = Feuerstaette();

    struct Last {
        CWDouble &qn, &vol, &eta, &qf, &co2, &o2, &m, &tw, &pw, &pwu, &pfmax;
    };
    // Part load checks the twins of the same values by the same switches.
    const auto pruefeLast = [&](const Last& l, bool bTeil) {
        if (feuer != 0) {
            if (!bTeil) {
                pruefe(FeuBr);
                pruefe(FeuH);
            }
        } else {
            pruefe(VolFlag != 0 ? l.vol : l.qn);
            if (VolFlag == 0) pruefe(QfFlag != 0 ? l.qf : l.eta);
        }
        if (feuer != 2) pruefe(O2Flag != 0 ? l.o2 : l.co2);
        pruefe(l.m);
        pruefe(l.tw);
        pruefe(PwuFlag != 0 ? l.pwu : l.pw);
        if (MitPfMax.m_sW != 0) pruefe(l.pfmax);
        if (!bTeil) pruefe(Beta);
    };
    pruefeLast({Qn, Vol, Eta, Qf, CO2, O2, M, Tw, Pw, Pwu, PfMax}, false);
    if (Teillast.m_sW != 0) {
        pruefeLast({Qn_TL, Vol_TL, Eta_TL, Qf_TL, CO2_TL, O2_TL, M_TL, Tw_TL, Pw_TL, Pwu_TL, PfMax_TL}, true);
        if (Einstellwert.m_sW != 0) pruefe(Qn_EW);
    }
    if (QForm.m_sW == 0 || QForm.m_sW == 1) {
        pruefe(Dhw);
    } else if (QForm.m_sW == 2) {
        pruefe(L1);
        pruefe(L2);
    }
    if (Konz.m_sW != 0 && Aufbau && Aufbau->Zuluft.m_sW != 0) pruefe(Dha);

    if (brn::ProgramState().m_restriktiv) {
        // Notices only: the capped defaults are used, the element stays valid.
        if (Eta.m_nStatus == WS_PROGRAMM)
            brn::Messages().Show(brn::LoadString(IDS_HINWEIS_ETA), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
        if (CO2.m_nStatus == WS_PROGRAMM && O2Flag == 0)
            brn::Messages().Show(brn::LoadString(IDS_HINWEIS_CO2), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
        if (Pw.m_nStatus == WS_PROGRAMM)
            brn::Messages().Show(brn::LoadString(IDS_HINWEIS_PW), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
    }
    // The check holds the pressure it weighs at six places; its mirror follows it as the reading of
    // the file makes it follow, so both give the same numbers.
    GleicheDruckAb();
    m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return fehler;
}

// ---- Pages ----

namespace {
constexpr int IDS_KENNLINIEN = 10641;
}

void CWaerme::TakeMaskenWerte(const CWaerme& kopie, CMaskenItem& item)
{
    CBrantelDoc* doc = Doc(DwDokument).Zeiger<CBrantelDoc>();
    const bool bGeaendert = *this != kopie;
    if (bGeaendert && doc) doc->SetModifiedFlag(true);
    // The members its page stands for: those that hold its input before the edit.
    const bool bGruppe = doc && doc->Mehrfachbelegung != 0 && !GleicheEingabe(kopie);
    const std::vector<CISCBase*> gleiche = bGruppe ? doc->GruppeGleiche(*this) : std::vector<CISCBase*>{};
    Copy(kopie);
    // Confirmed on its page, its pressures are given under the mode in force.
    if (m_nStatus == STATUS_GUELTIG && Aufbau) DruckartGeprueft = Aufbau->Ueberdruck.m_sW != 0 ? 1 : 0;
    // The exchanger uses part-load values only where the heat generator has them.
    if (doc && Aufbau && Aufbau->Waermetauscher.m_sW != 0) doc->WTauscher.bTeillast = Teillast.m_sW != 0 ? 1 : 0;
    item.nBild = m_nStatus;
    if (doc && doc->Mehrfachbelegung != 0) {
        // An edit reaches the members that held the same input; their place stays theirs.
        if (bGruppe) doc->CopyToAlleWaerme(this, gleiche);
        if (!item.kinder.empty()) item.kinder.front().nBild = Kennlinien.m_nStatus;
    }
}

void CWaerme::InsertMaskenItems(CMaskenItem& item)
{
    if (!IstMehrfach() || brn::AppIni().GetInt("WRZ", "Restrikt", 0) != 0) return;
    item.AddKind(brn::LoadString(IDS_KENNLINIEN), ITEM_KENNLINIEN, Kennlinien.m_nStatus);
}
