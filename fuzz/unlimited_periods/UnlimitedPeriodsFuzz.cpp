// The saved end of an unlimited-heart period: read as the heart currency
// loads; a period granted afterwards must be read back by the next load.
#include "economy/currency/GameCurrencyManager.h"
#include "economy/hearts/HeartCurrency.h"
#include "fuzz/support/FuzzEconomy.h"

using namespace Zorvik;
using Emberlane::HeartCurrency;

namespace {

// The currency is built without the shipped catalogue and registered through a manager's Setup.
// The returned shared pointer lets the harness call the same currency object directly for every
// input.
std::shared_ptr<HeartCurrency> MakeHearts(Fuzzing::FuzzEconomy& economy) {
    auto hearts = Features::GameCurrency::CreatePersistenceCurrency<HeartCurrency>("Heart", "heart", {}, {});
    hearts->maxValue = 5;
    hearts->defaultValue = 5;
    hearts->interval = 1800;
    economy.engine().CreateObject("Currencies").AddComponent<Features::GameCurrencyManager>().Setup({hearts});
    return hearts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing::FuzzEconomy economy("unlimited_periods");
    // Initialised after `economy`, which it needs, and kept for the whole run. State from one
    // input is therefore still in `hearts` when the next record is loaded.
    static const std::shared_ptr<HeartCurrency> hearts = MakeHearts(economy);
    economy.Store(hearts->UnlimitedKey(), Fuzzing::Text(data, size));
    hearts->LoadData();
    Fuzzing::Check(hearts->GetUnlimitedTimeRemaining() >= 0, "no negative time remains");
    hearts->GrantUnlimitedHeart(1800);
    Fuzzing::Check(hearts->HasUnlimitedHeart(), "a granted period runs");
    // Capturing starts only here because the fuzzed text may rightly cause warnings in the first
    // load. The second load reads the stamp the grant wrote, so it has to be silent.
    Platform::LogCapture log;
    hearts->LoadData();
    Fuzzing::Check(hearts->HasUnlimitedHeart(), "a granted period is read back");
    Fuzzing::Check(!log.Contains(Platform::LogLevel::Warning, "unlimitedEndTime"), "the saved stamp reads cleanly");
    return 0;
}
