/*
 * Drives one entry of the withdraw list. Setup takes the option, picks the free or the advert
 * button and follows the bank's amount, so the payout text and the buttons change with it. A click
 * on the free button withdraws at once, while the advert button goes through the advert request,
 * whose callback ends in the same Withdraw. There the bank prepares the payout, and this entry
 * grants it together with the bonus.
 */
#include "features/piggybank/ui/PiggyBankWithdrawItemUI.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "economy/inventory/ItemDisplayName.h"
#include "economy/rewards/GameItemReward.h"
#include "economy/ui/ShowRewardPopup.h"
#include "features/piggybank/PiggyBankManager.h"
#include "features/rewards/RewardRefusal.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"
#include "play/look/BindClick.h"

namespace Zorvik::Features::PiggyBank::UI {

namespace {
// An item by the name players read elsewhere, with its amount; any other
// reward by its description.
std::string BonusText(const Rewards::IRewardable& reward) {
    // An item reward without its item falls through to the description, as there is no id to name
    // it by.
    if (const auto* item = dynamic_cast<const Rewards::GameItemReward*>(&reward); item && item->gameItem)
        return Platform::TextFormat::Format("{0} x{1}", Inventory::ItemDisplayName::Of(item->gameItem->ItemId()),
                                            item->amount);
    return reward.Description();
}
}  // namespace

void PiggyBankWithdrawItemUI::Awake() {
    Emberlane::BindClick(*this, freeBtn.Get(), [this] { OnFreeBtnClick(); });
    Emberlane::BindClick(*this, watchAdsBtn.Get(), [this] { OnWatchAdsBtnClick(); });
}

void PiggyBankWithdrawItemUI::Setup(const WithdrawOption& option) {
    // The entry keeps its own copy, because the clicks and refreshes that read it come after this
    // call; the bonus object itself stays shared with the configuration.
    currentOption_ = option;
    const bool ads = option.purchaseType == PurchaseType::WatchAds;
    if (ads) {
        const auto& p = option.AdPlacement();
        // An empty placement counts as blank too, since all_of is true for an empty range. The
        // unsigned char parameter matters: isspace is undefined for negative values other than
        // EOF.
        if (std::all_of(p.begin(), p.end(), [](unsigned char ch) { return std::isspace(ch) != 0; })) {
            Platform::Log::Error(kBlankPlacement);
        } else if (!advertBound_) {
            // Setup may run again on the same entry, and the flag keeps the callback from being
            // bound twice.
            advertBound_ = true;
            advert_.Bind(*this, [this] { Withdraw(); });
        }
    }
    if (auto* b = watchAdsBtn.Get()) b->gameObject().SetActive(ads);
    if (auto* b = freeBtn.Get()) b->gameObject().SetActive(!ads);
    if (auto* t = multiplierText.Get()) t->SetPlainText("x" + std::to_string(option.multiplier));
    CheckMilestone();
    if (auto* bank = PiggyBankManager::Instance())
        bank->CurrentAmount().Subscribe([this](const int&) { CheckMilestone(); }).AddTo(*this);
}

void PiggyBankWithdrawItemUI::ShowAmount() {
    auto* t = amountText.Get();
    auto* bank = PiggyBankManager::Instance();
    if (!t || !bank) return;
    const auto& currency = bank->AccumulatedCurrency();
    // The amount shown follows the milestone, not the saved amount: with 120 saved, a last
    // milestone of 100 and a multiplier of 2, it reads 200. Below the first milestone it reads 0.
    std::string text = Platform::TextFormat::Format("{0} {1}", currentOption_.multiplier * bank->GetLastPassedMilestoneValue(),
                                                    currency ? currency->IconText() : std::string());
    if (currentOption_.reward) text += " + " + BonusText(*currentOption_.reward);
    t->SetText(text);
}

void PiggyBankWithdrawItemUI::CheckMilestone() {
    auto* bank = PiggyBankManager::Instance();
    const bool on = bank && bank->GetLastPassedMilestoneValue() > 0;
    if (auto* b = freeBtn.Get()) b->SetInteractable(on);
    if (auto* b = watchAdsBtn.Get()) b->SetInteractable(on);
    ShowAmount();
}

void PiggyBankWithdrawItemUI::OnWatchAdsBtnClick() { advert_.Ask(currentOption_.AdPlacement()); }

void PiggyBankWithdrawItemUI::Withdraw() {
    auto* bank = PiggyBankManager::Instance();
    std::shared_ptr<Rewards::CurrencyReward> payout;
    // The bank decides again here, as its state may have changed since the button was enabled. A
    // refusal ends quietly, with nothing granted and no popup.
    if (!bank || !bank->ClaimMilestone(currentOption_.multiplier, payout)) return;
    // The popup shows what was granted; a bonus the inventory refused is told.
    Rewards::ShowRewards::ShowRewardPopup::Show(Rewards::RewardRefusal::GrantEach({payout, currentOption_.reward}));
}

}  // namespace Zorvik::Features::PiggyBank::UI
