#pragma once
// The user data (template 178): the firm that works with the program. "&Weiter" writes them to
// "Anwender.dat" and hands them back; the shown data can also be stored as a record of table
// BRNANWENDER, and a stored record taken back into the form.
#include <filesystem>
#include <string>

#include "ui/CISCDialog.h"

struct CAnwenderDaten;

class CDlgAnwender : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 178;
    enum : int {
        IDC_NAME1 = 1038, IDC_NAME2 = 1039, IDC_NAME3 = 1050, IDC_STRASSE = 1040, IDC_PLZORT = 1041,
        IDC_TEL = 1042, IDC_FAX = 1043, IDC_HANDY = 1049, IDC_EMAIL = 1047, IDC_WWW = 1048,
        IDC_HINZUFUEGEN = 1731, IDC_UEBERSICHT = 1733, IDC_HINWEIS = 1601,
    };

    explicit CDlgAnwender(QWidget* pParent = nullptr);

    void SetDaten(const CAnwenderDaten& d);
    CAnwenderDaten Daten() const;

    // Writes "Anwender.dat" and ends with IDOK; a file that cannot be written keeps the dialog open.
    void OnWeiter();
    void OnHinzufuegen();
    void OnUebersicht();
    void reject() override;

    std::string m_strName1, m_strName2, m_strName3, m_strStrasse, m_strPLZOrt, m_strTel, m_strFax, m_strHandy,
        m_strEMail, m_strWWW;
    // The file "&Weiter" writes; the writable program folder's "Anwender.dat" unless set.
    std::filesystem::path m_pfadDatei;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void SaveAndClose() override { OnWeiter(); }
};
