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

// A yes/no question. A click on either button runs that button's action of
// the latest Show, once, then closes the popup, unless the action showed it
// again: then it stays open with the new texts and actions. Closing removes
// only the click handlers the popup added.
class TwoButtonsPopup final : public Platform::Component {
public:
    static constexpr const char* kYes = "Yes";
    static constexpr const char* kNo = "No";

    Platform::Handle<Platform::TextLabel> titleText;
    Platform::Handle<Platform::TextLabel> messageText;
    // Each with a child text label for its text.
    Platform::Handle<Platform::Button> yesBtn;
    Platform::Handle<Platform::Button> noBtn;

    void Show(const std::string& title, const std::string& message, const std::string& yesBtnText,
              const std::string& noBtnText, std::function<void()> onYesBtn, std::function<void()> onNoBtn);
    void Hide();

private:
    Platform::Subscription Bind(Platform::Button& button, const std::string& text, std::function<void()> action,
                                unsigned show);
    void RemoveHandlers();

    // The click handlers of the latest Show.
    Platform::Subscription yesHandler_;
    Platform::Subscription noHandler_;
    unsigned shows_ = 0;
};

}  // namespace Zorvik::Utilities::NotifyPopup
