/*
 * Answers local conversations with the tag text of a document and sends the program's own
 * transactions to other programs. An outgoing call first checks its topic against the own server,
 * then passes one message to DdeClientTransaktion and reduces the reply to 1 or 0. One shared
 * CBrantelDDE object handles poke, request and execute alike, and the server must be started
 * before the topic is added to it.
 */
#include "app/exchange/CBrantelDDE.h"

#include "app/CBrantelApp.h"
#include "document/CBrantelDoc.h"
#include "platform/Codepage.h"
#include "platform/ProgramState.h"

using brn::dde::Nachricht;

namespace {

constexpr const char* kTopic = "BERECHNUNGEN";
constexpr const char* kLeer = "<ABGASANLAGE FORMAT=0></ABGASANLAGE>";

// The service of a client transaction, and whether the topic is one of our own server's.
std::optional<std::string> Vorbereite(const std::string& strTopic, const char* pszService)
{
    CDDESrv* pSrv = CDDESrv::Get();
    try {
        if (!pSrv || !pSrv->FindTopic(strTopic)) throw CDDEerrTopic();
    } catch (const CDDEerrTopic&) {
        return std::nullopt;
    }
    return pszService ? std::string(pszService) : pSrv->GetService().GetHandle();
}

}  // namespace

int CBrantelDDE::Execute(const std::string& strTopic, const std::string& strBefehl, const char* pszService)
{
    const auto service = Vorbereite(strTopic, pszService);
    if (!service) return 0;
    // The closing zero keeps even an empty command from counting as missing data;
    // CDDETopic::OnExecute cuts the text there.
    const auto a = DdeClientTransaktion(*service, strTopic,
                                        Nachricht{brn::dde::EXECUTE, brn::dde::CF_TEXT, brn::Utf8ToCp1252(strBefehl) + '\0'});
    return a && a->art == brn::dde::ACK ? 1 : 0;
}

int CBrantelDDE::Poke(const std::string& strTopic, const char* pszService)
{
    const auto service = Vorbereite(strTopic, pszService);
    if (!service) return 0;
    std::string text;
    OnRequestData(text, 0);
    const auto a = DdeClientTransaktion(*service, strTopic, Nachricht{brn::dde::POKE, brn::dde::CF_TEXT, brn::Utf8ToCp1252(text)});
    return a && a->art == brn::dde::ACK ? 1 : 0;
}

int CBrantelDDE::Request(const std::string& strTopic, const char* pszService)
{
    const auto service = Vorbereite(strTopic, pszService);
    if (!service) return 0;
    const auto a = DdeClientTransaktion(*service, strTopic, Nachricht{brn::dde::REQUEST, brn::dde::CF_TEXT, strTopic});
    if (!a || a->art != brn::dde::DATA || a->format != brn::dde::CF_TEXT) return 0;
    try {
        // The reply takes the same way as a received poke; an empty one throws CDDEerrData there
        // and so gives 0.
        if (CDDETopic* t = CDDESrv::Get()->FindTopic(strTopic)) t->OnPoke(a->daten);
    } catch (const CDDEerr&) {
        return 0;
    }
    return 1;
}

void CBrantelDDE::OnRequestData(std::string& text, int nFlag)
{
    if (nFlag != 0) return;  // received data is not used
    CBrantelDoc* pDoc = nullptr;
    // A set m_fnDokument decides alone: when it returns null, the application's document is not
    // tried and kLeer is the answer.
    if (m_fnDokument)
        pDoc = m_fnDokument();
    else if (CBrantelApp* app = CBrantelApp::Get())
        pDoc = app->m_pAktDoc;
    text.clear();
    if (!pDoc || !pDoc->WriteAbgasanlage(text)) text = kLeer;
}

void CBrantelDDE::OnExecuteCommand(const std::string& text)
{
    if (text == "Beep!") brn::Messages().Beep();
}

CBrantelDDE& BrantelDDE()
{
    static CBrantelDDE dde;
    return dde;
}

void StarteKonversationsServer()
{
    fnDdeStartServer();
    fnDdeAddTopic(kTopic, &BrantelDDE(), &BrantelDDE(), &BrantelDDE());
}

void StoppeKonversationsServer() { fnDdeStopServer(); }
