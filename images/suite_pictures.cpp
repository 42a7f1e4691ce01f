// The suite's main window pictures: the background (rain on a paved street at dusk)
// and the four picture buttons with their captions.
#include "scenes.h"

#include <cmath>

using namespace raster;

namespace scenes {

namespace {

// ---- the background -------------------------------------------------------

// A street seen from the pavement: camera 1.6 m above the ground looking along the
// street; the street is 10 m wide between kerbs, pavements 3 m, house fronts beyond.
struct Street {
    // cx and horizon place the vanishing point on the 925 x 660 picture, f is the focal length in
    // pixels and camH the camera height in metres. kerb is the half-width of the carriageway and
    // front the lateral distance of the house fronts (5 m plus a 3 m pavement).
    float cx = 462, horizon = 262, f = 520, camH = 1.6f;
    float kerb = 5, front = 8;

    // The house front at distance z: its height, and whether a gap (side street) is there.
    float house_height(float z, bool left) const
    {
        // Blocks are 9 m long. The right side is shifted by 0.45 block so that the two sides'
        // house boundaries do not line up. Heights run from 11 m up to just under 20 m.
        const int block = static_cast<int>(std::floor(z / 9.0f + (left ? 0.0f : 0.45f)));
        return 11 + 9 * noise(block, left ? 1 : 2, 77);
    }
    Col facade_colour(float z, bool left) const
    {
        const int block = static_cast<int>(std::floor(z / 9.0f + (left ? 0.0f : 0.45f)));
        const Col tones[] = {hex(0x6E665C), hex(0x7A7266), hex(0x5F6265), hex(0x80705E), hex(0x686D70)};
        // noise is below 1, so the index is 0 to 4 and stays inside the five tones.
        return tones[static_cast<int>(noise(block, left ? 3 : 4, 77) * 5)];
    }
};

Col sky_colour(const Street& s, float x, float y)
{
    // t rises from 0 at the top edge to 1 at the horizon and is clamped below it. Squaring t keeps
    // the light tone close to the horizon.
    const float t = std::clamp(y / s.horizon, 0.f, 1.f);
    Col c = mix(hex(0x3E4A57), hex(0xA3AEB8), t * t);
    const float cloud = smooth_noise(x / 90, y / 40, 5) * 0.6f + smooth_noise(x / 35, y / 18, 6) * 0.4f;
    // Clouds only show where the combined noise exceeds 0.45. They are weighted by t, so they fade
    // out towards the top.
    return mix(c, hex(0xC3CCD4), std::max(0.f, cloud - 0.45f) * 0.5f * t);
}

// Colour of a house front point: z along the street, h height above the ground.
Col facade(const Street& s, float z, float h, bool left)
{
    Col c = s.facade_colour(z, left);
    // storeys of 3 m with windows of 1.3 x 1.7 m every 2.4 m
    const float storey = std::fmod(h, 3.0f);
    const float bay = std::fmod(z + (left ? 0.3f : 1.1f), 2.4f);
    // row and colNo identify one window, so each window keeps a single lit or dark state across
    // all its pixels.
    const int row = static_cast<int>(h / 3), colNo = static_cast<int>((z + (left ? 0.3f : 1.1f)) / 2.4f);
    // h > 3 excludes the ground floor. Windows fill storey heights 0.8 to 2.5 m and bay positions
    // 0.55 to 1.85 m, giving 1.7 x 1.3 m openings. The 0.3 and 1.1 offsets keep the two sides'
    // windows out of step.
    if (h > 3 && storey > 0.8f && storey < 2.5f && bay > 0.55f && bay < 1.85f) {
        const float lit = noise(colNo, row, left ? 11 : 12);
        if (lit > 0.72f)
            c = mix(hex(0xF3C77A), hex(0xE8A24E), noise(colNo, row, 13));
        else
            c = mix(hex(0x2B3138), hex(0x4A5662), (storey - 0.8f) / 1.7f * 0.6f);
    } else if (h < 3.0f) {
        // ground floor: darker plinth, a shop window now and then
        c = mix(c, hex(0x2F3033), 0.45f);
        if (h > 0.5f && h < 2.6f && noise(static_cast<int>(z / 4), 7, left ? 21 : 22) > 0.55f)
            c = mix(hex(0xF0D49A), hex(0xC98E4A), h / 2.6f);
    } else if (storey < 0.25f) {
        c = mix(c, hex(0x000000), 0.18f); // cornice line
    }
    // The haze weight is z/140, capped at 0.65 from z = 91 m on.
    return mix(c, hex(0x9AA5AF), std::min(0.65f, z / 140)); // haze
}

// The scene above the ground at screen point (x, y): sky or house fronts.
Col upper(const Street& s, float x, float y)
{
    const float dx = x - s.cx;
    // Without this guard, columns at the centre would divide by an almost zero dx.
    if (std::fabs(dx) > 0.5f) {
        const bool left = dx < 0;
        // A wall front metres to the side appears at |dx| = f·front/z, so the depth of the column
        // follows from dx alone. For example, dx = −104 gives z = 520·8/104 = 40 m on the left.
        const float z = s.f * s.front / std::fabs(dx);
        if (z > 1.0f) {
            // This inverts the projection for height. With z = 40 and y = 210, h = 1.6 + 52·40/520
            // = 5.6 m. Points below the ground, above the roofline or beyond 160 m fall through to
            // the sky.
            const float h = s.camH - (y - s.horizon) * z / s.f;
            if (h >= 0 && h < s.house_height(z, left) && z < 160)
                return facade(s, z, h, left);
        }
    }
    return sky_colour(s, x, y);
}

Col ground(const Street& s, float x, float y)
{
    // This is the ground plane's depth. The caller only samples rows below the horizon, so the
    // divisor stays positive. For example, y = 366 gives z = 520·1.6/104 = 8 m.
    const float z = s.f * s.camH / (y - s.horizon);
    const float X = (x - s.cx) * z / s.f;
    const float ax = std::fabs(X);
    Col c;
    // The size of one pixel on the ground at this depth drives the joint width and the fading of
    // detail.
    const float pixelSize = z / s.f; // metres per pixel
    if (ax < s.kerb) {
        // setts: 0.12 x 0.12 m, rows offset by half a stone
        const float u = X / 0.13f, v = z / 0.13f;
        const int row = static_cast<int>(std::floor(v));
        // z is positive, so row is never negative, and odd rows shift by half a stone.
        const float uu = u + (row % 2) * 0.5f;
        const int colNo = static_cast<int>(std::floor(uu));
        const float fu = uu - colNo, fv = v - row;
        const float shade = noise(colNo, row, 31);
        c = mix(hex(0x41464D), hex(0x5C626A), shade);
        // Joints widen with pixel size so that they stay about half a pixel wide far away.
        const float joint = 0.09f + pixelSize / 0.13f * 0.5f;
        // detail is 1 up to 0.01 m per pixel and 0 from 0.06 m on. At z = 8 m (0.0154 m per
        // pixel), detail is about 0.89. The following line fades far stones into an even mean
        // tone.
        const float detail = std::clamp(1.2f - pixelSize / 0.05f, 0.f, 1.f);
        if (fu < joint || fv < joint)
            c = mix(c, hex(0x25282C), 0.8f * detail);
        c = mix(c, hex(0x50555C), 1 - detail);
    } else if (ax < s.kerb + 0.25f) {
        c = hex(0x8A8D91); // kerb stones
    } else {
        // Pavement slabs are 0.6 m. Their joints are 4% of a slab, and the joints fade once a
        // pixel covers more than 0.04 m.
        const float u = X / 0.6f, v = z / 0.6f;
        const int row = static_cast<int>(std::floor(v)), colNo = static_cast<int>(std::floor(u));
        c = mix(hex(0x676B70), hex(0x787C81), noise(colNo, row, 41));
        const float detail = std::clamp(1.2f - pixelSize / 0.2f, 0.f, 1.f);
        if (u - colNo < 0.04f || v - row < 0.04f)
            c = mix(c, hex(0x3A3D41), 0.7f * detail);
    }
    return mix(c, hex(0x8E99A3), std::min(0.6f, z / 150));
}

struct Lamp {
    float X, z, h;
};
// The lamps stand on the pavements at X = ±6.6 m, alternating sides, 4.6 m tall.
const Lamp kLamps[] = {{-6.6f, 7, 4.6f}, {6.6f, 11, 4.6f}, {-6.6f, 19, 4.6f}, {6.6f, 27, 4.6f},
                       {-6.6f, 37, 4.6f}, {6.6f, 49, 4.6f}, {-6.6f, 63, 4.6f}};

Pt project(const Street& s, float X, float h, float z)
{
    // This maps a world point to the screen. Take the first lamp at z = 7: its foot lands at x ≈
    // −28 (left of the picture) and y ≈ 381, and its top lands at y ≈ 39.
    return {s.cx + s.f * X / z, s.horizon + s.f * (s.camH - h) / z};
}

} // namespace

Image background()
{
    const int W = 925, H = 660;
    const Street s;
    // up holds the sky and house fronts for the whole frame. ground_img holds the street and is
    // read only below the horizon.
    Image up(W, H), ground_img(W, H);
    // Each pixel averages a 3 x 3 grid of samples at offsets 1/6, 1/2 and 5/6.
    const int SS = 3;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float r = 0, g = 0, b = 0, gr = 0, gg = 0, gb = 0;
            for (int sy = 0; sy < SS; ++sy)
                for (int sx = 0; sx < SS; ++sx) {
                    const float px = x + (sx + 0.5f) / SS, py = y + (sy + 0.5f) / SS;
                    Col c = upper(s, px, py);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    if (py > s.horizon + 0.5f) {
                        Col d = ground(s, px, py);
                        gr += d.r;
                        gg += d.g;
                        gb += d.b;
                    }
                }
            const float n = SS * SS;
            up.set(x, y, Col(r / n, g / n, b / n));
            ground_img.set(x, y, Col(gr / n, gg / n, gb / n));
        }
    // lamp posts and their light, drawn into the upper scene so that the wet
    // street mirrors them as well
    for (const Lamp& l : kLamps) {
        const Pt foot = project(s, l.X, 0, l.z), top = project(s, l.X, l.h, l.z);
        // Posts are 0.12 m wide in perspective but at least 1.2 px. At z = 7 that is about 8.9 px.
        const float w = std::max(1.2f, 0.12f * s.f / l.z);
        up.fill(stroke(Poly{foot, top}, w), hex(0x1E2226));
        // The arm reaches 0.9 m towards the middle of the street, so its sign follows the side of
        // the post.
        const Pt arm = project(s, l.X + (l.X < 0 ? 0.9f : -0.9f), l.h, l.z);
        up.fill(stroke(Poly{top, arm}, w * 0.8f), hex(0x1E2226));
        const float r = std::max(1.5f, 0.28f * s.f / l.z);
        // The glow has 3.5 times the lamp radius and is centred 0.6 r below the arm. It fades from
        // opacity 0.55 at the centre to clear at its rim.
        up.fill(ellipse(arm.x, arm.y + r * 0.6f, r * 3.5f, r * 3.5f),
                radial({arm.x, arm.y + r * 0.6f}, r * 3.5f, hex(0xFFE6A8, 0.55f), hex(0xFFE6A8, 0)));
        up.fill(ellipse(arm.x, arm.y + r * 0.6f, r, r * 0.7f), hex(0xFFF4D6));
    }
    // The copy is taken after the lamps are drawn and is then blurred, so reflections of the lamps
    // and houses come out soft.
    Image mirror = up;
    mirror.blur(3);
    // the wet street: its own stones, the mirrored scene in the water film and
    // puddles that mirror almost everything
    Image img = up;
    for (int y = static_cast<int>(s.horizon) + 1; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float z = s.f * s.camH / (y + 0.5f - s.horizon);
            const float X = (x + 0.5f - s.cx) * z / s.f;
            // This mirrors the row about the horizon, then moves it 8% of the distance below the
            // horizon back down. For example, y = 400 reads row 124 + 11 = 135.
            const float yr = 2 * s.horizon - y + (y - s.horizon) * 0.08f;
            Col refl = mirror.get(x, static_cast<int>(yr));
            // This term is zero up to z = 14 m and grows beyond it. At z = 28 it gives 0.22 +
            // 0.45·0.5 = 0.445.
            float wet = 0.22f + 0.45f * std::min(1.f, 10 / z * 0.0f + std::max(0.f, 1 - 14 / z));
            const float puddle = smooth_noise(X / 2.2f, z / 3.5f, 9);
            // A puddle value of 0.7 adds 0.48 to the wet weight, capped at 0.92.
            if (puddle > 0.62f)
                wet = std::min(0.92f, wet + (puddle - 0.62f) * 6);
            img.set(x, y, mix(ground_img.get(x, y), refl, wet));
        }
    // the lamps' light drawn out into long streaks on the wet street
    for (const Lamp& l : kLamps) {
        const Pt arm = project(s, l.X + (l.X < 0 ? 0.9f : -0.9f), l.h, l.z);
        const float r = std::max(1.5f, 0.28f * s.f / l.z);
        // The streak sits at the arm's mirror position below the horizon. It is nine times the
        // lamp radius tall and 1.8 times wide.
        const float ym = s.horizon + (s.horizon - arm.y) * 0.95f;
        const float rx = r * 1.8f, ry = r * 9;
        img.fill(ellipse(arm.x, ym, rx, ry), [=](float x, float y) {
            const float d = std::sqrt((x - arm.x) * (x - arm.x) / (rx * rx) + (y - ym) * (y - ym) / (ry * ry));
            // Opacity falls as (1 − d)², where d is 0 at the centre and 1 on the ellipse.
            return hex(0xFFD98A, 0.42f * std::max(0.f, 1 - d) * std::max(0.f, 1 - d));
        });
    }
    // falling rain: fine light streaks, longer and brighter near the camera
    for (int i = 0; i < 2600; ++i) {
        // The x range runs from −20 to W + 100. Streaks lean left by 0.18 of their length, so they
        // also enter the picture across its right edge.
        const float x = noise(i, 1, 91) * (W + 120) - 20;
        const float y = noise(i, 2, 91) * H;
        const float near = noise(i, 3, 91);
        // Squaring near keeps most streaks short, with lengths from 8 to 34 px.
        const float len = 8 + near * near * 26;
        const float a = 0.10f + near * 0.22f;
        img.fill(stroke(Poly{{x, y}, {x - len * 0.18f, y + len}}, 0.6f + near * 0.9f), hex(0xDDE6EE, a));
    }
    // splashes: small rings on the street
    for (int i = 0; i < 180; ++i) {
        // The exponent 0.8 raises values below 1, which biases splashes towards the bottom (nearer
        // the camera).
        const float y = s.horizon + 6 + std::pow(noise(i, 4, 92), 0.8f) * (H - s.horizon - 6);
        const float x = noise(i, 5, 92) * W;
        const float z = s.f * s.camH / (y - s.horizon);
        // A splash is 0.05 m in perspective, clamped to 0.7–4.5 px. It is flattened to 0.6 r high
        // because the street is seen at a slant.
        const float r = std::clamp(0.05f * s.f / z, 0.7f, 4.5f);
        // Even-odd leaves the inner ellipse empty whatever direction the ring's two outlines wind
        // in.
        img.fill(Path{ring(x, y, r * 2.0f, r * 0.6f, std::max(0.5f, r * 0.3f))}, hex(0xE4ECF2, 0.3f), Rule::EvenOdd);
    }
    // a slight darkening of the corners, as a lens gives
    img.map([&](int x, int y, const Col& c) {
        const float dx = (x - W / 2.f) / (W / 2.f), dy = (y - H / 2.f) / (H / 2.f);
        // dx and dy run from −1 to 1. The full 28% darkening needs dx² + dy² ≥ 1.67, so even the
        // corners (2) reach it just barely, while the centre stays unchanged.
        const float v = 1 - 0.28f * std::min(1.f, (dx * dx + dy * dy) * 0.6f);
        return Col(c.r * v, c.g * v, c.b * v);
    });
    return img;
}

// ---- the picture buttons --------------------------------------------------

namespace {

// kBand is indexed by the button number minus 1. Its entries also tint the ticks, the paragraph
// sign and the ribbon.
const Col kBand[] = {hex(0x3C9A3F), hex(0x2F6DB5), hex(0xC23B2E), hex(0xE6B722)};
const char* const kCaption[][2] = {
    {"Výběr", "opatření"}, {"Dimenzování", "opatření"}, {"Nástroje", "prosazování"}, {"Katalog", "opatření"}};

const Col kInk = hex(0x263443);

void card(Image& img, const Col& band)
{
    // The card covers the 205 rows above the caption band.
    img.fill(rect(0, 0, 200, 205), linear({0, 0}, hex(0xDCEAF5), {0, 205}, hex(0xF7FAFC)));
    // The seed depends on the band's red channel, so each button's rain differs. Green gives 51 +
    // 2 and red gives 51 + 7.
    rain(img, 51 + static_cast<int>(band.r * 10), 0, 4, 200, 90, 26, 10, hex(0x5B9BD5, 0.7f), 1.6f);
}

void check(Image& img, float x, float y, float s, const Col& c)
{
    img.fill(ellipse(x, y, s, s), c);
    img.fill(stroke(Poly{{x - s * 0.5f, y}, {x - s * 0.12f, y + s * 0.4f}, {x + s * 0.55f, y - s * 0.45f}}, s * 0.28f),
             hex(0xFFFFFF));
}

// The white mat extends 3 px beyond the picture. The outline is drawn last so it sits over the
// mat's edge. The pictures shown here are 70 or 54 px, below the 100 px of the measures, as scaled
// requires.
void framed(Image& img, const Image& pict, float x, float y, int size)
{
    img.fill(rect(x - 3, y - 3, size + 6.f, size + 6.f), hex(0xFFFFFF));
    img.draw(pict.scaled(size, size), x, y);
    img.fill(stroke(rect(x - 3, y - 3, size + 6.f, size + 6.f), 1.2f, true), hex(0x9AA7B3));
}

void selection(Image& img)
{
    // four measures on cards, three of them ticked, under a magnifying glass
    const int pick[] = {16, 5, 2, 4};
    for (int i = 0; i < 4; ++i) {
        // This forms a 2 x 2 grid at 22 and 106. Each tick sits on the top-right corner of its
        // picture, and the fourth picture stays unticked.
        const float x = 22 + (i % 2) * 84, y = 22 + (i / 2) * 84;
        framed(img, measure(pick[i]), x, y, 70);
        if (i != 3)
            check(img, x + 66, y + 4, 10, kBand[0]);
    }
    // The handle goes first so that the frame of the glass covers its inner end.
    img.fill(stroke(Poly{{150, 150}, {182, 186}}, 11), hex(0x4A3A2A));
    img.fill(Path{ring(128, 126, 28, 28, 7)}, hex(0x3B4A58), Rule::EvenOdd);
    img.fill(ellipse(128, 126, 24.5f, 24.5f), hex(0xFFFFFF, 0.28f));
    img.fill(stroke(arc(128, 126, 18, 18, 100, 160), 3.5f), hex(0xFFFFFF, 0.8f));
}

void dimensioning(Image& img)
{
    // a tank in section with its dimensions, and a rain gauge
    img.fill(rect(0, 150, 200, 55), linear({0, 150}, hex(0xA5774E), {0, 205}, hex(0x7D5433)));
    img.fill(rect(0, 146, 200, 6), hex(0x5FA83A));
    img.fill(rrect(26, 96, 112, 84, 8), hex(0xE3E8EC));
    img.fill(rrect(31, 128, 102, 48, 6), linear({0, 128}, hex(0x86C3F0), {0, 176}, hex(0x2A6FB4)));
    img.fill(stroke(rrect(26, 96, 112, 84, 8), 5, true), hex(0x6F757C));
    // Six small crests sit on the water surface, at x 38 to 118.
    for (float x = 38; x < 128; x += 16)
        img.fill(stroke(arc(x + 5, 133, 5, 2.5f, 160, 20, 10), 1.4f), hex(0xFFFFFF, 0.9f));
    // dimension lines
    const Col d = hex(0x1F4F8A);
    // The dimension line matches the tank's outer width (26 to 138). The vertical one at x 152
    // matches the water depth (128 to 176).
    img.fill(stroke(Poly{{26, 84}, {138, 84}}, 1.6f), d);
    arrow(img, {60, 84}, {27, 84}, 1.6f, d, 5);
    arrow(img, {104, 84}, {137, 84}, 1.6f, d, 5);
    img.fill(stroke(Poly{{26, 78}, {26, 92}}, 1.4f), d);
    img.fill(stroke(Poly{{138, 78}, {138, 92}}, 1.4f), d);
    img.fill(stroke(Poly{{152, 128}, {152, 176}}, 1.6f), d);
    arrow(img, {152, 150}, {152, 129}, 1.6f, d, 5);
    arrow(img, {152, 154}, {152, 175}, 1.6f, d, 5);
    img.fill(stroke(Poly{{144, 128}, {160, 128}}, 1.4f), d);
    img.fill(stroke(Poly{{144, 176}, {160, 176}}, 1.4f), d);
    // the rain gauge with its funnel and scale
    img.fill(Poly{{160, 46}, {192, 46}, {182, 60}, {170, 60}}, hex(0xB8BEC4));
    img.fill(stroke(Poly{{160, 46}, {192, 46}, {182, 60}, {170, 60}}, 1.5f, true), kInk);
    img.fill(rect(168, 60, 16, 58), hex(0xF4F7FA));
    img.fill(rect(168, 92, 16, 26), hex(0x67AEE6));
    img.fill(stroke(rect(168, 60, 16, 58), 1.5f, true), kInk);
    // Seven scale marks run from 66 to 114 px on the gauge tube.
    for (float y = 66; y < 116; y += 8)
        img.fill(stroke(Poly{{168, y}, {175, y}}, 1.2f), kInk);
    img.fill(drop_shape(100, 40, 9), hex(0x3F92DB));
    img.fill(ellipse(97, 38, 2.5f, 3.5f), hex(0xFFFFFF, 0.7f));
}

void enforcement(Image& img)
{
    // a paragraph on a page, a gavel and its block
    img.fill(Poly{{24, 30}, {110, 22}, {118, 150}, {32, 158}}, hex(0xFFFFFF));
    img.fill(stroke(Poly{{24, 30}, {110, 22}, {118, 150}, {32, 158}}, 1.6f, true), hex(0x9AA7B3));
    for (int i = 0; i < 8; ++i) {
        const float y = 40 + i * 13.0f;
        // Line ends vary with i % 3, at 100, 86 and 72 px, to look like text.
        img.fill(stroke(Poly{{36, y + 0.0f - i * 0.1f}, {100 - (i % 3) * 14.f, y - 6 - i * 0.1f}}, 2.4f), hex(0xB9C2CA));
    }
    const float cx = 66, cy = 92;
    Poly upper = arc(cx, cy - 20, 17, 13, 25, 270, 30);
    Poly bowl = arc(cx, cy - 2, 17, 9, 90, -90, 24);
    // The upper curve and the bowl become one polyline, so the stroke joins them with a round join
    // instead of two separate caps.
    upper.insert(upper.end(), bowl.begin() + 1, bowl.end());
    Path p = stroke(upper, 9);
    // The same curve turned 180° about (cx, cy) forms the lower half. Both halves go into one
    // path, so the non-zero fill covers their overlap once.
    for (auto& q : stroke(rotate(upper, cx, cy, 180), 9))
        p.push_back(q);
    img.fill(p, kBand[2]);
    img.fill(rrect(112, 170, 78, 18, 4), hex(0x6B4226));
    img.fill(rrect(120, 160, 62, 12, 3), hex(0x8B5A36));
    // Each rotation centre is the centre of its own rectangle. The gold bands turn about the
    // head's centre, so they stay on the head.
    Poly handle = rotate(rrect(132, 60, 12, 100, 5), 138, 110, 40);
    img.fill(handle, hex(0x8B5A36));
    img.fill(stroke(handle, 1.4f, true), hex(0x4A2E1A));
    Poly head = rotate(rrect(112, 50, 56, 30, 6), 140, 65, 40);
    img.fill(head, hex(0x6B4226));
    img.fill(stroke(head, 1.6f, true), hex(0x3A2414));
    img.fill(rotate(rect(119, 50, 6, 30), 140, 65, 40), hex(0xC9A227));
    img.fill(rotate(rect(155, 50, 6, 30), 140, 65, 40), hex(0xC9A227));
}

void catalogue(Image& img)
{
    // an open book with measures on its pages
    img.fill(Poly{{12, 60}, {100, 70}, {188, 60}, {188, 184}, {100, 194}, {12, 184}}, hex(0x8A6A1C));
    Poly leftPage{{18, 56}, {97, 66}, {97, 186}, {18, 176}};
    Poly rightPage{{103, 66}, {182, 56}, {182, 176}, {103, 186}};
    img.fill(leftPage, linear({18, 0}, hex(0xFFFFFF), {97, 0}, hex(0xE8E2D2)));
    img.fill(rightPage, linear({103, 0}, hex(0xE8E2D2), {182, 0}, hex(0xFFFFFF)));
    img.fill(stroke(leftPage, 1.2f, true), hex(0x9C8A5A));
    img.fill(stroke(rightPage, 1.2f, true), hex(0x9C8A5A));
    framed(img, measure(13), 30, 74, 54);
    framed(img, measure(12), 116, 72, 54);
    for (int i = 0; i < 4; ++i) {
        img.fill(stroke(Poly{{28, 140 + i * 9.f}, {88, 146 + i * 9.f - (i == 3 ? 0 : 0)}}, 2.0f), hex(0xB8B09A));
        img.fill(stroke(Poly{{112, 146 + i * 9.f}, {172, 140 + i * 9.f}}, 2.0f), hex(0xB8B09A));
    }
    // a bookmark ribbon
    img.fill(Poly{{150, 58}, {160, 57}, {160, 40}, {155, 46}, {150, 40}}, kBand[3]);
    img.fill(Poly{{150, 58}, {160, 57}, {160, 24}, {150, 25}}, kBand[3]);
    // This repaints the ribbon's top in the card's light background tone, leaving a notch at the
    // ribbon end.
    img.fill(Poly{{150, 20}, {160, 19}, {160, 30}, {155, 26}, {150, 31}}, hex(0xDCEAF5));
}

} // namespace

Image button(int k, bool pressed)
{
    // The clamp keeps the band and caption index in 0..3. The switch below uses k itself, so any k
    // outside 1..3 draws the catalogue.
    const int i = std::clamp(k, 1, 4) - 1;
    const Col band = kBand[i];
    Image img(200, 275);
    card(img, band);
    switch (k) {
    case 1: selection(img); break;
    case 2: dimensioning(img); break;
    case 3: enforcement(img); break;
    default: catalogue(img); break;
    }
    // the band with the caption in two lines
    img.fill(rect(0, 205, 200, 70), linear({0, 205}, mix(band, hex(0xFFFFFF), 0.12f), {0, 275}, mix(band, hex(0x000000), 0.12f)));
    img.fill(rect(0, 205, 200, 2), mix(band, hex(0x000000), 0.3f));
    // Dark ink is used on the yellow band and white on the others.
    const Col ink = k == 4 ? hex(0x3A2C05) : hex(0xFFFFFF);
    const float size = 13;
    for (int line = 0; line < 2; ++line) {
        const std::string t = kCaption[i][line];
        const float w = text_width(t, size);
        // Each caption line is centred on x = 100, with baselines at 233 and 262.
        img.fill(text(t, 100 - w / 2, 233 + line * 29.f, size), ink);
    }
    // The half-pixel offset puts the 1 px frame on pixel centres.
    img.fill(stroke(rect(0.5f, 0.5f, 199, 274), 1.0f, true), hex(0x55606B));
    if (pressed)
        img.map([&](int, int, const Col& c) { return mix(c, mix(band, c, 0.35f), 0.55f); });
    return img;
}

} // namespace scenes
