#include "economy/inventory/ItemDisplayName.h"

#include <cctype>

namespace Zorvik::Features::Inventory {

std::string ItemDisplayName::Of(const std::string& itemId) {
    std::string name;
    name.reserve(itemId.size() + 4);
    for (std::size_t i = 0; i < itemId.size(); ++i) {
        const auto c = static_cast<unsigned char>(itemId[i]);
        const auto before = i > 0 ? static_cast<unsigned char>(itemId[i - 1]) : 0;
        // A capital starts a word after a small letter or a digit.
        if (std::isupper(c) && (std::islower(before) || std::isdigit(before))) name += ' ';
        name += static_cast<char>(c);
    }
    return name;
}

}  // namespace Zorvik::Features::Inventory
