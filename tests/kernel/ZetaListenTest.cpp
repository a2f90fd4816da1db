// The designation lists of the single-resistance pages: which catalogue rows each row offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/ZetaListen.h"

namespace {

const std::vector<ZetaKatalogZeile> kKatalog = {
    {"Umlenkung (Winkel)", ";9;1;1;10;90"},     // pipes and flue side
    {"Bogen r/d = 0.5", ";11;3;1;60;90"},
    {"Einführung (Abzweig)", ";4;12;1;45;90"},  // inlet only, a junction
    {"Eintritt Bogen", ";4;5;1;60;90"},         // inlet only, a bend
    {"Reinigungsöffnung", ";26;20;0;0.1;0"},
    {"Zuluftgitter", ";192;22;0;1.5;0"},        // air side
    {"Offene Mündung", ";32;0;-1;0;0"},         // an outlet design: no page offers it
};

std::vector<std::string> Namen(const std::vector<std::string>& eintraege)
{
    std::vector<std::string> n;
    for (const std::string& e : eintraege) n.push_back(e.substr(0, e.find(';')));
    return n;
}

struct ListenFall {
    const char* name;
    int nMaske;
    bool bEintritt, bSchorn;
    std::vector<std::string> zeta, eintritt;
};

class ZetaListenFaelle : public ::testing::TestWithParam<ListenFall> {};

TEST_P(ZetaListenFaelle, EntriesGoWhereTheUseBitsSendThem)
{
    const ListenFall& f = GetParam();
    const ZetaListen l = BaueZetaListen(kKatalog, f.nMaske, f.bEintritt, f.bSchorn);
    EXPECT_EQ(Namen(l.zeta), f.zeta);
    EXPECT_EQ(Namen(l.eintritt), f.eintritt);
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, ZetaListenFaelle,
    ::testing::Values(
        // Chimney under negative pressure (26 = 2 | 8 | 16) with an inlet row: every inlet entry.
        ListenFall{"schorn_eintritt", 26, true, true,
                   {"Umlenkung (Winkel)", "Bogen r/d = 0.5", "Reinigungsöffnung"},
                   {"Einführung (Abzweig)", "Eintritt Bogen"}},
        // Connecting piece (9) with an inlet row: the junction only.
        ListenFall{"verb_eintritt", 9, true, false,
                   {"Umlenkung (Winkel)", "Bogen r/d = 0.5", "Reinigungsöffnung"}, {"Einführung (Abzweig)"}},
        // Without an inlet row the inlet entries are not offered at all.
        ListenFall{"verb", 9, false, false, {"Umlenkung (Winkel)", "Bogen r/d = 0.5", "Reinigungsöffnung"}, {}},
        // Combustion-air line (193 = 1 | 64 | 128): pipe fittings (bit 1) and the air side.
        ListenFall{"leitung", 193, false, false, {"Umlenkung (Winkel)", "Bogen r/d = 0.5", "Zuluftgitter"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZetaListen, TheInletRowIsFixedForJunctionsAndTheChimneysBends)
{
    EXPECT_TRUE(IstFesteEintrittZeile(12, false));
    EXPECT_TRUE(IstFesteEintrittZeile(12, true));
    for (int nTyp : {1, 3, 5, 6, 23}) {
        EXPECT_TRUE(IstFesteEintrittZeile(nTyp, true)) << nTyp;
        EXPECT_FALSE(IstFesteEintrittZeile(nTyp, false)) << nTyp;
    }
    for (int nTyp : {0, 2, 4, 7, 20}) EXPECT_FALSE(IstFesteEintrittZeile(nTyp, true)) << nTyp;
}

}  // namespace
