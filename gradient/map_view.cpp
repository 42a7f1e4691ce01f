/*
 * Computes the canvas geometry in doubles and narrows each result to int through truncate. That
 * function refuses values outside int, whose cast would be undefined behaviour, so callers get 0
 * or an unchanged value instead.
 */
#include "map_view.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mapview {

double map_px(double easting) { return (easting + 916065.6961621353) * 0.0262 * 1.475; }

double map_py(double northing) { return (northing + 925347.9674628428) * (-1) * 0.0262 * 1.475; }

bool truncate(double v, int& out)
{
    // Every double strictly between INT_MIN - 1 and INT_MAX + 1 truncates into int.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return false; // NaN fails this test too
    out = static_cast<int>(v);
    return true;
}

bool pick_coord(double p, double fit, int step, int& out) { return truncate(p * fit * static_cast<double>(step), out); }

double fit_factor(int mapWidth, int clientWidth)
{
    if (mapWidth <= 0 || clientWidth <= 0)
        return 0.0;
    // For example, a map 4000 wide in a client 1000 wide gives 0.25.
    return 1.0 / (static_cast<double>(mapWidth) / clientWidth);
}

bool lines_drawn(double fit, int step) { return step * fit > kLinesFromScale; }

// For example, 6 becomes 10.5, which truncates to 10.
int zoom_in_step(int step) { return static_cast<int>((step + 1) * 1.5); }

// For example, 10 becomes 6 and 3 becomes 1.
int zoom_out_step(int step) { return static_cast<int>((step - 1) / 1.5); }

bool can_zoom_out(int step) { return step >= 2; }

bool can_zoom_in(int step, double fit, int mapWidth, int mapHeight)
{
    if (step < 1 || step > kMaxZoomStep)
        return false;
    // Repeats zoom_in_step in doubles, so a large step cannot overflow before the bounds are
    // checked.
    const double next = std::floor((step + 1.0) * 1.5);
    if (next > kMaxZoomStep || fit * next > kMaxScale)
        return false;
    // The virtual size is compared with INT_MAX as a double, before anything is cast.
    const double w = fit * mapWidth * next, h = mapHeight * fit * next;
    return w < INT_MAX && h < INT_MAX;
}

wxRect logical_view(const wxPoint& origin, const wxSize& client, double scale)
{
    if (!(scale > 0))
        return wxRect();
    // Pens are 2 and 4 logical units wide, and at least a pixel on the screen.
    const double margin = std::max(4.0, 4.0 / scale) + 2.0, lim = 1e9;
    auto bound = [lim](double v) { return static_cast<int>(std::max(-lim, std::min(lim, v))); };
    return wxRect(wxPoint(bound(std::floor(origin.x / scale - margin)), bound(std::floor(origin.y / scale - margin))),
                  wxPoint(bound(std::ceil((origin.x + client.x) / scale + margin)),
                          bound(std::ceil((origin.y + client.y) / scale + margin))));
}

wxSize fitted_size(int mapWidth, int mapHeight, double fit)
{
    int w = 0, h = 0;
    truncate(mapWidth * fit, w);
    truncate(mapHeight * fit, h);
    return wxSize(w, h);
}

wxSize zoomed_size(int mapWidth, int mapHeight, double fit, int step)
{
    int w = 0, h = 0;
    truncate(fit * mapWidth * step, w);
    truncate(mapHeight * fit * step, h);
    return wxSize(w, h);
}

namespace {

int carry(int r, int oldExtent, int newExtent)
{
    if (oldExtent <= 0)
        return 0;
    int p = 0;
    // For example, r = 50, old 200 and new 400 give 100.
    truncate(r * 100.0 / oldExtent / 100.0 * newExtent, p);
    return p;
}

} // namespace

wxPoint carry_point(const wxPoint& r, const wxSize& oldSize, const wxSize& newSize)
{
    return wxPoint(carry(r.x, oldSize.x, newSize.x), carry(r.y, oldSize.y, newSize.y));
}

int centring_scroll(int p, int virtualExtent, int range, int thumb)
{
    if (virtualExtent <= 0)
        return 0;
    const double f = p * 100.0 / virtualExtent / 100.0;
    int u = 0;
    truncate(f * range - thumb * 0.5, u);
    // A point near the top or left would scroll to a negative position, so it is clamped to 0.
    return u < 0 ? 0 : u;
}

} // namespace mapview
