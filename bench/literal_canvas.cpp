/*
 * Draws a map bitmap and its line files on a scrolled window, and picks the line nearest a click,
 * reading every line file again each time. SetBitmap and each paint derive full_zoom, the scale
 * that fits the map's width into the client width; zoomLevel multiplies it, and the drawing
 * context's scale turns map pixels into screen pixels. CestyReky must fill RiverPaths before lines
 * appear or clicks find anything. A wheel notch changes zoomLevel and scrolls so the point zoomed
 * around comes to the middle of the view. A click sets SelectedRiverPath and asks for the paint
 * that draws it in red.
 */
#include "literal_canvas.h"

#include "datastore.h"
#include "map_view.h"
#include "table_io.h"
#include "tell.h"
#include "text.h"

#include <armadillo>
#include <chrono>
#include <cmath>
#include <wx/dcbuffer.h>

LiteralCanvas::LiteralCanvas(wxWindow* parent, wxWindowID id, const wxBitmap& b, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxScrolled<wxWindow>(parent, id, pos, size, style)
    , SelectedRiverPath(wxASCII_STR("NA"))
    , bitmap(b)
    , full_zoom(1.0)
    , cursorPosition(0, 0)
    , windowSize(0, 0)
    , zoomLevel(1)
{
    // The paint handler clears the whole buffer itself, so no separate background erase is wanted.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &LiteralCanvas::OnPaint, this);
    Bind(wxEVT_MOUSEWHEEL, &LiteralCanvas::mouseWheel, this);
    Bind(wxEVT_LEFT_DOWN, &LiteralCanvas::mouse_Left_Down, this);
    SetBitmap(b);
}

// A 12288 px wide map in a 600 px client gives 600/12288 ≈ 0.0488.
void LiteralCanvas::calculate_full_zoom() { full_zoom = 1.0 / (static_cast<double>(bitmap.GetWidth()) / windowSize.x); }

void LiteralCanvas::SetBitmap(const wxBitmap& b)
{
    bitmap = b;
    SetScrollRate(10, 10);
    windowSize = GetClientSize();
    calculate_full_zoom();
    // The virtual size is the map scaled to the client's width, so at zoomLevel 1 there is no
    // horizontal scrolling.
    SetVirtualSize(static_cast<int>(bitmap.GetWidth() * full_zoom), static_cast<int>(bitmap.GetHeight() * full_zoom));
    Refresh();
}

void LiteralCanvas::CestyReky(wxString DIRPath)
{
    // Appends, so a second call lists every file twice.
    for (const wxString& f : datastore::list_line_files(DIRPath))
        RiverPaths.Add(f);
}

void LiteralCanvas::OnPaint(wxPaintEvent&)
{
    const auto start = std::chrono::steady_clock::now();
    paint();
    ++paints;
    lastPaintMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void LiteralCanvas::paint()
{
    // Drawn into an off-screen buffer and copied at the end, as the automatic buffer does
    // where the platform has no double buffering of its own (the toolkit's window
    // surface cannot take a full-size map through a scale at all: it stays black).
    wxBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    // Shifts the origin by the scroll position, so everything below is drawn in unscrolled
    // coordinates.
    PrepareDC(dc);
    windowSize = GetClientSize();
    // Recomputed here so a resized client changes the fit on the next paint.
    calculate_full_zoom();
    dc.SetUserScale(full_zoom * zoomLevel, full_zoom * zoomLevel);
    dc.DrawBitmap(bitmap, 0, 0, false);
    dc.SetPen(wxPen(*wxBLUE, 2, wxPENSTYLE_SOLID));
    auto draw = [&dc](const arma::mat& m) {
        // Columns 1 and 2 hold a point's coordinates; consecutive rows are joined.
        for (arma::uword i = 0; i + 1 < m.n_rows; ++i)
            dc.DrawLine(static_cast<int>(mapview::map_px(m(i, 1))), static_cast<int>(mapview::map_py(m(i, 2))),
                        static_cast<int>(mapview::map_px(m(i + 1, 1))), static_cast<int>(mapview::map_py(m(i + 1, 2))));
    };
    // Lines appear only once the total scale exceeds 0.25: with full_zoom 0.0488 that is zoomLevel
    // 6 (0.293), not 3 (0.146).
    if (zoomLevel * full_zoom > 0.25 && !RiverPaths.empty()) {
        for (const wxString& path : RiverPaths) {
            arma::mat m;
            if (!load_table(m, path)) {
                tell::notice(utf8("load problem:  ") + path);
                continue;
            }
            draw(m);
        }
    }
    // Drawn after the blue lines, so the selection lies on top.
    if (SelectedRiverPath != wxASCII_STR("NA")) {
        dc.SetPen(wxPen(*wxRED, 4, wxPENSTYLE_SOLID));
        arma::mat m;
        if (load_table(m, SelectedRiverPath))
            draw(m);
    }
}

void LiteralCanvas::mouseWheel(wxMouseEvent& evt)
{
    cursorPosition = evt.GetPosition();
    if (evt.GetWheelRotation() == -120)
        ZoomOut();
    if (evt.GetWheelRotation() == 120)
        ZoomIn();
}

void LiteralCanvas::ZoomIn()
{
    // Truncation gives the steps 1, 3, 6, 10, 16, 25, 39, 60 and on.
    Rezoom(CalcUnscrolledPosition(cursorPosition), static_cast<int>((zoomLevel + 1) * 1.5));
}

void LiteralCanvas::Rezoom(const wxPoint& r, int step)
{
    const wxSize before = GetVirtualSize();
    zoomLevel = step;
    SetVirtualSize(static_cast<int>(full_zoom * bitmap.GetWidth() * zoomLevel),
                   static_cast<int>(bitmap.GetHeight() * full_zoom * zoomLevel));
    const wxSize after = GetVirtualSize();
    // Keeps R at the same fraction of the content: x 300 in a 600 wide virtual size becomes 900 in
    // 1800.
    ZoomPoint(wxPoint(static_cast<int>(r.x * 100.0 / before.x / 100.0 * after.x),
                      static_cast<int>(r.y * 100.0 / before.y / 100.0 * after.y)));
    Refresh();
}

void LiteralCanvas::ZoomOut()
{
    if (zoomLevel < 2)
        return;
    const wxSize client = GetClientSize();
    // Unlike ZoomIn, zooms about the client's centre; (3-1)/1.5 truncates to 1, so the out steps
    // retrace the in steps.
    Rezoom(CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2)), static_cast<int>((zoomLevel - 1) / 1.5));
}

void LiteralCanvas::ZoomPoint(wxPoint p)
{
    const wxSize v = GetVirtualSize();
    const double fx = p.x * 100.0 / v.x / 100.0, fy = p.y * 100.0 / v.y / 100.0;
    Scroll(static_cast<int>(fx * GetScrollRange(wxHORIZONTAL) - GetScrollThumb(wxHORIZONTAL) * 0.5),
           static_cast<int>(fy * GetScrollRange(wxVERTICAL) - GetScrollThumb(wxVERTICAL) * 0.5));
}

void LiteralCanvas::mouse_Left_Down(wxMouseEvent& evt)
{
    cursorPosition = evt.GetPosition();
    FindNearestRiver(CalcUnscrolledPosition(cursorPosition));
    // The repaint is what draws the new selection in red.
    Refresh();
}

void LiteralCanvas::FindNearestRiver(wxPoint P)
{
    wxString result = utf8("Nepodarilo se najit");
    double best = 9999.0;
    for (const wxString& path : RiverPaths) {
        arma::mat m;
        load_table(m, path);
        if (m.n_rows <= 1)
            continue;
        for (arma::uword j = 0; j + 1 < m.n_rows; ++j) {
            // Vertices are scaled to the canvas like P; the last row of each file is never
            // compared.
            const int x = static_cast<int>(mapview::map_px(m(j, 1)) * full_zoom * zoomLevel);
            const int y = static_cast<int>(mapview::map_py(m(j, 2)) * full_zoom * zoomLevel);
            const double d = std::sqrt(static_cast<double>(std::abs(std::abs(x) - P.x) + std::abs(std::abs(y) - P.y)));
            // Strict comparison keeps the first of equally near vertices; the square root does not
            // change the ranking.
            if (d < best) {
                best = d;
                result = path;
            }
        }
    }
    SelectedRiverPath = result;
}
