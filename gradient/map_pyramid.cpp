/*
 * Builds a chain of ever-halved RGB copies of a map and draws views from it by bilinear sampling
 * of the level picked for the display scale. Each factory first sizes all levels with size_levels,
 * then stores the source level, either as RGB pixels kept in buffers or as colour planes owned
 * through planar, and calls halve_down to fill the smaller levels from the one above by 2 x 2
 * means. For planes, the first halving goes through halve_planes instead, which converts to RGB
 * and splits row bands over up to four threads. render reads RGB levels directly, but samples
 * level 0 planes with separate luma and chroma taps.
 */
#include "map_pyramid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace mapview {

namespace {

// A null flag means the work cannot be cancelled.
bool cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// Each pixel the mean of a 2 x 2 block (a last odd row or column averages with itself).
void halve(const Level& src, unsigned char* d, std::vector<uint16_t>& sums)
{
    const int sw = src.width, sh = src.height;
    // Sizes round up, so a 5 x 3 source gives 3 x 2, and the last odd column and row form blocks
    // of their own.
    const int w = (sw + 1) / 2, h = (sh + 1) / 2;
    const size_t stride = static_cast<size_t>(sw) * 3;
    // One row of vertical pair sums, plus three spare entries that repeat the last pixel when the
    // width is odd. The caller reuses the vector across levels.
    sums.resize(stride + 3);
    for (int y = 0; y < h; ++y) {
        const unsigned char* r0 = src.rgb + static_cast<size_t>(2 * y) * stride;
        // On an odd height the last output row pairs the source row with itself.
        const unsigned char* r1 = 2 * y + 1 < sh ? r0 + stride : r0;
        uint16_t* v = sums.data();
        // A sum of two bytes is at most 510, so it fits in uint16_t.
        for (size_t i = 0; i < stride; ++i)
            v[i] = static_cast<uint16_t>(r0[i] + r1[i]);
        // With the copied pixel, the last block reads the same sums twice, so its mean is the last
        // column's own.
        if (sw % 2) {
            v[stride] = v[stride - 3];
            v[stride + 1] = v[stride - 2];
            v[stride + 2] = v[stride - 1];
        }
        unsigned char* o = d + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            // a holds the sums of two neighbouring pixels, with channels at offsets 0-2 and 3-5.
            // Adding 2 before the shift rounds to nearest: 10+11+12+12 = 45, and (45+2)>>2 = 11.
            const uint16_t* a = v + 6 * x;
            o[3 * x] = static_cast<unsigned char>((a[0] + a[3] + 2) >> 2);
            o[3 * x + 1] = static_cast<unsigned char>((a[1] + a[4] + 2) >> 2);
            o[3 * x + 2] = static_cast<unsigned char>((a[2] + a[5] + 2) >> 2);
        }
    }
}

// Weights of the chroma samples over one block of two pixels on an axis, as the
// library's upsampling spreads them: with chroma at half resolution, sample i spreads
// into pixels 2i and 2i + 1, its neighbours by a quarter into the nearer one, so the
// block's mean takes 1, 6, 1 eighths of samples i - 1, i, i + 1; at full resolution
// the block's two samples by halves. Samples beyond the edge repeat the edge.
struct ChromaTaps {
    int index[3];
    int weight[3];
    int count;
    int total;
};

// factor 2 means chroma at half resolution on this axis, and any other value is treated as full
// resolution. For example, factor 2, i = 0 and extent 4 give indices 0, 0, 1 with weights 1, 6, 1
// and total 8, so the edge sample repeats.
ChromaTaps chroma_taps(int i, int factor, int extent)
{
    auto clamp = [extent](int k) { return std::max(0, std::min(k, extent - 1)); };
    if (factor == 2)
        return {{clamp(i - 1), clamp(i), clamp(i + 1)}, {1, 6, 1}, 3, 8};
    // The third index and weight are unused, because count is 2.
    return {{clamp(2 * i), clamp(2 * i + 1), 0}, {1, 1, 0}, 2, 2};
}

// The first halving of a map kept as colour planes: the mean of each 2 x 2 block of
// the pixels the library would give, that is the mean luma and the mean of the
// upsampled chroma over the block, converted to RGB. Rows y0 to y1 of the half.
void halve_planes(const PlanarImage& p, int w, int y0, int y1, unsigned char* d)
{
    const YccTables& t = ycc_tables();
    std::vector<ChromaTaps> cols;
    // Per output row, these hold the vertically weighted chroma sums across the whole chroma
    // width. They are computed once per row and then filtered horizontally with cols.
    std::vector<int> cbRow, crRow; // chroma of one output row, filtered vertically
    if (p.colour) {
        cols.reserve(static_cast<size_t>(w));
        // Column taps do not depend on the row, so they are computed once per band.
        for (int x = 0; x < w; ++x)
            cols.push_back(chroma_taps(x, p.hs, p.chromaWidth));
        cbRow.resize(static_cast<size_t>(p.chromaWidth));
        crRow.resize(static_cast<size_t>(p.chromaWidth));
    }
    for (int y = y0; y < y1; ++y) {
        const unsigned char* l0 = p.y + static_cast<size_t>(2 * y) * p.yStride;
        // On an odd height the last luma row is used twice.
        const unsigned char* l1 = p.y + static_cast<size_t>(std::min(2 * y + 1, p.height - 1)) * p.yStride;
        // A grey image has no vertical chroma weighting, so the divisor stays 1.
        int total = 1;
        if (p.colour) {
            const ChromaTaps r = chroma_taps(y, p.vs, p.chromaHeight);
            std::fill(cbRow.begin(), cbRow.end(), 0);
            std::fill(crRow.begin(), crRow.end(), 0);
            // A weight of at most 6 times 255 per tap keeps these sums well within int.
            for (int k = 0; k < r.count; ++k) {
                const unsigned char* b = p.cb + static_cast<size_t>(r.index[k]) * p.cStride;
                const unsigned char* c = p.cr + static_cast<size_t>(r.index[k]) * p.cStride;
                const int wk = r.weight[k];
                for (int x = 0; x < p.chromaWidth; ++x) {
                    cbRow[static_cast<size_t>(x)] += wk * b[x];
                    crRow[static_cast<size_t>(x)] += wk * c[x];
                }
            }
            total = r.total;
        }
        unsigned char* o = d + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            // On an odd width the last luma column is used twice.
            const int x0 = 2 * x, x1 = std::min(2 * x + 1, p.width - 1);
            const int luma = (l0[x0] + l0[x1] + l1[x0] + l1[x1] + 2) >> 2;
            if (!p.colour) {
                o[3 * x] = o[3 * x + 1] = o[3 * x + 2] = static_cast<unsigned char>(luma);
                continue;
            }
            const ChromaTaps& c = cols[static_cast<size_t>(x)];
            int cb = 0, cr = 0;
            for (int k = 0; k < c.count; ++k) {
                cb += c.weight[k] * cbRow[static_cast<size_t>(c.index[k])];
                cr += c.weight[k] * crRow[static_cast<size_t>(c.index[k])];
            }
            // all is the product of the vertical and horizontal weight totals, for example 8 x 8 =
            // 64 when chroma is halved both ways. Adding all / 2 to the non-negative sums before
            // dividing rounds to nearest.
            const int all = total * c.total;
            ycc_to_rgb(t, luma, (cb + all / 2) / all, (cr + all / 2) / all, o + 3 * x);
        }
    }
}

// The same over all rows, in bands shared out among a few threads of its own (the
// first halving of a large map is a few hundred million operations). Each band is
// written by one thread only; the threads are joined before the result is used.
bool halve_planes(const PlanarImage& p, int w, int h, unsigned char* d, const std::atomic<bool>* cancel)
{
    // Bands of 128 output rows, handed out one at a time.
    const int band = 128;
    const int bands = (h + band - 1) / band;
    // fetch_add gives each band index to exactly one thread, so no two threads write the same rows
    // of d.
    std::atomic<int> next{0};
    auto work = [&] {
        // Cancellation is checked before each band. A cancelled run leaves d partly written and is
        // reported by the return value.
        for (int b; (b = next.fetch_add(1)) < bands && !cancelled(cancel);)
            halve_planes(p, w, b * band, std::min(h, (b + 1) * band), d);
    };
    // At most three helpers, and never more than bands - 1. A half of at most 128 rows runs on the
    // calling thread alone, and 300 rows (three bands) get two helpers.
    const unsigned helpers = std::min(3u, static_cast<unsigned>(std::max(0, bands - 1)));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    // The calling thread takes bands too, then waits for the helpers.
    work();
    for (std::thread& t : threads)
        t.join();
    return !cancelled(cancel);
}

// Where each output column (or row) samples a plane: the two neighbouring samples and
// the weight of the second, in 1/256; first = -1 outside the map. A sample k of the
// plane lies at map coordinate (k + 0.5) / factor.
struct Tap {
    int first = -1, second = -1, weight = 0;
};

// u is the map coordinate of output pixel i, and u * factor - 0.5 is its position among the
// level's sample centres. For example, with scale 0.25, factor 0.25 and i = 0: u = 2, giving a =
// 0, b = 1 and weight 0, which is exactly sample 0.
void taps(std::vector<Tap>& t, int n, int origin, double scale, int mapExtent, double factor, int extent)
{
    t.assign(static_cast<size_t>(n), Tap());
    for (int i = 0; i < n; ++i) {
        const double u = (origin + i + 0.5) / scale; // map pixels
        // Written as a negated test, so a NaN coordinate also takes the background.
        if (!(u >= 0 && u < mapExtent))
            continue;
        // Within half a sample of the low edge, the position is clamped to 0, and sample 0 is used
        // whole.
        const double ul = std::max(0.0, u * factor - 0.5);
        const int a = std::min(static_cast<int>(ul), extent - 1);
        // At the high edge the second sample repeats the first.
        const int b = std::min(a + 1, extent - 1);
        // The fraction is rounded to 1/256 and capped at 256.
        const int weight = std::min(256, static_cast<int>((ul - a) * 256.0 + 0.5));
        t[static_cast<size_t>(i)] = {a, b, weight};
    }
}

// Both weights are in 1/256, so the combined divisor is 65536, and adding 32768 rounds. The
// largest intermediate, about 255 x 65536, fits in int.
inline int lerp2(int a, int b, int c, int e, int wx, int wy)
{
    const int top = a * (256 - wx) + b * wx;
    const int bottom = c * (256 - wx) + e * wx;
    return (top * (256 - wy) + bottom * wy + 32768) >> 16;
}

// One channel of a plane that has one byte per sample.
inline int sample(const unsigned char* r0, const unsigned char* r1, const Tap& tx, int wy)
{
    return lerp2(r0[tx.first], r0[tx.second], r1[tx.first], r1[tx.second], tx.weight, wy);
}

} // namespace

// Levels are halved, rounding up, until both sides are at most 32. For example, 100 x 40 gives 100
// x 40, 50 x 20 and 25 x 10, which is three levels. The levels start with no pixels.
void MapPyramid::size_levels(int width, int height)
{
    fullWidth = width;
    fullHeight = height;
    levels.assign(1, Level{width, height});
    while (levels.back().width > 32 || levels.back().height > 32)
        levels.push_back(Level{(levels.back().width + 1) / 2, (levels.back().height + 1) / 2});
}

// Each level gets a new buffer appended to buffers, and rgb is set only after it is filled. On
// cancellation, the remaining levels stay absent, so present() is false for them.
void MapPyramid::halve_down(size_t from, const std::atomic<bool>* cancel)
{
    std::vector<uint16_t> sums;
    for (size_t l = from + 1; l < levels.size(); ++l) {
        if (cancelled(cancel))
            return;
        Level& next = levels[l];
        buffers.emplace_back(static_cast<size_t>(next.width) * next.height * 3);
        halve(levels[l - 1], buffers.back().data(), sums);
        next.rgb = buffers.back().data();
    }
}

// A map without pixels gives an empty pyramid.
MapPyramid MapPyramid::from_rgb(RgbImage full, const std::atomic<bool>* cancel)
{
    MapPyramid p;
    if (full.width <= 0 || full.height <= 0)
        return p;
    p.size_levels(full.width, full.height);
    p.buffers.push_back(std::move(full.pixels));
    p.levels[0].rgb = p.buffers.back().data();
    p.halve_down(0, cancel);
    return p;
}

// A map without pixels gives an empty pyramid.
MapPyramid MapPyramid::from_planes(PlanarImage full, const std::atomic<bool>* cancel)
{
    MapPyramid p;
    if (full.width <= 0 || full.height <= 0)
        return p;
    p.size_levels(full.width, full.height);
    p.planar = std::make_unique<PlanarImage>(std::move(full));
    p.levels[0].planes = p.planar.get();
    // A map of at most 32 x 32 has level 0 only and needs no halving.
    if (p.levels.size() > 1) {
        Level& one = p.levels[1];
        p.buffers.emplace_back(static_cast<size_t>(one.width) * one.height * 3);
        if (!halve_planes(*p.planar, one.width, one.height, p.buffers.back().data(), cancel))
            return MapPyramid();
        one.rgb = p.buffers.back().data();
        p.halve_down(1, cancel);
    }
    return p;
}

// A non-positive size gives an empty pyramid.
MapPyramid MapPyramid::preview(RgbImage reduced, int level, int width, int height)
{
    MapPyramid p;
    if (width <= 0 || height <= 0)
        return p;
    p.size_levels(width, height);
    // The level is clamped into the existing range, and a negative value becomes 0.
    const size_t l = std::min(static_cast<size_t>(std::max(level, 0)), p.levels.size() - 1);
    // The picture must have exactly the size that size_levels computed for that level.
    if (reduced.width != p.levels[l].width || reduced.height != p.levels[l].height)
        return MapPyramid(); // not a reduction of this map
    p.buffers.push_back(std::move(reduced.pixels));
    p.levels[l].rgb = p.buffers.back().data();
    // The levels above l stay absent; level_for then skips to l.
    p.halve_down(l, nullptr);
    return p;
}

// wxImage data is packed RGB, 3 bytes per pixel without row padding, so it is copied in one
// memcpy.
MapPyramid MapPyramid::from_image(const wxImage& image)
{
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return MapPyramid();
    RgbImage full;
    full.width = image.GetWidth();
    full.height = image.GetHeight();
    const size_t bytes = static_cast<size_t>(full.width) * full.height * 3;
    full.pixels = PixelBuffer(bytes);
    std::memcpy(full.pixels.data(), image.GetData(), bytes);
    return from_rgb(std::move(full));
}

// For example, scale 0.3 gives floor(log2 3.33) = 1, the half-size copy, which is still larger
// than the view. Scale 0.25 gives 2. A scale of 0.5 or more, zero, a negative value or NaN gives
// level 0.
size_t MapPyramid::level_for(double scale) const
{
    if (empty())
        return 0;
    size_t l = 0;
    if (scale > 0 && scale < 0.5)
        l = std::min(static_cast<size_t>(std::floor(std::log2(1.0 / scale))), levels.size() - 1);
    // A first picture has only its smaller levels: the largest of them stands in.
    while (!levels[l].present() && l + 1 < levels.size())
        ++l;
    return l;
}

void MapPyramid::render(double scale, int vx, int vy, int w, int h, uint32_t background, uint32_t* out,
                        size_t stride) const
{
    if (w <= 0 || h <= 0)
        return;
    auto fill_row = [&](uint32_t* o) { std::fill(o, o + w, background); };
    // The negated test also sends a NaN scale to the background.
    if (empty() || !(scale > 0)) {
        for (int j = 0; j < h; ++j)
            fill_row(out + static_cast<size_t>(j) * stride);
        return;
    }
    const size_t l = level_for(scale);
    const Level& src = levels[l];
    // For level 2, f is 0.25, so the taps map view pixels into that level's samples.
    const double f = std::ldexp(1.0, -static_cast<int>(l)); // level l samples the map 2^-l times
    // thread_local lets the tap vectors keep their memory between calls without being shared by
    // renders in different threads.
    thread_local std::vector<Tap> cols, rows, ccols, crows;
    taps(cols, w, vx, scale, fullWidth, f, src.width);
    taps(rows, h, vy, scale, fullHeight, f, src.height);
    // Only level 0 of a pyramid built from planes has planes, and its size equals the plane size,
    // so f is 1 here.
    const PlanarImage* p = src.planes;
    if (p && p->colour) {
        // Chroma taps use their own factor 1/hs or 1/vs and their own extent.
        taps(ccols, w, vx, scale, fullWidth, 1.0 / p->hs, p->chromaWidth);
        taps(crows, h, vy, scale, fullHeight, 1.0 / p->vs, p->chromaHeight);
    }
    const YccTables& t = ycc_tables();
    for (int j = 0; j < h; ++j) {
        uint32_t* o = out + static_cast<size_t>(j) * stride;
        const Tap& ty = rows[static_cast<size_t>(j)];
        // A row outside the map is filled with the background.
        if (ty.first < 0) {
            fill_row(o);
            continue;
        }
        const int wy = ty.weight;
        if (!p) {
            const unsigned char* r0 = src.at(0, ty.first);
            const unsigned char* r1 = src.at(0, ty.second);
            for (int i = 0; i < w; ++i) {
                const Tap& tx = cols[static_cast<size_t>(i)];
                if (tx.first < 0) {
                    o[i] = background;
                    continue;
                }
                const unsigned char* a = r0 + 3 * tx.first;
                const unsigned char* b = r0 + 3 * tx.second;
                const unsigned char* c = r1 + 3 * tx.first;
                const unsigned char* e = r1 + 3 * tx.second;
                const int wx = tx.weight;
                const uint32_t red = static_cast<uint32_t>(lerp2(a[0], b[0], c[0], e[0], wx, wy));
                const uint32_t green = static_cast<uint32_t>(lerp2(a[1], b[1], c[1], e[1], wx, wy));
                const uint32_t blue = static_cast<uint32_t>(lerp2(a[2], b[2], c[2], e[2], wx, wy));
                o[i] = (red << 16) | (green << 8) | blue;
            }
            continue;
        }
        const unsigned char* y0 = p->y + static_cast<size_t>(ty.first) * p->yStride;
        const unsigned char* y1 = p->y + static_cast<size_t>(ty.second) * p->yStride;
        const unsigned char *b0 = nullptr, *b1 = nullptr, *c0 = nullptr, *c1 = nullptr;
        int wcy = 0;
        if (p->colour) {
            // crows and ccols test the same map coordinate as rows and cols, so any row or column
            // inside the map also has valid chroma taps.
            const Tap& cy = crows[static_cast<size_t>(j)];
            b0 = p->cb + static_cast<size_t>(cy.first) * p->cStride;
            b1 = p->cb + static_cast<size_t>(cy.second) * p->cStride;
            c0 = p->cr + static_cast<size_t>(cy.first) * p->cStride;
            c1 = p->cr + static_cast<size_t>(cy.second) * p->cStride;
            wcy = cy.weight;
        }
        for (int i = 0; i < w; ++i) {
            const Tap& tx = cols[static_cast<size_t>(i)];
            if (tx.first < 0) {
                o[i] = background;
                continue;
            }
            const int luma = sample(y0, y1, tx, wy);
            if (!p->colour) {
                const uint32_t v = static_cast<uint32_t>(luma);
                // Grey planes repeat the luma value in all three channels.
                o[i] = (v << 16) | (v << 8) | v;
                continue;
            }
            const Tap& cx = ccols[static_cast<size_t>(i)];
            unsigned char rgb[3];
            ycc_to_rgb(t, luma, sample(b0, b1, cx, wcy), sample(c0, c1, cx, wcy), rgb);
            o[i] = (static_cast<uint32_t>(rgb[0]) << 16) | (static_cast<uint32_t>(rgb[1]) << 8) | rgb[2];
        }
    }
}

void MapPyramid::render(double scale, int vx, int vy, int w, int h, const wxColour& background, wxImage& out) const
{
    // Sizes are raised to at least 1, so the toolkit image always has pixels.
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (!out.IsOk() || out.GetWidth() != w || out.GetHeight() != h)
        out = wxImage(w, h, false);
    // The view is rendered packed, with a stride of w, into a temporary buffer and then unpacked
    // into the image's RGB bytes.
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    render(scale, vx, vy, w, h, pixel_of(background), px.data(), static_cast<size_t>(w));
    unsigned char* d = out.GetData();
    for (size_t i = 0; i < px.size(); ++i) {
        d[3 * i] = static_cast<unsigned char>(px[i] >> 16);
        d[3 * i + 1] = static_cast<unsigned char>(px[i] >> 8);
        d[3 * i + 2] = static_cast<unsigned char>(px[i]);
    }
}

} // namespace mapview
