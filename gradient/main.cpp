#include "TarvellaApp.h"

wxIMPLEMENT_APP(TarvellaApp);
