#pragma once
// A small element for the walks: it records what happens to it in a shared log and hands on a
// state that names it, so a test can see who was calculated with whose state.
#include <string>
#include <vector>

#include "kernel/AbgasZustand.h"
#include "kernel/CModul.h"
#include "kernel/CRechenLauf.h"

struct FakeLog {
    std::vector<std::string> eintraege;
};

class FakeModul : public CModul {
public:
    FakeModul(FakeLog& log, ModulKlasse klasse, std::string name, int belegung = 0, int position = 0)
        : m_log(log), m_klasse(klasse)
    {
        m_csName = std::move(name);
        m_nBelegung = belegung;
        m_nPosition = position;
    }

    ModulKlasse GetKlasse() const override { return m_klasse; }

    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return {}; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }

    // Logs "name(in|in2)" with the names of the arriving states ("-" for none), and hands on a
    // state whose csName is "name" and whose dM adds one to the arriving flow.
    AbgasZustand* Berechnung(CRechenLauf&, const AbgasZustand* pIn, int nLastfall, int nFall, const AbgasZustand* pIn2,
                             int nArg) override
    {
        m_log.eintraege.push_back(m_csName + "(" + (pIn ? pIn->csName : "-") + "|" + (pIn2 ? pIn2->csName : "-") + ")");
        m_nLastfall = nLastfall;
        m_nFall = nFall;
        m_nArg = nArg;
        if (m_bOhneZustand) return nullptr;
        if (pIn) m_zustand = *pIn;
        m_zustand.csName = m_csName;
        m_zustand.dM += 1.0;
        return &m_zustand;
    }

    AbgasZustand* Druckbilanz(CRechenLauf&, const AbgasZustand* pIn, int, int, int) override
    {
        m_log.eintraege.push_back("Druckbilanz " + m_csName);
        if (!m_bDruckbilanz) return nullptr;
        if (pIn) m_zustand = *pIn;
        m_zustand.csName = m_csName;
        m_zustand.bEnde = m_bEnde;
        m_zustand.dPze = m_dPze;
        m_zustand.dFoerderDruck_notwendig_Zuluft = m_dZuluft;
        return &m_zustand;
    }

    void SetWertA(double d) override { m_dWertA = d; }
    double GetWertA() override { return m_dEigenerWertA; }
    void SetWertB(double d) override { m_dWertB = d; }
    double GetWertB() override { return m_dEigenerWertB; }
    int GetStatus() override { return 1; }
    void SetHoehe(double d) override { m_dHoehe = d; }
    void AddHoehe(double d) override { m_dHoehe += d; }
    double GetHoehe() override { return m_dHoehe; }
    void InitHoehe() override { m_dHoehe = m_dEigeneHoehe; }
    int HasAbzweig() override { return m_nHatAbzweig; }
    double GetAnschlussFlaeche() override { return m_dAnschlussFlaeche; }
    void UebergabeWerte(int& nArt, double& a, double& b) override
    {
        m_log.eintraege.push_back("Uebergabe " + m_csName + " " + std::to_string(nArt));
        nArt += m_nUebergabeZuwachs;
        a += m_nUebergabeZuwachs;
        b += m_nUebergabeZuwachs;
    }
    void DeleteLetzterFall() override { m_log.eintraege.push_back("DeleteLetzterFall " + m_csName); }

    FakeLog& m_log;
    ModulKlasse m_klasse;
    AbgasZustand m_zustand;
    bool m_bOhneZustand = false;  // Berechnung answers none
    int m_nLastfall = 0, m_nFall = 0, m_nArg = 0;

    bool m_bDruckbilanz = true;   // false: takes no part in the pressure pass
    int m_bEnde = 1;
    double m_dPze = 0.0;
    double m_dZuluft = 0.0;

    double m_dWertA = 0.0, m_dWertB = 0.0;            // received from downstream
    double m_dEigenerWertA = 0.0, m_dEigenerWertB = 0.0;  // handed upstream
    double m_dHoehe = 0.0, m_dEigeneHoehe = 0.0;
    int m_nHatAbzweig = 0;
    double m_dAnschlussFlaeche = 0.0;
    int m_nUebergabeZuwachs = 0;
};
