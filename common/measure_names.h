// The rainwater measures: their number and their names, one list for every window.
// Item i is measure number i + 1; the number indexes the preference-matrix rows, the
// pictograms and the measure rows of the dimensioning windows. UTF-8.
//
// Windows word a few measures differently; each window's differences are listed
// beside the list (measure_names.cpp) and applied to it, so every window shows its
// own texts while there is one list.
#pragma once

#include <array>

constexpr int kMeasureCount = 17;

using MeasureNames = std::array<const char*, kMeasureCount>;

// The names as the preference-matrix editor's rows and the planned-measures lists of
// both dimensioning windows show them.
extern const char* const kMeasureNames[kMeasureCount];

// The names as the measure selection shows them (measure 13 with a comma); they are
// also the names of the measure documents in the catalogue folder.
const MeasureNames& selection_measure_names();

// The row labels of the simple preference-matrix window, written with the substitute
// letters è, ø, ù, ò and ì and without the ť.
const MeasureNames& simple_matrix_measure_names();
