/*
 * Exercises the reactive layer: subjects, values that remember their state, operators chained on
 * them, and streams driven by engine frames. Handlers append to local lists, and comparing these
 * lists checks both what arrived and in what order. Much of it concerns changes made during a
 * delivery, where subscribing, disposing, publishing or destroying the subject must leave the
 * running delivery well defined. Subscriptions own their registration, so their lifetime decides
 * how long a handler is called.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameStreams.h"
#include "platform/object/GameObject.h"
#include "platform/rx/ReactiveValue.h"
#include "platform/rx/Subject.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Calls = std::vector<std::string>;

TEST(SubjectTest, DeliversInSubscriptionOrderAndStopsOnDispose) {
    Subject<int> subject;
    Calls calls;
    auto a = subject.Subscribe([&](const int& v) { calls.push_back("a" + std::to_string(v)); });
    auto b = subject.Subscribe([&](const int& v) { calls.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    a.Dispose();
    subject.OnNext(2);
    { auto scoped = std::move(b); }
    // The moved-to local was destroyed at its closing brace, which unsubscribed the handler, so 3
    // reaches nobody.
    subject.OnNext(3);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "b2"}));
    EXPECT_EQ(subject.SubscriberCount(), 0u);
}

// Each handler change made during delivery, and what the same delivery and
// the next one see.
TEST(SubjectTest, ReentrantDelivery) {
    Subject<int> subject;
    Calls calls;
    // These live outside the handlers because the handlers capture them by reference and assign or
    // dispose them while running.
    Subscription first, second, added;

    // 1. A handler adding a subscriber: not called for the value in flight.
    first = subject.Subscribe([&](const int& v) {
        calls.push_back("first" + std::to_string(v));
        // The guard limits this to one extra subscription; without it the value 2 would add
        // another.
        if (v == 1)
            added = subject.Subscribe([&](const int& w) { calls.push_back("added" + std::to_string(w)); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, (Calls{"first1", "first2", "added2"}));
    calls.clear();
    first.Dispose();
    added.Dispose();

    // 2. A handler disposing a later one: the later one is skipped at once.
    first = subject.Subscribe([&](const int& v) {
        calls.push_back("first" + std::to_string(v));
        second.Dispose();
    });
    second = subject.Subscribe([&](const int& v) { calls.push_back("second" + std::to_string(v)); });
    // "second" is still subscribed when 3 goes out, but "first" disposes it before its turn.
    subject.OnNext(3);
    EXPECT_EQ(calls, (Calls{"first3"}));
    calls.clear();
    first.Dispose();

    // 3. A handler disposing itself, and one publishing again (depth-limited).
    first = subject.Subscribe([&](const int& v) {
        calls.push_back("self" + std::to_string(v));
        first.Dispose();
    });
    second = subject.Subscribe([&](const int& v) {
        calls.push_back("echo" + std::to_string(v));
        if (v == 4) subject.OnNext(5);
    });
    // "self" hears 4 and removes itself, and "echo" still gets its turn. Its nested OnNext(5) then
    // finds only "echo", giving echo5, and the check for 4 ends the recursion there.
    subject.OnNext(4);
    EXPECT_EQ(calls, (Calls{"self4", "echo4", "echo5"}));
}

TEST(SubjectTest, HandlerMayDestroyTheSubject) {
    auto subject = std::make_unique<Subject<int>>();
    Calls calls;
    auto a = subject->Subscribe([&](const int&) {
        calls.push_back("a");
        // This destroys the subject while its own OnNext is on the stack. The delivery still goes
        // on to "b", so the handlers in use must outlive the subject.
        subject.reset();
    });
    auto b = subject->Subscribe([&](const int&) { calls.push_back("b"); });
    subject->OnNext(1);
    EXPECT_EQ(calls, (Calls{"a", "b"}));
    a.Dispose();  // after the subject is gone: harmless
}

TEST(ReactiveValueTest, CurrentValueOnSubscribeAndSilentOnEqual) {
    ReactiveValue<int> value(7);
    std::vector<int> seen;
    // Subscribing delivers the current 7 at once. Setting 7 again is silent, 8 is heard once, and
    // the forced notification adds the second 8.
    auto sub = value.Subscribe([&](const int& v) { seen.push_back(v); });
    value.SetValue(7);
    value.SetValue(8);
    value.SetValue(8);
    value.SetValueAndForceNotify(8);
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 8}));

    int readInside = 0;
    // The handler reads the value object instead of its argument, which is what exposes the order
    // of storing and notifying.
    auto probe = value.Changes().Subscribe([&](const int&) { readInside = value.Value(); });
    value.SetValue(9);
    EXPECT_EQ(readInside, 9) << "the value is stored before subscribers hear of it";
}

TEST(ObservableTest, OperatorsOverAValueThatDeliversAtOnce) {
    ReactiveValue<int> value(1);
    std::vector<int> firsts, evens;
    std::vector<std::pair<int, int>> pairs;
    // The value arrives while Subscribe is still running, so First has to end its upstream before
    // the caller even holds the subscription.
    auto a = value.AsObservable().First().Subscribe([&](const int& v) { firsts.push_back(v); });
    auto b = value.AsObservable().Where([](const int& v) { return v % 2 == 0; }).Subscribe([&](const int& v) {
        evens.push_back(v);
    });
    // The initial 1 only fills the previous slot; the first pair comes out when 2 arrives.
    auto c = value.AsObservable().Pairwise().Subscribe([&](const Pair<int>& p) {
        pairs.emplace_back(p.Previous, p.Current);
    });
    for (int v : {2, 3, 4}) value.SetValue(v);
    EXPECT_EQ(firsts, (std::vector<int>{1}));
    EXPECT_EQ(evens, (std::vector<int>{2, 4}));
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(value.SubscriberCount(), 2u) << "First let go of its upstream";
}

class Listener : public Component {
public:
    int heard = 0;
    // The returned subscription would unsubscribe at the end of the statement if dropped. AddTo
    // hands it to the component, so it lasts as long as the component does.
    void Listen(Subject<int>& s) {
        s.Subscribe([this](const int&) { ++heard; }).AddTo(*this);
    }
};

class FrameStreamTest : public EngineTest {};

TEST_F(FrameStreamTest, SubscriptionBoundToComponentEndsWithIt) {
    Subject<int> subject;
    auto& l = engine().CreateObject("l").AddComponent<Listener>();
    l.Listen(subject);
    subject.OnNext(1);
    // After the next step the reference l no longer refers to a live component, so the test looks
    // at the subject and not at the counter.
    engine().Destroy(l.gameObject());
    StepFrame();
    subject.OnNext(2);
    EXPECT_EQ(subject.SubscriberCount(), 0u);
}

TEST_F(FrameStreamTest, PerFrameIntervalAndNextFrame) {
    std::vector<long> frames, ticks;
    int nextFrame = 0, timer = 0;
    const FrameStreams& streams = engine().Streams();
    auto a = streams.EveryUpdate().Subscribe([&](const long& f) { frames.push_back(f); });
    auto b = streams.Interval(0.5).Subscribe([&](const long& n) { ticks.push_back(n); });
    auto c = streams.NextFrame().Subscribe([&](const Unit&) { ++nextFrame; });
    auto d = streams.Timer(1.0).Subscribe([&](const long&) { ++timer; });
    // Three steps make 0.75 s, enough for one interval of 0.5 s, and ticks are numbered from 0.
    // Frame numbers start at 1.
    StepFrames(3, 0.25);
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(ticks, (std::vector<long>{0}));
    EXPECT_EQ(nextFrame, 1);
    // The total is now 2.0 s, with ticks at 0.5, 1.0, 1.5 and 2.0. A step of 0.25 is exact in
    // binary, so no tick slips past its frame through rounding.
    StepFrames(5, 0.25);
    EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2, 3}));
    EXPECT_EQ(nextFrame, 1);
    EXPECT_EQ(timer, 1);
}

}  // namespace
}  // namespace Zorvik::Platform
