// The map as the canvas draws it: the whole map and copies of it halved again and
// again. A view at any display scale is sampled from the copy just larger than it, so
// that no paint and no zoom step ever scales the whole map.
//
// The whole map is kept as the colour planes of its JPEG file (half the memory of RGB
// pixels) or as RGB pixels; the halved copies are RGB. A pyramid is built once, in any
// thread, and never changes afterwards: built in a worker, it can be handed to the GUI
// thread and read there without locks.
#pragma once

#include "map_decode.h"

#include <wx/colour.h>
#include <wx/image.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace mapview {

// One level: RGB rows without padding, or (the whole map only) the file's colour planes.
struct Level {
    int width = 0, height = 0;
    const unsigned char* rgb = nullptr;
    const PlanarImage* planes = nullptr;
    bool present() const { return rgb != nullptr || planes != nullptr; }
    const unsigned char* at(int x, int y) const { return rgb + (static_cast<size_t>(y) * width + x) * 3; }
};

class MapPyramid
{
public:
    // The whole map from RGB pixels (their memory is taken over), and its halved copies.
    static MapPyramid from_rgb(RgbImage full, const std::atomic<bool>* cancel = nullptr);
    // The whole map from the colour planes of its file (taken over), and its halved copies.
    static MapPyramid from_planes(PlanarImage full, const std::atomic<bool>* cancel = nullptr);
    // The first picture of a map of width x height: the map reduced 2^level times, and
    // its halved copies. The larger levels are missing; views that want them are drawn
    // from the reduced picture until the whole map replaces the pyramid.
    static MapPyramid preview(RgbImage reduced, int level, int width, int height);
    // A toolkit image (copied). An image that is not Ok, or has no pixels, gives no map.
    static MapPyramid from_image(const wxImage& image);
    void build(const wxImage& image) { *this = from_image(image); }
    void clear() { *this = MapPyramid(); }

    bool empty() const { return levels.empty(); }
    int width() const { return fullWidth; }
    int height() const { return fullHeight; }
    size_t level_count() const { return levels.size(); }
    const Level& level(size_t i) const { return levels[i]; }
    // Whether every level is there (not a first picture).
    bool complete() const { return !levels.empty() && levels[0].present(); }

    // The level a display scale samples: the smallest copy that is not smaller than the
    // view (2^-L >= scale), level 0 from scale 0.5 upwards; when that level is missing,
    // the largest level there is.
    size_t level_for(double scale) const;

    // The w x h view whose top-left corner lies at (vx, vy) of the map scaled by
    // `scale`: pixel (i, j) shows the map around ((vx + i + 0.5) / scale,
    // (vy + j + 0.5) / scale), interpolated linearly; where that lies outside the map,
    // the background. Pixels are 0x00RRGGBB, rows `stride` pixels apart.
    void render(double scale, int vx, int vy, int w, int h, uint32_t background, uint32_t* out,
                size_t stride) const;
    // The same into a toolkit image, made anew when it has another size.
    void render(double scale, int vx, int vy, int w, int h, const wxColour& background, wxImage& out) const;

private:
    int fullWidth = 0, fullHeight = 0;
    std::vector<Level> levels;
    std::vector<PixelBuffer> buffers;
    std::unique_ptr<PlanarImage> planar;

    // Sizes of every level of a map, down to a few dozen pixels.
    void size_levels(int width, int height);
    // Fills the levels below `from` by halving.
    void halve_down(size_t from, const std::atomic<bool>* cancel);
};

// A pixel 0x00RRGGBB of a colour.
inline uint32_t pixel_of(const wxColour& c)
{
    return (static_cast<uint32_t>(c.Red()) << 16) | (static_cast<uint32_t>(c.Green()) << 8) | c.Blue();
}

} // namespace mapview
