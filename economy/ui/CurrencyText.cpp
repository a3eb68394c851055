/*
 * Finds a currency by name when none was set, then writes its new amount to a label on each
 * change.
 */
#include "economy/ui/CurrencyText.h"

#include "economy/currency/GameCurrencyManager.h"
#include "platform/base/Log.h"

namespace Zorvik::UIComponents {

void CurrencyText::Start() {
    if (!currency) Features::GameCurrencyManager::TryGetCurrencyByName(NameCurrency, currency);
    if (!currency) {
        Platform::Log::Warning("No currency named \"" + NameCurrency + "\" for its amount label");
        return;
    }
    currency->OnValueUpdate()
        .Subscribe([this](const Features::GameCurrency::ValueChangeData& change) {
            // The handle is resolved anew at each change, so a label that is unset or gone is
            // skipped.
            if (auto* text = energyText.Get()) text->SetPlainText(std::to_string(change.Current));
        })
        .AddTo(*this);
}

}  // namespace Zorvik::UIComponents
