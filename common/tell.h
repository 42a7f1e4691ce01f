// Everything the program tells the user goes through here: a notice, a help text, an
// error, and the guard around a handler's work. Every box is modal, has an OK button
// and no parent window.
#pragma once

#include <functional>
#include <wx/string.h>

namespace tell {

// A notice or a refusal: centred, caption "Message" unless another is given. Its text
// is shown as it stands (not translated).
void notice(const wxString& text, const wxString& caption = wxASCII_STR("Message"));
void notice(const char* text_utf8);

// A help or about text: centred; title and text pass through the translation lookup.
void help(const char* title_utf8, const char* text_utf8);

// An error: the error icon instead of centring.
void error(const wxString& text, const wxString& caption = wxASCII_STR("Error"));

// The work of one user request. When it fails (an exception), `failed` is shown as a
// notice in the program's own words, the rest of the request is left undone and the
// window keeps working. Returns whether the work ran to its end.
bool guarded(const std::function<void()>& work, const wxString& failed);

// Work whose failure the user is not told about, because nothing the user asked for is
// lost by it (a paint shows what it could draw, a wheel notch leaves the zoom as it
// was). The failure is only logged for a developer. Every caller says why at its place.
bool quietly(const std::function<void()>& work);

} // namespace tell
