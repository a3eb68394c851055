/*
 * Converts between world units and screen pixels, with the scale derived from the screen height
 * and the half view height. The screen size lives in the engine's CameraRegistry, so cameras of
 * one engine share it. Enabling a camera adds it to that registry and disabling removes it, which
 * decides what Main can return. The size getters fall back to the default screen while no registry
 * is found.
 */
#include "platform/2d/Camera2D.h"

#include <cmath>
#include <string>

#include "platform/2d/CameraRegistry.h"
#include "platform/2d/CreationOrderedList.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace Zorvik::Platform {

// Taken once at construction, so disabling and enabling the camera again does not change its
// serial.
Camera2D::Camera2D() : serial_(NextCreationSerial()) {}

void Camera2D::SetOrthographicSize(float halfHeight) {
    // Written as a negated comparison so that NaN is refused too; a zero would make PixelsPerUnit
    // divide by zero.
    if (!(halfHeight > 0) || !std::isfinite(halfHeight)) {
        Log::Warning("Camera2D \"" + Name() + "\": orthographic size " + std::to_string(halfHeight) + " ignored");
        return;
    }
    orthographicSize_ = halfHeight;
}

void Camera2D::SetScreenSize(int width, int height) { engine().Service<CameraRegistry>().SetScreenSize(width, height); }

int Camera2D::ScreenWidth() const {
    auto* reg = engine().FindService<CameraRegistry>();
    return reg ? reg->ScreenWidth() : CameraRegistry::kDefaultScreenWidth;
}

int Camera2D::ScreenHeight() const {
    auto* reg = engine().FindService<CameraRegistry>();
    return reg ? reg->ScreenHeight() : CameraRegistry::kDefaultScreenHeight;
}

// Converted before dividing, since 720 / 1280 in integers would be 0 instead of 0.5625.
float Camera2D::Aspect() const { return static_cast<float>(ScreenWidth()) / static_cast<float>(ScreenHeight()); }

// A screen 1280 high with a half height of 5 gives 128 pixels per unit.
float Camera2D::PixelsPerUnit() const { return static_cast<float>(ScreenHeight()) / (2 * orthographicSize_); }

Vec2 Camera2D::ViewSize() const { return {2 * orthographicSize_ * Aspect(), 2 * orthographicSize_}; }

Affine2D Camera2D::WorldToScreenMatrix() const {
    float ppu = PixelsPerUnit();
    Vec2 eye = transform().Position().xy();
    float halfW = static_cast<float>(ScreenWidth()) / 2, halfH = static_cast<float>(ScreenHeight()) / 2;
    // The negative scale flips y, as world y grows up and screen y down. At 720 x 1280 and 128
    // pixels per unit, a camera at (1, 2) gets the translation (232, 896), which puts its own
    // position at the centre, (360, 640).
    return {ppu, 0, 0, -ppu, halfW - eye.x * ppu, halfH + eye.y * ppu};
}

Vec2 Camera2D::WorldToScreen(Vec3 world) const { return WorldToScreenMatrix().Apply(world.xy()); }

Vec2 Camera2D::ScreenToWorld(Vec2 pixel) const {
    // Direct inverse rather than Affine2D::Inverse: no determinant rounding.
    float ppu = PixelsPerUnit();
    Vec2 eye = transform().Position().xy();
    float halfW = static_cast<float>(ScreenWidth()) / 2, halfH = static_cast<float>(ScreenHeight()) / 2;
    // With the camera at the origin and the same figures, pixel (0, 0) becomes (-2.8125, 5), the
    // view's top-left corner.
    return {eye.x + (pixel.x - halfW) / ppu, eye.y - (pixel.y - halfH) / ppu};
}

Camera2D* Camera2D::Main() {
    auto* reg = Engine::Current().FindService<CameraRegistry>();
    return reg ? reg->Main() : nullptr;
}

void Camera2D::OnEnable() { engine().Service<CameraRegistry>().Add(*this); }

void Camera2D::OnDisable() {
    if (auto* reg = engine().FindService<CameraRegistry>()) reg->Remove(*this);
}

}  // namespace Zorvik::Platform
