/*
 * Checks what a CBrantelDoc takes from defaults and from the INI, what CopyFrom carries over or
 * leaves alone, how the modified flag and the path name reach beyond the document, and the texts
 * and air ratio worked out from its data. The fixture supplies INI entries through Ini(), a view
 * that records its updates and a working folder. brn::ProgramState() is shared with the document:
 * construction and SetModifiedFlag both write to it, so tests preset it where such a write has to
 * show. INI entries are put in place before the document that reads them is constructed.
 */
#include "document/CBrantelDoc.h"

#include <gtest/gtest.h>

#include "DocumentTestUmgebung.h"
#include "elements/heatgen/CLuftVerbund.h"
#include "elements/heatgen/CVerbLuftTRGI.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CGrunddaten.h"
#include "platform/StringTable.h"

using Dokument = DocumentTest;

TEST_F(Dokument, ConstructionDefaultsWithoutIni)
{
    // Preset to the opposite of the expected value, so the false checked at the end proves that
    // the constructor wrote the flag.
    brn::ProgramState().m_en13384A3 = true;
    CBrantelDoc doc;
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Mehrfachbelegung, 0);
    EXPECT_DOUBLE_EQ(doc.LuftTemp[0], 13.5);
    EXPECT_DOUBLE_EQ(doc.LuftTemp[1], 24.0);
    EXPECT_DOUBLE_EQ(doc.MaxDistance, 0.3);  // ".3"
    EXPECT_EQ(doc.MaxIteration, 500);
    EXPECT_EQ(doc.IterationMax, 5);
    EXPECT_TRUE(doc.DinKorrektur);
    EXPECT_EQ(doc.BelegungFilter, -1);
    EXPECT_EQ(doc.EN13384, 1);
    EXPECT_EQ(doc.AktErgebnis, -1);
    EXPECT_EQ(doc.UndoNachRechnung, 1);
    EXPECT_EQ(doc.Schalter, 1);
    EXPECT_EQ(doc.WdwSchichten, 1);
    EXPECT_EQ(doc.StartIndex, 0);
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    EXPECT_EQ(doc.Referenz, nullptr);
    EXPECT_FALSE(brn::ProgramState().m_en13384A3);  // INI "Global"/"EN13384A3" default 0
    EXPECT_EQ(doc.Aufbau.GetDokument(), &doc);
}

TEST_F(Dokument, ConstructionReadsTheIni)
{
    Ini("Global", "MaxDistance", "0.25");
    Ini("Global", "MaxIteration", "120");
    // 7 reads as true: the setting is a switch, and a number other than 1 also turns it on.
    Ini("Global", "DinKorrektur", "7");
    Ini("Global", "IterationMax", "9");
    Ini("Global", "EN13384A3", "1");
    Ini("VERB", "StartIndex", "3");
    Ini("Kondensation", "Kondensat", "1");
    Ini("Gaskonstante", "R", "1");
    Ini("WDW", "Schichten", "0");
    CBrantelDoc doc;
    EXPECT_DOUBLE_EQ(doc.MaxDistance, 0.25);
    EXPECT_EQ(doc.MaxIteration, 120);
    EXPECT_TRUE(doc.DinKorrektur);
    EXPECT_EQ(doc.IterationMax, 9);
    EXPECT_TRUE(brn::ProgramState().m_en13384A3);
    EXPECT_EQ(doc.StartIndex, 3);
    EXPECT_EQ(doc.Kondensation, 1);
    EXPECT_EQ(doc.Gaskonstante, 1);
    EXPECT_EQ(doc.WdwSchichten, 0);
}

TEST_F(Dokument, CopyFromLeavesProjectDataRemarksAndRunSettingsAlone)
{
    CBrantelDoc quelle;
    quelle.Mehrfachbelegung = 1;
    quelle.Kondensation = 1;
    quelle.Wmin = 4;
    quelle.Gaskonstante = 1;
    quelle.WdwSchichten = 0;
    quelle.ErgebnisGueltig = 1;
    quelle.Aufbau.AnordnungCode.m_sW = 0x20001230;
    quelle.Aufbau.AnzFst[1].m_sW = 3;
    quelle.Bemerkung.m_cs = "Quelle";
    quelle.OrtWert = 77;
    // These three differ from the constructor's 13.5, 1 and 0, so a copy that wrongly included
    // them would show in the target.
    quelle.LuftTemp[0] = 5.0;
    quelle.Schalter = 0;
    quelle.StartIndex = 2;

    CBrantelDoc ziel;
    // The target gets marks of its own, so that "kept" can be told from both "copied" and "reset
    // to default".
    ziel.Bemerkung.m_cs = "Ziel";
    ziel.OrtWert = 11;
    ziel.CopyFrom(quelle);

    EXPECT_EQ(ziel.Mehrfachbelegung, 1);
    EXPECT_EQ(ziel.Kondensation, 1);
    EXPECT_EQ(ziel.Wmin, 4);
    EXPECT_EQ(ziel.Gaskonstante, 1);
    EXPECT_EQ(ziel.WdwSchichten, 0);
    EXPECT_EQ(ziel.ErgebnisGueltig, 1);
    EXPECT_EQ(ziel.Aufbau.AnordnungCode.m_sW, 0x20001230);
    EXPECT_EQ(ziel.Aufbau.AnzFst[1].m_sW, 3);
    EXPECT_EQ(ziel.KopieAktiv, 0);

    EXPECT_EQ(ziel.Bemerkung.m_cs, "Ziel");
    EXPECT_EQ(ziel.OrtWert, 11);
    EXPECT_DOUBLE_EQ(ziel.LuftTemp[0], 13.5);
    EXPECT_EQ(ziel.Schalter, 1);
    EXPECT_EQ(ziel.StartIndex, 0);
    // The copied layout still asks its own document.
    EXPECT_EQ(ziel.Aufbau.GetDokument(), &ziel);
}

TEST_F(Dokument, SnapshotThroughTheBase)
{
    CBrantelDoc doc;
    doc.Aufbau.Lage.m_sW = 2;
    std::unique_ptr<CISCDoc> leer = doc.CreateLeer();
    // CreateLeer returns the base type; this check has to stop the test on a wrong type, because
    // the static_cast below relies on it.
    ASSERT_NE(dynamic_cast<CBrantelDoc*>(leer.get()), nullptr);
    leer->KopiereVon(doc);
    EXPECT_EQ(static_cast<CBrantelDoc&>(*leer).Aufbau.Lage.m_sW, 2);
}

TEST_F(Dokument, ModifiedFlagInvalidatesTheResultOnlyWhenSet)
{
    CBrantelDoc doc;
    doc.ErgebnisGueltig = 1;
    // The validity of the result is held twice, in the document and in the program state; both
    // start as valid so that each clearing is visible.
    brn::ProgramState().m_ergebnisGueltig = true;
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_TRUE(m_view.m_updates.empty());
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    // Exactly one update in total: clearing the flag sent none, setting it sent a single one with
    // the value 0.
    EXPECT_EQ(m_view.m_updates, std::vector<int>{0});
}

TEST_F(Dokument, LastProjectWrittenOnlyForARealPath)
{
    Ini("Global", "LstPrj", "vorher.bn1");
    {
        CBrantelDoc ohne;
        CBrantelDoc stern;
        stern.SetPathName("*Kopie");
    }
    // Read after the block has destroyed both documents, so a write during destruction would be
    // caught as well. Neither a missing path nor one starting with '*' may replace the entry.
    EXPECT_EQ(brn::AppIni().GetString("Global", "LstPrj", ""), "vorher.bn1");
    {
        CBrantelDoc doc;
        doc.SetPathName((m_ordner / "Anlage.bn1").string());
    }
    EXPECT_EQ(brn::AppIni().GetString("Global", "LstPrj", ""), (m_ordner / "Anlage.bn1").string());
}

// flags is a bit mask: 1 asks for the pressure part, 2 for place, wet or dry operation and air
// supply. 3 gives both joined by " , ", and 0 gives an empty text.
struct AufbauTextFall {
    int flags, ueberdruck, lage, feucht, zuluft;
    const char* text;
};

TEST_F(Dokument, InstallationKindText)
{
    const AufbauTextFall faelle[] = {
        {0, 1, 0, 0, 0, ""},
        {1, 1, 0, 0, 0, "Abgasanlage Überdruck"},
        {1, 0, 0, 0, 0, "Abgasanlage Unterdruck"},
        {2, 0, 1, 1, 1, "am Gebäude, feuchte Betriebsweise, raumluftunabhängig"},
        {3, 0, 2, 0, 0, "Abgasanlage Unterdruck , freistehend, trockene Betriebsweise, raumluftabhängig"},
        {2, 0, 0, 0, 1, "im Gebäude, trockene Betriebsweise, raumluftunabhängig"},
    };
    for (const auto& f : faelle) {
        CBrantelDoc doc;
        doc.Aufbau.Ueberdruck.m_sW = f.ueberdruck;
        doc.Aufbau.Lage.m_sW = f.lage;
        doc.Aufbau.Feucht.m_sW = f.feucht;
        doc.Aufbau.Zuluft.m_sW = f.zuluft;
        EXPECT_EQ(doc.GetAufbauText(f.flags), f.text) << f.flags;
    }
}

TEST_F(Dokument, CrossSectionText)
{
    CWDouble d, a, b;
    for (CWDouble* w : {&d, &a, &b}) w->Init(0, 0, 0, 0, EA_ZAHL, 0x0500, 0x0500, 0, WS_EINGABE, 0, 0.0, 0.0);
    // Three different values reveal which one each form uses: 0 takes only d, 1 only a, 2 and 3
    // take a and b, and the unknown form 4 gives an empty text.
    d.m_dW = 0.2;
    a.m_dW = 0.25;
    b.m_dW = 0.3;
    // Metres show with four decimals, trailing zeros dropped, the program's decimal comma.
    EXPECT_EQ(CBrantelDoc::GetQuerschnittText(0, d, a, b), "rund : 0,2 m");
    EXPECT_EQ(CBrantelDoc::GetQuerschnittText(1, d, a, b), "quadratisch : 0,25 m");
    EXPECT_EQ(CBrantelDoc::GetQuerschnittText(2, d, a, b), "rechteckig : 0,25 x 0,3 m");
    EXPECT_EQ(CBrantelDoc::GetQuerschnittText(3, d, a, b), "oval : 0,25 x 0,3 m");
    EXPECT_EQ(CBrantelDoc::GetQuerschnittText(4, d, a, b), "");
}

TEST_F(Dokument, CopyFromTakesTheRoomsAndAConnectionThatWasTakenOver)
{
    CBrantelDoc quelle;
    // A multiple-occupancy floor with two heat generators has a room for each.
    quelle.Mehrfachbelegung = 1;
    // Has to be set before CreateAufbauMF, which makes the rooms from this count.
    quelle.Aufbau.AnzFst[0].m_sW = 2;
    quelle.CreateAufbauMF();
    quelle.AufRaum.Art.m_sW = CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG;
    quelle.AufRaum.VerbLuft.Laenge.m_dW = 4.5;
    ASSERT_EQ(quelle.AufRaumListe.size(), 2u);
    // Only the second room is changed, so the check on the target covers the content and order of
    // the list, not just its size.
    quelle.AufRaumListe[1]->Exponent.m_dW = 2.0;
    quelle.LuftVerbund.Text = "Quelle";

    CBrantelDoc ziel;
    ziel.LuftVerbund.Text = "Ziel";
    ziel.CopyFrom(quelle);
    EXPECT_EQ(ziel.AufRaum.Art.m_sW, CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG);
    EXPECT_DOUBLE_EQ(ziel.AufRaum.VerbLuft.Laenge.m_dW, 4.5);
    EXPECT_EQ(ziel.AufRaum.GetDokument(), &ziel);
    ASSERT_EQ(ziel.AufRaumListe.size(), 2u);
    EXPECT_DOUBLE_EQ(ziel.AufRaumListe[1]->Exponent.m_dW, 2.0);
    // A connection never taken over from its dialog (status 0) is not copied.
    EXPECT_EQ(ziel.LuftVerbund.Text, "Ziel");

    // With status 1 the same copy, now into a target that is already filled, replaces the text
    // "Ziel".
    quelle.LuftVerbund.m_nStatus = 1;
    ziel.CopyFrom(quelle);
    EXPECT_EQ(ziel.LuftVerbund.Text, "Quelle");
    EXPECT_EQ(ziel.LuftVerbund.GetDokument(), &ziel);
}

// The air volume flow of the room-air connection's combustion-air line, taken over as the first heat
// generator's air ratio, is weighed with the site's outside air, before any run as after one that
// ended in another air condition: at 325 m and 15 °C p_L = 97000 exp(−9.81 · 325 / (288 · 288.15))
// = 93344.08 Pa, ρ = 93344.08 / (288 · 288.15) = 1.124801 kg/m³; 80 m³/h of it are 0.0249956 kg/s,
// β = 0.0249956 / 0.012 = 2.083.
TEST_F(Dokument, TheRoomAirConnectionsAirIsWeighedAtTheSitesAirPressure)
{
    Ini("Luftverbund", "CalcWithVll", "1");
    CBrantelDoc doc;
    doc.CreateAufbau();
    ASSERT_FALSE(doc.WaermeListe.empty());
    CWaerme& w = *doc.WaermeListe.front();
    w.M.m_dW = 0.012;
    CGrunddaten& gd = doc.Aufbau.Grunddaten;
    gd.m_cwdGeoHoehe.m_dW = 325.0;
    gd.m_cwdTl.m_dW = 15.0;
    // Zero means no air pressure has been calculated yet, so the first takeover cannot lean on a
    // stored one.
    ASSERT_EQ(gd.m_dLuftdruckAktuell, 0.0);  // no run yet

    CLuftVerbund bearbeitet;
    // The edits go into a separate copy; the document's heat generator changes only through
    // UebernehmeLuftVerbund.
    bearbeitet.Copy(doc.LuftVerbund);
    CLVRaum& raum = *bearbeitet.FindAufstellraum(1);
    raum.ZuluftArt.m_sW = 3;
    raum.ZuluftVolumenstrom.m_dW = 80.0;
    raum.ZuluftVolumenstrom.m_nStatus = WS_VORSCHLAG;
    raum.VerbLuftTRGI = std::make_unique<CVerbLuftTRGI>();
    doc.UebernehmeLuftVerbund(bearbeitet, 1);
    // The unrounded ratio is about 2.08297, so this exact comparison holds only because the result
    // is rounded to three decimals.
    EXPECT_DOUBLE_EQ(w.Beta.m_dW, 2.083);

    // Cleared so that the second takeover has to write the ratio again; otherwise the old 2.083
    // would pass unnoticed.
    w.Beta.m_dW = 0.0;
    gd.CalcLuftdruck();
    // Leaves a different pressure behind as the current one. Using 92928.25 Pa with 15 °C would
    // give 2.074, and with −15 °C 2.315, so 2.083 shows that neither leftover is used.
    gd.SetFall(2);  // −15 °C: 92928.25 Pa
    doc.UebernehmeLuftVerbund(bearbeitet, 1);
    EXPECT_DOUBLE_EQ(w.Beta.m_dW, 2.083);
}
