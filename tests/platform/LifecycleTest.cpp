/*
 * Pins down when a component's lifecycle methods run, from Awake to OnDestroy, and how creation,
 * activation, reparenting, templates, scenes and engine shutdown affect them. A recording
 * component writes each call into a journal, and the tests empty it between steps and compare
 * exact sequences. Awake and OnEnable run at once on an active object, Start waits for a frame,
 * and destruction is put off to the end of one. The later tests change the world from inside
 * callbacks, while it is being torn down or built.
 */
#include <string>
#include <vector>

#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/object/World.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

// Records every moment as "name:Moment" into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};

class Recorder : public Component {
public:
    // The journal is held by reference, so it must outlive the component, whose last lines may be
    // written during teardown.
    Recorder(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;

protected:
    void Awake() override {
        // The line is written before the callback runs, so whatever the callback triggers appears
        // after it in the journal.
        j_.Add(tag_ + ":Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { j_.Add(tag_ + ":OnEnable"); }
    void Start() override {
        j_.Add(tag_ + ":Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        j_.Add(tag_ + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { j_.Add(tag_ + ":LateUpdate"); }
    void OnEndOfFrame() override { j_.Add(tag_ + ":EndOfFrame"); }
    void OnDisable() override { j_.Add(tag_ + ":OnDisable"); }
    void OnDestroy() override { j_.Add(tag_ + ":OnDestroy"); }

private:
    Journal& j_;
    std::string tag_;
};

using Lines = std::vector<std::string>;

class LifecycleTest : public EngineTest {
protected:
    Journal j;
    // Hands over the lines and leaves the journal empty, so each check covers only the steps since
    // the last.
    Lines Take() { return std::exchange(j.lines, {}); }
};

TEST_F(LifecycleTest, MomentsRunInOrderOverTheFirstFrames) {
    auto& go = engine().CreateObject("a");
    go.AddComponent<Recorder>(j, "a");
    // Awake and OnEnable run inside AddComponent, before any frame.
    EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));
    StepFrame();
    EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate", "a:EndOfFrame"}));
    StepFrame();
    EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate", "a:EndOfFrame"}));
    engine().Destroy(go);
    EXPECT_EQ(Take(), Lines{}) << "destroy is deferred";
    StepFrame();
    EXPECT_EQ(Take(), (Lines{"a:OnDisable", "a:OnDestroy"})) << "no update after Destroy was called";
}


TEST_F(LifecycleTest, InactiveObjectsWaitForTheirFirstActivation) {
    auto& parent = engine().CreateObject("parent");
    parent.SetActive(false);
    auto& child = engine().CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>(j, "c");
    auto& off = child.AddComponent<Recorder>(j, "off");
    off.SetEnabled(false);
    StepFrame();
    EXPECT_EQ(Take(), Lines{}) << "nothing runs under an inactive parent";

    parent.SetActive(true);
    // Only OnEnable depends on the component's own switch; Awake needs just an active object.
    EXPECT_EQ(Take(), (Lines{"c:Awake", "c:OnEnable", "off:Awake"})) << "a disabled component still wakes";
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c:OnDisable", "c:OnEnable"})) << "Awake runs once";
    StepFrame();
    EXPECT_EQ(Take(), (Lines{"c:Start", "c:Update", "c:LateUpdate", "c:EndOfFrame"}));
    off.SetEnabled(true);
    // Enabling calls OnEnable at once, and Start would follow in a later frame.
    EXPECT_EQ(Take(), (Lines{"off:OnEnable"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    auto& maker = engine().CreateObject("maker").AddComponent<Recorder>(j, "m");
    bool made = false;
    maker.onUpdate = [&](Recorder&) {
        // The callback runs every frame, so without the guard a new object would appear each time.
        if (made) return;
        made = true;
        engine().CreateObject("late").AddComponent<Recorder>(j, "late");
    };
    // Drops the maker's Awake and OnEnable lines, which are not under test.
    Take();
    StepFrame();
    EXPECT_EQ(Take(), (Lines{"m:Start", "m:Update", "late:Awake", "late:OnEnable", "m:LateUpdate", "m:EndOfFrame"}));
    StepFrame();
    // Start comes directly before the component's own first Update and not in a pass of its own.
    // LateUpdate and EndOfFrame each go through all components before the next phase begins.
    EXPECT_EQ(Take(), (Lines{"m:Update", "late:Start", "late:Update", "m:LateUpdate", "late:LateUpdate",
                             "m:EndOfFrame", "late:EndOfFrame"}));
}

TEST_F(LifecycleTest, ObjectDestroyedInItsOwnUpdate) {
    auto& go = engine().CreateObject("self");
    auto& rec = go.AddComponent<Recorder>(j, "s");
    auto& other = engine().CreateObject("other").AddComponent<Recorder>(j, "o");
    rec.onUpdate = [&](Recorder& r) { engine().Destroy(r.gameObject()); };
    // Once the frame has freed the object, `go` and `rec` dangle, so the later checks can only go
    // through handles.
    Handle<GameObject> hObj(go);
    Handle<Recorder> hRec(rec);
    Handle<Recorder> hOther(other);
    Take();
    StepFrame();
    // The dying object gets no LateUpdate or EndOfFrame, but its OnDisable and OnDestroy wait
    // until the other object has finished the frame.
    EXPECT_EQ(Take(), (Lines{"s:Start", "s:Update", "o:Start", "o:Update", "o:LateUpdate", "o:EndOfFrame",
                             "s:OnDisable", "s:OnDestroy"}));
    EXPECT_FALSE(hObj) << "handles read empty after the destroy phase";
    EXPECT_FALSE(hRec);
    EXPECT_TRUE(hOther);
    EXPECT_EQ(world().FindObject("self"), nullptr);
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndSkipsNeverWokenComponents) {
    auto& root = engine().CreateObject("root");
    root.AddComponent<Recorder>(j, "root");
    auto& kid = engine().CreateObject("kid", &root.transform());
    kid.AddComponent<Recorder>(j, "kid");
    auto& sleeper = engine().CreateObject("sleeper", &kid.transform());
    // Deactivated before its component is added, so that component never wakes. With no Awake
    // there is no OnDisable or OnDestroy to match, though the object is still freed.
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(j, "sleeper");
    Handle<GameObject> hSleeper(sleeper);
    Take();
    engine().Destroy(root);
    StepFrame();
    // The whole tree is disabled, parents first, before any of it gets OnDestroy.
    EXPECT_EQ(Take(), (Lines{"root:OnDisable", "kid:OnDisable", "root:OnDestroy", "kid:OnDestroy"}));
    EXPECT_FALSE(hSleeper);
    EXPECT_EQ(world().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    auto& go = engine().CreateObject("timed");
    Handle<GameObject> h(go);
    engine().Destroy(go, 0.5);
    // 29 frames make 0.483 s, just short of the delay. If the ten paused frames counted, the total
    // would pass 0.5; instead the single frame after them completes it.
    StepFrames(29, 1.0 / 60);
    EXPECT_TRUE(h);
    engine().SetTimeScale(0);
    StepFrames(10, 1.0 / 60);
    EXPECT_TRUE(h) << "paused game time does not count";
    engine().SetTimeScale(1);
    StepFrame(1.0 / 60);
    EXPECT_FALSE(h);
}

// Awake of a template's first component sees components added after it.
class NeedsSibling : public Component {
public:
    bool sawSibling = false;

protected:
    void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
};

TEST_F(LifecycleTest, TemplateBuildDefersAwakeUntilComplete) {
    engine().Templates().Register(
        "pair",
        [this](GameObject& root) {
            // Added first on purpose: outside a template build its Awake would run inside this
            // call, before the sibling exists.
            root.AddComponent<NeedsSibling>();
            root.AddComponent<Recorder>(j, "sib");
            engine().CreateObject("child", &root.transform()).AddComponent<Recorder>(j, "child");
        },
        "Pair");
    auto made = engine().Instantiate("pair");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Name(), "Pair(Clone)");
    EXPECT_TRUE(made->GetComponent<NeedsSibling>()->sawSibling);
    EXPECT_EQ(Take(), (Lines{"sib:Awake", "sib:OnEnable", "child:Awake", "child:OnEnable"}));

    // An unknown template gives an empty result and an error in the log.
    EXPECT_FALSE(engine().Instantiate("missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing"));
}

class Tag : public Component {};
class OtherTag : public Component {};

TEST_F(LifecycleTest, FindingComponents) {
    auto& root = engine().CreateObject("root");
    auto& a = engine().CreateObject("a", &root.transform());
    auto& a1 = engine().CreateObject("a1", &a.transform());
    auto& b = engine().CreateObject("b", &root.transform());
    auto& tA1 = a1.AddComponent<Tag>();
    auto& tB = b.AddComponent<Tag>();
    // Turning off a also hides a1 and its Tag from searches that skip inactive objects, although
    // a1 itself was not switched off.
    a.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Tag>(), &tB) << "inactive branch skipped";
    EXPECT_EQ(root.GetComponentInChildren<Tag>(true), &tA1) << "depth first, inactive included";
    EXPECT_EQ(root.GetComponentsInChildren<Tag>(true), (std::vector<Tag*>{&tA1, &tB}));
    EXPECT_EQ(root.GetComponentInChildren<OtherTag>(true), nullptr);

    auto& top = root.AddComponent<OtherTag>();
    auto& onA = a.AddComponent<OtherTag>();
    EXPECT_EQ(b.GetComponentInParent<OtherTag>(), &top);
    // The climb passes over the inactive a and goes on to root; it does not stop there.
    EXPECT_EQ(a1.GetComponentInParent<OtherTag>(), &top) << "inactive objects are skipped";
    EXPECT_EQ(a1.GetComponentInParent<OtherTag>(true), &onA);

    EXPECT_EQ(engine().FindFirstActive<Tag>(), &tB);
    b.SetActive(false);
    EXPECT_EQ(engine().FindFirstActive<Tag>(), nullptr);
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    auto& off = engine().CreateObject("off");
    off.SetActive(false);
    auto& go = engine().CreateObject("go");
    go.AddComponent<Recorder>(j, "g");
    Take();
    // No frame is stepped, so the change of parent itself must work out again whether the object
    // is active. The object's own flag stays on, which is why detaching it enables the component
    // again.
    go.transform().SetParent(&off.transform());
    EXPECT_EQ(Take(), (Lines{"g:OnDisable"}));
    go.transform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"g:OnEnable"}));
}

}  // namespace
}  // namespace Zorvik::Platform

namespace Zorvik::Platform {
namespace {

// Runs a callback at one moment.
class Hook : public Component {
public:
    // Either may be left empty, and that moment then does nothing.
    std::function<void(Hook&)> onDisable, onDestroy;

protected:
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

TEST(WorldTeardownTest, LastMomentsMayStillUseTheEngine) {
    // Declared outside the block because the callback writes to it while the engine is being
    // destroyed.
    int ran = 0;
    {
        Testing::HeadlessEngine h;
        auto& go = h.engine().CreateObject("last");
        go.AddComponent<Hook>().onDestroy = [&ran](Hook& self) {
            self.engine().CreateObject("made at the end");
            // Destroying an object that is already dying must not run its OnDestroy again, and the
            // count of one shows that.
            self.engine().Destroy(self.gameObject());
            ++ran;
        };
    }
    EXPECT_EQ(ran, 1);
}

TEST(WorldTeardownTest, EngineCurrentFollowsTheNewestLiveEngine) {
    auto a = std::make_unique<Engine>();
    auto b = std::make_unique<Engine>();
    // Removing the older engine leaves the current one alone, whereas removing the newest, as with
    // c below, falls back to the newest one left.
    a.reset();
    EXPECT_EQ(&Engine::Current(), b.get());
    auto c = std::make_unique<Engine>();
    c.reset();
    EXPECT_EQ(&Engine::Current(), b.get());
}

class WorldEdgeTest : public Testing::EngineTest {
protected:
    Journal j;
};

TEST_F(WorldEdgeTest, ChildMovedToALiveParentWhileItsTreeDiesIsDetached) {
    auto& pool = engine().CreateObject("pool");
    auto& doomed = engine().CreateObject("doomed");
    auto& kid = engine().CreateObject("kid", &doomed.transform());
    // The move happens inside the destroy phase, after the child is already marked to die. Unless
    // it is detached again, the pool would keep a pointer to a freed child.
    kid.AddComponent<Hook>().onDisable = [&pool](Hook& self) { self.transform().SetParent(&pool.transform()); };
    engine().Destroy(doomed);
    StepFrame();
    EXPECT_EQ(pool.transform().ChildCount(), 0) << "no freed child left under a live parent";
    EXPECT_EQ(world().FindObject("kid"), nullptr);
}

TEST_F(WorldEdgeTest, ChildTakenOutOfAPendingDestroyIsStillDestroyed) {
    auto& shelf = engine().CreateObject("shelf");
    auto& doomed = engine().CreateObject("doomed");
    auto& kid = engine().CreateObject("kid", &doomed.transform());
    Handle<GameObject> hKid(kid);
    engine().Destroy(doomed);
    // The move comes after the request but before the frame that carries it out. What dies is
    // settled when Destroy is called, so a new parent does not rescue the child.
    kid.transform().SetParent(&shelf.transform());
    StepFrame();
    EXPECT_FALSE(hKid) << "the requested destroy completes";
}

TEST_F(WorldEdgeTest, ChangesToExistingObjectsDuringABuildAreSettledAfterIt) {
    auto& hud = engine().CreateObject("hud");
    auto& rec = hud.AddComponent<Recorder>(j, "hud");
    j.lines.clear();
    // The builder touches a component outside the template. Lifecycle calls are held back during a
    // build, so this change has to be caught up afterwards, and exactly once.
    engine().Templates().Register("t", [&rec](GameObject&) { rec.SetEnabled(false); });
    engine().Instantiate("t");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"hud:OnDisable"}));
    EXPECT_FALSE(rec.IsActiveAndEnabled());
}

TEST_F(WorldEdgeTest, ObjectsMadeByASceneTeardownGoWithTheScene) {
    engine().Scenes().Register("A", 0, [](Engine& e) {
        // The orphan is created while scene A is being torn down, when A's objects are already on
        // their way out. It must not survive into scene B.
        e.CreateObject("a").AddComponent<Hook>().onDestroy = [](Hook& self) { self.engine().CreateObject("orphan"); };
    });
    engine().Scenes().Register("B", 1, [](Engine&) {});
    engine().Scenes().LoadScene("A");
    StepFrame();
    engine().Scenes().LoadScene("B");
    StepFrame();
    EXPECT_EQ(world().FindObject("orphan"), nullptr);
}

}  // namespace
}  // namespace Zorvik::Platform
