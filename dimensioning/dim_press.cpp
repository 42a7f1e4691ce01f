/*
 * Runs what a press of either dimensioning window computes. prepare turns the field texts into
 * numbers and tables, applying the rounding correction of partial area 5 first. check_prepared
 * returns the first notice whose input rule fails. When every check passes, press fills the
 * results without measures, places the measures through replace_areas, and then works out the
 * KMZI, costs, volumes and outflows with measures. The PressRules of the window choose between the
 * two variants at each step, and check runs the same preparation and checks without computing
 * anything.
 */
#include "dim_press.h"

#include "dim_areas.h"
#include "dim_costs.h"
#include "dim_rainfall.h"
#include "dim_replacement.h"
#include "numfmt.h"
#include "numparse.h"

#include <algorithm>

namespace dimensioning {

namespace {

// The two windows' rules, side by side.
const PressRules kDimenzRules{
    kVolumeWeight, // volume_weight
    false,         // correct_only_split_shares: areas typed before a type was applied are corrected too
    false,         // depth_grid: one depth field, checked before the sum of the areas
    true,          // kmzi_bonus
    1,             // volume_decimals
    true,          // capture_retention
    false,         // rows_for_every_roof
    false,         // remainder_counts_as_placed
};
const PressRules kGridRules{
    kVolumeWeightGrid, // volume_weight
    true,              // correct_only_split_shares: areas the user typed stay as typed
    true,              // depth_grid: 17 cells, checked after the areas, as every other input
    false,             // kmzi_bonus
    3,                 // volume_decimals
    false,             // capture_retention: the retention volumes come off V
    true,              // rows_for_every_roof
    true,              // remainder_counts_as_placed
};

// What a press reads before its checks.
struct Prepared {
    // Set only when the correction changed partial area 5; its text then replaces that field's
    // text.
    std::optional<std::string> corrected_area5;
    double total = 0;      // the total-area field as it reads
    // The sum of the areas must equal this value exactly, both being single precision.
    float total_single = 0;
    arma::mat partial_areas;
    std::vector<PartialArea> rows;
    float roof_area = 0;
    arma::mat measures;
    double depth = 0;
    // Filled only under depth_grid, with kDurations entries; cells past in.depth_grid read as 0.
    std::vector<double> depths;
    // Summed in row order with the same single-precision rounding that correct_rounding used, so a
    // corrected split compares equal to the total.
    float sum_of_areas = 0;
};

// The order of steps matters: the correction has to come before the rows are read, because row
// index 4 must take the corrected text. Roof area and sum are both taken from the single table
// built from those rows. in.areas is indexed up to kPartialAreas without a size check.
Prepared prepare(const PressInputs& in)
{
    const PressRules& rules = press_rules(in.window);
    Prepared p;
    p.total = c_atof(in.total);
    p.total_single = static_cast<float>(p.total);

    std::vector<std::string> preset(kPresetAreas);
    for (int k = 0; k < kPresetAreas; ++k)
        preset[k] = in.areas[k].text;
    p.corrected_area5 = split_correction(preset, in.total_typed, p.total_single, in.type_column,
                                         rules.correct_only_split_shares, area_split_key());
    for (int k = 0; k < kPartialAreas; ++k) {
        const AreaInput& a = in.areas[k];
        // Index 4 is partial area 5, the absorbing area of correct_rounding.
        const std::string& text = k == 4 && p.corrected_area5 ? *p.corrected_area5 : a.text;
        p.rows.push_back({c_atof(text), a.category, a.slope});
    }
    p.partial_areas = partial_area_table(p.rows, runoff_coefficients(), green_factor_weights());
    p.roof_area = roof_area(p.partial_areas);
    for (arma::uword r = 0; r < p.partial_areas.n_rows; ++r)
        p.sum_of_areas = add_single(p.sum_of_areas, p.partial_areas.at(r, ARED_AREA));

    p.measures = measure_table(rules.volume_weight);
    // The measure table starts from the window's volume weight; field texts then overwrite its
    // cells.
    fill_measure_table(p.measures, in.measures);

    p.depth = c_atof(in.depth);
    if (rules.depth_grid) {
        for (int d = 0; d < kDurations; ++d)
            p.depths.push_back(d < static_cast<int>(in.depth_grid.size()) ? c_atof(in.depth_grid[d]) : 0.0);
    }
    return p;
}

// The numbers that enter the computation: finite in single precision and not negative.
std::optional<std::string> check_numbers(const PressInputs& in, const Prepared& p)
{
    // Notice order: a typed bad total comes first, then the first bad partial area, then an
    // untyped bad total, then fields of planned measures. Example: if the total is not typed and
    // row 3 is bad, the row 3 notice wins.
    const std::optional<std::string> total =
        usable_quantity(p.total) ? std::nullopt : std::optional<std::string>(kNoticeBadTotal);
    // A total the user typed is named first; in own description the total only sums the
    // areas, and the area the user typed is the one to name.
    if (in.total_typed && total)
        return total;
    // Row numbers shown to the user start at 1, hence k + 1.
    for (arma::uword k = 0; k < p.partial_areas.n_rows; ++k)
        if (!usable_quantity(p.partial_areas.at(k, ARED_AREA)))
            return notice_bad_area(static_cast<int>(k) + 1);
    if (total)
        return total;
    for (const MeasureInput& m : in.measures) {
        if (!m.planned)
            continue; // a measure that is not planned takes no part in the computation
        for (const MeasureFieldInput& f : m.fields) {
            // Fields outside the table are not checked, and fill_measure_table did not write them
            // either.
            const bool inside = f.row >= 0 && f.col >= 0 && static_cast<arma::uword>(f.row) < p.measures.n_rows &&
                                static_cast<arma::uword>(f.col) < p.measures.n_cols;
            if (inside && !usable_quantity(p.measures.at(f.row, f.col)))
                return notice_bad_measure_value(f.name, m.name);
        }
    }
    return std::nullopt;
}

// Each check returns at the first failure, so the order below sets which notice the user sees.
std::optional<std::string> check_prepared(const PressInputs& in, const Prepared& p)
{
    const PressRules& rules = press_rules(in.window);
    if (std::optional<std::string> n = check_numbers(in, p))
        return n;
    if (count_incomplete(p.rows) != 0)
        return std::string(kNoticeIncomplete);
    if (in.station < 0)
        return std::string(kNoticeNoStation);
    // In the dimensioning window, the single depth is checked before the sum of the areas; the
    // grid depths are checked after it.
    if (!rules.depth_grid && !usable_depth(p.depth))
        return std::string(kNoticeDepth);
    // An all-zero input gets this notice rather than the differing-sum one, even when the total is
    // also 0.
    if (p.sum_of_areas == 0)
        return std::string(kNoticeNoArea);
    // Exact single-precision comparison. Example: areas 333, 333 and 334 against total 1000 pass,
    // while a fraction left over in any area fails.
    if (p.sum_of_areas != p.total_single)
        return std::string(kNoticeAreasDiffer);
    if (rules.depth_grid) {
        // The permeability list stays hidden and without a selection, so this never stops a press.
        if (in.permeability == 0 && !(c_atof(in.infiltration) > 0))
            return std::string(kNoticeInfiltration);
        if (missing_depths(p.depths) != 0)
            return std::string(kNoticeGridDepths);
    }
    return std::nullopt;
}

// The value is shown to three decimals. Under None, the level field takes the panel colour, while
// the value field takes the white of kmzi_level_colour.
KmziShown kmzi_shown(float value, const PressInputs& in, const Rgb& panel)
{
    const arma::mat thresholds = kmzi_thresholds();
    KmziShown k;
    k.value = value;
    k.text = format_fixed(value, 3);
    k.level = is_table_column(in.type, thresholds) ? kmzi_level(value, thresholds, in.type_column) : KmziLevel::None;
    k.field = kmzi_level_colour(k.level);
    k.level_field = k.level == KmziLevel::None ? panel : k.field;
    k.word = kmzi_level_word(k.level);
    return k;
}

// Item indices follow the order of in.measures. Both replace_areas and ticked_measure_rows take
// these as the ticked items.
std::vector<int> planned_items(const PressInputs& in)
{
    std::vector<int> items;
    for (size_t k = 0; k < in.measures.size(); ++k)
        if (in.measures[k].planned)
            items.push_back(static_cast<int>(k));
    return items;
}

} // namespace

const char* const kNoticeIncomplete =
    "Nekompletní zadání!\n\n V některém řádku zadání není zvolena \"Kategorie\" plochy nebo její \"Sklon\".";
const char* const kNoticeNoStation = "Nekompletní zadání!\n\n Vyberte nejbližší srážkoměrnou stanici.";
const char* const kNoticeDepth = "Vyplňte místně platná srážková data do pole 'Návrhové úhrny srážek'.";
const char* const kNoticeGridDepths = "Vyplntě místně platná srážková data do tabulky 'Návrhové úhrny srážek'.";
const char* const kNoticeNoArea = "Nekompletní zadání!\n\n Není zadána žádná plocha území.";
const char* const kNoticeAreasDiffer = "Problém v zadání!\n\n Celková plocha území se liší od součtu dílčích ploch.";
const char* const kNoticeInfiltration = "Vyplňte místně příslušný koeficient vsaku kv (m.s-1)";
const char* const kNoticeBadTotal = "Problém v zadání!\n\n Plocha řešeného území není platné nezáporné číslo.";
const char* const kNoticeNoRoomForMeasures = "Pro realizaci HDV není dostatečná plocha.";
const char* const kNoticeNoRoomOnRoofs = "Pro zealizaci HDV není dostatek střešních ploch.";

std::string notice_bad_area(int row)
{
    return "Problém v zadání!\n\n Plocha v řádku " + std::to_string(row) + " není platné nezáporné číslo.";
}

std::string notice_bad_measure_value(const std::string& field, const std::string& measure)
{
    return "Problém v zadání!\n\n Hodnota \"" + field + "\" prvku \"" + measure + "\" není platné nezáporné číslo.";
}

// Any window other than Grid gets the dimensioning window's rules.
const PressRules& press_rules(PressWindow window) { return window == PressWindow::Grid ? kGridRules : kDimenzRules; }

void fill_measure_table(arma::mat& table, const std::vector<MeasureInput>& measures)
{
    if (table.n_cols <= HDV_VOLUME)
        return;
    // Only area and volume are reset, so fields absent from the inputs leave 0 there, while the
    // other columns keep the table's values.
    table.col(HDV_AREA).zeros();
    table.col(HDV_VOLUME).zeros();
    for (const MeasureInput& m : measures)
        for (const MeasureFieldInput& f : m.fields)
            if (f.row >= 0 && f.col >= 0 && static_cast<arma::uword>(f.row) < table.n_rows &&
                static_cast<arma::uword>(f.col) < table.n_cols)
                table.at(f.row, f.col) = c_atof(f.text);
}

// For each row in the order of `rows`, the first measure with a field on that row's volume column
// decides: its planned flag adds the row, and later measures are not consulted. Rows without such
// a field are left out, and the output order sets the order of the sums.
std::vector<int> planned_volume_rows(const std::vector<MeasureInput>& measures, const std::vector<int>& rows)
{
    std::vector<int> out;
    for (int r : rows) {
        for (const MeasureInput& m : measures) {
            const auto f = std::find_if(m.fields.begin(), m.fields.end(),
                                        [r](const MeasureFieldInput& x) { return x.row == r && x.col == HDV_VOLUME; });
            if (f != m.fields.end()) {
                if (m.planned)
                    out.push_back(r);
                break;
            }
        }
    }
    return out;
}

// Runs the same preparation and checks as press, without computing anything.
std::optional<std::string> check(const PressInputs& in) { return check_prepared(in, prepare(in)); }

PressResult press(const PressInputs& in)
{
    const PressRules& rules = press_rules(in.window);
    const Prepared p = prepare(in);
    PressResult r;
    // The prepared tables are returned even when a check fails, so the window can still show them.
    r.corrected_area5 = p.corrected_area5;
    r.total = p.total_single;
    r.partial_areas = p.partial_areas;
    r.roof_area = p.roof_area;
    r.measures = p.measures;
    r.depths = p.depths;
    r.notice = check_prepared(in, p);
    if (r.notice)
        return r;

    const auto fixed = [](float v, int decimals) { return format_fixed(v, decimals); };
    const std::string zero = "0"; // "%i" of 0: the retention volume takes all the rain

    // 1. Without measures.
    const Outflow without = max_outflow(p.partial_areas, p.depth);
    r.without.q = fixed(without.q, 3);
    // Uses the total as its field reads in double precision, not the single-precision total.
    r.without.specific_q = fixed(specific_outflow(without.q, p.total), 1);
    r.reduced_area_without = without.reduced_area;
    // Stays the value without measures when the retention volume takes all the rain, because that
    // branch returns before overwriting it.
    r.reduced_area = without.reduced_area;
    r.without.kmzi = kmzi_shown(kmzi(p.partial_areas, p.total), in, kPanelWithoutColour);

    // 2. The measures placed on the replaced surfaces and the roofs.
    ReplacementInput placing;
    placing.partial_areas = p.partial_areas;
    placing.measures = p.measures;
    placing.ticked_measures = planned_items(in);
    placing.offered = in.offered;
    // Pads with default entries, or cuts back, to one entry per partial area.
    placing.offered.resize(kPartialAreas);
    placing.ticked_surfaces = in.replaced;
    placing.roof_area = p.roof_area;
    placing.rows_for_every_roof = rules.rows_for_every_roof;
    placing.remainder_counts_as_placed = rules.remainder_counts_as_placed;
    const Replacement placed = replace_areas(placing);
    // Placement notices are only collected; the computation goes on with the table as placed.
    if (placed.placed.result == Placement::NotEnoughArea)
        r.placement_notices.push_back(kNoticeNoRoomForMeasures);
    if (!placed.roofs_placed)
        r.placement_notices.push_back(kNoticeNoRoomOnRoofs);
    r.with_measures = placed.table;
    r.measure_rows = placed.needs.rows;
    r.surfaces = placed.surfaces.rows;

    // 3. The KMZI with measures and the cost estimate, V without measures.
    float kmzi_with = kmzi(r.with_measures, p.total);
    if (rules.kmzi_bonus)
        kmzi_with = kmzi_with_bonus(kmzi_with, p.measures, planned_volume_rows(in.measures, kBonusRows), p.total);
    r.with.kmzi = kmzi_shown(kmzi_with, in, kPanelWithColour);
    const CostEstimate costs =
        cost_estimate(p.measures, unit_prices(), ticked_measure_rows(placing.ticked_measures, p.measures.n_rows));
    r.cost_min = thousands_separated(costs.min);
    r.cost_max = thousands_separated(costs.max);
    r.cost_avg = thousands_separated(costs.avg);
    // V without measures comes from the partial areas, not the placed table.
    r.without.volume = fixed(rainwater_volume(p.partial_areas, p.depth), rules.volume_decimals);

    // With measures: the retention volumes of the planned measures hold back rain.
    if (rules.capture_retention) {
        // All of it, part of it (surfaces of the highest runoff first) or none.
        const float retention = retention_volume(p.measures, planned_volume_rows(in.measures, kRetentionRows));
        float volume = rainwater_volume(r.with_measures, p.depth);
        // Also holds when both are 0. Example: no retention and no rain volume show "0" for Q, q
        // and V.
        if (retention >= volume) {
            r.with.q = r.with.specific_q = r.with.volume = zero;
            return r;
        }
        arma::mat captured = r.with_measures;
        if (retention != 0) {
            captured = capture_retention(r.with_measures, retention, p.depth);
            // V comes from the captured table again, not from the rainwater volume minus the
            // retention volume.
            volume = rainwater_volume(captured, p.depth);
        }
        const Outflow with = max_outflow(captured, p.depth);
        r.reduced_area = with.reduced_area;
        r.with.q = fixed(with.q, 3);
        r.with.specific_q = fixed(specific_outflow(with.q, p.total), 1);
        r.with.volume = fixed(volume, rules.volume_decimals);
    } else {
        // The volumes come off V; Q and q keep the surfaces as placed.
        const float volume = subtract_retention(rainwater_volume(r.with_measures, p.depth), p.measures,
                                                planned_volume_rows(in.measures, kSubtractedRows));
        const Outflow with = max_outflow(r.with_measures, p.depth);
        r.reduced_area = with.reduced_area;
        // subtract_retention never returns below 0, so "0" is shown exactly when the retention
        // takes all of V. The reduced area still comes from the placed surfaces.
        const bool runs_off = volume > 0;
        r.with.q = runs_off ? fixed(with.q, 3) : zero;
        r.with.specific_q = runs_off ? fixed(specific_outflow(with.q, p.total), 1) : zero;
        r.with.volume = fixed(volume, rules.volume_decimals);
    }
    return r;
}

} // namespace dimensioning
