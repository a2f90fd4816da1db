#pragma once
// A row of the grouping and section pages (template 547): the row's label and a choice stored into
// its matrix cell at once. Group mode offers "-", "1" to "98" (the cell is the selection, 0 = no
// group); section mode "1", "2", "3" (the cell is the selection + 1).
#include <string>

#include "ui/CListDialog.h"

class CWShort;
class QComboBox;

class CDlgGruppe : public CListDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 547;
    static constexpr int IDC_POSITION = 1218;
    static constexpr int IDC_GRUPPE_LABEL = 1765;
    static constexpr int IDC_GRUPPE = 1215;
    static constexpr int kMaxGruppe = 98;

    CDlgGruppe(CListDlg* pListe, const std::string& strLabel, CWShort& zelle, bool bAbschnitte);

    QComboBox* Auswahl() const { return m_pAuswahl; }

protected:
    void OnInitDialog() override;

private:
    CWShort& m_Zelle;
    bool m_bAbschnitte;
    QComboBox* m_pAuswahl;
};
