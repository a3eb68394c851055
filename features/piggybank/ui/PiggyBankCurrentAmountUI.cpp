/*
 * Shows the bank's saved amount in a text label. Awake finds the label on the component's own
 * object, and Start then ties it to the bank, so without a bank the label keeps its text.
 */
#include "features/piggybank/ui/PiggyBankCurrentAmountUI.h"

#include <string>

#include "features/piggybank/PiggyBankManager.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::PiggyBank::UI {

void PiggyBankCurrentAmountUI::Awake() {
    if (auto* label = GetComponent<Platform::TextLabel>()) currentAmount_ = Platform::Handle<Platform::TextLabel>(label);
}

void PiggyBankCurrentAmountUI::Start() {
    auto* bank = PiggyBankManager::Instance();
    if (!bank) return;
    bank->CurrentAmount().Subscribe([this](const int& v) { UpdateCurrentAmount(v); }).AddTo(*this);
    // Shows the present amount without waiting for the next change.
    UpdateCurrentAmount(bank->CurrentAmount().Value());
}

void PiggyBankCurrentAmountUI::UpdateCurrentAmount(int value) {
    if (auto* label = currentAmount_.Get()) label->SetPlainText(std::to_string(value));
}

}  // namespace Zorvik::Features::PiggyBank::UI
