#pragma once
// The unit behind a value's range message.
#include <string>

// The message with the unit the value is shown in behind it, once: some range texts end in their base
// unit already, which the shown unit replaces.
inline std::string BereichMitEinheit(std::string meldung, const std::string& einheit, const std::string& basis)
{
    const std::string ende = " " + basis;
    if (!basis.empty() && meldung.size() >= ende.size() &&
        meldung.compare(meldung.size() - ende.size(), ende.size(), ende) == 0)
        meldung.erase(meldung.size() - ende.size());
    return meldung + " " + einheit;
}
