// The formulas of the dimensioning computation: outflow, volume, KMZI and its level, the
// KMZI bonus, the retention volume and capture, the area replacement with the green
// roofs, and the cost estimate with its thousands separator.
#include "dim_costs.h"
#include "dim_formulas.h"
#include "dim_replacement.h"
#include "dim_tables.h"
#include "numfmt.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace dimensioning;

namespace {

// A row of the partial-area table.
struct Row {
    double area;
    double runoff;
    double weight = 0;
    double volume = 0;
    double category = 1;
    double slope = 1;
};

arma::mat table_of(const std::vector<Row>& rows, arma::uword empty_rows = 0)
{
    arma::mat t(rows.size() + empty_rows, ARED_COLUMNS, arma::fill::zeros);
    for (arma::uword r = 0; r < rows.size(); ++r) {
        t(r, ARED_AREA) = rows[r].area;
        t(r, ARED_CATEGORY) = rows[r].category;
        t(r, ARED_SLOPE) = rows[r].slope;
        t(r, ARED_RUNOFF) = rows[r].runoff;
        t(r, ARED_WEIGHT) = rows[r].weight;
        t(r, ARED_VOLUME) = rows[r].volume;
    }
    for (arma::uword r = rows.size(); r < t.n_rows; ++r) {
        t(r, ARED_CATEGORY) = -1;
        t(r, ARED_SLOPE) = -1;
    }
    return t;
}

std::string fixed(double v, int d) { return format_fixed(v, d); }

// The capture as the stepping rule has it: the trial area falls by 1 m2 until its volume
// is below the free volume. Used only on small rows of positive area and depth.
arma::mat capture_by_steps(const arma::mat& in, float free_volume, double depth)
{
    arma::mat t = in;
    const arma::uword n = t.n_rows;
    for (arma::uword pass = 0; pass < n; ++pass)
        for (arma::uword j = 0; j + 1 < n; ++j)
            if (t(j, ARED_RUNOFF) < t(j + 1, ARED_RUNOFF))
                t.swap_rows(j, j + 1);
    const float h = static_cast<float>(depth / 1000.0);
    auto vol = [&](double runoff, double a) {
        const float v = static_cast<float>(runoff * a * static_cast<double>(h));
        return v >= 0 ? v : 0.0f;
    };
    for (arma::uword i = 0; i < n; ++i) {
        if (!(free_volume > 0.01))
            continue;
        const float v = vol(t(i, ARED_RUNOFF), t(i, ARED_AREA));
        if (free_volume >= v) {
            t(i, ARED_AREA) = 0;
            free_volume = static_cast<float>(static_cast<double>(free_volume) - v);
            continue;
        }
        const float original = static_cast<float>(t(i, ARED_AREA));
        float trial;
        do {
            t(i, ARED_AREA) -= 1;
            trial = vol(t(i, ARED_RUNOFF), t(i, ARED_AREA));
        } while (trial >= free_volume);
        free_volume = static_cast<float>(static_cast<double>(free_volume) - trial);
        t(i, ARED_AREA) = static_cast<double>(original) - t(i, ARED_AREA);
    }
    return t;
}

} // namespace

// ---- outflow, volume, KMZI ---------------------------------------------------------

TEST(DimensioningFormulas, OneRoofOfOneHectare)
{
    const arma::mat t = table_of({{10000, 0.95}}, 14);
    const Outflow o = max_outflow(t, 20);
    EXPECT_EQ(fixed(o.q, 6), "0.211115");
    EXPECT_EQ(o.q, static_cast<float>(static_cast<float>(0.95 * static_cast<float>(20 * 166.67 / 15)) / 1000.0));
    EXPECT_EQ(o.reduced_area, 9500.0f);
    EXPECT_EQ(rainwater_volume(t, 20), 190.0f);
    EXPECT_EQ(fixed(static_cast<float>(20 * 166.67 / 15), 4), "222.2267");
    // q = Q x 1000 / (total / 10000)
    EXPECT_EQ(fixed(specific_outflow(o.q, 10000), 1), "211.1");
    EXPECT_EQ(specific_outflow(o.q, 20000), static_cast<float>(static_cast<double>(o.q) * 1000 / 2));
}

TEST(DimensioningFormulas, TwoRowsWithKmzi)
{
    const arma::mat t = table_of({{6000, 0.95, 0}, {4000, 0.1, 1.1}});
    const Outflow o = max_outflow(t, 20);
    EXPECT_EQ(fixed(o.q, 6), "0.135558");
    EXPECT_EQ(o.reduced_area, 6100.0f);
    EXPECT_EQ(rainwater_volume(t, 20), 122.0f);
    const float k = kmzi(t, 10000);
    EXPECT_EQ(k, 0.44f);
    EXPECT_LT(static_cast<double>(k), 0.44);
}

TEST(DimensioningFormulas, RowsWithoutAreaCountTheirVolumeInTheKmzi)
{
    // area 0, volume 50, weight 2 adds 100; a positive area ignores its volume.
    EXPECT_EQ(kmzi(table_of({{0, 0, 2, 50}}), 1000), 0.1f);
    EXPECT_EQ(kmzi(table_of({{10, 0, 2, 50}}), 1000), 0.02f);
    EXPECT_EQ(kmzi(table_of({{-10, 0, 2, 50}}), 1000), 0.1f);
}

TEST(DimensioningFormulas, NothingRunsOffAndNoNegativeVolume)
{
    const arma::mat dry = table_of({{500, 0}, {700, 0}});
    EXPECT_EQ(max_outflow(dry, 20).q, 0.0f);
    EXPECT_EQ(rainwater_volume(dry, 20), 0.0f);
    const arma::mat negative = table_of({{-500, 0.9}, {100, 0.5}});
    EXPECT_EQ(rainwater_volume(negative, 20), 0.0f);
    EXPECT_LT(max_outflow(negative, 20).q, 0.0f); // Q may be negative
    EXPECT_EQ(rainwater_volume(table_of({{100, 0.5}}), -5), 0.0f);
}

TEST(DimensioningFormulas, SumsAreSinglePrecisionAfterEveryRow)
{
    // 15 rows of 0.1 m2: the float running sum, not the double sum.
    std::vector<Row> rows(15, Row{0.1, 1, 1});
    const arma::mat t = table_of(rows);
    float expect = 0;
    for (int i = 0; i < 15; ++i)
        expect = static_cast<float>(static_cast<double>(expect) + 0.1);
    EXPECT_EQ(max_outflow(t, 20).reduced_area, expect);
    EXPECT_EQ(kmzi(t, 1), expect);
}

TEST(DimensioningFormulas, UsableQuantitiesAndDepths)
{
    EXPECT_TRUE(usable_quantity(0));
    EXPECT_TRUE(usable_quantity(12.5));
    EXPECT_TRUE(usable_quantity(std::numeric_limits<float>::max()));
    EXPECT_FALSE(usable_quantity(-0.001));
    EXPECT_FALSE(usable_quantity(1e39)); // beyond single precision
    EXPECT_FALSE(usable_quantity(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(usable_quantity(std::nan("")));
    EXPECT_TRUE(usable_depth(16.5));
    EXPECT_FALSE(usable_depth(0));
    EXPECT_FALSE(usable_depth(-5));
    EXPECT_FALSE(usable_depth(std::nan("")));
    EXPECT_FALSE(usable_depth(std::numeric_limits<double>::infinity()));
}

// ---- KMZI level, bonus, retention volume ---------------------------------------------

TEST(DimensioningFormulas, KmziLevels)
{
    const arma::mat lim = kmzi_thresholds();
    struct Case {
        float k;
        int type;
        KmziLevel level;
    };
    const Case cases[] = {
        {0.79f, 0, KmziLevel::Insufficient}, {0.8f, 0, KmziLevel::Basic},    {1.0f, 0, KmziLevel::Basic},
        {1.1f, 0, KmziLevel::VeryGood},      {1.4f, 0, KmziLevel::VeryGood}, {1.41f, 0, KmziLevel::Excellent},
        {1.0f, 2, KmziLevel::VeryGood},      {1.01f, 2, KmziLevel::Excellent}, {0.5f, 4, KmziLevel::Insufficient},
        {1.7f, 4, KmziLevel::VeryGood},      {2.0f, 4, KmziLevel::VeryGood}, {2.01f, 4, KmziLevel::Excellent},     {1.0f, 5, KmziLevel::None},     {1.0f, -1, KmziLevel::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kmzi_level(c.k, lim, c.type), c.level) << c.k << " type " << c.type;

    // A value exactly on a threshold in double precision.
    arma::mat exact = lim;
    exact(0, 0) = 0.5;
    exact(1, 0) = 0.75;
    exact(2, 0) = 1.0;
    EXPECT_EQ(kmzi_level(0.5f, exact, 0), KmziLevel::Basic);
    EXPECT_EQ(kmzi_level(0.75f, exact, 0), KmziLevel::Basic);
    EXPECT_EQ(kmzi_level(1.0f, exact, 0), KmziLevel::VeryGood);

    EXPECT_EQ(kmzi_level_word(KmziLevel::Insufficient), "Nedostatečná");
    EXPECT_EQ(kmzi_level_word(KmziLevel::Basic), "Základní");
    EXPECT_EQ(kmzi_level_word(KmziLevel::VeryGood), "Velmi dobrá");
    EXPECT_EQ(kmzi_level_word(KmziLevel::Excellent), "Výborná");
    EXPECT_EQ(kmzi_level_word(KmziLevel::None), " ");
    EXPECT_EQ(kmzi_level_colour(KmziLevel::Insufficient), (Rgb{255, 0, 0}));
    EXPECT_EQ(kmzi_level_colour(KmziLevel::Basic), (Rgb{245, 220, 120}));
    EXPECT_EQ(kmzi_level_colour(KmziLevel::VeryGood), (Rgb{200, 245, 200}));
    EXPECT_EQ(kmzi_level_colour(KmziLevel::Excellent), (Rgb{0, 255, 0}));
    EXPECT_EQ(kmzi_level_colour(KmziLevel::None), (Rgb{255, 255, 255}));
}

TEST(DimensioningFormulas, KmziBonusAndRetentionVolume)
{
    arma::mat m = measure_table();
    m(1, HDV_VOLUME) = 100; // "Retenční nádrž"
    EXPECT_EQ(kmzi_with_bonus(0.5f, m, {1}, 10000), static_cast<float>(static_cast<double>(0.5f) + 100 * 1.4 / 10000));
    EXPECT_EQ(fixed(kmzi_with_bonus(0.0f, m, {1}, 10000), 3), "0.014");
    // Rounded to single precision after each row; volumes of 0 or below add nothing or subtract.
    m(0, HDV_VOLUME) = -50;
    m(7, HDV_VOLUME) = 0;
    float expect = 0.25f;
    for (double v : {-50.0, 100.0, 0.0})
        expect = static_cast<float>(static_cast<double>(expect) + v * 1.4 / 3000);
    EXPECT_EQ(kmzi_with_bonus(0.25f, m, {0, 1, 7}, 3000), expect);
    // The grid-based window's weight of retention volumes.
    arma::mat grid = measure_table(kVolumeWeightGrid);
    grid(1, HDV_VOLUME) = 100;
    EXPECT_EQ(kmzi_with_bonus(0.0f, grid, {1}, 10000), static_cast<float>(100 * 0.8 / 10000));
    EXPECT_EQ(kmzi_with_bonus(0.5f, m, {-1, 40}, 10000), 0.5f);

    // Retention volume: only the rows passed, only volumes above 0.
    arma::mat r = measure_table();
    r(0, HDV_VOLUME) = 10.1;
    r(2, HDV_VOLUME) = -7;
    r(8, HDV_VOLUME) = 20.2;
    r(11, HDV_VOLUME) = 5;
    EXPECT_EQ(retention_volume(r, kRetentionRows), static_cast<float>(static_cast<float>(static_cast<float>(10.1) + 20.2) + 5.0));
    EXPECT_EQ(retention_volume(r, {0, 2}), static_cast<float>(10.1));
    EXPECT_EQ(retention_volume(r, {}), 0.0f);
    EXPECT_EQ(kRetentionRows, (std::vector<int>{0, 1, 2, 7, 8, 9, 11, 12}));
    EXPECT_EQ(kBonusRows, (std::vector<int>{0, 1, 7, 12}));
}

// ---- retention capture -----------------------------------------------------------------

TEST(RetentionCapture, WholeRowThenPartOfTheNext)
{
    // Depth 20 mm, 20 m3: 1000 m2 at 0.9 (18 m3) whole, 500 m2 at 0.3 keeps 167 m2 (the
    // trial area 333 m2 holds 1.998 m3), 0.002 m3 is left and the last row stays.
    const arma::mat in = table_of({{500, 0.3, 0, 0, 3}, {200, 0.1, 0, 0, 7}, {1000, 0.9, 0, 0, 1}});
    const arma::mat out = capture_retention(in, 20, 20);
    ASSERT_EQ(out.n_rows, 3u);
    EXPECT_EQ(out(0, ARED_CATEGORY), 1); // highest coefficient first, other cells move with the row
    EXPECT_EQ(out(0, ARED_AREA), 0);
    EXPECT_EQ(out(1, ARED_CATEGORY), 3);
    EXPECT_EQ(out(1, ARED_AREA), 167);
    EXPECT_EQ(out(2, ARED_CATEGORY), 7);
    EXPECT_EQ(out(2, ARED_AREA), 200);
}

TEST(RetentionCapture, OrderAndLimits)
{
    // Equal coefficients keep their order.
    const arma::mat equal = table_of({{10, 0.5, 0, 0, 1}, {20, 0.7, 0, 0, 2}, {30, 0.5, 0, 0, 3}, {40, 0.7, 0, 0, 4}});
    const arma::mat sorted = capture_retention(equal, 0, 20);
    EXPECT_EQ(arma::conv_to<std::vector<double>>::from(sorted.col(ARED_CATEGORY)), (std::vector<double>{2, 4, 1, 3}));
    EXPECT_EQ(arma::conv_to<std::vector<double>>::from(sorted.col(ARED_AREA)), (std::vector<double>{20, 40, 10, 30}));

    // A free volume equal to a row's volume takes it whole; nothing after it changes.
    const arma::mat exact = capture_retention(table_of({{1000, 0.9}, {500, 0.3}}), 18, 20);
    EXPECT_EQ(exact(0, ARED_AREA), 0);
    EXPECT_EQ(exact(1, ARED_AREA), 500);

    // 0.01 m3 or less changes nothing.
    const arma::mat little = capture_retention(table_of({{1000, 0.9}}), 0.01f, 20);
    EXPECT_EQ(little(0, ARED_AREA), 1000);

    // Rows without runoff reached while volume is free lose their area; the results do not change.
    const arma::mat dry = capture_retention(table_of({{100, 0.5}, {300, 0}}), 5, 20);
    EXPECT_EQ(dry(0, ARED_AREA), 0);
    EXPECT_EQ(dry(1, ARED_AREA), 0);
}

TEST(RetentionCapture, AfterAPartialRowTheNextKeepsItsArea)
{
    // Depth 100 mm: 100 m2 at 1.0 (10 m3) with 7.55 m3 keeps 25 m2 (75 m2 hold 7.5 m3); the
    // 0.05 m3 left is less than one square metre of the next row holds, which keeps all 30 m2.
    const arma::mat out = capture_retention(table_of({{100, 1.0}, {30, 0.9}}), 7.55f, 100);
    EXPECT_EQ(out(0, ARED_AREA), 25);
    EXPECT_EQ(out(1, ARED_AREA), 30);
}

TEST(RetentionCapture, NeverEnlargesARow)
{
    // 10.5 m2 whose search ends at the trial area -0.5 m2 would grow to 11 m2.
    const arma::mat out = capture_retention(table_of({{10.5, 1.0}}), 0.04f, 100);
    EXPECT_EQ(out(0, ARED_AREA), 10.5);
    // A partial row keeps at most its own area and never less than 0.
    const arma::mat big = capture_retention(table_of({{1e10, 1.0}}), 1000, 20);
    EXPECT_GE(big(0, ARED_AREA), 0);
    EXPECT_LE(big(0, ARED_AREA), 1e10);
}

TEST(RetentionCapture, EndsOnEveryInput)
{
    const auto start = std::chrono::steady_clock::now();
    // A negative area under a negative depth: its volume grows as the area falls. The
    // capture stops there and leaves the row as it is.
    const arma::mat grows = capture_retention(table_of({{-100, 0.5}, {-50, 0.2}}), 0.5f, -20);
    EXPECT_EQ(grows(0, ARED_AREA), -100);
    EXPECT_EQ(grows(1, ARED_AREA), -50);
    // A volume that is not finite in single precision.
    const arma::mat infinite = capture_retention(table_of({{1e300, 1.0}, {10, 0.5}}), 100, 20);
    EXPECT_EQ(infinite(0, ARED_AREA), 1e300);
    EXPECT_EQ(infinite(1, ARED_AREA), 10);
    // Areas beyond whole-number steps in double precision, and a huge one in single precision.
    const arma::mat huge = capture_retention(table_of({{1e17, 1.0}}), 1e10f, 20);
    EXPECT_GE(huge(0, ARED_AREA), 0);
    EXPECT_LE(huge(0, ARED_AREA), 1e17);
    const arma::mat wide = capture_retention(table_of({{3e38, 1.0}}), 1e30f, 1);
    EXPECT_LE(wide(0, ARED_AREA), 3e38);
    // NaN anywhere.
    const arma::mat nan = capture_retention(table_of({{std::nan(""), 1.0}, {10, std::nan("")}}), 5, 20);
    EXPECT_EQ(nan.n_rows, 2u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(RetentionCapture, SameAsOneSquareMetreSteps)
{
    std::mt19937 rng(8);
    std::uniform_int_distribution<int> rows(1, 8), whole(0, 3000), tenth(0, 9), coef(0, 20);
    std::uniform_real_distribution<double> depth(5, 60), share(0.05, 1.2);
    for (int round = 0; round < 300; ++round) {
        std::vector<Row> rs;
        const int n = rows(rng);
        for (int i = 0; i < n; ++i)
            rs.push_back({whole(rng) + (round % 2 ? tenth(rng) / 10.0 : 0.0), coef(rng) / 20.0});
        const arma::mat t = table_of(rs, round % 3);
        const double h = std::round(depth(rng) * 10) / 10;
        const float total = rainwater_volume(t, h);
        const float free_volume = static_cast<float>(total * share(rng));
        const arma::mat steps = capture_by_steps(t, free_volume, h);
        const arma::mat before = capture_by_steps(t, 0, h); // sorted, nothing captured
        const arma::mat got = capture_retention(t, free_volume, h);
        for (arma::uword r = 0; r < t.n_rows; ++r) {
            // The steps can grow a fractional row by the part of the last step below 0.
            const double expect = std::min(steps(r, ARED_AREA), before(r, ARED_AREA));
            EXPECT_EQ(got(r, ARED_AREA), expect) << "round " << round << " row " << r;
            EXPECT_EQ(got(r, ARED_RUNOFF), before(r, ARED_RUNOFF));
        }
    }
}

// ---- area replacement --------------------------------------------------------------------

namespace {

// A partial-area table of 15 rows: (area, category, slope) for the first rows.
arma::mat partial_areas(const std::vector<std::array<double, 3>>& rows)
{
    arma::mat t(15, ARED_COLUMNS, arma::fill::zeros);
    t.col(ARED_CATEGORY).fill(-1);
    t.col(ARED_SLOPE).fill(-1);
    for (arma::uword r = 0; r < rows.size(); ++r) {
        t(r, ARED_AREA) = rows[r][0];
        t(r, ARED_CATEGORY) = rows[r][1];
        t(r, ARED_SLOPE) = rows[r][2];
    }
    return t;
}

std::vector<std::string> offered_for(const arma::mat& t)
{
    std::vector<std::string> offered(15);
    for (arma::uword r = 0; r < 15; ++r)
        if (t(r, ARED_CATEGORY) > 0)
            offered[r] = kSurfaceCategoryNames[static_cast<int>(t(r, ARED_CATEGORY))];
    return offered;
}

struct Appended {
    double area, slope, runoff, weight, volume;
};
std::vector<Appended> appended(const arma::mat& t, arma::uword from = 15)
{
    std::vector<Appended> out;
    for (arma::uword r = from; r < t.n_rows; ++r) {
        EXPECT_EQ(t(r, ARED_CATEGORY), 0);
        EXPECT_EQ(t(r, ARED_REDUCED_AREA), 0);
        EXPECT_EQ(t(r, ARED_OUTFLOW), 0);
        out.push_back({t(r, ARED_AREA), t(r, ARED_SLOPE), t(r, ARED_RUNOFF), t(r, ARED_WEIGHT), t(r, ARED_VOLUME)});
    }
    return out;
}

} // namespace

TEST(AreaReplacement, AllMeasuresOnTheFirstSurface)
{
    ReplacementInput in;
    in.partial_areas = partial_areas({{1000, 0, 0}, {500, 6, 2}, {300, 1, 0}});
    in.measures = measure_table();
    in.measures(3, HDV_AREA) = 200; // "Dešťový záhon"
    in.measures(5, HDV_AREA) = 100; // "Systém plošného vsakování"
    in.measures(1, HDV_AREA) = 0;
    in.measures(1, HDV_VOLUME) = 40; // "Retenční nádrž"
    in.ticked_measures = {1, 3, 5};
    in.offered = offered_for(in.partial_areas);
    in.ticked_surfaces = {"Zeleň - trávníky"};
    const Replacement out = replace_areas(in);
    EXPECT_EQ(out.placed.result, Placement::Placed);
    EXPECT_EQ(out.needs.area, 300.0f);
    EXPECT_EQ(out.surfaces.area, 500.0f);
    EXPECT_EQ(out.table(1, ARED_AREA), 200);
    EXPECT_EQ(out.table(0, ARED_AREA), 1000);
    const std::vector<Appended> rows = appended(out.table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].area, 0);
    EXPECT_EQ(rows[0].volume, 40);
    EXPECT_EQ(rows[0].weight, 2);
    EXPECT_EQ(rows[1].area, 200);
    EXPECT_EQ(rows[1].slope, 2);
    EXPECT_EQ(rows[1].runoff, 0.1); // "Dešťový záhon" on "> 5 %"
    EXPECT_EQ(rows[1].weight, 2.8);
    EXPECT_EQ(rows[2].area, 100);
    EXPECT_EQ(rows[2].runoff, 0.1);
    EXPECT_TRUE(out.roofs_placed);
    EXPECT_EQ(out.needs.rows.n_rows, 3u);
    EXPECT_EQ(out.surfaces.rows.n_rows, 1u);
}

TEST(AreaReplacement, MeasuresDistributedOverSeveralSurfaces)
{
    // 100 m2 then 400 m2; measures of 150 m2 (with 10 m3) and 50 m2 in list order.
    const arma::mat areas = partial_areas({{100, 1, 0}, {400, 3, 1}});
    arma::mat m = measure_table();
    m(3, HDV_AREA) = 150;
    m(3, HDV_VOLUME) = 10;
    m(5, HDV_AREA) = 50;
    MeasureNeeds needs = measure_needs(m, {3, 5});
    const CollectedSurfaces surfaces = collect_surfaces(areas, offered_for(areas), {"Komunikace - zpevněné", "Komunikace - nezpevněné"});
    arma::mat t = areas;
    const PlacedMeasures placed = place_measures(t, areas, needs, surfaces);
    EXPECT_EQ(placed.result, Placement::Placed);
    EXPECT_EQ(placed.unplaced_area, 0);
    EXPECT_EQ(t(0, ARED_AREA), 0);
    EXPECT_EQ(t(1, ARED_AREA), 300);
    const std::vector<Appended> rows = appended(t);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].area, 100);
    EXPECT_EQ(rows[0].volume, 0); // a piece that does not complete its measure
    EXPECT_EQ(rows[0].slope, 0);
    EXPECT_EQ(rows[0].runoff, 0);
    EXPECT_EQ(rows[1].area, 50);
    EXPECT_EQ(rows[1].volume, 10);
    EXPECT_EQ(rows[1].slope, 1);
    EXPECT_EQ(rows[1].runoff, 0.05);
    EXPECT_EQ(rows[2].area, 50);
    EXPECT_EQ(rows[2].weight, 2.3);
}

TEST(AreaReplacement, VolumeOnlyMeasuresFollowingADistributionAreAppended)
{
    // A measure of 150 m2 over two surfaces of 100 m2, then a tank and a gallery with volumes only.
    const arma::mat areas = partial_areas({{100, 6, 0}, {100, 7, 0}});
    arma::mat m = measure_table();
    m(6, HDV_AREA) = 150;
    m(2, HDV_VOLUME) = 30;
    m(8, HDV_VOLUME) = 12;
    MeasureNeeds needs = measure_needs(m, {2, 6, 8});
    arma::mat t = areas;
    place_measures(t, areas, needs, collect_surfaces(areas, offered_for(areas), {"Zeleň - trávníky", "Zeleň - bylinné louky"}));
    const std::vector<Appended> rows = appended(t);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].area, 0); // the tank first, in list order
    EXPECT_EQ(rows[0].volume, 30);
    EXPECT_EQ(rows[1].area, 100);
    EXPECT_EQ(rows[2].area, 50);
    EXPECT_EQ(rows[3].area, 0); // the gallery after the distribution
    EXPECT_EQ(rows[3].volume, 12);
    EXPECT_EQ(t(0, ARED_AREA), 0);
    EXPECT_EQ(t(1, ARED_AREA), 50);
}

TEST(AreaReplacement, DistributionStopsAtTheLastSurface)
{
    // The single-precision sums let the need pass while the double areas are just short:
    // the measure fills both partial areas, and the tank after it still completes on the last.
    const arma::mat areas = partial_areas({{0.1, 6, 0}, {0.2, 7, 1}});
    arma::mat m = measure_table();
    m(6, HDV_AREA) = 0.30000001;
    m(2, HDV_VOLUME) = 30;
    MeasureNeeds needs = measure_needs(m, {6, 2});
    const CollectedSurfaces s = collect_surfaces(areas, offered_for(areas), {"Zeleň - trávníky", "Zeleň - bylinné louky"});
    ASSERT_LE(needs.area, s.area);
    arma::mat t = areas;
    const PlacedMeasures placed = place_measures(t, areas, needs, s);
    EXPECT_EQ(placed.result, Placement::Placed);
    EXPECT_EQ(placed.unplaced_area, 0);
    const std::vector<Appended> rows = appended(t);
    ASSERT_GE(rows.size(), 3u);
    double placed_area = 0;
    for (const Appended& r : rows)
        placed_area += r.area;
    EXPECT_NEAR(placed_area, 0.3, 1e-7);
    EXPECT_EQ(rows.back().area, 0);
    EXPECT_EQ(rows.back().volume, 30);
    EXPECT_EQ(rows.back().slope, 1);
    EXPECT_EQ(t(0, ARED_AREA), 0);
    EXPECT_GE(t(1, ARED_AREA), 0);

    // Area that no partial area can take any more stays unplaced; the measures after it are still visited.
    const arma::mat small = partial_areas({{100, 6, 0}});
    arma::mat big = measure_table();
    big(6, HDV_AREA) = 150;
    big(8, HDV_VOLUME) = 12;
    MeasureNeeds too_much = measure_needs(big, {6, 8});
    CollectedSurfaces pretend = collect_surfaces(small, offered_for(small), {"Zeleň - trávníky"});
    pretend.area = 200; // as if the sums had let it pass
    arma::mat u = small;
    const PlacedMeasures left = place_measures(u, small, too_much, pretend);
    EXPECT_EQ(left.unplaced_area, 50);
    ASSERT_EQ(u.n_rows, 17u);
    EXPECT_EQ(u(15, ARED_AREA), 100);
    EXPECT_EQ(u(16, ARED_VOLUME), 12);
}

TEST(AreaReplacement, CollectionTakesEachPartialAreaOnce)
{
    // Two partial areas of "Vodní plochy" give two items with one text; ticking both
    // collects each partial area once.
    const arma::mat areas = partial_areas({{500, 0, 0}, {100, 10, 0}, {300, 1, 0}, {100, 10, 1}});
    const std::vector<std::string> offered = offered_for(areas);
    const CollectedSurfaces one = collect_surfaces(areas, offered, {"Vodní plochy"});
    const CollectedSurfaces both = collect_surfaces(areas, offered, {"Vodní plochy", "Vodní plochy"});
    EXPECT_EQ(one.area, 200.0f);
    EXPECT_EQ(both.area, 200.0f);
    ASSERT_EQ(both.rows.n_rows, 2u);
    EXPECT_EQ(both.rows(0, 0), 1);
    EXPECT_EQ(both.rows(0, 1), 100);
    EXPECT_EQ(both.rows(1, 0), 3);
    // Collection order follows the ticked items.
    const CollectedSurfaces order = collect_surfaces(areas, offered, {"Komunikace - zpevněné", "Vodní plochy"});
    EXPECT_EQ(arma::conv_to<std::vector<double>>::from(order.rows.col(0)), (std::vector<double>{2, 1, 3}));
    // Roofs are never offered; an empty text collects nothing.
    EXPECT_EQ(collect_surfaces(areas, offered, {""}).rows.n_rows, 0u);

    // A need of 300 m2 exceeds the 200 m2 and nothing is placed.
    ReplacementInput in;
    in.partial_areas = areas;
    in.measures = measure_table();
    in.measures(3, HDV_AREA) = 300;
    in.ticked_measures = {3};
    in.offered = offered;
    in.ticked_surfaces = {"Vodní plochy", "Vodní plochy"};
    const Replacement out = replace_areas(in);
    EXPECT_EQ(out.placed.result, Placement::NotEnoughArea);
    EXPECT_EQ(out.table.n_rows, 15u);
    EXPECT_EQ(arma::accu(out.table != areas), 0u);
}

TEST(AreaReplacement, NothingToPlace)
{
    const arma::mat areas = partial_areas({{500, 0, 0}, {100, 6, 0}});
    ReplacementInput in;
    in.partial_areas = areas;
    in.measures = measure_table();
    in.measures(2, HDV_VOLUME) = 50; // a tank, no surface ticked: no warning, no row
    in.ticked_measures = {2};
    in.offered = offered_for(areas);
    Replacement out = replace_areas(in);
    EXPECT_EQ(out.placed.result, Placement::Nothing);
    EXPECT_EQ(out.table.n_rows, 15u);
    // The same tank with a surface ticked: appended with area 0 and its volume; the surface keeps its area.
    in.ticked_surfaces = {"Zeleň - trávníky"};
    out = replace_areas(in);
    EXPECT_EQ(out.placed.result, Placement::Placed);
    ASSERT_EQ(out.table.n_rows, 16u);
    EXPECT_EQ(out.table(15, ARED_AREA), 0);
    EXPECT_EQ(out.table(15, ARED_VOLUME), 50);
    EXPECT_EQ(out.table(1, ARED_AREA), 100);
    // Nothing ticked at all.
    in.ticked_measures.clear();
    out = replace_areas(in);
    EXPECT_EQ(out.placed.result, Placement::Nothing);
    EXPECT_EQ(out.table.n_rows, 15u);
}

TEST(AreaReplacement, SurfaceWithoutSlopeGivesNoRunoff)
{
    // A partial area of area 0 without slope may be collected; what is placed on it reads
    // no other column of the measure table as its runoff coefficient.
    const arma::mat areas = partial_areas({{0, 6, -1}});
    arma::mat m = measure_table();
    m(2, HDV_VOLUME) = 50;
    MeasureNeeds needs = measure_needs(m, {2});
    arma::mat t = areas;
    place_measures(t, areas, needs, collect_surfaces(areas, offered_for(areas), {"Zeleň - trávníky"}));
    ASSERT_EQ(t.n_rows, 16u);
    EXPECT_EQ(t(15, ARED_RUNOFF), 0);
    EXPECT_EQ(t(15, ARED_SLOPE), -1);
    EXPECT_EQ(measure_runoff(m, 2, -1), 0);
    EXPECT_EQ(measure_runoff(m, 4, 2), 0.7);
    EXPECT_EQ(measure_runoff(m, 4, 3), 0);
    EXPECT_EQ(measure_runoff(m, 25, 0), 0);
}

TEST(GreenRoofs, ExtensiveFirstThenIntensive)
{
    // 80 m2 extensive and 40 m2 intensive on two roofs of 100 m2.
    const arma::mat areas = partial_areas({{100, 0, 0}, {200, 1, 0}, {100, 0, 2}, {100, 0, 1}});
    const arma::mat m = measure_table();
    arma::mat t = areas;
    ASSERT_TRUE(place_green_roofs(t, areas, m, 120, 300, 80, 40));
    EXPECT_EQ(t(0, ARED_AREA), 0);
    EXPECT_EQ(t(2, ARED_AREA), 80);
    EXPECT_EQ(t(3, ARED_AREA), 100); // no need left for the third roof
    const std::vector<Appended> rows = appended(t);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].area, 80);
    EXPECT_EQ(rows[0].runoff, 0.5); // extensive, "< 1 %"
    EXPECT_EQ(rows[0].weight, 1.5);
    EXPECT_EQ(rows[1].area, 20);
    EXPECT_EQ(rows[1].runoff, 0.3); // intensive
    EXPECT_EQ(rows[1].weight, 1.8);
    EXPECT_EQ(rows[2].area, 0);
    EXPECT_EQ(rows[2].slope, 2);
    EXPECT_EQ(rows[2].runoff, 0.7);
    EXPECT_EQ(rows[3].area, 20);
    EXPECT_EQ(rows[3].runoff, 0.5);
    for (const Appended& r : rows)
        EXPECT_EQ(r.volume, 0);
}

TEST(GreenRoofs, OneKindOnlyAndNotEnoughRoof)
{
    const arma::mat areas = partial_areas({{100, 0, 0}, {100, 0, 0}});
    const arma::mat m = measure_table();
    arma::mat t = areas;
    ASSERT_TRUE(place_green_roofs(t, areas, m, 150, 200, 150, 0));
    std::vector<Appended> rows = appended(t);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].area, 100);
    EXPECT_EQ(rows[1].area, 0);
    EXPECT_EQ(rows[2].area, 50);
    EXPECT_EQ(rows[3].area, 0);
    EXPECT_EQ(t(1, ARED_AREA), 50);

    t = areas;
    ASSERT_TRUE(place_green_roofs(t, areas, m, 30, 200, 0, 30));
    rows = appended(t);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].area, 0);
    EXPECT_EQ(rows[1].area, 30);

    t = areas;
    EXPECT_FALSE(place_green_roofs(t, areas, m, 250, 200, 250, 0));
    EXPECT_EQ(arma::accu(t != areas), 0u);

    // Every roof gets its two rows when asked (the grid-based window does so).
    t = areas;
    ASSERT_TRUE(place_green_roofs(t, areas, m, 0, 200, 0, 0, true));
    rows = appended(t);
    ASSERT_EQ(rows.size(), 4u);
    for (const Appended& r : rows)
        EXPECT_EQ(r.area, 0);
    t = areas;
    ASSERT_TRUE(place_green_roofs(t, areas, m, 0, 200, 0, 0));
    EXPECT_EQ(t.n_rows, 15u);
}

TEST(AreaReplacement, GreenRoofsComeWithTheirTick)
{
    const arma::mat areas = partial_areas({{100, 0, 1}, {300, 6, 0}});
    ReplacementInput in;
    in.partial_areas = areas;
    in.measures = measure_table();
    in.measures(4, HDV_AREA) = 60;
    in.measures(kIntensiveRoofRow, HDV_AREA) = 30;
    in.offered = offered_for(areas);
    in.roof_area = 100;
    Replacement out = replace_areas(in);
    EXPECT_EQ(out.needs.roof_area, 0.0f);
    EXPECT_EQ(out.table.n_rows, 15u);
    in.ticked_measures = {kGreenRoofItem};
    out = replace_areas(in);
    EXPECT_EQ(out.needs.roof_area, 90.0f);
    EXPECT_EQ(out.needs.rows.n_rows, 0u);
    EXPECT_TRUE(out.roofs_placed);
    ASSERT_EQ(out.table.n_rows, 17u);
    EXPECT_EQ(out.table(0, ARED_AREA), 10);
    EXPECT_EQ(out.table(15, ARED_AREA), 60);
    EXPECT_EQ(out.table(16, ARED_AREA), 30);
    EXPECT_EQ(out.table(16, ARED_RUNOFF), 0.4);
    in.roof_area = 80;
    out = replace_areas(in);
    EXPECT_FALSE(out.roofs_placed);
    EXPECT_EQ(out.table.n_rows, 15u);
}

// ---- cost estimate -------------------------------------------------------------------------

TEST(CostEstimate, AmountsWithThousandsSeparator)
{
    const std::pair<float, const char*> cases[] = {
        {875, "875"},
        {999, "999"},
        {1000, "1 000"},
        {1234, "1 234"},
        {12345, "12 345"},
        {123456, "123 456"},
        {1234567, "1 234 567"},
        {12345678, "12 345 678"},
        {123456789, "123 456 792"}, // single precision
        {1234567890, "1 234 567 936"},
        {12345678901.0f, "12 345 678 848"},
        {1e11f, "99 999 997 952"}, // 11 characters in single precision
        {1e12f, "999999995904"}, // 12 characters: as formatted
        {0, "0"},
        {0.5f, "1"},
        {1234.5f, "1 235"},
        {-1234, "-1 234"},
        {-123, "- 123"},
        {-123456, "- 123 456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thousands_separated(c.first), c.second) << c.first;
}

TEST(CostEstimate, QuantitiesTimesUnitPrices)
{
    const arma::mat prices = unit_prices();
    struct Case {
        std::vector<std::array<double, 3>> typed; // row, area, volume
        std::vector<int> ticked;
        const char* min;
        const char* max;
        const char* avg;
    };
    const Case cases[] = {
        {{}, {}, "0", "0", "0"},
        {{{3, 100, 0}}, {3}, "62 500", "337 500", "200 000"},
        {{{0, 200, 50}}, {0}, "70 000", "130 000", "100 000"},             // priced by the volume alone
        {{{0, 200, 0}}, {0}, "0", "0", "0"},
        {{{3, 100, 0}, {17, 40, 0}}, {3, 4}, "212 500", "597 500", "405 000"}, // intensive roofs go with measure 5
        {{{3, 100, 0}, {17, 40, 0}}, {3}, "62 500", "337 500", "200 000"},
        {{{2, 0, 1000}}, {2}, "20 000 000", "38 000 000", "29 000 000"},
        {{{2, 0, 1000}, {3, 100, 0}}, {3}, "62 500", "337 500", "200 000"}, // an unticked measure adds nothing
        {{{3, -2, 0}}, {3}, "-1 250", "-6 750", "-4 000"},
    };
    for (const Case& c : cases) {
        arma::mat m = measure_table();
        for (const auto& t : c.typed) {
            m(static_cast<arma::uword>(t[0]), HDV_AREA) = t[1];
            m(static_cast<arma::uword>(t[0]), HDV_VOLUME) = t[2];
        }
        const CostEstimate e = cost_estimate(m, prices, ticked_measure_rows(c.ticked));
        EXPECT_EQ(thousands_separated(e.min), c.min);
        EXPECT_EQ(thousands_separated(e.max), c.max);
        EXPECT_EQ(thousands_separated(e.avg), c.avg);
    }
    // Without a row mask every row counts (the grid-based window's rule).
    arma::mat m = measure_table();
    m(2, HDV_VOLUME) = 1;
    m(3, HDV_AREA) = 1;
    const CostEstimate all = cost_estimate(m, prices);
    EXPECT_EQ(all.min, 20625.0f);
    // Sums are single precision after every row.
    m.zeros();
    m(2, HDV_VOLUME) = 1000;
    m(3, HDV_AREA) = 0.001;
    const CostEstimate sp = cost_estimate(m, prices);
    EXPECT_EQ(sp.min, static_cast<float>(static_cast<double>(static_cast<float>(20000000.0)) + 0.625));
    EXPECT_EQ(thousands_separated(sp.min), "20 000 000");
    // Tables of other sizes are read only where both have rows.
    EXPECT_EQ(cost_estimate(m, prices.rows(0, 2)).min, 20000000.0f);
    EXPECT_EQ(cost_estimate(m, arma::mat(20, 3, arma::fill::ones)).min, 0.0f);
    const std::vector<bool> rows = ticked_measure_rows({4, 16, 17, -1});
    EXPECT_EQ(std::count(rows.begin(), rows.end(), true), 3);
    EXPECT_TRUE(rows[4]);
    EXPECT_TRUE(rows[16]);
    EXPECT_TRUE(rows[17]);
}
