// The manufacturer and type lists of the heat-generator page over small records added to the
// heat-generator and manufacturer tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include "MasterHarness.h"
#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "database/WaermeDBSperre.h"
#include "database/CHerstellerTab.h"
#include "database/CWaermeDBTab.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/elements/WrzListen.h"
#include "dialogs/elements/WrzSpeichern.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/CComboWrzTyp.h"
#include "ui/CMyComboBox.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::dlg::WrzListenEintrag;

std::vector<std::string> Texte(const std::vector<WrzListenEintrag>& l)
{
    std::vector<std::string> t;
    for (const auto& e : l) t.push_back(e.strText);
    return t;
}

class WrzListen : public ::testing::Test, public brn::test::CSenken {
protected:
    void SetUp() override
    {
        // Tables of their own, created empty, in place of the program's.
        Datenbank().m_pHERSTELL = std::make_unique<CHerstellerTab>(m_ordner.Path() / "HERSTELL");
        Datenbank().m_pWAERMEDB = std::make_unique<CWaermeDBTab>(m_ordner.Path() / "WAERMEDB");
        CHerstellerTab& h = *Datenbank().m_pHERSTELL;
        ASSERT_TRUE(h.IsOpen()) << h.GetErrorText();
        struct H { const char* name; int vonwas; const char* brst; };
        for (const H& x : {H{"Alpha Test", 1, "03;07;"}, H{"Beta Test", 2, "07;"}, H{"Gamma Test", 1, "03;17;"},
                           H{"Delta Test", 1, "17;07;"}}) {
            h.GetData()->AppendBlank();
            h.m_HERSTELLER.SetStr(x.name);
            h.m_VONWAS.SetInt(x.vonwas);
            h.m_BRST.SetStr(x.brst);
        }
        h.GetData()->Reindex();
        CWaermeDBTab& w = *Datenbank().m_pWAERMEDB;
        struct G { const char* typ; int brst; double qn, feuBr; };
        for (const G& g : {G{"T1", 7, 10.0, 0.0}, G{"T2", 7, 0.0, 0.5}, G{"T3", 7, 20.0, 0.0}, G{"T4", 3, 15.0, 0.0}}) {
            w.GetData()->AppendBlank();
            w.m_HERSTELLER.SetStr("Alpha Test");
            w.m_TYP.SetStr(g.typ);
            w.m_BRST.SetInt(g.brst);
            w.m_QN.SetDouble(g.qn);
            w.m_FEU_BR.SetDouble(g.feuBr);
            w.m_TLFLAG.SetDouble(0.0);
        }
        w.GetData()->Reindex();
    }
    // The fuel index whose fuel number is n.
    static int BrennstoffIndex(int n)
    {
        for (int i = 0; i <= Brennstoffe().count; ++i)
            if (Brennstoffe().rows[static_cast<std::size_t>(i)].BRSTNR == n) return i;
        return -1;
    }

    // The record of the type in the heat-generator table.
    static long TypSatz(const std::string& typ)
    {
        CWaermeDBTab& t = *Datenbank().m_pWAERMEDB;
        for (long r = 1; r <= t.GetData()->RecCount(); ++r) {
            t.GetData()->Go(r);
            if (CTabelle::OhneEndLeer(t.m_TYP.GetStr()) == typ) return r;
        }
        return 0;
    }
    void Klick(CDlgWaerme& seite, int nId)
    {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(seite.GetDlgItem(nId)), Qt::LeftButton);
    }

    brn::test::CBeispielUmgebung m_umgebung;
    brn::test::TempFolder m_ordner;
};

// Fuel 7 lists exactly the manufacturers of heat generators whose fuel list holds "07;": checked
// against a pass over every record.
TEST_F(WrzListen, HerstellerNachBrennstoff)
{
    CHerstellerTab& h = *Datenbank().m_pHERSTELL;
    const std::vector<std::string> liste = Texte(brn::dlg::HerstellerListe(&h, 7));
    std::vector<std::string> erwartet;
    brn::CXBaseTable& d = *h.GetData();
    for (long r = 1; r <= d.RecCount(); ++r) {
        d.Go(r);
        if (h.m_VONWAS.GetInt() == 1 && h.m_BRST.GetStr().find("07;") != std::string::npos)
            erwartet.push_back(CTabelle::OhneEndLeer(h.m_HERSTELLER.GetStr()));
    }
    std::vector<std::string> sortiert = liste;
    std::sort(sortiert.begin(), sortiert.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(sortiert, erwartet);
    // Beta makes no heat generators; Gamma's "17;" is not "07;".
    EXPECT_EQ(sortiert, (std::vector<std::string>{"Alpha Test", "Delta Test"}));
    EXPECT_EQ(d.SelectedTag(), h.m_tagPRIMARY);
    EXPECT_TRUE(brn::dlg::HerstellerListe(nullptr, 7).empty());
}

TEST_F(WrzListen, TypenNachHerstellerBrennstoffUndAnlage)
{
    CWaermeDBTab& w = *Datenbank().m_pWAERMEDB;
    EXPECT_EQ(Texte(brn::dlg::TypListe(&w, "Alpha Test", 7, false)), (std::vector<std::string>{"T1", "T3"}));
    EXPECT_EQ(Texte(brn::dlg::TypListe(&w, "Alpha Test", 7, true)), (std::vector<std::string>{"T2"}));
    EXPECT_EQ(Texte(brn::dlg::TypListe(&w, "Alpha Test", 3, false)), (std::vector<std::string>{"T4"}));
    // A typed name is a key, never a query: quotes and operators find nothing and break nothing.
    EXPECT_TRUE(brn::dlg::TypListe(&w, "Alpha Test' .or. .T. .or. '", 7, false).empty());
    EXPECT_EQ(w.GetData()->SelectedTag(), w.m_tagKEY_H);
}

TEST_F(WrzListen, SeiteBehaeltGetipptenTypUndUebernimmtGewaehltenSatz)
{
    const int idx = BrennstoffIndex(7);
    ASSERT_GE(idx, 0);
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.SetDokument(&doc);
    w.m_nStatus = 1;
    w.Brennstoff.m_sW = static_cast<short>(idx);
    w.Hersteller.m_cs = "alpha test";
    w.Typ.m_cs = "Eigenbau";
    CDlgWaerme seite(w, &doc);
    seite.show();
    QCoreApplication::processEvents();
    QComboBox* typ = seite.Liste(108);
    ASSERT_EQ(typ->count(), 2);
    EXPECT_EQ(typ->currentText().toStdString(), "Eigenbau");
    EXPECT_EQ(seite.Liste(107)->currentText().toStdString(), "Alpha Test");

    typ->setCurrentIndex(1);
    seite.OnSelchangeTyp();
    EXPECT_EQ(w.Typ.m_cs.substr(0, 2), "T3");
    EXPECT_DOUBLE_EQ(w.Qn.m_dW, 20.0);
    EXPECT_EQ(seite.m_nLetzterSatz, typ->currentData().toLongLong());

    // Storing without a year is refused before anything is written.
    const long n = Datenbank().m_pWAERMEDB->GetData()->RecCount();
    w.Baujahr.m_cs.clear();
    seite.Edit(109)->setText("");
    m_meldungen.m_entries.clear();
    seite.OnWrzSave();
    ASSERT_FALSE(m_meldungen.m_entries.empty());
    EXPECT_EQ(m_meldungen.m_entries[0].text, "Feuerstätte wurden nicht komplett eingegeben.");
    EXPECT_EQ(w.m_nStatus, 2);
    EXPECT_EQ(Datenbank().m_pWAERMEDB->GetData()->RecCount(), n);
}

// Storing: a new manufacturer gets HNR 2000; a duplicate asks 217 (No writes nothing, Yes writes
// the new record and only then deletes the old one).
TEST_F(WrzListen, SpeichernNeuUndDuplikat)
{
    CWaermeDBTab& t = *Datenbank().m_pWAERMEDB;
    CHerstellerTab& h = *Datenbank().m_pHERSTELL;
    brn::CXBaseTable& d = *t.GetData();
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.Brennstoff.m_sW = static_cast<short>(BrennstoffIndex(7));
    w.Hersteller.m_cs = "Neuwerk";
    w.Typ.m_cs = "N1";
    w.Baujahr.m_cs = "2020";
    w.Qn.m_dW = 30.0;
    std::vector<std::string> fragen;
    int antwort = brn::IDYES;
    auto frage = [&](const std::string& text, int, int) {
        fragen.push_back(text);
        return antwort;
    };

    const long n0 = d.RecCount();
    auto erg = brn::dlg::SpeichereWrz(w, t, &h, true, frage);
    ASSERT_TRUE(erg.bGespeichert);
    EXPECT_EQ(fragen, (std::vector<std::string>{"Soll die Feuerstätte tatsächlich gespeichert werden ?"}));
    EXPECT_EQ(d.RecCount(), n0 + 1);
    d.Go(erg.nSatz);
    EXPECT_EQ(CTabelle::OhneEndLeer(t.m_HERSTELLER.GetStr()), "Neuwerk");
    EXPECT_DOUBLE_EQ(t.m_QN.GetDouble(), 30.0);
    EXPECT_EQ(t.m_BRST.GetInt(), 7);
    EXPECT_FALSE(erg.bPacken);
    // The new manufacturer: the numbers so far are all below 2000.
    std::vector<WrzListenEintrag> l = brn::dlg::HerstellerListe(&h, 7);
    auto it = std::find_if(l.begin(), l.end(), [](const auto& e) { return e.strText == "Neuwerk"; });
    ASSERT_NE(it, l.end());
    h.GetData()->Go(it->nSatz);
    EXPECT_EQ(h.m_HNR.GetInt(), 2000);

    // The same manufacturer, type and fuel again: No writes nothing.
    fragen.clear();
    w.Qn.m_dW = 40.0;
    antwort = brn::IDNO;
    erg = brn::dlg::SpeichereWrz(w, t, &h, true, frage);
    EXPECT_FALSE(erg.bGespeichert);
    EXPECT_EQ(d.RecCount(), n0 + 1);
    // Yes to both: the new record is written, then the old one deleted.
    fragen.clear();
    antwort = brn::IDYES;
    const long nAlt = n0 + 1;
    erg = brn::dlg::SpeichereWrz(w, t, &h, true, frage);
    ASSERT_TRUE(erg.bGespeichert);
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[1], "Feuerstätte mit identischen Werten als Typ N1 schon in der Datenbank. Daten ändern ?");
    EXPECT_TRUE(erg.bPacken);
    EXPECT_EQ(d.RecCount(), n0 + 2);
    d.Go(nAlt);
    EXPECT_TRUE(d.Deleted());
    d.Go(erg.nSatz);
    EXPECT_FALSE(d.Deleted());
    EXPECT_DOUBLE_EQ(t.m_QN.GetDouble(), 40.0);
}

// A write that fails after the duplicate was confirmed leaves the old record as it was.
TEST_F(WrzListen, MisslungenesSchreibenBehaeltAltenSatz)
{
    CWaermeDBTab& t = *Datenbank().m_pWAERMEDB;
    brn::CXBaseTable& d = *t.GetData();
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.Brennstoff.m_sW = static_cast<short>(BrennstoffIndex(7));
    w.Hersteller.m_cs = "Alpha Test";
    w.Typ.m_cs = "T1";
    w.Baujahr.m_cs = "2020";
    w.Qn.m_dW = 99.0;
    std::vector<std::string> fragen;
    auto frage = [&](const std::string& text, int, int) {
        fragen.push_back(text);
        return brn::IDYES;
    };
    const long nAlt = TypSatz("T1");
    ASSERT_GT(nAlt, 0);
    // The table's folder is gone: the new file cannot be written beside the old one.
    const auto weg = m_ordner.Path().string() + "_weg";
    std::filesystem::rename(m_ordner.Path(), weg);
    const auto erg = brn::dlg::SpeichereWrz(w, t, Datenbank().m_pHERSTELL.get(), true, frage);
    std::filesystem::rename(weg, m_ordner.Path());
    EXPECT_FALSE(erg.bGespeichert);
    EXPECT_FALSE(erg.bPacken);
    ASSERT_EQ(fragen.size(), 3u);
    EXPECT_EQ(fragen[1], "Feuerstätte mit identischen Werten als Typ T1 schon in der Datenbank. Daten ändern ?");
    EXPECT_EQ(fragen[2], "Beim Schreiben der Feuerstättendaten ist ein Fehler aufgetreten.");
    d.Go(nAlt);
    EXPECT_FALSE(d.Deleted());
    EXPECT_DOUBLE_EQ(t.m_QN.GetDouble(), 10.0);
}

// The search hands over fuel number and manufacturer; the found record is taken over with its fuel,
// and both lists show it. No choice changes nothing.
TEST_F(WrzListen, SucheUebernimmtGefundenenSatz)
{
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.SetDokument(&doc);
    w.m_nStatus = 1;
    w.Brennstoff.m_sW = static_cast<short>(BrennstoffIndex(3));
    w.Hersteller.m_cs = "Gamma Test";
    long antwort = 0;
    int nBrst = -1;
    std::string hersteller;
    const auto vorher = CDlgWaerme::s_fnWrzSuche;
    CDlgWaerme::s_fnWrzSuche = [&](QWidget*, int n, const std::string& h) {
        nBrst = n;
        hersteller = h;
        return antwort;
    };
    {
        CDlgWaerme seite(w, &doc);
        seite.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(seite.GetDlgItem(1239)->isEnabled());
        Klick(seite, 1239);
        EXPECT_EQ(nBrst, 3);
        EXPECT_EQ(hersteller, "Gamma Test");
        EXPECT_TRUE(w.Typ.m_cs.empty());
        EXPECT_EQ(w.Brennstoff.m_sW, BrennstoffIndex(3));

        antwort = TypSatz("T3");
        Klick(seite, 1239);
        EXPECT_EQ(CTabelle::OhneEndLeer(w.Typ.m_cs), "T3");
        EXPECT_DOUBLE_EQ(w.Qn.m_dW, 20.0);
        EXPECT_EQ(w.Brennstoff.m_sW, BrennstoffIndex(7));
        EXPECT_EQ(seite.Liste(107)->currentText().toStdString(), "Alpha Test");
        EXPECT_EQ(seite.Liste(108)->currentText().toStdString(), "T3");
        EXPECT_EQ(seite.Liste(108)->count(), 2);
        EXPECT_EQ(seite.m_nLetzterSatz, antwort);
    }
    CDlgWaerme::s_fnWrzSuche = vorher;
}

// The information window gets the manufacturer record of the selected list entry.
TEST_F(WrzListen, HerstellerInfoFuerGewaehltenEintrag)
{
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.SetDokument(&doc);
    w.m_nStatus = 1;
    w.Brennstoff.m_sW = static_cast<short>(BrennstoffIndex(7));
    std::vector<long> saetze;
    const auto vorher = CDlgWaerme::s_fnHrstInfo;
    CDlgWaerme::s_fnHrstInfo = [&](QWidget*, long n) { saetze.push_back(n); };
    {
        CDlgWaerme seite(w, &doc);
        seite.show();
        QCoreApplication::processEvents();
        Klick(seite, 1645);
        EXPECT_TRUE(saetze.empty());  // nothing selected
        QComboBox* h = seite.Liste(107);
        h->setCurrentIndex(h->findText("Delta Test"));
        Klick(seite, 1645);
        ASSERT_EQ(saetze.size(), 1u);
        Datenbank().m_pHERSTELL->GetData()->Go(saetze[0]);
        EXPECT_EQ(CTabelle::OhneEndLeer(Datenbank().m_pHERSTELL->m_HERSTELLER.GetStr()), "Delta Test");
    }
    CDlgWaerme::s_fnHrstInfo = vorher;
}

// The database notice: accepted once, it is not asked again; not accepted, the table is closed for
// the run (its object stays for those who hold it), the database buttons go and no list is filled.
TEST_F(WrzListen, HaftungshinweisSchliesstTabelleFuerDenLauf)
{
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.SetDokument(&doc);
    w.m_nStatus = 1;
    w.Brennstoff.m_sW = static_cast<short>(BrennstoffIndex(7));
    int nFragen = 0, antwort = 1;
    const auto vorher = CDlgWaerme::s_fnHaftung;
    CDlgWaerme::s_fnHaftung = [&](QWidget*) { return ++nFragen, antwort; };
    auto seite = [&] {
        auto s = std::make_unique<CDlgWaerme>(w, &doc);
        s->show();
        QCoreApplication::processEvents();
        return s;
    };
    {
        auto s = seite();
        EXPECT_EQ(nFragen, 1);
        EXPECT_EQ(brn::AppIni().GetInt("WRZ", "Haftung", 0), 1);
        EXPECT_TRUE(Datenbank().m_pWAERMEDB->IsOpen());
        EXPECT_TRUE(s->GetDlgItem(1238)->isEnabled());
        EXPECT_EQ(s->Liste(107)->count(), 2);
    }
    seite();
    EXPECT_EQ(nFragen, 1);

    brn::AppIni().WriteInt("WRZ", "Haftung", 0);
    antwort = 2;
    CWaermeDBTab* gehalten = Datenbank().m_pWAERMEDB.get();
    {
        auto s = seite();
        EXPECT_EQ(nFragen, 2);
        EXPECT_EQ(brn::AppIni().GetInt("WRZ", "Haftung", 0), 2);
        EXPECT_EQ(Datenbank().m_pWAERMEDB.get(), gehalten);
        EXPECT_FALSE(gehalten->IsOpen());
        EXPECT_EQ(w.InDatenbank, 0);
        for (int id : {1238, 1239, 1645}) EXPECT_TRUE(s->GetDlgItem(id)->isHidden()) << id;
        EXPECT_EQ(s->Liste(108)->count(), 0);
        // Maker and type stay in free entry: F6 has no list to go to.
        auto* h = dynamic_cast<CMyComboBox*>(s->GetDlgItem(107));
        ASSERT_TRUE(h && h->Twin());
        EXPECT_TRUE(h->isHidden());
        EXPECT_FALSE(h->Twin()->isHidden());
        brn::test::Taste(h->Twin(), Qt::Key_F6);
        EXPECT_EQ(w.InDatenbank, 0);
        EXPECT_FALSE(h->Twin()->isHidden());
    }
    // Opening on demand does not bring it back for this run.
    brn::AppIni().WriteInt("Global", "WDBPreOpen", 0);
    Datenbank().m_pWAERMEDB.reset();
    Datenbank().OpenWaermeDB(1);
    EXPECT_EQ(Datenbank().m_pWAERMEDB, nullptr);
    HebeWaermeDBSperreAuf();
    CDlgWaerme::s_fnHaftung = vorher;
}


CMyComboBox* Combo(CDlgWaerme& seite, int nId) { return dynamic_cast<CMyComboBox*>(seite.GetDlgItem(nId)); }

// Waits up to two seconds for the condition while the events run.
bool Warte(const std::function<bool()>& f)
{
    for (int i = 0; i < 100 && !f(); ++i) QTest::qWait(20);
    return f();
}

// F6 on manufacturer or type switches both between the table's lists and free entry; the
// information button goes with the lists, and the typed text travels into the other field.
TEST_F(WrzListen, F6WechseltHerstellerUndTypZwischenListeUndFreierEingabe)
{
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.SetDokument(&doc);
    w.m_nStatus = 1;
    w.Brennstoff.m_sW = static_cast<short>(BrennstoffIndex(7));
    w.Hersteller.m_cs = "Alpha Test";
    CDlgWaerme seite(w, &doc);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&seite));
    CMyComboBox* h = Combo(seite, 107);
    CMyComboBox* t = Combo(seite, 108);
    ASSERT_TRUE(h && t);
    ASSERT_TRUE(h->Twin() && t->Twin());
    EXPECT_TRUE(dynamic_cast<CComboWrzTyp*>(t));
    EXPECT_FALSE(h->isHidden());
    EXPECT_TRUE(h->Twin()->isHidden());

    h->setFocus();
    brn::test::Taste(h, Qt::Key_F6);
    EXPECT_EQ(w.InDatenbank, 0);
    EXPECT_TRUE(h->isHidden());
    EXPECT_TRUE(t->isHidden());
    EXPECT_FALSE(h->Twin()->isHidden());
    EXPECT_FALSE(t->Twin()->isHidden());
    EXPECT_TRUE(seite.GetDlgItem(1645)->isHidden());
    EXPECT_EQ(h->Twin()->text().toStdString(), "Alpha Test");

    // A maker typed by hand is kept when the lists come back through the type field.
    h->Twin()->setFocus();
    h->Twin()->setText("Eigenwerk");
    t->Twin()->setFocus();
    brn::test::Taste(t->Twin(), Qt::Key_F6);
    EXPECT_EQ(w.InDatenbank, 1);
    EXPECT_FALSE(h->isHidden());
    EXPECT_FALSE(t->isHidden());
    EXPECT_FALSE(seite.GetDlgItem(1645)->isHidden());
    EXPECT_EQ(w.Hersteller.m_cs, "Eigenwerk");
    EXPECT_EQ(h->currentText().toStdString(), "Eigenwerk");
}

// F2 keeps the manufacturer, the fuel and the outlet form as presets of new heat generators.
TEST_F(WrzListen, F2MerktHerstellerBrennstoffUndQuerschnittsform)
{
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.SetDokument(&doc);
    w.m_nStatus = 1;
    w.Brennstoff.m_sW = static_cast<short>(BrennstoffIndex(7));
    w.Hersteller.m_cs = "Delta Test";
    w.QForm.m_sW = 2;
    CDlgWaerme seite(w, &doc);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&seite));
    for (int nId : {123, 107, 121}) {
        QWidget* c = seite.GetDlgItem(nId);
        c->setFocus();
        brn::test::Taste(c, Qt::Key_F2);
    }
    EXPECT_EQ(brn::AppIni().GetInt("WRZ", "Brst", -1), BrennstoffIndex(7));
    EXPECT_EQ(brn::AppIni().GetString("WRZ", "Default", ""), "Delta Test");
    EXPECT_EQ(brn::AppIni().GetInt(w.GetIniSection(), "QFORM", -1), 2);
    // A new heat generator starts with them.
    CWaerme neu(&doc.Aufbau);
    neu.SetDokument(&doc);
    EXPECT_EQ(neu.QForm.m_sW, 2);
    CDlgWaerme seite2(neu, &doc);
    seite2.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(neu.Brennstoff.m_sW, BrennstoffIndex(7));
    EXPECT_EQ(neu.Hersteller.m_cs, "Delta Test");
    for (const char* key : {"Brst", "Default", "QFORM"}) brn::AppIni().WriteString("WRZ", key, std::nullopt);
}

// Entering an empty list of a new heat generator opens it; a stored one or a filled text does not.
// The open type list shows the record information beside it and hides it again when it closes.
TEST_F(WrzListen, NeueFeuerstaetteOeffnetListeBeimBetreten)
{
    CBrantelDoc doc;
    CWaerme w(&doc.Aufbau);
    w.SetDokument(&doc);
    w.m_nStatus = 0;
    CDlgWaerme seite(w, &doc);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&seite));
    // The fuel the page starts with may have no maker in these tables: 7 has.
    QComboBox* brst = seite.Liste(123);
    brst->setCurrentIndex(BrennstoffIndex(7));
    emit brst->activated(BrennstoffIndex(7));
    CMyComboBox* h = Combo(seite, 107);
    ASSERT_TRUE(h->count() > 0);
    ASSERT_TRUE(w.Hersteller.m_cs.empty());
    h->setFocus();
    ASSERT_TRUE(Warte([&] { return h->view()->isVisible(); }));
    h->hidePopup();

    // Choosing a maker gives the type list; it opens too while the type is empty.
    h->setCurrentIndex(h->findText("Alpha Test"));
    emit h->activated(h->currentIndex());
    auto* t = dynamic_cast<CComboWrzTyp*>(Combo(seite, 108));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->count(), 2);
    w.m_nStatus = 0;
    t->setFocus();
    EXPECT_TRUE(Warte([&] { return t->view()->isVisible(); }));
    ASSERT_TRUE(t->WrzInfo());
    EXPECT_TRUE(Warte([&] { return t->WrzInfo()->isVisible(); }));
    t->hidePopup();
    EXPECT_TRUE(Warte([&] { return !t->WrzInfo()->isVisible(); }));

    // A heat generator entered before: the list stays closed.
    brst->setFocus();
    w.m_nStatus = 1;
    w.Typ.m_cs.clear();
    t->setFocus();
    QTest::qWait(50);
    EXPECT_FALSE(t->view()->isVisible());
}

}  // namespace
