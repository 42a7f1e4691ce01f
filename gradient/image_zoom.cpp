/*
 * Computes canvas zoom sizes and positions from a level counted in steps of kFactor. multiplier
 * turns a level into a scale, and scaled_size and fits check each side against kMaxSide. The zoom
 * tests and fitting_level keep the level between kMinLevel and kMaxLevel and within that size
 * bound. The remaining functions turn sizes and view points into a drawing origin and a scroll
 * position.
 */
#include "image_zoom.h"

#include <algorithm>
#include <cmath>

namespace imgzoom {

namespace {

int scaled_side(int side, double m)
{
    const double v = side * m;
    // The negated test also gives 0 for a negative side or a result that is not a number.
    if (!(v > 0))
        return 0;
    // The side is clamped before the cast, so it never overflows int.
    return v >= kMaxSide ? kMaxSide : static_cast<int>(v);
}

bool fits(const wxSize& picture, int level)
{
    const double m = multiplier(level);
    // Negative sizes count as 0 here.
    return std::max(0, picture.x) * m <= kMaxSide && std::max(0, picture.y) * m <= kMaxSide;
}

} // namespace

double multiplier(int level) { return std::pow(kFactor, level); }

wxSize scaled_size(const wxSize& picture, int level)
{
    const double m = multiplier(level);
    return wxSize(scaled_side(picture.x, m), scaled_side(picture.y, m));
}

bool can_zoom_in(const wxSize& picture, int level) { return level < kMaxLevel && fits(picture, level + 1); }

bool can_zoom_out(int level) { return level > kMinLevel; }

int fitting_level(const wxSize& picture, int level)
{
    level = std::min(level, kMaxLevel);
    // The loop stops at kMinLevel even if the picture still does not fit there.
    while (level > kMinLevel && !fits(picture, level))
        --level;
    return level;
}

wxPoint centred_origin(const wxSize& virtualSize, const wxSize& scaled)
{
    // A picture larger than the area gets a negative origin. Example: area width 800 and scaled
    // width 500 give x = 150.
    return wxPoint(static_cast<int>((virtualSize.x - scaled.x) * 0.5),
                   static_cast<int>((virtualSize.y - scaled.y) * 0.5));
}

wxPoint zoomed_centre(const wxPoint& middle, bool in)
{
    const double f = in ? kFactor : 1 / kFactor;
    return wxPoint(static_cast<int>(middle.x * f), static_cast<int>(middle.y * f));
}

wxPoint scroll_target(const wxPoint& viewStart, const wxPoint& delta, int rateX, int rateY)
{
    // A rate of 0 or less leaves that axis unchanged. Example: delta 25 at rate 10 moves the view
    // 2 units.
    return wxPoint(viewStart.x + (rateX > 0 ? delta.x / rateX : 0), viewStart.y + (rateY > 0 ? delta.y / rateY : 0));
}

} // namespace imgzoom
