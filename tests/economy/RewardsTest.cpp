/*
 * Tests rewards that grant a currency, an inventory item or a timed heart, from the texts shown to
 * players through to the change in balance or stock. The fixture's tests share one coin, one
 * energy currency and the manager that lets a JSON record find them by name. The tests after them
 * that need content write it to a temporary folder, start an engine on it, and step frames until
 * the inventory is ready. Granting is checked through three signs together: the returned bool, the
 * callback, and the balance or quantity afterwards.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "economy/currency/GameCurrency.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/currency/RefillableCurrency.h"
#include "economy/hearts/UnlimitedHeart.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/inventory/ItemDisplayName.h"
#include "economy/items/ConsolationReward.h"
#include "economy/rewards/CurrencyReward.h"
#include "economy/rewards/GameItemReward.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/base/Random.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Features::Rewards {
namespace {

using namespace Platform;
using EconomyTesting::EconomyRuns;
using EconomyTesting::Journal;

// A registry of a plain "Coin" and a refillable "Energy" (cap 5, full).
class RewardsTest : public Testing::EngineTest {
protected:
    RewardsTest() {
        EconomyTesting::UseRecordingStore(engine(), journal);
        coin = GameCurrency::CreatePersistenceCurrency<GameCurrency>("Coin", "coin", {}, {});
        energy = GameCurrency::CreatePersistenceCurrency<RefillableCurrency>("Energy", "energy", {}, {});
        // Set before LoadData, so with nothing saved energy starts at 5 and is already at its cap.
        // The cap test relies on this and makes no gain first.
        energy->maxValue = 5;
        energy->defaultValue = 5;
        coin->LoadData();
        energy->LoadData();
        // Deserialize resolves "Coin" through this manager, which is why CurrencyRecords can
        // expect this very object back, and why "Gem", not in the list, fails.
        engine().CreateObject("Currencies").AddComponent<GameCurrencyManager>().Setup({coin, energy});
    }

    Journal journal;
    std::shared_ptr<GameCurrency> coin;
    std::shared_ptr<RefillableCurrency> energy;
};

TEST_F(RewardsTest, DescriptionTexts) {
    auto heart = [](int seconds) {
        auto r = std::make_shared<Emberlane::UnlimitedHeart>();
        r->durationInSeconds = seconds;
        return r;
    };
    struct Case {
        const char* name;
        std::shared_ptr<IRewardable> reward;
        int amount;
        const char* shortText;
        const char* text;
    };
    // An amount of 1 has an empty short text; 25 gives "x25". The heart shows whole minutes padded
    // to two digits: 1800 / 60 is "30 mins", while 90 s is one minute with 30 s dropped, "01
    // mins". A null item leaves its name blank but keeps the " x 1". The space after the sprite
    // tag is part of the expected text.
    const std::vector<Case> cases = {
        {"one coin", std::make_shared<CurrencyReward>(coin, 1), 1, "", "1 <sprite name=\"coin\"> "},
        {"25 coins", std::make_shared<CurrencyReward>(coin, 25), 25, "x25", "25 <sprite name=\"coin\"> "},
        {"one item", std::make_shared<GameItemReward>(nullptr, 1), 1, "", " x 1"},
        {"unlimited 1800 s", heart(1800), 1, "30 mins", "Unlimited Heart"},
        {"unlimited 90 s", heart(90), 1, "01 mins", "Unlimited Heart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reward->Amount(), c.amount);
        EXPECT_EQ(c.reward->ShortDescription(), c.shortText);
        EXPECT_EQ(c.reward->Description(), c.text);
    }
}

TEST_F(RewardsTest, CurrencyRewardCallsBackAfterTheChange) {
    CurrencyReward reward(coin, 25);
    std::vector<int> seen;
    // Reads the balance inside the callback: {25, 25} means the coins were already added when it
    // ran, so a caller may refresh its display from there.
    EXPECT_TRUE(reward.Reward([&](int amount) { seen = {amount, coin->Value()}; }));
    EXPECT_EQ(seen, (std::vector<int>{25, 25}));
    // A null callback is accepted and the grant still happens: 25 + 25 = 50.
    EXPECT_TRUE(reward.Reward(nullptr));
    EXPECT_EQ(coin->Value(), 50);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(RewardsTest, CurrencyRewardAtTheCapStillCallsBackAndWarns) {
    // One counter for both events, so a single check for 0 shows that a gain of nothing tells
    // neither kind of listener.
    int published = 0;
    CompositeSubscription subs;
    energy->OnGain().Subscribe([&](const int&) { ++published; }).AddTo(subs);
    energy->OnValueUpdate().Subscribe([&](const GameCurrency::ValueChangeData&) { ++published; }).AddTo(subs);
    CurrencyReward reward(energy, 3);
    // Starts at -1 so that a callback with 0, the amount really granted, would differ from no
    // callback at all.
    int called = -1;
    EXPECT_TRUE(reward.Reward([&](int amount) { called = amount; }));
    // The callback gets the 3 that was asked for, although the balance stays at 5. Code that needs
    // the real gain can't take it from this argument.
    EXPECT_EQ(called, 3);
    EXPECT_EQ(energy->Value(), 5);
    EXPECT_EQ(published, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "granted 0 (capped)"));
}

TEST_F(RewardsTest, RewardWithoutWhatItGrantsFails) {
    struct Case {
        const char* name;
        std::shared_ptr<IRewardable> reward;
    };
    const std::vector<Case> cases = {
        {"no currency", std::make_shared<CurrencyReward>(nullptr, 10)},
        {"no item", std::make_shared<GameItemReward>(nullptr, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, since the check below wants exactly one warning from this reward
        // alone.
        log.Clear();
        bool called = false;
        EXPECT_FALSE(c.reward->Reward([&](int) { called = true; }));
        EXPECT_FALSE(called);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    EXPECT_EQ(coin->Value(), 0);
}

TEST_F(RewardsTest, CurrencyRecords) {
    CurrencyReward reward;
    // The text read here and the text written below are identical, so key order and the lack of
    // spaces count as part of the format.
    reward.Deserialize(R"({"currencyName":"Coin","amount":50})");
    EXPECT_EQ(reward.Currency(), coin);
    EXPECT_EQ(reward.Amount(), 50);
    EXPECT_EQ(reward.Serialize(), R"({"currencyName":"Coin","amount":50})");

    // Reuses the reward that held the coin: an unknown name replaces the old currency with null,
    // yet the amount is still taken from the record.
    reward.Deserialize(R"({"currencyName":"Gem","amount":7})");
    EXPECT_EQ(reward.Currency(), nullptr);
    EXPECT_EQ(reward.Amount(), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to find currency with name: Gem"));

    // Well-formed JSON with a valid name and amount, but 100 arrays deep. It must be refused for
    // its nesting alone.
    const std::string deep =
        R"({"currencyName":"Coin","amount":1,"more":)" + std::string(100, '[') + std::string(100, ']') + "}";
    // The other damaged records fail for different reasons: no JSON at all, a number where the
    // name belongs, and an amount far beyond what an int can hold.
    for (const std::string& damaged : {std::string("not json"), std::string(R"({"currencyName":3,"amount":1})"),
                                       std::string(R"({"currencyName":"Coin","amount":1e40})"), deep}) {
        SCOPED_TRACE(damaged);
        log.Clear();
        // Holds 4 while the damaged records say 1 or 1e40, so a partly applied record would show
        // in the amount.
        CurrencyReward untouched(coin, 4);
        untouched.Deserialize(damaged);
        EXPECT_EQ(untouched.Amount(), 4);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }

    // This fixture has no inventory, so the item can't be looked up, but the amount is read all
    // the same.
    GameItemReward item;
    item.Deserialize(R"({"gameItemId":"Shuffle","amount":2})");
    EXPECT_EQ(item.Amount(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "InventoryManager.Instance is null during GameItemReward deserialization"));
}

TEST_F(RewardsTest, FactoryCreatesByFullName) {
    // Registers the types again inside the test, so the messages checked below land in its log.
    RewardFactory::Reinitialize();
    EXPECT_TRUE(log.Contains("[RewardFactory] Initialized with 3 reward types"));
    // The count of 3 and the three names below together rule out an extra registered type.
    EXPECT_EQ(RewardFactory::GetRegisteredTypes().size(), 3u);
    for (const char* name : {"Zorvik.Features.Rewards.CurrencyReward", "Zorvik.Features.Rewards.GameItemReward",
                             "Emberlane.UnlimitedHeart"}) {
        EXPECT_TRUE(RewardFactory::IsTypeRegistered(name)) << name;
        EXPECT_TRUE(log.Contains(std::string("[RewardFactory] Registered reward type: ") + name));
    }

    // A created reward is blank, with no currency and amount 0; its content comes from a later
    // Deserialize.
    auto made = RewardFactory::CreateReward("Zorvik.Features.Rewards.CurrencyReward");
    auto* currencyReward = dynamic_cast<CurrencyReward*>(made.get());
    ASSERT_NE(currencyReward, nullptr);
    EXPECT_EQ(currencyReward->Currency(), nullptr);
    EXPECT_EQ(currencyReward->Amount(), 0);

    struct Case {
        const char* name;
        std::string typeName;
        std::string error;
    };
    // Names must match in full, so "CurrencyReward" without its namespace is unknown. The
    // interface has an error of its own, different from an unknown name, though IsTypeRegistered
    // is false for it too.
    const std::vector<Case> cases = {
        {"interface", "Zorvik.Features.Rewards.IRewardable",
         "[RewardFactory] Error creating reward of type Zorvik.Features.Rewards.IRewardable: "},
        {"empty", "", "[RewardFactory] Cannot create reward: typeName is null or empty"},
        {"unknown", "Emberlane.Gem", "[RewardFactory] Unknown reward type: Emberlane.Gem"},
        {"short name", "CurrencyReward", "[RewardFactory] Unknown reward type: CurrencyReward"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_EQ(RewardFactory::CreateReward(c.typeName), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
    EXPECT_FALSE(RewardFactory::IsTypeRegistered("Zorvik.Features.Rewards.IRewardable"));
}

// A stackable "Shuffle" kind in the inventory.
TEST(GameItemRewardTest, AddsToTheInventoryAndSaves) {
    Log::SetEchoToStderr(false);
    Testing::TempContentFolder content;
    // The item file and the catalog are written before the engine starts on this folder, because
    // the inventory takes its item kinds from there.
    content.WriteJson("shuffle.json", {{"$type", "GameItem"}, {"itemName", "Shuffle"}});
    content.WriteCatalog({{"item.shuffle", {{"kind", "data"}, {"file", "shuffle.json"}, {"labels", {"game_item"}}}}});
    EconomyRuns runs(content.Path());
    auto made = runs.engine().Instantiate("InventoryManager");
    auto& inventory = *made->GetComponent<Inventory::InventoryManager>();
    inventory.Setup();
    // Gives loading time to finish; Deserialize below finds "Shuffle" only once its definition is
    // in the inventory.
    runs.StepFrames(6);

    GameItemReward reward;
    reward.Deserialize(R"({"gameItemId":"Shuffle","amount":2})");
    ASSERT_NE(reward.GetGameItem(), nullptr);
    EXPECT_EQ(reward.Description(), "Shuffle x 2");
    // Drops what start-up wrote, so the entries checked below come from the grant.
    runs.journal.clear();
    int called = 0;
    EXPECT_TRUE(reward.Reward([&](int amount) { called = amount; }));
    EXPECT_EQ(called, 2);
    ASSERT_NE(inventory.GetItemById("Shuffle"), nullptr);
    EXPECT_EQ(inventory.GetItemById("Shuffle")->Quantity(), 2);
    ASSERT_FALSE(runs.journal.empty());
    // rfind with position 0 can match only at the very start, so this tests for a prefix and
    // leaves the saved value open.
    EXPECT_EQ(runs.journal.back().rfind("save inventory_items=", 0), 0u) << runs.journal.back();

    // What the inventory takes none of is not granted: false, no callback,
    // a warning, and CanReward says so beforehand.
    LogCapture log;
    // Built by hand and absent from the catalog, so the inventory has no definition for it.
    auto stranger = std::make_shared<Inventory::GameItem>();
    stranger->itemName = "Stranger";
    struct Case {
        const char* name;
        std::shared_ptr<Inventory::GameItem> item;
        int amount;
        int held;  // Shuffle held before
        const char* told;  // what the player is told
    };
    // The rows run in order on one inventory, and held must not fall from row to row because the
    // loop only adds. The first two find the 2 granted above; the third tops up by 999 - 2 = 997
    // to reach the full stack.
    const std::vector<Case> refusals = {
        {"a negative amount", reward.GetGameItem(), -1, 2, ""},
        {"an item the inventory does not know", stranger, 1, 2, ""},
        {"a full stack", reward.GetGameItem(), 1, 999, "You can't hold more Shuffle"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const int have = inventory.GetItemById("Shuffle")->Quantity();
        if (have < c.held) ASSERT_TRUE(inventory.AddItem("Shuffle", c.held - have));
        GameItemReward refused(c.item, c.amount);
        EXPECT_FALSE(refused.CanReward());
        EXPECT_EQ(refused.RefusalMessage(), c.told);
        // None of the refused amounts is 0, so a 0 left here means the callback did not run.
        called = 0;
        EXPECT_FALSE(refused.Reward([&](int amount) { called = amount; }));
        EXPECT_EQ(called, 0);
        EXPECT_EQ(inventory.GetItemById("Shuffle")->Quantity(), c.held);
        // Accepts a warning or an error, since the refusals need not log at the same level.
        EXPECT_GE(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1);
    }
    // Tests the edge of the limit: 999 - 1 = 998 leaves room for exactly one, and granting it
    // fills the stack to 999 again.
    GameItemReward one(reward.GetGameItem(), 1);
    ASSERT_TRUE(inventory.RemoveItem("Shuffle", 1));
    EXPECT_TRUE(one.CanReward()) << "room for one";
    EXPECT_EQ(one.RefusalMessage(), "");
    EXPECT_TRUE(one.Reward({}));
    EXPECT_EQ(inventory.GetItemById("Shuffle")->Quantity(), 999);

    log.Clear();
    // Here an inventory exists but lacks the id, which gives a different error from the missing
    // inventory in CurrencyRecords.
    GameItemReward missing;
    missing.Deserialize(R"({"gameItemId":"Nothing","amount":1})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to find GameItem with ID: Nothing"));
    Log::SetEchoToStderr(true);
}

// The names players read: the words of the item's id.
TEST(ItemDisplayNameTest, SpacesTheWordsOfTheId) {
    // A space goes before a capital that follows a small letter or a digit, so "Pack2Go" becomes
    // "Pack2 Go". In "XPBoost" the B follows another capital, so nothing is split. An empty id
    // gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"AutoPack", "Auto Pack"}, {"TimeFreeze", "Time Freeze"}, {"Shuffle", "Shuffle"},
        {"Defrost", "Defrost"},    {"CoinBoost", "Coin Boost"},   {"GameTimeBonus", "Game Time Bonus"},
        {"Pack2Go", "Pack2 Go"},   {"XPBoost", "XPBoost"},        {"", ""},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(Inventory::ItemDisplayName::Of(id), name) << id;
}

// The pool written in the item's file, read once the currency and the
// items it names are loaded.
TEST(ConsolationRewardPoolTest, ReadFromTheFile) {
    Log::SetEchoToStderr(false);
    Testing::TempContentFolder content;
    content.WriteJson("shuffle.json", {{"$type", "GameItem"}, {"itemName", "Shuffle"}});
    // The pool mixes two usable rewards with a null, a currency nobody registered, an unknown type
    // and an entry without "$type". One bad entry must not spoil the others.
    content.WriteJson("consolation.json",
                      {{"$type", "ConsolationReward"},
                       {"itemName", "ConsolationReward"},
                       {"chance", 100},
                       {"rewardPool",
                        {{{"$type", CurrencyReward::kTypeName}, {"currencyName", "Coin"}, {"amount", 20}},
                         nullptr,
                         {{"$type", GameItemReward::kTypeName}, {"gameItemId", "Shuffle"}, {"amount", 1}},
                         {{"$type", CurrencyReward::kTypeName}, {"currencyName", "Gem"}, {"amount", 5}},
                         {{"$type", "Emberlane.Gem"}},
                         {{"amount", 5}}}}});
    content.WriteCatalog({
        {"item.shuffle", {{"kind", "data"}, {"file", "shuffle.json"}, {"labels", {"game_item"}}}},
        {"item.consolation", {{"kind", "data"}, {"file", "consolation.json"}, {"labels", {"game_item"}}}},
    });
    EconomyRuns runs(content.Path());
    LogCapture log;
    // The coin is registered before the inventory loads, because reading the pool looks currencies
    // up by name.
    auto coin = GameCurrency::CreatePersistenceCurrency<GameCurrency>("Coin", "coin", {}, {});
    runs.engine().CreateObject("Currencies").AddComponent<GameCurrencyManager>().Setup({coin});
    auto made = runs.engine().Instantiate("InventoryManager");
    auto& inventory = *made->GetComponent<Inventory::InventoryManager>();
    inventory.Setup();
    runs.StepFrames(6);
    // Indexes count from zero and include the null entry, so the sixth entry is reported as 5.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "rewardPool[5]")) << "an entry without its kind";

    auto consolation = std::dynamic_pointer_cast<Emberlane::ConsolationReward>(
        inventory.GetItemDefinitionById("ConsolationReward"));
    ASSERT_NE(consolation, nullptr);
    // A fixed seed makes the 200 picks the same on each run, so the set below can't vary by
    // chance.
    Random::Seed(3);
    std::set<std::string> picked;
    for (int i = 0; i < 200; ++i) {
        auto reward = consolation->PickRandomReward();
        // A pick may be null, which is recorded as "empty" and must be handled by callers.
        picked.insert(reward ? reward->Description() : "empty");
    }
    // A set checks which outcomes occur, not how often. No text with Gem's amount of 5 may appear.
    EXPECT_EQ(picked, (std::set<std::string>{"20 <sprite name=\"coin\"> ", "Shuffle x 1", "empty"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to find currency with name: Gem"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[RewardFactory] Unknown reward type: Emberlane.Gem"));
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace Zorvik::Features::Rewards
