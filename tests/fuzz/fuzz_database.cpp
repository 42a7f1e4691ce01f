// Fuzz target of the database table ("databaze.txt"): its loading, and the record
// lookup and info text of every row it holds. Each input is the file's content.
#include "fuzz_support.h"

#include "datastore.h"
#include "evaluation.h"
#include "table_io.h"
#include "text.h"

#include <climits>
#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::use_czech_locale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace datastore;
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::write_file("ZNT_SKLAD/databaze.txt", data, size);

    arma::mat db(2, 2, arma::fill::ones);
    const bool ok = load_database(db, utf8(path));

    // The numbers are those of the file, read whole; nothing is refused that the table
    // format allows.
    bool text = false;
    const std::optional<arma::mat> ref = fuzz::reference_table(content, fuzz::Numbers::Strtod, text);
    if (text) {
        const bool usable = ref && ref->n_cols >= DB_COLUMNS;
        FUZZ_CHECK(ok == usable, ok ? "taken against the table rules" : "refused against the table rules");
        if (ok)
            FUZZ_CHECK(fuzz::same(db, *ref), "numbers differ from the file's");
    }
    if (!ok) {
        FUZZ_CHECK(db.n_elem == 0);
        return 0;
    }
    FUZZ_CHECK(db.n_cols >= DB_COLUMNS);

    // Every row's HLGP_ID that an int can name finds the last row of that id.
    const arma::uword n = std::min<arma::uword>(db.n_rows, 64);
    for (arma::uword r = 0; r < n; ++r) {
        const double id = db.at(r, DB_HLGP_ID);
        const evaluation::Record rec = evaluation::find_record(db, static_cast<int>(std::fmax(INT_MIN, std::fmin(INT_MAX, std::isnan(id) ? 0 : id))));
        if (id >= INT_MIN && id <= INT_MAX && id == std::trunc(id)) {
            FUZZ_CHECK(rec.found);
            arma::uword last = r;
            for (arma::uword k = db.n_rows; k-- > 0;)
                if (db.at(k, DB_HLGP_ID) == id) {
                    last = k;
                    break;
                }
            FUZZ_CHECK(fuzz::same(rec.qa, db.at(last, DB_QA)));
            FUZZ_CHECK(rec.text == evaluation::record_text(db, last));
        }
        FUZZ_CHECK(!evaluation::record_text(db, r).empty());
    }
    // The file's name as a line-file name.
    const LineName name = parse_line_name(utf8(content.substr(0, 64)));
    FUZZ_CHECK(name.hlgp_text.length() <= 9 && name.basin_code.length() <= 3);
    return 0;
}
