#include "view_surface.h"

#include <wx/rawbmp.h>

#include <dlfcn.h>

namespace {

// The few cairo functions needed to make an image surface over memory of our own.
// The toolkit's own build loads cairo into the process; its headers are not needed,
// nor is a library to link: the functions are looked up where the toolkit loaded them.
struct Cairo {
    using Create = void* (*)(unsigned char* data, int format, int width, int height, int stride);
    using Call = void (*)(void* surface);
    using Status = int (*)(void* surface);
    Create create = nullptr;
    Call markDirty = nullptr, flush = nullptr, destroy = nullptr;
    Status status = nullptr;
    static const int kRgb24 = 1; // CAIRO_FORMAT_RGB24: 32 bits a pixel, 0x00RRGGBB in the machine's order

    Cairo()
    {
        create = reinterpret_cast<Create>(::dlsym(RTLD_DEFAULT, "cairo_image_surface_create_for_data"));
        markDirty = reinterpret_cast<Call>(::dlsym(RTLD_DEFAULT, "cairo_surface_mark_dirty"));
        flush = reinterpret_cast<Call>(::dlsym(RTLD_DEFAULT, "cairo_surface_flush"));
        destroy = reinterpret_cast<Call>(::dlsym(RTLD_DEFAULT, "cairo_surface_destroy"));
        status = reinterpret_cast<Status>(::dlsym(RTLD_DEFAULT, "cairo_surface_status"));
    }
    bool ok() const { return create && markDirty && flush && destroy && status; }
};

const Cairo& cairo()
{
    static const Cairo c;
    return c;
}

} // namespace

ViewSurface::~ViewSurface() { release(); }

void ViewSurface::release()
{
    // The graphics bitmap owns the surface and ends it; the memory goes after.
    graphics = wxGraphicsBitmap();
    surface = nullptr;
    copy = wxBitmap();
    copyStale = true;
}

void ViewSurface::resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == w && height == h)
        return;
    release();
    w = width;
    h = height;
    memory.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFF);
}

uint32_t* ViewSurface::write_pixels()
{
    if (surface)
        cairo().flush(surface); // whatever cairo still has to write to them is written
    return memory.data();
}

void ViewSurface::changed()
{
    if (surface)
        cairo().markDirty(surface);
    copyStale = true;
}

void ViewSurface::draw(wxDC& dc)
{
    if (w == 0 || h == 0)
        return;
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    const Cairo& c = cairo();
    if (!surface && gc && c.ok() && gc->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer()) {
        void* s = c.create(reinterpret_cast<unsigned char*>(memory.data()), Cairo::kRgb24, w, h, w * 4);
        if (s && c.status(s) == 0) {
            graphics = gc->GetRenderer()->CreateBitmapFromNativeBitmap(s);
            if (!graphics.IsNull())
                surface = s;
            else
                c.destroy(s);
        } else if (s) {
            c.destroy(s);
        }
    }
    if (surface && gc) {
        gc->DrawBitmap(graphics, 0, 0, w, h);
        return;
    }
    if (copyStale || !copy.IsOk()) {
        if (!copy.IsOk() || copy.GetWidth() != w || copy.GetHeight() != h)
            copy = wxBitmap(w, h, 24);
        wxNativePixelData data(copy);
        if (data) {
            wxNativePixelData::Iterator row(data);
            const uint32_t* src = memory.data();
            for (int y = 0; y < h; ++y, row.OffsetY(data, 1)) {
                wxNativePixelData::Iterator p = row;
                for (int x = 0; x < w; ++x, ++p, ++src) {
                    p.Red() = static_cast<unsigned char>(*src >> 16);
                    p.Green() = static_cast<unsigned char>(*src >> 8);
                    p.Blue() = static_cast<unsigned char>(*src);
                }
            }
        }
        copyStale = false;
    }
    dc.DrawBitmap(copy, 0, 0, false);
}
