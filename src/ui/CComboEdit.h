#pragma once
// The linked text field of a bound combo box: shows the choice while the list is hidden and hands
// the focus to the combo box.
#include <QtWidgets/QLineEdit>

class CMyComboBox;
class CWerte;

class CComboEdit : public QLineEdit {
    Q_OBJECT
public:
    CComboEdit(CMyComboBox* pCombo, CWerte* pWert, QWidget* parent = nullptr);
    int HilfeKontext() const;

    CMyComboBox* m_pCombo;
    CWerte* m_pWert;

protected:
    void focusInEvent(QFocusEvent* e) override;
};
