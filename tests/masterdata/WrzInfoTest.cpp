// The record panel, the database notice, the duplicate decision and the manufacturer information.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

#include "WrzTestDaten.h"
#include "dialogs/masterdata/CDlgHrstInfo.h"
#include "dialogs/masterdata/CDlgWDBEntscheid.h"
#include "dialogs/masterdata/CDlgWrzDbInfo.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "dialogs/masterdata/WrzDialoge.h"
#include "platform/Folders.h"
#include "platform/StringTable.h"
#include "support/QtTestHilfen.h"

namespace {

// Checks four small dialogs of the heat-generator database by their texts, results and stored
// values. The record panel is filled from the table's current record, so the table is moved before
// the panel is updated. The notice reads a file from the install folder and answers 1 or 2; its
// fixture redirects the program folders and puts them back afterwards. The manufacturer dialog
// gets a record number before it is shown and writes the remark back on OK alone.
class WrzInfo : public ::testing::Test {
protected:
    void SetUp() override { brn::ProgramState().m_decimal = "."; }
    // The panel filled from the record of the heat-generator number.
    CDlgWrzInfo& Tafel(long wrznr)
    {
        // The panel reads whatever record is current, so the heat-generator number is first turned
        // into a record number and the table moved there.
        m_daten.Tab().GetData()->Go(m_daten.Satz(wrznr));
        m_tafel.UpdateWrzInfo(&m_daten.Tab());
        // The same panel is refilled on each call, so texts read through an earlier reference
        // change with it.
        return m_tafel;
    }
    brn::test::CWrzTestDaten m_daten;
    CDlgWrzInfo m_tafel;
};

using T = CDlgWrzInfo;

// Record 101 has a part load: full-load and part-load values stand in separate texts, such as 24
// and 8.5 for the output.
TEST_F(WrzInfo, TafelZeigtVolllastUndTeillast)
{
    const CDlgWrzInfo& t = Tafel(101);
    EXPECT_EQ(t.m_strTexte[T::T_QN], "24");
    EXPECT_EQ(t.m_strTexte[T::T_QN_TL], "8.5");
    EXPECT_EQ(t.m_strTexte[T::T_ETA], "94");
    EXPECT_EQ(t.m_strTexte[T::T_CO2_TL], "8.5");
    EXPECT_EQ(t.m_strTexte[T::T_TW], "70");
    EXPECT_EQ(t.m_strTexte[T::T_TW_TL], "45");
    EXPECT_EQ(t.m_strTexte[T::T_PWTEXT], "Pw");
    EXPECT_EQ(t.m_strTexte[T::T_PW], "0");
    // g/s: the record's kg/s times 1000.
    m_daten.Tab().GetData()->Go(m_daten.Satz(101));
    EXPECT_NEAR(std::stod(t.m_strTexte[T::T_M]), m_daten.Tab().m_M.GetDouble() * 1000.0, 1e-9);
    EXPECT_NEAR(std::stod(t.m_strTexte[T::T_M_TL]), m_daten.Tab().m_M_TL.GetDouble() * 1000.0, 1e-9);
    EXPECT_EQ(t.m_strTexte[T::T_DHW], "0.08");
    // Year and heat-generator number share one text, joined by a slash.
    EXPECT_EQ(t.m_strTexte[T::T_JAHR], "2004/101");
    EXPECT_FALSE(t.m_bHand);
    // The checks above read the text array; this one shows that the text also reaches its label.
    EXPECT_EQ(qobject_cast<QLabel*>(brn::test::Control(&m_tafel, 1008))->text(), "24");
}

TEST_F(WrzInfo, TafelRandfaelle)
{
    // Positive pressure: "Pwo" with the positive pressures.
    Tafel(105);
    EXPECT_EQ(m_tafel.m_strTexte[T::T_PWTEXT], "Pwo");
    EXPECT_EQ(m_tafel.m_strTexte[T::T_PW], "50");
    EXPECT_EQ(m_tafel.m_strTexte[T::T_PW_TL], "20");
    // An air connection: both diameters; none: the spigot alone. No part load: empty texts.
    Tafel(103);
    // Both diameters in metres, the spigot first; record 101 without an air connection gives just
    // "0.08".
    EXPECT_EQ(m_tafel.m_strTexte[T::T_DHW], "0.08 / 0.125");
    // A missing part load gives an empty text and not "0", which would read as a measured value.
    EXPECT_EQ(m_tafel.m_strTexte[T::T_QN_TL], "");
    EXPECT_EQ(m_tafel.m_strTexte[T::T_M_TL], "");
    EXPECT_EQ(m_tafel.m_strTexte[T::T_PW_TL], "");
    // By hand: the red line shows; another record hides it again.
    m_tafel.show();
    Tafel(107);
    // The label's isVisible can be true only while the panel itself is shown, hence the show
    // before it.
    QWidget* hand = brn::test::Control(&m_tafel, 1024);
    EXPECT_TRUE(m_tafel.m_bHand);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(qobject_cast<QLabel*>(hand)->text().toStdString(), "--> selbst erfasste Feuerstätte");
    // The same panel takes a record not entered by hand, which shows that the line is switched off
    // again and not merely on.
    Tafel(102);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(m_tafel.palette().color(QPalette::Window), QColor(255, 255, 0));
}

// The notice ships with the program: it is read from the install folder, also when the writable
// program folder lies elsewhere (a read-only installation).
class WrzHinweis : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program state is shared by the whole process, so both folders are remembered for
        // TearDown.
        m_vorher = brn::ProgramState().m_writableFolder;
        m_vorherInstall = brn::ProgramState().m_installFolder;
        std::filesystem::create_directories(m_ordner / "prog");
        std::filesystem::create_directories(m_ordner / "user");
        // Two different folders, so that reading from the wrong one shows up in the text.
        brn::ProgramState().m_installFolder = m_ordner / "prog";
        brn::ProgramState().m_writableFolder = m_ordner / "user";
    }
    void TearDown() override
    {
        brn::ProgramState().m_writableFolder = m_vorher;
        brn::ProgramState().m_installFolder = m_vorherInstall;
    }
    brn::test::TempFolder m_ordner;
    std::filesystem::path m_vorher, m_vorherInstall;
};

TEST_F(WrzHinweis, ZeigtDieDateiUndEndetNurDurchDieKnoepfe)
{
    // In RTF, \'e4 is the byte E4 in hexadecimal, which is "ä" in the ANSI code page, and \par
    // ends a paragraph; this gives the two lines expected below.
    ASSERT_TRUE(brn::WriteFileAtomic(m_ordner / "prog" / "waermedb.dat",
                                     "{\\rtf1\\ansi {\\b Haftung}\\par Die Daten der Hersteller ohne Gew\\'e4hr.\\par}"));
    // A decoy: its text would appear if the writable folder were searched first.
    ASSERT_TRUE(brn::WriteFileAtomic(m_ordner / "user" / "waermedb.dat", "{\\rtf1\\ansi Nicht dieser.\\par}"));
    CDlgWrzDbInfo dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto* text = brn::test::Control<QTextEdit>(&dlg, 1775);
    EXPECT_TRUE(text->isReadOnly());
    // Trimmed, because the closing \par can leave an empty last line.
    EXPECT_EQ(text->toPlainText().trimmed().toStdString(), "Haftung\nDie Daten der Hersteller ohne Gewähr.");
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Info Wärmeerzeugerdatenbank");
    brn::test::Taste(&dlg, Qt::Key_Escape);
    dlg.close();
    // Lets pending events run, so that a delayed closing could not slip past the visibility check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(brn::test::Control<QPushButton>(&dlg, 1777), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    // Refusing gives 2 and accepting, further down, gives 1; callers tell the two apart by this
    // number.
    EXPECT_EQ(dlg.result(), 2);

    CDlgWrzDbInfo ja;
    // Set before showing, the title replaces the default one checked above.
    ja.m_strTitel = "Anders";
    ASSERT_TRUE(brn::test::ZeigeAktiv(&ja));
    EXPECT_EQ(ja.windowTitle(), "Anders");
    QTest::mouseClick(brn::test::Control<QPushButton>(&ja, 1776), Qt::LeftButton);
    EXPECT_EQ(ja.result(), 1);
}

// Never an empty text to accept: a missing or empty file gives a short notice that names it.
TEST_F(WrzHinweis, OhneDateiEinErsatztext)
{
    // The empty string stands for no file at all; the second text is a valid file whose single
    // paragraph is empty.
    for (const char* inhalt : {"", "{\\rtf1\\ansi \\par}"}) {
        SCOPED_TRACE(inhalt);
        // The missing file has to be the first case, since the file written for the second one
        // stays in the folder.
        if (*inhalt) ASSERT_TRUE(brn::WriteFileAtomic(m_ordner / "prog" / "waermedb.dat", inhalt));
        CDlgWrzDbInfo leer;
        ASSERT_TRUE(brn::test::ZeigeAktiv(&leer));
        const QString text = brn::test::Control<QTextEdit>(&leer, 1775)->toPlainText();
        EXPECT_TRUE(text.contains("waermedb.dat")) << text.toStdString();
        EXPECT_TRUE(text.contains("Datenblatt")) << text.toStdString();
        // Escape and close leave this dialog open, so it is ended by its result.
        leer.done(2);
    }

    CDlgWrzDbInfo dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    // The hook answers 1 or 2 as the user chose.
    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* m) {
        QTest::mouseClick(brn::test::Control<QPushButton>(m, 1777), Qt::LeftButton);
    });
    // The call returns only after the dialog has ended, so its answer had to be registered
    // beforehand.
    EXPECT_EQ(brn::wdb::Haftung(nullptr), 2);
    EXPECT_TRUE(*fertig);
    // An answer serves one dialog, so the second call needs its own.
    fertig = brn::test::BeantworteNaechstenDialog([](QWidget* m) {
        QTest::mouseClick(brn::test::Control<QPushButton>(m, 1776), Qt::LeftButton);
    });
    EXPECT_EQ(brn::wdb::Haftung(nullptr), 1);
}

TEST(WrzEntscheid, AuswahlDerRadioGruppe)
{
    CDlgWDBEntscheid dlg;
    // -1 means that nothing is chosen; the dialog opens with neither button checked, so the user
    // has to decide.
    EXPECT_EQ(dlg.m_nAuswahl, -1);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto* hinzu = brn::test::Control<QRadioButton>(&dlg, 1240);
    EXPECT_FALSE(hinzu->isChecked());
    EXPECT_FALSE(brn::test::Control<QRadioButton>(&dlg, 1239)->isChecked());
    // A radio button reacts on its indicator and label only. The click goes near the left edge, as
    // the centre of a wide button can lie outside that area.
    QTest::mouseClick(hinzu, Qt::LeftButton, {}, QPoint(6, hinzu->height() / 2));
    QTest::mouseClick(brn::test::Control<QPushButton>(&dlg, 1), Qt::LeftButton);
    // The choice is a number within the group, not the control's id: 1240 gives 1.
    EXPECT_EQ(dlg.m_nAuswahl, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

class HrstInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is already there, because the member m_daten is constructed before SetUp runs.
        CHerstellerTab& h = *Datenbank().m_pHERSTELL;
        h.GetData()->AppendBlank();
        h.m_HERSTELLER.SetStr("Kurz");
        h.m_NAME.SetStr("Kurz Heiztechnik GmbH");
        h.m_STRASSE.SetStr("Hauptstr. 1");
        h.m_PLZ.SetInt(12345);
        h.m_ORT.SetStr("Ortingen");
        h.m_TEL.SetStr("0123 456");
        h.m_FAX.SetStr("0123 457");
        h.m_EMAIL.SetStr("info@kurz.example");
        h.m_WWW.SetStr("www.kurz.example");
        h.m_INFO.SetText("alte Bemerkung");
        // Taken while the new record is current; the table holds other manufacturers before it, so
        // the number is not 1.
        m_nKurz = h.GetData()->RecNo();
        h.GetData()->Flush();
    }
    brn::test::CWrzTestDaten m_daten;
    long m_nKurz = 0;
};

TEST_F(HrstInfo, AdressBlock)
{
    CHerstellerTab& h = *Datenbank().m_pHERSTELL;
    h.GetData()->Go(m_nKurz);
    // The lines are joined by LF CR in this order, with postcode and town sharing one line.
    EXPECT_EQ(CDlgHrstInfo::Adresse(h), "Kurz Heiztechnik GmbH\n\rHauptstr. 1\n\r12345 Ortingen\n\rTel. 0123 456\n\r"
                                        "Fax 0123 457\n\rEmail info@kurz.example\n\rwww.kurz.example");
    // Without NAME the manufacturer, without street no line, without PLZ a leading blank.
    h.GetData()->Go(1);  // "Alpha": only its name
    // The town line is kept even when empty: no postcode, a blank and no town leave the single
    // blank at the end. The empty telephone, fax, email and web lines drop out.
    EXPECT_EQ(CDlgHrstInfo::Adresse(h), "Alpha\n\r ");
}

TEST_F(HrstInfo, OkSpeichertAbbrechenBehaelt)
{
    CDlgHrstInfo dlg;
    // Set before showing, so that the dialog loads this manufacturer's address and remark.
    dlg.m_nSatz = m_nKurz;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto* adresse = brn::test::Control<QLabel>(&dlg, 1644);
    // The label has plain LF between the lines, where the address block itself has LF CR.
    EXPECT_TRUE(adresse->text().startsWith("Kurz Heiztechnik GmbH\nHauptstr. 1\n"));
    auto* bemerkung = brn::test::Control<QPlainTextEdit>(&dlg, 1600);
    EXPECT_EQ(bemerkung->toPlainText(), "alte Bemerkung");
    // The umlaut and the trailing blank test that the remark is stored unchanged, neither trimmed
    // nor damaged in conversion.
    bemerkung->setPlainText("neu: Öl ");
    QTest::mouseClick(brn::test::Control<QPushButton>(&dlg, 1), Qt::LeftButton);
    CHerstellerTab& h = *Datenbank().m_pHERSTELL;
    // Go moves to the record anew, so the check reads what the table holds.
    h.GetData()->Go(m_nKurz);
    EXPECT_EQ(h.m_INFO.GetText(), "neu: Öl ");

    CDlgHrstInfo abbruch;
    abbruch.m_nSatz = m_nKurz;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&abbruch));
    brn::test::Control<QPlainTextEdit>(&abbruch, 1600)->setPlainText("verworfen");
    QTest::mouseClick(brn::test::Control<QPushButton>(&abbruch, 2), Qt::LeftButton);
    h.GetData()->Go(m_nKurz);
    // Cancel leaves the remark saved by the first dialog, not the discarded text.
    EXPECT_EQ(h.m_INFO.GetText(), "neu: Öl ");
}

// The notice shipped with the program has text of its own.
TEST_F(WrzHinweis, DerMitgelieferteHinweis)
{
    // Overrides the temporary folder from SetUp; TearDown restores the earlier one in any case.
    brn::ProgramState().m_installFolder = std::filesystem::path(BRN_DATA_BUILD).parent_path();
    CDlgWrzDbInfo dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    const QString text = brn::test::Control<QTextEdit>(&dlg, 1775)->toPlainText();
    EXPECT_TRUE(text.startsWith("Hinweis zur Wärmeerzeugerdatenbank")) << text.toStdString();
    EXPECT_TRUE(text.contains("„Beispiel Heiztechnik“")) << text.toStdString();
    // A replacement text for a missing file must not pass for the shipped notice.
    EXPECT_FALSE(text.contains("fehlt im Programmordner"));
    dlg.done(1);
}

}  // namespace
