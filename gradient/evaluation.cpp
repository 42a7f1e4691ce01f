/*
 * Carries the evaluation of one watercourse stretch. find_record gives the stretch's text and Qa,
 * and load_line reads its line. thin_line drops points by stationing. head_and_power fills columns
 * 6 and 7 from the elevations and Qa. judge then picks the green segments against the limits built
 * by read_limits. judge reads the columns that head_and_power writes, so it must run after it.
 */
#include "evaluation.h"

#include "datastore.h"
#include "numfmt.h"
#include "numparse.h"
#include "table_io.h"
#include "text.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textfile.h>

using namespace datastore;

namespace evaluation {

Record find_record(const arma::mat& db, int hlgp_id)
{
    Record r;
    if (db.n_cols < DB_COLUMNS)
        return r;
    // The id becomes a double so it can be compared exactly with the table's values.
    const double id = hlgp_id;
    // The scan runs from the last row down and stops at the first match, so the last matching row
    // wins; testing row-- > 0 before the decrement keeps the unsigned index from wrapping.
    for (arma::uword row = db.n_rows; row-- > 0;) {
        if (db.at(row, DB_HLGP_ID) == id) {
            r.found = true;
            r.text = record_text(db, row);
            r.qa = db.at(row, DB_QA);
            break;
        }
    }
    return r;
}

wxString record_text(const arma::mat& db, arma::uword row)
{
    wxString t;
    t << wxASCII_STR("TOK_ID:\t\t\t") << fmt_fixed(db.at(row, DB_TOK_ID), 0);
    t << wxASCII_STR("\nID_VT:\t\t\t") << fmt_fixed(db.at(row, DB_ID_VT), 0);
    t << wxASCII_STR("\nHLGP_ID:\t\t\t") << fmt_fixed(db.at(row, DB_HLGP_ID), 0);
    t << wxASCII_STR("\nDelka useku [km]:\t\t") << fmt_fixed(db.at(row, DB_LENGTH_KM), 3);
    t << wxASCII_STR("\nQ_pred [m3 z povodi]:\t") << fmt_fixed(db.at(row, DB_Q_PRED), 3);
    t << wxASCII_STR("\nQa [m3/s]:\t\t") << fmt_fixed(db.at(row, DB_QA), 3);
    return t;
}

wxString no_record_notice(const wxString& hlgp_text)
{
    return utf8("V databazi neni zaznam pro HLGP_ID: ") + hlgp_text;
}

wxString line_notice() { return utf8("Problem pri nacteni sklonu /n"); }

bool load_line(const wxString& path, arma::mat& line)
{
    if (!load_table(line, path))
        return false;
    // An empty table or one narrower than eight columns is reset, so false always leaves line
    // empty.
    if (line.n_rows == 0 || line.n_cols < LN_COLUMNS) {
        line.reset();
        return false;
    }
    return true;
}

double thinning_step(int choice_index)
{
    switch (choice_index) {
    case 1: return 50;
    case 2: return 100;
    case 3: return 250;
    case 4: return 500;
    default: return 0;
    }
}

arma::mat thin_line(arma::mat line, int choice_index)
{
    const arma::uword n = line.n_rows;
    if (line.n_cols <= LN_STATIONING || n == 0)
        return line;
    const double marker = 9999;
    const double step = thinning_step(choice_index);
    // Marking: the threshold is kept in single precision, as the tool always has.
    if (step > 0) {
        // Example with step 50 and stationings 0, 30, 60, 90, 120: 0 and 30 are below 50 and
        // marked; 60 stays and the threshold becomes 100; 90 is marked; 120, the last row, is
        // never tested and stays.
        float t = static_cast<float>(step);
        for (arma::uword i = 0; i + 1 < n; ++i) {
            double& s = line.at(i, LN_STATIONING);
            if (s < t)
                s = marker;
            else
                t += static_cast<float>(step);
        }
    }
    // Removal of every marked point in one pass.
    arma::uvec keep(n);
    arma::uword kept = 0;
    for (arma::uword i = 0; i < n; ++i)
        if (line.at(i, LN_STATIONING) != marker)
            keep[kept++] = i;
    // When nothing was marked, the line is returned without copying rows.
    if (kept == n)
        return line;
    return line.rows(keep.head(kept));
}

void head_and_power(arma::mat& line, double qa)
{
    const arma::uword n = line.n_rows;
    if (n < 2 || line.n_cols < LN_COLUMNS)
        return;
    const double factor = 6 * qa;
    for (arma::uword i = 0; i < n; ++i) {
        // The first point takes the fall to the second, so points 0 and 1 get the same head.
        // Elevations 300, 295, 292 give heads 5, 5, 3, and with Qa 2 the powers are 60, 60, 36.
        const double head = i == 0 ? line.at(0, LN_ELEVATION) - line.at(1, LN_ELEVATION)
                                   : line.at(i - 1, LN_ELEVATION) - line.at(i, LN_ELEVATION);
        line.at(i, LN_HEAD) = head;
        line.at(i, LN_POWER) = factor * head;
    }
}

Limits read_limits(const wxString& qaText, const wxString& headText, int headIndex, const wxString& powerText,
                   int powerIndex)
{
    Limits l;
    l.qa = c_atof(qaText);
    l.head = c_atof(headText);
    l.power = c_atof(powerText);
    l.headIndex = headIndex;
    l.powerIndex = powerIndex;
    return l;
}

Judgement judge(const arma::mat& line, double qa, const Limits& limits)
{
    Judgement j;
    // The Qa check comes before everything else, so a stretch that fails it gets no green
    // segments, whatever the other limits are.
    if (limits.qa > qa) {
        j.text = utf8("\nZvolený tok nemá dostatečné Qa \n");
        return j;
    }
    // Index 0 means no limit. With neither limit chosen, the text stays empty and no segment is
    // judged.
    const bool byHead = limits.headIndex > 0, byPower = limits.powerIndex > 0;
    if (byHead && byPower)
        j.text = utf8("\n Spad i hydro \n");
    else if (byHead)
        j.text = utf8("\n jen Spad \n");
    else if (byPower)
        j.text = utf8("\n jen hydro \n");
    else
        return j;
    if (line.n_cols < LN_COLUMNS)
        return j;
    // Point 0 ends no segment, so the loop starts at 1.
    for (arma::uword i = 1; i < line.n_rows; ++i) {
        // A comparison with a value that is not a number fails.
        const bool head = line.at(i, LN_HEAD) >= limits.head;
        const bool power = line.at(i, LN_POWER) >= limits.power;
        // A limit that is not chosen passes every segment, so only the chosen limits decide.
        if ((!byHead || head) && (!byPower || power))
            j.green.push_back(i);
    }
    return j;
}

int count_text_lines(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return 0;
    // While quiet exists, the toolkit's error messages from the open are not logged.
    wxLogNull quiet;
    wxTextFile file;
    if (!file.Open(path))
        return 0;
    return static_cast<int>(file.GetLineCount());
}

} // namespace evaluation
