#pragma once
// A bitmap button that shows its focus picture while the pointer is over it.
#include <QtCore/QPointer>

#include "ui/CBitmapButton.h"

class CISCFlatButton : public CBitmapButton {
public:
    explicit CISCFlatButton(QWidget* pParent = nullptr);
    // The focus goes back to the window that had it when the pointer came; the hover state ends.
    void EndHover();
    bool Hover() const { return m_bHover != 0; }

    QPointer<QWidget> m_pFokusVorher;
    int m_bHover = 0;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
