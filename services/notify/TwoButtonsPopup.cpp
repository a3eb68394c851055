/*
 * Puts the texts into the popup and binds each button to the action passed to the current Show
 * call. Show drops the popup's earlier handlers before it binds new ones, and shows_ numbers the
 * calls, so that a handler can tell whether its own call is still the latest.
 */
#include "services/notify/TwoButtonsPopup.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Utilities::NotifyPopup {

using namespace Platform;

void TwoButtonsPopup::Show(const std::string& title, const std::string& message, const std::string& yesBtnText,
                           const std::string& noBtnText, std::function<void()> onYesBtn,
                           std::function<void()> onNoBtn) {
    if (auto* t = titleText.Get()) t->SetPlainText(title);
    if (auto* m = messageText.Get()) m->SetPlainText(message);
    RemoveHandlers();
    const unsigned show = ++shows_;
    if (auto* yes = yesBtn.Get()) yesHandler_ = Bind(*yes, yesBtnText, std::move(onYesBtn), show);
    if (auto* no = noBtn.Get()) noHandler_ = Bind(*no, noBtnText, std::move(onNoBtn), show);
    gameObject().SetActive(true);
}

Subscription TwoButtonsPopup::Bind(Button& button, const std::string& text, std::function<void()> action, unsigned show) {
    if (auto* label = button.GetComponentInChildren<TextLabel>(true)) label->SetPlainText(text);
    Handle<TwoButtonsPopup> self(this);
    return button.OnClick().AddListener([self, show, action = std::move(action)] {
        if (action) action();
        // The action has run by now and may have called Show: a handler bound under 1 then finds
        // shows_ at 2 and leaves the popup open. It may also have destroyed the popup, so the
        // handle is looked up again.
        if (auto* popup = self.Get(); popup && popup->shows_ == show) popup->Hide();
    });
}

void TwoButtonsPopup::Hide() {
    RemoveHandlers();
    gameObject().SetActive(false);
}

void TwoButtonsPopup::RemoveHandlers() {
    yesHandler_.Dispose();
    noHandler_.Dispose();
}

}  // namespace Zorvik::Utilities::NotifyPopup
