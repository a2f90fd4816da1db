#pragma once
// The bound button: a push button that carries a value's function keys and hint.
#include <QtWidgets/QPushButton>

#include "ui/CDlgItem.h"

class CMyButton : public QPushButton, public CDlgItem {
    Q_OBJECT
public:
    explicit CMyButton(QWidget* parent = nullptr);
    ~CMyButton() override;

    // Binds the value and takes the place of the dialog's button with that id; false when there is none.
    bool BindWert(int nId, CWerte* pWert, QWidget* pDialog);

    bool OnCommand(int nBefehl) override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QMetaObject::Connection m_fokus;
};
