#pragma once

#include "platform/assets/DataAsset.h"

// A data asset with saved state: LoadData fills its run-time state from
// persistence, once per start-up, when persistence is ready.
class BaseGameData : public Zorvik::Platform::DataAsset {
public:
    virtual void LoadData() = 0;
};
