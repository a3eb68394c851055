#pragma once

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/base/Math.h"
#include "platform/object/Transform.h"

namespace Zorvik::Platform {

// An orthographic 2D camera looking down -z at its object's world position
// (x, y). Its rotation and scale are ignored.
//
// Spaces:
// - world: units, y up; the camera's position is at the screen centre;
// - screen: pixels of the viewport the backend draws into, origin at its
//   top-left corner, x right, y down; pixel (i, j) covers [i, i+1) x [j, j+1).
// The view is 2 * OrthographicSize() units tall; its width follows the
// aspect of the screen size, so PixelsPerUnit() = height / (2 * size).
//
// Every camera of an engine draws to one screen: SetScreenSize(w, h) sets it
// for all of them, and for cameras made later. The backend calls it on
// resize with the size of the area it draws into (after any letterboxing,
// and it maps window pixels into that area before ScreenToWorld). Until then
// the screen is 720 x 1280.
class Camera2D final : public Component {
public:
    Camera2D();

    // Half the view height in world units. Values that are not positive and
    // finite are logged and ignored.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);

    // What the backend clears the screen to before drawing.
    Platform::Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Platform::Color c) { background_ = c; }

    void SetScreenSize(int width, int height);
    int ScreenWidth() const;
    int ScreenHeight() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    // Width and height of the view in world units.
    Vec2 ViewSize() const;

    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 world) const;  // z is ignored
    // pixel = WorldToScreenMatrix().Apply(world). Compose with a renderer's
    // WorldMatrix() to place its quad on screen.
    Affine2D WorldToScreenMatrix() const;
    Affine2D ScreenToWorldMatrix() const { return WorldToScreenMatrix().Inverse(); }

    std::uint64_t CreationSerial() const { return serial_; }

    // The earliest-made camera of Engine::Current() that is active and
    // enabled; nullptr when there is none. For use now, not across frames.
    static Camera2D* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.f;
    Platform::Color background_ = Platform::Color::Black();
    std::uint64_t serial_;
};

}  // namespace Zorvik::Platform
