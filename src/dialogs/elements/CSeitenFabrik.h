#pragma once
// The page factory of the guided input: one entry per kind of object in the element tree. An entry
// makes the working copy, creates the object's pages on it inside the master's page area, takes the
// copy back when the object is left and names the view command that reopens the kind. Kinds whose
// pages are not built yet get placeholder pages that take nothing over.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/CMaskenItem.h"

class CBrantelDoc;
class CBrnDialog;
class CISCBase;
class QWidget;

namespace brn::dlg {

// The pages of one object on its working copy, as the master holds them while the object is current.
struct CSeitenSatz {
    virtual ~CSeitenSatz() = default;
    // Takes the working copy's values into the object; item is the object's tree item, which the
    // take-over refreshes (text, status, sub-items). Answers true when the take-over rebuilt the
    // document's structure (the tree must be refilled).
    std::function<bool(CMaskenItem& item)> uebernehmen;
    // On cancel: undoes what the pages changed in the document at once; answers true when the tree
    // must be refilled.
    std::function<bool()> verwerfen;
    // Whether the pages hold input that differs from the object's. With bSeiten, what pages keep
    // apart until the take-over (single resistances) is stored into the copy first; without, the
    // copy alone is asked and nothing is changed. Unset: the kind cannot tell, and Escape discards
    // without asking.
    std::function<bool(bool bSeiten)> geaendert;
    // The working copy (any type), destroyed after the pages.
    std::shared_ptr<void> kopie;
};

struct CSeitenEintrag {
    // Creates the pages (appended to seiten, children of pFlaeche) and answers the set.
    std::function<std::unique_ptr<CSeitenSatz>(CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item,
                                               QWidget* pFlaeche, std::vector<CBrnDialog*>& seiten)>
        erstellen;
    // The view command that reopens this kind (GetPageCommand); 0 none.
    int nBefehl = 0;
    // Whether the schematic marks objects of this kind.
    bool bMarkieren = false;
};

// The registry key of an object: the element class name ("Waerme", "Schorn", ...) for elements, and
// "Projekt", "AufBauE", "Grunddaten", "AufRaum", "AufRaum_MF" for the document's other objects.
std::string SeitenSchluessel(const CISCBase& objekt, const CBrantelDoc& doc);

// Replaces (or adds) the entry of a kind; the page issues register theirs at start.
void RegistriereSeiten(const std::string& schluessel, CSeitenEintrag eintrag);
// The entry of the kind; the placeholder entry for a kind without one.
const CSeitenEintrag& SeitenEintrag(const std::string& schluessel);
// Puts the built-in entries back (tests).
void SetzeSeitenZurueck();

// A placeholder page for kinds whose pages are not built yet: the caption and a note, no values.
CBrnDialog* NeuePlatzhalterSeite(CISCBase* pObjekt, const std::string& titel);
// Placeholder pages for an object: page 0 and one per sub-item of its tree item.
void ErstellePlatzhalter(CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                         std::vector<CBrnDialog*>& seiten, int nMindestens = 1);

}  // namespace brn::dlg
