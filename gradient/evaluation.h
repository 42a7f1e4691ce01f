// The watercourse evaluation behind "Zobraz tok", without windows: the record of a
// stretch in the database table, the loading and thinning of its line, and the head
// and power potential of every point judged against the user's limits.
#pragma once

#include <armadillo>
#include <wx/string.h>

#include <vector>

namespace evaluation {

// ---- record lookup --------------------------------------------------------

struct Record {
    bool found = false;
    wxString text; // the six labelled values, no line break at the end
    double qa = 0; // column 5 of the record
};

// The record of a HLGP_ID: the last row whose column 2 equals the id exactly. A table
// of fewer than six columns holds no record.
Record find_record(const arma::mat& db, int hlgp_id);

// The info text of one database row (the table has at least six columns).
wxString record_text(const arma::mat& db, arma::uword row);

// The notice shown in place of a record that the table does not hold.
wxString no_record_notice(const wxString& hlgp_text);

// ---- the line -------------------------------------------------------------

// The notice for a line that cannot be evaluated (ends in a slash and an n).
wxString line_notice();

// Loads a watercourse line file. Fails (and leaves `line` empty) when the file cannot
// be read or holds no row or fewer than eight columns.
bool load_line(const wxString& path, arma::mat& line);

// Thinning step of a selection of the segment-length choice: 50, 100, 250, 500 m for
// items 1 to 4; 0 (no thinning) for "Original" and anything else.
double thinning_step(int choice_index);

// Keeps the points about one step apart: a point stays when its stationing reaches
// the threshold, which then rises by one step (held in single precision); the last
// point always stays unless its stationing is the marker 9999, and every point whose
// stationing is 9999 goes, under every step. The kept rows are unchanged and in order.
// A line without a stationing column is returned as it is.
arma::mat thin_line(arma::mat line, int choice_index);

// ---- head and power -------------------------------------------------------

// Writes the head [m] into column 6 and the power potential 6 x Qa x head [kW] into
// column 7 of every point: the fall from the point before, and for the first point the
// fall to the second. Needs at least two rows and eight columns; otherwise nothing.
void head_and_power(arma::mat& line, double qa);

// The user's limits: the number each choice's selected text starts with ("---" is 0),
// and the selection indexes of the head and power choices (0 means "no limit").
struct Limits {
    double qa = 0, head = 0, power = 0;
    int headIndex = 0, powerIndex = 0;
};
Limits read_limits(const wxString& qaText, const wxString& headText, int headIndex, const wxString& powerText,
                   int powerIndex);

struct Judgement {
    wxString text;                   // appended to the info text (may be empty)
    std::vector<arma::uword> green;  // segments drawn in green, by their end point i (1..n-1)
};

// Judges a line whose columns 6 and 7 hold the head and power (head_and_power): a Qa
// below the minimum Qa stops everything; otherwise segment i (from point i - 1 to
// point i) is green when its end point reaches the chosen head and/or power limits.
Judgement judge(const arma::mat& line, double qa, const Limits& limits);

// ---- a text file ----------------------------------------------------------

// Number of text lines in a file (a last line without a line break counts); 0 when the
// file cannot be opened.
int count_text_lines(const wxString& path);

} // namespace evaluation
