#pragma once
// The tables of the flue sections and the chimney head: a clean program state with its INI in a
// temporary folder and ',' as decimal separator, a layout, and a document that answers the few
// values the tables ask. Rows are compared as one readable text each.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/CDatenbank.h"
#include "document/CAufBauE.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "elements/sections/InnenTab.h"
#include "kernel/CAusgabeZeile.h"
#include "kernel/CDocWertQuelle.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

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

class ListenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        ResetDatenbank();
        InnenTab().Leeren();
        brn::ProgramState().m_ini.SetPath(m_dir / "Brantel5_6.INI");
        brn::ProgramState().m_writableFolder = m_dir.Path();
        brn::ProgramState().m_installFolder = m_dir.Path();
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
        ResetDatenbank();
        InnenTab().Leeren();
        CSchorn::ResetIniWerte();
        CVerb::ResetGrenzen();
        brn::ResetProgramState();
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

    brn::test::TempFolder m_dir;
    ListenDok m_doc;
    std::unique_ptr<CAufBauE> m_aufbau;
};
