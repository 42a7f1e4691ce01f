// The preference-matrix editor, driven inside its real modal loop: the yes/no gate,
// the grid, the cell check, "Defaultní nastavení", "Cancel", "Použít nové nastavení",
// "Load" and "Save".
#include "SetPatMat.h"
#include "editor_support.h"
#include "harness.h"
#include "matice_preferenci.h"
#include "opatreni.h"
#include "text.h"

#include <wx/dir.h>
#include <cstdlib>
#include <wx/settings.h>

#include <sstream>

using namespace th;
using namespace suite_test;

namespace {

// The complete texts the cell check shows for a value above 5 and for one below 0; messages() is
// compared with them exactly, so they must match the shown text in full.
const char* const kAbove5 = "zadaná hodnota musí být v rozsahu 5";
const char* const kBelow0 = "zadaná hodnota musí být v rozsahu 0";

// A text file of the given rows, one line each.
std::string table(const arma::mat& m)
{
    // Values are separated by single spaces with none at the line end, and every row, the last one
    // too, ends in "\n"; with the stream's default precision halves such as 2.5 are written
    // exactly, so a 17-row matrix yields 17 newlines.
    std::ostringstream s;
    for (arma::uword r = 0; r < m.n_rows; ++r) {
        for (arma::uword c = 0; c < m.n_cols; ++c)
            s << (c ? " " : "") << m(r, c);
        s << "\n";
    }
    return s.str();
}

// Fixture with a temporary folder for loaded and saved files and def, the default matrix, which
// every editor below also gets as its default.
class EditorTest : public WindowTest
{
protected:
    TempDir tmp;
    const arma::mat def = vychozi_ParamMat();

    // Every cell that the default holds as an exact half.
    std::vector<std::pair<int, int>> halves() const
    {
        // A cell counts as a half when it differs from its floor; the loops assume def keeps the
        // 17 x 38 shape.
        std::vector<std::pair<int, int>> h;
        for (int r = 0; r < 17; ++r)
            for (int c = 0; c < 38; ++c)
                if (def(r, c) != std::floor(def(r, c)))
                    h.push_back({r, c});
        return h;
    }

    // Writes the content to a file of that name in the temporary folder and returns its path,
    // ready for answer_file.
    wxString file(const char* name, const std::string& content)
    {
        const wxString p = tmp.sub(name);
        write_text(p, content);
        return p;
    }

    // Opens the editor on `param` (the default matrix as the default), lets `drive`
    // act inside its modal loop and returns the result.
    arma::mat run(const arma::mat& param, std::function<void(SetPatMat&)> drive)
    {
        // The second argument is always def here, so the Default button always shows the default
        // matrix.
        SetPatMat dlg(param, def, nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize);
        // Must be registered before ShowModal, because ShowModal does not return until the dialog
        // has ended; drive then runs from inside that loop.
        drive_next_editor(drive);
        // Every way out used in these tests, whether NE, Cancel, Apply or a window-system close,
        // ends the loop with wxID_CANCEL; the result is read from NewParMat, not from this code.
        EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
        // ParMat must still equal the opening matrix after whatever drive did, Load, Default and
        // refused edits included.
        EXPECT_TRUE(same(dlg.ParMat, param)) << "the opening matrix changed";
        return dlg.NewParMat;
    }
};

// ---- construction and the gate ----------------------------------------------

TEST_F(EditorTest, BuiltBehindTheQuestion)
{
    // Built without ShowModal, so the state before the question is answered can be inspected
    // directly.
    SetPatMat dlg(def, def, nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    EXPECT_EQ(dlg.GetClientSize(), wxSize(1550, 700));
    EXPECT_FALSE(dlg.HasFlag(wxCAPTION));
    EXPECT_FALSE(dlg.HasFlag(wxCLOSE_BOX));
    EXPECT_FALSE(dlg.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dlg.GetTitle().empty());
    EXPECT_EQ(s8(dlg.GetName()), "wxID_ANY");
    EXPECT_EQ(dlg.GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));

    // only the question and its buttons are visible
    EXPECT_EQ(s8(dlg.StaticText1->GetLabel()), "Opravdu si přejete měnit \nnastavení preferencí?");
    EXPECT_EQ(dlg.StaticText1->GetPosition(), wxPoint(184, 224));
    EXPECT_EQ(dlg.StaticText1->GetFont().GetPointSize(), 36);
    // Only lower bounds, since the label's size follows the 36 pt font.
    EXPECT_GT(dlg.StaticText1->GetSize().x, 500);
    EXPECT_GT(dlg.StaticText1->GetSize().y, 80);
    EXPECT_TRUE(dlg.StaticText1->IsShown());
    struct B {
        wxButton* b;
        const char* label;
        wxPoint pos;
        wxSize size;
        bool shown;
    };
    // The three action buttons share the 30 px row at y 640 with 20 px gaps, 1035 + 150 + 20 =
    // 1205 and 1205 + 150 + 20 = 1375; Load and Save are 70 px wide, 50 + 70 + 20 = 140.
    const B buttons[] = {{dlg.Button1, "Defaultní nastavení", {1035, 640}, {150, 30}, false},
                         {dlg.Button2, "Cancel", {1205, 640}, {150, 30}, false},
                         // as wide as its label needs where 150 px are too few
                         {dlg.Button3, "Použít nové nastavení", {1375, 640},
                          {std::max(150, dlg.Button3->GetBestSize().x), 30}, false},
                         {dlg.Button4, "ANO", {1000, 200}, {150, 80}, true},
                         {dlg.Button5, "NE", {1000, 300}, {150, 80}, true},
                         {dlg.Button6, "Load", {50, 640}, {70, 30}, false},
                         {dlg.Button7, "Save", {140, 640}, {70, 30}, false}};
    for (const B& b : buttons) {
        SCOPED_TRACE(b.label);
        EXPECT_EQ(s8(b.b->GetLabel()), b.label);
        EXPECT_EQ(b.b->GetPosition(), b.pos);
        EXPECT_EQ(b.b->GetSize(), b.size);
        EXPECT_EQ(b.b->IsShown(), b.shown);
    }
    // ANO carries the same 36 pt size as the question, in bold.
    EXPECT_EQ(dlg.Button4->GetFont().GetPointSize(), 36);
    EXPECT_EQ(dlg.Button4->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(dlg.Grid1->IsShown());

    // the headings and lines, hidden for now
    wxStaticText* heads[11] = {dlg.StaticText2, dlg.StaticText3, dlg.StaticText4,  dlg.StaticText5,
                               dlg.StaticText6, dlg.StaticText7, dlg.StaticText8,  dlg.StaticText9,
                               dlg.StaticText10, dlg.StaticText11, dlg.StaticText12};
    const char* headTexts[11] = {"Preferované téma",
                                 "Funkční typ\nrozvojové \nplochy",
                                 "Prostor pro\nrealizaci HDV",
                                 "Poměr \nnepropustných\na vsakovacích\nploch",
                                 "Propustnost\npůd",
                                 "Sklon\nterénu",
                                 "Výška \nhladiny\npodzemní\nvody",
                                 "Existence\nekologické\nzátěže",
                                 "Přítomnost\nrecipientu",
                                 "Potřeba\núdržby",
                                 "Cena\nopatření\nza m2"};
    // One heading per question, all on the same y 15, left edges in question order.
    const int headX[11] = {370, 580, 750, 891, 995, 1090, 1160, 1238, 1302, 1374, 1455};
    for (int q = 0; q < 11; ++q) {
        SCOPED_TRACE(q + 1);
        EXPECT_EQ(s8(heads[q]->GetLabel()), headTexts[q]);
        EXPECT_EQ(heads[q]->GetPosition(), wxPoint(headX[q], 15));
        EXPECT_EQ(heads[q]->GetFont().GetPointSize(), 8);
        EXPECT_FALSE(heads[q]->IsShown());
    }
    // The top line starts at the grid's left edge and is 1518 px long; its height is read back
    // from itself, so only position, length and direction are fixed.
    EXPECT_EQ(dlg.StaticLine1->GetRect(), wxRect(10, 10, 1518, dlg.StaticLine1->GetSize().y));
    EXPECT_FALSE(dlg.StaticLine1->IsVertical());
    wxStaticLine* lines[13] = {dlg.StaticLine2,  dlg.StaticLine3,  dlg.StaticLine4,  dlg.StaticLine5, dlg.StaticLine6,
                               dlg.StaticLine7,  dlg.StaticLine8,  dlg.StaticLine9,  dlg.StaticLine10,
                               dlg.StaticLine11, dlg.StaticLine12, dlg.StaticLine13, dlg.StaticLine14};
    // the grid's left edge, then one pixel left of the first column of each question
    // and of the grid's end
    const int firstCol[12] = {0, 7, 12, 18, 21, 24, 26, 29, 31, 33, 35, 38};
    for (int k = 0; k < 13; ++k) {
        SCOPED_TRACE(k + 2);
        // k = 0 is the grid's left edge at x 10; every other line uses the grid start 10 plus the
        // 300 px row labels, 310, plus 32 px per column, minus one, e.g. k = 2 with first column 7
        // gives 310 + 224 - 1 = 533, and the last, column 38, gives 310 + 1216 - 1 = 1525.
        const int x = k == 0 ? 10 : 310 + 32 * firstCol[k - 1] - 1;
        EXPECT_EQ(lines[k]->GetPosition(), wxPoint(x, 10));
        EXPECT_EQ(lines[k]->GetSize().y, 70);
        EXPECT_TRUE(lines[k]->IsVertical());
        EXPECT_FALSE(lines[k]->IsShown());
        // Line names run from ID_STATICLINE2 to ID_STATICLINE14, matching the member numbers.
        EXPECT_EQ(s8(lines[k]->GetName()), "ID_STATICLINE" + std::to_string(k + 2));
    }

    // the grid: 17 x 38 cells filling it, labels, every cell centred
    wxGrid* g = dlg.Grid1;
    // 300 px of row labels plus 38 columns of 32 px is 1516, one pixel short of the rectangle's
    // 1517 width.
    EXPECT_EQ(g->GetRect(), wxRect(10, 80, 1517, 554));
    ASSERT_EQ(g->GetNumberRows(), 17);
    ASSERT_EQ(g->GetNumberCols(), 38);
    EXPECT_EQ(g->GetRowLabelSize(), 300);
    EXPECT_EQ(g->GetColLabelSize(), 180);
    EXPECT_EQ(g->GetColLabelTextOrientation(), wxVERTICAL);
    // Dragging column and row sizes is switched off; index 0 stands for all of them.
    EXPECT_FALSE(g->CanDragColSize(0));
    EXPECT_FALSE(g->CanDragRowSize(0));
    EXPECT_TRUE(g->IsEditable());
    EXPECT_EQ(g->GetDefaultCellFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(g->GetDefaultCellFont().GetPointSize(), 10);
    for (int r = 0; r < 17; ++r)
        EXPECT_EQ(g->GetRowSize(r), 22);
    for (int c = 0; c < 38; ++c)
        EXPECT_EQ(g->GetColSize(c), 32);
    EXPECT_EQ(s8(g->GetRowLabelValue(0)), "Suchá (detenční) nádrž");
    EXPECT_EQ(s8(g->GetRowLabelValue(12)), "Tůň / mokřad v urbanizované krajině");
    EXPECT_EQ(s8(g->GetRowLabelValue(16)), "Vodní prvky");
    EXPECT_EQ(s8(g->GetColLabelValue(0)), "Přehřívání");
    EXPECT_EQ(s8(g->GetColLabelValue(10)), "Občanské vybavení");
    EXPECT_EQ(s8(g->GetColLabelValue(24)), "< 5 %");
    EXPECT_EQ(s8(g->GetColLabelValue(37)), "Není relevantní");
    // The column-name array is checked directly, independent of the grid's label.
    EXPECT_EQ(s8(dlg.nazvy_sloupcu[35]), "< 100");
    int h, v;
    g->GetCellAlignment(16, 37, &h, &v);
    EXPECT_EQ(h, wxALIGN_CENTRE);
    EXPECT_EQ(v, wxALIGN_CENTRE);

    // the cell texts: whole numbers, halves away from zero
    for (int r = 0; r < 17; ++r)
        for (int c = 0; c < 38; ++c)
            EXPECT_EQ(s8(g->GetCellValue(r, c)), s8(text_bunky(def(r, c)))) << r << "," << c;
    // The ASSERTs pin the premise that these default cells are halves, so the checks after them
    // really test rounding away from zero: 2.5 shows "3", 1.5 shows "2", 3.5 shows "4".
    ASSERT_EQ(def(0, 4), 2.5);
    EXPECT_EQ(s8(g->GetCellValue(0, 4)), "3");
    ASSERT_EQ(def(0, 5), 1.5);
    EXPECT_EQ(s8(g->GetCellValue(0, 5)), "2");
    ASSERT_EQ(def(3, 4), 3.5);
    EXPECT_EQ(s8(g->GetCellValue(3, 4)), "4");

    // the file dialogs
    EXPECT_EQ(s8(dlg.FileDialog1->GetMessage()), "Select file");
    EXPECT_EQ(s8(dlg.FileDialog1->GetWildcard()), "*.txt");
    EXPECT_TRUE(dlg.FileDialog1->HasFlag(wxFD_OPEN));
    EXPECT_TRUE(dlg.FileDialog2->HasFlag(wxFD_SAVE));
    EXPECT_FALSE(dlg.FileDialog2->HasFlag(wxFD_OVERWRITE_PROMPT));
    // Right after construction NewParMat already equals the opening matrix, here def.
    EXPECT_TRUE(same(dlg.NewParMat, def));
}

TEST_F(EditorTest, NoHandsTheMatrixBackWithItsHalves)
{
    // The default holds 26 halves; if that count moves, the test stops here before comparing
    // anything.
    ASSERT_EQ(halves().size(), 26u);
    // NE ends the dialog without showing the grid; the caller gets the opening matrix with its
    // halves intact and no message.
    const arma::mat out = run(def, [](SetPatMat& e) { click(e.Button5); });
    EXPECT_TRUE(same(out, def));
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(EditorTest, YesRevealsTheEditorAndCancelKeepsTheHalves)
{
    const arma::mat out = run(def, [](SetPatMat& e) {
        // After ANO the grid, the five action buttons, the headings and the lines show, while the
        // question and both answer buttons are hidden and also disabled.
        click(e.Button4);
        for (wxWindow* w : std::vector<wxWindow*>{e.Grid1, e.Button1, e.Button2, e.Button3, e.Button6, e.Button7,
                                                  e.StaticText2, e.StaticText12, e.StaticLine1, e.StaticLine14})
            EXPECT_TRUE(w->IsShown()) << s8(w->GetName());
        EXPECT_FALSE(e.StaticText1->IsShown());
        EXPECT_FALSE(e.Button4->IsShown());
        EXPECT_FALSE(e.Button4->IsEnabled());
        EXPECT_FALSE(e.Button5->IsShown());
        EXPECT_FALSE(e.Button5->IsEnabled());
        edit_cell(e.Grid1, 0, 4, wxASCII_STR("1"));
        // Cancel drops the edit of (0, 4): the result is the opening matrix.
        click(e.Button2);
    });
    EXPECT_TRUE(same(out, def));
}

// The grid shows each half rounded, e.g. "3" for 2.5; Apply with no edit must still hand back
// every one of the 26 halves exactly, not the rounded text.
TEST_F(EditorTest, ApplyWithoutAnEditKeepsTheHalves)
{
    const arma::mat out = run(def, [](SetPatMat& e) {
        click(e.Button4);
        click(e.Button3);
    });
    EXPECT_TRUE(same(out, def));
    for (auto [r, c] : halves())
        EXPECT_EQ(out(r, c), def(r, c)) << r << "," << c;
}

// Edited cells are read as whole numbers: "4" replaces the 2.5 at (0, 4), "5.9" becomes 5 and
// "abc" becomes 0, the last two passing the range check without a message; (3, 4) gets back the
// text it already showed, so it stays 3.5.
TEST_F(EditorTest, ApplyReadsEditedCellsAsWholeNumbers)
{
    const arma::mat out = run(def, [](SetPatMat& e) {
        click(e.Button4);
        edit_cell(e.Grid1, 0, 4, wxASCII_STR("4"));   // a half, edited
        edit_cell(e.Grid1, 1, 0, wxASCII_STR("5.9")); // passes, read as 5
        edit_cell(e.Grid1, 2, 0, wxASCII_STR("abc")); // passes, read as 0
        edit_cell(e.Grid1, 3, 4, wxASCII_STR("4"));   // the text it showed: unchanged
        EXPECT_EQ(s8(e.Grid1->GetCellValue(1, 0)), "5.9");
        EXPECT_EQ(s8(e.Grid1->GetCellValue(2, 0)), "abc");
        click(e.Button3);
    });
    EXPECT_TRUE(dialogs().messages().empty());
    arma::mat want = def;
    want(0, 4) = 4;
    want(1, 0) = 5;
    want(2, 0) = 0;
    EXPECT_TRUE(same(out, want));
    // The cell showed "4" throughout, yet the result keeps the exact 3.5.
    EXPECT_EQ(out(3, 4), 3.5);
}

TEST_F(EditorTest, CellCheckScansTheWholeGridInOrderAndRevertsToTheOpeningValues)
{
    const arma::mat out = run(def, [this](SetPatMat& e) {
        click(e.Button4);
        // values the user could not have typed past the check stand in two cells
        e.Grid1->SetCellValue(0, 10, wxASCII_STR("9"));
        e.Grid1->SetCellValue(5, 3, wxASCII_STR("-2"));
        EXPECT_TRUE(dialogs().messages().empty()) << "a value set by the program is not checked";
        // one edit checks them all, row by row
        edit_cell(e.Grid1, 2, 2, wxASCII_STR("6"));
        EXPECT_EQ(dialogs().messages(), (std::vector<std::string>{kAbove5, kAbove5, kBelow0}));
        for (const ShownDialog& d : dialogs().shown) {
            if (d.kind != "message")
                continue;
            // Every range message uses the caption "Message" and the OK and centre styles.
            EXPECT_EQ(d.caption_utf8(), "Message");
            EXPECT_TRUE(d.style & wxOK);
            EXPECT_TRUE(d.style & wxCENTRE);
        }
        EXPECT_EQ(s8(e.Grid1->GetCellValue(0, 10)), s8(text_bunky(def(0, 10))));
        EXPECT_EQ(s8(e.Grid1->GetCellValue(2, 2)), s8(text_bunky(def(2, 2))));
        EXPECT_EQ(s8(e.Grid1->GetCellValue(5, 3)), s8(text_bunky(def(5, 3))));
        // -1 in a half: reverted to the half's text, and it stays the half
        edit_cell(e.Grid1, 0, 4, wxASCII_STR("-1"));
        EXPECT_EQ(dialogs().messages().size(), 4u);
        EXPECT_EQ(dialogs().messages().back(), kBelow0);
        EXPECT_EQ(s8(e.Grid1->GetCellValue(0, 4)), "3");
        // a value in range raises nothing
        edit_cell(e.Grid1, 0, 0, wxASCII_STR("5"));
        EXPECT_EQ(dialogs().messages().size(), 4u);
        click(e.Button3);
    });
    arma::mat want = def;
    want(0, 0) = 5;
    EXPECT_TRUE(same(out, want));
}

TEST_F(EditorTest, DefaultShowsTheDefaultButRevertsToTheOpeningValues)
{
    // The editor opens on all ones, while its default is def.
    const arma::mat ones(17, 38, arma::fill::ones);
    const arma::mat out = run(ones, [this](SetPatMat& e) {
        click(e.Button4);
        EXPECT_EQ(s8(e.Grid1->GetCellValue(0, 4)), "1");
        // Default puts def's texts in the grid but leaves NewParMat at the opening ones until
        // Apply.
        click(e.Button1);
        EXPECT_TRUE(same(e.NewParMat, arma::mat(17, 38, arma::fill::ones))) << "Default alone changes no result";
        for (int r = 0; r < 17; ++r)
            for (int c = 0; c < 38; ++c)
                ASSERT_EQ(s8(e.Grid1->GetCellValue(r, c)), s8(text_bunky(def(r, c))));
        // The refused -3 goes back to the opening value 1, not to the default's text.
        edit_cell(e.Grid1, 0, 0, wxASCII_STR("-3"));
        EXPECT_EQ(dialogs().messages(), std::vector<std::string>{kBelow0});
        EXPECT_EQ(s8(e.Grid1->GetCellValue(0, 0)), "1");
        click(e.Button3);
    });
    // Applying gives the default's exact values, halves included, except the reverted (0, 0),
    // which is the opening 1.
    arma::mat want = def;
    want(0, 0) = 1;
    EXPECT_TRUE(same(out, want)) << "the default's halves come through, the reverted cell is the opening 1";
}

// ---- Load -------------------------------------------------------------------

TEST_F(EditorTest, LoadRefusesWhatIsNoPreferenceMatrix)
{
    // Two bad matrices of the right shape: a 7 at index (4, 20), reported 1-based as row 5, column
    // 21, and NaN at (16, 37), reported as row 17, column 38.
    arma::mat seven = def, nan = def;
    seven(4, 20) = 7;
    nan(16, 37) = arma::datum::nan;
    struct Bad {
        const char* name;
        std::string content;
        const char* why;
    };
    const Bad bad[] = {
        {"mala.txt", table(arma::mat(3, 3, arma::fill::ones)), "obsahuje matici o 3 řádcích a 3 sloupcích"},
        {"prazdny.txt", "", "je prázdný"},
        {"slova.txt", "jedna dva tri\nctyri pet sest\n", "neobsahuje jen čísla"},
        {"sedm.txt", table(seven), "obsahuje na řádku 5 ve sloupci 21 hodnotu 7;"},
        {"nan.txt", table(nan), "obsahuje na řádku 17 ve sloupci 38 hodnotu nan;"},
    };
    std::vector<wxString> paths;
    for (const Bad& b : bad)
        paths.push_back(file(b.name, b.content));

    const arma::mat out = run(def, [&](SetPatMat& e) {
        click(e.Button4);
        // Editing first means "unchanged" below is checked against an edited grid rather than the
        // default.
        edit_cell(e.Grid1, 1, 1, wxASCII_STR("0"));
        const std::vector<wxString> before = grid_texts(e.Grid1);
        for (size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(bad[i].name);
            dialogs().answer_file(paths[i]);
            const size_t n = dialogs().shown.size();
            click(e.Button6);
            // Each refused load records exactly two dialogs: the file chooser, then one message.
            ASSERT_EQ(dialogs().shown.size(), n + 2);
            EXPECT_EQ(dialogs().shown[n].kind, "file");
            EXPECT_EQ(s8(dialogs().shown[n].message), "Select file");
            const ShownDialog& m = dialogs().shown[n + 1];
            EXPECT_EQ(m.kind, "message");
            EXPECT_EQ(m.caption_utf8(), "Message");
            // The message must contain 'Soubor "<path>" ' directly followed by the reason for that
            // file.
            EXPECT_NE(m.message_utf8().find("Soubor \"" + s8(paths[i]) + "\" " + bad[i].why), std::string::npos)
                << m.message_utf8();
            EXPECT_TRUE(grid_texts(e.Grid1) == before) << "the grid changed";
            // NewParMat still equals the opening matrix, because the edit of (1, 1) reaches it
            // only on Apply.
            EXPECT_TRUE(same(e.NewParMat, vychozi_ParamMat())) << "the matrix changed";
        }
        // cancelled: nothing at all
        const size_t n = dialogs().shown.size();
        // A cancelled chooser records only itself, with no message and no change.
        dialogs().cancel_file();
        click(e.Button6);
        EXPECT_EQ(dialogs().shown.size(), n + 1);
        click(e.Button3);
    });
    arma::mat want = def;
    want(1, 1) = 0;
    EXPECT_TRUE(same(out, want));
}

TEST_F(EditorTest, LoadShowsAGoodFileAndApplyKeepsItsExactValues)
{
    arma::mat m(17, 38);
    for (arma::uword i = 0; i < m.n_elem; ++i)
        m(i) = (i % 11) * 0.5; // 0, 0.5, ... 5
    const wxString path = file("dobry.txt", table(m));

    const arma::mat out = run(def, [&](SetPatMat& e) {
        click(e.Button4);
        dialogs().answer_file(path);
        click(e.Button6);
        EXPECT_TRUE(dialogs().messages().empty());
        // A good load replaces NewParMat at once with the file's exact values, while the grid
        // shows them rounded.
        EXPECT_TRUE(same(e.NewParMat, m));
        for (int r = 0; r < 17; ++r)
            for (int c = 0; c < 38; ++c)
                ASSERT_EQ(s8(e.Grid1->GetCellValue(r, c)), s8(text_bunky(m(r, c))));
        ASSERT_EQ(m(5, 0), 2.5);
        EXPECT_EQ(s8(e.Grid1->GetCellValue(5, 0)), "3");
        // a bad edit after the load goes back to the opening value, not the loaded one
        edit_cell(e.Grid1, 0, 1, wxASCII_STR("8"));
        EXPECT_EQ(dialogs().messages(), std::vector<std::string>{"zadaná hodnota musí být v rozsahu 5"});
        EXPECT_EQ(s8(e.Grid1->GetCellValue(0, 1)), s8(text_bunky(def(0, 1))));
        click(e.Button3);
    });
    arma::mat want = m;
    want(0, 1) = def(0, 1);
    EXPECT_TRUE(same(out, want));
}

TEST_F(EditorTest, ALargerFileIsTakenWhole)
{
    // A 20 x 40 file with values 0 to 5 is not refused for its size; the result is the whole 20 x
    // 40 matrix with only (16, 37) edited.
    arma::mat big(20, 40);
    for (arma::uword i = 0; i < big.n_elem; ++i)
        big(i) = i % 6;
    const wxString path = file("vetsi.txt", table(big));

    const arma::mat out = run(def, [&](SetPatMat& e) {
        click(e.Button4);
        dialogs().answer_file(path);
        click(e.Button6);
        EXPECT_EQ(s8(e.Grid1->GetCellValue(16, 37)), s8(text_bunky(big(16, 37))));
        edit_cell(e.Grid1, 16, 37, wxASCII_STR("2"));
        click(e.Button3);
    });
    arma::mat want = big;
    want(16, 37) = 2;
    EXPECT_TRUE(same(out, want));
}

TEST_F(EditorTest, AWindowSystemCloseHandsBackTheMatrixAsItStands)
{
    arma::mat m(17, 38);
    m.fill(2.5);
    const wxString path = file("pulky.txt", table(m));
    // right after opening: the opening matrix
    EXPECT_TRUE(same(run(def, [](SetPatMat& e) { e.Close(); }), def));
    // right after a load: the loaded halves
    const arma::mat out = run(def, [&](SetPatMat& e) {
        click(e.Button4);
        dialogs().answer_file(path);
        click(e.Button6);
        // Closed straight after a load, with no Apply, the result is already the loaded halves.
        e.Close();
    });
    EXPECT_TRUE(same(out, m));
}

// ---- Save -------------------------------------------------------------------

TEST_F(EditorTest, SaveAndLoadRoundTripExactly)
{
    const wxString path = tmp.sub("ulozena.txt");
    arma::mat saved = def;
    saved(1, 1) = 0;

    // save an edited grid, then cancel: the caller keeps the opening matrix
    EXPECT_TRUE(same(run(def,
                         [&](SetPatMat& e) {
                             // A cancelled save chooser writes nothing; after the edit of (1, 1)
                             // to 0 the save writes the grid and NewParMat already equals saved,
                             // yet Cancel still returns def to the caller.
                             click(e.Button4);
                             dialogs().cancel_file();
                             click(e.Button7);
                             EXPECT_FALSE(wxFileExists(path));
                             edit_cell(e.Grid1, 1, 1, wxASCII_STR("0"));
                             dialogs().answer_file(path);
                             click(e.Button7);
                             EXPECT_TRUE(same(e.NewParMat, saved));
                             click(e.Button2);
                         }),
                     def));
    EXPECT_TRUE(dialogs().messages().empty());
    // The saved file has one line per row, 17 in all, and reads back as saved with the untouched
    // halves exact.
    const std::string text = read_text(path);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    const NactenaMatice n = nacti_matici_preferenci(path);
    ASSERT_EQ(n.vysledek, VysledekNacteni::Nacteno);
    EXPECT_TRUE(same(n.matice, saved)) << "the file keeps the halves the user did not touch";

    // a new editor loads it and hands it back unchanged
    dialogs().reset();
    // A second editor, opened on all ones, loads the file and applies it unchanged.
    const arma::mat out = run(arma::mat(17, 38, arma::fill::ones), [&](SetPatMat& e) {
        click(e.Button4);
        dialogs().answer_file(path);
        click(e.Button6);
        click(e.Button3);
    });
    EXPECT_TRUE(same(out, saved));
    wxArrayString files;
    wxDir::GetAllFiles(tmp.path(), &files, wxEmptyString, wxDIR_FILES);
    // Only the saved file lies in the temporary folder afterwards.
    EXPECT_EQ(files.size(), 1u) << "nothing beside the saved file";
}

TEST_F(EditorTest, AFailedSaveIsReportedAndLeavesNothingBehind)
{
    // a name that is a folder, and a folder that cannot be written (root writes to a
    // read-only folder anyway: then the process file system stands in)
    const wxString taken = tmp.sub("matice.txt");
    make_dirs(taken);
    const wxString locked = tmp.sub("zamceno");
    make_dirs(locked);
    chmod(locked.utf8_str(), 0555);
    // Root is not stopped by the 0555 folder, so a file under /proc serves as the unwritable
    // target then.
    const wxString unwritable = geteuid() == 0 ? wxString(wxASCII_STR("/proc/matice.txt"))
                                               : locked + wxASCII_STR("/matice.txt");
    for (const wxString& target : {taken, unwritable}) {
        SCOPED_TRACE(s8(target));
        dialogs().reset();
        // For each target the save shows exactly one message naming the path in quotes, and a
        // window-system close still hands back def.
        const arma::mat out = run(def, [&](SetPatMat& e) {
            click(e.Button4);
            dialogs().answer_file(target);
            click(e.Button7);
            ASSERT_EQ(dialogs().messages().size(), 1u);
            EXPECT_EQ(dialogs().messages()[0],
                      "Matici preferencí se nepodařilo uložit do souboru \"" + s8(target) + "\".");
            EXPECT_EQ(dialogs().shown.back().caption_utf8(), "Message");
            e.Close();
        });
        EXPECT_TRUE(same(out, def)) << "the values taken for the save";
        EXPECT_FALSE(wxFileExists(target));
    }
    // nothing half-written beside either target
    wxArrayString all;
    // Searched recursively, hidden entries included: no file of any kind may be left under the
    // temporary folder, so neither failed save left a partial file.
    wxDir::GetAllFiles(tmp.path(), &all, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    EXPECT_EQ(all.size(), 0u) << (all.empty() ? "" : s8(all[0]));
    wxArrayString proc;
    // The same check in /proc for any name beginning with matice.txt.
    wxDir::GetAllFiles(wxASCII_STR("/proc"), &proc, wxASCII_STR("matice.txt*"), wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(proc.size(), 0u);
    // The target that is a folder must still be one after the failed save.
    EXPECT_TRUE(wxDirExists(taken));
    chmod(locked.utf8_str(), 0755);
}

} // namespace
