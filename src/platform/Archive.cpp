#include "platform/Archive.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/Codepage.h"

namespace brn {
namespace {

// A little-endian number from the bytes at p.
template <typename U>
U GetLe(const std::uint8_t* p)
{
    U v = 0;
    for (std::size_t k = 0; k < sizeof(U); ++k) v |= static_cast<U>(static_cast<U>(p[k]) << (8 * k));
    return v;
}

// UTF-16LE units to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(const std::uint8_t* p, std::size_t units)
{
    std::string out;
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        char32_t u = GetLe<std::uint16_t>(p + 2 * i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char32_t lo = GetLe<std::uint16_t>(p + 2 * (i + 1));
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                ++i;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
        AppendUtf8(out, u);
    }
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        char x = a[k], y = b[k];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

CArchive::CArchive(std::string fileName, int fileVersion)
    : m_mode(store), m_fileName(std::move(fileName)), m_version(fileVersion)
{
}

CArchive::CArchive(std::vector<std::uint8_t> bytes, std::string fileName, int fileVersion)
    : m_mode(load), m_fileName(std::move(fileName)), m_version(fileVersion), m_bytes(std::move(bytes))
{
}

bool CArchive::IsSpdFile(bool ignoreCase) const
{
    if (m_fileName.size() < 4) return false;
    const std::string_view tail = std::string_view(m_fileName).substr(m_fileName.size() - 4);
    return ignoreCase ? EqualsNoCase(tail, ".SPD") : tail == ".SPD";
}

void CArchive::ThrowEndOfFile() const
{
    throw CArchiveException(CArchiveException::endOfFile,
                            "Unexpected end of file" + (m_fileName.empty() ? std::string() : " in " + m_fileName));
}

void CArchive::Need(std::size_t size) const
{
    if (size > m_bytes.size() - m_pos) ThrowEndOfFile();
}

void CArchive::ThrowNotStoring()
{
    throw CArchiveException(CArchiveException::generic, "Archive is not storing");
}

void CArchive::ThrowNotLoading()
{
    throw CArchiveException(CArchiveException::generic, "Archive is not loading");
}

void CArchive::Write(const void* data, std::size_t size)
{
    if (!IsStoring()) ThrowNotStoring();
    if (size > 0) std::memcpy(Platz(size), data, size);
}

void CArchive::Reserviere(std::size_t n)
{
    if (n <= m_nKapazitaet) return;
    constexpr std::size_t kMindestens = 4096;
    const std::size_t neu = std::max({n, 2 * m_nKapazitaet, kMindestens});
    // Not value-initialised: every byte below m_nEnde is written before it is read.
    std::unique_ptr<std::uint8_t[]> puffer(new std::uint8_t[neu]);
    if (m_nEnde > 0) std::memcpy(puffer.get(), m_puffer.get(), m_nEnde);
    m_puffer = std::move(puffer);
    m_nKapazitaet = neu;
}

const std::vector<std::uint8_t>& CArchive::Bytes() const
{
    if (IsStoring() && m_nKopiert != m_nEnde) {
        m_bytes.assign(m_puffer.get(), m_puffer.get() + m_nEnde);
        m_nKopiert = m_nEnde;
    }
    return m_bytes;
}

std::vector<std::uint8_t> CArchive::TakeBytes()
{
    if (!IsStoring()) return std::move(m_bytes);
    std::vector<std::uint8_t> bytes(m_puffer.get(), m_puffer.get() + m_nEnde);
    m_puffer.reset();
    m_nKapazitaet = m_nEnde = m_nKopiert = 0;
    m_bytes.clear();
    return bytes;
}

void CArchive::Read(void* data, std::size_t size)
{
    if (!IsLoading()) ThrowNotLoading();
    Need(size);
    if (size > 0) std::memcpy(data, m_bytes.data() + m_pos, size);
    m_pos += size;
}

CArchive& CArchive::operator<<(const std::string& utf8)
{
    // Plain ASCII is the same in both encodings; most of a project's texts go in unconverted.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string umgesetzt = ascii ? std::string() : Utf8ToCp1252(utf8);
    const std::string& bytes = ascii ? utf8 : umgesetzt;
    const std::size_t n = bytes.size();
    if (n > 0xFFFFFFFEu) throw CArchiveException(CArchiveException::generic, "Text too long for the archive");
    if (n < 0xFF) {
        *this << static_cast<std::uint8_t>(n);
    } else {
        *this << static_cast<std::uint8_t>(0xFF);
        // A word 0xFFFE is the Unicode marker when reading, so 65534 already takes the dword form.
        if (n < 0xFFFE) {
            *this << static_cast<std::uint16_t>(n);
        } else {
            *this << static_cast<std::uint16_t>(0xFFFF);
            *this << static_cast<std::uint32_t>(n);
        }
    }
    Write(bytes.data(), n);
    return *this;
}

// The length prefix: one byte below 255, else 0xFF and a word, from 0xFFFF a dword.
// 0xFF 0xFFFE announces UTF-16 characters; their length follows in the same scheme.
std::size_t CArchive::ReadStringLength(std::size_t& charSize)
{
    std::uint8_t b;
    *this >> b;
    if (b < 0xFF) return b;
    std::uint16_t w;
    *this >> w;
    if (w == 0xFFFE) {
        if (charSize == 2) throw CArchiveException(CArchiveException::badSchema, "Damaged text length in archive");
        charSize = 2;
        return ReadStringLength(charSize);
    }
    if (w < 0xFFFF) return w;
    std::uint32_t d;
    *this >> d;
    if (d == 0xFFFFFFFFu) throw CArchiveException(CArchiveException::badSchema, "Text length beyond 4 GB in archive");
    return d;
}

CArchive& CArchive::operator>>(std::string& utf8)
{
    std::size_t charSize = 1;
    const std::size_t n = ReadStringLength(charSize);
    // The length comes from the file: bound it by what is left before allocating.
    if (n > (m_bytes.size() - m_pos) / charSize) ThrowEndOfFile();
    const std::uint8_t* p = m_bytes.data() + m_pos;
    if (charSize == 2) {
        utf8 = Utf16LeToUtf8(p, n);
    } else {
        // Read as written: Windows-1252. A guess at UTF-8 would turn "Ã¤" into "ä".
        utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
    }
    m_pos += n * charSize;
    return *this;
}

std::size_t CArchive::ReadCount(std::size_t max)
{
    std::int32_t n;
    *this >> n;
    if (n < 0 || static_cast<std::size_t>(n) > max)
        throw CArchiveException(CArchiveException::badCount,
                                "Implausible count " + std::to_string(n) + " in archive" +
                                    (m_fileName.empty() ? std::string() : " " + m_fileName));
    return static_cast<std::size_t>(n);
}

void SerializeInt(CArchive& ar, int& n)
{
    std::int32_t v = n;
    if (ar.IsStoring()) {
        ar << v;
    } else {
        ar >> v;
        n = v;
    }
}

void SerializeShort(CArchive& ar, short& n)
{
    int v = n;
    SerializeInt(ar, v);
    if (ar.IsLoading()) n = static_cast<short>(v);
}

void SerializeDouble(CArchive& ar, double& d)
{
    if (ar.IsStoring())
        ar << d;
    else
        ar >> d;
}

}  // namespace brn
