// The pictures of the input pages: every number a page draws is a drawing in the shipped picture
// table, and the installation-room page shows the picture of the room's kind.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include "database/CDatenbank.h"
#include "dialogs/elements/CDlgAufRaum.h"
#include "elements/heatgen/CAufRaum.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/SeitenBild.h"

namespace {

TEST(Bildtabelle, JedesSeitenbildIstEineZeichnung)
{
    brn::test::CBeispielUmgebung umgebung;
    ASSERT_TRUE(Datenbank().m_pBRNPICT && Datenbank().m_pBRNPICT->IsOpen());
    // Heat generator, construction type, outlet, base data, geometry and offset, installation room
    // and combustion-air lines, chimney-head insulation.
    for (long n : {10, 11, 20, 21, 30, 31, 40, 50, 51, 52, 53, 54, 60, 61, 62, 63, 64, 70, 71}) {
        SCOPED_TRACE(n);
        const auto daten = Datenbank().m_pBRNPICT->GetBild(n);
        ASSERT_TRUE(daten.has_value());
        QBuffer puffer;
        puffer.setData(QByteArray(daten->data(), static_cast<qsizetype>(daten->size())));
        QImageReader leser(&puffer, "svg");
        const QImage bild = leser.read();
        ASSERT_FALSE(bild.isNull()) << leser.errorString().toStdString();
        // A drawing of sensible proportions with lines on it.
        EXPECT_GE(bild.width(), 100);
        EXPECT_GE(bild.height(), 100);
        EXPECT_GT(brn::test::DunklePunkte(bild.convertToFormat(QImage::Format_RGB32)), 200);
    }
}

// Kinds 0, 1 and 3 show pictures 60, 61 and 62; a typed draught has none.
TEST(AufRaumBild, ArtWaehltDasBild)
{
    brn::test::CBeispielUmgebung umgebung;
    brn::ProgramState().m_decimal = ".";
    for (const auto& [nArt, nBild] : {std::pair<short, long>{0, 60}, {1, 61}, {2, 0}, {3, 62}}) {
        SCOPED_TRACE(nArt);
        CAufRaum raum;
        raum.Art.m_sW = nArt;
        CDlgAufRaum seite(raum);
        seite.resize(640, 420);
        ASSERT_TRUE(brn::test::ZeigeAktiv(&seite));
        const QImage bereich = brn::test::Bildbereich(seite, seite.GetDlgItem(CDlgAufRaum::IDC_BILD));
        EXPECT_EQ(brn::test::AehnlichstesBild(bereich, {60, 61, 62}), nBild);
    }
}

}  // namespace
