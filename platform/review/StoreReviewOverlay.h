#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/object/Component.h"

namespace Zorvik::Platform {

class Button;
class Engine;
class TextLabel;

// The local store-review prompt: a small card over a dimmed screen. With the
// confirmation step it first asks whether the player enjoys the game ("Not
// now" closes it, "Yes!" moves on); the rating step offers five stars (five
// by default), "Not now" and "Submit". Closing reports the stars given, or
// nothing when declined.
class StoreReviewOverlay final : public Component {
public:
    static constexpr int kSortingOrder = 29500;
    enum class Step { Confirm, Rate };
    using Closed = std::function<void(std::optional<int> stars)>;

    static StoreReviewOverlay& Open(Engine& engine, bool skipConfirmation, Closed onClosed);

    Step CurrentStep() const { return step_; }
    int Stars() const { return stars_; }
    void SetStars(int stars);
    // "Yes!" on the confirmation step, "Submit" on the rating step.
    void Accept();
    // "Not now".
    void Decline();
    Button* AcceptButton() const { return accept_.Get(); }
    Button* DeclineButton() const { return decline_.Get(); }

private:
    void Build();
    void ShowStep(Step step);
    void Close(std::optional<int> stars);

    Step step_ = Step::Rate;
    int stars_ = 5;
    Closed onClosed_;
    Handle<TextLabel> title_;
    Handle<TextLabel> body_;
    Handle<GameObject> starRow_;
    std::array<Handle<TextLabel>, 5> starLabels_;
    Handle<Button> accept_;
    Handle<Button> decline_;
    Handle<TextLabel> acceptLabel_;
    bool closed_ = false;
};

}  // namespace Zorvik::Platform
