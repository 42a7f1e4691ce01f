// Measures the map canvas on the full-size sample store, each figure two ways: the
// program's canvas in the real gradient tool window ("ours"), and the straightforward
// canvas that reads and parses every line file at every paint and click and scales
// the whole map through the drawing context at every paint ("literal").
//
//   bench_map_canvas [DATADIR] [--shots DIR]
//
// DATADIR holds ZNT_SKLAD (default: the full sample store in the build folder, written
// by make_sample_data when missing). Needs a display: run it under xvfb-run -a.
// --shots DIR saves what both canvases show at zoom step 1, and at step 10 after a pick.

#include "TarvellaApp.h"
#include "Vantric.h"
#include "datastore.h"
#include "literal_canvas.h"
#include "text.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double mean(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return v.empty() ? 0 : s / v.size();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}


class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Every message box (the start-up message) is answered at once.
class AutoAnswer : public wxModalDialogHook
{
protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

void pump(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

long status_kb(const char* field)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

long peak_rss_kb() { return status_kb("VmHWM:"); }
long rss_kb() { return status_kb("VmRSS:"); }

// What the benchmark needs of either canvas.
struct Canvas {
    wxScrolled<wxWindow>* window;
    std::function<unsigned long()> paints;
    std::function<int()> step;
    std::function<double()> lastPaint; // time of the last paint handler
};

// Wall time of an action and its paint, and the time of the paint handler alone.
struct Timing {
    double wall = 0, handler = 0;
};

double mean_wall(const std::vector<Timing>& v)
{
    std::vector<double> w;
    for (const Timing& t : v)
        w.push_back(t.wall);
    return mean(w);
}

double mean_handler(const std::vector<Timing>& v)
{
    std::vector<double> w;
    for (const Timing& t : v)
        w.push_back(t.handler);
    return mean(w);
}

// Waits for the paint that the action asked for.
Timing finish(const Canvas& c, unsigned long before, Clock::time_point t)
{
    c.window->Update();
    for (int i = 0; i < 200 && c.paints() == before; ++i)
        pump(1);
    return {since(t), c.lastPaint()};
}

// Repaints the canvas and waits for the paint.
Timing timed_paint(const Canvas& c)
{
    const unsigned long before = c.paints();
    const auto t = Clock::now();
    c.window->Refresh();
    return finish(c, before, t);
}

void wheel(const Canvas& c, int rotation)
{
    const wxSize client = c.window->GetClientSize();
    wxMouseEvent ev(wxEVT_MOUSEWHEEL);
    ev.m_wheelRotation = rotation;
    ev.m_wheelDelta = 120;
    ev.m_linesPerAction = 3;
    ev.SetPosition(wxPoint(client.x / 2 + 7, client.y / 2 - 5));
    ev.SetEventObject(c.window);
    c.window->ProcessWindowEvent(ev);
}

// A wheel notch and the paint it asks for.
Timing timed_notch(const Canvas& c, int rotation)
{
    const unsigned long before = c.paints();
    const auto t = Clock::now();
    wheel(c, rotation);
    return finish(c, before, t);
}

double timed_click(const Canvas& c, const wxPoint& at)
{
    wxMouseEvent ev(wxEVT_LEFT_DOWN);
    ev.SetPosition(at);
    ev.SetEventObject(c.window);
    const auto t = Clock::now();
    c.window->ProcessWindowEvent(ev);
    return since(t);
}

std::vector<wxPoint> click_points(const Canvas& c, int n)
{
    const wxSize client = c.window->GetClientSize();
    std::vector<wxPoint> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(client.x * (2 * (i % 5) + 1) / 10, client.y * (2 * ((i / 5) % 4) + 1) / 8);
    return out;
}

// Paints at the current step, each after the view moved (so that nothing drawn before
// can be reused): the cost of a paint after a scroll or a zoom.
std::vector<Timing> paints_at(const Canvas& c, int n)
{
    std::vector<Timing> t;
    const int range = c.window->GetScrollRange(wxHORIZONTAL) - c.window->GetScrollThumb(wxHORIZONTAL);
    int x0, y0;
    c.window->GetViewStart(&x0, &y0);
    for (int i = 0; i < n; ++i) {
        if (range > 2)
            c.window->Scroll(std::max(0, std::min(range, x0 + ((i % 2) ? 1 : -1) * (1 + i % 3))), y0);
        t.push_back(timed_paint(c));
    }
    c.window->Scroll(x0, y0);
    timed_paint(c);
    return t;
}

void save_shot(wxWindow* w, const wxString& path)
{
    w->Refresh();
    w->Update();
    pump();
    const wxSize sz = w->GetClientSize();
    wxBitmap bmp(sz.x, sz.y);
    {
        wxClientDC from(w);
        wxMemoryDC to(bmp);
        to.Blit(0, 0, sz.x, sz.y, &from, 0, 0);
    }
    bmp.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
}

// The figures of one way.
struct Figures {
    double startup = 0, pickFirst = 0, pick = 0;
    std::vector<Timing> paint1, paint10, paint39, repaint, notches;
};

// Steps 1 -> 39 -> 10 -> 1 with the paints of steps 1, 39 and 10 on the way.
void measure(const Canvas& c, Figures& f, int paintsPerStep, int clicks, const wxString& shot)
{
    std::vector<double> picks;
    for (const wxPoint& p : click_points(c, clicks))
        picks.push_back(timed_click(c, p));
    f.pick = mean(picks);
    timed_paint(c);

    f.paint1 = paints_at(c, paintsPerStep); // the view cannot move at step 1
    if (!shot.empty())
        save_shot(c.window, shot + wxASCII_STR("_step1.png"));
    while (c.step() < 39)
        f.notches.push_back(timed_notch(c, 120));
    f.paint39 = paints_at(c, paintsPerStep);
    while (c.step() > 10)
        f.notches.push_back(timed_notch(c, -120));
    f.paint10 = paints_at(c, paintsPerStep);
    for (int i = 0; i < paintsPerStep; ++i)
        f.repaint.push_back(timed_paint(c));
    if (!shot.empty()) {
        timed_click(c, wxPoint(c.window->GetClientSize().x / 2, c.window->GetClientSize().y / 2));
        save_shot(c.window, shot + wxASCII_STR("_step10.png"));
    }
    while (c.step() > 1)
        f.notches.push_back(timed_notch(c, -120));
}

void line(const char* name, double ours, double literal)
{
    std::printf("%s: ours_ms=%.1f literal_ms=%.1f speedup=%.0f\n", name, ours, literal, ours > 0 ? literal / ours : 0);
    std::fflush(stdout);
}

// A paint figure: the wall time of the repaint, then the paint handler alone.
void paint_lines(const char* name, const std::vector<Timing>& ours, const std::vector<Timing>& literal)
{
    line(name, mean_wall(ours), mean_wall(literal));
    line((std::string(name) + "_handler").c_str(), mean_handler(ours), mean_handler(literal));
}

double worst_wall(const std::vector<Timing>& v)
{
    double w = 0;
    for (const Timing& t : v)
        w = std::max(w, t.wall);
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    wxString dataDir = wxString::FromUTF8(BENCH_DATA_DIR);
    wxString shots;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--shots" && i + 1 < argc)
            shots = wxString::FromUTF8(argv[++i]);
        else
            dataDir = wxString::FromUTF8(argv[i]);
    }
    const wxString store = dataDir + wxFILE_SEP_PATH + datastore::store_folder_name();
    if (!wxFileExists(store + wxFILE_SEP_PATH + wxASCII_STR(".complete"))) {
        std::fprintf(stderr, "writing the full sample store into %s ...\n", to_utf8(dataDir).c_str());
        const std::string cmd = std::string("'") + MAKE_SAMPLE_DATA + "' full '" + to_utf8(dataDir) + "'";
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "make_sample_data failed\n");
            return 1;
        }
    }
    if (!shots.empty())
        wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);

    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx (no display?)\n");
        return 2;
    }
    wxInitAllImageHandlers();
    wxTheApp->CallOnInit();
    wxLog::EnableLogging(false);
    AutoAnswer answer;
    answer.Register();
    wxSetWorkingDirectory(dataDir);

    // The map decoded alone.
    const wxString mapPath = datastore::map_path(store);
    std::vector<double> decode;
    int mapW = 0, mapH = 0;
    for (int i = 0; i < 3; ++i) {
        wxImage img;
        const auto t = Clock::now();
        img.LoadFile(mapPath, wxBITMAP_TYPE_JPEG);
        decode.push_back(since(t));
        mapW = img.GetWidth();
        mapH = img.GetHeight();
    }
    const size_t nFiles = datastore::list_line_files(store).size();
    std::printf("data: map %dx%d px, %zu line files\n", mapW, mapH, nFiles);
    std::printf("jpeg_decode: ms=%.1f\n", median(decode));
    std::fflush(stdout);

    const long baselineKb = rss_kb(); // the toolkit before any window
    // ---- ours: the gradient tool window as start-up opens it -----------------
    Figures ours;
    std::vector<double> startups;
    double readAhead = 0;
    Vantric* frame = nullptr;
    for (int run = 0; run < 3; ++run) {
        if (frame) {
            frame->Destroy();
            pump();
        }
        const auto t = Clock::now();
        frame = open_gradient_tool();
        while (frame->bitmap->paint_count() == 0)
            pump(1);
        startups.push_back(since(t));
        if (run == 0) // a click before the line files were read ahead
            ours.pickFirst = timed_click({frame->bitmap, nullptr, nullptr, nullptr}, wxPoint(200, 150));
        while (!frame->bitmap->lines_read())
            pump(1);
        if (run > 0)
            readAhead = std::max(readAhead, since(t));
    }
    ours.startup = median(startups);
    MyBufferedBitmap* mine = frame->bitmap;
    const Canvas oc{mine, [=] { return mine->paint_count(); }, [=] { return mine->zoom_step(); },
                    [=] { return mine->last_paint_ms(); }};
    measure(oc, ours, 20, 20, shots.empty() ? wxString() : shots + wxASCII_STR("/ours"));
    const wxSize canvasSize = frame->bitmap->GetSize();
    const long oursPeak = peak_rss_kb();
    frame->Destroy();
    pump();

    // ---- literal: the same window with the straightforward canvas ------------
    Figures literal;
    {
        const auto t = Clock::now();
        Vantric* v = new Vantric(nullptr, -1);
        v->Show();
        wxTheApp->SetTopWindow(v);
        auto* canvas = new LiteralCanvas(v, wxID_ANY, wxBitmap(1, 1), wxDefaultPosition, wxSize(500, 300),
                                         wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE);
        v->sizer2->Replace(v->bitmap, canvas);
        v->bitmap->Hide();
        canvas->CestyReky(v->myDIRPath);
        canvas->SetBitmap(wxBitmap(v->CR_Image));
        v->Layout();
        while (canvas->paints == 0)
            pump(1);
        literal.startup = since(t);
        if (canvas->GetSize() != canvasSize)
            std::fprintf(stderr, "note: canvas sizes differ\n");
        const Canvas lc{canvas, [=] { return canvas->paints; }, [=] { return canvas->zoom_step(); },
                        [=] { return canvas->lastPaintMs; }};
        literal.pickFirst = timed_click(lc, wxPoint(200, 150));
        measure(lc, literal, 2, 3, shots.empty() ? wxString() : shots + wxASCII_STR("/literal"));
        v->Destroy();
        pump();
    }

    line("startup", ours.startup, literal.startup);
    std::printf("startup_over_jpeg_decode: ours=%.2f literal=%.2f\n", ours.startup / median(decode),
                literal.startup / median(decode));
    std::printf("read_ahead_done: ours_ms=%.1f (from the start until every line file was read, in idle time after "
                "the first paint)\n",
                readAhead);
    line("pick_first", ours.pickFirst, literal.pickFirst);
    line("pick", ours.pick, literal.pick);
    paint_lines("paint_step1", ours.paint1, literal.paint1);
    paint_lines("paint_step10", ours.paint10, literal.paint10);
    paint_lines("paint_step39", ours.paint39, literal.paint39);
    paint_lines("paint_unchanged_step10", ours.repaint, literal.repaint);
    paint_lines("wheel_notch", ours.notches, literal.notches);
    line("wheel_notch_worst", worst_wall(ours.notches), worst_wall(literal.notches));
    const double decodedMb = mapW * static_cast<double>(mapH) * 3 / (1024.0 * 1024.0);
    std::printf("decoded_map_mb: %.0f (peak over decoded map: %.2f; resident before the window: %ld MB)\n", decodedMb,
                oursPeak / 1024.0 / decodedMb, baselineKb / 1024);
    std::printf("literal_peak_rss_mb: %ld (the whole run)\n", peak_rss_kb() / 1024);
    std::printf("peak_rss_mb: %ld\n", oursPeak / 1024);

    answer.Unregister();
    wxEntryCleanup();
    return 0;
}
