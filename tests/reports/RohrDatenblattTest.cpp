// The input data sheet of a flue section: rows, kinds and group numbers of a single-wall piece, a
// section in an air-flue shaft, the cross-section shapes, the manufacturer switches, the
// exhaust-air valves and the combustion-air line. Every value is a distinct input number, so a row
// shows which value it took.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListenTestUmgebung.h"
#include "database/CBauartTab.h"
#include "database/CHerstellerTab.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Profile.h"

namespace {

class Datenblatt : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        auto h = std::make_unique<CHerstellerTab>(m_dir / "HERSTELL");
        h->GetData()->AppendBlank();
        h->m_HERSTELLER.SetStr("Kaminwerk");
        h->m_NAME.SetStr("Kaminwerk Nord");
        h->m_HNR.SetInt(7);
        Datenbank().m_pHERSTELL = std::move(h);
        brn::AppIni().WriteString("Zertifikat", "101", "Z-7.2-3210");
    }

    // A single-wall section with distinct values; round, one counted resistance row.
    static void Einwandig(CRohr& r)
    {
        r.m_nArt = CRohr::ART_OHNE_SCHACHT;
        r.m_nHersteller = 7;
        r.m_Wdw.m_aSchicht[0].m_nSysNr = 101;
        r.m_cwstrBauart.m_cs = "Edelstahl";
        r.m_cwstrKlassifizierung.m_cs = "T400 N1 D 3";
        r.m_cwdL.m_dW = 7.25;
        r.m_cwdH.m_dW = 6.5;
        r.m_cwsQForm.m_sW = QUERSCHNITT_RUND;
        r.m_cwdDh.m_dW = 0.18;
        r.m_cwdWeite1.m_dW = 0.19;
        r.m_cwdWeite2.m_dW = 0.21;
        r.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
        r.m_cwdWdw.m_dW = 0.12;
        r.m_cwdWangendicke.m_dW = 0.05;
        r.m_cwdRauhigkeit.m_dW = 0.0015;
        r.m_bMantelLaenge = 0;
        r.m_cwdAnteilFrei.m_dW = 10.0;
        r.m_cwdAnteilKalt.m_dW = 20.0;
        r.m_cwdAnteilWarm.m_dW = 60.0;
        r.m_cwdAnteilRaum.m_dW = 10.0;
        ZetaEintrag& e = r.m_Zeta.m_aZeta[1];
        e.cwsAnz.m_sW = 2;
        e.csBez.m_cs = "Bogen 90°";
        e.bWkl = 1;
        e.cwdWkl.m_dW = 90.0;
        e.cwdZeta.m_dW = 0.35;
        r.m_cwdSummeZeta.m_dW = 0.7;
    }
};

TEST_F(Datenblatt, SingleWallChimneySectionListsItsRowsInOneGroup)
{
    m_aufbau->AbsSchorn.m_sW = 1;
    m_doc.m_mitRaum[2] = 1;
    auto s = Abschnitt<CSchorn>(2, 1);
    Einwandig(*s);
    CAusgabeZeilen zeilen;
    int nZaehler = 4;
    s->GetDatenTabelle(nZaehler, 0, zeilen);
    EXPECT_EQ(nZaehler, 5);
    EXPECT_EQ(ZeilenTexte(zeilen), (std::vector<std::string>{
                                       "05.2.1 0 Schornstein (Abschnitt 2)",
                                       "05.2.1 1 Hersteller: Kaminwerk Nord",
                                       "05.2.1 1 Bauart: Edelstahl Z-7.2-3210",
                                       "05.2.1 1 Klassifizierung: T400 N1 D 3",
                                       "05.2.1 0 gestreckte Länge: 7,25 [m]",
                                       "05.2.1 0 wirksame Höhe: 6,5 [m]",
                                       "05.2.1 1 Querschnittsform: rund",
                                       "05.2.1 0 - Durchmesser: 0,18 [m]",
                                       "05.2.1 0 Wärmedurchlaßwiderstand: 0,12 [m²K/W]",
                                       "05.2.1 0 Wangendicke: 0,05 [m]",
                                       "05.2.1 0 mittlere Rauhigkeit: 0,0015 [m]",
                                       "05.2.1 0 Anteil Mantelfläche im Freien: 10 [%]",
                                       "05.2.1 0 Anteil Mantelfläche im Kaltbereich: 20 [%]",
                                       "05.2.1 0 Anteil Mantelfläche im Warmbereich: 60 [%]",
                                       "05.2.1 0 Anteil Mantelfläche im Aufstellraum: 10 [%]",
                                       "05.2.1 0 EINZELWIDERSTANDSZAHLEN: Anzahl | Winkel | Zeta",
                                       "05.2.1 0 Bogen 90°: 2 | 90 | 0,35",
                                       "05.2.1 0 Summe Einzelwiderstandszahlen: 0,7",
                                   }));
}

}  // namespace
