// A heat generator's "Einstellwert" through the program as main() wires it: its page shows the switch
// as every run reads it. A file that holds the switch without "Teillast" (an earlier version's; no
// page makes that pair) opens with the heat generator waiting and a word, Strg+W shows the switch
// off, and "Weiter" and "Ergebnis" calculate at full load, as shown. Ticked on the page with part
// load, the run calculates at the set values the page shows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>

#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CRechnen.h"
#include "support/QtTestHilfen.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;

namespace {

using brn::test::WeiterBisZumNaechstenElement;

constexpr int kIdTeillast = 128;
constexpr int kIdEinstellwert = 1324;
constexpr int kIdQnEW = 130;  // the set value's output

class EinstellwertSeite : public brn::test::MasterProgrammTest {
protected:
    // Strg+W: the heat generator's page in front.
    CDlgWaerme* WaermeSeite()
    {
        auto* seite = dynamic_cast<CDlgWaerme*>(OeffneSeite(brn::ID_WAERMEERZEUGER));
        EXPECT_NE(seite, nullptr);
        return seite;
    }
    // The switch as the page shows it, and the set-value column open exactly while it counts.
    static void ZeigtWasZaehlt(CDlgWaerme& seite, bool bMit)
    {
        auto* ew = brn::test::Control<QCheckBox>(&seite, kIdEinstellwert);
        ASSERT_NE(ew, nullptr);
        EXPECT_EQ(ew->isChecked(), bMit);
        EXPECT_EQ(seite.m_Waerme.MitEinstellwert(), bMit);
        CParsedEdit* qn = seite.Edit(kIdQnEW);
        ASSERT_NE(qn, nullptr);
        EXPECT_EQ(qn->isReadOnly(), !bMit);
    }
    // "Ergebnis": a run that is not refused.
    void Rechne()
    {
        m_meldungen.m_entries.clear();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "run: " << e.text;
        EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    }
    // Every full-load record of the run started from the mass flow m.
    static void GerechnetMit(const CWaerme& w, double m)
    {
        int n = 0;
        for (const auto* liste : {&w.DruckRechnen, &w.TempRechnen})
            for (const auto& r : *liste) {
                if ((r->m_nFlags & BF_VOLLLAST) == 0 || r->m_bWrzAn == 0 || r->m_dMassenstromStart == 0.0) continue;
                EXPECT_DOUBLE_EQ(r->m_dMassenstromStart, m);
                ++n;
            }
        EXPECT_GT(n, 0) << "no full-load record";
    }
};

}  // namespace

TEST_F(EinstellwertSeite, ASetValueWithoutPartLoadOpensWaitingAndThePageShowsWhatTheRunUses)
{
    // The sample's heat generator has no part load; the switch set directly and saved as it stands.
    const fs::path datei = m_tmp.Path() / "Einstellwert-ohne-Teillast.bn1";
    double dM = 0.0, dMEW = 0.0;
    {
        CBrantelDoc alt;
        ASSERT_TRUE(alt.OnOpenDocument(Kopie("Gas-Nebenluft.bn1")));
        CWaerme& w = *alt.WaermeListe.front();
        ASSERT_EQ(w.Teillast.m_sW, 0);
        w.Einstellwert.m_sW = 1;
        // A set value other than full load, so that the run tells which it took.
        w.M_EW.m_dW = w.M.m_dW * 0.6;
        dM = w.M.m_dW;
        dMEW = w.M_EW.m_dW;
        ASSERT_GT(dM, 0.0);
        ASSERT_TRUE(alt.OnSaveDocument(datei));
    }

    m_meldungen.m_entries.clear();
    Oeffne(datei);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << "one word";
    const std::string& wort = m_meldungen.m_entries.front().text;
    for (const char* w : {"Feuerstätte", "„Einstellwert“", "„Teillast“"})
        EXPECT_NE(wort.find(w), std::string::npos) << w << " missing in\n" << wort;
    CWaerme& w = *m_doc->WaermeListe.front();
    EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    EXPECT_FALSE(w.MitEinstellwert());

    CDlgWaerme* seite = WaermeSeite();
    ASSERT_NE(seite, nullptr);
    ZeigtWasZaehlt(*seite, false);
    EXPECT_FALSE(brn::test::Control<QCheckBox>(seite, kIdEinstellwert)->isEnabled()) << "not without part load";
    EXPECT_FALSE(brn::test::Control<QCheckBox>(seite, kIdTeillast)->isChecked());

    WeiterBisZumNaechstenElement(Master());
    EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_GUELTIG) << "taken over from its page";
    EXPECT_EQ(w.Einstellwert.m_sW, 0);
    Master().hide();
    Verarbeite();
    Rechne();
    GerechnetMit(w, dM);

    // Shown again after the run, the page says the same.
    seite = WaermeSeite();
    ASSERT_NE(seite, nullptr);
    ZeigtWasZaehlt(*seite, false);
    EXPECT_DOUBLE_EQ(seite->m_Waerme.M_EW.m_dW, dMEW) << "the column kept what the file held";
}

// "Teillast" and "Einstellwert" ticked on the page: the column opens, and the run takes the set
// values the page shows.
TEST_F(EinstellwertSeite, TickedWithPartLoadTheRunTakesTheSetValuesShown)
{
    OeffneBeispiel("Gas-Nebenluft.bn1");
    CDlgWaerme* seite = WaermeSeite();
    ASSERT_NE(seite, nullptr);
    ZeigtWasZaehlt(*seite, false);
    for (int nId : {kIdTeillast, kIdEinstellwert}) {
        auto* b = brn::test::Control<QCheckBox>(seite, nId);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << nId;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        Verarbeite();
        EXPECT_TRUE(b->isChecked()) << nId;
    }
    ZeigtWasZaehlt(*seite, true);
    // The set output halfway between the loads.
    const CWaerme& wp = seite->m_Waerme;
    const double dQnEW = std::round((wp.Qn.m_dW + wp.Qn_TL.m_dW) / 2.0 * 10.0) / 10.0;
    brn::test::Tippe(seite, kIdQnEW, QString::number(dQnEW, 'f', 1));
    EXPECT_DOUBLE_EQ(wp.Qn_EW.m_dW, dQnEW);
    const double dMEW = seite->m_Waerme.M_EW.m_dW;
    const double dM = seite->m_Waerme.M.m_dW;
    ASSERT_GT(dMEW, 0.0);
    ASSERT_LT(dMEW, dM) << "between part and full load";

    WeiterBisZumNaechstenElement(Master());
    const CWaerme& w = *m_doc->WaermeListe.front();
    ASSERT_TRUE(w.MitEinstellwert());
    Master().hide();
    Verarbeite();
    Rechne();
    GerechnetMit(w, w.M_EW.m_dW);
    EXPECT_DOUBLE_EQ(w.M_EW.m_dW, dMEW);
}

// Without part load the set-value column does not count: from the moment the page shows it is
// greyed as the part-load column is and takes nothing, the same as after "Teillast" is clicked on
// and off. Values typed there while it counted stay through "Teillast" off and on, and count again,
// as typed, once "Einstellwert" is ticked again.
TEST_F(EinstellwertSeite, AColumnThatDoesNotCountIsGreyedFromTheStartAndKeepsWhatWasTyped)
{
    constexpr int kSpalte[] = {130, 131, 132, 133, 134, 135};
    constexpr int kIdQnTL = 124;
    OeffneBeispiel("Gas-Nebenluft.bn1");
    CDlgWaerme* seite = WaermeSeite();
    ASSERT_NE(seite, nullptr);
    ASSERT_FALSE(seite->m_Waerme.Teillast.m_sW);
    // What a planner sees of a field: whether it takes input, and the colour of its text.
    const auto zustand = [&](int nId) {
        CParsedEdit* e = seite->Edit(nId);
        return e ? std::make_tuple(e->isEnabled(), e->isReadOnly(), e->palette().color(e->foregroundRole()).name().toStdString(),
                                   e->text().toStdString())
                 : std::make_tuple(true, false, std::string("?"), std::string());
    };
    const auto gesperrtWieTeillast = [&](bool bGesperrt) {
        const auto teil = zustand(kIdQnTL);
        for (int nId : kSpalte) {
            CParsedEdit* e = seite->Edit(nId);
            ASSERT_NE(e, nullptr) << nId;
            EXPECT_EQ(e->isEnabled(), !bGesperrt) << nId;
            EXPECT_EQ(e->isReadOnly(), bGesperrt) << nId;
            if (bGesperrt && !std::get<0>(teil))
                EXPECT_EQ(std::get<2>(zustand(nId)), std::get<2>(teil)) << nId << ": greyed as the part-load column";
        }
    };
    const auto klicke = [&](int nId) {
        auto* b = brn::test::Control<QCheckBox>(seite, nId);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        Verarbeite();
    };
    gesperrtWieTeillast(true);
    std::vector<decltype(zustand(0))> beimOeffnen;
    for (int nId : kSpalte) beimOeffnen.push_back(zustand(nId));

    klicke(kIdTeillast);
    klicke(kIdTeillast);
    for (std::size_t i = 0; i < std::size(kSpalte); ++i)
        EXPECT_EQ(zustand(kSpalte[i]), beimOeffnen[i]) << kSpalte[i] << ": the same as when the page showed";

    klicke(kIdTeillast);
    klicke(kIdEinstellwert);
    ZeigtWasZaehlt(*seite, true);
    gesperrtWieTeillast(false);
    brn::test::Tippe(seite, kIdQnEW, "14");
    brn::test::Tippe(seite, 134, "90");
    const CWaerme& w = seite->m_Waerme;
    klicke(kIdTeillast);
    ZeigtWasZaehlt(*seite, false);
    gesperrtWieTeillast(true);
    EXPECT_EQ(seite->Edit(kIdQnEW)->text(), "14") << "kept where it was typed";
    EXPECT_EQ(seite->Edit(134)->text(), "90");

    klicke(kIdTeillast);
    klicke(kIdEinstellwert);
    ZeigtWasZaehlt(*seite, true);
    for (auto [pWert, d] : {std::pair{&w.Qn_EW, 14.0}, std::pair{&w.Tw_EW, 90.0}}) {
        EXPECT_DOUBLE_EQ(pWert->m_dW, d);
        EXPECT_EQ(pWert->m_nStatus, WS_EINGABE);
    }
    EXPECT_TRUE(m_meldungen.m_entries.empty());
}
