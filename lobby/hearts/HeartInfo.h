#pragma once

#include <memory>

#include "economy/hearts/HeartCurrency.h"
#include "economy/ui/CurrencyInfo.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// The lobby's heart view: the count of CurrencyInfo in its normal look, or,
// while an unlimited-heart period runs, the unlimited look with the time
// left, refreshed every second (the normal look returns at the first tick
// after the end). A grant heard on the lobby bus switches to the unlimited
// look and shows the whole time left.
class HeartInfo final : public Zorvik::UIComponents::CurrencyInfo {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> normalState;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> unlimitState;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> unlimitTimeText;

protected:
    void Awake() override;

private:
    void SetLook();
    void ShowUnlimited();
    void ShowNormal();
    void WriteTimeLeft();

    std::shared_ptr<HeartCurrency> heartCurrency_;
    Zorvik::Platform::Subscription unlimitHeartSubscription_;
};

}  // namespace Emberlane
