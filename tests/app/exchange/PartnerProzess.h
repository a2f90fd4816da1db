#pragma once
// The second program of the conversation tests (brn_dde_partner, built beside the test program):
// a partner that serves the topic as another instance would, or one client transaction of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>

namespace brn::test {

inline QString PartnerProgramm() { return QCoreApplication::applicationDirPath() + "/brn_dde_partner"; }

// A serving partner for the life of the object; its output lines are what it received.
class CPartnerServer {
public:
    CPartnerServer(const std::filesystem::path& userOrdner, const QStringList& abgelehnt = {})
    {
        m_p.start(PartnerProgramm(), QStringList{QString::fromStdString(userOrdner.string()), "serve"} + abgelehnt);
        QDeadlineTimer frist(10000);
        while (!m_ausgabe.contains("READY\n") && !frist.hasExpired()) {
            m_p.waitForReadyRead(100);
            m_ausgabe += QString::fromLocal8Bit(m_p.readAllStandardOutput());
        }
        EXPECT_TRUE(m_ausgabe.contains("READY\n")) << m_ausgabe.toStdString();
    }
    ~CPartnerServer()
    {
        m_p.closeWriteChannel();
        if (!m_p.waitForFinished(5000)) m_p.kill();
        m_p.waitForFinished(1000);
    }
    // Everything printed so far, waiting up to nMs for the text to appear.
    std::string Ausgabe(const QString& warteAuf = {}, int nMs = 5000)
    {
        QDeadlineTimer frist(nMs);
        for (;;) {
            m_ausgabe += QString::fromLocal8Bit(m_p.readAllStandardOutput());
            if (warteAuf.isEmpty() || m_ausgabe.contains(warteAuf) || frist.hasExpired()) break;
            m_p.waitForReadyRead(50);
        }
        return m_ausgabe.toStdString();
    }

private:
    QProcess m_p;
    QString m_ausgabe;
};

// One client transaction of the partner against this program's server, which is served meanwhile.
// Answers the partner's output without its line end.
inline std::string PartnerFrage(const std::filesystem::path& userOrdner, const QStringList& args)
{
    QProcess p;
    p.start(PartnerProgramm(), QStringList{QString::fromStdString(userOrdner.string()), "client"} + args);
    QDeadlineTimer frist(15000);
    while (!p.waitForFinished(10) && !frist.hasExpired()) QCoreApplication::processEvents();
    QByteArray out = p.readAllStandardOutput();
    if (out.endsWith('\n')) out.chop(1);
    return out.toStdString();
}

}  // namespace brn::test
