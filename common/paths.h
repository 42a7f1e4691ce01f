// Paths and folder listings.
#pragma once

#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

// dir followed by the native separator and name ("store" + "databaze.txt").
wxString join_path(const wxString& dir, const wxString& name);

// Full paths of the files directly in dir that are not hidden (no sub-folders),
// sorted by name so that results never depend on the file system's order.
// A missing folder gives an empty list.
wxArrayString list_files(const wxString& dir);

// The same names (not paths) for a folder given as UTF-8, without the toolkit (for
// worker threads): the files directly in it that are not hidden, sorted by their bytes.
std::vector<std::string> list_file_names(const std::string& dir);
