// Whether a window shows every text whole at its fixed layout in the active style: a
// walk over every visible control that measures what its text needs with the control's
// own font and the decoration the style gives that kind of control.
#pragma once

#include <string>
#include <vector>

#include <wx/window.h>

namespace th {

enum class LayoutFault {
    TooLow,    // less high than its text (or picture) and its decoration need
    TooNarrow, // narrower than its text (or picture) and its decoration need
    Overlap,   // overlaps a visible sibling
    Outside,   // reaches outside its parent's client area
    GridLabel, // a grid's row or column label is wider or higher than its label cell
};

const char* fault_name(LayoutFault f);

struct LayoutProblem {
    LayoutFault fault;
    std::string control; // the control's window name (for an overlap: both, "A / B")
    std::string detail;  // what it shows and what it needs, for the failure message
    int short_by = 0;    // too low or too narrow: by how many pixels
};

// Walks every visible control under `top` (the current page of a notebook only) and
// reports:
// - a drop-down list, button, single-line text field, check box or label lower or
//   narrower than the text it shows (every item of a drop-down list, the label, a field's
//   value; a label's lines one above the other) in its own font, plus the decoration the
//   active style gives a control of its kind, style and font; a picture button likewise
//   for its picture;
// - two visible sibling controls that overlap, and a control that reaches outside its
//   parent's client area (the whole scrolled area of a scrolled window); static boxes and
//   static lines (frames and rulings drawn around and between controls), notebook pages
//   and the windows listed in `beneath` (pictures that lie under other controls by
//   design) take no part;
// - a grid's row or column label that does not fit its label cell.
std::vector<LayoutProblem> layout_problems(wxWindow* top, const std::vector<const wxWindow*>& beneath = {});

// With TARVELLA_SCREENSHOT_DIR set, saves what `window` shows as DIR/<name>.png.
void save_screenshot(wxWindow* window, const std::string& name);

} // namespace th
