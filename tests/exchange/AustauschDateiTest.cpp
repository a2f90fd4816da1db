#include <gtest/gtest.h>

#include <fstream>

#include "document/CBrantelDoc.h"
#include "document/DocumentTestUmgebung.h"
#include "exchange/CAustauschDatei.h"
#include "platform/Archive.h"

namespace fs = std::filesystem;

namespace {

class AustauschDatei : public DocumentTest {
protected:
    // An exchange file as the calling program writes it: a free-standing system of class 6 with a
    // chimney section 7.5 m long, a project number and a remark.
    fs::path Schreibe(int nVersion = CBrantelDoc::DATEI_VERSION)
    {
        CWString bemerkung;
        bemerkung.m_cs = "Anfrage 12";
        CAufBauE aufbau;
        aufbau.Ueberdruck.m_sW = 1;
        CAufRaum raum;
        raum.Art.m_sW = 0;
        raum.FoerderdruckZuluft.m_dW = 3.0;
        raum.m_nStatus = 1;
        CWaerme waerme;
        waerme.Qn.m_dW = 24.0;
        CVerb verb;
        verb.m_cwdL.m_dW = 1.5;
        CSchorn schorn;
        schorn.m_nSystemKlasse = 6;
        schorn.m_cwdL.m_dW = 7.5;
        schorn.m_cwdH.m_dW = 7.5;
        CProjekt projekt;
        projekt.Nummer.m_cs = "P-77";
        CSKopf kopf;

        brn::CArchive ar(std::string{}, nVersion);
        ar << static_cast<std::int32_t>(nVersion) << std::string("a") << std::string("b");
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
        return datei;
    }
};

}  // namespace

TEST_F(AustauschDatei, BautDieAnlageUndStelltDieBerechnungAn)
{
    const fs::path datei = Schreibe();
    for (int lauf = 0; lauf < 2; ++lauf) {  // a second new document imports the same file again
        CBrantelDoc doc;
        doc.SetView(&m_view);
        std::string fehler;
        ASSERT_TRUE(ImportDatei(doc, datei, &fehler)) << fehler;
        EXPECT_EQ(doc.Bemerkung.m_cs, "Anfrage 12");
        EXPECT_EQ(doc.Projekt.Nummer.m_cs, "P-77");
        EXPECT_EQ(doc.Aufbau.Ueberdruck.m_sW, 1);
        EXPECT_EQ(doc.Aufbau.Lage.m_sW, 1);  // class 6 stands at the building
        EXPECT_DOUBLE_EQ(doc.AufRaum.FoerderdruckZuluft.m_dW, 3.0);
        ASSERT_FALSE(doc.SchornListe.empty());
        EXPECT_DOUBLE_EQ(doc.SchornListe[0]->m_cwdL.m_dW, 7.5);
        EXPECT_NE(doc.SKopf.m_nStatus, 0);
    }
}

TEST_F(AustauschDatei, UnlesbareDateiLaesstDasDokumentUnveraendert)
{
    const fs::path gut = Schreibe();
    std::string bytes;
    {
        std::ifstream in(gut, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const fs::path kurz = m_ordner / "kurz.bin";
    std::ofstream(kurz, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    const fs::path neu = Schreibe(CBrantelDoc::DATEI_VERSION + 1);

    for (const fs::path& datei : {m_ordner / "fehlt.bin", kurz, neu}) {
        CBrantelDoc doc;
        doc.SetView(&m_view);
        doc.Projekt.Nummer.m_cs = "bleibt";
        std::string fehler;
        EXPECT_FALSE(ImportDatei(doc, datei, &fehler)) << datei;
        EXPECT_FALSE(fehler.empty());
        EXPECT_EQ(doc.Projekt.Nummer.m_cs, "bleibt");
        EXPECT_TRUE(doc.SchornListe.empty());
    }
}
