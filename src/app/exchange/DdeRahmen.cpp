/*
 * Turns messages into frames and back, and names and checks the local sockets they travel over.
 * Rahmen builds one frame; NimmNachricht undoes it on a buffer that may hold part of a frame or
 * several, so it can be called again until it stops returning Fertig.
 */
#include "app/exchange/DdeRahmen.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include "platform/Folders.h"

namespace brn::dde {

namespace {

void SchreibeU32(std::string& s, std::uint32_t v)
{
    for (int shift : {24, 16, 8, 0}) s.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Needs 4 bytes from pos on. The unsigned cast keeps bytes from 0x80 up from being sign-extended
// over the higher ones.
std::uint32_t LeseU32(const std::string& s, std::size_t pos)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[pos + i]);
    return v;
}

constexpr std::size_t kKopf = 5;  // kind and format

}  // namespace

// The length counts kind, format and data but not itself: 3 data bytes give length 8 and a frame
// of 12 bytes.
std::string Rahmen(const Nachricht& n)
{
    std::string s;
    s.reserve(4 + kKopf + n.daten.size());
    SchreibeU32(s, static_cast<std::uint32_t>(kKopf + n.daten.size()));
    s.push_back(n.art);
    SchreibeU32(s, n.format);
    s += n.daten;
    return s;
}

Lesen NimmNachricht(std::string& puffer, Nachricht& n)
{
    if (puffer.size() < 4) return Lesen::Unvollstaendig;
    const std::uint32_t nLaenge = LeseU32(puffer, 0);
    // Checked before the wait for the body, so an oversized frame is refused on its header alone.
    // Except for Fertig, the buffer and n stay unchanged.
    if (nLaenge > kMaxNachricht) return Lesen::ZuGross;
    if (nLaenge < kKopf) return Lesen::Defekt;
    if (puffer.size() < 4 + std::size_t{nLaenge}) return Lesen::Unvollstaendig;
    n.art = puffer[4];
    n.format = LeseU32(puffer, 5);
    n.daten = puffer.substr(4 + kKopf, nLaenge - kKopf);
    puffer.erase(0, 4 + std::size_t{nLaenge});
    return Lesen::Fertig;
}

std::filesystem::path SocketOrdner() { return brn::UserFolder("dde"); }

std::filesystem::path EigenerSocket(const std::string& strService)
{
    return SocketOrdner() / (strService + "." + std::to_string(::getpid()));
}

bool PeerErlaubt(long long nDeskriptor)
{
    if (nDeskriptor < 0) return false;
    // The kernel supplies these credentials, not the peer's own messages.
    ucred cred{};
    socklen_t len = sizeof(cred);
    if (::getsockopt(static_cast<int>(nDeskriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::geteuid() && cred.pid != ::getpid();
}

}  // namespace brn::dde
