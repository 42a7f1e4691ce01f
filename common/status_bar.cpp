/*
 * Creates a one-field status bar for the frame, installs it as the frame's bar and returns it.
 */
#include "status_bar.h"

wxStatusBar* status_bar(wxFrame* frame, long id)
{
    auto* bar = new wxStatusBar(frame, id, 0, wxASCII_STR("ID_STATUSBAR1"));
    const int widths[1] = {-10};
    const int styles[1] = {wxSB_NORMAL};
    bar->SetFieldsCount(1, widths);
    bar->SetStatusStyles(1, styles);
    frame->SetStatusBar(bar);
    return bar;
}
