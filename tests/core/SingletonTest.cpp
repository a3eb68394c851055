/*
 * Tests the component singleton's life: it is made on first demand, or found if a scene already
 * holds one, and stays alive when scenes change. Small component types record what happened to
 * them in Awake, and handles, which turn empty when their target is destroyed, show what survived.
 * Several tests build a second engine in a loop so that each case starts without an instance.
 * Destruction takes effect during a frame, so most checks follow a StepFrame.
 */
#include <string>

#include "core/utilities/Singleton.h"
#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Utilities {
namespace {

using namespace Platform;

class Jukebox final : public Singleton<Jukebox> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        // The base runs first, as this is where the instance is stored and a duplicate is dealt
        // with. The count shows how often Awake ran on this object.
        Singleton::Awake();
        ++awakes;
    }
};

// Asks for its own instance while it is being made, before the base has
// stored it.
class SelfAsking final : public Singleton<SelfAsking> {
public:
    SelfAsking* seen = nullptr;

protected:
    void Awake() override {
        // Has to give back this very object. Making another would run that one's Awake, which
        // would ask again without end.
        seen = &Instance();
        Singleton::Awake();
    }
};

class SingletonTest : public Testing::EngineTest {
protected:
    int LiveObjectsNamed(const std::string& name) {
        int n = 0;
        // A destroyed object stays in the world's list until the destroy phase, so those already
        // marked are not counted.
        for (auto& go : world().Objects())
            if (go->Name() == name && !go->IsDestroying()) ++n;
        return n;
    }
    void RegisterTwoScenes() {
        engine().Scenes().Register("LobbyScene", 1, [](Engine& e) { e.CreateObject("lobby"); });
        engine().Scenes().Register("GamePlayScene", 2, [](Engine& e) { e.CreateObject("level"); });
    }
    void Load(const char* scene) {
        engine().Scenes().LoadScene(scene);
        // The load takes effect in the next frame, so the active scene is checked only after it.
        StepFrame();
        ASSERT_EQ(engine().Scenes().ActiveScene().name, scene);
    }
};

TEST_F(SingletonTest, MadeOnceOnDemandNamedAfterItsTypeAndKeptAcrossScenes) {
    RegisterTwoScenes();
    Load("LobbyScene");

    Jukebox& made = Jukebox::Instance();
    EXPECT_EQ(&Jukebox::Instance(), &made);
    EXPECT_EQ(made.awakes, 1);
    EXPECT_EQ(LiveObjectsNamed("Jukebox"), 1);
    EXPECT_EQ(made.gameObject().SceneId(), World::kPersistentScene);

    // Held through two scene loads; it would turn empty if either of them destroyed the instance.
    Handle<Jukebox> handle(made);
    Load("GamePlayScene");
    Load("LobbyScene");
    ASSERT_TRUE(handle);
    EXPECT_EQ(&Jukebox::Instance(), handle.Get());
    EXPECT_EQ(LiveObjectsNamed("Jukebox"), 1);
}

TEST_F(SingletonTest, FindsOnePlacedInTheScene) {
    struct Case {
        const char* name;
        bool askedWhileBuilding;  // before the placed one's Awake has run
    };
    for (const Case c : {Case{"placed and awake", false}, Case{"asked while the scene is being built", true}}) {
        SCOPED_TRACE(c.name);
        Testing::HeadlessEngine fresh;
        Engine& e = fresh.engine();
        Jukebox* placed = nullptr;
        Jukebox* found = nullptr;
        {
            // Holds back Awake until the closing brace. In the second case Instance is called
            // inside that window and must find a component that has not yet stored itself.
            World::BuildScope build(e.GetWorld());
            placed = &e.CreateObject("Placed").AddComponent<Jukebox>();
            if (c.askedWhileBuilding) found = &Jukebox::Instance();
        }
        if (!c.askedWhileBuilding) found = &Jukebox::Instance();
        fresh.StepFrame();

        EXPECT_EQ(found, placed);
        EXPECT_EQ(&Jukebox::Instance(), placed);
        EXPECT_FALSE(placed->gameObject().IsDestroying());
        EXPECT_EQ(placed->gameObject().SceneId(), World::kPersistentScene);
        // An instance made on demand is named after its type, so finding no such name proves that
        // none was made beside the placed one.
        EXPECT_EQ(e.GetWorld().FindObject("Jukebox"), nullptr);
    }
}

TEST_F(SingletonTest, ASecondOneDestroysItsWholeObject) {
    Jukebox& first = Jukebox::Instance();
    GameObject& second = engine().CreateObject("Second");
    Handle<GameObject> secondHandle(second);
    // A child of the second object, to show that the whole object goes and not just the extra
    // component.
    Handle<GameObject> child(engine().CreateObject("Child", &second.transform()));
    second.AddComponent<Jukebox>();
    StepFrame();

    EXPECT_FALSE(secondHandle);
    EXPECT_FALSE(child);
    EXPECT_EQ(&Jukebox::Instance(), &first);
    EXPECT_EQ(LiveObjectsNamed("Jukebox"), 1);
}

TEST_F(SingletonTest, MadeAgainAfterTheInstanceIsDestroyed) {
    struct Case {
        const char* name;
        bool stepBeforeAsking;
    };
    for (const Case c : {Case{"asked after the destroy phase", true}, Case{"asked in the frame of the destroy", false}}) {
        SCOPED_TRACE(c.name);
        Testing::HeadlessEngine fresh;
        Handle<Jukebox> old(Jukebox::Instance());
        fresh.engine().Destroy(old->gameObject());
        // Without this step the old object still exists, marked for destruction, when Instance is
        // called. It must be passed over, and its OnDestroy then runs after the new instance has
        // been stored.
        if (c.stepBeforeAsking) fresh.StepFrame();

        Handle<Jukebox> made(Jukebox::Instance());
        fresh.StepFrame();
        EXPECT_FALSE(old);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->awakes, 1);

        // The old one's OnDestroy must not have forgotten the new one.
        Handle<GameObject> duplicate(fresh.engine().CreateObject("Duplicate"));
        // The duplicate removes itself only if the new instance is still on record; had that been
        // forgotten, the duplicate would have taken its place.
        duplicate->AddComponent<Jukebox>();
        fresh.StepFrame();
        EXPECT_FALSE(duplicate);
        EXPECT_EQ(&Jukebox::Instance(), made.Get());
    }
}

TEST_F(SingletonTest, MayAskForItselfWhileBeingMade) {
    SelfAsking& made = SelfAsking::Instance();
    EXPECT_EQ(made.seen, &made);
    EXPECT_EQ(LiveObjectsNamed("SelfAsking"), 1);
}

}  // namespace
}  // namespace Zorvik::Utilities
