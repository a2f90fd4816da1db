#include "elements/fittings/CAbgasAbluft.h"

#include <climits>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "document/CAufBauE.h"
#include "elements/fittings/GeraeteHilfen.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CStoff.h"
#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr const char* kSektion = "ABGASABL";

constexpr unsigned short IDC_FORM = 1589;
constexpr unsigned short IDC_WEITE1 = 1590;  // diameter and width 1 share the control
constexpr unsigned short IDC_WEITE1_EINHEIT = 1591;
constexpr unsigned short IDC_WEITE2 = 1592;
constexpr unsigned short IDC_WEITE2_EINHEIT = 1593;
constexpr unsigned short IDC_SUMME_ZETA = 1260;
constexpr unsigned short IDH_SUMME_ZETA = 199;

constexpr unsigned short IDS_PROMPT_HILFE = 40;
constexpr unsigned short IDS_PROMPT_EINHEIT = 47;
constexpr unsigned short IDS_PROMPT_AUSWAHL = 266;
constexpr unsigned short IDS_BEREICH_DURCHMESSER = 63;
constexpr unsigned short IDS_BEREICH_WEITE = 65;

constexpr int IDS_M = 10013;
constexpr int IDS_MISCHUNG = 10040;
constexpr int IDS_H2O = 10042;
constexpr int IDS_CO2 = 10043;
constexpr int IDS_GASKONSTANTE = 10044;
constexpr int IDS_ABGASTEMPERATUR = 10046;
constexpr int IDS_DICHTE = 10047;
constexpr int IDS_GESCHWINDIGKEIT = 10048;
constexpr int IDS_FOERDERDRUCK_ZULUFT = 10051;
constexpr int IDS_ZETA = 10052;
constexpr int IDS_NICHT_AKTIV = 10054;
constexpr int IDS_QFORM_ERSTE = 196;
constexpr int IDS_QUERSCHNITTSFORM = 10157;
constexpr int IDS_DURCHMESSER = 10158;
constexpr int IDS_KANTE = 10159;
constexpr int IDS_WEITE1 = 10160;
constexpr int IDS_WEITE2 = 10161;
constexpr int IDS_DH = 10162;
constexpr int IDS_EINZELWIDERSTAENDE = 10168;  // then 10169 "Anzahl ", 10170 "Winkel ", 10171 "Zeta"
constexpr int IDS_ANZAHL = 10169;
constexpr int IDS_WINKEL = 10170;
constexpr int IDS_ZETA_KURZ = 10171;
constexpr int IDS_LISTE_DH = 10190;
constexpr int IDS_LISTE_LW1 = 10191;
constexpr int IDS_LISTE_LW2 = 10192;
constexpr int IDS_LISTE_V = 10210;
constexpr int IDS_LISTE_P = 10596;
constexpr int IDS_ZETA_SEITE = 10611;
constexpr int IDS_ABLUFT = 10612;
constexpr int IDS_ABLUFT_MASSENSTROM = 10613;
constexpr int IDS_TEMPERATUREN = 10614;
constexpr int IDS_DRUECKE = 10615;
constexpr int IDS_ZETA_13 = 10616;
constexpr int IDS_FOERDERDRUCK_ABLUFT = 10617;
constexpr int IDS_ABLUFTTEMPERATUR = 10618;
constexpr int IDS_FEUCHTE = 10619;
constexpr int IDS_VOLUMENSTROM = 10620;
constexpr int IDS_TMB = 10662;

constexpr unsigned short TASTEN_FORM = WT_HILFE | WT_AUSWAHL;
constexpr unsigned short TASTEN_EINHEIT = WT_HILFE | WT_EINHEIT;

// The two rows of the opening's resistance list: kind and use bit.
constexpr int kZetaTyp1 = 1, kZetaMaske1 = 128;
constexpr int kZetaTyp2 = 24, kZetaMaske2 = 64;
constexpr double kWinkel_Grad = 90.0;
constexpr double kStundeSekunden = 3600.0;

// INI section "ABGASABL", read once per run by the first opening built (unit 0: not read yet).
struct AbgasAbluftIni {
    double dDhMin = 0.05;
    double dDhMax = 2.0;
    unsigned short nEinheit = 0;
};
AbgasAbluftIni g_ini;

int g_nListenZeile = -1;

bool MitWeite2(int nForm) { return nForm == QUERSCHNITT_RECHTECK || nForm == QUERSCHNITT_OVAL; }

}  // namespace

void CAbgasAbluft::ResetIniWerte() { g_ini = AbgasAbluftIni{}; }

CAbgasAbluft::CAbgasAbluft() : zetaListe(false)
{
    if (g_ini.nEinheit == 0) {
        const brn::CProfile& ini = brn::AppIni();
        g_ini.dDhMin = fnAtof(ini.GetString(kSektion, "Dh_min", "0.05"));
        g_ini.dDhMax = fnAtof(ini.GetString(kSektion, "Dh_max", "2.0"));
        const unsigned short n = ReadEinheit(IDC_WEITE1, "1280 # 0x0500");
        g_ini.nEinheit = EinheitListe().Find(n) ? n : static_cast<unsigned short>(EH_M);
    }
    InitWerte();
    zetaListe.AddWiderstand(kZetaTyp1, kWinkel_Grad, 0, kZetaMaske1, 1, "");
    zetaListe.AddWiderstand(kZetaTyp2, kWinkel_Grad, 0, kZetaMaske2, 1, "");
    zustand.csName = "CAbgasAbluft";
}

CAbgasAbluft::CAbgasAbluft(const CAbgasAbluft& other) : CNebenLuft(other), zetaListe(false)
{
    InitWerte();
    Copy(other);
    zustand.csName = "CAbgasAbluft";
}

CAbgasAbluft& CAbgasAbluft::operator=(const CAbgasAbluft& other)
{
    if (this != &other) Copy(other);
    return *this;
}

CAbgasAbluft::~CAbgasAbluft() = default;

void CAbgasAbluft::InitWerte()
{
    cwsForm.Init(IDC_FORM, 0, IDS_PROMPT_AUSWAHL, TASTEN_FORM, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    cwsForm.m_sW = QUERSCHNITT_RECHTECK;
    cwdDurchmesser.Init(IDC_WEITE1, 0, IDS_PROMPT_EINHEIT, TASTEN_EINHEIT, EA_ZAHL, g_ini.nEinheit, EH_M,
                        IDC_WEITE1_EINHEIT, WS_EINGABE, IDS_BEREICH_DURCHMESSER, g_ini.dDhMin, g_ini.dDhMax);
    cwdWeite1.Init(IDC_WEITE1, 0, IDS_PROMPT_EINHEIT, TASTEN_EINHEIT, EA_ZAHL, g_ini.nEinheit, EH_M,
                   IDC_WEITE1_EINHEIT, WS_EINGABE, IDS_BEREICH_WEITE, g_ini.dDhMin, g_ini.dDhMax);
    cwdWeite1.m_dW = 0.1;
    cwdWeite2.Init(IDC_WEITE2, 0, IDS_PROMPT_EINHEIT, TASTEN_EINHEIT, EA_ZAHL, g_ini.nEinheit, EH_M,
                   IDC_WEITE2_EINHEIT, WS_EINGABE, IDS_BEREICH_WEITE, g_ini.dDhMin, g_ini.dDhMax);
    cwdWeite2.m_dW = 0.15;
    cwdSummeZeta.Init(IDC_SUMME_ZETA, IDH_SUMME_ZETA, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL_POSITIV, 0, 0, 0,
                      WS_NICHT_GESETZT, 0, 0.0, 0.0);
    for (CWDouble* w : {&cwdFlaeche, &cwdUmfang}) w->Init(0, 0, 0, 0, 0, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
}

std::string CAbgasAbluft::GetText() { return brn::LoadString(IDS_ABLUFT); }

void CAbgasAbluft::InsertMaskenItems(CMaskenItem& item)
{
    item.kinder.push_back(CMaskenItem{brn::LoadString(IDS_ZETA_SEITE), 1, zetaListe.m_nStatus, {}});
}

// ---- Mixing ----

void CAbgasAbluft::CalcMischung(CNebWerte& rec, const AbgasZustand& E, int nBedingung)
{
    CAufBauE& aufbau = Aufbau();
    if (CDocWertQuelle* doc = GetDokument()) {
        // A number in single occupancy, the first room's value object in multiple occupancy.
        const CDocWert n = doc->GetWert(DwExponent);
        if (n.Ist<double>())
            cwdExponent.m_dW = n.Double();
        else if (const CWDouble* p = n.Zeiger<CWDouble>())
            cwdExponent.m_dW = p->m_dW;
    }

    double A = cwdFlaeche.m_dW, U = cwdUmfang.m_dW, dh = cwdDurchmesser.m_dW;
    fnQuerschnittInnen(cwdDurchmesser.m_dW, cwdWeite1.m_dW, cwdWeite2.m_dW, cwsForm.m_sW, &A, &U, &dh);
    cwdFlaeche.m_dW = A;
    cwdUmfang.m_dW = U;
    cwdDurchmesser.m_dW = dh;

    const double m = E.dM;
    const double mL = cwdMNL.m_dW;
    std::unique_ptr<CStoff> stoff = Stoff();
    stoff->CalcDichteLuft(cwdTlein.m_dW);  // the exhaust air at 288 J/(kg K)
    const double rhoL = stoff->m_cwdLuftRho.m_dW;
    rec.dPEinstell = fnQuotient(mL, rhoL, "Abluft Volumenstrom") * kStundeSekunden;
    const double wL = en13384::Geschwindigkeit(mL, cwdFlaeche.m_dW, rhoL);

    MischeGas(rec, E, nBedingung);

    CZeta liste;
    cwdZetaNL.m_dW = liste.CalcZetaDurchgang(0, E.dAn_1, dQuerschnitt, m, m + mL, dWinkel);

    const double anteil = fnQuotient(mL, E.dAbgasMassenstrom_VerbrennLuft, "Abluft Zuluft");
    rec.dPZuluft = fnEndlich(FoerderdruckZuluft(E) * std::pow(anteil + 1.0, cwdExponent.m_dW), "Abluft Zuluft");

    const bool bMehrfach = GetDokument() && GetDokument()->GetWert(DwMehrfachbelegung).Int() != 0;
    cwdSummeZeta.m_dW = zetaListe.CalcUebergaenge(0.0, 0.0, 0.0, 1.0, 1.0, false, bMehrfach);

    const double SE = aufbau.Grunddaten.m_cwdSE.m_dW;
    rec.dPNL = fnEndlich(SE * ((cwdZetaNL.m_dW + 1.0) * en13384::Staudruck(rec.dRhoMisch, rec.dWMisch) +
                               cwdSummeZeta.m_dW * en13384::Staudruck(rhoL, wL)) +
                             dPzeEintritt,
                         "Abluft Druck");
}

// ---- Input values ----

void CAbgasAbluft::EinheitGeaendert(CWerte* pWert)
{
    CWDouble* laengen[] = {&cwdDurchmesser, &cwdWeite1, &cwdWeite2};
    bool bLaenge = false;
    for (CWDouble* w : laengen) bLaenge = bLaenge || pWert == w;
    if (!bLaenge) return;
    for (CWDouble* w : laengen) {
        if (w == pWert) continue;
        w->m_nEinheit = pWert->m_nEinheit;
        WriteEinheit(w);
    }
}

int CAbgasAbluft::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    if (pstrFehler) pstrFehler->clear();
    std::vector<CWerte*> werte{&cwdTlein, &cwdRelFeuchte};
    switch (cwsForm.m_sW) {
    case QUERSCHNITT_RUND: werte.push_back(&cwdDurchmesser); break;
    case QUERSCHNITT_QUADRAT: werte.push_back(&cwdWeite1); break;
    case QUERSCHNITT_RECHTECK:
    case QUERSCHNITT_OVAL:
        werte.push_back(&cwdWeite1);
        werte.push_back(&cwdWeite2);
        break;
    default: break;
    }
    return CheckWerteListe(werte, pstrFehler, pFehlerIds);
}

bool CAbgasAbluft::GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert,
                                std::string& strEinheit, int nFall, int nFlag)
{
    strBezeichnung.clear();
    strWert.clear();
    strEinheit.clear();
    if (nFlag) return false;
    if (pnKontext && *pnKontext == 0) {
        g_nListenZeile = -1;
        *pnKontext = 1;
    }
    ++g_nListenZeile;

    const CNebWerte* r = nFall >= 0 && static_cast<std::size_t>(nFall) < aWerteDruck.size()
                             ? aWerteDruck[static_cast<std::size_t>(nFall)].get()
                             : nullptr;
    const int nForm = cwsForm.m_sW;
    const auto zahl = [&](int text, double wert, const char* einheit) {
        if (!r) return true;
        strBezeichnung = brn::LoadString(text);
        strWert = fnListenZahl(wert);
        strEinheit = einheit;
        return true;
    };
    switch (g_nListenZeile) {
    case 0: {
        const bool bRund = nForm == QUERSCHNITT_RUND;
        const CWDouble& w = MitWeite2(nForm) ? cwdWeite1 : cwdDurchmesser;
        strBezeichnung = brn::LoadString(bRund ? IDS_LISTE_DH : IDS_LISTE_LW1);
        strWert = w.GetText();
        strEinheit = w.GetEinheitText();
        return true;
    }
    case 1:
        if (MitWeite2(nForm)) {
            strBezeichnung = brn::LoadString(IDS_LISTE_LW2);
            strWert = cwdWeite2.GetText();
            strEinheit = cwdWeite2.GetEinheitText();
        }
        return true;
    case 2:
        strBezeichnung = brn::LoadString(IDS_ZETA_KURZ);
        strWert = fnListenZahl(cwdSummeZeta.m_dW);
        return true;
    case 3: return zahl(IDS_M, r ? r->dMNL * 1000.0 : 0.0, "g/s");
    case 4: return zahl(IDS_TMB, r ? r->dTempMisch : 0.0, "°C");
    case 5: return zahl(IDS_LISTE_P, r ? r->dPNL : 0.0, "Pa");
    case 6: return zahl(IDS_LISTE_V, r ? r->dPEinstell : 0.0, "m³/h");
    default: return false;
    }
}

// ---- Listings ----

void CAbgasAbluft::GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler)
{
    const MischungsTexte texte{IDS_ABLUFT, IDS_ABLUFT_MASSENSTROM, IDS_TEMPERATUREN, IDS_DRUECKE};
    GetMischungsTabelle(
        zeilen, nZaehler, texte,
        [](const CNebWerte& r, const WertZeile& wert) { wert(IDS_VOLUMENSTROM, r.dPEinstell, "m³/h"); },
        [this](const CNebWerte& r, const WertZeile& wert) {
            wert(IDS_FOERDERDRUCK_ZULUFT, r.dPZuluft, "Pa");
            wert(IDS_ZETA_13, r.dZetaNL, "");
            CAusgabeZeile* summe = wert(IDS_ZETA, 0.0, "");
            summe->Wert1 = cwdSummeZeta.GetKurzText();
            wert(IDS_FOERDERDRUCK_ABLUFT, r.dPNL, "Pa");
        });
}

void CAbgasAbluft::GetDatenTabelle(int& nZaehler, int, CAusgabeZeilen& zeilen)
{
    ++nZaehler;
    const auto zeile = [&](int art, int text) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZaehler, m_nBelegung, m_nPosition, art);
        z->Bezeichnung = brn::LoadString(text);
        return z;
    };
    const auto wert = [&](int text, const CWDouble& w) {
        CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_WERTE, text);
        z->Wert1 = w.GetText();
        z->Einheit = w.GetEinheitText();
        return z;
    };

    zeile(CAusgabeZeile::ZEILE_INFO, IDS_ABLUFT);
    const int nForm = cwsForm.m_sW;
    CAusgabeZeile* form = zeile(CAusgabeZeile::ZEILE_WERTE, IDS_QUERSCHNITTSFORM);
    if (nForm >= QUERSCHNITT_RUND && nForm <= QUERSCHNITT_OVAL) form->Wert1 = brn::LoadString(IDS_QFORM_ERSTE + nForm);
    if (nForm == QUERSCHNITT_RUND) wert(IDS_DURCHMESSER, cwdDurchmesser);
    if (nForm == QUERSCHNITT_QUADRAT) wert(IDS_KANTE, cwdDurchmesser);
    if (MitWeite2(nForm)) {
        wert(IDS_WEITE1, cwdWeite1);
        wert(IDS_WEITE2, cwdWeite2);
        wert(IDS_DH, cwdDurchmesser);
    }
    wert(IDS_ABLUFTTEMPERATUR, cwdTlein);
    wert(IDS_FEUCHTE, cwdRelFeuchte)->Einheit = "%";
    CAusgabeZeile* volumen = zeile(CAusgabeZeile::ZEILE_WERTE, IDS_VOLUMENSTROM);
    volumen->Einheit = "m³/h";
    GetVolumenstromText(volumen->Wert1);

    bool bKopf = false;
    for (const ZetaEintrag& z : zetaListe.m_aZeta) {
        if (z.nTyp == 0) continue;
        if (!bKopf) {
            CAusgabeZeile* kopf = zeile(CAusgabeZeile::ZEILE_WERTE, IDS_EINZELWIDERSTAENDE);
            kopf->Wert1 = brn::LoadString(IDS_ANZAHL);
            kopf->Wert2 = brn::LoadString(IDS_WINKEL);
            kopf->Wert3 = brn::LoadString(IDS_ZETA_KURZ);
            bKopf = true;
        }
        CAusgabeZeile* r = AddAusgabeZeile(zeilen, nZaehler, m_nBelegung, m_nPosition, CAusgabeZeile::ZEILE_WERTE);
        r->Bezeichnung = z.csBez.m_cs;
        r->Wert1 = z.cwsAnz.GetText();
        if (z.bWkl) r->Wert2 = z.cwdWkl.GetKurzText();
        r->Wert3 = z.cwdZeta.GetKurzText();
    }
}

// ---- Copy, comparison, take-over ----

void CAbgasAbluft::Copy(const CAbgasAbluft& src)
{
    if (this == &src) return;
    CNebenLuft::Copy(src);
    cwsForm = src.cwsForm;
    cwdDurchmesser = src.cwdDurchmesser;
    cwdWeite1 = src.cwdWeite1;
    cwdWeite2 = src.cwdWeite2;
    cwdFlaeche = src.cwdFlaeche;
    cwdUmfang = src.cwdUmfang;
    zetaListe.Copy(src.zetaListe);
    cwdSummeZeta = src.cwdSummeZeta;
}

bool CAbgasAbluft::operator==(const CAbgasAbluft& o) const
{
    return CNebenLuft::operator==(o) && cwdDurchmesser.m_dW == o.cwdDurchmesser.m_dW &&
           cwdWeite1.m_dW == o.cwdWeite1.m_dW && cwdWeite2.m_dW == o.cwdWeite2.m_dW && cwsForm.m_sW == o.cwsForm.m_sW &&
           zetaListe.IsEqual(o.zetaListe);
}

void CAbgasAbluft::GetVolumenstromText(std::string& out) const
{
    out.clear();
    if (aWerteDruck.empty() || !aWerteDruck[0]) return;
    CWDouble v;
    v.m_dW = fnRunden(aWerteDruck[0]->dPEinstell, 10.0);
    out = v.GetText();
}

void CAbgasAbluft::TakeKopie(const CAbgasAbluft& kopie, CMaskenItem* pItem)
{
    if (*this != kopie) {
        if (CDocWertQuelle* doc = GetDokument()) doc->GetWert(DwEinstellungGeaendert, 0);
    }
    Copy(kopie);
    zetaListe.m_nStatus = zetaListe.CheckWerte(nullptr, nullptr) != 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    m_nStatus = CheckWerte(nullptr, nullptr) != 0 || zetaListe.m_nStatus == STATUS_FEHLERHAFT ? STATUS_FEHLERHAFT
                                                                                                : STATUS_GUELTIG;
    if (!pItem) return;
    pItem->nBild = m_nStatus;
    for (CMaskenItem& kind : pItem->kinder)
        if (kind.nDaten == 1) kind.nBild = zetaListe.m_nStatus;
}

// ---- File part ----

void CAbgasAbluft::Serialize(brn::CArchive& ar)
{
    CNebenLuft::Serialize(ar);
    const int v = ar.IsLoading() ? ar.GetFileVersion() : INT_MAX;  // storing writes the newest layout
    for (CWerte* w : std::initializer_list<CWerte*>{&cwsForm, &cwdDurchmesser, &cwdWeite1, &cwdWeite2, &cwdFlaeche,
                                                    &cwdUmfang})
        w->Serialize(ar);
    zetaListe.Serialize(ar);
    cwdSummeZeta.Serialize(ar);
    if (v >= 59) brn::SerializeInt(ar, m_nStatus);
}
