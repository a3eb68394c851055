#pragma once

#include "platform/EngineFwd.h"

namespace Zorvik {

// Registers what the platform services and notices bring to an engine: the
// notice templates ("NotifyPopupManager", "Toast"), the "Analytics"
// template and its persistent object, made here so that it exists before the
// first scene and takes the events of every scene after it, and the advert
// service's start once the first scene has loaded, the "NotificationData"
// asset type, and the device notification and game services managers'
// templates and boot slots (the preloaded definitions are handed over and
// permission asked; sign-in starts). Call once, before the
// first frame; the clients (adverts, analytics, store review) may be
// installed before or after, as long as it is before the first frame.
class ServicesInstaller {
public:
    static void Install(Platform::Engine& engine);
};

}  // namespace Zorvik
