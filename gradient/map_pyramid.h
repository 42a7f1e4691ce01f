// The map as the canvas draws it: the full image and copies of it halved again and
// again, built once per map. A view at any display scale is sampled from the copy
// just larger than it, so that no paint and no zoom step ever scales the whole map.
#pragma once

#include <wx/colour.h>
#include <wx/image.h>

#include <memory>
#include <vector>

namespace mapview {

// Pixels of one level: rows of RGB triples without padding.
struct Raster {
    int width = 0, height = 0;
    const unsigned char* rgb = nullptr;
    const unsigned char* at(int x, int y) const { return rgb + (static_cast<size_t>(y) * width + x) * 3; }
};

class MapPyramid
{
public:
    // Keeps the image (shared, not copied) as level 0 and adds the halved copies down
    // to a few dozen pixels. An image that is not Ok, or has no pixels, gives no map.
    void build(const wxImage& image);
    void clear();

    bool empty() const { return levels.empty(); }
    int width() const { return empty() ? 0 : levels[0].width; }
    int height() const { return empty() ? 0 : levels[0].height; }
    size_t level_count() const { return levels.size(); }
    const Raster& level(size_t i) const { return levels[i]; }

    // The level a display scale samples: the smallest copy that is not smaller than
    // the view (2^-L >= scale), level 0 from scale 0.5 upwards.
    size_t level_for(double scale) const;

    // The w x h view whose top-left corner lies at (vx, vy) of the map scaled by
    // `scale`: pixel (i, j) shows the map around ((vx + i + 0.5) / scale,
    // (vy + j + 0.5) / scale), interpolated linearly; where that lies outside the map,
    // the background colour. `out` is reused when it already has the size.
    void render(double scale, int vx, int vy, int w, int h, const wxColour& background, wxImage& out) const;

private:
    struct Buffer; // memory of the halved copies
    wxImage full;  // level 0, shared with the caller
    std::vector<Raster> levels;
    std::vector<std::shared_ptr<Buffer>> buffers;
};

} // namespace mapview
