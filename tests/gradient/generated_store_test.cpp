// The program on the store the sample-data generator writes: start-up, the map, the
// table, the line files, a pick and "Zobraz tok", as a user meets them in the demo.
#include "TarvellaApp.h"
#include "Vantric.h"
#include "datastore.h"
#include "map_view.h"
#include "paths.h"
#include "store_fixture.h"
#include "table_io.h"
#include "text.h"

#include <cstdlib>

using namespace th;

namespace {

class GeneratedStore : public WindowTest
{
protected:
    static TempDir* out;

    // The demo store is written once for all the cases of this program.
    static void SetUpTestSuite()
    {
        out = new TempDir;
        const std::string cmd = std::string("'") + MAKE_SAMPLE_DATA + "' demo '" + to_utf8(out->path()) + "' >/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    static void TearDownTestSuite()
    {
        delete out;
        out = nullptr;
    }

    wxString store() const { return join_path(out->path(), datastore::store_folder_name()); }
};

TempDir* GeneratedStore::out = nullptr;

TEST_F(GeneratedStore, ProgramReadsIt)
{
    Vantric* f;
    {
        ScopedCwd cwd(out->path());
        f = open_gradient_tool();
    }
    pump(3);
    ASSERT_EQ(dialogs().shown.size(), 1u) << "only the start-up message";
    EXPECT_EQ(s8(f->myDIRPath), s8(store()));
    EXPECT_EQ(s8(f->TextCtrl1->GetValue()), "") << "the table was read";

    // The map as the toolkit reads it, the table as the table reader does, every line file.
    wxImage map;
    {
        wxLogNull quiet;
        ASSERT_TRUE(map.LoadFile(datastore::map_path(store()), wxBITMAP_TYPE_JPEG));
    }
    EXPECT_TRUE(f->bitmap->has_map());
    EXPECT_EQ(f->bitmap->map_size(), map.GetSize());
    arma::mat db;
    ASSERT_TRUE(load_table(db, datastore::database_path(store())));
    EXPECT_GT(db.n_rows, 100u);
    EXPECT_EQ(f->Databaze.n_rows, db.n_rows);
    EXPECT_EQ(f->Databaze.n_cols, 6u);
    const wxArrayString files = list_files(datastore::lines_folder(store()));
    ASSERT_GT(files.size(), 100u);
    EXPECT_EQ(f->bitmap->river_paths(), files);

    // A click on the middle point of a line file, zoomed in far enough to tell the
    // lines apart, selects that file; "Zobraz tok" shows its record and profile.
    const wxString picked = files[files.size() / 2];
    arma::mat line;
    ASSERT_TRUE(load_table(line, picked));
    ASSERT_GE(line.n_rows, 4u);
    const arma::uword row = line.n_rows / 2;
    MyBufferedBitmap* c = f->bitmap;
    while (c->zoom_step() < 39) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = 120;
        wheel.m_wheelDelta = 120;
        wheel.SetPosition(wxPoint(10, 10));
        c->ProcessWindowEvent(wheel);
        pump(1);
    }
    const double s = c->fit_factor() * c->zoom_step();
    const wxPoint at(static_cast<int>(mapview::map_px(line(row, 1)) * s),
                     static_cast<int>(mapview::map_py(line(row, 2)) * s));
    c->Scroll(std::max(0, at.x - 100) / 10, std::max(0, at.y - 100) / 10);
    pump(3);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(c->CalcScrolledPosition(at));
    c->ProcessWindowEvent(press);
    pump(3);
    EXPECT_EQ(s8(c->SelectedRiverPath), s8(picked));

    click(f->Button2);
    pump(3);
    const std::string hlgp = s8(datastore::parse_line_name(picked).hlgp_text);
    const std::string info = s8(f->TextCtrl1->GetValue());
    EXPECT_EQ(info.rfind("TOK_ID:", 0), 0u) << info;
    EXPECT_NE(info.find("\nHLGP_ID:\t\t\t" + std::to_string(std::atoll(hlgp.c_str()))), std::string::npos) << info;
    EXPECT_EQ(dialogs().shown.size(), 1u);
    EXPECT_TRUE(log().errors.empty());
}

} // namespace
