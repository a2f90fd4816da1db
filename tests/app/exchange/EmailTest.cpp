// Mails through the mail program: a stand-in "xdg-email" on the search path records the arguments it
// gets; the report mail of a calculated sample, the recipient check, a missing or failing mail
// program and the menu item that leaves without one.
#include <gtest/gtest.h>

#include <fstream>

#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "calculation/EinzelbelegungUmgebung.h"
#include "app/exchange/EmailSenden.h"
#include "app/exchange/MailProgramm.h"
#include "FakeMail.h"

namespace fs = std::filesystem;

namespace {

// Climbs two folders from BRN_FIXTURES to the folder that holds "data/forms" and "data/examples";
// moving the fixtures breaks both copies in SetUp.
fs::path Quelle() { return fs::path(BRN_FIXTURES) / ".." / ".."; }

// Every test of this fixture starts from a sample that has been opened and calculated in its own
// folder, with the message boxes answered from m_fragen.
class Email : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::ProgramState().m_decimal = ",";
        // The forms go beside the test's own files. Without overwrite_existing, copy_file would
        // throw on a form that is already there.
        for (const auto& e : fs::directory_iterator(Quelle() / "data" / "forms"))
            fs::copy_file(e.path(), m_ordner->Path() / e.path().filename(), fs::copy_options::overwrite_existing);
        // The document works on a copy, so saving can never touch the shared sample.
        const fs::path kopie = m_ordner->Path() / "Holzofen-Mauerwerk.bn1";
        fs::copy_file(Quelle() / "data" / "examples" / "Holzofen-Mauerwerk.bn1", kopie);
        ASSERT_TRUE(m_doc->OnOpenDocument(kopie));
        m_doc->SetView(&m_view);
        m_doc->OnBerechnung();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
        // Installed last, so that m_fragen.texte holds only what the mail itself asks or reports,
        // not messages from opening or calculating.
        brn::ProgramState().m_messages = &m_fragen;
    }
    void TearDown() override
    {
        // Sending leaves its attachments on disk, so each test has to clear them itself.
        brn::mail::LoescheAnlagen();
        // m_fragen is destroyed before the base class's members; the global pointer must not
        // outlive it.
        brn::ProgramState().m_messages = &m_meldungen;
        EinzelbelegungTest::TearDown();
    }
    // A test fills antworten before the call and reads the shown texts from texte afterwards.
    SkriptMeldungen m_fragen;
};

TEST_F(Email, BerichtUndAufJaDieProjektdateiMitEmpfaenger)
{
    brn::test::FakeMailProgramm programm;
    m_doc->Projekt.EEmail.m_cs = "kunde@example.org";
    m_fragen.antworten = {brn::IDYES};
    // Noted before sending, because writing the project copy under another name could change the
    // document's path or modified flag.
    const std::string pfad = m_doc->GetPathName();
    const bool bGeaendert = m_doc->IsModified();
    OnEmailSenden(*m_doc, "Anlage.bn1", nullptr);
    const auto a = programm.Argumente();
    // Six are "--utf8", two pairs of "--attach" and a file, and the address. ASSERT stops here, as
    // the indices below would otherwise run past the end.
    ASSERT_EQ(a.size(), 6u) << ::testing::PrintToString(a);
    EXPECT_EQ(a[0], "--utf8");
    EXPECT_EQ(a[1], "--attach");
    // The title's extension is replaced: "Anlage.bn1" gives "Anlage.PDF" for the report and
    // "Anlage.BN1" for the project.
    EXPECT_EQ(fs::path(a[2]).filename(), "Anlage.PDF");
    EXPECT_EQ(a[3], "--attach");
    EXPECT_EQ(fs::path(a[4]).filename(), "Anlage.BN1");
    EXPECT_EQ(a[5], "mailto:kunde@example.org");
    EXPECT_EQ(m_fragen.texte, (std::vector<std::string>{"Soll die Projektdatei ebenfalls versendet werden ?"}));

    // The mail program reads the files later: they are still there, a report and the project.
    std::ifstream pdf(a[2], std::ios::binary);
    // Prefilled with zeros, so a missing or shorter file fails the comparison.
    std::string kopf(4, '\0');
    pdf.read(kopf.data(), 4);
    EXPECT_EQ(kopf, "%PDF");
    CBrantelDoc kopie;
    ASSERT_TRUE(kopie.OnOpenDocument(a[4]));
    EXPECT_EQ(kopie.Projekt.Nummer.m_cs, m_doc->Projekt.Nummer.m_cs);
    // The mail changed nothing about the document's own file.
    EXPECT_EQ(m_doc->GetPathName(), pfad);
    EXPECT_EQ(m_doc->IsModified(), bGeaendert);

    // At the program's end they go.
    brn::mail::LoescheAnlagen();
    EXPECT_FALSE(fs::exists(a[2]));
    EXPECT_FALSE(fs::exists(a[4]));
}

// Only the last extension is cut off: "Haus.alt.bn1" becomes "Haus.alt" and then "Haus.alt.RTF".
TEST_F(Email, ZweiPunkteImTitelUndNeinOhneEmpfaenger)
{
    brn::test::FakeMailProgramm programm;
    brn::AppIni().WriteString("eMail", "Format", "RTF");
    m_fragen.antworten = {brn::IDNO};
    OnEmailSenden(*m_doc, "Haus.alt.bn1", nullptr);
    const auto a = programm.Argumente();
    // "--utf8", "--attach" and the report: after "Nein" the project is not attached, and no
    // "mailto:" follows.
    ASSERT_EQ(a.size(), 3u) << ::testing::PrintToString(a);
    EXPECT_EQ(fs::path(a[2]).filename(), "Haus.alt.RTF");
    // The project copy is written all the same.
    EXPECT_TRUE(fs::exists(fs::path(a[2]).parent_path() / "Haus.alt.BN1"));
}

TEST_F(Email, KeinMailprogrammMeldet61840UndExportiertNichts)
{
    brn::test::FakeMailProgramm programm(0, false);
    OnEmailSenden(*m_doc, "Anlage.bn1", nullptr);
    // The message is the only text, so the question about the project file was never reached.
    EXPECT_EQ(m_fragen.texte, (std::vector<std::string>{"Die Unterstützung für das Mailsystem kann nicht geladen werden."}));
    EXPECT_TRUE(programm.Argumente().empty());
}

TEST_F(Email, MailprogrammMitFehlerMeldet61842)
{
    brn::test::FakeMailProgramm programm(3);
    m_fragen.antworten = {brn::IDNO};
    OnEmailSenden(*m_doc, "Anlage.bn1", nullptr);
    ASSERT_EQ(m_fragen.texte.size(), 2u);
    EXPECT_EQ(m_fragen.texte[1], "Fehler bei \"Nachricht senden\".");
}

TEST(MailProgramm, NurEineEinfacheAdresseWirdEmpfaenger)
{
    struct Fall {
        const char* adresse;
        bool bGut;
    };
    // In a "mailto:" address "?" and "&" introduce further fields, a comma adds a recipient and
    // "%" starts an encoded character, so such entries are refused whole, not shortened.
    const Fall faelle[] = {
        {"kunde@example.org", true},
        {"  kunde@example.org ", true},  // blanks around it are no part of it
        {"", false},
        {"kunde@example.org?cc=dritter@example.org", false},
        {"a@example.org,b@example.org", false},
        {"a@example.org&body=x", false},
        {"a b@example.org", false},
        {"kunde@example.org\nBcc: x@y", false},
        {"--attach=/etc/passwd@x", false},
        {"kunde%40example.org", false},
        {"kein-at.example.org", false},
        {"a@b@example.org", false},
        {"@example.org", false},
        {"kunde@", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.adresse);
        brn::mail::Mail m;
        m.empfaenger = f.adresse;
        const QStringList a = brn::mail::Argumente(m);
        // A refused address does not stop the mail: "--utf8" remains alone, and only a good one
        // adds the "mailto:" argument.
        EXPECT_EQ(a.size(), f.bGut ? 2 : 1);
        if (f.bGut) {
            EXPECT_EQ(a.last().toStdString(), "mailto:kunde@example.org");
        }
    }
    brn::mail::Mail m;
    m.betreff = "Feuerstätte nicht in Datenbank";
    m.text = "Zeile 1\nZeile 2";
    // No recipient means no "mailto:"; the line break stays inside the single body argument.
    EXPECT_EQ(brn::mail::Argumente(m),
              (QStringList{"--utf8", "--subject", QString::fromUtf8("Feuerstätte nicht in Datenbank"), "--body",
                           "Zeile 1\nZeile 2"}));
}

TEST(MailProgramm, OhneProgrammVerschwindetDerMenuepunktMitEinemTrenner)
{
    CBrantelDoc doc;
    QMenu menu;
    QAction* vor = menu.addAction("Druckereinrichtung");
    menu.addSeparator();
    // addAction(&mail) does not hand over ownership, so the item can still be checked after it has
    // left the menu.
    QAction mail("Email senden");
    menu.addAction(&mail);
    menu.addSeparator();
    QAction* nach = menu.addAction("Beenden");
    {
        brn::test::FakeMailProgramm programm;
        doc.ErgebnisGueltig = 0;
        OnUpdateEmailSenden(doc, &mail);
        EXPECT_FALSE(mail.isEnabled());
        doc.ErgebnisGueltig = 1;
        OnUpdateEmailSenden(doc, &mail);
        EXPECT_TRUE(mail.isEnabled());
        // An invalid result only greys the item; all five entries stay: two items, the mail item
        // and two separators.
        EXPECT_EQ(menu.actions().size(), 5);
    }
    brn::test::FakeMailProgramm ohne(0, false);
    // ErgebnisGueltig is still 1, so the missing program alone removes the item.
    OnUpdateEmailSenden(doc, &mail);
    const QList<QAction*> rest = menu.actions();
    // Five entries less the mail item and one separator leave three, so no two separators stand
    // side by side.
    ASSERT_EQ(rest.size(), 3);
    EXPECT_EQ(rest[0], vor);
    EXPECT_TRUE(rest[1]->isSeparator());
    EXPECT_EQ(rest[2], nach);
    EXPECT_FALSE(mail.isEnabled());
}

}  // namespace
