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
    // Written with a decimal point whatever the locale of the test run.
    std::string out;
    int i = 0;
    for (const auto& p : mapPixels) {
        out += std::to_string(i + 1) + " " + format_fixed(line_east(p.first), 6) + " " +
               format_fixed(line_north(p.second), 6) + " 500.0 0 " + std::to_string(10 * i) + " 0 0\n";
        ++i;
    }
    return out;
}

void StoreFixture::line(const char* name, const std::string& content)
{
    write_text(path("3d_linie") + wxFILE_SEP_PATH + wxString::FromUTF8(name), content);
}

} // namespace th
