// Opening a document (a PDF of the catalogue folder) in the user's default viewer.
#pragma once

#include <wx/dirdlg.h>
#include <wx/string.h>

enum class DocumentOutcome {
    Opened,    // handed to the default viewer
    NotFound,  // the not-found message was shown
    NoViewer,  // the file exists but no viewer could be started; a message said so
};

// One request of a window that keeps its catalogue folder in `folder`:
//  1. file = separator + name + ".pdf"; path = folder + file;
//  2. when `folder` is not an existing folder, `dialog` is shown and `folder` becomes
//     its path (after Cancel the folder chosen last in it, or empty when none ever
//     was), and path is formed again;
//  3. with no folder at all nothing is looked for: the not-found message follows;
//  4. an existing file is handed to the default viewer; otherwise the not-found
//     message (caption "Message", no parent, centred) is shown.
// `file` and `path` keep what the request used.
DocumentOutcome open_document(wxString& folder, wxString& file, wxString& path, wxDirDialog* dialog,
                              const wxString& name, const wxString& not_found_message);

// The message shown when a document exists but no viewer can be started.
wxString no_viewer_message(const wxString& path);
