// What the program proposes, through the main window as a planner meets it: a proposal is marked
// "*", lies inside its field's range, and nothing is calculated from a length nobody gave.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <string>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MasterProgrammTest.h"
#include "calculation/CErgebnis.h"
#include "dialogs/calculation/CZeigFehler.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "dialogs/elements/CDlgKomponenten.h"
#include "dialogs/elements/CDlgSplittRohr.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CWerte.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "ui/ControlId.h"

namespace {

using brn::test::Control;

class Vorschlaege : public brn::test::MasterProgrammTest {
protected:
    // A click on the tree's item of the element (top level) or of one of its pages.
    void KlickeElement(const QString& element, const QString& seite = {})
    {
        QTreeWidgetItem* ziel = nullptr;
        for (int i = 0; i < Baum().topLevelItemCount() && !ziel; ++i)
            if (Baum().topLevelItem(i)->text(0).startsWith(element)) ziel = Baum().topLevelItem(i);
        ASSERT_NE(ziel, nullptr) << element.toStdString();
        if (!seite.isEmpty()) {
            ziel->setExpanded(true);
            QTreeWidgetItem* kind = nullptr;
            for (int i = 0; i < ziel->childCount() && !kind; ++i)
                if (ziel->child(i)->text(0).startsWith(seite)) kind = ziel->child(i);
            ASSERT_NE(kind, nullptr) << seite.toStdString();
            ziel = kind;
        }
        Klicke(ziel);
    }
    void SchliesseEingabe()
    {
        if (!m_view->m_pMaster || !Master().isVisible()) return;
        QTest::keyClick(&Master(), Qt::Key_Escape);
        Verarbeite();
        ASSERT_FALSE(Master().isVisible());
    }
    // "Aufbau" and one of its pages (the layout's own without a name) changed as a planner does;
    // the layout is taken over on the way to the project data, and Escape closes the input.
    void AendereAufbau(const QString& seite, const std::function<void(CBrnDialog*)>& aendere)
    {
        ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
        KlickeElement(QString::fromUtf8("Aufbau Feuerungsanlage"), seite);
        aendere(Seite());
        KlickeElement("Projektdaten");
        SchliesseEingabe();
    }
    void Rechne()
    {
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
    }
    const CErgebnis* Ergebnis() const
    {
        if (!m_doc->ErgebnisGueltig || m_doc->SKopf.aErgebnisse.empty()) return nullptr;
        return m_doc->SKopf.aErgebnisse.front().get();
    }
    static QString Text(QWidget* dlg, int nId) { return Control<QLineEdit>(dlg, nId)->text(); }
    // The layout page's lists set by keys, in this order.
    void WaehleImAufbau(std::initializer_list<std::pair<int, const char*>> wahl)
    {
        AendereAufbau({}, [&](CBrnDialog* s) {
            ASSERT_NE(dynamic_cast<CDlgAufbau*>(s), nullptr);
            for (const auto& [nId, text] : wahl) brn::test::Waehle(s, nId, QString::fromUtf8(text));
        });
    }
    // The geometry page of chimney section n (1: the lowest) in the guided input.
    CDlgGeomet_V* GeometrieDesAbschnitts(int n)
    {
        if (!OeffneSeite(brn::ID_SCHORNSTEIN)) return nullptr;
        const QString element = m_doc->SchornListe.size() > 1 ? QStringLiteral("Abgasanlage senkrecht (%1)").arg(n)
                                                               : QStringLiteral("Abgasanlage senkrecht");
        KlickeElement(element, "Geometr");
        return dynamic_cast<CDlgGeomet_V*>(Seite());
    }
    // The share in the open of section n as its geometry page shows it.
    std::string FeldFrei(int n)
    {
        CDlgGeomet_V* seite = GeometrieDesAbschnitts(n);
        if (!seite) return "no page";
        const std::string text = Control<QLineEdit>(seite, CDlgGeomet::IDC_FREI)->text().toStdString();
        SchliesseEingabe();
        return text;
    }
    // The share in the open typed on section n's geometry page.
    void TippeFrei(int n, const char* text)
    {
        CDlgGeomet_V* seite = GeometrieDesAbschnitts(n);
        ASSERT_NE(seite, nullptr);
        brn::test::Tippe(seite, CDlgGeomet::IDC_FREI, QString::fromUtf8(text));
        KlickeElement("Projektdaten");
        SchliesseEingabe();
    }
    // T_iob − T_g of the full-load case, K.
    double Temperaturreserve()
    {
        Rechne();
        const CErgebnis* e = Ergebnis();
        if (!e) {
            std::string meldungen;
            for (const auto& m : m_meldungen.m_entries) meldungen += m.text + "\n";
            ADD_FAILURE() << "no result\n" << meldungen;
            return -999.0;
        }
        return e->Tiob - e->Tg;
    }
};

// ---- The breeches piece in the connecting piece ----

struct HosenFall {
    const char* name;
    const char* l1;        // typed over the proposal of l1, empty: proposals as offered
    const char* l2;        // typed into l2 after "Weiter" refused its 0 m, empty: none
    double L1, H1, L2, H2;  // m, what the two pieces hold afterwards
    short nStatusL;        // the pieces' length as typed or proposed
};

void PrintTo(const HosenFall& f, std::ostream* os) { *os << f.name; }

class HosenLaengen : public Vorschlaege, public ::testing::WithParamInterface<HosenFall> {};

// Gas-Nebenluft's connecting piece, L 1.5 m and H 0.5 m, gets the breeches piece "Im
// Verbindungsstück". The new second piece was given no length: the split dialog proposes half the
// run on each side (0.75 m, 0.25 m) marked "*", and "Weiter" takes them as proposals. Typing the
// whole 1.5 m before the split leaves 0 m after it: "Weiter" refuses and names l2; 0.5 m typed
// there gives l1 = 1.5 − 0.5 = 1.0 m. Neither way is a piece calculated at 0 m.
TEST_P(HosenLaengen, TheSecondPieceGetsAProposalOrARefusalNeverZero)
{
    const HosenFall& f = GetParam();
    OeffneBeispiel("Gas-Nebenluft.bn1");
    ASSERT_EQ(m_doc->VerbListe.size(), 1u);
    ASSERT_DOUBLE_EQ(m_doc->VerbListe[0]->m_cwdL.m_dW, 1.5);
    ASSERT_DOUBLE_EQ(m_doc->VerbListe[0]->m_cwdH.m_dW, 0.5);

    auto vorher = std::make_shared<QStringList>();
    auto abgewiesen = std::make_shared<bool>(false);
    auto fokus = std::make_shared<int>(0);
    auto antwort = brn::test::BeantworteNaechstenDialog([=](QWidget* w) {
        auto* dlg = dynamic_cast<CDlgSplittRohr*>(w);
        ASSERT_NE(dlg, nullptr);
        for (int id : {CDlgSplittRohr::IDC_L1, CDlgSplittRohr::IDC_H1, CDlgSplittRohr::IDC_L2, CDlgSplittRohr::IDC_H2})
            vorher->push_back(Text(dlg, id));
        ASSERT_TRUE(brn::test::ZeigeAktiv(dlg));
        if (*f.l1) brn::test::Tippe(dlg, CDlgSplittRohr::IDC_L1, QString::fromUtf8(f.l1));
        QTest::mouseClick(Control<QPushButton>(dlg, brn::IDC_OK), Qt::LeftButton);
        brn::test::Verarbeite();
        if (*f.l2) {
            *abgewiesen = dlg->isVisible();
            QWidget* feld = QApplication::focusWidget();
            *fokus = brn::ui::ControlId(feld);
            brn::test::Tippe(dlg, CDlgSplittRohr::IDC_L2, QString::fromUtf8(f.l2));
            QTest::mouseClick(Control<QPushButton>(dlg, brn::IDC_OK), Qt::LeftButton);
        }
    });
    AendereAufbau(QStringLiteral("Komponenten"), [](CBrnDialog* s) {
        ASSERT_NE(dynamic_cast<CDlgKomponenten*>(s), nullptr);
        brn::test::Waehle(s, CDlgKomponenten::IDC_HOSE, QString::fromUtf8("Im Verbindungsstück"));
    });
    ASSERT_TRUE(*antwort) << "no split dialog";
    EXPECT_EQ(*vorher, (QStringList{"0.75*", "0.25*", "0.75*", "0.25*"}));
    if (*f.l2) {
        EXPECT_TRUE(*abgewiesen) << "\"Weiter\" took a piece of 0 m";
        EXPECT_EQ(*fokus, CDlgSplittRohr::IDC_L2);
    }

    ASSERT_EQ(m_doc->Aufbau.Hosenstueck.m_sW, 1);
    ASSERT_EQ(m_doc->VerbListe.size(), 2u);
    const CVerb& a = *m_doc->VerbListe[0];
    const CVerb& b = *m_doc->VerbListe[1];
    EXPECT_DOUBLE_EQ(a.m_cwdL.m_dW, f.L1);
    EXPECT_DOUBLE_EQ(a.m_cwdH.m_dW, f.H1);
    EXPECT_DOUBLE_EQ(b.m_cwdL.m_dW, f.L2);
    EXPECT_DOUBLE_EQ(b.m_cwdH.m_dW, f.H2);
    for (const CVerb* v : {&a, &b}) {
        EXPECT_EQ(v->m_cwdL.m_nStatus, f.nStatusL);
        EXPECT_GT(v->m_cwdL.m_dW, 0.0);
    }
    Rechne();
    ASSERT_NE(Ergebnis(), nullptr) << "the run stopped";
}

const HosenFall kHosenFaelle[] = {
    {"ProposalsAsOffered", "", "", 0.75, 0.25, 0.75, 0.25, WS_VORSCHLAG},
    {"ZeroRefusedThenTyped", "1.5", "0.5", 1.0, 0.25, 0.5, 0.25, WS_EINGABE},
};

INSTANTIATE_TEST_SUITE_P(Hosenstueck, HosenLaengen, ::testing::ValuesIn(kHosenFaelle),
                         [](const ::testing::TestParamInfo<HosenFall>& i) { return std::string(i.param.name); });

// ---- The open zone of a chimney outside the building ----

// The wood stove moved "am Gebäude" with a second chimney section: both sections, the one it had
// and the one the layout adds, propose their whole surface in the open (100 %*, their L*), as the
// pages show. Calculated with the proposals as offered, the temperature condition is judged as with
// 100 % typed on both pages; nothing in the ventilated installation room is left over.
TEST_F(Vorschlaege, ASecondSectionOfAChimneyOutsideProposesItsSurfaceInTheOpen)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    WaehleImAufbau({{CDlgAufbau::IDC_LAGE, "am Gebäude"}, {CDlgAufbau::IDC_ABSCHNITTE, "2"}});
    ASSERT_EQ(m_doc->Aufbau.Lage.m_sW, 1);
    ASSERT_EQ(m_doc->SchornListe.size(), 2u);
    // The new section's length, which nobody else can give: 2 m; its open zone follows it.
    {
        CDlgGeomet_V* seite = GeometrieDesAbschnitts(2);
        ASSERT_NE(seite, nullptr);
        brn::test::Tippe(seite, CDlgGeomet::IDC_L, "2");
        EXPECT_EQ(Text(seite, CDlgGeomet::IDC_FREI).toStdString(), "100*");
        KlickeElement("Projektdaten");
        SchliesseEingabe();
    }
    ASSERT_EQ(m_doc->SchornListe[1]->m_cwdL.m_dW, 2.0);
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        const CSchorn& s = *m_doc->SchornListe[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(s.m_cwdAnteilFrei.m_dW, 100.0);
        EXPECT_EQ(s.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(s.m_cwdLaengeFrei.m_dW, s.m_cwdL.m_dW);
        EXPECT_EQ(s.m_cwdAnteilRaum.m_dW, 0.0);
        EXPECT_EQ(FeldFrei(n), "100*");
    }
    const double dVorschlag = Temperaturreserve();

    for (int n : {1, 2}) TippeFrei(n, "100");
    for (const auto& s : m_doc->SchornListe) ASSERT_EQ(s->m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(Temperaturreserve(), dVorschlag);
}

// The wood stove inside the building, 43 % typed in the open on its one section (3.01 of 7 m), and
// "Ergebnis". "Abschnitte" 2 divides the stretch below the roof's zone (3.99 m, halved): the new
// roof section of 5.005 m shows the typed 3.01 m as its typed share, 3.01 / 5.005 = 60.1 %, without
// "*", the section below none, typed. "im Schacht hinterlüftet" changes the kind: both stay as they
// were typed, and nothing is said because nothing the planner typed changed.
TEST_F(Vorschlaege, ATypedShareInTheOpenStaysTypedThroughANewSectionAndAShaft)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    TippeFrei(1, "43");
    ASSERT_EQ(m_doc->SchornListe.front()->m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    ASSERT_NEAR(m_doc->SchornListe.front()->m_cwdLaengeFrei.m_dW, 3.01, 1e-9);
    Temperaturreserve();
    const auto erwarte = [this](const char* wann) {
        SCOPED_TRACE(wann);
        ASSERT_EQ(m_doc->SchornListe.size(), 2u);
        const std::string oben = FeldFrei(2);
        EXPECT_EQ(oben.rfind("60.1", 0), 0u) << oben;
        EXPECT_EQ(oben.find('*'), std::string::npos) << oben << ": typed, not proposed";
        EXPECT_EQ(FeldFrei(1), "0");
        const CSchorn& s = *m_doc->SchornListe[1];
        EXPECT_NEAR(s.m_cwdLaengeFrei.m_dW, 3.01, 1e-9);
        EXPECT_NEAR(s.m_cwdL.m_dW, 5.005, 1e-9);
        EXPECT_EQ(s.m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    };
    WaehleImAufbau({{CDlgAufbau::IDC_ABSCHNITTE, "2"}});
    erwarte("a section added");
    m_meldungen.m_entries.clear();
    AendereAufbau({}, [](CBrnDialog* s) { brn::test::WaehleAnordnung(s, 0x10000120); });  // im Schacht hinterlüftet
    ASSERT_EQ(m_doc->SchornListe[1]->m_nArt, CRohr::ART_SCHACHT_BELUEFTET);
    // The new shaft has no wall yet: each section's input lists what it lacks first.
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CZeigFehler*>(w); d && d->isVisible()) d->accept();
    });
    schliesser.start(10);
    erwarte("in a ventilated shaft");
    schliesser.stop();
}

// A file from before new sections carried their open zone as a proposal: the wood stove's chimney
// holds an untouched 0 % in the open, marked as typed. Moved "am Gebäude", that 0 was no choice for
// a chimney outside: the page proposes "100*" and the run judges the temperature condition as for
// the sample, whose zone was a proposal from the start. Back inside the typed 0 is his again.
TEST_F(Vorschlaege, AnOlderFilesZeroInTheOpenIsProposedAfreshOutside)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    WaehleImAufbau({{CDlgAufbau::IDC_LAGE, "am Gebäude"}});
    const double dSample = Temperaturreserve();
    ASSERT_EQ(FeldFrei(1), "100*");

    const auto datei = Variante(
        "Holzofen-Mauerwerk.bn1",
        [](CBrantelDoc& d) {
            for (auto& s : d.SchornListe) {
                s->m_cwdAnteilFrei.m_nStatus = WS_EINGABE;
                s->m_cwdLaengeFrei.m_nStatus = WS_EINGABE;
            }
        },
        "Holzofen-Alt.bn1");
    Oeffne(datei);
    ASSERT_EQ(m_doc->SchornListe.front()->m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    ASSERT_EQ(FeldFrei(1), "0");
    WaehleImAufbau({{CDlgAufbau::IDC_LAGE, "am Gebäude"}});
    const CSchorn& s = *m_doc->SchornListe.front();
    EXPECT_EQ(s.m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_EQ(s.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(s.m_cwdLaengeFrei.m_dW, s.m_cwdL.m_dW);
    EXPECT_EQ(FeldFrei(1), "100*");
    EXPECT_DOUBLE_EQ(Temperaturreserve(), dSample);

    WaehleImAufbau({{CDlgAufbau::IDC_LAGE, "im Gebäude"}});
    EXPECT_EQ(FeldFrei(1), "0");
}

}  // namespace
