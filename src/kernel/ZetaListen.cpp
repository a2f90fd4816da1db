#include "kernel/ZetaListen.h"

#include "kernel/CZeta.h"
#include "platform/Numbers.h"

namespace {

constexpr int kNutzungEintritt = 4;  // use bit of the inlet and junction entries

// Field i (from 0) of a ";"-separated entry; empty when missing.
std::string Feld(const std::string& text, int i)
{
    std::size_t start = 0;
    for (int k = 0; k < i; ++k) {
        const std::size_t pos = text.find(';', start);
        if (pos == std::string::npos) return {};
        start = pos + 1;
    }
    const std::size_t ende = text.find(';', start);
    return text.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
}

}  // namespace

int ZetaNutzung(const std::string& strEintrag) { return brn::Atoi(Feld(strEintrag, 1)); }
int ZetaArt(const std::string& strEintrag) { return brn::Atoi(Feld(strEintrag, 2)); }

ZetaListen BaueZetaListen(const std::vector<ZetaKatalogZeile>& zeilen, int nMaske, bool bEintritt, bool bSchorn)
{
    ZetaListen l;
    for (const ZetaKatalogZeile& z : zeilen) {
        std::string eintrag = z.strBez + z.strWerte;
        const int nNutzung = ZetaNutzung(eintrag);
        if ((nNutzung & nMaske) != 0)
            l.zeta.push_back(std::move(eintrag));
        else if (bEintritt && (nNutzung & kNutzungEintritt) != 0 && (bSchorn || ZetaArt(eintrag) == ZT_ABZWEIG))
            l.eintritt.push_back(std::move(eintrag));
    }
    return l;
}

bool IstFesteEintrittZeile(int nTyp, bool bSchorn)
{
    if (nTyp == ZT_ABZWEIG) return true;
    return bSchorn && (nTyp == 1 || nTyp == 3 || nTyp == 5 || nTyp == 6 || nTyp == 23);
}
