#pragma once

#include "platform/ads/AdsMode.h"

namespace Zorvik::Platform {

class Engine;

// Installs the local advert stand-in of the desktop game in `mode`.
class DesktopAds {
public:
    static void Install(Engine& engine, AdsMode mode);
};

}  // namespace Zorvik::Platform
