/*
 * Builds the review prompt in code and runs it as a small state machine: an optional question
 * first, then a choice of one to five stars. Open creates the object, builds the widgets and shows
 * the first step, in that order. Button listeners change the step or the star count, and both ways
 * out meet in Close, which reports the result through the callback.
 */
#include "platform/review/StoreReviewOverlay.h"

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiBuild.h"

namespace Zorvik::Platform {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Rounded;

namespace {

constexpr Color kInk = Color::Hex(0x2B1838);
constexpr Color kStarOn = Color::Hex(0xFFB420);
constexpr Color kStarOff = Color::Hex(0xD8D2DE);

// Adds a fixed-size button with a stretched caption. When `text` is given it receives a handle to
// the label, for a caption that changes later.
Button& PillButton(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Color color, Handle<TextLabel>* text,
                   const char* caption) {
    auto& go = Child(e, name, parent);
    auto& rect = RectTransform::Ensure(go);
    rect.Place(anchor, {340, 116}, {0, 64});
    rect.SetPivot({0.5f, 0});
    auto& image = go.AddComponent<Image>();
    image.SetSprite(Rounded("review.button", {340, 116}, 58));
    image.SetColor(color);
    auto& label = Child(e, "Text", go);
    RectTransform::Ensure(label).Stretch();
    auto& l = Label(label, caption, 46, Color::White(), true);
    if (text) *text = Handle<TextLabel>(l);
    return go.AddComponent<Button>();
}

}  // namespace

StoreReviewOverlay& StoreReviewOverlay::Open(Engine& engine, bool skipConfirmation, Closed onClosed) {
    auto& root = engine.CreateObject("StoreReviewOverlay");
    // Keeps the prompt open across scene loads; children added afterwards take over the root's
    // scene.
    engine.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    auto& overlay = root.AddComponent<StoreReviewOverlay>();
    overlay.onClosed_ = std::move(onClosed);
    overlay.Build();
    // Has to follow Build, because ShowStep writes through the handles that Build fills and skips
    // the empty ones.
    overlay.ShowStep(skipConfirmation ? Step::Rate : Step::Confirm);
    return overlay;
}

void StoreReviewOverlay::Build() {
    Engine& e = engine();
    auto& dim = Child(e, "Dim", gameObject());
    RectTransform::Ensure(dim).Stretch();
    auto& dimImage = dim.AddComponent<Image>();
    dimImage.SetColor(Color(0, 0, 0, 0.55f));  // takes the rays meant for the game

    auto& card = Child(e, "Card", gameObject());
    RectTransform::Ensure(card).Place({0.5f, 0.5f}, {860, 640});
    card.AddComponent<Image>().SetSprite(Rounded("review.card", {860, 640}, 56));

    auto& title = Child(e, "Title", card);
    RectTransform::Ensure(title).Place({0.5f, 1}, {780, 90}, {0, -50});
    // Created empty, as the wording depends on the step and is set by ShowStep.
    title_ = Handle<TextLabel>(Label(title, "", 62, kInk, true));

    auto& body = Child(e, "Body", card);
    RectTransform::Ensure(body).Place({0.5f, 1}, {760, 70}, {0, -150});
    body_ = Handle<TextLabel>(Label(body, "", 40, Color(kInk.r, kInk.g, kInk.b, 0.7f), false));

    auto& row = Child(e, "Stars", card);
    RectTransform::Ensure(row).Place({0.5f, 0.5f}, {700, 130}, {0, 10});
    starRow_ = Handle<GameObject>(row);
    for (int i = 0; i < 5; ++i) {
        auto& star = Child(e, "Star", row);
        // Centres the five stars on the row: offsets run from -272 for i = 0 through 0 to 272 for
        // i = 4, leaving gaps of 6 between stars 130 wide.
        RectTransform::Ensure(star).Place({0.5f, 0.5f}, {130, 130}, {(static_cast<float>(i) - 2.f) * 136.f, 0});
        starLabels_[static_cast<std::size_t>(i)] = Handle<TextLabel>(Label(star, "\xE2\x98\x85", 120, kStarOn, false));
        // A star has no Image, so its label has to take the rays for the button on the same
        // object.
        starLabels_[static_cast<std::size_t>(i)]->SetRaycastTarget(true);
        // The index is captured by value, so each star keeps its own number; the third one, i = 2,
        // sets 3 stars.
        star.AddComponent<Button>().OnClick().AddListener([this, i] { SetStars(i + 1); }).AddTo(*this);
    }

    // This caption is the same in both steps, so no label handle is kept, unlike the accept button
    // below.
    auto& decline = PillButton(e, "NotNow", card, {0.27f, 0}, Color::Hex(0x9A8FA8), nullptr, "Not now");
    decline.OnClick().AddListener([this] { Decline(); }).AddTo(*this);
    decline_ = Handle<Button>(decline);
    auto& accept = PillButton(e, "Accept", card, {0.73f, 0}, Color::Hex(0xFF8A1F), &acceptLabel_, "");
    accept.OnClick().AddListener([this] { Accept(); }).AddTo(*this);
    accept_ = Handle<Button>(accept);
}

void StoreReviewOverlay::ShowStep(Step step) {
    step_ = step;
    const bool rate = step == Step::Rate;
    if (auto* t = title_.Get()) t->SetPlainText(rate ? "Rate Emberlane" : "Enjoying Emberlane?");
    if (auto* b = body_.Get()) b->SetPlainText(rate ? "Tap a star to rate it in the store." : "Tell us what you think!");
    if (auto* l = acceptLabel_.Get()) l->SetPlainText(rate ? "Submit" : "Yes!");
    if (auto* row = starRow_.Get()) row->SetActive(rate);
    // Repaints the row from the stored count, so the colours match what Accept would send.
    SetStars(stars_);
}

void StoreReviewOverlay::SetStars(int stars) {
    // Clamped to 1 to 5, so 0 becomes 1 and 7 becomes 5. With 3 stars, the labels 0, 1 and 2 are
    // lit.
    stars_ = stars < 1 ? 1 : stars > 5 ? 5 : stars;
    for (int i = 0; i < 5; ++i)
        if (auto* l = starLabels_[static_cast<std::size_t>(i)].Get()) l->SetColor(i < stars_ ? kStarOn : kStarOff);
}

void StoreReviewOverlay::Accept() {
    // The same button serves both steps: in the first it moves on to the stars, in the second it
    // closes with the current count.
    if (step_ == Step::Confirm)
        ShowStep(Step::Rate);
    else
        Close(stars_);
}

// An empty result tells the callback that no rating was given, whichever step was showing.
void StoreReviewOverlay::Decline() { Close(std::nullopt); }

void StoreReviewOverlay::Close(std::optional<int> stars) {
    // Destruction is deferred to the end of the frame, so another tap could still arrive; the flag
    // keeps the callback from running twice.
    if (closed_) return;
    closed_ = true;
    engine().Destroy(gameObject());
    // Moved to a local, so the callback and its captures are released as soon as it returns. An
    // empty one is skipped.
    if (auto closed = std::move(onClosed_)) closed(stars);
}

}  // namespace Zorvik::Platform
