#pragma once

namespace Emberlane {

// The four boosters of level play.
enum class BoosterType { AutoPack = 0, Shuffle = 1, TimeFreeze = 2, Defrost = 3 };

}  // namespace Emberlane
