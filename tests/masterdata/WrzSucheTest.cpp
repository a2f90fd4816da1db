// The heat-generator search: the criteria as a typed query over a dozen records, the dialog's
// manufacturer list, its output fields, the question without criteria, the hit list, the panel
// beside it, the deletion of a hand-entered record and the pack when the dialog closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "WrzTestDaten.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "dialogs/masterdata/CdlgWrzSuche.h"
#include "dialogs/masterdata/WrzSuche.h"
#include "platform/StringTable.h"
#include "support/QtTestHilfen.h"
#include "ui/CBitmapButton.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::wdb::WrzSuchKriterien;

class WrzSuche : public ::testing::Test {
protected:
    // The heat-generator numbers of the hits.
    std::set<long> Nummern(WrzSuchKriterien k)
    {
        brn::wdb::OrdneLeistung(k.dQnVon, k.dQnBis);
        std::set<long> n;
        for (const auto& t : brn::wdb::SucheWrz(m_daten.Tab(), k)) {
            m_daten.Tab().GetData()->Go(t.nSatz);
            n.insert(m_daten.Tab().m_WRZNR.GetLong());
        }
        return n;
    }
    brn::test::CWrzTestDaten m_daten;
};

struct SuchFall {
    const char* name;
    WrzSuchKriterien k;
    std::set<long> erwartet;
};

TEST_F(WrzSuche, KriterienWaehlenDieSaetze)
{
    const auto k = [](auto fn) {
        WrzSuchKriterien x;
        fn(x);
        return x;
    };
    const SuchFall faelle[] = {
        // The upper bound 0 takes the lower one: exactly 10 kW, not 10.5.
        {"von 10 bis 0", k([](auto& x) { x.dQnVon = 10; }), {104, 111}},
        // 30 to 20 is 20 to 30; the deleted record of 9 kW never shows.
        {"von 30 bis 20", k([](auto& x) { x.dQnVon = 30, x.dQnBis = 20; }), {101, 103, 105, 109, 110, 112}},
        {"Hersteller und Brennstoff", k([](auto& x) { x.strHersteller = "Alpha", x.nBrstNr = 0; }), {101, 102, 112}},
        {"Brennwertgeräte", k([](auto& x) { x.bBrennwert = true; }), {105}},
        {"Jahr und Hersteller", k([](auto& x) { x.strBaujahr = "2004", x.strHersteller = "Zeta"; }), {111, 113}},
        // After upper-casing both: "lux" is part of "Deluxe 24".
        {"Teil der Bezeichnung", k([](auto& x) { x.strTyp = "lux", x.nSuchart = 1; }), {103}},
        // "Mnk" codes as M520: M523 is in the range, M532 is not.
        {"ähnliche Bezeichnung", k([](auto& x) { x.strTyp = "Mnk"; }), {109}},
        // The quote is a character of the text, nothing else.
        {"Anführungszeichen", k([](auto& x) { x.strTyp = "Z'Top 12"; }), {106}},
        {"Anführungszeichen als Teil", k([](auto& x) { x.strTyp = "'top", x.nSuchart = 1; }), {106}},
        {"Hersteller mit Anführungszeichen", k([](auto& x) { x.strHersteller = "Alpha' .or. 'x"; }), {}},
        // Without criteria: every record with an output, the deleted one left out.
        {"alles", {}, {101, 102, 103, 104, 105, 106, 107, 109, 110, 111, 112, 113}},
    };
    for (const SuchFall& f : faelle) EXPECT_EQ(Nummern(f.k), f.erwartet) << f.name;
    EXPECT_EQ(CDatenbank::GetSoundex("Mnk"), "M520");
    EXPECT_EQ(m_daten.Tab().GetData()->SelectedTag(), m_daten.Tab().m_tagKEY_H);
}

TEST_F(WrzSuche, OffenerKaminSuchtNurSaetzeOhneLeistung)
{
    brn::test::CWrzTestDaten::FuelleWaermeDB(m_daten.Tab(), {{"Zeta", "Offen 1", 11, 0.0, 114}});
    WrzSuchKriterien k;
    k.nFeuerstaette = 1;
    k.dQnVon = 10;  // ignored
    EXPECT_EQ(Nummern(k), (std::set<long>{114}));
    k.nFeuerstaette = 0;
    k.dQnVon = 0;
    EXPECT_EQ(Nummern(k).count(114), 0u);
}

TEST_F(WrzSuche, TrefferZeilenUndLeistungsText)
{
    WrzSuchKriterien k;
    k.strHersteller = "Alpha";
    const auto t = brn::wdb::SucheWrz(m_daten.Tab(), k);
    ASSERT_EQ(t.size(), 4u);
    // PRIM_E runs descending: "Therm 24" before "Therm 11" before "Deluxe 24".
    EXPECT_EQ(t[0].strTyp, "Therm 24");
    EXPECT_EQ(t[2].strTyp, "Therm 11");
    EXPECT_EQ(t[3].strTyp, "Deluxe 24");
    EXPECT_EQ(t[0].strLeistung, "8.5 - 24.0 kW");
    EXPECT_EQ(t[2].strLeistung, "11.0 kW");
    EXPECT_EQ(t[3].strBrennstoff, brn::wdb::BrennstoffName(6));
    EXPECT_FALSE(t[3].strBrennstoff.empty());
    EXPECT_EQ(brn::wdb::BrennstoffName(77), "");
}

TEST_F(WrzSuche, SatzNummerNachDemPacken)
{
    brn::CXBaseTable& d = *m_daten.Tab().GetData();
    d.Go(m_daten.Satz(107));
    d.Delete();
    // Record 8 (108) and record 7 (107) go: record 9 becomes 7, record 6 stays.
    EXPECT_EQ(brn::wdb::SatzNachPacken(m_daten.Tab(), 9), 7);
    EXPECT_EQ(brn::wdb::SatzNachPacken(m_daten.Tab(), 6), 6);
    EXPECT_EQ(brn::wdb::SatzNachPacken(m_daten.Tab(), 7), 0);
    EXPECT_EQ(brn::wdb::SatzNachPacken(m_daten.Tab(), 0), 0);
}

// ---- The dialog ----

class WrzSucheDialog : public WrzSuche {
protected:
    CdlgWrzSuche& Dialog(int nBrst = -1, const std::string& hersteller = {})
    {
        m_dlg = std::make_unique<CdlgWrzSuche>();
        m_dlg->m_nVorgabeBrst = nBrst;
        m_dlg->m_strVorgabeHersteller = hersteller;
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_dlg.get()));
        return *m_dlg;
    }
    void Tippe(int nId, const QString& text)
    {
        auto* e = brn::test::Control<CParsedEdit>(m_dlg.get(), nId);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    QString Text(int nId) { return brn::test::Control<QLineEdit>(m_dlg.get(), nId)->text(); }
    void Suche() { QTest::mouseClick(brn::test::Control<CBitmapButton>(m_dlg.get(), 1239), Qt::LeftButton); }
    QTreeWidget* Liste() { return m_dlg->Liste(); }
    // The row of the type.
    QTreeWidgetItem* Zeile(const QString& typ)
    {
        for (int i = 0; i < Liste()->topLevelItemCount(); ++i)
            if (Liste()->topLevelItem(i)->text(1) == typ) return Liste()->topLevelItem(i);
        return nullptr;
    }
    void Waehle(const QString& typ)
    {
        QTreeWidgetItem* z = Zeile(typ);
        ASSERT_NE(z, nullptr) << typ.toStdString();
        Liste()->setCurrentItem(z);
    }
    QPushButton* Knopf(int nId) { return brn::test::Control<QPushButton>(m_dlg.get(), nId); }

    brn::test::CAntworten m_antworten;
    std::unique_ptr<CdlgWrzSuche> m_dlg;
};

TEST_F(WrzSucheDialog, VorgabenUndHerstellerNachBrennstoff)
{
    CdlgWrzSuche& d = Dialog(6, "Alpha");
    auto* brst = brn::test::Control<QComboBox>(&d, 1140);
    auto* hst = brn::test::Control<QComboBox>(&d, 1647);
    EXPECT_EQ(brst->itemText(0).toStdString(), "alle");
    EXPECT_EQ(brst->currentText().toStdString(), brn::wdb::BrennstoffName(6));
    EXPECT_EQ(hst->itemText(0).toStdString(), "----- alle");
    QStringList namen;
    for (int i = 1; i < hst->count(); ++i) namen << hst->itemText(i);
    EXPECT_EQ(namen, (QStringList{"Alpha", "Beta; Wärme", "Epsilon"}));
    EXPECT_EQ(hst->currentText(), "Alpha");
    EXPECT_TRUE(Liste()->isVisible());
    EXPECT_EQ(Liste()->topLevelItemCount(), 0);  // no search on opening
    EXPECT_TRUE(Knopf(3)->isHidden());
    for (int id : {1438, 1730, 1778}) EXPECT_TRUE(Knopf(id)->isHidden()) << id;

    // A fuel of which Alpha makes nothing: no manufacturer chosen, so none is searched for.
    brst->setCurrentIndex(brst->findText(QString::fromStdString(brn::wdb::BrennstoffName(1))));
    d.OnSelchangeBrennstoff();
    EXPECT_EQ(hst->currentIndex(), -1);
    EXPECT_EQ(hst->count(), 2);  // "----- alle" and Gamma
    Suche();
    ASSERT_EQ(Liste()->topLevelItemCount(), 1);
    EXPECT_EQ(Liste()->topLevelItem(0)->text(1), "Z'Top 12");
}

TEST_F(WrzSucheDialog, LeistungsfelderWerdenGeordnet)
{
    Dialog();
    Tippe(1138, "10");
    Suche();
    EXPECT_EQ(Text(1139), "10");
    EXPECT_EQ(Text(1041), "2");
    QStringList typen;
    for (int i = 0; i < Liste()->topLevelItemCount(); ++i) typen << Liste()->topLevelItem(i)->text(1);
    typen.sort();
    EXPECT_EQ(typen, (QStringList{"B-10", "Z10"}));

    Tippe(1138, "30");
    Tippe(1139, "20");
    Suche();
    EXPECT_EQ(Text(1138), "20");
    EXPECT_EQ(Text(1139), "30");
    EXPECT_EQ(Text(1041), "6");
    // Sorted by the manufacturer column.
    QStringList hersteller;
    for (int i = 0; i < Liste()->topLevelItemCount(); ++i) hersteller << Liste()->topLevelItem(i)->text(0);
    QStringList sortiert = hersteller;
    std::stable_sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(hersteller, sortiert);
}

TEST_F(WrzSucheDialog, OhneKriterienWirdGefragt)
{
    Dialog();
    m_antworten.m_antworten = {brn::IDNO};
    Suche();
    ASSERT_EQ(m_antworten.m_texte.size(), 1u);
    EXPECT_EQ(m_antworten.m_texte[0], brn::LoadString(10824));
    EXPECT_TRUE(Liste()->isHidden());
    EXPECT_EQ(Liste()->topLevelItemCount(), 0);
    EXPECT_TRUE(brn::test::Control<QComboBox>(m_dlg.get(), 1140)->hasFocus());

    m_antworten.m_antworten = {brn::IDYES};
    Suche();
    EXPECT_TRUE(Liste()->isVisible());
    EXPECT_EQ(Liste()->topLevelItemCount(), 12);
    EXPECT_EQ(Text(1041), "12");

    // Nothing found: the message, the list hidden, the count as it was.
    Tippe(1220, "Gibtsnicht");
    auto* teil = brn::test::Control<QRadioButton>(m_dlg.get(), 1746);
    QTest::mouseClick(teil, Qt::LeftButton, {}, QPoint(6, teil->height() / 2));
    EXPECT_TRUE(teil->isChecked());
    Suche();
    EXPECT_EQ(m_antworten.m_texte.back(), brn::LoadString(158));
    EXPECT_TRUE(Liste()->isHidden());
    EXPECT_EQ(Text(1041), "12");
}

TEST_F(WrzSucheDialog, AuswahlZeigtTafelUndLoeschenNurFuerHandeingaben)
{
    Dialog();
    m_antworten.m_antworten = {brn::IDYES};
    Suche();
    CDlgWrzInfo* info = m_dlg->Info();
    EXPECT_TRUE(info->isHidden());
    Waehle("Therm 11");
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(Knopf(3)->isHidden());
    // The panel's left edge on the list's right edge, its top on the list's top.
    EXPECT_EQ(info->pos(), Liste()->mapToGlobal(QPoint(Liste()->width(), 0)));
    Waehle("Hand 15");
    EXPECT_TRUE(Knopf(3)->isVisible());
    EXPECT_TRUE(info->m_bHand);
    Waehle("B-20");
    EXPECT_TRUE(Knopf(3)->isHidden());
    EXPECT_EQ(info->m_strTexte[CDlgWrzInfo::T_PWTEXT], "Pwo");
}

TEST_F(WrzSucheDialog, LoeschenMarktZeileUndPacktBeimSchliessen)
{
    const long nAnzahl = m_daten.Tab().GetData()->RecCount();
    ASSERT_EQ(nAnzahl, 13);
    Dialog();
    m_antworten.m_antworten = {brn::IDYES};
    Suche();
    Waehle("Hand 15");
    m_antworten.m_antworten = {brn::IDNO};
    QTest::mouseClick(Knopf(3), Qt::LeftButton);
    EXPECT_EQ(Zeile("Hand 15")->data(0, Qt::UserRole).toLongLong(), m_daten.Satz(107));
    m_antworten.m_antworten = {brn::IDYES};
    QTest::mouseClick(Knopf(3), Qt::LeftButton);
    EXPECT_EQ(m_antworten.m_texte.back(), brn::LoadString(10011));
    QTreeWidgetItem* z = Liste()->currentItem();
    EXPECT_EQ(z->text(1), "*");
    EXPECT_EQ(z->data(0, Qt::UserRole).toLongLong(), 0);
    EXPECT_TRUE(Knopf(3)->isHidden());
    EXPECT_TRUE(m_dlg->Info()->isHidden());
    EXPECT_EQ(m_dlg->m_bGeloescht, 1);

    // Accepting the deleted row hands back nothing; closing packs both deleted records away.
    QTest::mouseClick(Knopf(1), Qt::LeftButton);
    EXPECT_EQ(m_dlg->result(), brn::IDOK);
    EXPECT_EQ(m_dlg->m_lSatzNr, 0);
    EXPECT_EQ(m_daten.Tab().GetData()->RecCount(), nAnzahl - 2);
    EXPECT_EQ(m_daten.Satz(107), 0);
    EXPECT_EQ(m_daten.Satz(108), 0);
}

// A record behind a deleted one moves down when the table is packed: the record handed back is
// still the appliance the user chose.
TEST_F(WrzSucheDialog, GewaehlterSatzUeberlebtDasPacken)
{
    Dialog();
    m_antworten.m_antworten = {brn::IDYES};
    Suche();
    Waehle("Hand 15");
    m_antworten.m_antworten = {brn::IDYES};
    QTest::mouseClick(Knopf(3), Qt::LeftButton);
    Waehle("Mundt");
    ASSERT_EQ(Liste()->currentItem()->data(0, Qt::UserRole).toLongLong(), 9);
    QTest::mouseClick(Knopf(1), Qt::LeftButton);
    ASSERT_GT(m_dlg->m_lSatzNr, 0);
    m_daten.Tab().GetData()->Go(m_dlg->m_lSatzNr);
    EXPECT_EQ(m_daten.Tab().m_WRZNR.GetLong(), 109);
}

TEST_F(WrzSucheDialog, DoppelklickUebernimmtAbbrechenNicht)
{
    Dialog(-1, "Zeta");
    Suche();
    ASSERT_EQ(Liste()->topLevelItemCount(), 2);
    QTreeWidgetItem* z = Zeile("Z10");
    const QRect r = Liste()->visualItemRect(z);
    QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(Liste()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(m_dlg->result(), brn::IDOK);
    EXPECT_EQ(m_dlg->m_lSatzNr, m_daten.Satz(111));

    Dialog(-1, "Zeta");
    Suche();
    Waehle("Z10");
    QTest::mouseClick(Knopf(2), Qt::LeftButton);
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

}  // namespace

namespace {

// The maintenance commands behind the hidden buttons write beside the table; help answers once.
TEST_F(WrzSucheDialog, WartungUndHilfeAusDemDialog)
{
    Dialog(-1, "Alpha");
    Suche();
    ASSERT_EQ(Liste()->topLevelItemCount(), 4);
    m_dlg->OnExport();
    m_dlg->OnCheck();
    m_dlg->OnDuplikate();
    for (const char* name : {"wdbexport.csv", "wdbcheck.txt", "wdb_duplikate.txt"})
        EXPECT_TRUE(std::filesystem::exists(m_daten.Ordner() / name)) << name;
    EXPECT_EQ(m_antworten.m_texte.back(), "Anzahl Duplikate: 1");

    const std::size_t n = m_antworten.m_texte.size();
    QTest::mouseClick(Knopf(32773), Qt::LeftButton);
    ASSERT_EQ(m_antworten.m_texte.size(), n + 1);  // no help viewer in the tests: one message
    EXPECT_EQ(m_antworten.m_texte.back(), brn::LoadString(61703));
}

// Enter on a chosen row takes it, as "Über&nehmen" does.
TEST_F(WrzSucheDialog, EnterUebernimmt)
{
    Dialog(-1, "Zeta");
    Suche();
    Waehle("Z10");
    Liste()->setFocus();
    brn::test::Taste(Liste(), Qt::Key_Return);
    EXPECT_EQ(m_dlg->result(), brn::IDOK);
    EXPECT_EQ(m_dlg->m_lSatzNr, m_daten.Satz(111));
}

}  // namespace
