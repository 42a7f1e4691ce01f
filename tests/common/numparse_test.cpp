#include "numparse.h"
#include "text.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include "scoped_locale.h"
#include <cmath>
#include <cstdlib>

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

} // namespace
