// The share of the roof section in the open on the geometry page: a typed 0 stays a typed 0 (none
// above the roof), an emptied field and F3 bring the program's proposal back, with the rest of the
// surface as the proposal had it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QtTest/QTest>

#include "MasterHarness.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/RohrDach.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "ui/CParsedEdit.h"

namespace {

class DachanteilFeld : public ::testing::Test, public brn::test::CSenken {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ",";
        m_doc = m_umgebung.Oeffne("Mehrfach-2-Geschosse.bn3");
        m_doc->SetView(&m_view);
        for (auto& s : m_doc->SchornListe)
            if (brn::dach::IstDachAbschnitt(*s)) m_pDach = s.get();
        ASSERT_NE(m_pDach, nullptr);
        ASSERT_TRUE(brn::dach::IstDachanteilVorschlag(*m_pDach));
        m_pDach->m_bMantelLaenge = 0;
        m_seite = std::make_unique<CDlgGeomet_V>(*m_pDach);
        m_seite->resize(760, 560);
        ASSERT_TRUE(brn::test::ZeigeAktiv(*m_seite));
        m_pFeld = brn::test::Control<CParsedEdit>(m_seite.get(), CDlgGeomet::IDC_FREI);
        ASSERT_NE(m_pFeld, nullptr);
        ASSERT_EQ(m_pFeld->m_pWert, &m_pDach->m_cwdAnteilFrei);
    }
    void TearDown() override { m_seite.reset(); }

    // The whole field emptied by keys and left with Tab, as a user does.
    void Leere()
    {
        m_pFeld->setFocus();
        m_pFeld->selectAll();
        QTest::keyClick(m_pFeld, Qt::Key_Backspace);
        brn::test::Taste(m_pFeld, Qt::Key_Tab);
        brn::test::Verarbeite(5);
    }
    // The zone in the open and the rest of the surface as they stand.
    struct Zonen {
        double dFrei, dLaengeFrei, dWarm, dRaum;
        short nStatus;
    };
    Zonen Jetzt() const
    {
        const CSchorn& s = *m_pDach;
        return {s.m_cwdAnteilFrei.m_dW, s.m_cwdLaengeFrei.m_dW, s.m_cwdAnteilWarm.m_dW, s.m_cwdAnteilRaum.m_dW,
                s.m_cwdAnteilFrei.m_nStatus};
    }
    // The program's proposal: the whole section in the open beside its cold zone, which keeps its
    // share; nothing left for the warm zone or the installation room.
    Zonen Vorschlag() const
    {
        const CSchorn& s = *m_pDach;
        return {100.0 - s.m_cwdAnteilKalt.m_dW, s.m_cwdL.m_dW - s.m_cwdLaengeKalt.m_dW, 0.0, 0.0, WS_VORSCHLAG};
    }
    void ErwarteVorschlag(const Zonen& vorschlag) const
    {
        const Zonen z = Jetzt();
        EXPECT_EQ(z.nStatus, WS_VORSCHLAG);
        EXPECT_EQ(m_pDach->m_cwdLaengeFrei.m_nStatus, WS_VORSCHLAG);
        EXPECT_NEAR(z.dFrei, vorschlag.dFrei, 1e-9);
        EXPECT_NEAR(z.dLaengeFrei, vorschlag.dLaengeFrei, 1e-9);
        EXPECT_NEAR(z.dWarm + z.dRaum, vorschlag.dWarm + vorschlag.dRaum, 1e-9);
        EXPECT_TRUE(m_pFeld->text().endsWith('*')) << m_pFeld->text().toStdString();
        EXPECT_TRUE(brn::dach::IstDachanteilVorschlag(*m_pDach));
    }

    brn::test::CBeispielUmgebung m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
    CSchorn* m_pDach = nullptr;
    std::unique_ptr<CDlgGeomet_V> m_seite;
    CParsedEdit* m_pFeld = nullptr;
};

}  // namespace

TEST_F(DachanteilFeld, ATypedShareGoesBackToTheProposalByAnEmptyFieldOrF3AndZeroStaysTyped)
{
    // The sample holds 20 %* of 5 m with 36 % cold; the proposal is 64 % (3.2 m), warm 0.
    const Zonen vorschlag = Vorschlag();
    ASSERT_GT(vorschlag.dFrei, 0.0);
    const double dKalt = m_pDach->m_cwdAnteilKalt.m_dW;

    // 10 % typed: the rest of the surface takes what the open zone gave up.
    brn::test::Tippe(m_seite.get(), CDlgGeomet::IDC_FREI, "10");
    Zonen z = Jetzt();
    EXPECT_EQ(z.nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(z.dFrei, 10.0);
    EXPECT_NEAR(z.dWarm + z.dRaum, 100.0 - dKalt - 10.0, 1e-9);

    // Emptied: the proposal again, not a typed 0.
    Leere();
    ErwarteVorschlag(vorschlag);

    // 0 typed is none above the roof, and stays the planner's.
    brn::test::Tippe(m_seite.get(), CDlgGeomet::IDC_FREI, "0");
    z = Jetzt();
    EXPECT_EQ(z.nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(z.dFrei, 0.0);
    EXPECT_DOUBLE_EQ(z.dLaengeFrei, 0.0);
    EXPECT_NEAR(z.dWarm + z.dRaum, 100.0 - dKalt, 1e-9);
    EXPECT_FALSE(brn::dach::IstDachanteilVorschlag(*m_pDach));

    // F3 brings the proposal back as well.
    m_pFeld->setFocus();
    brn::test::Taste(m_pFeld, Qt::Key_F3);
    brn::test::Verarbeite(5);
    ErwarteVorschlag(vorschlag);
    brn::test::Taste(m_pFeld, Qt::Key_Tab);
    brn::test::Verarbeite(5);
    ErwarteVorschlag(vorschlag);

    // The field's prompt says so.
    EXPECT_NE(brn::LoadString(m_pDach->m_cwdAnteilFrei.m_nPromptID).find("Feld leeren"), std::string::npos);
    EXPECT_NE(brn::LoadString(m_pDach->m_cwdLaengeFrei.m_nPromptID).find("Feld leeren"), std::string::npos);
}

// Another zone keeps its typed 0 when emptied: only the share in the open has a proposal that 0
// would hide.
TEST_F(DachanteilFeld, AnEmptiedColdZoneIsATypedZero)
{
    brn::test::Tippe(m_seite.get(), CDlgGeomet::IDC_KALT, "5");
    auto* kalt = brn::test::Control<CParsedEdit>(m_seite.get(), CDlgGeomet::IDC_KALT);
    kalt->setFocus();
    kalt->selectAll();
    QTest::keyClick(kalt, Qt::Key_Backspace);
    brn::test::Taste(kalt, Qt::Key_Tab);
    brn::test::Verarbeite(5);
    EXPECT_EQ(m_pDach->m_cwdAnteilKalt.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(m_pDach->m_cwdAnteilKalt.m_dW, 0.0);
}
