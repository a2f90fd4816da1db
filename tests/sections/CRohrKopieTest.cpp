// The section copy takes the groups its copy mask selects, and the comparison sees every input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SectionTestUmgebung.h"
#include "document/CAufBauE.h"

namespace {

// One member of the section: how to give it a value that differs from a new section's, and how
// to tell whether two sections agree in it.
struct Feld {
    std::string name;
    int gruppe;  // copy-mask bit that takes it over; 0: never copied
    std::function<void(TestRohr&)> setze;
    std::function<bool(const TestRohr&, const TestRohr&)> gleich;
};

Feld Wert(const char* name, int gruppe, CWDouble CRohr::*m)
{
    return {name, gruppe, [m](TestRohr& r) { (r.*m).m_dW = 1.234; },
            [m](const TestRohr& a, const TestRohr& b) { return (a.*m).m_dW == (b.*m).m_dW; }};
}
Feld Kurz(const char* name, int gruppe, CWShort CRohr::*m)
{
    return {name, gruppe, [m](TestRohr& r) { (r.*m).m_sW = 3; },
            [m](const TestRohr& a, const TestRohr& b) { return (a.*m).m_sW == (b.*m).m_sW; }};
}
Feld Text(const char* name, int gruppe, CWString CRohr::*m)
{
    return {name, gruppe, [m](TestRohr& r) { (r.*m).m_cs = "anders"; },
            [m](const TestRohr& a, const TestRohr& b) { return (a.*m).m_cs == (b.*m).m_cs; }};
}
Feld Zahl(const char* name, int gruppe, int CRohr::*m)
{
    return {name, gruppe, [m](TestRohr& r) { r.*m = 5; },
            [m](const TestRohr& a, const TestRohr& b) { return a.*m == b.*m; }};
}
Feld Double(const char* name, int gruppe, double CRohr::*m)
{
    return {name, gruppe, [m](TestRohr& r) { r.*m = 2.5; },
            [m](const TestRohr& a, const TestRohr& b) { return a.*m == b.*m; }};
}

CAufBauE* Aufbau()
{
    static CAufBauE a;
    return &a;
}

constexpr int B = CRohr::KOPIERE_BAUART;
constexpr int Q = CRohr::KOPIERE_QUERSCHNITT;
constexpr int R = CRohr::KOPIERE_REST;

const std::vector<Feld>& Felder()
{
    static const std::vector<Feld> felder = {
        // everything that is neither construction type nor cross-section
        {"Belegung", R, [](TestRohr& r) { r.m_nBelegung = 4; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_nBelegung == b.m_nBelegung; }},
        {"Status", R, [](TestRohr& r) { r.m_nStatus = 2; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_nStatus == b.m_nStatus; }},
        Wert("L", R, &CRohr::m_cwdL), Wert("H", R, &CRohr::m_cwdH), Wert("Hges", R, &CRohr::m_cwdHges),
        Wert("AnteilFrei", R, &CRohr::m_cwdAnteilFrei), Wert("LaengeFrei", R, &CRohr::m_cwdLaengeFrei),
        Wert("AnteilKalt", R, &CRohr::m_cwdAnteilKalt), Wert("LaengeKalt", R, &CRohr::m_cwdLaengeKalt),
        Wert("AnteilWarm", R, &CRohr::m_cwdAnteilWarm), Wert("LaengeWarm", R, &CRohr::m_cwdLaengeWarm),
        Wert("LaengeRaum", R, &CRohr::m_cwdLaengeRaum), Wert("AnteilRaum", R, &CRohr::m_cwdAnteilRaum),
        Wert("SummeZeta", R, &CRohr::m_cwdSummeZeta), Wert("AlphaA", R, &CRohr::m_cwdAlphaA),
        Wert("Tu", R, &CRohr::m_cwdTu), Double("Hoehe", R, &CRohr::m_dHoehe),
        {"Zeta", R, [](TestRohr& r) { r.m_Zeta.m_aZeta[1].cwdZeta.m_dW = 0.7; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_Zeta.IsEqual(b.m_Zeta); }},
        Wert("LaengeUeberSchacht", R, &CRohr::m_cwdLaengeUeberSchacht),
        Wert("EintrittWinkel", R, &CRohr::m_cwdEintrittWinkel), Kurz("EintrittArt", R, &CRohr::m_cwsEintrittArt),
        Zahl("Eintritt", R, &CRohr::m_bEintritt),
        {"ZetaSchacht", R, [](TestRohr& r) { r.m_ZetaSchacht.m_aZeta[0].cwsAnz.m_sW = 2; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_ZetaSchacht.IsEqual(b.m_ZetaSchacht); }},
        Wert("SummeZetaSchacht", R, &CRohr::m_cwdSummeZetaSchacht), Zahl("MantelLaenge", R, &CRohr::m_bMantelLaenge),
        Zahl("Aufsatz", R, &CRohr::m_bAufsatz), Zahl("UeberStroem", R, &CRohr::m_bUeberStroem),
        {"AbluftVentil", R, [](TestRohr& r) { r.m_AbluftVentil.cwdVolumen.m_dW = 80.0; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_AbluftVentil.IsEqual(b.m_AbluftVentil); }},
        Zahl("Art", R, &CRohr::m_nArt), Wert("VersatzWinkel", R, &CRohr::m_cwdVersatzWinkel),
        Wert("VersatzV", R, &CRohr::m_cwdVersatzV), Wert("VersatzL", R, &CRohr::m_cwdVersatzL),
        Wert("VersatzH", R, &CRohr::m_cwdVersatzH),
        {"Versatz", R, [](TestRohr& r) { r.m_nVersatz[4] = 1; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_nVersatz[4] == b.m_nVersatz[4]; }},
        Zahl("SchachtManuell", R, &CRohr::m_bSchachtManuell),
        {"Faelle", R,
         [](TestRohr& r) {
             CRohr::AddRechnen(r.m_aRechnenTemp);
             CRohr::AddRechnen(r.m_aRechnenDruck);
             r.m_aRechnenDruck[0]->m_cwdTo.m_dW = 99.0;
             r.m_nFall = 0;
         },
         [](const TestRohr& a, const TestRohr& b) {
             return a.m_nFall == b.m_nFall && a.m_aRechnenDruck.size() == b.m_aRechnenDruck.size() &&
                    a.m_aRechnenTemp.size() == b.m_aRechnenTemp.size() &&
                    (a.m_aRechnenDruck.empty() || a.m_aRechnenDruck[0]->m_cwdTo.m_dW == b.m_aRechnenDruck[0]->m_cwdTo.m_dW);
         }},
        {"Kennzeichnung", R, [](TestRohr& r) { r.m_Kennzeichnung.m_csDruck = "H1/H2"; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_Kennzeichnung.m_csDruck == b.m_Kennzeichnung.m_csDruck; }},

        // the cross-section
        Kurz("QForm", Q, &CRohr::m_cwsQForm), Wert("Dh", Q, &CRohr::m_cwdDh), Wert("A", Q, &CRohr::m_cwdA),
        Wert("U", Q, &CRohr::m_cwdU), Wert("Weite1", Q, &CRohr::m_cwdWeite1), Wert("Weite2", Q, &CRohr::m_cwdWeite2),
        Wert("Dha", Q, &CRohr::m_cwdDha), Kurz("QFormSchacht", Q, &CRohr::m_cwsQFormSchacht),
        Wert("DhSchacht", Q, &CRohr::m_cwdDhSchacht), Wert("ASchacht", Q, &CRohr::m_cwdASchacht),
        Wert("USchacht", Q, &CRohr::m_cwdUSchacht), Wert("Weite1Schacht", Q, &CRohr::m_cwdWeite1Schacht),
        Wert("Weite2Schacht", Q, &CRohr::m_cwdWeite2Schacht), Wert("UaSchacht", Q, &CRohr::m_cwdUaSchacht),
        Wert("DhaSchacht", Q, &CRohr::m_cwdDhaSchacht),

        // the construction type
        {"Aufbau", B, [](TestRohr& r) { r.m_pAufbau = Aufbau(); },
         [](const TestRohr& a, const TestRohr& b) { return a.m_pAufbau == b.m_pAufbau; }},
        Zahl("AuswahlRohr", B, &CRohr::m_bAuswahlRohr), Zahl("AuswahlSchacht", B, &CRohr::m_bAuswahlSchacht),
        Zahl("AuswahlDaemmung", B, &CRohr::m_bAuswahlDaemmung), Text("Bauart", B, &CRohr::m_cwstrBauart),
        Text("Klassifizierung", B, &CRohr::m_cwstrKlassifizierung),
        Zahl("HerstellerSchacht", B, &CRohr::m_nHerstellerSchacht), Kurz("WandArt", B, &CRohr::m_cwsWandArt),
        Wert("Wangendicke", B, &CRohr::m_cwdWangendicke), Wert("Wdw", B, &CRohr::m_cwdWdw),
        Wert("Rauhigkeit", B, &CRohr::m_cwdRauhigkeit), Wert("RauhigkeitAussen", B, &CRohr::m_cwdRauhigkeitAussen),
        {"Wand", B, [](TestRohr& r) { r.m_Wdw.m_aSchicht[2].m_cwdDicke.m_dW = 0.04; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_Wdw.IsEqual(b.m_Wdw); }},
        Kurz("Schichten", B, &CRohr::m_cwsSchichten), Wert("WandInnenrohr", B, &CRohr::m_cwdWandInnenrohr),
        Wert("DaemmDicke", B, &CRohr::m_cwdDaemmDicke), Text("Daemmung", B, &CRohr::m_cwstrDaemmung),
        Text("BauartSchacht", B, &CRohr::m_cwstrBauartSchacht), Kurz("WandArtSchacht", B, &CRohr::m_cwsWandArtSchacht),
        Wert("WdwSchacht", B, &CRohr::m_cwdWdwSchacht), Wert("WandSchacht", B, &CRohr::m_cwdWandSchacht),
        Wert("RauhigkeitSchacht", B, &CRohr::m_cwdRauhigkeitSchacht), Zahl("nAuswahlRohr", B, &CRohr::m_nAuswahlRohr),
        Zahl("nAuswahlSchacht", B, &CRohr::m_nAuswahlSchacht), Zahl("nAuswahlDaemmung", B, &CRohr::m_nAuswahlDaemmung),
        Zahl("Hersteller", B, &CRohr::m_nHersteller), Zahl("SystemKlasse", B, &CRohr::m_nSystemKlasse),

        // never copied
        Wert("Ua", 0, &CRohr::m_cwdUa), Double("KopfWdw", 0, &CRohr::m_dKopfWdw),
        Double("VorschlagDh", 0, &CRohr::m_dVorschlagDh),
        {"RingspaltOk", 0, [](TestRohr& r) { r.m_bRingspaltOk = 1; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_bRingspaltOk == b.m_bRingspaltOk; }},
        Zahl("WinkelZuruecksetzen", 0, &CRohr::m_bWinkelZuruecksetzen), Zahl("WrzAn", 0, &CRohr::m_bWrzAn),
        Zahl("Verb", 0, &CRohr::m_bVerb), Wert("ANachfolger", 0, &CRohr::m_cwdANachfolger),
        {"Austritt", 0, [](TestRohr& r) { r.m_Austritt.dM = 0.3; },
         [](const TestRohr& a, const TestRohr& b) { return a.m_Austritt.dM == b.m_Austritt.dM; }},
    };
    return felder;
}

class KopierMaske : public SectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(KopierMaske, CopiesExactlyTheSelectedGroups)
{
    const int maske = GetParam();
    TestRohr quelle;
    for (const Feld& f : Felder()) f.setze(quelle);
    TestRohr ziel;
    ziel.Kopiere(quelle, maske);
    for (const Feld& f : Felder()) {
        SCOPED_TRACE(f.name);
        const bool erwartet = (f.gruppe & maske) != 0;
        EXPECT_EQ(f.gleich(ziel, quelle), erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Masken, KopierMaske, ::testing::Values(1, 2, 4, 3, 6, -1));

TEST_F(SectionTest, CopyingTheConstructionTypeEmptiesTheTargetsLists)
{
    TestRohr quelle;
    quelle.m_aBauartRohr.push_back(std::make_unique<CBauart>());
    TestRohr ziel;
    for (CBauartListe* l : {&ziel.m_aBauartRohr, &ziel.m_aBauartSchacht, &ziel.m_aBauartDaemmung})
        l->push_back(std::make_unique<CBauart>());

    TestRohr nurQuerschnitt;
    nurQuerschnitt.m_aBauartRohr.push_back(std::make_unique<CBauart>());
    nurQuerschnitt.Kopiere(quelle, CRohr::KOPIERE_QUERSCHNITT);
    EXPECT_EQ(nurQuerschnitt.m_aBauartRohr.size(), 1u);

    ziel.Kopiere(quelle, CRohr::KOPIERE_BAUART);
    EXPECT_TRUE(ziel.m_aBauartRohr.empty());
    EXPECT_TRUE(ziel.m_aBauartSchacht.empty());
    EXPECT_TRUE(ziel.m_aBauartDaemmung.empty());
}

TEST_F(SectionTest, CopiedRecordsAreTheCopysOwn)
{
    TestRohr quelle;
    CRohr::AddRechnen(quelle.m_aRechnenTemp);
    CRohr::AddRechnen(quelle.m_aRechnenDruck);
    quelle.m_nFall = 0;
    TestRohr kopie(quelle);
    ASSERT_EQ(kopie.m_aRechnenTemp.size(), 1u);
    EXPECT_NE(kopie.m_aRechnenTemp[0].get(), quelle.m_aRechnenTemp[0].get());
    quelle.m_aRechnenTemp.clear();
    kopie.m_aRechnenTemp[0]->m_cwdTo.m_dW = 1.0;  // still alive
}

// ---- Comparison ----

// Members the comparison leaves out: derived values, the selected insulation entry, results.
bool NichtVerglichen(const std::string& name)
{
    for (const char* n : {"Ua", "UaSchacht", "DhaSchacht", "nAuswahlDaemmung", "KopfWdw", "VorschlagDh", "ANachfolger",
                          "Faelle", "Austritt", "Kennzeichnung", "Belegung", "Aufbau", "RingspaltOk",
                          "WinkelZuruecksetzen", "WrzAn", "Verb"})
        if (name == n) return true;
    return false;
}

TEST_F(SectionTest, ComparisonSeesEveryInputAndIgnoresResults)
{
    for (const Feld& f : Felder()) {
        SCOPED_TRACE(f.name);
        TestRohr a;
        TestRohr b;
        f.setze(b);
        EXPECT_EQ(a.IsEqual(b), NichtVerglichen(f.name));
        EXPECT_EQ(a.IsChanged(b), !NichtVerglichen(f.name));
    }
}

TEST_F(SectionTest, AnEditOfOnlyZoneFourOrTheShaftResistanceCounts)
{
    // An edit of just these on a page must not be lost when the page closes.
    for (CWDouble CRohr::*m : {&CRohr::m_cwdLaengeRaum, &CRohr::m_cwdAnteilRaum, &CRohr::m_cwdWdwSchacht}) {
        TestRohr a;
        TestRohr kopie(a);
        (kopie.*m).m_dW = 0.5;
        EXPECT_TRUE(a.IsChanged(kopie));
    }
}

}  // namespace
