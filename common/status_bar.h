// The status bar every window of the program has: one field of variable width, no size
// grip, named "ID_STATUSBAR1"; attached to the frame.
#pragma once

#include <wx/frame.h>
#include <wx/statusbr.h>

wxStatusBar* status_bar(wxFrame* frame, long id);
