#pragma once

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "services/notify/Toast.h"

namespace Zorvik::Testing {

// The messages of the toasts alive now, oldest first.
inline std::vector<std::string> ShownToasts(Platform::World& world) {
    std::vector<std::string> out;
    for (auto* toast : world.FindAllActive<Utilities::NotifyPopup::Toast>())
        if (!toast->gameObject().IsDestroying())
            if (auto* text = toast->messageText.Get()) out.push_back(text->Text());
    return out;
}

}  // namespace Zorvik::Testing
