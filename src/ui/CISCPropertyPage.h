#pragma once
// The page twin of CISCDialog: the same binding, messages, colours, prompt line, help and Enter rule,
// hosted by a CISCPropSheet. A page that cannot store a modified field refuses to be left; leaving
// checks its values; the end of its work (Enter, button 3, the F8 walk) is SaveAndNext.
#include <QtWidgets/QWidget>

#include "ui/CISCBindung.h"

class CISCPropSheet;

class CISCPropertyPage : public QWidget, public CISCBindung {
    Q_OBJECT
public:
    // nTemplateId names the page; the second argument is ignored (as it always was).
    CISCPropertyPage(int nTemplateId, int nIgnoriert, CISCBase* pWerteObjekt, int nPromptModus, int nTitelId);
    CISCPropertyPage();

    int TemplateId() const { return m_nTemplateId; }
    int TitelId() const { return m_nTitelId; }

    // The sheet places the page.
    virtual void PositionWindow() {}
    // Stores all bound values and asks the sheet to go on (its OK command).
    virtual void SaveAndNext();

    // Called by the sheet when it makes the page the active one (first time: initialisation).
    virtual void OnSetActive();
    // Called by the sheet before it leaves the page; false refuses.
    virtual bool OnKillActive();

    // The class library's modified flag of the page.
    void SetModified(bool bGeaendert = true) { m_bGeaendert = bGeaendert; }
    bool IsModified() const { return m_bGeaendert; }

    CISCPropSheet* Sheet() const;

protected:
    virtual void OnInitDialog();
    void Abschliessen() override { SaveAndNext(); }
    // Closing with a result code goes through the page's Enter path, as WM_ZID_GEHEZU (-1, code).
    long OnSchliessen(long nErgebnis) override;

    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int m_nTemplateId = 0;
    int m_nTitelId = 0;
    bool m_bInitialisiert = false;
    bool m_bGeaendert = false;
};
