#pragma once
// The focus trap at the end of a page's tab order: tabbing past the page's end turns the page (or
// moves on in the host dialog). Shift+Tab on the page's first control comes here too, as the page's
// tab order wraps in its own dialog.
#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>

class CSteuerTabControl : public QLineEdit {
public:
    // nModus 0 moves the focus within the host dialog, 1 asks the host for a page change.
    explicit CSteuerTabControl(QWidget* pSeite, unsigned char nModus = 0);

    unsigned char m_nModus;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The page's visible, enabled tab stops other than the trap, in tab order.
    QList<QWidget*> TabStops() const;
    QPointer<QWidget> m_pErster;  // watched for Shift+Tab
};
