#pragma once
// The page "Überströmöffnung" (template 1539) of the air-transfer opening of an air-flue section:
// its cross-section form, the first dimension (diameter or width, one value for every form), the
// second width of a rectangle and its zeta.
#include "dialogs/elements/CBrnDialog.h"

class CUeberStroem;

class CDlgUeberStroem : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1539;
    enum : int { IDC_FORM = 1724, IDC_WEITE1 = 1726, IDC_SPIN = 2201, IDC_WEITE2 = 1194, IDC_EINHEIT2 = 1729,
                 IDC_LBL_WEITE1 = 1725, IDC_LBL_WEITE2 = 1191 };

    explicit CDlgUeberStroem(CUeberStroem& oeffnung, QWidget* pParent = nullptr);
    void OnForm();

    CUeberStroem& m_Oeffnung;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
};
