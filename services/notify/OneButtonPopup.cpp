/*
 * Fills the labels, replaces the click handler and opens the popup. A counter of showings lets a
 * click tell whether its own action has opened the popup again.
 */
#include "services/notify/OneButtonPopup.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Utilities::NotifyPopup {

using namespace Platform;

void OneButtonPopup::Show(const std::string& title, const std::string& message, const std::string& buttonText,
                          std::function<void()> onButton) {
    if (auto* t = titleText.Get()) t->SetPlainText(title);
    if (auto* m = messageText.Get()) m->SetPlainText(message);
    // Without this, one click would also run the action of an earlier Show.
    handler_.Dispose();
    const unsigned show = ++shows_;
    if (auto* b = button.Get()) {
        if (auto* label = b->GetComponentInChildren<TextLabel>(true)) label->SetPlainText(buttonText);
        Handle<OneButtonPopup> self(this);
        handler_ = b->OnClick().AddListener([self, show, onButton = std::move(onButton)] {
            if (onButton) onButton();
            // If showing 1's action calls Show, shows_ becomes 2, the numbers differ and the popup
            // stays open. The handle covers an action that destroys the popup.
            if (auto* popup = self.Get(); popup && popup->shows_ == show) popup->Hide();
        });
    }
    gameObject().SetActive(true);
}

void OneButtonPopup::Hide() {
    handler_.Dispose();
    gameObject().SetActive(false);
}

}  // namespace Zorvik::Utilities::NotifyPopup
