#pragma once
// Device-independent bitmaps as the program keeps them: the info header with its colour table in one
// block, the pixel bits in another. Reading a bitmap file checks every size in the header against the
// bytes present before anything is allocated, so a damaged file is refused and never read past.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brn {

class CArchive;

inline constexpr std::size_t DIB_INFOKOPF = 40;    // the info header
inline constexpr std::size_t DIB_DATEIKOPF = 14;   // the file header before it
inline constexpr std::uint16_t DIB_TYP = 0x4D42;   // "BM" in file order

// The fields of the info header a reader needs.
struct DibKopf {
    std::uint32_t nGroesse = 0;       // size of the header itself
    std::int32_t nBreite = 0;
    std::int32_t nHoehe = 0;          // negative: rows top-down
    std::uint16_t nBitCount = 0;
    std::uint32_t nKompression = 0;
    std::uint32_t nBildgroesse = 0;
    std::uint32_t nFarbenBenutzt = 0;
};

// The header at the start of the block; false when the block is shorter than an info header.
bool LeseDibKopf(const std::vector<std::uint8_t>& block, DibKopf& kopf);
// Entries of the colour table: the used-colour count, else 2, 16, 256 for 1, 4, 8 bits, 0 above.
std::uint32_t DibFarbanzahl(const DibKopf& kopf);
// Bytes of the pixel data: the header's image size, else the rows rounded to 32-bit words times the
// height.
std::uint64_t DibBildgroesse(const DibKopf& kopf);
// Bytes of one row, rounded up to whole 32-bit words.
std::uint64_t DibZeilenBytes(const DibKopf& kopf);

// The reasons a bitmap is refused; the texts are the program's messages.
inline constexpr const char* DIB_UNGUELTIG = "Invalid bitmap file";
inline constexpr const char* DIB_LESEFEHLER = "read error 1";
inline constexpr const char* DIB_SCHREIBFEHLER = "write error";

// Checks a header block (header and colour table) and the number of pixel bytes that go with it;
// answers an empty text when they fit together, else the message.
std::string PruefeDib(const std::vector<std::uint8_t>& block, std::uint64_t nBitsVorhanden);

// Reads a bitmap file from the archive's current position. On failure the message, and both
// blocks are left empty.
std::string LeseDibDatei(CArchive& ar, std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& bits);
// The blocks as a reader draws them: a colour table shorter than the bit count allows is filled up
// to 2^bits entries (black), and run-length bits are unpacked into plain rows on a cleared field,
// so every pixel names an entry of the table (run-length bits of more than 256 MiB unpacked, which no
// reader draws, stay as they are). The stored blocks stay as read and are written back unchanged.
// The blocks must have passed PruefeDib.
void DibZumZeichnen(const std::vector<std::uint8_t>& block, const std::vector<std::uint8_t>& bits,
                    std::vector<std::uint8_t>& zeichenBlock, std::vector<std::uint8_t>& zeichenBits);

// Writes a bitmap file: file header, header block, bits.
void SchreibeDibDatei(CArchive& ar, const std::vector<std::uint8_t>& block, const std::vector<std::uint8_t>& bits);

}  // namespace brn
