// The exhaust-air pages: the valves chosen from the catalogue or typed in, and the opening's page
// with its shape logic, its volume-flow text and its faulty resistances.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgAbgasABL.h"
#include "dialogs/elements/CDlgAbluftventil.h"
#include "dialogs/elements/CDlgZeta.h"
#include "dialogs/elements/CSeitenFabrik.h"
#include "elements/fittings/CAbgasAbluft.h"
#include "elements/fittings/CAbluftVentil.h"
#include "elements/sections/CSchorn.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::test::Control;
using brn::test::Taste;

// The default catalogue's valves (data/SONST.csv): zeta minimum;maximum#nominal size.
constexpr const char* kVentil1 = "Abluftventil DN 100";  // 1.5;8.0#0.100 (diameter in m)
constexpr const char* kVentil2 = "Abluftventil DN 125";  // 1.2;6.0#0.125

class AbluftventilSeite : public ::testing::Test {
protected:
    void SetUp() override { brn::ProgramState().m_decimal = "."; }
    CDlgAbluftventil& Zeige()
    {
        m_seite = std::make_unique<CDlgAbluftventil>(m_ventile);
        m_seite->resize(520, 300);
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_seite.get()));
        return *m_seite;
    }
    brn::test::CBeispielUmgebung m_umgebung;
    CAbluftVentil m_ventile;
    std::unique_ptr<CDlgAbluftventil> m_seite;
};

// A name the catalogue does not know keeps no selection and the valve's limits; an empty name takes
// the first catalogue valve with its limits, proposal and nominal size.
TEST_F(AbluftventilSeite, UnbekannterNameUndLeererName)
{
    m_ventile.csTyp1.m_cs = "Eigenbau";
    m_ventile.cwdZeta1.m_dW = 50.0;
    CDlgAbluftventil& s = Zeige();
    EXPECT_EQ(s.Typ(0)->currentIndex(), -1);
    EXPECT_EQ(m_ventile.csTyp1.m_cs, "Eigenbau");
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dMin, 10.0);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dMax, 1200.0);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dW, 50.0);

    EXPECT_EQ(s.Typ(1)->currentIndex(), 0);
    EXPECT_EQ(m_ventile.csTyp2.m_cs, kVentil1);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta2.m_dMin, 1.5);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta2.m_dMax, 8.0);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta2.m_dW, 1.5);  // a proposal takes the minimum
    EXPECT_DOUBLE_EQ(m_ventile.dDurchm2, 0.100);
    // Without the check box the second valve cannot be edited.
    EXPECT_FALSE(Control<QWidget>(&s, CDlgAbluftventil::IDC_ZETA2)->isEnabled());
    Control<QCheckBox>(&s, CDlgAbluftventil::IDC_ZWEITES)->click();
    EXPECT_EQ(m_ventile.bZweitesVentil, 1);
    EXPECT_TRUE(Control<QWidget>(&s, CDlgAbluftventil::IDC_ZETA2)->isEnabled());
}

// A catalogue choice brings its limits; a zeta the user typed keeps its value.
TEST_F(AbluftventilSeite, AuswahlBringtGrenzen)
{
    m_ventile.csTyp1.m_cs = kVentil1;
    CDlgAbluftventil& s = Zeige();
    EXPECT_EQ(s.Typ(0)->currentIndex(), 0);
    m_ventile.cwdZeta1.m_dW = 5.0;
    m_ventile.cwdZeta1.m_nStatus = WS_EINGABE;
    s.Typ(0)->setCurrentIndex(1);
    emit s.Typ(0)->activated(1);
    EXPECT_EQ(m_ventile.csTyp1.m_cs, kVentil2);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dMin, 1.2);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dMax, 6.0);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dW, 5.0);
    EXPECT_DOUBLE_EQ(m_ventile.dDurchm1, 0.125);
}

// F6 switches valve 1 to free entry (limits 0.1 to 1000, the zeta the user's) and back to the list,
// which selects the first catalogue valve and applies its limits and proposal.
TEST_F(AbluftventilSeite, FreieEingabeUndZurueck)
{
    m_ventile.csTyp1.m_cs = kVentil2;
    CDlgAbluftventil& s = Zeige();
    CMyComboBox* typ = s.Typ(0);
    typ->setFocus();
    Taste(typ, Qt::Key_F6);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_ventile.nAuswahl1, 0);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dMin, 0.1);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dMax, 1000.0);
    EXPECT_EQ(m_ventile.cwdZeta1.m_nStatus, WS_EINGABE);
    EXPECT_TRUE(typ->isHidden());

    s.OnUmschalten(0);
    EXPECT_EQ(m_ventile.nAuswahl1, 1);
    EXPECT_FALSE(typ->isHidden());
    EXPECT_EQ(typ->currentIndex(), 0);
    EXPECT_EQ(m_ventile.csTyp1.m_cs, kVentil1);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dMin, 1.5);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dMax, 8.0);
    EXPECT_DOUBLE_EQ(m_ventile.cwdZeta1.m_dW, 1.5);
    EXPECT_EQ(m_ventile.cwdZeta1.m_nStatus, WS_VORSCHLAG);
}

// Apply is the commit: the result becomes the valve set's status.
TEST_F(AbluftventilSeite, ApplySetztDenStatus)
{
    CDlgAbluftventil& s = Zeige();
    s.Apply();
    EXPECT_EQ(m_ventile.m_nStatus, CISCBase::STATUS_GUELTIG);
    auto* vol = Control<CParsedEdit>(&s, CDlgAbluftventil::IDC_VOLUMEN);
    vol->setFocus();
    vol->selectAll();
    QTest::keyClicks(vol, "5000");  // above 1000 m³/h
    s.Apply();
    EXPECT_EQ(m_ventile.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
}

// ---- Exhaust-air opening ----

class AbgasABLSeite : public ::testing::Test {
protected:
    void SetUp() override { brn::ProgramState().m_decimal = "."; }
};

// Created by the factory before any calculation, the opening's page shows "*" for the volume flow.
TEST_F(AbgasABLSeite, OhneBerechnungStern)
{
    brn::test::CBeispielUmgebung umgebung;
    auto doc = umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    doc->ErgebnisGueltig = 0;
    QWidget flaeche;
    flaeche.resize(600, 400);
    std::vector<CBrnDialog*> seiten;
    CMaskenItem item;
    auto satz = brn::dlg::SeitenEintrag("AbgasAbluft").erstellen(doc->AbgasAbluft, *doc, item, &flaeche, seiten);
    ASSERT_EQ(seiten.size(), 2u);
    auto* seite = dynamic_cast<CDlgAbgasABL*>(seiten[0]);
    ASSERT_NE(seite, nullptr);
    flaeche.show();
    seite->show();
    EXPECT_EQ(Control<QLineEdit>(seite, CDlgAbgasABL::IDC_VOLUMENSTROM)->text(), QStringLiteral("*"));
    EXPECT_EQ(seiten[1]->m_strKopf, "Einzelwiderstände Abluftöffnung");
    // The opening's resistances are those of the air side: the supply-air grille among them.
    auto* zeta = dynamic_cast<CDlgZeta*>(seiten[1]);
    ASSERT_NE(zeta, nullptr);
    zeta->show();
    EXPECT_EQ(zeta->m_nMaske, 193);
    EXPECT_GE(Control<QComboBox>(zeta, 1145)->findText(QStringLiteral("Zuluftgitter"), Qt::MatchContains), 0);  // first row
    for (CBrnDialog* s : seiten) delete s;
}

// Round shows the diameter alone, rectangular both widths; no oval.
TEST_F(AbgasABLSeite, FormSteuertDieMasse)
{
    CAbgasAbluft abluft;
    CDlgAbgasABL seite(abluft);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&seite));
    auto* form = Control<QComboBox>(&seite, CDlgAbgasABL::IDC_FORM);
    EXPECT_EQ(form->count(), 3);
    EXPECT_EQ(form->currentIndex(), 2);
    EXPECT_TRUE(Control<QWidget>(&seite, CDlgAbgasABL::IDC_WEITE2)->isVisible());
    EXPECT_EQ(Control<QLabel>(&seite, CDlgAbgasABL::IDC_LBL_WEITE1)->text(), QStringLiteral("lichte Weite &1"));

    form->setCurrentIndex(0);
    emit form->activated(0);
    EXPECT_FALSE(Control<QWidget>(&seite, CDlgAbgasABL::IDC_WEITE2)->isVisible());
    EXPECT_EQ(Control<QLabel>(&seite, CDlgAbgasABL::IDC_LBL_WEITE1)->text(), QStringLiteral("&Durchmesser"));
    auto* d = Control<CParsedEdit>(&seite, CDlgAbgasABL::IDC_WEITE1);
    d->setFocus();
    d->selectAll();
    QTest::keyClicks(d, "0.2");
    Taste(d, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(abluft.cwdDurchmesser.m_dW, 0.2);
    EXPECT_DOUBLE_EQ(abluft.cwdWeite1.m_dW, 0.1);
    EXPECT_EQ(abluft.cwsForm.m_sW, 0);
}

// Faulty resistances at the start send the master on to the resistance page.
TEST_F(AbgasABLSeite, FehlerhafteWiderstaendeZeigenIhreSeite)
{
    brn::test::CAnsichtAttrappe master;
    CAbgasAbluft abluft;
    abluft.zetaListe.m_aZeta[0].cwsAnz.m_sW = 1;
    abluft.zetaListe.m_aZeta[0].cwdZeta.m_dW = 1.0e6;  // far above any limit
    ASSERT_NE(abluft.zetaListe.CheckWerte(nullptr, nullptr), 0);
    auto* seite = new CDlgAbgasABL(abluft, &master);
    master.resize(500, 300);
    master.show();
    seite->show();
    brn::test::CMasterLauf::Verarbeite();
    bool bWeiter = false;
    for (const auto& [n, w] : master.m_meldungen) bWeiter = bWeiter || n == brn::ui::WM_ZID_SEITEVOR;
    EXPECT_TRUE(bWeiter);
}

}  // namespace

namespace {

template <class T>
T* Seite(const CBrnMasterDLG& master)
{
    for (CBrnDialog* s : master.Seiten())
        if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
}

// In the guided input of a flue-gas/exhaust-air system the chimney section carries the valves page;
// a volume flow typed there reaches the section when it is left.
TEST(AbluftventilMaster, VolumenstromErreichtDenAbschnitt)
{
    brn::ProgramState().m_decimal = ".";
    brn::test::CMasterLauf lauf("Mehrfach-Abluft-Sauger.bn3");
    CBrantelDoc& doc = *lauf.m_doc;
    CSchorn* pSchorn = nullptr;
    for (auto& s : doc.SchornListe)
        if (!pSchorn && s->HatAbluftVentilSeite()) pSchorn = s.get();
    ASSERT_NE(pSchorn, nullptr) << "the sample has exhaust-air valves";
    brn::test::ZeigeAktiv(lauf.m_master.get());
    lauf.m_master->ShowElement(pSchorn);
    brn::test::CMasterLauf::Verarbeite();
    CDlgAbluftventil* seite = Seite<CDlgAbluftventil>(*lauf.m_master);
    ASSERT_NE(seite, nullptr);
    seite->show();
    brn::test::CMasterLauf::Verarbeite();
    auto* vol = Control<CParsedEdit>(seite, CDlgAbluftventil::IDC_VOLUMEN);
    vol->setFocus();
    vol->selectAll();
    QTest::keyClicks(vol, "55");
    Taste(vol, Qt::Key_Tab);
    lauf.m_master->ShowElement(&doc.Projekt);
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_DOUBLE_EQ(pSchorn->m_AbluftVentil.cwdVolumen.m_dW, 55.0);
    EXPECT_EQ(pSchorn->m_AbluftVentil.m_nStatus, CISCBase::STATUS_GUELTIG);
}

}  // namespace
