#pragma once
// The calculation record of one flue section (or heat generator, or heat exchanger) for one case:
// the section quantities of EN 13384-1 on top of the flue-gas properties, and the per-case values
// of the heat generator in multiple occupancy. Elements keep two arrays of these records, one for
// the temperature condition and one for the pressure condition.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kernel/CCalcCode.h"
#include "kernel/CStoff.h"

// Berechnungsflags of a case.
enum Berechnungsflags : int {
    BF_VOLLLAST = 0x01,
    BF_TEILLAST = 0x02,
    BF_NEBENLUFT = 0x08,
    BF_VOLLLAST_WT = 0x20,  // full-load variant of the heat exchanger
    BF_REDUZIERT = 0x40,    // reduced 20 % case
    BF_TL3 = 0x80,          // variant with the third outside temperature
};

class CRechnen : public CStoff {
public:
    // Codes of CalcKondensation; the section catches them and carries on without condensation heat.
    static constexpr int kKondensKeineKonvergenz = 1;  // a step did not settle within its pass limit
    static constexpr int kKondensUngueltig = 2;        // a step gave no finite number
    static constexpr int kMaxKondensDurchlaeufe = 10000;
    static constexpr double kKondensSchritt_m = 0.05;  // longest step of the condensation pass
    static constexpr int kSchichten = 5;

    explicit CRechnen(CGrunddaten* pGrunddaten = nullptr);
    CRechnen(const CRechnen& other);
    CRechnen& operator=(const CRechnen& other);
    ~CRechnen() override = default;

    void Serialize(brn::CArchive& ar) override;

    // rWand is the wall's thermal resistance 1/Λ, SH the correction factor for missing steady state.
    void CalcWaermedurchgang(double rWand, double alphaA, double dh, double dha, double SH);
    void CalcWaermedurchgangB(double rWand, double alphaA, double dh, double dha, double SH, double rWand2);
    void CalcAbkuehlzahl(double U, double L, double m);
    void CalcMittlereTemp(double Tu, double Te);
    void CalcAustrittsTemp(double Tu, double Te);
    void CalcWandTemp(double U, double m, double L, double Tu, double Tu2, double Te);
    // bFrost: measure the length to an inner wall temperature of 0 °C instead of the dew point.
    void CalcKondensLaenge(double U, double Tu, double Tu2, double m, double L, bool bFrost);
    void CalcReibungsdruck(double L, double dh, double sumZeta);
    void CalcGeschwDruck(double rho2, double w2);
    void CalcGeschwDruckIntern();
    void CalcAuftrieb(double H, double rhoL, double offset);
    void CalcDruckverlust();
    void CalcWaermestroeme(double m);
    // Stepwise section with condensation; throws CCalcCode (kKondensKeineKonvergenz when a step does
    // not settle, kKondensUngueltig when a step gives no finite number).
    void CalcKondensation(double L, double Tu, double mRun, double m, double Te, double rWand, double alphaA,
                          double dh, double dha, double U, double A, double SH);
    // bNebenluft: the asking element's document has a secondary-air device.
    void GetVarianteText(int nFlags, bool bNebenluft);

    CWDouble m_cwdK;               // coefficient of heat transmission, W/(m² K)
    CWDouble m_cwdKb;              // the same with the outer coefficient limited
    CWDouble m_cwdAbkuehlzahl;     // cooling number K
    CWDouble m_cwdTm;              // mean flue-gas temperature, °C
    CWDouble m_cwdTo;              // outlet temperature, °C
    CWDouble m_cwdTe;              // inlet temperature, °C
    CWDouble m_cwdTiob;            // inner wall temperature at the outlet from the second coefficient, °C
    CWDouble m_cwdPR;              // pressure resistance by friction and form, Pa
    CWDouble m_cwdPE;              // total pressure resistance, Pa
    CWDouble m_cwdPH;              // theoretical draught, Pa
    CWDouble m_cwdPG;              // pressure change by velocity change, Pa
    CWDouble m_cwdP3;
    CWDouble m_cwdP4;
    CWDouble m_cwdP5;
    CWDouble m_cwdP6;
    std::array<CWDouble, kSchichten> m_acwdTSchichtM;  // outer surface of each wall layer, mean position, °C
    std::array<CWDouble, kSchichten> m_acwdTSchichtE;  // the same at the inlet
    std::array<CWDouble, kSchichten> m_acwdTSchichtA;  // the same at the outlet
    CWDouble m_cwdTiwE;            // inner wall temperature at the inlet and the outlet, °C
    CWDouble m_cwdTiwA;
    CWDouble m_cwdToWand;          // outlet and inner wall temperature from CalcWandTemp, °C
    CWDouble m_cwdTiobWand;
    CWDouble m_cwdZusatz3;
    CWDouble m_cwdRsK;             // ring gap
    CWDouble m_cwdRsAbkuehlzahl;
    CWDouble m_cwdRsTm;
    CWDouble m_cwdRsTo;
    CWDouble m_cwdRsTe;
    CWDouble m_cwdRsZusatz1;
    CWDouble m_cwdTawE;            // outer wall temperature at the inlet, °C
    CWDouble m_cwdZusatz4;
    CWDouble m_cwdZusatz5;
    CWDouble m_cwdRsZusatz2;
    CWDouble m_cwdRsZusatz3;
    CWDouble m_cwdRsPH;
    CWDouble m_cwdRsPG;
    CWDouble m_cwdRsZusatz4;
    CWDouble m_cwdRsZusatz5;
    CWDouble m_cwdRsPR;
    CWDouble m_cwdRsPE;
    CWDouble m_cwdZusatz6;
    CWDouble m_cwdZusatz7;
    CWDouble m_cwdZusatz8;
    CWDouble m_cwdZusatz9;
    CWDouble m_cwdZusatz10;
    CWDouble m_cwdZusatz11;
    CWDouble m_cwdQe;              // heat flow m c_p T at the inlet, outlet and mean temperature, W
    CWDouble m_cwdQo;
    CWDouble m_cwdQm;

    double m_dMassenstromStart = 0.0;         // kg/s
    double m_dMassenstrom = 0.0;              // kg/s
    double m_dMassenstromVerbrennLuft = 0.0;  // kg/s
    double m_dCO2 = 0.0;                      // %
    double m_dTempWrz = 0.0;                  // °C
    double m_dWrzZusatz = 0.0;
    double m_dAnschluss = 0.0;
    double m_dCO2Start = 0.0;                 // CO2 content of the c_p formula, %
    double m_dTempWrzStart = 0.0;             // °C
    double m_dWrzZusatz2 = 0.0;
    int m_bWrzAn = 1;
    double m_dDruck1 = 0.0;                   // Pa
    double m_dDruck2 = 0.0;
    double m_dDruck3 = 0.0;
    double m_dAlphaK = 0.0;                   // condensation heat-transfer coefficient, W/(m² K)
    double m_dMassenstromKond = 0.0;          // mass flow left after condensation, kg/s
    int m_nZaehler = 0;
    double m_dCpF0 = 0.0;
    double m_dCpF1 = 0.0;
    double m_dCpF2 = 0.0;
    double m_dCpF3 = 0.0;
    double m_dGross = 1e18;
    int m_bMarke = 0;
    std::string m_csVariante;

private:
    void CopyFrom(const CRechnen& other);
    void Kondensationsschritte(double L, double Tu, double mRun, double m, double Te, double rWand, double alphaA,
                               double dh, double dha, double U, double A, double SH);
};

// ziel becomes a list of copies of quelle's records, each as CRechnen(*quelle[i]) makes it. The
// records ziel already holds lend their storage to the copies: a copy of a document copies its
// records by the thousand, and fresh allocations for each cost more than the copying itself.
void KopiereRechnenListe(std::vector<std::unique_ptr<CRechnen>>& ziel,
                         const std::vector<std::unique_ptr<CRechnen>>& quelle);
