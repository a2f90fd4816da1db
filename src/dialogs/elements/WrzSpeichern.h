#pragma once
// Storing the heat generator of the page as a record of the heat-generator table (entered by
// hand), with its manufacturer in the manufacturer table. Duplicates are found by typed
// predicates; a replaced duplicate is deleted only after the new record is written.
#include <functional>
#include <string>

class CHerstellerTab;
class CWaermeDBTab;
class CWaerme;

namespace brn::dlg {

struct WrzSpeichernErgebnis {
    bool bGespeichert = false;
    long nSatz = 0;        // the new record (else unchanged 0)
    bool bPacken = false;  // a record was deleted: pack the table when the page goes
};

// Asks a question (text, buttons, icon) and answers the button (brn::IDYES, ...).
using WrzFrage = std::function<int(const std::string& text, int nKnoepfe, int nSymbol)>;

// The manufacturer, type and year must be given (the caller checked the values). bBestaetigen:
// ask before storing and before replacing a duplicate of manufacturer, type and fuel number.
WrzSpeichernErgebnis SpeichereWrz(const CWaerme& w, CWaermeDBTab& wdb, CHerstellerTab* pHerst, bool bBestaetigen,
                                  const WrzFrage& frage);

}  // namespace brn::dlg
