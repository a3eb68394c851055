#pragma once

#include <optional>

#include "platform/object/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/UiRect.h"

namespace Zorvik::Platform {

// The root of a UI tree. Its rectangle fills the screen; UI rectangles under
// it are in canvas units (reference pixels), y up, origin bottom-left, while
// pointer positions are screen pixels, y down, origin top-left.
//
// Scaling: one canvas unit is ScaleFactor() screen pixels, chosen between
// matching the reference width (match 0) and the reference height (match 1),
// blended in log space. The screen size is the one set here, or else the
// Input service's.
//
// Canvases draw (and take rays) in ascending sorting order, ties in creation
// order. A canvas under another canvas is its own root and fills the screen
// too. A RectTransform on the canvas object itself is ignored: it is the
// canvas rectangle. Adding a canvas starts the EventSystem.
class Canvas : public Component {
public:
    static constexpr Vec2 kDefaultReference{1080, 1920};

    Vec2 ReferenceResolution() const { return reference_; }
    // Non-positive sizes are refused.
    void SetReferenceResolution(Vec2 size);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = Clamp01(match); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Vec2 ScreenSize() const;
    // Non-positive sizes are refused.
    void SetScreenSize(float width, float height);

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vec2 CanvasSize() const;

    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    UiRect CanvasToScreen(const UiRect& canvas) const;
    UiRect ScreenToCanvas(const UiRect& screen) const;

protected:
    void Awake() override;

private:
    Vec2 reference_ = kDefaultReference;
    float match_ = 0;
    int sortingOrder_ = 0;
    std::optional<Vec2> screenSize_;
};

}  // namespace Zorvik::Platform
