#pragma once
// A device-independent bitmap: the info header with its colour table, the pixel bits and the palette
// made from the table. Dialogs, the schematic and the reports draw the program's bitmaps with it
// stretched into any rectangle; it reads and writes bitmap files through an archive.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QtGui/QColor>
#include <QtGui/QImage>

class QPainter;
class QPaintDevice;

namespace brn {
class CArchive;
}

class CDib {
public:
    // Raster operations of Draw.
    enum Rop : std::uint32_t { SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046 };

    CDib() = default;

    // Takes a packed bitmap (info header, colour table and bits in one block, as a bitmap resource
    // is). 1 on success; 0 for a block whose sizes do not fit, which leaves the object empty.
    int Create(const std::uint8_t* pPacked, std::size_t nGroesse);
    // 0 when no bitmap is held, else 1: the whole bitmap stretched into the rectangle.
    int Draw(QPainter* pDC, int x, int y, int nBreite, int nHoehe) const;
    // Qt paints in true colour; there is no palette to realise. Kept for the callers' sequence.
    void RealizePalette(QPainter*, bool) const {}
    // 0 when the bitmap has a colour table; else 1, with the device's standard colours as palette.
    int CreateSystemPalette(const QPaintDevice* pDC);
    // Loading reads a bitmap file (a failure shows its message and leaves the object empty);
    // storing writes one ("write error" on failure).
    bool Serialize(brn::CArchive& ar);

    bool IsEmpty() const { return m_block.empty(); }
    std::uint32_t Farbanzahl() const { return m_nFarben; }
    std::size_t Bildgroesse() const { return m_bits.size(); }
    const std::vector<QRgb>& Palette() const { return m_palette; }
    const std::vector<std::uint8_t>& Bits() const { return m_bits; }
    const QImage& Bild() const { return m_bild; }

    std::uint32_t m_nRop = SRCCOPY;

private:
    void Leeren();
    // Colour count, palette and the picture for drawing from the two blocks.
    bool Aufbauen();

    std::vector<std::uint8_t> m_block;  // info header and colour table
    std::vector<std::uint8_t> m_bits;
    std::uint32_t m_nFarben = 0;
    std::vector<QRgb> m_palette;
    QImage m_bild;
};
