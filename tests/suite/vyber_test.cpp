// The measure selection window: construction, the answers reaching the ranking and
// the grid showing it (the scores and orders themselves are tested headless with
// rank_items), the measure documents and the help boxes.
#include "Vyber.h"
#include "harness.h"
#include "opatreni.h"
#include "pictures.h"
#include "ranked_grid.h"
#include "text.h"
#include "vyber_napoveda.h"

#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include <cstdlib>

using namespace th;

namespace {

// The seventeen measure names in catalogue order, entry m−1 belonging to measure m. Tooltips,
// nazvy_opatreni and the expected document paths are all checked against these exact strings, and
// catalogue() names one file after each.
const char* const kNames[17] = {"Suchá (detenční) nádrž",
                                "Retenční nádrž",
                                "Podzemní retenční nádrž",
                                "Dešťový záhon",
                                "Zelené střechy",
                                "Systém plošného vsakování",
                                "Vsakovací podélné prvky",
                                "Soustředné povrchové vsakování",
                                "Vsakovací galerie",
                                "Vsakovací šachta",
                                "Podzemní vsakovací drén",
                                "Akumulace srážkové vody",
                                "Tůň, mokřad v urbanizované krajině",
                                "Bylinné záhony",
                                "Zelené fasády",
                                "Výsadba stromů a keřů",
                                "Vodní prvky"};
// Pictograms in the same order as kNames. shows() compares a slot's bitmap with entry m−1 byte for
// byte, and drawn() compares the entry with what actually reached the screen.
const char* const* const kPictures[17] = {_01_xpm, _02_xpm, _03_xpm, _04_xpm, _05_xpm, _06_xpm,
                                          _07_xpm, _08_xpm, _09_xpm, _10_xpm, _11_xpm, _12_xpm,
                                          _13_xpm, _14_xpm, _15_xpm, _16_xpm, _17_xpm};
// The text of the box the window is expected to show whenever a measure's document cannot be
// opened, whether the file is missing or no folder was chosen.
const char* const kNotFound = "Zvolené opatření HDV nebylo nalezeno.";

// Each test gets a fresh, shown window. The helpers turn the 1-based numbers seen on screen into
// the window's widgets, so the tests read in question and slot numbers.
class VyberTest : public WindowTest
{
protected:
    // The window under test. Tests that need a clean window close it and assign a new one here, so
    // the helpers follow the replacement.
    Vyber* w = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        // The parent is null, and every window these tests create passes 1 as the second argument.
        w = new Vyber(nullptr, 1);
        w->Show();
        // Pumping the event loop after Show lets sizing and layout finish, so the geometry
        // assertions see final positions and sizes.
        pump();
    }

    wxChoice* choice(int k) const
    {
        // Questions 1 to 11 in screen order; any k outside that range indexes past the array.
        wxChoice* c[11] = {w->Choice1, w->Choice2, w->Choice3, w->Choice4,  w->Choice5, w->Choice6,
                           w->Choice7, w->Choice8, w->Choice9, w->Choice10, w->Choice11};
        return c[k - 1];
    }
    wxBitmapButton* slot(int k) const
    {
        // The seventeen grid buttons, numbered row by row from the top left.
        wxBitmapButton* b[17] = {w->BitmapButton1,  w->BitmapButton2,  w->BitmapButton3,  w->BitmapButton4,
                                 w->BitmapButton5,  w->BitmapButton6,  w->BitmapButton7,  w->BitmapButton8,
                                 w->BitmapButton9,  w->BitmapButton10, w->BitmapButton11, w->BitmapButton12,
                                 w->BitmapButton13, w->BitmapButton14, w->BitmapButton15, w->BitmapButton16,
                                 w->BitmapButton17};
        return b[k - 1];
    }
    wxStaticText* label(int k) const
    {
        // The score label under each slot, in the same slot order.
        wxStaticText* t[17] = {w->text_procenta1,  w->text_procenta2,  w->text_procenta3,  w->text_procenta4,
                               w->text_procenta5,  w->text_procenta6,  w->text_procenta7,  w->text_procenta8,
                               w->text_procenta9,  w->text_procenta10, w->text_procenta11, w->text_procenta12,
                               w->text_procenta13, w->text_procenta14, w->text_procenta15, w->text_procenta16,
                               w->text_procenta17};
        return t[k - 1];
    }
    wxButton* help(int k) const
    {
        // The "i" help button beside each question.
        wxButton* b[11] = {w->Button1, w->Button2, w->Button3, w->Button4,  w->Button5, w->Button6,
                           w->Button7, w->Button8, w->Button9, w->Button10, w->Button11};
        return b[k - 1];
    }

    // Whether slot k shows the pictogram of measure m (1-based).
    bool shows(int k, int m) const
    {
        // The bitmap the slot currently carries, not a capture of the screen; drawn() covers what
        // is actually painted.
        const wxImage shown = slot(k)->GetBitmapLabel().ConvertToImage();
        const wxImage want(kPictures[m - 1]);
        // The size check comes first, so the byte comparison below never runs on images of
        // different sizes.
        if (!shown.IsOk() || shown.GetSize() != want.GetSize())
            return false;
        // Compares the RGB data of a 100 × 100 picture, three bytes per pixel.
        return memcmp(shown.GetData(), want.GetData(), 100 * 100 * 3) == 0;
    }

    // A catalogue folder holding the documents of all measures.
    wxString catalogue(const TempDir& tmp)
    {
        // A folder named HDV inside the temporary directory, in the form the folder dialog would
        // return it.
        const wxString dir = tmp.sub("HDV");
        make_dirs(dir);
        // Each file holds only a PDF header line. The tests need the files to exist under the
        // exact names, not to be real documents.
        for (const char* n : kNames)
            write_text(dir + wxFILE_SEP_PATH + utf8(n) + wxASCII_STR(".pdf"), "%PDF-1.4\n");
        return dir;
    }
};

// ---- construction ---------------------------------------------------------

TEST_F(VyberTest, FrameMenusAndStatusBar)
{
    // The title is read back through the UTF-8 helper, so the Czech letters compare as bytes.
    EXPECT_EQ(s8(w->GetTitle()), "Výběr opatření HDV");
    // the client area was set to 1380 x 495 before the menu and status bars took their room
    EXPECT_EQ(w->GetClientSize().x, 1380);
    // The menu bar and status bar heights are read from the live window rather than fixed, because
    // they depend on the platform theme.
    EXPECT_EQ(w->GetClientSize().y + w->StatusBar1->GetSize().y + w->GetMenuBar()->GetSize().y, 495);
    EXPECT_EQ(s8(w->GetName()), "wxID_ANY");
    // The background follows the system's inactive caption colour, so the expected value is looked
    // up the same way.
    EXPECT_EQ(w->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));
    wxMenuBar* mb = w->GetMenuBar();
    // There are two menus. The first holds the two matrix items, MenuItem3 and MenuItem1, while
    // MenuItem2 sits in the help menu.
    ASSERT_EQ(mb->GetMenuCount(), 2u);
    EXPECT_EQ(s8(mb->GetMenuLabelText(0)), "Preferenční matice");
    EXPECT_EQ(s8(mb->GetMenuLabelText(1)), "Nápověda");
    ASSERT_EQ(mb->GetMenu(0)->GetMenuItemCount(), 2u);
    EXPECT_EQ(s8(w->MenuItem3->GetItemLabelText()), "O preferenční matici");
    // The items must carry the window's own identifiers, because the menu tests below send events
    // by these ids.
    EXPECT_EQ(w->MenuItem3->GetId(), Vyber::Info_Param);
    EXPECT_EQ(s8(w->MenuItem1->GetItemLabelText()), "Změna parametrů");
    EXPECT_EQ(w->MenuItem1->GetId(), Vyber::Zmen_Param);
    EXPECT_EQ(s8(w->MenuItem2->GetItemLabelText()), "O modulu");
    // Of the three items, only MenuItem2 carries help text. The highlight test relies on the other
    // two being empty.
    EXPECT_EQ(s8(w->MenuItem2->GetHelp()), "Show info about this application");
    EXPECT_TRUE(w->MenuItem3->GetHelp().empty());
    EXPECT_TRUE(w->MenuItem1->GetHelp().empty());
    EXPECT_EQ(w->GetStatusBar(), w->StatusBar1);
    EXPECT_EQ(w->StatusBar1->GetFieldsCount(), 1);
    EXPECT_TRUE(w->StatusBar1->GetStatusText().empty());
    // The folder dialog exists from construction with its prompt and no path. The document tests
    // drive its answers through the harness.
    EXPECT_EQ(s8(w->DirDialog1->GetMessage()), "Zvolte složku s katalogem opatření HDV");
    EXPECT_TRUE(w->DirDialog1->GetPath().empty());
    // The label carries an embedded line break, which splits it over two lines of the square
    // button.
    EXPECT_EQ(s8(w->Button12->GetLabel()), "Přejít k \ndimenzování");
    EXPECT_EQ(w->Button12->GetPosition(), wxPoint(1250, 310));
    EXPECT_EQ(w->Button12->GetSize(), wxSize(100, 100));
    EXPECT_TRUE(w->Button12->IsEnabled());
}

TEST_F(VyberTest, HighlightedMenuItemsShowTheirHelpInTheStatusBar)
{
    // Builds a highlight event for the id, sends it through the window's own event processing and
    // returns the status text afterwards.
    auto highlight = [&](int id) {
        wxMenuEvent ev(wxEVT_MENU_HIGHLIGHT, id);
        ev.SetEventObject(w);
        w->ProcessWindowEvent(ev);
        return s8(w->StatusBar1->GetStatusText());
    };
    EXPECT_EQ(highlight(Vyber::ID_MENUITEM1), "Show info about this application");
    // Highlighting an item without help after one with help gives an empty field, so the previous
    // text is replaced rather than kept.
    EXPECT_EQ(highlight(Vyber::Info_Param), "");
    EXPECT_EQ(highlight(Vyber::Zmen_Param), "");
}

TEST_F(VyberTest, QuestionsStartUnansweredWithTheirItems)
{
    // One question's expected layout: the label text, the label's y, the y shared by its choice
    // and help button, and the choice's items in order.
    struct Q {
        const char* label;
        int labelY, y;
        std::vector<const char*> items;
    };
    // Row k−1 describes question k. The option counts total 38 (7+5+6+3+3+2+3+2+2+2+3), which
    // equals the column count of the preference matrix checked in the grid test.
    const Q q[11] = {
        {"Preferované téma", 50, 40,
         {"Přehřívání", "Sucho", "Záplavy", "Akumulace vody", "Přehřívání/sucho", "Přehřívání/akumulace",
          "Sucho/akumulace"}},
        {"Funkční typ rozvojové plochy", 75, 70,
         {"Bytové domy", "Rodinné domy", "Výroba a skladování", "Občanská vybavenost", "Rekreace a sport"}},
        {"Prostor pro realizaci HDV", 120, 110,
         {"Liniový", "Bodový", "Plošný", "Liniový / bodový", "Liniový / plošný", "Bodový / plošný"}},
        {"Poměr nepropustných a vsakovacích ploch", 145, 140, {"< 5 ", "5 - 15 ", "> 15 "}},
        {"Propustnost půd", 190, 180, {"Nízká", "Střední", "Vysoká"}},
        {"Sklon terénu", 215, 210, {"< 5 %", "> 5 %"}},
        {"Výška hladiny podzemní vody", 240, 240, {"< 1 m", "1 - 2 m", "> 2 m"}},
        {"Ekologická zátěz", 285, 275, {"Ano", "Ne"}},
        {"Přítomnost recipientu", 310, 305, {"Ano", "Ne"}},
        {"Potřeba údržby", 355, 345, {"Nízká", "Není relevantní"}},
        {"Cena opatření Kč/m2", 380, 375, {"Nízká", "Střední", "Není relevantní"}},
    };
    wxStaticText* labels[11] = {w->StaticText1, w->StaticText2, w->StaticText3, w->StaticText4,
                                w->StaticText5, w->StaticText6, w->StaticText7, w->StaticText8,
                                w->StaticText9, w->StaticText10, w->StaticText11};
    for (int k = 1; k <= 11; ++k) {
        // SCOPED_TRACE names the question in any failure inside this iteration.
        SCOPED_TRACE("question " + std::to_string(k));
        wxChoice* c = choice(k);
        // No choice starts with a selection, so nothing is scored until the user answers.
        EXPECT_EQ(c->GetSelection(), wxNOT_FOUND);
        // This is asserted, not just expected, so the item loop below never reads past the
        // expected list when the counts differ.
        ASSERT_EQ(c->GetCount(), q[k - 1].items.size());
        for (unsigned i = 0; i < c->GetCount(); ++i)
            EXPECT_EQ(s8(c->GetString(i)), q[k - 1].items[i]);
        // The columns are labels at x 30, help buttons at x 336 and choices at x 373; a row's
        // button and choice share the same y.
        EXPECT_EQ(c->GetPosition(), wxPoint(373, q[k - 1].y));
        // 160 px wide, or as wide as its longest item needs
        EXPECT_GE(c->GetSize().x, 160);
        // The best size never exceeds the actual width (or 160), so every item fits. A choice may
        // be wider than 160 when its longest item needs it.
        EXPECT_LE(c->GetBestSize().x, std::max(c->GetSize().x, 160));
        EXPECT_EQ(c->GetSize().y, 25);
        // Widget names follow the patterns ID_CHOICEk, ID_STATICTEXTk and ID_BUTTONk with the
        // question number.
        EXPECT_EQ(s8(c->GetName()), "ID_CHOICE" + std::to_string(k));
        EXPECT_EQ(s8(labels[k - 1]->GetLabel()), q[k - 1].label);
        EXPECT_EQ(labels[k - 1]->GetPosition(), wxPoint(30, q[k - 1].labelY));
        EXPECT_EQ(s8(labels[k - 1]->GetName()), "ID_STATICTEXT" + std::to_string(k));
        EXPECT_EQ(s8(help(k)->GetLabel()), "i");
        EXPECT_EQ(help(k)->GetPosition(), wxPoint(336, q[k - 1].y));
        EXPECT_EQ(help(k)->GetSize(), wxSize(25, 25));
        EXPECT_EQ(s8(help(k)->GetName()), "ID_BUTTON" + std::to_string(k));
    }
    // group boxes
    struct B {
        wxStaticBox* box;
        const char* title;
        wxPoint pos;
        wxSize size;
    };
    // Five titled boxes group the questions on the left, stacked from y 30 to y 405. The two
    // untitled boxes frame the help column (x 329, 40 wide) and the choice column (x 368, 170
    // wide), both 375 tall from y 30.
    const B boxes[] = {{w->StaticBox3, "Tématické zaměření", {10, 30}, {320, 70}},
                       {w->StaticBox4, "Využití prostoru", {10, 100}, {320, 70}},
                       {w->StaticBox5, "Přírodní podmínky", {10, 170}, {320, 95}},
                       {w->StaticBox6, "Lokální omezení", {10, 265}, {320, 70}},
                       {w->StaticBox7, "Náklady", {10, 335}, {320, 70}},
                       {w->StaticBox1, "", {329, 30}, {40, 375}},
                       {w->StaticBox2, "", {368, 30}, {170, 375}}};
    for (const B& b : boxes) {
        EXPECT_EQ(s8(b.box->GetLabel()), b.title);
        EXPECT_EQ(b.box->GetPosition(), b.pos) << b.title;
        EXPECT_EQ(b.box->GetSize(), b.size) << b.title;
        // Every box, titled or not, uses a bold 10 point font.
        EXPECT_EQ(b.box->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(b.box->GetFont().GetPointSize(), 10);
    }
}

TEST_F(VyberTest, GridStartsInCatalogueOrderDisabledWithoutTooltips)
{
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        EXPECT_FALSE(slot(k)->IsEnabled());
        EXPECT_TRUE(shows(k, k));
        EXPECT_EQ(slot(k)->GetToolTip(), nullptr);
        EXPECT_EQ(s8(label(k)->GetLabel()), "%");
        EXPECT_EQ(s8(slot(k)->GetName()), "ID_BITMAPBUTTON" + std::to_string(k));
        EXPECT_EQ(s8(label(k)->GetName()), "ID_TEXTPROC" + std::to_string(k));
        // Six slots per row, 120 px apart from x 650; rows are 140 px apart from y 30, and each
        // label sits 100 px below its button. Slot 7 is column 0, row 1, so its button is at (650,
        // 170) and its label at (650, 270). Slot 17 is column 4, row 2, at (1130, 310).
        const int c = (k - 1) % 6, r = (k - 1) / 6;
        EXPECT_EQ(slot(k)->GetPosition(), wxPoint(650 + 120 * c, 30 + 140 * r));
        EXPECT_EQ(label(k)->GetPosition(), wxPoint(650 + 120 * c, 130 + 140 * r));
    }
    // The window starts with the default preference matrix, 17 measures by 38 options, compared
    // with zero tolerance. Default_Mat holds the same values.
    EXPECT_EQ(w->ParamMat.n_rows, 17u);
    EXPECT_EQ(w->ParamMat.n_cols, 38u);
    EXPECT_TRUE(arma::approx_equal(w->ParamMat, vychozi_ParamMat(), "absdiff", 0.0));
    EXPECT_TRUE(arma::approx_equal(w->Default_Mat, w->ParamMat, "absdiff", 0.0));
    // One row per measure and one column per question, with −1 in every cell before any answer.
    EXPECT_TRUE(arma::all(w->EvaluMat.as_col() == -1.0));
    EXPECT_EQ(w->EvaluMat.n_rows, 17u);
    EXPECT_EQ(w->EvaluMat.n_cols, 11u);
    EXPECT_TRUE(arma::all(w->SumVec == 0.0));
    ASSERT_EQ(w->poradi_opatreni.n_elem, 17u);
    ASSERT_EQ(w->poradi_opatreni_.n_elem, 17u);
    // Before any answer, every list and every slot follows the catalogue. poradi_opatreni holds
    // 1-based measure numbers, and opatreni_ve_slotu holds 0-based ones.
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(w->poradi_opatreni(i), i + 1);
        EXPECT_EQ(s8(w->nazvy_opatreni[i]), kNames[i]);
        EXPECT_EQ(w->arrayOfXpm[i], kPictures[i]);
        EXPECT_EQ(w->opatreni_ve_slotu(i), i) << "the slots hold the catalogue order";
        // and so do the ranked copies
        EXPECT_EQ(w->poradi_opatreni_(i), i + 1);
        EXPECT_EQ(s8(w->nazvy_opatreni_[i]), kNames[i]);
        EXPECT_EQ(w->arrayOfXpm_[i], kPictures[i]);
    }
    // A slot index past the grid gives −1 rather than a measure.
    EXPECT_EQ(w->opatreni_ve_slotu(17), -1);
    // There is no catalogue folder yet, so the first document click has to ask for one.
    EXPECT_TRUE(w->myDIRPath.empty());
}

// ---- scoring --------------------------------------------------------------

// Every answer reaches the ranking as its question's option, whatever the order of
// the answers, and the grid shows the ranking: labels, tooltips, pictures, enabled.
TEST_F(VyberTest, TheGridShowsTheRankingOfTheChosenAnswers)
{
    // One scenario: a name for the trace and the (question, option) pairs in the order they are
    // chosen. Options are 0-based.
    struct Answers {
        const char* name;
        std::vector<std::pair<int, int>> given; // question, option, in the order given
    };
    // The second set picks each question's last option, counting backwards from question 11. The
    // third answers question 1 twice, so its later option 4 is the one that counts.
    const Answers sets[] = {
        {"all first options",
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}},
        {"every question its last option, backwards",
         {{11, 2}, {10, 1}, {9, 1}, {8, 1}, {7, 2}, {6, 1}, {5, 2}, {4, 2}, {3, 5}, {2, 4}, {1, 6}}},
        {"four questions, one changed", {{3, 0}, {1, 0}, {4, 0}, {2, 0}, {1, 4}}},
    };
    for (const Answers& a : sets) {
        SCOPED_TRACE(a.name);
        // Each set starts from a new window, so answers from the previous set cannot leak into the
        // scores.
        w->Close(true);
        pump();
        w = new Vyber(nullptr, 1);
        w->Show();
        // Mirrors the window's current selections: −1 for unanswered, and a repeated question
        // overwritten by its latest option.
        std::vector<int> answers(11, -1);
        for (auto [q, opt] : a.given) {
            choose(choice(q), opt);
            answers[q - 1] = opt;
        }
        // The reference ranking comes from the headless scorer with the default matrix and rules.
        // The window must match it exactly, with zero tolerance.
        const Ranking want = rank_items(vychozi_ParamMat(), pravidlo_opatreni(), answers);
        EXPECT_TRUE(arma::approx_equal(w->SumVec, want.SumVec, "absdiff", 0.0));
        EXPECT_TRUE(arma::approx_equal(w->EvaluMat, want.EvaluMat, "absdiff", 0.0));
        for (int k = 1; k <= 17; ++k) {
            // want.order gives the 0-based measure shown in each slot; m is its 1-based number for
            // kNames and kPictures.
            const int m = want.order[k - 1] + 1;
            SCOPED_TRACE("slot " + std::to_string(k));
            EXPECT_EQ(w->opatreni_ve_slotu(k - 1), m - 1);
            // SumVec is indexed by slot, in ranked order, so slot k's label comes from entry k−1.
            EXPECT_EQ(label(k)->GetLabel(), score_label(want.SumVec(k - 1)));
            ASSERT_NE(slot(k)->GetToolTip(), nullptr);
            EXPECT_EQ(s8(slot(k)->GetToolTip()->GetTip()), kNames[m - 1]);
            EXPECT_TRUE(slot(k)->IsEnabled());
            EXPECT_TRUE(shows(k, m)) << "pictogram of measure " << m;
            // the window's ranked copies say what the grid shows
            EXPECT_EQ(w->nazvy_opatreni_[k - 1], slot(k)->GetToolTip()->GetTip());
            // poradi_opatreni_ holds 1-based measure numbers, hence the −1 before comparing with
            // opatreni_ve_slotu.
            EXPECT_EQ(w->poradi_opatreni_(k - 1) - 1, w->opatreni_ve_slotu(k - 1));
            EXPECT_EQ(w->arrayOfXpm_[k - 1], kPictures[m - 1]);
        }
    }
    // the first set as the user sees it: measures 15 and 4 tie at 89 %, 15 first
    w->Close(true);
    pump();
    w = new Vyber(nullptr, 1);
    w->Show();
    // All eleven questions are answered with their first option, as in the first set above.
    for (int q = 1; q <= 11; ++q)
        choose(choice(q), 0);
    EXPECT_EQ(s8(label(3)->GetLabel()), "89 %");
    EXPECT_EQ(s8(label(4)->GetLabel()), "89 %");
    // kNames[14] is measure 15 and kNames[3] is measure 4, so the tie puts 15 in slot 3 and 4 in
    // slot 4.
    EXPECT_EQ(s8(slot(3)->GetToolTip()->GetTip()), kNames[14]);
    EXPECT_EQ(s8(slot(4)->GetToolTip()->GetTip()), kNames[3]);
    // Scoring opens no dialog at any point.
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(VyberTest, EvaluationKeepsItsWorkingMatrices)
{
    // Question 1 gets its second option and question 8 its first; the other nine questions stay
    // unanswered.
    choose(w->Choice1, 1);
    choose(w->Choice8, 0);
    // Row 0 is measure 1, and column j holds its value for question j+1. These two cells are the
    // answered questions' entries for that measure.
    EXPECT_EQ(w->EvaluMat(0, 0), 3.0);
    EXPECT_EQ(w->EvaluMat(0, 7), -9999.0);
    EXPECT_EQ(w->EvaluMat(0, 1), 0.0) << "unanswered cells end as 0";
    EXPECT_EQ(w->SumVec(0), 100.0) << "measure 2 ranks first";
    // a later answer evaluates from scratch: same answers in another order, same grid
    Vyber* other = new Vyber(nullptr, 1);
    choose(other->Choice8, 0);
    choose(other->Choice1, 1);
    // Equal scores and slot contents show that the evaluation depends on the set of answers, not
    // on the order they arrived in.
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(other->SumVec(i), w->SumVec(i));
        EXPECT_EQ(other->opatreni_ve_slotu(i), w->opatreni_ve_slotu(i));
    }
    // the other window is independent
    choose(other->Choice1, 0);
    EXPECT_EQ(s8(w->text_procenta1->GetLabel()), "100 %");
}

TEST_F(VyberTest, AChangedMatrixDoesNotScoreAgainUntilTheNextAnswer)
{
    ViewerRecorder viewer;
    TempDir tmp;
    // The catalogue folder is set directly, so clicking a slot opens the document without the
    // folder dialog.
    w->myDIRPath = catalogue(tmp);
    choose(w->Choice1, 1); // slots 1-3: measures 2, 3, 13
    // The window's working matrix is changed directly: every entry becomes 1, and measure 17's
    // entry for question 1's second option becomes 5.
    w->ParamMat.fill(1.0);
    w->ParamMat(16, 1) = 5.0;
    // The labels still show the earlier scores; the matrix change alone starts no evaluation.
    EXPECT_EQ(s8(w->text_procenta1->GetLabel()), "100 %");
    // Slot 3 still holds measure 13 from the earlier ranking, so its document is the one that
    // opens.
    click(w->BitmapButton3);
    const auto opened = viewer.opened(1);
    ASSERT_EQ(opened.size(), 1u);
    // The document path is the folder, a slash, the measure name and ".pdf".
    EXPECT_EQ(opened[0], s8(w->myDIRPath) + "/" + kNames[12] + ".pdf");

    // Choosing the same option again evaluates anew with the changed matrix.
    choose(w->Choice1, 1);
    EXPECT_EQ(w->opatreni_ve_slotu(0), 16) << "the next answer uses the new matrix";
    // Measure 17 now leads with 5, and the next slot reads 20 %, the ratio of 1 to 5.
    EXPECT_EQ(s8(w->text_procenta2->GetLabel()), "20 %");
}

// The picture drawn in slot k on the screen is the pictogram of measure m: its
// middle part is found at the button's place (the toolkit's button frame takes
// a few pixels).
bool drawn(const wxImage& screen, wxBitmapButton* b, int m)
{
    // Only the middle 50 × 50 pixels of the expected pictogram are compared, leaving out the edges
    // a button frame may cover.
    const wxImage want(kPictures[m - 1]);
    // The search starts from the button's logical position. The offset loops allow a shift of up
    // to 12 pixels each way.
    const wxPoint at = b->GetPosition();
    for (int oy = -12; oy <= 12; ++oy)
        for (int ox = -12; ox <= 12; ++ox) {
            // Counts the pixels that match within 6 on every channel at this offset.
            long same = 0;
            for (int y = 25; y < 75; ++y)
                for (int x = 25; x < 75; ++x) {
                    const int sx = at.x + x + ox, sy = at.y + y + oy;
                    // Pixels outside the capture are skipped, so they count as mismatches.
                    if (sx < 0 || sy < 0 || sx >= screen.GetWidth() || sy >= screen.GetHeight())
                        continue;
                    same += std::abs(screen.GetRed(sx, sy) - want.GetRed(x, y)) <= 6 &&
                            std::abs(screen.GetGreen(sx, sy) - want.GetGreen(x, y)) <= 6 &&
                            std::abs(screen.GetBlue(sx, sy) - want.GetBlue(x, y)) <= 6;
                }
            // 95 % of the 2500 compared pixels, so at least 2375 must match at a single offset.
            if (same >= 50 * 50 * 95 / 100)
                return true;
        }
    // No offset matched well enough.
    return false;
}

TEST_F(VyberTest, TheScreenShowsTheRankedPictograms)
{
    // All first options, which gives the ranking listed below.
    for (int q = 1; q <= 11; ++q)
        choose(choice(q), 0);
    // The 1-based measure expected in each slot for these answers. Slots 3 and 4 hold the tied
    // measures 15 and 4.
    const int order[17] = {16, 14, 15, 4, 17, 5, 3, 12, 2, 1, 6, 7, 8, 9, 10, 11, 13};
    // The predicate accepts a capture only once every slot shows its expected pictogram, so a
    // screen still painted in catalogue order is not judged.
    const wxImage screen = capture_when(w, [&](const wxImage& shot) {
        for (int k = 1; k <= 17; ++k)
            if (!drawn(shot, slot(k), order[k - 1]))
                return false;
        return true;
    });
    // Checked again slot by slot on the accepted capture, so a failure names both the slot and the
    // measure.
    for (int k = 1; k <= 17; ++k)
        EXPECT_TRUE(drawn(screen, slot(k), order[k - 1])) << "slot " << k << " shows measure " << order[k - 1];
    // Slot 1 no longer shows the catalogue's first pictogram, so drawn() finds no match there.
    EXPECT_FALSE(drawn(screen, slot(1), 1));
}

// ---- documents ------------------------------------------------------------

TEST_F(VyberTest, ASlotOpensTheRankedMeasuresDocument)
{
    ViewerRecorder viewer;
    TempDir tmp;
    // The folder is set directly, so no folder dialog is expected.
    w->myDIRPath = catalogue(tmp);
    for (int q = 1; q <= 11; ++q)
        choose(choice(q), 0);
    // After all first answers, slot 3 holds measure 15.
    click(w->BitmapButton3); // measure 15
    viewer.opened(1);        // the viewer starts in the background: one at a time keeps the order
    // Slot 17 holds the last-ranked measure, 13, and a measure at 0 % still opens its document.
    click(w->BitmapButton17); // measure 13, at 0 %
    const auto opened = viewer.opened(2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], s8(w->myDIRPath) + "/Zelené fasády.pdf");
    EXPECT_EQ(opened[1], s8(w->myDIRPath) + "/Tůň, mokřad v urbanizované krajině.pdf");
    // myFILE keeps the name part with a leading slash. myPath is the folder joined with it, the
    // path opened last.
    EXPECT_EQ(s8(w->myFILE), "/Tůň, mokřad v urbanizované krajině.pdf");
    EXPECT_EQ(s8(w->myPath), opened[1]);
    // When the files exist, opening documents shows no dialog.
    EXPECT_TRUE(dialogs().shown.empty());
}

// Before any answer the slots hold the measures in catalogue order: slot k's document
// is the catalogue's k-th, never a document without a name.
TEST_F(VyberTest, BeforeAnyAnswerASlotOpensTheCataloguesMeasure)
{
    ViewerRecorder viewer;
    TempDir tmp;
    // The catalogue folder is set directly, before any answer is given.
    w->myDIRPath = catalogue(tmp);
    for (int k = 0; k < 17; ++k) {
        // zobraz_opatreni is called with the 0-based slot index directly, without a click.
        w->zobraz_opatreni(k);
        viewer.opened(k + 1); // the viewer starts in the background: one at a time keeps the order
    }
    // A click on slot 5 opens the catalogue's fifth measure, the same document as the direct call.
    click(w->BitmapButton5);
    const auto opened = viewer.opened(18);
    ASSERT_EQ(opened.size(), 18u);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(opened[k], s8(w->myDIRPath) + "/" + kNames[k] + ".pdf") << "slot " << k + 1;
    // kNames[4] is measure 5, which slot 5 holds before any answer.
    EXPECT_EQ(opened[17], s8(w->myDIRPath) + "/Zelené střechy.pdf");
    EXPECT_TRUE(dialogs().shown.empty());

    // a catalogue without the document: the not-found box, and the name looked for is the measure's
    wxRemoveFile(w->myDIRPath + wxFILE_SEP_PATH + utf8(kNames[3]) + wxASCII_STR(".pdf"));
    click(w->BitmapButton4);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].message_utf8(), kNotFound);
    // Even when the file is missing, myFILE and myPath name the document that was looked for.
    EXPECT_EQ(s8(w->myFILE), "/Dešťový záhon.pdf");
    EXPECT_EQ(s8(w->myPath), s8(w->myDIRPath) + "/Dešťový záhon.pdf");
    // slots that do not exist open nothing
    w->zobraz_opatreni(-1);
    w->zobraz_opatreni(17);
    EXPECT_EQ(dialogs().shown.size(), 1u);
    // Waiting again still finds 18 documents, so neither out-of-range call opened one.
    EXPECT_EQ(viewer.opened(0, 200).size(), 18u);
}

TEST_F(VyberTest, AMissingDocumentIsReported)
{
    ViewerRecorder viewer;
    TempDir tmp;
    w->myDIRPath = catalogue(tmp);
    // Retenční nádrž is measure 2, which question 1's second option places in slot 1.
    wxRemoveFile(w->myDIRPath + wxFILE_SEP_PATH + utf8("Retenční nádrž.pdf"));
    choose(w->Choice1, 1);
    click(w->BitmapButton1);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    // A plain message box with the caption "Message" and the information icon, unlike the centred
    // help boxes.
    EXPECT_EQ(dialogs().shown[0].kind, "message");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), kNotFound);
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Message");
    EXPECT_TRUE(dialogs().shown[0].style & wxICON_INFORMATION);
    // Nothing reaches the viewer when the file is missing.
    EXPECT_TRUE(viewer.opened(0, 200).empty());
}

TEST_F(VyberTest, FolderDialogChosenCancelledAndVanished)
{
    ViewerRecorder viewer;
    TempDir tmp;
    // A folder path that does not exist, as if it had been chosen earlier and then removed.
    w->myDIRPath = tmp.sub("HDV-missing");
    choose(w->Choice1, 1);

    // cancelled with no folder ever chosen: nothing opened, the message, asked again next time
    dialogs().cancel_dir();
    click(w->BitmapButton2);
    // Two boxes appear: the folder dialog, then the not-found message.
    ASSERT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(dialogs().shown[0].kind, "dir");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), "Zvolte složku s katalogem opatření HDV");
    EXPECT_EQ(dialogs().shown[1].message_utf8(), kNotFound);
    // After the cancel the stale path is gone, so the next click asks again.
    EXPECT_TRUE(w->myDIRPath.empty());

    // chosen: the document opens, later clicks use the folder without asking
    const wxString hdv = catalogue(tmp);
    dialogs().answer_dir(hdv);
    // For this answer slot 2 holds measure 3. The dialog is shown, and the chosen folder is used
    // straight away.
    click(w->BitmapButton2);
    viewer.opened(1); // the viewer starts in the background: one at a time keeps the order
    click(w->BitmapButton1);
    // The click on slot 1 added no dialog: three boxes in all, the third being the folder dialog.
    EXPECT_EQ(dialogs().shown.size(), 3u);
    EXPECT_EQ(dialogs().shown[2].kind, "dir");
    const auto opened = viewer.opened(2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], s8(hdv) + "/Podzemní retenční nádrž.pdf");
    EXPECT_EQ(opened[1], s8(hdv) + "/Retenční nádrž.pdf");
    // The chosen folder stays stored for later clicks.
    EXPECT_EQ(s8(w->myDIRPath), s8(hdv));

    // the folder vanished: asked again; cancel keeps the folder chosen before
    wxFileName::Rmdir(hdv, wxPATH_RMDIR_RECURSIVE);
    dialogs().cancel_dir();
    click(w->BitmapButton1);
    // The folder dialog and the not-found box appear again, as boxes 4 and 5.
    ASSERT_EQ(dialogs().shown.size(), 5u);
    EXPECT_EQ(dialogs().shown[3].kind, "dir");
    EXPECT_EQ(dialogs().shown[4].message_utf8(), kNotFound);
    // The first cancel emptied a path never chosen through the dialog. This one keeps the folder
    // that the dialog returned earlier.
    EXPECT_EQ(s8(w->myDIRPath), s8(hdv));
}

// ---- help -----------------------------------------------------------------

TEST_F(VyberTest, EveryHelpBoxWordForWord)
{
    // Question 4's help text, kept apart only because of its length.
    const std::string q4 =
        "Zvolte, jaký je přibližně poměr mezi nepropustnými a vsakovacími plochami v řešené lokalitě (Avsak/Ared "
        "- TVN 75 9011). Vsakovací plochy jsou takové, kde může docházet k vsakování dešťové vody (tráva, záhon, "
        "keře, ...), ostatní plochy jsou nepropustné (chodník, asfaltová cesta, střecha, ...). Pokud se jedná o "
        "stávající plochu, do které budou přidána opatření HDV, můžete využít fotosnímků např. na "
        "geoportal.cuzk.cz. Pokud se jedná o nově vznikající lokalitu, je nutné nahlédnout do plánovací "
        "dokumentace.";
    // Entry k−1 is question k's help text, compared word for word.
    const std::string texts[11] = {
        "Zvolte, co zájmovou lokalitu nejvíce trápí, popřípadě vyberte vhodnou kombinaci. Pokud vyberete "
        "přehřívání, preferovaným opatřením bude zapojení více zeleně a vodní plochy do prostoru. Pro akumulaci "
        "dešťové vody se nabízí akumulační nádrže na jímání vody. Pokud chcete zabránit rychlému odtoku, aplikace "
        "nabídne širokou paletu retenčních opatření.",
        "Zvolte, pro jaký typ funkční plochy hledáte vhodná opatření. Každý typ má své specifikace, některá "
        "opatření mohou být u každého typu různě efektivní. \n\nV obecné terminologii je občanská vybavenost "
        "(plochy občanského vybavení) poměrně širokou kategorií. V rámci QVN je uvažována pouze „Občanská "
        "vybavenost – komerční“.",
        "Zvolte, jaký je převládající charakter území, na které mají být opatření HDV aplikována.",
        q4,
        "Zvolte propustnost půd v zájmovém území. Čím vyšší je propustnost půd, tím je lokalita vhodnější pro "
        "zasakování srážkové vody a naopak. Vysokou propustnost mají zejména štěrkové nebo písčité půdy. Střední "
        "propustnost mají hnědé nebo černé hlíny. Nízkou propustnost mají půdy s vysokým obsahem jílu. Více o "
        "propustnosti půd je možné najít zde: https://mapy.vumop.cz/. ",
        "Zvolte kategorii sklonu terénu. U lokalit se sklonem větším než 5 % je povrchové vsakování (zejména "
        "plošné) často nevhodné či nemožné. Sklon 5 % odpovídá převýšení 1:20 (1 m převýšení na délce 20 m). Pro "
        "zjištění hodnoty sklonu v zájmovém území lze využít webové aplikace Analýza výškopisu ČÚZK "
        "(https://ags.cuzk.cz/av/).",
        "Zvolte, jaká je přibližně vzdálenost mezi hladinou podzemní vody a povrchem terénu. Tuto vzdálenost "
        "můžete změřit například v nejbližší studni. Případně může být uvedena ve výsledcích hydrogeologického "
        "průzkumu.",
        "Za ekologickou zátěž považujeme závažnou kontaminaci horninového prostředí, podzemních nebo povrchových "
        "vod, ke které v minulosti došlo nevhodným nakládáním s rizikovými látkami, jako např. ropnými látkami, "
        "pesticidy, PCB, chlorovanými a aromatickými uhlovodíky, těžkými kovy apod. V těchto místech je "
        "vsakování dešťových vod zakázáno normou TNV 75 9011. Více o ekologické zátěži je možné dohledat zde: "
        "https://www.sekm.cz/.",
        "Nachází se v zájmové lokalitě nebo v její blízkosti vodní tok nebo dešťová kanalizace, do které je možné "
        "v případě potřeby přebytečnou srážkovou vodu odvádět?",
        "Jaká jsou očekávání správce lokality týkající se budoucí náročnosti údržby nově navrhovaných opatření "
        "HDV?",
        "Hraje roli při rozhodování o volbě opatření HDV cena jeho realizace? Technická opatření, jako jsou "
        "akumulačné nádrže, zasakovací galerie nebo tvorba vodních ploch, jsou cenově náročnější na realizaci.",
    };
    // An answer is given first, so the test can show that the help buttons change neither the
    // selection nor the scores.
    choose(w->Choice3, 2);
    const wxString before = w->text_procenta1->GetLabel();
    // pressed in another order than the questions' numbers
    for (int k : {4, 1, 11, 2, 3, 5, 6, 7, 8, 9, 10}) {
        // The list is cleared before each press, so exactly one box per press is counted.
        dialogs().shown.clear();
        click(help(k));
        ASSERT_EQ(dialogs().shown.size(), 1u) << k;
        const ShownDialog& d = dialogs().shown[0];
        EXPECT_EQ(d.kind, "message");
        EXPECT_EQ(d.caption_utf8(), "Nápověda k položce") << k;
        EXPECT_EQ(d.message_utf8(), texts[k - 1]) << k;
        // Help boxes are centred and carry the information icon.
        EXPECT_TRUE(d.style & wxCENTRE);
        EXPECT_TRUE(d.style & wxICON_INFORMATION);
    }
    EXPECT_EQ(w->Choice3->GetSelection(), 2) << "help changes nothing";
    EXPECT_EQ(w->text_procenta1->GetLabel(), before);

    dialogs().shown.clear();
    // The two help menu items, sent as menu commands.
    menu(w, Vyber::Info_Param);
    menu(w, Vyber::ID_MENUITEM1);
    ASSERT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(dialogs().shown[0].caption_utf8(), "Nápověda k položce");
    EXPECT_EQ(dialogs().shown[0].message_utf8(),
              "Preferenční matice v sobě nese specifické nastavení parametrů, které přímo ovlivňují výpočet "
              "vhodnosti jednotlivých prvků HDV.\n\nVýpočet vhodnosti je realizován na základě multikriteriální "
              "analýzy, která vyžaduje definování preferenční matice. Položky v preferenční matici jsou škálovány "
              "od 1 (nejméně vhodné) do 5 (nejvíce vhodné). Nastavením hodnoty 0 se daná položka z hodnocení "
              "vylučuje. Pokud se uživatel rozhodne měnit preferenční matici, musí počítat s tím, že jeho "
              "nastavení není automaticky uloženo a po zavření programu se hodnoty vrátí do továrního nastavení. "
              "Vlastní matici je ale možné manuálně uložit a v případě potřeby později nahrát.\n\nPřednastavené "
              "hodnoty jsou výsledkem široké diskuze řešitelského týmu, který se skládal z mnoha odborníků, proto "
              "se nedoporučuje uživatelům z řad laické veřejnosti tyto hodnoty měnit.");
    // The module help's caption quotes the module's name in escaped double quotes.
    EXPECT_EQ(dialogs().shown[1].caption_utf8(), "Nápověda k modulu \"Výběr opatření\"");
    EXPECT_EQ(dialogs().shown[1].message_utf8(),
              "Tento modul pomáhá uživateli s výběrem vhodného opatření HDV pro jeho potřebu. Uživatel vybírá "
              "odpovědi na specifické otázky. Na základě těchto odpovědí je mu doporučováno nejvhodnejší "
              "opatření. Po přidání / změně odpovědi dojde k vyhodnocení. Ikony, které představují jednotlivá "
              "opatření HDV jsou pak řazeny sestupně. Pod ikonami je také uvedeno jejich skóre (0 % - 100 %, kde "
              "100 % označuje maximální možnou vhodnost). Pokud uživatel na ikonu najede kurzorem myši, zobrazí "
              "se název daného opatření. Na ikony je také možné kliknout a tím přejít k detailnímu popisu daného "
              "opatření HDV.\n\nPo stisknutí tlačítka \"Přejít k dimenzování\" se otevře modul \"Dimenzování "
              "opatření\". Dojde také k přenosu některých informací (pořadí opatření dle dosaženého skóre, sklon "
              "terénu, funkční typ rozvojové plochy) mezi těmito dvěma moduly.");
}

} // namespace
