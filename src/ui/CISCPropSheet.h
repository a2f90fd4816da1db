#pragma once
// The sheet that hosts CISCPropertyPage pages: a tab bar over a stack of pages (a page with a field
// that cannot be stored refuses to be left, which QTabWidget cannot express), OK "&Weiter", Cancel
// and Help. A sheet opened again starts on the page that was active at its last OK.
#include <vector>

#include <QtWidgets/QDialog>

class CISCPropertyPage;
class QPushButton;
class QStackedWidget;
class QTabBar;

class CISCPropSheet : public QDialog {
    Q_OBJECT
public:
    CISCPropSheet(int nTitelId, QWidget* pParent, int nErsteSeite = 0);

    // Appends a page; the sheet owns it.
    void AddPage(CISCPropertyPage* pSeite);
    int GetPageCount() const { return static_cast<int>(m_seiten.size()); }
    CISCPropertyPage* GetPage(int nIndex) const;
    int GetActiveIndex() const;
    CISCPropertyPage* GetActivePage() const;
    // Makes the page active when the current page lets itself be left.
    bool SetActivePage(int nIndex);

    // Opens modally on the remembered page.
    int DoModal();
    // The OK command (id 1): remember the active page, then accept when the page may be left.
    void OnOK();
    // The OK command from the event queue (a page's SaveAndNext).
    void PostOK();

    QTabBar* TabBar() const { return m_pTabs; }

    int m_nLetzteSeite = 0;           // active page at the last OK
    int m_nWert1 = 0, m_nWert2 = 0;   // for derived sheets
    int m_nHilfeId = 0;               // help context of the help button

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Zeige(int nIndex);

    std::vector<CISCPropertyPage*> m_seiten;
    QTabBar* m_pTabs;
    QStackedWidget* m_pStapel;
    QPushButton* m_pOK;
    QPushButton* m_pAbbrechen;
    QPushButton* m_pUebernehmen;
    QPushButton* m_pHilfe;
    bool m_bWechsel = false;  // inside a page change
};
