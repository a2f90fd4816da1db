#pragma once
// The integer codes that parts of the calculation throw instead of the calculation exception
// (the condensation pass of a section record, the ring-gap calculation, the EN 13384-2 iteration).
// Each thrower names its codes; the element or driver that calls it catches them by this type.
struct CCalcCode {
    int nCode = 0;
};
