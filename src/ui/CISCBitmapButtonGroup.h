#pragma once
// A group of bitmap buttons bound to the page's selection variable: the index of the radio button
// that is on, or for a single toggle button 1 on, 0 off, -1 disabled.
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include "ui/CISCBitmapButton.h"

class QWidget;

class CISCBitmapButtonGroup {
public:
    CISCBitmapButtonGroup() = default;
    ~CISCBitmapButtonGroup();
    CISCBitmapButtonGroup(const CISCBitmapButtonGroup&) = delete;
    CISCBitmapButtonGroup& operator=(const CISCBitmapButtonGroup&) = delete;

    // Takes over the dialog's button with the id; its pictures are named after the button's text.
    CISCBitmapButton* AttachButton(QWidget* pDialog, int nId, int bToggle, int* pAuswahl);
    // A new button with the four pictures; 0 when it cannot be created.
    CISCBitmapButton* AddBitmapButton(QWidget* pParent, const QRect& rect, const std::string& strUp,
                                      const std::string& strDown, const std::string& strFocus,
                                      const std::string& strDisabled);
    // A new visible button with the next id of the counter; its index or -1.
    int CreateButton(QWidget* pParent, const QRect& rect);

    // The index, or -1 for an invalid one. Sends no change message.
    int SelectButton(int nIndex, bool bFokus);
    // The button with its label; 0 for an invalid index.
    int EnableButton(int nIndex, bool bEnable);
    int ShowButton(int nIndex, bool bShow);
    void SyncToggleButton();
    int GetCheckedIndex() const;
    bool HasButton(const QWidget* pButton) const;

    CISCBitmapButton* Button(int nIndex) const;
    int Anzahl() const { return static_cast<int>(m_arrButtons.size()); }

    // After a button was switched: the others go off, the variable follows, the parent is told.
    void Umgeschaltet(CISCBitmapButton* pButton);
    // The arrow keys on a radio button: the next (or previous) enabled button; true when it moved.
    bool Pfeil(CISCBitmapButton* pButton, bool bVor);

    // Members in their given order.
    std::vector<QPointer<CISCBitmapButton>> m_arrButtons;  // owned; null once the parent window took one down
    int* m_pAuswahl = nullptr;
    int m_bExklusiv = 0;

private:
    CISCBitmapButton* Anhaengen(CISCBitmapButton* b, int bToggle);
};
