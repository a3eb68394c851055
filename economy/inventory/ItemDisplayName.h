#pragma once

#include <string>

namespace Zorvik::Features::Inventory {

// The name players read for an item: the words of its id, spaced
// ("AutoPack" reads "Auto Pack", "Shuffle" stays "Shuffle").
class ItemDisplayName {
public:
    static std::string Of(const std::string& itemId);
};

}  // namespace Zorvik::Features::Inventory
