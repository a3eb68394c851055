#pragma once

#include "platform/sdl/PixelImage.h"

namespace Zorvik::Platform {

// Resizes with a tent filter as wide as the scale step (area-like when
// shrinking, bilinear when growing), averaging in premultiplied alpha so
// transparent pixels do not darken the edges.
PixelImage Resize(const PixelImage& source, int width, int height);

// `source` scaled to fit inside width x height keeping its aspect, centred,
// surrounded by `pad` transparent pixels: the result is
// (width + 2 pad) x (height + 2 pad).
PixelImage FitCentered(const PixelImage& source, int width, int height, int pad);

// `source` turned `degrees` clockwise (y down) about its centre, bilinear in
// premultiplied alpha, on a canvas just holding the turned picture with the
// same centre.
PixelImage Turn(const PixelImage& source, float degrees);

// Gives fully transparent pixels the colour of their visible neighbours (alpha
// stays 0), so filtering between them and the picture keeps its colour.
void BleedEdges(PixelImage& image);

}  // namespace Zorvik::Platform
