#pragma once

#include "platform/2d/Sprite.h"
#include "platform/sdl/PixelImage.h"

namespace Zorvik::Platform {

// Draws the basic sprite shapes as white pixels whose alpha is the shape's
// coverage of each pixel (one pixel of smooth edge), so a colour tint gives
// the final look. The shape fills a width x height box inside a transparent
// border of `pad` pixels; the image is (width + 2 pad) x (height + 2 pad).
// Circles and rings become ellipses in boxes that are not square; triangles
// point up. Radius and thickness are in pixels of this image; a ring without
// a thickness gets a tenth of the box.
class ShapeRasterizer {
public:
    static PixelImage Rasterize(SpriteSource::Shape shape, int width, int height, float cornerRadius, float thickness,
                                int pad);

    // Signed distance in pixels from a point (relative to the box centre, y
    // down) to the shape's edge: negative inside.
    static float Distance(SpriteSource::Shape shape, Vec2 p, Vec2 halfSize, float cornerRadius, float thickness);
};

}  // namespace Zorvik::Platform
