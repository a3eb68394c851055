/*
 * Checks how a currency changes, stores and reloads its amount, how the registry finds it, and how
 * it takes in values from another install. The fixture routes saves through a recording store and
 * lets the subscriptions write into the same journal, so one list shows the order of store writes
 * and publications. Currencies are configured first, then loaded, then watched, since the load
 * applies the defaults and the caps. The clock is fixed at a whole second, which makes stored
 * times predictable.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/GameCurrency.h"
#include "economy/currency/GameCurrencyManager.h"
#include "core/sdk/ZKit.h"
#include "economy/currency/RefillableCurrency.h"
#include "economy/hearts/HeartCurrency.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/TwoInstalls.h"

namespace Zorvik::Features {
namespace {

using namespace Platform;
using EconomyTesting::Journal;

constexpr double kNow = 1'767'230'000;  // whole seconds, so stored stamps read plainly

class GameCurrencyTest : public Platform::Testing::EngineTest {
protected:
    GameCurrencyTest() {
        // Done in the constructor so that no currency of a test can save past the journal.
        EconomyTesting::UseRecordingStore(engine(), journal);
        clock().Set(kNow);
    }

    template <class T>
    std::shared_ptr<T> Make(const std::string& name) {
        // One string serves as both names, so the store keys follow from it: "C" gives "C",
        // "C_total" and, for a refillable currency, "time_C".
        return GameCurrency::CreatePersistenceCurrency<T>(name, name, {}, {});
    }

    // Every publication of one currency, in the order it happens, next to
    // the store writes.
    void Watch(GameCurrency& c) {
        c.ValueRef().Changes().Subscribe([this](const int& v) { journal.push_back("value " + std::to_string(v)); })
            .AddTo(subs);
        c.OnGain().Subscribe([this](const int& v) { journal.push_back("gain " + std::to_string(v)); }).AddTo(subs);
        c.OnPay().Subscribe([this](const int& v) { journal.push_back("pay " + std::to_string(v)); }).AddTo(subs);
        c.OnValueUpdate()
            .Subscribe([this, &c](const GameCurrency::ValueChangeData& d) {
                // The record has to name the currency it came from, not just carry the right
                // numbers.
                EXPECT_EQ(d.Currency.Get(), &c);
                journal.push_back("update " + d.Reason + " " + std::to_string(d.OldValue) + " " +
                                  std::to_string(d.Delta) + " " + std::to_string(d.Current));
            })
            .AddTo(subs);
    }

    Journal journal;
    // Declared after the journal and so destroyed before it: the subscribed handlers write into
    // the journal through this fixture.
    CompositeSubscription subs;
};

TEST_F(GameCurrencyTest, GainAndPayCases) {
    enum class Kind { Stored, InMemory, Refillable };
    struct Case {
        const char* name;
        Kind kind;
        // For example, 10 held with a total of 30: a gain of 5 gives 15 and 35, while a payment of
        // 10 gives 0 and leaves 30, because spending does not lower the total.
        int amount;  // stored (the default, in memory) before the load
        int total;
        bool pay;
        int v;
        bool result;
        int amountAfter;
        int totalAfter;
        // The exact order counts. A plain gain saves the amount, publishes the value, saves the
        // total, publishes the gain and ends with the record. An empty journal means a refusal
        // that neither wrote nor published.
        Journal expected;
    };
    // The cast to an integer matters: std::to_string on a double would append six decimals and
    // never match the stored stamp.
    const std::string now = std::to_string(static_cast<long long>(kNow));
    // Where a limit cuts the amount, the record still carries the delta asked for. From INT_MAX -
    // 1, a gain of 5 ends at INT_MAX, yet the record says 5 and the total grows by 5. From 48
    // under a cap of 50, a gain of 10 ends at 50 and the record says 10. So old value plus delta
    // need not equal the current value.
    const Case cases[] = {
        {"gain 5", Kind::Stored, 10, 30, false, 5, true, 15, 35,
         {"save C=15", "value 15", "save C_total=35", "gain 5", "update why 10 5 15"}},
        {"gain 0 writes nothing yet publishes", Kind::Stored, 10, 30, false, 0, true, 10, 30,
         {"gain 0", "update why 10 0 10"}},
        {"gain -5 with 3 goes below 0, total kept", Kind::Stored, 3, 30, false, -5, true, -2, 30,
         {"save C=-2", "value -2", "gain -5", "update why 3 -5 -2"}},
        {"gain stops at the int range", Kind::Stored, INT_MAX - 1, 0, false, 5, true, INT_MAX, 5,
         {"save C=" + std::to_string(INT_MAX), "value " + std::to_string(INT_MAX), "save C_total=5", "gain 5",
          "update why " + std::to_string(INT_MAX - 1) + " 5 " + std::to_string(INT_MAX)}},
        {"pay all that is held", Kind::Stored, 10, 30, true, 10, true, 0, 30,
         {"save C=0", "value 0", "pay 10", "update why 10 -10 0"}},
        {"pay 1 more than held is refused silently", Kind::Stored, 10, 30, true, 11, false, 10, 30, {}},
        {"pay -4 raises amount and total", Kind::Stored, 10, 30, true, -4, true, 14, 34,
         {"save C=14", "value 14", "save C_total=34", "pay -4", "update why 10 4 14"}},
        {"in memory: no store, no total", Kind::InMemory, 10, 0, false, 5, true, 15, 0,
         {"value 15", "gain 5", "update why 10 5 15"}},
        {"refillable gain is cut at the cap, record keeps the delta", Kind::Refillable, 48, 0, false, 10, true, 50, 0,
         {"save C=50", "value 50", "gain 10", "update why 48 10 50"}},
        {"refillable gain at the cap is refused", Kind::Refillable, 50, 0, false, 10, false, 50, 0, {}},
        {"refillable lowering gain publishes nothing", Kind::Refillable, 20, 0, false, -3, true, 17, 0,
         {"save C=17", "value 17"}},
        {"refillable pay at the cap: writer, refill handler, then the rest", Kind::Refillable, 50, 0, true, 1, true,
         49, 0, {"save C=49", "save time_C=" + now, "value 49", "pay 1", "update why 50 -1 49"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the key "C", so what one case stored must not reach the next.
        engine().Prefs().DeleteAll();
        std::shared_ptr<GameCurrency> currency;
        if (c.kind == Kind::Refillable) {
            auto r = Make<RefillableCurrency>("C");
            // The cap has to be set before Initialize(), since loading holds the stored amount to
            // it.
            r->maxValue = 50;
            currency = r;
        } else {
            currency = Make<GameCurrency>("C");
        }
        if (c.kind == Kind::InMemory) {
            // An in-memory currency takes its starting amount from the default, so the case's
            // amount goes there and nothing is put in the store.
            currency->isPersistence = false;
            currency->defaultValue = c.amount;
        } else {
            // Written straight to the preferences, past the recording handler, so preparing a case
            // adds no journal lines.
            engine().Prefs().SetInt("C", c.amount);
            engine().Prefs().SetInt("C_total", c.total);
        }
        currency->Initialize();
        // Drops whatever the load itself saved. Watching starts after that too, so the journal
        // holds the effects of the one call under test.
        journal.clear();
        Watch(*currency);
        const bool result = c.pay ? currency->PayValue(c.v, "why") : currency->GainValue(c.v, "why");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(currency->Value(), c.amountAfter);
        EXPECT_EQ(currency->TotalValue(), c.totalAfter);
        EXPECT_EQ(journal, c.expected);
        // The subscriptions belong to the fixture and the currency to this iteration; clearing
        // them here keeps handlers from piling up across cases.
        subs.Clear();
    }
}

TEST_F(GameCurrencyTest, FirstStartWritesTheDefaultsAndTheNextStartReadsThemBack) {
    auto first = Make<GameCurrency>("Coin");
    first->defaultValue = 200;
    first->LoadData();
    // With nothing stored, the default is saved at once along with a total of 0, so a starting
    // amount does not count as gained.
    EXPECT_EQ(journal, (Journal{"save Coin=200", "save Coin_total=0"}));
    EXPECT_EQ(first->Value(), 200);
    first->GainValue(50, "Win");
    first->PayValue(30, "Buy");
    EXPECT_EQ(first->GetValueString(), "220");

    // A second object with the same name reads what the first one saved: 200 + 50 - 30 = 220, with
    // a total of 50. It has the default 200 as well, which shows that a stored amount wins over
    // the default.
    auto next = Make<GameCurrency>("Coin");
    next->defaultValue = 200;
    next->LoadData();
    EXPECT_EQ(next->Value(), 220);
    EXPECT_EQ(next->TotalValue(), 50);

    journal.clear();
    auto inMemory = Make<GameCurrency>("Gem");
    inMemory->isPersistence = false;
    inMemory->defaultValue = 7;
    inMemory->LoadData();
    inMemory->GainValue(3, "Win");
    EXPECT_TRUE(journal.empty());
    // Asks the preferences directly, so a write that bypassed the recording handler would be
    // noticed too.
    EXPECT_FALSE(engine().Prefs().HasKey("Gem"));
}

TEST_F(GameCurrencyTest, AStoredAmountOutOfRangeIsHeldToItWithAWarning) {
    struct Case {
        const char* name;
        bool refillable;  // with a cap of 5
        // The range is applied on loading. A gain of -5 with 3 held may leave -2 while running, as
        // the gain cases show, but a stored amount below 0 loads as 0.
        int stored;
        int loaded;
    };
    const Case cases[] = {
        {"below 0", false, -3, 0},
        {"0 stays", false, 0, 0},
        {"no cap above", false, INT_MAX, INT_MAX},
        {"refillable below 0", true, -1, 0},
        {"refillable above the cap", true, 9, 5},
        {"refillable at the cap stays", true, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().Prefs().DeleteAll();
        engine().Prefs().SetInt("C", c.stored);
        log.Clear();
        journal.clear();
        std::shared_ptr<GameCurrency> currency;
        if (c.refillable) {
            auto r = Make<RefillableCurrency>("C");
            r->maxValue = 5;
            currency = r;
        } else {
            currency = Make<GameCurrency>("C");
        }
        currency->LoadData();
        EXPECT_EQ(currency->Value(), c.loaded);
        // The corrected amount is also written back: a stored 9 under a cap of 5 becomes 5 in the
        // store, so the next load finds a value in range.
        EXPECT_EQ(engine().Prefs().GetInt("C"), c.loaded);
        // A warning is due exactly when the loaded amount differs from the stored one; values on
        // the edge, such as 0 or the cap itself, load without one.
        const bool held = c.loaded != c.stored;
        EXPECT_EQ(log.Count(LogLevel::Warning), held ? 1 : 0);
        if (held)
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"C\": the stored amount " + std::to_string(c.stored)));
    }
}

TEST_F(GameCurrencyTest, RegistryFindsByDisplayNameInSetupOrder) {
    std::shared_ptr<GameCurrency> found;
    EXPECT_FALSE(GameCurrencyManager::TryGetCurrencyByName("Coin", found)) << "no registry yet";

    auto gold = Make<GameCurrency>("gold");
    auto coin = Make<GameCurrency>("coin_a");
    auto twin = Make<GameCurrency>("coin_b");
    // Repeats the asset name of the first currency but has a display name of its own, which
    // separates the two rules: asset names must be unique, display names may repeat.
    auto again = Make<GameCurrency>("gold");
    gold->currencyName = "Gold";
    coin->currencyName = "Coin";
    twin->currencyName = "Coin";
    again->currencyName = "Other";
    auto& go = engine().CreateObject("GameCurrencyManager");
    auto& manager = go.AddComponent<GameCurrencyManager>();
    // Four go in and three stay. The second "gold" is dropped with a warning, while both
    // currencies displayed as "Coin" are kept.
    manager.Setup({gold, coin, twin, again});
    EXPECT_EQ(GameCurrencyManager::Instance(), &manager);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "asset name \"gold\""));
    ASSERT_EQ(GameCurrencyManager::Currencies().size(), 3u);

    EXPECT_TRUE(GameCurrencyManager::TryGetCurrencyByName("Coin", found));
    EXPECT_EQ(found, coin) << "the first of two with one display name";
    EXPECT_FALSE(GameCurrencyManager::TryGetCurrencyByName("coin", found)) << "case-sensitive";
    // The variable still held the coin from the lookup before, so a failed lookup has to reset it
    // and not leave the old result behind.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(GameCurrencyManager::TryGetCurrencyByName("Other", found)) << "the repeated asset name was left out";

    engine().Destroy(go);
    // A frame passes between the destroy call and the checks. The test still holds the currencies
    // themselves, so the lookup fails for want of a registry and not of a currency.
    StepFrame();
    EXPECT_EQ(GameCurrencyManager::Instance(), nullptr);
    EXPECT_FALSE(GameCurrencyManager::TryGetCurrencyByName("Gold", found));
}

// Another install saves coins and hearts (with a refill under way and an
// unlimited period); a synchronisation brings them in. Each currency reads
// them again as at a start, tells its views by a record of the change, and
// saves on from them.
TEST_F(GameCurrencyTest, ACurrencyReadsAgainWhatASynchronisationBroughtIn) {
    Platform::Testing::TwoInstalls installs(engine());
    auto coin = Make<GameCurrency>("Coin");
    coin->defaultValue = 200;
    auto hearts = Make<Emberlane::HeartCurrency>("Heart");
    hearts->maxValue = 5;
    hearts->defaultValue = 5;
    hearts->interval = 1800;
    // Both load with nothing stored and take their defaults. The hearts start full at 5 of 5, so
    // the refill time seen later comes from the other install.
    coin->LoadData();
    hearts->LoadData();
    std::vector<std::string> records;
    // The casts give both pointers the common base type, without which the braced list has no
    // single element type to loop over.
    for (auto* c : {static_cast<GameCurrency*>(coin.get()), static_cast<GameCurrency*>(hearts.get())})
        c->OnValueUpdate()
            .Subscribe([&records](const GameCurrency::ValueChangeData& d) {
                records.push_back(d.Reason + " " + std::to_string(d.OldValue) + (d.Delta >= 0 ? " +" : " ") +
                                  std::to_string(d.Delta) + " = " + std::to_string(d.Current));
            })
            .AddTo(subs);

    // Now one second past kNow. The other install's stamp lies 600 s before kNow, so 601 s of the
    // 1800 s interval have passed and 1199 s remain.
    clock().Advance(1);
    installs.Other().SetInt("Coin", 5000);
    installs.Other().SetInt("Coin_total", 4800);
    installs.Other().SetInt("Heart", 2);
    installs.Other().SetString("time_Heart", std::to_string(static_cast<long long>(kNow) - 600));
    installs.Other().SetString("unlimitedEndTime_Heart", std::to_string(static_cast<long long>(kNow) + 3600));
    installs.BringIn();

    EXPECT_EQ(coin->Value(), 5000);
    EXPECT_EQ(coin->TotalValue(), 4800);
    EXPECT_EQ(hearts->Value(), 2);
    EXPECT_NEAR(hearts->TimeTilNextRefill().Value(), 1199, 0.1) << "601 s into its interval";
    EXPECT_TRUE(hearts->HasUnlimitedHeart());
    // The delta is the new amount less the old one, 5000 - 200 = 4800; that it equals the stored
    // total here is chance. The hearts go from 5 to 2, a delta of -3.
    EXPECT_EQ(records, (std::vector<std::string>{"cloud_sync 200 +4800 = 5000", "cloud_sync 5 -3 = 2"}));
    coin->GainValue(10, "ContinueLevel");
    // The gain builds on the amount brought in, 5000 + 10, and not on the 200 held before. The
    // refill stamp of the other install is likewise still in the store and was not replaced by a
    // local one.
    EXPECT_EQ(ZKit::SaveLoad::Load("Coin", 0), 5010);
    EXPECT_EQ(ZKit::SaveLoad::Load("time_Heart", std::string()), std::to_string(static_cast<long long>(kNow) - 600));
}

}  // namespace
}  // namespace Zorvik::Features
