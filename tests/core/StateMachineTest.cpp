/*
 * Tests two families of state machine. In the component family each state sits on a child object,
 * is registered and bound to machine and context on the first frame, and is then entered, updated
 * and left by its string id. Journal, the shared context, collects a line for each of these
 * moments, so most tests compare the order of lines. The plain family has no objects: a machine
 * picks states by key, and a stack updates from the top downwards. The two treat an unknown key
 * differently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/statemachine/behaviour/StateComponent.h"
#include "core/statemachine/behaviour/StateContextComponent.h"
#include "core/statemachine/behaviour/StateMachineComponent.h"
#include "core/statemachine/plain/StateMachine.h"
#include "core/statemachine/plain/StateStack.h"
#include "platform/object/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Utilities::StateMachine {
namespace {

using namespace Behaviour;
namespace P = Platform;

// A context that keeps the journal of every state moment.
class Journal final : public StateContextComponent {
public:
    std::vector<std::string> lines;
    // Shows that the machine also wakes its context when it binds the states.
    bool awoken = false;

protected:
    void OnAwake() override { awoken = true; }
};

class Machine final : public StateMachineComponent<Journal> {};

// A state whose moments write "<moment> <name>" to its context; on entry it
// may ask for a change to `chainTo`, on exit to `exitTo`.
class Step final : public StateComponent<Journal> {
public:
    // Plain fields that a test fills in after adding the component; they need their values before
    // the first frame, when the machine registers its states by ID().
    std::string id, chainTo, exitTo;
    int awakes = 0;
    int fixedSteps = 0;

    std::string ID() const override { return id; }
    void OnAwake() override { ++awakes; }
    void OnUpdate() override { Write("update"); }
    void OnFixedUpdate() override { ++fixedSteps; }
    void OnEnter() override {
        Write("enter");
        // Runs while the change that entered this state is still under way, so the machine has to
        // keep the request until that change is finished.
        if (!chainTo.empty()) StateMachine->ChangeState(chainTo);
    }
    void OnExit() override {
        Write("exit");
        if (!exitTo.empty()) {
            // Copied and cleared before asking, so the request is made once and a later exit of
            // this state does not repeat it.
            const std::string to = exitTo;
            exitTo.clear();
            StateMachine->ChangeState(to);
        }
    }

private:
    void Write(const std::string& what) {
        // Without a context nothing is written. One test uses this to silence a state by clearing
        // its Context.
        if (auto* c = Context.Get()) c->lines.push_back(what + " " + id);
    }
};

// Filled by position: {"Hidden", true, true} is a default state whose object starts inactive, and
// the fourth value names the state to chain to.
struct StateSetup {
    std::string id;
    bool isDefault = false;
    bool startsInactive = false;
    std::string chainTo = {};
};

class StateMachineTest : public P::Testing::EngineTest {
protected:
    // The machine object with its context, and one child per state.
    Machine& Build(const std::vector<StateSetup>& setups) {
        // Journal and the new steps are kept in the fixture. The steps are appended, so a test
        // that builds more than once clears the list first to keep its indices right.
        auto& root = engine().CreateObject("Lobby");
        journal = &root.AddComponent<Journal>();
        auto& machine = root.AddComponent<Machine>();
        for (const auto& setup : setups) {
            auto& go = engine().CreateObject(setup.id, &root.transform());
            // Switched off before the state is added, so the component never sees an active object
            // and only the machine can set it up.
            if (setup.startsInactive) go.SetActive(false);
            auto& step = go.AddComponent<Step>();
            step.id = setup.id;
            step.isDefault = setup.isDefault;
            step.chainTo = setup.chainTo;
            steps.push_back(&step);
        }
        return machine;
    }
    std::vector<std::string>& Lines() { return journal->lines; }

    Journal* journal = nullptr;
    std::vector<Step*> steps;
};

// Which state the first frame enters.
TEST_F(StateMachineTest, TheFirstFrameEntersTheFirstDefaultState) {
    struct Case {
        const char* name;
        std::vector<StateSetup> states;
        std::string current;
    };
    // Where no state is a default the machine stays without a current one. For the doubled id the
    // name alone can't tell which of the two was entered; the next test settles that.
    const std::vector<Case> cases = {
        {"one default", {{"Start", true}, {"Normal"}}, "Start"},
        {"several defaults: the first in hierarchy order", {{"A"}, {"B", true}, {"C", true}}, "B"},
        {"no default: waits", {{"A"}, {"B"}}, ""},
        {"an inactive default", {{"A"}, {"Hidden", true, true}}, "Hidden"},
        {"two of one id: the later wins", {{"Dup", true}, {"Dup"}}, "Dup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        Machine& machine = Build(c.states);
        EXPECT_EQ(machine.GetCurrentState(), "");  // nothing before the first frame
        StepFrame();
        EXPECT_EQ(machine.GetCurrentState(), c.current);
        engine().Destroy(machine.gameObject());
        StepFrame();
    }
}

TEST_F(StateMachineTest, TwoStatesOfOneIdEnterTheLaterOne) {
    // Neither state is a default, so the first frame only registers them and the change below
    // makes the first entry.
    Machine& machine = Build({{"Dup"}, {"Dup"}});
    StepFrame();
    machine.ChangeState("Dup");
    EXPECT_EQ(Lines(), std::vector<std::string>{"enter Dup"});
    EXPECT_EQ(machine.ContextOf(), journal);
    // The later one is current: only it writes updates.
    steps[0]->Context = nullptr;
    StepFrame();
    EXPECT_EQ(Lines().back(), "update Dup");
}

TEST_F(StateMachineTest, ChangesByKey) {
    struct Case {
        const char* name;
        std::vector<std::string> changes;
        std::vector<std::string> lines;
        std::string current;
        bool logsError;
    };
    // An unknown key is not ignored: the current state is left, nothing is entered and an error is
    // logged. That is why the following change to B has no exit line before its enter.
    const std::vector<Case> cases = {
        {"to another", {"B"}, {"enter A", "exit A", "enter B"}, "B", false},
        {"to the current one again", {"A"}, {"enter A", "exit A", "enter A"}, "A", false},
        {"to an unknown key", {"Nope"}, {"enter A", "exit A"}, "", true},
        {"unknown, then known", {"Nope", "B"}, {"enter A", "exit A", "enter B"}, "B", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        log.Clear();
        Machine& machine = Build({{"A", true}, {"B"}});
        StepFrame();
        // Keeps only "enter A", so the lists in the cases hold nothing but the changes.
        Lines().erase(Lines().begin() + 1, Lines().end());  // the first frame's update
        for (const auto& id : c.changes) machine.ChangeState(id);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(machine.GetCurrentState(), c.current);
        EXPECT_EQ(log.Contains(P::LogLevel::Error, "State with Nope is not existed"), c.logsError);
        engine().Destroy(machine.gameObject());
        StepFrame();
    }
}

// A change asked for inside OnEnter or OnExit runs after the running one:
// each state entered is exited once, before the next is entered.
TEST_F(StateMachineTest, AChangeDuringAChangeRunsAfterIt) {
    {
        SCOPED_TRACE("from OnEnter");
        // Start asks for Normal and Normal asks for Building, each from its own OnEnter. The whole
        // chain is finished before the frame's update, so only Building is updated.
        Machine& machine = Build({{"Start", true, false, "Normal"}, {"Normal", false, false, "Building"}, {"Building"}});
        StepFrame();
        EXPECT_EQ(Lines(), (std::vector<std::string>{"enter Start", "exit Start", "enter Normal", "exit Normal",
                                                     "enter Building", "update Building"}));
        EXPECT_EQ(machine.GetCurrentState(), "Building");
        engine().Destroy(machine.gameObject());
        StepFrame();
    }
    {
        SCOPED_TRACE("from OnExit");
        steps.clear();
        Machine& machine = Build({{"A", true}, {"B"}, {"C"}});
        StepFrame();
        Lines().pop_back();  // the first frame's update
        // A asks for C while it is being left for B. The change to B is completed first, so B is
        // entered and left again before C.
        steps[0]->exitTo = "C";
        machine.ChangeState("B");
        EXPECT_EQ(Lines(), (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B", "enter C"}));
        EXPECT_EQ(machine.GetCurrentState(), "C");
    }
}

// States on objects that start inactive are registered and bound on the
// first frame (machine, nearest context, OnAwake once) and can be entered.
TEST_F(StateMachineTest, InactiveStatesAreBoundAndEntered) {
    Machine& machine = Build({{"Start", true}, {"Hidden", false, true}});
    // A second context further up: the state takes the nearest.
    auto& outer = engine().CreateObject("Outer");
    auto& far = outer.AddComponent<Journal>();
    // Moved after building but before the first frame, so both contexts are above the state when
    // it is bound.
    machine.transform().SetParent(&outer.transform());
    StepFrame();
    Step& hidden = *steps[1];
    EXPECT_FALSE(hidden.gameObject().ActiveInHierarchy());
    EXPECT_EQ(hidden.awakes, 1);
    // The machine's own journal is closer than the outer one, whose lines must stay empty to the
    // end.
    EXPECT_EQ(hidden.Context.Get(), journal);
    EXPECT_EQ(hidden.StateMachine.Get(), &machine);
    EXPECT_TRUE(journal->awoken);
    EXPECT_EQ(journal->StateMachine.Get(), &machine);

    // The context holds a link to the machine too and can ask for a change itself. The target's
    // object is still inactive, which doesn't prevent it from being entered.
    journal->ChangeState("Hidden");
    EXPECT_EQ(machine.GetCurrentState(), "Hidden");
    EXPECT_EQ(Lines().back(), "enter Hidden");
    // Activating it later does not bind it again.
    hidden.gameObject().SetActive(true);
    StepFrame();
    EXPECT_EQ(hidden.awakes, 1);
    EXPECT_TRUE(far.lines.empty());
}

TEST_F(StateMachineTest, ManualUpdateRunsTheStateOnlyWhenAsked) {
    Machine& machine = Build({{"A", true}});
    machine.manualUpdate = true;
    StepFrames(3);
    // The first frame still enters the default state; manual mode holds back only the updates.
    EXPECT_EQ(Lines(), std::vector<std::string>{"enter A"});
    machine.ManualUpdate();
    EXPECT_EQ(Lines().back(), "update A");
    machine.manualUpdate = false;
    machine.ManualUpdate();  // does nothing now
    StepFrame();
    // Two updates in all: one from the manual call while the mode was on, one from the frame after
    // it was switched off.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"enter A", "update A", "update A"}));
}

TEST_F(StateMachineTest, TheCurrentStateTakesEveryFixedStepWithOrWithoutManualUpdate) {
    for (const bool manual : {true, false}) {
        SCOPED_TRACE(manual ? "manual update" : "every frame");
        steps.clear();
        Machine& machine = Build({{"A", true}, {"B"}});
        machine.manualUpdate = manual;
        StepFrame();  // enters A
        // Read after the entering frame, so only the steps of the frames below are counted.
        const long first = engine().Time().fixedStepCount;
        // Thirty frames of 1/30 second make one second, and 50 steps in it means a fixed step of
        // 0.02 seconds. The six shorter frames below make 0.1 seconds, so 5 steps.
        StepFrames(30, 1.0 / 30);  // 50 steps
        EXPECT_EQ(engine().Time().fixedStepCount - first, 50);
        EXPECT_EQ(steps[0]->fixedSteps, 50);
        EXPECT_EQ(steps[1]->fixedSteps, 0);
        machine.ChangeState("B");
        StepFrames(6, 1.0 / 60);  // 5 steps
        EXPECT_EQ(steps[0]->fixedSteps, 50);
        EXPECT_EQ(steps[1]->fixedSteps, 5);
        // An unknown key leaves the machine without a state, so the steps that follow are counted
        // by neither.
        machine.ChangeState("Missing");
        StepFrames(6, 1.0 / 60);
        EXPECT_EQ(steps[1]->fixedSteps, 5) << "no state current";
        engine().Destroy(machine.gameObject());
        StepFrame();
    }
}

// The plain family.
struct Ctx : StateContextBase {
    std::vector<std::string> lines;
};

// Serves both the plain machine and the stack. The block flag matters only in the stack, where it
// ends the downward update.
class Plain final : public IStateStackState<Ctx> {
public:
    Plain(std::string name, bool block) : name_(std::move(name)), block_(block) {}
    bool IsBlock() const override { return block_; }

protected:
    void OnEnter() override { context->lines.push_back("enter " + name_); }
    void OnExit() override { context->lines.push_back("exit " + name_); }
    void OnUpdate(float) override { context->lines.push_back("update " + name_); }

private:
    std::string name_;
    bool block_;
};

enum class Key { Idle, Run, Missing };

TEST(PlainStateMachineTest, ChangesByKeyAndIgnoresUnknownKeys) {
    auto ctx = std::make_shared<Ctx>();
    StateMachine<Key, Ctx> machine({{Key::Idle, std::make_shared<Plain>("Idle", false)},
                                    {Key::Run, std::make_shared<Plain>("Run", false)}});
    machine.Update(0.1f);  // nothing current
    EXPECT_FALSE(machine.CurrentState().has_value());
    machine.Change(Key::Idle, ctx);
    // Unlike the component machine, this one keeps the current state on an unknown key: Idle is
    // still updated on the next line.
    machine.Change(Key::Missing, ctx);  // silently nothing
    machine.Update(0.1f);
    machine.Change(Key::Run, ctx);
    // Changing to the current key is a full change, so Run is left and entered again.
    machine.Change(Key::Run, ctx);
    EXPECT_EQ(machine.CurrentState(), Key::Run);
    EXPECT_EQ(ctx->lines, (std::vector<std::string>{"enter Idle", "update Idle", "exit Idle", "enter Run", "exit Run",
                                                    "enter Run"}));
    EXPECT_EQ(StateMachineBase<Ctx>::Empty(), StateMachineBase<Ctx>::Empty());
}

TEST(PlainStateMachineTest, TheStackUpdatesDownToTheFirstBlockingState) {
    auto ctx = std::make_shared<Ctx>();
    StateStack<Ctx> stack;
    EXPECT_EQ(stack.Top(), nullptr);
    EXPECT_EQ(stack.Pop(), nullptr);
    auto bottom = std::make_shared<Plain>("Bottom", false);
    auto block = std::make_shared<Plain>("Block", true);
    auto top = std::make_shared<Plain>("Top", false);
    stack.Push(bottom, ctx);
    stack.Push(block, ctx);
    stack.Push(top, ctx);
    // The stack keeps two entries for one state object, so it is updated twice in a pass and left
    // twice when popped.
    stack.Push(top, ctx);  // the same state twice
    EXPECT_EQ(stack.Top(), top);
    ctx->lines.clear();
    stack.Update(0.1f);
    // The pass starts at the top and includes the blocking state, then stops, so Bottom is not
    // updated.
    EXPECT_EQ(ctx->lines, (std::vector<std::string>{"update Top", "update Top", "update Block"}));
    ctx->lines.clear();
    EXPECT_EQ(stack.Pop(), top);
    stack.PopAll();
    // The first "exit Top" comes from Pop and the rest from PopAll, which leaves the states from
    // the top down.
    EXPECT_EQ(ctx->lines, (std::vector<std::string>{"exit Top", "exit Top", "exit Block", "exit Bottom"}));
    EXPECT_EQ(stack.Top(), nullptr);
}

}  // namespace
}  // namespace Zorvik::Utilities::StateMachine
