#pragma once
// The program's answers in its local conversations: a request gets the tag text of the active
// flue-gas system, the command "Beep!" beeps; and the client transactions the program sends.
#include <functional>
#include <string>

#include "app/exchange/CDDESrv.h"

class CBrantelDoc;

class CBrantelDDE : public CDDEData {
public:
    // Client transactions on a topic of this program's server with the service given, or
    // "ZID_SERV" when none is; 0 when the topic is unknown, no partner answered or it refused.
    int Poke(const std::string& strTopic, const char* pszService = nullptr);
    int Request(const std::string& strTopic, const char* pszService = nullptr);
    int Execute(const std::string& strTopic, const std::string& strBefehl, const char* pszService = nullptr);

    void OnRequestData(std::string& text, int nFlag) override;
    void OnExecuteCommand(const std::string& text) override;

    // The active document; empty: the application's.
    std::function<CBrantelDoc*()> m_fnDokument;
};

// The application's handler object.
CBrantelDDE& BrantelDDE();

// Start and end of the program: the server with its topic "BERECHNUNGEN".
void StarteKonversationsServer();
void StoppeKonversationsServer();
