#include "numparse.h"

#include "text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t c_locale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

double c_atof(const char* s)
{
    if (!s)
        return 0.0;
    return strtod_l(s, nullptr, c_locale());
}

double c_atof(const std::string& s) { return c_atof(s.c_str()); }

double c_atof(const wxString& s) { return c_atof(to_utf8(s)); }

int c_atoi(const char* s)
{
    if (!s)
        return 0;
    const long v = strtol_l(s, nullptr, 10, c_locale());
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

int c_atoi(const std::string& s) { return c_atoi(s.c_str()); }

int c_atoi(const wxString& s) { return c_atoi(to_utf8(s)); }
