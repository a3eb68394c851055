/*
 * Drives the toasts, popups, input mask and rate prompt behind NotifyPopupManager's static calls,
 * on a headless engine whose time the tests step by hand. The fixture instantiates one manager
 * from its template; a test makes a static call, which acts on the current instance, and reads the
 * result back through the world or the manager's popup getters. Popups open within the call
 * itself, while toast animation, scene loads and object destruction need stepped frames. Click
 * goes straight to a button's handler; Tap sends a pointer to a screen position and so also covers
 * what lies on top of what.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/review/StoreReviewOverlay.h"
#include "platform/review/StoreReviewPlatform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/notify/OneButtonPopup.h"
#include "services/notify/TwoButtonsPopup.h"
#include "tests/services/ServicesTest.h"

namespace Zorvik::Utilities::NotifyPopup {
namespace {

using namespace Platform;
using ::Zorvik::Testing::ServicesTest;
using Journal = std::vector<std::string>;

// Both lookups are dereferenced unchecked, so the button must have a TextLabel below it.
std::string LabelOf(Button* button) { return button->GetComponentInChildren<TextLabel>(true)->Text(); }
// A click as the event system delivers it.
void Click(Button& button) { button.OnPointerClick(PointerEventData{}); }

class NotifyPopupTest : public ServicesTest {
protected:
    // The base fixture's constructor has registered the templates by now, which MakeManager needs
    // to instantiate one.
    NotifyPopupTest() : manager(MakeManager()) {}

    // The pointers hold only until the next step that destroys a toast, so tests call this again
    // after stepping instead of keeping the list.
    std::vector<Toast*> Toasts() {
        std::vector<Toast*> out;
        // A toast marked for destruction can still be found until it is really removed; skipping
        // it here counts it as gone at once.
        for (auto* t : world().FindAllActive<Toast>())
            if (!t->gameObject().IsDestroying()) out.push_back(t);
        return out;
    }
    // This y grows as the toast rises, the opposite of the screen rectangles in the layout test.
    static float Y(Toast* t) { return t->GetComponent<RectTransform>()->AnchoredPosition().y; }
    static float Alpha(Toast* t) { return t->GetComponent<CanvasGroup>()->Alpha(); }

    // Refers to the manager made by the constructor. Tests that destroy it or unload its scene
    // must go on through Instance() or the static calls, not through this reference.
    NotifyPopupManager& manager;
};

// The toast's life on the game clock, with the defaults: 0.3 s rise, 1.5 s
// hold, 0.5 s fade, gone after 2.3 s.
TEST_F(NotifyPopupTest, ToastRisesHoldsFadesAndGoesAfterItsTime) {
    NotifyPopupManager::ShowToast("Not enough coins");
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    Toast* toast = toasts[0];
    EXPECT_EQ(&toast->transform().Parent()->gameObject(), &manager.gameObject());
    EXPECT_EQ(ToastMessages(), Journal{"Not enough coins"});
    // Read before any time passes, so this is the height the rise starts from.
    const float y0 = Y(toast);

    // Half of the 0.3 s rise: out-quad gives 1 - 0.5 * 0.5 = 0.75, about 37.5 of the 50 units,
    // between the two bounds.
    StepSeconds(0.15);
    EXPECT_GT(Y(toast), y0 + 25);  // out-quad: past halfway at half time
    EXPECT_LT(Y(toast), y0 + 50);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Y(toast), y0 + 50);
    StepSeconds(1.45);  // 1.75 s
    EXPECT_FLOAT_EQ(Alpha(toast), 1);
    // The fade began at 1.8 s, so 0.25 of its 0.5 s has run: in-quad takes away 0.5 * 0.5 = 0.25
    // and leaves an alpha near 0.75.
    StepSeconds(0.3);  // 2.05 s: in-quad, less than halfway faded
    EXPECT_GT(Alpha(toast), 0.5f);
    EXPECT_LT(Alpha(toast), 1);
    StepSeconds(0.2);  // 2.25 s
    EXPECT_EQ(Toasts().size(), 1u);
    // 2.35 s, just past the 2.3 s lifetime; the check at 2.25 s bounds it from the other side.
    StepSeconds(0.1);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(NotifyPopupTest, TwoToastsLiveAndDieIndependently) {
    NotifyPopupManager::ShowToast("first");
    StepSeconds(1);
    NotifyPopupManager::ShowToast("second");
    // The parentheses are needed: braces don't keep the comma from splitting the macro's
    // arguments.
    EXPECT_EQ(ToastMessages(), (Journal{"first", "second"}));
    // The first toast is now 2.35 s old and gone, the second 1.35 s old and still in its hold.
    StepSeconds(1.35);
    EXPECT_EQ(ToastMessages(), Journal{"second"});
    StepSeconds(1);
    EXPECT_TRUE(ToastMessages().empty());
}

TEST_F(NotifyPopupTest, AToastWhoseSceneUnloadsGoesWithItAndItsAnimationStops) {
    engine().Scenes().Register("Level", 0, [](Engine& e) { e.Instantiate(NotifyPopupTemplates::kManager); });
    engine().Scenes().Register("Lobby", 1, [](Engine&) {});
    engine().Scenes().LoadScene("Level");
    StepFrame();
    NotifyPopupManager::ShowToast("bye");
    // Well short of 2.3 s, so the toast's disappearance below comes from the scene change and not
    // from its own timer.
    StepSeconds(0.5);
    ASSERT_EQ(Toasts().size(), 1u);
    engine().Scenes().LoadScene("Lobby");
    StepFrame();
    EXPECT_TRUE(Toasts().empty());
    // An animation left running would go on working on a toast that no longer exists.
    EXPECT_EQ(engine().Service<TweenManager>().ActiveCount(), 0u);
    EXPECT_EQ(NotifyPopupManager::Instance(), nullptr);  // not kept across scene loads
    // With no instance the static call must do nothing, neither fail nor make a manager of its
    // own.
    NotifyPopupManager::ShowToast("nobody shows this");
    StepFrame();
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(NotifyPopupTest, PopupsOpenAtOnceAndTheTwoButtonFormWithoutTextsSaysYesAndNo) {
    auto* one = manager.GetOneButtonPopup();
    auto* two = manager.GetTwoButtonsPopup();
    ASSERT_TRUE(one && two && manager.GetAdsConfirmPopup());
    // The popups exist from the start but inactive; a show fills in and activates the same object
    // instead of making a new one.
    EXPECT_FALSE(one->gameObject().ActiveSelf());
    EXPECT_FALSE(two->gameObject().ActiveSelf());

    NotifyPopupManager::ShowTwoButtonsPopup("Quit?", "Progress is lost.", {}, {});
    // Checked without stepping a frame: the popup is open when the call returns.
    EXPECT_TRUE(two->gameObject().ActiveSelf());
    EXPECT_EQ(two->titleText->Text(), "Quit?");
    EXPECT_EQ(two->messageText->Text(), "Progress is lost.");
    EXPECT_EQ(LabelOf(two->yesBtn.Get()), "Yes");
    EXPECT_EQ(LabelOf(two->noBtn.Get()), "No");

    NotifyPopupManager::ShowOneButtonPopup("Done", "Saved.", "Great", {});
    EXPECT_TRUE(one->gameObject().ActiveSelf());
    EXPECT_EQ(LabelOf(one->button.Get()), "Great");
}

// What the screenshot shows, as rectangles: every part of each popup on its
// panel, the buttons side by side without touching, the message between the
// title ribbon and the buttons.
TEST_F(NotifyPopupTest, EachPopupLaysItsPartsOutOnItsPanel) {
    NotifyPopupManager::ShowTwoButtonsPopup("Quit?", "Progress is lost.", {}, {});
    NotifyPopupManager::ShowOneButtonPopup("Done", "Saved.", "OK", {});
    StepFrame();
    auto rectOf = [](const GameObject& go) { return go.GetComponent<RectTransform>()->ScreenRect(); };
    // Edges may coincide, so a part that exactly fills its panel counts as inside.
    auto inside = [](const UiRect& outer, const UiRect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    };
    auto* two = manager.GetTwoButtonsPopup();
    const UiRect panel = rectOf(two->yesBtn->transform().Parent()->gameObject());
    // The same size the base fixture gives the input, in pixels from the corner at 0, 0.
    const UiRect screen{0, 0, 1080, 1920};
    const UiRect yes = rectOf(two->yesBtn->gameObject()), no = rectOf(two->noBtn->gameObject());
    const UiRect title = rectOf(two->titleText->gameObject()), message = rectOf(two->messageText->gameObject());
    EXPECT_TRUE(inside(screen, panel));
    EXPECT_TRUE(inside(panel, yes));
    EXPECT_TRUE(inside(panel, no));
    EXPECT_LT(no.Max().x, yes.x);  // "No" on the left, a gap, then "Yes"
    EXPECT_FLOAT_EQ(yes.y, no.y);
    EXPECT_LE(title.Max().y, message.y);  // screen y runs down
    EXPECT_LE(message.Max().y, yes.y);
    EXPECT_TRUE(inside(panel, message));

    auto* one = manager.GetOneButtonPopup();
    const UiRect onePanel = rectOf(one->button->transform().Parent()->gameObject());
    const UiRect ok = rectOf(one->button->gameObject());
    EXPECT_TRUE(inside(onePanel, ok));
    EXPECT_NEAR(ok.Center().x, onePanel.Center().x, 0.5f);
}

// Clicks on the yes/no popup after a sequence of shows.
TEST_F(NotifyPopupTest, AClickRunsTheActionOfTheLatestShowOnceThenCloses) {
    struct Case {
        const char* name;
        // The actions keep a reference to the journal, so it must outlive the clicks that follow
        // the show.
        std::function<void(Journal&)> show;  // shows the popup, its actions writing to the journal
        bool clickYes;
        Journal ran;
        bool openAfter;
    };
    // The tag serves as the popup's title as well as the journal prefix, which lets the loop tell
    // from the title which show is on the screen.
    auto showAs = [](const char* tag) {
        return [tag](Journal& j) {
            NotifyPopupManager::ShowTwoButtonsPopup(
                tag, "", [&j, tag] { j.push_back(std::string(tag) + ":yes"); },
                [&j, tag] { j.push_back(std::string(tag) + ":no"); });
        };
    };
    const Case cases[] = {
        {"yes", showAs("a"), true, {"a:yes"}, false},
        {"no", showAs("a"), false, {"a:no"}, false},
        {"shown twice before the click: the latest action, once",
         [&](Journal& j) {
             showAs("a")(j);
             // The second show must replace the first one's handlers; if it added to them, the
             // click would journal "a:yes" as well as "b:yes".
             showAs("b")(j);
         },
         true, {"b:yes"}, false},
        {"no action given: it still closes",
         [](Journal&) { NotifyPopupManager::ShowTwoButtonsPopup("t", "m", nullptr, nullptr); }, true, {}, false},
        {"the action shows the popup again: it stays open with the new show",
         [&](Journal& j) {
             // The action reopens the popup from within its own click. A popup that closed itself
             // after running the action would hide the second show, and handlers cleared that late
             // would leave its buttons dead.
             NotifyPopupManager::ShowTwoButtonsPopup(
                 "first", "", [&j, showAs] { j.push_back("first:yes"); showAs("second")(j); }, {});
         },
         true, {"first:yes"}, true},
    };
    // One popup serves all the cases in turn, so a handler left behind by one case would show up
    // in the next.
    auto* popup = manager.GetTwoButtonsPopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        c.show(journal);
        Click(*(c.clickYes ? popup->yesBtn : popup->noBtn));
        EXPECT_EQ(journal, c.ran);
        EXPECT_EQ(popup->gameObject().ActiveSelf(), c.openAfter);
        // Reached by the reopening case: the second click must journal "second:yes" alone and then
        // close the popup for good.
        if (c.openAfter) {
            EXPECT_EQ(popup->titleText->Text(), "second");
            journal.clear();
            Click(*popup->yesBtn);
            EXPECT_EQ(journal, Journal{"second:yes"});
            EXPECT_FALSE(popup->gameObject().ActiveSelf());
        }
        // Closed popups keep no handler of their own.
        EXPECT_EQ(popup->yesBtn->OnClick().ListenerCount(), 0u);
        EXPECT_EQ(popup->noBtn->OnClick().ListenerCount(), 0u);
    }
}

TEST_F(NotifyPopupTest, AnActionMayOpenAnotherPopup) {
    Journal journal;
    NotifyPopupManager::ShowTwoButtonsPopup("Buy?", "", [&] {
        NotifyPopupManager::ShowOneButtonPopup("Bought", "", "OK", [&] { journal.push_back("ok"); });
    }, {});
    // The action opens the other popup during this click; closing the first must leave the second
    // open with its handler in place.
    Click(*manager.GetTwoButtonsPopup()->yesBtn);
    EXPECT_FALSE(manager.GetTwoButtonsPopup()->gameObject().ActiveSelf());
    auto* one = manager.GetOneButtonPopup();
    EXPECT_TRUE(one->gameObject().ActiveSelf());
    Click(*one->button);
    EXPECT_EQ(journal, Journal{"ok"});
    EXPECT_FALSE(one->gameObject().ActiveSelf());
}

TEST_F(NotifyPopupTest, ClosingRemovesOnlyTheHandlersThePopupAdded) {
    auto* one = manager.GetOneButtonPopup();
    int clickSounds = 0;
    // Stands for a listener from outside the popup, added before any show, which closing must
    // leave in place.
    auto clickSound = one->button->OnClick().AddListener([&] { ++clickSounds; });
    int oks = 0;
    NotifyPopupManager::ShowOneButtonPopup("t", "m", "OK", [&] { ++oks; });
    Click(*one->button);
    // Closed by Hide rather than by a click, so removal of the handlers is covered on that path
    // too.
    NotifyPopupManager::ShowOneButtonPopup("t", "m", "OK", {});
    one->Hide();
    one->gameObject().SetActive(true);  // open again without a Show: a hidden button takes no click
    Click(*one->button);
    // The first click counts one of each; the second reaches the sound listener alone, giving 1
    // and 2.
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(clickSounds, 2);
}

TEST_F(NotifyPopupTest, ThePopupTakesRealTapsAndKeepsThemFromWhatLiesBelow) {
    auto& canvasObject = engine().CreateObject("Game");
    canvasObject.AddComponent<Canvas>();
    auto& play = engine().CreateObject("Play", &canvasObject.transform());
    // Fills the canvas, so it lies beneath the popup's buttons and would count any tap that got
    // through.
    RectTransform::Ensure(play).Stretch();
    play.AddComponent<Image>();
    int plays = 0;
    auto& playButton = play.AddComponent<Button>();
    playButton.OnClick().AddListener([&] { ++plays; }).AddTo(playButton);
    StepFrame();

    Journal journal;
    NotifyPopupManager::ShowTwoButtonsPopup("Quit?", "", [&] { journal.push_back("yes"); },
                                            [&] { journal.push_back("no"); });
    Tap(manager.GetTwoButtonsPopup()->noBtn->gameObject());
    EXPECT_EQ(journal, Journal{"no"});
    Tap(play);
    // Also proves that the tap on "No" stopped at the popup; had it gone through, this would be 2.
    EXPECT_EQ(plays, 1);

    NotifyPopupManager::ShowBlockInputMask(true);
    Tap(play);
    EXPECT_EQ(plays, 1);
    NotifyPopupManager::HideBlockInputMask();
    Tap(play);
    EXPECT_EQ(plays, 2);
}

TEST_F(NotifyPopupTest, ASecondManagerRemovesItselfAndTheFirstStaysInstance) {
    // A handle rather than a reference, so it can still be asked whether the object is alive after
    // its removal.
    auto made = engine().Instantiate(NotifyPopupTemplates::kManager);
    EXPECT_EQ(NotifyPopupManager::Instance(), &manager);
    StepFrame();
    EXPECT_FALSE(made.IsAlive());
    NotifyPopupManager::ShowToast("still works");
    EXPECT_EQ(ToastMessages(), Journal{"still works"});
}

TEST_F(NotifyPopupTest, WithoutAConfirmationPopupItSaysSoAndDoesNothing) {
    auto& go = engine().CreateObject("BareManager");
    engine().Destroy(manager.gameObject());
    // The old manager must be fully gone before the bare one is added, or the newcomer would be
    // the second manager and remove itself.
    StepFrame();
    auto& bare = go.AddComponent<NotifyPopupManager>();
    ASSERT_EQ(NotifyPopupManager::Instance(), &bare);
    bool watched = false;
    NotifyPopupManager::ShowAdsConfirmPopup("reward_x", [&] { watched = true; }, {});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AdsConfirmPopup is not assigned"));
    NotifyPopupManager::ShowOneButtonPopup("t", "m", "OK", {});
    NotifyPopupManager::ShowBlockInputMask(true);
    // With no popup to ask the player, the reward action must not run as if the advert had been
    // watched.
    EXPECT_FALSE(watched);
    // The missing one-button popup and mask are passed over without an error; the one counted is
    // from the adverts popup.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(NotifyPopupTest, TheToastKeyIsADebugBuildDiagnostic) {
    // The key press is queued and read during the next frame.
    engine().Service<Input>().PushKey(Key::T, KeyAction::Down);
    StepFrame();
#ifdef NDEBUG
    EXPECT_TRUE(ToastMessages().empty());
#else
    EXPECT_EQ(ToastMessages(), Journal{"Toast"});
#endif
}

TEST_F(NotifyPopupTest, TheRatePromptAsksOnlyWhenThePlatformAllowsIt) {
    auto& review = engine().Service<StoreReviewPlatform>().Install(std::make_unique<LocalStoreReview>(engine()));
    // Passing true starts the overlay at its Confirm step; the call with false further down goes
    // directly to Rate.
    NotifyPopupManager::CheckAndShowRateAppPopup(true);
    ASSERT_NE(review.Overlay(), nullptr);
    EXPECT_EQ(review.Overlay()->CurrentStep(), StoreReviewOverlay::Step::Confirm);
    review.Overlay()->Decline();
    StepFrame();
    NotifyPopupManager::CheckAndShowRateAppPopup(false);
    // The declined prompt counts as a request, the refused one doesn't.
    EXPECT_EQ(review.Requests(), 1);
    EXPECT_TRUE(log.Contains("The conditions for asking for a review are not yet met"));

    // Moves the clock past the wait between prompts without stepping frames.
    clock().Advance(LocalStoreReview::kCooldownSeconds);
    NotifyPopupManager::CheckAndShowRateAppPopup(false);
    ASSERT_NE(review.Overlay(), nullptr);
    EXPECT_EQ(review.Overlay()->CurrentStep(), StoreReviewOverlay::Step::Rate);
}

}  // namespace
}  // namespace Zorvik::Utilities::NotifyPopup
