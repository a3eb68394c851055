#pragma once

#include <vector>

#include "platform/2d/CreationOrderedList.h"
#include "platform/EngineService.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {

class Camera2D;

// The live (active and enabled) cameras of one engine in creation order, and
// the size of the screen they all draw to.
class CameraRegistry final : public EngineService {
public:
    static constexpr int kDefaultScreenWidth = 720;
    static constexpr int kDefaultScreenHeight = 1280;

    explicit CameraRegistry(Engine&) {}

    const std::vector<Camera2D*>& Cameras() const { return list_.Items(); }
    Camera2D* Main() const { return list_.Empty() ? nullptr : list_.Items().front(); }

    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    // Sizes below one pixel are raised to one.
    void SetScreenSize(int width, int height);

private:
    friend class Camera2D;
    void Add(Camera2D& c);
    void Remove(Camera2D& c);

    CreationOrderedList<Camera2D> list_;
    int width_ = kDefaultScreenWidth;
    int height_ = kDefaultScreenHeight;
};

}  // namespace Zorvik::Platform
