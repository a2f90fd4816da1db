#pragma once
// The resistance lists of two sections that meet at a device (secondary-air device, heat exchanger,
// breeches piece): the lines the position page lists and the move of one unit between the lists.
#include <string>
#include <vector>

class CZeta;

namespace brn::splitt {

// One listed line per used row 0..3 (row 0 skipped when bOhneZeile0, the chimney section before):
// count, name, angle where the row has one, and the row index hidden behind tab characters.
std::vector<std::string> ListenZeilen(const CZeta& zeta, bool bOhneZeile0);
// The row index of a listed line: the number after its tab characters; -1 when there is none.
int ZeileAusText(const std::string& strZeile);
// Moves one unit of row nZeile from a to b: b's row takes a's kind, name and angle and counts one
// more, a's counts one less and is emptied at 0. False when a's row is empty or nZeile out of range.
bool Verschiebe(CZeta& a, CZeta& b, int nZeile);

// The lengths and heights before (1) and after (2) the device, which add up to L and H (m).
struct Aufteilung {
    double L = 0.0, H = 0.0;
    double l1 = 0.0, h1 = 0.0, l2 = 0.0, h2 = 0.0;
};
// Which of the four values was edited.
enum Feld { FELD_L1, FELD_H1, FELD_L2, FELD_H2 };
// The partner of the edited value takes the rest of its total.
void HalteSumme(Aufteilung& a, Feld nGeaendert);

}  // namespace brn::splitt
