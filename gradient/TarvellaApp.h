// The application object: start-up opens the gradient tool's window.
#pragma once

#include <wx/app.h>

class Vantric;

class TarvellaApp : public wxApp
{
public:
    ~TarvellaApp() override;
    bool OnInit() override;
};

// The start-up steps of OnInit: image handlers, the gradient tool window, shown,
// made the top window, initialised (which ends with the start-up message).
Vantric* open_gradient_tool();
