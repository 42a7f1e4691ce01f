#include "dim_window.h"

#include "Dimenz_notice.h"
#include "numfmt.h"
#include "numparse.h"
#include "text.h"

#include "dim_formulas.h"

#include <algorithm>
#include <exception>
#include <wx/msgdlg.h>

using namespace dimensioning;

namespace dimwin {

// ---- controls -----------------------------------------------------------------

wxFont bold_font(int points, const wxString& face)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, face,
                  wxFONTENCODING_DEFAULT);
}

wxString numbered(const char* prefix, long number)
{
    return wxASCII_STR(prefix) + wxString::Format(wxASCII_STR("%ld"), number);
}

wxStaticText* label(wxWindow* parent, long id, const wxString& name, const wxString& text, const wxPoint& pos)
{
    return new wxStaticText(parent, id, text, pos, wxDefaultSize, 0, name);
}

wxStaticText* label(wxWindow* parent, long id, const char* name, const wxString& text, const wxPoint& pos)
{
    return label(parent, id, wxASCII_STR(name), text, pos);
}

void refit(wxStaticText* t)
{
    const wxSize extent = t->GetTextExtent(t->GetLabel());
    t->SetSize(wxSize(std::max(extent.x + 4, t->GetSize().x), std::max(extent.y, t->GetSize().y)));
}

wxStaticText* bold_label(wxWindow* parent, long id, const wxString& name, const char* text, const wxPoint& pos,
                         int points, const wxString& face)
{
    wxStaticText* t = label(parent, id, name, tr(text), pos);
    t->SetFont(bold_font(points, face));
    refit(t);
    return t;
}

wxStaticText* bold_label(wxWindow* parent, long id, const char* name, const char* text, const wxPoint& pos,
                         int points, const wxString& face)
{
    return bold_label(parent, id, wxASCII_STR(name), text, pos, points, face);
}

wxTextCtrl* field(wxWindow* parent, long id, const char* name, const char* text, const wxPoint& pos,
                  const wxSize& size, long style)
{
    return new wxTextCtrl(parent, id, tr(text), pos, size, style, wxDefaultValidator, wxASCII_STR(name));
}

wxButton* button(wxWindow* parent, long id, const char* name, const char* text, const wxPoint& pos,
                 const wxSize& size)
{
    return new wxButton(parent, id, tr(text), pos, size, 0, wxDefaultValidator, wxASCII_STR(name));
}

wxButton* info_button(wxWindow* parent, long id, const char* name, const wxPoint& pos)
{
    // GTK's button padding would leave no room for the "i" in 25 x 25 pixels.
    return new wxButton(parent, id, tr("i"), pos, wxSize(25, 25), wxBU_EXACTFIT, wxDefaultValidator,
                        wxASCII_STR(name));
}

wxChoice* choice(wxWindow* parent, long id, const wxString& name, const wxPoint& pos, const wxSize& size,
                 const char* const* items, int count, long style)
{
    auto* c = new wxChoice(parent, id, pos, size, 0, nullptr, style, wxDefaultValidator, name);
    for (int i = 0; i < count; ++i)
        c->Append(tr(items[i]));
    return c;
}

void show_help(const char* title, const char* text) { wxMessageBox(tr(text), tr(title), wxOK | wxCENTRE); }

// ---- partial areas ------------------------------------------------------------

std::vector<PartialArea> read_partial_areas(const AreaFields& areas, const AreaChoices& categories,
                                            const AreaChoices& slopes)
{
    std::vector<PartialArea> rows(areas.size());
    for (size_t k = 0; k < areas.size(); ++k) {
        rows[k].area = c_atof(areas[k]->GetValue());
        rows[k].category = categories[k]->GetSelection();
        rows[k].slope = slopes[k]->GetSelection();
    }
    return rows;
}

void rebuild_offers(const arma::mat& partial_areas, const AreaChoices& categories, wxCheckListBox* list,
                    wxString* offered)
{
    list->Clear();
    for (int k = 0; k < kPartialAreas; ++k) {
        const bool offer = static_cast<arma::uword>(k) < partial_areas.n_rows &&
                           partial_areas.n_cols > ARED_CATEGORY && partial_areas.at(k, ARED_CATEGORY) > 0;
        if (offer) {
            const wxString text = categories[k]->GetStringSelection();
            list->Append(text);
            offered[k] = text;
        } else {
            offered[k].clear();
        }
    }
}

// ---- planned measures ---------------------------------------------------------

void switch_measure(const MeasureControls& m, bool on)
{
    m.title->Enable(on);
    for (const MeasureField& f : m.fields) {
        f.label->Enable(on);
        f.field->Enable(on);
    }
}

void read_measure_fields(arma::mat& measures, const std::vector<MeasureControls>& controls)
{
    measures.col(HDV_AREA).zeros();
    measures.col(HDV_VOLUME).zeros();
    for (const MeasureControls& m : controls)
        for (const MeasureField& f : m.fields)
            if (static_cast<arma::uword>(f.row) < measures.n_rows && static_cast<arma::uword>(f.col) < measures.n_cols)
                measures.at(f.row, f.col) = c_atof(f.field->GetValue());
}

std::vector<std::string> utf8_texts(const wxString* texts, int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back(to_utf8(texts[i]));
    return out;
}

std::vector<int> ticked_items(const wxCheckListBox* list)
{
    std::vector<int> ticked;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (list->IsChecked(i))
            ticked.push_back(static_cast<int>(i));
    return ticked;
}

std::vector<std::string> ticked_texts(const wxCheckListBox* list)
{
    std::vector<std::string> out;
    for (int i : ticked_items(list))
        out.push_back(to_utf8(list->GetString(static_cast<unsigned>(i))));
    return out;
}

std::vector<int> planned_volume_rows(const std::vector<MeasureControls>& controls, const std::vector<int>& rows)
{
    std::vector<int> out;
    for (int r : rows) {
        for (const MeasureControls& m : controls) {
            const auto f = std::find_if(m.fields.begin(), m.fields.end(),
                                        [r](const MeasureField& x) { return x.row == r && x.col == HDV_VOLUME; });
            if (f != m.fields.end()) {
                if (f->field->IsThisEnabled())
                    out.push_back(r);
                break;
            }
        }
    }
    return out;
}

bool check_numbers(double total, const arma::mat& partial_areas, const arma::mat& measures,
                   const std::vector<MeasureControls>& controls, const wxCheckListBox* planned)
{
    if (!usable_quantity(total)) {
        dimenz_notice("Problém v zadání!\n\n Plocha řešeného území není platné nezáporné číslo.");
        return false;
    }
    for (arma::uword k = 0; k < partial_areas.n_rows && partial_areas.n_cols > ARED_AREA; ++k) {
        if (!usable_quantity(partial_areas.at(k, ARED_AREA))) {
            dimenz_notice(utf8("Problém v zadání!\n\n Plocha v řádku ") + fmt_int(static_cast<int>(k) + 1) +
                          utf8(" není platné nezáporné číslo."));
            return false;
        }
    }
    for (size_t k = 0; k < controls.size(); ++k) {
        const bool ticked = k < planned->GetCount() && planned->IsChecked(static_cast<unsigned>(k));
        for (const MeasureField& f : controls[k].fields) {
            if (!ticked && !f.field->IsThisEnabled())
                continue; // a measure that is not planned takes no part in the computation
            const bool inside =
                static_cast<arma::uword>(f.row) < measures.n_rows && static_cast<arma::uword>(f.col) < measures.n_cols;
            if (inside && !usable_quantity(measures.at(f.row, f.col))) {
                dimenz_notice(utf8("Problém v zadání!\n\n Hodnota \"") + utf8(f.name) + utf8("\" prvku \"") +
                              utf8(controls[k].name) + utf8("\" není platné nezáporné číslo."));
                return false;
            }
        }
    }
    return true;
}

// ---- the press ----------------------------------------------------------------

void run_guarded(const std::function<void()>& computation)
{
    try {
        computation();
    } catch (const std::exception&) {
        dimenz_notice("Výpočet se nepodařilo dokončit.");
    } catch (...) {
        dimenz_notice("Výpočet se nepodařilo dokončit.");
    }
}

} // namespace dimwin
