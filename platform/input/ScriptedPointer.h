#pragma once

#include <deque>
#include <vector>

#include "platform/EngineService.h"
#include "platform/input/PointerEvent.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

class Input;

// A pointer for headless runs and tests, made with
// engine.Service<ScriptedPointer>(). Each call appends frames to a script;
// each scripted frame's events are pushed into Input's queue at the start of
// one engine frame, in order. With an empty script, Tap(p) goes down on the
// next frame and up on the frame after; Tap(a); Tap(b) taps a, then b.
// Positions are screen pixels.
class ScriptedPointer : public EngineService {
public:
    explicit ScriptedPointer(Engine& engine);
    ScriptedPointer(const ScriptedPointer&) = delete;
    ScriptedPointer& operator=(const ScriptedPointer&) = delete;

    // One frame each.
    ScriptedPointer& Press(Vec2 position);
    ScriptedPointer& Release(Vec2 position);
    ScriptedPointer& MoveTo(Vec2 position);
    ScriptedPointer& Cancel(Vec2 position);
    // Press, then release at the same place on the following frame.
    ScriptedPointer& Tap(Vec2 position);
    // Press at `from`, then `frames` frames of moves in even steps ending at
    // `to`, then release at `to`: frames + 2 frames in all.
    ScriptedPointer& Drag(Vec2 from, Vec2 to, int frames);
    // Frames without events.
    ScriptedPointer& Wait(int frames);

    // Scripted frames not yet fed.
    int FramesQueued() const { return static_cast<int>(script_.size()); }
    bool Idle() const { return script_.empty(); }
    void Clear() { script_.clear(); }

private:
    ScriptedPointer& Add(PointerAction action, Vec2 position);
    void Feed();

    Input& input_;
    Subscription feed_;
    std::deque<std::vector<PointerEvent>> script_;
};

}  // namespace Zorvik::Platform
