#pragma once
// The manufacturer and type lists of the heat-generator page, read from the manufacturer table and
// the heat-generator table by key (no query text is built from what the user typed).
#include <string>
#include <vector>

class CHerstellerTab;
class CWaermeDBTab;

namespace brn::dlg {

struct WrzListenEintrag {
    std::string strText;  // without trailing blanks
    long nSatz = 0;       // record number
};

// Manufacturers of heat generators (VONWAS 1) whose fuel list BRST holds the fuel number as "%02d;",
// in the order of tag KEY_V; the working tag PRIMARY is selected again. Empty without the table.
std::vector<WrzListenEintrag> HerstellerListe(CHerstellerTab* pTab, int nBrstNr);
// Types of the manufacturer for the fuel number (tag KEY_H_B_E, key "%-50s%10d"); only records with
// a fire-opening width (open fireplace) or a nominal output (other layouts). Tag KEY_H follows.
std::vector<WrzListenEintrag> TypListe(CWaermeDBTab* pTab, const std::string& strHersteller, int nBrstNr,
                                       bool bKamin);

}  // namespace brn::dlg
