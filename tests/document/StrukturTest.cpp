/*
 * Checks how the document's lists and sections change shape: growing and shortening arrays,
 * switching heat generators to positive pressure, copying within a group, joining two sections,
 * and reading results across sections. The array tests work on bare vectors through ResizeListe
 * and DeleteObjekte. The others build a CBrantelDoc of their own, size its lists with ResizeWaerme
 * or CreateAufbau, set fields directly and then call the operation. Sizing has to come first,
 * because the tests index into lists it fills.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/CBrantelDoc.h"
#include "document/ElementArray.h"
#include "DocumentTestUmgebung.h"

namespace {

// The number identifies an object, so a test can tell which ones survived a resize and not just
// how many.
struct Ding {
    int n;
};

std::vector<int> Werte(const std::vector<std::unique_ptr<Ding>>& v)
{
    std::vector<int> r;
    for (auto& d : v) r.push_back(d->n);
    return r;
}

}  // namespace

TEST(ElementArray, ResizeKeepsOrShortensAsAsked)
{
    // The counter never goes back, so a newly made object cannot be mistaken for one that was
    // kept.
    int nNeu = 100;
    auto neu = [&] { return std::make_unique<Ding>(Ding{nNeu++}); };
    std::vector<std::unique_ptr<Ding>> v;
    ResizeListe(v, 3, false, -1, neu);
    EXPECT_EQ(Werte(v), (std::vector<int>{100, 101, 102}));

    ResizeListe(v, 1, true, -1, neu);  // keep flag: a longer array keeps its length
    EXPECT_EQ(v.size(), 3u);
    ResizeListe(v, 2, false, -1, neu);  // start -1: the surplus at the end goes
    EXPECT_EQ(Werte(v), (std::vector<int>{100, 101}));
    ResizeListe(v, 4, false, -1, neu);
    // Before this call the list holds 100, 101, 103, 104, since 102 was dropped and its number is
    // not reused. Removing two from index 0 leaves 103 and 104.
    ResizeListe(v, 2, false, 0, neu);  // from start 0: the first two go
    EXPECT_EQ(Werte(v), (std::vector<int>{103, 104}));

    DeleteObjekte(v, 1, 5);  // beyond the end: only what exists
    EXPECT_EQ(Werte(v), (std::vector<int>{103}));
    // A start behind the end or below zero removes nothing; the one object left stays.
    DeleteObjekte(v, 3, 1);
    DeleteObjekte(v, -1, 1);
    EXPECT_EQ(v.size(), 1u);
}

class Struktur : public DocumentTest {};

TEST_F(Struktur, PositivePressureMarksEveryHeatGeneratorAndFaultsThoseWithAStatus)
{
    CBrantelDoc doc;
    doc.ResizeWaerme(2);
    // The first generator is given a valid status and a proposed draught, the second keeps its
    // initial state. The switch turns the first to faulty and its draught to entered, while the
    // second still reads as unchecked.
    doc.WaermeListe[0]->m_nStatus = CISCBase::STATUS_GUELTIG;
    doc.WaermeListe[0]->Pw.m_nStatus = WS_VORSCHLAG;
    doc.SetUeberdruckWaerme(true);
    EXPECT_EQ(doc.WaermeListe[0]->PwuFlag, 1);
    EXPECT_EQ(doc.WaermeListe[0]->Pw.m_nStatus, WS_EINGABE);
    EXPECT_EQ(doc.WaermeListe[0]->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(doc.WaermeListe[1]->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    doc.SetUeberdruckWaerme(false);
    EXPECT_EQ(doc.WaermeListe[1]->PwuFlag, 0);
}

TEST_F(Struktur, GroupCopyKeepsIdentitiesAndSkipsGroupZero)
{
    CBrantelDoc doc;
    doc.ResizeWaerme(3);
    for (int i = 0; i < 3; ++i) {
        doc.WaermeListe[i]->m_nBelegung = 1;
        doc.WaermeListe[i]->m_nPosition = i + 1;
        doc.WaermeListe[i]->m_nGruppe = i < 2 ? 4 : 5;
    }
    // Generators 0 and 1 share group 4, so 24.0 reaches generator 1, which keeps its own position
    // 2. Generator 2 is in group 5.
    doc.WaermeListe[0]->Qn.m_dW = 24.0;
    const std::vector<CISCBase*> alle = {doc.WaermeListe[0].get(), doc.WaermeListe[1].get(), doc.WaermeListe[2].get()};
    doc.CopyToAlleWaerme(doc.WaermeListe[0].get(), alle);
    EXPECT_DOUBLE_EQ(doc.WaermeListe[1]->Qn.m_dW, 24.0);
    EXPECT_EQ(doc.WaermeListe[1]->m_nPosition, 2);
    EXPECT_NE(doc.WaermeListe[2]->Qn.m_dW, 24.0);  // other group

    doc.WaermeListe[2]->m_nGruppe = 0;
    doc.WaermeListe[2]->Qn.m_dW = 11.0;
    doc.CopyToAlleWaerme(doc.WaermeListe[2].get(), alle);  // group 0 copies nothing
    EXPECT_DOUBLE_EQ(doc.WaermeListe[0]->Qn.m_dW, 24.0);

    EXPECT_EQ(doc.SetAktWaerme(doc.WaermeListe[2].get()), 2);
    CWaerme fremd;
    // An object outside the list yields the list's size, 3, where a member yields its index, and
    // AktWaerme is then 0.
    EXPECT_EQ(doc.SetAktWaerme(&fremd), 3);
    EXPECT_EQ(doc.AktWaerme, 0);
}

TEST_F(Struktur, JoiningSectionsSumsLengthsAndResistancesUnlessDeclined)
{
    CBrantelDoc doc;
    // The value counts sections beyond the first, so 1 gives two sections, index 0 being the
    // lower.
    doc.Aufbau.AbsSchorn.m_sW = 1;
    doc.Aufbau.AbsVerb.m_sW = 0;
    doc.CreateAufbau();
    CSchorn& unten = *doc.SchornListe[0];
    CSchorn& oben = *doc.SchornListe[1];
    unten.m_cwdL.m_dW = 3.0;
    unten.m_cwdH.m_dW = 2.5;
    oben.m_cwdL.m_dW = 4.0;
    oben.m_cwdH.m_dW = 4.0;
    unten.m_cwdH.m_nStatus = WS_EINGABE;  // entered: the length does not propose it
    oben.m_Zeta.m_aZeta[1].nTyp = 3;
    oben.m_Zeta.m_aZeta[1].cwsAnz.m_sW = 2;

    // nAnzahl counts the joins still to do: declining leaves it at 1, a join takes it to 0, and at
    // 0 the call returns false.
    int nAnzahl = 1, nMarke = 5;
    doc.ZusammenfuehrenDialog = [](int, int) { return false; };
    EXPECT_FALSE(doc.ZusammenfuehrenRohr(0, 1, oben, unten, nAnzahl, nMarke));
    EXPECT_DOUBLE_EQ(unten.m_cwdL.m_dW, 3.0);
    EXPECT_EQ(nAnzahl, 1);

    doc.ZusammenfuehrenDialog = nullptr;  // no dialog: joined
    EXPECT_TRUE(doc.ZusammenfuehrenRohr(0, 1, oben, unten, nAnzahl, nMarke));
    EXPECT_DOUBLE_EQ(unten.m_cwdL.m_dW, 7.0);
    EXPECT_DOUBLE_EQ(unten.m_cwdH.m_dW, 6.5);
    EXPECT_EQ(nAnzahl, 0);
    EXPECT_EQ(nMarke, 0);
    // Summed over the whole table, so the check does not depend on which slot the upper section's
    // entry lands in.
    int nZweier = 0;
    for (const ZetaEintrag& z : unten.m_Zeta.m_aZeta)
        if (z.nTyp == 3) nZweier += z.cwsAnz.m_sW;
    EXPECT_EQ(nZweier, 2);
    // nothing left to join
    EXPECT_FALSE(doc.ZusammenfuehrenRohr(0, 1, oben, unten, nAnzahl, nMarke));
}

TEST_F(Struktur, SmallestOutletWallTemperatureLeavesOutTheTopSection)
{
    CBrantelDoc doc;
    doc.Aufbau.AbsSchorn.m_sW = 0;
    doc.CreateAufbau();
    EXPECT_DOUBLE_EQ(doc.GetMinAbschnittWert(0), 9999.0);  // one section: it is the top one

    doc.Aufbau.AbsSchorn.m_sW = 2;
    doc.CreateAufbau();
    // The top section's 12.0 is the lowest but is left out, so the minimum of 55.0 and 41.5 is
    // expected.
    const double tiob[] = {55.0, 41.5, 12.0};
    for (int i = 0; i < 3; ++i) {
        CRohr::AddRechnen(doc.SchornListe[i]->m_aRechnenTemp);
        doc.SchornListe[i]->m_aRechnenTemp[0]->m_cwdTiob.m_dW = tiob[i];
        doc.SchornListe[i]->m_aRechnenTemp[0]->m_cwdTiobWand.m_dW = 30.0 + i;
    }
    EXPECT_DOUBLE_EQ(doc.GetMinAbschnittWert(0), 41.5);
    EXPECT_DOUBLE_EQ(doc.GetMinAbschnittWert(3), 9999.0);  // no such case
    // With this insulation kind the wall value m_cwdTiobWand is compared instead: 30.0 and 31.0
    // below the top give 30.0.
    doc.SKopf.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI;
    EXPECT_DOUBLE_EQ(doc.GetMinAbschnittWert(0), 30.0);
}

TEST_F(Struktur, ElementTreeListsTheDocumentObjectsThenTheChain)
{
    CBrantelDoc doc;
    doc.CreateAufbau();
    const auto baum = doc.FillElementBaum();
    // Stops the test before the fixed indexes 0 to 3 are read from a shorter list.
    ASSERT_GE(baum.size(), 4u);
    EXPECT_EQ(baum[0].csText, "Projektdaten");
    EXPECT_EQ(baum[0].pObjekt, &doc.Projekt);
    EXPECT_EQ(baum[1].pObjekt, &doc.Aufbau);
    EXPECT_FALSE(baum[1].kinder.empty());  // the layout's pages
    EXPECT_EQ(baum[2].pObjekt, &doc.Aufbau.Grunddaten);
    EXPECT_EQ(baum[3].csText, "Aufstellraum");
    // Four fixed entries, then one top-level entry for each element of ModulListe.
    EXPECT_EQ(baum.size(), 4u + doc.ModulListe.size());
    doc.Aufbau.Zuluft.m_sW = 1;  // room-sealed: no installation room
    EXPECT_EQ(doc.FillElementBaum().size(), 3u + doc.ModulListe.size());
}
