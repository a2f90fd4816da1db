// A candidate picked from the cross-section table of an optimisation, through the program's own
// windows: the proof, the report variables and the listing show that candidate's verdicts and
// captions as its run assessed them, not those of an empty record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>

#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "calculation/CErgebnis.h"
#include "calculation/CSKopfLLVariablen.h"
#include "dialogs/calculation/CDlgQTab.h"
#include "dialogs/calculation/CLBQtabStd.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/InnenTab.h"
#include "kernel/CAusgabeZeile.h"
#include "platform/Interfaces.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"

namespace {

namespace fs = std::filesystem;

// The run's texts as the proof prints them.
constexpr const char* kNein = "nein";
constexpr const char* kVolllast = "VL/Einstellwert";  // caption of a full-load case
constexpr const char* kTemperatur = "Temperatur";     // head of each case in the outlet listing

class KandidatWahl : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::test::RichteAppOrdnerEin(m_tmp.Path());
        // The shipped inner-dimension table beside the program, as the build leaves it.
        const fs::path tab = fs::path(BRN_DATA_BUILD).parent_path() / "INNENTAB.INI";
        ASSERT_TRUE(fs::exists(tab));
        fs::copy_file(tab, brn::ProgramState().m_installFolder / "INNENTAB.INI");
        InnenTab().Leeren();
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        m_app = brn::test::ProgrammWieMain(m_meldungen);
        m_app->m_dialoge.bildschirmBreite = [] { return 1280; };
        m_app->m_dialoge.startFenster = nullptr;
        m_app->m_dialoge.eroeffnen = [] { return -1; };
        ASSERT_TRUE(m_app->InitInstance());
    }
    void TearDown() override
    {
        brn::test::RaeumeAppAuf(m_app);
        InnenTab().Leeren();
    }
    CBrantelView* Oeffne(const char* name)
    {
        const fs::path ziel = m_tmp.Path() / name;
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, ziel);
        m_doc = m_app->OpenDocumentFile(ziel);
        if (!m_doc) return nullptr;
        brn::test::Verarbeite();
        CDokumentFenster* f = m_app->Rahmen().FensterVon(m_doc);
        return f ? f->View() : nullptr;
    }
    void Befehl(int nId)
    {
        QAction* a = brn::ui::Befehl(nId);
        m_app->Rahmen().UpdateCommand(nId, a);
        ASSERT_TRUE(a->isEnabled()) << nId;
        a->trigger();
        brn::test::Verarbeite();
    }

    // The cross-section optimisation run on the changed project: its candidate table's list.
    QListWidget* Optimiert(CBrantelView& v)
    {
        m_doc->SetModifiedFlag(true);
        Befehl(brn::ID_QUERSCHNITT_OPTIMIEREN);
        auto* tabelle = v.m_pDlgQTab ? dynamic_cast<CDlgQTab*>(v.m_pDlgQTab->Fenster()) : nullptr;
        return tabelle ? tabelle->Liste() : nullptr;
    }

    brn::test::TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<CBrantelApp> m_app;
    CBrantelDoc* m_doc = nullptr;
};

std::string Variable(const std::vector<LLVariable>& v, const std::string& name)
{
    for (const auto& e : v)
        if (e.strName == name) return e.strWert;
    return "(fehlt)";
}

}  // namespace

// The wood stove with a 15 m chimney: the larger diameters of the table cool the flue gas below the
// limit temperature. Picking such a row shows "nein" for the temperature condition, and each case
// of the outlet listing is headed by its caption ("Temperatur VL/Einstellwert ..."), as the run that
// calculated the candidate assessed it.
TEST_F(KandidatWahl, APickedFailingCandidateShowsItsVerdictsAndCaptions)
{
    CBrantelView* v = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_NE(v, nullptr);
    for (auto& s : m_doc->SchornListe) s->m_cwdL.m_dW = s->m_cwdH.m_dW = 15.0;
    QListWidget* liste = Optimiert(*v);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), static_cast<int>(m_doc->ErgebnisListe.size()));

    // The last row the table marks failed whose full-load case fails the temperature condition.
    int nZeile = -1;
    for (int i = liste->count() - 1; i >= 0 && nZeile < 0; --i) {
        const auto& satz = m_doc->ErgebnisListe[static_cast<std::size_t>(i)];
        if (liste->item(i)->text().contains('-') && !satz.empty() &&
            !satz.front()->IsErfuellt(CErgebnis::kTemperatur))
            nZeile = i;
    }
    ASSERT_GE(nZeile, 0) << "no candidate fails the temperature condition";
    ASSERT_NE(liste->currentRow(), nZeile) << "the table must not have selected it already";

    // Chosen by the user in the table.
    QListWidgetItem* item = liste->item(nZeile);
    liste->scrollToItem(item);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, liste->visualItemRect(item).center());
    brn::test::Verarbeite();
    ASSERT_EQ(liste->currentRow(), nZeile);

    const auto& kopf = m_doc->SKopf.aErgebnisse;
    ASSERT_FALSE(kopf.empty());
    const CErgebnis& haupt = *kopf.front();
    ASSERT_EQ(haupt.IsErfuellt(CErgebnis::kTemperatur), false) << "the head holds the picked candidate";
    EXPECT_EQ(haupt.Fkt[1], kNein);
    EXPECT_EQ(haupt.Text.rfind(kVolllast, 0), 0u) << haupt.Text;
    for (const auto& e : kopf) EXPECT_FALSE(e->Text.empty()) << e->LastfallCode;

    // The report's verdict of the temperature condition.
    const std::vector<LLVariable> variablen = GetLLVariablen(m_doc->SKopf, false, ',');
    EXPECT_EQ(Variable(variablen, "Fkt_t").rfind(kNein, 0), 0u) << Variable(variablen, "Fkt_t");

    // The outlet listing heads each case with its caption.
    CAusgabeZeilen zeilen;
    int nZaehler = 0;
    m_doc->SKopf.GetRechenTabelle(zeilen, nZaehler);
    std::vector<std::string> koepfe;
    for (const auto& z : zeilen)
        if (z->InfoFlag == CAusgabeZeile::ZEILE_UEBERSCHRIFT && z->Bezeichnung.rfind(kTemperatur, 0) == 0)
            koepfe.push_back(z->Bezeichnung);
    ASSERT_EQ(koepfe.size(), kopf.size());
    EXPECT_EQ(koepfe.front().rfind(std::string(kTemperatur) + " " + kVolllast, 0), 0u) << koepfe.front();
    for (const std::string& k : koepfe) EXPECT_GT(k.size(), std::string(kTemperatur).size() + 1) << k;
}

// The cross-section table lists per candidate the records the verdict judges: Gas-Nebenluft's full
// load. Its secondary-air device's state is calculated beside it and judged by nothing, so it has
// no entry, and the row selected is the first whose judged records all pass.
TEST_F(KandidatWahl, TheTableListsTheJudgedRecordsOfEachCandidate)
{
    CBrantelView* v = Oeffne("Gas-Nebenluft.bn1");
    ASSERT_NE(v, nullptr);
    QListWidget* liste = Optimiert(*v);
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(liste->count(), 1);
    int nErste = -1;
    for (int i = 0; i < liste->count(); ++i) {
        const std::string zeile = liste->item(i)->text().toStdString();
        SCOPED_TRACE(zeile);
        ASSERT_FALSE(m_doc->ErgebnisListe[static_cast<std::size_t>(i)].empty());
        EXPECT_EQ(zeile.find("NLV"), std::string::npos);
        const std::size_t vl = zeile.find("\tVL ");
        ASSERT_NE(vl, std::string::npos);
        EXPECT_EQ(zeile.find("\tVL", vl + 1), std::string::npos) << "one entry for full load";
        if (nErste < 0 && zeile.ends_with(" +")) nErste = i;
    }
    EXPECT_EQ(liste->currentRow(), std::max(nErste, 0));
}
