// The progress window of a multiple-occupancy run, the real window over the two-floor sample:
// a cancel ends a plain run without a result; during an optimisation the run waits after each
// listed candidate until "&Weiter", and "&Abbrechen" ends it keeping what it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "calculation/CErgebnis_MF.h"
#include "dialogs/calculation/CDlgBStatusMF.h"
#include "dialogs/calculation/CDlgOptiQuerschnitt.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/InnenTab.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"

namespace {

constexpr int kTextEinzelVolllast = 10071;  // "Druckbedingung : Wrz.: %d.%d Volllast"

// The sample opened with the default catalogues; the program folder is a temporary one. The
// document's view is a plain window that the dialogs belong to.
class StatusFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
        brn::ProgramState().m_writableFolder = m_programm.Path();
        brn::ProgramState().m_installFolder = m_programm.Path();
        // The sample's chimney system has no rows in the catalogue: an optimisation steps through
        // the standard diameters of the program folder's table file.
        std::ofstream(m_programm.Path() / "INNENTAB.INI")
            << "[INNENTAB]\nR1=0.13\nR2=0.15\nR3=0.16\nR4=0.18\nR5=0.20\n";
        InnenTab().Leeren();
        m_doc = m_umgebung->Oeffne("Mehrfach-2-Geschosse.bn3");
        m_view.resize(900, 600);
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        SetzeOptimierungsDialoge(*m_doc, &m_view);
        m_programmFenster = m_doc->StatusDialogMF;
    }
    void TearDown() override
    {
        m_doc.reset();
        m_umgebung.reset();
        InnenTab().Leeren();
        brn::ResetProgramState();
    }

    CDlgBStatusMF* Fenster() { return m_view.findChild<CDlgBStatusMF*>(); }

    // The progress the program's wiring makes, with the user stepping in each time the run reports
    // a state, before the window gets it: the run itself, not a clock, decides when the user acts.
    class BeimStatus : public brn::IProgress {
    public:
        BeimStatus(std::unique_ptr<brn::IProgress> p, std::function<void()> schritt)
            : m_p(std::move(p)), m_schritt(std::move(schritt))
        {
        }
        bool Poll() override { return m_p->Poll(); }
        void SetText(const std::string& text) override { m_p->SetText(text); }
        bool StopAfterCandidate() const override { return m_p->StopAfterCandidate(); }
        void SetStatus(const std::string& text, bool bQuerschnitt) override
        {
            m_schritt();
            m_p->SetStatus(text, bQuerschnitt);
        }
        void StepIt() override { m_p->StepIt(); }
        void StepBack(int n) override { m_p->StepBack(n); }
        void ResetPos() override { m_p->ResetPos(); }
        void AddErgebnis(const std::string& kurzText) override { m_p->AddErgebnis(kurzText); }

    private:
        std::unique_ptr<brn::IProgress> m_p;
        std::function<void()> m_schritt;
    };
    void BenutzerBeimStatus(std::function<void(CDlgBStatusMF*)> schritt)
    {
        ASSERT_TRUE(m_programmFenster);
        m_doc->StatusDialogMF = [this, programm = m_programmFenster, schritt](bool bOpti) -> std::unique_ptr<brn::IProgress> {
            return std::make_unique<BeimStatus>(programm(bOpti), [this, schritt] { schritt(Fenster()); });
        };
    }

    // The user: every 5 ms, while the run lets events through, the step sees the window (or none).
    void Benutzer(std::function<void(CDlgBStatusMF*)> schritt)
    {
        m_benutzer.disconnect();
        QObject::connect(&m_benutzer, &QTimer::timeout, [this, schritt] { schritt(Fenster()); });
        m_benutzer.start(5);
    }

    brn::test::TempFolder m_programm;
    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
    QWidget m_view;
    QTimer m_benutzer;
    std::function<std::unique_ptr<brn::IProgress>(bool)> m_programmFenster;  // as the wiring makes it
};

// "&Abbrechen" of a plain run (button or Esc): the run ends at its next round without a message,
// the result stays invalid, and the window is gone.
TEST_F(StatusFenster, AbbrechenEndsAPlainRunWithTheResultInvalid)
{
    for (const bool bTaste : {false, true}) {
        bool bGedrueckt = false;
        int nTemplate = 0;
        BenutzerBeimStatus([&](CDlgBStatusMF* f) {
            if (!f || !f->isVisible() || bGedrueckt) return;
            nTemplate = f->TemplateId();
            if (bTaste)
                brn::test::Taste(f, Qt::Key_Escape);
            else
                QTest::mouseClick(brn::test::Control<QPushButton>(f, CDlgBStatusMF::IDC_ABBRECHEN), Qt::LeftButton);
            bGedrueckt = true;
        });
        m_doc->OnBerechnung();
        EXPECT_TRUE(bGedrueckt) << bTaste;
        EXPECT_EQ(nTemplate, CDlgBStatusMF::IDD_STATUS);
        EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
        EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
        EXPECT_EQ(m_doc->Abbruch, 0);  // the next run starts without the cancel
        EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
        EXPECT_EQ(Fenster(), nullptr);
        EXPECT_EQ(m_doc->StatusDialog, nullptr);
    }
}

// A view closed during the run takes its window with it: the run ends as cancelled. The close
// arrives as an event while the window lets the run's events through.
TEST_F(StatusFenster, ViewClosedDuringTheRunCancelsIt)
{
    auto* view = new QWidget;
    view->show();
    SetzeOptimierungsDialoge(*m_doc, view);
    m_programmFenster = m_doc->StatusDialogMF;
    bool bAngefragt = false, bGeschlossen = false;
    BenutzerBeimStatus([&](CDlgBStatusMF*) {
        if (bAngefragt) return;
        EXPECT_NE(view->findChild<CDlgBStatusMF*>(), nullptr);
        QTimer::singleShot(0, [&] {
            delete view;
            bGeschlossen = true;
        });
        bAngefragt = true;
    });
    m_doc->OnBerechnung();
    EXPECT_TRUE(bGeschlossen);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    EXPECT_EQ(m_doc->StatusDialog, nullptr);
}

// The view closes, and takes the window with it, in an event that the window itself lets through
// (a poll, or a new state): the run is told to end, and nothing of the window is touched after.
TEST_F(StatusFenster, AViewClosedInsideTheWindowsOwnCallEndsTheRun)
{
    const std::function<bool(CDlgBStatusMF&)> aufrufe[] = {
        [](CDlgBStatusMF& f) { return f.Poll(); },
        [](CDlgBStatusMF& f) {
            f.SetStatus("Druckbedingung", false);
            return true;
        },
    };
    for (const auto& aufruf : aufrufe) {
        auto* view = new QWidget;
        view->show();
        QPointer<CDlgBStatusMF> fenster(new CDlgBStatusMF(view, CDlgBStatusMF::IDD_STATUS));
        fenster->show();
        QMetaObject::invokeMethod(qApp, [view] { delete view; }, Qt::QueuedConnection);
        const bool bWeiter = aufruf(*fenster);
        EXPECT_TRUE(fenster.isNull());
        if (&aufruf == &aufrufe[0]) EXPECT_FALSE(bWeiter);
    }
}

// The window as the run drives it: what label 1397 shows at every status, and the bar.
class BeobachtetesFenster : public CDlgBStatusMF {
public:
    BeobachtetesFenster(QWidget* view, std::vector<std::string>& texte, int& nBalkenMax)
        : CDlgBStatusMF(view, IDD_STATUS), m_texte(texte), m_nBalkenMax(nBalkenMax)
    {
    }
    void SetStatus(const std::string& text, bool bQuerschnitt) override
    {
        CDlgBStatusMF::SetStatus(text, bQuerschnitt);
        m_texte.push_back(brn::test::Control<QLabel>(this, IDC_STATUS)->text().toStdString());
        EXPECT_EQ(brn::test::Control<QProgressBar>(this, IDC_BALKEN)->value(), 0);
    }
    void StepIt() override
    {
        CDlgBStatusMF::StepIt();
        m_nBalkenMax = std::max(m_nBalkenMax, brn::test::Control<QProgressBar>(this, IDC_BALKEN)->value());
    }

private:
    std::vector<std::string>& m_texte;
    int& m_nBalkenMax;
};

// A complete plain run: the state of heat generator 2.1 alone reads string 10071 with 2 and 1,
// the bar moves, and the result is valid.
TEST_F(StatusFenster, StateOfOneHeatGeneratorAloneNamesItsBelegungAndPosition)
{
    std::vector<std::string> texte;
    int nBalkenMax = 0;
    m_doc->StatusDialogMF = [&](bool) -> std::unique_ptr<brn::IProgress> {
        auto f = std::make_unique<BeobachtetesFenster>(&m_view, texte, nBalkenMax);
        f->show();
        return f;
    };
    m_doc->OnBerechnung();
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    std::string erwartet = brn::LoadString(kTextEinzelVolllast);
    erwartet.replace(erwartet.find("%d.%d"), 5, "2.1");
    EXPECT_EQ(erwartet, "Druckbedingung : Wrz.: 2.1 Volllast");
    EXPECT_NE(std::find(texte.begin(), texte.end(), erwartet), texte.end());
    EXPECT_GT(nBalkenMax, 0);
    EXPECT_EQ(Fenster(), nullptr);
}

// An optimisation from the recommended start cross-section: after the first candidate the run
// holds (the candidate listed, not yet kept, the animation still) until "&Weiter"; after the
// second, "&Abbrechen" ends the run, which keeps that listed candidate as its valid result.
TEST_F(StatusFenster, OptimisationWaitsForWeiterAndAbbrechenKeepsTheListedCandidate)
{
    auto start = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        brn::test::Taste(modal, Qt::Key_Return);  // "&Weiter" with the recommended entry
    });
    int nPhase = 0;
    QElapsedTimer seit;
    std::vector<std::string> liste;
    std::size_t nGehaltenBehalten = 99;
    int nTemplate = 0;
    Benutzer([&](CDlgBStatusMF* f) {
        if (!f || !f->IsWartend()) return;
        auto* l = brn::test::Control<QListWidget>(f, CDlgBStatusMF::IDC_LISTE);
        nTemplate = f->TemplateId();
        if (nPhase == 0) {
            seit.start();
            nPhase = 1;
        } else if (nPhase == 1 && seit.elapsed() >= 300) {
            // still held: one entry, nothing kept yet, "&Weiter" shown
            EXPECT_EQ(l->count(), 1);
            nGehaltenBehalten = m_doc->ErgebnisListeMF.size();
            EXPECT_TRUE(brn::test::Control<QPushButton>(f, CDlgBStatusMF::IDC_WEITER)->isVisible());
            brn::test::Taste(f, Qt::Key_Return);  // "&Weiter" is the default button while waiting
            nPhase = 2;
        } else if (nPhase == 2 && l->count() == 2) {
            for (int i = 0; i < l->count(); ++i) liste.push_back(l->item(i)->text().toStdString());
            QTest::mouseClick(brn::test::Control<QPushButton>(f, CDlgBStatusMF::IDC_ABBRECHEN), Qt::LeftButton);
            nPhase = 3;
        }
    });
    m_doc->OnQuerschnittOptimieren();
    m_benutzer.stop();

    EXPECT_TRUE(*start);
    EXPECT_EQ(nTemplate, CDlgBStatusMF::IDD_OPTIMIERUNG);
    EXPECT_EQ(nPhase, 3);
    EXPECT_EQ(nGehaltenBehalten, 0u);
    ASSERT_EQ(liste.size(), 2u);
    ASSERT_EQ(m_doc->ErgebnisListeMF.size(), 2u);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    ASSERT_TRUE(m_doc->SKopf.pErgebnisMF);
    // the head holds the second candidate, as listed
    EXPECT_DOUBLE_EQ(m_doc->SKopf.pErgebnisMF->Durchmesser, m_doc->ErgebnisListeMF[1]->Durchmesser);
    EXPECT_EQ(liste[1], m_doc->ErgebnisListeMF[1]->GetKurzText(m_doc->SKopf.nSpalte, m_doc->Aufbau));
    EXPECT_LT(m_doc->ErgebnisListeMF[0]->Durchmesser, m_doc->ErgebnisListeMF[1]->Durchmesser);
    EXPECT_EQ(Fenster(), nullptr);
}

// What the user did and saw in the window of an optimisation; it outlives the window.
struct Bedienung {
    bool bAbgewaehlt = false, bGedrueckt = false;
    std::vector<std::string> texteNachher;  // the states shown after the click
    int nEintraegeNachher = -1;
};

// The window of an optimisation that the user works from the run's own calls: at the first state
// the user clears "Nach jedem &Querschnitt warten"; at the first state after a listed candidate
// (the next candidate is in calculation) "&Abbrechen" is clicked.
class AbbrechendesFenster : public CDlgBStatusMF {
public:
    AbbrechendesFenster(QWidget* view, Bedienung& b) : CDlgBStatusMF(view, IDD_OPTIMIERUNG), m_b(b) {}
    void SetStatus(const std::string& text, bool bQuerschnitt) override
    {
        CDlgBStatusMF::SetStatus(text, bQuerschnitt);
        auto* l = brn::test::Control<QListWidget>(this, IDC_LISTE);
        if (!m_b.bAbgewaehlt) {
            auto* box = brn::test::Control<QCheckBox>(this, IDC_WARTEN);
            EXPECT_TRUE(box->isChecked());
            box->setFocus();
            brn::test::Taste(box, Qt::Key_Space);
            EXPECT_FALSE(box->isChecked());
            m_b.bAbgewaehlt = true;
        } else if (!m_b.bGedrueckt && l->count() == 1) {
            auto* abbrechen = brn::test::Control<QPushButton>(this, IDC_ABBRECHEN);
            QTest::mouseClick(abbrechen, Qt::LeftButton);
            EXPECT_TRUE(abbrechen->isHidden());
            m_b.bGedrueckt = true;
        } else if (m_b.bGedrueckt) {
            m_b.texteNachher.push_back(brn::test::Control<QLabel>(this, IDC_STATUS)->text().toStdString());
            m_b.nEintraegeNachher = l->count();
        }
    }

private:
    Bedienung& m_b;
};

// Without "Nach jedem &Querschnitt warten", "&Abbrechen" in the middle of a candidate lets it
// finish; the run ends with it as its valid result, and it is not listed. The states still to come
// read "Warte auf Abbruch...".
TEST_F(StatusFenster, AbbrechenDuringACandidateFinishesItUnlisted)
{
    auto start = brn::test::BeantworteNaechstenDialog([](QWidget* modal) { brn::test::Taste(modal, Qt::Key_Return); });
    Bedienung b;
    bool bOpti = false;
    m_doc->StatusDialogMF = [&](bool bOptimierung) -> std::unique_ptr<brn::IProgress> {
        bOpti = bOptimierung;
        auto f = std::make_unique<AbbrechendesFenster>(&m_view, b);
        f->show();
        return f;
    };
    m_doc->OnQuerschnittOptimieren();

    EXPECT_TRUE(*start);
    EXPECT_TRUE(bOpti);
    ASSERT_TRUE(b.bGedrueckt);
    EXPECT_EQ(b.nEintraegeNachher, 1);
    ASSERT_FALSE(b.texteNachher.empty());
    for (const std::string& t : b.texteNachher) EXPECT_EQ(t, "Warte auf Abbruch...");
    ASSERT_EQ(m_doc->ErgebnisListeMF.size(), 1u);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    ASSERT_TRUE(m_doc->SKopf.pErgebnisMF);
    // the candidate after the listed one is the head's result
    EXPECT_GT(m_doc->SKopf.pErgebnisMF->Durchmesser, m_doc->ErgebnisListeMF[0]->Durchmesser);
    EXPECT_EQ(Fenster(), nullptr);
}

}  // namespace
