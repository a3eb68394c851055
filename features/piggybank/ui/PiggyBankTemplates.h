#pragma once

#include "platform/EngineFwd.h"

namespace Zorvik::Features::PiggyBank::UI {

// The piggy bank's screen ("PiggyBankPanel", inactive until opened), the
// markers of its bar and the entries of its withdraw list.
class PiggyBankTemplates {
public:
    static constexpr const char* kPanel = "PiggyBankPanel";
    static constexpr const char* kMarker = "PiggyBankMilestone";
    static constexpr const char* kWithdrawItem = "PiggyBankWithdrawItem";
    static constexpr int kSortingOrder = 120;

    static void Register(Platform::Engine& engine);
};

}  // namespace Zorvik::Features::PiggyBank::UI
