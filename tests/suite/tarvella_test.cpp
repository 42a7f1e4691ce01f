// The suite's main window: construction, the modules it opens, the catalogue
// document, the about texts, quitting, and the picture buttons over the background.
#include "Dimenz.h"
#include "TarvellaMain.h"
#include "Vyber.h"
#include "harness.h"
#include "pictures.h"
#include "prosazovani.h"
#include "text.h"

#include <wx/filename.h>

#include <cstdlib>
#include <numeric>

using namespace th;

namespace {

const char* const kCatalogue = "00_Katalog_opatøení.pdf";
const char* const kNotFound = "Katalog opatøení nebyl v pøiložené složce (HDV) nalezen.";

// Fixture that builds one TarvellaFrame per test inside a scoped working directory and finds live
// top-level windows by type; a test must call open() before it touches f.
class TarvellaTest : public WindowTest
{
protected:
    // Temporary folder that serves as the default working directory and as the root for every
    // catalogue folder a test creates.
    TempDir tmp;
    // Held through a pointer so that open() can pick the directory after the fixture exists, and
    // TearDown can restore the previous directory at a chosen moment.
    std::unique_ptr<ScopedCwd> cwd;
    // Created with new in open() and never deleted by the fixture itself; it stays null until
    // open() runs.
    TarvellaFrame* f = nullptr;

    // The main window built in the working directory `dir` (the temporary folder by default).
    void open(const wxString& dir = wxString())
    {
        // The working directory has to be set before the frame is built, because the constructor
        // derives myDIRPath from it; the construction test expects the working directory followed
        // by /HDV.
        cwd = std::make_unique<ScopedCwd>(dir.empty() ? tmp.path() : dir);
        f = new TarvellaFrame(nullptr, wxID_ANY);
        f->Show();
        pump();
    }

    void TearDown() override
    {
        // The base teardown runs while the test's working directory is still current, and only
        // afterwards is the previous directory restored.
        WindowTest::TearDown();
        cwd.reset();
    }

    // A catalogue folder holding the catalogue document under the given name.
    wxString catalogue(const char* sub, const char* file = kCatalogue)
    {
        const wxString dir = tmp.sub(sub);
        make_dirs(dir);
        // The content is only a PDF header line, because the tests only ever check the document's
        // name and place, never what it holds.
        write_text(dir + wxFILE_SEP_PATH + utf8(file), "%PDF-1.4\n");
        return dir;
    }

    // Scans every top-level window and keeps those whose dynamic type is W, skipping any already
    // marked for deletion so that closed but not yet destroyed windows are not counted.
    template <class W> std::vector<W*> windows() const
    {
        std::vector<W*> out;
        for (wxWindow* t : wxTopLevelWindows)
            if (auto* x = dynamic_cast<W*>(t); x && !x->IsBeingDeleted())
                out.push_back(x);
        return out;
    }
};

// ---- construction ---------------------------------------------------------------

TEST_F(TarvellaTest, FixedFrameMenusAndStatusBar)
{
    open();
    EXPECT_EQ(s8(f->GetTitle()), "Kelvora (QVN)");
    EXPECT_EQ(s8(f->GetName()), "id");
    EXPECT_EQ(f->GetParent(), nullptr);
    // a client area of 925 x 710 before the menu and status bars took their room,
    // and the frame held at the size around it
    EXPECT_EQ(f->GetClientSize().x, 925);
    EXPECT_EQ(f->GetClientSize().y + f->GetMenuBar()->GetSize().y + f->StatusBar1->GetSize().y, 710);
    // Minimum and maximum both equal the current size, so the frame is pinned to one size.
    EXPECT_EQ(f->GetMinSize(), f->GetSize());
    EXPECT_EQ(f->GetMaxSize(), f->GetSize());
    // A request for 1200 x 900 must have no effect; the size check follows a pump so that any
    // resize handling has already run.
    f->SetSize(wxSize(1200, 900));
    pump();
    EXPECT_EQ(f->GetSize(), f->GetMinSize()) << "the window cannot be resized";

    wxMenuBar* mb = f->GetMenuBar();
    ASSERT_EQ(mb->GetMenuCount(), 2u);
    EXPECT_EQ(s8(mb->GetMenuLabel(0)), "&File");
    EXPECT_EQ(s8(mb->GetMenuLabel(1)), "Nápověda");
    struct Item {
        long id;
        wxMenuItem* member;
        const char* label;
        const char* help;
        int accelFlags, accelKey;
    };
    // Seven items: the first five belong to the File menu at index 0 and the last two to the help
    // menu at index 1, which the loop picks with i < 5. A null member means there is no frame
    // field to compare against.
    const Item items[] = {
        {TarvellaFrame::ID_MENUITEM1, f->MenuItem6, "Výběr opatření", "Access to measure selection", 0, 0},
        {TarvellaFrame::ID_MENUITEM2, f->MenuItem3, "Dimenzování opatření", "Access to dimensioning", 0, 0},
        {TarvellaFrame::ID_MENUITEM3, f->MenuItem4, "Katalog prosazování", "Access to the enforcement selection", 0,
         0},
        {TarvellaFrame::ID_MENUITEM4, f->MenuItem7, "Katalog opatření", "catalog of measures", 0, 0},
        {TarvellaFrame::idMenuQuit, nullptr, "Ukončit", "Quit the application", wxACCEL_ALT, WXK_F4},
        {TarvellaFrame::idMenuAbout, nullptr, "O Programu", "Show info about this application", wxACCEL_NORMAL,
         WXK_F1},
        {TarvellaFrame::idMenuOProjektu, nullptr, "O Projektu", "Show info about the project", 0, 0},
    };
    for (size_t i = 0; i < 7; ++i) {
        const Item& it = items[i];
        SCOPED_TRACE(it.label);
        wxMenuItem* m = mb->FindItem(it.id);
        ASSERT_NE(m, nullptr);
        if (it.member) {
            EXPECT_EQ(m, it.member);
        }
        EXPECT_EQ(m->GetMenu(), mb->GetMenu(i < 5 ? 0 : 1));
        EXPECT_EQ(s8(m->GetItemLabelText()), it.label);
        EXPECT_EQ(s8(m->GetHelp()), it.help);
        EXPECT_EQ(m->GetKind(), wxITEM_NORMAL);
        // GetAccel returns a newly allocated entry, or null when there is no accelerator, and the
        // caller must delete it, so the unique_ptr releases it on every path.
        std::unique_ptr<wxAcceleratorEntry> accel(m->GetAccel());
        if (it.accelKey) {
            ASSERT_TRUE(accel);
            EXPECT_EQ(accel->GetFlags(), it.accelFlags);
            EXPECT_EQ(accel->GetKeyCode(), it.accelKey);
        } else {
            EXPECT_FALSE(accel);
        }
    }
    EXPECT_EQ(mb->GetMenu(0)->GetMenuItemCount(), 5u);
    EXPECT_EQ(mb->GetMenu(1)->GetMenuItemCount(), 2u);

    EXPECT_EQ(f->GetStatusBar(), f->StatusBar1);
    EXPECT_EQ(f->StatusBar1->GetFieldsCount(), 1);
    EXPECT_FALSE(f->StatusBar1->HasFlag(wxSTB_SIZEGRIP));
    // Highlighting a menu item must place that item's help string in the status bar's single
    // field.
    wxMenuEvent hl(wxEVT_MENU_HIGHLIGHT, TarvellaFrame::ID_MENUITEM3);
    hl.SetEventObject(f);
    f->ProcessWindowEvent(hl);
    EXPECT_EQ(s8(f->StatusBar1->GetStatusText()), "Access to the enforcement selection");

    EXPECT_EQ(s8(f->DirDialog1->GetMessage()), "Zvolte složku v níž se nachází katalogem opatření HDV");
    EXPECT_TRUE(f->DirDialog1->GetPath().empty());
    // The default folder is the working directory plus /HDV, even though no such folder exists in
    // this test.
    EXPECT_EQ(s8(f->myDIRPath), s8(tmp.path()) + "/HDV");
    EXPECT_EQ(s8(wxbuildinfo(short_f)), s8(wxVERSION_STRING));
    // The long form adds the platform and build kind, so this expectation holds only for a Linux
    // Unicode build.
    EXPECT_EQ(s8(wxbuildinfo(long_f)), s8(wxVERSION_STRING) + "-Linux-Unicode build");
}

TEST_F(TarvellaTest, PictureButtonsOverTheBackground)
{
    open();
    struct B {
        wxBitmapButton* b;
        const char* name;
        int x;
        const char* const* normal;
        const char* const* pressed;
    };
    // Four buttons, each 200 pixels wide, spaced 200 pixels apart from x = 62 (62, 262, 462, 662),
    // all at y = 192 and 275 pixels tall, so the last one ends at x = 862.
    const B buttons[] = {{f->BitmapButton1, "ID_BITMAPBUTTON1", 62, tlac_1a_xpm, tlac_1b_xpm},
                         {f->BitmapButton2, "ID_BITMAPBUTTON2", 262, tlac_2a_xpm, tlac_2b_xpm},
                         {f->BitmapButton3, "ID_BITMAPBUTTON3", 462, tlac_3a_xpm, tlac_3b_xpm},
                         {f->BitmapButton4, "ID_BITMAPBUTTON4", 662, tlac_4a_xpm, tlac_4b_xpm}};
    // Compares only the RGB bytes, width times height times three, so any alpha channel is
    // ignored.
    auto identical = [](const wxImage& a, const wxImage& b) {
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               memcmp(a.GetData(), b.GetData(), a.GetWidth() * a.GetHeight() * 3) == 0;
    };
    for (const B& b : buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(s8(b.b->GetName()), b.name);
        EXPECT_EQ(b.b->GetRect(), wxRect(b.x, 192, 200, 275));
        EXPECT_TRUE(b.b->GetLabel().empty());
        EXPECT_TRUE(identical(b.b->GetBitmapLabel().ConvertToImage(), wxImage(b.normal)));
        EXPECT_TRUE(identical(b.b->GetBitmapPressed().ConvertToImage(), wxImage(b.pressed)));
    }
    EXPECT_EQ(f->StaticBitmap1->GetRect(), wxRect(0, 0, 925, 660));
    EXPECT_EQ(s8(f->StaticBitmap1->GetName()), "ID_STATICBITMAP1");
    EXPECT_TRUE(identical(f->StaticBitmap1->GetBitmap().ConvertToImage(), wxImage(pozadi_xpm)));

    // on the screen: each button's picture at its place, the background around them
    const wxImage screen = capture_when(f, [&](const wxImage& shot) {
        for (const B& b : buttons)
            if (!drawn_at(shot, wxPoint(b.x, 192), wxImage(b.normal)))
                return false;
        return true;
    });
    for (const B& b : buttons)
        EXPECT_TRUE(drawn_at(screen, wxPoint(b.x, 192), wxImage(b.normal))) << b.name << " is not drawn on top";
    const wxImage bg(pozadi_xpm);
    // Limits sampling to the 660 pixel background height, or to less if the captured image is
    // shorter.
    const int visible = std::min(660, screen.GetHeight());
    long same = 0, all = 0;
    // Samples every third pixel and keeps two pixels away from each edge, which covers x from 2 to
    // 920 and y up to visible - 3.
    for (int y = 2; y < visible - 2; y += 3)
        for (int x = 2; x < 923; x += 3) {
            // The skipped rectangle, x 50 to 874 and y 180 to 479, encloses the buttons (x 62 to
            // 861, y 192 to 466) with a 12 pixel margin on every side.
            if (y >= 180 && y < 480 && x >= 50 && x < 875)
                continue; // the buttons and their frames
            ++all;
            // A sample counts as background only when all three channels lie within 6 of the
            // background picture.
            same += std::abs(screen.GetRed(x, y) - bg.GetRed(x, y)) <= 6 &&
                    std::abs(screen.GetGreen(x, y) - bg.GetGreen(x, y)) <= 6 &&
                    std::abs(screen.GetBlue(x, y) - bg.GetBlue(x, y)) <= 6;
        }
    // Requires more than 95 percent matching samples; integer division applies, so with 1000
    // samples at least 951 must match.
    EXPECT_GT(same, all * 95 / 100) << "the background is not shown around the buttons";

    // The capture is saved as a PNG only when the environment variable names a folder.
    if (const char* dir = std::getenv("TARVELLA_SCREENSHOT_DIR"))
        screen.SaveFile(wxString::FromUTF8(dir) + wxASCII_STR("/tarvella.png"), wxBITMAP_TYPE_PNG);
}

// ---- the modules ---------------------------------------------------------------------

TEST_F(TarvellaTest, EveryButtonAndMenuItemOpensANewWindowWithACopyOfTheFolder)
{
    open();
    // The folder the frame held at start, which every module window opened before the later folder
    // choice must carry.
    const wxString first = f->myDIRPath;
    // press each button and each menu item twice
    for (int round = 0; round < 2; ++round) {
        for (bool byMenu : {false, true}) {
            SCOPED_TRACE(byMenu ? "menu" : "button");
            const size_t v = windows<Vyber>().size(), d = windows<Dimenz>().size(),
                         p = windows<prosazovani>().size();
            if (byMenu)
                menu(f, TarvellaFrame::ID_MENUITEM1);
            else
                click(f->BitmapButton1);
            if (byMenu)
                menu(f, TarvellaFrame::ID_MENUITEM2);
            else
                click(f->BitmapButton2);
            if (byMenu)
                menu(f, TarvellaFrame::ID_MENUITEM3);
            else
                click(f->BitmapButton3);
            // Pumps events so that the newly created windows are listed before they are counted.
            pump();
            ASSERT_EQ(windows<Vyber>().size(), v + 1);
            ASSERT_EQ(windows<Dimenz>().size(), d + 1);
            ASSERT_EQ(windows<prosazovani>().size(), p + 1);
        }
    }
    for (Vyber* v : windows<Vyber>()) {
        EXPECT_TRUE(v->IsShown());
        EXPECT_EQ(v->GetParent(), nullptr);
        EXPECT_EQ(v->myDIRPath, first);
    }
    for (prosazovani* p : windows<prosazovani>()) {
        EXPECT_TRUE(p->IsShown());
        EXPECT_EQ(p->GetParent(), nullptr);
        EXPECT_EQ(p->myDIRPath, first);
    }
    for (Dimenz* d : windows<Dimenz>()) {
        EXPECT_TRUE(d->IsShown());
        EXPECT_EQ(d->GetParent(), nullptr);
        // Selection 5 is the same choice a hand-over with an unanswered type produces ("Vlastní"),
        // so these windows start untouched.
        EXPECT_EQ(d->Choice1->GetSelection(), 5) << "a fresh dimensioning window";
    }

    // a folder chosen later reaches only windows opened afterwards
    const wxString hdv = catalogue("jinde");
    // The default tmp/HDV does not exist here, so button 4 opens the folder dialog, and the queued
    // answer supplies the catalogue folder.
    dialogs().answer_dir(hdv);
    ViewerRecorder viewer;
    click(f->BitmapButton4);
    ASSERT_EQ(viewer.opened(1).size(), 1u);
    // The chosen folder replaces the frame's own path, yet windows opened earlier keep their older
    // copy.
    EXPECT_EQ(f->myDIRPath, hdv);
    for (Vyber* v : windows<Vyber>())
        EXPECT_EQ(v->myDIRPath, first);
    click(f->BitmapButton1);
    menu(f, TarvellaFrame::ID_MENUITEM3);
    // Only the two windows opened after the choice, one selection from the button and one
    // enforcement window from menu item 3, may hold the new folder.
    size_t withNew = 0;
    for (Vyber* v : windows<Vyber>())
        withNew += v->myDIRPath == hdv;
    for (prosazovani* p : windows<prosazovani>())
        withNew += p->myDIRPath == hdv;
    EXPECT_EQ(withNew, 2u);
    // and a folder changed inside a module window stays there
    windows<Vyber>()[0]->myDIRPath = wxASCII_STR("/elsewhere");
    EXPECT_EQ(f->myDIRPath, hdv);
}

// ---- the catalogue document ------------------------------------------------------------

TEST_F(TarvellaTest, CatalogueInTheWorkingDirectoryOpensAtOnce)
{
    // The catalogue is created before the frame is built, so the default folder already holds the
    // document and no dialog is needed.
    const wxString hdv = catalogue("HDV");
    open();
    ViewerRecorder viewer;
    for (bool byMenu : {false, true}) {
        if (byMenu)
            menu(f, TarvellaFrame::ID_MENUITEM4);
        else
            click(f->BitmapButton4);
        // Expected totals after each press: one opening after the button, two after the menu item.
        viewer.opened(byMenu ? 2 : 1);
    }
    const auto opened = viewer.opened(2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], s8(hdv) + "/" + kCatalogue);
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(TarvellaTest, CatalogueSpelledWithRIsNotFound)
{
    // The document sits in the default folder but under a name spelled differently from
    // kCatalogue, and the lookup matches only that exact name.
    catalogue("HDV", "00_Katalog_opatření.pdf");
    open();
    ViewerRecorder viewer;
    click(f->BitmapButton4);
    ASSERT_EQ(dialogs().shown.size(), 1u) << "the folder exists: no folder dialog";
    EXPECT_EQ(dialogs().shown[0].kind, "message");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), kNotFound);
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Message");
    EXPECT_TRUE(dialogs().shown[0].style & wxCENTRE);
    EXPECT_TRUE(viewer.opened(0, 200).empty());
}

TEST_F(TarvellaTest, FolderDialogCancelledThenAnswered)
{
    open(); // no "HDV" here
    ViewerRecorder viewer;
    // cancelled with nothing ever chosen: the not-found message, asked again next time
    dialogs().cancel_dir();
    click(f->BitmapButton4);
    ASSERT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(dialogs().shown[0].kind, "dir");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), "Zvolte složku v níž se nachází katalogem opatření HDV");
    EXPECT_EQ(dialogs().shown[1].message_utf8(), kNotFound);
    // Because the path is empty, the next request shows the folder dialog again instead of looking
    // in tmp/HDV.
    EXPECT_TRUE(f->myDIRPath.empty());

    // a folder without the document: not found, the folder is kept
    const wxString empty = tmp.sub("prazdna");
    make_dirs(empty);
    dialogs().answer_dir(empty);
    menu(f, TarvellaFrame::ID_MENUITEM4);
    ASSERT_EQ(dialogs().shown.size(), 4u);
    EXPECT_EQ(dialogs().shown[2].kind, "dir");
    EXPECT_EQ(dialogs().shown[3].message_utf8(), kNotFound);
    // A chosen folder is stored even though it lacks the document, and the next request still asks
    // for a folder, which the dialog count below shows.
    EXPECT_EQ(f->myDIRPath, empty);

    // the folder holding the document: opened; later requests ask no more
    wxFileName::Rmdir(empty);
    const wxString hdv = catalogue("katalog");
    dialogs().answer_dir(hdv);
    click(f->BitmapButton4);
    viewer.opened(1);
    click(f->BitmapButton4);
    const auto opened = viewer.opened(2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], s8(hdv) + "/" + kCatalogue);
    // Only the first of the two presses asked for a folder, taking the count from 4 to 5; once the
    // stored folder holds the document, the frame opens it directly.
    EXPECT_EQ(dialogs().shown.size(), 5u);
    EXPECT_EQ(f->myDIRPath, hdv);
    EXPECT_TRUE(viewer.opened(2).size() == 2u);
}

// ---- help and quit ---------------------------------------------------------------------

std::string joined(const std::vector<std::string>& lines)
{
    // Joins lines with newlines and adds none after the last, so two trailing empty strings leave
    // exactly two newlines at the end of the text.
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i)
        s += (i ? "\n" : "") + lines[i];
    return s;
}

TEST_F(TarvellaTest, AboutBoxesWordForWord)
{
    open();
    // The about text must match the frame's message byte for byte in UTF-8, spelling included.
    const std::string suite = joined({
        "Kelvora (QVN) slouží jako podpora pøi rozhodování o volbì konkrétního opatøení pro hospodaøení se "
        "srážkovou vodou (opatøení HDV).",
        "Software se skládá ze ètyø základních modulù:",
        "",
        "\"Výbìr opatøení\"",
        "Modul pomáhá uživateli s volbou vhodného opatøení HDV",
        "",
        "\"Dimenzování opatøení\"",
        "Modul pomáhá uživateli s orientaèním dimenzováním konkrétního opatøení HDV a hodnocením jeho efektivity",
        "",
        "\"Nástroje prosazování\"",
        "Modul pomáhá uživateli s volbou vhodného legislativního postupu, jak je možné realizaci opatøení HDV "
        "prosadit",
        "",
        "\"Katalog opatøení\"",
        "Odkaz do katalog opatøení HDV. V tomto katalogu jsou detailnì popsána jednotlivá opatøení HDV a další "
        "užiteèné informace",
        "",
        "",
    });
    const std::string project = joined({
        "Projekt Velunor Lomitra XA40112233 – se zabývá problematikou hospodaøení se srážkovou vodou v novì "
        "vznikajících lokalitách. Pøedstavuje paletu možných opatøení pro hospodaøení se stážkovou vodou "
        "(opatøení HDV), podmínky jejich aplikace/realizace a jejich legislativní ukotvení. ",
        "",
        "Jedním z výstupù projektu je také software \"Kelvora (QVN)\".",
    });
    menu(f, TarvellaFrame::idMenuAbout);
    menu(f, TarvellaFrame::idMenuOProjektu);
    // Exactly two message dialogs in the order they were requested: the program text first, then
    // the project text.
    ASSERT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(dialogs().shown[0].message_utf8(), suite);
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "O programu...");
    EXPECT_EQ(dialogs().shown[1].message_utf8(), project);
    EXPECT_EQ(dialogs().shown[1].caption_utf8(), "O projektu...");
    for (const ShownDialog& d : dialogs().shown) {
        EXPECT_EQ(d.kind, "message");
        EXPECT_TRUE(d.style & wxOK);
        EXPECT_TRUE(d.style & wxCENTRE);
        EXPECT_TRUE(d.style & wxICON_INFORMATION);
        EXPECT_FALSE(d.style & wxCANCEL);
    }
    EXPECT_EQ(suite.substr(suite.size() - 2), "\n\n");
}

TEST_F(TarvellaTest, QuitClosesOnlyTheMainWindow)
{
    // One window of each module is open before quitting, so the test can check that none of them
    // closes with the main window.
    open();
    click(f->BitmapButton1);
    click(f->BitmapButton2);
    click(f->BitmapButton3);
    pump();
    menu(f, TarvellaFrame::idMenuQuit);
    pump();
    // Quitting removes the frame, while each module window stays open and shown.
    EXPECT_TRUE(windows<TarvellaFrame>().empty());
    EXPECT_EQ(windows<Vyber>().size(), 1u);
    EXPECT_EQ(windows<Dimenz>().size(), 1u);
    EXPECT_EQ(windows<prosazovani>().size(), 1u);
    for (Vyber* v : windows<Vyber>())
        EXPECT_TRUE(v->IsShown());
}

} // namespace
