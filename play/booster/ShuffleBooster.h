#pragma once

#include <vector>

#include "play/booster/BoosterUI.h"

namespace Emberlane {

// Redraws the kinds over the open grills at random: every kind keeps its
// number of copies there, frozen and hidden forms stay where they are, and
// locked grills are untouched. Once the covers lift, every grill that now
// holds three of one kind forms its dish.
class ShuffleBooster final : public BoosterUI {
public:
    static constexpr double kCoverSeconds = 0.75;

    BoosterType GetTypeBooster() const override { return BoosterType::Shuffle; }
    bool CanTrigger() const override;
    bool OnTrigger() override;
    // The kinds of the open grills, pieces then plates, in board order.
    static std::vector<int> Gather();
};

}  // namespace Emberlane
