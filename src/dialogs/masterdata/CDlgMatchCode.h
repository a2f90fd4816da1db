#pragma once
// Asks for the match code under which a remark is stored (template 1543) and guards that a code
// is used once: a code that exists may be replaced after a question.
#include <string>

#include <QtWidgets/QDialog>

class QLineEdit;

class CDlgMatchCode : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1543;
    enum : int { IDC_MATCHCODE = 1547 };

    explicit CDlgMatchCode(QWidget* pParent = nullptr);

    void OnOK();
    void reject() override;

    std::string m_strMatchCode;
    // The record whose code the user agreed to replace, 0 for none. The opener deletes it only once
    // the new remark is stored, so that a failed store loses nothing.
    long m_lErsetzen = 0;

private:
    QLineEdit* m_pEdit;
};
