#pragma once
// Which rule of an object's input check failed, for which field: the answer behind the message of a
// refused calculation and the tips of the element tree. The value checks and the objects' own rules
// report each broken rule while a check runs; EingabeFehler collects them.
#include <string>
#include <vector>

class CISCBase;

struct CEingabeFehler {
    int nControlId = 0;    // the field the rule concerns; 0 when it names none
    std::string strRegel;  // the rule as the check words it, on one line
    bool bBereich = false; // the field's value lies outside its range (its own value check)
};

// Every rule the object's check finds broken, in the order the check finds them, each field once.
// A check that fails without naming a rule gives one entry without field and text. Runs the object's
// check; the object's own status stays as it was.
std::vector<CEingabeFehler> EingabeFehler(CISCBase& objekt);

// Reports a broken rule of the running check (a no-op unless EingabeFehler listens); bBereich: the
// value's own range check.
void MeldeEingabeFehler(int nControlId, const std::string& strMeldung, bool bBereich = false);

// A check's message on one line: each run of tabs and line ends (the columns of the range texts) one
// blank, none at the end.
std::string EinzeiligeRegel(const std::string& strMeldung);
