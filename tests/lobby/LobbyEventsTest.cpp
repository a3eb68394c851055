/*
 * The LobbyEvents subjects are exercised without a lobby: handlers append a word to one shared
 * list, OnNext publishes, and the list is compared as a whole, so a missing, extra or misplaced
 * delivery shows up. The subjects are reached through static functions rather than through an
 * object of the test. Most handlers are tied to the fixture's subscription bag; the test about
 * ending subscriptions holds its own, because its handlers must dispose them one by one.
 */
#include <string>
#include <vector>

#include "economy/hearts/HeartCurrency.h"
#include "lobby/events/LobbyEvents.h"
#include "platform/object/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Events = LobbyEvents;

class LobbyEventsTest : public Testing::EngineTest {
protected:
    std::vector<std::string> seen;
    // Declared after seen and so destroyed before it: the list the handlers write to outlives the
    // bag.
    CompositeSubscription subs;
};

TEST_F(LobbyEventsTest, EverySubjectDeliversToItsCurrentSubscribers) {
    auto& target = engine().CreateObject("Target");
    // The handler reads the name without testing the handle, so the target must still be alive
    // when the event is published.
    Events::OnBrickReachToTarget()
        .Subscribe([&](const Handle<GameObject>& t) { seen.push_back("reach " + t->Name()); })
        .AddTo(subs);
    Events::OnBrickAdded().Subscribe([&](const Handle<BuildingPart>&) { seen.push_back("added"); }).AddTo(subs);
    Events::OnUnlimitedHeartAcquired().Subscribe([&](const int& s) { seen.push_back("hearts " + std::to_string(s)); })
        .AddTo(subs);
    Events::OnBuildingPartCompleted().Subscribe([&](const Handle<BuildingPart>&) { seen.push_back("part"); }).AddTo(subs);
    Events::OnGetNextBuildingPart().Subscribe([&](const Unit&) { seen.push_back("next"); }).AddTo(subs);
    Events::OnBuildingReadyToBuild().Subscribe([&](const Handle<Building>&) { seen.push_back("ready"); }).AddTo(subs);
    Events::OnBuildingFullyCompleted().Subscribe([&](const Handle<Building>&) { seen.push_back("full"); }).AddTo(subs);
    // A false payload would be recorded as "?" and break the comparison, so the value is checked
    // along with the delivery.
    Events::OnLastBuildingCompleted().Subscribe([&](const bool& b) { seen.push_back(b ? "last" : "?"); }).AddTo(subs);
    Events::OnBrickStartMoving().Subscribe([&](const Unit&) { seen.push_back("start"); }).AddTo(subs);
    Events::OnBrickStopMoving().Subscribe([&](const Unit&) { seen.push_back("stop"); }).AddTo(subs);
    Events::OnCheckToShowRateUs().Subscribe([&](const Unit&) { seen.push_back("rate"); }).AddTo(subs);

    Events::OnBrickReachToTarget().OnNext(Handle<GameObject>(target));
    // Empty handles are enough here, since the handlers for these payloads never look at them.
    Events::OnBrickAdded().OnNext({});
    HeartCurrency::UnlimitedHeartAcquired().OnNext(1800);  // one subject, two names
    Events::OnBuildingPartCompleted().OnNext({});
    Events::OnGetNextBuildingPart().OnNext();
    Events::OnBuildingReadyToBuild().OnNext({});
    Events::OnBuildingFullyCompleted().OnNext({});
    Events::OnLastBuildingCompleted().OnNext(true);
    Events::OnBrickStartMoving().OnNext();
    Events::OnBrickStopMoving().OnNext();
    Events::OnCheckToShowRateUs().OnNext();
    EXPECT_EQ(seen, (std::vector<std::string>{"reach Target", "added", "hearts 1800", "part", "next", "ready", "full",
                                              "last", "start", "stop", "rate"}));

    // Clearing the bag ends all eleven subscriptions at once; the publish below must then leave
    // the list at eleven entries.
    subs.Clear();
    EXPECT_FALSE(Events::OnCheckToShowRateUs().HasSubscribers());
    Events::OnCheckToShowRateUs().OnNext();  // nobody listens: nothing happens
    EXPECT_EQ(seen.size(), 11u);
}

TEST_F(LobbyEventsTest, ValuesAreNotKeptForLateSubscribers) {
    Events::OnUnlimitedHeartAcquired().OnNext(600);
    Events::OnUnlimitedHeartAcquired().Subscribe([&](const int& s) { seen.push_back(std::to_string(s)); }).AddTo(subs);
    EXPECT_TRUE(seen.empty());
    Events::OnUnlimitedHeartAcquired().OnNext(60);
    EXPECT_EQ(seen, (std::vector<std::string>{"60"}));
}

// If the inner publish were queued instead of run in place, "reach done" would come before
// "added".
TEST_F(LobbyEventsTest, NestedPublishingIsDeliveredBeforeTheOuterCallReturns) {
    // The landing chain: stop, then reach, whose handler counts the brick.
    Events::OnBrickStopMoving().Subscribe([&](const Unit&) { seen.push_back("count-1"); }).AddTo(subs);
    Events::OnBrickReachToTarget()
        .Subscribe([&](const Handle<GameObject>&) {
            seen.push_back("reach");
            Events::OnBrickAdded().OnNext({});
            seen.push_back("reach done");
        })
        .AddTo(subs);
    Events::OnBrickAdded().Subscribe([&](const Handle<BuildingPart>&) { seen.push_back("added"); }).AddTo(subs);
    Events::OnBrickStopMoving().OnNext();
    Events::OnBrickReachToTarget().OnNext({});
    EXPECT_EQ(seen, (std::vector<std::string>{"count-1", "reach", "added", "reach done"}));
}

TEST_F(LobbyEventsTest, HandlersMayEndSubscriptionsMidDelivery) {
    // Declared ahead of the handlers because the first one captures first and third by reference;
    // both are assigned by the time anything is published.
    Subscription first, second, third;
    first = Events::OnGetNextBuildingPart().Subscribe([&](const Unit&) {
        seen.push_back("first");
        // The handler goes on to use its captures after this call, so delivery must keep a running
        // handler alive even once its subscription has ended.
        first.Dispose();   // its own
        third.Dispose();   // a later one: not called for this value
    });
    second = Events::OnGetNextBuildingPart().Subscribe([&](const Unit&) { seen.push_back("second"); });
    third = Events::OnGetNextBuildingPart().Subscribe([&](const Unit&) { seen.push_back("third"); });
    // This round records "first" and "second"; the next finds one subscriber left and records
    // "second" alone.
    Events::OnGetNextBuildingPart().OnNext();
    Events::OnGetNextBuildingPart().OnNext();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "second"}));
    second.Dispose();
    EXPECT_FALSE(Events::OnGetNextBuildingPart().HasSubscribers());
}

TEST_F(LobbyEventsTest, PayloadsNamingSceneObjectsAreWeak) {
    auto& target = engine().CreateObject("Target");
    // Made while the object lives and published after its destruction, so the handler must see the
    // handle test false.
    Handle<GameObject> kept(target);
    engine().Destroy(target);
    StepFrame();
    Events::OnBrickReachToTarget()
        .Subscribe([&](const Handle<GameObject>& t) { seen.push_back(t ? "alive" : "gone"); })
        .AddTo(subs);
    Events::OnBrickReachToTarget().OnNext(kept);
    EXPECT_EQ(seen, (std::vector<std::string>{"gone"}));
}

}  // namespace
}  // namespace Emberlane
