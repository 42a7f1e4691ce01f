// The simple preference-matrix window: empty grid, "Defaultní nastavení", "Cancel",
// "Použít nové nastavení" and the cell check.
#include "Param_mat.h"
#include "editor_support.h"
#include "harness.h"
#include "text.h"

#include <wx/settings.h>

#include <cstdlib>

using namespace th;
using namespace suite_test;

namespace {

// Each test gets a Param_mat with no parent and id 1. It is shown, and pending events are pumped
// before the test body runs.
class ParamMatTest : public WindowTest
{
protected:
    Param_mat* w = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        w = new Param_mat(nullptr, 1, wxDefaultPosition, wxDefaultSize);
        w->Show();
        pump();
    }

    // A closed window stays listed until its deletion is processed, so the tests pump events
    // before asking whether it is gone.
    bool alive() const
    {
        for (wxWindow* t : wxTopLevelWindows)
            if (t == w && !t->IsBeingDeleted())
                return true;
        return false;
    }
};

TEST_F(ParamMatTest, BuiltEmptyWithZeros)
{
    EXPECT_TRUE(w->GetTitle().empty());
    EXPECT_EQ(s8(w->GetName()), "wxID_ANY");
    EXPECT_EQ(w->GetClientSize(), wxSize(1550, 700));
    EXPECT_TRUE(w->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(w->HasFlag(wxCLOSE_BOX));
    EXPECT_EQ(w->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    // Both matrices start as 17 by 38 zeros, while every grid cell starts with an empty text.
    EXPECT_TRUE(same(w->ParMat, arma::mat(17, 38, arma::fill::zeros)));
    EXPECT_TRUE(same(w->NewParMat, arma::mat(17, 38, arma::fill::zeros)));
    for (const wxString& t : grid_texts(w->Grid1))
        ASSERT_TRUE(t.empty());
    EXPECT_EQ(w->Grid1->GetRect(), wxRect(10, 80, 1517, 554));
    EXPECT_TRUE(w->Grid1->CanDragColSize(0));
    EXPECT_EQ(s8(w->Grid1->GetDefaultCellFont().GetFaceName()), "Arial");

    // the labels with their substitute letters
    EXPECT_EQ(s8(w->Grid1->GetRowLabelValue(0)), "Suchá (detenèní) nádrž");
    EXPECT_EQ(s8(w->Grid1->GetRowLabelValue(3)), "Destový záhon");
    EXPECT_EQ(s8(w->Grid1->GetRowLabelValue(12)), "Tùò / mokøad v urbanizované krajinì");
    EXPECT_EQ(s8(w->Grid1->GetRowLabelValue(15)), "Výsadba stromù a keøù");
    EXPECT_EQ(s8(w->Grid1->GetColLabelValue(0)), "Pøehøívání");
    EXPECT_EQ(s8(w->Grid1->GetColLabelValue(10)), "Obèanské vybavení");
    EXPECT_EQ(s8(w->Grid1->GetColLabelValue(37)), "Není relevantní");
    EXPECT_EQ(s8(w->nazvy_sloupcu[5]), "Pøehøívání / akumulace");

    struct B {
        wxButton* b;
        const char* label;
        int x;
    };
    // All three buttons sit at y 640 with a height of 30, from x 650 to 990 in steps of 170.
    for (const B& b : {B{w->Button1, "Defaultní nastavení", 650}, B{w->Button2, "Cancel", 820},
                       B{w->Button3, "Použít nové nastavení", 990}}) {
        EXPECT_EQ(s8(b.b->GetLabel()), b.label);
        // as wide as its label needs where 150 px are too few
        EXPECT_EQ(b.b->GetRect(), wxRect(b.x, 640, std::max(150, b.b->GetBestSize().x), 30));
    }
    wxStaticText* heads[11] = {w->StaticText1, w->StaticText2, w->StaticText3, w->StaticText4,
                               w->StaticText5, w->StaticText6, w->StaticText7, w->StaticText8,
                               w->StaticText9, w->StaticText10, w->StaticText11};
    // The headings sit at y 15. Only headings 4 to 9 (indices 3 to 8) use Arial.
    const int headX[11] = {370, 580, 750, 891, 995, 1090, 1160, 1238, 1302, 1374, 1455};
    for (int q = 0; q < 11; ++q) {
        EXPECT_EQ(heads[q]->GetPosition(), wxPoint(headX[q], 15)) << q + 1;
        EXPECT_EQ(s8(heads[q]->GetFont().GetFaceName()) == "Arial", q >= 3 && q <= 8) << q + 1;
    }
    EXPECT_EQ(s8(w->StaticText4->GetLabel()), "Poměr \nnepropustných\na vsakovacích\nploch");
    EXPECT_EQ(w->StaticLine13->GetPosition(), wxPoint(1429, 10));
    EXPECT_EQ(w->StaticLine14->GetPosition(), wxPoint(1525, 10));
    EXPECT_EQ(w->StaticLine1->GetRect().width, 1518);
}

TEST_F(ParamMatTest, ApplyOnTheEmptyGridGivesZerosAndCloses)
{
    // The empty cells read as 0, so Apply overwrites the 3s with zeros. The window is deleted only
    // once events are pumped.
    w->NewParMat.fill(3);
    click(w->Button3);
    EXPECT_TRUE(same(w->NewParMat, arma::mat(17, 38, arma::fill::zeros)));
    pump();
    EXPECT_FALSE(alive());
}

TEST_F(ParamMatTest, CellCheckDefaultAndApply)
{
    // out of range: one message per offending cell, reverted to the zeros
    edit_cell(w->Grid1, 2, 3, wxASCII_STR("7"));
    edit_cell(w->Grid1, 4, 5, wxASCII_STR("-1"));
    edit_cell(w->Grid1, 0, 0, wxASCII_STR("5.9"));
    edit_cell(w->Grid1, 0, 1, wxASCII_STR("abc"));
    edit_cell(w->Grid1, 0, 2, wxASCII_STR("4"));
    // Only "7" and "-1" raise a message, captioned "Message", and are set back to "0" from ParMat.
    // "5.9" and "abc" read as 5 and 0, which are in range, so they stay as typed.
    EXPECT_EQ(dialogs().messages(),
              (std::vector<std::string>{"zadaná hodnota musí být v rozsahu 5", "zadaná hodnota musí být v rozsahu 0"}));
    for (const ShownDialog& d : dialogs().shown)
        EXPECT_EQ(d.caption_utf8(), "Message");
    EXPECT_EQ(s8(w->Grid1->GetCellValue(2, 3)), "0");
    EXPECT_EQ(s8(w->Grid1->GetCellValue(4, 5)), "0");
    EXPECT_EQ(s8(w->Grid1->GetCellValue(0, 0)), "5.9");
    EXPECT_EQ(s8(w->Grid1->GetCellValue(0, 1)), "abc");

    // the whole grid is checked after any change
    w->Grid1->SetCellValue(16, 37, wxASCII_STR("8"));
    edit_cell(w->Grid1, 1, 1, wxASCII_STR("1"));
    EXPECT_EQ(dialogs().messages().size(), 3u);
    EXPECT_EQ(s8(w->Grid1->GetCellValue(16, 37)), "0");

    // "Defaultní nastavení" writes every cell from ParMat and leaves the window open
    click(w->Button1);
    for (const wxString& t : grid_texts(w->Grid1))
        ASSERT_EQ(s8(t), "0");
    EXPECT_TRUE(alive());

    // Apply reads "4.7" as its integer part, so NewParMat gets 4 at (3, 3).
    edit_cell(w->Grid1, 3, 3, wxASCII_STR("4.7"));
    click(w->Button3);
    arma::mat want(17, 38, arma::fill::zeros);
    want(3, 3) = 4;
    EXPECT_TRUE(same(w->NewParMat, want));
}

TEST_F(ParamMatTest, CancelHandsBackParMat)
{
    // Cancel discards both the edited cell and the 2s, copies ParMat into NewParMat and closes the
    // window.
    edit_cell(w->Grid1, 0, 0, wxASCII_STR("3"));
    w->NewParMat.fill(2);
    click(w->Button2);
    EXPECT_TRUE(same(w->NewParMat, w->ParMat));
    pump();
    EXPECT_FALSE(alive());
}

} // namespace
