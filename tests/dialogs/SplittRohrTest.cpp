// The device position page: dividing length and height, moving single resistances between the two
// sections, the limits, the three modes and the modal run for the breeches piece.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "dialogs/elements/CDlgSplittRohr.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/SplittRohr.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/QtTestHilfen.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::test::Control;

// Fills one row of a resistance table. An angle above 0 makes the row a bend of type ZT_KNICK with
// bWkl set; without one it becomes ZT_WINKEL_BLEIBT with bWkl 0. Rows that are not filled stay out
// of the list the page shows.
void SetzeZeile(CZeta& z, int nZeile, int nAnz, const char* bez, double dWinkel = 0.0)
{
    z.m_aZeta[nZeile].nTyp = dWinkel > 0 ? ZT_KNICK : ZT_WINKEL_BLEIBT;
    z.m_aZeta[nZeile].cwsAnz.m_sW = nAnz;
    z.m_aZeta[nZeile].csBez.m_cs = bez;
    z.m_aZeta[nZeile].bWkl = dWinkel > 0 ? 1 : 0;
    z.m_aZeta[nZeile].cwdWkl.m_dW = dWinkel;
}

// Keeps one page at a time. Each call of Zeige replaces the page, so a reference from an earlier
// call is dangling after the next one.
class SplittSeite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests type "1.5" and expect "45.0°", so the decimal sign must not depend on the
        // machine's setting.
        brn::ProgramState().m_decimal = ".";
    }
    // Starts every page evenly divided: L = 6 gives 3 and 3. All single resistances lie in the
    // section before the device, in rows 0 to 2, and the section after it gets none.
    CDlgSplittRohr& Zeige(int nModus, double L, double H, int bSchornstein = 0)
    {
        m_seite = std::make_unique<CDlgSplittRohr>(nModus);
        CDlgSplittRohr& s = *m_seite;
        s.m_dL = L;
        s.m_dH = H;
        s.m_cwdL1.m_dW = L / 2;
        s.m_cwdL2.m_dW = L / 2;
        s.m_cwdH1.m_dW = H / 2;
        s.m_cwdH2.m_dW = H / 2;
        s.m_bSchornstein = bSchornstein;
        SetzeZeile(s.m_ZetaVor, 0, 1, "Anschluss");
        SetzeZeile(s.m_ZetaVor, 1, 2, "Bogen", 45.0);
        SetzeZeile(s.m_ZetaVor, 2, 1, "Reinigung");
        s.resize(760, 460);
        // EXPECT instead of ASSERT, because ASSERT returns without a value and this method has to
        // return a reference.
        EXPECT_TRUE(brn::test::ZeigeAktiv(&s));
        return s;
    }
    // Gives the visible part of each list line by cutting at the first tab, behind which the table
    // row number stands. A missing list gives an empty result, so the comparison in the test fails
    // instead of crashing.
    static QStringList Zeilen(CDlgSplittRohr& s, int nId)
    {
        QStringList t;
        auto* l = Control<QListWidget>(&s, nId);
        for (int i = 0; l && i < l->count(); ++i) t << l->item(i)->text().section('\t', 0, 0);
        return t;
    }
    // Enters a value as a user would. Selecting all makes the text replace the old value, and Tab
    // leaves the field; the tests read the recalculated partner value directly afterwards. A
    // failed ASSERT here ends only this method, not the calling test.
    void Tippe(CDlgSplittRohr& s, int nId, const char* text)
    {
        auto* e = Control<CParsedEdit>(&s, nId);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
    }

    std::unique_ptr<CDlgSplittRohr> m_seite;
};

TEST(SplittListe, ZeilenUndZeilennummer)
{
    CZeta z;
    SetzeZeile(z, 0, 1, "Anschluss");
    SetzeZeile(z, 1, 2, "Bogen", 45.0);
    // Row 2 stays empty, so the third list line belongs to table row 3. List position and row
    // number differ, which is why the row is read from the text behind the tabs.
    SetzeZeile(z, 3, 1, "Reinigung");
    const auto alle = brn::splitt::ListenZeilen(z, false);
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(alle[0], " 1 x Anschluss\t\t\t\t\t\t\t\t\t\t0");
    EXPECT_EQ(alle[1], " 2 x Bogen 45.0°\t\t\t\t\t\t\t\t\t\t1");
    EXPECT_EQ(brn::splitt::ZeileAusText(alle[2]), 3);
    EXPECT_EQ(brn::splitt::ListenZeilen(z, true).size(), 2u);  // a chimney section's row 0 stays
    EXPECT_EQ(brn::splitt::ZeileAusText("ohne Tab"), -1);
}

TEST(SplittListe, SummenBleibenErhalten)
{
    using namespace brn::splitt;
    // L = 6, H = -2: every edit leaves the partner with the rest of the total.
    struct Fall { Feld f; double wert; double l1, h1, l2, h2; };
    // The partner is total minus edited value: l1 = 2.5 gives l2 = 6 - 2.5 = 3.5, and h1 = -0.5
    // gives h2 = -2 - (-0.5) = -1.5. An edit equal to the total leaves the partner at 0.
    for (const Fall c : {Fall{FELD_L1, 2.5, 2.5, -1, 3.5, -1}, Fall{FELD_L2, 6.0, 0.0, -1, 6.0, -1},
                         Fall{FELD_H1, -0.5, 3, -0.5, 3, -1.5}, Fall{FELD_H2, -2.0, 3, 0.0, 3, -2.0}}) {
        Aufteilung a{6.0, -2.0, 3.0, -1.0, 3.0, -1.0};
        // Indexed with the field constant, so the order of the pointers must match the values of
        // FELD_L1, FELD_H1, FELD_L2 and FELD_H2.
        double* ziel[] = {&a.l1, &a.h1, &a.l2, &a.h2};
        *ziel[c.f] = c.wert;
        HalteSumme(a, c.f);
        EXPECT_DOUBLE_EQ(a.l1, c.l1);
        EXPECT_DOUBLE_EQ(a.h1, c.h1);
        EXPECT_DOUBLE_EQ(a.l2, c.l2);
        EXPECT_DOUBLE_EQ(a.h2, c.h2);
    }
}

TEST_F(SplittSeite, HoeheNullSperrtNegativeHoeheErlaubtHBisNull)
{
    {
        // The block ends this reference before the next Zeige destroys its page.
        auto& s = Zeige(CDlgSplittRohr::MODUS_NEBENLUFT, 6.0, 0.0);
        EXPECT_FALSE(Control<QWidget>(&s, CDlgSplittRohr::IDC_H1)->isEnabled());
        EXPECT_FALSE(Control<QWidget>(&s, CDlgSplittRohr::IDC_H2)->isEnabled());
    }
    auto& s = Zeige(CDlgSplittRohr::MODUS_NEBENLUFT, 6.0, -3.0);
    EXPECT_TRUE(Control<QWidget>(&s, CDlgSplittRohr::IDC_H1)->isEnabled());
    Tippe(s, CDlgSplittRohr::IDC_H1, "-1");
    EXPECT_DOUBLE_EQ(s.m_cwdH1.m_dW, -1.0);
    EXPECT_DOUBLE_EQ(s.m_cwdH2.m_dW, -2.0);  // -3 - (-1)
    // CheckWert returns the error text; an empty string means the value is accepted.
    EXPECT_TRUE(s.m_cwdH1.CheckWert().empty());
    s.m_cwdH1.m_dW = 1.0;  // above 0 with a negative H
    EXPECT_FALSE(s.m_cwdH1.CheckWert().empty());
}

TEST_F(SplittSeite, LaengeGleichLGibtLeereZweiteLaengeDieFehlerhaftIst)
{
    auto& s = Zeige(CDlgSplittRohr::MODUS_NEBENLUFT, 6.0, 5.0);
    Tippe(s, CDlgSplittRohr::IDC_L1, "6");
    // The partner becomes 6 - 6 = 0 and is kept as it is; only the check reports it.
    EXPECT_DOUBLE_EQ(s.m_cwdL1.m_dW, 6.0);
    EXPECT_DOUBLE_EQ(s.m_cwdL2.m_dW, 0.0);
    EXPECT_FALSE(s.m_cwdL2.CheckWert().empty());  // below the minimum of 0.05 m
    Tippe(s, CDlgSplittRohr::IDC_L2, "1.5");
    EXPECT_DOUBLE_EQ(s.m_cwdL1.m_dW, 4.5);
    EXPECT_TRUE(s.m_cwdL1.CheckWert().empty());
    // The comma operator assigns first and then checks, so 6.5 is tested against L = 6.
    EXPECT_FALSE((s.m_cwdL1.m_dW = 6.5, s.m_cwdL1.CheckWert().empty()));  // above L
}

TEST_F(SplittSeite, LetzteEinheitLeertZeileUndKommtZurueck)
{
    auto& s = Zeige(CDlgSplittRohr::MODUS_NEBENLUFT, 6.0, 5.0);
    EXPECT_EQ(Zeilen(s, CDlgSplittRohr::IDC_LISTE_VOR),
              QStringList({" 1 x Anschluss", QString::fromUtf8(" 2 x Bogen 45.0°"), " 1 x Reinigung"}));
    auto* vor = Control<QListWidget>(&s, CDlgSplittRohr::IDC_LISTE_VOR);
    auto* rechts = Control<QPushButton>(&s, CDlgSplittRohr::IDC_NACH_RECHTS);
    rechts->click();  // nothing selected: nothing moves
    EXPECT_EQ(vor->count(), 3);
    vor->setCurrentRow(2);
    rechts->click();
    // The count reaches 0 and the name is cleared with it, so the row drops out of the list
    // before. The unit keeps its row index in the other table, which lets it return to row 2
    // below.
    EXPECT_EQ(s.m_ZetaVor.m_aZeta[2].cwsAnz.m_sW, 0);
    EXPECT_TRUE(s.m_ZetaVor.m_aZeta[2].csBez.m_cs.empty());
    EXPECT_EQ(Zeilen(s, CDlgSplittRohr::IDC_LISTE_NACH), QStringList({" 1 x Reinigung"}));
    EXPECT_EQ(vor->currentRow(), 0);  // index 2 is gone
    // Back by a double click in the list after.
    auto* nach = Control<QListWidget>(&s, CDlgSplittRohr::IDC_LISTE_NACH);
    nach->setCurrentRow(0);
    emit nach->itemDoubleClicked(nach->item(0));
    EXPECT_EQ(nach->count(), 0);
    EXPECT_EQ(s.m_ZetaVor.m_aZeta[2].cwsAnz.m_sW, 1);
    EXPECT_EQ(s.m_ZetaVor.m_aZeta[2].csBez.m_cs, "Reinigung");
    // One of two bends: both lists carry the row.
    vor->setCurrentRow(1);
    rechts->click();
    // One click moves one unit: 2 becomes 1 and 1, and the angle goes along. The row still exists
    // here, so the selection stays on it.
    EXPECT_EQ(s.m_ZetaVor.m_aZeta[1].cwsAnz.m_sW, 1);
    EXPECT_EQ(s.m_ZetaNach.m_aZeta[1].cwsAnz.m_sW, 1);
    EXPECT_DOUBLE_EQ(s.m_ZetaNach.m_aZeta[1].cwdWkl.m_dW, 45.0);
    EXPECT_EQ(vor->currentRow(), 1);
}

TEST_F(SplittSeite, SchornsteinDavorListetZeileNullNie)
{
    // Row 0, "Anschluss", is filled by Zeige all the same; the chimney flag only keeps it out of
    // the list.
    auto& s = Zeige(CDlgSplittRohr::MODUS_WAERMETAUSCHER, 6.0, 5.0, 1);
    EXPECT_EQ(Zeilen(s, CDlgSplittRohr::IDC_LISTE_VOR),
              QStringList({QString::fromUtf8(" 2 x Bogen 45.0°"), " 1 x Reinigung"}));
    EXPECT_EQ(s.BildName(), "IDB_ROHR_SPLITT_2");
}

TEST_F(SplittSeite, ModiTexteUndQuerschnitt)
{
    // nVor = 0 marks the mode whose group title is compared with a fixed text instead of a string
    // table entry.
    struct Fall { int nModus; bool bQuer; int nVor, nTitel; };
    for (const Fall f : {Fall{0, false, 0, 0}, Fall{2, false, 10597, 10599}, Fall{1, true, 10363, 10373}}) {
        auto& s = Zeige(f.nModus, 6.0, 5.0);
        // With the rectangular form the second width shows too, so a hidden field in the other
        // modes is due to the mode and not to the form.
        Control<QComboBox>(&s, CDlgSplittRohr::IDC_QFORM)->setCurrentIndex(2);  // rectangular
        s.OnFormWechsel();
        EXPECT_EQ(Control<QWidget>(&s, CDlgSplittRohr::IDC_QFORM)->isVisibleTo(&s), f.bQuer) << f.nModus;
        EXPECT_EQ(Control<QWidget>(&s, CDlgSplittRohr::IDC_DH)->isVisibleTo(&s), f.bQuer) << f.nModus;
        EXPECT_EQ(Control<QWidget>(&s, CDlgSplittRohr::IDC_WEITE2)->isVisibleTo(&s), f.bQuer) << f.nModus;
        const QString vor = Control<QGroupBox>(&s, CDlgSplittRohr::IDC_GRUPPE_VOR)->title();
        if (f.nVor) {
            EXPECT_EQ(vor.toStdString(), brn::LoadString(f.nVor));
            EXPECT_EQ(s.windowTitle().toStdString(), brn::LoadString(f.nTitel));
        } else {
            EXPECT_EQ(vor, QStringLiteral("Bis Nebenluftvorrichtung"));
        }
    }
}

TEST_F(SplittSeite, ApplyRechnetZweiteWerteNach)
{
    auto& s = Zeige(CDlgSplittRohr::MODUS_WAERMETAUSCHER, 6.0, 5.0);
    s.m_cwdL1.m_dW = 2.0;
    s.m_cwdH1.m_dW = 1.0;
    // A deliberately wrong value: Apply must replace it with 6 - 2 = 4, and likewise set H2 to 5 -
    // 1 = 4.
    s.m_cwdL2.m_dW = 99.0;
    s.ExchangeWerte(false);
    s.Apply();
    EXPECT_DOUBLE_EQ(s.m_cwdL2.m_dW, 4.0);
    EXPECT_DOUBLE_EQ(s.m_cwdH2.m_dW, 4.0);
}

TEST(SplittDialog, WeiterGibtDieAufteilungZurueckAbbruchNicht)
{
    brn::ProgramState().m_decimal = ".";
    CBrantelDoc doc;
    SetzeSplittDialog(doc, nullptr);
    ASSERT_TRUE(doc.SplittDialog);
    SplittRohrDaten d;
    d.dLaengeGesamt = 8.0;
    d.dHoeheGesamt = 7.0;
    d.dLaengeP = d.dLaengeS = 4.0;
    d.dHoeheP = d.dHoeheS = 3.5;
    d.nForm = 0;
    d.dDh = 0.15;
    SetzeZeile(d.zetaP, 1, 1, "Bogen", 90.0);
    // Registered before the call, because the dialog is modal and SplittDialog returns only after
    // it is closed. The flag in antwort is checked afterwards to show that the answer ran.
    auto antwort = brn::test::BeantworteNaechstenDialog([](QWidget* w) {
        auto* dlg = dynamic_cast<CDlgSplittRohr*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(Control<QWidget>(dlg, CDlgSplittRohr::IDC_QFORM)->isVisibleTo(dlg));
        dlg->m_cwdL1.m_dW = 3.0;
        dlg->m_cwdH1.m_dW = 2.0;
        dlg->ExchangeWerte(false);
        dlg->Apply();
        auto* vor = Control<QListWidget>(dlg, CDlgSplittRohr::IDC_LISTE_VOR);
        // List position 0 is table row 1 here, since row 0 of zetaP is empty; the results are
        // therefore checked in row 1.
        vor->setCurrentRow(0);
        Control<QPushButton>(dlg, CDlgSplittRohr::IDC_NACH_RECHTS)->click();
        Control<QPushButton>(dlg, 1)->click();  // "&Weiter"
    });
    ASSERT_TRUE(doc.SplittDialog(d));
    EXPECT_TRUE(*antwort);
    EXPECT_DOUBLE_EQ(d.dLaengeP, 3.0);
    // The second values follow from the totals: 8 - 3 = 5 for the length and 7 - 2 = 5 for the
    // height.
    EXPECT_DOUBLE_EQ(d.dLaengeS, 5.0);
    EXPECT_DOUBLE_EQ(d.dHoeheS, 5.0);
    EXPECT_EQ(d.zetaP.m_aZeta[1].cwsAnz.m_sW, 0);
    EXPECT_EQ(d.zetaS.m_aZeta[1].cwsAnz.m_sW, 1);
    EXPECT_DOUBLE_EQ(d.dDh, 0.15);

    SplittRohrDaten vorher = d;
    brn::test::BeantworteNaechstenDialog([](QWidget* w) {
        Control<QPushButton>(w, 2)->click();  // "Abbruch"
    });
    EXPECT_FALSE(doc.SplittDialog(d));
    EXPECT_DOUBLE_EQ(d.dLaengeP, vorher.dLaengeP);
}

}  // namespace
