#pragma once
// The page of the flue-gas heat exchanger (template 428): maker, type and year, outlet temperature,
// draught and volume flow at full and part load, the shape and size of the inlet and outlet
// sockets, the transition at the entry of the following section, and the place (connecting piece
// or vertical part) with the position page ("Lage") that divides the two sections there.
#include <QtCore/QPointer>

#include "dialogs/elements/CBrnDialog.h"

class CBrantelDoc;
class CDlgSplittRohr;
class CWTauscher;
class QComboBox;

class CDlgWTauscher : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 428;
    enum : int {
        IDC_HERSTELLER = 1571, IDC_TYP = 1109, IDC_BAUJAHR = 1110,
        IDC_TW_VOLL = 1572, IDC_TW_TEIL = 1036, IDC_PW_VOLL = 1038, IDC_PW_TEIL = 1039,
        IDC_VOL_VOLL = 1043, IDC_VOL_TEIL = 1044,
        IDC_FORM_EIN = 1574, IDC_D_EIN = 1047, IDC_W2_EIN = 1048, IDC_LBL_D_EIN = 1575, IDC_LBL_W2_EIN = 1577,
        IDC_EH_D_EIN = 1049, IDC_EH_W2_EIN = 1050,
        IDC_FORM_AUS = 122, IDC_D_AUS = 1051, IDC_W2_AUS = 1052, IDC_LBL_D_AUS = 1576, IDC_LBL_W2_AUS = 128,
        IDC_EH_D_AUS = 1053, IDC_EH_W2_AUS = 1054,
        IDC_UEBERGANG = 1157, IDC_UEBERGANG_WERT = 1104, IDC_LBL_UEBERGANG = 1578, IDC_EH_UEBERGANG = 1579,
        IDC_ORT = 1217,
        IDC_GRUPPE_KENNWERTE = 1580, IDC_GRUPPE_EIN = 1581, IDC_GRUPPE_AUS = 1582, IDC_GRUPPE_UEBERGANG = 1583,
        IDC_GRUPPE_ORT = 1584,
    };

    // kopie: the page's working copy; pDoc: its document (layout, sections).
    CDlgWTauscher(CWTauscher& kopie, CBrantelDoc* pDoc, QWidget* pParent = nullptr);

    void OnUebergang();
    void OnFormEin();
    void OnFormAus();
    void OnSelchangeOrt();

    void InsertTreeItems(CMaskenItem& item) override;
    void SaveAndClose() override;
    void reject() override;

    // Stores the page and the position page and checks them; the result (1 valid, 2 faulty, also
    // with faulty single resistances) becomes the copy's status.
    int Pruefe();
    // The position page into the two sections at the chosen place; answers whether a section changed.
    bool UebernehmeLage();

    QComboBox* Ort() const;

    CWTauscher& m_WT;
    CBrantelDoc* m_pDoc;
    QPointer<CDlgSplittRohr> m_pLage;  // the position page, set by the element
    bool m_bLageAktiv = false;
    int m_nOrt = -1;
    int m_nOrtIndex = -1;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    void Form(bool bEin);
    void Zeige(int nId, bool bAn);
    void Beschrifte(int nId, int nString);
};
