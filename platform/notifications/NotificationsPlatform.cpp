/*
 * Fills the slot with a LocalNotifications given no file path; Local finds it by cast and returns
 * null for another client type.
 */
#include "platform/notifications/NotificationsPlatform.h"

#include <optional>

#include "platform/notifications/LocalNotifications.h"

namespace Zorvik::Platform {

NotificationsPlatform::NotificationsPlatform(Engine& engine)
    : ProviderSlot(std::make_unique<LocalNotifications>(engine, std::nullopt)) {}

LocalNotifications* NotificationsPlatform::Local() { return dynamic_cast<LocalNotifications*>(&Client()); }

}  // namespace Zorvik::Platform
