/*
 * Tests the local review prompt: when it may be asked for, which steps it shows, and what it
 * records. The cooldown tests move the fixture's clock by hand, and the prompt test presses real
 * buttons through a scripted pointer. A request puts up an overlay, which disappears again once it
 * is answered and a frame has passed.
 */
#include <optional>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/GameObject.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/review/StoreReviewOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

class StoreReviewLocalTest : public Testing::EngineTest {
protected:
    // Taps aim at screen rectangles, so the screen size is pinned before any test runs.
    StoreReviewLocalTest() { engine().Service<Input>().SetScreenSize({1080, 1920}); }
    // Frames are stepped until the scripted tap has played out, then once more so that its
    // effects, such as the prompt closing, can be observed.
    void Tap(Button* button) {
        auto& pointer = engine().Service<ScriptedPointer>();
        pointer.Tap(button->GetComponent<RectTransform>()->ScreenRect().Center());
        while (!pointer.Idle()) StepFrame();
        StepFrame();
    }
    LocalStoreReview review{engine()};
};

TEST_F(StoreReviewLocalTest, AskingIsAllowedOncePerCooldownAndNeverWhileThePromptIsUp) {
    EXPECT_TRUE(review.CanRequestReview());
    review.RequestReview(true);
    EXPECT_FALSE(review.CanRequestReview());  // on screen
    review.Overlay()->Decline();
    StepFrame();
    EXPECT_EQ(review.Overlay(), nullptr);
    EXPECT_FALSE(review.CanRequestReview());
    // Ten seconds short of the cooldown a request is still refused; the remaining ten allow it.
    clock().Advance(LocalStoreReview::kCooldownSeconds - 10);
    EXPECT_FALSE(review.CanRequestReview());
    clock().Advance(10);
    EXPECT_TRUE(review.CanRequestReview());
}

TEST_F(StoreReviewLocalTest, ADamagedStoredTimeCountsAsNeverAsked) {
    // A stored value that is not a time must not block requests for good; it is reported and
    // ignored.
    engine().Prefs().SetString(LocalStoreReview::kLastRequestKey, "yesterday");
    EXPECT_TRUE(review.CanRequestReview());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
}

TEST_F(StoreReviewLocalTest, ThePromptConfirmsFirstUnlessToldToSkipThatStep) {
    review.RequestReview(false);
    auto* prompt = review.Overlay();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->CurrentStep(), StoreReviewOverlay::Step::Confirm);
    // The same button serves both steps: it first moves from Confirm to Rate, then submits the
    // chosen stars.
    Tap(prompt->AcceptButton());
    EXPECT_EQ(prompt->CurrentStep(), StoreReviewOverlay::Step::Rate);
    prompt->SetStars(4);
    Tap(prompt->AcceptButton());
    EXPECT_EQ(review.LastRating(), 4);
    EXPECT_EQ(review.Overlay(), nullptr);

    clock().Advance(LocalStoreReview::kCooldownSeconds);
    review.RequestReview(true);
    ASSERT_NE(review.Overlay(), nullptr);
    EXPECT_EQ(review.Overlay()->CurrentStep(), StoreReviewOverlay::Step::Rate);
    Tap(review.Overlay()->DeclineButton());
    // Declining replaces the earlier rating of 4 with no rating, yet still counts as a request.
    EXPECT_EQ(review.LastRating(), std::nullopt);
    EXPECT_EQ(review.Requests(), 2);
}

}  // namespace
}  // namespace Zorvik::Platform
