#include "MyBufferedBitmap.h"

#include "datastore.h"
#include "map_view.h"
#include "tell.h"
#include "text.h"

#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/time.h>

#include <chrono>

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
    Bind(wxEVT_MOUSEWHEEL, &MyBufferedBitmap::mouseWheel, this);
    Bind(wxEVT_LEFT_DOWN, &MyBufferedBitmap::mouse_Left_Down, this);
    Bind(wxEVT_RIGHT_DOWN, &MyBufferedBitmap::mouse_Right_Down, this);
    Bind(wxEVT_IDLE, &MyBufferedBitmap::read_ahead, this);
    SetBitmap(b);
}

MyBufferedBitmap::~MyBufferedBitmap() = default;

void MyBufferedBitmap::calculate_full_zoom() { full_zoom = mapview::fit_factor(map.width(), windowSize.x); }

void MyBufferedBitmap::SetBitmap(const wxBitmap& b)
{
    bitmap = b;
    hand_over(b.IsOk() ? b.ConvertToImage() : wxImage());
}

void MyBufferedBitmap::SetMapImage(const wxImage& image)
{
    bitmap = wxBitmap();
    hand_over(image);
}

void MyBufferedBitmap::hand_over(const wxImage& image)
{
    map.build(image);
    ++mapGeneration;
    view = wxBitmap();
    SetScrollRate(10, 10);
    windowSize = GetClientSize();
    calculate_full_zoom();
    SetVirtualSize(mapview::fitted_size(map.width(), map.height(), full_zoom));
    Refresh();
}

void MyBufferedBitmap::CestyReky(wxString DIRPath)
{
    const wxArrayString files = datastore::list_line_files(DIRPath);
    for (const wxString& f : files) {
        RiverPaths.Add(f);
        riverFiles.push_back(lines.slot(to_utf8(f)));
    }
    if (!files.empty())
        lines.watch(to_utf8(datastore::lines_folder(DIRPath)));
}

void MyBufferedBitmap::read_ahead(wxIdleEvent& evt)
{
    evt.Skip();
    if (paints == 0 || readAhead >= riverFiles.size())
        return;
    // Reads the line files while the user has nothing for the program to do, a slice
    // at a time, so that the first pick and the first paint of all lines find them read.
    // Silent: reading ahead only saves time; a file it could not read is read (and its
    // problem reported) when a pick or a paint needs it.
    const bool read = tell::quietly([this] {
        const wxLongLong until = wxGetLocalTimeMillis() + 15;
        while (readAhead < riverFiles.size() && wxGetLocalTimeMillis() < until)
            lines.get(riverFiles[readAhead++]);
    });
    if (!read)
        readAhead = riverFiles.size();
    if (readAhead < riverFiles.size())
        evt.RequestMore();
}

void MyBufferedBitmap::OnPaint(wxPaintEvent&)
{
    const auto start = std::chrono::steady_clock::now();
    {
        wxAutoBufferedPaintDC dc(this);
        // Silent: a paint never ends the program; what could not be drawn stays white.
        tell::quietly([&] { paint(dc); });
    }
    ++paints;
    lastPaintMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!toReport.empty() && !reporting)
        CallAfter(&MyBufferedBitmap::ReportLoadProblems);
}

void MyBufferedBitmap::paint(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    windowSize = GetClientSize();
    calculate_full_zoom();
    const double s = full_zoom * zoomLevel;
    if (map.empty() || !(s > 0) || windowSize.x <= 0 || windowSize.y <= 0)
        return; // no map: the canvas stays white
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));

    lines.sync();
    const bool allLines = mapview::lines_drawn(full_zoom, zoomLevel) && !RiverPaths.empty();
    if (allLines)
        check_all_lines();

    ViewKey key;
    key.scale = s;
    key.origin = origin;
    key.size = windowSize;
    key.allLines = allLines;
    key.lineGeneration = allLines ? lines.generation() : 0;
    key.mapGeneration = mapGeneration;
    if (!(key == viewKey) || !view.IsOk()) {
        map.render(s, origin.x, origin.y, windowSize.x, windowSize.y, GetBackgroundColour(), viewImage);
        viewKey = key;
        if (allLines) {
            // Drawn into the image itself: a drawing context on a bitmap would copy
            // the whole view back and forth.
            wxGCDC gdc(wxGraphicsContext::Create(viewImage));
            gdc.SetDeviceOrigin(-origin.x, -origin.y);
            gdc.SetUserScale(s, s);
            gdc.SetPen(wxPen(*wxBLUE, 2, wxPENSTYLE_SOLID));
            for (const mapview::LineTrace* line : current)
                if (line)
                    draw_line(gdc, *line, s, origin);
        }
        view = wxBitmap(viewImage);
    }
    dc.DrawBitmap(view, 0, 0, false);

    if (SelectedRiverPath != wxASCII_STR("NA")) {
        if (const mapview::LineTrace* line = lines.get(to_utf8(SelectedRiverPath))) {
            PrepareDC(dc);
            dc.SetUserScale(s, s);
            dc.SetPen(wxPen(*wxRED, 4, wxPENSTYLE_SOLID));
            draw_line(dc, *line, s, origin);
        }
    }
}

void MyBufferedBitmap::check_all_lines()
{
    current.assign(riverFiles.size(), nullptr);
    for (size_t i = 0; i < riverFiles.size(); ++i) {
        mapview::LineStatus status;
        current[i] = lines.get(riverFiles[i], &status);
        if (status == mapview::LineStatus::LoadFailed && reported.insert(riverFiles[i]).second)
            toReport.push_back(RiverPaths[i]);
    }
}

void MyBufferedBitmap::draw_line(wxDC& dc, const mapview::LineTrace& line, double scale, const wxPoint& origin)
{
    mapview::visible_runs(line, mapview::logical_view(origin, windowSize, scale), runs);
    for (const std::vector<wxPoint>& run : runs)
        dc.DrawLines(static_cast<int>(run.size()), run.data());
}

void MyBufferedBitmap::ReportLoadProblems()
{
    if (reporting)
        return;
    reporting = true;
    while (!toReport.empty()) {
        const wxString path = toReport.front();
        toReport.erase(toReport.begin());
        tell::notice(utf8("load problem:  ") + path);
    }
    reporting = false;
}

void MyBufferedBitmap::mouseWheel(wxMouseEvent& evt)
{
    cursorPosition = evt.GetPosition();
    // Silent: a notch that cannot be taken leaves the zoom as it was.
    tell::quietly([&] {
        if (evt.GetWheelRotation() == -120)
            ZoomOut();
        if (evt.GetWheelRotation() == 120)
            ZoomIn();
    });
}

void MyBufferedBitmap::ZoomIn()
{
    if (!mapview::can_zoom_in(zoomLevel, full_zoom, map.width(), map.height()))
        return;
    const wxPoint r = CalcUnscrolledPosition(cursorPosition);
    const wxSize before = GetVirtualSize();
    zoomLevel = mapview::zoom_in_step(zoomLevel);
    // Frozen while the virtual size and the scroll change: otherwise the toolkit shows
    // the old view at the new scroll position first, a whole extra paint per notch.
    Freeze();
    SetVirtualSize(mapview::zoomed_size(map.width(), map.height(), full_zoom, zoomLevel));
    ZoomPoint(mapview::carry_point(r, before, GetVirtualSize()));
    Thaw();
    Refresh();
}

void MyBufferedBitmap::ZoomOut()
{
    if (!mapview::can_zoom_out(zoomLevel))
        return;
    const wxSize client = GetClientSize();
    const wxPoint r = CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2));
    const wxSize before = GetVirtualSize();
    zoomLevel = mapview::zoom_out_step(zoomLevel);
    Freeze();
    SetVirtualSize(mapview::zoomed_size(map.width(), map.height(), full_zoom, zoomLevel));
    ZoomPoint(mapview::carry_point(r, before, GetVirtualSize()));
    Thaw();
    Refresh();
}

void MyBufferedBitmap::ZoomPoint(wxPoint cursorPos)
{
    const wxSize v = GetVirtualSize();
    const int x = mapview::centring_scroll(cursorPos.x, v.x, GetScrollRange(wxHORIZONTAL), GetScrollThumb(wxHORIZONTAL));
    const int y = mapview::centring_scroll(cursorPos.y, v.y, GetScrollRange(wxVERTICAL), GetScrollThumb(wxVERTICAL));
    Scroll(x, y);
}

void MyBufferedBitmap::mouse_Left_Down(wxMouseEvent& evt)
{
    cursorPosition = evt.GetPosition();
    // Silent: a click that cannot be judged leaves the selection as it was, and "Zobraz
    // tok" tells about the selected watercourse.
    tell::quietly([this] { FindNearestRiver(CalcUnscrolledPosition(cursorPosition)); });
    Refresh();
}

void MyBufferedBitmap::mouse_Right_Down(wxMouseEvent&) {}

void MyBufferedBitmap::FindNearestRiver(wxPoint P)
{
    const int i = mapview::find_nearest(lines, riverFiles, P, full_zoom, zoomLevel);
    SelectedRiverPath = i >= 0 ? RiverPaths[static_cast<size_t>(i)] : utf8("Nepodarilo se najit");
}
