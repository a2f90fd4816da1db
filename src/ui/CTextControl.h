#pragma once
// A static text in its own text and background colours.
#include <QtGui/QColor>
#include <QtWidgets/QLabel>

class CTextControl : public QLabel {
public:
    explicit CTextControl(QWidget* pParent = nullptr);
    // Takes over the dialog's static text with the id; null when there is none.
    static CTextControl* SubclassDlgItem(int nId, QWidget* pParent, QColor text, QColor grund);

    QColor m_crText = QColor(0, 0, 0);
    QColor m_crGrund = QColor(0, 0, 0);

protected:
    void paintEvent(QPaintEvent* e) override;
};
