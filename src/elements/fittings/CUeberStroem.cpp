#include "elements/fittings/CUeberStroem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "document/CAufBauE.h"
#include "elements/fittings/GeraeteHilfen.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr const char* kSektion = "UeberStroem";
using brn::kPi;
constexpr double kRLuft_JkgK = 288.0;     // the opening's air, fixed
constexpr double kErsterSchritt_kgs = 0.00001;
constexpr double kToleranz_Pa = 0.1;      // balanced at 0.1 Pa after rounding to one decimal
constexpr double kMaxSprung = 5.0;        // a secant step to more than five times the flow is not taken

constexpr unsigned short IDC_FORM = 1724;
constexpr unsigned short IDC_DURCHMESSER = 1726;
constexpr unsigned short IDC_DURCHMESSER_EINHEIT = 1727;
constexpr unsigned short IDC_WEITE2 = 1194;
constexpr unsigned short IDC_WEITE2_EINHEIT = 1729;
constexpr unsigned short IDC_ZETA = 1195;
constexpr unsigned short IDC_SE = 1196;
constexpr unsigned short IDH_UEBERSTROEM = 257;

constexpr unsigned short IDS_PROMPT_HILFE = 40;
constexpr unsigned short IDS_PROMPT_EINHEIT = 51;
constexpr unsigned short IDS_PROMPT_FORM = 57;
constexpr unsigned short IDS_PROMPT_VORSCHLAG = 85;
constexpr unsigned short IDS_BEREICH_WEITE = 36;
constexpr unsigned short IDS_BEREICH_ZETA = 92;
constexpr unsigned short IDS_BEREICH_SE = 113;
constexpr int IDS_QFORM_ERSTE = 196;  // "rund" ... "oval"
constexpr int IDS_QUERSCHNITTSFORM = 10157;
constexpr int IDS_DURCHMESSER = 10158;
constexpr int IDS_KANTE = 10159;
constexpr int IDS_WEITE1 = 10160;
constexpr int IDS_WEITE2 = 10161;
constexpr int IDS_ZETA_WERT = 10220;
constexpr int IDS_MASSENSTROM = 10867;
constexpr int IDS_UEBERSTROEM = 10875;
constexpr int IDS_TEMP = 10878;
constexpr int IDS_RHO_RINGSPALT = 10879;
constexpr int IDS_RHO_UE = 10880;
constexpr int IDS_UNTERDRUCK = 10881;
constexpr int IDS_DRUCK_RINGSPALT = 10882;
constexpr int IDS_DRUCK_UE = 10883;

constexpr unsigned short TASTEN_FORM = WT_HILFE | WT_VOREINSTELLUNG;
constexpr unsigned short TASTEN_EINHEIT = WT_HILFE | WT_EINHEIT;
constexpr unsigned short TASTEN_VORSCHLAG = WT_HILFE | WT_VORSCHLAG;

// The limits of every opening (program-wide; read again by every construction).
struct UeberStroemIni {
    double dLwMin = 0.02, dLwMax = 1.0;
    double dZetaMin = 0.0, dZetaMax = 9.99;
    double dSEMin = 1.0, dSEMax = 9.99;
};
UeberStroemIni g_ini;

double IniZahl(const char* key, const char* def) { return fnAtof(brn::AppIni().GetString(kSektion, key, def)); }

bool MitWeite2(int nForm) { return nForm == QUERSCHNITT_RECHTECK || nForm == QUERSCHNITT_OVAL; }

}  // namespace

// ---- Records ----

void CWerteUeberStroem::Copy(const CWerteUeberStroem& o)
{
    for (auto [z, q] : {std::pair{&cwdRhoRingspalt, &o.cwdRhoRingspalt}, {&cwdRhoUe, &o.cwdRhoUe},
                        {&cwdMassenstrom, &o.cwdMassenstrom}, {&cwdUnterdruck, &o.cwdUnterdruck},
                        {&cwdDruckUe, &o.cwdDruckUe}, {&cwdDruckRingspalt, &o.cwdDruckRingspalt},
                        {&cwdTempLuft, &o.cwdTempLuft}})
        *z = *q;
}

void CWerteUeberStroem::Serialize(brn::CArchive& ar)
{
    for (CWDouble* w : {&cwdRhoRingspalt, &cwdRhoUe, &cwdMassenstrom, &cwdUnterdruck, &cwdDruckRingspalt,
                        &cwdTempLuft, &cwdDruckUe})
        w->Serialize(ar);
}

// ---- Construction ----

CUeberStroem::CUeberStroem()
{
    g_ini.dLwMin = IniZahl("Lwmin", "0.02");
    g_ini.dLwMax = IniZahl("Lwmax", "1.00");
    g_ini.dZetaMin = IniZahl("Zetamin", "0.00");
    g_ini.dZetaMax = IniZahl("Zetamax", "9.99");
    g_ini.dSEMin = IniZahl("SEmin", "1.00");
    g_ini.dSEMax = IniZahl("SEmax", "9.99");
    InitWerte();
    cwsForm.m_sW = brn::AppIni().GetInt(kSektion, "QFORM", 0);
    zustand.csName = "CUeberStroem";
}

CUeberStroem::CUeberStroem(const CUeberStroem& other) : CUeberStroem()
{
    CopyModul(other);
    SetDokument(other.GetDokument());
    Copy(other);
}

CUeberStroem& CUeberStroem::operator=(const CUeberStroem& other)
{
    if (this != &other) Copy(other);
    return *this;
}

CUeberStroem::~CUeberStroem() = default;

void CUeberStroem::InitWerte()
{
    unsigned short einheit = ReadEinheit(IDC_DURCHMESSER, "1280 # 0x0500");
    if (!EinheitListe().Find(einheit)) einheit = EH_M;
    cwsForm.Init(IDC_FORM, IDH_UEBERSTROEM, IDS_PROMPT_FORM, TASTEN_FORM, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    cwdDurchmesser.Init(IDC_DURCHMESSER, IDH_UEBERSTROEM, IDS_PROMPT_EINHEIT, TASTEN_EINHEIT, EA_ZAHL_POSITIV, einheit,
                        EH_M, IDC_DURCHMESSER_EINHEIT, WS_EINGABE, IDS_BEREICH_WEITE, g_ini.dLwMin, g_ini.dLwMax);
    cwdDurchmesser.m_dW = 0.12;
    cwdWeite2.Init(IDC_WEITE2, IDH_UEBERSTROEM, IDS_PROMPT_EINHEIT, TASTEN_EINHEIT, EA_ZAHL_POSITIV, einheit, EH_M,
                   IDC_WEITE2_EINHEIT, WS_EINGABE, IDS_BEREICH_WEITE, g_ini.dLwMin, g_ini.dLwMax);
    cwdZetaUe.Init(IDC_ZETA, IDH_UEBERSTROEM, IDS_PROMPT_VORSCHLAG, TASTEN_VORSCHLAG, EA_ZAHL, 0, 0, 0, WS_EINGABE,
                   IDS_BEREICH_ZETA, g_ini.dZetaMin, g_ini.dZetaMax);
    cwdZetaUe.m_dW = 3.0;
    cwdSE.Init(IDC_SE, IDH_UEBERSTROEM, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL, 0, 0, 0, WS_EINGABE, IDS_BEREICH_SE,
               g_ini.dSEMin, g_ini.dSEMax);
    cwdSE.m_dW = 1.0;
    cwdFlaeche.Init(0, 0, 0, 0, 0, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
}

double CUeberStroem::Flaeche(int nForm, double d, double w2)
{
    switch (nForm) {
    case QUERSCHNITT_RUND: return d * d * kPi / 4.0;
    case QUERSCHNITT_QUADRAT: return d * d;
    case QUERSCHNITT_RECHTECK: return w2 * d;
    case QUERSCHNITT_OVAL: return w2 * d * kPi / 4.0;
    default: return 0.0;
    }
}

CDocWertQuelle& CUeberStroem::Dokument() const
{
    CDocWertQuelle* doc = GetDokument();
    if (!doc) fnRechenFehler("Überströmöffnung ohne Dokument", 0.0);
    return *doc;
}

const CGrunddaten& CUeberStroem::Grunddaten() const
{
    CAufBauE* a = Dokument().GetWert(DwAufbau).Zeiger<CAufBauE>();
    if (!a) fnRechenFehler("Überströmöffnung ohne Aufbau", 0.0);
    return a->Grunddaten;
}

CWerteUeberStroem& CUeberStroem::Satz(bool bTemp, int nFall)
{
    CWerteUeberStroemListe& a = bTemp ? aUeberTemp : aUeberDruck;
    if (nFall < 0 || static_cast<std::size_t>(nFall) >= a.size() || !a[static_cast<std::size_t>(nFall)])
        fnRechenFehler("Überströmöffnung Fall", nFall);
    return *a[static_cast<std::size_t>(nFall)];
}

void CUeberStroem::NeuePaare(int nBis)
{
    while (aUeberDruck.size() <= static_cast<std::size_t>(nBis)) aUeberDruck.push_back(std::make_unique<CWerteUeberStroem>());
    while (aUeberTemp.size() <= static_cast<std::size_t>(nBis)) aUeberTemp.push_back(std::make_unique<CWerteUeberStroem>());
}

// ---- Calculation ----

AbgasZustand* CUeberStroem::Berechnung(CRechenLauf&, const AbgasZustand*, int, int nFall, const AbgasZustand*, int)
{
    zustand = AbgasZustand{};
    zustand.csName = "CUeberStroem";
    CDocWertQuelle& doc = Dokument();
    if (doc.GetWert(DwMehrfachbelegung).Int() != 0) zustand.bTempBed = doc.GetWert(DwZustandMF).Int() != 0 ? 1 : 0;

    if (nFall < 0) {
        cwdFlaeche.m_dW = Flaeche(cwsForm.m_sW, cwdDurchmesser.m_dW, cwdWeite2.m_dW);
        aUeberDruck.clear();
        aUeberTemp.clear();
        nLetzterFall = 0;
        NeuePaare(0);
        bErsterSchritt = 1;
        aHistRes.clear();
        aHistM.clear();
    } else if (nFall > nLetzterFall) {
        nLetzterFall = nFall;
        NeuePaare(nFall);
        bErsterSchritt = 1;
        aHistRes.clear();
        aHistM.clear();
    }

    const bool bTemp = zustand.bTempBed != 0;
    CWerteUeberStroem& r = Satz(bTemp, nLetzterFall);
    r.cwdTempLuft.m_dW = doc.GetWert(DwLuftTemp, bTemp ? 1 : 2).Double();
    if (r.cwdMassenstrom.m_dW == 0.0) r.cwdMassenstrom.m_dW = dMassenstrom;

    const CGrunddaten& gd = Grunddaten();
    zustand.dM = r.cwdMassenstrom.m_dW;
    zustand.dAbgasMassenstrom_VerbrennLuft = r.cwdMassenstrom.m_dW;
    for (ZustandBlock* b : {&zustand.MB, &zustand.OB}) {
        b->dTe = r.cwdTempLuft.m_dW;
        b->dTempVerbrennLuft = r.cwdTempLuft.m_dW;
        b->dR = gd.m_cwdRL.m_dW;
    }
    zustand.bWrz_An = 0;
    zustand.dAn_1 = cwdFlaeche.m_dW;
    if (bTemp) {
        zustand.dAussenLuftTemp = gd.m_cwdTlNeb.m_dW;
        zustand.dDichteAussenluft = gd.m_acwdDichte[1].m_dW;
    } else {
        zustand.dAussenLuftTemp = gd.m_dTlAktuell;
        zustand.dDichteAussenluft = gd.m_dDichteAktuell;
    }
    return &zustand;
}

AbgasZustand* CUeberStroem::Druckbilanz(CRechenLauf&, const AbgasZustand* pIn, int, int nFall, int)
{
    if (!pIn) return nullptr;
    zustand = *pIn;
    CWerteUeberStroem& r = Satz(pIn->bTempBed != 0, nFall);

    r.cwdRhoRingspalt.m_dW = pIn->dRhoB;
    r.cwdUnterdruck.m_dW = pIn->dPz;
    r.cwdDruckRingspalt.m_dW = pIn->dFoerderDruck_notwendig_Zuluft;
    if (r.nSchritte == 0) dSchritt = kErsterSchritt_kgs;
    ++r.nSchritte;

    r.cwdRhoUe.m_dW = en13384::Dichte(Grunddaten().m_dLuftdruckAktuell, kRLuft_JkgK, r.cwdTempLuft.m_dW);
    if (r.cwdRhoRingspalt.m_dW == 0.0) r.cwdRhoRingspalt.m_dW = r.cwdRhoUe.m_dW;

    const double w = en13384::Geschwindigkeit(r.cwdMassenstrom.m_dW, cwdFlaeche.m_dW, r.cwdRhoRingspalt.m_dW);
    r.cwdDruckUe.m_dW = w * w * 0.5 * r.cwdRhoUe.m_dW * cwdZetaUe.m_dW;

    const double U = r.cwdUnterdruck.m_dW;
    const double pNoetig = r.cwdDruckRingspalt.m_dW + r.cwdDruckUe.m_dW;
    const double x = r.cwdMassenstrom.m_dW;
    aHistRes.push_back(pNoetig - U);
    aHistM.push_back(x);

    if (fnRunden(std::fabs(pNoetig - U), 10.0) <= kToleranz_Pa) {
        dXVor = x;
        bErsterSchritt = 1;
        dResVor = U - pNoetig;
        return &zustand;
    }

    double neu = 0.0;
    if (bErsterSchritt) {
        bErsterSchritt = 0;
        neu = x + dSchritt < 0.0 ? x - dSchritt : x + dSchritt;
    } else {
        double xNeu = x;
        if (dSchritt == 0.0) {
            bErsterSchritt = 1;
        } else {
            const double steigung = fnQuotient(U - pNoetig - dResVor, x - dXVor, "Überströmöffnung Sekante");
            xNeu = dXVor - fnQuotient(dResVor, steigung, "Überströmöffnung Sekante");
        }
        // "More than five times the previous flow" without dividing by a previous flow of 0.
        const bool bSprung = dXVor > 0.0 ? xNeu > kMaxSprung * dXVor : xNeu > 0.0;
        if (xNeu < 0.0) {
            const int beste = SelectBesteIteration(false);
            if (beste < 0 || fnRunden(dMassenstrom - dXVor, 100000.0) == 0.0) UpdateMassenstrom(1, nFall);
            neu = dMassenstrom;
            bErsterSchritt = 1;
        } else if (pNoetig > U && bSprung) {
            neu = dMassenstrom;
            dSchritt = kErsterSchritt_kgs;
        } else {
            neu = xNeu;
        }
    }
    r.cwdMassenstrom.m_dW = fnEndlich(neu, "Überströmöffnung Massenstrom");
    dXVor = x;
    dResVor = U - pNoetig;
    zustand.bEnde = 0;
    return &zustand;
}

void CUeberStroem::UpdateMassenstrom(int a, int nFall)
{
    const bool bDruck = nFall >= 0 && static_cast<std::size_t>(nFall) < aUeberDruck.size() && aUeberDruck[nFall];
    const CWerteUeberStroem& r = Satz(!bDruck, nFall);
    const double dp = r.cwdUnterdruck.m_dW - r.cwdDruckRingspalt.m_dW;
    if (dp > 0.0) {
        const double q = fnQuotient(fnQuotient(2.0 * dp, r.cwdRhoUe.m_dW, "Überströmöffnung Schätzung"),
                                    cwdZetaUe.m_dW, "Überströmöffnung Schätzung");
        dMassenstrom = fnQuotient(std::sqrt(q) * cwdFlaeche.m_dW * r.cwdRhoRingspalt.m_dW, a,
                                  "Überströmöffnung Schätzung");
    } else {
        dMassenstrom *= 0.5;
    }
}

int CUeberStroem::SelectBesteIteration(bool bLoeschen)
{
    int beste = -1;
    for (std::size_t i = 0; i < aHistRes.size() && i < aHistM.size(); ++i)
        if (beste < 0 || std::fabs(aHistRes[i]) < std::fabs(aHistRes[static_cast<std::size_t>(beste)]))
            beste = static_cast<int>(i);
    if (beste >= 0) dMassenstrom = aHistM[static_cast<std::size_t>(beste)];
    if (bLoeschen) {
        aHistRes.clear();
        aHistM.clear();
    }
    return beste;
}

double CUeberStroem::GetMassenstrom()
{
    const std::size_t n = static_cast<std::size_t>(nLetzterFall);
    if (nLetzterFall >= 0 && n < aUeberDruck.size() && n < aUeberTemp.size() && aUeberDruck[n] && aUeberTemp[n]) {
        const double m = aUeberDruck[n]->cwdMassenstrom.m_dW;
        dMassenstrom = m > 0.0 ? m : aUeberTemp[n]->cwdMassenstrom.m_dW;
    }
    return dMassenstrom;
}

void CUeberStroem::DeleteLetzterFall()
{
    if (nLetzterFall < 0) return;
    for (CWerteUeberStroemListe* a : {&aUeberDruck, &aUeberTemp})
        if (static_cast<std::size_t>(nLetzterFall) < a->size()) a->erase(a->begin() + nLetzterFall);
    --nLetzterFall;
}

void CUeberStroem::DeleteFall(int nFall)
{
    if (nFall < 0 || nFall > nLetzterFall) return;
    const std::size_t n = static_cast<std::size_t>(nFall);
    const std::size_t letzter = static_cast<std::size_t>(nLetzterFall);
    for (CWerteUeberStroemListe* a : {&aUeberDruck, &aUeberTemp}) {
        if (letzter >= a->size()) continue;
        (*a)[n] = std::move((*a)[letzter]);
        a->erase(a->begin() + static_cast<std::ptrdiff_t>(letzter));
    }
    --nLetzterFall;
}

// ---- Listings ----

void CUeberStroem::GetErgebnisTabelle(int nVon, int nBis, int& nZaehler, CAusgabeZeilen& zeilen)
{
    const int nEnde = std::min(nBis, static_cast<int>(aUeberDruck.size()));
    CAusgabeZeile* kopf = AddAusgabeZeile(zeilen, nZaehler, m_nBelegung, m_nPosition, CAusgabeZeile::ZEILE_UEBERSCHRIFT);
    kopf->Bezeichnung = fnGross(brn::LoadString(IDS_UEBERSTROEM));

    const struct {
        int text;
        CWDouble CWerteUeberStroem::*wert;
        const char* einheit;
    } werte[] = {{IDS_MASSENSTROM, &CWerteUeberStroem::cwdMassenstrom, "kg/s"},
                 {IDS_TEMP, &CWerteUeberStroem::cwdTempLuft, "°C"},
                 {IDS_RHO_RINGSPALT, &CWerteUeberStroem::cwdRhoRingspalt, "kg/m³"},
                 {IDS_RHO_UE, &CWerteUeberStroem::cwdRhoUe, "kg/m³"},
                 {IDS_UNTERDRUCK, &CWerteUeberStroem::cwdUnterdruck, "Pa"},
                 {IDS_DRUCK_UE, &CWerteUeberStroem::cwdDruckUe, "Pa"},
                 {IDS_DRUCK_RINGSPALT, &CWerteUeberStroem::cwdDruckRingspalt, "Pa"}};
    for (const auto& w : werte) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZaehler, m_nBelegung, m_nPosition, CAusgabeZeile::ZEILE_WERTE);
        z->Bezeichnung = brn::LoadString(w.text);
        z->Einheit = w.einheit;
        int nSpalte = 0;
        for (int i = std::max(nVon, 0); i < nEnde; ++i) {
            const std::size_t n = static_cast<std::size_t>(i);
            const double druck = aUeberDruck[n] ? ((*aUeberDruck[n]).*w.wert).m_dW : 0.0;
            const double temp = n < aUeberTemp.size() && aUeberTemp[n] ? ((*aUeberTemp[n]).*w.wert).m_dW : 0.0;
            AddSpaltenWert(&nSpalte, z, druck != 0.0 ? druck : temp);
        }
    }
}

void CUeberStroem::GetDatenTabelle(int& nZaehler, int, CAusgabeZeilen& zeilen)
{
    const auto zeile = [&](int art, int text) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZaehler, 0, 0, art);
        z->Bezeichnung = brn::LoadString(text);
        return z;
    };
    const auto laenge = [&](int text, const CWDouble& w) {
        CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_WERTE, text);
        z->Wert1 = w.GetText();
        z->Einheit = w.GetEinheitText();
    };
    zeile(CAusgabeZeile::ZEILE_INFO, IDS_UEBERSTROEM)->Bezeichnung = fnGross(brn::LoadString(IDS_UEBERSTROEM));
    const int nForm = cwsForm.m_sW;
    CAusgabeZeile* form = zeile(CAusgabeZeile::ZEILE_INFO, IDS_QUERSCHNITTSFORM);
    if (nForm >= QUERSCHNITT_RUND && nForm <= QUERSCHNITT_OVAL) form->Wert1 = brn::LoadString(IDS_QFORM_ERSTE + nForm);
    if (nForm == QUERSCHNITT_RUND) laenge(IDS_DURCHMESSER, cwdDurchmesser);
    if (nForm == QUERSCHNITT_QUADRAT) laenge(IDS_KANTE, cwdDurchmesser);
    if (MitWeite2(nForm)) {
        laenge(IDS_WEITE1, cwdDurchmesser);
        laenge(IDS_WEITE2, cwdWeite2);
    }
    zeile(CAusgabeZeile::ZEILE_WERTE, IDS_ZETA_WERT)->Wert1 = cwdZetaUe.GetKurzText();
}

// ---- Input values ----

void CUeberStroem::SetVorschlag(CWerte* pWert)
{
    if (pWert == &cwdZetaUe) cwdZetaUe.m_dW = IniZahl("Zeta", "3.0");
}

void CUeberStroem::Voreinstellung()
{
    brn::AppIni().WriteString(kSektion, "Zeta", brn::Format("%f", cwdZetaUe.m_dW));
}

void CUeberStroem::EinheitGeaendert(CWerte* pWert)
{
    if (pWert == &cwdDurchmesser)
        cwdWeite2.m_nEinheit = cwdDurchmesser.m_nEinheit;
    else if (pWert == &cwdWeite2)
        cwdDurchmesser.m_nEinheit = cwdWeite2.m_nEinheit;
    else
        return;
    WriteEinheit(IDC_DURCHMESSER, cwdDurchmesser.m_nEinheit);
}

int CUeberStroem::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    if (pstrFehler) pstrFehler->clear();
    std::vector<CWerte*> werte{&cwdDurchmesser};
    if (MitWeite2(cwsForm.m_sW)) werte.push_back(&cwdWeite2);
    werte.push_back(&cwdZetaUe);
    const int nFehler = CheckWerteListe(werte, pstrFehler, pFehlerIds);
    m_nStatus = nFehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return nFehler;
}

// ---- Copy and file ----

void CUeberStroem::Copy(const CUeberStroem& src)
{
    if (this == &src) return;
    m_nStatus = src.m_nStatus;
    cwsForm.m_sW = src.cwsForm.m_sW;
    cwdDurchmesser.m_dW = src.cwdDurchmesser.m_dW;
    cwdWeite2.m_dW = src.cwdWeite2.m_dW;
    cwdFlaeche.m_dW = src.cwdFlaeche.m_dW;
    cwdZetaUe.m_dW = src.cwdZetaUe.m_dW;
    cwdSE.m_dW = src.cwdSE.m_dW;
    const auto kopiere = [](const CWerteUeberStroemListe& q, CWerteUeberStroemListe& z) {
        z.clear();
        for (const auto& w : q) {
            z.push_back(std::make_unique<CWerteUeberStroem>());
            if (w) z.back()->Copy(*w);
        }
    };
    kopiere(src.aUeberDruck, aUeberDruck);
    kopiere(src.aUeberTemp, aUeberTemp);
}

bool CUeberStroem::IsEqual(const CUeberStroem& o) const
{
    return cwsForm.m_sW == o.cwsForm.m_sW && cwdDurchmesser.m_dW == o.cwdDurchmesser.m_dW &&
           cwdWeite2.m_dW == o.cwdWeite2.m_dW && cwdSE.m_dW == o.cwdSE.m_dW && cwdZetaUe.m_dW == o.cwdZetaUe.m_dW;
}

void CUeberStroem::Serialize(brn::CArchive& ar)
{
    const bool laden = ar.IsLoading();
    const int v = laden ? ar.GetFileVersion() : INT_MAX;  // storing writes the newest layout
    for (CWerte* w : std::initializer_list<CWerte*>{&cwsForm, &cwdDurchmesser, &cwdWeite2, &cwdFlaeche, &cwdZetaUe})
        w->Serialize(ar);
    int nLetzter = nLetzterFall;
    brn::SerializeInt(ar, nLetzter);
    if (laden) PruefeFallIndex(nLetzter);
    brn::SerializeInt(ar, m_nStatus);
    if (laden) {
        aUeberDruck.clear();
        aUeberTemp.clear();
    }
    for (int i = 0; i <= nLetzter; ++i) {
        if (laden) NeuePaare(i);
        const std::size_t n = static_cast<std::size_t>(i);
        CWerteUeberStroem leer;
        (n < aUeberDruck.size() && aUeberDruck[n] ? *aUeberDruck[n] : leer).Serialize(ar);
        (n < aUeberTemp.size() && aUeberTemp[n] ? *aUeberTemp[n] : leer).Serialize(ar);
    }
    if (laden) nLetzterFall = nLetzter;
    if (v >= 100) cwdSE.Serialize(ar);
}
