#pragma once
// Which conditions a multiple-occupancy result fails, each named for what fails. Behind a fan the
// flows are held where the fan is asked to hold them: a flow condition that fails there fails by
// the draught that should hold the flow (P_Z + P_RS < P_Ze), while every flow is reached.
class CAufBauE;
class CErgebnis_MF;

struct BedingungenMF {
    bool bMassenstromAlle = false;     // a heat generator draws less than it needs, all in operation
    bool bZugAlle = false;             // the flows are reached, the draught with the fan falls short
    bool bMassenstromEinzeln = false;  // the same, each heat generator alone
    bool bZugEinzeln = false;
    bool bZuluft = false;              // the draught does not cover the combustion-air supply
    bool bMassenstromGrenze = false;   // in the limit's states a heat generator draws less than it needs
    bool bMaxUnterdruck = false;       // a heat generator's limit of under-pressure (or overpressure)
    bool bGrenzeOffen = false;         // such a limit waits for a fan with a curve
    bool bSauger = false;              // the chosen fan does not reach what the run counted on
    bool bAbluftVentile = false;       // an exhaust-air valve lacks draught with the fan
    bool bTemperatur = false;

    // Who takes part in a state follows the layout's settings, as in the proof.
    static BedingungenMF Verletzt(const CErgebnis_MF& e, const CAufBauE& aufbau);
};
