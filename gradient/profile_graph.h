// Drawing of the longitudinal profile graph into any drawing context: the panel's
// paint handler draws it, tests draw it into a memory bitmap.
#pragma once

#include <armadillo>
#include <wx/colour.h>
#include <wx/dc.h>

#include <vector>

namespace profile {

// The axes, their titles, end values and tick values (black, bold 8 pt texts).
void draw_axes(wxDC& dc, const arma::mat& line, const wxSize& size);
// The profile as a blue polyline.
void draw_profile(wxDC& dc, const arma::mat& line, const wxSize& size);
// The segments ending at the given points (segment i runs from point i - 1 to i), green,
// on the same mapping as the profile.
void draw_segments(wxDC& dc, const arma::mat& line, const std::vector<arma::uword>& ends, const wxSize& size);

// Whether a line can be drawn: at least one row, and the elevation and stationing columns.
bool drawable(const arma::mat& line);
// Fills the drawing area with the background colour.
void clear(wxDC& dc, const wxColour& background);

} // namespace profile
