// The measure description browser: fixed texts, read-only, a choice that changes
// nothing, three picture pages.
#include "Prohlizeni.h"
#include "harness.h"
#include "prohlizeni_texty.h"

#include <wx/settings.h>

#include <cstdlib>

using namespace th;

namespace {

class ProhlizeniTest : public WindowTest
{
protected:
    // Each test gets its own window, built with the numbers 7, (500, 500) and (10, 10), shown
    // before the test body runs; the tests below still expect a 1400 x 900 client area, so the 10
    // x 10 passed in does not decide the window's size.
    Prohlizeni* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = new Prohlizeni(nullptr, 7, wxPoint(500, 500), wxSize(10, 10));
        w->Show();
        pump();
    }
};

// One row per text field. The two pointers to members pick the text control and its framing box
// out of whichever window the test holds, so one table drives identical checks for all seven
// fields; value points at the expected text constant, pos and size give the text's geometry,
// boxPos the box's top-left corner.
struct Field {
    wxTextCtrl* Prohlizeni::*text;
    const char* const* value;
    wxStaticBox* Prohlizeni::*box;
    const char* title;
    wxPoint pos;
    wxSize size;
    wxPoint boxPos;
};

// In every row the text sits one pixel right of its box; vertically it is 25 px below the box,
// e.g. box (30, 80) and text (31, 105), except "Technický popis" at 20 px: box (30, 495), text
// (31, 515).
const Field kFields[] = {
    {&Prohlizeni::TextCtrl1, &ZAKLADNI_POPIS, &Prohlizeni::StaticBox3, "Základní popis", {31, 105}, {298, 370}, {30, 80}},
    {&Prohlizeni::TextCtrl2, &TECHNICKY_POPIS, &Prohlizeni::StaticBox8, "Technický popis", {31, 515}, {298, 370}, {30, 495}},
    {&Prohlizeni::TextCtrl3, &PRINOSY, &Prohlizeni::StaticBox2, "Přínosy", {1071, 105}, {298, 271}, {1070, 80}},
    {&Prohlizeni::TextCtrl4, &LIMITY, &Prohlizeni::StaticBox1, "Limity", {1071, 420}, {298, 172}, {1070, 395}},
    {&Prohlizeni::TextCtrl5, &UDRZBA, &Prohlizeni::StaticBox6, "Údržba", {1071, 635}, {298, 253}, {1070, 610}},
    {&Prohlizeni::TextCtrl6, &INVESTICNI_NAKLADY, &Prohlizeni::StaticBox4, "Investiční náklady", {346, 820}, {343, 70}, {345, 795}},
    {&Prohlizeni::TextCtrl7, &PROVOZNI_NAKLADY, &Prohlizeni::StaticBox5, "Provozní náklady", {709, 820}, {343, 70}, {708, 795}},
};

TEST_F(ProhlizeniTest, TextsInTheirBoxesReadOnly)
{
    EXPECT_TRUE(w->GetTitle().empty());
    EXPECT_EQ(w->GetClientSize(), wxSize(1400, 900));
    EXPECT_EQ(s8(w->GetName()), "wxID_ANY");
    const wxColour bg = wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
    EXPECT_EQ(w->GetBackgroundColour(), bg);
    // SCOPED_TRACE with the box title makes a failure inside this loop name the field it happened
    // on.
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.title);
        // ->* applies the table's member pointer to this window, yielding its own control.
        wxTextCtrl* t = w->*f.text;
        wxStaticBox* b = w->*f.box;
        EXPECT_EQ(s8(t->GetValue()), *f.value);
        EXPECT_FALSE(t->IsEditable());
        EXPECT_TRUE(t->IsMultiLine());
        EXPECT_TRUE(t->HasFlag(wxTE_WORDWRAP));
        EXPECT_EQ(t->GetPosition(), f.pos);
        EXPECT_EQ(t->GetSize(), f.size);
        EXPECT_EQ(t->GetBackgroundColour(), bg);
        EXPECT_EQ(s8(b->GetLabel()), f.title);
        EXPECT_EQ(b->GetPosition(), f.boxPos);
        EXPECT_EQ(b->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        // the text lies one pixel in from the box's sides
        EXPECT_EQ(t->GetPosition().x, b->GetPosition().x + 1);
        // Together with the left-edge check this makes the box exactly two pixels wider than the
        // text, e.g. a 298 px text needs a 300 px box.
        EXPECT_EQ(t->GetPosition().x + t->GetSize().x, b->GetPosition().x + b->GetSize().x - 1);
        // typing into it changes nothing
        t->SetFocus();
        // A character event is built by hand and handed straight to the control's own handler; for
        // a control that is not editable the value afterwards must still equal the constant.
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = 'x';
        key.m_uniChar = 'x';
        t->GetEventHandler()->ProcessEvent(key);
        EXPECT_EQ(s8(t->GetValue()), *f.value);
    }
}

TEST_F(ProhlizeniTest, TheChoiceChangesNothing)
{
    // ASSERT rather than EXPECT, so the loop below never asks for an item past the end of a
    // shorter list.
    ASSERT_EQ(w->Choice1->GetCount(), 9u);
    for (unsigned i = 0; i < 9; ++i)
        EXPECT_EQ(s8(w->Choice1->GetString(i)), "Opatření " + std::to_string(i + 1));
    EXPECT_EQ(w->Choice1->GetSelection(), 0);
    EXPECT_EQ(w->Choice1->GetPosition(), wxPoint(30, 30));
    // Each selection other than the starting 0 is made in turn; after every one all seven texts
    // and the notebook page must stay as built, and across the whole run no dialog may be
    // recorded.
    for (int sel = 1; sel < 9; ++sel) {
        choose(w->Choice1, sel);
        for (const Field& f : kFields)
            EXPECT_EQ(s8((w->*f.text)->GetValue()), *f.value) << sel;
        EXPECT_EQ(w->Notebook1->GetSelection(), 0);
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(ProhlizeniTest, ThreeEmptyPicturePages)
{
    wxNotebook* nb = w->Notebook1;
    ASSERT_EQ(nb->GetPageCount(), 3u);
    EXPECT_EQ(nb->GetSelection(), 0);
    EXPECT_EQ(s8(nb->GetPageText(0)), "Schéma opatření");
    EXPECT_EQ(s8(nb->GetPageText(1)), "Příklad opatření 1");
    EXPECT_EQ(s8(nb->GetPageText(2)), "Příklad opatření 2");
    // The first page is the bitmap control itself, while pages two and three are panels, each
    // holding its own bitmap as checked below.
    EXPECT_EQ(nb->GetPage(0), w->StaticBitmap1);
    EXPECT_EQ(nb->GetPage(1), w->Panel1);
    EXPECT_EQ(nb->GetPage(2), w->Panel2);
    EXPECT_EQ(nb->GetPosition(), wxPoint(345, 80));
    EXPECT_EQ(nb->GetSize(), wxSize(710, 700));
    for (wxStaticBitmap* b : {w->StaticBitmap1, w->StaticBitmap2, w->StaticBitmap3}) {
        // None of the three bitmap controls has a picture loaded, so each bitmap reports not Ok.
        EXPECT_FALSE(b->GetBitmap().IsOk());
        EXPECT_TRUE(b->HasFlag(wxBORDER_SIMPLE));
    }
    EXPECT_EQ(w->StaticBitmap2->GetParent(), w->Panel1);
    EXPECT_EQ(w->StaticBitmap3->GetParent(), w->Panel2);
    EXPECT_EQ(w->StaticBitmap2->GetSize(), wxSize(702, 670));
    // Selecting the third page works and the selection follows it.
    nb->SetSelection(2);
    pump();
    EXPECT_EQ(nb->GetSelection(), 2);
}

} // namespace
