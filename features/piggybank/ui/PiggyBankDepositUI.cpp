/*
 * Writes the deposit rate into two labels when the screen starts, taking the amounts from the
 * configuration and the icons from the bank's currencies. Nothing subscribes here, so a later
 * change of configuration does not reach the labels.
 */
#include "features/piggybank/ui/PiggyBankDepositUI.h"

#include "features/piggybank/PiggyBankManager.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::Features::PiggyBank::UI {

using Platform::TextFormat;

namespace {
// A currency that is not there gives an empty icon, and the amount still shows.
std::string Icon(const std::shared_ptr<GameCurrency>& c) { return c ? c->IconText() : std::string(); }
}  // namespace

void PiggyBankDepositUI::Start() {
    auto* bank = PiggyBankManager::Instance();
    if (!bank || !bank->Config()) {
        Platform::Log::Error("PiggyBankManager.Config is null!");
        return;
    }
    const auto& option = bank->Config()->GetDepositOption();
    if (auto* t = depositText.Get())
        t->SetText(TextFormat::Format("Deposit {0} {1}", option.inputAmount, Icon(bank->DepositCurrency())));
    if (auto* t = outputText.Get())
        t->SetText(TextFormat::Format("+ {0} {1}", option.outputAmount, Icon(bank->AccumulatedCurrency())));
}

}  // namespace Zorvik::Features::PiggyBank::UI
