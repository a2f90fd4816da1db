// The construction-type page in the guided input with a system of the catalogue: a whole
// construction type shows its thermal resistance, and a faulty list is red without colouring
// the list it opens.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgBauart.h"
#include "elements/sections/CSchorn.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::test::CMasterLauf;

class BauartKatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The run's catalogue and sinks are in the program state already (the harness set them).
        brn::ProgramState().m_decimal = ".";
        m_lauf.Zeige();
        // The chimney section's first page is its construction type.
        m_lauf.m_master->ShowElement(m_lauf.m_doc->SchornListe.front().get());
        CMasterLauf::Verarbeite();
        for (CDlgBauart* s : m_lauf.m_master->findChildren<CDlgBauart*>())
            if (s->isVisible()) m_seite = s;
        ASSERT_NE(m_seite, nullptr);
    }
    QComboBox* Liste(int nId) const { return m_seite->Liste(nId); }
    // As the planner picks an entry: the list's own signal, the text found by its beginning.
    void Waehle(int nId, const char* text)
    {
        QComboBox* c = Liste(nId);
        ASSERT_NE(c, nullptr);
        const int n = c->findText(QString::fromUtf8(text), Qt::MatchStartsWith);
        ASSERT_GE(n, 0) << text;
        c->setCurrentIndex(n);
        emit c->activated(n);
        CMasterLauf::Verarbeite();
    }

    brn::test::CMasterLauf m_lauf{"Holzofen-Mauerwerk.bn1"};
    CDlgBauart* m_seite = nullptr;
};

// "Edelstahl doppelwandig 25 mm" stands for its whole wall (WDWCALC): no one λ, but the
// catalogue's thermal resistance WDW = 0.430 m²K/W, read-only.
TEST_F(BauartKatalog, GanzeBauartZeigtIhrenWaermedurchlasswiderstand)
{
    brn::ProgramState().m_ergebnisGueltig = true;
    // The sample's inner pipe is typed in ("Mauerwerk"): F6 on its name brings the list.
    CMyComboBox* name = m_seite->Liste(CDlgBauart::IDC_NAME);
    ASSERT_TRUE(name && name->m_pTwin && name->m_pTwin->isVisible());
    name->m_pTwin->setFocus();
    QTest::keyClick(name->m_pTwin, Qt::Key_F6);
    CMasterLauf::Verarbeite();
    EXPECT_TRUE(name->isVisible());
    // The list without a maker begins with two headings; neither is taken as a layer.
    EXPECT_FALSE(name->currentText().startsWith(QLatin1Char('@'))) << name->currentText().toStdString();
    Waehle(CDlgBauart::IDC_HERSTELLER, "Muster Abgastechnik");
    Waehle(CDlgBauart::IDC_NAME, "Edelstahl doppelwandig 25 mm");
    auto* feld = brn::test::Control<CParsedEdit>(m_seite, CDlgBauart::IDC_WERT);
    auto* label = brn::test::Control<QLabel>(m_seite, CDlgBauart::IDC_LBL_WERT);
    ASSERT_TRUE(feld && label);
    EXPECT_TRUE(feld->isVisible());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text().toStdString(), "(1/D)");
    EXPECT_EQ(feld->text().toStdString(), "0.43*");
    EXPECT_TRUE(feld->isReadOnly());
    // F6 has no conductivity to switch to.
    EXPECT_EQ(brn::ui::ZidSendAn(m_seite, brn::ui::WM_ZID_EINGABE, 0L, feld->m_pWert), 1);
    EXPECT_EQ(label->text().toStdString(), "(1/D)");
    EXPECT_EQ(feld->text().toStdString(), "0.43*");

}

// The list marked faulty shows red; the list it opens keeps the window's colours, so its
// entries stay readable.
TEST_F(BauartKatalog, FehlerRotNurAufDerGeschlossenenListe)
{
    m_seite->ZeigeFeldFehler(CDlgBauart::IDC_NAME, "");
    QComboBox* c = Liste(CDlgBauart::IDC_NAME);
    ASSERT_NE(c, nullptr);
    const QColor rot(255, 0, 0);
    EXPECT_EQ(c->palette().color(QPalette::Button), rot);
    c->showPopup();
    CMasterLauf::Verarbeite();
    QAbstractItemView* liste = c->view();
    ASSERT_TRUE(liste->isVisible());
    for (auto rolle : {QPalette::Base, QPalette::Window, QPalette::Button})
        EXPECT_NE(liste->palette().color(rolle), rot) << rolle;
    EXPECT_NE(liste->window()->palette().color(QPalette::Window), rot);
    c->hidePopup();
}

}  // namespace
