/*
 * Fills the choice lists by walking a table along a key, so entries come in the order of the tag.
 * An entry pairs the trimmed text with its record number, which lets the caller go straight to the
 * record. A missing or closed table, or one without the tag, gives an empty list.
 */
#include "dialogs/elements/WrzListen.h"

#include "database/CHerstellerTab.h"
#include "database/CWaermeDBTab.h"
#include "platform/Numbers.h"

namespace brn::dlg {

std::vector<WrzListenEintrag> HerstellerListe(CHerstellerTab* pTab, int nBrstNr)
{
    std::vector<WrzListenEintrag> liste;
    if (!pTab || !pTab->IsOpen() || pTab->m_tagKEY_V < 0) return liste;
    brn::CXBaseTable& d = *pTab->GetData();
    if (d.RecCount() == 0) return liste;
    const std::string brst = brn::Format("%02d;", nBrstNr);
    const CTabelle::TagWahl wahl(d, pTab->m_tagKEY_V, pTab->m_tagPRIMARY);
    // The fuel list is searched as text: fuel 3 is looked for as "03;".
    for (int rc = d.SeekDouble(1); rc == brn::XB_OK; rc = d.SeekNextDouble(1))
        if (pTab->m_BRST.GetStr().find(brst) != std::string::npos)
            liste.push_back({CTabelle::OhneEndLeer(pTab->m_HERSTELLER.GetStr()), d.RecNo()});
    return liste;
}

std::vector<WrzListenEintrag> TypListe(CWaermeDBTab* pTab, const std::string& strHersteller, int nBrstNr,
                                       bool bKamin)
{
    std::vector<WrzListenEintrag> liste;
    if (!pTab || !pTab->IsOpen() || pTab->m_tagKEY_H_B_E < 0) return liste;
    brn::CXBaseTable& d = *pTab->GetData();
    // Both parts have fixed widths: the name fills 50 characters, and fuel 3 follows as nine
    // blanks and "3".
    const std::string key = CTabelle::SchluesselText(strHersteller, 50) + brn::Format("%10d", nBrstNr);
    const CTabelle::TagWahl wahl(d, pTab->m_tagKEY_H_B_E, pTab->m_tagKEY_H);
    for (int rc = d.Seek(key); rc == brn::XB_OK; rc = d.SeekNext(key)) {
        const double wert = bKamin ? pTab->m_FEU_BR.GetDouble() : pTab->m_QN.GetDouble();
        // A zero width or output keeps the type off the list.
        if (wert != 0.0) liste.push_back({CTabelle::OhneEndLeer(pTab->m_TYP.GetStr()), d.RecNo()});
    }
    return liste;
}

}  // namespace brn::dlg
