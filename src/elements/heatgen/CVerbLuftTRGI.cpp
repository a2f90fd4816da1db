#include "elements/heatgen/CVerbLuftTRGI.h"

#include <cmath>

#include "document/CAufBauE.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr unsigned short IDC_LUFTVOLUMENSTROM = 1282;
constexpr unsigned short IDC_MIN_QUERSCHNITT = 1265;
constexpr unsigned short IDC_MIN_QUERSCHNITT_EINHEIT = 1266;
constexpr unsigned short IDC_DURCHMESSER_VORGABE = 1277;
constexpr unsigned short IDC_DURCHMESSER_VORGABE_EINHEIT = 1278;
constexpr unsigned short IDC_WEITE_VORGABE = 1280;
constexpr unsigned short IDC_WEITE_VORGABE_EINHEIT = 1281;
constexpr unsigned short IDC_LAENGE_AEQUIVALENT = 1267;
constexpr unsigned short IDC_LAENGE_AEQUIVALENT_EINHEIT = 1268;
constexpr unsigned short IDS_BEREICH_ZETA = 92;

constexpr int IDS_KEIN_FOERDERDRUCK = 19540;
constexpr int IDS_NICHT_BERECHENBAR = 19541;
constexpr int IDS_KEINE_GRUNDDATEN = 19542;

using brn::kPi;
constexpr double kRhoStart_kgm3 = 1.2;        // density of the first round of the pressure-loss method
constexpr double kQuerschnittFaktor = 2.1517;  // start area: √(ζ/Δp) · V · 2.1517 cm² per m³/h
constexpr double kSicherheitTRGI = 1.2;
constexpr double kSicherheitZvshk = 1.0;
constexpr double kVolumenstromStart_m3h = 100.0;
constexpr double kTrgiFaktor = 15.8;           // A = c √(1 + 15.8 L_eq / A^0.7)
constexpr double kTrgiExponent = 0.7;
constexpr double kLeqKnickFlach_m = 1.5;       // elbow of at most 45°
constexpr double kLeqBogen_m = 3.0;            // elbow above 45°, bends
constexpr double kLeqGitter_m = 0.5;           // kind 26
constexpr double kKnickGrenze_Grad = 45.0;
constexpr int kTypGitter = 26;
constexpr int kTypBogenLetzter = 11;
constexpr int kRundenIterationMax = 25;        // a round counted above this ends the iteration
constexpr int kRundenTrgiMax = 51;

void Meldung(const std::string& text) { brn::Messages().Show(text, brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK); }

// Air density ρ = p_L / ((t + 273.15) R_L).
double LuftDichte(double pL, double t) { return en13384::Dichte(pL, en13384::kRLuft_JkgK, t); }

}  // namespace

CVerbLuftTRGI::CVerbLuftTRGI(CAufBauE* pAufbau) : CVerbLuft(pAufbau) { InitTRGIWerte(); }

CVerbLuftTRGI::CVerbLuftTRGI(const CVerbLuftTRGI& other) : CVerbLuft(static_cast<CAufBauE*>(nullptr))
{
    InitTRGIWerte();
    CopyTRGI(other);
}

CVerbLuftTRGI& CVerbLuftTRGI::operator=(const CVerbLuftTRGI& other)
{
    if (this != &other) CopyTRGI(other);
    return *this;
}

void CVerbLuftTRGI::InitTRGIWerte()
{
    Luftvolumenstrom.Init(IDC_LUFTVOLUMENSTROM, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, EH_M3_H, EH_M3_H, 0, WS_PROGRAMM, 0,
                          0.0, 0.0);
    Foerderdruck.Init(0, 0, 0, 0, EA_ZAHL, EH_PA, EH_PA, 0, WS_PROGRAMM, 0, 0.0, 0.0);
    MinQuerschnitt.Init(IDC_MIN_QUERSCHNITT, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, EH_M2, EH_M2,
                        IDC_MIN_QUERSCHNITT_EINHEIT, WS_VORSCHLAG, 0, 0.0, 0.0);
    DurchmesserVorgabe.Init(IDC_DURCHMESSER_VORGABE, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, EH_M, EH_M,
                            IDC_DURCHMESSER_VORGABE_EINHEIT, WS_VORSCHLAG, 0, 0.0, 0.0);
    WeiteVorgabe.Init(IDC_WEITE_VORGABE, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, EH_M, EH_M, IDC_WEITE_VORGABE_EINHEIT,
                      WS_VORSCHLAG, 0, 0.0, 0.0);
    LaengeAequivalent.Init(IDC_LAENGE_AEQUIVALENT, 0, 0, WT_HILFE | WT_VORSCHLAG, EA_ZAHL_POSITIV, EH_M, EH_M,
                           IDC_LAENGE_AEQUIVALENT_EINHEIT, WS_VORSCHLAG, IDS_BEREICH_ZETA, 0.0, 0.0);
}

void CVerbLuftTRGI::CopyTRGI(const CVerbLuftTRGI& o)
{
    if (this == &o) return;
    CVerbLuft::Copy(o);
    Luftvolumenstrom.Copy(o.Luftvolumenstrom);
    VolumenstromBedarf = o.VolumenstromBedarf;
    Nennleistung = o.Nennleistung;
    Foerderdruck.Copy(o.Foerderdruck);
    MinQuerschnittBerechnen = o.MinQuerschnittBerechnen;
    MethodeTRGI = o.MethodeTRGI;
    MinQuerschnitt.Copy(o.MinQuerschnitt);
    FormVorgabe = o.FormVorgabe;
    DurchmesserVorgabe.Copy(o.DurchmesserVorgabe);
    WeiteVorgabe.Copy(o.WeiteVorgabe);
    Seitenverhaeltnis = o.Seitenverhaeltnis;
    LaengeAequivalent.Copy(o.LaengeAequivalent);
}

bool CVerbLuftTRGI::IstTrgiZvshk() { return brn::AppIni().GetInt("Luftverbund", "TrgiZvshk", 0) != 0; }

double CVerbLuftTRGI::BasisQuerschnitt(double dNennleistung_kW)
{
    // c = 150 cm² up to 50 kW, above that 2 cm² per kW plus 50 cm².
    return dNennleistung_kW <= kBasisLeistung_kW ? kBasisQuerschnitt_cm2 : 2.0 * dNennleistung_kW + 50.0;
}

double CVerbLuftTRGI::SeitenFaktor(int nIndex)
{
    if (nIndex < 0 || nIndex >= kSeitenverhaeltnisse) return 0.0;
    return 1.1 + 0.1 * nIndex;
}

double CVerbLuftTRGI::SummeWiderstaende() const
{
    double zeta = 0.0;
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i)
        if (Zeta.m_aZeta[i].cwsAnz.m_sW != 0) zeta += Zeta.m_aZeta[i].cwdZeta.m_dW;
    return zeta;
}

double CVerbLuftTRGI::AequivalenteLaenge() const
{
    double leq = Laenge.m_dW;
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        const ZetaEintrag& e = Zeta.m_aZeta[i];
        const int n = e.cwsAnz.m_sW;
        if (n == 0) continue;
        if ((e.nTyp == ZT_KNICK || e.nTyp == ZT_UMLENKUNG) && e.cwdWkl.m_dW <= kKnickGrenze_Grad)
            leq += kLeqKnickFlach_m * n;
        else if (e.nTyp >= ZT_KNICK && e.nTyp <= kTypBogenLetzter)
            leq += kLeqBogen_m * n;
        else if (e.nTyp == kTypGitter)
            leq += kLeqGitter_m * n;
    }
    return leq;
}

template <class F>
bool CVerbLuftTRGI::Sicher(F schritt)
{
    try {
        return schritt();
    } catch (const CCalcExeption& e) {
        Meldung(brn::FormatString(IDS_NICHT_BERECHENBAR, e.csText.c_str()));
        return false;
    }
}

std::optional<double> CVerbLuftTRGI::RechenLuftdruck()
{
    const CAufBauE* a = RechenAufbau();
    if (!a) {
        Meldung(brn::LoadString(IDS_KEINE_GRUNDDATEN));
        return std::nullopt;
    }
    // Not the air condition a run ended in: the page's answer does not depend on the last run.
    return a->Grunddaten.LuftdruckImFall(0);
}

bool CVerbLuftTRGI::CalcMinQuerschnitt()
{
    return Sicher([this] {
        const std::optional<double> pL = RechenLuftdruck();
        if (!pL) return false;

        double zeta = SummeWiderstaende();
        if (LaengeAequivalent.m_nStatus == WS_VORSCHLAG)
            LaengeAequivalent.m_dW = zeta;
        else
            zeta = LaengeAequivalent.m_dW;
        if (zeta < kZetaMin) {
            zeta = kZetaMin;
            LaengeAequivalent.m_dW = kZetaMin;
        }

        const double dp = Foerderdruck.m_dW;
        if (!(dp > 0.0)) {
            Meldung(brn::LoadString(IDS_KEIN_FOERDERDRUCK));
            return false;
        }
        const double V = VolumenstromBedarf;
        const double A0 = std::sqrt(zeta / dp) * V * kQuerschnittFaktor / 10000.0;
        // Without air to carry no cross-section is needed.
        if (IstTrgiZvshk() || !(A0 > 0.0)) {
            MinQuerschnitt.m_dW = std::max(A0, 0.0);
            return true;
        }

        const double tL = Zulufttemperatur.m_dW;
        const double eta = en13384::Eta(tL);
        double A = A0;
        double rho = kRhoStart_kgm3;
        // Until the area repeats at four decimals; the 27th round ends it.
        for (int k = 0;; ++k) {
            const double D = std::sqrt(4.0 * A / kPi);
            const double Re = en13384::Reynolds(V / 3600.0 / A, D, rho, eta);
            const double psi = CalcPsi(Re, Rauhigkeit.m_dW, D);
            rho = LuftDichte(*pL, tL);
            const double nenner = rho * kSicherheitTRGI * (Laenge.m_dW * psi / D + zeta);
            const double v = std::sqrt(fnQuotient(2.0 * dp, nenner, "CVerbLuftTRGI::CalcMinQuerschnitt"));
            const double aNeu = fnQuotient(V, v * 3600.0, "CVerbLuftTRGI::CalcMinQuerschnitt");
            const bool fertig = k > kRundenIterationMax || fnRunden(aNeu - A, 10000.0) == 0.0;
            A = aNeu;
            if (fertig) break;
        }
        MinQuerschnitt.m_dW = A;
        return true;
    });
}

bool CVerbLuftTRGI::CalcMinQuerschnittTRGI()
{
    if (!IstTrgiZvshk()) return CalcMinQuerschnitt();

    double leq = AequivalenteLaenge();
    if (LaengeAequivalent.m_nStatus == WS_VORSCHLAG)
        LaengeAequivalent.m_dW = leq;
    else
        leq = LaengeAequivalent.m_dW;
    if (leq < 0.0) {
        Meldung(brn::FormatString(IDS_NICHT_BERECHENBAR, "L_eq < 0"));
        return false;
    }

    // A = c √(1 + 15.8 L_eq / A^0.7) in cm², until A repeats at two decimals, at most 51 rounds.
    const double c = BasisQuerschnitt(Nennleistung);
    double A = c;
    for (int n = 0; n < kRundenTrgiMax; ++n) {
        const double aNeu = fnRunden(c * std::sqrt(1.0 + kTrgiFaktor * leq / std::pow(A, kTrgiExponent)), 100.0);
        if (aNeu == A) break;
        A = aNeu;
    }
    MinQuerschnitt.m_dW = fnRunden(A, 1.0) / 10000.0;
    return true;
}

bool CVerbLuftTRGI::CalcLuftvolumenstrom()
{
    if (CheckWerte(nullptr, nullptr) != 0) return false;
    return Sicher([this] {
        const std::optional<double> pL = RechenLuftdruck();
        if (!pL) return false;
        SummeZeta.m_dW = Zeta.CalcUebergaenge(1.0, 1.0, 1.0, 1.0, 1.0, false, IstMehrfachbelegung());

        const double dp = Foerderdruck.m_dW;
        // No available pressure, no flow.
        if (!(dp > 0.0)) {
            Luftvolumenstrom.m_dW = 0.0;
            return true;
        }
        const double tL = Zulufttemperatur.m_dW;
        const double eta = en13384::Eta(tL);
        const double A = Flaeche.m_dW;
        const double dh = Durchmesser.m_dW;
        const double S = IstTrgiZvshk() ? kSicherheitZvshk : kSicherheitTRGI;
        double V = kVolumenstromStart_m3h;
        // Until the flow repeats at three decimals; the 27th round ends it.
        for (int k = 0;; ++k) {
            const double rho = LuftDichte(*pL, tL);
            const double w = fnQuotient(V / 3600.0, A, "CVerbLuftTRGI::CalcLuftvolumenstrom");
            const double Re = en13384::Reynolds(w, dh, rho, eta);
            const double psi = CalcPsi(Re, Rauhigkeit.m_dW, 0.0);
            const double widerstand = fnQuotient(Laenge.m_dW * psi, dh, "CVerbLuftTRGI::CalcLuftvolumenstrom") +
                                      SummeZeta.m_dW;
            if (!(widerstand > 0.0)) fnRechenFehler("CVerbLuftTRGI::CalcLuftvolumenstrom", widerstand);
            const double v = std::sqrt(fnQuotient(2.0 * dp, rho * S * widerstand, "CVerbLuftTRGI::CalcLuftvolumenstrom"));
            const double vNeu = v * A * 3600.0;
            const bool fertig = k > kRundenIterationMax || fnRunden(vNeu - V, 1000.0) == 0.0;
            V = vNeu;
            if (fertig) break;
        }
        Luftvolumenstrom.m_dW = fnRunden(V, 10.0);
        return true;
    });
}

void CVerbLuftTRGI::CalcAbmessungen()
{
    const double A = MinQuerschnitt.m_dW;
    if (!(A >= 0.0)) return;
    switch (FormVorgabe) {
    case QUERSCHNITT_RUND: DurchmesserVorgabe.m_dW = fnRunden(std::sqrt(4.0 * A / kPi), 1000.0); break;
    case QUERSCHNITT_QUADRAT: DurchmesserVorgabe.m_dW = fnRunden(std::sqrt(A), 1000.0); break;
    case QUERSCHNITT_RECHTECK: {
        const double k = SeitenFaktor(Seitenverhaeltnis);
        if (k == 0.0) return;
        const double a = std::sqrt(A / k);
        DurchmesserVorgabe.m_dW = fnRunden(a, 1000.0);
        WeiteVorgabe.m_dW = fnRunden(k * a, 1000.0);
        break;
    }
    default: break;
    }
}

void CVerbLuftTRGI::NeuBemessen()
{
    if (MethodeTRGI == 1)
        CalcMinQuerschnittTRGI();
    else
        CalcMinQuerschnitt();
}

void CVerbLuftTRGI::SetVorschlag(CWerte* pWert)
{
    CVerbLuft::SetVorschlag(pWert);
    if (pWert == &LaengeAequivalent) {
        LaengeAequivalent.m_nStatus = WS_VORSCHLAG;
        if (MinQuerschnittBerechnen) {
            NeuBemessen();
            CalcAbmessungen();
        }
    }
}

int CVerbLuftTRGI::WertGeaendert(CWerte* pWert)
{
    if (pWert == &LaengeAequivalent) {
        LaengeAequivalent.m_nStatus = WS_EINGABE;
        if (MinQuerschnittBerechnen) {
            NeuBemessen();
            CalcAbmessungen();
        }
        return 1;
    }
    const int n = CVerbLuft::WertGeaendert(pWert);
    if (pWert == &Laenge || pWert == &Weite1 || pWert == &Durchmesser || pWert == &Weite2 || pWert == &Rauhigkeit ||
        pWert == &Zulufttemperatur || pWert == &SummeZeta) {
        CalcQuerschnitt();
        if (MinQuerschnittBerechnen) NeuBemessen();
        CalcLuftvolumenstrom();
        return 1;
    }
    return n;
}

void CVerbLuftTRGI::Serialize(brn::CArchive& ar)
{
    CVerbLuft::Serialize(ar);
    for (CWDouble* w : {&Luftvolumenstrom, &Foerderdruck, &MinQuerschnitt, &DurchmesserVorgabe, &WeiteVorgabe})
        w->Serialize(ar);
    brn::SerializeInt(ar, MinQuerschnittBerechnen);
    brn::SerializeInt(ar, MethodeTRGI);
    brn::SerializeInt(ar, FormVorgabe);
    const int v = ar.GetFileVersion();
    if (ar.IsStoring() || v >= 28) brn::SerializeInt(ar, Seitenverhaeltnis);
    if (ar.IsStoring() || v >= 92) {
        brn::SerializeDouble(ar, VolumenstromBedarf);
        brn::SerializeDouble(ar, Nennleistung);
    }
}
