// The caption of an element page from its INI section, the document's layout and the element's ids,
// and the header colours read from the INI file.
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/elements/CBrnDialog.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/QtFakeWerteObjekt.h"

namespace {

using brn::dlg::LeseFarbe;
using brn::dlg::SeitenKopf;

class SeitenKopfTest : public ::testing::Test {
protected:
    // A chimney of n sections, the last one the top piece when bAufsatz.
    void Schornstein(int n, bool bAufsatz)
    {
        m_doc.SchornListe.clear();
        for (int i = 0; i < n; ++i) {
            auto s = std::make_unique<CSchorn>();
            s->m_nBelegung = i + 1;
            s->m_nPosition = i + 1;
            s->m_bAufsatz = bAufsatz && i == n - 1;
            m_doc.SchornListe.push_back(std::move(s));
        }
    }
    static CSchorn Abschnitt(int nB, int nP)
    {
        CSchorn s;
        s.m_nBelegung = nB;
        s.m_nPosition = nP;
        return s;
    }

    brn::test::CBeispielUmgebung m_umgebung;
    CBrantelDoc m_doc;
};

TEST_F(SeitenKopfTest, FeuerstaetteMitIdsNurInMehrfachbelegung)
{
    CWaerme w;
    w.m_nBelegung = 2;
    w.m_nPosition = 3;
    EXPECT_EQ(SeitenKopf("WRZ", m_doc, &w), "Feuerstätte");
    m_doc.Mehrfachbelegung = 1;
    EXPECT_EQ(SeitenKopf("WRZ", m_doc, &w), "Feuerstätte (2.3)");
}

TEST_F(SeitenKopfTest, Verbindungsstueck)
{
    CVerb v;
    v.m_nBelegung = 1;
    v.m_nPosition = 2;
    struct Fall {
        int nHose, nAbsVerb, bMF, nP;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {0, 0, 0, 2, "Verbindungsstück"},                    // single section: no number
        {0, 1, 0, 2, "Verbindungsstück (2)"},                // several sections: the position
        {0, -1, 0, 2, "Verbindungsstück"},                   // none at all
        {0, 0, 1, 2, "Verbindungsstück (1.2)"},              // multiple occupancy: both ids
        {1, 1, 0, 1, "Verbindungsstück, VOR Hosenstück"},    // breeches piece in the connecting piece
        {1, 1, 0, 2, "Verbindungsstück, NACH Hosenstück"},
        {1, 0, 1, 3, "Verbindungsstück, NACH Hosenstück"},   // the breeches texts win over MF
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        m_doc.Aufbau.Hosenstueck.m_sW = static_cast<short>(f.nHose);
        m_doc.Aufbau.AbsVerb.m_sW = static_cast<short>(f.nAbsVerb);
        m_doc.Mehrfachbelegung = f.bMF;
        v.m_nPosition = f.nP;
        EXPECT_EQ(SeitenKopf("VERB", m_doc, &v), f.erwartet);
    }
}

TEST_F(SeitenKopfTest, Schornsteinabschnitt)
{
    struct Fall {
        int nAbschnitte;
        bool bAufsatz;
        int nAbsSchorn, nHose, bHoseTeil1, nB, nP;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {1, false, 0, 0, 0, 1, 1, "Abgasanlage senkrecht"},
        {3, false, 2, 0, 0, 2, 5, "Abgasanlage senkrecht (2)"},   // more than two sections: first id
        {2, false, 1, 0, 0, 2, 5, "Abgasanlage senkrecht (2)"},   // two without top piece: first id
        {2, true, 1, 0, 0, 1, 4, "Abgasanlage senkrecht (4)"},    // two with top piece: by the layout, second id
        {2, true, 0, 0, 0, 1, 4, "Abgasanlage senkrecht"},
        {2, false, 1, 2, 0, 1, 1, "Abgasanlage waagrecht, VOR Hosenstück"},
        {2, false, 1, 2, 1, 1, 1, "Abgasanlage senkrecht, NACH Hosenstück"},  // per EN 13384-1
        {2, false, 1, 2, 0, 2, 2, "Abgasanlage senkrecht, NACH Hosenstück"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        Schornstein(f.nAbschnitte, f.bAufsatz);
        m_doc.Aufbau.AbsSchorn.m_sW = static_cast<short>(f.nAbsSchorn);
        m_doc.Aufbau.Hosenstueck.m_sW = static_cast<short>(f.nHose);
        m_doc.Aufbau.HoseNachTeil1.m_sW = static_cast<short>(f.bHoseTeil1);
        const CSchorn s = Abschnitt(f.nB, f.nP);
        EXPECT_EQ(SeitenKopf("SCHORN", m_doc, &s), f.erwartet);
    }
    // The air-transfer opening and the top piece come before every numbering.
    Schornstein(3, false);
    CSchorn s = Abschnitt(1, 1);
    s.m_bUeberStroem = 1;
    s.m_bAufsatz = 1;
    EXPECT_EQ(SeitenKopf("SCHORN", m_doc, &s), "Abgasanlage senkrecht (Überströmöffnung)");
    s.m_bUeberStroem = 0;
    EXPECT_EQ(SeitenKopf("SCHORN", m_doc, &s), "Aufsatz");
}

TEST_F(SeitenKopfTest, FesteTexteUndUnbekannteSektion)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"MUENDUNG", "Mündung"},           {"PROJEKT", "Projektdaten"},
        {"INIT-EINFACH", "Aufbau Feuerungsanlage"}, {"Grunddaten", "Grunddaten der Berechnung"},
        {"AufRaum", "Aufstellraum"},       {"WTAUSCHER", "Wärmetauscher"},
        {"Nebenluft", "Nebenluftvorrichtung"}, {"ABGASABL", "Abluftöffnung"},
        {"grunddaten", ""},  // names compare case-sensitively
        {"SONST", ""},
    };
    for (const auto& [section, erwartet] : faelle) EXPECT_EQ(SeitenKopf(section, m_doc, nullptr), erwartet) << section;
}

TEST(LeseFarbe, DreiZahlenJeEinByteFehlendeSindNull)
{
    EXPECT_EQ(LeseFarbe("255 12"), (std::array<int, 3>{255, 12, 0}));
    EXPECT_EQ(LeseFarbe("1 2 3"), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(LeseFarbe(""), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(LeseFarbe("256 -1 7"), (std::array<int, 3>{0, 255, 7}));  // taken as bytes
}

// 800 x 600: a child 100 pixels wide becomes 78; the window gains 10 pixels of height first.
TEST(SkaliereFenster, MultiplizierenUndTeilenGanzzahlig)
{
    const QSize klein(800, 600);
    // x 40*800/1024 = 31.25 -> 31; y 30*600/768 = 23.4 -> 23; w 100*800/1024 = 78.1 -> 78;
    // h (200+10)*600/768 = 164.06 -> 164.
    EXPECT_EQ(brn::dlg::SkaliereFenster(QRect(40, 30, 100, 200), klein), QRect(31, 23, 78, 164));
    EXPECT_EQ(brn::dlg::SkaliereSchrift(16, klein), 12);  // 16*600/768 = 12.5 -> 12
    EXPECT_EQ(brn::dlg::SkaliereFenster(QRect(0, 0, 1024, 758), QSize(1024, 768)), QRect(0, 0, 1024, 768));
}

// The header colours come from the element's section; without keys the defaults.
TEST_F(SeitenKopfTest, KopffarbenAusDerIniDatei)
{
    brn::test::CFakeWerteObjekt objekt;  // section "TestObjekt"
    QWidget flaeche;
    {
        CBrnDialog seite(0, nullptr, &objekt, PROMPT_KEINE);
        ASSERT_TRUE(seite.CreateMaske(&flaeche, {}, &m_doc));
        EXPECT_EQ(seite.m_clrKopf, QColor(255, 255, 128));
        EXPECT_EQ(seite.m_clrKopfText, QColor(0, 0, 0));
        EXPECT_EQ(seite.m_strKopf, "");
    }
    brn::AppIni().WriteString("TestObjekt", "CLHEADER", "10 20 30");
    brn::AppIni().WriteString("TestObjekt", "CLFONT", "255 12");
    CBrnDialog seite(0, nullptr, &objekt, PROMPT_KEINE);
    ASSERT_TRUE(seite.CreateMaske(&flaeche, {}, &m_doc));
    EXPECT_EQ(seite.m_clrKopf, QColor(10, 20, 30));
    EXPECT_EQ(seite.m_clrKopfText, QColor(255, 12, 0));
    ASSERT_TRUE(seite.CreateMaske(&flaeche, "PROJEKT", &m_doc));
    EXPECT_EQ(seite.m_strKopf, "Projektdaten");
}

}  // namespace
