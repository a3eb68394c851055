#pragma once

#include <string>

#include "platform/object/Component.h"

namespace Zorvik::Platform {

class Engine;

// A banner of the local stand-in: a strip across the bottom of the screen
// showing the placement name, above the game's UI, kept across scene loads.
class AdBannerStrip final : public Component {
public:
    static constexpr int kSortingOrder = 29000;
    static constexpr float kHeight = 150;  // canvas units

    static AdBannerStrip& Open(Engine& engine, const std::string& placement);
    const std::string& Placement() const { return placement_; }

private:
    std::string placement_;
};

}  // namespace Zorvik::Platform
