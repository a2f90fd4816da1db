#pragma once
// Two small notices with a check box that stops their automatic showing; the state lives in the
// application INI file. The outlet notice writes the box at once, the insulation-shell notice on OK.
#include <string>

#include <QtWidgets/QDialog>

class QCheckBox;
class QLabel;

class DlgInfoMuendung : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 509;
    static constexpr int IDC_NICHT_MEHR = 1705;
    static constexpr int IDC_TEXT = 1600;

    explicit DlgInfoMuendung(QWidget* pParent = nullptr);
    int exec() override;
    QCheckBox* Box() const { return m_pBox; }
    QLabel* TextFeld() const { return m_pText; }
    // Reads the state and puts caption and text in place (the start of the modal run).
    void Initialisiere();

    int m_nCheck = 0;
    std::string m_strText;     // empty: the template's text
    std::string m_strTitel;    // empty: the template's caption
    std::string m_strSection = "MUENDUNG";
    std::string m_strKey = "InfoMuendung";

private:
    void OnCheck();
    QCheckBox* m_pBox;
    QLabel* m_pText;
};

class CDlgInfoDSchalen : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 516;
    static constexpr int IDC_NICHT_MEHR = 1712;

    explicit CDlgInfoDSchalen(QWidget* pParent = nullptr);
    int exec() override;
    QCheckBox* Box() const { return m_pBox; }
    void Initialisiere();
    void accept() override;

    int m_nCheck = 0;
    std::string m_strSection;

private:
    QCheckBox* m_pBox;
};
