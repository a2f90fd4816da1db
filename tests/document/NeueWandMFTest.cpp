// A new multiple-occupancy project, made as the program makes it (a new document, the floors
// chosen on the occupancy page): every connecting piece has a wall before its page is opened, its
// thickness proposed and inside its range, and the check before a run asks for no wall thickness.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "document/WaermeVorbelegung.h"
#include "elements/sections/CVerb.h"
#include "support/BeispielUmgebung.h"

namespace {

class NeueWandMF : public DocumentTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
    }
    void TearDown() override
    {
        m_doc.reset();
        m_umgebung.reset();
        DocumentTest::TearDown();
    }
    // Ctrl+N, then n floors of one heat generator each taken over from the occupancy page.
    CBrantelDoc& Neu(int n)
    {
        m_doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(m_doc->OnNewDocument());
        CAufBauE kopie;
        kopie = m_doc->Aufbau;
        EXPECT_TRUE(kopie.SetBelegungen(n));
        for (int r = 0; r < n; ++r) kopie.AnzFst[static_cast<std::size_t>(r)].m_sW = 1;
        kopie.Belegungen.m_sW = static_cast<short>(n);
        m_doc->GetWert(DwSetMehrfachbelegung, n, static_cast<const std::vector<CWShort>*>(&kopie.AnzFst));
        EXPECT_TRUE(m_doc->TakeAufbauSeiten(kopie));
        (void)VorbelegeNeueWaerme(*m_doc);
        return *m_doc;
    }
    static bool NenntWange(const brn::EingabeFehlerOrt& o)
    {
        bool b = o.strRegel.find("Wangendicke") != std::string::npos;
        for (const auto& w : o.weitere) b = b || NenntWange(w);
        return b;
    }
    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
};

// Without a default construction type the wall is the program's steel pipe, whose catalogue row
// gives a usual thickness of 0.6 mm: the layer and the wall hold 0.0006 m, marked as proposals.
TEST_P(NeueWandMF, EveryPieceHasAProposedWallAndTheCheckAsksForNoThickness)
{
    CBrantelDoc& doc = Neu(GetParam());
    ASSERT_EQ(doc.Mehrfachbelegung, 1);
    ASSERT_EQ(static_cast<int>(doc.VerbListe.size()), GetParam());
    for (const auto& v : doc.VerbListe) {
        SCOPED_TRACE(v->GetText());
        const SCHICHT& s = v->m_Wdw.m_aSchicht[0];
        EXPECT_EQ(s.m_cwstrName.m_cs, "Edelstahl 1.4404");
        EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, 0.0006);
        EXPECT_EQ(s.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
        EXPECT_DOUBLE_EQ(v->m_cwdWangendicke.m_dW, 0.0006);
        EXPECT_EQ(v->m_cwdWangendicke.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(v->m_cwdWangendicke.CheckWert(), "");
        CWDouble dicke = s.m_cwdDicke;
        EXPECT_EQ(dicke.CheckWert(), "");
    }
    for (const brn::EingabeFehlerOrt& o : doc.EingabeFehlerListe())
        EXPECT_FALSE(NenntWange(o)) << o.strElement << ": " << o.strRegel;
}

INSTANTIATE_TEST_SUITE_P(Geschosse, NeueWandMF, ::testing::Values(2, 5));

// A construction type whose layer gives no thickness: the layer gets the thinnest wall its field
// takes, proposed, and so does the wall; a thickness the planner typed stays his.
TEST_F(NeueWandMF, ATypeWithoutThicknessIsProposedAndATypedThicknessStays)
{
    CBrantelDoc& doc = Neu(2);
    ASSERT_GE(doc.VerbListe.size(), 2u);
    CVerb& ohne = *doc.VerbListe.front();
    SCHICHT& s = ohne.m_Wdw.m_aSchicht[0];
    s.m_cwstrName.m_cs = "System ohne Dicke";
    s.m_nSysNr = 1;
    s.m_cwdDicke.m_dW = 0.0;
    s.m_cwdDicke.m_nStatus = WS_VORSCHLAG;
    ohne.m_cwdWangendicke.m_dW = 0.0;
    ohne.m_cwdWangendicke.m_nStatus = WS_EINGABE;
    ohne.SchlageNeueWandVor();
    EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, s.m_cwdDicke.m_dMin);
    EXPECT_GT(s.m_cwdDicke.m_dW, 0.0);
    EXPECT_EQ(s.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(ohne.m_cwdWangendicke.m_dW, s.m_cwdDicke.m_dMin);
    EXPECT_EQ(ohne.m_cwdWangendicke.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(ohne.m_cwdWangendicke.CheckWert(), "");

    CVerb& getippt = *doc.VerbListe.back();
    getippt.m_cwdWangendicke.m_dW = 0.004;
    getippt.m_cwdWangendicke.m_nStatus = WS_EINGABE;
    getippt.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.002;
    getippt.m_Wdw.m_aSchicht[0].m_cwdDicke.m_nStatus = WS_EINGABE;
    getippt.SchlageNeueWandVor();
    EXPECT_DOUBLE_EQ(getippt.m_cwdWangendicke.m_dW, 0.004);
    EXPECT_EQ(getippt.m_cwdWangendicke.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(getippt.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, 0.002);
    EXPECT_EQ(getippt.m_Wdw.m_aSchicht[0].m_cwdDicke.m_nStatus, WS_EINGABE);
}

}  // namespace
