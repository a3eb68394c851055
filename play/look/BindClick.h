#pragma once

#include <functional>
#include <utility>

#include "platform/object/Component.h"
#include "platform/ui/Button.h"

namespace Emberlane {

// Adds `fn` to the button's clicks for the owner's lifetime; nothing for an
// absent button.
inline void BindClick(Zorvik::Platform::Component& owner, Zorvik::Platform::Button* button, std::function<void()> fn) {
    if (button) button->OnClick().AddListener(std::move(fn)).AddTo(owner);
}

}  // namespace Emberlane
