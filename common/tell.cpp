/*
 * Shows the program's message boxes and runs request work under an exception guard; guarded and
 * quietly differ only in whether a notice follows a caught failure.
 */
#include "tell.h"

#include "text.h"

#include <exception>
#include <new>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace tell {

void notice(const wxString& text, const wxString& caption) { wxMessageBox(text, caption, wxOK | wxCENTRE); }

void notice(const char* text_utf8) { notice(utf8(text_utf8)); }

void help(const char* title_utf8, const char* text_utf8)
{
    wxMessageBox(tr(text_utf8), tr(title_utf8), wxOK | wxCENTRE);
}

void error(const wxString& text, const wxString& caption) { wxMessageBox(text, caption, wxOK | wxICON_ERROR); }

namespace {

// What failed, in a developer's words, for the debug log.
wxString what_failed(const std::exception& e) { return wxString::FromUTF8(e.what()); }

} // namespace

// Only exceptions derived from std::exception are caught; anything else leaves this function.
bool guarded(const std::function<void()>& work, const wxString& failed)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        wxLogDebug(wxASCII_STR("request failed: %s"), what_failed(e));
    }
    // The notice comes after the catch block, so it is shown outside the exception handling and
    // only when the work threw.
    notice(failed);
    return false;
}

bool quietly(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        wxLogDebug(wxASCII_STR("left undone: %s"), what_failed(e));
    }
    return false;
}

} // namespace tell
