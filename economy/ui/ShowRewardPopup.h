#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IRewardable.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::Rewards::ShowRewards {

// The rewards-received popup: the granted rewards as icons with their short
// texts, in rows of at most `maxRewardsPerLine`. It only shows; the caller
// has granted them already.
class ShowRewardPopup final : public Platform::Component {
public:
    // Template keys of one icon (a RewardIconUI) and of one row.
    std::string rewardIconPrefab = "RewardIconUI";
    // The parent of the rows.
    Platform::Handle<Platform::GameObject> content;
    std::string linePrefab = "RewardLine";
    int maxRewardsPerLine = 3;

    // The popup of the loaded scenes (inactive ones included), cached; null
    // when there is none.
    static ShowRewardPopup* Instance();
    // Shows the rewards in the scene's popup, replacing what it showed;
    // empty entries are skipped. Nothing happens without a popup.
    static void Show(const std::vector<std::shared_ptr<IRewardable>>& rewards);

    // Clears and deactivates the popup; its close control calls it.
    void Hide();
    // Destroys the rows under `content`, and their icons with them.
    void Clear();

private:
    void InternalShow(const std::vector<std::shared_ptr<IRewardable>>& rewards);

    static inline Platform::Handle<ShowRewardPopup> instance;
};

}  // namespace Zorvik::Features::Rewards::ShowRewards
