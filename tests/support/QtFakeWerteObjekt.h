#pragma once
// A small model object for the toolkit's tests: three lengths in metres with their ranges, and a log
// of every call the dialog makes.
#include <string>
#include <vector>

#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"

namespace brn::test {

class CFakeWerteObjekt : public CISCBase {
public:
    // Control ids of the three values and of their unit labels.
    static constexpr int ID_H = 1001, ID_L = 1002, ID_D = 1003;
    static constexpr int ID_H_EINHEIT = 1101, ID_L_EINHEIT = 1102, ID_D_EINHEIT = 1103;

    CFakeWerteObjekt();

    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override;
    void EinheitGeaendert(CWerte* pWert) override;
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override;
    std::string GetIniSection() const override { return "TestObjekt"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    std::string GetFehlerText(unsigned short nControlId) override;

    std::vector<CWerte*> Werte() { return {&m_cwdH, &m_cwdL, &m_cwdD}; }

    CWDouble m_cwdH;  // wirksame Höhe, 0 .. 100 m
    CWDouble m_cwdL;  // gestreckte Länge, 0 .. 200 m; its proposal is H
    CWDouble m_cwdD;  // 0.05 .. 2 m

    std::vector<std::string> m_log;  // "RefreshWerte", "SetVorschlag 1002", ...
    int m_nWertGeaendertAntwort = 1;
    double m_dRefreshD = -1.0;       // >= 0: RefreshWerte sets D to it (a derived value)
    std::string m_strFehlerText;     // the object's own message for a faulty control
};

}  // namespace brn::test
