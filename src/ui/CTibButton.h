#pragma once
// A push button and a bitmap button that show a hint in the prompt line while the pointer is over
// them; leaving brings the previous prompt back.
#include <QtWidgets/QPushButton>

#include "ui/CBitmapButton.h"

class CTibButton : public QPushButton {
public:
    explicit CTibButton(QWidget* pParent = nullptr);
    // Takes over the dialog's button with the id; false when there is none.
    static CTibButton* SubclassDlgItem(int nId, int nHinweisId, QWidget* pParent);

    int m_nHinweisId = 0;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

class CTibBitButton : public CBitmapButton {
public:
    explicit CTibBitButton(QWidget* pParent = nullptr);

    int m_nHinweisId = 0;  // set by the owner

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

namespace brn::ui {
// WM_ZID_PROMPT for a hint button: kind 3 with the hint while inside, kind 0 and null on leaving.
void SendeKnopfHinweis(QWidget* pKnopf, int nHinweisId, bool bDrin);
}
