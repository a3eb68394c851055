/*
 * Polls the player data from a routine started on enable and writes the amount into the label.
 */
#include "play/hud/CurrencyItemUI.h"

#include <string>

#include "play/player/UserDataHandler.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void CurrencyItemUI::OnEnable() { StartRoutine(Refresh()); }

P::Routine CurrencyItemUI::Refresh() {
    while (true) {
        // The label and the data are fetched anew on each pass; type None leaves the text as it
        // is.
        if (auto* text = txtValue.Get()) {
            IUserData& data = UserDataHandlers::CurrentHandler();
            if (currencyType == CurrencyType::Coin)
                text->SetPlainText(std::to_string(data.GetCoin()));
            else if (currencyType == CurrencyType::Heart)
                text->SetPlainText(std::to_string(data.GetHeart()));
        }
        co_await P::Wait::Seconds(1);
    }
}

}  // namespace Emberlane
