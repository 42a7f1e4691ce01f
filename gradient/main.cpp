#include "TarvellaApp.h"
#include "store_loader.h"

#include <wx/init.h>

wxIMPLEMENT_APP_NO_MAIN(TarvellaApp);

int main(int argc, char** argv)
{
    // The data store in the working directory is read from the very start, while the
    // toolkit and the window are made; the window takes the reading over.
    mapview::start_reading_working_directory_store();
    return wxEntry(argc, argv);
}
