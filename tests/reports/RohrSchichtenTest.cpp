// The sub-listings of a flue section: surface shares or lengths, the layer table, the single
// resistances with silencer and damper, and the field error text of the inner pipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListenTestUmgebung.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"

namespace {

class Unterlisten : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        m_s = Abschnitt<CSchorn>(2, 1);
    }
    std::vector<std::string> Liste(void (CRohr::*f)(int&, int, CAusgabeZeilen&))
    {
        CAusgabeZeilen zeilen;
        int nZaehler = 6;
        (m_s.get()->*f)(nZaehler, 0, zeilen);
        EXPECT_EQ(nZaehler, 6);  // no group of its own
        return ZeilenTexte(zeilen);
    }
    std::vector<std::string> Widerstaende(const CZeta& zeta)
    {
        CAusgabeZeilen zeilen;
        int nZaehler = 6;
        m_s->ListWiderstaende(nZaehler, 0, zeilen, zeta);
        EXPECT_EQ(nZaehler, 6);
        return ZeilenTexte(zeilen);
    }
    std::unique_ptr<CSchorn> m_s;
};

TEST_F(Unterlisten, SharesOrLengthsWithTheRoomRowOnlyForARoomOfTheOccupancy)
{
    CSchorn& s = *m_s;
    s.m_cwdAnteilFrei.m_dW = 11.0;
    s.m_cwdAnteilKalt.m_dW = 22.0;
    s.m_cwdAnteilWarm.m_dW = 33.0;
    s.m_cwdAnteilRaum.m_dW = 34.0;
    s.m_cwdLaengeFrei.m_dW = 1.5;
    s.m_cwdLaengeKalt.m_dW = 2.5;
    s.m_cwdLaengeWarm.m_dW = 3.5;
    s.m_cwdLaengeRaum.m_dW = 4.5;
    struct Fall {
        const char* name;
        int bLaenge, nRaumDieser, nRaumAnderer;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"shares",
         0, 0, 1,
         {"06.2.1 0 Anteil Mantelfläche im Freien: 11 [%]", "06.2.1 0 Anteil Mantelfläche im Kaltbereich: 22 [%]",
          "06.2.1 0 Anteil Mantelfläche im Warmbereich: 33 [%]"}},
        {"shares with room",
         0, 1, 0,
         {"06.2.1 0 Anteil Mantelfläche im Freien: 11 [%]", "06.2.1 0 Anteil Mantelfläche im Kaltbereich: 22 [%]",
          "06.2.1 0 Anteil Mantelfläche im Warmbereich: 33 [%]",
          "06.2.1 0 Anteil Mantelfläche im Aufstellraum: 34 [%]"}},
        {"lengths",
         1, 0, 1,
         {"06.2.1 0 gestreckte Länge im Freien: 1,5 [m]", "06.2.1 0 gestreckte Länge im Kaltbereich: 2,5 [m]",
          "06.2.1 0 gestreckte Länge im Warmbereich: 3,5 [m]"}},
        {"lengths with room",
         1, 1, 0,
         {"06.2.1 0 gestreckte Länge im Freien: 1,5 [m]", "06.2.1 0 gestreckte Länge im Kaltbereich: 2,5 [m]",
          "06.2.1 0 gestreckte Länge im Warmbereich: 3,5 [m]", "06.2.1 0 gestreckte Länge im Aufstellraum: 4,5 [m]"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        s.m_bMantelLaenge = f.bLaenge;
        m_doc.m_mitRaum[2] = f.nRaumDieser;
        m_doc.m_mitRaum[1] = f.nRaumAnderer;
        EXPECT_EQ(Liste(&CRohr::ListMantelanteile), f.zeilen);
    }
}

TEST_F(Unterlisten, LayerTableOnlyForALayeredWall)
{
    CSchorn& s = *m_s;
    const struct {
        const char* name;
        double dicke, wert;
        int bWlz;
    } lagen[] = {{"Schamotte", 0.04, 0.9, 1}, {"", 0.0, 0.7, 1}, {"Dämmung", 0.025, 0.55, 0}, {"Putz", 0.015, 0.8, 1},
                 {"", 0.0, 0.0, 1}};
    for (int i = 0; i < 5; ++i) {
        SCHICHT& l = s.m_Wdw.m_aSchicht[i];
        l.m_cwstrName.m_cs = lagen[i].name;
        l.m_cwdDicke.m_dW = lagen[i].dicke;
        l.m_bWlzGegeben = lagen[i].bWlz;
        (lagen[i].bWlz ? l.m_cwdLambda : l.m_cwdWdw).m_dW = lagen[i].wert;
    }
    for (short art : {short{0}, short{1}, CRohr::WANDART_WDW}) {
        s.m_cwsWandArt.m_sW = art;
        EXPECT_TRUE(Liste(&CRohr::ListSchichten).empty()) << art;
    }
    // The thickness column is headed with the first layer's display unit; thicknesses follow it.
    s.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    for (SCHICHT& l : s.m_Wdw.m_aSchicht) l.m_cwdDicke.m_nEinheit = EH_CM;
    EXPECT_EQ(Liste(&CRohr::ListSchichten), (std::vector<std::string>{
                                                "06.2.1 0 SCHICHTENAUFBAU: WLZ | WDW | d [cm]",
                                                "06.2.1 0 Schamotte: 0,9 |  | 4",
                                                "06.2.1 0 Dämmung:  | 0,55 | 2,5",
                                                "06.2.1 0 Putz: 0,8 |  | 1,5",
                                            }));
}

// A layer the wall builder left without a name (the shaft's wall of a liner in a shaft) is named:
// the shaft's construction type, "Schacht" without one, any other layer by its number.
TEST_F(Unterlisten, LayerRowsWithoutANameAreNamed)
{
    CSchorn& s = *m_s;
    s.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    const double dicken[5] = {0.002, 0.0, 0.0205, 0.0, 0.05};
    for (int i = 0; i < 5; ++i) {
        SCHICHT& l = s.m_Wdw.m_aSchicht[i];
        l.m_cwstrName.m_cs = i == 0 ? "Kunststoff PP" : "";
        l.m_cwdDicke.m_dW = dicken[i];
        l.m_bWlzGegeben = 1;
        l.m_cwdLambda.m_dW = 0.25;
    }
    struct Fall {
        short nArt;
        const char* schacht;
        const char* dritte;
        const char* letzte;
    };
    const Fall faelle[] = {
        {CRohr::ART_SCHACHT, "", "Schicht 3", "Schacht"},
        {CRohr::ART_LAS, "Schacht Mauerwerk", "Schicht 3", "Schacht Mauerwerk"},
        {CRohr::ART_OHNE_SCHACHT, "Schacht Mauerwerk", "Schicht 3", "Schicht 5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nArt);
        s.m_nArt = f.nArt;
        s.m_cwstrBauartSchacht.m_cs = f.schacht;
        EXPECT_EQ(Liste(&CRohr::ListSchichten),
                  (std::vector<std::string>{"06.2.1 0 SCHICHTENAUFBAU: WLZ | WDW | d [m]",
                                            "06.2.1 0 Kunststoff PP: 0,25 |  | 0,002",
                                            std::string("06.2.1 0 ") + f.dritte + ": 0,25 |  | 0,0205",
                                            std::string("06.2.1 0 ") + f.letzte + ": 0,25 |  | 0,05"}));
    }
}

TEST_F(Unterlisten, ResistanceRowsSilencerAndDamper)
{
    struct Fall {
        const char* name;
        void (*setze)(CZeta&);
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"empty list", [](CZeta&) {}, {}},
        {"counted rows; a zeta of 0 stays empty, the count is shown",
         [](CZeta& z) {
             z.m_aZeta[0].cwsAnz.m_sW = 3;
             z.m_aZeta[0].csBez.m_cs = "Knick 30°";
             z.m_aZeta[0].bWkl = 1;
             z.m_aZeta[0].cwdWkl.m_dW = 30.0;
             z.m_aZeta[0].cwdZeta.m_dW = 0.0;
             z.m_aZeta[2].cwsAnz.m_sW = 0;  // not counted: not listed
             z.m_aZeta[2].csBez.m_cs = "Bogen";
             z.m_aZeta[2].cwdZeta.m_dW = 0.25;
             z.m_aZeta[5].cwsAnz.m_sW = 1;
             z.m_aZeta[5].csBez.m_cs = "Erweiterung";
             z.m_aZeta[5].cwdWkl.m_dW = 45.0;  // angle without its flag: not shown
             z.m_aZeta[5].cwdZeta.m_dW = 0.12;
         },
         {"06.2.1 0 EINZELWIDERSTANDSZAHLEN: Anzahl | Winkel | Zeta", "06.2.1 0 Knick 30°: 3 | 30",
          "06.2.1 0 Erweiterung: 1 |  | 0,12"}},
        {"only a damper: no header",
         [](CZeta& z) {
             z.m_cwsKlappe.m_sW = 2;
             z.m_cwdKlappeAuf.m_dW = 0.3;
             z.m_cwdKlappeZu.m_dW = 4.5;
         },
         {"06.2.1 1 Abgasklappe: vorhanden, nach DIN3388-2/mechanisch", "06.2.1 0  - Zeta-Wert offen, zu: 0,3 | 4,5"}},
        {"damper of its own kind",
         [](CZeta& z) {
             z.m_cwsKlappe.m_sW = 4;
             z.m_cwstrKlappeHersteller.m_cs = "Klappenbau";
             z.m_cwstrKlappeBez.m_cs = "AK 150";
             z.m_cwdKlappeAuf.m_dW = 0.2;
             z.m_cwdKlappeZu.m_dW = 6.5;
         },
         {"06.2.1 1 Abgasklappe: Klappenbau, AK 150", "06.2.1 0  - Zeta-Wert offen, zu: 0,2 | 6,5"}},
        {"silencer by its pressure",
         [](CZeta& z) {
             z.m_cwstrSchallHersteller.m_cs = "Schallex";
             z.m_cwstrSchallBez.m_cs = "SD 200";
             z.m_cwdSchallDruck.m_dW = 3.5;
             z.m_bSchallDruck = 1;
         },
         {"06.2.1 1 Schalldämpfer: Schallex - SD 200", "06.2.1 0  - Förderdruck: 3,5 [Pa]"}},
        {"silencer typed in, by its zeta",
         [](CZeta& z) {
             z.m_cwstrSchallHersteller.m_cs = "freie Eingabe";
             z.m_cwstrSchallBez.m_cs = "eigener Dämpfer";
             z.m_cwdSchallZeta.m_dW = 1.75;
             z.m_bSchallDruck = 0;
         },
         {"06.2.1 1 Schalldämpfer: eigener Dämpfer", "06.2.1 0  - Zeta-Wert: 1,75"}},
        {"silencer without pressure and zeta is not listed",
         [](CZeta& z) {
             z.m_cwstrSchallHersteller.m_cs = "Schallex";
             z.m_cwstrSchallBez.m_cs = "SD 200";
         },
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CZeta zeta;
        f.setze(zeta);
        EXPECT_EQ(Widerstaende(zeta), f.zeilen);
    }
}

TEST_F(Unterlisten, ErrorTextOnlyForTheInnerPipeFieldsWhenThePipeDoesNotFit)
{
    CSchorn& s = *m_s;
    s.m_nArt = CRohr::ART_SCHACHT;
    s.m_cwsQForm.m_sW = QUERSCHNITT_RUND;
    s.m_cwsQFormSchacht.m_sW = QUERSCHNITT_RUND;
    s.m_cwdDh.m_dW = 0.15;
    s.m_cwdDhSchacht.m_dW = 0.2;
    const std::string meldung = "Innenrohr paßt nicht in den Schacht !!\r\n";
    struct Fall {
        double dDaemmung;
        unsigned short nId;
        std::string text;
    };
    const Fall faelle[] = {
        {0.01, s.m_cwdDh.m_nID, ""},                  // the pipe fits
        {0.2, s.m_cwdDh.m_nID, meldung},              // insulation wider than the gap
        {0.2, s.m_cwdWeite1.m_nID, meldung},
        {0.2, s.m_cwdL.m_nID, ""},                    // other fields answer nothing
        {0.2, s.m_cwdDhSchacht.m_nID, ""},
        {0.2, s.m_cwdDaemmDicke.m_nID, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.dDaemmung << " " << f.nId);
        s.m_cwdDaemmDicke.m_dW = f.dDaemmung;
        EXPECT_EQ(s.GetFehlerText(f.nId), f.text);
    }
}

}  // namespace
