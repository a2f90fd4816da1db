// A chimney section the layout's count adds, where nobody gave it a length: it shares the stretch of
// the section below it, so the chimney keeps the height the building gives; both are proposals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BeispielDokumentTest.h"
#include "calculation/CErgebnis.h"
#include "calculation/Nachrechnung.h"
#include "elements/sections/CSchorn.h"

namespace {

class NeuerAbschnitt : public BeispielDokumentTest {
protected:
    double Pz() const
    {
        const auto& e = m_doc->SKopf.aErgebnisse.at(static_cast<std::size_t>(m_doc->SKopf.FindHauptErgebnis()));
        return e->Pz;
    }
    static double Zonen(const CRohr& s)
    {
        return s.m_cwdLaengeFrei.m_dW + s.m_cwdLaengeKalt.m_dW + s.m_cwdLaengeWarm.m_dW + s.m_cwdLaengeRaum.m_dW;
    }
};

}  // namespace

// The wood stove's chimney, one section of L = H = 7 m, gets "Abschnitte" 2. The building gives no
// more than its 7 m: each section proposes 3.5 m ("*"), the second starts with the first one's
// wall, marked as proposed, and with none of its resistances. The second is the roof section of a
// chimney inside the building: proposed wholly in the open (α_a 23 W/(m² K), T_u = T_L = 15 °C).
// Worked again by the second calculation as two chimney pieces of 3.5 m (L_tot 4.5 m and 8 m in
// Nu), pressure condition:
//   piece    T_e      T_m      T_o      K        ρ_m      w_m      P_H       P_R      P_G
//   lower  263.055  214.954  173.513  0.44781  0.64206  0.91058  16.57480  0.45853  −0.04883
//   upper  173.513  141.765  114.569  0.46498  0.75532  0.77404  12.68616  0.38511  −0.03214
//   P_Z = 16.57480 − 1.5 · 0.45853 + 0.04883 + 12.68616 − 1.5 · 0.38511 + 0.03214 = 28.0765 Pa
// below the 28.5278 Pa of the one section (Holzofen-Mauerwerk.rechnung.md): the lower piece's
// shorter path cools the gas a little more at its start, and the roof section more in the open;
// nothing is gained by the division.
TEST_F(NeuerAbschnitt, ASectionAddedSharesTheChimneysHeight)
{
    using namespace nachrechnung;
    ASSERT_EQ(m_doc->SchornListe.size(), 1u);
    const CSchorn& vorher = *m_doc->SchornListe.front();
    ASSERT_DOUBLE_EQ(vorher.m_cwdL.m_dW, 7.0);
    ASSERT_DOUBLE_EQ(vorher.m_cwdH.m_dW, 7.0);
    const std::string wand = vorher.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs;
    const double dWand = vorher.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW;

    CAufBauE neu;
    neu = m_doc->Aufbau;
    neu.AbsSchorn.m_sW = 1;
    m_doc->OnAufbauGeaendert(neu, 1, true);
    ASSERT_EQ(m_doc->SchornListe.size(), 2u);
    double dHoehe = 0.0;
    for (const auto& s : m_doc->SchornListe) {
        SCOPED_TRACE(s->m_nBelegung);
        EXPECT_DOUBLE_EQ(s->m_cwdL.m_dW, 3.5);
        EXPECT_DOUBLE_EQ(s->m_cwdH.m_dW, 3.5);
        EXPECT_EQ(s->m_cwdL.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(s->m_cwdH.m_nStatus, WS_VORSCHLAG);
        EXPECT_NEAR(Zonen(*s), 3.5, 1e-9) << "the zones make up the section";
        dHoehe += s->m_cwdH.m_dW;
    }
    EXPECT_EQ(m_doc->SchornListe[0]->m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_EQ(m_doc->SchornListe[1]->m_nStatus, CISCBase::STATUS_UNGEPRUEFT) << "its page still to be looked at";
    EXPECT_DOUBLE_EQ(dHoehe, 7.0) << "the chimney keeps the building's height";
    const CSchorn& oben = *m_doc->SchornListe[1];
    EXPECT_EQ(oben.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, wand);
    EXPECT_DOUBLE_EQ(oben.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, dWand);
    EXPECT_NE(oben.m_Wdw.m_aSchicht[0].m_cwdDicke.m_nStatus, WS_EINGABE) << "the wall is proposed, not typed";
    EXPECT_NE(oben.m_cwdWdw.m_nStatus, WS_EINGABE);
    EXPECT_EQ(oben.m_cwdAnteilFrei.m_dW, 100.0) << "the roof section, wholly in the open";
    EXPECT_EQ(oben.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(m_doc->SchornListe[0]->m_cwdAnteilFrei.m_dW, 0.0);
    for (const ZetaEintrag& z : oben.m_Zeta.m_aZeta) EXPECT_EQ(z.cwsAnz.m_sW, 0) << "no resistance nobody gave";
    // Its page shows the 3.5 m it got, not the 7 m the section below had; "Weiter" takes them.
    const std::unique_ptr<CSchorn> seite = m_doc->SchornListe[1]->ErstelleArbeitskopie();
    EXPECT_DOUBLE_EQ(seite->m_cwdL.m_dW, 3.5);
    EXPECT_DOUBLE_EQ(seite->m_cwdH.m_dW, 3.5);
    m_doc->SchornListe[1]->m_nStatus = CISCBase::STATUS_GUELTIG;

    m_doc->OnBerechnung();
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1) << ::testing::PrintToString(Texte());
    const Ort o;
    Stueck dach{0.14, 3.5, 3.5, 0.37, 0.18, 0.005};
    dach.alphaA = 23.0;
    dach.Tu = o.TL;
    const std::vector<Stueck> kette = {{0.14, 1.0, 0.5, 0.142, 0.0, 0.001}, {0.14, 3.5, 3.5, 0.37, 0.18, 0.005}, dach};
    const auto p = Kette(kette, kHolz, 9.0, 0.009, 300.0, kPi * 0.10 * 0.10 / 4.0, 15.0, 0.5, o);
    double dPz = 0.0;
    for (std::size_t i = 1; i < p.size(); ++i) dPz += p[i].PH - Widerstand(p[i], 1.5);
    ASSERT_NEAR(dPz, 28.0765, 1e-4);
    EXPECT_NEAR(Pz(), dPz, 0.01);
    EXPECT_LT(Pz(), 28.5278) << "no draught the one section did not have";
}
