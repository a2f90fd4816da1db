#pragma once
// The wall of a flue section (or the cladding of the chimney head) as up to five layers from the
// inside out. Fills the layers from the construction-type and material catalogues, checks them and
// calculates the thermal resistance of the wall referred to the inner surface of the flue,
// per layer y · Dh/(2 λ) · ln((Dh + 2 s)/Dh), with λ taken at the layer's temperature where the
// material's values depend on it; and the plane-wall resistance for the surface-temperature check.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"
#include "kernel/IKatalog.h"
#include "kernel/SCHICHT.h"

namespace brn {
class CArchive;
}

class CWdw : public CISCBase {
public:
    static constexpr int ANZ_SCHICHTEN = 5;

    CWdw();
    CWdw(const CWdw& other);
    CWdw& operator=(const CWdw& other);
    ~CWdw() override = default;

    // Status, all layers, both totals and the system-layers flag.
    void Copy(const CWdw& other);
    bool IsEqual(const CWdw& other) const;
    bool IsNotEqual(const CWdw& other) const { return !IsEqual(other); }

    // Loads layer nSchicht from the BAUART record (or, for an air-flue system with bSystemSchichten,
    // the whole layer set) and answers its roughness values. 0, or the table's answer; -1 for a
    // layer index outside 0 to 4. The outputs may be null.
    int SetBauart(int nSchicht, long nSatz, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                  double* pRauhigkeitSchacht, bool bSystemSchichten);
    bool SetBauartName(const std::string& strName, int nSchicht, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                       double* pRauhigkeitSchacht, bool bSystemSchichten);
    bool SetBauartNr(int nSysNr, int nSchicht, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                     double* pRauhigkeitSchacht, bool bSystemSchichten);
    // As SetBauartName and SetBauartNr, for a type named from outside (an import): a type the table
    // lacks empties the layer and leaves the name or number in it, so that no wall from before stands
    // in for it and FehlendeBauart names it.
    bool SetBauartNameOderLeer(const std::string& strName, int nSchicht, double* pRauhigkeit,
                               double* pRauhigkeitSenkrecht, double* pRauhigkeitSchacht, bool bSystemSchichten);
    bool SetBauartNrOderLeer(int nSysNr, int nSchicht, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                             double* pRauhigkeitSchacht, bool bSystemSchichten);
    // The construction type (number, or name in quotes) that layer nSchicht names but the table does
    // not hold while the layer has nothing of its own (no thickness); empty when there is none.
    std::string FehlendeBauart(int nSchicht) const;
    // The layer set of a construction type from its columns S1/W1 to S5/W5.
    void LadeBauartSchichten(const BauartZeile& bauart);

    // The catalogue values of a material into the layer.
    void SetMaterial(int nSchicht, int nMatNr);
    // Name, air flag, thickness and catalogue values of a material; 0, or the table's answer (the
    // layer then stays as it was).
    int SetSchichtWert(int nSchicht, int nMatNr, double dDicke);
    static void LeseMatKennwerte(SCHICHT& schicht, int nMatNr);
    static int SetSchichtMaterial(SCHICHT& schicht, int nMatNr, double dDicke);
    // λ and resistance of a layer with catalogue rows at temperature x (°C).
    static void KennwerteBeiTemperatur(SCHICHT& schicht, double x);

    // Thermal resistance of the wall referred to the inner surface (m² K/W) into m_cwdWdwGesamt.
    // dh: hydraulic diameter, dInnen: inner diameter of the first layer (0: dh), form: cross-section
    // shape, t1/t2: gas and ambient temperature (t1 0: no temperature iteration), k: heat-transmission
    // coefficient, tInnen: inner wall temperature, faktor: share of the heat flow, art: construction
    // kind (2 and 3: an air layer beyond the third ends the wall). The outer temperature of each
    // layer goes into the next of tSchichten while there is room. Answers 1 when calculated, else
    // whether the wall depends on temperature.
    int CalcWaermedurchlass(double dh, double dInnen, int form, double t1, double k, double t2, double tInnen,
                            double faktor, int art, std::span<CWDouble> tSchichten = {});
    // The layer temperatures CalcWaermedurchlass would put into tSchichten at these values, the wall
    // left as it is (its layers, totals and working layers): the temperatures at a section's inlet
    // and outlet, which must not change the wall the section calculates with.
    void SchichtTemperaturen(double dh, double dInnen, int form, double t1, double k, double t2, double tInnen,
                             double faktor, int art, std::span<CWDouble> tSchichten) const;
    // The layers of the last CalcWaermedurchlass as it calculated them: the wall's layers in their
    // order (m_nQuelle their index), a whole construction type's catalogue layers in its place
    // (m_nQuelle -1), each with the λ and resistance of its last pass.
    std::vector<SCHICHT> ArbeitsSchichten() const;
    // Plane-wall resistance with the layers' values at their temperatures, for the surface check.
    int CalcWdwMitTemperaturen(double dh, double t1, double t2, int art, double alphaInnen, double alphaAussen);
    // Some layer's λ has status 3: its values depend on temperature.
    bool IstTemperaturAbhaengig() const;
    // Some layer with a thickness carries a λ or a resistance (or stands for a construction type):
    // only then do the layers say what the wall's resistance is.
    bool BeschreibtWand() const;

    // CISCBase
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte* pWert) override;
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "WDW"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;

    void Serialize(brn::CArchive& ar);

    // The INI limits are read once per run, when the first wall is built; this makes the next
    // construction read them again (tests, changed settings).
    static void ResetIniWerte();

    SCHICHT m_aSchicht[ANZ_SCHICHTEN];                       // layer 0 is the innermost
    CWDouble m_cwdWdwGesamt;                                 // thermal resistance of the wall, m² K/W
    CWDouble m_cwdDickeGesamt;                               // sum of the layer thicknesses, m
    int m_nSystemSchichten = 0;                              // the construction type's layer set was loaded

    // A layer as a calculation pass sees it: what the pass changes (λ and resistance at the layer's
    // temperature) beside the layer it reads everything else from. A pass copies no layer.
    struct RechenSchicht {
        const SCHICHT* pSchicht;
        int nQuelle;  // index of the wall's layer; -1 a construction type's catalogue layer
        double dLambda;
        double dWdw;
    };

private:
    void InitWerte();
    int LadeBauart(int nSchicht, const BauartZeile& bauart, double* pRauhigkeit, double* pRauhigkeitSenkrecht,
                   double* pRauhigkeitSchacht, bool bSystemSchichten);
    // The catalogue layers of construction type nSysNr appended to ziel, the air gap of its fourth
    // column fitted to the system's outer size at dh. Answers the construction's thickness; none
    // when the type is not in the catalogue.
    static std::optional<double> ExpandiereBauart(int nSysNr, double dh, std::vector<std::unique_ptr<SCHICHT>>& ziel);
    double SummeDicken() const;
    // The layer without values, keeping its active flag, with the type's number or name.
    void LeereSchicht(int nSchicht, int nSysNr, const std::string& strName);

    // The working layers of the last CalcWaermedurchlass: into m_aSchicht or m_aBauartSchichten,
    // kept between calls so that a pass allocates nothing.
    std::vector<RechenSchicht> m_aRechenSchichten;
    std::vector<std::unique_ptr<SCHICHT>> m_aBauartSchichten;
};
