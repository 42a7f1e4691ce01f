// Pieces the two preference-matrix windows share: the 17 x 38 grid with its labels,
// the range check over the whole grid, and the separator lines above it.
#pragma once

#include "measure_names.h"

#include <functional>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>

// The grid at (10, 80), 1517 x 554: 17 x 38 cells of 32 x 22 under a column-label row
// of 180 (labels written upright) beside a row-label column of 300, editable, with
// grid lines; cells and labels in `font`. `tazeni`: whether the user may drag row and
// column borders.
wxGrid* vytvor_mrizku(wxWindow* parent, long id, const wxFont& font, bool tazeni);

// Labels left-aligned and vertically centred, the given row and column labels (UTF-8,
// also stored in `nazvy_radku` and `nazvy_sloupcu`), every cell centred.
void popis_mrizku(wxGrid* grid, const char* const radky[kMeasureCount], const char* const sloupce[38],
                  wxString* nazvy_radku, wxString* nazvy_sloupcu);

// The range check after a change of any cell: every cell, row by row, whose integer
// value is below 0 or above 5 gets its message box and then the text `vraceny(r, c)`.
void zkontroluj_mrizku(wxGrid* grid, const std::function<wxString(int, int)>& vraceny);

// A label at `pos` in `font`, sized to fit its text in that font.
wxStaticText* popisek(wxWindow* parent, long id, const wxString& text, const wxPoint& pos, const wxFont& font,
                      const wxString& name);

// A separator line drawn in the shape its size gives: across when only its width is
// given, upright when only its height is given (a GTK separator draws one line through
// the middle of its area in its own orientation, whatever the area's shape).
wxStaticLine* delici_cara(wxWindow* parent, long id, const wxPoint& pos, const wxSize& size, const wxString& name);
