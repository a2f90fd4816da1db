// The heat generator's page commit and its tree items, and the elements the schematic finds.
#include <gtest/gtest.h>

#include <filesystem>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "kernel/CMaskenItem.h"
#include "platform/StringTable.h"

namespace {

class WaermeSeite : public DocumentTest {
protected:
    // Three floors from the bottom with one heat generator each, all of one group.
    void Baue(CBrantelDoc& doc)
    {
        doc.Mehrfachbelegung = 1;
        doc.Aufbau.Belegungen.m_sW = 3;
        for (int r = 0; r < 3; ++r) doc.Aufbau.AnzFst[static_cast<std::size_t>(r)].m_sW = 1;
        doc.Aufbau.AnordnungCode.m_sW = 0x10000000;
        doc.CreateAufbauMF();
        for (auto& w : doc.WaermeListe) w->m_nGruppe = 1;
    }
};

}  // namespace

// A changed page marks the document modified and goes to every heat generator of the group, each
// keeping its place; the statuses show in the item and the curves' child; the data survive the
// project file.
TEST_F(WaermeSeite, CommitMarksModifiedCopiesToTheGroupAndSurvivesTheFile)
{
    CBrantelDoc doc;
    Baue(doc);
    ASSERT_EQ(doc.WaermeListe.size(), 3u);
    doc.SetModifiedFlag(false);
    CWaerme& w = *doc.WaermeListe[0];

    CMaskenItem item;
    w.InsertMaskenItems(item);
    ASSERT_EQ(item.kinder.size(), 1u);
    EXPECT_EQ(item.kinder[0].csText, brn::LoadString(10641));
    EXPECT_EQ(item.kinder[0].csText, "Kennlinien");
    EXPECT_EQ(item.kinder[0].nDaten, CWaerme::ITEM_KENNLINIEN);

    // An unchanged page changes nothing.
    CWaerme kopie;
    kopie.Copy(w);
    w.TakeMaskenWerte(kopie, item);
    EXPECT_FALSE(doc.IsModified());

    kopie.Qn.m_dW = 33.0;
    kopie.Typ.m_cs = "Therme 33";
    kopie.m_nStatus = 1;
    kopie.Kennlinien.m_nStatus = 2;
    w.TakeMaskenWerte(kopie, item);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(item.nBild, 1);
    EXPECT_EQ(item.kinder[0].nBild, 2);
    for (const auto& e : doc.WaermeListe) {
        EXPECT_DOUBLE_EQ(e->Qn.m_dW, 33.0) << e->m_nBelegung;
        EXPECT_EQ(e->Typ.m_cs, "Therme 33");
    }
    EXPECT_NE(doc.WaermeListe[1]->m_nBelegung, doc.WaermeListe[2]->m_nBelegung);

    const std::filesystem::path pfad = m_ordner / "Gruppe.bn3";
    ASSERT_TRUE(doc.OnSaveDocument(pfad));
    CBrantelDoc geladen;
    ASSERT_TRUE(geladen.OnOpenDocument(pfad));
    ASSERT_EQ(geladen.WaermeListe.size(), 3u);
    for (const auto& e : geladen.WaermeListe) {
        EXPECT_DOUBLE_EQ(e->Qn.m_dW, 33.0) << e->m_nBelegung;
        EXPECT_EQ(e->Typ.m_cs, "Therme 33");
    }
}

// Single occupancy and the restrictive INI setting have no curves' item; single occupancy copies
// to no other heat generator.
TEST_F(WaermeSeite, NoCurvesItemInSingleOccupancyOrRestrictiveMode)
{
    CBrantelDoc doc;
    Baue(doc);
    CMaskenItem item;
    Ini("WRZ", "Restrikt", "1");
    doc.WaermeListe[0]->InsertMaskenItems(item);
    EXPECT_TRUE(item.kinder.empty());

    CBrantelDoc ef;
    ef.ResizeWaerme(2);
    for (auto& w : ef.WaermeListe) w->m_nGruppe = 1;
    Ini("WRZ", "Restrikt", "0");
    ef.WaermeListe[0]->InsertMaskenItems(item);
    EXPECT_TRUE(item.kinder.empty());
    CWaerme kopie;
    kopie.Copy(*ef.WaermeListe[0]);
    kopie.Qn.m_dW = 12.0;
    ef.WaermeListe[0]->TakeMaskenWerte(kopie, item);
    EXPECT_DOUBLE_EQ(ef.WaermeListe[0]->Qn.m_dW, 12.0);
    EXPECT_NE(ef.WaermeListe[1]->Qn.m_dW, 12.0);
}

// The schematic's node finds its element by kind, occupancy number and position, whatever its
// input status; the head by its kind alone; other kinds and missing elements find nothing.
TEST_F(WaermeSeite, FindElementByKindOccupancyAndPosition)
{
    CBrantelDoc doc;
    Baue(doc);
    doc.WaermeListe[1]->m_nStatus = 2;
    const CWaerme& w = *doc.WaermeListe[1];
    EXPECT_EQ(doc.FindElement(2, w.m_nBelegung, w.m_nPosition), &w);
    ASSERT_FALSE(doc.VerbListe.empty());
    const CVerb& v = *doc.VerbListe.back();
    EXPECT_EQ(doc.FindElement(5, v.m_nBelegung, v.m_nPosition), &v);
    ASSERT_FALSE(doc.SchornListe.empty());
    const CSchorn& s = *doc.SchornListe.front();
    EXPECT_EQ(doc.FindElement(4, s.m_nBelegung, s.m_nPosition), &s);
    EXPECT_EQ(doc.FindElement(7, 99, 99), &doc.SKopf);
    EXPECT_EQ(doc.FindElement(2, 9, 9), nullptr);
    EXPECT_EQ(doc.FindElement(3, w.m_nBelegung, w.m_nPosition), nullptr);
}
