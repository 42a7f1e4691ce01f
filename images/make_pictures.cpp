// Draws the program's pictures and writes them as XPM sources:
//   make_pictures OUTDIR         writes OUTDIR/pictures_*.cpp
//   make_pictures --sheet FILE   writes a contact sheet of all pictures (binary PPM)
// Needs no display and no toolkit.
#include "scenes.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using raster::Col;
using raster::Image;

namespace {

// Pixel characters: printable, without the quote, the backslash and the question
// mark (no trigraphs).
const std::string& alphabet()
{
    static const std::string a = [] {
        std::string s;
        for (int c = 33; c < 127; ++c)
            if (c != '"' && c != '\\' && c != '?')
                s.push_back(static_cast<char>(c));
        return s;
    }();
    return a;
}

struct Rgb {
    int r, g, b;
    bool operator<(const Rgb& o) const { return r != o.r ? r < o.r : (g != o.g ? g < o.g : b < o.b); }
};

int to8(float v) { return std::max(0, std::min(255, static_cast<int>(v * 255.f + 0.5f))); }

const float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The pixels reduced to at most `limit` colours: exact when possible, otherwise
// channels quantised to fewer levels with ordered dithering.
std::vector<Rgb> quantise(const Image& img, size_t limit, bool grey, int greyLevels)
{
    const int w = img.w(), h = img.h();
    std::vector<Rgb> px(static_cast<size_t>(w) * h);
    if (grey) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Col c = img.get(x, y);
                const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
                const int q = static_cast<int>(l * (greyLevels - 1) + 0.5f);
                const int v = q * 255 / (greyLevels - 1);
                px[static_cast<size_t>(y) * w + x] = {v, v, v};
            }
        return px;
    }
    for (int bits : {8, 6, 5, 4, 3}) {
        const int levels = (1 << bits) - 1;
        std::map<Rgb, int> seen;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Col c = img.get(x, y);
                const float d = bits >= 6 ? 0.5f : (kBayer[y % 4][x % 4] + 0.5f) / 16.f;
                auto q = [&](float v) {
                    const int k = std::max(0, std::min(levels, static_cast<int>(v * levels + d)));
                    return k * 255 / levels;
                };
                const Rgb p{q(c.r), q(c.g), q(c.b)};
                px[static_cast<size_t>(y) * w + x] = p;
                seen[p] = 1;
            }
        if (seen.size() <= limit)
            return px;
    }
    return px;
}

std::string xpm_source(const Image& img, const std::string& name, bool grey = false)
{
    const std::string& abc = alphabet();
    const size_t one = abc.size();
    std::vector<Rgb> px = quantise(img, one * one, grey, 86);
    std::map<Rgb, int> index;
    for (const Rgb& p : px)
        index.emplace(p, 0);
    const int cpp = index.size() <= one ? 1 : 2;
    int n = 0;
    for (auto& e : index)
        e.second = n++;
    auto code = [&](int i) {
        if (cpp == 1)
            return std::string(1, abc[i]);
        return std::string(1, abc[i / one]) + abc[i % one];
    };
    std::ostringstream o;
    o << "const char* const " << name << "[] = {\n";
    o << '"' << img.w() << ' ' << img.h() << ' ' << index.size() << ' ' << cpp << "\",\n";
    char hexbuf[16];
    for (auto& e : index) {
        std::snprintf(hexbuf, sizeof hexbuf, "#%02X%02X%02X", e.first.r, e.first.g, e.first.b);
        o << '"' << code(e.second) << " c " << hexbuf << "\",\n";
    }
    for (int y = 0; y < img.h(); ++y) {
        o << '"';
        for (int x = 0; x < img.w(); ++x)
            o << code(index[px[static_cast<size_t>(y) * img.w() + x]]);
        o << (y + 1 < img.h() ? "\",\n" : "\"\n");
    }
    o << "};\n\n";
    return o.str();
}

std::string two(int k)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", k);
    return b;
}

bool write(const std::string& path, const std::string& body)
{
    std::ofstream f(path, std::ios::binary);
    f << "// Written by make_pictures; do not edit.\n#include \"pictures.h\"\n\n" << body;
    return f.good();
}

bool write_ppm(const std::string& path, const Image& img)
{
    std::ofstream f(path, std::ios::binary);
    f << "P6\n" << img.w() << ' ' << img.h() << "\n255\n";
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            const Col c = img.get(x, y);
            f.put(static_cast<char>(to8(c.r)));
            f.put(static_cast<char>(to8(c.g)));
            f.put(static_cast<char>(to8(c.b)));
        }
    return f.good();
}

// All pictures on one sheet, for a person to look at; the pictograms twice their size.
bool contact_sheet(const std::string& path)
{
    Image sheet(1790, 1420, Col(0.85f, 0.85f, 0.85f));
    sheet.draw(scenes::background(), 10, 10);
    for (int k = 1; k <= 4; ++k) {
        sheet.draw(scenes::button(k, false), 10 + (k - 1) * 230, 690);
        sheet.draw(scenes::button(k, true), 10 + (k - 1) * 230, 985);
    }
    auto put = [&](const Image& p, int slot) {
        const int ox = 945 + (slot % 4) * 210, oy = 10 + (slot / 4) * 210;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                sheet.set(ox + x, oy + y, p.get(x / 2, y / 2));
    };
    for (int k = 1; k <= 17; ++k)
        put(scenes::measure(k), k - 1);
    for (int k = 1; k <= 18; ++k)
        sheet.draw(scenes::instrument(k), 945 + ((k - 1) % 8) * 105, 1200 + ((k - 1) / 8) * 105 - 105);
    return write_ppm(path, sheet);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--sheet")
        return contact_sheet(argv[2]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTDIR | --sheet FILE.ppm\n");
        return 2;
    }
    const std::string out = argv[1];
    bool ok = write(out + "/pictures_background.cpp", xpm_source(scenes::background(), "pozadi_xpm"));
    std::string buttons;
    for (int k = 1; k <= 4; ++k) {
        buttons += xpm_source(scenes::button(k, false), "tlac_" + std::to_string(k) + "a_xpm");
        buttons += xpm_source(scenes::button(k, true), "tlac_" + std::to_string(k) + "b_xpm");
    }
    ok = write(out + "/pictures_buttons.cpp", buttons) && ok;
    std::string measures;
    for (int k = 1; k <= 17; ++k)
        measures += xpm_source(scenes::measure(k), "_" + two(k) + "_xpm");
    ok = write(out + "/pictures_measures.cpp", measures) && ok;
    std::string instruments;
    for (int k = 1; k <= 18; ++k)
        instruments += xpm_source(scenes::instrument(k), "NP_" + two(k) + "_xpm", true);
    ok = write(out + "/pictures_instruments.cpp", instruments) && ok;
    if (!ok)
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", out.c_str());
    return ok ? 0 : 1;
}
