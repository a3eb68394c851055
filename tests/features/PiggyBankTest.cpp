/*
 * Checks the piggy bank's amounts, refusals, events and saving without any screen. Stars go in
 * through TryDeposit, Accumulate adds to the amount directly, and ClaimMilestone empties the bank
 * and hands back a reward for the highest milestone passed. The table tests send their rows
 * through one body, restarting the world where a row needs its own configuration, because a bank
 * is given its configuration when it is made. The last two tests instead create the manager from
 * its template and let it read the configuration through the asset loader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sdk/ZKit.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "tests/support/MetaWorld.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/TwoInstalls.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Features::Rewards::CurrencyReward;
using Platform::LogCapture;
using Testing::MetaWorld;
using Testing::PiggyBankManager;

class PiggyBankTest : public ::testing::Test {
protected:
    // The echo switch is static and outlives the test, so the destructor has to turn it back on
    // for the tests that follow.
    PiggyBankTest() { Platform::Log::SetEchoToStderr(false); }
    ~PiggyBankTest() override { Platform::Log::SetEchoToStderr(true); }

    PiggyBankManager& MakeBank() { return world.Bank(MetaWorld::BankConfig()); }
    // The fallback of -1 keeps a key that was never written apart from a stored 0.
    static int Saved() { return ZKit::SaveLoad::Load(PiggyBankManager::kSaveKey, -1); }

    // Declared before the world so that it already captures while the world is built and is
    // destroyed after it.
    LogCapture log;
    MetaWorld world;
};

// Another install's bank comes in by a synchronisation: the bank shows it
// and accumulates on from it.
TEST_F(PiggyBankTest, TheAmountASynchronisationBringsInIsAccumulatedOn) {
    Platform::Testing::TwoInstalls installs(world.engine());
    auto& bank = MakeBank();
    bank.Accumulate(20);
    // Time moves on so that the other install's 260 is written later than the 20 stored here.
    world.clock().Advance(1);
    installs.Other().SetInt(PiggyBankManager::kSaveKey, 260);
    installs.BringIn();
    EXPECT_EQ(bank.CurrentAmount().Value(), 260);
    bank.Accumulate(10);
    // 260 + 10 gives 270. A bank that still counted from its own earlier 20 would store 30 and
    // overwrite what came in.
    EXPECT_EQ(Saved(), 270);
}

TEST_F(PiggyBankTest, MilestoneTable) {
    struct Case {
        int amount;
        int index, value, next;
        float progress;
        bool canClaim;
    };
    // Progress is measured between the last passed milestone and the next: 260 gives (260 - 250) /
    // (500 - 250) = 0.04. Reaching a milestone exactly counts as passing it, so 100 has index 0
    // and starts again at progress 0. Below the first milestone the index is -1 and the value 0.
    // At 500 there is no further milestone: next equals value, the span is 0, and the progress is
    // 1.
    const std::vector<Case> cases = {
        {0, -1, 0, 100, 0.f, false},      {99, -1, 0, 100, 0.99f, false},  {100, 0, 100, 250, 0.f, true},
        {260, 1, 250, 500, 0.04f, true}, {499, 1, 250, 500, 0.996f, true}, {500, 2, 500, 500, 1.f, true},
    };
    auto& bank = MakeBank();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // One bank serves all the rows and Accumulate adds, so without the reset the amounts would
        // pile up from row to row.
        bank.ResetPiggyBank();
        bank.Accumulate(c.amount);
        EXPECT_EQ(bank.CurrentAmount().Value(), c.amount);
        EXPECT_EQ(bank.GetCurrentMilestoneIndex(), c.index);
        EXPECT_EQ(bank.GetLastPassedMilestoneValue(), c.value);
        EXPECT_EQ(bank.GetNextMilestoneValue(), c.next);
        EXPECT_NEAR(bank.GetProgressToNextMilestone(), c.progress, 1e-5);
        EXPECT_EQ(bank.CanClaimMilestone(), c.canClaim);
    }
}

// Deposits up to the cap and at it: one that would pass the cap is refused
// before anything is paid.
TEST_F(PiggyBankTest, DepositTable) {
    struct Case {
        const char* name;
        int stars, inBank, outputAmount;
        bool ok;
        int starsAfter, bankAfter;
        std::string message;
    };
    // A deposit costs 10 stars and adds outputAmount. With 498 in the bank and an output of 5 the
    // sum is 503, so the deposit is refused whole: the 2 that would fit are not added and the 25
    // stars stay. From 495 the sum is exactly 500 and passes. An output of 0 is refused too, with
    // an empty message.
    const std::vector<Case> cases = {
        {"a short balance", 9, 0, 1, false, 9, 0, "Not enough Star to deposit"},
        {"the rate's input", 10, 0, 1, true, 0, 1, ""},
        {"up to the cap", 25, 499, 1, true, 15, 500, ""},
        {"at the cap", 25, 500, 1, false, 25, 500, PiggyBankManager::kFullMessage},
        {"past the cap", 25, 498, 5, false, 25, 498, PiggyBankManager::kFullMessage},
        {"exactly to the cap", 25, 495, 5, true, 15, 500, ""},
        {"a rate of nothing", 25, 0, 0, false, 25, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        auto config = MetaWorld::BankConfig();
        // Changed before the bank is made from it, so that the bank starts with this row's rate.
        config->depositOption.outputAmount = c.outputAmount;
        auto& bank = world.Bank(config);
        bank.ResetPiggyBank();
        bank.Accumulate(c.inBank);
        // ChangeValue takes a difference, so the wanted balance is reached by subtracting the
        // present one.
        world.star->ChangeValue(c.stars - world.star->Value());
        int failed = 0, added = 0;
        bank.OnDepositFailed().Subscribe([&](Platform::Unit) { ++failed; }).AddTo(bank);
        bank.OnDepositSuccess().Subscribe([&](int n) { added += n; }).AddTo(bank);
        // Starts with text so that the rows expecting an empty message prove that TryDeposit
        // clears it, both on success and on the refusal that has nothing to say.
        std::string message = "stale";
        EXPECT_EQ(bank.TryDeposit(message), c.ok);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(world.star->Value(), c.starsAfter);
        EXPECT_EQ(bank.CurrentAmount().Value(), c.bankAfter);
        EXPECT_EQ(failed, c.ok ? 0 : 1);
        EXPECT_EQ(added, c.ok ? c.outputAmount : 0);
        // The stored amount has to match after refusals as well. In the short balance row this
        // means that a 0 really was stored, since a missing key would read as -1.
        EXPECT_EQ(Saved(), c.bankAfter);
    }
}

TEST_F(PiggyBankTest, ClaimTable) {
    struct Case {
        const char* name;
        const char* currency;
        int amount, multiplier;
        bool ok;
        int payout, amountAfter;
        const char* logged;
    };
    // A claim pays the milestone and not the amount: 260 has passed 250, times 2 makes 500, and
    // the 10 above the milestone are lost. A refused claim leaves the amount alone, also when the
    // milestone was reached but the configured currency cannot be found, as with the 260 of the
    // last row.
    const std::vector<Case> cases = {
        {"the milestone reached, times the multiplier; what lay above it goes too", "Coin", 260, 2, true, 500, 0,
         "[PiggyBank] Claiming milestone: 250 Coin"},
        {"the cap", "Coin", 500, 1, true, 500, 0, nullptr},
        {"no milestone", "Coin", 99, 1, false, 0, 99, "[PiggyBank] No milestone passed to claim."},
        {"no currency to pay in", "Gem", 260, 1, false, 0, 260, "No accumulated currency"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        // Cleared for each row, so that a line logged by an earlier claim cannot satisfy this
        // row's check.
        log.Clear();
        auto config = MetaWorld::BankConfig();
        config->accumulatedGameCurrency = c.currency;
        auto& bank = world.Bank(config);
        bank.ResetPiggyBank();
        world.coin->ChangeValue(-world.coin->Value());
        bank.Accumulate(c.amount);
        int failed = 0;
        // Stays empty if the event never fires, so the comparison below catches a missing event as
        // well as wrong numbers.
        std::vector<int> claimed;
        bank.OnFailedToClaim().Subscribe([&](Platform::Unit) { ++failed; }).AddTo(bank);
        bank.OnMilestoneClaimed().Subscribe([&](std::pair<int, int> p) { claimed = {p.first, p.second}; }).AddTo(bank);
        std::shared_ptr<CurrencyReward> reward;
        EXPECT_EQ(bank.ClaimMilestone(c.multiplier, reward), c.ok);
        EXPECT_EQ(bank.CurrentAmount().Value(), c.amountAfter);
        EXPECT_EQ(Saved(), c.amountAfter);
        EXPECT_EQ(failed, c.ok ? 0 : 1);
        if (c.ok) {
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->Amount(), c.payout);
            EXPECT_EQ(reward->Currency(), world.coin);
            EXPECT_EQ(claimed, (std::vector<int>{c.payout, 0}));
            // The reward is only handed over, and granting it is left to the caller. The coins
            // were brought to 0 above to make a grant inside the claim visible.
            EXPECT_EQ(world.coin->Value(), 0) << "the claim does not grant";
        } else {
            EXPECT_EQ(reward, nullptr);
        }
        if (c.logged) EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(PiggyBankTest, TheAmountSurvivesARestartAndADamagedOneReadsAsMissing) {
    // No save is called here: the amount is stored as it accumulates, and the bank made after the
    // restart picks it up.
    MakeBank().Accumulate(260);
    world.Restart();
    EXPECT_EQ(MakeBank().CurrentAmount().Value(), 260);

    struct Case {
        const char* name;
        std::function<void()> store;
        int loaded;
        const char* warns;
    };
    // What is loaded is brought into the range from 0 to the cap: 900 becomes 500 without a
    // warning being asked for, -40 becomes 0, and text that is no number counts as 0.
    const std::vector<Case> cases = {
        {"above the cap", [] { ZKit::SaveLoad::Save(PiggyBankManager::kSaveKey, 900); }, 500, nullptr},
        {"below 0", [] { ZKit::SaveLoad::Save(PiggyBankManager::kSaveKey, -40); }, 0, "below 0"},
        {"not a number", [] { ZKit::SaveLoad::Save(PiggyBankManager::kSaveKey, "lots"); }, 0, "not a number"},
        {"missing", [] {}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        // The value has to be in place before MakeBank, because the bank reads it when it is made.
        c.store();
        log.Clear();
        auto& bank = MakeBank();
        EXPECT_EQ(bank.CurrentAmount().Value(), c.loaded);
        if (c.warns) EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.warns));
        std::shared_ptr<CurrencyReward> reward;
        // The repaired amount must also work in a claim: 500 is past the first milestone of 100
        // and pays, while 0 is refused.
        EXPECT_EQ(bank.ClaimMilestone(1, reward), c.loaded >= 100);
    }
}

TEST_F(PiggyBankTest, WithoutAConfigurationNothingMoves) {
    auto& bank = world.Bank(nullptr);
    EXPECT_TRUE(log.Contains("[PiggyBankManager] Config is null!"));
    world.star->ChangeValue(100);
    std::string message;
    EXPECT_FALSE(bank.TryDeposit(message));
    EXPECT_TRUE(log.Contains("[PiggyBank] TryDeposit: Selected deposit currency is null."));
    EXPECT_EQ(message, "");
    // Without a configuration the amount stays at 0 even when it is added to directly, and the
    // refused deposit above has taken no stars.
    bank.Accumulate(50);
    EXPECT_EQ(bank.CurrentAmount().Value(), 0);
    EXPECT_EQ(world.star->Value(), 100);
}

// The boot makes the bank from its template with the configuration in content/.
TEST_F(PiggyBankTest, TheContentConfigurationLoads) {
    auto made = world.engine().Instantiate("PiggyBankManager");
    made->GetComponent<PiggyBankManager>()->Setup();
    // The configuration comes through the asset loader, so it gets a few frames to arrive before
    // it is read.
    world.StepFrames(5);
    auto* bank = PiggyBankManager::Instance();
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(bank->Config(), nullptr);
    EXPECT_EQ(bank->AccumulatedCurrency(), world.coin);
    EXPECT_EQ(bank->DepositCurrency(), world.star);
    // Only the sign is checked, so this test does not depend on the milestones chosen in the
    // content.
    EXPECT_GT(bank->MaxPossibleAccumulation(), 0);
    EXPECT_FALSE(bank->Config()->WithdrawOptions().empty());
}

// A withdraw option that would pay nothing (or take coins) is refused when
// the configuration is read; the others keep their order.
TEST_F(PiggyBankTest, AWithdrawOptionOfNoMultiplierIsRefusedWhenRead) {
    Platform::Testing::TempContentFolder content;
    auto option = [](int multiplier) {
        return Platform::Testing::TempContentFolder::Json{{"purchaseType", 2}, {"multiplier", multiplier}};
    };
    content.WriteJson("piggy.json", {{"$type", "PiggyBankConfig"},
                                     {"accumulatedGameCurrency", "Coin"},
                                     {"Milestones", {100, 250, 500}},
                                     {"depositOption", {{"currency", "Star"}}},
                                     {"withdrawOptions", {option(1), option(0), option(3), option(-2)}}});
    // The manager asks for its configuration by this key, and the catalogue is what leads from the
    // key to the file just written. Both must be in place before the manager is created.
    content.WriteCatalog({{Features::PiggyBank::PiggyBankConfig::kKey, {{"kind", "data"}, {"file", "piggy.json"}}}});
    ASSERT_TRUE(world.engine().Service<Platform::AssetLoader>().SetContentDirectory(content.Path()));
    world.engine().Instantiate("PiggyBankManager")->GetComponent<PiggyBankManager>()->Setup();
    world.StepFrames(5);
    auto* bank = PiggyBankManager::Instance();
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(bank->Config(), nullptr);
    std::vector<int> multipliers;
    for (const auto& o : bank->Config()->WithdrawOptions()) multipliers.push_back(o.multiplier);
    EXPECT_EQ(multipliers, (std::vector<int>{1, 3}));
    // The index is the option's place in the file and not among those kept: -2 is reported as
    // number 3 although only two options are accepted.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "withdrawOptions[1] has the multiplier 0; the option is refused"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "withdrawOptions[3] has the multiplier -2; the option is refused"));
    // Exactly two warnings: the accepted options, which name no reward, and the deposit option,
    // which gives only its currency, must not add any.
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace Emberlane
