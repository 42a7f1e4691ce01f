/*
 * Builds the "Dimenzování opatření HDV" frame: a fixed-position layout of five numbered, coloured
 * panels. Panel 1 holds the development-area type, panel 2 the total and partial areas, the
 * rain-gauge station, the rainfall grid and the climate-change surcharge, and panel 3 the planned
 * measures with the Výpočet button below it. Along the bottom sit the results without and with
 * measures and the cost estimate. The constructor runs the build steps in a fixed order: static
 * boxes, the controls of each panel, the menu and status bars, the event bindings, and last the
 * data tables. Handlers are attached by control ID with Bind, so a control's ID, not its member
 * name, decides which handler it reaches.
 */
#include "Dimenzovani.h"

#include "dim_rainfall.h"
#include "dim_window.h"
#include "fit_text.h"
#include "text.h"

#include <wx/font.h>
#include <wx/settings.h>

using namespace dimensioning;
using namespace dimwin;

// Every control ID comes from wxNewId's running counter during static initialisation rather than
// from a fixed number, so code refers to IDs only by name. Member names and ID numbers often
// differ, as with TextCtrl32, which carries ID_TEXTCTRL47, and bind_handlers goes by the ID.
const long Dimenzovani::ID_STATICBOX3 = wxNewId();
const long Dimenzovani::ID_STATICBOX7 = wxNewId();
const long Dimenzovani::ID_STATICBOX5 = wxNewId();
const long Dimenzovani::ID_STATICBOX4 = wxNewId();
const long Dimenzovani::ID_STATICBOX2 = wxNewId();
const long Dimenzovani::ID_STATICBOX1 = wxNewId();
const long Dimenzovani::ID_STATICTEXT18 = wxNewId();
const long Dimenzovani::ID_CHOICE33 = wxNewId();
const long Dimenzovani::ID_STATICTEXT21 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL1 = wxNewId();
const long Dimenzovani::ID_STATICTEXT11 = wxNewId();
const long Dimenzovani::ID_BUTTON2 = wxNewId();
const long Dimenzovani::ID_STATICTEXT12 = wxNewId();
const long Dimenzovani::ID_STATICTEXT13 = wxNewId();
const long Dimenzovani::ID_STATICTEXT14 = wxNewId();
const long Dimenzovani::ID_SCROLLEDWINDOW1 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL16 = wxNewId();
const long Dimenzovani::ID_CHOICE4 = wxNewId();
const long Dimenzovani::ID_CHOICE5 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL2 = wxNewId();
const long Dimenzovani::ID_CHOICE1 = wxNewId();
const long Dimenzovani::ID_CHOICE19 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL3 = wxNewId();
const long Dimenzovani::ID_CHOICE6 = wxNewId();
const long Dimenzovani::ID_CHOICE20 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL4 = wxNewId();
const long Dimenzovani::ID_CHOICE7 = wxNewId();
const long Dimenzovani::ID_CHOICE21 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL5 = wxNewId();
const long Dimenzovani::ID_CHOICE8 = wxNewId();
const long Dimenzovani::ID_CHOICE22 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL6 = wxNewId();
const long Dimenzovani::ID_CHOICE9 = wxNewId();
const long Dimenzovani::ID_CHOICE23 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL7 = wxNewId();
const long Dimenzovani::ID_CHOICE10 = wxNewId();
const long Dimenzovani::ID_CHOICE24 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL8 = wxNewId();
const long Dimenzovani::ID_CHOICE11 = wxNewId();
const long Dimenzovani::ID_CHOICE25 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL9 = wxNewId();
const long Dimenzovani::ID_CHOICE12 = wxNewId();
const long Dimenzovani::ID_CHOICE26 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL17 = wxNewId();
const long Dimenzovani::ID_CHOICE13 = wxNewId();
const long Dimenzovani::ID_CHOICE27 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL18 = wxNewId();
const long Dimenzovani::ID_CHOICE14 = wxNewId();
const long Dimenzovani::ID_CHOICE28 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL19 = wxNewId();
const long Dimenzovani::ID_CHOICE15 = wxNewId();
const long Dimenzovani::ID_CHOICE29 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL20 = wxNewId();
const long Dimenzovani::ID_CHOICE16 = wxNewId();
const long Dimenzovani::ID_CHOICE30 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL21 = wxNewId();
const long Dimenzovani::ID_CHOICE17 = wxNewId();
const long Dimenzovani::ID_CHOICE31 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL22 = wxNewId();
const long Dimenzovani::ID_CHOICE18 = wxNewId();
const long Dimenzovani::ID_CHOICE32 = wxNewId();
const long Dimenzovani::ID_BUTTON11 = wxNewId();
const long Dimenzovani::ID_BUTTON9 = wxNewId();
const long Dimenzovani::ID_STATICTEXT4 = wxNewId();
const long Dimenzovani::ID_STATICTEXT6 = wxNewId();
const long Dimenzovani::ID_STATICTEXT9 = wxNewId();
const long Dimenzovani::ID_CHOICE2 = wxNewId();
const long Dimenzovani::ID_CHOICE3 = wxNewId();
const long Dimenzovani::ID_GRID2 = wxNewId();
const long Dimenzovani::ID_BUTTON12 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL15 = wxNewId();
const long Dimenzovani::ID_STATICTEXT1 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL47 = wxNewId();
const long Dimenzovani::ID_CHECKBOX1 = wxNewId();
const long Dimenzovani::ID_BUTTON8 = wxNewId();
const long Dimenzovani::ID_STATICTEXT58 = wxNewId();
const long Dimenzovani::ID_STATICTEXT59 = wxNewId();
const long Dimenzovani::ID_CHECKLISTBOX1 = wxNewId();
const long Dimenzovani::ID_STATICTEXT19 = wxNewId();
const long Dimenzovani::ID_CHECKLISTBOX2 = wxNewId();
const long Dimenzovani::ID_STATICTEXT2 = wxNewId();
const long Dimenzovani::ID_STATICTEXT3 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL23 = wxNewId();
const long Dimenzovani::ID_STATICTEXT5 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL24 = wxNewId();
const long Dimenzovani::ID_STATICTEXT7 = wxNewId();
const long Dimenzovani::ID_STATICTEXT8 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL25 = wxNewId();
const long Dimenzovani::ID_STATICTEXT22 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL26 = wxNewId();
const long Dimenzovani::ID_STATICTEXT26 = wxNewId();
const long Dimenzovani::ID_STATICTEXT27 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL27 = wxNewId();
const long Dimenzovani::ID_STATICTEXT29 = wxNewId();
const long Dimenzovani::ID_STATICTEXT30 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL29 = wxNewId();
const long Dimenzovani::ID_STATICTEXT31 = wxNewId();
const long Dimenzovani::ID_STATICTEXT32 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL30 = wxNewId();
const long Dimenzovani::ID_STATICTEXT28 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL28 = wxNewId();
const long Dimenzovani::ID_STATICTEXT33 = wxNewId();
const long Dimenzovani::ID_STATICTEXT34 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL31 = wxNewId();
const long Dimenzovani::ID_STATICTEXT35 = wxNewId();
const long Dimenzovani::ID_STATICTEXT36 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL32 = wxNewId();
const long Dimenzovani::ID_STATICTEXT37 = wxNewId();
const long Dimenzovani::ID_STATICTEXT38 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL33 = wxNewId();
const long Dimenzovani::ID_STATICTEXT68 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL51 = wxNewId();
const long Dimenzovani::ID_STATICTEXT39 = wxNewId();
const long Dimenzovani::ID_STATICTEXT40 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL34 = wxNewId();
const long Dimenzovani::ID_STATICTEXT41 = wxNewId();
const long Dimenzovani::ID_STATICTEXT42 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL35 = wxNewId();
const long Dimenzovani::ID_STATICTEXT44 = wxNewId();
const long Dimenzovani::ID_STATICTEXT45 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL37 = wxNewId();
const long Dimenzovani::ID_STATICTEXT46 = wxNewId();
const long Dimenzovani::ID_STATICTEXT47 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL38 = wxNewId();
const long Dimenzovani::ID_STATICTEXT48 = wxNewId();
const long Dimenzovani::ID_STATICTEXT49 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL39 = wxNewId();
const long Dimenzovani::ID_STATICTEXT69 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL50 = wxNewId();
const long Dimenzovani::ID_STATICTEXT50 = wxNewId();
const long Dimenzovani::ID_STATICTEXT51 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL40 = wxNewId();
const long Dimenzovani::ID_STATICTEXT52 = wxNewId();
const long Dimenzovani::ID_STATICTEXT53 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL41 = wxNewId();
const long Dimenzovani::ID_STATICTEXT54 = wxNewId();
const long Dimenzovani::ID_STATICTEXT55 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL42 = wxNewId();
const long Dimenzovani::ID_STATICTEXT56 = wxNewId();
const long Dimenzovani::ID_STATICTEXT57 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL43 = wxNewId();
const long Dimenzovani::ID_BUTTON13 = wxNewId();
const long Dimenzovani::ID_STATICTEXT23 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL10 = wxNewId();
const long Dimenzovani::ID_STATICTEXT16 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL36 = wxNewId();
const long Dimenzovani::ID_STATICTEXT24 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL11 = wxNewId();
const long Dimenzovani::ID_STATICTEXT20 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL12 = wxNewId();
const long Dimenzovani::ID_STATICTEXT25 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL13 = wxNewId();
const long Dimenzovani::ID_STATICTEXT17 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL46 = wxNewId();
const long Dimenzovani::ID_STATICTEXT10 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL14 = wxNewId();
const long Dimenzovani::ID_STATICTEXT15 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL44 = wxNewId();
const long Dimenzovani::ID_STATICTEXT43 = wxNewId();
const long Dimenzovani::ID_BUTTON7 = wxNewId();
const long Dimenzovani::ID_STATICTEXT70 = wxNewId();
const long Dimenzovani::ID_STATICTEXT66 = wxNewId();
const long Dimenzovani::ID_STATICTEXT67 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL45 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL49 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL48 = wxNewId();
const long Dimenzovani::ID_STATICTEXT71 = wxNewId();
const long Dimenzovani::ID_STATICTEXT72 = wxNewId();
const long Dimenzovani::ID_STATICTEXT65 = wxNewId();
const long Dimenzovani::ID_BUTTON1 = wxNewId();
const long Dimenzovani::ID_BUTTON3 = wxNewId();
const long Dimenzovani::ID_BUTTON4 = wxNewId();
const long Dimenzovani::ID_BUTTON5 = wxNewId();
const long Dimenzovani::ID_BUTTON6 = wxNewId();
const long Dimenzovani::ID_STATICTEXT61 = wxNewId();
const long Dimenzovani::ID_STATICTEXT60 = wxNewId();
const long Dimenzovani::ID_STATICTEXT63 = wxNewId();
const long Dimenzovani::ID_STATICTEXT64 = wxNewId();
const long Dimenzovani::ID_STATICTEXT62 = wxNewId();
const long Dimenzovani::ID_MENUITEM1 = wxNewId();
const long Dimenzovani::ID_MENUITEM2 = wxNewId();
const long Dimenzovani::ID_MENUITEM3 = wxNewId();
const long Dimenzovani::ID_MENUITEM4 = wxNewId();
const long Dimenzovani::ID_MENUITEM5 = wxNewId();
const long Dimenzovani::ID_MENUITEM6 = wxNewId();
const long Dimenzovani::ID_MENUITEM7 = wxNewId();
const long Dimenzovani::ID_STATUSBAR1 = wxNewId();

// The static table stays empty: every handler is attached in bind_handlers with Bind, by control
// ID.
wxBEGIN_EVENT_TABLE(Dimenzovani, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// Fixed panel colours: grey for the measures (panel 3), blue for the results without measures
// (panel 4), and green for the results with measures and for the cost box (panel 5). Labels placed
// on a panel take its colour as their background.
const wxColour kMeasuresColour(208, 208, 208);
const wxColour kResultsColour(80, 140, 255);
const wxColour kResultsHdvColour(100, 230, 155);

// Panels 1 and 2 follow the system's menu and application-workspace colours, so their shade
// depends on the desktop theme while the other panels keep fixed colours.
wxColour menu_colour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_MENU); }
wxColour workspace_colour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE); }

// A label of the frame on a panel of the given colour.
wxStaticText* panel_label(wxWindow* parent, long id, const char* name, const char* text, const wxPoint& pos,
                          const wxColour& colour)
{
    // The text is passed through tr before display, and the label's background is set to the
    // colour of the box it sits on so that it blends into that panel.
    wxStaticText* t = label(parent, id, name, tr(text), pos);
    t->SetBackgroundColour(colour);
    return t;
}

wxFont small_font()
{
    // An 8-point Swiss font with the default face, used by simple_choice.
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString,
                  wxFONTENCODING_DEFAULT);
}

wxChoice* simple_choice(wxWindow* parent, long id, const char* name, const wxPoint& pos, const wxSize& size,
                        const char* const* items, int count)
{
    // Gives the choice a simple border and the small font; the choice's items are items[0] to
    // items[count - 1].
    wxChoice* c = choice(parent, id, wxASCII_STR(name), pos, size, items, count, wxBORDER_SIMPLE);
    c->SetFont(small_font());
    return c;
}

} // namespace

Dimenzovani::Dimenzovani(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    // Two-step Create that ignores the id, position and size arguments: the frame always gets
    // wxID_ANY, a client area of 1650 by 900 and the screen position 20,20.
    Create(parent, wxID_ANY, tr("Dimenzování opatření HDV"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           wxASCII_STR("wxID_ANY"));
    SetClientSize(wxSize(1650, 900));
    Move(wxPoint(20, 20));
    // The window is left enabled: its user types, chooses and presses in it.
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));

    // The order matters. The boxes come first so later controls stand over them, and bind_handlers
    // follows every control's creation so that initial values and selections set while building
    // reach no handler. build_tables comes after build_measures because it fills CheckListBox1,
    // which is created there.
    build_boxes();
    build_areas();
    build_rainfall();
    build_measures();
    build_results();
    build_costs();
    build_help();
    build_bars();
    bind_handlers();
    build_tables();
}

// Nothing is freed by hand: every control has the frame or ScrolledWindow1 as parent, and
// wxWidgets destroys child windows together with their parent.
Dimenzovani::~Dimenzovani() {}

void Dimenzovani::build_boxes()
{
    // First, so that every later control stands on top of them.
    struct Box {
        // One static box per panel: where to store its pointer, its ID and window name, an
        // optional title, position, size, style, background colour, and whether it gets a bold
        // font in the given face.
        wxStaticBox** member;
        const long* id;
        const char* name;
        const char* text;
        wxPoint pos;
        wxSize size;
        long style;
        wxColour colour;
        bool bold;
        const char* face;
    };
    // Six boxes: panel 1 along the top left, panel 2 below it, panel 3 on the right, and along the
    // bottom the two results boxes and the cost box. Only the two results boxes carry a title.
    const Box boxes[] = {
        {&StaticBox3, &ID_STATICBOX3, "ID_STATICBOX3", "", wxPoint(1380, 675), wxSize(260, 138), 0, kResultsHdvColour,
         false, ""},
        {&StaticBox7, &ID_STATICBOX7, "ID_STATICBOX7", "", wxPoint(10, 24), wxSize(810, 50), 0, menu_colour(), false, ""},
        {&StaticBox5, &ID_STATICBOX5, "ID_STATICBOX5", "", wxPoint(10, 75), wxSize(810, 500), wxBORDER_NONE,
         workspace_colour(), true, "Arial"},
        {&StaticBox4, &ID_STATICBOX4, "ID_STATICBOX4", "Výsledky bez HDV", wxPoint(290, 675), wxSize(510, 138), 0,
         kResultsColour, true, ""},
        {&StaticBox2, &ID_STATICBOX2, "ID_STATICBOX2", "Výsledky po přidání HDV", wxPoint(850, 675), wxSize(510, 138), 0,
         kResultsHdvColour, true, ""},
        {&StaticBox1, &ID_STATICBOX1, "ID_STATICBOX1", "", wxPoint(830, 24), wxSize(810, 551), 0, kMeasuresColour, true,
         ""},
    };
    for (const Box& b : boxes) {
        // A box with empty text gets no label and skips tr. The new pointer goes both into the
        // member named in the table and into box.
        wxStaticBox* box = *b.member = new wxStaticBox(this, *b.id, *b.text ? tr(b.text) : wxString(), b.pos, b.size,
                                                       b.style, wxASCII_STR(b.name));
        box->SetBackgroundColour(b.colour);
        // Only the boxes marked bold get the 10-point bold font; the others keep the frame's
        // default font.
        if (b.bold)
            box->SetFont(bold_font(10, wxASCII_STR(b.face)));
    }
}

void Dimenzovani::build_areas()
{
    // Panel 1: the development-area type.
    StaticText18 = bold_label(this, ID_STATICTEXT18, "ID_STATICTEXT18", "Typ rozvojové plochy", wxPoint(60, 45), 10);
    StaticText18->SetBackgroundColour(menu_colour());
    Choice1 = choice(this, ID_CHOICE33, wxASCII_STR("ID_CHOICE33"), wxPoint(445, 40), wxSize(305, 24), kAreaTypeNames,
                     kAreaTypeItems, wxBORDER_SIMPLE);
    // The area type starts at kOwnAreaType. SetSelection sends no event, and OnPlochaAllText is
    // only bound later in any case.
    Choice1->SetSelection(kOwnAreaType);

    // Panel 2: the total area and the partial areas.
    StaticText21 = panel_label(this, ID_STATICTEXT21, "ID_STATICTEXT21", "Plocha řešeného území  [m2]", wxPoint(60, 100),
                               workspace_colour());
    // The total-area field starts with the text "[m2]" and disabled. bind_handlers ties it to
    // Rozpocti_plochu_dle_klice on every text change, so a SetValue on it also runs that handler.
    TextCtrl1 = field(this, ID_TEXTCTRL1, "ID_TEXTCTRL1", "[m2]", wxPoint(610, 95), wxSize(140, 25), wxBORDER_SIMPLE);
    TextCtrl1->Disable();
    StaticText11 = bold_label(this, ID_STATICTEXT11, "ID_STATICTEXT11", "Předpokládané využití území", wxPoint(16, 75),
                              10, wxASCII_STR("Arial"));
    StaticText11->SetBackgroundColour(workspace_colour());
    Button2 = info_button(this, ID_BUTTON2, "ID_BUTTON2", wxPoint(17, 240));
    // The column headings line up with the scrolled rows below them: area at 75 = 70 + 5, category
    // at 180 = 70 + 110 and slope at 675 = 70 + 605, where 70 is the scrolled window's x.
    StaticText12 = panel_label(this, ID_STATICTEXT12, "ID_STATICTEXT12", "Plocha [m2]", wxPoint(75, 125), workspace_colour());
    StaticText13 = panel_label(this, ID_STATICTEXT13, "ID_STATICTEXT13", "Kategorie", wxPoint(180, 125), workspace_colour());
    StaticText14 = panel_label(this, ID_STATICTEXT14, "ID_STATICTEXT14", "Sklon [%]", wxPoint(675, 125), workspace_colour());

    // The fifteen partial-area rows sit in a scrolled window only 240 pixels high, so only some of
    // them show at a time; it scrolls vertically only.
    ScrolledWindow1 = new wxScrolledWindow(this, ID_SCROLLEDWINDOW1, wxPoint(70, 150), wxSize(740, 240), wxVSCROLL,
                                           wxASCII_STR("ID_SCROLLEDWINDOW1"));
    ScrolledWindow1->SetBackgroundColour(workspace_colour());
    // Parallel tables indexed by row k give each row's member, ID and window-name number. Each
    // lists fifteen entries and the loop reads kPartialAreas of them, so the count and every table
    // must change together.
    wxTextCtrl** area_members[kPartialAreas] = {&Plocha_1,  &Plocha_2,  &Plocha_3,  &Plocha_4,  &Plocha_5,
                                                &Plocha_6,  &Plocha_7,  &Plocha_8,  &Plocha_9,  &Plocha_10,
                                                &Plocha_11, &Plocha_12, &Plocha_13, &Plocha_14, &Plocha_15};
    wxChoice** category_members[kPartialAreas] = {
        &Kategorie_1, &Kategorie_2,  &Kategorie_3,  &Kategorie_4,  &Kategorie_5,  &Kategorie_6,  &Kategorie_7, &Kategorie_8,
        &Kategorie_9, &Kategorie_10, &Kategorie_11, &Kategorie_12, &Kategorie_13, &Kategorie_14, &Kategorie_15};
    wxChoice** slope_members[kPartialAreas] = {&Sklon_1,  &Sklon_2,  &Sklon_3,  &Sklon_4,  &Sklon_5,
                                               &Sklon_6,  &Sklon_7,  &Sklon_8,  &Sklon_9,  &Sklon_10,
                                               &Sklon_11, &Sklon_12, &Sklon_13, &Sklon_14, &Sklon_15};
    const long* area_ids[kPartialAreas] = {&ID_TEXTCTRL16, &ID_TEXTCTRL2,  &ID_TEXTCTRL3,  &ID_TEXTCTRL4,
                                           &ID_TEXTCTRL5,  &ID_TEXTCTRL6,  &ID_TEXTCTRL7,  &ID_TEXTCTRL8,
                                           &ID_TEXTCTRL9,  &ID_TEXTCTRL17, &ID_TEXTCTRL18, &ID_TEXTCTRL19,
                                           &ID_TEXTCTRL20, &ID_TEXTCTRL21, &ID_TEXTCTRL22};
    // These numbers rebuild the window name from the same number as the ID: row 0 uses
    // ID_TEXTCTRL16, rows 1 to 8 use 2 to 9, and rows 9 to 14 use 17 to 22.
    const int area_numbers[kPartialAreas] = {16, 2, 3, 4, 5, 6, 7, 8, 9, 17, 18, 19, 20, 21, 22};
    const long* category_ids[kPartialAreas] = {&ID_CHOICE4,  &ID_CHOICE1,  &ID_CHOICE6,  &ID_CHOICE7,  &ID_CHOICE8,
                                               &ID_CHOICE9,  &ID_CHOICE10, &ID_CHOICE11, &ID_CHOICE12, &ID_CHOICE13,
                                               &ID_CHOICE14, &ID_CHOICE15, &ID_CHOICE16, &ID_CHOICE17, &ID_CHOICE18};
    // The same mapping for the category choices: row 0 is ID_CHOICE4, row 1 is ID_CHOICE1, and
    // rows 2 to 14 are ID_CHOICE6 to ID_CHOICE18.
    const int category_numbers[kPartialAreas] = {4, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    const long* slope_ids[kPartialAreas] = {&ID_CHOICE5,  &ID_CHOICE19, &ID_CHOICE20, &ID_CHOICE21, &ID_CHOICE22,
                                            &ID_CHOICE23, &ID_CHOICE24, &ID_CHOICE25, &ID_CHOICE26, &ID_CHOICE27,
                                            &ID_CHOICE28, &ID_CHOICE29, &ID_CHOICE30, &ID_CHOICE31, &ID_CHOICE32};
    for (int k = 0; k < kPartialAreas; ++k) {
        // Rows stand 30 pixels apart inside the scrolled window, and each control is 25 pixels
        // high: row 14 starts at 420 and ends at 445.
        const int y = 30 * k;
        // Each control is stored twice, in its named member and in the row arrays plochy,
        // kategorie and sklony, whose index k is the row number. The area field starts with the
        // text "---".
        plochy[k] = *area_members[k] = new wxTextCtrl(ScrolledWindow1, *area_ids[k], tr("---"), wxPoint(5, y),
                                                      wxSize(90, 25), 0, wxDefaultValidator,
                                                      numbered("ID_TEXTCTRL", area_numbers[k]));
        kategorie[k] = *category_members[k] =
            choice(ScrolledWindow1, *category_ids[k], numbered("ID_CHOICE", category_numbers[k]), wxPoint(110, y),
                   wxSize(475, 25), kSurfaceCategoryNames, kSurfaceCategories);
        // The slope names need no table: row 0 uses 5 and row k uses 18 + k, so row 1 is
        // ID_CHOICE19 and row 14 is ID_CHOICE32, matching slope_ids.
        sklony[k] = *slope_members[k] = choice(ScrolledWindow1, *slope_ids[k], numbered("ID_CHOICE", k == 0 ? 5 : 18 + k),
                                               wxPoint(605, y), wxSize(75, 25), kSlopeCategoryNames, kSlopeCategories);
    }
    // Scrolling moves 2 pixels per unit. The virtual height of 475 leaves room below the last
    // row's bottom edge at 445, and the virtual width of 350 is narrower than the window, so
    // nothing scrolls sideways.
    ScrolledWindow1->SetScrollRate(2, 2);
    ScrolledWindow1->SetVirtualSize(350, 475);

    // Both buttons sit below the list. Vymazat is bound to OnButton11Click and Editovat to
    // Editovat_Button_Click.
    Button11 = button(this, ID_BUTTON11, "ID_BUTTON11", "Vymazat", wxPoint(75, 395), wxSize(125, 25));
    Button9 = button(this, ID_BUTTON9, "ID_BUTTON9", "Editovat", wxPoint(215, 395), wxSize(125, 25));
}

void Dimenzovani::build_rainfall()
{
    // The permeability label and its choice Choice2 are created hidden, and Choice2 is also
    // disabled; OnChoice2Select is still bound to it.
    StaticText4 = panel_label(this, ID_STATICTEXT4, "ID_STATICTEXT4", "Propustnost území", wxPoint(360, 400),
                              workspace_colour());
    StaticText4->Hide();
    StaticText6 = panel_label(this, ID_STATICTEXT6, "ID_STATICTEXT6", "Nejbližší srážkoměrná stanice", wxPoint(60, 430),
                              workspace_colour());
    StaticText9 = panel_label(this, ID_STATICTEXT9, "ID_STATICTEXT9", "Návrhové úhrny srážek (p = 0,2)", wxPoint(28, 471),
                              workspace_colour());
    Choice2 = simple_choice(this, ID_CHOICE2, "ID_CHOICE2", wxPoint(610, 395), wxSize(140, 25), kPermeabilityNames,
                            kPermeabilityItems);
    Choice2->Disable();
    Choice2->Hide();
    // The station choice is bound to OnChoice3Select and gets its tooltip handling from
    // selection_as_tooltip.
    Choice3 = simple_choice(this, ID_CHOICE3, "ID_CHOICE3", wxPoint(610, 425), wxSize(140, 25), kStationNames,
                            kStationItems);
    selection_as_tooltip(Choice3);

    // One row of depths with one column per duration. The whole grid is disabled, so it takes no
    // input from the user even though editing is switched on below. Columns and rows cannot be
    // resized by dragging, and the grid shows no scrollbars.
    Grid2 = new wxGrid(this, ID_GRID2, wxPoint(28, 495), wxSize(772, 40), 0, wxASCII_STR("ID_GRID2"));
    Grid2->CreateGrid(1, kGridColumns, wxGrid::wxGridSelectCells);
    Grid2->Disable();
    Grid2->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxASCII_STR("Arial"),
                          wxFONTENCODING_DEFAULT));
    Grid2->DisableDragColSize();
    Grid2->DisableDragRowSize();
    Grid2->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    // The two marker columns are read-only and show "   ---" instead of a depth.
    for (int col : {kGridMinutesMarker, kGridHoursMarker}) {
        Grid2->SetReadOnly(0, col);
        Grid2->SetCellValue(0, col, wxASCII_STR("   ---"));
    }
    Grid2->EnableEditing(true);
    Grid2->EnableGridLines(true);
    Grid2->SetColLabelSize(20);
    Grid2->SetRowLabelSize(50);
    Grid2->SetDefaultRowSize(20, true);
    Grid2->SetDefaultColSize(38, true);
    // Durations in minutes from 5 to 120, then in hours from 4 to 72, each group led by its unit
    // heading. The table holds nineteen labels, one per column, so kGridColumns must stay in step
    // with it.
    const char* const column_labels[kGridColumns] = {"[min]", "5", "10", "15", "20", "30", "40", "60", "120", "[hod]",
                                                      "4",     "6", "8",  "10", "12", "18", "24", "48", "72"};
    for (int c = 0; c < kGridColumns; ++c)
        Grid2->SetColLabelValue(c, tr(column_labels[c]));
    Grid2->SetRowLabelValue(0, tr("[mm]"));
    fit_grid_labels(Grid2);
    // The cells take the grid's 8-point Arial font and its text colour, set after fit_grid_labels
    // has sized the labels.
    Grid2->SetDefaultCellFont(Grid2->GetFont());
    Grid2->SetDefaultCellTextColour(Grid2->GetForegroundColour());

    Button12 = info_button(this, ID_BUTTON12, "ID_BUTTON12", wxPoint(17, 425));
    // The infiltration-coefficient field and its label StaticText1 are created hidden; the field's
    // first text is a sample value.
    TextCtrl15 = field(this, ID_TEXTCTRL15, "ID_TEXTCTRL15", "např. 0.000015", wxPoint(235, 540), wxSize(140, 25),
                       wxBORDER_SIMPLE);
    TextCtrl15->Hide();
    StaticText1 = panel_label(this, ID_STATICTEXT1, "ID_STATICTEXT1", "Koeficient vsaku kv [m.s-1]", wxPoint(28, 545),
                              workspace_colour());
    StaticText1->Hide();
    // The surcharge field is the member TextCtrl32 but carries ID_TEXTCTRL47, which bind_handlers
    // ties to On_Klimazmena_TextEnter. It starts hidden with 15 in it; its 40-pixel width ends at
    // 800, just left of the "%" label at 802.
    TextCtrl32 = field(this, ID_TEXTCTRL47, "ID_TEXTCTRL47", "15", wxPoint(760, 468), wxSize(40, 25), wxBORDER_SIMPLE);
    TextCtrl32->Hide();
    CheckBox1 = new wxCheckBox(this, ID_CHECKBOX1, tr("Zahrnout klimatickou změnu:"), wxPoint(530, 471), wxDefaultSize,
                               0, wxDefaultValidator, wxASCII_STR("ID_CHECKBOX1"));
    // The climate-change box starts unticked and is bound to On_KlimaZmena_Check; Button8 beside
    // it goes to On_KlimaZmena_Click.
    CheckBox1->SetValue(false);
    // No background colour of its own: wxGTK would then draw the box without its tick.
    // It has none to draw; panel 2 shows through around it.
    Button8 = info_button(this, ID_BUTTON8, "ID_BUTTON8", wxPoint(500, 468));
    StaticText58 = panel_label(this, ID_STATICTEXT58, "ID_STATICTEXT58", "%", wxPoint(802, 471), workspace_colour());
    StaticText58->Hide();
}

void Dimenzovani::build_measures()
{
    StaticText59 = bold_label(this, ID_STATICTEXT59, "ID_STATICTEXT59", "Plánované prvky HDV", wxPoint(866, 26), 10);
    StaticText59->SetBackgroundColour(kMeasuresColour);
    // Both lists start with no items. build_tables appends the measure names to CheckListBox1,
    // whose toggles go to OnCheckListBox1Toggled.
    CheckListBox1 = new wxCheckListBox(this, ID_CHECKLISTBOX1, wxPoint(866, 45), wxSize(350, 150), 0, nullptr,
                                       wxBORDER_SIMPLE, wxDefaultValidator, wxASCII_STR("ID_CHECKLISTBOX1"));
    StaticText19 = bold_label(this, ID_STATICTEXT19, "ID_STATICTEXT19", "Náhrada plochy", wxPoint(1252, 26), 10);
    StaticText19->SetBackgroundColour(kMeasuresColour);
    CheckListBox2 = new wxCheckListBox(this, ID_CHECKLISTBOX2, wxPoint(1252, 45), wxSize(350, 150), 0, nullptr,
                                       wxBORDER_SIMPLE, wxDefaultValidator, wxASCII_STR("ID_CHECKLISTBOX2"));

    // One title per measure and, per input, a label and its field 120 pixels to the right.
    struct Input {
        // One input of a measure: the member, ID and name number of its label and of its field,
        // the label text, the unit shown as the field's first text, the field's own y, and row and
        // col, which are passed into the measure's MeasureControls entry.
        wxStaticText** label;
        const long* label_id;
        int label_number;
        const char* text;
        wxPoint pos;
        wxTextCtrl** field;
        const long* field_id;
        int field_number;
        const char* unit;
        int field_y;
        int row, col;
    };
    struct Measure {
        // One measure: its title label with member, ID, name number, text and position, followed
        // by its inputs in display order.
        wxStaticText** title;
        const long* title_id;
        int title_number;
        const char* text;
        wxPoint pos;
        std::vector<Input> inputs;
    };
    const char* area = "Plocha:";
    const char* retention = "Retenční objem:";
    const char* volume = "Objem:";
    // Seventeen measures in three columns at x 886, 1137 and 1388. Area inputs in [m2] take col 0
    // and volume inputs in [m3] take col 1. The row counts up with the measure from 0 to 16,
    // except for the intensive green roof, which takes kIntensiveRoofRow. kMeasures must equal the
    // seventeen entries listed.
    const Measure measures[kMeasures] = {
        {&StaticText2, &ID_STATICTEXT2, 2, "Suchá (detenční) nádrž", wxPoint(886, 225),
         {{&StaticText3, &ID_STATICTEXT3, 3, area, wxPoint(886, 250), &TextCtrl2, &ID_TEXTCTRL23, 23, "[m2]", 245, 0, 0},
          {&StaticText5, &ID_STATICTEXT5, 5, retention, wxPoint(886, 275), &TextCtrl3, &ID_TEXTCTRL24, 24, "[m3]", 270, 0, 1}}},
        {&StaticText7, &ID_STATICTEXT7, 7, "Retenční nádrž", wxPoint(886, 305),
         {{&StaticText8, &ID_STATICTEXT8, 8, area, wxPoint(886, 330), &TextCtrl4, &ID_TEXTCTRL25, 25, "[m2]", 325, 1, 0},
          {&StaticText22, &ID_STATICTEXT22, 22, retention, wxPoint(886, 355), &TextCtrl5, &ID_TEXTCTRL26, 26, "[m3]", 350, 1, 1}}},
        {&StaticText26, &ID_STATICTEXT26, 26, "Podzemní retenční nádrž", wxPoint(886, 385),
         {{&StaticText27, &ID_STATICTEXT27, 27, retention, wxPoint(886, 410), &TextCtrl6, &ID_TEXTCTRL27, 27, "[m3]", 405, 2, 1}}},
        {&StaticText29, &ID_STATICTEXT29, 29, "Dešťový záhon", wxPoint(886, 440),
         {{&StaticText30, &ID_STATICTEXT30, 30, area, wxPoint(886, 465), &TextCtrl8, &ID_TEXTCTRL29, 29, "[m2]", 460, 3, 0}}},
        {&StaticText31, &ID_STATICTEXT31, 31, "Zelené střechy", wxPoint(886, 495),
         {{&StaticText32, &ID_STATICTEXT32, 32, "Extenziv:", wxPoint(886, 520), &TextCtrl9, &ID_TEXTCTRL30, 30, "[m2]", 515, 4, 0},
          {&StaticText28, &ID_STATICTEXT28, 28, "Intenziv:", wxPoint(886, 545), &TextCtrl7, &ID_TEXTCTRL28, 28, "[m2]", 540, kIntensiveRoofRow, 0}}},
        {&StaticText33, &ID_STATICTEXT33, 33, "Systém plošného vsakování", wxPoint(1137, 225),
         {{&StaticText34, &ID_STATICTEXT34, 34, area, wxPoint(1137, 250), &TextCtrl16, &ID_TEXTCTRL31, 31, "[m2]", 245, 5, 0}}},
        {&StaticText35, &ID_STATICTEXT35, 35, "Vsakovací podélné prvky", wxPoint(1137, 280),
         {{&StaticText36, &ID_STATICTEXT36, 36, area, wxPoint(1137, 305), &TextCtrl17, &ID_TEXTCTRL32, 32, "[m2]", 300, 6, 0}}},
        {&StaticText37, &ID_STATICTEXT37, 37, "Soustředěné povrchové vsakování", wxPoint(1137, 335),
         {{&StaticText38, &ID_STATICTEXT38, 38, area, wxPoint(1137, 360), &TextCtrl18, &ID_TEXTCTRL33, 33, "[m2]", 355, 7, 0},
          {&StaticText68, &ID_STATICTEXT68, 68, retention, wxPoint(1137, 385), &TextCtrl36, &ID_TEXTCTRL51, 51, "[m3]", 380, 7, 1}}},
        {&StaticText39, &ID_STATICTEXT39, 39, "Vsakovací galerie", wxPoint(1137, 415),
         {{&StaticText40, &ID_STATICTEXT40, 40, volume, wxPoint(1137, 440), &TextCtrl19, &ID_TEXTCTRL34, 34, "[m3]", 435, 8, 1}}},
        {&StaticText41, &ID_STATICTEXT41, 41, "Vsakovacé šachta", wxPoint(1137, 470),
         {{&StaticText42, &ID_STATICTEXT42, 42, volume, wxPoint(1137, 495), &TextCtrl20, &ID_TEXTCTRL35, 35, "[m3]", 490, 9, 1}}},
        {&StaticText44, &ID_STATICTEXT44, 44, "Podzemní vsakovací drén", wxPoint(1137, 525),
         {{&StaticText45, &ID_STATICTEXT45, 45, area, wxPoint(1137, 550), &TextCtrl22, &ID_TEXTCTRL37, 37, "[m2]", 545, 10, 0}}},
        {&StaticText46, &ID_STATICTEXT46, 46, "Akumulace srážkové vody", wxPoint(1388, 225),
         {{&StaticText47, &ID_STATICTEXT47, 47, volume, wxPoint(1388, 250), &TextCtrl23, &ID_TEXTCTRL38, 38, "[m3]", 245, 11, 1}}},
        {&StaticText48, &ID_STATICTEXT48, 48, "Tůň / mokřad", wxPoint(1388, 280),
         {{&StaticText49, &ID_STATICTEXT49, 49, area, wxPoint(1388, 305), &TextCtrl24, &ID_TEXTCTRL39, 39, "[m2]", 300, 12, 0},
          {&StaticText69, &ID_STATICTEXT69, 69, retention, wxPoint(1388, 330), &TextCtrl35, &ID_TEXTCTRL50, 50, "[m3]", 325, 12, 1}}},
        {&StaticText50, &ID_STATICTEXT50, 50, "Bylinné záhony", wxPoint(1388, 360),
         {{&StaticText51, &ID_STATICTEXT51, 51, area, wxPoint(1388, 385), &TextCtrl25, &ID_TEXTCTRL40, 40, "[m2]", 370, 13, 0}}},
        {&StaticText52, &ID_STATICTEXT52, 52, "Zelené fasády", wxPoint(1388, 415),
         {{&StaticText53, &ID_STATICTEXT53, 53, area, wxPoint(1388, 440), &TextCtrl26, &ID_TEXTCTRL41, 41, "[m2]", 435, 14, 0}}},
        {&StaticText54, &ID_STATICTEXT54, 54, "Výsadba stromů a keřů", wxPoint(1388, 470),
         {{&StaticText55, &ID_STATICTEXT55, 55, area, wxPoint(1388, 495), &TextCtrl27, &ID_TEXTCTRL42, 42, "[m2]", 490, 15, 0}}},
        {&StaticText56, &ID_STATICTEXT56, 56, "Vodní prvky", wxPoint(1388, 525),
         {{&StaticText57, &ID_STATICTEXT57, 57, area, wxPoint(1388, 550), &TextCtrl28, &ID_TEXTCTRL43, 43, "[m2]", 545, 16, 0}}},
    };
    // Creates a title or input label, stores it in its member, gives it panel 3's colour and
    // disables it, so every measure starts greyed out.
    auto measure_label = [&](wxStaticText** member, const long* id, int number, const char* text, const wxPoint& pos) {
        *member = label(this, *id, numbered("ID_STATICTEXT", number), tr(text), pos);
        (*member)->SetBackgroundColour(kMeasuresColour);
        (*member)->Disable();
        return *member;
    };
    // opatreni is emptied first so that it ends up with exactly one entry per table row, in table
    // order; a measure's index in opatreni is its position in this table.
    opatreni.clear();
    for (const Measure& m : measures) {
        // The entry keeps the title label and the untranslated title text; its fields are added
        // one per input below.
        MeasureControls controls{measure_label(m.title, m.title_id, m.title_number, m.text, m.pos), m.text, {}};
        for (const Input& in : m.inputs) {
            wxStaticText* l = measure_label(in.label, in.label_id, in.label_number, in.text, in.pos);
            // Each field stands 120 pixels to the right of its label at its own field_y. Most
            // fields sit 5 pixels above their label. The field starts disabled, with its unit as
            // its text.
            wxTextCtrl* f = *in.field = new wxTextCtrl(this, *in.field_id, tr(in.unit), wxPoint(in.pos.x + 120, in.field_y),
                                                       wxSize(75, 25), wxBORDER_SIMPLE, wxDefaultValidator,
                                                       numbered("ID_TEXTCTRL", in.field_number));
            f->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
            f->Disable();
            // Each field entry keeps the label, the field, its row and col, and notice_name of the
            // label text together.
            controls.fields.push_back({l, f, in.row, in.col, notice_name(in.text)});
        }
        opatreni.push_back(controls);
    }

    // The Výpočet button spans x 552 to 1102 and y 600 to 650, in the gap between the upper
    // panels, which end at 575, and the bottom boxes, which start at 675.
    Button13 = button(this, ID_BUTTON13, "ID_BUTTON13", "Výpočet", wxPoint(552, 600), wxSize(550, 50));
    Button13->SetFont(bold_font(14, wxASCII_STR("Arial")));
}

void Dimenzovani::build_results()
{
    // The four result rows, in order: Q, q, V and KMZI.
    const char* const row_labels[4] = {
        "Maximální odtok dešťových vod - Q [m3/s]",
        "Specifický odtok - q [l/s/ha]",
        "Objem srážkové vody k likvidaci - V [m3]",
        "Koeficient modrozelené infrastruktury (KMZI)",
    };
    struct Row {
        wxStaticText** label;
        const long* label_id;
        int label_number;
        wxTextCtrl** field;
        const long* field_id;
        int field_number;
    };
    struct Panel {
        int x;
        wxColour colour;
        Row rows[4];
    };
    // Two result panels side by side, the first inside the box without measures and the second
    // inside the box with them. Each lists its four rows in the order of row_labels.
    const Panel panels[2] = {
        {310, kResultsColour,
         {{&StaticText23, &ID_STATICTEXT23, 23, &TextCtrl10, &ID_TEXTCTRL10, 10},
          {&StaticText16, &ID_STATICTEXT16, 16, &TextCtrl21, &ID_TEXTCTRL36, 36},
          {&StaticText24, &ID_STATICTEXT24, 24, &TextCtrl11, &ID_TEXTCTRL11, 11},
          {&StaticText20, &ID_STATICTEXT20, 20, &TextCtrl12, &ID_TEXTCTRL12, 12}}},
        {870, kResultsHdvColour,
         {{&StaticText25, &ID_STATICTEXT25, 25, &TextCtrl13, &ID_TEXTCTRL13, 13},
          {&StaticText17, &ID_STATICTEXT17, 17, &TextCtrl31, &ID_TEXTCTRL46, 46},
          {&StaticText10, &ID_STATICTEXT10, 10, &TextCtrl14, &ID_TEXTCTRL14, 14},
          {&StaticText15, &ID_STATICTEXT15, 15, &TextCtrl29, &ID_TEXTCTRL44, 44}}},
    };
    for (const Panel& p : panels) {
        // Row r puts its label at y 695 + 30r and its field 320 pixels to the right and 5 pixels
        // higher: row 3 of the second panel gives a label at 870,785 and a field at 1190,780. The
        // fields start with "-" and stay enabled.
        for (int r = 0; r < 4; ++r) {
            const Row& row = p.rows[r];
            *row.label = label(this, *row.label_id, numbered("ID_STATICTEXT", row.label_number), tr(row_labels[r]),
                               wxPoint(p.x, 695 + 30 * r));
            (*row.label)->SetBackgroundColour(p.colour);
            *row.field = new wxTextCtrl(this, *row.field_id, tr("-"), wxPoint(p.x + 320, 690 + 30 * r), wxSize(140, 25),
                                        wxBORDER_SIMPLE, wxDefaultValidator, numbered("ID_TEXTCTRL", row.field_number));
        }
    }
}

void Dimenzovani::build_costs()
{
    // The cost estimate sits in StaticBox3, with rows Min., Max. and Průměr at y 725, 755 and 785,
    // fields 5 pixels higher and a Kč label after each. The members are TextCtrl30 for Min.,
    // TextCtrl34 for Max. and TextCtrl33 for Průměr, which do not follow their ID numbers.
    StaticText43 = panel_label(this, ID_STATICTEXT43, "ID_STATICTEXT43", "Odhad ekonomické náročnosti", wxPoint(1430, 695),
                               kResultsHdvColour);
    // The cost box's info button is bound to On_i_cena_Click.
    Button7 = info_button(this, ID_BUTTON7, "ID_BUTTON7", wxPoint(1390, 690));
    StaticText70 = panel_label(this, ID_STATICTEXT70, "ID_STATICTEXT70", "Min.", wxPoint(1430, 725), kResultsHdvColour);
    StaticText66 = panel_label(this, ID_STATICTEXT66, "ID_STATICTEXT66", "Max.", wxPoint(1430, 755), kResultsHdvColour);
    StaticText67 = panel_label(this, ID_STATICTEXT67, "ID_STATICTEXT67", "Průměr", wxPoint(1430, 785), kResultsHdvColour);
    TextCtrl30 = field(this, ID_TEXTCTRL45, "ID_TEXTCTRL45", "-", wxPoint(1480, 720), wxSize(115, 25), wxBORDER_SIMPLE);
    TextCtrl34 = field(this, ID_TEXTCTRL49, "ID_TEXTCTRL49", "-", wxPoint(1480, 750), wxSize(115, 25), wxBORDER_SIMPLE);
    TextCtrl33 = field(this, ID_TEXTCTRL48, "ID_TEXTCTRL48", "-", wxPoint(1480, 780), wxSize(115, 25), wxBORDER_SIMPLE);
    StaticText71 = panel_label(this, ID_STATICTEXT71, "ID_STATICTEXT71", "Kč", wxPoint(1600, 725), kResultsHdvColour);
    StaticText72 = panel_label(this, ID_STATICTEXT72, "ID_STATICTEXT72", "Kč", wxPoint(1600, 755), kResultsHdvColour);
    StaticText65 = panel_label(this, ID_STATICTEXT65, "ID_STATICTEXT65", "Kč", wxPoint(1600, 785), kResultsHdvColour);
}

void Dimenzovani::build_help()
{
    // Button1 sits beside the total-area field and goes to OnButton1Click1. Buttons 3 to 6 line up
    // with the four rows of the first result panel, at y 690 to 780, and are bound in row order to
    // On_i_max_odtok_Click, On_i_spec_odtok_Click, On_i_objem_Click and On_i_KMZI_Click.
    Button1 = info_button(this, ID_BUTTON1, "ID_BUTTON1", wxPoint(17, 95));
    Button3 = info_button(this, ID_BUTTON3, "ID_BUTTON3", wxPoint(812, 690));
    Button4 = info_button(this, ID_BUTTON4, "ID_BUTTON4", wxPoint(812, 720));
    Button5 = info_button(this, ID_BUTTON5, "ID_BUTTON5", wxPoint(812, 750));
    Button6 = info_button(this, ID_BUTTON6, "ID_BUTTON6", wxPoint(812, 780));

    // The panel numbers, each in the colour of its panel.
    struct Number {
        wxStaticText** member;
        const long* id;
        const char* name;
        const char* text;
        wxPoint pos;
        wxColour colour;
    };
    // Panel numbers 1 to 5, each near the top right corner of its box and on that box's colour: 1
    // and 2 at x 796 in the left column, 3 at 1616 in panel 3, and 4 and 5 in the two results
    // boxes.
    const Number numbers[] = {
        {&StaticText61, &ID_STATICTEXT61, "ID_STATICTEXT61", "1", wxPoint(796, 35), menu_colour()},
        {&StaticText60, &ID_STATICTEXT60, "ID_STATICTEXT60", "2", wxPoint(796, 86), workspace_colour()},
        {&StaticText63, &ID_STATICTEXT63, "ID_STATICTEXT63", "3", wxPoint(1616, 35), kMeasuresColour},
        {&StaticText64, &ID_STATICTEXT64, "ID_STATICTEXT64", "4", wxPoint(777, 685), kResultsColour},
        {&StaticText62, &ID_STATICTEXT62, "ID_STATICTEXT62", "5", wxPoint(1337, 685), kResultsHdvColour},
    };
    for (const Number& n : numbers) {
        *n.member = bold_label(this, *n.id, n.name, n.text, n.pos, 18, wxASCII_STR("Arial"));
        (*n.member)->SetBackgroundColour(n.colour);
    }
}

void Dimenzovani::build_bars()
{
    // Menu items 2 to 6 are passed as parallel ID and member tables; bind_handlers ties them to
    // the five colour choices. Item 1 goes to On_O_modulu_Selected.
    const long* panel_ids[5] = {&ID_MENUITEM2, &ID_MENUITEM3, &ID_MENUITEM4, &ID_MENUITEM5, &ID_MENUITEM6};
    wxMenuItem** panel_items[5] = {&MenuItem2, &MenuItem3, &MenuItem4, &MenuItem5, &MenuItem6};
    MenuBar1 = help_menu_bar(ID_MENUITEM1, &MenuItem1, ID_MENUITEM7, &MenuItem7, panel_ids, panel_items);
    // Menu1 is the first menu of the bar built by help_menu_bar.
    Menu1 = MenuBar1->GetMenu(0);
    SetMenuBar(MenuBar1);
    StatusBar1 = status_bar(this, ID_STATUSBAR1);
    // The client area keeps its size beside the two bars.
    SetClientSize(wxSize(1650, 900));
}

void Dimenzovani::bind_handlers()
{
    // Every change of the total-area text, typed or set by code, runs Rozpocti_plochu_dle_klice.
    Bind(wxEVT_TEXT, &Dimenzovani::Rozpocti_plochu_dle_klice, this, ID_TEXTCTRL1);
    Bind(wxEVT_CHOICE, &Dimenzovani::OnChoice2Select, this, ID_CHOICE2);
    Bind(wxEVT_CHOICE, &Dimenzovani::OnChoice3Select, this, ID_CHOICE3);
    // A changed cell in the rainfall grid reaches OnGrid2CellChange.
    Bind(wxEVT_GRID_CELL_CHANGED, &Dimenzovani::OnGrid2CellChange, this, ID_GRID2);
    Bind(wxEVT_BUTTON, &Dimenzovani::OnButton12Click, this, ID_BUTTON12);
    Bind(wxEVT_BUTTON, &Dimenzovani::OnButton11Click, this, ID_BUTTON11);
    Bind(wxEVT_BUTTON, &Dimenzovani::OnButton1Click1, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &Dimenzovani::OnButtonVypocetClick, this, ID_BUTTON13);
    Bind(wxEVT_CHECKLISTBOX, &Dimenzovani::OnCheckListBox1Toggled, this, ID_CHECKLISTBOX1);
    // ID_TEXTCTRL16 and ID_CHOICE4 belong to the first partial-area row, and the loops below bind
    // the other fourteen. As a result, every area field reaches Secti_plochu_kategorii and every
    // category choice reaches OnKategorie_Select, whatever the order of the IDs in the lists. The
    // slope choices get no binding here.
    Bind(wxEVT_TEXT, &Dimenzovani::Secti_plochu_kategorii, this, ID_TEXTCTRL16);
    Bind(wxEVT_CHOICE, &Dimenzovani::OnKategorie_Select, this, ID_CHOICE4);
    for (long id : {ID_TEXTCTRL2, ID_TEXTCTRL3, ID_TEXTCTRL4, ID_TEXTCTRL5, ID_TEXTCTRL6, ID_TEXTCTRL7, ID_TEXTCTRL8,
                    ID_TEXTCTRL9, ID_TEXTCTRL17, ID_TEXTCTRL18, ID_TEXTCTRL19, ID_TEXTCTRL20, ID_TEXTCTRL21,
                    ID_TEXTCTRL22})
        Bind(wxEVT_TEXT, &Dimenzovani::Secti_plochu_kategorii, this, id);
    for (long id : {ID_CHOICE1, ID_CHOICE6, ID_CHOICE18, ID_CHOICE17, ID_CHOICE16, ID_CHOICE15, ID_CHOICE14, ID_CHOICE13,
                    ID_CHOICE12, ID_CHOICE11, ID_CHOICE10, ID_CHOICE9, ID_CHOICE8, ID_CHOICE7})
        Bind(wxEVT_CHOICE, &Dimenzovani::OnKategorie_Select, this, id);
    Bind(wxEVT_BUTTON, &Dimenzovani::OnButton2Click, this, ID_BUTTON2);
    // ID_CHOICE33 is Choice1, the development-area type.
    Bind(wxEVT_CHOICE, &Dimenzovani::OnPlochaAllText, this, ID_CHOICE33);
    Bind(wxEVT_BUTTON, &Dimenzovani::On_i_max_odtok_Click, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &Dimenzovani::On_i_spec_odtok_Click, this, ID_BUTTON4);
    Bind(wxEVT_BUTTON, &Dimenzovani::On_i_objem_Click, this, ID_BUTTON5);
    Bind(wxEVT_BUTTON, &Dimenzovani::On_i_KMZI_Click, this, ID_BUTTON6);
    Bind(wxEVT_BUTTON, &Dimenzovani::On_i_cena_Click, this, ID_BUTTON7);
    // Bound to wxEVT_TEXT, not to the Enter key, so the handler runs on each edit of the surcharge
    // field and on each SetValue of it.
    Bind(wxEVT_TEXT, &Dimenzovani::On_Klimazmena_TextEnter, this, ID_TEXTCTRL47);
    Bind(wxEVT_CHECKBOX, &Dimenzovani::On_KlimaZmena_Check, this, ID_CHECKBOX1);
    Bind(wxEVT_BUTTON, &Dimenzovani::On_KlimaZmena_Click, this, ID_BUTTON8);
    Bind(wxEVT_BUTTON, &Dimenzovani::Editovat_Button_Click, this, ID_BUTTON9);
    Bind(wxEVT_MENU, &Dimenzovani::On_O_modulu_Selected, this, ID_MENUITEM1);
    // The five colour choices of the menu, in the order of items 2 to 6.
    Bind(wxEVT_MENU, &Dimenzovani::On_Light_Gray_Selected, this, ID_MENUITEM2);
    Bind(wxEVT_MENU, &Dimenzovani::On_Gray_MenuItem3Selected, this, ID_MENUITEM3);
    Bind(wxEVT_MENU, &Dimenzovani::On_White_Selected, this, ID_MENUITEM4);
    Bind(wxEVT_MENU, &Dimenzovani::On_Blue_Selected, this, ID_MENUITEM5);
    Bind(wxEVT_MENU, &Dimenzovani::On_Green_Selected, this, ID_MENUITEM6);
}

void Dimenzovani::build_tables()
{
    // The partial-area tables start as zeros with one row per partial area, so they have their
    // final shape from the start. mat_obem_srazky gets 5 rows and one column per duration.
    mat_Ared.zeros(kPartialAreas, ARED_COLUMNS);
    mat_obem_srazky.zeros(5, kDurations);
    mat_Ared_HDV.zeros(kPartialAreas, ARED_COLUMNS);
    // The fixed tables are loaded once here: KMZI thresholds, the area split key, the measure
    // numbers, design rainfall depths, and runoff and infiltration coefficients.
    LimKMZI = kmzi_thresholds();
    mat_Naplo = area_split_key();
    poradi_opatreni = measure_numbers();
    Uhrn_Srazek_Mat = design_rainfall_depths();
    soucinitel_odtoku = runoff_coefficients();
    koef_vsaku = infiltration_coefficients();
    // The measure names are appended here, so the item positions in CheckListBox1 follow
    // kMeasureNames. This is why build_tables must run after build_measures, which creates the
    // list.
    for (const char* item : kMeasureNames)
        CheckListBox1->Append(utf8(item));
    helsinki_green_factor = green_factor_weights();
    // The measure table is built from kVolumeWeightGrid, and the unit prices are loaded last.
    mat_HDV = measure_table(kVolumeWeightGrid);
    mat_ceny = unit_prices();
}
