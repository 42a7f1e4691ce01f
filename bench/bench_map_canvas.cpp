// Measures what a user of the gradient tool waits for, on three sample stores: the demo
// store, the full-size store (map 12288 x 12288 px, thousands of line files) and the
// full-size store with every line file four times.
//
//   bench_map_canvas [--data DIR] [--runs N] [--literal] [--shots DIR]
//
// DIR (default /tmp/tarvella-bench) holds the stores in demo/, full/ and full4/; each
// is written by make_sample_data when missing. Needs a display: run it under
// xvfb-run -a -s "-screen 0 1600x1000x24".
//
// 1. The whole program, as a process of its own (startup_probe), N times in each store,
//    the stores in turn, with djpeg decoding the full store's map in the same round:
//    launch to the first paint that shows the map; a click right after it (its handler,
//    and until the red line is painted); until everything is read; peak memory.
// 2. In this process, the window as start-up opens it, once everything is read, three
//    sweeps: clicks (handler and red line), the paint of step 1 with its kept view
//    dropped, and every zoom step in and out with the paints after a scroll at each step.
// --literal adds the straightforward canvas's figures on the full store (slow).
// --shots DIR saves what the canvas shows at step 1, and at step 10 after a pick.

#include "TarvellaApp.h"
#include "Vantric.h"
#include "datastore.h"
#include "literal_canvas.h"
#include "map_decode.h"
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
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

long long now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

std::string all(const std::vector<double>& v)
{
    std::string s;
    for (double x : v) {
        char b[32];
        std::snprintf(b, sizeof b, "%s%.1f", s.empty() ? "" : " ", x);
        s += b;
    }
    return "[" + s + "]";
}

std::string load_average()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// ---- the stores -----------------------------------------------------------------------

struct Store {
    const char* name;
    const char* variant;
    int copies;
    std::string dir; // holds ZNT_SKLAD
};

bool make_store(const Store& s)
{
    std::string cmd = std::string("'") + MAKE_SAMPLE_DATA + "' " + s.variant + " '" + s.dir + "'";
    if (s.copies > 1)
        cmd += " --line-copies " + std::to_string(s.copies);
    std::fprintf(stderr, "%s\n", cmd.c_str());
    return std::system(cmd.c_str()) == 0;
}

std::string map_of(const Store& s) { return to_utf8(datastore::map_path(utf8(s.dir + "/" + datastore::kStoreFolder))); }

// ---- processes of their own --------------------------------------------------------------

struct Run {
    bool ok = false;
    double wall = 0;                   // launch to exit
    std::map<std::string, double> out; // the probe's name=value lines
    long peakKb = 0;                   // the process's peak resident memory
};

// Runs a program in a folder and reads its standard output.
Run run(const std::vector<std::string>& argv, const std::string& dir, long long& launched)
{
    Run r;
    int fds[2];
    if (::pipe(fds) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    launched = now_ns();
    const auto t = Clock::now();
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        return r;
    }
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    struct rusage ru;
    ::wait4(pid, &status, 0, &ru);
    r.wall = since(t);
    r.peakKb = ru.ru_maxrss;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t eol = text.find('\n', at);
        const std::string line = text.substr(at, eol == std::string::npos ? std::string::npos : eol - at);
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            r.out[line.substr(0, eq)] = std::atof(line.c_str() + eq + 1);
        at = eol == std::string::npos ? text.size() : eol + 1;
    }
    return r;
}

struct Whole {
    std::vector<double> startup, select, red, settled, peakMb;
    int readAtClick = 0; // runs in which every line file was read before the click
};

double decoded_mb(const Store& s)
{
    int w = 0, h = 0;
    mapview::read_jpeg_size(map_of(s), w, h);
    return static_cast<double>(w) * h * 3 / (1024.0 * 1024.0);
}

void whole_process(const std::vector<Store>& stores, int runs, const std::string& djpeg)
{
    std::map<std::string, Whole> w;
    std::vector<double> decode;
    for (int i = 0; i < runs; ++i) {
        if (!djpeg.empty()) {
            long long launched;
            const Run d = run({djpeg, "-outfile", "/dev/null", map_of(stores[1])}, "/", launched);
            if (d.ok)
                decode.push_back(d.wall);
        }
        for (const Store& s : stores) {
            long long launched;
            const Run r = run({STARTUP_PROBE}, s.dir, launched);
            if (!r.ok || !r.out.count("painted_ns")) {
                std::fprintf(stderr, "the probe failed in %s\n", s.dir.c_str());
                continue;
            }
            Whole& m = w[s.name];
            m.startup.push_back((r.out.at("painted_ns") - launched) / 1e6);
            m.select.push_back(r.out.at("select_ms"));
            m.red.push_back(r.out.at("red_ms"));
            if (r.out.count("read_at_click") && r.out.at("read_at_click") > 0)
                ++m.readAtClick;
            m.settled.push_back((r.out.at("settled_ns") - launched) / 1e6);
            // The probe's own high-water mark: the spawned process's accounting would also
            // count this process's memory from before its exec.
            m.peakMb.push_back(r.out.count("peak_kb") ? r.out.at("peak_kb") / 1024.0 : r.peakKb / 1024.0);
        }
    }
    std::printf("== the whole program, launch to the first painted window (median of %d; all runs in brackets)\n", runs);
    for (const Store& s : stores) {
        const Whole& m = w[s.name];
        std::printf("startup_ms %-5s %7.0f %s\n", s.name, median(m.startup), all(m.startup).c_str());
    }
    const double demo = median(w["demo"].startup), full = median(w["full"].startup);
    if (!decode.empty())
        std::printf("djpeg_ms  full  %7.0f %s (the full map decoded by djpeg, same rounds)\n", median(decode),
                    all(decode).c_str());
    std::printf("startup_full_over_demo %.2f   full4_over_demo %.2f\n", demo > 0 ? full / demo : 0,
                demo > 0 ? median(w["full4"].startup) / demo : 0);
    if (!decode.empty())
        std::printf("map_share_ms %.0f (full minus demo) = %.2f x djpeg\n", full - demo, (full - demo) / median(decode));
    std::printf("== pick_first: a click right after the first paint (median; worst)\n");
    for (const Store& s : stores) {
        const Whole& m = w[s.name];
        std::printf("pick_first %-5s select_ms %6.1f (%.1f)  red_painted_ms %6.1f (%.1f)  lines all read at the click "
                    "in %d of %zu runs\n",
                    s.name, median(m.select), worst(m.select), median(m.red), worst(m.red), m.readAtClick,
                    m.select.size());
    }
    std::printf("== everything read (every line file, the whole map in all its sizes), from launch\n");
    for (const Store& s : stores)
        std::printf("settled_ms %-5s %7.0f %s\n", s.name, median(w[s.name].settled), all(w[s.name].settled).c_str());
    std::printf("== peak memory of the whole process, against the store's map decoded as RGB\n");
    for (const Store& s : stores)
        std::printf("peak_mb %-5s %6.0f  = %.2f x the decoded map (%.0f MB)\n", s.name, median(w[s.name].peakMb),
                    median(w[s.name].peakMb) / decoded_mb(s), decoded_mb(s));
    std::fflush(stdout);
}

// ---- in this process -----------------------------------------------------------------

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

// What the measurements need of either canvas.
struct Canvas {
    wxScrolled<wxWindow>* window;
    std::function<unsigned long()> paints;
    std::function<int()> step;
};

// Waits for the paint that the action asked for; its wall time from t.
double finish(const Canvas& c, unsigned long before, Clock::time_point t)
{
    c.window->Update();
    for (int i = 0; i < 200 && c.paints() == before; ++i)
        pump(1);
    return since(t);
}

double timed_paint(const Canvas& c)
{
    const unsigned long before = c.paints();
    const auto t = Clock::now();
    c.window->Refresh();
    return finish(c, before, t);
}

// A wheel notch and the paint it asks for.
double timed_notch(const Canvas& c, int rotation)
{
    const wxSize client = c.window->GetClientSize();
    wxMouseEvent ev(wxEVT_MOUSEWHEEL);
    ev.m_wheelRotation = rotation;
    ev.m_wheelDelta = 120;
    ev.m_linesPerAction = 3;
    ev.SetPosition(wxPoint(client.x / 2 + 7, client.y / 2 - 5));
    ev.SetEventObject(c.window);
    const unsigned long before = c.paints();
    const auto t = Clock::now();
    c.window->ProcessWindowEvent(ev);
    return finish(c, before, t);
}

// A click: the time of its handler, and until the paint after it has ended.
std::pair<double, double> timed_click(const Canvas& c, const wxPoint& at)
{
    wxMouseEvent ev(wxEVT_LEFT_DOWN);
    ev.SetPosition(at);
    ev.SetEventObject(c.window);
    const unsigned long before = c.paints();
    const auto t = Clock::now();
    c.window->ProcessWindowEvent(ev);
    const double handler = since(t);
    return {handler, finish(c, before, t)};
}

std::vector<wxPoint> click_points(const Canvas& c, int n)
{
    const wxSize client = c.window->GetClientSize();
    std::vector<wxPoint> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(client.x * (2 * (i % 5) + 1) / 10, client.y * (2 * ((i / 5) % 4) + 1) / 8);
    return out;
}

// Paints at the current step, each after the view moved (nothing drawn before can be
// reused): the cost of a paint after a scroll.
std::vector<double> paints_after_scroll(const Canvas& c, int n)
{
    std::vector<double> t;
    const int range = c.window->GetScrollRange(wxHORIZONTAL) - c.window->GetScrollThumb(wxHORIZONTAL);
    int x0, y0;
    c.window->GetViewStart(&x0, &y0);
    for (int i = 0; i < n && range > 2; ++i) {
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

struct StepFigures {
    std::vector<double> in, out, paint;
};

struct Figures {
    std::vector<double> select, red, selectDeep, redDeep, step1Dropped, step1Kept;
    std::map<int, StepFigures> steps;
};

// Clicks at step 1, the step-1 paint with and without its kept view, every step in with
// paints after scrolls, clicks at step 39, every step back out.
void measure(const Canvas& c, Figures& f, const std::function<void()>& dropView, int maxStep, const wxString& shot)
{
    for (const wxPoint& p : click_points(c, 20)) {
        const auto t = timed_click(c, p);
        f.select.push_back(t.first);
        f.red.push_back(t.second);
    }
    for (int i = 0; i < 10; ++i) {
        dropView();
        f.step1Dropped.push_back(timed_paint(c));
        f.step1Kept.push_back(timed_paint(c));
    }
    if (!shot.empty())
        save_shot(c.window, shot + wxASCII_STR("_step1.png"));
    while (c.step() < maxStep) {
        const int before = c.step();
        const double t = timed_notch(c, 120);
        if (c.step() == before)
            break; // the largest step there is
        f.steps[c.step()].in.push_back(t);
        const std::vector<double> p = paints_after_scroll(c, 10);
        f.steps[c.step()].paint.insert(f.steps[c.step()].paint.end(), p.begin(), p.end());
        if (c.step() == 10 && !shot.empty()) {
            timed_click(c, wxPoint(c.window->GetClientSize().x / 2, c.window->GetClientSize().y / 2));
            save_shot(c.window, shot + wxASCII_STR("_step10.png"));
        }
        if (c.step() == 39)
            for (const wxPoint& p2 : click_points(c, 10)) {
                const auto t2 = timed_click(c, p2);
                f.selectDeep.push_back(t2.first);
                f.redDeep.push_back(t2.second);
            }
    }
    while (c.step() > 1) {
        const double t = timed_notch(c, -120);
        f.steps[c.step()].out.push_back(t);
    }
}

void report(const char* store, const Figures& f)
{
    std::printf("== %s, in the program's window once everything is read (ms; median and worst of three sweeps)\n",
                store);
    std::printf("pick step 1   select %5.2f (%.2f)  red_painted %5.1f (%.1f)\n", median(f.select), worst(f.select),
                median(f.red), worst(f.red));
    if (!f.selectDeep.empty())
        std::printf("pick step 39  select %5.2f (%.2f)  red_painted %5.1f (%.1f)\n", median(f.selectDeep),
                    worst(f.selectDeep), median(f.redDeep), worst(f.redDeep));
    std::printf("paint step 1  view dropped %5.1f (%.1f)  view kept %5.1f (%.1f)\n", median(f.step1Dropped),
                worst(f.step1Dropped), median(f.step1Kept), worst(f.step1Kept));
    double worstNotch = 0, worstPaint = 0;
    for (const auto& s : f.steps) {
        std::vector<double> notches = s.second.in;
        notches.insert(notches.end(), s.second.out.begin(), s.second.out.end());
        std::printf("step %4d  notch in %5.1f (%.1f)  out %5.1f (%.1f)  paint after scroll %5.1f (%.1f)\n", s.first,
                    median(s.second.in), worst(s.second.in), median(s.second.out), worst(s.second.out),
                    median(s.second.paint), worst(s.second.paint));
        worstNotch = std::max(worstNotch, worst(notches));
        worstPaint = std::max(worstPaint, worst(s.second.paint));
    }
    std::printf("worst over every step: notch %.1f  paint %.1f\n", worstNotch, worstPaint);
    std::fflush(stdout);
}

Figures measure_ours(const Store& s, int maxStep, const wxString& shots)
{
    Figures f;
    wxSetWorkingDirectory(utf8(s.dir));
    Vantric* frame = open_gradient_tool();
    for (int i = 0; i < 3000 && !frame->bitmap->settled(); ++i)
        pump(1);
    MyBufferedBitmap* c = frame->bitmap;
    pump();
    const Canvas oc{c, [=] { return c->paint_count(); }, [=] { return c->zoom_step(); }};
    for (int sweep = 0; sweep < 3; ++sweep)
        measure(oc, f, [=] { c->drop_view(); }, maxStep,
                shots.empty() || sweep > 0 ? wxString() : shots + wxASCII_STR("/") + utf8(s.name));
    frame->Destroy();
    pump();
    return f;
}

Figures measure_literal(const Store& s, const wxString& shots)
{
    Figures f;
    wxSetWorkingDirectory(utf8(s.dir));
    Vantric* v = new Vantric(nullptr, -1);
    v->Show();
    wxTheApp->SetTopWindow(v);
    auto* canvas = new LiteralCanvas(v, wxID_ANY, wxBitmap(1, 1), wxDefaultPosition, wxSize(500, 300),
                                     wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE);
    v->sizer2->Replace(v->bitmap, canvas);
    v->bitmap->Hide();
    canvas->CestyReky(v->myDIRPath);
    canvas->SetBitmap(wxBitmap(wxImage(v->myMapPath, wxBITMAP_TYPE_JPEG)));
    v->Layout();
    while (canvas->paints == 0)
        pump(1);
    const Canvas lc{canvas, [=] { return canvas->paints; }, [=] { return canvas->zoom_step(); }};
    measure(lc, f, [] {}, 39, shots.empty() ? wxString() : shots + wxASCII_STR("/literal"));
    v->Destroy();
    pump();
    return f;
}

std::string find_djpeg()
{
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::string p = std::string(dir) + "/djpeg";
        if (::access(p.c_str(), X_OK) == 0)
            return p;
    }
    return std::string();
}

} // namespace

int main(int argc, char** argv)
{
    std::string data = "/tmp/tarvella-bench";
    wxString shots;
    int runs = 3;
    bool literal = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc)
            data = argv[++i];
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--literal")
            literal = true;
        else if (a == "--shots" && i + 1 < argc)
            shots = wxString::FromUTF8(argv[++i]);
        else {
            std::fprintf(stderr, "usage: bench_map_canvas [--data DIR] [--runs N] [--literal] [--shots DIR]\n");
            return 2;
        }
    }
    std::vector<Store> stores = {{"demo", "demo", 1, data + "/demo"},
                                 {"full", "full", 1, data + "/full"},
                                 {"full4", "full", 4, data + "/full4"}};
    for (const Store& s : stores)
        if (!make_store(s))
            return 1;
    if (!shots.empty())
        wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string djpeg = find_djpeg();
    if (djpeg.empty())
        std::printf("note: no djpeg (Debian: libjpeg-turbo-progs); the start-up is not compared with it\n");

    int mapW = 0, mapH = 0;
    mapview::read_jpeg_size(map_of(stores[1]), mapW, mapH);
    std::printf("stores in %s; full map %d x %d px; load average at the start: %s\n", data.c_str(), mapW, mapH,
                load_average().c_str());
    std::fflush(stdout);

    // 1. The whole program as a process of its own.
    whole_process(stores, runs, djpeg);

    // 2. In this process.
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
    for (const Store& s : stores)
        report(s.name, measure_ours(s, 1000, shots));
    if (literal)
        report("full, straightforward canvas", measure_literal(stores[1], shots));
    std::printf("load average at the end: %s\n", load_average().c_str());

    answer.Unregister();
    wxEntryCleanup();
    return 0;
}
