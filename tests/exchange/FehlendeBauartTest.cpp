// Imports that name a construction type the catalogue does not hold (the web project's systems and
// its shaft type 17, the exchange file's system classes, the partner's material names): each wall
// without a type is named, the section is faulty, and no calculation runs on a thermal resistance
// nobody set. Types the catalogue holds fill the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "database/CWaermeDBTab.h"
#include "document/CBrantelDoc.h"
#include "document/DocumentTestUmgebung.h"
#include "exchange/CAustauschDatei.h"
#include "exchange/CPortal.h"
#include "exchange/CWebProjekt.h"
#include "kernel/EingabeFehler.h"
#include "platform/Archive.h"
#include "platform/Codepage.h"
#include "support/BeispielUmgebung.h"

namespace fs = std::filesystem;

namespace {

// The shipped catalogue holds 100 to 104 and 51722/51744 (data/BAUART.csv); 9 and 99 it lacks.
class FehlendeBauart : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
        brn::ProgramState().m_messages = &m_meldungen;
        doc.SetView(&m_view);
    }
    void TearDown() override
    {
        m_umgebung.reset();
        DocumentTest::TearDown();
    }
    std::string Meldungen() const
    {
        std::string text;
        for (const auto& e : m_meldungen.m_entries) text += e.text + "|";
        return text;
    }
    // The calculation's input check refuses the document.
    static bool Verweigert(CBrantelDoc& d)
    {
        CBrantelDoc::Folgebefehle folge;
        return d.CheckEingaben(folge) == 0;
    }
    // The broken rules of the element's check, as a refused calculation names them.
    static std::string Regeln(CISCBase& element)
    {
        std::string text;
        for (const CEingabeFehler& f : EingabeFehler(element)) text += f.strRegel + "|";
        return text;
    }

    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
    brn::CHeadlessMessages m_meldungen;
    CBrantelDoc doc;
};

// Record 17 of a heat-generator table made by the test: 24 kW, not positive pressure (PWUFLAG 0).
std::unique_ptr<CWaermeDBTab> WaermeTabelle(const fs::path& ordner)
{
    auto t = std::make_unique<CWaermeDBTab>(ordner / "WAERMEDB_TEST");
    t->GetData()->AppendBlank();
    t->m_WRZNR.SetInt(17);
    t->m_HERSTELLER.SetStr("Test");
    t->m_TYP.SetStr("T24");
    t->m_QN.SetDouble(24.0);
    t->m_M.SetDouble(0.012);
    t->m_TW.SetDouble(160.0);
    t->m_DHW.SetDouble(0.13);
    t->m_PWUFLAG.SetInt(0);
    return t;
}

}  // namespace

// A web project whose connecting piece and chimney name types the catalogue lacks: the import fails,
// and its message (written back to the web project) names both walls with their numbers. ART=1 has
// no shaft; without ART the chimney stands in a shaft of type 17, which the message names as well.
TEST_F(FehlendeBauart, WebProjectNamesEveryWallWithoutType)
{
    const auto wdb = WaermeTabelle(m_ordner);
    std::string meldung;
    EXPECT_FALSE(ImportWebProjekt(
        doc, "<KESTRAL WRZNR=17 ART=1 SYSVERB=98 LV=1.5 HV=1 DHV=0.13 SYSSCHORN=99 HOEHE=8 HGES=9 DH=0.15>",
        wdb.get(), &meldung));
    EXPECT_NE(meldung.find("Verbindungsstück: die Bauart 98 der Wand ist nicht in der Bauarttabelle"),
              std::string::npos)
        << meldung;
    EXPECT_NE(meldung.find("die Bauart 99 der Wand ist nicht in der Bauarttabelle"), std::string::npos) << meldung;
    ASSERT_FALSE(doc.SchornListe.empty());
    EXPECT_EQ(doc.SchornListe[0]->m_nStatus, 2);
    EXPECT_TRUE(doc.SchornListe[0]->m_Wdw.m_aSchicht[0].m_cwstrName.m_cs.empty()) << "no wall from before stands in";

    CBrantelDoc mitSchacht;
    mitSchacht.SetView(&m_view);
    meldung.clear();
    EXPECT_FALSE(ImportWebProjekt(
        mitSchacht, "<KESTRAL WRZNR=17 SYSVERB=51722 LV=1.5 HV=1 DHV=0.13 SYSSCHORN=51744 HOEHE=8 HGES=9 DH=0.15 "
                    "QFORM_S=1 LW1_S=0.3>",
        wdb.get(), &meldung));
    ASSERT_FALSE(mitSchacht.SchornListe.empty());
    ASSERT_NE(mitSchacht.SchornListe[0]->m_nArt, CRohr::ART_OHNE_SCHACHT);
    EXPECT_NE(meldung.find("die Bauart 17 der Schachtwand ist nicht in der Bauarttabelle"), std::string::npos)
        << meldung;
    EXPECT_EQ(meldung.find("der Wand ist"), std::string::npos) << "51722 and 51744 fill the walls: " << meldung;
}

// The exchange file of class 6 (INI "RorizUrevo" Sys6, default 9, which the catalogue lacks): the
// import names the chimney's wall, the section is faulty and the calculation is refused on it.
// With Sys6 = 100 the catalogue's type fills the wall and nothing is said about it.
TEST_F(FehlendeBauart, ExchangeFileNamesTheWallAndTheCalculationIsRefused)
{
    CAufBauE aufbau;
    CAufRaum raum;
    raum.m_nStatus = 1;
    CWaerme waerme;
    CVerb verb;
    CSchorn schorn;
    schorn.m_nSystemKlasse = 6;
    schorn.m_cwdL.m_dW = schorn.m_cwdH.m_dW = 7.5;
    CProjekt projekt;
    CSKopf kopf;
    CWString bemerkung;
    brn::CArchive ar(std::string{}, CBrantelDoc::DATEI_VERSION);
    ar << static_cast<std::int32_t>(CBrantelDoc::DATEI_VERSION) << std::string("a") << std::string("b");
    bemerkung.Serialize(ar);
    aufbau.Serialize(ar);
    raum.Serialize(ar);
    waerme.Serialize(ar);
    verb.Serialize(ar);
    schorn.Serialize(ar);
    projekt.Serialize(ar);
    kopf.Serialize(ar);
    const fs::path datei = m_ordner / "austausch.bin";
    std::ofstream(datei, std::ios::binary)
        .write(reinterpret_cast<const char*>(ar.Bytes().data()), static_cast<std::streamsize>(ar.Bytes().size()));

    std::string fehler;
    ASSERT_TRUE(ImportDatei(doc, datei, &fehler)) << fehler;
    EXPECT_NE(Meldungen().find("die Bauart 9 der Wand ist nicht in der Bauarttabelle"), std::string::npos)
        << Meldungen();
    ASSERT_FALSE(doc.SchornListe.empty());
    CSchorn& s = *doc.SchornListe[0];
    EXPECT_EQ(s.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(s.m_cwdWdw.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_NE(Regeln(s).find("die Bauart 9 der Wand"), std::string::npos) << Regeln(s);
    EXPECT_TRUE(Verweigert(doc));

    Ini("RorizUrevo", "Sys6", "100");
    CBrantelDoc gut;
    gut.SetView(&m_view);
    m_meldungen.m_entries.clear();
    ASSERT_TRUE(ImportDatei(gut, datei, &fehler)) << fehler;
    EXPECT_EQ(Meldungen().find("Bauart"), std::string::npos) << Meldungen();
    ASSERT_FALSE(gut.SchornListe.empty());
    EXPECT_EQ(gut.SchornListe[0]->m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, "Edelstahl doppelwandig 25 mm");
    EXPECT_EQ(gut.SchornListe[0]->m_Wdw.m_aSchicht[0].m_nSysNr, 100);
}

// The partner's hand-over text names its material; the construction type the material selects
// ("ES - Edelstahl, starr": "Edelstahlrohr") is not in the catalogue: named, faulty, refused.
TEST_F(FehlendeBauart, PartnerTextNamesTheMaterialsType)
{
    const fs::path partner = m_ordner / "partner";
    fs::create_directories(partner);
    std::ofstream(partner / "Brantel.txt", std::ios::binary)
        << brn::Utf8ToCp1252("[Liegenschaft]\r\nKd-Nr=K-1\r\n[Abgasanlage]\r\nHinterlüftung=keine\r\n"
                             "GestreckteLänge=7\r\nWirksameHöhe=7\r\nQuerschnittsform=Rund\r\nLänge=15\r\n"
                             "Material=ES - Edelstahl, starr\r\n");
    Ini("Global", "DatPfad", m_ordner.string());
    ImportPortal(doc, partner);
    EXPECT_NE(Meldungen().find("die Bauart \"Edelstahlrohr\" der Wand ist nicht in der Bauarttabelle"),
              std::string::npos)
        << Meldungen();
    ASSERT_FALSE(doc.SchornListe.empty());
    EXPECT_EQ(doc.SchornListe[0]->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_NE(Regeln(*doc.SchornListe[0]).find("Edelstahlrohr"), std::string::npos) << Regeln(*doc.SchornListe[0]);
    EXPECT_TRUE(Verweigert(doc));
}

// A layer wall whose resistance is not set and that has neither a type nor layers: the check names
// it (the calculation would otherwise take whatever resistance the section held); a resistance
// entered, or a wall that its layers describe, passes.
TEST_F(FehlendeBauart, ALayerWallWithoutLayersAndResistanceIsFaulty)
{
    doc.CreateAufbau();
    ASSERT_FALSE(doc.SchornListe.empty());
    CSchorn& s = *doc.SchornListe[0];
    s.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    for (SCHICHT& l : s.m_Wdw.m_aSchicht) l = SCHICHT();
    s.m_cwdWdw.m_nStatus = WS_NICHT_GESETZT;
    std::string text;
    std::vector<int> ids;
    EXPECT_NE(s.CheckWerte(&text, &ids), 0);
    EXPECT_NE(text.find("die Wand hat weder Bauart noch Schichten"), std::string::npos) << text;
    EXPECT_NE(std::find(ids.begin(), ids.end(), static_cast<int>(s.m_cwdWdw.m_nID)), ids.end());

    s.m_cwdWdw.m_nStatus = WS_EINGABE;  // a resistance of its own
    text.clear();
    s.CheckWerte(&text, nullptr);
    EXPECT_EQ(text.find("die Wand hat"), std::string::npos) << text;

    s.m_cwdWdw.m_nStatus = WS_NICHT_GESETZT;
    ASSERT_TRUE(s.m_Wdw.SetBauartNr(100, 0, nullptr, nullptr, nullptr, false));
    text.clear();
    s.CheckWerte(&text, nullptr);
    EXPECT_EQ(text.find("die Wand hat"), std::string::npos) << text;
    EXPECT_EQ(text.find("Bauart"), std::string::npos) << text;
}
