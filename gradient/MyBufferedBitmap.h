// The map canvas of the gradient tool: the map scaled to the canvas width times the
// zoom step, the watercourse lines once the map is shown large enough, the selected
// watercourse in red; mouse-wheel zoom and the pick of the nearest watercourse.
#pragma once

#include "line_cache.h"
#include "line_raster.h"
#include "map_pyramid.h"
#include "store_loader.h"
#include "view_surface.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

class wxEventLoopSource;

class MyBufferedBitmap : public wxScrolled<wxWindow>
{
public:
    MyBufferedBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& b, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0);
    ~MyBufferedBitmap() override;

    void OnPaint(wxPaintEvent& evt);
    // The map hand-over.
    void SetBitmap(const wxBitmap& bitmap);
    // The same hand-over from a toolkit image (copied into the canvas's own memory).
    void SetMapImage(const wxImage& image);
    // The same from the map the window read: its first picture now, the whole map from
    // the store's loader when it is built (the canvas takes it in then and repaints).
    void SetMap(const mapview::MapImage& image);
    void mouse_Right_Down(wxMouseEvent& evt);
    void mouse_Left_Down(wxMouseEvent& evt);
    void mouseWheel(wxMouseEvent& evt);
    void ZoomIn();
    void ZoomOut();
    void calculate_full_zoom();
    void CestyReky(wxString DIRPath);
    void FindNearestRiver(wxPoint P);

    // The loader of the data store whose files the canvas shows: the line files are
    // taken from it (CestyReky) and the whole map (SetMap). Before CestyReky.
    void use_loader(std::shared_ptr<mapview::StoreLoader> loader);

    // Full path of the selected watercourse line file; "NA" while none is selected,
    // "Nepodarilo se najit" after a pick that found no line.
    wxString SelectedRiverPath;

    // Read access for the window, its tests and measurements.
    const wxArrayString& river_paths() const { return RiverPaths; }
    double fit_factor() const { return full_zoom; }
    int zoom_step() const { return zoomLevel; }
    bool has_map() const { return map && !map->empty(); }
    wxSize map_size() const { return has_map() ? wxSize(map->width(), map->height()) : wxSize(0, 0); }
    // Whether the whole map is in (not only its first picture).
    bool map_complete() const { return has_map() && map->complete(); }
    unsigned long paint_count() const { return paints; }
    unsigned long map_paint_count() const { return mapPaints; } // paints that showed a map
    double last_paint_ms() const { return lastPaintMs; } // time the last paint handler took
    // Whether every line file has been read at least once.
    bool lines_read() const { return lines.reader_done(); }
    // Whether nothing is read any more: every line file, and the whole map when one comes.
    bool settled() const;
    // Forgets the view drawn last, so that the next paint draws it afresh (measurements).
    void drop_view() { viewKey = ViewKey(); }
    // The memory the view is drawn into, and whether the window takes it without a copy.
    const uint32_t* view_memory() const { return view.pixels(); }
    bool view_direct() const { return view.direct(); }

private:
    void ZoomPoint(wxPoint cursorPos);

    wxBitmap bitmap;
    double full_zoom;
    wxPoint cursorPosition;
    wxSize windowSize;
    int zoomLevel;
    wxArrayString RiverPaths;

    // The map hand-over shared by every form.
    void hand_over(std::shared_ptr<const mapview::MapPyramid> pyramid);
    void paint(wxDC& dc);
    // Checks every line file (reading again the changed ones) for a paint that draws
    // them all, keeps those that may show in the logical view; queues each file that
    // fails to load for its one report.
    void check_all_lines(const wxRect& logicalView);
    void draw_red(wxDC& dc, const mapview::LineTrace& line, double scale, const wxPoint& origin);
    // Shows the queued load problems, one box each, after the paint that found them.
    void ReportLoadProblems();
    // Takes in what the loader has finished (the whole map), on the GUI thread.
    void take_loaded();
    void OnIdle(wxIdleEvent& evt);

    std::shared_ptr<const mapview::MapPyramid> map; // the map and its halved copies
    bool mapFromLoader = false;       // the map is the loader's, whose whole map replaces it
    unsigned long mapGeneration = 0;  // changes with each hand-over
    mapview::LineCache lines;         // the line files, read again only when changed
    std::vector<size_t> riverFiles;   // the cache slots of RiverPaths
    std::vector<const mapview::LineTrace*> current; // the lines of the last check that may show
    std::vector<std::vector<wxPoint>> runs;         // scratch for drawing

    std::shared_ptr<mapview::StoreLoader> loader;
    class LoaderWatch;
    std::unique_ptr<LoaderWatch> loaderWatch;
    wxEventLoopSource* loaderSource = nullptr;

    // The last view drawn (map and blue lines) and what it was drawn for.
    struct ViewKey {
        double scale = -1;
        wxPoint origin;
        wxSize size;
        bool allLines = false;
        uint64_t lineGeneration = 0;
        unsigned long mapGeneration = 0;
        bool operator==(const ViewKey& o) const
        {
            return scale == o.scale && origin == o.origin && size == o.size && allLines == o.allLines &&
                   lineGeneration == o.lineGeneration && mapGeneration == o.mapGeneration;
        }
    };
    ViewKey viewKey;
    ViewSurface view;
    mapview::BandedRaster raster;     // the blue lines, a few bands of rows at once

    std::set<size_t> reported;        // files whose load problem was shown
    std::vector<wxString> toReport;   // files waiting for their box
    bool reporting = false;
    unsigned long paints = 0, mapPaints = 0;
    double lastPaintMs = 0;
};
