/*
 * Builds the inputs that a user would enter in the dimensioning window or the grid window, by
 * replaying each click or keystroke as a call that also updates the fields that depend on it, as
 * the window does. fresh makes empty inputs holding the measure panel of the window. type_area,
 * choose_category, choose_type, type_total and choose_station each set their field and then
 * refresh the summed or split total, the offered replacement list or the rainfall depth. The
 * scenario builders chain these calls in a user's order, and order matters: choosing a category or
 * a type drops every replacement tick, so replace comes last. differences lists each field where
 * two inputs disagree.
 */
#include "press_inputs.h"

#include "dim_areas.h"
#include "dim_rainfall.h"
#include "dim_tables.h"
#include "numfmt.h"
#include "numparse.h"

#include <cmath>
#include <map>
#include <sstream>

using namespace dimensioning;

namespace press_test {

namespace {

// One field of a measure panel: its name in notices, its cell, its unit.
struct PanelField {
    const char* name;
    int row, col;
    const char* unit;
};
// One measure of the panel: its heading and the fields it shows, in panel order.
struct PanelMeasure {
    const char* name;
    std::vector<PanelField> fields;
};

// Returns 17 measures; a measure's position here is the item number given to plan, while the
// fields' rows and columns are what type_measure matches. Only some spellings differ between the
// two windows.
std::vector<PanelMeasure> panel_of(PressWindow window)
{
    const bool grid = window == PressWindow::Grid;
    const PanelField area = {"Plocha", 0, 0, "[m2]"};
    auto area_of = [&](int row) { return PanelField{area.name, row, 0, "[m2]"}; };
    // Retention and volume fields sit in column 1 and areas in column 0, so each (row, col) pair
    // used here names one field.
    auto retention = [](int row) { return PanelField{"Retenční objem", row, 1, "[m3]"}; };
    auto volume = [](int row) { return PanelField{"Objem", row, 1, "[m3]"}; };
    return {
        {"Suchá (detenční) nádrž", {area_of(0), retention(0)}},
        {"Retenční nádrž", {area_of(1), retention(1)}},
        {"Podzemní retenční nádrž", {retention(2)}},
        {"Dešťový záhon", {area_of(3)}},
        {"Zelené střechy",
         {{grid ? "Extenziv" : "Extenzivní", 4, 0, "[m2]"}, {grid ? "Intenziv" : "Intenzivní", 17, 0, "[m2]"}}},
        {"Systém plošného vsakování", {area_of(5)}},
        {"Vsakovací podélné prvky", {area_of(6)}},
        {"Soustředěné povrchové vsakování", {area_of(7), retention(7)}},
        {"Vsakovací galerie", {volume(8)}},
        {grid ? "Vsakovacé šachta" : "Vsakovací šachta", {volume(9)}},
        {"Podzemní vsakovací drén", {area_of(10)}},
        {"Akumulace srážkové vody", {volume(11)}},
        {"Tůň / mokřad", {area_of(12), retention(12)}},
        {"Bylinné záhony", {area_of(13)}},
        {"Zelené fasády", {area_of(14)}},
        {"Výsadba stromů a keřů", {area_of(15)}},
        {"Vodní prvky", {area_of(16)}},
    };
}

// Types 0..kPresetAreaTypes-1 are presets; anything else, negatives included, means the user's own
// areas.
bool is_preset_type(int t) { return t >= 0 && t < kPresetAreaTypes; }

// The replacement list built anew from the categories: every tick is dropped.
void offer_anew(PressInputs& in)
{
    in.offered.assign(kPartialAreas, std::string());
    for (int k = 0; k < kPartialAreas; ++k)
        if (in.areas[k].category > 0)
            in.offered[k] = kSurfaceCategoryNames[in.areas[k].category];
    in.replaced.clear();
}

// The total follows the areas while its field is closed.
void sum_into_total_text(PressInputs& in)
{
    if (in.total_typed)
        return;
    std::vector<double> areas;
    for (const AreaInput& a : in.areas)
        areas.push_back(c_atof(a.text));
    const float sum = sum_single(areas);
    in.total = std::isfinite(sum) ? format_fixed(sum, 0) : "---";
}

// The total split over rows 1..7 while its field is open.
void split_typed_total(PressInputs& in)
{
    if (!in.total_typed || !is_preset_type(in.type))
        return;
    in.type_column = in.type;
    const float total = static_cast<float>(c_atof(in.total));
    if (!std::isfinite(total)) {
        for (int k = 0; k < kPresetAreas; ++k)
            in.areas[k].text = "---";
        return;
    }
    const std::vector<double> shares = split_total(total, in.type, area_split_key());
    for (int k = 0; k < kPresetAreas; ++k)
        in.areas[k].text = format_fixed(shares[k], 0);
}

} // namespace

// The grid window starts with one empty depth per duration, an empty depth field and an example
// infiltration hint. Measures are copied from the panel in its order. offered has one slot per
// partial area before any category is chosen.
PressInputs fresh(PressWindow window)
{
    PressInputs in;
    in.window = window;
    if (window == PressWindow::Grid) {
        in.depth_grid.assign(kDurations, std::string());
        in.depth = std::string();
        in.infiltration = "např. 0.000015";
    }
    for (const PanelMeasure& m : panel_of(window)) {
        MeasureInput mi;
        mi.name = m.name;
        for (const PanelField& f : m.fields)
            mi.fields.push_back({f.name, f.row, f.col, f.unit});
        in.measures.push_back(mi);
    }
    in.offered.assign(kPartialAreas, std::string());
    return in;
}

// k is the 1-based row number as the window shows it and must lie within areas. Retyping an area
// re-sums the total unless the total field is open.
void type_area(PressInputs& in, int k, const std::string& text)
{
    in.areas[k - 1].text = text;
    sum_into_total_text(in);
}

void choose_category(PressInputs& in, int k, int category)
{
    in.areas[k - 1].category = category;
    offer_anew(in);
}

void choose_slope(PressInputs& in, int k, int slope) { in.areas[k - 1].slope = slope; }

// A negative category or slope leaves that choice as it was.
void row(PressInputs& in, int k, const std::string& text, int category, int slope)
{
    type_area(in, k, text);
    if (category >= 0)
        choose_category(in, k, category);
    if (slope >= 0)
        choose_slope(in, k, slope);
}

// The split runs before total_typed is set, so it only redistributes when the field was already
// open from an earlier preset; a first preset waits for type_total. Leaving the presets closes the
// field without re-summing; the total text stays until the next area is typed.
void choose_type(PressInputs& in, int type)
{
    in.type = type;
    if (is_preset_type(type)) {
        in.type_column = type;
        for (int k = 0; k < kPresetAreas; ++k)
            in.areas[k].category = kPresetCategories[k];
        split_typed_total(in);
        offer_anew(in);
        in.total_typed = true;
    } else {
        in.total_typed = false;
        offer_anew(in);
    }
}

// With the field closed the typed text holds only until the next type_area sums over it.
void type_total(PressInputs& in, const std::string& text)
{
    in.total = text;
    split_typed_total(in);
}

// choose_type opens the total field before type_total, so the total is split over the preset rows;
// the slope then goes to each of them.
void preset(PressInputs& in, int type, const std::string& total, int slope, int station)
{
    choose_type(in, type);
    type_total(in, total);
    for (int k = 1; k <= kPresetAreas; ++k)
        choose_slope(in, k, slope);
    choose_station(in, station);
}

// In the grid each duration is filled separately; a duration with no depth for the station keeps
// its cell.
void choose_station(PressInputs& in, int station)
{
    in.station = station;
    const arma::mat depths = design_rainfall_depths();
    if (in.window == PressWindow::Grid) {
        // "Místní údaje" opens the grid empty; no station leaves it as it is.
        for (int d = 0; d < kDurations; ++d) {
            if (station == kOwnDataStation)
                in.depth_grid[d].clear();
            else if (const std::optional<double> h = station_depth(depths, station, d))
                in.depth_grid[d] = depth_text(*h);
        }
        // The single depth follows the 15-minute cell, so own data leaves it empty.
        in.depth = in.depth_grid[kDuration15Min];
    } else if (const std::optional<double> h = station_depth(depths, station)) {
        in.depth = depth_text(*h); // "Místní údaje" keeps the depth the field shows
    }
}

// item indexes the panel's measures, not a field row.
void plan(PressInputs& in, int item, bool on) { in.measures[item].planned = on; }

// Every field in every measure with that cell gets the text; a cell that matches none changes
// nothing. For example (1, 1) is the retention volume of item 1.
void type_measure(PressInputs& in, int row, int col, const std::string& text)
{
    for (MeasureInput& m : in.measures)
        for (MeasureFieldInput& f : m.fields)
            if (f.row == row && f.col == col)
                f.text = text;
}

// With offered {A, "", B, A} and A ticked once, replace(A) ticks both A slots; a third replace(A)
// still yields two, and text not offered is dropped.
void replace(PressInputs& in, const std::string& text)
{
    // The first unticked item of the text is ticked; the window reads the ticked items in
    // list order, which is the order of the partial areas offered.
    std::map<std::string, int> ticks;
    for (const std::string& t : in.replaced)
        ++ticks[t];
    ++ticks[text];
    in.replaced.clear();
    for (const std::string& offer : in.offered)
        if (!offer.empty() && ticks[offer] > 0) {
            in.replaced.push_back(offer);
            --ticks[offer];
        }
}

// Preset type 0 on 10000 m2; item 4 has two fields, so its intensive half is typed through
// kIntensiveRoofRow.
PressInputs tank_garden_roofs()
{
    PressInputs in = fresh(PressWindow::Dimenz);
    preset(in, 0, "10000", 1, 1);
    plan(in, 1);
    type_measure(in, 1, 0, "100");
    type_measure(in, 1, 1, "50");
    plan(in, 3);
    type_measure(in, 3, 0, "200");
    plan(in, 4);
    type_measure(in, 4, 0, "500");
    type_measure(in, kIntensiveRoofRow, 0, "200");
    replace(in, "Zeleň - trávníky");
    return in;
}

// The three own rows sum to a total of 1000 m2.
PressInputs own_area_with_surcharge()
{
    PressInputs in = fresh(PressWindow::Dimenz);
    row(in, 1, "600", 0, 0);
    row(in, 2, "250", 1, 2);
    row(in, 3, "150", 6, 0);
    choose_station(in, 0);
    // 25 mm typed, the surcharge switched on: the own depth 25.0 times 1.15.
    in.depth = surcharged_depth_text(depth_text(25), surcharge_factor(15)).value_or("");
    // Item 2 has only a retention field, at row 2 column 1; item 11 only a volume, at row 11
    // column 1.
    plan(in, 2);
    type_measure(in, 2, 1, "5");
    plan(in, 11);
    type_measure(in, 11, 1, "2");
    return in;
}

PressInputs retention_above_rain()
{
    PressInputs in = fresh(PressWindow::Dimenz);
    preset(in, 0, "2000", 0, 12);
    plan(in, 0);
    type_measure(in, 0, 1, "1000");
    plan(in, 9);
    type_measure(in, 9, 1, "10");
    replace(in, "Komunikace - zpevněné");
    return in;
}

// Items 4 and 5 ask for 300 + 500 m2 on a 1000 m2 preset.
PressInputs no_room_for_measures()
{
    PressInputs in = fresh(PressWindow::Dimenz);
    preset(in, 0, "1000", 2, 1);
    plan(in, 4);
    type_measure(in, 4, 0, "300");
    plan(in, 5);
    type_measure(in, 5, 0, "500");
    replace(in, "Zeleň - trávníky");
    return in;
}

// base is taken by value, so passing in.depth_grid itself reads an unchanged copy while the cells
// are overwritten. It must hold kDurations texts; each is parsed, surcharged and reformatted.
void surcharge_grid(PressInputs& in, std::vector<std::string> base, float percent)
{
    for (int d = 0; d < kDurations; ++d)
        in.depth_grid[d] = depth_text(surcharged_depth(c_atof(base[d]), surcharge_factor(percent)));
    in.depth = in.depth_grid[kDuration15Min];
}

PressInputs grid_preset_with_measures()
{
    PressInputs in = fresh(PressWindow::Grid);
    choose_type(in, 0);
    // The total is typed key by key, and each step re-splits the rows; only the split of "1000"
    // remains.
    for (const char* keys : {"1", "10", "100", "1000"})
        type_total(in, keys);
    for (int k = 1; k <= kPresetAreas; ++k)
        choose_slope(in, k, 1);
    choose_station(in, 1);
    surcharge_grid(in, in.depth_grid, 15);
    plan(in, 1);
    type_measure(in, 1, 1, "5");
    plan(in, 3);
    type_measure(in, 3, 0, "50");
    plan(in, 4);
    type_measure(in, 4, 0, "100");
    type_measure(in, kIntensiveRoofRow, 0, "30");
    plan(in, 11);
    type_measure(in, 11, 1, "3");
    // Item 8 is planned, typed and unplanned again, so its volume text stays while the measure is
    // off.
    plan(in, 8);
    type_measure(in, 8, 1, "10");
    plan(in, 8, false);
    replace(in, "Zeleň - trávníky");
    return in;
}

// surcharge_grid reads one entry per duration from this list.
std::vector<std::string> typed_depths()
{
    return {"10", "15", "20", "22", "25", "27", "30", "35", "40", "42", "44", "45", "46", "48", "50", "60", "70"};
}

PressInputs grid_typed_depths()
{
    PressInputs in = fresh(PressWindow::Grid);
    row(in, 1, "600", 1, 0);
    row(in, 2, "400", 6, 2);
    choose_station(in, 0);
    surcharge_grid(in, typed_depths(), 10);
    return in;
}

PressInputs grid_replacement_and_roofs()
{
    PressInputs in = fresh(PressWindow::Grid);
    row(in, 1, "250", 6, 0);
    row(in, 2, "400", 7, 1);
    row(in, 3, "100", 0, 2);
    row(in, 4, "100", 0, 0);
    choose_station(in, 1);
    plan(in, 5);
    type_measure(in, 5, 0, "300");
    plan(in, 7);
    type_measure(in, 7, 0, "200");
    type_measure(in, 7, 1, "6");
    plan(in, 4);
    type_measure(in, 4, 0, "50");
    type_measure(in, kIntensiveRoofRow, 0, "30");
    replace(in, "Zeleň - trávníky");
    replace(in, "Zeleň - bylinné louky");
    return in;
}

// 595.67 + 71.33 sums to a total shown as "667", the same area typed for item 7.
PressInputs grid_rounding_remainder()
{
    PressInputs in = fresh(PressWindow::Grid);
    row(in, 1, "595.67", 6, 0);
    row(in, 2, "71.33", 7, 1);
    choose_station(in, 1);
    plan(in, 7);
    type_measure(in, 7, 0, "667");
    type_measure(in, 7, 1, "5");
    replace(in, "Zeleň - trávníky");
    replace(in, "Zeleň - bylinné louky");
    return in;
}

// The first two rows other than skip are filled; skip = 1 fills rows 2 and 3, and a skip outside
// the rows fills rows 1 and 2.
PressInputs own_two_rows(PressWindow window, int skip)
{
    PressInputs in = fresh(window);
    const char* texts[2] = {"600", "400"};
    const int categories[2] = {1, 6};
    const int slopes[2] = {0, 2};
    int n = 0;
    for (int k = 1; k <= kPartialAreas && n < 2; ++k) {
        if (k == skip)
            continue;
        row(in, k, texts[n], categories[n], slopes[n]);
        ++n;
    }
    choose_station(in, 1);
    return in;
}

PressInputs preset_hectare(PressWindow window)
{
    PressInputs in = fresh(window);
    preset(in, 0, "10000", 1, 1);
    replace(in, "Zeleň - trávníky");
    return in;
}

// Each mismatch becomes "what: a / b". Lists are compared as bracketed joins, so {"a", "b"} reads
// "[a][b]". Measures and fields are paired up to the shorter count, with any count difference
// reported on its own line. An empty result means every compared field agrees.
std::vector<std::string> differences(const PressInputs& a, const PressInputs& b)
{
    std::vector<std::string> out;
    auto differ = [&](const std::string& what, const auto& x, const auto& y) {
        if (x != y) {
            std::ostringstream s;
            s << what << ": " << x << " / " << y;
            out.push_back(s.str());
        }
    };
    auto join = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& t : v)
            s += "[" + t + "]";
        return s;
    };
    // The window is cast to int so the stream can print it.
    differ("window", static_cast<int>(a.window), static_cast<int>(b.window));
    differ("type", a.type, b.type);
    differ("type column", a.type_column, b.type_column);
    differ("total", a.total, b.total);
    differ("total typed", a.total_typed, b.total_typed);
    for (int k = 0; k < kPartialAreas; ++k) {
        const std::string r = "row " + std::to_string(k + 1);
        differ(r + " area", a.areas[k].text, b.areas[k].text);
        differ(r + " category", a.areas[k].category, b.areas[k].category);
        differ(r + " slope", a.areas[k].slope, b.areas[k].slope);
    }
    differ("station", a.station, b.station);
    differ("depth", a.depth, b.depth);
    differ("depth grid", join(a.depth_grid), join(b.depth_grid));
    differ("permeability", a.permeability, b.permeability);
    differ("infiltration", a.infiltration, b.infiltration);
    differ("measures", a.measures.size(), b.measures.size());
    for (size_t k = 0; k < a.measures.size() && k < b.measures.size(); ++k) {
        const MeasureInput& x = a.measures[k];
        const MeasureInput& y = b.measures[k];
        const std::string m = "measure " + std::to_string(k + 1);
        differ(m + " name", x.name, y.name);
        differ(m + " planned", x.planned, y.planned);
        differ(m + " fields", x.fields.size(), y.fields.size());
        for (size_t f = 0; f < x.fields.size() && f < y.fields.size(); ++f) {
            const std::string n = m + " field " + std::to_string(f + 1);
            differ(n + " name", x.fields[f].name, y.fields[f].name);
            differ(n + " row", x.fields[f].row, y.fields[f].row);
            differ(n + " col", x.fields[f].col, y.fields[f].col);
            differ(n + " text", x.fields[f].text, y.fields[f].text);
        }
    }
    differ("offered", join(a.offered), join(b.offered));
    differ("replaced", join(a.replaced), join(b.replaced));
    return out;
}

// Labels each result text: first the values without measures, then those with measures, then the
// three costs.
std::vector<std::pair<std::string, std::string>> texts_of(const PressResult& r)
{
    return {
        {"Q", r.without.q},          {"q", r.without.specific_q}, {"V", r.without.volume},
        {"KMZI", r.without.kmzi.text}, {"level", r.without.kmzi.word}, {"Q2", r.with.q},
        {"q2", r.with.specific_q},   {"V2", r.with.volume},       {"KMZI2", r.with.kmzi.text},
        {"level2", r.with.kmzi.word}, {"min", r.cost_min},         {"max", r.cost_max},
        {"avg", r.cost_avg},
    };
}

} // namespace press_test
