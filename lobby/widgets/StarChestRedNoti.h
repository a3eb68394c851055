#pragma once

#include "lobby/widgets/RedNoti.h"

namespace Emberlane {

// The star chest's red dot.
class StarChestRedNoti final : public RedNoti {
protected:
    std::optional<bool> Waiting() const override;
    const char* WidgetName() const override { return "StarChestRedNoti"; }
    const char* ServiceName() const override { return "star chest"; }
};

}  // namespace Emberlane
