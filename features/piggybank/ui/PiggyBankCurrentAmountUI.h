#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::PiggyBank::UI {

// The bank's amount in its own label, following every change.
class PiggyBankCurrentAmountUI final : public Platform::Component {
public:
    void UpdateCurrentAmount(int value);

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Handle<Platform::TextLabel> currentAmount_;
};

}  // namespace Zorvik::Features::PiggyBank::UI
