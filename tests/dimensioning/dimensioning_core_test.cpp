// The dimensioning tables, the split and sums of partial areas, the partial-area table,
// the rounding correction and the climate-change surcharge.
#include "dim_areas.h"
#include "dim_rainfall.h"
#include "dim_tables.h"
#include "numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace dimensioning;

namespace {

// Formats each value with no decimals, so splits are compared as the whole numbers they are shown
// as rather than as the doubles behind them.
std::vector<std::string> whole_texts(const std::vector<double>& v)
{
    std::vector<std::string> out;
    for (double x : v)
        out.push_back(format_fixed(x, 0));
    return out;
}

} // namespace

// ---- tables -----------------------------------------------------------------

TEST(DimensioningTables, ShapesAndStatedValues)
{
    // The shapes and sampled cells below pin each table's layout, so a shifted row or column fails
    // here.
    const arma::mat runoff = runoff_coefficients();
    const arma::vec weights = green_factor_weights();
    const arma::mat key = area_split_key();
    const arma::mat lim = kmzi_thresholds();
    const arma::mat depths = design_rainfall_depths();
    const arma::mat hdv = measure_table();
    const arma::mat prices = unit_prices();
    const arma::vec numbers = measure_numbers();

    EXPECT_EQ(runoff.n_rows, 12u);
    EXPECT_EQ(runoff.n_cols, 3u);
    EXPECT_EQ(weights.n_elem, 12u);
    EXPECT_EQ(key.n_rows, 7u);
    EXPECT_EQ(key.n_cols, 5u);
    EXPECT_EQ(lim.n_rows, 3u);
    EXPECT_EQ(lim.n_cols, 5u);
    EXPECT_EQ(depths.n_rows, 22u);
    EXPECT_EQ(depths.n_cols, 17u);
    EXPECT_EQ(hdv.n_rows, 20u);
    EXPECT_EQ(hdv.n_cols, 6u);
    EXPECT_EQ(prices.n_rows, 20u);
    EXPECT_EQ(prices.n_cols, 4u);
    EXPECT_EQ(numbers.n_elem, 17u);

    // Exact doubles of the decimal values.
    EXPECT_EQ(runoff(0, 0), 0.95);
    EXPECT_EQ(runoff(1, 2), 0.9);
    EXPECT_EQ(runoff(9, 0), 0.0);
    EXPECT_EQ(runoff(11, 1), 1.0);
    EXPECT_EQ(weights(0), 0.0);
    EXPECT_EQ(weights(9), 2.2);
    EXPECT_EQ(lim(1, 0), 1.1);
    EXPECT_EQ(lim(0, 4), 1.4);
    EXPECT_EQ(key(4, 0), 29.0);
    EXPECT_EQ(key(3, 1), 53.0);
    EXPECT_EQ(key(5, 4), 7.0);

    // Each area type's split percentages add up to exactly 100, and its three thresholds rise by
    // 0.3 a step; the tolerance absorbs binary error in differences such as 1.4 - 1.1.
    for (arma::uword t = 0; t < key.n_cols; ++t) {
        EXPECT_EQ(arma::accu(key.col(t)), 100.0) << "type " << t;
        EXPECT_NEAR(lim(1, t) - lim(0, t), 0.3, 1e-12);
        EXPECT_NEAR(lim(2, t) - lim(1, t), 0.3, 1e-12);
    }

    EXPECT_EQ(depths(0, kDuration15Min), 16.5);  // Brno
    EXPECT_EQ(depths(21, kDuration15Min), 17.0); // mountain sites
    // The largest depth is the last station's longest duration, and the smallest, 8.9, occurs
    // twice in the first duration column.
    EXPECT_EQ(depths.max(), 178.8);
    EXPECT_EQ(depths(21, 16), 178.8);
    EXPECT_EQ(depths.min(), 8.9);
    EXPECT_EQ(depths(15, 0), 8.9);
    EXPECT_EQ(depths(17, 0), 8.9);
    // Depths strictly grow with duration along every station row, so swapped or mistyped columns
    // show up.
    for (arma::uword r = 0; r < depths.n_rows; ++r)
        for (arma::uword c = 1; c < depths.n_cols; ++c)
            EXPECT_LT(depths(r, c - 1), depths(r, c)) << "station row " << r << " duration " << c;

    // Area and volume are 0 in all 20 measure rows, and rows 18 and 19 are zero in their first
    // five columns, keeping only a weight.
    for (arma::uword r = 0; r < 20; ++r) {
        EXPECT_EQ(hdv(r, HDV_AREA), 0.0);
        EXPECT_EQ(hdv(r, HDV_VOLUME), 0.0);
    }
    for (arma::uword r : {18u, 19u})
        for (arma::uword c = 0; c < 5; ++c)
            EXPECT_EQ(hdv(r, c), 0.0);
    EXPECT_EQ(hdv(18, HDV_WEIGHT), 0.7);
    EXPECT_EQ(hdv(kVolumeWeightRow, HDV_WEIGHT), 1.4);
    EXPECT_EQ(hdv(4, HDV_RUNOFF + 2), 0.7);                 // extensive green roofs, "> 5 %"
    EXPECT_EQ(hdv(kIntensiveRoofRow, HDV_RUNOFF + 0), 0.3); // intensive green roofs
    EXPECT_EQ(hdv(12, HDV_WEIGHT), 2.8);

    // Rows priced per cubic metre carry 1 in PRICE_PER_M3 and every other row 0, and each average
    // is exactly the mean of minimum and maximum.
    const std::vector<arma::uword> per_m3 = {0, 1, 2, 7, 8, 9, 11, 12};
    for (arma::uword r = 0; r < 20; ++r) {
        EXPECT_EQ(prices(r, PRICE_AVG), (prices(r, PRICE_MIN) + prices(r, PRICE_MAX)) / 2) << "row " << r;
        const bool m3 = std::find(per_m3.begin(), per_m3.end(), r) != per_m3.end();
        EXPECT_EQ(prices(r, PRICE_PER_M3), m3 ? 1.0 : 0.0) << "row " << r;
    }
    for (arma::uword r : {16u, 18u, 19u})
        EXPECT_EQ(arma::accu(arma::abs(prices.row(r))), 0.0);
    EXPECT_EQ(prices(2, PRICE_MAX), 38000.0);

    for (arma::uword i = 0; i < 17; ++i)
        EXPECT_EQ(numbers(i), i + 1.0);
}

TEST(DimensioningTables, GridWindowDiffersInOneCell)
{
    // Asking for kVolumeWeightGrid changes the weight of kVolumeWeightRow from 1.4 to 0.8;
    // counting unequal cells proves nothing else differs.
    const arma::mat mine = measure_table();
    const arma::mat grid = measure_table(kVolumeWeightGrid);
    EXPECT_EQ(grid(kVolumeWeightRow, HDV_WEIGHT), 0.8);
    EXPECT_EQ(arma::accu(mine != grid), 1u);
}

TEST(DimensioningTables, Names)
{
    EXPECT_STREQ(kAreaTypeNames[0], "Bytové domy");
    EXPECT_STREQ(kAreaTypeNames[kOwnAreaType], "Vlastní");
    EXPECT_STREQ(kSurfaceCategoryNames[kRoofCategory], "Zpevněné plochy - střechy");
    EXPECT_STREQ(kSurfaceCategoryNames[11], "Vodní toky");
    EXPECT_STREQ(kSlopeCategoryNames[2], "> 5 %");
    EXPECT_STREQ(kStationNames[kOwnDataStation], "Místní údaje");
    EXPECT_STREQ(kStationNames[1], "Brno");
    EXPECT_STREQ(kStationNames[22], "Horské lokality nad 650 m n.m.");
    const int preset[7] = {0, 1, 9, 8, 6, 10, 3};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(kPresetCategories[k], preset[k]);
}

// ---- split and sums ---------------------------------------------------------

TEST(DimensioningAreas, SplitForEveryType)
{
    const arma::mat key = area_split_key();
    // A total of 1000 makes each part its percentage times ten, so each expected row is a key
    // column read downwards, as 29 % gives 290.
    const std::vector<std::vector<std::string>> expected = {
        {"180", "270", "40", "190", "290", "0", "30"},  // Bytové domy
        {"100", "180", "10", "530", "120", "0", "60"},  // Rodinné domy
        {"250", "390", "10", "210", "90", "0", "50"},   // Výroba a skladování
        {"200", "390", "20", "150", "210", "0", "30"},  // Občanská vybavenost
        {"10", "110", "110", "370", "310", "70", "20"}, // Rekreace a sport
    };
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(whole_texts(split_total(1000.0f, t, key)), expected[t]) << "type " << t;

    // Exact halves go away from zero: 337.5 -> 338, 362.5 -> 363.
    EXPECT_EQ(whole_texts(split_total(1250.0f, 0, key)),
              (std::vector<std::string>{"225", "338", "50", "238", "363", "0", "38"}));
    EXPECT_EQ(format_fixed(split_total(50.0f, 1, key)[2], 0), "1"); // 0.5
    // A zero total splits into seven zeros, and a negative total splits symmetrically, 18 % of
    // -1000 giving -180.
    EXPECT_EQ(whole_texts(split_total(0.0f, 2, key)), std::vector<std::string>(7, "0"));
    EXPECT_EQ(format_fixed(split_total(-1000.0f, 0, key)[0], 0), "-180");

    // No column for "Vlastní" or no selection.
    EXPECT_TRUE(split_total(1000.0f, kOwnAreaType, key).empty());
    EXPECT_TRUE(split_total(1000.0f, -1, key).empty());
    // is_table_column tells whether a type index names one of the key's five columns: 4 does, 5
    // does not.
    EXPECT_FALSE(is_table_column(5, key));
    EXPECT_TRUE(is_table_column(4, key));
}

TEST(DimensioningAreas, SumsInSinglePrecision)
{
    // 120 + 30.4 sums to about 150.4 in single precision and shows as 150; an empty list sums to
    // 0.
    EXPECT_EQ(format_fixed(sum_single({120, 30.4}), 0), "150");
    EXPECT_EQ(sum_single({}), 0.0f);
    // Each partial sum is a float: 0.1 + 0.2 gives the float nearest to 0.3.
    EXPECT_EQ(sum_single({0.1, 0.2}), 0.3f);
    // The double sum 0.1 + 0.2 differs from the float result, which shows the sum is not kept in
    // double.
    EXPECT_NE(static_cast<double>(sum_single({0.1, 0.2})), 0.1 + 0.2);
    // Above 2^24 not every whole number is a float.
    EXPECT_EQ(sum_single({16777216, 1}), 16777216.0f);
    // Rounded after every addition, not once at the end.
    EXPECT_EQ(sum_single({16777216, 1, 1}), 16777216.0f);
    // Adding in double and rounding once would give 16777218, which sum_single must not produce.
    EXPECT_EQ(static_cast<float>(16777216.0 + 1 + 1), 16777218.0f);
    EXPECT_EQ(add_single(0.5f, 0.25), 0.75f);
}

// ---- partial-area table -----------------------------------------------------

TEST(DimensioningAreas, PartialAreaTable)
{
    const arma::mat runoff = runoff_coefficients();
    const arma::vec weights = green_factor_weights();
    // Fifteen rows, most left at their default, which the table writes as -1 for category and
    // slope; a zero area still gets its coefficients, as row 3 shows.
    std::vector<PartialArea> rows(15);
    rows[0] = {100.5, 0, 2};  // roof with slope
    rows[1] = {50, -1, 1};    // slope, no category
    rows[2] = {20, 6, -1};    // category, no slope
    rows[3] = {0, 7, 0};      // no area, both chosen
    rows[4] = {200.25, 0, -1}; // roof without slope
    rows[5] = {0.125, 0, 1};
    rows[14] = {4000, 6, 1};
    // Runoff is filled only when both category and slope are chosen: rows 1 and 2, each missing
    // one, get 0, and a missing category also gives weight 0.
    const arma::mat t = partial_area_table(rows, runoff, weights);
    ASSERT_EQ(t.n_rows, 15u);
    ASSERT_EQ(t.n_cols, 8u);
    EXPECT_EQ(t(0, ARED_RUNOFF), 0.95);
    EXPECT_EQ(t(0, ARED_WEIGHT), 0.0);
    EXPECT_EQ(t(1, ARED_CATEGORY), -1.0);
    EXPECT_EQ(t(1, ARED_RUNOFF), 0.0);
    EXPECT_EQ(t(1, ARED_WEIGHT), 0.0);
    EXPECT_EQ(t(2, ARED_CATEGORY), 6.0);
    EXPECT_EQ(t(2, ARED_SLOPE), -1.0);
    EXPECT_EQ(t(2, ARED_RUNOFF), 0.0);
    EXPECT_EQ(t(3, ARED_RUNOFF), 0.05);
    EXPECT_EQ(t(3, ARED_WEIGHT), 1.8);
    EXPECT_EQ(t(14, ARED_AREA), 4000.0);
    EXPECT_EQ(t(14, ARED_RUNOFF), 0.1);
    EXPECT_EQ(t(14, ARED_WEIGHT), 1.1);
    EXPECT_EQ(t(7, ARED_CATEGORY), -1.0);
    EXPECT_EQ(t(7, ARED_SLOPE), -1.0);
    // The derived columns, reduced area, outflow and volume, are all zero in this table.
    for (arma::uword c : {ARED_REDUCED_AREA, ARED_OUTFLOW, ARED_VOLUME})
        EXPECT_EQ(arma::accu(arma::abs(t.col(c))), 0.0);

    // Roofs count with or without slope.
    EXPECT_EQ(roof_area(t), 300.875f);
    rows = std::vector<PartialArea>(15);
    rows[3] = {0.1, 0, -1};
    rows[9] = {0.2, 0, 0};
    rows[10] = {-5, 0, 0};
    // Negative roof areas are added as they are, in single precision: the float sum of 0.1 and
    // 0.2, then -5; an empty table gives 0.
    EXPECT_EQ(roof_area(partial_area_table(rows, runoff, weights)), add_single(0.3f, -5));
    EXPECT_EQ(roof_area(arma::mat()), 0.0f);

    // An index beyond the tables is not looked up.
    rows = {{10, 12, 0}, {10, 0, 3}};
    const arma::mat odd = partial_area_table(rows, runoff, weights);
    EXPECT_EQ(odd(0, ARED_RUNOFF), 0.0);
    EXPECT_EQ(odd(1, ARED_RUNOFF), 0.0);
}

TEST(DimensioningAreas, IncompletePartialAreas)
{
    struct Case {
        std::vector<PartialArea> rows;
        int expected;
    };
    // A row is incomplete when its area is positive and it lacks a category or a slope; zero,
    // negative and NaN areas never count, however little is chosen.
    const Case cases[] = {
        {std::vector<PartialArea>(15), 0},
        {{{0.0001, -1, 1}}, 1},
        {{{250, 3, -1}}, 1},
        {{{250, -1, -1}}, 1},
        {{{0, -1, -1}, {-5, -1, -1}}, 0},
        {{{250, 3, -1}, {1, 3, -1}, {5, 3, 1}}, 2},
        {{{std::numeric_limits<double>::quiet_NaN(), -1, -1}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count_incomplete(c.rows), c.expected);
}

// ---- rounding correction ----------------------------------------------------

namespace {

// The correction one whole step at a time, for comparison.
RoundingCorrection correct_step_by_step(std::vector<double> a, float total, int i)
{
    RoundingCorrection out;
    out.area = a[i];
    // d0 is the total minus the float sum of the areas; under one unit or not finite, nothing
    // changes, and the sum counts as reached only when d0 is exactly 0.
    const double d0 = static_cast<double>(total) - static_cast<double>(sum_single(a));
    if (!std::isfinite(d0) || std::fabs(d0) < 1) {
        out.reached = d0 == 0;
        return out;
    }
    // Steps go toward the total, at most the starting gap rounded up, so the loop ends even where
    // adding one no longer moves a large float sum.
    const double dir = d0 > 0 ? 1 : -1;
    const double max_steps = std::ceil(std::fabs(d0));
    const double a0 = a[i];
    for (double n = 0;; ++n) {
        const double d = static_cast<double>(total) - static_cast<double>(sum_single(a));
        // It stops once the remaining gap in the step's direction falls below one; a NaN gap makes
        // the test false and stops it too.
        if (!(dir * d >= 1) || n >= max_steps)
            break;
        // The first step also rounds to a whole number, so 290.4 moves to 291 rather than 291.4;
        // later steps add exactly one.
        a[i] = n == 0 ? std::round(a0 + dir) : a[i] + dir;
        out.steps = n + 1;
    }
    out.area = a[i];
    // Reached means the float sum now equals the total exactly, which an overshoot past a
    // fractional total never does.
    out.reached = static_cast<double>(sum_single(a)) == static_cast<double>(total);
    return out;
}

} // namespace

TEST(DimensioningAreas, RoundingCorrectionOfAFreshSplit)
{
    const arma::mat key = area_split_key();
    // "Bytové domy", 1250: 225, 338, 50, 238, 363, 0, 38 (sum 1252); area 5 ends at 361.
    std::vector<double> areas;
    for (const std::string& s : whole_texts(split_total(1250.0f, 0, key)))
        areas.push_back(std::stod(s));
    // The split is two over, so two downward steps bring the fifth area from 363 to 361.
    const RoundingCorrection c = correct_rounding(areas, 1250.0f);
    EXPECT_EQ(c.steps, 2);
    EXPECT_EQ(c.area, 361.0);
    EXPECT_TRUE(c.reached);

    // Every whole total of every type is reached from its fresh split.
    for (int t = 0; t < 5; ++t)
        for (int total = 0; total <= 3000; total += 7) {
            std::vector<double> a;
            for (const std::string& s : whole_texts(split_total(static_cast<float>(total), t, key)))
                a.push_back(std::stod(s));
            const RoundingCorrection r = correct_rounding(a, static_cast<float>(total));
            EXPECT_TRUE(r.reached) << "type " << t << " total " << total;
            EXPECT_LE(r.steps, 3);
        }

    // Already exact: nothing to do.
    const RoundingCorrection none = correct_rounding({180, 270, 40, 190, 290, 0, 30}, 1000.0f);
    EXPECT_EQ(none.steps, 0);
    EXPECT_TRUE(none.reached);
    EXPECT_EQ(none.area, 290.0);
}

TEST(DimensioningAreas, RoundingCorrectionAlwaysEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    const float finf = std::numeric_limits<float>::infinity();
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<double> areas;
        float total;
        double steps;
        double area;
        bool reached;
    };
    // Worked through: with 290.4 and total 1002 the gap of 1.6 first rounds 291.4 to 291, then
    // adds one to 292, exact after two steps; with 290.5 and 1001.75 the first step rounds 291.5
    // to 292 and overshoots by 0.25, so one step, not reached.
    const Case cases[] = {
        {"fractional total", {180, 270, 40, 190, 290, 0, 30}, 1000.5f, 0, 290, false},
        {"fractional total further away", {180, 270, 40, 190, 290, 0, 30}, 1003.5f, 3, 293, false},
        {"fractional area 1, unreachable", {180.5, 270, 40, 190, 290, 0, 30}, 1001.0f, 0, 290, false},
        {"fractional area 5 made whole", {180, 270, 40, 190, 290.4, 0, 30}, 1002.0f, 2, 292, true},
        {"fractional area 5 jumps past", {180, 270, 40, 190, 290.5, 0, 30}, 1001.75f, 1, 292, false},
        {"total nan", {180, 270, 40, 190, 290, 0, 30}, fnan, 0, 290, false},
        {"total inf", {180, 270, 40, 190, 290, 0, 30}, finf, 0, 290, false},
        {"total -inf", {180, 270, 40, 190, 290, 0, 30}, -finf, 0, 290, false},
        {"area inf", {inf, 270, 40, 190, 290, 0, 30}, 1000.0f, 0, 290, false},
        {"area 5 nan", {180, 270, 40, 190, std::nan(""), 0, 30}, 1000.0f, 0, std::nan(""), false},
        {"downwards", {180, 270, 40, 190, 290, 0, 30}, 990.0f, 10, 280, true},
        {"to a negative area", {180, 270, 40, 190, 290, 0, 30}, 0.0f, 1000, -710, true},
    };
    for (const Case& c : cases) {
        const RoundingCorrection r = correct_rounding(c.areas, c.total);
        EXPECT_EQ(r.steps, c.steps) << c.what;
        if (std::isnan(c.area))
            EXPECT_TRUE(std::isnan(r.area)) << c.what;
        else
            EXPECT_EQ(r.area, c.area) << c.what;
        EXPECT_EQ(r.reached, c.reached) << c.what;
    }

    // A total far beyond the areas ends at once, with no more steps than the difference.
    const RoundingCorrection far = correct_rounding({180, 270, 40, 190, 290, 0, 30}, 1e12f);
    // The step count stays within the starting gap, and the fifth area ends past 9e11.
    EXPECT_LE(far.steps, std::ceil(1e12 - 1000));
    EXPECT_GT(far.area, 9e11);
    const RoundingCorrection beyond = correct_rounding({0, 0, 0, 0, 0, 0, 0}, 3e38f);
    EXPECT_TRUE(std::isfinite(beyond.area));
}

TEST(DimensioningAreas, RoundingCorrectionMatchesStepByStep)
{
    // A fixed seed makes the 3000 cases repeatable; a one-in-four coin adds tenths, so whole and
    // fractional areas and totals are both covered.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> whole(-50, 400);
    std::uniform_int_distribution<int> tenths(0, 9);
    std::uniform_int_distribution<int> coin(0, 3);
    std::uniform_int_distribution<int> offset(-40, 40);
    for (int i = 0; i < 3000; ++i) {
        std::vector<double> a(7);
        for (double& x : a)
            x = whole(rng) + (coin(rng) == 0 ? tenths(rng) / 10.0 : 0.0);
        // Every fifth case lifts the first area to 2^25, where a single step of one may not change
        // the float sum.
        const double big = (i % 5 == 0) ? 33554432.0 : 0.0; // floats with a step of 4 there
        a[0] += big;
        // The total lies within 40 units of the float sum, sometimes with a tenth, and is rounded
        // to float.
        const float total = static_cast<float>(sum_single(a) + offset(rng) + (coin(rng) == 0 ? tenths(rng) / 10.0 : 0));
        const RoundingCorrection fast = correct_rounding(a, total);
        // The reference corrects the fifth area, index 4, and must agree with correct_rounding
        // exactly in steps, area and reached.
        const RoundingCorrection slow = correct_step_by_step(a, total, 4);
        ASSERT_EQ(fast.steps, slow.steps) << "case " << i;
        ASSERT_EQ(fast.area, slow.area) << "case " << i;
        ASSERT_EQ(fast.reached, slow.reached) << "case " << i;
    }
}

// ---- rainfall depth and surcharge -------------------------------------------

TEST(DimensioningRainfall, StationDepths)
{
    const arma::mat depths = design_rainfall_depths();
    // Stations are numbered from 1 into the depth table's rows, and without a duration the
    // 15-minute value is given.
    EXPECT_EQ(station_depth(depths, 1).value(), 16.5);
    EXPECT_EQ(station_depth(depths, 22).value(), 17.0);
    EXPECT_EQ(station_depth(depths, 3).value(), 16.0);
    // A third argument picks the duration column: station 22 at column 16 is the table maximum.
    EXPECT_EQ(station_depth(depths, 22, 16).value(), 178.8);
    // The own-data station, -1, 23 past the 22 rows and duration 17 past the 17 columns all give
    // an empty optional.
    EXPECT_FALSE(station_depth(depths, kOwnDataStation));
    EXPECT_FALSE(station_depth(depths, -1));
    EXPECT_FALSE(station_depth(depths, 23));
    EXPECT_FALSE(station_depth(depths, 1, 17));
    // depth_text always writes one decimal, so whole depths show as 16.0.
    EXPECT_EQ(depth_text(16.0), "16.0");
    EXPECT_EQ(depth_text(17.0), "17.0");
    EXPECT_EQ(depth_text(16.5), "16.5");
}

TEST(DimensioningRainfall, SurchargeFactorAndTexts)
{
    // The factor for 15 % is the float nearest 1.15, which lies just below the decimal value.
    EXPECT_EQ(surcharge_factor(15), 1.15f);
    EXPECT_LT(static_cast<double>(surcharge_factor(15)), 1.15);
    EXPECT_EQ(surcharge_factor(0), 1.0f);

    struct Case {
        const char* depth;
        float percent;
        const char* expected;
    };
    // The depth text is read, taken to float, multiplied by the factor in single precision and
    // written with one decimal: 20 times the 15 % factor gives 23.0.
    const Case cases[] = {
        {"16.5", 15, "19.0"}, // Brno, default
        {"16.5", 10, "18.1"}, // 18.1499996 in single precision
        {"16.5", 20, "19.8"},
        {"17.0", 5, "17.8"},  // mountain sites
        {"20", 15, "23.0"},
        {"20", 10, "22.0"},
        {"---", 15, "0.0"},   // not a number reads 0
        {"9.5", 10, "10.4"},  // just below 10.45 in single precision
        {"10.0", 2.5f, "10.3"}, // exactly 10.25 in single precision, away from zero
        {"16.55", 0, "16.5"}, // the depth passes through single precision
    };
    for (const Case& c : cases)
        EXPECT_EQ(surcharged_depth_text(c.depth, surcharge_factor(c.percent)).value_or("none"), c.expected)
            << c.depth << " " << c.percent;
    EXPECT_FALSE(surcharged_depth_text("-5", surcharge_factor(15)));
    EXPECT_FALSE(surcharged_depth_text("nan", surcharge_factor(15)));
    // Nothing beyond single precision, before or after the factor, is written as "inf".
    for (const char* depth : {"inf", "1e400", "1234567890123456789012345678901234567890", "3.3e38"})
        EXPECT_FALSE(surcharged_depth_text(depth, surcharge_factor(20))) << depth;
    // 16.5 times the 10 % factor is exactly this float, just under 18.15, which is why it prints
    // 18.1.
    EXPECT_EQ(surcharged_depth(16.5, surcharge_factor(10)), 18.1499996185302734375f);
}

TEST(DimensioningRainfall, SurchargeRange)
{
    struct Case {
        float percent;
        SurchargeRule rule;      // the dimensioning window
        SurchargeRule with_zero; // the grid-based window
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Above 0 up to a float of 20 applies and any float above 20 is out of range; by default 0,
    // negatives and NaN mean no surcharge, while with zero allowed 0 applies and negatives and NaN
    // are out of range.
    const Case cases[] = {
        {15, SurchargeRule::Apply, SurchargeRule::Apply},
        {20, SurchargeRule::Apply, SurchargeRule::Apply},
        {static_cast<float>(20.0000001), SurchargeRule::Apply, SurchargeRule::Apply},
        {static_cast<float>(20.00001), SurchargeRule::OutOfRange, SurchargeRule::OutOfRange},
        {20.5f, SurchargeRule::OutOfRange, SurchargeRule::OutOfRange},
        {0.001f, SurchargeRule::Apply, SurchargeRule::Apply},
        {0, SurchargeRule::None, SurchargeRule::Apply},
        {-5, SurchargeRule::None, SurchargeRule::OutOfRange},
        {nan, SurchargeRule::None, SurchargeRule::OutOfRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(surcharge_rule(c.percent), c.rule) << c.percent;
        EXPECT_EQ(surcharge_rule(c.percent, true), c.with_zero) << c.percent;
    }
}
