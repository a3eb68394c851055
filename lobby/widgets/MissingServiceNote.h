#pragma once

#include <string>

#include "platform/base/Log.h"

namespace Emberlane {

// Logs once per widget that a service it reads is not there.
class MissingServiceNote {
public:
    void Note(const std::string& widget, const std::string& service) {
        if (noted_) return;
        noted_ = true;
        Zorvik::Platform::Log::Warning(widget + ": no " + service + "; it shows nothing");
    }

private:
    bool noted_ = false;
};

}  // namespace Emberlane
