// The views and the small windows of the program as main() wires it, driven through its main
// window: the schematic's picture box and value pop-up, the dialogs of the menus and their parent,
// the commands' state, the result information after an undo, the heat-generator page's tips, the
// keys on the master's pages, the address book and the cross-section table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CdlgSkizzeBar.h"
#include "app/ProgrammTest.h"
#include "dialogs/calculation/CDlgQTab.h"
#include "dialogs/calculation/CLBQtabStd.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "database/CAdresseTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/InnenTab.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "support/SkizzenPixel.h"
#include "ui/Befehle.h"
#include "ui/CWndWerteInfo.h"

namespace {

class AnsichtenUndFenster : public brn::test::ProgrammTest {
protected:
    CBrantelDoc& Oeffne(const std::string& name)
    {
        CBrantelDoc* pDoc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), name));
        EXPECT_NE(pDoc, nullptr);
        Verarbeite();
        return *pDoc;
    }
    CBrantelView& View(CBrantelDoc& doc) { return *Rahmen().FensterVon(&doc)->View(); }
    // The page of that kind the view's master shows once the command has opened it.
    template <class Seite>
    Seite* OeffneSeite(CBrantelView& v, int nBefehl)
    {
        Befehl(nBefehl);
        Verarbeite();
        if (!v.m_pMaster) return nullptr;
        for (CBrnDialog* s : v.m_pMaster->Seiten())
            if (auto* p = dynamic_cast<Seite*>(s); p && p->isVisible()) return p;
        return nullptr;
    }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> m;
        for (const auto& e : m_meldungen.m_entries) m.push_back(e.text);
        return m;
    }
};

}  // namespace

// ---------------------------------------------------------------- dialogs of the menus

// "&Allgemeine Voreinstellungen..." and "F&ormular..." open as dialogs of the main window: they
// stay in front of it and centred on it, and go with it.
TEST_F(AnsichtenUndFenster, PresetsAndFormDialogsOpenOnTheMainWindow)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    for (int nBefehl : {brn::ID_VOREINSTELLUNGEN, brn::ID_FORMULAR}) {
        QPointer<QWidget> eltern;
        bool bDialog = false;
        auto erledigt = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
            bDialog = true;
            eltern = modal->parentWidget();
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        });
        Befehl(nBefehl);
        Verarbeite();
        EXPECT_TRUE(*erledigt) << nBefehl;
        EXPECT_TRUE(bDialog) << nBefehl;
        EXPECT_EQ(eltern.data(), static_cast<QWidget*>(&Rahmen())) << nBefehl;
    }
}

// The main window in its normal size and the print preview lie wholly on the screen they open on
// (the test's screen, smaller than either's default size), frame included: the status bar and the
// preview's lower part are not below its edge.
TEST_F(AnsichtenUndFenster, MainWindowAndPrintPreviewFitTheScreenTheyOpenOn)
{
    Rahmen().showNormal();
    Verarbeite();
    const QRect frei = Rahmen().screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(Rahmen().frameGeometry()))
        << Rahmen().frameGeometry().width() << " x " << Rahmen().frameGeometry().height() << " on " << frei.width()
        << " x " << frei.height();

    // The report form the installation puts beside the program.
    std::filesystem::copy_file(std::filesystem::path(BRN_DATA_BUILD).parent_path() / "brn1.LST",
                               brn::InstallFolder() / "brn1.LST", std::filesystem::copy_options::overwrite_existing);
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    QRect vorschau, vorschauFrei;
    QString klasse;
    auto erledigt = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        klasse = QString::fromLatin1(modal->metaObject()->className());
        vorschau = modal->frameGeometry();
        vorschauFrei = modal->screen()->availableGeometry();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->accept();
    });
    Befehl(brn::ID_SEITENANSICHT);
    Verarbeite();
    ASSERT_TRUE(*erledigt);
    EXPECT_EQ(klasse.toStdString(), "brn::reports::CLlVorschau");
    EXPECT_TRUE(vorschauFrei.contains(vorschau)) << vorschau.width() << " x " << vorschau.height() << " at "
                                                 << vorschau.y() << " on " << vorschauFrei.height();
}

// ---------------------------------------------------------------- keys

// Strg+W is "&Wärmeerzeuger...": from the schematic, and from the master while it shows another
// page (the project page, the base data), it brings the heat generator's page.
TEST_F(AnsichtenUndFenster, CtrlWOpensTheHeatGeneratorFromTheViewAndFromEveryPage)
{
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelView& v = View(doc);
    auto zeigtWaerme = [&] {
        if (!v.m_pMaster || !v.m_pMaster->isVisible()) return false;
        for (CBrnDialog* s : v.m_pMaster->Seiten())
            if (dynamic_cast<CDlgWaerme*>(s) && s->isVisible()) return true;
        return false;
    };
    // Press and release go to the focus widget of the moment: the page that has the key goes with it.
    auto strgW = [] {
        QPointer<QWidget> fokus = QApplication::focusWidget();
        ASSERT_FALSE(fokus.isNull());
        QTest::keyPress(fokus, Qt::Key_W, Qt::ControlModifier);
        if (!fokus) fokus = QApplication::focusWidget();
        if (fokus) QTest::keyRelease(fokus, Qt::Key_W, Qt::ControlModifier);
    };
    v.setFocus();
    Verarbeite();
    ASSERT_EQ(QApplication::focusWidget(), &v);
    strgW();
    Verarbeite();
    EXPECT_TRUE(zeigtWaerme()) << "from the schematic";
    for (int nBefehl : {brn::ID_PROJEKTDATEN, brn::ID_GRUNDDATEN}) {
        Befehl(nBefehl);
        Verarbeite();
        ASSERT_FALSE(zeigtWaerme()) << nBefehl;
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        ASSERT_TRUE(v.m_pMaster->isAncestorOf(fokus) || fokus == v.m_pMaster) << nBefehl;
        strgW();
        Verarbeite();
        EXPECT_TRUE(zeigtWaerme()) << "from the page of " << nBefehl;
    }
}

// ---------------------------------------------------------------- heat-generator page

class AnsichtenOhneTipps : public AnsichtenUndFenster {
protected:
    void VorDemStart() override { brn::AppIni().WriteInt("Global", "ToolTip", 0); }
};

// INI "Global"/"ToolTip" 0 switches the tips off on the heat-generator page too: its database
// buttons, its check boxes and the swap button of multiple occupancy show none.
TEST_F(AnsichtenOhneTipps, HeatGeneratorPageShowsNoTips)
{
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Mehrfach-2-Geschosse.bn3"}) {
        CBrantelDoc& doc = Oeffne(name);
        CDlgWaerme* seite = OeffneSeite<CDlgWaerme>(View(doc), brn::ID_WAERMEERZEUGER);
        ASSERT_NE(seite, nullptr) << name;
        int nGeprueft = 0;
        for (int nId : {1238, 1239, 1757, 1645, 128, 1324, 1240})
            if (QWidget* c = seite->GetDlgItem(nId)) {
                ++nGeprueft;
                EXPECT_TRUE(c->toolTip().isEmpty()) << name << " control " << nId << ": " << c->toolTip().toStdString();
            }
        EXPECT_GE(nGeprueft, 6) << name;
    }
}

// With the default the page has its tips.
TEST_F(AnsichtenUndFenster, HeatGeneratorPageHasItsTipsByDefault)
{
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    CDlgWaerme* seite = OeffneSeite<CDlgWaerme>(View(doc), brn::ID_WAERMEERZEUGER);
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(seite->GetDlgItem(1239), nullptr);
    EXPECT_EQ(seite->GetDlgItem(1239)->toolTip().toStdString(), "Feuerstätte suchen.");
    ASSERT_NE(seite->GetDlgItem(128), nullptr);
    EXPECT_EQ(seite->GetDlgItem(128)->toolTip().toStdString(), "Ausgewählt, Berechnung mit Teillast.");
}

// ---------------------------------------------------------------- undo and the result information

namespace {

// Types the text into the field of the page as the user does, leaving it with Tab.
void Tippe(QWidget* feld, const char* text)
{
    feld->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(feld)) e->selectAll();
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Tab);
}

constexpr int kIdAbgastemperatur = 112;  // flue-gas temperature at full load, heat-generator page
constexpr int kIdFoerderdruck = 113;     // draught at full load, heat-generator page
constexpr int kIdNennleistung = 1035;    // nominal output at full load, heat-generator page

}  // namespace

// With "I&nfo Automatik" on, an undo or redo that brings back a valid result shows that result's
// information, as a calculation does; switched off, the closed information stays closed.
TEST_F(AnsichtenUndFenster, UndoAndRedoOfAValidResultShowItsInformationWhileInfoAutomaticIsOn)
{
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelView& v = View(doc);
    ASSERT_EQ(v.m_bInfoAuto, 1);
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    // 60 °C instead of 300 °C: the chimney fails, and the information says why.
    CDlgWaerme* seite = OeffneSeite<CDlgWaerme>(v, brn::ID_WAERMEERZEUGER);
    ASSERT_NE(seite, nullptr);
    Tippe(seite->GetDlgItem(kIdAbgastemperatur), "60");
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_EQ(doc.WaermeListe.front()->Tw.m_dW, 60.0);
    ASSERT_NE(v.m_pDlgInfo, nullptr);
    const std::string info60 = doc.GetErgebnisInfo();
    ASSERT_FALSE(info60.empty());

    auto schliesse = [&] {
        ASSERT_NE(v.m_pDlgInfo, nullptr);
        QTest::mouseClick(brn::test::Control<QPushButton>(v.m_pDlgInfo->Fenster(), 1), Qt::LeftButton);
        Verarbeite();
        ASSERT_EQ(v.m_pDlgInfo, nullptr);
    };
    schliesse();
    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    ASSERT_EQ(doc.WaermeListe.front()->Tw.m_dW, 300.0);
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_EQ(v.m_pDlgInfo != nullptr, !doc.GetErgebnisInfo().empty()) << "the information of 300 °C, if it has one";
    if (v.m_pDlgInfo) schliesse();
    Befehl(brn::ID_WIEDERHERSTELLEN);
    Verarbeite();
    ASSERT_EQ(doc.WaermeListe.front()->Tw.m_dW, 60.0);
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_NE(v.m_pDlgInfo, nullptr) << "the redo brings back the failing result: its information opens";
    EXPECT_TRUE(v.m_pDlgInfo->Fenster()->isVisible());

    // Switched off: the user's closing stands.
    Befehl(brn::ID_INFO_AUTOMATIK);
    ASSERT_EQ(v.m_bInfoAuto, 0);
    schliesse();
    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    Befehl(brn::ID_WIEDERHERSTELLEN);
    Verarbeite();
    ASSERT_EQ(doc.WaermeListe.front()->Tw.m_dW, 60.0);
    EXPECT_EQ(v.m_pDlgInfo, nullptr);
}

// ---------------------------------------------------------------- address book

// "&Neu" in the address book of the project page appends a blank record, which has no match code
// and sorts before every address that has one. "&<" from it goes back to the address shown before
// "&Neu" instead of saying "Erster Datensatz gelesen." over an empty form.
TEST_F(AnsichtenUndFenster, BackFromANewBlankAddressShowsTheAddressBefore)
{
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    auto* seite = OeffneSeite<CDlgProjektV2>(View(doc), brn::ID_PROJEKTDATEN);
    ASSERT_NE(seite, nullptr);
    // The address book was made by this first start and stays in record order until the next;
    // every later start browses it by match code, as here.
    ASSERT_TRUE(Datenbank().m_pADRESSE && Datenbank().m_pADRESSE->GetData());
    Datenbank().m_pADRESSE->GetData()->SelectTag("PRIMARY");
    QString nachNeu, nachZurueck;
    auto erledigt = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto klick = [&](int nId) {
            auto* b = brn::test::Control<QPushButton>(modal, nId);
            ASSERT_NE(b, nullptr) << nId;
            QTest::mouseClick(b, Qt::LeftButton);
        };
        auto feld = [&](int nId) { return brn::test::Control<QLineEdit>(modal, nId); };
        ASSERT_NE(feld(1042), nullptr);
        for (const auto& [match, name] : {std::pair{"baum", "Baumann Heizung"}, std::pair{"kunz", "Kunz Bau"}}) {
            klick(1052);  // "&Neu"
            Tippe(feld(1061), match);
            Tippe(feld(1042), name);
            klick(1057);  // "S&peichern"
        }
        klick(1052);
        nachNeu = feld(1042)->text();
        klick(1054);  // "&<"
        nachZurueck = feld(1042)->text();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
    QTest::mouseClick(brn::test::Control<QPushButton>(seite, CDlgProjektV2::IDC_DATENBANK), Qt::LeftButton);
    Verarbeite();
    ASSERT_TRUE(*erledigt);
    EXPECT_EQ(nachNeu.toStdString(), "");
    EXPECT_EQ(nachZurueck.toStdString(), "Kunz Bau");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
}

// ---------------------------------------------------------------- cross-section table

namespace {

class AnsichtenMitInnenTab : public AnsichtenUndFenster {
protected:
    // Installed as the build leaves it: the table of inner dimensions beside the program.
    void VorDemStart() override
    {
        const std::filesystem::path tab = std::filesystem::path(BRN_DATA_BUILD).parent_path() / "INNENTAB.INI";
        ASSERT_TRUE(std::filesystem::exists(tab));
        std::filesystem::copy_file(tab, brn::ProgramState().m_installFolder / "INNENTAB.INI");
        InnenTab().Leeren();
    }
    void TearDown() override
    {
        AnsichtenUndFenster::TearDown();
        InnenTab().Leeren();
    }
};

}  // namespace

// "&Querschnitt optimieren" shows the view's cross-section table: it names the cross-section the
// optimisation started from, a click on a row and the arrow keys show that candidate in the
// system, and "Schließen" keeps the chosen one and calculates it.
TEST_F(AnsichtenMitInnenTab, CrossSectionTableShowsTheRowChosenByMouseAndKeys)
{
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelView& v = View(doc);
    const double dVorher = doc.SchornListe.front()->m_cwdDh.m_dW;
    Befehl(brn::ID_QUERSCHNITT_OPTIMIEREN);
    Verarbeite();
    ASSERT_NE(v.m_pDlgQTab, nullptr);
    auto* tab = dynamic_cast<CDlgQTab*>(v.m_pDlgQTab->Fenster());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    auto* alt = brn::test::Control<QLabel>(tab, CDlgQTab::IDC_ALTER_QUERSCHNITT);
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->text().toStdString(), brn::Format("Alter Querschnitt : rund %.3f m", dVorher));
    CLBQtabStd* liste = tab->Liste();
    ASSERT_EQ(liste->count(), static_cast<int>(doc.ErgebnisListe.size()));
    ASSERT_GE(liste->count(), 3);
    auto kandidat = [&](int i) { return doc.ErgebnisListe[static_cast<std::size_t>(i)].front()->Kandidat.Durchmesser; };

    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
    Verarbeite();
    EXPECT_EQ(liste->currentRow(), 1);
    EXPECT_DOUBLE_EQ(doc.SchornListe.front()->m_cwdDh.m_dW, kandidat(1));
    liste->setFocus();
    brn::test::Taste(liste, Qt::Key_Down);
    Verarbeite();
    EXPECT_EQ(liste->currentRow(), 2);
    EXPECT_DOUBLE_EQ(doc.SchornListe.front()->m_cwdDh.m_dW, kandidat(2));

    const double dGewaehlt = kandidat(2);
    QTest::mouseClick(brn::test::Control<QPushButton>(tab, 1), Qt::LeftButton);  // "Schließen"
    Verarbeite();
    EXPECT_EQ(v.m_pDlgQTab, nullptr);
    EXPECT_DOUBLE_EQ(doc.SchornListe.front()->m_cwdDh.m_dW, dGewaehlt);
    EXPECT_EQ(doc.AutoOptimierung, 0);
    EXPECT_EQ(doc.ErgebnisGueltig, 1) << "the chosen cross-section is calculated";
    EXPECT_TRUE(doc.IsModified());
}

// ---------------------------------------------------------------- value pop-up

// The pop-up is a child of the view and would be cut at its edge: over a node near the view's
// right (or left) edge it moves into the view, its pointer still on the node. Every node and
// marker of the calculated samples is hovered; among them are pieces whose centred bubble would
// stick out of the view.
TEST_F(AnsichtenUndFenster, ValuePopupOverANodeAtTheEdgeStaysInsideTheView)
{
    int nAmRand = 0;
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Mehrfach-5-Geschosse.bn3", "Mehrfach-12-Geschosse.bn3"}) {
        CBrantelDoc& doc = Oeffne(name);
        CBrantelView& v = View(doc);
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        // The planner widens the result pane: the schematic keeps 330 pixels.
        QSplitter* teiler = Rahmen().FensterVon(&doc)->Splitter();
        teiler->setSizes({teiler->width() - 330, 330});
        Verarbeite();
        ASSERT_LE(v.width(), 340);
        v.repaint();  // the drawing sets the hit rectangles
        // The window points of the middles of every node, or every marker of multiple occupancy.
        std::vector<std::pair<QPoint, CISCBase*>> punkte;
        if (doc.Mehrfachbelegung) {
            const int nGroesse = CNavigate::BildGroesseMF(static_cast<int>(doc.Aufbau.AnzFst.size()));
            const int nVerschiebung = doc.Navigator->m_bBreit ? 0 : 200;
            for (const CNavPosM& m : doc.Navigator->m_aMarken) {
                const double x = (m.m_rect.left + m.m_rect.right) / 2.0 + nVerschiebung;
                const double y = (m.m_rect.top + m.m_rect.bottom) / 2.0;
                punkte.emplace_back(QPoint(static_cast<int>(x * v.width() / nGroesse), static_cast<int>(y * v.height() / nGroesse)),
                                    doc.FindElement(m.m_nArt, m.m_nBelegung, m.m_nPosition));
            }
        } else {
            std::vector<const CNavigate*> knoten;
            doc.Navigator->Sammle(knoten);
            for (const CNavigate* k : knoten)
                if (k->m_rect.right > k->m_rect.left)
                    punkte.emplace_back(brn::test::SkizzenMitte(*doc.Navigator, v.size(), k->m_rect), k->m_pElement);
        }
        for (const auto& [p, pElement] : punkte) {
            if (!pElement || !v.rect().contains(p)) continue;
            v.OnMouseMove(QPoint(-1, -1));
            v.OnMouseMove(p);
            CWndWerteInfo* info = v.m_werteInfo.pInfo;
            if (!info || info->m_pWerte != pElement || info->m_nSeite != 0) continue;
            const QRect g = info->geometry();
            // A bubble centred over the node would stick out here.
            if (p.x() - g.width() / 2 < 0 || p.x() + g.width() / 2 > v.width()) ++nAmRand;
            EXPECT_GE(g.left(), 0) << name << " at " << p.x() << "," << p.y();
            EXPECT_LE(g.right(), v.width() - 1) << name << " at " << p.x() << "," << p.y();
            // The pointer's tip, painted in the bubble's last rows, stands over the node's middle
            // as far as the body's rounded corners let it.
            const QImage bild = info->grab().toImage();
            int nSumme = 0, nAnzahl = 0;
            for (int x = 0; x < bild.width(); ++x)
                if (qAlpha(bild.pixel(x, bild.height() - 3)) > 0) {
                    nSumme += x;
                    ++nAnzahl;
                }
            ASSERT_GT(nAnzahl, 0) << name;
            EXPECT_NEAR(g.left() + nSumme / nAnzahl, std::clamp(p.x(), g.left() + 25, g.right() - 25), 3)
                << name << " at " << p.x();
        }
    }
    EXPECT_GT(nAmRand, 0) << "no piece near an edge was hovered";
}

// ---------------------------------------------------------------- multiple occupancy

// The picture box of the sketch bar lists the pictures of a multiple-occupancy system: the
// operating state with every heat generator at full load, and at part load where that was
// calculated. The head keeps no load-case records there, so the box stayed empty. Choosing a
// picture makes the value pop-up list that state's run.
TEST_F(AnsichtenUndFenster, MultipleOccupancyPictureBoxListsItsPictures)
{
    for (const char* name : {"Mehrfach-5-Geschosse.bn3", "Mehrfach-2-Geschosse.bn3"}) {
        CBrantelDoc& doc = Oeffne(name);
        CBrantelView& v = View(doc);
        QComboBox* box = Rahmen().SkizzeBar()->Liste();
        for (bool bGerechnet : {false, true}) {
            if (bGerechnet) {
                Befehl(brn::ID_BERECHNUNG);
                Verarbeite();
            }
            ASSERT_EQ(doc.ErgebnisGueltig, 1) << name;
            std::vector<std::string> erwartet;
            if (doc.SKopf.nSpalte[CSKopf::SP_ALLE_VOLLLAST] >= 0) erwartet.push_back(brn::LoadString(239));
            if (doc.SKopf.nSpalte[CSKopf::SP_ALLE_TEILLAST] >= 0) erwartet.push_back(brn::LoadString(240));
            ASSERT_FALSE(erwartet.empty()) << name;
            std::vector<std::string> liste;
            for (int i = 0; i < box->count(); ++i) liste.push_back(box->itemText(i).toStdString());
            EXPECT_EQ(liste, erwartet) << name << (bGerechnet ? " calculated" : " opened");
            EXPECT_TRUE(box->isEnabled()) << name;
            EXPECT_EQ(box->currentIndex(), 0) << name;
        }
        // The pop-up of a heat generator lists the run of the picture shown.
        const CNavPosM* marke = nullptr;
        for (const CNavPosM& m : doc.Navigator->m_aMarken)
            if (m.m_nArt == NK_WRZ) marke = &m;
        ASSERT_NE(marke, nullptr);
        const int nGroesse = CNavigate::BildGroesseMF(static_cast<int>(doc.Aufbau.AnzFst.size()));
        const int nVerschiebung = doc.Navigator->m_bBreit ? 0 : 200;
        const QPoint p(static_cast<int>(((marke->m_rect.left + marke->m_rect.right) / 2.0 + nVerschiebung) * v.width() / nGroesse),
                       static_cast<int>((marke->m_rect.top + marke->m_rect.bottom) / 2.0 * v.height() / nGroesse));
        v.OnMouseMove(QPoint(-1, -1));
        v.OnMouseMove(p);
        ASSERT_NE(v.m_werteInfo.pInfo, nullptr);
        EXPECT_EQ(v.m_werteInfo.pInfo->m_nListSel, doc.SKopf.nSpalte[CSKopf::SP_ALLE_VOLLLAST]) << name;
    }
}

// ---------------------------------------------------------------- the schematic's labels

// The schematic labels a heat generator with the draught the calculation takes: the same text
// before a calculation and after it, for the same input.
TEST_F(AnsichtenUndFenster, SchematicDraughtReadsTheSameBeforeAndAfterACalculation)
{
    CBrantelDoc& doc = Oeffne("Mehrfach-2-Geschosse.bn3");
    CBrantelView& v = View(doc);
    CDlgWaerme* seite = OeffneSeite<CDlgWaerme>(v, brn::ID_WAERMEERZEUGER);
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(seite->GetDlgItem(kIdFoerderdruck), nullptr);
    // A larger boiler: 30 kW instead of 20 kW, and 12 Pa of draught.
    ASSERT_NE(seite->GetDlgItem(kIdNennleistung), nullptr);
    Tippe(seite->GetDlgItem(kIdNennleistung), "30");
    Tippe(seite->GetDlgItem(kIdFoerderdruck), "12");
    Befehl(brn::ID_GRUNDDATEN);  // leaving the page takes its values over
    Verarbeite();
    const CWaerme& w = *doc.WaermeListe[static_cast<std::size_t>(doc.AktWaerme)];
    ASSERT_DOUBLE_EQ(w.Pw.m_dW, 12.0);
    auto text = [&] { return doc.GetWert(DwTextPw, w.m_nBelegung, w.m_nPosition).Text(); };
    const std::string vorher = text();
    // Not the setting-value figure the edit interpolated with the 20 kW of the last calculation,
    // 20 / 30 · 12 = 8 Pa, which the next calculation replaces by 12 Pa.
    EXPECT_EQ(vorher, "Pw=12.0 Pa");
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    EXPECT_EQ(text(), vorher);
}

// ---------------------------------------------------------------- the commands' state

// Each document window's commands follow its own document: with a calculated project and one
// without a valid result open, the letter keys of each view offer printing by their own result,
// whichever window is in front.
TEST_F(AnsichtenUndFenster, EachWindowsCommandsFollowItsOwnDocument)
{
    CBrantelDoc& a = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& b = Oeffne("Gas-Nebenluft.bn1");
    b.SetModifiedFlag(true);  // B's result no longer stands
    Verarbeite();
    ASSERT_EQ(a.ErgebnisGueltig, 1);
    ASSERT_EQ(b.ErgebnisGueltig, 0);
    ASSERT_EQ(&Rahmen().AktivesFenster()->Dokument(), &b);
    EXPECT_TRUE(View(a).BefehlAngeboten(brn::ID_DRUCKEN_EXPORT)) << "A has its valid result";
    EXPECT_FALSE(View(b).BefehlAngeboten(brn::ID_DRUCKEN_EXPORT));
    QAction probe;
    ASSERT_TRUE(Rahmen().FensterVon(&a)->OnUpdateCommand(brn::ID_SEITENANSICHT, &probe));
    EXPECT_TRUE(probe.isEnabled());
    ASSERT_TRUE(Rahmen().FensterVon(&b)->OnUpdateCommand(brn::ID_SEITENANSICHT, &probe));
    EXPECT_FALSE(probe.isEnabled());

    // With A in front, the other way round.
    Rahmen().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Rahmen().FensterVon(&a)->parentWidget()));
    Verarbeite();
    ASSERT_EQ(&Rahmen().AktivesFenster()->Dokument(), &a);
    EXPECT_TRUE(View(a).BefehlAngeboten(brn::ID_DRUCKEN_EXPORT));
    EXPECT_FALSE(View(b).BefehlAngeboten(brn::ID_DRUCKEN_EXPORT)) << "B has no valid result";
    Rahmen().UpdateCommand(brn::ID_DRUCKEN_EXPORT, &probe);
    EXPECT_TRUE(probe.isEnabled());
}
