#include "kernel/EingabeFehler.h"

#include <algorithm>

#include "kernel/CISCBase.h"

namespace {

// The rules reported while EingabeFehler runs a check; null otherwise. Checks run on the
// user-interface thread, one at a time; a nested EingabeFehler keeps its own list.
thread_local std::vector<CEingabeFehler>* t_pProtokoll = nullptr;

}  // namespace

void MeldeEingabeFehler(int nControlId, const std::string& strMeldung, bool bBereich)
{
    if (t_pProtokoll) t_pProtokoll->push_back({nControlId, EinzeiligeRegel(strMeldung), bBereich});
}

std::string EinzeiligeRegel(const std::string& strMeldung)
{
    std::string s;
    s.reserve(strMeldung.size());
    bool bLuecke = false;
    for (const char c : strMeldung) {
        if (c == '\t' || c == '\r' || c == '\n') {
            bLuecke = true;
            continue;
        }
        if (bLuecke && !s.empty() && s.back() != ' ') s += ' ';
        bLuecke = false;
        s += c;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();  // a value without unit ends in a blank
    return s;
}

std::vector<CEingabeFehler> EingabeFehler(CISCBase& objekt)
{
    std::vector<CEingabeFehler> protokoll;
    std::vector<CEingabeFehler>* const pVorher = t_pProtokoll;
    t_pProtokoll = &protokoll;
    std::string text;
    std::vector<int> ids;
    const int nStatus = objekt.m_nStatus;
    int nFehler = 0;
    try {
        nFehler = objekt.CheckWerte(&text, &ids);
    } catch (...) {
        t_pProtokoll = pVorher;
        objekt.m_nStatus = nStatus;
        throw;
    }
    t_pProtokoll = pVorher;
    objekt.m_nStatus = nStatus;
    if (nFehler == 0) return {};

    // Rules the check weighed and let pass (their field is not among the faulty ones) are left out.
    const auto zaehlt = [&ids](int nId) { return nId == 0 || std::find(ids.begin(), ids.end(), nId) != ids.end(); };
    std::vector<CEingabeFehler> fehler;
    for (CEingabeFehler& f : protokoll) {
        if (!zaehlt(f.nControlId)) continue;
        const auto schon = f.nControlId == 0 ? fehler.end()
                                             : std::find_if(fehler.begin(), fehler.end(), [&f](const CEingabeFehler& g) {
                                                   return g.nControlId == f.nControlId;
                                               });
        if (schon == fehler.end())
            fehler.push_back(std::move(f));
        else
            schon->bBereich = schon->bBereich || f.bBereich;  // the field's value is out of range all the same
    }
    if (fehler.empty()) {
        // A rule of its own that reports nothing: the first field named and the first line of the text.
        const std::size_t ende = text.find_first_of("\r\n");
        fehler.push_back({ids.empty() ? 0 : ids.front(), EinzeiligeRegel(text.substr(0, ende))});
    }
    return fehler;
}
