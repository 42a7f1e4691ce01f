// The labels of the preference-matrix grids: column labels (the answer options) and
// the headings of the eleven questions above them (the row labels are the measure
// names of measure_names.h). UTF-8 texts; the row and column labels are shown
// without the translation lookup.
#pragma once

// The editor's labels, with the proper Czech letters (its rows are kMeasureNames).
extern const char* const SLOUPCE_EDITORU[38];

// The simple preference-matrix window's labels, written with the substitute letters
// è, ø, ù, ò and ì (its rows are simple_matrix_measure_names()).
extern const char* const SLOUPCE_OKNA[38];

// The headings of questions 1 to 11 ("\n" breaks lines) and their x positions.
struct NadpisOtazky {
    const char* text;
    int x;
};
extern const NadpisOtazky NADPISY_OTAZEK[11];

// The x positions of the 13 upright separator lines: the grid's left edge, then one
// pixel left of the first column of each question's group, and of the grid's end.
extern const int X_DELICICH_CAR[13];
