#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// For trying the ranking screen out: Signout() (for a button) signs the
// player out of game services.
class TestSignout final : public Zorvik::Platform::Component {
public:
    void Signout();
};

}  // namespace Emberlane
