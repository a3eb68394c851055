/*
 * Opens a locked grill when its rewarded advert completes. OnOpenAds subscribes once, marks this
 * grill as the one waiting and requests the advert; the completion then reaches Open if the mark
 * is still set.
 */
#include "play/grill/WatchAdsMachine.h"

#include <string>

#include "core/utilities/ServiceLocator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "play/board/GameMapUI.h"
#include "play/level/PreloadManager.h"
#include "services/ads/AdsService.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::Utilities::Ads::AdsService;

void WatchAdsMachine::Awake() {
    GrillMachineUI::Awake();
    ShowSlots(false);
}

void WatchAdsMachine::OnOpenAds() {
    if (IsOpen) return;
    const PreloadManager* holder = PreloadManager::Find();
    const std::string placement = holder ? holder->RewardsAdsMachine : std::string();
    // Later taps reuse the first subscription, which also keeps the placement captured at that
    // time.
    if (!listening_) {
        listening_ = true;
        P::Handle<WatchAdsMachine> self(this);
        AdsService::OnAdsComplete()
            .Subscribe([self, placement](const std::string& done) {
                WatchAdsMachine* m = self.Get();
                if (m && done == placement && m->awaiting_) m->Open();
            })
            .AddTo(*this);
    }
    // The advert now asked for is this grill's; another advert grill stops waiting.
    if (auto* board = ServiceLocator::Get<GameMapUI>())
        for (auto& h : board->ListMachine)
            if (auto* other = dynamic_cast<WatchAdsMachine*>(h.Get())) other->awaiting_ = false;
    // Set after the loop, which clears the mark on this grill too, and before ShowAds, so a
    // completion reported during that call is still accepted.
    awaiting_ = true;
    AdsService::ShowAds(placement, false, {});
}

void WatchAdsMachine::Open() {
    awaiting_ = false;
    if (IsOpen) return;
    IsOpen = true;
    ShowSlots(true);
    if (auto* lock = LockMachine.Get()) lock->SetActive(false);
}

}  // namespace Emberlane
