/*
 * Exercises the star chest, which mirrors the star balance as progress towards a goal and pays a
 * drawn set of rewards when a claim is covered. Tests change world.star, let the chest follow, and
 * then read its data, its events, the coins paid and the saved record. The record is also written
 * directly, to stand for another install, a damaged save or progress that is ahead of the balance.
 * Balances and the record both survive a restart, so looping tests reset them or measure from a
 * starting value.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "features/starchest/StarChestManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "tests/support/MetaWorld.h"
#include "tests/support/TwoInstalls.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Platform::LogCapture;
using Testing::MetaWorld;
using Features::StarChest::StarChestConfig;
using Features::StarChest::StarChestManager;
using Features::Rewards::IRewardable;

class StarChestTest : public ::testing::Test {
protected:
    StarChestTest() { Platform::Log::SetEchoToStderr(false); }
    ~StarChestTest() override { Platform::Log::SetEchoToStderr(true); }

    // A goal of 100 drawing all three coin rewards of 1, 10 and 100.
    StarChestManager& MakeChest() {
        // The pool is exactly as large as the draw, so every goal draws all three rewards whatever
        // the shuffle. Only their order varies, and a claim always pays 1 + 10 + 100 = 111 coins.
        return world.Chest(100, 3, {MetaWorld::Coins(world.coin, 1), MetaWorld::Coins(world.coin, 10),
                                    MetaWorld::Coins(world.coin, 100)});
    }
    std::string Saved() { return ZKit::SaveLoad::Load(StarChestManager::kSaveKey, "<none>"); }

    LogCapture log;
    MetaWorld world;
};

// A synchronisation brings in another install's stars and chest record at
// once: the chest takes the record (progress, goal and drawn rewards) and
// writes none of its own over it.
TEST_F(StarChestTest, TheRecordASynchronisationBringsInIsTheOneKept) {
    Platform::Testing::TwoInstalls installs(world.engine());
    world.star->LoadData();
    auto& chest = MakeChest();
    // The goal of 150 differs from the 100 that MakeChest configures, so reading it back proves
    // that the chest took the record and did not keep its own.
    const std::string record =
        R"({"currentProgress":40,"currentGoalAmount":150,"hasUnclaimedReward":false,"currentRewardIndices":[2,1,0]})";
    // Puts the other install's writes at a later time than the record this chest wrote when it was
    // created.
    world.clock().Advance(1);
    installs.Other().SetInt("Star", 40);
    installs.Other().SetString(StarChestManager::kSaveKey, record);
    installs.BringIn();
    EXPECT_EQ(chest.Data()->CurrentProgress(), 40);
    EXPECT_EQ(chest.Data()->CurrentGoalAmount(), 150);
    EXPECT_EQ(chest.Data()->CurrentRewardIndices(), (std::vector<int>{2, 1, 0}));
    // The star change to 40 arrives with the record, and a chest normally saves on a star change.
    // Comparing the full text catches such a save, even one that holds the right progress.
    EXPECT_EQ(Saved(), record);
}

TEST_F(StarChestTest, StarsBelowAtAndAboveTheGoal) {
    struct Case {
        int stars;
        bool claimable;
        float percent;
    };
    // The percentage is a plain ratio and is not capped: 250 stars against a goal of 100 give 2.5.
    const Case cases[] = {{0, false, 0.f}, {99, false, 0.99f}, {100, true, 1.f}, {250, true, 2.5f}};
    auto& chest = MakeChest();
    int reached = 0;
    Platform::CompositeSubscription subs;
    chest.OnGoalReached().Subscribe([&] { ++reached; }).AddTo(subs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // The event is not tied to crossing the goal. Going from 99 to 100 raises it once, and
        // going from 100 to 250 raises it again.
        const int reachedBefore = reached;
        world.star->ChangeValue(c.stars - world.star->Value());
        EXPECT_EQ(reached - reachedBefore, c.claimable ? 1 : 0) << "every update at or past the goal";
        EXPECT_EQ(chest.Data()->CurrentProgress(), c.stars) << "the progress mirrors the balance";
        EXPECT_EQ(chest.CanClaimReward(), c.claimable);
        EXPECT_EQ(chest.CheckToShowRedNoti(), c.claimable);
        EXPECT_FLOAT_EQ(chest.GetProgressPercent(), c.percent);
        EXPECT_NE(Saved().find("\"currentProgress\":" + std::to_string(c.stars)), std::string::npos)
            << "every change writes the record";
    }
}

// Each press claims at most one goal; presses beyond what the balance
// covers are refused and pay nothing.
TEST_F(StarChestTest, PressesPayEachDrawnRewardOncePerCoveredGoal) {
    struct Case {
        int stars;
        int presses;
        int claims;
        int starsLeft;
    };
    // Each accepted claim takes 100 stars. 250 goes to 150 and then to 50, so the third press is
    // refused; 150 covers one press and keeps 50 for the next goal.
    const Case cases[] = {{99, 2, 0, 99}, {100, 2, 1, 0}, {150, 2, 1, 50}, {250, 3, 2, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        world.Restart();
        // Restart keeps the saved record, so it is overwritten before the chest is made; progress
        // from the case before would otherwise be loaded.
        ZKit::SaveLoad::Save(StarChestManager::kSaveKey, std::string());
        auto& chest = MakeChest();
        world.star->ChangeValue(c.stars - world.star->Value());
        const int coinsBefore = world.coin->Value();
        std::vector<std::string> errors;
        int claimed = 0;
        // Declared after the variables its callbacks capture by reference, so it is destroyed
        // before them.
        Platform::CompositeSubscription subs;
        chest.OnError().Subscribe([&](const std::string& e) { errors.push_back(e); }).AddTo(subs);
        chest.OnRewardClaimed().Subscribe([&](const auto& rewards) { claimed += static_cast<int>(rewards.size()); }).AddTo(subs);
        int accepted = 0;
        for (int i = 0; i < c.presses; ++i) accepted += chest.ClaimReward();
        EXPECT_EQ(accepted, c.claims);
        EXPECT_EQ(world.coin->Value() - coinsBefore, 111 * c.claims) << "1 + 10 + 100 coins per claim";
        EXPECT_EQ(claimed, 3 * c.claims);
        EXPECT_EQ(world.star->Value(), c.starsLeft);
        EXPECT_EQ(chest.Data()->CurrentProgress(), c.starsLeft);
        // One error for each refused press: 99 stars and 2 presses give 2, 250 stars and 3 presses
        // give 1. Comparing the whole list also shows that an accepted claim raises none.
        EXPECT_EQ(errors, std::vector<std::string>(static_cast<std::size_t>(c.presses - c.claims),
                                                   StarChestManager::kNoRewardError));
    }
}

TEST_F(StarChestTest, AClaimStartsTheNextGoalWithAFreshDraw) {
    auto& chest = world.Chest(100, 3,
                              {MetaWorld::Coins(world.coin, 1), MetaWorld::Coins(world.coin, 2),
                               MetaWorld::Coins(world.coin, 3), MetaWorld::Coins(world.coin, 4),
                               MetaWorld::Coins(world.coin, 5)});
    // The stars are added before anything subscribes, so the list holds only what the claim itself
    // raises.
    world.star->ChangeValue(150);
    std::vector<std::string> events;
    Platform::CompositeSubscription subs;
    chest.OnProgressChanged()
        .Subscribe([&](const auto& d) {
            events.push_back(Platform::TextFormat::Format("progress {0} {1} {2}", d.CurrentProgress, d.GoalAmount,
                                                          d.ProgressPercent));
        })
        .AddTo(subs);
    chest.OnNewGoalStarted()
        .Subscribe([&](const auto& d) {
            events.push_back(Platform::TextFormat::Format("goal {0} {1} {2}", d.GoalAmount, d.ProgressPercent,
                                                          static_cast<int>(d.NewRewardIndices.size())));
        })
        .AddTo(subs);
    ASSERT_TRUE(chest.ClaimReward());
    // 150 - 100 leaves 50, which is 0.5 of the next goal. The spent stars are reported first and
    // the new goal second, so listeners to the new goal already get the reduced progress.
    EXPECT_EQ(events, (std::vector<std::string>{"progress 50 100 0.5", "goal 100 0.5 3"}));
    const auto& indices = chest.Data()->CurrentRewardIndices();
    EXPECT_EQ(std::set<int>(indices.begin(), indices.end()).size(), 3u) << "a pool of 5 gives three distinct";
    EXPECT_FALSE(chest.CanClaimReward());
}

TEST_F(StarChestTest, ShuffleBagRepeatsOnlyAfterThePoolIsSpent) {
    StarChestConfig config;
    config.rewardsPerGoal = 3;
    config.SetRewardPool({MetaWorld::Coins(world.coin, 1), MetaWorld::Coins(world.coin, 2)});
    // Fixed seeds make the run repeatable. Independent draws from two rewards would match in about
    // half the seeds, so a draw without a bag has next to no chance of passing all 20. The third
    // draw is left unchecked, as it has to repeat one of the two.
    for (int seed = 0; seed < 20; ++seed) {
        Platform::Random::Seed(static_cast<std::uint64_t>(seed));
        auto drawn = config.GetRandomRewardIndices();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_NE(drawn[0], drawn[1]) << "both indices once before any repeats";
    }
    // With nothing to draw, the result is empty even though three rewards per goal are configured.
    config.SetRewardPool({});
    EXPECT_TRUE(config.GetRandomRewardIndices().empty());
}

TEST_F(StarChestTest, ProgressAndDrawSurviveARestart) {
    {
        // The inner scope ends this reference before the restart, so the code below can only use
        // the chest made afterwards.
        auto& chest = MakeChest();
        world.star->ChangeValue(60);
        EXPECT_EQ(chest.Data()->CurrentProgress(), 60);
    }
    const std::string before = Saved();
    world.Restart();
    auto& chest = MakeChest();
    // Equal text covers the drawn rewards too: a chest that drew again on loading would save a new
    // record.
    EXPECT_EQ(Saved(), before) << "loading writes nothing";
    EXPECT_EQ(chest.Data()->CurrentProgress(), 60);
    EXPECT_EQ(world.star->Value(), 60);
    world.star->ChangeValue(40);
    EXPECT_TRUE(chest.ClaimReward());
    EXPECT_EQ(chest.Data()->CurrentProgress(), 0);
}

// What a saved record reads as, against a star balance of 0.
TEST_F(StarChestTest, SavedRecordsAreOutsideInput) {
    struct Case {
        const char* name;
        std::string stored;
        int progress;
        int goal;
        bool rewritten;     // the load itself writes the record
        const char* warns;  // a warning that must be logged, or null
    };
    // Damage costs only the part it touches where the record can still be read: index 7 is outside
    // the pool of 0 to 2, so the rewards are drawn again but the progress of 5 stays. A record
    // that cannot be parsed starts afresh with the configured goal of 100.
    const Case cases[] = {
        {"missing: fresh and written at once", "", 0, 100, true, nullptr},
        {"null: fresh, not written", "null", 0, 100, false, nullptr},
        {"not JSON", "{oops", 0, 100, false, "Old save format detected"},
        {"progress of the wrong kind", R"({"currentProgress":"7"})", 0, 100, false, "Old save format detected"},
        {"indices past the pool are drawn again",
         R"({"currentProgress":5,"currentGoalAmount":100,"hasUnclaimedReward":false,"currentRewardIndices":[0,7]})", 5,
         100, false, "no longer fit the pool"},
        {"a goal of 0 takes the configured goal",
         R"({"currentProgress":5,"currentGoalAmount":0,"currentRewardIndices":[0,1,2]})", 5, 100, false, nullptr},
        {"negative progress", R"({"currentProgress":-4,"currentGoalAmount":100,"currentRewardIndices":[0,1,2]})", 0,
         100, false, "below 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        ZKit::SaveLoad::Save(StarChestManager::kSaveKey, c.stored);
        // The Save above leaves its own entry in the journal, so it is cleared here, and whatever
        // is there later was written by the load. The log is cleared so that a warning from an
        // earlier case cannot satisfy this one.
        world.journal().clear();
        log.Clear();
        auto& chest = MakeChest();
        ASSERT_NE(chest.Data(), nullptr);
        EXPECT_EQ(chest.Data()->CurrentProgress(), c.progress);
        EXPECT_EQ(chest.Data()->CurrentGoalAmount(), c.goal);
        // Drawn indices are random, so the check is for the range that fits a pool of three and
        // not for fixed values.
        for (int i : chest.Data()->CurrentRewardIndices()) EXPECT_TRUE(i >= 0 && i < 3) << i;
        EXPECT_EQ(chest.Data()->CurrentRewardIndices().size(), 3u);
        EXPECT_EQ(!world.journal().empty(), c.rewritten);
        if (c.warns) EXPECT_TRUE(log.Contains(c.warns));
    }
}

// The saved progress may be ahead of the balance (another device, a lost
// write): a claim then pays nothing, and the chest follows the next change.
TEST_F(StarChestTest, AClaimIsRefusedWhileTheBalanceIsBelowTheGoal) {
    ZKit::SaveLoad::Save(StarChestManager::kSaveKey,
                         std::string(R"({"currentProgress":100,"currentGoalAmount":100,"currentRewardIndices":[0,1,2]})"));
    auto& chest = MakeChest();
    ASSERT_EQ(chest.Data()->CurrentProgress(), 100);
    // The stored progress of 100 meets the goal but the balance is 0, so the claim must go by the
    // stars really held. Paying on progress alone would give out 111 coins for nothing.
    EXPECT_FALSE(chest.CanClaimReward());
    EXPECT_FALSE(chest.CheckToShowRedNoti());
    EXPECT_FALSE(chest.ClaimReward());
    EXPECT_EQ(world.coin->Value(), 0);
    world.star->ChangeValue(30);
    // The progress is set to the balance of 30, not raised from the stored 100 to 130.
    EXPECT_EQ(chest.Data()->CurrentProgress(), 30);
}

TEST_F(StarChestTest, ARewardThatCannotBeGrantedIsSkippedWithAWarning) {
    // Both rewards are drawn, as the pool holds just the two. The one without a currency fails,
    // and wherever it falls in the order it must not stop the other from paying its 7 coins.
    auto& chest = world.Chest(10, 2, {MetaWorld::Coins(nullptr, 5), MetaWorld::Coins(world.coin, 7)});
    world.star->ChangeValue(10);
    std::vector<std::shared_ptr<IRewardable>> shown;
    Platform::CompositeSubscription subs;
    chest.OnRewardClaimed().Subscribe([&](const auto& rewards) { shown = rewards; }).AddTo(subs);
    EXPECT_TRUE(chest.ClaimReward());
    EXPECT_EQ(world.coin->Value(), 7);
    ASSERT_EQ(shown.size(), 1u) << "only what was granted is shown";
    EXPECT_EQ(shown[0]->Amount(), 7);
    EXPECT_TRUE(log.Contains("[StarChestManager] Error giving reward"));
    EXPECT_EQ(world.star->Value(), 0) << "the goal is still paid";
}

}  // namespace
}  // namespace Emberlane
