#pragma once
// A picture area whose parent draws the picture (WM_ZID_BILDZEICHNEN, lparam this area: the parent
// paints on it at once) and hears of clicks (WM_ZID_BILDKLICK with the point in the area).
#include <QtWidgets/QWidget>

class CMehrStatic : public QWidget {
public:
    explicit CMehrStatic(QWidget* pParent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};
