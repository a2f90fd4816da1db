#pragma once
// "Ermitteln Abgasmassenstrom" (template 535): the steam-boiler calculator of a heat generator on a
// copy. Every edit recalculates; "Übernahme" ends with OK, the caller copies the calculator back.
// "Zwischenablage" copies the dialog as a text table.
#include <string>
#include <vector>

#include "elements/heatgen/CCalcMassenstrom.h"
#include "ui/CISCDialog.h"

class CParsedEdit;
class QLabel;

class CDlgCalcMassenstrom : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 535;
    static constexpr int IDC_ZWISCHENABLAGE = 1752;
    static constexpr int IDC_EH_BRENNSTOFF = 1751;

    explicit CDlgCalcMassenstrom(QWidget* pParent = nullptr);

    // The dialog's rows as text: group captions on their own lines, every row "label:" (30
    // characters), the value (10 characters, right-aligned) and the unit.
    std::string ZwischenablageText() const;
    void OnZwischenablage();

    CParsedEdit* Edit(int nId) const;

    CCalcMassenstrom m_Calc;

protected:
    void OnInitDialog() override;

private:
    // One line of the text: a group caption, or a label with its edit and unit.
    struct Eintrag {
        QWidget* gruppe = nullptr;
        QLabel* label = nullptr;
        int nEdit = 0;
        QLabel* einheit = nullptr;
    };
    std::vector<Eintrag> m_eintraege;
};
