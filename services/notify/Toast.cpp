/*
 * Plays one message as a single sequence: rise, hold, fade, then destroy the toast's own object.
 * Awake caches the two components that the tweens drive, so it must have run before Show.
 */
#include "services/notify/Toast.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Utilities::NotifyPopup {

using namespace Platform;

void Toast::Awake() {
    canvasGroup_ = Handle<CanvasGroup>(GetComponent<CanvasGroup>());
    rectTransform_ = Handle<RectTransform>(GetComponent<RectTransform>());
}

void Toast::Show(const std::string& message) {
    if (auto* text = messageText.Get()) text->SetPlainText(message);
    // A repeated Show stops the earlier sequence, which would otherwise still fade and destroy the
    // toast.
    sequence_.Kill();
    auto* group = canvasGroup_.Get();
    auto* rect = rectTransform_.Get();
    if (!group || !rect) return;
    group->SetAlpha(1);
    const float y = rect->AnchoredPosition().y;

    auto& tweens = engine().Service<TweenManager>();
    // The target is fixed now, from the current height: a start of -560 ends at -560 +
    // moveUpAmount. The setter keeps x as it is.
    auto rise = tweens.To(
        *rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition({r.AnchoredPosition().x, v}); }, y + moveUpAmount,
        moveDuration);
    rise.SetEase(Ease::OutQuad);
    auto fade = tweens.To(
        *group, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, 0.f,
        fadeDuration);
    fade.SetEase(Ease::InQuad);

    Handle<Toast> self(this);
    sequence_ = tweens.CreateSequence(TweenTarget(gameObject()));
    // The steps run one after another, so the toast lives for moveDuration + displayDuration +
    // fadeDuration.
    sequence_.Append(rise).AppendInterval(displayDuration).Append(fade).OnComplete([self] {
        if (auto* toast = self.Get()) toast->engine().Destroy(toast->gameObject());
    });
}

// Stops the tweens when the toast is destroyed before its sequence has ended.
void Toast::OnDestroy() { sequence_.Kill(); }

}  // namespace Zorvik::Utilities::NotifyPopup
