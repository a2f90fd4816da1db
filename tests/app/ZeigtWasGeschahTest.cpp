// In the program as main() wires it: what happened stays in view. The information of a result shown
// by itself takes no keyboard, and a recalculation that another program's settings changed marks the
// project's title.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "app/AppOrdner.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "calculation/CErgebnis.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Profile.h"
#include "resources/CommandIds.h"

namespace {

class ZeigtWasGeschah : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override { brn::ProgramState().m_decimal = "."; }

    CBrantelDoc& Oeffne(const std::string& name)
    {
        CBrantelDoc& doc = OeffneKopie(name);
        m_pFenster = Rahmen().FensterVon(&doc);
        m_pFenster->View()->setFocus();
        return doc;
    }
    // A key pressed and released where the keyboard is, each when it happens.
    static QWidget* Tastatur()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    }
    void Taste(Qt::Key taste)
    {
        ASSERT_NE(Tastatur(), nullptr);
        QTest::keyPress(Tastatur(), taste, Qt::ControlModifier);
        Verarbeite();
        // The window that took the press may have closed with it (the information of a result that
        // no longer fails): the release goes to the main window.
        QTest::keyRelease(Tastatur() ? Tastatur() : &Rahmen(), taste, Qt::ControlModifier);
        Verarbeite();
    }
    QWidget* Info() const
    {
        CBrantelView& v = *m_pFenster->View();
        return v.m_pDlgInfo ? v.m_pDlgInfo->Fenster() : nullptr;
    }

    CDokumentFenster* m_pFenster = nullptr;
};

}  // namespace

// The gas heater at a flue-gas temperature of 120 °C fails its temperature condition (T_iob 53.0 °C
// below T_g 53.7 °C); at its own temperature it passes. Strg+Z back to the failing result shows its
// information by itself, beside the main window, which keeps the keyboard: the next Strg+Y,
// pressed and released where the keyboard is, redoes.
TEST_F(ZeigtWasGeschah, TheInformationAfterAnUndoLeavesTheKeysToUndoAndRedo)
{
    CBrantelDoc& doc = Oeffne("Gas-Nebenluft.bn1");
    CWaerme& w = *doc.WaermeListe.front();
    const double dTw = w.Tw.m_dW;
    w.Tw.m_dW = 120.0;
    w.Tw.m_nStatus = WS_EINGABE;
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_FALSE(doc.GetErgebnisInfo().empty()) << "the result at 120 degrees passes";
    doc.WaermeListe.front()->Tw.m_dW = dTw;
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_TRUE(doc.GetErgebnisInfo().empty()) << "the shipped sample fails";
    ASSERT_TRUE(doc.CanUndo());
    Rahmen().activateWindow();
    m_pFenster->View()->setFocus();
    Verarbeite();

    Taste(Qt::Key_Z);
    ASSERT_DOUBLE_EQ(doc.WaermeListe.front()->Tw.m_dW, 120.0) << "Strg+Z did not undo";
    ASSERT_NE(Info(), nullptr);
    EXPECT_TRUE(Info()->isVisible()) << "the information of the failing result is not shown";
    EXPECT_NE(QApplication::activeWindow(), Info()) << "the information took the keyboard";

    Taste(Qt::Key_Y);
    EXPECT_DOUBLE_EQ(doc.WaermeListe.front()->Tw.m_dW, dTw) << "Strg+Y was lost";
    EXPECT_TRUE(doc.GetErgebnisInfo().empty());

    // Where the planner is in the information, the program's keys reach their commands from there.
    Taste(Qt::Key_Z);
    ASSERT_NE(Info(), nullptr);
    Info()->activateWindow();
    Verarbeite();
    ASSERT_EQ(QApplication::activeWindow(), Info());
    Taste(Qt::Key_Y);
    EXPECT_DOUBLE_EQ(doc.WaermeListe.front()->Tw.m_dW, dTw) << "Strg+Y in the information was lost";
}

// The air-flue sample holds the ring gap's detailed result, P_Z -1.4128 Pa
// (Luft-Abgas-konzentrisch.rechnung.md): calculated again, the same, and the title stays unmarked.
// Another program unticks the detailed method; the next run gives the simple method's P_Z
// -1.6143 Pa (ibid.), which the file does not hold: the title shows "*".
TEST_F(ZeigtWasGeschah, ARecalculationUnderSettingsAnotherProgramChangedMarksTheTitle)
{
    CBrantelDoc& doc = Oeffne("Luft-Abgas-konzentrisch.bn1");
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_NEAR(doc.SKopf.aErgebnisse.at(0)->Pz, -1.4128, 0.01);
    EXPECT_FALSE(m_pFenster->isWindowModified());

    brn::CProfile andere(brn::AppIni().Path());
    ASSERT_TRUE(andere.WriteInt("Global", "RSVariante", 0));
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_NEAR(doc.SKopf.aErgebnisse.at(0)->Pz, -1.6143, 0.01);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(m_pFenster->isWindowModified()) << "the title shows no \"*\"";
    EXPECT_TRUE(m_pFenster->windowTitle().contains("[*]"));
}
