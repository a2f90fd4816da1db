#include "platform/DibDatei.h"

#include <cstring>

#include "platform/Archive.h"

namespace brn {

namespace {

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v)
{
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
// Larger than any picture of the program; keeps the sizes far from overflow.
constexpr std::int64_t kMaxSeite = 1 << 16;
// Bytes of plain rows unpacked for drawing: the largest picture the image reader takes.
constexpr std::uint64_t kMaxEntpackt = 256u << 20;

}  // namespace

bool LeseDibKopf(const std::vector<std::uint8_t>& block, DibKopf& kopf)
{
    if (block.size() < DIB_INFOKOPF) return false;
    const std::uint8_t* p = block.data();
    kopf.nGroesse = U32(p);
    kopf.nBreite = static_cast<std::int32_t>(U32(p + 4));
    kopf.nHoehe = static_cast<std::int32_t>(U32(p + 8));
    kopf.nBitCount = U16(p + 14);
    kopf.nKompression = U32(p + 16);
    kopf.nBildgroesse = U32(p + 20);
    kopf.nFarbenBenutzt = U32(p + 32);
    return true;
}

std::uint32_t DibFarbanzahl(const DibKopf& kopf)
{
    if (kopf.nFarbenBenutzt != 0) return kopf.nFarbenBenutzt;
    switch (kopf.nBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

std::uint64_t DibZeilenBytes(const DibKopf& kopf)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(kopf.nBreite < 0 ? 0 : kopf.nBreite) * kopf.nBitCount;
    return (bits + 31) / 32 * 4;
}

std::uint64_t DibBildgroesse(const DibKopf& kopf)
{
    if (kopf.nBildgroesse != 0) return kopf.nBildgroesse;
    const std::int64_t h = kopf.nHoehe;
    return DibZeilenBytes(kopf) * static_cast<std::uint64_t>(h < 0 ? -h : h);
}

std::string PruefeDib(const std::vector<std::uint8_t>& block, std::uint64_t nBitsVorhanden)
{
    DibKopf k;
    if (!LeseDibKopf(block, k)) return DIB_UNGUELTIG;
    if (k.nGroesse < DIB_INFOKOPF || k.nGroesse > block.size()) return DIB_UNGUELTIG;
    switch (k.nBitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return DIB_UNGUELTIG;
    }
    const std::int64_t h = k.nHoehe < 0 ? -static_cast<std::int64_t>(k.nHoehe) : k.nHoehe;
    if (k.nBreite <= 0 || k.nBreite > kMaxSeite || h == 0 || h > kMaxSeite) return DIB_UNGUELTIG;
    const std::uint32_t nFarben = DibFarbanzahl(k);
    if (nFarben > 256) return DIB_UNGUELTIG;
    // The colour table (and the three masks of a bit-field bitmap) lie between header and bits.
    std::uint64_t nTabelle = static_cast<std::uint64_t>(nFarben) * 4;
    if (k.nKompression == BI_BITFIELDS && k.nGroesse == DIB_INFOKOPF) nTabelle += 12;
    if (k.nGroesse + nTabelle > block.size()) return DIB_UNGUELTIG;
    const bool bRle = k.nKompression == BI_RLE8 || k.nKompression == BI_RLE4;
    if (k.nKompression != BI_RGB && k.nKompression != BI_BITFIELDS && !bRle) return DIB_UNGUELTIG;
    if (bRle && (k.nBildgroesse == 0 || k.nHoehe < 0)) return DIB_UNGUELTIG;
    // Each compression belongs to one pixel size; another reads past its rows.
    if ((k.nKompression == BI_RLE8 && k.nBitCount != 8) || (k.nKompression == BI_RLE4 && k.nBitCount != 4) ||
        (k.nKompression == BI_BITFIELDS && k.nBitCount != 16 && k.nBitCount != 32))
        return DIB_UNGUELTIG;
    // Uncompressed rows need every byte the drawing reads, whatever the header's image size says.
    const std::uint64_t nVoll = DibZeilenBytes(k) * static_cast<std::uint64_t>(h);
    if (!bRle && DibBildgroesse(k) < nVoll) return DIB_UNGUELTIG;
    if (DibBildgroesse(k) > nBitsVorhanden) return DIB_LESEFEHLER;
    return {};
}

std::string LeseDibDatei(CArchive& ar, std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& bits)
{
    block.clear();
    bits.clear();
    const std::size_t nRest = ar.Bytes().size() - ar.Position();
    if (nRest < DIB_DATEIKOPF) return DIB_LESEFEHLER;
    std::uint8_t datei[DIB_DATEIKOPF];
    ar.Read(datei, sizeof datei);
    if (U16(datei) != DIB_TYP) return DIB_UNGUELTIG;
    const std::uint32_t nOffset = U32(datei + 10);
    if (nOffset < DIB_DATEIKOPF + DIB_INFOKOPF) return DIB_UNGUELTIG;
    if (nOffset > nRest) return DIB_LESEFEHLER;

    std::vector<std::uint8_t> kopf(nOffset - DIB_DATEIKOPF);
    ar.Read(kopf.data(), kopf.size());
    const std::uint64_t nBitsVorhanden = nRest - nOffset;
    std::string fehler = PruefeDib(kopf, nBitsVorhanden);
    if (!fehler.empty()) return fehler;
    DibKopf k;
    LeseDibKopf(kopf, k);
    std::vector<std::uint8_t> daten(static_cast<std::size_t>(DibBildgroesse(k)));
    ar.Read(daten.data(), daten.size());
    block = std::move(kopf);
    bits = std::move(daten);
    return {};
}

namespace {

// Run-length bits (RLE8 or RLE4, rows bottom-up as in the file) as plain rows. Pixels that no run
// reaches keep colour 0; runs past the row or the last row are dropped.
std::vector<std::uint8_t> RleEntpacken(const DibKopf& k, const std::vector<std::uint8_t>& rle)
{
    const bool b4 = k.nKompression == BI_RLE4;
    const std::size_t nZeile = static_cast<std::size_t>(DibZeilenBytes(k));
    const std::size_t w = static_cast<std::size_t>(k.nBreite);
    const std::size_t h = static_cast<std::size_t>(k.nHoehe);
    std::vector<std::uint8_t> bild(nZeile * h, 0);
    std::size_t x = 0, y = 0, i = 0;
    auto setze = [&](std::uint8_t v) {
        if (x < w && y < h) {
            std::uint8_t& ziel = bild[y * nZeile + (b4 ? x / 2 : x)];
            if (!b4) ziel = v;
            else if (x % 2 == 0) ziel = static_cast<std::uint8_t>((ziel & 0x0F) | (v << 4));
            else ziel = static_cast<std::uint8_t>((ziel & 0xF0) | (v & 0x0F));
        }
        ++x;
    };
    while (i + 1 < rle.size() && y < h) {
        const std::uint8_t n = rle[i], v = rle[i + 1];
        i += 2;
        if (n > 0) {  // a run of one value (RLE4: two nibbles taking turns)
            for (std::uint8_t k2 = 0; k2 < n && x < w; ++k2) setze(b4 ? (k2 % 2 == 0 ? v >> 4 : v & 0x0F) : v);
            continue;
        }
        if (v == 0) {  // end of the row
            x = 0;
            ++y;
        } else if (v == 1) {  // end of the bitmap
            break;
        } else if (v == 2) {  // jump
            if (i + 1 >= rle.size()) break;
            x += rle[i];
            y += rle[i + 1];
            i += 2;
        } else {  // v literal pixels, padded to a 16-bit boundary
            const std::size_t nBytes = b4 ? (v + 1u) / 2 : v;
            for (std::size_t k2 = 0; k2 < v && i + (b4 ? k2 / 2 : k2) < rle.size(); ++k2) {
                const std::uint8_t b = rle[i + (b4 ? k2 / 2 : k2)];
                setze(b4 ? (k2 % 2 == 0 ? b >> 4 : b & 0x0F) : b);
            }
            i += nBytes + (nBytes % 2);
        }
    }
    return bild;
}

}  // namespace

void DibZumZeichnen(const std::vector<std::uint8_t>& block, const std::vector<std::uint8_t>& bits,
                    std::vector<std::uint8_t>& zeichenBlock, std::vector<std::uint8_t>& zeichenBits)
{
    DibKopf k;
    LeseDibKopf(block, k);
    zeichenBlock = block;
    zeichenBits = bits;
    if (k.nBitCount <= 8) {
        // A reader indexes the table with every pixel value the bit count can hold.
        const std::uint32_t nVoll = 1u << k.nBitCount;
        const std::uint32_t nFarben = DibFarbanzahl(k);
        if (nFarben < nVoll) {
            zeichenBlock.resize(k.nGroesse + static_cast<std::size_t>(nFarben) * 4);
            zeichenBlock.resize(k.nGroesse + static_cast<std::size_t>(nVoll) * 4, 0);
            Put32(zeichenBlock.data() + 32, nVoll);
        }
    }
    // A few run-length bytes can declare a page of gigabytes; a picture that large is never drawn
    // (the image reader refuses it as well), so it is not unpacked either.
    const bool bZuGross = DibZeilenBytes(k) * static_cast<std::uint64_t>(k.nHoehe < 0 ? 0 : k.nHoehe) > kMaxEntpackt;
    if ((k.nKompression == BI_RLE8 || k.nKompression == BI_RLE4) && !bZuGross) {
        zeichenBits = RleEntpacken(k, bits);
        Put32(zeichenBlock.data() + 16, BI_RGB);
        Put32(zeichenBlock.data() + 20, static_cast<std::uint32_t>(zeichenBits.size()));
    }
}

void SchreibeDibDatei(CArchive& ar, const std::vector<std::uint8_t>& block, const std::vector<std::uint8_t>& bits)
{
    std::uint8_t datei[DIB_DATEIKOPF] = {};
    const std::uint32_t nOffset = static_cast<std::uint32_t>(DIB_DATEIKOPF + block.size());
    Put16(datei, DIB_TYP);
    Put32(datei + 2, static_cast<std::uint32_t>(nOffset + bits.size()));
    Put32(datei + 10, nOffset);
    ar.Write(datei, sizeof datei);
    ar.Write(block.data(), block.size());
    ar.Write(bits.data(), bits.size());
}

}  // namespace brn
