#include "dim_areas.h"

#include "dim_formulas.h"
#include "numfmt.h"
#include "numparse.h"

#include <algorithm>
#include <cmath>

namespace dimensioning {

float sum_single(const std::vector<double>& values)
{
    float s = 0.0f;
    for (double v : values)
        s = add_single(s, v);
    return s;
}

bool is_table_column(int t, const arma::mat& table)
{
    return t >= 0 && static_cast<arma::uword>(t) < table.n_cols;
}

std::vector<double> split_total(float total, int type, const arma::mat& split_key)
{
    std::vector<double> shares;
    if (!is_table_column(type, split_key))
        return shares;
    shares.reserve(split_key.n_rows);
    for (arma::uword k = 0; k < split_key.n_rows; ++k)
        shares.push_back(static_cast<double>(total) / 100.0 * split_key.at(k, type));
    return shares;
}

arma::mat partial_area_table(const std::vector<PartialArea>& areas, const arma::mat& runoff,
                             const arma::vec& weights)
{
    arma::mat t(areas.size(), ARED_COLUMNS, arma::fill::zeros);
    for (arma::uword r = 0; r < areas.size(); ++r) {
        const PartialArea& a = areas[r];
        t.at(r, ARED_AREA) = a.area;
        t.at(r, ARED_CATEGORY) = a.category;
        t.at(r, ARED_SLOPE) = a.slope;
        const bool known = a.category >= 0 && a.slope >= 0 && static_cast<arma::uword>(a.category) < runoff.n_rows &&
                           static_cast<arma::uword>(a.slope) < runoff.n_cols &&
                           static_cast<arma::uword>(a.category) < weights.n_elem;
        if (known) {
            t.at(r, ARED_RUNOFF) = runoff.at(a.category, a.slope);
            t.at(r, ARED_WEIGHT) = weights.at(a.category);
        }
    }
    return t;
}

float roof_area(const arma::mat& table)
{
    float s = 0.0f;
    if (table.n_cols <= ARED_CATEGORY)
        return s;
    for (arma::uword r = 0; r < table.n_rows; ++r)
        if (table.at(r, ARED_CATEGORY) == kRoofCategory)
            s = add_single(s, table.at(r, ARED_AREA));
    return s;
}

int count_incomplete(const std::vector<PartialArea>& areas)
{
    int hlidac = 0;
    for (const PartialArea& a : areas)
        if (a.area > 0 && (a.category < 0 || a.slope < 0))
            ++hlidac;
    return hlidac;
}

namespace {

// The sum of the areas with the absorbing one replaced.
float sum_with(std::vector<double> areas, int absorbing, double value)
{
    areas[absorbing] = value;
    return sum_single(areas);
}

} // namespace

RoundingCorrection correct_rounding(const std::vector<double>& areas, float total, int absorbing)
{
    RoundingCorrection out;
    if (absorbing < 0 || static_cast<size_t>(absorbing) >= areas.size())
        return out;
    const double a0 = areas[absorbing];
    out.area = a0;
    const double d0 = static_cast<double>(total) - static_cast<double>(sum_single(areas));
    if (!std::isfinite(d0))
        return out;
    if (d0 == 0) {
        out.reached = true;
        return out;
    }
    if (std::fabs(d0) < 1)
        return out;

    // Step n moves the area to round(a0 + dir) + dir * (n - 1), as writing "%.0f" of
    // the area +/- 1 and reading it back would. The single-precision sum grows
    // monotonically with the area, so the difference (seen in the direction of the
    // steps) only falls: the first step after which it is below one square metre (zero
    // or past the total included) is found by bisection instead of one step at a time.
    const double dir = d0 > 0 ? 1.0 : -1.0;
    const double max_steps = std::min(std::ceil(std::fabs(d0)), 9007199254740992.0); // 2^53
    auto area_after = [&](double n) { return n == 0 ? a0 : std::round(a0 + dir) + dir * (n - 1); };
    auto done_after = [&](double n) {
        if (n >= max_steps)
            return true;
        const double d = static_cast<double>(total) - static_cast<double>(sum_with(areas, absorbing, area_after(n)));
        return !(dir * d >= 1); // below one step, zero, past the total or not a number
    };
    double lo = 0, hi = max_steps; // done_after(lo) is false, done_after(hi) is true
    while (hi - lo > 1) {
        const double mid = std::floor(lo + (hi - lo) / 2);
        if (done_after(mid))
            hi = mid;
        else
            lo = mid;
    }
    out.steps = hi;
    out.area = area_after(hi);
    out.reached = static_cast<double>(sum_with(areas, absorbing, out.area)) == static_cast<double>(total);
    return out;
}

std::optional<std::string> split_correction(const std::vector<std::string>& preset_area_texts, bool total_typed,
                                            float total, int type_column, bool only_split_shares,
                                            const arma::mat& split_key)
{
    if (!total_typed || !usable_quantity(total) || preset_area_texts.size() != static_cast<size_t>(kPresetAreas))
        return std::nullopt; // a total that cannot enter the computation changes no area
    if (only_split_shares) {
        const std::vector<double> shares = split_total(total, type_column, split_key);
        for (int k = 0; k < kPresetAreas; ++k)
            if (k >= static_cast<int>(shares.size()) || preset_area_texts[k] != format_fixed(shares[k], 0))
                return std::nullopt;
    }
    std::vector<double> areas;
    for (const std::string& t : preset_area_texts)
        areas.push_back(c_atof(t));
    const RoundingCorrection c = correct_rounding(areas, total, 4);
    if (c.steps == 0)
        return std::nullopt;
    return format_fixed(c.area, 0);
}

HandOver hand_over(int type_answer, int slope_answer)
{
    HandOver h;
    if (type_answer >= 0 && type_answer < kPresetAreaTypes)
        h.type = type_answer;
    if (slope_answer >= 0 && slope_answer < kSlopeAnswers)
        h.slope = slope_answer + 1;
    return h;
}

} // namespace dimensioning
