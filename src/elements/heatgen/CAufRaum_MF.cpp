#include "elements/heatgen/CAufRaum_MF.h"

#include <algorithm>
#include <cmath>

#include "kernel/CMEinheitListe.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

constexpr unsigned short IDC_ART = 1768;
constexpr unsigned short IDC_FOERDERDRUCK = 1124;
constexpr unsigned short IDC_FOERDERDRUCK_EINHEIT = 1125;
constexpr unsigned short IDS_BEREICH_FOERDERDRUCK = 148;

}  // namespace

CAufRaum_MF::CAufRaum_MF()
{
    const auto zahl = [](const char* key, const char* def) { return brn::Atof(brn::AppIni().GetString("AufRaum", key, def)); };
    Art.Init(IDC_ART, 0, 0, WT_HILFE | WT_AUSWAHL, EA_GANZZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    Exponent.Init(0, 0, 0, 0, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    FoerderdruckZuluft.Init(IDC_FOERDERDRUCK, 0, 0, WT_HILFE | WT_VORSCHLAG | WT_EINHEIT, EA_ZAHL,
                            ReadEinheit(IDC_FOERDERDRUCK, "768 # 0x0300"), EH_PA, IDC_FOERDERDRUCK_EINHEIT,
                            WS_VORSCHLAG, IDS_BEREICH_FOERDERDRUCK, zahl("Plmin", "0.0"), zahl("Plmax", "100.0"));
    Art.m_sW = ART_LUEFTUNGSVERBUND;
    Exponent.m_dW = kExponentVerbund;
    FoerderdruckZuluft.m_dW = kDruckVerbund_Pa;
}

CAufRaum_MF& CAufRaum_MF::operator=(const CAufRaum_MF& other)
{
    Copy(other);
    return *this;
}

void CAufRaum_MF::CalcFoerderdruckZuluft()
{
    const double verhaeltnis =
        Massenstrom / fnBezugsMassenstrom(MassenstromRef, "CAufRaum_MF::CalcFoerderdruckZuluft");
    FoerderdruckAktuell = fnEndlich(FoerderdruckZuluft.m_dW * std::pow(verhaeltnis, Exponent.m_dW),
                                    "CAufRaum_MF::CalcFoerderdruckZuluft");
}

double CAufRaum_MF::GetVorschlag() const
{
    return Art.m_sW == ART_LUEFTUNGSVERBUND ? kDruckVerbund_Pa : kDruckHeizraum_Pa;
}

double CAufRaum_MF::ExponentDerArt(int nArt)
{
    // A manual draught scales as a ventilation network does; a boiler room and an air line with
    // the square of the flow.
    return nArt == ART_LUEFTUNGSVERBUND || nArt == ART_MANUELL ? kExponentVerbund : kExponentHeizraum;
}

void CAufRaum_MF::SetArt(int nArt)
{
    Art.m_sW = nArt;
    Exponent.m_dW = ExponentDerArt(nArt);
    // A manual draught is the planner's to give: the field holds no proposal, as on the page of
    // single occupancy.
    if (nArt == ART_MANUELL) {
        FoerderdruckZuluft.m_nStatus = WS_EINGABE;
    } else if (FoerderdruckZuluft.m_nStatus != WS_EINGABE) {
        FoerderdruckZuluft.m_dW = GetVorschlag();
        FoerderdruckZuluft.m_nStatus = WS_VORSCHLAG;
    }
}

void CAufRaum_MF::SetVorschlag(CWerte* pWert)
{
    if (pWert != &FoerderdruckZuluft) return;
    FoerderdruckZuluft.m_dW = GetVorschlag();
    FoerderdruckZuluft.m_nStatus = WS_VORSCHLAG;
}

void CAufRaum_MF::EinheitGeaendert(CWerte* pWert)
{
    if (pWert == &FoerderdruckZuluft) WriteEinheit(IDC_FOERDERDRUCK, FoerderdruckZuluft.m_nEinheit);
}

int CAufRaum_MF::WertGeaendert(CWerte* pWert)
{
    if (pWert != &FoerderdruckZuluft) return 0;
    // A value equal to the proposal stays a proposal; any other is the user's.
    FoerderdruckZuluft.m_nStatus = FoerderdruckZuluft.m_dW == GetVorschlag() ? WS_VORSCHLAG : WS_EINGABE;
    return 1;
}

int CAufRaum_MF::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    int fehler = 0;
    const std::string meldung = FoerderdruckZuluft.CheckWert(pFehlerIds, &fehler);
    if (pstrFehler) *pstrFehler = meldung;
    return fehler;
}

void CAufRaum_MF::Copy(const CAufRaum_MF& o)
{
    if (this == &o) return;
    m_nStatus = o.m_nStatus;
    Art.Copy(o.Art);
    Exponent.Copy(o.Exponent);
    FoerderdruckZuluft.Copy(o.FoerderdruckZuluft);
    Belegung = o.Belegung;
    Position = o.Position;
    RaumNr = o.RaumNr;
    GemeinsamerRaum = o.GemeinsamerRaum;
}

bool CAufRaum_MF::IsEqual(const CAufRaum_MF& o) const
{
    return Exponent.m_dW == o.Exponent.m_dW && FoerderdruckZuluft.m_dW == o.FoerderdruckZuluft.m_dW &&
           Art.m_sW == o.Art.m_sW && Belegung == o.Belegung && Position == o.Position && RaumNr == o.RaumNr &&
           GemeinsamerRaum == o.GemeinsamerRaum;
}

bool CAufRaum_MF::GleicheEingabe(const CAufRaum_MF& o) const
{
    return Art.m_sW == o.Art.m_sW && Exponent.m_dW == o.Exponent.m_dW && FoerderdruckZuluft.m_dW == o.FoerderdruckZuluft.m_dW;
}

bool CAufRaum_MF::TakeMaskenWerte(std::vector<std::unique_ptr<CAufRaum_MF>>& liste,
                                  const std::vector<std::unique_ptr<CAufRaum_MF>>& kopien, CMaskenItem& item)
{
    bool bGeaendert = false;
    bool bFehler = false;
    const std::size_t n = std::min(liste.size(), kopien.size());
    for (std::size_t i = 0; i < n; ++i) {
        CAufRaum_MF& raum = *liste[i];
        if (raum.IsNotEqual(*kopien[i])) bGeaendert = true;
        raum.Copy(*kopien[i]);
        raum.m_nStatus = raum.CheckWerte(nullptr, nullptr) != 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
        if (raum.m_nStatus == STATUS_FEHLERHAFT) bFehler = true;
    }
    item.nBild = bFehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return bGeaendert;
}

void CAufRaum_MF::Serialize(brn::CArchive& ar)
{
    Art.Serialize(ar);
    Exponent.Serialize(ar);
    FoerderdruckZuluft.Serialize(ar);
    brn::SerializeInt(ar, m_nStatus);
    brn::SerializeInt(ar, Belegung);
    brn::SerializeInt(ar, Position);
    brn::SerializeInt(ar, GemeinsamerRaum);
}

void SetAnzahlAufRaumMF(std::vector<std::unique_ptr<CAufRaum_MF>>& liste, int nAnzahl, int bBehalten, int nPosition)
{
    const std::size_t soll = static_cast<std::size_t>(std::max(nAnzahl, 0));
    if (liste.empty() || soll > liste.size()) {
        while (liste.size() < soll) liste.push_back(std::make_unique<CAufRaum_MF>());
        return;
    }
    if (soll == liste.size() || bBehalten) return;
    // The surplus goes from the given position on; a position past the end takes the last records.
    const std::size_t ueberzahl = liste.size() - soll;
    std::size_t ab = nPosition < 0 ? soll : static_cast<std::size_t>(nPosition);
    ab = std::min(ab, soll);
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(ab),
                liste.begin() + static_cast<std::ptrdiff_t>(ab + ueberzahl));
}
