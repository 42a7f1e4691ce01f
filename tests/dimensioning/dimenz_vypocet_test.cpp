// The dimensioning window's computation: "Výpočet" from end to end as a user runs it,
// its input checks and their messages, the planned-measures panel, and the results with
// measures and the cost estimate.
#include "Dimenz.h"
#include "harness.h"
#include "text.h"

#include <cstdlib>
#include <functional>
#include <tuple>
#include <map>
#include <string>
#include <vector>

using namespace th;

namespace {

const wxColour kPanel4(80, 140, 255);
const wxColour kPanel5(100, 230, 155);
const wxColour kWhite(255, 255, 255);
const wxColour kBasic(245, 220, 120);
const wxColour kExcellent(0, 255, 0);

const char* const kCheck1 =
    "Nekompletní zadání!\n\n V některém řádku zadání není zvolena \"Kategorie\" plochy nebo její \"Sklon\".";
const char* const kCheck2 = "Nekompletní zadání!\n\n Vyberte nejbližší srážkoměrnou stanici.";
const char* const kCheck3 = "Vyplňte místně platná srážková data do pole 'Návrhové úhrny srážek'.";
const char* const kCheck4 = "Nekompletní zadání!\n\n Není zadána žádná plocha území.";
const char* const kCheck5 = "Problém v zadání!\n\n Celková plocha území se liší od součtu dílčích ploch.";
const char* const kNoArea = "Pro realizaci HDV není dostatečná plocha.";
const char* const kNoRoof = "Pro zealizaci HDV není dostatek střešních ploch.";

// What a press shows: the 11 result fields, the two level words and the four coloured fields.
struct Shown {
    std::map<std::string, std::string> text;
    wxColour kmzi, level, kmzi_hdv, level_hdv;
};

class VypocetTest : public WindowTest
{
public: // the cases' input steps drive the window through these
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
    void plan(int item, bool on = true)
    {
        w->CheckListBox1->Check(item, on);
        wxCommandEvent ev(wxEVT_CHECKLISTBOX, w->CheckListBox1->GetId());
        ev.SetEventObject(w->CheckListBox1);
        ev.SetInt(item);
        w->CheckListBox1->ProcessWindowEvent(ev);
    }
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

    Shown press()
    {
        dialogs().reset();
        click(w->Button7);
        Shown s;
        const std::pair<const char*, wxTextCtrl*> fields[] = {
            {"Q", w->TextCtrl26},       {"q", w->TextCtrl27},         {"V", w->TextCtrl28},        {"KMZI", w->TextCtrl29},
            {"level", w->TextCtrl37},   {"Q HDV", w->TextCtrl30},     {"q HDV", w->TextCtrl31},    {"V HDV", w->TextCtrl32},
            {"KMZI HDV", w->TextCtrl33}, {"level HDV", w->TextCtrl38}, {"min", w->TextCtrl34},     {"max", w->TextCtrl35},
            {"avg", w->TextCtrl36},
        };
        for (const auto& f : fields)
            s.text[f.first] = s8(f.second->GetValue());
        s.kmzi = w->TextCtrl29->GetBackgroundColour();
        s.level = w->TextCtrl37->GetBackgroundColour();
        s.kmzi_hdv = w->TextCtrl33->GetBackgroundColour();
        s.level_hdv = w->TextCtrl38->GetBackgroundColour();
        return s;
    }

    void expect_messages(const std::vector<std::string>& texts)
    {
        ASSERT_EQ(dialogs().shown.size(), texts.size())
            << (dialogs().shown.empty() ? std::string() : dialogs().shown[0].message_utf8());
        for (size_t i = 0; i < texts.size(); ++i) {
            const ShownDialog& d = dialogs().shown[i];
            EXPECT_EQ(d.kind, "message");
            EXPECT_EQ(d.message_utf8(), texts[i]);
            EXPECT_EQ(d.caption_utf8(), "Message");
            EXPECT_TRUE(d.style & wxOK);
            EXPECT_TRUE(d.style & wxCENTRE);
        }
    }

    // After a press that stopped: every result empty, no level shown, the colours as at the start.
    void expect_stopped(const Shown& s, const Dimenz& fresh)
    {
        for (const auto& t : s.text)
            EXPECT_EQ(t.second, "") << t.first;
        EXPECT_EQ(s.kmzi, fresh.TextCtrl29->GetBackgroundColour());
        EXPECT_EQ(s.kmzi_hdv, fresh.TextCtrl33->GetBackgroundColour());
        EXPECT_EQ(s.level, kPanel4);
        EXPECT_EQ(s.level_hdv, kPanel5);
    }

    // Case A: "Bytové domy" of one hectare in Brno with a tank, a rain garden and green roofs.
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

// ---- end to end --------------------------------------------------------------------------

TEST_F(VypocetTest, EndToEnd)
{
    struct Case {
        const char* name;
        std::function<void(VypocetTest&)> input;
        std::vector<std::string> messages;
        std::map<std::string, std::string> expect;
        wxColour kmzi, level, kmzi_hdv, level_hdv;
    };
    const std::vector<Case> cases = {
        {"preset type, tank, rain garden and green roofs, partial capture",
         [](VypocetTest& t) { t.case_a(); },
         {},
         {{"Q", "0.083"}, {"q", "83.4"}, {"V", "75.1"}, {"KMZI", "0.823"}, {"level", "Základní"},
          {"Q HDV", "0.022"}, {"q HDV", "22.3"}, {"V HDV", "20.1"}, {"KMZI HDV", "0.984"}, {"level HDV", "Základní"},
          {"min", "1 512 500"}, {"max", "4 850 000"}, {"avg", "3 181 250"}},
         kBasic, kBasic, kBasic, kBasic},
        {"own description, local depth with surcharge, volume measures without replacement",
         [](VypocetTest& t) {
             Dimenz* w = t.w;
             const std::tuple<int, const char*, int, int> rows[] = {{1, "600", 0, 0}, {2, "250", 1, 2}, {3, "150", 6, 0}};
             for (const auto& r : rows) {
                 t.type_text(t.area(std::get<0>(r)), std::get<1>(r));
                 choose(t.category(std::get<0>(r)), std::get<2>(r));
                 choose(t.slope(std::get<0>(r)), std::get<3>(r));
             }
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
         {},
         {{"Q", "0.026"}, {"q", "256.8"}, {"V", "23.1"}, {"KMZI", "0.165"}, {"level", " "},
          {"Q HDV", "0.018"}, {"q HDV", "179.0"}, {"V HDV", "16.1"}, {"KMZI HDV", "0.165"}, {"level HDV", " "},
          {"min", "133 400"}, {"max", "223 400"}, {"avg", "178 400"}},
         kWhite, kPanel4, kWhite, kPanel5},
        {"retention volume above the rainwater volume",
         [](VypocetTest& t) {
             t.preset(0, "2000", 0, 12);
             t.plan(0);
             t.type_text(t.w->TextCtrl3, "1000");
             t.plan(9);
             t.type_text(t.w->TextCtrl15, "10");
             t.replace("Komunikace - zpevněné");
         },
         {},
         {{"Q", "0.017"}, {"q", "86.5"}, {"V", "15.6"}, {"KMZI", "0.823"}, {"level", "Základní"},
          {"Q HDV", "0"}, {"q HDV", "0"}, {"V HDV", "0"}, {"KMZI HDV", "2.530"}, {"level HDV", "Výborná"},
          {"min", "1 550 000"}, {"max", "2 850 000"}, {"avg", "2 200 000"}},
         kBasic, kBasic, kExcellent, kExcellent},
        {"not enough replacement area and not enough roofs",
         [](VypocetTest& t) {
             t.preset(0, "1000", 2, 1);
             t.plan(4);
             t.type_text(t.w->TextCtrl8, "300");
             t.plan(5);
             t.type_text(t.w->TextCtrl10, "500");
             t.replace("Zeleň - trávníky");
         },
         {kNoArea, kNoRoof},
         {{"Q", "0.009"}, {"q", "93.7"}, {"V", "8.4"}, {"KMZI", "0.823"}, {"level", "Základní"},
          {"Q HDV", "0.009"}, {"q HDV", "93.7"}, {"V HDV", "8.4"}, {"KMZI HDV", "0.823"}, {"level HDV", "Základní"},
          {"min", "875 000"}, {"max", "2 755 000"}, {"avg", "1 815 000"}},
         kBasic, kBasic, kBasic, kBasic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renew();
        c.input(*this);
        const Shown s = press();
        expect_messages(c.messages);
        for (const auto& e : c.expect)
            EXPECT_EQ(s.text.at(e.first), e.second) << e.first;
        EXPECT_EQ(s.kmzi, c.kmzi);
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.kmzi_hdv, c.kmzi_hdv);
        EXPECT_EQ(s.level_hdv, c.level_hdv);
        // Nothing of the first press enters the second.
        const Shown again = press();
        expect_messages(c.messages);
        EXPECT_EQ(again.text, s.text);
        EXPECT_EQ(again.kmzi, s.kmzi);
        EXPECT_EQ(again.level_hdv, s.level_hdv);
    }
}

TEST_F(VypocetTest, TablesOfThePress)
{
    case_a();
    press();
    // The partial-area table with measures: grassland reduced by 300 m2, the roof by 700 m2,
    // then the tank, the rain garden, the extensive and the intensive green roofs.
    ASSERT_EQ(w->mat_Ared_HDV.n_rows, 19u);
    EXPECT_EQ(w->mat_Ared_HDV(4, 0), 2600);
    EXPECT_EQ(w->mat_Ared_HDV(0, 0), 1100);
    const double areas[4] = {100, 200, 500, 200};
    const double runoff[4] = {0, 0.05, 0.6, 0.4};
    const double volumes[4] = {50, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w->mat_Ared_HDV(15 + i, 0), areas[i]) << i;
        EXPECT_EQ(w->mat_Ared_HDV(15 + i, 3), runoff[i]) << i;
        EXPECT_EQ(w->mat_Ared_HDV(15 + i, 7), volumes[i]) << i;
    }
    EXPECT_EQ(w->submat_HDV.n_rows, 2u);
    ASSERT_EQ(w->submat_Nahrady.n_rows, 1u);
    EXPECT_EQ(w->submat_Nahrady(0, 0), 4);
    EXPECT_EQ(w->submat_Nahrady(0, 1), 2900);
    EXPECT_EQ(w->Ared_bezHDV, 4550.0f);
    EXPECT_EQ(w->celkova_plocha, 10000.0f);
    EXPECT_EQ(w->objem_nadrzi_HDV(), 50.0f);
    EXPECT_EQ(w->Bonus_KMZI(0), static_cast<float>(50 * 1.4 / 10000));
}

// ---- input checks ----------------------------------------------------------------------------

TEST_F(VypocetTest, ChecksInOrder)
{
    struct Case {
        const char* name;
        std::function<void(VypocetTest&)> input;
        const char* message;
    };
    const Case cases[] = {
        {"fresh window", [](VypocetTest&) {}, kCheck2},
        {"an area without slope comes before the station",
         [](VypocetTest& t) {
             t.type_text(t.area(8), "50");
             choose(t.category(8), 6);
         },
         kCheck1},
        {"an area without surface category",
         [](VypocetTest& t) {
             t.type_text(t.area(3), "0.0001");
             choose(t.slope(3), 1);
             choose(t.w->Choice2, 1);
         },
         kCheck1},
        {"station but no area", [](VypocetTest& t) { choose(t.w->Choice2, 1); }, kCheck4},
        {"depth 0", [](VypocetTest& t) { choose(t.w->Choice2, 0); t.type_text(t.w->TextCtrl1, "0"); }, kCheck3},
        {"depth not a number", [](VypocetTest& t) { choose(t.w->Choice2, 0); t.type_text(t.w->TextCtrl1, "abc"); }, kCheck3},
        {"negative depth", [](VypocetTest& t) { choose(t.w->Choice2, 0); t.type_text(t.w->TextCtrl1, "-5"); }, kCheck3},
        {"infinite depth", [](VypocetTest& t) { choose(t.w->Choice2, 0); t.type_text(t.w->TextCtrl1, "inf"); }, kCheck3},
        {"areas that do not add up to the total",
         [](VypocetTest& t) {
             t.preset(0, "1000", 1, 1);
             t.type_text(t.area(9), "50");
             choose(t.category(9), 6);
             choose(t.slope(9), 0);
         },
         kCheck5},
        {"own description: 0.5 + 0.7 against the total 1",
         [](VypocetTest& t) {
             t.type_text(t.area(1), "0.5");
             t.type_text(t.area(2), "0.7");
             for (int k = 1; k <= 2; ++k) {
                 choose(t.category(k), 6);
                 choose(t.slope(k), 0);
             }
             choose(t.w->Choice2, 1);
         },
         kCheck5},
    };
    const Dimenz& fresh = *new Dimenz(nullptr, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renew();
        c.input(*this);
        const Shown s = press();
        expect_messages({c.message});
        expect_stopped(s, fresh);
    }
}

TEST_F(VypocetTest, SumsAreComparedInSinglePrecision)
{
    // 100.4 + 99.6 is 200 exactly in single precision: the press goes on.
    type_text(area(1), "100.4");
    type_text(area(2), "99.6");
    for (int k = 1; k <= 2; ++k) {
        choose(category(k), 6);
        choose(slope(k), 0);
    }
    choose(w->Choice2, 1);
    EXPECT_EQ(s8(w->TextCtrl16->GetValue()), "200");
    const Shown s = press();
    expect_messages({});
    EXPECT_EQ(s.text.at("V"), "0.2"); // 200 m2 x 0.05 x 16.5 mm
}

TEST_F(VypocetTest, NumbersThatCannotEnterTheComputation)
{
    struct Case {
        const char* name;
        std::function<void(VypocetTest&)> input;
        const char* message;
    };
    const Case cases[] = {
        {"negative total", [](VypocetTest& t) { t.type_text(t.w->TextCtrl16, "-1000"); },
         "Problém v zadání!\n\n Plocha řešeného území není platné nezáporné číslo."},
        {"total too large", [](VypocetTest& t) { t.type_text(t.w->TextCtrl16, "1e39"); },
         "Problém v zadání!\n\n Plocha řešeného území není platné nezáporné číslo."},
        {"negative area", [](VypocetTest& t) { t.type_text(t.area(9), "-5"); },
         "Problém v zadání!\n\n Plocha v řádku 9 není platné nezáporné číslo."},
        {"area not a number", [](VypocetTest& t) { t.type_text(t.area(12), "nan"); },
         "Problém v zadání!\n\n Plocha v řádku 12 není platné nezáporné číslo."},
        {"infinite area", [](VypocetTest& t) { t.type_text(t.area(15), "inf"); },
         "Problém v zadání!\n\n Plocha v řádku 15 není platné nezáporné číslo."},
        {"negative retention volume", [](VypocetTest& t) { t.type_text(t.w->TextCtrl5, "-50"); },
         "Problém v zadání!\n\n Hodnota \"Retenční objem\" prvku \"Retenční nádrž\" není platné nezáporné číslo."},
        {"intensive green roofs not finite", [](VypocetTest& t) { t.type_text(t.w->TextCtrl9, "1e400"); },
         "Problém v zadání!\n\n Hodnota \"Intenzivní\" prvku \"Zelené střechy\" není platné nezáporné číslo."},
        {"negative area of a planned measure", [](VypocetTest& t) {
             t.plan(13);
             t.type_text(t.w->TextCtrl22, "-1");
         },
         "Problém v zadání!\n\n Hodnota \"Plocha\" prvku \"Bylinné záhony\" není platné nezáporné číslo."},
    };
    const Dimenz& fresh = *new Dimenz(nullptr, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renew();
        case_a();
        c.input(*this);
        const Shown s = press();
        expect_messages({c.message});
        expect_stopped(s, fresh);
    }
    // A measure that is not planned takes no part: its value is not checked.
    renew();
    case_a();
    plan(13);
    type_text(w->TextCtrl22, "-1");
    plan(13, false);
    const Shown s = press();
    expect_messages({});
    EXPECT_EQ(s.text.at("KMZI HDV"), "0.984");
}

TEST_F(VypocetTest, AStoppedPressShowsNoOldLevel)
{
    case_a();
    Shown s = press();
    ASSERT_EQ(s.text.at("level"), "Základní");
    ASSERT_EQ(s.level, kBasic);
    // A partial area with an area but no categories stops the next press.
    type_text(area(9), "50");
    s = press();
    expect_messages({kCheck1});
    EXPECT_EQ(s.text.at("level"), "");
    EXPECT_EQ(s.text.at("level HDV"), "");
    EXPECT_EQ(s.level, kPanel4);
    EXPECT_EQ(s.level_hdv, kPanel5);
    EXPECT_EQ(s.kmzi, (new Dimenz(nullptr, 1))->TextCtrl29->GetBackgroundColour());
}

// ---- results with measures ------------------------------------------------------------------------

TEST_F(VypocetTest, OnlyPlannedMeasuresCount)
{
    case_a();
    // The rain garden is no longer planned; its area stays in its field.
    plan(3, false);
    EXPECT_FALSE(w->TextCtrl7->IsThisEnabled());
    EXPECT_EQ(s8(w->TextCtrl7->GetValue()), "200");
    const Shown s = press();
    expect_messages({});
    EXPECT_EQ(s.text.at("min"), "1 387 500");
    EXPECT_EQ(s.text.at("max"), "4 175 000");
    EXPECT_EQ(s.text.at("avg"), "2 781 250");
    EXPECT_EQ(s.text.at("KMZI HDV"), "0.950");
    EXPECT_EQ(s.text.at("q HDV"), "22.5");
    EXPECT_EQ(s.text.at("V HDV"), "20.2");
    // A retention volume left in a measure that is not planned adds no bonus and no volume.
    plan(1, false);
    EXPECT_EQ(w->Bonus_KMZI(0.5f), 0.5f);
    EXPECT_EQ(w->objem_nadrzi_HDV(), 0.0f);
}

TEST_F(VypocetTest, NoMeasureRepeatsTheResultsWithout)
{
    preset(3, "5000", 2, 7);
    const Shown s = press();
    expect_messages({});
    EXPECT_EQ(s.text.at("Q HDV"), s.text.at("Q"));
    EXPECT_EQ(s.text.at("q HDV"), s.text.at("q"));
    EXPECT_EQ(s.text.at("V HDV"), s.text.at("V"));
    EXPECT_EQ(s.text.at("KMZI HDV"), s.text.at("KMZI"));
    EXPECT_EQ(s.text.at("level HDV"), s.text.at("level"));
    EXPECT_EQ(s.text.at("min"), "0");
    EXPECT_EQ(s.text.at("avg"), "0");
}

TEST_F(VypocetTest, TwoSurfacesOfOneCategoryAreCollectedOnce)
{
    // Own description: two water surfaces of 100 m2 each give two items with one text.
    const std::tuple<int, const char*, int> rows[] = {{1, "800", 1}, {2, "100", 10}, {3, "100", 10}};
    for (const auto& r : rows) {
        type_text(area(std::get<0>(r)), std::get<1>(r));
        choose(category(std::get<0>(r)), std::get<2>(r));
        choose(slope(std::get<0>(r)), 0);
    }
    choose(w->Choice2, 1);
    ASSERT_EQ(w->CheckListBox2->GetCount(), 3u);
    replace("Vodní plochy");
    replace("Vodní plochy");
    plan(3);
    type_text(w->TextCtrl7, "300");
    press();
    expect_messages({kNoArea});
    EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
    // 200 m2 fit.
    type_text(w->TextCtrl7, "200");
    press();
    expect_messages({});
    EXPECT_EQ(w->mat_Ared_HDV(1, 0), 0);
    EXPECT_EQ(w->mat_Ared_HDV(2, 0), 0);
    EXPECT_EQ(w->mat_Ared_HDV.n_rows, 17u);
}

TEST_F(VypocetTest, OwnTypeAfterTheHandOver)
{
    case_a();
    // The measure selection passes no type: the press applies no thresholds.
    w->Choice1->SetSelection(wxNOT_FOUND);
    w->nastav_def_ketegorie();
    replace("Zeleň - trávníky"); // the list was built anew
    EXPECT_EQ(s8(w->TextCtrl16->GetValue()), "10000");
    const Shown s = press();
    expect_messages({});
    EXPECT_EQ(s.text.at("level"), " ");
    EXPECT_EQ(s.text.at("level HDV"), " ");
    EXPECT_EQ(s.kmzi, kWhite);
    EXPECT_EQ(s.level, kPanel4);
    EXPECT_EQ(s.kmzi_hdv, kWhite);
    EXPECT_EQ(s.level_hdv, kPanel5);
    EXPECT_EQ(s.text.at("KMZI"), "0.823");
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
}

// ---- what the window looks like ---------------------------------------------------------------

TEST_F(VypocetTest, DrawnWithResults)
{
    case_a();
    press();
    w->Show();
    pump_for(200);
    const wxImage shot = capture(w->ScrolledWindow1);
    if (const char* dir = std::getenv("TARVELLA_SCREENSHOT_DIR"))
        shot.SaveFile(wxString::FromUTF8(dir) + wxASCII_STR("/dimenz_results.png"), wxBITMAP_TYPE_PNG);
    // The KMZI and level fields of both panels show the level's colour.
    for (wxTextCtrl* f : {w->TextCtrl29, w->TextCtrl37, w->TextCtrl33, w->TextCtrl38}) {
        const wxPoint at = w->ScrolledWindow1->ScreenToClient(f->GetScreenPosition());
        EXPECT_GT(count_colour(shot, kBasic, 12, wxRect(at + wxPoint(4, 4), wxSize(120, 15))), 300) << s8(f->GetName());
    }
}

} // namespace
