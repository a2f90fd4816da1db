#pragma once
// Small steps the automatic imports share when they set up the elements of a system.
#include <string>

class CISCBase;
class CRohr;

// The element checks its values: status 2 and its text appended to fehler, or status 1.
void PruefeElement(CISCBase& element, std::string& fehler);
// A multi-layer wall of the construction type, without an entered thermal resistance.
void SetzeSchichtWand(CRohr& rohr, int nBauart);
// A circular cross-section of diameter d; the geometry is recomputed.
void SetzeRund(CRohr& rohr, double d);
