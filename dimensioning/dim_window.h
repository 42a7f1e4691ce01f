// What the two dimensioning windows build and do alike: their controls of the same
// kind (labels, fields, buttons, choices), the reading of the partial-area rows, the
// area-replacement list, the planned-measures panel, the checks of typed numbers, the
// help boxes and the guard around "Výpočet". The windows keep their own members and
// call these with them; the formulas are dimensioning_core's.
#pragma once

#include "dim_areas.h"

#include <armadillo>
#include <array>
#include <functional>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace dimwin {

// ---- controls -----------------------------------------------------------------

// Swiss family, normal style, bold, the given face ("" for none).
wxFont bold_font(int points, const wxString& face = wxEmptyString);
// "ID_TEXTCTRL" + 16 -> "ID_TEXTCTRL16": the window name of a control.
wxString numbered(const char* prefix, long number);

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

// A help box: the text and its title through the translation lookup, OK, centred, no parent.
void show_help(const char* title, const char* text);

// ---- partial areas ------------------------------------------------------------

using AreaFields = std::array<wxTextCtrl*, dimensioning::kPartialAreas>;
using AreaChoices = std::array<wxChoice*, dimensioning::kPartialAreas>;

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

// Runs one computation; an exception from it ends the computation with a notice instead
// of ending the program.
void run_guarded(const std::function<void()>& computation);

} // namespace dimwin
