#pragma once

#include "lobby/widgets/RedNoti.h"

namespace Emberlane {

// The daily reward's red dot.
class DailyRewardRedNoti final : public RedNoti {
protected:
    std::optional<bool> Waiting() const override;
    const char* WidgetName() const override { return "DailyRewardRedNoti"; }
    const char* ServiceName() const override { return "daily reward"; }
};

}  // namespace Emberlane
