// A group is one element to the planner, through the program as main() wires it: the five-floor
// sample with heat generators and connecting pieces of floors 1 and 2 grouped on "Gruppierungen"
// calculates after a change that marks everything for review, once "Weiter" went through every page;
// a refused run opens the group's page, which confirms its hidden member; a grouping of differing
// members is made only as the planner decides, and the run then uses what the group's page shows; a
// group's edit reaches no member value the planner was not told of.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include "app/MasterProgrammTest.h"
#include "calculation/BeispielAnlagen.h"
#include "dialogs/elements/CDlgAufRaum.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CDlgAufraumLine.h"
#include "dialogs/elements/CDlgAufraumMF_V2.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGruppe.h"
#include "dialogs/elements/CDlgWaermeM.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "dialogs/elements/PInitGruppe.h"
#include "document/CGruppe.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Numbers.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "support/ZweiBoegen.h"
#include "ui/CListDlg.h"

namespace fs = std::filesystem;

namespace {

using brn::test::SeiteVon;
using brn::test::WeiterBisZumNaechstenElement;

constexpr const char* kFuenf = "Mehrfach-5-Geschosse.bn3";
constexpr int kIdQn = 1035;  // the heat generator's rated output
constexpr int kIdTw = 112;   // its flue-gas temperature at full load

// Answers the program's questions as the script says (the default answer when none is left) and
// keeps every message.
class Antworten : public brn::IMessageSink {
public:
    int Show(const std::string& text, int buttons, int, int defaultAnswer) override
    {
        texte.push_back(text);
        if (buttons == brn::MB_YESNO) fragen.push_back(text);
        if (buttons != brn::MB_YESNO || antworten.empty()) return defaultAnswer != 0 ? defaultAnswer : brn::IDOK;
        const int a = antworten.front();
        antworten.pop_front();
        return a;
    }
    void Beep() override {}
    std::deque<int> antworten;
    std::vector<std::string> texte, fragen;
};

class GruppeAlsEinElement : public brn::test::MasterProgrammTest {
protected:
    void VorDemStart() override
    {
        MasterProgrammTest::VorDemStart();
        brn::ProgramState().m_messages = &m_antworten;
    }

    CWaerme& W(int b)
    {
        for (auto& w : m_doc->WaermeListe)
            if (w->m_nBelegung == b && w->m_nPosition == 1) return *w;
        ADD_FAILURE() << "no heat generator " << b << ".1";
        return *m_doc->WaermeListe.front();
    }
    CVerb& V(int b)
    {
        for (auto& v : m_doc->VerbListe)
            if (v->m_nBelegung == b && v->m_nPosition == 1) return *v;
        ADD_FAILURE() << "no connecting piece " << b << ".1";
        return *m_doc->VerbListe.front();
    }
    // The layout's sub-page of that title, selected in the tree.
    void LayoutSeite(const QString& titel)
    {
        Master().ShowElement(&m_doc->Aufbau);
        Verarbeite();
        QTreeWidgetItem* element = Master().AktElement();
        ASSERT_NE(element, nullptr);
        QTreeWidgetItem* kind = nullptr;
        for (int i = 0; i < element->childCount(); ++i)
            if (element->child(i)->text(0) == titel) kind = element->child(i);
        ASSERT_NE(kind, nullptr) << titel.toStdString();
        Klicke(kind);
    }
    // On "Gruppierungen", the choice and one group per row (floors from 1), taken over by "Weiter"
    // unless other pages of the layout follow first.
    void Gruppen(int nAuswahl, const std::vector<int>& gruppen, bool bUebernehmen = true)
    {
        LayoutSeite(QStringLiteral("Gruppierungen"));
        auto* seite = SeiteVon<PInitGruppe>(Master());
        ASSERT_NE(seite, nullptr);
        seite->AuswahlListe()->setCurrentIndex(nAuswahl);
        emit seite->AuswahlListe()->activated(nAuswahl);
        ASSERT_EQ(seite->Zeilen()->GetCount(), static_cast<int>(gruppen.size()));
        for (std::size_t i = 0; i < gruppen.size(); ++i) {
            auto* g = dynamic_cast<CDlgGruppe*>(seite->Zeilen()->Row(static_cast<int>(i)));
            ASSERT_NE(g, nullptr);
            g->Auswahl()->setCurrentIndex(gruppen[i]);
            emit g->Auswahl()->activated(gruppen[i]);
        }
        if (bUebernehmen) WeiterBisZumNaechstenElement(Master());
    }
    // "Unterdruck" or "Überdruck" chosen on the layout page, taken over by "Weiter".
    void Betriebsweise(const char* text)
    {
        Master().ShowElement(&m_doc->Aufbau);
        Verarbeite();
        auto* seite = SeiteVon<CDlgAufbau>(Master());
        ASSERT_NE(seite, nullptr);
        brn::test::Waehle(seite, CDlgAufbau::IDC_BETRIEBSWEISE, QString::fromUtf8(text));
        if (HasFatalFailure()) return;
        WeiterBisZumNaechstenElement(Master());
    }
    // The number of floors chosen on "Belegungstabelle", taken over by "Weiter" unless other pages
    // of the layout follow first.
    void Belegungen(int n, bool bUebernehmen = true)
    {
        LayoutSeite(QStringLiteral("Belegungstabelle"));
        auto* beleg = SeiteVon<CPInitBeleg>(Master());
        ASSERT_NE(beleg, nullptr);
        brn::test::WaehleAnzahlPerTaste(*beleg->Belegungen(), n);
        if (!bUebernehmen) return;
        WeiterBisZumNaechstenElement(Master());
        ASSERT_EQ(m_doc->Aufbau.Belegungen.m_sW, n);
    }
    // "Weiter" through every page to the end, where the master hands over to the calculation: true
    // when that gave a valid result. The element items passed are kept in order; what the planner
    // types on the way is done by `tippen`, called before each "Weiter".
    bool WeiterBisZumErgebnis(const std::function<void()>& tippen = {})
    {
        m_besucht.clear();
        Master().ShowElement(&m_doc->Projekt);
        Verarbeite();
        for (int i = 0; i < 200 && Master().isVisible(); ++i) {
            if (QTreeWidgetItem* e = Master().AktElement())
                if (m_besucht.empty() || m_besucht.back() != e->text(0).toStdString())
                    m_besucht.push_back(e->text(0).toStdString());
            if (tippen) tippen();
            QTest::mouseClick(Master().GetDlgItem(brn::IDC_OK), Qt::LeftButton);
            Verarbeite(5);
        }
        Verarbeite();
        return !Master().isVisible() && m_doc->ErgebnisGueltig == 1;
    }
    // The messages by which a run refused the input, since the last call.
    std::vector<std::string> Verweigert()
    {
        std::vector<std::string> v;
        for (const std::string& t : m_antworten.texte)
            if (t.find("Eingabe fehlerhaft oder unvollständig") != std::string::npos) v.push_back(t);
        m_antworten.texte.clear();
        return v;
    }
    static std::string Liste(const std::vector<std::string>& v)
    {
        std::string s;
        for (const std::string& t : v) s += t + " | ";
        return s;
    }
    int Besuche(const std::string& text) const
    {
        return static_cast<int>(std::count(m_besucht.begin(), m_besucht.end(), text));
    }
    // "Ergebnis" with the master put away: true when it gave a valid result.
    bool Rechne()
    {
        if (Master().isVisible()) {
            Master().hide();
            Verarbeite();
        }
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        return m_doc->ErgebnisGueltig == 1;
    }
    // The value typed on the page of heat generator b, taken over by "Weiter".
    void Tippe(int b, int nId, const char* text)
    {
        Master().ShowElement(&W(b));
        Verarbeite();
        auto* seite = SeiteVon<CDlgWaermeM>(Master());
        ASSERT_NE(seite, nullptr);
        brn::test::Tippe(seite, nId, QString::fromUtf8(text));
        WeiterBisZumNaechstenElement(Master());
    }
    int Items(const QString& text)
    {
        int n = 0;
        for (int i = 0; i < Baum().topLevelItemCount(); ++i)
            if (Baum().topLevelItem(i)->text(0) == text) ++n;
        return n;
    }
    std::string Frage() const { return m_antworten.fragen.empty() ? std::string() : m_antworten.fragen.back(); }

    Antworten m_antworten;
    std::vector<std::string> m_besucht;
};

}  // namespace

// Heat generators and connecting pieces of floors 1 and 2 grouped: the sample's are alike, so
// nothing is asked, and the project calculates. "Überdruck" marks every element for review: "Weiter"
// through every page without typing confirms the groups' hidden members with their items' pages, and
// the run calculates. So after 5 -> 4 floors and again after 4 -> 5.
TEST_F(GruppeAlsEinElement, AGroupedProjectMarkedForReviewCalculatesAfterWeiterThroughEveryPage)
{
    OeffneBeispiel(kFuenf);
    Gruppen(PInitGruppe::FEUERSTAETTEN, {1, 1, 0, 0, 0});
    Gruppen(PInitGruppe::VERBINDUNGSSTUECKE, {1, 1, 0, 0, 0});
    EXPECT_TRUE(m_antworten.fragen.empty()) << Frage();
    ASSERT_EQ(W(2).m_nGruppe, 1);
    ASSERT_EQ(V(2).m_nGruppe, 1);
    EXPECT_EQ(Items(QStringLiteral("Feuerstätte (2.1)")), 0) << "listed by the group's item";
    ASSERT_TRUE(Rechne());

    Betriebsweise("Überdruck");
    ASSERT_EQ(W(2).m_nStatus, CISCBase::STATUS_FEHLERHAFT) << "marked for review";
    Verweigert();
    EXPECT_TRUE(WeiterBisZumErgebnis()) << "after the switch to overpressure";
    EXPECT_EQ(Verweigert(), std::vector<std::string>{}) << "Weiter went through every page once";
    EXPECT_EQ(Besuche("Verbindungsstück (2.1)"), 0) << Liste(m_besucht);
    EXPECT_EQ(Besuche("Verbindungsstück (1.1)"), 1) << Liste(m_besucht);
    EXPECT_EQ(W(2).m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_EQ(V(2).m_nStatus, CISCBase::STATUS_GUELTIG);
    Befehl(brn::ID_FILE_CLOSE);
    Verarbeite();

    OeffneBeispiel(kFuenf);
    Gruppen(PInitGruppe::VERBINDUNGSSTUECKE, {1, 1, 0, 0, 0});
    Belegungen(4);
    ASSERT_EQ(V(2).m_nStatus, 3) << "its construction to be confirmed";
    Verweigert();
    EXPECT_TRUE(WeiterBisZumErgebnis()) << "after 5 -> 4 floors";
    EXPECT_EQ(Verweigert(), std::vector<std::string>{});
    EXPECT_EQ(Besuche("Verbindungsstück (2.1)"), 0) << Liste(m_besucht);
    EXPECT_EQ(V(2).m_nStatus, CISCBase::STATUS_GUELTIG);

    Belegungen(5);
    EXPECT_TRUE(WeiterBisZumErgebnis()) << "after 4 -> 5 floors";
    EXPECT_EQ(Verweigert(), std::vector<std::string>{});
    EXPECT_EQ(V(2).m_nGruppe, 1);
    EXPECT_EQ(V(2).m_nStatus, CISCBase::STATUS_GUELTIG);
}

namespace {

// Room in the floor table for eight floors.
class AchtGeschosse : public GruppeAlsEinElement {
protected:
    void VorDemStart() override
    {
        GruppeAlsEinElement::VorDemStart();
        brn::AppIni().WriteInt("Global", "Belegung", 8);
    }
};

}  // namespace

// Five floors to eight and floors 2 to 7 grouped (heat generators and connecting pieces) in one
// take-over of the layout: floors 6 and 7 were never entered, join unasked and hold the group's
// input (the sample's piece: L 1 m and its construction), so the group's item stands for them. Floor 8
// is in no group and is the planner's: its piece's length is typed on the way. "Weiter" through every
// page once then calculates: no refusal, no item of a hidden member.
TEST_F(AchtGeschosse, FloorsAddedToAGroupHoldItsInputAndWeiterCalculates)
{
    OeffneBeispiel(kFuenf);
    Belegungen(8, false);
    Gruppen(PInitGruppe::FEUERSTAETTEN, {0, 1, 1, 1, 1, 1, 1, 0}, false);
    Gruppen(PInitGruppe::VERBINDUNGSSTUECKE, {0, 1, 1, 1, 1, 1, 1, 0});
    ASSERT_EQ(m_doc->Aufbau.Belegungen.m_sW, 8);
    EXPECT_TRUE(m_antworten.fragen.empty()) << Frage();
    for (int b : {6, 7}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(W(b).m_nGruppe, 1);
        EXPECT_EQ(V(b).m_nGruppe, 1);
        EXPECT_DOUBLE_EQ(V(b).m_cwdL.m_dW, 1.0);
        EXPECT_EQ(V(b).m_cwstrBauart.m_cs, V(2).m_cwstrBauart.m_cs);
        EXPECT_DOUBLE_EQ(W(b).Qn.m_dW, W(2).Qn.m_dW);
        EXPECT_TRUE(V(b).GleicheEingabe(V(2)));
        EXPECT_TRUE(W(b).GleicheEingabe(W(2)));
    }
    const auto stueck = [](int b) { return brn::Format("Verbindungsstück (%d.1)", b); };
    Master().ShowElement(&m_doc->Projekt);
    Verarbeite();
    int nItems = 0;
    for (int b = 2; b <= 7; ++b) nItems += Items(QString::fromStdString(stueck(b)));
    EXPECT_EQ(nItems, 1) << "the group is one item";

    // Floor 8 is in no group: its piece is the planner's to enter, on its geometry page.
    EXPECT_EQ(V(8).m_nGruppe, 0);
    const auto laenge8 = [&] {
        QTreeWidgetItem* e = Master().AktElement();
        auto* geo = SeiteVon<CDlgGeomet>(Master());
        if (!e || e->text(0).toStdString() != stueck(8) || !geo || !geo->isVisible()) return;
        if (brn::test::Control<QLineEdit>(geo, CDlgGeomet::IDC_L)->text().toDouble() != 1.0)
            brn::test::Tippe(geo, CDlgGeomet::IDC_L, QStringLiteral("1"));
    };
    Verweigert();
    EXPECT_TRUE(WeiterBisZumErgebnis(laenge8));
    EXPECT_EQ(Verweigert(), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(V(8).m_cwdL.m_dW, 1.0) << "typed on its page";
    int nBesuche = 0;
    for (int b = 2; b <= 7; ++b) nBesuche += Besuche(stueck(b));
    EXPECT_EQ(nBesuche, 1) << Liste(m_besucht);
    EXPECT_EQ(Besuche(stueck(8)), 1) << Liste(m_besucht);
}

// A hidden member of a group left to be reviewed (as a project of an earlier version may hold it):
// the run names the group's item and opens it; taken over, that page confirms the member, and the
// next run calculates.
TEST_F(GruppeAlsEinElement, ARefusalOfAHiddenMemberOpensThePageThatConfirmsIt)
{
    OeffneBeispiel(kFuenf);
    Gruppen(PInitGruppe::VERBINDUNGSSTUECKE, {1, 1, 0, 0, 0});
    V(2).m_nStatus = 3;
    ASSERT_FALSE(Rechne());
    ASSERT_TRUE(Master().isVisible()) << "the refusal opens the input";
    QTreeWidgetItem* item = Master().AktElement();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0).toStdString(), "Verbindungsstück (1.1)");
    const std::vector<std::string> verweigert = Verweigert();
    ASSERT_FALSE(verweigert.empty());
    EXPECT_NE(verweigert.front().find("Verbindungsstück (1.1)"), std::string::npos) << "it names what it opens";
    EXPECT_EQ(verweigert.front().find("(2.1)"), std::string::npos) << verweigert.front();
    EXPECT_TRUE(Rechne()) << "the group's page taken over confirms 2.1";
    EXPECT_EQ(V(2).m_nStatus, CISCBase::STATUS_GUELTIG);
}

namespace {

class Umgruppieren : public GruppeAlsEinElement, public ::testing::WithParamInterface<bool> {};

}  // namespace

// 160 °C typed on 2.1 only and calculated; then 1.1 and 2.1 grouped. The planner is asked, with both
// temperatures. Yes: 2.1 takes 1.1's 120 °C, the master lists the group once, and the run gives the
// sample's own results (every boiler at 120 °C, worked by hand in Mehrfach-5-Geschosse.rechnung.md).
// No: no group, each keeps its page and its temperature, and the run gives what it gave before.
TEST_P(Umgruppieren, ARegroupingAsksAndTheRunUsesWhatThePagesShow)
{
    const bool bJa = GetParam();
    OeffneBeispiel(kFuenf);
    Tippe(2, kIdTw, "160");
    ASSERT_DOUBLE_EQ(W(2).Tw.m_dW, 160.0);
    ASSERT_TRUE(Rechne());
    const std::string mit160 = beispiel::Kennwerte(*m_doc);

    m_antworten.antworten = {bJa ? brn::IDYES : brn::IDNO};
    Gruppen(PInitGruppe::FEUERSTAETTEN, {1, 1, 0, 0, 0});
    ASSERT_EQ(m_antworten.fragen.size(), 1u);
    EXPECT_NE(Frage().find("Die Feuerstätten 1.1 und 2.1 sollen Gruppe 1 bilden"), std::string::npos) << Frage();
    EXPECT_NE(Frage().find("Abgastemperatur: 1.1 120 °C, 2.1 160 °C"), std::string::npos) << Frage();

    EXPECT_DOUBLE_EQ(W(1).Tw.m_dW, 120.0);
    EXPECT_DOUBLE_EQ(W(2).Tw.m_dW, bJa ? 120.0 : 160.0);
    EXPECT_EQ(W(2).m_nGruppe, bJa ? 1 : 0);
    Master().ShowElement(&m_doc->Projekt);
    Verarbeite();
    EXPECT_EQ(Items(QStringLiteral("Feuerstätte (1.1)")), 1);
    EXPECT_EQ(Items(QStringLiteral("Feuerstätte (2.1)")), bJa ? 0 : 1);

    ASSERT_TRUE(Rechne());
    if (bJa) {
        const std::string beispiel = beispiel::Kennwerte(*m_doc);
        std::ifstream f(fs::path(BRN_EXAMPLES) / "Mehrfach-5-Geschosse.ergebnis.txt", std::ios::binary);
        const std::string erwartet{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        beispiel::VergleicheKennwerte(erwartet, beispiel, "grouped at 120 °C");
    } else {
        beispiel::VergleicheKennwerte(mit160, beispiel::Kennwerte(*m_doc), "not grouped");
    }
}

INSTANTIATE_TEST_SUITE_P(Antwort, Umgruppieren, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Ja" : "Nein"; });

namespace {

// Floor 2's boiler at 18 kW, floor 1's as the sample has it.
void ZweiMit18kW(CBrantelDoc& d)
{
    for (auto& w : d.WaermeListe)
        if (w->m_nBelegung == 2) w->Qn.m_dW = 18.0;
}

// The same, floors 1 and 2 in group 1 already, as a file of an earlier version may hold them.
void ZweiMit18kWInGruppe(CBrantelDoc& d)
{
    ZweiMit18kW(d);
    d.Aufbau.GruppeFst.Zelle(0, 0).m_sW = 1;
    d.Aufbau.GruppeFst.Zelle(1, 0).m_sW = 1;
}

}  // namespace

// 2.1 at 18 kW, 1.1 at the sample's 20 kW, grouped: the planner is told both outputs. Yes: 2.1 takes
// 1.1's 20 kW, as told, and 130 °C typed on the group's page reaches both. No: no group, and 130 °C typed
// on 1.1 leaves 2.1 at 18 kW and 120 °C. A file whose group holds both outputs lists 2.1 on its own,
// and the edit on 1.1's page leaves it too.
TEST_F(GruppeAlsEinElement, AGroupEditChangesNoValueThePlannerWasNotToldOf)
{
    for (bool bJa : {true, false}) {
        SCOPED_TRACE(bJa ? "Ja" : "Nein");
        Oeffne(Variante(kFuenf, ZweiMit18kW, bJa ? "18kW-ja.bn3" : "18kW-nein.bn3"));
        const double dQn = W(1).Qn.m_dW;
        ASSERT_NE(dQn, 18.0);
        m_antworten.fragen.clear();
        m_antworten.antworten = {bJa ? brn::IDYES : brn::IDNO};
        Gruppen(PInitGruppe::FEUERSTAETTEN, {1, 1, 0, 0, 0});
        ASSERT_EQ(m_antworten.fragen.size(), 1u);
        EXPECT_NE(Frage().find("Nennwärmeleistung Qn: 1.1 20 kW, 2.1 18 kW"), std::string::npos) << Frage();
        Tippe(1, kIdTw, "130");
        EXPECT_DOUBLE_EQ(W(1).Tw.m_dW, 130.0);
        EXPECT_DOUBLE_EQ(W(2).Qn.m_dW, bJa ? dQn : 18.0);
        EXPECT_DOUBLE_EQ(W(2).Tw.m_dW, bJa ? 130.0 : 120.0);
        Befehl(brn::ID_FILE_CLOSE);
        Verarbeite();
    }

    Oeffne(Variante(kFuenf, ZweiMit18kWInGruppe, "18kW-Gruppe.bn3"));
    ASSERT_EQ(W(2).m_nGruppe, 1);
    Master().ShowElement(&m_doc->Projekt);
    Verarbeite();
    EXPECT_EQ(Items(QStringLiteral("Feuerstätte (2.1)")), 1) << "a member of other input shows its own page";
    Tippe(1, kIdTw, "130");
    EXPECT_DOUBLE_EQ(W(2).Qn.m_dW, 18.0);
    EXPECT_DOUBLE_EQ(W(2).Tw.m_dW, 120.0);
}

namespace {

// Floor 1 with two boilers as the sample's; its last piece, 1.3, takes in the second boiler's
// piece (an inlet, whose fitting is row 0). Piece 2.1 holds 1.3's input and a 2 × 90° bend (ζ 1.3)
// typed in its row 0.
void ZweiAufEtageEinsMitBogen(CBrantelDoc& d)
{
    d.Aufbau.AnzFst[0].m_sW = 2;
    d.CreateAufbauMF();
    const auto finde = [&d](int b, int p) -> CVerb* {
        for (auto& v : d.VerbListe)
            if (v->m_nBelegung == b && v->m_nPosition == p) return v.get();
        return nullptr;
    };
    CWaerme* w11 = nullptr;
    for (auto& w : d.WaermeListe)
        if (w->m_nBelegung == 1 && w->m_nPosition == 1) w11 = w.get();
    for (auto& w : d.WaermeListe)
        if (w->m_nBelegung == 1 && w.get() != w11) w->CopyDaten(*w11);
    for (int p : {2, 3}) CGruppe::Uebertrage(CGruppe::VERB, *finde(1, 1), *finde(1, p), true);
    CGruppe::Uebertrage(CGruppe::VERB, *finde(1, 3), *finde(2, 1), true);
    finde(2, 1)->m_Zeta.m_aZeta[0] = ZweiBoegen90();
}

}  // namespace

// Pieces 1.3 (with an inlet) and 2.1 (with a bend typed in row 0) differ in that row only; grouping
// them on "Gruppierungen" asks. Yes: 2.1 joins with the group's input, without the bend, and the
// run counts for 2.1 the widening into the chimney alone, 0.7 − 0.3 · 0.05/0.2 = 0.625, rounded 0.63.
TEST_F(GruppeAlsEinElement, PiecesDifferingInRowZeroAreAskedAbout)
{
    Oeffne(Variante(kFuenf, ZweiAufEtageEinsMitBogen, "Bogen-2.1.bn3"));
    ASSERT_EQ(m_doc->VerbListe.size(), 7u);
    m_antworten.antworten = {brn::IDYES};
    Gruppen(PInitGruppe::VERBINDUNGSSTUECKE, {0, 0, 1, 1, 0, 0, 0});
    ASSERT_EQ(m_antworten.fragen.size(), 1u);
    EXPECT_NE(Frage().find("Die Verbindungsstücke 1.3 und 2.1 sollen Gruppe 1 bilden"), std::string::npos) << Frage();
    EXPECT_NE(Frage().find("Einzelwiderstände"), std::string::npos) << Frage();
    EXPECT_EQ(V(2).m_nGruppe, 1);
    EXPECT_EQ(V(2).m_Zeta.m_aZeta[0].nTyp, ZT_LEER);
    Master().ShowElement(&m_doc->Projekt);
    Verarbeite();
    EXPECT_EQ(Items(QStringLiteral("Verbindungsstück (2.1)")), 0);
    ASSERT_TRUE(WeiterBisZumErgebnis());
    EXPECT_NEAR(V(2).m_cwdSummeZeta.m_dW, 0.63, 1e-9);
}

namespace {

// The two-floor sample with a room for each floor: floor 1's a boiler room, floor 2's a
// room-air connection, each with its proposed draught (3 Pa, 4 Pa).
void RaeumeVerschieden(CBrantelDoc& d)
{
    d.Aufbau.GruppeRaum.Zelle(0, 0).m_sW = 1;
    d.Aufbau.GruppeRaum.Zelle(1, 0).m_sW = 2;
    d.CreateAufbauMF();
    for (auto& r : d.AufRaumListe) {
        r->SetArt(r->Belegung == 1 ? CAufRaum_MF::ART_HEIZRAUM : CAufRaum_MF::ART_LUEFTUNGSVERBUND);
        r->SetVorschlag(&r->FoerderdruckZuluft);
        r->m_nStatus = CISCBase::STATUS_GUELTIG;
    }
}

}  // namespace

// "Aufstellräume": 2.1's group 2 -> 1. The question names the kinds as the room page does and says
// all take 1.1's data; Yes: the one room is 1.1's boiler room at 3 Pa, and the run scales that
// draught by the boiler room's law, P_B = 3 Pa · (ṁ/ṁ_ref)². Divided again, both rooms stay boiler
// rooms.
TEST_F(GruppeAlsEinElement, GroupedRoomsTakeTheDataOfTheRoomTheQuestionNames)
{
    Oeffne(Variante("Mehrfach-2-Geschosse.bn3", RaeumeVerschieden, "Raeume.bn3"));
    ASSERT_EQ(m_doc->EinRaumFuerAlle, 0);
    m_antworten.antworten = {brn::IDYES};
    Gruppen(PInitGruppe::AUFSTELLRAEUME, {1, 1});
    ASSERT_EQ(m_antworten.fragen.size(), 1u);
    EXPECT_NE(Frage().find("Art: 1.1 Heizraum, 2.1 Lüftungsverbund"), std::string::npos) << Frage();
    EXPECT_NE(Frage().find("Förderdruck Zuluft: 1.1 3 Pa, 2.1 4 Pa"), std::string::npos) << Frage();
    EXPECT_NE(Frage().find("Ja: alle übernehmen die Angaben von 1.1"), std::string::npos) << Frage();
    ASSERT_EQ(m_doc->EinRaumFuerAlle, 1);
    EXPECT_EQ(m_doc->AufRaum.Art.m_sW, CAufRaum::ART_HEIZRAUM);
    EXPECT_DOUBLE_EQ(m_doc->AufRaum.FoerderdruckZuluft.m_dW, 3.0);

    ASSERT_TRUE(WeiterBisZumErgebnis());
    EXPECT_EQ(m_doc->AufRaum.Art.m_sW, CAufRaum::ART_HEIZRAUM) << "the room's page shows and keeps it";
    const CAufRaum_MF& raum = *m_doc->AufRaumListe.front();
    ASSERT_GT(raum.MassenstromRef, 0.0);
    EXPECT_NEAR(raum.FoerderdruckAktuell, 3.0 * std::pow(raum.Massenstrom / raum.MassenstromRef, 2.0), 1e-9);

    Gruppen(PInitGruppe::AUFSTELLRAEUME, {1, 2});
    ASSERT_EQ(m_doc->EinRaumFuerAlle, 0);
    for (const auto& r : m_doc->AufRaumListe) {
        EXPECT_EQ(r->Art.m_sW, CAufRaum_MF::ART_HEIZRAUM) << r->Belegung;
        EXPECT_DOUBLE_EQ(r->FoerderdruckZuluft.m_dW, 3.0) << r->Belegung;
    }
}

// Five floors, four, five again on "Belegungstabelle", "Weiter" through every page to the result,
// with and without a result between: floor 5's section is back as it left (5 m, 20/36/44 % open,
// cold, warm, as typed), floor 4's is 2.8 m again, and the results are the sample's stored ones,
// which its hand working checks (floor 1 at full load: P_Z 34.7171 Pa, P_B 5.5812 Pa).
TEST_F(GruppeAlsEinElement, FloorsRemovedAndAddedBackGiveTheSamplesResultsAgain)
{
    const auto S = [this](int n) -> CSchorn& {
        for (auto& s : m_doc->SchornListe)
            if (s->m_nBelegung == n) return *s;
        ADD_FAILURE() << "no section " << n;
        return *m_doc->SchornListe.front();
    };
    for (const bool bErgebnis : {true, false}) {
        SCOPED_TRACE(bErgebnis ? "a result between" : "no result between");
        OeffneBeispiel(kFuenf);
        const short nAbluft5 = m_doc->Aufbau.Abluft[4].m_sW;
        Belegungen(4);
        if (HasFatalFailure()) return;
        if (bErgebnis) {
            EXPECT_TRUE(WeiterBisZumErgebnis()) << "four floors";
            EXPECT_NEAR(S(4).m_cwdL.m_dW, 7.8, 1e-9) << "2.8 + 5.0: the height stays";
        }
        Belegungen(5);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(WeiterBisZumErgebnis()) << "five floors again";

        ASSERT_EQ(m_doc->SchornListe.size(), 5u);
        EXPECT_NEAR(S(4).m_cwdL.m_dW, 2.8, 1e-9);
        EXPECT_NEAR(S(5).m_cwdL.m_dW, 5.0, 1e-9);
        EXPECT_NEAR(S(5).m_cwdH.m_dW, 5.0, 1e-9);
        EXPECT_NEAR(S(5).m_cwdAnteilFrei.m_dW, 20.0, 1e-6);
        EXPECT_NEAR(S(5).m_cwdAnteilKalt.m_dW, 36.0, 1e-6);
        EXPECT_NEAR(S(5).m_cwdAnteilWarm.m_dW, 44.0, 1e-6);
        EXPECT_EQ(m_doc->Aufbau.Abluft[4].m_sW, nAbluft5) << "floor 5's row as it left";
        std::ifstream f(fs::path(BRN_EXAMPLES) / "Mehrfach-5-Geschosse.ergebnis.txt", std::ios::binary);
        const std::string erwartet{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        beispiel::VergleicheKennwerte(erwartet, beispiel::Kennwerte(*m_doc), "five floors again");
        ASSERT_NE(m_doc->SKopf.pErgebnisMF, nullptr);
        const CErgebnis_MF::Zelle& z = m_doc->SKopf.pErgebnisMF->GetMatrix(0).At(0, 0);
        EXPECT_NEAR(z.Druck - z.Zuluft, 34.7171 - 5.5812, 0.1) << "the run stops its balance within 0.1 Pa";
        Befehl(brn::ID_FILE_CLOSE);
        Verarbeite();
    }
}

// Mehrfach-2-Geschosse: both floors in one room on "Gruppierungen", its page set to "manuelle
// Vorgabe Förderdruck Zuluft" with 8 Pa typed (no kind's default), the result; then floor 2's room
// made its own again. Both rooms hold "manuelle Vorgabe" and the typed 8 Pa, and the result scales
// each room's 8 Pa by its own boiler as the sample's hand working does with its 4 Pa:
// P_B = p · (ṁ/ṁ_ref)^1.5, ṁ_ref = 0.01 kg/s.
TEST_F(GruppeAlsEinElement, RoomsMadeTheirOwnAgainKeepTheDraughtTypedForTheRoomOfAll)
{
    OeffneBeispiel("Mehrfach-2-Geschosse.bn3");
    Gruppen(PInitGruppe::AUFSTELLRAEUME, {1, 1});
    ASSERT_EQ(m_doc->EinRaumFuerAlle, 1);
    Master().ShowElement(&m_doc->AufRaum);
    Verarbeite();
    auto* raum = SeiteVon<CDlgAufRaum>(Master());
    ASSERT_NE(raum, nullptr);
    auto* manuell = brn::test::Control<QAbstractButton>(raum, CDlgAufRaum::IDC_MANUELL);
    ASSERT_NE(manuell, nullptr);
    QTest::mouseClick(manuell, Qt::LeftButton);
    Verarbeite();
    brn::test::Tippe(raum, CDlgAufRaum::IDC_FOERDERDRUCK, QStringLiteral("8"));
    WeiterBisZumNaechstenElement(Master());
    ASSERT_EQ(m_doc->AufRaum.Art.m_sW, CAufRaum::ART_MANUELL);
    ASSERT_DOUBLE_EQ(m_doc->AufRaum.FoerderdruckZuluft.m_dW, 8.0);
    ASSERT_TRUE(WeiterBisZumErgebnis());

    Gruppen(PInitGruppe::AUFSTELLRAEUME, {1, 2});
    ASSERT_EQ(m_doc->EinRaumFuerAlle, 0);
    EXPECT_TRUE(m_antworten.fragen.empty()) << Frage();
    for (const auto& r : m_doc->AufRaumListe) {
        SCOPED_TRACE(r->Belegung);
        EXPECT_EQ(r->Art.m_sW, CAufRaum_MF::ART_MANUELL);
        EXPECT_DOUBLE_EQ(r->FoerderdruckZuluft.m_dW, 8.0);
        EXPECT_EQ(r->FoerderdruckZuluft.m_nStatus, WS_EINGABE);
    }
    // The rooms' table shows the kind each room holds.
    Master().ShowElement(m_doc->AufRaumListe.front().get());
    Verarbeite();
    auto* raeume = SeiteVon<CDlgAufraumMF_V2>(Master());
    ASSERT_NE(raeume, nullptr);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        CDlgAufraumLine* zeile = raeume->Zeile(i);
        ASSERT_NE(zeile, nullptr);
        auto* art = brn::test::Control<QComboBox>(zeile, CDlgAufraumLine::IDC_ART);
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->currentText(), QStringLiteral("manuelle Vorgabe"));
    }

    ASSERT_TRUE(WeiterBisZumErgebnis());
    ASSERT_NE(m_doc->SKopf.pErgebnisMF, nullptr);
    for (int b : {1, 2}) {
        SCOPED_TRACE(b);
        const CErgebnis_MF::Zelle& z = m_doc->SKopf.pErgebnisMF->GetMatrix(0).At(b - 1, 0);
        EXPECT_NEAR(z.Zuluft, 8.0 * std::pow(z.Massenstrom / 0.01, 1.5), 0.01);
        EXPECT_GT(z.Zuluft, 8.0);
    }
}
