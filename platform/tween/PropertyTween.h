/*
 * Animates one float, vector or colour through a getter and a setter. OnStart() settles the two
 * ends and their difference, and RenderAt() then writes the start plus the eased share of that
 * difference. MakeFrom() reverses the direction before the start: the given value becomes the
 * start and the current one the end.
 */
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/tween/Tween.h"

namespace Zorvik::Platform {

// A new type here also needs its Add, Sub and Mul overloads in TweenMath.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Color>;

// The value type a getter returns.
template <class Get>
using TweenValueOf = std::decay_t<std::invoke_result_t<Get&>>;

namespace TweenMath {
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Mul(float a, float s) { return a * s; }
inline Vec2 Mul(Vec2 a, float s) { return a * s; }
inline Vec3 Mul(Vec3 a, float s) { return a * s; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace TweenMath

// Tweens one value read and written through two callables (kept by value and
// called directly: no std::function per step). Eases that overshoot carry the
// value past its ends.
template <TweenValue T, class Get, class Set>
class PropertyTween final : public Tween {
public:
    // Until the ends are settled, end_ holds the value as given, which is an offset when the tween
    // is relative.
    PropertyTween(Get getter, Set setter, T endValue, double duration)
        : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), start_(endValue), end_(endValue) {}

    // Writes the start value at once, without waiting for the first step. Relative() is read here,
    // so it must be set earlier: offset 5 on a current 10 runs from 15 back to 10.
    void MakeFrom() override {
        if (Started() || fromApplied_) {
            Log::Warning("Tween: From after the start is ignored");
            return;
        }
        const T current = get_();
        start_ = Relative() ? TweenMath::Add(current, end_) : end_;
        end_ = current;
        fromApplied_ = true;
        set_(start_);
    }

protected:
    void OnStart() override {
        // After MakeFrom() both ends are fixed, and reading the getter again would replace the
        // chosen start.
        if (!fromApplied_) {
            start_ = get_();
            if (Relative()) end_ = TweenMath::Add(start_, end_);
        }
        change_ = TweenMath::Sub(end_, start_);
    }

    void RenderAt(double local, int cycle) override {
        const auto e = static_cast<float>(EasedProgress(local, cycle));
        if (Loop() == LoopType::Incremental && cycle > 0) {
            // Each cycle begins where the last one ended: from 0 to 10, cycle 2 at e = 0.5 gives
            // 20 + 5 = 25.
            const T from = TweenMath::Add(start_, TweenMath::Mul(change_, static_cast<float>(cycle)));
            set_(TweenMath::Add(from, e == 1 ? change_ : TweenMath::Mul(change_, e)));
            return;
        }
        // The ends are written as stored, since start plus change can miss by rounding: in float,
        // from 1e8 to 1 the sum would end at 0.
        if (e == 0) set_(start_);
        else if (e == 1) set_(end_);
        else set_(TweenMath::Add(start_, TweenMath::Mul(change_, e)));
    }

private:
    Get get_;
    Set set_;
    T start_;
    T end_;
    T change_{};
    bool fromApplied_ = false;
};

}  // namespace Zorvik::Platform
