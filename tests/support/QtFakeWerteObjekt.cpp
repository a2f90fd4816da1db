/*
 * Gives the dialogs under test a model object whose behaviour a test can steer and read back. Each
 * overridden method here first writes its name to m_log, with the control id where it has one, so
 * the order of the calls can be compared. The answers come from public fields that a test sets
 * beforehand, while CheckWerte runs the kernel's own list check over the three lengths and keeps
 * the outcome in m_nStatus.
 */
#include "support/QtFakeWerteObjekt.h"

#include "kernel/CMEinheitListe.h"

namespace brn::test {
namespace {
constexpr unsigned short IDS_BEREICH_HV = 60;  // "wirksame Höhe: %.1f <= Hv <= %.1f"
constexpr unsigned short IDS_BEREICH_LV = 59;  // "gestreckte Länge: ..."
constexpr unsigned short IDS_BEREICH = 71;     // "Bereich: ..."
}  // namespace

CFakeWerteObjekt::CFakeWerteObjekt()
{
    m_cwdH.Init(ID_H, 0, 0, WT_VORSCHLAG | WT_VOREINSTELLUNG | WT_EINHEIT, EA_ZAHL_POSITIV, EH_M, EH_M, ID_H_EINHEIT,
                WS_EINGABE, IDS_BEREICH_HV, 0.0, 100.0);
    m_cwdL.Init(ID_L, 0, 0, WT_VORSCHLAG | WT_EINHEIT, EA_ZAHL_POSITIV, EH_M, EH_M, ID_L_EINHEIT, WS_EINGABE,
                IDS_BEREICH_LV, 0.0, 200.0);
    m_cwdD.Init(ID_D, 0, 0, WT_EINHEIT, EA_ZAHL_POSITIV, EH_M, EH_M, ID_D_EINHEIT, WS_EINGABE, IDS_BEREICH, 0.05, 2.0);
    // All three start inside their ranges, for example 0.2 within 0.05 .. 2.
    m_cwdH.m_dW = 10.0;
    m_cwdL.m_dW = 12.0;
    m_cwdD.m_dW = 0.2;
}

void CFakeWerteObjekt::SetVorschlag(CWerte* pWert)
{
    // A null pointer is logged as id 0.
    m_log.push_back("SetVorschlag " + std::to_string(pWert ? pWert->m_nID : 0));
    // Only L has a proposal: from the start values it goes from 12 to 10, the value of H. For
    // other values the call is just logged.
    if (pWert == &m_cwdL) {
        m_cwdL.m_dW = m_cwdH.m_dW;
        m_cwdL.m_nStatus = WS_VORSCHLAG;
    }
}

void CFakeWerteObjekt::Voreinstellung() { m_log.push_back("Voreinstellung"); }

void CFakeWerteObjekt::EinheitGeaendert(CWerte* pWert)
{
    m_log.push_back("EinheitGeaendert " + std::to_string(pWert ? pWert->m_nID : 0));
}

int CFakeWerteObjekt::WertGeaendert(CWerte* pWert)
{
    m_log.push_back("WertGeaendert " + std::to_string(pWert ? pWert->m_nID : 0));
    return m_nWertGeaendertAntwort;
}

void CFakeWerteObjekt::RefreshWerte()
{
    m_log.push_back("RefreshWerte");
    // Zero counts as a value to set, although it lies below D's minimum of 0.05; only a negative
    // number leaves D alone.
    if (m_dRefreshD >= 0.0) m_cwdD.m_dW = m_dRefreshD;
}

int CFakeWerteObjekt::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    m_log.push_back("CheckWerte");
    if (pstrFehler) pstrFehler->clear();
    const int n = CheckWerteListe({&m_cwdH, &m_cwdL, &m_cwdD}, pstrFehler, pFehlerIds);
    m_nStatus = n > 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return n;
}

std::string CFakeWerteObjekt::GetFehlerText(unsigned short nControlId)
{
    m_log.push_back("GetFehlerText " + std::to_string(nControlId));
    return m_strFehlerText;
}

}  // namespace brn::test
