#pragma once
// One row of a row list: a dialog without prompt line in alternating colours. Tab past its last field
// moves to the next row, Shift+Tab before its first field to the previous one; at the list's ends the
// focus leaves the list. Ctrl+Tab, Ctrl+Shift+Tab and Ctrl+Enter go to the page as page commands.
#include <string>

#include <QtCore/QPointer>
#include <QtGui/QColor>

#include "ui/CISCDialog.h"

class CListDlg;
class QLineEdit;

class CListDialog : public CISCDialog {
public:
    static constexpr int ID_WRAP_VOR = 4711;      // reached by Tab from the last field
    static constexpr int ID_WRAP_ZURUECK = 4712;  // reached by Shift+Tab from the first field
    static constexpr int TEMPLATE_ZEILE = 543;
    static inline const QColor HELLGELB = QColor(255, 255, 192);

    CListDialog(int nTemplateId, CListDlg* pListe);
    explicit CListDialog(CListDlg* pListe);

    // Creates the row as a child of the list box.
    void Create(QWidget* pParent);
    // The outermost dialog around the list.
    QWidget* GetTopDialog() const;
    // The focus on the row's last visible, enabled tab stop; nothing when there is none.
    void FocusLastField();
    // The focus on the row's first tab stop.
    void FocusFirstField();
    // The text the list sorts by; empty in the base.
    virtual std::string GetSortText() const { return {}; }
    // A row never closes itself.
    void SaveAndClose() override {}
    // Escape cancels the dialog that holds the list; the row stays.
    void reject() override;
    void PositionWindow() override {}

    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    int m_nTemplate;
    CListDlg* m_pListe;
    QColor m_crZeile = QColor(255, 255, 255);
    QPointer<QLineEdit> m_pWrapVor;
    QPointer<QLineEdit> m_pWrapZurueck;

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool focusNextPrevChild(bool bNext) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The row's tab stops in order, the two wrap controls last.
    QList<QWidget*> TabStops(bool bMitWrap) const;
    void WrapErreicht(bool bVor);
};
