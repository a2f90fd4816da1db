/*
 * Carries conversations between programs over local sockets, as server and as client. On the
 * server side NeueVerbindung accepts a socket, Lies cuts its bytes into messages, and
 * fnDdeCallback passes each transaction to the topic of its conversation, whose handler does the
 * work. Refusals travel as CDDEerr exceptions up to fnDdeCallback and leave as NACK. The client
 * side finds partners by the names of their socket files and works through them under one time
 * limit. The server object, the connections and the conversation counter are shared by the whole
 * file.
 */
#include "app/exchange/CDDESrv.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include <QtCore/QElapsedTimer>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include "platform/Codepage.h"

namespace fs = std::filesystem;
using brn::dde::Nachricht;

namespace {

constexpr const char* kService = "ZID_SERV";

// Set between fnDdeStartServer and fnDdeStopServer, even when the socket could not be opened:
// topics can then still be looked up for client transactions.
CDDESrv* g_pServer = nullptr;
int g_nInstanz = 0;
// Raised before use, so the first conversation is 1 and 0 stays free to mean "not connected yet".
int g_nLetzteKonversation = 0;

std::string Gross(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Per connection: the bytes not yet read and the conversation once it is confirmed.
struct Verbindung {
    std::string puffer;
    int hConv = 0;
};
std::map<QLocalSocket*, Verbindung> g_verbindungen;

void Sende(QLocalSocket* s, const Nachricht& n)
{
    const std::string r = brn::dde::Rahmen(n);
    s->write(r.data(), static_cast<qint64>(r.size()));
    s->flush();
}

Nachricht Antwort(char art) { return Nachricht{art, brn::dde::CF_TEXT, {}}; }

// The pointer leads into m_conns and must not be kept across an insertion or removal there.
CDDEConn* FindeKonversation(int hConv)
{
    if (!g_pServer) return nullptr;
    auto& c = g_pServer->m_conns;
    auto it = std::find_if(c.begin(), c.end(), [hConv](const CDDEConn& k) { return k.m_hConv == hConv; });
    return it == c.end() ? nullptr : &*it;
}

// The topic of a known conversation, for the transactions that need both.
CDDETopic& TopicDer(int hConv, std::uint32_t nFormat, bool bFormat)
{
    // Only request and poke have their format checked; execute passes bFormat as false and is
    // taken in any format.
    if (bFormat && nFormat != brn::dde::CF_TEXT) throw CDDEerrType();
    CDDEConn* pConn = FindeKonversation(hConv);
    if (!pConn) throw CDDEerrConn();
    CDDETopic* pTopic = g_pServer->FindTopic(pConn->m_topic.GetHandle());
    if (!pTopic) throw CDDEerrTopic();
    return *pTopic;
}

}  // namespace

int CDDEObj::GetInstance() const { return g_nInstanz; }

bool CDDEString::operator==(const CDDEString& o) const { return Gross(m_text) == Gross(o.m_text); }

void CDDETopic::OnPoke(const std::string& bytes)
{
    // A single zero byte is accepted and gives an empty text, while no bytes at all are an error.
    // Flag 1 tells the handler that the text was received, 0 that it is to be filled.
    if (!m_pPoke) throw CDDEerrNoPoke();
    if (bytes.empty()) throw CDDEerrData();
    // The text ends at a zero byte as a C string would.
    std::string text = brn::Cp1252ToUtf8(bytes.substr(0, bytes.find('\0')));
    m_pPoke->OnRequestData(text, 1);
}

std::string CDDETopic::OnRequest()
{
    if (!m_pRequest) throw CDDEerrNoRequest();
    std::string text;
    m_pRequest->OnRequestData(text, 0);
    // With the closing zero a reply is never empty, so the receiver's OnPoke does not reject it as
    // missing data.
    return brn::Utf8ToCp1252(text) + '\0';
}

void CDDETopic::OnExecute(const std::string& bytes)
{
    if (!m_pExecute) throw CDDEerrNoCommand();
    if (bytes.empty()) throw CDDEerrData();
    m_pExecute->OnExecuteCommand(brn::Cp1252ToUtf8(bytes.substr(0, bytes.find('\0'))));
}

// ---------------------------------------------------------------- server

CDDESrv::CDDESrv()
{
    fs::path pfad;
    try {
        pfad = brn::dde::EigenerSocket(kService);
    } catch (const std::exception&) {
        return;  // no private folder: the program runs without conversations
    }
    auto* server = new QLocalServer;
    // A socket file left under this name would make listen fail. The access option must also be
    // set before listen, which applies it.
    QLocalServer::removeServer(QString::fromStdString(pfad.string()));
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(QString::fromStdString(pfad.string()))) {
        delete server;
        return;
    }
    // Reached only when listening succeeded; otherwise m_pServer is not set here and GetInstance
    // keeps returning 0.
    m_pServer = server;
    g_nInstanz = static_cast<int>(::getpid());
    QObject::connect(server, &QLocalServer::newConnection, server, [this] { NeueVerbindung(); });
}

CDDESrv::~CDDESrv()
{
    m_topics.clear();
    if (m_pServer) {
        for (auto& [s, v] : g_verbindungen) {
            // Signals are cut before abort: the disconnected handler would otherwise erase entries
            // from g_verbindungen while this loop walks over it. The sockets are children of the
            // server and go with it.
            s->disconnect();
            s->abort();
        }
        g_verbindungen.clear();
        m_pServer->close();
        delete m_pServer;
        m_pServer = nullptr;
        g_nInstanz = 0;
    }
    m_conns.clear();
}

CDDESrv* CDDESrv::Get() { return g_pServer; }

const CDDEString& CDDESrv::GetService() const
{
    static const CDDEString service(kService);
    return service;
}

CDDETopic* CDDESrv::FindTopic(const std::string& name)
{
    // The topic stays owned by m_topics; of two with the same name the one added first is found.
    for (auto& t : m_topics)
        if (*t == name) return t.get();
    return nullptr;
}

void CDDESrv::NeueVerbindung()
{
    // One signal can stand for several waiting connections, so all of them are taken.
    while (QLocalSocket* s = m_pServer->nextPendingConnection()) {
        // Only programs of the same user, and never this one.
        if (!brn::dde::PeerErlaubt(s->socketDescriptor())) {
            s->abort();
            s->deleteLater();
            continue;
        }
        g_verbindungen[s] = {};
        QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] { Lies(s); });
        QObject::connect(s, &QLocalSocket::disconnected, s, [s] {
            auto it = g_verbindungen.find(s);
            if (it == g_verbindungen.end()) return;
            // Only a confirmed conversation has an entry in m_conns to remove. The socket is
            // deleted later because its own signal is still running.
            if (it->second.hConv != 0) fnDdeCallback(XTYP_DISCONNECT, 0, it->second.hConv, {}, {}, {});
            g_verbindungen.erase(it);
            s->deleteLater();
        });
    }
}

// One read may bring part of a message or several at once. The bytes are therefore collected per
// connection and taken out message by message, until the rest is incomplete and waits for the next
// readyRead.
void CDDESrv::Lies(QLocalSocket* s)
{
    auto it = g_verbindungen.find(s);
    if (it == g_verbindungen.end()) return;
    Verbindung& v = it->second;
    const QByteArray neu = s->readAll();
    v.puffer.append(neu.constData(), static_cast<std::size_t>(neu.size()));
    auto trenne = [s] { s->disconnectFromServer(); };
    for (;;) {
        Nachricht n;
        const brn::dde::Lesen l = brn::dde::NimmNachricht(v.puffer, n);
        if (l == brn::dde::Lesen::Unvollstaendig) return;
        if (l != brn::dde::Lesen::Fertig) {
            // Too large or malformed: the partner is not heard any further.
            v.puffer.clear();
            // The abort can run the disconnected handler, which erases the entry behind v; nothing
            // may touch v afterwards.
            s->abort();
            return;
        }
        if (v.hConv == 0) {
            // The first message must be CONNECT with service and topic parted by a zero byte: in
            // "ZID_SERV", zero, "BERECHNUNGEN" the zero is at 8, so the service is bytes 0 to 7
            // and the topic starts at 9.
            const std::size_t null = n.daten.find('\0');
            if (n.art != brn::dde::CONNECT || null == std::string::npos) {
                Sende(s, Antwort(brn::dde::NACK));
                return trenne();
            }
            const std::string service = n.daten.substr(0, null), topic = n.daten.substr(null + 1);
            if (fnDdeCallback(XTYP_CONNECT, n.format, 0, topic, service, {}).n == 0) {
                Sende(s, Antwort(brn::dde::NACK));
                return trenne();
            }
            // The conversation is numbered and stored before the ACK goes out, so the partner's
            // first transaction finds it. That transaction may already be in the buffer, hence the
            // loop goes on.
            v.hConv = ++g_nLetzteKonversation;
            fnDdeCallback(XTYP_CONNECT_CONFIRM, 0, v.hConv, topic, service, {});
            Sende(s, Antwort(brn::dde::ACK));
            continue;
        }
        DdeErgebnis e;
        switch (n.art) {
        case brn::dde::REQUEST:
            e = fnDdeCallback(XTYP_REQUEST, n.format, v.hConv, {}, n.daten, {});
            Sende(s, e.n != 0 ? Nachricht{brn::dde::DATA, brn::dde::CF_TEXT, e.daten} : Antwort(brn::dde::NACK));
            break;
        case brn::dde::POKE:
            e = fnDdeCallback(XTYP_POKE, n.format, v.hConv, {}, {}, n.daten);
            Sende(s, Antwort(e.n == DDE_FACK ? brn::dde::ACK : brn::dde::NACK));
            break;
        case brn::dde::EXECUTE:
            e = fnDdeCallback(XTYP_EXECUTE, n.format, v.hConv, {}, {}, n.daten);
            Sende(s, Antwort(e.n == DDE_FACK ? brn::dde::ACK : brn::dde::NACK));
            break;
        // A second CONNECT on a running conversation also ends here: it is refused, but the
        // connection stays open.
        default: Sende(s, Antwort(brn::dde::NACK)); break;
        }
    }
}

DdeErgebnis fnDdeCallback(DdeTyp nTyp, std::uint32_t nFormat, int hConv, const std::string& s1, const std::string& s2,
                          const std::string& daten)
{
    DdeErgebnis e;
    if (!g_pServer) return e;
    try {
        switch (nTyp) {
        case XTYP_CONNECT:
            // A wildcard (an empty name) is not answered.
            if (!s1.empty() && !s2.empty() && g_pServer->GetService() == s2 && g_pServer->FindTopic(s1)) e.n = 1;
            break;
        case XTYP_CONNECT_CONFIRM: {
            g_pServer->m_conns.emplace_back(hConv, CDDEString(s1));
            if (CDDEConn* c = FindeKonversation(hConv)) c->m_bBestaetigt = true;
            break;
        }
        case XTYP_DISCONNECT: {
            auto& c = g_pServer->m_conns;
            c.erase(std::remove_if(c.begin(), c.end(), [hConv](const CDDEConn& k) { return k.m_hConv == hConv; }),
                    c.end());
            break;
        }
        case XTYP_REQUEST:
            e.daten = TopicDer(hConv, nFormat, true).OnRequest();
            e.n = 1;
            break;
        case XTYP_POKE:
            TopicDer(hConv, nFormat, true).OnPoke(daten);
            e.n = DDE_FACK;
            break;
        case XTYP_EXECUTE:
            TopicDer(hConv, nFormat, false).OnExecute(daten);
            e.n = DDE_FACK;
            break;
        case XTYP_ANDERE: break;
        }
    } catch (const CDDEerr&) {
        // Whatever was filled in before the error is dropped, so the caller sees a plain refusal.
        e = {};
    }
    return e;
}

void fnDdeStartServer()
{
    // A second start keeps the running server with its topics and conversations.
    if (g_pServer) return;
    g_pServer = new CDDESrv;
}

void fnDdeAddTopic(const std::string& name, CDDEData* pPoke, CDDEData* pRequest, CDDEData* pExecute)
{
    if (g_pServer) g_pServer->m_topics.push_back(std::make_unique<CDDETopic>(name, pPoke, pRequest, pExecute));
}

void fnDdeStopServer()
{
    // The destructor runs while g_pServer is still set; clearing it afterwards lets a later start
    // create a new server.
    delete g_pServer;
    g_pServer = nullptr;
}

// ---------------------------------------------------------------- client

namespace {

std::optional<Nachricht> LeseAntwort(QLocalSocket& s, const QElapsedTimer& uhr, int nTimeoutMs)
{
    std::string puffer;
    for (;;) {
        Nachricht n;
        switch (brn::dde::NimmNachricht(puffer, n)) {
        case brn::dde::Lesen::Fertig: return n;
        case brn::dde::Lesen::ZuGross:
        case brn::dde::Lesen::Defekt: return std::nullopt;
        case brn::dde::Lesen::Unvollstaendig: break;
        }
        // The clock runs from the start of the whole transaction: with a limit of 1000 ms and 700
        // ms gone, this wait gets at most 300.
        const int nRest = nTimeoutMs - static_cast<int>(uhr.elapsed());
        // Bytes that have already arrived are read first, since waitForReadyRead waits for new
        // ones.
        if (nRest <= 0 || (s.bytesAvailable() == 0 && !s.waitForReadyRead(nRest))) return std::nullopt;
        const QByteArray neu = s.readAll();
        puffer.append(neu.constData(), static_cast<std::size_t>(neu.size()));
    }
}

bool Schreibe(QLocalSocket& s, const Nachricht& n, const QElapsedTimer& uhr, int nTimeoutMs)
{
    const std::string r = brn::dde::Rahmen(n);
    if (s.write(r.data(), static_cast<qint64>(r.size())) != static_cast<qint64>(r.size())) return false;
    // write only queues the bytes; the loop waits until the queue is empty or the time is up.
    while (s.bytesToWrite() > 0) {
        const int nRest = nTimeoutMs - static_cast<int>(uhr.elapsed());
        if (nRest <= 0 || !s.waitForBytesWritten(nRest)) return false;
    }
    return true;
}

}  // namespace

std::optional<Nachricht> DdeClientTransaktion(const std::string& strService, const std::string& strTopic,
                                              const Nachricht& n, int nTimeoutMs)
{
    QElapsedTimer uhr;
    uhr.start();
    fs::path ordner;
    try {
        ordner = brn::dde::SocketOrdner();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The dot ends the service name: for "zid_serv" the file "ZID_SERV.4711" fits,
    // "ZID_SERV2.4711" does not.
    const std::string praefix = Gross(strService) + ".";
    // Built by appending: GCC 12 sees a write past the buffer in "." + std::string&& (inserting at
    // the front) that cannot happen, and warns in the optimised build.
    std::string eigen(".");
    // The dot belongs to the comparison: process 711 would otherwise take "ZID_SERV.4711" for its
    // own socket and skip it.
    eigen += std::to_string(::getpid());
    std::vector<fs::path> kandidaten;
    std::error_code ec;
    // With the error code given, a folder that cannot be read yields no entries instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(ordner, ec)) {
        const std::string name = e.path().filename().string();
        if (Gross(name).rfind(praefix, 0) != 0 || name.size() <= praefix.size()) continue;
        // Never this program itself.
        if (name.size() >= eigen.size() && name.compare(name.size() - eigen.size(), eigen.size(), eigen) == 0) continue;
        if (e.is_socket(ec)) kandidaten.push_back(e.path());
    }
    // Folder order is unspecified; sorting makes the order of attempts repeatable. It compares
    // text, so ".1000" comes before ".999".
    std::sort(kandidaten.begin(), kandidaten.end());

    for (const fs::path& pfad : kandidaten) {
        // All candidates share the one time limit, so a slow partner leaves less for those after
        // it.
        const int nRest = nTimeoutMs - static_cast<int>(uhr.elapsed());
        if (nRest <= 0) break;
        QLocalSocket s;
        s.connectToServer(QString::fromStdString(pfad.string()));
        if (!s.waitForConnected(nRest)) {
            // Left behind by a program that ended without closing it.
            if (s.error() == QLocalSocket::ConnectionRefusedError) fs::remove(pfad, ec);
            continue;
        }
        if (!brn::dde::PeerErlaubt(s.socketDescriptor())) {
            s.abort();
            continue;
        }
        const Nachricht verbinde{brn::dde::CONNECT, brn::dde::CF_TEXT,
                                 brn::Utf8ToCp1252(strService) + '\0' + brn::Utf8ToCp1252(strTopic)};
        if (!Schreibe(s, verbinde, uhr, nTimeoutMs)) continue;
        const std::optional<Nachricht> zusage = LeseAntwort(s, uhr, nTimeoutMs);
        // A partner that refuses the topic or stays silent is passed over for the next candidate.
        if (!zusage || zusage->art != brn::dde::ACK) continue;
        std::optional<Nachricht> antwort;
        // Once a partner has accepted the conversation, its result is final, even a refusal or no
        // reply: asking another could carry out the same command twice.
        if (Schreibe(s, n, uhr, nTimeoutMs)) antwort = LeseAntwort(s, uhr, nTimeoutMs);
        s.disconnectFromServer();
        return antwort;
    }
    return std::nullopt;
}
