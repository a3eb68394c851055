/*
 * Covers a set of small components: background scaling, sound on click, event relays, delayed
 * destruction, a drawn cursor and the version label. Most tests walk a table of cases on a
 * headless engine, drive it with steps and pointer input, and compare transforms, the sound
 * journal or the log. When a component reads its setup matters throughout. Some look for their
 * partner as soon as they are added, while others wait for the first frame, so fields set right
 * after AddComponent still count.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/components/AnimEvent.h"
#include "core/components/AudioButton.h"
#include "core/components/CustomCursor.h"
#include "core/components/GameVersionText.h"
#include "core/components/SFXClipPlayer.h"
#include "core/components/ScaleBG.h"
#include "core/components/SelfDestroy.h"
#include "core/utilities/ObjectLifeCycleHandler.h"
#include "platform/SceneManager.h"
#include "platform/audio/SoundManager.h"
#include "platform/input/CursorState.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform/UiTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Journal = std::vector<std::string>;

class SmallComponentsTest : public Testing::UiTest {
protected:
    SoundManager& sound() { return engine().Service<SoundManager>(); }
    // Copied into a vector so that it can be compared with a case's expected list.
    std::vector<SoundEvent> Sounds() { return {sound().Journal().begin(), sound().Journal().end()}; }
};

TEST_F(SmallComponentsTest, ScaleBGCoversTallerScreensOnItsFirstFrame) {
    struct Case {
        const char* name;
        Vec2 screen;
        float referenceWidth = 1080, referenceHeight = 1920;
        Vec3 expected;
        bool warns = false;
    };
    // Three different values, so a scale that was left alone can't be mistaken for a computed one.
    // A valid reference also sets z to 1, replacing the 3.
    const Vec3 kUntouched{0.5f, 0.7f, 3};
    // The taller phone gives 2400 / 1920 = 1.25. The taller and wider one gives 1440 / 1080 = 4/3,
    // not the height's 5/3. The tablet exceeds the reference both ways but is less tall for its
    // width, so it stays at 1, as does a smaller screen of the same shape. A reference that is
    // zero or negative changes nothing and logs one warning.
    const Case cases[] = {
        {"the reference size", {1080, 1920}, 1080, 1920, {1, 1, 1}},
        {"a taller phone", {1080, 2400}, 1080, 1920, {1.25f, 1.25f, 1}},
        {"taller and wider", {1440, 3200}, 1080, 1920, {4.f / 3, 4.f / 3, 1}},
        {"a tablet never shrinks it", {1536, 2048}, 1080, 1920, {1, 1, 1}},
        {"a smaller screen of the same shape", {720, 1280}, 1080, 1920, {1, 1, 1}},
        {"a reference width of 0", {1080, 2400}, 0, 1920, kUntouched, true},
        {"a negative reference height", {1080, 2400}, 1080, -1, kUntouched, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        engine().Service<Input>().SetScreenSize(c.screen);
        auto& bg = engine().CreateObject("bg").AddComponent<ScaleBG>();
        // Set after the component was added, which is early enough because the scaling waits for
        // the first frame.
        bg.ReferenceWidth = c.referenceWidth;
        bg.ReferenceHeight = c.referenceHeight;
        bg.transform().SetLocalScale(kUntouched);
        StepFrame();
        const Vec3 s = bg.transform().LocalScale();
        EXPECT_FLOAT_EQ(s.x, c.expected.x);
        EXPECT_FLOAT_EQ(s.y, c.expected.y);
        EXPECT_FLOAT_EQ(s.z, c.expected.z);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0);

        // A far taller screen, twice the reference height, which would change the scale if it were
        // computed again.
        engine().Service<Input>().SetScreenSize({1080, 3840});  // computed once only
        StepFrame();
        EXPECT_EQ(bg.transform().LocalScale(), s);
    }
}

TEST_F(SmallComponentsTest, ScaleBGSimplifiesRatios) {
    struct Case {
        int w, h, rw, rh;
    };
    // Both numbers are divided by their greatest common divisor: 120 for 1080 x 1920, and 160 for
    // 1440 x 3200, which gives 9 and 20. With one zero the other number is the divisor, so 7 and 0
    // give 1 and 0. Two zeros must come back without a division by zero. The sign stays where it
    // was: -4 and 6 give -2 and 3.
    const Case cases[] = {{1080, 1920, 9, 16}, {1440, 3200, 9, 20}, {7, 0, 1, 0}, {0, 0, 0, 0}, {-4, 6, -2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(ScaleBG::GetSimplifiedRatio(c.w, c.h), std::make_pair(c.rw, c.rh));
    }
}

TEST_F(SmallComponentsTest, SoundComponentsPlayTheirClipOnceOnTheEffectTrack) {
    auto ownClip = std::make_shared<SoundClip>();
    ownClip->name = "own_chime";
    // Silent samples are enough, since the journal records the clip's name and not its sound.
    ownClip->samples.assign(100, 0);
    struct Case {
        const char* name;
        SfxClip clip;
        std::vector<SoundEvent> expected;
    };
    const Case cases[] = {
        {"a library clip by name", SfxClip("tap"), {{SoundTrack::Sfx, "tap", 1, 1}}},
        {"a clip of its own", SfxClip(SoundClipPtr(ownClip)), {{SoundTrack::Sfx, "own_chime", 1, 1}}},
        {"no clip", SfxClip(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = ImageBox("sound button", {100, 100, 200, 200});
        // Added before AudioButton, which looks for its Button at the moment it is added.
        go.AddComponent<Button>();
        go.AddComponent<AudioButton>().clip = c.clip;
        auto& player = go.AddComponent<SFXClipPlayer>();
        player.clip = c.clip;

        // The same clip goes through both routes, a tap on the button and a direct call. The
        // journal and the log are cleared before each, so one sound is expected per route, not two
        // in total.
        for (const char* how : {"clicked", "played"}) {
            SCOPED_TRACE(how);
            sound().ClearJournal();
            log.Clear();
            if (std::string(how) == "clicked") {
                pointer().Tap(CenterOf(go));
                // Leaves frames for the tap to be handled, since a click is not delivered inside
                // the Tap call.
                StepFrames(3);
            } else {
                player.Play();
            }
            EXPECT_EQ(Sounds(), c.expected);
            // A missing clip is reported by exactly one warning instead of a sound.
            EXPECT_EQ(log.Count(LogLevel::Warning), c.expected.empty() ? 1 : 0);
        }
        engine().Destroy(go);
        StepFrame();
    }
}

TEST_F(SmallComponentsTest, AudioButtonStopsListeningWhenRemoved) {
    GameObject& go = ImageBox("sound button", {100, 100, 200, 200});
    auto& button = go.AddComponent<Button>();
    go.AddComponent<AudioButton>().clip = "tap";
    ASSERT_EQ(button.OnClick().ListenerCount(), 1u);

    // Only the component is destroyed. The Button stays and can still be clicked, so a listener
    // left behind would call into a removed object.
    engine().Destroy(*go.GetComponent<AudioButton>());
    StepFrame();
    EXPECT_EQ(button.OnClick().ListenerCount(), 0u);
    pointer().Tap(CenterOf(go));
    StepFrames(3);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SmallComponentsTest, AudioButtonWithoutAButtonWarns) {
    ImageBox("no button", {100, 100, 200, 200}).AddComponent<AudioButton>().clip = "tap";
    // Checked without stepping a frame: the search for a Button happens while the component is
    // being added.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "found no Button"));
}

TEST_F(SmallComponentsTest, LifeCycleAndAnimationEventsRunWhatIsWired) {
    Journal journal;
    // Makes a callback that appends one word. It holds the journal by reference, so the journal is
    // declared first and outlives the objects that call it.
    auto note = [&journal](const char* what) { return [&journal, what] { journal.push_back(what); }; };
    GameObject* go = nullptr;
    AnimEvent* anim = nullptr;
    {
        World::BuildScope build(world());  // fields are set before Awake, as a template would
        go = &engine().CreateObject("handler");
        auto& handler = go->AddComponent<Zorvik::Utilities::ObjectLifeCycleHandler>();
        handler.OnAwakeEvent = note("awake");
        handler.OnEnableEvent = note("enable");
        handler.OnDisableEvent = note("disable");
        handler.OnDestroyEvent = note("destroy");
        // With its events empty, this one goes through the same moments as the other, and each has
        // to pass without calling an empty function.
        go->AddComponent<Zorvik::Utilities::ObjectLifeCycleHandler>();  // nothing wired
        anim = &go->AddComponent<AnimEvent>();
        anim->OnDoneEvent = note("done");
        go->AddComponent<AnimEvent>().OnDone();  // nothing wired
    }
    go->SetActive(false);
    go->SetActive(true);
    anim->OnDone();
    engine().Destroy(*go);
    StepFrame();
    // Awake and the first enable come when the build scope closes. Switching the object off and on
    // adds one disable and one enable but no second awake, and destroying an active object
    // disables it first.
    EXPECT_EQ(journal, (Journal{"awake", "enable", "disable", "enable", "done", "disable", "destroy"}));
}

TEST_F(SmallComponentsTest, SelfDestroyRemovesItsObjectAfterTheDelay) {
    struct Case {
        const char* name;
        float delay;
        double aliveAt;  // seconds after the call: still there
        double goneBy;   // seconds after the call: gone, with its children
    };
    // The second case checks on either side of the half second, at 0.45 and 0.55. With no delay
    // the object is still there right after the call and gone one frame later.
    const Case cases[] = {
        {"at once", 0, 0, 1.0 / 60},
        {"after half a second", 0.5f, 0.45, 0.55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = engine().CreateObject("popup");
        Handle<GameObject> self(go);
        Handle<GameObject> child(engine().CreateObject("child", &go.transform()));
        go.AddComponent<SelfDestroy>().Destroy(c.delay);
        // Skipped at zero, because the object has to be seen alive before any frame has run.
        if (c.aliveAt > 0) StepSeconds(c.aliveAt);
        EXPECT_TRUE(self);
        StepSeconds(c.goneBy - c.aliveAt);
        EXPECT_FALSE(self);
        EXPECT_FALSE(child);
    }
}

TEST_F(SmallComponentsTest, CustomCursorFollowsThePointerAndHidesTheSystemCursor) {
    struct Case {
        const char* name;
        Vec2 screen;         // the canvas is 1080 x 1920 units on it
        Vec3 parentScale;    // the cursor's parent element
        Vec3 cursorScale;
    };
    // On the half-size screen one pixel is two canvas units, so the pointer at (100, 200) lies at
    // (200, 400) on the canvas. In the last case the parent's scale of 2 also halves the distance
    // to set inside it, while the cursor's own uneven scale must not move its tip.
    const Case cases[] = {
        {"one unit per pixel", {1080, 1920}, {1, 1, 1}, {1, 1, 1}},
        {"a half-size screen", {540, 960}, {1, 1, 1}, {1, 1, 1}},
        {"under a scaled parent, scaled itself", {1080, 1920}, {2, 2, 1}, {0.5f, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::HeadlessEngine fresh;
        Engine& e = fresh.engine();
        e.Service<Input>().SetScreenSize(c.screen);
        e.Scenes().Register("LobbyScene", 1, [](Engine&) {});

        auto& canvas = e.CreateObject("CursorCanvas").AddComponent<Canvas>();
        GameObject& holder = e.CreateObject("holder", &canvas.transform());
        auto& holderRect = RectTransform::Ensure(holder);
        // Anchored off-centre and shifted, so a cursor placed without regard to its parent's
        // position would miss the pointer.
        holderRect.Place({0.25f, 0.25f}, {300, 300}, {40, -20});
        holder.transform().SetLocalScale(c.parentScale);
        GameObject& arrow = e.CreateObject("arrow", &holder.transform());
        auto& arrowRect = RectTransform::Ensure(arrow);
        arrowRect.Place({0.5f, 0.5f}, {64, 64});
        // Scaling works about the pivot, so with the pivot on the tip the tip stays under the
        // pointer at any cursor scale.
        arrowRect.SetPivot({0, 1});  // the tip at the top-left
        arrow.transform().SetLocalScale(c.cursorScale);
        // Placed on the canvas object, the root of the holder and the arrow, so keeping this
        // object across scenes keeps the whole drawn cursor.
        auto& cursor = canvas.gameObject().AddComponent<CustomCursor>();
        cursor.cursorUI = Handle<RectTransform>(arrowRect);
        cursor.hideCursor = true;

        fresh.StepFrame();
        EXPECT_FALSE(e.Service<CursorState>().SystemCursorVisible());

        // The second point is the last pixel in the far corner, (1079, 1919) on the full screen,
        // where an error in scale would be largest.
        for (Vec2 p : {Vec2{100, 200}, Vec2{c.screen.x - 1, c.screen.y - 1}}) {
            e.Service<Input>().PushPointer(PointerAction::Move, p);
            fresh.StepFrame();
            const Vec2 tip = canvas.CanvasToScreen(arrowRect.Frame().origin);
            EXPECT_NEAR(tip.x, p.x, 0.01f);
            EXPECT_NEAR(tip.y, p.y, 0.01f);
        }

        Handle<CustomCursor> kept(cursor);
        Handle<GameObject> sceneObject(e.CreateObject("scene object"));
        e.Scenes().LoadScene("LobbyScene");
        fresh.StepFrame();
        // An ordinary object is lost in the same load, which proves that the scene really changed.
        EXPECT_FALSE(sceneObject);
        EXPECT_TRUE(kept);
    }
}

TEST_F(SmallComponentsTest, CustomCursorLeavesTheSystemCursorUnlessAsked) {
    auto& cursor = engine().CreateObject("cursor").AddComponent<CustomCursor>();
    // No cursorUI is set here either, so the frame must also pass without an element to move.
    cursor.hideCursor = false;
    StepFrame();
    EXPECT_TRUE(engine().Service<CursorState>().SystemCursorVisible());
}

TEST_F(SmallComponentsTest, GameVersionTextShowsTheVersionFromTheFirstFrame) {
    GameObject& go = Box("version", {0, 0, 300, 60});
    auto& label = go.AddComponent<TextLabel>();
    go.AddComponent<GameVersionText>();
    // The text is written on the first frame, not when the component is added.
    EXPECT_EQ(label.Text(), "");
    StepFrame();
    EXPECT_EQ(label.Text(), "v1.0.0");

    Box("no label", {0, 0, 300, 60}).AddComponent<GameVersionText>();
    // The missing label, in contrast, is reported at once, before any frame runs.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "found no TextLabel"));
}

}  // namespace
}  // namespace Emberlane
