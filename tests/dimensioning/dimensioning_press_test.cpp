// A press of "Výpočet" with no window, in both dimensioning windows: tables of what the
// window read (built by the user's steps, press_inputs.h) against every text, level word,
// colour, cost and notice the press shows; its checks in their order; the rounding
// correction of a split; the tables it leaves; and hostile texts in every field it reads.
#include "press_inputs.h"

#include "dim_areas.h"
#include "dim_formulas.h"
#include "dim_press.h"
#include "dim_rainfall.h"
#include "dim_tables.h"
#include "numfmt.h"
#include "numparse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace dimensioning;
using namespace press_test;

namespace {

const Rgb kBasic{245, 220, 120};
const Rgb kVeryGood{200, 245, 200};
const Rgb kInsufficient{255, 0, 0};
const Rgb kExcellent{0, 255, 0};
const Rgb kWhite{255, 255, 255};
const Rgb kPanel4{80, 140, 255};
const Rgb kPanel5{100, 230, 155};

const char* const kCheckSlope =
    "Nekompletní zadání!\n\n V některém řádku zadání není zvolena \"Kategorie\" plochy nebo její \"Sklon\".";
const char* const kCheckStation = "Nekompletní zadání!\n\n Vyberte nejbližší srážkoměrnou stanici.";
const char* const kCheckDepth = "Vyplňte místně platná srážková data do pole 'Návrhové úhrny srážek'.";
const char* const kCheckNoArea = "Nekompletní zadání!\n\n Není zadána žádná plocha území.";
const char* const kCheckTotal = "Problém v zadání!\n\n Celková plocha území se liší od součtu dílčích ploch.";
const char* const kCheckDepths = "Vyplntě místně platná srážková data do tabulky 'Návrhové úhrny srážek'.";
const char* const kCheckKv = "Vyplňte místně příslušný koeficient vsaku kv (m.s-1)";
const char* const kBadTotal = "Problém v zadání!\n\n Plocha řešeného území není platné nezáporné číslo.";
const char* const kNoArea = "Pro realizaci HDV není dostatečná plocha.";
const char* const kNoRoof = "Pro zealizaci HDV není dostatek střešních ploch.";

std::string bad_row(int k)
{
    return "Problém v zadání!\n\n Plocha v řádku " + std::to_string(k) + " není platné nezáporné číslo.";
}

std::string bad_measure(const std::string& field, const std::string& measure)
{
    return "Problém v zadání!\n\n Hodnota \"" + field + "\" prvku \"" + measure + "\" není platné nezáporné číslo.";
}

using Texts = std::map<std::string, std::string>;

Texts texts(const PressResult& r)
{
    const auto v = texts_of(r);
    return Texts(v.begin(), v.end());
}

// Everything a press shows: a check's notice, the placement notices and the texts.
struct Outcome {
    std::optional<std::string> notice;
    std::vector<std::string> placement;
    Texts shown;
    bool operator==(const Outcome& o) const { return notice == o.notice && placement == o.placement && shown == o.shown; }
};

std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    if (o.notice)
        os << "[" << *o.notice << "] ";
    for (const std::string& n : o.placement)
        os << "(" << n << ") ";
    for (const auto& t : o.shown)
        os << t.first << "=" << t.second << " ";
    return os;
}

Outcome outcome(const PressInputs& in)
{
    const PressResult r = press(in);
    return {r.notice, r.placement_notices, texts(r)};
}

// Every text given, none NaN or infinite.
void expect_finite(const Outcome& o)
{
    EXPECT_FALSE(o.notice) << o;
    for (const auto& t : o.shown) {
        std::string lower = t.second;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (t.first != "level" && t.first != "level2") {
            EXPECT_FALSE(t.second.empty()) << t.first;
        }
        EXPECT_EQ(lower.find("nan"), std::string::npos) << t.first << "=" << t.second;
        EXPECT_EQ(lower.find("inf"), std::string::npos) << t.first << "=" << t.second;
    }
}

// A press that stopped: its notice, no result, no placement.
void expect_stopped(const PressResult& r, const std::string& notice)
{
    EXPECT_EQ(r.notice, notice);
    EXPECT_TRUE(r.placement_notices.empty());
    for (const auto& t : texts(r))
        EXPECT_EQ(t.second, "") << t.first;
}
void expect_stopped(const Outcome& o, const std::string& notice)
{
    EXPECT_EQ(o.notice, notice);
    EXPECT_TRUE(o.placement.empty());
    for (const auto& t : o.shown)
        EXPECT_EQ(t.second, "") << t.first;
}

// A user's steps and the notice that must stop the press after them.
struct StopCase {
    const char* name;
    std::function<void(PressInputs&)> input;
    std::string notice;
};

// Each case's steps from the same start: the press stops with the case's notice and shows
// nothing (and `check` names the same notice, where `checked`).
template <size_t N>
void expect_each_stops(const StopCase (&cases)[N], const std::function<PressInputs()>& start, bool checked)
{
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        PressInputs in = start();
        c.input(in);
        if (checked)
            EXPECT_EQ(check(in), c.notice);
        expect_stopped(press(in), c.notice);
    }
}

// The planned rows of a list of measure-table rows.
std::vector<int> planned(const PressInputs& in, const std::vector<int>& rows) { return planned_volume_rows(in.measures, rows); }

} // namespace

// ---- the dimensioning window ---------------------------------------------------------------

TEST(DimenzPress, EndToEnd)
{
    struct Case {
        const char* name;
        std::function<PressInputs()> input;
        std::vector<std::string> placement;
        Texts expect;
        Rgb kmzi, level, kmzi2, level2;
    };
    const Case cases[] = {
        {"preset type, tank, rain garden and green roofs, partial capture",
         [] { return tank_garden_roofs(); },
         {},
         {{"Q", "0.083"}, {"q", "83.4"}, {"V", "75.1"}, {"KMZI", "0.823"}, {"level", "Základní"},
          {"Q2", "0.022"}, {"q2", "22.3"}, {"V2", "20.1"}, {"KMZI2", "0.984"}, {"level2", "Základní"},
          {"min", "1 512 500"}, {"max", "4 850 000"}, {"avg", "3 181 250"}},
         kBasic, kBasic, kBasic, kBasic},
        {"own description, local depth with surcharge, volume measures without replacement",
         [] {
             const PressInputs in = own_area_with_surcharge();
             EXPECT_EQ(in.total, "1000");
             EXPECT_EQ(in.depth, "28.8");
             return in;
         },
         {},
         {{"Q", "0.026"}, {"q", "256.8"}, {"V", "23.1"}, {"KMZI", "0.165"}, {"level", " "},
          {"Q2", "0.018"}, {"q2", "179.0"}, {"V2", "16.1"}, {"KMZI2", "0.165"}, {"level2", " "},
          {"min", "133 400"}, {"max", "223 400"}, {"avg", "178 400"}},
         kWhite, kPanel4, kWhite, kPanel5},
        {"retention volume above the rainwater volume", [] { return retention_above_rain(); },
         {},
         {{"Q", "0.017"}, {"q", "86.5"}, {"V", "15.6"}, {"KMZI", "0.823"}, {"level", "Základní"},
          {"Q2", "0"}, {"q2", "0"}, {"V2", "0"}, {"KMZI2", "2.530"}, {"level2", "Výborná"},
          {"min", "1 550 000"}, {"max", "2 850 000"}, {"avg", "2 200 000"}},
         kBasic, kBasic, kExcellent, kExcellent},
        {"not enough replacement area and not enough roofs", [] { return no_room_for_measures(); },
         {kNoArea, kNoRoof},
         {{"Q", "0.009"}, {"q", "93.7"}, {"V", "8.4"}, {"KMZI", "0.823"}, {"level", "Základní"},
          {"Q2", "0.009"}, {"q2", "93.7"}, {"V2", "8.4"}, {"KMZI2", "0.823"}, {"level2", "Základní"},
          {"min", "875 000"}, {"max", "2 755 000"}, {"avg", "1 815 000"}},
         kBasic, kBasic, kBasic, kBasic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PressInputs in = c.input();
        const PressResult r = press(in);
        EXPECT_FALSE(r.notice);
        EXPECT_FALSE(check(in));
        EXPECT_EQ(r.placement_notices, c.placement);
        EXPECT_EQ(texts(r), c.expect);
        EXPECT_EQ(r.without.kmzi.field, c.kmzi);
        EXPECT_EQ(r.without.kmzi.level_field, c.level);
        EXPECT_EQ(r.with.kmzi.field, c.kmzi2);
        EXPECT_EQ(r.with.kmzi.level_field, c.level2);
        // Nothing of one press enters the next.
        EXPECT_EQ(outcome(in), outcome(in));
    }
}

TEST(DimenzPress, TablesOfThePress)
{
    const PressInputs in = tank_garden_roofs();
    const PressResult r = press(in);
    ASSERT_FALSE(r.notice);
    // The partial-area table with measures: grassland reduced by 300 m2, the roof by 700 m2,
    // then the tank, the rain garden, the extensive and the intensive green roofs.
    ASSERT_EQ(r.with_measures.n_rows, 19u);
    EXPECT_EQ(r.with_measures(4, 0), 2600);
    EXPECT_EQ(r.with_measures(0, 0), 1100);
    const double areas[4] = {100, 200, 500, 200};
    const double runoff[4] = {0, 0.05, 0.6, 0.4};
    const double volumes[4] = {50, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.with_measures(15 + i, 0), areas[i]) << i;
        EXPECT_EQ(r.with_measures(15 + i, 3), runoff[i]) << i;
        EXPECT_EQ(r.with_measures(15 + i, 7), volumes[i]) << i;
    }
    EXPECT_EQ(r.measure_rows.n_rows, 2u);
    ASSERT_EQ(r.surfaces.n_rows, 1u);
    EXPECT_EQ(r.surfaces(0, 0), 4);
    EXPECT_EQ(r.surfaces(0, 1), 2900);
    EXPECT_EQ(r.reduced_area_without, 4550.0f);
    EXPECT_EQ(r.total, 10000.0f);
    EXPECT_EQ(r.partial_areas.n_rows, 15u);
    EXPECT_EQ(r.measures(19, 5), 1.4);
    // The planned tank's 50 m3: all the retention volume there is, and its KMZI bonus.
    EXPECT_EQ(retention_volume(r.measures, planned(in, kRetentionRows)), 50.0f);
    EXPECT_EQ(kmzi_with_bonus(0, r.measures, planned(in, kBonusRows), 10000), static_cast<float>(50 * 1.4 / 10000));
}

TEST(DimenzPress, ChecksInOrder)
{
    const StopCase cases[] = {
        {"fresh window", [](PressInputs&) {}, kCheckStation},
        {"an area without slope comes before the station",
         [](PressInputs& in) {
             type_area(in, 8, "50");
             choose_category(in, 8, 6);
         },
         kCheckSlope},
        {"an area without surface category",
         [](PressInputs& in) {
             type_area(in, 3, "0.0001");
             choose_slope(in, 3, 1);
             choose_station(in, 1);
         },
         kCheckSlope},
        {"station but no area", [](PressInputs& in) { choose_station(in, 1); }, kCheckNoArea},
        {"depth 0", [](PressInputs& in) { choose_station(in, 0); in.depth = "0"; }, kCheckDepth},
        {"depth not a number", [](PressInputs& in) { choose_station(in, 0); in.depth = "abc"; }, kCheckDepth},
        {"negative depth", [](PressInputs& in) { choose_station(in, 0); in.depth = "-5"; }, kCheckDepth},
        {"infinite depth", [](PressInputs& in) { choose_station(in, 0); in.depth = "inf"; }, kCheckDepth},
        {"areas that do not add up to the total",
         [](PressInputs& in) {
             preset(in, 0, "1000", 1, 1);
             row(in, 9, "50", 6, 0);
         },
         kCheckTotal},
        {"own description: 0.5 + 0.7 against the total 1",
         [](PressInputs& in) {
             row(in, 1, "0.5", 6, 0);
             row(in, 2, "0.7", 6, 0);
             EXPECT_EQ(in.total, "1");
             choose_station(in, 1);
         },
         kCheckTotal},
    };
    expect_each_stops(cases, [] { return fresh(PressWindow::Dimenz); }, true);
}

TEST(DimenzPress, SumsAreComparedInSinglePrecision)
{
    // 100.4 + 99.6 is 200 exactly in single precision: the press goes on.
    PressInputs in = fresh(PressWindow::Dimenz);
    row(in, 1, "100.4", 6, 0);
    row(in, 2, "99.6", 6, 0);
    choose_station(in, 1);
    EXPECT_EQ(in.total, "200");
    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_EQ(r.without.volume, "0.2"); // 200 m2 x 0.05 x 16.5 mm
}

TEST(DimenzPress, NumbersThatCannotEnterTheComputation)
{
    const StopCase cases[] = {
        {"negative total", [](PressInputs& in) { type_total(in, "-1000"); }, kBadTotal},
        {"total too large", [](PressInputs& in) { type_total(in, "1e39"); }, kBadTotal},
        {"negative area", [](PressInputs& in) { type_area(in, 9, "-5"); }, bad_row(9)},
        {"area not a number", [](PressInputs& in) { type_area(in, 12, "nan"); }, bad_row(12)},
        {"infinite area", [](PressInputs& in) { type_area(in, 15, "inf"); }, bad_row(15)},
        {"negative retention volume", [](PressInputs& in) { type_measure(in, 1, 1, "-50"); },
         bad_measure("Retenční objem", "Retenční nádrž")},
        {"intensive green roofs not finite", [](PressInputs& in) { type_measure(in, kIntensiveRoofRow, 0, "1e400"); },
         bad_measure("Intenzivní", "Zelené střechy")},
        {"negative area of a planned measure",
         [](PressInputs& in) {
             plan(in, 13);
             type_measure(in, 13, 0, "-1");
         },
         bad_measure("Plocha", "Bylinné záhony")},
    };
    expect_each_stops(cases, tank_garden_roofs, false);
    // A measure that is not planned takes no part: its value is not checked.
    PressInputs in = tank_garden_roofs();
    plan(in, 13);
    type_measure(in, 13, 0, "-1");
    plan(in, 13, false);
    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_EQ(r.with.kmzi.text, "0.984");
}

TEST(DimenzPress, OwnDescriptionNamesTheRowOfABadArea)
{
    // The total only sums the areas there: the user typed the area, not the total.
    struct Case {
        const char* area;
        const char* total; // as the sum shows it
    };
    for (const Case c : {Case{"-500", "-400"}, Case{"-100", "0"}, Case{"1e39", "---"}, Case{"inf", "---"},
                         Case{"nan", "---"}}) {
        SCOPED_TRACE(c.area);
        PressInputs in = fresh(PressWindow::Dimenz);
        row(in, 1, "100", 6, 0);
        row(in, 2, c.area, 6, 0);
        choose_station(in, 1);
        EXPECT_EQ(in.total, c.total);
        expect_stopped(press(in), bad_row(2));
    }
    // The same in edit mode ("Editovat"): the total follows the areas.
    PressInputs in = fresh(PressWindow::Dimenz);
    preset(in, 0, "1000", 1, 1);
    in.total_typed = false;
    type_area(in, 3, "-2000");
    EXPECT_EQ(in.total, "-1040");
    expect_stopped(press(in), bad_row(3));
    // A typed total stays the one named.
    in = fresh(PressWindow::Dimenz);
    preset(in, 0, "-1000", 1, 1);
    expect_stopped(press(in), kBadTotal);
}

TEST(DimenzPress, OnlyPlannedMeasuresCount)
{
    // The rain garden is no longer planned; its area stays in its field.
    PressInputs in = tank_garden_roofs();
    plan(in, 3, false);
    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_EQ(r.cost_min, "1 387 500");
    EXPECT_EQ(r.cost_max, "4 175 000");
    EXPECT_EQ(r.cost_avg, "2 781 250");
    EXPECT_EQ(r.with.kmzi.text, "0.950");
    EXPECT_EQ(r.with.specific_q, "22.5");
    EXPECT_EQ(r.with.volume, "20.2");
    // A retention volume left in a measure that is not planned adds no bonus and no volume.
    plan(in, 1, false);
    EXPECT_EQ(kmzi_with_bonus(0.5f, r.measures, planned(in, kBonusRows), 10000), 0.5f);
    EXPECT_EQ(retention_volume(r.measures, planned(in, kRetentionRows)), 0.0f);
}

TEST(DimenzPress, NoMeasureRepeatsTheResultsWithout)
{
    PressInputs in = fresh(PressWindow::Dimenz);
    preset(in, 3, "5000", 2, 7);
    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_EQ(r.with.q, r.without.q);
    EXPECT_EQ(r.with.specific_q, r.without.specific_q);
    EXPECT_EQ(r.with.volume, r.without.volume);
    EXPECT_EQ(r.with.kmzi.text, r.without.kmzi.text);
    EXPECT_EQ(r.with.kmzi.word, r.without.kmzi.word);
    EXPECT_EQ(r.cost_min, "0");
    EXPECT_EQ(r.cost_avg, "0");
}

TEST(DimenzPress, TwoSurfacesOfOneCategoryAreCollectedOnce)
{
    // Own description: two water surfaces of 100 m2 each give two items with one text.
    PressInputs in = fresh(PressWindow::Dimenz);
    row(in, 1, "800", 1, 0);
    row(in, 2, "100", 10, 0);
    row(in, 3, "100", 10, 0);
    choose_station(in, 1);
    EXPECT_EQ(std::count_if(in.offered.begin(), in.offered.end(), [](const std::string& s) { return !s.empty(); }), 3);
    replace(in, "Vodní plochy");
    replace(in, "Vodní plochy");
    plan(in, 3);
    type_measure(in, 3, 0, "300");
    PressResult r = press(in);
    EXPECT_EQ(r.placement_notices, std::vector<std::string>{kNoArea});
    EXPECT_EQ(r.with_measures.n_rows, 15u);
    // 200 m2 fit.
    type_measure(in, 3, 0, "200");
    r = press(in);
    EXPECT_TRUE(r.placement_notices.empty());
    EXPECT_EQ(r.with_measures(1, 0), 0);
    EXPECT_EQ(r.with_measures(2, 0), 0);
    EXPECT_EQ(r.with_measures.n_rows, 17u);
}

TEST(DimenzPress, OwnTypeAfterTheHandOver)
{
    // The measure selection passes no type: the press applies no thresholds.
    PressInputs in = tank_garden_roofs();
    choose_type(in, -1);
    replace(in, "Zeleň - trávníky"); // the list was built anew
    EXPECT_EQ(in.total, "10000");
    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_EQ(r.without.kmzi.word, " ");
    EXPECT_EQ(r.with.kmzi.word, " ");
    EXPECT_EQ(r.without.kmzi.field, kWhite);
    EXPECT_EQ(r.without.kmzi.level_field, kPanel4);
    EXPECT_EQ(r.with.kmzi.field, kWhite);
    EXPECT_EQ(r.with.kmzi.level_field, kPanel5);
    EXPECT_EQ(r.without.kmzi.text, "0.823");
}

TEST(DimenzPress, MeasureFieldsFillTheMeasureTable)
{
    struct Field {
        const char* text;
        int row, col;
        double value;
    };
    const Field fields[] = {
        {"12,5", 0, 0, 12}, {" 7", 0, 1, 7},   {"2e3", 1, 0, 2000}, {"[m3]", 1, 1, 0},  {"3.25", 2, 1, 3.25},
        {"abc", 3, 0, 0},   {"40", 4, 0, 40},  {"60", 17, 0, 60},   {"1", 5, 0, 1},     {"2", 6, 0, 2},
        {"3", 7, 0, 3},     {"4", 7, 1, 4},    {"5", 8, 1, 5},      {"6", 9, 1, 6},     {"7", 10, 0, 7},
        {"8", 11, 1, 8},    {"9", 12, 0, 9},   {"10", 12, 1, 10},   {"11", 13, 0, 11},  {"12", 14, 0, 12},
        {"13", 15, 0, 13},  {"-14", 16, 0, -14},
    };
    PressInputs in = fresh(PressWindow::Dimenz);
    for (const Field& f : fields)
        type_measure(in, f.row, f.col, f.text);
    const arma::mat m = press(in).measures; // every field, planned or not, also when a check stops the press
    arma::mat expect = arma::zeros(20, 2);
    for (const Field& f : fields)
        expect(f.row, f.col) = f.value;
    EXPECT_EQ(arma::accu(m.cols(0, 1) != expect), 0u);
    EXPECT_EQ(m(19, 5), 1.4); // the constant columns
    EXPECT_EQ(m(18, 0), 0);
}

TEST(DimenzPress, RoundingCorrectionOfTheSplit)
{
    // "Bytové domy", 1250 m2: the split shows 225, 338, 50, 238, 363, 0, 38 (1252); the
    // press takes partial area 5 to 361.
    PressInputs in = fresh(PressWindow::Dimenz);
    preset(in, 0, "1250", 0, 1);
    EXPECT_EQ(in.areas[4].text, "363");
    PressResult r = press(in);
    EXPECT_EQ(r.corrected_area5, std::optional<std::string>("361"));
    EXPECT_FALSE(r.notice);
    EXPECT_EQ(r.partial_areas(4, 0), 361);
    // A press that stops at a check corrects all the same, before it.
    choose_station(in, -1);
    r = press(in);
    EXPECT_EQ(r.corrected_area5, std::optional<std::string>("361"));
    EXPECT_EQ(r.notice, std::optional<std::string>(kCheckStation));

    struct Case {
        const char* total;
        const char* area5; // after the press
        const char* notice;
    };
    const Case cases[] = {
        {"1000.5", "290", kCheckTotal}, // fractional total: left to the check
        {"1003.5", "291", kCheckTotal}, // the split sums to 1004: half a metre off, nothing to do
        {"nan", "---", kBadTotal},      // a total that is not finite is not split
        {"inf", "---", kBadTotal},
        {"-inf", "---", kBadTotal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        in = fresh(PressWindow::Dimenz);
        preset(in, 0, c.total, 0, 1);
        r = press(in);
        EXPECT_FALSE(r.corrected_area5);
        EXPECT_EQ(in.areas[4].text, c.area5);
        EXPECT_EQ(r.notice, std::optional<std::string>(c.notice));
    }
    // Areas typed before a preset type was applied are corrected one metre at a time.
    in = fresh(PressWindow::Dimenz);
    for (int k = 1; k <= 7; ++k)
        type_area(in, k, "100");
    choose_type(in, 3);
    in.total = "715"; // as if typed without a split
    EXPECT_EQ(press(in).corrected_area5, std::optional<std::string>("115"));
    // Not while the total only sums the areas.
    choose_type(in, kOwnAreaType);
    EXPECT_FALSE(press(in).corrected_area5);
}

// ---- the grid-based window ----------------------------------------------------------------------

TEST(GridPress, EndToEndWithAPresetTypeStationSurchargeAndMeasures)
{
    const PressInputs in = grid_preset_with_measures();
    EXPECT_EQ(in.depth, "19.0"); // 15 minutes with the surcharge, instead of 16.5

    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_TRUE(r.placement_notices.empty());
    const Texts expect = {
        {"Q", "0.010"},  {"q", "96.1"},  {"V", "8.645"},  {"KMZI", "0.823"},  {"level", "Základní"},
        {"Q2", "0.008"}, {"q2", "84.7"}, {"V2", "2.619"}, {"KMZI2", "1.126"}, {"level2", "Velmi dobrá"},
        {"min", "320 100"}, {"max", "981 350"}, {"avg", "650 725"},
    };
    EXPECT_EQ(texts(r), expect);
    EXPECT_EQ(r.without.kmzi.field, kBasic);
    EXPECT_EQ(r.with.kmzi.field, kVeryGood);

    // The table with measures: trávníky 290 -> 240, the roof 180 -> 50; the tank, the
    // rain garden and the storage on trávníky; an extensive and an intensive row on the roof.
    const arma::mat& t = r.with_measures;
    ASSERT_EQ(t.n_rows, 20u);
    EXPECT_EQ(t(4, 0), 240);
    EXPECT_EQ(t(0, 0), 50);
    EXPECT_EQ(t(15, 7), 5);
    EXPECT_EQ(t(16, 0), 50);
    EXPECT_EQ(t(16, 3), 0.05);
    EXPECT_EQ(t(17, 7), 3);
    EXPECT_EQ(t(18, 0), 100);
    EXPECT_EQ(t(18, 3), 0.6);
    EXPECT_EQ(t(19, 0), 30);
    EXPECT_EQ(t(19, 3), 0.4);
    EXPECT_EQ(r.surfaces.n_rows, 1u);
    EXPECT_EQ(r.measure_rows.n_rows, 3u);
    EXPECT_EQ(r.measures(19, 5), 0.8);

    // The same press again gives the same texts.
    EXPECT_EQ(texts(press(in)), expect);
}

TEST(GridPress, EndToEndWithTypedDepthsAndTheirSurcharge)
{
    PressInputs in = grid_typed_depths();
    EXPECT_EQ(in.total, "1000");
    EXPECT_EQ(in.depth, "22.0"); // 20 mm typed, 10 per cent

    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_TRUE(r.placement_notices.empty());
    const Texts expect = {
        {"Q", "0.012"},  {"q", "117.3"},  {"V", "10.560"},  {"KMZI", "0.440"},  {"level", " "},
        {"Q2", "0.012"}, {"q2", "117.3"}, {"V2", "10.560"}, {"KMZI2", "0.440"}, {"level2", " "},
        {"min", "0"},    {"max", "0"},    {"avg", "0"},
    };
    EXPECT_EQ(texts(r), expect);
    EXPECT_EQ(r.without.kmzi.field, kWhite); // "Vlastní" has no level
    EXPECT_EQ(r.with.kmzi.field, kWhite);
    ASSERT_EQ(r.depths.size(), 17u);
    EXPECT_EQ(r.depths[2], 22);

    // Off again: the typed 20 mm.
    in.depth_grid = typed_depths();
    in.depth = in.depth_grid[kDuration15Min];
    EXPECT_EQ(press(in).without.volume, "9.600");
}

TEST(GridPress, ChecksStopBeforeAnyResult)
{
    const std::vector<std::string> sixteen = {"10", "15", "20", "22", "25", "27", "30", "35", "40",
                                              "42", "44", "45", "46", "48", "50", "60"};
    const StopCase cases[] = {
        {"fresh window", [](PressInputs&) {}, kCheckStation},
        {"area without slope, no station", [](PressInputs& in) { row(in, 1, "100", 1, -1); }, kCheckSlope},
        {"no area", [](PressInputs& in) { choose_station(in, 1); }, kCheckNoArea},
        {"total still [m2]",
         [](PressInputs& in) {
             choose_type(in, 0);
             row(in, 8, "100", 1, 0);
             choose_station(in, 1);
         },
         kCheckTotal},
        {"fractional sum",
         [](PressInputs& in) {
             row(in, 1, "0.4", 1, 0);
             row(in, 2, "0.4", 1, 0);
             choose_station(in, 1);
         },
         kCheckTotal},
        {"negative area",
         [](PressInputs& in) {
             row(in, 1, "100", 1, 0);
             row(in, 3, "-5", 1, 0);
             choose_station(in, 1);
         },
         bad_row(3)},
        {"area beyond single precision",
         [](PressInputs& in) {
             choose_type(in, 0);
             type_total(in, "1000");
             row(in, 8, "1e40", 1, 0);
             choose_station(in, 1);
         },
         bad_row(8)},
        {"negative total",
         [](PressInputs& in) {
             choose_type(in, 0);
             type_total(in, "-100");
             choose_station(in, 1);
         },
         kBadTotal},
        {"negative measure field",
         [](PressInputs& in) {
             row(in, 1, "100", 1, 0);
             choose_station(in, 1);
             plan(in, 9);
             type_measure(in, 9, 1, "-3");
         },
         bad_measure("Objem", "Vsakovacé šachta")},
        {"missing typed depth",
         [&](PressInputs& in) {
             row(in, 1, "100", 1, 0);
             choose_station(in, 0);
             std::copy(sixteen.begin(), sixteen.end(), in.depth_grid.begin());
             in.depth = in.depth_grid[kDuration15Min];
         },
         kCheckDepths},
        {"depth left at 0 by the cell check",
         [&](PressInputs& in) {
             row(in, 1, "100", 1, 0);
             choose_station(in, 0);
             std::copy(sixteen.begin(), sixteen.end(), in.depth_grid.begin());
             in.depth_grid[16] = "0"; // -2 typed
             in.depth = in.depth_grid[kDuration15Min];
         },
         kCheckDepths},
    };
    expect_each_stops(cases, [] { return fresh(PressWindow::Grid); }, true);
}

TEST(GridPress, RoundedSplitIsCorrectedAtThePress)
{
    PressInputs in = fresh(PressWindow::Grid);
    choose_type(in, 0);
    type_total(in, "103"); // 19, 28, 4, 20, 30, 0, 3: 104
    for (int k = 1; k <= 7; ++k)
        choose_slope(in, k, 0);
    choose_station(in, 1);
    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_EQ(r.corrected_area5, std::optional<std::string>("29"));
    EXPECT_EQ(in.total, "103");
    EXPECT_FALSE(r.without.q.empty());
    EXPECT_EQ(r.without.kmzi.text, "0.818"); // (4 x 2.2 + 20 x 2 + 29 x 1.1 + 3 x 1.2) / 103

    // Areas the user typed before the type was applied are the user's: no correction.
    in = fresh(PressWindow::Grid);
    for (int k = 1; k <= 7; ++k)
        row(in, k, "100", -1, 0);
    choose_type(in, 3);
    in.total = "715";
    EXPECT_FALSE(press(in).corrected_area5);
}

TEST(GridPress, KmziLevelColoursAndRetention)
{
    // "Rekreace a sport" (thresholds 1.4, 1.7, 2.0): trees only give 2.2 per m2.
    struct Case {
        std::vector<std::pair<int, const char*>> rows; // category, area
        const char* kmzi;
        Rgb colour;
    };
    const Case cases[] = {
        {{{1, "1000"}}, "0.000", kInsufficient},
        {{{9, "700"}, {1, "300"}}, "1.540", kBasic},
        {{{9, "800"}, {1, "200"}}, "1.760", kVeryGood},
        {{{9, "1000"}}, "2.200", kExcellent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmzi);
        PressInputs in = fresh(PressWindow::Grid);
        int k = 8;
        for (const auto& r : c.rows)
            row(in, k++, r.second, r.first, 0);
        choose_type(in, 4); // the total keeps the sum; rows 1..7 stay empty
        choose_station(in, 1);
        const PressResult r = press(in);
        EXPECT_EQ(r.without.kmzi.text, c.kmzi);
        EXPECT_EQ(r.without.kmzi.field, c.colour);
        EXPECT_EQ(r.with.kmzi.field, c.colour);
    }

    // Storage measures that hold the whole volume: V2 0.000, Q and q with measures "0".
    PressInputs in = fresh(PressWindow::Grid);
    row(in, 1, "1000", 1, 0);
    choose_station(in, 1);
    plan(in, 2); // "Podzemní retenční nádrž"
    type_measure(in, 2, 1, "20");
    PressResult r = press(in);
    EXPECT_EQ(r.without.volume, "11.550");
    EXPECT_EQ(r.with.volume, "0.000");
    EXPECT_EQ(r.with.q, "0");
    EXPECT_EQ(r.with.specific_q, "0");
    EXPECT_EQ(r.cost_min, "400 000");
    // Ticked but with no candidate: no row, so its volume does not enter the KMZI.
    EXPECT_EQ(r.with_measures.n_rows, 15u);
    EXPECT_EQ(r.with.kmzi.text, "0.000");
    // A volume measure on a candidate without area and slope: its row counts with runoff 0.
    choose_category(in, 4, 6);
    replace(in, "Zeleň - trávníky");
    r = press(in);
    ASSERT_EQ(r.with_measures.n_rows, 16u);
    EXPECT_EQ(r.with_measures(15, 2), -1);
    EXPECT_EQ(r.with_measures(15, 3), 0);
    EXPECT_EQ(r.with_measures(15, 7), 20);
}

TEST(GridPress, AreaReplacementAndGreenRoofs)
{
    // 300 m2 and 200 m2 of measures on candidates of 250 and 400 m2; green roofs need 80 m2
    // on the first roof of 100.
    PressInputs in = grid_replacement_and_roofs();
    PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_TRUE(r.placement_notices.empty());
    const arma::mat& t = r.with_measures;
    ASSERT_EQ(t.n_rows, 15u + 3u + 4u);
    EXPECT_EQ(t(0, 0), 0);
    EXPECT_EQ(t(1, 0), 150);
    EXPECT_EQ(t(15, 0), 250);
    EXPECT_EQ(t(15, 7), 0);
    EXPECT_EQ(t(16, 0), 50);
    EXPECT_EQ(t(16, 2), 1);
    EXPECT_EQ(t(17, 0), 200);
    EXPECT_EQ(t(17, 7), 6);
    EXPECT_EQ(t(2, 0), 20); // the first roof keeps 20
    EXPECT_EQ(t(18, 0), 50);
    EXPECT_EQ(t(19, 0), 30);
    EXPECT_EQ(t(3, 0), 100); // the second roof keeps its area and gets two rows of 0
    EXPECT_EQ(t(20, 0), 0);
    EXPECT_EQ(t(21, 0), 0);
    EXPECT_EQ(t(20, 2), 0);

    // Not enough room: both notices, the computation goes on.
    type_measure(in, 5, 0, "1000");
    type_measure(in, 4, 0, "500");
    type_measure(in, 7, 1, "");
    r = press(in);
    EXPECT_EQ(r.placement_notices, (std::vector<std::string>{kNoArea, kNoRoof}));
    EXPECT_EQ(r.with_measures.n_rows, 15u);
    EXPECT_EQ(r.with.q, r.without.q);
    EXPECT_FALSE(r.cost_avg.empty());
}

TEST(GridPress, RoundingRemainderOfADistributionCountsAsPlaced)
{
    // 667 m2 on 595.67 and 71.33 m2: the single-precision sums pass, the double areas
    // leave a remainder of rounding after both partial areas are used up.
    const PressInputs in = grid_rounding_remainder();
    ASSERT_EQ(in.total, "667");
    const PressResult r = press(in);
    EXPECT_FALSE(r.notice);
    EXPECT_TRUE(r.placement_notices.empty());
    EXPECT_FALSE(r.with.volume.empty());
    const arma::mat& t = r.with_measures;
    ASSERT_EQ(t.n_rows, 18u);
    EXPECT_EQ(t(0, 0), 0);
    EXPECT_EQ(t(1, 0), 0);
    EXPECT_NEAR(t(15, 0) + t(16, 0) + t(17, 0), 667, 1e-9);
    EXPECT_GT(t(17, 0), 0);
    EXPECT_LT(t(17, 0), 1e-3);
    EXPECT_EQ(t(17, 2), 1);
    EXPECT_EQ(t(17, 7), 5); // the measure is complete
    EXPECT_EQ(arma::accu(r.measure_rows.col(0)), 0.0);
}

TEST(GridPress, CostEstimateOfTheTickedMeasures)
{
    struct Case {
        std::vector<std::pair<int, std::vector<std::pair<std::pair<int, int>, const char*>>>> measures;
        const char* min;
        const char* max;
        const char* avg;
    };
    const Case cases[] = {
        {{}, "0", "0", "0"},
        {{{3, {{{3, 0}, "100"}}}}, "62 500", "337 500", "200 000"},
        {{{0, {{{0, 0}, "200"}, {{0, 1}, "50"}}}}, "70 000", "130 000", "100 000"},
        {{{3, {{{3, 0}, "100"}}}, {4, {{{kIntensiveRoofRow, 0}, "40"}}}}, "212 500", "597 500", "405 000"},
        {{{2, {{{2, 1}, "1000"}}}}, "20 000 000", "38 000 000", "29 000 000"},
    };
    for (const Case& c : cases) {
        PressInputs in = fresh(PressWindow::Grid);
        row(in, 1, "1000", 1, 0);
        choose_station(in, 1);
        for (const auto& m : c.measures) {
            plan(in, m.first);
            for (const auto& f : m.second)
                type_measure(in, f.first.first, f.first.second, f.second);
        }
        const PressResult r = press(in);
        EXPECT_EQ(r.cost_min, c.min);
        EXPECT_EQ(r.cost_max, c.max);
        EXPECT_EQ(r.cost_avg, c.avg);
    }
}

// ---- hostile texts in every field a press reads, both windows -------------------------------------

namespace {

// The plain number a value reads as, where it reads as one the computation takes.
const char* plain(Reads r)
{
    switch (r) {
    case Reads::Zero:
        return "0";
    case Reads::Twelve:
        return "12";
    case Reads::Sixteen:
        return "16";
    default:
        return nullptr;
    }
}

const PressWindow kBothWindows[] = {PressWindow::Dimenz, PressWindow::Grid};

const char* title(PressWindow w) { return w == PressWindow::Grid ? "Dimenzovani" : "Dimenz"; }

} // namespace

TEST(HostilePress, PartialAreas)
{
    for (PressWindow window : kBothWindows) {
        const bool grid = window == PressWindow::Grid;
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(std::string(title(window)) + " row " + std::to_string(k));
            PressInputs in = own_two_rows(window, k);
            choose_category(in, k, 6);
            choose_slope(in, k, 0);
            std::map<Reads, Outcome> expected;
            for (Reads r : {Reads::Zero, Reads::Twelve, Reads::Sixteen}) {
                type_area(in, k, plain(r));
                expected[r] = outcome(in);
                expect_finite(expected[r]);
            }
            EXPECT_EQ(expected[Reads::Zero].shown.at("V"), grid ? "7.920" : "7.9");
            EXPECT_EQ(expected[Reads::Twelve].shown.at("V"), grid ? "7.930" : "7.9");
            for (const Hostile& h : kHostile) {
                SCOPED_TRACE(h.text);
                type_area(in, k, h.text);
                const Outcome o = outcome(in);
                if (plain(h.reads)) {
                    EXPECT_EQ(o, expected[h.reads]);
                } else {
                    expect_stopped(o, bad_row(k));
                }
            }
        }
    }
}

TEST(HostilePress, TotalAreaOfAPresetType)
{
    for (PressWindow window : kBothWindows) {
        SCOPED_TRACE(title(window));
        PressInputs in = preset_hectare(window);
        std::map<std::string, Outcome> plain_runs;
        for (const char* p : {"0", "12", "16", "-1"}) {
            type_total(in, p);
            plain_runs[p] = outcome(in);
        }
        expect_stopped(plain_runs["0"], kCheckNoArea);
        expect_finite(plain_runs["12"]);
        expect_finite(plain_runs["16"]);
        expect_stopped(plain_runs["-1"], kBadTotal);
        for (const Hostile& h : kHostile) {
            SCOPED_TRACE(h.text);
            type_total(in, h.text);
            const Outcome o = outcome(in);
            if (h.reads == Reads::Unusable) {
                for (int k = 0; k < 7; ++k)
                    EXPECT_EQ(in.areas[k].text, "---") << k + 1; // no share of a total that cannot be split
                expect_stopped(o, kBadTotal);
            } else {
                EXPECT_EQ(o, plain_runs[h.reads == Reads::Negative ? "-1" : plain(h.reads)]);
            }
        }
    }
}

TEST(HostilePress, MeasureFields)
{
    for (PressWindow window : kBothWindows) {
        const PressInputs start = preset_hectare(window);
        for (size_t item = 0; item < start.measures.size(); ++item) {
            for (const MeasureFieldInput& f : start.measures[item].fields) {
                SCOPED_TRACE(std::string(title(window)) + " " + start.measures[item].name + " " + f.name);
                PressInputs in = start;
                plan(in, static_cast<int>(item));
                std::map<Reads, Outcome> expected;
                for (Reads r : {Reads::Zero, Reads::Twelve, Reads::Sixteen}) {
                    type_measure(in, f.row, f.col, plain(r));
                    expected[r] = outcome(in);
                    expect_finite(expected[r]);
                }
                for (const Hostile& h : kHostile) {
                    SCOPED_TRACE(h.text);
                    type_measure(in, f.row, f.col, h.text);
                    const Outcome o = outcome(in);
                    if (plain(h.reads)) {
                        EXPECT_EQ(o, expected[h.reads]);
                    } else {
                        expect_stopped(o, bad_measure(f.name, start.measures[item].name));
                    }
                }
            }
        }
    }
}

TEST(HostilePress, EveryItemOfTheTypeAndStationChoices)
{
    for (PressWindow window : kBothWindows) {
        SCOPED_TRACE(title(window));
        PressInputs in = own_two_rows(window);
        for (int k = 1; k <= 7; ++k)
            choose_slope(in, k, 0);
        // Every type, then none (the measure selection's unanswered type): a preset type
        // splits the total of 1000 once the field is open, own description takes the rows.
        for (int t = 0; t <= kAreaTypeItems; ++t) {
            const int sel = t < kAreaTypeItems ? t : -1;
            SCOPED_TRACE(sel);
            choose_type(in, sel);
            EXPECT_EQ(in.total_typed, sel >= 0 && sel < kOwnAreaType);
            EXPECT_EQ(in.total, "1000");
            expect_finite(outcome(in));
        }
        // Every station, then "Místní údaje" keeping the last depth, then none.
        in = own_two_rows(window);
        choose_station(in, -1);
        expect_stopped(outcome(in), kCheckStation);
        for (int s = 1; s < kStationItems; ++s) {
            SCOPED_TRACE(s);
            choose_station(in, s);
            expect_finite(outcome(in));
        }
        const Outcome mountains = outcome(in);
        choose_station(in, 0);
        if (window == PressWindow::Grid) {
            expect_stopped(outcome(in), kCheckDepths); // the grid opens empty
        } else {
            EXPECT_EQ(outcome(in), mountains);
        }
        choose_station(in, -1);
        expect_stopped(outcome(in), kCheckStation);
    }
}

TEST(HostilePress, EveryItemOfTheCategoryAndSlopeChoices)
{
    for (PressWindow window : kBothWindows) {
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(std::string(title(window)) + " row " + std::to_string(k));
            PressInputs in = fresh(window);
            type_area(in, k, "100");
            choose_station(in, 1);
            for (bool slope_choice : {false, true}) {
                const int count = slope_choice ? kSlopeCategories : kSurfaceCategories;
                if (slope_choice)
                    choose_category(in, k, 0);
                else
                    choose_slope(in, k, 0);
                for (int item = -1; item < count; ++item) {
                    SCOPED_TRACE(item);
                    if (slope_choice)
                        choose_slope(in, k, item);
                    else
                        choose_category(in, k, item);
                    const Outcome o = outcome(in);
                    if (item < 0) {
                        expect_stopped(o, kCheckSlope);
                    } else {
                        expect_finite(o);
                    }
                }
                if (slope_choice)
                    choose_slope(in, k, 0);
                else
                    choose_category(in, k, 0);
            }
        }
    }
}

TEST(HostilePress, DimenzDesignRainfallDepth)
{
    PressInputs in = own_two_rows(PressWindow::Dimenz);
    choose_station(in, 0); // "Místní údaje": the depth field opens
    std::map<Reads, Outcome> expected;
    for (Reads r : {Reads::Twelve, Reads::Sixteen}) {
        in.depth = plain(r);
        expected[r] = outcome(in);
        expect_finite(expected[r]);
    }
    EXPECT_EQ(expected[Reads::Twelve].shown.at("V"), "5.8"); // 480 m2 reduced x 12 mm
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.text);
        in.depth = h.text;
        const Outcome o = outcome(in);
        if (h.reads == Reads::Twelve || h.reads == Reads::Sixteen) {
            EXPECT_EQ(o, expected[h.reads]);
        } else {
            expect_stopped(o, kCheckDepth);
        }
    }
    // The depths the default surcharge of 15 per cent makes of them: only a positive one passes.
    for (const char* raised : {"13.8", "18.4"}) {
        in.depth = raised;
        expect_finite(outcome(in));
    }
    for (const char* refused : {"0.0", "-1.0", "1e400", "nan", "inf", kForty}) {
        in.depth = refused;
        expect_stopped(outcome(in), kCheckDepth);
    }
}

TEST(HostilePress, DimenzSurchargedDepths)
{
    PressInputs in = own_two_rows(PressWindow::Dimenz); // Brno: 16.5 mm
    const Outcome plain_depth = outcome(in);
    // The depths a percentage leaves: none, 12 per cent ("12,5"), 16 per cent ("0x10").
    for (const char* depth : {"16.5", "18.5", "19.1"}) {
        SCOPED_TRACE(depth);
        in.depth = depth;
        const Outcome o = outcome(in);
        expect_finite(o);
        if (std::string(depth) == "16.5") {
            EXPECT_EQ(o, plain_depth);
        }
    }
}

TEST(HostilePress, DimenzovaniDepthGridCells)
{
    PressInputs in = own_two_rows(PressWindow::Grid);
    choose_station(in, 0);
    auto cell = [&](int d, const std::string& text) {
        in.depth_grid[d] = text;
        in.depth = in.depth_grid[kDuration15Min];
    };
    for (int d = 0; d < kDurations; ++d)
        cell(d, "20");
    const Outcome twenty = outcome(in);
    expect_finite(twenty);
    for (int d = 0; d < kDurations; ++d) {
        SCOPED_TRACE(d);
        std::map<Reads, Outcome> expected;
        for (Reads r : {Reads::Twelve, Reads::Sixteen}) {
            cell(d, plain(r));
            expected[r] = outcome(in);
            expect_finite(expected[r]);
        }
        for (const Hostile& h : kHostile) {
            SCOPED_TRACE(h.text);
            if (h.reads == Reads::Twelve || h.reads == Reads::Sixteen) {
                // Kept as typed, read as the number it begins with.
                cell(d, h.text);
                EXPECT_EQ(outcome(in), expected[h.reads]);
            } else {
                cell(d, "0"); // what the cell check leaves
                expect_stopped(outcome(in), kCheckDepths);
            }
        }
        cell(d, "20");
    }
    EXPECT_EQ(outcome(in), twenty);
}

TEST(HostilePress, DimenzovaniSurchargedDepths)
{
    PressInputs in = own_two_rows(PressWindow::Grid); // Brno
    const std::vector<std::string> brno = in.depth_grid;
    const Outcome plain_depths = outcome(in);
    surcharge_grid(in, brno, 15);
    const Outcome default_surcharge = outcome(in);
    // 0 applies as a factor of 1; a percentage refused brings 15 back.
    struct Row {
        float percent;
        const char* fifteen_minutes;
    };
    for (const Row r : {Row{0, "16.5"}, Row{12, "18.5"}, Row{15, "19.0"}, Row{16, "19.1"}}) {
        SCOPED_TRACE(r.percent);
        surcharge_grid(in, brno, r.percent);
        EXPECT_EQ(in.depth, r.fifteen_minutes);
        const Outcome o = outcome(in);
        expect_finite(o);
        if (r.percent == 0) {
            EXPECT_EQ(o, plain_depths);
        }
        if (r.percent == 15) {
            EXPECT_EQ(o, default_surcharge);
        }
    }
}

TEST(HostilePress, DimenzovaniPermeability)
{
    PressInputs in = own_two_rows(PressWindow::Grid);
    const Outcome plain_run = outcome(in);
    // Every item of the hidden permeability list, then none: only "own value" asks for kv.
    for (int item = -1; item < kPermeabilityItems; ++item) {
        SCOPED_TRACE(item);
        in.permeability = item;
        if (item == 0) {
            expect_stopped(outcome(in), kCheckKv);
        } else {
            EXPECT_EQ(outcome(in), plain_run);
        }
    }
    in.permeability = 0;
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.text);
        in.infiltration = h.text;
        // kv takes no part in the results: any positive number lets the press go on.
        const bool positive = h.reads == Reads::Twelve || h.reads == Reads::Sixteen ||
                              (h.reads == Reads::Unusable && std::string(h.text) != "nan");
        if (positive) {
            EXPECT_EQ(outcome(in), plain_run);
        } else {
            expect_stopped(outcome(in), kCheckKv);
        }
    }
}

// ---- the hand-over from the measure selection ------------------------------------------------------

TEST(HandOver, AnswersInRangePresetTheirPart)
{
    struct Case {
        int type, slope;
        std::optional<int> want_type, want_slope;
    };
    const Case cases[] = {
        {0, 0, 0, 1},  {4, 1, 4, 2},  {1, -1, 1, std::nullopt}, {-1, 0, std::nullopt, 1},
        {-1, -1, std::nullopt, std::nullopt}, {5, 2, std::nullopt, std::nullopt},
        {-2, 7, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const HandOver h = hand_over(c.type, c.slope);
        EXPECT_EQ(h.type, c.want_type) << c.type;
        EXPECT_EQ(h.slope, c.want_slope) << c.slope;
    }
}
