#pragma once

#include "platform/tween/TransformChannel.h"
#include "platform/tween/Tween.h"

namespace Zorvik::Platform {

// Punches a transform vector towards start + `punch`, then swings back and
// forth around the start `vibrato` times with a shrinking reach, ending
// exactly at the start. `elasticity` (0 to 1) scales the swings past the
// start to the side opposite the punch: 0 never crosses the start.
class PunchTween final : public Tween {
public:
    PunchTween(Transform& transform, TransformChannel channel, double duration, Vec3 punch, int vibrato,
               float elasticity);

protected:
    void OnStart() override;
    void RenderAt(double local, int cycle) override;

private:
    Transform* transform_;
    TransformChannel channel_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 start_{};
};

}  // namespace Zorvik::Platform
