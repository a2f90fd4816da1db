#pragma once
// Properties of the flue gas in one flue section (or heat generator) for one case, and of the
// combustion air in the ring gap of an air-flue system. Every result is kept in a value object so
// that listings show it; the formulas themselves are in En13384.h. Base of the section record CRechnen.
#include "kernel/CWDouble.h"

namespace brn { class CArchive; }
class CGrunddaten;
struct BrennstoffZeile;

class CStoff {
public:
    explicit CStoff(CGrunddaten* pGrunddaten = nullptr);
    // Copies the property values whole, the ring-gap values by value only.
    CStoff(const CStoff& other);
    CStoff& operator=(const CStoff& other);
    virtual ~CStoff() = default;

    virtual void Serialize(brn::CArchive& ar);

    // Flue-gas properties at the temperature t (°C); each stores its result in its member.
    void CalcCp(double t, double sigmaCO2, double f0, double f1, double f2, double f3);
    void CalcEta(double t);
    void CalcLambda(double t);
    // sBrst: row of the fuel cache (the state's sBrst).
    void CalcSigmaH2O(short sBrst, double sigmaCO2);
    // Gas constant for the current condensation state m_nZustand (1 dry, 2 wet).
    void CalcR(short sBrst, double sigmaCO2);
    // Gas constant of a section of length L that becomes wet after its dry length m_cwdLTrocken.
    void CalcRKondens(double L, short sBrst, double sigmaCO2);
    void CalcDichte(double t);
    void CalcDichteLuft(double t);
    double CalcGeschwindigkeit(double m, double A);
    // bKorrektur: the DIN floors of w and Re apply (with m_bDinKorrektur); a stream whose heat
    // generator is off may be asked without them.
    void CalcReynolds(double dh, bool bKorrektur = true);
    void CalcPrandtl();
    // r ≠ 0 stores into m_cwdPsi, r = 0 into m_cwdPsiGlatt.
    void CalcPsi(double dh, double r);
    // ψ for the wall's roughness and for the smooth wall; a smooth wall's ψ is both.
    void CalcPsiRauhGlatt(double dh, double r);
    void CalcNusselt(double dh, double L);
    // bMehrfachbelegung: the asking element's document is calculated as multiple occupancy.
    void CalcAlphaI(double dh, bool bMehrfachbelegung);
    void CalcTaupunkt();
    void CalcTaupunktSaeure(short sBrst);

    // The base data, or the calculation error when the record has none.
    const CGrunddaten& Grunddaten() const;
    // The current outside air pressure and gas constant of air of the base data.
    double Luftdruck() const;
    double GaskonstanteLuft() const;

    CWDouble m_cwdZusatz;
    CWDouble m_cwdCp;          // c_p, J/(kg K)
    CWDouble m_cwdR;           // gas constant, J/(kg K)
    CWDouble m_cwdSigmaH2O;    // water-vapour content, %
    CWDouble m_cwdTp;          // water dew point, °C
    CWDouble m_cwdLTrocken;    // dry length from the inlet, m
    CWDouble m_cwdDeltaTps;    // acid dew-point increment, K
    CWDouble m_cwdLambda;      // W/(m K)
    CWDouble m_cwdEta;         // N s/m²
    CWDouble m_cwdRho;         // mean density, kg/m³
    CWDouble m_cwdW;           // mean velocity, m/s
    CWDouble m_cwdRe;
    CWDouble m_cwdPr;
    CWDouble m_cwdNu;
    CWDouble m_cwdAlphaI;      // W/(m² K)
    CWDouble m_cwdPsi;         // friction coefficient, rough
    CWDouble m_cwdPsiGlatt;    // friction coefficient, smooth
    CWDouble m_cwdPD;          // partial pressure of the water vapour, Pa
    CWDouble m_cwdRhoE;        // density and velocity at the inlet and the outlet
    CWDouble m_cwdWE;
    CWDouble m_cwdRhoA;
    CWDouble m_cwdWA;
    CWDouble m_cwdZusatz2;

    // Ring gap of an air-flue section: the combustion air.
    CWDouble m_cwdLuftRho;
    CWDouble m_cwdLuftW;
    CWDouble m_cwdLuftLambda;
    CWDouble m_cwdLuftEta;
    CWDouble m_cwdLuftRe;
    CWDouble m_cwdLuftPr;
    CWDouble m_cwdLuftNu;
    CWDouble m_cwdLuftNuI;
    CWDouble m_cwdLuftNuA;
    CWDouble m_cwdLuftAlphaA;
    CWDouble m_cwdLuftAlphaI;
    CWDouble m_cwdLuftZusatz;
    CWDouble m_cwdLuftPsiGlatt;
    CWDouble m_cwdLuftPsi;
    CWDouble m_cwdLuftCp;
    CWDouble m_cwdLuftRhoE;
    CWDouble m_cwdLuftWE;
    CWDouble m_cwdLuftRhoA;
    CWDouble m_cwdLuftWA;

    int m_nZustand = 1;        // condensation state: 1 dry, 2 wet
    int m_bReBegrenzt = 0;     // the last Reynolds number was raised to the minimum
    int m_nFlags = 0;          // Berechnungsflags of the case
    bool m_bDinKorrektur = true;
    CGrunddaten* m_pGrunddaten = nullptr;  // not owned

protected:
    // Stores a result; a non-finite one (from a non-finite argument) raises the calculation error.
    static void Setze(CWDouble& w, double x, const char* pszStelle);
    // The fuel row of the cache, or the calculation error for an index outside the cache.
    static const BrennstoffZeile& Brennstoff(short sBrst);

private:
    void CopyFrom(const CStoff& other);
};
