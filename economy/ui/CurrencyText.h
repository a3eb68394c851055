#pragma once

#include <memory>
#include <string>

#include "economy/currency/GameCurrency.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::UIComponents {

// A bare amount label: from its first frame every change of the currency
// (the one set, else the one registered under NameCurrency) writes the new
// amount; nothing is written before the first change. Without a currency it
// logs a warning and stays as it is.
class CurrencyText final : public Platform::Component {
public:
    std::shared_ptr<Features::GameCurrency> currency;
    Platform::Handle<Platform::TextLabel> energyText;
    std::string NameCurrency;

protected:
    void Start() override;
};

}  // namespace Zorvik::UIComponents
