// A recalculation of the same input under other settings that gives another result leaves the
// document changed: the file holds the result of the old settings.
#include <gtest/gtest.h>

#include "BeispielDokumentTest.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"

namespace {

class ErgebnisUnterAnderenEinstellungen : public BeispielDokumentTest {
protected:
    std::string Beispiel() const override { return "Luft-Abgas-konzentrisch.bn1"; }
    void TearDown() override
    {
        RingspaltDetail(true);
        BeispielDokumentTest::TearDown();
    }
    // The ring gap's method as another program's presets write it, and as this program then reads it.
    static void RingspaltDetail(bool bDetail)
    {
        brn::AppIni().WriteInt("Global", "RSVariante", bDetail ? 1 : 0);
        brn::ProgramState().m_nRSVariante = bDetail ? 1 : 0;
    }
    double Pz() const { return m_doc->SKopf.aErgebnisse.at(0)->Pz; }
};

}  // namespace

// The air-flue sample holds the detailed method's result (P_Z -1.4128 Pa,
// Luft-Abgas-konzentrisch.rechnung.md). Calculated again under the same settings it gives the same and
// stays unchanged; under the simple method it gives P_Z -1.6143 Pa (ibid., "The simple method"),
// which the file does not hold: the document is changed. Undo has no step for it: the input is the same.
TEST_F(ErgebnisUnterAnderenEinstellungen, AnotherResultOfTheSameInputChangesTheDocument)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    RingspaltDetail(true);
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    doc.SetModifiedFlag(false);
    doc.OnBerechnung();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_NEAR(Pz(), -1.4128, 0.01);
    EXPECT_FALSE(doc.IsModified()) << "the same result as the file's";

    RingspaltDetail(false);
    doc.OnBerechnung();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_NEAR(Pz(), -1.6143, 0.01);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());

    // Saved, the next run under the same settings gives the saved result again.
    doc.SetModifiedFlag(false);
    doc.OnBerechnung();
    EXPECT_NEAR(Pz(), -1.6143, 0.01);
    EXPECT_FALSE(doc.IsModified());
}
