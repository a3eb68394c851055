#pragma once

#include "platform/cloud/CloudKeyValueStore.h"

namespace Emberlane {

// The rules of the level counter saved under "LevelGamePlay": the 0-based
// index of the next level, from 0 to the number of levels N (N: every level
// won). Once it reaches N the level played is drawn among the later levels.
class LevelProgress {
public:
    static constexpr const char* kCounterKey = "LevelGamePlay";
    // First index of the replay draw on a table of more than that many levels.
    static constexpr int kReplayFrom = 14;

    // A stored counter held to 0..N.
    static int ClampCounter(int stored, int levelCount);
    // The level index to play for a counter: the counter below N; otherwise a
    // draw with the global generator from 14 to N - 1, or from the later half
    // of a table of 14 levels or fewer.
    static int PlayableIndex(int counter, int levelCount);
    // The counter after a win: counter + 1, at most N.
    static int NextCounter(int counter, int levelCount);

    // How two copies of the counter merge (the device's and the account's):
    // the higher wins, whatever the stamps, as play only ever moves it on; so
    // no install's earlier counter takes back levels another has won.
    static Zorvik::Platform::CloudRecord MergeCounters(const Zorvik::Platform::CloudRecord& device,
                                                       const Zorvik::Platform::CloudRecord& account);
    // Has `store` merge the counter by MergeCounters.
    static void RegisterMerge(Zorvik::Platform::CloudKeyValueStore& store);
};

}  // namespace Emberlane
