#pragma once
// Page "min. Abgasgeschwindigkeit nicht erfüllt" of the measures sheet of multiple occupancy: the
// velocity flags of the sheet's engine as bitmap toggles.
#include <array>

#include "calculation/COpti_M.h"
#include "dialogs/elements/CBrnPropPage.h"
#include "ui/CISCBitmapButtonGroup.h"

class CPgeMsn_W : public CBrnPropPage {
    Q_OBJECT
public:
    static constexpr int IDD = COpti_M::kVorlageGeschwindigkeit;
    static constexpr int IDC_GRUPPE = 1310;

    CPgeMsn_W();
    ~CPgeMsn_W() override;

    COpti_M* m_pOpti = nullptr;  // the sheet's engine

    CISCBitmapButton* Knopf(int n) const;

protected:
    void OnInitDialog() override;

private:
    std::array<CISCBitmapButtonGroup, COpti_M::kGeschwindigkeit> m_gruppen;
};
