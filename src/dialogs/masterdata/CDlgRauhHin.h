#pragma once
// "Hinzufügen Material Innenschale" (template 140): a new inner-shell material with its mean
// roughness; after "Weiter" the name value holds the whole list text (name, tab, "r=", roughness).
#include "dialogs/elements/CBrnDialog.h"
#include "kernel/CWDouble.h"
#include "kernel/CWString.h"

class CDlgRauhHin : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 140;
    enum : int { IDC_NAME = 1163, IDC_RAUH = 1164, IDC_EH_RAUH = 1165, IDC_LBL_NAME = 1172, IDC_LBL_RAUH = 1173 };

    explicit CDlgRauhHin(QWidget* pParent = nullptr);

    void SaveAndClose() override;

    CWString m_cwsName;
    CWDouble m_cwdRauh;  // m

protected:
    void OnInitDialog() override;
};
