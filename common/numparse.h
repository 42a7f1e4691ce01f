// Numbers read from text as in the C locale, whatever locale the process runs in: the
// program's one C locale handle, atof/atoi for typed fields, and the one parser of the
// numbers in table files (the table reader and the line-file reader both use it).
#pragma once

#include <cstdint>
#include <locale.h>
#include <string>
#include <wx/string.h>

// The C locale ("C" for every category), created once for the whole program. For the
// C library's *_l functions and for uselocale around code that reads or writes numbers.
locale_t c_locale();

// Runs the calling thread in the C locale for the object's life (LC_NUMERIC included),
// then restores the thread's previous locale.
class ScopedCLocale
{
public:
    ScopedCLocale() : previous(uselocale(c_locale())) {}
    ~ScopedCLocale() { uselocale(previous); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous;
};

// ---- typed fields: atof and atoi ------------------------------------------------
//
// Leading blanks are skipped, the point is the decimal separator, the longest leading
// number counts ("12,5" reads 12, "1.5abc" reads 1.5) and a text without a leading
// number ("---", "", "[m2]") reads 0. A Czech LC_NUMERIC would otherwise turn 0.35 into 0.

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

// ---- a number of a table file ------------------------------------------------------

// The field from b to e read whole as one number, as the matrix library reads the
// numbers of a text table: "inf" and "nan" (any case; "inf" also with a sign) as it
// spells them, everything else as the C library's strtod reads it in the C locale
// (decimals, exponents, hexadecimal, "infinity"...), which must take the field to its
// very end. False for an empty field, one that begins with a blank and one that is not
// a number throughout. Plain decimals are read without the C library, with the same
// (correctly rounded) result.
bool parse_number(const char* b, const char* e, double& v);

// Whether the field is a plain decimal ([+-] digits [. digits], digits on at least one
// side of the point, no exponent): a number parse_number reads, told without reading it.
bool plain_decimal(const char* b, const char* e);

// The plain decimal that begins at p and ends at the first blank, tab or line break (or
// at end), read in one pass: where it ends, or nullptr when the field is anything else
// (its end is then still to be found). With a mantissa, the field is also read as
// parse_fixed reads it (nullptr too when parse_fixed would refuse it).
const char* scan_plain(const char* p, const char* end, int64_t* mantissa = nullptr, int* decimals = nullptr);

// A plain decimal ([+-] digits [. digits], digits on at least one side of the point, no
// exponent) as an exact fixed-point number: the field's value is mantissa / 10^decimals.
// False for anything else, and when the digits do not fit into 18 (the mantissa then
// always lies below 2^63). A mantissa below 2^53 divided by 10^decimals (decimals up to
// 22) in double precision gives exactly what parse_number gives.
bool parse_fixed(const char* b, const char* e, int64_t& mantissa, int& decimals);
