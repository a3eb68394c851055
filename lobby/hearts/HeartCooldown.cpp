/*
 * Looks the heart currency up once in Awake and, in Start, ties the label to its refill countdown,
 * so each emitted value rewrites the text.
 */
#include "lobby/hearts/HeartCooldown.h"

#include "economy/currency/GameCurrencyManager.h"
#include "economy/currency/Utilities.h"
#include "platform/object/GameObject.h"

namespace Emberlane {

void HeartCooldown::Awake() {
    cooldownTxt_ = GetComponent<Zorvik::Platform::TextLabel>();
    std::shared_ptr<Zorvik::Features::GameCurrency> found;
    // The cast gives null when the currency found is not a HeartCurrency; Start then subscribes to
    // nothing.
    if (Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName("Heart", found))
        heartCurrency_ = std::dynamic_pointer_cast<HeartCurrency>(found);
}

void HeartCooldown::Start() {
    if (!heartCurrency_) return;
    heartCurrency_->TimeTilNextRefill()
        .Subscribe([this](const float& seconds) {
            auto* text = cooldownTxt_.Get();
            if (!text || !heartCurrency_) return;
            // The cap is checked at each emission, so it wins over the seconds that arrive.
            text->SetPlainText(heartCurrency_->IsFull()
                                   ? std::string(kFull)
                                   : Zorvik::Features::Utilities::FormatTimeFromSeconds(seconds, true));
        })
        .AddTo(*this);
}

}  // namespace Emberlane
