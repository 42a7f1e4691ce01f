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

#include <functional>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

wxDirDialog* make_kept_dir_dialog(const wxString& message, long style = wxDD_DEFAULT_STYLE);

wxFileDialog* make_kept_file_dialog(const wxString& message, const wxString& defaultDir,
                                    const wxString& defaultFile, const wxString& wildcard, long style);

// The file chosen in a file dialog that has just been accepted: its GetPath(), unless
// a stand-in answers (the window tests answer file dialogs without the toolkit's
// chooser, which takes a path only asynchronously).
wxString chosen_file(const wxFileDialog& dialog);
void set_chosen_file_stand_in(std::function<wxString(const wxFileDialog&)> stand_in);
