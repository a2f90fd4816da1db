#pragma once
// Small helpers the fittings and devices share: the number texts of their listings and the bound
// on case counts read from a project file.
#include <string>
#include <string_view>

// A case index read from a file above this is a broken file, not a long run.
inline constexpr int kMaxFallIndex = 4095;

// x with the printf format (file texts use '.'), the point replaced by the program's decimal
// separator; the form of the listing rows of the devices.
std::string fnListenZahl(double x, const char* pszFormat = "%.2f");

// The compact text of a base value as the calculation-detail rows show it (CWDouble::GetKurzText).
std::string fnKurzText(double x);

// The text in capitals as the listings head their blocks (umlauts included).
std::string fnGross(std::string_view text);

// A last case index read from a file: -1 (no case) to kMaxFallIndex, else the archive's count error.
void PruefeFallIndex(int nLetzterFall);
