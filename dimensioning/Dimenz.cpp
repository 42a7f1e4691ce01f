/*
 * Builds the dimensioning window: a frame holding one large scrolled window on which numbered
 * panels for the area type, the partial areas with the rainfall inputs, the planned measures, the
 * two result sets and the cost estimate sit at fixed pixel positions. The constructor calls the
 * builders in an order that later steps depend on: bind_handlers reads the control arrays that
 * build_panel2 fills, build_buttons_and_bars puts a button on Panel6, and build_tables fills
 * CheckListBox1 from build_panel3 and loads the matrices kept in members. Window names follow the
 * identifier numbers, which do not always match the member names.
 */
#include "Dimenz.h"

#include "Dimenz_colours.h"
#include "dim_tables.h"
#include "dim_window.h"
#include "fit_text.h"
#include "text.h"

#include <algorithm>
#include <wx/font.h>
#include <wx/settings.h>

using namespace dimensioning;
using namespace dimwin;

// Every control identifier comes from wxNewId when statics are initialised; the same constant is
// passed at creation and to Bind, which is how events reach their handlers.
const long Dimenz::ID_STATICTEXT1 = wxNewId();
const long Dimenz::ID_CHOICE1 = wxNewId();
const long Dimenz::ID_STATICTEXT2 = wxNewId();
const long Dimenz::ID_BUTTON13 = wxNewId();
const long Dimenz::ID_PANEL1 = wxNewId();
const long Dimenz::ID_TEXTCTRL1 = wxNewId();
const long Dimenz::ID_TEXTCTRL2 = wxNewId();
const long Dimenz::ID_TEXTCTRL3 = wxNewId();
const long Dimenz::ID_TEXTCTRL4 = wxNewId();
const long Dimenz::ID_TEXTCTRL5 = wxNewId();
const long Dimenz::ID_TEXTCTRL6 = wxNewId();
const long Dimenz::ID_TEXTCTRL7 = wxNewId();
const long Dimenz::ID_TEXTCTRL8 = wxNewId();
const long Dimenz::ID_TEXTCTRL9 = wxNewId();
const long Dimenz::ID_TEXTCTRL10 = wxNewId();
const long Dimenz::ID_TEXTCTRL11 = wxNewId();
const long Dimenz::ID_TEXTCTRL12 = wxNewId();
const long Dimenz::ID_TEXTCTRL13 = wxNewId();
const long Dimenz::ID_TEXTCTRL14 = wxNewId();
const long Dimenz::ID_TEXTCTRL15 = wxNewId();
const long Dimenz::ID_CHOICE3 = wxNewId();
const long Dimenz::ID_CHOICE4 = wxNewId();
const long Dimenz::ID_CHOICE5 = wxNewId();
const long Dimenz::ID_CHOICE6 = wxNewId();
const long Dimenz::ID_CHOICE7 = wxNewId();
const long Dimenz::ID_CHOICE8 = wxNewId();
const long Dimenz::ID_CHOICE9 = wxNewId();
const long Dimenz::ID_CHOICE10 = wxNewId();
const long Dimenz::ID_CHOICE11 = wxNewId();
const long Dimenz::ID_CHOICE12 = wxNewId();
const long Dimenz::ID_CHOICE13 = wxNewId();
const long Dimenz::ID_CHOICE14 = wxNewId();
const long Dimenz::ID_CHOICE15 = wxNewId();
const long Dimenz::ID_CHOICE16 = wxNewId();
const long Dimenz::ID_CHOICE17 = wxNewId();
const long Dimenz::ID_CHOICE18 = wxNewId();
const long Dimenz::ID_CHOICE19 = wxNewId();
const long Dimenz::ID_CHOICE20 = wxNewId();
const long Dimenz::ID_CHOICE21 = wxNewId();
const long Dimenz::ID_CHOICE22 = wxNewId();
const long Dimenz::ID_CHOICE23 = wxNewId();
const long Dimenz::ID_CHOICE24 = wxNewId();
const long Dimenz::ID_CHOICE25 = wxNewId();
const long Dimenz::ID_CHOICE26 = wxNewId();
const long Dimenz::ID_CHOICE27 = wxNewId();
const long Dimenz::ID_CHOICE28 = wxNewId();
const long Dimenz::ID_CHOICE29 = wxNewId();
const long Dimenz::ID_CHOICE30 = wxNewId();
const long Dimenz::ID_CHOICE31 = wxNewId();
const long Dimenz::ID_CHOICE32 = wxNewId();
const long Dimenz::ID_SCROLLEDWINDOW2 = wxNewId();
const long Dimenz::ID_STATICTEXT3 = wxNewId();
const long Dimenz::ID_STATICTEXT4 = wxNewId();
const long Dimenz::ID_STATICTEXT5 = wxNewId();
const long Dimenz::ID_STATICTEXT6 = wxNewId();
const long Dimenz::ID_STATICTEXT7 = wxNewId();
const long Dimenz::ID_STATICTEXT8 = wxNewId();
const long Dimenz::ID_BUTTON1 = wxNewId();
const long Dimenz::ID_BUTTON2 = wxNewId();
const long Dimenz::ID_TEXTCTRL16 = wxNewId();
const long Dimenz::ID_CHOICE2 = wxNewId();
const long Dimenz::ID_STATICTEXT9 = wxNewId();
const long Dimenz::ID_STATICTEXT10 = wxNewId();
const long Dimenz::ID_CHECKBOX1 = wxNewId();
const long Dimenz::ID_TEXTCTRL17 = wxNewId();
const long Dimenz::ID_STATICTEXT11 = wxNewId();
const long Dimenz::ID_TEXTCTRL18 = wxNewId();
const long Dimenz::ID_BUTTON3 = wxNewId();
const long Dimenz::ID_BUTTON4 = wxNewId();
const long Dimenz::ID_BUTTON5 = wxNewId();
const long Dimenz::ID_BUTTON6 = wxNewId();
const long Dimenz::ID_STATICTEXT73 = wxNewId();
const long Dimenz::ID_PANEL2 = wxNewId();
const long Dimenz::ID_CHECKLISTBOX1 = wxNewId();
const long Dimenz::ID_CHECKLISTBOX2 = wxNewId();
const long Dimenz::ID_STATICTEXT12 = wxNewId();
const long Dimenz::ID_STATICTEXT13 = wxNewId();
const long Dimenz::ID_STATICTEXT14 = wxNewId();
const long Dimenz::ID_STATICTEXT15 = wxNewId();
const long Dimenz::ID_STATICTEXT16 = wxNewId();
const long Dimenz::ID_STATICTEXT17 = wxNewId();
const long Dimenz::ID_STATICTEXT18 = wxNewId();
const long Dimenz::ID_STATICTEXT19 = wxNewId();
const long Dimenz::ID_STATICTEXT20 = wxNewId();
const long Dimenz::ID_STATICTEXT21 = wxNewId();
const long Dimenz::ID_STATICTEXT22 = wxNewId();
const long Dimenz::ID_STATICTEXT23 = wxNewId();
const long Dimenz::ID_STATICTEXT24 = wxNewId();
const long Dimenz::ID_STATICTEXT25 = wxNewId();
const long Dimenz::ID_STATICTEXT26 = wxNewId();
const long Dimenz::ID_STATICTEXT27 = wxNewId();
const long Dimenz::ID_STATICTEXT28 = wxNewId();
const long Dimenz::ID_STATICTEXT29 = wxNewId();
const long Dimenz::ID_STATICTEXT30 = wxNewId();
const long Dimenz::ID_STATICTEXT31 = wxNewId();
const long Dimenz::ID_STATICTEXT32 = wxNewId();
const long Dimenz::ID_STATICTEXT33 = wxNewId();
const long Dimenz::ID_STATICTEXT34 = wxNewId();
const long Dimenz::ID_STATICTEXT35 = wxNewId();
const long Dimenz::ID_STATICTEXT36 = wxNewId();
const long Dimenz::ID_STATICTEXT37 = wxNewId();
const long Dimenz::ID_STATICTEXT38 = wxNewId();
const long Dimenz::ID_STATICTEXT39 = wxNewId();
const long Dimenz::ID_STATICTEXT40 = wxNewId();
const long Dimenz::ID_STATICTEXT41 = wxNewId();
const long Dimenz::ID_STATICTEXT42 = wxNewId();
const long Dimenz::ID_STATICTEXT43 = wxNewId();
const long Dimenz::ID_STATICTEXT44 = wxNewId();
const long Dimenz::ID_STATICTEXT45 = wxNewId();
const long Dimenz::ID_STATICTEXT46 = wxNewId();
const long Dimenz::ID_STATICTEXT47 = wxNewId();
const long Dimenz::ID_STATICTEXT48 = wxNewId();
const long Dimenz::ID_STATICTEXT49 = wxNewId();
const long Dimenz::ID_STATICTEXT50 = wxNewId();
const long Dimenz::ID_STATICTEXT51 = wxNewId();
const long Dimenz::ID_STATICTEXT52 = wxNewId();
const long Dimenz::ID_STATICTEXT53 = wxNewId();
const long Dimenz::ID_TEXTCTRL19 = wxNewId();
const long Dimenz::ID_TEXTCTRL20 = wxNewId();
const long Dimenz::ID_TEXTCTRL21 = wxNewId();
const long Dimenz::ID_TEXTCTRL22 = wxNewId();
const long Dimenz::ID_TEXTCTRL23 = wxNewId();
const long Dimenz::ID_TEXTCTRL24 = wxNewId();
const long Dimenz::ID_TEXTCTRL25 = wxNewId();
const long Dimenz::ID_TEXTCTRL26 = wxNewId();
const long Dimenz::ID_TEXTCTRL27 = wxNewId();
const long Dimenz::ID_TEXTCTRL28 = wxNewId();
const long Dimenz::ID_TEXTCTRL29 = wxNewId();
const long Dimenz::ID_TEXTCTRL30 = wxNewId();
const long Dimenz::ID_TEXTCTRL31 = wxNewId();
const long Dimenz::ID_TEXTCTRL32 = wxNewId();
const long Dimenz::ID_TEXTCTRL33 = wxNewId();
const long Dimenz::ID_TEXTCTRL34 = wxNewId();
const long Dimenz::ID_TEXTCTRL35 = wxNewId();
const long Dimenz::ID_TEXTCTRL36 = wxNewId();
const long Dimenz::ID_TEXTCTRL37 = wxNewId();
const long Dimenz::ID_TEXTCTRL38 = wxNewId();
const long Dimenz::ID_TEXTCTRL39 = wxNewId();
const long Dimenz::ID_TEXTCTRL40 = wxNewId();
const long Dimenz::ID_PANEL3 = wxNewId();
const long Dimenz::ID_STATICTEXT54 = wxNewId();
const long Dimenz::ID_STATICTEXT55 = wxNewId();
const long Dimenz::ID_STATICTEXT56 = wxNewId();
const long Dimenz::ID_STATICTEXT57 = wxNewId();
const long Dimenz::ID_STATICTEXT58 = wxNewId();
const long Dimenz::ID_STATICTEXT59 = wxNewId();
const long Dimenz::ID_TEXTCTRL41 = wxNewId();
const long Dimenz::ID_TEXTCTRL42 = wxNewId();
const long Dimenz::ID_TEXTCTRL43 = wxNewId();
const long Dimenz::ID_TEXTCTRL44 = wxNewId();
const long Dimenz::ID_TEXTCTRL52 = wxNewId();
const long Dimenz::ID_PANEL4 = wxNewId();
const long Dimenz::ID_STATICTEXT60 = wxNewId();
const long Dimenz::ID_STATICTEXT61 = wxNewId();
const long Dimenz::ID_STATICTEXT62 = wxNewId();
const long Dimenz::ID_STATICTEXT63 = wxNewId();
const long Dimenz::ID_STATICTEXT64 = wxNewId();
const long Dimenz::ID_STATICTEXT65 = wxNewId();
const long Dimenz::ID_TEXTCTRL45 = wxNewId();
const long Dimenz::ID_TEXTCTRL46 = wxNewId();
const long Dimenz::ID_TEXTCTRL47 = wxNewId();
const long Dimenz::ID_TEXTCTRL48 = wxNewId();
const long Dimenz::ID_TEXTCTRL53 = wxNewId();
const long Dimenz::ID_PANEL5 = wxNewId();
const long Dimenz::ID_STATICTEXT66 = wxNewId();
const long Dimenz::ID_STATICTEXT67 = wxNewId();
const long Dimenz::ID_STATICTEXT68 = wxNewId();
const long Dimenz::ID_STATICTEXT69 = wxNewId();
const long Dimenz::ID_STATICTEXT70 = wxNewId();
const long Dimenz::ID_STATICTEXT71 = wxNewId();
const long Dimenz::ID_STATICTEXT72 = wxNewId();
const long Dimenz::ID_TEXTCTRL49 = wxNewId();
const long Dimenz::ID_TEXTCTRL50 = wxNewId();
const long Dimenz::ID_TEXTCTRL51 = wxNewId();
const long Dimenz::ID_BUTTON12 = wxNewId();
const long Dimenz::ID_PANEL6 = wxNewId();
const long Dimenz::ID_BUTTON7 = wxNewId();
const long Dimenz::ID_BUTTON8 = wxNewId();
const long Dimenz::ID_BUTTON9 = wxNewId();
const long Dimenz::ID_BUTTON10 = wxNewId();
const long Dimenz::ID_BUTTON11 = wxNewId();
const long Dimenz::ID_SCROLLEDWINDOW1 = wxNewId();
const long Dimenz::ID_MENUITEM1 = wxNewId();
const long Dimenz::ID_MENUITEM3 = wxNewId();
const long Dimenz::ID_MENUITEM4 = wxNewId();
const long Dimenz::ID_MENUITEM5 = wxNewId();
const long Dimenz::ID_MENUITEM6 = wxNewId();
const long Dimenz::ID_MENUITEM7 = wxNewId();
const long Dimenz::ID_MENUITEM2 = wxNewId();
const long Dimenz::ID_STATUSBAR1 = wxNewId();

// The static event table stays empty; all events are connected with Bind in bind_handlers.
wxBEGIN_EVENT_TABLE(Dimenz, wxFrame)
wxEND_EVENT_TABLE()


Dimenz::Dimenz(wxWindow* parent, wxWindowID)
{
    // The wxWindowID argument is ignored: the frame is created with wxID_ANY.
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           wxASCII_STR("wxID_ANY"));
    SetClientSize(wxSize(1680, 930));
    Move(wxPoint(0, 0));
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));

    ScrolledWindow1 = new wxScrolledWindow(this, ID_SCROLLEDWINDOW1, wxDefaultPosition, wxSize(1600, 800),
                                           wxHSCROLL | wxVSCROLL, wxASCII_STR("ID_SCROLLEDWINDOW1"));
    // Eight units of two pixels would give only a 16-pixel virtual size; SetVirtualSize on the
    // next line replaces it, so the scroll range is 1650 x 900 at two pixels per step.
    ScrolledWindow1->SetScrollbars(2, 2, 8, 8, 0, 0, false);
    ScrolledWindow1->SetVirtualSize(1650, 900);

    // The order matters: each builder creates the parents and arrays that later ones use. Binding
    // before build_panel2 would find no area fields, and build_tables before build_panel3 would
    // use CheckListBox1 before it exists.
    build_panel1();
    build_panel2();
    build_panel3();
    build_result_panels();
    build_panel6();
    build_buttons_and_bars();
    bind_handlers();
    build_tables();
}

Dimenz::~Dimenz() {}

void Dimenz::build_panel1()
{
    // Panel1 ends at y 76, where Panel2 begins one pixel higher at y 75.
    Panel1 = new wxPanel(ScrolledWindow1, ID_PANEL1, wxPoint(10, 24), wxSize(810, 52), wxTAB_TRAVERSAL,
                         wxASCII_STR("ID_PANEL1"));
    Panel1->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    StaticText1 = bold_label(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", "Typ rozvojové plochy", wxPoint(60, 20), 10);
    Choice1 = choice(Panel1, ID_CHOICE1, wxASCII_STR("ID_CHOICE1"), wxPoint(445, 15), wxSize(305, 25), kAreaTypeNames,
                     kAreaTypeItems);
    // The preselection is made before bind_handlers runs, so Typ_rozvojive_plochy_Select is not
    // yet bound when it is set.
    Choice1->SetSelection(kOwnAreaType);
    // Panel number in 18-point bold at the panel's right edge; panels 2 to 5 carry theirs in the
    // same style.
    StaticText2 = bold_label(Panel1, ID_STATICTEXT2, "ID_STATICTEXT2", "1", wxPoint(790, 5), 18);
    Button13 = info_button(Panel1, ID_BUTTON13, "ID_BUTTON13", wxPoint(17, 16));
}

void Dimenz::build_panel2()
{
    // Panel2 ends at y 575, level with Panel3, which leaves room for the calculation button at y
    // 600.
    Panel2 = new wxPanel(ScrolledWindow1, ID_PANEL2, wxPoint(10, 75), wxSize(810, 500), wxTAB_TRAVERSAL,
                         wxASCII_STR("ID_PANEL2"));
    Panel2->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));

    // The 15 partial-area rows, column by column (which is also their tab order).
    ScrolledWindow2 = new wxScrolledWindow(Panel2, ID_SCROLLEDWINDOW2, wxPoint(70, 90), wxSize(720, 240),
                                           wxHSCROLL | wxVSCROLL, wxASCII_STR("ID_SCROLLEDWINDOW2"));
    // Addresses of the named members, so the loops below set each named member and the matching
    // array slot in one assignment; index k is row k + 1.
    wxTextCtrl** area_members[kPartialAreas] = {&Plocha_1,  &Plocha_2,  &Plocha_3,  &Plocha_4,  &Plocha_5,
                                                &Plocha_6,  &Plocha_7,  &Plocha_8,  &Plocha_9,  &Plocha_10,
                                                &Plocha_11, &Plocha_12, &Plocha_13, &Plocha_14, &Plocha_15};
    wxChoice** category_members[kPartialAreas] = {
        &Kategorie_1, &Kategorie_2,  &Kategorie_3,  &Kategorie_4,  &Kategorie_5,  &Kategorie_6,  &Kategorie_7, &Kategorie_8,
        &Kategorie_9, &Kategorie_10, &Kategorie_11, &Kategorie_12, &Kategorie_13, &Kategorie_14, &Kategorie_15};
    wxChoice** slope_members[kPartialAreas] = {&Sklon_1,  &Sklon_2,  &Sklon_3,  &Sklon_4,  &Sklon_5,
                                               &Sklon_6,  &Sklon_7,  &Sklon_8,  &Sklon_9,  &Sklon_10,
                                               &Sklon_11, &Sklon_12, &Sklon_13, &Sklon_14, &Sklon_15};
    const long* area_ids[kPartialAreas] = {&ID_TEXTCTRL1,  &ID_TEXTCTRL2,  &ID_TEXTCTRL3,  &ID_TEXTCTRL4,
                                           &ID_TEXTCTRL5,  &ID_TEXTCTRL6,  &ID_TEXTCTRL7,  &ID_TEXTCTRL8,
                                           &ID_TEXTCTRL9,  &ID_TEXTCTRL10, &ID_TEXTCTRL11, &ID_TEXTCTRL12,
                                           &ID_TEXTCTRL13, &ID_TEXTCTRL14, &ID_TEXTCTRL15};
    // The first 15 are the category choices (ID_CHOICE3 to ID_CHOICE17), the last 15 the slope
    // choices (ID_CHOICE18 to ID_CHOICE32); the loops index them as k and kPartialAreas + k.
    const long* choice_ids[2 * kPartialAreas] = {
        &ID_CHOICE3,  &ID_CHOICE4,  &ID_CHOICE5,  &ID_CHOICE6,  &ID_CHOICE7,  &ID_CHOICE8,  &ID_CHOICE9,  &ID_CHOICE10,
        &ID_CHOICE11, &ID_CHOICE12, &ID_CHOICE13, &ID_CHOICE14, &ID_CHOICE15, &ID_CHOICE16, &ID_CHOICE17, &ID_CHOICE18,
        &ID_CHOICE19, &ID_CHOICE20, &ID_CHOICE21, &ID_CHOICE22, &ID_CHOICE23, &ID_CHOICE24, &ID_CHOICE25, &ID_CHOICE26,
        &ID_CHOICE27, &ID_CHOICE28, &ID_CHOICE29, &ID_CHOICE30, &ID_CHOICE31, &ID_CHOICE32};
    // Three separate loops instead of one: controls are created column by column, and creation
    // order is the tab order, so Tab runs down the area column before moving to the category
    // column.
    for (int k = 0; k < kPartialAreas; ++k) {
        // Row k stands at y = 30 k; the last row (k = 14) at y 420 ends at 445, inside the
        // 475-pixel virtual height. Window names run ID_TEXTCTRL1 to ID_TEXTCTRL15.
        plochy[k] = *area_members[k] = new wxTextCtrl(ScrolledWindow2, *area_ids[k], tr("---"), wxPoint(5, 30 * k),
                                                      wxSize(90, 25), 0, wxDefaultValidator,
                                                      numbered("ID_TEXTCTRL", k + 1));
    }
    // Names are numbered k + 3 to match choice_ids[k]: k = 0 gives ID_CHOICE3.
    for (int k = 0; k < kPartialAreas; ++k)
        kategorie[k] = *category_members[k] =
            choice(ScrolledWindow2, *choice_ids[k], numbered("ID_CHOICE", k + 3), wxPoint(125, 30 * k),
                   wxSize(450, 25), kSurfaceCategoryNames, kSurfaceCategories);
    // Names are numbered k + 18 to match choice_ids[15 + k]: k = 14 gives ID_CHOICE32.
    for (int k = 0; k < kPartialAreas; ++k)
        sklony[k] = *slope_members[k] =
            choice(ScrolledWindow2, *choice_ids[kPartialAreas + k], numbered("ID_CHOICE", k + 18),
                   wxPoint(605, 30 * k), wxSize(75, 25), kSlopeCategoryNames, kSlopeCategories);
    ScrolledWindow2->SetScrollRate(2, 2);
    // Against the 240 visible pixels, the 475-pixel virtual height leaves the lower rows to
    // vertical scrolling.
    ScrolledWindow2->SetVirtualSize(350, 475);

    StaticText3 = bold_label(Panel2, ID_STATICTEXT3, "ID_STATICTEXT3", "Předpokládané využití území", wxPoint(16, 15), 10);
    StaticText4 = bold_label(Panel2, ID_STATICTEXT4, "ID_STATICTEXT4", "2", wxPoint(790, 5), 18);
    StaticText5 = label(Panel2, ID_STATICTEXT5, "ID_STATICTEXT5", tr("Plocha řešeného území [m2]"), wxPoint(60, 40));
    StaticText6 = label(Panel2, ID_STATICTEXT6, "ID_STATICTEXT6", tr("Plocha [m2]"), wxPoint(75, 65));
    StaticText7 = label(Panel2, ID_STATICTEXT7, "ID_STATICTEXT7", tr("Kategorie povrchu"), wxPoint(195, 65));
    StaticText8 = label(Panel2, ID_STATICTEXT8, "ID_STATICTEXT8", tr("Sklon [%]"), wxPoint(675, 65));
    Button1 = button(Panel2, ID_BUTTON1, "ID_BUTTON1", "Vymazat", wxPoint(75, 335), wxSize(125, 25));
    Button2 = button(Panel2, ID_BUTTON2, "ID_BUTTON2", "Editovat", wxPoint(215, 335), wxSize(125, 25));
    Button2->Disable();
    // TextCtrl16 starts with the text [m2] and disabled; its text events go to
    // rozpocti_plochu_dle_klice.
    TextCtrl16 = field(Panel2, ID_TEXTCTRL16, "ID_TEXTCTRL16", "[m2]", wxPoint(610, 35), wxSize(140, 25));
    TextCtrl16->Disable();

    // Rain-gauge station, design rainfall depth and climate-change surcharge.
    Choice2 = choice(Panel2, ID_CHOICE2, wxASCII_STR("ID_CHOICE2"), wxPoint(610, 385), wxSize(140, 25), kStationNames,
                     kStationItems);
    selection_as_tooltip(Choice2);
    StaticText9 = label(Panel2, ID_STATICTEXT9, "ID_STATICTEXT9", tr("Nejbližší srážkoměrná stanice"), wxPoint(60, 390));
    StaticText10 = label(Panel2, ID_STATICTEXT10, "ID_STATICTEXT10", tr("Návrhový úhrn srážek (t = 15 min, p = 0,2)"),
                         wxPoint(60, 420));
    // CheckBox1 starts unchecked, and the surcharge field and its % label below start hidden.
    CheckBox1 = new wxCheckBox(Panel2, ID_CHECKBOX1, tr("Zahrnout klimatickou změnu"), wxPoint(60, 450), wxDefaultSize,
                               0, wxDefaultValidator, wxASCII_STR("ID_CHECKBOX1"));
    CheckBox1->SetValue(false);
    // Starts with the text 15; bind_handlers binds wxEVT_TEXT for it, so klimazmena_text_enter
    // runs on every change of the text.
    TextCtrl17 = field(Panel2, ID_TEXTCTRL17, "ID_TEXTCTRL17", "15", wxPoint(610, 445), wxSize(140, 25),
                       wxTE_PROCESS_ENTER);
    TextCtrl17->Hide();
    StaticText11 = label(Panel2, ID_STATICTEXT11, "ID_STATICTEXT11", tr("%"), wxPoint(755, 450));
    StaticText11->Hide();
    // The member TextCtrl1 holds the control with identifier and name ID_TEXTCTRL18, while
    // ID_TEXTCTRL1 belongs to Plocha_1; mistni_srazkove_udaje_enter is bound by this identifier.
    TextCtrl1 = field(Panel2, ID_TEXTCTRL18, "ID_TEXTCTRL18", "---", wxPoint(610, 415), wxSize(140, 25));
    TextCtrl1->Disable();
    // The info buttons sit at x 17 beside what they explain: the area field (y 35), the
    // partial-area rows (178), the station (385) and the surcharge checkbox (445).
    Button3 = info_button(Panel2, ID_BUTTON3, "ID_BUTTON3", wxPoint(17, 35));
    Button4 = info_button(Panel2, ID_BUTTON4, "ID_BUTTON4", wxPoint(17, 178));
    Button5 = info_button(Panel2, ID_BUTTON5, "ID_BUTTON5", wxPoint(17, 385));
    Button6 = info_button(Panel2, ID_BUTTON6, "ID_BUTTON6", wxPoint(17, 445));
    StaticText73 = label(Panel2, ID_STATICTEXT73, "ID_STATICTEXT73", tr("mm"), wxPoint(755, 420));
}

void Dimenz::build_panel3()
{
    // Panel3 stands right of Panel1 and Panel2 and, like Panel2, ends at y 575.
    Panel3 = new wxPanel(ScrolledWindow1, ID_PANEL3, wxPoint(830, 24), wxSize(810, 551), wxTAB_TRAVERSAL,
                         wxASCII_STR("ID_PANEL3"));
    Panel3->SetBackgroundColour(kPanel3Colour);
    // Both check-list boxes start empty; build_tables fills CheckListBox1, and only that box gets
    // a toggle handler.
    CheckListBox1 = new wxCheckListBox(Panel3, ID_CHECKLISTBOX1, wxPoint(36, 35), wxSize(350, 150), 0, nullptr, 0,
                                       wxDefaultValidator, wxASCII_STR("ID_CHECKLISTBOX1"));
    CheckListBox2 = new wxCheckListBox(Panel3, ID_CHECKLISTBOX2, wxPoint(424, 35), wxSize(350, 150), 0, nullptr, 0,
                                       wxDefaultValidator, wxASCII_STR("ID_CHECKLISTBOX2"));
    StaticText12 = bold_label(Panel3, ID_STATICTEXT12, "ID_STATICTEXT12", "Plánované prvky HDV", wxPoint(36, 15), 10);
    StaticText13 = bold_label(Panel3, ID_STATICTEXT13, "ID_STATICTEXT13", "Náhrada plochy", wxPoint(424, 15), 10);
    StaticText14 = bold_label(Panel3, ID_STATICTEXT14, "ID_STATICTEXT14", "3", wxPoint(790, 5), 18);

    // The measures, described once: each with its title and, per field, its label, the
    // field with its unit and the cell of the measure table the field feeds. The panel is
    // built from this (all labels in number order, then the fields in identifier order;
    // a field stands 120 pixels right of its label and 5 above it) and read through it.
    struct Field {
        wxStaticText** label;
        const long* label_id;
        const char* text;
        wxPoint pos;
        // Address of the member that receives the created field.
        wxTextCtrl** field;
        const long* field_id;
        const char* unit;
        // Cell of the measure table; in every entry below, area fields ([m2]) use column 0 and
        // volume fields ([m3]) column 1.
        int row, col;
    };
    struct Measure {
        // Address of the member that receives the measure's title label.
        wxStaticText** title;
        const long* title_id;
        const char* text;
        wxPoint pos;
        std::vector<Field> fields;
    };
    // Label texts shared by several measures.
    const char* area = "Plocha:";
    const char* retention = "Retenční objem:";
    const char* volume = "Objem:";
    // Listed in label-number order: titles and labels run from ID_STATICTEXT15 to ID_STATICTEXT53
    // without gaps, and the 22 fields from ID_TEXTCTRL19 to ID_TEXTCTRL40, which the counters
    // below depend on. Member names do not follow these numbers: TextCtrl18, for example, holds
    // ID_TEXTCTRL33. Intensive roofs take the row kIntensiveRoofRow instead of a literal row
    // number.
    const Measure measures[kMeasures] = {
        {&StaticText15, &ID_STATICTEXT15, "Suchá (detenční) nádrž", {56, 200},
         {{&StaticText16, &ID_STATICTEXT16, area, {56, 225}, &TextCtrl2, &ID_TEXTCTRL19, "[m2]", 0, 0},
          {&StaticText17, &ID_STATICTEXT17, retention, {56, 250}, &TextCtrl3, &ID_TEXTCTRL20, "[m3]", 0, 1}}},
        {&StaticText18, &ID_STATICTEXT18, "Retenční nádrž", {56, 280},
         {{&StaticText19, &ID_STATICTEXT19, area, {56, 305}, &TextCtrl4, &ID_TEXTCTRL21, "[m2]", 1, 0},
          {&StaticText20, &ID_STATICTEXT20, retention, {56, 330}, &TextCtrl5, &ID_TEXTCTRL22, "[m3]", 1, 1}}},
        {&StaticText21, &ID_STATICTEXT21, "Podzemní retenční nádrž", {56, 360},
         {{&StaticText22, &ID_STATICTEXT22, retention, {56, 385}, &TextCtrl6, &ID_TEXTCTRL23, "[m3]", 2, 1}}},
        {&StaticText23, &ID_STATICTEXT23, "Dešťový záhon", {56, 415},
         {{&StaticText24, &ID_STATICTEXT24, area, {56, 440}, &TextCtrl7, &ID_TEXTCTRL24, "[m2]", 3, 0}}},
        {&StaticText25, &ID_STATICTEXT25, "Zelené střechy", {56, 470},
         {{&StaticText26, &ID_STATICTEXT26, "Extenzivní:", {56, 495}, &TextCtrl8, &ID_TEXTCTRL25, "[m2]", 4, 0},
          {&StaticText27, &ID_STATICTEXT27, "Intenzivní:", {56, 520}, &TextCtrl9, &ID_TEXTCTRL26, "[m2]",
           kIntensiveRoofRow, 0}}},
        {&StaticText28, &ID_STATICTEXT28, "Systém plošného vsakování", {307, 200},
         {{&StaticText29, &ID_STATICTEXT29, area, {307, 225}, &TextCtrl10, &ID_TEXTCTRL27, "[m2]", 5, 0}}},
        {&StaticText30, &ID_STATICTEXT30, "Vsakovací podélné prvky", {307, 255},
         {{&StaticText31, &ID_STATICTEXT31, area, {307, 280}, &TextCtrl11, &ID_TEXTCTRL28, "[m2]", 6, 0}}},
        {&StaticText32, &ID_STATICTEXT32, "Soustředěné povrchové vsakování", {307, 310},
         {{&StaticText33, &ID_STATICTEXT33, area, {307, 335}, &TextCtrl12, &ID_TEXTCTRL29, "[m2]", 7, 0},
          {&StaticText34, &ID_STATICTEXT34, retention, {307, 360}, &TextCtrl13, &ID_TEXTCTRL30, "[m3]", 7, 1}}},
        {&StaticText35, &ID_STATICTEXT35, "Vsakovací galerie", {307, 390},
         {{&StaticText36, &ID_STATICTEXT36, volume, {307, 415}, &TextCtrl14, &ID_TEXTCTRL31, "[m3]", 8, 1}}},
        {&StaticText37, &ID_STATICTEXT37, "Vsakovací šachta", {307, 445},
         {{&StaticText38, &ID_STATICTEXT38, volume, {307, 470}, &TextCtrl15, &ID_TEXTCTRL32, "[m3]", 9, 1}}},
        {&StaticText39, &ID_STATICTEXT39, "Podzemní vsakovací drén", {307, 500},
         {{&StaticText40, &ID_STATICTEXT40, area, {307, 525}, &TextCtrl18, &ID_TEXTCTRL33, "[m2]", 10, 0}}},
        {&StaticText41, &ID_STATICTEXT41, "Akumulace srážkové vody", {558, 200},
         {{&StaticText42, &ID_STATICTEXT42, volume, {558, 225}, &TextCtrl19, &ID_TEXTCTRL34, "[m3]", 11, 1}}},
        {&StaticText43, &ID_STATICTEXT43, "Tůň / mokřad", {558, 255},
         {{&StaticText44, &ID_STATICTEXT44, area, {558, 280}, &TextCtrl20, &ID_TEXTCTRL35, "[m2]", 12, 0},
          {&StaticText45, &ID_STATICTEXT45, retention, {558, 305}, &TextCtrl21, &ID_TEXTCTRL36, "[m3]", 12, 1}}},
        {&StaticText46, &ID_STATICTEXT46, "Bylinné záhony", {558, 335},
         {{&StaticText47, &ID_STATICTEXT47, area, {558, 360}, &TextCtrl22, &ID_TEXTCTRL37, "[m2]", 13, 0}}},
        {&StaticText48, &ID_STATICTEXT48, "Zelené fasády", {558, 390},
         {{&StaticText49, &ID_STATICTEXT49, area, {558, 415}, &TextCtrl23, &ID_TEXTCTRL38, "[m2]", 14, 0}}},
        {&StaticText50, &ID_STATICTEXT50, "Výsadba stromů a keřů", {558, 445},
         {{&StaticText51, &ID_STATICTEXT51, area, {558, 470}, &TextCtrl24, &ID_TEXTCTRL39, "[m2]", 15, 0}}},
        {&StaticText52, &ID_STATICTEXT52, "Vodní prvky", {558, 500},
         {{&StaticText53, &ID_STATICTEXT53, area, {558, 525}, &TextCtrl25, &ID_TEXTCTRL40, "[m2]", 16, 0}}},
    };
    // Starts at 15 and rises once per label in loop order; with the table in number order, each
    // label's window name matches its identifier.
    long label_number = 15;
    // Every measure title and field label is created disabled.
    auto measure_label = [&](wxStaticText** member, const long* id, const char* text, const wxPoint& pos) {
        *member = label(Panel3, *id, numbered("ID_STATICTEXT", label_number++), tr(text), pos);
        (*member)->Disable();
    };
    // All labels are created before any field, so the fields follow all labels in tab order.
    for (const Measure& m : measures) {
        measure_label(m.title, m.title_id, m.text, m.pos);
        for (const Field& f : m.fields)
            measure_label(f.label, f.label_id, f.text, f.pos);
    }
    // The 22 fields get the names ID_TEXTCTRL19 to ID_TEXTCTRL40, in table order.
    long field_number = 19;
    // Cleared first, so opatreni holds exactly one entry per measure, in table order.
    opatreni.clear();
    for (const Measure& m : measures) {
        MeasureControls controls{*m.title, m.text, {}};
        // E.g. a label at (56, 225) puts its field at (176, 220). The unit is the field's first
        // text, and the field starts disabled.
        for (const Field& f : m.fields) {
            *f.field = new wxTextCtrl(Panel3, *f.field_id, tr(f.unit), f.pos + wxPoint(120, -5), wxSize(75, 25), 0,
                                      wxDefaultValidator, numbered("ID_TEXTCTRL", field_number++));
            (*f.field)->Disable();
            // Each entry keeps the label and field pointers together with the table cell, so
            // opatreni alone links every field to its cell.
            controls.fields.push_back({*f.label, *f.field, f.row, f.col, notice_name(f.text)});
        }
        // The entry is copied into opatreni; it stores only pointers to the windows, which the
        // panel owns.
        opatreni.push_back(controls);
    }
}

void Dimenz::build_result_panels()
{
    // Row texts shared by both result panels, in the order of their first four fields (Q, q, V,
    // KMZI).
    const char* const kRowLabels[4] = {
        "Maximální odtok dešťových vod - Q [m3/s]",
        "Maximální specifický odtok - q [l/s/ha]",
        "Objem srážkové vody ke zpracování - V [m3]",
        "Koeficient modrozelené infrastruktury (KMZI)",
    };
    struct ResultPanel {
        wxPanel** panel;
        const long* panel_id;
        const char* panel_name;
        wxPoint pos;
        wxColour colour;
        wxStaticText** labels[6]; // heading, four row labels, panel number
        const long* label_ids[6];
        int first_label_number;
        const char* heading;
        const char* number;
        wxTextCtrl** fields[5]; // Q, q, V, KMZI, level
        const long* field_ids[5];
        // Numbers for the fields' window names; the last field's number (52 or 53) stands apart
        // from the other four.
        int field_numbers[5];
    };
    // Both panels share one layout, 510 x 163 at y 675, side by side; they differ in colour,
    // heading, panel number and identifiers.
    const ResultPanel panels[2] = {
        {&Panel4, &ID_PANEL4, "ID_PANEL4", wxPoint(290, 675), kPanel4Colour,
         {&StaticText54, &StaticText55, &StaticText56, &StaticText57, &StaticText58, &StaticText59},
         {&ID_STATICTEXT54, &ID_STATICTEXT55, &ID_STATICTEXT56, &ID_STATICTEXT57, &ID_STATICTEXT58, &ID_STATICTEXT59},
         54, "Výsledky bez HDV", "4",
         {&TextCtrl26, &TextCtrl27, &TextCtrl28, &TextCtrl29, &TextCtrl37},
         {&ID_TEXTCTRL41, &ID_TEXTCTRL42, &ID_TEXTCTRL43, &ID_TEXTCTRL44, &ID_TEXTCTRL52},
         {41, 42, 43, 44, 52}},
        {&Panel5, &ID_PANEL5, "ID_PANEL5", wxPoint(850, 675), kPanel5Colour,
         {&StaticText60, &StaticText61, &StaticText62, &StaticText63, &StaticText64, &StaticText65},
         {&ID_STATICTEXT60, &ID_STATICTEXT61, &ID_STATICTEXT62, &ID_STATICTEXT63, &ID_STATICTEXT64, &ID_STATICTEXT65},
         60, "Výsledky po přidání HDV", "5",
         {&TextCtrl30, &TextCtrl31, &TextCtrl32, &TextCtrl33, &TextCtrl38},
         {&ID_TEXTCTRL45, &ID_TEXTCTRL46, &ID_TEXTCTRL47, &ID_TEXTCTRL48, &ID_TEXTCTRL53},
         {45, 46, 47, 48, 53}},
    };
    for (const ResultPanel& p : panels) {
        wxPanel* panel = *p.panel = new wxPanel(ScrolledWindow1, *p.panel_id, p.pos, wxSize(510, 163),
                                                wxTAB_TRAVERSAL, wxASCII_STR(p.panel_name));
        panel->SetBackgroundColour(p.colour);
        // E.g. for Panel4, name(0) is ID_STATICTEXT54 and name(5) is ID_STATICTEXT59.
        auto name = [&](int i) { return numbered("ID_STATICTEXT", p.first_label_number + i); };
        *p.labels[0] = bold_label(panel, *p.label_ids[0], name(0), p.heading, wxPoint(10, 5), 10);
        // Row labels at y 30, 55, 80 and 105, five pixels below the fields at y 25 to 100.
        for (int r = 0; r < 4; ++r)
            *p.labels[1 + r] = label(panel, *p.label_ids[1 + r], name(1 + r), tr(kRowLabels[r]), wxPoint(20, 30 + 25 * r));
        *p.labels[5] = bold_label(panel, *p.label_ids[5], name(5), p.number, wxPoint(490, 1), 18);
        // Fields at y 25 + 25 f: the fifth, at y 125, ends at 150, inside the 163-pixel panel. The
        // first four start with "-", the fifth empty and in the panel's colour.
        for (int f = 0; f < 5; ++f) {
            *p.fields[f] = new wxTextCtrl(panel, *p.field_ids[f], f < 4 ? tr("-") : wxString(), wxPoint(340, 25 + 25 * f),
                                          wxSize(140, 25), 0, wxDefaultValidator,
                                          numbered("ID_TEXTCTRL", p.field_numbers[f]));
        }
        (*p.fields[4])->SetBackgroundColour(p.colour);
    }
}

void Dimenz::build_panel6()
{
    // Panel6 takes Panel5's colour. Its info button is added later in build_buttons_and_bars, so
    // this builder must run first.
    Panel6 = new wxPanel(ScrolledWindow1, ID_PANEL6, wxPoint(1380, 675), wxSize(260, 138), wxTAB_TRAVERSAL,
                         wxASCII_STR("ID_PANEL6"));
    Panel6->SetBackgroundColour(kPanel5Colour);
    StaticText66 = label(Panel6, ID_STATICTEXT66, "ID_STATICTEXT66", tr("Odhad ekonomické náročnosti"), wxPoint(50, 30));
    StaticText67 = label(Panel6, ID_STATICTEXT67, "ID_STATICTEXT67", tr("Min."), wxPoint(50, 55));
    StaticText68 = label(Panel6, ID_STATICTEXT68, "ID_STATICTEXT68", tr("Max."), wxPoint(50, 80));
    StaticText69 = label(Panel6, ID_STATICTEXT69, "ID_STATICTEXT69", tr("Průměr"), wxPoint(50, 105));
    StaticText70 = label(Panel6, ID_STATICTEXT70, "ID_STATICTEXT70", tr("Kč"), wxPoint(220, 55));
    StaticText71 = label(Panel6, ID_STATICTEXT71, "ID_STATICTEXT71", tr("Kč"), wxPoint(220, 80));
    StaticText72 = label(Panel6, ID_STATICTEXT72, "ID_STATICTEXT72", tr("Kč"), wxPoint(220, 105));
    // The three fields stand 5 pixels above the Min., Max. and Průměr labels and start with "-".
    TextCtrl34 = field(Panel6, ID_TEXTCTRL49, "ID_TEXTCTRL49", "-", wxPoint(100, 50), wxSize(115, 25));
    TextCtrl35 = field(Panel6, ID_TEXTCTRL50, "ID_TEXTCTRL50", "-", wxPoint(100, 75), wxSize(115, 25));
    TextCtrl36 = field(Panel6, ID_TEXTCTRL51, "ID_TEXTCTRL51", "-", wxPoint(100, 100), wxSize(115, 25));
}

void Dimenz::build_buttons_and_bars()
{
    Button12 = info_button(Panel6, ID_BUTTON12, "ID_BUTTON12", wxPoint(15, 25));
    // The calculation button spans the gap below Panel2 and Panel3 (both end at y 575) and is
    // bound to Vypocet_Click.
    Button7 = button(ScrolledWindow1, ID_BUTTON7, "ID_BUTTON7", "Výpočet", wxPoint(552, 600), wxSize(550, 50));
    Button7->SetFont(bold_font(14));
    // These four info buttons stand right of Panel4, whose right edge is at x 800, each 5 pixels
    // above one result row: Q, q, V and KMZI, matching the handlers bound to them.
    Button8 = info_button(ScrolledWindow1, ID_BUTTON8, "ID_BUTTON8", wxPoint(812, 700));
    Button9 = info_button(ScrolledWindow1, ID_BUTTON9, "ID_BUTTON9", wxPoint(812, 725));
    Button10 = info_button(ScrolledWindow1, ID_BUTTON10, "ID_BUTTON10", wxPoint(812, 750));
    Button11 = info_button(ScrolledWindow1, ID_BUTTON11, "ID_BUTTON11", wxPoint(812, 775));

    // The five panel items ID_MENUITEM3 to ID_MENUITEM7 are passed along with their members'
    // addresses; bind_handlers connects them to i_Panel_1 to i_Panel_5.
    const long* panel_item_ids[5] = {&ID_MENUITEM3, &ID_MENUITEM4, &ID_MENUITEM5, &ID_MENUITEM6, &ID_MENUITEM7};
    wxMenuItem** panel_items[5] = {&MenuItem3, &MenuItem4, &MenuItem5, &MenuItem6, &MenuItem7};
    MenuBar1 = help_menu_bar(ID_MENUITEM1, &MenuItem1, ID_MENUITEM2, &MenuItem2, panel_item_ids, panel_items);
    // Menu1 is taken back from the bar as its first menu.
    Menu1 = MenuBar1->GetMenu(0);
    SetMenuBar(MenuBar1);
    // Built by the shared helper, which also attaches the bar to this frame.
    StatusBar1 = status_bar(this, ID_STATUSBAR1);
}

void Dimenz::bind_handlers()
{
    // Every binding names an identifier, so each handler runs only for its own control; the
    // constant must be the one passed when that control was created.
    Bind(wxEVT_CHOICE, &Dimenz::Typ_rozvojive_plochy_Select, this, ID_CHOICE1);
    Bind(wxEVT_BUTTON, &Dimenz::i_typ_rozvoj_ploch, this, ID_BUTTON13);
    // All 15 area fields share one text handler. The identifier is read from each control, so
    // plochy must already be filled by build_panel2.
    for (wxTextCtrl* f : plochy)
        Bind(wxEVT_TEXT, &Dimenz::secti_plochu_kategorii, this, f->GetId());
    // All 15 category choices share Kategorie_Select, again through the array that build_panel2
    // fills.
    for (wxChoice* c : kategorie)
        Bind(wxEVT_CHOICE, &Dimenz::Kategorie_Select, this, c->GetId());
    Bind(wxEVT_BUTTON, &Dimenz::Vymazat_Click, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &Dimenz::Editovat_Click, this, ID_BUTTON2);
    Bind(wxEVT_TEXT, &Dimenz::rozpocti_plochu_dle_klice, this, ID_TEXTCTRL16);
    Bind(wxEVT_CHOICE, &Dimenz::srazkomerna_stanice_Select, this, ID_CHOICE2);
    Bind(wxEVT_CHECKBOX, &Dimenz::Klima_zmena_Check, this, ID_CHECKBOX1);
    Bind(wxEVT_TEXT, &Dimenz::klimazmena_text_enter, this, ID_TEXTCTRL17);
    // ID_TEXTCTRL18 is the control held in TextCtrl1, the design-rainfall field, not the one in
    // TextCtrl18.
    Bind(wxEVT_TEXT, &Dimenz::mistni_srazkove_udaje_enter, this, ID_TEXTCTRL18);
    Bind(wxEVT_BUTTON, &Dimenz::i_plocha_reseneho_uzemi_Click, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &Dimenz::i_vypln_plochy_kategorie_sklony_Click, this, ID_BUTTON4);
    Bind(wxEVT_BUTTON, &Dimenz::i_srazkomerna_stanice_Click, this, ID_BUTTON5);
    Bind(wxEVT_BUTTON, &Dimenz::i_klimazmena_Click, this, ID_BUTTON6);
    // Only CheckListBox1 reports toggles.
    Bind(wxEVT_CHECKLISTBOX, &Dimenz::OnCheckListBox1Toggled, this, ID_CHECKLISTBOX1);
    Bind(wxEVT_BUTTON, &Dimenz::i_odhad_cena_Click, this, ID_BUTTON12);
    Bind(wxEVT_BUTTON, &Dimenz::Vypocet_Click, this, ID_BUTTON7);
    Bind(wxEVT_BUTTON, &Dimenz::i_max_odtok_Click, this, ID_BUTTON8);
    Bind(wxEVT_BUTTON, &Dimenz::i_spec_odtok_Click, this, ID_BUTTON9);
    Bind(wxEVT_BUTTON, &Dimenz::i_objem_Click, this, ID_BUTTON10);
    Bind(wxEVT_BUTTON, &Dimenz::i_KMZI_Click, this, ID_BUTTON11);
    Bind(wxEVT_MENU, &Dimenz::O_modulu, this, ID_MENUITEM1);
    Bind(wxEVT_MENU, &Dimenz::i_Panel_1, this, ID_MENUITEM3);
    Bind(wxEVT_MENU, &Dimenz::i_Panel_2, this, ID_MENUITEM4);
    Bind(wxEVT_MENU, &Dimenz::i_Panel_3, this, ID_MENUITEM5);
    Bind(wxEVT_MENU, &Dimenz::i_Panel_4, this, ID_MENUITEM6);
    Bind(wxEVT_MENU, &Dimenz::i_Panel_5, this, ID_MENUITEM7);
}

void Dimenz::build_tables()
{
    // Both area matrices start as zeros, one row per partial area and ARED_COLUMNS columns.
    mat_Ared.zeros(kPartialAreas, ARED_COLUMNS);
    mat_Ared_HDV.zeros(kPartialAreas, ARED_COLUMNS);
    // Each of the following assignments replaces the member with a fresh value from its table
    // function.
    mat_Naplo = area_split_key();
    helsinki_green_factor = green_factor_weights();
    soucinitel_odtoku = runoff_coefficients();
    Uhrn_Srazek_Mat = design_rainfall_depths();
    mat_HDV = measure_table(kVolumeWeight);
    LimKMZI = kmzi_thresholds();
    // Appended in kMeasureNames order, so item i of CheckListBox1 is entry i of that list; this
    // needs the box that build_panel3 creates.
    for (const char* item : kMeasureNames)
        CheckListBox1->Append(utf8(item));
    poradi_opatreni = measure_numbers();
    mat_ceny = unit_prices();
}
