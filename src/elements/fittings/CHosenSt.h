#pragma once
// The breeches piece ("Hosenstück"): where the flue-gas path forks into two legs. The calculation
// treats it as a fictitious heat generator in the sense of EN 13384-2: it hands on half the arriving
// mass flow with the arriving temperatures and draught requirement, plus the loss of the sharp-edged
// transition into the cross-section that follows. One record per load case keeps the values of that
// fictitious heat generator. No inputs of its own; the document holds one and inserts it into the
// chain when the layout asks for it.
#include <memory>
#include <string>
#include <vector>

#include "kernel/AbgasZustand.h"
#include "kernel/CModul.h"
#include "kernel/CWDouble.h"

class CAufBauE;

// The values of the fictitious heat generator of one load case.
struct CHosenErgebnis {
    double dMassenstrom = 0.0;  // flue-gas mass flow, kg/s
    double dTw = 0.0;           // flue-gas temperature of the pressure condition, °C
    double dTwb = 0.0;          // flue-gas temperature of the temperature condition, °C
    double dPw = 0.0;           // required draught, Pa
    double dDichte = 0.0;       // flue-gas density, kg/m³
    double dGeschw = 0.0;       // flue-gas velocity, m/s
    double dPr = 0.0;           // pressure loss of the transition, Pa

    void Serialize(brn::CArchive& ar);
};

class CHosenSt : public CModul {
public:
    CHosenSt();
    CHosenSt(const CHosenSt& other);
    CHosenSt& operator=(const CHosenSt& other);
    ~CHosenSt() override;

    // The four values, the layout and deep copies of the records; not the status or the state.
    void Copy(const CHosenSt& src);

    // ---- CModul ----
    ModulKlasse GetKlasse() const override { return ModulKlasse::HosenSt; }
    void Serialize(brn::CArchive& ar) override;
    AbgasZustand* Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                             const AbgasZustand* pIn2, int nArg) override;
    void SetWertA(double d) override { cwdFlaeche.m_dW = d; }
    // -1: the element before keeps its own area.
    double GetWertA() override { return -1.0; }
    void SetWertB(double) override {}
    double GetWertB() override { return 0.0; }
    int GetStatus() override { return m_nStatus; }
    void SetHoehe(double) override {}
    void AddHoehe(double) override {}
    double GetHoehe() override { return 0.0; }
    void InitHoehe() override {}
    int HasAbzweig() override { return 0; }
    void DeleteLetzterFall() override;
    void DeleteFall(int nFall) override;

    // ---- CISCBase ----
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return {}; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }
    // One record (nFall) as the heat-generator rows of the listing: an empty row, m, Tw, Twb, Pw
    // (Pwo negated for a positive-pressure system), Dhw, Pr.
    bool GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit,
                      int nFall, int nFlag) override;

    // ---- Members, in declared order ----
    CWDouble cwdFlaecheVor;     // area of the element before, m² (from the arriving state)
    CWDouble cwdFlaeche;        // area at the outlet, m² (value A from downstream)
    CWDouble cwdDurchmesser;    // equivalent diameter of cwdFlaeche, m
    CWDouble cwdZetaUebergang;  // zeta of the sharp-edged transition
    CAufBauE* pAufbau = nullptr;  // the document's layout; not owned
    AbgasZustand zustand;       // the state handed on
    int nLetzterFall = -1;      // index of the last case record
    std::vector<std::unique_ptr<CHosenErgebnis>> aErgebnisse;  // one per load case of the run
};
