// Geometry of the map canvas, without windows: the transform from a line file's
// map coordinates to map pixels, the fit factor, the zoom steps and their bounds,
// and the scroll arithmetic that centres a zoomed point.
#pragma once

#include <wx/gdicmn.h>

namespace mapview {

// Map pixel of a point, evaluated in exactly this order:
//   px = (E + 916065.6961621353) * 0.0262 * 1.475
//   py = (N + 925347.9674628428) * (-1) * 0.0262 * 1.475
double map_px(double easting);
double map_py(double northing);

// Truncation toward zero, as a cast to int does. False (and out untouched) when the
// value is not finite or does not fit into an int.
bool truncate(double v, int& out);

// The position a pick compares with a click: (int)(p * fit * step), the fit factor
// first, then the zoom step as a double. False when it does not fit into an int.
bool pick_coord(double p, double fit, int step, int& out);

// Client width over map width (1 / (W / client width)). 0 without a map or client
// width, so that nothing is ever divided by zero.
double fit_factor(int mapWidth, int clientWidth);

// Blue lines are drawn only when the display scale exceeds this (strictly).
const double kLinesFromScale = 0.25;
bool lines_drawn(double fit, int step);

// Zoom steps: 1, 3, 6, 10, 16, 25, 39, 60, 91, 138, ... (next = floor((step + 1) * 1.5));
// zooming out retraces them (floor((step - 1) / 1.5)) and stops at 1.
int zoom_in_step(int step);
int zoom_out_step(int step);
bool can_zoom_out(int step);

// Upper bound of zooming in: the display scale stays at most 64, the step at most
// kMaxZoomStep, and the virtual size within int. An empty map (fit 0) is bounded by
// the step alone.
const double kMaxScale = 64.0;
const int kMaxZoomStep = 1000000;
bool can_zoom_in(int step, double fit, int mapWidth, int mapHeight);

// The part of the map that a view shows, in logical units (map pixels): the client
// area from `origin` (virtual coordinates) at display scale `scale`, widened on every
// side by more than the widest pen reaches. Bounded to +-1e9.
wxRect logical_view(const wxPoint& origin, const wxSize& client, double scale);

// Virtual size of the map hand-over: ((int)(W * fit), (int)(H * fit)).
wxSize fitted_size(int mapWidth, int mapHeight, double fit);
// Virtual size at a zoom step: ((int)(fit * W * step), (int)(H * fit * step)).
wxSize zoomed_size(int mapWidth, int mapHeight, double fit, int step);

// The point R of the old virtual area carried over to the new one:
// (int)(R * 100 / old / 100 * new) on each axis; an empty old extent gives 0.
wxPoint carry_point(const wxPoint& r, const wxSize& oldSize, const wxSize& newSize);

// The scroll position (in scroll units) that brings virtual coordinate p to the middle
// of the view: (int)(p * 100 / V / 100 * range - thumb * 0.5), never below 0.
int centring_scroll(int p, int virtualExtent, int range, int thumb);

} // namespace mapview
