// The 18 pictograms of the enforcement instruments: grey-tone symbols, no text.
#include "scenes.h"

#include <cmath>

using namespace raster;

namespace scenes {

namespace {

// All colours here are greys, from kInk, the darkest, to kWhite, the lightest. make_pictures
// writes the instrument pictures with grey set, which reduces each pixel to one of 86 grey levels.
const Col kInk = hex(0x2E2E2E), kDark = hex(0x555555), kMid = hex(0x8A8A8A), kLight = hex(0xBDBDBD),
          kPale = hex(0xE2E2E2), kWhite = hex(0xFAFAFA);

// Every pictogram starts from this 100 x 100 image, so all coordinates in the scenes below are in
// these units and y grows downwards.
Image panel()
{
    Image img(100, 100);
    // A vertical gradient: light at the top (y 0), darker at the bottom (y 100). The symbols are
    // drawn over it.
    img.fill(rect(0, 0, 100, 100), linear({0, 0}, hex(0xF4F4F4), {0, 100}, hex(0xC8C8C8)));
    return img;
}

// Strokes the polyline as it stands. outline below differs only in passing true to stroke, and the
// scenes use it for closed shapes such as rectangles, pages and bubbles.
void line(Image& img, Poly p, float w, const Col& c = kInk) { img.fill(stroke(p, w), c); }
void outline(Image& img, const Poly& p, float w = 2.0f, const Col& c = kInk) { img.fill(stroke(p, w, true), c); }

// A page with a folded corner and text lines.
void page(Image& img, float x, float y, float w, float h, int lines)
{
    // Five corners, with the top-right corner cut off 10 units diagonally. The light triangle
    // filled and stroked after the page turns that cut into the folded flap.
    Poly p{{x, y}, {x + w - 10, y}, {x + w, y + 10}, {x + w, y + h}, {x, y + h}};
    img.fill(p, kWhite);
    outline(img, p, 2.0f);
    img.fill(Poly{{x + w - 10, y}, {x + w - 10, y + 10}, {x + w, y + 10}}, kLight);
    line(img, Poly{{x + w - 10, y}, {x + w - 10, y + 10}, {x + w, y + 10}}, 1.6f);
    // Text lines start 16 below the top and are 7 apart. Each line's right end moves in by (i % 3)
    // * 6, so the lengths repeat in a cycle of three: full, 6 shorter, 12 shorter.
    for (int i = 0; i < lines; ++i)
        line(img, Poly{{x + 6, y + 16 + i * 7.0f}, {x + w - 7 - (i % 3) * 6, y + 16 + i * 7.0f}}, 2.0f, kMid);
}

void person(Image& img, float cx, float cy, float s, const Col& c)
{
    // The head has radius 5.5 s and is centred 9 s above (cx, cy). The body is the arc at cy + 9
    // s, 10 s wide and 12 s high, made into a polygon, so s scales the whole figure.
    img.fill(ellipse(cx, cy - 9 * s, 5.5f * s, 5.5f * s), c);
    img.fill(Poly(arc(cx, cy + 9 * s, 10 * s, 12 * s, 0, 180, 24)), c);
}

void coin(Image& img, float cx, float cy, float r)
{
    // The face is filled first. The two even-odd rings then lay an outer rim 2.2 thick and an
    // inner ring at 0.68 of the radius over it.
    img.fill(ellipse(cx, cy, r, r), kLight);
    img.fill(Path{ring(cx, cy, r, r, 2.2f)}, kInk, Rule::EvenOdd);
    img.fill(Path{ring(cx, cy, r * 0.68f, r * 0.68f, 1.4f)}, kDark, Rule::EvenOdd);
}

void coin_stack(Image& img, float cx, float bottom, int n, float rx)
{
    // Coins stack upwards, 6 units apart from `bottom`, and each is drawn after the one below it,
    // so its light top face covers the lower coin's top. Example: public_support passes bottom 86
    // and n 5, giving coin centres at y 86, 80, 74, 68 and 62.
    for (int i = 0; i < n; ++i) {
        const float y = bottom - i * 6;
        // The coin's body is 6 high. The mid-grey ellipse at y + 3 rounds its bottom, and the
        // light one at y - 3 is its face. The sides and the lower half-arc are outlined
        // afterwards.
        img.fill(rect(cx - rx, y - 3, rx * 2, 6), kMid);
        img.fill(ellipse(cx, y + 3, rx, 3), kMid);
        img.fill(ellipse(cx, y - 3, rx, 3), kLight);
        img.fill(Path{ring(cx, y - 3, rx, 3, 1.3f)}, kInk, Rule::EvenOdd);
        line(img, Poly{{cx - rx, y - 3}, {cx - rx, y + 3}}, 1.3f);
        line(img, Poly{{cx + rx, y - 3}, {cx + rx, y + 3}}, 1.3f);
        img.fill(stroke(arc(cx, y + 3, rx, 3, 180, 360, 20), 1.3f), kInk);
    }
}

void leaf(Image& img, float cx, float cy, float s, float angle, const Col& fill)
{
    // Two arcs joined into one polygon, one from a centre 8 s below (cx, cy) and one from 8 s
    // above, give a pointed lens shape.
    Poly p = arc(cx, cy + 8 * s, 12 * s, 12 * s, 50, 130, 14);
    Poly q = arc(cx, cy - 8 * s, 12 * s, 12 * s, 230, 310, 14);
    p.insert(p.end(), q.begin(), q.end());
    // Rotating about (cx, cy) turns the leaf by angle. The vein is rotated by the same call and
    // angle, so it stays along the leaf's long axis.
    p = rotate(p, cx, cy, angle);
    img.fill(p, fill);
    img.fill(stroke(p, 1.6f, true), kInk);
    Poly vein{{cx - 7.5f * s, cy}, {cx + 9 * s, cy}};
    line(img, rotate(vein, cx, cy, angle), 1.3f, kInk);
}

// A classical public building: pediment, columns, steps.
void columns(Image& img, float x, float y, float w, float h)
{
    // The pediment is a triangle 4 wider than the building on each side, with its apex at
    // mid-width.
    img.fill(Poly{{x - 4, y + 12}, {x + w / 2, y}, {x + w + 4, y + 12}}, kMid);
    outline(img, Poly{{x - 4, y + 12}, {x + w / 2, y}, {x + w + 4, y + 12}}, 1.8f);
    img.fill(rect(x - 2, y + 12, w + 4, 4), kDark);
    const int n = 4;
    for (int i = 0; i < n; ++i) {
        // Four columns spread evenly between x + 4 and x + w - 4. With x 14 and w 44
        // (public_support), the spacing is 36 / 3 = 12 and the centres are 18, 30, 42 and 54.
        const float cx = x + 4 + i * (w - 8) / (n - 1);
        // Shafts run from under the architrave (y + 16) to the top of the steps (y + h - 8), so a
        // height of h - 24 leaves room for both.
        img.fill(rect(cx - 2.5f, y + 16, 5, h - 24), kLight);
        outline(img, rect(cx - 2.5f, y + 16, 5, h - 24), 1.2f);
    }
    // Two steps, each 4 high and each wider than the one above, close the building at y + h.
    img.fill(rect(x - 4, y + h - 8, w + 8, 4), kDark);
    img.fill(rect(x - 7, y + h - 4, w + 14, 4), kInk);
}

Image paragraph()
{
    Image img = panel();
    // The page takes the left part of the panel; the paragraph sign overlaps its lower right.
    page(img, 10, 10, 46, 62, 6);
    // the paragraph sign: an S and the same S turned over, sharing the middle loop
    const float cx = 64, cy = 56;
    Poly upper = arc(cx, cy - 13, 9, 7, 25, 270, 30);
    Poly bowl = arc(cx, cy - 1, 9, 5, 90, -90, 24);
    // The upper S stroke and its bowl are joined into one polyline; the bowl is appended without
    // its first point.
    upper.insert(upper.end(), bowl.begin() + 1, bowl.end());
    // Rotating by 180 about (cx, cy) mirrors the S through the centre point, which gives the lower
    // half of the sign.
    const Poly lower = rotate(upper, cx, cy, 180);
    // A nearly opaque white oval with a mid-grey rim is laid behind the sign, so it stands out
    // over the page drawn before it.
    img.fill(ellipse(cx, cy, 18, 29), with_alpha(kWhite, 0.92f));
    img.fill(Path{ring(cx, cy, 18, 29, 1.6f)}, kMid, Rule::EvenOdd);
    // Both strokes are merged into one Path, so the whole sign is filled in a single call.
    Path p = stroke(upper, 5.0f);
    for (auto& q : stroke(lower, 5.0f))
        p.push_back(q);
    img.fill(p, kInk);
    return img;
}

Image city_standards()
{
    Image img = panel();
    const float base = 80;
    const float bx[] = {8, 24, 42, 58, 74};
    const float bw[] = {14, 16, 14, 14, 18};
    const float bh[] = {34, 54, 64, 44, 30};
    // Buildings alternate between light and mid grey. Their windows take the opposite shade (pale
    // on mid, dark on light) so they stay visible.
    for (int i = 0; i < 5; ++i) {
        const Col c = i % 2 ? kMid : kLight;
        img.fill(rect(bx[i], base - bh[i], bw[i], bh[i]), c);
        outline(img, rect(bx[i], base - bh[i], bw[i], bh[i]), 1.6f);
        // Window rows start 5 below the roof, 8 apart, and stop above base - 6. Columns are 5
        // apart and are placed only while wx + 3 < bx + bw - 1. For the first building (bx 8, bw
        // 14, bh 34) that gives rows at 51, 59 and 67 and columns at 11 and 16.
        for (float wy = base - bh[i] + 5; wy < base - 6; wy += 8)
            for (float wx = bx[i] + 3; wx + 3 < bx[i] + bw[i] - 1; wx += 5)
                img.fill(rect(wx, wy, 2.6f, 4), i % 2 ? kPale : kDark);
    }
    // The ground line is drawn after the buildings and covers their bottom edges.
    img.fill(rect(4, base, 92, 3), kInk);
    // ruler across the foot
    img.fill(rect(8, 86, 84, 9), kWhite);
    outline(img, rect(8, 86, 84, 9), 1.6f);
    // Thirteen ticks at x 14 to 86, 6 apart. Odd ticks end at y 90 and even ones reach 92.5, so
    // short and long ticks alternate.
    for (int i = 1; i < 14; ++i)
        line(img, Poly{{8 + i * 6.0f, 86}, {8 + i * 6.0f, i % 2 ? 90.0f : 92.5f}}, 1.2f);
    return img;
}

Image land_use_plan()
{
    Image img = panel();
    // A slightly skewed sheet. It is filled first and outlined only after the zones and streets,
    // so its border stays on top.
    Poly sheet{{10, 18}, {90, 12}, {92, 86}, {8, 90}};
    img.fill(sheet, kWhite);
    // zones of the plan
    img.fill(Poly{{14, 22}, {48, 19}, {48, 50}, {13, 52}}, kLight);
    img.fill(Poly{{52, 19}, {86, 16}, {87, 44}, {52, 47}}, kMid);
    img.fill(Poly{{13, 56}, {40, 55}, {40, 85}, {12, 86}}, kDark);
    img.fill(Poly{{44, 55}, {87, 49}, {88, 82}, {44, 85}}, kPale);
    for (float x = 48; x < 86; x += 6)
        line(img, Poly{{x, 57}, {x - 4, 82}}, 1.0f, kMid);
    // The two white lines come after the zones, so they cut through them as streets.
    line(img, Poly{{10, 53.5f}, {90, 46.5f}}, 3.2f, kWhite);
    line(img, Poly{{42, 86}, {50, 17}}, 3.2f, kWhite);
    outline(img, sheet, 2.0f);
    // the location pin
    Poly pin = arc(62, 34, 9, 9, -40, 220, 24);
    // The arc covers 260 degrees around (62, 34). The point (62, 56) below it closes the shape
    // into the pin's tip, and the white dot at the centre forms the pin's hole.
    pin.push_back({62, 56});
    img.fill(pin, kInk);
    img.fill(ellipse(62, 34, 3.6f, 3.6f), kWhite);
    return img;
}

Image area_parameters()
{
    Image img = panel();
    // a plot of land seen from above with its share of greenery
    img.fill(rect(10, 14, 50, 50), kWhite);
    // Cells of the 5 x 5 grid whose index r * 5 + c is a multiple of 3 are skipped and stay white:
    // 9 of the 25 (0, 3, ..., 24). The other 16 are filled, light in the upper three rows and mid
    // grey in the lower two.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if ((r * 5 + c) % 3 != 0)
                img.fill(rect(12 + c * 9.6f, 16 + r * 9.6f, 8, 8), r < 3 ? kLight : kMid);
    outline(img, rect(10, 14, 50, 50), 2.0f);
    // The leaf is drawn last, over the grid, at its middle.
    leaf(img, 35, 39, 1.5f, -35, kPale);
    // bars of the parameters
    const float h[] = {22, 34, 16, 28};
    // Bars stand on the baseline y 64: each rectangle's top is 64 - h[i], and the line drawn after
    // them marks the axis.
    for (int i = 0; i < 4; ++i) {
        img.fill(rect(66 + i * 7.5f, 64 - h[i], 5.5f, h[i]), i % 2 ? kDark : kMid);
        outline(img, rect(66 + i * 7.5f, 64 - h[i], 5.5f, h[i]), 1.0f);
    }
    line(img, Poly{{64, 64}, {96, 64}}, 1.6f);
    img.fill(rect(10, 72, 86, 16), kWhite);
    outline(img, rect(10, 72, 86, 16), 1.6f);
    // The mid-grey bar fills 56 of the box's inner width from its left edge.
    img.fill(rect(12, 74, 56, 12), kMid);
    return img;
}

Image sector_plans()
{
    Image img = panel();
    // a network of pipes and nodes over a plan
    img.fill(rrect(8, 10, 84, 80, 6), kWhite);
    outline(img, rrect(8, 10, 84, 80, 6), 2.0f);
    const Pt n[] = {{20, 24}, {48, 22}, {78, 30}, {28, 52}, {58, 50}, {82, 64}, {22, 78}, {52, 78}};
    const int e[][2] = {{0, 1}, {1, 2}, {0, 3}, {1, 4}, {3, 4}, {4, 5}, {2, 5}, {3, 6}, {4, 7}, {6, 7}, {7, 5}};
    // Each edge is drawn twice: all wide mid-grey strokes first, then thin pale ones over them, so
    // every pipe gets a light core. The nodes are filled afterwards and cover the edge ends.
    for (auto& k : e)
        line(img, Poly{n[k[0]], n[k[1]]}, 3.2f, kMid);
    for (auto& k : e)
        line(img, Poly{n[k[0]], n[k[1]]}, 1.0f, kPale);
    for (int i = 0; i < 8; ++i) {
        // Node 4 is filled with ink as the single highlighted node; the others are light.
        img.fill(ellipse(n[i].x, n[i].y, 5, 5), i == 4 ? kInk : kLight);
        img.fill(Path{ring(n[i].x, n[i].y, 5, 5, 1.6f)}, kInk, Rule::EvenOdd);
    }
    return img;
}

Image strategy()
{
    Image img = panel();
    const float cx = 46, cy = 54;
    const Col rings[] = {kInk, kWhite, kMid, kWhite, kInk};
    const float r[] = {38, 30, 22, 14, 7};
    // Discs go from the largest radius down, each covering the middle of the one before. That
    // leaves alternating rings of ink, white and mid grey, with an ink centre.
    for (int i = 0; i < 5; ++i)
        img.fill(ellipse(cx, cy, r[i], r[i]), rings[i]);
    // the arrow in the bull's eye
    line(img, Poly{{cx, cy}, {86, 14}}, 3.2f, kDark);
    // A small dark triangle at the centre marks the arrow's point. The shaft ends at (86, 14),
    // where the fletching polygon is filled and then outlined.
    img.fill(Poly{{cx - 1, cy + 1}, {cx + 4, cy - 10}, {cx + 9, cy - 5}}, kDark);
    img.fill(Poly{{80, 14}, {88, 4}, {90, 12}, {96, 14}, {86, 20}}, kMid);
    img.fill(stroke(Poly{{80, 14}, {88, 4}, {90, 12}, {96, 14}, {86, 20}}, 1.4f, true), kInk);
    return img;
}

Image investor_rules()
{
    Image img = panel();
    // a tower crane
    line(img, Poly{{22, 92}, {22, 16}}, 4.0f, kDark);
    // The mast is braced every 8 units from y 22. Each brace crosses the mast at x 22 diagonally,
    // 6 wide and 8 high.
    for (float y = 22; y < 90; y += 8)
        line(img, Poly{{19, y}, {25, y + 8}}, 1.2f, kDark);
    line(img, Poly{{8, 18}, {70, 18}}, 4.0f, kDark);
    line(img, Poly{{22, 8}, {10, 18}}, 1.6f, kDark);
    line(img, Poly{{22, 8}, {62, 18}}, 1.6f, kDark);
    img.fill(rect(6, 18, 8, 8), kInk);
    line(img, Poly{{58, 20}, {58, 36}}, 1.4f, kInk);
    img.fill(rect(53, 36, 10, 6), kMid);
    img.fill(rect(10, 90, 80, 4), kInk);
    // the rules: a clipboard with ticks
    img.fill(rrect(44, 40, 46, 50, 4), kMid);
    img.fill(rect(48, 46, 38, 40), kWhite);
    outline(img, rrect(44, 40, 46, 50, 4), 1.8f);
    img.fill(rrect(58, 37, 18, 7, 2), kInk);
    // Three rows 11 apart. Each has a tick, two short strokes meeting at y + 3, and a text line to
    // its right.
    for (int i = 0; i < 3; ++i) {
        const float y = 54 + i * 11;
        line(img, Poly{{51, y}, {54, y + 3}, {59, y - 3}}, 2.0f);
        line(img, Poly{{63, y}, {82, y}}, 2.0f, kMid);
    }
    return img;
}

Image coordinator()
{
    Image img = panel();
    const Pt o[] = {{18, 26}, {82, 26}, {18, 78}, {82, 78}};
    // The connecting lines go first so the circles drawn over them hide their ends. The central
    // circle comes last and covers the other ends at (50, 52).
    for (const Pt& p : o)
        line(img, Poly{{50, 52}, p}, 2.4f, kMid);
    for (const Pt& p : o) {
        img.fill(ellipse(p.x, p.y, 13, 13), kWhite);
        img.fill(Path{ring(p.x, p.y, 13, 13, 1.8f)}, kInk, Rule::EvenOdd);
        person(img, p.x, p.y + 2, 0.55f, kMid);
    }
    // The centre circle is larger (radius 19 against 13) and holds a larger, darker figure.
    img.fill(ellipse(50, 52, 19, 19), kPale);
    img.fill(Path{ring(50, 52, 19, 19, 2.4f)}, kInk, Rule::EvenOdd);
    person(img, 50, 55, 0.85f, kInk);
    return img;
}

Image participation()
{
    Image img = panel();
    // speech bubbles above a group
    Poly b1 = rrect(8, 8, 42, 24, 8);
    img.fill(b1, kWhite);
    outline(img, b1, 1.8f);
    // The tail triangle is filled slightly into the bubble to hide its outline there. Only its two
    // outer sides are then stroked, as an open line, so the tail joins the bubble.
    img.fill(Poly{{18, 31}, {16, 40}, {26, 31}}, kWhite);
    line(img, Poly{{18, 32}, {16, 40}, {26, 32}}, 1.8f);
    for (int i = 0; i < 3; ++i)
        img.fill(ellipse(19 + i * 10, 20, 2.6f, 2.6f), kDark);
    Poly b2 = rrect(54, 14, 38, 22, 8);
    img.fill(b2, kLight);
    outline(img, b2, 1.8f);
    img.fill(Poly{{80, 35}, {84, 43}, {74, 35}}, kLight);
    line(img, Poly{{80, 36}, {84, 43}, {74, 36}}, 1.8f);
    line(img, Poly{{61, 22}, {85, 22}}, 2.0f, kDark);
    line(img, Poly{{61, 28}, {78, 28}}, 2.0f, kDark);
    person(img, 24, 72, 0.9f, kMid);
    person(img, 76, 72, 0.9f, kMid);
    person(img, 50, 76, 1.05f, kInk);
    return img;
}

Image project_management()
{
    Image img = panel();
    img.fill(rrect(6, 10, 88, 62, 4), kWhite);
    outline(img, rrect(6, 10, 88, 62, 4), 2.0f);
    // Grid lines every 14 units, at x 24 to 80, divide the chart into columns.
    for (float x = 24; x < 94; x += 14)
        line(img, Poly{{x, 12}, {x, 70}}, 0.8f, kLight);
    const float s[] = {10, 22, 34, 44, 58};
    const float w[] = {22, 26, 20, 30, 26};
    // Bars start at s[i], move down 10.5 per row and alternate mid and dark grey.
    for (int i = 0; i < 5; ++i)
        img.fill(rrect(s[i], 16 + i * 10.5f, w[i], 7, 2), i % 2 ? kDark : kMid);
    // a gear wheel
    const float cx = 74, cy = 76;
    Poly gear;
    // Forty points 9 degrees apart close the full circle. i % 5 < 2 puts two points of every five
    // at radius 20 and three at 15.5, which gives 8 teeth.
    for (int i = 0; i < 40; ++i) {
        const float a = i * 9 * 3.14159f / 180;
        const float r = (i % 5 < 2) ? 20 : 15.5f;
        gear.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    // The even-odd rule makes the centre ellipse a hole in the wheel.
    img.fill(Path{gear, ellipse(cx, cy, 6, 6)}, kInk, Rule::EvenOdd);
    return img;
}

Image cooperation()
{
    Image img = panel();
    // two pieces of a puzzle: the left one's knob fits the right one's notch
    const float s = 34, x = 13, y = 28, cx = x + s + 4, cy = y + s / 2;
    Poly left{{x, y}, {x + s, y}};
    // The cosine of 131.8 degrees is about -2/3. With radius 6, the knob arc therefore starts and
    // ends at x = 51 - 4 = 47, on the piece's edge.
    Poly knob = arc(cx, cy, 6, 6, 131.8f, -131.8f, 24);
    left.insert(left.end(), knob.begin(), knob.end());
    left.push_back({x + s, y + s});
    left.push_back({x, y + s});
    const float x2 = x + s + 1.5f;
    Poly right{{x2, y}, {x2 + s, y}, {x2 + s, y + s}, {x2, y + s}};
    // The notch uses the same centre with radius 7.5, 1.5 more than the knob. The cosine of 109.5
    // degrees is about -1/3, which puts its ends at 51 - 2.5 = 48.5, the right piece's left edge
    // x2.
    Poly notch = arc(cx, cy, 7.5f, 7.5f, -109.5f, 109.5f, 24);
    right.insert(right.end(), notch.begin(), notch.end());
    img.fill(left, kLight);
    img.fill(stroke(left, 2.2f, true), kInk);
    img.fill(right, kMid);
    img.fill(stroke(right, 2.2f, true), kInk);
    line(img, Poly{{14, 80}, {86, 80}}, 2.4f, kDark);
    img.fill(ellipse(31, 80, 4, 4), kInk);
    img.fill(ellipse(69, 80, 4, 4), kInk);
    return img;
}

Image public_support()
{
    Image img = panel();
    // The building comes first; the coin stacks and the single coin are drawn over it afterwards.
    columns(img, 14, 8, 44, 46);
    coin_stack(img, 72, 86, 5, 14);
    coin_stack(img, 38, 88, 3, 13);
    coin(img, 78, 24, 11);
    return img;
}

Image tax_relief()
{
    Image img = panel();
    // the per cent sign and an arrow going down
    img.fill(Path{ring(30, 28, 10, 10, 5)}, kInk, Rule::EvenOdd);
    img.fill(Path{ring(62, 72, 10, 10, 5)}, kInk, Rule::EvenOdd);
    line(img, Poly{{66, 16}, {26, 84}}, 6.0f);
    // The arrow gets an explicit head size of 11 instead of the default derived from its width.
    arrow(img, {84, 20}, {84, 82}, 5.0f, kMid, 11);
    return img;
}

Image green_bank()
{
    Image img = panel();
    columns(img, 12, 14, 60, 76);
    leaf(img, 76, 34, 1.6f, -40, kPale);
    return img;
}

Image fees()
{
    Image img = panel();
    // a receipt with a torn edge and a coin
    Poly r{{16, 8}, {64, 8}, {64, 84}};
    // Eight points from x 61 down to 19, 6 apart, alternate between y 89 and 84 and make the torn
    // zigzag between the right edge and the bottom-left corner.
    for (int i = 0; i < 8; ++i)
        r.push_back({64 - i * 6 - 3.0f, i % 2 ? 84.0f : 89.0f});
    r.push_back({16, 86});
    img.fill(r, kWhite);
    outline(img, r, 2.0f);
    // Five rows 9 apart from y 20. Each has a long mid line and a short dark one, and a heavier
    // total line follows at y 68.
    for (int i = 0; i < 5; ++i) {
        line(img, Poly{{23, 20 + i * 9.0f}, {44, 20 + i * 9.0f}}, 2.0f, kMid);
        line(img, Poly{{50, 20 + i * 9.0f}, {57, 20 + i * 9.0f}}, 2.0f, kDark);
    }
    line(img, Poly{{23, 68}, {57, 68}}, 2.6f);
    // The coin is drawn last and overlaps the receipt's lower right.
    coin(img, 72, 70, 16);
    return img;
}

Image advice()
{
    Image img = panel();
    Poly b = rrect(10, 12, 64, 48, 14);
    img.fill(b, kWhite);
    outline(img, b, 2.2f);
    img.fill(Poly{{22, 58}, {16, 72}, {34, 58}}, kWhite);
    line(img, Poly{{22, 59}, {16, 72}, {34, 59}}, 2.2f);
    // a question mark drawn as a hook and a dot
    Poly q = arc(42, 28, 9, 8, 160, -60, 24);
    // The hook arc runs around (42, 28) from 160 through 0 to -60 degrees. The appended point (42,
    // 44) adds the vertical stem, and the dot below is a separate ellipse.
    q.push_back({42, 44});
    line(img, q, 5.0f);
    img.fill(ellipse(42, 51, 3, 3), kInk);
    person(img, 76, 76, 0.9f, kMid);
    return img;
}

Image awareness()
{
    Image img = panel();
    // a light bulb with a leaf inside
    const float cx = 50, cy = 40;
    // An arc of 280 degrees around (50, 40), with (39, 74) appended at the end and (61, 74)
    // inserted at the front. The neck's two lower corners close the polygon.
    Poly bulb = arc(cx, cy, 26, 26, -50, 230, 40);
    bulb.push_back({cx - 11, cy + 34});
    bulb.insert(bulb.begin(), {cx + 11, cy + 34});
    img.fill(bulb, kWhite);
    img.fill(stroke(bulb, 2.4f, true), kInk);
    // Three 6-unit bands of the screw base sit below the neck, the middle one mid grey, then a
    // narrower ink tip.
    for (int i = 0; i < 3; ++i)
        img.fill(rrect(cx - 12, cy + 36 + i * 6, 24, 4.5f, 2), i == 1 ? kMid : kDark);
    img.fill(rrect(cx - 7, cy + 54, 14, 4, 2), kInk);
    leaf(img, cx, cy - 2, 1.7f, -45, kLight);
    // Rays at 30 to 150 degrees, 30 apart. y is cy minus the sine, so they all point upwards,
    // running from radius 31, just outside the bulb's 26, to radius 40.
    for (float a : {150.f, 120.f, 90.f, 60.f, 30.f}) {
        const float r = a * 3.14159f / 180;
        line(img, Poly{{cx + 31 * std::cos(r), cy - 31 * std::sin(r)}, {cx + 40 * std::cos(r), cy - 40 * std::sin(r)}},
             2.6f, kMid);
    }
    return img;
}

Image certification()
{
    Image img = panel();
    const float cx = 50, cy = 42;
    // ribbons, then the serrated rosette with a tick
    img.fill(Poly{{cx - 14, cy + 16}, {cx - 24, cy + 52}, {cx - 14, cy + 46}, {cx - 8, cy + 56}, {cx - 2, cy + 20}}, kMid);
    img.fill(Poly{{cx + 14, cy + 16}, {cx + 24, cy + 52}, {cx + 14, cy + 46}, {cx + 8, cy + 56}, {cx + 2, cy + 20}}, kMid);
    img.fill(stroke(Poly{{cx - 14, cy + 16}, {cx - 24, cy + 52}, {cx - 14, cy + 46}, {cx - 8, cy + 56}, {cx - 2, cy + 20}}, 1.6f, true), kInk);
    img.fill(stroke(Poly{{cx + 14, cy + 16}, {cx + 24, cy + 52}, {cx + 14, cy + 46}, {cx + 8, cy + 56}, {cx + 2, cy + 20}}, 1.6f, true), kInk);
    Poly star;
    // Forty-eight points 7.5 degrees apart close the circle. Alternating radii of 31 and 27 make
    // 24 serrations, and the white disc and ring drawn after cover all but the teeth.
    for (int i = 0; i < 48; ++i) {
        const float a = i * 7.5f * 3.14159f / 180;
        const float r = i % 2 ? 27 : 31;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    img.fill(star, kDark);
    img.fill(ellipse(cx, cy, 22, 22), kWhite);
    img.fill(Path{ring(cx, cy, 22, 22, 2)}, kInk, Rule::EvenOdd);
    line(img, Poly{{cx - 11, cy + 1}, {cx - 3, cy + 9}, {cx + 12, cy - 9}}, 5.0f);
    // A small leaf sits above the tick, inside the white disc.
    leaf(img, cx + 6, cy - 12, 0.6f, -30, kLight);
    return img;
}

} // namespace

Image instrument(int k)
{
    // Numbers 1 to 17 choose their picture. Any other value, 18 as well as 0 or a negative number,
    // gives the certification picture.
    switch (k) {
    case 1: return paragraph();
    case 2: return city_standards();
    case 3: return land_use_plan();
    case 4: return area_parameters();
    case 5: return sector_plans();
    case 6: return strategy();
    case 7: return investor_rules();
    case 8: return coordinator();
    case 9: return participation();
    case 10: return project_management();
    case 11: return cooperation();
    case 12: return public_support();
    case 13: return tax_relief();
    case 14: return green_bank();
    case 15: return fees();
    case 16: return advice();
    case 17: return awareness();
    default: return certification();
    }
}

} // namespace scenes
