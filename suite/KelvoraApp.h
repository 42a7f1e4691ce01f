// The application object of the rainwater suite "Kelvora": start-up opens the suite's
// main window.
#pragma once

#include <wx/app.h>

class TarvellaFrame;

class KelvoraApp : public wxApp
{
public:
    ~KelvoraApp() override;
    bool OnInit() override;
};

// The start-up steps of OnInit: image handlers, the suite's main window, shown and
// made the top window. Closing it ends the program once no module window it opened
// is left open (those live on until the user closes them).
TarvellaFrame* open_suite();
