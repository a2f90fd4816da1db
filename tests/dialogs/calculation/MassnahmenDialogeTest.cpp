// The measures catalogues on real widgets: the toggles show the copy's flags, "&Lösung" with a
// changed choice applies it to the document and names the calculation to start, "Abbruch" and an
// unchanged choice change nothing, and page P edits the flags of the heat generator picked in the
// occupancy picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "calculation/COpti_E.h"
#include "calculation/COpti_M.h"
#include "dialogs/calculation/CDlgMassnahmeE.h"
#include "dialogs/calculation/CPgeMsn_P.h"
#include "dialogs/calculation/CPgeMsn_T.h"
#include "dialogs/calculation/CPgeMsn_W.h"
#include "dialogs/calculation/CShtMassnahme_MF.h"
#include "dialogs/calculation/MassnahmenKatalog.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "ui/CISCBitmapButton.h"
#include "ui/CMehrStatic.h"
#include "ui/ControlId.h"
#include "ui/ErsetzeControl.h"

namespace {

constexpr int X = COpti::kNichtAnwendbar;
constexpr int kBerechnung = 40005;
constexpr int kOptimieren = 40014;

class Massnahmen : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_decimal = ",";
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
    }
    void TearDown() override
    {
        m_umgebung.reset();
        brn::ResetProgramState();
    }

    // A sample whose engine offers what the test gives (the rest -1), as after a result text.
    std::unique_ptr<CBrantelDoc> EinzelDokument(const std::vector<int>& angeboten)
    {
        auto doc = m_umgebung->Oeffne("Holzofen-Mauerwerk.bn1");
        doc->Aufbau.Feucht.m_sW = 0;
        doc->ErgebnisGueltig = 1;
        doc->OptiE = std::make_unique<COpti_E>();
        doc->OptiE->SetDokument(doc.get());
        for (int n : angeboten) doc->OptiE->Flag(n) = COpti::kAngeboten;
        return doc;
    }
    std::unique_ptr<CBrantelDoc> MehrfachDokument()
    {
        auto doc = m_umgebung->Oeffne("Mehrfach-2-Geschosse.bn3");
        doc->ErgebnisGueltig = 1;
        doc->OptiM = std::make_unique<COpti_M>(doc->Aufbau);
        doc->OptiM->SetDokument(doc.get());
        return doc;
    }

    // The sample changed by aendern, calculated afresh, its result text built: the engine as the
    // result information leaves it.
    std::unique_ptr<CBrantelDoc> Gerechnet(const std::string& name, const std::function<void(CBrantelDoc&)>& aendern)
    {
        auto doc = m_umgebung->Oeffne(name);
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        aendern(*doc);
        doc->OnBerechnung();
        doc->GetErgebnisInfo();
        EXPECT_EQ(doc->ErgebnisGueltig, 1);
        return doc;
    }

    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
};

QWidget* Label(QWidget* knopf) { return brn::ui::NaechsterText(knopf); }

// Each toggle shows its flag: -1 disabled with its label, 0 up, 1 pressed.
void PruefeKnoepfe(const std::vector<CISCBitmapButton*>& knoepfe, const std::vector<int>& flags)
{
    ASSERT_EQ(knoepfe.size(), flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(knoepfe[i]);
        EXPECT_EQ(knoepfe[i]->isEnabled(), flags[i] != X);
        ASSERT_TRUE(Label(knoepfe[i]));
        EXPECT_EQ(Label(knoepfe[i])->isEnabled(), flags[i] != X);
        EXPECT_EQ(knoepfe[i]->m_bOn, flags[i] == 1 ? 1 : 0);
    }
}

void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

// Runs the catalogue; antwort acts on the dialog while it runs.
MassnahmenAntwort Zeige(CBrantelDoc& doc, std::function<void(QWidget*)> antwort)
{
    auto erledigt = brn::test::BeantworteNaechstenDialog([antwort = std::move(antwort)](QWidget* modal) {
        // The picture records its fields when it paints, which a window not yet exposed does not.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
        antwort(modal);
        // A failed step leaves the dialog open: close it, or the test would wait for ever.
        QCoreApplication::processEvents();
        if (::testing::Test::HasFatalFailure() || modal->isVisible()) {
            EXPECT_FALSE(modal->isVisible()) << "the answer left the catalogue open";
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        }
    });
    MassnahmenAntwort a = ZeigeMassnahmen(doc, nullptr);
    EXPECT_TRUE(*erledigt);
    return a;
}

QPoint Mitte(const CAufBauE& aufbau, int nBelegung, int nPosition)
{
    CAufBauE::SkizzeFeld f;
    EXPECT_TRUE(aufbau.GetSkizzeRect(f, nBelegung, nPosition));
    return {(f.left + f.right) / 2, (f.top + f.bottom) / 2};
}

}  // namespace

TEST_F(Massnahmen, SingleOccupancyTogglesShowTheFlagsAndAClickTogglesOnlyAnOfferedOne)
{
    CDlgMassnahmeE dlg;
    const std::vector<int> flags = {X, 0, 1, X, 0, 1, X, 0, 1, X, 0, 1};
    for (int i = 0; i < COpti_E::kAnzahl; ++i) dlg.m_opti.Flag(i) = flags[static_cast<std::size_t>(i)];
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    std::vector<CISCBitmapButton*> knoepfe;
    for (int i = 0; i < COpti_E::kAnzahl; ++i) knoepfe.push_back(dlg.Knopf(i));
    PruefeKnoepfe(knoepfe, flags);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Maßnahmenkatalog"));
    EXPECT_EQ(qobject_cast<QLabel*>(brn::test::Control(&dlg, COpti_E::kGruppeDruck))->text(),
              QString::fromUtf8("Druckbedingung nicht erfüllt"));
    EXPECT_EQ(brn::test::Control<QPushButton>(&dlg, 1)->text(), QString::fromUtf8("&Lösung"));

    for (CISCBitmapButton* b : knoepfe) Klick(b);
    for (int i = 0; i < COpti_E::kAnzahl; ++i) {
        const int f = flags[static_cast<std::size_t>(i)];
        EXPECT_EQ(dlg.m_opti.Flag(i), f == X ? X : 1 - f) << i;
    }
    // The keyboard toggles too: Space on the focused button, Tab passes the disabled ones.
    knoepfe[1]->setFocus();
    brn::test::Taste(knoepfe[1], Qt::Key_Space);
    EXPECT_EQ(dlg.m_opti.Flag(1), 0);
    brn::test::Taste(knoepfe[1], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), knoepfe[2]);
    brn::test::Taste(knoepfe[2], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), knoepfe[4]);
}

TEST_F(Massnahmen, MultipleOccupancyPagesShowTheirFlagsAndTheSelectedHeatGeneratorsCells)
{
    auto doc = MehrfachDokument();
    CShtMassnahme_MF sheet(COpti_M::kIdsTitel, nullptr, 0);
    sheet.m_opti = *doc->OptiM;
    COpti_M& o = sheet.m_opti;
    const std::vector<int> allgemein = {X, 0, 1, X, 0}, zellen = {0, X, 1, X}, temperatur = {1, 0, X, 0, X},
                           geschwindigkeit = {X, 1, 0};
    for (int i = 0; i < COpti_M::kAllgemein; ++i) o.Allgemein(i) = allgemein[static_cast<std::size_t>(i)];
    for (int i = 0; i < COpti_M::kMatrizen; ++i) o.Zellen(i).At(0, 0) = zellen[static_cast<std::size_t>(i)];
    for (int i = 0; i < COpti_M::kTemperatur; ++i) o.Temperatur(i) = temperatur[static_cast<std::size_t>(i)];
    for (int i = 0; i < COpti_M::kGeschwindigkeit; ++i) o.Geschwindigkeit(i) = geschwindigkeit[static_cast<std::size_t>(i)];
    sheet.SeiteP()->m_pAufbau = &doc->Aufbau;
    sheet.LegeSeitenAn();
    ASSERT_TRUE(brn::test::ZeigeAktiv(&sheet));
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(brn::test::Control<QPushButton>(&sheet, 1)->text(), QString::fromUtf8("&Lösung"));

    std::vector<CISCBitmapButton*> knoepfe;
    for (int i = 0; i < COpti_M::kAllgemein; ++i) knoepfe.push_back(sheet.SeiteP()->KnopfAllgemein(i));
    PruefeKnoepfe(knoepfe, allgemein);
    knoepfe.clear();
    for (int i = 0; i < COpti_M::kMatrizen; ++i) knoepfe.push_back(sheet.SeiteP()->KnopfMatrix(i));
    PruefeKnoepfe(knoepfe, zellen);
    EXPECT_EQ(qobject_cast<QLabel*>(brn::test::Control(sheet.SeiteP(), CPgeMsn_P::IDC_WAERME))->text(),
              QString::fromUtf8("feuerstättenspezifische Maßnahmen (1.1)"));

    ASSERT_TRUE(sheet.SetActivePage(1));
    knoepfe.clear();
    for (int i = 0; i < COpti_M::kTemperatur; ++i) knoepfe.push_back(sheet.SeiteT()->Knopf(i));
    PruefeKnoepfe(knoepfe, temperatur);
    ASSERT_TRUE(sheet.SetActivePage(2));
    knoepfe.clear();
    for (int i = 0; i < COpti_M::kGeschwindigkeit; ++i) knoepfe.push_back(sheet.SeiteW()->Knopf(i));
    PruefeKnoepfe(knoepfe, geschwindigkeit);
}

// "&Lösung" with a changed choice applies it and names the calculation; an unchanged choice and
// "Abbruch" leave the document as it was.
TEST_F(Massnahmen, SingleOccupancySolutionAppliesAChangedChoiceOnly)
{
    struct Fall {
        const char* name;
        std::vector<int> klicks;  // flags clicked, in order
        int nKnopf;               // 1 "&Lösung", 2 "Abbruch"
        std::vector<int> befehle;
        short nFeucht;            // wet operation afterwards
        bool bBleibtOffen;        // "&Lösung" with nothing chosen keeps the catalogue for the choice
    };
    const Fall faelle[] = {
        {"wet operation", {COpti_E::SCHORNFUA_}, 1, {kBerechnung}, 1, false},
        {"with the optimisation", {COpti_E::SCHORNFUA_, COpti_E::OPTIM_}, 1, {kOptimieren}, 1, false},
        {"clicked back", {COpti_E::SCHORNFUA_, COpti_E::SCHORNFUA_}, 1, {}, 0, true},
        {"cancelled", {COpti_E::SCHORNFUA_}, 2, {}, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto doc = EinzelDokument({COpti_E::OPTIM_, COpti_E::SCHORNFUA_});
        const COpti_E vorher = *doc->OptiE;
        const MassnahmenAntwort a = Zeige(*doc, [&](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgMassnahmeE*>(modal);
            ASSERT_TRUE(dlg);
            for (int n : f.klicks) Klick(dlg->Knopf(n));
            Klick(brn::test::Control(dlg, f.nKnopf));
            QCoreApplication::processEvents();
            EXPECT_EQ(dlg->isVisible(), f.bBleibtOffen);
            if (dlg->isVisible()) Klick(brn::test::Control(dlg, 2));  // "Abbruch"
        });
        EXPECT_EQ(a.folge.befehle, f.befehle);
        EXPECT_EQ(a.bUebernommen, !f.befehle.empty());
        EXPECT_EQ(doc->Aufbau.Feucht.m_sW, f.nFeucht);
        EXPECT_EQ(doc->ErgebnisGueltig, f.befehle.empty() ? 1 : 0);
        if (f.befehle.empty()) {
            EXPECT_EQ(*doc->OptiE, vorher);
        }
    }
}

// Picking another heat generator writes the flags of the one before back and loads its own; leaving
// with "Abbruch" then changes nothing, leaving with "&Lösung" applies the picked one's measure.
TEST_F(Massnahmen, PagePPicksAHeatGeneratorAndOnlyTheSolutionAppliesItsFlags)
{
    for (const int nKnopf : {2, 1}) {
        SCOPED_TRACE(nKnopf);
        auto doc = MehrfachDokument();
        // The connecting piece of 2.1 rises too little: H/L = 0.4, so the minimum height is offered there.
        CVerb* verb = nullptr;
        for (const auto& v : doc->VerbListe)
            if (v->m_nBelegung == 2 && v->m_nPosition == 1) verb = v.get();
        ASSERT_TRUE(verb);
        verb->m_cwdL.m_dW = 2.5;
        verb->m_cwdH.m_dW = 1.0;
        COpti_M& o = *doc->OptiM;
        o.Zellen(COpti_M::VHOEH_).At(1, 0) = COpti::kAngeboten;
        o.Zellen(COpti_M::VERBISO_).At(0, 0) = COpti::kAngeboten;
        o.Allgemein(COpti_M::SANA_P) = COpti::kAngeboten;
        const COpti_M vorher = o;

        const MassnahmenAntwort a = Zeige(*doc, [&](QWidget* modal) {
            auto* sheet = qobject_cast<CShtMassnahme_MF*>(modal);
            ASSERT_TRUE(sheet);
            CPgeMsn_P* p = sheet->SeiteP();
            p->Bild()->repaint();  // the picture records its fields as it paints
            EXPECT_TRUE(p->KnopfMatrix(COpti_M::VERBISO_)->isEnabled());
            EXPECT_FALSE(p->KnopfMatrix(COpti_M::VHOEH_)->isEnabled());
            Klick(p->KnopfMatrix(COpti_M::VERBISO_));  // chosen for 1.1
            QTest::mouseClick(p->Bild(), Qt::LeftButton, Qt::NoModifier, Mitte(doc->Aufbau, 2, 1));
            EXPECT_EQ(qobject_cast<QLabel*>(brn::test::Control(p, CPgeMsn_P::IDC_WAERME))->text(),
                      QString::fromUtf8("feuerstättenspezifische Maßnahmen (2.1)"));
            EXPECT_EQ(sheet->m_opti.Zelle(COpti_M::VERBISO_, 1, 1), COpti::kGewaehlt);
            EXPECT_FALSE(p->KnopfMatrix(COpti_M::VERBISO_)->isEnabled());
            ASSERT_TRUE(p->KnopfMatrix(COpti_M::VHOEH_)->isEnabled());
            Klick(p->KnopfMatrix(COpti_M::VHOEH_));
            // A click beside every field keeps the selection.
            QTest::mouseClick(p->Bild(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            EXPECT_EQ(p->m_nBelegung, 2);
            Klick(brn::test::Control(sheet, nKnopf));
        });
        if (nKnopf == 2) {
            EXPECT_TRUE(a.folge.befehle.empty());
            EXPECT_FALSE(a.bUebernommen);
            EXPECT_EQ(*doc->OptiM, vorher);
            EXPECT_DOUBLE_EQ(verb->m_cwdH.m_dW, 1.0);
            EXPECT_EQ(doc->ErgebnisGueltig, 1);
        } else {
            EXPECT_EQ(a.folge.befehle, std::vector<int>{kBerechnung});
            EXPECT_TRUE(a.bUebernommen);
            // The last picked heat generator's flag reached the engine at OK.
            EXPECT_EQ(doc->OptiM->Zelle(COpti_M::VHOEH_, 2, 1), COpti::kGewaehlt);
            EXPECT_EQ(doc->OptiM->Zelle(COpti_M::VERBISO_, 1, 1), COpti::kGewaehlt);
            EXPECT_DOUBLE_EQ(verb->m_cwdH.m_dW, 1.25);  // H = 0.5 · L = 0.5 · 2.5 m
            EXPECT_EQ(doc->ErgebnisGueltig, 0);
        }
    }
}

TEST_F(Massnahmen, ArrowKeysInThePicturePickTheNextHeatGenerator)
{
    auto doc = MehrfachDokument();
    doc->OptiM->Zellen(COpti_M::AKLAP_).At(1, 0) = COpti::kAngeboten;
    CShtMassnahme_MF sheet(COpti_M::kIdsTitel, nullptr, 0);
    sheet.m_opti = *doc->OptiM;
    sheet.SeiteP()->m_pAufbau = &doc->Aufbau;
    sheet.LegeSeitenAn();
    ASSERT_TRUE(brn::test::ZeigeAktiv(&sheet));
    ASSERT_TRUE(sheet.SetActivePage(0));
    CPgeMsn_P* p = sheet.SeiteP();
    p->Bild()->repaint();
    // Nothing else on the page takes the focus: the picture has it.
    EXPECT_EQ(QApplication::focusWidget(), p->Bild());
    p->Bild()->setFocus();
    brn::test::Taste(p->Bild(), Qt::Key_Down);
    EXPECT_EQ(p->m_nBelegung, 2);
    EXPECT_TRUE(p->KnopfMatrix(COpti_M::AKLAP_)->isEnabled());
    brn::test::Taste(p->Bild(), Qt::Key_Down);  // the last one stays
    EXPECT_EQ(p->m_nBelegung, 2);
    brn::test::Taste(p->Bild(), Qt::Key_Up);
    EXPECT_EQ(p->m_nBelegung, 1);
    EXPECT_FALSE(p->KnopfMatrix(COpti_M::AKLAP_)->isEnabled());
}

// A view command on any page closes the sheet with OK: the measures are taken, then the command
// follows, once.
TEST_F(Massnahmen, AViewCommandClosesTheSheetWithOkAndFollowsTheMeasures)
{
    struct Fall {
        int nSeite;
        Qt::Key taste;
        bool bAendern;  // choose the wet operation on page T first
        std::vector<int> befehle;
    };
    const Fall faelle[] = {
        {0, Qt::Key_A, true, {kBerechnung, 32777}},
        {1, Qt::Key_M, false, {40006}},
        {2, Qt::Key_E, true, {kBerechnung}},
        {1, Qt::Key_G, false, {40001}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.taste);
        auto doc = MehrfachDokument();
        doc->Aufbau.Feucht.m_sW = 0;
        doc->OptiM->Temperatur(COpti_M::SCHORNFUA_T) = COpti::kAngeboten;
        // The velocity fails with nothing to offer: its page is there all the same.
        doc->OptiM->SetVerletzt(COpti_M::SEITE_GESCHWINDIGKEIT, true);
        const MassnahmenAntwort a = Zeige(*doc, [&](QWidget* modal) {
            auto* sheet = qobject_cast<CShtMassnahme_MF*>(modal);
            ASSERT_TRUE(sheet);
            if (f.bAendern) {
                ASSERT_TRUE(sheet->SetActivePage(1));
                Klick(sheet->SeiteT()->Knopf(COpti_M::SCHORNFUA_T));
            }
            ASSERT_TRUE(sheet->SetActivePage(f.nSeite));
            sheet->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
            // Keys go to the focused control, or to the window when the page offers nothing (page W here).
            QWidget* fokus = QApplication::focusWidget();
            brn::test::Taste(fokus ? fokus : sheet, f.taste, Qt::ControlModifier);
        });
        EXPECT_EQ(a.folge.befehle, f.befehle);
        EXPECT_EQ(doc->Aufbau.Feucht.m_sW, f.bAendern ? 1 : 0);
    }
}

// The gas sample with its flue gas at 100 °C instead of 140 °C: the inner wall at the outlet stays
// below the dew point, so the temperature condition fails and wet operation is offered. Choosing it
// makes the chimney wet and asks for the calculation.
TEST_F(Massnahmen, AMeasureChosenOnAFailingSingleOccupancySampleChangesTheDocument)
{
    auto doc = Gerechnet("Gas-Nebenluft.bn1", [](CBrantelDoc& d) { d.WaermeListe[0]->Tw.m_dW = 100.0; });
    ASSERT_TRUE(doc->OptiE);
    ASSERT_EQ(doc->OptiE->Flag(COpti_E::SCHORNFUA_), COpti::kAngeboten);
    ASSERT_EQ(doc->Aufbau.Feucht.m_sW, 0);
    const MassnahmenAntwort a = Zeige(*doc, [](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgMassnahmeE*>(modal);
        ASSERT_TRUE(dlg);
        // The pressure condition holds: none of its measures is offered.
        for (int n = COpti_E::OPTIM_; n <= COpti_E::SAUGER_; ++n) EXPECT_FALSE(dlg->Knopf(n)->isEnabled()) << n;
        Klick(dlg->Knopf(COpti_E::SCHORNFUA_));
        Klick(brn::test::Control(dlg, CDlgMassnahmeE::IDC_LOESUNG));
    });
    EXPECT_TRUE(a.bUebernommen);
    EXPECT_EQ(a.folge.befehle, std::vector<int>{kBerechnung});
    EXPECT_EQ(doc->Aufbau.Feucht.m_sW, 1);
    EXPECT_EQ(doc->ErgebnisGueltig, 0);
}

// The twelve-floor sample in a chimney narrowed to 0.18 m: the pressure condition fails and a
// flue-gas damper is offered for every gas boiler. The damper chosen for 3.1 on page P goes into
// that boiler's connecting piece only.
TEST_F(Massnahmen, ADamperChosenForOneHeatGeneratorOfAFailingSampleGoesIntoItsConnectingPiece)
{
    constexpr short kKlappeThermisch = 3;
    auto doc = Gerechnet("Mehrfach-12-Geschosse.bn3", [](CBrantelDoc& d) {
        constexpr double pi = 3.14159265358979323846, dw = 0.18;
        for (auto& s : d.SchornListe) {
            const double da = dw + 2.0 * s->m_cwdWangendicke.m_dW;
            s->m_cwdDh.m_dW = s->m_cwdWeite1.m_dW = dw;
            s->m_cwdA.m_dW = pi * dw * dw / 4.0;
            s->m_cwdU.m_dW = pi * dw;
            s->m_cwdDha.m_dW = da;
            s->m_cwdUa.m_dW = pi * da;
        }
    });
    ASSERT_TRUE(doc->OptiM);
    ASSERT_EQ(doc->OptiM->Zelle(COpti_M::AKLAP_, 3, 1), COpti::kAngeboten);
    const MassnahmenAntwort a = Zeige(*doc, [&](QWidget* modal) {
        auto* sheet = qobject_cast<CShtMassnahme_MF*>(modal);
        ASSERT_TRUE(sheet);
        CPgeMsn_P* p = sheet->SeiteP();
        p->Bild()->repaint();
        QTest::mouseClick(p->Bild(), Qt::LeftButton, Qt::NoModifier, Mitte(doc->Aufbau, 3, 1));
        ASSERT_EQ(p->m_nBelegung, 3);
        Klick(p->KnopfMatrix(COpti_M::AKLAP_));
        Klick(brn::test::Control(sheet, 1));
    });
    EXPECT_TRUE(a.bUebernommen);
    EXPECT_EQ(a.folge.befehle, std::vector<int>{kBerechnung});
    for (const auto& v : doc->VerbListe) {
        SCOPED_TRACE(v->m_nBelegung);
        EXPECT_EQ(v->m_Zeta.m_cwsKlappe.m_sW == kKlappeThermisch, v->m_nBelegung == 3 && v->m_nPosition == 1);
    }
}
