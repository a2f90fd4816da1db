#pragma once
// The wire form of the local conversations: every message is one frame, a 4-byte big-endian length
// and that many bytes of body; the body is the kind (one byte), the clipboard format (4 bytes,
// big-endian) and the data. Texts travel in Windows-1252. The README's exchange section describes
// it for partner programs.
#include <cstdint>
#include <filesystem>
#include <string>

namespace brn::dde {

// A larger frame is never read: the connection is dropped.
inline constexpr std::uint32_t kMaxNachricht = 4u << 20;
inline constexpr std::uint32_t CF_TEXT = 1;
// Every client transaction waits at most this long, connecting included.
inline constexpr int kTimeoutMs = 4000;

enum Art : char {
    CONNECT = 'C',  // data: service, a zero byte, topic
    REQUEST = 'R',  // data: the item name
    POKE = 'P',     // data: the bytes poked
    EXECUTE = 'E',  // data: the command
    ACK = 'A',      // connection accepted, or the transaction processed (DDE_FACK)
    NACK = 'N',     // refused, not processed, or no data
    DATA = 'D',     // the answer of a request
};

struct Nachricht {
    char art = NACK;
    std::uint32_t format = CF_TEXT;
    std::string daten;
};

// The frame of a message, header included.
std::string Rahmen(const Nachricht& n);

enum class Lesen { Unvollstaendig, Fertig, ZuGross, Defekt };
// Takes the first whole message off the front of the buffer. ZuGross: the header announces more
// than kMaxNachricht; Defekt: a body shorter than kind and format.
Lesen NimmNachricht(std::string& puffer, Nachricht& n);

// The folder of the sockets (owner-only, in the user's runtime folder) and this process's socket
// in it for a service: "<service>.<process id>".
std::filesystem::path SocketOrdner();
std::filesystem::path EigenerSocket(const std::string& strService);

// The peer of a connected local socket runs as this user and is not this process.
bool PeerErlaubt(long long nDeskriptor);

}  // namespace brn::dde
