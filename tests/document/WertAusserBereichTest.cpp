// A value outside its range never enters a run, whatever the status of its element says: the check
// before a run refuses it and names the element, and a file holding one opens with that element
// waiting for the planner. The input-limit setting widens or lifts the ranges here as on the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BeispielDokumentTest.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "document/EingabeFehlerVon.h"
#include "elements/sections/CVerb.h"
#include "kernel/CGrunddaten.h"

namespace {

constexpr int kBefehlGrunddaten = 40001;
constexpr int kBefehlVerb = 32780;
constexpr const char* kEingabe = "Eingabe fehlerhaft oder unvollständig.";

class WertAusserBereich : public BeispielDokumentTest {
protected:
    // The name the element tree gives the object.
    std::string Name(const CBrantelDoc& doc, const CISCBase& objekt) const
    {
        for (const CMaskenItem& item : const_cast<CBrantelDoc&>(doc).FillElementBaum())
            if (item.pObjekt == &objekt) return item.csText;
        return {};
    }

    // Saved and opened again into a document of its own, under the input limits the file holds.
    std::unique_ptr<CBrantelDoc> Wieder(CBrantelDoc& doc, const std::string& name)
    {
        const std::filesystem::path pfad = m_ordner / name;
        EXPECT_TRUE(doc.OnSaveDocument(pfad));
        brn::ProgramState().m_eingabeGrenzen = 0;
        auto wieder = std::make_unique<CBrantelDoc>();
        wieder->SetView(nullptr);
        EXPECT_TRUE(wieder->OnOpenDocument(pfad));
        return wieder;
    }

    // A run of the document: refused with one message that names the element and the bound it
    // breaks, the element's page the command that follows.
    void ErwarteVerweigert(CBrantelDoc& doc, const CISCBase& objekt, int nBefehl, const std::string& grenze)
    {
        m_meldungen.m_entries.clear();
        const int nGueltigVorher = doc.ErgebnisGueltig;
        const auto folge = doc.OnBerechnung();
        ASSERT_EQ(Texte().size(), 1u) << "one refusal";
        const std::string text = Texte().front();
        EXPECT_EQ(text.rfind(kEingabe, 0), 0u) << text;
        const std::string name = Name(doc, objekt);
        ASSERT_FALSE(name.empty());
        EXPECT_NE(text.find(name), std::string::npos) << name << " missing in\n" << text;
        EXPECT_NE(text.find(grenze), std::string::npos) << grenze << " missing in\n" << text;
        EXPECT_EQ(folge.befehle, std::vector<int>{nBefehl});
        EXPECT_EQ(doc.ErgebnisGueltig, nGueltigVorher) << "no run";
    }
};

// The site height's range is 0 to 5000 m; widened by 10 it is 0 to 50000 m; unchecked, any height
// passes. A height beyond the range in force is refused on a valid base-data page, and the saved
// file opens with the page waiting and without the result calculated on it.
TEST_F(WertAusserBereich, SiteHeightOnValidBaseDataIsRefusedAndWaitsAfterOpening)
{
    struct Fall {
        int nGrenzen;
        double dHoehe;
        const char* grenze;  // the upper bound the refusal names; null: the height passes
    };
    const std::vector<Fall> faelle{
        {0, 9000.0, "5000"},
        {1, 9000.0, nullptr},
        {1, 60000.0, "50000"},
        {2, 60000.0, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("input limits " + std::to_string(f.nGrenzen) + ", height " + std::to_string(f.dHoehe));
        m_doc = m_umgebung->Oeffne(Beispiel());
        CBrantelDoc& doc = *m_doc;
        doc.SetView(nullptr);
        brn::ProgramState().m_view = nullptr;
        CGrunddaten& g = doc.Aufbau.Grunddaten;
        ASSERT_EQ(g.m_nStatus, CISCBase::STATUS_GUELTIG);
        ASSERT_TRUE(EingabeSteht(g)) << "the sample passes";
        ASSERT_NE(doc.ErgebnisGueltig, 0);

        brn::ProgramState().m_eingabeGrenzen = f.nGrenzen;
        g.m_cwdGeoHoehe.m_dW = f.dHoehe;
        g.m_cwdGeoHoehe.m_nStatus = WS_EINGABE;
        EXPECT_EQ(EingabeSteht(g), f.grenze == nullptr);
        EXPECT_EQ(g.m_nStatus, CISCBase::STATUS_GUELTIG) << "asking changes nothing";
        if (f.grenze) ErwarteVerweigert(doc, g, kBefehlGrunddaten, f.grenze);

        const auto wieder = Wieder(doc, "Hoehe.bn1");
        CGrunddaten& gw = wieder->Aufbau.Grunddaten;
        EXPECT_EQ(brn::ProgramState().m_eingabeGrenzen, f.nGrenzen) << "the file's setting";
        EXPECT_EQ(gw.m_cwdGeoHoehe.m_dW, f.dHoehe) << "the value is kept";
        if (!f.grenze) {
            EXPECT_EQ(gw.m_nStatus, CISCBase::STATUS_GUELTIG);
            EXPECT_TRUE(wieder->EingabeFehlerListe().empty());
            continue;
        }
        EXPECT_EQ(gw.m_nStatus, CISCBase::STATUS_FEHLERHAFT) << "the page waits";
        EXPECT_EQ(wieder->ErgebnisGueltig, 0) << "the result stood on the height out of range";
        EXPECT_FALSE(wieder->IsModified());
        ErwarteVerweigert(*wieder, gw, kBefehlGrunddaten, f.grenze);

        // Entered again within the range, the page passes and the run goes ahead.
        gw.m_cwdGeoHoehe.m_dW = 325.0;
        gw.CheckWerte(nullptr, nullptr);
        EXPECT_EQ(gw.m_nStatus, CISCBase::STATUS_GUELTIG);
        EXPECT_TRUE(wieder->EingabeFehlerListe().empty());
    }
}

// The wood stove with a breeches piece in its connecting piece: the piece behind it (position 2) as
// an earlier version could store it, with no length (and so no height) and marked valid. Its length's
// range starts at 0.01 m: the run is refused naming the piece, and the saved file opens with the
// piece waiting.
TEST_F(WertAusserBereich, ConnectingPieceOfNoLengthBehindABreechesPieceWaits)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    brn::ProgramState().m_view = nullptr;
    CAufBauE aufbau;
    aufbau = doc.Aufbau;
    aufbau.Hosenstueck.m_sW = 1;  // in the connecting piece
    ASSERT_TRUE(doc.TakeAufbauSeiten(aufbau));
    ASSERT_EQ(doc.VerbListe.size(), 2u);
    CVerb& nach = *doc.VerbListe[1];
    ASSERT_EQ(nach.m_nPosition, 2);
    ASSERT_EQ(nach.m_nStatus, CISCBase::STATUS_GUELTIG);
    ASSERT_TRUE(EingabeSteht(nach));
    ASSERT_TRUE(doc.EingabeFehlerListe().empty());

    nach.m_cwdL.m_dW = 0.0;
    nach.m_cwdH.m_dW = 0.0;
    EXPECT_FALSE(EingabeSteht(nach));
    ErwarteVerweigert(doc, nach, kBefehlVerb, "0.01 <= Lv");
    EXPECT_EQ(doc.AktVerb, 1);

    const auto wieder = Wieder(doc, "Hosenstueck.bn1");
    ASSERT_EQ(wieder->Aufbau.Hosenstueck.m_sW, 1);
    ASSERT_EQ(wieder->VerbListe.size(), 2u);
    CVerb& nachWieder = *wieder->VerbListe[1];
    EXPECT_EQ(nachWieder.m_cwdL.m_dW, 0.0) << "the value is kept";
    EXPECT_EQ(nachWieder.m_nStatus, CISCBase::STATUS_FEHLERHAFT) << "the page waits";
    EXPECT_EQ(wieder->VerbListe[0]->m_nStatus, CISCBase::STATUS_GUELTIG) << "the piece before it passes";
    EXPECT_EQ(wieder->ErgebnisGueltig, 0);
    ErwarteVerweigert(*wieder, nachWieder, kBefehlVerb, "0.01 <= Lv");
}

// A file that holds only values in range opens as it was saved: every sample stays valid.
TEST_F(WertAusserBereich, ASampleOpensAsSaved)
{
    CBrantelDoc& doc = *m_doc;
    const auto wieder = Wieder(doc, "Unveraendert.bn1");
    EXPECT_EQ(wieder->Aufbau.Grunddaten.m_nStatus, CISCBase::STATUS_GUELTIG);
    for (const auto& w : wieder->WaermeListe) EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_GUELTIG);
    for (const auto& v : wieder->VerbListe) EXPECT_EQ(v->m_nStatus, CISCBase::STATUS_GUELTIG);
    for (const auto& s : wieder->SchornListe) EXPECT_EQ(s->m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_NE(wieder->ErgebnisGueltig, 0);
}

}  // namespace
