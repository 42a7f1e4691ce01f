// The gradient tool's data store: folder layout, loading of the database table,
// the watercourse line files and their names. No window is needed here.
#pragma once

#include "store_layout.h"

#include <armadillo>
#include <wx/arrstr.h>
#include <wx/string.h>

namespace datastore {

// Folder name of the data store looked for in the working directory.
wxString store_folder_name();            // "ZNT_SKLAD"
wxString map_path(const wxString& store); // store/_obrazky/Map_12288_25.jpg
wxString database_path(const wxString& store); // store/databaze.txt
wxString lines_folder(const wxString& store);  // store/3d_linie
wxString basin_folder(const wxString& store, const wxString& code); // store/<code>

// Columns of the database table.
enum DbColumn { DB_TOK_ID = 0, DB_ID_VT = 1, DB_HLGP_ID = 2, DB_LENGTH_KM = 3, DB_Q_PRED = 4, DB_QA = 5, DB_COLUMNS = 6 };
// Columns of a watercourse line file.
enum LineColumn { LN_EASTING = 1, LN_NORTHING = 2, LN_ELEVATION = 3, LN_STATIONING = 5, LN_HEAD = 6, LN_POWER = 7, LN_COLUMNS = 8 };

// Loads the database table. A table that cannot be read or has fewer than six
// columns is a failed load: the result is empty and false is returned. The path as
// UTF-8 needs no toolkit (for worker threads).
bool load_database(arma::mat& db, const wxString& path);
bool load_database(arma::mat& db, const std::string& path);

// The watercourse line files of a data store: every non-hidden file directly in
// its line folder, sorted by name. Empty for an empty store path or a missing folder.
wxArrayString list_line_files(const wxString& store);

// What a line file's name says: the nine characters that begin 13 characters before
// the end of the full path are the HLGP_ID, its first three the basin code.
struct LineName {
    wxString hlgp_text;  // nine characters (fewer when the path is shorter)
    wxString basin_code; // first three characters of hlgp_text
    int hlgp_id = 0;     // atoi of hlgp_text
};
LineName parse_line_name(const wxString& path);

} // namespace datastore
