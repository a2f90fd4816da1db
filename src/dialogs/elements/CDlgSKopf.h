#pragma once
// The chimney-head insulation page (template 156), the head's second page: the kind of additional
// insulation or cladding above the roof and its thermal resistance, typed in or computed from up to
// three layers of the material catalogue. Works on a copy of the whole head.
#include <array>

#include "dialogs/elements/CBrnDialog.h"

class CSKopf;
class CMyComboBox;
class CParsedEdit;
class QButtonGroup;
class QCheckBox;

class CDlgSKopf : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 156;
    enum : int {
        IDC_KEINE = 4711, IDC_FREI = 1091, IDC_FREI_KALT = 1092, IDC_VERKLEIDUNG = 1097, IDC_SCHICHTEN = 1664,
        IDC_WDW = 1105, IDC_DICKE = 1102, IDC_WDW_ANRECHENBAR = 1096, IDC_NAME = 1083, IDC_WERT = 1093,
        IDC_SCHICHT_DICKE = 1088, IDC_LBL_WERT = 1243, IDC_FALLE = 4712, IDC_BILD = 1641,
    };
    static constexpr int ANZ_SCHICHTEN = 3;

    explicit CDlgSKopf(CSKopf& kopie, QWidget* pParent = nullptr);

    void OnArt(int nArt);
    void OnSchichten();
    void OnSchichtGewaehlt(int i);
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    int ExchangeWerte(bool bSpeichern) override;

    CSKopf& m_Kopf;
    // Per layer row: the name comes from the material list (else typed).
    std::array<int, ANZ_SCHICHTEN> m_bListe{1, 1, 1};

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Gruppe(bool bAn);
    void Modus(int i);
    void BindeWert(int i);
    CMyComboBox* Name(int i) const;
    CParsedEdit* Edit(int nId) const;

    QButtonGroup* m_pArt = nullptr;
    bool m_bStart = false;  // the page opens: the layers are shown, not reloaded
};
