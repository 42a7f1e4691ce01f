// Folder and file dialogs that a window makes once in its constructor and keeps for
// its whole life.
//
// Made before the window is on screen, wxGTK would hang such a dialog on whichever
// window is active or main at that moment. That window neither deletes it with itself
// nor tells it when it closes, so after it closes the dialog's next ShowModal crashes
// on a dangling parent. These dialogs are therefore made without a parent; when shown
// they sit over the active window as usual. The window that keeps one deletes it in
// its destructor.
#pragma once

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

wxDirDialog* make_kept_dir_dialog(const wxString& message, long style = wxDD_DEFAULT_STYLE);

wxFileDialog* make_kept_file_dialog(const wxString& message, const wxString& defaultDir,
                                    const wxString& defaultFile, const wxString& wildcard, long style);
