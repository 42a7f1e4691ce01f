// The zoom arithmetic of the image test frame's canvas, without windows: steps of the
// factor 1.1, the scaled picture size, where the picture lies in the view and how far
// the view scrolls to keep its middle.
#pragma once

#include <wx/gdicmn.h>

namespace imgzoom {

constexpr double kFactor = 1.1;
// Bounds of the zoom level: a scaled side never exceeds kMaxSide pixels (well within
// int, and within what the drawing back end can address).
constexpr int kMinLevel = -100;
constexpr int kMaxLevel = 200;
constexpr int kMaxSide = 1 << 22;

// 1.1 raised to the level.
double multiplier(int level);
// ((int)(W x m), (int)(H x m)); sides beyond kMaxSide are cut to it.
wxSize scaled_size(const wxSize& picture, int level);
// Whether a picture of this size may go one level up (or down).
bool can_zoom_in(const wxSize& picture, int level);
bool can_zoom_out(int level);
// The highest level up to `level` at which the picture's scaled size stays in bounds.
int fitting_level(const wxSize& picture, int level);

// Top-left corner of the scaled picture in the virtual area: centred while it is
// smaller than the area, truncated toward zero.
wxPoint centred_origin(const wxSize& virtualSize, const wxSize& scaled);
// Where the middle of the view goes with one step in (or out): the point times 1.1 (or
// times 1 / 1.1), truncated.
wxPoint zoomed_centre(const wxPoint& middle, bool in);
// The view start (scroll units) that moves the view by the pixel delta: each part
// divided by the scroll rate, truncated toward zero.
wxPoint scroll_target(const wxPoint& viewStart, const wxPoint& delta, int rateX, int rateY);

} // namespace imgzoom
