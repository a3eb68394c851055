/*
 * Checks the inventory from its catalogue of item kinds to its saved text: what adds, removals and
 * uses change, publish and write, and what a load accepts. The fixture writes small JSON assets
 * and a catalogue to a temporary folder, and StartInventory then sets up the manager and steps
 * frames until the kinds are in. Until then the manager knows no item id, so tests alter the
 * catalogue or plant a record before that start. The journal of an EconomyRuns records the writes,
 * and a restart within the same runs keeps the stored data.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/sdk/ZKit.h"
#include "economy/currency/GameCurrency.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/items/CurrencyBoost.h"
#include "economy/items/GameTimeBonus.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/TwoInstalls.h"

namespace Zorvik::Features::Inventory {
namespace {

using namespace Platform;
using EconomyTesting::EconomyRuns;
using EconomyTesting::Journal;
using Json = nlohmann::ordered_json;
using Held = std::vector<std::pair<std::string, int>>;

// Four item kinds: two stackable items (one with a stack of 5), a coin
// boost and a time bonus whose id is its asset name.
class InventoryManagerTest : public ::testing::Test {
protected:
    InventoryManagerTest() {
        Log::SetEchoToStderr(false);
        // The asset name and the currency name differ on purpose of the boost checks, which look
        // the currency up under both "Coin" and "coin_asset".
        content.WriteJson("coin_asset.json", {{"$type", "GameCurrency"}, {"currencyName", "Coin"}});
        // The default amount sits in the definition without counting as held. A fresh inventory
        // lists no items, yet adding 2 gives a quantity of 1 + 2 = 3.
        content.WriteJson("shuffle.json", {{"$type", "GameItem"}, {"itemName", "Shuffle"}, {"defaultAmount", 1}});
        content.WriteJson("defrost.json", {{"$type", "GameItem"}, {"itemName", "Defrost"}, {"maxStackSize", 5}});
        content.WriteJson("boost.json", {{"$type", "CurrencyBoost"},
                                         {"itemName", "CoinBoost"},
                                         {"targetCurrency", "currency.coin"}});
        content.WriteJson("GameTimeBonus.json", {{"$type", "GameTimeBonus"}, {"bonusTime", 30}});
        // Written here but not listed in the standard catalogue; ADuplicateDefinitionIsIgnored
        // adds the entry. Its default of 7 differs from the 1 above, so it would show if the wrong
        // definition were kept.
        content.WriteJson("shuffle_again.json",
                          {{"$type", "GameItem"}, {"itemName", "Shuffle"}, {"defaultAmount", 7}});
        // A test that needs other entries writes the catalogue again before it makes its
        // EconomyRuns.
        WriteCatalog({});
    }
    ~InventoryManagerTest() override { Log::SetEchoToStderr(true); }

    void WriteCatalog(const Json& extra) {
        // The four entries labelled "game_item" are the four definitions the manager reports as
        // loaded. The currency has no label and is not counted; it is there for the boost to refer
        // to.
        Json entries = {
            {"currency.coin", {{"kind", "data"}, {"file", "coin_asset.json"}}},
            {"item.shuffle", {{"kind", "data"}, {"file", "shuffle.json"}, {"labels", {"game_item"}}}},
            {"item.defrost", {{"kind", "data"}, {"file", "defrost.json"}, {"labels", {"game_item"}}}},
            {"item.boost", {{"kind", "data"}, {"file", "boost.json"}, {"labels", {"game_item"}}}},
            {"item.time", {{"kind", "data"}, {"file", "GameTimeBonus.json"}, {"labels", {"game_item"}}}},
        };
        // An extra entry with a new key goes to the end, while one with a known key would replace
        // the standard entry.
        for (auto& [key, entry] : extra.items()) entries[key] = entry;
        content.WriteCatalog(entries);
    }

    // The inventory as the boot makes it, once its item kinds are in.
    static InventoryManager& StartInventory(EconomyRuns& runs) {
        auto made = runs.engine().Instantiate("InventoryManager");
        auto& inventory = *made->GetComponent<InventoryManager>();
        inventory.Setup();
        // The kinds load over several frames. Without these steps AddItem would report an unknown
        // id, as AnAddBeforeTheKindsHaveLoadedIsAnError shows.
        runs.StepFrames(6);
        return inventory;
    }
    // Keeps the order of the inventory, so comparisons with a Held list also check that order: an
    // item that was used up and added again comes last.
    static Held HeldItems(const InventoryManager& inventory) {
        Held out;
        for (auto& item : inventory.GetAllItems()) out.emplace_back(item->ItemId(), item->Quantity());
        return out;
    }
    static std::string Stored(EconomyRuns& runs) { return runs.engine().Prefs().GetString("inventory_items"); }
    // Searches from the end for the newest save. An empty result means that no save took place,
    // which RefusedChanges tells apart from a save of unchanged content.
    static std::optional<std::string> LastSave(const Journal& j) {
        const std::string prefix = "save inventory_items=";
        // Calling rfind with position 0 can only match at the very start, so this is a plain
        // prefix test.
        for (auto it = j.rbegin(); it != j.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size());
        return std::nullopt;
    }

    Platform::Testing::TempContentFolder content;
    LogCapture log;
};

// Another install's inventory comes in by a synchronisation: the inventory
// restores from it as at a start (an item it does not hold is gone, not
// kept at the count held before), says it changed, and saves on from it.
TEST_F(InventoryManagerTest, ARecordASynchronisationBringsInReplacesWhatWasHeld) {
    EconomyRuns runs(content.Path());
    Platform::Testing::TwoInstalls installs(runs.engine());
    auto& inventory = StartInventory(runs);
    ASSERT_TRUE(inventory.AddItem("Defrost", 3));
    int changes = 0;
    CompositeSubscription subs;
    inventory.OnInventoryChanged().Subscribe([&] { ++changes; }).AddTo(subs);
    runs.clock().Advance(1);
    // The record maps each item id to a string that is itself JSON text, so the inner quotes
    // appear escaped in the stored form.
    installs.Other().SetString("inventory_items", Json{{"Shuffle", R"({"Quantity":4})"}}.dump());
    installs.BringIn();
    EXPECT_EQ(HeldItems(inventory), (Held{{"Shuffle", 4}}));
    // Only a lower bound: the test does not fix how often one synchronisation publishes.
    EXPECT_GE(changes, 1);
    ASSERT_TRUE(inventory.AddItem("Defrost", 1));
    // Defrost comes to 1 and not to 3 + 1 = 4, so the count held before the synchronisation was
    // really reset and not just hidden from the list.
    EXPECT_EQ(HeldItems(inventory), (Held{{"Shuffle", 4}, {"Defrost", 1}}));
    EXPECT_EQ(Json::parse(ZKit::SaveLoad::Load("inventory_items", std::string())),
              (Json{{"Shuffle", R"({"Quantity":4})"}, {"Defrost", R"({"Quantity":1})"}}));
}

TEST_F(InventoryManagerTest, SavedTextAfterAddsRemovesAndUsesAndItsReloadAfterARestart) {
    EconomyRuns runs(content.Path());
    InventoryManager& inventory = StartInventory(runs);
    enum class Op { Add, Remove, Use };
    struct Step {
        const char* name;
        Op op;
        const char* id;
        int quantity;
        bool result;
        // Counts the kinds held, not the units: 3 Shuffle, 1 CoinBoost and 5 Defrost use a
        // capacity of 3.
        int usedCapacity;
        // Compared character by character, so indentation and item order are part of the
        // expectation.
        const char* saved;
    };
    // The steps share one inventory and build on each other, so they cannot be reordered. Adding 9
    // Defrost succeeds but stops at the stack size of 5. Shuffle is added again after it fell to 0
    // and then holds 4, not 5: its default amount is not handed out a second time.
    const Step steps[] = {
        {"add 2", Op::Add, "Shuffle", 2, true, 1, R"({
  "Shuffle": "{\"Quantity\":3}"
})"},
        {"add a boost", Op::Add, "CoinBoost", 1, true, 2, R"({
  "Shuffle": "{\"Quantity\":3}",
  "CoinBoost": "{\"Quantity\":1}"
})"},
        {"add past the stack", Op::Add, "Defrost", 9, true, 3, R"({
  "Shuffle": "{\"Quantity\":3}",
  "CoinBoost": "{\"Quantity\":1}",
  "Defrost": "{\"Quantity\":5}"
})"},
        {"remove 1", Op::Remove, "Shuffle", 1, true, 3, R"({
  "Shuffle": "{\"Quantity\":2}",
  "CoinBoost": "{\"Quantity\":1}",
  "Defrost": "{\"Quantity\":5}"
})"},
        {"use them all", Op::Use, "Defrost", 5, true, 2, R"({
  "Shuffle": "{\"Quantity\":2}",
  "CoinBoost": "{\"Quantity\":1}"
})"},
        {"remove the rest", Op::Remove, "Shuffle", 2, true, 1, R"({
  "CoinBoost": "{\"Quantity\":1}"
})"},
        {"added again, it goes last", Op::Add, "Shuffle", 4, true, 2, R"({
  "CoinBoost": "{\"Quantity\":1}",
  "Shuffle": "{\"Quantity\":4}"
})"},
        {"a second boost is refused, saved anyway", Op::Add, "CoinBoost", 1, false, 2, R"({
  "CoinBoost": "{\"Quantity\":1}",
  "Shuffle": "{\"Quantity\":4}"
})"},
        {"a use is saved", Op::Use, "Shuffle", 1, true, 2, R"({
  "CoinBoost": "{\"Quantity\":1}",
  "Shuffle": "{\"Quantity\":3}"
})"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // Leaves only this step's writes, so LastSave cannot return the text of an earlier step.
        runs.journal.clear();
        bool result = false;
        switch (s.op) {
            case Op::Add: result = inventory.AddItem(s.id, s.quantity); break;
            case Op::Remove: result = inventory.RemoveItem(s.id, s.quantity); break;
            case Op::Use: result = inventory.UseItem(s.id, s.quantity); break;
        }
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(inventory.UsedCapacity(), s.usedCapacity);
        EXPECT_EQ(LastSave(runs.journal), std::optional<std::string>(s.saved));
        EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("Saved inventory : ") + s.saved));
    }

    runs.Restart();
    log.Clear();
    InventoryManager& reloaded = StartInventory(runs);
    // The order comes from the saved text, where Shuffle stands last since it was added again.
    EXPECT_EQ(HeldItems(reloaded), (Held{{"CoinBoost", 1}, {"Shuffle", 3}}));
    EXPECT_EQ(reloaded.UsedCapacity(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded 4 item definitions"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded inventory with 2 active items"));
    // The definition stays available with a count of 0, while GetItemById returns null for an item
    // that is not held. Callers have to choose the lookup that fits.
    EXPECT_EQ(reloaded.GetItemDefinitionById("Defrost")->Quantity(), 0);
    EXPECT_EQ(reloaded.GetItemById("Defrost"), nullptr);
    auto bonus = reloaded.GetItemDefinitionById("GameTimeBonus");
    ASSERT_NE(std::dynamic_pointer_cast<Emberlane::GameTimeBonus>(bonus), nullptr) << "found under its asset name";
    EXPECT_EQ(std::dynamic_pointer_cast<Emberlane::GameTimeBonus>(bonus)->BonusTime(), 30.f);

    std::vector<std::shared_ptr<Emberlane::CurrencyBoost>> boosts;
    // The element type of the vector selects the item kind, and the call fills the vector with the
    // matches.
    ASSERT_TRUE(InventoryManager::HasItemType(boosts));
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_TRUE(boosts[0]->AffectsCurrency("Coin"));
    EXPECT_TRUE(boosts[0]->AffectsCurrency("coin_asset"));
    EXPECT_FALSE(boosts[0]->AffectsCurrency("Star"));
    // The boost asset sets no factor, so this rise from 10 to 11 rests on the default of
    // CurrencyBoost.
    EXPECT_EQ(boosts[0]->CalculateBoostedAmount(10), 11);
}

TEST_F(InventoryManagerTest, OneChangePublishesItemFirstThenInventoryThenSaves) {
    EconomyRuns runs(content.Path());
    InventoryManager& inventory = StartInventory(runs);
    // The subscribers below write into the same journal as the store, which puts publications and
    // saves in one list and makes their order comparable.
    Journal& j = runs.journal;
    CompositeSubscription subs;
    auto shuffle = inventory.GetItemDefinitionById("Shuffle");
    // The definition carries the quantity itself, so it can be watched before the item is held.
    shuffle->OnQuantityChanged()
        .Subscribe([&](const GameItem::ItemAmountChangeData& d) {
            j.push_back("item " + d.Reason + " " + std::to_string(d.Delta) + " " + std::to_string(d.Current));
        })
        .AddTo(subs);
    inventory.OnItemAdded().Subscribe([&](const std::shared_ptr<GameItem>& i) { j.push_back("added " + i->ItemId()); })
        .AddTo(subs);
    inventory.OnItemRemoved()
        .Subscribe([&](const std::shared_ptr<GameItem>& i) { j.push_back("removed " + i->ItemId()); })
        .AddTo(subs);
    inventory.OnInventoryChanged().Subscribe([&](const Unit&) { j.push_back("changed"); }).AddTo(subs);
    // Takes a copy and shortens each inventory save to "save", as only its place in the order
    // matters here.
    auto brief = [](Journal in) {
        for (auto& line : in)
            if (line.rfind("save inventory_items=", 0) == 0) line = "save";
        return in;
    };

    j.clear();
    inventory.AddItem("Shuffle", 2);
    // Delta 2 and a new count of 3, because the default amount of 1 is included.
    EXPECT_EQ(brief(j), (Journal{"item add_item 2 3", "added Shuffle", "changed", "save"}));
    j.clear();
    inventory.RemoveItem("Shuffle", 1);
    EXPECT_EQ(brief(j), (Journal{"item remove_item -1 2", "removed Shuffle", "changed", "save"}));
    j.clear();
    inventory.UseItem("Shuffle", 2);
    // A use publishes no "removed", not even when it brings the count to 0. Code that waits for an
    // item to run out cannot rely on OnItemRemoved alone.
    EXPECT_EQ(brief(j), (Journal{"item use_item -2 0", "changed", "save"}));
    j.clear();
    EXPECT_FALSE(inventory.UseItem("Shuffle", 1));
    EXPECT_EQ(brief(j), Journal{}) << "no longer held";
}

TEST_F(InventoryManagerTest, RefusedChanges) {
    struct Case {
        const char* name;
        bool limited;
        bool add;
        const char* id;
        int quantity;
        bool saved;
        const char* logged;
    };
    // The second boost is the one refusal that still writes the record, although nothing in it has
    // changed. The other cases leave the store untouched.
    const Case cases[] = {
        {"add nothing", false, true, "Shuffle", 0, false, nullptr},
        {"an unknown id", false, true, "Nope", 1, false, "Unknown item ID: Nope"},
        {"a second boost", false, true, "CoinBoost", 1, true, nullptr},
        {"full: another kind", true, true, "Defrost", 1, false, "Cannot add item - inventory is full"},
        {"full: more of the held kind", true, true, "CoinBoost", 1, false, "Cannot add item - inventory is full"},
        {"remove what is not held", false, false, "Defrost", 1, false, nullptr},
        {"remove more than held", false, false, "CoinBoost", 2, false, nullptr},
        {"remove nothing", false, false, "CoinBoost", 0, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case starts without the boost of the case before. Otherwise the
        // AddItem that prepares the case would be refused as a second boost.
        EconomyRuns runs(content.Path());
        InventoryManager& inventory = StartInventory(runs);
        inventory.limitedCapacity = c.limited;
        // One held kind fills a capacity of 1. In the limited cases even more of that same kind is
        // therefore turned away as not fitting.
        inventory.defaultCapacity = 1;
        ASSERT_TRUE(inventory.AddItem("CoinBoost", 1));
        runs.journal.clear();
        log.Clear();
        int published = 0;
        auto sub = inventory.OnInventoryChanged().Subscribe([&](const Unit&) { ++published; });
        const bool result = c.add ? inventory.AddItem(c.id, c.quantity) : inventory.RemoveItem(c.id, c.quantity);
        EXPECT_FALSE(result);
        EXPECT_EQ(published, 0);
        EXPECT_EQ(LastSave(runs.journal).has_value(), c.saved);
        EXPECT_EQ(HeldItems(inventory), (Held{{"CoinBoost", 1}}));
        // A refusal without an expected message has to be silent: it may log neither a warning nor
        // an error.
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    }
}

TEST_F(InventoryManagerTest, LoadsOfStoredRecords) {
    struct Case {
        const char* name;
        std::string stored;
        Held held;
        bool restored;  // the load published and logged its count
        int warnings;
    };
    // Damage to the whole text restores nothing and publishes nothing, while a damaged member
    // costs only that item. Counts above the limit are cut with a warning: 50 Defrost become 5,
    // and 2 boosts become 1. An unknown id is skipped without one. A readable record that holds
    // nothing still counts as a load and publishes once.
    const Case cases[] = {
        {"nothing stored", "", {}, false, 0},
        {"an unknown id is skipped", R"({"Gone":"{\"Quantity\":4}","Defrost":"{\"Quantity\":2}"})", {{"Defrost", 2}},
         true, 0},
        {"damaged JSON", R"({"Defrost": "{\"Quan)", {}, false, 1},
        {"not an object", R"(["Defrost"])", {}, false, 1},
        {"a member that is no record", R"({"Shuffle":3,"Defrost":"{\"Quantity\":1}"})", {{"Defrost", 1}}, true, 1},
        {"a damaged item record", R"({"Shuffle":"{\"Quantity\":\"many\"}"})", {}, true, 1},
        {"more than the stack holds", R"({"Defrost":"{\"Quantity\":50}"})", {{"Defrost", 5}}, true, 1},
        {"a boost held twice", R"({"CoinBoost":"{\"Quantity\":2}"})", {{"CoinBoost", 1}}, true, 1},
        {"none held", R"({"Defrost":"{\"Quantity\":0}"})", {}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyRuns runs(content.Path());
        if (!c.stored.empty()) runs.engine().Prefs().SetString("inventory_items", c.stored);
        log.Clear();
        int published = 0;
        // StartInventory is not used here, because the subscription has to exist before Setup;
        // otherwise the publication made by the load would be missed.
        auto made = runs.engine().Instantiate("InventoryManager");
        auto& inventory = *made->GetComponent<InventoryManager>();
        auto sub = inventory.OnInventoryChanged().Subscribe([&](const Unit&) { ++published; });
        inventory.Setup();
        runs.StepFrames(6);
        EXPECT_EQ(HeldItems(inventory), c.held);
        EXPECT_EQ(published, c.restored ? 1 : 0);
        EXPECT_EQ(log.Contains("Loaded inventory with " + std::to_string(c.held.size()) + " active items"), c.restored);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(Stored(runs), c.stored) << "loading writes nothing";
        EXPECT_EQ(inventory.GetItemDefinitionById("Shuffle")->Quantity(), 1) << "not restored: its default amount";
    }
    // What a load skipped is gone at the next save.
    EconomyRuns runs(content.Path());
    runs.engine().Prefs().SetString("inventory_items", R"({"Gone":"{\"Quantity\":4}"})");
    StartInventory(runs).AddItem("Defrost", 1);
    EXPECT_EQ(Stored(runs), "{\n  \"Defrost\": \"{\\\"Quantity\\\":1}\"\n}");
}

TEST_F(InventoryManagerTest, ADuplicateDefinitionIsIgnored) {
    WriteCatalog(
        {{"item.shuffle_again", {{"kind", "data"}, {"file", "shuffle_again.json"}, {"labels", {"game_item"}}}}});
    EconomyRuns runs(content.Path());
    InventoryManager& inventory = StartInventory(runs);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"item.shuffle_again\" repeats the id \"Shuffle\""));
    EXPECT_TRUE(log.Contains("Loaded 4 item definitions"));
    auto kept = inventory.GetItemDefinitionById("Shuffle");
    // Of two definitions with the same id the one listed first in this catalogue stays, with its
    // own default amount of 1.
    EXPECT_EQ(kept->Key(), "item.shuffle");
    EXPECT_EQ(kept->Quantity(), 1);
    // Fetches the ignored asset past the inventory to look at it directly. A quantity of 0 instead
    // of 7 shows that its default was never applied.
    auto again = runs.engine().Service<AssetLoader>().LoadAsset<GameItem>("item.shuffle_again");
    // The load finishes on a later frame, so frames have to pass before the result is read.
    runs.StepFrames(2);
    ASSERT_TRUE(again->Succeeded());
    EXPECT_EQ(again->Result()->Quantity(), 0) << "never initialised";
}

TEST_F(InventoryManagerTest, KindsThatFailToLoadLeaveTheRecordAlone) {
    // One entry with a missing file is enough to leave the inventory without any usable kinds,
    // including the four sound ones.
    WriteCatalog({{"item.broken", {{"kind", "data"}, {"file", "missing.json"}, {"labels", {"game_item"}}}}});
    EconomyRuns runs(content.Path());
    const std::string stored = R"({"Defrost":"{\"Quantity\":2}"})";
    runs.engine().Prefs().SetString("inventory_items", stored);
    InventoryManager& inventory = StartInventory(runs);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load the item definitions: "));
    EXPECT_TRUE(log.Contains("Loaded inventory with 0 active items"));
    EXPECT_FALSE(inventory.AddItem("Defrost", 1));
    // The refused add must not save: an inventory without kinds would overwrite the record with an
    // empty one, and the 2 Defrost would be lost to the next start.
    EXPECT_EQ(Stored(runs), stored);
}

TEST_F(InventoryManagerTest, AnAddBeforeTheKindsHaveLoadedIsAnError) {
    EconomyRuns runs(content.Path());
    auto made = runs.engine().Instantiate("InventoryManager");
    auto& inventory = *made->GetComponent<InventoryManager>();
    inventory.Setup();
    // The instance can be reached as soon as Setup returns, which is frames before the kinds are
    // in. Early callers therefore get a refusal and a logged error, not a null instance.
    EXPECT_EQ(InventoryManager::Instance(), &inventory);
    EXPECT_FALSE(inventory.AddItem("Shuffle", 1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown item ID: Shuffle"));
    runs.StepFrames(6);
    // The same call works once the frames have passed, so the early failure leaves no lasting
    // mark.
    EXPECT_TRUE(inventory.AddItem("Shuffle", 1));
}

}  // namespace
}  // namespace Zorvik::Features::Inventory
