// printf-style fixed-point formatting that takes an exact half away from zero.
//
// The program's number texts follow "%.0f", "%.1f", "%.2f", "%.3f", but glibc rounds
// a value lying exactly on a half to even ("%.0f" of 42.5 gives "42"); users expect
// "43". Every window formats its numbers through these functions.
#pragma once

#include <string>
#include <wx/string.h>

// Same text as printf("%.*f", decimals, v) except for exact halves, which go away
// from zero: format_fixed(42.5, 0) == "43", format_fixed(10.25, 1) == "10.3",
// format_fixed(-2.5, 0) == "-3". Infinities and NaN come out as printf writes them.
std::string format_fixed(double v, int decimals);

inline wxString fmt_fixed(double v, int decimals)
{
    return wxString::FromAscii(format_fixed(v, decimals).c_str());
}

// "%i"
inline wxString fmt_int(int v) { return wxString::Format(wxASCII_STR("%i"), v); }
