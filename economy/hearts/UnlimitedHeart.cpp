/*
 * Rewards a period by handing its seconds to the heart currency, which extends, saves and
 * announces it. CanReward uses the same lookup as Reward, so both agree on whether a grant is
 * possible.
 */
#include "economy/hearts/UnlimitedHeart.h"

#include "economy/currency/Utilities.h"
#include "economy/hearts/GameHelper.h"
#include "economy/hearts/HeartCurrency.h"
#include "platform/base/Log.h"

namespace Emberlane {

std::string UnlimitedHeart::ShortDescription() const {
    return Zorvik::Features::Utilities::FormatTimeToMinutes(durationInSeconds);
}

bool UnlimitedHeart::Reward(std::function<void(int)> onRewarded) {
    auto hearts = GameHelper::FindHeartCurrency();
    if (!hearts) {
        Zorvik::Platform::Log::Warning("Unlimited heart reward found no \"Heart\" heart currency; nothing granted");
        return false;
    }
    hearts->GrantUnlimitedHeart(durationInSeconds);
    // The callback may be empty; it gets the count of rewards, not the seconds.
    if (onRewarded) onRewarded(1);
    return true;
}

bool UnlimitedHeart::CanReward() const { return GameHelper::FindHeartCurrency() != nullptr; }

}  // namespace Emberlane
