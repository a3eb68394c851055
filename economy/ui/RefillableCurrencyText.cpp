/*
 * Shows a refillable currency's amount against its cap and the time to its next refill, both fed
 * by subscriptions tied to the component.
 */
#include "economy/ui/RefillableCurrencyText.h"

#include "economy/currency/Utilities.h"
#include "platform/base/TextFormat.h"
#include "platform/base/TimeSpan.h"
#include "platform/object/GameObject.h"

namespace Zorvik::UIComponents {

void RefillableCurrencyText::Start() {
    if (!energy) return;
    // Shown directly, without waiting for a change: 3 with a cap of 5 reads "3/5".
    ShowAmount(energy->Value());
    energy->OnValueUpdate()
        .Subscribe([this](const Features::GameCurrency::ValueChangeData& change) { ShowAmount(change.Current); })
        .AddTo(*this);
    energy->TimeTilNextRefill()
        .Subscribe([this](const float& seconds) {
            auto* text = timeTilNextEnergyText.Get();
            if (!text) return;
            text->gameObject().SetActive(seconds > 0);
            text->SetPlainText(Features::Utilities::Format(Platform::TimeSpan::FromSeconds(seconds)));
        })
        .AddTo(*this);
}

void RefillableCurrencyText::ShowAmount(int amount) {
    // The cap is read at each call, so a new cap appears with the next change of the amount.
    if (auto* text = energyText.Get())
        text->SetPlainText(Platform::TextFormat::Format("{0}/{1}", amount, energy->MaxValue()));
}

}  // namespace Zorvik::UIComponents
