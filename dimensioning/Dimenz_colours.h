// Background colours of the dimensioning window's panels: the grey measures panel,
// the blue results without measures and the green results with measures (the level
// fields fall back to their panel's colour).
#pragma once

#include <wx/colour.h>

inline const wxColour kPanel3Colour(208, 208, 208);
inline const wxColour kPanel4Colour(80, 140, 255);
inline const wxColour kPanel5Colour(100, 230, 155);
