#pragma once
// Dialog 437 "Drucker definieren": two named printers for the project report besides the default
// printer. Each "Definieren..." lets the user choose a printer; its configuration goes into the
// printer file "_PRT_1.prt" or "_PRT_2.prt" and its name into INI "LuL" "Drucker1" or "Drucker2".
#include <functional>
#include <string>

#include <QtWidgets/QDialog>

#include "reports/LlReport.h"

class CBrantelDoc;

namespace brn::reports {

class CDlgDruckerDEF : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 437;
    static constexpr int IDC_DRUCKER1 = 1595, IDC_DEFINIEREN1 = 1596, IDC_DRUCKER2 = 1597, IDC_DEFINIEREN2 = 1598;

    explicit CDlgDruckerDEF(QWidget* pParent = nullptr);

    void OnDefinieren1();
    void OnDefinieren2();
    void OnHilfe();
    void DefineDrucker(std::string& strName, const char* key, const char* suffix);

    // The printer set-up: answers false when cancelled, else the chosen printer and its settings.
    // Tests put a chooser of their own here.
    using DruckerWahl = std::function<bool(QWidget* parent, std::string& name, LlDruckerEinstellung& einstellung)>;
    static DruckerWahl& Wahl();

    std::string m_strDrucker1;
    std::string m_strDrucker2;
    CBrantelDoc* m_pDoc = nullptr;  // set by the opener

protected:
    void showEvent(QShowEvent* e) override;

private:
    void LadeControls();
    bool m_bInitialisiert = false;
};

// The set-up dialog of the program: one of the installed printers, paper and orientation.
bool DruckerEinrichten(QWidget* parent, std::string& name, LlDruckerEinstellung& einstellung);

}  // namespace brn::reports
