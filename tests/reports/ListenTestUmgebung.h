#pragma once
// The tables of the flue sections and the chimney head: a clean program state with its INI in a
// temporary folder and ',' as decimal separator, a layout, and a document that answers the few
// values the tables ask. Rows are compared as one readable text each.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/CAufBauE.h"
#include "elements/sections/CSchorn.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/sections/CVerb.h"
#include "kernel/CAusgabeZeile.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CRechnen.h"
#include "platform/ProgramState.h"
#include "calculation/CalculationTestUmgebung.h"
#include "database/CDatenbank.h"
#include "elements/sections/InnenTab.h"

class ListenDok : public CDocWertQuelle {
public:
    CDocWert GetWert(int nId, int nParam2, const CDocWertArg&) override
    {
        switch (nId) {
        case DwAufbau: return CDocWert(m_pAufbau);
        case DwMitAufstellraum: {
            auto it = m_mitRaum.find(nParam2);
            return CDocWert(it == m_mitRaum.end() ? 0 : it->second);
        }
        default: {
            auto it = m_werte.find(nId);
            return it == m_werte.end() ? CDocWert() : CDocWert(it->second);
        }
        }
    }
    CAufBauE* m_pAufbau = nullptr;
    std::map<int, int> m_mitRaum;  // DwMitAufstellraum by Belegung
    std::map<int, int> m_werte;    // every other id that answers an integer
};

// "NN.B.P kind label: value1 | value2 ... [unit]": values without their padding blanks, trailing
// empty values left out, the unit only when there is one.
inline std::string ZeilenText(const CAusgabeZeile& z)
{
    const auto trimm = [](std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    std::string werte[5] = {trimm(z.Wert1), trimm(z.Wert2), trimm(z.Wert3), trimm(z.Wert4), trimm(z.Wert5)};
    int n = 5;
    while (n > 0 && werte[n - 1].empty()) --n;
    std::string t = z.LineNummer + " " + std::to_string(z.InfoFlag) + " " + z.Bezeichnung;
    for (int i = 0; i < n; ++i) t += (i == 0 ? ": " : " | ") + werte[i];
    if (!z.Einheit.empty()) t += " [" + z.Einheit + "]";
    return t;
}

inline std::vector<std::string> ZeilenTexte(const CAusgabeZeilen& zeilen, std::size_t ab = 0)
{
    std::vector<std::string> t;
    for (std::size_t i = ab; i < zeilen.size(); ++i) t.push_back(ZeilenText(*zeilen[i]));
    return t;
}

// Every quantity of a calculation record that the tables show gets its own number: b + 1 to b + 79
// in the order below (the viscosities b + 1 and b + 41 in 10^-6 N s/m²), so a listed value names
// its record and its quantity.
inline void FuelleSatz(CRechnen& r, double b)
{
    CWDouble* felder[] = {
        &r.m_cwdEta, &r.m_cwdRho, &r.m_cwdR, &r.m_cwdW, &r.m_cwdRe, &r.m_cwdLambda, &r.m_cwdCp, &r.m_cwdPr,
        &r.m_cwdPsiGlatt, &r.m_cwdPsi, &r.m_cwdNu, &r.m_cwdAlphaI, &r.m_cwdK, &r.m_cwdAbkuehlzahl, &r.m_cwdTm,
        &r.m_cwdTo, &r.m_cwdRhoA, &r.m_cwdWA,
        // 19 to 31: the wall
        &r.m_cwdTiwE, &r.m_acwdTSchichtE[0], &r.m_cwdRsZusatz1, &r.m_acwdTSchichtE[1], &r.m_acwdTSchichtE[2],
        &r.m_acwdTSchichtE[3], &r.m_acwdTSchichtE[4], &r.m_cwdTiwA, &r.m_acwdTSchichtA[0], &r.m_acwdTSchichtA[1],
        &r.m_acwdTSchichtA[2], &r.m_acwdTSchichtA[3], &r.m_acwdTSchichtA[4],
        // 32 to 40: pressures; 35 to 38 the junction (zeta 23, zeta 13, P23, P13); 39 unused
        &r.m_cwdPR, &r.m_cwdPG, &r.m_cwdPE, &r.m_cwdP6, &r.m_cwdP5, &r.m_cwdP4, &r.m_cwdP3, &r.m_cwdZusatz2,
        &r.m_cwdPH,
        // 41 to 59: the ring gap
        &r.m_cwdLuftEta, &r.m_cwdLuftRho, &r.m_cwdLuftW, &r.m_cwdLuftRe, &r.m_cwdLuftLambda, &r.m_cwdLuftCp,
        &r.m_cwdLuftPr, &r.m_cwdLuftPsiGlatt, &r.m_cwdLuftPsi, &r.m_cwdLuftNu, &r.m_cwdLuftAlphaI,
        &r.m_cwdLuftAlphaA, &r.m_cwdRsK, &r.m_cwdRsAbkuehlzahl, &r.m_cwdRsTe, &r.m_cwdRsTm, &r.m_cwdRsTo,
        &r.m_cwdLuftRhoA, &r.m_cwdLuftWA,
        // 60 to 79: ring-gap pressures, heat flows, T_iob, T_e, the ring gap's junction (75 to 78:
        // zeta 13, P13, zeta 23, P23) and its supply-air pressure (79); 64 and 70 to 74 unused
        &r.m_cwdRsPR, &r.m_cwdRsPG, &r.m_cwdRsPE, &r.m_cwdRsPH, &r.m_cwdZusatz, &r.m_cwdQe, &r.m_cwdQo, &r.m_cwdQm,
        &r.m_cwdTiob, &r.m_cwdTe, &r.m_cwdZusatz4, &r.m_cwdZusatz5, &r.m_cwdZusatz8, &r.m_cwdZusatz9,
        &r.m_cwdZusatz10, &r.m_cwdRsZusatz3, &r.m_cwdRsZusatz4, &r.m_cwdRsZusatz5, &r.m_cwdZusatz6,
        &r.m_cwdZusatz7,
    };
    for (std::size_t k = 0; k < std::size(felder); ++k) felder[k]->m_dW = b + static_cast<double>(k + 1);
    r.m_cwdEta.m_dW *= 1e-6;
    r.m_cwdLuftEta.m_dW *= 1e-6;
    r.m_dMassenstrom = b + 80.0;
    r.m_dMassenstromVerbrennLuft = b + 81.0;
}

class ListenTest : public CalculationTest {
protected:
    void SetUp() override
    {
        CalculationTest::SetUp();
        ResetDatenbank();
        InnenTab().Leeren();
        brn::ProgramState().m_decimal = ",";
        brn::ProgramState().m_ergebnisGueltig = true;
        CSchorn::ResetIniWerte();
        CVerb::ResetGrenzen();
        m_aufbau = std::make_unique<CAufBauE>();
        m_aufbau->SetDokument(&m_doc);
        m_doc.m_pAufbau = m_aufbau.get();
    }
    void TearDown() override
    {
        m_aufbau.reset();
        CSchorn::ResetIniWerte();
        CVerb::ResetGrenzen();
        ResetDatenbank();
        InnenTab().Leeren();
        CalculationTest::TearDown();
    }

    // A combustion-air line of geometry D_h 0.12 m, U 0.63 m, A 0.0314 m² and T_L 12 °C; bErgebnis:
    // with one case result of distinct numbers.
    std::unique_ptr<CVerbLuft> Leitung(bool bErgebnis)
    {
        auto v = std::make_unique<CVerbLuft>(m_aufbau.get());
        v->Durchmesser.m_dW = 0.12;
        v->Umfang.m_dW = 0.63;
        v->Flaeche.m_dW = 0.0314;
        v->Zulufttemperatur.m_dW = 12.0;
        if (!bErgebnis) return v;
        auto f = std::make_unique<CVerbLuftWerte>();
        f->dM = 0.0125;
        f->dRe = 5400.0;
        f->dEta = 1.82e-5;
        f->dPsi = 0.031;
        f->dRho = 1.18;
        f->dW = 2.7;
        f->cwdZeta13.m_dW = 0.45;
        f->cwdP13.m_dW = 1.9;
        f->cwdZeta23.m_dW = 0.55;
        f->cwdP23.m_dW = 2.1;
        f->dP = 3.3;
        v->Faelle.push_back(std::move(f));
        return v;
    }

    // A chimney section or a connecting piece of the layout and the document.
    std::unique_ptr<CRohr> Rohr(bool bVerb, int nBelegung, int nPosition)
    {
        if (bVerb) return Abschnitt<CVerb>(nBelegung, nPosition);
        return Abschnitt<CSchorn>(nBelegung, nPosition);
    }

    template <class T>
    std::unique_ptr<T> Abschnitt(int nBelegung, int nPosition)
    {
        auto r = std::make_unique<T>();
        r->m_nBelegung = nBelegung;
        r->m_nPosition = nPosition;
        r->m_pAufbau = m_aufbau.get();
        r->SetDokument(&m_doc);
        return r;
    }

    const std::filesystem::path& Ordner() const { return m_ordner->Path(); }

    ListenDok m_doc;
    std::unique_ptr<CAufBauE> m_aufbau;
};
