#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {
class Button;
class TextLabel;
}  // namespace Zorvik::Platform

namespace Zorvik::Utilities::NotifyPopup {

// A notice with a title, a message and one button. A click runs the action of
// the latest Show, once, then closes the popup, unless the action showed it
// again: then it stays open with the new texts and action. Closing removes
// only the click handler the popup added.
class OneButtonPopup final : public Platform::Component {
public:
    Platform::Handle<Platform::TextLabel> titleText;
    Platform::Handle<Platform::TextLabel> messageText;
    // Its child text label shows the button text.
    Platform::Handle<Platform::Button> button;

    void Show(const std::string& title, const std::string& message, const std::string& buttonText,
              std::function<void()> onButton);
    void Hide();

private:
    Platform::Subscription handler_;  // the click handler of the latest Show
    unsigned shows_ = 0;
};

}  // namespace Zorvik::Utilities::NotifyPopup
