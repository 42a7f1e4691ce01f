/*
 * Creates the folder and file dialogs that windows keep, and lets tests answer for a file dialog's
 * chosen path through one process-wide function.
 */
#include "kept_dialogs.h"

namespace {

std::function<wxString(const wxFileDialog&)>& stand_in()
{
    static std::function<wxString(const wxFileDialog&)> f;
    return f;
}

template <class D> D* release_from_no_parent(D* d)
{
    // The flag is set only for construction; the returned dialog no longer carries
    // wxDIALOG_NO_PARENT in its style.
    d->SetWindowStyleFlag(d->GetWindowStyleFlag() & ~wxDIALOG_NO_PARENT);
    return d;
}

} // namespace

wxDirDialog* make_kept_dir_dialog(const wxString& message, long style)
{
    return release_from_no_parent(new wxDirDialog(nullptr, message, wxEmptyString, style | wxDIALOG_NO_PARENT,
                                                  wxDefaultPosition, wxDefaultSize, wxASCII_STR("wxDirDialog")));
}

wxFileDialog* make_kept_file_dialog(const wxString& message, const wxString& defaultDir,
                                    const wxString& defaultFile, const wxString& wildcard, long style)
{
    return release_from_no_parent(new wxFileDialog(nullptr, message, defaultDir, defaultFile, wildcard,
                                                   style | wxDIALOG_NO_PARENT, wxDefaultPosition, wxDefaultSize,
                                                   wxASCII_STR("filedlg")));
}

wxString chosen_file(const wxFileDialog& dialog)
{
    if (stand_in())
        return stand_in()(dialog);
    return dialog.GetPath();
}

void set_chosen_file_stand_in(std::function<wxString(const wxFileDialog&)> f) { stand_in() = std::move(f); }
