/*
 * Computes the pixel geometry of a profile graph. make_mapping finds the finite elevation and
 * stationing ranges and their pixels-per-metre scales, which Mapping::x and Mapping::y apply with
 * a 25-pixel offset. axes builds the fixed frame, titles and end values, then appends the tick
 * marks and texts from stationing_ticks and elevation_ticks. Tick coordinates pass through
 * to_pixel, so a non-finite or huge value drops its tick instead of being cast.
 */
#include "profile.h"

#include "datastore.h"
#include "numfmt.h"

#include <cmath>
#include <limits>

using namespace datastore;

namespace profile {

namespace {

// Minimum and maximum of the finite values of a column; NaN for both when there is none.
void range(const arma::mat& line, arma::uword col, double& lo, double& hi)
{
    lo = hi = std::numeric_limits<double>::quiet_NaN();
    bool any = false;
    for (arma::uword r = 0; r < line.n_rows; ++r) {
        const double v = line.at(r, col);
        if (!std::isfinite(v))
            continue;
        if (!any || v < lo)
            lo = v;
        if (!any || v > hi)
            hi = v;
        any = true;
    }
}

// Pixels per metre over a range, or 0 when the range is empty or not finite.
double scale(int pixels, double lo, double hi)
{
    const double d = hi - lo;
    if (!(d > 0) || !std::isfinite(d))
        return 0;
    const double f = pixels / d;
    return std::isfinite(f) ? f : 0;
}

} // namespace

double Mapping::x(double s) const
{
    if (flatS)
        return 25 + (W - 45) / 2.0 + 0 * s; // NaN stays NaN
    // The distance from the largest stationing is scaled. For example, W = 445 with stationings 0
    // to 1000 gives xscale 0.4, so s = 0 lands at 425.
    return std::fabs(s - smax) * xscale + 25;
}

double Mapping::y(double z) const
{
    if (flatZ)
        return 25 + (H - 45) / 2.0 + 0 * z;
    return (zmax - z) * yscale + 25;
}

Mapping make_mapping(const arma::mat& line, const wxSize& size)
{
    Mapping m;
    m.W = size.x;
    m.H = size.y;
    // With too few columns, the ranges stay 0 and both axes stay flat.
    if (line.n_cols <= LN_STATIONING)
        return m;
    range(line, LN_ELEVATION, m.zmin, m.zmax);
    range(line, LN_STATIONING, m.smin, m.smax);
    m.xscale = scale(m.W - 45, m.smin, m.smax);
    m.yscale = scale(m.H - 45, m.zmin, m.zmax);
    // A scale of 0 covers an empty range, a NaN range and an overflowing one.
    m.flatS = m.xscale == 0;
    m.flatZ = m.yscale == 0;
    return m;
}

bool to_pixel(double v, int& out)
{
    // The 1e8 bound keeps the cast within int.
    if (!std::isfinite(v) || std::fabs(v) > 1e8)
        return false;
    out = static_cast<int>(v);
    return true;
}

void stationing_ticks(double smax, int W, int H, Axes& out)
{
    if (!(smax > 0) || !std::isfinite(smax))
        return;
    // The step is a sixth of smax rounded up to whole hundreds. For example, smax 2500 gives 500,
    // so the limit is 2250 and the ticks are 500, 1000, 1500 and 2000.
    const double k = std::ceil(smax / 6 / 100) * 100;
    const double p = k * (W - 45) / smax;
    const double limit = smax - k * 0.5;
    for (int i = 1; i <= 5; ++i) {
        const double v = k * i;
        if (!(v < limit))
            continue;
        const double x = i * p;
        int xt, xl;
        if (!to_pixel(x + 20, xt) || !to_pixel(x + 10, xl))
            continue;
        out.lines.push_back({xt, H - 20, xt, H - 15});
        out.labels.push_back({fmt_fixed(v, 0), xl, H - 17, 0});
    }
}

void elevation_ticks(double emin, double emax, int H, Axes& out)
{
    const double d = emax - emin;
    if (!(d > 0) || !std::isfinite(d))
        return;
    // For example, elevations 100.3 to 160.8 give a range of 60.5 and a step of 11. The ticks are
    // 149, 138, 127 and 116, while 105 is dropped because it is not above 105.8.
    const double k = std::ceil(d / 6);
    const double r = (H - 45) / d;
    const double t = std::trunc(emax);
    // o shifts the ticks by the fractional part of emax, so they sit at whole metres below the
    // top.
    const double o = (emax - t) * r;
    const double limit = emin + k * 0.5;
    for (int i = 1; i <= 5; ++i) {
        const double v = t - k * i;
        if (!(v > limit))
            continue;
        const double y = i * k * r + o;
        int yt, yl;
        if (!to_pixel(y + 20, yt) || !to_pixel(y + 30, yl))
            continue;
        out.lines.push_back({15, yt, 20, yt});
        out.labels.push_back({fmt_fixed(v, 1), 0, yl, 90});
    }
}

Axes axes(const arma::mat& line, const wxSize& size)
{
    const int W = size.x, H = size.y;
    Axes a;
    a.lines = {
        {20, 20, 20, H - 20},         // elevation axis
        {20, H - 20, W - 20, H - 20}, // stationing axis
        {15, 20, 20, 20},             // top end of the elevation axis
        {W - 20, H - 20, W - 20, H - 15},
        {15, H - 20, 20, H - 20},
        {20, H - 20, 20, H - 15},
    };
    // The end values stay 0 without enough columns, and range makes them NaN when the column has
    // no finite value.
    double emin = 0, emax = 0, smin = 0, smax = 0;
    if (line.n_cols > LN_STATIONING) {
        range(line, LN_ELEVATION, emin, emax);
        range(line, LN_STATIONING, smin, smax);
    }
    a.labels = {
        {wxASCII_STR("Nadm. vyska [m n.m.]"), 25, H / 2 + 40, 90},
        {wxASCII_STR("Staniceni [m]"), W / 2 - 20, H - 40, 0},
        {fmt_fixed(emin, 2), 0, H - 10, 90},
        {fmt_fixed(emax, 2), 0, 50, 90},
        {wxASCII_STR("0"), 17, H - 17, 0},
        {fmt_fixed(smax, 2), W - 50, H - 17, 0},
    };
    stationing_ticks(smax, W, H, a);
    elevation_ticks(emin, emax, H, a);
    return a;
}

} // namespace profile
