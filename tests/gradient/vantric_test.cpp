// The gradient tool's window: start-up sequences, controls, menus.
#include "TarvellaApp.h"
#include "Vantric.h"
#include "numfmt.h"
#include "store_fixture.h"
#include "datastore.h"
#include "text.h"

#include <clocale>
#include <functional>
#include <set>
#include <wx/settings.h>
#include <cstdlib>
#include <wx/msgdlg.h>

using namespace th;

namespace {

// The text TextCtrl1 holds after start-up when the database table is missing or rejected; each
// database case in MapAndDatabaseFailures that loads no rows expects exactly this string.
const char* const kDbNotice = "Problem pri nacteni databaze /n";

// Two rows of eight columns written into each line file; the start-up tests only check which line
// files are found and in what order, not these values.
const char* const kLine = "1 -900000 -1100000 500.5 0 0 0 0\n"
                          "2 -899990 -1100010 500.2 0 10 0 0\n";

// Start-up fixture: each test owns a StoreFixture in its own temporary folder, so tests can lay
// out different stores without cleaning up after one another.
class VantricStart : public WindowTest
{
protected:
    StoreFixture fx;

    // Writes everything start-up reads: map, database and two line files. The line files are
    // written with the higher number first, so the order river_paths is expected to report (001
    // before 002) cannot simply come from the order of writing.
    void full_store()
    {
        fx.map();
        fx.database(kDatabase);
        fx.line("tok_108000002.txt", kLine);
        fx.line("tok_108000001.txt", kLine);
    }

    // The working directory is the fixture's temporary folder, which holds the store folder, so
    // the tool finds the store without a folder dialog; pump() runs while that directory is still
    // current, and ScopedCwd restores the old one on return.
    Vantric* start()
    {
        ScopedCwd cwd(fx.tmp.path());
        Vantric* f = open_gradient_tool();
        pump();
        return f;
    }

    // A start-up message box is informational and centred, and it is recorded with top_shown set.
    // That places it after the frame became visible, unlike the folder dialog and the map error.
    void expect_startup_message(const ShownDialog& d)
    {
        EXPECT_EQ(d.kind, "message");
        EXPECT_EQ(d.message_utf8(), kStartupMessage);
        EXPECT_EQ(d.caption_utf8(), "Message");
        EXPECT_TRUE(d.style & wxCENTRE);
        EXPECT_TRUE(d.style & wxICON_INFORMATION);
        EXPECT_TRUE(d.top_shown) << "the start-up message must come over the shown window";
    }

    // A map that does not load gives an error box that is not centred and is recorded before the
    // frame is shown, so within a start-up it always precedes the start-up message.
    void expect_image_error(const ShownDialog& d)
    {
        EXPECT_EQ(d.kind, "message");
        EXPECT_EQ(d.message_utf8(), "Failed to load image");
        EXPECT_EQ(d.caption_utf8(), "Error");
        EXPECT_TRUE(d.style & wxICON_ERROR);
        EXPECT_FALSE(d.style & wxCENTRE);
        EXPECT_FALSE(d.top_shown) << "the map error comes before the window is shown";
    }
};

// With the store in the working directory, the only box is the start-up message. The frame keeps
// the store and map paths and the two-row database, and the canvas lists both line files with no
// river selected ("NA").
TEST_F(VantricStart, StoreInTheWorkingDirectory)
{
    full_store();
    Vantric* f = start();

    ASSERT_EQ(dialogs().shown.size(), 1u) << "no folder dialog, only the start-up message";
    expect_startup_message(dialogs().shown[0]);
    EXPECT_EQ(wxTheApp->GetTopWindow(), f);
    EXPECT_TRUE(f->IsShown());
    EXPECT_EQ(s8(f->myDIRPath), s8(fx.store));
    EXPECT_EQ(s8(f->myMapPath), s8(fx.path("_obrazky/Map_12288_25.jpg")));
    EXPECT_TRUE(f->CR_Image.IsOk());
    ASSERT_EQ(f->Databaze.n_rows, 2u);
    ASSERT_EQ(f->Databaze.n_cols, 6u);
    // Row 1, column 5 is the second record's Qa. This check also runs in the Czech-locale run,
    // where snprintf writes a comma, so fmt_fixed must still give a dot there.
    EXPECT_EQ(f->Databaze(1, 5), 0.35);
    EXPECT_EQ(s8(fmt_fixed(f->Databaze(1, 5), 3)), "0.350");
    EXPECT_EQ(s8(f->TextCtrl1->GetValue()), "");
    EXPECT_EQ(f->Qa_zvoleny_tok, 0.0);

    const wxArrayString& lines = f->bitmap->river_paths();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(s8(lines[0]), s8(fx.path("3d_linie/tok_108000001.txt")));
    EXPECT_EQ(s8(lines[1]), s8(fx.path("3d_linie/tok_108000002.txt")));
    EXPECT_EQ(f->bitmap->map_size(), wxSize(400, 300));
    EXPECT_EQ(s8(f->bitmap->SelectedRiverPath), "NA");
    EXPECT_TRUE(log().errors.empty());
}

TEST_F(VantricStart, StoreChosenInTheFolderDialog)
{
    full_store();
    // The store lives in fx.tmp, but the working directory for this test is another empty folder,
    // so start-up cannot find the store and has to ask.
    TempDir elsewhere; // the working directory has no "ZNT_SKLAD"
    // The answer is queued before the frame is built because the folder dialog appears during
    // construction, before any later call could supply it.
    dialogs().answer_dir(fx.store);
    Vantric* f;
    {
        ScopedCwd cwd(elsewhere.path());
        f = open_gradient_tool();
        pump();
    }
    // Two boxes in order: the folder dialog, recorded before the frame is shown, then the start-up
    // message. After that the state matches the working-directory case.
    ASSERT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(dialogs().shown[0].kind, "dir");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), "Zvolte složku, v níž je uméstěn datový sklad.");
    EXPECT_FALSE(dialogs().shown[0].top_shown);
    expect_startup_message(dialogs().shown[1]);
    EXPECT_EQ(s8(f->myDIRPath), s8(fx.store));
    EXPECT_TRUE(f->CR_Image.IsOk());
    EXPECT_EQ(f->Databaze.n_rows, 2u);
    EXPECT_EQ(f->bitmap->river_paths().size(), 2u);
}

// Cancelling the folder dialog leaves no store path. Start-up still completes: the map error comes
// before the frame is shown, then the start-up message, and nothing is loaded.
TEST_F(VantricStart, FolderDialogCancelled)
{
    TempDir elsewhere;
    dialogs().cancel_dir();
    Vantric* f;
    {
        ScopedCwd cwd(elsewhere.path());
        f = open_gradient_tool();
        pump();
    }
    ASSERT_EQ(dialogs().shown.size(), 3u);
    EXPECT_EQ(dialogs().shown[0].kind, "dir");
    expect_image_error(dialogs().shown[1]);
    expect_startup_message(dialogs().shown[2]);
    EXPECT_TRUE(f->myDIRPath.empty());
    // The map path is built only when there is a store path, so an empty store path yields no path
    // rather than one under the file-system root.
    EXPECT_TRUE(f->myMapPath.empty()) << "nothing is looked for at the file-system root";
    EXPECT_FALSE(f->CR_Image.IsOk());
    EXPECT_EQ(f->Databaze.n_elem, 0u);
    // No database notice appears because the database is never read once the map has failed, even
    // though no database exists here either.
    EXPECT_EQ(s8(f->TextCtrl1->GetValue()), "") << "the database is not loaded after a failed map";
    EXPECT_TRUE(f->bitmap->river_paths().empty());
    EXPECT_FALSE(f->bitmap->has_map());
    EXPECT_TRUE(f->IsShown());
    EXPECT_TRUE(log().errors.empty());
    // capture() paints the canvas, so this exercises the paint code with has_map() false.
    capture(f->bitmap); // painting without a map must not fail
}

// What the map and the database table give at start-up.
TEST_F(VantricStart, MapAndDatabaseFailures)
{
    // Each case builds its own store. imageError means a map error box comes before the start-up
    // message, info is TextCtrl1's text afterwards, and dbRows is the number of database rows
    // loaded. Map failures give 0 rows and no notice; a header line, ragged rows or five columns
    // are rejected with kDbNotice; commas as separators are accepted.
    const struct {
        const char* name;
        bool map;           // write a map image
        const char* mapText; // or a file that is not a JPEG
        const char* db;     // database content, nullptr for none
        bool imageError;
        const char* info;   // info text after start-up
        arma::uword dbRows;
    } cases[] = {
        {"map missing", false, nullptr, kDatabase, true, "", 0},
        {"map not a JPEG", false, "not a picture", kDatabase, true, "", 0},
        {"database missing", true, nullptr, nullptr, false, kDbNotice, 0},
        {"database with a header line", true, nullptr, "TOK_ID ID_VT HLGP_ID DELKA Q_PRED QA\n1 2 3 4 5 6\n", false,
         kDbNotice, 0},
        {"database ragged", true, nullptr, "1 2 3 4 5 6\n1 2 3 4 5\n", false, kDbNotice, 0},
        {"database with five columns", true, nullptr, "1 2 3 4 5\n", false, kDbNotice, 0},
        {"database comma-separated", true, nullptr, "1001,11,108000001,1.25,1234.5,0.125\n", false, "", 1},
    };
    // Each iteration clears the recorded boxes and logged errors, so the counts it checks belong
    // to that case alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture store;
        if (c.map)
            store.map();
        // StoreFixture's constructor creates only the line folder, so the image folder is made
        // here before the non-JPEG text is written under the map's name.
        if (c.mapText) {
            make_dirs(store.path("_obrazky"));
            write_text(store.path("_obrazky/Map_12288_25.jpg"), c.mapText);
        }
        if (c.db)
            store.database(c.db);
        dialogs().reset();
        log().errors.clear();
        Vantric* f;
        {
            ScopedCwd cwd(store.tmp.path());
            f = open_gradient_tool();
            pump();
        }
        ASSERT_EQ(dialogs().shown.size(), c.imageError ? 2u : 1u);
        if (c.imageError)
            expect_image_error(dialogs().shown[0]);
        expect_startup_message(dialogs().shown.back());
        EXPECT_EQ(s8(f->TextCtrl1->GetValue()), c.info);
        EXPECT_EQ(f->Databaze.n_rows, c.dbRows);
        EXPECT_TRUE(log().errors.empty()) << "the toolkit's own error logging stays silent";
        // A destroyed frame is removed only when events are next processed, so pump() runs to
        // clear it before the next case opens another frame.
        f->Destroy();
        pump();
    }
}

// Maps the JPEG library reads into the program's own memory, a map only the toolkit's
// loader reads (CMYK colours), and files under the map's name that are no JPEG.
TEST_F(VantricStart, MapsOfEveryKind)
{
    // write puts a file under the map's name. loads says whether the map is accepted with no error
    // box, and size is the picture size expected then, or 0 x 0 when it is refused.
    const struct {
        const char* name;
        std::function<void(const std::string&)> write;
        bool loads;
        wxSize size;
    } cases[] = {
        {"a JPEG", [](const std::string& p) { write_jpeg(p, 300, 200); }, true, wxSize(300, 200)},
        {"a large JPEG, first reduced", [](const std::string& p) { write_jpeg(p, 2600, 1800); }, true, wxSize(2600, 1800)},
        {"grey", [](const std::string& p) { write_jpeg(p, 300, 200, JpegKind::Grey); }, true, wxSize(300, 200)},
        {"CMYK", [](const std::string& p) { write_jpeg(p, 300, 200, JpegKind::Cmyk); }, true, wxSize(300, 200)},
        {"cut off in its data",
         [](const std::string& p) {
             // Keeping only the first half of the bytes leaves the header intact but drops part of
             // the picture data; the case expects this map to load at its full size.
             write_jpeg(p, 300, 200);
             std::string bytes = read_text(wxString::FromUTF8(p.c_str()));
             write_text(wxString::FromUTF8(p.c_str()), bytes.substr(0, bytes.size() / 2));
         },
         true, wxSize(300, 200)},
        {"a PNG",
         [](const std::string& p) { wxImage(30, 20).SaveFile(wxString::FromUTF8(p.c_str()), wxBITMAP_TYPE_PNG); }, false,
         wxSize(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture store;
        // write_jpeg and SaveFile receive only the file path, so the image folder has to exist
        // before they run.
        make_dirs(store.path(datastore::kImagesFolder));
        c.write(to_utf8(store.map_path()));
        store.database(kDatabase);
        dialogs().reset();
        Vantric* f;
        {
            ScopedCwd cwd(store.tmp.path());
            // No pump() inside this scope: the checks up to the database rows need only what
            // construction did. Loading into the canvas may still be running, which is why
            // settled() is awaited afterwards.
            f = open_gradient_tool();
        }
        ASSERT_EQ(dialogs().shown.size(), c.loads ? 1u : 2u);
        if (!c.loads)
            expect_image_error(dialogs().shown[0]);
        expect_startup_message(dialogs().shown.back());
        EXPECT_EQ(f->CR_Image.IsOk(), c.loads);
        EXPECT_EQ(wxSize(f->CR_Image.GetWidth(), f->CR_Image.GetHeight()), c.size);
        EXPECT_EQ(f->Databaze.n_rows, c.loads ? 2u : 0u);
        // Polls until the canvas reports it has settled, with a limit of 10000, before checking
        // the map's size and completeness there.
        EXPECT_TRUE(wait_until([&] { return f->bitmap->settled(); }, 10000));
        EXPECT_EQ(f->bitmap->map_size(), c.size);
        EXPECT_EQ(f->bitmap->map_complete(), c.loads) << "the whole map in the end";
        // Checked again after waiting, so loading that finishes later must not add another error
        // box.
        EXPECT_EQ(dialogs().shown.size(), c.loads ? 1u : 2u);
        f->Destroy();
        pump();
    }
}

// Controls, texts and initial states.
class VantricWindow : public VantricStart
{
protected:
    // Each window test starts from the full store with the frame open. expect_startup_boxes
    // consumes the start-up message, so a test sees only the boxes it causes itself.
    Vantric* f = nullptr;
    void SetUp() override
    {
        VantricStart::SetUp();
        full_store();
        f = start();
        expect_startup_boxes();
    }
};

// Returns the choice's strings as UTF-8, in index order, so a whole list can be compared in one
// expectation.
std::vector<std::string> items(wxChoice* c)
{
    std::vector<std::string> out;
    for (unsigned i = 0; i < c->GetCount(); ++i)
        out.push_back(s8(c->GetString(i)));
    return out;
}

TEST_F(VantricWindow, FrameAndPanels)
{
    EXPECT_EQ(s8(f->GetTitle()), "Vantric");
    EXPECT_EQ(s8(f->GetName()), "wxID_ANY");
    EXPECT_TRUE(f->HasFlag(wxFULL_REPAINT_ON_RESIZE));
    EXPECT_EQ(f->bitmap->GetParent(), f);
    EXPECT_EQ(f->Panel_top_right->GetParent(), f);
    EXPECT_EQ(f->Panel_bottom->GetParent(), f);
    EXPECT_EQ(s8(f->Panel_bottom->GetName()), "ID_PANEL2");
    EXPECT_EQ(s8(f->Panel_top_right->GetName()), "ID_PANEL3");
    EXPECT_EQ(f->Panel_bottom->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(f->Panel_top_right->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    EXPECT_EQ(f->GetStatusBar(), f->StatusBar1);
    EXPECT_EQ(f->StatusBar1->GetFieldsCount(), 1);
    // The map and the graph share the upper row, the controls' panel lies below it.
    const wxRect canvas = f->bitmap->GetRect(), graph = f->Panel_top_right->GetRect(),
                 bottom = f->Panel_bottom->GetRect();
    EXPECT_LT(canvas.GetRight(), graph.GetLeft());
    EXPECT_LT(graph.GetBottom(), bottom.GetTop());
    EXPECT_GE(canvas.width, 500);
    // The lower panel has a fixed height of 200 whatever the frame's size.
    EXPECT_EQ(bottom.height, 200);
    // The canvas shows the map scaled to its width at zoom step 1.
    EXPECT_EQ(f->bitmap->zoom_step(), 1);
    // The fit factor is the canvas client width divided by the map's width of 400; for example, a
    // client width of 600 gives 1.5.
    EXPECT_NEAR(f->bitmap->fit_factor(), f->bitmap->GetClientSize().x / 400.0, 1e-12);
}

TEST_F(VantricWindow, Controls)
{
    // Rows in the order the bottom panel's children are created. label is compared only for
    // buttons and static texts; shown records which controls start hidden.
    const struct {
        wxWindow* w;
        const char* name;
        wxPoint pos;
        const char* label; // nullptr: not checked (choices, text fields)
        bool shown;
    } controls[] = {
        {f->zoomOutButton, "ID_BUTTON1", {15, 160}, "Zoom Out", false},
        {f->Button2, "ID_BUTTON2", {350, 160}, "Zobraz tok", true},
        {f->Choice1, "ID_CHOICE1", {350, 120}, nullptr, true},
        {f->TextCtrl1, "ID_TEXTCTRL1", {550, 15}, nullptr, true},
        {f->Min_Qa, "ID_CHOICE2", {350, 50}, nullptr, true},
        {f->Min_spad, "ID_CHOICE3", {350, 15}, nullptr, true},
        {f->Choice4, "ID_CHOICE4", {15, 40}, nullptr, false},
        {f->Choice5, "ID_CHOICE5", {15, 100}, nullptr, false},
        {f->StaticText1, "ID_STATICTEXT1", {15, 15}, "Úmoří", false},
        {f->StaticText2, "ID_STATICTEXT2", {15, 75}, "HLGP_ID", false},
        {f->StaticText3, "ID_STATICTEXT3", {180, 125}, "Délka úseku", true},
        {f->StaticText4, "ID_STATICTEXT4", {180, 55}, "Min. Qa [m3/s]", true},
        {f->StaticText5, "ID_STATICTEXT5", {180, 20}, "Min. spád [m]", true},
        {f->TextCtrl2, "ID_TEXTCTRL2", {176, 160}, nullptr, false},
        {f->Min_HydroPotenc, "ID_CHOICE6", {350, 85}, nullptr, true},
        {f->StaticText6, "ID_STATICTEXT6", {180, 90}, "Min. energ. potenc. [kW]", true},
        {f->zoomInButton, "ID_BUTTON3", {15, 130}, "Zoom In", false},
    };
    const wxWindowList& children = f->Panel_bottom->GetChildren();
    // Equal counts mean the panel has no child beyond those listed, so the index walk below covers
    // every child exactly once.
    ASSERT_EQ(children.size(), sizeof controls / sizeof controls[0]);
    size_t i = 0;
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        // Children are compared by position, so this also checks the creation order, which is the
        // tab order.
        EXPECT_EQ(children[i++], c.w) << "creation (tab) order";
        EXPECT_EQ(s8(c.w->GetName()), c.name);
        EXPECT_EQ(c.w->GetPosition(), c.pos);
        EXPECT_EQ(c.w->IsShown(), c.shown);
        if (c.label) {
            EXPECT_EQ(s8(c.w->GetLabel()), c.label);
        }
    }
    for (wxWindow* w : {static_cast<wxWindow*>(f->Button2), static_cast<wxWindow*>(f->Choice1),
                        static_cast<wxWindow*>(f->Min_Qa), static_cast<wxWindow*>(f->Min_spad),
                        static_cast<wxWindow*>(f->Min_HydroPotenc)})
        EXPECT_EQ(w->GetSize(), wxSize(140, 25)) << s8(w->GetName());
    EXPECT_EQ(f->TextCtrl1->GetSize(), wxSize(430, 170));
    EXPECT_TRUE(f->TextCtrl1->IsMultiLine());
    EXPECT_TRUE(f->TextCtrl1->IsEditable());
    EXPECT_EQ(s8(f->TextCtrl2->GetValue()), "0.15");

    EXPECT_EQ(items(f->Choice1), (std::vector<std::string>{"Original", "50", "100", "250", "500"}));
    EXPECT_EQ(items(f->Min_Qa), (std::vector<std::string>{"---", "0.1", "0.2", "0.3", "0.4", "0.5"}));
    EXPECT_EQ(items(f->Min_spad), (std::vector<std::string>{"---", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(items(f->Min_HydroPotenc), (std::vector<std::string>{"---", "1", "2", "3", "4", "5"}));
    for (wxChoice* c : {f->Choice1, f->Min_Qa, f->Min_spad, f->Min_HydroPotenc})
        EXPECT_EQ(c->GetSelection(), 0);
    EXPECT_EQ(items(f->Choice4),
              (std::vector<std::string>{"101", "102", "103", "104", "105", "106", "107", "108", "109", "110", "111",
                                        "112", "113", "114", "115", "201", "202", "203", "204", "401", "402", "403",
                                        "404", "410", "411", "412", "413", "414", "415", "416", "421"}));
    // Choice4 starts with items but nothing selected, while Choice5 starts empty and also has no
    // selection.
    EXPECT_EQ(f->Choice4->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(f->Choice5->GetCount(), 0u);
    EXPECT_EQ(f->Choice5->GetSelection(), wxNOT_FOUND);

    // Ids are unique.
    const long ids[] = {Vantric::ID_BUTTON1,    Vantric::ID_BUTTON2,     Vantric::ID_CHOICE1,
                        Vantric::ID_TEXTCTRL1,  Vantric::ID_CHOICE2,     Vantric::ID_CHOICE3,
                        Vantric::ID_CHOICE4,    Vantric::ID_CHOICE5,     Vantric::ID_STATICTEXT1,
                        Vantric::ID_STATICTEXT2, Vantric::ID_STATICTEXT3, Vantric::ID_STATICTEXT4,
                        Vantric::ID_STATICTEXT5, Vantric::ID_TEXTCTRL2,  Vantric::ID_CHOICE6,
                        Vantric::ID_STATICTEXT6, Vantric::ID_BUTTON3,    Vantric::ID_PANEL2,
                        Vantric::ID_PANEL3,     Vantric::ID_STATUSBAR1,  Vantric::ID_MENUITEM1,
                        Vantric::idMenuAbout,   Vantric::idMenuO_projektu};
    // Duplicate ids would collapse in the set, so equal sizes show that all the listed ids differ.
    std::set<long> unique(std::begin(ids), std::end(ids));
    EXPECT_EQ(unique.size(), sizeof ids / sizeof ids[0]);
}

TEST_F(VantricWindow, MenusAndTheirBoxes)
{
    wxMenuBar* bar = f->GetMenuBar();
    ASSERT_EQ(bar, f->MenuBar1);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(s8(bar->GetMenuLabelText(0)), "Menu");
    EXPECT_EQ(s8(bar->GetMenuLabelText(1)), "Nápověda");
    ASSERT_EQ(f->Menu1->GetMenuItemCount(), 1u);
    ASSERT_EQ(f->Menu2->GetMenuItemCount(), 2u);
    EXPECT_EQ(s8(f->MenuItem3->GetItemLabelText()), "Databáze");
    EXPECT_EQ(s8(f->MenuItem1->GetItemLabelText()), "O programu");
    EXPECT_EQ(s8(f->MenuItem2->GetItemLabelText()), "O projektu");
    for (wxMenuItem* m : {f->MenuItem1, f->MenuItem2, f->MenuItem3}) {
        EXPECT_EQ(m->GetAccel(), nullptr) << "no keyboard shortcut";
        EXPECT_TRUE(m->GetHelp().empty());
    }

    const struct {
        long id;
        const char* caption;
        const char* text;
    } boxes[] = {
        {Vantric::ID_MENUITEM1, "O databázi...",
         "V současné době je databáze zpracována pouze pro povodí řeky Otavy. Z toho důvodu je možné analýzu "
         "sklonů provádět pouze pro vodní toky v tomto povodí. \n\nDatabáze pro celé území ČR bude doplněna v "
         "průběhu roku 2024."},
        {Vantric::idMenuAbout, "O programu...",
         "ZNT je koncipován jako podpůrný software, který má uživatelům pomáhat s vyhledáváním úseků na vodních "
         "tocích (VT) potenciálně vhodných k výstavbě pico – vodních elektráren (Pico-VE). Analýza je provedena na "
         "základě uživatelem definovaných ukazatelů (minimální spád, minimální roční průtok, minimální "
         "hydroenergetický potenciál).\n\nSoftware je samostatně spustitelnou aplikací využívající přiloženého "
         "datového skladu.\n\n Verze programu: 1.0 (leden 2024)"},
        {Vantric::idMenuO_projektu, "O projektu...",
         "Projekt Velunor Program na podporu aplikovaného výzkumu, experimentálního vývoje a inovací Kalista "
         "XA40445566Se zaměřuje na využití tzv. „nejmenších“ vodních elektráren, s výkonem do 5 kW (případně i "
         "vyšším) a stanovení jejich hydroenergetického potenciálu (HP) z pohledu efektu realizace a nákladů v "
         "současných a predikovaných podmínkách ČR za předpokladu enviromentální bonifikace. Projekt se soustředí "
         "na HP na stávajících a bývalých objektech vodních mlýnů, na nově vytipovaných nevyužívaných lokalitách a "
         "na vybudovaných stupních v extravilánu i intravilánu drobných vodních toků (DVT) a významných vodních "
         "toků (VT) dle vyhlášky č. 178/2012."},
    };
    // Each menu command must open exactly one box. reset() before each command keeps that box at
    // index 0.
    for (const auto& b : boxes) {
        dialogs().reset();
        menu(f, b.id);
        ASSERT_EQ(dialogs().shown.size(), 1u);
        const ShownDialog& d = dialogs().shown[0];
        EXPECT_EQ(d.caption_utf8(), b.caption);
        EXPECT_EQ(d.message_utf8(), b.text);
        EXPECT_TRUE(d.style & wxCENTRE);
        EXPECT_TRUE(d.style & wxICON_INFORMATION);
    }
}

TEST_F(VantricWindow, InfoTextAcceptsTyping)
{
    f->TextCtrl1->SetFocus();
    // Typing goes through the test harness's simulated input, and a non-ASCII letter is included
    // to check it arrives intact in TextCtrl1.
    type(f->TextCtrl1, utf8("poznámka"));
    EXPECT_EQ(s8(f->TextCtrl1->GetValue()), "poznámka");
    EXPECT_TRUE(dialogs().shown.empty());
}

// The second run of this program asks for a Czech locale: check it really is one.
TEST(Locale, RunsInTheRequestedLocale)
{
    // Set only for the second run; without it this test is skipped and the process stays in the C
    // locale.
    const char* want = std::getenv("TARVELLA_TEST_LOCALE");
    if (!want)
        GTEST_SKIP() << "run in the C locale";
    // Passing nullptr only queries the current LC_NUMERIC locale without changing it.
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), want);
    char buf[16];
    // snprintf uses LC_NUMERIC's decimal point, so a comma here proves the requested locale really
    // took effect and did not fall back to the C locale.
    std::snprintf(buf, sizeof buf, "%.2f", 0.35);
    EXPECT_EQ(std::string(buf), "0,35") << "the C library writes a decimal comma here";
}

} // namespace
