/*
 * Checks format_fixed against printf run in the C locale. The text must match except at exact
 * halves, where format_fixed rounds away from zero. A Czech numeric locale must not turn the point
 * into a comma.
 */
#include "numfmt.h"
#include "numparse.h"

#include <gtest/gtest.h>

#include "scoped_locale.h"

#include <clocale>
#include <cmath>
#include <locale.h>
#include <string>
#include <cstdio>
#include <limits>
#include <random>

namespace {

// printf("%.*f") as the C locale writes it (the Czech run's LC_NUMERIC writes a comma).
std::string c_printf(int decimals, double v)
{
    const ScopedCLocale c;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

struct Case {
    double v;
    int decimals;
    const char* text;
};

// Every value is an exact binary half at its precision, for example 0.125 to 2 decimals. So each
// rounds up in magnitude: 2.5 gives 3 and -2.5 gives -3.
TEST(FormatFixed, HalvesGoAwayFromZero)
{
    const Case cases[] = {
        {42.5, 0, "43"},    {362.5, 0, "363"}, {1.5, 0, "2"},     {2.5, 0, "3"},       {0.5, 0, "1"},
        {337.5, 0, "338"},  {-2.5, 0, "-3"},   {-0.5, 0, "-1"},   {10.25, 1, "10.3"},  {0.125, 2, "0.13"},
        {0.375, 2, "0.38"}, {2.0625, 3, "2.063"}, {1e15 + 0.5, 0, "1000000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_fixed(c.v, c.decimals), c.text) << c.v << " with " << c.decimals;
}

TEST(FormatFixed, OtherValuesAsPrintf)
{
    // 9.995 is stored slightly below the half, so it gives 9.99; -0.4 keeps its sign as -0; 1e300
    // is checked only against printf.
    const Case cases[] = {
        {0.35, 3, "0.350"},  {12.3456, 2, "12.35"}, {9.995, 2, "9.99"}, {0.0, 1, "0.0"}, {-0.4, 0, "-0"},
        {99.95, 1, "100.0"}, {0.211115, 6, "0.211115"}, {190.0, 0, "190"}, {1e300, 0, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_fixed(c.v, c.decimals), c_printf(c.decimals, c.v));
        if (c.text) {
            EXPECT_EQ(format_fixed(c.v, c.decimals), c.text);
        }
    }
    EXPECT_EQ(format_fixed(std::numeric_limits<double>::infinity(), 1), "inf");
    EXPECT_EQ(format_fixed(-std::numeric_limits<double>::infinity(), 0), "-inf");
    EXPECT_EQ(format_fixed(std::nan(""), 2), "nan");
}

// Random values: the same text as printf wherever the value is not an exact half.
TEST(FormatFixed, MatchesPrintfOffTheHalves)
{
    // Fixed seed for repeatable runs: magnitudes span 1e-6 to 1e9 with 0 to 3 decimals. The rare
    // exact halves are skipped because the two are allowed to differ there.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mag(-6, 9);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, mag(rng)) * ((rng() & 1) ? 1 : -1);
        const int d = static_cast<int>(rng() % 4);
        const double scaled = std::fabs(v) * std::pow(10.0, d);
        if (scaled - std::floor(scaled) == 0.5)
            continue;
        ASSERT_EQ(format_fixed(v, d), c_printf(d, v)) << v << " " << d;
    }
}

} // namespace

#include <clocale>

namespace {

TEST(FormatFixed, PointUnderACzechLocale)
{
    th::ScopedLocale czech(LC_NUMERIC, "cs_CZ.UTF-8");
    if (!czech.ok())
        GTEST_SKIP() << "cs_CZ.UTF-8 locale not generated";
    EXPECT_EQ(format_fixed(0.35, 3), "0.350");
    EXPECT_EQ(format_fixed(42.5, 0), "43");
}

} // namespace
