#include "paths.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <string>

wxString join_path(const wxString& dir, const wxString& name)
{
    return dir + wxFILE_SEP_PATH + name;
}

wxArrayString list_files(const wxString& dir)
{
    wxArrayString out;
    if (dir.empty() || !wxDirExists(dir))
        return out;
    wxLogNull quiet;
    wxDir d(dir);
    if (!d.IsOpened())
        return out;
    wxString name;
    for (bool more = d.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = d.GetNext(&name))
        out.Add(join_path(dir, name));
    std::sort(out.begin(), out.end(), [](const wxString& a, const wxString& b) {
        return std::string(a.utf8_str()) < std::string(b.utf8_str());
    });
    return out;
}
