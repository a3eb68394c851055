#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/FrameTime.h"
#include "platform/base/Math.h"
#include "platform/rx/Subscription.h"
#include "platform/input/PointerScript.h"

namespace Zorvik::Platform {

class Input;

// Plays a pointer script into Input's queue, the one the mouse feeds: at the
// start of each frame the actions of that frame (and any of earlier frames
// not fed yet) are pushed as pointer 0, in order. Script positions are
// pixels of a screen of `scriptScreen` size; they are scaled to the screen
// size Input has at that moment, so a script means the same place in a
// headless run and in a resized, letterboxed window.
class PointerScriptFeed {
public:
    PointerScriptFeed(Input& input, const FrameTime& time, std::vector<PointerScriptAction> actions,
                      Vec2 scriptScreen);
    PointerScriptFeed(const PointerScriptFeed&) = delete;
    PointerScriptFeed& operator=(const PointerScriptFeed&) = delete;

    std::size_t Remaining() const { return actions_.size() - next_; }

private:
    void Feed();

    Input& input_;
    const FrameTime& time_;
    std::vector<PointerScriptAction> actions_;
    Vec2 scriptScreen_;
    std::size_t next_ = 0;
    Subscription feed_;
};

}  // namespace Zorvik::Platform
