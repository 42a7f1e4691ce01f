// Czech texts for the toolkit.
//
// wxGTK leaves the C library's locale at "C", so a wxString built implicitly from a
// narrow literal with Czech letters would come out empty. Every narrow text is
// therefore converted from UTF-8 explicitly (the build forbids the implicit way).
#pragma once

#include <string>
#include <wx/string.h>
#include <wx/translation.h>

// A UTF-8 text as it stands (notices, error messages, measure names).
inline wxString utf8(const char* s) { return wxString::FromUTF8(s); }
inline wxString utf8(const std::string& s) { return wxString::FromUTF8(s.c_str(), s.size()); }

// A UTF-8 text passed through the translation lookup (labels, help and about texts).
// No catalogue is loaded, so it shows as written.
inline wxString tr(const char* s) { return wxGetTranslation(wxString::FromUTF8(s)); }

// The UTF-8 bytes of a text, for file names handed to the matrix library and for parsing.
inline std::string to_utf8(const wxString& s)
{
    const wxScopedCharBuffer b = s.utf8_str();
    return std::string(b.data(), b.length());
}

// "ID_TEXTCTRL" + 16 -> "ID_TEXTCTRL16": the window name of a numbered control.
inline wxString numbered(const char* prefix, long number)
{
    return wxString::FromAscii(prefix) + wxString::Format(wxASCII_STR("%ld"), number);
}
