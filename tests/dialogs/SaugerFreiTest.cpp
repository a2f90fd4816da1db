// The fan page as a planner reaches it on the wood stove with 2.5 m of chimney and a limit of the
// under-pressure of 90 Pa: the catalogue's AV 150 taken over, then a fan typed by hand (F6 on
// "Hersteller"), first without a curve, then with the curve of its data sheet; and a type cleared
// by hand that the page offers again from the maker's list.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgSauger.h"
#include "elements/fittings/CSKopf.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "resources/ControlIds.h"

namespace {

using brn::test::CMasterLauf;

class SaugerFrei : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ".";
        CBrantelDoc& doc = Doc();
        for (auto& s : doc.SchornListe) s->m_cwdL.m_dW = s->m_cwdH.m_dW = 2.5;
        CWaerme& w = *doc.WaermeListe.front();
        w.MitPfMax.m_sW = 1;
        w.PfMax.m_dW = w.PfMax_TL.m_dW = 90.0;
        doc.SetModifiedFlag(true);
        m_lauf.Rechne();
        ASSERT_EQ(doc.ErgebnisGueltig, 1);
    }
    CBrantelDoc& Doc() { return *m_lauf.m_doc; }

    // "Rauchsauger...": the page on a copy of the document's fan, shown and active.
    std::unique_ptr<CDlgSauger> Oeffne()
    {
        std::unique_ptr<CDlgSauger> dlg(ErzeugeSaugerDialog(Doc(), &m_lauf.m_ansicht));
        dlg->m_pMeldeFenster = &m_lauf.m_ansicht;
        EXPECT_TRUE(brn::test::ZeigeAktiv(dlg.get()));
        CMasterLauf::Verarbeite();
        return dlg;
    }
    // "&Weiter  >": the page closes, and the document takes its fan over as the view hands it on.
    void Weiter(CDlgSauger& dlg)
    {
        m_lauf.m_ansicht.m_meldungen.clear();
        QTest::mouseClick(dlg.GetDlgItem(brn::IDC_OK), Qt::LeftButton);
        CMasterLauf::Verarbeite();
        bool bZu = false;
        for (const auto& [n, w] : m_lauf.m_ansicht.m_meldungen) bZu = bZu || n == brn::ui::ZID_DLG_CLOSE_MESSAGE;
        ASSERT_TRUE(bZu) << "the page refused its fan";
        const auto folge = Doc().UebernehmeSauger(dlg.m_Sauger, 1);
        if (!folge.befehle.empty()) m_lauf.Rechne();
        ASSERT_EQ(Doc().ErgebnisGueltig, 1);
    }
    static void Taste(QWidget* w, Qt::Key k)
    {
        w->setFocus();
        QTest::keyPress(w, k);
        QTest::keyRelease(w, k);
        CMasterLauf::Verarbeite();
    }
    static void Tippe(QWidget* w, const char* text)
    {
        auto* e = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        if (*text == '\0') QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        CMasterLauf::Verarbeite();
    }
    // The limit's record (the full-load variant of the third outside temperature) and the main one.
    const CErgebnis& Variante()
    {
        const int i = Doc().SKopf.FindErgebnis(BF_VOLLLAST | BF_TL3);
        EXPECT_GE(i, 0);
        return *Doc().SKopf.aErgebnisse.at(static_cast<std::size_t>(std::max(i, 0)));
    }
    const CErgebnis& Haupt() { return *Doc().SKopf.aErgebnisse.at(static_cast<std::size_t>(Doc().SKopf.FindHauptErgebnis())); }
    // The verdict as the window asks it: the view keeps the program's flag of a valid result.
    static int Erfuellt(CBrantelDoc& d)
    {
        brn::ProgramState().m_ergebnisGueltig = d.ErgebnisGueltig != 0;
        return d.SKopf.IsNachweisErfuellt();
    }
    std::string Nachweis()
    {
        std::string html;
        Doc().SKopf.WriteErgebnisHtml(html);
        return html;
    }

    CMasterLauf m_lauf{"Holzofen-Mauerwerk.bn1"};
};

// The AV 150 taken over counts with its own curve (67.1 Pa at the design point, 68.5 Pa in the
// limit's state: worked in BeispielAnlagen.TheLimitOfTheUnderPressureCountsTheFanAtItsOwnFlow).
// F6 on "Hersteller" and another maker and type typed by hand: the page drops the AV 150's curve
// and says that the typed fan has none; taken over, its draught is not counted (P_RS 0 in every
// record), the limit stays open, the proof is not met and names the fan without a curve.
// Its data sheet's curve typed at 1.2 kg/m³, flat at 100 Pa up to 300 m³/h: at the design point
// (ρ 0.67000 kg/m³, 48.4 m³/h) 100 · 0.67000 / 1.2 = 55.83, to 0.1 Pa 55.8 Pa; in the limit's state
// (ρ 0.683231 kg/m³, 47.4 m³/h) 100 · 0.683231 / 1.2 = 56.94, 56.9 Pa; the limit row
// P_Zemax − (P_Zmax + P_RS) = 89.41 − (14.66 + 56.9) = 17.85 Pa, met. Saved and read again the
// typed curve still counts.
TEST_F(SaugerFrei, AFanTypedByHandCountsWithItsOwnCurveOnly)
{
    auto dlg = Oeffne();
    CMyComboBox* typ = dlg->Typ();
    ASSERT_NE(typ, nullptr);
    int n = -1;
    for (int i = 0; i < typ->count(); ++i)
        if (typ->itemText(i).contains("AV 150")) n = i;
    ASSERT_GE(n, 0) << "the shipped catalogue has the AV 150";
    typ->setCurrentIndex(n);
    emit typ->activated(n);
    EXPECT_EQ(dlg->DruckText()->text().toStdString(), "67.1 Pa");
    Weiter(*dlg);
    EXPECT_TRUE(Doc().Sauger.HatKennlinie());
    EXPECT_NEAR(Haupt().PzSauger, 67.1, 1e-9);
    EXPECT_NEAR(Variante().PzSauger, 68.5, 1e-9);

    // Another maker and type, typed by hand.
    dlg = Oeffne();
    Taste(dlg->Hersteller(), Qt::Key_F6);
    ASSERT_EQ(dlg->m_Sauger.bHerstellerListe, 0);
    ASSERT_EQ(dlg->m_Sauger.bTypListe, 0);
    ASSERT_NE(dlg->Hersteller()->Twin(), nullptr);
    ASSERT_NE(dlg->Typ()->Twin(), nullptr);
    Tippe(dlg->Hersteller()->Twin(), "EV");
    Tippe(dlg->Typ()->Twin(), "20 schwach");
    EXPECT_FALSE(dlg->m_Sauger.HatKennlinie());
    EXPECT_EQ(dlg->m_Sauger.cwdD.m_dW, 0.0) << "the AV 150's curve is not the typed fan's";
    EXPECT_EQ(dlg->m_Sauger.cwdVolMax.m_dW, 0.0);
    EXPECT_EQ(dlg->DruckText()->text().toStdString().find("67.1"), std::string::npos);
    EXPECT_NE(dlg->DruckText()->text().toStdString().find("keine Kennlinie"), std::string::npos);
    for (CWDouble* w : dlg->m_Sauger.KennlinienWerte()) EXPECT_TRUE(dlg->GetDlgItem(w->m_nID)->isEnabled());
    Weiter(*dlg);
    EXPECT_EQ(Doc().Sauger.csTyp.m_cs, "20 schwach");
    EXPECT_TRUE(Doc().Sauger.IsOhneKennlinie());
    EXPECT_EQ(Doc().SKopf.SaugerEF.Gewaehlt, 0);
    EXPECT_EQ(Haupt().PzSauger, 0.0);
    EXPECT_EQ(Variante().PzSauger, 0.0);
    EXPECT_EQ(Variante().GrenzeOffen, 1);
    EXPECT_EQ(Erfuellt(Doc()), 0);
    const std::string html = Nachweis();
    EXPECT_NE(html.find("„20 schwach“ ist keine Kennlinie angegeben"), std::string::npos) << html;
    // Nothing of the AV 150 is printed as the typed fan's.
    EXPECT_EQ(Doc().SKopf.SaugerEF.Foerderdruck, 0.0);
    EXPECT_EQ(Doc().SKopf.SaugerEF.VolMax, 0.0);

    // Its curve from the data sheet.
    dlg = Oeffne();
    EXPECT_EQ(dlg->m_Sauger.bTypListe, 0) << "the typed fan stays typed";
    const std::vector<CWDouble*> kenn = dlg->m_Sauger.KennlinienWerte();
    ASSERT_EQ(kenn.size(), 4u);
    Tippe(dlg->GetDlgItem(kenn[0]->m_nID), "300");
    for (int i = 1; i < 4; ++i) Tippe(dlg->GetDlgItem(kenn[i]->m_nID), "100");
    EXPECT_TRUE(dlg->m_Sauger.HatKennlinie());
    EXPECT_DOUBLE_EQ(dlg->m_Sauger.cwdD.m_dW, 100.0);
    EXPECT_NEAR(dlg->m_Sauger.cwdB.m_dW, 0.0, 1e-12);
    EXPECT_NEAR(dlg->m_Sauger.cwdC.m_dW, 0.0, 1e-12);
    EXPECT_EQ(dlg->DruckText()->text().toStdString(), "55.8 Pa");
    Weiter(*dlg);
    const auto pruefe = [&](CBrantelDoc& d) {
        EXPECT_TRUE(d.Sauger.HatKennlinie());
        EXPECT_EQ(d.SKopf.SaugerEF.Gewaehlt, 1);
        const CErgebnis& h = *d.SKopf.aErgebnisse.at(static_cast<std::size_t>(d.SKopf.FindHauptErgebnis()));
        const CErgebnis& v = *d.SKopf.aErgebnisse.at(static_cast<std::size_t>(d.SKopf.FindErgebnis(BF_VOLLLAST | BF_TL3)));
        EXPECT_NEAR(h.PzSauger, 55.8, 1e-9);
        EXPECT_NEAR(v.PzSauger, 56.9, 1e-9);
        EXPECT_EQ(v.GrenzeOffen, 0);
        EXPECT_NEAR(v.MaxUnterdruckReserve(), 17.85, 0.005);
        EXPECT_EQ(Erfuellt(d), 1);
    };
    pruefe(Doc());

    brn::test::TempFolder ordner;
    ASSERT_TRUE(Doc().OnSaveDocument(ordner.Path() / "frei.bn1"));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(ordner.Path() / "frei.bn1"));
    EXPECT_EQ(wieder.Sauger.bKennlinieEingabe, 1);
    // What was typed reads as typed, not as a proposal the program could replace.
    for (CWDouble* w : wieder.Sauger.KennlinienWerte()) EXPECT_EQ(w->m_nStatus, WS_EINGABE) << w->m_nID;
    wieder.SetModifiedFlag(true);
    wieder.OnBerechnung();
    ASSERT_EQ(wieder.ErgebnisGueltig, 1);
    pruefe(wieder);
}

// A type cleared by hand (F6 on "Typ", the text removed) and taken over leaves no fan chosen. The
// page opened again offers the maker's types from the list, with a fan proposed; after the maker is
// chosen from its list again as well.
TEST_F(SaugerFrei, ATypeClearedByHandCanBeChosenAgain)
{
    auto dlg = Oeffne();
    ASSERT_GT(dlg->Typ()->count(), 0);
    Taste(dlg->Typ(), Qt::Key_F6);
    ASSERT_EQ(dlg->m_Sauger.bTypListe, 0);
    ASSERT_NE(dlg->Typ()->Twin(), nullptr);
    Tippe(dlg->Typ()->Twin(), "");
    Weiter(*dlg);
    EXPECT_TRUE(Doc().Sauger.csTyp.m_cs.empty());
    EXPECT_FALSE(Doc().Sauger.HatKennlinie());

    dlg = Oeffne();
    EXPECT_EQ(dlg->m_Sauger.bTypListe, 1);
    EXPECT_GT(dlg->Typ()->count(), 0) << "the maker's types are offered";
    EXPECT_FALSE(dlg->m_Sauger.csTyp.m_cs.empty()) << "a fan proposed";
    for (CWDouble* w : dlg->m_Sauger.KennlinienWerte()) EXPECT_FALSE(dlg->GetDlgItem(w->m_nID)->isEnabled());

    // Typed again, then the maker chosen from its list: the types come back with it.
    Taste(dlg->Typ(), Qt::Key_F6);
    ASSERT_EQ(dlg->m_Sauger.bTypListe, 0);
    CMyComboBox* h = dlg->Hersteller();
    ASSERT_GT(h->count(), 0);
    emit h->activated(h->currentIndex());
    CMasterLauf::Verarbeite();
    EXPECT_EQ(dlg->m_Sauger.bTypListe, 1);
    EXPECT_GT(dlg->Typ()->count(), 0);
    EXPECT_TRUE(dlg->m_Sauger.HatKennlinie());
}

}  // namespace
