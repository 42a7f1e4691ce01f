// Turns a rendered picture (PNG) into the XPM source the program compiles in:
//   xpm_from_png [--grey] NAME IN.png OUT.cpp
// writes `const char* const NAME[] = {...};`. The colours are kept exactly when an XPM
// with two characters per pixel can hold them all; otherwise each channel is reduced
// to fewer levels (with ordered dithering below 6 bits). --grey turns the picture into
// 86 tones of grey. The output depends on the pixels alone.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
    bool operator<(const Rgb& o) const { return r != o.r ? r < o.r : (g != o.g ? g < o.g : b < o.b); }
};

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb; // 3 bytes a pixel, rows top to bottom
};

// The PNG as 8-bit RGB, any transparency laid over white.
bool read_png(const std::string& path, Picture& pic, std::string& error)
{
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = img.message;
        return false;
    }
    img.format = PNG_FORMAT_RGB;
    pic.w = static_cast<int>(img.width);
    pic.h = static_cast<int>(img.height);
    pic.rgb.resize(PNG_IMAGE_SIZE(img));
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&img, &white, pic.rgb.data(), 0, nullptr)) {
        error = img.message;
        png_image_free(&img);
        return false;
    }
    return true;
}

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

const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The pixels reduced to at most `limit` colours.
std::vector<Rgb> quantise(const Picture& pic, size_t limit, bool grey)
{
    const size_t n = static_cast<size_t>(pic.w) * pic.h;
    std::vector<Rgb> px(n);
    auto at = [&](size_t i, int c) { return pic.rgb[3 * i + c] / 255.f; };
    if (grey) {
        const int levels = 86;
        for (size_t i = 0; i < n; ++i) {
            const float l = 0.299f * at(i, 0) + 0.587f * at(i, 1) + 0.114f * at(i, 2);
            const int v = static_cast<int>(l * (levels - 1) + 0.5f) * 255 / (levels - 1);
            px[i] = {v, v, v};
        }
        return px;
    }
    for (int bits : {8, 6, 5, 4, 3}) {
        const int levels = (1 << bits) - 1;
        std::map<Rgb, int> seen;
        for (size_t i = 0; i < n; ++i) {
            const int x = static_cast<int>(i % pic.w), y = static_cast<int>(i / pic.w);
            const float d = bits >= 6 ? 0.5f : (kBayer[y % 4][x % 4] + 0.5f) / 16.f;
            auto q = [&](float v) { return std::clamp(static_cast<int>(v * levels + d), 0, levels) * 255 / levels; };
            px[i] = {q(at(i, 0)), q(at(i, 1)), q(at(i, 2))};
            seen[px[i]] = 1;
        }
        if (seen.size() <= limit)
            break;
    }
    return px;
}

std::string xpm_source(const Picture& pic, const std::string& name, bool grey)
{
    const std::string& abc = alphabet();
    const size_t one = abc.size();
    const std::vector<Rgb> px = quantise(pic, one * one, grey);
    std::map<Rgb, int> index;
    for (const Rgb& p : px)
        index.emplace(p, 0);
    const int cpp = index.size() <= one ? 1 : 2;
    int next = 0;
    for (auto& e : index)
        e.second = next++;
    auto code = [&](int i) {
        return cpp == 1 ? std::string(1, abc[i]) : std::string(1, abc[i / one]) + abc[i % one];
    };
    std::ostringstream o;
    o << "// Rendered from an SVG drawing in images/ at build time; do not edit.\n#include \"pictures.h\"\n\n";
    o << "const char* const " << name << "[] = {\n";
    o << '"' << pic.w << ' ' << pic.h << ' ' << index.size() << ' ' << cpp << "\",\n";
    char hex[16];
    for (const auto& e : index) {
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", e.first.r, e.first.g, e.first.b);
        o << '"' << code(e.second) << " c " << hex << "\",\n";
    }
    for (int y = 0; y < pic.h; ++y) {
        o << '"';
        for (int x = 0; x < pic.w; ++x)
            o << code(index[px[static_cast<size_t>(y) * pic.w + x]]);
        o << (y + 1 < pic.h ? "\",\n" : "\"\n");
    }
    o << "};\n";
    return o.str();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool grey = !args.empty() && args[0] == "--grey";
    if (grey)
        args.erase(args.begin());
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: xpm_from_png [--grey] NAME IN.png OUT.cpp\n");
        return 2;
    }
    Picture pic;
    std::string error;
    if (!read_png(args[1], pic, error)) {
        std::fprintf(stderr, "xpm_from_png: cannot read %s: %s\n", args[1].c_str(), error.c_str());
        return 1;
    }
    // written whole or not at all, so that a failed run leaves no source behind
    const std::string part = args[2] + ".part";
    std::ofstream out(part, std::ios::binary);
    out << xpm_source(pic, args[0], grey);
    out.close();
    if (!out || std::rename(part.c_str(), args[2].c_str()) != 0) {
        std::fprintf(stderr, "xpm_from_png: cannot write %s\n", args[2].c_str());
        std::remove(part.c_str());
        return 1;
    }
    return 0;
}
