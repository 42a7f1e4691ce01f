/*
 * Maps the grid-based window's depth cells to depth-table durations and back, counts depths that
 * cannot be used, reads a station's depth from the table and raises a depth, or its field's text,
 * by the climate-change surcharge in single precision.
 */
#include "dim_rainfall.h"

#include "dim_formulas.h"
#include "numfmt.h"
#include "numparse.h"

#include <cmath>

namespace dimensioning {

int grid_duration(int column)
{
    // Grid columns 1..8 give durations 0..7, and columns 10..18 also skip the hours marker, so
    // column 10 gives duration 8 and column 18 gives 16.
    if (column > kGridMinutesMarker && column < kGridHoursMarker)
        return column - 1;
    if (column > kGridHoursMarker && column < kGridColumns)
        return column - 2;
    return -1;
}

int grid_column(int duration)
{
    if (duration < 0 || duration >= kDurations)
        return -1;
    // The inverse of grid_duration: duration 7 goes to column 8, and duration 8 jumps past the
    // hours marker to column 10.
    return duration < kGridHoursMarker - 1 ? duration + 1 : duration + 2;
}

int missing_depths(const std::vector<double>& depths)
{
    // A count of every depth that usable_depth rejects, so 0 means the grid can be used.
    int flag = 0;
    for (double d : depths)
        if (!usable_depth(d))
            ++flag;
    return flag;
}

std::optional<double> station_depth(const arma::mat& depths, int station, int duration)
{
    // Station 1 is row 0, so entry 0 and no selection (-1) both fall below 1.
    if (station < 1 || static_cast<arma::uword>(station) > depths.n_rows || duration < 0 ||
        static_cast<arma::uword>(duration) >= depths.n_cols)
        return std::nullopt;
    return depths.at(station - 1, duration);
}

std::string depth_text(double depth) { return format_fixed(depth, 1); }

float surcharge_factor(float percent)
{
    return static_cast<float>(1.0 + static_cast<double>(percent) / 100.0);
}

float surcharged_depth(double depth, float factor)
{
    // The depth is rounded to float before it is multiplied, so the product matches the
    // single-precision field.
    const float box = static_cast<float>(depth);
    return static_cast<float>(static_cast<double>(box) * static_cast<double>(factor));
}

SurchargeRule surcharge_rule(float percent, bool zero_applies)
{
    if (zero_applies) {
        if (percent >= 0 && percent <= kSurchargeMaxPercent)
            return SurchargeRule::Apply;
        return SurchargeRule::OutOfRange;
    }
    if (percent > kSurchargeMaxPercent)
        return SurchargeRule::OutOfRange;
    if (percent > 0)
        return SurchargeRule::Apply;
    return SurchargeRule::None;
}

std::optional<std::string> surcharged_depth_text(const std::string& depth, float factor)
{
    const float box = static_cast<float>(c_atof(depth));
    // A negative or non-finite parsed depth gives no new text.
    if (box < 0 || !std::isfinite(box))
        return std::nullopt;
    const float raised = surcharged_depth(box, factor);
    if (!std::isfinite(raised))
        return std::nullopt; // beyond single precision: the depth stays as it is
    return depth_text(raised);
}

} // namespace dimensioning
