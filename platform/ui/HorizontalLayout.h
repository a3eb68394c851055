#pragma once

#include "platform/ui/LinearLayout.h"

namespace Zorvik::Platform {

// Children left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
};

}  // namespace Zorvik::Platform
