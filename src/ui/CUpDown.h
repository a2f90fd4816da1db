#pragma once
// The up-down control beside an edit field: its arrows, and the arrow keys in the field, step the
// field as its own spin step does (up 0, down 1). The field's dialog may step the value itself
// (the next standard cross-section); otherwise the field counts whole numbers within its range.
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractSpinBox>

class CParsedEdit;

class CUpDown : public QAbstractSpinBox {
    Q_OBJECT
public:
    CUpDown(CParsedEdit* pBuddy, QWidget* pParent);

    CParsedEdit* Buddy() const { return m_pBuddy; }
    void stepBy(int nSchritte) override;

    // Puts an up-down control for the field right beside it in its dialog's layout, with the
    // control id (0: none); the control shows and hides with the field.
    static CUpDown* Neben(CParsedEdit* pFeld, int nId = 0);

protected:
    StepEnabled stepEnabled() const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<CParsedEdit> m_pBuddy;
    QObject* m_pBuddyObjekt = nullptr;  // compared only: the field may be half destroyed
};
