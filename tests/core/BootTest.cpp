/*
 * Drives start-up on an engine stepped frame by frame, from the scene at build index 0 until the
 * one at index 1 is active. ContentDir puts a catalog and its JSON files in a temporary folder,
 * UseContent points the asset loader there, and RegisterScenes builds a Boot component with a
 * config key and a template key per slot. Content, types, templates and slot actions are set up
 * before scene 0 loads, since start-up draws on them as it runs. Results come back through a
 * journal of slot numbers, the recorded progress values, a static load counter and the captured
 * log.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreInstaller.h"
#include "core/boot/Boot.h"
#include "core/boot/BootScene.h"
#include "core/sdk/BaseGameData.h"
#include "core/sdk/ZKit.h"
#include "platform/assets/AssetLoader.h"
#include "platform/object/TemplateRegistry.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Demo {
namespace {

using namespace Platform;
namespace fs = std::filesystem;
using Journal = std::vector<std::string>;

// A saved-state asset that records its LoadData calls.
class CountingData final : public BaseGameData {
public:
    // Static because the loader makes the assets and the tests never hold one. It outlives a test,
    // so the fixture's constructor sets it back to 0.
    static inline int loads = 0;
    void LoadData() override { ++loads; }
};

// A component that is also a calendar handler. Its methods do nothing, as the test only asks
// whether this very type turns up among the boot object's handlers.
class DailyManagerStub final : public Component, public ICalendarHandler {
public:
    void OnCalendarInitialize(bool) override {}
    void HandleDailyReset() override {}
};

// Writes a small content folder for one test.
class ContentDir {
public:
    // Clears the folder first, so files left by an earlier case of the same test cannot stand in
    // for ones this case leaves out.
    explicit ContentDir(const std::string& catalog) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "catalog.json") << catalog;
    }
    // The folder goes with this object, so keep it in scope until the last asset has loaded.
    ~ContentDir() { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the file is complete when this
    // returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // Process id plus test name keeps parallel runs apart. The test name exists only while a test
    // runs, so create a ContentDir inside a test, not as a global.
    fs::path dir = fs::temp_directory_path() /
                   ("emberlane-boot-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

class BootTest : public Testing::EngineTest {
protected:
    BootTest() { CountingData::loads = 0; }
    // The registered names must match the catalog's "type" texts. Call it before scene 0 loads.
    void UseContent(const ContentDir& content) {
        auto& loader = engine().Service<AssetLoader>();
        loader.SetContentDirectory(content.dir);
        loader.Types().Register<CountingData>("CountingData");
        loader.Types().Register<ZKitConfig>("ZKitConfig");
    }
    // The boot scene at 0, an empty scene at 1; a template per slot.
    void RegisterScenes(std::array<std::string, kBootSlotCount> templates, std::string configKey = "config") {
        // Captures copies, because the builder runs when the scene loads, after this method's
        // parameters are gone.
        engine().Scenes().Register("Boot", 0, [templates, configKey](Engine& e) {
            auto& boot = e.CreateObject("Boot").AddComponent<Boot>();
            boot.configKey = configKey;
            boot.managerTemplates = templates;
        });
        engine().Scenes().Register("GamePlayScene", 1, [](Engine& e) { e.CreateObject("level"); });
    }
    // Leaves scene 0 alone if it is already active, so a test can load it, look at the first frame
    // and then carry on here. The frame limit turns a stuck start-up into a failed expectation in
    // the caller instead of an endless loop.
    void RunToScene1(int maxFrames = 400) {
        if (engine().Scenes().ActiveScene().buildIndex != 0) engine().Scenes().LoadScene(0);
        for (int i = 0; i < maxFrames && engine().Scenes().ActiveScene().buildIndex != 1; ++i) StepFrame();
    }
    std::vector<float> progress;
    // Held in the fixture so that it lasts beyond WatchProgressOnFirstFrame; declared after the
    // vector it fills, so it is destroyed first.
    Subscription watch;
    // Call after LoadScene(0). A failed assert leaves just this helper, not the test; progress
    // then stays empty and the caller's checks fail.
    void WatchProgressOnFirstFrame() {
        StepFrame();  // the boot scene is built
        auto* p = Boot::Progress();
        ASSERT_NE(p, nullptr);
        watch = p->Subscribe([this](const float& v) { progress.push_back(v); });
    }
};

// Four entries carry the preload label, but only three are CountingData, hence the 3 loads
// expected of a full preload. Two keys share config.json, so both give the same settings.
const char* kCatalog = R"({"entries": {
    "config": {"kind": "data", "file": "config.json", "type": "ZKitConfig"},
    "zkit_config": {"kind": "data", "file": "config.json", "type": "ZKitConfig"},
    "data.a": {"kind": "data", "file": "a.json", "type": "CountingData", "labels": ["preload"]},
    "data.b": {"kind": "data", "file": "b.json", "type": "CountingData", "labels": ["preload"]},
    "data.c": {"kind": "data", "file": "c.json", "type": "CountingData", "labels": ["preload"]},
    "plain": {"kind": "data", "file": "cfg2.json", "type": "ZKitConfig", "labels": ["preload"]}
}})";

// Writes every file kCatalog names. The config argument reaches config.json alone; cfg2.json stays
// {}.
ContentDir MakeContent(const std::string& config = "{}") {
    ContentDir c(kCatalog);
    for (auto name : {"a.json", "b.json", "c.json", "cfg2.json"}) c.Write(name, "{}");
    c.Write("config.json", config);
    return c;
}

// Each templated slot gets an empty template and an action that notes its slot number, so the
// journal shows both which slots were built and in what order.
TEST_F(BootTest, CompositionFollowsSwitchesAndTemplatesInSlotOrder) {
    struct Case {
        const char* name;
        std::string config;
        std::vector<BootSlot> templated;
        Journal expected;
    };
    const std::vector<BootSlot> all = {BootSlot::GameCurrency, BootSlot::Inventory,    BootSlot::DailyReward,
                                       BootSlot::PiggyBank,    BootSlot::StarChest,    BootSlot::Notification,
                                       BootSlot::GameServices};
    const std::string allOff = R"({"enableGameCurrency": false, "enableDailyReward": false, "enablePiggyBank": false,
        "enableStarChest": false, "enableNotification": false, "enableGameServices": false})";
    // Third row traced: keys[1] is "slot1", keys[4] is "slot4" and the other five stay empty.
    // Every switch is on, yet only 1 and 4 appear, so a slot needs its template as well as its
    // switch.
    const Case cases[] = {
        {"all on, all set", "{}", all, {"0", "1", "2", "3", "4", "5", "6"}},
        {"all off: the inventory has no switch", allOff, all, {"1"}},
        {"switch on, template unset", "{}", {BootSlot::Inventory, BootSlot::StarChest}, {"1", "4"}},
        {"nothing set", allOff, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::HeadlessEngine fresh;  // a fresh engine per case
        Engine& e = fresh.engine();
        auto content = MakeContent(c.config);
        auto& loader = e.Service<AssetLoader>();
        loader.SetContentDirectory(content.dir);
        loader.Types().Register<CountingData>("CountingData");
        loader.Types().Register<ZKitConfig>("ZKitConfig");
        Journal made;
        std::array<std::string, kBootSlotCount> keys;
        for (BootSlot s : c.templated) {
            const int i = static_cast<int>(s);
            keys[static_cast<std::size_t>(i)] = "slot" + std::to_string(i);
            e.Templates().Register(keys[static_cast<std::size_t>(i)], [](GameObject&) {});
            // Takes i by value, as it ends with this pass of the loop, and the journal by
            // reference, to be read after the run.
            e.Service<BootComposition>().SetAction(s, [&made, i](Boot&, GameObject&) { made.push_back(std::to_string(i)); });
        }
        e.Scenes().Register("Boot", 0, [keys](Engine& en) {
            auto& boot = en.CreateObject("Boot").AddComponent<Boot>();
            boot.configKey = "config";
            boot.managerTemplates = keys;
        });
        e.Scenes().Register("GamePlayScene", 1, [](Engine&) {});
        e.Scenes().LoadScene(0);
        for (int i = 0; i < 200 && e.Scenes().ActiveScene().buildIndex != 1; ++i) fresh.StepFrame();
        EXPECT_EQ(made, c.expected);
        EXPECT_EQ(e.Scenes().ActiveScene().name, "GamePlayScene") << "start-up runs to the finish step";
    }
}

// One asset per frame spreads the four preloads over several frames, which gives the progress
// values between 0 and 1 that are checked here.
TEST_F(BootTest, ProgressRisesOverThePreloadThenReachesOne) {
    auto content = MakeContent();
    UseContent(content);
    engine().Service<AssetLoader>().SetAssetsPerFrame(1);
    RegisterScenes({});
    engine().Scenes().LoadScene(0);
    WatchProgressOnFirstFrame();
    RunToScene1();
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.f);
    EXPECT_EQ(progress.back(), 1.f);
    // Skips the first and last values, checked above. Those between must rise strictly within 0.1
    // to 0.8; the 1e-6 allows for float rounding at the top.
    for (std::size_t i = 1; i + 1 < progress.size(); ++i) {
        EXPECT_GE(progress[i], 0.1f);
        EXPECT_LE(progress[i], 0.8f + 1e-6f);
        EXPECT_GT(progress[i], progress[i - 1]);
    }
    EXPECT_EQ(CountingData::loads, 3) << "LoadData once per saved-state asset";
}

// Hands the boot driver a preload that finished before it first looks.
class DonePreloadBoot final : public Boot {
public:
    // Set by the scene builder, before start-up asks for the preload.
    std::shared_ptr<LabelLoadOperation> done;

protected:
    std::shared_ptr<LabelLoadOperation> StartPreloadLoad() override { return done; }
};

// The load is run to its end before the scene exists, so the driver has no unfinished preload to
// report on and no value may appear between 0 and 1.
TEST_F(BootTest, APreloadAlreadyDoneGivesExactlyZeroThenOne) {
    auto content = MakeContent();
    UseContent(content);
    auto done = engine().Service<AssetLoader>().LoadAssetsByLabel("preload");
    while (!done->IsDone()) StepFrame();
    // The captured shared_ptr keeps the finished operation alive until the scene is built.
    engine().Scenes().Register("Boot", 0, [done](Engine& e) {
        auto& boot = e.CreateObject("Boot").AddComponent<DonePreloadBoot>();
        boot.configKey = "config";
        boot.done = done;
    });
    engine().Scenes().Register("GamePlayScene", 1, [](Engine&) {});
    engine().Scenes().LoadScene(0);
    WatchProgressOnFirstFrame();
    RunToScene1();
    EXPECT_EQ(progress, (std::vector<float>{0.f, 1.f}));
}

TEST_F(BootTest, MissingConfigAndFailedPreloadAreLoggedAndStartUpGoesOn) {
    // data.bad names a file that is never written, so the preload fails in part while data.a still
    // loads. The catalog has no config entry at all.
    ContentDir content(R"({"entries": {
        "data.a": {"kind": "data", "file": "a.json", "type": "CountingData", "labels": ["preload"]},
        "data.bad": {"kind": "data", "file": "missing.json", "type": "CountingData", "labels": ["preload"]}
    }})");
    content.Write("a.json", "{}");
    UseContent(content);
    engine().Templates().Register("inv", [](GameObject&) {});
    std::array<std::string, kBootSlotCount> keys;
    keys[0] = "inv";  // currency slot: its switch must read as on
    RegisterScenes(keys, "no_such_config");
    bool made = false;
    engine().Service<BootComposition>().SetAction(BootSlot::GameCurrency, [&](Boot&, GameObject&) { made = true; });
    RunToScene1();
    EXPECT_EQ(engine().Scenes().ActiveScene().name, "GamePlayScene");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preload of \"preload\" failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no ZKitConfig"));
    EXPECT_TRUE(made) << "defaults: every switch on";
    EXPECT_EQ(CountingData::loads, 1) << "what did load gets its saved state";
}

// The template's component must be found as a handler without the test setting any slot action.
TEST_F(BootTest, DailyRewardSlotBecomesTheCalendarHandler) {
    auto content = MakeContent();
    UseContent(content);
    engine().Templates().Register("daily", [](GameObject& go) { go.AddComponent<DailyManagerStub>(); });
    std::array<std::string, kBootSlotCount> keys;
    keys[static_cast<int>(BootSlot::DailyReward)] = "daily";
    RegisterScenes(keys);
    engine().Scenes().LoadScene(0);
    StepFrame();
    Boot* boot = Boot::Instance();
    ASSERT_NE(boot, nullptr);
    EXPECT_TRUE(boot->CalendarHandlers().empty());
    // Stops at progress 1 rather than at scene 1, because the handlers are read from the Boot
    // object, which goes away with its scene.
    for (int i = 0; i < 100 && boot->CurrentProgress() < 1.f; ++i) StepFrame();
    auto handlers = boot->CalendarHandlers();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_NE(dynamic_cast<DailyManagerStub*>(handlers[0].Get()), nullptr);
}

// Registers scene 1 only; scene 0 comes from the install, so this runs the installed boot scene
// and not one built by RegisterScenes.
TEST_F(BootTest, FromBootSceneToBuildIndexOneWithTheLogInOrder) {
    CoreInstaller::Install(engine());
    auto content = MakeContent();
    UseContent(content);
    engine().Scenes().Register("GamePlayScene", 1, [](Engine&) {});
    RunToScene1();
    ASSERT_EQ(engine().Scenes().ActiveScene().name, "GamePlayScene");
    const std::vector<std::string> expected = {"Save handler: the platform's cloud key/value store",
                                               "Load cloud result: True"};
    // Counts expected lines met in order; other lines may lie between. Were the two swapped in the
    // log, only the save handler line would match and this would end at 1.
    std::size_t at = 0;
    for (auto& line : log.Lines())
        if (at < expected.size() && line.text == expected[at]) ++at;
    EXPECT_EQ(at, expected.size());
    EXPECT_TRUE(ZKit::FinishLoad());
    for (auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    EXPECT_EQ(Boot::Instance(), nullptr) << "the boot scene is gone";
}

}  // namespace
}  // namespace Zorvik::Demo
