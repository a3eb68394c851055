#pragma once

#include <memory>
#include <string>

#include "platform/2d/Sprite.h"

namespace Zorvik::Features {

class GameCurrency;

// Something that stands for a currency: its icon and names come from the
// currency unless the provider gives its own.
class ICurrencyInfoProvider {
public:
    virtual ~ICurrencyInfoProvider() = default;
    virtual GameCurrency* Currency() const = 0;
    virtual std::shared_ptr<Platform::Sprite> Icon() const;
    virtual std::string CurrencyName() const;
    virtual std::string IconText() const;
};

}  // namespace Zorvik::Features
