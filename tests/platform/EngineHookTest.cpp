/*
 * Covers callbacks hooked into the engine's frame: the order they run in, how their subscription
 * ends them, and what happens when one is added in the middle of a frame. Hooks write names into a
 * journal, which the tests compare after stepping whole frames.
 */
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Journal = std::vector<std::string>;

class EngineHookTest : public Testing::EngineTest {
protected:
    // The caller must keep the returned subscription, since dropping it removes the hook. The name
    // is captured by value because the hook outlives this call.
    Subscription Add(Engine::Phase phase, int order, std::string name) {
        return engine().AddHook(phase, order, [this, name] { journal.push_back(name); });
    }
    Journal journal;
};

TEST_F(EngineHookTest, RunByPhaseThenByOrderNotByAddition) {
    CompositeSubscription hooks;
    Add(Engine::Phase::EndOfFrame, 0, "end").AddTo(hooks);
    Add(Engine::Phase::Input, 300, "input 300").AddTo(hooks);
    Add(Engine::Phase::Tweens, 0, "tweens").AddTo(hooks);
    Add(Engine::Phase::Input, 100, "input 100 first").AddTo(hooks);
    Add(Engine::Phase::Input, 100, "input 100 second").AddTo(hooks);
    Add(Engine::Phase::Late, -5, "late").AddTo(hooks);
    StepFrame();
    EXPECT_EQ(journal, (Journal{"input 100 first", "input 100 second", "input 300", "tweens", "late", "end"}));
}

TEST_F(EngineHookTest, EndWithTheirSubscriptionEvenWhileRunning) {
    // Declared before the hook is added, so that the callback can refer to it and end its own
    // subscription while it runs.
    Subscription self;
    self = engine().AddHook(Engine::Phase::Input, 0, [&] {
        journal.push_back("once");
        self.Dispose();
    });
    Subscription other = Add(Engine::Phase::Input, 1, "other");
    StepFrame();
    other.Dispose();
    StepFrame();
    EXPECT_EQ(journal, (Journal{"once", "other"}));
    Subscription discarded = Add(Engine::Phase::Input, 0, "never");
    // Assigning over a live subscription ends its hook just as Dispose does.
    discarded = Subscription();
    StepFrame();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(EngineHookTest, AddedWhileHooksRunWaitsForTheNextRunOfItsPhase) {
    Subscription later, sameFrameLater;
    Subscription first = engine().AddHook(Engine::Phase::Input, 10, [&] {
        if (later.IsDisposed() && journal.empty()) {
            // Order 0 comes before the running hook's 10, so its turn in this Input pass is
            // already gone and it first runs a frame later. The Tweens phase has not begun yet, so
            // the hook added there still runs in this frame.
            later = Add(Engine::Phase::Input, 0, "input added");
            sameFrameLater = Add(Engine::Phase::Tweens, 0, "tweens added");
        }
        journal.push_back("input");
    });
    StepFrame();
    EXPECT_EQ(journal, (Journal{"input", "tweens added"}));
    journal.clear();
    StepFrame();
    EXPECT_EQ(journal, (Journal{"input added", "input", "tweens added"}));
}

TEST_F(EngineHookTest, SubscriptionOutlivingTheEngineIsHarmless) {
    auto other = std::make_unique<Engine>();
    Subscription hook = other->AddHook(Engine::Phase::Input, 0, [] {});
    other.reset();
    hook.Dispose();
    EXPECT_TRUE(hook.IsDisposed());
}

}  // namespace
}  // namespace Zorvik::Platform
