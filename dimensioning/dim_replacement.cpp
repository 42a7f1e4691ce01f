/*
 * Replaces ticked partial areas by planned measures: replace_areas totals what the ticked measures
 * need, collects the ticked partial areas, places the measures onto a copy of the partial-area
 * table and then spreads the green roofs over the roof rows. Placing lowers the area of the
 * partial-area rows it uses and appends one row per placed piece, in category 0, with the
 * measure's runoff for that row's slope and its weight and volume. The need's measure rows are
 * consumed by place_measures, which overwrites their areas with what is still left. Area sums are
 * accumulated in single precision through add_single.
 */
#include "dim_replacement.h"

#include "dim_areas.h"

#include <cmath>

namespace dimensioning {

namespace {

// A slope category as stored in a table (a whole-numbered double); -1 when it is none of
// the three categories.
int slope_category(double s)
{
    // The negated test also rejects NaN; 2.0 gives 2, and 3.0 or -1 give -1.
    if (!(s >= 0 && s < kSlopeCategories))
        return -1;
    return static_cast<int>(s);
}

bool is_row(const arma::mat& m, double r)
{
    // Row indices are stored as doubles in the collected pairs.
    return r >= 0 && r < static_cast<double>(m.n_rows);
}

// Appends a row of a placed measure or green roof to the table with measures.
void append_row(arma::mat& table, double area, double slope, double runoff, double weight, double volume)
{
    arma::rowvec row(table.n_cols, arma::fill::zeros);
    // A table narrower than ARED_COLUMNS still gets a row, all zeros.
    if (table.n_cols >= ARED_COLUMNS) {
        row.at(ARED_AREA) = area;
        row.at(ARED_CATEGORY) = kRoofCategory; // placed measures count as category 0
        row.at(ARED_SLOPE) = slope;
        row.at(ARED_RUNOFF) = runoff;
        row.at(ARED_WEIGHT) = weight;
        row.at(ARED_VOLUME) = volume;
    }
    table.insert_rows(table.n_rows, row);
}

double weight_of(const arma::mat& measures, arma::uword row)
{
    // A missing row or weight column counts as weight 0.
    return row < measures.n_rows && measures.n_cols > HDV_WEIGHT ? measures.at(row, HDV_WEIGHT) : 0.0;
}

// Appends a measure-table row placed on partial area r with the given area and volume.
void append_measure(arma::mat& table, const arma::mat& partial_areas, arma::uword r, const arma::mat& measures,
                    arma::uword row, double area, double volume)
{
    // The slope comes from the unchanged input table, not from the table being filled.
    const double s = partial_areas.n_cols > ARED_SLOPE ? partial_areas.at(r, ARED_SLOPE) : -1.0;
    append_row(table, area, s, measure_runoff(measures, row, slope_category(s)), weight_of(measures, row), volume);
}

} // namespace

double measure_runoff(const arma::mat& measures, arma::uword row, int slope)
{
    // One runoff column per slope category, starting at HDV_RUNOFF; any index outside the table
    // gives 0.
    if (slope < 0 || slope >= kSlopeCategories || row >= measures.n_rows ||
        measures.n_cols <= static_cast<arma::uword>(HDV_RUNOFF + slope))
        return 0.0;
    return measures.at(row, HDV_RUNOFF + slope);
}

MeasureNeeds measure_needs(const arma::mat& measures, const std::vector<int>& ticked)
{
    MeasureNeeds needs;
    // Zero rows, but the measure table's width, so that its rows can be appended.
    needs.rows.set_size(0, measures.n_cols);
    for (int i : ticked) {
        if (i < 0 || static_cast<arma::uword>(i) >= measures.n_rows || measures.n_cols <= HDV_AREA)
            continue;
        // The green-roof item stands for both roof rows: their areas go into roof_area and add no
        // row, while every other ticked item adds its area and a copy of its row.
        if (i == kGreenRoofItem) {
            const double intensive =
                measures.n_rows > static_cast<arma::uword>(kIntensiveRoofRow) ? measures.at(kIntensiveRoofRow, HDV_AREA) : 0.0;
            needs.roof_area = add_single(needs.roof_area, measures.at(kExtensiveRoofRow, HDV_AREA) + intensive);
        } else {
            needs.area = add_single(needs.area, measures.at(i, HDV_AREA));
            needs.rows.insert_rows(needs.rows.n_rows, measures.row(i));
        }
    }
    return needs;
}

CollectedSurfaces collect_surfaces(const arma::mat& partial_areas, const std::vector<std::string>& offered,
                                   const std::vector<std::string>& ticked_items)
{
    CollectedSurfaces out;
    out.rows.set_size(0, 2);
    // Each partial area is collected once even if an item is ticked twice, while one item collects
    // every area offered under its text: offered {"A", "", "A"} with ticked {"A"} gives (0, a0)
    // and (2, a2).
    std::vector<bool> taken(partial_areas.n_rows, false);
    for (const std::string& item : ticked_items) {
        for (size_t j = 0; j < offered.size() && j < partial_areas.n_rows; ++j) {
            if (taken[j] || offered[j].empty() || offered[j] != item)
                continue;
            taken[j] = true;
            const double a = partial_areas.n_cols > ARED_AREA ? partial_areas.at(j, ARED_AREA) : 0.0;
            out.rows.insert_rows(out.rows.n_rows, arma::rowvec{static_cast<double>(j), a});
            out.area = add_single(out.area, a);
        }
    }
    return out;
}

PlacedMeasures place_measures(arma::mat& table, const arma::mat& partial_areas, MeasureNeeds& needs,
                              const CollectedSurfaces& surfaces, bool remainder_counts_as_placed)
{
    PlacedMeasures out;
    // For example, 120 m2 needed from 100 m2 collected gives NotEnoughArea and leaves the table
    // untouched.
    if (needs.area > surfaces.area) {
        out.result = Placement::NotEnoughArea;
        return out;
    }
    arma::mat& m = needs.rows;
    const arma::mat& pairs = surfaces.rows;
    // With nothing to place, or tables too narrow, out is returned as constructed.
    if (m.n_rows == 0 || pairs.n_rows == 0 || m.n_cols <= HDV_VOLUME || pairs.n_cols < 2 ||
        table.n_cols <= ARED_AREA)
        return out;
    auto usable = [&](double r) { return is_row(table, r) && is_row(partial_areas, r); };

    const double r0 = pairs.at(0, 0);
    // For example, a need of 30 with 50 on the first collected area leaves 20 there, and every
    // measure is appended on that row with its full area and volume.
    if (pairs.at(0, 1) >= static_cast<double>(needs.area) && usable(r0)) {
        // Everything onto the first collected partial area.
        const auto r = static_cast<arma::uword>(r0);
        table.at(r, ARED_AREA) = table.at(r, ARED_AREA) - static_cast<double>(needs.area);
        for (arma::uword k = 0; k < m.n_rows; ++k)
            append_measure(table, partial_areas, r, m, k, m.at(k, HDV_AREA), m.at(k, HDV_VOLUME));
        out.result = Placement::Placed;
        return out;
    }

    // Measure j onto collected partial area i, in order. Every step places a measure or
    // uses up a partial area, so the loop ends after at most measures + areas steps.
    arma::uword j = 0, i = 0, last = 0;
    bool any = false;
    while (j < m.n_rows) {
        const double a = m.at(j, HDV_AREA);
        arma::uword r;
        if (i < pairs.n_rows) {
            // Pairs whose row lies outside either table are skipped.
            if (!usable(pairs.at(i, 0))) {
                ++i;
                continue;
            }
            r = static_cast<arma::uword>(pairs.at(i, 0));
        } else if (any && a <= 0) {
            r = last; // nothing of it is left to place: it completes on the last partial area
        } else if (any && remainder_counts_as_placed) {
            // A rounding remainder: it completes the measure on the last partial area,
            // which has nothing left to give.
            append_measure(table, partial_areas, last, m, j, a, m.at(j, HDV_VOLUME));
            m.at(j, HDV_AREA) = 0;
            ++j;
            continue;
        } else {
            // The partial areas are used up (only single-precision rounding lets this
            // happen): what is left of this measure stays unplaced.
            if (a > 0)
                out.unplaced_area += a;
            ++j;
            continue;
        }
        any = true;
        last = r;
        const double left = table.at(r, ARED_AREA);
        // The measure fits: it takes its area from the row, with its volume.
        if (left >= a) {
            table.at(r, ARED_AREA) = left - a;
            append_measure(table, partial_areas, r, m, j, a, m.at(j, HDV_VOLUME));
            ++j;
        } else {
            // It does not fit: with a = 30 and left = 20, rest is 10 and piece is 20. The row
            // drops to 0, the piece is appended without volume, 10 remains for the next area and
            // the volume goes with the last piece.
            const float rest = static_cast<float>(a - left);                       // zbytek_HDV
            const float piece = static_cast<float>(a - static_cast<double>(rest)); // zpracuju
            table.at(r, ARED_AREA) = 0;
            append_measure(table, partial_areas, r, m, j, piece, 0.0);
            double remaining = a - static_cast<double>(piece);
            if (a > 0 && remaining < 0)
                remaining = 0; // the rounded piece took a little more than was left
            m.at(j, HDV_AREA) = remaining;
            ++i;
        }
    }
    out.result = Placement::Placed;
    return out;
}

bool place_green_roofs(arma::mat& table, const arma::mat& partial_areas, const arma::mat& measures, float need,
                       float roof_area, float extensive, float intensive, bool rows_for_every_roof)
{
    // Compared in float; on failure nothing is changed.
    if (need > roof_area)
        return false;
    // Too narrow to place roofs, yet reported as placed.
    if (table.n_cols <= ARED_AREA || partial_areas.n_cols <= ARED_SLOPE)
        return true;
    const arma::uword ext_row = kExtensiveRoofRow;
    const arma::uword int_row = kIntensiveRoofRow;
    float e = extensive;
    for (arma::uword i = 0; i < partial_areas.n_rows && i < table.n_rows; ++i) {
        if (partial_areas.at(i, ARED_CATEGORY) != kRoofCategory)
            continue;
        // Without rows_for_every_roof the walk stops once the need is met; with it, every roof row
        // gets its two rows, with zero area after the need runs out.
        if (!rows_for_every_roof && !(need > 0))
            break;
        const double roof = table.at(i, ARED_AREA);
        float plocha;
        // With a need of 150 and roofs of 100 and 80, the first gives 100 (need 50) and the second
        // gives 50, leaving 30 on it.
        if (static_cast<double>(need) >= roof) {
            plocha = static_cast<float>(roof);
            table.at(i, ARED_AREA) = 0;
            need = static_cast<float>(static_cast<double>(need) - roof);
        } else {
            plocha = need;
            table.at(i, ARED_AREA) = roof - static_cast<double>(need);
            need = 0;
        }
        // Extensive first, up to its amount; the rest intensive.
        float ext_area = 0, int_area = 0;
        // e carries the extensive amount across roofs: with extensive 60, intensive 90 and roofs
        // of 100 and 50, the first gets 60 + 40 and the second 0 + 50.
        if (e == 0) {
            int_area = plocha;
        } else if (intensive == 0) {
            ext_area = plocha;
        } else if (plocha >= e) {
            ext_area = e;
            int_area = static_cast<float>(static_cast<double>(plocha) - static_cast<double>(e));
            e = 0;
        } else {
            ext_area = plocha;
            e = static_cast<float>(static_cast<double>(e) - static_cast<double>(plocha));
        }
        const double s = partial_areas.at(i, ARED_SLOPE);
        const int slope = slope_category(s);
        // Two rows per roof, even when one area is 0, both without volume.
        append_row(table, ext_area, s, measure_runoff(measures, ext_row, slope), weight_of(measures, ext_row), 0.0);
        append_row(table, int_area, s, measure_runoff(measures, int_row, slope), weight_of(measures, int_row), 0.0);
    }
    return true;
}

Replacement replace_areas(const ReplacementInput& in)
{
    Replacement out;
    out.needs = measure_needs(in.measures, in.ticked_measures);
    // The measures are placed on a copy; the input table keeps the original slopes and bounds the
    // row checks.
    out.table = in.partial_areas;
    out.surfaces = collect_surfaces(in.partial_areas, in.offered, in.ticked_surfaces);
    // The green roofs are placed whatever place_measures reports.
    out.placed = place_measures(out.table, in.partial_areas, out.needs, out.surfaces, in.remainder_counts_as_placed);
    // The typed roof areas as floats, 0 when the table lacks the row.
    const auto typed = [&](arma::uword row) {
        return row < in.measures.n_rows && in.measures.n_cols > HDV_AREA
                   ? static_cast<float>(in.measures.at(row, HDV_AREA))
                   : 0.0f;
    };
    out.roofs_placed = place_green_roofs(out.table, in.partial_areas, in.measures, out.needs.roof_area, in.roof_area,
                                         typed(kExtensiveRoofRow), typed(kIntensiveRoofRow), in.rows_for_every_roof);
    return out;
}

} // namespace dimensioning
