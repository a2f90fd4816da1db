// The hand-over to the draught program: the code of a heat generator, the files "brantel.hap" and
// "zid_transfer.ini", and the answer on the multiple-occupancy page. "haprof5.exe" is a script.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

#include "dialogs/elements/CDlgWaermeM.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "app/exchange/CDlgZugprogramm.h"
#include "app/exchange/FakeProgramm.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/TempFolder.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;
using brn::test::SchreibeSkript;

namespace {

// Day 45 of 2026 (day 44 counted from 0) at 14:05.
std::tm Zeit(int nTag, int nStunde, int nMinute)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_yday = nTag;
    t.tm_hour = nStunde;
    t.tm_min = nMinute;
    return t;
}

class Zugprogramm : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::CProgramState& ps = brn::ProgramState();
        ps.m_installFolder = m_tmp.Path() / "prog";
        ps.m_writableFolder = m_tmp.Path() / "schreib";
        ps.m_messages = &m_meldungen;
        fs::create_directories(ps.m_installFolder);
        fs::create_directories(ps.m_writableFolder);
        m_jetzt = CDlgZugprogramm::s_fnJetzt;
        CDlgZugprogramm::s_fnJetzt = [this] { return m_zeit; };
    }
    void TearDown() override
    {
        CDlgZugprogramm::s_fnJetzt = m_jetzt;
        brn::ProgramState().m_messages = &brn::HeadlessMessages();
        brn::ProgramState().m_installFolder.clear();
        brn::ProgramState().m_writableFolder.clear();
    }
    fs::path Schreib() const { return m_tmp.Path() / "schreib"; }
    // The draught program: notes its arguments and whether "brantel.hap" was there, answers with
    // the key and the lines given, and leaves its own hand-over text.
    void Programm(const std::string& schluessel, const std::string& zeilen, const std::string& hap = "neuer Text")
    {
        SchreibeSkript(m_tmp.Path() / "prog" / "haprof5.exe",
                       "printf '%s\\n' \"$@\" > args.txt\n"
                       "if [ -e brantel.hap ]; then cat brantel.hap > hap_vorher.txt; fi\n"
                       "printf '[WRZ]\\nKey=%s\\n" + zeilen + "' \"" + schluessel + "\" > zid_transfer.ini\n"
                       "printf '" + hap + "' > brantel.hap\n");
    }

    brn::test::TempFolder m_tmp;
    brn::test::CBeispielUmgebung m_umgebung;
    brn::CHeadlessMessages m_meldungen;
    std::optional<std::tm> m_zeit = Zeit(44, 14, 5);
    decltype(CDlgZugprogramm::s_fnJetzt) m_jetzt;
};

}  // namespace

// Occupancy 1, position 2, mode 1, then the stamp 6, 044, 14, 05; a later hand-over keeps it and
// only the mode digit follows the mode; without a clock hour and minute are -1.
TEST_F(Zugprogramm, CodeOfAHeatGenerator)
{
    CDlgZugprogramm z;
    z.m_nBelegung = 1;
    z.m_nPosition = 2;
    z.BildeCode(1);
    EXPECT_EQ(z.m_strCode, "12160441405");
    m_zeit = Zeit(300, 9, 59);
    z.BildeCode(1);
    EXPECT_EQ(z.m_strCode, "12160441405");
    z.BildeCode(3);
    EXPECT_EQ(z.m_strCode, "12360441405");
    EXPECT_EQ(z.m_nModus, 3);

    CDlgZugprogramm ohneUhr;
    m_zeit.reset();
    ohneUhr.m_nBelegung = 2;
    ohneUhr.m_nPosition = 1;
    ohneUhr.BildeCode(1);
    EXPECT_EQ(ohneUhr.m_strCode, "2110000-1-1");
}

// A page on a heat generator (1, 2) of a multiple-occupancy document.
class ZugprogrammSeite : public Zugprogramm {
protected:
    void SetUp() override
    {
        Zugprogramm::SetUp();
        m_doc.Mehrfachbelegung = 1;
        m_w = std::make_unique<CWaerme>(&m_doc.Aufbau);
        m_w->SetDokument(&m_doc);
        m_w->m_nBelegung = 1;
        m_w->m_nPosition = 2;
        m_w->Qn.m_dW = 20.0;
        m_w->Tw.m_dW = 120.0;
        m_w->Hersteller.m_cs = "Alt";
        m_seite = std::make_unique<CDlgWaermeM>(*m_w, &m_doc);
        m_seite->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_seite.reset();
        Zugprogramm::TearDown();
    }
    CBrantelDoc m_doc;
    std::unique_ptr<CWaerme> m_w;
    std::unique_ptr<CDlgWaermeM> m_seite;
};

// The answer with the heat generator's key comes onto the page: a rectangular outlet of 0.2 by
// 0.3 m, a negative draught taken as 0 without overpressure; the code and the program's text are
// kept; "brantel.hap" is read and removed, and none was written while the text was empty.
TEST_F(ZugprogrammSeite, AnswerWithTheKeyIsTakenOver)
{
    QWidget* knopf = m_seite->GetDlgItem(CDlgWaermeM::IDC_ZUGPROGRAMM);
    ASSERT_NE(knopf, nullptr);
    EXPECT_FALSE(knopf->isVisible());
    Programm("$2", "Hersteller=Partner\\nTyp=K 12\\nBrennstoff=1\\nQn=12.5\\nTw=150\\nPw=-5\\nDhw=0.13\\nQForm=2\\nLW1=0.2\\nLW2=0.3\\n");
    m_seite->OnZugprogramm();
    EXPECT_EQ(brn::ReadWholeFile(Schreib() / "args.txt").value_or(""), "Brantel\n12160441405\n");
    EXPECT_FALSE(fs::exists(Schreib() / "hap_vorher.txt")) << "no stored text, no brantel.hap";
    EXPECT_TRUE(fs::exists(Schreib() / "zid_allgemein.ini"));
    EXPECT_FALSE(fs::exists(Schreib() / "brantel.hap"));
    CWaerme& w = *m_w;
    EXPECT_EQ(w.UebergabeText1, "12160441405");
    EXPECT_EQ(w.UebergabeText2, "neuer Text");
    EXPECT_EQ(w.UebergabeZahl, 1);
    EXPECT_EQ(w.Hersteller.m_cs, "Partner");
    EXPECT_EQ(w.Typ.m_cs, "K 12");
    EXPECT_DOUBLE_EQ(w.Qn.m_dW, 12.5);
    EXPECT_DOUBLE_EQ(w.Tw.m_dW, 150.0);
    EXPECT_EQ(w.QForm.m_sW, 2);
    EXPECT_DOUBLE_EQ(w.L1.m_dW, 0.2);
    EXPECT_DOUBLE_EQ(w.L2.m_dW, 0.3);
    EXPECT_DOUBLE_EQ(w.Pw.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(w.Pwu.m_dW, 0.0);
    EXPECT_EQ(w.PwuFlag, 0);
    EXPECT_EQ(w.m_nStatus, 2);
    EXPECT_EQ(w.InDatenbank, 0);
    EXPECT_FALSE(m_seite->GetDlgItem(1645)->isVisible());
    // Maker and type are free texts now.
    auto* hersteller = dynamic_cast<CMyComboBox*>(m_seite->Liste(107));
    ASSERT_NE(hersteller, nullptr);
    EXPECT_TRUE(hersteller->isHidden());
    ASSERT_NE(hersteller->Twin(), nullptr);
    EXPECT_EQ(hersteller->Twin()->text().toStdString(), "Partner");

    // The second hand-over keeps the code and hands the stored text over; an answer without
    // "QForm" gives a round outlet of "Dhw".
    m_zeit = Zeit(100, 8, 0);
    Programm("$2", "Hersteller=Zweiter\\nDhw=0.18\\n", "dritter");
    m_seite->OnZugprogramm();
    EXPECT_EQ(w.QForm.m_sW, 0) << "without QForm the outlet is round";
    EXPECT_DOUBLE_EQ(w.Dhw.m_dW, 0.18);
    EXPECT_EQ(brn::ReadWholeFile(Schreib() / "args.txt").value_or(""), "Brantel\n12160441405\n");
    EXPECT_EQ(brn::ReadWholeFile(Schreib() / "hap_vorher.txt").value_or(""), "neuer Text");
    EXPECT_EQ(w.UebergabeText2, "dritter");
    EXPECT_EQ(w.Hersteller.m_cs, "Zweiter");
    EXPECT_TRUE(m_meldungen.m_entries.empty());
}

// The page closed while the program runs (its window went): the wait ends without touching it.
TEST_F(ZugprogrammSeite, APageClosedDuringTheWaitIsLeftAlone)
{
    // The program runs until the page is gone.
    SchreibeSkript(m_tmp.Path() / "prog" / "haprof5.exe",
                   "while [ ! -e weiter ]; do sleep 0.05; done\nprintf '[WRZ]\\nKey=%s\\nQn=5\\n' \"$2\" > zid_transfer.ini\n");
    QTimer::singleShot(0, [this] {
        m_seite.reset();
        brn::WriteFileAtomic(Schreib() / "weiter", "");
    });
    CDlgWaermeM* seite = m_seite.get();
    seite->OnZugprogramm();
    EXPECT_FALSE(m_seite);
    EXPECT_DOUBLE_EQ(m_w->Qn.m_dW, 20.0);
}

// Another heat generator's answer changes no value; only code, mode and text are stored.
TEST_F(ZugprogrammSeite, ForeignKeyChangesNothing)
{
    Programm("22160441405", "Hersteller=Fremd\\nQn=99\\nQForm=2\\nLW1=0.2\\nLW2=0.3\\n");
    m_seite->ExchangeWerte(true);  // what the page holds before
    const std::string hersteller = m_w->Hersteller.m_cs;
    m_seite->OnZugprogramm();
    EXPECT_EQ(m_w->Hersteller.m_cs, hersteller);
    EXPECT_DOUBLE_EQ(m_w->Qn.m_dW, 20.0);
    EXPECT_EQ(m_w->QForm.m_sW, 0);
    EXPECT_EQ(m_w->UebergabeText1, "12160441405");
    EXPECT_EQ(m_w->UebergabeText2, "neuer Text");
}

// A missing program: its command line and the code in eight hexadecimal digits; nothing stored.
TEST_F(ZugprogrammSeite, MissingProgramIsShownAndNothingStored)
{
    m_w->UebergabeText2 = "alt";
    m_seite->OnZugprogramm();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const std::string& text = m_meldungen.m_entries[0].text;
    EXPECT_EQ(text.rfind("Fehler beim ausführen von ;\n", 0), 0u) << text;
    EXPECT_NE(text.find("haprof5.exe Brantel 12160441405\n(Code : 00000002)"), std::string::npos) << text;
    EXPECT_EQ(m_w->UebergabeText1, "");
    EXPECT_EQ(m_w->UebergabeText2, "alt");
    EXPECT_EQ(brn::ReadWholeFile(Schreib() / "brantel.hap").value_or(""), "alt");
}

// An oversized "brantel.hap" is not taken over: the previous text stays, the file goes.
TEST_F(Zugprogramm, OversizedHandOverTextIsNotRead)
{
    SchreibeSkript(m_tmp.Path() / "prog" / "haprof5.exe", "head -c 1100000 /dev/zero | tr '\\0' x > brantel.hap\n");
    CDlgZugprogramm z;
    z.m_strText = "vorher";
    z.OnWkoFachregeln();
    EXPECT_EQ(z.m_nAntwort, 1);
    EXPECT_EQ(z.m_strText, "vorher");
    EXPECT_FALSE(fs::exists(Schreib() / "brantel.hap"));
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
}

// While the program runs, timers run, and a key that the window system delivers meanwhile is held
// until the program has ended, then reaches its field. The program ends only when a timer of this
// process has told it to (the file "weiter"), so a wait that served no timers would be seen.
TEST_F(Zugprogramm, WaitServesTimersAndKeepsInput)
{
    const fs::path weiter = m_tmp.Path() / "weiter", gesehen = m_tmp.Path() / "gesehen";
    SchreibeSkript(m_tmp.Path() / "prog" / "haprof5.exe",
                   "i=0\nwhile [ ! -e '" + weiter.string() + "' ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
                   "[ -e '" + weiter.string() + "' ] && touch '" + gesehen.string() + "'\n");
    QLineEdit feld;
    feld.show();
    feld.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&feld));
    feld.setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &feld);
    bool bTimer = false;
    QString textWaehrend = "?";
    QTimer::singleShot(0, &feld, [&] {
        bTimer = true;
        // A key as the window system delivers it: queued for the event loop.
        for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                feld.windowHandle(), typ, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // Two rounds of the loop later the key would have been delivered, were it not held.
        QTimer::singleShot(0, &feld, [&] {
            QTimer::singleShot(0, &feld, [&] {
                textWaehrend = feld.text();
                std::ofstream(weiter) << "1";
            });
        });
    });
    CDlgZugprogramm z;
    z.StarteZugprogramm();
    EXPECT_EQ(z.m_nAntwort, 1);
    EXPECT_TRUE(bTimer);
    EXPECT_TRUE(fs::exists(gesehen)) << "the program ended on the timer's word";
    EXPECT_EQ(textWaehrend, "") << "the key waits while the program runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(feld.text(), "a") << "a key of the waiting time is not dropped";
}
