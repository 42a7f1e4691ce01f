// The formulas of the dimensioning windows: maximum outflow (rational method), specific
// outflow, rainwater volume of the 15-minute design rain, KMZI and its level, the KMZI
// bonus of retention volumes, the retention volume of the planned measures and the
// retention capture. No window is needed here; the windows read their fields and pass
// the numbers.
//
// Every formula takes a table in the layout of the partial-area table (AredColumn) and
// works on its own copy. Running sums are kept in single precision (rounded after every
// addition) and results are floats; per-row products are formed in double precision.
#pragma once

#include "dim_tables.h"

#include <armadillo>
#include <string>
#include <vector>

namespace dimensioning {

// Whether a typed total, partial area or measure quantity can enter the computation: a
// number of 0 or more that single precision holds as a finite value.
bool usable_quantity(double v);
// Whether a design rainfall depth [mm] can: above 0 and finite in single precision.
bool usable_depth(double depth_mm);

// Maximum outflow Q [m3/s] of a table for the design rainfall depth h [mm]:
// intensity = f32(h x 166.67 / 15) [l/s/ha]; per row Q_r = runoff x intensity x (A / 10000)
// [l/s]; Q = f32(sum Q_r / 1000). reduced_area is the single-precision sum of A x runoff
// (the window's Ared).
struct Outflow {
    float q = 0;
    float reduced_area = 0;
};
Outflow max_outflow(const arma::mat& table, double depth_mm);

// Specific outflow q [l/s/ha] = f32(Q x 1000 / (total / 10000)), in double precision from
// the single-precision Q and the total area [m2] as its field reads.
float specific_outflow(float max_outflow_m3s, double total_area);

// Rainwater volume V [m3]: per row runoff x A x f32(h / 1000), summed in single precision;
// a negative (or undefined) sum gives 0.
float rainwater_volume(const arma::mat& table, double depth_mm);

// The rainwater volume of one row of a table (the volume formula on that row alone).
float row_volume(const arma::mat& table, arma::uword row, double depth_mm);

// KMZI = f32(HGI / total), HGI the single-precision sum of (A when A > 0, otherwise the
// row's volume column) x KMZI weight.
float kmzi(const arma::mat& table, double total_area);

// The KMZI with the bonus of retention volumes: for each of `rows` (rows of the measure
// table, in the given order) KMZI += volume x weight of retention volumes / total, in
// double precision and rounded to single precision after each row. The weight is the
// measure table's (kVolumeWeightRow, HDV_WEIGHT). Rows outside the table are skipped.
float kmzi_with_bonus(float kmzi_value, const arma::mat& measures, const std::vector<int>& rows, double total_area);

// The measure rows whose retention volume the dimensioning window counts (measures 1, 2,
// 3, 8, 9, 10, 12, 13), and those that earn the KMZI bonus (measures 1, 2, 8, 13).
extern const std::vector<int> kRetentionRows;
extern const std::vector<int> kBonusRows;

// The measure rows whose retention volume the grid-based window takes off the rainwater
// volume with measures (measures 1, 2, 3, 8, 9, 10, 13; not the storage of measure 12).
extern const std::vector<int> kSubtractedRows;

// The rainwater volume left after the retention volumes of `rows` of the measure table:
// each volume above 0 is subtracted in the given order, the difference rounded to single
// precision after every subtraction; a result below 0 (or undefined) gives 0. The caller
// passes only the rows of the measures that are planned.
float subtract_retention(float volume, const arma::mat& measures, const std::vector<int>& rows);

// The total retention volume [m3] of `rows` of the measure table: the volumes above 0,
// added in the given order in single precision. The caller passes only the rows of the
// measures that are planned.
float retention_volume(const arma::mat& measures, const std::vector<int>& rows);

// The KMZI level of a preset development-area type: its thresholds are column `column` of
// the threshold table (rows 0, 1, 2 ascending). The first matching row holds:
// K < L0 insufficient, K <= L1 basic, K <= L2 very good, otherwise excellent; K is the
// single-precision value widened to double. None when `column` is not a column of the
// table (own description).
enum class KmziLevel { None, Insufficient, Basic, VeryGood, Excellent };
KmziLevel kmzi_level(float kmzi_value, const arma::mat& thresholds, int column);

struct Rgb {
    unsigned char r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// The background of the KMZI field for a level (white for None).
Rgb kmzi_level_colour(KmziLevel level);
// The level word (UTF-8) the dimensioning window shows; " " for None.
std::string kmzi_level_word(KmziLevel level);

// The retention capture: the rows sorted by runoff coefficient, highest first (a stable
// exchange sort; equal rows keep their order), then visited once each while more than
// 0.01 m3 of the retention volume is free. A row whose volume fits is captured whole (its
// area becomes 0); the first row that does not fit keeps the part of its area that the
// free volume cannot take: the trial area a is the largest area a0 - n (n = 1, 2, ...,
// a0 the row's area) whose volume is below the free volume, the row keeps
// f32(a0) - a (never more than a0, never less than 0) and the free volume falls by the
// volume of a. The capture goes on with the next rows while enough volume is free.
// It stops, leaving that row and all later rows as they are, at a row whose volume is not
// finite or does not fall as its area falls (a negative area under a negative depth).
// Only the area column changes; all other cells move with their rows.
arma::mat capture_retention(const arma::mat& table, float retention_m3, double depth_mm);

} // namespace dimensioning
