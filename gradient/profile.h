// The longitudinal profile graph without windows: where a line's points, the axes,
// their titles, end values and tick values lie on a graph panel of a given size.
#pragma once

#include <armadillo>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

namespace profile {

// Elevation (column 3) and stationing (column 5) of a line to panel pixels: the
// downstream end (largest stationing) at x = 25, the smallest stationing at x = W - 20,
// the highest point at y = 25, the lowest at y = H - 20. When all stationings (or all
// elevations) are equal, the points lie in the middle of that range.
struct Mapping {
    double zmin = 0, zmax = 0, smin = 0, smax = 0; // over the finite values of the line
    int W = 0, H = 0;
    double xscale = 0, yscale = 0; // pixels per metre, 0 for an equal range
    bool flatS = true, flatZ = true;

    double x(double s) const;
    double y(double z) const;
};

// Needs a line of at least six columns; rows with a value that is not finite do not
// count towards the ranges.
Mapping make_mapping(const arma::mat& line, const wxSize& size);

// A coordinate as a pixel, truncated toward zero; false for a value that is not
// finite or lies far outside any window.
bool to_pixel(double v, int& out);

// A text of the graph: drawn with its unturned top-left corner at (x, y), turned
// counter-clockwise by `angle` degrees.
struct Label {
    wxString text;
    int x = 0, y = 0;
    double angle = 0;
};

struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Everything the axes consist of: lines (the two axes, their end ticks and the tick
// marks) and texts (titles, end values, tick values), in drawing order.
struct Axes {
    std::vector<Segment> lines;
    std::vector<Label> labels;
};

// Tick values along the stationing axis: about a sixth of Smax, in whole hundreds of
// metres, below Smax minus half a step; each a tick mark and a "%.0f" text.
void stationing_ticks(double smax, int W, int H, Axes& out);
// Tick values along the elevation axis: whole metres, about a sixth of the range,
// downward from the whole part of Emax, above Emin plus half a step; "%.1f" texts.
void elevation_ticks(double emin, double emax, int H, Axes& out);

// The axes of a line (at least six columns, at least one row) on a panel of this size.
Axes axes(const arma::mat& line, const wxSize& size);

} // namespace profile
