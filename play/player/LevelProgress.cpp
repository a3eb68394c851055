/*
 * Holds a stored level counter to the level table, picks the level to play for it, steps it on
 * after a win and merges two saved copies. Nothing is kept between calls.
 */
#include "play/player/LevelProgress.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/base/Random.h"

namespace Emberlane {

// The inner max keeps the upper bound from falling below 0, for which std::clamp is undefined.
int LevelProgress::ClampCounter(int stored, int levelCount) { return std::clamp(stored, 0, std::max(levelCount, 0)); }

int LevelProgress::PlayableIndex(int counter, int levelCount) {
    if (levelCount <= 0) return 0;
    const int clamped = ClampCounter(counter, levelCount);
    if (clamped < levelCount) return clamped;
    // With 20 levels the draw starts at 14, with 10 at 5. Each call draws afresh, so callers store
    // the result.
    const int from = levelCount > kReplayFrom ? kReplayFrom : levelCount / 2;
    return Zorvik::Platform::Random::Range(from, levelCount);
}

int LevelProgress::NextCounter(int counter, int levelCount) {
    const int clamped = ClampCounter(counter, levelCount);
    return clamped < levelCount ? clamped + 1 : clamped;
}

Zorvik::Platform::CloudRecord LevelProgress::MergeCounters(const Zorvik::Platform::CloudRecord& device,
                                                           const Zorvik::Platform::CloudRecord& account) {
    std::optional<std::int32_t> higher;
    for (const auto* copy : {&device, &account}) {
        const auto it = copy->find(kCounterKey);
        // A value of another type gives null here and counts as missing.
        const std::int32_t* value = it == copy->end() ? nullptr : std::get_if<std::int32_t>(&it->second);
        if (value && (!higher || *value > *higher)) higher = *value;
    }
    if (!higher) return {};
    return {{kCounterKey, *higher}};
}

void LevelProgress::RegisterMerge(Zorvik::Platform::CloudKeyValueStore& store) {
    store.MergeAsOneRecord({kCounterKey}, &MergeCounters);
}

}  // namespace Emberlane
