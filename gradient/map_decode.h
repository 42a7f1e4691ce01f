// The map image read with the JPEG library (libjpeg-turbo) straight into memory of our
// own: a picture reduced by the library's DCT scaling for the first paint, and the
// whole map in the colour planes the file holds, which need half the memory of RGB
// pixels. No window is needed here, and nothing of the GUI toolkit is used: these run
// in worker threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mapview {

// Memory for pixels, mapped on its own and marked for huge pages: touching hundreds of
// megabytes page by page costs far more than decoding them. Nothing fills it before the
// decoder or the halving writes it. Moves, never copies.
class PixelBuffer
{
public:
    PixelBuffer() = default;
    explicit PixelBuffer(size_t bytes); // throws std::bad_alloc
    ~PixelBuffer();
    PixelBuffer(PixelBuffer&& o) noexcept;
    PixelBuffer& operator=(PixelBuffer&& o) noexcept;
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    unsigned char* data() const { return bytes; }
    size_t size() const { return length; }

private:
    unsigned char* bytes = nullptr;
    size_t length = 0;
};

// RGB pixels, rows of triples without padding.
struct RgbImage {
    int width = 0, height = 0;
    PixelBuffer pixels;
};

// The colour planes of a JPEG file as it holds them: luma Y at full size and, for a
// colour image, the chroma planes Cb and Cr at 1 / hs of the width and 1 / vs of the
// height (hs, vs 1 or 2). Each plane's rows are `stride` bytes apart.
struct PlanarImage {
    int width = 0, height = 0;
    bool colour = false;   // false: a grey image, Y only
    int hs = 1, vs = 1;    // chroma subsampling
    int chromaWidth = 0, chromaHeight = 0;
    size_t yStride = 0, cStride = 0;
    const unsigned char* y = nullptr;
    const unsigned char* cb = nullptr;
    const unsigned char* cr = nullptr;
    PixelBuffer memory; // all three planes
};

enum class DecodeStatus {
    Ok,
    Failed,      // no JPEG file, or the library gave up on it
    Unsupported, // a JPEG whose colours need another reading (CMYK); the toolkit's loader takes it
    Cancelled
};

// Width and height of the image of a JPEG file (its header only).
DecodeStatus read_jpeg_size(const std::string& path, int& width, int& height);

// The reduction 1 / denom (1, 2, 4 or 8) for the first picture of a map of this width:
// the largest that keeps the picture at least `minWidth` pixels wide.
int preview_denominator(int width, int minWidth = 1024);

// The image reduced by 1 / denom (1, 2, 4 or 8) through the library's DCT scaling, as RGB:
// ceil(width / denom) x ceil(height / denom) pixels. With denom 1 this is the image as
// the toolkit's loader gives it, pixel for pixel. Warnings about damaged data are
// ignored as the toolkit's loader ignores them; only what stops the library fails.
// `cancel` is looked at between rows.
DecodeStatus decode_rgb(const std::string& path, int denom, RgbImage& out, const std::atomic<bool>& cancel);

// The whole image as its colour planes, without the library's colour conversion and
// chroma upsampling. Unsupported unless the file is a grey image or a YCbCr image whose
// chroma is subsampled by 1 or 2 on each axis (what JPEG writers give); decode_rgb
// reads the others.
DecodeStatus decode_planes(const std::string& path, PlanarImage& out, const std::atomic<bool>& cancel);

// The library's YCbCr to RGB conversion (the JFIF formulas in its fixed-point form, with
// its rounding), by tables of the chroma values.
struct YccTables {
    int crR[256], cbB[256];
    int32_t crG[256], cbG[256];
    YccTables();
};
const YccTables& ycc_tables();

inline unsigned char clamp_byte(int v) { return static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v); }

inline void ycc_to_rgb(const YccTables& t, int y, int cb, int cr, unsigned char* rgb)
{
    rgb[0] = clamp_byte(y + t.crR[cr]);
    rgb[1] = clamp_byte(y + ((t.cbG[cb] + t.crG[cr]) >> 16));
    rgb[2] = clamp_byte(y + t.cbB[cb]);
}

} // namespace mapview
