#pragma once

#include <array>
#include <functional>

#include "platform/EngineService.h"

namespace Zorvik::Demo {

class Boot;

// The manager slots of the boot composition, in the order they are made.
enum class BootSlot { GameCurrency, Inventory, DailyReward, PiggyBank, StarChest, Notification, GameServices };
inline constexpr int kBootSlotCount = 7;

// What each manager's own layer does once the boot driver has made its
// object from the template: take the manager component, keep it, set it up.
// The framework core knows no manager, so the layers that define them fill
// these in at start-up; an empty slot only makes the object.
class BootComposition final : public Platform::EngineService {
public:
    using Action = std::function<void(Boot& boot, Platform::GameObject& created)>;

    explicit BootComposition(Platform::Engine&) {}
    void SetAction(BootSlot slot, Action action) { actions_[static_cast<int>(slot)] = std::move(action); }
    const Action& ActionFor(BootSlot slot) const { return actions_[static_cast<int>(slot)]; }

private:
    std::array<Action, kBootSlotCount> actions_;
};

}  // namespace Zorvik::Demo
