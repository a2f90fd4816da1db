#pragma once
// The information on a manufacturer (dialog 486 "Info über Hersteller"): the address block of its
// record in HERSTELL and its remark, which OK stores in the memo INFO.
#include <string>

#include <QtWidgets/QDialog>

class CHerstellerTab;
class QLabel;
class QPlainTextEdit;

class CDlgHrstInfo : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 486;
    static constexpr int IDC_ADRESSE = 1644, IDC_BEMERKUNG = 1600;

    explicit CDlgHrstInfo(QWidget* pParent = nullptr);
    ~CDlgHrstInfo() override;

    // The address block of the table's current record, lines separated by "\n\r".
    static std::string Adresse(const CHerstellerTab& tab);

    // Goes to the record and fills the address and the remark (the program's table when null).
    void OnInitDialog();
    // Stores the remark in INFO and writes the record.
    void accept() override;

    long m_nSatz = 0;               // record of the manufacturer, set by the caller
    CHerstellerTab* m_pTabelle = nullptr;
    std::string m_strAdresse;
    std::string m_strBemerkung;

protected:
    void showEvent(QShowEvent* e) override;

private:
    CHerstellerTab* Tabelle() const;

    QLabel* m_pAdresse = nullptr;
    QPlainTextEdit* m_pBemerkung = nullptr;
    bool m_bInitialisiert = false;
};
