#pragma once
// The junction node of the element chain: where a side branch (a connecting piece with its heat
// generator, a secondary-air device, an exhaust-air opening or an air-flue section) joins the rest
// of the system. m_pZweig holds the side branch, m_pVorgaenger the continuation. In a multiple-
// occupancy pass it hands on the mixture of both states; in the pressure pass it routes the results
// of both links. It has no inputs, no pages and no place in the project file; the document owns the
// nodes in an array of their own and dissolves them before a single-occupancy run.
#include <optional>
#include <string>
#include <vector>

#include "kernel/AbgasZustand.h"
#include "kernel/CModul.h"

class CAbzweige : public CModul {
public:
    CAbzweige();

    // ---- CModul ----
    ModulKlasse GetKlasse() const override { return ModulKlasse::Abzweige; }
    // pIn: the side branch's state, pIn2: the continuation's, nArg: the argument of the EN 13384-2 pass.
    AbgasZustand* Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                             const AbgasZustand* pIn2, int nArg) override;
    void SetWertA(double d) override { dQuerschnitt = d; }
    double GetWertA() override { return dQuerschnitt; }
    void SetWertB(double d) override { dWertB = d; }
    double GetWertB() override { return dWertB; }
    int GetStatus() override { return 0; }
    void SetHoehe(double) override {}
    void AddHoehe(double) override {}
    double GetHoehe() override { return 0.0; }
    void InitHoehe() override {}
    int HasAbzweig() override { return m_nAbzweigMarke; }
    AbgasZustand* Druckbilanz(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                              int nArg) override;
    AbgasZustand* SammleErgebnisse(CRechenLauf& lauf, const AbgasZustand* pIn, int nArg) override;
    void WriteTags(std::string& text, int nFlag) override;
    void SammleAnschluss(double& dWert, int& nGruppe, int nFall) override;

    // ---- CISCBase: the junction carries no input values ----
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return {}; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }

    // ---- Mixing ----

    // Mixes block A of the continuation (mass flow mA) and block B of the side branch (mB) into
    // out: temperature by heat capacity, CO2 by dry gas, H2O and R by mass, the cp coefficients of
    // the fuels by CO2. The other fields of out stay. A null pointer: nothing happens.
    static void MischeBlock(ZustandBlock* out, const ZustandBlock* A, const ZustandBlock* B, double mA, double mB);
    // One cp coefficient of the mixture:
    // X = [ṁ_A x_A σ_A/(σ_A f3_A + 1) + ṁ_B x_B σ_B/(σ_B f3_B + 1)] / [ṁ_A/(σ_A f3_A + 1) + ṁ_B/(σ_B f3_B + 1)] / σ_mix.
    static double MischeCpKoeff(double xA, double xB, double co2A, double co2B, double f3A, double f3B, double mA,
                                double mB, double co2Mix);

    // The side branch is an air-flue section whose combustion-air temperature depends on the one the
    // document assumes: walks it again until its calculated temperature meets tWeiter (at most 250
    // rounds). Answers its last state; none when the walk gave none.
    std::optional<AbgasZustand> IteriereLuftTemp(CRechenLauf& lauf, double tWeiter, int nStart, int bTemp, int nFall);

    // ---- Members, in declared order ----
    AbgasZustand zustand;        // the state handed on
    double dPzZweig = 0.0;       // dPz of the state that entered in the pressure pass, Pa
    double dQuerschnitt = 0.0;   // value A, handed through to both links
    double dWertB = 0.0;         // value B, handed through

private:
    bool IstMehrfachbelegung() const;
};
