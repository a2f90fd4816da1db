#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "DocumentTestUmgebung.h"
#include "support/AntwortMeldungen.h"
#include "document/CBrantelDoc.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"

class WertAbfrage : public DocumentTest {
protected:
    CDocWert Frage(int id, int p2 = 0, const CDocWertArg& arg = {}) { return m_doc->GetWert(id, p2, arg); }
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_doc = std::make_unique<CBrantelDoc>();
    }
    void TearDown() override
    {
        m_doc.reset();
        DocumentTest::TearDown();
    }
    std::unique_ptr<CBrantelDoc> m_doc;
};

TEST_F(WertAbfrage, IdsWithoutMeaningAnswerNothing)
{
    for (int id : {52, 53, 99, 120, -1}) {
        const CDocWert w = Frage(id, 5);
        EXPECT_TRUE(w.IsLeer()) << id;
        EXPECT_EQ(w.Int(), 0) << id;
        EXPECT_EQ(w.Zeiger<CAufBauE>(), nullptr) << id;
    }
}

TEST_F(WertAbfrage, LayoutValues)
{
    CAufBauE& a = m_doc->Aufbau;
    EXPECT_EQ(Frage(DwLageAussen).Int(), 0);
    a.Lage.m_sW = 2;
    EXPECT_EQ(Frage(DwLageAussen).Int(), 1);
    a.Zuluft.m_sW = 1;
    EXPECT_EQ(Frage(DwRaumluftunabhaengig).Int(), 1);
    a.AnordnungCode.m_sW = 0x20001230;
    EXPECT_EQ(Frage(DwLasLuftleitungWrz).Int(), 1);
    a.AnordnungCode.m_sW = 0x20001130;
    EXPECT_EQ(Frage(DwLasLuftleitungWrz).Int(), 1);
    a.AnordnungCode.m_sW = 0x20010130;
    EXPECT_EQ(Frage(DwLasLuftleitungWrz).Int(), 0);
    a.AbsSchorn.m_sW = 1;
    a.Aufsatz.m_sW = 1;
    EXPECT_EQ(Frage(DwAnzahlSchornAbschnitte).Int(), 2);
    EXPECT_EQ(Frage(DwAufsatz).Int(), 1);
    a.Hosenstueck.m_sW = 2;
    EXPECT_EQ(Frage(DwHosenstueck).Int(), 2);
    a.Feuerstaette.m_sW = 1;
    EXPECT_EQ(Frage(DwOffenerKamin).Int(), 1);
    EXPECT_EQ(Frage(DwAufbau).Zeiger<CAufBauE>(), &a);
    EXPECT_EQ(Frage(DwDokument).Zeiger<CBrantelDoc>(), m_doc.get());
}

TEST_F(WertAbfrage, GroupOfAnOccupancyRow)
{
    CAufBauE& a = m_doc->Aufbau;
    a.AnzFst[1].m_sW = 2;
    a.VerbArt[1].m_sW = 1;
    a.AnzFst[2].m_sW = 1;
    a.VerbArt[2].m_sW = 1;
    EXPECT_EQ(Frage(DwGruppe, 1).Int(), 1);
    EXPECT_EQ(Frage(DwGruppe, 2).Int(), 0);  // one heat generator: no group
    EXPECT_EQ(Frage(DwGruppe, 5).Int(), 0);  // outside the table
    EXPECT_EQ(Frage(DwGruppe, -1).Int(), 0);
}

TEST_F(WertAbfrage, DocumentSettingsReadAndSet)
{
    struct Paar { int lesen, setzen; int CBrantelDoc::*member; };
    const Paar paare[] = {{DwKondensation, DwSetKondensation, &CBrantelDoc::Kondensation},
                          {DwGaskonstante, DwSetGaskonstante, &CBrantelDoc::Gaskonstante},
                          {DwWdwSchichten, DwSetWdwSchichten, &CBrantelDoc::WdwSchichten}};
    for (const Paar& p : paare) {
        EXPECT_TRUE(Frage(p.setzen, 7).IsLeer());
        EXPECT_EQ((*m_doc).*(p.member), 7);
        EXPECT_EQ(Frage(p.lesen).Int(), 7);
    }
    Frage(DwSetOrtWert, 1234);
    EXPECT_EQ(m_doc->OrtWert, 1234);
    Frage(DwSetSchalter, 0);
    EXPECT_EQ(m_doc->Schalter, 0);
    m_doc->ZustandMF = 1;
    EXPECT_EQ(Frage(DwZustandMF).Int(), 1);
    EXPECT_EQ(Frage(DwBelegungFilter).Int(), -1);
    EXPECT_EQ(Frage(DwEN13384).Int(), 1);
    EXPECT_EQ(Frage(DwDinKorrektur).Int(), 1);
    EXPECT_EQ(Frage(DwMaxIteration).Int(), 500);
    Frage(DwSetRingspaltVariante, 0);
    EXPECT_EQ(brn::ProgramState().m_nRSVariante, 0);
    Frage(DwSetRingspaltVariante, 3);
    EXPECT_EQ(brn::ProgramState().m_nRSVariante, 1);
}

TEST_F(WertAbfrage, WallAirFollowsTheIniWhenEN13384)
{
    EXPECT_EQ(Frage(DwWdwLuft).Int(), 0);  // INI "Material"/"WDWLuft" default 0
    Ini("Material", "WDWLuft", "2");
    EXPECT_EQ(Frage(DwWdwLuft).Int(), 1);
    m_doc->EN13384 = 0;
    Ini("Material", "WDWLuft", "0");
    EXPECT_EQ(Frage(DwWdwLuft).Int(), 1);
}

TEST_F(WertAbfrage, CombustionAirTemperatures)
{
    EXPECT_DOUBLE_EQ(Frage(DwLuftTemp, 1).Double(), 13.5);
    EXPECT_DOUBLE_EQ(Frage(DwLuftTemp, 2).Double(), 24.0);
    EXPECT_DOUBLE_EQ(Frage(DwLuftTemp, 7).Double(), 24.0);
    Frage(DwSetLuftTemp, 1, 10.0);
    Frage(DwSetLuftTemp, 2, 30.0);
    Frage(DwSetLuftTemp, 2);  // no number: nothing changes
    EXPECT_DOUBLE_EQ(m_doc->LuftTemp[0], 10.0);
    EXPECT_DOUBLE_EQ(m_doc->LuftTemp[1], 30.0);
    // The answer is a number of its own: a later query does not change it.
    const CDocWert t = Frage(DwLuftTemp, 1);
    Frage(DwMehrfachbelegung);
    EXPECT_DOUBLE_EQ(t.Double(), 10.0);

    // Kind 1 gives case 1, any other kind case 2; the case index and element do not matter.
    EXPECT_DOUBLE_EQ(Frage(DwLuftTempWrz, 1 | (3 << 16)).Double(), 10.0);
    EXPECT_DOUBLE_EQ(Frage(DwLuftTempWrz, 2, static_cast<CModul*>(nullptr)).Double(), 30.0);
    m_doc->LuftTemp[0] = -999.0;
    EXPECT_DOUBLE_EQ(Frage(DwLuftTempWrz, 1).Double(), 30.0);
}

TEST_F(WertAbfrage, RingGapStepAndExponentBySingleOrMultipleOccupancy)
{
    double* p = Frage(DwMaxDistance).Zeiger<double>();
    ASSERT_EQ(p, &m_doc->MaxDistance);
    EXPECT_DOUBLE_EQ(*p, 0.4);  // single occupancy sets 0.4
    EXPECT_DOUBLE_EQ(Frage(DwExponent).Double(), 1.5);

    m_doc->Mehrfachbelegung = 1;
    m_doc->MaxDistance = 0.3;
    EXPECT_DOUBLE_EQ(*Frage(DwMaxDistance).Zeiger<double>(), 0.3);
    EXPECT_TRUE(Frage(DwExponent).IsLeer());  // needs the first installation room
}

// An answer read in a form it does not hold is a programming fault: the test build stops at once,
// naming the id, instead of reading 0. The empty answer reads as 0 in every form.
TEST_F(WertAbfrage, AnswerAskedInAnotherFormFailsLoudly)
{
#ifndef NDEBUG
    EXPECT_THROW((void)Frage(DwMaxDistance).Double(), std::logic_error);         // a pointer as a number
    EXPECT_THROW((void)Frage(DwSchornHoehe).Zeiger<double>(), std::logic_error); // a number as a pointer
    EXPECT_THROW((void)Frage(DwAufbau).Zeiger<CSKopf>(), std::logic_error);      // another pointer type
    EXPECT_THROW((void)Frage(DwMehrfachbelegung).Double(), std::logic_error);    // an integer as a number
    EXPECT_THROW((void)Frage(DwTextSchornInfo).Int(), std::logic_error);         // a text as an integer
    try {
        (void)Frage(DwMaxDistance).Double();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(std::to_string(DwMaxDistance)), std::string::npos) << e.what();
    }
#endif
    EXPECT_EQ(Frage(DwMaxDistance).Zeiger<double>(), &m_doc->MaxDistance);
    EXPECT_TRUE(Frage(DwSchornHoehe).Ist<double>());
    const CDocWert leer = Frage(52);
    EXPECT_EQ(leer.Double(), 0.0);
    EXPECT_EQ(leer.Zeiger<double>(), nullptr);
    EXPECT_EQ(leer.Text(), "");
}

TEST_F(WertAbfrage, OccupancyKindSwitches)
{
    CAufBauE& a = m_doc->Aufbau;
    std::vector<CWShort> anzahl(3);
    anzahl[0].m_sW = 2;
    anzahl[1].m_sW = 3;
    anzahl[2].m_sW = 4;
    EXPECT_EQ(Frage(DwSetMehrfachbelegung, 3, &anzahl).Int(), 0);
    EXPECT_EQ(m_doc->Mehrfachbelegung, 1);
    EXPECT_EQ(a.Belegungen.m_sW, 3);
    EXPECT_EQ(a.AnzFst[2].m_sW, 4);
    EXPECT_TRUE(a.IsMehrfachbelegung());

    // Count 1: multiple occupancy all the same, Belegungen keeps its value.
    EXPECT_EQ(Frage(DwSetMehrfachbelegung, 1).Int(), 1);
    EXPECT_EQ(a.Belegungen.m_sW, 3);

    // More floors than the layout's rows: the table grows to hold them.
    std::vector<CWShort> viele(9);
    viele[4].m_sW = 1;
    viele[8].m_sW = 2;
    Frage(DwSetMehrfachbelegung, 9, &viele);
    EXPECT_EQ(a.Belegungen.m_sW, 9);
    ASSERT_EQ(a.GetBelegMax(), 9);
    EXPECT_EQ(a.AnzFst[4].m_sW, 1);
    EXPECT_EQ(a.AnzFst[8].m_sW, 2);

    EXPECT_EQ(Frage(DwSetEinfachbelegung).Int(), 1);
    EXPECT_EQ(m_doc->Mehrfachbelegung, 0);
    EXPECT_EQ(a.Belegungen.m_sW, 1);
    EXPECT_FALSE(a.IsMehrfachbelegung());
}

TEST_F(WertAbfrage, DiscardingTheResultUpdatesTheViews)
{
    m_doc->ErgebnisGueltig = 1;
    brn::ProgramState().m_ergebnisGueltig = true;
    Frage(DwErgebnisVerwerfen);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    EXPECT_EQ(m_view.m_updates, std::vector<int>{0});
}

TEST_F(WertAbfrage, ResettingTheOperatingStates)
{
    CAufBauE& a = m_doc->Aufbau;
    a.NwTemperatur.Zelle(0, 0).m_sW = 1;
    a.NwAlleTeillast.Zelle(4, 4).m_sW = 2;
    a.OhneIteration.m_sW = 1;
    EXPECT_EQ(Frage(DwAlleBetriebszustaende).Int(), 0);
    Frage(DwLastfaelleZuruecksetzen);
    EXPECT_EQ(Frage(DwAlleBetriebszustaende).Int(), 1);
    EXPECT_EQ(m_view.m_updates.size(), 1u);
}

// In the restrictive mode a changed setting puts the base data back to their presets and every
// connecting piece into one section: the planner is shown which values change first, and "Nein"
// keeps them all.
TEST_F(WertAbfrage, ChangedSettingInTheRestrictiveModeResetsOnlyWhatThePlannerAgreedTo)
{
    brn::test::AntwortMeldungen meldungen(brn::IDNO);
    brn::ProgramState().m_messages = &meldungen;
    brn::ProgramState().m_decimal = ",";
    CAufBauE& a = m_doc->Aufbau;
    m_doc->Mehrfachbelegung = 1;
    m_doc->ErgebnisGueltig = 1;
    m_doc->SetModifiedFlag(false);
    a.AbschnitteVerb.Zelle(1, 2).m_sW = 3;
    a.Grunddaten.m_cwdSE.m_dW = 1.1;
    a.Grunddaten.m_cwdSE.m_nStatus = WS_EINGABE;

    Frage(DwEinstellungGeaendert, 0);  // only marks the document
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    EXPECT_EQ(a.AbschnitteVerb.Wert(1, 2), 3);
    EXPECT_TRUE(meldungen.m_entries.empty());

    brn::ProgramState().m_restriktiv = true;
    m_doc->SetPathName("/projekte/Haus-7.bn3");
    m_doc->SetModifiedFlag(false);
    m_view.m_updates.clear();
    EXPECT_EQ(Frage(DwEinstellungGeaendert, 1).Int(), kEinstellungAbgelehnt);
    ASSERT_EQ(meldungen.m_entries.size(), 1u);
    EXPECT_EQ(meldungen.m_entries[0].buttons, brn::MB_YESNO);
    // With several projects open the planner is told which one.
    EXPECT_NE(meldungen.m_entries[0].text.find("Eingaben des Projekts \"Haus-7.bn3\" auf"), std::string::npos)
        << meldungen.m_entries[0].text;
    // S_E was entered as 1.1; its preset without overpressure is 1.5
    EXPECT_NE(meldungen.m_entries[0].text.find("Strömungstechnische Sicherheitszahl: 1,1 → 1,5\n"), std::string::npos)
        << meldungen.m_entries[0].text;
    EXPECT_DOUBLE_EQ(a.Grunddaten.m_cwdSE.m_dW, 1.1);
    EXPECT_EQ(a.Grunddaten.m_cwdSE.m_nStatus, WS_EINGABE);
    EXPECT_EQ(a.AbschnitteVerb.Wert(1, 2), 3);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_TRUE(m_view.m_updates.empty());

    meldungen.m_nAntwort = brn::IDYES;
    EXPECT_EQ(Frage(DwEinstellungGeaendert, 1).Int(), 0);
    EXPECT_EQ(a.AbschnitteVerb.Wert(1, 2), 1);
    EXPECT_DOUBLE_EQ(a.Grunddaten.m_cwdSE.m_dW, 1.5);  // base data back to their defaults
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_view.m_updates, (std::vector<int>{0, 2}));

    // Nothing left to reset: no question.
    meldungen.m_entries.clear();
    EXPECT_EQ(Frage(DwEinstellungGeaendert, 1).Int(), 0);
    EXPECT_TRUE(meldungen.m_entries.empty());

    brn::ProgramState().m_restriktiv = false;
    a.AbschnitteVerb.Zelle(1, 2).m_sW = 3;
    Frage(DwEinstellungGeaendert, 1);
    EXPECT_EQ(a.AbschnitteVerb.Wert(1, 2), 3);
    EXPECT_TRUE(meldungen.m_entries.empty());
}

TEST_F(WertAbfrage, BaseDataValueForWetOutlet)
{
    auto& g = m_doc->Aufbau.Grunddaten;
    g.m_cwdTl3.m_nStatus = WS_VORSCHLAG;
    for (auto& w : g.m_acwdTuMuendungFeucht) w.m_nStatus = WS_VORSCHLAG;
    Frage(DwSetGrunddatenWert, 0, -12.0);
    for (const auto& w : g.m_acwdTuMuendungFeucht) {
        EXPECT_DOUBLE_EQ(w.m_dW, -12.0);
        EXPECT_EQ(w.m_nStatus, WS_EINGABE);
    }
    EXPECT_DOUBLE_EQ(g.m_cwdTl3.m_dW, -12.0);
    EXPECT_EQ(g.m_cwdTl3.m_nStatus, WS_VORSCHLAG);
    Frage(DwSetGrunddatenWert);  // no number: nothing
    EXPECT_DOUBLE_EQ(g.m_cwdTl3.m_dW, -12.0);
}

// Without heat generators, sections, head or fan the ids answer as for an empty system and never raise.
TEST_F(WertAbfrage, HeatGeneratorIdsWithoutHeatGenerators)
{
    EXPECT_EQ(Frage(DwGasOhneGeblaese).Int(), 0);
    EXPECT_EQ(Frage(DwNurGas).Int(), 1);
    EXPECT_EQ(Frage(DwFestbrennstoff).Int(), 0);
    EXPECT_EQ(Frage(DwBrennstoffKlasse, 1, 1).Int(), 3);
    for (int id : {DwTextQn, DwTextTw, DwTextPw, DwTextDhw, DwTextBrennstoff, DwTextHersteller, DwTextTyp,
                   DwTextWrzArt}) {
        EXPECT_EQ(Frage(id, 1, 1).Text(), "") << id;
    }
    for (int id : {DwWrzPwu, DwWrzEinstellwert, DwWrzMaxUnterdruck, DwWrzUeberdruck, DwAnzahlWrz, DwAbsperrArt,
                   DwAbsperrDicht, DwSetAbsperrvorrichtung})
        EXPECT_EQ(Frage(id, 1).Int(), 0) << id;
    EXPECT_DOUBLE_EQ(Frage(DwSummeWrzMassenstrom, 1, 0).Double(), 0.0);
    EXPECT_DOUBLE_EQ(Frage(DwWrzRechenwert, 1).Double(), 0.0);
    EXPECT_EQ(Frage(DwWaermeListe).Zeiger<CWaermeListe>(), &m_doc->WaermeListe);
    EXPECT_EQ(Frage(DwWrzMassenstrom).Zeiger<CWDouble>(), nullptr);
}

TEST_F(WertAbfrage, SectionIdsWithoutSections)
{
    for (int id : {DwSchornLaengeMm, DwSchornHoeheMm, DwLetzterSchornAbschnitt, DwVerbDoppelwandig,
                   DwRingspaltOhneDaemmung})
        EXPECT_EQ(Frage(id).Int(), 0) << id;
    EXPECT_DOUBLE_EQ(Frage(DwSchornHoehe).Double(), 0.0);
    for (int id : {DwTextVerb, DwTextSchorn, DwTextSchornDh, DwTextSchornInfo})
        EXPECT_EQ(Frage(id, 1, 1).Text(), "") << id;
    for (int ort = 0; ort <= 7; ++ort) {
        for (int id : {DwRohrAmOrt, DwRohrVorOrt, DwRohrNachOrt, DwRohrVorWTauscher, DwRohrNachWTauscher})
            EXPECT_EQ(Frage(id, ort).Zeiger<CRohr>(), nullptr) << id << " " << ort;
    }
    EXPECT_EQ(Frage(DwSchornDaten).Zeiger<CSchornListe>(), nullptr);
    EXPECT_EQ(Frage(DwSchornWinkel).Zeiger<CWDouble>(), nullptr);
}

TEST_F(WertAbfrage, HeadFanAndRoomIdsWithoutThem)
{
    for (int id : {DwKopfDaemmung, DwNachweisMF, DwSaugerAktiv, DwSaugerDrosselklappe})
        EXPECT_EQ(Frage(id).Int(), 0) << id;
    EXPECT_DOUBLE_EQ(Frage(DwKopfWertOben2, 1).Double(), 0.0);
    EXPECT_DOUBLE_EQ(Frage(DwSaugerZugverlust).Double(), 0.0);
    EXPECT_EQ(Frage(DwTextNachweisMF).Text(), "");
    EXPECT_EQ(Frage(DwSKopf).Zeiger<CSKopf>(), &m_doc->SKopf);
    EXPECT_EQ(Frage(DwZuluftDruckVL).Zeiger<CWDouble>(), nullptr);
    EXPECT_EQ(Frage(DwZuluftDruckTL).Zeiger<CWDouble>(), nullptr);
    EXPECT_EQ(Frage(DwKopfWertOben, 1).Zeiger<CWDouble>(), nullptr);
    EXPECT_EQ(Frage(DwNavigator).Zeiger<CNavigate>(), nullptr);  // no structure built yet
    EXPECT_TRUE(Frage(DwStatusDialog).IsLeer());
    EXPECT_TRUE(Frage(DwEintrittWinkelVerteilen).IsLeer());
    EXPECT_TRUE(Frage(DwSetRingspaltVariante, 1).IsLeer());
    EXPECT_TRUE(Frage(DwVerbZuWrz, 0, static_cast<CModul*>(nullptr)).IsLeer());
}

TEST_F(WertAbfrage, HandOverFileAllgemeinIni)
{
    m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = 512.5;
    m_doc->Bemerkung.m_cs = "a\r\nb";
    const CDocWert w = Frage(DwSchreibeAllgemeinIni);
    const std::filesystem::path pfad = m_ordner / "zid_allgemein.ini";
    EXPECT_EQ(w.Text(), pfad.string());
    const auto inhalt = brn::ReadWholeFile(pfad);
    ASSERT_TRUE(inhalt.has_value());
    // The program's decimal separator is ',' (the short text of 512.5 m).
    EXPECT_EQ(*inhalt,
              "[Projekt]\r\nPNr=\r\nBearbeiter=\r\ndatum=\r\n"
              "[Empfaenger]\r\nName1=\r\nName2=\r\nStr=\r\nPLZ=\r\nOrt=\r\n"
              "[Standort]\r\nName1=\r\nName2=\r\nStr=\r\nPLZ=\r\nOrt=\r\nGEO=512,5\r\n"
              "[Bemerkung]\r\nZeile1=a\r\nZeile2=b\r\n");
    EXPECT_EQ(brn::ReadIniString(pfad, "Bemerkung", "Zeile2", "?"), "b");
    EXPECT_EQ(brn::ReadIniString(pfad, "Standort", "GEO", "?"), "512,5");
}

TEST_F(WertAbfrage, HandOverFileThatCannotBeWrittenIsReported)
{
    brn::ProgramState().m_writableFolder = m_ordner / "keinOrdner";
    std::ofstream(m_ordner / "keinOrdner") << "eine Datei";  // a file where the folder should be
    const CDocWert w = Frage(DwSchreibeAllgemeinIni);
    EXPECT_EQ(w.Text(), "");
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_NE(brn::HeadlessMessages().m_entries[0].text.find("zid_allgemein.ini"), std::string::npos);
}

struct BemerkungFall {
    const char* text;
    std::vector<std::string> zeilen;
};

TEST_F(WertAbfrage, HandOverFileRemarkLines)
{
    const BemerkungFall faelle[] = {
        {"", {}},
        {"eins", {"eins"}},
        {"eins\r\n", {"eins"}},
        {"eins\r\n\r\ndrei", {"eins", "", "drei"}},
        {"x\rYz", {"x", "z"}},          // the character after a carriage return is dropped
        {"Größe\r\nÖl", {"Größe", "Öl"}},
        {"a\nb=c", {"a b=c"}},          // a bare line feed cannot start a key of its own
    };
    for (const BemerkungFall& f : faelle) {
        m_doc->Bemerkung.m_cs = f.text;
        const std::filesystem::path pfad = m_doc->SchreibeAllgemeinIni();
        ASSERT_FALSE(pfad.empty());
        const std::string inhalt = brn::Cp1252ToUtf8(*brn::ReadWholeFile(pfad));
        const auto pos = inhalt.find("[Bemerkung]");
        if (f.zeilen.empty()) {
            EXPECT_EQ(pos, std::string::npos) << f.text;
            continue;
        }
        std::string erwartet = "[Bemerkung]\r\n";
        for (std::size_t i = 0; i < f.zeilen.size(); ++i)
            erwartet += "Zeile" + std::to_string(i + 1) + "=" + f.zeilen[i] + "\r\n";
        EXPECT_EQ(inhalt.substr(pos), erwartet) << f.text;
    }
}

TEST_F(WertAbfrage, InstallationRoomOfSingleOccupancyOnly)
{
    EXPECT_EQ(Frage(DwAufRaum).Zeiger<CAufRaum>(), &m_doc->AufRaum);
    m_doc->Mehrfachbelegung = 1;
    EXPECT_EQ(Frage(DwAufRaum).Zeiger<CAufRaum>(), nullptr);
}

TEST_F(WertAbfrage, ExponentOfTheFirstRoomInMultipleOccupancy)
{
    m_doc->Mehrfachbelegung = 1;
    SetAnzahlAufRaumMF(m_doc->AufRaumListe, 2, 0, -1);
    m_doc->AufRaumListe[0]->Exponent.m_dW = 2.0;
    EXPECT_EQ(Frage(DwExponent).Zeiger<CWDouble>(), &m_doc->AufRaumListe[0]->Exponent);
    EXPECT_DOUBLE_EQ(Frage(DwExponent).Zeiger<CWDouble>()->m_dW, 2.0);
}

TEST_F(WertAbfrage, AirFromTheInstallationRoom)
{
    // Without rooms of multiple occupancy the single room decides: every kind but the ventilation network.
    EXPECT_EQ(Frage(DwMitAufstellraum, 1).Int(), 1);
    m_doc->AufRaum.Art.m_sW = CAufRaum::ART_LUEFTUNGSVERBUND;
    EXPECT_EQ(Frage(DwMitAufstellraum, 1).Int(), 0);

    // Rooms of multiple occupancy: the first record of the occupancy, a boiler room only.
    SetAnzahlAufRaumMF(m_doc->AufRaumListe, 2, 0, -1);
    m_doc->AufRaumListe[0]->Belegung = 1;
    m_doc->AufRaumListe[0]->Art.m_sW = CAufRaum_MF::ART_HEIZRAUM;
    m_doc->AufRaumListe[1]->Belegung = 2;
    m_doc->AufRaumListe[1]->Art.m_sW = CAufRaum_MF::ART_LUEFTUNGSVERBUND;
    EXPECT_EQ(Frage(DwMitAufstellraum, 1).Int(), 1);
    EXPECT_EQ(Frage(DwMitAufstellraum, 2).Int(), 0);
    EXPECT_EQ(Frage(DwMitAufstellraum, 3).Int(), 0);  // no record of that occupancy

    // One room for all: the single room again.
    m_doc->EinRaumFuerAlle = 1;
    EXPECT_EQ(Frage(DwMitAufstellraum, 1).Int(), 0);

    // Room-sealed: never.
    m_doc->EinRaumFuerAlle = 0;
    m_doc->Aufbau.Zuluft.m_sW = 1;
    EXPECT_EQ(Frage(DwMitAufstellraum, 1).Int(), 0);
}

TEST_F(WertAbfrage, HeadAnswersItsInsulationAndTheJudgedSupplyAirDraughtOfEachLoad)
{
    CSKopf& kopf = m_doc->SKopf;
    EXPECT_EQ(kopf.GetDokument(), m_doc.get());
    EXPECT_EQ(kopf.pAufbau, &m_doc->Aufbau);
    kopf.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI_KALT;
    EXPECT_EQ(Frage(DwKopfDaemmung).Int(), 2);

    const int codes[] = {1, 2, 9, 129, 10};
    for (int code : codes) {
        kopf.aErgebnisse.push_back(std::make_unique<CErgebnis>());
        kopf.aErgebnisse.back()->LastfallCode = code;
        kopf.aErgebnisse.back()->PzeZuluft = code * 0.5;
    }
    kopf.nLetzterFall = 4;
    // The records the proof judges: full load (index 0) and part load (index 1), not the variant
    // for the maximum under-pressure nor a secondary-air device's states.
    EXPECT_EQ(Frage(DwZuluftDruckVL).Zeiger<double>(), &kopf.aErgebnisse[0]->PzeZuluft);
    EXPECT_EQ(Frage(DwZuluftDruckTL).Zeiger<double>(), &kopf.aErgebnisse[1]->PzeZuluft);
    // A draught diverter's states take the places of the loads.
    kopf.aErgebnisse.erase(kopf.aErgebnisse.begin(), kopf.aErgebnisse.begin() + 2);
    EXPECT_EQ(Frage(DwZuluftDruckVL).Zeiger<double>(), &kopf.aErgebnisse[0]->PzeZuluft);
    EXPECT_EQ(Frage(DwZuluftDruckTL).Zeiger<double>(), &kopf.aErgebnisse[2]->PzeZuluft);
}

TEST_F(WertAbfrage, CopiedDocumentTakesTheHeadWithItsResultsOnItsOwnLayout)
{
    m_doc->SKopf.cwdWdw.m_dW = 0.4;
    m_doc->SKopf.aErgebnisse.push_back(std::make_unique<CErgebnis>());
    m_doc->SKopf.aErgebnisse.back()->Pz = 12.0;
    m_doc->SKopf.nLetzterFall = 0;
    CBrantelDoc kopie;
    kopie.CopyFrom(*m_doc);
    EXPECT_EQ(kopie.SKopf.cwdWdw.m_dW, 0.4);
    ASSERT_EQ(kopie.SKopf.aErgebnisse.size(), 1u);
    EXPECT_EQ(kopie.SKopf.aErgebnisse[0]->Pz, 12.0);
    EXPECT_NE(kopie.SKopf.aErgebnisse[0].get(), m_doc->SKopf.aErgebnisse[0].get());
    EXPECT_EQ(kopie.SKopf.pAufbau, &kopie.Aufbau);
    EXPECT_EQ(kopie.SKopf.pAufRaum, &kopie.AufRaum);
    EXPECT_EQ(kopie.SKopf.GetDokument(), &kopie);
}

TEST_F(WertAbfrage, MultipleOccupancyVerdictOfTheHeadsResult)
{
    CSKopf& kopf = m_doc->SKopf;
    kopf.pErgebnisMF = std::make_unique<CErgebnis_MF>();
    EXPECT_EQ(Frage(DwNachweisMF).Int(), 1);
    EXPECT_EQ(Frage(DwTextNachweisMF).Text(), "Druckbedingung :\t\terfüllt\nTemperaturbedingung :\t\terfüllt");

    // A section below its limit temperature fails the temperature condition only.
    kopf.pErgebnisMF->Abschnitte()[0].Tiob = -5.0;
    kopf.pErgebnisMF->Abschnitte()[0].Tg = 10.0;
    EXPECT_EQ(Frage(DwNachweisMF).Int(), 0);
    EXPECT_EQ(Frage(DwTextNachweisMF).Text(), "Druckbedingung :\t\terfüllt\nTemperaturbedingung :\t\tnicht erfüllt");

    // The DVGW check above its limit fails the pressure side.
    kopf.pErgebnisMF->Abschnitte()[0].Tiob = 20.0;
    kopf.pErgebnisMF->DVGWAktiv = 1;
    kopf.pErgebnisMF->DVGWDruck = 60.0;
    kopf.pErgebnisMF->DVGWGrenze = 50.0;
    EXPECT_EQ(Frage(DwNachweisMF).Int(), 0);
    EXPECT_EQ(Frage(DwTextNachweisMF).Text(), "Druckbedingung :\t\tnicht erfüllt\nTemperaturbedingung :\t\terfüllt");

    // A state that ran without a solution fails the pressure side, whatever its cell holds.
    kopf.pErgebnisMF->DVGWAktiv = 0;
    m_doc->Aufbau.AnzFst[0].m_sW = 1;
    kopf.nSpalte[CSKopf::SP_ALLE_VOLLLAST] = 0;
    kopf.pErgebnisMF->GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 0).Geloest = 0;
    EXPECT_EQ(Frage(DwNachweisMF).Int(), 0);
    EXPECT_EQ(Frage(DwTextNachweisMF).Text(), "Druckbedingung :\t\tnicht erfüllt\nTemperaturbedingung :\t\terfüllt");
}

TEST_F(WertAbfrage, OutletZetasGoToTheTopChimneySection)
{
    for (int i = 0; i < 3; ++i) m_doc->SchornListe.push_back(std::make_unique<CSchorn>());
    CMuendung& m = m_doc->SKopf.muendung;
    m.cwdZetaEintritt.m_dW = 0.6;
    m.bVergittert = 1;
    CAufBauE& a = m_doc->Aufbau;

    struct Fall { int ueberstroem, aufsatz, oben, obenEintritt; };
    // Three sections: the top one is number 3, one less with an air-transfer opening; the inlet's
    // zeta goes one further down with a top piece.
    const Fall faelle[] = {{0, 0, 3, 3}, {1, 0, 2, 2}, {0, 1, 3, 2}, {1, 1, 2, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.oben * 10 + f.obenEintritt);
        a.Ueberstroemoeffnung.m_sW = f.ueberstroem;
        a.Aufsatz.m_sW = f.aufsatz;
        for (int nr = 0; nr <= 4; ++nr) {
            EXPECT_EQ(Frage(DwKopfWertOben, nr).Zeiger<CWDouble>(), nr == f.oben ? &m.cwdZetaAustritt : nullptr) << nr;
            // 0.6 + 1.0 for the grille.
            EXPECT_DOUBLE_EQ(Frage(DwKopfWertOben2, nr).Double(), nr == f.obenEintritt ? 1.6 : 0.0) << nr;
        }
    }
    m.bVergittert = 0;
    EXPECT_DOUBLE_EQ(Frage(DwKopfWertOben2, 1).Double(), 0.6);
}

// The head's evaluation moves the enlargement pressure of the first chimney section into the first
// connecting piece in front of a positive-pressure appliance.
TEST_F(WertAbfrage, HeadEvaluationMovesTheEnlargementPressureIntoTheConnectingPiece)
{
    CBrantelDoc& d = *m_doc;
    CGrunddaten& gd = d.Aufbau.Grunddaten;
    gd.m_cwdSE.m_dW = 1.5;
    d.Aufbau.AbsVerb.m_sW = 0;
    d.WaermeListe.push_back(std::make_unique<CWaerme>(&d.Aufbau));
    d.WaermeListe.back()->PwuFlag = 1;
    d.SchornListe.push_back(std::make_unique<CSchorn>());
    d.VerbListe.push_back(std::make_unique<CVerb>());
    CSchorn& s = *d.SchornListe[0];
    CVerb& v = *d.VerbListe[0];
    v.m_cwdA.m_dW = 0.02;
    d.SKopf.muendung.bOhneWinddruck = 1;
    d.SKopf.muendung.fnWinddruck();

    AbgasZustand z;
    z.dPz = 20.0;
    z.dPze = 5.0;
    z.dAlpha_i = 10.0;
    z.dDurchmesser = 0.16;
    struct Fall { double aSchorn, pz, pg, uebergang; };
    // Chimney 0.03 m² beyond the piece's 0.02 m²: P_G = 3 Pa leaves the section (its P_E becomes
    // S_E · P_R = 1.5 · 2 = 3 Pa, the transition pressure P_E − P_H = 3 − 10 = −7 Pa), the piece
    // takes it, and the draught rises by 3 · S_E = 4.5 Pa. An equal area moves nothing.
    const Fall faelle[] = {{0.03, 24.5, 3.0, -7.0}, {0.02, 20.0, 0.0, 0.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aSchorn);
        s.m_cwdA.m_dW = f.aSchorn;
        for (CRohr* r : {static_cast<CRohr*>(&s), static_cast<CRohr*>(&v)}) {
            r->m_aRechnenDruck.clear();
            CRohr::AddRechnen(r->m_aRechnenDruck);
            r->m_aRechnenDruck[0]->m_pGrunddaten = &gd;
        }
        CRechnen& rs = *s.m_aRechnenDruck[0];
        rs.m_cwdPR.m_dW = 2.0;
        rs.m_cwdPH.m_dW = 10.0;
        rs.m_cwdPG.m_dW = 3.0;

        d.SKopf.CalcErgebnisEF(z, 1, -1);
        const CErgebnis& e = *d.SKopf.aErgebnisse.at(0);
        EXPECT_EQ(e.UebergangArt, 1);
        EXPECT_DOUBLE_EQ(e.Pz, f.pz);
        EXPECT_DOUBLE_EQ(e.UebergangDruck, f.uebergang);
        EXPECT_DOUBLE_EQ(v.m_aRechnenDruck[0]->m_cwdPG.m_dW, f.pg);
        EXPECT_DOUBLE_EQ(rs.m_cwdPG.m_dW, 3.0 - f.pg);
    }
}

// ---- Ids that answer from the element structure, on systems made by the structure builders ----

namespace {

class WertAbfrageAufbau : public WertAbfrage {
protected:
    // Single occupancy: heat generators nAnzWrz + 1; pieces 2·nAnzWrz + nAbsVerb + 1; chimney
    // sections nAbsSchorn + 1 (+ 1 for a top piece).
    void BaueEF(int nAnzWrz, int nAbsVerb, int nAbsSchorn, bool bAufsatz = false)
    {
        CAufBauE& a = m_doc->Aufbau;
        a.AnzWrz.m_sW = static_cast<short>(nAnzWrz);
        a.AbsVerb.m_sW = static_cast<short>(nAbsVerb);
        a.AbsSchorn.m_sW = static_cast<short>(nAbsSchorn);
        a.Aufsatz.m_sW = bAufsatz ? 1 : 0;
        m_doc->CreateAufbau();
    }
    // Multiple occupancy: heat generators per floor from the bottom.
    void BaueMF(std::vector<int> anzFst)
    {
        CAufBauE& a = m_doc->Aufbau;
        m_doc->Mehrfachbelegung = 1;
        a.AbsSchorn.m_sW = 0;
        a.Belegungen.m_sW = static_cast<short>(anzFst.size());
        for (std::size_t r = 0; r < anzFst.size(); ++r) a.AnzFst[r].m_sW = static_cast<short>(anzFst[r]);
        m_doc->CreateAufbauMF();
    }
    // 'V' connecting piece, 'S' chimney section (both by array index), '-' none.
    CRohr* Rohr(char art, int i) const
    {
        if (art == 'V') return m_doc->VerbListe.at(static_cast<std::size_t>(i)).get();
        if (art == 'S') return m_doc->SchornListe.at(static_cast<std::size_t>(i)).get();
        return nullptr;
    }
    CWaerme* WaermeMF(int b, int p) const
    {
        for (auto& w : m_doc->WaermeListe)
            if (w->m_nBelegung == b && w->m_nPosition == p) return w.get();
        return nullptr;
    }
};

struct OrtFall {
    int nAnzWrz, nAbsVerb, nAbsSchorn;
    bool bAufsatz;
    int nId;
    int nOrt;
    char art;  // expected section: 'V' piece, 'S' chimney section, '-' none
    int index;
};

}  // namespace

TEST_F(WertAbfrageAufbau, SectionsAtAndAroundDevicePlaces)
{
    // Layout "1": one heat generator, one piece, one chimney section.
    // Layout "3": one heat generator, pieces 1..3 (AbsVerb 2), sections 1..3 (AbsSchorn 2).
    const OrtFall faelle[] = {
        // location codes: pieces 1, 2, 3, then sections 1, 1, 2, 3
        {0, 2, 2, false, DwRohrAmOrt, 0, 'V', 0}, {0, 2, 2, false, DwRohrAmOrt, 1, 'V', 1},
        {0, 2, 2, false, DwRohrAmOrt, 2, 'V', 2}, {0, 2, 2, false, DwRohrAmOrt, 3, 'S', 0},
        {0, 2, 2, false, DwRohrAmOrt, 4, 'S', 0}, {0, 2, 2, false, DwRohrAmOrt, 5, 'S', 1},
        {0, 2, 2, false, DwRohrAmOrt, 6, 'S', 2}, {0, 2, 2, false, DwRohrAmOrt, 7, '-', 0},
        {0, 2, 2, false, DwRohrAmOrt, -1, '-', 0},
        // a single piece and section stand in for the second; there is no third
        {0, 0, 0, false, DwRohrAmOrt, 1, 'V', 0}, {0, 0, 0, false, DwRohrAmOrt, 2, '-', 0},
        {0, 0, 0, false, DwRohrAmOrt, 5, 'S', 0}, {0, 0, 0, false, DwRohrAmOrt, 6, '-', 0},
        // in front of a device place
        {0, 2, 2, false, DwRohrVorOrt, 1, 'V', 0}, {0, 2, 2, false, DwRohrVorOrt, 2, 'V', 1},
        {0, 2, 2, false, DwRohrVorOrt, 5, 'S', 0}, {0, 2, 2, false, DwRohrVorOrt, 6, 'S', 1},
        {0, 2, 2, false, DwRohrVorOrt, 3, '-', 0}, {0, 2, 2, false, DwRohrVorOrt, 0, '-', 0},
        {0, 0, 0, false, DwRohrVorOrt, 2, '-', 0}, {0, 0, 0, false, DwRohrVorOrt, 6, '-', 0},
        // behind a device place
        {0, 2, 2, false, DwRohrNachOrt, 1, 'V', 1}, {0, 2, 2, false, DwRohrNachOrt, 2, 'V', 2},
        {0, 2, 2, false, DwRohrNachOrt, 5, 'S', 1}, {0, 2, 2, false, DwRohrNachOrt, 6, 'S', 2},
        {0, 2, 2, false, DwRohrNachOrt, 4, '-', 0}, {0, 0, 0, false, DwRohrNachOrt, 1, '-', 0},
        {0, 0, 0, false, DwRohrNachOrt, 5, '-', 0},
        // around the heat exchanger: 1 in the connecting piece, 2 in the chimney
        {0, 2, 2, false, DwRohrVorWTauscher, 1, 'V', 0}, {0, 2, 2, false, DwRohrVorWTauscher, 2, 'S', 0},
        {0, 2, 2, false, DwRohrVorWTauscher, 3, '-', 0}, {0, 2, 2, false, DwRohrNachWTauscher, 1, 'V', 1},
        {0, 0, 0, false, DwRohrNachWTauscher, 1, '-', 0},
        // behind it in the chimney: section 2 with more than two sections, or two without a top piece
        {0, 2, 2, false, DwRohrNachWTauscher, 2, 'S', 1}, {0, 0, 1, true, DwRohrNachWTauscher, 2, 'S', 1},
        {0, 0, 1, false, DwRohrNachWTauscher, 2, 'S', 1}, {0, 0, 0, true, DwRohrNachWTauscher, 2, '-', 0},
        {0, 0, 0, false, DwRohrNachWTauscher, 2, '-', 0}, {0, 2, 2, false, DwRohrNachWTauscher, 0, '-', 0},
    };
    for (const OrtFall& f : faelle) {
        BaueEF(f.nAnzWrz, f.nAbsVerb, f.nAbsSchorn, f.bAufsatz);
        EXPECT_EQ(Frage(f.nId, f.nOrt).Zeiger<CRohr>(), Rohr(f.art, f.index))
            << "id " << f.nId << " place " << f.nOrt << " sections " << m_doc->SchornListe.size();
    }
}

TEST_F(WertAbfrageAufbau, SecondaryAirDeviceFindsItsSectionThroughTheQuery)
{
    // Place 5: beside the chimney in section 2, which the build adds for it.
    m_doc->Aufbau.Nebenluft.m_sW = 1;
    m_doc->Aufbau.NebenluftOrt.m_sW = 5;
    BaueEF(0, 0, 0);
    ASSERT_EQ(m_doc->SchornListe.size(), 2u);
    m_doc->NebenLuft.pAbschnitt = nullptr;
    m_doc->NebenLuft.CalcGruppe(5);
    EXPECT_EQ(m_doc->NebenLuft.pAbschnitt, m_doc->SchornListe[1].get());
}

TEST_F(WertAbfrageAufbau, AngleAndStorageOfTheChimneySections)
{
    BaueEF(0, 0, 1);
    EXPECT_EQ(Frage(DwSchornWinkel).Zeiger<CWDouble>(), &m_doc->SchornListe[0]->m_Zeta.m_aZeta[0].cwdWkl);
    EXPECT_EQ(Frage(DwSchornDaten).Zeiger<CSchornListe>(), &m_doc->SchornListe);

    // Multiple occupancy stores the top section first: its first row is the one asked for.
    BaueMF({1, 1});
    ASSERT_EQ(m_doc->SchornListe.size(), 2u);
    EXPECT_EQ(m_doc->SchornListe[0]->m_nBelegung, 2);
    EXPECT_EQ(Frage(DwSchornWinkel).Zeiger<CWDouble>(), &m_doc->SchornListe[0]->m_Zeta.m_aZeta[0].cwdWkl);
    EXPECT_EQ(Frage(DwSchornDaten).Zeiger<CSchornListe>(), &m_doc->SchornListe);
}

TEST_F(WertAbfrageAufbau, ConnectingPieceFedByAHeatGenerator)
{
    // Two heat generators: piece 1 leads from heat generator 1, piece 2 from heat generator 2,
    // piece 3 collects them and is fed by no heat generator.
    BaueEF(1, 0, 1);
    auto& w = m_doc->WaermeListe;
    auto& v = m_doc->VerbListe;
    EXPECT_EQ(Frage(DwVerbZuWrz, 0, static_cast<CModul*>(w[0].get())).Zeiger<CRohr>(), v[0].get());
    EXPECT_EQ(Frage(DwVerbZuWrz, 0, static_cast<CModul*>(w[1].get())).Zeiger<CRohr>(), v[1].get());
    EXPECT_TRUE(Frage(DwVerbZuWrz, 0, static_cast<CModul*>(m_doc->SchornListe[0].get())).IsLeer());

    // Multiple occupancy: floor 2 with two heat generators, each below its own piece.
    BaueMF({1, 2});
    for (auto [b, p] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
        CWaerme* wrz = WaermeMF(b, p);
        ASSERT_TRUE(wrz);
        CRohr* verb = Frage(DwVerbZuWrz, 0, static_cast<CModul*>(wrz)).Zeiger<CRohr>();
        ASSERT_TRUE(verb) << b << "." << p;
        EXPECT_EQ(verb->m_pZweig, wrz);
        EXPECT_EQ(verb->m_nBelegung, b);
    }
}

TEST_F(WertAbfrageAufbau, ShutOffDeviceOfTheHeatGeneratorsPiece)
{
    // One floor with heat generators 1.1 and 1.2, each below a piece of its own.
    BaueMF({2});
    CWaerme& w1 = *WaermeMF(1, 1);
    CWaerme& w2 = *WaermeMF(1, 2);
    w1.m_nStatus = 1;
    w2.m_nStatus = 1;
    CRohr* v2 = Frage(DwVerbZuWrz, 0, static_cast<CModul*>(&w2)).Zeiger<CRohr>();
    ASSERT_TRUE(v2);
    const auto art = [&](const CWaerme& w) { return Frage(DwAbsperrArt, w.m_nBelegung, w.m_nPosition).Int(); };
    const auto dicht = [&](CModul& e) { return Frage(DwAbsperrDicht, 0, &e).Int(); };
    EXPECT_EQ(art(w2), 0);
    EXPECT_EQ(dicht(w2), 0);

    // Added to heat generator 1.2's piece: kind 4, open 1.2, closed 1000 (both proposals).
    EXPECT_EQ(Frage(DwSetAbsperrvorrichtung, 0, static_cast<CModul*>(&w2)).Int(), 1);
    const CZeta& z = v2->m_Zeta;
    EXPECT_EQ(z.m_cwsKlappe.m_sW, 4);
    EXPECT_DOUBLE_EQ(z.m_cwdKlappeAuf.m_dW, 1.2);
    EXPECT_DOUBLE_EQ(z.m_cwdKlappeZu.m_dW, 1000.0);
    EXPECT_EQ(z.m_cwdKlappeAuf.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(z.m_cwdKlappeZu.m_nStatus, WS_VORSCHLAG);
    EXPECT_TRUE(z.m_cwstrKlappeBez.m_cs.empty());
    EXPECT_EQ(art(w2), 4);
    EXPECT_EQ(art(w1), 0);
    EXPECT_EQ(dicht(w2), 1);
    EXPECT_EQ(dicht(w1), 0);

    // Tight from 1000 on; a heat generator that is not complete is not found by (B, P).
    v2->m_Zeta.m_cwdKlappeZu.m_dW = 999.9;
    EXPECT_EQ(dicht(w2), 0);
    w2.m_nStatus = 2;
    EXPECT_EQ(art(w2), 0);

    // Nothing is linked below the head to a piece: no piece gets a device.
    EXPECT_EQ(Frage(DwSetAbsperrvorrichtung, 0, static_cast<CModul*>(&m_doc->SKopf)).Int(), 0);
    EXPECT_EQ(Frage(DwSetAbsperrvorrichtung, 0).Int(), 0);
}

TEST_F(WertAbfrageAufbau, LengthAndHeightSumsOfTheChimney)
{
    BaueEF(0, 0, 2);
    ASSERT_EQ(m_doc->SchornListe.size(), 3u);
    auto& s = m_doc->SchornListe;
    for (auto& sc : s) {
        sc->m_cwdL.m_dW = sc->m_cwdH.m_dW = sc->m_cwdLaengeUeberSchacht.m_dW = 0.0;
        sc->m_cwdLaengeFrei.m_dW = sc->m_cwdLaengeKalt.m_dW = 0.0;
    }
    s[0]->m_cwdL.m_dW = 3.25;
    s[1]->m_cwdL.m_dW = 4.5;
    EXPECT_EQ(Frage(DwSchornLaengeMm).Int(), 7750);  // (3.25 + 4.5 + 0) m · 1000
    s[2]->m_cwdLaengeUeberSchacht.m_dW = 0.25;
    EXPECT_EQ(Frage(DwSchornLaengeMm).Int(), 8000);  // (3.25 + 4.5 + 0.25) · 1000

    s[0]->m_cwdH.m_dW = 2.0;
    s[1]->m_cwdH.m_dW = 1.5;
    // 2.0 + 1.5 + 0.25 (the third has only its length above the shaft) = 3.75 m
    EXPECT_EQ(Frage(DwSchornHoeheMm).Int(), 3750);
    s[2]->m_cwdLaengeUeberSchacht.m_dW = 0.0;
    // the third now has neither: it counts 3 m; 2.0 + 1.5 + 3.0 = 6.5 m
    EXPECT_EQ(Frage(DwSchornHoeheMm).Int(), 6500);
    s[0]->m_cwdH.m_dW = 1.2345678;
    // (1.2345678 + 1.5 + 3.0) · 1000 = 5734.5678, truncated
    EXPECT_EQ(Frage(DwSchornHoeheMm).Int(), 5734);

    // Height in the open and in the cold area: 1.5 + 0.7 + 2.0 = 4.2 m
    s[0]->m_cwdLaengeFrei.m_dW = 1.5;
    s[0]->m_cwdLaengeKalt.m_dW = 0.7;
    s[2]->m_cwdLaengeFrei.m_dW = 2.0;
    EXPECT_DOUBLE_EQ(Frage(DwSchornHoehe).Double(), 4.2);
}

TEST_F(WertAbfrageAufbau, RingGapWithoutInsulation)
{
    struct Fall { short zuluft; int art; double wdw, daemm; int erwartet; };
    const Fall faelle[] = {
        {0, CRohr::ART_OHNE_SCHACHT, 0.05, 0.0, 0},  // not room-sealed
        {1, CRohr::ART_OHNE_SCHACHT, 0.12, 0.0, 1},  // at the limit
        {1, CRohr::ART_OHNE_SCHACHT, 0.121, 0.0, 0},
        {1, CRohr::ART_SCHACHT, 0.10, 0.0, 1},
        {1, CRohr::ART_SCHACHT, 0.10, 0.03, 0},      // insulated inner pipe
        {1, CRohr::ART_SCHACHT, 0.13, 0.0, 0},
        {1, CRohr::ART_SCHACHT_BELUEFTET, 0.05, 0.0, 0},
        {1, CRohr::ART_LAS, 0.05, 0.0, 0},
    };
    BaueEF(0, 0, 1);
    CSchorn& s = *m_doc->SchornListe[0];
    for (const Fall& f : faelle) {
        m_doc->Aufbau.Zuluft.m_sW = f.zuluft;
        s.m_nArt = f.art;
        s.m_cwdWdw.m_dW = f.wdw;
        s.m_cwdDaemmDicke.m_dW = f.daemm;
        EXPECT_EQ(Frage(DwRingspaltOhneDaemmung).Int(), f.erwartet) << f.art << " " << f.wdw << " " << f.daemm;
    }
}

// One floor with two heat generators, one of its three pieces in several sections; the pieces
// are numbered from the heat generator of position 1: piece 1 of its column 0, the collector of
// column 1, the common piece of column 2 nearest the chimney. The restrictive reset makes each
// piece one section: the sections of a piece join into one of their summed length and height,
// and every other piece keeps its own data under the position its place now has.
struct AbschnittFall {
    int nSpalte, nAbschnitte;
    std::vector<double> laengen;  // L of positions Q .. 1 after the reset, by hand
};
class RestriktivEinAbschnitt : public WertAbfrageAufbau, public ::testing::WithParamInterface<AbschnittFall> {};

TEST_P(RestriktivEinAbschnitt, JoinsThePiecesSectionsAndKeepsTheOthersInPlace)
{
    const AbschnittFall& f = GetParam();
    brn::test::AntwortMeldungen meldungen(brn::IDYES);
    brn::ProgramState().m_messages = &meldungen;
    m_doc->Aufbau.AbschnitteVerb.Zelle(0, f.nSpalte).m_sW = f.nAbschnitte;
    BaueMF({2});
    ASSERT_EQ(m_doc->VerbListe.size(), 3u + static_cast<std::size_t>(f.nAbschnitte - 1));
    // Each piece's length is its position in metres, its height half of it.
    for (auto& v : m_doc->VerbListe) {
        v->m_cwdL.m_dW = v->m_nPosition;
        v->m_cwdH.m_dW = v->m_nPosition / 2.0;
        v->m_nStatus = 1;
    }
    brn::ProgramState().m_restriktiv = true;

    EXPECT_EQ(Frage(DwEinstellungGeaendert, 1).Int(), 0);
    ASSERT_EQ(meldungen.m_entries.size(), 1u);
    EXPECT_NE(meldungen.m_entries[0].text.find(brn::Format("Verbindungsstück 1.%d: %d Abschnitte → 1 Abschnitt",
                                                           f.nSpalte + 1, f.nAbschnitte)),
              std::string::npos)
        << meldungen.m_entries[0].text;
    EXPECT_EQ(m_doc->Aufbau.AbschnitteVerb.Wert(0, f.nSpalte), 1);
    ASSERT_EQ(m_doc->VerbListe.size(), 3u);
    for (int p = 3; p >= 1; --p) {
        const CVerb* v = nullptr;
        for (auto& e : m_doc->VerbListe)
            if (e->m_nPosition == p) v = e.get();
        ASSERT_NE(v, nullptr) << p;
        const double L = f.laengen[static_cast<std::size_t>(3 - p)];
        EXPECT_DOUBLE_EQ(v->m_cwdL.m_dW, L) << p;
        EXPECT_DOUBLE_EQ(v->m_cwdH.m_dW, L / 2.0) << p;
    }
    // Only the joined piece is checked anew; the others stay as they were.
    int nGueltig = 0;
    for (auto& v : m_doc->VerbListe) nGueltig += v->m_nStatus == 1 ? 1 : 0;
    EXPECT_GE(nGueltig, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Spalten, RestriktivEinAbschnitt,
    ::testing::Values(
        // common piece in 2 sections: positions 4 (2,0), 3 (2,1), 2 (1,0), 1 (0,0) -> 4 + 3, 2, 1
        AbschnittFall{2, 2, {7.0, 2.0, 1.0}},
        // piece 1 in 2 sections: 4 (2,0), 3 (1,0), 2 (0,0), 1 (0,1) -> 4, 3, 2 + 1
        AbschnittFall{0, 2, {4.0, 3.0, 3.0}},
        // collector in 3 sections: 5 (2,0), 4 (1,0), 3 (1,1), 2 (1,2), 1 (0,0) -> 5, 4 + 3 + 2, 1
        AbschnittFall{1, 3, {5.0, 9.0, 1.0}}));

// ---- Whole-document copy of a built system ----

namespace {

// Every element and device the document owns, by its most-derived address.
std::set<const void*> EigeneElemente(const CBrantelDoc& d)
{
    std::set<const void*> s;
    auto add = [&](const auto* p) { s.insert(dynamic_cast<const void*>(p)); };
    for (auto& e : d.WaermeListe) add(e.get());
    for (auto& e : d.VerbListe) add(e.get());
    for (auto& e : d.SchornListe) add(e.get());
    for (auto& e : d.AbzweigListe) add(e.get());
    add(&d.SKopf);
    add(&d.NebenLuft);
    add(&d.AbgasAbluft);
    add(&d.HosenSt);
    add(&d.WTauscher);
    return s;
}

void SammleKette(const CModul* e, std::vector<const CModul*>& k)
{
    if (!e) return;
    k.push_back(e);
    SammleKette(e->m_pVorgaenger, k);
    SammleKette(e->m_pZweig, k);
}

}  // namespace

TEST_F(WertAbfrageAufbau, CopyOfABuiltSystemHasAChainOfItsOwn)
{
    struct Fall { bool mehrfach; };
    for (const Fall f : {Fall{false}, Fall{true}}) {
        auto quelle = std::make_unique<CBrantelDoc>();
        m_doc.swap(quelle);
        if (f.mehrfach) {
            BaueMF({1, 2});
        } else {
            m_doc->Aufbau.Nebenluft.m_sW = 1;
            m_doc->Aufbau.NebenluftOrt.m_sW = 5;
            m_doc->Aufbau.Waermetauscher.m_sW = 2;
            BaueEF(1, 0, 1);
        }
        m_doc.swap(quelle);  // quelle is the built system
        for (std::size_t i = 0; i < quelle->SchornListe.size(); ++i)
            quelle->SchornListe[i]->m_cwdL.m_dW = 2.0 + static_cast<double>(i);
        quelle->VerbListe.back()->m_cwdH.m_dW = 0.75;
        quelle->WaermeListe.front()->Hersteller.m_cs = "Kessel";

        CBrantelDoc kopie;
        kopie.CopyFrom(*quelle);
        ASSERT_EQ(kopie.WaermeListe.size(), quelle->WaermeListe.size());
        ASSERT_EQ(kopie.VerbListe.size(), quelle->VerbListe.size());
        ASSERT_EQ(kopie.SchornListe.size(), quelle->SchornListe.size());
        ASSERT_EQ(kopie.RootModul, &kopie.SKopf);
        const std::set<const void*> eigene = EigeneElemente(kopie);
        std::vector<const CModul*> kette;
        SammleKette(kopie.RootModul, kette);
        EXPECT_EQ(kette.size(), [&] {
            std::vector<const CModul*> k;
            SammleKette(quelle->RootModul, k);
            return k.size();
        }());
        for (const CModul* e : kette) EXPECT_TRUE(eigene.count(dynamic_cast<const void*>(e))) << e->m_csName;
        for (const CModul* e : kopie.ModulListe) EXPECT_TRUE(eigene.count(dynamic_cast<const void*>(e)));
        std::vector<const CNavigate*> knoten;
        if (kopie.Navigator) kopie.Navigator->Sammle(knoten);
        for (const CNavigate* n : knoten)
            if (n->m_pElement) {
                EXPECT_TRUE(eigene.count(dynamic_cast<const void*>(n->m_pElement)));
            }
        if (!f.mehrfach) {
            EXPECT_EQ(kopie.NebenLuft.pAbschnitt, kopie.SchornListe[1].get());
            EXPECT_EQ(kopie.WTauscher.pAufbau, &kopie.Aufbau);
        }
        for (auto& s : kopie.SchornListe) {
            EXPECT_EQ(s->m_pAufbau, &kopie.Aufbau);
            EXPECT_EQ(s->GetDokument(), &kopie);
        }
        for (auto& v : kopie.VerbListe) EXPECT_EQ(v->GetDokument(), &kopie);
        for (auto& w : kopie.WaermeListe) {
            EXPECT_EQ(w->GetDokument(), &kopie);
            if (f.mehrfach) {
                EXPECT_TRUE(std::any_of(kopie.AufRaumListe.begin(), kopie.AufRaumListe.end(),
                                        [&](const auto& r) { return r.get() == w->Raum; }));
            }
        }

        // The source goes; the copy keeps its values and its chain.
        quelle.reset();
        for (std::size_t i = 0; i < kopie.SchornListe.size(); ++i)
            EXPECT_DOUBLE_EQ(kopie.SchornListe[i]->m_cwdL.m_dW, 2.0 + static_cast<double>(i));
        EXPECT_DOUBLE_EQ(kopie.VerbListe.back()->m_cwdH.m_dW, 0.75);
        EXPECT_EQ(kopie.WaermeListe.front()->Hersteller.m_cs, "Kessel");
        EXPECT_EQ(kopie.GetWert(DwRohrAmOrt, 3).Zeiger<CRohr>(), kopie.GetRohrAmOrt(3));
        std::vector<CModul*> module;
        kopie.RootModul->CollectModule(module);
        EXPECT_FALSE(module.empty());
    }
}

// ---- Labels and information text of the sections ----

namespace {

// A length value shown in metres as entered.
void Meter(CWDouble& w, double d)
{
    w.m_dW = d;
    w.m_nEinheit = w.m_nBasisEinheit;
    w.m_nStatus = WS_EINGABE;
}

}  // namespace

TEST_F(WertAbfrageAufbau, LabelsOfAPieceAndAChimneySection)
{
    BaueMF({1});  // piece 1.1 and section 1, each found by (Belegung, Position)
    CVerb& v = *m_doc->VerbListe[0];
    CSchorn& s = *m_doc->SchornListe[0];
    for (CRohr* r : {static_cast<CRohr*>(&v), static_cast<CRohr*>(&s)}) {
        Meter(r->m_cwdL, 1.25);
        Meter(r->m_cwdH, 0.5);
        Meter(r->m_cwdDh, 0.15);
    }
    const int vb = v.m_nBelegung, vp = v.m_nPosition, sb = s.m_nBelegung, sp = s.m_nPosition;
    // Not complete: not found.
    v.m_nStatus = s.m_nStatus = 2;
    for (auto [id, b, p] : {std::tuple{DwTextVerb, vb, vp}, {DwTextSchorn, sb, sp}, {DwTextSchornDh, sb, sp}})
        EXPECT_EQ(Frage(id, b, p).Text(), "") << id;

    v.m_nStatus = s.m_nStatus = 1;
    // Numbers with the program's decimal comma, trailing zeros dropped, the unit right behind.
    EXPECT_EQ(Frage(DwTextVerb, vb, vp).Text(), v.m_csName + "\nL=1,25m H=0,5m\nDh=0,15m");
    EXPECT_EQ(Frage(DwTextSchorn, sb, sp).Text(), "L=1,25m H=0,5m");
    EXPECT_EQ(Frage(DwTextSchornDh, sb, sp).Text(), "Dh=0,15m");
}

TEST_F(WertAbfrageAufbau, InformationTextOfTheChimneySumsAllSections)
{
    EXPECT_EQ(Frage(DwTextSchornInfo).Text(), "");  // no sections
    BaueEF(0, 0, 2);
    ASSERT_EQ(m_doc->SchornListe.size(), 3u);
    CAufBauE& a = m_doc->Aufbau;
    a.Ueberdruck.m_sW = 0;
    a.Lage.m_sW = 0;
    a.Feucht.m_sW = 0;
    a.Zuluft.m_sW = 0;
    const double l[] = {1.0, 2.0, 3.5}, h[] = {1.0, 2.0, 3.0}, ueber[] = {0.0, 0.0, 0.5};
    for (std::size_t i = 0; i < 3; ++i) {
        CSchorn& s = *m_doc->SchornListe[i];
        Meter(s.m_cwdL, l[i]);
        Meter(s.m_cwdH, h[i]);
        Meter(s.m_cwdLaengeUeberSchacht, ueber[i]);
    }
    CSchorn& s1 = *m_doc->SchornListe[0];
    s1.m_nArt = CRohr::ART_OHNE_SCHACHT;
    s1.m_cwstrBauart.m_cs = "Edelstahl";
    s1.m_cwsQForm.m_sW = 0;
    Meter(s1.m_cwdDh, 0.2);
    // Height 1 + 2 + 3 + 0.5 = 6.5 m, length 1 + 2 + 3.5 + 0.5 = 7 m.
    const std::string aufbau =
        "Abgasanlage Unterdruck , im Gebäude, trockene Betriebsweise, raumluftabhängig";
    EXPECT_EQ(Frage(DwTextSchornInfo).Text(),
              aufbau + "\nBauart :\tEdelstahl\nQuerschnitt :\trund : 0,2 m\n\nges.Höhe :\t6,5 m\nges.Länge :\t7 m");

    // In a shaft: the shaft first, then the inner pipe.
    s1.m_nArt = CRohr::ART_SCHACHT;
    s1.m_cwstrBauartSchacht.m_cs = "Schamotte";
    s1.m_cwsQFormSchacht.m_sW = 1;
    Meter(s1.m_cwdWeite1Schacht, 0.3);
    EXPECT_EQ(Frage(DwTextSchornInfo).Text(),
              aufbau + "\nSchacht\n-Bauart :\tSchamotte\n-Querschnitt :\tquadratisch : 0,3 m\n\nEinsatzrohr\n"
                       "-Bauart :\tEdelstahl\n-Querschnitt :\trund : 0,2 m\n\nges.Höhe :\t6,5 m\nges.Länge :\t7 m");
}
