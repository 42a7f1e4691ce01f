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
#include <vector>

namespace mapview {

class LineRaster
{
public:
    // Starts a drawing into a view of w x h pixels.
    void begin(int w, int h);
    // A polyline of logical points drawn at device (p * scale - origin), `width` device
    // pixels wide.
    void polyline(const wxPoint* pts, size_t n, double scale, const wxPoint& origin, double width);
    // Blends what was drawn since begin() into the pixels (0x00RRGGBB, rows `stride`
    // pixels apart) in the colour given.
    void blend(uint32_t* pixels, size_t stride, uint32_t colour);

private:
    int w = 0, h = 0;
    std::vector<uint8_t> cover;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // the part drawn on
    void segment(double ax, double ay, double bx, double by, double radius, double strength);
};

} // namespace mapview
