#pragma once
// The stored remarks of table BEMERKUN (template 389): pick one or delete some. Ends with the
// table on the chosen record; deletions are packed when the dialog goes.
#include <string>

#include <QtWidgets/QDialog>

class QListWidget;

class CDlgBemDBV2 : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 389;
    enum : int { IDC_LISTE = 1059, IDC_LOESCHEN = 3 };

    explicit CDlgBemDBV2(QWidget* pParent = nullptr);
    ~CDlgBemDBV2() override;

    // The line of one remark: code in 20 columns, the first 50 characters of the text, the number.
    static QString Zeile(const std::string& match, const std::string& text, long nSatz);

    void FillListe();
    void OnSelchange();
    void OnWeiter();
    void OnLoeschen();
    void reject() override;

    bool m_bGeloescht = false;

    QListWidget* Liste() const { return m_pListe; }

private:
    QListWidget* m_pListe;
};
