#pragma once

#include <memory>

#include "economy/currency/RefillableCurrency.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::UIComponents {

// A refillable currency as "amount/cap", and the countdown to its next
// refill step ("hh:mm:ss", whole days left out), shown only while above 0.
class RefillableCurrencyText final : public Platform::Component {
public:
    std::shared_ptr<Features::RefillableCurrency> energy;
    Platform::Handle<Platform::TextLabel> energyText;
    Platform::Handle<Platform::TextLabel> timeTilNextEnergyText;

protected:
    void Start() override;

private:
    void ShowAmount(int amount);
};

}  // namespace Zorvik::UIComponents
