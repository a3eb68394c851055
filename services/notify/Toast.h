#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/tween/Sequence.h"

namespace Zorvik::Platform {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace Zorvik::Platform

namespace Zorvik::Utilities::NotifyPopup {

// A short floating message: it rises moveUpAmount over moveDuration, holds
// for displayDuration, fades out over fadeDuration (2.3 s in all with the
// defaults, on game time), then destroys its object. Needs a CanvasGroup and
// a RectTransform on its object.
class Toast final : public Platform::Component {
public:
    Platform::Handle<Platform::TextLabel> messageText;
    float moveUpAmount = 50;
    float moveDuration = 0.3f;
    float fadeDuration = 0.5f;
    float displayDuration = 1.5f;

    // Shows `message`; a running animation stops where it is and starts over.
    void Show(const std::string& message);
    bool Animating() const { return sequence_.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Handle<Platform::CanvasGroup> canvasGroup_;
    Platform::Handle<Platform::RectTransform> rectTransform_;
    Platform::Sequence sequence_;
};

}  // namespace Zorvik::Utilities::NotifyPopup
