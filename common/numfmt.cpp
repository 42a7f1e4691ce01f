#include "numfmt.h"

#include "numparse.h"

#include <cmath>
#include <cstdio>
#include <vector>

std::string format_fixed(double v, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    const ScopedCLocale cLocale; // snprintf in the C locale whatever LC_NUMERIC the process has
    if (!std::isfinite(v)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        return buf;
    }
    // glibc writes the exact decimal expansion of a double when asked for enough
    // digits (at most 1074 after the point). Round that expansion at the wanted
    // place by hand: digit d+1 >= 5 means the rest is at least one half, and a
    // remainder of exactly one half goes up, i.e. away from zero for the magnitude.
    const double a = std::fabs(v);
    const int exact = 1100;
    std::vector<char> buf(exact + 400);
    std::snprintf(buf.data(), buf.size(), "%.*f", exact, a);
    std::string s(buf.data());
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1, decimals);
    const char next = s[point + 1 + decimals];
    if (next >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0)
            digits.insert(digits.begin(), '1');
    }
    const std::size_t intLen = digits.size() - decimals;
    std::string out;
    if (std::signbit(v))
        out += '-';
    out += digits.substr(0, intLen);
    if (decimals > 0) {
        out += '.';
        out += digits.substr(intLen);
    }
    return out;
}
