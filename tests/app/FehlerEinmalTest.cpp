// Faults said once and where, in the program as main() wires it: Enter on a refused page names the
// broken rule beside its field, once; the mended value clears it and Enter goes on. The list of a
// page's faults ("Eingabefehler") opens once, not nested and not again for an unchanged page, on the
// master's pages as on the fan page beside it; a field that cannot be read keeps the focus when
// Shift+Tab tries to leave the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTreeWidget>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/MasterProgrammTest.h"
#include "dialogs/calculation/CZeigFehler.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgAbluftventil.h"
#include "dialogs/elements/CDlgNLV.h"
#include "dialogs/elements/CDlgSauger.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"

namespace fs = std::filesystem;

namespace {

constexpr int kIdLaenge = 1036;       // geometry page: "Gestreckte &Länge (L)"
constexpr int kIdDurchmesser = 1039;  // geometry page: "Durchmesser"
constexpr int kIdHoehe = 1064;        // base data: "geodätische &Höhe"

class FehlerEinmal : public brn::test::MasterProgrammTest {
protected:
    // The sample with its fan in use, the flue-gas temperature and the draught requirement typed
    // beyond their ranges (400 °C, 1000 Pa).
    fs::path SaugerMitZweiFehlern()
    {
        const fs::path datei = m_tmp.Path() / "SaugerFehler.bn1";
        CBrantelDoc vorlage;
        EXPECT_TRUE(vorlage.OnOpenDocument(Kopie("Holzofen-Mauerwerk.bn1")));
        CSauger& s = vorlage.Sauger;
        s.bDeaktiviert = 0;
        s.cwdTemperatur.m_dW = 450.0;
        s.cwdTemperatur.m_nStatus = WS_EINGABE;
        s.cwdZugbedarf.m_dW = 1500.0;
        s.cwdZugbedarf.m_nStatus = WS_EINGABE;
        EXPECT_TRUE(vorlage.OnSaveDocument(datei));
        return datei;
    }
    static CParsedEdit* Feld(CBrnDialog* seite, int nId)
    {
        return dynamic_cast<CParsedEdit*>(seite->FeldBindung(nId) ? seite->FeldBindung(nId)->GetDlgItem(nId) : nullptr);
    }
    static void Tippe(CParsedEdit* f, const QString& text)
    {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    QString Prompt() { return Master().m_pPrompt ? Master().m_pPrompt->text() : QString(); }
    int PromptArt() { return Master().m_pPrompt ? Master().m_pPrompt->Art() : -1; }
};

// ---------------------------------------------------------------- Enter on a refused page

struct Verweigert {
    const char* name;
    const char* beispiel;
    void (*layout)(CBrantelDoc&);  // null: the sample as it is
    int nBefehl;
    const char* seitenItem;  // the page's item under the element; null: page 0
    int nFeld;
    const char* falsch;
    const char* richtig;
    const char* grund;  // a piece of the rule the prompt line names
};

const Verweigert kVerweigert[] = {
    // The catalogue's valves allow zeta 1.2 to 8.
    {"ExhaustAirValve", "Mehrfach-Abluft-Sauger.bn3", nullptr, brn::ID_SCHORNSTEIN, "Abluftventil",
     CDlgAbluftventil::IDC_ZETA1, "5000", "5", "ZETA"},
    {"SecondaryAirDevice", "Gas-Nebenluft.bn1", nullptr, brn::ID_NEBENLUFT, nullptr, CDlgNLV::IDC_TLEIN, "500", "20",
     "emperatur"},
    {"ChimneyGeometry", "Holzofen-Mauerwerk.bn1", nullptr, brn::ID_SCHORNSTEIN, "Geometrische", kIdLaenge, "500", "12",
     "L <="},
    {"BaseData", "Holzofen-Mauerwerk.bn1", nullptr, brn::ID_GRUNDDATEN, nullptr, kIdHoehe, "9000", "300", "he"},
};

void PrintTo(const Verweigert& v, std::ostream* os) { *os << v.name; }

class EnterVerweigert : public FehlerEinmal, public ::testing::WithParamInterface<Verweigert> {};

}  // namespace

// The value out of range and Enter: the page stays, the field is red and focused, and the prompt
// line names the rule, with one beep. Mended and Enter again: the red and the message go, and the
// master goes on to the next page.
TEST_P(EnterVerweigert, SaysWhyOnceAndGoesOnWhenMended)
{
    const Verweigert& fall = GetParam();
    Oeffne(fall.layout ? Variante(fall.beispiel, fall.layout, std::string(fall.name) + ".bn1") : Kopie(fall.beispiel));
    CBrnDialog* seite = OeffneSeite(fall.nBefehl);
    ASSERT_NE(seite, nullptr);
    if (fall.seitenItem) {
        QTreeWidgetItem* element = Master().AktElement();
        for (int i = 0; i < element->childCount(); ++i)
            if (element->child(i)->text(0).startsWith(QString::fromUtf8(fall.seitenItem))) Klicke(element->child(i));
        ASSERT_NE(Seite(), seite) << "no page item " << fall.seitenItem;
        seite = Seite();
    }
    QPointer<CParsedEdit> feld = Feld(seite, fall.nFeld);
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->isVisible() && feld->isEnabled() && !feld->isReadOnly());
    Tippe(feld, fall.falsch);
    m_meldungen.m_entries.clear();
    const int nBeeps = m_meldungen.m_beeps;
    brn::test::Taste(feld, Qt::Key_Return);
    Verarbeite();

    ASSERT_TRUE(Master().isVisible());
    ASSERT_EQ(Seite(), seite);
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_EQ(feld->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(PromptArt(), CPromptMessage::ART_FEHLER);
    EXPECT_TRUE(Prompt().contains(QString::fromUtf8(fall.grund))) << Prompt().toStdString();
    EXPECT_EQ(m_meldungen.m_beeps - nBeeps, 1) << "the fault said more than once";
    for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "a message box besides: " << e.text;

    Tippe(feld, fall.richtig);
    brn::test::Taste(feld, Qt::Key_Return);
    Verarbeite();
    EXPECT_NE(PromptArt(), CPromptMessage::ART_FEHLER) << Prompt().toStdString();
    if (feld) EXPECT_NE(feld->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_TRUE(!Master().isVisible() || Master().Seiten().empty() || Seite() != seite)
        << "Enter did nothing after the value was mended";
}

INSTANTIATE_TEST_SUITE_P(Seiten, EnterVerweigert, ::testing::ValuesIn(kVerweigert),
                         [](const ::testing::TestParamInfo<Verweigert>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- the fault list

// The geometry page left with two faults. Its item clicked from another element (the element is
// made current on the way): "Eingabefehler" opens once. Another page and back, the faults unchanged:
// it does not open again, the first fault keeps its message by the field.
TEST_F(FehlerEinmal, TheFaultListOpensOnceForAnUnchangedPage)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_T);  // the chimney from the schematic
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    QTreeWidgetItem* element = Master().AktElement();
    ASSERT_NE(element, nullptr);
    const QString strElement = element->text(0);
    Klicke(element->child(0));  // "Geometrische Eingaben"
    ASSERT_EQ(Master().AktSeite(), 1);
    Tippe(Feld(Seite(), kIdLaenge), "500");
    Tippe(Feld(Seite(), kIdDurchmesser), "50");
    Klicke(Master().Baum()->topLevelItem(0));
    ASSERT_NE(Master().AktElement(), element);

    // Every list that opens is counted and closed, nested ones too.
    int nListen = 0, nOffen = 0, nHoechstens = 0;
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CZeigFehler*>(w); d && d->isVisible() && !d->property("gezaehlt").toBool()) {
                d->setProperty("gezaehlt", true);
                ++nListen;
                ++nOffen;
                nHoechstens = std::max(nHoechstens, nOffen);
                QTimer::singleShot(50, d, [d, &nOffen] {
                    --nOffen;
                    d->accept();
                });
            }
    });
    schliesser.start(10);
    auto finde = [&]() -> QTreeWidgetItem* {
        for (int i = 0; i < Master().Baum()->topLevelItemCount(); ++i)
            if (Master().Baum()->topLevelItem(i)->text(0) == strElement) return Master().Baum()->topLevelItem(i);
        return nullptr;
    };
    ASSERT_NE(finde(), nullptr);
    Klicke(finde()->child(0));
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(20);
        Verarbeite();
    }
    EXPECT_EQ(nListen, 1);
    EXPECT_EQ(nHoechstens, 1) << "a list opened inside another";
    ASSERT_EQ(Master().AktSeite(), 1);

    Klicke(finde()->child(1));  // the single resistances
    Klicke(finde()->child(0));  // the geometry again, unchanged
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(20);
        Verarbeite();
    }
    schliesser.stop();
    EXPECT_EQ(nListen, 1) << "the list of an unchanged page opened again";
    EXPECT_EQ(QApplication::focusWidget(), Feld(Seite(), kIdLaenge));
    EXPECT_EQ(PromptArt(), CPromptMessage::ART_FEHLER);
}

// "1.2.3" in the first field of a page and Shift+Tab, which would leave the page backwards: the
// field keeps the focus and the page stays, and the fault is said once.
TEST_F(FehlerEinmal, ShiftTabOffAFieldThatCannotBeReadKeepsItOnce)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    CBrnDialog* seite = OeffneSeite(brn::ID_GRUNDDATEN);
    ASSERT_NE(seite, nullptr);
    CParsedEdit* hoehe = Feld(seite, kIdHoehe);
    ASSERT_NE(hoehe, nullptr);
    Tippe(hoehe, "1.2.3");
    const int nBeeps = m_meldungen.m_beeps;
    QTest::keyClick(hoehe, Qt::Key_Backtab, Qt::ShiftModifier);
    for (int i = 0; i < 5; ++i) Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    EXPECT_EQ(Seite(), seite);
    EXPECT_EQ(QApplication::focusWidget(), hoehe);
    EXPECT_EQ(hoehe->text(), "1.2.3");
    EXPECT_TRUE(Prompt().contains(QString::fromUtf8("keine Zahl"))) << Prompt().toStdString();
    EXPECT_EQ(m_meldungen.m_beeps - nBeeps, 1) << "the fault said more than once";
}

// ---------------------------------------------------------------- the fan page beside the master

// The fan page opened by the view's "Rauchsauger..." with two faults, and Enter: both are listed
// once in "Eingabefehler", the first field keeps the focus with its rule; Enter again on the
// unchanged page lists nothing again. One mended, Enter goes to the other with its rule and no
// list; that mended too, Enter takes the fan over.
TEST_F(FehlerEinmal, TheFanPageListsAllItsFaultsOnce)
{
    Oeffne(SaugerMitZweiFehlern());
    ASSERT_NE(m_doc, nullptr);
    ASSERT_EQ(m_doc->Sauger.bDeaktiviert, 0);
    Befehl(brn::ID_RAUCHSAUGER);
    Verarbeite();
    ASSERT_NE(m_view->m_pDlgElement, nullptr);
    QPointer<CDlgSauger> dlg = dynamic_cast<CDlgSauger*>(m_view->m_pDlgElement->Fenster());
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(brn::test::ZeigeAktiv(dlg.data()));
    auto* temperatur = dynamic_cast<CParsedEdit*>(dlg->GetDlgItem(dlg->m_Sauger.cwdTemperatur.m_nID));
    auto* bedarf = dynamic_cast<CParsedEdit*>(dlg->GetDlgItem(dlg->m_Sauger.cwdZugbedarf.m_nID));
    ASSERT_NE(temperatur, nullptr);
    ASSERT_NE(bedarf, nullptr);
    ASSERT_EQ(temperatur->text(), "450");
    ASSERT_EQ(bedarf->text(), "1500");

    int nListen = 0;
    QString liste;
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CZeigFehler*>(w); d && d->isVisible() && !d->property("gezaehlt").toBool()) {
                d->setProperty("gezaehlt", true);
                ++nListen;
                liste = d->TextFeld()->toPlainText();
                d->accept();
            }
    });
    schliesser.start(10);
    const auto enter = [&](CParsedEdit* feld) {
        brn::test::Taste(feld, Qt::Key_Return);
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(20);
            Verarbeite();
        }
    };
    const auto prompt = [&] { return dlg && dlg->m_pPrompt ? dlg->m_pPrompt->text() : QString(); };
    const QColor rot(255, 0, 0);

    temperatur->setFocus();
    m_meldungen.m_entries.clear();
    int nBeeps = m_meldungen.m_beeps;
    enter(temperatur);
    ASSERT_TRUE(dlg && m_view->m_pDlgElement) << "a faulty fan was taken over";
    EXPECT_EQ(nListen, 1);
    EXPECT_TRUE(liste.contains("Abgastemperatur") && liste.contains("Zugbedarf")) << liste.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), temperatur);
    EXPECT_EQ(temperatur->palette().color(QPalette::Base), rot);
    EXPECT_EQ(bedarf->palette().color(QPalette::Base), rot);
    EXPECT_EQ(dlg->m_pPrompt->Art(), CPromptMessage::ART_FEHLER);
    EXPECT_TRUE(prompt().contains("Abgastemperatur")) << prompt().toStdString();
    EXPECT_EQ(m_meldungen.m_beeps - nBeeps, 1) << "the fault said more than once";

    nBeeps = m_meldungen.m_beeps;
    enter(temperatur);
    ASSERT_TRUE(dlg && m_view->m_pDlgElement);
    EXPECT_EQ(nListen, 1) << "the list of an unchanged page opened again";
    EXPECT_EQ(QApplication::focusWidget(), temperatur);
    EXPECT_TRUE(prompt().contains("Abgastemperatur")) << prompt().toStdString();
    EXPECT_EQ(m_meldungen.m_beeps - nBeeps, 1);

    // The requirement mended (a catalogue fan reaches it): the temperature is left, said by its field.
    Tippe(bedarf, "20");
    nBeeps = m_meldungen.m_beeps;
    enter(bedarf);
    ASSERT_TRUE(dlg && m_view->m_pDlgElement);
    EXPECT_EQ(nListen, 1) << "a single fault is said by its field";
    EXPECT_EQ(QApplication::focusWidget(), temperatur);
    EXPECT_NE(bedarf->palette().color(QPalette::Base), rot);
    EXPECT_EQ(dlg->m_pPrompt->Art(), CPromptMessage::ART_FEHLER);
    EXPECT_TRUE(prompt().contains("Abgastemperatur")) << prompt().toStdString();
    EXPECT_EQ(m_meldungen.m_beeps - nBeeps, 1);

    Tippe(temperatur, "150");
    enter(temperatur);
    schliesser.stop();
    EXPECT_EQ(nListen, 1);
    EXPECT_EQ(m_view->m_pDlgElement, nullptr) << "Enter did nothing after the values were mended";
    EXPECT_DOUBLE_EQ(m_doc->Sauger.cwdTemperatur.m_dW, 150.0);
    EXPECT_DOUBLE_EQ(m_doc->Sauger.cwdZugbedarf.m_dW, 20.0);
    for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "a message box besides: " << e.text;
}

// The temperature mended while no catalogue fan reaches the requirement, and Enter: the page, still
// refused for the requirement, says once that the chosen fan cannot be used, not at each check of
// the page and again when the field is left.
TEST_F(FehlerEinmal, TheFanPageSaysOnceThatTheFanCannotBeUsed)
{
    Oeffne(SaugerMitZweiFehlern());
    ASSERT_NE(m_doc, nullptr);
    Befehl(brn::ID_RAUCHSAUGER);
    Verarbeite();
    ASSERT_NE(m_view->m_pDlgElement, nullptr);
    QPointer<CDlgSauger> dlg = dynamic_cast<CDlgSauger*>(m_view->m_pDlgElement->Fenster());
    ASSERT_NE(dlg, nullptr);
    auto* temperatur = dynamic_cast<CParsedEdit*>(dlg->GetDlgItem(dlg->m_Sauger.cwdTemperatur.m_nID));
    auto* bedarf = dynamic_cast<CParsedEdit*>(dlg->GetDlgItem(dlg->m_Sauger.cwdZugbedarf.m_nID));
    ASSERT_NE(temperatur, nullptr);
    ASSERT_NE(bedarf, nullptr);
    Tippe(temperatur, "150");
    m_meldungen.m_entries.clear();
    brn::test::Taste(temperatur, Qt::Key_Return);
    Verarbeite();
    ASSERT_TRUE(dlg && m_view->m_pDlgElement);
    EXPECT_EQ(QApplication::focusWidget(), bedarf);
    EXPECT_DOUBLE_EQ(dlg->m_Sauger.cwdTemperatur.m_dW, 150.0);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries.front().text.find("kann nicht eingesetzt werden"), std::string::npos);
}
