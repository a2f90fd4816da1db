#pragma once
// The broken rules of an object of the document without touching it: its check runs on a copy, as
// checks set statuses and tidy values. Used where only the answer is wanted (the message of a
// refused calculation, the tips of the element tree), not a new state.
#include <optional>
#include <vector>

#include "kernel/EingabeFehler.h"

// The object's broken rules (EingabeFehler of a copy); nullopt for a kind this cannot copy.
std::optional<std::vector<CEingabeFehler>> EingabeFehlerVon(const CISCBase& objekt);

// Whether a run may take the object's input: its status is valid and its check, asked on a copy,
// finds every value it weighs in its range (under the input limits in force). A file of an earlier
// version or a value set past the page can hold one out of range under a valid status; the check
// before a run and the opening of a file both ask here, so neither takes the status alone for it.
bool EingabeSteht(const CISCBase& objekt);
