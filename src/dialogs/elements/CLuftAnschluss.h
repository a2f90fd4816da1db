#pragma once
// The combustion-air connection of a heat generator taken over from outside (template 538): kind,
// diameter and pipe pair.
#include <string>
#include <vector>

#include <QtWidgets/QDialog>

class QLineEdit;
class QListWidget;

class CLuftAnschluss : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 538;
    static constexpr int IDC_ART = 1002, IDC_DURCHMESSER = 1003, IDC_PAAR = 1004, IDC_D_TEXT = 1219, IDC_P_TEXT = 1220;

    explicit CLuftAnschluss(QWidget* pParent = nullptr);

    // 0.080 up to, not including, 0.300 in steps of 0.005, three decimals.
    static std::vector<std::string> Durchmesser();

    int m_nArt = 1;
    std::string m_strDurchmesser;
    std::string m_strPaar;

    QListWidget* Liste(int nId) const;
    QLineEdit* Feld(int nId) const;

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Austausch(bool bSpeichern);
    bool m_bGeladen = false;
};
