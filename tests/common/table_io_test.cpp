/*
 * Checks load_table and save_table on files written into a fresh temporary folder per test, which
 * TearDown deletes. Space, tab, comma and semicolon tables load, while headers, ragged rows, stray
 * text and malformed library or image headers are refused and the matrix is emptied. The library's
 * own formats round-trip, and Czech file names and a Czech numeric locale change neither the
 * numbers read nor those saved.
 */
#include "table_io.h"
#include "text.h"

#include <gtest/gtest.h>

#include <clocale>
#include "scoped_locale.h"
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <unistd.h>
#include <vector>

namespace {

class TableIo : public ::testing::Test
{
protected:
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/table-io-XXXXXX";
        // mkdtemp fills in the X's of the buffer in place, so the template is a writable array;
        // each test gets its own folder.
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    wxString write(const std::string& name, const std::string& content)
    {
        std::ofstream(dir + "/" + name) << content;
        // The temporary stream is closed at the end of the statement above, so the file is
        // complete when its path is returned.
        return utf8(dir + "/" + name);
    }
};

TEST_F(TableIo, AcceptsWhatTheLibraryDetects)
{
    arma::mat m;
    ASSERT_TRUE(load_table(m, write("plain.txt", "1 2 3\n4 5 6.5\n")));
    EXPECT_EQ(m.n_rows, 2u);
    EXPECT_EQ(m.n_cols, 3u);
    EXPECT_EQ(m(1, 2), 6.5);

    ASSERT_TRUE(load_table(m, write("tabs.txt", "1\t2\n3\t4\n")));
    EXPECT_EQ(m(1, 0), 3.0);

    ASSERT_TRUE(load_table(m, write("commas.txt", "1.5,2,3\n4,5,6\n")));
    EXPECT_EQ(m.n_cols, 3u);
    EXPECT_EQ(m(0, 0), 1.5);
}

TEST_F(TableIo, RejectsAndLeavesEmpty)
{
    const struct {
        const char* name;
        const char* content;
    } bad[] = {
        {"header.txt", "TOK_ID ID_VT HLGP_ID\n1 2 3\n"},
        {"ragged.txt", "1 2 3\n4 5\n"},
        {"empty.txt", ""},
    };
    for (const auto& b : bad) {
        // Starting from a filled matrix proves a refusal empties it rather than leaving the old
        // contents.
        arma::mat m(3, 3, arma::fill::ones);
        EXPECT_FALSE(load_table(m, write(b.name, b.content))) << b.name;
        EXPECT_EQ(m.n_elem, 0u) << b.name;
    }
    arma::mat m(2, 2, arma::fill::ones);
    // A missing file and an empty path are refused the same way.
    EXPECT_FALSE(load_table(m, utf8(dir + "/missing.txt")));
    EXPECT_EQ(m.n_elem, 0u);
    EXPECT_FALSE(load_table(m, wxString()));
}

// What the matrix library alone would read with numbers changed, added or lost is
// refused; what it reads exactly is taken as it reads it.
TEST_F(TableIo, EveryNumberReadWholeWhereItStands)
{
    // Text such as 1e400 overflows to infinity and is kept as a value, like inf and nan
    // themselves.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        const char* content;
        bool ok;
        std::vector<double> row0; // the first row when taken
        arma::uword rows;
    } cases[] = {
        {"junk after a number", "1 2.5abc\n3 4\n", false, {}, 0},
        {"blank line inside", "1 2\n\n3 4\n", false, {}, 0},
        {"blank-looking line inside", "1 2\r\n\r\n3 4\r\n", false, {}, 0},
        {"blank lines at the end", "1 2\n3 4\n\n \n", true, {1, 2}, 2},
        {"line ends CR LF", "1 2\r\n3 4\r\n", true, {1, 2}, 2},
        {"leading blank line", "\n1 2\n", false, {}, 0},
        {"comma-separated, short line", "1,2,3\n4,5\n", false, {}, 0},
        {"comma-separated, empty field", "1,,3\n4,5,6\n", false, {}, 0},
        {"comma-separated, separator at the end", "1,2,\n4,5,6\n", false, {}, 0},
        {"comma-separated, a word", "a,b\n1,2\n", false, {}, 0},
        {"comma-separated, blanks around fields", " 1 , 2\r\n3,4 \n", true, {1, 2}, 2},
        {"decimal commas", "0,5 1,5\n", false, {}, 0},
        {"semicolons with decimal commas", "0,5;1,5\n", false, {}, 0},
        {"semicolons", "0.5;1.5\n2;3\n", true, {0.5, 1.5}, 2},
        {"inf, nan and an overflow", "inf -INF nan 1e400\n", true, {inf, -inf, NAN, inf}, 1},
        {"hexadecimal, as the C library reads it", "0x10 2\n", true, {16, 2}, 1},
        {"only line breaks", "\n\n", true, {}, 0},
        {"own text format", "ARMA_MAT_TXT_FN008\n2 2\n1 2\n3 4\n", true, {1, 2}, 2},
        {"own text format, a number too many", "ARMA_MAT_TXT_FN008\n2 2\n1 2\n3 4 5\n", false, {}, 0},
        {"own text format, a number too few", "ARMA_MAT_TXT_FN008\n2 2\n1 2\n3\n", false, {}, 0},
        {"own text format, junk after a number", "ARMA_MAT_TXT_FN008\n1 2\n1 2abc\n", false, {}, 0},
        {"own text format, gigantic size", "ARMA_MAT_TXT_FN008\n4000000000 4000000000\n1\n", false, {}, 0},
        {"own binary format, gigantic size", "ARMA_MAT_BIN_FN008\n4000000000 4000000000\n12345678", false, {}, 0},
        {"grey-level image, gigantic size", "P5\n# c\n100000 100000\n255\n1234", false, {}, 0},
        {"grey-level image, no columns of many rows", "P5\n\n0 110101000001 100\n0", true, {}, 0},
        {"own text format, no columns of many rows", "ARMA_MAT_TXT_FN008\n4000000000000 0\n", true, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        arma::mat m(3, 3, arma::fill::ones);
        const bool ok = load_table(m, write("t.txt", c.content));
        ASSERT_EQ(ok, c.ok);
        if (!ok) {
            EXPECT_EQ(m.n_elem, 0u);
            continue;
        }
        EXPECT_EQ(m.n_rows, c.rows);
        // Files that give zero rows, such as only line breaks or a declared size with zero
        // columns, have no first row to compare.
        if (c.rows == 0)
            continue;
        ASSERT_EQ(m.n_cols, c.row0.size());
        for (size_t k = 0; k < c.row0.size(); ++k)
            EXPECT_TRUE(m(0, k) == c.row0[k] || (std::isnan(m(0, k)) && std::isnan(c.row0[k]))) << k;
    }
}

// The library's own formats round-trip, a binary file of raw numbers reads as one column.
TEST_F(TableIo, LibraryFormats)
{
    const arma::mat a = {{0.1, -2.5, 1.0 / 3.0}, {1e-300, 7.25, 123456789.125}};
    const std::string base = dir + "/own";
    // Each format is saved to the same base path and loaded without being named, so load_table
    // must detect it from the file alone.
    for (const arma::file_type t : {arma::arma_ascii, arma::arma_binary, arma::raw_ascii, arma::csv_ascii}) {
        ASSERT_TRUE(a.save(base, t));
        arma::mat b;
        ASSERT_TRUE(load_table(b, utf8(base))) << static_cast<int>(t);
        ASSERT_EQ(b.n_rows, 2u);
        ASSERT_EQ(b.n_cols, 3u);
        // A relative tolerance of 1e-15 rather than exact equality leaves room for rounding in the
        // text formats.
        EXPECT_TRUE(arma::approx_equal(a, b, "reldiff", 1e-15)) << static_cast<int>(t);
    }
    // A grey-level image: its pixels row by row. One that ends in a comment is refused
    // (the library's own reading never returns from it), and so is one that is short.
    const std::string grey = std::string("P5\n# grey\n3 2\n255\n") + "\x01\x02\x03\x04\x05\xff";
    arma::mat g;
    // The header declares 3 columns, 2 rows and a maximum of 255; the six bytes follow row by row,
    // so cell (1,2) is the last byte.
    ASSERT_TRUE(load_table(g, write("grey.pgm", grey)));
    ASSERT_EQ(g.n_rows, 2u);
    ASSERT_EQ(g.n_cols, 3u);
    EXPECT_EQ(g(0, 1), 2.0);
    EXPECT_EQ(g(1, 2), 255.0);
    EXPECT_FALSE(load_table(g, write("comment.pgm", "P5\n#\xf6\xdc\xf5\xfa" "11\n0\n15\n#\xf6\xdc\xf9\xfa" "110")));
    // Cutting the last byte leaves five pixels where the header promises six.
    EXPECT_FALSE(load_table(g, write("short.pgm", grey.substr(0, grey.size() - 1))));

    const double raw[2] = {1.5, -2.0};
    arma::mat b;
    // Sixteen bytes with no header hold two native doubles, which come back as a 2x1 column.
    ASSERT_TRUE(load_table(b, write("raw.bin", std::string(reinterpret_cast<const char*>(raw), sizeof raw))));
    ASSERT_EQ(b.n_rows, 2u);
    ASSERT_EQ(b.n_cols, 1u);
    EXPECT_EQ(b(1, 0), -2.0);
}

TEST_F(TableIo, CzechNamesAndCzechLocale)
{
    // Czech numbers use a decimal comma, so this switches LC_NUMERIC for the rest of the test;
    // files written with points must still read exactly.
    th::ScopedLocale czech(LC_NUMERIC, "cs_CZ.UTF-8");
    arma::mat m;
    ASSERT_TRUE(load_table(m, write("databáze.txt", "0.35 1.5\n")));
    EXPECT_EQ(m(0, 0), 0.35);
    EXPECT_EQ(m(0, 1), 1.5);

    arma::mat a = {{0.1, 2.5, 1.0 / 3.0}, {1e-300, -7.25, 123456789.125}};
    const wxString path = utf8(dir + "/matice řádků.txt");
    ASSERT_TRUE(save_table(a, path));
    arma::mat b;
    ASSERT_TRUE(load_table(b, path));
    ASSERT_EQ(b.n_rows, 2u);
    ASSERT_EQ(b.n_cols, 3u);
    // Exact element comparison requires saving to keep every digit of values such as 1/3 and
    // 1e-300 under this locale.
    for (arma::uword i = 0; i < a.n_elem; ++i)
        EXPECT_EQ(a(i), b(i)) << i;
    // The skip comes after the checks, so without the Czech locale the same checks still run in
    // the C locale.
    if (!czech.ok())
        GTEST_SKIP() << "cs_CZ.UTF-8 locale not generated; ran in the C locale only";
}

TEST_F(TableIo, SaveToAnUnwritablePlaceFails)
{
    arma::mat a(2, 2, arma::fill::ones);
    // A path into folders that do not exist and an empty path must both report failure.
    EXPECT_FALSE(save_table(a, utf8(dir + "/no/such/folder/m.txt")));
    EXPECT_FALSE(save_table(a, wxString()));
}

} // namespace
