#include "ui/CTibButton.h"

#include <string>

#include "platform/StringTable.h"
#include "ui/ErsetzeControl.h"
#include "ui/ZidMsg.h"

namespace brn::ui {

void SendeKnopfHinweis(QWidget* pKnopf, int nHinweisId, bool bDrin)
{
    if (nHinweisId == 0) return;
    if (bDrin)
        ZidSend(pKnopf, WM_ZID_PROMPT, 3L, std::string(brn::LoadString(nHinweisId)));
    else
        ZidSend(pKnopf, WM_ZID_PROMPT, 0L);
}

}  // namespace brn::ui

CTibButton::CTibButton(QWidget* pParent) : QPushButton(pParent) {}

CTibButton* CTibButton::SubclassDlgItem(int nId, int nHinweisId, QWidget* pParent)
{
    auto* b = brn::ui::ErsetzeDurchNeu<CTibButton>(pParent, nId);
    if (b) b->m_nHinweisId = nHinweisId;
    return b;
}

void CTibButton::enterEvent(QEnterEvent* e)
{
    brn::ui::SendeKnopfHinweis(this, m_nHinweisId, true);
    QPushButton::enterEvent(e);
}

void CTibButton::leaveEvent(QEvent* e)
{
    brn::ui::SendeKnopfHinweis(this, m_nHinweisId, false);
    QPushButton::leaveEvent(e);
}

CTibBitButton::CTibBitButton(QWidget* pParent) : CBitmapButton(pParent) {}

void CTibBitButton::enterEvent(QEnterEvent* e)
{
    brn::ui::SendeKnopfHinweis(this, m_nHinweisId, true);
    CBitmapButton::enterEvent(e);
}

void CTibBitButton::leaveEvent(QEvent* e)
{
    brn::ui::SendeKnopfHinweis(this, m_nHinweisId, false);
    CBitmapButton::leaveEvent(e);
}
