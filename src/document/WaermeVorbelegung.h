#pragma once
// A heat generator not yet entered starts with the appliance of the valid one before it, and the
// connecting pieces added with it with what their pages pre-fill from a neighbour. The document
// holds it so: the page shows, the check judges and the run calculates the same values.
class CBrantelDoc;
class CWaerme;

// The valid heat generator before w: the previous position of its occupancy, for position 1 the
// first of the occupancy below; null when there is none.
CWaerme* VorgaengerWaerme(const CBrantelDoc& doc, const CWaerme& w);

// w takes the data of vor whole (fuel, kind, curves, every value), keeping its own place. What the
// planner typed for vor is a proposal for w, with vor's number, until he types his own for w.
void VorbelegeWaerme(CWaerme& w, const CWaerme& vor);

// Every heat generator not yet entered whose predecessor is valid is pre-filled from it, a chain of
// new ones from the first; each is valid when its values pass. In multiple occupancy every
// connecting piece not yet entered that a valid neighbour of its kind pre-fills on its pages
// (CVerb::Vorbelegt) holds that pre-fill, taken over as its pages take it over. True when any
// element was pre-filled.
bool VorbelegeNeueWaerme(CBrantelDoc& doc);
