// Whatever a user types into the two dimensioning windows: every typed field and every
// choice swept with texts that are empty, not numbers, numbers with a comma, negative,
// beyond single precision, "nan", "inf", hexadecimal or Czech words. The window's own
// handlers show what they show for each (the sums, splits, surcharges and cell checks),
// no other field changes, and a press reads the text as it stands: the same inputs as the
// same steps give without a window. What a press makes of each value is tested without a
// window (dimensioning_press_test.cpp).
#include "Dimenz.h"
#include "Dimenzovani.h"
#include "harness.h"
#include "press_inputs.h"
#include "text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <wx/grid.h>

using namespace th;
using namespace press_test;

namespace {

// The one message the depth grid of the grid-based window shows when it refuses a cell;
// DimenzovaniDepthGridCells expects exactly this text, so it must match the window's text byte for
// byte.
const char* const kCellNotANumber = "Musí být číselná hodntota";

// One measure field: the item of the planned-measures list that enables it, the field and
// the names a message gives it.
struct MeasureEntry {
    // Index of the item in the planned-measures check list; ticking that item is what enables the
    // field, as MeasureFields asserts before typing anything.
    int item;
    wxTextCtrl* field;
    // Matched exactly against the field names of the press-side measure; MeasureFields fails when
    // no field of that measure carries this name.
    const char* name;
    // Compared with the measure name the press-side inputs give for the same item, so the spelling
    // has to agree with theirs.
    const char* measure;
};

// What the two windows have alike, for the sweeps that run through both.
struct Window {
    const char* title;
    wxFrame* frame;
    // Row k of a window is element k - 1 of each of these three arrays.
    std::array<wxTextCtrl*, 15> areas;
    std::array<wxChoice*, 15> categories, slopes;
    // Follows the sum of the areas; for a preset type the number typed here is split over the
    // first seven rows.
    wxTextCtrl* total;
    // Its last item is own description; wxNOT_FOUND stands for no type chosen.
    wxChoice* type;
    wxChoice* station;
    wxButton* compute;
    // The planned-measures list; `offers` holds the items offered for replacement.
    wxCheckListBox* planned;
    wxCheckListBox* offers;
    std::vector<std::pair<std::string, wxTextCtrl*>> results;
    // Listed in the order of the planned items, so one item with two fields has two consecutive
    // entries.
    std::vector<MeasureEntry> measures;
    // Notices of a split of the total while it is typed (the grid-based window shows them).
    bool split_notices;
    // What a press reads.
    std::function<PressInputs()> read;
    // Tells the press_test helpers which window's steps to mirror without a window.
    PressWindow kind;
};

// Holds the window's own pointers and a lambda that calls into it, so the result is usable only
// while that frame lives; after fresh destroys it, nothing taken from it may be used.
Window of(Dimenz* w)
{
    // Total in TextCtrl16, station in Choice2, no split notices; the 22 measure fields cover items
    // 0 to 16, and items 0, 1, 4, 7 and 12 have two fields each.
    return {"Dimenz",
            w,
            {w->Plocha_1, w->Plocha_2, w->Plocha_3, w->Plocha_4, w->Plocha_5, w->Plocha_6, w->Plocha_7, w->Plocha_8,
             w->Plocha_9, w->Plocha_10, w->Plocha_11, w->Plocha_12, w->Plocha_13, w->Plocha_14, w->Plocha_15},
            {w->Kategorie_1, w->Kategorie_2, w->Kategorie_3, w->Kategorie_4, w->Kategorie_5, w->Kategorie_6,
             w->Kategorie_7, w->Kategorie_8, w->Kategorie_9, w->Kategorie_10, w->Kategorie_11, w->Kategorie_12,
             w->Kategorie_13, w->Kategorie_14, w->Kategorie_15},
            {w->Sklon_1, w->Sklon_2, w->Sklon_3, w->Sklon_4, w->Sklon_5, w->Sklon_6, w->Sklon_7, w->Sklon_8, w->Sklon_9,
             w->Sklon_10, w->Sklon_11, w->Sklon_12, w->Sklon_13, w->Sklon_14, w->Sklon_15},
            w->TextCtrl16,
            w->Choice1,
            w->Choice2,
            w->Button7,
            w->CheckListBox1,
            w->CheckListBox2,
            {{"Q", w->TextCtrl26}, {"q", w->TextCtrl27}, {"V", w->TextCtrl28}, {"KMZI", w->TextCtrl29},
             {"level", w->TextCtrl37}, {"Q2", w->TextCtrl30}, {"q2", w->TextCtrl31}, {"V2", w->TextCtrl32},
             {"KMZI2", w->TextCtrl33}, {"level2", w->TextCtrl38}, {"min", w->TextCtrl34}, {"max", w->TextCtrl35},
             {"avg", w->TextCtrl36}},
            {{0, w->TextCtrl2, "Plocha", "Suchá (detenční) nádrž"},
             {0, w->TextCtrl3, "Retenční objem", "Suchá (detenční) nádrž"},
             {1, w->TextCtrl4, "Plocha", "Retenční nádrž"},
             {1, w->TextCtrl5, "Retenční objem", "Retenční nádrž"},
             {2, w->TextCtrl6, "Retenční objem", "Podzemní retenční nádrž"},
             {3, w->TextCtrl7, "Plocha", "Dešťový záhon"},
             {4, w->TextCtrl8, "Extenzivní", "Zelené střechy"},
             {4, w->TextCtrl9, "Intenzivní", "Zelené střechy"},
             {5, w->TextCtrl10, "Plocha", "Systém plošného vsakování"},
             {6, w->TextCtrl11, "Plocha", "Vsakovací podélné prvky"},
             {7, w->TextCtrl12, "Plocha", "Soustředěné povrchové vsakování"},
             {7, w->TextCtrl13, "Retenční objem", "Soustředěné povrchové vsakování"},
             {8, w->TextCtrl14, "Objem", "Vsakovací galerie"},
             {9, w->TextCtrl15, "Objem", "Vsakovací šachta"},
             {10, w->TextCtrl18, "Plocha", "Podzemní vsakovací drén"},
             {11, w->TextCtrl19, "Objem", "Akumulace srážkové vody"},
             {12, w->TextCtrl20, "Plocha", "Tůň / mokřad"},
             {12, w->TextCtrl21, "Retenční objem", "Tůň / mokřad"},
             {13, w->TextCtrl22, "Plocha", "Bylinné záhony"},
             {14, w->TextCtrl23, "Plocha", "Zelené fasády"},
             {15, w->TextCtrl24, "Plocha", "Výsadba stromů a keřů"},
             {16, w->TextCtrl25, "Plocha", "Vodní prvky"}},
            false,
            [w] { return w->vstupy_vypoctu(); },
            PressWindow::Dimenz};
}

// Same layout for the grid-based window, with other control numbers; its green-roof fields are
// named "Extenziv" and "Intenziv", so the press-side names for this window must match those.
Window of(Dimenzovani* w)
{
    return {"Dimenzovani",
            w,
            {w->Plocha_1, w->Plocha_2, w->Plocha_3, w->Plocha_4, w->Plocha_5, w->Plocha_6, w->Plocha_7, w->Plocha_8,
             w->Plocha_9, w->Plocha_10, w->Plocha_11, w->Plocha_12, w->Plocha_13, w->Plocha_14, w->Plocha_15},
            {w->Kategorie_1, w->Kategorie_2, w->Kategorie_3, w->Kategorie_4, w->Kategorie_5, w->Kategorie_6,
             w->Kategorie_7, w->Kategorie_8, w->Kategorie_9, w->Kategorie_10, w->Kategorie_11, w->Kategorie_12,
             w->Kategorie_13, w->Kategorie_14, w->Kategorie_15},
            {w->Sklon_1, w->Sklon_2, w->Sklon_3, w->Sklon_4, w->Sklon_5, w->Sklon_6, w->Sklon_7, w->Sklon_8, w->Sklon_9,
             w->Sklon_10, w->Sklon_11, w->Sklon_12, w->Sklon_13, w->Sklon_14, w->Sklon_15},
            w->TextCtrl1,
            w->Choice1,
            w->Choice3,
            w->Button13,
            w->CheckListBox1,
            w->CheckListBox2,
            {{"Q", w->TextCtrl10}, {"q", w->TextCtrl21}, {"V", w->TextCtrl11}, {"KMZI", w->TextCtrl12},
             {"Q2", w->TextCtrl13}, {"q2", w->TextCtrl31}, {"V2", w->TextCtrl14}, {"KMZI2", w->TextCtrl29},
             {"min", w->TextCtrl30}, {"max", w->TextCtrl34}, {"avg", w->TextCtrl33}},
            {{0, w->TextCtrl2, "Plocha", "Suchá (detenční) nádrž"},
             {0, w->TextCtrl3, "Retenční objem", "Suchá (detenční) nádrž"},
             {1, w->TextCtrl4, "Plocha", "Retenční nádrž"},
             {1, w->TextCtrl5, "Retenční objem", "Retenční nádrž"},
             {2, w->TextCtrl6, "Retenční objem", "Podzemní retenční nádrž"},
             {3, w->TextCtrl8, "Plocha", "Dešťový záhon"},
             {4, w->TextCtrl9, "Extenziv", "Zelené střechy"},
             {4, w->TextCtrl7, "Intenziv", "Zelené střechy"},
             {5, w->TextCtrl16, "Plocha", "Systém plošného vsakování"},
             {6, w->TextCtrl17, "Plocha", "Vsakovací podélné prvky"},
             {7, w->TextCtrl18, "Plocha", "Soustředěné povrchové vsakování"},
             {7, w->TextCtrl36, "Retenční objem", "Soustředěné povrchové vsakování"},
             {8, w->TextCtrl19, "Objem", "Vsakovací galerie"},
             {9, w->TextCtrl20, "Objem", "Vsakovacé šachta"},
             {10, w->TextCtrl22, "Plocha", "Podzemní vsakovací drén"},
             {11, w->TextCtrl23, "Objem", "Akumulace srážkové vody"},
             {12, w->TextCtrl24, "Plocha", "Tůň / mokřad"},
             {12, w->TextCtrl35, "Retenční objem", "Tůň / mokřad"},
             {13, w->TextCtrl25, "Plocha", "Bylinné záhony"},
             {14, w->TextCtrl26, "Plocha", "Zelené fasády"},
             {15, w->TextCtrl27, "Plocha", "Výsadba stromů a keřů"},
             {16, w->TextCtrl28, "Plocha", "Vodní prvky"}},
            true,
            [w] { return w->vstupy_vypoctu(); },
            PressWindow::Grid};
}

// The window reads what the same steps give without it.
void expect_reads(const Window& w, const PressInputs& expected)
{
    // Only the first difference is printed, followed by "..." when there are more, keeping each
    // failing step to one line.
    const std::vector<std::string> d = differences(w.read(), expected);
    EXPECT_TRUE(d.empty()) << (d.empty() ? std::string() : d[0]) << (d.size() > 1 ? " ..." : "");
}

// Everything a user can see and set in a window: texts, selections, ticks and grid cells.
std::map<std::string, std::string> snapshot(wxWindow* top)
{
    // Keys are control names; check-list items and grid columns get "#" and their index appended,
    // so "ID_GRID2#3" is column 3 of row 0. Controls sharing a name overwrite one another's entry.
    std::map<std::string, std::string> out;
    std::function<void(wxWindow*)> walk = [&](wxWindow* win) {
        const std::string name = s8(win->GetName());
        if (auto* t = dynamic_cast<wxTextCtrl*>(win))
            out[name] = s8(t->GetValue());
        else if (auto* l = dynamic_cast<wxCheckListBox*>(win)) {
            // Each item records its label plus "+" if ticked or "-" if not, so both a relabel and
            // a tick show as a change.
            for (unsigned i = 0; i < l->GetCount(); ++i)
                out[name + "#" + std::to_string(i)] = s8(l->GetString(i)) + (l->IsChecked(i) ? "+" : "-");
        } else if (auto* c = dynamic_cast<wxChoice*>(win))
            out[name] = std::to_string(c->GetSelection());
        else if (auto* b = dynamic_cast<wxCheckBox*>(win))
            out[name] = b->GetValue() ? "1" : "0";
        else if (auto* g = dynamic_cast<wxGrid*>(win)) {
            // Only row 0 of a grid is recorded.
            for (int c = 0; c < g->GetNumberCols(); ++c)
                out[name + "#" + std::to_string(c)] = s8(g->GetCellValue(0, c));
            return; // its cell editor holds what the user typed last
        }
        // Descends into every child, so controls on nested panels are included.
        for (wxWindow* child : win->GetChildren())
            walk(child);
    };
    walk(top);
    return out;
}

// Nothing changed but the windows named.
void expect_only_changed(const std::map<std::string, std::string>& before, const Window& w,
                         const std::vector<wxWindow*>& changed)
{
    // Controls are excluded by name, which matches only the keys of text, choice and check-box
    // controls; a changed grid column or check-list item has a "#" key, so it must be written into
    // the expected map instead, as DimenzovaniDepthGridCells does.
    std::set<std::string> names;
    for (wxWindow* c : changed)
        names.insert(s8(c->GetName()));
    const std::map<std::string, std::string> after = snapshot(w.frame);
    // Equal sizes mean no control or list item appeared or vanished, which also keeps the at()
    // below from meeting a missing key.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& b : before)
        if (!names.count(b.first)) {
            EXPECT_EQ(after.at(b.first), b.second) << b.first;
        }
}


// Fixture whose fresh keeps at most one window made through it alive at a time.
class HostileInput : public WindowTest
{
public:
    // A new window of each kind; the one before is closed.
    wxFrame* current = nullptr;
    // Any Window obtained from an earlier call must not be used after this one, because its frame
    // is destroyed first.
    Window fresh(bool grid_based)
    {
        if (current) {
            // Destroy on a top-level frame defers the deletion, so events are pumped before the
            // next frame is made.
            current->Destroy();
            pump();
        }
        if (grid_based) {
            auto* w = new Dimenzovani(nullptr);
            current = w;
            return of(w);
        }
        auto* w = new Dimenz(nullptr, 1);
        current = w;
        return of(w);
    }

    // Texts are given as UTF-8 so the Czech sweeps reach the field intact.
    static void type_text(wxTextCtrl* f, const char* text) { type(f, wxString::FromUTF8(text)); }

    // Own description: 600 m2 of roads and 400 m2 of lawn on the first two rows other
    // than `skip`, and Brno (own_two_rows without a window).
    static void own_rows(const Window& w, int skip = 0)
    {
        const char* texts[2] = {"600", "400"};
        const int categories[2] = {1, 6};
        const int slopes[2] = {0, 2};
        // n counts the rows filled and stops the loop at two: with skip 1, rows 2 and 3 get 600
        // and 400; with the default skip 0, rows 1 and 2 do. Either way the areas sum to 1000.
        int n = 0;
        for (int k = 1; k <= 15 && n < 2; ++k) {
            if (k == skip)
                continue;
            type_text(w.areas[k - 1], texts[n]);
            choose(w.categories[k - 1], categories[n]);
            choose(w.slopes[k - 1], slopes[n]);
            ++n;
        }
        // Station item 1 is Brno.
        choose(w.station, 1);
    }

    // "Bytové domy" of one hectare on slope 1 in Brno, the lawn offered for replacement
    // (preset_hectare without a window).
    static void preset_hectare(const Window& w)
    {
        // The type is chosen before the total is typed, so the total field is open when the text
        // arrives.
        choose(w.type, 0);
        // Cleared so that only the notices from typing the total are compared.
        dialogs().reset();
        // 10000 m2, one hectare.
        type_text(w.total, "10000");
        // The grid-based window says what its split came to.
        EXPECT_EQ(dialogs().messages(), w.split_notices ? std::vector<std::string>{"Kontrola"} : std::vector<std::string>{});
        dialogs().reset();
        // Slope 1 on the first seven rows, the rows a preset type splits the total over.
        for (int k = 0; k < 7; ++k)
            choose(w.slopes[k], 1);
        choose(w.station, 1);
        // The offer is found by its label, so its position in the list does not matter; if no
        // label matches, nothing is ticked.
        for (unsigned i = 0; i < w.offers->GetCount(); ++i)
            if (s8(w.offers->GetString(i)) == "Zeleň - trávníky")
                w.offers->Check(i);
    }
};

// Each sweep runs the dimensioning window first, then the grid-based one.
const bool kBothWindows[] = {false, true};

// ---- partial areas, total area, measures: both windows -------------------------------

TEST_F(HostileInput, PartialAreas)
{
    for (bool grid_based : kBothWindows) {
        for (int k = 1; k <= 15; ++k) {
            // A new window for each row, so nothing typed into one row carries over to the next.
            const Window w = fresh(grid_based);
            SCOPED_TRACE(std::string(w.title) + " row " + std::to_string(k));
            own_rows(w, k);
            // Row k is set to category 6 and slope 0, and the same steps are mirrored on `in`
            // below, so both sides see the same row.
            choose(w.categories[k - 1], 6);
            choose(w.slopes[k - 1], 0);
            PressInputs in = own_two_rows(w.kind, k);
            choose_category(in, k, 6);
            choose_slope(in, k, 0);
            // Taken after setup; from here on only row k's area and the total may change.
            const auto before = snapshot(w.frame);
            // Each hostile text is typed over the one before it.
            for (const Hostile& h : kHostile) {
                SCOPED_TRACE(h.text);
                type_text(w.areas[k - 1], h.text);
                type_area(in, k, h.text);
                // The total follows the areas: the number each reads as, or none.
                const std::map<Reads, const char*> totals = {{Reads::Zero, "1000"},    {Reads::Twelve, "1012"},
                                                             {Reads::Sixteen, "1016"}, {Reads::Negative, "999"},
                                                             {Reads::Unusable, "---"}};
                EXPECT_EQ(s8(w.total->GetValue()), totals.at(h.reads));
                // Typing into an area never brings up a dialog.
                EXPECT_TRUE(dialogs().shown.empty());
                expect_reads(w, in);
                expect_only_changed(before, w, {w.areas[k - 1], w.total});
            }
        }
    }
}

TEST_F(HostileInput, TotalAreaOfAPresetType)
{
    for (bool grid_based : kBothWindows) {
        const Window w = fresh(grid_based);
        SCOPED_TRACE(w.title);
        // From here the total holds 10000, split over seven rows.
        preset_hectare(w);
        PressInputs in = press_test::preset_hectare(w.kind);
        // What typing a plain number shows as notices while typing.
        std::map<std::string, std::vector<std::string>> plain_runs;
        // The plain numbers go first, each recording the notices its typing shows; each hostile
        // text is later held to the plain number it reads as.
        for (const char* p : {"0", "12", "16", "-1"}) {
            dialogs().reset();
            type_text(w.total, p);
            plain_runs[p] = dialogs().messages();
            type_total(in, p);
            expect_reads(w, in);
        }

        // The seven preset rows take the shares of the split, so they may change along with the
        // total.
        std::vector<wxWindow*> split(w.areas.begin(), w.areas.begin() + 7);
        split.push_back(w.total);
        // Taken after the last plain run, so the baseline has "-1" in the total.
        const auto before = snapshot(w.frame);
        for (const Hostile& h : kHostile) {
            SCOPED_TRACE(h.text);
            dialogs().reset();
            type_text(w.total, h.text);
            const std::vector<std::string> typing = dialogs().messages();
            type_total(in, h.text);
            if (h.reads == Reads::Unusable) {
                // No share of a total that cannot be split: every preset row shows none.
                EXPECT_TRUE(typing.empty());
                for (int k = 0; k < 7; ++k)
                    EXPECT_EQ(s8(w.areas[k]->GetValue()), "---") << k + 1;
            } else {
                // Picks the plain text with the same reading; for example, a text read as 12 must
                // show exactly the notices that typing "12" showed.
                const std::string p = h.reads == Reads::Negative ? "-1"
                                      : h.reads == Reads::Zero   ? "0"
                                      : h.reads == Reads::Twelve ? "12"
                                                                 : "16";
                EXPECT_EQ(typing, plain_runs[p]);
            }
            expect_reads(w, in);
            expect_only_changed(before, w, split);
        }
        // The dimensioning window shows no notice of a split, checked here for 12; its iteration
        // ends at this point.
        if (!grid_based) {
            EXPECT_TRUE(plain_runs["12"].empty());
            continue;
        }
        // The split notices of the grid-based window for a plain total.
        EXPECT_EQ(plain_runs["0"], std::vector<std::string>{"Kontrola"});
        EXPECT_EQ(plain_runs["12"], (std::vector<std::string>{"Kontrola", "Kontrola je mensi"}));
    }
}

TEST_F(HostileInput, MeasureFields)
{
    for (bool grid_based : kBothWindows) {
        // Only the count of this list is used, since its field pointers belong to a frame that the
        // next fresh destroys.
        const Window first = fresh(grid_based);
        const std::vector<MeasureEntry> measures = first.measures;
        for (size_t m = 0; m < measures.size(); ++m) {
            // A new window for each field, so only one measure is planned at a time.
            const Window w = fresh(grid_based);
            const MeasureEntry f = w.measures[m];
            SCOPED_TRACE(std::string(w.title) + " " + f.measure + " " + f.name);
            preset_hectare(w);
            check_item(w.planned, static_cast<unsigned>(f.item), true);
            ASSERT_TRUE(f.field->IsThisEnabled());
            PressInputs in = press_test::preset_hectare(w.kind);
            plan(in, f.item);
            // The field feeds the cell of the measure the notice names.
            const dimensioning::MeasureFieldInput* cell = nullptr;
            // Takes the press-side field whose name matches; if names repeated, the last match
            // would win.
            for (const dimensioning::MeasureFieldInput& x : in.measures[f.item].fields)
                if (x.name == f.name)
                    cell = &x;
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(in.measures[f.item].name, f.measure);
            // The cell of the press-side measures that this field feeds; type_measure writes each
            // hostile text there.
            const int row = cell->row, col = cell->col;
            const auto before = snapshot(w.frame);
            for (const Hostile& h : kHostile) {
                SCOPED_TRACE(h.text);
                type_text(f.field, h.text);
                type_measure(in, row, col, h.text);
                EXPECT_TRUE(dialogs().shown.empty());
                expect_reads(w, in);
                // Typing into a measure field changes no other control.
                expect_only_changed(before, w, {f.field});
            }
        }
    }
}

// ---- choices: both windows -------------------------------------------------------------

TEST_F(HostileInput, EveryItemOfTheTypeAndStationChoices)
{
    for (bool grid_based : kBothWindows) {
        Window w = fresh(grid_based);
        SCOPED_TRACE(w.title);
        own_rows(w);
        PressInputs in = own_two_rows(w.kind);
        // All seven preset rows get slope 0 on both sides, so a split compares shares over the
        // same slopes.
        for (int k = 0; k < 7; ++k) {
            choose(w.slopes[k], 0);
            choose_slope(in, k + 1, 0);
        }
        // Every type, then none (the measure selection's unanswered type): a preset type
        // splits the total of 1000 once the field is open, own description takes the rows.
        const int own = static_cast<int>(w.type->GetCount()) - 1;
        for (int t = 0; t <= own + 1; ++t) {
            const int sel = t <= own ? t : wxNOT_FOUND;
            SCOPED_TRACE(sel);
            dialogs().reset();
            choose(w.type, sel);
            choose_type(in, sel);
            // A preset type after a preset type splits the total; the grid-based window says so.
            const bool splits = w.split_notices && sel > 0 && sel < own;
            EXPECT_EQ(dialogs().messages(), splits ? std::vector<std::string>{"Kontrola"} : std::vector<std::string>{});
            // The total is open only for preset types; own description and no type close it, yet
            // it keeps showing 1000 throughout.
            EXPECT_EQ(w.total->IsThisEnabled(), sel >= 0 && sel < own);
            EXPECT_EQ(s8(w.total->GetValue()), "1000");
            expect_reads(w, in);
        }
        // Every station, then "Místní údaje" keeping the last depth (the grid opens empty), then none.
        w = fresh(grid_based);
        own_rows(w);
        in = own_two_rows(w.kind);
        const int last = static_cast<int>(w.station->GetCount()) - 1;
        // 23 items, 0 to 22.
        ASSERT_EQ(last, 22);
        dialogs().reset();
        // Starts and ends at none, with every numbered station in between and item 0 next to last,
        // so the depth it keeps is station 22's.
        for (int s : {wxNOT_FOUND, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 0,
                      wxNOT_FOUND}) {
            SCOPED_TRACE(s);
            choose(w.station, s);
            choose_station(in, s);
            expect_reads(w, in);
        }
        // Dialogs are cleared once before the sweep, so this covers every station choice.
        EXPECT_TRUE(dialogs().shown.empty());
    }
}

TEST_F(HostileInput, EveryItemOfTheCategoryAndSlopeChoices)
{
    for (bool grid_based : kBothWindows) {
        for (int k = 1; k <= 15; ++k) {
            const Window w = fresh(grid_based);
            SCOPED_TRACE(std::string(w.title) + " row " + std::to_string(k));
            type_text(w.areas[k - 1], "100");
            choose(w.station, 1);
            PressInputs in = press_test::fresh(w.kind);
            type_area(in, k, "100");
            choose_station(in, 1);
            // Category is swept first, then slope.
            for (bool slope_choice : {false, true}) {
                wxChoice* c = slope_choice ? w.slopes[k - 1] : w.categories[k - 1];
                wxChoice* other = slope_choice ? w.categories[k - 1] : w.slopes[k - 1];
                auto set = [&](bool slope, int item) {
                    if (slope)
                        choose_slope(in, k, item);
                    else
                        choose_category(in, k, item);
                };
                // The other choice is held at item 0 for the whole sweep, on both sides.
                choose(other, 0);
                set(!slope_choice, 0);
                // From -1, no selection, up to the last item.
                for (int item = -1; item < static_cast<int>(c->GetCount()); ++item) {
                    SCOPED_TRACE(item);
                    choose(c, item);
                    set(slope_choice, item);
                    expect_reads(w, in);
                }
                // The swept choice ends on item 0, the value the next sweep holds for its other
                // choice.
                choose(c, 0);
                set(slope_choice, 0);
            }
        }
    }
}

// ---- the dimensioning window: design rainfall depth and surcharge ----------------------

TEST_F(HostileInput, DimenzDesignRainfallDepth)
{
    // Made without fresh, so `current` does not track this window.
    auto* d = new Dimenz(nullptr, 1);
    const Window w = of(d);
    own_rows(w);
    // Station item 0 opens TextCtrl1 for typing the depth.
    choose(d->Choice2, 0); // "Místní údaje": the depth field opens
    PressInputs in = own_two_rows(PressWindow::Dimenz);
    choose_station(in, 0);
    // The depth with the default surcharge of 15 per cent, and after switching it off.
    struct Row {
        Reads reads;
        const char* surcharged; // nullptr: the typed text stays
        const char* after;
    };
    // Worked example: 12 × 1.15 = 13.8 and 16 × 1.15 = 18.4; switching the surcharge off shows
    // 12.0 and 16.0 again, while 0 and -1 show with one decimal and are otherwise unchanged.
    const Row rows[] = {
        {Reads::Zero, "0.0", "0.0"},     {Reads::Twelve, "13.8", "12.0"}, {Reads::Sixteen, "18.4", "16.0"},
        {Reads::Negative, "-1.0", "-1.0"}, {Reads::Unusable, nullptr, nullptr},
    };
    const auto before = snapshot(d);
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.text);
        type_text(d->TextCtrl1, h.text);
        // The typed depth is mirrored as it stands.
        in.depth = h.text;
        expect_reads(w, in);
        // Checked before ticking, so only the depth field differs from the baseline.
        expect_only_changed(before, w, {d->TextCtrl1});

        // rows must hold an entry for every reading the hostile texts use, since the result of
        // find_if is dereferenced unchecked.
        const Row& r = *std::find_if(std::begin(rows), std::end(rows), [&](const Row& x) { return x.reads == h.reads; });
        dialogs().reset();
        // Ticking applies the default surcharge.
        tick(d->CheckBox1, true);
        EXPECT_TRUE(dialogs().shown.empty());
        EXPECT_EQ(s8(d->TextCtrl1->GetValue()), r.surcharged ? r.surcharged : h.text);
        // The percentage field keeps its default of 15.
        EXPECT_EQ(s8(d->TextCtrl17->GetValue()), "15");
        in.depth = r.surcharged ? r.surcharged : h.text;
        expect_reads(w, in);
        // Unticked at the end of each iteration, so the next text starts from the same state and
        // the snapshot check holds.
        tick(d->CheckBox1, false);
        EXPECT_EQ(s8(d->TextCtrl1->GetValue()), r.after ? r.after : h.text);
    }
}

TEST_F(HostileInput, DimenzSurchargePercentage)
{
    auto* d = new Dimenz(nullptr, 1);
    const Window w = of(d);
    own_rows(w); // Brno: 16.5 mm
    tick(d->CheckBox1, true);
    // 16.5 × 1.15 = 18.975, shown as 19.0.
    ASSERT_EQ(s8(d->TextCtrl1->GetValue()), "19.0");
    PressInputs in = own_two_rows(PressWindow::Dimenz);
    const char* const out_of_range = "Zadaná hodnota je mimo uvažovaný rozsah.";
    struct Row {
        const char* typed;
        const char* depth;
        const char* percentage; // what the field shows afterwards
        bool notice;
    };
    // Worked examples: "12,5" reads as 12, so 16.5 × 1.12 = 18.48 shows as 18.5; "0x10" reads as
    // 16, so 16.5 × 1.16 = 19.14 shows as 19.1. Texts refused with a notice set the field to "0",
    // other texts stay as typed, and any text that gives no usable percentage leaves the depth at
    // 16.5.
    const Row rows[] = {
        {"", "16.5", "", false},
        {"---", "16.5", "---", false},
        {"12,5", "18.5", "12,5", false}, // 12 per cent
        {"-1", "16.5", "-1", false},
        {"1e400", "16.5", "0", true},
        {"nan", "16.5", "nan", false},
        {"inf", "16.5", "0", true},
        {"0x10", "19.1", "0x10", false}, // 16 per cent
        {kForty, "16.5", "0", true},
        {"řeka ěščž", "16.5", "řeka ěščž", false},
    };
    // The rows run in order, each from the state the previous one left, with the surcharge box
    // ticked throughout.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        dialogs().reset();
        type_text(d->TextCtrl17, r.typed);
        EXPECT_EQ(dialogs().messages(), r.notice ? std::vector<std::string>{out_of_range} : std::vector<std::string>{});
        if (r.notice) {
            // The caption is checked only when a notice was shown.
            EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Message");
        }
        EXPECT_EQ(s8(d->TextCtrl17->GetValue()), r.percentage);
        EXPECT_EQ(s8(d->TextCtrl1->GetValue()), r.depth);
        EXPECT_TRUE(d->CheckBox1->IsChecked());
        in.depth = r.depth;
        expect_reads(w, in);
    }
}

// ---- the grid-based window: depth grid, surcharge, permeability ----------------------------

const int kDepthColumns[17] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18};

TEST_F(HostileInput, DimenzovaniDepthGridCells)
{
    auto* d = new Dimenzovani(nullptr);
    const Window w = of(d);
    own_rows(w);
    // Station item 0 opens the grid empty, and each listed column is then given 20.
    choose(d->Choice3, 0);
    for (int col : kDepthColumns)
        ASSERT_TRUE(edit_cell(d->Grid2, 0, col, utf8("20")));
    PressInputs in = own_two_rows(PressWindow::Grid);
    choose_station(in, 0);
    // Seventeen values in the order of kDepthColumns.
    in.depth_grid.assign(17, "20");
    in.depth = "20";
    expect_reads(w, in);
    for (int k = 0; k < 17; ++k) {
        const int col = kDepthColumns[k];
        SCOPED_TRACE(col);
        // A baseline for each column, taken with every other column at 20.
        const auto before = snapshot(d);
        for (const Hostile& h : kHostile) {
            SCOPED_TRACE(h.text);
            dialogs().reset();
            ASSERT_TRUE(edit_cell(d->Grid2, 0, col, wxString::FromUTF8(h.text)));
            if (h.reads == Reads::Twelve || h.reads == Reads::Sixteen) {
                // Kept as typed, read as the number it begins with.
                EXPECT_TRUE(dialogs().shown.empty());
                EXPECT_EQ(s8(d->Grid2->GetCellValue(0, col)), h.text);
            } else {
                EXPECT_EQ(dialogs().messages(), std::vector<std::string>{kCellNotANumber});
                // Any other reading, zero and negative included, is refused with the one message
                // and the cell is set to "0".
                EXPECT_EQ(s8(d->Grid2->GetCellValue(0, col)), "0");
            }
            // The press side takes whatever the cell now shows.
            in.depth_grid[k] = s8(d->Grid2->GetCellValue(0, col));
            // The depth a press reads is the third listed column, column 3, so editing that column
            // also changes in.depth.
            in.depth = in.depth_grid[2];
            expect_reads(w, in);
            // A grid key carries "#", so expect_only_changed cannot exclude it by name; the edited
            // column's new value goes into the expected map and no control is excluded.
            std::map<std::string, std::string> changed = before;
            changed["ID_GRID2#" + std::to_string(col)] = s8(d->Grid2->GetCellValue(0, col));
            expect_only_changed(changed, w, {});
        }
        // Restored to 20 before the next column, so each column's sweep sees all others at 20.
        ASSERT_TRUE(edit_cell(d->Grid2, 0, col, utf8("20")));
        in.depth_grid[k] = "20";
        in.depth = in.depth_grid[2];
    }
    expect_reads(w, in);
}

TEST_F(HostileInput, DimenzovaniSurchargePercentage)
{
    auto* d = new Dimenzovani(nullptr);
    const Window w = of(d);
    own_rows(w); // Brno
    PressInputs in = own_two_rows(PressWindow::Grid);
    // Brno's depths are copied before ticking, because surcharge_grid works from the unsurcharged
    // values.
    const std::vector<std::string> brno = in.depth_grid;
    tick(d->CheckBox1, true);
    // Ticking applies the default 15 per cent to the whole grid.
    surcharge_grid(in, brno, 15);
    expect_reads(w, in);
    const char* const out_of_range = "Zadaná hodnota je mimo povolený rozsah";
    struct Row {
        const char* typed;
        const char* fifteen_minutes;
        const char* percentage;
        bool notice;
        float applied; // the percentage the depths carry
    };
    // 0 applies as a factor of 1; anything not between 0 and 20 is refused and 15 comes back.
    const Row rows[] = {
        {"", "16.5", "", false, 0},
        {"---", "16.5", "---", false, 0},
        {"12,5", "18.5", "12,5", false, 12},
        {"-1", "19.0", "15", true, 15},
        {"1e400", "19.0", "15", true, 15},
        {"nan", "19.0", "15", true, 15},
        {"inf", "19.0", "15", true, 15},
        {"0x10", "19.1", "0x10", false, 16},
        {kForty, "19.0", "15", true, 15},
        {"řeka ěščž", "16.5", "řeka ěščž", false, 0},
    };
    // Each typed value replaces the one before; a refused value brings 15 back, so the depths
    // carry 15 per cent again.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        dialogs().reset();
        type_text(d->TextCtrl32, r.typed);
        EXPECT_EQ(dialogs().messages(), r.notice ? std::vector<std::string>{out_of_range} : std::vector<std::string>{});
        EXPECT_EQ(s8(d->TextCtrl32->GetValue()), r.percentage);
        // Column 3 of row 0, the cell the rows call fifteen_minutes.
        EXPECT_EQ(s8(d->Grid2->GetCellValue(0, 3)), r.fifteen_minutes);
        // The expected grid is rebuilt from Brno's depths with each row's applied percentage, not
        // from the previous row's grid.
        surcharge_grid(in, brno, r.applied);
        expect_reads(w, in);
    }
}

TEST_F(HostileInput, DimenzovaniPermeability)
{
    auto* d = new Dimenzovani(nullptr);
    const Window w = of(d);
    own_rows(w);
    PressInputs in = own_two_rows(PressWindow::Grid);
    // Every item of the hidden permeability list, then none; kv as typed.
    for (int item = -1; item < static_cast<int>(d->Choice2->GetCount()); ++item) {
        SCOPED_TRACE(item);
        choose(d->Choice2, item);
        in.permeability = item;
        expect_reads(w, in);
    }
    // Set back to item 0 before the kv sweep.
    choose(d->Choice2, 0);
    in.permeability = 0;
    const auto before = snapshot(d);
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.text);
        type_text(d->TextCtrl15, h.text);
        // kv is mirrored exactly as typed.
        in.infiltration = h.text;
        expect_reads(w, in);
        // Typing kv changes no other control.
        expect_only_changed(before, w, {d->TextCtrl15});
    }
    // Nothing clears the dialogs in this test, so this covers own_rows as well as both sweeps.
    EXPECT_TRUE(dialogs().shown.empty());
}

} // namespace
