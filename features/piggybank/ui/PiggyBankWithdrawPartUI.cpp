/*
 * Fills the withdraw list with one entry for each configured option and remembers the entries, so
 * that a rebuild can remove them first.
 */
#include "features/piggybank/ui/PiggyBankWithdrawPartUI.h"

#include "features/piggybank/PiggyBankManager.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::PiggyBank::UI {

void PiggyBankWithdrawPartUI::ClearUI() {
    // An entry that is already gone gives a null handle and is passed over.
    for (auto& item : items_)
        if (auto* i = item.Get()) engine().Destroy(i->gameObject());
    items_.clear();
}

void PiggyBankWithdrawPartUI::InitializeUI() {
    // Clearing comes before the checks, so a missing bank or configuration leaves an empty list,
    // not old entries.
    ClearUI();
    auto* bank = PiggyBankManager::Instance();
    if (!bank || !bank->Config() || !content) return;
    for (const auto& option : bank->Config()->WithdrawOptions()) {
        auto made = engine().Instantiate(itemPrefab, &content.Get()->transform());
        auto* item = made ? made->GetComponent<PiggyBankWithdrawItemUI>() : nullptr;
        if (!item) continue;
        item->Setup(option);
        items_.emplace_back(item);
    }
}

}  // namespace Zorvik::Features::PiggyBank::UI
