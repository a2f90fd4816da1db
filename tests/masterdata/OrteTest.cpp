// The place table and the place search on a PLZORT table made by the test.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "StammdatenUmgebung.h"
#include "app/CBrantelApp.h"
#include "app/DesktopDialoge.h"
#include "dialogs/elements/CDlgGrunddaten.h"
#include "dialogs/masterdata/CDlgOrte.h"
#include "dialogs/masterdata/CDlgOrteSearch.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "support/QtTestHilfen.h"
#include "ui/CPromptMessage.h"

namespace {

using brn::test::BeantworteNaechstenDialog;
using brn::test::Control;

// Each test starts with the same five places. The members keep the record number of each place, so
// a test can tell where the table stands (RecNo) from what the form shows (Text). Every test
// changes the table through the dialog's buttons and then looks at the form, the message log and
// the table fields separately.
class OrtDialoge : public brn::test::CStammdatenTest {
protected:
    void SetUp() override
    {
        CStammdatenTest::SetUp();
        // Record numbers 1..5; post-code order: 10115, 50667, 80331, 80999, 99999.
        m_nBerlin = Ort("10115", "Berlin", "D", 34);
        // Record order and post-code order differ on purpose: by post code the record numbers run
        // 1, 3, 2, 5, 4. A dialog that stepped through raw record numbers would show München
        // second and fail.
        m_nMuenchen = Ort("80331", "München", "Bayern", 519);
        m_nKoeln = Ort("50667", "Köln", "NRW", 53);
        // The lower-case name checks that the search ignores case, and -99 is the altitude at
        // which the dialogs show their red hint. No other place here has either.
        m_nMoos = Ort("99999", "moosdorf", "Bayern", -99);
        m_nMuehl = Ort("80999", "Mühlhausen", "Bayern", 480);
        // Puts the table on the first record of its order, so no test depends on where the inserts
        // left it.
        Orte().GetData()->Top();
    }
    // Reads the edit on the form, not the table field; the two differ as long as typed text has
    // not been stored.
    QString Text(QWidget* dlg, int nId) { return Control<QLineEdit>(dlg, nId)->text(); }
    void Klick(QWidget* dlg, int nId) { Control<QPushButton>(dlg, nId)->click(); }
    // isHidden() asks only whether the hint itself was hidden, so the answer does not depend on
    // its parent window being visible.
    bool HinweisSichtbar(CDlgOrte& dlg) { return !Control(&dlg, CDlgOrte::IDC_HINWEIS)->isHidden(); }

    // These numbers hold only until a record is deleted: packing renumbers the records behind it.
    long m_nBerlin = 0, m_nMuenchen = 0, m_nKoeln = 0, m_nMoos = 0, m_nMuehl = 0;
};

// 1054 steps back and 1055 steps forward in post-code order. A step beyond either end must give a
// message and leave both the form and the table on the end record.
TEST_F(OrtDialoge, BlaetternUeberBeideEndenBleibtAmEndsatz)
{
    CDlgOrte dlg;
    dlg.show();
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_PLZ), "10115");  // opens on the first in post-code order
    Klick(&dlg, 1054);                                  // "&<" on the first
    EXPECT_EQ(LetzteMeldung(), "Erster Datensatz gelesen.");
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_PLZ), "10115");
    for (int i = 0; i < 4; ++i) Klick(&dlg, 1055);
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_PLZ), "99999");
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_ORT), "moosdorf");
    // The log already holds the message from the first record, so the count is taken here to show
    // that the next click adds exactly one.
    const std::size_t vorher = Meldungen().size();
    Klick(&dlg, 1055);                                  // "&>" on the last
    ASSERT_EQ(Meldungen().size(), vorher + 1);
    EXPECT_EQ(LetzteMeldung(), "Letzter Datensatz gelesen.");
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_PLZ), "99999");
    EXPECT_EQ(Orte().GetData()->RecNo(), m_nMoos);
    // One step back must reach 80999. Had the table been left behind its last record, this step
    // would only have come back to 99999.
    Klick(&dlg, 1054);
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_PLZ), "80999");
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_HOEHE), "480");
}

// "Neu" takes its values from the form, including edits not yet stored, and appends them as record
// 6 with the HAND flag set.
TEST_F(OrtDialoge, NeuKopiertDenGezeigtenOrtMitHand)
{
    CDlgOrte dlg;
    dlg.show();
    Klick(&dlg, 1055);  // Köln
    // Changed in the form only. The new text is what tells the copy in record 6 from the untouched
    // "NRW" in record 3.
    Control<QLineEdit>(&dlg, CDlgOrte::IDC_LAND)->setText("Nordrhein-Westfalen");
    Klick(&dlg, 1052);
    // The field members follow the table's current record: after the click they read the new
    // record 6, and after Go(m_nKoeln) the same members read record 3.
    CPlzOrtTab& t = Orte();
    ASSERT_EQ(t.GetData()->RecCount(), 6);
    EXPECT_EQ(t.GetData()->RecNo(), 6);
    EXPECT_EQ(t.m_PLZ.GetStr(), "50667");
    EXPECT_EQ(t.m_ORT.GetStr(), "Köln");
    EXPECT_EQ(t.m_LAND.GetStr(), "Nordrhein-Westfalen");
    EXPECT_EQ(t.m_GEOH.GetLong(), 53);
    EXPECT_TRUE(t.m_HAND.GetBool());
    // The shown record was not stored: the copy went into the new record only.
    ASSERT_EQ(t.GetData()->Go(m_nKoeln), 0);
    EXPECT_EQ(t.m_LAND.GetStr(), "NRW");
    EXPECT_FALSE(t.m_HAND.GetBool());
}

TEST_F(OrtDialoge, AktuallSpeichertMitGrenzenUndHoeheAlsZahl)
{
    CDlgOrte dlg;
    dlg.show();
    // The edits cut at the field widths; the altitude is stored as the number typed.
    auto* plz = Control<QLineEdit>(&dlg, CDlgOrte::IDC_PLZ);
    // Fourteen characters go in and the edit keeps the first ten, so the stored post code is
    // already cut before saving.
    plz->setText("12345678901234");
    EXPECT_EQ(plz->text(), "1234567890");
    Control<QLineEdit>(&dlg, CDlgOrte::IDC_HOEHE)->setText("-12");
    Klick(&dlg, 1057);
    EXPECT_EQ(Orte().m_PLZ.GetStr(), "1234567890");
    EXPECT_EQ(Orte().m_GEOH.GetLong(), -12);
    EXPECT_TRUE(Orte().m_HAND.GetBool());
}

// Deleting asks nothing and packs at once, then shows the first place in post-code order rather
// than a neighbour of the deleted one.
TEST_F(OrtDialoge, LoeschenPacktOhneFrageUndZeigtDenErsten)
{
    CDlgOrte dlg;
    dlg.show();
    Klick(&dlg, 1055);
    Klick(&dlg, 1055);  // München
    ASSERT_EQ(Text(&dlg, CDlgOrte::IDC_ORT), QString::fromUtf8("München"));
    Klick(&dlg, 1053);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(Orte().GetData()->RecCount(), 4);
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_PLZ), "10115");
    // Packed for good: the table read again lacks the place, and the records after it moved up.
    Datenbank().m_pPLZORT = std::make_unique<CPlzOrtTab>(m_ordner / "PLZORT");
    ASSERT_EQ(Orte().GetData()->RecCount(), 4);
    // Köln was record 3. With München (record 2) packed away it is record 2, so m_nKoeln no longer
    // points to it here.
    ASSERT_EQ(Orte().GetData()->Go(2), 0);
    EXPECT_EQ(Orte().m_ORT.GetStr(), QString::fromUtf8("Köln").toStdString());
}

// "Akt&ualisieren" on a table without places (the last one deleted) updates no record: an empty
// form stores nothing and says so; a place typed there is stored as a new one.
TEST_F(OrtDialoge, AktualisierenOhneOrtSpeichertNichtsOderEinenNeuen)
{
    CDlgOrte dlg;
    dlg.show();
    // After each deletion the form shows the first remaining place, so five clicks without
    // browsing remove all five.
    for (int i = 0; i < 5; ++i) Klick(&dlg, 1053);
    ASSERT_EQ(Orte().GetData()->RecCount(), 0);
    ASSERT_TRUE(Meldungen().empty());
    // An altitude alone does not make a place: the form still counts as empty with "0" in this
    // edit.
    Control<QLineEdit>(&dlg, CDlgOrte::IDC_HOEHE)->setText("0");
    Klick(&dlg, 1057);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(LetzteMeldung(), "Der Ort wurde nicht gespeichert: Es wird kein Ort gezeigt, und die Maske ist leer.\n"
                               "Geben Sie den Ort ein, den die Tabelle aufnehmen soll.");
    EXPECT_NE(dlg.m_pPrompt->text(), "Der Ort wurde gespeichert.");
    EXPECT_EQ(Orte().GetData()->RecCount(), 0);

    Control<QLineEdit>(&dlg, CDlgOrte::IDC_PLZ)->setText("24103");
    Control<QLineEdit>(&dlg, CDlgOrte::IDC_ORT)->setText("Kiel");
    Control<QLineEdit>(&dlg, CDlgOrte::IDC_HOEHE)->setText("5");
    Klick(&dlg, 1057);
    // Still the one message from the refused attempt; the successful save reports only in the
    // prompt line.
    EXPECT_EQ(Meldungen().size(), 1u);
    ASSERT_EQ(Orte().GetData()->RecCount(), 1);
    EXPECT_EQ(Orte().m_ORT.GetStr(), "Kiel");
    EXPECT_EQ(Orte().m_GEOH.GetLong(), 5);
    EXPECT_EQ(dlg.m_pPrompt->text(), "Der Ort wurde gespeichert.");
}

// A form emptied of post code, place and region stores nothing over the shown place, nor as a new
// one: it says so, and the prompt line keeps no note of an earlier save.
TEST_F(OrtDialoge, LeereMaskeUeberschreibtKeinenOrtUndLegtKeinenAn)
{
    CDlgOrte dlg;
    dlg.show();
    Klick(&dlg, 1055);  // Köln
    // A successful save first, so that the prompt line holds a note which the refused attempts
    // below must remove.
    Klick(&dlg, 1057);
    ASSERT_EQ(dlg.m_pPrompt->text(), "Der Ort wurde gespeichert.");
    for (int nId : {CDlgOrte::IDC_PLZ, CDlgOrte::IDC_ORT, CDlgOrte::IDC_LAND})
        Control<QLineEdit>(&dlg, nId)->clear();
    // Differs from the stored 53, so the check on m_GEOH at the end shows that the altitude was
    // not written on its own either.
    Control<QLineEdit>(&dlg, CDlgOrte::IDC_HOEHE)->setText("100");
    const std::string leer = "Der Ort wurde nicht gespeichert: Postleitzahl, Ort und Land/Bezirk sind leer.\n"
                             "Einen Ort entfernt „Löschen“; einen neuen legt „Neu“ mit seinen Angaben an.";
    for (int nKnopf : {1057, 1052}) {  // "Akt&ualisieren", "&Neu"
        // The log is emptied for each button, so a count of 1 belongs to this click alone.
        brn::HeadlessMessages().m_entries.clear();
        Klick(&dlg, nKnopf);
        ASSERT_EQ(Meldungen().size(), 1u) << nKnopf;
        EXPECT_EQ(LetzteMeldung(), leer) << nKnopf;
        EXPECT_NE(dlg.m_pPrompt->text(), "Der Ort wurde gespeichert.") << nKnopf;
    }
    CPlzOrtTab& t = Orte();
    EXPECT_EQ(t.GetData()->RecCount(), 5);
    ASSERT_EQ(t.GetData()->Go(m_nKoeln), 0);
    EXPECT_EQ(t.m_PLZ.GetStr(), "50667");
    EXPECT_EQ(t.m_ORT.GetStr(), "Köln");
    EXPECT_EQ(t.m_GEOH.GetLong(), 53);

    // Browsing on after a save leaves no note of it under the next place.
    Klick(&dlg, 1054);
    // The step back has filled the form with Berlin's stored texts, so it is no longer empty and
    // this save goes through.
    Klick(&dlg, 1057);
    ASSERT_EQ(dlg.m_pPrompt->text(), "Der Ort wurde gespeichert.");
    Klick(&dlg, 1055);
    EXPECT_NE(dlg.m_pPrompt->text(), "Der Ort wurde gespeichert.");
}

// The hint is decided when a record is shown, from its altitude. Typing or storing another
// altitude does not change it until the record is shown again.
TEST_F(OrtDialoge, HinweisNurBeiHoeheMinus99)
{
    CDlgOrte dlg;
    dlg.show();
    EXPECT_FALSE(HinweisSichtbar(dlg));
    for (int i = 0; i < 4; ++i) Klick(&dlg, 1055);
    ASSERT_EQ(Text(&dlg, CDlgOrte::IDC_ORT), "moosdorf");
    EXPECT_TRUE(HinweisSichtbar(dlg));
    EXPECT_EQ(Control<QLabel>(&dlg, CDlgOrte::IDC_HINWEIS)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    Control<QLineEdit>(&dlg, CDlgOrte::IDC_HOEHE)->setText("612");
    Klick(&dlg, 1057);
    EXPECT_TRUE(HinweisSichtbar(dlg));  // the form is not shown again on storing
    Klick(&dlg, 1054);
    EXPECT_FALSE(HinweisSichtbar(dlg));
    // Coming back reads the stored 612 instead of -99, so the hint now stays away.
    Klick(&dlg, 1055);
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_HOEHE), "612");
    EXPECT_FALSE(HinweisSichtbar(dlg));
}

// The tips appear before the entry is written. The entry is set to 0 before the second dialog is
// built, and that dialog then has none.
TEST_F(OrtDialoge, ToolTipsNachIniSchalter)
{
    {
        CDlgOrte dlg;
        dlg.show();
        EXPECT_EQ(Control(&dlg, 1052)->toolTip(), "Neuen Datensatz anlegen, Ort speichern.");
        EXPECT_EQ(Control(&dlg, 1)->toolTip(), QString::fromUtf8("PLZ, geodätische Höhe und Ortsnamen übernehmen."));
    }
    brn::AppIni().WriteInt("Global", "ToolTip", 0);
    CDlgOrte dlg;
    dlg.show();
    EXPECT_TRUE(Control(&dlg, 1052)->toolTip().isEmpty());
}

// Button 1 hands over the texts as they stand in the form, edits included, without writing them to
// the table. A caller must therefore not expect the record to match m_strOrt.
TEST_F(OrtDialoge, WeiterGibtDieGezeigtenTexteZurueck)
{
    CDlgOrte dlg;
    dlg.show();
    Klick(&dlg, 1055);
    Control<QLineEdit>(&dlg, CDlgOrte::IDC_ORT)->setText("Köln-Deutz");
    Klick(&dlg, 1);
    EXPECT_EQ(dlg.result(), brn::IDOK);
    EXPECT_EQ(dlg.m_strPLZ, "50667");
    EXPECT_EQ(dlg.m_strOrt, "Köln-Deutz");
    EXPECT_EQ(dlg.m_strLand, "NRW");
    EXPECT_EQ(Orte().m_ORT.GetStr(), "Köln");  // shown, not stored

    CDlgOrte abbruch;
    abbruch.show();
    Klick(&abbruch, 2);
    EXPECT_EQ(abbruch.result(), brn::IDCANCEL);
}

TEST_F(OrtDialoge, SucheZeigtDenGewaehltenOrt)
{
    CDlgOrte dlg;
    dlg.show();
    // The search is modal and the click on 1056 returns only after it closes, so the answer has to
    // be set up beforehand. The flag behind erledigt shows afterwards that the dialog really came
    // up.
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* suche = dynamic_cast<CDlgOrteSearch*>(modal);
        ASSERT_NE(suche, nullptr);
        QTest::keyClicks(Control(suche, CDlgOrteSearch::IDC_SUCHTEXT), "K");
        ASSERT_EQ(suche->Liste()->count(), 1);
        suche->Liste()->setCurrentRow(0);
        Control<QPushButton>(suche, 1)->click();
    });
    Klick(&dlg, 1056);
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Text(&dlg, CDlgOrte::IDC_ORT), QString::fromUtf8("Köln"));
    EXPECT_EQ(Orte().GetData()->RecNo(), m_nKoeln);

    // Cancelled: back to the record it stood on.
    erledigt = BeantworteNaechstenDialog(brn::IDCANCEL);
    // Each prepared answer serves one dialog, which is why a new one was set before this click.
    Klick(&dlg, 1056);
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(Orte().GetData()->RecNo(), m_nKoeln);
}

// The hooks link the dialogs to the rest of the program: hooks.orte opens the place table, and
// s_fnOrtSuche runs the search and returns the record number of the chosen place, or 0 when
// cancelled.
TEST_F(OrtDialoge, HakenOeffnenOrtstabelleUndOrtsucheDerGrunddaten)
{
    CAppDialoge hooks;
    SetzeDesktopDialoge(hooks);
    ASSERT_TRUE(hooks.orte);
    auto erledigt = BeantworteNaechstenDialog([](QWidget* modal) {
        auto* orte = dynamic_cast<CDlgOrte*>(modal);
        ASSERT_NE(orte, nullptr);
        EXPECT_EQ(Control<QLineEdit>(orte, CDlgOrte::IDC_PLZ)->text(), "10115");
        Control<QPushButton>(orte, 1)->click();
    });
    hooks.orte();
    EXPECT_TRUE(*erledigt);

    // The base-data page's F4 on the altitude: the search with the altitude warning, over the page
    // that asked (which outlives it).
    QWidget seite;
    erledigt = BeantworteNaechstenDialog([&seite](QWidget* modal) {
        auto* suche = dynamic_cast<CDlgOrteSearch*>(modal);
        ASSERT_NE(suche, nullptr);
        EXPECT_EQ(suche->parentWidget(), &seite);
        EXPECT_TRUE(suche->m_bHoeheWarnung);
        QTest::keyClicks(Control(suche, CDlgOrteSearch::IDC_SUCHTEXT), "k");
        // One typed letter only fills the list and chooses nothing, so the row has to be set
        // before button 1.
        suche->Liste()->setCurrentRow(0);
        Control<QPushButton>(suche, 1)->click();
    });
    EXPECT_EQ(CDlgGrunddaten::s_fnOrtSuche(&seite), m_nKoeln);
    EXPECT_TRUE(*erledigt);
    erledigt = BeantworteNaechstenDialog(brn::IDCANCEL);
    EXPECT_EQ(CDlgGrunddaten::s_fnOrtSuche(&seite), 0);
    // The hook is static and outlives this test. A stub that answers like a cancelled search keeps
    // later tests from opening a modal dialog through it.
    CDlgGrunddaten::s_fnOrtSuche = [](QWidget*) { return 0L; };
}

// ---- the place search ----

class OrtSuche : public OrtDialoge {
protected:
    // This overload hides the base class's Tippe, so the call has to name the base.
    void Tippe(CDlgOrteSearch& dlg, const char* text) { CStammdatenTest::Tippe(Control(&dlg, CDlgOrteSearch::IDC_SUCHTEXT), text); }
    QStringList Zeilen(CDlgOrteSearch& dlg)
    {
        QStringList z;
        for (int i = 0; i < dlg.Liste()->count(); ++i) z << dlg.Liste()->item(i)->text();
        return z;
    }
};

// The last argument picks the layout: 1 puts the place first, 0 the post code. Both layouts take
// 90 characters before the record number: 50 + 1 + 10 + 29 and 10 + 1 + 50 + 29.
TEST_F(OrtSuche, ZeilenInFesterBreiteMitSatznummerAmEnde)
{
    // Post code cut to 10 and filled to 10, place cut to 40 and filled to 50, 29 blanks, the number.
    const QString nachOrt = CDlgOrteSearch::Zeile("80331", "München", 2, 1);
    // Widths count characters, not UTF-8 bytes: "München" is 7 characters, so 43 blanks fill it to
    // 50.
    EXPECT_EQ(nachOrt, QString::fromUtf8("München") + QString(43, ' ') + ' ' + "80331     " + QString(29, ' ') + "2");
    const QString nachPlz = CDlgOrteSearch::Zeile("80331", std::string(45, 'x'), 17, 0);
    EXPECT_EQ(nachPlz, "80331      " + QString(40, 'x') + QString(10, ' ') + QString(29, ' ') + "17");
    // The number at the end of the line leads from a list row back to its record.
    EXPECT_EQ(brn::dlg::SatzNrAusZeile(nachPlz), 17);
}

// The first letter fills the list; further letters only move the selection within it. m_lSatzNr
// stays 0 until a row is chosen.
TEST_F(OrtSuche, BuchstabeFuelltNachNamenUndWeitereWaehlenOhneNeuFuellen)
{
    CDlgOrteSearch dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_EQ(dlg.Liste()->count(), 0);  // empty until the user types
    EXPECT_EQ(dlg.Liste()->font().family(), QStringLiteral("Liberation Mono"));
    Tippe(dlg, "m");
    // Every place whose name begins with M or m, ordered by the line text without regard to case.
    const QStringList z = Zeilen(dlg);
    ASSERT_EQ(z.size(), 3);
    EXPECT_TRUE(z[0].startsWith("moosdorf"));
    EXPECT_TRUE(z[1].startsWith(QString::fromUtf8("Mühlhausen")));
    EXPECT_TRUE(z[2].startsWith(QString::fromUtf8("München")));
    EXPECT_EQ(dlg.m_strBuchstabe, "M");
    EXPECT_EQ(dlg.m_lSatzNr, 0);
    QListWidgetItem* erste = dlg.Liste()->item(0);

    // Among the rows moosdorf, Mühlhausen and München, "mü" still fits two; the "n" leaves only
    // row 2.
    Tippe(dlg, "ün");  // "mün"
    EXPECT_EQ(dlg.Liste()->item(0), erste);                    // not filled again
    EXPECT_EQ(dlg.Liste()->currentRow(), 2);
    EXPECT_EQ(dlg.m_lSatzNr, m_nMuenchen);
    // The table is back on its working tag.
    EXPECT_EQ(Orte().GetData()->SelectedTag(), Orte().m_tagPLZ);

    Control<QPushButton>(&dlg, 1)->click();
    EXPECT_EQ(dlg.result(), brn::IDOK);
    EXPECT_EQ(dlg.m_lSatzNr, m_nMuenchen);
}

TEST_F(OrtSuche, NachPostleitzahlen)
{
    CDlgOrteSearch dlg;
    // Set before the dialog is shown; 0 sorts by post code, and the matching radio button must
    // come up checked.
    dlg.m_nSortierung = 0;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_TRUE(Control<QRadioButton>(&dlg, CDlgOrteSearch::IDC_PLZ)->isChecked());
    Tippe(dlg, "8");
    const QStringList z = Zeilen(dlg);
    ASSERT_EQ(z.size(), 2);
    EXPECT_TRUE(z[0].startsWith("80331      M"));
    EXPECT_TRUE(z[1].startsWith("80999      M"));
    // The search text is now "809", which passes over 80331 and selects 80999.
    Tippe(dlg, "09");
    EXPECT_EQ(dlg.m_lSatzNr, m_nMuehl);
}

// OK closes with IDOK even when nothing was found. A caller has to check m_lSatzNr for 0 and
// cannot rely on the result alone.
TEST_F(OrtSuche, BuchstabeOhneTrefferGibtNull)
{
    CDlgOrteSearch dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Tippe(dlg, "x");
    EXPECT_EQ(dlg.Liste()->count(), 0);
    Control<QPushButton>(&dlg, 1)->click();
    EXPECT_EQ(dlg.result(), brn::IDOK);
    EXPECT_EQ(dlg.m_lSatzNr, 0);
}

TEST_F(OrtSuche, OrdnungsknopfLeertUndGleicherBuchstabeFuelltNeu)
{
    CDlgOrteSearch dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto* edit = Control(&dlg, CDlgOrteSearch::IDC_SUCHTEXT);
    Tippe(dlg, "b");
    ASSERT_EQ(dlg.Liste()->count(), 1);
    // The list is already sorted by name, as "b" found Berlin. A click on the order in force still
    // empties the list and returns the focus to the search text.
    Control<QRadioButton>(&dlg, CDlgOrteSearch::IDC_ORTSNAMEN)->click();
    EXPECT_EQ(dlg.Liste()->count(), 0);
    EXPECT_TRUE(edit->hasFocus());
    // The edit still holds the old "b". Removing it makes the next "b" a first letter again, and
    // the list must be filled although the letter is the same as last time.
    brn::test::Taste(edit, Qt::Key_Backspace);
    Tippe(dlg, "b");
    EXPECT_EQ(dlg.Liste()->count(), 1);
}

TEST_F(OrtSuche, HoehenwarnungBeiMinus99)
{
    CDlgOrteSearch dlg;
    dlg.m_bHoeheWarnung = true;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    auto* warnung = Control<QLabel>(&dlg, CDlgOrteSearch::IDC_HOEHE_WARNUNG);
    EXPECT_TRUE(warnung->isHidden());
    // "m" fills the list and "o" selects moosdorf, the place with -99.
    Tippe(dlg, "mo");
    EXPECT_EQ(dlg.m_lSatzNr, m_nMoos);
    EXPECT_FALSE(warnung->isHidden());
    EXPECT_EQ(warnung->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Selecting a row directly updates the record number and the hint just as typing does.
    dlg.Liste()->setCurrentRow(2);  // München, with an altitude
    EXPECT_EQ(dlg.m_lSatzNr, m_nMuenchen);
    EXPECT_TRUE(warnung->isHidden());

    // Without the flag the hint stays hidden.
    CDlgOrteSearch ohne;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&ohne));
    Tippe(ohne, "mo");
    EXPECT_TRUE(Control(&ohne, CDlgOrteSearch::IDC_HOEHE_WARNUNG)->isHidden());
}

TEST_F(OrtSuche, DoppelklickNimmtDieZeile)
{
    CDlgOrteSearch dlg;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    Tippe(dlg, "k");
    QListWidget* liste = dlg.Liste();
    // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not to
    // the list widget.
    const QRect r = liste->visualItemRect(liste->item(0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(dlg.result(), brn::IDOK);
    EXPECT_EQ(dlg.m_lSatzNr, m_nKoeln);
}

}  // namespace
