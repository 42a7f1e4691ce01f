// The program's start-up as a process of its own, for bench_map_canvas: the same
// application object and start-up steps as the program, in the working directory it
// is started in; the start-up message is answered at once, as a quick user would. It
// prints
// on its standard output, as "name=value" lines with steady-clock times in
// nanoseconds (the clock is the same in every process):
//
//   painted_ns   the first paint of the map canvas that showed the map
//   select_ms    a left click on the map right after that paint: its handler
//   red_ms       the same click until the paint that draws the red line has ended
//   read_at_click  whether every line file had been read when the click came (1 or 0)
//   settled_ns   every line file read and the map complete in all its sizes
//   peak_kb      the process's peak resident memory at that moment
//
// and ends the program by closing its window, as a user would.

#include "TarvellaApp.h"
#include "Vantric.h"
#include "store_loader.h"

#include <wx/modalhook.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

long long now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

long peak_kb()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Answers every message box at once.
class AutoAnswer : public wxModalDialogHook
{
protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

void report_assert(const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "assertion %s (%s) at %s:%d\n", static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()), static_cast<const char*>(file.utf8_str()), line);
}

class ProbeApp : public TarvellaApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler(report_assert);
        hook.Register();
        // Looked at every millisecond and whenever the program is idle, without
        // keeping the GUI thread busy.
        Bind(wxEVT_IDLE, &ProbeApp::OnIdle, this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { look(); });
        ticker.SetOwner(this);
        ticker.Start(1);
        return TarvellaApp::OnInit();
    }

    int OnExit() override
    {
        hook.Unregister();
        return TarvellaApp::OnExit();
    }

private:
    AutoAnswer hook;
    wxTimer ticker;
    enum class Stage { WaitPaint, WaitSettled, Done } stage = Stage::WaitPaint;

    MyBufferedBitmap* canvas() const
    {
        auto* frame = wxDynamicCast(GetTopWindow(), Vantric);
        return frame ? frame->bitmap : nullptr;
    }

    void OnIdle(wxIdleEvent& evt)
    {
        evt.Skip();
        look();
    }

    void look()
    {
        MyBufferedBitmap* c = canvas();
        if (!c)
            return;
        switch (stage) {
        case Stage::WaitPaint:
            if (c->map_paint_count() == 0)
                break;
            std::printf("painted_ns=%lld\n", now_ns());
            click(c);
            stage = Stage::WaitSettled;
            break;
        case Stage::WaitSettled:
            if (!c->settled())
                break;
            std::printf("settled_ns=%lld\npeak_kb=%ld\n", now_ns(), peak_kb());
            std::fflush(stdout);
            stage = Stage::Done;
            ticker.Stop();
            GetTopWindow()->Close(true);
            return;
        case Stage::Done:
            return;
        }
        std::fflush(stdout);
    }

    // A click in the middle of the map, timed to its handler and to the paint of the
    // red line that follows it.
    void click(MyBufferedBitmap* c)
    {
        const wxSize client = c->GetClientSize();
        wxMouseEvent ev(wxEVT_LEFT_DOWN);
        ev.SetPosition(wxPoint(client.x / 2, client.y / 2));
        ev.SetEventObject(c);
        std::printf("read_at_click=%d\n", c->lines_read() ? 1 : 0);
        const unsigned long paints = c->paint_count();
        const auto t = Clock::now();
        c->ProcessWindowEvent(ev);
        const double select = ms_since(t);
        c->Update();
        for (int i = 0; i < 1000 && c->paint_count() == paints; ++i)
            Yield(true);
        std::printf("select_ms=%.3f\nred_ms=%.3f\n", select, ms_since(t));
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(ProbeApp);

// The program's own entry, as gradient/main.cpp has it.
int main(int argc, char** argv)
{
    mapview::start_reading_working_directory_store();
    return wxEntry(argc, argv);
}
