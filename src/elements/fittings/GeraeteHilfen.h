#pragma once
// Small helpers the fittings and devices share: the number texts of their listings, the archive
// steps of plain numbers and the bound on case counts read from a project file.
#include <cstddef>
#include <string>

namespace brn {
class CArchive;
}

// A case index read from a file above this is a broken file, not a long run.
inline constexpr int kMaxFallIndex = 4095;

// x with the printf format (file texts use '.'), the point replaced by the program's decimal
// separator; the form of the listing rows of the devices.
std::string fnListenZahl(double x, const char* pszFormat = "%.2f");

// The compact text of a base value as the calculation-detail rows show it (CWDouble::GetKurzText).
std::string fnKurzText(double x);

// One int (32 bits) or double of a project file, in either direction.
void SerializeInt(brn::CArchive& ar, int& n);
void SerializeDouble(brn::CArchive& ar, double& d);

// A last case index read from a file: -1 (no case) to kMaxFallIndex, else the archive's count error.
void PruefeFallIndex(int nLetzterFall);
