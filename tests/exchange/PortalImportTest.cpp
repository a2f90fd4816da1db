#include <gtest/gtest.h>

#include <fstream>

#include "document/CBrantelDoc.h"
#include "document/DocumentTestUmgebung.h"
#include "exchange/CPortal.h"
#include "platform/Codepage.h"

namespace fs = std::filesystem;

namespace {

class PortalImport : public DocumentTest {};

}  // namespace

TEST_F(PortalImport, BautDieAnlageUndBenenntDasDokumentImDatenordner)
{
    const fs::path partner = m_ordner / "partner";
    fs::create_directories(partner);
    std::ofstream(partner / "Brantel.txt", std::ios::binary)
        << brn::Utf8ToCp1252("[Liegenschaft]\r\nKd-Nr=../K-4711\r\n[Eigentümer]\r\nOrt=31675 Bückeburg\r\n"
                             "[Abgasanlage]\r\nBetriebsart=Überdruck\r\nHinterlüftung=Gleichstrom\r\n");
    Ini("Global", "DatPfad", (m_ordner / "daten").string());
    CBrantelDoc doc;
    doc.SetView(&m_view);
    ImportPortal(doc, partner);
    EXPECT_EQ(doc.Projekt.EPlz.m_cs, "31675");
    EXPECT_EQ(doc.Aufbau.Ueberdruck.m_sW, 1);
    EXPECT_EQ(doc.Aufbau.AnordnungCode.m_sW, 0x10000120);
    EXPECT_FALSE(doc.SchornListe.empty());
    EXPECT_FALSE(fs::exists(partner / "Brantel.txt"));  // the hand-over file is used up
    EXPECT_EQ(fs::path(doc.GetPathName()), m_ordner / "daten" / ".._K-4711.BN1");
    EXPECT_TRUE(doc.IsPfadVorschlag()) << "a project of that number in the folder is not replaced unasked";
    EXPECT_TRUE(doc.IsModified());
}
