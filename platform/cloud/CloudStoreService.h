#pragma once

#include "platform/ProviderSlot.h"
#include "platform/cloud/CloudKeyValueStore.h"

namespace Zorvik::Platform {

class LocalCloudStore;

// Holds the engine's cloud store. Until another is installed it is a
// LocalCloudStore that keeps both copies in memory.
class CloudStoreService final : public ProviderSlot<CloudKeyValueStore> {
public:
    explicit CloudStoreService(Engine& engine);
    CloudKeyValueStore& Store() { return Client(); }
    // The local stand-in, when that is what is installed.
    LocalCloudStore* Local();
};

}  // namespace Zorvik::Platform
