// The guided input inside the program as main() wires it: a refused calculation opens the faulty
// field's page and names it; a field that cannot be read keeps its page and the document on
// "Weiter", "Zurück", a tree click and the calculation's take-over; read-only fields, Escape, the
// editing keys and the main window's keys while a page field has the focus.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "app/AnsichtFabriken.h"
#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "app/CStartDialoge.h"
#include "app/DesktopDialoge.h"
#include "app/ToolkitHaken.h"
#include "dialogs/calculation/CZeigFehler.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/elements/CDlgWrzKennlinien.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"
#include "ui/CISCStatic.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"
#include "ui/DesktopSinks.h"

namespace fs = std::filesystem;

namespace {

constexpr int kIdLaenge = 1036;  // "Gestreckte &Länge (L)" of the geometry page
constexpr int kIdHoehe = 1037;   // "Wirksame &Höhe (H)"
constexpr int kIdDurchmesser = 1039;  // "Durchmesser" (Dh)

class MasterEingabe : public ::testing::Test {
public:
    void SetUp() override
    {
        brn::test::RichteAppOrdnerEin(m_tmp.Path());
        m_app = brn::test::ProgrammWieMain(m_meldungen);
        // The start dialog: no project chosen.
        brn::test::BeantworteNaechstenDialog(0);
        ASSERT_TRUE(m_app->InitInstance());
        brn::ProgramState().m_decimal = ".";
        const fs::path datei = m_tmp.Path() / "Holzofen-Mauerwerk.bn1";
        fs::copy_file(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1", datei, fs::copy_options::overwrite_existing);
        m_doc = m_app->OpenDocumentFile(datei);
        ASSERT_NE(m_doc, nullptr);
        CDokumentFenster* f = m_app->Rahmen().FensterVon(m_doc);
        ASSERT_NE(f, nullptr);
        m_view = f->View();
        ASSERT_NE(m_view, nullptr);
        Verarbeite();
    }
    void TearDown() override
    {
        // The start screen closes itself after some seconds; a test is quicker.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<CDlgEroeffnen*>(w)) delete w;
        m_app->ExitInstance();
        brn::test::RaeumeAppAuf(m_app);
    }
    static void Verarbeite()
    {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    CBrnMasterDLG& Master() { return *m_view->m_pMaster; }
    // The first chimney section's geometry page in the master, shown as the user opens it: key T in
    // the schematic, then the page's item in the tree.
    CBrnDialog* ZeigeGeometrie()
    {
        m_view->setFocus();
        QTest::keyClick(m_view, Qt::Key_T);
        Verarbeite();
        EXPECT_TRUE(Master().isVisible());
        QTreeWidgetItem* element = Master().AktElement();
        if (!element) return nullptr;
        QTreeWidgetItem* geometrie = nullptr;
        for (int i = 0; i < element->childCount(); ++i)
            if (element->child(i)->data(0, Qt::UserRole).toInt() == 1) geometrie = element->child(i);
        if (!geometrie) return nullptr;
        Klicke(geometrie);
        EXPECT_TRUE(brn::test::ZeigeAktiv(&Master()));
        return Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())];
    }
    void Klicke(QTreeWidgetItem* item)
    {
        QTreeWidget* baum = Master().Baum();
        baum->scrollToItem(item);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(item).center());
        Verarbeite();
    }
    CParsedEdit* Feld(CBrnDialog* seite, int nId) { return dynamic_cast<CParsedEdit*>(seite->GetDlgItem(nId)); }
    // Types over the field's content, as a user does.
    static void Tippe(CParsedEdit* f, const QString& text)
    {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    QString Prompt() { return Master().m_pPrompt ? Master().m_pPrompt->text() : QString(); }

    brn::test::TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<CBrantelApp> m_app;
    CBrantelDoc* m_doc = nullptr;
    CBrantelView* m_view = nullptr;
};

}  // namespace

// A length left empty is taken over as entered; the calculation refuses and the master opens the
// section's geometry page on that field, red and focused, with a message that names the section,
// the page, the field and the rule. The tree's items say why in their tips.
TEST_F(MasterEingabe, ARefusedRunOpensTheFaultyFieldAndNamesIt)
{
    CBrnDialog* seite = ZeigeGeometrie();
    ASSERT_NE(seite, nullptr);
    const std::string strElement = Master().AktElement()->text(0).toStdString();
    CParsedEdit* laenge = Feld(seite, kIdLaenge);
    ASSERT_NE(laenge, nullptr);
    laenge->setFocus();
    laenge->selectAll();
    QTest::keyClick(laenge, Qt::Key_Delete);
    ASSERT_TRUE(laenge->text().isEmpty());

    brn::ui::Befehl(brn::ID_BERECHNUNG)->trigger();
    Verarbeite();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_meldungen.m_entries[0].text,
              "Eingabe fehlerhaft oder unvollständig.\n" + strElement +
                  ", Seite „Geometrische Eingaben“, Feld „Gestreckte Länge (L)“:\ngestreckte Länge: 0.01 <= L <= 200.0 m");
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);

    // The page with the field, the field red and focused, the rule in the prompt line.
    ASSERT_TRUE(Master().isVisible());
    ASSERT_NE(Master().AktElement(), nullptr);
    EXPECT_EQ(Master().AktElement()->text(0).toStdString(), strElement);
    ASSERT_EQ(Master().AktSeite(), 1);
    EXPECT_EQ(Master().Baum()->currentItem()->text(0), QString::fromUtf8("Geometrische Eingaben"));
    seite = Master().Seiten()[1];
    laenge = Feld(seite, kIdLaenge);
    ASSERT_NE(laenge, nullptr);
    EXPECT_EQ(Master().focusWidget(), laenge);  // the field the master focuses when it is active
    EXPECT_EQ(laenge->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_TRUE(Prompt().contains(QString::fromUtf8("gestreckte Länge")));

    // The element's item and its geometry item say why; its other pages are not faulty.
    const QString regel = QString::fromUtf8("gestreckte Länge: 0.01 <= L <= 200.0 m");
    EXPECT_TRUE(Master().AktElement()->toolTip(0).contains(regel));
    EXPECT_TRUE(Master().Baum()->currentItem()->toolTip(0).contains(regel));
    QTreeWidgetItem* zeta = Master().AktElement()->child(1);
    ASSERT_NE(zeta, nullptr);
    EXPECT_FALSE(zeta->toolTip(0).contains(regel)) << zeta->text(0).toStdString();
}

// Two values out of range on the geometry page, and the section left with them: it is taken over
// faulty. Back on the section, the master leads to that page, lists both faults in "Eingabefehler"
// at once and then puts the focus on the first of them, its rule in the prompt line.
TEST_F(MasterEingabe, APageLeftWithSeveralFaultsListsThemAllAndFocusesTheFirst)
{
    CBrnDialog* seite = ZeigeGeometrie();
    ASSERT_NE(seite, nullptr);
    QTreeWidgetItem* element = Master().AktElement();
    const QString strElement = element->text(0);
    Tippe(Feld(seite, kIdLaenge), "500");
    Tippe(Feld(seite, kIdDurchmesser), "50");
    Klicke(Master().Baum()->topLevelItem(0));
    ASSERT_NE(Master().AktElement(), element);
    const CSchorn& s = *m_doc->SchornListe[static_cast<std::size_t>(m_doc->AktSchorn)];
    ASSERT_EQ(s.m_nStatus, CISCBase::STATUS_FEHLERHAFT);

    QString titel, text;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* d = qobject_cast<CZeigFehler*>(modal);
        ASSERT_NE(d, nullptr) << modal->metaObject()->className();
        titel = d->windowTitle();
        text = brn::test::Control<QPlainTextEdit>(d, CZeigFehler::IDC_TEXT)->toPlainText();
        QTest::mouseClick(brn::test::Control<QPushButton>(d, brn::IDC_OK), Qt::LeftButton);  // "&Weiter"
    });
    QTreeWidgetItem* wieder = nullptr;
    for (int i = 0; i < Master().Baum()->topLevelItemCount(); ++i)
        if (Master().Baum()->topLevelItem(i)->text(0) == strElement) wieder = Master().Baum()->topLevelItem(i);
    ASSERT_NE(wieder, nullptr);
    Klicke(wieder);
    Verarbeite();
    ASSERT_TRUE(*beantwortet);
    EXPECT_EQ(titel, "Eingabefehler");
    // One line a fault: the value's name, then its range.
    const QStringList zeilen = text.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2) << text.toStdString();
    EXPECT_TRUE(zeilen[0].startsWith(QString::fromUtf8("gestreckte Länge:")) && zeilen[0].endsWith("0.01 <= L <= 200.0 m"))
        << text.toStdString();
    EXPECT_TRUE(zeilen[1].startsWith("Durchmesser:") && zeilen[1].endsWith("Wert von 0.050 bis 2.000 m")) << text.toStdString();

    ASSERT_EQ(Master().AktSeite(), 1);
    seite = Master().Seiten()[1];
    EXPECT_EQ(QApplication::focusWidget(), Feld(seite, kIdLaenge));
    EXPECT_TRUE(Prompt().contains(QString::fromUtf8("gestreckte Länge")));
}

namespace {

// The ways out of a page: "Weiter", "Zurück", a click on another element, the calculation.
struct Weg {
    const char* name;
    void (*verlasse)(MasterEingabe&);
};
const Weg kWege[] = {
    {"Weiter", [](MasterEingabe& t) { QTest::mouseClick(t.Master().GetDlgItem(1), Qt::LeftButton); }},
    {"Zurueck", [](MasterEingabe& t) { QTest::mouseClick(t.Master().GetDlgItem(3), Qt::LeftButton); }},
    {"TreeClick", [](MasterEingabe& t) { t.Klicke(t.Master().Baum()->topLevelItem(0)); }},
    {"Calculation", [](MasterEingabe&) { brn::ui::Befehl(brn::ID_BERECHNUNG)->trigger(); }},
};

class MasterEingabeWeg : public MasterEingabe, public ::testing::WithParamInterface<Weg> {};

}  // namespace

// "1.2.3" in the length cannot be read: the store stops there, so the height typed after it would be
// lost. Each way out of the page keeps the page with the focus on that field and its message, and
// takes nothing over; the calculation does not run. Corrected, the values go over.
TEST_P(MasterEingabeWeg, AFieldThatCannotBeReadKeepsThePageAndTheDocument)
{
    const Weg& weg = GetParam();
    CBrnDialog* seite = ZeigeGeometrie();
    ASSERT_NE(seite, nullptr);
    CSchorn& s = *m_doc->SchornListe[static_cast<std::size_t>(m_doc->AktSchorn)];
    const CSchorn vorher(s);
    const int nGueltig = m_doc->ErgebnisGueltig;
    m_doc->SetModifiedFlag(false);
    CParsedEdit* laenge = Feld(seite, kIdLaenge);
    CParsedEdit* hoehe = Feld(seite, kIdHoehe);
    ASSERT_TRUE(laenge && hoehe);
    Tippe(hoehe, "5");
    Tippe(laenge, "1.2.3");
    m_meldungen.m_entries.clear();

    weg.verlasse(*this);
    Verarbeite();
    EXPECT_TRUE(Master().isVisible());
    EXPECT_EQ(Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())], seite);
    EXPECT_EQ(Master().Baum()->currentItem()->text(0), QString::fromUtf8("Geometrische Eingaben"));
    EXPECT_EQ(QApplication::focusWidget(), laenge);
    EXPECT_EQ(laenge->text(), "1.2.3");
    EXPECT_TRUE(Prompt().contains(QString::fromUtf8("keine Zahl")));
    EXPECT_FALSE(s.IsChanged(vorher));
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->ErgebnisGueltig, nGueltig);
    EXPECT_TRUE(m_meldungen.m_entries.empty());

    // Corrected, "Weiter" leaves the element page by page and takes both values over.
    Tippe(laenge, "12");
    QTreeWidgetItem* element = Master().AktElement();
    for (int i = 0; i < 10 && Master().AktElement() == element; ++i) {
        QTest::mouseClick(Master().GetDlgItem(1), Qt::LeftButton);
        Verarbeite();
    }
    EXPECT_NE(Master().AktElement(), element);
    EXPECT_EQ(s.m_cwdL.m_dW, 12.0);
    EXPECT_EQ(s.m_cwdH.m_dW, 5.0);
}

INSTANTIATE_TEST_SUITE_P(Wege, MasterEingabeWeg, ::testing::ValuesIn(kWege),
                         [](const ::testing::TestParamInfo<Weg>& i) { return std::string(i.param.name); });

// A derived field looks read-only; a click on it keeps what is typed next away from the field
// before it. Escape in a page field cancels the master without taking the page over.
TEST_F(MasterEingabe, ReadOnlyFieldsAndEscape)
{
    CBrnDialog* seite = ZeigeGeometrie();
    ASSERT_NE(seite, nullptr);
    CParsedEdit* nurLesen = nullptr;
    for (CParsedEdit* e : seite->findChildren<CParsedEdit*>())
        if (e->isReadOnly() && e->isVisible()) nurLesen = e;
    ASSERT_NE(nurLesen, nullptr);
    CParsedEdit* durchmesser = Feld(seite, kIdDurchmesser);
    ASSERT_NE(durchmesser, nullptr);
    EXPECT_EQ(nurLesen->palette().color(QPalette::Base), seite->palette().color(QPalette::Window));
    EXPECT_NE(nurLesen->palette().color(QPalette::Base), durchmesser->palette().color(QPalette::Base));

    const QString dVorher = durchmesser->text(), nVorher = nurLesen->text();
    durchmesser->setFocus();
    QTest::mouseClick(nurLesen, Qt::LeftButton);
    Verarbeite();
    brn::HeadlessMessages().m_beeps = 0;
    m_meldungen.m_beeps = 0;
    QTest::keyClicks(QApplication::focusWidget(), "100");
    Verarbeite();
    EXPECT_EQ(durchmesser->text(), dVorher);
    EXPECT_EQ(nurLesen->text(), nVorher);
    EXPECT_EQ(m_meldungen.m_beeps, 3);

    // Escape in a page field: the master closes, the typed value stays out of the document.
    CSchorn& s = *m_doc->SchornListe[static_cast<std::size_t>(m_doc->AktSchorn)];
    const double dL = s.m_cwdL.m_dW;
    CParsedEdit* laenge = Feld(seite, kIdLaenge);
    Tippe(laenge, "33");
    brn::test::Taste(laenge, Qt::Key_Escape);
    Verarbeite();
    EXPECT_FALSE(Master().isVisible());
    EXPECT_EQ(Master().AktElement(), nullptr);
    EXPECT_EQ(s.m_cwdL.m_dW, dL);
}

// While a page field has the focus the editing keys act on it (Ctrl+A is not "Aufbau" there), and a
// key of the main window that no field takes (Ctrl+O) runs its command from the master.
TEST_F(MasterEingabe, EditingKeysActOnTheFieldAndTheMainWindowsKeysReachTheirCommands)
{
    CBrnDialog* seite = ZeigeGeometrie();
    ASSERT_NE(seite, nullptr);
    CParsedEdit* laenge = Feld(seite, kIdLaenge);
    ASSERT_NE(laenge, nullptr);
    const QString kopf = Master().Kopfzeile();
    Tippe(laenge, "7.5");
    laenge->deselect();
    m_meldungen.m_beeps = 0;

    brn::test::Taste(laenge, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(laenge->selectedText(), "7.5");
    EXPECT_EQ(Master().Kopfzeile(), kopf);  // still the geometry page, not the layout
    brn::test::Taste(laenge, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "7.5");
    QGuiApplication::clipboard()->setText("12.25");
    brn::test::Taste(laenge, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(laenge->text(), "12.25");
    brn::test::Taste(laenge, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(laenge->text(), "7.5");
    EXPECT_EQ(m_meldungen.m_beeps, 0);
    EXPECT_EQ(QApplication::focusWidget(), laenge);

    // Ctrl+O with the master in front: the open dialog, nothing typed into the field. Opening
    // discards the open input first.
    QString modal, text;
    QPointer<CParsedEdit> feld(laenge);
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* w) {
        modal = QString::fromLatin1(w->metaObject()->className());
        if (feld) text = feld->text();
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    laenge->setFocus();
    // Opening closes the master's pages while the key is down: the release goes nowhere then.
    QTest::keyPress(laenge, Qt::Key_O, Qt::ControlModifier);
    if (feld) QTest::keyRelease(feld, Qt::Key_O, Qt::ControlModifier);
    Verarbeite();
    EXPECT_TRUE(*beantwortet);
    EXPECT_EQ(modal, "QFileDialog");
    if (feld) text = feld->text();
    EXPECT_TRUE(text.isEmpty() || text == "7.5") << text.toStdString();
    EXPECT_FALSE(Master().isVisible());
}

// Escape in a field of the heat-generator page cancels the master too, taking nothing over.
TEST_F(MasterEingabe, EscapeOnTheHeatGeneratorPageCancelsTheMaster)
{
    brn::AppIni().WriteInt("WRZ", "Haftung", 1);  // the makers' data notice, accepted once
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_W);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Master()));
    CBrnDialog* seite = Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())];
    ASSERT_NE(dynamic_cast<CDlgWaerme*>(seite), nullptr);
    CParsedEdit* feld = nullptr;
    for (CParsedEdit* e : seite->findChildren<CParsedEdit*>())
        if (!feld && e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->m_pWert &&
            e->m_pWert->m_nEingabeArt != EA_TEXT)
            feld = e;
    ASSERT_NE(feld, nullptr);
    const bool bVorher = m_doc->IsModified();
    const double dQn = m_doc->WaermeListe[0]->Qn.m_dW;
    Tippe(feld, "77");
    brn::test::Taste(feld, Qt::Key_Escape);
    Verarbeite();
    EXPECT_FALSE(Master().isVisible());
    EXPECT_EQ(m_doc->IsModified(), bVorher);
    EXPECT_EQ(m_doc->WaermeListe[0]->Qn.m_dW, dQn);
}

// Escape on the characteristic-curves page of a heat generator in multiple occupancy cancels the
// master as on every page: the curves typed after switching to free input stay out of the document.
TEST_F(MasterEingabe, EscapeOnTheCharacteristicCurvesPageCancelsTheMaster)
{
    brn::AppIni().WriteInt("WRZ", "Haftung", 1);  // the makers' data notice, accepted once
    const fs::path datei = m_tmp.Path() / "Mehrfach-2-Geschosse.bn3";
    fs::copy_file(fs::path(BRN_EXAMPLES) / "Mehrfach-2-Geschosse.bn3", datei, fs::copy_options::overwrite_existing);
    m_doc = m_app->OpenDocumentFile(datei);
    ASSERT_NE(m_doc, nullptr);
    m_view = m_app->Rahmen().FensterVon(m_doc)->View();
    Verarbeite();
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_W);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    QTreeWidgetItem* element = Master().AktElement();
    ASSERT_NE(element, nullptr);
    QTreeWidgetItem* kurven = nullptr;
    for (int i = 0; i < element->childCount(); ++i)
        if (element->child(i)->data(0, Qt::UserRole).toInt() == 1) kurven = element->child(i);
    ASSERT_NE(kurven, nullptr);
    Klicke(kurven);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Master()));
    auto* seite = dynamic_cast<CDlgWrzKennlinien*>(Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())]);
    ASSERT_NE(seite, nullptr);

    const CWaerme& w = *m_doc->WaermeListe[static_cast<std::size_t>(m_doc->AktWaerme)];
    const short nFreiVorher = w.KennlinieFrei.m_sW;
    CWRZKennlinie kurvenVorher;
    kurvenVorher.Copy(w.Kennlinien);
    QTest::mouseClick(seite->Radio(CDlgWrzKennlinien::IDC_FREI), Qt::LeftButton);
    Verarbeite();
    CParsedEdit* feld = nullptr;
    for (CParsedEdit* e : seite->findChildren<CParsedEdit*>())
        if (!feld && e->isVisible() && e->isEnabled() && !e->isReadOnly()) feld = e;
    ASSERT_NE(feld, nullptr) << "free input opens the coefficients";
    Tippe(feld, "0.123");
    brn::test::Taste(feld, Qt::Key_Escape);
    Verarbeite();
    EXPECT_FALSE(Master().isVisible());
    EXPECT_EQ(Master().AktElement(), nullptr);
    EXPECT_EQ(w.KennlinieFrei.m_sW, nFreiVorher);
    EXPECT_TRUE(w.Kennlinien.IsEqual(kurvenVorher));
}

// Enter in a page field takes the value typed over at once: the master stays on the page with the
// focus in the field, and the effective height, which follows the stretched length while it was not
// typed, shows the new length before the field is left. (A value the page refuses keeps the page,
// see EnterAufFehlerSeite.)
TEST_F(MasterEingabe, EnterTakesTheFieldOverAndTheDerivedHeightFollowsAtOnce)
{
    CBrnDialog* seite = ZeigeGeometrie();
    ASSERT_NE(seite, nullptr);
    CParsedEdit* laenge = Feld(seite, kIdLaenge);
    CParsedEdit* hoehe = Feld(seite, kIdHoehe);
    ASSERT_NE(laenge, nullptr);
    ASSERT_NE(hoehe, nullptr);
    const QString kopf = Master().Kopfzeile();
    const QString hoeheVorher = hoehe->text();
    Tippe(laenge, "7.25");
    Verarbeite();
    ASSERT_EQ(hoehe->text(), hoeheVorher);  // typing alone changes nothing else
    brn::test::Taste(laenge, Qt::Key_Return);
    Verarbeite();
    EXPECT_TRUE(Master().isVisible());
    EXPECT_EQ(Master().Kopfzeile(), kopf);
    EXPECT_EQ(QApplication::focusWidget(), laenge);
    EXPECT_TRUE(laenge->text().startsWith("7.25")) << laenge->text().toStdString();
    // The height follows as the program's value, which the field marks.
    EXPECT_TRUE(hoehe->text().startsWith(laenge->text())) << hoehe->text().toStdString();
}

// Ctrl+S in a field of the heat-generator page saves as from the main window, with what the page
// holds: the value typed last is in the document and in its file.
TEST_F(MasterEingabe, CtrlSFromAHeatGeneratorFieldSavesThePagesValues)
{
    brn::AppIni().WriteInt("WRZ", "Haftung", 1);  // the makers' data notice, accepted once
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_W);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Master()));
    CBrnDialog* seite = Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())];
    ASSERT_NE(dynamic_cast<CDlgWaerme*>(seite), nullptr);
    CParsedEdit* qn = Feld(seite, 1035);  // "&Nennwärmeleistung" (Qn)
    ASSERT_NE(qn, nullptr);
    ASSERT_TRUE(qn->isVisible() && !qn->isReadOnly());
    const fs::path datei = m_doc->GetPathName();
    const auto zeitVorher = fs::last_write_time(datei);
    Tippe(qn, "7.7");
    m_meldungen.m_entries.clear();
    // Taking the pages over closes them while the key is down: the release goes nowhere then.
    QPointer<CParsedEdit> feld(qn);
    QTest::keyPress(qn, Qt::Key_S, Qt::ControlModifier);
    if (feld) QTest::keyRelease(feld, Qt::Key_S, Qt::ControlModifier);
    Verarbeite();
    EXPECT_DOUBLE_EQ(m_doc->WaermeListe[0]->Qn.m_dW, 7.7);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_NE(fs::last_write_time(datei), zeitVorher);
    EXPECT_TRUE(m_meldungen.m_entries.empty());
}

// An editor typed on the project page and left with "Weiter" joins the editor list: the next time
// the page opens, "Bearbeiter" offers the name.
TEST_F(MasterEingabe, AnEditorEnteredOnTheProjectPageJoinsTheEditorList)
{
    const auto zeigeProjekt = [this]() -> CDlgProjekt* {
        brn::ui::Befehl(brn::ID_PROJEKTDATEN)->trigger();
        Verarbeite();
        if (!Master().isVisible() || Master().AktSeite() < 0) return nullptr;
        return dynamic_cast<CDlgProjekt*>(Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())]);
    };
    CDlgProjekt* seite = zeigeProjekt();
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Master()));
    QComboBox* bearbeiter = seite->Bearbeiter();
    ASSERT_NE(bearbeiter, nullptr);
    ASSERT_NE(bearbeiter->lineEdit(), nullptr);
    EXPECT_EQ(bearbeiter->findText("Albers"), -1);
    bearbeiter->lineEdit()->setFocus();
    bearbeiter->lineEdit()->selectAll();
    QTest::keyClicks(bearbeiter->lineEdit(), "Albers");
    QTest::mouseClick(brn::test::Control<QPushButton>(&Master(), brn::IDC_OK), Qt::LeftButton);
    Verarbeite();
    EXPECT_EQ(m_doc->Projekt.Bearbeiter.m_cs, "Albers");
    EXPECT_EQ(brn::AppIni().GetString("Bearbeiter", "0", ""), "Albers");

    Master().reject();
    Verarbeite();
    seite = zeigeProjekt();
    ASSERT_NE(seite, nullptr);
    EXPECT_NE(seite->Bearbeiter()->findText("Albers"), -1);
}

// Escape in a combo box with typed text takes the text back and keeps the master; the next Escape,
// with nothing left to take back, cancels it.
TEST_F(MasterEingabe, EscapeInAComboBoxFirstTakesBackWhatWasTyped)
{
    brn::ui::Befehl(brn::ID_PROJEKTDATEN)->trigger();
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Master()));
    auto* seite = dynamic_cast<CDlgProjekt*>(Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())]);
    ASSERT_NE(seite, nullptr);
    QComboBox* bearbeiter = seite->Bearbeiter();
    ASSERT_NE(bearbeiter, nullptr);
    const QString vorher = bearbeiter->currentText();
    bearbeiter->lineEdit()->setFocus();
    bearbeiter->lineEdit()->selectAll();
    QTest::keyClicks(bearbeiter->lineEdit(), "Xyz");
    brn::test::Taste(QApplication::focusWidget(), Qt::Key_Escape);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    EXPECT_EQ(bearbeiter->currentText(), vorher);
    brn::test::Taste(QApplication::focusWidget(), Qt::Key_Escape);
    Verarbeite();
    EXPECT_FALSE(Master().isVisible());
}

// A label the page renames after the cross-section's form ("&Durchmesser") shows no "&": without a
// field to jump to, the mnemonic's sign would be read as text.
TEST_F(MasterEingabe, TheGeometryPageShowsNoLiteralAmpersand)
{
    CBrnDialog* seite = ZeigeGeometrie();
    ASSERT_NE(seite, nullptr);
    int nLabels = 0;
    for (QLabel* l : seite->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->buddy() || l->textFormat() == Qt::RichText) continue;
        ++nLabels;
        EXPECT_FALSE(QString(l->text()).remove(QStringLiteral("&&")).contains('&')) << l->text().toStdString();
    }
    EXPECT_GT(nLabels, 0);
}

namespace {

// The page the master shows, and the field of the page that holds the focus (null when elsewhere).
CBrnDialog* AktSeite(CBrnMasterDLG& m) { return m.Seiten()[static_cast<std::size_t>(m.AktSeite())]; }
bool IstKnopf(const QWidget* w) { return qobject_cast<const QAbstractButton*>(w) != nullptr; }
// The page's first (or last) stop as Tab walks the window, the focus trap left out.
QWidget* Stop(CBrnDialog* seite, bool bLetzter)
{
    QWidget* treffer = nullptr;
    for (QWidget* w = seite->nextInFocusChain(); w && w != seite; w = w->nextInFocusChain()) {
        if (!seite->isAncestorOf(w) || w == seite->m_editTabEnde || !(w->focusPolicy() & Qt::TabFocus) ||
            !w->isVisibleTo(seite) || !w->isEnabled())
            continue;
        if (!bLetzter) return w;
        treffer = w;
    }
    return treffer;
}

}  // namespace

// After opening a section and after Tab off a page's last field the focus is in the page's first
// field, never on a button made before it ("Dämmschalen" info on a section's page); Shift+Tab off
// the first field goes back to the last field of the page before.
TEST_F(MasterEingabe, TheFocusGoesToThePagesFirstFieldInTabOrder)
{
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_T);
    Verarbeite();
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Master()));
    Verarbeite();
    CBrnDialog* erste = AktSeite(Master());
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_TRUE(erste->isAncestorOf(fokus));
    EXPECT_FALSE(IstKnopf(fokus)) << fokus->metaObject()->className();
    EXPECT_EQ(fokus, Stop(erste, false));

    // Tab through the page: the next page opens on its first field.
    const int nSeite = Master().AktSeite();
    for (int i = 0; i < 60 && Master().AktSeite() == nSeite; ++i) {
        brn::test::Taste(QApplication::focusWidget(), Qt::Key_Tab);
        Verarbeite();
    }
    ASSERT_EQ(Master().AktSeite(), nSeite + 1);
    CBrnDialog* zweite = AktSeite(Master());
    fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_TRUE(zweite->isAncestorOf(fokus));
    EXPECT_FALSE(IstKnopf(fokus)) << fokus->metaObject()->className();
    EXPECT_EQ(fokus, Stop(zweite, false));

    // Shift+Tab off that first field: the page before, on its last field.
    brn::test::Taste(fokus, Qt::Key_Backtab, Qt::ShiftModifier);
    Verarbeite();
    ASSERT_EQ(Master().AktSeite(), nSeite);
    EXPECT_EQ(QApplication::focusWidget(), Stop(erste, true));
}

// The master opened from the main window shows its hints in one prompt line: the first page is
// made before the master shows, and still takes the master's line instead of one of its own.
TEST_F(MasterEingabe, TheMasterOpenedFromTheMainWindowHasOnePromptLine)
{
    const auto zeilen = [this] {
        int n = 0;
        for (const QWidget* w : Master().findChildren<QWidget*>())
            n += dynamic_cast<const CPromptMessage*>(w) && w->isVisible() ? 1 : 0;
        return n;
    };
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_G);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    EXPECT_EQ(zeilen(), 1);
    // A page made while the master shows, the section's geometry page.
    ASSERT_NE(ZeigeGeometrie(), nullptr);
    EXPECT_EQ(zeilen(), 1);
}
