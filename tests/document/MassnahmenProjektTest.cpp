// A measure changes the project it is taken for and nothing else: the settings file stays as it
// was, undo takes the measure back, and the condensation heat chosen is the project's own. Wet
// operation is not offered for a wood stove; a renovation hands over only values its pages accept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "BeispielDokumentTest.h"
#include "calculation/CErgebnis.h"
#include "calculation/COpti_E.h"
#include "elements/sections/CSchorn.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MassnahmenProjekt : public BeispielDokumentTest {
protected:
    void SetUp() override
    {
        BeispielDokumentTest::SetUp();
        // A liner the shipped catalogue holds, so that the renovation can be built.
        brn::AppIni().WriteString("SCHORN", "DefBauArt16", "Edelstahl einwandig");
    }
    // The catalogue's "Lösung" with the measures chosen; the commands it leaves to follow.
    std::vector<int> Nimm(std::initializer_list<int> massnahmen)
    {
        m_doc->OptiE = std::make_unique<COpti_E>();
        m_doc->OptiE->SetDokument(m_doc.get());
        COpti_E wahl = *m_doc->OptiE;
        for (int n : massnahmen) wahl.Flag(n) = COpti::kGewaehlt;
        return m_doc->UebernehmeMassnahmen(wahl).befehle;
    }
    std::string Einstellungen() const { return Bytes(brn::AppIni().Path()); }
    // One failed full-load record in place of the calculated ones; the flags the catalogue offers.
    std::array<int, COpti_E::kAnzahl> Angebot(bool bDruck, bool bTemp)
    {
        m_doc->SKopf.aErgebnisse.clear();
        auto e = std::make_unique<CErgebnis>();
        e->LastfallCode = BF_VOLLLAST;
        e->Bedingung[CErgebnis::kDruck] = bDruck ? 1 : 0;
        e->Bedingung[CErgebnis::kZuluft] = 1;
        e->Bedingung[CErgebnis::kTemperatur] = bTemp ? 1 : 0;
        m_doc->SKopf.aErgebnisse.push_back(std::move(e));
        COpti_E o;
        o.PruefeMassnahmen(*m_doc);
        std::array<int, COpti_E::kAnzahl> f{};
        for (int i = 0; i < COpti_E::kAnzahl; ++i) f[static_cast<std::size_t>(i)] = o.Flag(i);
        return f;
    }
};

// Every measure of the catalogue taken on the calculated wood stove: the settings file keeps its
// bytes, and one undo brings back the project as it was calculated.
TEST_F(MassnahmenProjekt, EachMeasureLeavesTheSettingsFileAndIsUndone)
{
    for (int n = 0; n < COpti_E::kAnzahl; ++n) {
        if (n == COpti_E::OPTIM_ || n == COpti_E::SAUGER_) continue;  // they only choose the next run
        SCOPED_TRACE(COpti_E::Eintraege()[static_cast<std::size_t>(n)].pszText);
        m_doc = m_umgebung->Oeffne(Beispiel());
        m_doc->OnBerechnung();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
        const std::string einstellungen = Einstellungen();
        ASSERT_FALSE(einstellungen.empty());
        const std::string vorher = m_doc->EingabeAbbild();
        const int nKondensation = m_doc->Kondensation;
        if (Nimm({n}).empty()) continue;  // changed nothing here: nothing to undo
        EXPECT_EQ(Einstellungen(), einstellungen);
        ASSERT_NE(m_doc->EingabeAbbild(), vorher);
        ASSERT_TRUE(m_doc->CanUndo());
        m_doc->OnEditUndo();
        EXPECT_TRUE(m_doc->EingabeAbbild() == vorher);
        EXPECT_EQ(m_doc->Kondensation, nKondensation);
    }
}

// Condensation heat chosen for the condensing gas boiler is the project's: the settings file keeps
// its bytes, the document and its file carry the choice, a new project starts without it, and undo
// and redo take it back and forth.
TEST_F(MassnahmenProjekt, CondensationHeatIsTheProjectsChoice)
{
    m_doc = m_umgebung->Oeffne("Gas-Brennwert-Ueberdruck.bn1");
    ASSERT_NE(m_doc->Aufbau.Feucht.m_sW, 0);
    ASSERT_EQ(m_doc->Kondensation, 0);
    m_doc->OnBerechnung();
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    const std::string einstellungen = Einstellungen();

    ASSERT_FALSE(Nimm({COpti_E::KOND_}).empty());
    EXPECT_EQ(Einstellungen(), einstellungen);
    EXPECT_EQ(m_doc->Kondensation, 1);
    EXPECT_EQ(m_doc->GetWert(DwKondensation).Int(), 1);
    EXPECT_EQ(CBrantelDoc().Kondensation, 0) << "a new project takes condensation heat nobody chose";

    const fs::path datei = m_ordner / "mit-kondensation.bn1";
    ASSERT_TRUE(m_doc->OnSaveDocument(datei));
    {
        CBrantelDoc gelesen;
        ASSERT_TRUE(gelesen.OnOpenDocument(datei));
        EXPECT_EQ(gelesen.Kondensation, 1);
    }

    m_doc->OnEditUndo();
    EXPECT_EQ(m_doc->Kondensation, 0);
    ASSERT_TRUE(m_doc->CanRedo());
    m_doc->OnEditRedo();
    EXPECT_EQ(m_doc->Kondensation, 1);
    EXPECT_EQ(Einstellungen(), einstellungen);
}

// The wood stove fails its temperature condition: wet operation is not offered for a solid fuel,
// whatever the chimney; the insulating measures still are.
TEST_F(MassnahmenProjekt, WetOperationIsNotOfferedForAWoodStove)
{
    ASSERT_EQ(m_doc->Aufbau.Feucht.m_sW, 0);
    const auto f = Angebot(true, false);
    EXPECT_EQ(f[COpti_E::SCHORNFUA_], COpti::kNichtAnwendbar);
    EXPECT_EQ(f[COpti_E::VERBISO_], COpti::kAngeboten);
    // The gas boiler with a secondary-air device in the same place is offered it.
    m_doc = m_umgebung->Oeffne("Gas-Nebenluft.bn1");
    ASSERT_EQ(m_doc->Aufbau.Feucht.m_sW, 0);
    EXPECT_EQ(Angebot(true, false)[COpti_E::SCHORNFUA_], COpti::kAngeboten);
}

// The renovation of the wood stove's masonry chimney with the shipped single-walled steel liner
// (wall 0.6 mm, roughness 1 mm): every value it writes lies in its field's range, the liner's
// size and wall are marked proposals, and the run is not refused for them. Without a liner in the
// settings the renovation is not offered and changes nothing.
TEST_F(MassnahmenProjekt, TheRenovationHandsOverValuesThePagesAccept)
{
    {
        SCOPED_TRACE("kein Einsatzrohr eingestellt");
        brn::AppIni().WriteString("SCHORN", "DefBauArt16", "");
        EXPECT_EQ(Angebot(false, false)[COpti_E::SANA_TEMP], COpti::kNichtAnwendbar);
        const std::string vorher = m_doc->EingabeAbbild();
        EXPECT_TRUE(Nimm({COpti_E::SANA_TEMP}).empty());
        EXPECT_TRUE(m_doc->EingabeAbbild() == vorher);
    }
    m_doc = m_umgebung->Oeffne(Beispiel());
    brn::AppIni().WriteString("SCHORN", "DefBauArt16", "Edelstahl einwandig");
    EXPECT_EQ(Angebot(false, false)[COpti_E::SANA_TEMP], COpti::kAngeboten);
    ASSERT_FALSE(Nimm({COpti_E::SANA_TEMP}).empty());
    ASSERT_FALSE(m_doc->SchornListe.empty());
    for (const auto& p : m_doc->SchornListe) {
        const CSchorn& s = *p;
        EXPECT_EQ(s.m_nArt, CRohr::ART_SCHACHT);
        const struct {
            const char* name;
            const CWDouble& w;
            double dErwartet;  // m; < 0: not checked
        } werte[] = {
            {"Wand", s.m_cwdWangendicke, 0.0006},       {"Wand Innenrohr", s.m_cwdWandInnenrohr, 0.0006},
            {"Rauhigkeit", s.m_cwdRauhigkeit, 0.001},  {"Durchmesser", s.m_cwdDh, -1.0},
            {"Fläche", s.m_cwdA, -1.0},                {"Umfang", s.m_cwdU, -1.0},
        };
        for (const auto& w : werte) {
            SCOPED_TRACE(w.name);
            if (w.dErwartet >= 0.0) EXPECT_DOUBLE_EQ(w.w.m_dW, w.dErwartet);
            EXPECT_GT(w.w.m_dW, 0.0);
            EXPECT_EQ(w.w.m_nStatus, WS_VORSCHLAG);
            if (w.w.m_dMax > w.w.m_dMin) {
                EXPECT_GE(w.w.m_dW, w.w.m_dMin);
                EXPECT_LE(w.w.m_dW, w.w.m_dMax);
            }
        }
        EXPECT_EQ(s.m_nStatus, CISCBase::STATUS_GUELTIG);
    }
    m_meldungen.m_entries.clear();
    m_doc->OnBerechnung();
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1) << ::testing::PrintToString(Texte());
}

}  // namespace
