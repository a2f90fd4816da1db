#pragma once
// The outlet page (template 488), the chimney head's first page: the design of the outlet and, for
// room-sealed air-flue systems, of the combustion-air inlet with their zetas, and the position of the
// outlet on the roof, the region and obstacles, from which the outlet judges the wind pressure.
// Works on a copy of the head's outlet; the head takes it back.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/elements/CBrnDialog.h"
#include "elements/fittings/CMuendung.h"

class CAufBauE;
class CRohr;
class QLabel;

class CDlgMuendung : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 488;
    enum : int {
        IDC_GESTALTUNG = 1654, IDC_EINTRITT = 1667, IDC_ZETA_AUSTRITT = 1225, IDC_ZETA_EINTRITT = 1226,
        IDC_VERGITTERT = 1722, IDC_ABSTAND_FIRST = 1219, IDC_ABSTAND_DACH = 1218, IDC_DACHNEIGUNG = 1220,
        IDC_LAGE = 1657, IDC_REGION = 1658, IDC_HINDERNISSE = 1659, IDC_ABSTAND_L = 1221, IDC_S1 = 1227,
        IDC_S2 = 1228, IDC_H = 1229, IDC_WINKEL = 1222, IDC_HOEHENWINKEL = 1223, IDC_WINDDRUCK = 1224,
        IDC_MELDUNG = 1600, IDC_INFO = 1645, IDC_LBL_Z_EIN = 1662, IDC_LBL_EINTRITT = 1663,
        IDC_GRUPPE_EINTRITT = 1668,
    };

    // pAufbau: the document's layout (decides whether the inlet part exists); pRohr: the top
    // chimney section (decides whether the insulation page is offered); both may be null.
    CDlgMuendung(CMuendung& kopie, CAufBauE* pAufbau, CRohr* pRohr, QWidget* pParent = nullptr);

    void OnGestaltung();
    void OnEintritt();
    void OnLage();
    void OnHindernisse();
    void OnInfo();
    // The wind-pressure input follows the design, the obstacles and the layout.
    void Freigabe();
    void InsertTreeItems(CMaskenItem& item) override;
    int ExchangeWerte(bool bSpeichern) override;

    CMuendung& m_Muendung;
    CAufBauE* m_pAufbau;
    CRohr* m_pRohr;
    // The head whose tree items the page adds (the document's); may be null.
    std::function<void(CMaskenItem&)> m_fnBaumEintraege;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Schalte(int nId, bool bAn);
    std::vector<std::string> m_aGestaltung;
    std::vector<std::string> m_aEintritt;
};
