// Master-data writes as the program's main window opens their dialogs: an altitude that cannot be
// read is named and stored nowhere, and a write that fails says so and keeps the dialog with what
// was typed. The failing write: the catalogue folder is gone while the program runs (a network
// folder lost), which stops every user, root included.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "app/ProgrammTest.h"
#include "database/CDatenbank.h"
#include "database/CPlzOrtTab.h"
#include "app/CDokumentFenster.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/masterdata/CDlgAdrV2.h"
#include "dialogs/masterdata/CDlgHrstInfo.h"
#include "dialogs/masterdata/CDlgOrte.h"
#include "resources/CommandIds.h"
#include "ui/CPromptMessage.h"
#include "support/QtTestHilfen.h"

namespace {

namespace fs = std::filesystem;
using brn::test::BeantworteNaechstenDialog;
using brn::test::Control;

constexpr int IDC_NEU = 1052, IDC_AKTUALL = 1057, IDC_ABBRECHEN = 2;

class Stammdatenschreiben : public brn::test::ProgrammTest {
protected:
    fs::path KatalogOrdner() const { return m_tmp.Path() / "prog" / "data"; }
    // The catalogue folder goes away; it is back before the program ends.
    void OrdnerWeg() { fs::rename(KatalogOrdner(), m_tmp.Path() / "prog" / "data-weg"); }
    void OrdnerZurueck() { fs::rename(m_tmp.Path() / "prog" / "data-weg", KatalogOrdner()); }
    std::string LetzteMeldung() const { return m_meldungen.m_entries.empty() ? "" : m_meldungen.m_entries.back().text; }
    std::size_t AnzahlMeldungen() const { return m_meldungen.m_entries.size(); }
    // "Ortsnamen, PLZ..." of the menu, the place table answered by arbeit.
    void Orte(std::function<void(CDlgOrte&)> arbeit)
    {
        auto fertig = BeantworteNaechstenDialog([&](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgOrte*>(modal);
            ASSERT_NE(dlg, nullptr);
            arbeit(*dlg);
            if (dlg->isVisible()) Control<QPushButton>(dlg, IDC_ABBRECHEN)->click();
        });
        Befehl(brn::ID_ORTE);
        EXPECT_TRUE(*fertig);
    }
};

// Text that is no whole number of metres is named and neither "Akt&ualisieren" nor "&Neu" stores it.
TEST_F(Stammdatenschreiben, UnlesbareHoeheWirdGenanntUndNichtGespeichert)
{
    CPlzOrtTab& t = *Datenbank().m_pPLZORT;
    const long nSaetze = t.GetData()->RecCount();
    ASSERT_GT(nSaetze, 0);
    for (const char* text : {"abc", "", "12,5", "350 m", "3.5"}) {
        Orte([&](CDlgOrte& dlg) {
            const long nSatz = t.GetData()->RecNo();
            const long nAlt = t.m_GEOH.GetLong();
            auto* hoehe = Control<QLineEdit>(&dlg, CDlgOrte::IDC_HOEHE);
            hoehe->setFocus();
            hoehe->selectAll();
            QTest::keyClick(hoehe, Qt::Key_Delete);
            QTest::keyClicks(hoehe, text);
            for (int knopf : {IDC_AKTUALL, IDC_NEU}) {
                const std::size_t vorher = AnzahlMeldungen();
                QTest::mouseClick(Control<QPushButton>(&dlg, knopf), Qt::LeftButton);
                ASSERT_EQ(AnzahlMeldungen(), vorher + 1) << "\"" << text << "\", button " << knopf;
                EXPECT_NE(LetzteMeldung().find(std::string("Höhe \"") + text + "\" ist keine ganze Zahl"), std::string::npos)
                    << LetzteMeldung();
                EXPECT_TRUE(dlg.isVisible());
                EXPECT_EQ(hoehe->text().toStdString(), text);
                EXPECT_EQ(t.GetData()->RecCount(), nSaetze);
                ASSERT_EQ(t.GetData()->RecNo(), nSatz);
                EXPECT_EQ(t.m_GEOH.GetLong(), nAlt);
            }
        });
    }
    // A whole number is stored, with a word in the prompt line.
    Orte([&](CDlgOrte& dlg) {
        auto* hoehe = Control<QLineEdit>(&dlg, CDlgOrte::IDC_HOEHE);
        hoehe->setFocus();
        hoehe->selectAll();
        QTest::keyClick(hoehe, Qt::Key_Delete);
        QTest::keyClicks(hoehe, " 612");
        QTest::mouseClick(Control<QPushButton>(&dlg, IDC_AKTUALL), Qt::LeftButton);
        EXPECT_EQ(t.m_GEOH.GetLong(), 612);
        ASSERT_NE(dlg.m_pPrompt, nullptr);
        EXPECT_EQ(dlg.m_pPrompt->text(), "Der Ort wurde gespeichert.");
    });
    EXPECT_EQ(AnzahlMeldungen(), 10u);
}

// The place table cannot be written: both buttons say so, naming the folder, and the form keeps
// what was typed.
TEST_F(Stammdatenschreiben, FehlgeschlagenesSchreibenEinesOrtesWirdGemeldet)
{
    CPlzOrtTab& t = *Datenbank().m_pPLZORT;
    const long nSaetze = t.GetData()->RecCount();
    OrdnerWeg();
    Orte([&](CDlgOrte& dlg) {
        auto* ort = Control<QLineEdit>(&dlg, CDlgOrte::IDC_ORT);
        ort->setFocus();
        ort->selectAll();
        QTest::keyClick(ort, Qt::Key_Delete);
        QTest::keyClicks(ort, "Neudorf");
        for (int knopf : {IDC_AKTUALL, IDC_NEU}) {
            const std::size_t vorher = AnzahlMeldungen();
            QTest::mouseClick(Control<QPushButton>(&dlg, knopf), Qt::LeftButton);
            ASSERT_EQ(AnzahlMeldungen(), vorher + 1) << "button " << knopf;
            EXPECT_EQ(LetzteMeldung(), "Der Ort wurde nicht gespeichert: In den Ordner " + KatalogOrdner().string() +
                                           " kann nicht geschrieben werden.\nDie Eingaben bleiben in der Maske.");
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(ort->text(), "Neudorf");
            EXPECT_NE(dlg.m_pPrompt->text(), "Der Ort wurde gespeichert.");
        }
    });
    OrdnerZurueck();
    EXPECT_EQ(t.GetData()->RecCount(), nSaetze + 1);  // the new record waits for the next write
}

// "&Löschen" while the place table cannot be written: the message names the folder, the place stays
// shown and in the table, and the table read again from its file still holds it.
TEST_F(Stammdatenschreiben, LoeschenDasNichtGeschriebenWirdGemeldet)
{
    constexpr int IDC_LOESCH = 1053;
    CPlzOrtTab& t = *Datenbank().m_pPLZORT;
    const long nSaetze = t.GetData()->RecCount();
    ASSERT_GT(nSaetze, 0);
    OrdnerWeg();
    std::string gezeigt;
    Orte([&](CDlgOrte& dlg) {
        gezeigt = Control<QLineEdit>(&dlg, CDlgOrte::IDC_ORT)->text().toStdString();
        const std::size_t vorher = AnzahlMeldungen();
        QTest::mouseClick(Control<QPushButton>(&dlg, IDC_LOESCH), Qt::LeftButton);
        ASSERT_EQ(AnzahlMeldungen(), vorher + 1);
        EXPECT_EQ(LetzteMeldung(),
                  "Der Ort wurde nicht gelöscht: In den Ordner " + KatalogOrdner().string() + " kann nicht geschrieben werden.");
        EXPECT_EQ(Control<QLineEdit>(&dlg, CDlgOrte::IDC_ORT)->text().toStdString(), gezeigt);
    });
    OrdnerZurueck();
    EXPECT_EQ(t.GetData()->RecCount(), nSaetze);
    CPlzOrtTab wieder(t.GetData()->DbfPath().parent_path() / CPlzOrtTab::kName);
    ASSERT_TRUE(wieder.IsOpen());
    EXPECT_EQ(wieder.GetData()->RecCount(), nSaetze);
}

// The maker's information: a record that cannot be reached or a table that cannot be written keeps
// the dialog and the typed remark, with a message; OK does not end it.
TEST_F(Stammdatenschreiben, HerstellerBemerkungGehtNichtVerloren)
{
    ASSERT_TRUE(CDlgWaerme::s_fnHrstInfo) << "the heat-generator page's hook, as main wires it";
    CHerstellerTab& h = *Datenbank().m_pHERSTELL;
    const long nSaetze = h.GetData()->RecCount();
    ASSERT_GT(nSaetze, 0);
    const std::string datei = h.GetData()->DbfPath().string();
    struct Fall {
        long nSatz;
        bool bOrdnerWeg;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {nSaetze + 5, false, "Die Bemerkung wurde nicht gespeichert: Der Hersteller ist in der Tabelle " + datei +
                                 " nicht zu finden.\nDer Text bleibt in der Maske."},
        {1, true, "Die Bemerkung wurde nicht gespeichert: In den Ordner " + KatalogOrdner().string() +
                      " kann nicht geschrieben werden.\nDie Eingaben bleiben in der Maske."}};
    for (const Fall& f : faelle) {
        if (f.bOrdnerWeg) OrdnerWeg();
        bool bOffen = false;
        std::string text;
        auto fertig = BeantworteNaechstenDialog([&](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgHrstInfo*>(modal);
            ASSERT_NE(dlg, nullptr);
            auto* bemerkung = Control<QPlainTextEdit>(dlg, CDlgHrstInfo::IDC_BEMERKUNG);
            bemerkung->setFocus();
            QTest::keyClicks(bemerkung, "liefert nur an Fachbetriebe");
            QTest::mouseClick(Control<QPushButton>(dlg, 1), Qt::LeftButton);
            bOffen = dlg->isVisible();
            text = bemerkung->toPlainText().toStdString();
            dlg->reject();
        });
        const std::size_t vorher = AnzahlMeldungen();
        CDlgWaerme::s_fnHrstInfo(&Rahmen(), f.nSatz);
        EXPECT_TRUE(*fertig);
        EXPECT_TRUE(bOffen) << f.nSatz;
        EXPECT_NE(text.find("liefert nur an Fachbetriebe"), std::string::npos);
        ASSERT_EQ(AnzahlMeldungen(), vorher + 1);
        EXPECT_EQ(LetzteMeldung(), f.meldung);
        if (f.bOrdnerWeg) OrdnerZurueck();
    }
}

// The address book from a new project's page: "S&peichern" confirms a stored address in the prompt
// line and says, naming the folder, when the table cannot be written; the form keeps the address.
TEST_F(Stammdatenschreiben, AdresseSpeichernBestaetigtOderMeldet)
{
    QTest::keyClick(&Rahmen(), Qt::Key_N, Qt::ControlModifier);
    Verarbeite();
    CDokumentFenster* f = Rahmen().AktivesFenster();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->View()->m_pMaster, nullptr);
    CDlgProjektV2* projekt = nullptr;
    for (CBrnDialog* s : f->View()->m_pMaster->Seiten())
        if (!projekt) projekt = dynamic_cast<CDlgProjektV2*>(s);
    ASSERT_NE(projekt, nullptr);
    const std::size_t vorher = AnzahlMeldungen();
    for (bool bOrdnerWeg : {false, true}) {
        if (bOrdnerWeg) OrdnerWeg();
        std::string prompt;
        bool bOffen = false;
        QString name;
        auto fertig = BeantworteNaechstenDialog([&](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgAdrV2*>(modal);
            ASSERT_NE(dlg, nullptr);
            QTest::mouseClick(Control<QPushButton>(dlg, IDC_NEU), Qt::LeftButton);
            auto* feld = Control<QLineEdit>(dlg, CDlgAdr::IDC_NAME1);
            feld->setFocus();
            QTest::keyClicks(feld, "Familie Brandt");
            QTest::mouseClick(Control<QPushButton>(dlg, IDC_AKTUALL), Qt::LeftButton);
            prompt = dlg->m_pPrompt ? dlg->m_pPrompt->text().toStdString() : "";
            bOffen = dlg->isVisible();
            name = feld->text();
            dlg->reject();
        });
        QTest::mouseClick(Control<QPushButton>(projekt, CDlgProjektV2::IDC_DATENBANK), Qt::LeftButton);
        EXPECT_TRUE(*fertig);
        EXPECT_TRUE(bOffen);
        EXPECT_EQ(name, "Familie Brandt");
        if (!bOrdnerWeg) {
            EXPECT_EQ(prompt, "Die Adresse wurde gespeichert.");
            EXPECT_EQ(AnzahlMeldungen(), vorher);
        } else {
            EXPECT_NE(prompt, "Die Adresse wurde gespeichert.");
            ASSERT_EQ(AnzahlMeldungen(), vorher + 1);
            EXPECT_EQ(LetzteMeldung(), "Die Adresse wurde nicht gespeichert: In den Ordner " + KatalogOrdner().string() +
                                           " kann nicht geschrieben werden.\nDie Eingaben bleiben in der Maske.");
            OrdnerZurueck();
        }
    }
}

}  // namespace
