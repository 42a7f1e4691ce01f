// The names of the 17 rainwater measures as the windows list them: the preference-matrix
// editor's rows and the planned-measures lists of both dimensioning windows. UTF-8; item i
// is measure number i + 1.
#pragma once

constexpr int kMeasureCount = 17;

extern const char* const kMeasureNames[kMeasureCount];
