#pragma once
// A section takes a cross-section as the optimisation sets it and recomputes its geometry.
class CRohr;

// nForm the shape, d the diameter, a and b the sides (m). Answers whether the section still fits
// its shaft.
bool SetzeRohrQuerschnitt(CRohr& r, int nForm, double d, double a, double b);
