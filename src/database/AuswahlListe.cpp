#include "database/AuswahlListe.h"

#include "platform/Codepage.h"
#include "platform/xbase/CXBaseKey.h"

namespace {

std::string Gross(std::string_view utf8) { return brn::XBaseUpper(brn::Utf8ToCp1252(utf8)); }

}  // namespace

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    return Gross(a) == Gross(b);
}

bool BeginntOhneFall(std::string_view text, std::string_view head)
{
    const std::string t = Gross(text), h = Gross(head);
    return t.compare(0, h.size(), h) == 0;
}

int AuswahlListe::FindeAnfang(std::string_view text) const
{
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (BeginntOhneFall(zeilen[i].text, text)) return static_cast<int>(i);
    return -1;
}

int AuswahlListe::FindeGleich(std::string_view text) const
{
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (GleichOhneFall(zeilen[i].text, text)) return static_cast<int>(i);
    return -1;
}

std::string AuswahlListe::Auswahl() const
{
    if (auswahl < 0 || auswahl >= static_cast<int>(zeilen.size())) return {};
    return zeilen[static_cast<std::size_t>(auswahl)].text;
}
