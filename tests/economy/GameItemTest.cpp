/*
 * Checks how items count, publish, store and apply themselves, from the plain item to the timed,
 * consumable, boost and consolation kinds. The shared pattern is to set an item's public fields,
 * call Initialize() to turn the default amount into the held quantity, and then act on it. The
 * plain item's cases write hooks and publications into one journal, so their relative order is
 * part of what is checked. The stored-record tests feed in damaged text to show what is kept, cut
 * or refused.
 */
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/inventory/ConsumableItem.h"
#include "economy/inventory/GameItem.h"
#include "economy/inventory/LimitTimeItem.h"
#include "economy/items/ConsolationReward.h"
#include "economy/items/CurrencyBoost.h"
#include "platform/base/Random.h"
#include "tests/economy/EconomyTestSupport.h"

namespace Zorvik::Features::Inventory {
namespace {

using namespace Platform;
using EconomyTesting::Journal;

// Records the item's hooks next to its publications.
class HookedItem final : public GameItem {
public:
    // The journal is held by reference and must outlive the item.
    explicit HookedItem(Journal& j) : j_(j) {}
    void OnItemAddedToInventory(int amount) override { j_.push_back("hook added " + std::to_string(amount)); }
    void OnItemReaddedToInventory() override { j_.push_back("hook readded"); }
    void Apply() override { j_.push_back("hook apply"); }
    void OnItemRemovedFromInventory(int amount) override { j_.push_back("hook removed " + std::to_string(amount)); }

private:
    Journal& j_;
};

// The subscriptions go into the caller's collection and hold references to the journal and the
// item, so neither may go away while publications can still arrive.
void Watch(GameItem& item, Journal& j, CompositeSubscription& subs) {
    item.QuantityRef().Changes().Subscribe([&j](const int& q) { j.push_back("qty " + std::to_string(q)); }).AddTo(subs);
    item.OnItemAdded().Subscribe([&j](const int& n) { j.push_back("added " + std::to_string(n)); }).AddTo(subs);
    item.OnItemRemoved().Subscribe([&j](const int& n) { j.push_back("removed " + std::to_string(n)); }).AddTo(subs);
    item.OnQuantityChanged()
        .Subscribe([&j, &item](const GameItem::ItemAmountChangeData& d) {
            EXPECT_EQ(d.Item.Get(), &item);
            j.push_back("changed " + d.Reason + " " + std::to_string(d.Delta) + " " + std::to_string(d.Current));
        })
        .AddTo(subs);
}

class GameItemTest : public Platform::Testing::EngineTest {};

TEST_F(GameItemTest, AddRemoveAndUseCases) {
    enum class Op { Add, Remove, Use };
    struct Case {
        const char* name;
        bool stackable;
        int held;
        Op op;
        int amount;
        bool result;
        int heldAfter;
        // A change runs in a fixed order: new quantity, added or removed count, the item's hook,
        // then the record with its reason. Using an item adds the apply hook at the very end,
        // after the units are gone.
        Journal expected;
    };
    // The counts reported are the units that really moved. With 998 held and a stack size of 999,
    // adding 5 reports 1; a single-unit item asked to take 3 also reports 1. Adding a second
    // single unit returns false but still runs the readded hook, while a full stack stays silent.
    const Case cases[] = {
        {"add past the stack size fills it", true, 998, Op::Add, 5, true, 999,
         {"qty 999", "added 1", "hook added 1", "changed add_item 1 999"}},
        {"add to a full stack", true, 999, Op::Add, 1, false, 999, {}},
        {"add nothing", true, 3, Op::Add, 0, false, 3, {}},
        {"a single unit whatever the amount", false, 0, Op::Add, 3, true, 1,
         {"qty 1", "added 1", "hook added 1", "changed add_item 1 1"}},
        {"a second single unit", false, 1, Op::Add, 1, false, 1, {"hook readded"}},
        {"remove more than held", true, 1, Op::Remove, 2, false, 1, {}},
        {"remove the last unit", true, 1, Op::Remove, 1, true, 0,
         {"qty 0", "removed 1", "hook removed 1", "changed remove_item -1 0"}},
        {"remove nothing", true, 1, Op::Remove, 0, false, 1, {}},
        {"use removes, then applies", true, 2, Op::Use, 1, true, 1,
         {"qty 1", "removed 1", "hook removed 1", "changed use_item -1 1", "hook apply"}},
        {"use more than held applies nothing", true, 2, Op::Use, 3, false, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        CompositeSubscription subs;
        HookedItem item(j);
        item.isStackable = c.stackable;
        item.defaultAmount = c.held;
        // The hooks write to the journal from construction on and it is not cleared here, so the
        // cases also show that taking the default amount runs no hook.
        item.Initialize();
        Watch(item, j, subs);
        bool result = false;
        switch (c.op) {
            case Op::Add: result = item.AddItem(c.amount, "add_item"); break;
            case Op::Remove: result = item.RemoveItem(c.amount, "remove_item"); break;
            case Op::Use: result = item.UseItem(c.amount, "use_item"); break;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(item.Quantity(), c.heldAfter);
        EXPECT_EQ(j, c.expected);
    }
}

TEST_F(GameItemTest, StoredRecordsAreCheckedAndHeldToWhatTheItemCanHold) {
    struct Case {
        const char* name;
        bool stackable;
        std::string record;
        // False means the record was refused as a whole and the amount from before stays. A
        // readable number out of range is accepted and cut instead: 5000 becomes 999, -2 becomes
        // 0, and 4 becomes 1 for an item that does not stack.
        bool read;
        int heldAfter;
        bool warned;
    };
    // The last record is well-formed and has a usable quantity of 3, yet its 100 nested arrays get
    // it refused, so depth is limited even in fields the item does not need.
    const Case cases[] = {
        {"a record", true, R"({"Quantity":3})", true, 3, false},
        {"none held", true, R"({"Quantity":0})", true, 0, false},
        {"more than a stack", true, R"({"Quantity":5000})", true, 999, true},
        {"beyond 64 bits", true, R"({"Quantity":18446744073709551615})", true, 999, true},
        {"negative", true, R"({"Quantity":-2})", true, 0, true},
        {"more than one single unit", false, R"({"Quantity":4})", true, 1, true},
        {"no Quantity", true, R"({})", false, 4, true},
        {"Quantity as text", true, R"({"Quantity":"3"})", false, 4, true},
        {"a fraction", true, R"({"Quantity":2.5})", false, 4, true},
        {"not an object", true, R"([3])", false, 4, true},
        {"cut off", true, R"({"Quantity":)", false, 4, true},
        {"nested too deep", true, R"({"Quantity":3,"more":)" + std::string(100, '[') + std::string(100, ']') + "}", false,
         4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        GameItem item;
        item.itemName = "Shuffle";
        item.isStackable = c.stackable;
        // Differs from the 3 used in the records, so a refused record that was partly applied
        // would show up in the quantity.
        item.defaultAmount = 4;
        item.Initialize();
        EXPECT_EQ(item.Deserialize(c.record), c.read);
        EXPECT_EQ(item.Quantity(), c.heldAfter);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1 : 0);
    }
    GameItem three;
    three.defaultAmount = 3;
    three.Initialize();
    EXPECT_EQ(three.Serialize(), R"({"Quantity":3})");
}

TEST_F(GameItemTest, LimitTimeItemWritesPackedTimesAndExpires) {
    // 2 shifted by 62 leaves just the top bit set, which is the sign bit, so packed times are
    // written as negative numbers. The tick count sits in the bits below and is joined with a
    // bitwise or.
    constexpr std::int64_t kLocal = std::int64_t{2} << 62;
    LimitTimeItem first;
    first.itemName = "Pass";
    first.durationInSeconds = 60;
    first.defaultAmount = 1;
    first.Initialize();
    EXPECT_TRUE(first.HasExpired()) << "an unset expiry counts as passed";
    // Sets the expiry as well, acquisition plus durationInSeconds, which is why the item that
    // counted as expired a line earlier is now written with HasExpired false.
    first.SetAcquisitionTime(clock().Now());
    const std::int64_t acquired = LimitTimeItem::TicksFromUnixSeconds(clock().Now());
    EXPECT_EQ(first.Serialize(), R"({"Quantity":1,"AcquisitionTime":)" + std::to_string(acquired | kLocal) +
                                     R"(,"ExpirationTime":)" +
                                     std::to_string((acquired + 60 * LimitTimeItem::kTicksPerSecond) | kLocal) +
                                     R"(,"HasExpired":false})");

    // Gets neither a duration nor a default amount and is not initialized, so its quantity and
    // expiry can only have come from the record.
    LimitTimeItem again;
    again.itemName = "Pass";
    ASSERT_TRUE(again.Deserialize(first.Serialize()));
    EXPECT_EQ(again.Quantity(), 1);
    EXPECT_EQ(again.ExpirationTicks(), first.ExpirationTicks());
    EXPECT_FALSE(again.HasExpired());
    EXPECT_EQ(again.TimeRemaining().TotalSeconds(), 60);
    // Steps exactly onto the expiry: with 0 seconds left the item already counts as expired.
    clock().Advance(60);
    EXPECT_TRUE(again.HasExpired());

    log.Clear();
    LimitTimeItem damaged;
    damaged.itemName = "Pass";
    // A bad time does not refuse the whole record. The call still returns true and logs an error,
    // and the quantity is kept.
    EXPECT_TRUE(damaged.Deserialize(R"({"Quantity":2,"ExpirationTime":"tomorrow"})"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to deserialize LimitTimeItem data: "));
    EXPECT_EQ(damaged.Quantity(), 2) << "read for its quantity alone";
}

TEST_F(GameItemTest, ConsumableChecksTheAmountBeforeItsEffects) {
    ConsumableItem potion;
    potion.itemName = "Potion";
    potion.defaultAmount = 2;
    potion.effects = {{EffectType::Health, 5.f, "hp"}, {EffectType::GoldBoost, 1.5f, ""}};
    potion.Initialize();
    // Zero units and more units than the 2 held are both turned down before any effect line is
    // logged.
    EXPECT_FALSE(potion.UseItem(0, "use_item"));
    EXPECT_FALSE(potion.UseItem(3, "use_item"));
    EXPECT_TRUE(log.Lines().empty()) << "no effect without the units to remove";
    // Two units are used in one call, yet each effect is logged once with its plain value: the
    // amount does not multiply the effects.
    EXPECT_TRUE(potion.UseItem(2, "use_item"));
    EXPECT_EQ(potion.Quantity(), 0);
    std::vector<std::string> lines;
    for (auto& l : log.Lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Using consumable: Potion with 2 effects",
                                               "- Applying effect: Health with value 5",
                                               "- Applying effect: GoldBoost with value 1.5"}));
}

TEST_F(GameItemTest, CurrencyBoostRaisesGainsOfItsTargetWhileHeld) {
    Emberlane::CurrencyBoost boost;
    boost.itemName = "CoinBoost";
    // Has no influence here: the boost does not stack, so its stack size is reported as 1 whatever
    // this field says.
    boost.maxStackSize = 10;
    boost.defaultAmount = 0;
    boost.Initialize();
    EXPECT_FALSE(boost.IsStackable());
    EXPECT_EQ(boost.MaxStackSize(), 1);
    EXPECT_FALSE(boost.AffectsCurrency("Coin")) << "no target set";
    EXPECT_EQ(boost.CalculateBoostedAmount(10), 10) << "not held";
    boost.AddItem(1, "add_item");
    // The increase is 15 percent with the fraction dropped: 10 gives 11.5 and so 11, 7 gives 8.05
    // and so 8, and 1 stays 1. The results for 20 and 100 are whole numbers, so a product falling
    // slightly short would show as 22 or 114. The target is still unset, so the calculation
    // depends on the boost being held and not on its target.
    const std::pair<int, int> amounts[] = {{10, 11}, {1, 1}, {20, 23}, {7, 8}, {100, 115}, {0, 0}};
    for (auto [in, out] : amounts) EXPECT_EQ(boost.CalculateBoostedAmount(in), out) << in;
}

TEST_F(GameItemTest, ConsolationRewardChanceZeroNeverPicks) {
    class Gift final : public Rewards::IRewardable {
    public:
        std::shared_ptr<Sprite> Icon() const override { return nullptr; }
        int Amount() const override { return 1; }
        std::string Description() const override { return "gift"; }
        bool Reward(std::function<void(int)>) override { return true; }
    };
    // A fixed seed makes the rolls the same on each run.
    Random::Seed(7);
    Emberlane::ConsolationReward reward;
    auto gift = std::make_shared<Gift>();
    reward.rewardPool = {gift};
    // Holds the outcomes seen per chance: true for the gift, false for no pick. With a single gift
    // in the pool, the set shows whether the roll ever failed or ever succeeded.
    std::set<bool> picked[3];
    const float chances[] = {0, 50, 100};
    for (int k = 0; k < 3; ++k) {
        reward.chance = chances[k];
        // At a chance of 50, 500 rolls make it practically impossible to miss one of the two
        // outcomes, while 0 and 100 must give the same outcome throughout.
        for (int i = 0; i < 500; ++i) picked[k].insert(reward.PickRandomReward() == gift);
    }
    EXPECT_EQ(picked[0], std::set<bool>{false});
    EXPECT_EQ(picked[1], (std::set<bool>{false, true}));
    EXPECT_EQ(picked[2], std::set<bool>{true});
    // The chance is still 100 from the last round, so the null result comes from the empty pool
    // and not from a failed roll.
    reward.rewardPool.clear();
    EXPECT_EQ(reward.PickRandomReward(), nullptr);
}

TEST_F(GameItemTest, CloneIsANewItemOfTheSameKind) {
    Emberlane::CurrencyBoost boost;
    boost.itemName = "CoinBoost";
    boost.boostPercentage = 25;
    boost.defaultAmount = 1;
    boost.Initialize();
    // Brings the original down to 0 so that the copy's quantity tells whether it was taken from
    // the held amount or from the default.
    boost.RemoveItem(1, "remove_item");
    auto copy = boost.Clone();
    // The copy is returned through a base pointer; the cast proves that it is a full boost and not
    // a plain item with the same fields.
    auto* typed = dynamic_cast<Emberlane::CurrencyBoost*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->ItemId(), "CoinBoost");
    // Differs from the 15 percent that an untouched boost applies, so the value must have been
    // copied from the original.
    EXPECT_EQ(typed->BoostPercentage(), 25);
    EXPECT_EQ(typed->Quantity(), 1) << "holds its default amount";
    EXPECT_EQ(boost.Quantity(), 0);
}

}  // namespace
}  // namespace Zorvik::Features::Inventory
