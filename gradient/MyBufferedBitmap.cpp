#include "MyBufferedBitmap.h"

#include "datastore.h"
#include "map_view.h"
#include "paths.h"
#include "tell.h"
#include "text.h"

#include <wx/dcbuffer.h>
#include <wx/evtloopsrc.h>

#include <chrono>
#include <cmath>
#include <thread>

// Watches the loader's pipe in the GUI thread's event loop: when a worker has
// finished something for the canvas, the canvas takes it in, here on the GUI thread.
class MyBufferedBitmap::LoaderWatch : public wxEventLoopSourceHandler
{
public:
    explicit LoaderWatch(MyBufferedBitmap* c) : canvas(c) {}
    void OnReadWaiting() override { canvas->take_loaded(); }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

private:
    MyBufferedBitmap* canvas;
};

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
    Bind(wxEVT_IDLE, &MyBufferedBitmap::OnIdle, this);
    SetBitmap(b);
}

MyBufferedBitmap::~MyBufferedBitmap()
{
    // The pipe is no longer watched before the loader (and its pipe) may go.
    delete loaderSource;
    loaderSource = nullptr;
}

void MyBufferedBitmap::calculate_full_zoom()
{
    full_zoom = mapview::fit_factor(has_map() ? map->width() : 0, windowSize.x);
}

void MyBufferedBitmap::SetBitmap(const wxBitmap& b)
{
    bitmap = b;
    SetMapImage(b.IsOk() ? b.ConvertToImage() : wxImage());
}

void MyBufferedBitmap::SetMapImage(const wxImage& image)
{
    mapFromLoader = false;
    hand_over(std::make_shared<mapview::MapPyramid>(mapview::MapPyramid::from_image(image)));
}

void MyBufferedBitmap::SetMap(const mapview::MapImage& image)
{
    bitmap = wxBitmap();
    mapFromLoader = loader != nullptr && image.IsOk();
    hand_over(image.IsOk() ? image.pyramid : std::make_shared<mapview::MapPyramid>());
    if (mapFromLoader)
        take_loaded(); // the whole map may be in already
}

void MyBufferedBitmap::hand_over(std::shared_ptr<const mapview::MapPyramid> pyramid)
{
    map = std::move(pyramid);
    ++mapGeneration;
    SetScrollRate(10, 10);
    windowSize = GetClientSize();
    calculate_full_zoom();
    SetVirtualSize(mapview::fitted_size(map->width(), map->height(), full_zoom));
    Refresh();
}

void MyBufferedBitmap::use_loader(std::shared_ptr<mapview::StoreLoader> l)
{
    delete loaderSource;
    loaderSource = nullptr;
    loader = std::move(l);
    if (!loader)
        return;
    if (!loaderWatch)
        loaderWatch = std::make_unique<LoaderWatch>(this);
    if (loader->wakeup().fd() >= 0)
        loaderSource = wxEventLoopBase::AddSourceForFD(loader->wakeup().fd(), loaderWatch.get(), wxEVENT_SOURCE_INPUT);
}

void MyBufferedBitmap::take_loaded()
{
    if (!loader)
        return;
    loader->wakeup().drain();
    if (!mapFromLoader)
        return;
    if (std::shared_ptr<const mapview::MapPyramid> whole = loader->take_whole_map()) {
        // The same map, all of it: the view and its scroll stay as they are.
        map = std::move(whole);
        ++mapGeneration;
        Refresh();
    }
}

void MyBufferedBitmap::OnIdle(wxIdleEvent& evt)
{
    evt.Skip();
    // Where the pipe cannot be watched, the loader is looked at when the GUI is idle.
    if (loader && !loaderSource)
        take_loaded();
}

bool MyBufferedBitmap::settled() const
{
    return lines.reader_done() && !(loader && mapFromLoader && loader->whole_map_pending());
}

namespace {

// A path's text: most are plain ASCII, which needs no decoding (thousands of them at
// start-up).
wxString file_name_text(const std::string& path)
{
    for (char c : path)
        if (static_cast<unsigned char>(c) >= 0x80)
            return utf8(path);
    return wxString::FromAscii(path.c_str(), path.size());
}

} // namespace

void MyBufferedBitmap::CestyReky(wxString DIRPath)
{
    if (DIRPath.empty())
        return;
    const std::string folder = to_utf8(datastore::lines_folder(DIRPath));
    // Listed and being read since the program found the store, or from now on.
    std::unique_ptr<mapview::LineCache> listed;
    if (loader && loader->files().lines == folder)
        listed = loader->take_lines();
    if (!listed)
        listed = std::make_unique<mapview::LineCache>(
            mapview::read_line_folder(folder, std::max(1u, std::thread::hardware_concurrency() - 1)));
    const size_t first = riverFiles.size();
    if (lines.size() == 0) {
        lines = std::move(*listed);
        for (size_t i = 0; i < lines.size(); ++i)
            riverFiles.push_back(i);
    } else {
        for (size_t i = 0; i < listed->size(); ++i) // read when used
            riverFiles.push_back(lines.slot(listed->path(i)));
    }
    RiverPaths.reserve(riverFiles.size());
    for (size_t i = first; i < riverFiles.size(); ++i)
        RiverPaths.Add(file_name_text(lines.path(riverFiles[i])));
}

void MyBufferedBitmap::OnPaint(wxPaintEvent&)
{
    const auto start = std::chrono::steady_clock::now();
    {
        wxAutoBufferedPaintDC dc(this);
        // Silent: a paint never ends the program; what could not be drawn stays as it was.
        tell::quietly([&] { paint(dc); });
    }
    ++paints;
    lastPaintMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!toReport.empty() && !reporting)
        CallAfter(&MyBufferedBitmap::ReportLoadProblems);
}

void MyBufferedBitmap::paint(wxDC& dc)
{
    windowSize = GetClientSize();
    calculate_full_zoom();
    const double s = full_zoom * zoomLevel;
    if (!has_map() || !(s > 0) || windowSize.x <= 0 || windowSize.y <= 0) {
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear(); // no map: the canvas stays white
        return;
    }
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));

    lines.sync();
    const bool allLines = mapview::lines_drawn(full_zoom, zoomLevel) && !RiverPaths.empty();
    const wxRect logical = mapview::logical_view(origin, windowSize, s);
    if (allLines)
        check_all_lines(logical);

    ViewKey key;
    key.scale = s;
    key.origin = origin;
    key.size = windowSize;
    key.allLines = allLines;
    key.lineGeneration = allLines ? lines.generation() : 0;
    key.mapGeneration = mapGeneration;
    if (!(key == viewKey)) {
        // The map and the blue lines into the view's own pixels, kept for the paints
        // that show the same view again.
        view.resize(windowSize.x, windowSize.y);
        uint32_t* px = view.write_pixels();
        map->render(s, origin.x, origin.y, view.width(), view.height(), mapview::pixel_of(GetBackgroundColour()), px,
                    view.stride());
        if (allLines)
            raster.draw(view.width(), view.height(), s, origin, 2 * s, px, view.stride(), mapview::pixel_of(*wxBLUE),
                        [this, &logical](std::vector<std::vector<wxPoint>>& scratch, const auto& draw) {
                            for (const mapview::LineTrace* line : current) {
                                mapview::visible_runs(*line, logical, scratch);
                                for (const std::vector<wxPoint>& run : scratch)
                                    draw(run.data(), run.size());
                            }
                        });
        view.changed();
        viewKey = key;
    }
    view.draw(dc);
    ++mapPaints;
    // The first picture is on the screen: now the whole map is made.
    if (mapFromLoader && !map->complete())
        loader->start_whole_map();

    if (SelectedRiverPath != wxASCII_STR("NA")) {
        if (const mapview::LineTrace* line = lines.get(to_utf8(SelectedRiverPath))) {
            PrepareDC(dc);
            dc.SetUserScale(s, s);
            dc.SetPen(wxPen(*wxRED, 4, wxPENSTYLE_SOLID));
            draw_red(dc, *line, s, origin);
        }
    }
}

void MyBufferedBitmap::check_all_lines(const wxRect& logicalView)
{
    lines.finish_reading(); // what no worker has begun is read here
    current.clear();
    const double l = logicalView.GetLeft(), r = logicalView.GetRight();
    const double t = logicalView.GetTop(), b = logicalView.GetBottom();
    for (size_t i = 0; i < riverFiles.size(); ++i) {
        // Each file's summary first: thousands of files are checked without touching
        // their lines, and only those whose box meets the view are drawn.
        const mapview::LineSummary& f = lines.summary(riverFiles[i]);
        if (f.loadFailed && reported.insert(riverFiles[i]).second)
            toReport.push_back(RiverPaths[i]);
        if (!f.pickable || std::trunc(f.maxX) < l || std::trunc(f.minX) > r || std::trunc(f.maxY) < t ||
            std::trunc(f.minY) > b)
            continue;
        if (const mapview::LineTrace* line = lines.get(riverFiles[i]))
            current.push_back(line);
    }
}

void MyBufferedBitmap::draw_red(wxDC& dc, const mapview::LineTrace& line, double scale, const wxPoint& origin)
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
    const wxSize m = map_size();
    if (!mapview::can_zoom_in(zoomLevel, full_zoom, m.x, m.y))
        return;
    const wxPoint r = CalcUnscrolledPosition(cursorPosition);
    const wxSize before = GetVirtualSize();
    zoomLevel = mapview::zoom_in_step(zoomLevel);
    // Frozen while the virtual size and the scroll change: otherwise the toolkit shows
    // the old view at the new scroll position first, a whole extra paint per notch.
    Freeze();
    SetVirtualSize(mapview::zoomed_size(m.x, m.y, full_zoom, zoomLevel));
    ZoomPoint(mapview::carry_point(r, before, GetVirtualSize()));
    Thaw();
    Refresh();
}

void MyBufferedBitmap::ZoomOut()
{
    if (!mapview::can_zoom_out(zoomLevel))
        return;
    const wxSize m = map_size();
    const wxSize client = GetClientSize();
    const wxPoint r = CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2));
    const wxSize before = GetVirtualSize();
    zoomLevel = mapview::zoom_out_step(zoomLevel);
    Freeze();
    SetVirtualSize(mapview::zoomed_size(m.x, m.y, full_zoom, zoomLevel));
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
    lines.finish_reading(); // a click before every file is read waits for the reading only
    const int i = mapview::find_nearest(lines, riverFiles, P, full_zoom, zoomLevel);
    SelectedRiverPath = i >= 0 ? RiverPaths[static_cast<size_t>(i)] : utf8("Nepodarilo se najit");
}
