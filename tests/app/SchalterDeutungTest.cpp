// In the program as main() wires it: a switch that gives a typed value another meaning, or changes
// another value, says so. "Unterdruck" -> "Überdruck" on the layout page makes a typed greatest
// draught the least overpressure: the result no longer stands from that moment, the pane says so,
// and the value waits red on the heat generator's page with the reason; the page left as it was, or
// cancelled, the result stands again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include "app/CFunkView.h"
#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "support/QtTestHilfen.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::test::WeiterBisZumNaechstenElement;

constexpr int kIdMitPfMax = 1772;
constexpr int kIdPfMax = 1071;
constexpr int kIdDruck = 113;  // draught, or overpressure after the switch

class SchalterDeutung : public brn::test::MasterProgrammTest {
protected:
    CDlgWaerme* WaermeSeite()
    {
        auto* seite = dynamic_cast<CDlgWaerme*>(OeffneSeite(brn::ID_WAERMEERZEUGER));
        EXPECT_NE(seite, nullptr);
        return seite;
    }
    void Rechne()
    {
        m_meldungen.m_entries.clear();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
    }
    // The pane beside the schematic shows a verdict.
    bool ZeigtUrteil()
    {
        const QString seite = Rahmen().FensterVon(m_doc)->FunkView()->Seite();
        return seite.contains("class=\"erfuellt\"") || seite.contains("class=\"nichterfuellt\"");
    }
    // The gas boiler with "max. zulässiger Unterdruck" 30 Pa typed on its page, calculated.
    void MitGrenzeGerechnet()
    {
        OeffneBeispiel("Gas-Nebenluft.bn1");
        CDlgWaerme* seite = WaermeSeite();
        ASSERT_NE(seite, nullptr);
        auto* mit = brn::test::Control<QCheckBox>(seite, kIdMitPfMax);
        ASSERT_NE(mit, nullptr);
        ASSERT_EQ(mit->text().toStdString(), "max. zulässiger Unterdruck");
        QTest::mouseClick(mit, Qt::LeftButton, {}, QPoint(6, mit->height() / 2));
        Verarbeite();
        brn::test::Tippe(seite, kIdPfMax, "30");
        WeiterBisZumNaechstenElement(Master());
        Master().hide();
        Verarbeite();
        Rechne();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
        ASSERT_TRUE(ZeigtUrteil());
        const CWaerme& w = *m_doc->WaermeListe.front();
        ASSERT_EQ(w.MitPfMax.m_sW, 1);
        ASSERT_DOUBLE_EQ(w.PfMax.m_dW, 30.0);
        ASSERT_EQ(w.m_nStatus, CISCBase::STATUS_GUELTIG);
    }
    // "Aufbau", the operating mode chosen in its list.
    CBrnDialog* WaehleBetriebsweise(const char* text)
    {
        CBrnDialog* seite = OeffneSeite(brn::ID_AUFBAU);
        EXPECT_NE(seite, nullptr);
        if (!seite) return nullptr;
        brn::test::Waehle(seite, CDlgAufbau::IDC_BETRIEBSWEISE, QString::fromUtf8(text));
        Verarbeite();
        return seite;
    }
};

}  // namespace

TEST_F(SchalterDeutung, OverpressureMakesTheTypedLimitWaitAndTheResultGoAtOnce)
{
    MitGrenzeGerechnet();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(WaehleBetriebsweise("Überdruck"), nullptr);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0) << "the switch alone";
    EXPECT_FALSE(ZeigtUrteil()) << "the pane shows no verdict of the other mode";

    WeiterBisZumNaechstenElement(Master());
    Master().hide();
    Verarbeite();
    EXPECT_EQ(m_doc->Aufbau.Ueberdruck.m_sW, 1);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    EXPECT_TRUE(Rahmen().FensterVon(m_doc)->isWindowModified());

    // The same 30 Pa is now the least overpressure: it waits red, with the pressure above it.
    CDlgWaerme* seite = WaermeSeite();
    ASSERT_NE(seite, nullptr);
    auto* mit = brn::test::Control<QCheckBox>(seite, kIdMitPfMax);
    EXPECT_EQ(mit->text().toStdString(), "min. zulässiger Überdruck");
    EXPECT_TRUE(mit->isChecked());
    CParsedEdit* grenze = seite->Edit(kIdPfMax);
    ASSERT_NE(grenze, nullptr);
    EXPECT_EQ(grenze->text(), "30");
    for (int nId : {kIdDruck, kIdPfMax}) {
        EXPECT_NE(std::find(seite->m_listFehler.begin(), seite->m_listFehler.end(), nId), seite->m_listFehler.end()) << nId;
        EXPECT_EQ(seite->Edit(nId)->palette().color(QPalette::Base), QColor(255, 0, 0)) << nId;
    }
    // Looked at and taken with "Weiter", the values mean what the page shows: nothing waits.
    WeiterBisZumNaechstenElement(Master());
    EXPECT_EQ(m_doc->WaermeListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_TRUE(m_doc->DruckartGeaenderteWerte().empty());
    seite = WaermeSeite();
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(seite->m_listFehler.empty());
}

// Switched back on the same page, or the layout's pages cancelled, the document keeps the mode it
// was calculated in: the result stands again.
TEST_F(SchalterDeutung, TheResultStandsAgainWhenTheModeStaysAsCalculated)
{
    MitGrenzeGerechnet();
    ASSERT_FALSE(HasFatalFailure());
    for (const bool bAbbrechen : {false, true}) {
        SCOPED_TRACE(bAbbrechen ? "Esc" : "back to Unterdruck, Weiter");
        CBrnDialog* seite = WaehleBetriebsweise("Überdruck");
        ASSERT_NE(seite, nullptr);
        ASSERT_EQ(m_doc->ErgebnisGueltig, 0);
        if (bAbbrechen) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            brn::test::Waehle(seite, CDlgAufbau::IDC_BETRIEBSWEISE, QString::fromUtf8("Unterdruck"));
            WeiterBisZumNaechstenElement(Master());
        }
        Master().hide();
        Verarbeite();
        EXPECT_EQ(m_doc->Aufbau.Ueberdruck.m_sW, 0);
        EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
        EXPECT_TRUE(ZeigtUrteil());
        EXPECT_EQ(m_doc->WaermeListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG);
    }
}
