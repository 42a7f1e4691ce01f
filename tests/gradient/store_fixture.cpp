#include "store_fixture.h"

#include "numfmt.h"

namespace th {

const char* const kDatabase = "1001 11 108000001 1.250 1234.5 0.125\n"
                              "1002 12 108000002 2.500 98765.25 0.35\n";

StoreFixture::StoreFixture() : store(tmp.sub("ZNT_SKLAD"))
{
    make_dirs(path("3d_linie"));
}

wxString StoreFixture::path(const char* relative) const
{
    return store + wxFILE_SEP_PATH + wxString::FromUTF8(relative);
}

void StoreFixture::map(int width, int height, const wxColour& colour)
{
    make_dirs(path("_obrazky"));
    write_image(path("_obrazky/Map_12288_25.jpg"), width, height, colour);
}

void StoreFixture::database(const std::string& content) { write_text(path("databaze.txt"), content); }

double line_east(double px) { return px / (0.0262 * 1.475) - 916065.6961621353; }

double line_north(double py) { return -py / (0.0262 * 1.475) - 925347.9674628428; }

std::string line_rows(const std::vector<std::pair<double, double>>& mapPixels)
{
    std::vector<double> z(mapPixels.size(), 500.0), s;
    for (size_t i = 0; i < mapPixels.size(); ++i)
        s.push_back(10.0 * i);
    return line_rows(mapPixels, z, s);
}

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

long count_pixels(const wxImage& img, const PixelTest& t, wxRect area)
{
    if (area.IsEmpty())
        area = wxRect(0, 0, img.GetWidth(), img.GetHeight());
    area.Intersect(wxRect(0, 0, img.GetWidth(), img.GetHeight()));
    long n = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (t(img, x, y))
                ++n;
    return n;
}

void StoreFixture::line(const char* name, const std::string& content)
{
    write_text(path("3d_linie") + wxFILE_SEP_PATH + wxString::FromUTF8(name), content);
}

} // namespace th
