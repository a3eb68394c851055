#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// Marks the ranking screen's own-entry panel (the player's own row); it has
// no behaviour of its own.
class MyRankUI final : public Zorvik::Platform::Component {};

}  // namespace Emberlane
