#pragma once
// Where the chimney leaves the building: every chimney does, through the roof, and the part above
// the roof stands in the open whether the chimney stands inside the building or not.
class CRohr;

namespace brn::dach {

// The section through which the chimney leaves the building: the top chimney section, or the one
// a top piece stands on. A connecting piece, a top piece and a section of no document never are.
bool IstDachAbschnitt(const CRohr& r);
// The roof section held at none in the open as the program's proposal gets the proposal afresh;
// a share the planner typed, 0 % included, and a share proposed above none stay. Whether the
// share or the length in the open changed (its value or how it was given). A section inside the
// building that is no longer the roof section gives the roof's proposal (all of it in the open)
// up for its own.
bool SchlageDachanteilVor(CRohr& r);

}  // namespace brn::dach
