#pragma once

#include "platform/base/TypeName.h"

namespace Zorvik::Utilities {

using Platform::ShortTypeName;

}  // namespace Zorvik::Utilities
