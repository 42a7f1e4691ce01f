// The enforcement tools window: construction, scoring and ranking through the four
// choices, the ranked grid, the instrument documents and the help boxes.
#include "documents.h"
#include "harness.h"
#include "nastroje.h"
#include "pictures.h"
#include "prosazovani.h"
#include "ranked_grid.h"
#include "text.h"

#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/tooltip.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <cstring>

using namespace th;

namespace {

// Instrument names in catalogue order, indexed by instrument number − 1. They give the document
// file names and the tooltips the grid must show.
const char* const kNames[18] = {"Technické normy a právní předpisy",
                                "Městské standardy",
                                "Územní plánování",
                                "Environmentální parametry ploch",
                                "Oborové generely",
                                "Strategické plány",
                                "Pravidla pro investory",
                                "Funkce koordinátora",
                                "Participativní procesy",
                                "Řízení projektů",
                                "Spolupráce se soukromým sektorem",
                                "Přímá veřejná podpora",
                                "Daňové úlevy",
                                "Zelené bankovní produkty",
                                "Poplatky",
                                "Poradenství",
                                "Environmentální osvěta",
                                "Zelený marketing a certifikace"};
// Pictogram data in the same order. The tests compare the window's arrays to these by pointer and
// compare the drawn pixels to the images built from them.
const char* const* const kPictures[18] = {NP_01_xpm, NP_02_xpm, NP_03_xpm, NP_04_xpm, NP_05_xpm, NP_06_xpm,
                                          NP_07_xpm, NP_08_xpm, NP_09_xpm, NP_10_xpm, NP_11_xpm, NP_12_xpm,
                                          NP_13_xpm, NP_14_xpm, NP_15_xpm, NP_16_xpm, NP_17_xpm, NP_18_xpm};
// The message shown when a document cannot be opened from the folder, and the folder dialog's
// prompt.
const char* const kNotFound = "Zvolené opatření HDV nebylo nalezeno.";
const char* const kPrompt = "Zvolte složku s katalogem opatření HDV";

// k is the 1-based question number and must be 1 to 4.
wxChoice* choice(prosazovani* w, int k)
{
    wxChoice* c[4] = {w->Choice1, w->Choice2, w->Choice3, w->Choice4};
    return c[k - 1];
}
// k is the 1-based slot number, 1 to 18, which runs across six columns and three rows.
wxBitmapButton* slot(prosazovani* w, int k)
{
    wxBitmapButton* b[18] = {w->BitmapButton1,  w->BitmapButton2,  w->BitmapButton3,  w->BitmapButton4,
                             w->BitmapButton5,  w->BitmapButton6,  w->BitmapButton7,  w->BitmapButton8,
                             w->BitmapButton9,  w->BitmapButton10, w->BitmapButton11, w->BitmapButton12,
                             w->BitmapButton13, w->BitmapButton14, w->BitmapButton15, w->BitmapButton16,
                             w->BitmapButton17, w->BitmapButton18};
    return b[k - 1];
}
// The score label under slot k, k from 1 to 18.
wxStaticText* label(prosazovani* w, int k)
{
    wxStaticText* t[18] = {w->text_procenta1,  w->text_procenta2,  w->text_procenta3,  w->text_procenta4,
                           w->text_procenta5,  w->text_procenta6,  w->text_procenta7,  w->text_procenta8,
                           w->text_procenta9,  w->text_procenta10, w->text_procenta11, w->text_procenta12,
                           w->text_procenta13, w->text_procenta14, w->text_procenta15, w->text_procenta16,
                           w->text_procenta17, w->text_procenta18};
    return t[k - 1];
}
// The "i" help button of question k, k from 1 to 4.
wxButton* help(prosazovani* w, int k)
{
    wxButton* b[4] = {w->Button1, w->Button2, w->Button3, w->Button4};
    return b[k - 1];
}

// Whether slot k's button holds the pictogram of instrument m (1-based).
bool shows(prosazovani* w, int k, int m)
{
    // The bitmap currently on the button, not the one it was built with, so this follows the
    // ranking.
    const wxImage shown = slot(w, k)->GetBitmapLabel().ConvertToImage();
    const wxImage want(kPictures[m - 1]);
    // Failing to convert or a size mismatch returns false before memcmp is reached.
    if (!shown.IsOk() || shown.GetSize() != want.GetSize())
        return false;
    // 100 * 100 * 3 bytes is the RGB data of a 100 × 100 picture, the size of the slot buttons.
    // Alpha is not compared.
    return memcmp(shown.GetData(), want.GetData(), 100 * 100 * 3) == 0;
}

// The file the window is expected to open for instrument m. For example, instrument 10 gives
// dir/Řízení projektů.pdf.
wxString doc(const wxString& dir, int m) { return dir + wxFILE_SEP_PATH + utf8(kNames[m - 1]) + wxASCII_STR(".pdf"); }

// Each test starts with its own freshly opened window in w.
class ProsazovaniTest : public WindowTest
{
protected:
    // Tests that close this window reassign w to a new one.
    prosazovani* w = nullptr;

    void SetUp() override
    {
        // The harness is set up before any window is created.
        WindowTest::SetUp();
        w = open_module();
    }

    // As the suite's main window does it.
    static prosazovani* open_module(const wxString& folder = wxString())
    {
        // The id and the default geometry passed here are ignored by the constructor, as a later
        // test shows.
        auto* p = new prosazovani(nullptr, 1, wxDefaultPosition, wxDefaultSize);
        // Set before Show. An empty folder means none has been chosen yet, so the first slot click
        // asks for one.
        p->myDIRPath = folder;
        p->Show(true);
        // Pending events are processed so the window is shown and laid out before a test inspects
        // it.
        pump();
        return p;
    }

    // A catalogue folder holding the documents of all instruments.
    static wxString catalogue(const TempDir& tmp, const char* name = "HDV")
    {
        // A subfolder of tmp, created here, holding one file per instrument. Each file contains
        // only a PDF header line.
        const wxString dir = tmp.sub(name);
        make_dirs(dir);
        for (int m = 1; m <= 18; ++m)
            write_text(doc(dir, m), "%PDF-1.4\n");
        return dir;
    }

    // The window reports a missing document in a centred message box with the caption "Message".
    void expect_not_found(const ShownDialog& d)
    {
        EXPECT_EQ(d.kind, "message");
        EXPECT_EQ(d.message_utf8(), kNotFound);
        EXPECT_EQ(d.caption_utf8(), "Message");
        EXPECT_TRUE(d.style & wxCENTRE);
    }
};

// ---- construction ---------------------------------------------------------

TEST_F(ProsazovaniTest, FrameMenuStatusBarAndFolderDialog)
{
    // The title and name are checked through UTF-8 so the diacritics compare exactly.
    EXPECT_EQ(s8(w->GetTitle()), "Nástroje prosazování");
    EXPECT_EQ(s8(w->GetName()), "wxID_ANY");
    EXPECT_NE(w->GetId(), 1) << "the id passed in is not used";
    // the client area was set to 1380 x 495 before the menu and status bars took their room
    EXPECT_EQ(w->GetClientSize().x, 1380);
    EXPECT_EQ(w->GetClientSize().y + w->StatusBar1->GetSize().y + w->GetMenuBar()->GetSize().y, 495);
    // The background is the system's inactive-caption colour.
    EXPECT_EQ(w->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));
    EXPECT_EQ(w->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE, wxDEFAULT_FRAME_STYLE);
    EXPECT_EQ(w->GetParent(), nullptr);

    wxMenuBar* mb = w->GetMenuBar();
    ASSERT_EQ(mb, w->MenuBar1);
    ASSERT_EQ(mb->GetMenuCount(), 1u);
    EXPECT_EQ(s8(mb->GetMenuLabelText(0)), "Nápověda");
    ASSERT_EQ(mb->GetMenu(0), w->Menu1);
    ASSERT_EQ(w->Menu1->GetMenuItemCount(), 1u);
    EXPECT_EQ(w->Menu1->FindItemByPosition(0), w->MenuItem1);
    EXPECT_EQ(s8(w->MenuItem1->GetItemLabelText()), "O modulu");
    EXPECT_TRUE(w->MenuItem1->GetHelp().empty());
    EXPECT_EQ(w->MenuItem1->GetKind(), wxITEM_NORMAL);
    EXPECT_EQ(w->MenuItem1->GetAccel(), nullptr);

    EXPECT_EQ(w->GetStatusBar(), w->StatusBar1);
    EXPECT_EQ(s8(w->StatusBar1->GetName()), "ID_STATUSBAR1");
    EXPECT_EQ(w->StatusBar1->GetFieldsCount(), 1);
    // A negative width is a variable-width field, so the single field stretches with the bar.
    EXPECT_EQ(w->StatusBar1->GetStatusWidth(0), -10);
    EXPECT_EQ(w->StatusBar1->GetStatusStyle(0), wxSB_NORMAL);
    EXPECT_FALSE(w->StatusBar1->GetWindowStyleFlag() & wxSTB_SIZEGRIP);
    EXPECT_TRUE(w->StatusBar1->GetStatusText().empty());

    // At construction the folder dialog is only prepared: it has its prompt, no path, and is not
    // shown. No folder, file name or path has been stored yet.
    EXPECT_EQ(s8(w->DirDialog1->GetMessage()), kPrompt);
    EXPECT_TRUE(w->DirDialog1->GetPath().empty());
    EXPECT_FALSE(w->DirDialog1->IsShown());
    EXPECT_TRUE(w->myDIRPath.empty());
    EXPECT_TRUE(w->myFILE.empty());
    EXPECT_TRUE(w->myPath.empty());
}

// The ids run consecutively through 3 boxes, 4 texts, 4 help buttons, 4 choices, 18 slots and 18
// labels, which is 51 ids. The menu item and status bar follow at first + 51 and first + 52.
TEST_F(ProsazovaniTest, IdentifiersFollowTheDeclarationOrder)
{
    std::vector<wxWindow*> order{w->StaticBox1, w->StaticBox2, w->StaticBox3};
    for (int k = 1; k <= 4; ++k)
        order.push_back(k == 1 ? w->StaticText1 : k == 2 ? w->StaticText2 : k == 3 ? w->StaticText3 : w->StaticText4);
    for (int k = 1; k <= 4; ++k)
        order.push_back(help(w, k));
    for (int k = 1; k <= 4; ++k)
        order.push_back(choice(w, k));
    for (int k = 1; k <= 18; ++k)
        order.push_back(slot(w, k));
    for (int k = 1; k <= 18; ++k)
        order.push_back(label(w, k));
    const int first = w->StaticBox1->GetId();
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i]->GetId(), first + static_cast<int>(i)) << s8(order[i]->GetName());
    EXPECT_EQ(w->MenuItem1->GetId(), first + 51);
    EXPECT_EQ(w->StatusBar1->GetId(), first + 52);
}

TEST_F(ProsazovaniTest, QuestionBlockStartsUnanswered)
{
    struct Q {
        const char* label;
        std::vector<const char*> items;
    };
    // Expected captions and option lists of the four questions, in choice order.
    const Q q[4] = {
        {"Úroveň zavádění nástrojů", {"Nadnárodní", "Národní", "Městské / obecní", "Lokální"}},
        {"Přímo ovlivněný subjekt",
         {"Veřejný investor", "Soukromý investor", "Vlastník nemovitosti", "Uživatel nemovitosti",
          "Správce nemovitosti"}},
        {"Procesní fáze uplatnení", {"Plánovací", "Realizační", "Provozní"}},
        {"Typ rozvojových ploch",
         {"Bytové domy", "Rodinné domy", "Výroba a skladování", "Občanská vybavenost", "Rekreace - parky"}},
    };
    wxStaticText* labels[4] = {w->StaticText1, w->StaticText2, w->StaticText3, w->StaticText4};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        // The question rows sit at y = 40, 70, 100 and 130. Each label is 5 px lower, the help
        // button is at x 336 and the choice at x 373.
        const int y = 40 + 30 * (k - 1);
        wxChoice* c = choice(w, k);
        EXPECT_EQ(c->GetSelection(), wxNOT_FOUND);
        ASSERT_EQ(c->GetCount(), q[k - 1].items.size());
        for (unsigned i = 0; i < c->GetCount(); ++i)
            EXPECT_EQ(s8(c->GetString(i)), q[k - 1].items[i]);
        EXPECT_EQ(c->GetPosition(), wxPoint(373, y));
        // 160 px wide, or as wide as its longest item needs
        EXPECT_GE(c->GetSize().x, 160);
        EXPECT_LE(c->GetBestSize().x, std::max(c->GetSize().x, 160));
        EXPECT_EQ(c->GetSize().y, 25);
        EXPECT_TRUE(c->IsEnabled());
        EXPECT_EQ(s8(c->GetName()), "ID_CHOICE" + std::to_string(k));
        EXPECT_EQ(s8(labels[k - 1]->GetLabel()), q[k - 1].label);
        EXPECT_EQ(labels[k - 1]->GetPosition(), wxPoint(30, y + 5));
        EXPECT_EQ(s8(labels[k - 1]->GetName()), "ID_STATICTEXT" + std::to_string(k));
        EXPECT_EQ(s8(help(w, k)->GetLabel()), "i");
        EXPECT_EQ(help(w, k)->GetPosition(), wxPoint(336, y));
        EXPECT_EQ(help(w, k)->GetSize(), wxSize(25, 25));
        EXPECT_TRUE(help(w, k)->IsEnabled());
        EXPECT_EQ(s8(help(w, k)->GetName()), "ID_BUTTON" + std::to_string(k));
    }
    struct B {
        wxStaticBox* box;
        wxPoint pos;
        wxSize size;
    };
    // The three boxes frame the label, help-button and choice columns. They touch at x 329 and x
    // 368, one pixel of overlap each.
    const B boxes[3] = {{w->StaticBox1, {10, 30}, {320, 130}},
                        {w->StaticBox2, {329, 30}, {40, 130}},
                        {w->StaticBox3, {368, 30}, {170, 130}}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("box " + std::to_string(k + 1));
        EXPECT_TRUE(boxes[k].box->GetLabel().empty());
        EXPECT_EQ(boxes[k].box->GetPosition(), boxes[k].pos);
        EXPECT_EQ(boxes[k].box->GetSize(), boxes[k].size);
        EXPECT_EQ(s8(boxes[k].box->GetName()), "ID_STATICBOX" + std::to_string(k + 1));
    }
}

TEST_F(ProsazovaniTest, GridStartsInCatalogueOrderDisabledWithoutTooltips)
{
    // Six columns 120 px apart and three rows 140 px apart. Slot k sits at column (k − 1) % 6, row
    // (k − 1) / 6, so slot 8 is at (770, 170).
    const int xs[6] = {650, 770, 890, 1010, 1130, 1250};
    const int ys[3] = {30, 170, 310};
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        wxBitmapButton* b = slot(w, k);
        wxStaticText* l = label(w, k);
        EXPECT_FALSE(b->IsEnabled());
        // Before any answer, slot k shows instrument k, disabled and with no tooltip.
        EXPECT_TRUE(shows(w, k, k));
        EXPECT_EQ(b->GetToolTip(), nullptr);
        EXPECT_EQ(b->GetPosition(), wxPoint(xs[(k - 1) % 6], ys[(k - 1) / 6]));
        EXPECT_EQ(b->GetSize(), wxSize(100, 100));
        EXPECT_TRUE(b->GetWindowStyleFlag() & wxBU_AUTODRAW);
        EXPECT_EQ(s8(b->GetName()), "ID_BITMAPBUTTON" + std::to_string(k));
        EXPECT_EQ(s8(l->GetLabel()), "%");
        // The label's top is 100 px below the button's top, directly under the 100 × 100 button.
        EXPECT_EQ(l->GetPosition(), wxPoint(xs[(k - 1) % 6], ys[(k - 1) / 6] + 100));
        EXPECT_EQ(s8(l->GetName()), "ID_TEXTPROC" + std::to_string(k));
        const wxFont f = l->GetFont();
        EXPECT_EQ(f.GetPointSize(), 12);
        EXPECT_EQ(f.GetFamily(), wxFONTFAMILY_SWISS);
        EXPECT_EQ(f.GetStyle(), wxFONTSTYLE_NORMAL);
        EXPECT_EQ(f.GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_FALSE(f.GetUnderlined());
    }
    // the built-in data in catalogue order, which the slots hold until the first answer
    EXPECT_TRUE(arma::approx_equal(w->ParamMat, relevance_nastroju(), "absdiff", 0.0));
    ASSERT_EQ(w->EvaluMat.n_rows, 18u);
    ASSERT_EQ(w->EvaluMat.n_cols, 4u);
    // A new window fills EvaluMat with -1. A scoring replaces unanswered columns with 0, so this
    // tells the unscored state apart.
    EXPECT_TRUE(arma::all(w->EvaluMat.as_col() == -1.0));
    ASSERT_EQ(w->SumVec.n_elem, 18u);
    EXPECT_TRUE(arma::all(w->SumVec == 0.0));
    ASSERT_EQ(w->poradi_opatreni.n_elem, 18u);
    ASSERT_EQ(w->poradi_opatreni_.n_elem, 18u);
    for (int i = 0; i < 18; ++i) {
        // poradi_opatreni holds 1-based instrument numbers, while opatreni_ve_slotu gives 0-based
        // ones.
        EXPECT_EQ(w->poradi_opatreni(i), i + 1);
        EXPECT_EQ(s8(w->nazvy_opatreni[i]), kNames[i]);
        EXPECT_EQ(w->arrayOfXpm[i], kPictures[i]);
        EXPECT_EQ(w->opatreni_ve_slotu(i), i);
        // and so do the ranked copies
        EXPECT_EQ(w->poradi_opatreni_(i), i + 1);
        EXPECT_EQ(s8(w->nazvy_opatreni_[i]), kNames[i]);
        EXPECT_EQ(w->arrayOfXpm_[i], kPictures[i]);
    }
    // A slot past the last gives -1.
    EXPECT_EQ(w->opatreni_ve_slotu(18), -1);
}

TEST_F(ProsazovaniTest, ConstructorIdPositionAndSizeHaveNoEffect)
{
    // Arguments that differ from the fixture's window must still give the same geometry.
    auto* odd = new prosazovani(nullptr, 77, wxPoint(400, 300), wxSize(200, 100));
    odd->Show(true);
    pump();
    EXPECT_NE(odd->GetId(), 77);
    EXPECT_EQ(odd->GetSize(), w->GetSize());
    EXPECT_EQ(odd->GetClientSize(), w->GetClientSize());
    EXPECT_EQ(odd->GetPosition(), w->GetPosition());
}

// ---- scoring and ranking --------------------------------------------------

// Every answer reaches the ranking as its question's option, whatever the order of
// the answers, and the grid shows the ranking: labels, tooltips, pictures, enabled.
// The scores and orders themselves are tested headless with rank_items.
TEST_F(ProsazovaniTest, TheGridShowsTheRankingOfTheChosenAnswers)
{
    // The answers a scenario applies to the window, one choose per pair.
    struct Answers {
        const char* name;
        // Applying a question again replaces its earlier option, so the expected answers keep the
        // last one.
        std::vector<std::pair<int, int>> given; // question, option, in the order given
    };
    const Answers sets[] = {
        {"question 1: Nadnárodní changed to Lokální", {{1, 0}, {1, 3}}},
        {"all four, backwards", {{4, 1}, {3, 2}, {2, 1}, {1, 3}}},
        {"questions 2 to 4 with their first options", {{2, 0}, {3, 0}, {4, 0}}},
        {"the same answers in another order", {{4, 0}, {2, 0}, {3, 0}, {3, 0}}},
    };
    for (const Answers& a : sets) {
        SCOPED_TRACE(a.name);
        // Each set starts from a new window so no earlier answer carries over.
        w->Close(true);
        pump();
        w = open_module();
        std::vector<int> answers(4, -1);
        for (auto [q, opt] : a.given) {
            choose(choice(w, q), opt);
            answers[q - 1] = opt;
        }
        // The expected ranking comes from the headless function and must match the window exactly,
        // with a tolerance of 0.
        const Ranking want = rank_items(relevance_nastroju(), pravidlo_nastroju(), answers);
        EXPECT_TRUE(arma::approx_equal(w->SumVec, want.SumVec, "absdiff", 0.0));
        for (int k = 1; k <= 18; ++k) {
            // m is the 1-based instrument the ranking puts in slot k.
            const int m = want.order[k - 1] + 1;
            SCOPED_TRACE("slot " + std::to_string(k));
            EXPECT_EQ(w->opatreni_ve_slotu(k - 1), m - 1);
            // score_label gives the text the label must read for that score.
            EXPECT_EQ(label(w, k)->GetLabel(), score_label(want.SumVec(k - 1)));
            ASSERT_NE(slot(w, k)->GetToolTip(), nullptr);
            EXPECT_EQ(s8(slot(w, k)->GetToolTip()->GetTip()), kNames[m - 1]);
            EXPECT_TRUE(slot(w, k)->IsEnabled());
            EXPECT_TRUE(shows(w, k, m)) << "pictogram of instrument " << m;
            // the window's ranked copies say what the grid shows
            EXPECT_EQ(w->nazvy_opatreni_[k - 1], slot(w, k)->GetToolTip()->GetTip());
            // poradi_opatreni_ is 1-based, hence the − 1.
            EXPECT_EQ(w->poradi_opatreni_(k - 1) - 1, w->opatreni_ve_slotu(k - 1));
            EXPECT_EQ(w->arrayOfXpm_[k - 1], kPictures[m - 1]);
        }
    }
    // the last set as the user sees it: the six at 83 % out of catalogue order
    const int at83[6] = {17, 12, 8, 2, 4, 6};
    for (int k = 5; k <= 10; ++k) {
        EXPECT_EQ(s8(label(w, k)->GetLabel()), "83 %");
        EXPECT_EQ(s8(slot(w, k)->GetToolTip()->GetTip()), kNames[at83[k - 5] - 1]);
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(ProsazovaniTest, WorkingMatricesAfterAScoring)
{
    // These select columns 4, 9 and 12 for questions 2, 3 and 4.
    choose(w->Choice2, 0);
    choose(w->Choice3, 0);
    choose(w->Choice4, 0);
    // unanswered question 1 ends as 0; the others hold the relevance of the chosen option
    const arma::mat table = relevance_nastroju();
    EXPECT_TRUE(arma::all(w->EvaluMat.col(0) == 0.0));
    EXPECT_TRUE(arma::approx_equal(w->EvaluMat.col(1), table.col(4), "absdiff", 0.0));
    EXPECT_TRUE(arma::approx_equal(w->EvaluMat.col(2), table.col(9), "absdiff", 0.0));
    EXPECT_TRUE(arma::approx_equal(w->EvaluMat.col(3), table.col(12), "absdiff", 0.0));
    // scores in ranked order; the 83 % that moved up are kept with single precision
    EXPECT_EQ(w->SumVec(0), 100.0);
    // 500 / 6 = 83.333… rounds in float to 83.333336, which is above the double value. The scores
    // that moved up therefore read slightly larger than the exact value.
    EXPECT_EQ(w->SumVec(4), static_cast<double>(static_cast<float>(500.0 / 6)));
    EXPECT_GT(w->SumVec(4), 500.0 / 6);
    EXPECT_EQ(w->SumVec(17), 200.0 / 6) << "instrument 15 only moved down: exact";
    // Scores must be non-increasing across the slots.
    for (int k = 1; k < 18; ++k)
        EXPECT_GE(w->SumVec(k - 1), w->SumVec(k)) << k;
    // the catalogue-order data is untouched
    for (int i = 0; i < 18; ++i) {
        // Scoring writes only the ranked copies and the working matrices. The catalogue order,
        // names and table stay as built.
        EXPECT_EQ(w->poradi_opatreni(i), i + 1);
        EXPECT_EQ(s8(w->nazvy_opatreni[i]), kNames[i]);
    }
    EXPECT_TRUE(arma::approx_equal(w->ParamMat, table, "absdiff", 0.0));
}

// The picture drawn at slot k on the screen is the pictogram of instrument m.
bool drawn(const wxImage& screen, wxBitmapButton* b, int m)
{
    // Compares the screen region at the button's position with instrument m's pictogram.
    return drawn_at(screen, b->GetPosition(), wxImage(kPictures[m - 1]));
}

TEST_F(ProsazovaniTest, TheScreenShowsTheRankedPictograms)
{
    // "Nadnárodní": the order below matches that headless case.
    choose(w->Choice1, 0);
    const int order[18] = {12, 18, 6, 10, 14, 17, 1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 15, 16};
    // The predicate accepts a shot only when every slot shows its ranked pictogram. The checks
    // after it repeat slot by slot so a failure names the slot.
    const wxImage screen = capture_when(w, [&](const wxImage& shot) {
        for (int k = 1; k <= 18; ++k)
            if (!drawn(shot, slot(w, k), order[k - 1]))
                return false;
        return true;
    });
    for (int k = 1; k <= 18; ++k)
        EXPECT_TRUE(drawn(screen, slot(w, k), order[k - 1])) << "slot " << k << " shows instrument " << order[k - 1];
    // Slot 1 held instrument 1 before the answer, so this rules out a capture of the unranked
    // grid.
    EXPECT_FALSE(drawn(screen, slot(w, 1), 1));
}

TEST_F(ProsazovaniTest, TwoWindowsAreIndependent)
{
    ViewerRecorder viewer;
    TempDir tmp;
    const wxString hdv = catalogue(tmp);
    // This folder is never created, so the other window must ask for one.
    prosazovani* other = open_module(tmp.sub("missing"));
    w->myDIRPath = hdv;

    // w's slot 1 becomes instrument 12 (index 11).
    choose(w->Choice1, 0);
    // the other window still stands unanswered
    for (int k = 1; k <= 18; ++k) {
        EXPECT_FALSE(slot(other, k)->IsEnabled());
        EXPECT_EQ(s8(label(other, k)->GetLabel()), "%");
        EXPECT_TRUE(shows(other, k, k));
    }
    EXPECT_TRUE(arma::all(other->SumVec == 0.0));

    // its own answer and folder leave the first window as it was
    choose(other->Choice1, 3);
    // The next folder dialog is cancelled.
    dialogs().cancel_dir();
    // Cancelled with no folder chosen: the dialog and the not-found message, two dialogs, and the
    // other window's folder is cleared.
    click(other->BitmapButton1);
    EXPECT_EQ(s8(w->text_procenta1->GetLabel()), "100 %");
    EXPECT_EQ(w->opatreni_ve_slotu(0), 11);
    EXPECT_EQ(other->opatreni_ve_slotu(0), 6);
    EXPECT_TRUE(other->myDIRPath.empty());
    EXPECT_EQ(s8(w->myDIRPath), s8(hdv));
    // w already has a valid folder, so it opens the document without adding a dialog.
    click(w->BitmapButton1);
    EXPECT_EQ(viewer.opened(1), std::vector<std::string>{s8(doc(hdv, 12))});
    EXPECT_EQ(dialogs().shown.size(), 2u) << "the first window asks nothing";
}

// The folder dialog goes with its own window: closing another window (the one that
// was active when this one was built) leaves it usable, and closing its window
// removes it.
TEST_F(ProsazovaniTest, FolderDialogLivesAndDiesWithItsWindow)
{
    // An absolute folder that does not exist, so a slot click shows this window's dialog.
    prosazovani* other = open_module(wxASCII_STR("/nonexistent-catalogue"));
    // A weak reference turns null once the dialog is destroyed, which lets the test see when the
    // dialog goes.
    wxWeakRef<wxDirDialog> dialog(other->DirDialog1);
    // a dialog that names another window as its parent keeps a dangling pointer
    // once that window is gone, and showing it then crashes
    wxWindow* parent = other->DirDialog1->GetParent();
    EXPECT_TRUE(parent == nullptr || parent == other);
    // This closes the window that existed when other was built.
    w->Close(true);
    pump();
    ASSERT_TRUE(dialog) << "closing the first window took the second one's dialog";

    choose(other->Choice1, 0);
    dialogs().cancel_dir();
    click(other->BitmapButton1);
    ASSERT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(dialogs().shown[0].kind, "dir");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), kPrompt);
    expect_not_found(dialogs().shown[1]);

    other->Close(true);
    pump();
    // Closing other destroyed its dialog, and no top-level window is left open.
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

// ---- documents ------------------------------------------------------------

TEST_F(ProsazovaniTest, ASlotOpensTheRankedInstrumentsDocument)
{
    ViewerRecorder viewer;
    TempDir tmp;
    w->myDIRPath = catalogue(tmp);
    choose(w->Choice1, 1); // slot 1: instrument 1; slot 2: instrument 10
    click(w->BitmapButton2);
    viewer.opened(1); // the viewer starts in the background: one at a time keeps the order
    click(w->BitmapButton18); // instrument 11, at 0 %
    viewer.opened(2);
    // a new answer moves another instrument into slot 1
    choose(w->Choice1, 0);
    click(w->BitmapButton1);
    const auto opened = viewer.opened(3);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], s8(doc(w->myDIRPath, 10)));
    EXPECT_EQ(opened[0], s8(w->myDIRPath) + "/Řízení projektů.pdf");
    EXPECT_EQ(opened[1], s8(doc(w->myDIRPath, 11)));
    EXPECT_EQ(opened[2], s8(doc(w->myDIRPath, 12)));
    // myFILE holds the file part with its leading slash, and myPath holds the full path that was
    // opened.
    EXPECT_EQ(s8(w->myFILE), "/Přímá veřejná podpora.pdf");
    EXPECT_EQ(s8(w->myPath), opened[2]);
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(ProsazovaniTest, AMissingDocumentIsReported)
{
    ViewerRecorder viewer;
    TempDir tmp;
    w->myDIRPath = catalogue(tmp);
    // Instrument 12 is the one the next answer puts in slot 1.
    wxRemoveFile(doc(w->myDIRPath, 12));
    choose(w->Choice1, 0);
    click(w->BitmapButton1);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    expect_not_found(dialogs().shown[0]);
    EXPECT_TRUE(viewer.opened(0, 200).empty());
    // The path it looked for is kept even though nothing opened.
    EXPECT_EQ(s8(w->myPath), s8(doc(w->myDIRPath, 12)));
    // the next click tries again and finds it
    write_text(doc(w->myDIRPath, 12), "%PDF-1.4\n");
    // The dialog count stays 1: a found document adds no dialog.
    click(w->BitmapButton1);
    EXPECT_EQ(viewer.opened(1).size(), 1u);
    EXPECT_EQ(dialogs().shown.size(), 1u);
}

TEST_F(ProsazovaniTest, FolderDialogCancelledChosenAndVanished)
{
    ViewerRecorder viewer;
    TempDir tmp;
    // a document of that name in the working directory must not be taken for the catalogue's
    write_text(doc(tmp.path(), 12), "%PDF-1.4\n");
    ScopedCwd cwd(tmp.path());
    // This folder is not created, so the click must ask.
    w->myDIRPath = tmp.sub("HDV-missing");
    choose(w->Choice1, 0);

    // cancelled with no folder ever chosen: nothing looked for, the message, asked again next time
    dialogs().cancel_dir();
    click(w->BitmapButton1);
    ASSERT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(dialogs().shown[0].kind, "dir");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), kPrompt);
    expect_not_found(dialogs().shown[1]);
    // Cancelling with no folder ever chosen clears the stored folder.
    EXPECT_TRUE(w->myDIRPath.empty());
    // The file part is set even though nothing opened.
    EXPECT_EQ(s8(w->myFILE), "/Přímá veřejná podpora.pdf");
    dialogs().cancel_dir();
    click(w->BitmapButton1);
    ASSERT_EQ(dialogs().shown.size(), 4u);
    EXPECT_EQ(dialogs().shown[2].kind, "dir");
    expect_not_found(dialogs().shown[3]);
    EXPECT_TRUE(viewer.opened(0, 200).empty());

    // chosen: the document opens, later clicks on any slot use the folder without asking
    const wxString hdv = catalogue(tmp, "Katalog HDV");
    // The next folder dialog returns hdv.
    dialogs().answer_dir(hdv);
    click(w->BitmapButton1);
    viewer.opened(1);
    // Slot 4 holds instrument 10 under "Nadnárodní". No fifth dialog appears, so the chosen folder
    // is reused.
    click(w->BitmapButton4);
    const auto opened = viewer.opened(2);
    EXPECT_EQ(dialogs().shown.size(), 5u);
    EXPECT_EQ(dialogs().shown[4].kind, "dir");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], s8(doc(hdv, 12)));
    EXPECT_EQ(opened[1], s8(doc(hdv, 10)));
    EXPECT_EQ(s8(w->myDIRPath), s8(hdv));

    // the folder vanished: asked again; cancel keeps the folder chosen before
    wxFileName::Rmdir(hdv, wxPATH_RMDIR_RECURSIVE);
    dialogs().cancel_dir();
    click(w->BitmapButton1);
    ASSERT_EQ(dialogs().shown.size(), 7u);
    EXPECT_EQ(dialogs().shown[5].kind, "dir");
    expect_not_found(dialogs().shown[6]);
    // Unlike the earlier cancels, the folder chosen before is kept.
    EXPECT_EQ(s8(w->myDIRPath), s8(hdv));
}

TEST_F(ProsazovaniTest, NoViewerIsReportedNamingTheDocument)
{
    TempDir tmp;
    TempDir emptyPath;
    w->myDIRPath = catalogue(tmp);
    // "Národní" puts instrument 10 in slot 2.
    choose(w->Choice1, 1);
    wxString oldPath;
    wxGetEnv(wxASCII_STR("PATH"), &oldPath);
    // With PATH pointing at an empty folder no viewer can be found. PATH is restored right after
    // the click so later tests see the old value.
    wxSetEnv(wxASCII_STR("PATH"), emptyPath.path());
    click(w->BitmapButton2);
    wxSetEnv(wxASCII_STR("PATH"), oldPath);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Message");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), s8(no_viewer_message(doc(w->myDIRPath, 10))));
}

// Before any answer, no slot index, in range or out of it, asks for a folder, shows a message or
// opens a file.
TEST_F(ProsazovaniTest, NothingToOpenBeforeTheFirstAnswer)
{
    ViewerRecorder viewer;
    TempDir tmp;
    w->myDIRPath = tmp.sub("missing");
    for (int k = 0; k < 18; ++k)
        w->zobraz_opatreni(k);
    w->zobraz_opatreni(-1);
    w->zobraz_opatreni(18);
    EXPECT_TRUE(dialogs().shown.empty());
    EXPECT_TRUE(viewer.opened(0, 200).empty());
    // The folder is left as set, not cleared as a cancelled dialog would.
    EXPECT_EQ(s8(w->myDIRPath), s8(tmp.sub("missing")));
}

// ---- help -----------------------------------------------------------------

TEST_F(ProsazovaniTest, EveryHelpBoxWordForWord)
{
    const std::string texts[4] = {
        "Zvolte hierarchickou úroveň veřejné správy, pro kterou vybíráte vhodné nástroje prosazování.",
        "Zvolte subjekt, na který mají být prioritní zacílené nástroje prosazování.",
        "Vyberte fázi zavádění systému HDV, při které se mají nástroje především uplatňovat.",
        "Vyberte převládající kategorii funkčního typu rozvojové plochy, např. určenou územním plánem.\n\n"
        "V obecné terminologii je občanská vybavenost (plochy občanského vybavení) poměrně širokou kategorií. "
        "V rámci QVN je uvažována pouze \xE2\x80\x9E" "Občanská vybavenost \xE2\x80\x93 komerční\xE2\x80\x9C.",
    };
    // An answer first, so the labels hold a score that the help clicks must leave alone.
    choose(w->Choice3, 2);
    const wxString before = w->text_procenta1->GetLabel();
    // The buttons are clicked out of order to show each one gives its own text.
    for (int k : {3, 1, 4, 2}) {
        // The list is cleared so each click is counted alone.
        dialogs().shown.clear();
        click(help(w, k));
        ASSERT_EQ(dialogs().shown.size(), 1u) << k;
        const ShownDialog& d = dialogs().shown[0];
        EXPECT_EQ(d.kind, "message");
        EXPECT_EQ(d.caption_utf8(), "Nápověda k položce") << k;
        EXPECT_EQ(d.message_utf8(), texts[k - 1]) << k;
        EXPECT_TRUE(d.style & wxCENTRE);
        EXPECT_TRUE(d.style & wxOK);
    }
    EXPECT_EQ(w->Choice3->GetSelection(), 2) << "help changes nothing";
    EXPECT_EQ(w->text_procenta1->GetLabel(), before);

    dialogs().shown.clear();
    // The single menu item opens the about box.
    menu(w, w->MenuItem1->GetId());
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "O modulu \"Nástroje prosazování\"");
    EXPECT_EQ(dialogs().shown[0].message_utf8(),
              "Modul slouží k výběru vhodných nástrojů, kterými je doporučeno prosazovat efektivní opatření HDV.");
    EXPECT_TRUE(dialogs().shown[0].style & wxCENTRE);
}

} // namespace
