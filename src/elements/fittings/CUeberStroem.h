#pragma once
// The air-transfer opening ("Überströmöffnung") of an air-flue system in multiple occupancy: the
// opening through which combustion air passes into the ring gap at the lowest chimney section. The
// section owns it and takes its Berechnung as its working state; it is no link of the chain. Each
// pressure balance makes one step of a secant iteration on the air mass flow through the opening,
// until the draught available there meets the draught the air side needs plus the opening's loss.
#include <memory>
#include <string>
#include <vector>

#include "kernel/AbgasZustand.h"
#include "kernel/CModul.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"

class CGrunddaten;

// The values of one case and one condition.
class CWerteUeberStroem {
public:
    CWerteUeberStroem() = default;
    // The seven values; the step count starts again.
    void Copy(const CWerteUeberStroem& other);
    void Serialize(brn::CArchive& ar);

    CWDouble cwdRhoRingspalt;    // density at the opening as the state delivers it, kg/m³
    CWDouble cwdRhoUe;           // density of the air in the opening, kg/m³
    CWDouble cwdMassenstrom;     // air mass flow of the case, kg/s
    CWDouble cwdUnterdruck;      // draught available at the opening, Pa
    CWDouble cwdDruckUe;         // resistance pressure of the opening, Pa
    CWDouble cwdDruckRingspalt;  // draught the air side needs, Pa
    CWDouble cwdTempLuft;        // combustion-air temperature of the case, °C
    int nSchritte = 0;           // pressure balances made with this record
};

using CWerteUeberStroemListe = std::vector<std::unique_ptr<CWerteUeberStroem>>;

class CUeberStroem : public CModul {
public:
    CUeberStroem();
    CUeberStroem(const CUeberStroem& other);
    CUeberStroem& operator=(const CUeberStroem& other);
    ~CUeberStroem() override;

    // ---- CModul ----
    ModulKlasse GetKlasse() const override { return ModulKlasse::UeberStroem; }
    void Serialize(brn::CArchive& ar) override;
    // The air state of case nFall; the arriving state is not used.
    AbgasZustand* Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                             const AbgasZustand* pIn2, int nArg) override;
    void SetWertA(double) override {}
    double GetWertA() override { return 0.0; }
    void SetWertB(double) override {}
    double GetWertB() override { return 0.0; }
    int GetStatus() override { return 0; }
    void SetHoehe(double) override {}
    void AddHoehe(double) override {}
    double GetHoehe() override { return 0.0; }
    void InitHoehe() override {}
    int HasAbzweig() override { return 0; }
    void GetErgebnisTabelle(int nVon, int nBis, int& nZaehler, CAusgabeZeilen& zeilen) override;
    void GetDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen) override;
    void DeleteLetzterFall() override;
    void DeleteFall(int nFall) override;
    // One balance and one iteration step for case nFall; bEnde cleared while it is not balanced.
    AbgasZustand* Druckbilanz(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                              int nArg) override;

    // ---- CISCBase ----
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override;
    void EinheitGeaendert(CWerte* pWert) override;
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "UeberStroem"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;

    // ---- For the run driver ----

    // New estimate from the record of case nFall: √(2 Δp / ρ_Ue / ζ) · A · ρ_Ringspalt / a with
    // Δp = available − required draught; half the estimate when Δp is not positive.
    void UpdateMassenstrom(int a, int nFall);
    // The history entry of the smallest absolute residual (the first of equal ones) becomes the
    // estimate; answers its index, -1 for an empty history. bLoeschen empties the histories afterwards.
    int SelectBesteIteration(bool bLoeschen);
    // The mass flow of the current case record (pressure condition when above 0), else the estimate.
    double GetMassenstrom();

    void Copy(const CUeberStroem& src);
    bool IsEqual(const CUeberStroem& other) const;

    // The opening's area for its shape: d²π/4, d², w2·d or w2·d·π/4 (m²).
    static double Flaeche(int nForm, double d, double w2);

    // ---- Members, in declared order; the input status is CISCBase::m_nStatus ----
    CWShort cwsForm;           // cross-section shape (QuerschnittForm)
    CWDouble cwdDurchmesser;   // diameter, side or clear width 1, m
    CWDouble cwdWeite2;        // clear width 2, m
    CWDouble cwdFlaeche;       // area, m² (calculated)
    CWDouble cwdZetaUe;        // zeta of the opening
    CWDouble cwdSE;            // flow safety coefficient of the opening (kept, not used here)
    double dMassenstrom = 0.0001;  // current estimate of the air mass flow, kg/s
    CWerteUeberStroemListe aUeberDruck;  // pressure condition, one record per case index
    CWerteUeberStroemListe aUeberTemp;   // temperature condition
    AbgasZustand zustand;      // the air state handed to the section
    int nLetzterFall = -1;     // index of the last case record
    int bErsterSchritt = 1;    // the next unbalanced balance makes the fixed first step
    double dXVor = 0.0;        // mass flow of the previous step, kg/s
    double dResVor = 0.0;      // available minus required draught at the previous step, Pa
    double dSchritt = 0.00001; // first step of the iteration, kg/s
    std::vector<double> aHistRes;  // residuals (required minus available draught) of the case
    std::vector<double> aHistM;    // the mass flows belonging to them

private:
    void InitWerte();
    CDocWertQuelle& Dokument() const;
    const CGrunddaten& Grunddaten() const;
    // The record of the condition at index nFall; the calculation error outside the arrays.
    CWerteUeberStroem& Satz(bool bTemp, int nFall);
    void NeuePaare(int nBis);
};
