#include "paths.h"

#include <wx/filefn.h>

#include <algorithm>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

wxString join_path(const wxString& dir, const wxString& name)
{
    return dir + wxFILE_SEP_PATH + name;
}

std::vector<std::string> list_file_names(const std::string& base)
{
    std::vector<std::string> names;
    if (base.empty())
        return names;
    DIR* d = opendir(base.c_str());
    if (!d)
        return names;
    // The names directly in the folder that are files (links followed), not hidden.
    // The file system's own listing: wxDir looks at every entry again and takes
    // about 30 times as long for a folder of a few thousand files.
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        bool file = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st;
            file = stat((base + "/" + e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (file)
            names.emplace_back(e->d_name);
    }
    closedir(d);
    // Sorted by the UTF-8 bytes of the names, i.e. by code points.
    std::sort(names.begin(), names.end());
    return names;
}

wxArrayString list_files(const wxString& dir)
{
    wxArrayString out;
    if (dir.empty())
        return out;
    const std::vector<std::string> names = list_file_names(std::string(dir.utf8_str()));
    out.reserve(names.size());
    for (const std::string& n : names)
        out.Add(join_path(dir, wxString::FromUTF8(n.c_str(), n.size())));
    return out;
}
