/*
 * Builds the files the gradient tests read and the checks they share. write_jpeg encodes one
 * synthetic picture through libjpeg as grey, YCbCr with chosen luma sampling, or CMYK.
 * StoreFixture lays out a store folder inside a temporary directory, and its lines folder exists
 * from construction. map() creates the images folder before writing, and line files go into the
 * lines folder. line_rows turns map pixels into line-file rows. The pixel helpers count bluish or
 * greenish pixels and check each profile segment's colour at its middle.
 */
#include "store_fixture.h"

#include "datastore.h"
#include "numfmt.h"
#include "paths.h"
#include "profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <jpeglib.h>

namespace th {

namespace {

// Red follows a sine of x, green a cosine of y, and blue alternates 200 and 60 in 64-pixel
// squares. That gives smooth chroma plus sharp edges. Values stay within 28..228, so the casts
// never wrap. Example: at x=y=0, r=128, g=228 and b=60.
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

} // namespace

void write_jpeg(const std::string& path, int w, int h, JpegKind kind, int hs, int vs)
{
    const std::vector<unsigned char> rgb = picture(w, h);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // On failure the assertion returns from this void function, so no encoding is attempted.
    ASSERT_NE(f, nullptr) << path;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = kind == JpegKind::Grey ? 1 : kind == JpegKind::Cmyk ? 4 : 3;
    c.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : kind == JpegKind::Cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    // Only component 0 (luma) gets hs and vs, while chroma keeps the 1x1 that jpeg_set_defaults
    // gives it. So 2,2 yields 4:2:0, 2,1 yields 4:2:2, and 1,1 yields 4:4:4.
    if (kind == JpegKind::Ycc) {
        c.comp_info[0].h_samp_factor = hs;
        c.comp_info[0].v_samp_factor = vs;
    }
    jpeg_start_compress(&c, TRUE);
    // Sized for four bytes per pixel, the widest kind, and reused for every scanline.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    while (c.next_scanline < c.image_height) {
        const unsigned char* src = &rgb[static_cast<size_t>(c.next_scanline) * w * 3];
        for (int x = 0; x < w; ++x) {
            // Grey keeps the green channel. CMYK copies the RGB bytes into the first three
            // components and sets the fourth to 255.
            if (kind == JpegKind::Grey)
                row[static_cast<size_t>(x)] = src[3 * x + 1];
            else if (kind == JpegKind::Cmyk)
                for (int k = 0; k < 4; ++k)
                    row[static_cast<size_t>(4 * x + k)] = k < 3 ? src[3 * x + k] : 255;
            else
                for (int k = 0; k < 3; ++k)
                    row[static_cast<size_t>(3 * x + k)] = src[3 * x + k];
        }
        // One scanline per call; the call advances next_scanline, which ends the loop.
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

// Two rows, so a loader reading this table reports two matrix rows.
const char* const kDatabase = "1001 11 108000001 1.250 1234.5 0.125\n"
                              "1002 12 108000002 2.500 98765.25 0.35\n";

const char* const kStartupMessage =
    "Aktuálně používáte program ZNT ver. 1.0! \n\nTato verze obsahuje data pouze pro povodí řeky Otavy.";

// Expects the dialogs shown so far to be the earlier ones followed by the startup message, then
// clears them so the next check starts empty.
void expect_startup_boxes(const std::vector<std::string>& earlier)
{
    std::vector<std::string> want = earlier;
    want.push_back(kStartupMessage);
    EXPECT_EQ(dialogs().messages(), want);
    dialogs().shown.clear();
}

StoreFixture::StoreFixture() : store(tmp.sub(datastore::kStoreFolder))
{
    make_dirs(path(datastore::kLinesFolder));
}

wxString StoreFixture::path(const char* relative) const
{
    return store + wxFILE_SEP_PATH + wxString::FromUTF8(relative);
}

wxString StoreFixture::map_path() const { return datastore::map_path(store); }

void StoreFixture::map(int width, int height, const wxColour& colour)
{
    make_dirs(path(datastore::kImagesFolder));
    write_image(map_path(), width, height, colour);
}

void StoreFixture::database(const std::string& content) { write_text(datastore::database_path(store), content); }

// Linear pixel-to-coordinate mappings; north negates py, so a pixel further down the map gets a
// smaller north value.
double line_east(double px) { return px / (0.0262 * 1.475) - 916065.6961621353; }

double line_north(double py) { return -py / (0.0262 * 1.475) - 925347.9674628428; }

// Defaults: elevation 500 at every point, stationing 0, 10, 20 and so on.
std::string line_rows(const std::vector<std::pair<double, double>>& mapPixels)
{
    std::vector<double> z(mapPixels.size(), 500.0), s;
    for (size_t i = 0; i < mapPixels.size(); ++i)
        s.push_back(10.0 * i);
    return line_rows(mapPixels, z, s);
}

// Each row is: index from 1, east, north, elevation, 0, stationing, 0, 0. at() throws if
// elevations or stationings are shorter than mapPixels.
std::string line_rows(const std::vector<std::pair<double, double>>& mapPixels, const std::vector<double>& elevations,
                      const std::vector<double>& stationings)
{
    // Written with a decimal point whatever the locale of the test run.
    std::string out;
    for (size_t i = 0; i < mapPixels.size(); ++i) {
        const auto& p = mapPixels[i];
        out += std::to_string(i + 1) + " " + format_fixed(line_east(p.first), 6) + " " +
               format_fixed(line_north(p.second), 6) + " " + format_fixed(elevations.at(i), 6) + " 0 " +
               format_fixed(stationings.at(i), 6) + " 0 0\n";
    }
    return out;
}

const std::vector<std::pair<double, double>> kLineA = {
    {100.5, 100.5}, {150.5, 200.5}, {200.5, 300.5}, {250.5, 400.5}, {300.5, 500.5}};
const std::vector<std::pair<double, double>> kLineB = {
    {500.5, 100.5}, {500.5, 200.5}, {500.5, 300.5}, {500.5, 400.5}, {500.5, 500.5}};

// An empty area means the whole image. Intersecting clips rectangles near the edge so no pixel
// outside the image is read; without overlap the count is 0.
long count_pixels(const wxImage& img, const PixelTest& t, wxRect area)
{
    if (area.IsEmpty())
        area = wxRect(0, 0, img.GetWidth(), img.GetHeight());
    area.Intersect(wxRect(0, 0, img.GetWidth(), img.GetHeight()));
    long n = 0;
    // GetBottom and GetRight are inclusive, so a 1x1 area tests exactly one pixel.
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (t(img, x, y))
                ++n;
    return n;
}

bool bluish(const wxImage& img, int x, int y)
{
    const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
    // Blue must exceed both red and green by more than 60.
    return b > std::max(r, g) + 60;
}

bool greenish(const wxImage& img, int x, int y)
{
    const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
    return g > std::max(r, b) + 60;
}

arma::mat make_line(const std::vector<double>& z, const std::vector<double>& s)
{
    // Eight zeroed columns with only elevation and stationing filled; the row count follows z.
    arma::mat m(z.size(), 8, arma::fill::zeros);
    for (arma::uword i = 0; i < m.n_rows; ++i) {
        m(i, datastore::LN_ELEVATION) = z[i];
        m(i, datastore::LN_STATIONING) = s[i];
    }
    return m;
}

wxPoint segment_middle(const arma::mat& line, arma::uword i, const wxSize& size)
{
    using datastore::LN_ELEVATION;
    using datastore::LN_STATIONING;
    // Segment i joins rows i-1 and i, so i must be at least 1. Its middle is the mean of both ends
    // mapped into a widget of the given size.
    const profile::Mapping m = profile::make_mapping(line, size);
    const double x = (m.x(line(i - 1, LN_STATIONING)) + m.x(line(i, LN_STATIONING))) / 2;
    const double y = (m.y(line(i - 1, LN_ELEVATION)) + m.y(line(i, LN_ELEVATION))) / 2;
    return wxPoint(static_cast<int>(x), static_cast<int>(y));
}

// A square of side 2r+1 centred on p.
wxRect around(const wxPoint& p, int r) { return wxRect(p.x - r, p.y - r, 2 * r + 1, 2 * r + 1); }

void expect_segments(const wxImage& img, const arma::mat& line, const std::vector<arma::uword>& green,
                     const wxSize& size)
{
    // Starts at 1 because segment 0 does not exist; a line of n rows has n-1 segments.
    for (arma::uword i = 1; i < line.n_rows; ++i) {
        const wxPoint p = segment_middle(line, i, size);
        const bool isGreen = std::find(green.begin(), green.end(), i) != green.end();
        if (isGreen) {
            EXPECT_GT(count_pixels(img, greenish, around(p)), 0) << "segment " << i << " green at " << p.x << ","
                                                                 << p.y;
        } else {
            // A segment not listed as green must show blue near its middle and no green within 4
            // pixels.
            EXPECT_GT(count_pixels(img, bluish, around(p)), 0) << "segment " << i << " blue at " << p.x << "," << p.y;
            EXPECT_EQ(count_pixels(img, greenish, around(p, 4)), 0) << "segment " << i << " not green";
        }
    }
}

wxString StoreFixture::line_path(const char* name) const
{
    return join_path(datastore::lines_folder(store), wxString::FromUTF8(name));
}

void StoreFixture::line(const char* name, const std::string& content) { write_text(line_path(name), content); }

} // namespace th
