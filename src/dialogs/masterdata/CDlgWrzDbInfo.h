#pragma once
// The notice of the heat-generator database (dialog 551 "Info Wärmeerzeugerdatenbank"): shows the
// rich text "waermedb.dat" shipped in the install folder and asks to accept it. It ends only by its two
// buttons: 1 "Akzeptieren", 2 "NICHT akzeptieren"; Escape and the close box do nothing.
#include <filesystem>
#include <string>

#include <QtWidgets/QDialog>

class QTextEdit;

class CDlgWrzDbInfo : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 551;
    static constexpr int IDC_TEXT = 1775, IDC_AKZEPTIEREN = 1776, IDC_NICHT_AKZEPTIEREN = 1777;

    explicit CDlgWrzDbInfo(QWidget* pParent = nullptr);
    ~CDlgWrzDbInfo() override;

    // Loads the file into the text and sets the caption. A missing, unreadable or empty file gives a
    // short notice of our own: the user never accepts an empty text.
    void OnInitDialog();
    // Where the notice is read: the install folder, which holds what ships with the program also
    // when the writable program folder lies elsewhere.
    std::filesystem::path HinweisDatei() const;
    // The notice cannot be dismissed: only the two buttons end it.
    void reject() override {}

    std::string m_strDatei = "waermedb.dat";
    std::string m_strTitel;  // empty: the template's caption
    QTextEdit* m_pText = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_bInitialisiert = false;
};
