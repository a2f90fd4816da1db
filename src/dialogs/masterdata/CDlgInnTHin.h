#pragma once
// "Ergänzen Querschnittstabelle" (template 142): one new cross-section, a diameter or edge length,
// or two sides for the letter "O", and with a "*" in the form mark a cladding thickness; handed
// back as the text of a list row.
#include <string>

#include "dialogs/elements/CBrnDialog.h"
#include "kernel/CWDouble.h"

class CParsedEdit;

class CDlgInnTHin : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 142;
    enum : int {
        IDC_WERT1 = 1175, IDC_LBL_WERT1 = 1176, IDC_LBL_WERT2 = 1177, IDC_WERT2 = 1178, IDC_EH_WERT1 = 1179,
        IDC_EH_WERT2 = 1180, IDC_LBL_WANGE = 1181, IDC_WANGE = 1182, IDC_EH_WANGE = 1183,
    };

    explicit CDlgInnTHin(QWidget* pParent = nullptr);

    void SaveAndClose() override;
    CParsedEdit* Edit(int nId) const;

    CWDouble m_cwdWert1;    // first dimension, m
    CWDouble m_cwdWert2;    // second side, m
    CWDouble m_cwdWange;    // cladding thickness, m
    std::string m_strForm;  // the shape letter; a trailing "*" asks for the cladding
    int m_bWange = 0;
    int m_bTrennzeichen = 0;  // 0: sides joined by a tab, "x" and a tab; 1: by " x "
    std::string m_strErgebnis;

protected:
    void OnInitDialog() override;
};
