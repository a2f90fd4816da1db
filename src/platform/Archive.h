#pragma once
// The class library's archive, byte-compatible with the original project files: little-endian
// integers and doubles, flags as int32, strings with a one/three/seven byte length prefix in
// Windows-1252. It carries the mode, the project-file version and the file name.
// Storing collects the bytes in memory; the caller writes them safely (temporary file, rename).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brn {

class CArchiveException : public std::runtime_error {
public:
    enum Cause { endOfFile, badCount, badClass, badSchema, generic };
    CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}
    Cause GetCause() const { return m_cause; }
private:
    Cause m_cause;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // An archive that stores into memory.
    explicit CArchive(std::string fileName = {}, int fileVersion = 0);
    // An archive that loads the given bytes.
    CArchive(std::vector<std::uint8_t> bytes, std::string fileName, int fileVersion = 0);

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    int GetFileVersion() const { return m_version; }
    void SetFileVersion(int version) { m_version = version; }
    const std::string& GetFileName() const { return m_fileName; }
    // Whether the file name ends in ".SPD"; some parts compare case-sensitively, others not.
    bool IsSpdFile(bool ignoreCase) const;

    const std::vector<std::uint8_t>& Bytes() const;
    // The stored bytes handed over; the archive is left empty.
    std::vector<std::uint8_t> TakeBytes();
    // The bytes stored so far, without a copy; valid until the next store.
    std::string_view Gespeichert() const
    {
        return {reinterpret_cast<const char*>(m_puffer.get()), m_nEnde};
    }
    // Room for n bytes in all before the store has to grow: for a caller that knows the size.
    void Reserviere(std::size_t n);
    std::size_t Position() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_bytes.size(); }

    // The numbers inline: a project stores and loads them by the hundred thousand.
    CArchive& operator<<(std::uint8_t v) { return Lege(v); }
    CArchive& operator<<(std::int16_t v) { return Lege(static_cast<std::uint16_t>(v)); }
    CArchive& operator<<(std::uint16_t v) { return Lege(v); }
    CArchive& operator<<(std::int32_t v) { return Lege(static_cast<std::uint32_t>(v)); }
    CArchive& operator<<(std::uint32_t v) { return Lege(v); }
    CArchive& operator<<(float v) { return Lege(std::bit_cast<std::uint32_t>(v)); }
    CArchive& operator<<(double v) { return Lege(std::bit_cast<std::uint64_t>(v)); }
    CArchive& operator<<(const std::string& utf8);  // CString layout
    CArchive& operator<<(const char* utf8) { return *this << std::string(utf8); }

    CArchive& operator>>(std::uint8_t& v)
    {
        v = Nimm<std::uint8_t>();
        return *this;
    }
    CArchive& operator>>(std::int16_t& v)
    {
        v = static_cast<std::int16_t>(Nimm<std::uint16_t>());
        return *this;
    }
    CArchive& operator>>(std::uint16_t& v)
    {
        v = Nimm<std::uint16_t>();
        return *this;
    }
    CArchive& operator>>(std::int32_t& v)
    {
        v = static_cast<std::int32_t>(Nimm<std::uint32_t>());
        return *this;
    }
    CArchive& operator>>(std::uint32_t& v)
    {
        v = Nimm<std::uint32_t>();
        return *this;
    }
    CArchive& operator>>(float& v)
    {
        v = std::bit_cast<float>(Nimm<std::uint32_t>());
        return *this;
    }
    CArchive& operator>>(double& v)
    {
        v = std::bit_cast<double>(Nimm<std::uint64_t>());
        return *this;
    }
    CArchive& operator>>(std::string& utf8);

    // long is 8 bytes here but 4 in the files: say int32 explicitly.
    CArchive& operator<<(long) = delete;
    CArchive& operator>>(long&) = delete;
    CArchive& operator<<(bool) = delete;
    CArchive& operator>>(bool&) = delete;

    void Write(const void* data, std::size_t size);
    void Read(void* data, std::size_t size);  // throws endOfFile when fewer bytes are left

    // A count read from the file, refused (badCount) when negative or above max, before anything is allocated.
    std::size_t ReadCount(std::size_t max);

private:
    void Need(std::size_t size) const;
    [[noreturn]] void ThrowEndOfFile() const;
    [[noreturn]] static void ThrowNotStoring();
    [[noreturn]] static void ThrowNotLoading();

    // A number appended little-endian on every host, its bytes assembled by hand.
    template <typename U>
    CArchive& Lege(U v)
    {
        if (!IsStoring()) ThrowNotStoring();
        std::uint8_t* p = Platz(sizeof(U));
        for (std::size_t k = 0; k < sizeof(U); ++k) p[k] = static_cast<std::uint8_t>(v >> (8 * k));
        return *this;
    }
    // Room for n more bytes at the end of the stored ones.
    std::uint8_t* Platz(std::size_t n)
    {
        if (m_nKapazitaet - m_nEnde < n) Reserviere(m_nEnde + n);
        std::uint8_t* p = m_puffer.get() + m_nEnde;
        m_nEnde += n;
        return p;
    }
    // The next number, read little-endian; endOfFile when fewer bytes are left.
    template <typename U>
    U Nimm()
    {
        if (!IsLoading()) ThrowNotLoading();
        if (sizeof(U) > m_bytes.size() - m_pos) ThrowEndOfFile();
        const std::uint8_t* p = m_bytes.data() + m_pos;
        U v = 0;
        for (std::size_t k = 0; k < sizeof(U); ++k) v |= static_cast<U>(static_cast<U>(p[k]) << (8 * k));
        m_pos += sizeof(U);
        return v;
    }
    std::size_t ReadStringLength(std::size_t& charSize);

    Mode m_mode;
    std::string m_fileName;
    int m_version = 0;
    // Loading: the bytes read. Storing: a copy of the stored bytes, made by Bytes() when asked.
    mutable std::vector<std::uint8_t> m_bytes;
    // Storing: the first m_nEnde bytes of the buffer are stored. A project stores its numbers by
    // the hundred thousand; each goes into room that is there, without growing a vector.
    std::unique_ptr<std::uint8_t[]> m_puffer;
    std::size_t m_nKapazitaet = 0;
    std::size_t m_nEnde = 0;
    mutable std::size_t m_nKopiert = 0;  // the stored bytes m_bytes holds
    std::size_t m_pos = 0;
};

// Stores or loads by the archive's mode: an int (or a short held as one) as int32, a double as 8 bytes.
void SerializeInt(CArchive& ar, int& n);
void SerializeShort(CArchive& ar, short& n);
void SerializeDouble(CArchive& ar, double& d);

}  // namespace brn
