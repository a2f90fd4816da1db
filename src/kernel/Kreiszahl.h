#pragma once
// The one pi the program works areas, perimeters and angles out with. Stored projects and the
// fitted formulas were made with it; a second value would make equal diameters differ.
namespace brn {
inline constexpr double kPi = 3.141592654;
}
