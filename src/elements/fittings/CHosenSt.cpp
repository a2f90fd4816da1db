#include "elements/fittings/CHosenSt.h"

#include <cmath>

#include "document/CAufBauE.h"
#include "elements/fittings/GeraeteHilfen.h"
#include "kernel/CZeta.h"
#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/StringTable.h"

namespace {

using brn::kPi;
constexpr double kHalbeFlaeche = 0.5;  // each leg takes half of the area before and of the flow

constexpr int IDS_M = 10013;
constexpr int IDS_TW = 10014;
constexpr int IDS_TWB = 10015;
constexpr int IDS_PWO = 10016;
constexpr int IDS_PW = 10017;
constexpr int IDS_DHW = 10018;
constexpr int IDS_PR = 10019;

// The program-wide row counter of the listing.
int g_nListenZeile = -1;

}  // namespace

void CHosenErgebnis::Serialize(brn::CArchive& ar)
{
    for (double* d : {&dMassenstrom, &dTw, &dTwb, &dPw, &dDichte, &dGeschw, &dPr}) brn::SerializeDouble(ar, *d);
}

CHosenSt::CHosenSt() { zustand.csName = "CHosenSt"; }

CHosenSt::CHosenSt(const CHosenSt& other) : CModul()
{
    CopyModul(other);
    SetDokument(other.GetDokument());
    Copy(other);
    zustand.csName = "CHosenSt";
}

CHosenSt& CHosenSt::operator=(const CHosenSt& other)
{
    if (this != &other) Copy(other);
    return *this;
}

CHosenSt::~CHosenSt() = default;

void CHosenSt::Copy(const CHosenSt& src)
{
    if (this == &src) return;
    cwdFlaecheVor = src.cwdFlaecheVor;
    cwdFlaeche = src.cwdFlaeche;
    cwdDurchmesser = src.cwdDurchmesser;
    cwdZetaUebergang = src.cwdZetaUebergang;
    pAufbau = src.pAufbau;
    nLetzterFall = src.nLetzterFall;
    aErgebnisse.clear();
    for (const auto& e : src.aErgebnisse)
        aErgebnisse.push_back(e ? std::make_unique<CHosenErgebnis>(*e) : std::make_unique<CHosenErgebnis>());
}

AbgasZustand* CHosenSt::Berechnung(CRechenLauf&, const AbgasZustand* pIn, int, int nFall, const AbgasZustand*, int)
{
    if (!pIn) return nullptr;
    const AbgasZustand& S = *pIn;

    if (nFall < 0) {
        aErgebnisse.clear();
        nLetzterFall = 0;
        aErgebnisse.push_back(std::make_unique<CHosenErgebnis>());
    } else if (nFall > nLetzterFall) {
        nLetzterFall = nFall;
    }
    // A case index that skips cases still gets its slot.
    while (aErgebnisse.size() <= static_cast<std::size_t>(nLetzterFall))
        aErgebnisse.push_back(std::make_unique<CHosenErgebnis>());
    CHosenErgebnis& R = *aErgebnisse[static_cast<std::size_t>(nLetzterFall)];

    R.dMassenstrom = kHalbeFlaeche * S.dM;
    R.dTw = S.OB.dTe;
    R.dTwb = S.MB.dTe;
    R.dPw = S.dPze;

    cwdFlaecheVor.m_dW = S.dAn_1;
    cwdDurchmesser.m_dW =
        fnRunden(fnEndlich(std::sqrt(cwdFlaeche.m_dW * 4.0 / kPi), "Hosenstück Durchmesser"), 1000.0);

    // At half the area before or less the legs take the flow without a transition loss.
    if (cwdFlaeche.m_dW > kHalbeFlaeche * cwdFlaecheVor.m_dW) {
        if (!pAufbau) fnRechenFehler("Hosenstück ohne Aufbau", 0.0);
        const CGrunddaten& gd = pAufbau->Grunddaten;
        R.dDichte = en13384::Dichte(gd.m_dLuftdruckAktuell, S.OB.dR, R.dTw);
        R.dGeschw = en13384::Geschwindigkeit(S.dM, cwdFlaecheVor.m_dW, R.dDichte);
        CZeta liste;
        cwdZetaUebergang.m_dW = liste.CalcZetaUebergangScharf(kHalbeFlaeche * cwdFlaecheVor.m_dW, cwdFlaeche.m_dW);
        R.dPr = gd.m_cwdSE.m_dW * cwdZetaUebergang.m_dW * en13384::Staudruck(R.dDichte, R.dGeschw);
        R.dPw = R.dPw + R.dPr;
    }

    zustand = S;
    zustand.csName = "CHosenSt";
    zustand.dM = R.dMassenstrom;
    zustand.dAn_1 = cwdFlaeche.m_dW;
    zustand.dPze = R.dPw;
    zustand.dDurchmesser = cwdDurchmesser.m_dW;
    zustand.dFoerderDruck_notwendig = 0.0;
    // The record keeps the draught of the heat generator alone; the state keeps the whole.
    R.dPw -= zustand.dFoerderDruck_notwendig_Zuluft;
    return &zustand;
}

void CHosenSt::DeleteLetzterFall()
{
    if (nLetzterFall < 0 || static_cast<std::size_t>(nLetzterFall) >= aErgebnisse.size()) return;
    aErgebnisse.erase(aErgebnisse.begin() + nLetzterFall);
    --nLetzterFall;
}

void CHosenSt::DeleteFall(int nFall)
{
    if (nFall < 0 || nFall > nLetzterFall || static_cast<std::size_t>(nLetzterFall) >= aErgebnisse.size()) return;
    aErgebnisse[static_cast<std::size_t>(nFall)] = std::move(aErgebnisse[static_cast<std::size_t>(nLetzterFall)]);
    aErgebnisse.erase(aErgebnisse.begin() + nLetzterFall);
    --nLetzterFall;
}

bool CHosenSt::GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert,
                            std::string& strEinheit, int nFall, int nFlag)
{
    if (nFlag) return false;
    if (nFall < 0 || static_cast<std::size_t>(nFall) >= aErgebnisse.size() || !aErgebnisse[nFall]) return false;
    const CHosenErgebnis& R = *aErgebnisse[static_cast<std::size_t>(nFall)];
    if (pnKontext && *pnKontext == 0) {
        *pnKontext = 1;
        g_nListenZeile = -1;
    }
    ++g_nListenZeile;
    strBezeichnung.clear();
    strWert.clear();
    strEinheit.clear();

    const auto zeile = [&](int text, double wert, const char* einheit) {
        strBezeichnung = brn::LoadString(text);
        strWert = fnListenZahl(wert);
        strEinheit = einheit;
        return true;
    };
    switch (g_nListenZeile) {
    case 0: return true;
    case 1: return zeile(IDS_M, R.dMassenstrom * 1000.0, "g/s");
    case 2: return zeile(IDS_TW, R.dTw, "°C");
    case 3: return zeile(IDS_TWB, R.dTwb, "°C");
    case 4:
        if (pAufbau && pAufbau->Ueberdruck.m_sW != 0) return zeile(IDS_PWO, -R.dPw, "Pa");
        return zeile(IDS_PW, R.dPw, "Pa");
    case 5: return zeile(IDS_DHW, cwdDurchmesser.m_dW, "m");
    case 6: return zeile(IDS_PR, R.dPr, "Pa");
    default: return false;
    }
}

void CHosenSt::Serialize(brn::CArchive& ar)
{
    const bool laden = ar.IsLoading();
    if (laden) aErgebnisse.clear();
    for (CWDouble* w : {&cwdFlaecheVor, &cwdFlaeche, &cwdDurchmesser, &cwdZetaUebergang}) w->Serialize(ar);
    int nLetzter = nLetzterFall;
    brn::SerializeInt(ar, nLetzter);
    if (laden) PruefeFallIndex(nLetzter);
    for (int i = 0; i <= nLetzter; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        if (laden) {
            aErgebnisse.push_back(std::make_unique<CHosenErgebnis>());
            aErgebnisse.back()->Serialize(ar);
        } else {
            CHosenErgebnis leer;
            (n < aErgebnisse.size() && aErgebnisse[n] ? *aErgebnisse[n] : leer).Serialize(ar);
        }
    }
    if (laden) nLetzterFall = nLetzter;
}
