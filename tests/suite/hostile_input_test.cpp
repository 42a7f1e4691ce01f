// What users may type or pick in the suite's windows, from empty cells to numbers
// of forty digits: the preference grids (through their cell editor, then the cell
// check, "Použít nové nastavení", "Save" and "Load"), the eleven questions of the
// measure selection with its hand-over button, and the browser's choice.
#include "Dimenz.h"
#include "Param_mat.h"
#include "Prohlizeni.h"
#include "SetPatMat.h"
#include "TarvellaMain.h"
#include "Vyber.h"
#include "editor_support.h"
#include "harness.h"
#include "matice_preferenci.h"
#include "numfmt.h"
#include "opatreni.h"
#include "text.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

using namespace th;
using namespace suite_test;

namespace {

const char* const kAbove5 = "zadaná hodnota musí být v rozsahu 5";
const char* const kBelow0 = "zadaná hodnota musí být v rozsahu 0";
const char* const kForty = "1234567890123456789012345678901234567890";

// A value typed into a grid cell and what the cell check makes of it: no message and
// the cell keeps the text and counts as `value`, or a message and the opening value
// comes back.
struct CellRow {
    const char* typed;
    const char* message; // nullptr: accepted
    int value;           // accepted: the whole number the cell counts as
};

const CellRow kCellRows[] = {
    {"", nullptr, 0},
    {"---", nullptr, 0},
    {"12,5", kAbove5, 0},   // read as 12
    {"-1", kBelow0, 0},
    {"1e400", nullptr, 1},  // the leading whole number
    {"nan", nullptr, 0},
    {"inf", nullptr, 0},
    {"0x10", nullptr, 0},   // whole numbers are decimal: 0, then junk
    {kForty, kAbove5, 0},   // far beyond 5, however large
    {"řeka ěščž", nullptr, 0},
};

// Types every row into its own cell (row i of the table into grid row i, column
// `col`) and checks each cell check's outcome; returns the matrix the grid should
// then hand back, starting from `opening`.
arma::mat type_rows(wxGrid* g, int col, const arma::mat& opening)
{
    arma::mat want = opening;
    int r = 0;
    for (const CellRow& row : kCellRows) {
        SCOPED_TRACE(std::string("typed \"") + row.typed + "\"");
        const std::string revert = s8(text_bunky(opening(r, col)));
        const size_t before = dialogs().shown.size();
        EXPECT_TRUE(edit_cell(g, r, col, wxString::FromUTF8(row.typed)));
        if (row.message) {
            EXPECT_EQ(dialogs().shown.size(), before + 1);
            EXPECT_EQ(dialogs().messages().back(), row.message);
            EXPECT_EQ(dialogs().shown.back().caption_utf8(), "Message");
            EXPECT_EQ(s8(g->GetCellValue(r, col)), revert);
        } else {
            EXPECT_EQ(dialogs().shown.size(), before);
            EXPECT_EQ(s8(g->GetCellValue(r, col)), row.typed);
            want(r, col) = row.value;
        }
        ++r;
    }
    return want;
}

// A preference-matrix file: the default with one value written as `token`.
std::string file_with(const char* token)
{
    const arma::mat def = vychozi_ParamMat();
    std::ostringstream s;
    for (int r = 0; r < 17; ++r) {
        for (int c = 0; c < 38; ++c)
            s << (c ? " " : "") << (r == 4 && c == 20 ? std::string(token) : to_utf8(fmt_fixed(def(r, c), 1)));
        s << "\n";
    }
    return s.str();
}

// The labels of the ranked grid for these scores: descending, "%.0f %".
std::vector<std::string> ranked_labels(std::vector<double> scores)
{
    std::sort(scores.rbegin(), scores.rend());
    std::vector<std::string> out;
    for (double s : scores)
        out.push_back(s8(fmt_fixed(s, 0)) + " %");
    return out;
}

class HostileSuite : public WindowTest
{
protected:
    TempDir tmp;
    const arma::mat def = vychozi_ParamMat();

    arma::mat run_editor(const arma::mat& param, std::function<void(SetPatMat&)> drive)
    {
        SetPatMat dlg(param, def, nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize);
        drive_next_editor(drive);
        dlg.ShowModal();
        return dlg.NewParMat;
    }
};

// ---- the preference-matrix editor ---------------------------------------------------

TEST_F(HostileSuite, EditorCellsApplySaveAndLoad)
{
    const wxString path = tmp.sub("matice.txt");
    arma::mat want;
    // Column 4 holds halves in some rows: a reverted half stays the exact half.
    const arma::mat applied = run_editor(def, [&](SetPatMat& e) {
        click(e.Button4);
        want = type_rows(e.Grid1, 4, def);
        dialogs().answer_file(path);
        click(e.Button7);
        EXPECT_TRUE(same(e.NewParMat, want)) << "the values taken for the save";
        click(e.Button3);
    });
    EXPECT_TRUE(same(applied, want));
    EXPECT_TRUE(applied.is_finite());
    EXPECT_EQ(applied(0, 4), 0.0);
    EXPECT_EQ(applied(2, 4), def(2, 4)) << "12,5 reverted";
    EXPECT_EQ(applied(4, 4), 1.0) << "1e400 counts as 1";

    // The saved file holds the same numbers, written without a decimal comma in
    // either locale, and a new editor loads them back exactly.
    const std::string text = read_text(path);
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    const arma::mat loaded = run_editor(arma::mat(17, 38, arma::fill::ones), [&](SetPatMat& e) {
        click(e.Button4);
        dialogs().answer_file(path);
        click(e.Button6);
        EXPECT_TRUE(same(e.NewParMat, want));
        click(e.Button3);
    });
    EXPECT_TRUE(same(loaded, want));
    for (const std::string& m : dialogs().messages())
        EXPECT_TRUE(m == kAbove5 || m == kBelow0) << m;
}

// The hostile texts as the file names typed into "Save" and "Load": each name is a
// file of its own that reads back exactly; no name at all is the folder itself, which
// neither saves nor loads, and says so.
TEST_F(HostileSuite, EditorSavesAndLoadsUnderHostileFileNames)
{
    arma::mat saved = def;
    saved(0, 0) = 4;
    std::vector<wxString> names;
    for (const CellRow& row : kCellRows)
        if (*row.typed)
            names.push_back(tmp.path() + wxFILE_SEP_PATH + wxString::FromUTF8(row.typed));
    const wxString folder = tmp.path() + wxFILE_SEP_PATH;

    const arma::mat out = run_editor(def, [&](SetPatMat& e) {
        click(e.Button4);
        edit_cell(e.Grid1, 0, 0, wxASCII_STR("4"));
        for (const wxString& p : names) {
            SCOPED_TRACE("save " + s8(p));
            dialogs().answer_file(p);
            click(e.Button7);
            EXPECT_TRUE(wxFileExists(p));
        }
        EXPECT_TRUE(dialogs().messages().empty());
        dialogs().answer_file(folder);
        click(e.Button7);
        EXPECT_EQ(dialogs().messages(), std::vector<std::string>{"Matici preferencí se nepodařilo uložit do souboru \"" +
                                                                 s8(folder) + "\"."});
        dialogs().answer_file(folder);
        click(e.Button6);
        ASSERT_EQ(dialogs().messages().size(), 2u);
        EXPECT_EQ(dialogs().messages()[1].rfind("Soubor \"" + s8(folder) + "\" nelze načíst jako matici čísel", 0), 0u);

        for (const wxString& p : names) {
            SCOPED_TRACE("load " + s8(p));
            click(e.Button1); // the default's texts, then the file's
            dialogs().answer_file(p);
            click(e.Button6);
            EXPECT_TRUE(same(e.NewParMat, saved));
            EXPECT_EQ(s8(e.Grid1->GetCellValue(0, 0)), "4");
        }
        EXPECT_EQ(dialogs().messages().size(), 2u);
        click(e.Button3);
    });
    EXPECT_TRUE(same(out, saved));
}

// A file whose one value is a hostile text: refused with its reason, and neither the
// grid nor the matrix changes.
TEST_F(HostileSuite, EditorLoadRefusesHostileValuesInAFile)
{
    struct FileRow {
        std::vector<const char*> tokens;
        const char* why;
    };
    const FileRow rows[] = {
        {{"---", "12,5", "0x10", "1e400"}, "neobsahuje jen čísla"},
        {{"-1"}, "obsahuje na řádku 5 ve sloupci 21 hodnotu -1;"},
        {{"nan"}, "obsahuje na řádku 5 ve sloupci 21 hodnotu nan;"},
        {{"inf"}, "obsahuje na řádku 5 ve sloupci 21 hodnotu inf;"},
        {{kForty}, "obsahuje na řádku 5 ve sloupci 21 hodnotu 1.23457e+39;"},
        {{"řeka ěščž"}, "nelze načíst jako matici čísel"},
        {{""}, "nelze načíst jako matici čísel"}, // a line one value short
    };
    struct Case {
        wxString path;
        const char* why;
        std::string token;
    };
    std::vector<Case> cases;
    int n = 0;
    for (const FileRow& row : rows)
        for (const char* token : row.tokens) {
            const wxString p = tmp.sub(("soubor" + std::to_string(n++) + ".txt").c_str());
            write_text(p, file_with(token));
            cases.push_back({p, row.why, token});
        }

    const arma::mat out = run_editor(def, [&](SetPatMat& e) {
        click(e.Button4);
        const std::vector<wxString> before = grid_texts(e.Grid1);
        for (const Case& c : cases) {
            SCOPED_TRACE("token \"" + c.token + "\"");
            dialogs().answer_file(c.path);
            const size_t k = dialogs().shown.size();
            click(e.Button6);
            ASSERT_EQ(dialogs().shown.size(), k + 2);
            const ShownDialog& m = dialogs().shown[k + 1];
            EXPECT_EQ(m.caption_utf8(), "Message");
            EXPECT_EQ(m.message_utf8().rfind("Soubor \"" + s8(c.path) + "\" " + c.why, 0), 0u) << m.message_utf8();
            EXPECT_NE(m.message_utf8().find("Matice preferencí zůstala beze změny."), std::string::npos);
            EXPECT_TRUE(grid_texts(e.Grid1) == before);
            EXPECT_TRUE(same(e.NewParMat, def));
        }
        click(e.Button3);
    });
    EXPECT_TRUE(same(out, def));
}

// ---- the simple preference-matrix window ---------------------------------------------

TEST_F(HostileSuite, SimpleWindowCellsAndApply)
{
    auto* w = new Param_mat(nullptr, 1, wxDefaultPosition, wxDefaultSize);
    w->Show();
    pump();
    const arma::mat want = type_rows(w->Grid1, 7, w->ParMat);
    click(w->Button3);
    EXPECT_TRUE(same(w->NewParMat, want));
    EXPECT_EQ(w->NewParMat(4, 7), 1.0);
    EXPECT_EQ(arma::accu(w->NewParMat), 1.0) << "every other cell empty, read as 0";
}

// ---- the measure selection ---------------------------------------------------------

class HostileVyber : public WindowTest
{
protected:
    Vyber* w = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        w = new Vyber(nullptr, 1);
        w->Show();
        pump();
    }

    // Controls by their window names ("ID_CHOICE5", "ID_TEXTPROC5").
    template <class T> T* named(const char* prefix, int k) const
    {
        return dynamic_cast<T*>(wxWindow::FindWindowByName(wxString::FromUTF8(prefix + std::to_string(k)), w));
    }
    wxChoice* question(int k) const { return named<wxChoice>("ID_CHOICE", k); }

    std::vector<std::string> labels() const
    {
        std::vector<std::string> out;
        for (int k = 1; k <= 17; ++k)
            out.push_back(s8(named<wxStaticText>("ID_TEXTPROC", k)->GetLabel()));
        return out;
    }

    // The one dimensioning window open.
    static Dimenz* dimensioning_window()
    {
        Dimenz* found = nullptr;
        int n = 0;
        for (wxWindow* t : wxTopLevelWindows)
            if (auto* d = dynamic_cast<Dimenz*>(t); d && !d->IsBeingDeleted())
                found = d, ++n;
        EXPECT_EQ(n, 1);
        return found;
    }
};

// Every item of every question, answered alone, then taken back: one answer scores
// each measure 20 points per preference point (a 0 excludes it), in descending order;
// with the answer taken back nothing is answered and every measure shows 0 %.
TEST_F(HostileVyber, EveryItemOfEveryQuestionThenUnanswered)
{
    const std::vector<int>& offset = ofsety_otazek();
    for (int q = 1; q <= 11; ++q) {
        wxChoice* c = question(q);
        for (int item = 0; item <= static_cast<int>(c->GetCount()); ++item) {
            const int sel = item < static_cast<int>(c->GetCount()) ? item : wxNOT_FOUND;
            SCOPED_TRACE("question " + std::to_string(q) + ", item " + std::to_string(sel));
            choose(c, sel);
            std::vector<double> scores(17, 0.0);
            if (sel >= 0)
                for (int m = 0; m < 17; ++m)
                    scores[m] = 20.0 * w->Default_Mat(m, offset[q - 1] + sel);
            EXPECT_EQ(labels(), ranked_labels(scores));
            EXPECT_TRUE(w->SumVec.is_finite());
            EXPECT_TRUE(w->BitmapButton17->IsEnabled());
        }
        EXPECT_EQ(c->GetSelection(), wxNOT_FOUND);
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

// The hostile texts typed into the first answer's column through "Změna parametrů",
// applied: the next answer scores with the whole numbers the cells were taken as.
TEST_F(HostileVyber, ScoresWithTheValuesTypedIntoTheEditor)
{
    arma::mat want;
    drive_next_editor([&](SetPatMat& e) {
        click(e.Button4);
        want = type_rows(e.Grid1, 0, e.ParMat);
        click(e.Button3);
    });
    menu(w, Vyber::Zmen_Param);
    pump();
    ASSERT_TRUE(same(w->ParamMat, want));
    choose(w->Choice1, 0);
    std::vector<double> scores;
    for (int m = 0; m < 17; ++m)
        scores.push_back(20.0 * want(m, 0));
    EXPECT_EQ(labels(), ranked_labels(scores));
    EXPECT_EQ(labels()[16], "0 %") << "a cell taken as 0 excludes its measure";
}

// The hand-over after answers that were given and taken back: a taken-back answer
// passes as unanswered.
TEST_F(HostileVyber, HandOverAfterEveryTypeAndSlope)
{
    struct Row {
        int type, slope; // the final answers; -1: answered first, then taken back
        int wantType, wantSlope;
    };
    const Row rows[] = {{0, 1, 0, 2}, {1, -1, 1, -1}, {2, 0, 2, 1}, {3, 1, 3, 2}, {4, -1, 4, -1}, {-1, 0, 5, 1},
                        {-1, -1, 5, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type) + ", slope " + std::to_string(r.slope));
        choose(w->Choice2, 2);
        choose(w->Choice6, 1);
        choose(w->Choice2, r.type);
        choose(w->Choice6, r.slope);
        click(w->Button12);
        pump();
        Dimenz* d = dimensioning_window();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Choice1->GetSelection(), r.wantType);
        EXPECT_EQ(d->Kategorie_1->GetSelection(), r.type >= 0 ? 0 : wxNOT_FOUND);
        EXPECT_EQ(d->Kategorie_7->GetSelection(), r.type >= 0 ? 3 : wxNOT_FOUND);
        EXPECT_EQ(d->Sklon_1->GetSelection(), r.wantSlope);
        EXPECT_EQ(d->Sklon_7->GetSelection(), r.wantSlope);
        EXPECT_EQ(d->Sklon_8->GetSelection(), wxNOT_FOUND);
        d->Destroy();
        pump();
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

// ---- the suite's main window ---------------------------------------------------------

// Nothing is typed in the main window but the catalogue folder in its folder dialog:
// a folder named after each hostile text holds the catalogue, which opens from it;
// no folder at all (the dialog cancelled) is the not-found message.
TEST_F(HostileSuite, CatalogueFromFoldersOfHostileNames)
{
    ScopedCwd cwd(tmp.path()); // no "HDV" here
    ViewerRecorder viewer;
    const char* const catalogue = "00_Katalog_opatøení.pdf";
    size_t opened = 0;
    for (const CellRow& row : kCellRows) {
        SCOPED_TRACE(std::string("folder \"") + row.typed + "\"");
        auto* f = new TarvellaFrame(nullptr, wxID_ANY);
        f->Show();
        pump();
        dialogs().reset();
        if (*row.typed) {
            const wxString dir = tmp.sub(row.typed);
            make_dirs(dir);
            write_text(dir + wxFILE_SEP_PATH + wxString::FromUTF8(catalogue), "%PDF-1.4\n");
            dialogs().answer_dir(dir);
            click(f->BitmapButton4);
            const auto paths = viewer.opened(++opened);
            ASSERT_EQ(paths.size(), opened);
            EXPECT_EQ(paths.back(), s8(dir) + "/" + catalogue);
            EXPECT_EQ(f->myDIRPath, dir);
            EXPECT_TRUE(dialogs().messages().empty());
        } else {
            dialogs().cancel_dir();
            click(f->BitmapButton4);
            EXPECT_EQ(dialogs().messages(),
                      std::vector<std::string>{"Katalog opatøení nebyl v pøiložené složce (HDV) nalezen."});
            EXPECT_EQ(dialogs().shown.back().caption_utf8(), "Message");
        }
        f->Destroy();
        pump();
    }
    EXPECT_EQ(viewer.opened(opened, 200).size(), opened);
}

// ---- the measure description browser ------------------------------------------------

TEST_F(HostileSuite, BrowserChoiceThroughEveryItem)
{
    auto* w = new Prohlizeni(nullptr, 1, wxDefaultPosition, wxDefaultSize);
    w->Show();
    pump();
    wxTextCtrl* texts[7] = {w->TextCtrl1, w->TextCtrl2, w->TextCtrl3, w->TextCtrl4,
                            w->TextCtrl5, w->TextCtrl6, w->TextCtrl7};
    std::vector<wxString> before;
    for (wxTextCtrl* t : texts) {
        EXPECT_FALSE(t->IsEditable()) << "nothing can be typed into the texts";
        before.push_back(t->GetValue());
    }
    for (int sel : {0, 1, 2, 3, 4, 5, 6, 7, 8, wxNOT_FOUND}) {
        SCOPED_TRACE(sel);
        choose(w->Choice1, sel);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(texts[k]->GetValue(), before[k]);
        EXPECT_EQ(w->Notebook1->GetSelection(), 0);
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

} // namespace
