#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/Button.h"

namespace Emberlane {

// The click listeners an owner adds to its buttons, kept for the owner's
// lifetime (a member of the owner).
class ClickBindings {
public:
    // Adds `fn` to the button's clicks; nothing for an absent button.
    void Bind(Zorvik::Platform::Button* button, std::function<void()> fn) {
        if (button) kept_.push_back(button->OnClick().AddListener(std::move(fn)));
    }

private:
    using Kept = decltype(std::declval<Zorvik::Platform::UiEvent<>&>().AddListener({}));
    std::vector<Kept> kept_;
};

}  // namespace Emberlane
