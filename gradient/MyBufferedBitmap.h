// The map canvas of the gradient tool: the map scaled to the canvas width.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

class MyBufferedBitmap : public wxScrolled<wxWindow>
{
public:
    MyBufferedBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& b, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0);
    ~MyBufferedBitmap() override;

    void OnPaint(wxPaintEvent& evt);
    void SetBitmap(const wxBitmap& bitmap);
    void calculate_full_zoom();
    void CestyReky(wxString DIRPath);

    // Full path of the selected watercourse line file; "NA" while none is selected.
    wxString SelectedRiverPath;

    // Read access for the window and its tests.
    const wxArrayString& river_paths() const { return RiverPaths; }
    double fit_factor() const { return full_zoom; }
    int zoom_step() const { return zoomLevel; }
    const wxBitmap& map_bitmap() const { return bitmap; }

private:
    wxBitmap bitmap;
    double full_zoom;
    wxPoint cursorPosition;
    wxSize windowSize;
    int zoomLevel;
    wxArrayString RiverPaths;

    // The map scaled for the current display scale, made when the scale changes.
    wxBitmap scaled;
    double scaledFor = -1.0;
};
