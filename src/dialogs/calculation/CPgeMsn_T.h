#pragma once
// Page "Temperaturbedingung nicht erfüllt" of the measures sheet of multiple occupancy: the
// temperature flags of the sheet's engine as bitmap toggles.
#include <array>

#include "calculation/COpti_M.h"
#include "dialogs/elements/CBrnPropPage.h"
#include "ui/CISCBitmapButtonGroup.h"

class CPgeMsn_T : public CBrnPropPage {
    Q_OBJECT
public:
    static constexpr int IDD = COpti_M::kVorlageTemperatur;
    static constexpr int IDC_GRUPPE = 1310;

    CPgeMsn_T();
    ~CPgeMsn_T() override;

    COpti_M* m_pOpti = nullptr;  // the sheet's engine

    CISCBitmapButton* Knopf(int n) const;

protected:
    void OnInitDialog() override;

private:
    std::array<CISCBitmapButtonGroup, COpti_M::kTemperatur> m_gruppen;
};
