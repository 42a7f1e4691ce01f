#include "TarvellaApp.h"

#include "Vantric.h"

#include <wx/image.h>

TarvellaApp::~TarvellaApp() = default;

Vantric* open_gradient_tool()
{
    wxInitAllImageHandlers();
    Vantric* frame = new Vantric(nullptr, -1);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    frame->init_func();
    return frame;
}

bool TarvellaApp::OnInit()
{
    // The command line is deliberately not parsed: the program takes no arguments.
    open_gradient_tool();
    return true;
}
