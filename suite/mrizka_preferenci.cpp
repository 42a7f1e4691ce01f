/*
 * Builds and checks the preference grid. vytvor_mrizku creates the kMeasureCount x POCET_MOZNOSTI
 * wxGrid, popis_mrizku then labels it and centres its cells, and zkontroluj_mrizku sweeps every
 * cell after an edit. Each cell that fails kontrola_bunky gets its own notice and the text the
 * caller's callback supplies. popisek and delici_cara make the labels and separator lines placed
 * around the grid.
 */
#include "mrizka_preferenci.h"

#include "fit_text.h"
#include "matice_preferenci.h"
#include "opatreni.h"
#include "tell.h"
#include "text.h"

#include <wx/dcmemory.h>

wxGrid* vytvor_mrizku(wxWindow* parent, long id, const wxFont& font, bool tazeni)
{
    auto* g = new wxGrid(parent, id, wxPoint(10, 80), wxSize(1517, 554), 0, wxASCII_STR("ID_GRID1"));
    g->CreateGrid(kMeasureCount, POCET_MOZNOSTI, wxGrid::wxGridSelectCells);
    g->SetFont(font);
    if (!tazeni) {
        g->EnableDragColSize(false);
        g->EnableDragRowSize(false);
    }
    g->SetColLabelTextOrientation(wxVERTICAL);
    g->EnableEditing(true);
    g->EnableGridLines(true);
    g->SetColLabelSize(180);
    g->SetRowLabelSize(300);
    // The true argument also resizes the rows and columns CreateGrid has already made, not just
    // rows and columns added later.
    g->SetDefaultRowSize(22, true);
    g->SetDefaultColSize(32, true);
    g->SetDefaultCellFont(g->GetFont());
    g->SetDefaultCellTextColour(g->GetForegroundColour());
    return g;
}

void popis_mrizku(wxGrid* grid, const char* const radky[kMeasureCount], const char* const sloupce[38],
                  wxString* nazvy_radku, wxString* nazvy_sloupcu)
{
    grid->SetRowLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    grid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    for (int r = 0; r < kMeasureCount; ++r) {
        nazvy_radku[r] = utf8(radky[r]);
        grid->SetRowLabelValue(r, nazvy_radku[r]);
    }
    for (int c = 0; c < POCET_MOZNOSTI; ++c) {
        nazvy_sloupcu[c] = utf8(sloupce[c]);
        grid->SetColLabelValue(c, nazvy_sloupcu[c]);
    }
    // Runs after every label text has been set.
    fit_grid_labels(grid);
    for (int r = 0; r < kMeasureCount; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c)
            grid->SetCellAlignment(r, c, wxALIGN_CENTRE, wxALIGN_CENTRE);
}

void zkontroluj_mrizku(wxGrid* grid, const std::function<wxString(int, int)>& vraceny)
{
    for (int r = 0; r < kMeasureCount; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c) {
            const RozsahBunky k = kontrola_bunky(grid->GetCellValue(r, c));
            if (k == RozsahBunky::V_poradku)
                continue;
            tell::notice(zprava_rozsahu(k));
            // The callback is called only for bad cells, and each bad cell shows its own notice,
            // so three bad cells mean three message boxes.
            grid->SetCellValue(r, c, vraceny(r, c));
        }
}

wxStaticText* popisek(wxWindow* parent, long id, const wxString& text, const wxPoint& pos, const wxFont& font,
                      const wxString& name)
{
    auto* t = new wxStaticText(parent, id, text, pos, wxDefaultSize, 0, name);
    t->SetFont(font);
    // wxGTK measures a label that is not on screen yet with the style it had when it
    // was made, so the size taken for the default font would clip a larger one: the
    // text is measured in its font here.
    wxBitmap b(1, 1);
    wxMemoryDC dc(b);
    dc.SetFont(font);
    const wxSize rozmer = dc.GetMultiLineTextExtent(text);
    t->SetSize(rozmer);
    // Setting the minimum size as well keeps a sizer from shrinking the label below its text.
    t->SetMinSize(rozmer);
    return t;
}

wxStaticLine* delici_cara(wxWindow* parent, long id, const wxPoint& pos, const wxSize& size, const wxString& name)
{
    // A width of wxDefaultCoord means only the height was given, so the line is upright: (-1, 100)
    // is vertical, while (200, -1) and a size with both values given are horizontal.
    const long smer = size.x == wxDefaultCoord ? wxLI_VERTICAL : wxLI_HORIZONTAL;
    return new wxStaticLine(parent, id, pos, size, smer, name);
}
