#include "fit_text.h"

#include <wx/tokenzr.h>

#include <algorithm>

namespace {

// The extent of a text of one or more lines in the given font.
wxSize text_extent(const wxWindow* w, const wxString& text, const wxFont& font)
{
    wxSize all(0, 0);
    wxStringTokenizer lines(text, wxASCII_STR("\n"), wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        int x = 0, y = 0;
        w->GetTextExtent(lines.GetNextToken(), &x, &y, nullptr, nullptr, &font);
        all.x = std::max(all.x, x);
        all.y += y;
    }
    return all;
}

// A grid draws a label's text inside its label cell less 2 px on each side.
const int kGridLabelInset = 2;

bool grid_labels_fit(wxGrid* g, const wxFont& font)
{
    const int room = 2 * kGridLabelInset;
    const bool upright = g->GetColLabelTextOrientation() == wxVERTICAL;
    for (int c = 0; c < g->GetNumberCols(); ++c) {
        wxSize e = text_extent(g, g->GetColLabelValue(c), font);
        if (upright)
            e = wxSize(e.y, e.x);
        if (g->GetColSize(c) > 0 && (e.x + room > g->GetColSize(c) || e.y + room > g->GetColLabelSize()))
            return false;
    }
    for (int r = 0; r < g->GetNumberRows(); ++r) {
        const wxSize e = text_extent(g, g->GetRowLabelValue(r), font);
        if (g->GetRowSize(r) > 0 && (e.x + room > g->GetRowLabelSize() || e.y + room > g->GetRowSize(r)))
            return false;
    }
    return true;
}

} // namespace

wxStaticText* fit_label(wxStaticText* label)
{
    label->SetSize(text_extent(label, label->GetLabel(), label->GetFont()));
    return label;
}

void widen_to_best(std::initializer_list<wxControl*> controls)
{
    for (wxControl* c : controls) {
        c->InvalidateBestSize();
        const int best = c->GetBestSize().x;
        if (best > c->GetSize().x)
            c->SetSize(wxSize(best, c->GetSize().y));
    }
}

void selection_as_tooltip(wxChoice* choice)
{
    // Kept up to date whenever the program is idle, so that a selection made by the
    // program shows as well as the user's.
    choice->Bind(wxEVT_UPDATE_UI, [choice](wxUpdateUIEvent&) {
        const wxString shown = choice->GetStringSelection();
        if (choice->GetToolTipText() != shown)
            choice->SetToolTip(shown);
    });
}

void fit_grid_labels(wxGrid* grid)
{
    const int smallest = 6;
    wxFont font = grid->GetLabelFont();
    while (!grid_labels_fit(grid, font) && font.GetPointSize() > smallest)
        font.SetPointSize(font.GetPointSize() - 1);
    grid->SetLabelFont(font);
}
