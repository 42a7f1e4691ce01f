// The measure selection's preference-matrix change through the editor and its
// hand-over of two answers to a new dimensioning window.
#include "Dimenz.h"
#include "SetPatMat.h"
#include "Vyber.h"
#include "editor_support.h"
#include "harness.h"
#include "opatreni.h"
#include "text.h"

using namespace th;
using namespace suite_test;

namespace {

// Fixture that creates and shows a fresh measure selection window with id 1 for each test; tests
// may close it and replace w.
class VyberPredaniTest : public WindowTest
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

    // Opens the editor from the menu and lets `drive` act inside it.
    void change_matrix(std::function<void(SetPatMat&)> drive)
    {
        // The editor driver is registered before the menu command, so it is already in place when
        // the command opens the editor.
        drive_next_editor(std::move(drive));
        menu(w, Vyber::Zmen_Param);
        pump();
    }

    // Uses the same filter as the main window tests: live Dimenz windows only, skipping those
    // marked for deletion.
    std::vector<Dimenz*> dimensioning_windows() const
    {
        std::vector<Dimenz*> out;
        for (wxWindow* t : wxTopLevelWindows)
            if (auto* d = dynamic_cast<Dimenz*>(t); d && !d->IsBeingDeleted())
                out.push_back(d);
        return out;
    }
};

// ---- the matrix change ----------------------------------------------------------

TEST_F(VyberPredaniTest, TheEditorGetsCopiesAndCancelOrNoKeepTheMatrix)
{
    // Makes the current matrix differ from the default, so the test can tell that the editor
    // receives both the current matrix and the default.
    w->ParamMat(0, 0) = 4; // a matrix already changed once
    const arma::mat before = w->ParamMat;
    choose(w->Choice1, 1);
    const arma::rowvec scores = w->SumVec;
    // Button 2 cancels after a cell was edited and button 5 answers no; both must leave the matrix
    // and the default unchanged.
    for (int button : {2, 5}) {
        SCOPED_TRACE(button == 2 ? "Cancel" : "NE");
        change_matrix([&](SetPatMat& e) {
            EXPECT_EQ(e.GetParent(), w);
            EXPECT_TRUE(same(e.ParMat, before));
            EXPECT_TRUE(same(e.default_Param, vychozi_ParamMat()));
            if (button == 2) {
                click(e.Button4);
                edit_cell(e.Grid1, 0, 1, wxASCII_STR("0"));
                click(e.Button2);
            } else {
                click(e.Button5);
            }
        });
        EXPECT_TRUE(same(w->ParamMat, before));
        EXPECT_TRUE(same(w->Default_Mat, vychozi_ParamMat()));
        choose(w->Choice1, 1);
        // A tolerance of zero demands that re-scoring answer 1 gives exactly the same scores as
        // before the editor opened.
        EXPECT_TRUE(arma::approx_equal(w->SumVec, scores, "absdiff", 0.0));
    }
}

TEST_F(VyberPredaniTest, AppliedValuesScoreFromTheNextAnswerOn)
{
    choose(w->Choice1, 1); // "Sucho": measure 2 first with 100 %
    ASSERT_EQ(s8(w->text_procenta1->GetLabel()), "100 %");
    const int first = w->opatreni_ve_slotu(0);
    // Sets column 1 to 1 in all 17 rows except row 16, which gets 5, and then applies the result
    // with Button3.
    change_matrix([](SetPatMat& e) {
        click(e.Button4);
        for (int r = 0; r < 17; ++r)
            edit_cell(e.Grid1, r, 1, r == 16 ? wxASCII_STR("5") : wxASCII_STR("1"));
        click(e.Button3);
    });
    EXPECT_EQ(w->ParamMat(16, 1), 5.0);
    EXPECT_EQ(w->ParamMat(1, 1), 1.0);
    EXPECT_EQ(w->ParamMat(0, 4), 2.5) << "untouched halves stay";
    // Applying a matrix triggers no re-scoring: the first slot and its percentage stay as they
    // were until the next answer.
    EXPECT_EQ(w->opatreni_ve_slotu(0), first) << "no new scoring before the next answer";
    EXPECT_EQ(s8(w->text_procenta1->GetLabel()), "100 %");
    // Answering again scores with the new matrix, which moves a different measure into the first
    // slot and gives the second slot 20 %.
    choose(w->Choice1, 1);
    EXPECT_EQ(s8(w->nazvy_opatreni[w->opatreni_ve_slotu(0)]), "Vodní prvky");
    EXPECT_EQ(s8(w->text_procenta2->GetLabel()), "20 %");
}

TEST_F(VyberPredaniTest, OnlyAMatrixOf17By38FiniteValuesIsTaken)
{
    const arma::mat before = w->ParamMat;
    arma::mat nan = before;
    nan(3, 3) = arma::datum::nan;
    // Each of these is rejected: an empty matrix, a 3 x 3 matrix, and an otherwise valid matrix
    // with one NaN; after each close the matrix must be unchanged.
    for (const arma::mat& result : {arma::mat(), arma::mat(3, 3, arma::fill::ones), nan}) {
        change_matrix([&](SetPatMat& e) {
            e.NewParMat = result;
            e.Close();
        });
        EXPECT_TRUE(same(w->ParamMat, before));
    }
    // a larger matrix is taken whole and scored by its first 17 x 38 values
    arma::mat big(20, 40, arma::fill::ones);
    big(1, 1) = 5;
    change_matrix([&](SetPatMat& e) {
        e.NewParMat = big;
        e.Close();
    });
    EXPECT_TRUE(same(w->ParamMat, big));
    choose(w->Choice1, 1);
    EXPECT_EQ(w->opatreni_ve_slotu(0), 1);
    EXPECT_EQ(s8(w->text_procenta1->GetLabel()), "100 %");
    EXPECT_EQ(s8(w->text_procenta2->GetLabel()), "20 %");
}

// ---- the hand-over to dimensioning ------------------------------------------------

TEST_F(VyberPredaniTest, HandOverOfTypeAndSlope)
{
    struct Case {
        int type, slope;          // answers of questions 2 and 6, -1 unanswered
        int wantType;             // the new window's type choice
        int wantSlope;            // slope category of partial areas 1 to 7, -1 none
    };
    const Case cases[] = {
        {1, 1, 1, 2},   // "Rodinné domy", "> 5 %"
        {-1, 0, 5, 1},  // unanswered, "< 5 %" -> "1 - 5 %"
        {-1, -1, 5, -1},
        {4, -1, 4, -1}, // "Rekreace a sport"
        {0, 0, 0, 1},
    };
    // Fixed category per partial area 1 to 7, used whenever the type question was answered.
    const int preset[7] = {0, 1, 9, 8, 6, 10, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", slope " + std::to_string(c.slope));
        // Every case starts from a new selection window and no dimensioning windows, so exactly
        // one new window can be counted.
        w->Close(true);
        pump();
        for (Dimenz* d : dimensioning_windows())
            d->Destroy();
        pump();
        w = new Vyber(nullptr, 1);
        w->Show();
        if (c.type >= 0)
            choose(w->Choice2, c.type);
        if (c.slope >= 0)
            choose(w->Choice6, c.slope);
        click(w->Button12);
        pump();
        const auto opened = dimensioning_windows();
        ASSERT_EQ(opened.size(), 1u);
        Dimenz* d = opened[0];
        EXPECT_TRUE(d->IsShown());
        EXPECT_EQ(d->GetParent(), nullptr);
        // An unanswered type maps to selection 5 ("Vlastní"); an answered type keeps the same
        // index.
        EXPECT_EQ(d->Choice1->GetSelection(), c.wantType);
        EXPECT_EQ(s8(d->Choice1->GetStringSelection()),
                  c.type >= 0 ? s8(w->Choice2->GetString(c.type)) : std::string("Vlastní"));
        const bool presetType = c.type >= 0;
        wxChoice* kat[15] = {d->Kategorie_1,  d->Kategorie_2,  d->Kategorie_3,  d->Kategorie_4,  d->Kategorie_5,
                             d->Kategorie_6,  d->Kategorie_7,  d->Kategorie_8,  d->Kategorie_9,  d->Kategorie_10,
                             d->Kategorie_11, d->Kategorie_12, d->Kategorie_13, d->Kategorie_14, d->Kategorie_15};
        wxChoice* skl[15] = {d->Sklon_1,  d->Sklon_2,  d->Sklon_3,  d->Sklon_4,  d->Sklon_5,
                             d->Sklon_6,  d->Sklon_7,  d->Sklon_8,  d->Sklon_9,  d->Sklon_10,
                             d->Sklon_11, d->Sklon_12, d->Sklon_13, d->Sklon_14, d->Sklon_15};
        wxTextCtrl* plochy[7] = {d->Plocha_1, d->Plocha_2, d->Plocha_3, d->Plocha_4,
                                 d->Plocha_5, d->Plocha_6, d->Plocha_7};
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE("partial area " + std::to_string(k + 1));
            // An answered type fixes and disables the categories and areas but enables the total
            // area and Editovat; an unanswered type reverses each of these.
            EXPECT_EQ(kat[k]->GetSelection(), presetType ? preset[k] : wxNOT_FOUND);
            EXPECT_EQ(kat[k]->IsEnabled(), !presetType);
            EXPECT_EQ(plochy[k]->IsEnabled(), !presetType);
            // A slope answer of 0 gives category 1 and 1 gives 2, while an unanswered slope leaves
            // no selection, as the case table shows.
            EXPECT_EQ(skl[k]->GetSelection(), c.wantSlope);
        }
        // The hand-over never touches partial areas 8 to 15.
        for (int k = 7; k < 15; ++k) {
            EXPECT_EQ(kat[k]->GetSelection(), wxNOT_FOUND) << k + 1;
            EXPECT_EQ(skl[k]->GetSelection(), wxNOT_FOUND) << k + 1;
        }
        EXPECT_EQ(d->TextCtrl16->IsEnabled(), presetType) << "total area";
        EXPECT_EQ(d->Button2->IsEnabled(), presetType) << "Editovat";
        if (presetType) {
            EXPECT_EQ(d->Nahr_Ploch, c.type);
        }
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(VyberPredaniTest, EveryPressOpensAnotherIndependentWindow)
{
    choose(w->Choice2, 2);
    click(w->Button12);
    choose(w->Choice2, 3);
    choose(w->Choice6, 1);
    click(w->Button12);
    pump();
    auto opened = dimensioning_windows();
    ASSERT_EQ(opened.size(), 2u);
    // Sorting by type selection, which is 2 and 3, makes the checks independent of the order of
    // the window list.
    std::sort(opened.begin(), opened.end(),
              [](Dimenz* a, Dimenz* b) { return a->Choice1->GetSelection() < b->Choice1->GetSelection(); });
    EXPECT_EQ(opened[0]->Choice1->GetSelection(), 2);
    EXPECT_EQ(opened[0]->Sklon_1->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(opened[1]->Choice1->GetSelection(), 3);
    // Only the second press answered the slope (answer 1), so only the second window has category
    // 2.
    EXPECT_EQ(opened[1]->Sklon_1->GetSelection(), 2);
    // they outlive the measure selection
    w->Close(true);
    pump();
    EXPECT_EQ(dimensioning_windows().size(), 2u);
}

} // namespace
