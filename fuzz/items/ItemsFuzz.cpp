// The saved records of single items and item rewards: each kind reads the
// input, and what it then writes must read back to the same record.
#include "economy/inventory/ConsumableItem.h"
#include "economy/inventory/GameItem.h"
#include "economy/inventory/LimitTimeItem.h"
#include "economy/rewards/CurrencyReward.h"
#include "economy/rewards/GameItemReward.h"
#include "fuzz/support/FuzzEconomy.h"

using namespace Zorvik;
using namespace Zorvik::Features;

namespace {

// A record the item wrote reads back (the first read of it may still settle
// the expiry flag), and the quantity survives.
template <class Item>
void RoundTrip(const std::string& text) {
    auto make = [] {
        auto item = std::make_unique<Item>();
        item->itemName = "Shuffle";
        item->Initialize();
        return item;
    };
    const auto first = make();
    first->Deserialize(text);
    const auto second = make();
    Fuzzing::Check(second->Deserialize(first->Serialize()), "an item reads what it wrote");
    Fuzzing::Check(second->Quantity() == first->Quantity(), "an item keeps its quantity");
    const auto third = make();
    Fuzzing::Check(third->Deserialize(second->Serialize()), "an item reads what it wrote");
    Fuzzing::Check(third->Serialize() == second->Serialize(), "an item writes back what it read");
}

template <class Reward>
void RewardRoundTrip(const std::string& text) {
    const auto first = std::make_unique<Reward>();
    first->Deserialize(text);
    const auto again = std::make_unique<Reward>();
    again->Deserialize(first->Serialize());
    Fuzzing::Check(again->Serialize() == first->Serialize(), "a reward writes back what it read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing::FuzzEconomy economy("items");
    economy.Inventory();  // item rewards find their kinds there
    const std::string text = Fuzzing::Text(data, size);
    RoundTrip<Inventory::GameItem>(text);
    RoundTrip<Inventory::ConsumableItem>(text);
    RoundTrip<Inventory::LimitTimeItem>(text);
    RewardRoundTrip<Rewards::CurrencyReward>(text);
    RewardRoundTrip<Rewards::GameItemReward>(text);
    return 0;
}
