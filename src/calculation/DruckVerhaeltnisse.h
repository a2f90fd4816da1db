#pragma once
// The pressure conditions of a multiple-occupancy run, per operating state and heat generator:
// under- or over-pressure, in operation or not, shut-off device or not. The pressure-conditions
// dialog shows these lists; the answers come from the heat generators' pressure-case records of
// the states the chimney head stored, read as the proof judges them (with the fan it counted on).
#include <string>
#include <vector>

class CBrantelDoc;

namespace brn::druck {

// One operating state the dialog offers: its text and its pass (the index of the heat
// generators' case records); -1 shows nothing.
struct Zustand {
    std::string text;
    int nFall = -1;
};

// One heat generator in one pass.
struct Zeile {
    std::string feuerstaette;  // "Belegung.Position"
    std::string druck;         // "Unterdruck", "Überdruck", or "-" when shut and idle
    std::string inBetrieb;     // "ja" / "nein"
    std::string absperrung;    // "ja" / "nein": a closing shut-off device
};

// The states of the last run: all at full load (always), all at part load when it ran, then each
// heat generator alone at full load and alone at part load. A heat generator's entry maps to the
// pass it took itself; one that sat the state out, or has no part-load data, gets no entry.
std::vector<Zustand> Zustaende(const CBrantelDoc& doc);

// Each heat generator in pass nFall, from the last of the document's array to the first; empty
// for a negative pass.
std::vector<Zeile> Zeilen(CBrantelDoc& doc, int nFall);

// The note above the list: with a positive-pressure heat generator in the system, that the
// calculation had such heat generators; with none, that all of them work under negative pressure.
// Either way that an idle heat generator with positive pressure at its connection lets flue gas
// into its room, and what the list shows.
std::string Hinweis(const CBrantelDoc& doc);

// Every heat generator's connecting piece gets a closing shut-off device.
void SetzeAbsperrvorrichtungen(CBrantelDoc& doc);

}  // namespace brn::druck
