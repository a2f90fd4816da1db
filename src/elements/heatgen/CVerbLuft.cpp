#include "elements/heatgen/CVerbLuft.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "document/CAufBauE.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

// Control ids of the line's page.
constexpr unsigned short IDC_LAENGE = 1127;
constexpr unsigned short IDC_LAENGE_EINHEIT = 1262;
constexpr unsigned short IDC_DURCHMESSER = 1251;
constexpr unsigned short IDC_DURCHMESSER_EINHEIT = 1252;
constexpr unsigned short IDC_WEITE2 = 1254;
constexpr unsigned short IDC_WEITE2_EINHEIT = 1255;
constexpr unsigned short IDC_FORM = 1249;
constexpr unsigned short IDC_RAUHIGKEIT = 1256;
constexpr unsigned short IDC_RAUHIGKEIT_EINHEIT = 1257;
constexpr unsigned short IDC_TEMPERATUR = 1258;
constexpr unsigned short IDC_TEMPERATUR_EINHEIT = 1259;
constexpr unsigned short IDC_SUMME_ZETA = 1260;

// Range texts.
constexpr unsigned short IDS_BEREICH_DURCHMESSER = 63;
constexpr unsigned short IDS_BEREICH_WEITE2 = 64;
constexpr unsigned short IDS_BEREICH_WEITE = 65;
constexpr unsigned short IDS_BEREICH_RAUHIGKEIT = 76;
constexpr unsigned short IDS_BEREICH_TEMPERATUR = 231;
constexpr unsigned short IDS_BEREICH_LAENGE = 232;

constexpr const char* kEinheitLaenge = "1280 # 0x0500";      // m
constexpr const char* kEinheitTemperatur = "512 # 0x0200";   // °C

constexpr double kTempVorschlag_C = 15.0;   // proposed air temperature
constexpr double kRauhigkeit_m = 0.001;     // roughness after construction
constexpr double kSummeZetaGrenze = 10.0;   // |Σζ| allowed

// Ring-gap correction: the air warms on its way down the gap.
constexpr double kRingspaltAnteilLuft = 0.7;
constexpr double kRingspaltAnteilAbgas = 0.3;
constexpr double kRingspaltAuftrieb = 0.3;   // share of the draught P_H that the gap costs

// Junction resistances.
constexpr double kZetaAbzweig1 = 0.35;
using brn::kPi;

// A double on the file needs eight bytes; a record of the oldest layout has six.
constexpr std::size_t kMinBytesJeFall = 6 * sizeof(double);

double IniZahl(const char* key, const char* def)
{
    return brn::Atof(brn::AppIni().GetString(CVerbLuft::kIniSection, key, def));
}

// Shape names of the listing.
constexpr const char* kFormText[] = {"rund", "quadratisch", "rechteckig", "oval"};

std::string KurzText(double x)
{
    CWDouble w;
    w.m_dW = x;
    return w.GetKurzTextBasis();
}

}  // namespace

// ---- Case record ----

CVerbLuftWerte::CVerbLuftWerte()
{
    for (CWDouble* w : {&cwdP13, &cwdP23})
        w->Init(0, 0, 0, 0, EA_ZAHL, EH_PA, EH_PA, 0, WS_PROGRAMM, 0, 0.0, 0.0, 0);
    for (CWDouble* w : {&cwdZeta13, &cwdZeta23}) w->Init(0, 0, 0, 0, EA_ZAHL, 0, 0, 0, WS_PROGRAMM, 0, 0.0, 0.0, 0);
}

void CVerbLuftWerte::CopyZahlen(const CVerbLuftWerte& o)
{
    dEta = o.dEta;
    dRe = o.dRe;
    dPsi = o.dPsi;
    dRho = o.dRho;
    dW = o.dW;
    dP = o.dP;
    dM = o.dM;
    dV = o.dV;
    dT = o.dT;
    dPRS = o.dPRS;
}

// ---- Construction and copy ----

CVerbLuft::CVerbLuft(CAufBauE* pAufbau)
{
    InitWerte();
    SetAufbau(pAufbau);
}

CVerbLuft::CVerbLuft(const CVerbLuft& other) : CISCBase(other)
{
    InitWerte();
    CVerbLuft::Copy(other);
}

CVerbLuft& CVerbLuft::operator=(const CVerbLuft& other)
{
    if (this != &other) Copy(other);
    return *this;
}

CVerbLuft::~CVerbLuft() = default;

void CVerbLuft::InitWerte()
{
    const unsigned short ehLaenge = ReadEinheit(IDC_LAENGE, kEinheitLaenge);
    const unsigned short ehWeite = ReadEinheit(IDC_DURCHMESSER, kEinheitLaenge);
    const unsigned short ehRauh = ReadEinheit(IDC_RAUHIGKEIT, kEinheitLaenge);
    const unsigned short ehTemp = ReadEinheit(IDC_TEMPERATUR, kEinheitTemperatur);
    const double dhMin = IniZahl("Dhmin", "0.05"), dhMax = IniZahl("Dhmax", "2.0");
    constexpr unsigned short kTastenMass = WT_HILFE | WT_EINHEIT;

    Laenge.Init(IDC_LAENGE, 0, 0, kTastenMass, EA_ZAHL_POSITIV, ehLaenge, EH_M, IDC_LAENGE_EINHEIT, WS_VORSCHLAG,
                IDS_BEREICH_LAENGE, IniZahl("Lmin", ".1"), IniZahl("Lmax", "50.0"));
    Durchmesser.Init(IDC_DURCHMESSER, 0, 0, kTastenMass, EA_ZAHL_POSITIV, ehWeite, EH_M, IDC_DURCHMESSER_EINHEIT,
                     WS_EINGABE, IDS_BEREICH_DURCHMESSER, dhMin, dhMax);
    Weite1.Init(IDC_DURCHMESSER, 0, 0, kTastenMass, EA_ZAHL_POSITIV, ehWeite, EH_M, IDC_DURCHMESSER_EINHEIT,
                WS_EINGABE, IDS_BEREICH_WEITE, dhMin, dhMax);
    Weite2.Init(IDC_WEITE2, 0, 0, kTastenMass, EA_ZAHL_POSITIV, ehWeite, EH_M, IDC_WEITE2_EINHEIT, WS_EINGABE,
                IDS_BEREICH_WEITE2, dhMin, dhMax);
    Form.Init(IDC_FORM, 0, 0, WT_HILFE, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    Flaeche.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_M2, EH_M2, 0, WS_PROGRAMM, 0, 0.0, 0.0);
    Umfang.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_M, EH_M, 0, WS_PROGRAMM, 0, 0.0, 0.0);
    Rauhigkeit.Init(IDC_RAUHIGKEIT, 0, 0, kTastenMass | WT_AUSWAHL, EA_ZAHL_POSITIV, ehRauh, EH_M,
                    IDC_RAUHIGKEIT_EINHEIT, WS_EINGABE, IDS_BEREICH_RAUHIGKEIT, IniZahl("rmin", "0.0005"),
                    IniZahl("rmax", "0.005"));
    Zulufttemperatur.Init(IDC_TEMPERATUR, 0, 0, kTastenMass | WT_VORSCHLAG, EA_ZAHL, ehTemp, EH_GRAD_C,
                          IDC_TEMPERATUR_EINHEIT, WS_VORSCHLAG, IDS_BEREICH_TEMPERATUR, IniZahl("Tlmin", "0.0"),
                          IniZahl("Tlmax", "30.0"));
    Sicherheitszahl.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, 0, 0, 0, WS_PROGRAMM, 0, 0.0, 0.0);
    SummeZeta.Init(IDC_SUMME_ZETA, 0, 0, WT_HILFE, EA_ZAHL, 0, 0, 0, WS_NICHT_GESETZT, 0, -kSummeZetaGrenze,
                   kSummeZetaGrenze);
    Anschlussflaeche.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_M2, EH_M2, 0, WS_PROGRAMM, 0, 0.0, 0.0);

    Rauhigkeit.m_dW = kRauhigkeit_m;
    Zulufttemperatur.m_dW = kTempVorschlag_C;
    Sicherheitszahl.m_dW = kSicherheitszahl;
}

bool CVerbLuft::SetzeMasseInBereich()
{
    std::vector<CWDouble*> masse;
    switch (Form.m_sW) {
    case QUERSCHNITT_RUND: masse = {&Durchmesser}; break;
    case QUERSCHNITT_QUADRAT: masse = {&Weite1}; break;
    case QUERSCHNITT_RECHTECK: masse = {&Weite1, &Weite2}; break;
    default: break;  // an oval line has its widths from the hand-over's area
    }
    bool bVerschoben = false;
    for (CWDouble* m : masse) {
        if (m->m_dW == 0.0 || (m->m_dW >= m->m_dMin && m->m_dW <= m->m_dMax)) continue;
        m->m_dW = std::clamp(m->m_dW, m->m_dMin, m->m_dMax);
        m->m_nStatus = WS_VORSCHLAG;
        bVerschoben = true;
    }
    if (bVerschoben) CalcQuerschnitt();
    return bVerschoben;
}

void CVerbLuft::SetAufbau(CAufBauE* pAufbau)
{
    Aufbau = pAufbau;
    Grunddaten = pAufbau ? &pAufbau->Grunddaten : nullptr;
}

CDocWertQuelle* CVerbLuft::GetDokument() const
{
    if (Aufbau && Aufbau->GetDokument()) return Aufbau->GetDokument();
    return m_pDokument;
}

CAufBauE* CVerbLuft::RechenAufbau() const
{
    if (Aufbau) return Aufbau;
    if (m_pDokument) return m_pDokument->GetWert(DwAufbau).Zeiger<CAufBauE>();
    return nullptr;
}

bool CVerbLuft::IstMehrfachbelegung() const
{
    CDocWertQuelle* pDok = GetDokument();
    return pDok && pDok->GetWert(DwMehrfachbelegung).Int() != 0;
}

void CVerbLuft::Copy(const CVerbLuft& o)
{
    if (this == &o) return;
    m_nStatus = o.m_nStatus;
    Laenge.Copy(o.Laenge);
    Durchmesser.Copy(o.Durchmesser);
    Weite1.Copy(o.Weite1);
    Weite2.Copy(o.Weite2);
    Flaeche.Copy(o.Flaeche);
    Umfang.Copy(o.Umfang);
    Form.Copy(o.Form);
    Rauhigkeit.Copy(o.Rauhigkeit);
    Zulufttemperatur.Copy(o.Zulufttemperatur);
    Sicherheitszahl.Copy(o.Sicherheitszahl);
    SummeZeta.Copy(o.SummeZeta);
    Zeta.Copy(o.Zeta);
    SetAufbau(o.Aufbau);
    m_pDokument = o.m_pDokument;
    BildNr = o.BildNr;
    FallNr = o.FallNr;
    Faelle.clear();
    for (const auto& f : o.Faelle) {
        auto neu = std::make_unique<CVerbLuftWerte>();
        neu->CopyZahlen(*f);
        Faelle.push_back(std::move(neu));
    }
}

bool CVerbLuft::IsEqual(const CVerbLuft& o) const
{
    if (m_nStatus != o.m_nStatus || Form.m_sW != o.Form.m_sW || !Zeta.IsEqual(o.Zeta)) return false;
    const CWDouble* a[] = {&Laenge, &Durchmesser, &Weite1, &Weite2, &Flaeche, &Umfang, &Rauhigkeit,
                           &Zulufttemperatur, &Sicherheitszahl, &SummeZeta};
    const CWDouble* b[] = {&o.Laenge, &o.Durchmesser, &o.Weite1, &o.Weite2, &o.Flaeche, &o.Umfang, &o.Rauhigkeit,
                           &o.Zulufttemperatur, &o.Sicherheitszahl, &o.SummeZeta};
    for (std::size_t i = 0; i < std::size(a); ++i)
        if (a[i]->m_dW != b[i]->m_dW) return false;
    return true;
}

void CVerbLuft::CalcQuerschnitt()
{
    double flaeche = Flaeche.m_dW, umfang = Umfang.m_dW, dh = Durchmesser.m_dW;
    fnQuerschnittInnen(Durchmesser.m_dW, Weite1.m_dW, Weite2.m_dW, Form.m_sW, &flaeche, &umfang, &dh);
    Flaeche.m_dW = flaeche;
    Umfang.m_dW = umfang;
    Durchmesser.m_dW = dh;
}

// ---- Calculation ----

CVerbLuftWerte& CVerbLuft::FallSatz(int nFall)
{
    if (nFall > kFaelleMax) fnRechenFehler("CVerbLuft::Berechnung", nFall);
    if (nFall == -1 || FallNr < 0 || Faelle.empty()) {
        // A fresh list (also for a case the list cannot have yet).
        Faelle.clear();
        FallNr = nFall > 0 ? nFall : 0;
    } else if (nFall > FallNr) {
        FallNr = nFall;
    }
    while (static_cast<int>(Faelle.size()) < FallNr + 1) Faelle.push_back(std::make_unique<CVerbLuftWerte>());
    return *Faelle[static_cast<std::size_t>(FallNr)];
}

double CVerbLuft::Berechnung(const AbgasZustand& z, int, int nFall, int, int)
{
    if (!Grunddaten) fnRechenFehler("CVerbLuft::Berechnung", 0.0);
    CVerbLuftWerte& r = FallSatz(nFall);

    // The combustion air of both legs of a breeches piece flows through the one line.
    double mVL = z.dAbgasMassenstrom_VerbrennLuft;
    if (Aufbau && Aufbau->Hosenstueck.m_sW != 0) mVL *= 2.0;

    CDocWertQuelle* pDok = GetDokument();
    const bool bRingspalt = brn::ProgramState().m_en13384A3 && pDok &&
                            pDok->GetWert(DwRingspaltOhneDaemmung).Int() == 1;

    double t = Zulufttemperatur.m_dW;
    if (bRingspalt) {
        const double kehrwert = fnQuotient(kRingspaltAnteilLuft, fnKelvin(t), "CVerbLuft::Temperatur") +
                                fnQuotient(kRingspaltAnteilAbgas, fnKelvin(z.dAbgasTempMittel), "CVerbLuft::Temperatur");
        t = fnQuotient(1.0, kehrwert, "CVerbLuft::Temperatur") - en13384::kT0_K;
    }
    r.dT = t;

    const double eta = en13384::Eta(t);
    const double rho = en13384::Dichte(Grunddaten->m_dLuftdruckAktuell, en13384::kRLuft_JkgK, t);
    const double A = Flaeche.m_dW;
    const double dh = Durchmesser.m_dW;
    const double m = z.dmNL + mVL;
    const double w = en13384::Geschwindigkeit(m, A, fnEndlich(rho, "CVerbLuft::Dichte"));
    const double Re = en13384::Reynolds(w, dh, rho, eta);
    const double psi = CalcPsi(Re, Rauhigkeit.m_dW, 0.0);
    r.dEta = eta;
    r.dRho = rho;
    r.dW = w;
    r.dRe = Re;
    r.dPsi = psi;

    Sicherheitszahl.m_dW = kSicherheitszahl;
    SummeZeta.m_dW = Zeta.CalcUebergaenge(A, Anschlussflaeche.m_dW, z.dA_rs_1, 1.0, 1.0, false, IstMehrfachbelegung());

    // Junction of the flue-gas state: resistance and pressure by its kind.
    double zJ1 = 0.0, zJ2 = 0.0, pJ1 = 0.0, pJ2 = 0.0;
    const double staudruck = en13384::Staudruck(z.dRhoB, z.dWmB);
    if (z.nArt == 1 && z.dMB_3 > 0.0) {
        const double q = z.dMB_2 / z.dMB_3;
        zJ1 = kZetaAbzweig1 * q * q;
        pJ1 = zJ1 * staudruck;
    } else if (z.nArt == 2 && z.dMB_3 > 0.0) {
        const double q = z.dMB_2 / z.dMB_3;
        const double a = fnQuotient(z.dAB_3, z.dAB_2, "CVerbLuft::Abzweig");
        zJ2 = (1.0 - 0.3 * std::pow(a, 0.27) * std::pow(q, 0.11)) *
              (1.0 - 2.0 * q * a * std::cos(z.dGamma * kPi / 180.0) + (q * a) * (q * a));
        pJ2 = fnEndlich(zJ2 * staudruck, "CVerbLuft::Abzweig");
    }
    r.cwdZeta13.m_dW = zJ1;
    r.cwdZeta23.m_dW = zJ2;
    r.cwdP13.m_dW = pJ1;
    r.cwdP23.m_dW = pJ2;

    r.dPRS = bRingspalt ? kRingspaltAuftrieb * z.dPH : 0.0;

    // P = S_E (ψ L / D_h + Σζ) ρ/2 w² + s(P_J1) + s(P_J2) + P_RS; a negative junction pressure counts without S_E.
    const double PR = en13384::Reibungsdruck(psi, Laenge.m_dW, dh, SummeZeta.m_dW, rho, w);
    const double P = fnEndlich(en13384::Druckverlust(Sicherheitszahl.m_dW, PR, pJ1, pJ2, 0.0) + r.dPRS,
                               "CVerbLuft::Berechnung");
    r.dP = fnRunden(P, 100.0);

    r.dM = m;
    r.dV = fnRunden(m / rho * 3600.0, 10.0);
    return r.dP;
}

double CVerbLuft::CalcPsi(double Re, double r, double dh) const
{
    if (dh == 0.0) dh = Durchmesser.m_dW;
    if (!(dh > 0.0)) fnRechenFehler("CVerbLuft::CalcPsi", dh);
    const double psi0 = r > 0.0 ? 0.118 * std::pow(r, 0.25) / std::pow(dh, 0.4) : 0.3457 / std::pow(dh, 0.4);
    const double re = std::max(Re, en13384::kReKritisch);

    // Until ψ repeats at five decimals, at most 50 rounds; without that the start value stands.
    double psi = psi0;
    double vorher = 0.0;
    for (int n = 0; n < 50; ++n) {
        if (fnRunden(psi, 100000.0) == fnRunden(vorher, 100000.0)) return psi;
        vorher = psi;
        psi = en13384::ColebrookSchritt(re, dh, r, psi);
    }
    return psi0;
}

void CVerbLuft::ResetErgebnisse()
{
    Faelle.clear();
    FallNr = -1;
}

// ---- Values ----

void CVerbLuft::SetVorschlag(CWerte* pWert)
{
    if (pWert == &Zulufttemperatur) {
        Zulufttemperatur.m_dW = kTempVorschlag_C;
        Zulufttemperatur.m_nStatus = WS_VORSCHLAG;
    }
}

void CVerbLuft::EinheitGeaendert(CWerte* pWert)
{
    if (pWert == &Durchmesser || pWert == &Weite1 || pWert == &Weite2) {
        const unsigned short eh = pWert->m_nEinheit;
        Durchmesser.m_nEinheit = Weite1.m_nEinheit = Weite2.m_nEinheit = eh;
        WriteEinheit(IDC_DURCHMESSER, eh);
    } else if (pWert == &Rauhigkeit || pWert == &Zulufttemperatur) {
        WriteEinheit(pWert);
    }
}

int CVerbLuft::WertGeaendert(CWerte* pWert)
{
    if (pWert == &Zulufttemperatur) {
        Zulufttemperatur.m_nStatus = WS_EINGABE;
        return 1;
    }
    return Zeta.WertGeaendert(pWert);
}

int CVerbLuft::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    int fehler = 0;
    std::string meldung;
    meldung += Laenge.CheckWert(pFehlerIds, &fehler);
    meldung += Rauhigkeit.CheckWert(pFehlerIds, &fehler);
    meldung += Zulufttemperatur.CheckWert(pFehlerIds, &fehler);
    switch (Form.m_sW) {
    case QUERSCHNITT_RUND: meldung += Durchmesser.CheckWert(pFehlerIds, &fehler); break;
    case QUERSCHNITT_QUADRAT: meldung += Weite1.CheckWert(pFehlerIds, &fehler); break;
    case QUERSCHNITT_RECHTECK:
        meldung += Weite1.CheckWert(pFehlerIds, &fehler);
        meldung += Weite2.CheckWert(pFehlerIds, &fehler);
        break;
    default: break;  // an oval line comes from the hand-over, with widths from its area
    }
    m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    if (m_nStatus == STATUS_GUELTIG) {
        std::string zetaMeldung;
        if (Zeta.CheckWerte(&zetaMeldung, pFehlerIds) != 0) {
            Zeta.m_nStatus = STATUS_FEHLERHAFT;
            m_nStatus = STATUS_FEHLERHAFT;
            meldung += zetaMeldung;
            fehler = 1;
        } else {
            Zeta.m_nStatus = STATUS_GUELTIG;
        }
    }
    if (pstrFehler) *pstrFehler = meldung;
    return fehler;
}

bool CVerbLuft::GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert,
                             std::string& strEinheit, int, int)
{
    if (!pnKontext || m_nStatus != STATUS_GUELTIG) return false;
    const auto zeile = [&](const char* label, const CWDouble* w) {
        strBezeichnung = label;
        strWert = w ? w->GetText() : std::string();
        strEinheit = w ? w->GetEinheitText() : std::string();
    };
    switch ((*pnKontext)++) {
    case 0: zeile("L", &Laenge); return true;
    case 1:
        if (Form.m_sW == QUERSCHNITT_RUND)
            zeile("Dh", &Durchmesser);
        else
            zeile("lw1", &Weite1);
        return true;
    case 2:
        if (Form.m_sW >= QUERSCHNITT_RECHTECK)
            zeile("lw2", &Weite2);
        else
            zeile("", nullptr);
        return true;
    case 3: zeile("r", &Rauhigkeit); return true;
    case 4: zeile("Tl", &Zulufttemperatur); return true;
    case 5: zeile("Zeta", &SummeZeta); return true;
    default: return false;
    }
}

// ---- Listing ----

std::string CVerbLuft::FormText(int nForm)
{
    return nForm >= 0 && nForm < static_cast<int>(std::size(kFormText)) ? kFormText[nForm] : std::string();
}

void CVerbLuft::ListAusgabe(int nZaehler, int, CAusgabeZeilen& zeilen) const
{
    const auto wertZeile = [&](const char* label, const CWDouble& w) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZaehler, 0, 0, CAusgabeZeile::ZEILE_WERTE);
        z->Bezeichnung = label;
        z->Wert1 = w.GetKurzText();
        z->Einheit = w.GetEinheitText();
    };

    AddAusgabeZeile(zeilen, nZaehler, 0, 0, CAusgabeZeile::ZEILE_INFO)->Bezeichnung = "Verbrennungsluftleitung";
    wertZeile("gestreckte Länge", Laenge);
    CAusgabeZeile* form = AddAusgabeZeile(zeilen, nZaehler, 0, 0, CAusgabeZeile::ZEILE_INFO);
    form->Bezeichnung = "Querschnittsform";
    form->Wert1 = FormText(Form.m_sW);
    switch (Form.m_sW) {
    case QUERSCHNITT_RUND: wertZeile("- Durchmesser", Durchmesser); break;
    case QUERSCHNITT_QUADRAT: wertZeile("- Kantenlänge/hyd.Durchmesser", Durchmesser); break;
    case QUERSCHNITT_RECHTECK:
    case QUERSCHNITT_OVAL:
        wertZeile("- lichte Weite 1", Weite1);
        wertZeile("- lichte Weite 2", Weite2);
        wertZeile("- hydraulischer Durchmesser", Durchmesser);
        break;
    default: break;
    }
    wertZeile("mittlere Rauhigkeit", Rauhigkeit);
    wertZeile("Zulufttemperatur", Zulufttemperatur);
    if (!Faelle.empty()) {
        CAusgabeZeile* m = AddAusgabeZeile(zeilen, nZaehler, 0, 0, CAusgabeZeile::ZEILE_WERTE);
        m->Bezeichnung = "Zuluftmassenstrom";
        m->Wert1 = KurzText(Faelle.front()->dM);
        m->Einheit = EinheitListe().GetEinheitName(EH_KG_S);
        CAusgabeZeile* v = AddAusgabeZeile(zeilen, nZaehler, 0, 0, CAusgabeZeile::ZEILE_WERTE);
        v->Bezeichnung = "Zuluftvolumenstrom";
        v->Wert1 = KurzText(Faelle.front()->dV);
        v->Einheit = EinheitListe().GetEinheitName(EH_M3_H);
    }
    wertZeile("Strömungstechn. Sicherheitszahl", Sicherheitszahl);

    bool bKopf = false;
    for (int i = 0; i < CZeta::ANZ_ZEILEN; ++i) {
        const ZetaEintrag& e = Zeta.m_aZeta[i];
        if (e.cwsAnz.m_sW == 0) continue;
        if (!bKopf) {
            CAusgabeZeile* k = AddAusgabeZeile(zeilen, nZaehler, 0, 0, CAusgabeZeile::ZEILE_WERTE);
            k->Bezeichnung = "EINZELWIDERSTANDSZAHLEN";
            k->Wert1 = "Anzahl ";
            k->Wert2 = "Winkel ";
            k->Wert3 = "Zeta";
            bKopf = true;
        }
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZaehler, 0, 0, CAusgabeZeile::ZEILE_WERTE);
        z->Bezeichnung = e.csBez.m_cs;
        z->Wert1 = e.cwsAnz.GetKurzText();
        if (e.bWkl) z->Wert2 = e.cwdWkl.GetKurzText();
        z->Wert3 = e.cwdZeta.GetKurzText(true);
    }
}

// ---- Project file ----

void CVerbLuft::Serialize(brn::CArchive& ar)
{
    for (CWerte* w : std::initializer_list<CWerte*>{&Laenge, &Durchmesser, &Weite1, &Weite2, &Form, &Flaeche,
                                                    &Umfang, &Rauhigkeit, &Zulufttemperatur, &Sicherheitszahl,
                                                    &SummeZeta})
        w->Serialize(ar);
    Zeta.Serialize(ar);

    const int v = ar.GetFileVersion();
    if (ar.IsStoring() || v >= 18) brn::SerializeInt(ar, m_nStatus);

    if (ar.IsStoring()) {
        const int n = std::min(FallNr, static_cast<int>(Faelle.size()) - 1);
        ar << static_cast<std::int32_t>(n);
        for (int i = 0; i <= n; ++i) {
            CVerbLuftWerte& f = *Faelle[static_cast<std::size_t>(i)];
            for (double* d : {&f.dEta, &f.dRe, &f.dPsi, &f.dRho, &f.dW, &f.dP, &f.dM, &f.dV, &f.dT, &f.dPRS})
                ar << *d;
        }
        return;
    }

    std::int32_t n;
    ar >> n;
    // -1 is "no results"; more records than the rest of the file can hold is a damaged file.
    const std::size_t rest = ar.Bytes().size() - std::min(ar.Position(), ar.Bytes().size());
    if (n < -1 || n > kFaelleMax || static_cast<std::size_t>(n + 1) * kMinBytesJeFall > rest)
        throw brn::CArchiveException(brn::CArchiveException::badCount,
                                     "Implausible number of combustion-air line results: " + std::to_string(n));
    std::vector<std::unique_ptr<CVerbLuftWerte>> faelle;
    for (int i = 0; i <= n; ++i) {
        auto f = std::make_unique<CVerbLuftWerte>();
        for (double* d : {&f->dEta, &f->dRe, &f->dPsi, &f->dRho, &f->dW, &f->dP}) brn::SerializeDouble(ar, *d);
        if (v >= 91) {
            brn::SerializeDouble(ar, f->dM);
            brn::SerializeDouble(ar, f->dV);
        }
        if (v >= 110) {
            brn::SerializeDouble(ar, f->dT);
            brn::SerializeDouble(ar, f->dPRS);
        }
        faelle.push_back(std::move(f));
    }
    Faelle = std::move(faelle);
    FallNr = n;
}
