#pragma once
// What a switch does to what the planner gave a heat generator: the kinds of appliance a fuel
// offers and what a change of fuel does to the kind chosen, and the values a change of the
// operating mode gave another meaning.
#include <vector>

class CWaerme;
class CWerte;

namespace brn::waerme {

// The appliance kinds of a fuel number, as string ids in the order of the page's list (the last
// "unbekannt"); empty above 16.
std::vector<int> GeraeteArten(int nBrstNr);
// The place of kind nArt of fuel nBrstAlt among the kinds of fuel nBrstNeu: the same appliance,
// else -1 (a special boiler has no twin among the burners without fan).
int GleicheGeraeteart(int nBrstAlt, int nArt, int nBrstNeu);

// The heat generator's values whose meaning switches of the operating mode changed since they were
// given (nJetzt: 1 overpressure now, 0 draught), as its page shows them: the pressure of each load
// it has and, ticked, its limit. The number stays, but a draught becomes the appliance's
// overpressure and a greatest draught the least overpressure. Empty while the heat generator does
// not wait, or waits under the mode it was given in.
std::vector<const CWerte*> DruckartGeaenderteWerte(const CWaerme& w, int nJetzt);

}  // namespace brn::waerme
