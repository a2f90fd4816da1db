// The single-resistance page, the combustion-air line page and the air-transfer opening page on
// their own lists, with the default catalogue.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgUeberStroem.h"
#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/elements/CDlgZeta.h"
#include "dialogs/elements/SeitenWiderstaende.h"
#include "elements/fittings/CUeberStroem.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/sections/CVerb.h"
#include "kernel/CZeta.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "ui/CCustComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CUpDown.h"

namespace {

using brn::test::Pfeil;
using brn::test::Taste;
using brn::test::ZeigeAktiv;

class ZetaSeite : public ::testing::Test, public brn::test::CSenken {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ",";
        m_zeta = std::make_unique<CZeta>();
    }
    void TearDown() override { m_seite.reset(); }

    CDlgZeta& Oeffne(int nVorlage = CDlgZeta::IDD, int nMaske = 9, int bSchorn = 0, int bKlappe = 0)
    {
        m_seite = std::make_unique<CDlgZeta>(nVorlage, m_zeta.get(), *m_zeta);
        m_seite->m_nMaske = nMaske;
        m_seite->m_nVariante = 180;
        m_seite->m_bSchorn = bSchorn;
        m_seite->m_bKlappe = bKlappe;
        m_seite->resize(700, 560);
        EXPECT_TRUE(ZeigeAktiv(m_seite.get()));
        return *m_seite;
    }
    // The entry of the ordinary rows' list whose designation is the text.
    int Eintrag(const std::string& bez) const
    {
        for (std::size_t i = 0; i < m_seite->m_aStrZeta.size(); ++i)
            if (m_seite->m_aStrZeta[i].rfind(bez + ";", 0) == 0) return static_cast<int>(i);
        ADD_FAILURE() << "no entry " << bez;
        return -1;
    }
    void Waehle(int nZeile, int nEintrag)
    {
        auto* c = dynamic_cast<QComboBox*>(m_seite->GetDlgItem(1145 + nZeile));
        c->setCurrentIndex(nEintrag);
        emit c->activated(nEintrag);
        QCoreApplication::processEvents();
    }
    QWidget* Feld(int nId) const { return m_seite->GetDlgItem(nId); }

    brn::test::CBeispielUmgebung m_umgebung;
    std::unique_ptr<CZeta> m_zeta;
    std::unique_ptr<CDlgZeta> m_seite;
};

// A count of 0 locks designation, angle and zeta of the row and the focus moves past them; 1 opens them.
TEST_F(ZetaSeite, AnzahlNullSperrtDieZeileUndEinsOeffnetSie)
{
    ZetaEintrag& z = m_zeta->m_aZeta[0];
    z.cwsAnz.m_sW = 1;
    Oeffne();
    Waehle(0, Eintrag("Reinigungsöffnung"));
    ASSERT_EQ(z.csBez.m_cs, "Reinigungsöffnung");
    EXPECT_TRUE(Feld(1145)->isEnabled());

    auto* anz = dynamic_cast<CParsedEdit*>(Feld(1141));
    anz->setFocus();
    anz->selectAll();
    QTest::keyClicks(anz, "0");
    Taste(anz, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(z.cwsAnz.m_sW, 0);
    for (int id : {1145, 1149, 1153}) EXPECT_FALSE(Feld(id)->isEnabled()) << id;
    QWidget* fokus = QApplication::focusWidget();
    for (int id : {1141, 1145, 1149, 1153}) EXPECT_NE(fokus, Feld(id)) << id;

    anz->setFocus();
    anz->selectAll();
    QTest::keyClicks(anz, "1");
    EXPECT_EQ(z.cwsAnz.m_sW, 1);
    EXPECT_TRUE(Feld(1145)->isEnabled());
    EXPECT_TRUE(Feld(1153)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), anz);
}

// Each row's count has its up-down control (1171 + row): a click on the up arrow and the Down key
// in the field step the count by one, a count stepped to 0 locks the row as a typed 0 does, and a
// step below 0 only beeps. A row whose count is locked locks its up-down too.
TEST_F(ZetaSeite, DieZaehlerStufenMitIhrenPfeilen)
{
    ZetaEintrag& z = m_zeta->m_aZeta[0];
    z.cwsAnz.m_sW = 1;
    Oeffne();
    Waehle(0, Eintrag("Reinigungsöffnung"));
    auto* anz = dynamic_cast<CParsedEdit*>(Feld(1141));
    auto* knopf = dynamic_cast<CUpDown*>(Feld(1171));
    ASSERT_NE(anz, nullptr);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->Buddy(), anz);
    EXPECT_TRUE(knopf->isVisible());

    QTest::mouseClick(knopf, Qt::LeftButton, {}, Pfeil(knopf, true));
    EXPECT_EQ(anz->text(), "2");
    EXPECT_EQ(z.cwsAnz.m_sW, 2);
    EXPECT_EQ(QApplication::focusWidget(), anz);
    Taste(anz, Qt::Key_Down);
    Taste(anz, Qt::Key_Down);
    EXPECT_EQ(anz->text(), "0");
    EXPECT_EQ(z.cwsAnz.m_sW, 0);
    for (int id : {1145, 1149, 1153}) EXPECT_FALSE(Feld(id)->isEnabled()) << id;
    m_meldungen.m_beeps = 0;
    QTest::mouseClick(knopf, Qt::LeftButton, {}, Pfeil(knopf, false));
    EXPECT_EQ(anz->text(), "0");
    EXPECT_EQ(m_meldungen.m_beeps, 1);

    // Every row has one; a locked count locks it.
    for (int i = 1; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        auto* k = dynamic_cast<CUpDown*>(Feld(1171 + i));
        ASSERT_NE(k, nullptr) << i;
        EXPECT_EQ(k->Buddy(), Feld(1141 + i));
    }
    anz->setEnabled(false);
    EXPECT_FALSE(knopf->isEnabled());
}

// Choosing a designation drops angle and zeta first; the list then sets what the entry gives.
TEST_F(ZetaSeite, BezeichnungSetztWinkelUndZetaZurueckVorDerNeuberechnung)
{
    ZetaEintrag& z = m_zeta->m_aZeta[1];
    z.cwsAnz.m_sW = 2;
    z.cwdWkl.m_dW = 45.0;
    z.cwdZeta.m_dW = 3.0;
    z.cwdZeta.m_nStatus = WS_EINGABE;
    Oeffne();
    Waehle(1, Eintrag("Reinigungsöffnung"));  // 0.1 per piece
    EXPECT_DOUBLE_EQ(z.cwdWkl.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(z.cwdZeta.m_dW, 0.2);  // 2 × 0.1, not the typed 3.0
    EXPECT_EQ(z.cwdZeta.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(z.nTyp, 20);

    z.cwdWkl.m_dW = 45.0;
    Waehle(1, Eintrag("Umlenkung (Winkel)"));  // by angle: the angle within 10 to 90 stays
    EXPECT_EQ(z.nTyp, 1);
    EXPECT_DOUBLE_EQ(z.cwdWkl.m_dW, 45.0);
    EXPECT_DOUBLE_EQ(z.cwdZeta.m_dW, 0.6);  // 2 × 0.3 at 45 degrees
    EXPECT_TRUE(Feld(1150)->isVisible());
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(Feld(1154))->text().toStdString(), z.cwdZeta.GetText());
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(Feld(1150))->text().toStdString(), z.cwdWkl.GetText());

    // From a kind without an angle to one from 60 to 90 degrees: the steepest, and the page takes it.
    Waehle(1, Eintrag("Reinigungsöffnung"));
    Waehle(1, Eintrag("Bogen r/d = 0.5"));
    EXPECT_DOUBLE_EQ(z.cwdWkl.m_dW, 90.0);
    EXPECT_DOUBLE_EQ(z.cwdZeta.m_dW, 2.0);  // 2 × 1.0 at 90 degrees
    m_seite->Apply();
    EXPECT_EQ(m_zeta->m_nStatus, CISCBase::STATUS_GUELTIG);
}

// "Übergang konisch" offers an angle its check takes (30 to 90 degrees), and keeps one typed before.
TEST_F(ZetaSeite, KonischerUebergangBringtEinenGueltigenWinkel)
{
    Oeffne();
    auto* ue = dynamic_cast<QComboBox*>(Feld(1157));
    ASSERT_NE(ue, nullptr);
    ue->setCurrentIndex(CZeta::UA_KONISCH);
    emit ue->activated(CZeta::UA_KONISCH);
    EXPECT_TRUE(Feld(1104)->isVisible());
    EXPECT_DOUBLE_EQ(m_zeta->m_cwdEintrittWkl.m_dW, 90.0);
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(Feld(1104))->text().toStdString(), m_zeta->m_cwdEintrittWkl.GetText());
    m_seite->Apply();
    EXPECT_EQ(m_zeta->m_nStatus, CISCBase::STATUS_GUELTIG);

    brn::test::Tippe(m_seite.get(), 1104, "45");
    EXPECT_DOUBLE_EQ(m_zeta->m_cwdEintrittWkl.m_dW, 45.0);
    ue->setCurrentIndex(CZeta::UA_SCHARF);
    emit ue->activated(CZeta::UA_SCHARF);
    ue->setCurrentIndex(CZeta::UA_KONISCH);
    emit ue->activated(CZeta::UA_KONISCH);
    EXPECT_DOUBLE_EQ(m_zeta->m_cwdEintrittWkl.m_dW, 45.0);
}

// F6 on the silencer's pressure loss shows its zeta instead, without "Pa"; F6 there goes back.
TEST_F(ZetaSeite, F6AufDemSchalldaempferWechseltDruckUndZeta)
{
    m_zeta->m_cwdSchallDruck.m_dW = 12.0;
    m_zeta->m_cwdSchallZeta.m_dW = 0.8;
    Oeffne();
    EXPECT_TRUE(Feld(1108)->isVisible());
    EXPECT_TRUE(Feld(1140)->isVisible());
    EXPECT_FALSE(Feld(1109)->isVisible());
    Feld(1108)->setFocus();
    Taste(Feld(1108), Qt::Key_F6);
    EXPECT_EQ(m_zeta->m_bSchallDruck, 0);
    EXPECT_FALSE(Feld(1108)->isVisible());
    EXPECT_FALSE(Feld(1140)->isVisible());
    EXPECT_TRUE(Feld(1109)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Feld(1109));
    Taste(Feld(1109), Qt::Key_F6);
    EXPECT_EQ(m_zeta->m_bSchallDruck, 1);
    EXPECT_TRUE(Feld(1108)->isVisible());
    EXPECT_TRUE(Feld(1140)->isVisible());
    EXPECT_FALSE(Feld(1109)->isVisible());
    // Both values are kept.
    EXPECT_DOUBLE_EQ(m_zeta->m_cwdSchallDruck.m_dW, 12.0);
    EXPECT_DOUBLE_EQ(m_zeta->m_cwdSchallZeta.m_dW, 0.8);
}

TEST_F(ZetaSeite, RueckstroemsicherungSchlaegtAufUndZuVor)
{
    Oeffne(CDlgZeta::IDD, 9, 0, 1);
    auto* kl = dynamic_cast<QComboBox*>(Feld(1216));
    ASSERT_GE(kl->count(), 5);
    EXPECT_EQ(kl->itemText(4), QString::fromUtf8("Rückströmsicherung"));
    kl->setCurrentIndex(4);
    emit kl->activated(4);
    EXPECT_DOUBLE_EQ(m_zeta->m_cwdKlappeAuf.m_dW, 1.2);
    EXPECT_DOUBLE_EQ(m_zeta->m_cwdKlappeZu.m_dW, 1000.0);
    EXPECT_EQ(m_zeta->m_cwdKlappeAuf.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(m_zeta->m_cwdKlappeZu.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(m_zeta->m_cwsKlappe.m_sW, 4);
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(Feld(1220))->text().toStdString(), m_zeta->m_cwdKlappeZu.GetText());

    // No damper: the fields go.
    kl->setCurrentIndex(0);
    emit kl->activated(0);
    EXPECT_FALSE(Feld(1218)->isVisible());
    EXPECT_FALSE(Feld(1220)->isVisible());
}

TEST_F(ZetaSeite, EintrittszeileEinesVerbindungsstuecksHeisstZusammenfuehrung)
{
    Oeffne(CDlgZeta::IDD_EINTRITT, 9, 0);
    auto* g = dynamic_cast<QGroupBox*>(Feld(CDlgZeta::IDC_GRUPPE_EINTRITT));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->title(), QString::fromUtf8("Zusammenführung"));
    // The inlet row offers the junction only; the damper is not offered with an inlet row.
    auto* ein = dynamic_cast<QComboBox*>(Feld(1145));
    ASSERT_EQ(ein->count(), 1);
    EXPECT_EQ(ein->itemText(0).section(';', 0, 0), QString::fromUtf8("Einführung (Abzweig)"));
    EXPECT_FALSE(Feld(CDlgZeta::IDC_GRUPPE_KLAPPE)->isVisible());

    m_seite.reset();
    Oeffne(CDlgZeta::IDD_EINTRITT, 26, 1);
    EXPECT_EQ(dynamic_cast<QGroupBox*>(Feld(CDlgZeta::IDC_GRUPPE_EINTRITT))->title(), QString("Eintritt"));
}

// The transition list shows a picture before each of its four texts.
TEST_F(ZetaSeite, UebergangslisteHatZuJedemEintragEinBild)
{
    Oeffne();
    auto* ue = dynamic_cast<CCustComboBox*>(Feld(1157));
    ASSERT_NE(ue, nullptr);
    ASSERT_EQ(ue->count(), 4);
    for (int i = 0; i < ue->count(); ++i) {
        const QString text = ue->GetItemText(i);
        const int nBild = text.section('@', 1).section(';', 0, 0).toInt();
        EXPECT_FALSE(ZidBitmap(nBild).isNull()) << text.toStdString();
    }
    // The heat exchanger's list uses its own picture for the manual entry.
    EXPECT_FALSE(ZidBitmap(425).isNull());
}

// F6 on a row's designation switches to a typed name with a typed zeta, and back to the list.
TEST_F(ZetaSeite, F6AufDerBezeichnungWechseltZurFreienEingabe)
{
    ZetaEintrag& z = m_zeta->m_aZeta[2];
    z.cwsAnz.m_sW = 1;
    Oeffne();
    Waehle(2, Eintrag("Reinigungsöffnung"));
    auto* c = dynamic_cast<CCustComboBox*>(Feld(1147));
    c->setFocus();
    Taste(c, Qt::Key_F6);
    EXPECT_EQ(z.bWahlListe, 0);
    EXPECT_TRUE(c->isHidden());
    ASSERT_NE(c->Twin(), nullptr);
    EXPECT_TRUE(c->Twin()->isVisible());
    EXPECT_EQ(z.cwdZeta.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(z.dUG, -10.0);
    EXPECT_DOUBLE_EQ(z.dOG, 10.0);
    EXPECT_FALSE(dynamic_cast<CParsedEdit*>(Feld(1155))->isReadOnly());

    Taste(c->Twin(), Qt::Key_F6);
    EXPECT_EQ(z.bWahlListe, 1);
    EXPECT_FALSE(c->isHidden());
    EXPECT_TRUE(z.csBez.m_cs.empty());
    EXPECT_EQ(z.cwdZeta.m_nStatus, WS_VORSCHLAG);
}

class LeitungsSeite : public ::testing::Test, public brn::test::CSenken {
protected:
    brn::test::CBeispielUmgebung m_umgebung;
};

TEST_F(LeitungsSeite, DreiFormenUndNurDieWiderstaende)
{
    CVerbLuft leitung;
    leitung.Form.m_sW = 2;
    leitung.Weite1.m_dW = 0.2;
    leitung.Weite2.m_dW = 0.3;
    CDlgVLuftLeitung seite(leitung);
    seite.resize(700, 600);
    ASSERT_TRUE(ZeigeAktiv(&seite));
    auto* form = dynamic_cast<QComboBox*>(seite.GetDlgItem(1249));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->count(), 3);
    EXPECT_EQ(form->itemText(2), QString("rechteckig"));
    EXPECT_EQ(form->currentIndex(), 2);
    for (int id : std::initializer_list<int>{CDlgZeta::IDC_GRUPPE_SCHALL, CDlgZeta::IDC_GRUPPE_UEBERGANG, CDlgZeta::IDC_GRUPPE_KLAPPE, 1108, 1157,
                   1216})
        EXPECT_FALSE(seite.GetDlgItem(id)->isVisible()) << id;
    EXPECT_TRUE(seite.GetDlgItem(CDlgZeta::IDC_GRUPPE_WIDERSTAENDE)->isVisible());
    EXPECT_TRUE(seite.GetDlgItem(1254)->isVisible());
    EXPECT_EQ(dynamic_cast<QLabel*>(seite.GetDlgItem(CDlgVLuftLeitung::IDC_LBL_WEITE1))->text(), QString("lichte Weite &1"));

    // Round: one dimension, the diameter.
    form->setCurrentIndex(0);
    emit form->activated(0);
    EXPECT_FALSE(seite.GetDlgItem(1254)->isVisible());
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(seite.GetDlgItem(1251))->m_pWert, &leitung.Durchmesser);
    EXPECT_EQ(leitung.Form.m_sW, 0);

    // The air side's entries only: the line's mask 193.
    auto* bez = dynamic_cast<QComboBox*>(seite.GetDlgItem(1145));
    bool bZuluftgitter = false;
    for (int i = 0; i < bez->count(); ++i) {
        EXPECT_NE(bez->itemText(i).section(';', 0, 0), QString::fromUtf8("Reinigungsöffnung"));
        bZuluftgitter = bZuluftgitter || bez->itemText(i).startsWith("Zuluftgitter");
    }
    EXPECT_TRUE(bZuluftgitter);
}

// The opening's first dimension has its up-down control 2201 in every form. It counts whole
// numbers: a dimension in metres (0.2) is none, so a step only beeps and leaves it.
TEST_F(LeitungsSeite, UeberstroemoeffnungHatIhrenPfeilInJederForm)
{
    CUeberStroem oeffnung;
    oeffnung.cwsForm.m_sW = 0;
    oeffnung.cwdDurchmesser.m_dW = 0.2;
    oeffnung.cwdWeite2.m_dW = 0.3;
    CDlgUeberStroem seite(oeffnung);
    ASSERT_TRUE(ZeigeAktiv(&seite));
    auto* knopf = dynamic_cast<CUpDown*>(seite.GetDlgItem(CDlgUeberStroem::IDC_SPIN));
    ASSERT_NE(knopf, nullptr);
    auto* w1 = dynamic_cast<CParsedEdit*>(seite.GetDlgItem(CDlgUeberStroem::IDC_WEITE1));
    EXPECT_EQ(knopf->Buddy(), w1);
    auto* form = dynamic_cast<QComboBox*>(seite.GetDlgItem(CDlgUeberStroem::IDC_FORM));
    for (int nForm : {0, 1, 2}) {
        form->setCurrentIndex(nForm);
        emit form->activated(nForm);
        EXPECT_TRUE(knopf->isVisible()) << nForm;
    }
    const QString vorher = w1->text();
    m_meldungen.m_beeps = 0;
    QTest::mouseClick(knopf, Qt::LeftButton, {}, Pfeil(knopf, true));
    EXPECT_EQ(w1->text(), vorher);
    EXPECT_DOUBLE_EQ(oeffnung.cwdDurchmesser.m_dW, 0.2);
    EXPECT_EQ(m_meldungen.m_beeps, 1);
}

TEST_F(LeitungsSeite, UeberstroemoeffnungRundBehaeltDasErsteMass)
{
    CUeberStroem oeffnung;
    oeffnung.cwsForm.m_sW = 2;
    oeffnung.cwdDurchmesser.m_dW = 0.2;
    oeffnung.cwdWeite2.m_dW = 0.3;
    CDlgUeberStroem seite(oeffnung);
    ASSERT_TRUE(ZeigeAktiv(&seite));
    auto* form = dynamic_cast<QComboBox*>(seite.GetDlgItem(CDlgUeberStroem::IDC_FORM));
    ASSERT_EQ(form->count(), 3);  // no oval
    EXPECT_EQ(form->itemText(2), QString("rechteckig"));
    EXPECT_TRUE(seite.GetDlgItem(CDlgUeberStroem::IDC_WEITE2)->isVisible());
    const auto& werte = seite.m_listWerte;
    EXPECT_NE(std::find(werte.begin(), werte.end(), &oeffnung.cwdWeite2), werte.end());

    form->setCurrentIndex(0);
    emit form->activated(0);
    EXPECT_EQ(oeffnung.cwsForm.m_sW, 0);
    EXPECT_DOUBLE_EQ(oeffnung.cwdDurchmesser.m_dW, 0.2);
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(seite.GetDlgItem(CDlgUeberStroem::IDC_WEITE1))->text().toStdString(),
              oeffnung.cwdDurchmesser.GetText());
    EXPECT_FALSE(seite.GetDlgItem(CDlgUeberStroem::IDC_WEITE2)->isVisible());
    EXPECT_EQ(std::find(werte.begin(), werte.end(), &oeffnung.cwdWeite2), werte.end());
    EXPECT_EQ(dynamic_cast<QLabel*>(seite.GetDlgItem(CDlgUeberStroem::IDC_LBL_WEITE1))->text(), QString("&Durchmesser"));

    // A second width typed before stays in the opening, but no longer goes through the page.
    seite.ExchangeWerte(true);
    EXPECT_DOUBLE_EQ(oeffnung.cwdWeite2.m_dW, 0.3);
}

// After a section's pages a combustion-air line on a page of its own is judged and a faulty one
// marked; an air-flue section's ring gap has no such page and keeps its status, however narrow the
// gap (the concentric 80/125 connecting piece: hydraulic diameter 0.041 m, below a line's 0.05 m).
TEST_F(LeitungsSeite, NurEineLeitungMitEigenerSeiteWirdBeurteilt)
{
    for (const bool bLeitungsSeite : {false, true}) {
        SCOPED_TRACE(bLeitungsSeite);
        auto doc = m_umgebung.Oeffne("Luft-Abgas-konzentrisch.bn1");
        if (bLeitungsSeite) doc->Aufbau.AnordnungCode.m_sW |= 0x1000;  // a combustion-air line to the piece
        CVerb& verb = *doc->VerbListe.at(0);
        ASSERT_EQ(verb.HatLeitungsSeite(), bLeitungsSeite);
        CVerbLuft& spalt = *verb.m_pVerbLuft;
        spalt.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
        brn::dlg::SetzeWiderstandsStatus(verb, verb);
        EXPECT_EQ(spalt.m_nStatus, bLeitungsSeite ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_UNGEPRUEFT);
    }
}

}  // namespace
