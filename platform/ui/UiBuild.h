#pragma once

#include <memory>
#include <string>

#include "platform/EngineFwd.h"
#include "platform/2d/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Platform::UiBuild {

// The small steps that screens built from code repeat.

// A child object with a RectTransform.
GameObject& Child(Engine& engine, const std::string& name, GameObject& parent);
// A label showing `text` as it stands (never read as tags); it takes no rays.
TextLabel& Label(GameObject& go, std::string text, float size, Color color, bool bold);
// An image of `sprite` (a plain rectangle without one) tinted `color`.
Image& Fill(GameObject& go, std::shared_ptr<Sprite> sprite, Color color, bool takesRays = false);
// A white rounded rectangle drawn at `size` canvas units, so its corners keep their radius.
std::shared_ptr<Sprite> Rounded(const std::string& name, Vec2 size, float radius);

}  // namespace Zorvik::Platform::UiBuild
