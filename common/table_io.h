// Numeric text tables (the data store's tables, preference-matrix files).
#pragma once

#include <armadillo>
#include <wx/string.h>

// Loads a table with the matrix library's format detection (blank-separated text,
// comma-separated text, the library's own formats). Numbers are read with a decimal
// point whatever LC_NUMERIC says. Returns false and leaves m empty (0 x 0) when the
// file is missing or the library rejects it.
bool load_table(arma::mat& m, const wxString& path);

// Writes m in the library's raw ASCII format, replacing an existing file. Written
// through a temporary file, so nothing half-written is left on failure. Returns false
// when the file cannot be written.
bool save_table(const arma::mat& m, const wxString& path);
