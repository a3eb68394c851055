/*
 * Starts the slot with an in-memory local store; Local() gives null once a store of another class
 * is installed.
 */
#include "platform/cloud/CloudStoreService.h"

#include <optional>

#include "platform/cloud/LocalCloudStore.h"

namespace Zorvik::Platform {

CloudStoreService::CloudStoreService(Engine& engine)
    : ProviderSlot(std::make_unique<LocalCloudStore>(engine, std::nullopt, std::nullopt)) {}

LocalCloudStore* CloudStoreService::Local() { return dynamic_cast<LocalCloudStore*>(&Client()); }

}  // namespace Zorvik::Platform
