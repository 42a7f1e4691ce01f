#include "map_decode.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>
#include <sys/mman.h>

#include <jpeglib.h>

namespace mapview {

// ---- memory --------------------------------------------------------------------

PixelBuffer::PixelBuffer(size_t n) : length(n)
{
    if (n == 0)
        return;
    void* p = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    // Huge pages, all of them made at once: page by page, the faults of a few hundred
    // megabytes cost seconds on some machines. A kernel without these leaves the
    // pages to come one by one.
    ::madvise(p, n, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    // In steps: the other threads' memory requests wait while a step is made.
    const size_t step = size_t(4) << 20;
    for (size_t at = 0; at < n; at += step)
        ::madvise(static_cast<char*>(p) + at, std::min(step, n - at), MADV_POPULATE_WRITE);
#endif
    bytes = static_cast<unsigned char*>(p);
}

PixelBuffer::~PixelBuffer()
{
    if (bytes)
        ::munmap(bytes, length);
}

PixelBuffer::PixelBuffer(PixelBuffer&& o) noexcept : bytes(o.bytes), length(o.length)
{
    o.bytes = nullptr;
    o.length = 0;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& o) noexcept
{
    if (this != &o) {
        if (bytes)
            ::munmap(bytes, length);
        bytes = o.bytes;
        length = o.length;
        o.bytes = nullptr;
        o.length = 0;
    }
    return *this;
}

// ---- colour ----------------------------------------------------------------------

YccTables::YccTables()
{
    // As the JPEG library builds its tables: 16 fraction bits, rounded.
    const int64_t one_half = int64_t(1) << 15;
    auto fix = [](double x) { return static_cast<int64_t>(x * 65536.0 + 0.5); };
    for (int i = 0; i < 256; ++i) {
        const int64_t x = i - 128;
        crR[i] = static_cast<int>((fix(1.40200) * x + one_half) >> 16);
        cbB[i] = static_cast<int>((fix(1.77200) * x + one_half) >> 16);
        crG[i] = static_cast<int32_t>(-fix(0.71414) * x);
        cbG[i] = static_cast<int32_t>(-fix(0.34414) * x + one_half);
    }
}

const YccTables& ycc_tables()
{
    static const YccTables tables;
    return tables;
}

// ---- the JPEG library -----------------------------------------------------------

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

extern "C" void stop_reading(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (damaged data the library reads past) are not shown, as the toolkit's
// loader does not show them either.
extern "C" void no_message(j_common_ptr) {}

// One reading of a file, on the heap: the library's jump back out of an error leaves
// nothing of it undefined.
struct Job {
    std::FILE* file = nullptr;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    bool created = false;

    ~Job()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
        if (file)
            std::fclose(file);
    }

    // Opens the file for the library; false when the file cannot be opened.
    bool open(const std::string& path)
    {
        file = std::fopen(path.c_str(), "rb");
        if (!file)
            return false;
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = stop_reading;
        err.pub.output_message = no_message;
        jpeg_create_decompress(&cinfo);
        created = true;
        jpeg_stdio_src(&cinfo, file);
        return true;
    }
};

// Opens the file, reads its header and hands the decompressor to `body`; an error of
// the library jumps back here and fails the reading. So nothing with a destructor may
// be alive in `body` while it calls the library: what it fills lives on the heap,
// made by the caller.
template <class Body> DecodeStatus read_jpeg(const std::string& path, Body body)
{
    auto job = std::make_unique<Job>();
    if (!job->open(path))
        return DecodeStatus::Failed;
    if (setjmp(job->err.jump))
        return DecodeStatus::Failed;
    jpeg_read_header(&job->cinfo, TRUE);
    return body(job->cinfo);
}

bool cmyk(const jpeg_decompress_struct& c) { return c.jpeg_color_space == JCS_CMYK || c.jpeg_color_space == JCS_YCCK; }

DecodeStatus read_rgb(jpeg_decompress_struct& c, int denom, RgbImage& image, const std::atomic<bool>& cancel)
{
    if (cmyk(c))
        return DecodeStatus::Unsupported;
    c.out_color_space = JCS_RGB;
    c.scale_num = 1;
    c.scale_denom = static_cast<unsigned>(denom);
    jpeg_start_decompress(&c);
    image.width = static_cast<int>(c.output_width);
    image.height = static_cast<int>(c.output_height);
    const size_t stride = static_cast<size_t>(image.width) * 3;
    image.pixels = PixelBuffer(stride * static_cast<size_t>(image.height));
    JSAMPROW rows[16];
    while (c.output_scanline < c.output_height) {
        if (cancel.load(std::memory_order_relaxed))
            return DecodeStatus::Cancelled;
        const unsigned n = std::min<unsigned>(16, c.output_height - c.output_scanline);
        for (unsigned k = 0; k < n; ++k)
            rows[k] = image.pixels.data() + (c.output_scanline + k) * stride;
        jpeg_read_scanlines(&c, rows, n);
    }
    jpeg_finish_decompress(&c);
    return DecodeStatus::Ok;
}

DecodeStatus read_planes(jpeg_decompress_struct& c, PlanarImage& image, const std::atomic<bool>& cancel)
{
    const jpeg_component_info* comp = c.comp_info;
    const bool grey = c.num_components == 1 && c.jpeg_color_space == JCS_GRAYSCALE;
    const bool ycc = c.num_components == 3 && c.jpeg_color_space == JCS_YCbCr && c.max_h_samp_factor <= 2 &&
                     c.max_v_samp_factor <= 2 && comp[0].h_samp_factor == c.max_h_samp_factor &&
                     comp[0].v_samp_factor == c.max_v_samp_factor && comp[1].h_samp_factor == 1 &&
                     comp[1].v_samp_factor == 1 && comp[2].h_samp_factor == 1 && comp[2].v_samp_factor == 1;
    if (!grey && !ycc)
        return DecodeStatus::Unsupported;
    c.raw_data_out = TRUE;
    jpeg_start_decompress(&c);

    image.width = static_cast<int>(c.output_width);
    image.height = static_cast<int>(c.output_height);
    image.colour = ycc;
    const int rowsPerImcu = c.max_v_samp_factor * DCTSIZE;
    const size_t imcuRows = (c.output_height + static_cast<unsigned>(rowsPerImcu) - 1) / static_cast<unsigned>(rowsPerImcu);
    // Each plane as the library writes it: whole blocks, whole rows of MCUs.
    image.yStride = static_cast<size_t>(comp[0].width_in_blocks) * DCTSIZE;
    const size_t yRows = imcuRows * static_cast<size_t>(comp[0].v_samp_factor) * DCTSIZE;
    size_t cRows = 0;
    if (ycc) {
        image.hs = c.max_h_samp_factor;
        image.vs = c.max_v_samp_factor;
        image.chromaWidth = static_cast<int>(comp[1].downsampled_width);
        image.chromaHeight = static_cast<int>(comp[1].downsampled_height);
        image.cStride = static_cast<size_t>(std::max(comp[1].width_in_blocks, comp[2].width_in_blocks)) * DCTSIZE;
        cRows = imcuRows * DCTSIZE;
    }
    const size_t ySize = image.yStride * yRows, cSize = image.cStride * cRows;
    image.memory = PixelBuffer(ySize + 2 * cSize);
    unsigned char* const planes[3] = {image.memory.data(), image.memory.data() + ySize,
                                      image.memory.data() + ySize + cSize};
    const size_t strides[3] = {image.yStride, image.cStride, image.cStride};
    image.y = planes[0];
    if (ycc) {
        image.cb = planes[1];
        image.cr = planes[2];
    }

    JSAMPROW rows[3][2 * DCTSIZE];
    JSAMPARRAY arrays[3];
    for (size_t imcu = 0; c.output_scanline < c.output_height; ++imcu) {
        if (cancel.load(std::memory_order_relaxed))
            return DecodeStatus::Cancelled;
        for (int k = 0; k < c.num_components; ++k) {
            const size_t n = static_cast<size_t>(comp[k].v_samp_factor) * DCTSIZE;
            for (size_t j = 0; j < n; ++j)
                rows[k][j] = planes[k] + (imcu * n + j) * strides[k];
            arrays[k] = rows[k];
        }
        jpeg_read_raw_data(&c, arrays, static_cast<JDIMENSION>(rowsPerImcu));
    }
    jpeg_finish_decompress(&c);
    return DecodeStatus::Ok;
}

} // namespace

DecodeStatus read_jpeg_size(const std::string& path, int& width, int& height)
{
    return read_jpeg(path, [&](jpeg_decompress_struct& c) {
        width = static_cast<int>(c.image_width);
        height = static_cast<int>(c.image_height);
        return DecodeStatus::Ok;
    });
}

int preview_denominator(int width, int minWidth)
{
    int denom = 1;
    while (denom < 8 && (width + 2 * denom - 1) / (2 * denom) >= minWidth)
        denom *= 2;
    return denom;
}

DecodeStatus decode_rgb(const std::string& path, int denom, RgbImage& out, const std::atomic<bool>& cancel)
{
    out = RgbImage();
    auto image = std::make_unique<RgbImage>();
    const DecodeStatus status =
        read_jpeg(path, [&](jpeg_decompress_struct& c) { return read_rgb(c, denom, *image, cancel); });
    if (status == DecodeStatus::Ok)
        out = std::move(*image);
    return status;
}

DecodeStatus decode_planes(const std::string& path, PlanarImage& out, const std::atomic<bool>& cancel)
{
    out = PlanarImage();
    auto image = std::make_unique<PlanarImage>();
    const DecodeStatus status =
        read_jpeg(path, [&](jpeg_decompress_struct& c) { return read_planes(c, *image, cancel); });
    if (status == DecodeStatus::Ok)
        out = std::move(*image);
    return status;
}

} // namespace mapview
