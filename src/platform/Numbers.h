#pragma once
// Numbers in files, tags and INI entries always use '.', whatever the process locale is
// (Qt sets the C locale from the environment, so the plain C runtime must not be used on file data).
#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

namespace brn {

// The whole text as a finite number ('.' as decimal mark, blanks around it allowed); nullopt otherwise.
std::optional<double> ParseDouble(std::string_view s);

// scanf "%lf": leading blanks, then the longest number at the start; nullopt when there is none or it is not finite.
std::optional<double> ReadLeadingDouble(std::string_view s);

// atof: leading blanks, then the longest number at the start; 0 when there is none or it is not finite.
double Atof(std::string_view s);

// atoi: leading blanks, a sign, then digits; 0 when there are none. Clamped to the int range.
int Atoi(std::string_view s);

// The number as "%f" writes it and atof reads it back (six decimals, correctly rounded); 0 for a
// number that is not finite, as atof gives for "inf" and "nan".
double AufSechsStellen(double x);

// printf in the C locale.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* fmt, va_list args);

// Shortest text that reads back as the same double ("1.5", "1e-07").
std::string ToText(double x);

}  // namespace brn
