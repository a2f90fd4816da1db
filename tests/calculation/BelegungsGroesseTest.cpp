// Multiple occupancy beyond the INI's occupancy rows: systems of many floors calculate, store and
// open again whatever size of table the reading document was made with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BeispielAnlagen.h"
#include "EinzelbelegungUmgebung.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> Lies(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class BelegungsGroesse : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);  // no air-flue note before a calculation
    }
    // A document built while the INI gives that many occupancy rows.
    static std::unique_ptr<CBrantelDoc> Dokument(int nIniZeilen)
    {
        brn::AppIni().WriteInt("Global", "Belegung", nIniZeilen);
        return std::make_unique<CBrantelDoc>();
    }
};

TEST_F(BelegungsGroesse, ManyFloorsOpenAgainWhateverTheReadersTableSize)
{
    struct Fall {
        int nGeschosse;
        double dSchorn;  // wide enough for the floors' flow, so the iteration settles quickly
        int nSchreiber;  // the writing document's INI rows
    };
    // A table grown beyond the INI's rows, and one floor in a table of more rows than a reader's.
    const Fall faelle[] = {{1, 0.16, 5}, {1, 0.16, 30}, {6, 0.20, 5}, {12, 0.25, 5}, {20, 0.35, 5}};
    for (const Fall& f : faelle) {
        for (int nLeser : {5, 30}) {
            SCOPED_TRACE(std::to_string(f.nGeschosse) + " floors, written with " + std::to_string(f.nSchreiber) +
                         " rows, read with " + std::to_string(nLeser));
            auto a = Dokument(f.nSchreiber);
            a->SetView(&m_view);
            beispiel::Mehrfach(*a, f.nGeschosse, f.dSchorn);
            EXPECT_EQ(a->Aufbau.GetBelegMax(), std::max({5, f.nSchreiber, f.nGeschosse}));
            ASSERT_EQ(static_cast<int>(a->WaermeListe.size()), f.nGeschosse);
            m_meldungen.m_entries.clear();
            a->OnBerechnung();
            ASSERT_EQ(a->ErgebnisGueltig, 1);
            ASSERT_NE(a->SKopf.pErgebnisMF, nullptr);
            const fs::path erste = m_ordner->Path() / "erste.bn3";
            ASSERT_TRUE(a->OnSaveDocument(erste));

            auto b = Dokument(nLeser);
            ASSERT_TRUE(b->OnOpenDocument(erste));
            for (const auto& m : m_meldungen.m_entries) ADD_FAILURE() << m.text;
            EXPECT_EQ(b->Aufbau.GetBelegMax(), a->Aufbau.GetBelegMax());
            EXPECT_EQ(b->ErgebnisGueltig, 1);
            ASSERT_EQ(b->WaermeListe.size(), a->WaermeListe.size());
            ASSERT_NE(b->SKopf.pErgebnisMF, nullptr);
            for (int z = 0; z < CErgebnis_MF::kZustaende; ++z)
                EXPECT_TRUE(b->SKopf.pErgebnisMF->GetMatrix(z) == a->SKopf.pErgebnisMF->GetMatrix(z)) << z;
            EXPECT_EQ(b->SKopf.pErgebnisMF->Abschnitte(), a->SKopf.pErgebnisMF->Abschnitte());
            EXPECT_EQ(beispiel::Kennwerte(*b), beispiel::Kennwerte(*a));

            const fs::path zweite = m_ordner->Path() / "zweite.bn3";
            ASSERT_TRUE(b->OnSaveDocument(zweite));
            EXPECT_EQ(Lies(zweite), Lies(erste));
        }
    }
}

}  // namespace
