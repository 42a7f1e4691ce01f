// A small image viewer: a frame with a zoomable, scrollable picture canvas and buttons
// to load a picture and zoom in and out. Nothing in the program opens it.
#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

class BufferedBitmap : public wxScrolled<wxWindow>
{
public:
    BufferedBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& b, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);
    ~BufferedBitmap() override;

    void OnPaint(wxPaintEvent& evt);
    // A new picture, shown at the current zoom level.
    void SetBitmap(const wxBitmap& bitmap);
    void ZoomIn();
    void ZoomOut();
    // 1.1 raised to the zoom level.
    double GetZoomMultiplier() const;

    // Read access for the frame's tests.
    const wxBitmap& GetBitmap() const { return bitmap; }
    int zoom_level() const { return zoomLevel; }
    wxSize scaled_size() const { return GetScaledBitmapSize(); }
    // Draws the canvas's visible part into a context prepared for the scroll position.
    void paint(wxDC& dc);

private:
    wxSize GetScaledBitmapSize() const;
    void CenterAfterZoom(wxPoint previousCenter, wxPoint currentCenter);

    wxBitmap bitmap;
    const double ZOOM_FACTOR;
    int zoomLevel;
};

class testframe : public wxFrame
{
public:
    testframe(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
    ~testframe() override;

    BufferedBitmap* bitmap;
    wxImage image;

private:
    void OnOpenImage(wxCommandEvent& event);
    void OnZoomIn(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void UpdateBitmapImage(const wxImage& image);

    wxDECLARE_EVENT_TABLE();
};
