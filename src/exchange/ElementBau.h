#pragma once
// Small steps the automatic imports share when they set up the elements of a system.
#include <string>

class CBrantelDoc;
class CISCBase;
class CRohr;

// The element checks its values: status 2 and its text appended to fehler, or status 1.
void PruefeElement(CISCBase& element, std::string& fehler);
// A multi-layer wall of the construction type whose thermal resistance is not set (the calculation
// works it out from the layers); a type the table lacks leaves the wall empty, and its check names it. bVorschlaege: the wall thickness and the three roughnesses that the
// type supplies count as proposals, which the optimisation may replace.
void SetzeSchichtWand(CRohr& rohr, int nBauart, bool bVorschlaege);
// A circular cross-section of diameter d; the geometry is recomputed.
void SetzeRund(CRohr& rohr, double d);
// Tells the user of every wall of the system's sections whose construction type the table lacks or
// that has no wall at all (one line each, by CRohr::CheckWandAufbau); nothing when all are described.
// The sections' own checks keep the calculation from running on them.
void MeldeFehlendeWaende(CBrantelDoc& doc);
// A heat generator the import leaves with switches its page cannot show (a record without part load
// taken into one that calculated with its set value) waits for its page and is named, as in an
// opened file; the document's result, if any, no longer stands.
void PruefeSchalterWaerme(CBrantelDoc& doc);
