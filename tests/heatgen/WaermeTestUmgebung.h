#pragma once
// A clean program state with its INI file in a temporary folder, a fuel cache of five rows with
// round coefficients, a layout at 0 m and 15 °C and a document that answers what the heat
// generator asks.
#include <gtest/gtest.h>

#include <memory>

#include "database/BrennstoffTabelle.h"
#include "document/CAufBauE.h"
#include "elements/heatgen/CAufRaum.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CZeta.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

// Rows of the test fuel cache.
enum TestBrennstoff { B_GAS_GEBLAESE = 0, B_GAS_OHNE = 1, B_OEL = 2, B_HOLZ = 3, B_KOHLE = 4, B_UNBEKANNT = 5 };

// The values a heat generator asks of its document.
class TestDokument : public CDocWertQuelle {
public:
    int m_nMehrfach = 0;
    int m_nZustandMF = 0;
    bool m_bVerbZuWrz = true;
    int m_nAbsperrDicht = 0;
    int m_nAnzahlWrz = 1;
    int m_nSaugerAktiv = 0;
    int m_nGasOhneGeblaese = 0;
    CAufRaum* m_pAufRaum = nullptr;
    double m_dLuftTemp[2] = {13.5, 24.0};

    CDocWert GetWert(int nId, int nParam2, const CDocWertArg&) override
    {
        static char verb;  // stands for a connecting piece; never looked into
        switch (nId) {
        case DwMehrfachbelegung: return CDocWert(m_nMehrfach);
        case DwZustandMF: return CDocWert(m_nZustandMF);
        case DwVerbZuWrz: return m_bVerbZuWrz ? CDocWert(reinterpret_cast<CRohr*>(&verb)) : CDocWert();
        case DwAbsperrDicht: return CDocWert(m_nAbsperrDicht);
        case DwAnzahlWrz: return CDocWert(m_nAnzahlWrz);
        case DwSaugerAktiv: return CDocWert(m_nSaugerAktiv);
        case DwGasOhneGeblaese: return CDocWert(m_nGasOhneGeblaese);
        case DwAufRaum: return m_nMehrfach ? CDocWert() : CDocWert(m_pAufRaum);
        case DwLuftTemp: return CDocWert(m_dLuftTemp[nParam2 == 1 ? 0 : 1]);
        case DwLuftTempWrz: return CDocWert(m_dLuftTemp[(nParam2 & 0xFFFF) == 1 ? 0 : 1]);
        default: return {};
        }
    }
};

class WaermeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_dir / "Brantel5_6.INI");
        CWaerme::ResetGrenzwerte();
        CZeta::ResetIniWerte();
        CNebenLuft::ResetIniWerte();
        CAufRaum::ResetIniWerte();
        TestBrennstoffe();
        m_aufRaum = std::make_unique<CAufRaum>();
        m_doc.m_pAufRaum = m_aufRaum.get();
        m_aufbau = std::make_unique<CAufBauE>();
        m_aufbau->SetDokument(&m_doc);
        m_aufbau->Grunddaten.m_cwdGeoHoehe.m_dW = 0.0;
        m_aufbau->Grunddaten.m_cwdTl.m_dW = 15.0;
        m_aufbau->Grunddaten.CalcLuftdruck();
    }
    void TearDown() override
    {
        m_aufbau.reset();
        m_doc.m_pAufRaum = nullptr;
        m_aufRaum.reset();
        CAufRaum::ResetIniWerte();
        Brennstoffe().Clear();
        CWaerme::ResetGrenzwerte();
        CZeta::ResetIniWerte();
        CNebenLuft::ResetIniWerte();
        brn::ResetProgramState();
    }

    // A heat generator of the layout, in the test document.
    std::unique_ptr<CWaerme> NeueWaerme(int nBrennstoff = B_GAS_GEBLAESE)
    {
        auto w = std::make_unique<CWaerme>(m_aufbau.get());
        w->SetDokument(&m_doc);
        w->Brennstoff.m_sW = nBrennstoff;
        return w;
    }

    // Round coefficients, so that the expected values can be worked out by hand.
    static void TestBrennstoffe()
    {
        BrennstoffTabelle& t = Brennstoffe();
        t.Clear();
        auto zeile = [&](int i, int nr, int gruppe, double fm1, double fm2, double fx1, double fx2, double fx3) {
            BrennstoffZeile& z = t.rows[static_cast<std::size_t>(i)];
            z.BRSTNR = nr;
            z.GRUPPE = static_cast<std::int16_t>(gruppe);
            z.FM1 = fm1;
            z.FM2 = fm2;
            z.FX1 = fx1;
            z.FX2 = fx2;
            z.FX3 = fx3;
            z.FR_OK = 0.003;
            z.FR_MK = -0.003;
            z.FW = 60.0;
            z.FC0 = 20.0;
            z.FC1 = 0.015;
            z.FC2 = -0.000006;
            z.FC3 = 0.013;
            z.CO2MAX = 20.0;
            z.RESID = 19000 + nr;
            z.HU = 10.0;
        };
        zeile(B_GAS_GEBLAESE, 0, 4, 3.6, 0.05, 8.6, 0.05, 9.5);
        zeile(B_GAS_OHNE, 1, 4, 3.6, 0.05, 5.4, 0.05, 6.0);
        zeile(B_OEL, 6, 3, 4.8, 0.05, 11.7, 0.05, 13.0);
        zeile(B_HOLZ, 11, 1, 6.9, 0.08, 6.0, 2.0, 0.0);
        zeile(B_KOHLE, 14, 2, 6.8, 0.03, 4.1, 2.69, 0.0);
        zeile(B_UNBEKANNT, 30, 0, 3.6, 0.05, 0.0, 0.0, 0.0);
        t.rows[B_HOLZ].HU = 4.0;
        t.count = B_UNBEKANNT;
    }

    brn::test::TempFolder m_dir;
    TestDokument m_doc;
    std::unique_ptr<CAufBauE> m_aufbau;
    std::unique_ptr<CAufRaum> m_aufRaum;
};
