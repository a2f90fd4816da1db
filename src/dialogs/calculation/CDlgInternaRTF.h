#pragma once
// The internal values: the document's results table as rich text, to read and to copy.
#include <optional>
#include <string>

#include <QtWidgets/QDialog>

class QTextEdit;

class CDlgInternaRTF : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 519;
    static constexpr int IDC_TEXT = 1429;
    static constexpr int IDC_KOPIEREN = 1720;

    explicit CDlgInternaRTF(QWidget* pParent = nullptr);

    // Takes over the rich text (file bytes); none: the dialog opens empty.
    void SetQuelle(std::optional<std::string> rtf) { m_quelle = std::move(rtf); }
    // Puts the text in place, the cursor at its start (the start of the modal run).
    void Initialisiere();
    int exec() override;
    QTextEdit* TextFeld() const { return m_pText; }

    void OnKopieren();

private:
    std::optional<std::string> m_quelle;
    QTextEdit* m_pText;
};
