// The merge question: sketch and text by variant and place, and the answer reaching the document.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgZusammRohr.h"
#include "elements/sections/CSchorn.h"
#include "platform/StringTable.h"

namespace {

// Runs the dialog without showing it: variant and place are set first because Initialisiere picks
// the sketch name and label text from them.
TEST(ZusammRohr, SkizzeUndTextNachVarianteUndOrt)
{
    // Within a variant the place flag moves the text id up by one: 0/0 expects 10368, 0/1 expects
    // 10369. Variants 5 and -1 have no question, so sketch and label must stay empty; nText 0
    // marks that.
    struct { int nVariante; int bSchornstein; const char* skizze; int nText; } faelle[] = {
        {0, 0, "IDB_ROHR_ZU", 10368},   {0, 1, "IDB_ROHR_ZU", 10369}, {1, 0, "IDB_ROHR_ZU_1", 10366},
        {1, 1, "IDB_ROHR_ZU_1", 10367}, {2, 0, "IDB_ROHR_ZU", 10600}, {2, 1, "IDB_ROHR_ZU", 10601},
        {5, 1, "", 0},                  {-1, 0, "", 0},
    };
    for (const auto& f : faelle) {
        CDlgZusammRohr dlg;
        dlg.m_nVariante = f.nVariante;
        dlg.m_bSchornstein = f.bSchornstein;
        dlg.Initialisiere();
        EXPECT_EQ(dlg.m_strSkizze, f.skizze) << f.nVariante << "/" << f.bSchornstein;
        const std::string text = f.nText ? brn::LoadString(f.nText) : std::string();
        EXPECT_EQ(dlg.TextFeld()->text().toStdString(), text) << f.nVariante << "/" << f.bSchornstein;
        if (f.nText) {
            // Without this, an empty string from the table would match an empty label and the case
            // would pass.
            EXPECT_FALSE(text.empty());
        }
    }
}

// Presses the button with that text on the modal dialog once it shows.
void DrueckeSpaeter(const QString& knopf, int* pGefragt)
{
    // The zero timer fires once an event loop runs, here the modal dialog's own, so it must be
    // armed before each call that asks. The counter is the caller's local and must outlive the
    // shot.
    QTimer::singleShot(0, [knopf, pGefragt] {
        auto* dlg = dynamic_cast<CDlgZusammRohr*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda; the counter then stays put and the caller's
        // check on it fails too.
        ASSERT_NE(dlg, nullptr);
        ++*pGefragt;
        EXPECT_EQ(dlg->m_nVariante, 0);
        EXPECT_EQ(dlg->m_bSchornstein, 1);
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == knopf) b->click();
    });
}

TEST(ZusammRohr, NeinBehaeltBeideAbschnitte)
{
    brn::test::CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    ASSERT_TRUE(doc.ZusammenfuehrenDialog);  // the master set the question
    doc.Aufbau.AbsSchorn.m_sW = 1;
    doc.CreateAufbau();
    ASSERT_EQ(doc.SchornListe.size(), 2u);
    CSchorn& unten = *doc.SchornListe[0];
    CSchorn& oben = *doc.SchornListe[1];
    // Copied by value, since "&Ja" changes the lower section in place.
    const double lUnten = unten.m_cwdL.m_dW;
    int nAnzahl = 1, nMarke = 5, nGefragt = 0;
    DrueckeSpaeter("&Nein", &nGefragt);
    // "&Nein" must leave count, mark and length untouched; the "&Ja" call below starts from the
    // same state.
    EXPECT_FALSE(doc.ZusammenfuehrenRohr(0, 1, oben, unten, nAnzahl, nMarke));
    EXPECT_EQ(nGefragt, 1);
    EXPECT_EQ(nAnzahl, 1);
    EXPECT_EQ(nMarke, 5);
    EXPECT_DOUBLE_EQ(unten.m_cwdL.m_dW, lUnten);
    DrueckeSpaeter("&Ja", &nGefragt);
    EXPECT_TRUE(doc.ZusammenfuehrenRohr(0, 1, oben, unten, nAnzahl, nMarke));
    EXPECT_EQ(nGefragt, 2);
    EXPECT_EQ(nAnzahl, 0);
    // The lower section grows by the upper one's length, and the upper object is still read after
    // the merge.
    EXPECT_DOUBLE_EQ(unten.m_cwdL.m_dW, lUnten + oben.m_cwdL.m_dW);
}

}  // namespace
