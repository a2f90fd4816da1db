#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "HeatgenTestUmgebung.h"
#include "elements/heatgen/CLuftVerbund.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"

namespace {

// The nodes in walk order (node, subtree of its first child, next node) as "name/kind/occupancy".
std::vector<std::string> Baum(const CLVRaum* n)
{
    std::vector<std::string> out;
    std::function<void(const CLVRaum*)> lauf = [&](const CLVRaum* k) {
        for (; k; k = k->Naechster.get()) {
            out.push_back(k->Name + "/" + std::to_string(k->Art) + "/" + std::to_string(k->Belegung));
            lauf(k->ErstesKind.get());
        }
    };
    lauf(n);
    return out;
}

std::unique_ptr<CLVRaum> Knoten(const std::string& name, int art, int belegung, const std::string& schluessel = {})
{
    auto k = std::make_unique<CLVRaum>();
    k->Name = name;
    k->Art = art;
    k->Belegung = belegung;
    k->Schluessel = schluessel;
    return k;
}

}  // namespace

class LuftVerbundTest : public HeatgenTest {
protected:
    CLVRaum& Aufstellraum() { return *m_lv->FindAufstellraum(1); }
    // A room joined to the installation room (after those already there).
    CLVRaum& Angeschlossen(double V, int fenster, int tuer)
    {
        std::unique_ptr<CLVRaum>* link = &Aufstellraum().ErstesKind;
        while (*link) link = &(*link)->Naechster;
        *link = Knoten("Raum", LV_RAUM, 1);
        (*link)->Raumvolumen.m_dW = V;
        (*link)->FensterArt.m_sW = fenster;
        (*link)->TuerArt.m_sW = tuer;
        return **link;
    }
    void SetUp() override
    {
        HeatgenTest::SetUp();
        m_lv = std::make_unique<CLuftVerbund>();
    }
    std::unique_ptr<CLuftVerbund> m_lv;
};

TEST_F(LuftVerbundTest, NewConnectionHasProjectOccupancyAndInstallationRoom)
{
    Ini("Luftverbund", "CalcWithVll", "1");
    CLuftVerbund lv;
    EXPECT_EQ(Baum(lv.Wurzel.get()), (std::vector<std::string>{"Projekt/0/0", "Belegung 1/1/1", "Aufstellraum/2/1"}));
    EXPECT_EQ(lv.Wurzel->Schluessel, "1.1");
    EXPECT_EQ(lv.Datensaetze.size(), 5u);
    EXPECT_EQ(lv.CalcWithVll, 1);
    EXPECT_EQ(lv.TrgiZvshk, 0);
    EXPECT_EQ(lv.AktuelleBelegung, 1);
    EXPECT_EQ(lv.m_nStatus, 0);
    EXPECT_EQ(lv.CheckWerte(nullptr, nullptr), 1);
}

struct GutschriftCase {
    int nArt;
    double V_m3;
    int nFenster;
    int nTuer;
    double V_m3h;
};
class LuftVerbundGutschrift : public HeatgenTest, public ::testing::WithParamInterface<GutschriftCase> {};

TEST_P(LuftVerbundGutschrift, CreditOfTheRoom)
{
    const GutschriftCase c = GetParam();
    CLVRaum r;
    r.Art = c.nArt;
    r.Raumvolumen.m_dW = c.V_m3;
    r.FensterArt.m_sW = c.nFenster;
    r.TuerArt.m_sW = c.nTuer;
    EXPECT_DOUBLE_EQ(r.CalcVolumenstromVorhanden(), c.V_m3h);
}
INSTANTIATE_TEST_SUITE_P(
    Tabelle, LuftVerbundGutschrift,
    ::testing::Values(
        GutschriftCase{LV_AUFSTELLRAUM, 40.0, 1, 0, 16.0},  // f4 = 1.6 · 40 / 4
        GutschriftCase{LV_AUFSTELLRAUM, 40.0, 0, 0, 0.0},   // no window
        GutschriftCase{LV_RAUM, 30.0, 1, 3, 6.5},    // fA: 1.6 · a(30) = 1.6 · 4.05989 = 6.496
        GutschriftCase{LV_RAUM, 30.0, 1, 1, 10.6},   // fB: 1.6 · 6.62849 = 10.606
        GutschriftCase{LV_RAUM, 30.0, 2, 4, 10.6},   // fB
        GutschriftCase{LV_RAUM, 30.0, 1, 2, 11.3},   // fC: 1.6 · 7.06034 = 11.297
        GutschriftCase{LV_RAUM, 30.0, 1, 5, 11.3},   // fC
        GutschriftCase{LV_RAUM, 30.0, 1, 6, 12.0},   // f4 = 1.6 · 30 / 4
        GutschriftCase{LV_RAUM, 30.0, 1, 9, 12.0},   // f4
        GutschriftCase{LV_RAUM, 30.0, 1, 0, 0.0},    // no door
        GutschriftCase{LV_RAUM, 30.0, 0, 3, 0.0},    // no window
        GutschriftCase{LV_RAUM, 59.9, 1, 3, 8.1},    // a(59.9) = 5.09043 → 8.145
        GutschriftCase{LV_RAUM, 60.0, 1, 3, 8.2},    // 1.6 · 5.1 = 8.16
        GutschriftCase{LV_RAUM, 70.0, 1, 3, 8.3},    // 1.6 · 5.2 = 8.32
        GutschriftCase{LV_RAUM, 120.0, 1, 3, 9.0},   // 1.6 · 5.6 = 8.96
        GutschriftCase{LV_RAUM, 200.0, 1, 3, 9.0})); // constant above 120

TEST_F(LuftVerbundTest, SupplyAirAddsToTheCreditAndTheNeedCountsExhaustAirAndFireplaces)
{
    CLVRaum& r = Aufstellraum();
    r.Raumvolumen.m_dW = 40.0;
    r.FensterArt.m_sW = 1;
    r.ZuluftArt.m_sW = 2;
    r.ZuluftVolumenstrom.m_dW = 50.0;
    EXPECT_DOUBLE_EQ(r.CalcVolumenstromVorhanden(), 66.0);  // 50 + 16
    r.ZuluftArt.m_sW = 0;                                   // the flow of a missing device counts nothing
    EXPECT_DOUBLE_EQ(r.CalcVolumenstromVorhanden(), 16.0);

    r.AbluftArt.m_sW = 1;
    r.AbluftVolumenstrom.m_dW = 30.0;
    r.Feuerstaette.m_sW = 6;
    r.FeuerstaetteLeistung.m_dW = 10.0;
    EXPECT_DOUBLE_EQ(r.CalcVolumenstromBedarf(), 46.0);  // 30 + 1.6 · 10
    r.AbluftArt.m_sW = 0;
    r.Feuerstaette.m_sW = 9;
    r.Oberflaeche.m_dW = 2.5;
    EXPECT_DOUBLE_EQ(r.CalcVolumenstromBedarf(), 4.0);  // 1.6 · 2.5
    r.Feuerstaette.m_sW = 10;
    r.Feuerraumoeffnung.m_dW = 0.25;
    EXPECT_DOUBLE_EQ(r.CalcVolumenstromBedarf(), 135.0);  // 540 · 0.25
}

struct Schutzziel1Case {
    int nTuer;
    double dBilanz;
    const char* text;
};
class LuftVerbundSchutzziel1 : public LuftVerbundTest, public ::testing::WithParamInterface<Schutzziel1Case> {};

TEST_P(LuftVerbundSchutzziel1, DilutionVolumeOfTheRoomsJoinedByLargeOpenings)
{
    // 20 kW need 20 m³; installation room 15 m³, joined room 10 m³.
    const Schutzziel1Case c = GetParam();
    m_lv->Datensaetze[0].Art = 1;
    m_lv->Datensaetze[0].Nennleistung.m_dW = 20.0;
    Aufstellraum().Raumvolumen.m_dW = 15.0;
    Angeschlossen(10.0, 0, c.nTuer);
    LVBilanz b;
    ASSERT_TRUE(m_lv->Bilanz(b));
    EXPECT_TRUE(b.bSchutzziel1);
    EXPECT_DOUBLE_EQ(m_lv->Datensaetze[0].VolumenBedarf, 20.0);
    EXPECT_DOUBLE_EQ(b.dBilanz1, c.dBilanz);
    EXPECT_EQ(b.strSchutzziel1, c.text);
}
INSTANTIATE_TEST_SUITE_P(Tueren, LuftVerbundSchutzziel1,
                         ::testing::Values(Schutzziel1Case{9, 5.0, "5.0 m³ >> erfüllt"},          // 25 − 20
                                           Schutzziel1Case{7, 5.0, "5.0 m³ >> erfüllt"},          // 2 × 150 cm²
                                           Schutzziel1Case{8, -5.0, "-5.0 m³ >> nicht erfüllt"},  // 300 cm²: 15 − 20
                                           Schutzziel1Case{3, -5.0, "-5.0 m³ >> nicht erfüllt"}));

TEST_F(LuftVerbundTest, FireplaceInTheInstallationRoomRaisesTheDilutionVolume)
{
    m_lv->Datensaetze[0].Art = 1;
    m_lv->Datensaetze[0].Nennleistung.m_dW = 20.0;
    Aufstellraum().Feuerstaette.m_sW = 3;
    Aufstellraum().FeuerstaetteLeistung.m_dW = 4.0;
    LVBilanz b;
    ASSERT_TRUE(m_lv->Bilanz(b));
    EXPECT_DOUBLE_EQ(m_lv->Datensaetze[0].VolumenBedarf, 24.0);
}

TEST_F(LuftVerbundTest, ProtectionGoal1DoesNotApplyToAnOpenFireplace)
{
    for (int art : {0, 2}) {
        m_lv->Datensaetze[0].Art = art;
        LVBilanz b;
        ASSERT_TRUE(m_lv->Bilanz(b));
        EXPECT_FALSE(b.bSchutzziel1) << art;
        EXPECT_EQ(b.strSchutzziel1, "entfällt") << art;
        EXPECT_EQ(b.strVolumenVorhanden, "") << art;
    }
}

TEST_F(LuftVerbundTest, OpenFireplaceNeedsAirByItsOpening)
{
    LVDatensatz& r = m_lv->Datensaetze[0];
    r.Art = 2;
    r.Feuerraumoeffnung.m_dW = 0.5;
    LVBilanz b;
    ASSERT_TRUE(m_lv->Bilanz(b));
    EXPECT_DOUBLE_EQ(r.VolumenstromBedarf, 180.0);  // 360 · 0.5
    EXPECT_EQ(b.strLeistungText, "Feuerraumöffnung :");
    EXPECT_EQ(b.strLeistung, "0.5000 m²");

    // A further fireplace in a room of the occupancy: 540 · 0.5, plus that fireplace's own need
    // (1.6 · 5 kW = 8.0) once its room counts for the air.
    CLVRaum& raum = Angeschlossen(20.0, 0, 9);
    raum.Feuerstaette.m_sW = 8;
    raum.FeuerstaetteLeistung.m_dW = 5.0;
    ASSERT_TRUE(m_lv->Bilanz(b));
    EXPECT_DOUBLE_EQ(r.VolumenstromBedarf, 278.0);  // 270 + 8
}

TEST_F(LuftVerbundTest, CombustionAirBalanceOfTheRooms)
{
    LVDatensatz& r = m_lv->Datensaetze[0];
    r.Art = 1;
    r.Nennleistung.m_dW = 10.0;
    r.Brennstoff = "Erdgas";
    r.FoerderdruckZuluft.m_dW = 4.0;
    Aufstellraum().Raumvolumen.m_dW = 40.0;
    Aufstellraum().FensterArt.m_sW = 1;
    LVBilanz b;
    ASSERT_TRUE(m_lv->Bilanz(b));
    // Need 1.6 · 10 = 16.0 m³/h; the installation room with a window credits 1.6 · 40 / 4 = 16.0 m³/h.
    EXPECT_DOUBLE_EQ(r.VolumenstromBedarf, 16.0);
    EXPECT_DOUBLE_EQ(r.VolumenstromVorhanden, 16.0);
    EXPECT_EQ(b.strSchutzziel2, "0.0 m³/h >> erfüllt");
    EXPECT_EQ(b.strBrennstoff, "Erdgas");
    EXPECT_EQ(b.strFoerderdruck, "4.0 Pa");
    EXPECT_EQ(b.strLeistung, "10.0 kW");

    // A joined room with a window behind a sealed door: + fA(30) = 6.5 m³/h.
    Angeschlossen(30.0, 1, 3);
    ASSERT_TRUE(m_lv->Bilanz(b));
    EXPECT_DOUBLE_EQ(r.VolumenstromVorhanden, 22.5);
    EXPECT_DOUBLE_EQ(b.dBilanz2, 6.5);
}

TEST_F(LuftVerbundTest, JoinedRoomsCountWhenTheFirstHasAWindowAnOpeningOrASibling)
{
    LVDatensatz& r = m_lv->Datensaetze[0];
    r.Art = 1;
    r.Nennleistung.m_dW = 10.0;
    CLVRaum& raum = Angeschlossen(30.0, 0, 1);  // no window, an ordinary door, alone
    raum.AbluftArt.m_sW = 1;
    raum.AbluftVolumenstrom.m_dW = 30.0;
    LVBilanz b;
    ASSERT_TRUE(m_lv->Bilanz(b));
    EXPECT_DOUBLE_EQ(r.VolumenstromBedarf, 16.0);  // its exhaust fan is not reached

    raum.TuerArt.m_sW = 6;  // an opening of 150 cm²
    ASSERT_TRUE(m_lv->Bilanz(b));
    EXPECT_DOUBLE_EQ(r.VolumenstromBedarf, 46.0);  // 16 + 30

    raum.TuerArt.m_sW = 1;
    Angeschlossen(10.0, 0, 0);  // a sibling
    ASSERT_TRUE(m_lv->Bilanz(b));
    EXPECT_DOUBLE_EQ(r.VolumenstromBedarf, 46.0);
}

TEST_F(LuftVerbundTest, QueriesWithoutOccupancyOrRoomAnswerNothing)
{
    LVBilanz b;
    m_lv->AktuelleBelegung = 7;  // no record
    EXPECT_FALSE(m_lv->Bilanz(b));
    m_lv->AktuelleBelegung = 2;  // record, but no occupancy node
    EXPECT_TRUE(m_lv->Bilanz(b));
    EXPECT_DOUBLE_EQ(m_lv->GetRaumWert(), 0.0);
    CVerbLuft ziel;
    EXPECT_FALSE(m_lv->GetVerbLuftTRGI(ziel));
}

TEST_F(LuftVerbundTest, AirVolumeAndLineOfTheInstallationRoom)
{
    CLVRaum& r = Aufstellraum();
    r.ZuluftVolumenstrom.m_dW = 80.0;
    r.ZuluftVolumenstrom.m_nStatus = WS_VORSCHLAG;
    EXPECT_DOUBLE_EQ(m_lv->GetRaumWert(), 0.0);  // "Keine Öffnung ins Freie"
    r.ZuluftArt.m_sW = 3;
    EXPECT_DOUBLE_EQ(m_lv->GetRaumWert(), 80.0);
    r.ZuluftVolumenstrom.m_nStatus = WS_EINGABE;
    EXPECT_DOUBLE_EQ(m_lv->GetRaumWert(), 0.0);

    CVerbLuft ziel;
    EXPECT_FALSE(m_lv->GetVerbLuftTRGI(ziel));
    r.VerbLuftTRGI = std::make_unique<CVerbLuftTRGI>();
    r.VerbLuftTRGI->Laenge.m_dW = 6.0;
    ASSERT_TRUE(m_lv->GetVerbLuftTRGI(ziel));
    EXPECT_DOUBLE_EQ(ziel.Laenge.m_dW, 6.0);
}

TEST_F(LuftVerbundTest, LinesOfTheRoomsCalculateTheirAirBeforeARun)
{
    RaumDoc doc;
    doc.m_pAufbau = m_aufbau.get();
    m_lv->SetDokument(&doc);
    CLVRaum& r = Angeschlossen(30.0, 1, 1);
    r.ZuluftArt.m_sW = 3;
    r.VerbLuftTRGI = std::make_unique<CVerbLuftTRGI>();
    CVerbLuftTRGI& vl = *r.VerbLuftTRGI;
    vl.Durchmesser.m_dW = 0.15;
    vl.Laenge.m_dW = 4.0;
    vl.CalcQuerschnitt();
    vl.Foerderdruck.m_dW = 5.0;
    // The line of the line's own tests: 174.4 m³/h with 5 Pa.
    EXPECT_EQ(m_lv->CalcVerbLuftTRGI(), &vl);
    EXPECT_NEAR(r.ZuluftVolumenstrom.m_dW, 174.4, 0.15);
}

TEST_F(LuftVerbundTest, EnteredValuesDropTheGeometryAndTheLine)
{
    CLVRaum& r = Aufstellraum();
    r.Raum = std::make_unique<CRaum>();
    r.VerbLuftTRGI = std::make_unique<CVerbLuftTRGI>();
    r.Raumvolumen.m_nStatus = WS_VORSCHLAG;
    EXPECT_EQ(m_lv->WertGeaendert(&r.Raumvolumen), 0);  // no current room
    m_lv->AktuellerRaum = &r;
    EXPECT_EQ(m_lv->WertGeaendert(&r.Raumvolumen), 1);
    EXPECT_EQ(r.Raumvolumen.m_nStatus, WS_EINGABE);
    EXPECT_EQ(r.Raum, nullptr);
    EXPECT_NE(r.VerbLuftTRGI, nullptr);
    EXPECT_EQ(m_lv->WertGeaendert(&r.ZuluftVolumenstrom), 1);
    EXPECT_EQ(r.VerbLuftTRGI, nullptr);
    EXPECT_EQ(m_lv->WertGeaendert(&r.TuerArt), 0);
}

TEST_F(LuftVerbundTest, RoomGeometryGivesTheVolume)
{
    CRaum raum;
    raum.Laenge.m_dW = 4.0;
    raum.Breite.m_dW = 5.0;
    raum.Hoehe.m_dW = 2.5;
    raum.WertGeaendert(&raum.Hoehe);
    EXPECT_DOUBLE_EQ(raum.Grundflaeche.m_dW, 20.0);
    EXPECT_DOUBLE_EQ(raum.Volumen.m_dW, 50.0);
    EXPECT_EQ(raum.CheckWerte(nullptr, nullptr), 0);

    CRaum direkt;
    direkt.FlaecheDirekt = 1;
    direkt.Laenge.m_dW = 4.0;
    direkt.Grundflaeche.m_dW = 20.0;
    direkt.Hoehe.m_dW = 2.5;
    direkt.WertGeaendert(&direkt.Grundflaeche);
    EXPECT_DOUBLE_EQ(direkt.Volumen.m_dW, 50.0);
    EXPECT_DOUBLE_EQ(direkt.Laenge.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(direkt.Breite.m_dW, 0.0);
    EXPECT_EQ(direkt.CheckWerte(nullptr, nullptr), 0);  // length and width are not checked then
    direkt.FlaecheDirekt = 0;
    std::string meldung;
    EXPECT_EQ(direkt.CheckWerte(&meldung, nullptr), 1);
    EXPECT_NE(meldung.find("Raum - Länge"), std::string::npos);
}

// ---- File part ----

class LuftVerbundDatei : public LuftVerbundTest {
protected:
    std::vector<std::uint8_t> Speichern(CLuftVerbund& lv, int version = 119)
    {
        brn::CArchive aus("a.bn1", version);
        lv.Serialize(aus);
        return aus.Bytes();
    }
    // A file with the given nodes (name, kind, occupancy, key as stored), and any node count.
    std::vector<std::uint8_t> Datei(const std::vector<std::tuple<std::string, int, int, std::string>>& knoten,
                                    int nAnzahl, int version = 119, bool bMitEnde = true)
    {
        brn::CArchive aus("a.bn1", version);
        aus << std::int32_t{1};
        const int nSaetze = version < 97 ? 5 : static_cast<int>(m_lv->Datensaetze.size());
        for (int i = 0; i < nSaetze; ++i) {
            LVDatensatz r;
            r.Nennleistung.m_dW = 10.0 + i;
            r.Nennleistung.Serialize(aus);
            r.Feuerraumoeffnung.Serialize(aus);
            r.FoerderdruckZuluft.Serialize(aus);
            aus << std::int32_t{0} << std::int32_t{1} << std::int32_t{0} << 0.0 << 0.0;
            aus << std::string("Erdgas") << 0.0;
        }
        aus << static_cast<std::int32_t>(nAnzahl);
        for (const auto& [name, art, belegung, schluessel] : knoten) Knoten(name, art, belegung, schluessel)->Serialize(aus);
        if (bMitEnde && version >= 46) aus << std::string("Text");
        if (bMitEnde && version >= 91) aus << std::int32_t{1} << std::int32_t{1};
        return aus.Bytes();
    }
    void Laden(CLuftVerbund& lv, std::vector<std::uint8_t> bytes, int version = 119)
    {
        brn::CArchive ein(std::move(bytes), "a.bn1", version);
        lv.Serialize(ein);
    }
};

TEST_F(LuftVerbundDatei, SavingGivesThePathKeysAndLoadingTheSameTree)
{
    m_lv->Text = "Verbund";
    m_lv->Datensaetze[1].Nennleistung.m_dW = 24.0;
    m_lv->Datensaetze[1].Brennstoff = "Heizöl";
    const std::vector<std::uint8_t> bytes = Speichern(*m_lv);
    EXPECT_EQ(m_lv->Wurzel->Schluessel, "");
    EXPECT_EQ(m_lv->Wurzel->ErstesKind->Schluessel, "R");
    EXPECT_EQ(m_lv->Wurzel->ErstesKind->ErstesKind->Schluessel, "RR");

    CLuftVerbund geladen;
    geladen.Wurzel->ErstesKind->ErstesKind->ErstesKind = Knoten("alt", LV_RAUM, 1);  // replaced by the file's tree
    Laden(geladen, bytes);
    EXPECT_EQ(Baum(geladen.Wurzel.get()), Baum(m_lv->Wurzel.get()));
    EXPECT_EQ(geladen.Text, "Verbund");
    EXPECT_DOUBLE_EQ(geladen.Datensaetze[1].Nennleistung.m_dW, 24.0);
    EXPECT_EQ(geladen.Datensaetze[1].Brennstoff, "Heizöl");
}

TEST_F(LuftVerbundDatei, LargerTreeWithGeometryAndLineSurvivesTheRoundTrip)
{
    // Occupancy 1 with two joined rooms, the first of them with a room behind it; occupancy 2.
    CLVRaum& a = Angeschlossen(30.0, 1, 3);
    a.Raum = std::make_unique<CRaum>();
    a.Raum->Hoehe.m_dW = 2.5;
    a.ErstesKind = Knoten("Keller", LV_RAUM, 1);
    CLVRaum& b = Angeschlossen(12.0, 0, 9);
    b.VerbLuftTRGI = std::make_unique<CVerbLuftTRGI>();
    b.VerbLuftTRGI->Laenge.m_dW = 3.5;
    CLVRaum* belegung1 = m_lv->FindBelegung(1);
    belegung1->Naechster = Knoten("Belegung 2", LV_BELEGUNG, 2);
    belegung1->Naechster->ErstesKind = Knoten("Aufstellraum", LV_AUFSTELLRAUM, 2);

    const std::vector<std::uint8_t> bytes = Speichern(*m_lv);
    EXPECT_EQ(a.ErstesKind->Schluessel, "RRRR");
    EXPECT_EQ(b.Schluessel, "RRRL");
    EXPECT_EQ(belegung1->Naechster->ErstesKind->Schluessel, "RLR");

    RaumDoc doc;
    CLuftVerbund geladen;
    geladen.SetDokument(&doc);
    Laden(geladen, bytes);
    EXPECT_EQ(Baum(geladen.Wurzel.get()), Baum(m_lv->Wurzel.get()));
    const CLVRaum& ga = *geladen.FindAufstellraum(1)->ErstesKind;
    ASSERT_NE(ga.Raum, nullptr);
    EXPECT_DOUBLE_EQ(ga.Raum->Hoehe.m_dW, 2.5);
    EXPECT_DOUBLE_EQ(ga.Raumvolumen.m_dW, 30.0);
    ASSERT_NE(ga.Naechster->VerbLuftTRGI, nullptr);
    EXPECT_DOUBLE_EQ(ga.Naechster->VerbLuftTRGI->Laenge.m_dW, 3.5);
    // A loaded line calculates with the connection's document.
    EXPECT_EQ(ga.Naechster->VerbLuftTRGI->GetDokument(), &doc);
}

TEST_F(LuftVerbundDatei, OlderFilesPlaceTheNodesByTheirOutlineKeys)
{
    Ini("Luftverbund", "TrgiZvshk", "1");
    // Version 38: outline keys, five records, no text and no switches; the fourth node fits nowhere.
    const auto bytes = Datei({{"Projekt", LV_PROJEKT, 0, "1.1"},
                              {"Belegung 1", LV_BELEGUNG, 1, "1.2"},
                              {"Aufstellraum", LV_AUFSTELLRAUM, 1, "1.3"},
                              {"Irgendwo", LV_RAUM, 1, "1.3"}},
                             4, 38);
    CLuftVerbund lv;
    Laden(lv, bytes, 38);
    EXPECT_EQ(Baum(lv.Wurzel.get()), (std::vector<std::string>{"Projekt/0/0", "Belegung 1/1/1", "Aufstellraum/2/1"}));
    EXPECT_EQ(lv.Text, "");
    EXPECT_EQ(lv.TrgiZvshk, 0);
    EXPECT_EQ(lv.Datensaetze.size(), 5u);
    EXPECT_DOUBLE_EQ(lv.Datensaetze[4].Nennleistung.m_dW, 14.0);
}

TEST_F(LuftVerbundDatei, OlderFileKeepsTheRecordArrayTheDocumentGave)
{
    m_lv->SetAnzahlDatensaetze(8);
    const auto bytes = Datei({{"Projekt", LV_PROJEKT, 0, "1.1"}}, 1, 96);
    Laden(*m_lv, bytes, 96);
    ASSERT_EQ(m_lv->Datensaetze.size(), 8u);  // five read, three fresh
    EXPECT_DOUBLE_EQ(m_lv->Datensaetze[4].Nennleistung.m_dW, 14.0);
    EXPECT_DOUBLE_EQ(m_lv->Datensaetze[5].Nennleistung.m_dW, 0.0);
}

struct KaputtCase {
    const char* name;
    std::vector<std::tuple<std::string, int, int, std::string>> knoten;
    int nAnzahl;
    bool bMitEnde;
};
class LuftVerbundKaputt : public LuftVerbundDatei, public ::testing::WithParamInterface<KaputtCase> {};

TEST_P(LuftVerbundKaputt, MalformedFileIsRefusedAndChangesNothing)
{
    const KaputtCase& c = GetParam();
    m_lv->Text = "vorher";
    m_lv->m_nStatus = 1;
    m_lv->AktuellerRaum = &Aufstellraum();
    const auto vorher = Baum(m_lv->Wurzel.get());
    EXPECT_THROW(Laden(*m_lv, Datei(c.knoten, c.nAnzahl, 119, c.bMitEnde)), brn::CArchiveException) << c.name;
    EXPECT_EQ(m_lv->Text, "vorher");
    EXPECT_EQ(m_lv->m_nStatus, 1);
    EXPECT_EQ(m_lv->AktuellerRaum, &Aufstellraum());
    EXPECT_EQ(Baum(m_lv->Wurzel.get()), vorher);
    EXPECT_DOUBLE_EQ(m_lv->Datensaetze[0].Nennleistung.m_dW, 0.0);
}
INSTANTIATE_TEST_SUITE_P(
    Dateien, LuftVerbundKaputt,
    ::testing::Values(
        KaputtCase{"count above the bound", {{"Projekt", 0, 0, ""}}, 100000, true},
        KaputtCase{"negative count", {{"Projekt", 0, 0, ""}}, -3, true},
        KaputtCase{"no nodes", {}, 0, true},
        KaputtCase{"more nodes than the file holds", {{"Projekt", 0, 0, ""}, {"B", 1, 1, "R"}}, 5, true},
        KaputtCase{"letter other than R and L", {{"Projekt", 0, 0, ""}, {"B", 1, 1, "X"}}, 2, true},
        KaputtCase{"path past the tree", {{"Projekt", 0, 0, ""}, {"B", 1, 1, "RRR"}}, 2, true},
        KaputtCase{"two nodes at one path", {{"Projekt", 0, 0, ""}, {"B", 1, 1, "R"}, {"C", 2, 1, "R"}}, 3, true},
        KaputtCase{"second node without path", {{"Projekt", 0, 0, ""}, {"B", 1, 1, ""}}, 2, true},
        KaputtCase{"truncated after the tree", {{"Projekt", 0, 0, ""}, {"B", 1, 1, "R"}}, 2, false}),
    [](const ::testing::TestParamInfo<KaputtCase>& info) { return "Fall" + std::to_string(info.index); });

TEST_F(LuftVerbundDatei, CopyReplacesTheTreeAndForgetsTheCurrentRoom)
{
    Angeschlossen(30.0, 1, 3);
    m_lv->Text = "Quelle";
    m_lv->TrgiZvshk = 1;
    m_lv->m_nStatus = 1;
    CLuftVerbund ziel;
    ziel.AktuellerRaum = ziel.FindAufstellraum(1);
    ziel.Copy(*m_lv);
    EXPECT_EQ(Baum(ziel.Wurzel.get()), Baum(m_lv->Wurzel.get()));
    EXPECT_NE(ziel.FindAufstellraum(1), m_lv->FindAufstellraum(1));
    EXPECT_EQ(ziel.AktuellerRaum, nullptr);
    EXPECT_EQ(ziel.Text, "Quelle");
    EXPECT_EQ(ziel.TrgiZvshk, 1);
    EXPECT_EQ(ziel.m_nStatus, 0);  // the status is not copied
}

TEST_F(LuftVerbundDatei, CopiedLinesCalculateWithTheLayoutOfTheirNewDocument)
{
    CAufBauE fremd;
    Aufstellraum().VerbLuftTRGI = std::make_unique<CVerbLuftTRGI>(&fremd);
    RaumDoc doc;
    doc.m_pAufbau = m_aufbau.get();
    CLuftVerbund ziel;
    ziel.SetDokument(&doc);
    ziel.Copy(*m_lv);
    const CVerbLuftTRGI& vl = *ziel.FindAufstellraum(1)->VerbLuftTRGI;
    EXPECT_EQ(vl.GetAufbau(), nullptr);
    EXPECT_EQ(vl.GetDokument(), &doc);
}

// ---- Listing and drawing ----

TEST_F(LuftVerbundTest, DrawingRenumbersTheKeysAndLaysTheTreeOut)
{
    Aufstellraum().FensterArt.m_sW = 1;
    const std::vector<LVZeichenElement> e = m_lv->DrawRaeume(10, 20);
    EXPECT_EQ(m_lv->Wurzel->Schluessel, "1");
    EXPECT_EQ(Aufstellraum().Schluessel, "3");

    ASSERT_GE(e.size(), 2u);
    // The root: box and name, no connector.
    EXPECT_EQ(e[0].art, LVZeichenElement::Rahmen);
    EXPECT_EQ(std::tie(e[0].x1, e[0].y1, e[0].x2, e[0].y2), std::make_tuple(10, 20, 310, 70));
    EXPECT_EQ(e[1].art, LVZeichenElement::Text);
    EXPECT_EQ(e[1].text, "Projekt");
    // The occupancy one row lower and 100 to the right, joined by two lines.
    EXPECT_EQ(std::tie(e[2].x1, e[2].y1), std::make_tuple(110, 95));
    EXPECT_EQ(std::tie(e[4].x1, e[4].y1, e[4].x2, e[4].y2), std::make_tuple(30, 120, 110, 120));
    EXPECT_EQ(std::tie(e[5].x1, e[5].y1, e[5].x2, e[5].y2), std::make_tuple(30, 120, 30, 70));
    // The installation room with its name and number and the picture of its window.
    EXPECT_EQ(std::tie(e[6].x1, e[6].y1), std::make_tuple(210, 170));
    EXPECT_EQ(e[7].text, "Aufstellraum(3)");
    EXPECT_EQ(e[8].art, LVZeichenElement::Bild);
    EXPECT_EQ(e[8].nBild, 398);
    EXPECT_EQ(std::tie(e[8].x1, e[8].y1, e[8].x2, e[8].y2), std::make_tuple(515, 170, 565, 215));

    // A later listing shows the numbers.
    CAusgabeZeilen zeilen;
    int n = 0;
    m_lv->ListAusgabe(n, zeilen);
    bool gefunden = false;
    for (const auto& z : zeilen) gefunden = gefunden || z->Bezeichnung == "Aufstellraum (3)";
    EXPECT_TRUE(gefunden);
}

TEST_F(LuftVerbundTest, ListingOfAnOccupancyAndItsRooms)
{
    LVDatensatz& r = m_lv->Datensaetze[0];
    r.Art = 1;
    r.Nennleistung.m_dW = 10.0;
    Aufstellraum().Raumvolumen.m_dW = 40.0;
    Aufstellraum().FensterArt.m_sW = 1;
    Aufstellraum().AbluftArt.m_sW = 1;
    Aufstellraum().AbluftVolumenstrom.m_dW = 4.0;
    CAusgabeZeilen zeilen;
    int n = 5;
    m_lv->ListAusgabe(n, zeilen);
    EXPECT_EQ(n, 6);
    std::vector<std::string> labels;
    for (const auto& z : zeilen) labels.push_back(z->Bezeichnung);
    EXPECT_EQ(labels, (std::vector<std::string>{"Nachweis Verbrennungsluft (Belegung 1)", "Schutzziel 1",
                                                "(Verdünnungsraum)", "Schutzziel 2", "Verbrennungsluft",
                                                "Feuerstätte", "Brennstoff", "Nennwärmeleistung",
                                                "notwendiger Förderdruck Zuluft", "Aufstellraum (1.3)", "Raumvolumen",
                                                "Fenster", "Zuluft", "Abluft", " - Volumenstrom",
                                                "zusätzliche Feuerstätte", "anrechenbarer Volumenstrom"}));
    EXPECT_EQ(zeilen[0]->LineNummer, "06.0.0");
    EXPECT_EQ(zeilen[2]->Wert4, "ja");   // 40 − 10 = 30 m³
    EXPECT_EQ(zeilen[4]->Wert4, "nein"); // 16.0 available, 16.0 + 4.0 needed
    EXPECT_EQ(zeilen[11]->Wert1, "Fenster mit Dichtung");
    // Creditable flow of the room: 16.0 − 4.0 = 12.0 m³/h, kept in the node.
    EXPECT_DOUBLE_EQ(Aufstellraum().VolumenstromAnrechenbar.m_dW, 12.0);
}
