#include "database/AbluftventilTab.h"

#include "database/CDatenbank.h"
#include "database/CSonstTab.h"

std::vector<ZetaKatalogZeile> LeseAbluftventile()
{
    constexpr const char* kSchluessel = "ABLV";
    std::vector<ZetaKatalogZeile> zeilen;
    CSonstTab* s = Datenbank().m_pSONST.get();
    if (!s || !s->IsOpen()) return zeilen;
    brn::CXBaseTable& t = *s->GetData();
    CTabelle::TagWahl wahl(t, s->m_tagPRIMARY, s->m_tagPRIMARY);
    // KEY has five characters: the seek finds "ABLV " and the walk stops at the next key.
    for (int rc = t.Seek(kSchluessel); rc == 0 && !t.Eof() && s->m_KEY.GetStr() == kSchluessel; rc = t.Skip(1))
        zeilen.push_back({s->m_BEZ.GetStr(), s->m_WERTE.GetText()});
    return zeilen;
}
