#pragma once
// The legend of the proof: a text shown modally.
#include <string>

#include <QtWidgets/QDialog>

class QPlainTextEdit;

class CDlgLegende : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 398;
    static constexpr int IDC_TEXT = 1218;

    explicit CDlgLegende(QWidget* pParent = nullptr);
    // Puts m_strText into the edit (the start of the modal run).
    void Initialisiere();
    int exec() override;
    QPlainTextEdit* TextFeld() const { return m_pText; }

    std::string m_strText;

private:
    QPlainTextEdit* m_pText;
};
