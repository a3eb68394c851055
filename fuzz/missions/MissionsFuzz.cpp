// The saved mission record: read as a mission starts, changed, and read
// again by a new start, which must find what was written.
#include "economy/currency/GameMission.h"
#include "fuzz/support/FuzzEconomy.h"

using namespace Zorvik;

namespace {

class FuzzMission final : public Features::GameMission {
public:
    FuzzMission() { saveKey = "fuzz_mission"; }
    std::string GetDescription() const override { return "Win 10 levels"; }
    std::string GetMissionName() const override { return "Ten wins"; }
    int Requirement() const override { return 10; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing::FuzzEconomy economy("missions");
    economy.Store("fuzz_mission", Fuzzing::Text(data, size));
    FuzzMission mission;
    mission.Initialize();
    mission.IncreaseProgress(1);
    FuzzMission again;
    Platform::LogCapture log;
    again.Initialize();
    Fuzzing::Check(log.Lines().empty(), "a mission reads its own record without a warning");
    Fuzzing::Check(again.CurrentProgress().Value() == mission.CurrentProgress().Value() &&
                       again.IsClaimed().Value() == mission.IsClaimed().Value(),
                   "a mission reads back what it wrote");
    return 0;
}
