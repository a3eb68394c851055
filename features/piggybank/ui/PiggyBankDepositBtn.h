#pragma once

#include "platform/object/Component.h"

namespace Zorvik::Features::PiggyBank::UI {

// A deposit after a "Yes"/"No" confirmation, its outcome told by a toast.
class PiggyBankDepositBtn final : public Platform::Component {
public:
    static constexpr const char* kTitle = "Deposit";
    static constexpr const char* kQuestion = "Are you sure you want to deposit?";
    static constexpr const char* kSuccess = "Deposit successful";
    static constexpr const char* kFailed = "Deposit failed: ";

    void Deposit();
};

}  // namespace Zorvik::Features::PiggyBank::UI
