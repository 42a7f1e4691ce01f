/*
 * Tests the path helpers: join_path joins a folder and a name with a slash, non-ASCII names
 * included, and list_files returns a folder's visible files, links to files among them, as full
 * paths in byte order of name, leaving out hidden entries, subfolders, links to folders and broken
 * links, and nothing for a missing folder or an empty path.
 */
#include "paths.h"
#include "text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(Paths, JoinUsesTheNativeSeparator)
{
    EXPECT_EQ(to_utf8(join_path(utf8("/data/ZNT_SKLAD"), utf8("databaze.txt"))), "/data/ZNT_SKLAD/databaze.txt");
    EXPECT_EQ(to_utf8(join_path(utf8("HDV"), utf8("00_Katalog_opatøení.pdf"))), "HDV/00_Katalog_opatøení.pdf");
}

TEST(Paths, ListsVisibleFilesSortedByName)
{
    char tmpl[] = "/tmp/paths-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    for (const char* n : {"b.txt", "a.txt", "C.txt", "noext", ".hidden", "řeka.txt"})
        std::ofstream(dir + "/" + n) << "1\n";
    mkdir((dir + "/sub.d").c_str(), 0755);
    std::ofstream(dir + "/sub.d/inner.txt") << "1\n";
    ASSERT_EQ(symlink((dir + "/a.txt").c_str(), (dir + "/link.txt").c_str()), 0);   // a file: listed
    ASSERT_EQ(symlink((dir + "/sub.d").c_str(), (dir + "/linkdir").c_str()), 0);    // a folder: not
    ASSERT_EQ(symlink((dir + "/nowhere").c_str(), (dir + "/broken.txt").c_str()), 0); // nothing: not

    const wxArrayString files = list_files(utf8(dir));
    std::vector<std::string> names;
    for (const wxString& f : files)
        names.push_back(to_utf8(f).substr(dir.size() + 1));
    EXPECT_EQ(names, (std::vector<std::string>{"C.txt", "a.txt", "b.txt", "link.txt", "noext", "řeka.txt"}));

    EXPECT_TRUE(list_files(utf8(dir + "/missing")).empty());
    EXPECT_TRUE(list_files(wxString()).empty());
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace
