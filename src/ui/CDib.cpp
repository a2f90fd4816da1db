/*
 * Holds a bitmap as its raw header block and pixel bytes and derives from them the colour count,
 * the palette and a QImage. Create and the loading side of Serialize empty the object, fill the
 * two blocks and then call Aufbauen for the derived part. Draw uses only the QImage, while storing
 * writes the raw blocks, so the file content is not re-encoded from the picture.
 */
#include "ui/CDib.h"

#include <QtGui/QPainter>

#include "platform/Archive.h"
#include "platform/DibDatei.h"
#include "platform/ProgramState.h"

namespace {

QPainter::CompositionMode Modus(std::uint32_t nRop)
{
    switch (nRop) {
    case CDib::SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case CDib::SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case CDib::SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    default: return QPainter::CompositionMode_Source;
    }
}

}  // namespace

void CDib::Leeren()
{
    m_block.clear();
    m_bits.clear();
    m_nFarben = 0;
    m_palette.clear();
    m_bild = QImage();
}

bool CDib::Aufbauen()
{
    brn::DibKopf k;
    brn::LeseDibKopf(m_block, k);
    m_nFarben = brn::DibFarbanzahl(k);
    m_palette.clear();
    const std::uint8_t* q = m_block.data() + k.nGroesse;
    // A table entry is four bytes in the order blue, green, red, unused: 10, 20, 30, 0 becomes
    // qRgb(30, 20, 10).
    for (std::uint32_t i = 0; i < m_nFarben; ++i, q += 4) m_palette.push_back(qRgb(q[2], q[1], q[0]));
    // Qt's reader decodes every bit depth; it gets the blocks as a file with a full colour table and
    // plain rows, so no pixel indexes past the table or stays unset.
    std::vector<std::uint8_t> block, bits;
    brn::DibZumZeichnen(m_block, m_bits, block, bits);
    brn::CArchive ar;
    brn::SchreibeDibDatei(ar, block, bits);
    m_bild = QImage::fromData(ar.Bytes().data(), static_cast<int>(ar.Bytes().size()), "BMP");
    return !m_bild.isNull();
}

int CDib::Create(const std::uint8_t* pPacked, std::size_t nGroesse)
{
    Leeren();
    if (!pPacked) return 0;
    // At most the given size is copied, so a block shorter than an info header is not read past
    // its end.
    std::vector<std::uint8_t> block(pPacked, pPacked + std::min(nGroesse, brn::DIB_INFOKOPF));
    brn::DibKopf k;
    if (!brn::LeseDibKopf(block, k)) return 0;
    // The sum is formed in 64 bits, so a huge colour count cannot wrap around and pass the size
    // test below. A 40-byte header with 256 colours gives 40 + 1024 = 1064 bytes before the
    // pixels.
    std::uint64_t nKopf = k.nGroesse + static_cast<std::uint64_t>(brn::DibFarbanzahl(k)) * 4;
    if (k.nKompression == 3 && k.nGroesse == brn::DIB_INFOKOPF) nKopf += 12;  // the three bit-field masks
    if (k.nGroesse < brn::DIB_INFOKOPF || nKopf > nGroesse) return 0;
    block.assign(pPacked, pPacked + nKopf);
    // PruefeDib answers an error text, empty when the block fits the bytes that remain. It has to
    // pass before the bits are copied, because their length comes from the header.
    if (!brn::PruefeDib(block, nGroesse - nKopf).empty()) return 0;
    m_block = std::move(block);
    m_bits.assign(pPacked + nKopf, pPacked + nKopf + brn::DibBildgroesse(k));
    if (!Aufbauen()) Leeren();
    return IsEmpty() ? 0 : 1;
}

int CDib::Draw(QPainter* pDC, int x, int y, int nBreite, int nHoehe) const
{
    if (IsEmpty() || !pDC) return 0;
    // Saving and restoring keeps the raster operation from staying set on the caller's painter.
    pDC->save();
    pDC->setCompositionMode(Modus(m_nRop));
    pDC->drawImage(QRect(x, y, nBreite, nHoehe), m_bild);
    pDC->restore();
    return 1;
}

int CDib::CreateSystemPalette(const QPaintDevice*)
{
    if (m_nFarben != 0) return 0;
    // A true-colour device has no palette of its own: its sixteen standard colours stand for it.
    m_palette.clear();
    for (int c = Qt::black; c <= Qt::darkYellow; ++c) m_palette.push_back(QColor(Qt::GlobalColor(c)).rgb());
    return 1;
}

bool CDib::Serialize(brn::CArchive& ar)
{
    if (ar.IsStoring()) {
        try {
            brn::SchreibeDibDatei(ar, m_block, m_bits);
        } catch (const std::exception&) {
            brn::Messages().Show(brn::DIB_SCHREIBFEHLER, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
            return false;
        }
        return true;
    }
    Leeren();
    std::string fehler;
    try {
        fehler = brn::LeseDibDatei(ar, m_block, m_bits);
        // The picture is built only after an error-free read; data that cannot be decoded counts
        // as an invalid file.
        if (fehler.empty() && !Aufbauen()) fehler = brn::DIB_UNGUELTIG;
    } catch (const brn::CArchiveException&) {
        fehler = "Read error 1";
    }
    if (fehler.empty()) return true;
    // Reading may have broken off with one of the blocks already filled, so both are emptied
    // again.
    Leeren();
    brn::Messages().Show(fehler, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
    return false;
}
