// The fan page as the program opens it ("Rauchsauger..." of the main window, main()'s wiring), with
// the element bar of the alternative operation switched on (INI "Global"/"Alternate"): a click on
// the bar takes the fan over and opens the chosen input in the guided master; a fan the page cannot
// take shows its faulty field instead of doing nothing; "&Weiter" hands the chosen type to the
// document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <QtTest/QTest>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include "app/AppOrdner.h"
#include "app/ProgrammTest.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgSauger.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"
#include "ui/CISCBitmapButton.h"
#include "resources/ControlIds.h"
#include "ui/CISCStatic.h"
#include "ui/CMyComboBox.h"
#include "ui/CPromptMessage.h"

namespace fs = std::filesystem;

namespace {

class SaugerAnsicht : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override
    {
        brn::AppIni().WriteInt("Global", "Alternate", 1);
        // "Rauchsauger..." for a project whose fan is switched off, once it has a result.
        brn::AppIni().WriteInt("Sauger", "Aktiv", 1);
    }

    void Oeffne(const std::string& name)
    {
        m_pDoc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), name));
        ASSERT_NE(m_pDoc, nullptr);
        m_pView = Rahmen().FensterVon(m_pDoc)->View();
        Verarbeite();
    }
    // "Rauchsauger..." as the user chooses it; the page the view opened, shown and active.
    CDlgSauger* OeffneSauger()
    {
        Befehl(brn::ID_RAUCHSAUGER);
        Verarbeite();
        if (!m_pView->m_pDlgElement) return nullptr;
        auto* dlg = dynamic_cast<CDlgSauger*>(m_pView->m_pDlgElement->Fenster());
        if (dlg && !brn::test::ZeigeAktiv(dlg)) ADD_FAILURE() << "the fan page does not come up";
        return dlg;
    }
    // The element the guided master shows ("" when it shows none).
    std::string MasterElement() const
    {
        CBrnMasterDLG* m = m_pView->m_pMaster;
        if (!m || !m->isVisible() || !m->AktElement()) return {};
        return m->AktElement()->text(0).toStdString();
    }

    CBrantelDoc* m_pDoc = nullptr;
    CBrantelView* m_pView = nullptr;
};

}  // namespace

// A project that needs no fan: its fresh fan asks no draught of it, a proposal within the range. A
// requirement typed out of its range keeps the page on the base-data button, with the focus on
// that field and its range, the unit printed once; typed within the range, the button takes the
// fan over and the base data open. Each further button of the bar takes the reopened fan over and
// opens its input; the secondary-air button is greyed on a project without secondary air.
TEST_F(SaugerAnsicht, TheElementBarTakesTheFanOverAndOpensTheChosenInput)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(m_pDoc->ErgebnisGueltig, 1);
    ASSERT_EQ(m_pDoc->Sauger.bDeaktiviert, 1);
    ASSERT_EQ(m_pDoc->Aufbau.Nebenluft.m_sW, 0);

    CDlgSauger* dlg = OeffneSauger();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->m_grpElemente.Anzahl(), 7);
    auto* bedarf = dynamic_cast<QLineEdit*>(dlg->GetDlgItem(dlg->m_Sauger.cwdZugbedarf.m_nID));
    ASSERT_NE(bedarf, nullptr);
    EXPECT_GT(dlg->m_Sauger.dDruckReserve, 1.0) << "the sample has a draught reserve";
    EXPECT_EQ(dlg->m_Sauger.cwdZugbedarf.m_dW, 0.0);
    EXPECT_EQ(dlg->m_Sauger.cwdZugbedarf.m_nStatus, WS_VORSCHLAG);
    EXPECT_FALSE(dlg->m_grpElemente.Button(6)->isEnabled());
    QTest::mouseClick(dlg->m_grpElemente.Button(6), Qt::LeftButton);
    Verarbeite();
    ASSERT_NE(m_pView->m_pDlgElement, nullptr) << "the greyed button closes nothing";
    EXPECT_EQ(m_pView->m_pDlgElement->Fenster(), dlg);

    bedarf->setFocus();
    bedarf->selectAll();
    QTest::keyClicks(bedarf, "1200");
    QTest::mouseClick(dlg->m_grpElemente.Button(0), Qt::LeftButton);
    Verarbeite();
    ASSERT_NE(m_pView->m_pDlgElement, nullptr) << "a fan out of range is not taken";
    EXPECT_EQ(m_pView->m_pDlgElement->Fenster(), dlg);
    EXPECT_EQ(QApplication::focusWidget(), bedarf);
    ASSERT_NE(dlg->m_pPrompt, nullptr);
    EXPECT_EQ(dlg->m_pPrompt->Art(), CPromptMessage::ART_FEHLER);
    EXPECT_TRUE(dlg->m_pPrompt->text().contains("Zugbedarf")) << dlg->m_pPrompt->text().toStdString();
    EXPECT_TRUE(dlg->m_pPrompt->text().contains("1000.0 Pa")) << dlg->m_pPrompt->text().toStdString();
    EXPECT_FALSE(dlg->m_pPrompt->text().contains("Pa Pa")) << dlg->m_pPrompt->text().toStdString();
    EXPECT_EQ(MasterElement(), "");
    EXPECT_EQ(m_pDoc->Sauger.bDeaktiviert, 1);
    // "&Weiter" refuses it the same way.
    const std::string hinweis = "F1 = Hilfe";
    dlg->m_pPrompt->Show(CPromptMessage::ART_HINWEIS, &hinweis);
    QTest::mouseClick(dlg->GetDlgItem(brn::IDC_OK), Qt::LeftButton);
    Verarbeite();
    ASSERT_NE(m_pView->m_pDlgElement, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), bedarf);
    EXPECT_EQ(dlg->m_pPrompt->Art(), CPromptMessage::ART_FEHLER);
    // No catalogue fan reaches 1200 Pa: the type check says so, and nothing else is said.
    for (const auto& e : m_meldungen.m_entries)
        EXPECT_NE(e.text.find("Rauchsauger kann nicht eingesetzt werden"), std::string::npos) << e.text;
    m_meldungen.m_entries.clear();

    bedarf->selectAll();
    QTest::keyClicks(bedarf, "20");
    QTest::mouseClick(dlg->m_grpElemente.Button(0), Qt::LeftButton);
    Verarbeite();
    EXPECT_EQ(m_pView->m_pDlgElement, nullptr);
    EXPECT_EQ(MasterElement(), "Grunddaten der Berechnung");
    EXPECT_EQ(m_pDoc->Sauger.bDeaktiviert, 0);
    EXPECT_DOUBLE_EQ(m_pDoc->Sauger.cwdZugbedarf.m_dW, 20.0);

    const struct {
        int nKnopf;
        const char* element;
    } faelle[] = {{1, "Aufstellraum"}, {2, "Feuerstätte"}, {3, "Verbindungsstück"}, {4, "Abgasanlage senkrecht"},
                  {0, "Grunddaten der Berechnung"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.element);
        dlg = OeffneSauger();
        ASSERT_NE(dlg, nullptr);
        EXPECT_DOUBLE_EQ(dlg->m_Sauger.cwdZugbedarf.m_dW, 20.0);
        ASSERT_TRUE(dlg->m_grpElemente.Button(f.nKnopf)->isEnabled());
        QTest::mouseClick(dlg->m_grpElemente.Button(f.nKnopf), Qt::LeftButton);
        Verarbeite();
        EXPECT_EQ(m_pView->m_pDlgElement, nullptr);
        EXPECT_EQ(MasterElement(), f.element);
        EXPECT_EQ(m_pDoc->Sauger.bDeaktiviert, 0);
    }
    EXPECT_TRUE(m_meldungen.m_entries.empty());
}

// "&Weiter  >" as the program wires it: the view hands the page's fan to the document, which keeps
// the chosen type with the fan switched on; saved and read again the fan keeps it, and the page
// opened again shows it.
TEST_F(SaugerAnsicht, WeiterTakesTheChosenTypeOver)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    CDlgSauger* dlg = OeffneSauger();
    ASSERT_NE(dlg, nullptr);
    CMyComboBox* t = dlg->Typ();
    ASSERT_GT(t->count(), 0) << "the shipped catalogue has fans for the sample";
    const int n = t->count() - 1;
    t->setCurrentIndex(n);
    emit t->activated(n);
    const std::string typ = t->currentText().toStdString();
    ASSERT_NE(m_pDoc->Sauger.csTyp.m_cs, typ);
    // A project that needs no fan asks no draught of it: a requirement within the range.
    auto* bedarf = dynamic_cast<QLineEdit*>(dlg->GetDlgItem(dlg->m_Sauger.cwdZugbedarf.m_nID));
    ASSERT_NE(bedarf, nullptr);
    bedarf->selectAll();
    QTest::keyClicks(bedarf, "20");
    m_pDoc->SetModifiedFlag(false);
    QTest::mouseClick(dlg->GetDlgItem(brn::IDC_OK), Qt::LeftButton);
    Verarbeite();
    EXPECT_EQ(m_pView->m_pDlgElement, nullptr);
    EXPECT_EQ(m_pDoc->Sauger.csTyp.m_cs, typ);
    EXPECT_EQ(m_pDoc->Sauger.bDeaktiviert, 0);
    EXPECT_TRUE(m_pDoc->IsModified());

    const fs::path datei = m_tmp.Path() / "sauger.bn1";
    ASSERT_TRUE(m_pDoc->OnSaveDocument(datei));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    EXPECT_EQ(wieder.Sauger.csTyp.m_cs, typ);
    EXPECT_EQ(wieder.Sauger.bDeaktiviert, 0);

    dlg = OeffneSauger();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Typ()->GetText().toStdString(), typ);
}

namespace {

// The program as shipped: the fan page without the element bar.
class SaugerWahl : public brn::test::ProgrammTest {
protected:
    static std::string Lies(const fs::path& datei)
    {
        std::ifstream f(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    CDlgSauger* Seite() const
    {
        return m_pView && m_pView->m_pDlgElement ? dynamic_cast<CDlgSauger*>(m_pView->m_pDlgElement->Fenster())
                                                 : nullptr;
    }
    CBrantelView* m_pView = nullptr;
};

}  // namespace

// The exhaust-air sample, whose file holds no fan, calculated through the main window: the fan page
// comes up with the catalogue's fan proposed. Saved while the page is up, the file keeps no fan and
// the page stays. "Abbruch", and Esc the same, ends the run: the page does not come back, the result
// stands with no fan chosen, the project is not marked changed and its file is the file it was.
// Only "&Weiter" enters the fan, and marks the project changed.
TEST_F(SaugerWahl, AbbruchEndsTheRunWithNoFanChosen)
{
    const fs::path datei = brn::test::KopiereBeispiel(m_tmp.Path(), "Mehrfach-Abluft-Sauger.bn3");
    const std::string vorher = Lies(datei);
    // The sample was written before the file carried our own part at its end: the rest is compared.
    const auto ohneZusatz = [&vorher](std::string text) {
        if (text.size() > vorher.size() && text.compare(vorher.size(), 4, "BRNZ") == 0) text.resize(vorher.size());
        return text;
    };
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
    ASSERT_NE(pDoc, nullptr);
    m_pView = Rahmen().FensterVon(pDoc)->View();
    Verarbeite();
    ASSERT_TRUE(pDoc->Sauger.csTyp.m_cs.empty()) << "the sample holds no fan";
    const auto keinerGewaehlt = [&] {
        const CErgebnis_MF* mf = pDoc->SKopf.pErgebnisMF.get();
        return pDoc->ErgebnisGueltig == 1 && mf && mf->Sauger.Aktiv == 1 && mf->Sauger.Gewaehlt == 0;
    };

    for (const bool bEsc : {false, true}) {
        SCOPED_TRACE(bEsc ? "Esc" : "Abbruch");
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        CDlgSauger* dlg = Seite();
        ASSERT_NE(dlg, nullptr) << "the fan page after the run";
        ASSERT_FALSE(dlg->m_Sauger.csTyp.m_cs.empty()) << "a fan proposed";
        // The page stands on the main window's lower edge, its prompt line included, and on the screen.
        EXPECT_LE(dlg->frameGeometry().bottom(), Rahmen().frameGeometry().bottom());
        ASSERT_NE(dlg->screen(), nullptr);
        EXPECT_LE(dlg->frameGeometry().bottom(), dlg->screen()->availableGeometry().bottom());
        EXPECT_TRUE(keinerGewaehlt());
        EXPECT_FALSE(pDoc->IsModified());

        Befehl(brn::ID_FILE_SAVE);
        Verarbeite();
        EXPECT_EQ(Seite(), dlg) << "saving leaves the page as it is";
        EXPECT_TRUE(pDoc->Sauger.csTyp.m_cs.empty());
        EXPECT_FALSE(pDoc->IsModified());
        EXPECT_EQ(ohneZusatz(Lies(datei)), vorher) << "a save while the page is up stores no fan";

        if (bEsc) {
            dlg->activateWindow();
            QTest::keyPress(dlg, Qt::Key_Escape);
            QTest::keyRelease(dlg, Qt::Key_Escape);
        } else {
            QTest::mouseClick(dlg->GetDlgItem(brn::IDC_ABBRECHEN), Qt::LeftButton);
        }
        Verarbeite();
        EXPECT_EQ(Seite(), nullptr) << "the page does not come back";
        EXPECT_TRUE(keinerGewaehlt());
        EXPECT_TRUE(pDoc->Sauger.csTyp.m_cs.empty());
        EXPECT_FALSE(pDoc->IsModified());
        Befehl(brn::ID_FILE_SAVE);
        Verarbeite();
        EXPECT_EQ(ohneZusatz(Lies(datei)), vorher);
    }

    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    CDlgSauger* dlg = Seite();
    ASSERT_NE(dlg, nullptr);
    const std::string typ = dlg->m_Sauger.csTyp.m_cs;
    QTest::mouseClick(dlg->GetDlgItem(brn::IDC_OK), Qt::LeftButton);
    Verarbeite();
    EXPECT_EQ(Seite(), nullptr);
    EXPECT_EQ(pDoc->Sauger.csTyp.m_cs, typ);
    EXPECT_TRUE(pDoc->IsModified());
    ASSERT_NE(pDoc->SKopf.pErgebnisMF, nullptr);
    EXPECT_EQ(pDoc->SKopf.pErgebnisMF->Sauger.Gewaehlt, 1);
}
