// The 17 pictograms of the rainwater-management measures: schematic drawings with
// rain, surfaces, basins, pipes, plants and water, no text.
#include "scenes.h"

#include <cmath>

using namespace raster;

namespace scenes {

namespace {

const Col kSkyTop = hex(0xBFDDF2), kSkyLow = hex(0xEAF4FB);
const Col kRain = hex(0x2F7FC8, 0.85f);
const Col kGrass = hex(0x5FA83A), kGrassDark = hex(0x3F8429), kGrassLight = hex(0x8CCB5A);
const Col kSoil = hex(0xA5774E), kSoilDark = hex(0x86593A), kSoilDeep = hex(0x6F4A30);
const Col kWater = hex(0x3F92DB), kWaterLight = hex(0x86C3F0), kWaterDeep = hex(0x2A6FB4);
const Col kConcrete = hex(0xA9AEB4), kConcreteDark = hex(0x6F757C), kAsphalt = hex(0x5C6168);
const Col kGravel = hex(0xC9C0B0), kLine = hex(0x263443);
const Col kWall = hex(0xEAD9B6), kWallShade = hex(0xCDB68E), kRoof = hex(0xB8553C), kWindow = hex(0x8FC4E8);
const Col kTrunk = hex(0x7A5230), kLeaf = hex(0x3E9432), kLeafLight = hex(0x6DBE4A);
const Col kArrow = hex(0x1F6FBF);

// Every measure picture starts from this 100 x 100 sky. y grows downwards, so the scenes below
// draw the ground at larger y.
Image base_sky()
{
    Image img(100, 100);
    img.fill(rect(0, 0, 100, 100), linear({0, 0}, kSkyTop, {0, 100}, kSkyLow));
    return img;
}

// Soil below y (with a darker deeper layer and some grain), grass band on top.
void ground(Image& img, float y, bool grass = true)
{
    // Soil fills from y to the bottom, shading from kSoil at y to kSoilDeep at 100.
    img.fill(rect(0, y, 100, 100 - y), linear({0, y}, kSoil, {0, 100}, kSoilDeep));
    // 140 grains placed with noise(i, 1, 7) and noise(i, 2, 7). The vertical spread is scaled by
    // 96 - y, so for noise values from 0 to 1 the grains lie between y + 4 and 100.
    for (int i = 0; i < 140; ++i) {
        const float gx = noise(i, 1, 7) * 100, gy = y + 4 + noise(i, 2, 7) * (96 - y);
        img.fill(ellipse(gx, gy, 0.9f, 0.7f, 8), with_alpha(kSoilDark, 0.55f));
    }
    if (grass) {
        img.fill(rect(0, y - 1, 100, 5), kGrass);
        // 34 blades 3 apart cover x 0 to 99. With noise values from 0 to 1, each blade is nudged
        // right by up to 2 and reaches 3.5 to 5.5 above y + 1.
        for (int i = 0; i < 34; ++i) {
            const float gx = i * 3.0f + noise(i, 3, 5) * 2;
            img.fill(Poly{{gx, y + 1}, {gx + 1.2f, y - 3.5f - noise(i, 4, 5) * 2}, {gx + 2.4f, y + 1}}, kGrassDark);
        }
    }
}

// Outlines here default to a thinner 1.1 stroke in kLine and pass true to stroke.
void outline(Image& img, const Poly& p, float w = 1.1f, const Col& c = kLine) { img.fill(stroke(p, w, true), c); }

void tuft(Image& img, float x, float y, float s, const Col& c)
{
    // Three blades as one seven-point polygon standing on (x, y). s scales it, and the middle
    // blade reaches 6 s up.
    img.fill(Poly{{x - 2 * s, y}, {x - 2.5f * s, y - 4 * s}, {x - 0.8f * s, y - 1 * s}, {x, y - 6 * s},
                  {x + 0.8f * s, y - 1 * s}, {x + 2.6f * s, y - 4.5f * s}, {x + 2 * s, y}},
             c);
}

void flower(Image& img, float x, float y, float r, const Col& petal, const Col& centre)
{
    // Five petals 72 degrees apart, each a circle of radius 0.8 r centred r away from (x, y). The
    // centre disc of 0.6 r is filled last, over their inner overlap.
    for (int i = 0; i < 5; ++i) {
        const float a = i * 72 * 3.14159f / 180;
        img.fill(ellipse(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8f, r * 0.8f, 10), petal);
    }
    img.fill(ellipse(x, y, r * 0.6f, r * 0.6f, 10), centre);
}

void waves(Image& img, float x0, float x1, float y, const Col& c, float w = 1.0f)
{
    // One small arc every 11 units, placed only while x + 8 <= x1. For 22 to 80, the arcs start at
    // 22, 33, 44, 55 and 66.
    for (float x = x0; x + 8 <= x1; x += 11) {
        Poly p = arc(x + 4, y + 1.5f, 4, 2, 160, 20, 10);
        img.fill(stroke(p, w), c);
    }
}

void down_arrows(Image& img, std::initializer_list<float> xs, float y0, float y1, float w = 2.4f)
{
    // One kArrow arrow per x, all running from y0 to y1 with the same width and the default head.
    for (float x : xs)
        arrow(img, {x, y0}, {x, y1}, w, kArrow);
}

void bush(Image& img, float cx, float cy, float r)
{
    // Three dark ellipses make the body; two smaller light ones, drawn last, are the highlights on
    // its upper side.
    img.fill(ellipse(cx, cy, r, r * 0.8f), kLeaf);
    img.fill(ellipse(cx - r * 0.45f, cy + r * 0.1f, r * 0.65f, r * 0.55f), kLeaf);
    img.fill(ellipse(cx + r * 0.5f, cy + r * 0.15f, r * 0.6f, r * 0.5f), kLeaf);
    img.fill(ellipse(cx - r * 0.2f, cy - r * 0.3f, r * 0.45f, r * 0.35f), kLeafLight);
    img.fill(ellipse(cx + r * 0.35f, cy - r * 0.15f, r * 0.3f, r * 0.25f), kLeafLight);
}

void house(Image& img, float x, float y, float w, float h, bool pitched)
{
    img.fill(rect(x, y, w, h), kWall);
    img.fill(rect(x + w - 5, y, 5, h), kWallShade);
    // Windows every 14 across and 16 down, starting 5 and 6 in from the corner. A window is placed
    // only while the whole 9 x 10 window and a 4-unit margin fit, and the thin rect at wx + 4.1 is
    // its middle mullion.
    for (float wx = x + 5; wx + 9 < x + w - 4; wx += 14)
        for (float wy = y + 6; wy + 10 < y + h - 4; wy += 16) {
            img.fill(rect(wx, wy, 9, 10), kWindow);
            outline(img, rect(wx, wy, 9, 10), 0.9f, hex(0x5E6B78));
            img.fill(rect(wx + 4.1f, wy, 0.9f, 10), hex(0x5E6B78));
        }
    outline(img, rect(x, y, w, h));
    if (pitched) {
        // The apex is h * 0.45 above the wall top, and the eaves reach 4 beyond each side.
        Poly roof{{x - 4, y + 1}, {x + w / 2, y - h * 0.45f}, {x + w + 4, y + 1}};
        img.fill(roof, kRoof);
        outline(img, roof);
    }
}

// ---- the measures ---------------------------------------------------------

Image dry_basin()
{
    Image img = base_sky();
    // Rain arguments: seed 1, across x 0 to 100, from y 2 down to 40, 18 streaks each 7 long. Each
    // scene passes its own seed, 1 to 17.
    rain(img, 1, 0, 2, 100, 40, 18, 7, kRain);
    ground(img, 52);
    // the grassed hollow, dry but for a trickle at its bottom
    Poly hollow{{8, 52}, {30, 80}, {70, 80}, {92, 52}};
    // The grass in the hollow lightens towards its rim at y 52 and darkens towards the bottom at
    // 80.
    img.fill(hollow, linear({0, 52}, kGrassLight, {0, 80}, kGrass));
    img.fill(stroke(Poly{{8, 52}, {30, 80}, {70, 80}, {92, 52}}, 1.4f), kGrassDark);
    for (float x = 34; x < 68; x += 6)
        tuft(img, x, 80, 0.7f, kGrassDark);
    // A thin water line along the hollow's bottom, slightly wavy, drawn over the tufts.
    img.fill(stroke(Poly{{30, 79}, {45, 78.5f}, {55, 79.5f}, {70, 79}}, 1.4f), kWater);
    // inlet and throttled outlet pipes
    img.fill(rrect(0, 58, 14, 7, 2), kConcrete);
    outline(img, rrect(0, 58, 14, 7, 2), 0.9f);
    // The water from the inlet pipe falls down onto the hollow's left slope.
    img.fill(Poly{{13, 60}, {18, 62}, {24, 74}, {21, 75}, {15, 64}}, kWater);
    // The outlet sits lower than the inlet (y 70 against 58) and is thinner (5 high against 7).
    img.fill(rrect(86, 70, 14, 5, 2), kConcrete);
    outline(img, rrect(86, 70, 14, 5, 2), 0.9f);
    return img;
}

Image retention_pond()
{
    Image img = base_sky();
    rain(img, 2, 0, 2, 100, 40, 18, 7, kRain);
    ground(img, 50);
    Poly hollow{{6, 50}, {28, 84}, {72, 84}, {94, 50}};
    img.fill(hollow, kGrass);
    // The water's sides lie on the banks. The left bank runs from (6, 50) to (28, 84), so at y 63
    // it is at 6 + 22 * 13 / 34 ≈ 14.4, hence 14.5, and symmetrically at 85.5 on the right.
    Poly water{{14.5f, 63}, {28, 81}, {72, 81}, {85.5f, 63}};
    img.fill(water, linear({0, 63}, kWaterLight, {0, 81}, kWaterDeep));
    // The bank line is stroked after the water, so it covers the water's edges.
    img.fill(stroke(Poly{{6, 50}, {28, 84}, {72, 84}, {94, 50}}, 1.4f), kGrassDark);
    waves(img, 22, 80, 66, hex(0xFFFFFF, 0.85f));
    waves(img, 30, 72, 72, hex(0xFFFFFF, 0.6f));
    // reeds at the shore
    for (int i = 0; i < 4; ++i) {
        const float x = 15 + i * 2.2f;
        // Four reeds 2.2 apart, each leaning a little more to the right and reaching 1.5 higher
        // than the one before.
        img.fill(stroke(Poly{{x, 64}, {x - 1 + i * 0.6f, 48 - i * 1.5f}}, 1.0f), kGrassDark);
    }
    img.fill(ellipse(16.5f, 51, 1.1f, 3), kTrunk);
    return img;
}

Image underground_tank()
{
    Image img = base_sky();
    rain(img, 3, 0, 2, 100, 28, 14, 6, kRain);
    ground(img, 34);
    // paving over the tank
    img.fill(rect(0, 31, 100, 4), kConcrete);
    // Paving joints every 8 across the full width.
    for (float x = 0; x < 100; x += 8)
        img.fill(rect(x, 31, 0.8f, 4), kConcreteDark);
    // the tank
    Poly tank = rrect(14, 50, 72, 40, 7);
    // The order matters: tank interior, water, waves, then the 3.2-wide outline over the water's
    // edges. The shaft drawn after the outline breaks through its top between x 58 and 68.
    img.fill(tank, hex(0xDDE3E8));
    img.fill(rrect(17, 66, 66, 21, 5), linear({0, 66}, kWaterLight, {0, 88}, kWaterDeep));
    waves(img, 20, 80, 67, hex(0xFFFFFF, 0.8f));
    img.fill(stroke(tank, 3.2f, true), kConcreteDark);
    // access shaft with its cover and the inlet pipe
    img.fill(rect(58, 33, 10, 18), hex(0xDDE3E8));
    img.fill(stroke(Poly{{58, 35}, {58, 50}}, 2.2f), kConcreteDark);
    img.fill(stroke(Poly{{68, 35}, {68, 50}}, 2.2f), kConcreteDark);
    img.fill(rect(55, 29.5f, 16, 3), kConcreteDark);
    img.fill(rect(22, 40, 4, 11), kConcrete);
    outline(img, rect(22, 40, 4, 11), 0.8f);
    img.fill(rect(18, 32, 12, 3), hex(0x454B52));
    // Grate bars every 2.4 from x 19 across the dark inlet cover.
    for (float x = 19; x < 29; x += 2.4f)
        img.fill(rect(x, 32, 1, 3), hex(0x9AA2AA));
    // The inflow falls from the pipe's end at 51 to the water surface near 63.
    img.fill(Poly{{23, 51}, {25, 51}, {26, 63}, {22, 63}}, with_alpha(kWater, 0.9f));
    return img;
}

Image rain_garden()
{
    Image img = base_sky();
    // Rain starts at x 30, right of the house and roof, which end at x 24 and 28.
    rain(img, 4, 30, 2, 100, 40, 14, 7, kRain);
    ground(img, 60);
    // The house starts at x -6, so its left part lies outside the picture.
    house(img, -6, 22, 30, 40, false);
    img.fill(rect(-6, 19, 34, 4), kRoof);
    // gutter, downpipe and the stone chute to the bed
    img.fill(rect(24, 21, 6, 3), kConcreteDark);
    img.fill(rect(26, 24, 3, 32), kConcreteDark);
    img.fill(Poly{{26, 56}, {29, 56}, {36, 60}, {31, 61}}, kConcreteDark);
    // the sunken bed
    Poly bed{{30, 60}, {40, 74}, {88, 74}, {98, 60}};
    img.fill(bed, hex(0x7A5132));
    // The pond band's sides at y 70 follow the bed's slopes. The left slope from (30, 60) to (40,
    // 74) is at 30 + 10 * 10 / 14 ≈ 37.1 there, and the right one at about 90.9.
    img.fill(Poly{{37, 70}, {40, 74}, {88, 74}, {91, 70}}, with_alpha(kWater, 0.85f));
    img.fill(stroke(Poly{{30, 60}, {40, 74}, {88, 74}, {98, 60}}, 1.3f), kLine);
    const Col petals[] = {hex(0xE0457B), hex(0xF2C12E), hex(0x9B59D0), hex(0xE0457B), hex(0xF2C12E)};
    // Five plants 10 apart. The odd ones are 5 taller, with stem tops at 51 against 56 and flowers
    // at 50 against 55.
    for (int i = 0; i < 5; ++i) {
        const float x = 44 + i * 10;
        img.fill(stroke(Poly{{x, 72}, {x, 56.0f - (i % 2) * 5}}, 1.4f), kGrassDark);
        img.fill(ellipse(x - 3, 64, 3, 1.4f), kLeaf);
        img.fill(ellipse(x + 3, 61, 3, 1.4f), kLeaf);
        flower(img, x, 55 - (i % 2) * 5, 2.2f, petals[i], hex(0xFFF3B0));
    }
    return img;
}

Image green_roof()
{
    Image img = base_sky();
    rain(img, 5, 0, 2, 100, 34, 16, 7, kRain);
    ground(img, 86);
    house(img, 14, 46, 72, 42, false);
    // the roof slab, its substrate and the plants
    img.fill(rect(8, 41, 84, 6), kConcreteDark);
    img.fill(rect(10, 35, 80, 6.5f), hex(0x8A5E3B));
    img.fill(rect(10, 33, 80, 3), kGrass);
    for (float x = 13; x < 88; x += 7)
        tuft(img, x, 34, 0.9f, x < 50 ? kGrassDark : kLeaf);
    flower(img, 30, 28.5f, 1.6f, hex(0xF2C12E), hex(0xFFFFFF));
    flower(img, 58, 29.0f, 1.6f, hex(0xE0457B), hex(0xFFF3B0));
    flower(img, 76, 28.5f, 1.6f, hex(0xF2C12E), hex(0xFFFFFF));
    bush(img, 44, 29, 5);
    bush(img, 68, 30, 4);
    img.fill(rect(40, 70, 12, 18), hex(0x8B5E3C));
    outline(img, rect(40, 70, 12, 18), 0.9f);
    return img;
}

Image area_infiltration()
{
    Image img = base_sky();
    rain(img, 6, 0, 2, 100, 36, 20, 7, kRain);
    ground(img, 44);
    // A lighter grass band from 40 to 46 covers the top of the ground and its blades.
    img.fill(rect(0, 40, 100, 6), kGrassLight);
    for (int i = 0; i < 34; ++i)
        tuft(img, i * 3.0f + 1, 44, 0.6f, kGrass);
    // sand and gravel layers below the topsoil
    img.fill(rect(0, 62, 100, 12), hex(0xD7C08C));
    // Layers: topsoil down to 62, sand from 62 to 74 and gravel from 74 to the bottom. With noise
    // values from 0 to 1, the 90 darker stones lie between y 76 and 98.
    img.fill(rect(0, 74, 100, 26), kGravel);
    for (int i = 0; i < 90; ++i)
        img.fill(ellipse(noise(i, 9, 3) * 100, 76 + noise(i, 8, 3) * 22, 1.6f, 1.2f, 8), hex(0x9C9384));
    // water soaking in over the whole area
    down_arrows(img, {12, 31, 50, 69, 88}, 48, 66);
    // The second row of arrows sits halfway between the first row's x positions, which are 19
    // apart, and starts where the first row ends, at y 66.
    down_arrows(img, {21.5f, 40.5f, 59.5f, 78.5f}, 66, 86);
    return img;
}

Image swale()
{
    Image img = base_sky();
    rain(img, 7, 0, 2, 100, 30, 14, 6, kRain);
    // a road and a grassed swale along it, narrowing into the distance
    img.fill(rect(0, 34, 100, 66), kGrass);
    // The road is 30 wide at the bottom and 6 wide at y 34. Its kerb, the swale and the swale's
    // water strip all narrow towards the same far edge.
    img.fill(Poly{{0, 100}, {30, 100}, {47, 34}, {41, 34}}, kAsphalt);
    img.fill(stroke(Poly{{16, 100}, {44, 34}}, 0.8f), hex(0xFFFFFF, 0.8f));
    img.fill(Poly{{30, 100}, {35, 100}, {48, 34}, {47, 34}}, kConcrete);
    Poly swaleShape{{35, 100}, {88, 100}, {55, 34}, {48, 34}};
    img.fill(swaleShape, linear({0, 34}, kGrassLight, {0, 100}, kGrassDark));
    img.fill(Poly{{50, 100}, {72, 100}, {52.6f, 34}, {50.8f, 34}}, linear({0, 34}, kWaterLight, {0, 100}, kWater));
    img.fill(stroke(Poly{{35, 100}, {48, 34}}, 1.1f), kLine);
    img.fill(stroke(Poly{{88, 100}, {55, 34}}, 1.1f), kLine);
    // Nine tufts with t from 0 to 1: y goes from 40 to 96, scale from 0.3 to 1.0 and x from 64 to
    // 96, so the nearer tufts are lower, larger and further right.
    for (int i = 0; i < 9; ++i) {
        const float t = i / 8.0f;
        const float y = 40 + t * 56;
        tuft(img, 92 - (1 - t) * 28 + t * 4, y, 0.3f + t * 0.7f, kGrassDark);
    }
    // This band is drawn after the swale and covers the far ends of road and swale between y 30
    // and 35.
    img.fill(rect(0, 30, 100, 5), hex(0x9CC486));
    arrow(img, {60, 62}, {60, 84}, 2.6f, kArrow);
    arrow(img, {53.5f, 44}, {53.5f, 56}, 1.8f, kArrow);
    return img;
}

Image concentrated_infiltration()
{
    Image img = base_sky();
    rain(img, 8, 0, 2, 100, 34, 18, 7, kRain);
    // No grass here: the paved slopes and the hollow take the place of the surface.
    ground(img, 60, false);
    // paved areas sloping towards the hollow in the middle
    Poly left{{0, 40}, {36, 54}, {36, 60}, {0, 60}};
    Poly right{{100, 40}, {64, 54}, {64, 60}, {100, 60}};
    img.fill(Path{left}, kConcrete);
    img.fill(Path{right}, kConcrete);
    // Joint ticks follow the left slope from (0, 40) to (36, 54), whose height at x is 40 + x * 14
    // / 36. At x 6 that is 42.3, so the tick runs from 41.8 to 46.3. The next loop mirrors the
    // ticks with 100 - x.
    for (float x = 6; x < 36; x += 7)
        img.fill(stroke(Poly{{x, 40 + x * 14 / 36 - 0.5f}, {x, 40 + x * 14 / 36 + 4}}, 0.7f), kConcreteDark);
    for (float x = 6; x < 36; x += 7)
        img.fill(stroke(Poly{{100 - x, 40 + x * 14 / 36 - 0.5f}, {100 - x, 40 + x * 14 / 36 + 4}}, 0.7f), kConcreteDark);
    img.fill(stroke(Poly{{0, 40}, {36, 54}}, 1.0f), kLine);
    img.fill(stroke(Poly{{100, 40}, {64, 54}}, 1.0f), kLine);
    Poly hollow{{36, 54}, {42, 70}, {58, 70}, {64, 54}};
    img.fill(hollow, kGrass);
    // The water fills the hollow's lower part. Its sides at y 62 lie halfway down the banks, which
    // run from x 36 to 42 and 64 to 58.
    img.fill(Poly{{39, 62}, {42, 70}, {58, 70}, {61, 62}}, kWater);
    img.fill(stroke(Poly{{36, 54}, {42, 70}, {58, 70}, {64, 54}}, 1.2f), kGrassDark);
    // Two arrows lead down the slopes into the hollow, and three lead out of its bottom into the
    // ground.
    arrow(img, {6, 36}, {30, 46}, 2.2f, kArrow);
    arrow(img, {94, 36}, {70, 46}, 2.2f, kArrow);
    arrow(img, {50, 72}, {50, 92}, 3.0f, kArrow);
    arrow(img, {44, 72}, {36, 88}, 2.0f, kArrow);
    arrow(img, {56, 72}, {64, 88}, 2.0f, kArrow);
    return img;
}

Image gallery()
{
    Image img = base_sky();
    rain(img, 9, 0, 2, 100, 26, 14, 6, kRain);
    ground(img, 32);
    // gravel bed and the crates of the gallery
    img.fill(rect(12, 46, 76, 42), kGravel);
    for (int i = 0; i < 60; ++i)
        img.fill(ellipse(12 + noise(i, 5, 1) * 76, 46 + noise(i, 6, 1) * 42, 1.4f, 1.0f, 8), hex(0x9C9384));
    // Six crates, three across 22 apart and two down 17 apart. Each is 20 x 15, with grid lines at
    // 4, 8, 12 and 16 across and at 5 and 10 down.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const float x = 18 + c * 22, y = 51 + r * 17;
            img.fill(rect(x, y, 20, 15), hex(0xD9ECF8));
            for (float gx = x + 4; gx < x + 20; gx += 4)
                img.fill(rect(gx, y, 0.8f, 15), hex(0x4F86B5));
            for (float gy = y + 5; gy < y + 15; gy += 5)
                img.fill(rect(x, gy, 20, 0.8f), hex(0x4F86B5));
            outline(img, rect(x, y, 20, 15), 1.2f, hex(0x2C5D87));
        }
    // inlet pipe from the surface
    img.fill(rect(6, 36, 5, 22), kConcrete);
    // The two pipe rects overlap, so a single six-point outline traces their combined L shape.
    img.fill(rect(6, 53, 13, 5), kConcrete);
    outline(img, Poly{{6, 36}, {11, 36}, {11, 53}, {19, 53}, {19, 58}, {6, 58}}, 0.8f);
    // Arrows leave the gravel downwards, to both lower sides and to the right.
    arrow(img, {50, 86}, {50, 97}, 2.2f, kArrow);
    arrow(img, {28, 86}, {22, 97}, 2.0f, kArrow);
    arrow(img, {72, 86}, {78, 97}, 2.0f, kArrow);
    arrow(img, {88, 60}, {97, 60}, 2.0f, kArrow);
    return img;
}

Image soakaway_shaft()
{
    Image img = base_sky();
    rain(img, 10, 0, 2, 100, 26, 14, 6, kRain);
    ground(img, 30);
    // gravel around the shaft's foot
    img.fill(rrect(24, 62, 52, 34, 6), kGravel);
    for (int i = 0; i < 50; ++i)
        img.fill(ellipse(26 + noise(i, 2, 4) * 48, 64 + noise(i, 3, 4) * 30, 1.4f, 1.0f, 8), hex(0x9C9384));
    // the shaft of concrete rings
    img.fill(rect(36, 28, 28, 58), hex(0xDDE3E8));
    // Water fills the shaft from 58 to 85 under a wavy surface.
    img.fill(rect(39, 58, 22, 27), linear({0, 58}, kWaterLight, {0, 85}, kWaterDeep));
    waves(img, 40, 60, 59, hex(0xFFFFFF, 0.8f));
    // Stroked as an open line, so the shaft's top stays without a wall line under the cover drawn
    // at y 25.
    img.fill(stroke(Poly{{36, 28}, {36, 86}, {64, 86}, {64, 28}}, 2.6f), kConcreteDark);
    // Ring joints at y 42, 56, 70 and 84 stick out 1.5 on both sides of the walls.
    for (float y = 42; y < 86; y += 14) {
        img.fill(rect(34.5f, y, 3, 1.2f), kConcreteDark);
        img.fill(rect(62.5f, y, 3, 1.2f), kConcreteDark);
    }
    img.fill(rrect(32, 25, 36, 4, 1.5f), kConcreteDark);
    // the inflowing water and the outflow into the ground
    img.fill(Poly{{48, 30}, {52, 30}, {51.5f, 57}, {48.5f, 57}}, with_alpha(kWater, 0.8f));
    arrow(img, {50, 88}, {50, 98}, 2.2f, kArrow);
    arrow(img, {66, 74}, {80, 80}, 2.2f, kArrow);
    arrow(img, {34, 74}, {20, 80}, 2.2f, kArrow);
    return img;
}

Image drain_pipe()
{
    Image img = base_sky();
    rain(img, 11, 0, 2, 100, 26, 14, 6, kRain);
    ground(img, 30);
    // the trench with gravel and the perforated pipe along it
    img.fill(Poly{{14, 30}, {86, 30}, {80, 92}, {20, 92}}, kGravel);
    // With noise values from 0 to 1, the 110 stones lie between x 20 and 80 and y 34 and 90,
    // inside the trench's narrower bottom.
    for (int i = 0; i < 110; ++i)
        img.fill(ellipse(20 + noise(i, 4, 9) * 60, 34 + noise(i, 5, 9) * 56, 1.5f, 1.1f, 8), hex(0x9C9384));
    img.fill(stroke(Poly{{14, 30}, {20, 92}, {80, 92}, {86, 30}}, 1.2f), kSoilDark);
    // The pipe crosses the whole trench over the gravel; a lighter band along its top is its
    // highlight.
    img.fill(rrect(4, 60, 92, 14, 7), hex(0xE98A2E));
    img.fill(rect(4, 61, 92, 3), hex(0xF6B36B));
    outline(img, rrect(4, 60, 92, 14, 7), 1.1f, hex(0x7D4412));
    for (float x = 12; x < 92; x += 10)
        img.fill(ellipse(x, 67, 1.6f, 1.6f, 10), hex(0x7D4412));
    // Arrows at 17, 37, 57 and 77 and drops at 12, 32, 52 and 72 alternate below the pipe.
    for (float x = 17; x < 88; x += 20)
        arrow(img, {x, 76}, {x, 88}, 1.9f, kArrow);
    for (float x = 12; x < 92; x += 20)
        img.fill(drop_shape(x, 82, 2.2f), kWater);
    return img;
}

Image harvesting()
{
    Image img = base_sky();
    rain(img, 12, 0, 2, 100, 38, 14, 7, kRain);
    ground(img, 86);
    house(img, -10, 30, 44, 58, false);
    img.fill(rect(-10, 26, 48, 5), kRoof);
    img.fill(rect(32, 24, 9, 4), kConcreteDark);
    // The downpipe runs from the gutter down to y 40, then across to x 50 over the barrel's lid.
    img.fill(Poly{{36, 28}, {39, 28}, {39, 40}, {50, 40}, {50, 44}, {36, 44}}, kConcreteDark);
    // the barrel with its tap and a drop
    Poly barrel = rrect(44, 42, 36, 46, 6);
    // The gradient runs along x from 44 to 80, so the barrel darkens from left to right.
    img.fill(barrel, linear({44, 0}, hex(0x2E8B57), {80, 0}, hex(0x1F6B42)));
    img.fill(rect(44, 50, 36, 2.5f), hex(0x165235));
    img.fill(rect(44, 76, 36, 2.5f), hex(0x165235));
    img.fill(rrect(42, 40, 40, 5, 2), hex(0x165235));
    outline(img, barrel, 1.1f);
    // The tap leaves the barrel's right side, and the drop hangs below its spout.
    img.fill(rect(80, 70, 8, 4), kConcreteDark);
    img.fill(rect(85, 68, 3, 9), kConcreteDark);
    img.fill(drop_shape(86.5f, 82, 2.6f), kWater);
    // water level window
    img.fill(rrect(54, 55, 16, 18, 3), hex(0x0F3D27));
    // The window's water level fills its lower part, from 62 to 72 of the 55 to 73 frame.
    img.fill(rrect(55, 62, 14, 10, 2), kWater);
    return img;
}

Image wetland()
{
    Image img = base_sky();
    rain(img, 13, 0, 2, 100, 30, 12, 6, kRain);
    img.fill(rect(0, 40, 100, 60), kGrass);
    for (int i = 0; i < 40; ++i)
        tuft(img, noise(i, 1, 2) * 100, 42 + noise(i, 2, 2) * 56, 0.5f, kGrassDark);
    // the pool, its reeds and lilies
    Poly pool = ellipse(52, 72, 44, 18);
    // The gradient spans y 56 to 90, the pool's top and bottom (72 ± 18).
    img.fill(pool, linear({0, 56}, kWaterLight, {0, 90}, kWaterDeep));
    waves(img, 30, 80, 68, hex(0xFFFFFF, 0.7f));
    waves(img, 40, 70, 78, hex(0xFFFFFF, 0.5f));
    // Seven reeds 3.2 apart. Their heights cycle through 34, 38 and 42 by i % 3, and they lean by
    // (i - 3) * 0.6, so the middle one stands upright. The even ones get a brown head centred on
    // the top of the stem.
    for (int i = 0; i < 7; ++i) {
        const float x = 12 + i * 3.2f, top = 34 + (i % 3) * 4;
        img.fill(stroke(Poly{{x, 70}, {x + (i - 3) * 0.6f, top}}, 1.1f), kGrassDark);
        if (i % 2 == 0)
            img.fill(rrect(x + (i - 3) * 0.6f - 1.6f, top + 1, 3.2f, 8, 1.6f), hex(0x7A4A26));
    }
    img.fill(Poly{{8, 70}, {16, 50}, {14, 70}}, kLeaf);
    img.fill(Poly{{30, 70}, {36, 52}, {34, 70}}, kLeaf);
    // Each lily pad is an arc from 30 to 330 degrees closed back to its centre, which leaves a
    // 60-degree notch.
    for (auto [x, y] : {std::pair<float, float>{60, 72}, {74, 78}, {48, 82}}) {
        Poly pad = arc(x, y, 5, 2.5f, 30, 330, 16);
        pad.push_back({x, y});
        img.fill(pad, hex(0x3E9A3A));
    }
    flower(img, 61, 70.5f, 1.4f, hex(0xF7C6D9), hex(0xF2C12E));
    img.fill(ellipse(86, 40, 9, 7), kLeaf);
    img.fill(ellipse(92, 36, 7, 6), kLeafLight);
    return img;
}

Image herb_beds()
{
    Image img = base_sky();
    rain(img, 14, 0, 2, 100, 30, 14, 6, kRain);
    ground(img, 80, false);
    // a bed edged with boards, full of flowering herbs
    img.fill(rect(4, 70, 92, 14), hex(0x6B4529));
    img.fill(rect(2, 80, 96, 6), hex(0xA0703F));
    outline(img, rect(2, 80, 96, 6), 0.9f);
    const Col petals[] = {hex(0x9B59D0), hex(0xF2C12E), hex(0xE0457B), hex(0xFFFFFF), hex(0xF28C28)};
    // Eleven plants 8.4 apart. noise(i, 1, 11) sets the top, between 36 and 52 for noise from 0 to
    // 1, and noise(i, 2, 11) the stem's lean. The same lean is reused for the flower or spike, so
    // it sits on the stem's tip.
    for (int i = 0; i < 11; ++i) {
        const float x = 8 + i * 8.4f;
        const float top = 36 + noise(i, 1, 11) * 16;
        img.fill(stroke(Poly{{x, 72}, {x + (noise(i, 2, 11) - 0.5f) * 4, top}}, 1.2f), kGrassDark);
        img.fill(ellipse(x - 2.5f, (72 + top) / 2 + 4, 3, 1.3f), kLeaf);
        img.fill(ellipse(x + 2.5f, (72 + top) / 2, 3, 1.3f), kLeafLight);
        // Every third plant (i 0, 3, 6 and 9) is lavender: five small ellipses 2.6 apart, running
        // down from the top.
        if (i % 3 == 0) {
            // lavender spikes
            for (int k = 0; k < 5; ++k)
                img.fill(ellipse(x + (noise(i, 2, 11) - 0.5f) * 4, top + k * 2.6f, 1.6f, 1.4f, 8), hex(0x8E5BC8));
        } else {
            flower(img, x + (noise(i, 2, 11) - 0.5f) * 4, top, 2.3f, petals[i % 5], hex(0xFFF3B0));
        }
    }
    return img;
}

Image green_facade()
{
    Image img = base_sky();
    rain(img, 15, 0, 2, 100, 16, 10, 6, kRain);
    ground(img, 90);
    // a tall wall with windows and the climbing plants on its trellis
    img.fill(rect(12, 8, 76, 84), kWall);
    img.fill(rect(82, 8, 6, 84), kWallShade);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const float x = 20 + c * 22, y = 14 + r * 19;
            img.fill(rect(x, y, 12, 12), kWindow);
            outline(img, rect(x, y, 12, 12), 0.9f, hex(0x5E6B78));
        }
    outline(img, rect(12, 8, 76, 84));
    // Four stems at x 14, 36, 58 and 80 wind up from the ground to y 14.
    for (float x = 14; x < 88; x += 22)
        img.fill(stroke(Poly{{x + 1, 90}, {x + 4, 70}, {x - 1, 50}, {x + 3, 30}, {x + 1, 14}}, 1.4f), kTrunk);
    // 130 leaves shared in turn among the four stems (i % 4). A leaf's height is 90 minus t times
    // a reach of 72 - col * 6, so for t up to 1 the highest leaves are at 18 on the first stem and
    // 36 on the last. Each leaf is turned by up to 180 degrees.
    for (int i = 0; i < 130; ++i) {
        const int col = i % 4;
        const float t = noise(i, 3, 15);
        const float x = 15 + col * 22 + (noise(i, 4, 15) - 0.5f) * 14;
        const float y = 90 - t * (72 - col * 6);
        img.fill(rotate(ellipse(x, y, 3.2f, 1.8f, 12), x, y, noise(i, 5, 15) * 180),
                 noise(i, 6, 15) < 0.4f ? kLeafLight : kLeaf);
    }
    return img;
}

Image trees()
{
    Image img = base_sky();
    rain(img, 16, 0, 2, 100, 30, 12, 6, kRain);
    ground(img, 80);
    // a tree and two shrubs
    img.fill(Poly{{45, 82}, {48, 48}, {54, 48}, {57, 82}}, kTrunk);
    img.fill(stroke(Poly{{51, 60}, {62, 48}}, 2.5f), kTrunk);
    img.fill(stroke(Poly{{50, 64}, {40, 52}}, 2.2f), kTrunk);
    // Dark crown ellipses go first, and the light highlights are drawn over them.
    img.fill(ellipse(51, 34, 25, 21), kLeaf);
    img.fill(ellipse(34, 42, 14, 12), kLeaf);
    img.fill(ellipse(68, 42, 14, 12), kLeaf);
    img.fill(ellipse(44, 27, 12, 10), kLeafLight);
    img.fill(ellipse(62, 30, 9, 8), kLeafLight);
    img.fill(ellipse(36, 38, 6, 5), kLeafLight);
    bush(img, 16, 76, 11);
    bush(img, 86, 77, 10);
    flower(img, 20, 72, 1.3f, hex(0xE0457B), hex(0xFFF3B0));
    flower(img, 84, 74, 1.3f, hex(0xFFFFFF), hex(0xF2C12E));
    return img;
}

Image fountain()
{
    Image img = base_sky();
    rain(img, 17, 0, 2, 100, 20, 10, 6, kRain);
    // paved plaza
    img.fill(rect(0, 60, 100, 40), hex(0xC9C4BA));
    // Horizontal joints every 7 from y 64.
    for (float y = 64; y < 100; y += 7)
        img.fill(rect(0, y, 100, 0.7f), hex(0xA59F94));
    // Vertical joints for each 7-high row, 12 apart and shifted by 6 in odd rows, so they do not
    // line up from row to row.
    for (int r = 0; r < 6; ++r)
        for (float x = (r % 2) * 6; x < 100; x += 12)
            img.fill(rect(x, 60 + r * 7, 0.7f, 7), hex(0xA59F94));
    // the basin, its water and the jets
    img.fill(ellipse(50, 80, 42, 12), hex(0x8E959C));
    img.fill(ellipse(50, 78, 38, 9.5f), linear({0, 70}, kWaterLight, {0, 88}, kWater));
    // The rim ring is even-odd and drawn over the water's edge, framing it between the outer basin
    // and the water.
    img.fill(Path{ring(50, 78, 40, 10.5f, 3)}, hex(0xB8BEC4), Rule::EvenOdd);
    img.fill(rect(46, 56, 8, 22), hex(0xB8BEC4));
    img.fill(ellipse(50, 56, 12, 3.5f), hex(0x8E959C));
    img.fill(ellipse(50, 55.5f, 10, 2.5f), kWaterLight);
    // The central jet rises from the small upper bowl to y 14, with a paler tip above it.
    img.fill(stroke(Poly{{50, 54}, {50, 14}}, 3.0f), hex(0x67AEE6));
    img.fill(stroke(Poly{{50, 16}, {49, 10}}, 2.0f), hex(0x9ED0F3));
    // Jets are mirrored left (s = -1) and right. The outer jet follows y = 22 + 48 t^2 - 10 t from
    // x 50 to 50 ± 30: it starts at 22, dips to about 21.5 at t ≈ 0.1 and lands at 60. The inner
    // one ends at 50 ± 18 and y 62.
    for (int s : {-1, 1}) {
        Poly jet;
        for (int i = 0; i <= 20; ++i) {
            const float t = i / 20.0f;
            jet.push_back({50 + s * t * 30, 22 + 48 * t * t - 10 * t});
        }
        img.fill(stroke(jet, 2.0f), hex(0x4A9BE0));
        Poly jet2;
        for (int i = 0; i <= 20; ++i) {
            const float t = i / 20.0f;
            jet2.push_back({50 + s * t * 18, 30 + 40 * t * t - 8 * t});
        }
        img.fill(stroke(jet2, 1.6f), hex(0x7FBDEB));
    }
    // Ten small white drops along the water, 6.6 apart, their heights varied by noise.
    for (int i = 0; i < 10; ++i)
        img.fill(ellipse(20 + i * 6.6f, 71 + noise(i, 3, 17) * 4, 1.0f, 1.0f, 8), hex(0xFFFFFF, 0.9f));
    return img;
}

} // namespace

Image measure(int k)
{
    // Numbers 1 to 16 choose their picture. Any other value, 17 as well as 0 or a larger number,
    // gives the fountain.
    switch (k) {
    case 1: return dry_basin();
    case 2: return retention_pond();
    case 3: return underground_tank();
    case 4: return rain_garden();
    case 5: return green_roof();
    case 6: return area_infiltration();
    case 7: return swale();
    case 8: return concentrated_infiltration();
    case 9: return gallery();
    case 10: return soakaway_shaft();
    case 11: return drain_pipe();
    case 12: return harvesting();
    case 13: return wetland();
    case 14: return herb_beds();
    case 15: return green_facade();
    case 16: return trees();
    default: return fountain();
    }
}

// ---- helpers shared by the scenes -----------------------------------------

void rain(Image& img, int seed, float x0, float y0, float x1, float y1, int count, float len, const Col& c,
          float width)
{
    // Streak tops are spread over y1 - y0 - len, so for noise up to 1 a streak's end, y + len,
    // reaches at most y1. Each streak slants left by 0.28 of its length. Example: dry_basin's call
    // gives 18 streaks 7 long, starting between y 2 and 35.
    for (int i = 0; i < count; ++i) {
        const float x = x0 + noise(i, 11, seed) * (x1 - x0);
        const float y = y0 + noise(i, 12, seed) * (y1 - y0 - len);
        img.fill(stroke(Poly{{x, y}, {x - len * 0.28f, y + len}}, width), c);
    }
}

void arrow(Image& img, Pt from, Pt to, float width, const Col& c, float head)
{
    // A head size of 0 or less means the default, 2.6 times the width.
    if (head <= 0)
        head = width * 2.6f;
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Points closer than 0.001 give no direction, so nothing is drawn.
    if (len < 1e-3f)
        return;
    const float ux = dx / len, uy = dy / len;
    // The shaft stops 1.1 head sizes short of the tip, at the head's back edge. Example: from (84,
    // 20) to (84, 82) with head 11, the unit vector is (0, 1), the base is (84, 69.9) and the
    // head's corners are (73, 69.9) and (95, 69.9).
    const Pt base{to.x - ux * head * 1.1f, to.y - uy * head * 1.1f};
    img.fill(stroke(Poly{from, base}, width), c);
    // The corners lie head away from the base on either side, along the perpendicular (-uy, ux).
    img.fill(Poly{to, {base.x - uy * head, base.y + ux * head}, {base.x + uy * head, base.y - ux * head}}, c);
}

Poly drop_shape(float cx, float cy, float r)
{
    // An arc of 230 degrees (155 to 385) around (cx, cy). The added point 2.4 r above the centre
    // closes it into the drop's point.
    Poly p = arc(cx, cy, r, r, 155, 385, 20);
    p.push_back({cx, cy - r * 2.4f});
    return p;
}

} // namespace scenes
