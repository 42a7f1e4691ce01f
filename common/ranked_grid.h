// The ranked picture grid of the measure selection and the enforcement tools: one
// picture button per item, six to a row, each with its score below it, re-ranked
// after every answer.
#pragma once

#include "ranking.h"

#include <map>
#include <vector>
#include <wx/bmpbuttn.h>
#include <wx/gdicmn.h>
#include <wx/stattext.h>
#include <wx/string.h>

struct RankedGridLayout {
    int count = 17;                  // number of slots (items)
    int per_row = 6;
    wxPoint origin{650, 30};         // top-left corner of slot 1's picture button
    int step_x = 120;                // from one column to the next
    int step_y = 140;                // from one row to the next
    wxSize button{100, 100};         // picture button size
    int label_dy = 100;              // label top below the button top
    long button_style = 0;           // picture button style
    int label_points = 12;           // bold Swiss type of the score labels
    // Pictures are rescaled to this size (nearest neighbour) before they are shown;
    // wxDefaultSize shows them as they are.
    wxSize picture = wxDefaultSize;
};

// Position of slot k (k counted from 0): its picture button's top-left corner.
wxPoint ranked_grid_slot(const RankedGridLayout& layout, int k);

class RankedGrid
{
public:
    // Empty until create().
    RankedGrid() = default;

    // Creates the score labels of all slots ("%" through the translation lookup,
    // each followed by its font), then the picture buttons, each disabled at once.
    // label_ids[k] and button_ids[k] are the ids of slot k; each control's window
    // name is "ID_TEXTPROC<k+1>" and "ID_BITMAPBUTTON<k+1>".
    void create(wxWindow* parent, const RankedGridLayout& layout, const std::vector<long>& label_ids,
                const std::vector<long>& button_ids);

    // The items in catalogue order, each with its picture and its name. The slots show
    // the pictures in that order, disabled and without tooltips; until the first
    // ranking slot k holds item k.
    void set_items(const std::vector<const char* const*>& xpm, const std::vector<wxString>& name);

    // Applies a ranking: enables every picture button; slot k shows the item at
    // ranking.order[k] (its picture, its name as the tooltip) and ranking.SumVec[k]
    // as "%.0f %" (halves away from zero).
    void show_ranking(const Ranking& ranking);

    // The catalogue index of the item in slot k (k itself before the first ranking),
    // -1 for a slot that does not exist.
    int item_at(int k) const;
    // Whether a ranking has been shown.
    bool ranked() const { return ranked_; }

    const std::vector<wxStaticText*>& labels() const { return labels_; }
    const std::vector<wxBitmapButton*>& buttons() const { return buttons_; }

private:
    // The bitmap of a picture, decoded once (re-rankings show the same few pictures).
    wxBitmap picture(const char* const* xpm);

    // Slot k shows the picture of item order_[k].
    void show_pictures();

    RankedGridLayout layout_;
    std::vector<const char* const*> xpm_;
    std::vector<wxString> names_;
    std::vector<int> order_;
    bool ranked_ = false;
    std::map<const char* const*, wxBitmap> pictures_;
    std::vector<wxStaticText*> labels_;
    std::vector<wxBitmapButton*> buttons_;
};

// The label text of a score: "%.0f" followed by " %".
wxString score_label(double score);
