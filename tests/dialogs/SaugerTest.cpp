// The fan page: the combine box against the breeches piece, the manufacturer's free entry, the
// unsuitable-fan notice and the two ways out.
#include <gtest/gtest.h>

#include <vector>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgSauger.h"
#include "support/QtTestHilfen.h"
#include "ui/CISCBitmapButton.h"
#include "ui/CISCCtrlTab.h"
#include "ui/CMyComboBox.h"
#include "ui/CWndDiagSauger.h"
#include "ui/ControlId.h"
#include "resources/ControlIds.h"

namespace {

using brn::test::CMasterLauf;

// A fan with operating data of its own: 0.05 kg/s through 0.03 m² at 150 °C.
CSauger Betriebsfan()
{
    CSauger s;
    s.SetBetriebswerte(1.5, -10.0, 0, 0, 2, 0.03);
    s.dMassenstrom = 0.05;
    s.dGaskonstante = 300.0;
    s.dLuftdruck = 97000.0;
    s.dTempBetrieb = 150.0;
    s.cwdTemperatur.m_dW = 150.0;
    s.cwdZugbedarf.m_dW = 10.0;
    s.cwdZugbedarf.m_nStatus = WS_EINGABE;
    return s;
}

struct CSeite {
    CSeite(CMasterLauf& lauf, bool bHose, const CSauger& fan = Betriebsfan())
        : dlg(fan, bHose, lauf.m_doc.get(), &lauf.m_ansicht)
    {
        dlg.m_pMeldeFenster = &lauf.m_ansicht;
        dlg.show();
        CMasterLauf::Verarbeite();
    }
    CDlgSauger dlg;
};

bool HatSchluss(const brn::test::CAnsichtAttrappe& a, long nErgebnis)
{
    for (const auto& [n, w] : a.m_meldungen)
        if (n == brn::ui::ZID_DLG_CLOSE_MESSAGE && w == nErgebnis) return true;
    return false;
}

TEST(Sauger, ZuegeZusammenNurMitHosenstueckUndHinUndZurueck)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    {
        CSeite s(lauf, false);
        EXPECT_FALSE(s.dlg.Zuege()->isVisible());
    }
    CSeite s(lauf, true);
    ASSERT_TRUE(s.dlg.Zuege()->isVisible());
    const double m = s.dlg.m_Sauger.dMassenstrom, a = s.dlg.m_Sauger.dFlaeche;
    s.dlg.Zuege()->click();
    EXPECT_DOUBLE_EQ(s.dlg.m_Sauger.dMassenstrom, 2.0 * m);
    EXPECT_DOUBLE_EQ(s.dlg.m_Sauger.dFlaeche, 2.0 * a);
    s.dlg.Zuege()->click();
    EXPECT_DOUBLE_EQ(s.dlg.m_Sauger.dMassenstrom, m);
    EXPECT_DOUBLE_EQ(s.dlg.m_Sauger.dFlaeche, a);
}

// The document's operating data give single-flue values; a fan saved with combined flues opens
// doubled, and clearing the box gives the single values again.
TEST(Sauger, ZuegeZusammenNachDemWiederoeffnen)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    doc.SetSaugerBetriebswerte(0);
    const double m = doc.Sauger.dMassenstrom, a = doc.Sauger.dFlaeche;
    ASSERT_GT(a, 0.0);
    doc.Sauger.SetZuegeZusammen(true);
    doc.SetSaugerBetriebswerte(0);  // reopening
    EXPECT_DOUBLE_EQ(doc.Sauger.dFlaeche, 2.0 * a);
    EXPECT_DOUBLE_EQ(doc.Sauger.dMassenstrom, 2.0 * m);
    CSeite s(lauf, true, doc.Sauger);
    ASSERT_TRUE(s.dlg.Zuege()->isChecked());
    s.dlg.Zuege()->click();
    EXPECT_DOUBLE_EQ(s.dlg.m_Sauger.dFlaeche, a);
    EXPECT_DOUBLE_EQ(s.dlg.m_Sauger.dMassenstrom, m);
}

TEST(Sauger, F6AufDemHerstellerLoeschtSeineNummer)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CSeite s(lauf, false);
    CSauger& f = s.dlg.m_Sauger;
    if (s.dlg.Hersteller()->count() == 0) GTEST_SKIP() << "no fan makers in the catalogue";
    EXPECT_GE(f.nHerstellerNr, 0);
    s.dlg.OnZidMsg({brn::ui::WM_ZID_EINGABE, static_cast<long>(CDlgSauger::IDC_HERSTELLER), static_cast<CWerte*>(&f.csHersteller)});
    EXPECT_EQ(f.bHerstellerListe, 0);
    EXPECT_EQ(f.bTypListe, 0);
    EXPECT_EQ(f.nHerstellerNr, -1);
    EXPECT_FALSE(s.dlg.Detail()->Diagramm()->isVisibleTo(s.dlg.Detail()));
    // Back to the list through the type.
    s.dlg.OnZidMsg({brn::ui::WM_ZID_EINGABE, static_cast<long>(CDlgSauger::IDC_TYP), static_cast<CWerte*>(&f.csTyp)});
    EXPECT_EQ(f.bHerstellerListe, 1);
    EXPECT_EQ(f.bTypListe, 1);
    EXPECT_GE(f.nHerstellerNr, 0);
}

TEST(Sauger, UngeeigneterSaugerWirdEinmalJeTypwahlGemeldet)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CSauger fan = Betriebsfan();
    fan.cwdZugbedarf.m_dW = 990.0;  // no catalogue fan delivers that
    CSeite s(lauf, false, fan);
    EXPECT_EQ(s.dlg.m_nMeldungen, 0);  // not while the page starts
    CMyComboBox* t = s.dlg.Typ();
    if (t->count() == 0) GTEST_SKIP() << "no fans in the catalogue";
    t->setCurrentIndex(0);
    s.dlg.OnSelchangeTyp();
    EXPECT_EQ(s.dlg.m_nMeldungen, 1);
    EXPECT_EQ(s.dlg.DruckText()->styleSheet(), "color: rgb(255, 0, 0);");
    s.dlg.OnSelchangeTyp();
    EXPECT_EQ(s.dlg.m_nMeldungen, 2);
}

TEST(Sauger, DeaktivierenSchliesstTrotzFehlerWeiterNicht)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CSeite s(lauf, false);
    auto* menge = qobject_cast<QLineEdit*>(s.dlg.GetDlgItem(s.dlg.m_Sauger.cwdVolumen.m_nID));
    ASSERT_NE(menge, nullptr);
    s.dlg.m_Sauger.cwdVolumen.m_dW = 0.0;  // below 1 m³/h
    s.dlg.ExchangeWerte(false);
    s.dlg.SaveAndClose();
    CMasterLauf::Verarbeite();
    EXPECT_FALSE(HatSchluss(lauf.m_ansicht, 1));
    for (QPushButton* b : s.dlg.findChildren<QPushButton*>())
        if (b->text() == "&Deaktivieren") b->click();
    CMasterLauf::Verarbeite();
    EXPECT_TRUE(HatSchluss(lauf.m_ansicht, 1));
    EXPECT_EQ(s.dlg.m_Sauger.bDeaktiviert, 1);
}

// "&Weiter" taking the type over through the view and the document: tests/app/SaugerAnsichtTest.cpp.

}  // namespace

namespace {

TEST(BrnAlternate, KnopfBreiteNachSchirmUndSchrift)
{
    struct { int nSchirm, nSchrift, nBreite; const char* prefix; } faelle[] = {
        {800, 17, 104, ""}, {800, 16, 84, "M_"}, {799, 20, 84, "M_"}, {1280, 13, 84, "M_"}, {1280, 20, 104, ""}};
    for (const auto& f : faelle) {
        std::string prefix = "?";
        EXPECT_EQ(CDLGBrnAlternate::KnopfBreite(f.nSchirm, f.nSchrift, &prefix), f.nBreite) << f.nSchirm << "/" << f.nSchrift;
        EXPECT_EQ(prefix, f.prefix);
    }
}

TEST(BrnAlternate, OhneAlternateKeineLeiste)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CDlgSauger dlg(Betriebsfan(), false, lauf.m_doc.get());
    dlg.m_nAlternate = 0;
    dlg.show();
    CMasterLauf::Verarbeite();
    EXPECT_EQ(dlg.m_grpElemente.Anzahl(), 0);
    EXPECT_EQ(dlg.m_grpNummern.Anzahl(), 0);
}

// The base-data button ends the page with 40001 and keeps the stored go-to kind; that the view then
// opens the base data is tested with the program's wiring (tests/app/SaugerAnsichtTest.cpp).
TEST(BrnAlternate, LeisteMitStandardschalternUndGrunddatenKnopfSchliesstMit40001)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CDlgSauger dlg(Betriebsfan(), false, lauf.m_doc.get());
    dlg.m_pMeldeFenster = &lauf.m_ansicht;
    dlg.m_nAlternate = 1;
    dlg.m_nTestBildschirm = 800;
    dlg.m_nTestSchrift = 16;
    dlg.m_nGeheZuW = 9;
    dlg.show();
    CMasterLauf::Verarbeite();
    ASSERT_EQ(dlg.m_grpElemente.Anzahl(), 7);
    ASSERT_EQ(dlg.m_grpNummern.Anzahl(), 6);
    EXPECT_EQ(dlg.m_grpElemente.Button(0)->width(), 84);
    EXPECT_EQ(dlg.m_grpElemente.Button(0)->property("brn_bild").toString(), "M_GRUND_B_N");
    // Button 6, the secondary-air device, is greyed: the sample has none.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(dlg.m_grpElemente.Button(i)->isEnabled(), i != 5 && i != 6) << i;
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(dlg.m_grpNummern.Button(i)->isEnabled()) << i;
    QTest::mouseClick(dlg.m_grpElemente.Button(0), Qt::LeftButton);
    CMasterLauf::Verarbeite();
    EXPECT_TRUE(HatSchluss(lauf.m_ansicht, 40001));
    EXPECT_EQ(dlg.m_nGeheZuW, 9);
}

TEST(BrnAlternate, VorauswahlNachGeheZu)
{
    struct { long nVor; int nKnopf; long nNach; } faelle[] = {
        {2, 2, 0}, {3, 6, 0}, {4, 4, 4}, {5, 3, 5}, {7, 5, 0}, {40001, 0, 40006}, {40006, 1, 2}, {9, -1, 9}};
    for (const auto& f : faelle) {
        long nNach = -5;
        EXPECT_EQ(CDLGBrnAlternate::Vorauswahl(f.nVor, &nNach), f.nKnopf) << f.nVor;
        EXPECT_EQ(nNach, f.nNach) << f.nVor;
    }
}

}  // namespace

// The "Details" page hangs on the page's tab control 1603: Ctrl+Tab from a field of the fan page
// shows it and the page knows which tab is current.
TEST(Sauger, DieDetailseiteHaengtAmReiter)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CSeite s(lauf, false);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&s.dlg));
    ASSERT_NE(s.dlg.m_tabSeiten, nullptr);
    EXPECT_EQ(s.dlg.m_tabSeiten->Seite(0), s.dlg.Detail());
    EXPECT_EQ(s.dlg.GetDlgItem(1603)->findChild<CISCCtrlTab*>(), s.dlg.m_tabSeiten);

    QWidget* feld = s.dlg.GetDlgItem(s.dlg.m_Sauger.cwdZugbedarf.m_nID);
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    brn::test::Taste(feld, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(s.dlg.m_nAktTab, 0);
    EXPECT_TRUE(s.dlg.Detail()->isVisible());
}

// The "Details" page is entered by the keys alone: Tab from the control before the tab control 1603
// and Shift+Tab from the one after it land on the fan's diagram; its focus trap turns Tab and
// Shift+Tab from the diagram, the page's only field, into a page change of the fan page, which has
// no further tab and so puts the focus on its own first field.
TEST(Sauger, TabUndUmschaltTabBetretenUndVerlassenDieDetailseite)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CSeite s(lauf, false);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&s.dlg));
    CWndDiagSauger* diagramm = s.dlg.Detail()->Diagramm();
    if (!diagramm->isVisible()) GTEST_SKIP() << "no fans in the catalogue";
    QWidget* vorher = s.dlg.GetDlgItem(CDlgSauger::IDC_DEAKTIVIEREN);
    QWidget* nachher = s.dlg.GetDlgItem(brn::IDC_OK);
    QWidget* erstes = s.dlg.GetDlgItem(CDlgSauger::IDC_OHNE_DROSSEL);
    ASSERT_TRUE(vorher && nachher && erstes);
    ASSERT_TRUE(erstes->isEnabled());
    auto fokus = [] { return QApplication::focusWidget(); };
    auto taste = [&](Qt::KeyboardModifiers mods) {
        brn::test::Taste(fokus(), Qt::Key_Tab, mods);
        brn::test::Verarbeite();
    };

    vorher->setFocus(Qt::TabFocusReason);
    brn::test::Verarbeite();
    ASSERT_EQ(fokus(), vorher);
    taste(Qt::NoModifier);
    EXPECT_EQ(fokus(), diagramm);
    taste(Qt::NoModifier);
    EXPECT_EQ(fokus(), erstes);

    nachher->setFocus(Qt::TabFocusReason);
    brn::test::Verarbeite();
    taste(Qt::ShiftModifier);
    EXPECT_EQ(fokus(), diagramm);
    taste(Qt::ShiftModifier);
    EXPECT_EQ(fokus(), erstes);

    // Through the page's own fields Tab walks in the order they stand, up to the diagram.
    erstes->setFocus(Qt::TabFocusReason);
    brn::test::Verarbeite();
    std::vector<int> weg;
    for (int i = 0; i < 20 && fokus() != diagramm; ++i) {
        weg.push_back(brn::ui::ControlId(fokus()));
        taste(Qt::NoModifier);
    }
    EXPECT_EQ(fokus(), diagramm);
    std::vector<int> erwartet;
    // The two radio buttons are one stop (the checked one); the arrow keys move between them.
    for (int nId : {CDlgSauger::IDC_OHNE_DROSSEL, 1003, 1005, 1006, 1007,
                    CDlgSauger::IDC_HERSTELLER, CDlgSauger::IDC_TYP, CDlgSauger::IDC_DEAKTIVIEREN})
        if (QWidget* w = s.dlg.GetDlgItem(nId); w && w->isEnabled() && w->isVisible()) erwartet.push_back(nId);
    EXPECT_EQ(weg, erwartet);
}
