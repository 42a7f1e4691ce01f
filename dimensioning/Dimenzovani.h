// The grid-based dimensioning window "Dimenzování opatření HDV": a development area
// described by its type, its total area and up to 15 partial areas, the design rainfall
// depths of 17 durations in a one-row grid (a station's or typed ones, optionally raised
// by a climate-change surcharge) and the planned rainwater measures; "Výpočet" computes
// the outflow, the specific outflow, the rainwater volume and the KMZI without and with
// the measures, and a cost estimate of the measures.
//
// The tables and every formula live in dimensioning_core, the controls and steps the two
// dimensioning windows build alike in dim_window.h; this class reads its controls, calls
// them and writes the results back.
//
// Text fields send their text event inside every SetValue, also for an unchanged text.
// The enabled state of the total-area field TextCtrl1 keeps the two directions of the
// area chains apart: a total is split only while the field is enabled, the areas are
// summed into it only while it is disabled.
#pragma once

#include "dim_tables.h"
#include "dim_window.h"

#include <armadillo>
#include <array>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

class Dimenzovani : public wxFrame
{
public:
    // Builds the complete window, hidden, in its initial state. `id`, `pos` and `size`
    // are not used: the window always takes its own client size and position.
    Dimenzovani(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~Dimenzovani() override;

    // ---- data ------------------------------------------------------------
    arma::mat Uhrn_Srazek_Mat;       // design rainfall depths, 22 x 17 [mm]
    arma::vec poradi_opatreni;       // measure number of each item of CheckListBox1
    arma::mat mat_obem_srazky;       // 5 x 17; row 1 takes the 17 depths of the grid
    arma::mat soucinitel_odtoku;     // runoff coefficients, 12 x 3
    arma::mat mat_Ared;              // partial-area table, 15 x 8 (dimensioning::AredColumn)
    arma::vec koef_vsaku;            // infiltration coefficients of the permeability list, 8 [m/s]
    arma::vec helsinki_green_factor; // KMZI weights, 12
    arma::mat mat_HDV;               // measure table, 20 x 6
    arma::mat submat_HDV;            // rows of mat_HDV of the ticked measures
    wxString Nahrady[15];            // surface-category text of each partial area offered for replacement
    arma::mat mat_Ared_HDV;          // partial-area table with the measures placed
    float dostupna_plocha_strechy = 0; // roof area available for green roofs
    arma::mat submat_Nahrady;        // partial areas chosen for replacement (row, area)
    int Nahr_Ploch = 0;              // column of the preset development-area type last applied
    arma::mat mat_Naplo;             // area split key, 7 x 5
    float celkova_plocha = 0;        // total area [m2] as last parsed
    arma::mat LimKMZI;               // KMZI thresholds, 3 x 5
    arma::mat mat_ceny;              // unit prices, 20 x 4

    // ---- controls --------------------------------------------------------
    wxStaticBox* StaticBox1;
    wxStaticBox* StaticBox2;
    wxStaticBox* StaticBox3;
    wxStaticBox* StaticBox4;
    wxStaticBox* StaticBox5;
    wxStaticBox* StaticBox7;
    wxStatusBar* StatusBar1;
    wxScrolledWindow* ScrolledWindow1;
    wxGrid* Grid2;
    wxCheckBox* CheckBox1;
    wxCheckListBox* CheckListBox1;
    wxCheckListBox* CheckListBox2;
    wxChoice* Choice1;
    wxChoice* Choice2;
    wxChoice* Choice3;
    wxStaticText* StaticText1;
    wxStaticText* StaticText2;
    wxStaticText* StaticText3;
    wxStaticText* StaticText4;
    wxStaticText* StaticText5;
    wxStaticText* StaticText6;
    wxStaticText* StaticText7;
    wxStaticText* StaticText8;
    wxStaticText* StaticText9;
    wxStaticText* StaticText10;
    wxStaticText* StaticText11;
    wxStaticText* StaticText12;
    wxStaticText* StaticText13;
    wxStaticText* StaticText14;
    wxStaticText* StaticText15;
    wxStaticText* StaticText16;
    wxStaticText* StaticText17;
    wxStaticText* StaticText18;
    wxStaticText* StaticText19;
    wxStaticText* StaticText20;
    wxStaticText* StaticText21;
    wxStaticText* StaticText22;
    wxStaticText* StaticText23;
    wxStaticText* StaticText24;
    wxStaticText* StaticText25;
    wxStaticText* StaticText26;
    wxStaticText* StaticText27;
    wxStaticText* StaticText28;
    wxStaticText* StaticText29;
    wxStaticText* StaticText30;
    wxStaticText* StaticText31;
    wxStaticText* StaticText32;
    wxStaticText* StaticText33;
    wxStaticText* StaticText34;
    wxStaticText* StaticText35;
    wxStaticText* StaticText36;
    wxStaticText* StaticText37;
    wxStaticText* StaticText38;
    wxStaticText* StaticText39;
    wxStaticText* StaticText40;
    wxStaticText* StaticText41;
    wxStaticText* StaticText42;
    wxStaticText* StaticText43;
    wxStaticText* StaticText44;
    wxStaticText* StaticText45;
    wxStaticText* StaticText46;
    wxStaticText* StaticText47;
    wxStaticText* StaticText48;
    wxStaticText* StaticText49;
    wxStaticText* StaticText50;
    wxStaticText* StaticText51;
    wxStaticText* StaticText52;
    wxStaticText* StaticText53;
    wxStaticText* StaticText54;
    wxStaticText* StaticText55;
    wxStaticText* StaticText56;
    wxStaticText* StaticText57;
    wxStaticText* StaticText58;
    wxStaticText* StaticText59;
    wxStaticText* StaticText60;
    wxStaticText* StaticText61;
    wxStaticText* StaticText62;
    wxStaticText* StaticText63;
    wxStaticText* StaticText64;
    wxStaticText* StaticText65;
    wxStaticText* StaticText66;
    wxStaticText* StaticText67;
    wxStaticText* StaticText68;
    wxStaticText* StaticText69;
    wxStaticText* StaticText70;
    wxStaticText* StaticText71;
    wxStaticText* StaticText72;
    wxTextCtrl* TextCtrl1;
    wxTextCtrl* TextCtrl2;
    wxTextCtrl* TextCtrl3;
    wxTextCtrl* TextCtrl4;
    wxTextCtrl* TextCtrl5;
    wxTextCtrl* TextCtrl6;
    wxTextCtrl* TextCtrl7;
    wxTextCtrl* TextCtrl8;
    wxTextCtrl* TextCtrl9;
    wxTextCtrl* TextCtrl10;
    wxTextCtrl* TextCtrl11;
    wxTextCtrl* TextCtrl12;
    wxTextCtrl* TextCtrl13;
    wxTextCtrl* TextCtrl14;
    wxTextCtrl* TextCtrl15;
    wxTextCtrl* TextCtrl16;
    wxTextCtrl* TextCtrl17;
    wxTextCtrl* TextCtrl18;
    wxTextCtrl* TextCtrl19;
    wxTextCtrl* TextCtrl20;
    wxTextCtrl* TextCtrl21;
    wxTextCtrl* TextCtrl22;
    wxTextCtrl* TextCtrl23;
    wxTextCtrl* TextCtrl24;
    wxTextCtrl* TextCtrl25;
    wxTextCtrl* TextCtrl26;
    wxTextCtrl* TextCtrl27;
    wxTextCtrl* TextCtrl28;
    wxTextCtrl* TextCtrl29;
    wxTextCtrl* TextCtrl30;
    wxTextCtrl* TextCtrl31;
    wxTextCtrl* TextCtrl32;
    wxTextCtrl* TextCtrl33;
    wxTextCtrl* TextCtrl34;
    wxTextCtrl* TextCtrl35;
    wxTextCtrl* TextCtrl36;
    wxTextCtrl* Plocha_1;
    wxTextCtrl* Plocha_2;
    wxTextCtrl* Plocha_3;
    wxTextCtrl* Plocha_4;
    wxTextCtrl* Plocha_5;
    wxTextCtrl* Plocha_6;
    wxTextCtrl* Plocha_7;
    wxTextCtrl* Plocha_8;
    wxTextCtrl* Plocha_9;
    wxTextCtrl* Plocha_10;
    wxTextCtrl* Plocha_11;
    wxTextCtrl* Plocha_12;
    wxTextCtrl* Plocha_13;
    wxTextCtrl* Plocha_14;
    wxTextCtrl* Plocha_15;
    wxChoice* Kategorie_1;
    wxChoice* Kategorie_2;
    wxChoice* Kategorie_3;
    wxChoice* Kategorie_4;
    wxChoice* Kategorie_5;
    wxChoice* Kategorie_6;
    wxChoice* Kategorie_7;
    wxChoice* Kategorie_8;
    wxChoice* Kategorie_9;
    wxChoice* Kategorie_10;
    wxChoice* Kategorie_11;
    wxChoice* Kategorie_12;
    wxChoice* Kategorie_13;
    wxChoice* Kategorie_14;
    wxChoice* Kategorie_15;
    wxChoice* Sklon_1;
    wxChoice* Sklon_2;
    wxChoice* Sklon_3;
    wxChoice* Sklon_4;
    wxChoice* Sklon_5;
    wxChoice* Sklon_6;
    wxChoice* Sklon_7;
    wxChoice* Sklon_8;
    wxChoice* Sklon_9;
    wxChoice* Sklon_10;
    wxChoice* Sklon_11;
    wxChoice* Sklon_12;
    wxChoice* Sklon_13;
    wxChoice* Sklon_14;
    wxChoice* Sklon_15;
    wxButton* Button1;
    wxButton* Button2;
    wxButton* Button3;
    wxButton* Button4;
    wxButton* Button5;
    wxButton* Button6;
    wxButton* Button7;
    wxButton* Button8;
    wxButton* Button9;
    wxButton* Button11;
    wxButton* Button12;
    wxButton* Button13;
    wxMenuBar* MenuBar1;
    wxMenu* Menu1;
    wxMenu* MenuItem7;
    wxMenuItem* MenuItem1;
    wxMenuItem* MenuItem2;
    wxMenuItem* MenuItem3;
    wxMenuItem* MenuItem4;
    wxMenuItem* MenuItem5;
    wxMenuItem* MenuItem6;

    // ---- development-area type, total area and partial areas -------------
    // Applies the type Choice1 shows: a preset type presets and locks partial areas
    // 1..7 and enables the total; "Vlastní" unlocks them and locks the total.
    void nastav();
    // Splits the total over partial areas 1..7 by the area split key (only while the
    // total-area field is enabled) and says in notices whether the shares add up.
    void rozpocti_plochu();

    // ---- surface and slope categories ------------------------------------
    // Rebuilds mat_Ared and dostupna_plocha_strechy from the 15 partial-area rows.
    void Nacti_data_Ared();
    // Rebuilds the area-replacement list CheckListBox2 and Nahrady.
    void nastav_kategorie();
    // Number of partial areas with an area above 0 and no surface or slope category.
    int kontrola_zadani_sklonu();

    // ---- design rainfall -------------------------------------------------
    // Fills the grid for the chosen station, or clears and unlocks it for "Místní údaje".
    void vypln_grid_srazky();
    // Multiplies the 17 depth cells by the factor.
    void nasob_klimazmena(float nasobek);
    // Copies the 17 depths into row 1 of mat_obem_srazky; returns how many cannot enter
    // the computation (not above 0).
    int Nacti_srazkova_data();

    // ---- planned measures ------------------------------------------------
    // Enable / disable the title, labels and fields of measure number k (1..17).
    void zapni_tlacitko(int k);
    void vypni_tlacitko(int k);
    // Reads the 22 measure fields into columns 0 and 1 of mat_HDV.
    void napln_mat_HDV();

    // ---- computation ("Výpočet") -------------------------------------------
    // The formulas on a table in the layout of mat_Ared, with the 15-minute depth of the
    // grid and the total area as their controls hold them at the call.
    float Vypocet_max_odtoku(arma::mat mat_Ared);          // Q [m3/s]
    float Vypocet_obemu_srazkove_vody(arma::mat mat_Ared); // V [m3], never below 0
    float Vypocet_KMZI(arma::mat mat_Ared);                // KMZI
    // The volume left after the retention volumes of the planned storage measures.
    float Odecti_objem_HDV(float objem);
    // Empties the result and cost fields.
    void vymaz_vysledky();

    // What a press of "Výpočet" reads, every field and cell once.
    dimensioning::PressInputs vstupy_vypoctu();

    // ---- cost estimate ---------------------------------------------------
    // The cost estimate of the ticked measures into TextCtrl30, TextCtrl34, TextCtrl33.
    void investicni_naklady(arma::mat mat_HDV, arma::mat mat_ceny);
    // An amount as whole crowns with a space before each block of three digits.
    wxString oddelovac_tisicu(float cena);

protected:
    static const long ID_STATICBOX3;
    static const long ID_STATICBOX7;
    static const long ID_STATICBOX5;
    static const long ID_STATICBOX4;
    static const long ID_STATICBOX2;
    static const long ID_STATICBOX1;
    static const long ID_STATICTEXT18;
    static const long ID_CHOICE33;
    static const long ID_STATICTEXT21;
    static const long ID_TEXTCTRL1;
    static const long ID_STATICTEXT11;
    static const long ID_BUTTON2;
    static const long ID_STATICTEXT12;
    static const long ID_STATICTEXT13;
    static const long ID_STATICTEXT14;
    static const long ID_SCROLLEDWINDOW1;
    static const long ID_TEXTCTRL16;
    static const long ID_CHOICE4;
    static const long ID_CHOICE5;
    static const long ID_TEXTCTRL2;
    static const long ID_CHOICE1;
    static const long ID_CHOICE19;
    static const long ID_TEXTCTRL3;
    static const long ID_CHOICE6;
    static const long ID_CHOICE20;
    static const long ID_TEXTCTRL4;
    static const long ID_CHOICE7;
    static const long ID_CHOICE21;
    static const long ID_TEXTCTRL5;
    static const long ID_CHOICE8;
    static const long ID_CHOICE22;
    static const long ID_TEXTCTRL6;
    static const long ID_CHOICE9;
    static const long ID_CHOICE23;
    static const long ID_TEXTCTRL7;
    static const long ID_CHOICE10;
    static const long ID_CHOICE24;
    static const long ID_TEXTCTRL8;
    static const long ID_CHOICE11;
    static const long ID_CHOICE25;
    static const long ID_TEXTCTRL9;
    static const long ID_CHOICE12;
    static const long ID_CHOICE26;
    static const long ID_TEXTCTRL17;
    static const long ID_CHOICE13;
    static const long ID_CHOICE27;
    static const long ID_TEXTCTRL18;
    static const long ID_CHOICE14;
    static const long ID_CHOICE28;
    static const long ID_TEXTCTRL19;
    static const long ID_CHOICE15;
    static const long ID_CHOICE29;
    static const long ID_TEXTCTRL20;
    static const long ID_CHOICE16;
    static const long ID_CHOICE30;
    static const long ID_TEXTCTRL21;
    static const long ID_CHOICE17;
    static const long ID_CHOICE31;
    static const long ID_TEXTCTRL22;
    static const long ID_CHOICE18;
    static const long ID_CHOICE32;
    static const long ID_BUTTON11;
    static const long ID_BUTTON9;
    static const long ID_STATICTEXT4;
    static const long ID_STATICTEXT6;
    static const long ID_STATICTEXT9;
    static const long ID_CHOICE2;
    static const long ID_CHOICE3;
    static const long ID_GRID2;
    static const long ID_BUTTON12;
    static const long ID_TEXTCTRL15;
    static const long ID_STATICTEXT1;
    static const long ID_TEXTCTRL47;
    static const long ID_CHECKBOX1;
    static const long ID_BUTTON8;
    static const long ID_STATICTEXT58;
    static const long ID_STATICTEXT59;
    static const long ID_CHECKLISTBOX1;
    static const long ID_STATICTEXT19;
    static const long ID_CHECKLISTBOX2;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT3;
    static const long ID_TEXTCTRL23;
    static const long ID_STATICTEXT5;
    static const long ID_TEXTCTRL24;
    static const long ID_STATICTEXT7;
    static const long ID_STATICTEXT8;
    static const long ID_TEXTCTRL25;
    static const long ID_STATICTEXT22;
    static const long ID_TEXTCTRL26;
    static const long ID_STATICTEXT26;
    static const long ID_STATICTEXT27;
    static const long ID_TEXTCTRL27;
    static const long ID_STATICTEXT29;
    static const long ID_STATICTEXT30;
    static const long ID_TEXTCTRL29;
    static const long ID_STATICTEXT31;
    static const long ID_STATICTEXT32;
    static const long ID_TEXTCTRL30;
    static const long ID_STATICTEXT28;
    static const long ID_TEXTCTRL28;
    static const long ID_STATICTEXT33;
    static const long ID_STATICTEXT34;
    static const long ID_TEXTCTRL31;
    static const long ID_STATICTEXT35;
    static const long ID_STATICTEXT36;
    static const long ID_TEXTCTRL32;
    static const long ID_STATICTEXT37;
    static const long ID_STATICTEXT38;
    static const long ID_TEXTCTRL33;
    static const long ID_STATICTEXT68;
    static const long ID_TEXTCTRL51;
    static const long ID_STATICTEXT39;
    static const long ID_STATICTEXT40;
    static const long ID_TEXTCTRL34;
    static const long ID_STATICTEXT41;
    static const long ID_STATICTEXT42;
    static const long ID_TEXTCTRL35;
    static const long ID_STATICTEXT44;
    static const long ID_STATICTEXT45;
    static const long ID_TEXTCTRL37;
    static const long ID_STATICTEXT46;
    static const long ID_STATICTEXT47;
    static const long ID_TEXTCTRL38;
    static const long ID_STATICTEXT48;
    static const long ID_STATICTEXT49;
    static const long ID_TEXTCTRL39;
    static const long ID_STATICTEXT69;
    static const long ID_TEXTCTRL50;
    static const long ID_STATICTEXT50;
    static const long ID_STATICTEXT51;
    static const long ID_TEXTCTRL40;
    static const long ID_STATICTEXT52;
    static const long ID_STATICTEXT53;
    static const long ID_TEXTCTRL41;
    static const long ID_STATICTEXT54;
    static const long ID_STATICTEXT55;
    static const long ID_TEXTCTRL42;
    static const long ID_STATICTEXT56;
    static const long ID_STATICTEXT57;
    static const long ID_TEXTCTRL43;
    static const long ID_BUTTON13;
    static const long ID_STATICTEXT23;
    static const long ID_TEXTCTRL10;
    static const long ID_STATICTEXT16;
    static const long ID_TEXTCTRL36;
    static const long ID_STATICTEXT24;
    static const long ID_TEXTCTRL11;
    static const long ID_STATICTEXT20;
    static const long ID_TEXTCTRL12;
    static const long ID_STATICTEXT25;
    static const long ID_TEXTCTRL13;
    static const long ID_STATICTEXT17;
    static const long ID_TEXTCTRL46;
    static const long ID_STATICTEXT10;
    static const long ID_TEXTCTRL14;
    static const long ID_STATICTEXT15;
    static const long ID_TEXTCTRL44;
    static const long ID_STATICTEXT43;
    static const long ID_BUTTON7;
    static const long ID_STATICTEXT70;
    static const long ID_STATICTEXT66;
    static const long ID_STATICTEXT67;
    static const long ID_TEXTCTRL45;
    static const long ID_TEXTCTRL49;
    static const long ID_TEXTCTRL48;
    static const long ID_STATICTEXT71;
    static const long ID_STATICTEXT72;
    static const long ID_STATICTEXT65;
    static const long ID_BUTTON1;
    static const long ID_BUTTON3;
    static const long ID_BUTTON4;
    static const long ID_BUTTON5;
    static const long ID_BUTTON6;
    static const long ID_STATICTEXT61;
    static const long ID_STATICTEXT60;
    static const long ID_STATICTEXT63;
    static const long ID_STATICTEXT64;
    static const long ID_STATICTEXT62;
    static const long ID_MENUITEM1;
    static const long ID_MENUITEM2;
    static const long ID_MENUITEM3;
    static const long ID_MENUITEM4;
    static const long ID_MENUITEM5;
    static const long ID_MENUITEM6;
    static const long ID_MENUITEM7;
    static const long ID_STATUSBAR1;

private:
    void OnPlochaAllText(wxCommandEvent& event);
    void Rozpocti_plochu_dle_klice(wxCommandEvent& event);
    void Secti_plochu_kategorii(wxCommandEvent& event);
    void Editovat_Button_Click(wxCommandEvent& event);
    void OnButton11Click(wxCommandEvent& event);
    void OnKategorie_Select(wxCommandEvent& event);
    void OnChoice2Select(wxCommandEvent& event);
    void OnChoice3Select(wxCommandEvent& event);
    void OnGrid2CellChange(wxGridEvent& event);
    void On_KlimaZmena_Check(wxCommandEvent& event);
    void On_Klimazmena_TextEnter(wxCommandEvent& event);
    void OnCheckListBox1Toggled(wxCommandEvent& event);
    void OnButtonVypocetClick(wxCommandEvent& event);
    void OnButton1Click1(wxCommandEvent& event);
    void OnButton2Click(wxCommandEvent& event);
    void OnButton12Click(wxCommandEvent& event);
    void On_i_max_odtok_Click(wxCommandEvent& event);
    void On_i_spec_odtok_Click(wxCommandEvent& event);
    void On_i_objem_Click(wxCommandEvent& event);
    void On_i_KMZI_Click(wxCommandEvent& event);
    void On_i_cena_Click(wxCommandEvent& event);
    void On_KlimaZmena_Click(wxCommandEvent& event);
    void On_O_modulu_Selected(wxCommandEvent& event);
    void On_Light_Gray_Selected(wxCommandEvent& event);
    void On_Gray_MenuItem3Selected(wxCommandEvent& event);
    void On_White_Selected(wxCommandEvent& event);
    void On_Blue_Selected(wxCommandEvent& event);
    void On_Green_Selected(wxCommandEvent& event);

    // The rows of the partial areas, in row order (Plocha_k, Kategorie_k, Sklon_k).
    dimwin::AreaFields plochy{};
    dimwin::AreaChoices kategorie{};
    dimwin::AreaChoices sklony{};
    // The controls of measure number k + 1 at index k.
    std::vector<dimwin::MeasureControls> opatreni;
    // The depths typed for "Místní údaje" while the climate-change surcharge is on:
    // the surcharge applies to them and switching it off gives them back.
    std::array<wxString, dimensioning::kDurations> mistni_srazky;
    bool mistni_srazky_ulozeny = false;

    void build_boxes();
    void build_areas();
    void build_rainfall();
    void build_measures();
    void build_results();
    void build_costs();
    void build_help();
    void build_bars();
    void bind_handlers();
    void build_tables();

    // Steps of the inputs and of "Výpočet".
    dimwin::AreaBlock plochy_uzemi();
    double navrhovy_uhrn() const;
    void uloz_mistni_srazky();
    void obnov_mistni_srazky();
    void vypocet();
    dimwin::PressFields pole_vypoctu();
    void prevezmi_vypocet(const dimensioning::PressResult& r);

    wxDECLARE_EVENT_TABLE();
};
