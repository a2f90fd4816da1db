#pragma once
// The measures engine of multiple occupancy (EN 13384-2). General measures act on the whole
// system; four act on the connecting piece of one heat generator and are kept per heat generator
// in matrices of the occupancy table. Three pages: pressure (P), temperature (T), velocity (W).
//
// The matrices take the size of the occupancy table of the document evaluated (or of the layout
// handed in), so a layout larger than the program's default loses no heat generator.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculation/COpti.h"
#include "calculation/MassnahmenMatrix.h"

class CAufBauE;
class CErgebnis_MF;
class CVerb;
class CWaerme;

class COpti_M : public COpti {
public:
    // General flags of the pressure page.
    enum { OPTIM_P = 0, SANA_P = 1, BAUWECH_P = 2, AUFS_P = 3, SAUGER_P = 4 };
    static constexpr int kAllgemein = 5;
    // Per-heat-generator flags of the pressure page.
    enum { AKLAP_ = 0, VERBISO_ = 1, VQUERAN_ = 2, VHOEH_ = 3 };
    static constexpr int kMatrizen = 4;
    // Temperature page.
    enum { SCHORNFUA_T = 0, VERBISO_T = 1, KALTFREI_T = 2, BAUWECH_T = 3, SANA_T = 4 };
    static constexpr int kTemperatur = 5;
    // Velocity page.
    enum { OPTIM_W = 0, SANA_W = 1, SAUGER_W = 2 };
    static constexpr int kGeschwindigkeit = 3;

    // What a page shows for one flag.
    struct Eintrag {
        const char* pszButton;  // bitmap resource name; the suffixes U, D and X give the three pictures
        int nControl;
        const char* pszText;
    };
    static const std::array<Eintrag, kAllgemein>& KatalogAllgemein();
    static const std::array<Eintrag, kMatrizen>& KatalogMatrix();
    static const std::array<Eintrag, kTemperatur>& KatalogTemperatur();
    static const std::array<Eintrag, kGeschwindigkeit>& KatalogGeschwindigkeit();
    // The label of temperature measure n as the page shows it, with what it requires of this system.
    std::string TextTemperatur(int n) const;

    // The sheet's pages, in their order.
    enum { SEITE_DRUCK = 0, SEITE_TEMPERATUR = 1, SEITE_GESCHWINDIGKEIT = 2 };
    static constexpr int kSeiten = 3;
    // Whether the result evaluated fails the page's condition: the pressure and the temperature
    // verdicts of the proof page, and the velocity where a section's mean velocity is below its
    // minimum. The evaluation sets them; nothing fails before it.
    bool IsVerletzt(int nSeite) const;
    void SetVerletzt(int nSeite, bool bVerletzt);
    // Whether a page offers a measure (or holds a chosen one).
    bool HatAngebot(int nSeite) const;
    // The pages the sheet shows, in the order P, T, W: page P always, as the sheet's first page and
    // its heat-generator picker; T and W only for a condition that fails or a measure they offer.
    std::vector<int> Seiten() const;
    // The page's title: its condition, "nicht erfüllt" only where it fails.
    static std::string SeitenTitel(int nSeite, bool bVerletzt);

    // Sheet and page ids.
    static constexpr int kVorlageDruck = 378, kVorlageTemperatur = 379, kVorlageGeschwindigkeit = 380;
    static constexpr int kHilfe = 239;
    static constexpr int kIdsTitel = 10386;        // "Maßnahmenkatalog"
    static constexpr int kIdsLoesung = 10387;      // "&Lösung", the sheet's OK button
    static constexpr int kIdsGruppeWaerme = 10388; // the group box of the selected heat generator

    // The smallest occupancy table; the matrices of an engine not yet evaluated.
    COpti_M();
    // Matrices of the layout's occupancy table.
    explicit COpti_M(const CAufBauE& aufbau);
    COpti_M(const COpti_M&) = default;
    // Cells (at the source's size), flags and document.
    COpti_M& operator=(const COpti_M&) = default;
    // Cells and flags.
    bool operator==(const COpti_M& other) const;
    bool operator!=(const COpti_M& other) const { return !(*this == other); }

    // Every flag and cell -1.
    void Zuruecksetzen();

    int& Allgemein(int n) { return m_aAllgemein.at(static_cast<std::size_t>(n)); }
    int& Temperatur(int n) { return m_aTemperatur.at(static_cast<std::size_t>(n)); }
    int& Geschwindigkeit(int n) { return m_aGeschwindigkeit.at(static_cast<std::size_t>(n)); }
    MassnahmenMatrix& Zellen(int n) { return m_aMatrix.at(static_cast<std::size_t>(n)); }
    int Allgemein(int n) const { return m_aAllgemein.at(static_cast<std::size_t>(n)); }
    int Temperatur(int n) const { return m_aTemperatur.at(static_cast<std::size_t>(n)); }
    int Geschwindigkeit(int n) const { return m_aGeschwindigkeit.at(static_cast<std::size_t>(n)); }
    const MassnahmenMatrix& Zellen(int n) const { return m_aMatrix.at(static_cast<std::size_t>(n)); }
    // The cell of the heat generator (Belegung, Position) in matrix n; -1 outside the matrix.
    int Zelle(int n, int nBelegung, int nPosition) const;

    // COpti: takes the chimney head's result; without one every flag stays -1.
    void PruefeMassnahmen(CBrantelDoc& doc) override;
    void FuehreMassnahmenAus() override;

    void PruefeDruckbedingung(const CErgebnis_MF& e);
    void PruefeTemperaturbedingung(const CErgebnis_MF& e);
    void PruefeGeschwindigkeit(const CErgebnis_MF& e);
    void MassnahmenDruck();
    void MassnahmenTemperatur();

    // The draught a top piece of height H adds at every inlet when the mass flow m leaves through
    // it, the flue gas as it leaves the chimney's top section: its buoyancy less its friction,
    //   ΔP_A(m) = (ρ_L − ρ_o) g H − S_E ψ (H / D_h) m² / (2 ρ_o A²)   in Pa, m in kg/s.
    // The gas cools a little more on its way up the top piece, and ψ grows a little at smaller
    // flows; both are left out.
    struct AufsatzZug {
        double dRhoL = 0.0;  // outside air, kg/m³
        double dRhoO = 0.0;  // flue gas at the chimney's outlet, kg/m³
        double dPsi = 0.0;   // friction coefficient of the top section's wall, all at full load
        double dDh = 0.0;    // hydraulic diameter, m
        double dA = 0.0;     // cross-section, m²
        double dSE = 0.0;    // flow safety coefficient S_E
        double dH = 0.0;     // height of the top piece, m
        double Zug(double dMassenstrom) const;
    };
    // The estimate from the pressure record of the chimney's top section in the state of all heat
    // generators at full load; none without that record (the layout's top piece is no chimney top).
    static std::optional<AufsatzZug> AufsatzZugAus(const CBrantelDoc& doc);
    // Whether a top piece can mend the pressure condition of the result: some heat generator fails
    // a pressure state, and for each one that does the draught the top piece adds at that state's
    // flow (all heat generators' flows together, or the heat generator's own alone) is positive and
    // covers what it lacks: of P_Z over P_Ze and over P_B, and of the draught its own curve asks
    // more at its required flow than at the flow it reached. None without an estimate.
    std::optional<bool> IsAufsatzHilfreich(const CErgebnis_MF& e) const;

    // The cross-section a connecting piece would get for the mass flow (kg/s): the round
    // diameter of A = 0.24 m^0.7, rounded to 0.01 m.
    static double VorbemessungDurchmesser(double dMassenstrom);

private:
    void SetGroesse(int nZeilen, int nSpalten);
    // The connecting piece whose branch element is the heat generator (Belegung, Position); null when none.
    CVerb* FindeVerb(int nBelegung, int nPosition) const;
    const CWaerme* FindeWaerme(int nBelegung, int nPosition) const;

    std::array<int, kAllgemein> m_aAllgemein{};
    std::array<MassnahmenMatrix, kMatrizen> m_aMatrix;
    std::array<int, kTemperatur> m_aTemperatur{};
    std::array<int, kGeschwindigkeit> m_aGeschwindigkeit{};
    std::array<bool, kSeiten> m_abVerletzt{};  // not a choice: not compared
};
