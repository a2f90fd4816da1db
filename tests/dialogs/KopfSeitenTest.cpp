// The chimney head's pages: the insulation page on a copy of the head, the outlet page on a copy of
// the outlet with a small catalogue of designs, and both in the guided input of a sample.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgMuendung.h"
#include "dialogs/elements/CDlgSKopf.h"
#include "document/CAufBauE.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CSchorn.h"
#include "kernel/TestKatalog.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/SeitenBild.h"
#include "platform/StringTable.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::test::Taste;
using brn::test::ZeigeAktiv;

// Drives the insulation and outlet pages with clicks, keys and list choices, then checks both the
// elements they write to and the state of their fields. The fixtures hold the element as a member
// and build the page over it in Oeffne, so a test prepares the values first and opens afterwards.
// Choices from lists are sent through helpers that also raise the signal a user's choice would
// raise. The later tests put the same pages into the guided input, where showing another element
// brings the input into the document, and follow it through calculation, saving and reopening.
class KopfSeite : public ::testing::Test, public brn::test::CSenken {
protected:
    // The typed texts use a comma, as in "0,9"; the separator is program-wide state, so it is set
    // before each test instead of being taken over from an earlier one.
    void SetUp() override { brn::ProgramState().m_decimal = ","; }
    // The page writes into m_kopf, so it is destroyed while the head and the environment still
    // exist.
    void TearDown() override { m_seite.reset(); }
    // Builds the page from the head's present values. A second call replaces the page, so pointers
    // obtained from Feld or Edit before it must not be used afterwards.
    CDlgSKopf& Oeffne()
    {
        m_seite = std::make_unique<CDlgSKopf>(m_kopf);
        m_seite->resize(720, 520);
        EXPECT_TRUE(ZeigeAktiv(m_seite.get()));
        return *m_seite;
    }
    QWidget* Feld(int nId) const { return m_seite->GetDlgItem(nId); }
    // Gives null when the control is missing or is no CParsedEdit, so the id must belong to an
    // edit field.
    CParsedEdit* Edit(int nId) const { return dynamic_cast<CParsedEdit*>(Feld(nId)); }
    void Klicke(int nId) { QTest::mouseClick(Feld(nId), Qt::LeftButton); }
    void Waehle(int nSchicht, int nIndex)
    {
        auto* c = dynamic_cast<QComboBox*>(Feld(CDlgSKopf::IDC_NAME + nSchicht));
        c->setCurrentIndex(nIndex);
        // Qt raises activated for a user's choice but not for setCurrentIndex, so the signal is
        // emitted by hand; without it the page would not learn of the choice through activated.
        // The three layers' controls have consecutive ids, hence IDC_NAME + nSchicht.
        emit c->activated(nIndex);
    }
    int Index(int nSchicht, const char* text)
    {
        // findText compares the whole text and gives -1 when the entry is absent, so callers check
        // the result before using it as a position.
        return dynamic_cast<QComboBox*>(Feld(CDlgSKopf::IDC_NAME + nSchicht))->findText(QString::fromUtf8(text));
    }

    // The order of declaration matters: the environment is built before the head, and the page,
    // declared last, would be the first of them to go.
    brn::test::CBeispielUmgebung m_umgebung;
    CSKopf m_kopf;
    std::unique_ptr<CDlgSKopf> m_seite;
};

// Insulation outdoors shows picture 70, outdoors and in the cold area 71; the other kinds none.
TEST_F(KopfSeite, DaemmartWaehltDasBild)
{
    for (const auto& [nArt, nBild] : {std::pair<short, long>{CSKopf::DAEMM_KEINE, 0}, {CSKopf::DAEMM_FREI, 70},
                                      {CSKopf::DAEMM_FREI_KALT, 71}, {CSKopf::DAEMM_VERKLEIDUNG, 0}}) {
        SCOPED_TRACE(nArt);
        m_kopf.cwsDaemmArt.m_sW = nArt;
        CDlgSKopf& s = Oeffne();
        const QImage bereich = brn::test::Bildbereich(s, s.GetDlgItem(CDlgSKopf::IDC_BILD));
        // Only 70 and 71 are offered as candidates, and 0 is the expected answer when the page
        // shows neither of them.
        EXPECT_EQ(brn::test::AehnlichstesBild(bereich, {70, 71}), nBild);
    }
}

// Kinds 0 and 3 switch the insulation input off; 3 also clears resistance and thickness, 0 keeps them.
TEST_F(KopfSeite, KeineUndVerkleidungSperrenDieDaemmung)
{
    m_kopf.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI;
    m_kopf.cwdWdw.m_dW = 0.8;
    m_kopf.cwdDicke.m_dW = 0.05;
    Oeffne();
    EXPECT_TRUE(Feld(CDlgSKopf::IDC_WDW)->isEnabled());
    Klicke(CDlgSKopf::IDC_KEINE);
    EXPECT_EQ(m_kopf.cwsDaemmArt.m_sW, CSKopf::DAEMM_KEINE);
    // The list type is spelled out because plain ids and sums such as IDC_WERT + 1 need not have
    // one common type, which a bare braced list would require. The ids sample different layers:
    // the name of the first, the value of the second, the thickness of the third.
    for (int id : std::initializer_list<int>{CDlgSKopf::IDC_WDW, CDlgSKopf::IDC_DICKE, CDlgSKopf::IDC_WDW_ANRECHENBAR, CDlgSKopf::IDC_SCHICHTEN,
                   CDlgSKopf::IDC_NAME, CDlgSKopf::IDC_WERT + 1, CDlgSKopf::IDC_SCHICHT_DICKE + 2})
        EXPECT_FALSE(Feld(id)->isEnabled()) << id;
    EXPECT_DOUBLE_EQ(m_kopf.cwdWdw.m_dW, 0.8);
    EXPECT_DOUBLE_EQ(m_kopf.cwdDicke.m_dW, 0.05);

    // Goes through an insulated kind first, so that the fields are open again and the lock checked
    // next comes from the cladding kind, not from the earlier click. It also shows that 0.8 and
    // 0.05 were still there to be cleared.
    Klicke(CDlgSKopf::IDC_FREI_KALT);
    EXPECT_TRUE(Feld(CDlgSKopf::IDC_WDW)->isEnabled());
    Klicke(CDlgSKopf::IDC_VERKLEIDUNG);
    EXPECT_EQ(m_kopf.cwsDaemmArt.m_sW, CSKopf::DAEMM_VERKLEIDUNG);
    EXPECT_FALSE(Feld(CDlgSKopf::IDC_WDW)->isEnabled());
    EXPECT_DOUBLE_EQ(m_kopf.cwdWdw.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(m_kopf.cwdDicke.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(m_kopf.cwdWdwAnrechenbar.m_dW, 0.0);
    // Clearing the head is not enough: the field must be reloaded too, or it would go on showing
    // the old resistance.
    EXPECT_EQ(Edit(CDlgSKopf::IDC_WDW)->text().toStdString(), m_kopf.cwdWdw.GetText());
}

// A resistance typed into 1105 switches the layer computation off.
TEST_F(KopfSeite, GetippterWiderstandSchaltetDieSchichtenAus)
{
    m_kopf.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI;
    Oeffne();
    // Raised on the head after the page was built, so the 0 expected below can come only from the
    // typing, not from the value the test started with.
    m_kopf.bWdwSchichten = 1;
    CParsedEdit* wdw = Edit(CDlgSKopf::IDC_WDW);
    wdw->setFocus();
    // With everything selected, the typed text replaces the old content instead of being added to
    // it; Tab then leaves the field, and the head must hold 0.9 as a typed value (WS_EINGABE).
    wdw->selectAll();
    QTest::keyClicks(wdw, "0,9");
    Taste(wdw, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(m_kopf.cwdWdw.m_dW, 0.9);
    EXPECT_EQ(m_kopf.cwdWdw.m_nStatus, WS_EINGABE);
    EXPECT_EQ(m_kopf.bWdwSchichten, 0);
    EXPECT_FALSE(dynamic_cast<QCheckBox*>(Feld(CDlgSKopf::IDC_SCHICHTEN))->isChecked());
    EXPECT_FALSE(Edit(CDlgSKopf::IDC_DICKE)->isReadOnly());
}

// A heading of the list selects the entry after it; "-" empties the layer.
TEST_F(KopfSeite, UeberschriftWaehltDenNaechstenUndStrichLeertDieSchicht)
{
    m_kopf.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI;
    m_kopf.bWdwSchichten = 1;
    Oeffne();
    auto* c = dynamic_cast<QComboBox*>(Feld(CDlgSKopf::IDC_NAME));
    const int nWolle = Index(0, "Mineralwolle");
    // Position 0 is the "-" entry, so a real material must lie above it; -1 would mean the
    // catalogue lacks the name.
    ASSERT_GT(nWolle, 0);
    // The heading takes the place of Mineralwolle and pushes it down by one: if the material stood
    // at 5, choosing 5 must end on 6 and store the material's name, not the heading's.
    c->insertItem(nWolle, QString::fromUtf8("@Dämmstoffe"), 0);
    Waehle(0, nWolle);
    EXPECT_EQ(c->currentIndex(), nWolle + 1);
    SCHICHT& s = m_kopf.wdw.m_aSchicht[0];
    EXPECT_EQ(s.m_cwstrName.m_cs, "Mineralwolle");
    EXPECT_TRUE(Feld(CDlgSKopf::IDC_SCHICHT_DICKE)->isEnabled());

    // A thickness other than zero is needed here, otherwise the check for 0.0 after choosing "-"
    // would prove nothing.
    s.m_cwdDicke.m_dW = 0.06;
    Waehle(0, 0);
    EXPECT_TRUE(s.m_cwstrName.m_cs.empty());
    EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(s.m_cwdLambda.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(s.m_cwdWdw.m_dW, 0.0);
    EXPECT_FALSE(Feld(CDlgSKopf::IDC_SCHICHT_DICKE)->isEnabled());
    EXPECT_FALSE(Feld(CDlgSKopf::IDC_WERT)->isEnabled());
}

// F6 on a layer's value alternates λ and its resistance; both values stay.
TEST_F(KopfSeite, F6WechseltLambdaUndWiderstand)
{
    m_kopf.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI;
    m_kopf.bWdwSchichten = 1;
    SCHICHT& s = m_kopf.wdw.m_aSchicht[1];
    s.m_cwstrName.m_cs = "eigene Schicht";  // not in the catalogue: typed
    s.m_cwdLambda.m_dW = 0.04;
    s.m_cwdWdw.m_dW = 1.25;
    Oeffne();
    auto* lbl = dynamic_cast<QLabel*>(Feld(CDlgSKopf::IDC_LBL_WERT + 1));
    CParsedEdit* wert = Edit(CDlgSKopf::IDC_WERT + 1);
    EXPECT_EQ(lbl->text(), QString::fromUtf8("λ"));
    // One field serves two values, and m_pWert tells which of them it edits. F6 moves this pointer
    // and changes label and text with it; the numbers themselves are not converted, so 0.04 and
    // 1.25 must both survive the round trip.
    EXPECT_EQ(wert->m_pWert, &s.m_cwdLambda);
    wert->setFocus();
    Taste(wert, Qt::Key_F6);
    EXPECT_EQ(lbl->text(), QString::fromUtf8("(1/Δ)"));
    EXPECT_EQ(wert->m_pWert, &s.m_cwdWdw);
    EXPECT_EQ(wert->text().toStdString(), s.m_cwdWdw.GetText());
    Taste(wert, Qt::Key_F6);
    EXPECT_EQ(lbl->text(), QString::fromUtf8("λ"));
    EXPECT_EQ(wert->m_pWert, &s.m_cwdLambda);
    EXPECT_DOUBLE_EQ(s.m_cwdLambda.m_dW, 0.04);
    EXPECT_DOUBLE_EQ(s.m_cwdWdw.m_dW, 1.25);
}

// ---- Outlet ----

class MuendungSeite : public ::testing::Test, public brn::test::CSenken {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ",";
        m_kat.Installieren();
        // The first number after the name sorts an entry: 32 puts it among the outlet designs, 256
        // among the inlet entries, and the opening with 26 stays out of the designs. For "Haube
        // LAS" the tests expect 0.7 as inlet zeta and 1.5 as outlet zeta. A -1 in the inlet place,
        // as in "Offene Mündung", leaves the inlet list open, and the closing 1 of "Deflektor"
        // switches the wind pressure off.
        m_kat.zeta = {{"Offene Mündung", ";32;0;-1;0;0"},
                      {"Haube LAS", ";32;5;0.7;1.5;0"},
                      {"Deflektor", ";32;2;-1;1.0;1"},
                      {"Reinigungsöffnung", ";26;20;0;0.1;0"},
                      {"Zuluft offen", ";256;0;-1;0.5"}};
        m_muendung.cwdAbstandDach.m_dW = 1.5;
        m_muendung.cwdDachneigung.m_dW = 30.0;
        m_muendung.cwsLageZuluft.m_sW = 1;
    }
    void TearDown() override { m_seite.reset(); }
    CDlgMuendung& Oeffne()
    {
        // The page is given the layout along with the outlet, because the air routing decides
        // whether the inlet controls appear. Tests therefore change m_aufbau before calling
        // Oeffne.
        m_seite = std::make_unique<CDlgMuendung>(m_muendung, &m_aufbau, nullptr);
        m_seite->resize(760, 600);
        EXPECT_TRUE(ZeigeAktiv(m_seite.get()));
        return *m_seite;
    }
    QWidget* Feld(int nId) const { return m_seite->GetDlgItem(nId); }
    void Waehle(int nId, const char* text)
    {
        auto* c = dynamic_cast<QComboBox*>(Feld(nId));
        int n = -1;
        // List texts carry their values behind the name, so only the part before the first
        // semicolon is compared. A failed ASSERT below leaves this helper alone; the calling test
        // goes on.
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).section(';', 0, 0) == QString::fromUtf8(text)) n = i;
        ASSERT_GE(n, 0) << text;
        c->setCurrentIndex(n);
        emit c->activated(n);
    }

    brn::test::CBeispielUmgebung m_umgebung;
    brn::test::CTestKatalog m_kat;
    CAufBauE m_aufbau;
    CMuendung m_muendung;
    std::unique_ptr<CDlgMuendung> m_seite;
};

// A design without wind pressure locks the inputs that pressure depends on. The open outlet is
// chosen first so that there is a pressure of 25 Pa and a message, and their disappearance with
// the second design can be seen.
TEST_F(MuendungSeite, OhneWinddruckSperrtLageUndHindernisse)
{
    Oeffne();
    auto* gest = dynamic_cast<QComboBox*>(Feld(CDlgMuendung::IDC_GESTALTUNG));
    ASSERT_EQ(gest->count(), 3);  // the outlet designs only
    Waehle(CDlgMuendung::IDC_GESTALTUNG, "Offene Mündung");
    // a = 1.5 < 2.3, h = 0 < 0.4, α = 30° > 25° with the supply opposite: P_L 25 Pa inland.
    EXPECT_DOUBLE_EQ(m_muendung.cwdWinddruck.m_dW, 25.0);
    EXPECT_FALSE(m_muendung.csMeldung.empty());
    EXPECT_TRUE(Feld(CDlgMuendung::IDC_DACHNEIGUNG)->isEnabled());

    Waehle(CDlgMuendung::IDC_GESTALTUNG, "Deflektor");
    EXPECT_EQ(m_muendung.bOhneWinddruck, 1);
    for (int id : {CDlgMuendung::IDC_ABSTAND_DACH, CDlgMuendung::IDC_ABSTAND_FIRST, CDlgMuendung::IDC_DACHNEIGUNG,
                   CDlgMuendung::IDC_LAGE, CDlgMuendung::IDC_REGION, CDlgMuendung::IDC_HINDERNISSE,
                   CDlgMuendung::IDC_ABSTAND_L, CDlgMuendung::IDC_S1})
        EXPECT_FALSE(Feld(id)->isEnabled()) << id;
    EXPECT_DOUBLE_EQ(m_muendung.cwdWinddruck.m_dW, 0.0);
    EXPECT_TRUE(m_muendung.csMeldung.empty());
    EXPECT_TRUE(dynamic_cast<QLabel*>(Feld(CDlgMuendung::IDC_MELDUNG))->text().isEmpty());
}

// With the air through the ring gap, a design that fixes the inlet zeta closes the inlet list.
TEST_F(MuendungSeite, EintrittszetaDerGestaltungSperrtDieEintrittsliste)
{
    m_aufbau.Zuluft.m_sW = 1;
    m_aufbau.AnordnungCode.m_sW = 0x20010000;
    // Precondition of the whole test: unless the air comes through the ring gap, the inlet
    // controls are hidden and there is nothing to lock.
    ASSERT_TRUE(m_aufbau.IsLuftUeberRingspalt());
    Oeffne();
    EXPECT_TRUE(Feld(CDlgMuendung::IDC_EINTRITT)->isVisible());
    Waehle(CDlgMuendung::IDC_EINTRITT, "Zuluft offen");
    EXPECT_DOUBLE_EQ(m_muendung.cwdZetaEintritt.m_dW, 0.5);
    Waehle(CDlgMuendung::IDC_GESTALTUNG, "Haube LAS");
    auto* ein = dynamic_cast<QComboBox*>(Feld(CDlgMuendung::IDC_EINTRITT));
    EXPECT_FALSE(ein->isEnabled());
    // -1 means no entry is selected: "Zuluft offen" must not stay on display once its 0.5 has
    // given way to the design's 0.7.
    EXPECT_EQ(ein->currentIndex(), -1);
    EXPECT_DOUBLE_EQ(m_muendung.cwdZetaEintritt.m_dW, 0.7);

    // A typed inlet zeta stays.
    m_muendung.cwdZetaEintritt.m_dW = 0.9;
    // The status makes the difference. The 0.5 taken from the list was replaced by 0.7 when "Haube
    // LAS" was chosen; 0.9 marked as typed must survive the same choice.
    m_muendung.cwdZetaEintritt.m_nStatus = WS_EINGABE;
    Waehle(CDlgMuendung::IDC_GESTALTUNG, "Offene Mündung");
    EXPECT_TRUE(ein->isEnabled());
    Waehle(CDlgMuendung::IDC_GESTALTUNG, "Haube LAS");
    EXPECT_DOUBLE_EQ(m_muendung.cwdZetaEintritt.m_dW, 0.9);
}

// The default layout does not lead air through the ring gap. The page has to be shown for this
// check, since children of a hidden widget count as invisible in any case.
TEST_F(MuendungSeite, OhneRingspaltGibtEsKeinenEintritt)
{
    Oeffne();
    for (int id : {CDlgMuendung::IDC_EINTRITT, CDlgMuendung::IDC_ZETA_EINTRITT, CDlgMuendung::IDC_VERGITTERT})
        EXPECT_FALSE(Feld(id)->isVisible()) << id;
}

// A typed outlet zeta stays on another design; F3 puts the design's value back.
TEST_F(MuendungSeite, GetippterAustrittszetaBleibtF3HoltDenVorschlag)
{
    Oeffne();
    Waehle(CDlgMuendung::IDC_GESTALTUNG, "Haube LAS");
    EXPECT_DOUBLE_EQ(m_muendung.cwdZetaAustritt.m_dW, 1.5);
    auto* zeta = dynamic_cast<CParsedEdit*>(Feld(CDlgMuendung::IDC_ZETA_AUSTRITT));
    zeta->setFocus();
    zeta->selectAll();
    QTest::keyClicks(zeta, "2,5");
    Taste(zeta, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(m_muendung.cwdZetaAustritt.m_dW, 2.5);
    EXPECT_EQ(m_muendung.cwdZetaAustritt.m_nStatus, WS_EINGABE);
    Waehle(CDlgMuendung::IDC_GESTALTUNG, "Deflektor");
    EXPECT_DOUBLE_EQ(m_muendung.cwdZetaAustritt.m_dW, 2.5);
    zeta->setFocus();
    Taste(zeta, Qt::Key_F3);
    // F3 takes the value of the design now selected, 1.0 from "Deflektor", not the 1.5 of "Haube
    // LAS" that was in force before the typing. The status returns to a proposal along with it.
    EXPECT_DOUBLE_EQ(m_muendung.cwdZetaAustritt.m_dW, 1.0);
    EXPECT_EQ(m_muendung.cwdZetaAustritt.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(zeta->text().toStdString(), m_muendung.cwdZetaAustritt.GetText());
}

// The default catalogue holds its designs in the form the outlet page reads.
TEST(MuendungKatalog, DieMitgeliefertenGestaltungenWerdenGelesen)
{
    brn::test::CBeispielUmgebung umgebung;
    std::vector<std::string> eintraege;
    // Name and values are joined into the single text that GetGestaltungen sorts into outlet and
    // inlet entries; the values bring their own leading semicolon.
    for (const ZetaKatalogZeile& z : Katalog().GetZetaEintraege()) eintraege.push_back(z.strBez + z.strWerte);
    const CMuendung::Gestaltungen g = CMuendung::GetGestaltungen(eintraege);
    // The sizes are asserted because the entries are then reached by fixed positions, up to
    // austritt[2] and eintritt[1].
    ASSERT_EQ(g.austritt.size(), 3u);
    ASSERT_EQ(g.eintritt.size(), 2u);
    // The design a new outlet starts with is among them.
    EXPECT_EQ(g.austritt[0].substr(0, g.austritt[0].find(';')), brn::LoadString(10773));
    CMuendung m;
    m.WaehleGestaltung(g.austritt[2]);
    EXPECT_EQ(m.bOhneWinddruck, 1);
    EXPECT_DOUBLE_EQ(m.cwdZetaAustritt.m_dW, 1.0);
    m.WaehleEintritt(g.eintritt[1]);
    EXPECT_DOUBLE_EQ(m.cwdZetaEintritt.m_dW, 1.5);
}

// ---- In the guided input ----

// The head's item and its insulation child in the master's tree.
int KindZahl(const CBrnMasterDLG& master)
{
    const QTreeWidgetItem* kopf = master.AktElement();
    // -1 for no current element keeps that case apart from an element that has no children, which
    // gives 0.
    return kopf ? kopf->childCount() : -1;
}

// An attachment on the top section removes the insulation item, although the section still stands
// partly in the open.
TEST(KopfSeitenMaster, AufsatzNimmtDieZusaetzlicheWaermedaemmungAusDemBaum)
{
    brn::test::CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    // The top section stands partly in the open: the insulation page is offered.
    doc.SchornListe.back()->m_cwdAnteilFrei.m_dW = 20.0;
    lauf.m_master->show();
    lauf.m_master->ShowElement(&doc.SKopf);
    brn::test::CMasterLauf::Verarbeite();
    ASSERT_EQ(lauf.m_master->Seiten().size(), 2u);
    EXPECT_NE(dynamic_cast<CDlgMuendung*>(lauf.m_master->Seiten()[0]), nullptr);
    EXPECT_NE(dynamic_cast<CDlgSKopf*>(lauf.m_master->Seiten()[1]), nullptr);
    ASSERT_EQ(KindZahl(*lauf.m_master), 1);
    EXPECT_EQ(lauf.m_master->AktElement()->child(0)->text(0), QString::fromUtf8("Zusätzliche Wärmedämmung"));

    // Leaves the head before the flag changes, so that showing it again makes the master work out
    // its pages and children anew.
    lauf.m_master->ShowElement(&doc.Projekt);
    brn::test::CMasterLauf::Verarbeite();
    doc.SchornListe.back()->m_bAufsatz = 1;
    lauf.m_master->ShowElement(&doc.SKopf);
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_EQ(KindZahl(*lauf.m_master), 0);
}

}  // namespace

// ---- End to end ----

#include "../calculation/BeispielAnlagen.h"
#include "dialogs/elements/CDlgZeta.h"
#include "elements/sections/CVerb.h"
#include "support/TempFolder.h"

namespace {

// Types the text into the field as a user does and leaves it.
void Tippe(CParsedEdit* feld, const QString& text)
{
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
    Taste(feld, Qt::Key_Tab);
    // Lets events queued by leaving the field run before the caller looks at the result.
    QCoreApplication::processEvents();
}

template <class T>
T* Seite(const CBrnMasterDLG& master)
{
    // Searches the pages of the element now shown and returns the first of type T, or null. Call
    // it again after each ShowElement, once the events have been processed.
    for (CBrnDialog* s : master.Seiten())
        if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
}

// A fitting's count on the connecting piece and the outlet's roof pitch, changed on the pages, reach
// the calculation as the same changes made on the elements, and come back from the saved file.
TEST(WiderstaendeEndeZuEnde, AnzahlUndDachneigungBisZurBerechnungUndDatei)
{
    brn::ProgramState().m_decimal = ",";
    constexpr double kNeigung = 45.0;
    brn::test::CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    lauf.Rechne();
    const std::string vorher = beispiel::Kennwerte(doc);
    ASSERT_FALSE(doc.VerbListe.empty());
    CVerb& verb = *doc.VerbListe.front();
    // The sample's piece has no fitting yet: the first free row gets one cleaning opening.
    int nZeile = -1;
    // Stops at the first row with count 0; nZeile stays -1 if every row is taken.
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE && nZeile < 0; ++i)
        if (verb.m_Zeta.m_aZeta[i].cwsAnz.m_sW == 0) nZeile = i;
    ASSERT_GE(nZeile, 0);
    const short nAnzahl = 2;
    const std::string kBez = "Reinigungsöffnung";
    // Both conditions keep the test meaningful: the pitch must really change, and with a design
    // that excludes wind pressure its field would be locked.
    ASSERT_NE(doc.SKopf.muendung.cwdDachneigung.m_dW, kNeigung);
    ASSERT_EQ(doc.SKopf.muendung.bOhneWinddruck, 0);

    ZeigeAktiv(lauf.m_master.get());
    lauf.m_master->ShowElement(&verb);
    brn::test::CMasterLauf::Verarbeite();
    CDlgZeta* zeta = Seite<CDlgZeta>(*lauf.m_master);
    ASSERT_NE(zeta, nullptr);
    zeta->show();
    // Row i has its count at 1141 + i and its list at 1145 + i. The count is typed first, and the
    // list is expected to be open after that.
    Tippe(dynamic_cast<CParsedEdit*>(zeta->GetDlgItem(1141 + nZeile)), QString::number(nAnzahl));
    std::string strEintrag;
    // The semicolon is part of the prefix, so a longer name that merely begins the same way is not
    // taken.
    for (const std::string& e : zeta->m_aStrZeta)
        if (e.rfind(kBez + ";", 0) == 0) strEintrag = e;
    ASSERT_FALSE(strEintrag.empty());
    auto* bez = dynamic_cast<QComboBox*>(zeta->GetDlgItem(1145 + nZeile));
    ASSERT_TRUE(bez->isEnabled());
    const int nEintrag = bez->findText(QString::fromStdString(strEintrag));
    bez->setCurrentIndex(nEintrag);
    emit bez->activated(nEintrag);
    EXPECT_DOUBLE_EQ(zeta->Zeta().m_aZeta[nZeile].cwdZeta.m_dW, 0.2);  // 0.1 per piece
    // Moving on to the head has to carry the input over: the zeta was read from the page's own
    // Zeta() above, the count is now read from the document's element.
    lauf.m_master->ShowElement(&doc.SKopf);
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_EQ(verb.m_Zeta.m_aZeta[nZeile].cwsAnz.m_sW, nAnzahl);
    CDlgMuendung* muendung = Seite<CDlgMuendung>(*lauf.m_master);
    ASSERT_NE(muendung, nullptr);
    Tippe(dynamic_cast<CParsedEdit*>(muendung->GetDlgItem(CDlgMuendung::IDC_DACHNEIGUNG)), "45");
    lauf.m_master->ShowElement(&doc.Projekt);
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_DOUBLE_EQ(doc.SKopf.muendung.cwdDachneigung.m_dW, kNeigung);
    lauf.Rechne();
    const std::string nachher = beispiel::Kennwerte(doc);
    // Without this check, changes that had no effect on the calculation by either route would
    // still pass the comparison below.
    EXPECT_NE(nachher, vorher);

    // The same changes made on the elements.
    brn::test::CBeispielUmgebung umgebung;
    auto direkt = umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    direkt->SetView(&lauf.m_view);
    CZeta& z = direkt->VerbListe.front()->m_Zeta;
    z.m_aZeta[nZeile].cwsAnz.m_sW = nAnzahl;
    // 9 is the mask the connecting piece's page works with, so the entry is inserted under the
    // same selection as on the page.
    z.InsertEintrag(strEintrag, 9, nZeile, -1.0);
    CMuendung& m = direkt->SKopf.muendung;
    m.cwdDachneigung.m_dW = kNeigung;
    m.cwdDachneigung.m_nStatus = WS_EINGABE;
    // No page is involved here, so the outlet must be told of the new pitch itself, after value
    // and typed status are set, to bring its dependent values up to date.
    m.WertGeaendert(&m.cwdDachneigung);
    direkt->OnBerechnung();
    EXPECT_EQ(nachher, beispiel::Kennwerte(*direkt));

    // Saved and reopened, the pages show the values.
    // Into a folder of its own: a document opened in a test has no path of its own.
    const brn::test::TempFolder ablage;
    const auto datei = ablage / "geaendert.bn1";
    ASSERT_TRUE(doc.OnSaveDocument(datei));
    brn::test::CMasterLauf::Verarbeite();
    auto wieder = std::make_unique<CBrantelDoc>();
    ASSERT_TRUE(wieder->OnOpenDocument(datei));
    wieder->SetView(&lauf.m_view);
    EXPECT_EQ(wieder->VerbListe.front()->m_Zeta.m_aZeta[nZeile].cwsAnz.m_sW, nAnzahl);
    EXPECT_DOUBLE_EQ(wieder->SKopf.muendung.cwdDachneigung.m_dW, kNeigung);
    {
        // The inner block ends the second master before the document it refers to is released.
        CBrnMasterDLG master(&lauf.m_ansicht, wieder.get(), wieder->Navigator.get());
        master.show();
        master.ShowElement(wieder->VerbListe.front().get());
        brn::test::CMasterLauf::Verarbeite();
        CDlgZeta* z2 = Seite<CDlgZeta>(master);
        ASSERT_NE(z2, nullptr);
        z2->show();
        EXPECT_EQ(dynamic_cast<CParsedEdit*>(z2->GetDlgItem(1141 + nZeile))->text(), QString::number(nAnzahl));
        master.ShowElement(&wieder->SKopf);
        brn::test::CMasterLauf::Verarbeite();
        CDlgMuendung* m2 = Seite<CDlgMuendung>(master);
        ASSERT_NE(m2, nullptr);
        // Compared with GetText rather than "45", because the field shows the value in the
        // program's own number format.
        EXPECT_EQ(dynamic_cast<CParsedEdit*>(m2->GetDlgItem(CDlgMuendung::IDC_DACHNEIGUNG))->text().toStdString(),
                  wieder->SKopf.muendung.cwdDachneigung.GetText());
        master.reject();
        brn::test::CMasterLauf::Verarbeite();
    }
}

}  // namespace

namespace {

// The master's exchange message for the single-resistance pages reaches the connecting piece's page.
TEST(WiderstaendeMaster, ZetaLadenErreichtDieSeite)
{
    brn::test::CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    lauf.m_master->show();
    lauf.m_master->ShowElement(doc.VerbListe.front().get());
    brn::test::CMasterLauf::Verarbeite();
    CDlgZeta* zeta = Seite<CDlgZeta>(*lauf.m_master);
    ASSERT_NE(zeta, nullptr);
    EXPECT_EQ(zeta->m_nMaske, 9);
    zeta->show();  // a page loads its fields once it was shown
    // Set behind the field's back: the page's data now says 4, but the field learns of it only
    // when the message makes the page load its fields again.
    zeta->Zeta().m_aZeta[3].cwsAnz.m_sW = 4;
    EXPECT_EQ(brn::ui::ZidSendAn(lauf.m_master.get(), brn::dlg::WM_MASTER_ZETALADEN, 0L, 442L), 1);
    // 1144 is the count field of row 3 (1141 + 3). The answer 1 means a page took the message; the
    // same message with 507 finds no taker here and gives 0.
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(zeta->GetDlgItem(1144))->text(), QString("4"));
    EXPECT_EQ(brn::ui::ZidSendAn(lauf.m_master.get(), brn::dlg::WM_MASTER_ZETALADEN, 0L, 507L), 0);
}

}  // namespace
