// What the two dimensioning windows build and do alike: their controls of the same
// kind (labels, fields, buttons, choices), the reading of the partial-area rows, the
// area-replacement list, the planned-measures panel, the checks of typed numbers, the
// help boxes and the guard around "Výpočet". The windows keep their own members and
// call these with them; the formulas are dimensioning_core's.
#pragma once

#include "dim_areas.h"
#include "dim_replacement.h"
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
// a message gives it.
struct MeasureField {
    wxStaticText* label;
    wxTextCtrl* field;
    int row, col;
    const char* name;
};
// The controls of one measure, its title and its name in messages.
struct MeasureControls {
    wxStaticText* title;
    const char* name;
    std::vector<MeasureField> fields;
};

// Every item of the planned-measures list in order: on(k) for the measure number k
// (numbers(i), truncated) of a ticked item i, off(k) for the others.
void reapply_measure_ticks(const wxCheckListBox* list, const arma::vec& numbers, const std::function<void(int)>& on,
                           const std::function<void(int)>& off);
// Enables or disables a measure's title, labels and fields.
void switch_measure(const MeasureControls& m, bool on);
// The measure fields parsed into their cells of the measure table; the area and volume
// columns are cleared first.
void read_measure_fields(arma::mat& measures, const std::vector<MeasureControls>& controls);
// The texts as UTF-8.
std::vector<std::string> utf8_texts(const wxString* texts, int count);
// The ticked items of a check list, in list order.
std::vector<int> ticked_items(const wxCheckListBox* list);
// The texts of the ticked items of a check list, in list order (UTF-8).
std::vector<std::string> ticked_texts(const wxCheckListBox* list);
// The rows among `rows` whose volume field (the field feeding column HDV_VOLUME of that
// row) is enabled, that is whose measure is planned.
std::vector<int> planned_volume_rows(const std::vector<MeasureControls>& controls, const std::vector<int>& rows);

// Whether every number the computation takes can enter it: the total area, the areas of
// the partial-area table and the fields of the planned measures (ticked in `planned`, or
// with an enabled field) must be finite and not negative. The first one that is not is
// named in a notice and the result is false.
bool check_numbers(double total, const arma::mat& partial_areas, const arma::mat& measures,
                   const std::vector<MeasureControls>& controls, const wxCheckListBox* planned);

// ---- the press ----------------------------------------------------------------

// The input checks both windows make, each with its notice when it fails: every partial
// area with an area has its categories (`incomplete` of them do not), a station is
// chosen, and the partial areas add up to a total that is not 0.
bool areas_complete(int incomplete);
bool station_chosen(int station);
bool areas_add_up(float sum_of_areas, float total_area);

// The replacement's input from the window's tables and lists: the ticked measures of
// `planned`, the texts under which the partial areas are offered and the ticked items of
// `offers`.
dimensioning::ReplacementInput replacement_input(const arma::mat& partial_areas, const arma::mat& measures,
                                                 const wxCheckListBox* planned, const wxString* offered,
                                                 const wxCheckListBox* offers, float roof_area);
// The replacement, with its notices when the measures or the green roofs find no room.
dimensioning::Replacement replace_with_notices(const dimensioning::ReplacementInput& in);


} // namespace dimwin
