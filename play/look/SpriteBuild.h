#pragma once

#include <string>

#include "platform/2d/SpriteRenderer.h"
#include "platform/base/Math.h"
#include "platform/object/GameObject.h"
#include "play/effects/PuffEffect.h"

namespace Emberlane::SpriteBuild {

// A child object at `at` drawing the catalog sprite `key` on a sorting
// layer and order; `size` (world units) overrides the sprite's own size.
Zorvik::Platform::SpriteRenderer& Child(Zorvik::Platform::GameObject& parent, const std::string& name,
                                        const std::string& key, int layer, int order, Zorvik::Platform::Vec3 at,
                                        Zorvik::Platform::Vec2 size = {});
// A plain child object.
Zorvik::Platform::GameObject& Empty(Zorvik::Platform::GameObject& parent, const std::string& name,
                                    Zorvik::Platform::Vec3 at = {});
// A puff effect drawing `key` under `parent`, not playing until asked.
PuffEffect& Puff(Zorvik::Platform::GameObject& parent, const std::string& name, const std::string& key,
                 Zorvik::Platform::Vec3 at, int layer);

}  // namespace Emberlane::SpriteBuild
