#pragma once

#include "platform/ProviderSlot.h"
#include "platform/notifications/ILocalNotifications.h"

namespace Zorvik::Platform {

class LocalNotifications;

// Holds the engine's local notifications. Until another is installed it is
// a LocalNotifications that keeps its schedule in memory.
class NotificationsPlatform final : public ProviderSlot<ILocalNotifications> {
public:
    explicit NotificationsPlatform(Engine& engine);
    // The local stand-in, when that is what is installed.
    LocalNotifications* Local();
};

}  // namespace Zorvik::Platform
