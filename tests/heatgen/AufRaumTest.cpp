#include <gtest/gtest.h>

#include <cmath>

#include "HeatgenTestUmgebung.h"
#include "elements/heatgen/CAufRaum.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CCalcExeption.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/Codepage.h"

class AufRaumTest : public HeatgenTest {
protected:
    // A hand-over file in Windows-1252 with section "Verbrennungsluftzufuhr-1".
    std::filesystem::path Uebergabe(const std::string& eintraege)
    {
        return m_dir.Write("uebergabe.ini", brn::Utf8ToCp1252("[Verbrennungsluftzufuhr-1]\r\n" + eintraege));
    }
    static std::string Leitung(const std::string& form, const std::string& querschnitt, const std::string& richtung = "0")
    {
        return "Element=Verbrennungsluftzuleitung\r\nLänge=2.5\r\nQuerschnitt=" + querschnitt +
               "\r\nQuerschnittsform=" + form + "\r\nAnzahlRichtungsänderungen=" + richtung + "\r\n";
    }
};

TEST_F(AufRaumTest, ConstructionReadsTheLimitsOncePerRun)
{
    Ini("AufRaum", "Plmax", "50");
    CAufRaum erster;
    EXPECT_DOUBLE_EQ(erster.FoerderdruckZuluft.m_dMax, 50.0);
    EXPECT_EQ(erster.Art.m_sW, CAufRaum::ART_HEIZRAUM);
    EXPECT_EQ(erster.VerbLuft.BildNr, 62);
    EXPECT_EQ(erster.FoerderdruckZuluft.m_nStatus, WS_EINGABE);

    Ini("AufRaum", "Plmax", "20");
    EXPECT_DOUBLE_EQ(CAufRaum().FoerderdruckZuluft.m_dMax, 50.0);
    EXPECT_DOUBLE_EQ(CAufRaum_MF().FoerderdruckZuluft.m_dMax, 20.0);  // the records read at every construction
    CAufRaum::ResetIniWerte();
    EXPECT_DOUBLE_EQ(CAufRaum().FoerderdruckZuluft.m_dMax, 20.0);
}

struct HandOverCase {
    const char* form;
    int nForm;
    double w1_m;  // Durchmesser (round) or Weite1
    double w2_m;  // Weite2, 0 when not set
    double dh_m;  // hydraulic diameter after the recomputation
};
class AufRaumHandOver : public AufRaumTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(AufRaumHandOver, CrossSectionOf400cm2)
{
    const HandOverCase c = GetParam();
    CAufRaum raum;
    raum.ReadVerbrennungsluftzufuhr(Uebergabe(Leitung(c.form, "400")));
    const CVerbLuft& vl = raum.VerbLuft;
    EXPECT_EQ(raum.Art.m_sW, CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG);
    EXPECT_EQ(vl.Form.m_sW, c.nForm);
    EXPECT_DOUBLE_EQ(vl.Laenge.m_dW, 2.5);
    if (c.nForm == QUERSCHNITT_RUND) {
        EXPECT_NEAR(vl.Durchmesser.m_dW, c.w1_m, 5e-5);
    } else {
        EXPECT_NEAR(vl.Weite1.m_dW, c.w1_m, 5e-5);
        EXPECT_NEAR(vl.Weite2.m_dW, c.w2_m, 5e-5);
    }
    // A valid line has its geometry recomputed: 400 cm² and D_h (the check keeps six decimals of the widths).
    EXPECT_EQ(vl.m_nStatus, 1);
    EXPECT_NEAR(vl.Flaeche.m_dW, 0.04, 1e-6);
    EXPECT_NEAR(vl.Durchmesser.m_dW, c.dh_m, 5e-5);
    EXPECT_EQ(raum.m_nStatus, 1);
}
INSTANTIATE_TEST_SUITE_P(
    Formen, AufRaumHandOver,
    ::testing::Values(
        HandOverCase{"Rund", QUERSCHNITT_RUND, 0.2257, 0.0, 0.2257},         // √(0.04 · 4/π) = 0.22568
        HandOverCase{"Quadratisch", QUERSCHNITT_QUADRAT, 0.2, 0.0, 0.2},    // √0.04; D_h of a square is its side
        HandOverCase{"Rechteckig", QUERSCHNITT_RECHTECK, 0.1633, 0.2449,    // √(0.04/1.5), 1.5 · 0.16330
                     0.1960},                                               // 4A/U = 0.16 / (2 · 0.40825)
        HandOverCase{"Oval", QUERSCHNITT_OVAL, 0.1843, 0.2764,              // √(0.16/(1.5π)), 1.5 · 0.18426
                     0.2211}));                                             // 2ab/(a+b) = 0.10186 / 0.46066

TEST_F(AufRaumTest, HandOverResistancesOfTheLine)
{
    CAufRaum ohne;
    ohne.ReadVerbrennungsluftzufuhr(Uebergabe(Leitung("Rund", "400", "0")));
    // No change of direction: still one entry (28) and one exit piece (26).
    EXPECT_EQ(ohne.VerbLuft.Zeta.m_aZeta[0].nTyp, 28);
    EXPECT_EQ(ohne.VerbLuft.Zeta.m_aZeta[1].nTyp, 26);
    EXPECT_EQ(ohne.VerbLuft.Zeta.m_aZeta[2].cwsAnz.m_sW, 0);

    CAufRaum mit;
    mit.ReadVerbrennungsluftzufuhr(Uebergabe(Leitung("Rund", "400", "3")));
    const ZetaEintrag& bogen = mit.VerbLuft.Zeta.m_aZeta[0];
    EXPECT_EQ(bogen.nTyp, 2);
    EXPECT_EQ(bogen.cwsAnz.m_sW, 3);
    EXPECT_DOUBLE_EQ(bogen.cwdWkl.m_dW, 90.0);
    EXPECT_EQ(mit.VerbLuft.Zeta.m_aZeta[1].nTyp, 28);
    EXPECT_EQ(mit.VerbLuft.Zeta.m_aZeta[2].nTyp, 26);
}

struct ElementCase {
    const char* eintraege;
    int nArt;
    double p_Pa;
};
class AufRaumElement : public AufRaumTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(AufRaumElement, KindAndPressureOfTheElement)
{
    const ElementCase c = GetParam();
    CAufRaum raum;
    raum.ReadVerbrennungsluftzufuhr(Uebergabe(c.eintraege));
    EXPECT_EQ(raum.Art.m_sW, c.nArt);
    EXPECT_DOUBLE_EQ(raum.FoerderdruckZuluft.m_dW, c.p_Pa);
    EXPECT_EQ(raum.m_nStatus, 1);
}
INSTANTIATE_TEST_SUITE_P(
    Elemente, AufRaumElement,
    ::testing::Values(ElementCase{"Element=Öffnung ins Freie\r\n", CAufRaum::ART_HEIZRAUM, 3.0},
                      ElementCase{"Element=öffnung ins Freie\r\n", CAufRaum::ART_LUEFTUNGSVERBUND, 4.0},  // case counts
                      ElementCase{"Element=Lüftungsverbund\r\n", CAufRaum::ART_LUEFTUNGSVERBUND, 4.0},
                      ElementCase{"", CAufRaum::ART_LUEFTUNGSVERBUND, 4.0}));  // no key: empty text

TEST_F(AufRaumTest, HandOverWithoutTheSectionOrFileGivesAVentilationNetwork)
{
    CAufRaum raum;
    raum.ReadVerbrennungsluftzufuhr(m_dir / "fehlt.ini");
    EXPECT_EQ(raum.Art.m_sW, CAufRaum::ART_LUEFTUNGSVERBUND);
    EXPECT_DOUBLE_EQ(raum.FoerderdruckZuluft.m_dW, 4.0);
}

TEST_F(AufRaumTest, HandOverWithAFaultyLineMarksTheRoomFaulty)
{
    CAufRaum raum;
    raum.ReadVerbrennungsluftzufuhr(
        Uebergabe("Element=Verbrennungsluftzuleitung\r\nLänge=80\r\nQuerschnitt=400\r\nQuerschnittsform=Rund\r\n"));
    EXPECT_EQ(raum.VerbLuft.m_nStatus, 2);  // 80 m is above Lmax
    EXPECT_DOUBLE_EQ(raum.VerbLuft.Flaeche.m_dW, 0.0);  // geometry not recomputed
    EXPECT_EQ(raum.m_nStatus, 2);

    // An unknown shape keeps shape and dimensions.
    CAufRaum zweiter;
    zweiter.VerbLuft.Form.m_sW = QUERSCHNITT_QUADRAT;
    zweiter.VerbLuft.Weite1.m_dW = 0.3;
    zweiter.ReadVerbrennungsluftzufuhr(Uebergabe(Leitung("Dreieckig", "400")));
    EXPECT_EQ(zweiter.VerbLuft.Form.m_sW, QUERSCHNITT_QUADRAT);
    EXPECT_DOUBLE_EQ(zweiter.VerbLuft.Weite1.m_dW, 0.3);
}

TEST_F(AufRaumTest, RequiredPressureEnteredOrCalculatedByTheLine)
{
    CAufRaum raum;
    raum.FoerderdruckZuluft.m_dW = 3.0;
    AbgasZustand z;
    z.dAbgasMassenstrom_VerbrennLuft = 0.02;
    EXPECT_DOUBLE_EQ(raum.GetFoerderdruckZuluft(&z, m_aufbau.get()), 3.0);

    // Kind 3: the line of 0.1 m, 2 m and 0.02 kg/s needs 2.75 Pa (worked in the line's tests).
    raum.Art.m_sW = CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG;
    raum.VerbLuft.Durchmesser.m_dW = 0.1;
    raum.VerbLuft.Laenge.m_dW = 2.0;
    raum.VerbLuft.CalcQuerschnitt();
    EXPECT_DOUBLE_EQ(raum.GetFoerderdruckZuluft(&z, m_aufbau.get()), 2.75);
    EXPECT_DOUBLE_EQ(raum.FoerderdruckZuluft.m_dW, 2.75);
    EXPECT_EQ(raum.VerbLuft.GetAufbau(), m_aufbau.get());
    EXPECT_THROW(raum.GetFoerderdruckZuluft(nullptr, m_aufbau.get()), CCalcExeption);
}

TEST_F(AufRaumTest, MeasureSizesALineForTheFirstHeatGenerator)
{
    CAufRaum raum;
    EXPECT_FALSE(raum.fnVorbemessung());  // no document, no heat generator

    RaumDoc doc;
    CWDouble m;
    m.m_dW = 0.05;
    doc.m_pMassenstrom = &m;
    raum.SetDokument(&doc);
    ASSERT_TRUE(raum.fnVorbemessung());
    // ṁ_L = 0.9 · 0.05 = 0.045 kg/s; D = √(0.24 · 0.045^0.7 · 4/π) = √(0.24 · 0.114093 · 1.27324) = 0.1867 → 0.19 m.
    EXPECT_EQ(raum.Art.m_sW, CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG);
    EXPECT_DOUBLE_EQ(raum.VerbLuft.Durchmesser.m_dW, 0.19);
    EXPECT_EQ(raum.VerbLuft.Form.m_sW, QUERSCHNITT_RUND);
    EXPECT_NEAR(raum.VerbLuft.Flaeche.m_dW, 3.141592654 / 4 * 0.19 * 0.19, 1e-12);
    EXPECT_DOUBLE_EQ(raum.VerbLuft.Laenge.m_dW, 1.0);
    EXPECT_DOUBLE_EQ(raum.VerbLuft.Rauhigkeit.m_dW, 0.001);
    EXPECT_DOUBLE_EQ(raum.VerbLuft.Zulufttemperatur.m_dW, 15.0);
    EXPECT_EQ(raum.VerbLuft.Zeta.m_aZeta[0].nTyp, 1);
    EXPECT_DOUBLE_EQ(raum.VerbLuft.Zeta.m_aZeta[0].cwdWkl.m_dW, 90.0);
    EXPECT_EQ(raum.VerbLuft.Zeta.m_aZeta[1].nTyp, 24);
}

TEST_F(AufRaumTest, SpdFileStoresTheRoomWithoutItsLine)
{
    CAufRaum raum;
    raum.Art.m_sW = CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG;
    raum.FoerderdruckZuluft.m_dW = 7.5;
    raum.VerbLuft.Laenge.m_dW = 7.0;
    raum.m_nStatus = 1;

    for (const char* name : {"anlage.SPD", "anlage.spd", "anlage.bn1"}) {
        brn::CArchive aus(name, 119);
        raum.Serialize(aus);
        brn::CArchive ein(aus.Bytes(), name, 119);
        CAufRaum geladen;
        geladen.Serialize(ein);
        EXPECT_TRUE(ein.AtEnd()) << name;
        EXPECT_EQ(geladen.Art.m_sW, CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG) << name;
        EXPECT_DOUBLE_EQ(geladen.FoerderdruckZuluft.m_dW, 7.5) << name;
        EXPECT_EQ(geladen.m_nStatus, 1) << name;
        const bool bMitLeitung = std::string(name) == "anlage.bn1";
        EXPECT_DOUBLE_EQ(geladen.VerbLuft.Laenge.m_dW, bMitLeitung ? 7.0 : 0.0) << name;
    }
}

TEST_F(AufRaumTest, PageTakeOverChecksAndMarksTheTreeItem)
{
    CAufRaum raum;
    CAufRaum kopie(raum);
    CMaskenItem item;
    raum.InsertMaskenItems(item);
    ASSERT_EQ(item.kinder.size(), 1u);
    EXPECT_EQ(item.kinder[0].csText, "Verbrennungsluftleitung");
    EXPECT_EQ(item.kinder[0].nDaten, 1);

    kopie.Art.m_sW = CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG;  // with a line of no diameter
    kopie.VerbLuft.Laenge.m_dW = 2.0;
    EXPECT_TRUE(raum.TakeMaskenWerte(kopie, nullptr, item));
    EXPECT_EQ(raum.m_nStatus, 2);
    EXPECT_EQ(item.nBild, 2);

    kopie.VerbLuft.Durchmesser.m_dW = 0.1;
    EXPECT_TRUE(raum.TakeMaskenWerte(kopie, nullptr, item));
    EXPECT_EQ(raum.m_nStatus, 1);
    EXPECT_EQ(item.nBild, 1);
    EXPECT_EQ(item.kinder[0].nBild, 1);
    EXPECT_NEAR(raum.VerbLuft.Flaeche.m_dW, 3.141592654 / 4 * 0.01, 1e-12);
}

TEST_F(AufRaumTest, CopyKeepsTheLayoutOfTheRoomsOwnDocument)
{
    CAufBauE fremd;
    CAufRaum quelle;
    quelle.VerbLuft.SetAufbau(&fremd);
    quelle.VerbLuft.Laenge.m_dW = 4.0;
    CAufRaum raum;
    raum.VerbLuft.SetAufbau(m_aufbau.get());
    raum.Copy(quelle);
    EXPECT_DOUBLE_EQ(raum.VerbLuft.Laenge.m_dW, 4.0);
    EXPECT_EQ(raum.VerbLuft.GetAufbau(), m_aufbau.get());
}

class AufRaumListe : public AufRaumTest {
protected:
    void SetUp() override
    {
        AufRaumTest::SetUp();
        m_doc.m_pAufbau = m_aufbau.get();
        m_raum.SetDokument(&m_doc);
        m_raum.FoerderdruckZuluft.m_dW = 3.0;
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> l;
        for (const auto& z : m_zeilen) l.push_back(z->Bezeichnung);
        return l;
    }
    RaumDoc m_doc;
    CAufRaum m_raum;
    CAusgabeZeilen m_zeilen;
    int m_nZaehler = 2;
};

TEST_F(AufRaumListe, BoilerRoom)
{
    m_raum.ListEingabe(m_nZaehler, 0, m_zeilen);
    EXPECT_EQ(m_nZaehler, 3);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Aufstellraum", "AUFSTELLRAUM", "notwendiger Förderdruck Zuluft"}));
    EXPECT_EQ(m_zeilen[0]->LineNummer, "03.0.0");
    EXPECT_EQ(m_zeilen[1]->Wert1, "Heizraum");
    EXPECT_EQ(m_zeilen[1]->InfoFlag, CAusgabeZeile::ZEILE_INFO);
    EXPECT_EQ(m_zeilen[2]->Einheit, "Pa");
}

TEST_F(AufRaumListe, PositivePressureSystemListsItsBoilerRoomToo)
{
    // Its supply-air pressure is part of the proof as in a system under negative pressure.
    m_aufbau->Ueberdruck.m_sW = 1;
    m_raum.ListEingabe(m_nZaehler, 0, m_zeilen);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Aufstellraum", "AUFSTELLRAUM", "notwendiger Förderdruck Zuluft"}));
    EXPECT_EQ(m_zeilen[1]->Wert1, "Heizraum");
    EXPECT_EQ(m_nZaehler, 3);

    // A combustion-air line with its own rows.
    m_zeilen.clear();
    m_raum.Art.m_sW = CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG;
    m_raum.ListEingabe(m_nZaehler, 0, m_zeilen);
    ASSERT_GT(m_zeilen.size(), 3u);
    EXPECT_EQ(m_zeilen[1]->Wert1, "Belüftung über Verbrennungsluftleitung");
    EXPECT_EQ(m_zeilen[3]->Bezeichnung, "Verbrennungsluftleitung");
}

TEST_F(AufRaumListe, RoomSealedWithResultsAndExponentOfMultipleOccupancy)
{
    double voll = 12.5, teil = 6.25;
    CWDouble exponent;
    exponent.m_dW = 2.0;
    m_doc.m_nRaumluftunabhaengig = 1;
    m_doc.m_pZuluftVL = &voll;
    m_doc.m_pZuluftTL = &teil;
    m_doc.m_nMehrfach = 1;
    m_doc.m_pExponent = &exponent;
    m_raum.ListEingabe(m_nZaehler, 0, m_zeilen);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Aufstellraum", "Verbrennungsluft über Ringspalt/Verbrennungsluftleitung",
                                                  "notwendiger Förderdruck Zuluft", "Exponent"}));
    // Compact texts with the program's decimal separator.
    EXPECT_EQ(m_zeilen[2]->Wert1.substr(0, 4), "12,5");
    EXPECT_EQ(m_zeilen[2]->Wert2.substr(0, 4), "6,25");
    EXPECT_EQ(m_zeilen[3]->Wert1, "2.0");
}

// ---- Multiple occupancy ----

TEST_F(AufRaumTest, SupplyAirLawOfAMultipleOccupancyRoom)
{
    CAufRaum_MF r;
    EXPECT_EQ(r.Art.m_sW, CAufRaum_MF::ART_LUEFTUNGSVERBUND);
    EXPECT_DOUBLE_EQ(r.Exponent.m_dW, 1.5);
    EXPECT_DOUBLE_EQ(r.FoerderdruckZuluft.m_dW, 4.0);
    EXPECT_EQ(r.FoerderdruckZuluft.m_nStatus, WS_VORSCHLAG);
    r.MassenstromRef = 0.08;
    r.Massenstrom = 0.04;
    r.CalcFoerderdruckZuluft();
    EXPECT_NEAR(r.FoerderdruckAktuell, 1.414214, 1e-6);  // 4 · 0.5^1.5 = 1.41421

    // No reference mass flow, or a negative one (a heat generator typed with −1 kW): refused before
    // the division, as a state that cannot exist, which the iteration does not try to repair.
    for (double mRef : {0.0, -0.01}) {
        r.MassenstromRef = mRef;
        try {
            r.CalcFoerderdruckZuluft();
            ADD_FAILURE() << mRef;
        } catch (const CCalcExeption& e) {
            EXPECT_TRUE(e.IstAusserGrenzen()) << mRef;
        }
    }
}

TEST_F(AufRaumTest, ProposalAgainstUserValueOfTheReferencePressure)
{
    CAufRaum_MF r;
    r.Art.m_sW = CAufRaum_MF::ART_HEIZRAUM;
    r.FoerderdruckZuluft.m_dW = 3.0;  // equals the boiler room's proposal
    EXPECT_EQ(r.WertGeaendert(&r.FoerderdruckZuluft), 1);
    EXPECT_EQ(r.FoerderdruckZuluft.m_nStatus, WS_VORSCHLAG);
    r.FoerderdruckZuluft.m_dW = 3.5;
    r.WertGeaendert(&r.FoerderdruckZuluft);
    EXPECT_EQ(r.FoerderdruckZuluft.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(r.FoerderdruckZuluft.m_dW, 3.5);
    EXPECT_EQ(r.WertGeaendert(&r.Exponent), 0);

    // The kind keeps a typed pressure but sets the exponent.
    r.SetArt(CAufRaum_MF::ART_LUEFTUNGSVERBUND);
    EXPECT_DOUBLE_EQ(r.Exponent.m_dW, 1.5);
    EXPECT_DOUBLE_EQ(r.FoerderdruckZuluft.m_dW, 3.5);
    r.SetVorschlag(&r.FoerderdruckZuluft);
    EXPECT_DOUBLE_EQ(r.FoerderdruckZuluft.m_dW, 4.0);
    r.SetArt(CAufRaum_MF::ART_HEIZRAUM);
    EXPECT_DOUBLE_EQ(r.Exponent.m_dW, 2.0);
    EXPECT_DOUBLE_EQ(r.FoerderdruckZuluft.m_dW, 3.0);
}

TEST_F(AufRaumTest, RecordsResizeFromAPosition)
{
    std::vector<std::unique_ptr<CAufRaum_MF>> liste;
    SetAnzahlAufRaumMF(liste, 4, 0, -1);
    ASSERT_EQ(liste.size(), 4u);
    for (int i = 0; i < 4; ++i) liste[static_cast<std::size_t>(i)]->Belegung = i + 1;

    SetAnzahlAufRaumMF(liste, 2, 1, 0);  // keep flag: nothing changes
    EXPECT_EQ(liste.size(), 4u);
    SetAnzahlAufRaumMF(liste, 2, 0, 1);  // two records from index 1 go
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->Belegung, 1);
    EXPECT_EQ(liste[1]->Belegung, 4);
    SetAnzahlAufRaumMF(liste, 3, 0, -1);  // one appended
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[2]->Belegung, 0);
    SetAnzahlAufRaumMF(liste, 1, 0, -1);  // from index 1 on
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]->Belegung, 1);
    SetAnzahlAufRaumMF(liste, 0, 0, 5);  // a position past the end takes the last ones
    EXPECT_TRUE(liste.empty());
}

TEST_F(AufRaumTest, MultipleOccupancyRecordFilePartAndTakeOver)
{
    CAufRaum_MF r;
    r.Art.m_sW = CAufRaum_MF::ART_HEIZRAUM;
    r.Exponent.m_dW = 2.0;
    r.FoerderdruckZuluft.m_dW = 3.0;
    r.Belegung = 2;
    r.Position = 3;
    r.RaumNr = 7;
    r.GemeinsamerRaum = 1;
    r.m_nStatus = 1;
    brn::CArchive aus("a.bn3", 119);
    r.Serialize(aus);
    brn::CArchive ein(aus.Bytes(), "a.bn3", 119);
    CAufRaum_MF g;
    g.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(g.Belegung, 2);
    EXPECT_EQ(g.Position, 3);
    EXPECT_EQ(g.RaumNr, 0);  // not stored
    EXPECT_EQ(g.GemeinsamerRaum, 1);
    EXPECT_EQ(g.m_nStatus, 1);
    g.RaumNr = 7;
    EXPECT_TRUE(g.IsEqual(r));

    std::vector<std::unique_ptr<CAufRaum_MF>> liste, kopien;
    SetAnzahlAufRaumMF(liste, 2, 0, -1);
    SetAnzahlAufRaumMF(kopien, 2, 0, -1);
    CMaskenItem item;
    EXPECT_FALSE(CAufRaum_MF::TakeMaskenWerte(liste, kopien, item));
    EXPECT_EQ(item.nBild, 1);
    kopien[1]->FoerderdruckZuluft.m_dW = 500.0;  // above Plmax
    EXPECT_TRUE(CAufRaum_MF::TakeMaskenWerte(liste, kopien, item));
    EXPECT_EQ(liste[1]->m_nStatus, 2);
    EXPECT_EQ(item.nBild, 2);
}
