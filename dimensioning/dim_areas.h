// Partial areas of a development area: the split of a total by the area split key,
// running sums in single precision, the partial-area table and the rounding
// correction of a split. No window is needed here; the windows read their fields,
// call these functions and write the results back.
#pragma once

#include "dim_tables.h"

#include <armadillo>
#include <optional>
#include <string>
#include <vector>

namespace dimensioning {

// One step of a running sum kept in single precision: the value is added in double
// precision and the result rounded to float.
inline float add_single(float sum, double value) { return static_cast<float>(static_cast<double>(sum) + value); }

// The running single-precision sum of the values, in their order, from 0.
float sum_single(const std::vector<double>& values);

// Whether t is a column of the table (a preset development-area type of the area split
// key or of the KMZI thresholds). "Vlastní" and no selection (-1) are not.
bool is_table_column(int t, const arma::mat& table);

// The shares of partial areas 1..7 of a total [m2] split by column `type` of the area
// split key (per cent): (total / 100) x key, in double precision from the single-precision
// total. The window writes each share with "%.0f". Empty when `type` is not a column.
std::vector<double> split_total(float total, int type, const arma::mat& split_key);

// What the window reads of one partial area: the area as parsed from its field, and the
// selections of its surface-category and slope choices (-1 = none).
struct PartialArea {
    double area = 0.0;
    int category = -1;
    int slope = -1;
};

// The partial-area table: one row per partial area, the columns of AredColumn. Columns
// 0..2 hold the inputs; when both categories are selected and lie inside the tables,
// column ARED_RUNOFF holds runoff(category, slope) and ARED_WEIGHT weights(category),
// otherwise both stay 0. The other columns are 0.
arma::mat partial_area_table(const std::vector<PartialArea>& areas, const arma::mat& runoff,
                             const arma::vec& weights);

// The roof area available for green roofs: the single-precision sum of column ARED_AREA
// over the rows whose category is kRoofCategory (slope and sign of the area do not matter).
float roof_area(const arma::mat& table);

// The number of partial areas with an area above 0 that lack a surface or a slope category.
int count_incomplete(const std::vector<PartialArea>& areas);

// The rounding correction of a split: the area at `absorbing` (partial area 5, index 4)
// moves by whole square metres towards the total until the single-precision sum of
// `areas` equals the total. The first step also makes a fractional area whole ("%.0f" of
// area +/- 1). It ends without reaching the total when the difference is not finite, is
// below one square metre, would change sign, or when it has taken as many steps as the
// first difference; whatever remains is left to the computation's input check.
struct RoundingCorrection {
    double area = 0.0; // the absorbing area afterwards (unchanged when steps == 0)
    double steps = 0;  // whole steps taken
    bool reached = false; // the single-precision sum equals the total afterwards
};
RoundingCorrection correct_rounding(const std::vector<double>& areas, float total, int absorbing = 4);

// The rounding correction as a press makes it before it reads the partial areas, from the
// texts of partial areas 1..7: only while the total is typed (its field open, a preset type
// applied) and can enter the computation, and with only_split_shares only while the seven
// texts are still what the split of this total wrote. Returns the text ("%.0f") partial
// area 5 shows afterwards, nothing when it stays as it is.
std::optional<std::string> split_correction(const std::vector<std::string>& preset_area_texts, bool total_typed,
                                            float total, int type_column, bool only_split_shares,
                                            const arma::mat& split_key);

// What the measure selection's answers preset in a new dimensioning window: its type answer
// t (0..4) the development-area type t with the preset surface categories of partial areas
// 1..7, its slope answer s (0 "< 5 %", 1 "> 5 %") the slope category s + 1 of partial areas
// 1..7. An unanswered question (-1), or an answer out of range, presets nothing.
constexpr int kSlopeAnswers = 2;
struct HandOver {
    std::optional<int> type;
    std::optional<int> slope;
};
HandOver hand_over(int type_answer, int slope_answer);

} // namespace dimensioning
