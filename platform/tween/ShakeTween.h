#pragma once

#include <vector>

#include "platform/tween/TransformChannel.h"
#include "platform/tween/Tween.h"

namespace Zorvik::Platform {

// Shakes a transform vector around its start in the xy plane: `vibrato`
// moves over the duration, each away from the last by 180 degrees give or
// take up to `randomness` degrees, shrinking to nothing at the end, where the
// start value is restored exactly. `strength` is the largest offset per axis.
class ShakeTween final : public Tween {
public:
    ShakeTween(Transform& transform, TransformChannel channel, double duration, Vec3 strength, int vibrato,
               float randomness);

protected:
    void OnStart() override;
    void RenderAt(double local, int cycle) override;

private:
    Transform* transform_;
    TransformChannel channel_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    Vec3 start_{};
    std::vector<Vec3> offsets_;  // one per move, zero at both ends
};

}  // namespace Zorvik::Platform
