/*
 * Checks what a player's gains, payments, boosters and level counter become when they pass through
 * the user data handlers, down to the currencies, the inventory and the preferences behind them.
 * The fixture writes a small content catalogue once, then builds a run on it with its currencies
 * and inventory. A test calls StartHandler to put a level table and then a handler into that run,
 * acts on the handler, and reads the result back from the handler, the currency objects, the log
 * or the run's journal of saves. Fresh replaces the whole run, so references taken before it are
 * dead and StartHandler has to be called again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/sdk/ZKit.h"
#include "economy/currency/GameCurrency.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/hearts/HeartCurrency.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/Component.h"
#include "play/level/PreloadManager.h"
#include "play/player/TestDataHandler.h"
#include "play/player/UserDataHandler.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/TwoInstalls.h"

namespace Emberlane {
namespace {

using Zorvik::EconomyTesting::EconomyRuns;
using Zorvik::Features::GameCurrency;
using Zorvik::Features::GameCurrencyManager;
using Zorvik::Features::Inventory::InventoryManager;
using Zorvik::Platform::LogCapture;
using Zorvik::Platform::LogLevel;
using Json = nlohmann::ordered_json;

// The four currencies in the registry, an inventory of the four boosters
// (TimeFreeze with a starting amount in its definition),
// two 15 % coin boosts and a star boost, and a level table of `levels`.
class UserDataTest : public ::testing::Test {
protected:
    UserDataTest() {
        Zorvik::Platform::Log::SetEchoToStderr(false);
        // A boost names its target by catalogue key, so currency.coin and currency.star must be
        // entries here. Brick and Heart are no boost's target and get no entry.
        content.WriteJson("coin_asset.json", {{"$type", "GameCurrency"}, {"currencyName", "Coin"}});
        content.WriteJson("star_asset.json", {{"$type", "GameCurrency"}, {"currencyName", "Star"}});
        Json entries = {
            {"currency.coin", {{"kind", "data"}, {"file", "coin_asset.json"}}},
            {"currency.star", {{"kind", "data"}, {"file", "star_asset.json"}}},
        };
        for (const char* booster : {"AutoPack", "Shuffle", "TimeFreeze", "Defrost"}) {
            Json item = {{"$type", "GameItem"}, {"itemName", booster}};
            // GetBoostAmount must still give 0 for TimeFreeze, although its definition says 2: a
            // starting amount is not a held amount.
            if (std::string(booster) == "TimeFreeze") item["defaultAmount"] = 2;  // a starting amount, never held
            content.WriteJson(std::string(booster) + ".json", item);
            entries[std::string("item.") + booster] = {
                {"kind", "data"}, {"file", std::string(booster) + ".json"}, {"labels", {"game_item"}}};
        }
        for (auto [name, target] : {std::pair{"CoinBoostA", "currency.coin"}, std::pair{"CoinBoostB", "currency.coin"},
                                    std::pair{"StarBoost", "currency.star"}}) {
            content.WriteJson(std::string(name) + ".json",
                              {{"$type", "CurrencyBoost"}, {"itemName", name}, {"targetCurrency", target}});
            entries[std::string("item.") + name] = {
                {"kind", "data"}, {"file", std::string(name) + ".json"}, {"labels", {"game_item"}}};
        }
        // The catalogue has to be complete before Fresh, which hands this folder to the new run.
        content.WriteCatalog(entries);
        Fresh();
    }
    ~UserDataTest() override {
        // The run is torn down before the echo comes back, so whatever its teardown logs stays off
        // stderr too.
        runs.reset();
        Zorvik::Platform::Log::SetEchoToStderr(true);
    }

    // A first start with an empty store.
    void Fresh(int storedCounter = kMissing) {
        // Destroys the old run before the next one is built. The assignment below alone would
        // construct the new run while the old one was still alive.
        runs.reset();
        runs = std::make_unique<EconomyRuns>(content.Path());
        // Written before any handler exists, so a handler started later finds the counter already
        // stored, as it would after a restart.
        if (storedCounter != kMissing) runs->engine().Prefs().SetInt("LevelGamePlay", storedCounter);
        StartEconomy();
    }
    // Stands for "store no counter at all". It must differ from any counter a test really stores,
    // and those include the negative -3.
    static constexpr int kMissing = -1000;

    // Fills the fixture's pointers for the current run. The currencies are loaded before the
    // manager receives them, and a few frames pass before the test body goes on.
    void StartEconomy() {
        auto& engine = runs->engine();
        coin = GameCurrency::CreatePersistenceCurrency<GameCurrency>("Coin", "coin", {}, {});
        star = GameCurrency::CreatePersistenceCurrency<GameCurrency>("Star", "star", {}, {});
        brick = GameCurrency::CreatePersistenceCurrency<GameCurrency>("Brick", "brick", {}, {});
        heart = GameCurrency::CreatePersistenceCurrency<HeartCurrency>("Heart", "heart", {}, {});
        // Set before the loop below loads the currencies. CoinPaymentsAndHeartConsumption relies
        // on a start without hearts, where the first ConsumeHeart is refused.
        heart->defaultValue = 0;
        for (auto& c : std::vector<std::shared_ptr<GameCurrency>>{coin, star, brick, heart}) c->LoadData();
        engine.CreateObject("Currencies").AddComponent<GameCurrencyManager>().Setup({coin, star, heart, brick});
        auto made = engine.Instantiate("InventoryManager");
        inventory = made->GetComponent<InventoryManager>();
        inventory->Setup();
        runs->StepFrames(6);
    }

    // A holder with a table of `levels` empty levels, then the handler.
    UserDataHandler& StartHandler(int levels) {
        // The holder with its table comes first so that the handler finds the number of levels
        // when it limits the stored counter. `levels` must not be negative, as the cast to size_t
        // would turn it into a huge size. The returned reference lasts until the next Fresh.
        auto& engine = runs->engine();
        auto& holder = engine.CreateObject("Preload").AddComponent<PreloadManager>();
        holder.levelConfig = std::make_shared<LevelConfigSO>();
        holder.levelConfig->levelDatas.resize(static_cast<std::size_t>(levels));
        holder.mealUIConfig = std::make_shared<MealConfigSO>();
        return engine.CreateObject("UserData").AddComponent<UserDataHandler>();
    }

    // Gives the value of the newest inventory save by walking the journal backwards; rfind with
    // position 0 is a "starts with" test. Without any such save the result is empty, which the
    // caller's non-throwing parse turns into a value that is not an object.
    std::string LastInventorySave() const {
        const std::string prefix = "save inventory_items=";
        for (auto it = runs->journal.rbegin(); it != runs->journal.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size());
        return "";
    }

    // Declared before `runs`, so it is destroyed after it and the folder outlives the engine
    // reading from it.
    Zorvik::Platform::Testing::TempContentFolder content;
    std::unique_ptr<EconomyRuns> runs;
    std::shared_ptr<GameCurrency> coin, star, brick;
    std::shared_ptr<HeartCurrency> heart;
    // Not owned. It points into the current run and is set again by StartEconomy; a test that
    // destroys the inventory must not use it afterwards.
    InventoryManager* inventory = nullptr;
};

TEST_F(UserDataTest, GainsAreRaisedByHeldBoostsOfTheirCurrencyInInventoryOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> held;  // boosts added, one unit each, in this order
        std::vector<const char*> emptied;  // held boosts whose quantity is then set to 0
        bool starGain;
        bool includingBoost;
        int value;
        int expected;
    };
    // A boost adds 15 % and the fraction is dropped: 10 becomes 11.5 and counts as 11, 30 becomes
    // 34.5 and counts as 34. Two boosts multiply rather than add up, so 30 gives 39, where 30 % at
    // once would also give 39; the table's name for the case states the rule, the figure alone
    // does not separate the two.
    const std::vector<Case> cases = {
        {"no boost", {}, {}, false, true, 30, 30},
        {"one boost, 10", {"CoinBoostA"}, {}, false, true, 10, 11},
        {"one boost, 30", {"CoinBoostA"}, {}, false, true, 30, 34},
        {"two boosts compound", {"CoinBoostA", "CoinBoostB"}, {}, false, true, 30, 39},
        {"a boost at quantity 0", {"CoinBoostA", "CoinBoostB"}, {"CoinBoostB"}, false, true, 30, 34},
        {"a boost of another currency", {"StarBoost"}, {}, false, true, 30, 30},
        {"the star boost on stars", {"StarBoost", "CoinBoostA"}, {}, true, true, 30, 34},
        {"a gain that asks for no boost", {"CoinBoostA"}, {}, false, false, 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        UserDataHandler& data = StartHandler(20);
        for (const char* id : c.held) ASSERT_TRUE(inventory->AddItem(id, 1));
        // Changes the quantity behind the inventory's back, after AddItem put the boost in.
        // CoinBoostB then has to count for nothing: 30 gives 34 as with one boost, not 39.
        for (const char* id : c.emptied) inventory->GetItemDefinitionById(id)->QuantityRef().SetValue(0);
        auto& target = c.starGain ? *star : *coin;
        // The gain is measured as a difference, so the case does not depend on the balance it
        // starts from.
        const int before = target.Value();
        if (c.starGain) data.AddStar(c.value, "Test", c.includingBoost);
        else data.AddCoin(c.value, "Test", c.includingBoost);
        EXPECT_EQ(target.Value() - before, c.expected);
    }
}

TEST_F(UserDataTest, ABoostWithoutAnInventoryIsLoggedAndTheGainGoesOnUnboosted) {
    LogCapture log;
    runs->engine().Destroy(inventory->gameObject());
    // A frame passes so that the destruction is done with before the handler is asked for a
    // boosted gain.
    runs->StepFrames(1);
    UserDataHandler& data = StartHandler(20);
    // No brick boost exists, so the 50 would come out the same with an inventory. The logged error
    // is what shows that the boost was asked for and failed.
    data.AddBrick(50, "BrickComplete", true);
    EXPECT_EQ(brick->Value(), 50);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error calculating boosted amount for Brick: "));
}

// Another install's level counter comes in by a synchronisation while level
// 2 is played: that scene goes on playing level 2, and its win neither skips
// a level nor takes back the other install's progress; a scene loaded later
// plays the level the merged counter names.
TEST_F(UserDataTest, ALevelCounterASynchronisationBringsInIsPlayedFromTheNextScene) {
    struct Case {
        const char* name;
        int broughtIn;  // the other install's counter
        bool win;       // the level in play is won; otherwise another scene loads
        int counter;    // saved afterwards
        int playable;   // the level played next
    };
    // After a win the counter is the larger of the merged counter and the level just won plus one.
    // With index 1 in play that is max(2, 2) = 2, max(5, 2) = 5 and max(0, 2) = 2. Without a win
    // the next scene simply takes the merged 5.
    const Case cases[] = {
        {"the other install won the level in play", 2, true, 2, 2},
        {"the other install is further on", 5, true, 5, 5},
        {"the other install is behind", 0, true, 2, 2},
        {"the next scene", 5, false, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Zorvik::Platform::Testing::TwoInstalls installs(runs->engine());
        runs->engine().Scenes().Register("Next", 7, [](Zorvik::Platform::Engine&) {});
        UserDataHandler& data = StartHandler(20);
        data.SetCurrentLevelIndex(1);
        ASSERT_EQ(data.GetCurrentLevelIndex(false), 1);
        // The clock moves on between the two writes, so the other install's counter is the later
        // one. It is taken over even when it is lower: 0 replaces 1.
        runs->clock().Advance(1);
        installs.Other().SetInt("LevelGamePlay", c.broughtIn);
        installs.BringIn();
        EXPECT_EQ(data.GetCurrentLevelIndex(true), c.broughtIn);
        EXPECT_EQ(data.GetCurrentLevelIndex(false), 1) << "the scene under way keeps its level";
        if (c.win) {
            PreloadManager* holder = PreloadManager::Find();
            ASSERT_NE(holder, nullptr);
            holder->ChangeNextLevel();
        } else {
            // The handler and the level holder have to survive the load, because the same two
            // objects are asked again once "Next" is running.
            runs->engine().DontDestroyOnLoad(data.gameObject());
            runs->engine().DontDestroyOnLoad(PreloadManager::Find()->gameObject());
            runs->engine().Scenes().LoadScene("Next");
            runs->StepFrames(1);
        }
        EXPECT_EQ(data.GetCurrentLevelIndex(true), c.counter);
        EXPECT_EQ(data.GetCurrentLevelIndex(false), c.playable);
    }
}

TEST_F(UserDataTest, CoinPaymentsAndHeartConsumption) {
    UserDataHandler& data = StartHandler(20);
    coin->GainValue(500, "Test");
    // A negative amount is a payment. 800 from a balance of 500 is refused whole; the balance is
    // not run down to 0.
    data.AddCoin(-800, "BuyHeart", true);
    EXPECT_EQ(data.GetCoin(), 500) << "a pay above the balance changes nothing";
    EXPECT_FALSE(data.TryPayCoin(800, "BuyHeart"));
    EXPECT_EQ(data.GetCoin(), 500);
    EXPECT_TRUE(data.TryPayCoin(300, "BuyBooster"));
    EXPECT_EQ(data.GetCoin(), 200);

    EXPECT_FALSE(data.ConsumeHeart(1, "Retry")) << "no heart and no unlimited period";
    heart->GainValue(2, "Test");
    EXPECT_TRUE(data.ConsumeHeart(1, "Retry"));
    EXPECT_EQ(data.GetHeart(), 1);
    // One heart is left here, so the request for 5 below could not pass on the count. It passes
    // only because of the unlimited period.
    heart->GrantUnlimitedHeart(600);
    EXPECT_TRUE(data.ConsumeHeart(5, "Retry")) << "an unlimited period lets any count through";
    EXPECT_EQ(data.GetHeart(), 1) << "and spends nothing";
}

TEST_F(UserDataTest, BoostersAreAddedAndUsedThroughTheInventoryAndSaved) {
    UserDataHandler& data = StartHandler(20);
    EXPECT_FALSE(data.UseBooster(BoosterType::Shuffle, 1, "Tap"));
    EXPECT_EQ(data.GetBoostAmount(BoosterType::Shuffle), 0) << "nothing held, nothing removed";
    data.AddBooster(BoosterType::Shuffle, 2, "Buy");
    data.AddBooster(BoosterType::Defrost, 1, "Buy");
    EXPECT_TRUE(data.UseBooster(BoosterType::Shuffle, 1, "Tap"));
    EXPECT_EQ(data.GetBoostAmount(BoosterType::Shuffle), 1);
    EXPECT_EQ(data.GetBoostAmount(BoosterType::Defrost), 1);
    EXPECT_EQ(data.GetBoostAmount(BoosterType::TimeFreeze), 0);
    // A value outside the enum reads as nothing held instead of failing.
    EXPECT_EQ(data.GetBoostAmount(static_cast<BoosterType>(9)), 0);
    const Json saved = Json::parse(LastInventorySave(), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    // Each item's record is itself JSON text inside the outer object, hence the second parse. A
    // missing record becomes "{}" and then -1, which cannot be mistaken for the expected 2 - 1 =
    // 1.
    EXPECT_EQ(Json::parse(saved.value("Shuffle", std::string("{}"))).value("Quantity", -1), 1) << "the use was saved";
}

// The booster bar shows GetBoostAmount and fires only when UseBooster says
// it used one: the two must agree, for both handlers.
TEST_F(UserDataTest, ABoosterCountShowsWhatCanBeUsed) {
    UserDataHandler& saved = StartHandler(20);
    auto& test = runs->engine().CreateObject("TestData").AddComponent<TestDataHandler>();
    test.ShuffleBooster = 2;
    // A quantity on the definition that the inventory does not hold.
    inventory->GetItemDefinitionById("Defrost")->QuantityRef().SetValue(3);
    saved.AddBooster(BoosterType::Shuffle, 2, "Buy");
    struct Case {
        const char* name;
        IUserData* data;
        BoosterType type;
        int amount;
        int shownBefore;
        bool used;
    };
    const auto outside = static_cast<BoosterType>(9);
    // The cases share both handlers and run in order. "All that is held" spends the 2 Shuffles and
    // "used up" needs the 0 it leaves behind, so moving or dropping a case changes those after it.
    const std::vector<Case> cases = {
        {"a starting amount of the definition", &saved, BoosterType::TimeFreeze, 1, 0, false},
        {"a quantity left out of the held list", &saved, BoosterType::Defrost, 1, 0, false},
        {"more than held", &saved, BoosterType::Shuffle, 3, 2, false},
        {"none", &saved, BoosterType::Shuffle, 0, 2, false},
        {"all that is held", &saved, BoosterType::Shuffle, 2, 2, true},
        {"used up", &saved, BoosterType::Shuffle, 1, 0, false},
        {"outside the enum", &saved, outside, 1, 0, false},
        {"test data: more than held", &test, BoosterType::Shuffle, 3, 2, false},
        {"test data: none", &test, BoosterType::Shuffle, 0, 2, false},
        {"test data: held", &test, BoosterType::Shuffle, 2, 2, true},
        {"test data: used up", &test, BoosterType::Shuffle, 1, 0, false},
        {"test data: outside the enum", &test, outside, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.data->GetBoostAmount(c.type), c.shownBefore);
        EXPECT_EQ(c.data->UseBooster(c.type, c.amount, "Tap"), c.used);
        // A refused use must leave the count alone; a granted one lowers it by exactly the amount,
        // 2 - 2 = 0.
        EXPECT_EQ(c.data->GetBoostAmount(c.type), c.shownBefore - (c.used ? c.amount : 0));
    }
}

TEST_F(UserDataTest, StoredCounterAndPlayableIndex) {
    struct Case {
        const char* name;
        int levels;
        int stored;  // kMissing: no saved counter
        int counter;
        int drawFrom;  // the playable index is drawn from here to levels - 1; -1: it is the counter
    };
    // The stored counter is limited to 0 up to N, so 45 on 20 levels becomes 20 and -3 becomes 0.
    // Below N it is also the index played. At N no level of that index exists, and one is drawn
    // from the later part of the table: 14 to 19 of 20 levels, 5 to 9 of 10.
    const std::vector<Case> cases = {
        {"missing", 20, kMissing, 0, -1},
        {"N - 1", 20, 19, 19, -1},
        {"N", 20, 20, 20, 14},
        {"above N", 20, 45, 20, 14},
        {"below 0", 20, -3, 0, -1},
        {"N on a short table", 10, 10, 10, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.stored);
        Zorvik::Platform::Random::Seed(7);
        // Predicts the draw by making the same one from the same seed. The upper end is exclusive.
        const int expectedDraw = c.drawFrom < 0 ? c.counter : Zorvik::Platform::Random::Range(c.drawFrom, c.levels);
        // Seeded again because the prediction used up a number; the handler's draw must be the
        // first after the seed.
        Zorvik::Platform::Random::Seed(7);
        UserDataHandler& data = StartHandler(c.levels);
        EXPECT_EQ(data.GetCurrentLevelIndex(true), c.counter);
        EXPECT_EQ(data.GetCurrentLevelIndex(false), expectedDraw);
        if (c.drawFrom >= 0) {
            for (int i = 0; i < 50; ++i) {
                // The seeded check covers a single draw. Setting the counter to N over and over
                // tests both ends of the range.
                data.SetCurrentLevelIndex(c.levels);
                const int drawn = data.GetCurrentLevelIndex(false);
                EXPECT_GE(drawn, c.drawFrom);
                EXPECT_LT(drawn, c.levels);
            }
        }
    }
}

TEST_F(UserDataTest, AWinAdvancesTheCounterUpToTheNumberOfLevels) {
    UserDataHandler& data = StartHandler(30);
    data.SetCurrentLevelIndex(29);
    EXPECT_EQ(data.GetCurrentLevelIndex(false), 29);
    // Drops the save made by SetCurrentLevelIndex, leaving only what the win writes.
    runs->journal.clear();
    PreloadManager* holder = PreloadManager::Find();
    ASSERT_NE(holder, nullptr);
    holder->ChangeNextLevel();
    EXPECT_EQ(data.GetCurrentLevelIndex(true), 30);
    // Exactly one save and then one synchronisation, in that order, so that the account receives
    // the new counter.
    EXPECT_EQ(runs->journal, (std::vector<std::string>{"save LevelGamePlay=30", "sync"}));
    holder->ChangeNextLevel();
    EXPECT_EQ(data.GetCurrentLevelIndex(true), 30);
    const int drawn = data.GetCurrentLevelIndex(false);
    EXPECT_TRUE(drawn >= 14 && drawn < 30) << drawn;
}

TEST_F(UserDataTest, AWinWithoutALevelTableKeepsTheCounter) {
    struct Case {
        const char* name;
        bool table;  // an empty table when true, none otherwise
    };
    for (const Case& c : {Case{"no table", false}, Case{"an empty table", true}}) {
        SCOPED_TRACE(c.name);
        Fresh(5);
        StartHandler(20);
        PreloadManager* holder = PreloadManager::Find();
        ASSERT_NE(holder, nullptr);
        // The table is taken away after the handler has started with 20 levels, so the stored 5 is
        // still valid. Limiting the win to a table of 0 levels would throw the player back to 0;
        // the win must write nothing and log one error.
        holder->levelConfig = c.table ? std::make_shared<LevelConfigSO>() : nullptr;
        if (c.table) holder->levelConfig->levelDatas.clear();
        runs->journal.clear();
        LogCapture log;
        holder->ChangeNextLevel();
        EXPECT_TRUE(runs->journal.empty()) << "nothing saved, no synchronisation";
        EXPECT_EQ(runs->engine().Prefs().GetInt("LevelGamePlay", -1), 5);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(UserDataTest, TheLastRegisteredHandlerWinsAndTheDefaultStandsIn) {
    LogCapture log;
    const std::string line =
        "<color=yellow>Emberlane.UserDataHandler does not have any handler, using default handler now</color>";
    // No handler has been started yet, so the default one answers. The capture has to exist before
    // this call, and the second call must not log the line again.
    IUserData& first = UserDataHandlers::CurrentHandler();
    EXPECT_EQ(&first, static_cast<IUserData*>(&UserDataHandlers::DefaultHandler()));
    UserDataHandlers::CurrentHandler();
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [&](const auto& e) { return e.text == line; }),
              1);
    coin->GainValue(40, "Test");
    EXPECT_EQ(first.GetCoin(), 40) << "the default handler reaches the registry";

    UserDataHandler& saved = StartHandler(20);
    EXPECT_EQ(&UserDataHandlers::CurrentHandler(), static_cast<IUserData*>(&saved));
    auto& test = runs->engine().CreateObject("TestData").AddComponent<TestDataHandler>();
    EXPECT_EQ(&UserDataHandlers::CurrentHandler(), static_cast<IUserData*>(&test));
    test.AddCoin(7, "Test", true);
    EXPECT_EQ(UserDataHandlers::CurrentHandler().GetCoin(), 7) << "in memory, unboosted";
    EXPECT_EQ(coin->Value(), 40);

    runs->engine().Destroy(test.gameObject());
    runs->StepFrames(1);
    // The earlier `saved` handler is still alive but does not take over again: once the last
    // registered one is gone, the default answers.
    EXPECT_EQ(&UserDataHandlers::CurrentHandler(), static_cast<IUserData*>(&UserDataHandlers::DefaultHandler()))
        << "a destroyed handler is never used";
}

}  // namespace
}  // namespace Emberlane
