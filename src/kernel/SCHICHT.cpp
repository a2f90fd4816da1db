#include "kernel/SCHICHT.h"

#include <cstdint>

#include "kernel/CMEinheitListe.h"
#include "platform/Archive.h"

namespace {

void KopiereWert(CWDouble& ziel, const CWDouble& quelle)
{
    ziel.m_dW = quelle.m_dW;
    ziel.m_nStatus = quelle.m_nStatus;
}

using brn::SerializeInt;

}  // namespace

SCHICHT::SCHICHT()
{
    m_cwstrName.Init(0, 0, 0, 0, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdDicke.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_M, EH_M, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdLambda.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_W_MK, EH_W_MK, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdWdw.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, EH_M2K_W, EH_M2K_W, 0, WS_EINGABE, 0, 0.0, 0.0);
}

SCHICHT::SCHICHT(const SCHICHT& other) : SCHICHT()
{
    *this = other;
}

SCHICHT& SCHICHT::operator=(const SCHICHT& other)
{
    if (this == &other) return *this;
    m_cwstrName.m_cs = other.m_cwstrName.m_cs;
    KopiereWert(m_cwdDicke, other.m_cwdDicke);
    KopiereWert(m_cwdLambda, other.m_cwdLambda);
    KopiereWert(m_cwdWdw, other.m_cwdWdw);
    m_bTabelle = other.m_bTabelle;
    m_bLuft = other.m_bLuft;
    m_bTemperatur = other.m_bTemperatur;
    m_bWlzGegeben = other.m_bWlzGegeben;
    m_nSysNr = other.m_nSysNr;
    m_bAktiv = other.m_bAktiv;
    m_bGesamtBauart = other.m_bGesamtBauart;
    for (int i = 0; i < ANZ_TABELLE; ++i) m_aTabelle[i] = other.m_aTabelle[i];
    return *this;
}

void SCHICHT::LeereTabelle()
{
    for (MatKennwertZeile& e : m_aTabelle) e = MatKennwertZeile();
}

void SCHICHT::Serialize(brn::CArchive& ar)
{
    const int v = ar.GetFileVersion();
    const bool laden = ar.IsLoading();
    m_cwstrName.Serialize(ar);
    m_cwdDicke.Serialize(ar);
    m_cwdLambda.Serialize(ar);
    m_cwdWdw.Serialize(ar);
    SerializeInt(ar, m_bTabelle);
    SerializeInt(ar, m_bLuft);
    SerializeInt(ar, m_bTemperatur);
    SerializeInt(ar, m_bWlzGegeben);
    if (!laden || v >= 57)
        SerializeInt(ar, m_bAktiv);
    else
        m_bAktiv = m_cwdDicke.m_dW > 0.0 ? 1 : 0;
    if (!laden || v >= 60) SerializeInt(ar, m_nSysNr);
    if (!laden || v >= 74) SerializeInt(ar, m_bGesamtBauart);
    for (MatKennwertZeile& e : m_aTabelle) {
        if (laden) {
            ar >> e.dSDicke >> e.dWdw >> e.dWlz >> e.dTemp;
        } else {
            ar << e.dSDicke << e.dWdw << e.dWlz << e.dTemp;
        }
    }
}
