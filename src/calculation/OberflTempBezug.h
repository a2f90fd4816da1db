#pragma once
// The reference section of the surface-temperature check: which case record it reads and what the
// check takes over from the section the user picks as layer 1.
class COberflTemp;
class CRohr;
class CSKopf;

// The case index whose temperature-condition record the check reads: in single occupancy the
// full-load record the proof judges (FindNachweisErgebnis), in multiple occupancy the case of the
// last run's temperature-condition step; 0 when there is none.
int WaehleOberflTempFall(const CSKopf& kopf, bool bMehrfach);

// Takes section rohr over as the reference with case nFall: its outer heat-transfer coefficient and
// ambient temperature, α_i, entry temperature, k and inner-wall temperature of the case record (when
// there is one), its kind, ids, dimensions, form and construction type, and a private copy. Layer 1
// becomes the section's wall evaluated at its standard temperature.
void UebernimmBezugsRohr(COberflTemp& o, const CRohr& rohr, int nFall);
