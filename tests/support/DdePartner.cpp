// A second program for the tests of the local conversations: it serves the topic "BERECHNUNGEN" as
// another instance would (printing what it receives), or sends one client transaction and prints
// the answer.
//   brn_dde_partner <user folder> serve [command to refuse]...
//   brn_dde_partner <user folder> client <kind> <service> <topic> <format> <data>
// Output lines: "READY", "EXECUTE <text>", "REFUSED <text>", "POKE <text>"; a client prints
// "ANSWER <kind> <format> <data>" (zero bytes as "\0") or "NONE".
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <unistd.h>

#include "app/exchange/CBrantelDDE.h"
#include "app/exchange/CDDESrv.h"
#include "platform/ProgramState.h"

namespace {

void Zeile(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

std::string Sichtbar(const std::string& bytes)
{
    std::string s;
    for (char c : bytes) s += c == '\0' ? std::string("\\0") : std::string(1, c);
    return s;
}

std::string MitNullen(const std::string& text)
{
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '0') {
            s += '\0';
            ++i;
        } else {
            s += text[i];
        }
    }
    return s;
}

class CRekorder : public CDDEData {
public:
    std::set<std::string> m_abgelehnt;
    void OnRequestData(std::string& text, int nFlag) override
    {
        if (nFlag == 1)
            Zeile("POKE " + text);
        else
            BrantelDDE().OnRequestData(text, 0);
    }
    void OnExecuteCommand(const std::string& text) override
    {
        if (m_abgelehnt.count(text)) {
            Zeile("REFUSED " + text);
            throw CDDEerrNoCommand();
        }
        Zeile("EXECUTE " + text);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    QCoreApplication app(argc, argv);
    brn::ProgramState().m_userFolder = argv[1];
    const std::string modus = argv[2];
    if (modus == "serve") {
        CRekorder rekorder;
        for (int i = 3; i < argc; ++i) rekorder.m_abgelehnt.insert(argv[i]);
        fnDdeStartServer();
        fnDdeAddTopic("BERECHNUNGEN", &rekorder, &rekorder, &rekorder);
        // Ends when the test closes its input.
        QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&eingabe, &QSocketNotifier::activated, &app, [&] {
            char c;
            if (::read(STDIN_FILENO, &c, 1) <= 0) app.quit();
        });
        Zeile(CDDESrv::Get() && CDDESrv::Get()->Laeuft() ? "READY" : "NO SERVER");
        const int n = app.exec();
        fnDdeStopServer();
        return n;
    }
    if (modus == "client" && argc >= 8) {
        const brn::dde::Nachricht n{argv[3][0], static_cast<std::uint32_t>(std::atoi(argv[6])), MitNullen(argv[7])};
        const auto a = DdeClientTransaktion(argv[4], argv[5], n);
        Zeile(a ? "ANSWER " + std::string(1, a->art) + " " + std::to_string(a->format) + " " + Sichtbar(a->daten) : "NONE");
        return 0;
    }
    return 2;
}
