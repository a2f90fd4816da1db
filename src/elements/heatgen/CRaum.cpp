#include "elements/heatgen/CRaum.h"

#include "kernel/CMEinheitListe.h"
#include "platform/Archive.h"

namespace {

constexpr unsigned short IDS_BEREICH_LAENGE = 10559;
constexpr unsigned short IDS_BEREICH_BREITE = 10560;
constexpr unsigned short IDS_BEREICH_HOEHE = 10561;
constexpr unsigned short IDS_BEREICH_GRUNDFLAECHE = 10562;
constexpr unsigned short IDS_BEREICH_VOLUMEN = 10500;

}  // namespace

CRaum::CRaum()
{
    const auto init = [](CWDouble& w, unsigned short id, unsigned short einheit, unsigned short bereich, double dMin,
                         double dMax) {
        w.Init(id, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, einheit, einheit, 0, WS_EINGABE, bereich, dMin, dMax);
    };
    init(Laenge, 1218, EH_M, IDS_BEREICH_LAENGE, 0.1, 50.0);
    init(Breite, 1219, EH_M, IDS_BEREICH_BREITE, 0.1, 50.0);
    init(Grundflaeche, 1220, EH_M2, IDS_BEREICH_GRUNDFLAECHE, 0.01, 2500.0);
    init(Hoehe, 1222, EH_M, IDS_BEREICH_HOEHE, 0.1, 10.0);
    init(Volumen, 1221, kEinheitM3, IDS_BEREICH_VOLUMEN, 0.001, 25000.0);
}

CRaum& CRaum::operator=(const CRaum& other)
{
    Copy(other);
    return *this;
}

void CRaum::Copy(const CRaum& o)
{
    if (this == &o) return;
    Laenge.Copy(o.Laenge);
    Breite.Copy(o.Breite);
    Grundflaeche.Copy(o.Grundflaeche);
    Hoehe.Copy(o.Hoehe);
    Volumen.Copy(o.Volumen);
    FlaecheDirekt = o.FlaecheDirekt;
}

int CRaum::WertGeaendert(CWerte*)
{
    if (FlaecheDirekt == 1) {
        Laenge.m_dW = 0.0;
        Breite.m_dW = 0.0;
    } else {
        Grundflaeche.m_dW = Laenge.m_dW * Breite.m_dW;
    }
    Volumen.m_dW = Hoehe.m_dW * Grundflaeche.m_dW;
    return 1;
}

int CRaum::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    int fehler = 0;
    std::string meldung;
    if (FlaecheDirekt == 0) {
        meldung += Laenge.CheckWert(pFehlerIds, &fehler);
        meldung += Breite.CheckWert(pFehlerIds, &fehler);
    }
    meldung += Hoehe.CheckWert(pFehlerIds, &fehler);
    meldung += Volumen.CheckWert(pFehlerIds, &fehler);
    m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    if (pstrFehler) *pstrFehler = meldung;
    return fehler;
}

void CRaum::Serialize(brn::CArchive& ar)
{
    for (CWDouble* w : {&Laenge, &Breite, &Grundflaeche, &Hoehe, &Volumen}) w->Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(FlaecheDirekt);
    } else {
        std::int32_t n;
        ar >> n;
        FlaecheDirekt = n;
    }
}
