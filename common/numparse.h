// atof/atoi as in the C locale, whatever locale the process runs in.
//
// Leading blanks are skipped, the point is the decimal separator, the longest leading
// number counts ("12,5" reads 12, "1.5abc" reads 1.5) and a text without a leading
// number ("---", "", "[m2]") reads 0. A Czech LC_NUMERIC would otherwise turn 0.35 into 0.
#pragma once

#include <string>
#include <wx/string.h>

double c_atof(const char* s);
double c_atof(const std::string& s);
// The text of a field; parsed from its UTF-8 bytes, so Czech letters after the number
// do not turn the whole text into nothing.
double c_atof(const wxString& s);

// atoi: leading blanks, an optional sign and the leading digits; 0 when there are none.
// A value beyond the range of int is clamped to INT_MIN or INT_MAX.
int c_atoi(const char* s);
int c_atoi(const std::string& s);
int c_atoi(const wxString& s);
