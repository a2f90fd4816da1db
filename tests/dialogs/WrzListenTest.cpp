// The manufacturer and type lists of the heat-generator page over small records added to the
// heat-generator and manufacturer tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QtWidgets/QComboBox>

#include "MasterHarness.h"
#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CWaermeDBTab.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/elements/WrzListen.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "support/BeispielUmgebung.h"
#include "support/TempFolder.h"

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
}

}  // namespace
