// A small data store written into a temporary folder for the gradient tool's tests.
#pragma once

#include "harness.h"

#include <armadillo>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace th {

struct StoreFixture {
    TempDir tmp;
    wxString store; // tmp/ZNT_SKLAD

    // The store folder with an empty line folder and nothing else.
    StoreFixture();
    wxString path(const char* relative) const; // store + "/" + relative

    // The map image (a JPEG of one colour).
    void map(int width = 400, int height = 300, const wxColour& colour = wxColour(200, 230, 200));
    wxString map_path() const;
    // The database table, written as given.
    void database(const std::string& content);
    // A line file in the line folder, written as given.
    void line(const char* name, const std::string& content);
    wxString line_path(const char* name) const;
};

// A JPEG written with the JPEG library itself, of a smooth picture with some edges
// (what a map's relief and roads look like to a decoder): YCbCr with the given luma
// sampling (chroma 1 x 1), grey, or CMYK.
enum class JpegKind { Ycc, Grey, Cmyk };
void write_jpeg(const std::string& path, int width, int height, JpegKind kind = JpegKind::Ycc, int hs = 2, int vs = 2);

// The message the gradient tool shows over its window at start-up.
extern const char* const kStartupMessage;
// Looks at the message boxes the gradient tool's start-up showed: those given, then the
// start-up message; and forgets them.
void expect_startup_boxes(const std::vector<std::string>& earlier = {});

// Six columns, two records; the second has Qa 0.35.
extern const char* const kDatabase;

// Rows of a line file (eight columns) whose points lie at the given map pixels, in
// order: columns 1 and 2 hold the map coordinates that the map transform takes there.
std::string line_rows(const std::vector<std::pair<double, double>>& mapPixels);
// The same with the given elevations and stationings, one per point.
std::string line_rows(const std::vector<std::pair<double, double>>& mapPixels, const std::vector<double>& elevations,
                      const std::vector<double>& stationings);
// The map coordinates that the map transform takes to map pixel px (or py).
double line_east(double px);
double line_north(double py);

// Two lines in the map's upper left part, in map pixels: A runs diagonally, B straight down.
extern const std::vector<std::pair<double, double>> kLineA, kLineB;

// A test of one pixel of an image, and the number of pixels of an area (the whole
// image when empty) that pass it.
using PixelTest = std::function<bool(const wxImage&, int, int)>;
long count_pixels(const wxImage& img, const PixelTest& t, wxRect area = wxRect());

// ---- the profile graph ------------------------------------------------------------

// Pixels of the blue profile and of the green segments.
bool bluish(const wxImage& img, int x, int y);
bool greenish(const wxImage& img, int x, int y);

// A line of eight columns with these elevations and stationings, the rest 0.
arma::mat make_line(const std::vector<double>& z, const std::vector<double>& s);
// The middle of segment i (from point i - 1 to point i) on a graph panel of this size.
wxPoint segment_middle(const arma::mat& line, arma::uword i, const wxSize& size);
// The square of side 2 r + 1 around p.
wxRect around(const wxPoint& p, int r = 2);
// Each segment of the line is green (when its end point is listed) or blue, at its middle.
void expect_segments(const wxImage& img, const arma::mat& line, const std::vector<arma::uword>& green,
                     const wxSize& size);

} // namespace th
