#include "layout_check.h"

#include "harness.h"

#include <gtk/gtk.h>

#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/choice.h>
#include <wx/fontutil.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace th {

const char* fault_name(LayoutFault f)
{
    switch (f) {
    case LayoutFault::TooLow:
        return "too low";
    case LayoutFault::TooNarrow:
        return "too narrow";
    case LayoutFault::Overlap:
        return "overlap";
    case LayoutFault::Outside:
        return "outside its parent";
    case LayoutFault::GridLabel:
        return "grid label";
    }
    return "?";
}

namespace {

// A grid draws (and clips) a label's text inside its label cell less 2 px on each side,
// the cell's border lines and their shadow.
const int kGridLabelInset = 2;

// The kinds of control whose text is measured.
enum class Kind { Choice, Button, BitmapButton, CheckBox, RadioButton, Label, Field };

// A probe picture of a known size, for the decoration of a picture button.
const int kProbePicture = 40;

// The size GTK asks for to draw the control's content whole in the active style: its
// natural size (a drop-down list's minimum would cut its text short; wxWidgets' best
// sizes add minimums of their own, such as a default button size).
wxSize gtk_natural(wxWindow* w)
{
    auto* widget = static_cast<GtkWidget*>(w->GetHandle());
    // wxWidgets asks GTK for the size it gave the control; the probe drops that request.
    gtk_widget_set_size_request(widget, -1, -1);
    GtkRequisition natural;
    gtk_widget_get_preferred_size(widget, nullptr, &natural);
    return wxSize(natural.width, natural.height);
}

// Decoration (what a control of a kind takes beyond its text or picture) as the active
// style gives it: a probe control of the same kind, style and font with a text (or a
// picture) larger than the style's minimum sizes; the size GTK asks for less the text's
// extent.
class Decorations
{
public:
    // The frame is shown (away from the windows under test): the size of a control that
    // is not on screen does not follow a change of its font.
    Decorations()
        : frame_(new wxFrame(nullptr, wxID_ANY, wxASCII_STR("layout probes"), wxPoint(-3000, -3000), wxSize(400, 300)))
    {
        frame_->Show();
    }
    ~Decorations() { frame_->Destroy(); }

    wxSize of(Kind kind, long style, const wxFont& font)
    {
        const std::string key = std::to_string(static_cast<int>(kind)) + "/" + std::to_string(style) + "/" +
                                std::string(font.GetNativeFontInfoDesc().utf8_str());
        auto known = cache_.find(key);
        if (known != cache_.end())
            return known->second;
        const wxSize d = measure(kind, style, font);
        cache_.emplace(key, d);
        return d;
    }

private:
    wxSize measure(Kind kind, long style, const wxFont& font)
    {
        const wxString text = wxASCII_STR("xxxxxxxxxxxxxxxx");
        wxControl* probe = nullptr;
        switch (kind) {
        case Kind::Choice:
            // Its item comes after the font: a drop-down list keeps the measures of its
            // items from the font they were added in.
            probe = new wxChoice(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, style);
            break;
        case Kind::Button:
            probe = new wxButton(frame_, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
            break;
        case Kind::BitmapButton:
            probe = new wxBitmapButton(frame_, wxID_ANY, wxBitmap(kProbePicture, kProbePicture), wxDefaultPosition,
                                       wxDefaultSize, style);
            break;
        case Kind::CheckBox:
            probe = new wxCheckBox(frame_, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
            break;
        case Kind::RadioButton:
            probe = new wxRadioButton(frame_, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
            break;
        case Kind::Label:
            probe = new wxStaticText(frame_, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
            break;
        case Kind::Field:
            probe = new wxTextCtrl(frame_, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
            break;
        }
        probe->SetFont(font);
        // GTK takes the new font when it next updates the control's style.
        auto* native = static_cast<GtkWidget*>(probe->GetHandle());
        const bool taken = wait_until(
            [&] {
                return pango_font_description_equal(
                    pango_context_get_font_description(gtk_widget_get_pango_context(native)),
                    font.GetNativeFontInfo()->description);
            },
            2000);
        EXPECT_TRUE(taken) << "the probe never took its font";
        if (auto* c = dynamic_cast<wxChoice*>(probe)) {
            c->Append(text);
            c->SetSelection(0);
        }
        const wxSize content =
            kind == Kind::BitmapButton ? wxSize(kProbePicture, kProbePicture) : probe->GetTextExtent(text);
        wxSize d = gtk_natural(probe) - content;
        // An entry asks for room for a number of characters whatever it holds: its
        // decoration across is what it keeps around the area that shows its text.
        if (kind == Kind::Field) {
            auto* entry = static_cast<GtkWidget*>(probe->GetHandle());
            GtkAllocation all;
            GdkRectangle text_area;
            gtk_widget_get_allocation(entry, &all);
            gtk_entry_get_text_area(GTK_ENTRY(entry), &text_area);
            d.x = all.width - text_area.width;
        }
        probe->Destroy();
        return d;
    }

    wxFrame* frame_;
    std::map<std::string, wxSize> cache_;
};

std::string u8(const wxString& s)
{
    return std::string(s.utf8_str());
}

std::string name_of(const wxWindow* w)
{
    return u8(w->GetName());
}

std::string rect_text(const wxRect& r)
{
    std::ostringstream o;
    o << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return o.str();
}

std::string size_text(const wxSize& s)
{
    std::ostringstream o;
    o << s.x << " x " << s.y;
    return o.str();
}

// The extent of a text of one or more lines in the control's own font; an empty text
// (or line) needs the height of a line all the same.
wxSize text_extent(const wxWindow* w, const wxString& text)
{
    const int line = w->GetTextExtent(wxASCII_STR("x")).y;
    wxSize all(0, 0);
    wxStringTokenizer lines(text, wxASCII_STR("\n"), wxTOKEN_RET_EMPTY_ALL);
    bool any = false;
    while (lines.HasMoreTokens()) {
        const wxSize e = w->GetTextExtent(lines.GetNextToken());
        all.x = std::max(all.x, e.x);
        all.y += std::max(e.y, line);
        any = true;
    }
    if (!any)
        all.y = line;
    return all;
}

class Walk
{
public:
    Walk(const std::vector<const wxWindow*>& beneath) : beneath_(beneath) {}

    void window(wxWindow* w)
    {
        if (auto* grid = dynamic_cast<wxGrid*>(w)) {
            grid_labels(grid);
            return; // its parts are the grid's own business
        }
        std::vector<wxWindow*> kids;
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(w)) {
            // Only the page on show; the notebook sizes its pages itself.
            if (wxWindow* page = book->GetCurrentPage())
                if (page->IsShown())
                    window(page);
            return;
        }
        for (wxWindow* c : w->GetChildren()) {
            if (c->IsTopLevel() || !c->IsShown() || dynamic_cast<wxStatusBar*>(c) || dynamic_cast<wxMenuBar*>(c) ||
                dynamic_cast<wxToolBar*>(c))
                continue;
            control(c);
            if (takes_place(c))
                kids.push_back(c);
            window(c);
        }
        placement(w, kids);
    }

    std::vector<LayoutProblem> problems;

private:
    bool takes_place(const wxWindow* c) const
    {
        return !dynamic_cast<const wxStaticBox*>(c) && !dynamic_cast<const wxStaticLine*>(c) &&
               std::find(beneath_.begin(), beneath_.end(), c) == beneath_.end();
    }

    void add(LayoutFault f, const std::string& control, const std::string& detail, int short_by = 0)
    {
        problems.push_back({f, control, detail, short_by});
    }

    // Compares what a control needs with its size.
    void fits(wxWindow* c, const char* what, const std::string& shown, wxSize need, bool check_width = true)
    {
        const wxSize has = c->GetSize();
        std::ostringstream d;
        d << what << " " << rect_text(c->GetRect()) << " showing \"" << shown << "\" needs " << size_text(need);
        if (has.y < need.y)
            add(LayoutFault::TooLow, name_of(c), d.str(), need.y - has.y);
        if (check_width && has.x < need.x)
            add(LayoutFault::TooNarrow, name_of(c), d.str(), need.x - has.x);
    }

    void control(wxWindow* c)
    {
        const long style = c->GetWindowStyleFlag();
        if (auto* b = dynamic_cast<wxBitmapButton*>(c)) {
            const wxBitmap pic = b->GetBitmapLabel();
            if (pic.IsOk())
                fits(c, "picture button", "picture " + size_text(pic.GetSize()),
                     pic.GetSize() + deco_.of(Kind::BitmapButton, style, c->GetFont()));
        } else if (auto* b = dynamic_cast<wxButton*>(c)) {
            text(c, "button", b->GetLabelText(), Kind::Button, style);
        } else if (auto* ch = dynamic_cast<wxChoice*>(c)) {
            const wxSize d = deco_.of(Kind::Choice, style, c->GetFont());
            wxSize need = text_extent(c, wxString()) + d;
            std::string widest;
            for (unsigned i = 0; i < ch->GetCount(); ++i) {
                const wxSize e = text_extent(c, ch->GetString(i)) + d;
                if (e.x > need.x)
                    widest = u8(ch->GetString(i));
                need.IncTo(e);
            }
            fits(c, "drop-down list", widest, need, ch->GetCount() > 0);
        } else if (auto* cb = dynamic_cast<wxCheckBox*>(c)) {
            text(c, "check box", cb->GetLabelText(), Kind::CheckBox, style);
        } else if (auto* rb = dynamic_cast<wxRadioButton*>(c)) {
            text(c, "radio button", rb->GetLabelText(), Kind::RadioButton, style);
        } else if (auto* l = dynamic_cast<wxStaticText*>(c)) {
            text(c, "label", l->GetLabelText(), Kind::Label, style);
        } else if (auto* t = dynamic_cast<wxTextCtrl*>(c)) {
            if (!t->IsMultiLine())
                text(c, "field", t->GetValue(), Kind::Field, style);
        }
    }

    void text(wxWindow* c, const char* what, const wxString& shown, Kind kind, long style)
    {
        const wxSize need = text_extent(c, shown) + deco_.of(kind, style, c->GetFont());
        fits(c, what, u8(shown), need, !shown.empty());
    }

    // Siblings that overlap, children outside their parent's client area (the whole
    // scrolled area of a scrolled window).
    void placement(wxWindow* parent, const std::vector<wxWindow*>& kids)
    {
        if (dynamic_cast<wxBookCtrlBase*>(parent))
            return;
        wxSize area = parent->GetClientSize();
        auto* scrolled = dynamic_cast<wxScrollHelper*>(parent);
        if (scrolled)
            area.IncTo(parent->GetVirtualSize());
        auto rect = [&](wxWindow* c) {
            wxRect r = c->GetRect();
            if (scrolled)
                r.SetPosition(scrolled->CalcUnscrolledPosition(r.GetPosition()));
            return r;
        };
        for (size_t i = 0; i < kids.size(); ++i) {
            const wxRect r = rect(kids[i]);
            if (!wxRect(area).Contains(r))
                add(LayoutFault::Outside, name_of(kids[i]),
                    name_of(kids[i]) + " " + rect_text(r) + " in " + name_of(parent) + " of " + size_text(area));
            for (size_t j = i + 1; j < kids.size(); ++j) {
                const wxRect s = rect(kids[j]);
                if (r.Intersects(s))
                    add(LayoutFault::Overlap, name_of(kids[i]) + " / " + name_of(kids[j]),
                        name_of(kids[i]) + " " + rect_text(r) + " and " + name_of(kids[j]) + " " + rect_text(s));
            }
        }
    }

    void grid_labels(wxGrid* g)
    {
        // Measured as the grid draws its labels: in the label window, with the label font.
        wxClientDC dc(g->GetGridColLabelWindow());
        dc.SetFont(g->GetLabelFont());
        auto extent = [&](const wxString& s) {
            wxCoord w = 0, h = 0;
            dc.GetMultiLineTextExtent(s, &w, &h);
            return wxSize(w, h);
        };
        const int room = 2 * kGridLabelInset;
        const bool upright = g->GetColLabelTextOrientation() == wxVERTICAL;
        if (g->GetColLabelSize() > 0)
            for (int c = 0; c < g->GetNumberCols(); ++c) {
                if (g->GetColSize(c) <= 0)
                    continue;
                const wxString label = g->GetColLabelValue(c);
                wxSize e = extent(label);
                if (upright) // written bottom to top
                    e = wxSize(e.y, e.x);
                const wxSize cell(g->GetColSize(c), g->GetColLabelSize());
                if (e.x + room > cell.x || e.y + room > cell.y)
                    label_problem(g, "column " + std::to_string(c), label, e + wxSize(room, room), cell);
            }
        if (g->GetRowLabelSize() > 0)
            for (int r = 0; r < g->GetNumberRows(); ++r) {
                if (g->GetRowSize(r) <= 0)
                    continue;
                const wxString label = g->GetRowLabelValue(r);
                const wxSize e = extent(label);
                const wxSize cell(g->GetRowLabelSize(), g->GetRowSize(r));
                if (e.x + room > cell.x || e.y + room > cell.y)
                    label_problem(g, "row " + std::to_string(r), label, e + wxSize(room, room), cell);
            }
    }

    void label_problem(wxGrid* g, const std::string& which, const wxString& label, wxSize need, wxSize cell)
    {
        add(LayoutFault::GridLabel, name_of(g),
            which + " label \"" + u8(label) + "\" needs " + size_text(need) + ", has " + size_text(cell));
    }

    const std::vector<const wxWindow*>& beneath_;
    Decorations deco_;
};

} // namespace

std::vector<LayoutProblem> layout_problems(wxWindow* top, const std::vector<const wxWindow*>& beneath)
{
    Walk walk(beneath);
    walk.window(top);
    return walk.problems;
}

void save_screenshot(wxWindow* window, const std::string& name)
{
    const char* dir = std::getenv("TARVELLA_SCREENSHOT_DIR");
    if (!dir)
        return;
    const wxString path = wxString::FromUTF8(dir) + wxASCII_STR("/") + wxString::FromUTF8(name) + wxASCII_STR(".png");
    EXPECT_TRUE(capture(window).SaveFile(path, wxBITMAP_TYPE_PNG)) << u8(path);
}

} // namespace th
