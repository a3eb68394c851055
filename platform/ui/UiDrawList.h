#pragma once

#include <cstdint>
#include <vector>

#include "platform/EngineService.h"
#include "platform/base/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiRect.h"

namespace Zorvik::Platform {

class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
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
    Color color;        // colour x tint, alpha x the canvas groups above;
                        // greyed on and below a non-interactable button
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
//
// The walk of the hierarchy (which graphics, under which rectangles and
// groups) is kept while World::Changes() stays the same, so drawing and every
// pointer ray of a frame share it; the values (rectangles, colours, alpha,
// sorting orders, which buttons show disabled) are read afresh on every
// Collect, without allocating.
class UiDrawList : public EngineService {
public:
    explicit UiDrawList(Engine& engine);
    UiDrawList(const UiDrawList&) = delete;
    UiDrawList& operator=(const UiDrawList&) = delete;

    // Valid until the next Collect with the same `includeInvisible`.
    const std::vector<UiDrawItem>& Collect(bool includeInvisible = false);

private:
    // An object on a canvas's walk; parents come before their children.
    struct Node {
        GameObject* object;
        RectTransform* rect;  // the first one, or null
        Button* button;       // the first one, or null
        int parent;           // index in nodes_; -1 for a canvas's root
        std::uint32_t firstGroup, endGroup;  // its enabled groups in groups_
    };
    struct Entry {
        std::uint32_t node;
        Graphic* graphic;
    };
    struct CanvasWalk {
        Canvas* canvas;
        std::uint32_t firstNode, endNode, firstEntry, endEntry;
    };
    struct State {
        UiFrame frame;
        float alpha;
        bool blocks;
        bool greyed;  // on or below a button that shows itself disabled
    };

    void Walk();
    void WalkObject(GameObject& go, int parent, bool isRoot);
    void Emit(const CanvasWalk& walk, bool includeInvisible, std::vector<UiDrawItem>& out);

    World& world_;
    std::uint64_t walked_ = ~std::uint64_t{0};  // World::Changes() of the walk
    std::vector<CanvasWalk> canvases_;          // in creation order
    std::vector<Node> nodes_;
    std::vector<Entry> entries_;
    std::vector<CanvasGroup*> groups_;
    std::vector<std::size_t> order_;  // canvases_ by sorting order
    std::vector<State> states_;       // per node, this Collect
    std::vector<UiDrawItem> visible_, all_;
};

}  // namespace Zorvik::Platform
