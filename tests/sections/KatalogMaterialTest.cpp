// The material numbers the program takes on its own, against the catalogue it ships: the insulating
// measure of a connecting piece, the air in a shaft's gap after a change of the liner; and what a
// layer material proposes for the fields of its wall.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "database/CDatenbank.h"
#include "database/CDBKatalog.h"
#include "database/CMaterialTab.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "elements/sections/SchichtVorschlag.h"
#include "kernel/IKatalog.h"
#include "support/BeispielUmgebung.h"
#include "support/TempFolder.h"

namespace {

class KatalogMaterial : public ::testing::Test {
protected:
    brn::test::CBeispielUmgebung m_umgebung;
};

}  // namespace

// A single-wall connecting piece insulated by the measure becomes a steel pipe of 1 mm in 30 mm of
// mineral wool, each layer with its catalogue values: neither a fireclay pipe nor a layer left empty.
// (A pipe layer the planner typed would stay: here it is the program's.)
TEST_F(KatalogMaterial, TheInsulatingMeasureOfASingleWallPieceGetsSteelAndMineralWool)
{
    auto doc = m_umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    CVerb verb(*doc->VerbListe.front());
    verb.m_nArt = CRohr::ART_OHNE_SCHACHT;
    verb.m_Wdw.m_aSchicht[0].m_cwdDicke.m_nStatus = WS_VORSCHLAG;
    verb.SetMassnahmeDaemmung();
    const SCHICHT& rohr = verb.m_Wdw.m_aSchicht[0];
    const SCHICHT& daemmung = verb.m_Wdw.m_aSchicht[1];
    EXPECT_EQ(rohr.m_cwstrName.m_cs, "Edelstahl 1.4404");
    EXPECT_DOUBLE_EQ(rohr.m_cwdDicke.m_dW, 0.001);
    EXPECT_DOUBLE_EQ(rohr.m_cwdLambda.m_dW, 15.0);
    EXPECT_EQ(daemmung.m_cwstrName.m_cs, "Mineralwolle");
    EXPECT_DOUBLE_EQ(daemmung.m_cwdDicke.m_dW, 0.03);
    EXPECT_EQ(daemmung.m_bLuft, 0);
    EXPECT_EQ(daemmung.m_bTabelle, 1);  // λ follows the temperature: 0.040 at 50 °C … 0.088 at 300 °C
    EXPECT_DOUBLE_EQ(daemmung.m_aTabelle[0].dWlz, 0.04);
    for (const SCHICHT* l : {&rohr, &daemmung}) EXPECT_EQ(l->m_cwdDicke.m_nStatus, WS_VORSCHLAG);
}

// The concentric sample's chimney: liner 80 mm with a 2 mm wall in a round shaft of 200 mm, gap
// (0.200 - 0.084) / 2 = 0.058 m. A liner of 100 mm leaves (0.200 - 0.104) / 2 = 0.048 m of air, which
// the wall's air layer takes; the catalogue's values for air stay with it.
TEST_F(KatalogMaterial, TheAirLayerFollowsTheGapWhenTheLinerChanges)
{
    auto doc = m_umgebung.Oeffne("Luft-Abgas-konzentrisch.bn1");
    CSchorn& s = *doc->SchornListe.front();
    ASSERT_NEAR(s.m_Wdw.m_aSchicht[3].m_cwdDicke.m_dW, 0.058, 1e-9);
    s.SetQuerschnitt(0.10, 0.10, 0.0, 0, s.m_cwdDhSchacht.m_dW, s.m_cwdWeite1Schacht.m_dW,
                     s.m_cwdWeite2Schacht.m_dW, s.m_cwsQFormSchacht.m_sW);
    const SCHICHT& luft = s.m_Wdw.m_aSchicht[3];
    EXPECT_NEAR(luft.m_cwdDicke.m_dW, 0.048, 1e-9);
    EXPECT_EQ(luft.m_cwstrName.m_cs, "Luftspalt");
    EXPECT_EQ(luft.m_bLuft, 1);
}

// The catalogue's plastic system on a connecting piece, loaded into the construction page's first row:
// 2 mm of wall. Entering the diameter takes the wall from the cross-section table, where the system
// has no outer shell: the row keeps 2 mm (proposed, as loaded), and the wall thickness of the section
// shows the same 2 mm; so do the calculated outer diameter D + 2 s and the listing. The insulated steel
// system has 26 mm from the inner pipe to the outside of its 0.5 mm shell: (0.131 − 0.08)/2 + 0.0005.
TEST_F(KatalogMaterial, ACatalogueWallKeepsItsThicknessWhenTheDiameterIsEntered)
{
    const struct {
        const char* bauart;
        double d, s;
    } faelle[] = {{"Kunststoff PP einwandig (Brennwert)", 0.08, 0.002},
                  {"Kunststoff PP einwandig (Brennwert)", 0.125, 0.002},
                  {"Edelstahl doppelwandig 25 mm", 0.08, 0.026}};
    auto doc = m_umgebung.Oeffne("Gas-Brennwert-Ueberdruck.bn1");
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bauart << " " << f.d);
        CVerb verb(*doc->VerbListe.front());
        verb.m_nArt = CRohr::ART_OHNE_SCHACHT;
        double r = 0.0, ra = 0.0, rs = 0.0;
        ASSERT_TRUE(verb.m_Wdw.SetBauartName(f.bauart, 0, &r, &ra, &rs, false));
        verb.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
        verb.WandstaerkeAusSchichten();
        const SCHICHT& rohr = verb.m_Wdw.m_aSchicht[0];
        ASSERT_DOUBLE_EQ(rohr.m_cwdDicke.m_dW, f.s);
        verb.m_cwdDh.m_dW = f.d;
        verb.WertGeaendert(&verb.m_cwdDh);
        EXPECT_DOUBLE_EQ(rohr.m_cwdDicke.m_dW, f.s);
        EXPECT_EQ(rohr.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
        EXPECT_DOUBLE_EQ(verb.m_cwdWangendicke.m_dW, f.s);
        EXPECT_NEAR(verb.m_cwdDha.m_dW, f.d + 2.0 * f.s, 1e-12);
    }
}

// Every material number the program takes by itself is in the shipped catalogue, with its values.
TEST_F(KatalogMaterial, TheProgramsOwnMaterialNumbersAreInTheCatalogue)
{
    const struct {
        int nMatNr;
        const char* bez;
        bool bLuft;
    } faelle[] = {
        {3, "Edelstahl 1.4404", false},                     // the pipe of an insulated connecting piece
        {36, "Mineralwolle", false},                        // its insulation, and the top piece's
        {40, "Luftspalt", true},                            // the air in a shaft's gap
        {43, "Mineralwolle-Dämmschale (Maßnahme)", false},  // a chimney's insulating measure
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nMatNr);
        MaterialZeile z;
        ASSERT_EQ(Katalog().GetMaterial(f.nMatNr, z), 0);
        EXPECT_EQ(z.strBez, f.bez);
        EXPECT_EQ(z.bLuft, f.bLuft);
        EXPECT_FALSE(Katalog().GetMatKennwerte(f.nMatNr).empty());
    }
}

// ---- What a layer material proposes ----

namespace {

// The shipped materials: usual layer thickness and surface roughness (MATERIAL columns DICKE and
// RAUHIGKEIT, roughness after EN 13384-1 Table B.4). An insulation or an air gap has no surface a
// flue gas runs along: the catalogue knows no roughness, and the roughest the field takes (0.005 m,
// the most friction) stands in for it.
struct MaterialFall {
    int nMatNr;
    double dDicke;
    double dRauhigkeit;
};
constexpr MaterialFall kMaterialien[] = {
    {2, 0.01, 0.0015},   {3, 0.0006, 0.001}, {5, 0.05, 0.003},  {6, 0.115, 0.005}, {7, 0.115, 0.005},
    {8, 0.002, 0.001},   {36, 0.03, 0.005},  {40, 0.02, 0.005}, {43, 0.03, 0.005},
};

}  // namespace

// Each material's proposal is a usual wall of it and lies inside the range of the field it goes
// into, in every row of a connecting piece's and a chimney section's wall: none is refused by the
// check that the run makes.
TEST_F(KatalogMaterial, EveryMaterialProposesAUsualWallInsideTheRangesOfItsFields)
{
    auto doc = m_umgebung.Oeffne("Gas-Brennwert-Ueberdruck.bn1");
    CVerb verb(*doc->VerbListe.front());
    CSchorn schorn(*doc->SchornListe.front());
    const std::vector<ListenZeile> liste = Datenbank().m_pMATERIAL->FillCombo(0, 0xFFFF, false);
    ASSERT_EQ(liste.size(), std::size(kMaterialien)) << "a material without its row in this table";
    for (const MaterialFall& f : kMaterialien) {
        SCOPED_TRACE(f.nMatNr);
        for (CRohr* rohr : {static_cast<CRohr*>(&verb), static_cast<CRohr*>(&schorn)}) {
            for (SCHICHT& s : rohr->m_Wdw.m_aSchicht) {
                const double d = MaterialDickeVorschlag(f.nMatNr, s.m_cwdDicke);
                EXPECT_DOUBLE_EQ(d, f.dDicke);
                CWDouble feld = s.m_cwdDicke;
                feld.m_dW = d;
                EXPECT_EQ(feld.CheckWert(), "") << feld.m_dMin << " <= " << d << " <= " << feld.m_dMax;
            }
            for (CWDouble* r : {&rohr->m_cwdRauhigkeit, &rohr->m_cwdRauhigkeitAussen, &rohr->m_cwdRauhigkeitSchacht}) {
                const double d = MaterialRauhigkeitVorschlag(f.nMatNr, *r);
                EXPECT_DOUBLE_EQ(d, f.dRauhigkeit);
                CWDouble feld = *r;
                feld.m_dW = d;
                EXPECT_EQ(feld.CheckWert(), "");
            }
        }
    }
    EXPECT_EQ(MaterialNummer("Edelstahl 1.4404"), 3);
    EXPECT_EQ(MaterialNummer("Edelstahl"), std::nullopt);
}

// A MATERIAL table of an older catalogue has neither column: the program cannot know the wall and
// takes the less favourable values the fields take, the thinnest layer (0.0001 m, the least
// insulation) and the roughest surface (0.005 m).
TEST_F(KatalogMaterial, AnOlderTableWithoutTheColumnsProposesTheLessFavourableValues)
{
    brn::test::TempFolder ordner;
    {
        std::vector<brn::XBaseFieldDef> alt = CMaterialTab::FieldDefs();
        alt.resize(7);
        ASSERT_EQ(alt.back().name, "WAND");
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(ordner.Path() / "MATERIAL", alt, CMaterialTab::TagDefs()), 0);
    }
    auto alt = std::make_unique<CMaterialTab>(ordner.Path() / "MATERIAL");
    ASSERT_TRUE(alt->IsOpen());
    alt->GetData()->AppendBlank();
    alt->m_MATNR.SetDouble(3);
    alt->m_BEZ.SetStr("Edelstahl 1.4404");
    alt->GetData()->Flush();
    // The program's catalogue and its table, both over the older table.
    std::swap(Datenbank().m_pMATERIAL, alt);
    IKatalog& vorher = Katalog();
    CDBKatalog::Tabellen tabellen;
    tabellen.pMaterial = Datenbank().m_pMATERIAL.get();
    CDBKatalog altKatalog(tabellen);
    SetKatalog(&altKatalog);
    CVerb verb;
    const double d = MaterialDickeVorschlag(3, verb.m_Wdw.m_aSchicht[0].m_cwdDicke);
    const double r = MaterialRauhigkeitVorschlag(3, verb.m_cwdRauhigkeit);
    const std::optional<int> nr = MaterialNummer("Edelstahl 1.4404");
    SetKatalog(&vorher);
    std::swap(Datenbank().m_pMATERIAL, alt);
    EXPECT_DOUBLE_EQ(d, 0.0001);
    EXPECT_DOUBLE_EQ(r, 0.005);
    EXPECT_EQ(nr, 3);
}

// F3 on the first layer's thickness and on the roughness of a section whose inner pipe is a
// catalogue material: the material's own values, marked as proposals.
TEST_F(KatalogMaterial, F3OnAMaterialPipeProposesTheMaterialsWallAndRoughness)
{
    auto doc = m_umgebung.Oeffne("Gas-Brennwert-Ueberdruck.bn1");
    CVerb verb(*doc->VerbListe.front());
    ASSERT_EQ(verb.m_Wdw.SetSchichtWert(0, 2, 0.004), 0);  // Schamotte, 4 mm typed
    SCHICHT& rohr = verb.m_Wdw.m_aSchicht[0];
    CRohr::SetKatalogSchicht(rohr, 1);
    rohr.m_cwdDicke.m_nStatus = WS_EINGABE;
    verb.m_cwdRauhigkeit.m_dW = 0.002;
    verb.m_cwdRauhigkeit.m_nStatus = WS_EINGABE;
    verb.m_bAuswahlRohr = 0;
    verb.SetVorschlag(&rohr.m_cwdDicke);
    verb.SetVorschlag(&verb.m_cwdRauhigkeit);
    EXPECT_DOUBLE_EQ(rohr.m_cwdDicke.m_dW, 0.01);
    EXPECT_EQ(rohr.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(verb.m_cwdRauhigkeit.m_dW, 0.0015);
    EXPECT_EQ(verb.m_cwdRauhigkeit.m_nStatus, WS_VORSCHLAG);
}
