#pragma once
// The document's two stacks of whole-document snapshots: a step back goes to the state of an
// earlier calculation, a step forward returns. Single input values keep their own history.
#include <memory>
#include <vector>

#include "document/CISCDoc.h"

class CUndoRedo {
public:
    // The depth from INI "Global"/"UndoBuffer" (default 10).
    CUndoRedo();
    explicit CUndoRedo(int nTiefe);
    ~CUndoRedo();
    CUndoRedo(const CUndoRedo&) = delete;
    CUndoRedo& operator=(const CUndoRedo&) = delete;

    // Appends a snapshot of the document to the undo stack (dropping its oldest when full). A new
    // step ends what could be redone: the states undone before it do not follow from it.
    void Push(const CISCDoc& doc);
    // The same with a snapshot the caller made and hands over.
    void Push(std::unique_ptr<CISCDoc> bild);
    // The document becomes the newest undo snapshot; its present state goes onto the redo stack.
    // False when there was nothing to undo.
    bool Undo(CISCDoc& doc);
    // The mirror image of Undo.
    bool Redo(CISCDoc& doc);
    // Empties both stacks (a file was loaded).
    void Clear();

    bool CanUndo() const { return !UndoStack.empty(); }
    bool CanRedo() const { return !RedoStack.empty(); }
    int GetTiefe() const { return Tiefe; }

    std::vector<std::unique_ptr<CISCDoc>> UndoStack;  // oldest first
    std::vector<std::unique_ptr<CISCDoc>> RedoStack;  // oldest first

private:
    static std::unique_ptr<CISCDoc> Schnappschuss(const CISCDoc& doc);
    void Ablegen(std::vector<std::unique_ptr<CISCDoc>>& stapel, std::unique_ptr<CISCDoc> bild) const;
    bool Zurueckholen(std::vector<std::unique_ptr<CISCDoc>>& von, std::vector<std::unique_ptr<CISCDoc>>& nach,
                      CISCDoc& doc);

    int Tiefe = 10;  // most snapshots each stack keeps, at least 1
};
