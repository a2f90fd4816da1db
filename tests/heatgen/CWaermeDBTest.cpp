// Take-over from the heat-generator database and from the hand-over file of outside programs.
#include <string>

#include "WaermeTestUmgebung.h"
#include "database/CWaermeDBTab.h"
#include "platform/Codepage.h"
#include "platform/Interfaces.h"

namespace {

class Uebernahme : public WaermeTest {
protected:
    void SetUp() override
    {
        WaermeTest::SetUp();
        m_wdb = std::make_unique<CWaermeDBTab>(m_dir / "WAERMEDB");
        ASSERT_TRUE(m_wdb->IsOpen());
        brn::HeadlessMessages().m_entries.clear();
    }
    void TearDown() override
    {
        m_wdb.reset();
        WaermeTest::TearDown();
    }

    struct Satz {
        const char* hersteller;
        const char* typ;
        int brst;
        double qn;
        const char* baujahr;
        double eta = 80.0;
    };
    void Neu(const Satz& s)
    {
        CWaermeDBTab& t = *m_wdb;
        t.GetData()->AppendBlank();
        t.m_HERSTELLER.SetStr(s.hersteller);
        t.m_TYP.SetStr(s.typ);
        t.m_BRST.SetInt(s.brst);
        t.m_QN.SetDouble(s.qn);
        t.m_BAUJAHR.SetStr(s.baujahr);
        t.m_ETA.SetDouble(s.eta);
        t.m_ETA_F.SetInt(0);
        t.m_QF.SetDouble(10.0);
        t.m_CO2.SetDouble(12.0);
        t.m_M.SetDouble(0.008);
        t.m_TW.SetDouble(250.0);
        t.m_PW.SetDouble(12.0);
        t.m_QFORM.SetInt(0);
        t.m_DHW.SetDouble(0.15);
        t.m_BETA.SetDouble(1.4);
    }
    std::unique_ptr<CWaerme> Gesucht(const char* hersteller, const char* typ, int brennstoff, double qn,
                                     const char* baujahr)
    {
        auto w = NeueWaerme(brennstoff);
        w->Hersteller.m_cs = hersteller;
        w->Typ.m_cs = typ;
        w->Qn.m_dW = qn;
        w->Baujahr.m_cs = baujahr;
        return w;
    }
    const std::vector<brn::CHeadlessMessages::Entry>& Meldungen() { return brn::HeadlessMessages().m_entries; }

    std::unique_ptr<CWaermeDBTab> m_wdb;
};

TEST_F(Uebernahme, TwoDigitYearsAreCompletedBelowFiftyWithTwenty)
{
    EXPECT_EQ(CWaerme::JahrVierstellig("98"), "1998");
    EXPECT_EQ(CWaerme::JahrVierstellig("05"), "2005");
    EXPECT_EQ(CWaerme::JahrVierstellig("49"), "2049");
    EXPECT_EQ(CWaerme::JahrVierstellig("50"), "1950");
    EXPECT_EQ(CWaerme::JahrVierstellig("2005"), "2005");
    EXPECT_EQ(CWaerme::JahrVierstellig(""), "20");
}

TEST_F(Uebernahme, RecordOfTheSameYearIsTakenOverSilently)
{
    Neu({"Brunner", "HKD 2.2", 11, 8.0, "1998", 80.0});
    Neu({"Brunner", "HKD 2.2", 11, 8.0, "2001", 82.0});
    auto w = Gesucht("Brunner", "HKD 2.2", B_HOLZ, 8.0, "98");
    EXPECT_TRUE(w->FindWaermeDB(m_wdb.get()));
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 80.0);
    EXPECT_EQ(w->Baujahr.m_cs, "1998");
    EXPECT_EQ(w->InDatenbank, 1);
}

TEST_F(Uebernahme, DuplicatesAreReportedOnlyForAnotherYear)
{
    Neu({"Brunner", "HKD 2.2", 11, 8.0, "1998", 80.0});
    Neu({"Brunner", "HKD 2.2", 11, 8.0, "1999", 82.0});
    auto w = Gesucht("Brunner", "HKD 2.2", B_HOLZ, 8.0, "2001");
    EXPECT_TRUE(w->FindWaermeDB(m_wdb.get()));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].text.find("mehrfach"), std::string::npos);
    EXPECT_NE(Meldungen()[0].text.find("2001"), std::string::npos);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 80.0);  // the first record

    // A single record of another year is no duplicate.
    brn::HeadlessMessages().m_entries.clear();
    auto einzeln = Gesucht("Brunner", "HKD 2.2", B_HOLZ, 8.0, "2001");
    einzeln->Typ.m_cs = "HKD 2.2";
    m_wdb->m_TYP.SetStr("HKD 9");  // the second record becomes another type
    EXPECT_TRUE(einzeln->FindWaermeDB(m_wdb.get()));
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Uebernahme, MissingRecordLeavesTheValuesAndMarksTheElementFaulty)
{
    Neu({"Brunner", "HKD 2.2", 11, 8.0, "1998"});
    auto w = Gesucht("Brunner", "HKD 2.2", B_HOLZ, 9.0, "98");  // another output
    w->Eta.m_dW = 77.0;
    EXPECT_FALSE(w->FindWaermeDB(m_wdb.get()));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].text.find("nicht gefunden"), std::string::npos);
    EXPECT_NE(Meldungen()[0].text.find("1998"), std::string::npos);
    EXPECT_EQ(w->InDatenbank, 0);
    EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 77.0);
    // Another fuel number does not match either.
    auto gas = Gesucht("Brunner", "HKD 2.2", B_GAS_GEBLAESE, 8.0, "98");
    EXPECT_FALSE(gas->FindWaermeDB(m_wdb.get()));
}

TEST_F(Uebernahme, QuotesInANameCannotChangeTheQuery)
{
    Neu({"O'Brien", "A'1", 0, 20.0, "2010"});
    Neu({"Anton", "B", 0, 20.0, "2010"});
    auto w = Gesucht("O'Brien", "A'1", B_GAS_GEBLAESE, 20.0, "2010");
    EXPECT_TRUE(w->FindWaermeDB(m_wdb.get()));
    EXPECT_TRUE(Meldungen().empty());
    // Text that would widen an expression query to every record finds nothing.
    auto boese = Gesucht("x' .or. 'a'='a", "B' .or. .T. .or. 'x'='x", B_GAS_GEBLAESE, 20.0, "2010");
    EXPECT_FALSE(boese->FindWaermeDB(m_wdb.get()));
}

TEST_F(Uebernahme, ColumnsBecomeValuesAndStatuses)
{
    Neu({"Brunner", "HKD 2.2", 11, 8.0, "1998"});
    CWaermeDBTab& t = *m_wdb;
    t.m_ETA_F.SetInt(2);
    t.m_TLFLAG.SetInt(1);
    t.m_QN_TL.SetDouble(4.0);
    t.m_PFMAX.SetDouble(25.0);
    t.m_KONZ.SetInt(2);
    t.m_DHA.SetDouble(0.1);
    t.m_PWUFLAG.SetInt(1);
    t.m_WRZNR.SetInt(4711);
    t.m_CENR.SetStr("CE-0085");
    auto w = NeueWaerme();
    w->Normkessel.m_sW = 1;
    EXPECT_TRUE(w->ReadWaermeDB(t));
    EXPECT_EQ(w->Brennstoff.m_sW, B_HOLZ);  // fuel number 11
    EXPECT_EQ(w->Hersteller.m_cs, "Brunner");
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 80.0);
    EXPECT_EQ(w->Eta.m_nStatus, 2);
    EXPECT_EQ(w->Teillast.m_sW, 1);
    EXPECT_DOUBLE_EQ(w->Qn_TL.m_dW, 4.0);
    EXPECT_DOUBLE_EQ(w->PfMax_TL.m_dW, 25.0);
    EXPECT_EQ(w->MitPfMax.m_sW, 1);
    EXPECT_EQ(w->Konz.m_sW, 2);
    EXPECT_DOUBLE_EQ(w->Dha.m_dW, 0.1);
    EXPECT_EQ(w->PwuFlag, 1);
    EXPECT_EQ(w->WrzNr, 4711);
    EXPECT_EQ(w->CENR.m_cs, "CE-0085");
    EXPECT_EQ(w->Normkessel.m_sW, 0);
    EXPECT_DOUBLE_EQ(w->Beta.m_dW, 1.4);
    EXPECT_EQ(w->Beta.m_nStatus, WS_EINGABE);
    // Geometry update: a round spigot of 0.15 m.
    EXPECT_NEAR(w->Flaeche.m_dW, 3.141592654 * 0.15 * 0.15 / 4.0, 1e-12);

    // An unknown fuel number gives row 0.
    t.m_BRST.SetInt(77);
    w->ReadWaermeDB(t);
    EXPECT_EQ(w->Brennstoff.m_sW, 0);
}

// Draught and overpressure are one quantity, P_W = −P_WU. A record that states only one of them (a
// maker's sheet gives the overpressure of a condensing boiler, PW left 0) gives the other, by the flag
// that says which one the maker stated and the page shows, at full and at part load.
TEST_F(Uebernahme, TheStatedPressureGivesTheOtherSign)
{
    struct Fall {
        int flag;
        double pw, pwu, pwTl, pwuTl;  // the record
        double erwPw, erwPwu, erwPwTl, erwPwuTl;
    };
    const Fall faelle[] = {
        {1, 0.0, 120.0, 0.0, 25.0, -120.0, 120.0, -25.0, 25.0},   // overpressure stated, draught left 0
        {1, 40.0, 120.0, 0.0, 25.0, -120.0, 120.0, -25.0, 25.0},  // a contradicting draught
        {0, 12.0, 0.0, 8.0, 0.0, 12.0, -12.0, 8.0, -8.0},         // draught stated
        {1, -60.0, 60.0, -20.0, 20.0, -60.0, 60.0, -20.0, 20.0},  // both held already
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "PWUFLAG " << f.flag << " PW " << f.pw << " PWU " << f.pwu);
        Neu({"Brunner", "Kondensa", 0, 24.0, "2024"});
        CWaermeDBTab& t = *m_wdb;
        t.m_PWUFLAG.SetInt(f.flag);
        t.m_PW.SetDouble(f.pw);
        t.m_PWU.SetDouble(f.pwu);
        t.m_TLFLAG.SetInt(1);
        t.m_PW_TL.SetDouble(f.pwTl);
        t.m_PWU_TL.SetDouble(f.pwuTl);
        auto w = NeueWaerme();
        w->ReadWaermeDB(t);
        EXPECT_EQ(w->PwuFlag, f.flag);
        EXPECT_DOUBLE_EQ(w->Pw.m_dW, f.erwPw);
        EXPECT_DOUBLE_EQ(w->Pwu.m_dW, f.erwPwu);
        EXPECT_DOUBLE_EQ(w->Pw_TL.m_dW, f.erwPwTl);
        EXPECT_DOUBLE_EQ(w->Pwu_TL.m_dW, f.erwPwuTl);
    }
}

TEST_F(Uebernahme, OpenFireplaceRecomputesBeta)
{
    Neu({"Brunner", "Kamin", 11, 8.0, "1998"});
    m_wdb->m_FEU_BR.SetDouble(0.8);
    m_wdb->m_FEU_H.SetDouble(0.6);
    m_wdb->m_M.SetDouble(0.0666667);
    m_aufbau->Feuerstaette.m_sW = 1;
    auto w = NeueWaerme();
    w->ReadWaermeDB(*m_wdb);
    // 0.48 m² · 360 · 1.2 / 3600 / 0.0666667 = 0.864 → 0.86
    EXPECT_DOUBLE_EQ(w->FeuFlaeche.m_dW, 0.48);
    EXPECT_DOUBLE_EQ(w->Beta.m_dW, 0.86);
    EXPECT_EQ(w->Beta.m_nStatus, WS_VORSCHLAG);
}

struct BrennstoffTextFall {
    const char* brennstoff;
    const char* brennerArt;
    int nr;
};

class HandOverBrennstoff : public ::testing::TestWithParam<BrennstoffTextFall> {};

TEST_P(HandOverBrennstoff, GivesTheFuelNumber)
{
    const BrennstoffTextFall& f = GetParam();
    EXPECT_EQ(CWaerme::BrennstoffNrAusText(f.brennstoff, f.brennerArt), f.nr) << f.brennstoff << "/" << f.brennerArt;
}

INSTANTIATE_TEST_SUITE_P(
    Texte, HandOverBrennstoff,
    ::testing::Values(BrennstoffTextFall{"Erdgas", "ohne Gebläse", 1}, BrennstoffTextFall{"Erdgas", "Gebläse", 0},
                      BrennstoffTextFall{"Stadtgas", "ohne Gebläse", 1},
                      BrennstoffTextFall{"Flüssiggas/-Luftgemisch", "ohne Gebläse", 5},
                      BrennstoffTextFall{"Flüssiggas/-Luftgemisch", "", 4}, BrennstoffTextFall{"Heizöl", "", 6},
                      BrennstoffTextFall{"Holz", "", 11}, BrennstoffTextFall{"holz", "", 0},
                      BrennstoffTextFall{"Holzpellets", "", 13}, BrennstoffTextFall{"PeLLeT", "", 13},
                      BrennstoffTextFall{"erdgas", "ohne Gebläse", 0}, BrennstoffTextFall{"", "", 0}));

TEST_F(Uebernahme, HandOverFileFallsBackToTheMaximumOutput)
{
    Neu({"Brunner", "HKD 2.2", 11, 24.0, "2005", 81.0});
    const std::string text = "[Feuerstätte-1]\r\nHersteller=Brunner\r\nTyp=HKD 2.2\r\nBaujahr=05\r\nQN=0\r\n"
                             "QNMAX=24\r\nQNMIN=7.5\r\nBrennerArt=\r\nBrennstoff=Holz\r\n";
    const auto datei = m_dir.Write("uebergabe.ini", brn::Utf8ToCp1252(text));
    auto w = NeueWaerme();
    w->m_nBelegung = 2;
    w->m_nPosition = 1;
    w->Eta.m_dW = 50.0;
    w->ReadFeuerstaette(datei.string(), m_wdb.get());
    EXPECT_DOUBLE_EQ(w->Qn.m_dW, 24.0);
    EXPECT_EQ(w->Brennstoff.m_sW, B_HOLZ);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 81.0);  // from the record
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(w->m_nBelegung, 2);  // its place in the structure stays
    EXPECT_EQ(w->m_nPosition, 1);

    // Not in the database: the file's values stay, the element is faulty.
    const std::string fremd = "[Feuerstätte-1]\r\nHersteller=Anton\r\nQN=0\r\nQNMAX=24\r\nQNMIN=7.5\r\n";
    w->ReadFeuerstaette(m_dir.Write("fremd.ini", brn::Utf8ToCp1252(fremd)).string(), m_wdb.get());
    EXPECT_DOUBLE_EQ(w->Qn.m_dW, 24.0);
    EXPECT_DOUBLE_EQ(w->Qn_TL.m_dW, 7.5);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 0.0);  // reset, nothing taken over
    EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(Meldungen().size(), 1u);
}

}  // namespace
