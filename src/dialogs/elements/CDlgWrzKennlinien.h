#pragma once
// The characteristic-curves page of a heat generator in multiple occupancy (template 346): the
// coefficients of the four curve rows and the two diagrams. It edits its own copy of the curve set
// and reports every change to the heat-generator page, which owns the curve logic.
#include "dialogs/elements/CBrnDialog.h"
#include "elements/heatgen/CWRZKennlinie.h"

class CParsedEdit;
class CWaerme;
class CWndDiagKennlinie_PW;
class CWndDiagKennlinie_TW;
class QRadioButton;

class CDlgWrzKennlinien : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 346;
    static constexpr int IDC_NORM = 1609, IDC_FREI = 1610, IDC_FALLE = 4712;
    static constexpr int IDC_LEG_VOLL = 1611, IDC_LEG_TEIL = 1612, IDC_LEG_AUS = 1613;

    explicit CDlgWrzKennlinien(QWidget* pParent = nullptr);

    // The curve set is copied in; nModus 0 read-only presets, 1 free input.
    void SetKennlinie(const CWRZKennlinie& kennlinie, int nModus, bool bTeillast, bool bEinstellwert);
    // 1: EN 13384-2 chosen (1609 enabled); 0: free input chosen and 1609 disabled. Either way the
    // page to notify hears of it.
    void SetNormModus(int nModus);
    // The heat generator both diagrams draw.
    void SetWaerme(CWaerme* pWaerme);

    CParsedEdit* Edit(int nId) const;
    QRadioButton* Radio(int nId) const;

    CWRZKennlinie m_Kennlinie;
    QWidget* m_pMelden = nullptr;  // the heat-generator page
    int m_nModus = 0;
    bool m_bTeillast = false, m_bEinstellwert = false;
    CWndDiagKennlinie_TW* m_pDiagTw = nullptr;
    CWndDiagKennlinie_PW* m_pDiagPw = nullptr;

    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Melde(long nWas);
    void OnNorm();
    void OnFrei();
};
