// Test harness for the program's windows: a wx application without a main loop,
// a recorder that catches every modal dialog, the default-viewer recorder, event
// helpers that act as the user does, fixture writers and pixel read-back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/textctrl.h>

namespace th {

// ---- event loop -----------------------------------------------------------

// Lets pending events, idle handling and delayed destruction run.
void pump(int rounds = 3);
// Pumps for the given time (for asynchronous toolkit work).
void pump_for(int milliseconds);
// Pumps until `done` holds or the time is up; returns whether it holds.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 5000);

// ---- what a test has looked at ------------------------------------------------

// What the program showed or logged during a test, in order. Reading it in any way
// (its size, an item, a loop over it) counts as looking at everything recorded so far.
// At the end of each test, whatever was recorded after the test last looked, and was
// not answered by an answer the test queued, fails the test: a box or a logged error
// that no test expected is a fault.
template <class T>
class Recorded
{
public:
    size_t size() const { return look().size(); }
    bool empty() const { return look().empty(); }
    const T& operator[](size_t i) const { return look().at(i); }
    const T& back() const { return look().back(); }
    typename std::vector<T>::const_iterator begin() const { return look().begin(); }
    typename std::vector<T>::const_iterator end() const { return items.end(); }
    // Forgets what was recorded, after the test has looked at it.
    void clear()
    {
        look();
        forget();
    }

    // For the recorders: a new item, and whether the test asked for it beforehand.
    void record(T item, bool expected)
    {
        items.push_back(std::move(item));
        if (expected && seen + 1 == items.size())
            seen = items.size();
        else if (expected)
            answered.push_back(items.size() - 1);
    }
    // What the test has neither looked at nor asked for.
    std::vector<T> unlooked() const
    {
        std::vector<T> out;
        for (size_t i = seen; i < items.size(); ++i)
            if (std::find(answered.begin(), answered.end(), i) == answered.end())
                out.push_back(items[i]);
        return out;
    }
    void forget()
    {
        items.clear();
        answered.clear();
        seen = 0;
    }

private:
    std::vector<T> items;
    std::vector<size_t> answered;
    mutable size_t seen = 0;
    const std::vector<T>& look() const
    {
        seen = items.size();
        return items;
    }
};

// ---- dialogs --------------------------------------------------------------

struct ShownDialog {
    std::string kind;      // "message", "dir", "file" or the dialog's class name
    wxString message;      // message box text, or the dir/file dialog's prompt
    wxString caption;      // message box caption, or the dialog's title
    long style = 0;        // message box style (wxICON_*, wxYES_NO, wxCENTRE...)
    bool top_shown = false; // whether the application's top window was shown at that moment
    std::string message_utf8() const { return std::string(message.utf8_str()); }
    std::string caption_utf8() const { return std::string(caption.utf8_str()); }
};

// Catches every ShowModal. Message boxes are answered with the next queued answer
// (OK, or Yes for a yes/no box, when none is queued); folder and file dialogs with
// the next queued path, or Cancel when none is queued. Any other dialog goes to
// `on_other`, which returns the id to end it with, or wxID_NONE to let it run its
// real modal loop (drive it from a CallAfter or a timer).
class DialogRecorder : public wxModalDialogHook
{
public:
    Recorded<ShownDialog> shown;
    std::function<int(wxDialog*)> on_other;
    // The file each answered file dialog was given (read by the program's chosen_file()).
    std::map<const wxFileDialog*, wxString> fileChosen;

    void reset();
    // Queue answers.
    void answer_message(int id);              // wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL
    void answer_dir(const wxString& path);    // OK with this folder
    void cancel_dir();                        // Cancel
    void answer_file(const wxString& path);   // OK with this file
    void cancel_file();                       // Cancel
    size_t pending_answers() const;

    // The texts of the message boxes shown so far, as UTF-8.
    std::vector<std::string> messages() const;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    struct Answer { int id; wxString path; bool has_path; };
    std::vector<Answer> messageAnswers, dirAnswers, fileAnswers;
};

DialogRecorder& dialogs();

// ---- log ------------------------------------------------------------------

// Records what the toolkit logs (it would otherwise show error dialogs).
class LogRecorder : public wxLog
{
public:
    Recorded<std::string> errors;   // error and warning messages
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override;
};

LogRecorder& log();

// ---- the default viewer ---------------------------------------------------

// Puts a fake "xdg-open" first in PATH that writes each path it is given into a log.
class ViewerRecorder
{
public:
    ViewerRecorder();
    ~ViewerRecorder();
    // Paths handed to the viewer so far; waits up to timeout_ms for at least `expect`.
    std::vector<std::string> opened(size_t expect = 0, int timeout_ms = 3000) const;
private:
    std::string dir, logPath;
    wxString oldPath;
};

// ---- files ----------------------------------------------------------------

// A fresh temporary folder, removed with everything in it at the end.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    const wxString& path() const { return dir; }
    wxString sub(const char* relative) const; // path + separator + relative (UTF-8)
private:
    wxString dir;
};

// Changes the working directory for a scope.
class ScopedCwd
{
public:
    explicit ScopedCwd(const wxString& dir);
    ~ScopedCwd();
private:
    wxString old;
};

void make_dirs(const wxString& dir);
void write_text(const wxString& path, const std::string& content);
std::string read_text(const wxString& path);
// A JPEG (or any type the extension names) of one colour.
void write_image(const wxString& path, int width, int height, const wxColour& colour);

// ---- acting as the user ---------------------------------------------------

void click(wxWindow* button);                  // a button or bitmap button press
void choose(wxChoice* choice, int selection);  // a selection in a drop-down choice
void tick(wxCheckBox* box, bool value);        // a click on a check box
void menu(wxFrame* frame, int id);             // a menu command
void type(wxTextCtrl* field, const wxString& text); // the field's text replaced, as typing does

// ---- reading back ---------------------------------------------------------

// What the window shows now: repaints it and copies its client area.
wxImage capture(wxWindow* window);
// What the window shows once `ready` holds for its picture, or its last picture when the
// time is up (the test's own checks then say what is missing).
wxImage capture_when(wxWindow* window, const std::function<bool(const wxImage&)>& ready, int timeout_ms = 5000);
// What the window shows once its painting has ended: two pictures in a row agree.
wxImage settled_capture(wxWindow* window, int timeout_ms = 5000);
// Number of pixels of the image close (per channel within tol) to the colour.
long count_colour(const wxImage& img, const wxColour& c, int tol = 40, wxRect area = wxRect());

// UTF-8 of a wxString, for comparisons with literals in tests.
inline std::string s8(const wxString& s) { return std::string(s.utf8_str()); }

// ---- fixture --------------------------------------------------------------

// Makes every test of the program start with empty recorders and fail on a box or a
// logged error it did not look at (called once by the window tests' main).
void check_every_test();

// Base for window tests: clears the recorders before and closes every top-level
// window after each test.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// ---- pictures on screen ---------------------------------------------------

// Whether the middle half of `picture` appears on `screen` with its top-left corner
// within `slack` pixels of `at` (a button's frame shifts its picture a little):
// at least 95 % of the pixels within 6 per channel.
bool drawn_at(const wxImage& screen, wxPoint at, const wxImage& picture, int slack = 12);

// ---- grids (appended) -------------------------------------------------------

// A committed edit of a grid cell, as the user makes it: the cursor moves to the cell,
// its editor opens, takes the text and is left, and the grid sends its changing and
// changed events (a handler that vetoes the change gets the old value back into the
// cell). A user cannot edit a disabled grid, a grid with editing switched off or a
// read-only cell: then nothing happens and the result is false.
bool edit_cell(wxGrid* grid, int row, int col, const wxString& text);

// ---- check lists and text events (appended) ------------------------------------

// A click on the check box of an item of a check list: the item's check state changes
// and the list sends wxEVT_CHECKLISTBOX with the item's index.
void check_item(wxCheckListBox* list, unsigned item, bool value);

// Counts the text events each watched field sends (the window still handles them): a
// chain of handlers that set texts shows up as its count of events.
class TextEvents
{
public:
    void watch(wxTextCtrl* field);
    int of(wxTextCtrl* field) const;
    void reset();

private:
    std::map<wxTextCtrl*, int> count;
};

} // namespace th
