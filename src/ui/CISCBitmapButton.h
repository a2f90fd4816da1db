#pragma once
// A bitmap button of a group that acts as a radio group, or as one toggle, bound to an integer of
// the page. The button keeps a margin of 2 pixels around its picture for the blinking focus frame:
// a widget cannot paint outside itself.
#include <QtWidgets/QWidget>

#include "ui/CBitmapButton.h"

class CISCBitmapButtonGroup;

class CISCBitmapButton : public CBitmapButton {
public:
    static constexpr int RAHMEN = 2;         // the frame's margin around the picture
    static constexpr int BLINK_MS = 500;

    explicit CISCBitmapButton(QWidget* pParent = nullptr);

    // Switches the button: a toggle inverts, a radio button goes on; then the group follows.
    void Toggle();
    // Whether the focus frame is drawn at this moment (it blinks).
    bool RahmenSichtbar() const { return m_bRahmen; }
    QSize sizeHint() const override;

    // Members in their given order.
    int m_bOn = 0;
    CISCBitmapButtonGroup* m_pGruppe = nullptr;
    int m_nIndex = -1;
    int m_bProgrammAuswahl = 0;   // set while the group selects the button: no change message
    int m_bToggle = 0;
    int m_bSpaceDown = 0;
    int m_nTimerId = 0;           // blink timer, 0 none

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    bool m_bRahmen = false;
};
