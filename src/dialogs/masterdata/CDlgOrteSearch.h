#pragma once
// The place search (template 1542): a type-ahead list of the places of table PLZORT ordered by post
// code or by place name; hands back the record number of the chosen place. The list is filled with
// the places whose post code or name begins with the first letter typed; later letters only move
// the selection.
#include <string>

#include "ui/CISCDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

class CDlgOrteSearch : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1542;
    enum : int {
        IDC_SUCHTEXT = 1551, IDC_LISTE = 1539, IDC_PLZ = 1540, IDC_ORTSNAMEN = 1541, IDC_HOEHE_WARNUNG = 1552,
    };

    explicit CDlgOrteSearch(QWidget* pParent = nullptr);

    // Builds the line of one place (record number nSatz) for the order.
    static QString Zeile(const std::string& plz, const std::string& ort, long nSatz, int nSortierung);

    void FillListe();
    void OnChangeSuchtext();
    void OnSelchangeListe();
    void OnSortierung();
    void reject() override;

    int m_nSortierung = 1;          // 0 post codes, 1 place names
    std::string m_strSuchtext;
    long m_lSatzNr = 0;             // 0 = none
    bool m_bHoeheWarnung = false;
    std::string m_strBuchstabe;     // the first letter of the last fill

    QListWidget* Liste() const { return m_pListe; }

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void SaveAndClose() override;

private:
    QLineEdit* m_pSuchtext;
    QListWidget* m_pListe;
    QRadioButton* m_pPLZ;
    QRadioButton* m_pOrte;
    QLabel* m_pWarnung;
};
