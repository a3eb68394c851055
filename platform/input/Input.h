#pragma once

#include <array>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/EngineService.h"
#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

// Pointer and keyboard state of the frame, made with engine.Service<Input>().
//
// Backends (the SDL host, ScriptedPointer in headless runs) push events into
// one queue at any time; the queue is applied in order in the Input phase at
// the start of the next frame, so "went down this frame" holds for exactly
// one frame. Events pushed while a frame runs wait for the next one.
//
// The primary pointer is the mouse, or the first touch that goes down while
// no pointer is held; only it drives PointerDown/Held/Up and the UI. With
// multi-touch off (Engine::SetMultiTouchEnabled(false)) other touches are
// dropped; with it on they are only counted (TouchCount).
//
// When the application is paused, a held pointer is cancelled and held keys
// are released on the next frame.
class Input : public EngineService {
public:
    explicit Input(Engine& engine);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // A position that is not finite is logged and the event dropped.
    void PushPointer(PointerAction action, Vec2 position, int pointerId = 0);
    void PushKey(Key key, KeyAction action);
    std::size_t QueuedCount() const { return queue_.size(); }

    bool PointerDown() const { return down_; }
    bool PointerHeld() const { return held_; }
    // Released this frame, including by a cancel.
    bool PointerUp() const { return up_; }
    bool PointerCancelled() const { return cancelled_; }
    // Last known position of the primary pointer, screen pixels.
    Vec2 PointerPosition() const { return position_; }
    // Movement of the primary pointer over this frame.
    Vec2 PointerDelta() const { return delta_; }
    // Where the current (or last) press went down.
    Vec2 PressPosition() const { return pressPosition_; }
    // false until some pointer event gave a position.
    bool HasPointerPosition() const { return hasPosition_; }
    // The primary pointer's events applied this frame, in order.
    const std::vector<PointerEvent>& PointerEvents() const { return frameEvents_; }
    // Pointers held now: the primary and, with multi-touch on, the others.
    int TouchCount() const;

    bool KeyDown(Key key) const { return Flag(key, kDown); }
    bool KeyHeld(Key key) const { return Flag(key, kHeld); }
    bool KeyUp(Key key) const { return Flag(key, kUp); }
    bool AnyKeyDown() const { return anyKeyDown_; }

    // Pixel size of the screen that pointer positions refer to; canvases
    // without a size of their own follow it. The host sets it on resize.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size);

    // Called at the start of each Input phase, before the queue is applied:
    // where scripted sources push the events of that frame, in the order
    // added. The feed runs until its subscription is disposed.
    [[nodiscard]] Subscription AddFeed(std::function<void()> feed);

private:
    static constexpr unsigned char kHeld = 1, kDown = 2, kUp = 4;

    void BeginFrame();
    void Apply(const PointerEvent& e);
    void Apply(const KeyEvent& e);
    void ReleaseEverything();
    bool Flag(Key key, unsigned char bit) const;

    Engine& engine_;
    Subscription hook_;
    Subscription pauseSubscription_;
    std::vector<std::variant<PointerEvent, KeyEvent>> queue_;
    struct Feed {
        std::function<void()> fn;
        bool alive = true;
    };
    std::vector<std::shared_ptr<Feed>> feeds_;

    std::vector<PointerEvent> frameEvents_;
    struct Touch {
        int id;
        Vec2 position;
    };
    std::vector<Touch> others_;
    Vec2 position_;
    Vec2 delta_;
    Vec2 pressPosition_;
    Vec2 screenSize_{1080, 1920};
    int primaryId_ = 0;
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    bool cancelled_ = false;
    bool hasPosition_ = false;
    bool anyKeyDown_ = false;
    std::array<unsigned char, kKeyCount> keys_{};
};

}  // namespace Zorvik::Platform
