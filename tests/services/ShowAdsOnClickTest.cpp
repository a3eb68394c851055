/*
 * Tests the delay between a click on an advert button and its action, using a subclass that counts
 * what the base class calls. The fixture brings up the manager, the local adverts client and
 * AdsService in that order, then prepares one placement so that an advert can be shown at the
 * first click. Tests click, step the time across the wait and check the counters and the client's
 * current advert.
 */
#include <string>

#include "platform/ads/LocalAdsClient.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdsService.h"
#include "services/ads/ShowAdsOnClick.h"
#include "tests/services/ServicesTest.h"

namespace Zorvik::Utilities::Ads {
namespace {

using namespace Platform;
using ::Zorvik::Testing::ServicesTest;

class RewardButton final : public ShowAdsOnClick {
public:
    int completions = 0;
    int clicks = 0;
    bool interactable = true;

protected:
    // Counts the clicks that survive the wait, not the presses, then hands on to the base class's
    // own handling.
    void OnClick() override {
        ++clicks;
        ShowAdsOnClick::OnClick();
    }
    void HandleAdComplete() override { ++completions; }
    bool Interactable() override { return interactable; }
};

class ShowAdsOnClickTest : public ServicesTest {
protected:
    ShowAdsOnClickTest() {
        MakeManager();
        ads = &InstallAds();
        AdsService::Initialize();
        StepSeconds(0.3);
        auto& go = engine().CreateObject("RewardButton");
        button = &go.AddComponent<RewardButton>();
        button->placement = "reward_more_time";
        // The answer is ignored: the call is made for its effect, and the 0.6 s after it give the
        // placement time to get ready.
        AdsService::CanShowAds(button->placement);
        StepSeconds(0.6);
    }
    void Click() { button->OnPointerClick(PointerEventData{}); }

    LocalAdsClient* ads = nullptr;
    RewardButton* button = nullptr;
};

TEST_F(ShowAdsOnClickTest, AClickShowsTheAdvertAfterTheShortWaitAndIgnoresClicksMeanwhile) {
    Click();
    StepSeconds(0.1);
    Click();
    EXPECT_EQ(button->clicks, 0);
    // 0.16 s after the first click. Had the click at 0.1 s restarted the wait, the count would
    // still be 0.
    StepSeconds(0.06);
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(ads->Showing(), "reward_more_time");
    ads->FinishShowing(AdShowResult::Completed);
    StepFrame();
    EXPECT_EQ(button->completions, 1);
    EXPECT_FALSE(button->ClickPending());
}

TEST_F(ShowAdsOnClickTest, ASkippedButtonCompletesAtOnceAndOnlyItsOwnPlacementCounts) {
    button->isAdSkipped = true;
    EXPECT_TRUE(button->IsAdSkipped());
    // Another placement's completion must not count here, or completions would reach 2.
    AdsService::ForceComplete("reward_other");
    Click();
    StepSeconds(0.2);
    EXPECT_EQ(button->completions, 1);
    EXPECT_FALSE(ads->Showing().has_value());
}

TEST_F(ShowAdsOnClickTest, AButtonThatIsNotInteractableIgnoresTheClick) {
    button->interactable = false;
    Click();
    // Longer than the wait, so a count of 0 means the click was refused and not merely still
    // pending.
    StepSeconds(0.3);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_FALSE(button->ClickPending());
}

TEST_F(ShowAdsOnClickTest, DisabledDuringTheWaitItTakesClicksAgainWhenItComesBack) {
    Click();
    StepSeconds(0.05);
    button->gameObject().SetActive(false);
    StepSeconds(0.3);
    button->gameObject().SetActive(true);
    StepFrame();
    EXPECT_EQ(button->clicks, 0);  // the interrupted click is dropped
    // A pending state left over from the interrupted click would make the button ignore this one.
    Click();
    StepSeconds(0.2);
    EXPECT_EQ(button->clicks, 1);
}

}  // namespace
}  // namespace Zorvik::Utilities::Ads
