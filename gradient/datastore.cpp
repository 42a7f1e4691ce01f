/*
 * Builds the data store's paths from the layout constants, loads and checks the database table,
 * lists the line files and splits a line file's path into its HLGP_ID parts. The wxString overload
 * of load_database only converts the path to UTF-8 and hands it to the std::string overload, which
 * does the reading.
 */
#include "datastore.h"

#include "numparse.h"
#include "paths.h"
#include "table_io.h"
#include "text.h"

namespace datastore {

wxString store_folder_name() { return wxASCII_STR(kStoreFolder); }

wxString map_path(const wxString& store)
{
    return join_path(join_path(store, wxASCII_STR(kImagesFolder)), wxASCII_STR(kMapFile));
}

wxString database_path(const wxString& store) { return join_path(store, wxASCII_STR(kDatabaseFile)); }

wxString lines_folder(const wxString& store) { return join_path(store, wxASCII_STR(kLinesFolder)); }

wxString basin_folder(const wxString& store, const wxString& code) { return join_path(store, code); }

bool load_database(arma::mat& db, const wxString& path) { return load_database(db, to_utf8(path)); }

bool load_database(arma::mat& db, const std::string& path)
{
    std::string content;
    // A failed read and a failed parse both empty db, so after false a caller never holds a partly
    // filled table.
    if (!read_file(path, content) || !parse_table(content, db)) {
        db.reset();
        return false;
    }
    // A narrow table is rejected whole, so every later access by a DbColumn index stays in range.
    if (db.n_cols < DB_COLUMNS) {
        db.reset();
        return false;
    }
    return true;
}

wxArrayString list_line_files(const wxString& store)
{
    if (store.empty())
        return wxArrayString();
    return list_files(lines_folder(store));
}

LineName parse_line_name(const wxString& path)
{
    LineName n;
    const size_t tail = kHlgpDigits + kExtensionLength; // 13 characters
    const size_t len = path.length();
    // A path shorter than the tail is read from its start, and Mid then yields fewer characters,
    // so hlgp_text and basin_code can be short.
    const size_t start = len >= tail ? len - tail : 0;
    n.hlgp_text = path.Mid(start, kHlgpDigits);
    n.basin_code = n.hlgp_text.Left(kBasinCodeDigits);
    n.hlgp_id = c_atoi(n.hlgp_text);
    return n;
}

} // namespace datastore
