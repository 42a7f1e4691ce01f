// The dimensioning window's "Výpočet" as wiring: the window reads what the user set (the
// same inputs the press tests build by the same steps), shows exactly what the press gives,
// shows the placement boxes between the results without and with measures, reads every
// field once, and keeps the press's tables in its members; the planned-measures panel.
// What a press computes is tested without a window in dimensioning_press_test.cpp.
#include "Dimenz.h"
#include "harness.h"
#include "press_inputs.h"
#include "text.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include <wx/modalhook.h>

using namespace th;
using namespace press_test;

namespace {

const wxColour kPanel4(80, 140, 255);
const wxColour kPanel5(100, 230, 155);
const wxColour kBasic(245, 220, 120);

const char* const kCheck1 =
    "Nekompletní zadání!\n\n V některém řádku zadání není zvolena \"Kategorie\" plochy nebo její \"Sklon\".";

wxColour colour(const dimensioning::Rgb& c) { return wxColour(c.r, c.g, c.b); }

// What a press shows: the 13 result texts and the four coloured fields.
struct Shown {
    std::map<std::string, std::string> text;
    wxColour kmzi, level, kmzi2, level2;
};

// Runs `act` whenever a box is about to be shown, before the recorder answers it.
class WhileABoxShows : public wxModalDialogHook
{
public:
    explicit WhileABoxShows(std::function<void()> act) : act_(std::move(act)) { Register(); }
    ~WhileABoxShows() override { Unregister(); }

protected:
    int Enter(wxDialog*) override
    {
        act_();
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void()> act_;
};

class VypocetTest : public WindowTest
{
public: // the scenarios drive the window through these
    Dimenz* w = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        w = new Dimenz(nullptr, 1);
    }

    // A new window in place of the current one.
    void renew()
    {
        w->Destroy();
        pump();
        w = new Dimenz(nullptr, 1);
    }

    wxTextCtrl* area(int k) const
    {
        wxTextCtrl* a[15] = {w->Plocha_1, w->Plocha_2,  w->Plocha_3,  w->Plocha_4,  w->Plocha_5,
                             w->Plocha_6, w->Plocha_7,  w->Plocha_8,  w->Plocha_9,  w->Plocha_10,
                             w->Plocha_11, w->Plocha_12, w->Plocha_13, w->Plocha_14, w->Plocha_15};
        return a[k - 1];
    }
    wxChoice* category(int k) const
    {
        wxChoice* c[15] = {w->Kategorie_1,  w->Kategorie_2,  w->Kategorie_3,  w->Kategorie_4,  w->Kategorie_5,
                           w->Kategorie_6,  w->Kategorie_7,  w->Kategorie_8,  w->Kategorie_9,  w->Kategorie_10,
                           w->Kategorie_11, w->Kategorie_12, w->Kategorie_13, w->Kategorie_14, w->Kategorie_15};
        return c[k - 1];
    }
    wxChoice* slope(int k) const
    {
        wxChoice* s[15] = {w->Sklon_1,  w->Sklon_2,  w->Sklon_3,  w->Sklon_4,  w->Sklon_5,  w->Sklon_6,  w->Sklon_7, w->Sklon_8,
                           w->Sklon_9, w->Sklon_10, w->Sklon_11, w->Sklon_12, w->Sklon_13, w->Sklon_14, w->Sklon_15};
        return s[k - 1];
    }

    // A tick in the planned-measures list, as the user's click sends it.
    void plan(int item, bool on = true) { check_item(w->CheckListBox1, static_cast<unsigned>(item), on); }
    // Ticks the first unticked item of the area-replacement list with this text.
    void replace(const char* text)
    {
        for (unsigned i = 0; i < w->CheckListBox2->GetCount(); ++i)
            if (s8(w->CheckListBox2->GetString(i)) == text && !w->CheckListBox2->IsChecked(i)) {
                w->CheckListBox2->Check(i);
                return;
            }
        ADD_FAILURE() << "no item " << text;
    }
    void row(int k, const char* text, int cat, int slope_category)
    {
        type_text(area(k), text);
        choose(category(k), cat);
        choose(slope(k), slope_category);
    }
    // A preset development-area type with its total, one slope for partial areas 1..7 and a station.
    void preset(int type, const char* total, int slope_of_all, int station)
    {
        choose(w->Choice1, type);
        type_text(w->TextCtrl16, total);
        for (int k = 1; k <= 7; ++k)
            choose(slope(k), slope_of_all);
        choose(w->Choice2, station);
    }
    void type_text(wxTextCtrl* f, const char* text) { type(f, utf8(text)); }

    // The fields of the results, by the names texts_of() gives them.
    std::vector<std::pair<const char*, wxTextCtrl*>> result_fields() const
    {
        return {{"Q", w->TextCtrl26},     {"q", w->TextCtrl27},      {"V", w->TextCtrl28},  {"KMZI", w->TextCtrl29},
                {"level", w->TextCtrl37}, {"Q2", w->TextCtrl30},     {"q2", w->TextCtrl31}, {"V2", w->TextCtrl32},
                {"KMZI2", w->TextCtrl33}, {"level2", w->TextCtrl38}, {"min", w->TextCtrl34}, {"max", w->TextCtrl35},
                {"avg", w->TextCtrl36}};
    }
    Shown shown() const
    {
        Shown s;
        for (const auto& f : result_fields())
            s.text[f.first] = s8(f.second->GetValue());
        s.kmzi = w->TextCtrl29->GetBackgroundColour();
        s.level = w->TextCtrl37->GetBackgroundColour();
        s.kmzi2 = w->TextCtrl33->GetBackgroundColour();
        s.level2 = w->TextCtrl38->GetBackgroundColour();
        return s;
    }
    Shown press()
    {
        dialogs().reset();
        click(w->Button7);
        return shown();
    }

    // The boxes of a press: a failed check's notice, or the placement notices in order.
    void expect_boxes(const PressResult& r)
    {
        const std::vector<std::string> want = r.notice ? std::vector<std::string>{*r.notice} : r.placement_notices;
        EXPECT_EQ(dialogs().messages(), want);
        for (const ShownDialog& d : dialogs().shown) {
            EXPECT_EQ(d.kind, "message");
            EXPECT_EQ(d.caption_utf8(), "Message");
            EXPECT_TRUE(d.style & wxOK);
            EXPECT_TRUE(d.style & wxCENTRE);
        }
    }

    // The window shows what the press gave: every text and colour; a press that stopped
    // shows no result and no level, the KMZI fields on the colour of a new window.
    void expect_shows(const Shown& s, const PressResult& r)
    {
        for (const auto& t : texts_of(r))
            EXPECT_EQ(s.text.at(t.first), t.second) << t.first;
        if (r.notice) {
            const Dimenz& fresh = *new Dimenz(nullptr, 1);
            EXPECT_EQ(s.kmzi, fresh.TextCtrl29->GetBackgroundColour());
            EXPECT_EQ(s.kmzi2, fresh.TextCtrl33->GetBackgroundColour());
            EXPECT_EQ(s.level, kPanel4);
            EXPECT_EQ(s.level2, kPanel5);
            return;
        }
        EXPECT_EQ(s.kmzi, colour(r.without.kmzi.field));
        EXPECT_EQ(s.level, colour(r.without.kmzi.level_field));
        EXPECT_EQ(s.kmzi2, colour(r.with.kmzi.field));
        EXPECT_EQ(s.level2, colour(r.with.kmzi.level_field));
    }

    void expect_reads(const PressInputs& expected)
    {
        const std::vector<std::string> d = differences(w->vstupy_vypoctu(), expected);
        EXPECT_TRUE(d.empty()) << (d.empty() ? std::string() : d[0]) << (d.size() > 1 ? " ..." : "");
    }

    // Case A of the press tests: "Bytové domy" of one hectare with a tank, a rain garden and green roofs.
    void case_a()
    {
        preset(0, "10000", 1, 1);
        plan(1);
        type_text(w->TextCtrl4, "100");
        type_text(w->TextCtrl5, "50");
        plan(3);
        type_text(w->TextCtrl7, "200");
        plan(4);
        type_text(w->TextCtrl8, "500");
        type_text(w->TextCtrl9, "200");
        replace("Zeleň - trávníky");
    }
};

// A user's steps in the window and the same steps without it.
struct Scenario {
    const char* name;
    std::function<void(VypocetTest&)> drive;
    std::function<PressInputs()> read;
};

std::vector<Scenario> scenarios()
{
    return {
        {"preset type, tank, rain garden and green roofs", [](VypocetTest& t) { t.case_a(); },
         [] { return tank_garden_roofs(); }},
        {"own description, local depth with surcharge, volume measures",
         [](VypocetTest& t) {
             Dimenz* w = t.w;
             t.row(1, "600", 0, 0);
             t.row(2, "250", 1, 2);
             t.row(3, "150", 6, 0);
             choose(w->Choice2, 0);
             t.type_text(w->TextCtrl1, "25");
             tick(w->CheckBox1, true);
             EXPECT_EQ(s8(w->TextCtrl1->GetValue()), "28.8");
             EXPECT_EQ(s8(w->TextCtrl16->GetValue()), "1000");
             t.plan(2);
             t.type_text(w->TextCtrl6, "5");
             t.plan(11);
             t.type_text(w->TextCtrl19, "2");
         },
         [] { return own_area_with_surcharge(); }},
        {"retention volume above the rainwater volume",
         [](VypocetTest& t) {
             t.preset(0, "2000", 0, 12);
             t.plan(0);
             t.type_text(t.w->TextCtrl3, "1000");
             t.plan(9);
             t.type_text(t.w->TextCtrl15, "10");
             t.replace("Komunikace - zpevněné");
         },
         [] { return retention_above_rain(); }},
        {"not enough replacement area and not enough roofs",
         [](VypocetTest& t) {
             t.preset(0, "1000", 2, 1);
             t.plan(4);
             t.type_text(t.w->TextCtrl8, "300");
             t.plan(5);
             t.type_text(t.w->TextCtrl10, "500");
             t.replace("Zeleň - trávníky");
         },
         [] { return no_room_for_measures(); }},
        {"fresh window", [](VypocetTest&) {}, [] { return fresh(PressWindow::Dimenz); }},
        {"own depth not a number",
         [](VypocetTest& t) {
             choose(t.w->Choice2, 0);
             t.type_text(t.w->TextCtrl1, "abc");
         },
         [] {
             PressInputs in = fresh(PressWindow::Dimenz);
             choose_station(in, 0);
             in.depth = "abc";
             return in;
         }},
        {"areas that do not add up to the total",
         [](VypocetTest& t) {
             t.preset(0, "1000", 1, 1);
             t.row(9, "50", 6, 0);
         },
         [] {
             PressInputs in = fresh(PressWindow::Dimenz);
             preset(in, 0, "1000", 1, 1);
             row(in, 9, "50", 6, 0);
             return in;
         }},
        {"own description: a negative area is named by its row",
         [](VypocetTest& t) {
             t.row(1, "100", 6, 0);
             t.row(2, "-500", 6, 0);
             choose(t.w->Choice2, 1);
             EXPECT_EQ(s8(t.w->TextCtrl16->GetValue()), "-400");
         },
         [] {
             PressInputs in = fresh(PressWindow::Dimenz);
             row(in, 1, "100", 6, 0);
             row(in, 2, "-500", 6, 0);
             choose_station(in, 1);
             return in;
         }},
        {"a planned measure's value that cannot enter",
         [](VypocetTest& t) {
             t.case_a();
             t.plan(13);
             t.type_text(t.w->TextCtrl22, "-1");
         },
         [] {
             PressInputs in = tank_garden_roofs();
             plan(in, 13);
             type_measure(in, 13, 0, "-1");
             return in;
         }},
        {"the rain garden no longer planned",
         [](VypocetTest& t) {
             t.case_a();
             t.plan(3, false);
             EXPECT_FALSE(t.w->TextCtrl7->IsThisEnabled());
             EXPECT_EQ(s8(t.w->TextCtrl7->GetValue()), "200"); // its area stays in its field
         },
         [] {
             PressInputs in = tank_garden_roofs();
             plan(in, 3, false);
             return in;
         }},
        {"two surfaces of one category",
         [](VypocetTest& t) {
             t.row(1, "800", 1, 0);
             t.row(2, "100", 10, 0);
             t.row(3, "100", 10, 0);
             choose(t.w->Choice2, 1);
             ASSERT_EQ(t.w->CheckListBox2->GetCount(), 3u);
             t.replace("Vodní plochy");
             t.replace("Vodní plochy");
             t.plan(3);
             t.type_text(t.w->TextCtrl7, "300");
         },
         [] {
             PressInputs in = fresh(PressWindow::Dimenz);
             row(in, 1, "800", 1, 0);
             row(in, 2, "100", 10, 0);
             row(in, 3, "100", 10, 0);
             choose_station(in, 1);
             replace(in, "Vodní plochy");
             replace(in, "Vodní plochy");
             plan(in, 3);
             type_measure(in, 3, 0, "300");
             return in;
         }},
        {"own type after the hand-over",
         [](VypocetTest& t) {
             t.case_a();
             t.w->Choice1->SetSelection(wxNOT_FOUND);
             t.w->nastav_def_ketegorie();
             t.replace("Zeleň - trávníky"); // the list was built anew
             EXPECT_EQ(s8(t.w->TextCtrl16->GetValue()), "10000");
         },
         [] {
             PressInputs in = tank_garden_roofs();
             choose_type(in, -1);
             replace(in, "Zeleň - trávníky");
             return in;
         }},
        {"100.4 + 99.6 is 200 in single precision",
         [](VypocetTest& t) {
             t.row(1, "100.4", 6, 0);
             t.row(2, "99.6", 6, 0);
             choose(t.w->Choice2, 1);
             EXPECT_EQ(s8(t.w->TextCtrl16->GetValue()), "200");
         },
         [] {
             PressInputs in = fresh(PressWindow::Dimenz);
             row(in, 1, "100.4", 6, 0);
             row(in, 2, "99.6", 6, 0);
             choose_station(in, 1);
             return in;
         }},
        {"a split of 1250 corrected at the press",
         [](VypocetTest& t) { t.preset(0, "1250", 0, 1); },
         [] {
             PressInputs in = fresh(PressWindow::Dimenz);
             preset(in, 0, "1250", 0, 1);
             return in;
         }},
    };
}

Scenario scenario(const std::string& name)
{
    for (const Scenario& c : scenarios())
        if (name == c.name)
            return c;
    ADD_FAILURE() << "no scenario " << name;
    return scenarios().front();
}

// ---- reading, showing ---------------------------------------------------------------------

TEST_F(VypocetTest, ReadsWhatTheUserSetAndShowsWhatThePressGives)
{
    for (const Scenario& c : scenarios()) {
        SCOPED_TRACE(c.name);
        renew();
        c.drive(*this);
        const PressInputs in = c.read();
        expect_reads(in);
        const PressResult r = dimensioning::press(in);
        const Shown s = press();
        expect_boxes(r);
        expect_shows(s, r);
        // The press changes no input but the share its rounding correction moves.
        PressInputs after = in;
        if (r.corrected_area5)
            after.areas[4].text = *r.corrected_area5;
        expect_reads(after);
        // Nothing of the first press enters the second.
        const Shown again = press();
        expect_boxes(r);
        EXPECT_EQ(again.text, s.text);
        EXPECT_EQ(again.kmzi, s.kmzi);
        EXPECT_EQ(again.level2, s.level2);
    }
    // The notice of the own description names the row the user typed.
    renew();
    scenario("own description: a negative area is named by its row").drive(*this);
    press();
    EXPECT_EQ(dialogs().messages(),
              std::vector<std::string>{"Problém v zadání!\n\n Plocha v řádku 2 není platné nezáporné číslo."});
}

TEST_F(VypocetTest, TheMembersKeepThePressTables)
{
    case_a();
    press();
    const PressResult r = dimensioning::press(tank_garden_roofs());
    auto same = [](const arma::mat& a, const arma::mat& b) {
        return a.n_rows == b.n_rows && a.n_cols == b.n_cols && arma::accu(a != b) == 0;
    };
    EXPECT_TRUE(same(w->mat_Ared_HDV, r.with_measures));
    EXPECT_EQ(w->mat_Ared_HDV.n_rows, 19u);
    EXPECT_TRUE(same(w->submat_HDV, r.measure_rows));
    EXPECT_TRUE(same(w->submat_Nahrady, r.surfaces));
    EXPECT_TRUE(same(w->mat_Ared, r.partial_areas));
    EXPECT_TRUE(same(w->mat_HDV, r.measures));
    EXPECT_EQ(w->Ared_bezHDV, 4550.0f);
    EXPECT_EQ(w->Ared, r.reduced_area);
    EXPECT_EQ(w->celkova_plocha, 10000.0f);
    EXPECT_EQ(w->dostupna_plocha_strechy, r.roof_area);
    // The window's own formula operations read its fields and ticks.
    EXPECT_EQ(w->objem_nadrzi_HDV(), 50.0f);
    EXPECT_EQ(w->Bonus_KMZI(0), static_cast<float>(50 * 1.4 / 10000));
    // A retention volume left in a measure that is not planned adds no bonus and no volume.
    plan(1, false);
    EXPECT_EQ(w->Bonus_KMZI(0.5f), 0.5f);
    EXPECT_EQ(w->objem_nadrzi_HDV(), 0.0f);
}

TEST_F(VypocetTest, AStoppedPressShowsNoOldLevel)
{
    case_a();
    Shown s = press();
    ASSERT_EQ(s.text.at("level"), "Základní");
    ASSERT_EQ(s.level, kBasic);
    EXPECT_TRUE(dialogs().messages().empty());
    // A partial area with an area but no categories stops the next press.
    type_text(area(9), "50");
    s = press();
    EXPECT_EQ(dialogs().messages(), std::vector<std::string>{kCheck1});
    EXPECT_EQ(s.text.at("level"), "");
    EXPECT_EQ(s.text.at("level2"), "");
    EXPECT_EQ(s.level, kPanel4);
    EXPECT_EQ(s.level2, kPanel5);
    EXPECT_EQ(s.kmzi, (new Dimenz(nullptr, 1))->TextCtrl29->GetBackgroundColour());
}

// ---- the boxes and the reading --------------------------------------------------------------

TEST_F(VypocetTest, PlacementBoxesComeBetweenTheResults)
{
    scenario("not enough replacement area and not enough roofs").drive(*this);
    const PressResult r = dimensioning::press(no_room_for_measures());
    ASSERT_EQ(r.placement_notices.size(), 2u);
    std::vector<std::map<std::string, std::string>> at_box;
    std::vector<wxColour> level_at_box;
    {
        WhileABoxShows during([&] {
            at_box.push_back(shown().text);
            level_at_box.push_back(w->TextCtrl37->GetBackgroundColour());
        });
        press();
    }
    expect_boxes(r);
    ASSERT_EQ(at_box.size(), 2u);
    const std::vector<std::pair<std::string, std::string>> all = texts_of(r);
    for (size_t b = 0; b < at_box.size(); ++b) {
        SCOPED_TRACE(b);
        // The results without measures stand; V and everything with measures are still empty.
        for (const auto& t : all) {
            const bool before = t.first == "Q" || t.first == "q" || t.first == "KMZI" || t.first == "level";
            EXPECT_EQ(at_box[b].at(t.first), before ? t.second : std::string()) << t.first;
        }
        EXPECT_EQ(level_at_box[b], colour(r.without.kmzi.level_field));
    }
    expect_shows(shown(), r);
}

TEST_F(VypocetTest, FieldsAreReadOnceAtThePress)
{
    scenario("not enough replacement area and not enough roofs").drive(*this);
    const PressResult r = dimensioning::press(no_room_for_measures());
    {
        // Changes made while the first box stands do not enter the press that shows it.
        bool first = true;
        WhileABoxShows during([&] {
            if (!first)
                return;
            first = false;
            w->TextCtrl1->SetValue(wxASCII_STR("99"));
            w->TextCtrl8->SetValue(wxASCII_STR("1"));
            w->Plocha_9->SetValue(wxASCII_STR("5"));
            choose(w->Choice1, 3);
        });
        press();
    }
    expect_boxes(r);
    expect_shows(shown(), r);
    // They are the window's all the same, for the next press.
    const PressInputs now = w->vstupy_vypoctu();
    EXPECT_EQ(now.depth, "99");
    EXPECT_EQ(now.type, 3);
}

// ---- planned-measures panel ---------------------------------------------------------------------

TEST_F(VypocetTest, TicksEnableTheirMeasures)
{
    plan(4);
    for (wxWindow* c : std::vector<wxWindow*>{w->StaticText25, w->StaticText26, w->StaticText27, w->TextCtrl8, w->TextCtrl9})
        EXPECT_TRUE(c->IsThisEnabled()) << s8(c->GetName());
    EXPECT_FALSE(w->TextCtrl7->IsThisEnabled());
    type_text(w->TextCtrl8, "80");
    plan(4, false);
    for (wxWindow* c : std::vector<wxWindow*>{w->StaticText25, w->StaticText26, w->StaticText27, w->TextCtrl8, w->TextCtrl9})
        EXPECT_FALSE(c->IsThisEnabled()) << s8(c->GetName());
    EXPECT_EQ(s8(w->TextCtrl8->GetValue()), "80");

    // One toggle brings every measure into step with its tick.
    w->CheckListBox1->Check(12);
    w->CheckListBox1->Check(0);
    EXPECT_FALSE(w->TextCtrl21->IsThisEnabled());
    plan(16);
    for (wxWindow* c : std::vector<wxWindow*>{w->StaticText43, w->StaticText44, w->StaticText45, w->TextCtrl20, w->TextCtrl21,
                                              w->StaticText15, w->TextCtrl2, w->TextCtrl3, w->StaticText52, w->TextCtrl25})
        EXPECT_TRUE(c->IsThisEnabled()) << s8(c->GetName());
    EXPECT_FALSE(w->TextCtrl22->IsThisEnabled());
}

TEST_F(VypocetTest, MeasureFieldsFillTheMeasureTable)
{
    struct Field {
        wxTextCtrl* field;
        const char* text;
        int row, col;
        double value;
    };
    const Field fields[] = {
        {w->TextCtrl2, "12,5", 0, 0, 12},   {w->TextCtrl3, " 7", 0, 1, 7},     {w->TextCtrl4, "2e3", 1, 0, 2000},
        {w->TextCtrl5, "[m3]", 1, 1, 0},    {w->TextCtrl6, "3.25", 2, 1, 3.25}, {w->TextCtrl7, "abc", 3, 0, 0},
        {w->TextCtrl8, "40", 4, 0, 40},     {w->TextCtrl9, "60", 17, 0, 60},   {w->TextCtrl10, "1", 5, 0, 1},
        {w->TextCtrl11, "2", 6, 0, 2},      {w->TextCtrl12, "3", 7, 0, 3},     {w->TextCtrl13, "4", 7, 1, 4},
        {w->TextCtrl14, "5", 8, 1, 5},      {w->TextCtrl15, "6", 9, 1, 6},     {w->TextCtrl18, "7", 10, 0, 7},
        {w->TextCtrl19, "8", 11, 1, 8},     {w->TextCtrl20, "9", 12, 0, 9},    {w->TextCtrl21, "10", 12, 1, 10},
        {w->TextCtrl22, "11", 13, 0, 11},   {w->TextCtrl23, "12", 14, 0, 12},  {w->TextCtrl24, "13", 15, 0, 13},
        {w->TextCtrl25, "-14", 16, 0, -14},
    };
    w->mat_HDV(18, 0) = 99; // not fed by any field: emptied by the reading
    for (const Field& f : fields)
        type_text(f.field, f.text);
    w->napln_mat_HDV();
    arma::mat expect = arma::zeros(20, 2);
    for (const Field& f : fields)
        expect(f.row, f.col) = f.value;
    EXPECT_EQ(arma::accu(w->mat_HDV.cols(0, 1) != expect), 0u);
    EXPECT_EQ(w->mat_HDV(19, 5), 1.4); // the constant columns stay
    // A press reads the same fields into the same cells.
    for (const Field& f : fields) {
        bool found = false;
        for (const dimensioning::MeasureInput& m : w->vstupy_vypoctu().measures)
            for (const dimensioning::MeasureFieldInput& in : m.fields)
                if (in.row == f.row && in.col == f.col) {
                    EXPECT_EQ(in.text, f.text);
                    found = true;
                }
        EXPECT_TRUE(found) << f.row << ", " << f.col;
    }
}

// ---- what the window looks like ---------------------------------------------------------------

TEST_F(VypocetTest, DrawnWithResults)
{
    case_a();
    press();
    EXPECT_TRUE(dialogs().messages().empty());
    w->Show();
    const wxImage shot = settled_capture(w->ScrolledWindow1);
    if (const char* dir = std::getenv("TARVELLA_SCREENSHOT_DIR"))
        shot.SaveFile(wxString::FromUTF8(dir) + wxASCII_STR("/dimenz_results.png"), wxBITMAP_TYPE_PNG);
    // The KMZI and level fields of both panels show the level's colour.
    for (wxTextCtrl* f : {w->TextCtrl29, w->TextCtrl37, w->TextCtrl33, w->TextCtrl38}) {
        const wxPoint at = w->ScrolledWindow1->ScreenToClient(f->GetScreenPosition());
        EXPECT_GT(count_colour(shot, kBasic, 12, wxRect(at + wxPoint(4, 4), wxSize(120, 15))), 300) << s8(f->GetName());
    }
}

} // namespace
