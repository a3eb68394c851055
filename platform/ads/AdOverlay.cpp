/*
 * Builds and runs one full-screen advert on a root object of its own. Open stores the placement,
 * format and length and then builds the children that show them. Update counts the time down and
 * redraws the label and bar; the end of the countdown or a click on the close button leads to
 * Finish, which restores the clock, destroys the object and reports the result. Awake stops the
 * clock, and ResumeClock undoes that from Finish or OnDestroy, whichever comes first.
 */
#include "platform/ads/AdOverlay.h"

#include <cmath>
#include <memory>

#include "platform/Engine.h"
#include "platform/base/TextFormat.h"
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

constexpr Color kBackdrop = Color::Hex(0x0E0C16);
constexpr Color kTag = Color::Hex(0xFFC93C);
constexpr Color kMuted = Color(1, 1, 1, 0.6f);

}  // namespace

AdOverlay& AdOverlay::Open(Engine& engine, const std::string& placement, AdFormat format, double seconds,
                           Closed onClosed) {
    auto& root = engine.CreateObject("AdOverlay");
    engine.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.placement_ = placement;
    overlay.format_ = format;
    // Zero and negative lengths become 0, and such an advert completes on its first Update.
    overlay.length_ = seconds > 0 ? seconds : 0;
    overlay.remaining_ = overlay.length_;
    overlay.onClosed_ = std::move(onClosed);
    // Build comes last because it reads placement_, and its closing ShowRemaining reads format_,
    // length_ and remaining_.
    overlay.Build(format);
    return overlay;
}

void AdOverlay::Build(AdFormat format) {
    Engine& e = engine();
    GameObject& root = gameObject();

    auto& backdrop = Child(e, "Backdrop", root);
    RectTransform::Ensure(backdrop).Stretch();
    Fill(backdrop, nullptr, kBackdrop, true);  // swallows every pointer ray

    auto& tag = Child(e, "AdTag", root);
    RectTransform::Ensure(tag).Place({0, 1}, {120, 64}, {48, -48});
    Fill(tag, Rounded("ad.tag", {120, 64}, 32), kTag);
    auto& tagText = Child(e, "Text", tag);
    RectTransform::Ensure(tagText).Stretch();
    Label(tagText, "AD", 40, kBackdrop, true);

    auto& countdown = Child(e, "Countdown", root);
    RectTransform::Ensure(countdown).Place({0.5f, 1}, {640, 64}, {0, -48});
    countdown_ = Handle<TextLabel>(Label(countdown, "", 44, Color::White(), true));

    auto& close = Child(e, "CloseButton", root);
    RectTransform::Ensure(close).Place({1, 1}, {112, 112}, {-40, -24});
    Fill(close, Sprite::Shape("ad.close", SpriteSource::Shape::Circle, {128, 128}), Color(1, 1, 1, 0.18f), true);
    auto& cross = Child(e, "Text", close);
    RectTransform::Ensure(cross).Stretch();
    Label(cross, "\xE2\x9C\x95", 56, Color::White(), true);  // multiplication x
    auto& button = close.AddComponent<Button>();
    // The result is decided at the click: with 2 seconds left it is Skipped, with 0 left it is
    // Completed.
    button.OnClick()
        .AddListener([this] { Finish(remaining_ > 0 ? AdShowResult::Skipped : AdShowResult::Completed); })
        .AddTo(*this);
    closeButton_ = Handle<Button>(button);

    auto& screen = Child(e, "Screen", root);
    RectTransform::Ensure(screen).Place({0.5f, 0.55f}, {900, 760});
    Fill(screen, Rounded("ad.screen", {900, 760}, 48), Color::Hex(0x2A2440));
    auto& picture = Child(e, "Picture", screen);
    RectTransform::Ensure(picture).Place({0.5f, 0.62f}, {300, 300});
    Fill(picture, Sprite::Glyph("ad.picture", "\xF0\x9F\x93\xBA", {160, 160}), Color::White());  // television
    auto& title = Child(e, "Title", screen);
    RectTransform::Ensure(title).Place({0.5f, 0.27f}, {820, 90});
    Label(title, format == AdFormat::Rewarded ? "Rewarded advert" : "Advert", 68, Color::White(), true);
    auto& name = Child(e, "Placement", screen);
    RectTransform::Ensure(name).Place({0.5f, 0.14f}, {820, 60});
    Label(name, placement_, 44, kMuted, false);

    if (format == AdFormat::Rewarded) {
        auto& hint = Child(e, "Hint", root);
        RectTransform::Ensure(hint).Place({0.5f, 0.2f}, {960, 60});
        Label(hint, "Closing early skips the reward", 40, kMuted, false);
    }

    auto& track = Child(e, "Progress", root);
    RectTransform::Ensure(track).Place({0.5f, 0.12f}, {900, 28});
    Fill(track, Rounded("ad.track", {900, 28}, 14), Color(1, 1, 1, 0.15f));
    auto& bar = Child(e, "Fill", track);
    RectTransform::Ensure(bar).Stretch();
    auto& fill = Fill(bar, Rounded("ad.fill", {900, 28}, 14), kTag);
    // The bar keeps its full size; ShowRemaining varies how much of it is drawn.
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    progress_ = Handle<Image>(fill);

    ShowRemaining();
}

void AdOverlay::Awake() {
    // Save before zeroing: the other way round, 0 would be saved and the game would stay stopped.
    savedTimeScale_ = engine().Time().timeScale;
    engine().SetTimeScale(0);
    clockPaused_ = true;
}

void AdOverlay::Update() {
    if (finished_) return;
    // The scaled delta would be 0 while the clock is stopped, and the countdown would never end.
    remaining_ -= engine().Time().unscaledDeltaTime;
    // The tolerance keeps a rounding remainder from costing an extra frame; the clamp to 0 makes
    // the last redraw read "Done" with a full bar.
    if (remaining_ <= 1e-9) {
        remaining_ = 0;
        ShowRemaining();
        Finish(AdShowResult::Completed);
        return;
    }
    ShowRemaining();
}

void AdOverlay::ShowRemaining() {
    // Rounds up, so 4.2 seconds left shows 5. Taking 1e-9 off first keeps 3.0000000001 from
    // showing 4.
    const int seconds = static_cast<int>(std::ceil(remaining_ - 1e-9));
    if (auto* label = countdown_.Get()) {
        const char* pattern = format_ == AdFormat::Rewarded ? "Reward in {0}" : "Closes in {0}";
        label->SetPlainText(seconds > 0 ? TextFormat::Format(pattern, seconds) : std::string("Done"));
    }
    // The bar shows the share played: with length 5 and 2 left it is 1 - 0.4 = 0.6. A zero length
    // counts as full, which avoids dividing by 0.
    if (auto* fill = progress_.Get())
        fill->SetFillAmount(length_ > 0 ? static_cast<float>(1 - remaining_ / length_) : 1.f);
}

void AdOverlay::Finish(AdShowResult result) {
    // The button, the countdown and outside callers can all get here; only the first result
    // counts.
    if (finished_) return;
    finished_ = true;
    ResumeClock();
    engine().Destroy(gameObject());
    // The callback runs last, with the clock already restored, and a Finish made from inside it
    // returns at once.
    if (auto closed = std::move(onClosed_)) closed(result);
}

void AdOverlay::ResumeClock() {
    // The flag allows one restore per pause, so the call from OnDestroy does nothing after Finish.
    if (!clockPaused_) return;
    clockPaused_ = false;
    // Something else that stopped the clock meanwhile keeps it stopped.
    if (engine().Time().timeScale == 0) engine().SetTimeScale(savedTimeScale_);
}

// Covers an object destroyed without Finish, which would otherwise leave the time scale at 0.
void AdOverlay::OnDestroy() { ResumeClock(); }

}  // namespace Zorvik::Platform
