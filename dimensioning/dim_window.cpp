#include "dim_window.h"

#include "tell.h"
#include "numfmt.h"
#include "numparse.h"
#include "text.h"

#include "dim_formulas.h"
#include "dim_tables.h"

#include <algorithm>
#include <cmath>
#include <exception>

using namespace dimensioning;

namespace dimwin {

// ---- controls -----------------------------------------------------------------

wxFont bold_font(int points, const wxString& face)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, face,
                  wxFONTENCODING_DEFAULT);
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

wxMenuBar* help_menu_bar(long about_id, wxMenuItem** about, long parts_id, wxMenu** parts, const long* const panel_ids[5],
                         wxMenuItem** const panel_items[5])
{
    auto* bar = new wxMenuBar();
    auto* menu = new wxMenu();
    *about = new wxMenuItem(menu, about_id, tr("O modulu"), wxEmptyString, wxITEM_NORMAL);
    menu->Append(*about);
    *parts = new wxMenu();
    const char* const texts[5] = {"Panel 1", "Panel 2", "Panel 3", "Panel 4", "Panel 5"};
    for (int i = 0; i < 5; ++i) {
        *panel_items[i] = new wxMenuItem(*parts, *panel_ids[i], tr(texts[i]), wxEmptyString, wxITEM_NORMAL);
        (*parts)->Append(*panel_items[i]);
    }
    menu->Append(parts_id, tr("Dílčí části okna"), *parts, wxEmptyString);
    bar->Append(menu, tr("Nápověda"));
    return bar;
}

// ---- partial areas ------------------------------------------------------------

namespace {

wxString whole(double v) { return fmt_fixed(v, 0); }

std::vector<double> parsed(const AreaFields& fields, int count)
{
    std::vector<double> v;
    v.reserve(count);
    for (int k = 0; k < count; ++k)
        v.push_back(c_atof(fields[k]->GetValue()));
    return v;
}

} // namespace

void apply_area_type(const AreaBlock& b, int& type_column, const std::function<void()>& split,
                     const std::function<void()>& rebuild)
{
    const int t = b.type->GetSelection();
    if (is_table_column(t, b.split_key)) {
        type_column = t;
        b.edit->Enable();
        for (int k = 0; k < kPresetAreas; ++k)
            b.categories[k]->SetSelection(kPresetCategories[k]);
        if (b.total->IsThisEnabled())
            split();
        rebuild();
        for (int k = 0; k < kPresetAreas; ++k)
            b.areas[k]->Disable();
        for (int k = 0; k < kPresetAreas; ++k)
            b.categories[k]->Disable();
        b.total->Enable();
    } else {
        for (int k = 0; k < kPresetAreas; ++k)
            b.areas[k]->Enable();
        for (int k = 0; k < kPresetAreas; ++k)
            b.categories[k]->Enable();
        b.total->Disable();
        rebuild();
        b.edit->Disable();
    }
}

std::optional<float> split_total_area(const AreaBlock& b, int& type_column, float& total_area)
{
    // The area fields' text events find the total enabled and leave it alone.
    if (!b.total->IsThisEnabled())
        return std::nullopt;
    const int t = b.type->GetSelection();
    if (!is_table_column(t, b.split_key))
        return std::nullopt; // only a preset type enables the field; never read a column that is not there
    type_column = t;
    total_area = static_cast<float>(c_atof(b.total->GetValue()));
    if (!std::isfinite(total_area)) {
        // "nan", "inf" or a number beyond single precision has no shares: the preset rows
        // show none rather than "inf" and "nan", and the computation names the total.
        for (int k = 0; k < kPresetAreas; ++k)
            b.areas[k]->SetValue(wxASCII_STR("---"));
        return std::nullopt;
    }
    const std::vector<double> shares = split_total(total_area, type_column, b.split_key);
    for (int k = 0; k < kPresetAreas && k < static_cast<int>(shares.size()); ++k)
        b.areas[k]->SetValue(whole(shares[k]));
    return sum_single(parsed(b.areas, kPresetAreas));
}

void sum_areas_into_total(const AreaBlock& b)
{
    // Its own text event then finds the total disabled and does not split.
    if (b.total->IsThisEnabled())
        return;
    // A sum that is not a number (an area typed as "nan", "inf" or beyond single
    // precision) is shown as no total; the computation then names that area.
    const float sum = sum_single(parsed(b.areas, kPartialAreas));
    b.total->SetValue(std::isfinite(sum) ? whole(sum) : wxASCII_STR("---"));
}

void unlock_preset_rows(const AreaBlock& b)
{
    for (int k = 0; k < kPresetAreas; ++k)
        b.areas[k]->Enable();
    for (int k = 0; k < kPresetAreas; ++k)
        b.categories[k]->Enable();
    b.total->Disable();
}

void clear_area_block(const AreaBlock& b, bool set_own_type)
{
    for (wxChoice* c : b.categories)
        c->SetSelection(wxNOT_FOUND);
    for (wxChoice* c : b.slopes)
        c->SetSelection(wxNOT_FOUND);
    for (wxTextCtrl* f : b.areas)
        f->SetValue(wxASCII_STR("---"));
    if (set_own_type)
        b.type->SetSelection(kOwnAreaType);
    b.total->Disable();
    b.total->SetValue(wxASCII_STR("[m2]"));
}

void correct_split(const AreaBlock& b, float total_area, int type_column, bool only_split_shares)
{
    if (!b.total->IsThisEnabled() || !usable_quantity(total_area))
        return; // a total that cannot enter the computation changes no area
    if (only_split_shares) {
        const std::vector<double> shares = split_total(total_area, type_column, b.split_key);
        for (int k = 0; k < kPresetAreas; ++k)
            if (k >= static_cast<int>(shares.size()) || b.areas[k]->GetValue() != whole(shares[k]))
                return;
    }
    const RoundingCorrection c = correct_rounding(parsed(b.areas, kPresetAreas), total_area, 4);
    if (c.steps > 0)
        b.areas[4]->SetValue(whole(c.area));
}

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

void reapply_measure_ticks(const wxCheckListBox* list, const arma::vec& numbers, const std::function<void(int)>& on,
                           const std::function<void(int)>& off)
{
    const unsigned n = std::min<unsigned>(list->GetCount(), static_cast<unsigned>(numbers.n_elem));
    for (unsigned i = 0; i < n; ++i) {
        const int k = static_cast<int>(numbers.at(i));
        if (list->IsChecked(i))
            on(k);
        else
            off(k);
    }
}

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
        tell::notice("Problém v zadání!\n\n Plocha řešeného území není platné nezáporné číslo.");
        return false;
    }
    for (arma::uword k = 0; k < partial_areas.n_rows && partial_areas.n_cols > ARED_AREA; ++k) {
        if (!usable_quantity(partial_areas.at(k, ARED_AREA))) {
            tell::notice(utf8("Problém v zadání!\n\n Plocha v řádku ") + fmt_int(static_cast<int>(k) + 1) +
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
                tell::notice(utf8("Problém v zadání!\n\n Hodnota \"") + utf8(f.name) + utf8("\" prvku \"") +
                              utf8(controls[k].name) + utf8("\" není platné nezáporné číslo."));
                return false;
            }
        }
    }
    return true;
}

// ---- the press ----------------------------------------------------------------

bool areas_complete(int incomplete)
{
    if (incomplete == 0)
        return true;
    tell::notice("Nekompletní zadání!\n\n V některém řádku zadání není zvolena \"Kategorie\" plochy nebo její "
                  "\"Sklon\".");
    return false;
}

bool station_chosen(int station)
{
    if (station >= 0)
        return true;
    tell::notice("Nekompletní zadání!\n\n Vyberte nejbližší srážkoměrnou stanici.");
    return false;
}

bool areas_add_up(float sum_of_areas, float total_area)
{
    if (sum_of_areas == 0) {
        tell::notice("Nekompletní zadání!\n\n Není zadána žádná plocha území.");
        return false;
    }
    if (sum_of_areas != total_area) {
        tell::notice("Problém v zadání!\n\n Celková plocha území se liší od součtu dílčích ploch.");
        return false;
    }
    return true;
}

ReplacementInput replacement_input(const arma::mat& partial_areas, const arma::mat& measures,
                                   const wxCheckListBox* planned, const wxString* offered,
                                   const wxCheckListBox* offers, float roof_area)
{
    ReplacementInput in;
    in.partial_areas = partial_areas;
    in.measures = measures;
    in.ticked_measures = ticked_items(planned);
    in.offered = utf8_texts(offered, kPartialAreas);
    in.ticked_surfaces = ticked_texts(offers);
    in.roof_area = roof_area;
    return in;
}

Replacement replace_with_notices(const ReplacementInput& in)
{
    Replacement out = replace_areas(in);
    if (out.placed.result == Placement::NotEnoughArea)
        tell::notice("Pro realizaci HDV není dostatečná plocha.");
    if (!out.roofs_placed)
        tell::notice("Pro zealizaci HDV není dostatek střešních ploch.");
    return out;
}

} // namespace dimwin
