/*
 * Carries a page through its stay in the sheet. OnSetActive loads the controls at the first
 * activation, OnKillActive stores and checks them, and SaveAndNext stores them and queues the
 * sheet's OK. Keys go to the binding first and to QWidget when it does not take them.
 */
#include "ui/CISCPropertyPage.h"

#include <QtGui/QKeyEvent>

#include "ui/CISCPropSheet.h"

CISCPropertyPage::CISCPropertyPage(int nTemplateId, int, CISCBase* pWerteObjekt, int nPromptModus, int nTitelId)
    : QWidget(nullptr), CISCBindung(this, pWerteObjekt, nPromptModus), m_nTemplateId(nTemplateId), m_nTitelId(nTitelId)
{
}

CISCPropertyPage::CISCPropertyPage() : CISCPropertyPage(0, 0, nullptr, PROMPT_KEINE, 0) {}

CISCPropSheet* CISCPropertyPage::Sheet() const
{
    // The stack lies between page and sheet, so one step up is not enough. Null while the page
    // belongs to no sheet.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* s = qobject_cast<CISCPropSheet*>(p)) return s;
    return nullptr;
}

void CISCPropertyPage::OnInitDialog() { InitBindung(); }

void CISCPropertyPage::OnSetActive()
{
    if (!m_bInitialisiert) {
        m_bInitialisiert = true;
        OnInitDialog();
    }
}

bool CISCPropertyPage::OnKillActive()
{
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return false;
    }
    // Range errors do not hold the user: the page is left, its faulty fields stay red.
    if (m_pWerteObjekt) ValidateWerte();
    return true;
}

void CISCPropertyPage::SaveAndNext()
{
    // The result can be ignored: the queued OnOK calls OnKillActive on the active page, which
    // stores again and refuses if that fails.
    ExchangeWerte(true);
    if (CISCPropSheet* s = Sheet()) s->PostOK();
}

long CISCPropertyPage::OnSchliessen(long nErgebnis)
{
    m_nResult = static_cast<int>(nErgebnis);
    m_nGeheZuW = -1;
    m_nGeheZuL = nErgebnis;
    PostOK();
    return 1;
}

void CISCPropertyPage::keyPressEvent(QKeyEvent* e)
{
    if (!EnterTaste(e)) QWidget::keyPressEvent(e);
}

bool CISCPropertyPage::eventFilter(QObject* o, QEvent* e)
{
    return FilterTaste(o, e) || QWidget::eventFilter(o, e);
}

void CISCPropertyPage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PlatzierePrompt();
}

void CISCPropertyPage::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    DrawCornerBitmap();
}
