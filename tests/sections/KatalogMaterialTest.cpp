// The material numbers the program takes on its own, against the catalogue it ships: the insulating
// measure of a connecting piece, the air in a shaft's gap after a change of the liner.
#include <gtest/gtest.h>

#include <memory>

#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/IKatalog.h"
#include "support/BeispielUmgebung.h"

namespace {

class KatalogMaterial : public ::testing::Test {
protected:
    brn::test::CBeispielUmgebung m_umgebung;
};

}  // namespace

// A single-wall connecting piece insulated by the measure becomes a steel pipe of 1 mm in 30 mm of
// mineral wool, each layer with its catalogue values: neither a fireclay pipe nor a layer left empty.
TEST_F(KatalogMaterial, TheInsulatingMeasureOfASingleWallPieceGetsSteelAndMineralWool)
{
    auto doc = m_umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    CVerb verb(*doc->VerbListe.front());
    verb.m_nArt = CRohr::ART_OHNE_SCHACHT;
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
