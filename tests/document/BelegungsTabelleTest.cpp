// The size of the occupancy table: it grows to the floors a structure asks for (never past its
// limit), the parts whose size follows it are stored as a load reads them, and a file with a table
// beyond the limit is refused with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "calculation/CErgebnis_MF.h"
#include "document/CBrantelDoc.h"
#include "DocumentTestUmgebung.h"
#include "ProjektDateiHilfen.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace {

namespace fs = std::filesystem;
using projektdatei::Bytes;
using projektdatei::Gespeichert;
using projektdatei::LiesDatei;
using projektdatei::SchreibDatei;

class BelegungsTabelle : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        brn::ProgramState().m_messages = &m_meldungen;
    }
    // A multiple-occupancy document with one heat generator on each of n floors.
    void Baue(CBrantelDoc& d, int nGeschosse)
    {
        d.Mehrfachbelegung = 1;
        ASSERT_TRUE(d.Aufbau.SetBelegungen(nGeschosse));
        for (int r = 0; r < nGeschosse; ++r) d.Aufbau.AnzFst[static_cast<std::size_t>(r)].m_sW = 1;
        d.CreateAufbauMF();
    }
    fs::path Pfad(const std::string& name) const { return m_ordner / name; }

    brn::CHeadlessMessages m_meldungen;
};

TEST_F(BelegungsTabelle, LayoutGrowsKeepingItsRowsAndCells)
{
    CAufBauE a;
    ASSERT_EQ(a.GetBelegMax(), 5);
    ASSERT_EQ(a.GetBelegFst(), 5);
    a.AnzFst[4].m_sW = 3;
    a.VerbArt[4].m_sW = 1;
    a.Abluft[2].m_sW = 0;
    a.GruppeVerb.Zelle(4, 9).m_sW = 7;
    a.GruppeRaum.Zelle(1, 0).m_sW = 9;
    a.NwEinzelTeillast.Zelle(3, 4).m_sW = 2;

    ASSERT_TRUE(a.Vergroessere(8, 6));
    EXPECT_EQ(a.GetBelegMax(), 8);
    EXPECT_EQ(a.GetBelegFst(), 6);
    ASSERT_EQ(a.AnzFst.size(), 8u);
    EXPECT_EQ(a.GruppeVerb.Spalten(), 12);
    EXPECT_EQ(a.NwEinzelTeillast.Spalten(), 6);
    // the rows and cells that were there
    EXPECT_EQ(a.AnzFst[4].m_sW, 3);
    EXPECT_EQ(a.VerbArt[4].m_sW, 1);
    EXPECT_EQ(a.Abluft[2].m_sW, 0);
    EXPECT_EQ(a.GruppeVerb.Wert(4, 9), 7);
    EXPECT_EQ(a.GruppeRaum.Wert(1, 0), 9);
    EXPECT_EQ(a.NwEinzelTeillast.Wert(3, 4), 2);
    // new rows and columns as a new table has them
    EXPECT_EQ(a.AnzFst[7].m_sW, 0);
    EXPECT_EQ(a.Abluft[7].m_sW, 1);
    EXPECT_EQ(a.GruppeRaum.Wert(7, 11), 8);
    EXPECT_EQ(a.AbschnitteVerb.Wert(4, 11), 1);
    EXPECT_EQ(a.GruppeRaum.Wert(1, 11), 2);
    // the range of each row's heat generators follows the wider rows
    a.AnzFst[4].m_sW = 6;
    EXPECT_TRUE(a.AnzFst[4].CheckWert(nullptr, nullptr).empty());

    // It never shrinks, and beyond the limit nothing changes.
    EXPECT_TRUE(a.Vergroessere(3, 3));
    EXPECT_EQ(a.GetBelegMax(), 8);
    EXPECT_FALSE(a.Vergroessere(CAufBauE::kBelegGrenze + 1, 6));
    EXPECT_FALSE(a.Vergroessere(8, CAufBauE::kBelegGrenze + 1));
    EXPECT_EQ(a.GetBelegMax(), 8);
    EXPECT_EQ(a.GetBelegFst(), 6);

    for (int n : {0, -1, CAufBauE::kBelegGrenze + 1}) {
        EXPECT_FALSE(a.SetBelegungen(n)) << n;
        EXPECT_EQ(a.Belegungen.m_sW, 1) << n;
    }
    EXPECT_EQ(a.GetBelegMax(), 8);
    ASSERT_TRUE(a.SetBelegungen(CAufBauE::kBelegGrenze));
    EXPECT_EQ(a.GetBelegMax(), CAufBauE::kBelegGrenze);
    EXPECT_EQ(a.Belegungen.m_sW, CAufBauE::kBelegGrenze);
    EXPECT_EQ(a.GruppeVerb.Wert(4, 9), 7);
}

TEST_F(BelegungsTabelle, MoreFloorsThanRowsGrowTheTableOrAreRefused)
{
    // Through the layout: 20 floors on a table of 5 rows.
    {
        CBrantelDoc d;
        Baue(d, 20);
        EXPECT_EQ(d.Aufbau.GetBelegMax(), 20);
        ASSERT_EQ(d.WaermeListe.size(), 20u);
        EXPECT_EQ(d.WaermeListe.front()->m_nBelegung, 20);  // top floor first
        ASSERT_EQ(d.SchornListe.size(), 20u);
        EXPECT_EQ(d.SchornListe.front()->m_nBelegung, 20);
        EXPECT_EQ(d.SchornListe.back()->m_nBelegung, 1);
        EXPECT_EQ(d.LuftVerbund.Datensaetze.size(), 20u);
        std::string fehler;
        EXPECT_EQ(d.Aufbau.CheckWerte(&fehler, nullptr), 0) << fehler;
    }
    // Floors set without the layout's help: the builder grows the table; rows it adds hold no
    // heat generators, so only the floors that have some are built.
    {
        CBrantelDoc d;
        d.Mehrfachbelegung = 1;
        for (int r = 0; r < 5; ++r) d.Aufbau.AnzFst[static_cast<std::size_t>(r)].m_sW = 1;
        d.Aufbau.AnzFst[4].m_sW = 8;  // more heat generators than positions
        d.Aufbau.Belegungen.m_sW = 8;
        d.CreateAufbauMF();
        EXPECT_EQ(d.Aufbau.GetBelegMax(), 8);
        EXPECT_EQ(d.Aufbau.GetBelegFst(), 8);
        EXPECT_EQ(d.Aufbau.GruppeVerb.Spalten(), 16);
        EXPECT_EQ(d.WaermeListe.size(), 12u);
        EXPECT_EQ(d.LuftVerbund.Datensaetze.size(), 8u);
    }
    // Beyond the limit: the table stops at it, the floors above are not built and the layout's
    // check refuses the count with its range.
    {
        CBrantelDoc d;
        d.Mehrfachbelegung = 1;
        d.Aufbau.AnzFst[0].m_sW = 1;
        d.Aufbau.AnzFst[1].m_sW = 1;
        d.Aufbau.Belegungen.m_sW = 60;
        d.CreateAufbauMF();
        EXPECT_EQ(d.Aufbau.GetBelegMax(), CAufBauE::kBelegGrenze);
        EXPECT_EQ(d.WaermeListe.size(), 2u);
        for (const auto& s : d.SchornListe) EXPECT_LE(s->m_nBelegung, CAufBauE::kBelegGrenze + 1);
        std::string fehler;
        std::vector<int> ids;
        EXPECT_EQ(d.Aufbau.CheckWerte(&fehler, &ids), 1);
        EXPECT_EQ(fehler, brn::FormatString(1048, 1.0, 50.0) + "\r\n");
        EXPECT_EQ(ids, std::vector<int>{d.Aufbau.Belegungen.m_nID});
        EXPECT_EQ(d.Aufbau.GetStatus(), CISCBase::STATUS_FEHLERHAFT);
    }
}

// Parts sized by the table (the room-air connection's records, the multiple-occupancy result)
// are stored with the table's size even when it grew after they were made: with the structure
// rebuilt, and with the layout grown alone.
TEST_F(BelegungsTabelle, GrownTableStoresWhatALoadReads)
{
    for (const bool bNeuBauen : {true, false}) {
        SCOPED_TRACE(bNeuBauen ? "rebuilt" : "layout alone");
        CBrantelDoc a;
        Baue(a, 3);
        a.LuftVerbund.m_nStatus = 1;
        a.LuftVerbund.Datensaetze[2].Nennleistung.m_dW = 21.0;
        a.SKopf.pErgebnisMF = std::make_unique<CErgebnis_MF>(5, 5);
        a.SKopf.pErgebnisMF->GetMatrix(CErgebnis_MF::kAlleVolllast).At(2, 0).Druck = 4.5;
        a.SKopf.pErgebnisMF->Abschnitte()[6].Tiob = 88.0;  // a section numbered above the rows

        ASSERT_TRUE(a.Aufbau.Vergroessere(9, a.Aufbau.GetBelegFst()));
        ASSERT_EQ(a.Aufbau.GetBelegMax(), 9);
        if (bNeuBauen) {
            a.CreateAufbauMF();
            a.AssignAufRaeumeMF();  // as every load does
        }
        ASSERT_TRUE(a.OnSaveDocument(Pfad("Haus.bn3")));
        EXPECT_EQ(a.LuftVerbund.Datensaetze.size(), 9u);
        EXPECT_EQ(a.SKopf.pErgebnisMF->GetBelegMax(), 9);
        const Bytes erste = LiesDatei(Pfad("Haus.bn3"));

        CBrantelDoc b;
        m_meldungen.m_entries.clear();
        ASSERT_TRUE(b.OnOpenDocument(Pfad("Haus.bn3")));
        EXPECT_TRUE(m_meldungen.m_entries.empty());
        EXPECT_EQ(b.Aufbau.GetBelegMax(), 9);
        EXPECT_EQ(b.WaermeListe.size(), 3u);  // the added rows hold no heat generators
        EXPECT_DOUBLE_EQ(b.LuftVerbund.Datensaetze[2].Nennleistung.m_dW, 21.0);
        ASSERT_NE(b.SKopf.pErgebnisMF, nullptr);
        EXPECT_DOUBLE_EQ(b.SKopf.pErgebnisMF->GetMatrix(CErgebnis_MF::kAlleVolllast).At(2, 0).Druck, 4.5);
        EXPECT_DOUBLE_EQ(b.SKopf.pErgebnisMF->Abschnitte()[6].Tiob, 88.0);
        // A layout changed without its rebuild numbers its sections anew when the file is read;
        // a consistent document stores the same bytes again.
        if (bNeuBauen) {
            ASSERT_TRUE(b.OnSaveDocument(Pfad("Zweite.bn3")));
            EXPECT_EQ(LiesDatei(Pfad("Zweite.bn3")), erste);
        }
    }
}

TEST_F(BelegungsTabelle, FileWithATableBeyondTheLimitIsRefusedWithItsReason)
{
    Ini("Global", "Belegung", "23");
    Ini("Global", "BelegFst", "7");
    CBrantelDoc a;
    Baue(a, 2);
    ASSERT_TRUE(a.OnSaveDocument(Pfad("Haus.bn3")));
    const Bytes gut = LiesDatei(Pfad("Haus.bn3"));
    // The layout's part starts its occupancy table with the two sizes.
    const Bytes groesse = {23, 0, 0, 0, 7, 0, 0, 0};
    const auto it = std::search(gut.begin(), gut.end(), groesse.begin(), groesse.end());
    ASSERT_NE(it, gut.end());
    ASSERT_EQ(std::search(it + 1, gut.end(), groesse.begin(), groesse.end()), gut.end());
    const auto nStelle = static_cast<std::size_t>(it - gut.begin());

    CBrantelDoc offen;
    Baue(offen, 3);
    offen.Projekt.Nummer.m_cs = "offen";
    const Bytes vorher = Gespeichert(offen);

    struct Fall {
        std::uint8_t nZeilen, nFst;
    };
    for (const Fall f : {Fall{51, 7}, Fall{23, 51}, Fall{0, 7}, Fall{23, 0}}) {
        SCOPED_TRACE(std::to_string(f.nZeilen) + " x " + std::to_string(f.nFst));
        Bytes kaputt = gut;
        kaputt[nStelle] = f.nZeilen;
        kaputt[nStelle + 4] = f.nFst;
        SchreibDatei(Pfad("Kaputt.bn3"), kaputt);
        m_meldungen.m_entries.clear();
        EXPECT_FALSE(offen.OnOpenDocument(Pfad("Kaputt.bn3")));
        ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
        EXPECT_EQ(m_meldungen.m_entries[0].text,
                  Pfad("Kaputt.bn3").string() + "\n" + brn::LoadString(61697) + "\n" +
                      brn::FormatString(19810, int{f.nZeilen}, int{f.nFst}, 50));
        EXPECT_EQ(Gespeichert(offen), vorher);
    }
    EXPECT_NE(brn::FormatString(19810, 51, 7, 50).find("51 Belegungen"), std::string::npos);
}

// A file whose occupancy table has a floor without heat generators below its top floor is
// refused with the floor named: built, that floor and its chimney section would be left out and
// the sections above it numbered as floors they are not. The open document stays as it was.
TEST_F(BelegungsTabelle, AFloorWithoutHeatGeneratorsIsRefusedWithItsNumber)
{
    CBrantelDoc offen;
    Baue(offen, 2);
    const Bytes vorher = Gespeichert(offen);
    for (const int nLeer : {1, 2, 0}) {
        SCOPED_TRACE(nLeer);
        CBrantelDoc a;
        Baue(a, 3);
        // Built so, as an older version or an import left it: a save writes the table as built.
        a.Aufbau.AnzFst[static_cast<std::size_t>(nLeer)].m_sW = 0;
        a.CreateAufbauMF();
        SchreibDatei(Pfad("Leer.bn3"), Gespeichert(a));
        m_meldungen.m_entries.clear();
        EXPECT_FALSE(offen.OnOpenDocument(Pfad("Leer.bn3")));
        ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
        EXPECT_NE(m_meldungen.m_entries[0].text.find(
                      brn::Format("Belegung %d von 3 hat keine Feuerstätte", nLeer + 1)),
                  std::string::npos)
            << m_meldungen.m_entries[0].text;
        EXPECT_EQ(Gespeichert(offen), vorher);
    }
}

// The settings shipped with the program give a new project room for 20 floors of 5 heat
// generators, which its file stores and a load reads. The multiple-occupancy samples open with the tables their files hold, as without
// those settings, and store the same bytes; the five-floor sample offers the 20 all the same, and
// with a sixth floor its file reads back whole.
TEST_F(BelegungsTabelle, ShippedSettingsHoldTwentyFloorsAndAnOpenedSampleGrowsToThem)
{
    std::vector<std::pair<std::string, Bytes>> ohne;
    std::vector<int> zeilen;
    const std::vector<std::string> beispiele = {"Mehrfach-2-Geschosse.bn3", "Mehrfach-5-Geschosse.bn3",
                                                "Mehrfach-12-Geschosse.bn3", "Mehrfach-Abluft-Sauger.bn3"};
    for (const std::string& b : beispiele) {
        CBrantelDoc d;
        ASSERT_TRUE(d.OnOpenDocument(fs::path(BRN_EXAMPLES) / b)) << b;
        ohne.emplace_back(b, Gespeichert(d));
        zeilen.push_back(d.Aufbau.GetBelegMax());
    }

    fs::copy_file(fs::path(BRN_DATA_BUILD) / "Brantel5_6.INI", Pfad("Brantel5_6.INI"),
                  fs::copy_options::overwrite_existing);
    brn::AppIni().SetPath(Pfad("Brantel5_6.INI"));
    CAufBauE neu;
    EXPECT_EQ(neu.GetBelegMax(), 20);
    EXPECT_EQ(neu.GetBelegFst(), 5);
    // A new project of six floors stores its table of 20 rows, and reads back with it.
    {
        CBrantelDoc a;
        Baue(a, 6);
        ASSERT_TRUE(a.OnSaveDocument(Pfad("Neu.bn3")));
        CBrantelDoc b;
        ASSERT_TRUE(b.OnOpenDocument(Pfad("Neu.bn3")));
        EXPECT_EQ(b.Aufbau.GetBelegMax(), 20);
        EXPECT_EQ(b.Aufbau.Belegungen.m_sW, 6);
        EXPECT_EQ(b.WaermeListe.size(), 6u);
        EXPECT_EQ(b.SchornListe.size(), 6u);
    }

    for (std::size_t i = 0; i < beispiele.size(); ++i) {
        SCOPED_TRACE(beispiele[i]);
        CBrantelDoc d;
        ASSERT_TRUE(d.OnOpenDocument(fs::path(BRN_EXAMPLES) / beispiele[i]));
        EXPECT_EQ(d.Aufbau.GetBelegMax(), zeilen[i]);
        EXPECT_EQ(d.Aufbau.GetBelegungenAngebot(), std::max(zeilen[i], 20));
        EXPECT_TRUE(Gespeichert(d) == ohne[i].second) << "the sample no longer stores what it holds";
    }

    CBrantelDoc d;
    ASSERT_TRUE(d.OnOpenDocument(fs::path(BRN_EXAMPLES) / "Mehrfach-5-Geschosse.bn3"));
    ASSERT_EQ(d.Aufbau.GetBelegMax(), 5);
    CAufBauE kopie;
    kopie = d.Aufbau;
    ASSERT_TRUE(kopie.SetBelegungen(6));
    kopie.AnzFst[5].m_sW = 1;
    d.GetWert(DwSetMehrfachbelegung, 6, static_cast<const std::vector<CWShort>*>(&kopie.AnzFst));
    ASSERT_TRUE(d.TakeAufbauSeiten(kopie));
    EXPECT_EQ(d.Aufbau.Belegungen.m_sW, 6);
    ASSERT_EQ(d.WaermeListe.size(), 6u);
    ASSERT_TRUE(d.OnSaveDocument(Pfad("Sechs.bn3")));
    CBrantelDoc b;
    ASSERT_TRUE(b.OnOpenDocument(Pfad("Sechs.bn3")));
    EXPECT_EQ(b.Aufbau.Belegungen.m_sW, 6);
    EXPECT_GE(b.Aufbau.GetBelegMax(), 6);
    EXPECT_EQ(b.WaermeListe.size(), 6u);
    EXPECT_EQ(b.SchornListe.size(), d.SchornListe.size());
    EXPECT_EQ(b.WaermeListe.front()->m_nBelegung, 6);
}

}  // namespace
