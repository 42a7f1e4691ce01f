// The area replacement of the dimensioning windows: the planned measures are built on
// the partial areas the user names for replacement, green roofs on the roofs. The
// partial-area table with measures is the partial-area table with the replaced areas
// reduced and one row appended for every placed measure or piece of a measure and for
// the green roofs. No window is needed here.
//
// Single-precision values are those of the windows: the needed areas, the collected area,
// the pieces of a measure cut at a full partial area and the green-roof amounts are
// rounded to float after every operation that sets them.
#pragma once

#include "dim_tables.h"

#include <armadillo>
#include <string>
#include <vector>

namespace dimensioning {

// Item of the planned-measures list that stands for the green roofs (measure 5); its
// extensive area is measure-table row 4, its intensive area row kIntensiveRoofRow.
constexpr int kGreenRoofItem = 4;
constexpr int kExtensiveRoofRow = 4;

// The runoff coefficient of a measure-table row for a slope category; 0 when the slope is
// not one of the three categories (a partial area without slope never reads another column).
double measure_runoff(const arma::mat& measures, arma::uword row, int slope);

// What the ticked measures need.
struct MeasureNeeds {
    arma::mat rows;          // the measure-table rows of the ticked measures other than green roofs, in list order
    float area = 0;          // their area, summed in single precision
    float roof_area = 0;     // extensive + intensive green-roof area when the green roofs are ticked
};
// `ticked` holds the items (0..16, measure number - 1) of the planned-measures list that are
// ticked, in list order. Items outside the measure table are skipped.
MeasureNeeds measure_needs(const arma::mat& measures, const std::vector<int>& ticked);

// The partial areas collected for replacement: one row per partial area, column 0 its row
// in the partial-area table, column 1 its area, in collection order; and their area summed
// in single precision. For every ticked item text (in list order) the partial areas j whose
// offered text offered[j] equals it are collected, each partial area at most once.
struct CollectedSurfaces {
    arma::mat rows; // m x 2
    float area = 0;
};
CollectedSurfaces collect_surfaces(const arma::mat& partial_areas, const std::vector<std::string>& offered,
                                   const std::vector<std::string>& ticked_items);

// Places the measures on the collected partial areas of `table` (the partial-area table
// being turned into the table with measures; `partial_areas` gives the slope categories).
// Nothing is placed when the needed area exceeds the collected area (the result says so)
// or when there is no measure or no collected area. When the first collected partial area
// holds the whole need, every measure goes onto it; otherwise the measures are distributed
// in order: a measure that fits is appended with its area and volume, a measure that does
// not fit fills the partial area with a piece (volume 0) and goes on with its rest on the
// next one. Every measure is visited once and no partial area is read past the last:
// measures of area 0 (volume-only measures) are appended with their volume like the
// others, also after the partial areas are used up (then on the last one). Area that finds
// no partial area any more (only single-precision rounding lets that happen) stays
// unplaced; with remainder_counts_as_placed it completes its measure on the last partial
// area instead, as a row of that rounding remainder with the measure's volume, and the
// partial area gives nothing more. needs.rows column HDV_AREA keeps what was not placed.
enum class Placement { Placed, NotEnoughArea, Nothing };
struct PlacedMeasures {
    Placement result = Placement::Nothing;
    double unplaced_area = 0; // area of measures that found no partial area any more
};
PlacedMeasures place_measures(arma::mat& table, const arma::mat& partial_areas, MeasureNeeds& needs,
                              const CollectedSurfaces& surfaces, bool remainder_counts_as_placed = false);

// Places the green roofs on the roofs (partial areas of category kRoofCategory, in row
// order) while some need remains: a roof is used whole while the need covers it, the rest
// of the need goes onto the next roof. Each roof used gets an extensive row (the measure
// table's row 4) and an intensive row (row 17): the extensive area is placed first, up to
// `extensive`, the rest is intensive; when one of the two amounts is 0 everything goes to
// the other kind. With rows_for_every_roof every roof gets its two rows, also after the need
// is placed (then of area 0). Returns false, placing nothing, when the need exceeds
// `roof_area` (the available roof area).
bool place_green_roofs(arma::mat& table, const arma::mat& partial_areas, const arma::mat& measures,
                       float need, float roof_area, float extensive, float intensive,
                       bool rows_for_every_roof = false);

// The whole replacement as the dimensioning window runs it.
struct ReplacementInput {
    arma::mat partial_areas;                  // the partial-area table (15 rows)
    arma::mat measures;                       // the measure table with its typed areas and volumes
    std::vector<int> ticked_measures;         // ticked items of the planned-measures list, in list order
    std::vector<std::string> offered;         // text under which each partial area is offered ("" = not offered)
    std::vector<std::string> ticked_surfaces; // texts of the ticked replacement items, in list order
    float roof_area = 0;                      // roof area available for green roofs
    bool rows_for_every_roof = false;         // see place_green_roofs
    bool remainder_counts_as_placed = false;  // see place_measures
};
struct Replacement {
    arma::mat table;              // the partial-area table with measures
    MeasureNeeds needs;           // after placement (column HDV_AREA = what was not placed)
    CollectedSurfaces surfaces;
    PlacedMeasures placed;
    bool roofs_placed = true;     // false: not enough roof area
};
Replacement replace_areas(const ReplacementInput& in);

} // namespace dimensioning
