#pragma once
// The base of the wizard pages of the layout (occupancy table, groupings, sections per connecting
// piece, heat generators per operating state): a row list that is rebuilt whenever the page is
// shown, and the picture area 1390 in which the layout draws the installation with the page's mode.
#include "dialogs/elements/CBrnDialog.h"

class CAufBauE;
class CBrantelDoc;
class CListDlg;
class CMehrStatic;
class QBoxLayout;

class CAufbauAssistent : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDC_BILD = 1390;

    CAufbauAssistent(int nVorlage, CAufBauE& kopie, CBrantelDoc* pDoc, int nListeId, int nZeilen);

    // The wizard's tree items under the layout's item, as the layout gives them.
    void InsertTreeItems(CMaskenItem& item) override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    // Builds the rows anew from the working copy.
    virtual void FuelleZeilen() = 0;

    CListDlg* Zeilen() const { return m_pListe; }
    int m_nBildModus = 0;

protected:
    void OnInitDialog() override;
    void showEvent(QShowEvent* e) override;
    // The layout: controls above the list, the list, and the picture to the right.
    QBoxLayout* m_pOben;
    QBoxLayout* m_pLinks;
    CAufBauE& m_Aufbau;
    CBrantelDoc* m_pDoc;
    CListDlg* m_pListe;
    CMehrStatic* m_pBild;
};
