// The map canvas in the gradient tool's window: map hand-over, wheel zoom, centring,
// the blue lines' threshold, the pick and its red line, changed and broken line files,
// no map. Driven by the events a user's wheel and clicks send; read back as pixels.
#include "TarvellaApp.h"
#include "datastore.h"
#include "Vantric.h"
#include "map_view.h"
#include "store_fixture.h"
#include "text.h"

#include <cstdio>
#include <functional>
#include <random>
#include <wx/image.h>

using namespace th;

namespace {

using Pixels = std::vector<std::pair<double, double>>;

// The map is grey, so that blue and red show against it however a line is blended.
const wxColour kGrey(170, 170, 170);

bool bluish(const wxImage& img, int x, int y)
{
    const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
    return b > std::max(r, g) + 25;
}

bool reddish(const wxImage& img, int x, int y)
{
    const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
    return r > std::max(g, b) + 25;
}


long count(const wxImage& img, const PixelTest& t, wxRect area = wxRect()) { return count_pixels(img, t, area); }


class MapCanvas : public WindowTest
{
protected:
    StoreFixture fx;
    Vantric* f = nullptr;
    MyBufferedBitmap* c = nullptr;


    // Opens the tool and looks at the boxes of its start-up (those given before the
    // start-up message).
    void start(const std::vector<std::string>& earlier = {})
    {
        {
            ScopedCwd cwd(fx.tmp.path());
            f = open_gradient_tool();
        }
        c = f->bitmap;
        settle();
        expect_startup_boxes(earlier);
    }

    void stop()
    {
        f->Destroy();
        pump();
        f = nullptr;
        c = nullptr;
    }

    // Lets the paints that an action asked for run.
    void settle()
    {
        c->Refresh();
        c->Update();
        pump(3);
    }

    void wheel(int rotation, const wxPoint& at)
    {
        wxMouseEvent ev(wxEVT_MOUSEWHEEL);
        ev.m_wheelRotation = rotation;
        ev.m_wheelDelta = 120;
        ev.m_linesPerAction = 3;
        ev.SetPosition(at);
        ev.SetEventObject(c);
        c->ProcessWindowEvent(ev);
        pump(3);
    }

    void press(wxEventType type, const wxPoint& at)
    {
        wxMouseEvent ev(type);
        ev.SetPosition(at);
        ev.SetEventObject(c);
        c->ProcessWindowEvent(ev);
        pump(3);
    }

    // What the canvas shows once its scroll bars have settled: a repaint may show or
    // hide them (and so change the client width and the fit factor), and what the
    // window shows may lag a repaint behind; read until two reads agree.
    wxImage shot()
    {
        wxImage last = capture(c);
        for (int i = 0; i < 6; ++i) {
            pump_for(20);
            wxImage next = capture(c);
            const bool same = next.GetSize() == last.GetSize() &&
                              std::equal(next.GetData(), next.GetData() + next.GetWidth() * next.GetHeight() * 3,
                                         last.GetData());
            last = next;
            if (same)
                break;
        }
        return last;
    }

    wxPoint centre() const { return wxPoint(c->GetClientSize().x / 2, c->GetClientSize().y / 2); }
    wxPoint origin() const { return c->CalcUnscrolledPosition(wxPoint(0, 0)); }
    double scale() const { return c->fit_factor() * c->zoom_step(); }

    // Where a map pixel is drawn in the window now.
    wxPoint on_screen(const std::pair<double, double>& p) const
    {
        const double s = scale();
        return wxPoint(static_cast<int>(static_cast<int>(p.first) * s) - origin().x,
                       static_cast<int>(static_cast<int>(p.second) * s) - origin().y);
    }

    // Window positions that fall on the segments of a line (midpoints and points).
    std::vector<wxPoint> along(const Pixels& line) const
    {
        std::vector<wxPoint> out;
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            out.push_back(on_screen(line[i]));
            out.push_back(on_screen({(line[i].first + line[i + 1].first) / 2, (line[i].second + line[i + 1].second) / 2}));
        }
        return out;
    }

    // Whether each of the positions has a pixel that passes the test within 2 pixels.
    bool drawn_along(const wxImage& img, const Pixels& line, const PixelTest& t) const
    {
        for (const wxPoint& p : along(line))
            if (count(img, t, wxRect(p.x - 2, p.y - 2, 5, 5)) == 0)
                return false;
        return true;
    }
    long around(const wxImage& img, const Pixels& line, const PixelTest& t) const
    {
        long n = 0;
        for (const wxPoint& p : along(line))
            n += count(img, t, wxRect(p.x - 2, p.y - 2, 5, 5));
        return n;
    }

    void zoom_to(int step)
    {
        while (c->zoom_step() < step)
            wheel(120, centre());
        while (c->zoom_step() > step)
            wheel(-120, centre());
        ASSERT_EQ(c->zoom_step(), step);
    }

    void two_lines(int mapWidth = 2000, int mapHeight = 1500)
    {
        fx.map(mapWidth, mapHeight, kGrey);
        fx.database(kDatabase);
        fx.line("tok_108000001.txt", line_rows(kLineA));
        fx.line("tok_108000002.txt", line_rows(kLineB));
    }
};

TEST_F(MapCanvas, MapHandOverFitsTheClientWidth)
{
    two_lines(2000, 1500);
    start();
    EXPECT_TRUE(c->has_map());
    EXPECT_EQ(c->map_size(), wxSize(2000, 1500));
    EXPECT_EQ(c->zoom_step(), 1);
    EXPECT_EQ(s8(c->SelectedRiverPath), "NA");
    EXPECT_NEAR(c->GetVirtualSize().x, c->GetClientSize().x, 20) << "the map at the canvas width";

    // A hand-over on the laid-out canvas: the virtual area is the map scaled to the
    // client width, whatever the zoom step.
    zoom_to(3);
    wxImage img(1000, 1400);
    img.SetRGB(wxRect(0, 0, 1000, 1400), 90, 90, 90);
    const wxSize client = c->GetClientSize();
    c->SetMapImage(img);
    // The scroll bars may come or go with the new virtual size (GTK adds them
    // asynchronously, and a paint then takes the fit factor from the new width), so
    // the client width at the hand-over is the one before or the one after.
    const wxSize now = c->GetClientSize();
    const auto expected_virtual = [&](int width) {
        const double fit = 1.0 / (1000.0 / width);
        // The window reports the virtual size, never smaller than the client area.
        return wxSize(std::max(now.x, static_cast<int>(1000 * fit)), std::max(now.y, static_cast<int>(1400 * fit)));
    };
    const double fit = c->fit_factor();
    EXPECT_TRUE(fit == 1.0 / (1000.0 / client.x) || fit == 1.0 / (1000.0 / now.x))
        << fit << " for client widths " << client.x << " and " << now.x;
    const wxSize virt = c->GetVirtualSize();
    EXPECT_TRUE(virt == expected_virtual(client.x) || virt == expected_virtual(now.x))
        << virt.x << "x" << virt.y << " for client widths " << client.x << " and " << now.x;
    EXPECT_EQ(c->zoom_step(), 3) << "the hand-over keeps the zoom step";
}

// Notches in and out along the step sequence, the virtual size following; the zoom
// stops before the display scale passes 64; a notch out at step 1 does nothing at all.
TEST_F(MapCanvas, WheelZoomSteps)
{
    two_lines(2400, 1800);
    start();
    std::vector<int> seen = {1};
    for (int notch = 0; notch < 20; ++notch) {
        const double fit = c->fit_factor();
        const int before = c->zoom_step();
        const int next = static_cast<int>((before + 1) * 1.5);
        wheel(120, centre());
        if (fit * next > 64) {
            EXPECT_EQ(c->zoom_step(), before) << "a notch past scale 64 does nothing";
            break;
        }
        ASSERT_EQ(c->zoom_step(), next);
        EXPECT_EQ(c->GetVirtualSize(), wxSize(static_cast<int>(fit * 2400 * next), static_cast<int>(1800 * fit * next)));
        seen.push_back(next);
    }
    ASSERT_GE(seen.size(), 11u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 10),
              (std::vector<int>{1, 3, 6, 10, 16, 25, 39, 60, 91, 138}));
    EXPECT_LE(c->fit_factor() * c->zoom_step(), 64.0);

    for (size_t i = seen.size() - 1; i > 0; --i) {
        const double fit = c->fit_factor();
        wheel(-120, centre());
        ASSERT_EQ(c->zoom_step(), seen[i - 1]) << "zooming out retraces the steps";
        EXPECT_EQ(c->GetVirtualSize().x, std::max(c->GetClientSize().x, static_cast<int>(fit * 2400 * seen[i - 1])));
    }

    // At step 1 a notch out changes nothing and asks for no paint. First the paints of
    // the last zoom-out end (the scroll bars going away resize the canvas a little later).
    // Ended means no paint for a fifth of a second; a busy machine may still be painting
    // after a shorter pause.
    unsigned long paints = c->paint_count();
    for (int quiet = 0, i = 0; quiet < 4 && i < 100; ++i) {
        pump_for(50);
        quiet = c->paint_count() == paints ? quiet + 1 : 0;
        paints = c->paint_count();
    }
    const wxPoint view = origin();
    const wxSize virt = c->GetVirtualSize();
    wheel(-120, centre());
    pump(5);
    EXPECT_EQ(c->zoom_step(), 1);
    EXPECT_EQ(c->paint_count(), paints);
    EXPECT_EQ(origin(), view);
    EXPECT_EQ(c->GetVirtualSize(), virt);
}

TEST_F(MapCanvas, OtherRotationsNeitherZoomNorScroll)
{
    two_lines();
    start();
    zoom_to(10);
    c->Scroll(20, 15);
    settle();
    const wxPoint view = origin();
    ASSERT_NE(view, wxPoint(0, 0));
    for (int rotation : {240, 60, -240, -60, 119, -121, 0}) {
        wheel(rotation, wxPoint(30, 40));
        EXPECT_EQ(c->zoom_step(), 10) << rotation;
        EXPECT_EQ(origin(), view) << rotation;
    }
}

// The map point under the mouse comes to the middle of the view; a point whose
// centring position would be below 0 scrolls to 0.
TEST_F(MapCanvas, ZoomCentresThePointUnderTheMouse)
{
    two_lines(2000, 1500);
    start();
    zoom_to(3);
    c->Scroll(30, 40);
    settle();
    const wxPoint mouse(200, 150);
    const wxPoint r = c->CalcUnscrolledPosition(mouse);
    const wxSize before = c->GetVirtualSize();
    wheel(120, mouse);
    ASSERT_EQ(c->zoom_step(), 6);
    const wxSize after = c->GetVirtualSize();
    const wxPoint p(static_cast<int>(r.x * 100.0 / before.x / 100.0 * after.x),
                    static_cast<int>(r.y * 100.0 / before.y / 100.0 * after.y));
    const wxPoint middle = origin() + centre();
    EXPECT_NEAR(middle.x, p.x, 15) << "within about a scroll unit";
    EXPECT_NEAR(middle.y, p.y, 15);

    // Zooming out keeps the middle of the view in the middle.
    const wxPoint r2 = origin() + centre();
    const wxSize before2 = c->GetVirtualSize();
    wheel(-120, mouse);
    ASSERT_EQ(c->zoom_step(), 3);
    const wxSize after2 = c->GetVirtualSize();
    const wxPoint middle2 = origin() + centre();
    EXPECT_NEAR(middle2.x, r2.x * 100.0 / before2.x / 100.0 * after2.x, 15);
    EXPECT_NEAR(middle2.y, r2.y * 100.0 / before2.y / 100.0 * after2.y, 15);

    // At the top left corner the centring position is negative: the view goes to 0.
    c->Scroll(0, 0);
    settle();
    wheel(120, wxPoint(1, 1));
    ASSERT_EQ(c->zoom_step(), 6);
    EXPECT_EQ(origin(), wxPoint(0, 0));
}

// No blue line at a display scale of exactly 0.25, all of them just above it.
TEST_F(MapCanvas, BlueLinesOnlyAboveAQuarter)
{
    const Pixels across = {{100.5, 50.5}, {500.5, 150.5}, {900.5, 250.5}, {1300.5, 350.5}};
    fx.map(2000, 400, kGrey);
    fx.line("tok_108000001.txt", line_rows(across));
    start();
    const int cw = c->GetClientSize().x;
    stop();

    for (int width : {4 * cw, 4 * cw - 8}) {
        SCOPED_TRACE(width);
        fx.map(width, 400, kGrey);
        start();
        ASSERT_EQ(c->GetClientSize().x, cw);
        const bool above = c->fit_factor() > 0.25;
        EXPECT_EQ(above, width < 4 * cw);
        const wxImage img = shot();
        if (above) {
            EXPECT_TRUE(drawn_along(img, across, bluish));
        } else {
            EXPECT_EQ(count(img, bluish), 0);
        }
        EXPECT_EQ(count(img, reddish), 0) << "nothing selected";
        stop();
    }
}

// A click selects the nearest line, which is drawn in red at every step and over the
// blue lines once they are drawn.
TEST_F(MapCanvas, PickDrawsTheSelectionRedOverBlue)
{
    two_lines(2000, 1500);
    start();
    ASSERT_LE(scale(), 0.25) << "step 1 draws no blue line here";
    wxImage img = shot();
    EXPECT_EQ(count(img, bluish), 0);
    EXPECT_EQ(count(img, reddish), 0);

    press(wxEVT_LEFT_DOWN, on_screen({201, 300}) + wxPoint(2, 0));
    EXPECT_EQ(s8(c->SelectedRiverPath), s8(fx.line_path("tok_108000001.txt")));
    img = shot();
    EXPECT_TRUE(drawn_along(img, kLineA, reddish)) << "the selection at step 1";
    EXPECT_EQ(count(img, bluish), 0);

    zoom_to(3);
    c->Scroll(0, 0);
    ASSERT_GT(scale(), 0.25);
    img = shot();
    EXPECT_TRUE(drawn_along(img, kLineA, reddish));
    EXPECT_TRUE(drawn_along(img, kLineB, bluish));
    EXPECT_EQ(around(img, kLineA, bluish), 0) << "red over blue";

    // A click near B, in a scrolled view.
    c->Scroll(5, 4);
    settle();
    press(wxEVT_LEFT_DOWN, on_screen({500, 350}) + wxPoint(-3, 1));
    EXPECT_EQ(s8(c->SelectedRiverPath), s8(fx.line_path("tok_108000002.txt")));
    img = shot();
    EXPECT_TRUE(drawn_along(img, kLineB, reddish));
    EXPECT_EQ(around(img, kLineB, bluish), 0);
    EXPECT_TRUE(drawn_along(img, kLineA, bluish));

    // A right click does nothing.
    press(wxEVT_RIGHT_DOWN, on_screen({201, 300}));
    EXPECT_EQ(s8(c->SelectedRiverPath), s8(fx.line_path("tok_108000002.txt")));
    EXPECT_EQ(c->zoom_step(), 3);
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(MapCanvas, NoLineFilesClickFindsNothing)
{
    fx.map(2000, 1500, kGrey);
    start();
    press(wxEVT_LEFT_DOWN, centre());
    EXPECT_EQ(s8(c->SelectedRiverPath), "Nepodarilo se najit");
    shot();
    EXPECT_TRUE(dialogs().shown.empty());
}

// A line file changed after start-up is drawn and picked with its new content.
TEST_F(MapCanvas, ChangedLineFileShowsItsNewContent)
{
    two_lines(2000, 1500);
    start();
    zoom_to(3);
    c->Scroll(0, 0);
    wxImage img = shot();
    ASSERT_TRUE(drawn_along(img, kLineB, bluish));

    const Pixels moved = {{350.5, 560.5}, {420.5, 570.5}, {480.5, 580.5}, {550.5, 590.5}, {600.5, 600.5}, {610.5, 610.5}};
    fx.line("tok_108000002.txt", line_rows(moved));
    img = shot();
    EXPECT_TRUE(drawn_along(img, moved, bluish)) << "the new content";
    EXPECT_EQ(around(img, kLineB, bluish), 0) << "not the old one";

    press(wxEVT_LEFT_DOWN, on_screen({480, 582}));
    EXPECT_EQ(s8(c->SelectedRiverPath), s8(fx.line_path("tok_108000002.txt")));
    img = shot();
    EXPECT_TRUE(drawn_along(img, moved, reddish));

    // The selected line changed again: the red line follows.
    fx.line("tok_108000002.txt", line_rows(kLineB));
    img = shot();
    EXPECT_TRUE(drawn_along(img, kLineB, reddish));
    EXPECT_EQ(around(img, moved, reddish), 0);
}

// A file that cannot be loaded is reported once, after the paint that met it, and the
// other lines are drawn; a file of two columns is left out without a word.
TEST_F(MapCanvas, BrokenLineFileReportedOnce)
{
    two_lines(2000, 1500);
    fx.line("tok_108000003.txt", "this is not a table\n");
    fx.line("tok_108000004.txt", "1 2\n3 4\n");
    start();
    shot();
    EXPECT_TRUE(dialogs().shown.empty()) << "step 1 reads no line file";
    press(wxEVT_LEFT_DOWN, centre());
    EXPECT_TRUE(dialogs().shown.empty()) << "the pick reports nothing";

    wxMouseEvent ev(wxEVT_MOUSEWHEEL);
    ev.m_wheelRotation = 120;
    ev.m_wheelDelta = 120;
    ev.SetPosition(centre());
    c->ProcessWindowEvent(ev);
    const unsigned long paints = c->paint_count();
    c->Update();
    ASSERT_GT(c->paint_count(), paints);
    EXPECT_TRUE(dialogs().shown.empty()) << "no box from inside the paint";
    pump(3);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    const ShownDialog& d = dialogs().shown[0];
    EXPECT_EQ(d.kind, "message");
    EXPECT_EQ(d.message_utf8(), "load problem:  " + s8(fx.line_path("tok_108000003.txt")));
    EXPECT_EQ(d.caption_utf8(), "Message");
    EXPECT_TRUE(d.style & wxCENTRE);
    EXPECT_FALSE(d.style & wxICON_ERROR);

    c->Scroll(0, 0);
    const wxImage img = shot();
    EXPECT_TRUE(drawn_along(img, kLineA, bluish) || drawn_along(img, kLineA, reddish));
    EXPECT_TRUE(drawn_along(img, kLineB, bluish) || drawn_along(img, kLineB, reddish));
    for (int i = 0; i < 3; ++i) {
        wheel(120, centre());
        shot();
        wheel(-120, centre());
        shot();
    }
    EXPECT_EQ(dialogs().shown.size(), 1u) << "once for the window's life";
}

// Without a map the canvas stays white, a click selects nothing and the wheel harms nothing.
TEST_F(MapCanvas, NoMap)
{
    fx.database(kDatabase);
    fx.line("tok_108000001.txt", line_rows(kLineA));
    start({"Failed to load image"});
    EXPECT_FALSE(c->has_map());
    EXPECT_EQ(c->fit_factor(), 0.0);
    const auto all_white = [](const wxImage& img) {
        return count(img, [](const wxImage& i, int x, int y) {
                   return i.GetRed(x, y) == 255 && i.GetGreen(x, y) == 255 && i.GetBlue(x, y) == 255;
               }) == static_cast<long>(img.GetWidth()) * img.GetHeight();
    };
    EXPECT_TRUE(all_white(shot()));
    press(wxEVT_LEFT_DOWN, wxPoint(1, 1));
    EXPECT_EQ(s8(c->SelectedRiverPath), "Nepodarilo se najit");
    for (int i = 0; i < 5; ++i)
        wheel(120, centre());
    wheel(-120, centre());
    EXPECT_TRUE(all_white(shot()));
    EXPECT_TRUE(dialogs().shown.empty());
}

// A large map is shown first from a reduced picture, then the whole map takes its place:
// the two agree where they overlap.
TEST_F(MapCanvas, FirstPictureThenTheWholeMap)
{
    make_dirs(fx.path(datastore::kImagesFolder));
    write_jpeg(to_utf8(fx.map_path()), 2600, 1800);
    {
        ScopedCwd cwd(fx.tmp.path());
        f = open_gradient_tool();
    }
    c = f->bitmap;
    EXPECT_FALSE(c->map_complete()) << "the reduced picture before the first paint";
    const wxImage first = capture(c);
    ASSERT_TRUE(wait_until([&] { return c->settled(); }, 10000));
    ASSERT_TRUE(c->map_complete());
    expect_startup_boxes();
    const wxImage whole = shot();
    ASSERT_EQ(first.GetSize(), whole.GetSize());
    // The middles of the picture's squares, away from its edges.
    const double s = scale();
    for (const auto& at : {std::make_pair(160, 96), std::make_pair(1248, 864), std::make_pair(2400, 224),
                           std::make_pair(736, 1632), std::make_pair(1824, 1184)}) {
        const int x = static_cast<int>(at.first * s), y = static_cast<int>(at.second * s);
        if (x >= whole.GetWidth() || y >= whole.GetHeight())
            continue;
        for (int k = 0; k < 3; ++k) {
            const int a = (k == 0 ? first.GetRed(x, y) : k == 1 ? first.GetGreen(x, y) : first.GetBlue(x, y));
            const int b = (k == 0 ? whole.GetRed(x, y) : k == 1 ? whole.GetGreen(x, y) : whole.GetBlue(x, y));
            EXPECT_NEAR(a, b, 12) << "map " << at.first << "," << at.second << " channel " << k;
        }
    }
}

// A click straight after start-up, while the line files are still being read, selects
// the watercourse that the same click selects once every file is read.
TEST_F(MapCanvas, ClickStraightAfterStartUpSelectsAsLater)
{
    fx.map(2000, 1500, kGrey);
    std::mt19937 rng(11);
    for (int i = 0; i < 400; ++i) {
        Pixels pts;
        double x = 100 + rng() % 1800, y = 100 + rng() % 1300;
        for (int k = 0; k < 150; ++k) {
            pts.emplace_back(x + 0.5, y + 0.5);
            x += static_cast<int>(rng() % 7) - 3;
            y += static_cast<int>(rng() % 7) - 3;
        }
        char name[32];
        std::snprintf(name, sizeof name, "tok_1080%05d.txt", i);
        fx.line(name, line_rows(pts));
    }
    {
        ScopedCwd cwd(fx.tmp.path());
        f = open_gradient_tool();
    }
    c = f->bitmap;
    const wxPoint at = centre() + wxPoint(13, -7);
    SCOPED_TRACE(c->lines_read() ? "the files were read before the click" : "the click came while they were read");
    press(wxEVT_LEFT_DOWN, at);
    const std::string first = s8(c->SelectedRiverPath);
    EXPECT_NE(first, "Nepodarilo se najit");
    ASSERT_TRUE(wait_until([&] { return c->settled(); }, 10000));
    ASSERT_TRUE(c->lines_read());
    expect_startup_boxes();
    press(wxEVT_LEFT_DOWN, at);
    EXPECT_EQ(s8(c->SelectedRiverPath), first);
}

// Each view is drawn into the same memory while the canvas keeps its size, and the
// window takes it from there without a copy.
TEST_F(MapCanvas, ViewsDrawnIntoTheSameMemory)
{
    two_lines(2000, 1500);
    start();
    zoom_to(10);
    const uint32_t* memory = c->view_memory();
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(c->view_direct());
    for (int i = 0; i < 3; ++i) {
        c->Scroll(5 + 7 * i, 4 + 3 * i);
        const unsigned long paints = c->paint_count();
        settle();
        ASSERT_GT(c->paint_count(), paints);
        EXPECT_EQ(c->view_memory(), memory);
    }
    wheel(120, centre());
    EXPECT_EQ(c->view_memory(), memory) << "a zoom step keeps the size";
}

} // namespace

