#include <gtest/gtest.h>

#include <fstream>

#include "document/CProjekt.h"
#include "exchange/CPortal.h"
#include "platform/Codepage.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The partner's file as the partner writes it: Windows-1252.
fs::path SchreibePortal(const fs::path& ordner, const std::string& textUtf8)
{
    const fs::path datei = ordner / "Brantel.txt";
    std::ofstream(datei, std::ios::binary) << brn::Utf8ToCp1252(textUtf8);
    return datei;
}

}  // namespace

TEST(Portal, TexteUndPostleitzahlen)
{
    brn::test::TempFolder dir;
    const fs::path datei = SchreibePortal(dir.Path(), "[Liegenschaft]\r\nKd-Nr=K-4711\r\nStraße=Hauptstraße 5\r\n"
                                                      "Ort=Bückeburg\r\n"
                                                      "[Eigentümer]\r\nAnrede=Frau\r\nName=Jähn\r\nZusatz=c/o Müller\r\n"
                                                      "Straße=Weg 1\r\nOrt=31675 Bückeburg Mitte\r\n"
                                                      "[Abgasanlage]\r\nBetriebsart=Überdruck\r\n");
    const PortalDaten d = LesePortal(datei);
    EXPECT_EQ(d.strNummer, "K-4711");
    EXPECT_EQ(d.strSStrasse, "Hauptstraße 5");
    EXPECT_EQ(d.strSPlz, "");  // no blank: the place stays whole
    EXPECT_EQ(d.strSOrt, "Bückeburg");
    EXPECT_EQ(d.strEName1, "Frau Jähn");
    EXPECT_EQ(d.strEName2, "c/o Müller");
    EXPECT_EQ(d.strEPlz, "31675");
    EXPECT_EQ(d.strEOrt, "Bückeburg Mitte");
    EXPECT_TRUE(d.bUeberdruck);
    EXPECT_FALSE(d.bZuluft);
    EXPECT_EQ(d.nAnordnungCode, 0x10000000);

    CProjekt p;
    UebernehmePortal(d, p);
    EXPECT_EQ(p.Nummer.m_cs, "K-4711");
    EXPECT_EQ(p.EPlz.m_cs, "31675");
    EXPECT_EQ(p.m_nStatus, 1);

    const PortalDaten leer = LesePortal(dir.Path() / "fehlt.txt");  // every key empty
    EXPECT_EQ(leer.strNummer, "");
    EXPECT_EQ(leer.strEName1, " ");
    EXPECT_FALSE(leer.bUeberdruck);
}

TEST(Portal, HinterlueftungCodes)
{
    struct Fall {
        const char* wert;
        int code;
        bool zuluft;
    };
    for (const Fall f : {Fall{"Gegenstrom", 0x20010130, true}, Fall{"Gleichstrom", 0x10000120, false},
                         Fall{"gegenstrom", 0x10000000, false}, Fall{"", 0x10000000, false},
                         Fall{"Sonstwie", 0x10000000, false}}) {
        bool zuluft = false;
        EXPECT_EQ(HinterlueftungCode(f.wert, zuluft), f.code) << f.wert;
        EXPECT_EQ(zuluft, f.zuluft) << f.wert;
    }
    brn::test::TempFolder dir;
    const PortalDaten d = LesePortal(SchreibePortal(dir.Path(), "[Abgasanlage]\r\nHinterlüftung=Gegenstrom\r\n"));
    EXPECT_EQ(d.nAnordnungCode, 0x20010130);
    EXPECT_TRUE(d.bZuluft);
}

TEST(Portal, DokumentPfadBleibtImDatenordner)
{
    const fs::path ordner = "/daten";
    EXPECT_EQ(PortalDokumentPfad(ordner, "K-4711", false), fs::path("/daten/K-4711.BN1"));
    EXPECT_EQ(PortalDokumentPfad(ordner, "K-4711", true), fs::path("/daten/K-4711.BN3"));
    EXPECT_EQ(PortalDokumentPfad(ordner, "../../etc/passwd", false), fs::path("/daten/.._.._etc_passwd.BN1"));
    EXPECT_EQ(PortalDokumentPfad(ordner, "C:\\x", false), fs::path("/daten/C__x.BN1"));
    EXPECT_EQ(PortalDokumentPfad(ordner, "..", false), fs::path("/daten/_...BN1"));
    EXPECT_EQ(PortalDokumentPfad(ordner, "", false), fs::path("/daten/_.BN1"));
    for (const char* n : {"../x", "a/b", "..", "/abs"})
        EXPECT_EQ(PortalDokumentPfad(ordner, n, false).parent_path(), ordner) << n;
}
