// The open zone of the multiple-occupancy sample moved out of the building: the zones that file
// holds as proposals follow the position, as those of single occupancy do.
#include <gtest/gtest.h>

#include "BeispielDokumentTest.h"
#include "elements/sections/CSchorn.h"

namespace {

class FreiZoneMF : public BeispielDokumentTest {
protected:
    std::string Beispiel() const override { return "Mehrfach-5-Geschosse.bn3"; }
};

// Mehrfach-5-Geschosse stands inside; the sections of its five floors (2.8 m each) hold 0 % in the
// open as proposals, the section above them (5 m) 20 % as a proposal beside 36 % cold typed. Moved
// "am Gebäude", each floor's section proposes its whole surface in the open (100 %, 2.8 m); the
// top section the rest beside its cold zone: 100 − 36 = 64 %, 5 − 0.36 · 5 = 3.2 m. All stay
// marked as proposals; back inside, the floors propose 0 % again, and the top section, through
// which the chimney leaves the building, keeps the rest beside its cold zone in the open.
TEST_F(FreiZoneMF, ASampleMovedOutProposesItsSectionsInTheOpen)
{
    ASSERT_EQ(m_doc->Aufbau.Lage.m_sW, 0);
    ASSERT_EQ(m_doc->SchornListe.size(), 5u);
    for (const auto& s : m_doc->SchornListe) {
        ASSERT_EQ(s->m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG) << s->m_nBelegung;
        ASSERT_EQ(s->m_cwdAnteilFrei.m_dW, s->m_nBelegung == 5 ? 20.0 : 0.0) << s->m_nBelegung;
    }
    for (const short nLage : {1, 0}) {
        SCOPED_TRACE(nLage);
        CAufBauE neu;
        neu = m_doc->Aufbau;
        neu.Lage.m_sW = nLage;
        m_doc->OnAufbauGeaendertMF(neu, 1);
        ASSERT_EQ(m_doc->Aufbau.Lage.m_sW, nLage);
        ASSERT_EQ(m_doc->SchornListe.size(), 5u);
        for (const auto& s : m_doc->SchornListe) {
            SCOPED_TRACE(s->m_nBelegung);
            const bool bOben = s->m_nBelegung == 5;
            EXPECT_EQ(s->m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
            EXPECT_EQ(s->m_cwdLaengeFrei.m_nStatus, WS_VORSCHLAG);
            if (nLage == 0 && !bOben) {
                EXPECT_EQ(s->m_cwdAnteilFrei.m_dW, 0.0);
                continue;
            }
            EXPECT_DOUBLE_EQ(s->m_cwdAnteilFrei.m_dW, bOben ? 64.0 : 100.0);
            EXPECT_NEAR(s->m_cwdLaengeFrei.m_dW, bOben ? 3.2 : 2.8, 1e-9);
            EXPECT_LE(s->m_cwdAnteilFrei.m_dW + s->m_cwdAnteilKalt.m_dW, 100.0);
        }
    }
}

}  // namespace
