#pragma once
// Common helpers of every subsystem: rounding and sign, the Kelvin shift, text to number, compact
// number texts, the program and database folders, quote masking for tag attributes, the geometry of
// the four cross-section shapes and the clean-up of arrays of owned objects.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// x rounded to steps of 1/n (n = 10: one decimal); halves away from zero, exact at any magnitude.
// Inline, and rounding without the library call: a calculation rounds hundreds of thousands of times.
inline double fnRunden(double x, double n)
{
    const double y = x * n;
    double r = y;  // from 2^52 on every double is whole; NaN and the infinities stay as they are
    if (std::fabs(y) < 4503599627370496.0) {
        r = static_cast<double>(static_cast<long long>(y));  // towards zero, exact below 2^52
        const double rest = y - r;                            // exact as well
        if (rest >= 0.5)
            r += 1.0;
        else if (rest <= -0.5)
            r -= 1.0;
    }
    // Adding 0.0 keeps a result of zero positive, as the integer step of old did.
    return r / n + 0.0;
}
// -1.0, 1.0, or 0.0 for zero (and NaN).
double fnVorzeichen(double x);
// Celsius to kelvin.
double fnKelvin(double t);
// The number at the start of the text ('.' as decimal mark whatever the locale); 0 when there is none.
double fnAtof(std::string_view s);
// x with the fewest decimals that show it at six decimals, at most maxDecimals (0: no cap),
// right-aligned in width characters (0: no field). 2.5 → "2.5", 2.0 → "2".
std::string fnZahlFormat(double x, int width, int maxDecimals);
// A copy with every double quote replaced by an apostrophe (attribute values of the tag text).
std::string fnMaskAnfuehrung(std::string_view s);

// The program folder, without a trailing separator: the writable program folder, which is the
// folder of the executable unless that cannot be written.
std::string fnProgPfad();
// The database folder without a trailing separator: of the installation (part null, INI
// "Datenbank"/"Pfad", read once per run, default the tables shipped beside the program) or of one
// group of tables (INI "Datenbank"/"Pfad_<part>", read on every call, default the installation's
// folder). A relative folder counts from the program's install folder, never from the working folder.
std::string fnDBPfad(const char* part);
// The table file in the folder of its part, or the name unchanged when INI "Global"/"WithDBPfad" is 0.
std::string fnDBDatei(const std::string& file, const char* part);
// "/" when the path does not end with the separator, else an empty text; callers append it and a name.
std::string fnAddBackslash(const std::string& path);

// Shape code of a cross-section.
enum QuerschnittForm { QUERSCHNITT_RUND = 0, QUERSCHNITT_QUADRAT = 1, QUERSCHNITT_RECHTECK = 2, QUERSCHNITT_OVAL = 3 };

// Geometry of a cross-section: d diameter (round), a side (square, rectangle, oval), b second side
// (rectangle, oval), s wall thickness, all in m. Writes the inner area (m²), inner perimeter (m),
// hydraulic diameter (m) and the perimeter and hydraulic diameter of the outer contour. A rectangle
// or oval with a side 0 and an unknown shape write nothing. A null output is skipped.
void fnQuerschnitt(double d, double a, double b, double s, int shape, double* area, double* perimeter, double* dh,
                   double* outerPerimeter, double* outerDh);
// The inner contour alone.
void fnQuerschnittInnen(double d, double a, double b, int shape, double* area, double* perimeter, double* dh);
// "RUND", "QUADRAT", "RECHTECK" or "OVAL", the texts of the tag export; empty for another code.
std::string fnQuerschnittName(int shape);

// Arrays of owned objects: emptied (every object deleted), and emptied with the storage given back.
template <class T>
void ClearObArray(std::vector<std::unique_ptr<T>>& a)
{
    a.clear();
}
template <class T>
void DestroyObArray(std::vector<std::unique_ptr<T>>& a)
{
    a.clear();
    a.shrink_to_fit();
}
