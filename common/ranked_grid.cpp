/*
 * Creates score labels and picture buttons at computed slot positions, then maps catalogue items
 * onto slots. set_items resets the order to catalogue order, show_ranking overwrites it from a
 * Ranking and fills scores and tooltips, and item_at reads it back. Pictures are decoded once per
 * distinct XPM pointer and cached across re-rankings.
 */
#include "ranked_grid.h"

#include "fit_text.h"
#include "numfmt.h"
#include "text.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/image.h>

wxPoint ranked_grid_slot(const RankedGridLayout& layout, int k)
{
    // Slots fill row by row: with 6 per row, slot 7 is column 1 of row 1, at origin + (120, 140)
    // in the default layout.
    const int c = k % layout.per_row;
    const int r = k / layout.per_row;
    return wxPoint(layout.origin.x + layout.step_x * c, layout.origin.y + layout.step_y * r);
}

wxString score_label(double score)
{
    return fmt_fixed(score, 0) + wxASCII_STR(" %");
}

void RankedGrid::create(wxWindow* parent, const RankedGridLayout& layout, const std::vector<long>& label_ids,
                        const std::vector<long>& button_ids)
{
    layout_ = layout;
    labels_.clear();
    buttons_.clear();
    const int n = layout.count;
    for (int k = 0; k < n; ++k) {
        const wxPoint at = ranked_grid_slot(layout, k) + wxPoint(0, layout.label_dy);
        auto* label = new wxStaticText(parent, label_ids.at(k), tr("%"), at, wxDefaultSize, 0,
                                       wxString::Format(wxASCII_STR("ID_TEXTPROC%d"), k + 1));
        label->SetFont(wxFont(layout.label_points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                              wxEmptyString, wxFONTENCODING_DEFAULT));
        // Sized after the bold font is set, so fit_label measures "%" in that font.
        labels_.push_back(fit_label(label));
    }
    for (int k = 0; k < n; ++k) {
        auto* button = new wxBitmapButton(parent, button_ids.at(k), wxNullBitmap, ranked_grid_slot(layout, k),
                                          layout.button, layout.button_style, wxDefaultValidator,
                                          wxString::Format(wxASCII_STR("ID_BITMAPBUTTON%d"), k + 1));
        button->Disable();
        buttons_.push_back(button);
    }
}

wxBitmap RankedGrid::picture(const char* const* xpm)
{
    if (!xpm)
        return wxNullBitmap;
    // The key is the XPM pointer, not its contents; a cached bitmap keeps the size it got when
    // first decoded, even after a later create changes layout_.
    auto known = pictures_.find(xpm);
    if (known != pictures_.end())
        return known->second;
    wxImage img(xpm);
    // An undecodable picture is not cached, so it is tried again at each showing.
    if (!img.IsOk())
        return wxNullBitmap;
    if (layout_.picture != wxDefaultSize)
        img.Rescale(layout_.picture.x, layout_.picture.y, wxIMAGE_QUALITY_NEAREST);
    const wxBitmap bmp(img);
    pictures_.emplace(xpm, bmp);
    return bmp;
}

void RankedGrid::show_pictures()
{
    for (size_t k = 0; k < buttons_.size() && k < order_.size(); ++k) {
        buttons_[k]->SetBitmapLabel(picture(xpm_[order_[k]]));
        buttons_[k]->SetBitmapPosition(wxLEFT);
    }
}

void RankedGrid::set_items(const std::vector<const char* const*>& xpm, const std::vector<wxString>& name)
{
    xpm_ = xpm;
    names_ = name;
    // Padded or cut to one name per picture, so names_[order_[k]] stays in range.
    names_.resize(xpm_.size());
    order_.clear();
    for (size_t i = 0; i < xpm_.size(); ++i)
        order_.push_back(static_cast<int>(i));
    ranked_ = false;
    show_pictures();
}

void RankedGrid::show_ranking(const Ranking& ranking)
{
    for (size_t k = 0; k < order_.size() && k < ranking.order.size(); ++k)
        if (ranking.order[k] >= 0 && static_cast<size_t>(ranking.order[k]) < xpm_.size())
            order_[k] = ranking.order[k];
    ranked_ = true;
    const size_t n = buttons_.size();
    for (wxBitmapButton* b : buttons_)
        b->Enable();
    // Scores go to labels by slot position, not by item.
    for (size_t k = 0; k < n && k < ranking.SumVec.n_elem; ++k)
        labels_[k]->SetLabel(score_label(ranking.SumVec.at(k)));
    show_pictures();
    for (size_t k = 0; k < n && k < order_.size(); ++k)
        buttons_[k]->SetToolTip(names_[order_[k]]);
}

int RankedGrid::item_at(int k) const
{
    if (k < 0 || static_cast<size_t>(k) >= order_.size() || static_cast<size_t>(k) >= buttons_.size())
        return -1;
    return order_[k];
}
