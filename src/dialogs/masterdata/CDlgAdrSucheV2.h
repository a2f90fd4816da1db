#pragma once
// The match-code list of the address book (template 1540): every address by match code with a
// preview of the selected one; hands back its record number.
#include <string>

#include "ui/CISCDialog.h"

class QLineEdit;
class QListWidget;

class CDlgAdrSucheV2 : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1540;
    enum : int {
        IDC_MATCH = 1061, IDC_NAME1 = 1042, IDC_NAME2 = 1043, IDC_STRASSE = 1044, IDC_PLZORT = 1223,
        IDC_LOESCHEN = 3, IDC_GRUPPE = 1310,
    };

    explicit CDlgAdrSucheV2(QWidget* pParent = nullptr);

    // The line of one address: code, name and place in columns, the record number behind tabs.
    static QString Zeile(const std::string& match, const std::string& name1, const std::string& ort, long nSatz);

    void FillListe();
    void OnSelchange();
    void OnLoeschen();
    void reject() override;

    long m_lSatzNr = 0;
    std::string m_strName1, m_strName2, m_strStrasse, m_strPLZOrt, m_strMatch;

    QListWidget* Liste() const { return m_pListe; }

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    QLineEdit* m_pEdit;
    QListWidget* m_pListe;
};
