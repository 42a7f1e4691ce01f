// A small anti-aliased rasteriser for the program's pictures: filled polygons with
// exact horizontal and sub-row vertical coverage, strokes, ellipses, gradients and a
// stroke font for the captions. No toolkit, no display.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace raster {

struct Col {
    float r = 0, g = 0, b = 0, a = 1;
    Col() = default;
    Col(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
};

// 0xRRGGBB with an optional opacity.
Col hex(uint32_t rgb, float a = 1);
Col mix(const Col& x, const Col& y, float t);
Col with_alpha(const Col& c, float a);

struct Pt {
    float x = 0, y = 0;
};

using Poly = std::vector<Pt>;
using Path = std::vector<Poly>;
using Paint = std::function<Col(float x, float y)>;

enum class Rule { NonZero, EvenOdd };

class Image
{
public:
    Image(int w, int h, Col fill = Col(1, 1, 1));
    int w() const { return w_; }
    int h() const { return h_; }
    Col get(int x, int y) const;
    void set(int x, int y, const Col& c);
    // Blends c over pixel (x, y) with the given coverage.
    void blend(int x, int y, const Col& c, float coverage);

    void fill(const Path& path, const Col& c, Rule rule = Rule::NonZero);
    void fill(const Path& path, const Paint& paint, Rule rule = Rule::NonZero);
    void fill(const Poly& poly, const Col& c) { fill(Path{poly}, c); }
    void fill(const Poly& poly, const Paint& p) { fill(Path{poly}, p); }

    // Every pixel through f (x, y, colour) -> colour.
    void map(const std::function<Col(int, int, const Col&)>& f);
    // Box blur of the given radius, applied three times (close to a Gaussian).
    void blur(int radius);
    // Draws src with its top-left corner at (x, y), with opacity a.
    void draw(const Image& src, float x, float y, float a = 1);
    // A copy reduced to w x h by averaging (for shrinking only).
    Image scaled(int w, int h) const;

private:
    int w_, h_;
    std::vector<float> px_;
};

// Shapes.
Poly rect(float x, float y, float w, float h);
Poly rrect(float x, float y, float w, float h, float r);
Poly ellipse(float cx, float cy, float rx, float ry, int segments = 0);
// Points of an elliptic arc from angle a0 to a1 (degrees, counter-clockwise on the
// screen, 0 = right); y grows downwards.
Poly arc(float cx, float cy, float rx, float ry, float a0, float a1, int segments = 0);
Poly translate(Poly p, float dx, float dy);
Poly rotate(Poly p, float cx, float cy, float degrees);
Poly scale(Poly p, float cx, float cy, float sx, float sy);
// A polyline stroked with the given width: round joins and caps.
Path stroke(const Poly& line, float width, bool closed = false);
// A ring between two ellipses.
Path ring(float cx, float cy, float rx, float ry, float width);

// Paints.
Paint linear(Pt p0, const Col& c0, Pt p1, const Col& c1);
Paint radial(Pt centre, float radius, const Col& inner, const Col& outer);

// Hash noise in [0, 1).
float noise(int x, int y, int seed = 0);
// Smooth value noise in [0, 1).
float smooth_noise(float x, float y, int seed = 0);

// The stroke font: a rounded sans for the captions. Returns the outline of the text
// with its baseline at y, starting at x; size is the x-height in pixels.
Path text(const std::string& utf8, float x, float y, float size, float weight = 0.19f);
float text_width(const std::string& utf8, float size);

} // namespace raster
