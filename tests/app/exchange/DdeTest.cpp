// The local conversations between two processes: this test program serves "ZID_SERV" with the
// topic "BERECHNUNGEN" as the running program does, and a second program (brn_dde_partner) asks
// it, or serves while this one asks.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <QtCore/QDeadlineTimer>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QTest>

#include "document/CBrantelDoc.h"
#include "app/exchange/CBrantelDDE.h"
#include "app/exchange/CDDESrv.h"
#include "app/exchange/PartnerProzess.h"
#include "platform/Codepage.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLeer = "<ABGASANLAGE FORMAT=0></ABGASANLAGE>";

class Dde : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_userFolder = m_tmp.Path() / "user";
        brn::ProgramState().m_messages = &m_meldungen;
        StarteKonversationsServer();
        BrantelDDE().m_fnDokument = [this] { return m_pDoc; };
        ASSERT_TRUE(CDDESrv::Get() && CDDESrv::Get()->Laeuft());
    }
    void TearDown() override
    {
        StoppeKonversationsServer();
        BrantelDDE().m_fnDokument = {};
        brn::ProgramState().m_messages = &brn::HeadlessMessages();
    }
    fs::path User() const { return m_tmp.Path() / "user"; }
    std::string Frage(const QStringList& args) { return brn::test::PartnerFrage(User(), args); }

    brn::test::TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;
    CBrantelDoc* m_pDoc = nullptr;
};

struct FrageFall {
    const char* was;
    QStringList args;  // kind, service, topic, format, data
    std::string antwort;
};

}  // namespace

// The server's answers to another program: requests in CF_TEXT only, connects only to its own
// service and topic (names without regard to case), every command and poke acknowledged, an empty
// poke or command not processed.
TEST_F(Dde, AnswersOfTheServerToAnotherProgram)
{
    const std::string leer = std::string("ANSWER D 1 ") + kLeer + "\\0";
    const FrageFall faelle[] = {
        {"request without a document", {"R", "ZID_SERV", "BERECHNUNGEN", "1", "BERECHNUNGEN"}, leer},
        {"names compare without case", {"R", "zid_serv", "berechnungen", "1", "BERECHNUNGEN"}, leer},
        {"request in another format", {"R", "ZID_SERV", "BERECHNUNGEN", "2", "BERECHNUNGEN"}, "ANSWER N 1 "},
        {"other topic", {"R", "ZID_SERV", "ANDERES", "1", "x"}, "NONE"},
        {"other service", {"R", "ANDERER", "BERECHNUNGEN", "1", "x"}, "NONE"},
        {"wildcard topic", {"R", "ZID_SERV", "", "1", "x"}, "NONE"},
        {"poke of text", {"P", "ZID_SERV", "BERECHNUNGEN", "1", "abc"}, "ANSWER A 1 "},
        {"empty poke", {"P", "ZID_SERV", "BERECHNUNGEN", "1", ""}, "ANSWER N 1 "},
        {"poke in another format", {"P", "ZID_SERV", "BERECHNUNGEN", "7", "abc"}, "ANSWER N 1 "},
        {"empty command", {"E", "ZID_SERV", "BERECHNUNGEN", "1", ""}, "ANSWER N 1 "},
    };
    for (const FrageFall& f : faelle) EXPECT_EQ(Frage(f.args), f.antwort) << f.was;
    EXPECT_EQ(m_meldungen.m_beeps, 0);
    // The partner has ended; its close reaches the server through the event loop.
    QDeadlineTimer frist(15000);
    while (!CDDESrv::Get()->m_conns.empty() && !frist.hasExpired()) QTest::qWait(5);
    EXPECT_TRUE(CDDESrv::Get()->m_conns.empty()) << "every conversation ends with its connection";
}

// "Beep!" beeps; the word in lower case or without its mark does not; all are acknowledged.
TEST_F(Dde, OnlyTheExactBeepCommandBeeps)
{
    const struct {
        const char* befehl;
        int nBeeps;
    } faelle[] = {{"Beep!\\0", 1}, {"beep!\\0", 1}, {"Beep\\0", 1}, {"Beep!", 2}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Frage({"E", "ZID_SERV", "BERECHNUNGEN", "1", f.befehl}), "ANSWER A 1 ") << f.befehl;
        EXPECT_EQ(m_meldungen.m_beeps, f.nBeeps) << f.befehl;
    }
}

// With a document the request gets its tag text in Windows-1252 with the terminating zero.
TEST_F(Dde, RequestGetsTheTagTextOfTheActiveDocument)
{
    brn::test::CBeispielUmgebung umgebung;
    auto doc = umgebung.Oeffne("Gas-Brennwert-Ueberdruck.bn1");
    m_pDoc = doc.get();
    std::string tags;
    ASSERT_TRUE(doc->WriteAbgasanlage(tags));
    ASSERT_NE(tags.find("<ABGASANLAGE"), std::string::npos);
    std::string erwartet = brn::Utf8ToCp1252(tags);
    EXPECT_EQ(Frage({"R", "ZID_SERV", "BERECHNUNGEN", "1", "BERECHNUNGEN"}), "ANSWER D 1 " + erwartet + "\\0");
    m_pDoc = nullptr;
}

// The client reaches the other instance, never itself: without a partner the command goes nowhere
// (and this program does not beep), with one the partner receives it; a refused command gives 0.
TEST_F(Dde, ClientReachesOnlyTheOtherInstance)
{
    EXPECT_EQ(BrantelDDE().Execute("BERECHNUNGEN", "Beep!"), 0);
    EXPECT_EQ(m_meldungen.m_beeps, 0);
    EXPECT_EQ(BrantelDDE().Execute("UNBEKANNT", "Beep!"), 0) << "a topic this program does not serve";
    {
        brn::test::CPartnerServer partner(User(), {"HOLEDATEN"});
        EXPECT_EQ(BrantelDDE().Execute("BERECHNUNGEN", "Beep!"), 1);
        EXPECT_EQ(BrantelDDE().Execute("BERECHNUNGEN", "HOLEDATEN"), 0);
        EXPECT_EQ(BrantelDDE().Poke("BERECHNUNGEN"), 1);
        EXPECT_EQ(BrantelDDE().Request("BERECHNUNGEN"), 1);
        const std::string aus = partner.Ausgabe("POKE");
        EXPECT_NE(aus.find("EXECUTE Beep!\n"), std::string::npos) << aus;
        EXPECT_NE(aus.find("REFUSED HOLEDATEN\n"), std::string::npos) << aus;
        EXPECT_NE(aus.find(std::string("POKE ") + kLeer), std::string::npos) << aus;
    }
    EXPECT_EQ(m_meldungen.m_beeps, 0);
}

// A socket left behind by a program that ended is removed by the next client; the folder is the
// user's alone.
TEST_F(Dde, StaleSocketIsRemovedAndTheFolderIsPrivate)
{
    const fs::path ordner = brn::dde::SocketOrdner();
    struct stat st{};
    ASSERT_EQ(::stat(ordner.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const fs::path alt = ordner / "ZID_SERV.999999";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adr{};
    adr.sun_family = AF_UNIX;
    std::snprintf(adr.sun_path, sizeof(adr.sun_path), "%s", alt.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adr), sizeof(adr)), 0);
    ::close(fd);  // bound, never listening: what a crashed program leaves
    ASSERT_TRUE(fs::is_socket(alt));
    EXPECT_EQ(BrantelDDE().Execute("BERECHNUNGEN", "Beep!"), 0);
    EXPECT_FALSE(fs::exists(alt));
    EXPECT_TRUE(fs::exists(brn::dde::EigenerSocket("ZID_SERV")));
}

// A frame larger than the cap is not read: the partner drops the connection at once.
TEST_F(Dde, OversizedMessageDropsTheConnection)
{
    brn::test::CPartnerServer partner(User());
    fs::path fremd;
    for (const auto& e : fs::directory_iterator(brn::dde::SocketOrdner()))
        if (e.path() != brn::dde::EigenerSocket("ZID_SERV")) fremd = e.path();
    ASSERT_FALSE(fremd.empty());

    auto verbinde = [&](QLocalSocket& s) {
        s.connectToServer(QString::fromStdString(fremd.string()));
        ASSERT_TRUE(s.waitForConnected(4000));
        const std::string c = brn::dde::Rahmen({brn::dde::CONNECT, brn::dde::CF_TEXT, std::string("ZID_SERV\0BERECHNUNGEN", 21)});
        s.write(c.data(), static_cast<qint64>(c.size()));
        ASSERT_TRUE(s.waitForReadyRead(4000));
        EXPECT_EQ(s.readAll().right(5).left(1), "A");
    };
    QLocalSocket gross;
    verbinde(gross);
    const std::uint32_t n = brn::dde::kMaxNachricht + 1;
    const char kopf[4] = {char(n >> 24), char((n >> 16) & 0xFF), char((n >> 8) & 0xFF), char(n & 0xFF)};
    gross.write(kopf, 4);
    gross.write(std::string(64, 'x').c_str(), 64);
    gross.flush();
    EXPECT_TRUE(gross.state() == QLocalSocket::UnconnectedState || gross.waitForDisconnected(4000));

    // A frame at the cap is still heard.
    QLocalSocket passt;
    verbinde(passt);
    const std::string r =
        brn::dde::Rahmen({brn::dde::REQUEST, brn::dde::CF_TEXT, std::string(brn::dde::kMaxNachricht - 5, 'x')});
    passt.write(r.data(), static_cast<qint64>(r.size()));
    QByteArray antwort;
    while (antwort.size() < 5 && passt.waitForReadyRead(10000)) antwort += passt.readAll();
    ASSERT_GE(antwort.size(), 5);
    EXPECT_EQ(antwort.at(4), 'D');
}
