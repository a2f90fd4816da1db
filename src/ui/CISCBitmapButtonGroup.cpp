/*
 * Keeps a set of buttons, the integer bound to them and the change message in step. A button that
 * was switched calls Umgeschaltet, which turns the others off, writes the integer and posts
 * WM_ZID_GRUPPE. SelectButton takes the same path but marks the button first, so that no message
 * goes out; Pfeil uses SelectButton and then posts the message itself. The order in which buttons
 * are added fixes their indices, and with them the values a radio group stores.
 */
#include "ui/CISCBitmapButtonGroup.h"

#include <QtWidgets/QWidget>

#include "ui/CISCBitmapButton.h"
#include "ui/ControlId.h"
#include "ui/ErsetzeControl.h"
#include "ui/ZidMsg.h"

namespace {

// Control ids of created buttons, process-wide.
int g_nNaechsteId = 5000;

void SetzeLabel(CISCBitmapButton* b, bool bEnable)
{
    if (QWidget* label = brn::ui::NaechsterText(b)) label->setEnabled(bEnable);
}

}  // namespace

CISCBitmapButtonGroup::~CISCBitmapButtonGroup()
{
    // Each entry is a QPointer, which turns null when Qt destroys the button with its parent
    // window, so a button is not deleted twice.
    for (CISCBitmapButton* b : m_arrButtons) delete b;  // null pointers delete nothing
}

CISCBitmapButton* CISCBitmapButtonGroup::Anhaengen(CISCBitmapButton* b, int bToggle)
{
    b->m_pGruppe = this;
    // The size before the append is the position the button gets: the first has index 0, the
    // second 1. Button() relies on index and position being the same.
    b->m_nIndex = static_cast<int>(m_arrButtons.size());
    b->m_bToggle = bToggle;
    m_arrButtons.push_back(b);
    return b;
}

CISCBitmapButton* CISCBitmapButtonGroup::AttachButton(QWidget* pDialog, int nId, int bToggle, int* pAuswahl)
{
    auto* neu = brn::ui::ErsetzeDurchNeu<CISCBitmapButton>(pDialog, nId);
    if (!neu) return nullptr;
    Anhaengen(neu, bToggle);
    // The first pointer that is not null binds the whole group; pointers passed with later buttons
    // are ignored.
    if (!m_pAuswahl) m_pAuswahl = pAuswahl;
    neu->AutoLoad(neu->text().toStdString());
    const int nWert = m_pAuswahl ? *m_pAuswahl : 0;
    if (bToggle) {
        if (nWert == -1) {
            neu->setEnabled(false);
            SetzeLabel(neu, false);
        } else {
            neu->m_bOn = nWert != 0;
            neu->SetGedrueckt(nWert != 0);
        }
    } else if (neu->focusPolicy() & Qt::TabFocus) {
        // From now on SelectButton leaves the selected button as the Tab stop and gives the others
        // click focus, so Tab enters the radio group once and the arrow keys move inside it.
        m_bExklusiv = 1;
    }
    // Only a radio button is selected by its index: a toggle's 0 means off, not "button 0".
    if (!bToggle && m_pAuswahl && nWert == neu->m_nIndex) SelectButton(neu->m_nIndex, false);
    return neu;
}

int CISCBitmapButtonGroup::CreateButton(QWidget* pParent, const QRect& rect)
{
    if (!pParent) return -1;
    auto* b = new CISCBitmapButton(pParent);
    brn::ui::SetControlId(b, g_nNaechsteId++);
    b->setGeometry(rect);
    b->show();
    return Anhaengen(b, 0)->m_nIndex;
}

CISCBitmapButton* CISCBitmapButtonGroup::AddBitmapButton(QWidget* pParent, const QRect& rect, const std::string& strUp,
                                                         const std::string& strDown, const std::string& strFocus,
                                                         const std::string& strDisabled)
{
    const int n = CreateButton(pParent, rect);
    if (n < 0) return nullptr;
    m_arrButtons[n]->LoadBitmaps(strUp, strDown, strFocus, strDisabled);
    return m_arrButtons[n];
}

CISCBitmapButton* CISCBitmapButtonGroup::Button(int nIndex) const
{
    return nIndex >= 0 && nIndex < Anzahl() ? m_arrButtons[nIndex] : nullptr;
}

void CISCBitmapButtonGroup::Umgeschaltet(CISCBitmapButton* pButton)
{
    // Zero goes in first and stays when a toggle was switched off. A button that is on then
    // overwrites it: radio button 2 stores 2, a toggle 1.
    if (m_pAuswahl) *m_pAuswahl = 0;
    for (CISCBitmapButton* b : m_arrButtons) {
        if (!b) continue;
        if (b != pButton) {
            b->m_bOn = 0;
            b->SetGedrueckt(false);
        } else if (b->m_bOn && m_pAuswahl) {
            *m_pAuswahl = b->m_bToggle ? 1 : b->m_nIndex;
        }
    }
    if (pButton->m_bProgrammAuswahl) {
        // The mark holds for one switch; left set, it would swallow the message of the user's next
        // click.
        pButton->m_bProgrammAuswahl = 0;
        return;
    }
    brn::ui::ZidPost(pButton, brn::ui::WM_ZID_GRUPPE, static_cast<long>(pButton->m_nIndex),
                     QPointer<QWidget>(pButton));
}

int CISCBitmapButtonGroup::SelectButton(int nIndex, bool bFokus)
{
    CISCBitmapButton* b = Button(nIndex);
    if (!b) return -1;
    // Must precede Toggle, which calls Umgeschaltet before it returns. Note that Toggle inverts a
    // toggle button rather than switching it on.
    b->m_bProgrammAuswahl = 1;
    b->Toggle();
    if (m_bExklusiv)
        for (CISCBitmapButton* a : m_arrButtons)
            if (a) a->setFocusPolicy(a == b ? Qt::StrongFocus : Qt::ClickFocus);
    if (bFokus) b->setFocus(Qt::OtherFocusReason);
    return nIndex;
}

int CISCBitmapButtonGroup::EnableButton(int nIndex, bool bEnable)
{
    CISCBitmapButton* b = Button(nIndex);
    if (!b) return 0;
    if (!bEnable) {
        b->m_bOn = 0;
        b->SetGedrueckt(false);
        if (b->m_bToggle && m_pAuswahl) *m_pAuswahl = 0;
    }
    SetzeLabel(b, bEnable);
    b->setEnabled(bEnable);
    return 1;
}

int CISCBitmapButtonGroup::ShowButton(int nIndex, bool bShow)
{
    CISCBitmapButton* b = Button(nIndex);
    if (!b) return 0;
    if (QWidget* label = brn::ui::NaechsterText(b)) label->setVisible(bShow);
    b->setVisible(bShow);
    return 1;
}

// Brings a toggle at index 0 in line with the variable after the program changed it. A negative
// value becomes -1 and disables button and label; other values enable them. Toggle inverts and
// posts the group message, so it runs just when the states differ: a value of 5 with the button
// off ends as 1.
void CISCBitmapButtonGroup::SyncToggleButton()
{
    CISCBitmapButton* b = Button(0);
    if (!b || !b->m_bToggle || !m_pAuswahl) return;
    if (*m_pAuswahl >= 0) {
        b->setEnabled(true);
        SetzeLabel(b, true);
        const bool bSoll = *m_pAuswahl != 0;
        if ((b->m_bOn != 0) != bSoll) b->Toggle();
    } else {
        *m_pAuswahl = -1;
        b->SetGedrueckt(false);
        b->m_bOn = 0;
        b->setEnabled(false);
        SetzeLabel(b, false);
    }
}

int CISCBitmapButtonGroup::GetCheckedIndex() const
{
    for (const CISCBitmapButton* b : m_arrButtons)
        if (b && b->m_bOn) return b->m_nIndex;
    return -1;
}

bool CISCBitmapButtonGroup::HasButton(const QWidget* pButton) const
{
    for (const CISCBitmapButton* b : m_arrButtons)
        if (b == pButton) return true;
    return false;
}

bool CISCBitmapButtonGroup::Pfeil(CISCBitmapButton* pButton, bool bVor)
{
    // The search starts at the lit button, or at the one with the key press when none is lit, and
    // does not wrap round. With 0 lit and 1 disabled, forward lands on 2; forward from the last
    // button returns false.
    int nAn = GetCheckedIndex();
    if (nAn < 0) nAn = pButton->m_nIndex;
    const int nSchritt = bVor ? 1 : -1;
    for (int i = nAn + nSchritt; i >= 0 && i < Anzahl(); i += nSchritt) {
        CISCBitmapButton* b = m_arrButtons[i];
        if (!b || !b->isEnabled()) continue;
        // Selected with focus; the message goes out here, once.
        SelectButton(i, true);
        brn::ui::ZidPost(b, brn::ui::WM_ZID_GRUPPE, static_cast<long>(i), QPointer<QWidget>(b));
        return true;
    }
    return false;
}
