// The picture a canvas shows, in memory of its own that is kept while the canvas keeps
// its size, and drawn into the window without being copied or converted: the toolkit
// paints with cairo on GTK 3, and a cairo image surface is made over this memory once.
// Where that cannot be done (cairo not found in the process, a drawing context without
// cairo) the pixels are copied into a bitmap of the same life instead.
#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <cstdint>
#include <vector>

class ViewSurface
{
public:
    ViewSurface() = default;
    ~ViewSurface();
    ViewSurface(const ViewSurface&) = delete;
    ViewSurface& operator=(const ViewSurface&) = delete;

    // Gives the surface w x h pixels; the memory stays while the size does.
    void resize(int w, int h);
    int width() const { return w; }
    int height() const { return h; }
    // The pixels to write, 0x00RRGGBB, rows stride() pixels apart; changed() after.
    uint32_t* write_pixels();
    size_t stride() const { return static_cast<size_t>(w); }
    void changed();
    const uint32_t* pixels() const { return memory.data(); }
    // Draws the surface at (0, 0) of the device.
    void draw(wxDC& dc);

    // Whether the pixels reach the window without a copy (for tests and measurements).
    bool direct() const { return surface != nullptr; }

private:
    int w = 0, h = 0;
    std::vector<uint32_t> memory;
    void* surface = nullptr;     // the cairo surface over memory, owned by `graphics`
    wxGraphicsBitmap graphics;   // the surface as the toolkit's graphics bitmap
    wxBitmap copy;               // the other way
    bool copyStale = true;
    void release();
};
