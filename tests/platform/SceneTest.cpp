/*
 * Scenes are registered whose builders each make one object, and a Marker component on it logs its
 * lifecycle calls. The tests queue loads, step a frame, and read from that log what was torn down
 * and built, and in which order. Handles returned by LoadScene are checked for progress, failure
 * and completion. A separate test covers how a transform keeps its values when it changes parent.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Calls = std::vector<std::string>;

class Marker : public Component {
public:
    explicit Marker(Calls& c) : calls_(c) {}

protected:
    void Awake() override { calls_.push_back(Name() + ":Awake"); }
    void OnDisable() override { calls_.push_back(Name() + ":OnDisable"); }
    void OnDestroy() override { calls_.push_back(Name() + ":OnDestroy"); }

private:
    Calls& calls_;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        for (auto [name, index] : {std::pair{"Boot", 0}, {"Lobby", 1}, {"Level", 2}}) {
            // The builder runs in a later frame, long after this loop, so it captures its own copy
            // of the name.
            std::string n = name;
            engine().Scenes().Register(n, index, [this, n](Engine& e) {
                e.CreateObject(n + "-object").AddComponent<Marker>(calls);
            });
        }
    }
    Calls calls;
    Calls Take() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, SingleLoadReplacesTheSceneOnALaterFrameAndKeepsPersistentObjects) {
    auto boot = engine().Scenes().LoadScene(0);
    EXPECT_FALSE(boot->IsDone()) << "never inside the call";
    StepFrame();
    ASSERT_TRUE(boot->IsDone());
    EXPECT_EQ(engine().Scenes().ActiveScene().name, "Boot");
    auto& keeper = engine().CreateObject("keeper");
    keeper.AddComponent<Marker>(calls);
    engine().DontDestroyOnLoad(keeper);
    // Drops the Awake lines of Boot-object and keeper, so that the next check sees the swap alone.
    Take();

    auto lobby = engine().Scenes().LoadScene("Lobby");
    Calls atCompletion;
    // Copies the log at the moment of completion. Reading it after the frame could not tell
    // whether the callback ran before or after the new scene's Awake.
    lobby->OnCompleted([&] { atCompletion = calls; });
    EXPECT_EQ(lobby->Progress(), 0.f);
    StepFrame();
    EXPECT_TRUE(lobby->IsDone());
    EXPECT_FALSE(lobby->Failed());
    EXPECT_EQ(lobby->Progress(), 1.f);
    // The old scene is gone completely before the new one is built. The keeper has a Marker too,
    // and its absence here shows that it is not disabled on the way across.
    EXPECT_EQ(Take(), (Calls{"Boot-object:OnDisable", "Boot-object:OnDestroy", "Lobby-object:Awake"}));
    EXPECT_EQ(atCompletion, (Calls{"Boot-object:OnDisable", "Boot-object:OnDestroy", "Lobby-object:Awake"}))
        << "the new scene is awake when the callback runs";
    EXPECT_NE(world().FindObject("keeper"), nullptr);
    EXPECT_EQ(world().FindObject("Boot-object"), nullptr);
    EXPECT_EQ(engine().Scenes().ActiveScene().name, "Lobby");
}

TEST_F(SceneTest, ReloadAndUnknownScenes) {
    engine().Scenes().LoadScene("Level");
    StepFrame();
    Take();
    engine().Scenes().ReloadActiveScene();
    StepFrame();
    EXPECT_EQ(Take(), (Calls{"Level-object:OnDisable", "Level-object:OnDestroy", "Level-object:Awake"}));
    // The old object has already left the world in the frame of the reload, although it shares its
    // name with the new one.
    EXPECT_EQ(world().ObjectCount(), 1u);

    // An unknown name or index gives back an operation that is finished and failed straight away,
    // so a caller who waits for IsDone() must also ask Failed().
    for (auto op : {engine().Scenes().LoadScene("Nowhere"), engine().Scenes().LoadScene(9)}) {
        EXPECT_TRUE(op->IsDone());
        EXPECT_TRUE(op->Failed());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // A frame has to pass to show that the failed loads queued nothing.
    StepFrame();
    EXPECT_EQ(engine().Scenes().ActiveScene().name, "Level");
}

TEST_F(SceneTest, ObjectsMadeBeforeAnySceneBelongToTheFirstScene) {
    // Made while no scene is active, the object still goes with the first load. To stay it would
    // need DontDestroyOnLoad, like the keeper above.
    engine().CreateObject("loose").AddComponent<Marker>(calls);
    engine().Scenes().LoadScene("Boot");
    StepFrame();
    EXPECT_EQ(world().FindObject("loose"), nullptr);
}

TEST(TransformTest, ReparentKeepsWorldOrLocalValues) {
    Testing::HeadlessEngine h;
    auto& parent = h.engine().CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalRotation(90);

    auto& a = h.engine().CreateObject("a");
    a.transform().SetLocalPosition({10, 4, 0});
    // With true the world values hold, so the local ones must undo the parent: rotation -90 and
    // scale 0.5.
    a.transform().SetParent(&parent.transform(), true);
    Vec3 wp = a.transform().Position();
    EXPECT_NEAR(wp.x, 10, 1e-4);
    EXPECT_NEAR(wp.y, 4, 1e-4);
    EXPECT_NEAR(a.transform().LocalPosition().x, 2, 1e-4) << "(0,4) rotated back by 90 and halved";
    EXPECT_NEAR(a.transform().LocalPosition().y, 0, 1e-4);
    EXPECT_NEAR(a.transform().LossyScale().x, 1, 1e-5);
    EXPECT_NEAR(a.transform().Rotation(), 0, 1e-4);

    auto& b = h.engine().CreateObject("b");
    b.transform().SetLocalPosition({1, 0, 0});
    // With false the local values hold and the object moves: (1, 0) doubled and turned by 90
    // degrees is (0, 2), which added to (10, 0) gives (10, 2).
    b.transform().SetParent(&parent.transform(), false);
    EXPECT_EQ(b.transform().LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_NEAR(b.transform().Position().x, 10, 1e-4);
    EXPECT_NEAR(b.transform().Position().y, 2, 1e-4);

    // b is already a child of parent. The refused call leaves the existing hierarchy untouched.
    parent.transform().SetParent(&b.transform());
    EXPECT_EQ(parent.transform().Parent(), nullptr) << "a cycle is refused";
    EXPECT_EQ(parent.transform().Find("b"), &b.transform());
}

}  // namespace
}  // namespace Zorvik::Platform

namespace Zorvik::Platform {
namespace {

TEST_F(SceneTest, TwoLoadsInOneFrameBuildOnlyTheLast) {
    auto lobby = engine().Scenes().LoadScene("Lobby");
    auto level = engine().Scenes().LoadScene("Level");
    StepFrame();
    // The overtaken load also reports done although its scene is never built, so IsDone() alone
    // does not prove that the scene asked for is the active one.
    EXPECT_TRUE(lobby->IsDone());
    EXPECT_TRUE(level->IsDone());
    EXPECT_EQ(engine().Scenes().ActiveScene().name, "Level");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Lobby-object:Awake"), 0);
}

}  // namespace
}  // namespace Zorvik::Platform
