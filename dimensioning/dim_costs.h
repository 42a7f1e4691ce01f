// The cost estimate of the planned measures and the thousands separator of its amounts.
// No window is needed here.
#pragma once

#include "dim_tables.h"

#include <armadillo>
#include <string>
#include <vector>

namespace dimensioning {

// Minimum, maximum and average cost [Kč], each a single-precision running sum.
struct CostEstimate {
    float min = 0;
    float max = 0;
    float avg = 0;
};

// For every counted row i of the measure table: the quantity is the row's area when the
// unit flag mat_ceny(i, PRICE_PER_M3) is exactly 0, otherwise its volume; each sum adds
// quantity x its unit price and is rounded to single precision after every row.
// `counted` says which rows count (an empty vector: every row); rows beyond either table
// are not read.
CostEstimate cost_estimate(const arma::mat& measures, const arma::mat& prices, const std::vector<bool>& counted = {});

// The rows of the measure table that belong to the ticked items of the planned-measures
// list: row i for item i, and the intensive green roofs (row 17) with the green roofs
// (item 4). `ticked` holds the ticked items.
std::vector<bool> ticked_measure_rows(const std::vector<int>& ticked, arma::uword rows = kMeasureRows);

// An amount as whole crowns ("%.0f", an exact half away from zero) with a space in front
// of each block of three characters counted from the right, for texts of 4 to 11
// characters (a minus sign counts as a character); shorter and longer texts stay as they are.
std::string thousands_separated(float amount);

} // namespace dimensioning
