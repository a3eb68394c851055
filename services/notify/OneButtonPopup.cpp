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
    RemoveHandler();
    const unsigned show = ++shows_;
    if (auto* b = button.Get()) {
        if (auto* label = b->GetComponentInChildren<TextLabel>(true)) label->SetPlainText(buttonText);
        Handle<OneButtonPopup> self(this);
        handler_ = b->OnClick().AddListener([self, show, onButton = std::move(onButton)] {
            if (onButton) onButton();
            if (auto* popup = self.Get(); popup && popup->shows_ == show) popup->Hide();
        });
    }
    gameObject().SetActive(true);
}

void OneButtonPopup::Hide() {
    RemoveHandler();
    gameObject().SetActive(false);
}

void OneButtonPopup::RemoveHandler() {
    if (auto* b = button.Get(); b && handler_) b->OnClick().RemoveListener(handler_);
    handler_ = 0;
}

}  // namespace Zorvik::Utilities::NotifyPopup
