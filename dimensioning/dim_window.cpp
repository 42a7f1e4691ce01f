/*
 * Holds the wxWidgets helpers shared by the dimensioning windows. Factory functions create
 * controls with translated texts. The partial-area functions keep one block consistent in two
 * modes, and the enabled state of its total field is the switch between them. With a preset type,
 * the total is typed and the seven preset rows are derived and locked. With the own type, the rows
 * are typed and the total is derived. The text-event handlers read that state so they do not
 * trigger each other. read_press_inputs copies the raw control texts and selections into
 * PressInputs for the computation, and show_press writes the PressResult back.
 */
#include "dim_window.h"

#include "fit_text.h"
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
    // The text is used as given, untranslated, unlike bold_label and the other factories, which
    // pass theirs through tr.
    return new wxStaticText(parent, id, text, pos, wxDefaultSize, 0, name);
}

wxStaticText* label(wxWindow* parent, long id, const char* name, const wxString& text, const wxPoint& pos)
{
    return label(parent, id, wxASCII_STR(name), text, pos);
}

void refit(wxStaticText* t)
{
    // Called after a font change, because bold text needs a different width than the default size
    // gave it.
    fit_label(t);
}

wxStaticText* bold_label(wxWindow* parent, long id, const wxString& name, const char* text, const wxPoint& pos,
                         int points, const wxString& face)
{
    // The order matters: translate, then set the font, then refit, so the size matches the final
    // text and font.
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
    // The wxChoice is created empty and filled in index order, so a selection index equals the
    // table index of the same item.
    auto* c = new wxChoice(parent, id, pos, size, 0, nullptr, style, wxDefaultValidator, name);
    for (int i = 0; i < count; ++i)
        c->Append(tr(items[i]));
    return c;
}

// The out-parameters receive the created items so the caller can bind their ids. Appending hands
// each item and submenu to its menu and the menu to the bar, and the bar then owns them.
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

// Rounds a value to a whole number for display.
wxString whole(double v) { return fmt_fixed(v, 0); }

// Reads the first `count` fields with c_atof, so count must not exceed the number of fields.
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
    // A type with a column in split_key is a preset type. Any other selection, including
    // "Vlastní", takes the own-areas branch.
    const int t = b.type->GetSelection();
    if (is_table_column(t, b.split_key)) {
        type_column = t;
        // The categories are preset before rebuild(), so the offer list is built from the preset
        // category texts.
        b.edit->Enable();
        for (int k = 0; k < kPresetAreas; ++k)
            b.categories[k]->SetSelection(kPresetCategories[k]);
        // The total is already enabled only when the previous type was also a preset. Then the
        // shares are recomputed for the new column. Coming from own areas, the total is still
        // disabled and nothing is split yet.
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
        // The total is disabled before rebuild(), so the window is already in own-areas mode when
        // the offers are rebuilt.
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
    // A typed value beyond single-precision range becomes infinite here, and the isfinite check
    // below catches it.
    total_area = static_cast<float>(c_atof(b.total->GetValue()));
    if (!std::isfinite(total_area)) {
        // "nan", "inf" or a number beyond single precision has no shares: the preset rows
        // show none rather than "inf" and "nan", and the computation names the total.
        for (int k = 0; k < kPresetAreas; ++k)
            b.areas[k]->SetValue(wxASCII_STR("---"));
        return std::nullopt;
    }
    const std::vector<double> shares = split_total(total_area, type_column, b.split_key);
    // Each share is shown rounded to whole square metres. The function returns the
    // single-precision sum of those displayed values after parsing them back, not the sum of the
    // unrounded shares.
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

// Each area field gets "---" and the disabled total gets the "[m2]" placeholder. With
// set_own_type, the type falls back to "Vlastní", which matches the disabled total.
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
    std::vector<std::string> texts;
    for (int k = 0; k < kPresetAreas; ++k)
        texts.push_back(to_utf8(b.areas[k]->GetValue()));
    // Only the seven preset rows are passed. A correction that split_correction returns replaces
    // the fifth area field, index 4.
    if (const std::optional<std::string> area5 =
            split_correction(texts, b.total->IsThisEnabled(), total_area, type_column, only_split_shares, b.split_key))
        b.areas[4]->SetValue(utf8(*area5));
}

std::vector<PartialArea> read_partial_areas(const AreaFields& areas, const AreaChoices& categories,
                                            const AreaChoices& slopes)
{
    std::vector<PartialArea> rows(areas.size());
    for (size_t k = 0; k < areas.size(); ++k) {
        rows[k].area = c_atof(areas[k]->GetValue());
        // wxNOT_FOUND (-1) comes through unchanged and matches the "-1 = none" convention of
        // ARED_CATEGORY and ARED_SLOPE.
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
        // A partial area is offered only when its row exists and its category is above 0. This
        // leaves out roofs (category 0) and rows without a category (-1). `offered` must hold
        // kPartialAreas entries.
        const bool offer = static_cast<arma::uword>(k) < partial_areas.n_rows &&
                           partial_areas.n_cols > ARED_CATEGORY && partial_areas.at(k, ARED_CATEGORY) > 0;
        if (offer) {
            // The offer text is the category text. Two partial areas of the same category
            // therefore share one list entry, and ticking it collects both, because
            // collect_surfaces matches by text.
            const wxString text = categories[k]->GetStringSelection();
            list->Append(text);
            offered[k] = text;
        } else {
            // The entry is cleared so that a stale text cannot match a ticked item.
            offered[k].clear();
        }
    }
}

// ---- planned measures ---------------------------------------------------------

std::string notice_name(const char* label)
{
    std::string name(label);
    // Strips one trailing colon, for example "Plocha:" becomes "Plocha". An empty label stays
    // empty.
    if (!name.empty() && name.back() == ':')
        name.pop_back();
    return name;
}

void reapply_measure_ticks(const wxCheckListBox* list, const arma::vec& numbers, const std::function<void(int)>& on,
                           const std::function<void(int)>& off)
{
    // Only as many items as both the list and `numbers` have. Item i passes measure number
    // numbers[i] to `on` or `off`.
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

std::vector<int> ticked_items(const wxCheckListBox* list)
{
    // The indices are collected in list order, which is the order the computation needs.
    std::vector<int> ticked;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (list->IsChecked(i))
            ticked.push_back(static_cast<int>(i));
    return ticked;
}

std::vector<MeasureInput> read_measures(const std::vector<MeasureControls>& controls, const wxCheckListBox* planned)
{
    std::vector<MeasureInput> out;
    for (size_t k = 0; k < controls.size(); ++k) {
        MeasureInput m;
        m.name = controls[k].name;
        // A control without a matching list item counts as not planned.
        m.planned = k < planned->GetCount() && planned->IsChecked(static_cast<unsigned>(k));
        for (const MeasureField& f : controls[k].fields)
            m.fields.push_back({f.name, f.row, f.col, to_utf8(f.field->GetValue())});
        out.push_back(m);
    }
    return out;
}

// ---- the press ----------------------------------------------------------------

PressInputs read_press_inputs(PressWindow window, const AreaBlock& b, int type_column, const wxChoice* station,
                              const std::vector<MeasureControls>& measures, const wxCheckListBox* planned,
                              const wxString* offered, const wxCheckListBox* offers)
{
    // The values are raw texts and selection indices, not parsed numbers, so all parsing and every
    // notice belong to the computation. total_typed records whether the total or the areas were
    // typed. `replaced` holds the texts of the ticked offers, which are later matched against
    // `offered`.
    PressInputs in;
    in.window = window;
    in.type = b.type->GetSelection();
    in.type_column = type_column;
    in.total = to_utf8(b.total->GetValue());
    in.total_typed = b.total->IsThisEnabled();
    for (int k = 0; k < kPartialAreas; ++k)
        in.areas[k] = {to_utf8(b.areas[k]->GetValue()), b.categories[k]->GetSelection(), b.slopes[k]->GetSelection()};
    in.station = station->GetSelection();
    in.measures = read_measures(measures, planned);
    for (int k = 0; k < kPartialAreas; ++k)
        in.offered.push_back(to_utf8(offered[k]));
    for (int i : ticked_items(offers))
        in.replaced.push_back(to_utf8(offers->GetString(static_cast<unsigned>(i))));
    return in;
}

wxColour colour(const Rgb& c) { return wxColour(c.r, c.g, c.b); }

void clear_results(const PressFields& f)
{
    for (const ResultFields* p : {&f.without, &f.with})
        for (wxTextCtrl* t : {p->q, p->specific_q, p->volume, p->kmzi})
            t->SetValue(wxString());
    for (wxTextCtrl* t : {f.cost_min, f.cost_max, f.cost_avg})
        t->SetValue(wxString());
}

namespace {

// A KMZI and its level: the backgrounds first, then the level word, then the value.
void show_kmzi(const ResultFields& p, const KmziShown& k)
{
    // The level field is optional and is skipped when it is null.
    p.kmzi->SetBackgroundColour(colour(k.field));
    if (p.level) {
        p.level->SetBackgroundColour(colour(k.level_field));
        p.level->SetValue(utf8(k.word));
    }
    p.kmzi->SetValue(utf8(k.text));
}

} // namespace

bool show_press(const PressResult& r, const PressFields& f)
{
    // Old values and colours are removed first, so a run that stops at a notice leaves every
    // result field empty.
    clear_results(f);
    for (const ResultFields* p : {&f.without, &f.with}) {
        p->kmzi->SetBackgroundColour(wxNullColour);
        if (p->level) {
            p->level->SetBackgroundColour(colour(p->panel));
            p->level->SetValue(wxString());
        }
    }
    // The corrected area 5 is shown even when a notice stops the run.
    if (r.corrected_area5)
        f.area5->SetValue(utf8(*r.corrected_area5));
    if (r.notice) {
        tell::notice(utf8(*r.notice));
        return false;
    }

    f.without.q->SetValue(utf8(r.without.q));
    f.without.specific_q->SetValue(utf8(r.without.specific_q));
    show_kmzi(f.without, r.without.kmzi);

    // Placement notices come after the results without measures are shown and before the results
    // with measures.
    for (const std::string& n : r.placement_notices)
        tell::notice(utf8(n));

    show_kmzi(f.with, r.with.kmzi);
    f.cost_min->SetValue(utf8(r.cost_min));
    f.cost_max->SetValue(utf8(r.cost_max));
    f.cost_avg->SetValue(utf8(r.cost_avg));
    f.without.volume->SetValue(utf8(r.without.volume));
    f.with.q->SetValue(utf8(r.with.q));
    f.with.specific_q->SetValue(utf8(r.with.specific_q));
    f.with.volume->SetValue(utf8(r.with.volume));
    return true;
}

} // namespace dimwin
