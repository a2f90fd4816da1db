/*
 * Breaks a calculation result down into flags for the conditions it violates. Some flags copy the
 * verdict of a whole proof; others come from testing the heat generators' cells state by state,
 * which narrows down the cause.
 */
#include "calculation/BedingungenMF.h"

#include <initializer_list>

#include "calculation/CErgebnis_MF.h"
#include "document/CAufBauE.h"

namespace {

// Some heat generator taking part in one of the states fails the test, read as the proof's rows
// read it.
template <class Test>
bool Verfehlt(const CErgebnis_MF& e, std::initializer_list<int> zustaende, const CAufBauE& aufbau, Test test)
{
    // The first state with a failing cell decides; an empty list counts as nothing missed.
    for (int z : zustaende)
        if (!e.JedeZelle(z, aufbau, test)) return true;
    return false;
}

}  // namespace

BedingungenMF BedingungenMF::Verletzt(const CErgebnis_MF& e, const CAufBauE& aufbau)
{
    BedingungenMF b;
    // Only 0 counts as violated; any other answer raises no flag.
    const auto verletzt = [&](int nCode) { return e.IsErfuellt(nCode, aufbau) == 0; };
    const auto massenstrom = [](const CErgebnis_MF::Zelle& z) { return CErgebnis_MF::IsMassenstromErreicht(z); };
    // A failed proof sets exactly one of its two flags, bZugAlle by elimination: full load reached
    // but one cell short at part load gives bMassenstromAlle alone.
    if (verletzt(CErgebnis_MF::kMassenstromAlle)) {
        b.bMassenstromAlle = Verfehlt(e, {CErgebnis_MF::kAlleVolllast, CErgebnis_MF::kAlleTeillast}, aufbau, massenstrom);
        b.bZugAlle = !b.bMassenstromAlle;
    }
    if (verletzt(CErgebnis_MF::kMassenstromEinzeln)) {
        b.bMassenstromEinzeln =
            Verfehlt(e, {CErgebnis_MF::kEinzelVolllast, CErgebnis_MF::kEinzelTeillast}, aufbau, massenstrom);
        b.bZugEinzeln = !b.bMassenstromEinzeln;
    }
    b.bZuluft = verletzt(CErgebnis_MF::kUnterdruck);
    // The limit's states fail by a flow their rows show short, or by the limit itself.
    const std::initializer_list<int> grenze = {CErgebnis_MF::kUnterdruckVolllast, CErgebnis_MF::kUnterdruckTeillast};
    // Cells without a limit pass, so their short flow is not reported here.
    b.bMassenstromGrenze = Verfehlt(e, grenze, aufbau, [](const CErgebnis_MF::Zelle& z) {
        return !CErgebnis_MF::HatGrenze(z) || CErgebnis_MF::IsMassenstromErreicht(z);
    });
    // An open limit passes here and raises bGrenzeOffen instead.
    b.bMaxUnterdruck = Verfehlt(e, grenze, aufbau, [&](const CErgebnis_MF::Zelle& z) {
        return e.IsGrenzeOffen(z) || e.IsGrenzeEingehalten(z);
    });
    b.bGrenzeOffen = Verfehlt(e, grenze, aufbau, [&](const CErgebnis_MF::Zelle& z) { return !e.IsGrenzeOffen(z); });
    b.bSauger = verletzt(CErgebnis_MF::kSauger);
    b.bAbluftVentile = verletzt(CErgebnis_MF::kAbluftVentile);
    b.bTemperatur = verletzt(CErgebnis_MF::kTemperatur);
    return b;
}
