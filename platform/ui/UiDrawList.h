#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Zorvik::Platform {

class Canvas;
class GameObject;
class Graphic;
class TextLabel;
class World;

// One graphic to draw, with everything the renderer needs worked out. The
// pointers are valid until the world changes: use the list in the frame it
// was collected.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    Image* image = nullptr;       // set for images
    TextLabel* text = nullptr;    // set for labels
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    UiRect screenRect;  // the element's rectangle, screen pixels
    Color color;        // colour x tint, alpha x the canvas groups above
    float rotation = 0;  // degrees counter-clockwise on screen, about `pivot`
    Vec2 pivot;          // screen pixels
    // Screen pixels per canvas unit at this element (canvas scale times the
    // Transform scales): a label's pixel font size is FontSize() times this.
    float pixelsPerUnit = 1;
    Image::Geometry geometry;  // images: picture, fill and sprite part, screen pixels
    bool raycastable = false;  // a raycast target with no group above letting rays through
};

// Every graphic of the active, enabled canvases in draw order: canvases by
// sorting order (ties in creation order), then each canvas's hierarchy depth
// first, a parent before its children, siblings in order, an object's
// graphics in component order. Later items are drawn on top. Inactive
// objects, disabled graphics and graphics without a RectTransform are left
// out; so are fully transparent ones unless `includeInvisible`.
//
// Drawing an item (all in screen pixels, y down):
// - Image: the sprite (image->GetSprite(); none: a plain rectangle) tinted by
//   `color`. Draw the part geometry.uv of the sprite into geometry.visible;
//   when geometry.radial, draw geometry.rect clipped to the pie slice from
//   startDegrees sweeping sweepDegrees about its centre.
// - Text: text->Runs() laid out in screenRect by text->GetAlignment(), bold
//   if text->Bold(), in `color`, font height FontSize() * pixelsPerUnit;
//   sprite runs one font height tall keeping the sprite's aspect, untinted
//   except for color.a. Line breaks are '\n' in the runs; wrap at the
//   rectangle's width.
// - Both: rotate by `rotation` about `pivot` when it is not 0.
class UiDrawList {
public:
    static std::vector<UiDrawItem> Collect(World& world, bool includeInvisible = false);
};

}  // namespace Zorvik::Platform
