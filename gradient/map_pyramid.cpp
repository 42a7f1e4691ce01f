#include "map_pyramid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace mapview {

// Memory for a halved copy, mapped on its own and marked for huge pages: touching a
// hundred megabytes page by page costs far more than computing the pixels.
struct MapPyramid::Buffer {
    unsigned char* data = nullptr;
    size_t size = 0;
    explicit Buffer(size_t n) : size(n)
    {
        void* p = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        ::madvise(p, n, MADV_HUGEPAGE);
        data = static_cast<unsigned char*>(p);
    }
    ~Buffer() { ::munmap(data, size); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
};

namespace {

// Each pixel the mean of a 2 x 2 block (a last odd row or column averages with itself).
void halve(const Raster& src, unsigned char* d, std::vector<uint16_t>& sums)
{
    const int sw = src.width, sh = src.height;
    const int w = (sw + 1) / 2, h = (sh + 1) / 2;
    const size_t stride = static_cast<size_t>(sw) * 3;
    sums.resize(stride + 3);
    for (int y = 0; y < h; ++y) {
        const unsigned char* r0 = src.rgb + static_cast<size_t>(2 * y) * stride;
        const unsigned char* r1 = 2 * y + 1 < sh ? r0 + stride : r0;
        uint16_t* v = sums.data();
        for (size_t i = 0; i < stride; ++i)
            v[i] = static_cast<uint16_t>(r0[i] + r1[i]);
        if (sw % 2) {
            v[stride] = v[stride - 3];
            v[stride + 1] = v[stride - 2];
            v[stride + 2] = v[stride - 1];
        }
        unsigned char* o = d + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            const uint16_t* a = v + 6 * x;
            o[3 * x] = static_cast<unsigned char>((a[0] + a[3] + 2) >> 2);
            o[3 * x + 1] = static_cast<unsigned char>((a[1] + a[4] + 2) >> 2);
            o[3 * x + 2] = static_cast<unsigned char>((a[2] + a[5] + 2) >> 2);
        }
    }
}

// Where each output column (or row) samples a level: the two neighbouring source
// pixels and the weight of the second, in 1/256; first = -1 outside the map.
struct Tap {
    int first = -1, second = -1, weight = 0;
};

void taps(std::vector<Tap>& t, int n, int origin, double scale, int mapExtent, double levelFactor, int levelExtent)
{
    t.assign(static_cast<size_t>(n), Tap());
    for (int i = 0; i < n; ++i) {
        const double u = (origin + i + 0.5) / scale; // map pixels
        if (!(u >= 0 && u < mapExtent))
            continue;
        const double ul = std::max(0.0, u * levelFactor - 0.5);
        const int a = std::min(static_cast<int>(ul), levelExtent - 1);
        const int b = std::min(a + 1, levelExtent - 1);
        const int weight = std::min(256, static_cast<int>((ul - a) * 256.0 + 0.5));
        t[static_cast<size_t>(i)] = {a, b, weight};
    }
}

} // namespace

void MapPyramid::clear()
{
    levels.clear();
    buffers.clear();
    full = wxImage();
}

void MapPyramid::build(const wxImage& image)
{
    clear();
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return;
    full = image;
    levels.push_back(Raster{image.GetWidth(), image.GetHeight(), image.GetData()});
    std::vector<uint16_t> sums;
    while (levels.back().width > 32 || levels.back().height > 32) {
        const Raster& src = levels.back();
        Raster next;
        next.width = (src.width + 1) / 2;
        next.height = (src.height + 1) / 2;
        auto buffer = std::make_shared<Buffer>(static_cast<size_t>(next.width) * next.height * 3);
        halve(src, buffer->data, sums);
        next.rgb = buffer->data;
        buffers.push_back(buffer);
        levels.push_back(next);
    }
}

size_t MapPyramid::level_for(double scale) const
{
    if (empty() || !(scale > 0) || scale >= 0.5)
        return 0;
    const size_t l = static_cast<size_t>(std::floor(std::log2(1.0 / scale)));
    return std::min(l, levels.size() - 1);
}

void MapPyramid::render(double scale, int vx, int vy, int w, int h, const wxColour& background, wxImage& out) const
{
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (!out.IsOk() || out.GetWidth() != w || out.GetHeight() != h)
        out = wxImage(w, h, false);
    unsigned char* d = out.GetData();
    const unsigned char bg[3] = {background.Red(), background.Green(), background.Blue()};
    const size_t n = static_cast<size_t>(w) * h;
    for (size_t i = 0; i < n; ++i) {
        d[3 * i] = bg[0];
        d[3 * i + 1] = bg[1];
        d[3 * i + 2] = bg[2];
    }
    if (empty() || !(scale > 0))
        return;
    const size_t l = level_for(scale);
    const Raster& src = levels[l];
    const double factor = std::ldexp(1.0, -static_cast<int>(l));
    std::vector<Tap> cols, rows;
    taps(cols, w, vx, scale, width(), factor, src.width);
    taps(rows, h, vy, scale, height(), factor, src.height);
    for (int j = 0; j < h; ++j) {
        const Tap& ty = rows[static_cast<size_t>(j)];
        if (ty.first < 0)
            continue;
        const unsigned char* r0 = src.at(0, ty.first);
        const unsigned char* r1 = src.at(0, ty.second);
        const int wy = ty.weight;
        unsigned char* o = d + static_cast<size_t>(j) * w * 3;
        for (int i = 0; i < w; ++i) {
            const Tap& tx = cols[static_cast<size_t>(i)];
            if (tx.first < 0)
                continue;
            const int wx = tx.weight;
            const unsigned char* a = r0 + 3 * tx.first;
            const unsigned char* b = r0 + 3 * tx.second;
            const unsigned char* c = r1 + 3 * tx.first;
            const unsigned char* e = r1 + 3 * tx.second;
            for (int k = 0; k < 3; ++k) {
                const int top = a[k] * (256 - wx) + b[k] * wx;
                const int bottom = c[k] * (256 - wx) + e[k] * wx;
                o[3 * i + k] = static_cast<unsigned char>((top * (256 - wy) + bottom * wy + 32768) >> 16);
            }
        }
    }
}

} // namespace mapview
