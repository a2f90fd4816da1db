#include "document/CUndoRedo.h"

#include <algorithm>

#include "platform/ProgramState.h"

namespace {
constexpr int kTiefeVorgabe = 10;
}

// A depth below 1 would leave no room for a single step back: one slot is the least.
CUndoRedo::CUndoRedo(int nTiefe) : Tiefe(std::max(1, nTiefe)) {}

CUndoRedo::CUndoRedo() : CUndoRedo(brn::AppIni().GetInt("Global", "UndoBuffer", kTiefeVorgabe)) {}

CUndoRedo::~CUndoRedo() { Clear(); }

std::unique_ptr<CISCDoc> CUndoRedo::Schnappschuss(const CISCDoc& doc)
{
    std::unique_ptr<CISCDoc> bild = doc.CreateLeer();
    bild->KopiereVon(doc);
    return bild;
}

void CUndoRedo::Ablegen(std::vector<std::unique_ptr<CISCDoc>>& stapel, std::unique_ptr<CISCDoc> bild) const
{
    while (!stapel.empty() && static_cast<int>(stapel.size()) >= Tiefe) stapel.erase(stapel.begin());
    stapel.push_back(std::move(bild));
}

void CUndoRedo::Push(const CISCDoc& doc) { Push(Schnappschuss(doc)); }

void CUndoRedo::Push(std::unique_ptr<CISCDoc> bild)
{
    if (!bild) return;
    Ablegen(UndoStack, std::move(bild));
    RedoStack.clear();
}

bool CUndoRedo::Zurueckholen(std::vector<std::unique_ptr<CISCDoc>>& von, std::vector<std::unique_ptr<CISCDoc>>& nach,
                             CISCDoc& doc)
{
    if (von.empty()) return false;
    // The snapshot of the present state is made before anything changes, so a failed allocation
    // leaves document and stacks as they were.
    std::unique_ptr<CISCDoc> jetzt = Schnappschuss(doc);
    doc.KopiereVon(*von.back());
    von.pop_back();
    Ablegen(nach, std::move(jetzt));
    return true;
}

bool CUndoRedo::Undo(CISCDoc& doc) { return Zurueckholen(UndoStack, RedoStack, doc); }

bool CUndoRedo::Redo(CISCDoc& doc) { return Zurueckholen(RedoStack, UndoStack, doc); }

void CUndoRedo::Clear()
{
    UndoStack.clear();
    RedoStack.clear();
}
