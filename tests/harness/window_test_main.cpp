// main() of every window test program: starts wx without a main loop, turns wx
// assertions into test failures and catches every modal dialog.
#include "harness.h"
#include "compact_style.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void fail_on_assert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    // wx's own race, not the program's: when two child processes (two document viewers
    // started one after the other) end at the same moment, their two signals may be
    // handled on two threads at once and both write into wx's signal wake-up pipe. The
    // second byte is read with the first and nothing is lost; only wx's check of its
    // pipe says so.
    if (file.EndsWith(wxASCII_STR("wakeuppipe.cpp")) && msg.Contains(wxASCII_STR("Too many writes to wake-up pipe")))
        return;
    ADD_FAILURE() << "wx assertion failed at " << file.utf8_str() << ":" << line << " in " << func.utf8_str()
                  << ": " << cond.utf8_str() << " " << msg.utf8_str();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start wx (no display?)\n");
        return 2;
    }
    wxSetAssertHandler(fail_on_assert);
    // A run "in the user's locale": what a wxLocale would do to the C library,
    // a Czech decimal comma for LC_NUMERIC included.
    if (const char* loc = std::getenv("TARVELLA_TEST_LOCALE")) {
        if (!std::setlocale(LC_ALL, loc)) {
            fprintf(stderr, "locale %s is not available\n", loc);
            return 2;
        }
    }
    wxInitAllImageHandlers();
    install_compact_style(); // as the program does at start-up
    wxTheApp->CallOnInit();
    th::dialogs();
    th::log();
    th::check_every_test();

    const int rc = RUN_ALL_TESTS();

    wxWindowList tops = wxTopLevelWindows;
    for (wxWindow* w : tops)
        w->Destroy();
    th::pump(3);
    wxEntryCleanup();
    return rc;
}
