#pragma once

#include <string>

namespace Zorvik::Features {

// An object that persists under its own key.
class ISavableData {
public:
    virtual ~ISavableData() = default;
    virtual std::string SaveKey() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Zorvik::Features
