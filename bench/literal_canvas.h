// The map canvas done the straightforward way, for comparison in the benchmark only:
// every paint draws the whole map bitmap through the drawing context's scale and reads
// and parses every line file again; every click reads and parses every line file again.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class LiteralCanvas : public wxScrolled<wxWindow>
{
public:
    LiteralCanvas(wxWindow* parent, wxWindowID id, const wxBitmap& b, const wxPoint& pos, const wxSize& size,
                  long style);

    void OnPaint(wxPaintEvent& evt);
    void SetBitmap(const wxBitmap& bitmap);
    void mouse_Left_Down(wxMouseEvent& evt);
    void mouseWheel(wxMouseEvent& evt);
    void ZoomIn();
    void ZoomOut();
    void calculate_full_zoom();
    void CestyReky(wxString DIRPath);
    void FindNearestRiver(wxPoint P);

    wxString SelectedRiverPath;
    unsigned long paints = 0;
    double lastPaintMs = 0;
    int zoom_step() const { return zoomLevel; }

private:
    void paint();
    void Rezoom(const wxPoint& r, int step); // the rest of a zoom step around R
    void ZoomPoint(wxPoint cursorPos);

    wxBitmap bitmap;
    double full_zoom;
    wxPoint cursorPosition;
    wxSize windowSize;
    int zoomLevel;
    wxArrayString RiverPaths;
};
