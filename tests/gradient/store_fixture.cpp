#include "store_fixture.h"

namespace th {

const char* const kDatabase = "1001 11 108000001 1.250 1234.5 0.125\n"
                              "1002 12 108000002 2.500 98765.25 0.35\n";

StoreFixture::StoreFixture() : store(tmp.sub("ZNT_SKLAD"))
{
    make_dirs(path("3d_linie"));
}

wxString StoreFixture::path(const char* relative) const
{
    return store + wxFILE_SEP_PATH + wxString::FromUTF8(relative);
}

void StoreFixture::map(int width, int height, const wxColour& colour)
{
    make_dirs(path("_obrazky"));
    write_image(path("_obrazky/Map_12288_25.jpg"), width, height, colour);
}

void StoreFixture::database(const std::string& content) { write_text(path("databaze.txt"), content); }

void StoreFixture::line(const char* name, const std::string& content)
{
    write_text(path("3d_linie") + wxFILE_SEP_PATH + wxString::FromUTF8(name), content);
}

} // namespace th
