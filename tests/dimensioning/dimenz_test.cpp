// The dimensioning window: construction, the development-area type and partial areas,
// the hand-over from the measure selection, the rain-gauge station and climate-change
// surcharge, and the help texts.
#include "Dimenz.h"
#include "harness.h"
#include "text.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <wx/settings.h>

using namespace th;

namespace {

// The 12 strings every Kategorie_ choice must list, in this order. Tests pick categories by index
// into this array, so index 11 is the last entry and index 0 the first.
const char* const kCategories[12] = {
    "Zpevněné plochy - střechy",
    "Komunikace - zpevněné",
    "Komunikace - propustné (zatravňovací dlažba)",
    "Komunikace - nezpevněné",
    "Štěrkové plochy",
    "Zeleň doplněná zpevněnými plochami",
    "Zeleň - trávníky",
    "Zeleň - bylinné louky",
    "Zeleň - smíšená, zahrady, uliční zeleň",
    "Zeleň - zapojené stromy",
    "Vodní plochy",
    "Vodní toky",
};
// The category index that rows 1 to 7 must show once a preset type (0 to 4) is applied; row k+1
// gets kPreset[k], so row 4 shows kCategories[8].
const int kPreset[7] = {0, 1, 9, 8, 6, 10, 3};
// Exactly kCategories at kPreset[1..6], which is indices 1, 9, 8, 6, 10, 3, in row order. Row 1's
// category 0 has no entry here, matching Nahrady[0] staying empty after a preset.
const std::vector<std::string> kPresetOffers = {
    "Komunikace - zpevněné", "Zeleň - zapojené stromy", "Zeleň - smíšená, zahrady, uliční zeleň",
    "Zeleň - trávníky",      "Vodní plochy",            "Komunikace - nezpevněné",
};

// Label StaticText10 must carry while a station other than index 0 is chosen; it is compared byte
// for byte.
const char* const kStationLabel = "Návrhové úhrny srážek pro zvolenou stanici (t = 15 min, p = 0,2)";
// Label StaticText10 must carry after choosing index 0 of Choice2, when the depth field becomes
// editable.
const char* const kOwnDataLabel =
    "Zde doplňte místně příslušný údaj - Návrhový úhrn srážek (t = 15 min, p = 0,2)";
// Message expected when CheckBox1 is toggled before any station is chosen.
const char* const kNoStation = "Zvolte nejbližší srážkoměrnou stanici.";
// Message expected when the surcharge percentage typed into TextCtrl17 is above 20.
const char* const kOutOfRange = "Zadaná hodnota je mimo uvažovaný rozsah.";

// Fixture giving each test a fresh window in w. Text-change counters sit on the 15 area fields and
// the total field. The helpers return per-row controls in row order, so index k always means row
// k+1.
class DimenzTest : public WindowTest
{
protected:
    // The window under test. HandOverFromMeasureSelection swaps it for a fresh one, so the helpers
    // read whichever window w points to at the moment.
    Dimenz* w = nullptr;
    // Counts text-change events per watched control; reset() zeroes the counts before a step whose
    // writes are being measured.
    TextEvents events;

    // Runs before each test: base set-up first, then the window, then the watchers. The watchers
    // need the controls to exist.
    void SetUp() override
    {
        WindowTest::SetUp();
        w = new Dimenz(nullptr, 1);
        // Only these 16 fields are watched; events.of is used on no other control.
        for (wxTextCtrl* f : areas())
            events.watch(f);
        events.watch(w->TextCtrl16);
    }

    // The 15 area fields, row 1 first; the layout test places row k+1 at y = 30*k.
    std::vector<wxTextCtrl*> areas() const
    {
        return {w->Plocha_1, w->Plocha_2,  w->Plocha_3,  w->Plocha_4,  w->Plocha_5,
                w->Plocha_6, w->Plocha_7,  w->Plocha_8,  w->Plocha_9,  w->Plocha_10,
                w->Plocha_11, w->Plocha_12, w->Plocha_13, w->Plocha_14, w->Plocha_15};
    }
    // The 15 category choices in row order; each must offer the 12 strings of kCategories.
    std::vector<wxChoice*> categories() const
    {
        return {w->Kategorie_1,  w->Kategorie_2,  w->Kategorie_3,  w->Kategorie_4,  w->Kategorie_5,
                w->Kategorie_6,  w->Kategorie_7,  w->Kategorie_8,  w->Kategorie_9,  w->Kategorie_10,
                w->Kategorie_11, w->Kategorie_12, w->Kategorie_13, w->Kategorie_14, w->Kategorie_15};
    }
    // The 15 slope choices in row order; each offers three entries, and a slope index of 0, 1 or 2
    // selects one.
    std::vector<wxChoice*> slopes() const
    {
        return {w->Sklon_1,  w->Sklon_2,  w->Sklon_3,  w->Sklon_4,  w->Sklon_5,  w->Sklon_6,  w->Sklon_7, w->Sklon_8,
                w->Sklon_9, w->Sklon_10, w->Sklon_11, w->Sklon_12, w->Sklon_13, w->Sklon_14, w->Sklon_15};
    }
    // Reads the first n area texts. area_texts(7) is used for the rows a preset type controls,
    // area_texts() for all 15.
    std::vector<std::string> area_texts(int n = 15) const
    {
        std::vector<std::string> out;
        for (int k = 0; k < n; ++k)
            out.push_back(s8(areas()[k]->GetValue()));
        return out;
    }
    // Lists the entries of CheckListBox2 in display order; an empty vector means the list holds
    // nothing.
    std::vector<std::string> offered() const
    {
        std::vector<std::string> out;
        for (unsigned i = 0; i < w->CheckListBox2->GetCount(); ++i)
            out.push_back(s8(w->CheckListBox2->GetString(i)));
        return out;
    }
    // Text of TextCtrl16, the total area field; "[m2]" is its empty-state text.
    std::string total() const { return s8(w->TextCtrl16->GetValue()); }
    // Text of TextCtrl1, the rainfall depth field; "---" until a station or own data gives it a
    // value.
    std::string depth() const { return s8(w->TextCtrl1->GetValue()); }

    // Types a text key by key, as the user does: every prefix is a text change.
    void type_keys(wxTextCtrl* f, const std::string& text)
    {
        // Sends each prefix of the text as its own change, so "1250" fires four changes: "1",
        // "12", "125", "1250". Tests use it to count how many writes one keystroke causes.
        for (size_t i = 1; i <= text.size(); ++i)
            type(f, utf8(text.substr(0, i)));
    }

    // A preset type locks only the area and category of rows 1 to 7. Rows 8 to 15 and every slope
    // choice stay enabled in every mode, so those are checked as always enabled.
    void expect_rows_locked(bool locked)
    {
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(areas()[k]->IsThisEnabled(), !locked) << "area " << k + 1;
            EXPECT_EQ(categories()[k]->IsThisEnabled(), !locked) << "category " << k + 1;
        }
        for (int k = 7; k < 15; ++k) {
            EXPECT_TRUE(areas()[k]->IsThisEnabled());
            EXPECT_TRUE(categories()[k]->IsThisEnabled());
        }
        for (wxChoice* s : slopes())
            EXPECT_TRUE(s->IsThisEnabled());
    }

    // Checks the i-th recorded dialog. The ASSERT stops the helper before indexing past the
    // recorded dialogs.
    void expect_message(size_t i, const char* text)
    {
        ASSERT_LT(i, dialogs().shown.size());
        const ShownDialog& d = dialogs().shown[i];
        EXPECT_EQ(d.kind, "message");
        EXPECT_EQ(d.message_utf8(), text);
        EXPECT_EQ(d.caption_utf8(), "Message");
        EXPECT_TRUE(d.style & wxOK);
        EXPECT_TRUE(d.style & wxCENTRE);
    }
};

// ---- construction -----------------------------------------------------------

TEST_F(DimenzTest, InitialState)
{
    EXPECT_FALSE(w->IsShown());
    EXPECT_EQ(s8(w->GetTitle()), "");
    EXPECT_EQ(s8(w->GetName()), "wxID_ANY");
    // The window's id differs from the 1 passed to the constructor.
    EXPECT_NE(w->GetId(), 1);
    EXPECT_EQ(w->GetParent(), nullptr);
    // The frame colour is taken from the system settings, so the expected value is read the same
    // way rather than fixed.
    EXPECT_EQ(w->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));
    EXPECT_EQ(w->GetPosition(), wxPoint(0, 0));

    // Development-area type and partial areas: own description.
    ASSERT_EQ(w->Choice1->GetCount(), 6u);
    const char* const types[6] = {"Bytové domy", "Rodinné domy", "Výroba a skladování", "Občanská vybavenost",
                                  "Rekreace a sport", "Vlastní"};
    for (unsigned i = 0; i < 6; ++i)
        EXPECT_EQ(s8(w->Choice1->GetString(i)), types[i]);
    // Index 5, the last of the six types, is the own-description mode the window starts in.
    EXPECT_EQ(w->Choice1->GetSelection(), 5);
    for (int k = 0; k < 15; ++k) {
        // Every area starts with the "---" placeholder, and no category or slope is chosen in any
        // row.
        EXPECT_EQ(s8(areas()[k]->GetValue()), "---");
        ASSERT_EQ(categories()[k]->GetCount(), 12u);
        for (unsigned c = 0; c < 12; ++c)
            EXPECT_EQ(s8(categories()[k]->GetString(c)), kCategories[c]);
        EXPECT_EQ(categories()[k]->GetSelection(), wxNOT_FOUND);
        ASSERT_EQ(slopes()[k]->GetCount(), 3u);
        EXPECT_EQ(s8(slopes()[k]->GetString(0)), "< 1 %");
        EXPECT_EQ(s8(slopes()[k]->GetString(1)), "1 - 5 %");
        EXPECT_EQ(s8(slopes()[k]->GetString(2)), "> 5 %");
        EXPECT_EQ(slopes()[k]->GetSelection(), wxNOT_FOUND);
        // Area, category and slope of one row share a y position; rows are 30 pixels apart, so row
        // 15 is at y = 420.
        EXPECT_EQ(areas()[k]->GetPosition(), wxPoint(5, 30 * k));
        EXPECT_EQ(categories()[k]->GetPosition(), wxPoint(125, 30 * k));
        EXPECT_EQ(slopes()[k]->GetPosition(), wxPoint(605, 30 * k));
    }
    // Own-description mode starts with every row unlocked. The total field stays disabled there,
    // because in that mode the total is computed rather than typed.
    expect_rows_locked(false);
    EXPECT_FALSE(w->TextCtrl16->IsThisEnabled());
    EXPECT_EQ(total(), "[m2]");
    EXPECT_FALSE(w->Button2->IsThisEnabled());
    EXPECT_TRUE(w->Button1->IsThisEnabled());

    // Rainfall.
    ASSERT_EQ(w->Choice2->GetCount(), 23u);
    EXPECT_EQ(s8(w->Choice2->GetString(0)), "Místní údaje");
    EXPECT_EQ(s8(w->Choice2->GetString(10)), "Pěčín");
    EXPECT_EQ(s8(w->Choice2->GetString(22)), "Horské lokality nad 650 m n.m.");
    EXPECT_EQ(w->Choice2->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(depth(), "---");
    EXPECT_FALSE(w->TextCtrl1->IsThisEnabled());
    EXPECT_EQ(s8(w->StaticText10->GetLabel()), "Návrhový úhrn srážek (t = 15 min, p = 0,2)");
    EXPECT_FALSE(w->CheckBox1->IsChecked());
    // The surcharge field is hidden at first but already holds 15, the percentage applied as soon
    // as the box is ticked (see SurchargeOnAStation).
    EXPECT_FALSE(w->TextCtrl17->IsShown());
    EXPECT_EQ(s8(w->TextCtrl17->GetValue()), "15");
    EXPECT_TRUE(w->TextCtrl17->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_FALSE(w->StaticText11->IsShown());
    EXPECT_TRUE(w->StaticText73->IsShown());
    EXPECT_EQ(s8(w->StaticText73->GetLabel()), "mm");

    // Planned measures: 17 items, nothing ticked, labels and fields disabled with their units.
    ASSERT_EQ(w->CheckListBox1->GetCount(), 17u);
    EXPECT_EQ(s8(w->CheckListBox1->GetString(0)), "Suchá (detenční) nádrž");
    EXPECT_EQ(s8(w->CheckListBox1->GetString(7)), "Soustředné povrchové vsakování");
    EXPECT_EQ(s8(w->CheckListBox1->GetString(12)), "Tůň / mokřad v urbanizované krajině");
    EXPECT_EQ(s8(w->CheckListBox1->GetString(16)), "Vodní prvky");
    for (unsigned i = 0; i < 17; ++i)
        EXPECT_FALSE(w->CheckListBox1->IsChecked(i));
    // The replacement list is empty until some row has a category; see
    // CategoriesRefreshTheReplacementList.
    EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
    EXPECT_EQ(s8(w->StaticText32->GetLabel()), "Soustředěné povrchové vsakování");
    EXPECT_EQ(s8(w->StaticText43->GetLabel()), "Tůň / mokřad");
    EXPECT_EQ(s8(w->StaticText27->GetLabel()), "Intenzivní:");
    EXPECT_EQ(w->StaticText27->GetPosition(), wxPoint(56, 520));
    wxStaticText* measure_labels[] = {w->StaticText15, w->StaticText16, w->StaticText17, w->StaticText18, w->StaticText19,
                                      w->StaticText20, w->StaticText21, w->StaticText22, w->StaticText23, w->StaticText24,
                                      w->StaticText25, w->StaticText26, w->StaticText27, w->StaticText28, w->StaticText29,
                                      w->StaticText30, w->StaticText31, w->StaticText32, w->StaticText33, w->StaticText34,
                                      w->StaticText35, w->StaticText36, w->StaticText37, w->StaticText38, w->StaticText39,
                                      w->StaticText40, w->StaticText41, w->StaticText42, w->StaticText43, w->StaticText44,
                                      w->StaticText45, w->StaticText46, w->StaticText47, w->StaticText48, w->StaticText49,
                                      w->StaticText50, w->StaticText51, w->StaticText52, w->StaticText53};
    for (wxStaticText* l : measure_labels)
        EXPECT_FALSE(l->IsThisEnabled()) << s8(l->GetName());
    // 22 measure fields, each disabled and 75 by 25 pixels, showing its unit as placeholder text:
    // [m2] for areas, [m3] for volumes.
    const std::pair<wxTextCtrl*, const char*> measure_fields[] = {
        {w->TextCtrl2, "[m2]"},  {w->TextCtrl3, "[m3]"},  {w->TextCtrl4, "[m2]"},  {w->TextCtrl5, "[m3]"},
        {w->TextCtrl6, "[m3]"},  {w->TextCtrl7, "[m2]"},  {w->TextCtrl8, "[m2]"},  {w->TextCtrl9, "[m2]"},
        {w->TextCtrl10, "[m2]"}, {w->TextCtrl11, "[m2]"}, {w->TextCtrl12, "[m2]"}, {w->TextCtrl13, "[m3]"},
        {w->TextCtrl14, "[m3]"}, {w->TextCtrl15, "[m3]"}, {w->TextCtrl18, "[m2]"}, {w->TextCtrl19, "[m3]"},
        {w->TextCtrl20, "[m2]"}, {w->TextCtrl21, "[m3]"}, {w->TextCtrl22, "[m2]"}, {w->TextCtrl23, "[m2]"},
        {w->TextCtrl24, "[m2]"}, {w->TextCtrl25, "[m2]"}};
    for (const auto& f : measure_fields) {
        EXPECT_FALSE(f.first->IsThisEnabled()) << s8(f.first->GetName());
        EXPECT_EQ(s8(f.first->GetValue()), f.second) << s8(f.first->GetName());
        EXPECT_EQ(f.first->GetSize(), wxSize(75, 25));
    }
    EXPECT_EQ(w->TextCtrl25->GetPosition(), wxPoint(678, 520));

    // Results and costs.
    for (wxTextCtrl* f : {w->TextCtrl26, w->TextCtrl27, w->TextCtrl28, w->TextCtrl29, w->TextCtrl30, w->TextCtrl31,
                          w->TextCtrl32, w->TextCtrl33, w->TextCtrl34, w->TextCtrl35, w->TextCtrl36})
        EXPECT_EQ(s8(f->GetValue()), "-") << s8(f->GetName());
    EXPECT_EQ(s8(w->TextCtrl37->GetValue()), "");
    EXPECT_EQ(s8(w->TextCtrl38->GetValue()), "");
    EXPECT_EQ(w->TextCtrl37->GetBackgroundColour(), wxColour(80, 140, 255));
    EXPECT_EQ(w->TextCtrl38->GetBackgroundColour(), wxColour(100, 230, 155));
    EXPECT_EQ(s8(w->StaticText54->GetLabel()), "Výsledky bez HDV");
    EXPECT_EQ(s8(w->StaticText63->GetLabel()), "Objem srážkové vody ke zpracování - V [m3]");
    EXPECT_EQ(s8(w->StaticText66->GetLabel()), "Odhad ekonomické náročnosti");

    // Status bar and menus.
    EXPECT_EQ(w->GetStatusBar(), w->StatusBar1);
    EXPECT_EQ(w->StatusBar1->GetFieldsCount(), 1);
    EXPECT_EQ(s8(w->StatusBar1->GetStatusText(0)), "");
    ASSERT_EQ(w->MenuBar1->GetMenuCount(), 1u);
    EXPECT_EQ(s8(w->MenuBar1->GetMenuLabelText(0)), "Nápověda");
    ASSERT_EQ(w->Menu1->GetMenuItemCount(), 2u);
    EXPECT_EQ(s8(w->MenuItem1->GetItemLabelText()), "O modulu");
    wxMenuItem* sub = w->Menu1->FindItemByPosition(1);
    EXPECT_EQ(s8(sub->GetItemLabelText()), "Dílčí části okna");
    EXPECT_EQ(sub->GetSubMenu(), w->MenuItem2);
    ASSERT_EQ(w->MenuItem2->GetMenuItemCount(), 5u);
    wxMenuItem* panels[5] = {w->MenuItem3, w->MenuItem4, w->MenuItem5, w->MenuItem6, w->MenuItem7};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->MenuItem2->FindItemByPosition(i), panels[i]);
        EXPECT_EQ(s8(panels[i]->GetItemLabelText()), "Panel " + std::to_string(i + 1));
    }

    // Tables.
    EXPECT_EQ(w->mat_Ared.n_rows, 15u);
    EXPECT_EQ(w->mat_Ared.n_cols, 8u);
    EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
    // Spot checks of the built-in tables. Uhrn_Srazek_Mat(0, 2) = 16.5 reappears as the depth of
    // station index 1 in StationFillsTheDepth, and poradi_opatreni(16) = 17 is the last of the 17
    // measures.
    EXPECT_EQ(w->soucinitel_odtoku(0, 0), 0.95);
    EXPECT_EQ(w->LimKMZI(1, 0), 1.1);
    EXPECT_EQ(w->mat_HDV(19, 5), 1.4);
    EXPECT_EQ(w->Uhrn_Srazek_Mat(0, 2), 16.5);
    EXPECT_EQ(w->mat_Naplo(4, 0), 29.0);
    EXPECT_EQ(w->mat_ceny(2, 2), 29000.0);
    EXPECT_EQ(w->poradi_opatreni(16), 17.0);
    EXPECT_EQ(w->helsinki_green_factor(9), 2.2);
    EXPECT_TRUE(w->submat_HDV.is_empty());
    EXPECT_TRUE(w->submat_Nahrady.is_empty());
    // No replacement text is set before any category is chosen.
    for (const wxString& n : w->Nahrady)
        EXPECT_TRUE(n.empty());
    // Construction must not pop up any dialog.
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(DimenzTest, LayoutColoursAndFonts)
{
    // One expected panel: its name, its position and size inside ScrolledWindow1, and its
    // background colour.
    struct PanelCase {
        wxPanel* panel;
        const char* name;
        wxPoint pos;
        wxSize size;
        wxColour colour;
    };
    // Six panels, all direct children of ScrolledWindow1. Panel4 is blue, while Panel5 and Panel6
    // share the green of TextCtrl38.
    const PanelCase panels[] = {
        {w->Panel1, "ID_PANEL1", {10, 24}, {810, 52}, wxSystemSettings::GetColour(wxSYS_COLOUR_MENU)},
        {w->Panel2, "ID_PANEL2", {10, 75}, {810, 500}, wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE)},
        {w->Panel3, "ID_PANEL3", {830, 24}, {810, 551}, wxColour(208, 208, 208)},
        {w->Panel4, "ID_PANEL4", {290, 675}, {510, 163}, wxColour(80, 140, 255)},
        {w->Panel5, "ID_PANEL5", {850, 675}, {510, 163}, wxColour(100, 230, 155)},
        {w->Panel6, "ID_PANEL6", {1380, 675}, {260, 138}, wxColour(100, 230, 155)},
    };
    for (const PanelCase& p : panels) {
        EXPECT_EQ(s8(p.panel->GetName()), p.name);
        EXPECT_EQ(p.panel->GetParent(), w->ScrolledWindow1);
        EXPECT_EQ(p.panel->GetPosition(), p.pos) << p.name;
        EXPECT_EQ(p.panel->GetSize(), p.size) << p.name;
        EXPECT_EQ(p.panel->GetBackgroundColour(), p.colour) << p.name;
        EXPECT_TRUE(p.panel->HasFlag(wxTAB_TRAVERSAL));
    }
    EXPECT_EQ(w->ScrolledWindow1->GetParent(), w);
    int ux = 0, uy = 0;
    w->ScrolledWindow1->GetScrollPixelsPerUnit(&ux, &uy);
    EXPECT_EQ(ux, 2);
    EXPECT_EQ(uy, 2);
    // Lower bounds only: the virtual area must at least reach past Panel6 (1380 + 260 = 1640) and
    // below the bottom panels (675 + 163 = 838).
    EXPECT_GE(w->ScrolledWindow1->GetVirtualSize().x, 1650);
    EXPECT_GE(w->ScrolledWindow1->GetVirtualSize().y, 900);
    EXPECT_EQ(w->ScrolledWindow2->GetParent(), w->Panel2);
    // ScrolledWindow2 must be Panel2's first child. It holds the 15 rows: 475 virtual pixels
    // scroll within a 240-pixel view, enough for the last row at y = 420.
    EXPECT_EQ(w->Panel2->GetChildren().GetFirst()->GetData(), w->ScrolledWindow2);
    EXPECT_EQ(w->ScrolledWindow2->GetPosition(), wxPoint(70, 90));
    EXPECT_EQ(w->ScrolledWindow2->GetSize(), wxSize(720, 240));
    EXPECT_EQ(w->ScrolledWindow2->GetVirtualSize().y, 475);
    w->ScrolledWindow2->GetScrollPixelsPerUnit(&ux, &uy);
    EXPECT_EQ(ux, 2);
    EXPECT_EQ(uy, 2);

    // Buttons of the content area.
    EXPECT_EQ(s8(w->Button7->GetLabel()), "Výpočet");
    EXPECT_EQ(w->Button7->GetPosition(), wxPoint(552, 600));
    EXPECT_EQ(w->Button7->GetSize(), wxSize(550, 50));
    EXPECT_EQ(w->Button7->GetFont().GetPointSize(), 14);
    EXPECT_EQ(w->Button7->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // Info buttons are 25 by 25 with label "i". Positions are relative to each button's parent,
    // which is why Button12 sits at (15, 25) inside Panel6.
    const std::pair<wxButton*, wxPoint> info[] = {{w->Button8, {812, 700}},  {w->Button9, {812, 725}},
                                                  {w->Button10, {812, 750}}, {w->Button11, {812, 775}},
                                                  {w->Button12, {15, 25}},   {w->Button13, {17, 16}},
                                                  {w->Button3, {17, 35}},    {w->Button4, {17, 178}},
                                                  {w->Button5, {17, 385}},   {w->Button6, {17, 445}}};
    for (const auto& b : info) {
        EXPECT_EQ(s8(b.first->GetLabel()), "i");
        EXPECT_EQ(b.first->GetPosition(), b.second) << s8(b.first->GetName());
        EXPECT_EQ(b.first->GetSize(), wxSize(25, 25));
    }
    EXPECT_EQ(w->Button12->GetParent(), w->Panel6);

    // Panel numbers 1 to 5, 18 point bold; headings 10 point bold.
    for (wxStaticText* n : {w->StaticText2, w->StaticText4, w->StaticText14, w->StaticText59, w->StaticText65}) {
        EXPECT_EQ(n->GetFont().GetPointSize(), 18);
        EXPECT_EQ(n->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    }
    EXPECT_EQ(s8(w->StaticText65->GetLabel()), "5");
    for (wxStaticText* h : {w->StaticText1, w->StaticText3, w->StaticText12, w->StaticText13, w->StaticText54,
                            w->StaticText60}) {
        EXPECT_EQ(h->GetFont().GetPointSize(), 10);
        EXPECT_EQ(h->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    }

    // Every control is named after its identifier constant; the identifiers are distinct.
    std::set<wxString> names;
    std::set<int> ids;
    int controls = 0;
    // Recurses into every child, named or not, but counts only windows whose name starts with
    // "ID_".
    std::function<void(wxWindow*)> walk = [&](wxWindow* win) {
        for (wxWindow* c : win->GetChildren()) {
            if (c->GetName().StartsWith(wxASCII_STR("ID_"))) {
                ++controls;
                names.insert(c->GetName());
                ids.insert(c->GetId());
            }
            walk(c);
        }
    };
    walk(w);
    // Equal counts of controls, names and ids mean no two named controls share a name or an
    // identifier.
    EXPECT_EQ(controls, 183);
    EXPECT_EQ(names.size(), 183u);
    EXPECT_EQ(ids.size(), 183u);
    // Control names do not follow member numbers: TextCtrl1 is ID_TEXTCTRL18 and TextCtrl2 is
    // ID_TEXTCTRL19, so each pairing is checked explicitly.
    const std::pair<wxWindow*, const char*> named[] = {
        {w->TextCtrl1, "ID_TEXTCTRL18"},    {w->TextCtrl17, "ID_TEXTCTRL17"}, {w->TextCtrl2, "ID_TEXTCTRL19"},
        {w->TextCtrl25, "ID_TEXTCTRL40"},   {w->TextCtrl37, "ID_TEXTCTRL52"}, {w->TextCtrl38, "ID_TEXTCTRL53"},
        {w->TextCtrl34, "ID_TEXTCTRL49"},   {w->Plocha_15, "ID_TEXTCTRL15"},  {w->Kategorie_1, "ID_CHOICE3"},
        {w->Sklon_15, "ID_CHOICE32"},       {w->StaticText73, "ID_STATICTEXT73"},
        {w->StaticText59, "ID_STATICTEXT59"}, {w->ScrolledWindow2, "ID_SCROLLEDWINDOW2"},
        {w->ScrolledWindow1, "ID_SCROLLEDWINDOW1"}, {w->StatusBar1, "ID_STATUSBAR1"},
        {w->CheckListBox2, "ID_CHECKLISTBOX2"},
    };
    for (const auto& n : named)
        EXPECT_EQ(s8(n.first->GetName()), n.second);
}

TEST_F(DimenzTest, TwoWindowsAreIndependent)
{
    // A second window built with the same arguments; edits to w below must not reach it.
    Dimenz* other = new Dimenz(nullptr, 1);
    choose(w->Choice1, 0);
    type(w->TextCtrl16, wxASCII_STR("1000"));
    // Writes a table entry directly; the other window must still read 0 there, so the table is not
    // shared between windows.
    w->mat_HDV(0, 0) = 50;
    choose(w->Choice2, 1);
    EXPECT_EQ(s8(other->Plocha_1->GetValue()), "---");
    EXPECT_EQ(other->Choice1->GetSelection(), 5);
    EXPECT_FALSE(other->TextCtrl16->IsThisEnabled());
    EXPECT_EQ(other->mat_HDV(0, 0), 0.0);
    EXPECT_EQ(s8(other->TextCtrl1->GetValue()), "---");
    // Destroy only schedules deletion; pump() lets it happen before w is checked again.
    other->Destroy();
    pump();
    // w's own split survived: 0.18 of the typed 1000 in row 1.
    EXPECT_EQ(area_texts(1)[0], "180");
}

// ---- hand-over from the measure selection -----------------------------------

TEST_F(DimenzTest, HandOverFromMeasureSelection)
{
    // One hand-over: the type and slope answers passed to prevezmi_z_vyberu, and the slope index
    // expected in rows 1 to 7.
    struct Case {
        int type;   // the type answer: 0..4, -1 unanswered, or out of range
        int answer; // the slope answer: 0 "< 5 %", 1 "> 5 %", -1 unanswered, or out of range
        int slope;  // the slope category partial areas 1..7 get, -1 none
    };
    // A type answer is a preset only when it is 0 to 4, so 5, 7, -1 and -2 all fall back to own
    // description. A slope answer maps 0 to index 1 and 1 to index 2; anything else leaves no
    // slope. The slope applies even when the type does not.
    for (const Case c : {Case{0, -1, -1}, Case{4, 1, 2}, Case{-1, 0, 1}, Case{-1, -1, -1}, Case{2, 0, 1},
                         Case{5, 2, -1}, Case{-2, -5, -1}, Case{7, 1, 2}}) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " slope answer " + std::to_string(c.answer));
        // The fresh window is swapped into w so that the helpers and expect_rows_locked read it.
        // The fixture's own window waits in d and is swapped back at the end of the case.
        Dimenz* d = new Dimenz(nullptr, 1);
        std::swap(w, d);
        w->prevezmi_z_vyberu(c.type, c.answer);

        // The rule the cases follow; it decides the type selection, the locking and the enabling
        // of TextCtrl16 and Button2.
        const bool preset = c.type >= 0 && c.type < 5;
        EXPECT_EQ(w->Choice1->GetSelection(), preset ? c.type : 5);
        expect_rows_locked(preset);
        EXPECT_EQ(w->TextCtrl16->IsThisEnabled(), preset);
        EXPECT_EQ(w->Button2->IsThisEnabled(), preset);
        EXPECT_EQ(total(), "[m2]");
        // The hand-over fills only selections; areas and total keep their placeholders until a
        // total is typed.
        EXPECT_EQ(area_texts(), std::vector<std::string>(15, "---"));
        for (int k = 0; k < 15; ++k) {
            EXPECT_EQ(categories()[k]->GetSelection(), preset && k < 7 ? kPreset[k] : wxNOT_FOUND);
            EXPECT_EQ(slopes()[k]->GetSelection(), k < 7 ? c.slope : wxNOT_FOUND);
        }
        // A preset sets Nahr_Ploch to the type and builds the replacement list from the preset
        // categories. Nahrady[k] holds the entry of row k+1, and row 1 has none.
        if (preset) {
            EXPECT_EQ(w->Nahr_Ploch, c.type);
            EXPECT_EQ(offered(), kPresetOffers);
            EXPECT_TRUE(w->Nahrady[0].empty());
            for (int k = 1; k < 7; ++k)
                EXPECT_EQ(s8(w->Nahrady[k]), kPresetOffers[k - 1]);
        } else {
            EXPECT_TRUE(offered().empty());
        }
        EXPECT_TRUE(dialogs().shown.empty());

        // Typing a total afterwards splits it by the handed-over type.
        if (preset) {
            // Row 6 gets 0.07 of the total only for type 4, giving 70 of 1000. For types 0 and 2
            // its share is 0.
            type(w->TextCtrl16, wxASCII_STR("1000"));
            EXPECT_EQ(area_texts(7)[5], c.type == 4 ? "70" : "0");
        }
        // Puts the fixture's window back into w and destroys the fresh one; pump() completes the
        // pending deletion before the next case.
        std::swap(w, d);
        d->Destroy();
        pump();
    }
}

// ---- development-area type and partial areas --------------------------------

TEST_F(DimenzTest, PresetTypeSplitsTheTypedTotalOnce)
{
    // Choosing a preset type locks rows 1 to 7 and enables the total, but nothing is split while
    // the total still reads "[m2]".
    choose(w->Choice1, 0); // "Bytové domy" in own-description mode: no split yet
    expect_rows_locked(true);
    EXPECT_TRUE(w->TextCtrl16->IsThisEnabled());
    EXPECT_TRUE(w->Button2->IsThisEnabled());
    EXPECT_EQ(total(), "[m2]");
    EXPECT_EQ(area_texts(), std::vector<std::string>(15, "---"));
    EXPECT_EQ(events.of(w->TextCtrl16), 0);

    // Each keystroke splits once: seven area writes, none of which writes the total back.
    events.reset();
    type_keys(w->TextCtrl16, "1250");
    EXPECT_EQ(events.of(w->TextCtrl16), 4);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(events.of(areas()[k]), k < 7 ? 4 : 0) << "area " << k + 1;
    // Type 0 shares the total in proportions 0.18, 0.27, 0.04, 0.19, 0.29, 0 and 0.03, each
    // rounded half away from zero. For 1250 that gives 225, 337.5→338, 50, 237.5→238, 362.5→363, 0
    // and 37.5→38, which sum to 1252.
    EXPECT_EQ(area_texts(7), (std::vector<std::string>{"225", "338", "50", "238", "363", "0", "38"}));
    EXPECT_EQ(total(), "1250");
    // celkova_plocha keeps the parsed total as a float.
    EXPECT_EQ(w->celkova_plocha, 1250.0f);
    EXPECT_EQ(w->Nahr_Ploch, 0);

    // The rounding correction takes area 5 to 361 with one write, nothing else.
    events.reset();
    // The correction compares the area sum with celkova_plocha and removes the 2-metre excess from
    // row 5 alone, 363 → 361. Row 5 gets one write and the total none.
    w->kontrola_rozpocti_plochu();
    EXPECT_EQ(area_texts(7), (std::vector<std::string>{"225", "338", "50", "238", "361", "0", "38"}));
    EXPECT_EQ(events.of(w->Plocha_5), 1);
    EXPECT_EQ(events.of(w->TextCtrl16), 0);
    EXPECT_EQ(total(), "1250");

    // Another preset type re-splits the same total at once.
    type(w->TextCtrl16, wxASCII_STR("1000"));
    // Type 1 re-splits 1000 at once with shares 0.10, 0.18, 0.01, 0.53, 0.12, 0 and 0.06, which
    // sum exactly to 1000.
    choose(w->Choice1, 1);
    EXPECT_EQ(area_texts(7), (std::vector<std::string>{"100", "180", "10", "530", "120", "0", "60"}));
    EXPECT_EQ(w->Nahr_Ploch, 1);
    expect_rows_locked(true);

    // An empty total or one that is not a number gives zeros; a negative one negative areas.
    type(w->TextCtrl16, wxASCII_STR(""));
    EXPECT_EQ(area_texts(7), std::vector<std::string>(7, "0"));
    type(w->TextCtrl16, wxASCII_STR("abc"));
    EXPECT_EQ(area_texts(7), std::vector<std::string>(7, "0"));
    type(w->TextCtrl16, wxASCII_STR("12,5"));
    EXPECT_EQ(area_texts(7)[3], "6"); // 12 x 0.53
    type(w->TextCtrl16, wxASCII_STR("-1000"));
    EXPECT_EQ(area_texts(7)[0], "-100");

    // "Vlastní" keeps the split areas and unlocks them; the total keeps its text.
    type(w->TextCtrl16, wxASCII_STR("1000"));
    // Back to "Vlastní": rows unlock and the total is disabled. The split values remain in both
    // areas and total; nothing recomputes them.
    choose(w->Choice1, 5);
    expect_rows_locked(false);
    EXPECT_FALSE(w->TextCtrl16->IsThisEnabled());
    EXPECT_FALSE(w->Button2->IsThisEnabled());
    EXPECT_EQ(area_texts(7), (std::vector<std::string>{"100", "180", "10", "530", "120", "0", "60"}));
    EXPECT_EQ(total(), "1000");
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(DimenzTest, OwnDescriptionSumsTheAreasOnce)
{
    // In own-description mode each area change writes the total exactly once, and no other area is
    // written.
    events.reset();
    type(w->Plocha_1, wxASCII_STR("120"));
    EXPECT_EQ(total(), "120");
    EXPECT_EQ(events.of(w->TextCtrl16), 1);
    // 120 + 30.4 = 150.4, shown rounded as 150.
    type(w->Plocha_2, wxASCII_STR("30.4"));
    EXPECT_EQ(total(), "150");
    EXPECT_EQ(events.of(w->TextCtrl16), 2);
    for (int k = 2; k < 15; ++k)
        EXPECT_EQ(events.of(areas()[k]), 0);
    // An empty area counts as 0, so the total drops back to 120.
    type(w->Plocha_2, wxASCII_STR(""));
    EXPECT_EQ(total(), "120");
    // 120.5 shows as 121, and "1e3" parses as 1000. A "---" area then reads 0 again.
    type(w->Plocha_15, wxASCII_STR("0.5"));
    EXPECT_EQ(total(), "121"); // 120.5, away from zero
    type(w->Plocha_15, wxASCII_STR("1e3"));
    EXPECT_EQ(total(), "1120");
    type(w->Plocha_15, wxASCII_STR("---"));

    // Areas of 0.4 in two rows: the single-precision sum 0.8 shows as 1.
    type(w->Plocha_1, wxASCII_STR("0.4"));
    type(w->Plocha_3, wxASCII_STR("0.4"));
    EXPECT_EQ(total(), "1");

    // The split never runs in this mode, and the correction does nothing.
    const std::vector<std::string> before = area_texts();
    w->celkova_plocha = 5000;
    w->kontrola_rozpocti_plochu();
    EXPECT_EQ(area_texts(), before);

    // A slope choice changes nothing.
    events.reset();
    // Slopes feed neither the total nor the replacement list, so choosing one fires no total
    // change.
    choose(w->Sklon_3, 2);
    EXPECT_EQ(events.of(w->TextCtrl16), 0);
    EXPECT_EQ(total(), "1");
    EXPECT_TRUE(offered().empty());
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(DimenzTest, EditAndClear)
{
    // Type 0 split of 1000 gives 180, 270, 40, 190, 290, 0 and 30.
    choose(w->Choice1, 0);
    type(w->TextCtrl16, wxASCII_STR("1000"));

    // "Editovat": rows 1..7 free, the total follows the sum of all 15 areas.
    click(w->Button2);
    expect_rows_locked(false);
    EXPECT_FALSE(w->TextCtrl16->IsThisEnabled());
    EXPECT_TRUE(w->Button2->IsThisEnabled());
    EXPECT_EQ(w->Choice1->GetSelection(), 0);
    EXPECT_EQ(total(), "1000");
    // Row 3 goes from 40 to 45, giving 1005, and adding 50 in row 9 gives 1055.
    type(w->Plocha_3, wxASCII_STR("45"));
    EXPECT_EQ(total(), "1005");
    type(w->Plocha_9, wxASCII_STR("50"));
    EXPECT_EQ(total(), "1055");
    // Row 5 stays at 290 even though the sum (1055) differs from celkova_plocha (1000).
    w->celkova_plocha = 1000;
    w->kontrola_rozpocti_plochu(); // nothing to correct in edit mode
    EXPECT_EQ(area_texts(7)[4], "290");

    // A preset type chosen in edit mode: preset mode without a split.
    choose(w->Choice1, 2);
    EXPECT_TRUE(w->TextCtrl16->IsThisEnabled());
    EXPECT_EQ(area_texts(7)[2], "45");
    EXPECT_EQ(total(), "1055");

    // "Vymazat" in preset mode: everything cleared, rows 1..7 stay locked.
    const std::vector<std::string> offers = offered();
    // Button1 resets every area, category and slope and disables the total. A preset type survives
    // the clear with its locks, its selection and Nahr_Ploch.
    click(w->Button1);
    EXPECT_EQ(area_texts(), std::vector<std::string>(15, "---"));
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(categories()[k]->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(slopes()[k]->GetSelection(), wxNOT_FOUND);
    }
    EXPECT_FALSE(w->TextCtrl16->IsThisEnabled());
    EXPECT_EQ(total(), "[m2]");
    expect_rows_locked(true);
    EXPECT_EQ(w->Choice1->GetSelection(), 2);
    EXPECT_TRUE(w->Button2->IsThisEnabled());
    EXPECT_EQ(w->Nahr_Ploch, 2);
    EXPECT_EQ(offered(), offers); // the replacement list waits for the next refresh

    // "Vymazat" in own-description mode: the total follows the shrinking sum, then "[m2]".
    choose(w->Choice1, 5);
    type(w->Plocha_1, wxASCII_STR("10"));
    type(w->Plocha_2, wxASCII_STR("20"));
    events.reset();
    click(w->Button1);
    EXPECT_EQ(events.of(w->TextCtrl16), 16); // 15 running sums and "[m2]"
    EXPECT_EQ(total(), "[m2]");
    EXPECT_FALSE(w->TextCtrl16->IsThisEnabled());
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(DimenzTest, RoundingCorrectionEndsOnAnyTotal)
{
    choose(w->Choice1, 0);
    struct Case {
        const char* total;
        const char* area5_after;
    };
    // Each total is split by type 0 and then corrected. For 1003.5 the rounded shares 181, 271,
    // 40, 191, 291, 0 and 30 sum to 1004, only half a metre above the total, so row 5 keeps 291.
    // The 1e30 case has no expected area; it only has to return.
    const Case cases[] = {
        {"1000.5", "290"}, // fractional total: left to the input check
        {"1003.5", "291"}, // the split sums to 1004: half a metre off, nothing to do
        {"nan", "---"}, // a total that is not finite is not split
        {"inf", "---"},
        {"-inf", "---"},
        {"1e30", nullptr},
    };
    for (const Case& c : cases) {
        // Each total is typed into the same window, so each case starts from the areas the
        // previous one left.
        type(w->TextCtrl16, wxASCII_STR(c.total));
        w->kontrola_rozpocti_plochu();
        if (c.area5_after) {
            EXPECT_EQ(area_texts(7)[4], c.area5_after) << c.total;
        }
    }
    // Areas typed before a preset type was applied are corrected one metre at a time.
    choose(w->Choice1, 5);
    for (int k = 0; k < 7; ++k)
        type(areas()[k], wxASCII_STR("100"));
    choose(w->Choice1, 3);
    // The sum 700 is 15 below celkova_plocha 715, so row 5 rises from 100 to 115 and the other
    // rows are untouched.
    w->celkova_plocha = 715;
    w->kontrola_rozpocti_plochu();
    EXPECT_EQ(area_texts(7)[4], "115");
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(DimenzTest, CategoriesRefreshTheReplacementList)
{
    // The list follows rows in order, skipping rows with category 0. Rows 2, 4 and 5 hold 1, 11
    // and 1, and a duplicate category is listed once per row. Nahrady[3] is the text of row 4.
    choose(w->Kategorie_1, 0);
    choose(w->Kategorie_2, 1);
    choose(w->Kategorie_5, 1);
    choose(w->Kategorie_4, 11);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Komunikace - zpevněné", "Vodní toky", "Komunikace - zpevněné"}));
    EXPECT_TRUE(w->Nahrady[0].empty());
    EXPECT_EQ(s8(w->Nahrady[3]), "Vodní toky");
    // A tick placed by hand does not survive the refresh. Setting row 2 to 0 drops its entry,
    // empties Nahrady[1] and clears every tick.
    w->CheckListBox2->Check(0);
    choose(w->Kategorie_2, 0);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Vodní toky", "Komunikace - zpevněné"}));
    EXPECT_TRUE(w->Nahrady[1].empty());
    for (unsigned i = 0; i < w->CheckListBox2->GetCount(); ++i)
        EXPECT_FALSE(w->CheckListBox2->IsChecked(i));
}

TEST_F(DimenzTest, PartialAreaTableAndIncompleteRows)
{
    // With nothing entered, no row counts as incomplete. The table then holds zero areas and -1 in
    // columns 1 and 2, which hold the category and slope indices of unselected rows.
    EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);
    w->Nacti_data_Ared();
    EXPECT_EQ(arma::accu(arma::abs(w->mat_Ared.col(0))), 0.0);
    EXPECT_TRUE(arma::all(w->mat_Ared.col(1) == -1));
    EXPECT_TRUE(arma::all(w->mat_Ared.col(2) == -1));
    EXPECT_EQ(w->dostupna_plocha_strechy, 0.0f);

    // Four kinds of row are set up. Row 1 is complete. Row 9 has a slope only, and its comma text
    // ends at 12. Row 15 has a category only and a tiny area. Row 10 has a negative area and no
    // selection. The selections are set directly, with no change events.
    type(w->Plocha_1, wxASCII_STR("100.5"));
    w->Kategorie_1->SetSelection(0);
    w->Sklon_1->SetSelection(1);
    type(w->Plocha_9, wxASCII_STR(" 12,5"));
    w->Sklon_9->SetSelection(0); // a slope, no category
    type(w->Plocha_15, wxASCII_STR("0.0001"));
    w->Kategorie_15->SetSelection(6); // a category, no slope
    type(w->Plocha_10, wxASCII_STR("-5"));
    w->Nacti_data_Ared();
    // Row 1's coefficient 0.95 equals soucinitel_odtoku(0, 0) from InitialState. Rows missing a
    // category or a slope get 0 in column 3.
    EXPECT_EQ(w->mat_Ared(0, 0), 100.5);
    EXPECT_EQ(w->mat_Ared(0, 3), 0.95);
    EXPECT_EQ(w->mat_Ared(0, 6), 0.0);
    EXPECT_EQ(w->mat_Ared(8, 0), 12.0);
    EXPECT_EQ(w->mat_Ared(8, 3), 0.0);
    // Column 1 holds the category index, 6 for row 15.
    EXPECT_EQ(w->mat_Ared(14, 1), 6.0);
    EXPECT_EQ(w->mat_Ared(14, 3), 0.0);
    // Only row 1 has category 0, so its 100.5 is the whole available roof area.
    EXPECT_EQ(w->dostupna_plocha_strechy, 100.5f);
    // A row counts as incomplete when exactly one of category and slope is chosen. Row 10 has
    // neither, so only rows 9 and 15 count.
    EXPECT_EQ(w->kontrola_zadani_sklonu(), 2); // rows 9 and 15
}

// ---- rain-gauge station and climate-change surcharge ------------------------

TEST_F(DimenzTest, StationFillsTheDepth)
{
    // A station fills the depth with one decimal, keeps the field disabled and switches the label.
    choose(w->Choice2, 1);
    EXPECT_EQ(depth(), "16.5");
    EXPECT_FALSE(w->TextCtrl1->IsThisEnabled());
    EXPECT_EQ(s8(w->StaticText10->GetLabel()), kStationLabel);
    choose(w->Choice2, 22);
    EXPECT_EQ(depth(), "17.0");
    choose(w->Choice2, 3);
    EXPECT_EQ(depth(), "16.0");

    // "Místní údaje" keeps the last depth and opens the field.
    choose(w->Choice2, 0);
    EXPECT_EQ(depth(), "16.0");
    EXPECT_TRUE(w->TextCtrl1->IsThisEnabled());
    EXPECT_EQ(s8(w->StaticText10->GetLabel()), kOwnDataLabel);
    type(w->TextCtrl1, wxASCII_STR("22.7"));
    EXPECT_EQ(depth(), "22.7");
    EXPECT_EQ(total(), "[m2]"); // typing the depth changes nothing else
    // Returning to a station overwrites the own depth and locks the field again.
    choose(w->Choice2, 1);
    EXPECT_EQ(depth(), "16.5");
    EXPECT_FALSE(w->TextCtrl1->IsThisEnabled());
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(DimenzTest, SurchargeNeedsAStation)
{
    // Without a station each toggle shows the message in either direction. The box still takes the
    // new state, but the surcharge field stays hidden and no depth is filled.
    tick(w->CheckBox1, true);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    expect_message(0, kNoStation);
    EXPECT_TRUE(w->CheckBox1->IsChecked()); // the box keeps the click's state
    EXPECT_FALSE(w->TextCtrl17->IsShown());
    EXPECT_EQ(depth(), "---");
    tick(w->CheckBox1, false);
    ASSERT_EQ(dialogs().shown.size(), 2u);
    expect_message(1, kNoStation);
    EXPECT_FALSE(w->CheckBox1->IsChecked());

    // Choosing a station while the box is ticked unticks it, without a message.
    tick(w->CheckBox1, true);
    choose(w->Choice2, 1);
    EXPECT_FALSE(w->CheckBox1->IsChecked());
    EXPECT_FALSE(w->TextCtrl17->IsShown());
    EXPECT_EQ(depth(), "16.5");
    EXPECT_EQ(dialogs().shown.size(), 3u);
}

TEST_F(DimenzTest, SurchargeOnAStation)
{
    // The 15 % default applies at once: 16.5 × 1.15 = 18.975 shows as 19.0.
    choose(w->Choice2, 1); // Brno
    tick(w->CheckBox1, true);
    EXPECT_TRUE(w->TextCtrl17->IsShown());
    EXPECT_TRUE(w->StaticText11->IsShown());
    EXPECT_EQ(s8(w->TextCtrl17->GetValue()), "15");
    EXPECT_EQ(depth(), "19.0");
    EXPECT_FALSE(w->TextCtrl1->IsThisEnabled());

    struct Case {
        const char* percent;
        const char* depth;
    };
    // Each percentage scales the station's 16.5. Zero, negative, empty and non-numeric input all
    // leave 16.5. In "12,5" the comma ends the number, so 16.5 × 1.12 = 18.48 shows as 18.5.
    for (const Case c : {Case{"10", "18.1"}, Case{"20", "19.8"}, Case{"0", "16.5"}, Case{"-5", "16.5"},
                         Case{"", "16.5"}, Case{"abc", "16.5"}, Case{"12,5", "18.5"}}) {
        type(w->TextCtrl17, wxASCII_STR(c.percent));
        EXPECT_EQ(depth(), c.depth) << c.percent;
    }
    EXPECT_TRUE(dialogs().shown.empty());

    // Above 20 %: the message, then "0" and the depth without surcharge; the box stays ticked.
    for (const char* refused : {"21", "20.5"}) {
        dialogs().reset();
        type(w->TextCtrl17, wxASCII_STR(refused));
        ASSERT_EQ(dialogs().shown.size(), 1u) << refused;
        expect_message(0, kOutOfRange);
        EXPECT_EQ(s8(w->TextCtrl17->GetValue()), "0");
        EXPECT_EQ(depth(), "16.5");
        EXPECT_TRUE(w->CheckBox1->IsChecked());
    }

    // Typing 25 key by key applies 2 % after the first key, the message after the second.
    dialogs().reset();
    type(w->TextCtrl17, wxASCII_STR("2"));
    EXPECT_EQ(depth(), "16.8");
    type(w->TextCtrl17, wxASCII_STR("25"));
    EXPECT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(depth(), "16.5");

    // Switching off restores the saved depth and keeps the percentage text.
    type(w->TextCtrl17, wxASCII_STR("10"));
    tick(w->CheckBox1, false);
    EXPECT_FALSE(w->TextCtrl17->IsShown());
    EXPECT_FALSE(w->StaticText11->IsShown());
    EXPECT_EQ(depth(), "16.5");
    EXPECT_EQ(s8(w->TextCtrl17->GetValue()), "10");

    // Mountain sites, 5 %.
    choose(w->Choice2, 22);
    tick(w->CheckBox1, true);
    type(w->TextCtrl17, wxASCII_STR("5"));
    EXPECT_EQ(depth(), "17.8");

    // Another station while the surcharge is on: plain depth, box unticked, no message.
    dialogs().reset();
    choose(w->Choice2, 12);
    EXPECT_FALSE(w->CheckBox1->IsChecked());
    EXPECT_FALSE(w->TextCtrl17->IsShown());
    EXPECT_EQ(depth(), "19.5");
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(DimenzTest, SurchargeOnOwnData)
{
    // On own data the surcharge scales the typed depth, 20 × 1.15 = 23.0, and the field stays
    // editable.
    choose(w->Choice2, 0);
    type(w->TextCtrl1, wxASCII_STR("20"));
    tick(w->CheckBox1, true);
    EXPECT_EQ(depth(), "23.0");
    EXPECT_TRUE(w->TextCtrl1->IsThisEnabled());
    // "1" gives 20.2, then "10" gives 22.0; each step starts from the saved 20, not from the last
    // surcharged value.
    type_keys(w->TextCtrl17, "10"); // "1" then "10"
    EXPECT_EQ(depth(), "22.0");
    tick(w->CheckBox1, false);
    EXPECT_EQ(depth(), "20.0");

    // The own depth passes through single precision.
    type(w->TextCtrl1, wxASCII_STR("16.55"));
    tick(w->CheckBox1, true);
    tick(w->CheckBox1, false);
    EXPECT_EQ(depth(), "16.5");

    // While the surcharge is on, a depth typed meanwhile is replaced from the saved one.
    type(w->TextCtrl1, wxASCII_STR("20"));
    tick(w->CheckBox1, true);
    type(w->TextCtrl1, wxASCII_STR("30"));
    type(w->TextCtrl17, wxASCII_STR("10"));
    EXPECT_EQ(depth(), "22.0");
    tick(w->CheckBox1, false);
    EXPECT_EQ(depth(), "20.0");

    // A depth that is not a number reads 0.
    type(w->TextCtrl1, wxASCII_STR("---"));
    tick(w->CheckBox1, true);
    EXPECT_EQ(depth(), "0.0");
    tick(w->CheckBox1, false);

    // A negative depth gets no surcharge.
    type(w->TextCtrl1, wxASCII_STR("-5"));
    tick(w->CheckBox1, true);
    EXPECT_EQ(depth(), "-5.0");
    EXPECT_TRUE(dialogs().shown.empty());
}

// ---- help -------------------------------------------------------------------

struct HelpCase {
    // Name of the handler whose dialog is expected; it is the key into the trigger map.
    const char* handler;
    const char* title;
    const char* text;
};

// Expected caption and message of each help dialog, compared byte for byte, including trailing
// spaces and newlines.
const HelpCase kHelp[] = {
    {"O_modulu",
     "Nápověda k modulu \"Dimenzování\"",
     "Modul \"Dimenzování\" pomáhá uživateli QVN software s jednoduchým posouzením vlivu zvoleného HDV na "
     "hydrologickou situaci v jeho zájmovém území. Uživatel zadává zjednodušenou charakteristiku území a může "
     "přidávat i různá opatření HDV. Po stisknutí tlačítka \"Výpočet\" dojde k určení vybraných charakteristik a "
     "indexů.\n\nModul se skládá z několika částí - panelů:\n - Panely 1 a 2 slouží k zjednodušenému popisu "
     "zájmového území.\n - Panel 3 slouží k aplikaci vybraných opatření HDV.\n - Panely 4 a 5 uvádí vypočtené "
     "výsledky.\n\n"},
    {"i_Panel_1",
     "Nápověda k Panelu 1",
     "Pokud je zvolena některá z možností, dojde k předvyplnění kategorií ploch v \"Panelu 1\". Po zadání \"Plochy "
     "řešeného území v Panelu 2\" dojde k rozdělení této plochy mezi jednotlivé kategorie. Klíč k procentuálnímu "
     "rozdělení je uveden v \"Manuálu k software\". \n\nPokud do okna \"Dimenzování\" přecházíte skrze okno \"Výběr "
     "opatření\", je \"Typ rozvojové plochy\" předvyplněn automaticky."},
    {"i_Panel_2",
     "Nápověda k Panelu 2",
     "Zde uživatel zadává zjednodušený popis zájmové lokality. Vybere příslušnou kategorii využití území, vyplní "
     "plochu [ m2 ] a zvolí kategorii sklonu. Celkem je možné zadat až 15 dílčích kategorií ploch, které spolu "
     "tvoří zájmové území.\n\nDále je nutné vyplnit informaci o předpokládaných srážkových poměrech. Je možné "
     "zvolit přednastavené hodnoty nebo zvolit místně platné údaje (zadává uživatel)."},
    {"i_Panel_3",
     "Nápověda k Panelu 3",
     "Ze seznamu opatření HDV zvolte ta, která chcete aplikovat na definované území (viz. \"Panel 2\") a uveďte "
     "jejich plochu [ m2 ] nebo objem [ m3 ]. V kolonce \"Náhrada plochy\" zaškrtněte, které plochy budou opatření "
     "HDV nahrazovat.\nSystém automaticky hlídá množství dostupné náhradní plochy.\nPokud chcete aplikovat \"Zelené "
     "střechy\", není nutné zaškrtávat žádnou \"Náhradní plochu\". Dostupná plocha je automaticky kontrolována "
     "proti celkovým plochám střech zadaným v \"Panelu 2\"."},
    {"i_Panel_4",
     "Nápověda k Panelu 4",
     "V modrém panelu jsou uvedeny výsledky, které odpovídají charakteristice území definovaného uživatelem (viz. "
     "\"Panel 2\"). \nVýsledky se vztahují na celé zájmové území (všechny odtokové linie v zájmovém území)."},
    {"i_Panel_5",
     "Nápověda k Panelu 5",
     "V zeleném panelu jsou uvedeny výsledky, kterých bylo dosaženo po započtení zvolených opatření HDV ( viz. "
     "\"Panel 3\" ) na území definovaném uživatelem ( viz. \"Panel 2\"). \nVýsledky se vztahují na celé zájmové "
     "území (všechny odtokové linie v zájmovém území)."},
    {"i_typ_rozvoj_ploch",
     "Nápověda k položce \"Typ rozvojové plochy\"",
     "Volbu typu rozvojové plochy doporučujeme, protože lze potom využít výpočet koeficientu modrozelené "
     "infrastruktury ke stanovení úrovně opatření. Volba typu rozvojové plochy také umožní v dalším kroku případně "
     "využít předvyplnění využití území automaticky podle obvyklé (průměrné) struktury zástavby daného typu (je "
     "vhodné využít, pokud ještě neznáme plán budoucí zástavby).\n\nV obecné terminologii je občanská vybavenost "
     "(plochy občanského vybavení) poměrně širokou kategorií. V rámci QVN je uvažována pouze „Občanská vybavenost – "
     "komerční“."},
    {"i_plocha_reseneho_uzemi_Click",
     "Nápověda k položce - Plocha řešeného území",
     "Po zadání celkové plochy řešeného území se vyplní předpokládané využití území automaticky podle obvyklé "
     "(průměrné) struktury zástavby daného typu (je vhodné využít, pokud ještě neznáme plán budoucí zástavby). "
     "Pokud naopak doplníte rozlohu jednotlivých vybraných kategorií ploch v režimu editace, plocha řešeného území "
     "se dopočítá automaticky."},
    {"i_vypln_plochy_kategorie_sklony_Click",
     "Nápověda k položkám - Dílčí plochy, kategorie a sklony území",
     "Uveďte plochu dílčí části zájmového území v m2. K této ploše dále vyberte typ ( kategorii ) povrchu dle "
     "nabídky. Jako poslední vyberte sklon území. Všechny tyto informace jsou uvedeny v územně plánovací "
     "dokumentaci nebo prováděcím projektu. Pokud je zájmové území tvořeno více dílčími plochami, je nutné vyplnit "
     "údaje pro každou dílčí plochu území zvlášť. Pokud se v území nachází jeden typ plochy, ale s různými sklony, "
     "je možné vložit je do zadání jako samostatné dílčí plochy. Bude tedy 2x vložena položka stejného typu, ale "
     "jiného sklonu a rozlohy. Celkově je možné vyplnit až 15 dílčích ploch.   "},
    {"i_srazkomerna_stanice_Click",
     "Nápověda k položce - Nejbližší srážkoměrná stanice",
     "Ze seznamu vyberte nejbližší srážkoměrnou stanici. V případě, že se Vaše lokalita nachází v nadmořské výšce "
     "nad 650 m n.m., zvolte možnost 'Horské lokality'.\n \nPokud máte údaje pro Vaši lokalitu, zvolte možnost "
     "'Místní údaje' a vyplňte je do tabulky 'Návrhové úhrny srážek'.\n\nVíce informací naleznete v ČSN 75 9010."},
    {"i_klimazmena_Click",
     "Nápověda k položce \"Klimatická změna\"",
     "Pokud chce uživatel do výpočtu zahrnout vliv klimatické změny je nutné tuto možnost zaškrtnout.\n\nDostupné "
     "studie naznačují, že v budoucnu by měla vzrůst intenzita srážek v průměru o zhruba 15 % oproti současnosti "
     "(rozsah odhadu je 10 - 20 %).\nUživateli je proto dána možnost tuto skutečnost zohlednit ve výpočtech.\n\n"},
    {"i_max_odtok_Click",
     "Nápověda k položce \"Maximální odtok\"",
     "Jedná se o maximální odtok (průtok) vody [ m3/s ], který odtéká z řešeného území po/ během srážkové události. "
     "Výpočet je realizován dle normy ČSN 75 6101 odst. 5.3.4.7. "},
    {"i_spec_odtok_Click",
     "Nápověda k položce \"Specifický odtok\"",
     "Specifický odtok vyjadřuje, jaké množství vody odtéká za jednotku času z jednotky plochy povodí (zájmového "
     "území)."},
    {"i_objem_Click",
     "Nápověda k položce \"Objem\"",
     "Jedná se o objem vody [ m3 ], který odteče z řešeného území po/během srážkové události s dobou trvání 15 min. "
     "Pro výpočet je použita racionální metoda."},
    {"i_KMZI_Click",
     "Nápověda k položce \"KMZI\"",
     "Koeficient modro-zelené infrastruktury (KMZI) hodnotí statistiku ploch v území z hlediska ekosystémových "
     "funkcí zeleně (např. mikroklima, biodiverzita, pobytové prostředí) a funkcí přirozeného oběhu vody (retence, "
     "vsakování, výpar a čištění vody). KMZI zohledňuje i přidané prvky HDV, které pomáhají zlepšit úroveň "
     "modro-zelené infrastruktury. Tabelární hodnoty indikovaných úrovní KMZI (nedostatečná, základní, velmi dobrá, "
     "výborná) závisí na zvoleném funkčním typu území, a jsou uvedeny v manuálu.\n\n"},
    {"i_odhad_cena_Click",
     "Nápověda k položce \"Cena\"",
     "Jedná se o orientační cenu za realizaci daných opatření HDV. Cena se počítá jako jednotková cena (Kč) za 1 m2 "
     "(případně 1 m3) realizace daného opatření HDV,\nnásobena daným počtem jednotek. V případě volby více opatření "
     "se pak jedná o součet cen za realizaci jednotlivých opatření.\nPoužité cenové údaje jsou platné pro rok 2023."},
};

TEST_F(DimenzTest, HelpTextsWordForWord)
{
    // How to raise each help dialog: a menu command for the module and panel texts, a button click
    // for the rest. .at() throws if a table row has no trigger.
    const std::map<std::string, std::function<void()>> trigger = {
        {"O_modulu", [&] { menu(w, w->MenuItem1->GetId()); }},
        {"i_Panel_1", [&] { menu(w, w->MenuItem3->GetId()); }},
        {"i_Panel_2", [&] { menu(w, w->MenuItem4->GetId()); }},
        {"i_Panel_3", [&] { menu(w, w->MenuItem5->GetId()); }},
        {"i_Panel_4", [&] { menu(w, w->MenuItem6->GetId()); }},
        {"i_Panel_5", [&] { menu(w, w->MenuItem7->GetId()); }},
        {"i_typ_rozvoj_ploch", [&] { click(w->Button13); }},
        {"i_plocha_reseneho_uzemi_Click", [&] { click(w->Button3); }},
        {"i_vypln_plochy_kategorie_sklony_Click", [&] { click(w->Button4); }},
        {"i_srazkomerna_stanice_Click", [&] { click(w->Button5); }},
        {"i_klimazmena_Click", [&] { click(w->Button6); }},
        {"i_max_odtok_Click", [&] { click(w->Button8); }},
        {"i_spec_odtok_Click", [&] { click(w->Button9); }},
        {"i_objem_Click", [&] { click(w->Button10); }},
        {"i_KMZI_Click", [&] { click(w->Button11); }},
        {"i_odhad_cena_Click", [&] { click(w->Button12); }},
    };
    // Equal sizes with unique keys mean every table row has a trigger and every trigger is tested.
    ASSERT_EQ(trigger.size(), std::size(kHelp));
    for (const HelpCase& h : kHelp) {
        // Reset per case so that exactly one dialog can be attributed to each trigger.
        dialogs().reset();
        trigger.at(h.handler)();
        ASSERT_EQ(dialogs().shown.size(), 1u) << h.handler;
        const ShownDialog& d = dialogs().shown[0];
        EXPECT_EQ(d.message_utf8(), h.text) << h.handler;
        EXPECT_EQ(d.caption_utf8(), h.title) << h.handler;
        EXPECT_TRUE(d.style & wxOK);
        EXPECT_TRUE(d.style & wxCENTRE);
    }
    // Help changes nothing.
    EXPECT_EQ(total(), "[m2]");
    EXPECT_EQ(w->Choice1->GetSelection(), 5);
}

// ---- what the window looks like ---------------------------------------------

TEST_F(DimenzTest, Drawn)
{
    // Fills the window the way a user would: type 0 split of 1250, station index 1, surcharge on.
    // The capture then shows a populated state.
    choose(w->Choice1, 0);
    type(w->TextCtrl16, wxASCII_STR("1250"));
    choose(w->Choice2, 1);
    tick(w->CheckBox1, true);
    w->Show();
    // The image is saved only when the environment variable is set; the checks below run either
    // way.
    const wxImage shot = settled_capture(w->ScrolledWindow1);
    if (const char* dir = std::getenv("TARVELLA_SCREENSHOT_DIR"))
        shot.SaveFile(wxString::FromUTF8(dir) + wxASCII_STR("/dimenz.png"), wxBITMAP_TYPE_PNG);
    // The blue and the two green panels are drawn where they belong (as far as the screen shows them).
    EXPECT_GT(count_colour(shot, wxColour(80, 140, 255), 10, wxRect(300, 690, 30, 60)), 1000);
    EXPECT_GT(count_colour(shot, wxColour(100, 230, 155), 10, wxRect(860, 690, 30, 60)), 1000);
    EXPECT_GT(count_colour(shot, wxColour(208, 208, 208), 10, wxRect(840, 200, 30, 60)), 1000);
}

} // namespace
