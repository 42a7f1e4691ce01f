// The layout of the gradient tool's data store, in one place: the folder the program
// looks for in the working directory and the names of its entries. The program, the
// sample-data generator and the tests' stores all take the names from here.
#pragma once

#include <cstdio>
#include <string>

namespace datastore {

inline constexpr const char kStoreFolder[] = "ZNT_SKLAD";      // in the working directory
inline constexpr const char kImagesFolder[] = "_obrazky";      // in the store
inline constexpr const char kMapFile[] = "Map_12288_25.jpg";   // in the images folder, a JPEG image
inline constexpr const char kDatabaseFile[] = "databaze.txt";  // in the store
inline constexpr const char kLinesFolder[] = "3d_linie";       // in the store, one file per stretch
// Each basin code has a folder of its own in the store, named by the code, listing the
// stretches of that basin under the names of their line files.

// A line file's name ends in the stretch's HLGP_ID (nine digits, the first three the
// basin code) and a four-character extension; what comes before them is free.
inline constexpr int kHlgpDigits = 9;
inline constexpr int kBasinCodeDigits = 3;
inline constexpr int kExtensionLength = 4;

// The names the sample data gives its line files: "tok_" + the HLGP_ID + ".txt"; a
// copy number k > 0 puts "k<k>_" in front (a store with every line file k more times).
inline std::string sample_line_name(long long hlgp, int copy = 0)
{
    char buf[48];
    if (copy > 0)
        std::snprintf(buf, sizeof buf, "k%d_tok_%09lld.txt", copy, hlgp);
    else
        std::snprintf(buf, sizeof buf, "tok_%09lld.txt", hlgp);
    return buf;
}

} // namespace datastore
