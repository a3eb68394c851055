/*
 * Routes the life moments through one helper that tests the function first, since calling an empty
 * std::function throws std::bad_function_call.
 */
#include "core/utilities/ObjectLifeCycleHandler.h"

namespace Zorvik::Utilities {

namespace {
void Fire(const std::function<void()>& event) {
    if (event) event();
}
}  // namespace

void ObjectLifeCycleHandler::Awake() { Fire(OnAwakeEvent); }
void ObjectLifeCycleHandler::OnEnable() { Fire(OnEnableEvent); }
void ObjectLifeCycleHandler::OnDisable() { Fire(OnDisableEvent); }
void ObjectLifeCycleHandler::OnDestroy() { Fire(OnDestroyEvent); }

}  // namespace Zorvik::Utilities
