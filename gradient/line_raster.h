// Wide lines drawn straight into a view's pixels: round ends and joins, smoothed edges,
// as a drawing context draws a pen of that width, without the context. Thousands of
// short segments cost a fraction of what the drawing context takes for them.
//
// The segments are first gathered as coverage (each pixel keeps the largest coverage
// of any segment, so that joins and overlapping lines do not darken), then blended
// into the pixels in one colour. The coverage memory is kept between uses.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace mapview {

class LineRaster
{
public:
    // Starts a drawing into a view of w x h pixels; only its rows top to bottom - 1 are
    // drawn (all of them when bottom < 0).
    void begin(int w, int h, int top = 0, int bottom = -1);
    // A polyline of logical points drawn at device (p * scale - origin), `width` device
    // pixels wide.
    void polyline(const wxPoint* pts, size_t n, double scale, const wxPoint& origin, double width);
    // Blends what was drawn since begin() into the pixels (0x00RRGGBB, rows `stride`
    // pixels apart) in the colour given.
    void blend(uint32_t* pixels, size_t stride, uint32_t colour);

private:
    int w = 0, h = 0;
    int top = 0, bottom = 0;   // the rows drawn
    std::vector<uint8_t> cover; // their coverage, row `top` first
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // the part drawn on
    void segment(double ax, double ay, double bx, double by, double radius, double strength);
};

// Many polylines in one colour, the view's rows shared out among a few threads: each
// thread draws every polyline into its own band of rows, so the pixels come out exactly
// as one LineRaster would draw them. The bands' memory is kept between uses.
class BandedRaster
{
public:
    // Draws into the w x h pixels (0x00RRGGBB, rows `stride` apart) what `each` gives.
    template <class Each>
    void draw(int w, int h, double scale, const wxPoint& origin, double width, uint32_t* pixels, size_t stride,
              uint32_t colour, Each each);

private:
    struct Band {
        LineRaster raster;
        std::vector<std::vector<wxPoint>> scratch;
    };
    std::vector<Band> bands;
    // work(0) .. work(count - 1), each on a thread of its own but the first.
    static void run(int count, const std::function<void(int)>& work);
};

int band_count(int rows);

// `each(scratch, drawOne)` must call drawOne(pts, n) for every polyline; it runs on
// several threads at once, each with its own scratch, and must only read shared data.
template <class Each>
void BandedRaster::draw(int w, int h, double scale, const wxPoint& origin, double width, uint32_t* pixels,
                        size_t stride, uint32_t colour, Each each)
{
    const int count = band_count(h);
    if (bands.size() < static_cast<size_t>(count))
        bands.resize(count);
    run(count, [&](int i) {
        Band& b = bands[i];
        b.raster.begin(w, h, h * i / count, h * (i + 1) / count);
        each(b.scratch, [&](const wxPoint* pts, size_t n) { b.raster.polyline(pts, n, scale, origin, width); });
        b.raster.blend(pixels, stride, colour);
    });
}

} // namespace mapview
