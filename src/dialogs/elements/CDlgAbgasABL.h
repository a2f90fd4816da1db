#pragma once
// The exhaust-air opening page (template 434): shape and dimensions of the opening, temperature and
// humidity of the exhaust air, the sum of its single resistances and, after a calculation, the
// exhaust-air volume flow. Works on a copy of the opening; its resistances have their own page.
#include <string>

#include "dialogs/elements/CBrnDialog.h"

class CAbgasAbluft;

class CDlgAbgasABL : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 434;
    enum : int {
        IDC_FORM = 1589, IDC_WEITE1 = 1590, IDC_LBL_WEITE1 = 1250, IDC_EINHEIT1 = 1591, IDC_WEITE2 = 1592,
        IDC_LBL_WEITE2 = 1253, IDC_EINHEIT2 = 1593, IDC_TEMPERATUR = 1104, IDC_EH_TEMPERATUR = 1107,
        IDC_FEUCHTE = 1105, IDC_SUMME_ZETA = 1260, IDC_VOLUMENSTROM = 1262,
    };

    explicit CDlgAbgasABL(CAbgasAbluft& kopie, QWidget* pParent = nullptr);

    // The shape list's choice (and the start): label, binding and visibility of the dimensions.
    void OnForm();
    // Stores and validates; the copy's status follows, faulty also with faulty resistances.
    void SaveAndClose() override;
    void reject() override;

    CAbgasAbluft& m_Abluft;
    std::string m_strVolumenstrom = "*";  // set by the creator after a calculation

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
};
