/*
 * Builds the path of a named PDF in a window's catalogue folder and asks for the folder when it
 * does not exist. An existing file goes to the desktop's default viewer, and tell::notice reports
 * a missing file or viewer. Folder, file and path are written back through the references, so a
 * folder chosen once serves later requests.
 */
#include "documents.h"

#include "paths.h"
#include "tell.h"
#include "text.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

wxString no_viewer_message(const wxString& path)
{
    return utf8("Dokument ") + path + utf8(" nelze otevřít: není k dispozici žádný prohlížeč.");
}

DocumentOutcome open_document(wxString& folder, wxString& file, wxString& path, wxDirDialog* dialog,
                              const wxString& name, const wxString& not_found_message)
{
    file = wxString(wxFILE_SEP_PATH) + name + wxASCII_STR(".pdf");
    path = join_path(folder, name + wxASCII_STR(".pdf"));
    if (folder.empty() || !wxDirExists(folder)) {
        if (dialog) {
            dialog->ShowModal();
            folder = dialog->GetPath();
        }
        path = join_path(folder, name + wxASCII_STR(".pdf"));
    }
    // A cancelled first dialog leaves no folder: nothing is looked for elsewhere
    // (neither the file-system root nor the working directory).
    if (!folder.empty() && wxFileExists(path)) {
        // False means no viewer could be started for an existing file; flags 0 asks for default
        // behaviour.
        if (wxLaunchDefaultApplication(path, 0))
            return DocumentOutcome::Opened;
        tell::notice(no_viewer_message(path));
        return DocumentOutcome::NoViewer;
    }
    tell::notice(not_found_message);
    return DocumentOutcome::NotFound;
}
