// Fuzz target of a watercourse line file, through everything that reads one: the map
// canvas's own reading, the pick of the nearest line and the runs it draws, and the
// evaluation behind "Zobraz tok" (loading, thinning under every segment length, the
// profile's mapping and axes, head and power, the judgement against the limits).
#include "fuzz_support.h"

#include "datastore.h"
#include "evaluation.h"
#include "line_cache.h"
#include "map_view.h"
#include "profile.h"
#include "table_io.h"
#include "text.h"

#include <cmath>

using namespace mapview;

namespace {

void check_map_canvas(const std::string& path)
{
    LineTrace t;
    const LineStatus status = read_line_file(path, t);

    // The canvas's own reading gives what the table loader gives.
    arma::mat m;
    const bool loaded = load_table(m, utf8(path));
    if (!loaded) {
        FUZZ_CHECK(status == LineStatus::LoadFailed, "the canvas read a file that the loader refuses");
        return;
    }
    if (m.n_cols < 3) {
        FUZZ_CHECK(status == LineStatus::TooFewColumns);
        return;
    }
    FUZZ_CHECK(status == LineStatus::Ok);
    FUZZ_CHECK(t.rows() == m.n_rows);
    for (arma::uword r = 0; r < m.n_rows; ++r) {
        FUZZ_CHECK(fuzz::same(t.px(r), map_px(m.at(r, 1))), "row " + std::to_string(r));
        FUZZ_CHECK(fuzz::same(t.py(r), map_py(m.at(r, 2))), "row " + std::to_string(r));
    }

    // Read by a worker thread, the same.
    {
        LineReader reader({path}, 1);
        const ReadLine r = reader.take(0);
        FUZZ_CHECK(r.status == status && r.trace.rows() == t.rows(), "read by a worker");
        for (size_t i = 0; i < t.rows(); ++i)
            FUZZ_CHECK(fuzz::same(r.trace.px(i), t.px(i)) && fuzz::same(r.trace.py(i), t.py(i)));
    }

    // The pick: the cached search against the plain one, at several zooms and clicks.
    LineCache cache;
    const std::vector<size_t> files = {cache.slot(path), cache.slot(path + ".missing")};
    const std::vector<const LineTrace*> plain = {&t, nullptr};
    const double fits[] = {0.04, 1e-3, 2.5};
    const int steps[] = {1, 10, 138, kMaxZoomStep};
    const wxPoint clicks[] = {{0, 0}, {250, 2700}, {100000, 5}, {-5, 7}};
    for (double fit : fits)
        for (int step : steps)
            for (const wxPoint& p : clicks)
                FUZZ_CHECK(find_nearest(cache, files, p, fit, step) == find_nearest_plain(plain, p, fit, step));

    // The drawing: runs of points that fit into int, each at least a segment long.
    std::vector<std::vector<wxPoint>> runs;
    const wxRect views[] = {logical_view(wxPoint(0, 0), wxSize(500, 300), 0.04),
                            logical_view(wxPoint(24000, 260000), wxSize(500, 300), 64.0),
                            wxRect(wxPoint(-1000000000, -1000000000), wxPoint(1000000000, 1000000000))};
    for (const wxRect& v : views) {
        visible_runs(t, v, runs);
        for (const auto& run : runs)
            FUZZ_CHECK(run.size() >= 2);
    }
}

void check_evaluation(const std::string& path)
{
    arma::mat line;
    if (!evaluation::load_line(utf8(path), line)) {
        FUZZ_CHECK(line.n_elem == 0);
        return;
    }
    FUZZ_CHECK(line.n_rows > 0 && line.n_cols >= datastore::LN_COLUMNS);
    for (int choice = -1; choice <= 5; ++choice) {
        const arma::mat thin = evaluation::thin_line(line, choice);
        // Kept rows are rows of the line, in order, and no marker is left.
        FUZZ_CHECK(thin.n_rows <= line.n_rows && thin.n_cols == line.n_cols);
        arma::uword from = 0;
        for (arma::uword r = 0; r < thin.n_rows; ++r) {
            FUZZ_CHECK(thin.at(r, datastore::LN_STATIONING) != 9999.0);
            while (from < line.n_rows && !fuzz::same(arma::mat(line.row(from)), arma::mat(thin.row(r))))
                ++from;
            // A thinned-out point's stationing became the marker; the kept ones are unchanged.
            FUZZ_CHECK(from < line.n_rows, "a kept row is not a row of the line");
            ++from;
        }

        // The profile on panels of several sizes.
        const wxSize sizes[] = {wxSize(600, 300), wxSize(30, 20), wxSize(1, 1)};
        for (const wxSize& size : sizes) {
            const profile::Mapping map = profile::make_mapping(thin, size);
            for (arma::uword r = 0; r < thin.n_rows; ++r) {
                int x, y;
                profile::to_pixel(map.x(thin.at(r, datastore::LN_STATIONING)), x);
                profile::to_pixel(map.y(thin.at(r, datastore::LN_ELEVATION)), y);
            }
            if (thin.n_rows > 0) {
                const profile::Axes a = profile::axes(thin, size);
                FUZZ_CHECK(a.lines.size() <= 16 && a.labels.size() <= 16);
            }
        }

        // Head, power and the judgement.
        for (double qa : {0.0, 0.35, 1e300}) {
            arma::mat judged = thin;
            evaluation::head_and_power(judged, qa);
            const evaluation::Limits limits[] = {
                evaluation::read_limits(utf8("---"), utf8("---"), 0, utf8("---"), 0),
                evaluation::read_limits(utf8("0.1"), utf8("2"), 3, utf8("5"), 2),
                evaluation::read_limits(utf8("0"), utf8("0.5"), 1, utf8("---"), 0),
            };
            for (const evaluation::Limits& l : limits) {
                const evaluation::Judgement j = evaluation::judge(judged, qa, l);
                for (arma::uword i : j.green)
                    FUZZ_CHECK(i >= 1 && i < judged.n_rows);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::use_czech_locale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::write_file("ZNT_SKLAD/3d_linie/tok_101000001.txt", data, size);
    check_map_canvas(path);
    check_evaluation(path);
    FUZZ_CHECK(evaluation::count_text_lines(utf8(path)) >= 0);
    return 0;
}
