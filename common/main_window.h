// The start-up every program of the project takes for its main window.
#pragma once

#include "compact_style.h"

#include <wx/app.h>
#include <wx/image.h>

// Installs the program's compact style and registers all image handlers, builds the
// program's main window (no parent, any id), shows it and makes it the application's top
// window. The toolkit's loop then runs until the last top-level window is closed.
template <class MainWindow> MainWindow* open_main_window()
{
    install_compact_style();
    wxInitAllImageHandlers();
    MainWindow* frame = new MainWindow(nullptr, -1);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    return frame;
}
