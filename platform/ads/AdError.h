#pragma once

#include <string>

namespace Zorvik::Platform {

// Why an advert request failed, as the mediation client describes it.
struct AdError {
    std::string description;
};

}  // namespace Zorvik::Platform
