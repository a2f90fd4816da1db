// The remarks editor, the list of stored remarks and the match-code question on a BEMERKUN table
// made by the test.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include "StammdatenUmgebung.h"
#include "app/CBrantelView.h"
#include "document/CBrantelDoc.h"
#include "resources/CommandIds.h"
#include "support/BeispielUmgebung.h"
#include "dialogs/masterdata/CDlgBemDBV2.h"
#include "dialogs/masterdata/CDlgBemerk.h"
#include "dialogs/masterdata/CDlgMatchCode.h"
#include "platform/Rtf.h"
#include "ui/RtfDokument.h"
#include "support/QtTestHilfen.h"
#include "support/RtfTestLauf.h"
#include "support/TempFolder.h"

namespace {

using brn::test::BeantworteNaechstenDialog;
using brn::test::Control;

// Answers every question with one answer and keeps the texts.
class CAntworten : public brn::IMessageSink {
public:
    explicit CAntworten(int antwort) : m_antwort(antwort) {}
    // The text is kept before the answer goes back, so a test can check how many questions came
    // and how they were worded. The three numbers are ignored: a test on this sink does not notice
    // a change of buttons or icon.
    int Show(const std::string& text, int, int, int) override
    {
        m_texte.push_back(text);
        return m_antwort;
    }
    void Beep() override {}
    int m_antwort;
    // In the order shown, so back() is the latest message. A sink used for several dialogs in one
    // test has to clear the list between them.
    std::vector<std::string> m_texte;
};

// Fixture on an empty remarks table in the test's own folder. Records are put in with Bem(), the
// dialogs work on the same table through Datenbank(), and Codes() reads back what is left.
class Bemerkungen : public brn::test::CStammdatenTest {
protected:
    void SetUp() override
    {
        CStammdatenTest::SetUp();
        Oeffne();
    }
    void TearDown() override
    {
        // The tests hang up a sink that lives on their own stack. It is gone by now, so the
        // pointer must be replaced before the base class tears down and might report something.
        brn::ProgramState().m_messages = &brn::HeadlessMessages();
        CStammdatenTest::TearDown();
    }
    // The editor closes the table when it goes; the tests open it again.
    void Oeffne(const std::filesystem::path& ordner = {})
    {
        // The old table is destroyed before the new one is built. With the assignment alone,
        // make_unique would open the new table first, while the old one still held the same files.
        Datenbank().m_pBEMERKUN.reset();
        Datenbank().m_pBEMERKUN = std::make_unique<CBemerkungTab>((ordner.empty() ? m_ordner.Path() : ordner) / "BEMERKUN");
        // A failure here leaves only Oeffne(); the calling test runs on.
        ASSERT_TRUE(Tab().IsOpen());
    }
    // Fetched anew at each use. A reference kept across Oeffne() would point to the destroyed
    // table.
    static CBemerkungTab& Tab() { return *Datenbank().m_pBEMERKUN; }
    // Appends one remark past the dialogs and returns its record number, counted from 1. Without
    // the third argument the rich-text memo is set to an empty text, which is the case of a remark
    // with plain text only.
    static long Bem(const char* match, const char* text, const std::string& rtf = {})
    {
        Tab().GetData()->AppendBlank();
        Tab().m_MATCH.SetStr(match);
        Tab().m_BEMERKUNG.SetText(text);
        Tab().m_RTFBEMERK.SetMemo(rtf);
        // The setters work on the record just appended, so the flush comes after the last of them.
        Tab().GetData()->Flush();
        return Tab().GetData()->RecNo();
    }
    // Match codes of the records, in record order.
    static std::vector<std::string> Codes()
    {
        std::vector<std::string> c;
        // Record numbers start at 1. The loop does not ask for the deletion mark, so a test that
        // expects a record to be missing here also expects it to be packed. It leaves the last
        // record as the current one.
        for (long n = 1; n <= Tab().GetData()->RecCount(); ++n) {
            Tab().GetData()->Go(n);
            c.push_back(Tab().m_MATCH.GetStr() + "=" + Tab().m_BEMERKUNG.GetText());
        }
        return c;
    }
    // "&In Datenb." with the code typed into the match-code question.
    void Ablegen(CDlgBemerk& dlg, const char* code)
    {
        // The answer must be set up before the click: the click opens a modal question and returns
        // only when that is closed. The flag behind the returned pointer shows that the answer
        // really ran; without that check a question that never opened would pass unnoticed.
        auto erledigt = BeantworteNaechstenDialog([code](QWidget* modal) {
            auto* frage = dynamic_cast<CDlgMatchCode*>(modal);
            ASSERT_NE(frage, nullptr);
            QTest::keyClicks(Control(frage, CDlgMatchCode::IDC_MATCHCODE), code);
            Control<QPushButton>(frage, 1)->click();
            // A "No" keeps the question open: leave it.
            if (frage->isVisible()) frage->reject();
        });
        // Runs the whole question, including the handler above, before it returns.
        Control<QPushButton>(&dlg, CDlgBemerk::IDC_IN_DB)->click();
        EXPECT_TRUE(*erledigt);
    }
    static void Schreibe(CDlgBemerk& dlg, const char* text)
    {
        // The cursor is not moved, so the text goes in where the last typing ended.
        dlg.Text()->setFocus();
        QTest::keyClicks(dlg.Text(), text);
    }
};

TEST_F(Bemerkungen, StartformatUndWeiterGibtTextUndRtf)
{
    CDlgBemerk dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_EQ(Control<QComboBox>(&dlg, CDlgBemerk::IDC_SCHRIFT)->currentText(), "Arial");
    EXPECT_EQ(Control<QComboBox>(&dlg, CDlgBemerk::IDC_GROESSE)->currentText(), "10");
    EXPECT_EQ(Control<QComboBox>(&dlg, CDlgBemerk::IDC_GROESSE)->count(), 16);
    EXPECT_TRUE(dlg.windowTitle().isEmpty());
    // The bold button is pressed between two pieces of typing with nothing selected. It must
    // therefore act on what is typed next and leave the first piece as it was.
    Schreibe(dlg, "Fundament ");
    Control<QPushButton>(&dlg, CDlgBemerk::IDC_FETT)->click();
    QTest::keyClicks(dlg.Text(), "beachten");
    // Control 1 is the accepting button and control 2 the cancelling one, in this dialog as in the
    // match-code question and the list.
    Control<QPushButton>(&dlg, 1)->click();
    EXPECT_EQ(dlg.result(), brn::IDOK);
    EXPECT_EQ(dlg.m_strText, "Fundament beachten");
    // Read back into paragraphs and runs, so the test depends on the content and not on the exact
    // spelling of the rich text.
    const brn::RtfText rtf = brn::LeseRtf(dlg.m_strRtf);
    ASSERT_EQ(rtf.absaetze.size(), 1u);
    ASSERT_EQ(rtf.absaetze[0].laeufe.size(), 2u);
    EXPECT_EQ(rtf.absaetze[0].laeufe[0].text, "Fundament ");
    EXPECT_EQ(rtf.absaetze[0].laeufe[0].schrift, "Arial");
    // Sizes are stored in half points: the 10 shown in the box is 20 here.
    EXPECT_EQ(rtf.absaetze[0].laeufe[0].nHalbpunkte, 20);
    EXPECT_FALSE(rtf.absaetze[0].laeufe[0].bFett);
    EXPECT_TRUE(rtf.absaetze[0].laeufe[1].bFett);
}

TEST_F(Bemerkungen, EinLaufMitAbsatzzeichenBleibtBeimOeffnenUndWeiterEinAbsatz)
{
    // A run that holds a carriage return, a paragraph separator and a line feed (as "\u13", "\u8233"
    // and "\u10" in the stored rich text) is one paragraph of the editor and comes back unchanged.
    brn::RtfText t;
    // The literal is split before "drei" because its "d" is a hexadecimal digit and would
    // otherwise be taken into the \xA9 escape. E2 80 A9 is the UTF-8 form of the paragraph
    // separator U+2029.
    t.absaetze = {{{brn::test::Lauf("eins\rzwei\xE2\x80\xA9" "drei\nvier", "Arial", 20)}},
                  {{brn::test::Lauf("zweiter Absatz", "Arial", 20)}}};
    CDlgBemerk dlg;
    // On the way in m_strText may hold rich text or plain text. After accepting, it holds the
    // plain text and m_strRtf the formatted one.
    dlg.m_strText = brn::SchreibeRtf(t);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    // Two blocks for two paragraphs. If each of the three separators in the first one started a
    // block of its own, there would be five.
    EXPECT_EQ(dlg.Text()->document()->blockCount(), 2);
    Control<QPushButton>(&dlg, 1)->click();
    EXPECT_EQ(dlg.result(), brn::IDOK);
    EXPECT_EQ(brn::LeseRtf(dlg.m_strRtf), t);
}

TEST_F(Bemerkungen, FormatAenderungBeiGemischterAuswahlAendertNurEineEigenschaft)
{
    CDlgBemerk dlg;
    // Two runs that differ in everything the editor can set: "a" is bold Arial with fs20, 10
    // points, and "b" is italic Courier New with fs28, 14 points.
    dlg.m_strText = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs20\\b a\\b0\\f1\\fs28\\i b\\par}";
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    dlg.Text()->selectAll();
    // Only the underline may be merged into the selection. Setting one complete character format
    // on all of it would make both runs alike, and they would fuse into one.
    Control<QPushButton>(&dlg, CDlgBemerk::IDC_UNTERSTRICHEN)->click();
    // Taken from the live document, because the dialog is still open and has not filled its
    // results.
    const brn::RtfText rtf = brn::LeseRtf(brn::ui::DokumentAlsRtfBytes(*dlg.Text()->document()));
    ASSERT_EQ(rtf.absaetze.at(0).laeufe.size(), 2u);
    const brn::RtfLauf& a = rtf.absaetze[0].laeufe[0];
    const brn::RtfLauf& b = rtf.absaetze[0].laeufe[1];
    EXPECT_TRUE(a.bUnterstrichen && a.bFett && !a.bKursiv);
    EXPECT_EQ(a.schrift, "Arial");
    EXPECT_EQ(a.nHalbpunkte, 20);
    EXPECT_TRUE(b.bUnterstrichen && !b.bFett && b.bKursiv);
    EXPECT_EQ(b.schrift, "Courier New");
    EXPECT_EQ(b.nHalbpunkte, 28);
    // The size alone.
    dlg.Text()->selectAll();
    auto* groesse = Control<QComboBox>(&dlg, CDlgBemerk::IDC_GROESSE);
    groesse->setCurrentText("14");
    // Qt sends activated() only for a choice made by the user, not for setCurrentText(), so the
    // test sends it itself.
    emit groesse->activated(groesse->currentIndex());
    const brn::RtfText neu = brn::LeseRtf(brn::ui::DokumentAlsRtfBytes(*dlg.Text()->document()));
    ASSERT_EQ(neu.absaetze.at(0).laeufe.size(), 2u);
    // 14 points are 28 half points. This run had 20 before; the second already had 28, so for that
    // one only the font is checked.
    EXPECT_EQ(neu.absaetze[0].laeufe[0].nHalbpunkte, 28);
    EXPECT_EQ(neu.absaetze[0].laeufe[0].schrift, "Arial");
    EXPECT_EQ(neu.absaetze[0].laeufe[1].schrift, "Courier New");
}

TEST_F(Bemerkungen, AuswahlZeigtIhrFormat)
{
    CDlgBemerk dlg;
    dlg.m_strText = "{\\rtf1{\\fonttbl{\\f0 Courier New;}}\\f0\\fs24\\i kursiv\\par}";
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    QTextCursor c = dlg.Text()->textCursor();
    // Between "ku" and "rsiv", with nothing selected: the buttons and boxes must follow the bare
    // cursor too. The fs24 of the text is shown as 12.
    c.setPosition(2);
    dlg.Text()->setTextCursor(c);
    EXPECT_TRUE(Control<QPushButton>(&dlg, CDlgBemerk::IDC_KURSIV)->isChecked());
    EXPECT_FALSE(Control<QPushButton>(&dlg, CDlgBemerk::IDC_FETT)->isChecked());
    EXPECT_EQ(Control<QComboBox>(&dlg, CDlgBemerk::IDC_SCHRIFT)->currentText(), "Courier New");
    EXPECT_EQ(Control<QComboBox>(&dlg, CDlgBemerk::IDC_GROESSE)->currentText(), "12");
}

TEST_F(Bemerkungen, KontextmenueNachAuswahlUndZwischenablage)
{
    CDlgBemerk dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    // The clipboard is shared by the whole application. Text left from an earlier test would
    // enable the paste entry and break the first check.
    QGuiApplication::clipboard()->clear();
    // The caller owns the menu. Each one is declared after the dialog and so is destroyed before
    // it, whatever parent it has.
    std::unique_ptr<QMenu> leer(dlg.BaueKontextMenu());
    ASSERT_EQ(leer->actions().size(), 3);
    for (QAction* a : leer->actions()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    Schreibe(dlg, "Text");
    dlg.Text()->selectAll();
    std::unique_ptr<QMenu> auswahl(dlg.BaueKontextMenu());
    EXPECT_TRUE(auswahl->actions()[0]->isEnabled());
    EXPECT_TRUE(auswahl->actions()[1]->isEnabled());
    auswahl->actions()[1]->trigger();  // copy
    // A new menu is built for each state to be checked; the paste entry now has to follow the
    // clipboard filled by the copy.
    std::unique_ptr<QMenu> danach(dlg.BaueKontextMenu());
    EXPECT_TRUE(danach->actions()[2]->isEnabled());
    // Qt shows what follows the tab in the shortcut column of the menu.
    EXPECT_EQ(danach->actions()[2]->text(), QString::fromUtf8("Einfügen\tStrg+V"));
}

TEST_F(Bemerkungen, LoeschenUndAbbruchLassenDieBemerkung)
{
    std::string bemerkung = "alt";
    CDlgBemerk dlg;
    dlg.m_strText = bemerkung;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    // Deleting empties only the editor. The stored remark is touched when the opener takes over
    // the result, and it does so only after IDOK.
    Control<QPushButton>(&dlg, CDlgBemerk::IDC_LOESCHEN)->click();
    EXPECT_TRUE(dlg.Text()->toPlainText().isEmpty());
    Control<QPushButton>(&dlg, 2)->click();
    EXPECT_EQ(dlg.result(), brn::IDCANCEL);
    if (dlg.result() == brn::IDOK) bemerkung = dlg.m_strRtf;  // what an opener does
    EXPECT_EQ(bemerkung, "alt");
    EXPECT_EQ(Tab().GetData()->RecCount(), 0);
}

TEST_F(Bemerkungen, AblegenUndWiederEinfuegen)
{
    {
        // The block ends the editor before the table is opened again, so that the check below
        // reads what was stored and not what the editor still holds.
        CDlgBemerk dlg;
        ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
        Schreibe(dlg, "Sockel ");
        Control<QPushButton>(&dlg, CDlgBemerk::IDC_FETT)->click();
        QTest::keyClicks(dlg.Text(), "fett");
        Ablegen(dlg, "SOCKEL");  // typed letters arrive in lower case
    }
    Oeffne();
    ASSERT_EQ(Codes(), (std::vector<std::string>{"sockel=Sockel fett"}));
    // Reads the current record, which is the only one: Codes() has just gone to it.
    EXPECT_TRUE(brn::IstRtf(Tab().m_RTFBEMERK.GetMemo()));

    CDlgBemerk dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Schreibe(dlg, "Vorher: ");
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* liste = dynamic_cast<CDlgBemDBV2*>(modal);
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->Liste()->count(), 1);
        liste->Liste()->setCurrentRow(0);
        Control<QPushButton>(liste, 1)->click();
    });
    Control<QPushButton>(&dlg, CDlgBemerk::IDC_AUS_DB)->click();
    EXPECT_TRUE(*erledigt);
    // The remark goes in at the cursor, behind the typed text and without a new paragraph.
    EXPECT_EQ(dlg.Text()->toPlainText(), "Vorher: Sockel fett");
    const brn::RtfText rtf = brn::LeseRtf(brn::ui::DokumentAlsRtfBytes(*dlg.Text()->document()));
    // back() on an empty list of runs is undefined, so this has to stop the test first.
    ASSERT_FALSE(rtf.absaetze.at(0).laeufe.empty());
    EXPECT_TRUE(rtf.absaetze[0].laeufe.back().bFett);  // rich text arrives formatted
    EXPECT_EQ(rtf.absaetze[0].laeufe.back().text, "fett");
}

TEST_F(Bemerkungen, NurKlartextWirdAlsKlartextEingefuegt)
{
    // No rich text is given, so the editor has to fall back on the plain field.
    Bem("klar", "nur Text");
    CDlgBemerk dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) { Control<QPushButton>(modal, 1)->click(); });
    Control<QPushButton>(&dlg, CDlgBemerk::IDC_AUS_DB)->click();  // no selection: the first remark
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(dlg.Text()->toPlainText(), "nur Text");
}

TEST_F(Bemerkungen, LeereTabelleFuegtNichtsEin)
{
    CDlgBemerk dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    // Accepts a list without rows. There is no remark to take, and the editor must stay empty.
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) { Control<QPushButton>(modal, 1)->click(); });
    Control<QPushButton>(&dlg, CDlgBemerk::IDC_AUS_DB)->click();
    EXPECT_TRUE(*erledigt);
    EXPECT_TRUE(dlg.Text()->toPlainText().isEmpty());
}

TEST_F(Bemerkungen, ListeZeilenUndLoeschenAuchNachAbbruch)
{
    // Appended in an order that is not alphabetical, so that the sorting of the list by match code
    // can be seen: "dritte", "erste", "zweite".
    Bem("zweite", "Text B");
    Bem("erste", "Text A");
    Bem("dritte", "Text C");
    EXPECT_EQ(CDlgBemDBV2::Zeile("erste", "Text A", 2), "erste                Text A" + QString(30, ' ') + "2");
    {
        CDlgBemDBV2 dlg;
        ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
        QListWidget* liste = dlg.Liste();
        ASSERT_EQ(liste->count(), 3);
        EXPECT_TRUE(liste->item(0)->text().startsWith("dritte"));
        EXPECT_TRUE(liste->item(1)->text().startsWith("erste"));
        liste->setCurrentRow(0);
        Control<QPushButton>(&dlg, CDlgBemDBV2::IDC_LOESCHEN)->click();
        // After the first deletion "erste" has moved up to row 0, so the same row is deleted twice
        // and "zweite" is left.
        liste->setCurrentRow(0);
        Control<QPushButton>(&dlg, CDlgBemDBV2::IDC_LOESCHEN)->click();
        EXPECT_EQ(liste->count(), 1);
        EXPECT_TRUE(dlg.m_bGeloescht);
        // Leaving with cancel does not take the deletions back.
        Control<QPushButton>(&dlg, 2)->click();
        EXPECT_EQ(Tab().GetData()->RecCount(), 3);  // marked, packed when the list goes
    }
    // The dialog is gone and the two marked records with it. The table is still the same object;
    // it was not opened again.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"zweite=Text B"}));
}

TEST_F(Bemerkungen, GleicherCodeFragtNeinBleibtOffen)
{
    Bem("abc", "alt");
    CAntworten nein(brn::IDNO);
    brn::ProgramState().m_messages = &nein;
    CDlgMatchCode frage;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&frage));
    auto* edit = Control(&frage, CDlgMatchCode::IDC_MATCHCODE);
    QTest::keyClicks(edit, "abc");
    Control<QPushButton>(&frage, 1)->click();
    ASSERT_EQ(nein.m_texte.size(), 1u);
    EXPECT_EQ(nein.m_texte[0], "Bemerkung mit diesem Matchcode besteht bereits.\nÜberschreiben?");
    // "No" must neither close the question nor lose the place: the user can type another code at
    // once.
    EXPECT_TRUE(frage.isVisible());
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(Tab().GetData()->RecCount(), 1);
}

// The edit's lower-case style holds for pasted text as for typed letters; the cursor stays behind
// what was pasted.
TEST_F(Bemerkungen, EingefuegteGrossbuchstabenWerdenKlein)
{
    CDlgMatchCode frage;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&frage));
    auto* edit = dynamic_cast<QLineEdit*>(Control(&frage, CDlgMatchCode::IDC_MATCHCODE));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "Ab");
    // The "Ü" shows that lower case is applied to letters outside ASCII as well.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("SOCKEL Ü"));
    brn::test::Taste(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString::fromUtf8("absockel ü"));
    // Pasting "XY" at position 2 gives "abxysockel ü" with the cursor at 4, so the typed "Z" lands
    // behind the "y". If the cursor jumped to the end, the "z" would stand there instead.
    edit->setCursorPosition(2);
    QGuiApplication::clipboard()->setText("XY");
    brn::test::Taste(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(edit, "Z");
    EXPECT_EQ(edit->text(), QString::fromUtf8("abxyzsockel ü"));
    Control<QPushButton>(&frage, 1)->click();
    EXPECT_EQ(frage.m_strMatchCode, "abxyzsockel ü");
}

TEST_F(Bemerkungen, CodesWerdenGenauVerglichen)
{
    // Written straight into the table, past the edit that turns letters into lower case; this is
    // how a code with capitals or outer blanks gets there.
    Bem("ABC", "gross");
    Bem(" xyz ", "mit Leer");
    CAntworten ja(brn::IDYES);
    brn::ProgramState().m_messages = &ja;
    struct Fall {
        const char* getippt;
        bool bFrage;
    };
    // Stored "ABC" differs from typed "abc"; blanks around a stored code do not count, blanks typed
    // around the new code do.
    for (const Fall& f : {Fall{"abc", false}, Fall{"xyz", true}, Fall{" xyz", false}}) {
        // The same sink serves all three cases, so the texts of the case before must go.
        ja.m_texte.clear();
        CDlgMatchCode frage;
        frage.show();
        QTest::keyClicks(Control(&frage, CDlgMatchCode::IDC_MATCHCODE), f.getippt);
        Control<QPushButton>(&frage, 1)->click();
        EXPECT_EQ(frage.result(), brn::IDOK) << f.getippt;
        EXPECT_EQ(ja.m_texte.size(), f.bFrage ? 1u : 0u) << f.getippt;
        // The number of the record to be replaced, or 0 if the code is new. "xyz" matches " xyz ",
        // which is record 2.
        EXPECT_EQ(frage.m_lErsetzen, f.bFrage ? 2 : 0) << f.getippt;
        EXPECT_EQ(frage.m_strMatchCode, f.getippt);
    }
    EXPECT_EQ(Tab().GetData()->RecCount(), 2);  // the question deletes nothing itself
}

TEST_F(Bemerkungen, UeberschreibenLaesstGenauEinenSatzMitDemNeuenText)
{
    Bem("abc", "alt");
    Bem("andere", "bleibt");
    CAntworten ja(brn::IDYES);
    brn::ProgramState().m_messages = &ja;
    {
        CDlgBemerk dlg;
        ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
        Schreibe(dlg, "neu");
        Ablegen(dlg, "abc");
    }
    Oeffne();
    // The new remark stands behind "andere" although the old one stood before it: the text is
    // stored as a new record and the old record is removed, not rewritten in place.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"andere=bleibt", "abc=neu"}));
}

TEST_F(Bemerkungen, FehlgeschlagenesAblegenBehaeltDieAlteBemerkung)
{
    // The table's folder is gone: nothing can be written, and the old remark must not go first.
    const std::filesystem::path weg = m_ordner / "weg";
    std::filesystem::create_directory(weg);
    Oeffne(weg);
    // Stored while the folder still exists; it is removed only afterwards, with the table open.
    Bem("abc", "alt");
    std::filesystem::remove_all(weg);
    CAntworten ja(brn::IDYES);
    brn::ProgramState().m_messages = &ja;
    CDlgBemerk dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Schreibe(dlg, "neu");
    Ablegen(dlg, "abc");
    ASSERT_FALSE(ja.m_texte.empty());
    // The overwrite question comes first through the same sink, so the failure is the last text
    // and not the only one.
    EXPECT_EQ(ja.m_texte.back(), "Kann Bemerkungen nicht wegschreiben.");
    ASSERT_TRUE(Datenbank().m_pBEMERKUN);
    // Go() returns 0 on success. Codes() would not do here, as it shows no deletion marks, and the
    // old record must be neither gone nor marked.
    ASSERT_EQ(Tab().GetData()->Go(1), 0);
    EXPECT_EQ(Tab().m_MATCH.GetStr(), "abc");
    EXPECT_EQ(Tab().m_BEMERKUNG.GetText(), "alt");
    EXPECT_FALSE(Tab().GetData()->Deleted());
}

}  // namespace

// ---- the project remark (command 40007) ----

namespace {

class ProjektBemerkung : public ::testing::Test {
protected:
    // The members below are built with the fixture, so the document is already open when the
    // program state is reset.
    void SetUp() override { brn::ResetProgramState(); }
    void TearDown() override { m_doc.reset(); }
    brn::test::TempFolder m_ordner;
    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
    // Uses m_umgebung, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::unique_ptr<CBrantelDoc> m_doc = m_umgebung->Oeffne("Holzofen-Mauerwerk.bn1");
};

TEST_F(ProjektBemerkung, DerBefehlSpeichertDenRichTextUndLaesstDasErgebnisGueltig)
{
    CBrantelDoc& d = *m_doc;
    d.Bemerkung.m_cs = "Alte Bemerkung";
    d.ErgebnisGueltig = 1;
    // Cleared after the remark has been set, so that IsModified() later tells only what the
    // command did.
    d.SetModifiedFlag(false);
    CBrantelView v(d);
    // Unchanged: nothing happens.
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgBemerk*>(modal);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->Text()->toPlainText(), "Alte Bemerkung");
        Control<QPushButton>(dlg, 1)->click();
    });
    ASSERT_TRUE(v.OnCommand(brn::ID_BEMERKUNGEN));
    EXPECT_TRUE(*erledigt);
    EXPECT_FALSE(d.IsModified());
    // Accepting without a change must not even turn the plain text into rich text, or the project
    // would count as changed merely by looking at the remark.
    EXPECT_EQ(d.Bemerkung.m_cs, "Alte Bemerkung");

    erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgBemerk*>(modal);
        // Without this the addition would go in wherever the cursor stands after opening.
        dlg->Text()->moveCursor(QTextCursor::End);
        brn::test::TippeText(dlg->Text(), QString::fromUtf8(", ergänzt"));
        Control<QPushButton>(dlg, 1)->click();
    });
    v.OnCommand(brn::ID_BEMERKUNGEN);
    EXPECT_TRUE(*erledigt);
    EXPECT_TRUE(d.IsModified());
    // A remark does not enter the calculation, so changing it marks the document as modified but
    // keeps the result.
    EXPECT_EQ(d.ErgebnisGueltig, 1);
    EXPECT_TRUE(brn::IstRtf(d.Bemerkung.m_cs));
    EXPECT_EQ(brn::RtfZuText(d.Bemerkung.m_cs), "Alte Bemerkung, ergänzt");

    // Cancelled: the remark stays.
    const std::string vorher = d.Bemerkung.m_cs;
    erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgBemerk*>(modal);
        Control<QPushButton>(dlg, CDlgBemerk::IDC_LOESCHEN)->click();
        Control<QPushButton>(dlg, 2)->click();
    });
    v.OnCommand(brn::ID_BEMERKUNGEN);
    EXPECT_TRUE(*erledigt);
    // The complete rich text is compared: emptying the editor and cancelling may not alter even
    // its formatting.
    EXPECT_EQ(d.Bemerkung.m_cs, vorher);
}

// A remark formatted in the editor is in the project file: saved and opened again, it keeps its
// bold run.
TEST_F(ProjektBemerkung, FormatierteBemerkungUeberstehtSpeichernUndOeffnen)
{
    CBrantelDoc& d = *m_doc;
    d.Bemerkung.m_cs.clear();
    CBrantelView v(d);
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgBemerk*>(modal);
        ASSERT_NE(dlg, nullptr);
        dlg->Text()->setFocus();
        QTest::keyClicks(dlg->Text(), "Fundament ");
        Control<QPushButton>(dlg, CDlgBemerk::IDC_FETT)->click();
        QTest::keyClicks(dlg->Text(), "beachten");
        Control<QPushButton>(dlg, 1)->click();
    });
    v.OnCommand(brn::ID_BEMERKUNGEN);
    ASSERT_TRUE(*erledigt);

    // Into a folder of its own: a document opened in a test has no path of its own.

    const brn::test::TempFolder ablage;

    const auto datei = ablage / "mit-bemerkung.bn1";
    ASSERT_TRUE(d.OnSaveDocument(datei));
    // A second document, so that what is checked can only come from the file.
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    ASSERT_TRUE(brn::IstRtf(wieder.Bemerkung.m_cs));
    const brn::RtfText rtf = brn::LeseRtf(wieder.Bemerkung.m_cs);
    ASSERT_EQ(rtf.absaetze.size(), 1u);
    ASSERT_EQ(rtf.absaetze[0].laeufe.size(), 2u);
    // The same two runs as typed: the blank belongs to the first one, because bold was switched on
    // after it.
    EXPECT_EQ(rtf.absaetze[0].laeufe[0].text, "Fundament ");
    EXPECT_FALSE(rtf.absaetze[0].laeufe[0].bFett);
    EXPECT_EQ(rtf.absaetze[0].laeufe[1].text, "beachten");
    EXPECT_TRUE(rtf.absaetze[0].laeufe[1].bFett);
}

}  // namespace
