// One press of "Výpočet" in either dimensioning window, with no window: what the window
// read when the button was pressed (PressInputs), the checks that stop a press (check) and
// everything the press shows, stage by stage in the order the window shows it (press).
//
// A window reads every field once, calls press and shows what it returns: the results
// without measures, then the notices of the placement of the measures (each a box that
// waits for the user), then the rest. The two windows differ only in the rules of
// press_rules(), side by side in one table.
#pragma once

#include "dim_formulas.h"
#include "dim_tables.h"

#include <armadillo>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dimensioning {

// Whose press: the dimensioning window or the grid-based one.
enum class PressWindow { Dimenz, Grid };

// What differs between the presses of the two windows.
struct PressRules {
    double volume_weight;            // KMZI weight of retention volumes in the measure table
    bool correct_only_split_shares;  // the rounding correction touches only shares its split wrote
    bool depth_grid;                 // 17 depths in a grid, checked after the areas (else one depth, before them)
    bool kmzi_bonus;                 // retention volumes raise the KMZI with measures
    int volume_decimals;             // of V with and without measures
    bool capture_retention;          // retention captures rainwater surface by surface (else V less the volumes)
    bool rows_for_every_roof;        // see place_green_roofs
    bool remainder_counts_as_placed; // see place_measures
};
const PressRules& press_rules(PressWindow window);

// The colours of the two result panels: a level field without a level shows its panel's.
constexpr Rgb kPanelWithoutColour{80, 140, 255};
constexpr Rgb kPanelWithColour{100, 230, 155};

// One partial-area row as the window shows it.
struct AreaInput {
    std::string text = "---"; // the area field's text
    int category = -1;        // selection of the surface-category choice, -1 none
    int slope = -1;           // selection of the slope choice, -1 none
};

// One field of a measure: how a notice names it, the cell of the measure table it feeds
// and its text.
struct MeasureFieldInput {
    std::string name;
    int row = 0, col = 0;
    std::string text;
};

// One item of the planned-measures list (item k is measure number k + 1): how a notice
// names it, whether it is ticked, and its fields.
struct MeasureInput {
    std::string name;
    bool planned = false;
    std::vector<MeasureFieldInput> fields;
};

// Everything a press reads, as the window shows it at the press.
struct PressInputs {
    PressWindow window = PressWindow::Dimenz;

    // Development-area type, total area and partial areas.
    int type = kOwnAreaType;    // selection of the type choice (-1 none)
    int type_column = 0;        // the preset type last applied: its column of the thresholds and the split key
    std::string total = "[m2]"; // the total-area field's text
    bool total_typed = false;   // the total-area field is open: the user types the total and it is split
    std::array<AreaInput, kPartialAreas> areas{};

    // Rainfall. The climate-change surcharge is already in the depths the fields show.
    int station = -1;                     // selection of the station choice
    std::string depth = "---";            // the 15-minute design rainfall depth as its field or cell shows it
    std::vector<std::string> depth_grid;  // the grid-based window: its 17 depth cells in duration order
    int permeability = -1;                // the grid-based window's permeability list (hidden)
    std::string infiltration;             // its coefficient kv as typed

    // Planned measures and the area replacement.
    std::vector<MeasureInput> measures;  // the items of the planned-measures list, in list order
    std::vector<std::string> offered;    // the text under which each partial area is offered for replacement ("" none)
    std::vector<std::string> replaced;   // the texts of the ticked replacement items, in list order
};

// A KMZI as a result panel shows it: its text, the background of its field and, in the
// dimensioning window, the word and background of its level field.
struct KmziShown {
    float value = 0;
    std::string text;
    KmziLevel level = KmziLevel::None;
    Rgb field{255, 255, 255};
    Rgb level_field{255, 255, 255};
    std::string word;
};

// The texts of one result panel.
struct PanelShown {
    std::string q, specific_q, volume;
    KmziShown kmzi;
};

// A press, stage by stage.
struct PressResult {
    // 0. Before the checks: the rounding correction of a split, the tables as read.
    std::optional<std::string> corrected_area5; // the text partial area 5 shows after the correction
    float total = 0;                            // the total area, single precision
    arma::mat partial_areas;                    // 15 x 8 (AredColumn)
    float roof_area = 0;                        // roof area available for green roofs
    arma::mat measures;                         // the measure table with the typed areas and volumes
    std::vector<double> depths;                 // the grid-based window's 17 depths as read

    // A check that failed: its notice, and nothing of the stages below.
    std::optional<std::string> notice;

    // 1. Without measures: Q, q and the KMZI (V comes in stage 3).
    PanelShown without;
    float reduced_area_without = 0; // sum of area x runoff coefficient

    // 2. The measures placed, with the notices of what found no room, in order.
    std::vector<std::string> placement_notices;
    arma::mat with_measures; // the partial-area table with measures
    arma::mat measure_rows;  // measure-table rows of the ticked measures (their area left unplaced)
    arma::mat surfaces;      // partial areas collected for replacement (row, area)

    // 3. The KMZI with measures, the cost estimate, V without measures, then Q, q and V
    // with measures.
    PanelShown with;
    std::string cost_min, cost_max, cost_avg;
    float reduced_area = 0; // of the last outflow computed
};

// The notices of the checks, as the windows show them (UTF-8).
extern const char* const kNoticeIncomplete;
extern const char* const kNoticeNoStation;
extern const char* const kNoticeDepth;
extern const char* const kNoticeGridDepths;
extern const char* const kNoticeNoArea;
extern const char* const kNoticeAreasDiffer;
extern const char* const kNoticeInfiltration;
extern const char* const kNoticeBadTotal;
extern const char* const kNoticeNoRoomForMeasures;
extern const char* const kNoticeNoRoomOnRoofs;
// "Problém v zadání!\n\n Plocha v řádku k není platné nezáporné číslo." (k from 1)
std::string notice_bad_area(int row);
// "Problém v zadání!\n\n Hodnota \"field\" prvku \"measure\" není platné nezáporné číslo."
std::string notice_bad_measure_value(const std::string& field, const std::string& measure);

// The first check a press fails, in the window's order, with its notice; nothing when the
// press can go on. Every number that enters the computation is checked first: the total
// area, the partial areas (before the total when the user cannot type the total, in own
// description) and the fields of the planned measures; then the categories of every
// partial area with an area, the station, the design rainfall depth (the dimensioning
// window), the sum of the partial areas against the total, and in the grid-based window the
// coefficient kv of an own permeability and the 17 depths.
std::optional<std::string> check(const PressInputs& in);

// The whole press. A press whose inputs fail check() carries the notice and stage 0 only.
PressResult press(const PressInputs& in);

// Columns HDV_AREA and HDV_VOLUME of the measure table emptied, then every field's text
// (planned or not) parsed into its cell.
void fill_measure_table(arma::mat& table, const std::vector<MeasureInput>& measures);

// The measure-table rows among `rows` whose measure is planned: the item whose volume
// field feeds the row is ticked.
std::vector<int> planned_volume_rows(const std::vector<MeasureInput>& measures, const std::vector<int>& rows);

} // namespace dimensioning
