/*
 * Checks the locale-independent number readers. c_atof and c_atoi read a leading number as the C
 * locale would. parse_number accepts only a whole field and must equal strtod_l in the C locale.
 * parse_fixed returns a plain decimal as an exact integer mantissa and a decimal count.
 */
#include "numparse.h"
#include "text.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include "scoped_locale.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

TEST(CAtof, ReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0.35", 0.35}, {"  12.5", 12.5}, {"12,5", 12.0}, {"---", 0.0}, {"", 0.0},     {"[m2]", 0.0},
        {"1e3", 1000},  {"1.5abc", 1.5},  {"-1", -1.0},   {"0x10", 16}, {"\t6.25 m", 6.25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c_atof(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(c_atof("1e400")));
    EXPECT_TRUE(std::isnan(c_atof("nan")));
    EXPECT_EQ(c_atof(utf8("3.5 m²")), 3.5);
    EXPECT_EQ(c_atof(utf8("Délka")), 0.0);
}

// Overlong digit strings clamp to INT_MAX or INT_MIN instead of wrapping, and 5.9 stops at the
// point to give 5.
TEST(CAtoi, ReadsTheLeadingDigits)
{
    EXPECT_EQ(c_atoi("123abc"), 123);
    EXPECT_EQ(c_atoi("  -7"), -7);
    EXPECT_EQ(c_atoi("abc"), 0);
    EXPECT_EQ(c_atoi("5.9"), 5);
    EXPECT_EQ(c_atoi(utf8("108000123")), 108000123);
    EXPECT_EQ(c_atoi("1234567890123456789012345678901234567890"), INT_MAX);
    EXPECT_EQ(c_atoi("-1234567890123456789012345678901234567890"), INT_MIN);
}

// A Czech LC_NUMERIC (what a wxLocale would set) must not change what is read.
TEST(CAtof, IndependentOfTheProcessLocale)
{
    th::ScopedLocale czech(LC_NUMERIC, "cs_CZ.UTF-8");
    if (!czech.ok())
        GTEST_SKIP() << "cs_CZ.UTF-8 locale not generated";
    EXPECT_EQ(std::atof("0.35"), 0.0); // the hazard is real
    EXPECT_EQ(c_atof("0.35"), 0.35);
    EXPECT_EQ(c_atof("6.25"), 6.25);
}

// One field of a table: read whole or refused, with strtod's number in the C locale.
TEST(ParseNumber, ReadsAWholeFieldAsStrtodDoes)
{
    // ok() is not checked here: the expected values come from strtod_l with the C locale, so the
    // test holds whether or not the Czech locale exists.
    th::ScopedLocale czech(LC_NUMERIC, "cs_CZ.UTF-8"); // a decimal comma must change nothing
    const char* const accepted[] = {"0", "-0", "+5", "1.5", "-.25", "5.", "1e3", "1E-3", "-2.5e+10", "0x1p3", "0X1A",
                                    "infinity", "-Infinity", "nan(12)", "1e400", "-1e400", "1e-400", "4.9e-324",
                                    "000123.4500", "3.14159265358979323846264338327950288",
                                    "123456789012345678901234567890"};
    for (const char* f : accepted) {
        double v = 0;
        ASSERT_TRUE(parse_number(f, f + std::strlen(f), v)) << f;
        char* end = nullptr;
        const double expected = strtod_l(f, &end, c_locale());
        EXPECT_TRUE(v == expected || (std::isnan(v) && std::isnan(expected))) << f;
        if (!std::isnan(expected)) {
            // signbit is compared so that -0 must read as negative zero, which == alone would not
            // catch.
            EXPECT_EQ(std::signbit(v), std::signbit(expected)) << f;
        }
    }
    // The matrix library's own spellings.
    const struct {
        const char* field;
        double value;
    } spelt[] = {{"inf", HUGE_VAL}, {"Inf", HUGE_VAL}, {"+inf", HUGE_VAL}, {"-INF", -HUGE_VAL}};
    for (const auto& c : spelt) {
        double v = 0;
        ASSERT_TRUE(parse_number(c.field, c.field + std::strlen(c.field), v)) << c.field;
        EXPECT_EQ(v, c.value) << c.field;
    }
    double v = 0;
    EXPECT_TRUE(parse_number("NaN", "NaN" + 3, v) && std::isnan(v));

    // Any whitespace, a lone sign or point, a dangling exponent, a doubled sign or trailing text
    // refuses the whole field.
    const char* const refused[] = {"", " 1", "1 ", "1.5abc", "1,5", "+", "-", ".", "e5", "1e", "1e+", "++5", "-+5",
                                   "+-5", "0x", "1..2", "--1", "12-3", "\t7"};
    for (const char* f : refused)
        EXPECT_FALSE(parse_number(f, f + std::strlen(f), v)) << "'" << f << "'";
}

// A plain decimal as mantissa and decimals, which give parse_number's value exactly.
TEST(ParseFixed, ExactFixedPointOfPlainDecimals)
{
    // The mantissa keeps every written decimal and drops the sign of zero: +12.500 gives 12500
    // with 3, -0.000 gives 0 with 3, and 7. gives 7 with 0.
    const struct {
        const char* field;
        int64_t mantissa;
        int decimals;
    } cases[] = {{"0", 0, 0},          {"-900000.12", -90000012, 2}, {"+12.500", 12500, 3}, {".5", 5, 1},
                 {"7.", 7, 0},         {"-0.000", 0, 3},             {"0012", 12, 0},       {"123456789012345678", 123456789012345678, 0},
                 {"0.0000000001", 1, 10}};
    for (const auto& c : cases) {
        int64_t m = -1;
        int d = -1;
        ASSERT_TRUE(parse_fixed(c.field, c.field + std::strlen(c.field), m, d)) << c.field;
        EXPECT_EQ(m, c.mantissa) << c.field;
        EXPECT_EQ(d, c.decimals) << c.field;
    }
    // Exponents, hex, inf and nan are refused. So are 19 digits while 18 pass, and 23 decimals
    // while 10 pass.
    const char* const refused[] = {"", "+", "-", ".", "1e3", "0x10", "inf", "nan", "1.2.3", "1 ", "1234567890123456789",
                                   "0.00000000000000000000001"};
    for (const char* f : refused) {
        int64_t m;
        int d;
        EXPECT_FALSE(parse_fixed(f, f + std::strlen(f), m, d)) << "'" << f << "'";
    }

    // Map coordinates as the data store writes them, and numbers of every length.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = static_cast<int>(rng() % 9);
        // Mantissas below 1e12 in size with 0 to 8 decimals. The text is zero-padded to keep one
        // digit before the point, so m = -42 with 3 decimals becomes -0.042.
        const int64_t m = static_cast<int64_t>(rng() % 2000000000000ULL) - 1000000000000LL;
        std::string text = std::to_string(m < 0 ? -m : m);
        if (decimals > 0) {
            if (static_cast<int>(text.size()) <= decimals)
                text.insert(0, static_cast<size_t>(decimals + 1 - static_cast<int>(text.size())), '0');
            text.insert(text.size() - static_cast<size_t>(decimals), ".");
        }
        if (m < 0)
            text.insert(0, "-");
        int64_t mantissa;
        int d;
        ASSERT_TRUE(parse_fixed(text.data(), text.data() + text.size(), mantissa, d)) << text;
        double exact = 0;
        ASSERT_TRUE(parse_number(text.data(), text.data() + text.size(), exact)) << text;
        double p10 = 1;
        for (int k = 0; k < d; ++k)
            p10 *= 10;
        // Equality can be exact because the mantissa and 10^d are both exactly representable
        // doubles. One division then rounds correctly, as strtod does, so both round the same
        // decimal value.
        ASSERT_EQ(static_cast<double>(mantissa) / p10, exact) << text;
    }
}

} // namespace

