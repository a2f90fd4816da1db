// Printing from the program's window as main() wires it: an export that cannot be written says so
// and names the file; Ctrl+P without a valid result says why it prints nothing, and once the
// project is calculated it opens the print options, whatever the menu showed before; the print
// button without any printer gives one message that names the export as the way out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include "app/AppOrdner.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "document/CBrantelDoc.h"
#include "reports/CLlDialoge.h"
#include "reports/LlReport.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDruckenStandard = 40041;  // the toolbar's print button: the default printer

class DruckenImFenster : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override
    {
        // The report forms ship beside the program.
        for (const auto& e : fs::directory_iterator(fs::path(BRN_EXAMPLES).parent_path() / "forms"))
            fs::copy_file(e.path(), brn::ProgramState().m_installFolder / e.path().filename());
    }
    void TearDown() override
    {
        brn::reports::LlSetzeDruckerListe({}, false);
        ProgrammTest::TearDown();
    }
    // The sample opened from a copy, in its window; its view has the focus.
    CBrantelView* Oeffne(const char* name)
    {
        CBrantelDoc* pDoc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), name));
        if (!pDoc) return nullptr;
        Verarbeite();
        CBrantelView* v = Rahmen().FensterVon(pDoc)->View();
        v->setFocus();
        return v;
    }
    // Ctrl+P as the user presses it, in the view of the main window (a panel the calculation
    // opened may have taken the focus).
    void StrgP(CBrantelView* v)
    {
        ASSERT_TRUE(brn::test::ZeigeAktiv(Rahmen()));
        v->setFocus();
        QTest::keyClick(v, Qt::Key_P, Qt::ControlModifier);
        Verarbeite();
    }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> t;
        for (const auto& e : m_meldungen.m_entries) t.push_back(e.text);
        return t;
    }
};

// A folder the program may not write into: made read-only, or for root (whom permissions do not
// stop) /proc, where no file can be created.
fs::path NurLesbarerOrdner(const fs::path& basis)
{
    const fs::path ordner = basis / "nurlesen";
    fs::create_directories(ordner);
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
    return ::access(ordner.c_str(), W_OK) == 0 ? fs::path("/proc") : ordner;
}

// The options dialog answered with a PDF into that file.
std::shared_ptr<bool> ExportNach(const fs::path& datei, bool* pGezeigt = nullptr)
{
    return brn::test::BeantworteNaechstenDialog([datei, pGezeigt](QWidget* modal) {
        auto* optionen = qobject_cast<brn::reports::CLlOptionenDialog*>(modal);
        if (pGezeigt) *pGezeigt = optionen != nullptr;
        if (!optionen) {
            ADD_FAILURE() << "not the print options: " << modal->windowTitle().toStdString();
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        optionen->m_pZiel->setCurrentIndex(optionen->m_pZiel->findText("PDF"));
        optionen->m_pDatei->setText(QString::fromStdString(datei.string()));
        optionen->accept();
    });
}

TEST_F(DruckenImFenster, AnExportThatCannotBeWrittenSaysSoAndNamesTheFile)
{
    CBrantelView* v = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_NE(v, nullptr);
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_TRUE(v->GetDocument().ErgebnisGueltig);
    m_meldungen.m_entries.clear();

    const fs::path ziel = NurLesbarerOrdner(m_tmp.Path()) / "bericht.pdf";
    auto beantwortet = ExportNach(ziel);
    StrgP(v);
    ASSERT_TRUE(*beantwortet);
    EXPECT_FALSE(fs::exists(ziel));
    const auto texte = Meldungen();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].find("nicht gespeichert"), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find(ziel.string()), std::string::npos) << texte[0];

    // Into a folder that can be written the same export works and says nothing.
    m_meldungen.m_entries.clear();
    const fs::path gut = m_tmp.Path() / "bericht.pdf";
    beantwortet = ExportNach(gut);
    StrgP(v);
    ASSERT_TRUE(*beantwortet);
    EXPECT_TRUE(fs::exists(gut));
    EXPECT_TRUE(Meldungen().empty()) << Meldungen().front();
}

// Ctrl+P follows the state "Drucken/Export..." has now, not the one the menu showed last: without a
// valid result it says why it prints nothing; calculated, it opens the print options.
TEST_F(DruckenImFenster, CtrlPWithoutAResultSaysWhyAndAfterTheCalculationPrints)
{
    CBrantelView* v = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_NE(v, nullptr);
    CBrantelDoc& doc = v->GetDocument();
    // What a project is before its first calculation.
    doc.ErgebnisGueltig = 0;
    brn::ProgramState().m_ergebnisGueltig = false;
    QMenu* datei = Rahmen().Menu("&Datei");
    ASSERT_NE(datei, nullptr);
    Rahmen().AktualisiereMenu(datei);
    ASSERT_FALSE(brn::ui::Befehl(brn::ID_DRUCKEN_EXPORT)->isEnabled());

    m_meldungen.m_entries.clear();
    StrgP(v);
    const auto texte = Meldungen();
    ASSERT_EQ(texte.size(), 1u) << testing::PrintToString(texte);
    EXPECT_NE(texte[0].find("gültigen Berechnungsergebnis"), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("Berechnung durchführen"), std::string::npos) << texte[0];

    // Calculated: the key opens the options at once, although the menu was last shown greyed.
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_TRUE(doc.ErgebnisGueltig);
    m_meldungen.m_entries.clear();
    bool bGezeigt = false;
    auto beantwortet = ExportNach(m_tmp.Path() / "b.pdf", &bGezeigt);
    StrgP(v);
    EXPECT_TRUE(*beantwortet);
    EXPECT_TRUE(bGezeigt);
    EXPECT_TRUE(fs::exists(m_tmp.Path() / "b.pdf"));
    EXPECT_TRUE(Meldungen().empty());
}

// The print button with no printer installed: one message, which says so and names the export.
TEST_F(DruckenImFenster, ThePrintButtonWithoutAPrinterGivesOneMessageThatNamesTheExport)
{
    CBrantelView* v = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_NE(v, nullptr);
    brn::reports::LlSetzeDruckerListe({}, true);
    m_meldungen.m_entries.clear();
    Befehl(kDruckenStandard);
    Verarbeite();
    const auto texte = Meldungen();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].find("Es ist kein Drucker installiert."), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("Drucken/Export"), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("PDF"), std::string::npos) << texte[0];
    EXPECT_EQ(texte[0].find("Fehler"), std::string::npos) << texte[0];
}

}  // namespace
