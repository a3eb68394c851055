#pragma once

#include <vector>

namespace Emberlane {

// The countdown record made by every order draw.
struct CustomerOrderData {
    std::vector<int> RequireMealIds;
    int TimeAppear = 90;  // the countdown's base length, seconds
};

}  // namespace Emberlane
