// The inputs of a press of "Výpočet" as a dimensioning window reads them after the user's
// steps, written without a window: the headless press tests build their cases with these,
// and the window tests check that a window driven through the same steps reads the same.
#pragma once

#include "dim_press.h"

#include <string>
#include <utility>
#include <vector>

namespace press_test {

using dimensioning::PressInputs;
using dimensioning::PressResult;
using dimensioning::PressWindow;

// What a new window reads: type "Vlastní", no total, every area "---", no station, every
// measure unticked with its unit in its fields, nothing offered for replacement.
PressInputs fresh(PressWindow window);

// The steps of a user, as the window's handlers take them. Rows k count from 1.
// An area typed: in own description (the total field closed) the total follows as their sum.
void type_area(PressInputs& in, int k, const std::string& text);
// A surface category chosen (-1 none): the replacement list is built anew.
void choose_category(PressInputs& in, int k, int category);
void choose_slope(PressInputs& in, int k, int slope);
// A partial area typed with its categories (-1 leaves a choice as it is).
void row(PressInputs& in, int k, const std::string& text, int category, int slope);
// A development-area type chosen: a preset type presets the categories of rows 1..7 and
// opens the total (split at once when it was open already); "Vlastní" (or -1) closes it.
void choose_type(PressInputs& in, int type);
// A total typed into the open total field: split over rows 1..7.
void type_total(PressInputs& in, const std::string& text);
// "Bytové domy" and the like: the type, its total, one slope for rows 1..7, a station.
void preset(PressInputs& in, int type, const std::string& total, int slope, int station);
// A station chosen: its depths fill the depth field or the grid ("Místní údaje" opens the
// field with the depth it showed, or the grid empty).
void choose_station(PressInputs& in, int station);
// The measure of list item `item` ticked or unticked.
void plan(PressInputs& in, int item, bool on = true);
// The field feeding cell (row, col) of the measure table typed.
void type_measure(PressInputs& in, int row, int col, const std::string& text);
// An item of the replacement list ticked.
void replace(PressInputs& in, const std::string& text);

// The end-to-end cases, as both the press tests and the window tests take them.
// The dimensioning window: "Bytové domy" of one hectare in Brno on slope 1 with a tank of
// 100 m2 and 50 m3, a rain garden of 200 m2 and green roofs of 500 m2 extensive and 200 m2
// intensive, on the lawn.
PressInputs tank_garden_roofs();
// Own description of 1000 m2, an own depth of 25 mm with the surcharge of 15 per cent, an
// underground tank of 5 m3 and a storage of 2 m3, no replacement.
PressInputs own_area_with_surcharge();
// "Bytové domy" of 2000 m2 in Prague, a dry basin of 1000 m3 and a shaft of 10 m3.
PressInputs retention_above_rain();
// "Bytové domy" of 1000 m2 in Brno, 300 m2 of green roofs and 500 m2 of surface
// infiltration on the lawn: room for neither.
PressInputs no_room_for_measures();
// The grid-based window: "Bytové domy" of 1000 m2 typed key by key in Brno with the
// surcharge of 15 per cent, a retention tank of 5 m3, a rain garden of 50 m2, green roofs
// of 100 m2 and 30 m2 and a storage of 3 m3; a gallery typed and unticked.
PressInputs grid_preset_with_measures();
// Own description of 1000 m2, own depths typed with the surcharge at 10 per cent.
PressInputs grid_typed_depths();
// The 17 depths typed there.
std::vector<std::string> typed_depths();
// Two lawns of 250 and 400 m2 and two roofs: 300 m2 of surface infiltration, 200 m2 and
// 6 m3 of concentrated infiltration, green roofs of 50 and 30 m2.
PressInputs grid_replacement_and_roofs();
// Lawns of 595.67 and 71.33 m2 taken whole by 667 m2 and 5 m3 of concentrated infiltration.
PressInputs grid_rounding_remainder();
// The hostile-input sweeps: own description of 600 m2 of roads (slope 0) and 400 m2 of lawn
// (slope 2) on the first two rows other than `skip`, in Brno; and "Bytové domy" of one
// hectare on slope 1 in Brno, the lawn ticked for replacement.
PressInputs own_two_rows(PressWindow window, int skip = 0);
PressInputs preset_hectare(PressWindow window);

// The grid's depths raised by a surcharge percentage, from the texts `base` the cells show.
void surcharge_grid(PressInputs& in, std::vector<std::string> base, float percent);

// Every difference of two inputs, one line each (empty when they are the same).
std::vector<std::string> differences(const PressInputs& a, const PressInputs& b);

// Every text a press shows, by field: Q, q, V, KMZI, level (with "2" for the panel with
// measures), min, max, avg; empty texts for a press that stopped.
std::vector<std::pair<std::string, std::string>> texts_of(const PressResult& r);

// Hostile texts for every field a press reads, and how each reads.
enum class Reads { Zero, Twelve, Sixteen, Negative, Unusable };

struct Hostile {
    const char* text;
    Reads reads;
};

inline const char* const kForty = "1234567890123456789012345678901234567890";

inline const Hostile kHostile[] = {
    {"", Reads::Zero},          {"---", Reads::Zero},      {"12,5", Reads::Twelve},   {"-1", Reads::Negative},
    {"1e400", Reads::Unusable}, {"nan", Reads::Unusable},  {"inf", Reads::Unusable},  {"0x10", Reads::Sixteen},
    {kForty, Reads::Unusable},  {"řeka ěščž", Reads::Zero},
};

} // namespace press_test
