/*
 * Reads numbers as the C locale spells them, whatever the process locale. atof and atoi go through
 * strtod_l and strtol_l with one shared C locale handle. The table-field parser tries the
 * locale-free std::from_chars for plain decimals and otherwise runs strtod_l on a NUL-terminated
 * copy of the field. scan_plain is the single pass behind plain_decimal and parse_fixed.
 */
#include "numparse.h"

#include "text.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <limits>
#include <string>

locale_t c_locale()
{
    // Created on the first call and shared by all later ones.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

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
    // strtol_l gives a long; where long is wider than int, the clamps map e.g. 3000000000 to
    // INT_MAX.
    const long v = strtol_l(s, nullptr, 10, c_locale());
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

int c_atoi(const std::string& s) { return c_atoi(s.c_str()); }

int c_atoi(const wxString& s) { return c_atoi(to_utf8(s)); }

namespace {

// The blanks of the C library's isspace in the C locale.
bool c_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }

char ascii_lower(char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

bool dec_digit(char c) { return c >= '0' && c <= '9'; }

// strtod over the field, which must take it whole.
bool strtod_whole(const char* b, const char* e, double& v)
{
    const size_t n = static_cast<size_t>(e - b);
    char buf[64];
    std::string big;
    const char* text = buf;
    // strtod needs a NUL-terminated text: short fields are copied to the stack buffer, longer ones
    // into a std::string.
    if (n < sizeof buf) {
        std::copy(b, e, buf);
        buf[n] = '\0';
    } else {
        big.assign(b, e);
        text = big.c_str();
    }
    char* stop = nullptr;
    v = strtod_l(text, &stop, c_locale());
    // "1.5x" stops after 3 of 4 characters and is refused.
    return stop == text + n;
}

} // namespace

bool parse_number(const char* b, const char* e, double& v)
{
    const size_t n = static_cast<size_t>(e - b);
    if (n == 0 || c_space(*b))
        return false;
    if (n == 3 || n == 4) {
        const bool neg = b[0] == '-', pos = b[0] == '+';
        // The sign is skipped only in a four-character field: "+nan" gets offset 1, while "-in"
        // keeps offset 0 and fails the letter test.
        const size_t o = (neg || pos) && n == 4 ? 1 : 0;
        const char a0 = ascii_lower(b[o]), a1 = ascii_lower(b[o + 1]), a2 = ascii_lower(b[o + 2]);
        if (n - o == 3 && a0 == 'i' && a1 == 'n' && a2 == 'f') {
            v = neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
            return true;
        }
        if (n - o == 3 && a0 == 'n' && a1 == 'a' && a2 == 'n') {
            v = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
    }
    // The plain decimals that fill a table: from_chars reads them correctly rounded,
    // as strtod does, without a copy of the field. It takes no plus sign, reports
    // overflow and underflow instead of giving strtod's infinity or tiny value, and
    // reads no hexadecimal: those go to strtod.
    const char* p = b;
    // A single plus is dropped for from_chars; "+-1" and "++1" keep it and go to strtod, which
    // refuses them.
    if (*p == '+' && p + 1 < e && p[1] != '+' && p[1] != '-')
        ++p;
    // A hexadecimal "0x10" stops from_chars after the 0, so it falls through to strtod.
    if (dec_digit(*p) || *p == '.' || (*p == '-' && p + 1 < e && (dec_digit(p[1]) || p[1] == '.'))) {
        double x;
        const auto r = std::from_chars(p, e, x, std::chars_format::general);
        if (r.ec == std::errc() && r.ptr == e) {
            v = x;
            return true;
        }
    }
    return strtod_whole(b, e, v);
}

const char* scan_plain(const char* p, const char* end, int64_t* mantissa, int* decimals)
{
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    uint64_t m = 0;
    int digits = 0, fraction = 0;
    bool point = false, any = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (dec_digit(c)) {
            any = true;
            if (mantissa) {
                // "0.005" counts 1 significant digit and 3 fraction places: mantissa 5, decimals
                // 3.
                if (m != 0 || c != '0') // leading zeros cost no digit
                    ++digits;
                m = m * 10 + static_cast<unsigned>(c - '0');
                fraction += point;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            break;
        } else {
            return nullptr;
        }
    }
    if (!any)
        return nullptr;
    if (mantissa) {
        // The 18-digit limit keeps m below 10^18 and so within int64.
        if (digits > 18 || fraction > 22)
            return nullptr;
        *mantissa = negative ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
        *decimals = fraction;
    }
    return p;
}

// The scan must reach e: in "1.5 2" the blank stops it early and the field is refused.
bool plain_decimal(const char* b, const char* e) { return b < e && scan_plain(b, e) == e; }

bool parse_fixed(const char* b, const char* e, int64_t& mantissa, int& decimals)
{
    return b < e && scan_plain(b, e, &mantissa, &decimals) == e;
}
