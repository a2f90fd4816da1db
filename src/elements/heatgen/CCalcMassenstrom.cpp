#include "elements/heatgen/CCalcMassenstrom.h"

#include "kernel/CMEinheitListe.h"
#include "kernel/EingabeFehler.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr double kT0_K = 273.15;                 // 0 °C in K
constexpr double kS_h = 3600.0;                  // seconds per hour
constexpr double kUeberdruck_bar = 1.0;          // table pressures are absolute; the page shows overpressure
constexpr double kLuftProHeizwert = 2.6 * 3600.0 / 10000.0;  // stoichiometric air per heating value, m³/kg per kWh/kg
constexpr double kLuftueberschussStart = 1.2;

constexpr unsigned short IDS_HEIZWERT_NULL = 19652;  // "Der Heizwert (Hu) muss größer als 0 sein ..."

// Control, range text and range of the eight inputs.
struct Eingabe {
    unsigned short id;
    unsigned short einheit;
    unsigned short bereich;
    double min, max;
};

}  // namespace

const std::array<CCalcMassenstrom::DampfZeile, CCalcMassenstrom::kZeilen>& CCalcMassenstrom::DampfTafel()
{
    static const std::array<DampfZeile, kZeilen> tafel = {{
        {60, 0.1992, 1.0171, 7.679, 0.1302, 251.09, 2609.7, 2358.6},
        {65, 0.2501, 1.0199, 6.202, 0.1612, 272.02, 2618.4, 2346.3},
        {70, 0.3116, 1.0228, 5.046, 0.1982, 292.97, 2626.9, 2334.0},
        {75, 0.3855, 1.0259, 4.134, 0.2419, 313.94, 2635.4, 2321.5},
        {80, 0.4736, 1.0292, 3.409, 0.2933, 334.92, 2643.8, 2308.8},
        {85, 0.578, 1.0326, 2.829, 0.3535, 355.92, 2652.0, 2296.5},
        {90, 0.7011, 1.0361, 2.361, 0.4235, 376.94, 2660.1, 2283.2},
        {95, 0.8453, 1.0399, 1.982, 0.5045, 397.99, 2668.1, 2270.2},
        {100, 1.0133, 1.0437, 1.673, 0.5977, 419.06, 2676.0, 2256.9},
        {110, 1.4327, 1.0519, 1.21, 0.8265, 461.32, 2691.3, 2230.0},
        {120, 1.9854, 1.0606, 0.8915, 1.122, 503.72, 2706.0, 2202.2},
        {130, 2.7013, 1.07, 0.6681, 1.497, 546.31, 2719.9, 2173.6},
        {140, 3.614, 1.0801, 0.5085, 1.967, 589.1, 2733.1, 2144.0},
        {150, 4.76, 1.0908, 0.3924, 2.548, 632.15, 2745.4, 2113.2},
        {160, 6.181, 1.1022, 0.3068, 3.26, 675.47, 2756.7, 2081.3},
        {170, 7.92, 1.1145, 0.2426, 4.123, 719.12, 2767.1, 2047.9},
        {180, 10.027, 1.1275, 0.1938, 5.16, 763.12, 2776.3, 2013.1},
        {190, 12.551, 1.1415, 0.1563, 6.397, 807.52, 2784.3, 1976.7},
        {200, 15.549, 1.1565, 0.1272, 7.864, 852.37, 2790.9, 1938.6},
        {210, 19.077, 1.1726, 0.1042, 9.593, 897.74, 2796.2, 1898.5},
        {220, 23.198, 1.19, 0.086, 11.62, 943.67, 2799.9, 1856.2},
        {230, 27.976, 1.2087, 0.0715, 14.0, 990.26, 2802.0, 1811.7},
        {240, 33.478, 1.2291, 0.0597, 16.76, 1037.2, 2802.2, 1764.6},
        {250, 39.776, 1.2513, 0.05, 19.99, 1085.8, 2800.4, 1714.6},
        {260, 46.943, 1.2756, 0.0421, 23.73, 1134.9, 2796.4, 1661.5},
        {270, 55.058, 1.3025, 0.0356, 28.1, 1185.2, 2789.9, 1604.6},
        {280, 64.202, 1.3324, 0.0301, 33.19, 1236.8, 2780.4, 1543.6},
        {290, 74.461, 1.3659, 0.0255, 39.16, 1290.0, 2767.6, 1477.6},
        {300, 85.927, 1.4041, 0.02165, 46.19, 1345.0, 2751.0, 1406.0},
        {310, 98.7, 1.448, 0.0183, 54.54, 1402.4, 2730.0, 1327.6},
    }};
    return tafel;
}

CCalcMassenstrom::CCalcMassenstrom()
{
    InitWerte();
}

CCalcMassenstrom::CCalcMassenstrom(const CCalcMassenstrom& other) : CISCBase(other)
{
    InitWerte();
    Copy(other);
}

CCalcMassenstrom& CCalcMassenstrom::operator=(const CCalcMassenstrom& other)
{
    if (this != &other) Copy(other);
    return *this;
}

void CCalcMassenstrom::InitWerte()
{
    const Eingabe eingaben[] = {
        {1749, EH_KG_H, 10895, 1.0, 25000.0},  {1219, EH_PROZENT, 10896, 50.0, 100.0},
        {1220, EH_GRAD_C, 10897, 20.0, 999.0}, {1221, EH_GRAD_C, 10898, 60.0, 310.0},
        {1222, EH_GRAD_C, 10899, 60.0, 310.0}, {1224, 0, 10900, 1.0, 100.0},
        {1225, 0, 10901, 1.0, 2.0},            {1231, 0, 10902, 1.0, 100.0},
    };
    CWDouble* eingabeWerte[] = {&Dampfmenge,   &Wirkungsgrad, &Abgastemperatur,  &Dampftemperatur,
                                &Speisewassertemperatur, &Luftmenge, &Luftueberschuss, &Heizwert};
    for (std::size_t i = 0; i < std::size(eingaben); ++i) {
        const Eingabe& e = eingaben[i];
        eingabeWerte[i]->Init(e.id, 0, 0, WT_HILFE, EA_ZAHL_POSITIV, e.einheit, e.einheit, 0, WS_EINGABE, e.bereich,
                              e.min, e.max);
    }
    struct Ergebnis {
        CWDouble* wert;
        unsigned short id;
        unsigned short einheit;
    };
    const Ergebnis ergebnisse[] = {
        {&Nennwaermeleistung, 1232, EH_KW},     {&Brennstoffmenge, 1226, EH_KG_H},
        {&DampfDruck, 1227, 0},                 {&SpeisewasserDruck, 1228, 0},
        {&DampfWaermeinhalt, 1229, 0},          {&SpeisewasserWaermeinhalt, 1230, 0},
        {&Normvolumenstrom, 1234, EH_M3_H},     {&Betriebsvolumenstrom, 1233, EH_M3_H},
        {&Feuerungswaermeleistung, 1223, EH_KW}, {&SpeisewasserVolumen, 1235, 0},
        {&DampfVolumen, 1236, 0},               {&DampfDichte, 1237, EH_KG_M3},
        {&Verdampfungswaerme, 1238, 0},
    };
    for (const Ergebnis& e : ergebnisse)
        e.wert->Init(e.id, 0, 0, WT_HILFE, EA_ZAHL, e.einheit, e.einheit, 0, WS_EINGABE, 0, 0.0, 0.0);
    Luftueberschuss.m_dW = kLuftueberschussStart;
}

std::vector<CWDouble*> CCalcMassenstrom::Werte()
{
    return {&Dampfmenge,         &Wirkungsgrad,         &Abgastemperatur,
            &Dampftemperatur,    &Speisewassertemperatur, &Luftmenge,
            &Luftueberschuss,    &Heizwert,             &Nennwaermeleistung,
            &Brennstoffmenge,    &DampfDruck,           &SpeisewasserDruck,
            &DampfWaermeinhalt,  &SpeisewasserWaermeinhalt, &Normvolumenstrom,
            &Betriebsvolumenstrom, &Feuerungswaermeleistung, &SpeisewasserVolumen,
            &DampfVolumen,       &DampfDichte,          &Verdampfungswaerme};
}

std::vector<const CWDouble*> CCalcMassenstrom::Werte() const
{
    auto* self = const_cast<CCalcMassenstrom*>(this);
    const std::vector<CWDouble*> w = self->Werte();
    return {w.begin(), w.end()};
}

void CCalcMassenstrom::Copy(const CCalcMassenstrom& o)
{
    const std::vector<CWDouble*> ziel = Werte();
    const std::vector<const CWDouble*> quelle = o.Werte();
    for (std::size_t i = 0; i < ziel.size(); ++i) *ziel[i] = *quelle[i];
    BrennstoffIndex = o.BrennstoffIndex;
    m_nStatus = o.m_nStatus;
    m_strFehler = o.m_strFehler;
}

bool CCalcMassenstrom::operator==(const CCalcMassenstrom& o) const
{
    constexpr std::size_t kVerglichen = 14;  // values 1 to 14
    const std::vector<const CWDouble*> a = Werte();
    const std::vector<const CWDouble*> b = o.Werte();
    for (std::size_t i = 0; i < kVerglichen; ++i)
        if (a[i]->m_dW != b[i]->m_dW) return false;
    return true;
}

void CCalcMassenstrom::Serialize(brn::CArchive& ar)
{
    // Values 1 to 14, the fuel row, values 15 to 21; no version of its own.
    constexpr std::size_t kVorDemBrennstoff = 14;
    const std::vector<CWDouble*> werte = Werte();
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i == kVorDemBrennstoff) brn::SerializeInt(ar, BrennstoffIndex);
        werte[i]->Serialize(ar);
    }
}

bool CCalcMassenstrom::Interpoliere(double dT, DampfZeile& zeile)
{
    // a: last row at or below T, c: first row above it.
    const auto& tafel = DampfTafel();
    int a = -1, c = -1;
    for (int i = 0; i < kZeilen; ++i) {
        if (dT < tafel[static_cast<std::size_t>(i)][T]) {
            c = i;
            break;
        }
        a = i;
    }
    if (a < 0 || c < 0) return false;
    const DampfZeile& ra = tafel[static_cast<std::size_t>(a)];
    const DampfZeile& rc = tafel[static_cast<std::size_t>(c)];
    for (int s = 0; s < ANZ_SPALTEN; ++s)
        zeile[s] = (rc[s] - ra[s]) / (rc[T] - ra[T]) * (dT - ra[T]) + ra[s];
    return true;
}

bool CCalcMassenstrom::DampfTafelDampf()
{
    DampfZeile z{};
    if (!Interpoliere(Dampftemperatur.m_dW, z)) return false;
    DampfWaermeinhalt.m_dW = z[H2];
    DampfDruck.m_dW = z[P] - kUeberdruck_bar;
    DampfVolumen.m_dW = z[V2];
    DampfDichte.m_dW = z[RHO2];
    Verdampfungswaerme.m_dW = z[R];
    return true;
}

bool CCalcMassenstrom::DampfTafelSpeisewasser()
{
    DampfZeile z{};
    if (!Interpoliere(Speisewassertemperatur.m_dW, z)) return false;
    SpeisewasserWaermeinhalt.m_dW = z[H1];
    SpeisewasserDruck.m_dW = z[P] - kUeberdruck_bar;
    SpeisewasserVolumen.m_dW = z[V1];
    return true;
}

int CCalcMassenstrom::WertGeaendert(CWerte*)
{
    DampfTafelDampf();
    DampfTafelSpeisewasser();

    int nErgebnis = 1;
    const double eta = Wirkungsgrad.m_dW;
    const double hu = Heizwert.m_dW;
    if (eta > 0.0) {
        if (hu > 0.0) {
            // B = (h'' − h') · D · 100 / (Hu · 3600) / η
            const double b = (DampfWaermeinhalt.m_dW - SpeisewasserWaermeinhalt.m_dW) * Dampfmenge.m_dW * 100.0 /
                             (hu * kS_h) / eta;
            Brennstoffmenge.m_dW = b;
            Nennwaermeleistung.m_dW = b * hu * eta / 100.0;
            Feuerungswaermeleistung.m_dW = Nennwaermeleistung.m_dW / eta * 100.0;
            m_strFehler.clear();
        } else {
            // Without a heating value the fuel quantity is undefined: the results keep their values.
            const bool bNeu = m_strFehler.empty();
            m_strFehler = brn::LoadString(IDS_HEIZWERT_NULL);
            if (bNeu) brn::Messages().Show(m_strFehler, brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
            nErgebnis = 0;
        }
    }

    if (Luftmenge.m_dW == 0.0) Luftmenge.m_dW = hu * kLuftProHeizwert;
    Normvolumenstrom.m_dW = Luftueberschuss.m_dW * Luftmenge.m_dW * Brennstoffmenge.m_dW;
    Betriebsvolumenstrom.m_dW = (Abgastemperatur.m_dW + kT0_K) * Normvolumenstrom.m_dW / kT0_K;

    for (CWDouble* w : {&Brennstoffmenge, &Nennwaermeleistung, &Feuerungswaermeleistung, &Normvolumenstrom,
                        &Betriebsvolumenstrom, &DampfWaermeinhalt, &SpeisewasserWaermeinhalt})
        w->m_dW = fnRunden(w->m_dW, 10.0);
    for (CWDouble* w : {&SpeisewasserVolumen, &DampfVolumen, &DampfDichte}) w->m_dW = fnRunden(w->m_dW, 10000.0);
    Verdampfungswaerme.m_dW = fnRunden(Verdampfungswaerme.m_dW, 10.0);
    Luftmenge.m_dW = fnRunden(Luftmenge.m_dW, 100.0);
    return nErgebnis;
}

int CCalcMassenstrom::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    if (pstrFehler) pstrFehler->clear();
    const int fehler = Heizwert.m_dW > 0.0 ? 0 : 1;
    if (fehler) {
        MeldeEingabeFehler(Heizwert.m_nID, brn::LoadString(IDS_HEIZWERT_NULL));
        if (pstrFehler) *pstrFehler = brn::LoadString(IDS_HEIZWERT_NULL) + "\r\n";
        if (pFehlerIds) pFehlerIds->push_back(Heizwert.m_nID);
    }
    m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return fehler;
}
