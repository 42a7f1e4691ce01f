#include "TarvellaApp.h"

#include "Vantric.h"
#include "main_window.h"

TarvellaApp::~TarvellaApp() = default;

Vantric* open_gradient_tool()
{
    Vantric* frame = open_main_window<Vantric>();
    frame->init_func();
    return frame;
}

bool TarvellaApp::OnInit()
{
    // The command line is deliberately not parsed: the program takes no arguments.
    open_gradient_tool();
    return true;
}
