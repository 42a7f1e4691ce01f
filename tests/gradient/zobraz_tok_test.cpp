// "Zobraz tok" in the gradient tool's window: the profile graph drawn into a memory
// bitmap, and the whole request through the real window: pick on the map canvas,
// limits, the button, the info text, the hidden choices and the graph's pixels.
#include "TarvellaApp.h"
#include "Vantric.h"
#include "datastore.h"
#include "profile.h"
#include "profile_graph.h"
#include "store_fixture.h"
#include "text.h"

#include <wx/dcmemory.h>

#include <functional>

using namespace th;
using datastore::LN_ELEVATION;
using datastore::LN_STATIONING;

namespace {

using Pixels = std::vector<std::pair<double, double>>;
using Ends = std::vector<arma::uword>;

bool dark(const wxImage& img, int x, int y)
{
    return img.GetRed(x, y) < 90 && img.GetGreen(x, y) < 90 && img.GetBlue(x, y) < 90;
}

long count(const wxImage& img, const PixelTest& t, wxRect area = wxRect()) { return count_pixels(img, t, area); }

// ---- the graph in a memory bitmap -------------------------------------------------

wxImage draw(const arma::mat& line, const Ends& green, const wxSize& size = wxSize(545, 445))
{
    wxBitmap bmp(size.x, size.y);
    {
        wxMemoryDC dc(bmp);
        profile::clear(dc, *wxWHITE);
        if (profile::drawable(line)) {
            profile::draw_axes(dc, line, size);
            profile::draw_profile(dc, line, size);
            profile::draw_segments(dc, line, green, size);
        }
    }
    return bmp.ConvertToImage();
}

class ProfileDrawing : public WindowTest
{
};

TEST_F(ProfileDrawing, BlueProfileGreenSegmentsAndAxes)
{
    const wxSize size(545, 445);
    const arma::mat line = make_line({512.7, 500, 490, 470, 430.2}, {0, 600, 1200, 1800, 2400});
    const wxImage img = draw(line, {2, 4}, size);
    expect_segments(img, line, {2, 4}, size);
    // The ends of the profile: the downstream end (largest stationing) at x = 25, the
    // highest point at y = 25, the lowest at y = H - 20.
    EXPECT_GT(count(img, greenish, around(wxPoint(25, 425))), 0);
    EXPECT_GT(count(img, bluish, around(wxPoint(525, 25))), 0);
    // The axes: black lines at x = 20 and y = H - 20.
    EXPECT_EQ(count(img, dark, wxRect(20, 40, 1, 360)), 360);
    EXPECT_EQ(count(img, dark, wxRect(40, 425, 460, 1)), 460);
    // Tick marks below the stationing axis at 400, 800, ... 2000 and left of the
    // elevation axis; texts: "0" at (17, H - 17), the upright title along x = 25.
    for (int x : {103, 186, 270, 353, 436})
        EXPECT_EQ(count(img, dark, wxRect(x, 426, 1, 4)), 4) << x;
    EXPECT_EQ(count(img, dark, wxRect(15, 91, 5, 1)), 5);
    EXPECT_GT(count(img, dark, wxRect(17, 428, 10, 14)), 3);
    EXPECT_GT(count(img, dark, wxRect(25, 120, 16, 142)), 50) << "the elevation axis title reads upward from y 262";
    EXPECT_EQ(count(img, dark, wxRect(25, 263, 16, 20)), 0);
    EXPECT_GT(count(img, dark, wxRect(252, 405, 90, 14)), 20) << "Staniceni [m]";
}

// Equal elevations or stationings, a single point: axes and texts drawn, the points in
// the middle of the band, nothing outside the panel.
TEST_F(ProfileDrawing, EqualValuesAndSinglePoint)
{
    const wxSize size(545, 445);
    const struct {
        const char* what;
        arma::mat line;
        wxPoint blue; // a point of the blue line, or (-1, -1) for none
    } cases[] = {
        {"flat", make_line({500, 500, 500}, {0, 100, 200}), wxPoint(150, 225)},
        {"one stationing", make_line({510, 505, 500}, {70, 70, 70}), wxPoint(275, 150)},
        {"one point", make_line({500}, {120}), wxPoint(-1, -1)},
        {"all equal", make_line({500, 500}, {10, 10}), wxPoint(275, 225)}, // a dot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxImage img = draw(c.line, {1}, size);
        EXPECT_EQ(count(img, dark, wxRect(20, 40, 1, 360)), 360) << "elevation axis";
        EXPECT_GT(count(img, dark, wxRect(17, 428, 10, 14)), 3) << "the text 0";
        if (c.blue.x >= 0) {
            EXPECT_GT(count(img, bluish, around(c.blue)) + count(img, greenish, around(c.blue)), 0);
        }
        EXPECT_EQ(count(img, bluish) + count(img, greenish) > 0, c.blue.x >= 0);
    }
}

// A point that is not finite leaves its two segments out; the rest is drawn.
TEST_F(ProfileDrawing, ValueNotFiniteLeavesItsSegmentsOut)
{
    const wxSize size(545, 445);
    arma::mat line = make_line({510, 505, 500, 495, 490}, {0, 100, 200, 300, 400});
    line(2, LN_ELEVATION) = arma::datum::nan;
    const wxImage img = draw(line, {}, size);
    EXPECT_GT(count(img, bluish, around(segment_middle(line, 1, size))), 0);
    EXPECT_GT(count(img, bluish, around(segment_middle(line, 4, size))), 0);
    EXPECT_EQ(count(img, bluish, wxRect(200, 0, 140, 445)), 0);
}

// ---- the request through the window -------------------------------------------

const std::vector<double> kZ = {510, 508, 507.5, 505, 504.5}; // heads 2, 2, 0.5, 2.5, 0.5
const std::vector<double> kS = {0, 100, 200, 300, 400};

const char* const kRecord1 = "TOK_ID:\t\t\t1001\nID_VT:\t\t\t11\nHLGP_ID:\t\t\t108000001\nDelka useku [km]:\t\t1.250\n"
                             "Q_pred [m3 z povodi]:\t1234.500\nQa [m3/s]:\t\t0.125";
const char* const kRecord2 = "TOK_ID:\t\t\t1002\nID_VT:\t\t\t12\nHLGP_ID:\t\t\t108000002\nDelka useku [km]:\t\t2.500\n"
                             "Q_pred [m3 z povodi]:\t98765.250\nQa [m3/s]:\t\t0.350";
const char* const kLineNotice = "Problem pri nacteni sklonu /n";

class ZobrazTok : public WindowTest
{
protected:
    StoreFixture fx;
    Vantric* f = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        fx.map(2000, 1500, wxColour(170, 170, 170));
        fx.database(kDatabase);
        fx.line("tok_108000001.txt", line_rows(kLineA, kZ, kS));
        fx.line("tok_108000002.txt", line_rows(kLineB, kZ, kS));
    }

    void start()
    {
        {
            ScopedCwd cwd(fx.tmp.path());
            f = open_gradient_tool();
        }
        pump(3);
        expect_startup_boxes();
    }


    // A left click on the canvas at a map pixel.
    void click_map(const std::pair<double, double>& p)
    {
        MyBufferedBitmap* c = f->bitmap;
        const double s = c->fit_factor() * c->zoom_step();
        const wxPoint origin = c->CalcUnscrolledPosition(wxPoint(0, 0));
        wxMouseEvent ev(wxEVT_LEFT_DOWN);
        ev.SetPosition(wxPoint(static_cast<int>(static_cast<int>(p.first) * s) - origin.x,
                               static_cast<int>(static_cast<int>(p.second) * s) - origin.y));
        ev.SetEventObject(c);
        c->ProcessWindowEvent(ev);
        pump(3);
    }

    void press()
    {
        click(f->Button2);
        pump(3);
    }

    std::string info() const { return s8(f->TextCtrl1->GetValue()); }
    wxImage graph() { return capture(f->Panel_top_right); }
    wxSize graph_size() const { return f->Panel_top_right->GetSize(); }
    arma::mat line_of(const std::vector<double>& z, const std::vector<double>& s) const { return make_line(z, s); }
};

TEST_F(ZobrazTok, BeforeAnyPickOnlyTheBox)
{
    start();
    f->TextCtrl1->ChangeValue(utf8("poznámka"));
    press();
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].kind, "message");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), "Neni vybran zadny tok.");
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Message");
    EXPECT_TRUE(dialogs().shown[0].style & wxCENTRE);
    EXPECT_EQ(info(), "poznámka");
    EXPECT_EQ(f->Choice4->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(f->Choice5->GetCount(), 0u);
    const wxImage img = graph();
    EXPECT_EQ(count(img, bluish) + count(img, dark), 0) << "nothing drawn";
}

// A selection in the hidden basin-code choice refills the HLGP_ID choice from that
// basin's folder; a basin without a folder leaves it empty.
TEST_F(ZobrazTok, BasinChoiceRefillsTheIdList)
{
    make_dirs(fx.path("101"));
    write_text(fx.path("101/tok_101000007.txt"), "x");
    write_text(fx.path("101/tok_101000003.txt"), "x");
    start();
    choose(f->Choice4, 0);
    ASSERT_EQ(f->Choice5->GetCount(), 2u);
    EXPECT_EQ(s8(f->Choice5->GetString(0)), "101000003");
    EXPECT_EQ(s8(f->Choice5->GetString(1)), "101000007");
    EXPECT_EQ(f->Choice5->GetSelection(), 0);
    choose(f->Choice4, 1);
    EXPECT_EQ(f->Choice5->GetCount(), 0u);
    EXPECT_TRUE(dialogs().shown.empty());
}

// The user's road: a pick on the map, the limits, "Zobraz tok"; then a second request
// with another segment length replaces the graph; the graph survives repaints and
// follows a resize.
TEST_F(ZobrazTok, PickLimitsAndProfile)
{
    // The basin folder lists the stretches of basin 108, the picked one second.
    make_dirs(fx.path("108"));
    write_text(fx.path("108/a_108000002.txt"), "x");
    write_text(fx.path("108/b_108000001.txt"), "x");
    start();

    click_map({201, 300});
    ASSERT_EQ(s8(f->bitmap->SelectedRiverPath), s8(fx.line_path("tok_108000001.txt")));
    choose(f->Min_spad, 2); // "2"
    press();
    EXPECT_TRUE(dialogs().shown.empty());
    EXPECT_EQ(info(), std::string(kRecord1) + "\n jen Spad \n");
    EXPECT_EQ(f->Qa_zvoleny_tok, 0.125);
    EXPECT_EQ(s8(f->Choice4->GetStringSelection()), "108");
    ASSERT_EQ(f->Choice5->GetCount(), 2u);
    EXPECT_EQ(s8(f->Choice5->GetString(0)), "108000002");
    EXPECT_EQ(f->Choice5->GetSelection(), 1);

    const arma::mat full = line_of(kZ, kS);
    wxImage img = graph();
    ASSERT_EQ(img.GetSize(), graph_size());
    expect_segments(img, full, {1, 3}, graph_size());
    EXPECT_EQ(count(img, dark, wxRect(20, 40, 1, graph_size().y - 80)), graph_size().y - 80) << "elevation axis";

    // Repainted (covered, say), the graph is still there.
    f->Panel_top_right->Refresh();
    pump(3);
    expect_segments(graph(), full, {1, 3}, graph_size());

    // Segment length 100 m: the first point goes; heads 0.5, 0.5, 2.5, 0.5 -> segment 2.
    choose(f->Choice1, 2);
    press();
    EXPECT_EQ(info(), std::string(kRecord1) + "\n jen Spad \n");
    const arma::mat thinned = line_of({508, 507.5, 505, 504.5}, {100, 200, 300, 400});
    img = graph();
    expect_segments(img, thinned, {2}, graph_size());
    EXPECT_EQ(count(img, greenish, around(segment_middle(full, 1, graph_size()), 1)), 0) << "the old graph is gone";

    // A larger window: the graph is drawn again for the panel's new size.
    const wxSize before = graph_size();
    f->SetSize(f->GetSize() + wxSize(200, 120));
    ASSERT_TRUE(wait_until([&] { return graph_size() != before; }));
    for (wxSize last; last != graph_size();) { // until the layout has settled
        last = graph_size();
        pump_for(50);
    }
    ASSERT_NE(graph_size(), before);
    expect_segments(graph(), thinned, {2}, graph_size());
}

TEST_F(ZobrazTok, QaTooSmallAndPowerLimit)
{
    start();
    click_map({500, 350}); // line B: record 2, Qa 0.35; powers 2.1 x head
    ASSERT_EQ(s8(f->bitmap->SelectedRiverPath), s8(fx.line_path("tok_108000002.txt")));
    choose(f->Min_Qa, 4); // 0.4
    choose(f->Min_spad, 1);
    choose(f->Min_HydroPotenc, 1);
    press();
    EXPECT_EQ(info(), std::string(kRecord2) + "\nZvolený tok nemá dostatečné Qa \n");
    wxImage img = graph();
    expect_segments(img, line_of(kZ, kS), {}, graph_size());
    EXPECT_EQ(count(img, greenish), 0);

    // Qa 0.3: passes. Power at least 5 kW: heads 2.5 only (5.25 kW) -> segment 3.
    choose(f->Min_Qa, 3);
    choose(f->Min_spad, 0);
    choose(f->Min_HydroPotenc, 5);
    press();
    EXPECT_EQ(info(), std::string(kRecord2) + "\n jen hydro \n");
    expect_segments(graph(), line_of(kZ, kS), {3}, graph_size());

    // Both limits: head 2 and power 4 -> segments 1 and 3 (4.2 and 5.25 kW).
    choose(f->Min_spad, 2);
    choose(f->Min_HydroPotenc, 4);
    press();
    EXPECT_EQ(info(), std::string(kRecord2) + "\n Spad i hydro \n");
    expect_segments(graph(), line_of(kZ, kS), {1, 3}, graph_size());
}

// A stretch without a record: neither the previous record nor its Qa is kept.
TEST_F(ZobrazTok, StretchWithoutRecord)
{
    fx.line("tok_108000003.txt", line_rows(kLineB, kZ, kS));
    start();
    f->bitmap->SelectedRiverPath = fx.line_path("tok_108000002.txt");
    choose(f->Min_HydroPotenc, 2); // 2 kW: with Qa 0.35 the heads of 2 m and more pass
    press();
    EXPECT_EQ(info(), std::string(kRecord2) + "\n jen hydro \n");
    expect_segments(graph(), line_of(kZ, kS), {1, 3}, graph_size());

    f->bitmap->SelectedRiverPath = fx.line_path("tok_108000003.txt");
    press();
    EXPECT_EQ(info(), "V databazi neni zaznam pro HLGP_ID: 108000003\n jen hydro \n");
    EXPECT_EQ(f->Qa_zvoleny_tok, 0.0);
    const wxImage img = graph();
    expect_segments(img, line_of(kZ, kS), {}, graph_size());
    EXPECT_EQ(count(img, greenish), 0) << "Qa 0 gives no power";
    EXPECT_TRUE(dialogs().shown.empty());
}

// Lines that cannot be evaluated: the notice, the request stops, the old graph goes.
TEST_F(ZobrazTok, LinesThatCannotBeEvaluated)
{
    const struct {
        const char* what;
        const char* content; // nullptr: no file; "" with pick failed: no file either
        bool pickFailed;
        std::string text; // the info text after the request
    } cases[] = {
        {"seven columns", "1 -1 -1 500 0 0 0\n2 -1 -1 499 0 10 0\n", false, std::string(kRecord2) + kLineNotice},
        {"not a table", "Tok Vyska Staniceni\n", false, std::string(kRecord2) + kLineNotice},
        {"empty", "", false, std::string(kRecord2) + kLineNotice},
        {"missing", nullptr, false, std::string(kRecord2) + kLineNotice},
        {"all marked", "1 -1 -1 500 0 9999 0 0\n2 -1 -1 499 0 9999 0 0\n", false,
         std::string(kRecord2) + kLineNotice},
        {"pick found nothing", nullptr, true, std::string("V databazi neni zaznam pro HLGP_ID: rilo se n") + kLineNotice},
    };
    fx.line("tok_108000002.txt", "placeholder\n");
    start();
    choose(f->Min_spad, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f->bitmap->SelectedRiverPath = fx.line_path("tok_108000001.txt");
        press();
        ASSERT_GT(count(graph(), greenish), 0);

        const wxString bad = fx.line_path("tok_108000002.txt");
        if (wxFileExists(bad)) // an earlier case may have left it missing
            wxRemoveFile(bad);
        if (c.content)
            write_text(bad, c.content);
        f->bitmap->SelectedRiverPath = c.pickFailed ? utf8("Nepodarilo se najit") : bad;
        press();
        EXPECT_EQ(info(), c.text);
        const wxImage img = graph();
        EXPECT_EQ(count(img, bluish) + count(img, greenish) + count(img, dark), 0) << "graph cleared";
        EXPECT_TRUE(dialogs().shown.empty());
    }
}

// After a click that found no watercourse: the record of HLGP_ID 0 is looked up and
// shown, then the line notice ends the request; the text is no file name, and a file
// that bears it in the working directory is not read.
TEST_F(ZobrazTok, PickThatFoundNothing)
{
    fx.database(std::string(kDatabase) + "1003 13 0 3.000 5.5 0.5\n");
    wxRemoveFile(fx.line_path("tok_108000001.txt"));
    wxRemoveFile(fx.line_path("tok_108000002.txt"));
    start();
    click_map({500, 350});
    ASSERT_EQ(s8(f->bitmap->SelectedRiverPath), "Nepodarilo se najit");
    write_text(fx.tmp.sub("Nepodarilo se najit"), line_rows(kLineA, kZ, kS));
    {
        ScopedCwd cwd(fx.tmp.path());
        press();
    }
    EXPECT_EQ(info(), "TOK_ID:\t\t\t1003\nID_VT:\t\t\t13\nHLGP_ID:\t\t\t0\nDelka useku [km]:\t\t3.000\n"
                      "Q_pred [m3 z povodi]:\t5.500\nQa [m3/s]:\t\t0.500" +
                          std::string(kLineNotice));
    EXPECT_EQ(f->Qa_zvoleny_tok, 0.5);
    EXPECT_EQ(f->Choice4->GetSelection(), wxNOT_FOUND) << "no basin code in the text";
    const wxImage img = graph();
    EXPECT_EQ(count(img, bluish) + count(img, greenish) + count(img, dark), 0) << "no profile";
    EXPECT_TRUE(dialogs().shown.empty());
}

} // namespace
