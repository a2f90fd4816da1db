#pragma once
// The offset of a chimney section: a part that runs inclined. Any two of angle α (from the vertical),
// horizontal offset v, inclined length l and height h of the inclined part give the other two
// (h = l cos α, v = l sin α, l² = h² + v²); the straight part counts fully in L and H, so
// L − l = H − h. The bend that the offset makes is one row of the section's resistance lists.
#include <string>

class CZeta;

// Offset modes of the geometry page.
enum VersatzModus : int {
    VERSATZ_KEIN = 0,           // "kein Versatz"
    VERSATZ_HOEHE_GEGEBEN = 1,  // H given, L follows
    VERSATZ_LAENGE_GEGEBEN = 2, // L given, H follows
};

struct VersatzWerte {
    int nModus = VERSATZ_KEIN;
    double L = 0.0, H = 0.0;                    // stretched length and effective height, m
    double alpha = 0.0;                         // degrees
    double v = 0.0, l = 0.0, h = 0.0;           // m
    bool bAlpha = false, bV = false, bL = false, bH = false;  // given (ticked) values
};

struct VersatzErgebnis {
    // 0 computed; 10395 not exactly two values given; 10397 inconsistent input; -1 no rule applied
    // (no message).
    int nMeldung = 0;
    bool Erfolg() const { return nMeldung == 0; }
    VersatzWerte werte;  // the values after the computation (on failure: as the page shows them)
};

// The offset from the two ticked values. Rules in order, the first whose inputs are both non-zero:
// α,v; α,l; α,h; v,l; v,h; l,h. Results rounded to 0.01 m and 0.1°; mode 1 sets L = H − h + l,
// mode 2 H = L + h − l; the inclined part must be shorter than L and than H. On any failure L and H
// stay as they were; after an inconsistent input the unticked values are 0.
VersatzErgebnis ErmittleVersatz(const VersatzWerte& eingabe);

// The row of the offset bend: the first of rows 0 to 3 (1 to 3 when the section has an inlet row)
// of kind 1 or 2 that the program entered; -1 when there is none. A bend the planner picked is
// never the offset's: the offset neither changes nor removes it. *pWinkel gets its angle.
int FindeVersatzKnick(const CZeta& zeta, bool bEintritt, double* pWinkel = nullptr);
// Writes the bend into the list: the offset's row takes α (α = 0: its count becomes 0); otherwise a
// kind-2 row with count 2, entered by the program, is added from the catalogue (use mask 25 with
// positive pressure, else 26), behind the inlet row when the section has one. Answers the row, -1
// when none could be written.
int SchreibeVersatzKnick(CZeta& zeta, bool bEintritt, double alpha, bool bUeberdruck, const std::string& strName);
// Empties the offset's bend row when there is one.
void LoescheVersatzKnick(CZeta& zeta, bool bEintritt);
