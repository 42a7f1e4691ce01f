// Background colours of the dimensioning window's panels: the grey measures panel,
// the blue results without measures and the green results with measures (the level
// fields fall back to their panel's colour).
#pragma once

#include "dim_press.h"

#include <wx/colour.h>

inline const wxColour kPanel3Colour(208, 208, 208);
inline const wxColour kPanel4Colour(dimensioning::kPanelWithoutColour.r, dimensioning::kPanelWithoutColour.g,
                                    dimensioning::kPanelWithoutColour.b);
inline const wxColour kPanel5Colour(dimensioning::kPanelWithColour.r, dimensioning::kPanelWithColour.g,
                                    dimensioning::kPanelWithColour.b);
