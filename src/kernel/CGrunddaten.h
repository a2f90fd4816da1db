#pragma once
// Base data of the site: geodetic height, safety coefficients, outside air temperatures with the
// air pressure and density derived from them, the minimum Reynolds number, and the ambient air
// temperatures around the flue sections in three sets chosen by a section's construction kind.
// Limits and presets come from the INI section "Grunddaten".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/CAusgabeZeile.h"
#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"

namespace brn { class CArchive; }

class CGrunddaten : public CISCBase {
public:
    static constexpr int kSaetze = 3;      // sets of ambient temperatures
    static constexpr int kFaelle = 3;      // air conditions
    static constexpr int kVorgaben = 10;   // preset keys per set

    // Preset keys of one set, in the order of m_adVorgabeZeile and m_adVorgaben.
    enum Vorgabe { V_TL, V_TL_NEB, V_TUO, V_TUO_F, V_TUL, V_TUL_F, V_TUU, V_TUU_F, V_TUH, V_TUB };

    CGrunddaten();
    CGrunddaten(const CGrunddaten&) = delete;
    CGrunddaten& operator=(const CGrunddaten&) = delete;
    ~CGrunddaten() override = default;

    void Serialize(brn::CArchive& ar);

    // Air pressure and density of the three air conditions from the geodetic height; selects condition 0.
    void CalcLuftdruck();
    // Air pressure p_L of air condition nFall (0 normal cases, 1 secondary-air states, 2 third outside
    // temperature) from the geodetic height and that condition's outside temperature, Pa. What a run
    // works with, also where no run set the stored pressures (the file keeps only condition 0's).
    // Throws the calculation error for a temperature at or below absolute zero.
    double LuftdruckImFall(int nFall) const;
    // 0 normal cases, 1 secondary-air states, 2 third outside temperature; other values change nothing.
    void SetFall(int nFall);

    // The set of ambient temperatures for a section's construction kind: 2 → 1, 3 → 2, others → 0.
    static int SatzDerArt(int nArt);
    double GetMuendungsTemp(int nArt, bool bFeucht, double dGesamtHoehe) const;
    void GetUmgebungsWerte(double dLaenge, bool bFeucht, int nArt, double& dWarm, double& dKalt, double& dRaum,
                           double& dAussen) const;
    // L1 … L4 are the partial lengths of the section, nModus the head-cladding mode of the document.
    double GetUmgebungsTemp(int nArt, double L1, double L2, double L3, double L4, int nModus) const;

    // The project's two place heights (m; −99 or below: unknown).
    void UpdateGeoHoehe(double dOrtHoehe1, double dOrtHoehe2);
    void ApplyVorgaben(int nArt);
    void SetAlleVorgabe();
    // What SetAlleVorgabe would change, one line per value ("Außenlufttemperatur: 10 °C → 15 °C"),
    // in the order of the base-data page; empty when every value is at its preset already.
    std::vector<std::string> VorgabeAenderungen() const;

    void Copy(const CGrunddaten& other);
    bool IsEqual(const CGrunddaten& other) const;
    bool IsChanged(const CGrunddaten& other) const { return !IsEqual(other); }
    // Takes the values of the page's copy back and sets the input status; answers whether anything changed.
    bool TakeMaskenWerte(const CGrunddaten& kopie);

    static bool IstKlasse(std::string_view text) { return text == "CGrunddaten"; }

    // The rows of the base data in the project listing, numbered in the listing section nZaehler;
    // bFeucht: the layout's operating mode is wet (the outlet row shows the wet values).
    void GetDruckZeilen(CAusgabeZeilen& zeilen, int nZaehler, bool bFeucht) const;

    // CISCBase
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override;
    void EinheitGeaendert(CWerte* pWert) override {}
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "Grunddaten"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;

    // m_nStatus (CISCBase) is the input status of the base data: 1 valid, 2 faulty.
    std::array<CWDouble, kFaelle> m_acwdLuftdruck;  // Pa
    CWDouble m_cwdTl;                               // outside air temperature, °C
    CWDouble m_cwdTlNeb;                            // outside air temperature for secondary air, °C
    CWDouble m_cwdTl3;                              // third outside air temperature, °C
    std::array<CWDouble, kSaetze> m_acwdTuMuendung;
    std::array<CWDouble, kSaetze> m_acwdTuMuendungFeucht;
    CWDouble m_cwdSE;                               // flow safety coefficient S_E
    CWDouble m_cwdSH;                               // correction factor for missing steady state S_H
    CWDouble m_cwdRL;                               // gas constant of air, J/(kg K)
    CWDouble m_cwdGeoHoehe;                         // geodetic height, m
    std::array<CWDouble, kSaetze> m_acwdTuFrei;
    std::array<CWDouble, kSaetze> m_acwdTuFrei2;
    std::array<CWDouble, kSaetze> m_acwdTuKalt;
    std::array<CWDouble, kSaetze> m_acwdTuKaltLang;
    std::array<CWDouble, kSaetze> m_acwdTuWarm;
    std::array<CWDouble, kSaetze> m_acwdTuRaum;
    std::array<CWDouble, kFaelle> m_acwdDichte;     // kg/m³
    CWDouble m_cwdReMin;
    double m_dTlAktuell = 0.0;
    double m_dDichteAktuell = 0.0;
    double m_dLuftdruckAktuell = 0.0;
    double m_dGeoHoeheVorschlag = 0.0;
    double m_dSEVorgabe = 1.5;
    double m_dSHVorgabe = 0.5;
    double m_dFaktor = 0.9;
    std::array<double, kVorgaben> m_adVorgabeZeile{};
    std::array<std::array<double, kSaetze>, kVorgaben> m_adVorgaben{};

private:
    // The per-set arrays that a preset key fills (null for the two outside temperatures).
    std::array<CWDouble, kSaetze>* SatzWerte(int nVorgabe);
    const std::array<CWDouble, kSaetze>* SatzWerte(int nVorgabe) const;
    // Limits, presets and units from the INI file, and the values a new document starts with.
    void InitWerte();
    // Every value object that is an input value of the page, in the order of the checks.
    std::vector<CWDouble*> Eingabewerte();
};
