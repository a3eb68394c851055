#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "services/ads/ISkippableAdsStatusProvider.h"

namespace Zorvik::Utilities::Ads {

// A rewarded-advert button: a click, when Interactable(), runs OnClick after
// a short wait (further clicks meanwhile are ignored), which shows the
// placement's advert, or with isAdSkipped completes it at once. Each
// completion of the placement calls HandleAdComplete. Being disabled during
// the wait drops the pending click; the button takes clicks again when it
// comes back. Subclasses that override Start call ShowAdsOnClick::Start.
class ShowAdsOnClick : public Platform::Component,
                       public Platform::IPointerClickHandler,
                       public ISkippableAdsStatusProvider {
public:
    std::string placement;
    float delay = 0.15f;  // unscaled seconds
    bool isAdSkipped = false;

    void OnPointerClick(const Platform::PointerEventData& e) override;
    bool IsAdSkipped() const override { return isAdSkipped; }
    bool ClickPending() const { return isClick_; }

protected:
    virtual void OnClick();
    virtual void HandleAdComplete() = 0;
    virtual bool Interactable() = 0;

    void Start() override;
    void OnDisable() override;

private:
    static Platform::Routine ClickAfterDelay(Platform::Handle<ShowAdsOnClick> self, float seconds);

    bool isClick_ = false;
};

}  // namespace Zorvik::Utilities::Ads
