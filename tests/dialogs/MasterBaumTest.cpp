// The guided master dialog on the samples: the tree, the walk with "Weiter" from the project data to
// the calculation, and the end to end run (walk, calculate, save, reopen).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <QtGui/QColor>
#include <QtGui/QImage>

#include "calculation/BeispielAnlagen.h"
#include "dialogs/MasterHarness.h"
#include "support/TempFolder.h"

namespace {

using brn::test::BaumTexte;
using brn::test::CMasterLauf;

std::string Lies(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Project, layout with its wizard items, base data, room, then the chain from the heat generator to
// the head with the pages each element offers; icons are the stored check status (0 unchecked,
// 1 valid): the samples were saved after a valid calculation, the project data never checked.
TEST(MasterBaum, HolzofenEinzelbelegung)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    const std::vector<std::string> erwartet{
        "Projektdaten [1]",
        "Aufbau Feuerungsanlage [1]",
        "  Belegungstabelle (1)",
        "  Komponenten (4)",
        "Grunddaten der Berechnung [1]",
        "Aufstellraum [1]",
        "Feuerstätte [1]",
        "Verbindungsstück [1]",
        "  Geometrische Eingaben (1)",
        "  Einzelwiderstände (2)",
        "Abgasanlage senkrecht [1]",
        "  Geometrische Eingaben (1)",
        "  Einzelwiderstände (2)",
        "Mündung [1]",
        "  Zusätzliche Wärmedämmung (1)",
    };
    EXPECT_EQ(BaumTexte(*lauf.m_master->Baum()), erwartet);
    // The icon follows the status: a yellow disc for unchecked, a green one for valid, in the
    // colour its ring shows beside the sign.
    const QTreeWidget& baum = *lauf.m_master->Baum();
    const QColor gelb(255, 220, 0), gruen(0, 170, 0);
    for (int i = 0; i < baum.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = baum.topLevelItem(i);
        SCOPED_TRACE(item->text(0).toStdString());
        const QImage bild = item->icon(0).pixmap(16, 16).toImage();
        ASSERT_FALSE(bild.isNull());
        const int nStatus = item->data(0, Qt::UserRole + 1).toInt();
        ASSERT_TRUE(nStatus == 0 || nStatus == 1);
        EXPECT_EQ(bild.pixelColor(13, 8).rgb(), (nStatus == 0 ? gelb : gruen).rgb());
    }
}

// Two floors: heat generator, connecting piece and chimney section per floor, bottom floor first;
// the multiple-occupancy layout offers groupings and connecting-piece counts.
TEST(MasterBaum, MehrfachZweiGeschosse)
{
    CMasterLauf lauf("Mehrfach-2-Geschosse.bn3");
    std::vector<std::string> erwartet{
        "Projektdaten [1]",
        "Aufbau Feuerungsanlage [1]",
        "  Belegungstabelle (1)",
        "  Gruppierungen (2)",
        "  Anzahl Verbindungsstücke (3)",
    };
    // "Berechnungsnachweis" only without the calculation-mode setting (the default has it).
    if (brn::AppIni().GetInt("Global", "Tuev", 1) == 0) erwartet.push_back("  Berechnungsnachweis (5)");
    for (const char* t : {"Grunddaten der Berechnung [1]", "Aufstellraum [1]"}) erwartet.push_back(t);
    for (int r = 1; r <= 2; ++r) {
        const std::string n = std::to_string(r);
        for (const std::string& t : {"Feuerstätte (" + n + ".1) [1]", std::string("  Kennlinien (1)"),
                                     "Verbindungsstück (" + n + ".1) [1]", std::string("  Geometrische Eingaben (1)"),
                                     std::string("  Einzelwiderstände (2)"), "Abgasanlage senkrecht (" + n + ") [1]",
                                     std::string("  Geometrische Eingaben (1)"), std::string("  Einzelwiderstände (2)")})
            erwartet.push_back(t);
    }
    erwartet.push_back("Mündung [1]");
    erwartet.push_back("  Zusätzliche Wärmedämmung (1)");
    EXPECT_EQ(BaumTexte(*lauf.m_master->Baum()), erwartet);
}

// "Weiter" visits every item once, in tree order, and after the head's last page posts the
// calculation to the view and hides.
TEST(MasterBaum, WeiterBisZurBerechnung)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    lauf.Zeige();
    const std::vector<std::string> kopf = lauf.GeheAllesDurch();
    std::vector<std::string> erwartet;
    std::string element;
    for (const std::string& t : BaumTexte(*lauf.m_master->Baum())) {
        const bool bKind = t.starts_with("  ");
        const auto ende = t.find_last_of("[(") - 1;  // without icon and page number
        const std::string text = t.substr(bKind ? 2 : 0, ende - (bKind ? 2 : 0));
        if (!bKind) element = text;
        // Every page is headed by its own item: the layout's and the head's further pages too,
        // which share their element's caption otherwise.
        erwartet.push_back(text);
    }
    EXPECT_EQ(kopf, erwartet);
    // The layout left unchanged is not rebuilt: "Weiter" goes on to the base data itself.
    EXPECT_EQ(lauf.m_ansicht.Befehle(), (std::vector<int>{brn::ID_BERECHNUNG}));
    EXPECT_FALSE(lauf.m_master->isVisible());
}

// End to end, for the samples: walking every item unedited and calculating gives the file the engine
// alone writes, which reopens unmodified with the same results. The pages store what they show, so a
// sample that holds what its pages show comes through unchanged.
class MasterEndeZuEnde : public ::testing::TestWithParam<const char*> {};

TEST_P(MasterEndeZuEnde, WeiterRechnenSpeichernOeffnen)
{
    brn::test::TempFolder ordner;
    const std::filesystem::path ohne = ordner.Path() / "ohne" / GetParam();
    const std::filesystem::path mit = ordner.Path() / "mit" / GetParam();
    std::filesystem::create_directories(ohne.parent_path());
    std::filesystem::create_directories(mit.parent_path());
    std::string kennwerte;
    {
        CMasterLauf lauf(GetParam());
        lauf.Rechne();
        EXPECT_TRUE(lauf.m_doc->ErgebnisGueltig);
        kennwerte = beispiel::Kennwerte(*lauf.m_doc);
        // The samples carry no date; the project page proposes today's, which a walk that types
        // nothing does not store.
        ASSERT_TRUE(lauf.m_doc->Projekt.Datum.m_cs.empty());
        ASSERT_TRUE(lauf.m_doc->OnSaveDocument(ohne));
    }
    {
        CMasterLauf lauf(GetParam());
        lauf.Zeige();
        lauf.GeheAllesDurch();
        ASSERT_TRUE(lauf.m_ansicht.HatBefehl(brn::ID_BERECHNUNG));
        lauf.Rechne();
        EXPECT_EQ(beispiel::Kennwerte(*lauf.m_doc), kennwerte);
        ASSERT_TRUE(lauf.m_doc->OnSaveDocument(mit));
    }
    EXPECT_EQ(Lies(mit), Lies(ohne));
    CMasterLauf wieder(GetParam());
    auto doc = std::make_unique<CBrantelDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(mit));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(beispiel::Kennwerte(*doc), kennwerte);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, MasterEndeZuEnde,
                         ::testing::Values("Holzofen-Mauerwerk.bn1", "Gas-Brennwert-Ueberdruck.bn1", "Gas-Nebenluft.bn1",
                                           "Luft-Abgas-konzentrisch.bn1", "Mehrfach-2-Geschosse.bn3",
                                           "Mehrfach-5-Geschosse.bn3", "Mehrfach-12-Geschosse.bn3",
                                           "Mehrfach-Abluft-Sauger.bn3"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
