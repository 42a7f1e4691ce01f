// The map read with the JPEG library: the same pixels as the toolkit's loader, the
// colour planes of the whole map against the library's own RGB, the reduced first
// picture against the whole map, and which files load at all.
#include "datastore.h"
#include "map_decode.h"
#include "map_pyramid.h"
#include "store_loader.h"
#include "text.h"

#include "harness.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>

#include <chrono>
#include <cmath>
#include <poll.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>


using namespace mapview;
using th::JpegKind;
using th::write_jpeg;

namespace {

const std::atomic<bool> kGoOn{false};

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
        JpegKind kind;
        int hs, vs;
    } cases[] = {{"4:2:0", JpegKind::Ycc, 2, 2}, {"4:2:2", JpegKind::Ycc, 2, 1}, {"4:4:0", JpegKind::Ycc, 1, 2},
                 {"4:4:4", JpegKind::Ycc, 1, 1}, {"grey", JpegKind::Grey, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = file(dir, "map.jpg");
        write_jpeg(path, 301, 199, c.kind, c.hs, c.vs);
        RgbImage rgb;
        ASSERT_EQ(decode_rgb(path, 1, rgb, kGoOn), DecodeStatus::Ok);
        PlanarImage planes;
        ASSERT_EQ(decode_planes(path, planes, kGoOn), DecodeStatus::Ok);
        EXPECT_EQ(planes.colour, c.kind != JpegKind::Grey);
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
    write_jpeg(cmyk, 64, 48, JpegKind::Cmyk);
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

// ---- the store read in worker threads ----------------------------------------------

namespace {

// Waits until the loader's pipe has something, at most a few seconds.
bool woken(mapview::StoreLoader& l)
{
    pollfd p{l.wakeup().fd(), POLLIN, 0};
    return ::poll(&p, 1, 10000) == 1;
}

mapview::StoreLoader::Files files_of(const th::StoreFixture& fx)
{
    return {to_utf8(fx.map_path()), to_utf8(datastore::database_path(fx.store)),
            to_utf8(datastore::lines_folder(fx.store))};
}

} // namespace

// Everything the window and the canvas take from the loader, each piece once, with the
// same content as read in this thread; the whole map after the first picture, when asked.
TEST(StoreLoader, HandsOverEveryPiece)
{
    th::StoreFixture fx;
    th::make_dirs(fx.path(datastore::kImagesFolder));
    write_jpeg(to_utf8(fx.map_path()), 2600, 1800);
    fx.database(th::kDatabase);
    for (int i = 0; i < 60; ++i)
        fx.line(datastore::sample_line_name(108000000 + i).c_str(), th::line_rows(th::kLineA));
    fx.line("tok_108000999.txt", "not a table\n");

    mapview::StoreLoader loader(files_of(fx), 3);
    const mapview::StoreLoader::FirstMap first = loader.first_map();
    ASSERT_EQ(first.status, DecodeStatus::Ok);
    EXPECT_FALSE(first.pyramid->complete()) << "a reduced picture";
    EXPECT_EQ(first.pyramid->width(), 2600);
    arma::mat db;
    EXPECT_TRUE(loader.database(db));
    EXPECT_EQ(db.n_rows, 2u);

    std::unique_ptr<mapview::LineCache> lines = loader.take_lines();
    ASSERT_TRUE(lines);
    EXPECT_EQ(loader.take_lines(), nullptr) << "handed over once";
    ASSERT_EQ(lines->size(), 61u);
    EXPECT_TRUE(lines->watching());
    for (size_t i = 0; i < lines->size(); ++i) {
        mapview::LineStatus status;
        const mapview::LineTrace* t = lines->get(i, &status);
        EXPECT_EQ(status, i < 60 ? mapview::LineStatus::Ok : mapview::LineStatus::LoadFailed) << lines->path(i);
        if (t) {
            EXPECT_EQ(t->rows(), th::kLineA.size());
        }
    }

    EXPECT_TRUE(loader.whole_map_pending());
    EXPECT_EQ(loader.take_whole_map(), nullptr) << "not started before the first picture is shown";
    loader.start_whole_map();
    // The pipe also says when the last line file was read.
    std::shared_ptr<const mapview::MapPyramid> whole;
    for (int i = 0; i < 3 && !whole; ++i) {
        ASSERT_TRUE(woken(loader));
        loader.wakeup().drain();
        whole = loader.take_whole_map();
    }
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->complete());
    EXPECT_EQ(whole->width(), 2600);
    EXPECT_FALSE(loader.whole_map_pending());
    EXPECT_EQ(loader.take_whole_map(), nullptr);
}

// A small map is whole from the start; a store without map, table or lines fails
// cleanly; a loader ended at once stops its workers.
TEST(StoreLoader, SmallMapsMissingFilesAndAnEarlyEnd)
{
    th::StoreFixture fx;
    {
        mapview::StoreLoader empty(files_of(fx));
        EXPECT_EQ(empty.first_map().status, DecodeStatus::Failed);
        arma::mat db;
        EXPECT_FALSE(empty.database(db));
        EXPECT_EQ(empty.take_lines()->size(), 0u);
        EXPECT_FALSE(empty.whole_map_pending());
    }
    th::make_dirs(fx.path(datastore::kImagesFolder));
    write_jpeg(to_utf8(fx.map_path()), 400, 300);
    {
        mapview::StoreLoader small(files_of(fx));
        const mapview::StoreLoader::FirstMap first = small.first_map();
        ASSERT_EQ(first.status, DecodeStatus::Ok);
        EXPECT_TRUE(first.pyramid->complete());
        EXPECT_FALSE(small.whole_map_pending());
    }
    write_jpeg(to_utf8(fx.map_path()), 4100, 3000);
    for (int i = 0; i < 200; ++i)
        fx.line(datastore::sample_line_name(108000000 + i).c_str(), th::line_rows(th::kLineB));
    const auto t = std::chrono::steady_clock::now();
    {
        mapview::StoreLoader early(files_of(fx));
        early.first_map();
        early.start_whole_map();
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count(), 20.0);
}
