#pragma once
// The document command "&Email senden..." (57612): the project report exported quietly, optionally
// a copy of the project file, both handed to the mail program with the recipient of the project data.
// The files stay in the per-user folder until the program ends, because the mail program reads
// them after the command has returned.
#include <filesystem>
#include <string>

class CBrantelDoc;
class QAction;
class QWidget;

// Title: the document window's title (the project's file name); it names the attachments.
void OnEmailSenden(CBrantelDoc& doc, const std::string& titel, QWidget* pParent);
// Without a mail program the item leaves the menus; otherwise enabled while the result is valid.
void OnUpdateEmailSenden(const CBrantelDoc& doc, QAction* pAction);

namespace brn::mail {
// The folder of one command's attachments (a fresh folder in the per-user "mail" folder); empty
// when it cannot be made. Every such folder is removed when the program ends.
std::filesystem::path NeuerAnlagenOrdner();
// Removes the attachment folders now (at the program's end; tests).
void LoescheAnlagen();
}  // namespace brn::mail
