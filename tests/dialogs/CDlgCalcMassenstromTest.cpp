// The steam-boiler calculator dialog and its take-over into the heat-generator page. The expected
// numbers are worked out by hand from the steam table: 1000 kg/h steam at 180 °C (h'' 2776.3 kJ/kg)
// from feed water at 100 °C (h' 419.06 kJ/kg), efficiency 90 %, Hu 11.86, air excess 1.2:
// fuel 2357.24 * 1000 * 100 / (11.86 * 3600) / 90 = 61.34, output 61.34 * 11.86 * 0.9 = 654.8 kW,
// heat input 727.5 kW, air 11.86 * 2.6 * 0.36 = 11.10, standard volume flow 1.2 * 11.10 * 61.34
// = 817.2 m³/h, operating volume flow at 180 °C 817.2 * 453.15 / 273.15 = 1355.7 m³/h.
#include <gtest/gtest.h>

#include <memory>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgCalcMassenstrom.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "ui/CParsedEdit.h"

namespace {

double Zahl(const CParsedEdit* e) { return e->text().replace(',', '.').toDouble(); }

void Beispiel(CCalcMassenstrom& c)
{
    c.Dampfmenge.m_dW = 1000.0;
    c.Wirkungsgrad.m_dW = 90.0;
    c.Abgastemperatur.m_dW = 180.0;
    c.Dampftemperatur.m_dW = 180.0;
    c.Speisewassertemperatur.m_dW = 100.0;
    c.Luftmenge.m_dW = 0.0;
    c.Luftueberschuss.m_dW = 1.2;
    c.Heizwert.m_dW = 11.86;
}

class CalcMassenstrom : public ::testing::Test, public brn::test::CSenken {
protected:
    brn::test::CBeispielUmgebung m_umgebung;
};

TEST_F(CalcMassenstrom, RechnetBeimOeffnenUndNachJederEingabe)
{
    CDlgCalcMassenstrom dlg;
    Beispiel(dlg.m_Calc);
    dlg.m_Calc.BrennstoffIndex = 4;
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_NEAR(dlg.m_Calc.Brennstoffmenge.m_dW, 61.3, 1e-9);
    EXPECT_NEAR(dlg.m_Calc.Nennwaermeleistung.m_dW, 654.8, 1e-9);
    EXPECT_NEAR(dlg.m_Calc.Normvolumenstrom.m_dW, 817.2, 1e-9);
    EXPECT_NEAR(dlg.m_Calc.Betriebsvolumenstrom.m_dW, 1355.7, 1e-9);
    EXPECT_EQ(Zahl(dlg.Edit(1232)), 654.8);
    EXPECT_TRUE(dlg.Edit(1232)->isReadOnly());
    EXPECT_FALSE(dlg.Edit(1749)->isReadOnly());
    // A gaseous fuel is measured in standard cubic metres.
    EXPECT_EQ(qobject_cast<QLabel*>(dlg.GetDlgItem(1751))->text().toStdString(), "m³n/h");

    // Twice the steam: twice the fuel (122.69) and output (1309.6 kW), once the field is left.
    CParsedEdit* menge = dlg.Edit(1749);
    menge->setFocus();
    menge->selectAll();
    QTest::keyClicks(menge, "2000");
    QTest::keyClick(menge, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(dlg.m_Calc.Dampfmenge.m_dW, 2000.0);
    EXPECT_NEAR(dlg.m_Calc.Brennstoffmenge.m_dW, 122.7, 1e-9);
    EXPECT_NEAR(dlg.m_Calc.Nennwaermeleistung.m_dW, 1309.6, 1e-9);
    EXPECT_EQ(Zahl(dlg.Edit(1226)), 122.7);

    QTest::mouseClick(qobject_cast<QPushButton*>(dlg.GetDlgItem(1)), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The clipboard text: group captions on lines of their own, label to 30 characters and a colon,
// value right-aligned to 10, the unit.
TEST_F(CalcMassenstrom, ZwischenablageAlsTextTabelle)
{
    CDlgCalcMassenstrom dlg;
    Beispiel(dlg.m_Calc);
    dlg.show();
    QCoreApplication::processEvents();
    const std::string text = dlg.ZwischenablageText();
    const QString erwartet = QString::fromUtf8("Parameter\r\n") + QString("Dampfmenge").leftJustified(30) + ":" +
                             dlg.Edit(1749)->text().rightJustified(10) + " kg/h\r\n";
    EXPECT_EQ(QString::fromStdString(text).left(erwartet.size()), erwartet);
    // The air-excess row has no unit; the next group follows after an empty line.
    const QString q = QString::fromStdString(text);
    const QString luft = QString::fromUtf8("Luftüberschusss").leftJustified(30) + ":";
    const qsizetype pos = q.indexOf(luft);
    ASSERT_GE(pos, 0);
    EXPECT_EQ(q.mid(pos + luft.size(), 13), dlg.Edit(1225)->text().rightJustified(10) + " \r\n");
    EXPECT_TRUE(q.contains("kJ/kg\r\n\r\nErgebnis\r\n"));
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
    QTest::mouseClick(qobject_cast<QPushButton*>(dlg.GetDlgItem(CDlgCalcMassenstrom::IDC_ZWISCHENABLAGE)),
                      Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
}

// The page: the button shows with INI "WRZ"/"CalcM"; taken over, the results become the full-load
// values, shown as standard volume flow.
TEST_F(CalcMassenstrom, SeiteUebernimmtErgebnisse)
{
    brn::AppIni().WriteInt("WRZ", "CalcM", 1);
    CBrantelDoc doc;
    doc.Aufbau.Feuerstaette.m_sW = 0;
    CWaerme w(&doc.Aufbau);
    w.SetDokument(&doc);
    w.m_nStatus = 1;
    w.Qn.m_dW = 20.0;
    w.Tw.m_dW = 120.0;
    const auto vorher = CDlgWaerme::s_fnMassenstrom;
    bool bUebernehmen = false;
    CDlgWaerme::s_fnMassenstrom = [&](QWidget*, CCalcMassenstrom& c) {
        Beispiel(c);
        c.WertGeaendert(nullptr);
        return bUebernehmen;
    };
    {
        CDlgWaerme seite(w, &doc);
        seite.show();
        QCoreApplication::processEvents();
        auto* knopf = qobject_cast<QPushButton*>(seite.GetDlgItem(1750));
        ASSERT_NE(knopf, nullptr);
        EXPECT_FALSE(knopf->isHidden());

        // Cancelled: nothing changes.
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(w.VolFlag, 0);
        EXPECT_DOUBLE_EQ(w.Qn.m_dW, 20.0);
        EXPECT_DOUBLE_EQ(w.Massenstromrechner.Dampfmenge.m_dW, 0.0);

        bUebernehmen = true;
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(w.VolFlag, 1);
        EXPECT_NEAR(w.Qn.m_dW, 654.8, 1e-9);
        EXPECT_NEAR(w.Qf.m_dW, 727.5, 1e-9);
        EXPECT_DOUBLE_EQ(w.Eta.m_dW, 90.0);
        EXPECT_NEAR(w.Vol.m_dW, 817.2, 1e-9);
        EXPECT_DOUBLE_EQ(w.Tw.m_dW, 180.0);
        EXPECT_DOUBLE_EQ(w.Beta.m_dW, 0.9);
        EXPECT_EQ(w.Beta.m_nStatus, WS_EINGABE);
        EXPECT_EQ(w.Tw.m_nStatus, WS_EINGABE);
        EXPECT_GT(w.M.m_dW, 0.0);  // recomputed by the heat generator
        EXPECT_DOUBLE_EQ(w.Massenstromrechner.Dampfmenge.m_dW, 1000.0);
        EXPECT_EQ(qobject_cast<QLabel*>(seite.GetDlgItem(1036))->text().toStdString(), "Normvolume&nstrom");
        EXPECT_EQ(seite.Edit(1035)->m_pWert, &w.Vol);
        EXPECT_EQ(Zahl(seite.Edit(1035)), 817.2);
        EXPECT_TRUE(seite.Edit(1035)->hasFocus() || !seite.isActiveWindow());
    }
    CDlgWaerme::s_fnMassenstrom = vorher;
    brn::AppIni().WriteInt("WRZ", "CalcM", 0);

    // Without the key the button stays hidden.
    CDlgWaerme seite(w, &doc);
    seite.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(seite.GetDlgItem(1750)->isHidden());
}

}  // namespace
