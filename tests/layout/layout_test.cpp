// Every window of the program, in its main states, shows its texts and pictures whole at
// its fixed layout in the program's style: no control lower or narrower than what it
// shows needs, no two controls over each other, nothing outside its parent, every grid
// label in its cell. With TARVELLA_SCREENSHOT_DIR set, each state is saved as a picture.
#include "Dimenz.h"
#include "Dimenzovani.h"
#include "Param_mat.h"
#include "Prohlizeni.h"
#include "TarvellaApp.h"
#include "TarvellaMain.h"
#include "Vantric.h"
#include "Vyber.h"
#include "editor_support.h"
#include "harness.h"
#include "layout_check.h"
#include "opatreni.h"
#include "prosazovani.h"
#include "store_fixture.h"
#include "testframe.h"
#include <wx/notebook.h>

#include <algorithm>
#include <set>

using namespace th;

namespace {

// What the windows' own layout cannot show whole, here or on Windows. A place is a
// window (the state's name up to its first '_') and a control's name; a name ending in
// '*' stands for every control whose name begins so.
struct Allowed {
    std::vector<std::string> places;
    std::vector<LayoutFault> faults;
    int at_most; // too low or too narrow by at most so many pixels (0: by any)
    const char* reason;
};

const std::vector<Allowed> kAllowed = {
    {{"vyber ID_BITMAPBUTTON*", "prosazovani ID_BITMAPBUTTON*", "tarvella ID_BITMAPBUTTON*"},
     {LayoutFault::TooLow, LayoutFault::TooNarrow},
     2,
     "each picture button is exactly as large as its picture: the button's frame (1 px a side here, 2 to 3 px on "
     "Windows) lies over the picture's outermost pixels"},
    {{"dimenz ID_CHOICE2", "dimenzovani ID_CHOICE3"},
     {LayoutFault::TooNarrow},
     0,
     "the 140-px station list cannot show \"Horské lokality nad 650 m n.m.\" on Windows either; the selected "
     "station's full name is the list's tooltip"},
    {{"dimenz ID_PANEL1 / ID_PANEL2"},
     {LayoutFault::Overlap},
     0,
     "panel 2 (y 75) begins on the last pixel row of panel 1 (y 24, 52 high)"},
};

// Whether a place names this control of this window.
bool names(const std::string& place, const std::string& window, const std::string& control)
{
    const std::string prefix = window + " ";
    if (place.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string pattern = place.substr(prefix.size());
    if (!pattern.empty() && pattern.back() == '*')
        return control.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return control == pattern;
}

template <class T> bool contains(const std::vector<T>& v, const T& x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The item of a drop-down list with the widest text: the answers in the pictures are
// the longest ones.
int widest_item(wxChoice* c)
{
    int widest = 0;
    for (unsigned i = 1; i < c->GetCount(); ++i)
        if (c->GetTextExtent(c->GetString(i)).x > c->GetTextExtent(c->GetString(widest)).x)
            widest = static_cast<int>(i);
    return widest;
}

struct DimensioningControls;

class LayoutTest : public WindowTest
{
protected:
    void dimensioning(wxFrame* w, const std::string& name, const DimensioningControls& c);

    // Checks `top` as it stands now and saves its picture as `state`.
    void check(wxWindow* top, const std::string& state, const std::vector<const wxWindow*>& beneath = {})
    {
        SCOPED_TRACE(state);
        settled_capture(top); // the layout and painting have ended
        save_screenshot(top, state);
        const std::string window = state.substr(0, state.find('_'));
        checked.insert(window);
        for (const LayoutProblem& p : layout_problems(top, beneath)) {
            bool allowed = false;
            for (const Allowed& a : kAllowed)
                for (const std::string& place : a.places)
                    if (names(place, window, p.control) && contains(a.faults, p.fault) &&
                        (a.at_most == 0 || p.short_by <= a.at_most)) {
                        allowed = true;
                        used.insert(place);
                    }
            if (!allowed)
                ADD_FAILURE() << state << ": " << fault_name(p.fault) << ": " << p.control << ": " << p.detail;
        }
    }

    // Every allowance of a window checked here is still needed.
    void TearDown() override
    {
        for (const Allowed& a : kAllowed)
            for (const std::string& place : a.places)
                if (checked.count(place.substr(0, place.find(' '))) && !used.count(place))
                    ADD_FAILURE() << place << " fits now: take it out of the allowances";
        WindowTest::TearDown();
    }

    std::set<std::string> checked;
    std::set<std::string> used; // places of allowances that were needed
};

TEST_F(LayoutTest, GradientTool)
{
    StoreFixture fx;
    fx.map(2000, 1500, wxColour(170, 170, 170));
    fx.database(kDatabase);
    fx.line("tok_108000002.txt", line_rows(kLineB, {510, 508, 507.5, 505, 504.5}, {0, 100, 200, 300, 400}));
    Vantric* f = nullptr;
    {
        ScopedCwd cwd(fx.tmp.path());
        f = open_gradient_tool();
    }
    ASSERT_EQ(dialogs().shown.size(), 1u); // the start-up message
    EXPECT_EQ(dialogs().shown[0].message_utf8().rfind("Aktuálně používáte program ZNT", 0), 0u);
    check(f, "gradient_new");
    // A stretch picked on the map, its record, profile and segments shown.
    f->bitmap->SelectedRiverPath = fx.path("3d_linie/tok_108000002.txt");
    choose(f->Min_spad, 1);
    click(f->Button2);
    check(f, "gradient_evaluated");
}

TEST_F(LayoutTest, ImageTestFrame)
{
    auto* f = new testframe(nullptr, wxID_ANY);
    f->Show();
    check(f, "testframe");
}

TEST_F(LayoutTest, SuiteMainWindow)
{
    auto* f = new TarvellaFrame(nullptr, wxID_ANY);
    f->Show();
    // The photograph that the buttons stand on.
    check(f, "tarvella", {f->StaticBitmap1});
}

TEST_F(LayoutTest, MeasureSelection)
{
    auto* w = new Vyber(nullptr, 1);
    w->Show();
    check(w, "vyber_new");
    for (wxChoice* c : {w->Choice1, w->Choice2, w->Choice3, w->Choice4, w->Choice5, w->Choice6, w->Choice7, w->Choice8,
                        w->Choice9, w->Choice10, w->Choice11})
        choose(c, widest_item(c));
    check(w, "vyber_answered");
}

TEST_F(LayoutTest, PreferenceMatrixEditor)
{
    const arma::mat def = vychozi_ParamMat();
    SetPatMat dlg(def, def, nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    suite_test::drive_next_editor([&](SetPatMat& e) {
        check(&e, "editor_gate");
        click(e.Button4);
        check(&e, "editor_grid");
        click(e.Button2);
    });
    dlg.ShowModal();
}

TEST_F(LayoutTest, SimpleMatrixWindow)
{
    auto* w = new Param_mat(nullptr, 1, wxDefaultPosition, wxDefaultSize);
    w->Show();
    check(w, "parammat_new");
    click(w->Button1);
    check(w, "parammat_default");
}

TEST_F(LayoutTest, DescriptionBrowserEveryPage)
{
    auto* w = new Prohlizeni(nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    w->Show();
    for (size_t page = 0; page < w->Notebook1->GetPageCount(); ++page) {
        w->Notebook1->SetSelection(page);
        check(w, "prohlizeni_page" + std::to_string(page + 1));
    }
}

// The controls of a dimensioning window that take it through its states.
struct DimensioningControls {
    wxChoice* type;
    wxTextCtrl* total;
    std::vector<wxChoice*> slopes; // of partial areas 1 to 7
    wxChoice* station;
    wxCheckBox* climate;           // the climate-change surcharge
    wxCheckListBox* measures;      // the planned measures
    wxButton* compute;             // "Výpočet"
    std::vector<std::string> notices; // the boxes these steps show
};

// Fresh; with a preset type, its total, slopes and the station of the longest name; and
// after "Výpočet" with the surcharge and two planned measures (their fields open).
void LayoutTest::dimensioning(wxFrame* w, const std::string& name, const DimensioningControls& c)
{
    w->Show();
    check(w, name + "_new");
    choose(c.type, 0);
    type(c.total, wxASCII_STR("1250"));
    for (wxChoice* s : c.slopes)
        choose(s, 1);
    choose(c.station, widest_item(c.station));
    check(w, name + "_preset");
    EXPECT_EQ(c.station->GetToolTipText(), c.station->GetStringSelection());
    tick(c.climate, true);
    check_item(c.measures, 3, true);
    check_item(c.measures, 4, true);
    click(c.compute);
    EXPECT_EQ(dialogs().messages(), c.notices);
    check(w, name + "_computed");
}

TEST_F(LayoutTest, Dimensioning)
{
    auto* w = new Dimenz(nullptr, 1);
    dimensioning(w, "dimenz",
                 {w->Choice1, w->TextCtrl16,
                  {w->Sklon_1, w->Sklon_2, w->Sklon_3, w->Sklon_4, w->Sklon_5, w->Sklon_6, w->Sklon_7}, w->Choice2,
                  w->CheckBox1, w->CheckListBox1, w->Button7, {}});
}

TEST_F(LayoutTest, SecondDimensioning)
{
    auto* w = new Dimenzovani(nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    dimensioning(w, "dimenzovani",
                 {w->Choice1, w->TextCtrl1,
                  {w->Sklon_1, w->Sklon_2, w->Sklon_3, w->Sklon_4, w->Sklon_5, w->Sklon_6, w->Sklon_7}, w->Choice3,
                  w->CheckBox1, w->CheckListBox1, w->Button13,
                  // the split of the typed total says so, and that its rounded parts add up to more
                  {"Kontrola", "Kontrola je vetsi"}});
}

TEST_F(LayoutTest, EnforcementTools)
{
    auto* w = new prosazovani(nullptr, 1, wxDefaultPosition, wxDefaultSize);
    w->Show();
    check(w, "prosazovani_new");
    for (wxChoice* c : {w->Choice1, w->Choice2, w->Choice3, w->Choice4})
        choose(c, widest_item(c));
    check(w, "prosazovani_answered");
}

} // namespace
