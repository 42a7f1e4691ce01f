// The built-in tables of the dimensioning windows and the lists their choices show.
//
// Both dimensioning windows carry the same tables; the grid-based window differs in one
// cell of the measure table (the KMZI weight of the retention-volume row), which
// measure_table() takes as its parameter. Every function returns a fresh copy, so a
// window may change its own copy (the area and volume columns of the measure table)
// without touching any other window's.
//
// Index conventions, from 0:
//  - surface category c: row c of runoff_coefficients(), entry c of green_factor_weights();
//  - slope category s: column s of runoff_coefficients(), column HDV_RUNOFF + s of measure_table();
//  - development-area type t (0..4): column t of area_split_key() and kmzi_thresholds();
//    kOwnAreaType ("Vlastní") has no column;
//  - rain-gauge station entry r (1..22): row r - 1 of design_rainfall_depths();
//    entry kOwnDataStation ("Místní údaje") has no row;
//  - measure number n (1..17): row n - 1 of measure_table() and unit_prices().
#pragma once

#include "measure_names.h"

#include <armadillo>

namespace dimensioning {

constexpr int kSurfaceCategories = 12;
constexpr int kSlopeCategories = 3;
constexpr int kPresetAreaTypes = 5;   // "Bytové domy" .. "Rekreace a sport"
constexpr int kOwnAreaType = 5;       // "Vlastní", the sixth item of the type choice
constexpr int kAreaTypeItems = 6;
constexpr int kPartialAreas = 15;
constexpr int kPresetAreas = 7;       // partial areas 1..7 take the preset categories and the split
constexpr int kRoofCategory = 0;      // "Zpevněné plochy - střechy"
constexpr int kStationItems = 23;     // "Místní údaje" and 22 entries with a table row
constexpr int kOwnDataStation = 0;
constexpr int kDurations = 17;
constexpr int kDuration15Min = 2;     // column of the 15-minute rain
constexpr int kMeasures = 17;
static_assert(kMeasures == kMeasureCount, "one measure list for every window");
constexpr int kMeasureRows = 20;
constexpr int kIntensiveRoofRow = 17; // intensive green roofs (the extensive ones are row 4)
constexpr int kVolumeWeightRow = 19;  // KMZI weight of retention volumes, column HDV_WEIGHT

// The one cell in which the two windows' measure tables differ.
constexpr double kVolumeWeight = 1.4;         // the dimensioning window
constexpr double kVolumeWeightGrid = 0.8;     // the grid-based dimensioning window

// Surface categories of partial areas 1..7 of a preset development-area type.
constexpr int kPresetCategories[kPresetAreas] = {0, 1, 9, 8, 6, 10, 3};

// Columns of the partial-area table (one row per partial area or placed measure).
enum AredColumn {
    ARED_AREA = 0,         // area A [m2]
    ARED_CATEGORY = 1,     // surface category, -1 = none
    ARED_SLOPE = 2,        // slope category, -1 = none
    ARED_RUNOFF = 3,       // runoff coefficient
    ARED_REDUCED_AREA = 4, // A x runoff coefficient
    ARED_OUTFLOW = 5,      // partial outflow [l/s]
    ARED_WEIGHT = 6,       // KMZI weight
    ARED_VOLUME = 7,       // volume [m3]
    ARED_COLUMNS = 8
};

// Columns of the measure table.
enum HdvColumn {
    HDV_AREA = 0,   // typed area [m2]
    HDV_VOLUME = 1, // typed retention volume [m3]
    HDV_RUNOFF = 2, // runoff coefficient for slope category s is column HDV_RUNOFF + s
    HDV_WEIGHT = 5, // KMZI weight
    HDV_COLUMNS = 6
};

// Columns of the unit-price table.
enum PriceColumn { PRICE_MIN = 0, PRICE_MAX = 1, PRICE_AVG = 2, PRICE_PER_M3 = 3, PRICE_COLUMNS = 4 };

// Item texts (UTF-8), in index order.
extern const char* const kAreaTypeNames[kAreaTypeItems];
extern const char* const kSurfaceCategoryNames[kSurfaceCategories];
extern const char* const kSlopeCategoryNames[kSlopeCategories];
extern const char* const kStationNames[kStationItems];
// The planned-measures list is kMeasureNames (measure_names.h).

// The soil-permeability classes of the grid-based window: item 0 ("Mistní údaje") takes a
// typed coefficient, item k (1..8) has element k - 1 of infiltration_coefficients().
constexpr int kPermeabilityItems = 9;
extern const char* const kPermeabilityNames[kPermeabilityItems];

arma::mat runoff_coefficients();    // 12 x 3, surface category x slope category
arma::vec green_factor_weights();   // 12, KMZI weight per surface category
arma::mat area_split_key();         // 7 x 5, per cent of the total; every column sums to 100
arma::mat kmzi_thresholds();        // 3 x 5, ascending thresholds per type
arma::mat design_rainfall_depths(); // 22 x 17 [mm], p = 0.2; durations 5..120 min, 4..72 h
// 20 x 6: zeros in the area and volume columns; volume_weight goes into
// (kVolumeWeightRow, HDV_WEIGHT).
arma::mat measure_table(double volume_weight = kVolumeWeight);
arma::mat unit_prices();            // 20 x 4 [Kč]
arma::vec measure_numbers();        // 17: entry i holds i + 1
arma::vec infiltration_coefficients(); // 8 [m/s], soil items 1..8 of the permeability list

} // namespace dimensioning
