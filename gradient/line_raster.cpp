#include "line_raster.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

namespace mapview {

void LineRaster::begin(int width, int height, int firstRow, int endRow)
{
    w = std::max(width, 0);
    h = std::max(height, 0);
    top = std::min(std::max(firstRow, 0), h);
    bottom = endRow < 0 ? h : std::min(std::max(endRow, top), h);
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(bottom - top);
    if (cover.size() != n)
        cover.assign(n, 0); // a new size; otherwise blend() left it cleared
    x0 = w;
    y0 = h;
    x1 = -1;
    y1 = -1;
}

void LineRaster::polyline(const wxPoint* pts, size_t n, double scale, const wxPoint& origin, double width)
{
    if (n == 0 || w == 0 || bottom == top || !(width > 0))
        return;
    // A pen narrower than a pixel is drawn one pixel wide, as faint as it is narrow.
    const double radius = std::max(width, 1.0) / 2, strength = std::min(width, 1.0);
    auto dev = [&](const wxPoint& p, double& x, double& y) {
        x = p.x * scale - origin.x;
        y = p.y * scale - origin.y;
    };
    double ax, ay;
    dev(pts[0], ax, ay);
    if (n == 1)
        segment(ax, ay, ax, ay, radius, strength);
    for (size_t i = 1; i < n; ++i) {
        double bx, by;
        dev(pts[i], bx, by);
        segment(ax, ay, bx, by, radius, strength);
        ax = bx;
        ay = by;
    }
}

void LineRaster::segment(double ax, double ay, double bx, double by, double radius, double strength)
{
    // Pixels whose middle lies within radius + 0.5 of the segment get some coverage.
    const double reach = radius + 0.5;
    const double left = std::min(ax, bx) - reach, right = std::max(ax, bx) + reach;
    const double upper = std::min(ay, by) - reach, lower = std::max(ay, by) + reach;
    if (right < 0 || lower < top || left >= w || upper >= bottom)
        return;
    // Bounded before any conversion to int: far-off points do not fit into one.
    auto clamp_to = [](double v, int hi) { return static_cast<int>(std::max(0.0, std::min(static_cast<double>(hi), v))); };
    const int px0 = clamp_to(std::floor(left), w - 1), px1 = clamp_to(std::ceil(right), w - 1);
    // The rows of this raster's band only; each row is drawn as it would be in the whole view.
    const int py0 = std::max(clamp_to(std::floor(upper), h - 1), top);
    const int py1 = std::min(clamp_to(std::ceil(lower), h - 1), bottom - 1);
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double inv = len2 > 0 ? 1.0 / len2 : 0.0;
    const double full = 255.0 * strength;
    for (int y = py0; y <= py1; ++y) {
        const double cy = y + 0.5 - ay;
        uint8_t* row = cover.data() + static_cast<size_t>(y - top) * w;
        // The pixels of this row within reach of the infinite line, then each exactly.
        int from = px0, to = px1;
        if (dy != 0 && len2 > 0) {
            // |cross| / len <= reach  <=>  x within reach * len / |dy| of where the line crosses the row
            const double len = std::sqrt(len2);
            const double xc = ax + dx * cy / dy;
            const double half = reach * len / std::fabs(dy);
            from = std::max(from, clamp_to(std::floor(xc - half - 0.5), w - 1));
            to = std::min(to, clamp_to(std::ceil(xc + half + 0.5), w - 1));
            if (xc + half + 0.5 < 0 || xc - half - 0.5 > w - 1)
                continue;
        }
        for (int x = from; x <= to; ++x) {
            const double cx = x + 0.5 - ax;
            const double t = std::max(0.0, std::min(1.0, (cx * dx + cy * dy) * inv));
            const double ex = cx - t * dx, ey = cy - t * dy;
            const double d = std::sqrt(ex * ex + ey * ey);
            const double c = reach - d; // coverage of a pixel at distance d from the edge
            if (c <= 0)
                continue;
            const int v = static_cast<int>(std::min(1.0, c) * full + 0.5);
            uint8_t& cell = row[x];
            if (v > cell)
                cell = static_cast<uint8_t>(v);
        }
    }
    x0 = std::min(x0, px0);
    x1 = std::max(x1, px1);
    y0 = std::min(y0, py0);
    y1 = std::max(y1, py1);
}

void LineRaster::blend(uint32_t* pixels, size_t stride, uint32_t colour)
{
    const uint32_t cr = (colour >> 16) & 255, cg = (colour >> 8) & 255, cb = colour & 255;
    for (int y = y0; y <= y1; ++y) {
        uint8_t* row = cover.data() + static_cast<size_t>(y - top) * w;
        uint32_t* out = pixels + static_cast<size_t>(y) * stride;
        for (int x = x0; x <= x1; ++x) {
            const uint32_t a = row[x];
            if (a == 0)
                continue;
            row[x] = 0;
            const uint32_t p = out[x], b = 255 - a;
            const uint32_t r = (cr * a + ((p >> 16) & 255) * b + 127) / 255;
            const uint32_t g = (cg * a + ((p >> 8) & 255) * b + 127) / 255;
            const uint32_t bl = (cb * a + (p & 255) * b + 127) / 255;
            out[x] = (r << 16) | (g << 8) | bl;
        }
    }
    x0 = w;
    y0 = h;
    x1 = -1;
    y1 = -1;
}

int band_count(int rows)
{
    // Bands of fewer than about a hundred rows are not worth a thread.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max(1, std::min({static_cast<int>(std::min(cores, 4u)), rows / 100}));
}

void BandedRaster::run(int count, const std::function<void(int)>& work)
{
    std::vector<std::thread> helpers;
    helpers.reserve(count > 0 ? count - 1 : 0);
    std::vector<int> here = {0}; // the first band on the calling thread
    for (int i = 1; i < count; ++i) {
        try {
            helpers.emplace_back(work, i);
        } catch (const std::system_error&) {
            here.push_back(i); // no thread to be had: drawn here, as fast as before bands
        }
    }
    if (count > 0)
        for (int i : here)
            work(i);
    for (std::thread& t : helpers)
        t.join();
}

} // namespace mapview
