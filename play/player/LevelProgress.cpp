#include "play/player/LevelProgress.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace Emberlane {

int LevelProgress::ClampCounter(int stored, int levelCount) { return std::clamp(stored, 0, std::max(levelCount, 0)); }

int LevelProgress::PlayableIndex(int counter, int levelCount) {
    if (levelCount <= 0) return 0;
    const int clamped = ClampCounter(counter, levelCount);
    if (clamped < levelCount) return clamped;
    const int from = levelCount > kReplayFrom ? kReplayFrom : levelCount / 2;
    return Zorvik::Platform::Random::Range(from, levelCount);
}

int LevelProgress::NextCounter(int counter, int levelCount) {
    const int clamped = ClampCounter(counter, levelCount);
    return clamped < levelCount ? clamped + 1 : clamped;
}

}  // namespace Emberlane
