// The map read with the JPEG library: the same pixels as the toolkit's loader, the
// colour planes of the whole map against the library's own RGB, the reduced first
// picture against the whole map, and which files load at all.
#include "map_decode.h"
#include "map_pyramid.h"

#include "harness.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

using namespace mapview;

namespace {

const std::atomic<bool> kGoOn{false};

// A smooth picture with some edges: what a map's relief and roads look like to a decoder.
std::vector<unsigned char> picture(int w, int h)
{
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = static_cast<unsigned char>(128 + 100 * std::sin(x / 37.0));
            p[1] = static_cast<unsigned char>(128 + 100 * std::cos(y / 23.0));
            p[2] = static_cast<unsigned char>((x / 64 + y / 64) % 2 ? 200 : 60);
        }
    return rgb;
}

// A JPEG written with the library itself: RGB pixels as YCbCr with the given luma
// sampling (chroma 1 x 1), as grey, or as CMYK.
enum class Kind { Ycc, Grey, Cmyk };
void write_jpeg(const std::string& path, int w, int h, Kind kind = Kind::Ycc, int hs = 2, int vs = 2)
{
    const std::vector<unsigned char> rgb = picture(w, h);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = kind == Kind::Grey ? 1 : kind == Kind::Cmyk ? 4 : 3;
    c.in_color_space = kind == Kind::Grey ? JCS_GRAYSCALE : kind == Kind::Cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    if (kind == Kind::Ycc) {
        c.comp_info[0].h_samp_factor = hs;
        c.comp_info[0].v_samp_factor = vs;
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    while (c.next_scanline < c.image_height) {
        const unsigned char* src = &rgb[static_cast<size_t>(c.next_scanline) * w * 3];
        for (int x = 0; x < w; ++x) {
            if (kind == Kind::Grey)
                row[static_cast<size_t>(x)] = src[3 * x + 1];
            else if (kind == Kind::Cmyk)
                for (int k = 0; k < 4; ++k)
                    row[static_cast<size_t>(4 * x + k)] = k < 3 ? src[3 * x + k] : 255;
            else
                for (int k = 0; k < 3; ++k)
                    row[static_cast<size_t>(3 * x + k)] = src[3 * x + k];
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

std::string file(const th::TempDir& dir, const char* name) { return std::string(dir.sub(name).utf8_str()); }

wxImage toolkit_image(const std::string& path, bool* loaded = nullptr)
{
    wxLogNull quiet;
    wxImage img;
    const bool ok = img.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_JPEG);
    if (loaded)
        *loaded = ok;
    return img;
}

// Largest difference of a channel between two renderings of the same view.
int largest_difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)));
    return worst;
}

std::vector<uint32_t> view(const MapPyramid& p, double scale, int vx, int vy, int w, int h)
{
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    p.render(scale, vx, vy, w, h, 0xFFFFFF, out.data(), static_cast<size_t>(w));
    return out;
}

TEST(MapDecode, WholeImageIsTheToolkitsImage)
{
    wxInitAllImageHandlers();
    th::TempDir dir;
    const std::string path = file(dir, "map.jpg");
    write_jpeg(path, 333, 217);
    RgbImage rgb;
    ASSERT_EQ(decode_rgb(path, 1, rgb, kGoOn), DecodeStatus::Ok);
    const wxImage img = toolkit_image(path);
    ASSERT_TRUE(img.IsOk());
    ASSERT_EQ(wxSize(rgb.width, rgb.height), img.GetSize());
    EXPECT_EQ(std::memcmp(rgb.pixels.data(), img.GetData(), static_cast<size_t>(333) * 217 * 3), 0);

    int w = 0, h = 0;
    ASSERT_EQ(read_jpeg_size(path, w, h), DecodeStatus::Ok);
    EXPECT_EQ(wxSize(w, h), wxSize(333, 217));
}

// The whole map kept as the file's colour planes shows what the library's own RGB shows.
TEST(MapDecode, PlanesShowTheLibrarysColours)
{
    th::TempDir dir;
    const struct {
        const char* what;
        Kind kind;
        int hs, vs;
    } cases[] = {{"4:2:0", Kind::Ycc, 2, 2}, {"4:2:2", Kind::Ycc, 2, 1}, {"4:4:0", Kind::Ycc, 1, 2},
                 {"4:4:4", Kind::Ycc, 1, 1}, {"grey", Kind::Grey, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = file(dir, "map.jpg");
        write_jpeg(path, 301, 199, c.kind, c.hs, c.vs);
        RgbImage rgb;
        ASSERT_EQ(decode_rgb(path, 1, rgb, kGoOn), DecodeStatus::Ok);
        PlanarImage planes;
        ASSERT_EQ(decode_planes(path, planes, kGoOn), DecodeStatus::Ok);
        EXPECT_EQ(planes.colour, c.kind != Kind::Grey);
        const MapPyramid fromPlanes = MapPyramid::from_planes(std::move(planes));
        const MapPyramid fromRgb = MapPyramid::from_rgb(std::move(rgb));
        ASSERT_EQ(fromPlanes.width(), 301);
        ASSERT_EQ(fromPlanes.level_count(), fromRgb.level_count());
        // At scale 1 every pixel of the whole map; the library's chroma upsampling is the
        // same interpolation, rounded its own way.
        EXPECT_LE(largest_difference(view(fromPlanes, 1.0, 0, 0, 301, 199), view(fromRgb, 1.0, 0, 0, 301, 199)), 2);
        // The halved copies, built from the planes and from RGB.
        for (double scale : {0.4, 0.2, 0.07})
            EXPECT_LE(largest_difference(view(fromPlanes, scale, 0, 0, 120, 80), view(fromRgb, scale, 0, 0, 120, 80)),
                      3)
                << scale;
    }
}

// The reduced first picture and the whole map agree where they overlap: the same view
// drawn from either, compared at a few points.
TEST(MapDecode, ReducedPictureAgreesWithTheWholeMap)
{
    th::TempDir dir;
    const std::string path = file(dir, "map.jpg");
    const int W = 2500, H = 1700;
    write_jpeg(path, W, H);
    EXPECT_EQ(preview_denominator(W), 2);
    EXPECT_EQ(preview_denominator(12288), 8);
    EXPECT_EQ(preview_denominator(1500), 1);

    PlanarImage planes;
    ASSERT_EQ(decode_planes(path, planes, kGoOn), DecodeStatus::Ok);
    const MapPyramid whole = MapPyramid::from_planes(std::move(planes));
    ASSERT_TRUE(whole.complete());
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        RgbImage reduced;
        ASSERT_EQ(decode_rgb(path, 1 << level, reduced, kGoOn), DecodeStatus::Ok);
        EXPECT_EQ(reduced.width, (W + (1 << level) - 1) >> level);
        const MapPyramid first = MapPyramid::preview(std::move(reduced), level, W, H);
        ASSERT_FALSE(first.empty());
        EXPECT_FALSE(first.complete());
        EXPECT_EQ(first.width(), W);
        EXPECT_EQ(first.level_for(1.0), static_cast<size_t>(level)) << "the largest level there is stands in";
        // The map fitted to a canvas 500 wide, and zoomed in three and ten times; the
        // points are the middles of the picture's squares, away from its edges.
        for (double scale : {500.0 / W, 1500.0 / W, 5000.0 / W}) {
            for (const auto& at : {std::make_pair(160, 96), std::make_pair(1248, 864), std::make_pair(2400, 224),
                                   std::make_pair(736, 1632), std::make_pair(1824, 1184)}) {
                const int vx = static_cast<int>(at.first * scale) - 3, vy = static_cast<int>(at.second * scale) - 3;
                const std::vector<uint32_t> a = view(first, scale, vx, vy, 7, 7);
                const std::vector<uint32_t> b = view(whole, scale, vx, vy, 7, 7);
                EXPECT_LE(largest_difference({a[24]}, {b[24]}), 8)
                    << "scale " << scale << " at map " << at.first << "," << at.second << std::hex << ": " << a[24]
                    << " vs " << b[24];
            }
        }
    }
}

// What loads: the toolkit's loader and the own reading agree on every file; a CMYK
// map is left to the toolkit; a reading can be cancelled.
TEST(MapDecode, WhichFilesLoad)
{
    wxInitAllImageHandlers();
    th::TempDir dir;
    const std::string good = file(dir, "good.jpg");
    write_jpeg(good, 160, 120);
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto write = [&](const char* name, const std::string& content) {
        const std::string p = file(dir, name);
        std::ofstream(p, std::ios::binary) << content;
        return p;
    };
    const std::string png = file(dir, "picture.png");
    {
        wxImage img(20, 10);
        img.SaveFile(wxString::FromUTF8(png.c_str()), wxBITMAP_TYPE_PNG);
    }
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"a JPEG", good},
        {"missing", file(dir, "missing.jpg")},
        {"empty", write("empty.jpg", "")},
        {"text", write("text.jpg", "this is no picture\n")},
        {"a PNG", png},
        {"cut in the header", write("head.jpg", bytes.substr(0, 100))},
        {"cut in the data", write("half.jpg", bytes.substr(0, bytes.size() / 2))},
        {"a folder", std::string(dir.path().utf8_str())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool loaded = false;
        const wxImage img = toolkit_image(c.path, &loaded);
        RgbImage rgb;
        EXPECT_EQ(decode_rgb(c.path, 1, rgb, kGoOn) == DecodeStatus::Ok, loaded);
        RgbImage reduced;
        EXPECT_EQ(decode_rgb(c.path, 4, reduced, kGoOn) == DecodeStatus::Ok, loaded);
        PlanarImage planes;
        EXPECT_EQ(decode_planes(c.path, planes, kGoOn) == DecodeStatus::Ok, loaded);
        if (loaded) {
            ASSERT_EQ(wxSize(rgb.width, rgb.height), img.GetSize());
            EXPECT_EQ(std::memcmp(rgb.pixels.data(), img.GetData(), static_cast<size_t>(rgb.width) * rgb.height * 3), 0);
        }
    }

    const std::string cmyk = file(dir, "cmyk.jpg");
    write_jpeg(cmyk, 64, 48, Kind::Cmyk);
    RgbImage rgb;
    EXPECT_EQ(decode_rgb(cmyk, 1, rgb, kGoOn), DecodeStatus::Unsupported);
    PlanarImage planes;
    EXPECT_EQ(decode_planes(cmyk, planes, kGoOn), DecodeStatus::Unsupported);
    EXPECT_TRUE(toolkit_image(cmyk).IsOk()) << "the toolkit reads it";

    const std::atomic<bool> stop{true};
    EXPECT_EQ(decode_rgb(good, 1, rgb, stop), DecodeStatus::Cancelled);
    EXPECT_EQ(decode_planes(good, planes, stop), DecodeStatus::Cancelled);
}

} // namespace
