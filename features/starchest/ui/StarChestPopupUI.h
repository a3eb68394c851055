#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IRewardable.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::StarChest::UI {

// The star chest's panel: the icons of the current goal's rewards, the
// claim button (interactable while the chest can be claimed) and an
// optional "progress/goal" text. Every refresh reads the service's
// configuration and data as they are then; without the service it shows
// no rewards and a disabled button, and logs that once.
class StarChestPopupUI final : public Platform::Component {
public:
    std::string rewardIconPrefab = "RewardIconUI";
    Platform::Handle<Platform::GameObject> rewardContainer;
    Platform::Handle<Platform::Button> claimButton;
    Platform::Handle<Platform::TextLabel> statusTxt;

    void ShowReward(const std::vector<std::shared_ptr<Rewards::IRewardable>>& rewards);
    // Icons, claim button and status from the service as it is now.
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshState();
    bool started_ = false;
    bool loggedMissing_ = false;
};

}  // namespace Zorvik::Features::StarChest::UI
