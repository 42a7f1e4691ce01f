// What users may pick or type in the gradient tool: every item of the four limit
// choices (and none) followed by "Zobraz tok" on a picked stretch, anything typed into
// the info text, and hostile file names and contents for the image test frame.
#include "TarvellaApp.h"
#include "Vantric.h"
#include "store_fixture.h"
#include "testframe.h"
#include "text.h"

#include <wx/button.h>

#include <cstdlib>

using namespace th;

namespace {

const char* const kForty = "1234567890123456789012345678901234567890";
const char* const kHostile[] = {"", "---", "12,5", "-1", "1e400", "nan", "inf", "0x10", kForty, "řeka ěščž"};

// Record 2 of the store: Qa 0.35 m3/s. Its line: heads 2, 0.5, 2.5, 0.5 m at the end
// points of segments 1 to 4, so power potentials 4.2, 1.05, 5.25, 1.05 kW.
const std::vector<double> kZ = {510, 508, 507.5, 505, 504.5};
const std::vector<double> kS = {0, 100, 200, 300, 400};
const char* const kRecord2 = "TOK_ID:\t\t\t1002\nID_VT:\t\t\t12\nHLGP_ID:\t\t\t108000002\nDelka useku [km]:\t\t2.500\n"
                             "Q_pred [m3 z povodi]:\t98765.250\nQa [m3/s]:\t\t0.350";

class HostileGradient : public WindowTest
{
protected:
    StoreFixture fx;
    Vantric* f = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        fx.map(2000, 1500, wxColour(170, 170, 170));
        fx.database(kDatabase);
        fx.line("tok_108000002.txt", line_rows(kLineB, kZ, kS));
        {
            ScopedCwd cwd(fx.tmp.path());
            f = open_gradient_tool();
        }
        pump(3);
        expect_startup_boxes();
        // The stretch the user picked on the map.
        f->bitmap->SelectedRiverPath = fx.path("3d_linie/tok_108000002.txt");
    }
};

// One pick in one choice (the others at their start), then "Zobraz tok": the text
// appended after the record and the segments drawn green. Item -1 is a choice with
// nothing selected.
TEST_F(HostileGradient, EveryItemOfEveryLimitChoiceThenZobrazTok)
{
    const std::string spad = "\n jen Spad \n", hydro = "\n jen hydro \n", qa = "\nZvolený tok nemá dostatečné Qa \n";
    struct Row {
        wxChoice* Vantric::*choice;
        int item;
        std::string appended;
        std::vector<arma::uword> green;
    };
    // The segment length is swept with the minimum head "1"; so is the minimum Qa.
    const Row rows[] = {
        {&Vantric::Min_spad, 0, "", {}},
        {&Vantric::Min_spad, 1, spad, {1, 3}},
        {&Vantric::Min_spad, 2, spad, {1, 3}},
        {&Vantric::Min_spad, 3, spad, {}},
        {&Vantric::Min_spad, 4, spad, {}},
        {&Vantric::Min_spad, 5, spad, {}},
        {&Vantric::Min_spad, -1, "", {}},
        {&Vantric::Min_HydroPotenc, 0, "", {}},
        {&Vantric::Min_HydroPotenc, 1, hydro, {1, 2, 3, 4}},
        {&Vantric::Min_HydroPotenc, 2, hydro, {1, 3}},
        {&Vantric::Min_HydroPotenc, 3, hydro, {1, 3}},
        {&Vantric::Min_HydroPotenc, 4, hydro, {1, 3}},
        {&Vantric::Min_HydroPotenc, 5, hydro, {3}},
        {&Vantric::Min_HydroPotenc, -1, "", {}},
        {&Vantric::Min_Qa, 0, spad, {1, 3}},
        {&Vantric::Min_Qa, 1, spad, {1, 3}},
        {&Vantric::Min_Qa, 2, spad, {1, 3}},
        {&Vantric::Min_Qa, 3, spad, {1, 3}},
        {&Vantric::Min_Qa, 4, qa, {}},
        {&Vantric::Min_Qa, 5, qa, {}},
        {&Vantric::Min_Qa, -1, spad, {1, 3}},
        {&Vantric::Choice1, 0, spad, {1, 3}},
        {&Vantric::Choice1, 1, spad, {2}}, // 50 m and 100 m: the points from 100 m on
        {&Vantric::Choice1, 2, spad, {2}},
        {&Vantric::Choice1, 3, spad, {}},  // 250 m: the points at 300 and 400 m
        {&Vantric::Choice1, 4, spad, {}},  // 500 m: the last point alone
        {&Vantric::Choice1, -1, spad, {1, 3}},
    };
    const arma::mat full = make_line(kZ, kS);
    const arma::mat from100 = full.rows(1, 4), from300 = full.rows(3, 4);
    int typed = 0;
    for (const Row& r : rows) {
        wxChoice* c = f->*r.choice;
        SCOPED_TRACE(s8(c->GetName()) + " item " + std::to_string(r.item));
        for (wxChoice* start : {f->Min_spad, f->Min_Qa, f->Min_HydroPotenc, f->Choice1})
            choose(start, 0);
        if (r.choice == &Vantric::Min_Qa || r.choice == &Vantric::Choice1)
            choose(f->Min_spad, 1);
        choose(c, r.item);
        // whatever the user typed into the info text is replaced by the record
        const char* text = kHostile[typed++ % 10];
        type(f->TextCtrl1, wxString::FromUTF8(text));
        click(f->Button2);
        pump(3);

        EXPECT_EQ(s8(f->TextCtrl1->GetValue()), kRecord2 + r.appended);
        EXPECT_EQ(f->Qa_zvoleny_tok, 0.35);
        const wxImage img = capture(f->Panel_top_right);
        const wxSize size = f->Panel_top_right->GetSize();
        const arma::mat& drawn =
            r.choice != &Vantric::Choice1 || r.item <= 0 ? full : r.item <= 2 ? from100 : from300;
        if (r.choice == &Vantric::Choice1 && r.item == 4) {
            EXPECT_EQ(count_pixels(img, greenish), 0) << "a single point has no segment";
        } else {
            expect_segments(img, drawn, r.green, size);
            if (r.green.empty()) {
                EXPECT_EQ(count_pixels(img, greenish), 0);
            }
        }
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

// ---- the image test frame -------------------------------------------------------------

// Files named after the hostile texts, holding them: not pictures, so the error box;
// the picture shown and the zoom stay. A real picture under a Czech name loads.
TEST_F(HostileGradient, TestFrameRefusesWhatIsNoPicture)
{
    auto* t = new testframe(nullptr, wxID_ANY);
    t->Show();
    pump(3);
    auto button = [&](const char* label) -> wxButton* {
        for (wxWindow* w : t->GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(w); b && b->GetLabel() == wxString::FromUTF8(label))
                return b;
        return nullptr;
    };
    const wxString good = fx.tmp.sub("řeka ěščž.png");
    write_image(good, 40, 30, *wxRED);
    dialogs().answer_file(good);
    click(button("Load Image..."));
    click(button("Zoom In"));
    ASSERT_TRUE(dialogs().messages().empty());
    const wxSize shown = t->bitmap->GetBitmap().GetSize();
    ASSERT_EQ(shown, wxSize(40, 30));
    const double zoom = t->bitmap->GetZoomMultiplier();

    for (const char* h : kHostile) {
        SCOPED_TRACE(std::string("file \"") + h + ".jpg\"");
        const wxString p = fx.tmp.sub((std::string(h) + ".jpg").c_str());
        write_text(p, h);
        dialogs().reset();
        dialogs().answer_file(p);
        click(button("Load Image..."));
        ASSERT_EQ(dialogs().messages(), std::vector<std::string>{"Failed to load image"});
        EXPECT_EQ(dialogs().shown[1].caption_utf8(), "Error");
        EXPECT_TRUE(dialogs().shown[1].style & wxICON_ERROR);
        EXPECT_EQ(t->bitmap->GetBitmap().GetSize(), shown);
        EXPECT_EQ(t->bitmap->GetZoomMultiplier(), zoom);
    }
}

} // namespace
