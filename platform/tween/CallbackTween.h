#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace Zorvik::Platform {

// A tween with no value: runs its call when its time is up (delayed calls,
// sequence callbacks).
class CallbackTween final : public Tween {
public:
    CallbackTween(double seconds, std::function<void()> fn) : Tween(seconds), fn_(std::move(fn)) {}

protected:
    void RenderAt(double, int) override {}
    void OnArrive() override { Invoke(fn_); }

private:
    std::function<void()> fn_;
};

}  // namespace Zorvik::Platform
