/*
 * Builds a queue of frames, each a list of events, and hands Input one of them per engine frame.
 * The building calls all append to the end, so chained gestures play one after another.
 */
#include "platform/input/ScriptedPointer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace Zorvik::Platform {

ScriptedPointer::ScriptedPointer(Engine& engine) : input_(engine.Service<Input>()) {
    feed_ = input_.AddFeed([this] { Feed(); });
}


ScriptedPointer& ScriptedPointer::Add(PointerAction action, Vec2 position) {
    script_.push_back({PointerEvent{action, position, 0}});
    return *this;
}

ScriptedPointer& ScriptedPointer::Press(Vec2 position) { return Add(PointerAction::Down, position); }
ScriptedPointer& ScriptedPointer::Release(Vec2 position) { return Add(PointerAction::Up, position); }
ScriptedPointer& ScriptedPointer::MoveTo(Vec2 position) { return Add(PointerAction::Move, position); }
ScriptedPointer& ScriptedPointer::Cancel(Vec2 position) { return Add(PointerAction::Cancel, position); }

ScriptedPointer& ScriptedPointer::Tap(Vec2 position) { return Press(position).Release(position); }

// Drag from (0, 0) to (100, 0) in 4 frames queues a press, moves to x 25, 50, 75 and 100, and a
// release. The last move uses `to` itself, so rounding cannot miss it.
ScriptedPointer& ScriptedPointer::Drag(Vec2 from, Vec2 to, int frames) {
    frames = std::max(frames, 1);
    Press(from);
    for (int i = 1; i < frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    MoveTo(to);
    return Release(to);
}

ScriptedPointer& ScriptedPointer::Wait(int frames) {
    // An empty frame still takes up one engine frame when fed. Zero or less adds nothing.
    for (int i = 0; i < frames; ++i) script_.emplace_back();
    return *this;
}

void ScriptedPointer::Feed() {
    if (script_.empty()) return;
    auto frame = std::move(script_.front());
    script_.pop_front();
    for (auto& e : frame) input_.PushPointer(e.action, e.position, e.pointerId);
}

}  // namespace Zorvik::Platform
