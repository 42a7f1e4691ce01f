/*
 * Starts the program with KelvoraApp as its wxWidgets application class.
 */
#include "KelvoraApp.h"

// Defines the program's entry point; it creates the one KelvoraApp instance and runs it.
wxIMPLEMENT_APP(KelvoraApp);
