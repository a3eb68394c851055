/*
 * Level progress states, numbered explicitly because Analytics casts them to ProgressionStatus.
 */
#pragma once

namespace Emberlane {

enum class ProgressType { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

const char* ProgressTypeName(ProgressType type);

}  // namespace Emberlane
