#include "document/CUndoRedo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CLuftVerbund.h"

namespace {

// What a calculation does to the stacks: the reference copy of the previous calculation goes onto
// the undo stack, then the reference copy takes the new state. Wmin marks the state's number.
void Rechnung(CBrantelDoc& doc, int nZustand)
{
    if (doc.Referenz) doc.UndoRedo.Push(*doc.Referenz);
    doc.Wmin = nZustand;
    if (!doc.Referenz) doc.Referenz = std::make_unique<CBrantelDoc>();
    doc.Referenz->CopyFrom(doc);
}

std::vector<int> Zustaende(const std::vector<std::unique_ptr<CISCDoc>>& stapel)
{
    std::vector<int> z;
    for (const auto& s : stapel) z.push_back(dynamic_cast<const CBrantelDoc&>(*s).Wmin);
    return z;
}

}  // namespace

using DokumentUndo = DocumentTest;

TEST_F(DokumentUndo, DepthComesFromTheIniAndIsAtLeastOne)
{
    struct Fall { const char* ini; int tiefe; };
    const Fall faelle[] = {
        {nullptr, 10},  // default
        {"3", 3},
        {"1", 1},
        {"0", 1},       // no room for a single step back otherwise
        {"-4", 1},
    };
    for (const Fall& f : faelle) {
        brn::AppIni().WriteString("Global", "UndoBuffer", f.ini ? std::optional<std::string_view>(f.ini) : std::nullopt);
        EXPECT_EQ(CUndoRedo().GetTiefe(), f.tiefe) << (f.ini ? f.ini : "absent");
    }
}

TEST_F(DokumentUndo, EmptyStacksDisableBothCommands)
{
    CBrantelDoc doc;
    doc.Wmin = 3;
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    doc.OnEditUndo();
    doc.OnEditRedo();
    EXPECT_EQ(doc.Wmin, 3);
    EXPECT_TRUE(m_view.m_closes.empty());
    EXPECT_TRUE(m_view.m_updates.empty());
    EXPECT_EQ(doc.Referenz, nullptr);
}

TEST_F(DokumentUndo, TwelveCalculationsKeepTenStepsBack)
{
    CBrantelDoc doc;
    for (int k = 1; k <= 12; ++k) Rechnung(doc, k);
    // Eleven pushes (the first calculation has no reference yet) into ten slots: state 1 is gone.
    EXPECT_EQ(Zustaende(doc.UndoRedo.UndoStack), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(doc.UndoRedo.RedoStack.empty());

    for (int erwartet = 11; erwartet >= 2; --erwartet) {
        ASSERT_TRUE(doc.CanUndo());
        doc.OnEditUndo();
        EXPECT_EQ(doc.Wmin, erwartet);
    }
    EXPECT_FALSE(doc.CanUndo());
    doc.OnEditUndo();
    EXPECT_EQ(doc.Wmin, 2);
    EXPECT_EQ(Zustaende(doc.UndoRedo.RedoStack), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));

    for (int erwartet = 3; erwartet <= 12; ++erwartet) {
        doc.OnEditRedo();
        EXPECT_EQ(doc.Wmin, erwartet);
    }
    EXPECT_FALSE(doc.CanRedo());
}

// The redo stack holds as many states as were undone, up to the depth; a new step after them
// ends it, as in every editor: the states undone do not follow from the new one.
TEST_F(DokumentUndo, ANewStepEndsWhatCouldBeRedone)
{
    Ini("Global", "UndoBuffer", "2");
    CBrantelDoc doc;
    for (int k = 1; k <= 3; ++k) Rechnung(doc, k);  // undo: 1 2
    doc.OnEditUndo();
    doc.OnEditUndo();                                // state 1; redo: 3 2
    EXPECT_EQ(Zustaende(doc.UndoRedo.RedoStack), (std::vector<int>{3, 2}));
    Rechnung(doc, 5);                                // undo: 1; nothing to redo
    EXPECT_TRUE(doc.UndoRedo.RedoStack.empty());
    EXPECT_FALSE(doc.CanRedo());
    doc.OnEditRedo();
    EXPECT_EQ(doc.Wmin, 5);
    EXPECT_EQ(Zustaende(doc.UndoRedo.UndoStack), (std::vector<int>{1}));
}

TEST_F(DokumentUndo, UndoThenRedoRestoresElementsAndResultFlag)
{
    CBrantelDoc doc;
    doc.WaermeListe.push_back(std::make_unique<CWaerme>(&doc.Aufbau));
    doc.WaermeListe[0]->Qn.m_dW = 18.0;
    doc.ErgebnisGueltig = 1;
    doc.Aufbau.Feuerstaette.m_sW = 0;
    Rechnung(doc, 1);

    doc.WaermeListe[0]->Qn.m_dW = 24.0;
    doc.ErgebnisGueltig = 0;
    doc.Aufbau.Feuerstaette.m_sW = 2;
    Rechnung(doc, 2);

    doc.OnEditUndo();
    EXPECT_EQ(doc.Wmin, 1);
    EXPECT_DOUBLE_EQ(doc.WaermeListe[0]->Qn.m_dW, 18.0);
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_EQ(doc.Aufbau.Feuerstaette.m_sW, 0);

    doc.OnEditRedo();
    EXPECT_EQ(doc.Wmin, 2);
    EXPECT_DOUBLE_EQ(doc.WaermeListe[0]->Qn.m_dW, 24.0);
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    EXPECT_EQ(doc.Aufbau.Feuerstaette.m_sW, 2);
}

// The room-air connection's openings are part of a calculated state: undo brings back the
// openings entered before the edit, redo the edited ones.
TEST_F(DokumentUndo, UndoAndRedoOfTheRoomAirConnection)
{
    CBrantelDoc doc;
    doc.LuftVerbund.SetAnzahlDatensaetze(2);
    const auto oeffnung = [&]() -> CWDouble& { return doc.LuftVerbund.Datensaetze[1].Feuerraumoeffnung; };
    oeffnung().m_dW = 0.25;
    doc.UebernehmeLuftVerbund(doc.LuftVerbund, 1);  // the page's first commit
    Rechnung(doc, 1);

    CLuftVerbund bearbeitet;
    bearbeitet.SetAnzahlDatensaetze(2);
    bearbeitet.Copy(doc.LuftVerbund);
    bearbeitet.Datensaetze[1].Feuerraumoeffnung.m_dW = 0.40;
    doc.UebernehmeLuftVerbund(bearbeitet, 1);
    Rechnung(doc, 2);
    ASSERT_DOUBLE_EQ(oeffnung().m_dW, 0.40);

    doc.OnEditUndo();
    EXPECT_EQ(doc.Wmin, 1);
    EXPECT_DOUBLE_EQ(oeffnung().m_dW, 0.25);
    EXPECT_EQ(doc.LuftVerbund.m_nStatus, 1);
    doc.OnEditRedo();
    EXPECT_EQ(doc.Wmin, 2);
    EXPECT_DOUBLE_EQ(oeffnung().m_dW, 0.40);
}

TEST_F(DokumentUndo, CommandClosesPagesRenewsTheReferenceAndUpdatesViews)
{
    CBrantelDoc doc;
    Rechnung(doc, 1);
    Rechnung(doc, 2);
    doc.AktErgebnis = 3;
    doc.SetModifiedFlag(false);
    m_view.m_updates.clear();

    doc.OnEditUndo();
    EXPECT_EQ(m_view.m_closes, (std::vector<int>{-3}));  // commit, close and reopen the pages
    EXPECT_EQ(m_view.m_updates, (std::vector<int>{2}));
    EXPECT_EQ(doc.AktErgebnis, -1);
    ASSERT_NE(doc.Referenz, nullptr);
    EXPECT_EQ(doc.Referenz->Wmin, 1);  // the next calculation pushes the restored state
    EXPECT_TRUE(doc.IsModified());     // no file holds the state stepped back to

    // The next calculation pushes state 1, not state 2 that was left.
    Rechnung(doc, 3);
    EXPECT_EQ(Zustaende(doc.UndoRedo.UndoStack), (std::vector<int>{1}));
}

TEST_F(DokumentUndo, UndoLeavesProjectDataAndRemarks)
{
    CBrantelDoc doc;
    doc.Projekt.Nummer.m_cs = "4711";
    doc.Bemerkung.m_cs = "alt";
    Rechnung(doc, 1);
    Rechnung(doc, 2);
    doc.Projekt.Nummer.m_cs = "4712";
    doc.Bemerkung.m_cs = "neu";

    doc.OnEditUndo();
    EXPECT_EQ(doc.Wmin, 1);
    EXPECT_EQ(doc.Projekt.Nummer.m_cs, "4712");
    EXPECT_EQ(doc.Bemerkung.m_cs, "neu");
}

TEST_F(DokumentUndo, ClearEmptiesBothStacks)
{
    CBrantelDoc doc;
    for (int k = 1; k <= 4; ++k) Rechnung(doc, k);
    doc.OnEditUndo();
    ASSERT_TRUE(doc.CanUndo());
    ASSERT_TRUE(doc.CanRedo());
    doc.UndoRedo.Clear();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.Wmin, 3);
}
