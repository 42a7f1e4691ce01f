// What the two dimensioning windows build and do alike: their controls of the same
// kind (labels, fields, buttons, choices), the reading of the partial-area rows, the
// area-replacement list, the planned-measures panel, and "Výpočet": reading what a press
// takes and showing what it gives. The windows keep their own members and call these with
// them; the press itself and every formula are dimensioning_core's.
#pragma once

#include "dim_areas.h"
#include "dim_press.h"
#include "status_bar.h"

#include <armadillo>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace dimwin {

// ---- controls -----------------------------------------------------------------

// Swiss family, normal style, bold, the given face ("" for none).
wxFont bold_font(int points, const wxString& face = wxEmptyString);

wxStaticText* label(wxWindow* parent, long id, const wxString& name, const wxString& text, const wxPoint& pos);
wxStaticText* label(wxWindow* parent, long id, const char* name, const wxString& text, const wxPoint& pos);
// A label in a bold font of its own, sized to its text in that font.
wxStaticText* bold_label(wxWindow* parent, long id, const wxString& name, const char* text, const wxPoint& pos,
                         int points, const wxString& face = wxEmptyString);
wxStaticText* bold_label(wxWindow* parent, long id, const char* name, const char* text, const wxPoint& pos,
                         int points, const wxString& face = wxEmptyString);
// Refits a label to its text in its current font (wxGTK keeps the size it measured first).
void refit(wxStaticText* t);
// A text field with a translated initial text.
wxTextCtrl* field(wxWindow* parent, long id, const char* name, const char* text, const wxPoint& pos,
                  const wxSize& size, long style = 0);
wxButton* button(wxWindow* parent, long id, const char* name, const char* text, const wxPoint& pos,
                 const wxSize& size);
// A 25 x 25 help button "i".
wxButton* info_button(wxWindow* parent, long id, const char* name, const wxPoint& pos);
// A choice filled with the translated items.
wxChoice* choice(wxWindow* parent, long id, const wxString& name, const wxPoint& pos, const wxSize& size,
                 const char* const* items, int count, long style = 0);

// The help menu "Nápověda": "O modulu" and the submenu "Dílčí části okna" with
// "Panel 1" .. "Panel 5"; the members are set to the entries made.
wxMenuBar* help_menu_bar(long about_id, wxMenuItem** about, long parts_id, wxMenu** parts, const long* const panel_ids[5],
                         wxMenuItem** const panel_items[5]);

// ---- partial areas ------------------------------------------------------------

using AreaFields = std::array<wxTextCtrl*, dimensioning::kPartialAreas>;
using AreaChoices = std::array<wxChoice*, dimensioning::kPartialAreas>;

// The block of the development-area type, the total area and the partial areas. The
// enabled state of the total-area field keeps the two directions of its text chains
// apart: a total is split only while the field is enabled, the areas are summed into it
// only while it is disabled; so the enabled state changes before the texts that depend
// on it.
struct AreaBlock {
    const AreaFields& areas;
    const AreaChoices& categories;
    const AreaChoices& slopes;
    wxTextCtrl* total;
    wxChoice* type;
    wxButton* edit; // "Editovat"
    const arma::mat& split_key;
};

// Applies the type the type choice shows. A preset type: its column becomes type_column,
// "Editovat" is enabled, partial areas 1..7 take the preset surface categories, split()
// runs if the total-area field is enabled (the preset type applied before is still in
// force), rebuild() refreshes the replacement list, and rows 1..7 are locked while the
// total opens. Anything else (own description): rows 1..7 open, the total locks,
// rebuild() runs and "Editovat" is disabled.
void apply_area_type(const AreaBlock& b, int& type_column, const std::function<void()>& split,
                     const std::function<void()>& rebuild);
// Splits the total over partial areas 1..7 by the split key, each share written with
// "%.0f", while the total-area field is enabled and the type is a preset one; type_column
// and total_area (single precision) take the type and the total. Returns the
// single-precision sum of the seven areas as written, or nothing when it did not split;
// a total that is not finite in single precision is not split: rows 1..7 show "---".
std::optional<float> split_total_area(const AreaBlock& b, int& type_column, float& total_area);
// Writes the single-precision sum of the 15 areas into the total-area field with "%.0f",
// while that field is disabled ("---" for a sum that is not finite).
void sum_areas_into_total(const AreaBlock& b);
// "Editovat": rows 1..7 open, the total locks.
void unlock_preset_rows(const AreaBlock& b);
// "Vymazat": no category or slope, every area "---", the type choice (when set_own_type)
// on "Vlastní" without applying it, then the total locked and "[m2]".
void clear_area_block(const AreaBlock& b, bool set_own_type);
// The rounding correction of a split, while the total-area field is enabled and the total
// can enter the computation: partial area 5 moves by whole square metres until areas
// 1..7 add up to the total. With only_split_shares, only when rows 1..7 still hold what
// the split of this total wrote.
void correct_split(const AreaBlock& b, float total_area, int type_column, bool only_split_shares);

// The 15 partial-area rows as the fields and choices hold them now.
std::vector<dimensioning::PartialArea> read_partial_areas(const AreaFields& areas, const AreaChoices& categories,
                                                          const AreaChoices& slopes);

// Rebuilds the area-replacement list from the partial-area table: every partial area with
// a surface category above 0 (never a roof, never one without category) is offered, in
// row order, under its category's text, which offered[k] keeps; offered[k] is empty for a
// partial area not offered. Every tick is dropped.
void rebuild_offers(const arma::mat& partial_areas, const AreaChoices& categories, wxCheckListBox* list,
                    wxString* offered);

// ---- planned measures ---------------------------------------------------------

// One field of a measure: its label, the cell of the measure table it feeds, and the name
// a notice gives it.
struct MeasureField {
    wxStaticText* label;
    wxTextCtrl* field;
    int row, col;
    std::string name;
};
// The controls of one measure, its title and its name in notices.
struct MeasureControls {
    wxStaticText* title;
    std::string name;
    std::vector<MeasureField> fields;
};
// How a notice names a field: its label without the colon.
std::string notice_name(const char* label);

// Every item of the planned-measures list in order: on(k) for the measure number k
// (numbers(i), truncated) of a ticked item i, off(k) for the others.
void reapply_measure_ticks(const wxCheckListBox* list, const arma::vec& numbers, const std::function<void(int)>& on,
                           const std::function<void(int)>& off);
// Enables or disables a measure's title, labels and fields.
void switch_measure(const MeasureControls& m, bool on);
// The ticked items of a check list, in list order.
std::vector<int> ticked_items(const wxCheckListBox* list);
// The measures as the panel shows them: item k of `planned` ticks measure k.
std::vector<dimensioning::MeasureInput> read_measures(const std::vector<MeasureControls>& controls,
                                                      const wxCheckListBox* planned);

// ---- the press ----------------------------------------------------------------

// What a press reads of what the two windows have alike: the type (its column last applied
// in type_column), the total and the partial areas, the station, the planned measures and
// the area-replacement list with the texts under which the partial areas are offered. The
// window adds its rainfall.
dimensioning::PressInputs read_press_inputs(dimensioning::PressWindow window, const AreaBlock& b, int type_column,
                                            const wxChoice* station, const std::vector<MeasureControls>& measures,
                                            const wxCheckListBox* planned, const wxString* offered,
                                            const wxCheckListBox* offers);

// The fields of a result panel: Q, q, V, the KMZI and its level field (none in the
// grid-based window, which shows the level by colour alone), and the panel's colour.
struct ResultFields {
    wxTextCtrl* q;
    wxTextCtrl* specific_q;
    wxTextCtrl* volume;
    wxTextCtrl* kmzi;
    wxTextCtrl* level;
    dimensioning::Rgb panel;
};
// Every field a press writes: the two result panels, the three costs and partial area 5,
// which the rounding correction of a split writes.
struct PressFields {
    ResultFields without, with;
    wxTextCtrl* cost_min;
    wxTextCtrl* cost_max;
    wxTextCtrl* cost_avg;
    wxTextCtrl* area5;
};

wxColour colour(const dimensioning::Rgb& c);

// Empties the result and cost fields; their colours stay.
void clear_results(const PressFields& f);

// Shows a press stage by stage, as it goes: the results emptied, the KMZI fields on their
// default colour and the level fields empty on their panel's colour (a press that stops
// shows no level of an earlier one); partial area 5 corrected; then the notice of a failed
// check, or the results without measures, the notices of the placement (each a box the user
// closes while those results stand), the KMZI with measures, the costs, V without measures
// and Q, q and V with measures. Returns whether the press got past its checks.
bool show_press(const dimensioning::PressResult& r, const PressFields& f);

} // namespace dimwin
