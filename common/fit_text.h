// Controls whose text must show whole at the windows' fixed positions and sizes, where
// the toolkit's own measures are wider than the sizes the windows were drawn with. Each
// keeps the control's position.
#pragma once

#include <initializer_list>

#include <wx/choice.h>
#include <wx/control.h>
#include <wx/grid.h>
#include <wx/stattext.h>

// Sizes a label to its text in its own font. (A label whose font changes before it is on
// screen keeps the size of its text in the font it was made with.)
wxStaticText* fit_label(wxStaticText* label);

// Widens each control to its best size where that is wider: a drop-down list to its
// widest item, a button to its label.
void widen_to_best(std::initializer_list<wxControl*> controls);

// For a drop-down list too narrow for some of its items: the full text of the selected
// item is the list's tooltip, whoever selects it.
void selection_as_tooltip(wxChoice* choice);

// Makes the grid's label font smaller, a point at a time, until every row and column
// label fits inside its label cell.
void fit_grid_labels(wxGrid* grid);
