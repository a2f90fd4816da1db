#pragma once
// One row of the multiple-occupancy room page (template 548): the room's number, its kind
// ("Heizraum" or "Lüftungsverbund") and its supply-air draught. Heat generators that share the room
// share the row: the row edits the first of their records and passes every edit on to the others.
#include <string>
#include <vector>

#include "ui/CListDialog.h"

class CAufRaum_MF;

class CDlgAufraumLine : public CListDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 548;
    enum : int { IDC_NUMMER = 1767, IDC_ART = 1768, IDC_FOERDERDRUCK = 1769, IDC_EINHEIT = 1770 };

    // saetze: the room's records, the first of them the one the row edits; not owned.
    CDlgAufraumLine(CListDlg* pListe, const std::string& strNummer, std::vector<CAufRaum_MF*> saetze);

    // The number with leading zeros to three digits, so that the rows sort by number.
    std::string GetSortText() const override;
    int ExchangeWerte(bool bSpeichern) override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    // The kind list's choice: exponent and proposed draught follow.
    void OnArt();

    CAufRaum_MF& Satz() const { return *m_aSaetze.front(); }

    std::string m_strNummer;
    std::vector<CAufRaum_MF*> m_aSaetze;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    // The row's record into the room's other records.
    void Gleiche();
};
