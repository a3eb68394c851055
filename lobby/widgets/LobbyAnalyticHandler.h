#pragma once

#include "lobby/widgets/MissingServiceNote.h"
#include "platform/object/Component.h"

namespace Emberlane {

// Reports the daily reward's claims as design events: "DailyFreeReward",
// and "DailyAdReward_{n}" with n the claimed advert reward's 1-based place.
class LobbyAnalyticHandler final : public Zorvik::Platform::Component {
public:
    static constexpr const char* kFreeEvent = "DailyFreeReward";
    static constexpr const char* kAdEventPattern = "DailyAdReward_{0}";

protected:
    void Start() override;

private:
    void Send(const std::string& name);
    MissingServiceNote missingDaily_;
    MissingServiceNote missingAnalytics_;
};

}  // namespace Emberlane
