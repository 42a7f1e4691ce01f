#include "MyBufferedBitmap.h"

#include "datastore.h"

#include <wx/dcbuffer.h>

MyBufferedBitmap::MyBufferedBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& b, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxScrolled<wxWindow>(parent, id, pos, size, style)
    , SelectedRiverPath(wxASCII_STR("NA"))
    , bitmap(b)
    , full_zoom(1.0)
    , cursorPosition(0, 0)
    , windowSize(0, 0)
    , zoomLevel(1)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &MyBufferedBitmap::OnPaint, this);
    SetBitmap(b);
}

MyBufferedBitmap::~MyBufferedBitmap() = default;

void MyBufferedBitmap::calculate_full_zoom()
{
    // Client width over map width; no map (width 0) gives no scale at all.
    const int w = bitmap.IsOk() ? bitmap.GetWidth() : 0;
    full_zoom = w > 0 ? 1.0 / (static_cast<double>(w) / windowSize.x) : 0.0;
}

void MyBufferedBitmap::SetBitmap(const wxBitmap& b)
{
    bitmap = b;
    scaled = wxBitmap();
    scaledFor = -1.0;
    SetScrollRate(10, 10);
    windowSize = GetClientSize();
    calculate_full_zoom();
    const int w = bitmap.IsOk() ? bitmap.GetWidth() : 0;
    const int h = bitmap.IsOk() ? bitmap.GetHeight() : 0;
    SetVirtualSize(static_cast<int>(w * full_zoom), static_cast<int>(h * full_zoom));
    Refresh();
}

void MyBufferedBitmap::CestyReky(wxString DIRPath)
{
    const wxArrayString files = datastore::list_line_files(DIRPath);
    for (const wxString& f : files)
        RiverPaths.Add(f);
}

void MyBufferedBitmap::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    DoPrepareDC(dc);
    windowSize = GetClientSize();
    calculate_full_zoom();
    const double s = full_zoom * zoomLevel;
    if (!bitmap.IsOk() || s <= 0.0)
        return;
    if (s != scaledFor) {
        const int w = static_cast<int>(bitmap.GetWidth() * s);
        const int h = static_cast<int>(bitmap.GetHeight() * s);
        scaled = w > 0 && h > 0 ? wxBitmap(bitmap.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_BILINEAR)) : wxBitmap();
        scaledFor = s;
    }
    if (scaled.IsOk())
        dc.DrawBitmap(scaled, 0, 0, false);
}
