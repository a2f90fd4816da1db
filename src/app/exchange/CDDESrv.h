#pragma once
// Local conversations with other programs of the same user: a server that registers the service
// "ZID_SERV" with its topics on a local socket of its own, and client transactions (request, poke,
// execute) that reach the other programs serving a service, never this one. Texts inside the
// program are UTF-8; on the wire they are Windows-1252 (see DdeRahmen.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/exchange/DdeRahmen.h"

class QLocalServer;
class QLocalSocket;

// Handler errors: thrown without data, caught by fnDdeCallback or the client transaction.
class CDDEerr {};
class CDDEerrConn : public CDDEerr {};
class CDDEerrTopic : public CDDEerr {};
class CDDEerrType : public CDDEerr {};
class CDDEerrData : public CDDEerr {};
class CDDEerrNoPoke : public CDDEerr {};
class CDDEerrNoRequest : public CDDEerr {};
class CDDEerrNoCommand : public CDDEerr {};

class CDDEObj {
public:
    virtual ~CDDEObj() = default;
    // The process's conversation instance: not 0 while the server runs.
    virtual int GetInstance() const;
};

// A service, topic or item name; names compare without regard to case.
class CDDEString : public CDDEObj {
public:
    CDDEString() = default;
    explicit CDDEString(std::string text) : m_text(std::move(text)) {}
    const std::string& GetHandle() const { return m_text; }
    bool operator==(const CDDEString& o) const;
    bool operator==(const std::string& text) const { return *this == CDDEString(text); }

private:
    std::string m_text;
};

// The program's side of a topic: the data a request gets, received pokes, executed commands.
class CDDEData : public CDDEObj {
public:
    // nFlag 0: fills the text to send; nFlag 1: the text is received poke data.
    virtual void OnRequestData(std::string& text, int nFlag) = 0;
    virtual void OnExecuteCommand(const std::string& text) = 0;
};

class CDDETopic : public CDDEString {
public:
    CDDETopic(const std::string& name, CDDEData* pPoke, CDDEData* pRequest, CDDEData* pExecute)
        : CDDEString(name), m_pPoke(pPoke), m_pRequest(pRequest), m_pExecute(pExecute)
    {
    }
    // The received bytes (Windows-1252, no terminator); empty data raises CDDEerrData.
    virtual void OnPoke(const std::string& bytes);
    // The answer in Windows-1252 with its terminating zero.
    virtual std::string OnRequest();
    virtual void OnExecute(const std::string& bytes);

private:
    CDDEData* m_pPoke;
    CDDEData* m_pRequest;
    CDDEData* m_pExecute;
};

class CDDEConn : public CDDEObj {
public:
    CDDEConn(int hConv, CDDEString topic) : m_hConv(hConv), m_topic(std::move(topic)) {}
    bool operator==(const CDDEConn& o) const { return m_hConv == o.m_hConv; }
    int m_hConv;
    CDDEString m_topic;
    bool m_bBestaetigt = false;
    bool m_bGleicheInstanz = false;
};

// The server, one per process, from fnDdeStartServer to fnDdeStopServer.
class CDDESrv : public CDDEObj {
public:
    CDDESrv();
    ~CDDESrv() override;
    CDDESrv(const CDDESrv&) = delete;
    CDDESrv& operator=(const CDDESrv&) = delete;

    static CDDESrv* Get();
    virtual const CDDEString& GetService() const;
    // The registered topic of that name; null when there is none.
    virtual CDDETopic* FindTopic(const std::string& name);
    bool Laeuft() const { return m_pServer != nullptr; }

    std::vector<std::unique_ptr<CDDETopic>> m_topics;
    std::vector<CDDEConn> m_conns;

private:
    void NeueVerbindung();
    void Lies(QLocalSocket* pSocket);
    QLocalServer* m_pServer = nullptr;
};

// Transaction types of the server's callback.
enum DdeTyp { XTYP_CONNECT, XTYP_CONNECT_CONFIRM, XTYP_DISCONNECT, XTYP_REQUEST, XTYP_POKE, XTYP_EXECUTE, XTYP_ANDERE };
inline constexpr int DDE_FACK = 0x8000;

struct DdeErgebnis {
    int n = 0;          // 1 accepted, DDE_FACK processed, 1 with data for a request, else 0
    std::string daten;  // a request's data
};

// The server's answer to one transaction of a conversation. s1 is the topic, s2 the service
// (connect) or the item (request).
DdeErgebnis fnDdeCallback(DdeTyp nTyp, std::uint32_t nFormat, int hConv, const std::string& s1, const std::string& s2,
                          const std::string& daten);

void fnDdeStartServer();
void fnDdeAddTopic(const std::string& name, CDDEData* pPoke, CDDEData* pRequest, CDDEData* pExecute);
void fnDdeStopServer();

// One client transaction with the first other program that serves the service and topic; the
// answer, or nothing when no partner accepted or the time ran out.
std::optional<brn::dde::Nachricht> DdeClientTransaktion(const std::string& strService, const std::string& strTopic,
                                                        const brn::dde::Nachricht& n,
                                                        int nTimeoutMs = brn::dde::kTimeoutMs);
