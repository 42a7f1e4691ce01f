// Typing into a grid cell as a user does, for the preference-matrix window tests.
#pragma once

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

namespace suite_test {

// Opens the cell's editor, types `text` into it and leaves the cell, as a user does:
// the grid stores the text and sends its change event.
inline void edit_cell(wxGrid* grid, int row, int col, const wxString& text)
{
    grid->SetGridCursor(row, col);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlEnabled()) << "cell " << row << "," << col << " is not editable";
    wxGridCellEditor* editor = grid->GetCellEditor(row, col);
    auto* field = wxDynamicCast(editor->GetControl(), wxTextCtrl);
    editor->DecRef();
    ASSERT_TRUE(field != nullptr) << "no text editor in cell " << row << "," << col;
    field->SetValue(text);
    grid->SaveEditControlValue();
    grid->DisableCellEditControl();
}

} // namespace suite_test
