// The shared window pieces: the ranked picture grid, the opening of documents and what
// the program tells the user.
#include "documents.h"
#include "harness.h"
#include "ranked_grid.h"
#include "tell.h"
#include "text.h"

#include <stdexcept>

#include <gtest/gtest-spi.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/tooltip.h>

using namespace th;

namespace {

// ---- opening a document ---------------------------------------------------

const char* const kNotFound = "Zvolené opatření HDV nebylo nalezeno.";

// Fixture for open_document: folder, file and path are the caller's state that the function reads
// and rewrites. They persist across calls within one test, so a later call sees the folder an
// earlier dialog chose. A fresh temporary directory backs every test.
class OpenDocument : public WindowTest
{
protected:
    TempDir tmp;
    wxFrame* frame = nullptr;
    wxDirDialog* dialog = nullptr;
    wxString folder, file, path;

    // The directory dialog is created up front and handed to open_document, which may show it; its
    // message is the one the missing-folder test checks.
    void SetUp() override
    {
        WindowTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, wxASCII_STR("t"));
        dialog = new wxDirDialog(frame, utf8("Zvolte složku s katalogem opatření HDV"), wxEmptyString,
                                 wxDD_DEFAULT_STYLE, wxDefaultPosition, wxDefaultSize, wxASCII_STR("wxDirDialog"));
    }

    // Makes a catalogue folder with one document whose name has Czech letters, so the lookup is
    // exercised on non-ASCII file names; the content is only a minimal PDF header.
    wxString catalogue(const char* name = "HDV")
    {
        const wxString dir = tmp.sub(name);
        make_dirs(dir);
        write_text(join(dir, "Řízení projektů.pdf"), "%PDF-1.4\n");
        return dir;
    }

    static wxString join(const wxString& dir, const char* name) { return dir + wxFILE_SEP_PATH + utf8(name); }

    // Passes the document name without extension; the success test shows file coming back as a
    // separator, the name and .pdf.
    DocumentOutcome open(const char* name = "Řízení projektů")
    {
        return open_document(folder, file, path, dialog, utf8(name), utf8(kNotFound));
    }

    void expect_not_found_box(const ShownDialog& d)
    {
        EXPECT_EQ(d.kind, "message");
        EXPECT_EQ(d.message_utf8(), kNotFound);
        EXPECT_EQ(d.caption_utf8(), "Message");
        EXPECT_TRUE(d.style & wxCENTRE);
        EXPECT_TRUE(d.style & wxICON_INFORMATION);
    }
};

// No dialog at all: path is folder joined with the file name, and the viewer is asked to open
// exactly that path.
TEST_F(OpenDocument, ExistingDocumentGoesToTheViewerWithoutAnyDialog)
{
    ViewerRecorder viewer;
    folder = catalogue();
    EXPECT_EQ(open(), DocumentOutcome::Opened);
    EXPECT_TRUE(dialogs().shown.empty());
    EXPECT_EQ(s8(file), "/Řízení projektů.pdf");
    EXPECT_EQ(s8(path), s8(join(folder, "Řízení projektů.pdf")));
    EXPECT_EQ(viewer.opened(1), std::vector<std::string>{s8(path)});
}

// The folder exists, so it stays as it was; only the message appears, and nothing is handed to the
// viewer.
TEST_F(OpenDocument, MissingDocumentInAnExistingFolderGivesTheMessageOnly)
{
    ViewerRecorder viewer;
    folder = catalogue();
    EXPECT_EQ(open("Poplatky"), DocumentOutcome::NotFound);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    expect_not_found_box(dialogs().shown[0]);
    EXPECT_EQ(s8(folder), s8(tmp.sub("HDV")));
    EXPECT_TRUE(viewer.opened(0, 200).empty());
}

// The dialog's answer is written into folder, and the second call finds the document there
// directly, so the shown count stays at 1 while the viewer gets two openings.
TEST_F(OpenDocument, MissingFolderAsksOnceAndTheChosenFolderServesLaterRequests)
{
    ViewerRecorder viewer;
    folder = tmp.sub("missing");
    const wxString chosen = catalogue("elsewhere");
    dialogs().answer_dir(chosen);
    EXPECT_EQ(open(), DocumentOutcome::Opened);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].kind, "dir");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), "Zvolte složku s katalogem opatření HDV");
    EXPECT_EQ(s8(folder), s8(chosen));

    EXPECT_EQ(open(), DocumentOutcome::Opened);
    EXPECT_EQ(dialogs().shown.size(), 1u) << "no second dialog";
    EXPECT_EQ(viewer.opened(2).size(), 2u);
}

// With no folder and a cancelled dialog, each call shows the directory dialog and then the
// not-found box. That is two boxes per call, so the second call brings the count to 4, and folder
// stays empty.
TEST_F(OpenDocument, CancelWithNoFolderEverChosenLooksNowhereAndAsksAgainNextTime)
{
    ViewerRecorder viewer;
    // A document of that name in the working directory and at the root's place must
    // not be taken for the catalogue's.
    write_text(tmp.sub("Řízení projektů.pdf"), "%PDF-1.4\n");
    ScopedCwd cwd(tmp.path());
    folder = wxEmptyString;
    dialogs().cancel_dir();
    EXPECT_EQ(open(), DocumentOutcome::NotFound);
    ASSERT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(dialogs().shown[0].kind, "dir");
    expect_not_found_box(dialogs().shown[1]);
    EXPECT_TRUE(folder.empty());
    EXPECT_TRUE(viewer.opened(0, 200).empty());

    dialogs().cancel_dir();
    EXPECT_EQ(open(), DocumentOutcome::NotFound);
    ASSERT_EQ(dialogs().shown.size(), 4u);
    EXPECT_EQ(dialogs().shown[2].kind, "dir") << "the next request asks again";
}

// After the chosen folder is deleted, the next call asks again (dialog index 1). When the dialog
// is cancelled, it shows the not-found box and keeps the old folder rather than clearing it.
TEST_F(OpenDocument, FolderThatVanishedAsksAgainAndCancelKeepsIt)
{
    ViewerRecorder viewer;
    folder = tmp.sub("missing");
    const wxString chosen = catalogue("chosen");
    dialogs().answer_dir(chosen);
    EXPECT_EQ(open(), DocumentOutcome::Opened);

    wxFileName::Rmdir(chosen, wxPATH_RMDIR_RECURSIVE);
    dialogs().cancel_dir();
    EXPECT_EQ(open(), DocumentOutcome::NotFound);
    ASSERT_EQ(dialogs().shown.size(), 3u);
    EXPECT_EQ(dialogs().shown[1].kind, "dir");
    expect_not_found_box(dialogs().shown[2]);
    EXPECT_EQ(s8(folder), s8(chosen)) << "cancel keeps the folder chosen before";
}

// PATH points at an empty directory so no viewer program can be found. It is restored before the
// first ASSERT, which could return early and leave PATH broken for later tests.
TEST_F(OpenDocument, NoViewerIsReportedNamingTheDocument)
{
    TempDir emptyPath;
    wxString oldPath;
    wxGetEnv(wxASCII_STR("PATH"), &oldPath);
    wxSetEnv(wxASCII_STR("PATH"), emptyPath.path());
    folder = catalogue();
    const DocumentOutcome got = open();
    wxSetEnv(wxASCII_STR("PATH"), oldPath);

    EXPECT_EQ(got, DocumentOutcome::NoViewer);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Message");
    EXPECT_EQ(dialogs().shown[0].message_utf8(),
              "Dokument " + s8(path) + " nelze otevřít: není k dispozici žádný prohlížeč.");
}

// ---- the ranked picture grid ----------------------------------------------

// 2 x 2 pictures of one colour each.
const char* const kRed[] = {"2 2 1 1", "r c #FF0000", "rr", "rr"};
// XPM data: width 2, height 2, one colour, one character per pixel.
const char* const kBlue[] = {"2 2 1 1", "b c #0000FF", "bb", "bb"};

// Fixture for RankedGrid: build gives each slot a fresh label id and button id, so a test can
// check that create wires each widget to the id at its index.
class Grid : public WindowTest
{
protected:
    wxFrame* frame = nullptr;
    RankedGrid grid;
    RankedGridLayout layout;
    std::vector<long> labelIds, buttonIds;

    void build(int count, wxSize picture)
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxASCII_STR("grid"));
        frame->SetClientSize(1380, 495);
        layout.count = count;
        layout.picture = picture;
        for (int k = 0; k < count; ++k) {
            labelIds.push_back(wxNewId());
            buttonIds.push_back(wxNewId());
        }
        grid.create(frame, layout, labelIds, buttonIds);
    }
};

// Slot k sits in column k % 6 at x 650 + 120 times the column, and in row k / 6 at y 30 + 140
// times the row, with its label 100 pixels lower. For example, slot 7 has its button at (770, 170)
// and its label at (770, 270).
TEST_F(Grid, SlotsSixToARowWithTheirLabelsBelow)
{
    build(18, wxDefaultSize);
    ASSERT_EQ(grid.buttons().size(), 18u);
    ASSERT_EQ(grid.labels().size(), 18u);
    const int xs[] = {650, 770, 890, 1010, 1130, 1250};
    for (int k = 0; k < 18; ++k) {
        wxBitmapButton* b = grid.buttons()[k];
        wxStaticText* l = grid.labels()[k];
        EXPECT_EQ(b->GetPosition(), wxPoint(xs[k % 6], 30 + 140 * (k / 6))) << k;
        EXPECT_EQ(b->GetSize(), wxSize(100, 100));
        EXPECT_EQ(l->GetPosition(), wxPoint(xs[k % 6], 130 + 140 * (k / 6))) << k;
        EXPECT_EQ(s8(b->GetName()), "ID_BITMAPBUTTON" + std::to_string(k + 1));
        EXPECT_EQ(s8(l->GetName()), "ID_TEXTPROC" + std::to_string(k + 1));
        EXPECT_EQ(b->GetId(), buttonIds[k]);
        EXPECT_EQ(l->GetId(), labelIds[k]);
        EXPECT_FALSE(b->IsEnabled());
        EXPECT_EQ(s8(l->GetLabel()), "%");
        EXPECT_EQ(l->GetFont().GetPointSize(), 12);
        EXPECT_EQ(l->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(l->GetFont().GetFamily(), wxFONTFAMILY_SWISS);
    }
}

// The 2 by 2 pictures are scaled to the 100 by 100 picture size; until show_ranking, item_at
// returns the catalogue index unchanged and no button has a tooltip.
TEST_F(Grid, RankingWritesLabelsPicturesAndTooltips)
{
    build(3, wxSize(100, 100));
    grid.set_items({kRed, kBlue, kBlue}, {utf8("Poplatky"), utf8("Řízení projektů"), utf8("Poradenství")});
    EXPECT_EQ(grid.buttons()[0]->GetBitmapLabel().GetWidth(), 100) << "rescaled to the grid's picture size";
    EXPECT_EQ(grid.buttons()[0]->GetToolTip(), nullptr);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(grid.item_at(k), k) << "catalogue order before the first ranking";
    EXPECT_FALSE(grid.ranked());

    // After ranking, slot k shows item order[k] in its picture and tooltip, yet its label reads
    // SumVec[k] by slot. So slot 0 shows item 1 (blue, Řízení projektů), labelled 92.5 rounded to
    // 93 %.
    Ranking r;
    r.SumVec = arma::rowvec{92.5, 42.5, 0.0};
    r.order = {1, 0, 2};
    grid.show_ranking(r);
    EXPECT_TRUE(grid.ranked());
    const char* const want[] = {"93 %", "43 %", "0 %"};
    const char* const tips[] = {"Řízení projektů", "Poplatky", "Poradenství"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(grid.buttons()[k]->IsEnabled());
        EXPECT_EQ(grid.item_at(k), r.order[k]);
        EXPECT_EQ(s8(grid.labels()[k]->GetLabel()), want[k]);
        ASSERT_NE(grid.buttons()[k]->GetToolTip(), nullptr);
        EXPECT_EQ(s8(grid.buttons()[k]->GetToolTip()->GetTip()), tips[k]);
    }
    EXPECT_EQ(grid.item_at(3), -1);
    EXPECT_EQ(grid.item_at(-1), -1);
    // Pixel (50, 50) of each scaled bitmap confirms the picture moved with its item: slot 0 is
    // blue, slot 1 red.
    const wxImage first = grid.buttons()[0]->GetBitmapLabel().ConvertToImage();
    EXPECT_EQ(first.GetBlue(50, 50), 255);
    EXPECT_EQ(first.GetRed(50, 50), 0);
    const wxImage second = grid.buttons()[1]->GetBitmapLabel().ConvertToImage();
    EXPECT_EQ(second.GetRed(50, 50), 255);
}

// Rounds to a whole percent with halves away from zero, so 42.5 gives 43 rather than an even 42.
TEST(ScoreLabel, HalvesGoAwayFromZero)
{
    EXPECT_EQ(s8(score_label(42.5)), "43 %");
    EXPECT_EQ(s8(score_label(89.09091186523438)), "89 %");
    EXPECT_EQ(s8(score_label(0.0)), "0 %");
    EXPECT_EQ(s8(score_label(100.0)), "100 %");
}

} // namespace

namespace {

// ---- telling the user -------------------------------------------------------

class Tell : public WindowTest
{
};

// help takes the caption first and the text second, the reverse of notice. Only error drops
// wxCENTRE, uses the error icon and has the caption Error; none of the four boxes offers yes, no
// or cancel.
TEST_F(Tell, BoxesCarryTheirTextCaptionAndStyle)
{
    tell::notice("Neni vybran zadny tok.");
    tell::notice(utf8("Zvolte nejbližší srážkoměrnou stanici."), utf8("Nápověda k položce"));
    tell::help("O programu...", "Verze programu: 1.0");
    tell::error(utf8("Failed to load image"));
    const auto& d = dialogs().shown;
    ASSERT_EQ(d.size(), 4u);
    const struct {
        const char* text;
        const char* caption;
        bool centred;
        bool error_icon;
    } expected[] = {
        {"Neni vybran zadny tok.", "Message", true, false},
        {"Zvolte nejbližší srážkoměrnou stanici.", "Nápověda k položce", true, false},
        {"Verze programu: 1.0", "O programu...", true, false},
        {"Failed to load image", "Error", false, true},
    };
    for (size_t i = 0; i < d.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i].kind, "message");
        EXPECT_EQ(d[i].message_utf8(), expected[i].text);
        EXPECT_EQ(d[i].caption_utf8(), expected[i].caption);
        EXPECT_EQ((d[i].style & wxCENTRE) != 0, expected[i].centred);
        EXPECT_EQ((d[i].style & wxICON_ERROR) != 0, expected[i].error_icon);
        EXPECT_EQ(d[i].style & (wxYES_NO | wxCANCEL), 0);
    }
}

// guarded runs the work and returns true with no box. When the work throws, the step after the
// throw is skipped, so steps ends at 2; the given message is shown once with caption Message, and
// false is returned.
TEST_F(Tell, AFailedRequestSaysSoAndTheRestIsLeftUndone)
{
    int steps = 0;
    EXPECT_TRUE(tell::guarded([&] { ++steps; }, utf8("Výpočet se nepodařilo dokončit.")));
    EXPECT_TRUE(dialogs().shown.empty());

    EXPECT_FALSE(tell::guarded(
        [&] {
            ++steps;
            arma::mat m(2, 2);
            m(5, 5) = 1; // out of bounds: the library throws
            ++steps;
        },
        utf8("Výpočet se nepodařilo dokončit.")));
    EXPECT_EQ(steps, 2);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].message_utf8(), "Výpočet se nepodařilo dokončit.");
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Message");
}

// The harness fails a test on a box it did not look at, and records what wx logs as
// errors for the test to look at.
TEST_F(Tell, WhatATestDoesNotLookAtFailsIt)
{
    tell::notice("Neni vybran zadny tok.");
    // reset with an unread box raises a non-fatal failure, which EXPECT_NONFATAL_FAILURE catches
    // so this test itself still passes.
    EXPECT_NONFATAL_FAILURE(dialogs().reset(), "box the test did not expect");
    tell::notice("Neni vybran zadny tok.");
    EXPECT_EQ(dialogs().shown.size(), 1u);
    dialogs().reset(); // looked at: no failure

    wxLogError(wxASCII_STR("Soubor nelze otevrit"));
    ASSERT_EQ(log().errors.size(), 1u);
    EXPECT_NE(log().errors[0].find("Soubor nelze otevrit"), std::string::npos);
}

// quietly returns false for any thrown exception, std::bad_alloc included, and shows no box either
// way.
TEST_F(Tell, QuietWorkShowsNothingWhenItFails)
{
    EXPECT_TRUE(tell::quietly([] {}));
    EXPECT_FALSE(tell::quietly([] { throw std::bad_alloc(); }));
    EXPECT_FALSE(tell::quietly([] { throw std::runtime_error("x"); }));
    EXPECT_TRUE(dialogs().shown.empty());
}

} // namespace
