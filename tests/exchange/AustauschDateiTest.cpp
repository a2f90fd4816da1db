/*
 * Checks ImportDatei against files that the test writes with the same Serialize methods the
 * document classes provide. A good file has to fill a new document. A missing, cut, damaged,
 * oversized or newer one has to be refused with a message, while the document stays as it was. The
 * fixture's Schreibe produces the good file, and the bad ones are mostly made from its bytes, so
 * its order of writing is the format all tests rest on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
        // The order of these writes is the file format: version as 32 bits, two texts, remarks,
        // layout, room, generator, connecting piece, chimney, project and head. A part moved or
        // left out shifts everything read after it.
        ar << static_cast<std::int32_t>(nVersion) << std::string("a") << std::string("b");
        bemerkung.Serialize(ar);
        aufbau.Serialize(ar);
        raum.Serialize(ar);
        waerme.Serialize(ar);
        verb.Serialize(ar);
        schorn.Serialize(ar);
        projekt.Serialize(ar);
        kopf.Serialize(ar);
        // The name is fixed, so a second call within one test overwrites the file of the first.
        const fs::path datei = m_ordner / "austausch.bin";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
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
        // Lage is not set in Schreibe; the import derives it from the chimney's system class.
        EXPECT_EQ(doc.Aufbau.Lage.m_sW, 1);  // class 6 stands at the building
        EXPECT_DOUBLE_EQ(doc.AufRaum.FoerderdruckZuluft.m_dW, 3.0);
        // Stops the test here, because indexing an empty list below would be undefined.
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
    // Half the bytes keep a valid version at the start, so the import gets past it and runs out of
    // data later.
    std::ofstream(kurz, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    // This is the same path as gut, now with the newer version in it. The good bytes therefore
    // have to be read before this call.
    const fs::path neu = Schreibe(CBrantelDoc::DATEI_VERSION + 1);

    for (const fs::path& datei : {m_ordner / "fehlt.bin", kurz, neu}) {
        CBrantelDoc doc;
        doc.SetView(&m_view);
        // A mark set before the import: if a refused file had already written into the document,
        // it would be gone.
        doc.Projekt.Nummer.m_cs = "bleibt";
        std::string fehler;
        EXPECT_FALSE(ImportDatei(doc, datei, &fehler)) << datei;
        EXPECT_FALSE(fehler.empty());
        EXPECT_EQ(doc.Projekt.Nummer.m_cs, "bleibt");
        EXPECT_TRUE(doc.SchornListe.empty());
    }
}

// A file that cannot be imported is named with the reason, never with what its damaged bytes read
// as (a count of floors, a size, a version nobody wrote).
TEST_F(AustauschDatei, MeldungNenntDateiUndGrundOhneZahlenAusDemSchaden)
{
    std::string gut;
    {
        std::ifstream in(Schreibe(), std::ios::binary);
        gut.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Where the layout begins: the version, the two texts and the remarks as the writer wrote them.
    brn::CArchive kopf(std::string{}, CBrantelDoc::DATEI_VERSION);
    CWString bemerkung;
    // Has to be the same remark as in Schreibe, because its length decides where the layout
    // begins.
    bemerkung.m_cs = "Anfrage 12";
    kopf << static_cast<std::int32_t>(CBrantelDoc::DATEI_VERSION) << std::string("a") << std::string("b");
    bemerkung.Serialize(kopf);
    const std::size_t nAufbau = kopf.Bytes().size();
    // Guards the unsigned subtraction in the next step, which would wrap if the head were longer
    // than the file.
    ASSERT_LT(nAufbau, gut.size());
    // From the layout on every byte is '5': each count reads as 892679477 (0x35353535).
    std::string fuenfen = gut.substr(0, nAufbau) + std::string(gut.size() - nAufbau, '5');

    const auto schreibe = [&](const char* name, const std::string& bytes) {
        std::ofstream(m_ordner / name, std::ios::binary) << bytes;
        return m_ordner / name;
    };
    const fs::path gross = schreibe("gross.bin", "");
    // Growing an empty file fills it with zero bytes, one past the limit, without building that
    // much text in memory.
    fs::resize_file(gross, kAustauschMaxBytes + 1);
    // A folder exists but cannot be read as a file, which separates "not there" from "cannot be
    // opened".
    fs::create_directory(m_ordner / "ordner.bin");

    // bOhneZiffern is false where the reason may contain digits of its own, such as the limit of
    // 16 MB.
    struct Fall { fs::path datei; const char* grund; bool bOhneZiffern; };
    for (const Fall& f : std::vector<Fall>{
             {m_ordner / "fehlt.bin", "kann nicht gelesen werden: sie ist nicht vorhanden.", true},
             {m_ordner / "ordner.bin", "kann nicht gelesen werden: sie lässt sich nicht öffnen (", true},
             {gross, "kann nicht gelesen werden: sie ist größer als 16 MB.", false},
             {schreibe("pdf.bin", "%PDF-1.4\n"), "ist beschädigt: ihr Anfang nennt keine Dateiversion", true},
             {schreibe("kurz.bin", gut.substr(0, nAufbau + 10)),
              "ist beschädigt: sie endet mitten im Teil „Aufbau“.", true},
             {schreibe("fuenfen.bin", fuenfen),
              "ist beschädigt: der Teil „Aufbau“ enthält Werte, die keine Anlage beschreiben.", true},
             {Schreibe(CBrantelDoc::DATEI_VERSION + 1), "stammt von einer neueren Programmversion", false},
         }) {
        CBrantelDoc doc;
        doc.SetView(&m_view);
        std::string fehler;
        EXPECT_FALSE(ImportDatei(doc, f.datei, &fehler)) << f.datei;
        // rfind with position 0 tests the beginning alone: the message has to open with the file's
        // full path.
        EXPECT_EQ(fehler.rfind("Die Austauschdatei " + f.datei.string() + " ", 0), 0u) << fehler;
        EXPECT_NE(fehler.find(f.grund), std::string::npos) << fehler;
        // 20 is the length of "Die Austauschdatei " (19) plus the blank after the path. The path
        // is cut off because a folder name may itself contain digits. The min keeps substr from
        // throwing on a message that is too short, since the checks above do not stop the test.
        const std::string grund = fehler.substr(std::min(fehler.size(), 20 + f.datei.string().size()));
        if (f.bOhneZiffern) {
            EXPECT_EQ(grund.find_first_of("0123456789"), std::string::npos) << fehler;
        }
        // These two numbers are forbidden in every case, also where digits are allowed: the count
        // read from the '5' bytes and the version that the newer file claims.
        for (const std::string& gelesen : {std::string("892679477"), std::to_string(CBrantelDoc::DATEI_VERSION + 1)})
            EXPECT_EQ(grund.find(gelesen), std::string::npos) << fehler;
        EXPECT_TRUE(doc.SchornListe.empty());
    }
}
