#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenControls.h"

namespace Zorvik::Platform::TransformTweens {

// Shortcut tweens on a transform, run by its engine's TweenManager. Their
// target is the transform's GameObject, so destroying the object, or
// TweenManager::Kill(gameObject), stops them. Each reads its start value
// when its delay has run out.

TweenHandle Move(Transform& t, Vec3 to, double duration);       // world position
TweenHandle LocalMove(Transform& t, Vec3 to, double duration);  // local position
TweenHandle Scale(Transform& t, Vec3 to, double duration);      // local scale
TweenHandle Scale(Transform& t, float to, double duration);     // uniform local scale
// z angle in degrees, a plain blend of the angle (no wrapping to the short way).
TweenHandle Rotate(Transform& t, float degrees, double duration);
TweenHandle LocalRotate(Transform& t, float degrees, double duration);

enum class PathSpace { World, Local };
// Through the start position and `waypoints` on a Catmull-Rom curve, at an
// even speed. With SetRelative the waypoints are offsets from the start.
TweenHandle Path(Transform& t, std::vector<Vec3> waypoints, double duration, PathSpace space = PathSpace::World);

// Shakes around the start in the xy plane, fading out and ending exactly at
// the start: `strength` is the largest offset per axis, `vibrato` the number
// of moves, `randomness` (0 to 180 degrees) how far each move strays from
// straight back. Directions come from platform Random.
TweenHandle PositionShake(Transform& t, double duration, Vec3 strength = {1, 1, 0}, int vibrato = 10,
                          float randomness = 90);  // local position
TweenHandle ScaleShake(Transform& t, double duration, Vec3 strength = {0.2f, 0.2f, 0}, int vibrato = 10,
                       float randomness = 90);

// A hit towards start + `punch`, swinging back and forth `vibrato` times
// with a fading reach and ending exactly at the start. `elasticity` (0 to 1)
// is how far the swings cross to the other side of the start.
TweenHandle PunchPosition(Transform& t, Vec3 punch, double duration, int vibrato = 10,
                          float elasticity = 1);  // local position
TweenHandle PunchScale(Transform& t, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);

}  // namespace Zorvik::Platform::TransformTweens
