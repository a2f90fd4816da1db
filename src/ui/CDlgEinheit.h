#pragma once
// Dialog 109 "Auswahl Maßeinheit": the display unit of one value among the units of its quantity (F5).
#include <string>

#include "ui/CISCDialog.h"

class CWerte;
class QListWidget;

class CDlgEinheit : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 109;
    static constexpr int IDC_LISTE = 1000;

    explicit CDlgEinheit(QWidget* pParent = nullptr);

    QListWidget* Liste() const { return m_pListe; }

    std::string m_strEinheit;        // the chosen unit's name
    unsigned short m_nEinheit = 0;   // in: the value's display unit; after OK: the chosen one

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    QListWidget* m_pListe;
};

// The unit selection for the dialog toolkit's F5 (the hook CZidUmgebung::einheitWaehlen): opens the
// dialog modally over parent and answers its result (1 OK, 2 Cancel); after OK nEinheit is the choice.
int WaehleEinheit(QWidget* parent, const CWerte& wert, unsigned short& nEinheit);
