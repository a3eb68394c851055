/*
 * Checks timed periods without heart costs: how a grant sets or extends the end, how the end
 * outlives a restart, and what payments and rewards do meanwhile. Time moves only when a test sets
 * the clock, and Start builds, registers and loads the currency at a given moment. Published
 * seconds collect in bus and store writes in the runs' journal. Tests clear these after their
 * set-up, so that a comparison covers one step.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/sdk/ZKit.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/hearts/GameHelper.h"
#include "economy/hearts/HeartCurrency.h"
#include "economy/hearts/UnlimitedHeart.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/TempContentFolder.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::EconomyTesting::EconomyRuns;
using Zorvik::Features::GameCurrency;
using Zorvik::Features::GameCurrencyManager;
using Zorvik::Features::RefillableCurrency;

// A whole number of seconds, so that sums and the stored text compare exactly: kNow + 1800 is
// saved as 1767231800.
constexpr double kNow = 1'767'230'000;

// Hearts (5 of 5) over one preferences file; each start makes the
// currency afresh, registers it and loads it, as the boot does.
class HeartCurrencyTest : public ::testing::Test {
protected:
    HeartCurrencyTest() {
        Log::SetEchoToStderr(false);
        // The stream belongs to the class and not to one currency, so this single subscription
        // also hears the currencies made after a Restart.
        HeartCurrency::UnlimitedHeartAcquired()
            .Subscribe([this](const int& s) { bus.push_back(s); })
            .AddTo(subs);
    }
    ~HeartCurrencyTest() override { Log::SetEchoToStderr(true); }

    std::shared_ptr<HeartCurrency> Start(double now) {
        // Set before the load, which measures a stored end time against the clock.
        runs.clock().Set(now);
        auto hearts = GameCurrency::CreatePersistenceCurrency<HeartCurrency>("Heart", "heart", {}, {});
        hearts->maxValue = 5;
        hearts->defaultValue = 5;
        hearts->interval = 1800;
        runs.engine().CreateObject("Currencies").AddComponent<GameCurrencyManager>().Setup({hearts});
        // Loading comes last because it can already publish the seconds left of a stored period,
        // as PeriodSurvivesRestarts expects.
        hearts->LoadData();
        return hearts;
    }
    std::shared_ptr<HeartCurrency> Restart(double now) {
        runs.Restart();
        return Start(now);
    }
    void Store(const std::string& key, const std::string& value) { Zorvik::ZKit::SaveLoad::Save(key, value); }

    Zorvik::Platform::Testing::TempContentFolder content;
    EconomyRuns runs{content.Path()};
    std::vector<int> bus;
    CompositeSubscription subs;
};

TEST_F(HeartCurrencyTest, GrantWithoutAPeriod) {
    auto hearts = Start(kNow);
    EXPECT_FALSE(hearts->HasUnlimitedHeart());
    runs.journal.clear();
    hearts->GrantUnlimitedHeart(1800);
    EXPECT_EQ(hearts->UnlimitedEndTime(), kNow + 1800);
    EXPECT_EQ(hearts->GetUnlimitedTimeRemaining(), 1800);
    EXPECT_EQ(bus, (std::vector<int>{1800}));
    // What is stored is the absolute end, not the duration, so time spent with the game closed
    // counts against the period. The save is followed by one sync.
    EXPECT_EQ(runs.journal, (std::vector<std::string>{"save unlimitedEndTime_Heart=1767231800", "sync"}));
    EXPECT_TRUE(GameHelper::HasUnlimitedHeart());
    EXPECT_EQ(GameHelper::GetUnlimitedHeartTimeRemaining(), 1800);
}

TEST_F(HeartCurrencyTest, GrantExtendsARunningPeriod) {
    auto hearts = Start(kNow);
    hearts->GrantUnlimitedHeart(1800);
    runs.clock().Set(kNow + 1200);  // 600 s left
    bus.clear();
    hearts->GrantUnlimitedHeart(1800);
    // The grant is added to the old end, not to the current time: 600 s left + 1800 s = 2400 s.
    // The bus still carries only the 1800 s just granted.
    EXPECT_EQ(hearts->GetUnlimitedTimeRemaining(), 2400);
    EXPECT_EQ(bus, (std::vector<int>{1800}));
}

TEST_F(HeartCurrencyTest, PeriodSurvivesRestarts) {
    Start(kNow)->GrantUnlimitedHeart(1800);
    bus.clear();
    auto hearts = Restart(kNow + 600);
    EXPECT_EQ(bus, (std::vector<int>{1200})) << "the seconds left, at start-up";
    EXPECT_EQ(hearts->UnlimitedEndTime(), kNow + 1800);
    hearts->GrantUnlimitedHeart(1800);
    hearts = Restart(kNow + 900);
    // The second grant was made at +600 and moved the end from +1800 to +3600, so at +900 there
    // are 2700 s left.
    EXPECT_EQ(hearts->UnlimitedEndTime(), kNow + 1800 + 1800);
    EXPECT_EQ(hearts->GetUnlimitedTimeRemaining(), 2700);
}

TEST_F(HeartCurrencyTest, StoredEndsThatAreNoPeriod) {
    struct Case {
        const char* name;
        const char* stored;  // null: no key
        bool warns;
    };
    // An end of zero or one 1000 s in the past is an ordinary state and stays silent. Only text
    // that is not a number, or a number out of range, costs a warning; either way the currency
    // loads without a period.
    const std::vector<Case> cases = {
        {"no key", nullptr, false},
        {"zero", "0", false},
        {"passed", "1767229000", false},
        {"not a number", "soon", true},
        {"too far", "99999999999999999999", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runs.Restart();
        // Made anew for each case, so the warning count below belongs to that case alone.
        LogCapture log;
        if (c.stored) Store("unlimitedEndTime_Heart", c.stored);
        bus.clear();
        auto hearts = Start(kNow);
        EXPECT_FALSE(hearts->HasUnlimitedHeart());
        EXPECT_EQ(hearts->GetUnlimitedTimeRemaining(), 0);
        EXPECT_TRUE(bus.empty());
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0);
    }
}

TEST_F(HeartCurrencyTest, PaymentDuringAPeriodSpendsNothing) {
    auto hearts = Start(kNow);
    // Spends all five hearts first, so that a later payment can only succeed because of the
    // period.
    ASSERT_TRUE(hearts->PayValue(5, "Play"));
    hearts->GrantUnlimitedHeart(600);
    std::vector<std::string> seen;
    CompositeSubscription watch;
    hearts->OnPay().Subscribe([&](const int& v) { seen.push_back("pay " + std::to_string(v)); }).AddTo(watch);
    hearts->OnValueUpdate()
        .Subscribe([&](const GameCurrency::ValueChangeData& d) {
            EXPECT_EQ(d.Currency.Get(), hearts.get());
            seen.push_back("update " + d.Reason + " " + std::to_string(d.OldValue) + " " + std::to_string(d.Delta) +
                           " " + std::to_string(d.Current));
        })
        .AddTo(watch);
    runs.journal.clear();
    EXPECT_TRUE(hearts->PayValue(1, "Play"));
    EXPECT_EQ(hearts->Value(), 0);
    // Subscribers still hear the price of 1, but the value update has a delta of 0 and its reason
    // gains the suffix "_unlimited". Nothing is written, since the amount did not change.
    EXPECT_EQ(seen, (std::vector<std::string>{"pay 1", "update Play_unlimited 0 0 0"}));
    EXPECT_TRUE(runs.journal.empty());

    runs.clock().Set(kNow + 600);
    EXPECT_FALSE(hearts->PayValue(1, "Play")) << "the period is over and no heart is held";
}

TEST_F(HeartCurrencyTest, TheEndIsStrict) {
    auto hearts = Start(kNow);
    hearts->GrantUnlimitedHeart(1800);
    // Half a second is left, which is reported as 0 whole seconds although the period still runs.
    // A remaining time of 0 therefore does not prove that the period is over; HasUnlimitedHeart
    // has to be asked.
    runs.clock().Set(kNow + 1799.5);
    EXPECT_TRUE(hearts->HasUnlimitedHeart());
    EXPECT_EQ(hearts->GetUnlimitedTimeRemaining(), 0);
    runs.clock().Set(kNow + 1800);
    EXPECT_FALSE(hearts->HasUnlimitedHeart());
    EXPECT_FALSE(GameHelper::HasUnlimitedHeart());
}

TEST_F(HeartCurrencyTest, UnlimitedHeartReward) {
    auto hearts = Start(kNow);
    UnlimitedHeart reward;
    reward.durationInSeconds = 1800;
    int called = 0;
    EXPECT_TRUE(reward.Reward([&](int amount) { called = amount; }));
    // The callback gets the amount 1, not the duration in seconds.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(hearts->GetUnlimitedTimeRemaining(), 1800);
    EXPECT_EQ(bus, (std::vector<int>{1800}));
}

TEST_F(HeartCurrencyTest, UnlimitedHeartRewardNeedsAHeartCurrency) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<GameCurrency>> currencies;
    };
    // The second case has the right name but the wrong type: a currency called "Heart" that is no
    // HeartCurrency cannot take the reward.
    const std::vector<Case> cases = {
        {"no Heart", {GameCurrency::CreatePersistenceCurrency<GameCurrency>("Coin", "coin", {}, {})}},
        {"a plain Heart", {GameCurrency::CreatePersistenceCurrency<RefillableCurrency>("Heart", "heart", {}, {})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runs.Restart();
        runs.engine().CreateObject("Currencies").AddComponent<GameCurrencyManager>().Setup(c.currencies);
        runs.journal.clear();
        UnlimitedHeart reward;
        reward.durationInSeconds = 600;
        bool called = false;
        EXPECT_FALSE(reward.Reward([&](int) { called = true; }));
        EXPECT_FALSE(called);
        EXPECT_TRUE(bus.empty());
        EXPECT_TRUE(runs.journal.empty());
        // Without a heart currency the helper answers "no period" and 0 seconds instead of
        // failing.
        EXPECT_FALSE(GameHelper::HasUnlimitedHeart());
        EXPECT_EQ(GameHelper::GetUnlimitedHeartTimeRemaining(), 0);
    }
}

}  // namespace
}  // namespace Emberlane
