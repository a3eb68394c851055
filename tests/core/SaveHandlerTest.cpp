/*
 * Exercises the local and the cloud save handler on a headless engine, first directly and then
 * through the static ZKit::SaveLoad calls. The cloud side is played by a local store whose script
 * fixes how and when a synchronisation answers, so success, failure and silence can be replayed by
 * stepping frames or seconds. Waiting is done by a small routine that awaits Initialize and raises
 * a flag, which lets a test see on which frame the wait ended. Results are read back from the
 * preferences, the log and the store's request count.
 */
#include <memory>
#include <vector>

#include "core/save/CloudSaveHandler.h"
#include "core/save/PlayerPrefSaveHandler.h"
#include "core/sdk/ZKit.h"
#include "core/sdk/ZKitRuntime.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/cloud/LocalCloudStore.h"
#include "platform/object/GameObject.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TwoInstalls.h"

namespace Zorvik {
namespace {

using namespace Platform;
using SaveHandlers::CloudSaveHandler;
using SaveHandlers::ISaveHandler;
using SaveHandlers::PlayerPrefSaveHandler;

class SaveHandlerTest : public Testing::EngineTest {
protected:
    // A request is answered by the script that stood when it was made, so set the script before
    // the call that synchronises.
    LocalCloudStore& cloud() { return *engine().Service<CloudStoreService>().Local(); }
};

// Both handlers agree on what a missing key reads as, for every type.
TEST_F(SaveHandlerTest, MissingKeysGiveTheCallersDefault) {
    PlayerPrefSaveHandler local;
    CloudSaveHandler cloudHandler;
    // The casts give the braced list one element type; two unrelated pointer types would not
    // deduce one.
    for (ISaveHandler* h : {static_cast<ISaveHandler*>(&local), static_cast<ISaveHandler*>(&cloudHandler)}) {
        // Wrapped in std::string because a bare literal is a pointer, and overload resolution
        // prefers turning a pointer into bool over building a string.
        EXPECT_EQ(h->Load("nope", std::string("dflt")), "dflt");
        EXPECT_EQ(h->Load("nope", 42), 42);
        EXPECT_EQ(h->Load("nope", 2.5f), 2.5f);
        EXPECT_TRUE(h->Load("nope", true));
        EXPECT_FALSE(h->Load("nope", false));
        EXPECT_FALSE(h->HasKey("nope"));
        h->Save("there", 1);
        EXPECT_TRUE(h->HasKey("there"));
    }
}

TEST_F(SaveHandlerTest, LocalBooleanEncoding) {
    PlayerPrefSaveHandler h;
    struct Case {
        const char* name;
        std::function<void()> store;
        bool defaultValue;
        bool expected;
    };
    // The cases share key "b" and run in order, each store replacing the last. In the first four
    // the default is the opposite of the expected value, so falling back to it would show. Only
    // the integer 1 reads as true: a stored 2 gives false even with a default of true.
    const Case cases[] = {
        {"true saved", [&] { h.Save("b", true); }, false, true},
        {"false saved", [&] { h.Save("b", false); }, true, false},
        {"integer 2 stored", [&] { engine().Prefs().SetInt("b", 2); }, true, false},
        {"integer 1 stored", [&] { engine().Prefs().SetInt("b", 1); }, false, true},
        {"missing, default true", [&] { engine().Prefs().DeleteKey("b"); }, true, true},
        {"missing, default false", [&] { engine().Prefs().DeleteKey("b"); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.store();
        EXPECT_EQ(h.Load("b", c.defaultValue), c.expected);
    }
    h.Save("b", true);
    EXPECT_EQ(engine().Prefs().GetInt("b", -1), 1) << "stored as the integer 1";
}

// Both arguments are held by reference across the wait, so the handler and the flag must live
// until the routine ends.
Routine RunInit(ISaveHandler& h, bool& done) {
    co_await h.Initialize();
    done = true;
}

TEST_F(SaveHandlerTest, CloudInitializeEndsOnSuccessFailureAndTimeOut) {
    struct Case {
        const char* name;
        CloudScript script;
        int framesToEnd;
        const char* line;
    };
    // A script's first number is the count of frames before the answer, which is also the frame on
    // which Initialize ends: 3 for the failure. Without an account the result is False although
    // the scripted answer is a merge. With no answer the wait ends after 600 frames, ten seconds
    // at sixty frames a second.
    const Case cases[] = {
        {"success", {CloudScript::Answer::Merge, 1, 0, false}, 1, "Load cloud result: True"},
        {"failure", {CloudScript::Answer::Fail, 3, 0, false}, 3, "Load cloud result: False"},
        {"no account", {CloudScript::Answer::Merge, 1, 0, true}, 1, "Load cloud result: False"},
        {"no answer", {CloudScript::Answer::Never, 1, 0, false}, 600, "no answer in time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        cloud().Script() = c.script;
        CloudSaveHandler h;
        bool done = false;
        engine().PersistentHost().Start(RunInit(h, done));
        EXPECT_FALSE(done) << "never finishes inside the call";
        // Stops one frame short, so the two checks around the next step pin the exact frame. For
        // framesToEnd of 1 this steps nothing.
        StepFrames(c.framesToEnd - 1);
        EXPECT_FALSE(done);
        StepFrame();
        EXPECT_TRUE(done);
        EXPECT_TRUE(log.Contains(c.line));
    }
}

// The first handler gives up at its limit and is destroyed; its answer comes
// later, while a second handler waits for its own first synchronisation. The
// late answer must not end that wait.
TEST_F(SaveHandlerTest, LateFirstAnswerAfterTheHandlerIsGoneTouchesNothing) {
    // Twelve seconds is past the handler's limit, so the answer is still on its way when the first
    // wait ends at 10.1 seconds. It then arrives 1.9 seconds into the second wait, inside the 3
    // seconds stepped there.
    cloud().Script().delaySeconds = 12;
    {
        auto first = std::make_unique<CloudSaveHandler>();
        bool done = false;
        engine().PersistentHost().Start(RunInit(*first, done));
        StepSeconds(10.1);
        ASSERT_TRUE(done);
    }
    // Applies to the second handler's request only; the first request is already under way and
    // still gets its merge.
    cloud().Script().answer = CloudScript::Answer::Never;
    CloudSaveHandler second;
    bool secondDone = false;
    engine().PersistentHost().Start(RunInit(second, secondDone));
    StepSeconds(3);
    ASSERT_TRUE(log.Contains("Load cloud result: True")) << "the first answer came";
    EXPECT_FALSE(secondDone) << "and did not end the second handler's wait";
    // Three seconds of the second wait are already spent, so this brings it to exactly the limit.
    StepSeconds(CloudSaveHandler::kFirstSyncLimit - 3);
    EXPECT_TRUE(secondDone) << "which ends at its own limit";
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "both gave up waiting";
}

TEST_F(SaveHandlerTest, ManualSyncNeedsAnAvailableAccount) {
    CloudSaveHandler h;
    cloud().Script().accountUnavailable = true;
    h.ManualSync();
    // Gives a stray request or answer two frames to show up before the checks that nothing
    // happened.
    StepFrames(2);
    EXPECT_EQ(cloud().SyncRequests(), 0);
    EXPECT_TRUE(log.Lines().empty()) << "nothing logged";

    cloud().Script().accountUnavailable = false;
    // Two calls in the same frame are not merged: each makes its own request and later logs its
    // own success.
    h.ManualSync();
    h.ManualSync();
    EXPECT_EQ(cloud().SyncRequests(), 2);
    StepFrame();
    auto successes = [&] {
        int n = 0;
        for (auto& l : log.Lines()) n += l.text == "Sync success";
        return n;
    };
    EXPECT_EQ(successes(), 2);

    cloud().Script().answer = CloudScript::Answer::Fail;
    h.ManualSync();
    EXPECT_EQ(cloud().SyncRequests(), 3);
    StepFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sync failed"));
    EXPECT_EQ(successes(), 2) << "a failed synchronisation logs no success";
}

// Another install saves; this one's synchronisations tell, through the
// facade, the keys whose values they brought in: a manual one, and a first
// one whose answer comes after its limit, when the game has loaded.
TEST_F(SaveHandlerTest, ASynchronisationTellsTheKeysItBroughtIn) {
    using Keys = SaveHandlers::SavedKeys;
    Testing::TwoInstalls installs(engine());
    std::vector<Keys> heard;
    // Declared after heard and therefore destroyed before it, since the callback writes to heard
    // by reference.
    auto listening = ZKit::SaveLoad::OnChangedBySync().Subscribe([&](const Keys& keys) { heard.push_back(keys); });

    ZKit::SaveLoad::Save("Coin", 200);
    // Moving the clock makes the other install's Coin the later write, so 5000 beats 200. Star was
    // written only here, so it is not among the keys brought in.
    clock().Advance(1);
    installs.Other().SetInt("Coin", 5000);
    installs.Other().SetString("name", "ada");
    installs.SyncOther();
    ZKit::SaveLoad::Save("Star", 3);
    ZKit::SaveLoad::ManualSync();
    StepFrame();
    EXPECT_EQ(heard, (std::vector<Keys>{{"Coin", "name"}}));
    EXPECT_EQ(ZKit::SaveLoad::Load("Coin", 0), 5000);
    // Now this install's 5010 is the later write, so the synchronisation changes nothing here and
    // no event is sent.
    clock().Advance(1);
    ZKit::SaveLoad::Save("Coin", 5010);
    ZKit::SaveLoad::ManualSync();
    StepFrame();
    EXPECT_EQ(heard.size(), 1u) << "the device's own later write stands: nothing came in";

    installs.Other().SetInt("Brick", 50);
    installs.SyncOther();
    // The answer is due 2 seconds after the limit. The first step ends 0.1 seconds past the limit,
    // with Initialize done and no new event; the next 2 seconds reach the answer, which brings
    // Brick.
    engine().Service<CloudStoreService>().Local()->Script().delaySeconds = CloudSaveHandler::kFirstSyncLimit + 2;
    bool done = false;
    engine().PersistentHost().Start(RunInit(*engine().Service<ZKitRuntime>().saveHandler, done));
    StepSeconds(CloudSaveHandler::kFirstSyncLimit + 0.1);
    ASSERT_TRUE(done);
    EXPECT_EQ(heard.size(), 1u);
    StepSeconds(2);
    EXPECT_EQ(heard.back(), Keys{"Brick"});
}

TEST_F(SaveHandlerTest, FacadeBeforeAnyHandler) {
    EXPECT_EQ(ZKit::SaveLoad::Load("k", 7), 7);
    EXPECT_EQ(ZKit::SaveLoad::Load("k", "d"), "d");
    EXPECT_FALSE(ZKit::SaveLoad::HasKey("k"));
    ZKit::SaveLoad::Save("k", 1);
    ZKit::SaveLoad::ManualSync();
    // One error for each of the five facade calls above. The loads still return the caller's
    // default, and the save writes nothing to the preferences.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_FALSE(engine().Prefs().HasKey("k"));
}

TEST_F(SaveHandlerTest, FacadePassesCallsThroughAndHandlersOutliveTheRoot) {
    // The runtime service owns the handler, not the ZKit object, which is why destroying that
    // object further down loses neither the handler nor the saved coins.
    engine().Service<ZKitRuntime>().saveHandler = std::make_unique<PlayerPrefSaveHandler>();
    ZKit::SaveLoad::Save("coins", 120);
    EXPECT_EQ(engine().Prefs().GetInt("coins", 0), 120);
    auto& first = ZKit::Instance();
    EXPECT_EQ(&first, &ZKit::Instance());
    EXPECT_EQ(first.gameObject().Name(), "ZKit");
    EXPECT_TRUE(first.gameObject().Hidden());
    engine().Destroy(first.gameObject());
    StepFrame();
    ZKit::Instance();
    EXPECT_EQ(ZKit::SaveLoad::Load("coins", 0), 120);
}

}  // namespace
}  // namespace Zorvik
