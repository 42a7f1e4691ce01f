// The map canvas's computations: transform, fit factor, zoom steps and bounds, scroll
// arithmetic, line files and their cache, the pick, the drawn runs, the map pyramid.
#include "line_cache.h"
#include "line_raster.h"
#include "map_pyramid.h"
#include "map_view.h"
#include "store_fixture.h"
#include "table_io.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace mapview;

namespace {

using th::line_east;
using th::line_north;

std::string rows_at(const std::vector<std::pair<double, double>>& pixels) { return th::line_rows(pixels); }

class TempFolder : public ::testing::Test
{
protected:
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/mapcanvas-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string write(const std::string& name, const std::string& content)
    {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        return path;
    }
};

// ---- transform, fit factor, zoom -------------------------------------------------

TEST(MapTransform, WorkedExample)
{
    const double px = map_px(-900000), py = map_py(-1100000);
    EXPECT_EQ(px, (-900000 + 916065.6961621353) * 0.0262 * 1.475);
    EXPECT_EQ(py, (-1100000 + 925347.9674628428) * (-1) * 0.0262 * 1.475);
    EXPECT_NEAR(px, 620.858, 0.001);
    EXPECT_NEAR(py, 6749.427, 0.001);
    int x = 0, y = 0;
    ASSERT_TRUE(truncate(px, x) && truncate(py, y));
    EXPECT_EQ(wxPoint(x, y), wxPoint(620, 6749)) << "drawn at";
    ASSERT_TRUE(pick_coord(px, 0.04, 10, x) && pick_coord(py, 0.04, 10, y));
    EXPECT_EQ(wxPoint(x, y), wxPoint(248, 2699)) << "picked at";

    // Truncation goes toward zero and refuses what an int cannot hold.
    EXPECT_TRUE(truncate(-3.9, x));
    EXPECT_EQ(x, -3);
    EXPECT_TRUE(truncate(2147483647.9, x));
    EXPECT_EQ(x, 2147483647);
    EXPECT_FALSE(truncate(2147483648.0, x));
    EXPECT_FALSE(truncate(-2147483649.0, x));
    EXPECT_FALSE(truncate(std::nan(""), x));
    EXPECT_FALSE(truncate(HUGE_VAL, x));
}

TEST(MapTransform, FitFactorAndSizes)
{
    EXPECT_EQ(fit_factor(12288, 500), 1.0 / (12288.0 / 500));
    EXPECT_EQ(fit_factor(0, 500), 0.0) << "no map: no division by zero";
    EXPECT_EQ(fit_factor(12288, 0), 0.0);
    EXPECT_EQ(fitted_size(12288, 6000, 0.04), wxSize(491, 240));
    EXPECT_EQ(zoomed_size(12288, 12288, 0.04, 10), wxSize(4915, 4915));
    EXPECT_EQ(zoomed_size(0, 0, 0.0, 25), wxSize(0, 0));

    // Blue lines only above a display scale of 0.25, strictly.
    EXPECT_FALSE(lines_drawn(1.0 / 64, 16)); // exactly 0.25
    EXPECT_FALSE(lines_drawn(0.25, 1));
    EXPECT_TRUE(lines_drawn(0.2500001, 1));
    EXPECT_TRUE(lines_drawn(0.04, 10));
    EXPECT_FALSE(lines_drawn(0.04, 6));
    EXPECT_FALSE(lines_drawn(0.0, 1000000));
}

TEST(MapTransform, ZoomStepsBothWays)
{
    const std::vector<int> steps = {1, 3, 6, 10, 16, 25, 39, 60, 91, 138, 208, 313, 471, 708, 1063};
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(zoom_in_step(steps[i]), steps[i + 1]);
        EXPECT_EQ(zoom_out_step(steps[i + 1]), steps[i]) << "zooming out retraces the steps";
        EXPECT_TRUE(can_zoom_out(steps[i + 1]));
    }
    EXPECT_FALSE(can_zoom_out(1));

    // Zooming in stops before the display scale passes 64.
    EXPECT_TRUE(can_zoom_in(1063, 0.04, 12288, 12288));  // to 1596: 63.84
    EXPECT_FALSE(can_zoom_in(1596, 0.04, 12288, 12288)); // to 2395: 95.8
    EXPECT_FALSE(can_zoom_in(1, 25.0, 20, 20));          // 75 at step 3
    EXPECT_TRUE(can_zoom_in(1, 21.0, 20, 20));           // 63 at step 3
    // Without a map the step alone bounds it, so that nothing overflows.
    int s = 1, n = 0;
    while (can_zoom_in(s, 0.0, 0, 0) && n < 100) {
        s = zoom_in_step(s);
        ++n;
    }
    EXPECT_LT(n, 100);
    EXPECT_LE(s, kMaxZoomStep);
    // A map so tall that its virtual height would leave int.
    EXPECT_FALSE(can_zoom_in(1, 1.0, 100, 1000000000));
}

TEST(MapTransform, ScrollArithmetic)
{
    // The point R of the old extent carried to the new one.
    EXPECT_EQ(carry_point(wxPoint(250, 100), wxSize(500, 400), wxSize(1500, 1200)), wxPoint(750, 300));
    EXPECT_EQ(carry_point(wxPoint(250, 100), wxSize(0, 0), wxSize(1500, 1200)), wxPoint(0, 0));
    // Centring: f * range - thumb / 2, in scroll units.
    EXPECT_EQ(centring_scroll(2500, 5000, 500, 50), 225);
    EXPECT_EQ(centring_scroll(2505, 5000, 500, 51), 225); // 225.5 truncated
    EXPECT_EQ(centring_scroll(100, 5000, 500, 50), 0) << "a position below 0 scrolls to 0";
    EXPECT_EQ(centring_scroll(100, 0, 500, 50), 0);

    // The map part a view shows, widened by the pens.
    const wxRect v = logical_view(wxPoint(400, 200), wxSize(500, 300), 2.0);
    EXPECT_LE(v.GetLeft(), 200 - 2);
    EXPECT_GE(v.GetRight(), 450 + 2);
    EXPECT_LE(v.GetTop(), 100 - 2);
    EXPECT_GE(v.GetBottom(), 250 + 2);
    EXPECT_LT(v.width, 270);
    EXPECT_TRUE(logical_view(wxPoint(0, 0), wxSize(500, 300), 0.0).IsEmpty());
}

// ---- reading line files -------------------------------------------------------------

// Every content read by our own parser or by the table loader gives what the table
// loader gives.
TEST_F(TempFolder, LineFilesReadAsTheTableLoaderReadsThem)
{
    const struct {
        const char* name;
        const char* content;
        LineStatus status;
    } cases[] = {
        {"plain", "1 -900000 -1100000 500 0 0 0 0\n2 -899990.5 -1100010.25 499 0 10 0 0\n", LineStatus::Ok},
        {"no final line break", "1 -900000 -1100000 500\n2 -899990 -1100010 499", LineStatus::Ok},
        {"tabs and blanks", "1\t-900000  -1100000\t500\n 2 -899990\t\t-1100010 499\n", LineStatus::Ok},
        {"signs, points, exponents", "+1 -9.0e5 -1.1E+6 .5\n2. -899990. -1100010.0e0 -0\n", LineStatus::Ok},
        {"exactly three columns", "1 -900000 -1100000\n", LineStatus::Ok},
        {"one row", "1 -900000 -1100000 500 0 0 0 0\n", LineStatus::Ok},
        {"line ends CR LF", "1 -900000 -1100000 500\r\n2 -899990 -1100010 499\r\n", LineStatus::Ok},
        {"comma-separated", "1,-900000,-1100000,500\n2,-899990,-1100010,499\n", LineStatus::Ok},
        {"nan and inf", "1 nan -1100000 500\n2 -899990 -inf 499\n3 -899980 -1100020 498\n", LineStatus::Ok},
        // What the matrix library alone would misread (500 for "500abc", the rows after
        // a blank line dropped) is refused.
        {"number with junk after it", "1 -900000 -1100000 500abc\n", LineStatus::LoadFailed},
        {"blank line inside", "1 -900000 -1100000 500\n\n2 -899990 -1100010 499\n", LineStatus::LoadFailed},
        {"blank lines at the end", "1 -900000 -1100000 500\n\n\n", LineStatus::Ok},
        {"no rows, three columns", "ARMA_MAT_TXT_FN008\n0 3\n", LineStatus::TooFewColumns},
        {"two columns", "1 -900000\n2 -899990\n", LineStatus::TooFewColumns},
        {"header line", "ID E N Z\n1 -900000 -1100000 500\n", LineStatus::LoadFailed},
        {"ragged", "1 -900000 -1100000 500\n2 -899990 -1100010\n", LineStatus::LoadFailed},
        {"empty", "", LineStatus::LoadFailed},
        {"words", "abc def ghi\n", LineStatus::LoadFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write("line.txt", c.content);
        LineTrace t;
        EXPECT_EQ(read_line_file(path, t), c.status);
        arma::mat m;
        const bool loaded = load_table(m, utf8(path));
        EXPECT_EQ(loaded, c.status != LineStatus::LoadFailed);
        if (c.status != LineStatus::Ok) {
            EXPECT_EQ(t.rows(), 0u);
            continue;
        }
        ASSERT_EQ(t.rows(), m.n_rows);
        for (arma::uword r = 0; r < m.n_rows; ++r) {
            const double x = map_px(m(r, 1)), y = map_py(m(r, 2));
            EXPECT_TRUE(t.px(r) == x || (std::isnan(t.px(r)) && std::isnan(x))) << "row " << r;
            EXPECT_TRUE(t.py(r) == y || (std::isnan(t.py(r)) && std::isnan(y))) << "row " << r;
        }
    }
    LineTrace t;
    EXPECT_EQ(read_line_file(dir + "/missing.txt", t), LineStatus::LoadFailed);
    EXPECT_EQ(read_line_file(dir, t), LineStatus::LoadFailed) << "a folder";
}

// Coordinates as the data store writes them are kept as whole numbers of their last
// decimal place, and come back as the very numbers the file spells; others as doubles.
TEST_F(TempFolder, CompactRowsGiveTheFilesNumbers)
{
    const struct {
        const char* name;
        std::string content;
        bool compact;
    } cases[] = {
        {"store decimals", "1 -900000.25 -1100000.10 500.00 0.0 0.0 0 0\n2 -899990.5 -1100010 499 0 10 0 0\n", true},
        {"six places", "1 -900000.123456 -1100000.654321 500\n2 -899000.000001 -1100010.1 499\n", true},
        {"far apart in many places", "1 -900000.123456 -1100000.6 500\n2 -100.000001 -1.1 499\n", false},
        {"an exponent", "1 -9.0e5 -1100000 500\n2 -899990 -1100010 499\n", false},
        {"not finite", "1 nan -1100000 500\n2 -899990 -inf 499\n", false},
        {"eighteen digits", "1 -900000.123456789012 -1100000 500\n2 -899990 -1100010 499\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write("line.txt", c.content);
        LineTrace t;
        ASSERT_EQ(read_line_file(path, t), LineStatus::Ok);
        EXPECT_EQ(t.compact(), c.compact);
        arma::mat m;
        ASSERT_TRUE(load_table(m, utf8(path)));
        ASSERT_EQ(t.rows(), m.n_rows);
        for (arma::uword r = 0; r < m.n_rows; ++r) {
            EXPECT_TRUE(t.easting(r) == m(r, 1) || (std::isnan(t.easting(r)) && std::isnan(m(r, 1)))) << "row " << r;
            EXPECT_TRUE(t.northing(r) == m(r, 2) || (std::isnan(t.northing(r)) && std::isnan(m(r, 2)))) << "row " << r;
        }
    }
}

// The files read in worker threads: every file handed over once, as it reads alone,
// whether a worker read it, the asking thread read it, or the asking thread waited.
TEST_F(TempFolder, ReaderHandsOverEveryFileOnce)
{
    std::vector<std::string> paths;
    std::mt19937 rng(3);
    for (int i = 0; i < 300; ++i) {
        std::vector<std::pair<double, double>> pts;
        for (int k = static_cast<int>(rng() % 40); k >= 0; --k)
            pts.emplace_back(rng() % 3000 + 0.5, rng() % 3000 + 0.5);
        paths.push_back(write("l" + std::to_string(i) + ".txt", i % 50 == 7 ? "not a table\n" : rows_at(pts)));
    }
    paths.push_back(dir + "/missing.txt");
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        LineReader reader(paths, threads);
        std::vector<size_t> order(paths.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        for (size_t i : order) {
            const ReadLine got = reader.take(i);
            const ReadLine alone = read_line(paths[i]);
            ASSERT_EQ(got.status, alone.status) << paths[i];
            EXPECT_TRUE(got.stamp == alone.stamp);
            ASSERT_EQ(got.trace.rows(), alone.trace.rows());
            for (size_t r = 0; r < got.trace.rows(); ++r)
                ASSERT_EQ(got.trace.px(r), alone.trace.px(r));
        }
        EXPECT_TRUE(reader.done());
        EXPECT_EQ(reader.take(0).trace.rows(), read_line(paths[0]).trace.rows()) << "a second take reads again";
    }
    LineReader early(paths, 2);
    early.finish();
    EXPECT_TRUE(early.done());
}

// The cache's files read in the background: each file's first use takes what a worker
// read; a file changed after it was read is read again, since the folder was watched
// before.
TEST_F(TempFolder, CacheTakesTheReadersReadings)
{
    const std::string a = write("a.txt", rows_at({{10.5, 10.5}, {20.5, 20.5}}));
    const std::string b = write("b.txt", rows_at({{30.5, 30.5}, {40.5, 40.5}}));
    LineCache cache;
    cache.adopt_watch(start_watch(dir), dir);
    ASSERT_TRUE(cache.watching());
    cache.read_in_background({a, b}, 2);
    EXPECT_EQ(cache.slot(a), 0u);
    EXPECT_EQ(cache.slot(b), 1u);
    cache.finish_reading();
    EXPECT_TRUE(cache.reader_done());
    write("b.txt", rows_at({{31.5, 30.5}, {40.5, 40.5}, {50.5, 50.5}}));

    cache.sync();
    const LineTrace* ta = cache.get(a);
    ASSERT_TRUE(ta);
    EXPECT_EQ(ta->rows(), 2u);
    const LineTrace* tb = cache.get(b);
    ASSERT_TRUE(tb);
    EXPECT_EQ(tb->rows(), 3u) << "changed after the reader read it";
    const uint64_t reads = cache.reads();
    cache.sync();
    cache.get(a);
    cache.get(b);
    EXPECT_EQ(cache.reads(), reads) << "nothing changed since";
    write("a.txt", rows_at({{11.5, 10.5}}));
    cache.sync();
    ASSERT_TRUE(cache.get(a));
    EXPECT_EQ(cache.get(a)->rows(), 1u);

    // A cache handed to another owner keeps its files, its readings and its watch.
    LineCache moved = std::move(cache);
    EXPECT_TRUE(moved.watching());
    EXPECT_FALSE(cache.watching());
    ASSERT_TRUE(moved.get(b));
    EXPECT_EQ(moved.get(b)->rows(), 3u);
}

TEST_F(TempFolder, BoxLeavesOutPointsThatAreNotFinite)
{
    LineTrace t;
    ASSERT_EQ(read_line_file(write("a.txt", "1 nan -1100000 500 0 0 0 0\n" + rows_at({{100.5, 200.5}, {300.5, 50.5}})), t),
              LineStatus::Ok);
    ASSERT_TRUE(t.hasBox);
    EXPECT_NEAR(t.minX, 100.5, 1e-6);
    EXPECT_NEAR(t.maxX, 300.5, 1e-6);
    EXPECT_NEAR(t.minY, 50.5, 1e-6);
    EXPECT_NEAR(t.maxY, 200.5, 1e-6);
}

// The cache reads a file again exactly when its time or size changed; with the folder
// watched and without.
TEST_F(TempFolder, CacheReadsChangedFilesOnly)
{
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "folder watched" : "every file asked");
        LineCache cache;
        if (watched) {
            cache.watch(dir);
            ASSERT_TRUE(cache.watching());
        }
        const std::string a = write("a.txt", rows_at({{10.5, 10.5}, {20.5, 20.5}}));
        const std::string b = write("b.txt", rows_at({{30.5, 30.5}, {40.5, 40.5}}));
        cache.sync();
        ASSERT_TRUE(cache.get(a) && cache.get(b));
        EXPECT_EQ(cache.reads(), 2u);
        cache.sync();
        cache.get(a);
        cache.get(b);
        EXPECT_EQ(cache.reads(), 2u) << "nothing changed, nothing read";

        // New content of another size.
        write("a.txt", rows_at({{11.5, 12.5}, {20.5, 20.5}, {30.5, 30.5}}));
        cache.sync();
        const LineTrace* t = cache.get(a);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->rows(), 3u);
        EXPECT_EQ(cache.reads(), 3u);

        // The same size, a new time.
        write("a.txt", rows_at({{19.5, 12.5}, {20.5, 20.5}, {30.5, 30.5}}));
        std::filesystem::last_write_time(a, std::filesystem::last_write_time(a) - std::chrono::hours(24 * 365));
        cache.sync();
        t = cache.get(a);
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->px(0), 19.5, 1e-6);

        // Replaced by renaming another file over it, as editors save.
        const std::string tmp = write("b.tmp", rows_at({{1.5, 2.5}}));
        ASSERT_EQ(std::rename(tmp.c_str(), b.c_str()), 0);
        cache.sync();
        t = cache.get(b);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->rows(), 1u);

        // Removed, then back.
        std::remove(b.c_str());
        cache.sync();
        LineStatus st = LineStatus::Ok;
        EXPECT_EQ(cache.get(b, &st), nullptr);
        EXPECT_EQ(st, LineStatus::LoadFailed);
        write("b.txt", "1 2\n");
        cache.sync();
        EXPECT_EQ(cache.get(b, &st), nullptr);
        EXPECT_EQ(st, LineStatus::TooFewColumns);
        std::remove(a.c_str());
        std::remove(b.c_str());
    }
}

TEST_F(TempFolder, FilesOutsideTheWatchedFolderAreAskedEveryTime)
{
    mkdir((dir + "/lines").c_str(), 0755);
    const std::string outside = write("outside.txt", rows_at({{1.5, 1.5}, {2.5, 2.5}}));
    LineCache cache;
    cache.watch(dir + "/lines");
    ASSERT_TRUE(cache.watching());
    ASSERT_TRUE(cache.get(outside));
    write("outside.txt", rows_at({{1.5, 1.5}, {2.5, 2.5}, {3.5, 3.5}}));
    cache.sync();
    ASSERT_TRUE(cache.get(outside));
    EXPECT_EQ(cache.get(outside)->rows(), 3u);

    // The watched folder removed: from then on every file is asked.
    const std::string inside = write("lines/in.txt", rows_at({{1.5, 1.5}, {2.5, 2.5}}));
    ASSERT_TRUE(cache.get(inside));
    std::system(("rm -rf '" + dir + "/lines'").c_str());
    cache.sync();
    EXPECT_FALSE(cache.watching());
    EXPECT_EQ(cache.get(inside), nullptr);
}

// ---- the pick --------------------------------------------------------------------

class Pick : public TempFolder
{
protected:
    LineCache cache;
    std::vector<size_t> files;
    std::vector<std::string> paths;
    void add(const std::string& name, const std::string& content)
    {
        paths.push_back(write(name, content));
        files.push_back(cache.slot(paths.back()));
    }
    int pick(int x, int y, double fit = 1.0, int step = 1) { return find_nearest(cache, files, wxPoint(x, y), fit, step); }
};

TEST_F(Pick, WorkedExampleSumOfThree)
{
    // A row at E = -900000, N = -1100000 lies at (248, 2699) for fit 0.04 and step 10;
    // a click at (250, 2700) is 2 + 1 = 3 away from it.
    add("example.txt", "1 -900000 -1100000 500 0 0 0 0\n1 -800000 -1000000 500 0 0 0 0\n");
    // Rows at (252, 2701) (also 3 away) and (251, 2700) (1 away), at fit 0.04 and step 10.
    add("three.txt", rows_at({{252.5 / 0.4, 2701.5 / 0.4}, {0.5, 0.5}}));
    add("one.txt", rows_at({{251.5 / 0.4, 2700.5 / 0.4}, {0.5, 0.5}}));
    files.pop_back();
    EXPECT_EQ(pick(250, 2700, 0.04, 10), 0) << "equal sums: the file listed first";
    std::swap(files[0], files[1]);
    EXPECT_EQ(pick(250, 2700, 0.04, 10), 0) << "equal sums: the file listed first";
    files.push_back(cache.slot(paths[2]));
    EXPECT_EQ(pick(250, 2700, 0.04, 10), 2) << "a sum of 1 beats 3";
}

TEST_F(Pick, NearestLastRowOneRowAndNothing)
{
    EXPECT_EQ(pick(10, 10), -1) << "empty list";
    add("far.txt", rows_at({{100.5, 100.5}, {200.5, 200.5}}));
    // Its last row lies on the click, but the last row is never a candidate.
    add("last_row.txt", rows_at({{900.5, 900.5}, {10.5, 10.5}}));
    // A single row on the click is never a candidate either.
    add("one_row.txt", rows_at({{10.5, 10.5}}));
    EXPECT_EQ(pick(10, 10), 0);
    EXPECT_EQ(pick(880, 880), 1);
    EXPECT_EQ(pick(190, 210), 0);
    EXPECT_EQ(pick(10, 10, 0.0, 1), -1) << "no map: no candidate";
}

TEST_F(Pick, FilesThatCannotBeUsedAreSkipped)
{
    add("junk.txt", "this is no table\n");
    add("two_columns.txt", "1 2\n3 4\n");
    add("missing.txt", "");
    std::remove(paths.back().c_str());
    EXPECT_EQ(pick(10, 10), -1);
    add("good.txt", rows_at({{10.5, 10.5}, {20.5, 20.5}}));
    EXPECT_EQ(pick(10, 10), 3);
}

TEST_F(Pick, SumMustStayBelow9999Squared)
{
    // With fit 1 and step 1 the pick position is the map pixel itself.
    add("below.txt", rows_at({{0.5, 99980000.25}, {0.5, 0.5}})); // (0, 99980000)
    add("at.txt", rows_at({{0.5, 99980001.25}, {0.5, 0.5}}));    // (0, 99980001)
    EXPECT_EQ(pick(0, 0), 0) << "a sum of 99980000 qualifies";
    files.erase(files.begin());
    EXPECT_EQ(pick(0, 0), -1) << "a sum of 99980001 does not";
    EXPECT_EQ(pick(0, 1), 0);
}

TEST_F(Pick, PositionsCountByTheirAbsoluteValue)
{
    // A row left of the map (negative pixel) is compared by |X|.
    add("mirrored.txt", rows_at({{-40.5, 30.5}, {-400.5, 300.5}}));
    add("near.txt", rows_at({{45.5, 30.5}, {450.5, 300.5}}));
    EXPECT_EQ(pick(40, 30), 0);
}

// The pruned pick agrees with the pick by the letter on random lines and clicks.
TEST_F(Pick, AgreesWithThePlainPick)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> start(-200, 3000), stepd(-40, 40);
    std::uniform_int_distribution<int> len(1, 60);
    for (int f = 0; f < 40; ++f) {
        std::vector<std::pair<double, double>> pts;
        double x = start(rng), y = start(rng);
        for (int i = len(rng); i > 0; --i) {
            pts.emplace_back(x, y);
            x += stepd(rng);
            y += stepd(rng);
        }
        add("l" + std::to_string(f) + ".txt", rows_at(pts));
    }
    // Some exact duplicates, so that ties occur.
    add("dup.txt", rows_at({{1000.5, 1000.5}, {1010.5, 1010.5}}));
    add("dup2.txt", rows_at({{1000.5, 1000.5}, {1010.5, 1010.5}}));
    std::vector<const LineTrace*> lines;
    for (size_t i : files)
        lines.push_back(cache.get(i));
    std::uniform_int_distribution<int> click(-100, 3500);
    for (double fit : {0.04, 0.3, 1.0}) {
        for (int step : {1, 10, 39}) {
            for (int k = 0; k < 60; ++k) {
                const wxPoint p(static_cast<int>(click(rng) * fit * step), static_cast<int>(click(rng) * fit * step));
                ASSERT_EQ(find_nearest(cache, files, p, fit, step), find_nearest_plain(lines, p, fit, step))
                    << "fit " << fit << " step " << step << " click " << p.x << "," << p.y;
            }
        }
    }
}

// ---- drawn runs ---------------------------------------------------------------------

TEST(VisibleRuns, CutToTheViewAndMerged)
{
    LineTrace t;
    const double inf = HUGE_VAL;
    // x positions (map pixels) of a line along y = 5.5; the view is x 0..99.
    const std::vector<double> xs = {-300.5, -200.5, 10.5, 10.7, 20.5, 150.5, 250.5, 30.5, 40.5, inf, 50.5, 60.5};
    std::vector<double> east, north;
    for (double x : xs) {
        east.push_back(line_east(x));
        north.push_back(line_north(5.5));
    }
    t.assign_rows(xs.size(), east.data(), north.data(), 1);
    std::vector<std::vector<wxPoint>> runs;
    visible_runs(t, wxRect(0, 0, 100, 100), runs);
    ASSERT_EQ(runs.size(), 3u);
    // -200 to 10 crosses the view, 10 and 10.7 are the same pixel, 20 to 150 enters it.
    EXPECT_EQ(runs[0], (std::vector<wxPoint>{{-200, 5}, {10, 5}, {20, 5}, {150, 5}}));
    // 250 to 30 crosses back; the point that is not finite ends the run.
    EXPECT_EQ(runs[1], (std::vector<wxPoint>{{250, 5}, {30, 5}, {40, 5}}));
    EXPECT_EQ(runs[2], (std::vector<wxPoint>{{50, 5}, {60, 5}}));

    visible_runs(t, wxRect(0, 500, 100, 100), runs);
    EXPECT_TRUE(runs.empty()) << "the line lies above the view";

    // A line that stays within one pixel still shows, as a dot.
    LineTrace dot;
    const double e[2] = {line_east(3.2), line_east(3.7)}, n[2] = {line_north(4.5), line_north(4.6)};
    dot.assign_rows(2, e, n, 1);
    visible_runs(dot, wxRect(0, 0, 100, 100), runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (std::vector<wxPoint>{{3, 4}, {3, 4}}));
}

// The blue lines drawn in bands of rows on several threads come out exactly as one
// raster draws them: lines across the bands' edges, along them, wide and narrow pens,
// points far outside the view.
TEST(LineRaster, BandsDrawAsTheWholeView)
{
    const int w = 317, h = 431;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(-40, w + 40), y(-40, h + 40);
    std::vector<std::vector<wxPoint>> lines;
    for (int i = 0; i < 60; ++i) {
        std::vector<wxPoint> pts;
        for (int k = 0; k < 1 + i % 7; ++k)
            pts.emplace_back(x(rng), y(rng));
        lines.push_back(pts);
    }
    lines.push_back({{0, 107}, {w, 108}});            // along a band's edge
    lines.push_back({{5, -2000000}, {6, 2000000}});   // far beyond the view
    for (const double scale : {0.37, 1.0, 2.5}) {
        SCOPED_TRACE(scale);
        const wxPoint origin(3, -2);
        std::vector<uint32_t> whole(static_cast<size_t>(w) * h, 0x00ffeedd), banded = whole;
        LineRaster one;
        one.begin(w, h);
        for (const auto& l : lines)
            one.polyline(l.data(), l.size(), scale, origin, 2 * scale);
        one.blend(whole.data(), w, 0x000000ff);

        BandedRaster bands;
        for (int round = 0; round < 2; ++round) // the second round on the kept memory
            bands.draw(w, h, scale, origin, 2 * scale, banded.data(), w, 0x000000ff,
                       [&](std::vector<std::vector<wxPoint>>&, const auto& draw) {
                           for (const auto& l : lines)
                               draw(l.data(), l.size());
                       });
        // Two rounds blend twice: the whole view drawn a second time over the first.
        std::vector<uint32_t> twice = whole;
        one.begin(w, h);
        for (const auto& l : lines)
            one.polyline(l.data(), l.size(), scale, origin, 2 * scale);
        one.blend(twice.data(), w, 0x000000ff);
        EXPECT_TRUE(twice == banded);
        EXPECT_FALSE(whole == std::vector<uint32_t>(whole.size(), 0x00ffeedd)) << "nothing drawn";
    }
}

// ---- the map pyramid ----------------------------------------------------------------

TEST(MapPyramid, HalvedCopies)
{
    wxImage img(100, 60, false);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            img.SetRGB(x, y, static_cast<unsigned char>(x * 2), static_cast<unsigned char>(y * 4), (x + y) % 2 ? 200 : 0);
    MapPyramid p;
    p.build(img);
    ASSERT_EQ(p.level_count(), 3u);
    EXPECT_EQ(std::memcmp(p.level(0).rgb, img.GetData(), 100 * 60 * 3), 0) << "level 0 is the image";
    EXPECT_EQ(wxSize(p.level(1).width, p.level(1).height), wxSize(50, 30));
    EXPECT_EQ(wxSize(p.level(2).width, p.level(2).height), wxSize(25, 15));
    // Level 1 pixel (3, 2) is the mean of (6..7, 4..5): red 13, green 18, blue 100.
    const unsigned char* px = p.level(1).at(3, 2);
    EXPECT_EQ(px[0], 13);
    EXPECT_EQ(px[1], 18);
    EXPECT_EQ(px[2], 100);

    EXPECT_EQ(p.level_for(2.0), 0u);
    EXPECT_EQ(p.level_for(0.5), 0u);
    EXPECT_EQ(p.level_for(0.4), 1u);
    EXPECT_EQ(p.level_for(0.25), 2u);
    EXPECT_EQ(p.level_for(0.01), 2u) << "the smallest copy there is";

    MapPyramid none;
    none.build(wxImage());
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.width(), 0);
}

TEST(MapPyramid, RenderedView)
{
    // Left half red, right half blue, 400 x 200.
    wxImage img(400, 200, false);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            img.SetRGB(x, y, x < 200 ? 255 : 0, 0, x < 200 ? 0 : 255);
    MapPyramid p;
    p.build(img);
    wxImage out;
    // Scale 0.5: the map is 200 x 100 on screen; a view of 300 x 150 from (50, 0).
    p.render(0.5, 50, 0, 300, 150, *wxWHITE, out);
    ASSERT_EQ(out.GetSize(), wxSize(300, 150));
    auto rgb = [&](int x, int y) { return wxColour(out.GetRed(x, y), out.GetGreen(x, y), out.GetBlue(x, y)); };
    EXPECT_EQ(rgb(0, 0), wxColour(255, 0, 0));    // map x 100
    EXPECT_EQ(rgb(45, 50), wxColour(255, 0, 0));  // map x 190
    EXPECT_EQ(rgb(55, 50), wxColour(0, 0, 255));  // map x 210
    EXPECT_EQ(rgb(149, 99), wxColour(0, 0, 255)); // map x 398
    EXPECT_EQ(rgb(150, 50), *wxWHITE) << "right of the map";
    EXPECT_EQ(rgb(10, 100), *wxWHITE) << "below the map";
    // Scale 3: one map pixel three screen pixels wide.
    p.render(3.0, 597, 0, 6, 3, *wxWHITE, out);
    EXPECT_EQ(rgb(0, 1), wxColour(255, 0, 0)); // map x 199
    EXPECT_EQ(rgb(5, 1), wxColour(0, 0, 255)); // map x 200.3
    // No map: all background.
    MapPyramid none;
    none.render(1.0, 0, 0, 4, 4, *wxWHITE, out);
    EXPECT_EQ(rgb(2, 2), *wxWHITE);
}

} // namespace
