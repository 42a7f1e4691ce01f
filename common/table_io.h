// Numeric text tables (the data store's tables, preference-matrix files).
#pragma once

#include <armadillo>
#include <string>
#include <wx/string.h>

// Loads a table in one of the formats the matrix library detects by itself: text of
// numbers separated by blanks, by commas or by semicolons (the library's choice from
// the file's first 4096 bytes), the library's own text and binary formats with their
// headers, a binary grey-level image, raw binary doubles. Numbers are read with a
// decimal point whatever LC_NUMERIC says.
//
// A text is taken only when every number in it is read whole and where it stands:
// the library itself would read "1.5abc" as 1.5, a field that is not a number or is
// empty as 0, the missing fields of a short comma-separated line as 0, and only the
// lines up to the first empty one; such files are refused here. Every line must have
// the same number of fields; blank lines may only end the file. A header's size must
// fit the file.
//
// Returns false and leaves m empty (0 x 0) when the file is missing or refused. A table
// of no numbers is 0 x 0, whatever size its header gives.
bool load_table(arma::mat& m, const wxString& path);

// The same for a file's content already in memory.
bool parse_table(const std::string& content, arma::mat& m);

// A file's whole content. False (and content empty) when the file is missing, is no
// regular file or cannot be read. The path as UTF-8, or as a wxString.
bool read_file(const std::string& path, std::string& content);
bool read_file(const wxString& path, std::string& content);

// The format the matrix library would take a content for (the choice parse_table
// makes): its own headers first, then the first 4096 bytes decide between raw binary
// data and text, and the text's separator (';' or ',', 0 for blanks).
enum class TableFormat { Empty, ArmaText, ArmaBinary, Pgm, RawBinary, Text };
TableFormat table_format(const std::string& content, char& separator);

// Writes m in the library's raw ASCII format, replacing an existing file. Written
// through a temporary file, so nothing half-written is left on failure. Returns false
// when the file cannot be written.
bool save_table(const arma::mat& m, const wxString& path);
