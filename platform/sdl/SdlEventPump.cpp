/*
 * Drains SDL's queue and translates each event into engine calls or input entries. A Handler made
 * for each Pump call does the work, while the held mouse button and fingers live in the pump, so a
 * press can span many frames. Window points pass through the letterbox before they reach the input
 * queue.
 */
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/sdl/LogicalScreen.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlWindow.h"

namespace Zorvik::Platform {

struct SdlEventPump::Handler {
    SdlEventPump& pump;
    Engine& engine;

    Input& input() { return engine.Service<Input>(); }
    const Letterbox& view() { return pump.window_.View(); }

    void Window(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                // SDL can send both events for one resize; the engine is told only when
                // UpdateLetterbox returns true.
                if (pump.window_.UpdateLetterbox()) {
                    const PixelRect v = view().View();
                    LogicalScreen::Apply(engine, v.width, v.height);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetApplicationPaused(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetApplicationPaused(false); break;
            case SDL_WINDOWEVENT_CLOSE: engine.Quit(); break;
            default: break;
        }
    }

    // Down only inside the view; moves and ups of a held pointer clamped to it.
    void Pointer(PointerAction action, Vec2 windowPoint, int id, bool held) {
        const Vec2 p = view().WindowToLogical(windowPoint);
        // A release is sent even from over a bar, so a press the game has seen also gets its end.
        // Hover moves outside the view are dropped.
        if (held || action == PointerAction::Up)
            input().PushPointer(action, view().ClampToView(p), id);
        else if (view().InView(p))
            input().PushPointer(action, p, id);
    }

    void MouseButton(const SDL_MouseButtonEvent& e) {
        // Mouse events that SDL derives from touches are skipped, or a touch would count twice.
        if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
        const Vec2 at{static_cast<float>(e.x), static_cast<float>(e.y)};
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A press on a bar leaves mouseHeld_ false, so its later release is ignored too.
            if (pump.mouseHeld_ || !view().InView(view().WindowToLogical(at))) return;
            pump.mouseHeld_ = true;
            Pointer(PointerAction::Down, at, 0, false);
        } else if (pump.mouseHeld_) {
            pump.mouseHeld_ = false;
            Pointer(PointerAction::Up, at, 0, true);
        }
    }

    void MouseMotion(const SDL_MouseMotionEvent& e) {
        if (e.which == SDL_TOUCH_MOUSEID) return;
        Pointer(PointerAction::Move, {static_cast<float>(e.x), static_cast<float>(e.y)}, 0, pump.mouseHeld_);
    }

    void Finger(const SDL_TouchFingerEvent& e) {
        // SDL gives touch positions as fractions of the window: 0.5 across 800 points is 400.
        const Vec2 size = view().WindowSize();
        const Vec2 at{e.x * size.x, e.y * size.y};
        auto found = pump.fingers_.find(e.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            if (found != pump.fingers_.end() || !view().InView(view().WindowToLogical(at))) return;
            const bool first = pump.fingers_.empty();
            // A refused finger is not recorded, so its later motion and release find no entry and
            // are ignored.
            if (!first && !engine.MultiTouchEnabled()) return;
            // Pointer 1 is given only when no finger is held. If 1 and 2 are down and 1 lifts, the
            // next finger becomes 3.
            const int id = first ? 1 : pump.nextFingerPointer_++;
            pump.fingers_[e.fingerId] = id;
            Pointer(PointerAction::Down, at, id, false);
            return;
        }
        if (found == pump.fingers_.end()) return;
        const int id = found->second;
        if (e.type == SDL_FINGERMOTION) {
            Pointer(PointerAction::Move, at, id, true);
            return;
        }
        pump.fingers_.erase(found);
        // Numbering restarts only when the last finger lifts, so an id still held is not handed
        // out again.
        if (pump.fingers_.empty()) pump.nextFingerPointer_ = 2;
        Pointer(PointerAction::Up, at, id, true);
    }

    void KeyEvent(const SDL_KeyboardEvent& e) {
        // Repeats are dropped here, so holding a key gives one Down and one Up.
        if (e.repeat) return;
        const Key key = KeyFromSdl(e.keysym.sym);
        if (key == Key::Unknown) return;
        input().PushKey(key, e.type == SDL_KEYDOWN ? KeyAction::Down : KeyAction::Up);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: engine.Quit(); break;
            case SDL_WINDOWEVENT: Window(e.window); break;
            case SDL_APP_WILLENTERBACKGROUND: engine.SetApplicationPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.SetApplicationPaused(false); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: MouseButton(e.button); break;
            case SDL_MOUSEMOTION: MouseMotion(e.motion); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: Finger(e.tfinger); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: KeyEvent(e.key); break;
            default: break;
        }
    }
};

void SdlEventPump::Pump(Engine& engine) {
    Handler handler{*this, engine};
    SDL_Event e;
    while (SDL_PollEvent(&e)) handler.Handle(e);
}

}  // namespace Zorvik::Platform
