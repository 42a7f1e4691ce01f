#include "table_io.h"
#include "text.h"

#include <gtest/gtest.h>

#include <clocale>
#include "scoped_locale.h"
#include <cstdio>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace {

class TableIo : public ::testing::Test
{
protected:
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/table-io-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    wxString write(const std::string& name, const std::string& content)
    {
        std::ofstream(dir + "/" + name) << content;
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
        arma::mat m(3, 3, arma::fill::ones);
        EXPECT_FALSE(load_table(m, write(b.name, b.content))) << b.name;
        EXPECT_EQ(m.n_elem, 0u) << b.name;
    }
    arma::mat m(2, 2, arma::fill::ones);
    EXPECT_FALSE(load_table(m, utf8(dir + "/missing.txt")));
    EXPECT_EQ(m.n_elem, 0u);
    EXPECT_FALSE(load_table(m, wxString()));
}

TEST_F(TableIo, CzechNamesAndCzechLocale)
{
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
    for (arma::uword i = 0; i < a.n_elem; ++i)
        EXPECT_EQ(a(i), b(i)) << i;
    if (!czech.ok())
        GTEST_SKIP() << "cs_CZ.UTF-8 locale not generated; ran in the C locale only";
}

TEST_F(TableIo, SaveToAnUnwritablePlaceFails)
{
    arma::mat a(2, 2, arma::fill::ones);
    EXPECT_FALSE(save_table(a, utf8(dir + "/no/such/folder/m.txt")));
    EXPECT_FALSE(save_table(a, wxString()));
}

} // namespace
