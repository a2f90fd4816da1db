#pragma once
// Dialog 455 "Seitenränder": the top and left page margins of a report form, in cm (0 to 2).
// The opener sets the form's path before showing it. OK rewrites the margins into the form; a
// margin above 2 cm keeps the dialog open with the range message.
#include <filesystem>

#include "kernel/CWDouble.h"
#include "ui/CISCDialog.h"

class QLayout;

namespace brn::reports {

class CDlgFormularRand : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 455;
    static constexpr int IDC_OBEN = 1039, IDC_LINKS = 1040, IDC_SEITENRAENDER = 1310;

    explicit CDlgFormularRand(QWidget* pParent = nullptr);

    // Reads the margins of m_strFormular; an empty path leaves them as they are.
    void ReadRaender();
    void SaveAndClose() override;

    std::filesystem::path m_strFormular;
    CWDouble m_cwdOben;
    CWDouble m_cwdLinks;

protected:
    CDlgFormularRand(int nTemplateId, QWidget* pParent);
    void OnInitDialog() override;
    // Builds the group of the two margins into the layout.
    QWidget* BaueRaender();
    // The row of "&Weiter", "Abbruch" and "Hilfe".
    QLayout* BaueKnoepfe();
    // After the margins: the options of the derived dialog.
    virtual void SchreibeOptionen() {}
};

}  // namespace brn::reports
