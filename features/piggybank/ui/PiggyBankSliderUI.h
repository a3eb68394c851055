#pragma once

#include "economy/ui/SliderWithMilestones.h"

namespace Zorvik::Features::PiggyBank::UI {

// The milestone bar fed with the bank's milestones and amount.
class PiggyBankSliderUI final : public UIComponents::SliderWithMilestones {
protected:
    void FirstFrame() override;
};

}  // namespace Zorvik::Features::PiggyBank::UI
