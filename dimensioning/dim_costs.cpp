/*
 * Works out the cost range of the planned measures from the measure table and the unit prices, and
 * formats the amounts with space-separated thousands. ticked_measure_rows builds the counted-row
 * vector that cost_estimate takes.
 */
#include "dim_costs.h"

#include "dim_areas.h"
#include "dim_replacement.h"
#include "numfmt.h"

namespace dimensioning {

CostEstimate cost_estimate(const arma::mat& measures, const arma::mat& prices, const std::vector<bool>& counted)
{
    CostEstimate c;
    // Without the volume column or all the price columns, every sum stays 0.
    if (measures.n_cols <= HDV_VOLUME || prices.n_cols < PRICE_COLUMNS)
        return c;
    for (arma::uword i = 0; i < measures.n_rows && i < prices.n_rows; ++i) {
        // An empty vector counts every row. A non-empty vector shorter than the tables skips the
        // rows past its end.
        if (!counted.empty() && (i >= counted.size() || !counted[i]))
            continue;
        // Example: with the flag 0, area 20 and minimum price 100, the minimum sum gains 2000.
        const double quantity = prices.at(i, PRICE_PER_M3) == 0 ? measures.at(i, HDV_AREA) : measures.at(i, HDV_VOLUME);
        c.min = add_single(c.min, quantity * prices.at(i, PRICE_MIN));
        c.max = add_single(c.max, quantity * prices.at(i, PRICE_MAX));
        c.avg = add_single(c.avg, quantity * prices.at(i, PRICE_AVG));
    }
    return c;
}

std::vector<bool> ticked_measure_rows(const std::vector<int>& ticked, arma::uword rows)
{
    std::vector<bool> counted(rows, false);
    for (int i : ticked) {
        if (i < 0 || i >= kMeasures || static_cast<arma::uword>(i) >= rows)
            continue;
        counted[i] = true;
        // Ticking the green roofs also counts the intensive-roof row, even when that row's own
        // item is not ticked.
        if (i == kGreenRoofItem && rows > static_cast<arma::uword>(kIntensiveRoofRow))
            counted[kIntensiveRoofRow] = true;
    }
    return counted;
}

std::string thousands_separated(float amount)
{
    std::string s = format_fixed(static_cast<double>(amount), 0);
    const size_t n = s.size();
    if (n < 4 || n > 11)
        return s;
    // Example: "1234567" (n 7) gets a space at 4 and then at 1, giving "1 234 567".
    for (long pos = static_cast<long>(n) - 3; pos > 0; pos -= 3)
        s.insert(static_cast<size_t>(pos), 1, ' '); // from the right, so the positions to the left stay valid
    return s;
}

} // namespace dimensioning
