// The wood-stove sample through the document view and its guided input: the chimney's length changed
// on its geometry page and calculated, then set back and calculated again, keeps the wall's thermal
// resistance and gives the results stored beside the sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStatusBar>

#include "app/CBrantelView.h"
#include "app/CdlgSkizzeBar.h"
#include "calculation/BeispielAnlagen.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/SkizzenPixel.h"
#include "ui/CParsedEdit.h"
#include "ui/ZidUmgebung.h"

namespace {

namespace fs = std::filesystem;

class HolzofenWand : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_ergebnisGueltig = false;
        brn::ProgramState().m_decimal = ".";
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        brn::ui::ZidUmgebung().statusleiste = &m_status;
        CBrantelView::Fabriken() = {};
    }
    void TearDown() override
    {
        m_view.reset();
        m_doc.reset();
        CBrantelView::Fabriken() = {};
        brn::ui::ZidUmgebung() = {};
        brn::ProgramState().m_messages = &brn::HeadlessMessages();
        brn::ProgramState().m_ergebnisGueltig = false;
    }
    // The sample in a shown view, its sketch drawn.
    void OeffneInDerAnsicht()
    {
        m_doc = m_umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
        m_view = std::make_unique<CBrantelView>(*m_doc);
        CBrantelView& v = *m_view;
        v.SetSkizzeBar(&m_bar);
        v.resize(1000, 760);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.OnInitialUpdate();
        v.repaint();
    }
    static void Verarbeite()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // The client pixel at the middle of a node's rectangle (picture y up).
    static QPoint Mitte(const CBrantelView& v, const NavRect& r)
    {
        return brn::test::SkizzenMitte(*const_cast<CBrantelView&>(v).GetDocument().Navigator, v.size(), r);
    }
    static const CNavigate* Knoten(CBrantelDoc& doc, int nArt, int nNummer)
    {
        std::vector<const CNavigate*> alle;
        doc.Navigator->Sammle(alle);
        for (const CNavigate* k : alle)
            if (k->m_nArt == nArt && k->m_nNummer == nNummer && k->m_rect.right > k->m_rect.left) return k;
        return nullptr;
    }

    brn::test::CBeispielUmgebung m_umgebung;
    brn::CHeadlessMessages m_meldungen;
    QStatusBar m_status;
    CdlgSkizzeBar m_bar;
    std::unique_ptr<CBrantelDoc> m_doc;
    std::unique_ptr<CBrantelView> m_view;
};

std::vector<std::string> Woerter(const std::string& zeile)
{
    std::vector<std::string> w;
    std::istringstream s(zeile);
    for (std::string x; s >> x;) w.push_back(x);
    return w;
}

// The key results against the stored ones, each figure within what its unit allows (0.01 Pa and K,
// 0.001 m/s); counts and verdicts alike.
void VergleicheMitGespeicherten(const std::string& neu, const fs::path& datei)
{
    std::ifstream f(datei, std::ios::binary);
    std::stringstream gespeichert;
    gespeichert << f.rdbuf();
    std::istringstream a(gespeichert.str()), b(neu);
    std::string za, zb;
    while (std::getline(a, za)) {
        ASSERT_TRUE(static_cast<bool>(std::getline(b, zb))) << za;
        const auto wa = Woerter(za), wb = Woerter(zb);
        ASSERT_EQ(wa.size(), wb.size()) << za << " | " << zb;
        const std::string einheit = wa.empty() ? std::string() : wa.back();
        const double tol = einheit == "Pa" || einheit == "C" ? 0.01 : einheit == "m/s" ? 0.001 : 0.0;
        for (std::size_t i = 0; i < wa.size(); ++i) {
            const auto da = brn::ParseDouble(wa[i]), db = brn::ParseDouble(wb[i]);
            if (da && db && tol > 0.0)
                EXPECT_NEAR(*da, *db, tol) << za << " | " << zb;
            else
                EXPECT_EQ(wa[i], wb[i]) << za << " | " << zb;
        }
    }
    EXPECT_FALSE(static_cast<bool>(std::getline(b, zb))) << zb;
}

TEST_F(HolzofenWand, LaengeHinUndZurueckBehaeltDenWiderstandUndDieErgebnisse)
{
    ASSERT_NO_FATAL_FAILURE(OeffneInDerAnsicht());
    CBrantelView& v = *m_view;
    CBrantelDoc& d = *m_doc;
    CSchorn& schorn = *d.SchornListe.front();
    ASSERT_DOUBLE_EQ(schorn.m_cwdWdw.m_dW, 0.18);
    ASSERT_DOUBLE_EQ(schorn.m_cwdL.m_dW, 7.0);

    for (const double dLaenge : {9.0, 7.0}) {
        SCOPED_TRACE(dLaenge);
        // A click on the chimney opens its pages; "Weiter" leads from the wall to the geometry.
        v.repaint();
        const CNavigate* knoten = Knoten(d, NK_SCHORN, 1);
        ASSERT_NE(knoten, nullptr);
        QTest::mouseClick(&v, Qt::LeftButton, {}, Mitte(v, knoten->m_rect));
        Verarbeite();
        ASSERT_NE(v.m_pMaster, nullptr);
        ASSERT_TRUE(v.m_pMaster->isVisible());
        v.m_pMaster->accept();
        Verarbeite();
        CDlgGeomet_V* seite = nullptr;
        for (CBrnDialog* s : v.m_pMaster->Seiten())
            if (auto* g = dynamic_cast<CDlgGeomet_V*>(s)) seite = g;
        ASSERT_NE(seite, nullptr);
        ASSERT_TRUE(seite->isVisible());
        // The chimney stands straight: its length is its height.
        for (int nId : {CDlgGeomet::IDC_L, CDlgGeomet::IDC_H}) {
            auto* feld = dynamic_cast<CParsedEdit*>(seite->GetDlgItem(nId));
            ASSERT_NE(feld, nullptr);
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, QString::fromStdString(brn::Format("%.0f", dLaenge)));
            brn::test::Taste(feld, Qt::Key_Tab);
        }
        // Leaving the chimney for the project data takes its pages over.
        v.m_pMaster->ShowElement(&d.Projekt);
        Verarbeite();
        EXPECT_DOUBLE_EQ(schorn.m_cwdL.m_dW, dLaenge);
        EXPECT_DOUBLE_EQ(schorn.m_cwdH.m_dW, dLaenge);
        // E calculates what the pages left.
        v.setFocus();
        QTest::keyClick(&v, Qt::Key_E);
        Verarbeite();
        ASSERT_TRUE(d.ErgebnisGueltig);
        EXPECT_DOUBLE_EQ(schorn.m_cwdWdw.m_dW, 0.18);
    }
    VergleicheMitGespeicherten(beispiel::Kennwerte(d), fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.ergebnis.txt");
}

// The sample's flue runs wholly through its boiler room (the hand calculation takes the room's
// 15 °C along it), and the file holds the room zone as 0. The chimney's geometry page, opened
// first thing after the file, shows the zones the run takes: 0 % cold, open and warm, 100 % in the
// room; the project stays unchanged.
TEST_F(HolzofenWand, DieGeometrieSeiteZeigtDieZonenDerRechnungGleichNachDemOeffnen)
{
    ASSERT_NO_FATAL_FAILURE(OeffneInDerAnsicht());
    CBrantelView& v = *m_view;
    CBrantelDoc& d = *m_doc;
    const CNavigate* knoten = Knoten(d, NK_SCHORN, 1);
    ASSERT_NE(knoten, nullptr);
    QTest::mouseClick(&v, Qt::LeftButton, {}, Mitte(v, knoten->m_rect));
    Verarbeite();
    ASSERT_NE(v.m_pMaster, nullptr);
    v.m_pMaster->accept();
    Verarbeite();
    CDlgGeomet* seite = nullptr;
    for (CBrnDialog* s : v.m_pMaster->Seiten())
        if (auto* g = dynamic_cast<CDlgGeomet*>(s)) seite = g;
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(seite->isVisible());
    const struct {
        int nId;
        double dAnteil;  // %
    } zonen[] = {{CDlgGeomet::IDC_KALT, 0.0}, {CDlgGeomet::IDC_FREI, 0.0}, {CDlgGeomet::IDC_WARM, 0.0},
                 {CDlgGeomet::IDC_RAUM, 100.0}};
    for (const auto& z : zonen) {
        SCOPED_TRACE(z.nId);
        auto* feld = dynamic_cast<CParsedEdit*>(seite->GetDlgItem(z.nId));
        ASSERT_NE(feld, nullptr);
        ASSERT_TRUE(feld->isVisible());
        QString text = feld->text();
        text.remove(QChar('*'));
        const auto wert = brn::ParseDouble(text.trimmed().toStdString());
        ASSERT_TRUE(wert.has_value()) << feld->text().toStdString();
        EXPECT_DOUBLE_EQ(*wert, z.dAnteil);
    }
    v.m_pMaster->ShowElement(&d.Projekt);
    Verarbeite();
    EXPECT_FALSE(d.IsModified());
}

}  // namespace
