#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/currency/GameCurrency.h"
#include "platform/object/Component.h"

namespace Zorvik::Features {

// The registry of the game's currencies, made by the boot from its template;
// its object survives scene loads. Keeps the currencies by asset name in the
// order given to Setup and finds them by display name.
class GameCurrencyManager final : public Platform::Component {
public:
    using Entry = std::pair<std::string, std::shared_ptr<GameCurrency>>;

    // The registry, or null before the boot made one.
    static GameCurrencyManager* Instance();

    // Becomes the instance when none is alive; in every case the currencies
    // are rebuilt from the list. Of two with one asset name the first is kept.
    void Setup(const std::vector<std::shared_ptr<GameCurrency>>& currencies);

    // The first currency, in Setup order, whose display name is `name`
    // (exact, case-sensitive); false and null without a registry or a match.
    static bool TryGetCurrencyByName(std::string_view name, std::shared_ptr<GameCurrency>& currency);

    // By asset name, in Setup order.
    static const std::vector<Entry>& Currencies();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zorvik::Features
