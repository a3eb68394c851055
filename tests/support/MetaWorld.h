#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/sdk/ZKit.h"
#include "economy/currency/GameCurrency.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/rewards/CurrencyReward.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "features/FeaturesInstaller.h"
#include "features/dailyreward/DailyRewardManager.h"
#include "features/piggybank/PiggyBankManager.h"
#include "features/starchest/StarChestManager.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/economy/EconomyTestSupport.h"

namespace Emberlane::Testing {

namespace Z = Zorvik;
using Z::Features::GameCurrency;
using Z::Features::Rewards::CurrencyReward;
using Z::Features::Rewards::IRewardable;
using Z::Features::Rewards::DailyReward::AdsRewardsPackage;
using Z::Features::Rewards::DailyReward::DailyRewardManager;
using Z::Features::Rewards::DailyReward::DailyRewardPackage;
using Z::Features::PiggyBank::PiggyBankConfig;
using Z::Features::PiggyBank::PiggyBankManager;
using Z::Features::PiggyBank::PurchaseType;
using Z::Features::PiggyBank::WithdrawOption;
using Z::Features::StarChest::StarChestConfig;
using Z::Features::StarChest::StarChestManager;

// The meta features over a small economy ("Coin" and "Star") on one
// preferences file: Restart() ends the engine and starts a new one that
// reads the file back, as a new start of the game does. The services are
// made on demand with configurations made in code.
class MetaWorld {
public:
    MetaWorld() : runs_(Z::Platform::AssetLoader::DefaultContentDirectory()) { Make(); }

    void Restart() {
        runs_.Restart();
        Make();
    }

    Z::Platform::Engine& engine() { return runs_.engine(); }
    Z::Platform::ManualUtcClock& clock() { return runs_.clock(); }
    void StepFrames(int n = 1) { runs_.StepFrames(n); }
    Z::EconomyTesting::Journal& journal() { return runs_.journal; }

    std::shared_ptr<GameCurrency> coin, star;

    // Taps the button's centre with the pointer, as a player does, and runs the tap's frames.
    void Tap(Z::Platform::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().ActiveInHierarchy()) << button->gameObject().Name();
        auto& pointer = engine().Service<Z::Platform::ScriptedPointer>();
        pointer.Tap(button->GetComponent<Z::Platform::RectTransform>()->ScreenRect().Center());
        while (!pointer.Idle()) StepFrames(1);
        StepFrames(1);
    }

    static std::shared_ptr<IRewardable> Coins(const std::shared_ptr<GameCurrency>& c, int n) {
        return std::make_shared<CurrencyReward>(c, n);
    }

    // A chest of `goal` stars drawing `perGoal` rewards from `pool`.
    StarChestManager& Chest(int goal, int perGoal, std::vector<std::shared_ptr<IRewardable>> pool) {
        auto config = std::make_shared<StarChestConfig>();
        config->GoalAmount = goal;
        config->rewardsPerGoal = perGoal;
        config->SetRewardPool(std::move(pool));
        auto& chest = engine().CreateObject("StarChestManager").AddComponent<StarChestManager>();
        chest.Setup(config);
        return chest;
    }

    // A bank of coins with milestones 100, 250 and 500, filled by stars at
    // the default rate (10 stars for 1), with the given withdraw options.
    static std::shared_ptr<PiggyBankConfig> BankConfig(std::vector<WithdrawOption> options = {}) {
        auto config = std::make_shared<PiggyBankConfig>();
        config->accumulatedGameCurrency = "Coin";
        config->Milestones = {100, 250, 500};
        config->depositOption.currency = "Star";
        config->withdrawOptions = std::move(options);
        return config;
    }
    PiggyBankManager& Bank(std::shared_ptr<PiggyBankConfig> config) {
        auto& bank = engine().CreateObject("PiggyBankManager").AddComponent<PiggyBankManager>();
        bank.Setup(std::move(config));
        return bank;
    }

    static std::shared_ptr<DailyRewardPackage> Package(std::shared_ptr<IRewardable> free,
                                                       std::vector<AdsRewardsPackage> ads) {
        auto p = std::make_shared<DailyRewardPackage>();
        p->Set(std::move(free), std::move(ads));
        return p;
    }

    // The daily reward over `packages`, then the calendar's start-up check.
    DailyRewardManager& Daily(std::vector<std::shared_ptr<DailyRewardPackage>> packages) {
        auto& daily = engine().CreateObject("DailyRewardManager").AddComponent<DailyRewardManager>();
        daily.Setup(std::move(packages));
        Z::ZKit::Calendar::Initialize({&daily});
        return daily;
    }

private:
    void Make() {
        engine().Service<Z::Platform::Input>().SetScreenSize({1080, 1920});
        FeaturesInstaller::Install(engine());
        auto make = [](const char* name) {
            auto c = GameCurrency::CreatePersistenceCurrency<GameCurrency>(name, name, {}, {});
            c->LoadData();
            return c;
        };
        coin = make("Coin");
        star = make("Star");
        engine().CreateObject("GameCurrencyManager").AddComponent<Z::Features::GameCurrencyManager>().Setup(
            {coin, star});
    }

    Z::EconomyTesting::EconomyRuns runs_;
};

}  // namespace Emberlane::Testing
