/*
 * Test harness for driving a wxWidgets program as a user would. It runs the event loop for a
 * number of rounds or a span of time, and it sends clicks, choices and ticks as events made by
 * hand. It catches every modal box through the `DialogRecorder` hook and answers it from queues
 * the test fills beforehand, and it records logged warnings and what the program opens through a
 * fake `xdg-open`. The `dialogs()` and `log()` singletons are shared by all tests: the listener
 * and the fixture clear them when a test starts and fail the test on any box or error it never
 * looked at. Screenshots of windows are checked by counting matching pixels or finding a picture.
 */
#include "harness.h"

#include "kept_dialogs.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace th {

// Each round yields, then runs pending events and idle handlers; several rounds let events posted
// by one handler reach the next.
void pump(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

// Pumps against wall time with 2 ms sleeps so timers and deferred layout get a chance to fire; the
// loop ends on the first check past the deadline.
void pump_for(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        pump(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The condition is tested after each pump, so one that already holds returns after a single round;
// a timeout only returns false and the caller decides whether that fails the test.
bool wait_until(const std::function<bool()>& done, int timeout_ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        pump(1);
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// ---- dialogs --------------------------------------------------------------

namespace {

// The folder dialog keeps its path in a protected member that only a real
// "accept" fills; a pointer to member reaches it without touching the widget.
struct DirDialogAccess : wxDirDialog {
    // Naming `m_path` through a derived class yields a pointer to member that can be applied to
    // any `wxDirDialog`, which gets past the protected access.
    static void set_path(wxDirDialog* d, const wxString& p) { d->*(&DirDialogAccess::m_path) = p; }
};

// Stored with each box so a test can tell whether it appeared before the main window was shown.
bool top_window_shown()
{
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return top && top->IsShown();
}

} // namespace

// Boxes not yet looked at are reported before they are forgotten. Queued answers are dropped
// silently here, and `TearDown` is what checks for unused ones.
void DialogRecorder::reset()
{
    for (const ShownDialog& d : shown.unlooked())
        ADD_FAILURE() << "a " << d.kind << " box the test did not expect: \"" << d.message_utf8() << "\"";
    shown.forget();
    on_other = nullptr;
    messageAnswers.clear();
    dirAnswers.clear();
    fileAnswers.clear();
    fileChosen.clear();
}

// Answers are consumed first in, first out, one per box of that kind; a message answer carries
// only the button id.
void DialogRecorder::answer_message(int id) { messageAnswers.push_back({id, wxString(), false}); }
void DialogRecorder::answer_dir(const wxString& path) { dirAnswers.push_back({wxID_OK, path, true}); }
void DialogRecorder::cancel_dir() { dirAnswers.push_back({wxID_CANCEL, wxString(), false}); }
void DialogRecorder::answer_file(const wxString& path) { fileAnswers.push_back({wxID_OK, path, true}); }
void DialogRecorder::cancel_file() { fileAnswers.push_back({wxID_CANCEL, wxString(), false}); }

size_t DialogRecorder::pending_answers() const
{
    return messageAnswers.size() + dirAnswers.size() + fileAnswers.size();
}

// Only message boxes are returned, in the order they were shown; dir, file and other boxes are
// left out.
std::vector<std::string> DialogRecorder::messages() const
{
    std::vector<std::string> out;
    for (const ShownDialog& d : shown)
        if (d.kind == "message")
            out.push_back(d.message_utf8());
    return out;
}

// The dialog type is tested in turn: message, folder, file, then anything else. The id returned
// here becomes the box's result, so no real window opens.
int DialogRecorder::Enter(wxDialog* dialog)
{
    ShownDialog rec;
    rec.top_shown = top_window_shown();
    if (auto* m = dynamic_cast<wxMessageDialog*>(dialog)) {
        rec.kind = "message";
        rec.message = m->GetMessage();
        rec.caption = m->GetCaption();
        rec.style = m->GetMessageDialogStyle();
        // A box is recorded as already looked at only when the test queued an answer for it.
        shown.record(rec, !messageAnswers.empty());
        if (!messageAnswers.empty()) {
            const int id = messageAnswers.front().id;
            messageAnswers.erase(messageAnswers.begin());
            return id;
        }
        // With no queued answer a yes/no box gets `wxID_YES` and any other message box gets
        // `wxID_OK`.
        return (rec.style & wxYES_NO) ? wxID_YES : wxID_OK;
    }
    if (auto* d = dynamic_cast<wxDirDialog*>(dialog)) {
        rec.kind = "dir";
        rec.message = d->GetMessage();
        rec.caption = d->GetTitle();
        shown.record(rec, !dirAnswers.empty());
        if (dirAnswers.empty())
            return wxID_CANCEL;
        const Answer a = dirAnswers.front();
        dirAnswers.erase(dirAnswers.begin());
        // Only an accepting answer carries a path; a cancel leaves the dialog's own path
        // untouched.
        if (a.has_path)
            DirDialogAccess::set_path(d, a.path);
        return a.id;
    }
    if (auto* f = dynamic_cast<wxFileDialog*>(dialog)) {
        rec.kind = "file";
        rec.message = f->GetMessage();
        rec.caption = f->GetTitle();
        shown.record(rec, !fileAnswers.empty());
        if (fileAnswers.empty())
            return wxID_CANCEL;
        const Answer a = fileAnswers.front();
        fileAnswers.erase(fileAnswers.begin());
        // The program reads the chosen file through chosen_file(), answered here
        // (the GTK chooser would take a path only asynchronously).
        fileChosen[f] = a.has_path ? a.path : wxString();
        return a.id;
    }
    // An unknown dialog is recorded under its wx class name, and it fails the test unless
    // `on_other` handles it.
    rec.kind = std::string(wxString(dialog->GetClassInfo()->GetClassName()).utf8_str());
    rec.caption = dialog->GetTitle();
    shown.record(rec, static_cast<bool>(on_other));
    if (on_other)
        return on_other(dialog);
    ADD_FAILURE() << "unexpected dialog " << rec.kind << " \"" << s8(rec.caption) << "\"";
    return wxID_CANCEL;
}

// Created and registered on first use and never deleted. The chosen-file hook looks up answers
// made by `Enter`; a file dialog it never answered falls back to its own `GetPath()`.
DialogRecorder& dialogs()
{
    static DialogRecorder* r = [] {
        auto* rec = new DialogRecorder();
        rec->Register();
        set_chosen_file_stand_in([rec](const wxFileDialog& d) {
            auto it = rec->fileChosen.find(&d);
            return it != rec->fileChosen.end() ? it->second : d.GetPath();
        });
        return rec;
    }();
    return *r;
}

// ---- log ------------------------------------------------------------------

void LogRecorder::DoLogTextAtLevel(wxLogLevel level, const wxString& msg)
{
    // Lower wx log levels are more severe, so this keeps errors and warnings and drops info and
    // debug messages.
    if (level <= wxLOG_Warning)
        errors.record(std::string(msg.utf8_str()), false);
}

LogRecorder& log()
{
    static LogRecorder* r = [] {
        auto* rec = new LogRecorder();
        // `SetActiveTarget` returns the previous target, which is deleted here so the recorder
        // becomes the only one.
        delete wxLog::SetActiveTarget(rec);
        return rec;
    }();
    return *r;
}

// ---- viewer ---------------------------------------------------------------

ViewerRecorder::ViewerRecorder()
{
    // The temp folder holds a script named `xdg-open` that appends its first argument as one line
    // of `opened.log`. Putting the folder first on PATH makes the program's opens land there; the
    // destructor puts PATH back and removes the folder.
    char tmpl[] = "/tmp/viewer-XXXXXX";
    dir = mkdtemp(tmpl);
    logPath = dir + "/opened.log";
    const std::string script = dir + "/xdg-open";
    {
        std::ofstream f(script);
        f << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << logPath << "'\n";
    }
    chmod(script.c_str(), 0755);
    wxGetEnv(wxASCII_STR("PATH"), &oldPath);
    wxSetEnv(wxASCII_STR("PATH"), wxString::FromUTF8(dir.c_str()) + wxASCII_STR(":") + oldPath);
}

ViewerRecorder::~ViewerRecorder()
{
    wxSetEnv(wxASCII_STR("PATH"), oldPath);
    wxFileName::Rmdir(wxString::FromUTF8(dir.c_str()), wxPATH_RMDIR_RECURSIVE);
}

// The whole log is reread on each pass until it has at least `expect` lines or the time runs out;
// either way the lines found are returned.
std::vector<std::string> ViewerRecorder::opened(size_t expect, int timeout_ms) const
{
    std::vector<std::string> lines;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        lines.clear();
        std::ifstream f(logPath);
        std::string line;
        while (std::getline(f, line))
            lines.push_back(line);
        if (lines.size() >= expect || std::chrono::steady_clock::now() >= end)
            break;
        pump_for(10);
    }
    return lines;
}

// ---- files ----------------------------------------------------------------

TempDir::TempDir()
{
    char tmpl[] = "/tmp/tarvella-test-XXXXXX";
    dir = wxString::FromUTF8(mkdtemp(tmpl));
}

TempDir::~TempDir() { wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE); }

wxString TempDir::sub(const char* relative) const
{
    return dir + wxFILE_SEP_PATH + wxString::FromUTF8(relative);
}

// The old directory is restored when the object is destroyed, so a scope limits the change even if
// an assertion returns early.
ScopedCwd::ScopedCwd(const wxString& dir) : old(wxGetCwd()) { wxSetWorkingDirectory(dir); }
ScopedCwd::~ScopedCwd() { wxSetWorkingDirectory(old); }

void make_dirs(const wxString& dir) { wxFileName::Mkdir(dir, 0755, wxPATH_MKDIR_FULL); }

void write_text(const wxString& path, const std::string& content)
{
    // Binary mode keeps line endings byte for byte. The `ASSERT` returns from this helper only,
    // not from the calling test.
    std::ofstream f(std::string(path.utf8_str()), std::ios::binary);
    f << content;
    ASSERT_TRUE(f.good()) << "cannot write " << s8(path);
}

std::string read_text(const wxString& path)
{
    std::ifstream f(std::string(path.utf8_str()), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// `SaveFile` picks the image format from the path's extension.
void write_image(const wxString& path, int width, int height, const wxColour& colour)
{
    wxImage img(width, height);
    img.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    ASSERT_TRUE(img.SaveFile(path)) << "cannot write " << s8(path);
}

// ---- acting as the user ---------------------------------------------------

void click(wxWindow* button)
{
    // The event goes straight to the button's handlers; no mouse or focus is involved.
    wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
    ev.SetEventObject(button);
    button->ProcessWindowEvent(ev);
}

void choose(wxChoice* choice, int selection)
{
    // `SetSelection` sends no event, so one is built with the index and, for an index of 0 or
    // more, the item's text, just as a user's pick would produce.
    choice->SetSelection(selection);
    wxCommandEvent ev(wxEVT_CHOICE, choice->GetId());
    ev.SetEventObject(choice);
    ev.SetInt(selection);
    if (selection >= 0)
        ev.SetString(choice->GetString(selection));
    choice->ProcessWindowEvent(ev);
}

void tick(wxCheckBox* box, bool value)
{
    box->SetValue(value);
    wxCommandEvent ev(wxEVT_CHECKBOX, box->GetId());
    ev.SetEventObject(box);
    ev.SetInt(value ? 1 : 0);
    box->ProcessWindowEvent(ev);
}

void menu(wxFrame* frame, int id)
{
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(frame);
    frame->ProcessWindowEvent(ev);
}

// `SetValue`, unlike `ChangeValue`, also sends `wxEVT_TEXT`.
void type(wxTextCtrl* field, const wxString& text) { field->SetValue(text); }

// ---- reading back ---------------------------------------------------------

wxImage capture(wxWindow* window)
{
    // Refresh, update and pump first so the paint handler has drawn. A zero client size still gets
    // a 1×1 bitmap, since wx cannot make an empty one.
    window->Refresh();
    window->Update();
    pump(3);
    const wxSize sz = window->GetClientSize();
    wxBitmap bmp(sz.x > 0 ? sz.x : 1, sz.y > 0 ? sz.y : 1);
    {
        wxClientDC from(window);
        wxMemoryDC to(bmp);
        to.Blit(0, 0, sz.x, sz.y, &from, 0, 0);
    }
    return bmp.ConvertToImage();
}

// If the wait times out, the last shot taken is returned anyway.
wxImage capture_when(wxWindow* window, const std::function<bool(const wxImage&)>& ready, int timeout_ms)
{
    wxImage shot;
    wait_until(
        [&] {
            shot = capture(window);
            return ready(shot);
        },
        timeout_ms);
    return shot;
}

// Ready once two consecutive shots match byte for byte, so the first shot never counts; a 100×50
// window compares 15000 RGB bytes.
wxImage settled_capture(wxWindow* window, int timeout_ms)
{
    wxImage last;
    return capture_when(
        window,
        [&](const wxImage& shot) {
            const bool same = last.IsOk() && shot.GetSize() == last.GetSize() &&
                              std::equal(shot.GetData(), shot.GetData() + shot.GetWidth() * shot.GetHeight() * 3,
                                         last.GetData());
            last = shot.Copy();
            return same;
        },
        timeout_ms);
}

// An empty area means the whole image. Each channel must lie within `tol` inclusive: with tol 10,
// the pixel (8, 4, 250) counts as the colour (0, 0, 255).
long count_colour(const wxImage& img, const wxColour& c, int tol, wxRect area)
{
    if (area.IsEmpty())
        area = wxRect(0, 0, img.GetWidth(), img.GetHeight());
    long n = 0;
    for (int y = area.y; y < area.GetBottom() + 1 && y < img.GetHeight(); ++y)
        for (int x = area.x; x < area.GetRight() + 1 && x < img.GetWidth(); ++x)
            if (std::abs(img.GetRed(x, y) - c.Red()) <= tol && std::abs(img.GetGreen(x, y) - c.Green()) <= tol &&
                std::abs(img.GetBlue(x, y) - c.Blue()) <= tol)
                ++n;
    return n;
}

// ---- fixture --------------------------------------------------------------

namespace {

// Starts every test with empty recorders and fails it on what it did not look at.
class EveryTestChecked : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        dialogs().reset();
        log().errors.forget();
    }

    // Runs after the test body. Pumping first lets boxes from windows closed at the end be
    // recorded before the check.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        pump(2); // boxes of windows that closed at the end of the test
        for (const ShownDialog& d : dialogs().shown.unlooked())
            ADD_FAILURE() << "a " << d.kind << " box the test did not expect: \"" << d.message_utf8() << "\" (\""
                          << d.caption_utf8() << "\")";
        for (const std::string& e : log().errors.unlooked())
            ADD_FAILURE() << "an error logged that the test did not expect: " << e;
        dialogs().shown.forget();
        dialogs().reset();
        log().errors.forget();
    }
};

} // namespace

// Appending puts this listener after the result printer, and end events go to listeners in
// reverse, so failures added here still count for the test.
void check_every_test()
{
    // Appended last, it is told of a test's end before the result printer is.
    ::testing::UnitTest::GetInstance()->listeners().Append(new EveryTestChecked);
}

void WindowTest::SetUp()
{
    dialogs().reset();
    log().errors.forget();
}

// Iterates a copy because destroying windows changes the global top-level list; the pump
// afterwards lets the deferred deletions run.
void WindowTest::TearDown()
{
    EXPECT_EQ(dialogs().pending_answers(), 0u) << "queued dialog answers were not used";
    wxWindowList tops = wxTopLevelWindows;
    for (wxWindow* w : tops)
        w->Destroy();
    pump(3);
}

// ---- pictures on screen ---------------------------------------------------

bool drawn_at(const wxImage& screen, wxPoint at, const wxImage& picture, int slack)
{
    // Only the central half of the picture is compared, skipping a quarter on each side, at every
    // offset within `slack`. A match needs 95% of those pixels within 6 per channel: a 40×40
    // picture compares 400 pixels and needs 380. Pixels off the screen are skipped but still count
    // against the 95%.
    const int w = picture.GetWidth(), h = picture.GetHeight();
    const int x0 = w / 4, x1 = w - w / 4, y0 = h / 4, y1 = h - h / 4;
    const long need = static_cast<long>(x1 - x0) * (y1 - y0) * 95 / 100;
    auto close = [](int a, int b) { return std::abs(a - b) <= 6; };
    for (int oy = -slack; oy <= slack; ++oy)
        for (int ox = -slack; ox <= slack; ++ox) {
            long same = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const int sx = at.x + x + ox, sy = at.y + y + oy;
                    if (sx < 0 || sy < 0 || sx >= screen.GetWidth() || sy >= screen.GetHeight())
                        continue;
                    same += close(screen.GetRed(sx, sy), picture.GetRed(x, y)) &&
                            close(screen.GetGreen(sx, sy), picture.GetGreen(x, y)) &&
                            close(screen.GetBlue(sx, sy), picture.GetBlue(x, y));
                }
            if (same >= need)
                return true;
        }
    return false;
}


// ---- grids (appended) -------------------------------------------------------

bool edit_cell(wxGrid* grid, int row, int col, const wxString& text)
{
    // A disabled, uneditable or read-only cell returns false without sending any event.
    if (!grid->IsThisEnabled() || !grid->IsEditable() || grid->IsReadOnly(row, col))
        return false;
    // The cell's own editor opens, takes the text and is left: the grid then sends its
    // changing and changed events and undoes a vetoed change, as for a user's edit.
    grid->SetGridCursor(row, col);
    grid->EnableCellEditControl();
    if (!grid->IsCellEditControlEnabled())
        return false;
    wxGridCellEditor* editor = grid->GetCellEditor(row, col);
    auto* field = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    // `GetCellEditor` hands out a counted reference, which is released once the control pointer is
    // taken.
    editor->DecRef();
    if (!field) {
        ADD_FAILURE() << "no text editor in cell " << row << "," << col;
        grid->DisableCellEditControl();
        return false;
    }
    field->SetValue(text);
    // Leaving the cell (Enter, a click elsewhere) ends the edit and saves it.
    grid->DisableCellEditControl();
    return true;
}

// ---- check lists and text events (appended) ------------------------------------

void check_item(wxCheckListBox* list, unsigned item, bool value)
{
    list->Check(item, value);
    wxCommandEvent ev(wxEVT_CHECKLISTBOX, list->GetId());
    ev.SetEventObject(list);
    ev.SetInt(static_cast<int>(item));
    list->ProcessWindowEvent(ev);
}

void TextEvents::watch(wxTextCtrl* field)
{
    // `Skip` lets the field's other handlers still see the event after it is counted.
    field->Bind(wxEVT_TEXT, [this, field](wxCommandEvent& e) {
        ++count[field];
        e.Skip();
    });
}

int TextEvents::of(wxTextCtrl* field) const
{
    auto it = count.find(field);
    return it == count.end() ? 0 : it->second;
}

void TextEvents::reset() { count.clear(); }

} // namespace th
