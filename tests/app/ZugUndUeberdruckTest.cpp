// Draught and overpressure are one pressure with two signs (P_W = −P_WU), and the heat-generator page
// shows one of them: through the program as main() wires it, the page shows the pressure the
// calculation uses after a project is opened, after a switch of the layout between negative and
// positive pressure, and whatever the order the values were typed in; a sample opened, calculated
// and saved holds the input it was opened with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTreeWidget>

#include "app/AppOrdner.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "dialogs/calculation/CZeigFehler.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;

namespace {

constexpr int kIdQn = 1035;   // "Nennwärmeleistung" of the heat-generator page
constexpr int kIdDruck = 113;  // its draught row, "Überdruck" for a positive-pressure appliance
constexpr int kIdTw = 112;    // its flue-gas temperature
constexpr int kIdDhw = 120;   // its spigot's diameter

std::string Lies(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Where two project files part, for the failure message.
std::string Unterschied(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i);
}

// The pair the calculation reads and the twin the page may show, at full load, part load and
// setting value.
void PruefePaare(const CWaerme& w)
{
    EXPECT_EQ(w.Pwu.m_dW, -w.Pw.m_dW);
    EXPECT_EQ(w.Pwu_TL.m_dW, -w.Pw_TL.m_dW);
    EXPECT_EQ(w.Pwu_EW.m_dW, -w.Pw_EW.m_dW);
}

class ZugUndUeberdruck : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override { brn::ProgramState().m_decimal = "."; }
    void TearDown() override
    {
        delete m_pFehlerliste;
        brn::test::ProgrammTest::TearDown();
    }
    // A page left with several faults lists them (the master's fault list, modal); the planner
    // closes the list and goes on. Any other window that waits for an answer fails the test.
    QTimer* m_pFehlerliste = [] {
        auto* t = new QTimer;
        QObject::connect(t, &QTimer::timeout, [] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            if (!qobject_cast<CZeigFehler*>(m)) ADD_FAILURE() << "unexpected window " << m->metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        });
        t->start(200);
        return t;
    }();

    CDokumentFenster* Fenster() { return Rahmen().AktivesFenster(); }
    CBrnMasterDLG& Master() { return *Fenster()->View()->m_pMaster; }
    CBrnDialog* Seite() { return Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())]; }
    CBrantelDoc& Doc() { return Fenster()->Dokument(); }

    CBrantelDoc* Oeffne(const fs::path& datei)
    {
        CBrantelDoc* doc = m_app->OpenDocumentFile(datei);
        Verarbeite();
        return doc;
    }
    // "Speichern" of the menu; the file is written afresh (it is removed first, so an old one
    // cannot pass for the new).
    std::string Speichere(const fs::path& datei)
    {
        fs::remove(datei);
        Befehl(brn::ID_FILE_SAVE);
        Verarbeite();
        EXPECT_TRUE(fs::exists(datei));
        return Lies(datei);
    }
    void Rechne()
    {
        m_meldungen.m_entries.clear();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "run: " << e.text;
        EXPECT_EQ(Doc().ErgebnisGueltig, 1);
    }

    // A click on the master tree's item of an element.
    void Klicke(const QString& element)
    {
        QTreeWidget* baum = Master().Baum();
        QTreeWidgetItem* ziel = nullptr;
        for (int i = 0; i < baum->topLevelItemCount() && !ziel; ++i)
            if (baum->topLevelItem(i)->text(0).startsWith(element)) ziel = baum->topLevelItem(i);
        ASSERT_NE(ziel, nullptr) << element.toStdString();
        baum->scrollToItem(ziel);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(ziel).center());
        Verarbeite();
    }
    // The heat-generator page of the master, opened from the menu when no master is shown.
    CDlgWaerme& WaermeSeite()
    {
        CBrantelView& v = *Fenster()->View();
        if (!v.m_pMaster || !v.m_pMaster->isVisible()) {
            Befehl(brn::ID_WAERMEERZEUGER);
            Verarbeite();
        } else {
            // The first click may only take the layout over, which builds the tree anew.
            for (int i = 0; i < 2 && !dynamic_cast<CDlgWaerme*>(Seite()); ++i) Klicke(QString::fromUtf8("Feuerstätte"));
        }
        auto* s = dynamic_cast<CDlgWaerme*>(Seite());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // The pressure the page shows in its draught row, as the planner reads it.
    double Angezeigt(CDlgWaerme& seite)
    {
        auto* f = brn::test::Control<CParsedEdit>(&seite, kIdDruck);
        EXPECT_TRUE(f && f->isVisible());
        if (!f) return -1e9;
        QString text = f->text();
        text.remove('*');  // the mark of a proposed value
        bool ok = false;
        const double d = text.trimmed().toDouble(&ok);
        EXPECT_TRUE(ok) << f->text().toStdString();
        return d;
    }
    // Types over the field's content and leaves it with Tab.
    static void Tippe(QWidget* seite, int nId, const QString& text) { brn::test::Tippe(seite, nId, text); }
    // "Unterdruck" or "Überdruck" on the layout page, taken over on the way to the heat generator.
    void Betriebsweise(const QString& text)
    {
        Klicke(QString::fromUtf8("Aufbau Feuerungsanlage"));
        auto* seite = dynamic_cast<CDlgAufbau*>(Seite());
        ASSERT_NE(seite, nullptr);
        brn::test::Waehle(seite, CDlgAufbau::IDC_BETRIEBSWEISE, text);
    }
    // What the page shows is the pressure the calculation uses: the draught P_W itself, or with
    // the overpressure shown P_WU = −P_W.
    void SeiteZeigtWasGerechnetWird(const char* wo)
    {
        SCOPED_TRACE(wo);
        // The page taken over by a click on another element, then shown again.
        if (Fenster()->View()->m_pMaster && Master().isVisible()) Klicke(QString::fromUtf8("Aufbau Feuerungsanlage"));
        CDlgWaerme& seite = WaermeSeite();
        const double dAngezeigt = Angezeigt(seite);
        Master().hide();
        Verarbeite();
        const CWaerme& w = *Doc().WaermeListe.front();
        // Positive pressure shows the overpressure; so does negative pressure for an appliance that
        // has one, which as a draught would be a negative number its field refuses.
        EXPECT_EQ(w.PwuFlag, Doc().Aufbau.Ueberdruck.m_sW != 0 || w.Pw.m_dW < 0.0 ? 1 : 0);
        EXPECT_DOUBLE_EQ(w.PwuFlag != 0 ? -dAngezeigt : dAngezeigt, w.Pw.m_dW);
        PruefePaare(w);
    }
};

}  // namespace

// The wood-stove sample (12 Pa draught) opened, calculated and saved is the file it was opened
// from, byte for byte: every input, the draught pair P_W 12 / P_WU −12 and the setting-value pair
// included (before, the first calculation turned the stored P_WU,EW 0 into −12).
TEST_F(ZugUndUeberdruck, TheWoodStoveSampleOpenedCalculatedAndSavedHoldsItsInput)
{
    const fs::path datei = brn::test::KopiereBeispiel(m_tmp.Path(), "Holzofen-Mauerwerk.bn1");
    const std::string original = Lies(datei);
    ASSERT_NE(Oeffne(datei), nullptr);
    const CWaerme& w = *Doc().WaermeListe.front();
    EXPECT_EQ(w.PwuFlag, 0);
    EXPECT_DOUBLE_EQ(w.Pw.m_dW, 12.0);
    EXPECT_DOUBLE_EQ(w.Pwu.m_dW, -12.0);
    EXPECT_DOUBLE_EQ(w.Pw_EW.m_dW, 12.0);
    EXPECT_DOUBLE_EQ(w.Pwu_EW.m_dW, -12.0);
    SeiteZeigtWasGerechnetWird("opened");

    Rechne();
    PruefePaare(w);
    const std::string gespeichert = Speichere(datei);
    // The sample was written before the file carried our own part at its end: the rest is the same.
    ASSERT_GE(gespeichert.size(), original.size() + 4);
    EXPECT_EQ(gespeichert.substr(original.size(), 4), "BRNZ");
    EXPECT_TRUE(gespeichert.compare(0, original.size(), original) == 0)
        << Unterschied(original, gespeichert.substr(0, original.size()));
}

// A file whose hidden twin parts from the pressure its page shows (written before the two were
// kept together): the page's pressure holds when it is opened, and a calculation and a save
// afterwards change nothing more. Draught shown: the wood stove with P_WU and P_WU,EW 0; overpressure
// shown: the condensing boiler (60 Pa) with P_W,EW 0.
TEST_F(ZugUndUeberdruck, AFileWithASplitPairKeepsThePressureItsPageShows)
{
    struct Fall {
        const char* beispiel;
        int nPwuFlag;
        double dAngezeigt;  // Pa, the row of the page
    };
    for (const Fall& f : {Fall{"Holzofen-Mauerwerk.bn1", 0, 12.0}, Fall{"Gas-Brennwert-Ueberdruck.bn1", 1, 60.0}}) {
        SCOPED_TRACE(f.beispiel);
        const fs::path datei = m_tmp.Path() / (std::string("geteilt-") + f.beispiel);
        {
            CBrantelDoc alt;
            ASSERT_TRUE(alt.OnOpenDocument(brn::test::KopiereBeispiel(m_tmp.Path(), f.beispiel)));
            CWaerme& w = *alt.WaermeListe.front();
            ASSERT_EQ(w.PwuFlag, f.nPwuFlag);
            if (f.nPwuFlag == 0) {
                w.Pwu.m_dW = 0.0;
                w.Pwu_EW.m_dW = 0.0;
            } else {
                w.Pw_EW.m_dW = 0.0;
            }
            ASSERT_TRUE(alt.OnSaveDocument(datei));
        }
        ASSERT_NE(Oeffne(datei), nullptr);
        CDlgWaerme& seite = WaermeSeite();
        EXPECT_DOUBLE_EQ(Angezeigt(seite), f.dAngezeigt);
        Master().hide();
        Verarbeite();
        const CWaerme& w = *Doc().WaermeListe.front();
        EXPECT_DOUBLE_EQ(w.Pw.m_dW, f.nPwuFlag != 0 ? -f.dAngezeigt : f.dAngezeigt);
        PruefePaare(w);
        // The stored result was calculated with that pressure: it stays valid.
        EXPECT_EQ(Doc().ErgebnisGueltig, 1);

        const std::string geoeffnet = Speichere(datei);
        Rechne();
        const std::string gerechnet = Speichere(datei);
        EXPECT_TRUE(gerechnet == geoeffnet) << Unterschied(geoeffnet, gerechnet);
        Befehl(brn::ID_FILE_CLOSE);
        Verarbeite();
    }
}

// A new project's heat generator typed in different orders, with switches of the layout between
// negative and positive pressure in between (the page takes the switch over when it is shown again):
// afterwards, and after a switch to the other pressure and back, the page shows the pressure the
// calculation uses, in positive pressure as the overpressure P_WU = −P_W (in negative pressure too
// when the appliance has an overpressure).
TEST_F(ZugUndUeberdruck, ALayoutSwitchAndTypingInAnyOrderShowThePressureTheCalculationUses)
{
    // A step: typed into a field of the heat-generator page, or the layout switched (nId 0, text
    // "Überdruck" or "Unterdruck").
    struct Schritt {
        int nId;
        const char* text;
    };
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
        double dPw;  // Pa, the draught P_W afterwards
    };
    const char* ueber = "Überdruck";
    const char* unter = "Unterdruck";
    // 15 log 8 = 13.55 Pa: the draught proposed for 8 kW once the output is known, unless one was
    // typed with it (a draught typed before the output is a proposal replaced by the output's).
    const Fall faelle[] = {
        {"output, then draught", {{kIdQn, "8"}, {kIdDruck, "20"}}, 20.0},
        {"draught, then output", {{kIdDruck, "20"}, {kIdQn, "8"}}, 13.55},
        {"draught, positive pressure, output", {{kIdDruck, "20"}, {0, ueber}, {kIdQn, "8"}}, 20.0},
        {"output, positive pressure, overpressure 0 Pa", {{kIdQn, "8"}, {0, ueber}, {kIdDruck, "0"}}, 0.0},
        {"positive pressure, overpressure, output", {{0, ueber}, {kIdDruck, "30"}, {kIdQn, "8"}}, -30.0},
        {"overpressure, negative pressure, output", {{0, ueber}, {kIdDruck, "30"}, {0, unter}, {kIdQn, "8"}}, -30.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Befehl(brn::ID_FILE_NEW);  // negative pressure, natural gas without fan, no output yet
        Verarbeite();
        ASSERT_NE(Fenster(), nullptr);
        ASSERT_EQ(Doc().Aufbau.Ueberdruck.m_sW, 0);
        {
            // What else the page needs, so that it is left without a list of faults.
            CDlgWaerme& seite = WaermeSeite();
            ASSERT_EQ(seite.m_Waerme.Qn.m_dW, 0.0);
            Tippe(&seite, kIdTw, "150");
            Tippe(&seite, kIdDhw, "0.13");
        }
        for (const Schritt& s : f.schritte) {
            if (s.nId == 0) {
                Betriebsweise(QString::fromUtf8(s.text));
                continue;
            }
            CDlgWaerme& seite = WaermeSeite();
            Tippe(&seite, s.nId, s.text);
        }
        SeiteZeigtWasGerechnetWird("typed");
        EXPECT_NEAR(Doc().WaermeListe.front()->Pw.m_dW, f.dPw, 0.005);

        const bool bUeber = Doc().Aufbau.Ueberdruck.m_sW != 0;
        for (const char* b : {bUeber ? unter : ueber, bUeber ? ueber : unter}) {
            WaermeSeite();
            Betriebsweise(QString::fromUtf8(b));
            SeiteZeigtWasGerechnetWird(b);
            EXPECT_NEAR(Doc().WaermeListe.front()->Pw.m_dW, f.dPw, 0.005);
        }
        for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "message: " << e.text;
        m_meldungen.m_entries.clear();

        Doc().SetModifiedFlag(false);
        Befehl(brn::ID_FILE_CLOSE);
        Verarbeite();
    }
}
