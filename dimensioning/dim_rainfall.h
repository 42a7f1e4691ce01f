// Design rainfall depth of a rain-gauge station and the climate-change surcharge.
// No window is needed here.
#pragma once

#include "dim_tables.h"

#include <armadillo>
#include <optional>
#include <string>
#include <vector>

namespace dimensioning {

constexpr float kSurchargeDefaultPercent = 15; // shown as "15" when the surcharge is switched on
constexpr float kSurchargeMaxPercent = 20;     // inclusive

// The one-row depth grid of the grid-based window: 19 columns, the unit markers "[min]"
// and "[hod]" in columns 0 and 9, the 17 durations in columns 1..8 (5..120 min) and
// 10..18 (4..72 h).
constexpr int kGridColumns = 19;
constexpr int kGridMinutesMarker = 0;
constexpr int kGridHoursMarker = 9;
// The duration (column of the depth table) of a grid column; -1 for the markers and
// for columns outside the grid.
int grid_duration(int column);
// The grid column of a duration (0..16); -1 outside.
int grid_column(int duration);

// The number of depths that cannot enter the computation (not above 0, or not finite
// in single precision).
int missing_depths(const std::vector<double>& depths);

// The depth [mm] of station entry `station` (1..22; row station - 1) for a duration
// column of the depth table. None for "Místní údaje" (0), no selection (-1) or an
// index outside the table.
std::optional<double> station_depth(const arma::mat& depths, int station, int duration = kDuration15Min);

// A depth as every depth field shows it: "%.1f", an exact half away from zero.
std::string depth_text(double depth);

// The factor of a surcharge percentage: 1 + percent / 100, rounded to single precision
// (15 gives the float nearest to 1.15, a little below it).
float surcharge_factor(float percent);

// A depth raised by a factor: the depth rounded to single precision, times the factor,
// rounded to single precision.
float surcharged_depth(double depth, float factor);

// What a surcharge percentage asks for.
enum class SurchargeRule {
    Apply,     // within the range: multiply by surcharge_factor(percent)
    None,      // nothing to apply (the depth stays without surcharge)
    OutOfRange // above the maximum: the window says so and resets the percentage
};
// The dimensioning window applies 0 < percent <= 20, ignores percent <= 0 (and text that
// is not a number) and refuses percent > 20. With zero_applies, 0 is applied too (as a
// factor of 1) and a negative percentage is refused like one above 20.
SurchargeRule surcharge_rule(float percent, bool zero_applies = false);

// The depth field's text multiplied by a factor: the text is parsed as atof does in the
// C locale and rounded to single precision; a negative depth, one that is not a number
// or not finite in single precision, before or after the factor, gives no new text.
std::optional<std::string> surcharged_depth_text(const std::string& depth, float factor);

} // namespace dimensioning
