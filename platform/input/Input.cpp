/*
 * Turns queued pointer and key events into the state the game reads for one frame. PushPointer and
 * PushKey only check an event and append it; held state changes later, in the Apply overloads.
 * BeginFrame, hooked to the Input phase, sets the order: run the feeds, clear the last frame's
 * edges, then apply the queue. Pausing goes through the same queue, so a forced release looks like
 * an ordinary one to readers.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(Engine::Phase::Input, HookOrder::kInput, [this] { BeginFrame(); });
    pauseSubscription_ = engine_.OnApplicationPause().Subscribe([this](const bool& paused) {
        if (paused) ReleaseEverything();
    });
}

Input::~Input() = default;

void Input::PushPointer(PointerAction action, Vec2 position, int pointerId) {
    if (!Finite(position)) {
        Log::Warning("Input: pointer event with a position that is not finite dropped");
        return;
    }
    queue_.emplace_back(PointerEvent{action, position, pointerId});
}

void Input::PushKey(Key key, KeyAction action) {
    int i = static_cast<int>(key);
    // Apply uses the key code as an unchecked index into keys_, so codes outside 1..kKeyCount-1
    // must stop here. Unknown, which is 0, is dropped without a warning.
    if (i <= 0 || i >= kKeyCount) {
        if (key != Key::Unknown) Log::Warning("Input: key event with code " + std::to_string(i) + " dropped");
        return;
    }
    queue_.emplace_back(KeyEvent{key, action});
}

int Input::TouchCount() const { return (held_ ? 1 : 0) + static_cast<int>(others_.size()); }

void Input::SetScreenSize(Vec2 size) {
    if (!Finite(size) || size.x <= 0 || size.y <= 0) {
        Log::Warning("Input: screen size must be positive; kept the previous one");
        return;
    }
    screenSize_ = size;
}

Subscription Input::AddFeed(std::function<void()> feed) {
    auto entry = std::make_shared<Feed>(Feed{std::move(feed)});
    // The subscription holds only a weak reference, so disposing it after this Input is gone does
    // nothing.
    std::weak_ptr<Feed> weak = entry;
    feeds_.push_back(std::move(entry));
    // Only marks it: the feed may be running; BeginFrame drops it afterwards.
    return Subscription([weak] {
        if (auto f = weak.lock()) f->alive = false;
    });
}

void Input::BeginFrame() {
    // The copy keeps the loop valid while feeds_ changes. A feed added during the loop first runs
    // next frame; one ended by an earlier feed is skipped by the alive check.
    auto feeds = feeds_;  // a feed may add or end feeds
    for (auto& f : feeds)
        if (f->alive) f->fn();
    std::erase_if(feeds_, [](const std::shared_ptr<Feed>& f) { return !f->alive; });

    down_ = up_ = cancelled_ = anyKeyDown_ = false;
    // Drops kDown and kUp but keeps kHeld: a key pressed last frame goes from 3 to 1, a released
    // one from 4 to 0.
    for (auto& k : keys_) k &= kHeld;
    frameEvents_.clear();
    const Vec2 start = position_;

    auto queue = std::move(queue_);
    queue_.clear();
    // Feeds pushed their events above, so those are applied in this same frame, after the ones
    // already waiting.
    for (auto& e : queue) std::visit([this](const auto& ev) { Apply(ev); }, e);
    delta_ = position_ - start;
}

// The primary pointer is never in others_. If touch 1 is primary and touch 2 joins, lifting 1 does
// not promote 2: it stays in others_ until its own up or cancel, while a new touch 3 can become
// primary.
void Input::Apply(const PointerEvent& e) {
    const bool primary = e.pointerId == primaryId_;
    auto other = std::find_if(others_.begin(), others_.end(), [&](const Touch& t) { return t.id == e.pointerId; });

    switch (e.action) {
        case PointerAction::Down:
            if (primary && held_) return;  // a repeated down changes nothing
            if (!held_ && other == others_.end()) {
                primaryId_ = e.pointerId;
                held_ = down_ = hasPosition_ = true;
                position_ = pressPosition_ = e.position;
                frameEvents_.push_back(e);
            } else if (other == others_.end() && engine_.MultiTouchEnabled()) {
                others_.push_back({e.pointerId, e.position});
            }
            return;
        case PointerAction::Move:
            if (other != others_.end()) {
                other->position = e.position;
            } else if (primary || !held_) {
                // Without a press any device may hover; it becomes the primary.
                primaryId_ = e.pointerId;
                position_ = e.position;
                hasPosition_ = true;
                frameEvents_.push_back(e);
            }
            return;
        case PointerAction::Up:
        case PointerAction::Cancel:
            if (primary && held_) {
                held_ = false;
                up_ = true;
                // Kept once set, so a later normal release in the same frame does not hide the
                // cancel.
                cancelled_ = cancelled_ || e.action == PointerAction::Cancel;
                position_ = e.position;
                frameEvents_.push_back(e);
            } else if (other != others_.end()) {
                others_.erase(other);
            }
            return;
    }
}

// A press and release in one frame take the byte from 0 to 3 to 6: KeyDown and KeyUp both hold,
// KeyHeld does not.
void Input::Apply(const KeyEvent& e) {
    auto& k = keys_[static_cast<std::size_t>(e.key)];
    if (e.action == KeyAction::Down) {
        if (k & kHeld) return;  // auto-repeat
        k |= kHeld | kDown;
        anyKeyDown_ = true;
    } else if (k & kHeld) {
        k = static_cast<unsigned char>((k & ~kHeld) | kUp);
    }
}

// Queues the releases instead of clearing state, so readers still get PointerUp, PointerCancelled
// and KeyUp for a frame.
void Input::ReleaseEverything() {
    if (held_) queue_.emplace_back(PointerEvent{PointerAction::Cancel, position_, primaryId_});
    for (auto& t : others_) queue_.emplace_back(PointerEvent{PointerAction::Cancel, t.position, t.id});
    for (int i = 1; i < kKeyCount; ++i)
        if (keys_[static_cast<std::size_t>(i)] & kHeld) queue_.emplace_back(KeyEvent{static_cast<Key>(i), KeyAction::Up});
}

bool Input::Flag(Key key, unsigned char bit) const {
    int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCount) return false;
    return (keys_[static_cast<std::size_t>(i)] & bit) != 0;
}

}  // namespace Zorvik::Platform
