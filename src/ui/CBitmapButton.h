#pragma once
// The class library's bitmap button: four pictures (up, down, focus, disabled) drawn 1:1 into the
// button. A button without pictures draws a plain raised face with its text, so that a missing
// picture never leaves an invisible control.
#include <string>

#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>

class CBitmapButton : public QAbstractButton {
public:
    explicit CBitmapButton(QWidget* pParent = nullptr);

    // Pictures from the resources ":/bitmaps/<name>.png"; an empty name leaves the picture out.
    bool LoadBitmaps(const std::string& strUp, const std::string& strDown = {}, const std::string& strFocus = {},
                     const std::string& strDisabled = {});
    // The pictures named after the button: <name>U, <name>D, <name>F, <name>X.
    bool AutoLoad(const std::string& strName);
    void SetBitmaps(QPixmap up, QPixmap down = {}, QPixmap focus = {}, QPixmap disabled = {});

    // The pushed state (drawn with the down picture).
    void SetGedrueckt(bool b);
    bool Gedrueckt() const { return m_bGedrueckt; }

    QSize sizeHint() const override;

protected:
    // The picture for the state; the hover flag of a flat button counts as focus.
    const QPixmap& Bild(bool bHover) const;
    void ZeichneBild(QPainter& p, const QRect& r, bool bHover) const;
    void paintEvent(QPaintEvent* e) override;

    QPixmap m_up, m_down, m_focus, m_disabled;
    bool m_bGedrueckt = false;
};
