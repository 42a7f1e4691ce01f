// The map canvas of the gradient tool: the map scaled to the canvas width times the
// zoom step, the watercourse lines once the map is shown large enough, the selected
// watercourse in red; mouse-wheel zoom and the pick of the nearest watercourse.
#pragma once

#include "line_cache.h"
#include "map_pyramid.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

#include <set>
#include <string>
#include <vector>

class MyBufferedBitmap : public wxScrolled<wxWindow>
{
public:
    MyBufferedBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& b, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0);
    ~MyBufferedBitmap() override;

    void OnPaint(wxPaintEvent& evt);
    // The map hand-over.
    void SetBitmap(const wxBitmap& bitmap);
    // The same hand-over from the decoded image, which is shared, never copied: a map
    // of 12288 x 12288 pixels is never turned into a full-size bitmap.
    void SetMapImage(const wxImage& image);
    void mouse_Right_Down(wxMouseEvent& evt);
    void mouse_Left_Down(wxMouseEvent& evt);
    void mouseWheel(wxMouseEvent& evt);
    void ZoomIn();
    void ZoomOut();
    void calculate_full_zoom();
    void CestyReky(wxString DIRPath);
    void FindNearestRiver(wxPoint P);

    // Full path of the selected watercourse line file; "NA" while none is selected,
    // "Nepodarilo se najit" after a pick that found no line.
    wxString SelectedRiverPath;

    // Read access for the window, its tests and measurements.
    const wxArrayString& river_paths() const { return RiverPaths; }
    double fit_factor() const { return full_zoom; }
    int zoom_step() const { return zoomLevel; }
    bool has_map() const { return !map.empty(); }
    wxSize map_size() const { return wxSize(map.width(), map.height()); }
    unsigned long paint_count() const { return paints; }
    double last_paint_ms() const { return lastPaintMs; } // time the last paint handler took
    // Whether every line file has been read at least once.
    bool lines_read() const { return readAhead >= riverFiles.size(); }

private:
    void ZoomPoint(wxPoint cursorPos);

    wxBitmap bitmap;
    double full_zoom;
    wxPoint cursorPosition;
    wxSize windowSize;
    int zoomLevel;
    wxArrayString RiverPaths;

    // The map hand-over shared by both forms.
    void hand_over(const wxImage& image);
    void paint(wxDC& dc);
    // Checks every line file (reading again the changed ones) for a paint that draws
    // them all; queues each file that fails to load for its one report.
    void check_all_lines();
    void draw_line(wxDC& dc, const mapview::LineTrace& line, double scale, const wxPoint& origin);
    // Shows the queued load problems, one box each, after the paint that found them.
    void ReportLoadProblems();
    void read_ahead(wxIdleEvent& evt);
    size_t readAhead = 0; // line files read ahead so far

    mapview::MapPyramid map;          // the map and its halved copies
    unsigned long mapGeneration = 0;  // changes with each hand-over
    mapview::LineCache lines;         // the line files, read again only when changed
    std::vector<size_t> riverFiles;   // the cache slots of RiverPaths
    std::vector<const mapview::LineTrace*> current; // the lines of the last check
    std::vector<std::vector<wxPoint>> runs;         // scratch for drawing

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
    wxImage viewImage;
    wxBitmap view;

    std::set<size_t> reported;        // files whose load problem was shown
    std::vector<wxString> toReport;   // files waiting for their box
    bool reporting = false;
    unsigned long paints = 0;
    double lastPaintMs = 0;
};
