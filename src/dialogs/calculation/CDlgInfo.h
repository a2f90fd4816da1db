#pragma once
// The result information: the remarks on the current result and the way to the measures. A
// modeless panel of the view, to which it posts its messages; without a parent a modal dialog.
#include <string>

#include <QtCore/QPointer>

#include "dialogs/elements/CBrnDialog.h"

class QPlainTextEdit;

class CDlgInfo : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 294;
    static constexpr int IDC_TEXT = 1218;
    static constexpr int IDC_MASSNAHME = 1329;

    explicit CDlgInfo(QWidget* pParent = nullptr);

    // Puts the text into the edit (also while the panel is shown).
    void SetText(const std::string& text);
    QPlainTextEdit* TextFeld() const { return m_pText; }

    void SaveAndClose() override;
    void reject() override;

    std::string m_strText;
    QPointer<QWidget> m_pEltern;  // the view; null: a modal dialog

protected:
    void OnInitDialog() override;

private:
    void OnMassnahme();
    QPlainTextEdit* m_pText;
};
