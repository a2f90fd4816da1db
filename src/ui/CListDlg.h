#pragma once
// A list whose items are rows of input fields (CListDialog). The rows are child widgets of a scroll
// area; at most ten show, more give a vertical scroll bar. The list owns its rows.
#include <vector>

#include <QtWidgets/QScrollArea>

class CListDialog;
class QVBoxLayout;

class CListDlg : public QScrollArea {
    Q_OBJECT
public:
    explicit CListDlg(QWidget* pParent = nullptr);
    ~CListDlg() override;

    // Creates the row as a child of the list and appends it (in sort order when sorted).
    void AddRow(CListDialog* pRow);
    // Removes the item and deletes its row; the selection moves with the rows behind it.
    void DeleteString(int nIndex);
    void ResetContent();
    // Selects the item and tells the parent (queued), as a selection change does.
    void SetCurSel(int nIndex);
    int GetCurSel() const { return m_nAuswahl; }
    // Selects the item that holds the row, with notification; nothing for a row not in the list.
    void SelectRow(CListDialog* pRow);
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    CListDialog* Row(int nIndex) const;
    int IndexOf(const CListDialog* pRow) const;

    // The focus leaves the list forwards (Tab) or backwards (Shift+Tab).
    void VerlasseListe(bool bVor);

    // Members in their given order.
    int m_nMaxZeilen = 10;
    int m_bFesteHoehe = 0;
    bool m_bSortiert = false;  // rows ordered by GetSortText

signals:
    // The selection changed (LBN_SELCHANGE); the index of the selected row.
    void AuswahlGeaendert(int nIndex);

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    void Anpassen(const CListDialog* pRow);

    QWidget* m_pInhalt;
    QVBoxLayout* m_pZeilen;
    std::vector<CListDialog*> m_rows;  // owned through m_pInhalt
    int m_nAuswahl = -1;
    bool m_bBreiter = false;  // widened once for the scroll bar
};
