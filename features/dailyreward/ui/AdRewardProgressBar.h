#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::Rewards::DailyReward {

// The bar under the advert row: the adverts watched today out of all the
// package's advert rewards need ("{0}/{1}" on `countText`), filled that far,
// with one mark per advert reward where its adverts are all watched (marks
// past the package's rewards are hidden), its picture that reward's icon;
// empty without a package. Follows
// the daily reward service for its whole life once it has found it.
class AdRewardProgressBar final : public Platform::Component {
public:
    Platform::Handle<Platform::Slider> fill;
    Platform::Handle<Platform::TextLabel> countText;
    std::vector<Platform::Handle<Platform::RectTransform>> marks;
    std::vector<Platform::Handle<Platform::Image>> pictures;  // on the marks, in their order

    void Refresh();

protected:
    void OnEnable() override;

private:
    bool subscribed_ = false;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
