// The dimensioning window's notices: a message box with the caption "Message", OK,
// centred, no parent. Their texts are not translated.
#pragma once

#include "text.h"

#include <wx/msgdlg.h>

inline void dimenz_notice(const wxString& text) { wxMessageBox(text, wxASCII_STR("Message"), wxOK | wxCENTRE); }
inline void dimenz_notice(const char* text) { dimenz_notice(utf8(text)); }
