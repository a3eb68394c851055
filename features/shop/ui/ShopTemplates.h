#pragma once

#include "platform/EngineFwd.h"

namespace Zorvik::Features::Shop::UI {

// The shop panel the level's popups open when coins run short (it takes the
// in-level shop's template key): one entry per pack of content/shop.
class ShopTemplates {
public:
    static void Register(Platform::Engine& engine);
};

}  // namespace Zorvik::Features::Shop::UI
