// Every pick a user can make in the enforcement tools: each item of each question
// (and an answer taken back), then a click on the first picture of the ranking.
#include "harness.h"
#include "nastroje.h"
#include "numfmt.h"
#include "prosazovani.h"
#include "text.h"

#include <algorithm>

using namespace th;

namespace {

class HostileProsazovani : public WindowTest
{
};

// One answer alone scores each instrument 50 points per relevance point, in
// descending order; taken back, nothing is answered and all show 0 %. The first
// picture then opens the document of the instrument ranked first.
TEST_F(HostileProsazovani, EveryItemOfEveryQuestionThenTheFirstPicture)
{
    ViewerRecorder viewer;
    TempDir tmp;
    const wxString hdv = tmp.sub("HDV");
    make_dirs(hdv);
    for (const std::string& n : nazvy_nastroju())
        write_text(hdv + wxFILE_SEP_PATH + wxString::FromUTF8(n) + wxASCII_STR(".pdf"), "%PDF-1.4\n");

    auto* w = new prosazovani(nullptr, 1, wxDefaultPosition, wxDefaultSize);
    w->myDIRPath = hdv;
    w->Show(true);
    pump();

    wxChoice* questions[4] = {w->Choice1, w->Choice2, w->Choice3, w->Choice4};
    wxStaticText* labels[18] = {w->text_procenta1,  w->text_procenta2,  w->text_procenta3,  w->text_procenta4,
                                w->text_procenta5,  w->text_procenta6,  w->text_procenta7,  w->text_procenta8,
                                w->text_procenta9,  w->text_procenta10, w->text_procenta11, w->text_procenta12,
                                w->text_procenta13, w->text_procenta14, w->text_procenta15, w->text_procenta16,
                                w->text_procenta17, w->text_procenta18};
    const arma::mat table = relevance_nastroju();
    size_t opened = 0;
    for (int q = 0; q < 4; ++q) {
        wxChoice* c = questions[q];
        const int n = static_cast<int>(c->GetCount());
        for (int item = 0; item <= n; ++item) {
            const int sel = item < n ? item : wxNOT_FOUND;
            SCOPED_TRACE("question " + std::to_string(q + 1) + ", item " + std::to_string(sel));
            choose(c, sel);

            std::vector<double> scores(18, 0.0);
            if (sel >= 0)
                for (int m = 0; m < 18; ++m)
                    scores[m] = 50.0 * table(m, ofsety_otazek_nastroju()[q] + sel);
            std::sort(scores.rbegin(), scores.rend());
            for (int k = 0; k < 18; ++k)
                EXPECT_EQ(s8(labels[k]->GetLabel()), s8(fmt_fixed(scores[k], 0)) + " %") << "slot " << k + 1;
            EXPECT_TRUE(w->SumVec.is_finite());

            click(w->BitmapButton1);
            const auto paths = viewer.opened(++opened);
            ASSERT_EQ(paths.size(), opened);
            EXPECT_EQ(paths.back(), s8(hdv) + "/" + s8(w->nazvy_opatreni[w->opatreni_ve_slotu(0)]) + ".pdf");
        }
        EXPECT_EQ(c->GetSelection(), wxNOT_FOUND);
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

} // namespace
