// The program's pictures, drawn with the rasteriser.
#pragma once

#include "raster.h"

#include <string>
#include <vector>

namespace scenes {

// 925 x 660: rain on a paved street.
raster::Image background();
// 200 x 275: picture button k (1 to 4), normal or pressed.
raster::Image button(int k, bool pressed);
// 100 x 100: the pictogram of rainwater measure k (1 to 17).
raster::Image measure(int k);
// 100 x 100, grey tones: the pictogram of enforcement instrument k (1 to 18).
raster::Image instrument(int k);

// Small helpers shared by the scenes.
void rain(raster::Image& img, int seed, float x0, float y0, float x1, float y1, int count, float len,
          const raster::Col& c, float width = 1.3f);
void arrow(raster::Image& img, raster::Pt from, raster::Pt to, float width, const raster::Col& c, float head = 0);
raster::Poly drop_shape(float cx, float cy, float r);

} // namespace scenes
