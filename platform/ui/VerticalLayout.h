#pragma once

#include "platform/ui/LinearLayout.h"

namespace Zorvik::Platform {

// Children top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(false) {}
};

}  // namespace Zorvik::Platform
