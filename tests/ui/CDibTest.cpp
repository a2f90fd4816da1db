// Bitmaps: row sizes, colour tables, drawing, the file round trip and damaged files; the folder dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>

#include "platform/Archive.h"
#include "platform/DibDatei.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "ui/CDib.h"
#include "ui/CFolderBrowse.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& b, std::size_t at, std::uint32_t v, int n)
{
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A bitmap file: rows of ceil(w * bpp / 32) * 4 bytes, colour table of 2^bpp entries up to 8 bits,
// every byte of the bits set to fuell.
Bytes BmpDatei(int w, int h, int bpp, std::uint8_t fuell = 0)
{
    const std::uint32_t farben = bpp <= 8 ? (1u << bpp) : 0;
    const std::uint32_t zeile = (static_cast<std::uint32_t>(w) * bpp + 31) / 32 * 4;
    const std::uint32_t bild = zeile * static_cast<std::uint32_t>(h);
    const std::uint32_t offset = 54 + 4 * farben;
    Bytes b(offset + bild, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 2, offset + bild, 4);
    Put(b, 10, offset, 4);
    Put(b, 14, 40, 4);
    Put(b, 18, static_cast<std::uint32_t>(w), 4);
    Put(b, 22, static_cast<std::uint32_t>(h), 4);
    Put(b, 26, 1, 2);
    Put(b, 28, static_cast<std::uint32_t>(bpp), 2);
    for (std::uint32_t i = 0; i < farben; ++i) Put(b, 54 + 4 * i, i * 0x010101u, 4);  // grey ramp
    std::memset(b.data() + offset, fuell, bild);
    return b;
}

// A bitmap file with its own colour table (0xRRGGBB entries, their count as the used-colour count)
// and bits as given; compression 1 is RLE8, 2 RLE4.
Bytes BmpMitTabelle(int w, int h, int bpp, std::uint32_t kompression, const std::vector<std::uint32_t>& tabelle,
                    const Bytes& bits)
{
    const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(tabelle.size());
    Bytes b(offset, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 2, offset + static_cast<std::uint32_t>(bits.size()), 4);
    Put(b, 10, offset, 4);
    Put(b, 14, 40, 4);
    Put(b, 18, static_cast<std::uint32_t>(w), 4);
    Put(b, 22, static_cast<std::uint32_t>(h), 4);
    Put(b, 26, 1, 2);
    Put(b, 28, static_cast<std::uint32_t>(bpp), 2);
    Put(b, 30, kompression, 4);
    Put(b, 34, static_cast<std::uint32_t>(bits.size()), 4);
    Put(b, 46, static_cast<std::uint32_t>(tabelle.size()), 4);
    for (std::size_t i = 0; i < tabelle.size(); ++i) Put(b, 54 + 4 * i, tabelle[i], 4);
    b.insert(b.end(), bits.begin(), bits.end());
    return b;
}

// The bitmap drawn at its own size onto white: the colour of each pixel, top row first.
std::vector<QRgb> Gezeichnet(const CDib& dib, int w, int h)
{
    QImage ziel(w, h, QImage::Format_ARGB32);
    ziel.fill(Qt::white);
    {
        QPainter p(&ziel);
        dib.Draw(&p, 0, 0, w, h);
    }
    std::vector<QRgb> farben;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) farben.push_back(ziel.pixel(x, y));
    return farben;
}

constexpr QRgb kSchwarz = 0xFF000000u;

class DibTest : public ::testing::Test {
protected:
    void SetUp() override { brn::ResetProgramState(); }
    bool Lies(CDib& dib, const Bytes& datei)
    {
        brn::CArchive ar(datei, "bild.bmp");
        return dib.Serialize(ar);
    }
};

TEST_F(DibTest, OneBitRowsAreRoundedToWholeWords)
{
    // 33 pixels at 1 bit = 33 bits -> two 32-bit words = 8 bytes per row; 5 rows = 40 bytes.
    CDib dib;
    ASSERT_TRUE(Lies(dib, BmpDatei(33, 5, 1)));
    EXPECT_EQ(dib.Bildgroesse(), 40u);
    EXPECT_EQ(dib.Farbanzahl(), 2u);
    EXPECT_EQ(dib.Palette().size(), 2u);
    EXPECT_EQ(dib.Bild().width(), 33);
}

TEST_F(DibTest, TrueColourHasNoTableAndDraws)
{
    // 24 bits: blue 0x10, green 0x80, red 0xF0 in every pixel (bytes B, G, R).
    Bytes datei = BmpDatei(4, 3, 24);
    for (std::size_t i = 54; i + 2 < datei.size(); i += 3) {
        datei[i] = 0x10;
        datei[i + 1] = 0x80;
        datei[i + 2] = 0xF0;
    }
    CDib dib;
    ASSERT_TRUE(Lies(dib, datei));
    EXPECT_EQ(dib.Farbanzahl(), 0u);
    EXPECT_TRUE(dib.Palette().empty());

    QImage ziel(20, 20, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    {
        QPainter p(&ziel);
        EXPECT_EQ(dib.Draw(&p, 2, 2, 8, 6), 1);  // stretched to twice its size
    }
    EXPECT_EQ(QColor(ziel.pixel(5, 5)), QColor(0xF0, 0x80, 0x10));
    EXPECT_EQ(QColor(ziel.pixel(15, 15)), QColor(Qt::white));

    EXPECT_EQ(dib.CreateSystemPalette(&ziel), 1);
    EXPECT_FALSE(dib.Palette().empty());
    CDib mitTabelle;
    ASSERT_TRUE(Lies(mitTabelle, BmpDatei(2, 2, 8)));
    EXPECT_EQ(mitTabelle.CreateSystemPalette(&ziel), 0);

    CDib leer;
    QPainter p(&ziel);
    EXPECT_EQ(leer.Draw(&p, 0, 0, 4, 4), 0);
}

TEST_F(DibTest, WrittenFileReadsBackByteForByte)
{
    for (int bpp : {1, 4, 8, 16, 24, 32}) {
        const Bytes datei = BmpDatei(7, 3, bpp, 0x5A);
        CDib dib;
        ASSERT_TRUE(Lies(dib, datei)) << bpp;
        brn::CArchive aus("kopie.bmp");
        ASSERT_TRUE(dib.Serialize(aus));
        EXPECT_EQ(aus.Bytes(), datei) << bpp;
    }
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
}

TEST_F(DibTest, APackedResourceBitmapIsTaken)
{
    const Bytes datei = BmpDatei(9, 2, 4);
    CDib dib;
    EXPECT_EQ(dib.Create(datei.data() + 14, datei.size() - 14), 1);
    EXPECT_EQ(dib.Farbanzahl(), 16u);
    EXPECT_EQ(dib.Bildgroesse(), 16u);  // 9 x 4 bits = 36 bits -> 8 bytes a row, 2 rows
    EXPECT_EQ(dib.Create(datei.data() + 14, 60), 0);  // cut inside the colour table
    EXPECT_EQ(dib.Create(nullptr, 100), 0);
    EXPECT_TRUE(dib.IsEmpty());
}

TEST_F(DibTest, AShortColourTableIsFilledUpWithBlackForDrawing)
{
    // 8 bits but only two colours: the values 200 and 255 have no entry of their own.
    const Bytes datei = BmpMitTabelle(4, 1, 8, 0, {0xFF0000, 0x00FF00}, {0, 1, 200, 255});
    CDib dib;
    ASSERT_TRUE(Lies(dib, datei));
    EXPECT_EQ(dib.Farbanzahl(), 2u);
    EXPECT_EQ(dib.Palette().size(), 2u);
    EXPECT_EQ(Gezeichnet(dib, 4, 1), (std::vector<QRgb>{0xFFFF0000u, 0xFF00FF00u, kSchwarz, kSchwarz}));

    // The file is kept as it was read.
    brn::CArchive aus("kopie.bmp");
    ASSERT_TRUE(dib.Serialize(aus));
    EXPECT_EQ(aus.Bytes(), datei);

    // The same as a packed resource, and a 4-bit one with a single colour.
    CDib packed;
    ASSERT_EQ(packed.Create(datei.data() + 14, datei.size() - 14), 1);
    EXPECT_EQ(Gezeichnet(packed, 4, 1)[3], kSchwarz);
    const Bytes vier = BmpMitTabelle(2, 1, 4, 0, {0x0000FF}, {0x0F, 0, 0, 0});
    CDib dib4;
    ASSERT_TRUE(Lies(dib4, vier));
    EXPECT_EQ(Gezeichnet(dib4, 2, 1), (std::vector<QRgb>{0xFF0000FFu, kSchwarz}));
}

TEST_F(DibTest, RunLengthBitsDrawEveryPixelAndColourZeroWhereNoRunReaches)
{
    // Entry 0 blue, every other entry grey: a pixel left unset would show another grey.
    std::vector<std::uint32_t> tabelle(256);
    for (std::uint32_t i = 0; i < 256; ++i) tabelle[i] = i * 0x010101u;
    tabelle[0] = 0x0000FF;
    const QRgb blau = 0xFF0000FFu, grau5 = 0xFF050505u, grau7 = 0xFF070707u, grau9 = 0xFF090909u;
    // Bottom row: two pixels of 5, a jump by one, one literal 7 (padded); the row above: one pixel
    // of 9, then the end of the bitmap. The top row has no run at all.
    const Bytes rle8 = {2, 5, 0, 2, 1, 0, 0, 3, 7, 7, 7, 0, 0, 0, 1, 9, 0, 1};
    CDib dib;
    ASSERT_TRUE(Lies(dib, BmpMitTabelle(6, 3, 8, 1, tabelle, rle8)));
    EXPECT_EQ(Gezeichnet(dib, 6, 3), (std::vector<QRgb>{blau, blau, blau, blau, blau, blau,      // top
                                                         grau9, blau, blau, blau, blau, blau,     // middle
                                                         grau5, grau5, blau, grau7, grau7, grau7}));  // bottom

    // RLE4: a run of three nibbles taking turns (5, 7, 5), then the end of the bitmap.
    std::vector<std::uint32_t> tabelle16(tabelle.begin(), tabelle.begin() + 16);
    CDib dib4;
    ASSERT_TRUE(Lies(dib4, BmpMitTabelle(4, 2, 4, 2, tabelle16, {3, 0x57, 0, 1})));
    EXPECT_EQ(Gezeichnet(dib4, 4, 2), (std::vector<QRgb>{blau, blau, blau, blau, grau5, grau7, grau5, blau}));

    // A run-length compression that does not belong to the pixel size is refused.
    brn::ResetProgramState();
    CDib falsch;
    EXPECT_FALSE(Lies(falsch, BmpMitTabelle(6, 3, 1, 1, {0, 0xFFFFFF}, rle8)));
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].text, "Invalid bitmap file");
}

TEST_F(DibTest, RunLengthBitsOfAHugePageAreNotUnpacked)
{
    // Four bytes that declare 20000 x 20000 pixels (400 MB of rows): left as they are, not unpacked.
    const Bytes rle = {0, 0, 0, 1};
    const Bytes datei = BmpMitTabelle(20000, 20000, 8, 1, {0, 0xFFFFFF}, rle);
    const std::vector<std::uint8_t> block(datei.begin() + 14, datei.begin() + 54 + 8);
    ASSERT_EQ(brn::PruefeDib(block, rle.size()), "");
    std::vector<std::uint8_t> zeichenBlock, zeichenBits;
    brn::DibZumZeichnen(block, rle, zeichenBlock, zeichenBits);
    EXPECT_EQ(zeichenBits, rle);
    ASSERT_GE(zeichenBlock.size(), 40u);
    EXPECT_EQ(zeichenBlock[16], 1);  // still RLE8
}

struct Kaputt {
    const char* name;
    void (*verderben)(Bytes&);
    const char* meldung;
};

const Kaputt kKaputt[] = {
    {"short file header", [](Bytes& b) { b.resize(10); }, "read error 1"},
    {"not BM", [](Bytes& b) { b[0] = 'P'; }, "Invalid bitmap file"},
    {"offset inside the file header", [](Bytes& b) { Put(b, 10, 20, 4); }, "Invalid bitmap file"},
    {"offset beyond the end", [](Bytes& b) { Put(b, 10, 0x7FFFFFFF, 4); }, "read error 1"},
    {"header size too small", [](Bytes& b) { Put(b, 14, 12, 4); }, "Invalid bitmap file"},
    {"header size beyond the offset", [](Bytes& b) { Put(b, 14, 4000, 4); }, "Invalid bitmap file"},
    {"bit count 7", [](Bytes& b) { Put(b, 28, 7, 2); }, "Invalid bitmap file"},
    {"bit count 0", [](Bytes& b) { Put(b, 28, 0, 2); }, "Invalid bitmap file"},
    {"300 colours", [](Bytes& b) { Put(b, 46, 300, 4); }, "Invalid bitmap file"},
    {"colour table beyond the offset", [](Bytes& b) { Put(b, 10, 54 + 4 * 100, 4); }, "Invalid bitmap file"},
    {"width 0", [](Bytes& b) { Put(b, 18, 0, 4); }, "Invalid bitmap file"},
    {"negative width", [](Bytes& b) { Put(b, 18, 0xFFFFFFF0u, 4); }, "Invalid bitmap file"},
    {"height 0", [](Bytes& b) { Put(b, 22, 0, 4); }, "Invalid bitmap file"},
    {"huge height", [](Bytes& b) { Put(b, 22, 0x40000000, 4); }, "Invalid bitmap file"},
    {"image size beyond the end", [](Bytes& b) { Put(b, 34, 0x10000000, 4); }, "read error 1"},
    {"image size below the rows", [](Bytes& b) { Put(b, 34, 4, 4); }, "Invalid bitmap file"},
    {"bits cut short", [](Bytes& b) { b.resize(b.size() - 3); }, "read error 1"},
    {"unknown compression", [](Bytes& b) { Put(b, 30, 9, 4); }, "Invalid bitmap file"},
};

TEST_F(DibTest, DamagedFilesAreRefusedWithTheirMessage)
{
    for (const Kaputt& k : kKaputt) {
        brn::ResetProgramState();
        Bytes datei = BmpDatei(10, 4, 8);  // 256 colours: offset 1078, rows of 12 bytes
        k.verderben(datei);
        CDib dib;
        EXPECT_FALSE(Lies(dib, datei)) << k.name;
        EXPECT_TRUE(dib.IsEmpty()) << k.name;
        EXPECT_EQ(dib.Bildgroesse(), 0u) << k.name;
        const auto& m = brn::HeadlessMessages().m_entries;
        ASSERT_EQ(m.size(), 1u) << k.name;
        EXPECT_EQ(m[0].text, k.meldung) << k.name;
    }
}

TEST_F(DibTest, ACancelledFolderDialogGivesFalseAndNoPath)
{
    CFolderBrowse browse;
    std::string pfad = "/alt";
    auto beantwortet = brn::test::BeantworteNaechstenDialog(QDialog::Rejected);
    EXPECT_FALSE(browse.BrowseForFolder(nullptr, "Datenverzeichnis", 0, pfad));
    EXPECT_TRUE(*beantwortet);
    EXPECT_TRUE(pfad.empty());
}

}  // namespace
