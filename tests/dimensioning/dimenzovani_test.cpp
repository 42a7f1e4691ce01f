// The grid-based dimensioning window: construction, the development-area type, total
// and partial areas with their text-event chains, the categories and the replacement
// list, the rainfall-depth grid with its cell check, markers and climate-change
// surcharge, the planned-measures panel, "Výpočet" from end to end with its checks,
// the area replacement, the cost estimate, and the help texts.
#include "Dimenzovani.h"
#include "harness.h"
#include "press_inputs.h"
#include "text.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <wx/settings.h>

using namespace th;
using namespace press_test;

namespace {

// Heading that StaticText9 shows once a station from 1 to 22 is chosen; the tests compare it word
// for word, so any change of wording in the window must be made here too.
const char* const kStationHeading = "Návrhové úhrny srážek pro zvolenou stanici (p = 0,2)";
// Heading shown when "Místní údaje" (item 0 of Choice3) is chosen, and again when the surcharge is
// unticked over typed depths.
const char* const kOwnDataHeading = "Zde doplňte místně příslušné údaje - Návrhové úhrny srážek (p = 0,2)";
// Heading the window shows at construction, before any choice of Choice3.
const char* const kInitialHeading = "Návrhové úhrny srážek (p = 0,2)";
// Notice shown on ticking and on unticking the surcharge box while no station is chosen;
// SurchargeOnAStation expects it once for each of the two ticks.
const char* const kNoStation = "Zvolte nejbližší srážkoměrnou stanici.";
// Notice for a surcharge percentage outside 0 to 20; after it the window writes "15" back into the
// field, which costs a second text event.
const char* const kOutOfRange = "Zadaná hodnota je mimo povolený rozsah";
// Notice of the grid's cell check, compared byte for byte with the dialog's message, so its
// spelling must stay exactly as the window writes it.
const char* const kNotANumber = "Musí být číselná hodntota";
// Notice a press gives when a row with an area above zero lacks its category or slope;
// ANewPressForgetsTheColours expects it instead of any result.
const char* const kCheckSlope =
    "Nekompletní zadání!\n\n V některém řádku zadání není zvolena \"Kategorie\" plochy nebo její \"Sklon\".";

// Station 1 ("Brno") depths in the order of kDepthColumns, 5 minutes first and 72 hours last, as
// the grid shows them with one decimal.
const std::vector<std::string> kBrno = {"9.5",  "13.5", "16.5", "18.5", "21.3", "23.9", "26.2", "33.1", "37.1",
                                        "38.7", "39.4", "40.1", "40.7", "42.7", "44.2", "53.9", "60.2"};
// The same depths raised by 15 per cent: 9.5 x 1.15 is about 10.925 and shows as "10.9"; 16.5 x
// 1.15 is about 18.98 and shows as "19.0".
const std::vector<std::string> kBrno15 = {"10.9", "15.5", "19.0", "21.3", "24.5", "27.5", "30.1", "38.1", "42.7",
                                          "44.5", "45.3", "46.1", "46.8", "49.1", "50.8", "62.0", "69.2"};
// Grid columns of the 17 durations: columns 1 to 8 hold 5 to 120 minutes, column 9 is the "[hod]"
// marker and is skipped, and columns 10 to 18 hold 4 to 72 hours; column 0 is the "[min]" marker.
const int kDepthColumns[17] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// Background the press gives both KMZI fields for the preset "Bytové domy" split of 1000 m2 with
// slopes 1; ANewPressForgetsTheColours asserts it before checking that an incomplete press drops
// it.
const wxColour kBasic(245, 220, 120);

// What a press shows: the eight result fields, the three cost fields and the two KMZI colours.
struct Shown {
    // Keyed by the same names texts_of gives a press result ("Q", "q", "V", "KMZI", their "2"
    // variants and "min", "max", "avg"), so the two can be compared key by key.
    std::map<std::string, std::string> text;
    // Background colours of TextCtrl12 and TextCtrl29, the fields that carry the KMZI level by
    // colour.
    wxColour kmzi, kmzi_hdv;
};

// Fixture holding one Dimenzovani window per test and a counter of text events on its area, total
// and surcharge fields; its helpers are public so the scenario functions outside the class can
// drive the window.
class DimenzovaniTest : public WindowTest
{
public: // the cases' input steps drive the window through these
    // Created in SetUp and replaced by renew; the window is released with Destroy, not delete, so
    // the test never owns it outright.
    Dimenzovani* w = nullptr;
    // Counts text-change events per watched control; a case calls reset before a step and reads
    // the count with of() afterwards.
    TextEvents events;

    // The base SetUp runs first so the harness is ready before the window is built and its
    // controls are watched.
    void SetUp() override
    {
        WindowTest::SetUp();
        // Position and size are not used by the window.
        w = new Dimenzovani(nullptr, 7, wxPoint(400, 300), wxSize(200, 100));
        // Only the 15 area fields, the total and the surcharge field are watched; events.of on any
        // other control, or on a window made by renew, has nothing to count.
        for (wxTextCtrl* f : areas())
            events.watch(f);
        events.watch(w->TextCtrl1);
        events.watch(w->TextCtrl32);
    }

    // The 15 area fields in row order, so index k - 1 belongs to row k.
    std::vector<wxTextCtrl*> areas() const
    {
        return {w->Plocha_1, w->Plocha_2,  w->Plocha_3,  w->Plocha_4,  w->Plocha_5,
                w->Plocha_6, w->Plocha_7,  w->Plocha_8,  w->Plocha_9,  w->Plocha_10,
                w->Plocha_11, w->Plocha_12, w->Plocha_13, w->Plocha_14, w->Plocha_15};
    }
    // Category choices in the same row order as areas(), each with 12 items.
    std::vector<wxChoice*> categories() const
    {
        return {w->Kategorie_1,  w->Kategorie_2,  w->Kategorie_3,  w->Kategorie_4,  w->Kategorie_5,
                w->Kategorie_6,  w->Kategorie_7,  w->Kategorie_8,  w->Kategorie_9,  w->Kategorie_10,
                w->Kategorie_11, w->Kategorie_12, w->Kategorie_13, w->Kategorie_14, w->Kategorie_15};
    }
    // Slope choices in the same row order, each with 3 items.
    std::vector<wxChoice*> slopes() const
    {
        return {w->Sklon_1,  w->Sklon_2,  w->Sklon_3,  w->Sklon_4,  w->Sklon_5,  w->Sklon_6,  w->Sklon_7, w->Sklon_8,
                w->Sklon_9, w->Sklon_10, w->Sklon_11, w->Sklon_12, w->Sklon_13, w->Sklon_14, w->Sklon_15};
    }
    // Row numbers are one-based here, as in the window's names Plocha_1 to Plocha_15.
    wxTextCtrl* area(int k) const { return areas()[k - 1]; }
    // Texts of the first n rows; n = 7 covers the rows a preset type fills.
    std::vector<std::string> area_texts(int n = 15) const
    {
        std::vector<std::string> out;
        for (int k = 0; k < n; ++k)
            out.push_back(s8(areas()[k]->GetValue()));
        return out;
    }
    // The total field's text, "[m2]" while nothing is summed or typed.
    std::string total() const { return s8(w->TextCtrl1->GetValue()); }
    // Items of the area-replacement list in list order; duplicates stay, since two rows of the
    // same category give two equal items.
    std::vector<std::string> offered() const
    {
        std::vector<std::string> out;
        for (unsigned i = 0; i < w->CheckListBox2->GetCount(); ++i)
            out.push_back(s8(w->CheckListBox2->GetString(i)));
        return out;
    }
    // Reads row 0, the grid's only row.
    std::string cell(int col) const { return s8(w->Grid2->GetCellValue(0, col)); }
    // The 17 depth texts, skipping both marker columns.
    std::vector<std::string> depths() const
    {
        std::vector<std::string> out;
        for (int col : kDepthColumns)
            out.push_back(cell(col));
        return out;
    }
    std::string heading() const { return s8(w->StaticText9->GetLabel()); }

    // Converts the UTF-8 literal to a wxString before typing, so accented and plain texts go in
    // the same way.
    void type_text(wxTextCtrl* f, const char* text) { type(f, utf8(text)); }
    // Types a text key by key, as the user does: every prefix is a text change.
    void type_keys(wxTextCtrl* f, const std::string& text)
    {
        // "1000" gives the prefixes "1", "10", "100" and "1000": four text changes, and with a
        // preset type four splits, the first of them splitting 1 into seven zeros.
        for (size_t i = 1; i <= text.size(); ++i)
            type(f, wxString::FromUTF8(text.substr(0, i)));
    }
    // A partial area typed with its surface and slope category.
    void row(int k, const char* a, int category, int slope)
    {
        // The area is typed before the choices, so the text event of the area runs first.
        type_text(area(k), a);
        // A negative category or slope leaves that choice untouched, still without a selection;
        // this is how rows with a missing category or slope are made.
        if (category >= 0)
            choose(categories()[k - 1], category);
        if (slope >= 0)
            choose(slopes()[k - 1], slope);
    }
    // The 17 depths typed into the grid ("Místní údaje").
    void type_depths(const std::vector<const char*>& texts)
    {
        // Fewer than 17 texts leave the later cells as they are; "missing typed depth" relies on
        // this to leave the 72-hour cell empty. The ASSERT ends only this helper, not the test.
        for (size_t d = 0; d < texts.size() && d < 17; ++d)
            ASSERT_TRUE(edit_cell(w->Grid2, 0, kDepthColumns[d], utf8(texts[d])));
    }
    // Ticks or unticks one item of the planned-measures list by its zero-based index.
    void plan(int item, bool on = true) { check_item(w->CheckListBox1, static_cast<unsigned>(item), on); }
    // Ticks the first unticked item of the area-replacement list with this text.
    void replace(const char* text)
    {
        // The first unticked item with this text is taken, so calling replace twice with the same
        // text ticks two equal items in turn.
        for (unsigned i = 0; i < w->CheckListBox2->GetCount(); ++i)
            if (s8(w->CheckListBox2->GetString(i)) == text && !w->CheckListBox2->IsChecked(i)) {
                w->CheckListBox2->Check(i);
                return;
            }
        // A text that no unticked item has fails the test but lets it run on.
        ADD_FAILURE() << "no item " << text;
    }
    // Presses "Výpočet" and reads the eleven result and cost fields and the two KMZI colours
    // afterwards, so every dialog of the press has been shown before reading.
    Shown press()
    {
        click(w->Button13);
        Shown s;
        // Eight results, Q, q, V and KMZI without and with the measures, and three cost fields.
        const std::pair<const char*, wxTextCtrl*> fields[] = {
            {"Q", w->TextCtrl10},    {"q", w->TextCtrl21},    {"V", w->TextCtrl11},    {"KMZI", w->TextCtrl12},
            {"Q2", w->TextCtrl13},   {"q2", w->TextCtrl31},   {"V2", w->TextCtrl14},   {"KMZI2", w->TextCtrl29},
            {"min", w->TextCtrl30},  {"max", w->TextCtrl34},  {"avg", w->TextCtrl33},
        };
        for (const auto& f : fields)
            s.text[f.first] = s8(f.second->GetValue());
        s.kmzi = w->TextCtrl12->GetBackgroundColour();
        s.kmzi_hdv = w->TextCtrl29->GetBackgroundColour();
        return s;
    }
    // True when each of the eleven texts is empty; a press that stops on a notice empties them
    // all.
    static bool all_empty(const Shown& s)
    {
        for (const auto& t : s.text)
            if (!t.second.empty())
                return false;
        return true;
    }
    // TextCtrl10 is the reference for a field's uncoloured background; after a press that stops on
    // a notice, the KMZI fields are expected to match it.
    wxColour default_field_colour() const { return w->TextCtrl10->GetBackgroundColour(); }
    // A new window in place of the current one.
    void renew()
    {
        // The old window is destroyed and the event loop pumped before the new one is made, so the
        // scenarios in ReadsWhatTheUserSet start from a fresh state; the new window's controls are
        // not watched by events.
        w->Destroy();
        pump();
        w = new Dimenzovani(nullptr);
    }
};


// ---- the window as built ------------------------------------------------------------

TEST_F(DimenzovaniTest, ShownWithItsWholeClientAreaBesideTheMenuAndStatusBars)
{
    // Show and pump let the window apply its own size and position.
    w->Show();
    pump();
    // The constructor's size of 200 by 100 and position of 400, 300 given in SetUp do not hold:
    // the window shows 1650 by 900 at 20, 20.
    EXPECT_EQ(w->GetClientSize(), wxSize(1650, 900));
    EXPECT_EQ(w->GetPosition(), wxPoint(20, 20));
}

TEST_F(DimenzovaniTest, ConstructionState)
{
    // A built window stays hidden until Show.
    EXPECT_FALSE(w->IsShown());
    EXPECT_TRUE(w->IsEnabled()); // the user can work in it
    EXPECT_EQ(s8(w->GetTitle()), "Dimenzování opatření HDV");
    EXPECT_EQ(s8(w->GetName()), "wxID_ANY");
    EXPECT_EQ(w->GetPosition(), wxPoint(20, 20));
    EXPECT_EQ(w->GetClientSize().x, 1650);
    EXPECT_EQ(w->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));

    // Hidden, disabled, selections.
    for (wxWindow* c : std::vector<wxWindow*>{w->StaticText4, w->Choice2, w->StaticText1, w->TextCtrl15, w->TextCtrl32,
                                              w->StaticText58})
        EXPECT_FALSE(c->IsShown()) << s8(c->GetName());
    // The total is locked while the type is "Vlastní", the selection 5 checked below; rows are
    // summed into it instead.
    EXPECT_FALSE(w->TextCtrl1->IsThisEnabled());
    EXPECT_FALSE(w->Choice2->IsThisEnabled());
    EXPECT_FALSE(w->Grid2->IsThisEnabled());
    EXPECT_TRUE(w->Button9->IsThisEnabled());
    EXPECT_EQ(w->Choice1->GetSelection(), 5);
    EXPECT_EQ(s8(w->Choice1->GetString(5)), "Vlastní");
    EXPECT_EQ(w->Choice2->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(w->Choice3->GetSelection(), wxNOT_FOUND);
    // Item 0 is own data, items 1 to 22 the stations, matching the 22 rows of Uhrn_Srazek_Mat
    // below.
    EXPECT_EQ(w->Choice3->GetCount(), 23u);
    EXPECT_EQ(s8(w->Choice3->GetString(0)), "Místní údaje");
    // Nine items: own data, then one per coefficient of koef_vsaku, which has 8.
    EXPECT_EQ(w->Choice2->GetCount(), 9u);
    EXPECT_EQ(s8(w->Choice2->GetString(0)), "Mistní údaje");
    EXPECT_FALSE(w->CheckBox1->IsChecked());
    // 15 is the surcharge preset, hidden until the box is ticked.
    EXPECT_EQ(s8(w->TextCtrl32->GetValue()), "15");
    EXPECT_EQ(s8(w->TextCtrl15->GetValue()), "např. 0.000015");
    // Every row starts with the "---" placeholder and no choices, and rows sit 30 pixels apart
    // inside the scrolled window.
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(s8(areas()[k]->GetValue()), "---");
        EXPECT_TRUE(areas()[k]->IsThisEnabled());
        EXPECT_EQ(categories()[k]->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(categories()[k]->GetCount(), 12u);
        EXPECT_EQ(slopes()[k]->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(slopes()[k]->GetCount(), 3u);
        EXPECT_EQ(areas()[k]->GetParent(), w->ScrolledWindow1);
        EXPECT_EQ(areas()[k]->GetPosition().y - w->Plocha_1->GetPosition().y, 30 * k);
    }
    // "[m2]" is a placeholder; splits and sums overwrite it.
    EXPECT_EQ(total(), "[m2]");
    // 17 measures, numbered 1 to 17 by poradi_opatreni below.
    EXPECT_EQ(w->CheckListBox1->GetCount(), 17u);
    EXPECT_EQ(s8(w->CheckListBox1->GetString(12)), "Tůň / mokřad v urbanizované krajině");
    EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
    EXPECT_EQ(s8(w->StaticText41->GetLabel()), "Vsakovacé šachta");
    EXPECT_EQ(s8(w->StaticText37->GetLabel()), "Soustředěné povrchové vsakování");
    // Measure fields stay disabled until their measure is ticked in the planned-measures list.
    for (wxTextCtrl* f : {w->TextCtrl2, w->TextCtrl3, w->TextCtrl7, w->TextCtrl9, w->TextCtrl25, w->TextCtrl28})
        EXPECT_FALSE(f->IsThisEnabled());
    EXPECT_EQ(s8(w->TextCtrl3->GetValue()), "[m3]");
    EXPECT_EQ(s8(w->TextCtrl25->GetValue()), "[m2]");
    EXPECT_EQ(w->TextCtrl25->GetPosition(), wxPoint(1508, 370)); // 15 pixels above its label's line
    EXPECT_EQ(w->TextCtrl24->GetPosition(), wxPoint(1508, 300));
    // "-" marks a result not yet computed.
    for (wxTextCtrl* f : {w->TextCtrl10, w->TextCtrl21, w->TextCtrl11, w->TextCtrl12, w->TextCtrl13, w->TextCtrl31,
                          w->TextCtrl14, w->TextCtrl29, w->TextCtrl30, w->TextCtrl34, w->TextCtrl33})
        EXPECT_EQ(s8(f->GetValue()), "-");
    EXPECT_EQ(heading(), kInitialHeading);
    EXPECT_EQ(w->Button13->GetPosition(), wxPoint(552, 600));
    EXPECT_EQ(w->Button13->GetSize(), wxSize(550, 50));

    // Boxes and their colours.
    EXPECT_EQ(w->StaticBox4->GetBackgroundColour(), wxColour(80, 140, 255));
    EXPECT_EQ(w->StaticBox2->GetBackgroundColour(), wxColour(100, 230, 155));
    EXPECT_EQ(w->StaticBox1->GetBackgroundColour(), wxColour(208, 208, 208));
    EXPECT_EQ(s8(w->StaticBox4->GetLabel()), "Výsledky bez HDV");
    EXPECT_EQ(s8(w->StaticBox2->GetLabel()), "Výsledky po přidání HDV");
    EXPECT_EQ(w->StaticBox5->GetPosition(), wxPoint(10, 75));
    EXPECT_EQ(w->StaticBox5->GetSize(), wxSize(810, 500));

    // The status bar: one field, empty.
    EXPECT_EQ(w->StatusBar1->GetFieldsCount(), 1);
    EXPECT_EQ(s8(w->StatusBar1->GetStatusText(0)), "");

    // Built-in tables.
    EXPECT_EQ(w->mat_HDV(19, 5), 0.8);
    EXPECT_EQ(w->mat_HDV(18, 5), 0.7);
    // Columns 0 and 1 take the typed areas and volumes, so both are zero before any field is
    // typed.
    EXPECT_EQ(arma::accu(arma::abs(w->mat_HDV.cols(0, 1))), 0.0);
    // One-based measure numbers at zero-based positions 0 to 16.
    EXPECT_EQ(w->poradi_opatreni(0), 1);
    EXPECT_EQ(w->poradi_opatreni(16), 17);
    EXPECT_EQ(w->koef_vsaku.n_elem, 8u);
    EXPECT_EQ(w->Uhrn_Srazek_Mat.n_rows, 22u);
    // Row 1 of this 5 by 17 matrix takes the depths Nacti_srazkova_data reads, one column per
    // duration.
    EXPECT_EQ(w->mat_obem_srazky.n_rows, 5u);
    EXPECT_EQ(w->mat_obem_srazky.n_cols, 17u);
    // One row per partial area, eight columns each.
    EXPECT_EQ(w->mat_Ared.n_rows, 15u);
    EXPECT_EQ(w->mat_Ared.n_cols, 8u);
    EXPECT_EQ(w->mat_ceny.n_rows, 20u);
    EXPECT_EQ(w->LimKMZI.n_cols, 5u);
    // Both stay empty until a press fills them.
    EXPECT_TRUE(w->submat_HDV.is_empty());
    EXPECT_TRUE(w->submat_Nahrady.is_empty());
}

TEST_F(DimenzovaniTest, IdentifiersFollowTheOrderOfCreation)
{
    // Every control, and the status bar, carries the name of its identifier; the
    // identifiers grow in the order in which the controls are created.
    std::vector<wxWindow*> made;
    // Children come in creation order; the menu bar has no control identifier here and is skipped,
    // and the scrolled window's rows follow it at once, because they are made right after it.
    for (wxWindow* c : w->GetChildren()) {
        if (dynamic_cast<wxMenuBar*>(c))
            continue;
        made.push_back(c);
        if (c == w->ScrolledWindow1)
            for (wxWindow* r : c->GetChildren())
                made.push_back(r);
    }
    // 180 controls with identifiers, the status bar among them.
    EXPECT_EQ(made.size(), 180u); // 187 identifiers less the 7 menu entries
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(s8(made[i]->GetName()).rfind("ID_", 0), 0u) << s8(made[i]->GetName());
        if (i > 0) {
            // Strictly growing identifiers prove the order of creation.
            EXPECT_GT(made[i]->GetId(), made[i - 1]->GetId()) << s8(made[i]->GetName());
        }
    }
    EXPECT_EQ(made.front(), w->StaticBox3);
    EXPECT_EQ(made.back(), w->StatusBar1);
    EXPECT_EQ(s8(w->Plocha_1->GetName()), "ID_TEXTCTRL16");
    EXPECT_EQ(s8(w->Kategorie_2->GetName()), "ID_CHOICE1");
    EXPECT_EQ(s8(w->Sklon_15->GetName()), "ID_CHOICE32");
    EXPECT_EQ(s8(w->TextCtrl32->GetName()), "ID_TEXTCTRL47");
    EXPECT_EQ(s8(w->TextCtrl21->GetName()), "ID_TEXTCTRL36");
    EXPECT_EQ(s8(w->Choice1->GetName()), "ID_CHOICE33");
    EXPECT_EQ(s8(w->Grid2->GetName()), "ID_GRID2");
    EXPECT_EQ(s8(w->StatusBar1->GetName()), "ID_STATUSBAR1");
    // The menu entries come after the controls and before the status bar.
    const int first_menu = w->MenuItem1->GetId();
    EXPECT_GT(first_menu, w->Button6->GetId());
    EXPECT_LT(w->Menu1->FindItemByPosition(1)->GetId(), w->StatusBar1->GetId());
    EXPECT_LT(w->MenuItem6->GetId(), w->Menu1->FindItemByPosition(1)->GetId());
}

// Two windows keep no shared state: typing, choosing a station and ticking a measure in one leaves
// the other at its construction values.
TEST_F(DimenzovaniTest, TwoWindowsAreIndependent)
{
    // The second window is built with default arguments and is not watched by events.
    auto* other = new Dimenzovani(nullptr);
    type_text(w->Plocha_3, "250");
    choose(w->Choice3, 1);
    plan(4);
    EXPECT_EQ(total(), "250");
    EXPECT_EQ(s8(other->TextCtrl1->GetValue()), "[m2]");
    EXPECT_EQ(s8(other->Plocha_3->GetValue()), "---");
    EXPECT_EQ(s8(other->Grid2->GetCellValue(0, 1)), "");
    EXPECT_FALSE(other->TextCtrl9->IsThisEnabled());
    other->Destroy();
}

// ---- development-area type, total area and partial areas ---------------------------

TEST_F(DimenzovaniTest, OwnDescriptionSumsEveryEditWithoutReentry)
{
    // Under "Vlastní" every area edit writes the sum once; the total's own text event then fires
    // once and, with no preset type, splits nothing back into the rows.
    for (const char* text : {"2", "25", "250"}) {
        events.reset();
        type_text(w->Plocha_3, text);
        EXPECT_EQ(total(), text);
        EXPECT_EQ(events.of(w->Plocha_3), 1);
        EXPECT_EQ(events.of(w->TextCtrl1), 1); // the sum is written once and splits nothing
    }
    // Editing an area already typed, key by key.
    type_text(w->Plocha_12, "40");
    events.reset();
    type_keys(w->Plocha_3, "7.5");
    EXPECT_EQ(total(), "48"); // 7.5 + 40 = 47.5 in single precision, written with "%.0f"
    // "7.5" typed key by key is "7", "7." and "7.5": three area events and three writes of the
    // total.
    EXPECT_EQ(events.of(w->Plocha_3), 3);
    EXPECT_EQ(events.of(w->TextCtrl1), 3);
    EXPECT_TRUE(dialogs().shown.empty());

    // 0.4 + 0.4 in single precision is 0.8, shown as 1.
    type_text(w->Plocha_3, "---");
    type_text(w->Plocha_12, "---");
    type_text(w->Plocha_1, "0.4");
    type_text(w->Plocha_2, "0.4");
    // The sum is written with no decimals, so 0.8 rounds to 1.
    EXPECT_EQ(total(), "1");
}

TEST_F(DimenzovaniTest, PresetTypeSplitsTheTotalTypedKeyByKey)
{
    choose(w->Choice1, 0); // "Bytové domy"
    // Categories preset by "Bytové domy" for rows 1 to 7; the rows are locked so only the total
    // can change them.
    const int preset[7] = {0, 1, 9, 8, 6, 10, 3};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(categories()[k]->GetSelection(), preset[k]);
        EXPECT_FALSE(categories()[k]->IsThisEnabled());
        EXPECT_FALSE(areas()[k]->IsThisEnabled());
    }
    // With a preset type the total is the input, enabled, and still shows its placeholder.
    EXPECT_TRUE(w->TextCtrl1->IsThisEnabled());
    EXPECT_EQ(total(), "[m2]");
    EXPECT_TRUE(dialogs().shown.empty()); // nothing split yet
    // Nahr_Ploch holds the index of the chosen type, 0 here.
    EXPECT_EQ(w->Nahr_Ploch, 0);

    events.reset();
    type_keys(w->TextCtrl1, "1000");
    EXPECT_EQ(area_texts(7), (std::vector<std::string>{"180", "270", "40", "190", "290", "0", "30"}));
    // Four prefixes give four total events and four writes of each of rows 1 to 7; rows 8 to 15
    // get none.
    EXPECT_EQ(events.of(w->TextCtrl1), 4);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(events.of(areas()[k]), k < 7 ? 4 : 0) << k + 1;
    // Every split says "Kontrola"; 1 splits to seven zeros, less than the total.
    EXPECT_EQ(dialogs().messages(),
              (std::vector<std::string>{"Kontrola", "Kontrola je mensi", "Kontrola", "Kontrola", "Kontrola"}));
    for (const ShownDialog& d : dialogs().shown) {
        EXPECT_EQ(d.caption_utf8(), "Message");
        EXPECT_TRUE(d.style & wxCENTRE);
    }
    // celkova_plocha keeps the last split total as a float.
    EXPECT_EQ(w->celkova_plocha, 1000.0f);

    struct Case {
        const char* total;
        std::vector<std::string> areas;
        std::vector<std::string> notices;
    };
    // The sign of total minus the sum of rounded shares chooses the notice: 103 splits to
    // 19+28+4+20+30+0+3 = 104, above the total, "je vetsi"; 101 splits to 18+27+4+19+29+0+3 = 100,
    // below it, "je mensi"; "abc" reads as 0 and gives zeros with no difference notice.
    const Case cases[] = {
        {"10", {"2", "3", "0", "2", "3", "0", "0"}, {"Kontrola"}},
        {"1", {"0", "0", "0", "0", "0", "0", "0"}, {"Kontrola", "Kontrola je mensi"}},
        {"103", {"19", "28", "4", "20", "30", "0", "3"}, {"Kontrola", "Kontrola je vetsi"}},
        {"101", {"18", "27", "4", "19", "29", "0", "3"}, {"Kontrola", "Kontrola je mensi"}},
        {"abc", {"0", "0", "0", "0", "0", "0", "0"}, {"Kontrola"}},
    };
    for (const Case& c : cases) {
        dialogs().reset();
        // Typed whole, the text is one change and one split.
        type_text(w->TextCtrl1, c.total);
        EXPECT_EQ(area_texts(7), c.areas) << c.total;
        EXPECT_EQ(dialogs().messages(), c.notices) << c.total;
        EXPECT_EQ(total(), c.total); // the total keeps its text
    }

    // Another preset type while the total drives the areas: split at once by its column.
    dialogs().reset();
    // The total is set back to 1000 so the next type has a known total to split.
    type_text(w->TextCtrl1, "1000");
    EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{"Kontrola"}));
    dialogs().reset();
    choose(w->Choice1, 4); // "Rekreace a sport"
    // Choosing type 4 splits the same 1000 by its own column at once: 10+110+110+370+310+70+20 =
    // 1000, so only "Kontrola" is shown.
    EXPECT_EQ(area_texts(7), (std::vector<std::string>{"10", "110", "110", "370", "310", "70", "20"}));
    EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{"Kontrola"}));
    EXPECT_EQ(w->Nahr_Ploch, 4);

    // Areas 8 to 15 do not touch the total while it drives the areas.
    type_text(w->Plocha_9, "55");
    EXPECT_EQ(total(), "1000");
}

TEST_F(DimenzovaniTest, EditovatVymazatAndTheTypeChoice)
{
    choose(w->Choice1, 0);
    type_text(w->TextCtrl1, "1000");
    EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{"Kontrola"}));
    // "Editovat" unlocks rows 1 to 7 and locks the total, so the window goes back to summing the
    // rows: 1000 + 50 in row 8 gives 1050.
    click(w->Button9); // "Editovat"
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(areas()[k]->IsThisEnabled());
        EXPECT_TRUE(categories()[k]->IsThisEnabled());
    }
    EXPECT_FALSE(w->TextCtrl1->IsThisEnabled());
    EXPECT_TRUE(w->Button9->IsThisEnabled());
    type_text(w->Plocha_8, "50");
    EXPECT_EQ(total(), "1050");
    dialogs().reset();
    // Choosing a preset type while editing only enables the total; the rows keep the split of type
    // 0 and no notice appears.
    choose(w->Choice1, 1); // another preset type: enables the total, does not split
    EXPECT_TRUE(w->TextCtrl1->IsThisEnabled());
    EXPECT_EQ(area_texts(7), (std::vector<std::string>{"180", "270", "40", "190", "290", "0", "30"}));
    EXPECT_TRUE(dialogs().shown.empty());

    // "Vymazat": all rows cleared, type "Vlastní" without applying it.
    events.reset();
    // "Vymazat" resets rows and type; the type choice shows "Vlastní" but its locking rules are
    // not applied, as the checks below show.
    click(w->Button11);
    EXPECT_EQ(area_texts(), std::vector<std::string>(15, "---"));
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(categories()[k]->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(slopes()[k]->GetSelection(), wxNOT_FOUND);
    }
    EXPECT_EQ(w->Choice1->GetSelection(), 5);
    EXPECT_EQ(total(), "[m2]");
    EXPECT_FALSE(w->TextCtrl1->IsThisEnabled());
    EXPECT_FALSE(w->Plocha_1->IsThisEnabled()); // rows 1..7 stay locked
    EXPECT_TRUE(w->Button9->IsThisEnabled());
    // The areas were cleared while the total was still enabled, so their sums wrote nothing; only
    // the final "[m2]" gives a text event.
    EXPECT_EQ(events.of(w->TextCtrl1), 1); // only "[m2]": the field was enabled while the areas were cleared
    EXPECT_TRUE(dialogs().shown.empty());
    // Six items of rows 2 to 7 remain; row 1 of type 0 is a roof and was never offered.
    EXPECT_EQ(w->CheckListBox2->GetCount(), 6u); // the list waits for its next rebuild
    // "Editovat" still works after "Vymazat" and unlocks the rows.
    click(w->Button9);
    EXPECT_TRUE(w->Plocha_1->IsThisEnabled());

    // "Vlastní" chosen: rows unlocked, total locked, "Editovat" disabled.
    choose(w->Choice1, 0);
    choose(w->Choice1, 5);
    EXPECT_TRUE(w->Plocha_1->IsThisEnabled());
    EXPECT_TRUE(w->Kategorie_7->IsThisEnabled());
    EXPECT_FALSE(w->TextCtrl1->IsThisEnabled());
    EXPECT_FALSE(w->Button9->IsThisEnabled());
}

// ---- categories and the area-replacement list ----------------------------------------

TEST_F(DimenzovaniTest, ReplacementCandidates)
{
    // A category choice offers its row in the replacement list; category 0 of row 1 is a roof and
    // is not offered, and its entry in Nahrady stays empty.
    choose(w->Kategorie_1, 0);
    choose(w->Kategorie_2, 1);
    choose(w->Kategorie_5, 1);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Komunikace - zpevněné", "Komunikace - zpevněné"}));
    EXPECT_EQ(s8(w->Nahrady[1]), "Komunikace - zpevněné");
    EXPECT_EQ(s8(w->Nahrady[0]), "");
    // A row without an area is offered as soon as it has a category.
    choose(w->Kategorie_4, 11); // no area yet: offered all the same
    choose(w->Kategorie_3, 4);
    // Items follow row order, not the order of choice: row 4 was chosen before row 3 yet comes
    // after it.
    EXPECT_EQ(offered(), (std::vector<std::string>{"Komunikace - zpevněné", "Štěrkové plochy", "Vodní toky",
                                                   "Komunikace - zpevněné"}));
    w->CheckListBox2->Check(0);
    // Turning row 3 into a roof removes its item and clears its Nahrady entry, and every tick of
    // the list is dropped, not only the one on row 3.
    choose(w->Kategorie_3, 0); // becomes a roof: its item and entry go, every tick is dropped
    EXPECT_EQ(offered(), (std::vector<std::string>{"Komunikace - zpevněné", "Vodní toky", "Komunikace - zpevněné"}));
    EXPECT_EQ(s8(w->Nahrady[2]), "");
    EXPECT_FALSE(w->CheckListBox2->IsChecked(0));

    // A preset type offers partial areas 2..7; the roof of row 1 never.
    click(w->Button11);
    // "Vymazat" clears the old items before type 3 fills rows 1 to 7; six of them are offered.
    choose(w->Choice1, 3);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Komunikace - zpevněné", "Zeleň - zapojené stromy",
                                                   "Zeleň - smíšená, zahrady, uliční zeleň", "Zeleň - trávníky",
                                                   "Vodní plochy", "Komunikace - nezpevněné"}));
}

TEST_F(DimenzovaniTest, IncompleteRowsAndTheAreaTable)
{
    // Counts rows whose area reads above zero and which lack a category or a slope: row 1 lacks a
    // slope, row 2 both, rows 3 and 4 with 0 and -5 count nothing, and row 5's "12abc" reads as 12
    // and makes the third.
    EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);
    row(1, "250", 4, -1); // category, no slope
    EXPECT_EQ(w->kontrola_zadani_sklonu(), 1);
    row(2, "250", -1, -1); // neither: still 1
    EXPECT_EQ(w->kontrola_zadani_sklonu(), 2);
    row(3, "0", -1, -1);
    row(4, "-5", -1, -1);
    row(5, "12abc", 1, -1); // counts as 12
    EXPECT_EQ(w->kontrola_zadani_sklonu(), 3);

    // A slope without a category keeps coefficient and weight 0; a roof without slope or area
    // still counts in the roof area.
    click(w->Button11);
    // Row 6 has a slope but no category, row 7 a roof without slope, row 9 a roof without area and
    // row 10 a roof with slope 1.
    row(6, "100", -1, 2);
    row(7, "40", 0, -1);
    row(9, "---", 0, -1);
    row(10, "60", 0, 1);
    // Called directly to fill mat_Ared without a press.
    w->Nacti_data_Ared();
    // Without a category, row 6's coefficient column 3 and weight column 6 stay 0.
    EXPECT_EQ(w->mat_Ared(5, 3), 0);
    EXPECT_EQ(w->mat_Ared(5, 6), 0);
    // Row 10, a roof with slope 1, gets the coefficient 0.95.
    EXPECT_EQ(w->mat_Ared(9, 3), 0.95);
    // Row 7 holds category 0 in column 1 and -1 in column 2, the value of a slope not chosen.
    EXPECT_EQ(w->mat_Ared(6, 1), 0);
    EXPECT_EQ(w->mat_Ared(6, 2), -1);
    // The roof area sums rows 7 and 10, 40 + 60 = 100; row 9's "---" adds nothing though it counts
    // as a roof.
    EXPECT_EQ(w->dostupna_plocha_strechy, 100.0f);
}

// ---- rain-gauge station, grid, cell check and surcharge ---------------------------------

TEST_F(DimenzovaniTest, GridLayoutAndStationDepths)
{
    // One row and 19 columns: 17 durations and two marker columns.
    ASSERT_EQ(w->Grid2->GetNumberRows(), 1);
    ASSERT_EQ(w->Grid2->GetNumberCols(), 19);
    EXPECT_EQ(w->Grid2->GetPosition(), wxPoint(28, 495));
    EXPECT_EQ(w->Grid2->GetSize(), wxSize(772, 40));
    const char* labels[19] = {"[min]", "5", "10", "15", "20", "30", "40", "60", "120", "[hod]",
                              "4",     "6", "8",  "10", "12", "18", "24", "48", "72"};
    for (int c = 0; c < 19; ++c) {
        EXPECT_EQ(s8(w->Grid2->GetColLabelValue(c)), labels[c]);
        EXPECT_EQ(w->Grid2->GetColSize(c), 38);
    }
    EXPECT_EQ(s8(w->Grid2->GetRowLabelValue(0)), "[mm]");
    EXPECT_EQ(w->Grid2->GetRowLabelSize(), 50);
    EXPECT_EQ(w->Grid2->GetColLabelSize(), 20);
    EXPECT_EQ(w->Grid2->GetRowSize(0), 20);
    EXPECT_FALSE(w->Grid2->CanDragColSize(1));
    // Both marker cells are read-only.
    EXPECT_TRUE(w->Grid2->IsReadOnly(0, 0));
    EXPECT_TRUE(w->Grid2->IsReadOnly(0, 9));
    EXPECT_EQ(cell(0), "   ---");
    EXPECT_EQ(cell(9), "   ---");
    // No depth is shown before a station is chosen.
    EXPECT_EQ(depths(), std::vector<std::string>(17, ""));
    // The grid is disabled before a station is chosen, so edit_cell cannot edit it.
    EXPECT_FALSE(edit_cell(w->Grid2, 0, 3, utf8("16"))); // disabled before a station is chosen

    // A station fills the 17 cells from its table row and locks the grid.
    choose(w->Choice3, 1); // "Brno"
    EXPECT_EQ(depths(), kBrno);
    EXPECT_EQ(cell(9), "   ---");
    EXPECT_FALSE(w->Grid2->IsThisEnabled());
    EXPECT_EQ(heading(), kStationHeading);
    EXPECT_FALSE(edit_cell(w->Grid2, 0, 3, utf8("16")));
    // Returns the number of missing depths, 0 for a station; column 2 of row 1 is the 15-minute
    // depth.
    EXPECT_EQ(w->Nacti_srazkova_data(), 0);
    EXPECT_EQ(w->mat_obem_srazky(1, 2), 16.5);
    EXPECT_EQ(w->mat_obem_srazky(1, 16), 60.2);

    choose(w->Choice3, 3); // "Polička"
    // Depths show one decimal even when the table value is whole.
    EXPECT_EQ(cell(3), "16.0");
    choose(w->Choice3, 22);
    // Station 22, the last item of Choice3, at 72 hours.
    EXPECT_EQ(cell(18), "178.8");
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(DimenzovaniTest, OwnDepthsAndTheCellCheck)
{
    choose(w->Choice3, 1);
    // Own data clears the station's depths and opens the grid.
    choose(w->Choice3, 0); // "Místní údaje": the grid opens, empty but for its markers
    EXPECT_TRUE(w->Grid2->IsThisEnabled());
    EXPECT_EQ(depths(), std::vector<std::string>(17, ""));
    EXPECT_EQ(cell(0), "   ---");
    EXPECT_EQ(cell(9), "   ---");
    EXPECT_EQ(heading(), kOwnDataHeading);
    // Even in an open grid the marker cells reject editing.
    EXPECT_FALSE(edit_cell(w->Grid2, 0, 0, utf8("5"))); // the markers cannot be edited
    EXPECT_FALSE(edit_cell(w->Grid2, 0, 9, utf8("5")));

    struct Case {
        const char* typed;
        const char* left;
        bool notice;
    };
    // Zero, negatives, non-numbers, an empty cell and a value that overflows a double are replaced
    // by "0" with the notice; accepted texts stay as typed, "12,5" too, though it is read only up
    // to the comma.
    const Case cases[] = {
        {"0", "0", true},      {"-3", "0", true},     {"abc", "0", true}, {"", "0", true},
        {"1e400", "0", true},  {"12,5", "12,5", false}, {" 7.5", " 7.5", false}, {"16.25", "16.25", false},
    };
    for (const Case& c : cases) {
        dialogs().reset();
        ASSERT_TRUE(edit_cell(w->Grid2, 0, 3, utf8(c.typed)));
        EXPECT_EQ(cell(3), c.left) << c.typed;
        if (c.notice) {
            ASSERT_EQ(dialogs().shown.size(), 1u) << c.typed;
            EXPECT_EQ(dialogs().shown[0].message_utf8(), kNotANumber);
            EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Message");
        } else {
            EXPECT_TRUE(dialogs().shown.empty()) << c.typed;
        }
    }
    // Missing depths: 16 empty cells; a "0" left by the check is missing too.
    EXPECT_EQ(w->Nacti_srazkova_data(), 16);
    EXPECT_EQ(w->mat_obem_srazky(1, 2), 16.25);
    dialogs().reset();
    // A "0" left by the check counts as missing, so the count stays 16.
    ASSERT_TRUE(edit_cell(w->Grid2, 0, 18, utf8("0")));
    EXPECT_EQ(dialogs().messages(), std::vector<std::string>{kNotANumber});
    EXPECT_EQ(w->Nacti_srazkova_data(), 16);
    for (int col : kDepthColumns)
        edit_cell(w->Grid2, 0, col, utf8("10"));
    // With all 17 cells at "10" nothing is missing.
    EXPECT_EQ(w->Nacti_srazkova_data(), 0);
    ASSERT_TRUE(edit_cell(w->Grid2, 0, 12, utf8("12,5")));
    EXPECT_EQ(w->Nacti_srazkova_data(), 0);
    // Column 12 is duration 10, the 8-hour depth; "12,5" is read as 12, not 12.5.
    EXPECT_EQ(w->mat_obem_srazky(1, 10), 12);

    // A station overwrites what was typed.
    choose(w->Choice3, 1);
    EXPECT_EQ(depths(), kBrno);
    EXPECT_FALSE(w->Grid2->IsThisEnabled());
}

TEST_F(DimenzovaniTest, SurchargeOnAStation)
{
    dialogs().reset();
    // Ticking with no station only shows the notice; the field stays hidden and no depth is
    // raised.
    tick(w->CheckBox1, true); // no station yet
    EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{kNoStation}));
    EXPECT_FALSE(w->TextCtrl32->IsShown());
    EXPECT_EQ(depths(), std::vector<std::string>(17, ""));
    tick(w->CheckBox1, false);
    EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{kNoStation, kNoStation}));

    // With station 1 chosen, ticking shows the field with "15" and raises every depth at once.
    choose(w->Choice3, 1);
    dialogs().reset();
    tick(w->CheckBox1, true);
    EXPECT_TRUE(w->TextCtrl32->IsShown());
    EXPECT_TRUE(w->StaticText58->IsShown());
    EXPECT_EQ(s8(w->TextCtrl32->GetValue()), "15");
    EXPECT_EQ(depths(), kBrno15);
    EXPECT_EQ(cell(9), "   ---");
    EXPECT_TRUE(dialogs().shown.empty());

    struct Case {
        const char* station_item;
        int station;
        const char* typed;
        const char* field;
        const char* five_minutes;
        bool notice;
    };
    // Each case sets the percentage, then checks the field, the 5-minute cell, the event count and
    // the notice; empty and "abc" read as 0 and leave the table values, while out-of-range values
    // bring back "15" and its depths.
    const Case cases[] = {
        {"Brno", 1, "10", "10", "10.4", false},       // 9.5 x the single-precision 1.1, below 10.45
        {"Brno", 1, "20", "20", "11.4", false},
        {"Brno", 1, "0", "0", "9.5", false},
        {"Brno", 1, "", "", "9.5", false},
        {"Brno", 1, "abc", "abc", "9.5", false},
        {"Brno", 1, "20.5", "15", "10.9", true},
        {"Brno", 1, "25", "15", "10.9", true},
        {"Brno", 1, "-1", "15", "10.9", true},
        {"Klášterní Hradisko", 5, "2.5", "2.5", "10.3", false}, // exactly 10.25 in single precision
    };
    for (const Case& c : cases) {
        // Changing the station unticks the box, so it is ticked again before the case.
        if (w->Choice3->GetSelection() != c.station) {
            choose(w->Choice3, c.station);
            tick(w->CheckBox1, true);
        }
        dialogs().reset();
        events.reset();
        type_text(w->TextCtrl32, c.typed);
        EXPECT_EQ(s8(w->TextCtrl32->GetValue()), c.field) << c.typed;
        EXPECT_EQ(cell(1), c.five_minutes) << c.typed;
        // An out-of-range value is replaced by "15", which counts as a second text event on the
        // field.
        EXPECT_EQ(events.of(w->TextCtrl32), c.notice ? 2 : 1) << c.typed;
        EXPECT_EQ(dialogs().messages(),
                  c.notice ? std::vector<std::string>{kOutOfRange} : std::vector<std::string>{})
            << c.typed;
    }

    // Typed key by key, 18 applies 1 and then 18 per cent to the table values.
    choose(w->Choice3, 1);
    tick(w->CheckBox1, true);
    // Every change starts from the table values: 9.5 x 1.18 = 11.21 shows as "11.2", and 16.5 x
    // 1.18 = 19.47 shows as "19.5"; raising 1 per cent first and then 18 would give about 11.32
    // and "11.3".
    type_keys(w->TextCtrl32, "18");
    EXPECT_EQ(cell(1), "11.2");
    EXPECT_EQ(cell(3), "19.5");

    // Off: the table values again; on again: "15" whatever the field held.
    tick(w->CheckBox1, false);
    EXPECT_FALSE(w->TextCtrl32->IsShown());
    EXPECT_FALSE(w->StaticText58->IsShown());
    EXPECT_EQ(depths(), kBrno);
    EXPECT_EQ(s8(w->TextCtrl32->GetValue()), "18");
    tick(w->CheckBox1, true);
    EXPECT_EQ(s8(w->TextCtrl32->GetValue()), "15");
    EXPECT_EQ(depths(), kBrno15);

    // Another station unchecks the box and shows its plain values.
    choose(w->Choice3, 3);
    EXPECT_FALSE(w->CheckBox1->IsChecked());
    EXPECT_FALSE(w->TextCtrl32->IsShown());
    EXPECT_EQ(cell(3), "16.0");
}

TEST_F(DimenzovaniTest, TheSurchargeBoxShowsItsTick)
{
    // A ticked box is drawn filled in the theme's accent colour (as a ticked item of the
    // planned-measures list is), not only outlined.
    w->Show();
    // A station and a ticked planned measure give the list a tick to sample the accent colour
    // from.
    choose(w->Choice3, 1);
    plan(0);
    const wxImage shot = settled_capture(w);
    const wxRect item(w->CheckListBox1->GetPosition(), wxSize(30, 25));
    // The accent colour: the most saturated blue of the ticked list item.
    wxColour accent;
    // The accent is the pixel with the largest lead of blue over red in the list item's first 30
    // by 25 pixels.
    int best = 0;
    for (int y = item.y; y < item.GetBottom(); ++y)
        for (int x = item.x; x < item.GetRight(); ++x) {
            const int blue = shot.GetBlue(x, y) - shot.GetRed(x, y);
            if (blue > best) {
                best = blue;
                accent = wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y));
            }
        }
    // A lead of 60 or less means no coloured tick was found to compare the box with.
    ASSERT_GT(best, 60) << "the theme draws no coloured tick";
    // The box's square lies in the left 24 pixels of the checkbox.
    const wxRect box(w->CheckBox1->GetPosition(), wxSize(24, w->CheckBox1->GetSize().y));
    // Pixels within 30 of the accent before the tick, the baseline for the filled box.
    const long before = count_colour(shot, accent, 30, box);
    tick(w->CheckBox1, true);
    // The theme animates the tick: the picture once it is drawn filled and still.
    capture_when(w, [&](const wxImage& now) { return count_colour(now, accent, 30, box) > before + 60; });
    const wxImage ticked = settled_capture(w);
    const long after = count_colour(ticked, accent, 30, box);
    EXPECT_GT(after, before + 60) << before << " -> " << after; // filled, not only outlined
    // The filled box must carry at least half as many accent pixels as the ticked list item.
    EXPECT_GT(after, count_colour(shot, accent, 30, item) / 2);
}

TEST_F(DimenzovaniTest, SurchargeKeepsTypedDepths)
{
    choose(w->Choice3, 0);
    const std::vector<const char*> typed = {"10", "14", "20", "22", "25", "27", "30", "35", "40",
                                            "42", "44", "45", "12,5", " 7.5", "50", "60", "70"};
    // The 17 depths are typed in column order, including "12,5" and " 7.5" to show their texts
    // survive the surcharge.
    type_depths(typed);
    std::vector<std::string> as_typed;
    for (const char* t : typed)
        as_typed.push_back(t);
    ASSERT_EQ(depths(), as_typed);

    // On: the typed depths raised by 15 per cent; the grid takes no typing meanwhile.
    tick(w->CheckBox1, true);
    EXPECT_EQ(s8(w->TextCtrl32->GetValue()), "15");
    EXPECT_EQ(cell(1), "11.5");
    EXPECT_EQ(cell(3), "23.0");
    EXPECT_EQ(cell(14), "13.8"); // 12,5 reads 12
    EXPECT_EQ(cell(15), "8.6");  // 7.5 x f32(1.15)
    EXPECT_EQ(cell(0), "   ---");
    // While the surcharge applies, the grid is locked so typed depths cannot change under the
    // raised ones.
    EXPECT_FALSE(w->Grid2->IsThisEnabled());
    EXPECT_FALSE(edit_cell(w->Grid2, 0, 3, utf8("99")));

    // Every change of the percentage starts from the typed depths.
    type_text(w->TextCtrl32, "10");
    EXPECT_EQ(cell(3), "22.0");
    type_keys(w->TextCtrl32, "20");
    EXPECT_EQ(cell(3), "24.0");
    dialogs().reset();
    // 30 is out of range, so the window returns to 15 per cent and 20 x 1.15 gives "23.0".
    type_text(w->TextCtrl32, "30");
    EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{kOutOfRange}));
    EXPECT_EQ(cell(3), "23.0");

    // Off: exactly what was typed, and the grid opens again.
    tick(w->CheckBox1, false);
    EXPECT_EQ(depths(), as_typed);
    EXPECT_TRUE(w->Grid2->IsThisEnabled());
    EXPECT_FALSE(w->TextCtrl32->IsShown());
    EXPECT_EQ(heading(), kOwnDataHeading);

    // On and off again keeps an edit made in between.
    ASSERT_TRUE(edit_cell(w->Grid2, 0, 3, utf8("21")));
    tick(w->CheckBox1, true);
    EXPECT_EQ(cell(3), "24.1");
    tick(w->CheckBox1, false);
    EXPECT_EQ(cell(3), "21");
}

// The choice is hidden and disabled but still reacts when chosen directly, so its handler is
// exercised here.
TEST_F(DimenzovaniTest, HiddenPermeabilityInput)
{
    // Hidden, disabled and without a selection; were it chosen, item 0 would show the kv field.
    EXPECT_FALSE(w->Choice2->IsShown());
    // Item 0, own data, shows the field and its label for a typed coefficient.
    choose(w->Choice2, 0);
    EXPECT_TRUE(w->TextCtrl15->IsShown());
    EXPECT_TRUE(w->StaticText1->IsShown());
    choose(w->Choice2, 3);
    EXPECT_FALSE(w->TextCtrl15->IsShown());
}

// ---- planned measures ------------------------------------------------------------------

TEST_F(DimenzovaniTest, MeasurePanelSwitchesAndCopies)
{
    // Ticking green roofs enables the five controls of that measure.
    plan(4); // "Zelené střechy"
    for (wxWindow* c : std::vector<wxWindow*>{w->StaticText31, w->StaticText32, w->StaticText28, w->TextCtrl9, w->TextCtrl7})
        EXPECT_TRUE(c->IsThisEnabled()) << s8(c->GetName());
    plan(0);
    plan(2);
    // Unticking re-applies every tick, so measures 0 and 4 stay enabled while measure 2's field
    // turns off.
    plan(2, false); // re-applies all: 1 and 5 stay on
    EXPECT_TRUE(w->TextCtrl2->IsThisEnabled());
    EXPECT_TRUE(w->TextCtrl9->IsThisEnabled());
    EXPECT_FALSE(w->TextCtrl6->IsThisEnabled());
    plan(4, false);
    for (wxWindow* c : std::vector<wxWindow*>{w->StaticText31, w->StaticText32, w->StaticText28, w->TextCtrl9, w->TextCtrl7})
        EXPECT_FALSE(c->IsThisEnabled()) << s8(c->GetName());

    // Measure 7 enables its area and volume fields with their labels.
    plan(7); // "Soustředné povrchové vsakování"
    for (wxWindow* c : std::vector<wxWindow*>{w->StaticText37, w->StaticText38, w->StaticText68, w->TextCtrl18, w->TextCtrl36})
        EXPECT_TRUE(c->IsThisEnabled()) << s8(c->GetName());
    plan(12);
    EXPECT_TRUE(w->TextCtrl24->IsThisEnabled());
    EXPECT_TRUE(w->TextCtrl35->IsThisEnabled());

    struct Field {
        wxTextCtrl* field;
        const char* text;
        int row, col;
        double value;
    };
    // Each field is read as a number up to its first unreadable character: "12,5" gives 12, "2e3"
    // gives 2000, and "[m3]" and "abc" give 0; a negative is kept as typed.
    const Field fields[] = {
        {w->TextCtrl18, "12,5", 7, 0, 12},    {w->TextCtrl36, " 7.5", 7, 1, 7.5}, {w->TextCtrl24, "2e3", 12, 0, 2000},
        {w->TextCtrl35, "[m3]", 12, 1, 0},    {w->TextCtrl7, "-3", 17, 0, -3},    {w->TextCtrl9, "abc", 4, 0, 0},
        {w->TextCtrl20, "8", 9, 1, 8},        {w->TextCtrl23, "4", 11, 1, 4},
    };
    for (const Field& f : fields)
        type_text(f.field, f.text);
    // Fields of measures 9 and 11 were never ticked yet are read all the same.
    w->napln_mat_HDV(); // every field, ticked or not
    for (const Field& f : fields)
        EXPECT_EQ(w->mat_HDV(f.row, f.col), f.value) << f.text;
    // The weight column keeps its built-in value after the fields are read.
    EXPECT_EQ(w->mat_HDV(19, 5), 0.8);

    // A number the list never passes.
    dialogs().reset();
    // 0 and 18 lie outside the numbers the list passes, 1 to 17, and each shows its own notice.
    w->zapni_tlacitko(0);
    w->vypni_tlacitko(18);
    EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{"Něco se stalo... V zapínači", "Něco se stalo... Ve vypínači"}));
}

// ---- the computation: reading and showing ----------------------------------------------
//
// What a press computes is tested without a window (dimensioning_press_test.cpp); here the
// window reads what the user set, the same inputs the press tests build by the same steps,
// and shows what the press gives.

namespace {

// A user's steps in the window and the same steps without it.
struct Scenario {
    // Name shown by SCOPED_TRACE when a scenario fails.
    const char* name;
    // Drives the window through the user's steps.
    std::function<void(DimenzovaniTest&)> drive;
    // Builds the inputs the same steps give without a window, for the press and for comparing with
    // what the window reads.
    std::function<PressInputs()> read;
};

// Shared by two scenarios; "no room for the measures nor on the roofs" changes three fields after
// it.
void drive_replacement_and_roofs(DimenzovaniTest& t)
{
    Dimenzovani* w = t.w;
    // Rows 1 and 2 are categories 6 and 7, offered for replacement; rows 3 and 4 are roofs
    // totalling 200 m2 for the green roofs.
    t.row(1, "250", 6, 0);
    t.row(2, "400", 7, 1);
    t.row(3, "100", 0, 2);
    t.row(4, "100", 0, 0);
    // Station 1 gives the depths.
    choose(w->Choice3, 1);
    t.plan(5); // "Systém plošného vsakování"
    t.type_text(w->TextCtrl16, "300");
    t.plan(7); // "Soustředné povrchové vsakování" with a retention volume
    t.type_text(w->TextCtrl18, "200");
    t.type_text(w->TextCtrl36, "6");
    t.plan(4);
    t.type_text(w->TextCtrl9, "50");
    t.type_text(w->TextCtrl7, "30");
    // Ticks the items of rows 1 and 2 by their texts.
    t.replace("Zeleň - trávníky");
    t.replace("Zeleň - bylinné louky");
}

// Each scenario is driven in a fresh window by renew, so the steps of one never leak into the
// next.
std::vector<Scenario> scenarios()
{
    using dimensioning::kIntensiveRoofRow;
    return {
        {"preset type, station, surcharge and measures",
         [](DimenzovaniTest& t) {
             Dimenzovani* w = t.w;
             choose(w->Choice1, 0);
             dialogs().reset();
             // The total typed key by key splits four times, each split with its notice.
             t.type_keys(w->TextCtrl1, "1000");
             // Every split says "Kontrola"; 1 splits to seven zeros, less than the total.
             EXPECT_EQ(dialogs().messages(),
                       (std::vector<std::string>{"Kontrola", "Kontrola je mensi", "Kontrola", "Kontrola", "Kontrola"}));
             // Slopes for rows 1 to 7 keep the press from stopping on an incomplete row.
             for (int k = 0; k < 7; ++k)
                 choose(t.slopes()[k], 1);
             choose(w->Choice3, 1);
             tick(w->CheckBox1, true); // 15-minute depth 19.0 instead of 16.5
             EXPECT_EQ(t.cell(3), "19.0");
             // "Retenční nádrž" gets only a volume of 5.
             t.plan(1); // "Retenční nádrž": only a volume
             t.type_text(w->TextCtrl5, "5");
             t.plan(3); // "Dešťový záhon"
             t.type_text(w->TextCtrl8, "50");
             t.plan(4); // green roofs
             t.type_text(w->TextCtrl9, "100");
             t.type_text(w->TextCtrl7, "30");
             t.plan(11); // "Akumulace srážkové vody": its volume stays
             t.type_text(w->TextCtrl23, "3");
             t.plan(8); // typed and then unticked: no cost, no volume
             t.type_text(w->TextCtrl19, "10");
             t.plan(8, false);
             t.replace("Zeleň - trávníky");
         },
         [] { return grid_preset_with_measures(); }},
        {"typed depths and their surcharge",
         [](DimenzovaniTest& t) {
             // Rows 600 and 400 under "Vlastní" sum to 1000.
             t.row(1, "600", 1, 0);
             t.row(2, "400", 6, 2);
             EXPECT_EQ(t.total(), "1000");
             choose(t.w->Choice3, 0);
             t.type_depths({"10", "15", "20", "22", "25", "27", "30", "35", "40", "42", "44", "45", "46", "48", "50",
                            "60", "70"});
             // The surcharge applies to typed depths too.
             tick(t.w->CheckBox1, true);
             t.type_text(t.w->TextCtrl32, "10"); // 15 minutes: 22.0
             EXPECT_EQ(t.cell(3), "22.0");
         },
         [] { return grid_typed_depths(); }},
        {"typed depths, the surcharge off again",
         [](DimenzovaniTest& t) {
             t.row(1, "600", 1, 0);
             t.row(2, "400", 6, 2);
             choose(t.w->Choice3, 0);
             t.type_depths({"10", "15", "20", "22", "25", "27", "30", "35", "40", "42", "44", "45", "46", "48", "50",
                            "60", "70"});
             tick(t.w->CheckBox1, true);
             t.type_text(t.w->TextCtrl32, "10");
             tick(t.w->CheckBox1, false);
         },
         [] {
             PressInputs in = grid_typed_depths();
             // typed_depths gives the texts typed above; index 2 is the 15-minute depth.
             in.depth_grid = typed_depths();
             in.depth = in.depth_grid[2];
             return in;
         }},
        {"fresh window", [](DimenzovaniTest&) {}, [] { return fresh(PressWindow::Grid); }},
        {"negative area",
         [](DimenzovaniTest& t) {
             t.row(1, "100", 1, 0);
             // A negative area is typed; the press is checked with it as it stands.
             t.row(3, "-5", 1, 0);
             choose(t.w->Choice3, 1);
         },
         [] {
             PressInputs in = fresh(PressWindow::Grid);
             row(in, 1, "100", 1, 0);
             row(in, 3, "-5", 1, 0);
             choose_station(in, 1);
             return in;
         }},
        {"negative measure field",
         [](DimenzovaniTest& t) {
             t.row(1, "100", 1, 0);
             choose(t.w->Choice3, 1);
             t.plan(9);
             // A negative value for measure 9's volume field.
             type(t.w->TextCtrl20, utf8("-3"));
         },
         [] {
             PressInputs in = fresh(PressWindow::Grid);
             row(in, 1, "100", 1, 0);
             choose_station(in, 1);
             plan(in, 9);
             type_measure(in, 9, 1, "-3");
             return in;
         }},
        {"missing typed depth",
         [](DimenzovaniTest& t) {
             t.row(1, "100", 1, 0);
             choose(t.w->Choice3, 0);
             // Only 16 depths are typed, so the 72-hour cell stays empty.
             t.type_depths({"10", "15", "20", "22", "25", "27", "30", "35", "40", "42", "44", "45", "46", "48", "50", "60"});
         },
         [] {
             PressInputs in = fresh(PressWindow::Grid);
             row(in, 1, "100", 1, 0);
             choose_station(in, 0);
             const std::vector<std::string> typed = typed_depths();
             // Copies all but the last typed depth; the 72-hour entry stays as fresh left it.
             std::copy(typed.begin(), typed.end() - 1, in.depth_grid.begin());
             in.depth = in.depth_grid[2];
             return in;
         }},
        {"a split of 103 corrected at the press",
         [](DimenzovaniTest& t) {
             choose(t.w->Choice1, 0);
             dialogs().reset();
             // The shares sum to 104, one above the total, so the press's rounding correction
             // moves the fifth share.
             t.type_text(t.w->TextCtrl1, "103"); // 19, 28, 4, 20, 30, 0, 3: 104
             EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{"Kontrola", "Kontrola je vetsi"}));
             // Slope 0 on every preset row keeps the press from stopping on an incomplete row.
             for (int k = 0; k < 7; ++k)
                 choose(t.slopes()[k], 0);
             choose(t.w->Choice3, 1);
         },
         [] {
             PressInputs in = fresh(PressWindow::Grid);
             choose_type(in, 0);
             type_total(in, "103");
             for (int k = 1; k <= 7; ++k)
                 choose_slope(in, k, 0);
             choose_station(in, 1);
             return in;
         }},
        {"trees of Rekreace a sport: a very good level",
         [](DimenzovaniTest& t) {
             // Rows 8 and 9 are typed under "Vlastní", so their sum, 1000, is the total when type
             // 4 is chosen.
             t.row(8, "800", 9, 0);
             t.row(9, "200", 1, 0);
             choose(t.w->Choice1, 4); // the total keeps the sum; rows 1..7 stay empty
             choose(t.w->Choice3, 1);
         },
         [] {
             PressInputs in = fresh(PressWindow::Grid);
             row(in, 8, "800", 9, 0);
             row(in, 9, "200", 1, 0);
             choose_type(in, 4);
             choose_station(in, 1);
             return in;
         }},
        {"storage that holds the whole volume, on a candidate without area and slope",
         [](DimenzovaniTest& t) {
             // One row of 1000 m2 in category 1.
             t.row(1, "1000", 1, 0);
             choose(t.w->Choice3, 1);
             t.plan(2); // "Podzemní retenční nádrž"
             t.type_text(t.w->TextCtrl6, "20");
             // Row 4 has a category but no area or slope; it is offered and ticked all the same.
             choose(t.w->Kategorie_4, 6);
             t.replace("Zeleň - trávníky");
         },
         [] {
             PressInputs in = fresh(PressWindow::Grid);
             row(in, 1, "1000", 1, 0);
             choose_station(in, 1);
             plan(in, 2);
             type_measure(in, 2, 1, "20");
             choose_category(in, 4, 6);
             replace(in, "Zeleň - trávníky");
             return in;
         }},
        {"replacement and green roofs", drive_replacement_and_roofs, [] { return grid_replacement_and_roofs(); }},
        {"no room for the measures nor on the roofs",
         [](DimenzovaniTest& t) {
             drive_replacement_and_roofs(t);
             // A measure area of 1000 and green roofs of 500 exceed the replaceable area and the
             // 200 m2 of roofs, and the retention volume of measure 7 is emptied.
             t.type_text(t.w->TextCtrl16, "1000");
             t.type_text(t.w->TextCtrl9, "500");
             t.type_text(t.w->TextCtrl36, "");
         },
         [] {
             PressInputs in = grid_replacement_and_roofs();
             type_measure(in, 5, 0, "1000");
             type_measure(in, 4, 0, "500");
             type_measure(in, 7, 1, "");
             return in;
         }},
        {"a rounding remainder of a distribution",
         [](DimenzovaniTest& t) {
             // 595.67 + 71.33 = 667, the area measure 7 gets, so both rows are used up and the
             // remainder of rounding is all that is left.
             t.row(1, "595.67", 6, 0);
             t.row(2, "71.33", 7, 1);
             choose(t.w->Choice3, 1);
             t.plan(7);
             t.type_text(t.w->TextCtrl18, "667");
             t.type_text(t.w->TextCtrl36, "5");
             t.replace("Zeleň - trávníky");
             t.replace("Zeleň - bylinné louky");
         },
         [] { return grid_rounding_remainder(); }},
        {"costs of a rain garden and intensive green roofs",
         [](DimenzovaniTest& t) {
             // One 1000 m2 row, a rain garden of 100 m2 and 40 m2 of intensive green roofs priced
             // by the cost fields.
             t.row(1, "1000", 1, 0);
             choose(t.w->Choice3, 1);
             t.plan(3);
             t.type_text(t.w->TextCtrl8, "100");
             t.plan(4);
             t.type_text(t.w->TextCtrl7, "40");
         },
         [] {
             PressInputs in = fresh(PressWindow::Grid);
             row(in, 1, "1000", 1, 0);
             choose_station(in, 1);
             plan(in, 3);
             type_measure(in, 3, 0, "100");
             plan(in, 4);
             // TextCtrl7 fills row 17 of mat_HDV, which the steps without a window reach as
             // kIntensiveRoofRow.
             type_measure(in, kIntensiveRoofRow, 0, "40");
             return in;
         }},
    };
}

// Converts the press's colour to a wxColour for comparing with a field's background.
wxColour colour(const dimensioning::Rgb& c) { return wxColour(c.r, c.g, c.b); }

} // namespace

TEST_F(DimenzovaniTest, ReadsWhatTheUserSetAndShowsWhatThePressGives)
{
    for (const Scenario& c : scenarios()) {
        SCOPED_TRACE(c.name);
        // Each scenario starts from a new window.
        renew();
        c.drive(*this);
        const PressInputs in = c.read();
        // differences lists each input where the window's reading and the built inputs differ; the
        // first is shown on failure.
        const std::vector<std::string> d = differences(w->vstupy_vypoctu(), in);
        EXPECT_TRUE(d.empty()) << (d.empty() ? std::string() : d[0]);
        // The expected result comes from the press without a window, on the built inputs.
        const PressResult r = dimensioning::press(in);
        // A press that stops shows only its single notice; otherwise the placement notices are
        // shown in order.
        const std::vector<std::string> boxes = r.notice ? std::vector<std::string>{*r.notice} : r.placement_notices;
        dialogs().reset();
        const Shown s = press();
        EXPECT_EQ(dialogs().messages(), boxes);
        for (const ShownDialog& b : dialogs().shown) {
            EXPECT_EQ(b.caption_utf8(), "Message");
            EXPECT_TRUE(b.style & wxCENTRE);
        }
        // Every result text is compared but the levels, which this window gives by colour only.
        for (const auto& t : texts_of(r)) {
            if (t.first != "level" && t.first != "level2") { // this window shows the level by colour alone
                EXPECT_EQ(s.text.at(t.first), t.second) << t.first;
            }
        }
        // After a notice both KMZI fields keep the uncoloured background.
        if (r.notice) {
            EXPECT_EQ(s.kmzi, default_field_colour());
            EXPECT_EQ(s.kmzi_hdv, default_field_colour());
        } else {
            EXPECT_EQ(s.kmzi, colour(r.without.kmzi.field));
            EXPECT_EQ(s.kmzi_hdv, colour(r.with.kmzi.field));
            // The members keep the press's tables.
            EXPECT_EQ(w->mat_Ared_HDV.n_rows, r.with_measures.n_rows);
            EXPECT_EQ(arma::accu(w->mat_Ared_HDV != r.with_measures), 0u);
            EXPECT_EQ(w->submat_HDV.n_rows, r.measure_rows.n_rows);
            EXPECT_EQ(w->submat_Nahrady.n_rows, r.surfaces.n_rows);
            // Row 1 of mat_obem_srazky holds the depths the press used, raised if the surcharge
            // applied.
            for (int k = 0; k < 17; ++k)
                EXPECT_EQ(w->mat_obem_srazky(1, k), r.depths[k]) << k;
        }
        // The press changes no input but the share its rounding correction moves.
        PressInputs after = in;
        if (r.corrected_area5)
            after.areas[4].text = *r.corrected_area5;
        const std::vector<std::string> changed = differences(w->vstupy_vypoctu(), after);
        EXPECT_TRUE(changed.empty()) << (changed.empty() ? std::string() : changed[0]);
        // The partial areas and the total the window holds after the press match the press's.
        EXPECT_EQ(arma::accu(w->mat_Ared != r.partial_areas), 0u);
        EXPECT_EQ(w->celkova_plocha, r.total);
        // The same press again gives the same texts.
        dialogs().reset();
        // A second press on the same state gives the same texts and the same dialogs.
        EXPECT_EQ(press().text, s.text);
        EXPECT_EQ(dialogs().messages(), boxes);
    }
}

TEST_F(DimenzovaniTest, ANewPressForgetsTheColours)
{
    choose(w->Choice1, 0);
    dialogs().reset();
    type_text(w->TextCtrl1, "1000");
    EXPECT_EQ(dialogs().messages(), std::vector<std::string>{"Kontrola"});
    for (int k = 0; k < 7; ++k)
        choose(slopes()[k], 1);
    choose(w->Choice3, 1);
    dialogs().reset();
    const Shown coloured = press();
    EXPECT_TRUE(dialogs().messages().empty());
    // Both fields take the basic colour on the first, complete press.
    ASSERT_EQ(coloured.kmzi, kBasic);
    ASSERT_EQ(coloured.kmzi_hdv, kBasic);
    // Row 9 gets an area and a category but no slope, so the next press stops on the check.
    row(9, "10", 1, -1); // now incomplete
    dialogs().reset();
    const Shown s = press();
    EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{kCheckSlope}));
    // A press that stops empties every result field and clears both colours, not only the texts.
    EXPECT_TRUE(all_empty(s));
    EXPECT_EQ(s.kmzi, default_field_colour());
    EXPECT_EQ(s.kmzi_hdv, default_field_colour());
}

// ---- help -------------------------------------------------------------------------------

TEST_F(DimenzovaniTest, HelpTextsWordForWord)
{
    struct Help {
        std::function<void()> open;
        const char* caption;
        const char* text;
    };
    // Each help is opened by a menu entry or a help button, and each shows one dialog with its
    // caption and text word for word.
    const Help helps[] = {
        {[&] { menu(w, w->MenuItem1->GetId()); }, "Nápověda k modulu \"Dimenzování\"",
         "Tento modul pomáhá uživateli s jednoduchým posouzením vlivu zvoleného HDV na hydrologickou situaci v jeho "
         "zájmovém ůzemí. Uživatel zadává zjednodušenou charakteristiku území a může přidávat i různá opatření HDV. "
         "Po stisknutí tlačítka \"Výpočet\" dojde k určení vybraných charakteristik a indexů.\n\nModul se skládá z "
         "několika částí - panelů:\n - Panely 1 a 2 slouží k zjednodušenému popisu zájmového území.\n - Panel 3 "
         "slouží k aplikaci vybraných opatření HDV.\n - Panely 4 a 5 jsou uvedeny výsledky.\n\n"},
        {[&] { menu(w, w->MenuItem2->GetId()); }, "Nápověda k Panelu 1",
         "Pokud je zvolena některá z možností, dojde k předvyplnění kategorií ploch v \"Panelu 1\". Po zadání "
         "\"Plochy řešeného území v Panelu 2\" dojde k rozdělení této plochy mezi jednotlivé kategorie. Klíč k "
         "procentuálnímu rozdělení je uveden v \"Manuálu k software\". \n\nPokud do okna \"Dimenzování\" přecházíte "
         "skrze okno \"Výběr opatření\" je \"Typ rozvojové plochy\" předvyplněn automaticky."},
        {[&] { menu(w, w->MenuItem3->GetId()); }, "Nápověda k Panelu 2",
         "Zde uživatel zadává zjednodušený popis zájmové lokality. Vybere příslušnou kategorii využití území, vyplní "
         "plochu [ m2 ] a zvolí kategorii sklonu. Celkem je možné zadat až 15 dílčích kategorií ploch, které spolu "
         "tvoří zájmové území.\n\nDále je nutné vyplnit informace i propustnosi (vsakovací schopnosti) území a "
         "předpokládané srážkové poměry. Pro obě tyto možnosti je možné zvolit přednastavené hodnoty, nebo zvolit "
         "místně platné údaje (zadává uživatel)."},
        {[&] { menu(w, w->MenuItem4->GetId()); }, "Nápověda k Panelu 3",
         " Ze seznamu opatření HDV zvolte ta, která chcete aplikovat na definované území (viz. \"Panel 2\") a uveďte "
         "jejich plochu [ m2 ] nebo objem [ m3 ]. V kolonce \"Náhrada plochy\" zaškrtněte, které plochy budou "
         "opatření HDV nahrazovat.\nSystém automaticky hlídá množství dotupné náhradní plochy.\nPokud chcete "
         "aplikovat \"Zelené střechy\", není nutné zaškrtávat žádnou \"Náhradní plochu\". Dostupná plocha je "
         "automaticky kontrolována proti celkovým plochám střech zadaným v \"Panelu 2\"."},
        {[&] { menu(w, w->MenuItem5->GetId()); }, "Nápověda k Panelu 4",
         "V modrém panelu jsou uvedeny výsledky, které odpovídají charakteristice území definovaného uživatelem "
         "(viz. \"Panel 2\"). "},
        {[&] { menu(w, w->MenuItem6->GetId()); }, "Nápověda k Panelu 5",
         "V zeleném panelu jsou uvedeny výsledky, kterých bylo dosaženo po započtení zvolených opatření HDV ( viz. "
         "\"Panel 3\" ) na území definovaném uživatelem ( viz. \"Panel 2\"). "},
        {[&] { click(w->Button1); }, "Nápověda k položce - Plocha řešeného území",
         "Zadejte celkovou plochu řešeného území [m2]. Tato hodnota bude použita jako referenční pro plochu "
         "jednotlyvých typů odvodňovaných ploch."},
        {[&] { click(w->Button2); }, "Nápověda k položkám - Dílčí plochy, kategorie a sklony území",
         "Uveďte plochu dílčí části zájmového území v m2. K této ploše dále vyberte typ ( kategorii ) území dle "
         "nabídky. Jako poslední vyberte sklon území.Všechny tyto informace by jste měli dohledat v územě plánovací "
         "dokumentaci nebo prováděcím projektu.Pokud je zájmové území tvořeno více dílčími plochymi, je nutné "
         "vyplnit údaje pro každou dílčí plochu území zvlášť. Pokud se v území nacházíjeden typ plochy ale s různými "
         "sklony, je možné vložit je do zadání jako samostatné dílčí plochy. Bude tedy 2x vložena položka stejného "
         "typu ale jiného sklonu a rozlohy. Celkově je možné vyplnit až 15 dílčích ploch.   "},
        {[&] { click(w->Button12); }, "Nápověda k položce - Nejbližší srážkoměrná stanice",
         "Ze seznamu vyberte nejbližší srážkoměrnou stanici. V případě, že se Vaše lokalita nachází v nadmořské výšce "
         "nad 650 m n.m., zvolte možnost 'Horské lokality'.\n \nPokud máte údaje pro Vaši lokalitu, zvolte možnost "
         "'Místní údaje' a vyplňte je do tabulky 'Návrhové úhrny srážek'.\n\nVíce informací naleznete v ČSN 75 9010."},
        {[&] { click(w->Button8); }, "Nápověda k položce \"Klimatická změna\"",
         "Pokud chce uživatel do výpočtu zahrnout vliv klimatické změny je nutné tuto možnost zaškrtnout.\n\nDostupné "
         "studie (Cite 1, Cite 2, .. ) naznačují, že v budoucnu by měla vzrůst intenzita srážek v průměru o zhruba "
         "15 % oproti současnosti (rozsah odhadu je 10 - 20 %).\nUživateli je ptoto dána možnost tuto skutečnost "
         "zohlednit ve výpočtech.\n\nStudie 1, ksdfbhskdfjskdfbksdfbskdfb\n\nStudie 2, "
         "ksdfbhskdfjskdfbksdfbskdfb\n\n"},
        {[&] { click(w->Button3); }, "Nápověda k položce \"Maximální odtok\"",
         "Jedná se o maximální odtok (průtok) vody [ m3/s ], který odtéká z řešeného území po/ behem srázkové "
         "události. Výpočer je realizován dle normy ČSN 75 6101 odst. 5.3.4.7. "},
        {[&] { click(w->Button4); }, "Nápověda k položce \"Specifický odtok\"",
         "Specifický odtok vyjadřuje, jaké množství vody odtéká za jednotku času z jednotky plochy povodí "
         "(zájmového území)."},
        {[&] { click(w->Button5); }, "Nápověda k položce \"Objem\"",
         "Jedná se o objem vody [ m3 ], který odtéká z řešeného uzemí po/během srážkové události. Výpočet je "
         "realizován dle normy ČSN 75 9010 odst 6.2.5."},
        {[&] { click(w->Button6); }, "Nápověda k položce \"KMZI\"",
         "Koeficient modro-zelené infrastruktury (KMZI) hodnotí statistiku ploch v území z hlediska ekosystémových "
         "funkcí zeleně(např. mikroklima, biodiverzita, pobytové prostředí) a funkcí přirozeného oběhu vody "
         "(retence, vsakování, výpar a čištění vody).KMZI zohledňuje i přidané prvky HDV, které pomáhají zlepšit "
         "úroveň modro-zelené infrastruktury. Tabelární hodnoty indikovaných úrovníKMZI (nedostatečná, základní, "
         "velmi dobrá, výborná) závisí na zvoleném funkčním typu území a jsou uvedeny v manuálu.\n\n"},
        {[&] { click(w->Button7); }, "Nápověda k položce \"Cena\"",
         "Jedná se o orientační cenu za realizaci daných opatření HDV. Cena se počítá jako jednotková cena (Kč) za 1 "
         "m2 (případně 1 m3) realizace daného opatření HDV násobena daným počtem jednotek. V případě volby více "
         "opatření se pak jedná o součet cen za realizaci jednotlivých opatření."},
    };
    // An area typed before the helps lets the end of the test show that no help changed the inputs
    // or the results.
    type_text(w->Plocha_2, "70");
    for (const Help& h : helps) {
        dialogs().reset();
        h.open();
        // A help that shows no dialog ends the test, since the checks below would read an empty
        // list.
        ASSERT_EQ(dialogs().shown.size(), 1u) << h.caption;
        const ShownDialog& d = dialogs().shown[0];
        EXPECT_EQ(d.caption_utf8(), h.caption);
        EXPECT_EQ(d.message_utf8(), h.text);
        EXPECT_TRUE(d.style & wxCENTRE);
        EXPECT_TRUE(d.style & wxOK);
    }
    EXPECT_EQ(total(), "70"); // the helps change nothing
    EXPECT_EQ(s8(w->TextCtrl10->GetValue()), "-");

    // One menu, two entries; the submenu's own entry shows nothing.
    ASSERT_EQ(w->MenuBar1->GetMenuCount(), 1u);
    EXPECT_EQ(s8(w->MenuBar1->GetMenuLabelText(0)), "Nápověda");
    ASSERT_EQ(w->Menu1->GetMenuItemCount(), 2u);
    EXPECT_EQ(s8(w->Menu1->FindItemByPosition(0)->GetItemLabelText()), "O modulu");
    wxMenuItem* parts = w->Menu1->FindItemByPosition(1);
    EXPECT_EQ(s8(parts->GetItemLabelText()), "Dílčí části okna");
    // The submenu is the member named MenuItem7, a menu, holding the five panel entries.
    ASSERT_EQ(parts->GetSubMenu(), w->MenuItem7);
    ASSERT_EQ(w->MenuItem7->GetMenuItemCount(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s8(w->MenuItem7->FindItemByPosition(i)->GetItemLabelText()), "Panel " + std::to_string(i + 1));
    dialogs().reset();
    // Choosing the submenu's own entry opens no help.
    menu(w, parts->GetId());
    EXPECT_TRUE(dialogs().shown.empty());

    // The panel numbers in their panels' colours.
    EXPECT_EQ(s8(w->StaticText64->GetLabel()), "4");
    // Panel 4's number shows on the blue of the results box without measures.
    EXPECT_EQ(w->StaticText64->GetBackgroundColour(), wxColour(80, 140, 255));
    EXPECT_EQ(w->StaticText63->GetPosition(), wxPoint(1616, 35));
}

} // namespace
