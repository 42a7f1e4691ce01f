// The labels of the preference-matrix grids: row labels (the measures), column
// labels (the answer options) and the headings of the eleven questions above them.
// UTF-8 texts; the row and column labels are shown without the translation lookup.
#pragma once

// The editor's labels, with the proper Czech letters (its rows are kMeasureNames of
// measure_names.h).
extern const char* const SLOUPCE_EDITORU[38];

// The simple preference-matrix window's labels, written with the substitute letters
// è, ø, ù, ò and ì.
extern const char* const RADKY_OKNA[17];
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
