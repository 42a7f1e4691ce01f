// What the grid-based dimensioning window takes from the core beyond the first window:
// its tables, the grid's columns and missing depths, the surcharge of 17 depths, the
// split notices' sums, the subtraction of retention volumes and the rounding remainder
// of a distribution.
#include "dim_areas.h"
#include "dim_formulas.h"
#include "dim_rainfall.h"
#include "dim_replacement.h"
#include "dim_tables.h"
#include "numfmt.h"
#include "numparse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace dimensioning;

TEST(GridWindowTables, OneCellOfTheMeasureTableAndThePermeabilityList)
{
    const arma::mat first = measure_table();
    const arma::mat grid = measure_table(kVolumeWeightGrid);
    ASSERT_EQ(grid.n_rows, 20u);
    ASSERT_EQ(grid.n_cols, 6u);
    EXPECT_EQ(grid(19, HDV_WEIGHT), 0.8);
    EXPECT_EQ(first(19, HDV_WEIGHT), 1.4);
    EXPECT_EQ(grid(18, HDV_WEIGHT), 0.7);
    arma::mat diff = grid - first;
    diff(19, HDV_WEIGHT) = 0;
    EXPECT_EQ(arma::accu(arma::abs(diff)), 0.0);
    // Rows 18 and 19 are zeros but for their weights.
    EXPECT_EQ(arma::accu(arma::abs(grid.submat(18, 0, 19, 4))), 0.0);

    const arma::vec kv = infiltration_coefficients();
    EXPECT_EQ(kv.n_elem, 8u);
    EXPECT_EQ(kv(0), 1e-8);
    EXPECT_EQ(kv(2), 2.5e-6);
    EXPECT_EQ(kv(7), 5e-4);
    EXPECT_EQ(std::string(kPermeabilityNames[0]), "Mistní údaje"); // without the accent of the station list
    EXPECT_EQ(std::string(kPermeabilityNames[8]), "Štěrkopísek");
    EXPECT_EQ(std::string(kMeasureNames[12]), "Tůň / mokřad v urbanizované krajině");
    EXPECT_EQ(std::string(kMeasureNames[7]), "Soustředné povrchové vsakování");
}

TEST(GridWindowRainfall, ColumnsOfTheDurations)
{
    EXPECT_EQ(grid_duration(kGridMinutesMarker), -1);
    EXPECT_EQ(grid_duration(kGridHoursMarker), -1);
    EXPECT_EQ(grid_duration(-1), -1);
    EXPECT_EQ(grid_duration(19), -1);
    EXPECT_EQ(grid_duration(1), 0);
    EXPECT_EQ(grid_duration(3), kDuration15Min);
    EXPECT_EQ(grid_duration(8), 7);
    EXPECT_EQ(grid_duration(10), 8);
    EXPECT_EQ(grid_duration(18), 16);
    for (int d = 0; d < kDurations; ++d)
        EXPECT_EQ(grid_duration(grid_column(d)), d);
    EXPECT_EQ(grid_column(-1), -1);
    EXPECT_EQ(grid_column(17), -1);

    EXPECT_EQ(missing_depths({}), 0);
    EXPECT_EQ(missing_depths({16.5, 0.1}), 0);
    EXPECT_EQ(missing_depths({0, -3, 16.5, std::numeric_limits<double>::quiet_NaN(), 1e300}), 4);
}

TEST(GridWindowRainfall, SurchargeOfTheStationDepths)
{
    const arma::mat depths = design_rainfall_depths();
    auto raised = [&](int station, float percent) {
        std::vector<std::string> out;
        for (int d = 0; d < kDurations; ++d)
            out.push_back(depth_text(surcharged_depth(*station_depth(depths, station, d), surcharge_factor(percent))));
        return out;
    };
    EXPECT_EQ(raised(1, 15), (std::vector<std::string>{"10.9", "15.5", "19.0", "21.3", "24.5", "27.5", "30.1", "38.1",
                                                        "42.7", "44.5", "45.3", "46.1", "46.8", "49.1", "50.8", "62.0",
                                                        "69.2"}));
    EXPECT_EQ(raised(1, 10)[0], "10.4"); // 9.5 x f32(1.1) in single precision lies below 10.45
    EXPECT_EQ(raised(5, 2.5f)[0], "10.3"); // exactly 10.25 in single precision, away from zero
    EXPECT_EQ(raised(1, 20)[0], "11.4");
    EXPECT_EQ(raised(1, 0)[0], "9.5"); // 0 per cent: the table values
    EXPECT_EQ(raised(3, 0)[2], "16.0");
    EXPECT_EQ(depth_text(*station_depth(depths, 22, 16)), "178.8");

    // The window's rule: 0 to 20 inclusive applies, everything else is refused.
    for (float p : {0.0f, 0.5f, 15.0f, 20.0f})
        EXPECT_EQ(surcharge_rule(p, true), SurchargeRule::Apply) << p;
    for (float p : {-1.0f, 20.5f, 25.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(surcharge_rule(p, true), SurchargeRule::OutOfRange) << p;
}

TEST(GridWindowAreas, SplitsAndTheirNotices)
{
    // "Bytové domy": the seven rounded shares, their single-precision sum against the total.
    const arma::mat key = area_split_key();
    struct Case {
        float total;
        std::vector<std::string> shares;
        int sign; // sign of total - sum: "Kontrola je mensi" when > 0, "... vetsi" when < 0
    };
    const Case cases[] = {
        {1, {"0", "0", "0", "0", "0", "0", "0"}, 1},
        {10, {"2", "3", "0", "2", "3", "0", "0"}, 0},
        {1000, {"180", "270", "40", "190", "290", "0", "30"}, 0},
        {103, {"19", "28", "4", "20", "30", "0", "3"}, -1},
        {101, {"18", "27", "4", "19", "29", "0", "3"}, 1},
        {0, {"0", "0", "0", "0", "0", "0", "0"}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        std::vector<double> back;
        for (double s : split_total(c.total, 0, key)) {
            texts.push_back(format_fixed(s, 0));
            back.push_back(c_atof(texts.back()));
        }
        EXPECT_EQ(texts, c.shares) << c.total;
        const float kontrola = sum_single(back);
        EXPECT_EQ((c.total > kontrola) - (c.total < kontrola), c.sign) << c.total;
        // The press corrects the fifth share until the areas add up to the total.
        const RoundingCorrection fix = correct_rounding(back, c.total, 4);
        EXPECT_TRUE(fix.reached) << c.total;
    }
}

TEST(GridWindowVolumes, RetentionVolumesComeOffOneByOne)
{
    arma::mat m = measure_table(kVolumeWeightGrid);
    m(0, HDV_VOLUME) = 10.1;
    m(2, HDV_VOLUME) = 20.2;
    m(7, HDV_VOLUME) = -5;  // not above 0: not subtracted
    m(11, HDV_VOLUME) = 50; // the storage of measure 12 is not one of the rows
    m(12, HDV_VOLUME) = 3.3;
    float expect = 100.7f;
    for (double v : {10.1, 20.2, 3.3})
        expect = static_cast<float>(static_cast<double>(expect) - v); // single precision after each step
    EXPECT_EQ(subtract_retention(100.7f, m, kSubtractedRows), expect);
    EXPECT_EQ(format_fixed(subtract_retention(100.7f, m, kSubtractedRows), 3), "67.100");
    EXPECT_EQ(subtract_retention(100.7f, m, {}), 100.7f);
    EXPECT_EQ(subtract_retention(30.0f, m, kSubtractedRows), 0.0f); // never below 0
    EXPECT_EQ(subtract_retention(100.0f, m, {11}), 50.0f);
    EXPECT_EQ(subtract_retention(100.0f, m, {-1, 20}), 100.0f);
    EXPECT_EQ(subtract_retention(std::numeric_limits<float>::quiet_NaN(), m, {0}), 0.0f);
    EXPECT_EQ(kSubtractedRows, (std::vector<int>{0, 1, 2, 7, 8, 9, 12}));
}

TEST(GridWindowReplacement, ARoundingRemainderCompletesItsMeasure)
{
    // 852.32 m2 on partial areas of 726 and 126.32 m2: the single-precision sums let the
    // need pass, the double areas leave a remainder of rounding after both are used up.
    arma::mat areas(15, ARED_COLUMNS, arma::fill::zeros);
    areas.col(ARED_CATEGORY).fill(-1);
    areas.col(ARED_SLOPE).fill(-1);
    areas(0, ARED_AREA) = 726;
    areas(0, ARED_CATEGORY) = 6;
    areas(0, ARED_SLOPE) = 0;
    areas(1, ARED_AREA) = 126.32;
    areas(1, ARED_CATEGORY) = 7;
    areas(1, ARED_SLOPE) = 1;
    ReplacementInput in;
    in.partial_areas = areas;
    in.measures = measure_table(kVolumeWeightGrid);
    in.measures(7, HDV_AREA) = 852.32;
    in.measures(7, HDV_VOLUME) = 5;
    in.measures(2, HDV_VOLUME) = 9; // a volume-only measure after it
    in.ticked_measures = {7, 2};
    in.offered = std::vector<std::string>(15);
    in.offered[0] = "a";
    in.offered[1] = "b";
    in.ticked_surfaces = {"a", "b"};

    const Replacement kept = replace_areas(in);
    EXPECT_GT(kept.placed.unplaced_area, 0);
    EXPECT_LT(kept.placed.unplaced_area, 1e-5);

    in.remainder_counts_as_placed = true;
    const Replacement out = replace_areas(in);
    EXPECT_EQ(out.placed.result, Placement::Placed);
    EXPECT_EQ(out.placed.unplaced_area, 0);
    EXPECT_EQ(out.table(0, ARED_AREA), 0);
    EXPECT_EQ(out.table(1, ARED_AREA), 0);
    ASSERT_EQ(out.table.n_rows, 15u + 4u); // two pieces, the remainder, the tank
    double placed = 0;
    for (arma::uword r = 15; r < 18; ++r)
        placed += out.table(r, ARED_AREA);
    EXPECT_NEAR(placed, 852.32, 1e-9);
    EXPECT_EQ(out.table(15, ARED_VOLUME), 0);
    EXPECT_EQ(out.table(16, ARED_VOLUME), 0);
    EXPECT_GT(out.table(17, ARED_AREA), 0);
    EXPECT_EQ(out.table(17, ARED_VOLUME), 5); // the measure is complete
    EXPECT_EQ(out.table(17, ARED_SLOPE), 1);  // on the last partial area
    EXPECT_EQ(out.table(18, ARED_AREA), 0);
    EXPECT_EQ(out.table(18, ARED_VOLUME), 9);
    EXPECT_EQ(arma::accu(out.needs.rows.col(HDV_AREA)), 0.0);
}
