/*
 * Pushes the due actions of a parsed script into Input each frame, through a feed that Input runs.
 */
#include "platform/input/PointerScriptFeed.h"

#include "platform/input/Input.h"

namespace Zorvik::Platform {

PointerScriptFeed::PointerScriptFeed(Input& input, const FrameTime& time, std::vector<PointerScriptAction> actions,
                                     Vec2 scriptScreen)
    : input_(input), time_(time), actions_(std::move(actions)), scriptScreen_(scriptScreen) {
    feed_ = input_.AddFeed([this] { Feed(); });
}


void PointerScriptFeed::Feed() {
    const Vec2 screen = input_.ScreenSize();
    // A script written for 1080x1920 on a 540x960 screen scales by 0.5, so (200, 100) becomes
    // (100, 50).
    const Vec2 scale{screen.x / scriptScreen_.x, screen.y / scriptScreen_.y};
    // next_ carries over between frames, so each action is pushed once.
    for (; next_ < actions_.size() && actions_[next_].frame <= time_.frameCount; ++next_) {
        const auto& a = actions_[next_];
        input_.PushPointer(a.action, {a.position.x * scale.x, a.position.y * scale.y}, 0);
    }
}

}  // namespace Zorvik::Platform
