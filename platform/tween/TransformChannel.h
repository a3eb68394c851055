/*
 * Picks the getter or setter for a channel, so a tween can read its start and write frames without
 * knowing which vector it drives.
 */
#pragma once

#include "platform/base/Math.h"
#include "platform/object/Transform.h"

namespace Zorvik::Platform {

// Which vector of a transform a shortcut tween drives.
enum class TransformChannel { Position, LocalPosition, LocalScale };

inline Vec3 ReadChannel(const Transform& t, TransformChannel channel) {
    switch (channel) {
        case TransformChannel::Position: return t.Position();
        case TransformChannel::LocalPosition: return t.LocalPosition();
        case TransformChannel::LocalScale: return t.LocalScale();
    }
    // Reached for a value that has no case. A new channel needs a case in both functions, or its
    // writes are dropped.
    return {};
}

inline void WriteChannel(Transform& t, TransformChannel channel, Vec3 value) {
    switch (channel) {
        case TransformChannel::Position: t.SetPosition(value); break;
        case TransformChannel::LocalPosition: t.SetLocalPosition(value); break;
        case TransformChannel::LocalScale: t.SetLocalScale(value); break;
    }
}

}  // namespace Zorvik::Platform
