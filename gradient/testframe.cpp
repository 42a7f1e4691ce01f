/*
 * A picture viewer window. BufferedBitmap keeps a bitmap and an integer zoom level, sets its
 * scrollable virtual size from the scaled picture, and paints the picture through the DC's user
 * scale. testframe lays out the canvas with three buttons that load a file and call ZoomIn and
 * ZoomOut. All zoom arithmetic (multiplier, limits, scaled size, the shifted centre and the scroll
 * target) comes from imgzoom; the canvas only applies the results to its scroll position and
 * virtual size.
 */
#include "testframe.h"

#include "kept_dialogs.h"

#include "image_zoom.h"
#include "tell.h"
#include "text.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/sizer.h>

// ---- the canvas -------------------------------------------------------------

BufferedBitmap::BufferedBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& b, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxScrolled<wxWindow>(parent, id, pos, size, style)
    , ZOOM_FACTOR(imgzoom::kFactor)
    , zoomLevel(0)
{
    // wxAutoBufferedPaintDC needs the wxBG_STYLE_PAINT background style. The paint handler then
    // clears the whole area itself, and no separate erase happens before it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &BufferedBitmap::OnPaint, this);
    SetBitmap(b);
}

BufferedBitmap::~BufferedBitmap() = default;

double BufferedBitmap::GetZoomMultiplier() const { return imgzoom::multiplier(zoomLevel); }

wxSize BufferedBitmap::GetScaledBitmapSize() const
{
    const wxSize picture = bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
    return imgzoom::scaled_size(picture, zoomLevel);
}

void BufferedBitmap::SetBitmap(const wxBitmap& b)
{
    bitmap = b;
    // A large picture at a high zoom level would be larger than can be scrolled or drawn:
    // the level comes down only as far as needed.
    zoomLevel = imgzoom::fitting_level(bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0), zoomLevel);
    // With 10 pixels per scroll unit, CenterAfterZoom converts its pixel shift into scroll units
    // at this rate.
    SetScrollRate(10, 10);
    SetVirtualSize(GetScaledBitmapSize());
    Refresh();
}

void BufferedBitmap::ZoomIn()
{
    if (!imgzoom::can_zoom_in(bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0), zoomLevel))
        return;
    const wxSize client = GetClientSize();
    // The middle is taken in virtual (unscrolled) coordinates, before the level changes.
    const wxPoint middle = CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2));
    ++zoomLevel;
    CenterAfterZoom(middle, imgzoom::zoomed_centre(middle, true));
    SetVirtualSize(GetScaledBitmapSize());
    Refresh();
}

void BufferedBitmap::ZoomOut()
{
    if (!imgzoom::can_zoom_out(zoomLevel))
        return;
    const wxSize client = GetClientSize();
    const wxPoint middle = CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2));
    --zoomLevel;
    CenterAfterZoom(middle, imgzoom::zoomed_centre(middle, false));
    SetVirtualSize(GetScaledBitmapSize());
    Refresh();
}

void BufferedBitmap::CenterAfterZoom(wxPoint previousCenter, wxPoint currentCenter)
{
    // The shift, in pixels, between the old middle and its position at the new level.
    const wxPoint delta = currentCenter - previousCenter;
    int rateX = 0, rateY = 0, startX = 0, startY = 0;
    GetScrollPixelsPerUnit(&rateX, &rateY);
    GetViewStart(&startX, &startY);
    const wxPoint to = imgzoom::scroll_target(wxPoint(startX, startY), delta, rateX, rateY);
    Scroll(to.x, to.y);
}

void BufferedBitmap::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Silent: a paint shows what it could draw.
    tell::quietly([&] { paint(dc); });
}

void BufferedBitmap::paint(wxDC& dc)
{
    // The clear comes before PrepareDC, so it covers the client area in device coordinates
    // whatever the scroll position.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    PrepareDC(dc);
    const wxSize scaled = GetScaledBitmapSize();
    // With no picture, or a scaled size of zero, only the background is drawn.
    if (!bitmap.IsOk() || scaled.x <= 0 || scaled.y <= 0)
        return;
    // The offset of the scaled picture within the virtual area.
    const wxPoint at = imgzoom::centred_origin(GetVirtualSize(), scaled);
    // The picture is drawn through the context's scale: only the visible part of it is
    // ever resampled. The offset goes into the origin so that it stays exact.
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(origin.x + at.x, origin.y + at.y);
    const double m = GetZoomMultiplier();
    dc.SetUserScale(m, m);
    // The picture is drawn at the user origin and scaled by m, without a mask.
    dc.DrawBitmap(bitmap, 0, 0, false);
    // The scale and origin are restored, so later drawing on the same context, such as a test's
    // own context, is unaffected.
    dc.SetUserScale(1, 1);
    dc.SetDeviceOrigin(origin.x, origin.y);
}

// ---- the frame --------------------------------------------------------------

wxBEGIN_EVENT_TABLE(testframe, wxFrame)
wxEND_EVENT_TABLE()

testframe::testframe(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    // Two-step creation: the frame is built by default and then created here, with the window name
    // "id".
    Create(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, wxASCII_STR("id"));
    SetClientSize(wxSize(881, 557));
    Move(wxDefaultPosition);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    // A 1×1 placeholder gives the canvas a valid bitmap before any file is loaded.
    bitmap = new BufferedBitmap(this, wxID_ANY, wxBitmap(1, 1), wxDefaultPosition, wxSize(500, 300),
                                wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE);
    wxButton* imageButton = new wxButton(this, wxID_ANY, wxASCII_STR("Load Image..."), wxDefaultPosition,
                                         wxDefaultSize, 0);
    wxButton* zoomInButton = new wxButton(this, wxID_ANY, wxASCII_STR("Zoom In"), wxDefaultPosition, wxDefaultSize, 0);
    wxButton* zoomOutButton =
        new wxButton(this, wxID_ANY, wxASCII_STR("Zoom Out"), wxDefaultPosition, wxDefaultSize, 0);
    imageButton->Bind(wxEVT_BUTTON, &testframe::OnOpenImage, this);
    zoomInButton->Bind(wxEVT_BUTTON, &testframe::OnZoomIn, this);
    zoomOutButton->Bind(wxEVT_BUTTON, &testframe::OnZoomOut, this);

    wxBoxSizer* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    buttonSizer->Add(imageButton, 0, wxLEFT, 5);
    buttonSizer->Add(zoomInButton, 0, wxLEFT, 5);
    buttonSizer->Add(zoomOutButton, 0, wxLEFT, 5);
    sizer->Add(bitmap, 1, wxALL | wxEXPAND, 10);
    sizer->Add(buttonSizer, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 10);
    // The frame is then sized to the sizer's minimum size.
    SetSizerAndFit(sizer);
}

testframe::~testframe() = default;

void testframe::OnOpenImage(wxCommandEvent&)
{
    wxFileDialog dialog(this, tr("Open Image"), wxEmptyString, wxEmptyString,
                        wxASCII_STR("Image files (*.png;*.jpg;*.jpeg;*.bmp)|*.png;*.jpg;*.jpeg;*.bmp"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_CANCEL)
        return;
    bool ok = false;
    {
        // Suppresses the toolkit's own error log messages while it is in scope.
        wxLogNull quiet; // the box below is the only report
        // A picture too large to hold is reported as one that cannot be read.
        tell::quietly([&] {
            wxImage loaded;
            if (!loaded.LoadFile(chosen_file(dialog), wxBITMAP_TYPE_ANY))
                return;
            // The stored image changes only after a successful load, so a failed load keeps the
            // previous picture.
            image = loaded;
            UpdateBitmapImage(image);
            ok = true;
        });
    }
    if (!ok)
        tell::error(utf8("Failed to load image"));
}

void testframe::OnZoomIn(wxCommandEvent&) { bitmap->ZoomIn(); }

void testframe::OnZoomOut(wxCommandEvent&) { bitmap->ZoomOut(); }

void testframe::UpdateBitmapImage(const wxImage& img)
{
    // The new picture keeps the current zoom level, lowered only if it would not fit.
    bitmap->SetBitmap(wxBitmap(img));
    Layout();
}
