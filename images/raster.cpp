/*
 * A small software rasterizer that draws vector shapes and stroked text into float RGB images. An
 * Image keeps three floats per pixel; fill scan-converts a Path (a list of closed Polys) with five
 * sub-scanlines per pixel row and blends a Paint, a colour function of position, weighted by the
 * coverage it finds. The shape helpers build Polys, and stroke turns a polyline into many
 * overlapping outlines. Those outlines all turn the same way, so filling with the non-zero rule
 * merges them. The built-in stroke font decodes UTF-8, looks up glyph polylines in font units,
 * scales them by size / 5 with y flipped, and strokes them into a Path for fill.
 */
#include "raster.h"

#include <map>

namespace raster {

namespace {

constexpr float kPi = 3.14159265358979f;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Shoelace formula, where the sign gives the turning direction. For (0,0),(1,0),(1,1),(0,1) the
// terms sum to 2, so the result is +1. The modulo joins the last vertex back to the first, and an
// empty Poly yields 0 without dividing by its size.
float signed_area(const Poly& p)
{
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& u = p[i];
        const Pt& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// All closed outlines turn the same way, so that overlapping parts of one path add up
// under the non-zero rule.
Poly oriented(Poly p)
{
    if (signed_area(p) < 0)
        std::reverse(p.begin(), p.end());
    return p;
}

} // namespace

// Unpacks 0xRRGGBB into 0..1 channels, e.g. 0xFF8000 gives (1, 0.502, 0) with the given alpha.
Col hex(uint32_t rgb, float a)
{
    return Col(((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a);
}

// Linear interpolation of all four channels. t is not clamped, so values outside 0..1 extrapolate;
// the paints clamp t themselves, and set clamps the stored result.
Col mix(const Col& x, const Col& y, float t)
{
    return Col(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
}

Col with_alpha(const Col& c, float a) { return Col(c.r, c.g, c.b, a); }

// Pixels are stored row-major as r, g, b with no alpha channel; alpha only matters while blending.
Image::Image(int w, int h, Col fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 3)
{
    for (size_t i = 0; i < px_.size(); i += 3) {
        px_[i] = fill.r;
        px_[i + 1] = fill.g;
        px_[i + 2] = fill.b;
    }
}

// Out-of-range coordinates are clamped to the nearest edge pixel, so reads never fail. An image
// with zero width or height has no valid pixel to clamp to.
Col Image::get(int x, int y) const
{
    x = std::clamp(x, 0, w_ - 1);
    y = std::clamp(y, 0, h_ - 1);
    const size_t i = (static_cast<size_t>(y) * w_ + x) * 3;
    return Col(px_[i], px_[i + 1], px_[i + 2]);
}

// Writes outside the image are ignored, and each channel is clamped to 0..1.
void Image::set(int x, int y, const Col& c)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    const size_t i = (static_cast<size_t>(y) * w_ + x) * 3;
    px_[i] = clamp01(c.r);
    px_[i + 1] = clamp01(c.g);
    px_[i + 2] = clamp01(c.b);
}

void Image::blend(int x, int y, const Col& c, float coverage)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    // Source-over blending with alpha = colour alpha times coverage. A channel at 0 blended toward
    // 1 with alpha 0.5 and coverage 0.5 ends at 0.25.
    const float a = clamp01(c.a * coverage);
    if (a <= 0)
        return;
    const size_t i = (static_cast<size_t>(y) * w_ + x) * 3;
    px_[i] += (clamp01(c.r) - px_[i]) * a;
    px_[i + 1] += (clamp01(c.g) - px_[i + 1]) * a;
    px_[i + 2] += (clamp01(c.b) - px_[i + 2]) * a;
}

void Image::fill(const Path& path, const Col& c, Rule rule)
{
    fill(path, [c](float, float) { return c; }, rule);
}

void Image::fill(const Path& path, const Paint& paint, Rule rule)
{
    // Each edge is stored top-to-bottom (y0 < y1), and dir keeps the original direction: +1 if it
    // ran downward, -1 if upward. The winding count is built from dir.
    struct Edge {
        float x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
    for (const Poly& p : path) {
        for (size_t i = 0; i < p.size(); ++i) {
            const Pt a = p[i];
            const Pt b = p[(i + 1) % p.size()];
            minx = std::min(minx, a.x);
            maxx = std::max(maxx, a.x);
            miny = std::min(miny, a.y);
            maxy = std::max(maxy, a.y);
            // Horizontal edges are never crossed by a sub-scanline, but their vertices still count
            // toward the bounding box above.
            if (a.y == b.y)
                continue;
            if (a.y < b.y)
                edges.push_back({a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
    }
    if (edges.empty())
        return;
    // The bounding box is clipped to the image. A path lying wholly outside the image returns here
    // before any work is done.
    const int x0 = std::max(0, static_cast<int>(std::floor(minx)));
    const int x1 = std::min(w_ - 1, static_cast<int>(std::floor(maxx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(miny)));
    const int y1 = std::min(h_ - 1, static_cast<int>(std::floor(maxy)));
    if (x0 > x1 || y0 > y1)
        return;
    // Five sub-scanlines per pixel row, at offsets 0.1, 0.3 … 0.9, each worth a fifth of full
    // coverage.
    const int S = 5;
    const float wsub = 1.0f / S;
    std::vector<float> cov(static_cast<size_t>(x1 - x0 + 2));
    std::vector<std::pair<float, int>> xs;
    for (int py = y0; py <= y1; ++py) {
        std::fill(cov.begin(), cov.end(), 0.f);
        bool any = false;
        for (int s = 0; s < S; ++s) {
            const float sy = py + (s + 0.5f) * wsub;
            xs.clear();
            // The half-open test sy >= y0 && sy < y1 counts a vertex shared by two consecutive
            // edges only once.
            for (const Edge& e : edges)
                if (sy >= e.y0 && sy < e.y1)
                    xs.push_back({e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
            if (xs.size() < 2)
                continue;
            std::sort(xs.begin(), xs.end());
            int wind = 0;
            // After sorting, consecutive crossings bound spans. The winding after crossing k
            // decides whether the span up to crossing k+1 is inside. For even-odd, wind % 2 is -1
            // for odd negative windings, which still tests as nonzero.
            for (size_t k = 0; k + 1 < xs.size(); ++k) {
                wind += xs[k].second;
                const bool inside = rule == Rule::NonZero ? wind != 0 : (wind % 2) != 0;
                if (!inside)
                    continue;
                // Spans are clipped to the pixel columns x0 through x1, whose right edge is x1 +
                // 1.
                float a = std::max(xs[k].first, static_cast<float>(x0));
                float b = std::min(xs[k + 1].first, static_cast<float>(x1 + 1));
                if (b <= a)
                    continue;
                any = true;
                // A span lends partial coverage to its end pixels and full coverage between them.
                // For the span 2.3–4.6, pixel 2 gets 0.7 × 0.2 = 0.14, pixel 3 gets 0.2 and pixel
                // 4 gets 0.6 × 0.2 = 0.12.
                const int ia = static_cast<int>(std::floor(a));
                const int ib = static_cast<int>(std::floor(b));
                if (ia == ib) {
                    cov[ia - x0] += (b - a) * wsub;
                } else {
                    cov[ia - x0] += (ia + 1 - a) * wsub;
                    for (int i = ia + 1; i < ib; ++i)
                        cov[i - x0] += wsub;
                    // When b sits exactly at x1 + 1, ib lies past the box and its remainder is
                    // zero, so that write is skipped.
                    if (ib <= x1)
                        cov[ib - x0] += (b - ib) * wsub;
                }
            }
        }
        if (!any)
            continue;
        for (int px = x0; px <= x1; ++px) {
            const float c = cov[px - x0];
            // The paint is sampled at the pixel centre. The cap at 1 only trims float excess,
            // since five sub-scanlines each add at most 0.2.
            if (c > 0.001f)
                blend(px, py, paint(px + 0.5f, py + 0.5f), std::min(c, 1.f));
        }
    }
}

void Image::map(const std::function<Col(int, int, const Col&)>& f)
{
    // f receives each pixel's current colour, and set clamps whatever it returns.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            set(x, y, f(x, y, get(x, y)));
}

// Three successive box blurs of width 2 × radius + 1, each a horizontal pass into tmp followed by
// a vertical pass back into px_. Near the borders the window averages only the pixels that exist,
// so edges are not darkened by padding.
void Image::blur(int radius)
{
    if (radius <= 0)
        return;
    std::vector<float> tmp(px_.size());
    for (int pass = 0; pass < 3; ++pass) {
        // rows
        for (int y = 0; y < h_; ++y)
            for (int ch = 0; ch < 3; ++ch) {
                // The starting window for position 0 covers positions 0 through radius; n tracks
                // how many of them lie inside the image.
                float acc = 0;
                int n = 0;
                for (int x = -radius; x <= radius; ++x)
                    if (x >= 0 && x < w_) {
                        acc += px_[(static_cast<size_t>(y) * w_ + x) * 3 + ch];
                        ++n;
                    }
                for (int x = 0; x < w_; ++x) {
                    tmp[(static_cast<size_t>(y) * w_ + x) * 3 + ch] = acc / n;
                    // Slides the window: after writing position x, drop x - radius and add x +
                    // radius + 1, ready for the next position.
                    const int out = x - radius, in = x + radius + 1;
                    if (out >= 0) {
                        acc -= px_[(static_cast<size_t>(y) * w_ + out) * 3 + ch];
                        --n;
                    }
                    if (in < w_) {
                        acc += px_[(static_cast<size_t>(y) * w_ + in) * 3 + ch];
                        ++n;
                    }
                }
            }
        // columns
        for (int x = 0; x < w_; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                float acc = 0;
                int n = 0;
                for (int y = -radius; y <= radius; ++y)
                    if (y >= 0 && y < h_) {
                        acc += tmp[(static_cast<size_t>(y) * w_ + x) * 3 + ch];
                        ++n;
                    }
                for (int y = 0; y < h_; ++y) {
                    px_[(static_cast<size_t>(y) * w_ + x) * 3 + ch] = acc / n;
                    const int out = y - radius, in = y + radius + 1;
                    if (out >= 0) {
                        acc -= tmp[(static_cast<size_t>(out) * w_ + x) * 3 + ch];
                        --n;
                    }
                    if (in < h_) {
                        acc += tmp[(static_cast<size_t>(in) * w_ + x) * 3 + ch];
                        ++n;
                    }
                }
            }
    }
}

void Image::draw(const Image& src, float x, float y, float a)
{
    // The offset is rounded to whole pixels; each source pixel is blended with opacity a, and
    // blend drops any that land outside this image.
    const int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
    for (int sy = 0; sy < src.h(); ++sy)
        for (int sx = 0; sx < src.w(); ++sx)
            blend(ox + sx, oy + sy, src.get(sx, sy), a);
}

// Box-filter resampling: each output pixel averages the source block from x·fx to (x+1)·fx.
// Scaling 925 wide to 200 gives fx = 4.625, so output 0 averages sources 0–3 and output 1 averages
// sources 4–8. At least one source pixel is always taken, so enlarging repeats pixels.
Image Image::scaled(int w, int h) const
{
    Image out(w, h);
    const float fx = static_cast<float>(w_) / w, fy = static_cast<float>(h_) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx0 = static_cast<int>(x * fx), sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) * fx));
            const int sy0 = static_cast<int>(y * fy), sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) * fy));
            float r = 0, g = 0, b = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const Col c = get(sx, sy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            out.set(x, y, Col(r / n, g / n, b / n));
        }
    return out;
}

// ---- shapes ---------------------------------------------------------------

Poly rect(float x, float y, float w, float h)
{
    return oriented({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Poly rrect(float x, float y, float w, float h, float r)
{
    // The radius is limited to half the shorter side. Each corner adds 9 points over 90°, starting
    // at the top of the top-right corner; r = 0 collapses each corner to a point repeated 9 times.
    r = std::min({r, w / 2, h / 2});
    Poly p;
    auto corner = [&](float cx, float cy, float a0) {
        for (int i = 0; i <= 8; ++i) {
            const float a = (a0 + i * 90.f / 8) * kPi / 180;
            p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    };
    corner(x + w - r, y + r, 270);
    corner(x + w - r, y + h - r, 0);
    corner(x + r, y + h - r, 90);
    corner(x + r, y + r, 180);
    return oriented(p);
}

Poly arc(float cx, float cy, float rx, float ry, float a0, float a1, int segments)
{
    // Angles are in degrees and run counter-clockwise on screen, because y is subtracted. The
    // default segment count grows with sweep and radius: a full circle of radius 20 gets 20 × 2.5
    // + 8 = 58. The result is an open polyline of segments + 1 points and is not oriented.
    if (segments <= 0)
        segments = std::max(8, static_cast<int>(std::fabs(a1 - a0) / 360.f * std::max(rx, ry) * 2.5f) + 8);
    Poly p;
    for (int i = 0; i <= segments; ++i) {
        const float a = (a0 + (a1 - a0) * i / segments) * kPi / 180;
        p.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return p;
}

Poly ellipse(float cx, float cy, float rx, float ry, int segments)
{
    if (segments <= 0)
        segments = std::max(16, static_cast<int>(std::max(rx, ry) * 2.5f));
    // A 360° arc ends where it starts, so the duplicate closing point is dropped. The default
    // count is max(16, 2.5 × radius), e.g. 25 for radius 10.
    Poly p = arc(cx, cy, rx, ry, 0, 360, segments);
    p.pop_back();
    return oriented(p);
}

Poly translate(Poly p, float dx, float dy)
{
    for (Pt& q : p) {
        q.x += dx;
        q.y += dy;
    }
    return p;
}

Poly rotate(Poly p, float cx, float cy, float degrees)
{
    // Standard rotation about (cx, cy). In these y-down coordinates a positive angle turns
    // clockwise on screen: (1,0) rotated by 90° goes to (0,1).
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    for (Pt& q : p) {
        const float x = q.x - cx, y = q.y - cy;
        q.x = cx + x * c - y * s;
        q.y = cy + x * s + y * c;
    }
    return p;
}

Poly scale(Poly p, float cx, float cy, float sx, float sy)
{
    for (Pt& q : p) {
        q.x = cx + (q.x - cx) * sx;
        q.y = cy + (q.y - cy) * sy;
    }
    return p;
}

// Round caps and joins come from a disc at every vertex, plus a rectangle per segment offset by
// half the width along its normal. The pieces overlap and stay separate, so fill them with the
// non-zero rule; the even-odd rule would cut holes where they overlap.
Path stroke(const Poly& line, float width, bool closed)
{
    Path out;
    const float r = width / 2;
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i)
        out.push_back(ellipse(line[i].x, line[i].y, r, r, std::max(12, static_cast<int>(r * 6))));
    // A closed line adds the segment from the last point back to the first. An empty line yields
    // no segments without underflowing n - 1.
    const size_t segs = closed ? n : (n ? n - 1 : 0);
    for (size_t i = 0; i < segs; ++i) {
        const Pt a = line[i], b = line[(i + 1) % n];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // A zero-length segment has no direction for a normal; the discs already cover its ends.
        if (len < 1e-6f)
            continue;
        const float nx = -dy / len * r, ny = dx / len * r;
        out.push_back(oriented({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}));
    }
    return out;
}

Path ring(float cx, float cy, float rx, float ry, float width)
{
    // Both ellipses are oriented the same way, so the inner one becomes a hole only under the
    // even-odd rule. Under non-zero it is covered twice and filled.
    return {ellipse(cx, cy, rx + width / 2, ry + width / 2), ellipse(cx, cy, rx - width / 2, ry - width / 2)};
}

// ---- paints ---------------------------------------------------------------

Paint linear(Pt p0, const Col& c0, Pt p1, const Col& c1)
{
    // Projects the point onto the p0→p1 axis: t is 0 at p0 and 1 at p1, clamped beyond. With p0 =
    // (0,0) and p1 = (10,0), x = 2.5 gives t = 0.25. The 1e-6 floor avoids dividing by zero when
    // p0 equals p1.
    const float dx = p1.x - p0.x, dy = p1.y - p0.y;
    const float l2 = std::max(1e-6f, dx * dx + dy * dy);
    return [=](float x, float y) { return mix(c0, c1, clamp01(((x - p0.x) * dx + (y - p0.y) * dy) / l2)); };
}

Paint radial(Pt c, float radius, const Col& inner, const Col& outer)
{
    return [=](float x, float y) {
        // t is the distance from c divided by radius, clamped, so everything past radius takes the
        // outer colour.
        const float d = std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y)) / radius;
        return mix(inner, outer, clamp01(d));
    };
}

float noise(int x, int y, int seed)
{
    // Integer hash of (x, y, seed). The low 24 bits over 2^24 give a repeatable value in [0, 1).
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Value noise: the four hashed lattice corners around (x, y) are blended bilinearly with
// smoothstep weights 3t² − 2t³. The result is continuous and equals noise(ix, iy, seed) at integer
// points.
float smooth_noise(float x, float y, int seed)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float a = noise(ix, iy, seed), b = noise(ix + 1, iy, seed);
    const float c = noise(ix, iy + 1, seed), d = noise(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// ---- the stroke font ------------------------------------------------------

namespace {

// Glyphs in font units: x to the right, y up from the baseline; x-height 5, caps 7.
struct Glyph {
    // Open polylines, each stroked separately; a single-point stroke becomes a disc.
    std::vector<Poly> strokes;
    // Advance in font units, not counting the inter-glyph gap.
    float width = 0;
};

Poly U(std::initializer_list<std::pair<float, float>> pts)
{
    Poly p;
    for (auto& q : pts)
        p.push_back({q.first, q.second});
    return p;
}

// Arc in font units (y up, angles counter-clockwise).
Poly arcu(float cx, float cy, float rx, float ry, float a0, float a1)
{
    Poly p;
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        const float a = (a0 + (a1 - a0) * i / n) * kPi / 180;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

// Diacritics sit above the x-height, centred near c.
Poly acute(float c) { return U({{c - 0.3f, 6.3f}, {c + 1.0f, 8.0f}}); }
Poly caron(float c) { return U({{c - 1.2f, 7.9f}, {c, 6.5f}, {c + 1.2f, 7.9f}}); }
Poly dot(float x) { return U({{x, 6.8f}}); }

const std::map<char32_t, Glyph>& glyphs()
{
    // Built once, on the first call, as a function-local static.
    static const std::map<char32_t, Glyph> g = [] {
        std::map<char32_t, Glyph> m;
        // A shared 4-by-5 ellipse used by a, b, g, o and p.
        const Poly bowl = arcu(2, 2.5f, 2, 2.5f, 0, 360);
        m[U'a'] = {{bowl, U({{4, 5}, {4, 0}})}, 4};
        m[U'b'] = {{U({{0, 7.3f}, {0, 0}}), bowl}, 4};
        m[U'e'] = {{U({{0.05f, 2.55f}, {4, 2.55f}}), arcu(2, 2.5f, 2, 2.5f, 0, 318)}, 4};
        {
            Poly stem = U({{4, 5}, {4, -0.6f}});
            Poly hook = arcu(2, -0.6f, 2, 1.9f, 0, -155);
            m[U'g'] = {{bowl, stem, hook}, 4};
        }
        m[U'i'] = {{U({{0, 5}, {0, 0}}), dot(0)}, 0};
        m[U'j'] = {{U({{0.9f, 5}, {0.9f, -1.0f}}), arcu(-0.3f, -1.0f, 1.2f, 1.5f, 0, -150), dot(0.9f)}, 0.9f};
        m[U'k'] = {{U({{0, 7.3f}, {0, 0}}), U({{3.6f, 5}, {0.1f, 1.8f}}), U({{1.3f, 2.9f}, {3.8f, 0}})}, 3.8f};
        m[U'l'] = {{U({{0, 7.3f}, {0, 0}})}, 0};
        m[U'm'] = {{U({{0, 5}, {0, 0}}), arcu(1.6f, 3.4f, 1.6f, 1.6f, 180, 0), U({{3.2f, 3.4f}, {3.2f, 0}}),
                    arcu(4.8f, 3.4f, 1.6f, 1.6f, 180, 0), U({{6.4f, 3.4f}, {6.4f, 0}})},
                   6.4f};
        m[U'n'] = {{U({{0, 5}, {0, 0}}), arcu(2, 3, 2, 2, 180, 0), U({{4, 3}, {4, 0}})}, 4};
        m[U'o'] = {{bowl}, 4};
        m[U'p'] = {{U({{0, 5}, {0, -2.5f}}), bowl}, 4};
        m[U'r'] = {{U({{0, 5}, {0, 0}}), arcu(2.3f, 2.9f, 2.3f, 2.1f, 180, 70)}, 2.9f};
        {
            Poly s = arcu(2, 3.75f, 1.85f, 1.25f, 35, 270);
            Poly lower = arcu(2, 1.25f, 1.95f, 1.25f, 90, -148);
            s.insert(s.end(), lower.begin() + 1, lower.end());
            m[U's'] = {{s}, 4};
        }
        m[U't'] = {{U({{0.9f, 6.6f}, {0.9f, 1.1f}}), arcu(2.1f, 1.1f, 1.2f, 1.1f, 180, 270), U({{2.1f, 0}, {2.8f, 0.1f}}),
                    U({{-0.2f, 5}, {2.6f, 5}})},
                   2.6f};
        m[U'u'] = {{U({{0, 5}, {0, 2}}), arcu(2, 2, 2, 2, 180, 360), U({{4, 5}, {4, 0}})}, 4};
        m[U'v'] = {{U({{0, 5}, {2, 0}, {4, 5}})}, 4};
        m[U'y'] = {{U({{0, 5}, {2.1f, 0.2f}}), U({{4.2f, 5}, {1.6f, -1.6f}, {1.1f, -2.3f}, {0.2f, -2.5f}})}, 4.2f};
        m[U'z'] = {{U({{0.1f, 5}, {4, 5}, {0, 0}, {4.1f, 0}})}, 4.1f};
        m[U'V'] = {{U({{0, 7}, {2.6f, 0}, {5.2f, 7}})}, 5.2f};
        m[U'D'] = {{U({{1.8f, 0}, {0, 0}, {0, 7}, {1.8f, 7}}), arcu(1.8f, 3.5f, 3.2f, 3.5f, 90, -90)}, 5.0f};
        m[U'N'] = {{U({{0, 0}, {0, 7}, {4.6f, 0}, {4.6f, 7}})}, 4.6f};
        m[U'K'] = {{U({{0, 0}, {0, 7}}), U({{4.3f, 7}, {0.1f, 2.6f}}), U({{1.5f, 4.1f}, {4.5f, 0}})}, 4.5f};
        // Copies an already-defined base glyph and appends the extra strokes. dropDot removes the
        // last stroke, which for i is its dot, so the acute replaces it.
        auto with = [&](char32_t base, std::vector<Poly> extra, bool dropDot = false) {
            Glyph gl = m[base];
            if (dropDot)
                gl.strokes.pop_back();
            for (auto& p : extra)
                gl.strokes.push_back(p);
            return gl;
        };
        m[U'í'] = with(U'i', {acute(0)}, true);
        m[U'á'] = with(U'a', {acute(2)});
        m[U'ě'] = with(U'e', {caron(2)});
        m[U'ř'] = with(U'r', {caron(1.4f)});
        m[U'ý'] = with(U'y', {acute(2.2f)});
        m[U' '] = {{}, 1.2f};
        return m;
    }();
    return g;
}

// Decodes UTF-8 by lead byte without validation. For é, bytes C3 A9 give (0x03 << 6) | 0x29 =
// 0xE9. A truncated sequence at the end builds its code point from the bytes that remain, and i
// then passes the end, stopping the loop.
std::u32string decode(const std::string& s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            n = 2;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            n = 3;
        } else {
            cp = c & 0x07;
            n = 4;
        }
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Every advance is the glyph width plus kGap + 1 font units.
constexpr float kGap = 1.25f;

} // namespace

float text_width(const std::string& utf8, float size)
{
    // One font unit is size / 5, so the 5-unit x-height equals size. Unknown characters count 3
    // units, and no gap follows the last glyph. For "ab" at size 10: (4 + 2.25 + 4) × 2 = 20.5.
    const float u = size / 5;
    float w = 0;
    const std::u32string t = decode(utf8);
    for (size_t i = 0; i < t.size(); ++i) {
        auto it = glyphs().find(t[i]);
        const float gw = it == glyphs().end() ? 3 : it->second.width;
        w += gw + (i + 1 < t.size() ? kGap + 1 : 0);
    }
    return w * u;
}

// y is the baseline, and font y is subtracted to point it down. The stroke width is weight × size
// pixels, e.g. 2 for size 20 and weight 0.1.
Path text(const std::string& utf8, float x, float y, float size, float weight)
{
    const float u = size / 5;
    const float width = weight * size;
    Path out;
    float pen = 0;
    for (char32_t c : decode(utf8)) {
        auto it = glyphs().find(c);
        // Unknown code points leave a blank advance, matching the one text_width counts for them.
        if (it == glyphs().end()) {
            pen += 3 + kGap + 1;
            continue;
        }
        for (const Poly& s : it->second.strokes) {
            Poly p;
            for (const Pt& q : s)
                p.push_back({x + (pen + q.x) * u, y - q.y * u});
            for (Poly& piece : stroke(p, width))
                out.push_back(piece);
        }
        pen += it->second.width + kGap + 1;
    }
    return out;
}

} // namespace raster
