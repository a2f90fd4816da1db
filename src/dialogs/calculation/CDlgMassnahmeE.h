#pragma once
// The measures catalogue of single occupancy ("Maßnahmenkatalog"): one bitmap toggle per measure,
// bound to the dialog's own copy of the engine's flags (-1 disabled, 0 up, 1 pressed). "&Lösung"
// ends with OK, "Abbruch" with Cancel; the caller decides what an OK changes.
#include <array>

#include "calculation/COpti_E.h"
#include "dialogs/elements/CBrnDialog.h"
#include "ui/CISCBitmapButtonGroup.h"

class CDlgMassnahmeE : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = COpti_E::kVorlage;
    static constexpr int IDC_LOESUNG = 1;
    static constexpr int IDC_ABBRUCH = 2;
    static constexpr int IDC_HILFE = 32773;

    explicit CDlgMassnahmeE(QWidget* pParent = nullptr);
    ~CDlgMassnahmeE() override;

    // The working copy; set it before the dialog is shown.
    COpti_E m_opti;

    // The toggle of flag n (COpti_E order); null before the dialog was shown.
    CISCBitmapButton* Knopf(int n) const;

    // "&Lösung" (the button or Enter) with measures offered and none chosen says so and keeps the
    // choice open.
    void SaveAndClose() override;

protected:
    void OnInitDialog() override;

private:
    std::array<CISCBitmapButtonGroup, COpti_E::kAnzahl> m_gruppen;
};
