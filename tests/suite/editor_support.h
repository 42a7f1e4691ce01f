// Running the preference-matrix editor's real modal loop in a test.
#pragma once

#include "SetPatMat.h"
#include "harness.h"

#include <functional>

namespace suite_test {

// The next SetPatMat that starts its modal loop runs it for real; `drive` then acts
// inside the loop (clicks, typing, dialogs) and ends it through one of its buttons.
// An editor that `drive` leaves open is ended and reported.
inline void drive_next_editor(std::function<void(SetPatMat&)> drive)
{
    th::dialogs().on_other = [drive](wxDialog* d) -> int {
        auto* editor = dynamic_cast<SetPatMat*>(d);
        if (!editor) {
            ADD_FAILURE() << "unexpected dialog";
            return wxID_CANCEL;
        }
        wxTheApp->CallAfter([editor, drive] {
            drive(*editor);
            if (editor->IsModal()) {
                ADD_FAILURE() << "the editor is still open";
                editor->EndModal(wxID_ABORT);
            }
        });
        return wxID_NONE;
    };
}

// The grid's 646 texts, row by row.
inline std::vector<wxString> grid_texts(wxGrid* g)
{
    std::vector<wxString> t;
    for (int r = 0; r < g->GetNumberRows(); ++r)
        for (int c = 0; c < g->GetNumberCols(); ++c)
            t.push_back(g->GetCellValue(r, c));
    return t;
}

inline bool same(const arma::mat& a, const arma::mat& b)
{
    return a.n_rows == b.n_rows && a.n_cols == b.n_cols && arma::approx_equal(a, b, "absdiff", 0.0);
}

} // namespace suite_test
