/*
 * Drives the Analytics component against a local client and checks both sides of every event: the
 * JSON body the client received and the line the component logged. The fixture installs the client
 * first and then adds the component, whose first frame asks the client to initialise, with the
 * answer one frame later. Events sent before that answer are held and go out in order once it
 * comes. The other tests cover how long the component lives: one instance stays through scene
 * loads, a duplicate goes away, and senders find null once the object is destroyed.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/SceneManager.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/analytics/LocalAnalyticsClient.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "services/analytics/Analytics.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Lines = std::vector<std::string>;

class AnalyticsTest : public Zorvik::Platform::Testing::EngineTest {
protected:
    // Members are initialised in the order they are declared, so client must stay above analytics:
    // the local client is then installed before the component exists. The platform service takes
    // ownership of the client, and both members are plain references into the engine.
    AnalyticsTest()
        : client(engine().Service<AnalyticsPlatform>().Install(std::make_unique<LocalAnalyticsClient>(engine()))),
          analytics(engine().CreateObject("Analytics").AddComponent<Analytics>()) {}

    // Runs the first frames: Start asks the client to initialise, it answers on the next frame.
    void Ready() {
        StepFrames(2);
        ASSERT_TRUE(client.IsInitialized());
    }
    Lines AnalyticsLog() const {
        Lines out;
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test. A line that has the tag further along is left out.
        for (auto& l : log.Lines())
            if (l.text.rfind(Analytics::kTag, 0) == 0) out.push_back(l.text);
        return out;
    }

    LocalAnalyticsClient& client;
    Analytics& analytics;
};

TEST_F(AnalyticsTest, EventTable) {
    struct Case {
        const char* name;
        std::function<void(Analytics&)> send;
        Lines events;  // bodies the client receives
        Lines logged;  // the component's own log lines
        bool warns;
    };
    // The first row passes both flags as true and a score of 2, yet its body holds just Level_3.
    // Start leaves out flags and score, while the log line still shows all four values. Complete
    // with score 0 does send "score":0, so zero counts as a real score.
    const Case cases[] = {
        {"level start: one name, no flags, no score",
         [](Analytics& a) { a.TrackingLevel(ProgressType::Start, 3, true, true, 2); },
         {R"({"names":["Level_3"],"status":"Start","type":"progression"})"},
         {"[Analytics] Start - Level: 3 - useBooster: True - buyMoreTime: True - 2"}, false},
        {"level complete: both flags and the score, also 0",
         [](Analytics& a) { a.TrackingLevel(ProgressType::Complete, 7, true, false, 0); },
         {R"({"names":["Level_7","booster","InTime"],"score":0,"status":"Complete","type":"progression"})"},
         {"[Analytics] Complete - Level: 7 - useBooster: True - buyMoreTime: False - 0"}, false},
        {"level fail",
         [](Analytics& a) { a.TrackingLevel(ProgressType::Fail, 2, false, true, 3); },
         {R"({"names":["Level_2","noBooster","BuyMoreTime"],"score":3,"status":"Fail","type":"progression"})"},
         {"[Analytics] Fail - Level: 2 - useBooster: False - buyMoreTime: True - 3"}, false},
        {"undefined progress: logged, not sent",
         [](Analytics& a) { a.TrackingLevel(ProgressType::Undefined, 5, false, false, 1); }, {},
         {"[Analytics] Undefined - Level: 5 - useBooster: False - buyMoreTime: False - 1"}, false},
        {"resource sink",
         [](Analytics& a) { a.SinkResources("Coin", 100, "Shuffle", "4"); },
         {R"({"amount":100.0,"currency":"Coin","flow":"Sink","itemId":"4","itemType":"Shuffle","type":"resource"})"},
         {"[Analytics] Sink Coin - 100 - Shuffle - 4"}, false},
        {"design event with a value: parts joined with ':'",
         [](Analytics& a) { a.NewDesignEvent(2.5f, {"a", "b"}); },
         {R"({"name":"a:b","type":"design","value":2.5})"}, {"[Analytics] a:b, 2.5"}, false},
        {"design event of one part",
         [](Analytics& a) { a.NewDesignEvent({"X3RewardsResults"}); },
         {R"({"name":"X3RewardsResults","type":"design"})"}, {"[Analytics] X3RewardsResults"}, false},
        {"design event with custom fields: not merged, not logged",
         [](Analytics& a) {
             // The expected body below uses the raw-string delimiter json because House(Clone)"
             // contains )" and would end a plain R"( literal too early.
             a.NewDesignEvent("BuildingComplete", {{"building_id", "House(Clone)"}, {"building_part", "Roof"}});
         },
         {R"json({"fields":{"building_id":"House(Clone)","building_part":"Roof"},"mergeWithGlobalFields":false,"name":"BuildingComplete","type":"design"})json"},
         {}, false},
        {"no parts", [](Analytics& a) { a.NewDesignEvent(std::vector<std::string>{}); }, {}, {}, true},
        {"an empty part", [](Analytics& a) { a.NewDesignEvent({"a", ""}); }, {}, {}, true},
        {"an empty part, with a value", [](Analytics& a) { a.NewDesignEvent(1.f, {"", "b"}); }, {}, {}, true},
        {"custom fields without a name",
         [](Analytics& a) { a.NewDesignEvent("", nlohmann::json::object()); }, {}, {}, true},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client keeps its events from case to case, so the case compares just the tail added
        // after this count. In the second case before is 1, and the comparison starts at the
        // second body.
        const auto before = client.Events().size();
        log.Clear();
        c.send(analytics);
        const auto bodies = client.Bodies();
        EXPECT_EQ(Lines(bodies.begin() + static_cast<long>(before), bodies.end()), c.events);
        Lines infos;
        // Warnings carry the tag too, so they are taken out here and counted separately below. A
        // case that warns therefore expects an empty logged list.
        for (auto& line : AnalyticsLog())
            if (!log.Contains(LogLevel::Warning, line)) infos.push_back(line);
        EXPECT_EQ(infos, c.logged);
        // This counts warnings from any source, not just tagged ones, so a stray warning from the
        // engine fails the case as well.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0);
    }
}

TEST_F(AnalyticsTest, EventsSentBeforeTheClientIsReadyGoOutInOrderOnceItIs) {
    analytics.TrackingLevel(ProgressType::Start, 1, false, false, 0);  // before its first frame
    StepFrame();  // Start: the client is asked to initialise
    ASSERT_FALSE(client.IsInitialized());
    analytics.NewDesignEvent({"Retry"});
    // One event was sent before the component's first frame and one between the request and the
    // answer. Both must be held, since neither moment has a ready client.
    EXPECT_EQ(analytics.PendingCount(), 2u);
    EXPECT_TRUE(client.Events().empty());
    StepFrame();
    analytics.SinkResources("Coin", 300, "buyMoreTime", "1");
    // The sink was sent after the client became ready, yet it must come third: the held events
    // have already left by then, so a direct send cannot overtake them.
    EXPECT_EQ(client.Bodies(), (Lines{R"({"names":["Level_1"],"status":"Start","type":"progression"})",
                                      R"({"name":"Retry","type":"design"})",
                                      R"({"amount":300.0,"currency":"Coin","flow":"Sink","itemId":"1","itemType":"buyMoreTime","type":"resource"})"}));
    EXPECT_EQ(analytics.PendingCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AnalyticsTest, OneInstanceSurvivesSceneLoadsAndADuplicateRemovesItself) {
    EXPECT_EQ(Analytics::Instance(), &analytics);
    auto& second = engine().CreateObject("Analytics").AddComponent<Analytics>();
    // A handle is taken because the second object is expected to be destroyed within the next
    // frames. A reference could not be asked afterwards whether its object is still alive.
    Handle<GameObject> secondObject(second.gameObject());
    engine().Scenes().Register("Level", 0, [](Engine&) {});
    engine().Scenes().LoadScene("Level");
    StepFrames(2);
    EXPECT_FALSE(secondObject.IsAlive());
    EXPECT_EQ(Analytics::Instance(), &analytics);
    EXPECT_EQ(analytics.gameObject().SceneId(), World::kPersistentScene);
}

// A sender as the game's flows send: through Instance, skipping the event
// when there is no component.
void SendLevelStart(int level) {
    // Instance is read on every call instead of being kept, so a sender sees null after the
    // component is gone and does not use a stale pointer.
    if (Analytics* analytics = Analytics::Instance()) analytics->TrackingLevel(ProgressType::Start, level, false, false, 0);
}

TEST_F(AnalyticsTest, WithoutTheComponentSendersFindNothing) {
    Ready();
    SendLevelStart(1);
    ASSERT_EQ(client.Events().size(), 1u);
    engine().Destroy(analytics.gameObject());
    // The event for level 2 must leave no trace: the client still has one event at the end, and
    // the log has the line of level 1 alone.
    SendLevelStart(2);  // the object still stands until the frame's destroy phase
    StepFrame();
    EXPECT_EQ(Analytics::Instance(), nullptr);
    SendLevelStart(3);
    // Two more frames give an event that was wrongly held back the time to reach the client before
    // the final count.
    StepFrames(2);
    EXPECT_EQ(client.Events().size(), 1u) << "nothing sent after the destroy";
    EXPECT_EQ(AnalyticsLog(), (Lines{"[Analytics] Start - Level: 1 - useBooster: False - buyMoreTime: False - 0"}));
}

}  // namespace
}  // namespace Emberlane
