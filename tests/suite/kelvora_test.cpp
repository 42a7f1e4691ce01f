// The suite program's start-up: its main window with the four picture buttons, the
// module each button opens, and the end of the program's loop when its windows close.
#include "Dimenz.h"
#include "KelvoraApp.h"
#include "TarvellaMain.h"
#include "Vyber.h"
#include "harness.h"
#include "prosazovani.h"
#include "text.h"

#include <wx/bmpbuttn.h>
#include <wx/timer.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace th;

namespace {

const char* const kCatalogue = "00_Katalog_opatøení.pdf";

// The shown top-level windows of one kind.
template <class W> std::vector<W*> shown()
{
    std::vector<W*> out;
    for (wxWindow* t : wxTopLevelWindows)
        if (auto* w = dynamic_cast<W*>(t); w && w->IsShown() && !w->IsBeingDeleted())
            out.push_back(w);
    return out;
}

class KelvoraStart : public WindowTest
{
protected:
    TempDir tmp; // the working directory, holding the catalogue folder "HDV" as the demo data does
    std::unique_ptr<ScopedCwd> cwd;
    wxFrame* main = nullptr;
    std::vector<wxBitmapButton*> buttons; // the main window's picture buttons, left to right

    void SetUp() override
    {
        WindowTest::SetUp();
        make_dirs(tmp.sub("HDV"));
        write_text(tmp.sub("HDV") + wxFILE_SEP_PATH + utf8(kCatalogue), "%PDF-1.4\n");
        cwd = std::make_unique<ScopedCwd>(tmp.path());
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        cwd.reset();
    }

    // The program's start-up; then the main window, found by its title among the shown
    // top-level windows, and its picture buttons.
    void start()
    {
        open_suite();
        pump();
        std::vector<wxFrame*> titled;
        for (wxFrame* f : shown<wxFrame>())
            if (s8(f->GetTitle()) == "Kelvora (QVN)")
                titled.push_back(f);
        ASSERT_EQ(titled.size(), 1u);
        main = titled[0];
        for (wxWindow* child : main->GetChildren())
            if (auto* b = dynamic_cast<wxBitmapButton*>(child); b && b->IsShown() && b->GetBitmapLabel().IsOk())
                buttons.push_back(b);
        std::sort(buttons.begin(), buttons.end(),
                  [](wxWindow* a, wxWindow* b) { return a->GetPosition().x < b->GetPosition().x; });
    }

    // Runs the program's event loop as the toolkit does after start-up, calling `tick`
    // every few milliseconds while it runs. False when the loop was still running after
    // a minute (it is then stopped).
    static bool run_loop(const std::function<void()>& tick)
    {
        bool hung = false;
        wxTimer ticker, watchdog;
        ticker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { tick(); });
        watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            hung = true;
            wxTheApp->ExitMainLoop();
        });
        ticker.Start(20);
        watchdog.StartOnce(60000);
        // What the program's first run of the loop sets (an earlier test may have reset it).
        wxTheApp->SetExitOnFrameDelete(true);
        wxTheApp->OnRun();
        // The other tests drive the windows without a loop, which must not end on a close.
        wxTheApp->SetExitOnFrameDelete(false);
        return !hung;
    }
};

TEST_F(KelvoraStart, MainWindowWithItsFourPictureButtons)
{
    start();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(dynamic_cast<TarvellaFrame*>(main), nullptr);
    EXPECT_EQ(main->GetParent(), nullptr);
    EXPECT_EQ(wxTheApp->GetTopWindow(), main);
    EXPECT_EQ(shown<wxTopLevelWindow>().size(), 1u) << "start-up opens the main window only";
    EXPECT_EQ(buttons.size(), 4u);
    EXPECT_TRUE(dialogs().shown.empty()) << "the catalogue folder is in the working directory: no dialog";
}

TEST_F(KelvoraStart, EachPictureButtonOpensItsModule)
{
    start();
    ASSERT_EQ(buttons.size(), 4u);
    struct Module {
        const char* name;
        std::function<size_t()> windows;
    };
    const Module modules[] = {
        {"measure selection", [] { return shown<Vyber>().size(); }},
        {"dimensioning", [] { return shown<Dimenz>().size(); }},
        {"enforcement tools", [] { return shown<prosazovani>().size(); }},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(modules[i].name);
        EXPECT_EQ(modules[i].windows(), 0u);
        click(buttons[i]);
        pump();
        EXPECT_EQ(modules[i].windows(), 1u);
    }
    EXPECT_EQ(shown<wxTopLevelWindow>().size(), 4u) << "the main window and one window per module";

    // the catalogue: the document of the folder "HDV" in the working directory, through the viewer
    ViewerRecorder viewer;
    click(buttons[3]);
    const auto opened = viewer.opened(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], s8(tmp.sub("HDV")) + "/" + kCatalogue);
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(KelvoraStart, ClosingTheMainWindowEndsTheProgramsLoop)
{
    start();
    ASSERT_NE(main, nullptr);
    wxFrame* const closing = main;
    bool closed = false;
    EXPECT_TRUE(run_loop([&] {
        if (!closed) {
            closed = true;
            closing->Close(); // as the frame's close box does
        }
    })) << "the loop went on after the main window was closed";
    EXPECT_TRUE(closed);
    EXPECT_TRUE(wxTopLevelWindows.empty()) << "no top-level window is left";
}

TEST_F(KelvoraStart, ModuleWindowsLiveOnUntilTheyAreClosedToo)
{
    start();
    ASSERT_EQ(buttons.size(), 4u);
    click(buttons[0]);
    pump();
    ASSERT_EQ(shown<Vyber>().size(), 1u);
    wxFrame* const closing = main;
    int step = 0;
    bool moduleLivedOn = false;
    EXPECT_TRUE(run_loop([&] {
        if (step == 0) {
            closing->Close();
            step = 1;
        } else if (step == 1 && !wxTopLevelWindows.Find(closing)) {
            // the main window is deleted and the loop still runs: the module window is still there
            moduleLivedOn = shown<Vyber>().size() == 1;
            for (Vyber* v : shown<Vyber>())
                v->Close();
            step = 2;
        }
    })) << "the loop went on after the last window was closed";
    EXPECT_EQ(step, 2) << "the loop ended with the main window while a module window was open";
    EXPECT_TRUE(moduleLivedOn);
    EXPECT_TRUE(wxTopLevelWindows.empty()) << "no top-level window is left";
}

} // namespace
