#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::PiggyBank::UI {

// The deposit rate: what one deposit pays and what it adds. Written once.
class PiggyBankDepositUI final : public Platform::Component {
public:
    Platform::Handle<Platform::TextLabel> depositText;
    Platform::Handle<Platform::TextLabel> outputText;

protected:
    void Start() override;
};

}  // namespace Zorvik::Features::PiggyBank::UI
