#pragma once
// The installation-room page of multiple occupancy (template 1546): one row per installation room
// of the system, over copies of all room records of the document. Selecting a row makes the record
// it edits the page's bound object, so that the function keys refer to it.
#include <memory>
#include <vector>

#include "dialogs/elements/CBrnDialog.h"

class CAufRaum_MF;
class CDlgAufraumLine;
class CListDlg;

class CDlgAufraumMF_V2 : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1546;
    enum : int { IDC_LISTE = 1766, IDC_GRUPPE = 1271 };

    // kopien: copies of every room record of the document, owned by the caller; pRaum the record
    // whose pages these are.
    CDlgAufraumMF_V2(CAufRaum_MF* pRaum, std::vector<std::unique_ptr<CAufRaum_MF>>& kopien, QWidget* pParent = nullptr);

    // Stores the rows too: the master stores its pages before it takes them back.
    int ExchangeWerte(bool bSpeichern) override;
    void ZeigeSyntaxFehler() override;
    void OnAuswahl(int nIndex);

    CListDlg* Liste() const { return m_pListe; }
    CDlgAufraumLine* Zeile(int nIndex) const;

    std::vector<std::unique_ptr<CAufRaum_MF>>& m_aRaeume;
    CAufRaum_MF* m_pAuswahl = nullptr;  // the record of the selected row

protected:
    void OnInitDialog() override;

private:
    CListDlg* m_pListe;
    QPointer<CDlgAufraumLine> m_pFehlerZeile;  // the row whose field stopped the last store
};
