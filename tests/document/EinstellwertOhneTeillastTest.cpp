// A heat generator that holds "Einstellwert" without "Teillast": no page makes that pair (the set
// values lie between part and full load), but a file of an earlier version can hold it. Made here
// from the secondary-air sample, whose heat generator has no part load, with the switch set directly
// and saved as the document writes it. Opened, the switch stands as every run reads it (off), the
// heat generator waits for its page, one message names it, and the stored result does not stand; a
// save then holds what the page shows, and a pair a page makes opens as saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BeispielDokumentTest.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"

namespace {

constexpr int kBefehlWaerme = 32771;  // the heat generator's page
constexpr const char* kEingabe = "Eingabe fehlerhaft oder unvollständig.";

class EinstellwertOhneTeillast : public BeispielDokumentTest {
protected:
    std::string Beispiel() const override { return "Gas-Nebenluft.bn1"; }

    // Saved as it stands and opened again into a document of its own; what the opening said is in
    // m_meldungen.
    std::unique_ptr<CBrantelDoc> Wieder(CBrantelDoc& doc, const std::string& name)
    {
        const std::filesystem::path pfad = m_ordner / name;
        EXPECT_TRUE(doc.OnSaveDocument(pfad));
        m_meldungen.m_entries.clear();
        auto wieder = std::make_unique<CBrantelDoc>();
        wieder->SetView(nullptr);
        EXPECT_TRUE(wieder->OnOpenDocument(pfad));
        return wieder;
    }
    // The words of the opening that speak of the switches.
    std::vector<std::string> UeberDieSchalter() const
    {
        std::vector<std::string> t;
        for (const std::string& text : Texte())
            if (text.find("Einstellwert") != std::string::npos) t.push_back(text);
        return t;
    }
};

}  // namespace

TEST_F(EinstellwertOhneTeillast, OpensWithTheSwitchAsRunsReadItTheHeatGeneratorWaitingAndAWord)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    brn::ProgramState().m_view = nullptr;
    CWaerme& w = *doc.WaermeListe.front();
    ASSERT_EQ(w.Teillast.m_sW, 0) << "the sample has no part load";
    ASSERT_EQ(w.m_nStatus, CISCBase::STATUS_GUELTIG);
    ASSERT_NE(doc.ErgebnisGueltig, 0);
    w.Einstellwert.m_sW = 1;

    const auto alt = Wieder(doc, "Einstellwert-ohne-Teillast.bn1");
    // The save wrote the pair as it stood: the reading finds it and says so, once.
    const std::vector<std::string> worte = UeberDieSchalter();
    ASSERT_EQ(worte.size(), 1u) << "one word about the switches";
    for (const char* wort : {"Feuerstätte", "„Teillast“"})
        EXPECT_NE(worte.front().find(wort), std::string::npos) << wort << " missing in\n" << worte.front();
    CWaerme& wa = *alt->WaermeListe.front();
    EXPECT_EQ(wa.Einstellwert.m_sW, 0) << "as every run reads it";
    EXPECT_EQ(wa.Teillast.m_sW, 0);
    EXPECT_FALSE(wa.MitEinstellwert());
    EXPECT_EQ(wa.m_nStatus, CISCBase::STATUS_FEHLERHAFT) << "the page waits";
    EXPECT_EQ(alt->ErgebnisGueltig, 0) << "the stored result does not stand";

    // The input check sends the planner to the heat generator's page.
    m_meldungen.m_entries.clear();
    const auto folge = alt->OnBerechnung();
    ASSERT_FALSE(Texte().empty());
    EXPECT_EQ(Texte().front().rfind(kEingabe, 0), 0u) << Texte().front();
    EXPECT_EQ(folge.befehle, std::vector<int>{kBefehlWaerme});
    EXPECT_EQ(alt->ErgebnisGueltig, 0);

    // Saved now, the file holds what the page shows: it opens without a word, still waiting.
    const auto gespeichert = Wieder(*alt, "gespeichert.bn1");
    EXPECT_TRUE(UeberDieSchalter().empty());
    EXPECT_EQ(gespeichert->WaermeListe.front()->Einstellwert.m_sW, 0);
    EXPECT_EQ(gespeichert->WaermeListe.front()->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
}

// Part load and the set value together, as the page sets them, open as saved: no word, the switch
// kept, the heat generator's status as stored.
TEST_F(EinstellwertOhneTeillast, APairThePageMakesOpensAsSaved)
{
    CBrantelDoc& doc = *m_doc;
    CWaerme& w = *doc.WaermeListe.front();
    w.Teillast.m_sW = 1;
    w.SetTeillastStartwerte();
    w.RefreshWerte();
    w.SetEinstellwert(true);
    const int nStatus = w.m_nStatus;

    const auto wieder = Wieder(doc, "Teillast-und-Einstellwert.bn1");
    EXPECT_TRUE(UeberDieSchalter().empty());
    const CWaerme& ww = *wieder->WaermeListe.front();
    EXPECT_EQ(ww.Teillast.m_sW, 1);
    EXPECT_EQ(ww.Einstellwert.m_sW, 1);
    EXPECT_TRUE(ww.MitEinstellwert());
    EXPECT_EQ(ww.m_nStatus, nStatus);
}
