#pragma once
// Where the chimney leaves the building: every chimney does, through the roof, and the part above
// the roof stands in the open whether the chimney stands inside the building or not.
#include <memory>
#include <vector>

#include "kernel/CWDouble.h"

class CRohr;
class CSchorn;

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

// Whether the share of the roof section in the open is still a guess: the chimney stands inside
// the building, nobody typed how much of the section stands above the roof, and the program
// proposed some of it in the open.
bool IstDachanteilVorschlag(const CRohr& r);
// Whether any section of the chimney holds such a guess.
bool HatDachanteilVorschlag(const std::vector<std::unique_ptr<CSchorn>>& liste);

// The whole roof section in the open, the proposal, gives the coldest gas and the least draught:
// the safe side of the temperature condition and of the required draught, the unsafe side of
// every maximum limit. While it lives, a section holding the proposal stands with none in the
// open, as if 0 had been typed (the warmest gas, the most draught); at its end each takes back
// the proposal as it was. A limit's states run inside it.
class WenigstImFreien {
public:
    explicit WenigstImFreien(const std::vector<std::unique_ptr<CSchorn>>& liste);
    ~WenigstImFreien();
    WenigstImFreien(const WenigstImFreien&) = delete;
    WenigstImFreien& operator=(const WenigstImFreien&) = delete;

private:
    struct Gesichert {
        CRohr* pRohr;
        std::vector<CWDouble> werte;  // the stretch's values (CRohr::StreckenWerte) before
    };
    std::vector<Gesichert> m_gesichert;
};

}  // namespace brn::dach
