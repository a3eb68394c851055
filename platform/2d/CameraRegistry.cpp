/*
 * Keeps the screen size and the list of enabled cameras that Camera2D reads and updates.
 */
#include "platform/2d/CameraRegistry.h"

#include <algorithm>

#include "platform/2d/Camera2D.h"

namespace Zorvik::Platform {

void CameraRegistry::SetScreenSize(int width, int height) {
    // The height is a divisor in Camera2D::Aspect, so a size of 0 x 0 is stored as 1 x 1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void CameraRegistry::Add(Camera2D& c) { list_.Add(c); }

void CameraRegistry::Remove(Camera2D& c) { list_.Remove(c); }

}  // namespace Zorvik::Platform
