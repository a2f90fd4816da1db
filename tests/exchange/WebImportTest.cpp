#include <gtest/gtest.h>

#include <memory>

#include "database/CWaermeDBTab.h"
#include "document/CBrantelDoc.h"
#include "document/DocumentTestUmgebung.h"
#include "elements/heatgen/CWaerme.h"
#include "exchange/CWebProjekt.h"

namespace {

class WebImport : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        doc.SetView(&m_view);
        m_wdb = std::make_unique<CWaermeDBTab>(m_ordner / "WAERMEDB");
        ASSERT_TRUE(m_wdb->IsOpen());
        // Record 17: a positive-pressure heat generator of exactly 30 kW.
        CWaermeDBTab& t = *m_wdb;
        t.GetData()->AppendBlank();
        t.m_WRZNR.SetInt(17);
        t.m_HERSTELLER.SetStr("Test");
        t.m_TYP.SetStr("T30");
        t.m_QN.SetDouble(30.0);
        t.m_M.SetDouble(0.012);
        t.m_TW.SetDouble(160.0);
        t.m_DHW.SetDouble(0.13);
        t.m_PWUFLAG.SetInt(1);
    }
    void TearDown() override
    {
        m_wdb.reset();
        DocumentTest::TearDown();
    }
    CBrantelDoc doc;
    std::unique_ptr<CWaermeDBTab> m_wdb;
};

}  // namespace

TEST_F(WebImport, UnbekannterWaermeerzeugerBeendetDenImport)
{
    std::string meldung;
    EXPECT_FALSE(ImportWebProjekt(doc, "<KESTRAL WRZNR=18 NAME=\"Jähn\">", m_wdb.get(), &meldung));
    EXPECT_EQ(meldung, "WRZNR = 18 Finde DB nicht");
    EXPECT_FALSE(ImportWebProjekt(doc, "<KESTRAL WRZNR=17>", nullptr, &meldung));
    EXPECT_EQ(meldung, "WRZNR = 17 Finde DB nicht");
}

TEST_F(WebImport, EmpfaengerLayoutUndQuerschnittsoptimierung)
{
    std::string meldung;
    ImportWebProjekt(doc,
                     "<ANDERES NAME=x><KESTRAL ANREDE=\"-\" VORNAME=\"\" NAME=\"Jähn\" FIRMA=\"Kamin GmbH\" PLZ=31675 "
                     "ORT=\"Bückeburg\" EMAIL=\"a@b.de\" WRZNR=17 LAGE=1 HOEHE=8 HGES=9 DH=0></KESTRAL>",
                     m_wdb.get(), &meldung);
    EXPECT_EQ(doc.Projekt.EName1.m_cs, "Jähn ");
    EXPECT_EQ(doc.Projekt.EName2.m_cs, "Kamin GmbH");
    EXPECT_EQ(doc.Projekt.EPlz.m_cs, "31675");
    EXPECT_EQ(doc.Projekt.EEmail.m_cs, "a@b.de");
    EXPECT_EQ(doc.Aufbau.Ueberdruck.m_sW, 1);
    EXPECT_EQ(doc.Aufbau.Lage.m_sW, 1);
    EXPECT_EQ(doc.Aufbau.AnordnungCode.m_sW, 0x10000120);
    // Exactly 30 kW is not below 30: an installation room with an opening to the open air.
    EXPECT_EQ(doc.AufRaum.Art.m_sW, CAufRaum::ART_HEIZRAUM);
    EXPECT_DOUBLE_EQ(doc.AufRaum.FoerderdruckZuluft.m_dW, 3.0);
    EXPECT_EQ(doc.AutoOptimierung, 1);  // DH 0
    ASSERT_FALSE(doc.SchornListe.empty());
    EXPECT_DOUBLE_EQ(doc.SchornListe[0]->m_cwdH.m_dW, 8.0);
    EXPECT_DOUBLE_EQ(doc.SchornListe[0]->m_cwdHges.m_dW, 9.0);
}

TEST_F(WebImport, AnredeVorDemNamen)
{
    ImportWebProjekt(doc, "<KESTRAL ANREDE=Frau VORNAME=Eva NAME=Jähn WRZNR=17>", m_wdb.get(), nullptr);
    EXPECT_EQ(doc.Projekt.EName1.m_cs, "Frau Eva Jähn ");
}

// The construction types fill the walls: what they supply stays a proposal the calculation may
// replace, and the thermal resistance is worked out from the layers rather than taken as entered.
TEST_F(WebImport, WandwerteDerBauartSindVorschlaege)
{
    // Walls of the document before with entered values.
    doc.CreateAufbau();
    for (auto& v : doc.VerbListe) v->m_cwdWdw.m_nStatus = WS_EINGABE;
    for (auto& s : doc.SchornListe) s->m_cwdWdw.m_nStatus = WS_EINGABE;
    ImportWebProjekt(doc, "<KESTRAL WRZNR=17 SYSVERB=51722 LV=1.5 HV=1 DHV=0.13 SYSSCHORN=51744 HOEHE=8 HGES=9 DH=0.15>",
                     m_wdb.get(), nullptr);
    ASSERT_FALSE(doc.VerbListe.empty());
    ASSERT_FALSE(doc.SchornListe.empty());
    const CRohr* verb = doc.VerbListe[0].get();
    for (const CRohr* r : {verb, static_cast<const CRohr*>(doc.SchornListe[0].get())}) {
        SCOPED_TRACE(r == verb ? "connecting piece" : "chimney section");
        EXPECT_EQ(r->m_cwdWangendicke.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(r->m_cwdRauhigkeit.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(r->m_cwdRauhigkeitAussen.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(r->m_cwdRauhigkeitSchacht.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(r->m_cwdWdw.m_nStatus, WS_NICHT_GESETZT);
        EXPECT_EQ(r->m_cwsWandArt.m_sW, CRohr::WANDART_SCHICHTEN);
    }
}

// The document's heat generator calculated with its set value; the record taken over (17) has no
// part load. A set value without part load counts nowhere and no page shows it: the switch goes
// off with the part load, the heat generator waits for its page, and the import says so.
TEST_F(WebImport, ARecordWithoutPartLoadTakesTheSetValueAlongWithAWord)
{
    brn::CHeadlessMessages meldungen;
    brn::ProgramState().m_messages = &meldungen;
    doc.CreateAufbau();
    ASSERT_FALSE(doc.WaermeListe.empty());
    CWaerme& vorher = *doc.WaermeListe[0];
    vorher.Teillast.m_sW = 1;
    vorher.Einstellwert.m_sW = 1;
    ImportWebProjekt(doc, "<KESTRAL WRZNR=17 HOEHE=8 HGES=9 DH=0.15>", m_wdb.get(), nullptr);
    ASSERT_FALSE(doc.WaermeListe.empty());
    const CWaerme& w = *doc.WaermeListe[0];
    EXPECT_EQ(w.Teillast.m_sW, 0) << "the record's";
    EXPECT_EQ(w.Einstellwert.m_sW, 0);
    EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    int nWorte = 0;
    for (const auto& m : meldungen.m_entries)
        if (m.text.find("„Einstellwert“") != std::string::npos) {
            ++nWorte;
            EXPECT_NE(m.text.find("Feuerstätte"), std::string::npos) << m.text;
        }
    EXPECT_EQ(nWorte, 1);
    brn::ProgramState().m_messages = &brn::HeadlessMessages();
}
