#pragma once
// A clean program state with its INI file in a temporary folder, the two test fuels, a layout whose
// base data give p_L = 96000 Pa, R_L = 288 J/(kg K) and S_E = 1.5, and a small document that answers
// the value queries the fittings ask; an installation room that asks no supply-air draught.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "database/BrennstoffTabelle.h"
#include "document/CAufBauE.h"
#include "elements/fittings/CNebenLuft.h"
#include "elements/heatgen/CAufRaum.h"
#include "elements/sections/CRohr.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CZeta.h"
#include "kernel/KernelTestUmgebung.h"
#include "platform/ProgramState.h"

// A document of the fittings tests: occupancy kind, layout, combustion-air temperatures, the
// condition flag of multiple occupancy, and a count of "modified" marks.
class FittingsDoc : public CDocWertQuelle {
public:
    int m_nMehrfach = 0;
    int m_nZustandMF = 0;
    CAufBauE* m_pAufbau = nullptr;
    double m_dLuftTemp[2] = {13.5, 24.0};
    int m_nGeaendert = 0;
    std::vector<double> m_aGesetzt[2];  // every DwSetLuftTemp, per case
    bool m_bExponentZeiger = false;     // DwExponent answers a pointer (multiple occupancy)
    CWDouble m_dExponent;               // the first room's exponent
    CRohr* m_pRohr = nullptr;           // the section at every location
    std::vector<int> m_aOrte;           // the locations asked for

    CDocWert GetWert(int nId, int nParam2, const CDocWertArg& arg) override
    {
        const int fall = nParam2 == 1 ? 0 : 1;
        switch (nId) {
        case DwMehrfachbelegung: return CDocWert(m_nMehrfach);
        case DwZustandMF: return CDocWert(m_nZustandMF);
        case DwAufbau: return CDocWert(m_pAufbau);
        case DwLuftTemp: return CDocWert(m_dLuftTemp[fall]);
        case DwSetLuftTemp:
            if (const auto* d = std::get_if<double>(&arg)) {
                m_dLuftTemp[fall] = *d;
                m_aGesetzt[fall].push_back(*d);
            }
            return {};
        case DwEinstellungGeaendert: ++m_nGeaendert; return {};
        case DwRohrAmOrt:
            m_aOrte.push_back(nParam2);
            return CDocWert(m_pRohr);
        case DwExponent:
            if (m_bExponentZeiger) return CDocWert(&m_dExponent);
            return CDocWert(1.5);
        default: return {};
        }
    }
};

class FittingsTest : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        CNebenLuft::ResetIniWerte();
        CZeta::ResetIniWerte();
        CAufRaum::ResetIniWerte();
        TestBrennstoffe();
        m_aufbau = std::make_unique<CAufBauE>();
        CGrunddaten& gd = m_aufbau->Grunddaten;
        gd.m_dLuftdruckAktuell = 96000.0;
        gd.m_cwdRL.m_dW = 288.0;
        gd.m_cwdSE.m_dW = 1.5;
        m_doc.m_pAufbau = m_aufbau.get();
        m_raum = std::make_unique<CAufRaum>();
    }
    void TearDown() override
    {
        m_raum.reset();
        m_aufbau.reset();
        CNebenLuft::ResetIniWerte();
        CZeta::ResetIniWerte();
        CAufRaum::ResetIniWerte();
        KernelTest::TearDown();
    }

    // A flue-gas state of the test gas (fuel row 0, dry): both blocks at t °C with cp, CO2 8 %,
    // H2O 15 %, R 295 J/(kg K), mass flow m.
    static AbgasZustand Gas(double m, double t, double cp = 1100.0)
    {
        AbgasZustand s;
        for (ZustandBlock* b : {&s.MB, &s.OB}) {
            b->dTe = t;
            b->dCpa = cp;
            b->dCO2 = 8.0;
            b->dH2O = 15.0;
            b->dR = 295.0;
        }
        s.dM = m;
        s.sBrst = 0;
        s.sKond = 1;
        s.csName = "CSchorn";
        return s;
    }

    std::unique_ptr<CAufBauE> m_aufbau;
    std::unique_ptr<CAufRaum> m_raum;  // a room with an opening to the open air, 0 Pa
    FittingsDoc m_doc;
};
