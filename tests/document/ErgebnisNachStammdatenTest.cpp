// A result stands only with the catalogues it was made with: a master-data edit that changes what
// the project's run reads leaves its earlier result neither printed nor exported as valid, and the
// next run marks the project changed when it gives another.
#include <gtest/gtest.h>

#include <string>

#include "BeispielDokumentTest.h"
#include "calculation/CErgebnis.h"
#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"

namespace {

constexpr int kMauerwerk = 104;  // BAUART.csv: solid brick 0.115 m, its layers calculated (WDWCALC)

class ErgebnisNachStammdaten : public BeispielDokumentTest {
protected:
    void SetUp() override
    {
        BeispielDokumentTest::SetUp();
        m_doc->SetView(nullptr);
    }
    // The chimney's wall taken from the catalogue type, as its page's choice takes it.
    void WaehleMauerwerk()
    {
        CSchorn& s = *m_doc->SchornListe.at(0);
        ASSERT_TRUE(s.m_Wdw.SetBauartNr(kMauerwerk, 0, &s.m_cwdRauhigkeit.m_dW, &s.m_cwdRauhigkeitAussen.m_dW,
                                        &s.m_cwdRauhigkeitSchacht.m_dW, false));
        m_doc->OnBerechnung();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
        m_doc->SetModifiedFlag(false);  // saved
    }
    // The chimney-database dialog's save of another first-layer thickness, m.
    static void Mauerdicke(int nSysNr, double dDicke)
    {
        CBauartTab& b = *Datenbank().m_pBAUART;
        brn::CXBaseTable& t = *b.GetData();
        int rc = t.Top();
        while (rc == brn::XB_OK && !t.Eof() && b.m_SYSNR.GetLong() != nSysNr) rc = t.Skip();
        ASSERT_FALSE(t.Eof()) << "no type " << nSysNr;
        ASSERT_TRUE(b.m_W1.SetDouble(dDicke));
        ASSERT_TRUE(b.m_WA.SetDouble(dDicke));
    }
    double Tiob() const { return m_doc->SKopf.aErgebnisse.at(0)->Tiob; }
};

// The brick wall made 0.24 m thick instead of 0.115 m: its resistance rises from
// D_h/(2λ) ln((D_h + 2s)/D_h) = 0.14/1.62 · ln(0.37/0.14) = 0.084 to 0.14/1.62 · ln(0.62/0.14)
// = 0.129 m² K/W (λ 0.81 W/(m K)), so the inner wall at the outlet stays warmer. The result made
// with the thin wall goes out as none, and the message says that the master data changed; the next
// run gives the warmer wall, which the saved file does not hold.
TEST_F(ErgebnisNachStammdaten, ACatalogueEditVoidsTheResultBeforeItGoesOut)
{
    WaehleMauerwerk();
    const double tiobDuenn = Tiob();

    Mauerdicke(kMauerwerk, 0.24);
    m_meldungen.m_entries.clear();
    EXPECT_FALSE(m_doc->PruefeErgebnisVorAusgabe());
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    EXPECT_TRUE(m_doc->ErgebnisVeraltet);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const std::string& text = m_meldungen.m_entries[0].text;
    EXPECT_NE(text.find("Holzofen-Mauerwerk"), std::string::npos) << text;
    EXPECT_NE(text.find("mit Stammdaten berechnet, die seitdem geändert wurden"), std::string::npos) << text;
    EXPECT_NE(text.find("nicht als gültiges Ergebnis"), std::string::npos) << text;
    EXPECT_EQ(text.find("Voreinstellungen"), std::string::npos) << text;

    m_doc->OnBerechnung();
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_GT(Tiob(), tiobDuenn + 1.0);
    EXPECT_TRUE(m_doc->IsModified()) << "the file holds the thin wall's result";
    // The run reads the catalogues and changes nothing in them.
    EXPECT_EQ(m_doc->ErgebnisStammdaten, Datenbank().KatalogStand());
    m_meldungen.m_entries.clear();
    EXPECT_TRUE(m_doc->PruefeErgebnisVorAusgabe());
    EXPECT_TRUE(m_meldungen.m_entries.empty());
}

// An edit of a type the project does not use: proved again, the result stands and goes out; the
// next run gives the same and leaves the project as saved.
TEST_F(ErgebnisNachStammdaten, AnEditThatLeavesTheResultAloneKeepsIt)
{
    WaehleMauerwerk();
    const double tiob = Tiob();
    Mauerdicke(100, 0.03);
    m_meldungen.m_entries.clear();
    EXPECT_TRUE(m_doc->PruefeErgebnisVorAusgabe());
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_TRUE(m_meldungen.m_entries.empty());
    m_doc->OnBerechnung();
    EXPECT_NEAR(Tiob(), tiob, 0.01);
    EXPECT_FALSE(m_doc->IsModified());
}

// A step back to a state calculated with the catalogue as it was: its input comes back, its result
// only when the catalogue in force gives it, and the message names the master data.
TEST_F(ErgebnisNachStammdaten, UndoBringsBackNoResultOfAnEarlierCatalogue)
{
    WaehleMauerwerk();
    CWDouble& tl = m_doc->Aufbau.Grunddaten.m_cwdTl;
    tl.m_dW = 15.0;
    tl.m_nStatus = WS_EINGABE;  // typed as its preset: a new input, the same result
    m_doc->OnBerechnung();
    ASSERT_TRUE(m_doc->CanUndo());

    Mauerdicke(kMauerwerk, 0.24);
    m_meldungen.m_entries.clear();
    m_doc->OnEditUndo();
    EXPECT_EQ(tl.m_nStatus, WS_VORSCHLAG) << "the input was not brought back";
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("Schritt"), std::string::npos) << m_meldungen.m_entries[0].text;
    EXPECT_NE(m_meldungen.m_entries[0].text.find("Stammdaten berechnet, die seitdem geändert wurden"),
              std::string::npos)
        << m_meldungen.m_entries[0].text;
}

}  // namespace
