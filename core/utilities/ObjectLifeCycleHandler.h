#pragma once

#include <functional>

#include "platform/object/Component.h"

namespace Zorvik::Utilities {

// Calls the wired event at each moment of its component's life: when
// created, enabled, disabled and destroyed. An event left empty is skipped.
class ObjectLifeCycleHandler : public Platform::Component {
public:
    std::function<void()> OnAwakeEvent;
    std::function<void()> OnEnableEvent;
    std::function<void()> OnDisableEvent;
    std::function<void()> OnDestroyEvent;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Zorvik::Utilities
