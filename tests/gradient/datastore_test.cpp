/*
 * Tests the data-store helpers against real files in a fresh temporary folder. They cover the
 * fixed paths built under a store root, loading the database table with its six-column minimum,
 * splitting a line file's name into HLGP text, basin code and numeric id, and listing a store's
 * line files in sorted order. The fixture makes the folder with mkdtemp in SetUp and removes it in
 * TearDown. Its write helper puts a file there and returns the path that the loaders read.
 */
#include "datastore.h"
#include "text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DataStore : public ::testing::Test
{
protected:
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/datastore-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so the template has to be a writable array rather
        // than a string literal.
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    wxString write(const std::string& name, const std::string& content)
    {
        // The temporary ofstream is flushed and closed at the end of this statement, so the file
        // is complete before any loader opens the returned path.
        std::ofstream(dir + "/" + name) << content;
        return utf8(dir + "/" + name);
    }
};

TEST_F(DataStore, Paths)
{
    const wxString s = utf8("/d/ZNT_SKLAD");
    EXPECT_EQ(to_utf8(datastore::map_path(s)), "/d/ZNT_SKLAD/_obrazky/Map_12288_25.jpg");
    EXPECT_EQ(to_utf8(datastore::database_path(s)), "/d/ZNT_SKLAD/databaze.txt");
    EXPECT_EQ(to_utf8(datastore::lines_folder(s)), "/d/ZNT_SKLAD/3d_linie");
    EXPECT_EQ(to_utf8(datastore::basin_folder(s, utf8("108"))), "/d/ZNT_SKLAD/108");
}

TEST_F(DataStore, DatabaseNeedsSixColumns)
{
    arma::mat db;
    // Six columns are the minimum. Extra columns are kept (seven rows give n_cols 7), and commas
    // separate values just as spaces do, with column 2 holding the HLGP id as a double.
    EXPECT_TRUE(datastore::load_database(db, write("six.txt", "1 2 108000001 1.5 2.5 0.35\n")));
    EXPECT_EQ(db(0, datastore::DB_QA), 0.35);
    EXPECT_TRUE(datastore::load_database(db, write("seven.txt", "1 2 108000001 1.5 2.5 0.35 9\n")));
    EXPECT_EQ(db.n_cols, 7u);
    EXPECT_TRUE(datastore::load_database(db, write("commas.txt", "1,2,108000001,1.5,2.5,0.35\n")));
    EXPECT_EQ(db(0, 2), 108000001.0);

    // Five columns, a header row of words and a short second row are each refused, and a refused
    // load leaves the matrix empty instead of holding the previous table.
    for (const char* bad : {"1 2 108000001 1.5 2.5\n", "TOK_ID ID_VT HLGP_ID L Q QA\n1 2 3 4 5 6\n",
                            "1 2 3 4 5 6\n1 2 3 4 5\n"}) {
        EXPECT_FALSE(datastore::load_database(db, write("bad.txt", bad))) << bad;
        EXPECT_EQ(db.n_elem, 0u);
    }
}

TEST_F(DataStore, LineFileNames)
{
    const struct {
        const char* path;
        const char* hlgp;
        const char* basin;
        int id;
    } cases[] = {
        {"/s/ZNT_SKLAD/3d_linie/tok_108000123.txt", "108000123", "108", 108000123},
        {"/s/3d_linie/A108000123.txt", "108000123", "108", 108000123},
        {"108000123.txt", "108000123", "108", 108000123},
        {"/s/3d_linie/tok_1080x0123.txt", "1080x0123", "108", 1080},
        {"/s/3d_linie/tok_abcdefghi.txt", "abcdefghi", "abc", 0},
        {"x.txt", "x.txt", "x.t", 0},
    };
    // The id is the run of leading digits, so a non-digit ends it (1080x0123 gives 1080) and no
    // digits give 0. The basin code is the first three characters of the text, and a name without
    // a prefix or digits keeps its whole file name, extension included.
    for (const auto& c : cases) {
        const datastore::LineName n = datastore::parse_line_name(utf8(c.path));
        EXPECT_EQ(to_utf8(n.hlgp_text), c.hlgp) << c.path;
        EXPECT_EQ(to_utf8(n.basin_code), c.basin) << c.path;
        EXPECT_EQ(n.hlgp_id, c.id) << c.path;
    }
}

TEST_F(DataStore, LineFilesListedSorted)
{
    mkdir((dir + "/3d_linie").c_str(), 0755);
    // The dotfile is left out, a name without an extension is listed, and the subfolder made below
    // is not listed, which gives three entries.
    for (const char* n : {"tok_108000002.txt", "tok_108000001.txt", ".skryty.txt", "bez_tecky"})
        std::ofstream(dir + "/3d_linie/" + n) << "1 2 3\n";
    mkdir((dir + "/3d_linie/podslozka").c_str(), 0755);
    const wxArrayString files = datastore::list_line_files(utf8(dir));
    ASSERT_EQ(files.size(), 3u);
    // Entries come in byte order of their full paths, so bez_tecky precedes the tok_ files.
    EXPECT_EQ(to_utf8(files[0]), dir + "/3d_linie/bez_tecky");
    EXPECT_EQ(to_utf8(files[1]), dir + "/3d_linie/tok_108000001.txt");
    EXPECT_EQ(to_utf8(files[2]), dir + "/3d_linie/tok_108000002.txt");
    // An empty store path or a store without the lines folder gives an empty list rather than an
    // error.
    EXPECT_TRUE(datastore::list_line_files(wxString()).empty());
    EXPECT_TRUE(datastore::list_line_files(utf8(dir + "/nic")).empty());
}

} // namespace
