// Undo and redo on the wood-stove sample, calculated by the program's own run: each action of the
// planner is one step back, the change not calculated yet included, and a change after an undo
// ends what could be redone.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "BeispielDokumentTest.h"
#include "calculation/COpti_E.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"

namespace {

constexpr int kBefehlBerechnung = 40005;

class UndoSchritte : public BeispielDokumentTest {
protected:
    double Hoehe() const { return m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW; }
    double Schornstein() const { return m_doc->SchornListe.front()->m_cwdL.m_dW; }
    double Pz() const
    {
        const auto& e = m_doc->SKopf.aErgebnisse.at(static_cast<std::size_t>(m_doc->SKopf.FindHauptErgebnis()));
        return e->Pz;
    }
    // The site height as the base-data page takes it over.
    void SetzeHoehe(double dHoehe)
    {
        m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = dHoehe;
        m_doc->SetModifiedFlag(true);
    }
    void SetzeSchornstein(double dLaenge)
    {
        for (auto& s : m_doc->SchornListe) s->m_cwdL.m_dW = s->m_cwdH.m_dW = dLaenge;
        m_doc->SetModifiedFlag(true);
    }
    void Rechne()
    {
        m_doc->OnBerechnung();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    }
};

}  // namespace

// 600 m calculated, 700 m calculated, undone to 600 m, then 800 m calculated: 700 m cannot come
// back. The steps back and forth are the sample's 325 m, 600 m and 800 m.
TEST_F(UndoSchritte, ACalculationAfterAnUndoEndsTheRedoHistory)
{
    ASSERT_EQ(Hoehe(), 325.0);
    for (double h : {600.0, 700.0}) {
        SetzeHoehe(h);
        Rechne();
    }
    m_doc->OnEditUndo();
    ASSERT_EQ(Hoehe(), 600.0);
    ASSERT_TRUE(m_doc->CanRedo());

    SetzeHoehe(800.0);
    EXPECT_FALSE(m_doc->CanRedo()) << "the change alone ends the redo history";
    Rechne();
    EXPECT_FALSE(m_doc->CanRedo());
    m_doc->OnEditRedo();
    EXPECT_EQ(Hoehe(), 800.0);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);

    m_doc->OnEditUndo();
    EXPECT_EQ(Hoehe(), 600.0);
    m_doc->OnEditUndo();
    EXPECT_EQ(Hoehe(), 325.0);
    EXPECT_FALSE(m_doc->CanUndo());
    // The sample's own result (Holzofen-Mauerwerk.rechnung.md):
    // P_Z = P_H - S_E P_R - P_G = 29.71753 - 1.5 * 0.84604 + 0.07937 = 28.5278 Pa
    EXPECT_NEAR(Pz(), 28.5278, 0.01);
    m_doc->OnEditRedo();
    EXPECT_EQ(Hoehe(), 600.0);
    m_doc->OnEditRedo();
    EXPECT_EQ(Hoehe(), 800.0);
    EXPECT_FALSE(m_doc->CanRedo());
}

// A change taken over but not calculated is a step of its own: undo goes back to the state before
// it (here the file as opened, which asks for no save), redo brings the change back; a change after
// an undo leaves nothing to redo, and redo then keeps it.
TEST_F(UndoSchritte, AChangeNotYetCalculatedIsAStepOfItsOwn)
{
    EXPECT_FALSE(m_doc->CanUndo());
    SetzeSchornstein(3.0);
    EXPECT_TRUE(m_doc->CanUndo());
    EXPECT_FALSE(m_doc->CanRedo());

    m_doc->OnEditUndo();
    EXPECT_EQ(Schornstein(), 7.0);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_FALSE(m_doc->CanUndo());
    ASSERT_TRUE(m_doc->CanRedo());
    m_doc->OnEditRedo();
    EXPECT_EQ(Schornstein(), 3.0);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0) << "the change was not calculated";
    EXPECT_TRUE(m_doc->IsModified());

    m_doc->OnEditUndo();
    ASSERT_EQ(Schornstein(), 7.0);
    SetzeHoehe(600.0);
    EXPECT_FALSE(m_doc->CanRedo());
    m_doc->OnEditRedo();
    EXPECT_EQ(Hoehe(), 600.0);
    EXPECT_EQ(Schornstein(), 7.0);
    m_doc->OnEditUndo();
    EXPECT_EQ(Hoehe(), 325.0);
    m_doc->OnEditRedo();
    EXPECT_EQ(Hoehe(), 600.0);
}

// Chimney 3 m, then 2 m, each calculated; the fan measure taken. Its run switches the fan on by
// itself, with the input it found unchanged, and "Weiter" on the fan's page takes the fan over; then
// the chimney is made 2.5 m. Undo goes back one action at a time: to the fan taken over, to 2 m
// without the fan, to 3 m; redo forward again.
TEST_F(UndoSchritte, AFanMeasureIsAStepOfItsOwn)
{
    for (double l : {3.0, 2.0}) {
        SetzeSchornstein(l);
        Rechne();
    }
    ASSERT_NE(m_doc->Sauger.bDeaktiviert, 0);
    // 2 m of chimney lack draught (P_Z 9.55 Pa < P_ZE 12.03 Pa): the fan is offered.
    m_doc->GetErgebnisInfo();
    ASSERT_TRUE(m_doc->OptiE);
    ASSERT_EQ(m_doc->OptiE->Flag(COpti_E::SAUGER_), COpti::kAngeboten);
    COpti_E kopie = *m_doc->OptiE;
    kopie.Flag(COpti_E::SAUGER_) = COpti::kGewaehlt;
    ASSERT_EQ(m_doc->UebernehmeMassnahmen(kopie).befehle, std::vector<int>{kBefehlBerechnung});
    m_doc->OnBerechnung();
    ASSERT_EQ(m_doc->Sauger.bDeaktiviert, 0) << "the measure's run switches the fan on";
    ASSERT_TRUE(m_doc->UebernehmeSauger(m_doc->Sauger, 1).befehle.empty());
    SetzeSchornstein(2.5);

    struct Stand { double l; bool bSauger; };
    const auto schritte = [&](bool bUndo, std::initializer_list<Stand> folge) {
        for (const Stand& z : folge) {
            ASSERT_TRUE(bUndo ? m_doc->CanUndo() : m_doc->CanRedo()) << z.l;
            bUndo ? m_doc->OnEditUndo() : m_doc->OnEditRedo();
            EXPECT_EQ(Schornstein(), z.l);
            EXPECT_EQ(m_doc->Sauger.bDeaktiviert == 0, z.bSauger) << z.l;
        }
    };
    schritte(true, {{2.0, true}, {2.0, false}, {3.0, false}});
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1) << "3 m as calculated";
    schritte(false, {{2.0, false}, {2.0, true}, {2.5, true}});
    EXPECT_FALSE(m_doc->CanRedo());
}
