#pragma once
// The list of faulty inputs, shown by the dialog and page bases when the user asks for every error.
#include <string>

#include <QtWidgets/QDialog>

class QPlainTextEdit;

class CZeigFehler : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 121;
    static constexpr int IDC_TEXT = 1050;

    explicit CZeigFehler(QWidget* pParent = nullptr);
    void Initialisiere();
    int exec() override;
    QPlainTextEdit* TextFeld() const { return m_pText; }

    std::string m_strText;

private:
    QPlainTextEdit* m_pText;
};
