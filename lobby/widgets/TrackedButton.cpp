/*
 * Reports clicks on its object's button to analytics. Awake finds the button, and Start binds the
 * click to it.
 */
#include "lobby/widgets/TrackedButton.h"

#include "platform/object/GameObject.h"
#include "play/look/BindClick.h"
#include "services/analytics/Analytics.h"

namespace Emberlane {

void TrackedButton::Awake() {
    if (auto* button = GetComponent<Zorvik::Platform::Button>())
        button_ = Zorvik::Platform::Handle<Zorvik::Platform::Button>(button);
}

void TrackedButton::Start() {
    BindClick(*this, button_.Get(), [this] {
        // Analytics and the event name are both read at click time, not when the click is bound.
        if (auto* analytics = Analytics::Instance())
            analytics->NewDesignEvent(std::vector<std::string>{eventName});
        else
            missing_.Note("TrackedButton \"" + eventName + "\"", "analytics");
    });
}

}  // namespace Emberlane
