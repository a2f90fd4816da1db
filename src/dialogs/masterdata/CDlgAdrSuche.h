#pragma once
// The sound-alike search over the address book (template 177): the names whose sound-alike code
// matches the search text, then every record that holds the text anywhere.
#include <string>
#include <utility>
#include <vector>

#include "ui/CISCDialog.h"

class CAdresseTab;
class QLineEdit;
class QListWidget;

class CDlgAdrSuche : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 177;
    enum : int { IDC_SUCHBEGRIFF = 1054, IDC_SUCHEN = 4, IDC_GEFUNDEN = 1055 };

    explicit CDlgAdrSuche(QWidget* pParent = nullptr);

    // NAME1 and record number of every hit, in the order found: the sound-alike pass (a code that
    // ends in filler zeros takes the range up to the code with its zeros turned into nines, a full
    // code only itself), then the text pass over every record not marked deleted. A record found
    // by both passes stands twice.
    static std::vector<std::pair<std::string, long>> Suche(CAdresseTab& tab, const std::string& text);

    void OnSuchen();
    void OnWeiter();
    void reject() override;

    long m_lSatzNr = -1;  // -1 none

    QListWidget* Liste() const { return m_pListe; }

protected:
    // Enter acts as "&Weiter".
    void SaveAndClose() override { OnWeiter(); }

private:
    QLineEdit* m_pSuchbegriff;
    QListWidget* m_pListe;
};
