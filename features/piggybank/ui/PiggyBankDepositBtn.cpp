/*
 * Asks the player to confirm, then makes one deposit and tells the outcome in a toast.
 */
#include "features/piggybank/ui/PiggyBankDepositBtn.h"

#include <string>

#include "features/piggybank/PiggyBankManager.h"
#include "services/notify/NotifyPopupManager.h"

namespace Zorvik::Features::PiggyBank::UI {

using Utilities::NotifyPopup::NotifyPopupManager;

void PiggyBankDepositBtn::Deposit() {
    NotifyPopupManager::ShowTwoButtonsPopup(
        kTitle, kQuestion,
        [] {
            // The bank is looked up when the player answers, not when the popup opens. Without a
            // bank the toast has no reason after its prefix.
            auto* bank = PiggyBankManager::Instance();
            std::string message;
            if (bank && bank->TryDeposit(message))
                NotifyPopupManager::ShowToast(kSuccess);
            else
                NotifyPopupManager::ShowToast(kFailed + message);
        },
        {});
}

}  // namespace Zorvik::Features::PiggyBank::UI
