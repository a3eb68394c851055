/*
 * Feeds the milestone bar from the bank: first the milestones, then the present amount, then every
 * later change. Without a bank or configuration only the base's first frame runs.
 */
#include "features/piggybank/ui/PiggyBankSliderUI.h"

#include "features/piggybank/PiggyBankManager.h"

namespace Zorvik::Features::PiggyBank::UI {

void PiggyBankSliderUI::FirstFrame() {
    SliderWithMilestones::FirstFrame();
    auto* bank = PiggyBankManager::Instance();
    if (!bank || !bank->Config()) return;
    SetMilestones(bank->Config()->Milestones);
    SetValue(static_cast<float>(bank->CurrentAmount().Value()));
    bank->CurrentAmount().Subscribe([this](const int& v) { SetValue(static_cast<float>(v)); }).AddTo(*this);
}

}  // namespace Zorvik::Features::PiggyBank::UI
