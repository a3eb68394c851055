#pragma once

#include <memory>

namespace Emberlane {

class HeartCurrency;

// Unlimited-heart questions through the currency registry.
class GameHelper {
public:
    // The registry's "Heart" currency when it is a heart currency, else null.
    static std::shared_ptr<HeartCurrency> FindHeartCurrency();
    static bool HasUnlimitedHeart();
    // 0 without a heart currency or a running period.
    static int GetUnlimitedHeartTimeRemaining();
};

}  // namespace Emberlane
