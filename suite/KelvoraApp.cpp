#include "KelvoraApp.h"

#include "TarvellaMain.h"
#include "main_window.h"

KelvoraApp::~KelvoraApp() = default;

TarvellaFrame* open_suite() { return open_main_window<TarvellaFrame>(); }

bool KelvoraApp::OnInit()
{
    // As the gradient tool: the command line is not parsed, the program takes no arguments.
    open_suite();
    return true;
}
