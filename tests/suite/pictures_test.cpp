// The pictures compiled into the program: sizes, the instruments' grey tones, that
// every pictogram differs from the others, and the buttons' captions. With
// TARVELLA_SCREENSHOT_DIR set, all pictures are written to one sheet (pictures.png) for a
// person to look at.
#include "harness.h"
#include "pictures.h"

#include <wx/image.h>

#include <cstdlib>
#include <cstring>

using namespace th;

namespace {

const char* const* const kMeasures[17] = {_01_xpm, _02_xpm, _03_xpm, _04_xpm, _05_xpm, _06_xpm,
                                          _07_xpm, _08_xpm, _09_xpm, _10_xpm, _11_xpm, _12_xpm,
                                          _13_xpm, _14_xpm, _15_xpm, _16_xpm, _17_xpm};
const char* const* const kInstruments[18] = {NP_01_xpm, NP_02_xpm, NP_03_xpm, NP_04_xpm, NP_05_xpm, NP_06_xpm,
                                             NP_07_xpm, NP_08_xpm, NP_09_xpm, NP_10_xpm, NP_11_xpm, NP_12_xpm,
                                             NP_13_xpm, NP_14_xpm, NP_15_xpm, NP_16_xpm, NP_17_xpm, NP_18_xpm};
const char* const* const kButtons[8] = {tlac_1a_xpm, tlac_1b_xpm, tlac_2a_xpm, tlac_2b_xpm,
                                        tlac_3a_xpm, tlac_3b_xpm, tlac_4a_xpm, tlac_4b_xpm};

// Share of pixels that differ clearly between two pictures of one size.
double difference(const wxImage& a, const wxImage& b)
{
    const unsigned char *p = a.GetData(), *q = b.GetData();
    long n = 0;
    const long all = static_cast<long>(a.GetWidth()) * a.GetHeight();
    for (long i = 0; i < all; ++i)
        n += std::abs(p[3 * i] - q[3 * i]) + std::abs(p[3 * i + 1] - q[3 * i + 1]) +
                 std::abs(p[3 * i + 2] - q[3 * i + 2]) > 60;
    return static_cast<double>(n) / all;
}

TEST(Pictures, SizesAndTones)
{
    const wxImage bg(pozadi_xpm);
    ASSERT_TRUE(bg.IsOk());
    EXPECT_EQ(bg.GetSize(), wxSize(925, 660));
    for (const char* const* b : kButtons) {
        const wxImage img(b);
        ASSERT_TRUE(img.IsOk());
        EXPECT_EQ(img.GetSize(), wxSize(200, 275));
    }
    std::vector<wxImage> all;
    for (const char* const* m : kMeasures) {
        all.emplace_back(m);
        ASSERT_TRUE(all.back().IsOk());
        EXPECT_EQ(all.back().GetSize(), wxSize(100, 100));
    }
    for (int k = 0; k < 18; ++k) {
        const wxImage img(kInstruments[k]);
        ASSERT_TRUE(img.IsOk());
        EXPECT_EQ(img.GetSize(), wxSize(100, 100));
        EXPECT_FALSE(img.HasMask());
        int colours = 0;
        sscanf(kInstruments[k][0], "%*d %*d %d", &colours);
        EXPECT_GE(colours, 33) << k + 1;
        EXPECT_LE(colours, 88) << k + 1;
        const unsigned char* p = img.GetData();
        for (int i = 0; i < 100 * 100; ++i)
            ASSERT_TRUE(p[3 * i] == p[3 * i + 1] && p[3 * i] == p[3 * i + 2]) << "instrument " << k + 1 << " is grey";
        all.push_back(img);
    }
    // tell-apart: every pictogram differs from every other in a good part of its area
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GT(difference(all[i], all[j]), 0.08) << i + 1 << " and " << j + 1;
    // a pressed button picture is the same picture tinted
    for (int k = 0; k < 4; ++k) {
        const double d = difference(wxImage(kButtons[2 * k]), wxImage(kButtons[2 * k + 1]));
        EXPECT_GT(d, 0.2) << k + 1;
    }
}

// The ink of a button's caption between rows y0 and y1: the pixels that differ clearly
// from their row's colour in the band (the band is shaded from top to bottom only).
struct Ink {
    long pixels = 0;
    int left = 200, right = -1;
};

Ink caption_ink(const wxImage& img, int y0, int y1)
{
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        const int r = img.GetRed(4, y), g = img.GetGreen(4, y), b = img.GetBlue(4, y);
        for (int x = 4; x < 196; ++x)
            if (std::abs(img.GetRed(x, y) - r) + std::abs(img.GetGreen(x, y) - g) + std::abs(img.GetBlue(x, y) - b) > 150) {
                ++ink.pixels;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    }
    return ink;
}

TEST(Pictures, EveryButtonCarriesItsCaptionInTwoCentredLines)
{
    // the widths of the lines in DejaVu Sans, 26 px: "Výběr" / "opatření", "Dimenzování" / "opatření",
    // "Nástroje" / "prosazování", "Katalog" / "opatření"
    const int width_of[4][2] = {{76, 108}, {169, 108}, {105, 155}, {94, 108}};
    for (int i = 0; i < 8; ++i) {
        const wxImage img(kButtons[i]);
        const int k = i / 2;
        const Ink lines[2] = {caption_ink(img, 209, 241), caption_ink(img, 241, 272)};
        for (int l = 0; l < 2; ++l) {
            SCOPED_TRACE(testing::Message() << "button " << k + 1 << (i % 2 ? " pressed" : "") << ", line " << l + 1);
            EXPECT_GT(lines[l].pixels, 150);
            const int width = lines[l].right - lines[l].left + 1;
            EXPECT_NEAR(width, width_of[k][l], 12);
            EXPECT_LE(std::abs(lines[l].left + lines[l].right + 1 - 200), 6) << lines[l].left << " to " << lines[l].right;
        }
    }
}

TEST(Pictures, ContactSheet)
{
    const char* dir = std::getenv("TARVELLA_SCREENSHOT_DIR");
    if (!dir)
        GTEST_SKIP() << "set TARVELLA_SCREENSHOT_DIR to write the sheet of pictures";
    wxImage sheet(1780, 1000);
    sheet.SetRGB(wxRect(0, 0, 1780, 1000), 200, 200, 200);
    sheet.Paste(wxImage(pozadi_xpm), 10, 10);
    for (int i = 0; i < 4; ++i) {
        sheet.Paste(wxImage(kButtons[2 * i]), 10 + i * 210, 690);
        sheet.Paste(wxImage(kButtons[2 * i + 1]), 850 + i * 210, 690);
    }
    for (int k = 0; k < 17; ++k)
        sheet.Paste(wxImage(kMeasures[k]), 950 + (k % 7) * 115, 10 + (k / 7) * 115);
    for (int k = 0; k < 18; ++k)
        sheet.Paste(wxImage(kInstruments[k]), 950 + (k % 7) * 115, 360 + (k / 7) * 110);
    EXPECT_TRUE(sheet.SaveFile(wxString::FromUTF8(dir) + wxASCII_STR("/pictures.png"), wxBITMAP_TYPE_PNG));
}

} // namespace
