#pragma once
// "Variante definieren" (template 504): asks for the name under which the layout's settings are
// stored as a variant.
#include <string>

#include <QtWidgets/QDialog>

class QLineEdit;

class CDlgVariante : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 504;
    static constexpr int IDC_BEZEICHNUNG = 1218;
    static constexpr int IDC_ERKLAERUNG = 1673;
    static constexpr int kMaxLaenge = 50;  // the width of the table's VARIANTE field

    explicit CDlgVariante(QWidget* pParent = nullptr);

    QLineEdit* Bezeichnung() const { return m_pName; }
    void accept() override;

    std::string m_strName;

private:
    QLineEdit* m_pName;
};
